// A run state for the tests of the material property service and the allowable stress from
// strength: material record files written into a fresh program folder, the built English
// K_KVOC vocabulary loaded, the input-box stand-in with no answers (a box without a user),
// and a fake EN material library for the numbers only a library holds.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "material_files.hpp"
#include "message_checks.hpp"
#include "platform/input_prompt.hpp"
#include "platform/material_libraries.hpp"
#include "report/messages.hpp"
#include "test_support.hpp"

namespace durno::test {

// The EN library (numbers 24000-26999) as a table of header words and values by selector
// and temperature; anything else is "not found".
class FakeEnLibrary : public platform::StandardMaterialLibraries {
 public:
  std::map<std::int64_t, std::array<float, 30>> headers;
  std::map<std::tuple<std::int64_t, int, float>, float> tableValues;  // (material, selector, T) -> value

  void felmicProp(const platform::MaterialRequest& r, std::span<float> values, std::int64_t& status,
                  std::span<char> text) override {
    (void)text;
    const auto h = headers.find(r.material);
    if (h == headers.end()) {
      status = 2;
      return;
    }
    status = 0;
    const int selector = static_cast<int>(r.selector);
    if (selector == 1) {
      std::copy(h->second.begin(), h->second.end(), values.begin());
      return;
    }
    const auto v = tableValues.find({r.material, selector, r.temperature});
    values[0] = v == tableValues.end() ? 0.0f : v->second;
  }
};


// The fixture materials (US records; stresses in ksi, temperatures in deg F):
//   1109 a plate with every table: allowable 20.0 flat from 100 to 500 F, then 19.7, 19.4,
//        18.8 (650 F) ... down to 2.5 at 1000 F (the top), yield 38.0/34.8/33.6 at 100/200/300 F, tensile 70 flat,
//        modulus 29.4/28.8/28.3/27.9 at 70/170/270/370 F, expansion 6.5 ... 6.9 (1e-6/F) at
//        70/120/.../270 F, conductivity 27.0/26.5/26.0 at 100/200/300 F;
//   1107 the fall-back: allowable 18.6, yield 35.0, tensile 65, modulus 29.0, expansion 6.4,
//        conductivity 30.0, all flat to 1000 F;
//   1500 a header without tables (no value of any kind), room-temperature Sy 30 and Su 55;
//   1510 tensile 60/57.5/55 and yield 35/32.5/30 at 100/200/300 F, no allowable table;
//   1120 a plate of class 60, 0.5 to 2.0 in thick, replaced by 1121 below and 1122 above;
//   1159 bolting of class 165 up to 2.5 in, replaced by 1160 above; allowable 25.0 flat;
//   1161 bolting of class 165 up to 7 in with no replacement above.
inline MaterialRec flatMaterial(float number, float s, float sy, float su, float e, float alpha, float k) {
  MaterialRec r;
  r.words(1, {number, 1, 1, 51, 1, 0, number});
  r.words(20, {sy, su, sy});
  r.words(30, {1000});
  r.words(121, {70, 100, 900, 1000, k, k});
  r.words(146, {-20, 100, 900, 1000, s, s});
  r.words(181, {-20, 100, 900, 1000, sy, sy});
  r.words(206, {70, 100, 900, 1000, alpha, alpha});
  r.words(231, {-20, 100, 900, 1000, e, e});
  r.words(281, {-20, 100, 900, 1000, su, su});
  return r;
}

inline std::vector<MaterialRec> fixtureMaterials() {
  MaterialRec plate;
  plate.words(1, {1109, 1, 1, 51, 1, 0, 1109, 0, 0, 2.0f, 0.283f, 0.5f, 2.0f, 1101, 1105, 100, 2, 102, 0, 38, 70, 38,
                  0, 1.25f, 0.3f, 1.0f, 2.5f, 0, 0, 1000});
  plate.words(31, {3.0f, 10.0f, 0.175f, 2, 2});
  plate.words(146, {-20, 100, 50, 1000, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 19.7f, 19.4f,
                    18.8f, 18.1f, 14.8f, 12.0f, 9.3f, 6.7f, 4.0f, 2.5f});
  plate.words(181, {-20, 100, 100, 300, 38.0f, 34.8f, 33.6f});
  plate.words(281, {-20, 100, 100, 300, 70.0f, 70.0f, 70.0f});
  plate.words(231, {-20, 70, 100, 370, 29.4f, 28.8f, 28.3f, 27.9f});
  plate.words(206, {70, 70, 50, 270, 6.5f, 6.6f, 6.7f, 6.8f, 6.9f});
  plate.words(121, {70, 100, 100, 300, 27.0f, 26.5f, 26.0f});
  plate.put(1, "SA-516 Gr 70 plate").put(81, "SA-516 70").put(121, "Second description of the plate");
  plate.put(201, "CS-2 G6");

  MaterialRec fallback = flatMaterial(1107, 18.6f, 35.0f, 65.0f, 29.0f, 6.4f, 30.0f);
  fallback.put(1, "Fall-back carbon steel").put(81, "FALLBACK");

  MaterialRec bare;
  bare.words(1, {1500, 1, 1, 51, 1});
  bare.words(20, {30.0f, 55.0f});
  bare.put(1, "Bare alloy").put(81, "BARE");

  MaterialRec strengths;
  strengths.words(1, {1510, 1, 1, 51, 1});
  strengths.words(181, {-20, 100, 100, 300, 35.0f, 32.5f, 30.0f});
  strengths.words(281, {-20, 100, 100, 300, 60.0f, 57.5f, 55.0f});
  strengths.put(1, "Strength-only alloy").put(81, "STRONLY");

  MaterialRec thick;
  thick.words(1, {1120, 1, 1, 60, 1});
  thick.words(12, {0.5f, 2.0f, 1121, 1122});

  MaterialRec bolt;
  bolt.words(1, {1159, 1, 1, 165, 2});
  bolt.words(13, {2.5f, 0, 1160});
  bolt.words(26, {0.0f, 2.5f});
  bolt.words(146, {-20, 100, 900, 1000, 25.0f, 25.0f});

  MaterialRec bigBolt;
  bigBolt.words(1, {1161, 1, 1, 165, 2});
  bigBolt.words(13, {7.0f, 1160, 0});
  bigBolt.words(26, {4.0f, 7.0f});

  return {plate, fallback, bare, strengths, thick, bolt, bigBolt};
}

class PropEnvironment {
 public:
  PropEnvironment() {
    std::filesystem::create_directories(dir.path() / "DAT" / "PDA");
    EngineState& es = state.state();
    setRunFolders(es, dir.str(), dir.str());
    es.jobctl(Jobctl::kUnitSystem) = 1.0f;   // US customary
    es.jobctl(Jobctl::kDesignCode) = 1.0f;   // design code 1
    es.jobctl(Jobctl::kLengthFactor) = 1.0f;  // lengths in inches
    es.jobctl(Jobctl::kCurrencyCode) = 1.0f;  // currency 1
    es.jobctl(Jobctl::kComponentNumber) = 1.0f;   // component 1
    loadVocabulary();
    platform::standardInputPrompt().reset();
    platform::setMaterialLibraries(&library);
  }
  ~PropEnvironment() {
    platform::standardInputPrompt().reset();
    platform::setMaterialLibraries(nullptr);
  }
  PropEnvironment(const PropEnvironment&) = delete;
  PropEnvironment& operator=(const PropEnvironment&) = delete;

