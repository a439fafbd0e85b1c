// DC2BLK, the design-code-2 block (40 words) that SETDC2 fills from the design-code-2 items.
//
// The only place where a word number of this block is written: engine code names the word.
#pragma once

#include <cstddef>

namespace durno::Dc2blk {

// Words 5 (side 1, the shell side) and 6 (side 2, the tube side): the joint coefficient of
// the side; a side's word is the first plus its selector (0 or 1).
inline constexpr std::size_t kJointCoefficientFirst = 5;

}  // namespace durno::Dc2blk
