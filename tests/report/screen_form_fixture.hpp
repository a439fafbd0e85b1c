// The form template of the screen tests: a block record (two header lines, 24 rows of 80)
// with numeric and text fields, key labels, a note span naming field B, rows of every
// colour class, rows 21 and 22 marked X, a box of DOS line characters, a dot-leader row and
// a lone point. Header line 2 carries the 13 key flags.
//
//   fields (in order):  1 row 2 columns 19-24 (#), 2 row 3 columns 19-24 (#),
//                       3 row 4 columns 19-28 (@), 4 row 21 columns 10-13 (#, on an X row)
//   flags:              key 1 H, 2 Y, 3 N, 4-6 N, 7 Y, 8 Y, 9 N, 10 F, 11-12 N, 13 N
#pragma once

#include <string>
#include <vector>

#include "report/report_blocks.hpp"
#include "report_fixture.hpp"

namespace durno::test {

inline constexpr const char* kScreenFormFlags = "HYNNNNYYNFNNN";

inline std::string screenFormRecord() {
  using test::row;
  const std::vector<std::string> rows = {
      row(" Design input form", ' '),                                            // 1
      row(" Design pressure  ######  psi   [[B0.125]]", ' '),                    // 2
      row(" Corrosion        ######  in    0.0625  ABC", ' '),                   // 3
      row(" Material         @@@@@@@@@@   SA-516 70", ' '),                      // 4
      row(" Red row", 'R'),                                                      // 5
      row(" Green row", 'G'),                                                    // 6
      row(" Alarm row", '9'),                                                    // 7
      row(" Ruled row", 'u'),                                                    // 8
      row(" Short ruled row", 'v'),                                              // 9
      row("", ' '),                                                              // 10
      row("    \xDA\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xBF", ' '),                // 11
      row("    \xB3    \xB3    \xB3", ' '),                                       // 12
      row("    \xC3\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xB4", ' '),                // 13
      row("    \xC0\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xD9", ' '),                // 14
      row("", ' '),                                                              // 15
      row("Total ....5", ' '),                                                   // 16
      row("", ' '),                                                              // 17
      row(" Press . to go on", ' '),                                             // 18
      row("", ' '),                                                              // 19
      row("", ' '),                                                              // 20
      row(" Hidden  ####", 'X'),                                                 // 21
      row(" Grey band", 'X'),                                                    // 22
      row(" F1=Help   F2=Save   F3 = Calc        F10 =Exit", ' '),               // 23
      row("", ' '),                                                              // 24
  };
  return blockRecord(rows, "SCREEN FORM", kScreenFormFlags);
}

// The fixture's template and flags, as the template loader gives them.
struct ScreenForm {
  std::string form = std::string(kPageSize, ' ');
  std::string flags = std::string(kFlagCount, ' ');

  ScreenForm() {
    const std::string record = screenFormRecord();
    std::string fields(kHeaderFieldCount * kHeaderFieldWidth, ' ');
    std::int32_t cursor = -1;
    LoadBlockTemplate("SO ", record, form, flags, fields, cursor);
  }
};

// Page position (from 0) of a row and column counted from 1.
constexpr std::int32_t cell(std::int32_t row, std::int32_t column) { return (row - 1) * 80 + (column - 1); }

}  // namespace durno::test
