// The shared layouts of the UHX-13 tubesheet analysis, read by the analysis's steps and by the
// UHX report: the work words of one loading case (the CALCWORK record of a case and its saved
// copies), the per-case quantity arrays, the saved case records, the bolt load per case and the
// failure flags per check. Everything here lives in the run's state: fresh in every run.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <span>

#include "frame/engine_state.hpp"
#include "frame/records.hpp"

namespace durno {

// Index ranges: pass p (1 corroded, 2 new), side s (1 tubesheet 11, 2 tubesheet 12),
// condition c (1-4; the case loops calculate 1 and 2), loading case n (1-13).
namespace Uhx {
inline constexpr std::size_t kPasses = 2;
inline constexpr std::size_t kSides = 2;
inline constexpr std::size_t kConditions = 4;
inline constexpr std::size_t kCalculatedConditions = 2;
inline constexpr std::size_t kLoadCases = 13;
inline constexpr std::size_t kOperatingOffset = 4;  // loading case 5 is operating case 1
inline constexpr std::size_t kElements = kPasses * kLoadCases * kSides * kConditions;  // 208
inline constexpr std::size_t kRecordWords = 500;
inline constexpr std::size_t kRecordBytes = kRecordWords * 4;
inline constexpr std::size_t kRecords = kPasses * kSides * kConditions * kLoadCases;  // 208
inline constexpr std::size_t kChecks = 7;
}  // namespace Uhx

using UhxPass = std::size_t;
using UhxCondition = std::size_t;
using UhxLoadCase = std::size_t;

// Position (0-based) of element (p, n, s, c) of a quantity array: condition fastest, then side,
// then loading case, then pass.
constexpr std::size_t uhxElement(UhxPass p, UhxLoadCase n, std::size_t s, UhxCondition c) {
  return (p - 1) * 104 + (n - 1) * 8 + (s - 1) * 4 + (c - 1);
}

// Byte at which the saved record of (p, s, c, n) starts: the loading case runs fastest.
constexpr std::size_t uhxCaseByte(UhxPass p, std::size_t s, UhxCondition c, UhxLoadCase n) {
  return (p - 1) * 208000 + (s - 1) * 104000 + (c - 1) * 26000 + (n - 1) * 2000;
}

// UhxCaseRecord: the work words of one loading case (CALCWORK words 1-500 while the analysis
// runs, and every saved copy of them). Words the analysis never writes have no name here.
namespace UhxCaseRecord {
inline constexpr std::size_t kFirstWord = 1;                // the record starts at CALCWORK word 1
inline constexpr std::size_t kEffectiveHoleDiameter = 1;    // d*
inline constexpr std::size_t kTubeDiameter = 2;             // dt
inline constexpr std::size_t kTubeWall = 3;                 // tt
inline constexpr std::size_t kTubeModulusDesign = 4;        // Et of the design set
inline constexpr std::size_t kTubesheetModulus = 5;         // E of the case
inline constexpr std::size_t kExpansionRatio = 6;           // rho
inline constexpr std::size_t kTubeAllowable = 7;            // St of the case
inline constexpr std::size_t kTubesheetAllowable = 8;       // S of the case
inline constexpr std::size_t kTubedRadius = 9;              // ao
inline constexpr std::size_t kOuterTubeRadius = 10;         // ro
inline constexpr std::size_t kEffectivePitch = 11;          // p*
inline constexpr std::size_t kLaneWidth = 12;               // UL
inline constexpr std::size_t kEffectiveEfficiency = 13;     // mu*
inline constexpr std::size_t kArgument34 = 14;
inline constexpr std::size_t kShellTubeRatio = 15;          // xs
inline constexpr std::size_t kTubeRatio = 16;               // xt
inline constexpr std::size_t kTubePitch = 17;               // p
inline constexpr std::size_t kModulusFactor = 18;           // (E*/E)(1 - nu^2)/(1 - nu*^2)
inline constexpr std::size_t kShellRadius = 19;             // as
inline constexpr std::size_t kChannelRadius = 20;           // ac
inline constexpr std::size_t kChannelGasketDiameter = 21;   // Gc
inline constexpr std::size_t kShellThickness = 22;          // ts (the band when a band exists)
inline constexpr std::size_t kChannelThickness = 23;        // tc
inline constexpr std::size_t kShellDiameter = 24;           // Ds
inline constexpr std::size_t kChannelDiameter = 25;         // Dc
inline constexpr std::size_t kEffectiveModulusRatio = 26;   // E*/E
inline constexpr std::size_t kEffectivePoisson = 27;        // nu*
inline constexpr std::size_t kShellRadiusRatio = 28;        // rho s
inline constexpr std::size_t kShellStiffness = 29;          // Ks
inline constexpr std::size_t kTubeStiffness = 30;           // Kt
inline constexpr std::size_t kChannelRadiusRatio = 31;      // rho c
inline constexpr std::size_t kTubeCount = 32;               // Nt
inline constexpr std::size_t kShellModulus = 33;            // Es of the case
inline constexpr std::size_t kShellBeta = 35;               // beta s
inline constexpr std::size_t kChannelBeta = 36;             // beta c
inline constexpr std::size_t kTubeLengthBetween = 37;       // Lt - 2a
inline constexpr std::size_t kJointRatio = 38;              // J
inline constexpr std::size_t kJointSpringRate = 39;         // Kj
inline constexpr std::size_t kShellPoisson = 40;            // nu s
inline constexpr std::size_t kChannelPoisson = 41;          // nu c
inline constexpr std::size_t kTubePoisson = 42;             // nu t
inline constexpr std::size_t kShellLambda = 43;             // lambda s
inline constexpr std::size_t kChannelLambda = 44;           // lambda c
inline constexpr std::size_t kShellOutsideDiameter = 45;    // Ds + 2 ts
inline constexpr std::size_t kJointHeight = 46;             // w
inline constexpr std::size_t kZeroWord47 = 47;
inline constexpr std::size_t kEffectiveModulus = 48;        // E*
inline constexpr std::size_t kTubeExpansion = 49;           // alpha t
inline constexpr std::size_t kTubeTemperatureRise = 50;     // argument 40
inline constexpr std::size_t kShellExpansion = 51;          // alpha s
inline constexpr std::size_t kShellTemperatureRise = 52;    // argument 39
inline constexpr std::size_t kTubeSidePressure = 53;        // Pt of the case
inline constexpr std::size_t kShellSidePressure = 54;       // Ps of the case
inline constexpr std::size_t kPsi1 = 55;                    // psi1(Xa)
inline constexpr std::size_t kPsi2 = 56;                    // psi2(Xa)
inline constexpr std::size_t kCoefficientU = 57;            // U
inline constexpr std::size_t kShellTemperatureStar = 58;    // T*s
inline constexpr std::size_t kChannelTemperatureStar = 59;  // T*c
inline constexpr std::size_t kFmRadius = 60;                // x at the largest |Fm(x)|
inline constexpr std::size_t kThickness = 61;               // h of the case
inline constexpr std::size_t kXa = 62;
inline constexpr std::size_t kTemperatureStar = 63;         // T*
inline constexpr std::size_t kLigamentEfficiency = 64;      // mu
inline constexpr std::size_t kChannelModulus = 65;          // Ec
inline constexpr std::size_t kGamma = 66;                   // gamma
inline constexpr std::size_t kTubesheetPoisson = 67;        // nu
inline constexpr std::size_t kLambdaSum = 68;               // (lambda s + lambda c)/E
inline constexpr std::size_t kOmegaShell = 69;              // omega s / ao^2
inline constexpr std::size_t kOmegaChannel = 70;            // omega c / ao^2
inline constexpr std::size_t kOmegaStarShell = 71;          // omega* s / ao^2
inline constexpr std::size_t kTubesheetDiameter = 72;       // A
inline constexpr std::size_t kShellJunctionTemperature = 73;    // T's
inline constexpr std::size_t kChannelJunctionTemperature = 74;  // T'c
inline constexpr std::size_t kOmegaStarChannel = 75;        // omega* c / ao^2
inline constexpr std::size_t kZa = 76;
inline constexpr std::size_t kFm = 77;                      // the largest |Fm(x)|
inline constexpr std::size_t kBoltCircle = 79;              // C
inline constexpr std::size_t kGammaB = 80;                  // gamma b
inline constexpr std::size_t kPhi = 81;                     // Phi
inline constexpr std::size_t kZd = 82;
inline constexpr std::size_t kZv = 83;
inline constexpr std::size_t kZm = 84;
inline constexpr std::size_t kQ1 = 85;
inline constexpr std::size_t kMeanTemperatureRise = 87;     // Tm - Ta
inline constexpr std::size_t kAlphaPrime = 90;              // alpha'
inline constexpr std::size_t kAlphaPrimeShell = 91;         // alpha's
inline constexpr std::size_t kAlphaPrimeChannel = 92;       // alpha'c
inline constexpr std::size_t kChannelExpansion = 93;        // alpha c at Tc,d
inline constexpr std::size_t kTubesheetExpansion = 94;      // alpha of the tubesheet at T
inline constexpr std::size_t kPressureStarChannel = 95;     // P*c
inline constexpr std::size_t kPressureStarShell = 96;       // P*s
inline constexpr std::size_t kPsi1AtFm = 97;
inline constexpr std::size_t kPsi2AtFm = 98;
inline constexpr std::size_t kQmAtFm = 99;
inline constexpr std::size_t kQvAtFm = 100;
inline constexpr std::size_t kQ2 = 101;
inline constexpr std::size_t kQZ1 = 104;
inline constexpr std::size_t kQZ2 = 105;
inline constexpr std::size_t kEffectivePressure = 107;      // Pe
inline constexpr std::size_t kBendingAllowable = 108;
inline constexpr std::size_t kQ3 = 109;
inline constexpr std::size_t kBendingStress = 110;          // sigma
inline constexpr std::size_t kThicknessLessGroove = 111;    // h - hg'
inline constexpr std::size_t kTubeAllowableFactor = 112;    // 1 cases 1-4, 2 cases 5-13
inline constexpr std::size_t kTubeForceOuter = 113;         // Ft,o
inline constexpr std::size_t kTubeAllowableApplied = 114;
inline constexpr std::size_t kTubeYield = 115;              // Sy,t
inline constexpr std::size_t kBucklingLength = 116;         // k l
inline constexpr std::size_t kTubeCt = 118;                 // Ct
inline constexpr std::size_t kTubeGyrationRadius = 119;     // rt
inline constexpr std::size_t kSlendernessFt = 120;          // Ft = k l / rt
inline constexpr std::size_t kBucklingSafetyFactor = 121;   // Fs
inline constexpr std::size_t kBucklingAllowable = 122;      // Stb
inline constexpr std::size_t kOneWord123 = 123;
inline constexpr std::size_t kBucklingLongTube = 124;
inline constexpr std::size_t kBucklingShortTube = 125;
inline constexpr std::size_t kTubeTermZvZm = 126;           // (Zv + Q3 Zm) Xa^4/2
inline constexpr std::size_t kShellMembrane = 127;          // sigma s,m
inline constexpr std::size_t kShellBending = 128;           // sigma s,b
inline constexpr std::size_t kShellStress = 129;            // sigma s
inline constexpr std::size_t kShellAllowableApplied = 130;
inline constexpr std::size_t kChannelMembrane = 131;        // sigma c,m
inline constexpr std::size_t kChannelBending = 132;         // sigma c,b
inline constexpr std::size_t kChannelStress = 133;          // sigma c
inline constexpr std::size_t kChannelAllowableApplied = 134;
inline constexpr std::size_t kChannelYield = 135;           // Sy,c
inline constexpr std::size_t kShellYield = 136;             // Sy,s
inline constexpr std::size_t kTubesheetMaterial = 137;
inline constexpr std::size_t kTubeMaterial = 138;
inline constexpr std::size_t kTubesheetTemperature = 139;   // T
inline constexpr std::size_t kShellDesignTemperature = 140; // Ts,d
inline constexpr std::size_t kChannelDesignTemperature = 141;  // Tc,d
inline constexpr std::size_t kTubeDesignTemperature = 142;  // Tt,d
inline constexpr std::size_t kPatternCode = 143;
inline constexpr std::size_t kConfigurationEcho = 144;      // TubesheetConfig (argument 19)
inline constexpr std::size_t kBoltLoad = 145;               // W*
inline constexpr std::size_t kArgument40Copy = 147;
inline constexpr std::size_t kShearStress = 148;            // tau
inline constexpr std::size_t kShearAllowable = 149;
inline constexpr std::size_t kTubeStressOuter = 150;        // sigma t,o
inline constexpr std::size_t kShellMaterial = 151;
inline constexpr std::size_t kChannelMaterial = 152;
inline constexpr std::size_t kThicknessOverPitch = 153;     // h/p
inline constexpr std::size_t kShellMetalTemperature = 154;  // Ts,m
inline constexpr std::size_t kTubeMetalTemperature = 155;   // Tt,m
inline constexpr std::size_t kTubesheetFaceTemperature = 156;  // T'
inline constexpr std::size_t kStiffnessRatio = 157;         // Ks,t
inline constexpr std::size_t kTubeLength = 158;             // L
inline constexpr std::size_t kGoverningCase = 159;
inline constexpr std::size_t kGrooveDepth = 160;            // hg
inline constexpr std::size_t kTubeSideAllowance = 161;      // tubesheet corrosion allowance, tube side
inline constexpr std::size_t kEnteredExpansionRatio = 162;
inline constexpr std::size_t kBandMaterial = 163;
inline constexpr std::size_t kBandThickness = 164;          // ts,1 (0: no band)
inline constexpr std::size_t kBandLength = 165;             // l
inline constexpr std::size_t kBandModulus = 166;            // Es,1
inline constexpr std::size_t kBandExpansion = 167;          // alpha s,1
inline constexpr std::size_t kBandDecayLength = 168;        // 1.8 sqrt(Ds ts,1)
inline constexpr std::size_t kAmbientTemperature = 169;     // Ta
inline constexpr std::size_t kBandShellStiffness = 170;     // Ks with the band
inline constexpr std::size_t kBandGamma = 173;              // gamma* with the band
inline constexpr std::size_t kShellAllowable = 175;         // Ss of the case
inline constexpr std::size_t kChannelAllowable = 176;       // Sc of the case
inline constexpr std::size_t kEnteredThickness = 177;
inline constexpr std::size_t kAllowableAtDesign = 178;      // S at T
inline constexpr std::size_t kAllowableAtAmbient = 179;     // S at Ta
inline constexpr std::size_t kTubeLengthCopy = 180;         // L
inline constexpr std::size_t kTubeModulusCase = 181;        // Et of the case
inline constexpr std::size_t kPrim = 182;
inline constexpr std::size_t kPW = 183;
inline constexpr std::size_t kRadialTermU = 184;            // U (P*s omega s/ao^2 - P*c omega c/ao^2)
inline constexpr std::size_t kPGamma = 185;
inline constexpr std::size_t kPtPrime = 186;                // P't
inline constexpr std::size_t kPsPrime = 187;                // P's
inline constexpr std::size_t kFmSigned = 188;
inline constexpr std::size_t kShellAwayThickness = 189;     // t0
inline constexpr std::size_t kShellMaterialModulus = 190;
inline constexpr std::size_t kShellMaterialAllowable = 191;
inline constexpr std::size_t kBandAllowable = 192;          // Ss,1
inline constexpr std::size_t kShellModulusStar = 193;       // Es*
inline constexpr std::size_t kChannelModulusStar = 194;     // Ec*
inline constexpr std::size_t kShellFactor = 195;            // facts
inline constexpr std::size_t kChannelFactor = 196;          // factc
inline constexpr std::size_t kShellYieldLimit = 197;        // min(Sy, word 199/2)
inline constexpr std::size_t kChannelYieldLimit = 198;      // min(Sy,c, word 200/2)
inline constexpr std::size_t kShellLimit = 199;             // max(3 Ss, SPS,s)
inline constexpr std::size_t kChannelLimit = 200;           // max(3 Sc, SPS,c)
inline constexpr std::size_t kThicknessLimitFactor = 201;
inline constexpr std::size_t kFactor202 = 202;              // 1.5
inline constexpr std::size_t kSpsFactor = 203;
inline constexpr std::size_t kBendingAllowableMarker = 205;
inline constexpr std::size_t kConfiguration = 206;          // TubesheetConfig
inline constexpr std::size_t kTubesheetMetalTemperature = 207;  // Tm
inline constexpr std::size_t kOuterTubeLimit = 208;         // Do
inline constexpr std::size_t kGrooveDepthUsed = 209;        // hg'
inline constexpr std::size_t kShellEdgeK = 210;             // ks
inline constexpr std::size_t kChannelEdgeK = 211;           // kc
inline constexpr std::size_t kDiameterRatio = 212;          // K = A/Do
inline constexpr std::size_t kCoefficientF = 213;           // F
inline constexpr std::size_t kMaterialNoteLimit = 214;      // SPS of the tubesheet
inline constexpr std::size_t kShellGasketDiameter = 215;    // Gs
inline constexpr std::size_t kChannelGasketEcho = 216;      // Gc (0 until the first case ends)
inline constexpr std::size_t kShellSideAllowance = 217;     // tubesheet corrosion allowance, shell side
inline constexpr std::size_t kBandYield = 218;              // Sy,1
inline constexpr std::size_t kShellLimitDesign = 219;
inline constexpr std::size_t kShellExpansionAtJunction = 220;
inline constexpr std::size_t kBandExpansionAtJunction = 221;
inline constexpr std::size_t kG1 = 222;
inline constexpr std::size_t kLaneAreaCalculated = 223;
inline constexpr std::size_t kLaneAreaEntered = 224;
inline constexpr std::size_t kLaneAreaUsed = 225;
inline constexpr std::size_t kRadialTerm = 226;             // U/ao^2 (omega s P*s - omega c P*c)
inline constexpr std::size_t kShellDelta = 227;             // delta s
inline constexpr std::size_t kChannelDelta = 228;           // delta c
inline constexpr std::size_t kOmegaS = 229;
inline constexpr std::size_t kOmegaStarS = 230;
inline constexpr std::size_t kOmegaC = 231;
inline constexpr std::size_t kOmegaStarC = 232;
inline constexpr std::size_t kJointDiameter = 233;          // Dj
inline constexpr std::size_t kTubeModulusAtDesign = 234;    // Et,T
inline constexpr std::size_t kShellAxialStiffness = 235;    // pi t0 (Ds + t0) Es / L
inline constexpr std::size_t kTubeAllowableAtDesign = 236;  // St,T
inline constexpr std::size_t kShellLimitMarker = 237;
inline constexpr std::size_t kChannelLimitMarker = 238;
inline constexpr std::size_t kTubeForceMin = 239;           // Ft,min
inline constexpr std::size_t kSmallestTubeStress = 240;
inline constexpr std::size_t kTubeEndLength = 241;          // a
inline constexpr std::size_t kExpandedLength = 242;
inline constexpr std::size_t kRequiredPass1 = 243;
inline constexpr std::size_t kRequiredPass2 = 244;
inline constexpr std::size_t kShellAllowance = 245;
inline constexpr std::size_t kChannelAllowance = 246;
inline constexpr std::size_t kShellDiameterPass = 247;
inline constexpr std::size_t kChannelDiameterPass = 248;
inline constexpr std::size_t kArgument1Echo = 249;
inline constexpr std::size_t kArgument4Echo = 250;
inline constexpr std::size_t kShellThicknessNew = 251;
inline constexpr std::size_t kChannelThicknessNew = 252;
inline constexpr std::size_t kArgument2Echo = 253;
inline constexpr std::size_t kArgument5Echo = 254;
inline constexpr std::size_t kBandThicknessNet = 255;
inline constexpr std::size_t kBandThicknessEntered = 256;
inline constexpr std::size_t kAdoptedPass1 = 257;
inline constexpr std::size_t kAdoptedPass2 = 258;
inline constexpr std::size_t kLargestTubeStress = 259;
inline constexpr std::size_t kTubeStressMin = 260;          // sigma t,1
inline constexpr std::size_t kTubeStressMax = 261;          // sigma t,2
inline constexpr std::size_t kTubeForceMax = 262;           // Ft,max
inline constexpr std::size_t kShellMinimumPressure = 264;   // Ps,min
inline constexpr std::size_t kTubeMinimumPressure = 265;    // Pt,min
inline constexpr std::size_t kZw = 266;
inline constexpr std::size_t kTubeFactor267 = 267;          // 3.25 - Ft,o/2
inline constexpr std::size_t kTubeFactor268 = 268;          // 1.25
inline constexpr std::size_t kTubeFactor269 = 269;          // 2
inline constexpr std::size_t kFQFirstPart = 270;
inline constexpr std::size_t kFQSecondPart = 271;
inline constexpr std::size_t kFQ = 272;                     // the largest |FQ(x)|
inline constexpr std::size_t kFQSigned = 273;
inline constexpr std::size_t kFQRadius = 274;
inline constexpr std::size_t kPlainShear = 275;
inline constexpr std::size_t kLargestOperatingGamma = 276;
inline constexpr std::size_t kShearLimitPressure = 277;     // 3.2 S mu h / Do
inline constexpr std::size_t kLargerTubeStress = 278;
inline constexpr std::size_t kSmallerTubeStress = 279;
inline constexpr std::size_t kJointLoad = 280;
inline constexpr std::size_t kJointLoadCopy = 281;
inline constexpr std::size_t kType96Diameter = 282;
inline constexpr std::size_t kType96Percentage = 283;
inline constexpr std::size_t kTubeStiffnessTerm = 284;      // 2 Nt Kt / (pi ao^2)
inline constexpr std::size_t kZwRho = 285;                  // Zw + (rho s - 1) Zm
inline constexpr std::size_t kZdRho = 286;                  // Zd + (rho s - 1) Zv
inline constexpr std::size_t kDisplacementAtMin = 287;
inline constexpr std::size_t kDisplacementAtMax = 288;
inline constexpr std::size_t kDisplacementLarger = 289;
inline constexpr std::size_t kShellArea = 290;
inline constexpr std::size_t kAwayAllowable = 291;
inline constexpr std::size_t kAwayMembrane = 292;
inline constexpr std::size_t kShellCompressiveAllowable = 293;
inline constexpr std::size_t kElementEndMembrane = 294;
inline constexpr std::size_t kElementConeSmallMembrane = 295;
inline constexpr std::size_t kElementConeLargeMembrane = 296;
inline constexpr std::size_t kElementMiddleMembrane = 297;
inline constexpr std::size_t kChannelOperatingTemperature = 298;
inline constexpr std::size_t kTubesheetPartAllowable = 299;
}  // namespace UhxCaseRecord

// Quantity numbers q of the quantity series (0-108), each an array of kElements values.
namespace UhxQty {
inline constexpr std::size_t kShellPressure = 0;        // Ps
inline constexpr std::size_t kTubePressure = 1;         // Pt
inline constexpr std::size_t kGamma = 2;                // gamma used for P gamma
inline constexpr std::size_t kPStarShell = 3;
inline constexpr std::size_t kPStarChannel = 4;
inline constexpr std::size_t kPsPrime = 5;
inline constexpr std::size_t kPtPrime = 6;
inline constexpr std::size_t kPGamma = 7;
inline constexpr std::size_t kRadialTermU = 8;
inline constexpr std::size_t kPW = 9;
inline constexpr std::size_t kPrim = 10;
inline constexpr std::size_t kPe = 11;
inline constexpr std::size_t kQ3 = 12;
inline constexpr std::size_t kFm = 13;
inline constexpr std::size_t kGrooveDepth = 14;         // hg'
inline constexpr std::size_t kBendingStress = 15;
inline constexpr std::size_t kBendingAllowable = 16;
inline constexpr std::size_t kShearStress = 17;
inline constexpr std::size_t kShearAllowable = 18;
inline constexpr std::size_t kTubeForceOuter = 19;      // Ft,o
inline constexpr std::size_t kBucklingSafetyFactor = 20;  // Fs
inline constexpr std::size_t kTubeStressOuter = 21;     // sigma t,o
inline constexpr std::size_t kTubeAllowable = 22;
inline constexpr std::size_t kBucklingAllowable = 23;   // Stb
inline constexpr std::size_t kTubeTermZvZm = 24;
inline constexpr std::size_t kTubeTermZvZmAgain = 25;
inline constexpr std::size_t kShellMembrane = 26;
inline constexpr std::size_t kShellBending = 27;
inline constexpr std::size_t kChannelMembrane = 28;
inline constexpr std::size_t kChannelBending = 29;
inline constexpr std::size_t kChannelStress = 30;
inline constexpr std::size_t kShellStress = 31;
inline constexpr std::size_t kShellAllowable = 32;
inline constexpr std::size_t kChannelAllowable = 33;
inline constexpr std::size_t kShellFactor = 34;         // facts
inline constexpr std::size_t kChannelFactor = 35;       // factc
inline constexpr std::size_t kShellModulusStar = 36;    // Es*
inline constexpr std::size_t kChannelModulusStar = 37;  // Ec*
inline constexpr std::size_t kLambdaSum = 38;
inline constexpr std::size_t kPhi = 39;
inline constexpr std::size_t kQ1 = 40;
inline constexpr std::size_t kQZ1 = 41;
inline constexpr std::size_t kU = 42;
inline constexpr std::size_t kQZ2 = 43;
inline constexpr std::size_t kUnwritten44 = 44;
inline constexpr std::size_t kRequiredBending = 45;
inline constexpr std::size_t kRequiredShear = 46;
inline constexpr std::size_t kUnwritten47 = 47;
inline constexpr std::size_t kQ2 = 48;
inline constexpr std::size_t kF = 49;
inline constexpr std::size_t kShellEdgeK = 50;          // ks
inline constexpr std::size_t kChannelEdgeK = 51;        // kc
inline constexpr std::size_t kShellLambda = 52;
inline constexpr std::size_t kChannelLambda = 53;
inline constexpr std::size_t kShellDelta = 54;
inline constexpr std::size_t kChannelDelta = 55;
inline constexpr std::size_t kOmegaS = 56;
inline constexpr std::size_t kOmegaStarS = 57;
inline constexpr std::size_t kOmegaC = 58;
inline constexpr std::size_t kOmegaStarC = 59;
inline constexpr std::size_t kRadialTerm = 60;
inline constexpr std::size_t kPeFirst = 61;             // first-trial values from here to 84
inline constexpr std::size_t kShellEdgeKFirst = 62;
inline constexpr std::size_t kChannelEdgeKFirst = 63;
inline constexpr std::size_t kShellLambdaFirst = 64;
inline constexpr std::size_t kChannelLambdaFirst = 65;
inline constexpr std::size_t kFFirst = 66;
inline constexpr std::size_t kPhiFirst = 67;
inline constexpr std::size_t kQ1First = 68;
inline constexpr std::size_t kQZ1First = 69;
inline constexpr std::size_t kQZ2First = 70;
inline constexpr std::size_t kUFirst = 71;
inline constexpr std::size_t kPWFirst = 72;
inline constexpr std::size_t kPrimFirst = 73;
inline constexpr std::size_t kQ2First = 74;
inline constexpr std::size_t kQ3First = 75;
inline constexpr std::size_t kFmFirst = 76;
inline constexpr std::size_t kBendingStressFirst = 77;
inline constexpr std::size_t kShearStressFirst = 78;
inline constexpr std::size_t kTubeStressOuterFirst = 79;
inline constexpr std::size_t kBucklingAllowableFirst = 80;
inline constexpr std::size_t kTubeForceOuterFirst = 81;
inline constexpr std::size_t kBucklingSafetyFactorFirst = 82;
inline constexpr std::size_t kTubeStressMinFirst = 83;
inline constexpr std::size_t kJointLoadFirst = 84;      // absolute
inline constexpr std::size_t kShearWithFQ = 85;
inline constexpr std::size_t kPlainShear = 86;
inline constexpr std::size_t kFQFirst = 87;
inline constexpr std::size_t kShearWithFQFirst = 88;
inline constexpr std::size_t kPlainShearFirst = 89;
inline constexpr std::size_t kTubeForceMin = 90;
inline constexpr std::size_t kTubeForceMax = 91;
inline constexpr std::size_t kTubeStressAtMax = 92;
inline constexpr std::size_t kTubeStressMin = 93;       // sigma t,1
inline constexpr std::size_t kTubeStressMax = 94;       // sigma t,2
inline constexpr std::size_t kRadiusAtForceMin = 95;
inline constexpr std::size_t kRadiusAtForceMax = 96;
inline constexpr std::size_t kAwayMembrane = 97;
inline constexpr std::size_t kAwayAllowable = 98;
inline constexpr std::size_t kShellCompressiveAllowable = 99;
inline constexpr std::size_t kRequiredBending2S = 100;
inline constexpr std::size_t kRequiredBendingFirst = 101;
inline constexpr std::size_t kRequiredBending2SFirst = 102;
inline constexpr std::size_t kDisplacementAtMin = 103;
inline constexpr std::size_t kDisplacementAtMax = 104;
inline constexpr std::size_t kDisplacementLarger = 105;
inline constexpr std::size_t kDisplacementFirstPoint = 106;
inline constexpr std::size_t kJointDisplacement = 107;
inline constexpr std::size_t kShellForceDisplacement = 108;
inline constexpr std::size_t kCount = 109;
}  // namespace UhxQty

// The end-of-case series k0-k19, written once at the end of every calculated case.
namespace UhxEnd {
inline constexpr std::size_t kTubePressure = 0;      // Pt
inline constexpr std::size_t kShellPressure = 1;     // Ps
inline constexpr std::size_t kGamma = 2;
inline constexpr std::size_t kBendingStressFirst = 3;
inline constexpr std::size_t kBendingAllowable = 4;
inline constexpr std::size_t kShearStress = 5;
inline constexpr std::size_t kShearAllowable = 6;
inline constexpr std::size_t kTubeStressOuterFirst = 7;
inline constexpr std::size_t kTubeAllowable = 8;
inline constexpr std::size_t kThickness = 9;         // h
inline constexpr std::size_t kShellStress = 10;
inline constexpr std::size_t kShellAllowable = 11;
inline constexpr std::size_t kChannelStress = 12;
inline constexpr std::size_t kChannelAllowable = 13;
inline constexpr std::size_t kShellFactor = 14;
inline constexpr std::size_t kChannelFactor = 15;
inline constexpr std::size_t kCaseFailed = 16;
inline constexpr std::size_t kRequiredBending = 17;
inline constexpr std::size_t kRequiredShear = 18;
inline constexpr std::size_t kBucklingAllowable = 19;  // Stb
inline constexpr std::size_t kCount = 20;
}  // namespace UhxEnd

// Check numbers of UhxCheckFlags.
namespace UhxCheck {
inline constexpr std::size_t kBending = 1;
inline constexpr std::size_t kShear = 2;
inline constexpr std::size_t kTubeStress = 3;
inline constexpr std::size_t kTubeBuckling = 4;
inline constexpr std::size_t kShell = 5;
inline constexpr std::size_t kChannel = 6;
inline constexpr std::size_t kShellCompression = 7;
}  // namespace UhxCheck

// The conical-channel values of the case constants and rigidities (the cone at the
// tubesheet, its edge coefficients K0-K4 and the cone term Kd): array numbers of
// UhxQuantities::cone, element (pass, side) at uhxConeElement.
namespace UhxCone {
inline constexpr std::size_t kHalfAngle = 0;       // alpha, degrees
inline constexpr std::size_t kThickness = 1;
inline constexpr std::size_t kDiameter = 2;        // Dk
inline constexpr std::size_t kDecayLength = 3;
inline constexpr std::size_t kAllowanceFront = 4;  // cc of tubesheet 11 (its side-1 elements)
inline constexpr std::size_t kAllowanceRear = 5;   // cc of tubesheet 12 (its side-2 elements)
inline constexpr std::size_t kK0 = 6;
inline constexpr std::size_t kK1 = 7;
inline constexpr std::size_t kK2 = 8;
inline constexpr std::size_t kK3 = 9;
inline constexpr std::size_t kK4 = 10;
inline constexpr std::size_t kKd = 11;
inline constexpr std::size_t kArrays = 12;
}  // namespace UhxCone
constexpr std::size_t uhxConeElement(UhxPass p, std::size_t s) { return (p - 1) * 2 + (s - 1); }

using UhxArray = std::array<Real, Uhx::kElements>;

// The untubed-lane layout of the tube bundle and the pattern code.
struct UhxLaneData {
  Real tubePasses = 0.0f;      // np
  Real outerTubeLimit = 0.0f;  // Do
  Real pitch = 0.0f;           // p
  Real laneCode = 0.0f;        // lc
  Real laneWidth = 0.0f;       // L0
  std::array<Real, 15> laneOffsets{};  // x(1..np-1)
  Real widthW = 0.0f;          // w
  Real widthU = 0.0f;          // u
  Real patternCode = 0.0f;     // argument 8 when positive
};

// UHXQTY, in its fixed order. The three-part shell element and the junction scalars J1-J6 that
// follow it (item 7 of the block) are the words of engine().uhxelem (J1-J6 in words 43-48).
struct UhxQuantities {
  // A constructor of its own: a value-initialised record (kept<T>()) is then set once by its
  // member initialisers, not zeroed whole first.
  UhxQuantities() {}
  std::array<UhxArray, UhxEnd::kCount> endOfCase{};  // k0-k19
  Real governingShellPressure = 0.0f;
  Real governingTubePressure = 0.0f;
  Real tubeMinimumPressure = 0.0f;   // Pt,min
  Real shellMinimumPressure = 0.0f;  // Ps,min
  // The report extremes with the two small arrays of design pressures among them.
  UhxArray pressureBending{}, operatingBending{}, pressureShear{}, operatingShear{};
  std::array<Real, Uhx::kSides * Uhx::kConditions> shellDesignBySide{};  // condition fastest
  std::array<Real, Uhx::kSides * Uhx::kConditions> tubeDesignBySide{};
  UhxArray pressureShell{}, pressureChannel{}, operatingShell{}, operatingChannel{};
  UhxArray pressureTube{}, operatingTube{}, tubeCompression{}, tubeCompressionAllowable{};
  Real shellDesignPressure = 0.0f;  // Ps,d
  Real tubeDesignPressure = 0.0f;   // Pt,d
  Real governingCase = 0.0f;
  Real governingCondition = 0.0f;
  Real governingPass = 0.0f;
  UhxArray specialPe{};             // the expansion-joint special Pe
  UhxLaneData lane;
  std::array<std::array<Real, 40>, 4> jcase{};  // UHXJCASE: one row per loading case 1-4
  UhxArray elementStress{};  // four values per (p, n, s): value k at uhxElement(p, n, s, 1) + k
  std::array<UhxArray, UhxQty::kCount> q{};
  // Conical-channel values: element (pass, side), side fastest.
  std::array<std::array<Real, 4>, 12> cone{};

