// The bellows record: component record 118 of a bellows expansion joint (BellowsRecord).
//
// The bellows design fills it in the first 300 words of PRTREC and saves it through DSKIO as
// three 400-byte sub-records of slot 118; the bellows report and the acceptance checks read it
// back into PRTREC. Word k lies in sub-record 1 + (k - 1) / 100 at byte 4 ((k - 1) % 100).
// Units are the job's: lengths, areas, stresses, stiffness and temperatures as the job holds
// them. The words not named here (11, 12, 15, 33, 36, 37, 55, 56, 60, 61, 65-91, 200 and the
// whole third sub-record) are not written by the design and mean nothing in this record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/layout/components.hpp"

namespace durno::Bellows {

inline constexpr std::int64_t kSlot = Component::kBellowsResults;  // component record slot
inline constexpr std::int64_t kSubRecords = 3;      // 400-byte sub-records of the slot
inline constexpr std::size_t kWords = 300;          // words of the record in PRTREC

// Sub-record 1 (words 1-100).
inline constexpr std::size_t kBellowsAllowStress = 1;    // Sab at T
inline constexpr std::size_t kBellowsModulus = 2;        // Eb at T
inline constexpr std::size_t kRingModulus = 3;           // Er at T (types 4, 6)
inline constexpr std::size_t kConvHeight = 4;            // w
inline constexpr std::size_t kBellowsInsideDia = 5;      // Db
inline constexpr std::size_t kPlyThicknessFinal = 6;     // final ply thickness t
inline constexpr std::size_t kPlyThickness = 7;          // ply thickness t
inline constexpr std::size_t kConvInsideRadius = 8;      // ri
inline constexpr std::size_t kDesignPressure = 9;        // P
inline constexpr std::size_t kConvPitch = 10;            // q
inline constexpr std::size_t kRingArea = 13;             // Ar of one reinforcing member
inline constexpr std::size_t kRingStiffRatio = 14;       // R = A Eb / (Ar Er) (types 4, 6)
inline constexpr std::size_t kConvCount = 16;            // N
inline constexpr std::size_t kMovePerConv = 17;          // e, signed
inline constexpr std::size_t kCrFactorBase = 18;         // Cr0
inline constexpr std::size_t kBellowsMaterial = 21;      // bellows material number
inline constexpr std::size_t kDesignTemp = 22;           // T
inline constexpr std::size_t kPitchRatio = 23;           // q / (2.2 sqrt((Db + w) t))
inline constexpr std::size_t kTorusC3 = 24;              // C3 (type 6)
inline constexpr std::size_t kCoefCp = 25;               // Cp (types 3, 4, 7)
inline constexpr std::size_t kCoefCf = 26;               // Cf (types 3, 4, 7)
inline constexpr std::size_t kAmbientModulus = 29;       // Eo at room temperature
inline constexpr std::size_t kAmbientTempEo = 30;        // temperature of Eo: 70 F or 20 C
inline constexpr std::size_t kCoefCd = 31;               // Cd (types 3, 4, 7)
inline constexpr std::size_t kFatigueKg = 34;            // Kg = 1 (types 3, 4, 6)
inline constexpr std::size_t kStiffnessUnreinf = 42;     // Kb of types 3 and 6
inline constexpr std::size_t kPlyCount = 43;             // n
inline constexpr std::size_t kShellOdPlusHeight = 44;    // shell OD + w
inline constexpr std::size_t kPlyThicknessFormed = 45;   // tp = t sqrt(Db/Dm)
inline constexpr std::size_t kShellOutsideDia = 46;      // shell OD
inline constexpr std::size_t kRingBarRadius = 47;        // radius of the round reinforcing bar
inline constexpr std::size_t kRingStiffRatioCopy = 48;   // R again (types 4, 6)
inline constexpr std::size_t kStiffnessReinf = 62;       // Kb of type 4
inline constexpr std::size_t kRingMaterial = 63;         // reinforcing-member material number
inline constexpr std::size_t kSpringRateOut1 = 92;       // spring rate returned (Kb or entered)
inline constexpr std::size_t kSpringRateOut2 = 93;       // second spring rate returned
inline constexpr std::size_t kAllowCycles = 94;          // Nalw of the final design
inline constexpr std::size_t kConvCountFinal = 95;       // N
inline constexpr std::size_t kPlyThicknessOut = 96;      // t
inline constexpr std::size_t kBellowsOutsideDia = 97;    // bellows OD
inline constexpr std::size_t kConvInsideRadiusOut = 98;  // ri
inline constexpr std::size_t kBellowsLength = 99;        // overall convolution length

// Sub-record 2 (words 101-200).
inline constexpr std::size_t kRingAllowStress = 101;     // Sr at T (types 4, 6)
inline constexpr std::size_t kBellowsTypeOut = 102;      // BellowsType of the final design
inline constexpr std::size_t kPlyThicknessOut2 = 103;    // t
inline constexpr std::size_t kRequiredCycles = 104;      // required number of cycles
inline constexpr std::size_t kStiffnessTypes36 = 105;    // Kb of types 3 and 6
inline constexpr std::size_t kStiffnessType4 = 106;      // Kb of type 4
inline constexpr std::size_t kBellowsInsideDiaUsed = 107;  // Db used in the equations
inline constexpr std::size_t kMeanDia = 108;             // Dm
inline constexpr std::size_t kConvMetalArea = 109;       // A
inline constexpr std::size_t kCrestRadius = 110;         // ric
inline constexpr std::size_t kRootRadius = 111;          // rir
inline constexpr std::size_t kTangentLength = 112;       // Lt
inline constexpr std::size_t kCollarThickness = 113;     // tc
inline constexpr std::size_t kCollarLength = 114;        // Lc
inline constexpr std::size_t kMeanConvRadius = 115;      // (ric + rir)/2, at least 3t
inline constexpr std::size_t kLiveLength = 116;          // N q
inline constexpr std::size_t kLiveLengthLimit = 117;     // 3 Db
inline constexpr std::size_t kTotalThickness = 118;      // n t
inline constexpr std::size_t kThicknessLimit = 119;      // ply-thickness limit
inline constexpr std::size_t kMinRadius = 121;           // 3t
inline constexpr std::size_t kMaxHeight = 122;           // Db/3
inline constexpr std::size_t kStressS1 = 123;            // S1
inline constexpr std::size_t kStressS1Collar = 124;      // S1'
inline constexpr std::size_t kCollarAllowStress = 125;   // Sc
inline constexpr std::size_t kCollarWeldEff = 126;       // Cwc = 1
inline constexpr std::size_t kCollarLimit = 127;         // Cwc Sc
inline constexpr std::size_t kStressS2E = 128;           // S2,E (type 3)
inline constexpr std::size_t kStressS2I = 129;           // S2,I (type 3)
inline constexpr std::size_t kStressS3 = 130;            // S3
inline constexpr std::size_t kStressS4 = 131;            // S4 (types 3, 4)
inline constexpr std::size_t kFormingFactor = 132;       // Kf = 1
inline constexpr std::size_t kStressS3S4 = 133;          // |S3| + |S4| (types 3, 4)
inline constexpr std::size_t kStressS3S4Limit = 134;     // Cm Sab
inline constexpr std::size_t kCoefC1 = 135;              // C1 = 2 rm / w
inline constexpr std::size_t kCoefC2 = 136;              // C2 = 1.82 rm / sqrt(Dm tp)
inline constexpr std::size_t kAxialStiffness = 137;      // Kb of the last evaluation
inline constexpr std::size_t kYieldStar = 138;           // Sy*
inline constexpr std::size_t kLengthRatio = 139;         // N q / Db (type 3)
inline constexpr std::size_t kInstabilityRatio = 140;    // sqrt(4.72 N Kb q^2 / (Sy* Db A)) (type 3)
inline constexpr std::size_t kColumnPressure = 141;      // Psc
inline constexpr std::size_t kInPlanePressure = 142;     // Psi (type 3)
inline constexpr std::size_t kInPlaneAlpha = 143;        // alpha (type 3)
inline constexpr std::size_t kInPlaneDelta = 144;        // delta (type 3)
inline constexpr std::size_t kEquivThickness = 145;      // teq (types 3, 4)
inline constexpr std::size_t kConvInertia = 146;         // Ixx (types 3, 4)
inline constexpr std::size_t kEquivDia = 147;            // Deq (types 3, 4)
inline constexpr std::size_t kFatigueStress = 148;       // Sf = Kg (Eo/Eb) St
inline constexpr std::size_t kFatigueUpperBound = 149;   // upper bound of the fatigue table
inline constexpr std::size_t kFatigueLowerBound = 150;   // lower bound of the fatigue table
inline constexpr std::size_t kAllowCyclesCalc = 151;     // Nalw of the last evaluation
inline constexpr std::size_t kMovePerConvAbs = 152;      // |e|
inline constexpr std::size_t kStressS5 = 153;            // S5
inline constexpr std::size_t kStressS6 = 154;            // S6
inline constexpr std::size_t kStressRange = 155;         // St
inline constexpr std::size_t kFatigueKo = 156;           // Ko used
inline constexpr std::size_t kFatigueSo = 157;           // So used
inline constexpr std::size_t kRequiredCyclesCopy = 158;  // required cycles again
inline constexpr std::size_t kCollarMaterial = 159;      // collar material number
inline constexpr std::size_t kStressS2 = 160;            // S2 (types 4, 6)
inline constexpr std::size_t kPressDmQ = 161;            // P Dm q (type 4)
inline constexpr std::size_t kRingStressReinf = 162;     // S2' (type 4)
inline constexpr std::size_t kRingWeldEff = 163;         // Cwr = 1 (types 4, 6)
inline constexpr std::size_t kRingAllowStressCopy = 164; // Sr again (types 4, 6)
inline constexpr std::size_t kPoisson = 165;             // nu
inline constexpr std::size_t kTangentFactorK = 166;      // k
inline constexpr std::size_t kTorusTangentLength = 167;  // Lt6 (type 6)
inline constexpr std::size_t kCollarArea = 168;          // Atc (types 4, 6)
inline constexpr std::size_t kTorusC3Copy = 169;         // C3 again (type 6)
inline constexpr std::size_t kTorusB1 = 170;             // B1 (type 6)
inline constexpr std::size_t kTorusB2 = 171;             // B2 (type 6)
inline constexpr std::size_t kTorusB3 = 172;             // B3 (type 6)
inline constexpr std::size_t kBellowsYield = 173;        // Sy at T
inline constexpr std::size_t kCollarModulus = 174;       // Ec at T
inline constexpr std::size_t kAmbientModulusCopy = 175;  // Eo again
inline constexpr std::size_t kTorusRadius = 176;         // r (type 6)
inline constexpr std::size_t kCrFactor = 177;            // Cr (type 4)
inline constexpr std::size_t kCrUnitFactor = 178;        // unit factor f of Cr (type 4)
inline constexpr std::size_t kCollarMeanDia = 179;       // Dc
inline constexpr std::size_t kRingAreaBar = 180;         // pi (bar radius)^2
inline constexpr std::size_t kRingAreaEntered = 181;     // entered reinforcing-member area
inline constexpr std::size_t kShellDecayLength = 182;    // 1.8 sqrt(Ds (ts - c))
inline constexpr std::size_t kShellCorrodedDia = 183;    // Ds
inline constexpr std::size_t kShellCorrodedThk = 184;    // ts - c
inline constexpr std::size_t kMeanRadiusIn = 185;        // rm as passed in
inline constexpr std::size_t kTorusEndLength = 186;      // L' (type 6)
inline constexpr std::size_t kTorusRingWidth = 187;      // Wr (type 6)
inline constexpr std::size_t kTorusRingArea = 188;       // Ar6 (type 6)
inline constexpr std::size_t kTorusGap = 189;            // g (type 6)
inline constexpr std::size_t kTorusQuarterRadius = 190;  // 0.75 r (type 6)
inline constexpr std::size_t kTorusCollarDecay = 191;    // (2/3) sqrt(Dc tc) (type 6)
inline constexpr std::size_t kTorusRingStress = 192;     // stress of the toroidal ring (type 6)
inline constexpr std::size_t kStrengthFactorCm = 193;    // Cm
inline constexpr std::size_t kStrengthFactorCsm = 194;   // Csm
inline constexpr std::size_t kCsmGroup3 = 195;           // Csm polynomial of group 3
inline constexpr std::size_t kCsmGroup4 = 196;           // Csm polynomial of group 4 and above
inline constexpr std::size_t kFormingStrain = 197;       // forming strain
inline constexpr std::size_t kMaterialGroup = 198;       // material group
inline constexpr std::size_t kCollarAreaType4 = 199;     // Atc of type 4

// The words a design clears at its start.
inline constexpr std::array<std::size_t, 36> kClearedAtStart = {
    1,  6,  7,  19, 20, 27, 28,  32,  35,  38,  39,  40,  41,  49,  50,  51,  52,  53,
    54, 57, 58, 59, 64, 100, 120, 123, 124, 125, 130, 131, 133, 141, 160, 162, 174, 192};

}  // namespace durno::Bellows
