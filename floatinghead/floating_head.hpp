// Floating head and tube bundle: the inside floating head of configurations 5 and 9, its
// cover record FHCOVRES, and the tube-bundle layout defaults of configuration 4 with their
// report. These are the entries the configuration drivers call.
#pragma once

#include <span>
#include <string_view>

#include "frame/layout/fhcovres.hpp"
#include "frame/layout/floating_head_block.hpp"
#include "frame/records.hpp"
#include "shells/component_record.hpp"

namespace durno {

// The floating-head input record (FloatingHeadRecord): 80 words, in CMPREC words 1-80.
inline constexpr std::size_t kFloatingHeadRecordWords = FloatingHeadBlock::kWords;

// The inside floating head of configurations 5 and 9: the cover flange with its gasket and
// bolting, the cover, and for configuration 5 the split backing ring. It reads FHCOVRES words 11
// and 21 and leaves the flange results in CALCWORK words 1-500 and FHCOVRES words 65 and 66:
//  1 the FloatingHeadRecord: the 80-word input record (read only)
//  2 the floating-head flange outside diameter (out)
//  3 the cover's ComponentRecord (in/out: filled by the cover designs; words 13, 30-33 and 48
//    written here)
//  4 the cover's 70-word ExtPressRecord (in/out: passed through to the cover designs)
void K_SIFHF(std::span<const Real> record, Real& floatingHeadDiameter, ComponentRecord& cover,
             std::span<Real> coverExternalPressure);

// The dish-only cover of the inside floating head (PartType 5, a spherically dished cover with
// no knuckle, Appendix 1-6), designed for the tube-side pressure and checked for the shell-side
// pressure; component 6. Inputs by value, the arguments the design changes are references:
//  1 radiography code (in/out: 1 none, 2 spot, 3 full)
//  2 corroded inside diameter D, 3 crown radius in % of D (0: 80 %)
//  4 material group (2 or less: carbon steel), 5 nominal diameter for the TEMA minimum
//  6 TEMA class code, 7 allowable stress S, 8 tube-side pressure P, 9 second allowance c2
// 10 material, 11 corrosion allowance c, 12 shell-side pressure, 13 design and 14 ambient
//    temperature, 15 entered thickness (0: designed), 16 material as an integer
// 17 out: cover thickness, 18 out: corroded crown radius L + c, 19 uncorroded inside diameter
// 20 the cover's ComponentRecord (out), 21 its 70-word ExtPressRecord (in/out)
void K_DSHFH(Real& radiography, Real D, Real crownPercent, I64 group, Real nominalDiameter, Real temaClass, Real S,
             Real P, Real c2, Real material, Real c, Real Ps, Real T, Real Ta, Real entered, I64 materialNumber,
             Real& thickness, Real& crownRadius, Real uncorrodedDiameter, ComponentRecord& cr,
             std::span<Real> external);

// The formed cover of the inside floating head (torispherical 3, hemispherical 7), designed by
// the head routine for the tube-side pressure and by the external-pressure design for the
// shell-side pressure until both settle; component 6. Arguments:
//  1 corroded inside diameter, 2 entered allowable stress, 3 tube-side pressure, 4 design
//  temperature, 5 radiography code (in/out), 6 second allowance, 7 joint efficiency (in/out),
//  8 material (in/out), 9 entered thickness, 10 inside and 11 outside diameter, 12 head type,
// 13-15 the head dimensions, 16 TEMA class code, 17 ambient temperature (in/out: 0 takes
//  argument 24), 18 ConfigCode, 19 starting minimum thickness, 20 construction category,
// 21 DesignCode (in/out), 22 corrosion allowance, 23 shell-side pressure, 24 default ambient
// 25 the cover's ComponentRecord (out), 26 its ExtPressRecord (in/out)
void K_FORFH(Real corrodedDiameter, Real stress, Real P, Real T, Real& radiography, Real c2, Real& efficiency,
             Real& material, Real entered, Real insideDiameter, Real outsideDiameter, Real headType, Real dim1,
             Real dim2, Real dim3, Real temaClass, Real& ambient, Real configCode, Real minimum, Real category,
             Real& designCode, Real c, Real Ps, Real defaultAmbient, ComponentRecord& cr, std::span<Real> external);

// The rigidity of a loose ring of the floating head by Appendix 2-14, J = 109.4 M / (E t^3 ln K KL),
// raised one plate step at a time until J is at most 1, into its LFRIGRES slot (1 under
// component 24, 2 under component 25, else the slot of the previous call):
//  1 material, 2 design temperature, 3 not read, 4 K = A/B, 5 moment factor, 6 moment
//  7 out: the stated thickness plus the allowance, 8 allowance, 9 passed to RJBSPC
// 10 not read, 11 computed thickness, 12 not read, 13 type code (4 or more starts from 11)
// 14 entered thickness (0: none)
void FHRIGJ(Real material, Real temperature, Real unused3, Real K, Real momentFactor, Real moment,
            Real& thicknessWithAllowance, Real allowance, Real boltSpacing, Real unused10, Real computedThickness,
            Real unused12, Real typeCode, Real enteredThickness);

// The split backing ring by bending and shear, from the FHCOVRES words the floating-head
// design fills, with its allowable pressure and its rigidity (FHRIGJ):
//  1 ring thickness for the allowable load, 2 ring material, 3 design temperature
//  4 out: K = A/B, 5 moment factor, 6 moment, 7 out: rigidity thickness plus allowance
//  8 allowance on the ring thickness, 9 and 10 passed on to FHRIGJ
void FHRING(Real thickness, Real material, Real temperature, Real& K, Real momentFactor, Real moment,
            Real& thicknessWithAllowance, Real allowance, Real passed9, Real passed10);

// Tube-bundle layout defaults of configuration 4: baffle clearance, tie rods, baffle thickness,
// ring width and the largest bundle diameter. Inputs are passed by value; the arguments the
// routine changes are references:
//  1 shell thickness, 2 thickness of the second cylinder
//  3 shell outside diameter, 4 outside diameter of the second cylinder
//  5 ring inside limit (in/out: written for head-type codes 40-49)
//  6 ConfigCode (traced only)
//  7 head-type code (the tens select the construction; 42 and 43 are codes of their own)
//  8 entered ring value (positive: the ring defaults are skipped)
//  9-16 design pressures, temperatures and further values (traced only)
// 17 TEMA class code
// 18 clearance switch (its sign selects the clearance)
// 19 thickness used by the head constructions
// 20 bolt size (head-type codes 60-69)
// 21 not used
// 22 unsupported span
// 23-49 CALCWORK words 1-27 (in/out: the results)
// 50 not used, 51 DesignCode, 52 not used
void STEM(Real shellThickness, Real secondThickness, Real shellOutsideDiameter, Real secondOutsideDiameter,
          Real& ringInsideLimit, Real configCode, Real headTypeCode, Real enteredRing, Real value9, Real value10,
          Real value11, Real value12, Real value13, Real value14, Real value15, Real value16, Real temaClass,
          Real clearanceSwitch, Real headThickness, Real boltSize, Real unused21, Real unsupportedSpan,
          std::span<Real> results, Real unused50, Real designCode, Real unused52);

// The report of STEM, one block of eleven lengths:
//  1 report mode of 3 characters
//  2-12 CALCWORK words 12, 13, 10, 27, 22, 17, 15, 20, 16, 21 and 19 in this order
void K_STEMRP(std::string_view mode, Real word12, Real word13, Real word10, Real word27, Real word22, Real word17,
              Real word15, Real word20, Real word16, Real word21, Real word19);

}  // namespace durno