  Real& at(std::size_t quantity, UhxPass p, UhxLoadCase n, std::size_t s, UhxCondition c) {
    return q.at(quantity).at(uhxElement(p, n, s, c));
  }
  Real& end(std::size_t k, UhxPass p, UhxLoadCase n, std::size_t s, UhxCondition c) {
    return endOfCase.at(k).at(uhxElement(p, n, s, c));
  }
};

// UHXCASE: the saved case records, 208 records of 500 words. A record reads 0 until it is
// saved: each is cleared on its first use, so that a run does not clear the 416 KB of records
// it never reaches.
class UhxCaseStore {
 public:
  UhxCaseStore() {}  // the words are left unset; `reached` says which records hold values
  // The 500 words of record (p, s, c, n).
  std::span<Real> record(UhxPass p, std::size_t s, UhxCondition c, UhxLoadCase n) {
    const std::size_t at = uhxCaseByte(p, s, c, n) / Uhx::kRecordBytes;
    if (!reached_.test(at)) {  // a record outside the store throws, ending the run cleanly
      std::fill_n(words_.begin() + static_cast<std::ptrdiff_t>(at * Uhx::kRecordWords), Uhx::kRecordWords, 0.0f);
      reached_.set(at);
    }
    return std::span<Real>(words_).subspan(at * Uhx::kRecordWords, Uhx::kRecordWords);
  }
  // Word i (from 0) of the whole store: 0 in a record not yet reached.
  Real word(std::size_t i) const {
    const std::size_t at = i / Uhx::kRecordWords;
    return at < Uhx::kRecords && reached_.test(at) ? words_[i] : 0.0f;
  }
  static constexpr std::size_t kWords = Uhx::kRecords * Uhx::kRecordWords;

