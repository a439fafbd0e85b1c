// External pressure: the design of a shell, head or cone under external pressure (UG-28,
// UG-33), its stiffening rings (UG-29), the external-pressure report, the chart service and the
// cone-to-cylinder junction check. These are the entries that the configuration drivers, the
// shell, floating-head, tubesheet, UHX, saddle and kettle designs call.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

// The 70-word result record of the external-pressure design (ExtPressRecord). Drivers place
// it in CALCWORK words 51-120 and print it from PRTREC words 51-120.
using ExtPressRecord = Words<70>;

namespace extpress {
inline constexpr std::size_t kRecordWords = 70;
inline constexpr std::size_t kThicknessLimitCode = 59; // record word the driver compares (Calcwork::ExtPress)
inline constexpr std::size_t kHeadInputModulus = 21;   // word of a head's part input: entered modulus

// Words of the ExtPressRecord (counted from 1) that the design writes beyond its arguments
// (words 1-17 are the arguments as the call used them).
namespace word {
inline constexpr std::size_t kUnitSystem = 1;
inline constexpr std::size_t kPartType = 2;
inline constexpr std::size_t kThickness = 3;              // the thickness (Division 2: raised to the rounded result)
inline constexpr std::size_t kOutsideDiameter = 4;
inline constexpr std::size_t kSmallEndDiameter = 5;
inline constexpr std::size_t kLargeEndDiameter = 6;
inline constexpr std::size_t kLengthUsed = 7;             // the design length as the design used it
inline constexpr std::size_t kExternalPressure = 8;
inline constexpr std::size_t kDesignTemperature = 9;
inline constexpr std::size_t kMaterial = 10;               // 0 when no chart result or a cone angle above 60
inline constexpr std::size_t kInsideAllowance = 11;
inline constexpr std::size_t kOutsideAllowance = 12;
inline constexpr std::size_t kConeAngle = 13;
inline constexpr std::size_t kEllipseRatio = 14;           // D/2h of an ellipsoidal head
inline constexpr std::size_t kAuthoredChart = 15;         // pass 1: 1 when factor B came from an authored chart curve
inline constexpr std::size_t kDesignCode = 16;
inline constexpr std::size_t kLimitCodeIn = 17;             // the thickness-limit code of the call
inline constexpr std::size_t kCallerAllowance = 18;        // in: a further allowance of the caller
inline constexpr std::size_t kTotalLength = 20;            // in: total length of the shell to stiffen
inline constexpr std::size_t kNetThickness = 21;           // pass 1
inline constexpr std::size_t kLOverDo = 22;
inline constexpr std::size_t kDoOverT = 23;
inline constexpr std::size_t kFactorA = 24;
inline constexpr std::size_t kFactorB = 25;
inline constexpr std::size_t kModulus = 26;
inline constexpr std::size_t kAllowable = 27;
inline constexpr std::size_t kFirstAllowable = 28;
inline constexpr std::size_t kSecondAllowable = 29;
inline constexpr std::size_t kAlwaysZero = 30;
inline constexpr std::size_t kConeEffectiveThickness = 31;
inline constexpr std::size_t kConeEquivalentLength = 32;
inline constexpr std::size_t kConeLeOverDl = 33;
inline constexpr std::size_t kConeDlOverTe = 34;
inline constexpr std::size_t kSecondAngle = 35;             // PartType 8, second section
inline constexpr std::size_t kSecondEffectiveThickness = 36;
inline constexpr std::size_t kSecondDlOverTe = 37;
inline constexpr std::size_t kSecondFactorA = 38;
inline constexpr std::size_t kSecondFactorB = 39;
inline constexpr std::size_t kSectionTwoAllowable = 40;
inline constexpr std::size_t kSectionTwoFirstAllowable = 41;
inline constexpr std::size_t kSectionTwoSecondAllowable = 42;
inline constexpr std::size_t kStressLimit = 43;
inline constexpr std::size_t kRoOverT = 44;
inline constexpr std::size_t kGoverning = 45;
inline constexpr std::size_t kPressureUsed = 46;
inline constexpr std::size_t kFailFlag = 47;
inline constexpr std::size_t kDesignedTotal = 48;
inline constexpr std::size_t kLongestLength = 49;          // in: a design length for pass 1
inline constexpr std::size_t kStressUsed = 50;
inline constexpr std::size_t kYieldUsed = 51;
inline constexpr std::size_t kChartNumber = 52;
inline constexpr std::size_t kCurveNumber = 53;
inline constexpr std::size_t kCrownRadius = 54;
inline constexpr std::size_t kK1 = 55;
inline constexpr std::size_t kKnuckleRadius = 56;
inline constexpr std::size_t kPassFlag = 57;               // 2 fails, 1 passes
inline constexpr std::size_t kUndertolerance = 58;
inline constexpr std::size_t kLimitCodeOut = 59;
inline constexpr std::size_t kChartEdition = 60;
inline constexpr std::size_t kFailFlagToo = 61;
inline constexpr std::size_t kLastStressLimit = 62;
inline constexpr std::size_t kDesignedNet = 63;
inline constexpr std::size_t kFurtherAllowance = 64;       // in: the caller's allowance; out: see the design
inline constexpr std::size_t kDeductionSum = 65;
inline constexpr std::size_t kRating = 66;
inline constexpr std::size_t kCladDeduction = 67;
inline constexpr std::size_t kThicknessIn = 68;             // in: the caller's thickness
inline constexpr std::size_t kRingCount = 69;
}  // namespace word

// The RingRecord of the stiffening rings: 32 words, word k at CALCWORK word 119 + k (its word 1
// is ExtPressRecord word 70). Lengths in the job's length unit, B and P in its stress unit.
namespace ring {
inline constexpr std::size_t kCalcworkBase = 119;
inline constexpr std::size_t kMaterial = 1;          // ring material (0: the ring component's)
inline constexpr std::size_t kShellDiameter = 2;     // Do
inline constexpr std::size_t kSpacing = 3;           // in: entered spacing; out: the spacing chosen
inline constexpr std::size_t kSpacingUsed = 4;       // Ls
inline constexpr std::size_t kRingCount = 5;         // whole part of ExtPressRecord word 69
inline constexpr std::size_t kBarWidth = 7;          // b
inline constexpr std::size_t kBarHeight = 8;         // h
inline constexpr std::size_t kBarArea = 9;           // As
inline constexpr std::size_t kShellThickness = 10;   // t used in B and Is
inline constexpr std::size_t kPressure = 11;         // P
inline constexpr std::size_t kTemperature = 12;      // T
inline constexpr std::size_t kFactorA = 13;
inline constexpr std::size_t kFactorB = 14;
inline constexpr std::size_t kRequiredRing = 16;     // Is
inline constexpr std::size_t kRequiredCombined = 17; // I's
inline constexpr std::size_t kEffectiveWidth = 18;   // 1.1 sqrt(Do tn)
inline constexpr std::size_t kBarInertia = 19;       // b h^3/12
inline constexpr std::size_t kStripInertia = 20;     // w tn^3/12
inline constexpr std::size_t kStripArea = 21;
inline constexpr std::size_t kBarAreaToo = 22;
inline constexpr std::size_t kStripCentroid = 23;    // from the shell face opposite the ring
inline constexpr std::size_t kBarCentroid = 24;
inline constexpr std::size_t kCentroid = 25;
inline constexpr std::size_t kStripArm = 26;
inline constexpr std::size_t kBarArm = 27;
inline constexpr std::size_t kTransferTerms = 28;
inline constexpr std::size_t kCombinedInertia = 29;  // I'
inline constexpr std::size_t kNetThickness = 30;     // tn
inline constexpr std::size_t kEnteredHeight = 31;    // in (0: none)
inline constexpr std::size_t kEnteredWidth = 32;     // in (0: none)
}  // namespace ring
}  // namespace extpress

