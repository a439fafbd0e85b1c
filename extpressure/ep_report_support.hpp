// Helpers shared by the external-pressure report writers: the value-line composer of one
// block and the texts of the vocabulary K_KVOS.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/vocabulary.hpp"
#include "report/block_line.hpp"
#include "report/composer.hpp"
#include "report/field_codes.hpp"

namespace durno::epreport {

// The value-line composer of one block: a new line, then every field appended.
class Line : public BlockLine {
 public:
  using BlockLine::number;
  void number(std::string_view code, Real value, std::string_view unit) { BlockLine::value(code, value, unit); }
  // A length with its label (the block's own length code).
  void length(Real value, std::string_view code = "E00A4100") { number(code, value, kLengthLabel); }
  // The value and its label when the value is above 0, else one "-" field in their place.
  void lengthOrDash(Real value, Real test, std::string_view code = "E00A4100") {
    if (test > 0.0f) {
      length(value, code);
    } else {
      dash();
    }
  }

  static constexpr std::string_view kLengthLabel = unitCode<quantity::kLength>;
  static constexpr std::string_view kTemperatureLabel = unitCode<quantity::kTemperature>;
  static constexpr std::string_view kStressLabel = unitCode<quantity::kStress>;
};

// Whole part of a real, towards zero; a value that is not a number or lies far outside the
// codes gives `none`.
inline I64 wholeOr(Real x, I64 none) {
  if (!std::isfinite(x) || std::fabs(x) >= 1.0e9f) return none;
  return static_cast<I64>(x);
}

constexpr I64 kNoCode = -1000000;

// K_KVOS lines the blocks print: section 1 line 75, the word of component 38 designed for the
// pressure difference; section 3 entry component word 12 + 19, the joint word.
constexpr int kPressureDifferenceLine = 75;
constexpr int kJointWordOffset = 19;

// Texts of K_KVOS.
inline const VocabularyEntry& kvos() { return kVocabularyTable[kKvosEntry]; }
inline std::string_view kvosText(int section, int line) {
  return vocabularyLine(vocabularyAreas().kvos.view(), kvos(), section, line);
}
inline std::string_view firstFour(std::string_view s) { return s.substr(0, std::min<std::size_t>(4, s.size())); }

}  // namespace durno::epreport
