// The part records of configuration 4 (a tube bundle with its front and rear ends) in CMPREC:
// three 50-word ComponentRecords one after the other, written by the shell and head designs of
// the driver and read back for the tube-bundle layout defaults and the report parts.
//
// Offsets: word k of a record is CMPREC word offset + k.
#pragma once

#include <cstddef>

namespace durno::TubeBundleBlock {

inline constexpr std::size_t kRecordWords = 50;
inline constexpr std::size_t kShellRecord = 0;    // words 1-50: component 1, the shell
inline constexpr std::size_t kFrontRecord = 50;   // words 51-100: the front end (cylinder or head)
inline constexpr std::size_t kRearRecord = 100;   // words 101-150: the rear end (cylinder or head)

}  // namespace durno::TubeBundleBlock

// The further CALCWORK words of the tube-bundle layout defaults (STEM, words 1-27), besides
// those frame/layout/calcwork.hpp names for the driver and the report.
namespace durno::Calcwork::Bundle {

inline constexpr std::size_t kRingWidth = 5;             // width of the ring inside the shell (rear ends 40-49)
inline constexpr std::size_t kRingWidthTwice = 8;        // twice that width
inline constexpr std::size_t kRingInsideDiameter = 9;    // inside diameter of the ring
inline constexpr std::size_t kQuarterInchSecond = 11;    // 1/4 in, as the layout sets it again
inline constexpr std::size_t kRingAllowance = 14;        // 3/4 in below the ring's inside diameter
inline constexpr std::size_t kSplitRingAllowance = 18;   // the split-ring room of rear-end construction 8
inline constexpr std::size_t kBaffleThickness = 24;      // TEMA RCB-4.41
inline constexpr std::size_t kTieRodDiameter = 25;       // TEMA RCB-4.71 (entered: stands over the table)
inline constexpr std::size_t kTieRodCount = 26;

}  // namespace durno::Calcwork::Bundle