// CONEREP: what the cone evaluation leaves for the report, in inches: knuckle radius r1, flare
// radius r2, axial length Lc between them (or the design length), large-end and small-end
// diameters after the knuckle and flare, and both before them. Kept for the run.
struct ConeReport {
  std::array<Real, 7> w{};
};
ConeReport& coneReport();

// External-pressure design of one part: a cylinder, a formed head, a spherically dished cover or
// a cone (UG-28, UG-33 with the Section II Part D charts). Every real is in the unit system of
// argument 1 (pressures in its stress unit). Inputs are passed by value; the arguments the
// design may change are references:
//  1 unit system: 1 US customary, 2 SI, 3 metric
//  2 PartType: 1 cylinder, 2 ellipsoidal, 3 torispherical, 4 flat (nothing is done),
//    5 spherically dished cover, 6 cone, 7 hemispherical, 8 cone of the second form
//  3 entered nominal thickness
//  4 outside diameter, 5 small-end and 6 large-end diameter of a cone
//  7 design length between lines of support (in/out: the ring-spacing search may replace it)
//  8 design external pressure (only its absolute value is used)
//  9 design temperature (in/out: 600 while the NFC-3 case runs)
// 10 material number (in/out: 5733 while the NFC-3 case runs, the entered number on exit)
// 11 inside corrosion allowance (in/out: 0 for a high-alloy nozzle on a carbon-steel part)
// 12 outside corrosion allowance
// 13 thickness-limit code as the caller holds it (the new code comes back in record word 59)
// 14 cone half-apex angle in degrees (0: 30 for PartType 6)
// 15 D/2h of an ellipsoidal head (in/out: a value not above 0 becomes 2.0)
// 16 inside crown radius, 17 inside knuckle radius of a torispherical head
// 18 entered allowable stress, 19 entered yield strength (not above 0: the material's)
// 20 chart-code override (above 0 replaces the material's chart code)
// 21 pass-1 skip flag: above 0 skips the check of the entered thickness of component 6 while
//    its CMPTAB thickness is not above 0
// 22 component number
// 23 the ExtPressRecord (70 words, in/out)
void K_EPCAL(Real unitSystem, Real partType, Real thickness, Real outsideDiameter, Real smallEndDiameter,
             Real largeEndDiameter, Real& designLength, Real externalPressure, Real& designTemperature,
             Real& material, Real& insideCorrosion, Real outsideCorrosion, Real thicknessLimitCode, Real coneAngle,
             Real& ellipseRatio, Real crownRadius, Real knuckleRadius, Real allowableStress, Real yieldStrength,
             Real chartCode, Real skipFlag, I64 component, std::span<Real> record);