 private:
  std::array<Real, kWords> words_;
  std::bitset<Uhx::kRecords> reached_{};
};

// UhxCaseBoltLoads: W* per loading case and side, element (n, s) at 2 (n - 1) + (s - 1).
struct UhxCaseBoltLoads {
  std::array<Real, Uhx::kLoadCases * Uhx::kSides> w{};
  Real& at(UhxLoadCase n, std::size_t s) { return w.at(2 * (n - 1) + (s - 1)); }
};

// UhxCheckFlags: seven tables (check 1-7) of 13 loading cases x 4 conditions, condition fastest.
struct UhxCheckFlags {
  std::array<I64, Uhx::kChecks * Uhx::kLoadCases * Uhx::kConditions> flags{};
  I64& at(std::size_t check, UhxLoadCase n, UhxCondition c) {
    return flags.at((check - 1) * Uhx::kLoadCases * Uhx::kConditions + (n - 1) * Uhx::kConditions + (c - 1));
  }
  void clear() { flags.fill(0); }
};

inline UhxQuantities& uhxQuantities() { return engine().kept<UhxQuantities>(); }
inline UhxCaseStore& uhxCases() { return engine().kept<UhxCaseStore>(); }
inline UhxCaseBoltLoads& uhxBoltLoads() { return engine().kept<UhxCaseBoltLoads>(); }
inline UhxCheckFlags& uhxCheckFlags() { return engine().kept<UhxCheckFlags>(); }

// UhxCaseTable, inside TUBJNT: TT, TS, PT and PS of loading cases 1-13, then the four operating
// input lists (10 values each, elements 1-9 used; element i belongs to loading case i + 4).
namespace UhxCaseTableLayout {
inline constexpr std::size_t kTubeTemperature = 0;
inline constexpr std::size_t kShellTemperature = 13;
inline constexpr std::size_t kTubePressure = 26;
inline constexpr std::size_t kShellPressure = 39;
inline constexpr std::size_t kListTubeTemperature = 52;
inline constexpr std::size_t kListShellTemperature = 62;
inline constexpr std::size_t kListTubePressure = 72;
inline constexpr std::size_t kListShellPressure = 82;
inline constexpr std::size_t kListLength = 10;
inline constexpr std::size_t kListUsed = 9;
}  // namespace UhxCaseTableLayout

// UHXELPAS: the per-pass copies of the three-part shell element for the UHX report, 34 rows of
// two values (pass 1, pass 2) in the order ta, tc, Da1, Da2, Db, tb, Dc, Lb, Ka, Kb, Kc, K,
// gamma, Qc, Qb, Delta, nu*, K, L, La, Lb, Lc, gamma, Dc, tc, Ec, Qc, Qb, Delta, nu*, nub, nua,
// Rb, Ra. The element's stiffness routine fills its pass's value of every row; the report
// copies the rows of the pass it prints back into UHXELEM.
struct UhxElementPasses {
  static constexpr std::size_t kRows = 34;
  std::array<std::array<Real, Uhx::kPasses>, kRows> rows{};
  // Row r (0-33) of pass p (1 or 2).
  Real& at(std::size_t r, UhxPass p) { return rows.at(r).at(p - 1); }
};
inline UhxElementPasses& uhxElementPasses() { return engine().kept<UhxElementPasses>(); }

}  // namespace durno
