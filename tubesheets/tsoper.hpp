// TSOPER, the tubesheet operating record (528 words, 1-based): the operating cases of the
// exchanger with their material values, the loading-case arrays, the factors per operating case
// of the TEMA calculation, the allowable tube compressive stresses of the four design cases and
// copies for the reports. Words 525-528 are the expansion-joint diameter block EXJDIA itself
// (one storage). Fresh in every run; a word keeps its value until a routine writes it.
#pragma once

#include <cstddef>

#include "frame/engine_state.hpp"
#include "frame/layout/exjdia.hpp"
#include "frame/records.hpp"

namespace durno {

namespace Tsoper {
inline constexpr std::size_t kWords = 528;
inline constexpr std::size_t kOwnWords = 524;            // words 525-528 are EXJDIA
inline constexpr std::size_t kExjdiaFirst = 525;
inline constexpr std::size_t kCases = 10;                // operating cases c = 1-10
inline constexpr std::size_t kLoadingCases = 13;         // loading cases j = 1-13

inline constexpr std::size_t kTubeCompressiveAllowable = 1;  // words 1-4: design case k
inline constexpr std::size_t kTubeMeanTemperature = 5;       // Tt
inline constexpr std::size_t kMemberValuesFirst = 6;         // words 6-9: the two-member variant
inline constexpr std::size_t kExtensionAllowable = 9;        // also the flanged-extension allowable
// Words 10-31: the three-part shell element, eleven pairs (side 1, side 2).
inline constexpr std::size_t kShellEqModulus = 10;
inline constexpr std::size_t kShellModulusUsed = 12;
inline constexpr std::size_t kShellCourseLength = 14;
inline constexpr std::size_t kShellCourseThickness = 16;
inline constexpr std::size_t kShellMeanDiameter = 18;
inline constexpr std::size_t kElementCylLength = 20;
inline constexpr std::size_t kElementCylThickness = 22;
inline constexpr std::size_t kElementCylMeanDiameter = 24;
inline constexpr std::size_t kElementConeLength = 26;
inline constexpr std::size_t kElementConeThickness = 28;
inline constexpr std::size_t kShellLength = 30;
inline constexpr std::size_t kEndFactor = 32;                // words 32-33: k, per condition
// Per operating case c (word first + c - 1).
inline constexpr std::size_t kShellExpansion = 41;
inline constexpr std::size_t kTubeExpansion = 51;
inline constexpr std::size_t kShellModulus = 61;
inline constexpr std::size_t kTubeModulus = 71;
inline constexpr std::size_t kFrontTubesheetModulus = 81;
inline constexpr std::size_t kRearTubesheetModulus = 91;
// Per loading case j (word first + j - 1).
inline constexpr std::size_t kLoadTubeTemperature = 157;
inline constexpr std::size_t kLoadShellTemperature = 170;
inline constexpr std::size_t kLoadTubePressure = 183;
inline constexpr std::size_t kLoadShellPressure = 196;
// Copies of the design conditions.
inline constexpr std::size_t kDesignTubeTemperature = 209;
inline constexpr std::size_t kDesignShellTemperature = 210;
inline constexpr std::size_t kDesignTubePressure = 211;
inline constexpr std::size_t kDesignShellPressure = 212;
inline constexpr std::size_t kStrain = 213;                  // e[c]
inline constexpr std::size_t kDifferentialExpansion = 223;   // -e[c] L / 10^6
// Triple-indexed [i, k, c]: i fastest, then k, then c.
inline constexpr std::size_t kPd = 233;
inline constexpr std::size_t kFq = 313;
inline constexpr std::size_t kJ = 393;
inline constexpr std::size_t kK = 473;                       // K[i, c], i fastest

// Word of a triple-indexed value: condition i (1-2), design case k (1-4), operating case c (1-10).
constexpr std::size_t triple(std::size_t first, std::size_t i, std::size_t k, std::size_t c) {
  return first + (i - 1) + 2 * (k - 1) + 8 * (c - 1);
}
// Word of K[i, c].
constexpr std::size_t pairIndex(std::size_t first, std::size_t i, std::size_t c) { return first + (i - 1) + 2 * (c - 1); }
}  // namespace Tsoper

struct TsoperRecord {
  Words<Tsoper::kOwnWords> own;
};

// The run's TSOPER, found once for a routine that reads or writes many of its words: word n
// (1-528); words 525-528 are EXJDIA words 1-4.
class TsoperView {
 public:
  TsoperView() : own_(engine().kept<TsoperRecord>().own), exjdia_(exjdia()) {}
  Real& operator()(std::size_t n) const {
    if (n >= Tsoper::kExjdiaFirst) return exjdia_(n - Tsoper::kExjdiaFirst + 1);
    return own_(n);
  }

 private:
  Words<Tsoper::kOwnWords>& own_;
  Words<Exjdia::kWords>& exjdia_;
};

// Word n (1-528) of the run's TSOPER.
inline Real& tsoper(std::size_t n) { return TsoperView()(n); }

}  // namespace durno
