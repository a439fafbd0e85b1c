// Fixed tubesheets by the TEMA rules: the calculation that the driver of the fixed-tubesheet
// configuration runs in the calculation pass, its two-member variant, and the report of one
// result slot.
#pragma once

#include <string_view>

#include "frame/records.hpp"

namespace durno {

// Component record slots of the TEMA tubesheet results (5 records each).
inline constexpr I64 kTemaSlotMember1 = 11;
inline constexpr I64 kTemaSlotMember2 = 13;

// The fixed-tubesheet calculation: reads the 500-word fixed-tubesheet input block in CMPREC,
// saves its results from CALCWORK in slot 11 and leaves in CALCWORK the words the driver reads
// (349, 360, 361, 365, 368, 393, 394, 430, 433, 434, 485).
void K_TSFIX();

// The calculation for one member (2, then 1) of a two-member exchanger: results in slot 11
// (member 1) or 13 (member 2); CALCWORK words 433 and 434 as K_TSFIX leaves them.
void K_TSFIXM(I64 member);

// The report of one result slot (11 or 13); title selector 0 prints the writer's own
// 4-character label.
void K_TSRPT(std::string_view mode, I64 slot, I64 titleSelector);

}  // namespace durno
