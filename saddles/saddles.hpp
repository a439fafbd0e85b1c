// Horizontal vessels on two saddles by Zick's method, and the saddle report.
#pragma once

#include <span>
#include <string_view>

#include "frame/records.hpp"
#include "shells/component_record.hpp"

namespace durno {

// The saddle calculation, 21 arguments in the driver's order: 1-3 the shell, front head and
// rear head records, 4 design pressure, 5 design temperature, 6 length between the head
// tangent lines, 7 saddle contact angle, 8 saddle width, 9 wear plate thickness, 10 and 11 the
// saddle positions A1, A2 (in/out), 12 and 13 the saddle loads Q1, Q2 (in/out), 14 additional
// weight, 15 yield strength of the shell (in/out), 16 entered allowable stress, 17 and 18 the
// head depths, 19 and 20 the head kinds, 21 the two status words (out): word i above 0 when
// saddle i was relocated. Leaves the saddle record in CALCWORK words 1-500.
void K_ZICCAL(ComponentRecord& shell, ComponentRecord& frontHead, ComponentRecord& rearHead, Real pressure,
              Real temperature, Real length, Real contactAngle, Real saddleWidth, Real wearPlate, Real& position1,
              Real& position2, Real& load1, Real& load2, Real additionalWeight, Real& yieldStrength,
              Real allowable, Real depth1, Real depth2, Real frontKind, Real rearKind, std::span<I64, 2> status);

// The saddle report from PRTREC words 1-500.
void K_ZICREP(std::string_view mode);

}  // namespace durno
