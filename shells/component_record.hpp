// The 50-word record of a shell or head part (ComponentRecord), filled by the cylinder and
// the head and cover design, copied by the drivers to the start of PRTREC (and kept by the
// cylinder service in CALCWORK words 1-50), so that word k of the record is PRTREC word k.
// Word numbers count from 1. A word means the same for every part unless its comment says
// otherwise; the words the head and cover design gives a meaning of its own are named in
// rec::head. Lengths, pressures, stresses and temperatures are in the job's units.
#pragma once

#include "frame/records.hpp"

namespace durno {

using ComponentRecord = Words<50>;

namespace rec {
inline constexpr std::size_t kCorrodedInsideDiameter = 1;
inline constexpr std::size_t kJointEfficiency = 2;        // E used; in: an entered E
// The required thickness with every allowance: cylinders word 16 + the pipe under-tolerance;
// heads with the forming allowance (design code 1), raised to the knuckle-check thickness.
inline constexpr std::size_t kRequiredWithAllowances = 3;
inline constexpr std::size_t kThickness = 4;              // the part's thickness: entered or designed
inline constexpr std::size_t kOutsideDiameter = 5;
inline constexpr std::size_t kAllowableStress = 6;        // S at design temperature
inline constexpr std::size_t kMawpHotCorroded = 7;        // MAWP at design temperature, corroded
inline constexpr std::size_t kSecondJointEfficiency = 8;  // E2 (1.0 for heads); in: 0 or less means 1
inline constexpr std::size_t kAllowableStress2 = 9;       // S at design temperature (as word 6)
// The thickness required with E2 (heads: E = 1), without the corrosion allowance: the neck
// value of a nozzle in the part.
inline constexpr std::size_t kRequiredWithE2 = 10;
// UG-45 standard-wall minimum: standard wall x 0.875 + allowances (0 without a neck limit).
inline constexpr std::size_t kUg45StandardWallMinimum = 11;
inline constexpr std::size_t kRadiographyCode = 12;       // 1 none, 2 spot, 3 full
inline constexpr std::size_t kCorrosionAllowance = 13;
inline constexpr std::size_t kMaterial = 14;              // material number
inline constexpr std::size_t kPartType = 15;              // 0 cylinder, 2-8 the heads, covers and cones
// The type word of a part whose design refused its input: no PartType, nothing designed.
inline constexpr Real kNotDesignedMark = -1.0f;
// Cylinders: the required thickness at design temperature, allowances included, no
// under-tolerance. Heads hold rec::head::kSphereThickness here, which the internal-pressure
// report takes as their required thickness.
inline constexpr std::size_t kRequiredThickness = 16;
inline constexpr std::size_t kDesignPressure = 17;        // cylinders (heads: rec::head::kDesignPressure)
inline constexpr std::size_t kDesignTemperature = 18;     // cylinders (heads: rec::head::kDesignTemperature)
// Cylinders, in only: a length subtracted from the corroded inside diameter.
inline constexpr std::size_t kInsideDiameterDeduction = 19;
inline constexpr std::size_t kPipeUnderTolerance = 21;    // cylinders: 12.5 % of a pipe wall, 0 for plate
inline constexpr std::size_t kThicknessLessClad = 22;     // cylinders: thickness less the clad thickness
// TEMA minimum thickness; for a nozzle neck the governing UG-45 thickness.
inline constexpr std::size_t kTemaMinimum = 23;
// The required thickness with every allowance as the design found it, before the knuckle
// check raises word 3 (cylinders: the same value as word 3).
inline constexpr std::size_t kRequiredWithAllowancesAsDesigned = 24;
inline constexpr std::size_t kMapNewCold = 25;            // maximum allowable pressure new and cold
// Design codes 1 and 3: the thickness with clad credit, t - tc + tc x min(Sc/S, 1) (the
// thickness itself when unclad).
inline constexpr std::size_t kEffectiveThickness = 26;
// Cylinder nozzles and component 38, design code 1: the thickness required at ambient
// temperature + the pipe under-tolerance.
inline constexpr std::size_t kRequiredColdPlusTolerance = 26;
// Cylinders, design code 2: the MATPROP header words 2-5 after the allowable-stress lookup.
inline constexpr std::size_t kDiv2RecordUnitSystem = 26;  // unit system of the material record
inline constexpr std::size_t kDiv2CurrencyCode = 27;
inline constexpr std::size_t kDiv2ProductClass = 28;
inline constexpr std::size_t kDiv2MaterialGroup = 29;     // standard material group
// Cylinders, design codes 1 and 3: S / 0.85 for product class 25 (components 1-4 and
// nozzles), else 0.
inline constexpr std::size_t kStressOver085 = 27;
// Cylinders, design codes 1 and 3: the thickness required with S / 0.85 and E2 (0 when word
// 27 is 0).
inline constexpr std::size_t kRequiredWithStressOver085 = 29;
inline constexpr std::size_t kRequiredLongitudinal = 30;        // cylinders: UG-27(c)(2) thickness
inline constexpr std::size_t kJointEfficiencyLongitudinal = 31; // cylinders: E for longitudinal stress
inline constexpr std::size_t kAllowableStressLongitudinal = 32; // cylinders: S for longitudinal stress
inline constexpr std::size_t kAllowableStressAmbient = 41;      // S at ambient temperature
// The mill under-tolerance of a pipe product; otherwise the extra allowance (cylinders) or
// the further allowance of a graphite part (heads).
inline constexpr std::size_t kToleranceOrExtraAllowance = 43;
// Cylinder nozzles 61-70, in: the code that steers the nozzle's corrosion allowance (its
// parent's material group).
inline constexpr std::size_t kNozzleCorrosionCode = 46;
inline constexpr std::size_t kDimensionBasis = 47;        // 1 outside diameter given, 2 inside
// The further allowance added to the corrosion allowance in every thickness (heads: the
// caller's argument 24; the cylinder design leaves the word as it finds it).
inline constexpr std::size_t kFurtherAllowance = 48;

// The meanings the head and cover design gives its own words.
// Words the shell cylinder of other subsystems adds after its external-pressure design.
inline constexpr std::size_t kExternalNetThickness = 40;  // the external-pressure design's net thickness
inline constexpr std::size_t kNetRequired = 44;           // smaller of words 3 and 26, less words 43 and 13
inline constexpr std::size_t kExternalThickness = 50;     // thickness required for external pressure

namespace head {
// Thickness of the equivalent sphere, or of a torispherical head's first phase (E = 1, M = 1),
// plus the clad allowance.
inline constexpr std::size_t kSphereThickness = 16;
inline constexpr std::size_t kFactorK = 17;               // ellipsoidal K
inline constexpr std::size_t kCrownRadius = 18;           // L
inline constexpr std::size_t kKnuckleRadius = 19;         // r used
inline constexpr std::size_t kFactorM = 20;               // torispherical M
inline constexpr std::size_t kShapeValue = 21;            // D/2h, cone half-angle or the flat-head C
inline constexpr std::size_t kDishedCrownRadius = 22;     // dished cover: crown radius L + c
// Thickness of the Appendix 1-4(f) knuckle check with allowances when it exceeds the stored
// value, else 0.
inline constexpr std::size_t kKnuckleThickness = 27;
// MATPROP header words 2-5 (record unit system, currency, product class, standard group) as
// fetched with the allowable stress: words 30-33.
inline constexpr std::size_t kMaterialHeaderFirst = 30;
inline constexpr std::size_t kMaterialHeaderWords = 4;
inline constexpr std::size_t kCorrodedCrownRadius = 34;   // L + c (torispherical)
inline constexpr std::size_t kCorrodedKnuckleRadius = 35; // r + c (torispherical)
// The floating-head cover: the forming allowance of its external-pressure thickness; the head
// design clears it.
inline constexpr std::size_t kCoverFormingAllowance = 36;
inline constexpr std::size_t kCylinderStress = 37;        // Division 2 flat heads: S of the closed cylinder
inline constexpr std::size_t kUg16Minimum = 40;           // UG-16 minimum thickness with allowances
inline constexpr std::size_t kOuterCrownRadius = 42;      // L + t (torispherical)
inline constexpr std::size_t kDesignPressure = 45;
inline constexpr std::size_t kDesignTemperature = 46;
inline constexpr std::size_t kFormingAllowance = 49;
}  // namespace head
}  // namespace rec

}  // namespace durno
