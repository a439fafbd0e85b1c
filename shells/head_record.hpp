// The head words of the ComponentRecord and the head results in CALCWORK: what the head and
// cover design, the knuckle checks and the torispherical thickness search leave for the
// internal-pressure report and the later subsystems. Word numbers count from 1.
#pragma once

#include <cstddef>

namespace durno {

// ComponentRecord words as the head and cover design fills them (the words shared with the
// cylinder are named in component_record.hpp; this list names the head meaning of each word
// the head design writes).
namespace headrec {
constexpr std::size_t kCorrodedInsideDiameter = 1;
constexpr std::size_t kJointEfficiency = 2;
constexpr std::size_t kRequiredThickness = 3;      // with allowances (and the forming allowance)
constexpr std::size_t kThickness = 4;              // design thickness td
constexpr std::size_t kOutsideDiameter = 5;
constexpr std::size_t kAllowableStress = 6;        // S at T after the 0.85 and 20,000 psi rules
constexpr std::size_t kMawpHotCorroded = 7;
constexpr std::size_t kSecondJointEfficiency = 8;  // 1.0 for heads
constexpr std::size_t kAllowableStress2 = 9;
constexpr std::size_t kNetThicknessE1 = 10;        // thickness with E = 1, net of allowances
constexpr std::size_t kNeckMinimum = 11;           // UG-45 neck limit when used, else 0
constexpr std::size_t kRadiographyCode = 12;
constexpr std::size_t kCorrosionAllowance = 13;
constexpr std::size_t kMaterial = 14;
constexpr std::size_t kPartType = 15;
constexpr std::size_t kSphereThickness = 16;       // equivalent sphere, or the crown thickness (M = 1)
constexpr std::size_t kFactorK = 17;               // ellipsoidal K
constexpr std::size_t kCrownRadius = 18;           // L
constexpr std::size_t kKnuckleRadius = 19;         // r used
constexpr std::size_t kFactorM = 20;               // torispherical M
constexpr std::size_t kShapeValue = 21;            // D/2h, cone half-angle or the flat-head C
constexpr std::size_t kDishedCrownRadius = 22;     // dished cover: crown radius L + c
constexpr std::size_t kTemaMinimum = 23;
constexpr std::size_t kRequiredThickness2 = 24;    // as word 3
constexpr std::size_t kMapNewCold = 25;
constexpr std::size_t kCladCreditedThickness = 26; // t - tc + tc x min(Sc/S, 1)
constexpr std::size_t kKnuckleThickness = 27;      // thickness of the App 1-4(f) check with allowances
constexpr std::size_t kUnused28 = 28;
constexpr std::size_t kUnused29 = 29;
constexpr std::size_t kMaterialWords = 30;         // 30-33: MATPROP words 2-5 with the stress fetch
constexpr std::size_t kCorrodedCrownRadius = 34;   // L + c (torispherical)
constexpr std::size_t kCorrodedKnuckleRadius = 35; // r + c (torispherical)
constexpr std::size_t kUnused36 = 36;
constexpr std::size_t kCylinderStress = 37;        // Division 2 flat heads: S of the closed cylinder
constexpr std::size_t kUg16Minimum = 40;
constexpr std::size_t kAllowableStressAmbient = 41;
constexpr std::size_t kOuterCrownRadius = 42;      // L + t (torispherical)
constexpr std::size_t kUndertoleranceOrGraphite = 43;
constexpr std::size_t kDesignPressure = 45;
constexpr std::size_t kDesignTemperature = 46;
constexpr std::size_t kDimensionBasis = 47;        // 1 outside diameter given, 2 inside
constexpr std::size_t kFurtherAllowance = 48;      // the caller's extra allowance (argument 24)
constexpr std::size_t kFormingAllowance = 49;
}  // namespace headrec

// CALCWORK words of the head results (saved with the work area by the driver).
namespace headwork {
constexpr std::size_t kTestPressureDiv2 = 130;    // the design pressure of the Division 2 check
constexpr std::size_t kCladStress = 211;          // allowable stress of the cladding at T
constexpr std::size_t kCheckCrownRadius = 212;    // L used by the checks
// Appendix 1-4(f) knuckle check.
constexpr std::size_t kKnuckleRadius = 213;
constexpr std::size_t kCheckThickness = 214;      // net thickness of the checks
constexpr std::size_t kKnuckleDiameter = 215;
constexpr std::size_t kKnucklePressure = 216;
constexpr std::size_t kKnuckleYield = 217;
constexpr std::size_t kKnuckleModulus = 218;
constexpr std::size_t kThicknessRatio = 219;      // t/L
constexpr std::size_t kKnuckleRoverD = 220;
constexpr std::size_t kKnuckleC1 = 221;
constexpr std::size_t kKnuckleC2 = 222;
constexpr std::size_t kKnuckleSe = 223;
constexpr std::size_t kKnuckleA = 224;
constexpr std::size_t kKnuckleB = 225;
constexpr std::size_t kKnuckleC = 226;
constexpr std::size_t kKnuckleBeta = 227;
constexpr std::size_t kKnucklePhi = 228;
constexpr std::size_t kKnuckleRe = 229;
constexpr std::size_t kKnuckleThickness = 230;    // the thickness with allowances (first result)
constexpr std::size_t kKnucklePe = 231;
constexpr std::size_t kKnucklePy = 232;
constexpr std::size_t kKnuckleG = 233;
constexpr std::size_t kKnucklePck = 234;
constexpr std::size_t kKnucklePa = 235;
constexpr std::size_t kNetThickness = 236;
constexpr std::size_t kUg16Minimum = 237;
// Division 2 (4.3.6) torispherical check.
constexpr std::size_t kDiv2D = 260;
constexpr std::size_t kDiv2L = 261;
constexpr std::size_t kDiv2r = 262;
constexpr std::size_t kDiv2t = 263;
constexpr std::size_t kDiv2LoverD = 264;
constexpr std::size_t kDiv2RoverD = 265;
constexpr std::size_t kDiv2LoverT = 266;
constexpr std::size_t kDiv2BetaArgument = 267;    // (D/2 - r)/(L - r)
constexpr std::size_t kDiv2Beta = 268;
constexpr std::size_t kDiv2Phi = 269;
constexpr std::size_t kDiv2Re = 270;
constexpr std::size_t kDiv2C1 = 271;
constexpr std::size_t kDiv2C2 = 272;
constexpr std::size_t kDiv2Sy = 273;
constexpr std::size_t kDiv2Pe = 274;
constexpr std::size_t kDiv2Py = 275;
constexpr std::size_t kDiv2G = 276;
constexpr std::size_t kDiv2SixTenthsPe = 277;
constexpr std::size_t kDiv2Rational = 278;
constexpr std::size_t kDiv2Pck = 279;
constexpr std::size_t kDiv2Pak = 280;
constexpr std::size_t kDiv2Pac = 281;
constexpr std::size_t kDiv2Pa = 282;
constexpr std::size_t kDiv2E = 283;
constexpr std::size_t kDiv2Ey = 284;
}  // namespace headwork

// HEADINP words read and written for the head components 5-7.
namespace headinp {
constexpr std::size_t kInsideDiameter = 2;       // written: outside diameter less 2 x thickness
constexpr std::size_t kAllowableStress = 11;
constexpr std::size_t kYieldStrength = 18;
constexpr std::size_t kModulus = 21;
constexpr std::size_t kCrownRadius = 56;         // written: L - c
constexpr std::size_t kKnuckleRadius = 57;       // written: r - c
}  // namespace headinp

// CONEJN words the head design writes.
namespace conejn {
constexpr std::size_t kSmallEndThickness = 9;
constexpr std::size_t kSmallEndInsideDiameter = 81;
constexpr std::size_t kHeadCopies = 201;         // 201-205: CALCWORK 214, 212, 219, 236, 237
}  // namespace conejn

}  // namespace durno
