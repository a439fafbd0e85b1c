// The material fake of the tests: PROP answered from a small table of materials instead of
// the material files, so that a calculation routine can be tested with fixed material values.
// It answers as PROP does: every call clears the MATPROP words, a text code blanks the
// description and fills it with the material's text; every call is recorded.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"

namespace durno::test {

// One material of the fake, in the job's units. Header words (code 1) not named here go in
// `words`; the word 1 answer of a code not named here goes in `values`.
struct FakeMaterial {
  // Header words (code 1).
  Real productClass = 0;     // word 4
  Real group = 0;            // word 5: the standard material group
  Real alternative = 0;      // word 7
  Real pNumberCode = 0;      // word 16 (P-number x 100)
  Real pGroup = 0;           // word 17
  Real tensile = 0;          // word 21: room-temperature tensile strength
  Real fullRadiography = 0;  // word 24: the thickness above which full radiography is required
  Real noteClass = 0;        // word 29
  std::map<int, Real> words;  // further header words by number

  // Word 1 of the value codes.
  Real designStress = 0;         // code 5
  Real ambientStress = 0;        // code 5 at the ambient temperature, when not 0
  Real ambientTemperature = 70;  // where the ambient stress answers (within 0.01)
  Real yield = 0;                // code 6
  Real modulus = 0;              // code 8, millions
  Real sizeReplacement = 0;      // code 11
  Real upperReplacement = 0;     // code 12
  std::map<I64, Real> values;    // further codes

  // Texts.
  std::string description;  // code 3
  std::string notes;        // code 15
  std::string chartText;    // code 14: the external-pressure chart name first

  // Header word k (code 1), for chains such as m.word(4, 51).word(5, 1).
  FakeMaterial& word(int k, Real v) {
    words[k] = v;
    return *this;
  }
};

// A PROP call as the fake saw it: the arguments, the JOBCTL component number and the routine
// tag at the call.
struct PropCall {
  I64 code = 0;
  Real material = 0;
  Real temperature = 0;  // as it came in
  Real thickness = 0;
  Real diameter = 0;
  Real component = 0;
  std::string tag;
};

// Installs itself as PROP's answer in the current engine state for its life; make it after the
// state (ScopedEngineState or a fixture that holds one).
class MaterialFake {
 public:
  MaterialFake();
  ~MaterialFake();
  MaterialFake(const MaterialFake&) = delete;
  MaterialFake& operator=(const MaterialFake&) = delete;

  // The material of a number (made blank on first use).
  FakeMaterial& operator[](Real number) { return materials[static_cast<int>(number)]; }

  // PROP's answer where no material is found: product class 100 and full radiography above
  // 1.25 in, in the job's length unit as JOBCTL has it now.
  static FakeMaterial noMaterial();

  std::map<int, FakeMaterial> materials;  // by whole material number
  std::optional<FakeMaterial> others;     // the answer for any number the table does not hold
  // Code 15 answered only while the host's material library switch of CMPTAB is on, as PROP
  // does; with it off MATPROP stays as it was.
  bool notesNeedLibrary = false;
  // Called after every answer, with the call and the caller's temperature (a test may check
  // the arguments, change the temperature or MATPROP, or note what it needs).
  std::function<void(const PropCall& call, Real& temperature)> onCall;
  std::vector<PropCall> calls;  // every call, in order

  // The calls of one code.
  std::vector<PropCall> callsOf(I64 code) const;
  // The codes asked, in order.
  std::vector<I64> codes() const;

 private:
  void answer(I64 code, Real material, Real& temperature, Real thickness, Real diameter);
  EngineState* state_;  // the state it answers in
};

// The job controls of a US-unit Division 1 plate design: 1/16 in thickness increment, 3/16 in
// smallest bar, plates in 1/16 in steps to 1/2 in, 1/8 in to 2 in and 1/4 in above; the design
// runs for `component`.
void setUsPlateJob(EngineState& st, Real component);

}  // namespace durno::test
