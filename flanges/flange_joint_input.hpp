// FlangeJointInput: the layout of CMPREC records 1-4 that the driver of configurations 1-3
// fills for the body flange joint design. Word r.w (record r, word w, counted from 1) is
// CMPREC word 50 (r - 1) + w. Only the words named here are read by this folder's routines.
#pragma once

#include <cstddef>

namespace durno::FlangeJointInput {

inline constexpr std::size_t kRecordWords = 50;
inline constexpr std::size_t word(std::size_t record, std::size_t w) { return kRecordWords * (record - 1) + w; }

inline constexpr std::size_t kCladdingSwitch = word(1, 18);        // 0: the cladding of a cover head is looked up
inline constexpr std::size_t kEnteredCoverThickness = word(4, 5);  // entered bolted cover thickness (0: none)

}  // namespace durno::FlangeJointInput