// The Division 2 paragraph 4.4 buckling design of a part that the external-pressure design
// hands over. In: Do, the net thickness t0 and the design length in inches (each converted in
// place to the job's length unit; for the cone 126 Do and the length become those of its
// equivalent cylinder), the radius of a formed head in the job's length unit (an ellipsoidal
// head gets Ko Do back). The thickness comes back as the last one the search set. The results
// go to the record, to Calcwork::Div2 and to CMPTAB; with input item 1109 at 2 the rounded
// thickness goes to record words 3, 21 and 48 and CALCWORK word 4.
void K_EPDIV2(Real& outsideDiameter, Real& netThickness, Real& designLength, Real& radius, std::span<Real> record,
              I64 component);

// The equivalent cylinder of the cone (component 126) from its CMPTAB entry and input items
// 557 and 1619-1621, in the job's units: Do and L of the equivalent cylinder, the net thickness,
// the length before division by cos(alpha) and the two end diameters. False (with a trace line)
// when the cone has neither a length nor an angle, or an angle of 90 degrees or more.
bool CONEGEO(Real& outsideDiameter, Real& length, Real& netThickness, Real& equivalentLength, Real& largeEnd,
             Real& smallEnd);

// Stiffening rings (UG-29) of a shell after its external-pressure design:
//  1 component number: 1 (rings of component 184) or 127 (rings of component 183); any other
//    value takes the defaults of component 1 and writes no CMPTAB entry
// Leaves the RingRecord in CALCWORK from word 120 on (ring word k at CALCWORK word 119 + k); word
// 124, the number of rings, is above 0 when rings were designed.
void K_STFRNG(I64 component);

