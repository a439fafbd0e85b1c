// The value lines of the flange report's blocks: each block is one delimited value line in
// RPTBLOCK, opened in composer mode "5" and continued field by field in mode "6", then
// handed to the block writer. Shared by the sections of K_FLRPT.
#pragma once

#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/vocabulary.hpp"
#include "report/block_line.hpp"
#include "report/composer.hpp"
#include "report/field_codes.hpp"

namespace durno::flrpt {

inline constexpr I64 kUnit = kDelimitedUnit;
// K_KVOS sections: lines of 80 characters (1) and entries of 40 characters (2).
inline constexpr int kLongSection = 1;
inline constexpr int kShortSection = 2;

// A line of the report vocabulary K_KVOS.
inline std::string_view kvos(int section, int line) {
  return kvosLine(section, line);
}

// One value line in RPTBLOCK, field by field; opened by start().
struct Line : BlockLine {
  Line() : BlockLine(Deferred{}) {}
  void single(std::string_view c) { code(c); }
  // A length, or the single dash code when it is 0.
  void lengthOrDash(Real x) {
    if (x == 0.0f)
      single("S00L01-");
    else
      value("E00A8200", x, unitCode<quantity::kLength>);
  }
  // A length, or one dash field in place of the value and its unit when it is not positive.
  void lengthOrDashField(Real x) {
    if (x > 0.0f)
      value("E00A8200", x, unitCode<quantity::kLength>);
    else
      dash();
  }
};

}  // namespace durno::flrpt
