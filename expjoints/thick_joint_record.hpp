// The thick expansion-joint record (ThickJointRecord): component records 118 (the joint as
// built) and 119 (corroded) of a flanged-and-flued or flanged-only joint.
//
// The record is the whole print area PRTREC, 600 single-precision reals in six 400-byte
// sub-records; word n lies in sub-record (n - 1) / 100 + 1 at word (n - 1) % 100 + 1. The
// design clears all 600 words at the start of every call, then the design, the axisymmetric
// analysis and the spring-rate factor fill it in place. Words 94, 95, 208, 209, 367-416,
// 497-500 and 530-600 are never written.
//
// Indices of the array words: element j = 1 (inner: the shell, or the inner flue) or 2 (outer:
// the outer cylinder, or the outer flange); load case i = 1-7; plate position k = 1 (radius a),
// 2 (radius b), 3 (radius of the extreme radial moment); cylinder position k = 1 (the far end of
// the element) or 2 (the knuckle end). Lengths, stresses, moduli and pressures are in the
// job's units; a "force per length" is per unit axial movement, a "moment per length" per unit
// of circumference.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/layout/components.hpp"

namespace durno::ThickJoint {

inline constexpr std::int64_t kSlotAsBuilt = Component::kThickJointAsBuiltSlot;
inline constexpr std::int64_t kSlotCorroded = Component::kThickJointCorrodedSlot;
inline constexpr std::int64_t kSubRecords = 6;
inline constexpr std::size_t kWords = 600;

inline constexpr std::size_t kLoadCases = 7;
inline constexpr std::size_t kPlatePositions = 3;
inline constexpr std::size_t kCylPositions = 2;
inline constexpr std::size_t kElements = 2;

// ---- Per element j (word first + j - 1) ----------------------------------------------------
inline constexpr std::size_t kCylSinSinh = 1;             // S_j = sin x sinh x, x = beta_j L_j (<= 1.2e38)
inline constexpr std::size_t kCylCosCosh = 3;             // C_j = cos x cosh x (+-1.2e38; not written when 0)
inline constexpr std::size_t kCylSinhPlusSin = 5;         // V_j = sinh x + sin x (<= 1.2e38)
inline constexpr std::size_t kCylRatioA = 7;              // F7_j = (cosh x + cos x) / V_j
inline constexpr std::size_t kCylRatioB = 9;              // F9_j = (sinh x - sin x) / V_j
inline constexpr std::size_t kCylRatioC = 11;             // F11_j = (cosh x - cos x) / V_j
inline constexpr std::size_t kKnuckleFactor = 34;         // K_j
inline constexpr std::size_t kCylBetaLength = 92;         // beta_j L_j
inline constexpr std::size_t kKnuckleLengthRatio = 96;    // x_j, at least 0.4
inline constexpr std::size_t kKnuckleThicknessRatio = 98; // tau_j
inline constexpr std::size_t kKnuckleModulusRatio = 100;  // eps_j
inline constexpr std::size_t kKnuckleCoefA0 = 102;
inline constexpr std::size_t kKnuckleCoefA1 = 104;
inline constexpr std::size_t kKnuckleCoefA2 = 106;
inline constexpr std::size_t kKnuckleCoefA3 = 108;
inline constexpr std::size_t kKnuckleExponent = 110;      // X_j before its limit to +-174
inline constexpr std::size_t kCylRadius = 200;            // R_j: a, b
inline constexpr std::size_t kCylStressThickness = 202;   // T_j of the last case and position
inline constexpr std::size_t kCylModulus = 204;           // E_j
inline constexpr std::size_t kCylEdgeMoment = 206;        // M_j of load case 7
inline constexpr std::size_t kCylRigidity = 210;          // D_j
inline constexpr std::size_t kCylBeta = 212;              // beta_j
inline constexpr std::size_t kCylLength = 214;            // L_j

constexpr std::size_t perElement(std::size_t first, std::size_t j) { return first + j - 1; }

// ---- Per load case i (word first + i - 1) --------------------------------------------------
inline constexpr std::size_t kCaseAxialPressure = 36;     // W(i)
inline constexpr std::size_t kCasePressure = 112;         // P(i)
inline constexpr std::size_t kCaseEdgeShear = 119;        // Q(i) = a W(i) / 2
inline constexpr std::size_t kInnerFreeGrowth = 126;      // d1
inline constexpr std::size_t kOuterFreeGrowth = 133;      // d2
inline constexpr std::size_t kPlateRotationA = 140;       // ta
inline constexpr std::size_t kPlateRotationB = 147;       // tb
inline constexpr std::size_t kInnerEdgeMoment = 154;      // Ma
inline constexpr std::size_t kOuterEdgeMoment = 161;      // Mb
inline constexpr std::size_t kPlateMomentG1 = 168;
inline constexpr std::size_t kPlateMomentG2 = 175;
inline constexpr std::size_t kPlateMomentG3 = 182;
inline constexpr std::size_t kPlateMomentG4 = 189;

constexpr std::size_t perCase(std::size_t first, std::size_t i) { return first + i - 1; }

// ---- Indexed arrays ------------------------------------------------------------------------
// Plate position k, load case i: radius r(k, i) at 5 + 7k + i, radial bending stress at
// 35 + 7k + i, allowable of that stress at 451 + 7k + i.
inline constexpr std::size_t kPlateStressRadiusBase = 5;
inline constexpr std::size_t kPlateStressBase = 35;
inline constexpr std::size_t kPlateAllowableStressBase = 451;
constexpr std::size_t plateWord(std::size_t base, std::size_t k, std::size_t i) { return base + 7 * k + i; }
constexpr std::size_t plateStressRadius(std::size_t k, std::size_t i) { return plateWord(kPlateStressRadiusBase, k, i); }
constexpr std::size_t plateStress(std::size_t k, std::size_t i) { return plateWord(kPlateStressBase, k, i); }
constexpr std::size_t plateAllowableStress(std::size_t k, std::size_t i) {
  return plateWord(kPlateAllowableStressBase, k, i);
}

// Element j, cylinder position k, load case i: at base + 14k + 7j + i.
inline constexpr std::size_t kCylHoopStressBase = 42;        // hoop stress
inline constexpr std::size_t kCylFreeDisplacementBase = 194; // w0
inline constexpr std::size_t kCylCoefC1Base = 222;           // c_a
inline constexpr std::size_t kCylCoefC2Base = 250;           // c_b
inline constexpr std::size_t kCylDeflectionBase = 282;       // w
constexpr std::size_t cylWord(std::size_t base, std::size_t j, std::size_t k, std::size_t i) {
  return base + 14 * k + 7 * j + i;
}

// Element j, cylinder position k (no load case).
inline constexpr std::size_t kCylPositionOffsetBase = 193;   // XL(j, k) at 193 + j + 2k
inline constexpr std::size_t kCylPositionArgumentBase = 297; // z = beta_j (L_j - XL(j, k)) at 297 + 2k + j
constexpr std::size_t cylPositionWord(std::size_t base, std::size_t j, std::size_t k) { return base + j + 2 * k; }

// Junction stress |6 M_j / tj^2| + |N_j / tj| of element j in load case i at 433 + 7j + i.
inline constexpr std::size_t kJunctionStressBase = 433;
constexpr std::size_t junctionStress(std::size_t j, std::size_t i) { return kJunctionStressBase + 7 * j + i; }

// ---- Single words --------------------------------------------------------------------------
inline constexpr std::size_t kInnerElementThickness = 332;   // t1
inline constexpr std::size_t kOuterElementThickness = 333;   // t2
inline constexpr std::size_t kInnerMeanRadius = 334;         // a = (Di + t1) / 2
inline constexpr std::size_t kOuterMeanRadius = 335;         // b = (Do - t2) / 2
inline constexpr std::size_t kInnerKnuckleExtent = 336;      // ei = li + ri + t/2
inline constexpr std::size_t kOuterKnuckleExtent = 337;      // eo = lo + ro + t/2
inline constexpr std::size_t kInnerElementLength = 338;      // L1
inline constexpr std::size_t kOuterElementLength = 339;      // L2
inline constexpr std::size_t kInnerBeta = 340;
inline constexpr std::size_t kOuterBeta = 341;
inline constexpr std::size_t kInnerRigidity = 342;           // D1
inline constexpr std::size_t kOuterRigidity = 343;           // D2
inline constexpr std::size_t kPlateRigidity = 344;           // Dp
inline constexpr std::size_t kInnerEdgeCompliance = 345;     // C1
inline constexpr std::size_t kOuterEdgeCompliance = 346;     // C2
inline constexpr std::size_t kPlateRho = 347;
inline constexpr std::size_t kPlateLambda = 348;
inline constexpr std::size_t kPlateInfluence = 349;          // c1-c6 at 349-354
inline constexpr std::size_t kPlateC1 = 349;
inline constexpr std::size_t kPlateC2 = 350;
inline constexpr std::size_t kPlateC3 = 351;
inline constexpr std::size_t kPlateC4 = 352;
inline constexpr std::size_t kPlateC5 = 353;
inline constexpr std::size_t kPlateC6 = 354;
inline constexpr std::size_t kPlateDeterminant = 355;        // Delta
inline constexpr std::size_t kSpringCoefficients = 356;      // k1, k2 at 356-357
inline constexpr std::size_t kSpringTerms = 358;             // h1-h3 at 358-360
inline constexpr std::size_t kPlateLogTerms = 362;           // m0-m3 at 362-365
inline constexpr std::size_t kSpringK1 = 356;                // the spring coefficients k1, k2
inline constexpr std::size_t kSpringK2 = 357;
inline constexpr std::size_t kSpringH1 = 358;                // the spring terms h1-h3
inline constexpr std::size_t kSpringH2 = 359;
inline constexpr std::size_t kSpringH3 = 360;
inline constexpr std::size_t kPlateMu = 361;
inline constexpr std::size_t kPlateM0 = 362;                 // the plate's log terms m0-m3
inline constexpr std::size_t kPlateM1 = 363;
inline constexpr std::size_t kPlateM2 = 364;
inline constexpr std::size_t kPlateM3 = 365;
inline constexpr std::size_t kJointSpringRate = 366;         // Kj = Kf / (2 n)

inline constexpr std::size_t kJointThickness = 417;          // t
inline constexpr std::size_t kShellThickness = 418;          // ts (corroded ts in record 119)
inline constexpr std::size_t kOuterShellThickness = 419;     // tc
inline constexpr std::size_t kJointOutsideDiameter = 420;    // Do
inline constexpr std::size_t kShellOutsideDiameter = 421;    // Dso
inline constexpr std::size_t kJointMaterial = 422;
inline constexpr std::size_t kOuterShellMaterial = 423;
inline constexpr std::size_t kInnerKnuckleRadius = 424;      // ri (0: none)
inline constexpr std::size_t kOuterKnuckleRadius = 425;      // ro (0: none)
inline constexpr std::size_t kInnerFlueLength = 426;         // li
inline constexpr std::size_t kOuterFlangeLength = 427;       // lo
inline constexpr std::size_t kOuterShellHalfLength = 428;    // lc
inline constexpr std::size_t kShellHalfLength = 429;         // Ls
inline constexpr std::size_t kJointCorrosion = 430;
inline constexpr std::size_t kJointCount = 431;              // n, at least 1
inline constexpr std::size_t kAllowableCycles = 432;
inline constexpr std::size_t kOuterShellInsideDiameter = 433;
inline constexpr std::size_t kOuterShellInsideDiameterCorroded = 434;
inline constexpr std::size_t kShellInsideDiameter = 435;     // Di = Dso - 2 ts
inline constexpr std::size_t kJointDesignPressure = 436;     // P
inline constexpr std::size_t kTubeSidePressureTerm = 437;    // Pt
inline constexpr std::size_t kExpansionPressureTerm = 438;   // Wd
inline constexpr std::size_t kShellSidePressureTerm = 439;   // Wp
inline constexpr std::size_t kTubeSideReductionTerm = 440;   // Wr
inline constexpr std::size_t kPlateCycles = 455;
inline constexpr std::size_t kInnerJunctionCycles = 456;
inline constexpr std::size_t kOuterJunctionCycles = 457;
inline constexpr std::size_t kJointRequiredCycles = 458;
inline constexpr std::size_t kCylAllowableStress = 480;
inline constexpr std::size_t kJointAllowableStress = 481;
inline constexpr std::size_t kInnerDecayLength = 482;        // 2 sqrt(a t1)
inline constexpr std::size_t kOuterDecayLength = 483;        // 2 sqrt(b t2)
inline constexpr std::size_t kStressMultiplierLow = 484;
inline constexpr std::size_t kStressMultiplierHigh = 485;
inline constexpr std::size_t kMaxStress = 486;
inline constexpr std::size_t kJointModulus = 487;            // Ej
inline constexpr std::size_t kFatigueFactor = 488;           // K
inline constexpr std::size_t kCyclesLowClass = 489;
inline constexpr std::size_t kCyclesHighClass = 490;
inline constexpr std::size_t kLastCylAllowable = 491;
inline constexpr std::size_t kShellModulus = 492;            // Es
inline constexpr std::size_t kOuterShellModulus = 493;       // Ec (0 without outer cylinder)
inline constexpr std::size_t kMaxPlateStress = 494;
inline constexpr std::size_t kMaxInnerJunctionStress = 495;
inline constexpr std::size_t kMaxOuterJunctionStress = 496;

// Spring-rate factor words.
inline constexpr std::size_t kInnerKnuckleMeanRadius = 501;  // rmi = ri + t/2
inline constexpr std::size_t kOuterKnuckleMeanRadius = 502;  // rmo = ro + t/2
inline constexpr std::size_t kPlateWidth = 503;              // w = b - a
inline constexpr std::size_t kSpringRateFactor = 504;        // F before the analysis limits it to 1-3
inline constexpr std::size_t kInnerLengthRatio = 505;        // L1 / Di
inline constexpr std::size_t kOuterLengthRatio = 506;        // L2 / Di
inline constexpr std::size_t kInnerRadiusThicknessRatio = 507;
inline constexpr std::size_t kOuterRadiusThicknessRatio = 508;
inline constexpr std::size_t kInnerRadiusWidthRatio = 509;
inline constexpr std::size_t kOuterRadiusWidthRatio = 510;
inline constexpr std::size_t kDiameterThicknessRatio = 511;  // y = Di / t
inline constexpr std::size_t kChartLookup1 = 512;            // abscissa, ordinate, factor at 512-514
inline constexpr std::size_t kPowerFactor1 = 515;            // P1
inline constexpr std::size_t kChartThickness = 516;          // t, divisor of the chart abscissae
inline constexpr std::size_t kChartRadius1 = 517;            // mean knuckle radius of the first lookup
inline constexpr std::size_t kChartFactor2 = 518;
inline constexpr std::size_t kChartFactor3 = 519;
inline constexpr std::size_t kChartLookup2 = 520;            // radius, abscissa, ordinate at 520-522
inline constexpr std::size_t kChartLookup3 = 523;            // radius, abscissa, ordinate at 523-525
inline constexpr std::size_t kFlexElementSpringRate = 526;   // Kf
inline constexpr std::size_t kPowerFactor2 = 527;            // P2
inline constexpr std::size_t kInnerLengthCorrection = 528;   // c1
inline constexpr std::size_t kOuterLengthCorrection = 529;   // c2

}  // namespace durno::ThickJoint