// The external-pressure report of one part from PRTREC (words 1-50 the component record,
// 51-120 the ExtPressRecord, 121-170 the rings):
//  1 report mode of 3 characters ("DO " prints)
//  2 component number (1 and 127 also print their stiffening rings)
//  3 part counter (in/out: an odd value puts a page break before the block; raised by one for
//    the ring report and lowered again afterwards)
//  4 ring value, handed to the ring report (2 also prints the rings)
//  5 title of 24 characters
void K_EPREP(std::string_view mode, I64 component, I64& partCounter, I64 ringValue, std::string_view title);

// The stiffening-ring page of a shell (block K_AC0067) from the RingRecord in PRTREC (ring
// word k at PRTREC word 119 + k): mode of 3 characters ("DO " prints and starts a page; a
// mode not beginning with D hands the block over without a page heading); the part counter
// and the ring value are accepted and not used.
void K_RNGREP(std::string_view mode, I64 partCounter, I64 ringValue);

// The Division 2 paragraph 4.4 pages of a part that the external-pressure report hands over:
// the data, slenderness and stress blocks of cylinders and cones (with the cone's equivalent
// geometry first) and the data and stress blocks of formed heads, from PRTREC.
void K_EPRP2(I64 component, std::string_view mode);

// The external-pressure chart service: factor B and the modulus E for a material, a temperature
// and a factor A, from the Section II Part D charts (chart file K_EXPCHR.PDA):
//  1 material number
//  2 curve-selection temperature in deg F
//  3 yield strength in psi (in/out: replaced in the chart-1 curve-3 case)
//  4 factor A (in/out: a caller that passes A = 0 with a factor B asks for the A of that B)
//  5 factor B in psi (in/out: out, or the given B of the reverse question)
//  6 modulus E in psi (out)
//  7 chart identifier (out): chart, curve, 2.0 under design code 2 (else 1.0)
//  8 chart-code override (above 0 replaces the material's chart code)
//  9 result code (out): 1 values found, 2-4 as the material library returns them, 0 no value
void K_EXPCHR(I64 material, Real temperature, Real& yieldStrength, Real& factorA, Real& factorB, Real& modulus,
              std::span<Real, 3> chartId, Real chartCodeOverride, I64& resultCode);

// The junction record of the cone-to-cylinder junction check (CONJREC): 100 words.
using JunctionRecord = Words<100>;

// Reinforcement of one cone-to-cylinder junction (Appendix 1-5 for internal pressure, Appendix
// 1-8 with the ring sizing under external pressure). It reads the cylinder's saved results from
// CMPREC words 1-120 and the cone's from words 121-240, as the caller places them:
//  1 reinforcement kind: 1.0 a ring, 0.0 a thicker cylinder
//  2 junction end: 1.0 large end (component 183), 0.0 small end (component 184)
//  3 design pressure of the case, 4 design temperature
//  5 cone half-angle in degrees
//  6 ring type code (out): argument 1 + 1
//  7 ring material number (in/out)
//  8 ring outside diameter (out)
//  9 ring width, the bar dimension along the axis (in/out: used when positive)
// 10 ring height, the radial bar dimension (in/out: used when positive)
// 11 internal-pressure area still needed, required less available (out)
// 12 wall of the thicker cylinder (out; only with argument 1 = 0, else 0)
// 13 the angle limit Delta of the junction table in degrees (out)
// 14 the cylinder's outside diameter (out)
// 15 the JunctionRecord (in/out)
// 16 the junction's component number as a real (183.0 or 184.0)
void K_CONJUN(Real reinforcementKind, Real junctionEnd, Real pressure, Real temperature, Real coneHalfAngle,
              Real& ringType, Real& ringMaterial, Real& ringOutsideDiameter, Real& ringWidth, Real& ringHeight,
              Real& areaNeeded, Real& cylinderWall, Real& angleLimit, Real& cylinderOutsideDiameter,
              JunctionRecord& record, Real junctionComponent);

}  // namespace durno
