// Fixed tubesheets by the TEMA rules: the calculation that the driver of the fixed-tubesheet
// configuration runs in the calculation pass, its two-member variant, and the report of one
// result slot.
#pragma once

#include <string_view>

#include "frame/layout/components.hpp"
#include "frame/records.hpp"

namespace durno {

// Component record slots of the TEMA tubesheet results (5 records each).
inline constexpr I64 kTemaSlotMember1 = Component::kFrontTubesheet;
inline constexpr I64 kTemaSlotMember2 = Component::kMember2Tubesheet;

// What an entered (as built) tubesheet t (1 front, 2 rear) gives up to its effective TEMA
// thickness: the shell-side and tube-side allowances and the pass-partition groove depth beyond
// the tube-side allowance, from the fixed-tubesheet input block in CMPREC.
Real temaThicknessAllowance(int tubesheet);

// The fixed-tubesheet calculation (no arguments): reads the 500-word fixed-tubesheet input
// block in CMPREC, saves its results from CALCWORK in slot 11 and leaves in CALCWORK the words
// the driver reads (349, 360, 361, 365, 368, 393, 394, 430, 433, 434, 485).
void K_TSFIX();

// The operating cases (input items 1928-1967) into TSOPER, with the material values at their
// temperatures, and the governing pair of mean metal temperatures:
//  1 shell and 2 tube mean metal temperature (in: the design values; out: the governing pair
//    when input item 1661 is 2 and item 1105 is not 2), 3 base temperature T0, 4 tube length L.
void K_TSDIFX(Real& shellTemperature, Real& tubeTemperature, Real baseTemperature, Real tubeLength);

// The calculation of one member of a two-member exchanger (tubesheet construction code 4):
//  1 member selector: 2, then 1 from the driver; results in slot 11 (member 1) or 13 (member 2),
//    CALCWORK words 433 and 434 as K_TSFIX leaves them
void K_TSFIXM(I64 member);

// True when the last fixed-tubesheet calculation of the run refused its input (error 1502):
// the tubesheets were not designed, and their report prints no page.
bool temaTubesheetsRefused();

// The report of one fixed-tubesheet result slot:
//  1 report mode of 3 characters ("DO " in the report pass)
//  2 slot whose record is in PRTREC: 11 or 13 (0 is reported as 11)
//  3 title selector: 1 the component title of the slot's component, any other value the
//    writer's own 4-character label (the driver passes 0)
void K_TSRPT(std::string_view mode, I64 slot, I64 titleSelector);

}  // namespace durno