  EngineState& st() { return state.state(); }
  std::string pda() const { return dir.str() + "DAT/PDA/"; }
  void asmeMaterials(const std::vector<MaterialRec>& recs) { writeMaterialPair(pda(), "N_ASMEP", "N_ASMEI", recs); }

  // SI job: the unit system and the length factor.
  void si() {
    st().jobctl(Jobctl::kUnitSystem) = 2.0f;
    st().jobctl(Jobctl::kLengthFactor) = 25.4f;
  }

  // Prepared answers of the input box: each "-1", "1" or "0 <text>".
  void answers(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) {
      platform::PromptAnswer a;
      a.code = std::stoll(l);
      if (a.code == 0 && l.size() > 2) a.text = l.substr(2);
      platform::standardInputPrompt().answers.push_back(a);
    }
  }
  const std::vector<std::vector<std::string>>& shown() const { return platform::standardInputPrompt().shown; }

  // The messages of a number raised so far, repeats included.
  std::vector<RaisedMessage> raised(std::int64_t number) const { return raisedOf(number); }
  // True when some trace line starts with the text.
  bool traced(const std::string& start) const { return traceHasLineStarting(start); }

  TempDir dir;
  QuietHost quiet;
  ScopedEngineState state;
  FakeEnLibrary library;

 private:
  void loadVocabulary() {
    std::ifstream in(progDir() + "DAT/LAN/K_KVOC.ENG");
    ASSERT_TRUE(in) << "the built K_KVOC vocabulary is missing";
    const VocabularyEntry& entry = kVocabularyTable[kKvocEntry];
    packVocabulary(entry, [&in](std::string& line) { return static_cast<bool>(std::getline(in, line)); },
                   vocabularyAreas().kvoc.span());
  }
};

}  // namespace durno::test
