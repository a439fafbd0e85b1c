// Horizontal vessels on two saddles by Zick's method, and the saddle report.
#pragma once

#include <span>
#include <string_view>

#include "frame/records.hpp"
#include "saddles/saddle_layout.hpp"
#include "shells/component_record.hpp"

namespace durno {

// Stresses of a horizontal vessel on two saddles by Zick's method, in the driver's argument
// order. Inputs are passed by value; the arguments the calculation changes are references:
//  1 shell record: word 1 inside diameter (0: derive), 2 joint efficiency, 4 thickness,
//    5 outside diameter (0: derive), 13 corrosion allowance, 14 material number
//  2 front head record and 3 rear head record: word 1 inside diameter, 2 joint efficiency,
//    4 thickness, 13 corrosion allowance, 18 crown radius, 20 factor M
//  4 design pressure, 5 design temperature
//  6 vessel length between the head tangent lines
//  7 saddle contact angle in degrees
//  8 saddle width
//  9 wear plate thickness (0: none entered)
// 10 A1 and 11 A2, the distances of saddles 1 and 2 from the front and the rear head tangent
//    line (in/out)
// 12 Q1 and 13 Q2, the loads on saddles 1 and 2 (in/out: converted to pounds in place when
//    positive)
// 14 additional weight added to the water weight
// 15 yield strength of the shell at the design temperature (in/out: filled when not positive)
// 16 entered allowable stress of the shell (0: from the material)
// 17 depth of the front head, 18 depth of the rear head
// 19 HeadKind of the front head, 20 of the rear head
// 21 SaddleStatus (out): word i set to i when saddle i was relocated
// Leaves the SaddleRecord in CALCWORK words 1-500.
void K_ZICCAL(const ComponentRecord& shell, const ComponentRecord& frontHead, const ComponentRecord& rearHead,
              Real pressure, Real temperature, Real length, Real contactAngle, Real saddleWidth, Real wearPlate,
              Real& position1, Real& position2, Real& load1, Real& load2, Real additionalWeight,
              Real& yieldStrength, Real allowable, Real depth1, Real depth2, Real frontKind, Real rearKind,
              std::span<I64, 2> status);

// Horn coefficient K6 of Zick's method: x is A/R, theta the contact angle in radians. K6 of
// the angle applies from A/R = 1 on, a quarter of it up to A/R = 0.5, and a straight line
// between the two. An angle whose terms are undefined gives 0.
void ZICANG(Real x, Real theta, Real& k);

// Ring coefficients Kd (direct) and Kb (bending) of the saddle ring at a contact angle in
// degrees: the table's first row below 120, its last above 180, linear between rows.
struct RingCoefficients {
  double kd = 0.0;
  double kb = 0.0;
};
RingCoefficients zickRingCoefficients(double thetaDegrees);

// Fall-back horn coefficient by contact angle (degrees) and A/R, for an angle where K6 has no
// value: 0.4222 e^(-0.0177 theta) at A/R of 1 or more, a quarter of it up to 0.501, and the
// straight lines of the horn table between (0 outside 100-170 degrees).
double zickHornFallback(double thetaDegrees, double rho);

// The saddle common and the ring-section terms of this run.
SaddleCommon& saddleCommon();

// The second saddle routine. ZICALTI gathers the inputs from CMPTAB, INPVAL, the part input
// records and PROP into ZALTIN and the input words of SADCOM; K_ZICALT calls it and evaluates
// both saddles (components 47 and 48) by Zick's method in the job's units, leaving its results
// in SADCOM (layout Zalt) and raising warnings 828-842. The ring section (SADCOM words 4, 9,
// 10, 12 and 14), the saddle loads and the distances are those K_ZICCAL leaves; the
// configuration-17 driver writes the other inputs from the job before the call. The current
// component number is 48 afterwards; zaltInput().evaluated says whether the inputs were taken.
void ZICALTI();
void K_ZICALT();
ZaltInput& zaltInput();

// The saddle detail record: the SaddleRecord of CALCWORK words 1-143 with the results of the
// second evaluation (SADCOM as K_ZICALT leaves it) in words 146-260, in the job's units, saved
// as component record slot 47 from PRTREC. The saddle report's detail pages print it.
void writeSaddleDetailRecord();

// The saddle report from PRTREC words 1-500:
//  1 report mode of 3 characters ("DO " or "PFU")
void K_ZICREP(std::string_view mode);

}  // namespace durno
