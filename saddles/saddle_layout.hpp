// The words of the saddle calculation: the SaddleRecord it leaves in CALCWORK, the saddle
// common SADCOM, the ring-section terms, and the INPVAL items and standard labels that only the
// saddle routines read (their CMPTAB cells are named in frame/layout/cmptab.hpp and
// frame/layout/components.hpp).
//
// The only place where a word number of these records is written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/records.hpp"

namespace durno {

// SaddleRecord: CALCWORK words 1-143. A word "of saddle i" is the first word plus i - 1.
namespace Sadrec {
inline constexpr std::size_t kDistance = 1;             // A1, A2 (in)
inline constexpr std::size_t kBendingAtSaddle = 3;      // sigma1 at saddle i
inline constexpr std::size_t kBendingAtMidspan = 5;     // sigma2 from saddle i's load
inline constexpr std::size_t kShellShear = 7;           // tangential shear, saddle farther than R/2
inline constexpr std::size_t kHeadShear = 9;            // tangential shear in head i
inline constexpr std::size_t kShellShearNear = 11;      // tangential shear, saddle not farther than R/2
inline constexpr std::size_t kHorn = 13;                // circumferential stress at the horn
inline constexpr std::size_t kHeadStiffener = 15;       // additional stress in head i as a stiffener
inline constexpr std::size_t kBottomCompression = 17;   // circumferential compression at the bottom
inline constexpr std::size_t kHornCoefficient = 19;     // K6
inline constexpr std::size_t kTotalWeight = 21;         // W (lb)
inline constexpr std::size_t kWearPlateThickness = 22;  // tw (in)
inline constexpr std::size_t kBendingAtSaddleTotal = 23;   // word 3 + i - 1 plus word 38
inline constexpr std::size_t kBendingAtMidspanTotal = 25;  // word 5 + i - 1 plus word 38
inline constexpr std::size_t kShearLimit = 27;          // 0.8 S (user)
inline constexpr std::size_t kHornLimit = 28;           // -1.25 S (user)
inline constexpr std::size_t kCompressionLimit = 29;    // 0.5 Sy (user)
inline constexpr std::size_t kHeadTotal = 30;           // word 15 + i - 1 plus word 39 + i - 1
inline constexpr std::size_t kLongitudinalLimit = 32;   // S E or the entered S (user)
inline constexpr std::size_t kMeanRadius = 33;          // R (in)
inline constexpr std::size_t kLastLoad = 34;            // load of the saddle handled last (lb)
inline constexpr std::size_t kAlpha = 35;               // radians
inline constexpr std::size_t kHornAngle = 36;           // 180 - theta/2 (degrees)
inline constexpr std::size_t kDelta = 37;               // radians
inline constexpr std::size_t kPressureStress = 38;      // P R / (2 (t - c))
inline constexpr std::size_t kHeadPressureStress = 39;  // pressure stress in head i
inline constexpr std::size_t kHeadDepth = 41;           // H1, H2 (in)
inline constexpr std::size_t kHeadKind = 43;
inline constexpr std::size_t kLength = 45;              // L (user)
inline constexpr std::size_t kSaddleLoad = 47;          // Q1, Q2 with half the additional load (lb)
inline constexpr std::size_t kShellThickness = 49;      // t (user)
inline constexpr std::size_t kHeadLimit = 50;           // 1.25 times word 32 (user)
inline constexpr std::size_t kContactAngle = 101;       // theta (degrees)
inline constexpr std::size_t kCorrosionAllowance = 102; // c (in)
inline constexpr std::size_t kHornThickness = 103;      // t + tw - c (in)
inline constexpr std::size_t kWearPlateWidth = 104;     // Bw (user; 0 no plate)
inline constexpr std::size_t kDesignPressure = 105;     // as entered (user)
inline constexpr std::size_t kInsideDiameter = 106;     // (in)
inline constexpr std::size_t kJointEfficiency = 107;
inline constexpr std::size_t kRearDiameterTerm = 108;   // D' of the rear head (in)
inline constexpr std::size_t kHeadThickness = 109;      // front and rear head (in)
inline constexpr std::size_t kRearCorrosion = 111;      // (in)
inline constexpr std::size_t kRearEfficiency = 112;
inline constexpr std::size_t kRingShear = 113;          // shear with rings
inline constexpr std::size_t kRingShellSide = 115;      // ring stress at the shell side
inline constexpr std::size_t kRingTip = 117;            // ring stress at the ring tip
inline constexpr std::size_t kRingShellCombined = 119;  // word 115 + i - 1 plus word 38
inline constexpr std::size_t kRingTipCombined = 121;    // word 117 + i - 1 minus word 123 + i - 1
inline constexpr std::size_t kRingPressure = 123;       // pressure stress in the ring section
inline constexpr std::size_t kRingCentroid = 125;       // from the shell surface (in)
inline constexpr std::size_t kRingBarThickness = 126;   // tr (in)
inline constexpr std::size_t kRingBarHeight = 127;      // h (in)
inline constexpr std::size_t kRingShellWidth = 128;     // w (in)
inline constexpr std::size_t kRingC1 = 129;             // (user)
inline constexpr std::size_t kRingC2 = 130;             // (user)
inline constexpr std::size_t kRingKd = 131;
inline constexpr std::size_t kRingKb = 132;
inline constexpr std::size_t kRingArea = 133;           // (in^2)
inline constexpr std::size_t kRingInertia = 134;        // (in^4)
inline constexpr std::size_t kRingCombinedLimit = 135;  // 1.5 times word 32 (user)
inline constexpr std::size_t kRingMaterial = 136;
inline constexpr std::size_t kRingTipCombinedLimit = 137;  // 0.9 times word 141 (user)
inline constexpr std::size_t kRingMeanRadius = 138;     // R' (in)
inline constexpr std::size_t kShellYield = 139;         // (user)
inline constexpr std::size_t kRingYield = 140;          // (user)
inline constexpr std::size_t kLeastYield = 141;         // (user)
inline constexpr std::size_t kRingShellSideLimit = 142; // smaller of the shell and ring allowables (user)
inline constexpr std::size_t kRingTipLimit = 143;       // 0.5 times word 141 (user)
inline constexpr std::size_t kLastWord = 143;
// Two words the report prints that the saddle calculation does not set: they carry what the
// shell and head designs left in the work area before it.
inline constexpr std::size_t kCarriedLength = 159;      // printed in the vessel data
inline constexpr std::size_t kCarriedRingLength = 185;  // printed in the ring section
// Words of the shell record the ring hand-over reads and writes (the shell's saved record).
inline constexpr std::size_t kShellExternalLength = 99;  // ExtPressRecord word 49: length of the design
inline constexpr std::size_t kShellRingCount = 119;
inline constexpr std::size_t kShellRingSpacing = 122;
inline constexpr std::size_t kShellRingBarHeight = 150;
inline constexpr std::size_t kShellRingBarWidth = 151;
}  // namespace Sadrec

// SADCOM: the saddle common, 172 words, kept for the run. One storage serves both saddle
// routines, each with a layout of its own: K_ZICCAL (namespace Sadcom) and K_ZICALT (namespace
// Zalt). The ring-section words that K_ZICCAL writes, 4 (Ar), 9 (c1), 10 (c2), 12 (I) and 14
// (ring allowable), mean the same in both and are what K_ZICALT reads. K_ZICALT overwrites words
// 18, 21, 24 and 159 with its own values (shell length, saddle width, wear plate width and the
// contact angle in radians), so after it these words no longer carry what K_ZICCAL left.
namespace Sadcom {
inline constexpr std::size_t kWords = 172;
inline constexpr std::size_t kRingArea = 4;
inline constexpr std::size_t kShellWidth = 5;
inline constexpr std::size_t kShellThickness = 6;
inline constexpr std::size_t kBarThickness = 7;
inline constexpr std::size_t kBarHeight = 8;
inline constexpr std::size_t kC1 = 9;
inline constexpr std::size_t kC2 = 10;
inline constexpr std::size_t kC1Again = 11;
inline constexpr std::size_t kInertia = 12;
inline constexpr std::size_t kRingMaterial = 13;
inline constexpr std::size_t kRingAllowable = 14;
inline constexpr std::size_t kLengthFeet = 18;
inline constexpr std::size_t kWearPlateWidth = 21;  // in; 0 no plate
inline constexpr std::size_t kHornWidth = 24;       // in; the width the horn step used
inline constexpr std::size_t kThetaRadians = 159;
}  // namespace Sadcom

// SADCOM as the second saddle routine K_ZICALT lays it out, in the job's units. Where a pair is
// named, the first word is saddle 1's and the next saddle 2's ("of saddle i": first + i - 1).
namespace Zalt {
inline constexpr std::size_t kArrangement = 1;         // input: arrangement code (5: heads 5 and 6)
inline constexpr std::size_t kContactAngleInput = 2;   // input: contact angle (degrees)
inline constexpr std::size_t kPlateAllowableInput = 3; // input: wear plate allowable Sp
inline constexpr std::size_t kRingArea = 4;            // input from K_ZICCAL: Ar
inline constexpr std::size_t kRingC1 = 9;              // input from K_ZICCAL: c1
inline constexpr std::size_t kRingC2 = 10;             // input from K_ZICCAL: c2
inline constexpr std::size_t kRingInertia = 12;        // input from K_ZICCAL: I
inline constexpr std::size_t kRingAllowable = 14;      // input from K_ZICCAL: Sr
inline constexpr std::size_t kShellMaterial = 15;
inline constexpr std::size_t kThickness = 16;          // corroded shell thickness t
inline constexpr std::size_t kMeanRadius = 17;         // R
inline constexpr std::size_t kLength = 18;             // L, tangent to tangent
inline constexpr std::size_t kHeadDepth = 19;          // H of side 1, 2
inline constexpr std::size_t kSaddleWidth = 21;        // b
inline constexpr std::size_t kPlateThickness = 22;     // tr
inline constexpr std::size_t kBearingWidth = 23;       // we
inline constexpr std::size_t kPlateWidth = 24;         // wear plate width as used
inline constexpr std::size_t kContactAngle = 25;       // theta (degrees)
inline constexpr std::size_t kPlateAngle = 26;         // degrees; 0 without a wear plate
inline constexpr std::size_t kDistanceRatio = 27;      // A/R, pair
inline constexpr std::size_t kEnteredPlateWidth = 29;  // input
inline constexpr std::size_t kRingCompressionLimit = 30;  // Sc
inline constexpr std::size_t kMomentAtSaddle = 31;     // M1, pair
inline constexpr std::size_t kMomentAtMidspan = 33;    // M2, pair
inline constexpr std::size_t kShearForce = 35;         // Qs, pair
inline constexpr std::size_t kLoad = 37;               // Q, pair (input)
inline constexpr std::size_t kDistance = 39;           // A, pair (input)
inline constexpr std::size_t kHornCoefficient = 41;    // K6a, pair
inline constexpr std::size_t kMidspanMinus = 43;       // sig_p - M2/(pi R^2 t), pair
inline constexpr std::size_t kMidspanPlus = 45;        // sig_p + M2/(pi R^2 t), pair
inline constexpr std::size_t kSaddleMinus = 47;        // stiffened shell, sig_p - M1/(pi R^2 t), pair
inline constexpr std::size_t kSaddlePlus = 49;         // the same with +, pair
inline constexpr std::size_t kSaddleTop = 51;          // unstiffened, sig_p - M1/(K1 pi R^2 t), pair
inline constexpr std::size_t kSaddleBottom = 53;       // unstiffened, sig_p + M1/(K1b pi R^2 t), pair
inline constexpr std::size_t kSaddleGoverningMinus = 55;  // pair
inline constexpr std::size_t kSaddleGoverningPlus = 57;   // pair
inline constexpr std::size_t kHeadStress = 59;         // pair
inline constexpr std::size_t kRingShellShear = 61;     // pair
inline constexpr std::size_t kHeadShellShear = 63;     // pair
inline constexpr std::size_t kPressureStress = 65;     // sig_p = Ps R/(2 t)
inline constexpr std::size_t kShear = 66;              // governing shell shear, pair
inline constexpr std::size_t kCompressionBare = 68;    // ring compression without wear plate, pair
inline constexpr std::size_t kCompressionPlate = 70;   // with wear plate, pair
inline constexpr std::size_t kCompressionRing = 72;    // with stiffening ring, pair
inline constexpr std::size_t kCompression = 74;        // governing ring compression, pair
inline constexpr std::size_t kHornLong = 76;           // no wear plate, L at least 8R, pair
inline constexpr std::size_t kHornShort = 78;          // no wear plate, L below 8R, pair
inline constexpr std::size_t kHorn = 80;               // governing horn stress, pair
inline constexpr std::size_t kHornPlateLong = 82;      // pair
inline constexpr std::size_t kHornPlateShort = 84;     // pair
inline constexpr std::size_t kHornEdgeLong = 86;       // at the wear plate edge, pair
inline constexpr std::size_t kHornEdgeShort = 88;      // pair
inline constexpr std::size_t kRingInPlane = 90;        // four fibres, each a pair: 90, 92, 94, 96
inline constexpr std::size_t kRingInPlaneTipInner = 92;
inline constexpr std::size_t kRingInPlaneShell = 94;   // -Kr1 Q/Ar + K6 Q R c1/I (tested by 841)
inline constexpr std::size_t kRingInPlaneTip = 96;     // -Kr1 Q/Ar - K6 Q R c2/I (tested by 842)
inline constexpr std::size_t kShellBesideRing = 98;    // pair
inline constexpr std::size_t kRingBeside = 100;        // four fibres, each a pair: 100, 102, 104, 106
inline constexpr std::size_t kRingBesideTip = 102;
inline constexpr std::size_t kRingBesideShellInner = 104;
inline constexpr std::size_t kRingBesideTipOuter = 106;
inline constexpr std::size_t kHorizontalForce = 108;   // pair
inline constexpr std::size_t kFactoredAllowable = 110; // S times the shell stress factor
inline constexpr std::size_t kLoadCondition = 111;     // input
inline constexpr std::size_t kCompressionFactor = 112; // 1, or 1.35 for load condition 2
inline constexpr std::size_t kModulus = 113;           // E
inline constexpr std::size_t kCompressionAllowable = 114;  // sig_c
inline constexpr std::size_t kShellStressFactor = 115; // input
inline constexpr std::size_t kShellAllowable = 116;    // S
inline constexpr std::size_t kPlateAllowable = 117;    // Sp
inline constexpr std::size_t kK1 = 118;
inline constexpr std::size_t kK1b = 119;
inline constexpr std::size_t kK2 = 120;
inline constexpr std::size_t kK3 = 121;
inline constexpr std::size_t kK4 = 122;
inline constexpr std::size_t kK5 = 123;
inline constexpr std::size_t kK6 = 124;
inline constexpr std::size_t kKr1 = 125;
inline constexpr std::size_t kKr2 = 126;
inline constexpr std::size_t kKr3 = 127;
inline constexpr std::size_t kKh = 128;
inline constexpr std::size_t kHeadType = 129;          // pair by side
inline constexpr std::size_t kHeadThickness = 131;     // corroded th, pair by side
inline constexpr std::size_t kHeadRadius = 133;        // Rh, pair by side
inline constexpr std::size_t kRingMomentTerm = 135;    // Kr3 Q R, whole number, pair
inline constexpr std::size_t kRingAreaUsed = 137;      // Ar, or 0
inline constexpr std::size_t kRingOption = 138;        // input
inline constexpr std::size_t kRingShearLast = 139;     // ring-stiffened shear of the last saddle, else 0
inline constexpr std::size_t kUnstiffenedShear = 140;  // pair
inline constexpr std::size_t kHeadStiffenedShearLast = 142;  // of the last saddle, else 0
inline constexpr std::size_t kHeadShear = 143;         // shear in the head, pair
inline constexpr std::size_t kHeadStressCopy = 145;    // pair
inline constexpr std::size_t kHeadAllowable = 147;     // Sh, pair by side
inline constexpr std::size_t kHeadLimit = 149;         // 1.25 Sh, pair
inline constexpr std::size_t kShellCode = 151;
inline constexpr std::size_t kHeadCode = 152;          // pair by side
inline constexpr std::size_t kShellShearAllowable = 154;
inline constexpr std::size_t kHeadShearAllowable = 155;  // pair
inline constexpr std::size_t kHornMomentTerm = 157;    // K6a Q R, whole number, pair
inline constexpr std::size_t kTheta = 159;             // radians
inline constexpr std::size_t kDelta = 160;
inline constexpr std::size_t kAlpha = 161;
inline constexpr std::size_t kBeta = 162;
inline constexpr std::size_t kX1 = 163;
inline constexpr std::size_t kX2 = 164;
inline constexpr std::size_t kX1Again = 165;
inline constexpr std::size_t kX2Again = 166;
inline constexpr std::size_t kEightR = 167;
inline constexpr std::size_t kPlateRatio = 168;        // Sp/S
inline constexpr std::size_t kEta = 169;               // min(Sp/S, 1)
inline constexpr std::size_t kHornLimit = 170;         // 1.25 S
inline constexpr std::size_t kRingLimit = 171;         // 1.25 Sr
inline constexpr std::size_t kSaddleFactor = 172;      // k = 0.1
}  // namespace Zalt

// ZALTIN: the inputs the second saddle routine gathers, in the job's units.
struct ZaltInput {
  I64 unitSystem = 0;
  Real pressure = 0.0f;
  I64 shellMaterial = 0;
  Real shellOd = 0.0f, shellThickness = 0.0f, shellLength = 0.0f;
  Real largeShellOd = 0.0f, largeShellThickness = 0.0f, largeShellLength = 0.0f;
  Real headDepth[3]{}, headType[3]{}, headThickness[3]{};  // components 5, 6, 7
  I64 secondHeadSelector = 0;
  Real saddle1Position = 0.0f;
  Real saddleWidth = 0.0f;
  Real plateThickness = 0.0f;
  bool evaluated = false;  // the last call evaluated the saddles (its inputs were accepted)
};

// INPVAL items of the second saddle routine and of the detail pages.
namespace ZaltItems {
inline constexpr std::size_t kSecondHeadSelector = 202;  // 7: side 2 takes the third head
inline constexpr std::size_t kLoadCondition = 1105;      // 2: compression allowable times 1.35
inline constexpr std::size_t kDetailAllowable = 1057;    // above 0: K_AC0050 prints the shell modulus E with its caption
}  // namespace ZaltItems

// The saddle detail record: slot Component::kSaddleDetailSlot, the SaddleRecord (words 1-143, as
// the saddle calculation leaves it in CALCWORK) with the results of the second evaluation
// (K_ZICALT) in words 146-260, in the job's units. The detail pages print words 146-260 (and
// word 35, the angle alpha of the saddle calculation) without a factor. "1" and "2" are saddles
// 1 and 2, or sides 1 and 2 for the heads.
namespace Sadetail {
inline constexpr std::size_t kFirstWord = 146;
inline constexpr std::size_t kLastWord = 260;
inline constexpr std::size_t kRecordCount = 3;  // 400-byte records of the slot: words 1-300
// K_AC0047: vessel, saddles and loads.
inline constexpr std::size_t kOutsideDiameter = 150;  // Do of the shell
inline constexpr std::size_t kThickness = 159;        // corroded shell thickness t
inline constexpr std::size_t kMeanRadius = 253;       // R
inline constexpr std::size_t kLength = 154;           // L, tangent to tangent
inline constexpr std::size_t kHeadDepth1 = 155;       // H of side 1
inline constexpr std::size_t kHeadDepth2 = 175;       // H of side 2 (also printed on K_AC0050)
inline constexpr std::size_t kSaddleWidth = 152;      // b
inline constexpr std::size_t kBearingWidth = 198;     // we
inline constexpr std::size_t kRibCount = 153;         // the saddles evaluated: 2 (K_AC0068 prints saddle 2)
inline constexpr std::size_t kDistance1 = 151;        // A1
inline constexpr std::size_t kRatio1 = 200;           // A1/R
inline constexpr std::size_t kRatio2 = 199;           // A2/R
inline constexpr std::size_t kDistance2 = 160;        // A2
inline constexpr std::size_t kPressureStress = 195;   // sig_p = Ps R / (2 t)
inline constexpr std::size_t kPlateThickness = 254;   // tr
inline constexpr std::size_t kPlateWidth = 244;       // the wear plate width used
inline constexpr std::size_t kLoad1 = 149;            // Q1
inline constexpr std::size_t kK6 = 204;               // K6 of the contact angle
inline constexpr std::size_t kTextIndex = 249;        // the ring option: K_KVOS slot 330 + k, k = word + 41
inline constexpr std::size_t kLoad2 = 146;            // Q2
inline constexpr std::size_t kShearForce1 = 147;      // Qs of saddle 1
inline constexpr std::size_t kLoadSum = 252;          // Q1 + Q2
inline constexpr std::size_t kHorizontal1 = 148;      // Kh Q1
inline constexpr std::size_t kKh = 176;               // Kh
inline constexpr std::size_t kHorizontal2 = 177;      // Kh Q2
inline constexpr std::size_t kRingArea = 182;         // Ar used (0 without rings)
// K_AC0048: moments and longitudinal stresses (saddle 1).
inline constexpr std::size_t kMidspanMinus = 184;     // sig_p - M2/(pi R^2 t)
inline constexpr std::size_t kMidspanPlus = 196;      // sig_p + M2/(pi R^2 t)
inline constexpr std::size_t kRingC1 = 187;
inline constexpr std::size_t kMoment1 = 188;          // M1
inline constexpr std::size_t kRingC2 = 201;
inline constexpr std::size_t kShellInertia = 186;     // pi R^3 t
inline constexpr std::size_t kSaddleMinus = 189;      // governing, the form with - M1
inline constexpr std::size_t kAllowable = 197;        // S (printed three times)
inline constexpr std::size_t kShellArea = 169;        // 2 pi R t
inline constexpr std::size_t kSaddlePlus = 170;       // governing, the form with + M1
inline constexpr std::size_t kMidspanMoment = 171;    // M2
inline constexpr std::size_t kSectionModulus = 172;   // pi R^2 t
inline constexpr std::size_t kCompressionAllowable = 173;  // sig_c
// K_AC0049: bands, heads and shear.
inline constexpr std::size_t kX1 = 157;               // 0.78 sqrt(R t)
inline constexpr std::size_t kBand = 156;             // b + x1 + x2
inline constexpr std::size_t kEightR = 158;           // 8 R
inline constexpr std::size_t kX2 = 161;
inline constexpr std::size_t kRingBand = 162;         // b + 2 x2
inline constexpr std::size_t kLoadPerBand = 163;      // Q1 / (b + x1 + x2)
inline constexpr std::size_t kHeadThickness1 = 164;   // corroded th of side 1
inline constexpr std::size_t kHeadThickness2 = 165;
inline constexpr std::size_t kShear1 = 166;           // governing shell shear
inline constexpr std::size_t kShearForce2 = 167;      // Qs of saddle 2
inline constexpr std::size_t kShearAllowable = 168;   // 0.8 S (0.6 S by the shell's code)
inline constexpr std::size_t kShear2 = 190;
inline constexpr std::size_t kHeadRadius1 = 191;      // Rh of side 1 (0: no head)
inline constexpr std::size_t kHeadRadius2 = 192;
// K_AC0050: wear plate, ring forces and allowables.
inline constexpr std::size_t kPlateEffectiveThickness = 193;  // t + eta tr (0: no wear plate)
inline constexpr std::size_t kEdgeBand = 194;         // w + x1 + x2 of the plate-edge horn check (0: none)
inline constexpr std::size_t kCorrosion = 174;        // c
inline constexpr std::size_t kMaterial = 245;         // the wear plate material
inline constexpr std::size_t kCompressionForce1 = 214;  // K5 k Q1
inline constexpr std::size_t kCompressionForce2 = 255;  // K5 k Q2
inline constexpr std::size_t kNominalThickness = 246; // tn
inline constexpr std::size_t kShearArea = 256;        // pi R t
inline constexpr std::size_t kPlateAllowable = 247;   // Sp
inline constexpr std::size_t kRingOption = 202;       // n
inline constexpr std::size_t kCompressionLimit = 257; // Sc
inline constexpr std::size_t kCompressionFactor = 258;  // 1, or 1.35 for load condition 2
inline constexpr std::size_t kModulus = 259;          // E (printed when item 1057 is above 0)
inline constexpr std::size_t kRingDirect1 = 203;      // Kr1 Q1
inline constexpr std::size_t kRingDirect2 = 205;      // Kr1 Q2
inline constexpr std::size_t kRingBeside1 = 248;      // Kr2 Q1
inline constexpr std::size_t kRingBeside2 = 212;      // Kr2 Q2
inline constexpr std::size_t kRingMoment1 = 210;      // Kr3 Q1 R, whole number
inline constexpr std::size_t kRingStripWidth = 211;   // the shell strip of the ring section
inline constexpr std::size_t kRingShellThickness = 213;  // t' of the ring section
inline constexpr std::size_t kHorizontalSum = 250;    // Kh (Q1 + Q2)
// K_AC0051 (saddle 1) and K_AC0068 (saddle 2): ring compression, horn and head.
inline constexpr std::size_t kRingBarThickness = 215;
inline constexpr std::size_t kRingBarHeight = 216;
inline constexpr std::size_t kBearingArea1 = 217;     // t (b + x1 + x2)
inline constexpr std::size_t kSaddleLoad1 = 218;      // Q1
inline constexpr std::size_t kRingBandArea1 = 219;    // t (b + 2 x2)
inline constexpr std::size_t kCompression1 = 220;     // governing ring compression
inline constexpr std::size_t kRingInertia = 221;      // I of the ring section
inline constexpr std::size_t kSaddleDistance1 = 222;  // A1
inline constexpr std::size_t kSaddleHeadDepth1 = 223; // H1
inline constexpr std::size_t kContactAngle = 225;     // theta, degrees
inline constexpr std::size_t kTotalLoad = 226;        // Q1 + Q2 (both blocks)
inline constexpr std::size_t kHornMoment1 = 227;      // K6a Q1 R, whole number
inline constexpr std::size_t kSaddleHeadThickness1 = 228;
inline constexpr std::size_t kHorn1 = 229;            // governing horn stress
inline constexpr std::size_t kHeadStress1 = 230;      // stress in the head (0: no head check)
inline constexpr std::size_t kHornLimit = 231;        // 1.25 S (both blocks)
inline constexpr std::size_t kSaddleRatio1 = 224;     // A1/R
inline constexpr std::size_t kEta = 232;              // min(Sp/S, 1)
inline constexpr std::size_t kBearingArea2 = 233;
inline constexpr std::size_t kSaddleLoad2 = 234;
inline constexpr std::size_t kRingBandArea2 = 235;
inline constexpr std::size_t kCompression2 = 236;
inline constexpr std::size_t kSaddleDistance2 = 237;
inline constexpr std::size_t kPlateAngle = 238;       // wear plate angle, degrees (0: no plate)
inline constexpr std::size_t kHornMoment2 = 239;
inline constexpr std::size_t kSaddleHeadThickness2 = 240;
inline constexpr std::size_t kHorn2 = 241;
inline constexpr std::size_t kHeadStress2 = 242;
inline constexpr std::size_t kSaddleRatio2 = 243;
inline constexpr std::size_t kNoWord = 0;          // a field that prints no word of the record
// The words of each detail block in the order of its fields (word 35 is the angle alpha).
inline constexpr std::array<std::size_t, 27> kGeometry{150, 159, 253, 154, 155, 175, 152, 198, kRibCount,
                                                       151, 35,  200, 199, 160, 195, 254, 244, 149,
                                                       204, kTextIndex, 146, 147, 252, 148, 176, 177, 182};
inline constexpr std::array<std::size_t, 14> kSection{184, 196, 187, 188, 201, 186, 189, 197, 169, 170, 171, 172, 173, 197};
inline constexpr std::array<std::size_t, 16> kRibs{157, 156, 158, kNoWord, 161, 162, 163, 164,
                                                   165, 166, 167, 168,     197, 190, 191, 192};
inline constexpr std::array<std::size_t, 22> kBase{193, 194, 174, 175, kMaterial, 214, 255, 246, 256, 247, 202,
                                                   257, 258, 259, 203, 205,       248, 212, 210, 211, 213, 250};
inline constexpr std::array<std::size_t, 18> kWeb{215, 216, 217, 218, 219, 220, 221, 222, 223,
                                                  225, 226, 227, 228, 229, 230, 231, 224, 232};
inline constexpr std::array<std::size_t, 13> kMoreRibs{233, 234, 235, 236, 237, 238, 226, 239, 240, 241, 242, 231, 243};
}  // namespace Sadetail

// RingSectionTerms: four words the saddle report reads beside the record.
namespace RingTerms {
inline constexpr std::size_t kWords = 4;
inline constexpr std::size_t kTransferSum = 1;  // As (c1 - t'/2)^2 + Ar (c2 - h/2)^2
inline constexpr std::size_t kShellArea = 2;    // As
inline constexpr std::size_t kBarArea = 3;      // Ar
inline constexpr std::size_t kOwnInertia = 4;   // w t'^3 / 12 + tr h^3 / 12
}  // namespace RingTerms

struct SaddleCommon {
  Words<Sadcom::kWords> w;
  Words<RingTerms::kWords> ringTerms;
};

// The CMPTAB cells of the saddle routines are named in frame/layout/cmptab.hpp (columns) and
// frame/layout/components.hpp (components).

// INPVAL items the saddle calculation reads itself (the ring spacing and bar, and the source of
// the additional load, are named in frame/layout/inpval.hpp).
namespace SaddleItems {
inline constexpr std::size_t kFixedPosition1b = 152;
inline constexpr std::size_t kFixedPosition2b = 153;
inline constexpr std::size_t kRingComponent = 203;   // 6: the rings belong to component 127
inline constexpr std::size_t kRingOption = 1195;     // 2: stiffening rings at the saddles
inline constexpr std::size_t kYieldOverride = 1288;
inline constexpr std::size_t kWearPlateWidth = 1347;
inline constexpr std::size_t kFixedPosition1a = 1349;
inline constexpr std::size_t kFixedPosition2a = 1350;
}  // namespace SaddleItems

// JOBCTL words of the standard labels the saddle calculation reads (label k in word 100 + k).
namespace SaddleLabels {
inline constexpr std::size_t kWearPlateFromStart = 216;  // 1: a wear plate as thick as the shell
inline constexpr std::size_t kAdditionalLoadOn = 230;    // 1: take the additional load of component 122
}  // namespace SaddleLabels

}  // namespace durno
