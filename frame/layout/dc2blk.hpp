// DC2BLK, the design-code-2 block: 40 reals, words counted from 1.
//
// The only place where a word number of this record is written: engine code and tests name
// the word. SETDC2 fills words 2-40 from the design-code-2 input items (word k from item
// Inpval::kDesignCode2First + k - 2), the job loading writes the block to FORT67, and the
// cylinder services read the joint coefficients of the two sides.
//
// Per-side values come as side 1 then side 2: the categories (3, 4), the coefficients (5, 6),
// eight triples (7-9 ... 28-30) and three pairs (31-32 ... 35-36), the first member of each
// for side 1 and the second for side 2.
#pragma once

#include <cstddef>

namespace durno::Dc2blk {

inline constexpr std::size_t kWords = 40;  // length of the block in reals

inline constexpr std::size_t kFirstItemWord = 2;       // the word of the first design-code-2 item
inline constexpr std::size_t kClassSelector = 2;       // the class selector: the item minus 1, at least 1
inline constexpr std::size_t kSide1Category = 3;       // construction (weld) category of side 1, 1-4
inline constexpr std::size_t kSide2Category = 4;       // construction (weld) category of side 2, 1-4
inline constexpr std::size_t kJointCoefficientFirst = 5;  // joint coefficient of side 1; side 2 follows
inline constexpr std::size_t kSide1JointCoefficient = 5;  // joint coefficient of side 1 (1.0, 0.85, 0.7)
inline constexpr std::size_t kSide2JointCoefficient = 6;  // joint coefficient of side 2

// The per-side triples and pairs: first member side 1, second member side 2.
inline constexpr std::size_t kSideTriplesFirst = 7;    // first word of the first triple
inline constexpr std::size_t kSideTriplesLastFirst = 28;  // first word of the last (eighth) triple
inline constexpr std::size_t kSideTripleStride = 3;
inline constexpr std::size_t kSidePairsFirst = 31;     // first word of the first pair
inline constexpr std::size_t kSidePairsLastFirst = 35;  // first word of the last (third) pair
inline constexpr std::size_t kSidePairStride = 2;

}  // namespace durno::Dc2blk
