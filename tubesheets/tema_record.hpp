// TemaTubesheetRecord: CALCWORK as the TEMA fixed-tubesheet calculation fills it and saves it
// to its component record slot; the TEMA report reads it back from PRTREC word for word.
// Words per design case k come in runs of four (case k at first + k - 1: 1 uncorroded without
// joint, 2 uncorroded with joint, 3 corroded without joint, 4 corroded with joint); words per
// condition i come in pairs (first + i - 1: 1 uncorroded, 2 corroded). Blocks of pressure
// combinations start at first + n (k - 1) for n combinations per case.
#pragma once

#include <cstddef>

namespace durno::TemaRec {

// Geometry and thickness.
inline constexpr std::size_t kShellInsideDiameter = 1;        // pair: G uncorroded, corroded
inline constexpr std::size_t kChannelInsideDiameter = 3;      // pair
inline constexpr std::size_t kShellThickness = 5;             // pair: ts uncorroded, corroded
inline constexpr std::size_t kChannelThickness = 7;           // pair
inline constexpr std::size_t kThickness = 9;                  // run: T of case k
inline constexpr std::size_t kK = 13;                         // pair
inline constexpr std::size_t kJ = 15;                         // run
inline constexpr std::size_t kFq = 19;                        // run
inline constexpr std::size_t kFShell = 23;                    // pair
inline constexpr std::size_t kFChannel = 25;                  // pair
inline constexpr std::size_t kPd = 27;                        // run
inline constexpr std::size_t kPbs = 31;                       // pair
inline constexpr std::size_t kPbt = 33;                       // pair
inline constexpr std::size_t kFs = 35;                        // pair: fs
inline constexpr std::size_t kPsEffective = 37;               // run: Ps'
inline constexpr std::size_t kShellBendingCombinations = 41;  // six per case
inline constexpr std::size_t kShellBendingPressure = 65;      // run
inline constexpr std::size_t kFt = 69;                        // pair
inline constexpr std::size_t kPtEffective = 71;               // run: Pt'
inline constexpr std::size_t kTubeBendingCombinations = 75;   // four per case
inline constexpr std::size_t kTubeBendingPressure = 91;       // run
inline constexpr std::size_t kOptionBendingCombinations = 95; // seven per case
inline constexpr std::size_t kOptionBendingPressure = 123;    // run

// Longitudinal stresses and joint loads.
inline constexpr std::size_t kShellStressCombinations = 127;  // seven per case
inline constexpr std::size_t kShellCompressiveStress = 159;   // run
inline constexpr std::size_t kShellLongitudinalStress = 163;  // run
inline constexpr std::size_t kTubeSideTerm = 167;             // run: Pt' - (ft / Fq) Pt
inline constexpr std::size_t kShellSideTerm = 171;            // run: Ps' - (fs / Fq) Ps
inline constexpr std::size_t kTubeStressCombinations = 175;   // seven per case
inline constexpr std::size_t kTubeCompressiveStress = 207;    // run
inline constexpr std::size_t kTubeTensileStress = 211;        // run
inline constexpr std::size_t kJointLoadCombinations = 215;    // three per case
inline constexpr std::size_t kJointLoadPressure = 227;        // run
inline constexpr std::size_t kJointLoadPerTube = 231;         // run
inline constexpr std::size_t kBendingThicknessShell = 235;    // run
inline constexpr std::size_t kBendingThicknessTube = 239;     // run
inline constexpr std::size_t kShellShearCombinations = 243;   // six per case
inline constexpr std::size_t kTubeShearCombinations = 267;    // two per case, Ps' above 0
inline constexpr std::size_t kShellShearPressure = 275;       // run
inline constexpr std::size_t kTubeShearPressure = 279;        // run
inline constexpr std::size_t kOptionShearCombinations = 283;  // seven per case
inline constexpr std::size_t kOptionShearPressure = 311;      // run
inline constexpr std::size_t kShearThicknessShell = 315;      // run
inline constexpr std::size_t kShearThicknessTube = 319;       // run
inline constexpr std::size_t kTestedFactorsLate = 323;        // words 323-326: tested-joint factors 7-10

// Tubesheet data, properties and results.
inline constexpr std::size_t kExtensionMoment = 347;
inline constexpr std::size_t kExtensionAllowable = 348;
inline constexpr std::size_t kExtensionInsideDiameter = 349;
inline constexpr std::size_t kExtensionThicknessCopy = 350;
inline constexpr std::size_t kRequiredThickness = 351;        // run
inline constexpr std::size_t kShellSideG = 355;               // pair
inline constexpr std::size_t kTubeSideG = 357;                // pair
inline constexpr std::size_t kTubeTemperatureDifference = 360;
inline constexpr std::size_t kShellTemperatureDifference = 361;
inline constexpr std::size_t kOuterTubeLimit = 362;           // DL
inline constexpr std::size_t kShellSideMoment = 363;          // Ms
inline constexpr std::size_t kTubeSideMoment = 364;           // Mt
inline constexpr std::size_t kSpringRate = 365;
inline constexpr std::size_t kSpringRateCorroded = 366;
inline constexpr std::size_t kJointInsideDiameter = 367;
inline constexpr std::size_t kJointInsideDiameterCorroded = 368;
inline constexpr std::size_t kColumnConstant = 369;           // Cc
inline constexpr std::size_t kRadiusOfGyration = 370;
inline constexpr std::size_t kSlenderness = 371;              // k l / r
inline constexpr std::size_t kShellCorrosion = 372;
inline constexpr std::size_t kChannelCorrosion = 373;
inline constexpr std::size_t kTubesheetDesignTemperature = 374;
inline constexpr std::size_t kOptionWord = 375;
inline constexpr std::size_t kTubeLength = 376;               // run: Lk
inline constexpr std::size_t kLigamentEfficiency = 380;
inline constexpr std::size_t kFsCase = 381;                   // run: Fs
inline constexpr std::size_t kExtensionOutsideDiameter = 385;
inline constexpr std::size_t kExtensionOutsideDiameterCopy = 386;
inline constexpr std::size_t kTubeYield = 387;
inline constexpr std::size_t kTubeCompressiveAllowable = 388;
inline constexpr std::size_t kTubeAllowable = 389;
inline constexpr std::size_t kShellModulus = 390;
inline constexpr std::size_t kTubeModulus = 391;
inline constexpr std::size_t kTubesheetModulus = 392;
inline constexpr std::size_t kShellExpansion = 393;
inline constexpr std::size_t kTubeExpansion = 394;
inline constexpr std::size_t kShellCompressiveAllowable = 395;
inline constexpr std::size_t kShellAllowable = 396;
inline constexpr std::size_t kTubesheetAllowable = 397;
inline constexpr std::size_t kDifferentialExpansion = 398;
inline constexpr std::size_t kStepThickness = 399;
inline constexpr std::size_t kTubesheetCorrosionShellSide = 400;
inline constexpr std::size_t kTubesheetCorrosionTubeSide = 401;
inline constexpr std::size_t kShellOutsideDiameter = 402;
inline constexpr std::size_t kChannelOutsideDiameter = 403;
inline constexpr std::size_t kTubeSpan = 405;
inline constexpr std::size_t kShellCompressiveAllowableCorroded = 406;
inline constexpr std::size_t kShellPressure = 407;
inline constexpr std::size_t kShellTemperature = 408;
inline constexpr std::size_t kTubePressure = 409;
inline constexpr std::size_t kTubeTemperature = 410;
inline constexpr std::size_t kShellMaterial = 411;
inline constexpr std::size_t kTubesheetSetupValue = 412;
inline constexpr std::size_t kTubesheetMaterial = 413;
inline constexpr std::size_t kTubeMaterial = 414;
inline constexpr std::size_t kShellMetalTemperature = 415;
inline constexpr std::size_t kTubesheetMeanTemperature = 416;
inline constexpr std::size_t kTubePropertyTemperature = 417;
inline constexpr std::size_t kTubeOutsideDiameter = 418;
inline constexpr std::size_t kTubeWall = 419;
inline constexpr std::size_t kTubeCount = 420;
inline constexpr std::size_t kTubePitch = 421;
inline constexpr std::size_t kOverallTubeLength = 422;
inline constexpr std::size_t kGrooveExcess = 423;              // groove depth beyond the tube-side allowance
inline constexpr std::size_t kEnteredThickness = 425;
inline constexpr std::size_t kConstructionCode = 426;
inline constexpr std::size_t kLargestBending = 427;
inline constexpr std::size_t kLargestShear = 428;
inline constexpr std::size_t kExtensionThickness = 429;
inline constexpr std::size_t kFrontRequired = 430;
inline constexpr std::size_t kRearRequired = 431;
inline constexpr std::size_t kDistinctTubesheets = 432;
inline constexpr std::size_t kFrontLargest = 433;
inline constexpr std::size_t kRearLargest = 434;
inline constexpr std::size_t kPsFactor = 435;                 // run
inline constexpr std::size_t kPtFactor = 439;                 // run
inline constexpr std::size_t kMinimumThickness = 443;
inline constexpr std::size_t kJointRoutineValue = 444;
inline constexpr std::size_t kTubeShearCombinationsNeg = 445; // two per case, Ps' 0 or less
inline constexpr std::size_t kExtensionOutsideDiameterThird = 453;
inline constexpr std::size_t kReferenceStiffness = 454;       // run: written for cases 2 and 4 only
inline constexpr std::size_t kReferenceStiffnessCase2 = 455;
inline constexpr std::size_t kReferenceStiffnessCase4 = 457;
inline constexpr std::size_t kNoJointTubePressure = 458;      // run
inline constexpr std::size_t kTubeArea = 462;
inline constexpr std::size_t kTubesheetYield = 463;
inline constexpr std::size_t kYieldRatio = 464;
inline constexpr std::size_t kExpandedLengthFactor = 465;
inline constexpr std::size_t kUntestedFactors = 466;          // words 466-475
inline constexpr std::size_t kUntestedLoads = 476;            // words 476-485
inline constexpr std::size_t kLargestJointLoad = 486;
inline constexpr std::size_t kJointRadialHeight = 487;
inline constexpr std::size_t kTestedLoads = 488;              // words 488-497
inline constexpr std::size_t kTestedFactorsEarly = 498;       // words 498-503: tested factors 1-6

}  // namespace durno::TemaRec
