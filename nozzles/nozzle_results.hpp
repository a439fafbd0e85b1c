// The nozzle reinforcement results: NozzleResultArea (CALCWORK words 201-504) and
// NozzleResultRecord (the 80-word record of the calculation), word by word.
//
// The only place where a word number of these two records is written: the calculation steps,
// the large-opening check, the report and the driver name the word. Each word also has the
// quantity class under which the report prints it.
#pragma once

#include <array>
#include <cstddef>

namespace durno::nozzle {

// Quantity class of a result word (how the report prints it).
enum class UnitClass : unsigned char {
  kNone,              // ratios, factors, flags and codes
  kLength,
  kArea,
  kStress,
  kPressure,
  kForce,
  kForcePerLength,
  kLengthCubed,
  kLengthFourth,
  kMomentPerLength,
  kAngle,             // radians
  kTemperature,
};

// NozzleResultArea: result word k is CALCWORK word k.
namespace area {
inline constexpr std::size_t kFirst = 201;
inline constexpr std::size_t kLast = 504;

// The Appendix 1-7 large-opening check (K_LOPEN).
inline constexpr std::size_t kLoPressure = 201;            // P
inline constexpr std::size_t kLoNozzleWall = 202;          // tn
inline constexpr std::size_t kLoShellThickness = 203;      // t
inline constexpr std::size_t kLoPadThickness = 204;        // te, at most the limit normal to the wall
inline constexpr std::size_t kLoShellRadius = 205;         // R
inline constexpr std::size_t kLoShellMeanRadius = 206;     // Rm
inline constexpr std::size_t kLoNozzleRadius = 207;        // Rn
inline constexpr std::size_t kLoNozzleMeanRadius = 208;    // Rnm
inline constexpr std::size_t kLoRadiusRatio = 209;         // Rn/R
inline constexpr std::size_t kLoShellBendingLength = 210;
inline constexpr std::size_t kLoNozzleBendingLength = 211;
inline constexpr std::size_t kLoShellMembraneArea = 212;
inline constexpr std::size_t kLoNozzleBendingArea = 213;
inline constexpr std::size_t kLoPadWidth = 214;
inline constexpr std::size_t kLoPadBendingWidth = 215;
inline constexpr std::size_t kLoPadBendingArea = 216;
inline constexpr std::size_t kLoMembraneArea = 217;        // As
inline constexpr std::size_t kLoMembraneStress = 218;      // Sm
inline constexpr std::size_t kLoShellCentroid = 219;
inline constexpr std::size_t kLoNozzleCentroid = 220;
inline constexpr std::size_t kLoPadCentroid = 221;
inline constexpr std::size_t kLoShellMoment = 222;
inline constexpr std::size_t kLoNozzleMoment = 223;
inline constexpr std::size_t kLoPadMoment = 224;
inline constexpr std::size_t kLoBendingAreaSum = 225;
inline constexpr std::size_t kLoMomentSum = 226;
inline constexpr std::size_t kLoNeutralAxis = 227;         // a
inline constexpr std::size_t kLoNeutralOffset = 228;       // e
inline constexpr std::size_t kLoShellOwnInertia = 229;
inline constexpr std::size_t kLoPadOwnInertia = 230;
inline constexpr std::size_t kLoShellDistance = 231;
inline constexpr std::size_t kLoNozzleDistance = 232;
inline constexpr std::size_t kLoPadDistance = 233;
inline constexpr std::size_t kLoInertia = 234;             // I
inline constexpr std::size_t kLoMoment = 235;              // M
inline constexpr std::size_t kLoBendingStress = 236;       // Sb
inline constexpr std::size_t kLoFailed = 237;
inline constexpr std::size_t kLoCombinedStress = 238;      // Sm + Sb
inline constexpr std::size_t kLoCombinedAllowable = 239;   // 1.5 S
inline constexpr std::size_t kLoApplicable = 240;
inline constexpr std::size_t kLoAllowable = 241;           // S
inline constexpr std::size_t kLoShellLimit = 242;          // 3.4 sqrt(R t)
inline constexpr std::size_t kLoShellMembraneLength = 243; // sqrt(Rm t)
inline constexpr std::size_t kLoNozzleMembraneLength = 244;
inline constexpr std::size_t kLoShellSixteenT = 245;
inline constexpr std::size_t kLoNozzleSixteenT = 246;
inline constexpr std::size_t kLoNozzleMembraneArea = 247;
inline constexpr std::size_t kLoPadMembraneArea = 248;
inline constexpr std::size_t kLoPadMembraneWidth = 249;

// UG-37 area replacement.
inline constexpr std::size_t kA1First = 251;               // first form of A1
inline constexpr std::size_t kShellLengthCounted = 252;    // 2X - d
inline constexpr std::size_t kJointEfficiency = 253;       // E1
inline constexpr std::size_t kShellAvailable = 254;        // t
inline constexpr std::size_t kCorrectionFactor = 255;      // F
inline constexpr std::size_t kShellRequired = 256;         // tr
inline constexpr std::size_t kNozzleWall = 257;            // tn
inline constexpr std::size_t kFr1 = 258;
inline constexpr std::size_t kA1Second = 259;
inline constexpr std::size_t kA1 = 260;
inline constexpr std::size_t kNozzleRequired = 261;        // trn
inline constexpr std::size_t kFr2 = 262;
inline constexpr std::size_t kA2First = 263;               // 5 (tn - trn) fr2 t
inline constexpr std::size_t kA2Second = 264;              // 5 (tn - trn) fr2 tn
inline constexpr std::size_t kA2 = 265;
inline constexpr std::size_t kA3First = 266;               // 5 t ti fr2
inline constexpr std::size_t kA3Second = 267;              // 5 ti ti fr2
inline constexpr std::size_t kA3Third = 268;               // 2 h' ti fr2
inline constexpr std::size_t kA3 = 269;
inline constexpr std::size_t kA41 = 270;                // outer nozzle fillet weld area
inline constexpr std::size_t kA42 = 271;                // outer pad fillet weld area
inline constexpr std::size_t kA43 = 272;                // inner nozzle fillet weld area
inline constexpr std::size_t kA4 = 273;
inline constexpr std::size_t kExtA1First = 274;
inline constexpr std::size_t kExtA1Second = 275;
inline constexpr std::size_t kExtA1 = 276;
inline constexpr std::size_t kExtA2First = 277;
inline constexpr std::size_t kExtA2Second = 278;
inline constexpr std::size_t kExtA2 = 279;
inline constexpr std::size_t kOpening = 281;               // d
inline constexpr std::size_t kOffCentreOpening = 282;      // d_h
inline constexpr std::size_t kOpeningCopy = 283;           // d
// Weld sizes (UW-16(d)) and UG-41 loads.
inline constexpr std::size_t kWeldTmin = 284;              // tmin = min(0.75 in, t, tn)
inline constexpr std::size_t kWeldTminPad = 285;           // min(te, t, 0.75 in)
inline constexpr std::size_t kWeldThroatRequired = 286;    // 0.7 tmin (sketch forms)
inline constexpr std::size_t kWeldTc = 287;                // min(0.7 tmin, 1/4 in)
inline constexpr std::size_t kWeldLeg = 288;               // outer nozzle fillet leg
inline constexpr std::size_t kWeldPadThroat = 289;         // 0.5 tmin
inline constexpr std::size_t kWeldPadLeg = 290;            // outer pad fillet leg
inline constexpr std::size_t kWeldLegOfThroat = 291;       // leg for 0.7 tmin
inline constexpr std::size_t kWeldQuarterInch = 292;       // 1/4 in in the job's units
inline constexpr std::size_t kWeldOuterThroat = 293;       // 0.7 leg
inline constexpr std::size_t kWeldOuterThroatCopy = 296;   // 0.7 leg41 (sketch forms)
inline constexpr std::size_t kUg41Load11 = 297;            // path 1-1 load
inline constexpr std::size_t kUg41Load22 = 298;            // path 2-2 load
inline constexpr std::size_t kUg41Load33 = 299;            // path 3-3 load
inline constexpr std::size_t kSketchPage = 300;            // sketch page selector 1 or 2
inline constexpr std::size_t kTwoWeldTc = 306;             // tc minimum of sketches (i), (j), (k)
inline constexpr std::size_t kTwoWeldTcCopy = 307;
inline constexpr std::size_t kTwoWeldT1 = 308;             // t1 = 0.7 leg 1
inline constexpr std::size_t kTwoWeldT2 = 309;             // t2 = 0.7 leg 2 - cn
inline constexpr std::size_t kTwoWeldLeg1 = 310;
inline constexpr std::size_t kTwoWeldLeg2 = 311;
inline constexpr std::size_t kTwoWeldRequired = 312;       // 1.25 tmin
inline constexpr std::size_t kTwoWeldSum = 313;            // t1 + t2
inline constexpr std::size_t kOffCentreA5 = 315;
inline constexpr std::size_t kOffCentrePadDimension = 316;
inline constexpr std::size_t kOffCentrePadThreeQuarter = 373;  // 0.75 x the off-centre pad dimension
inline constexpr std::size_t kOffCentreA5ThreeQuarter = 376;
inline constexpr std::size_t kOffCentreFactor = 301;       // F_h
inline constexpr std::size_t kOffCentreA1 = 302;
inline constexpr std::size_t kOffCentreRequiredArea = 303; // A_h/K
inline constexpr std::size_t kRequiredArea = 304;          // A/K
inline constexpr std::size_t kPadDiameterTwoThirds = 314;  // pad diameter for the two-thirds rule
inline constexpr std::size_t kLargeOpeningA1 = 317;        // larger of the two-thirds and second A1 forms
inline constexpr std::size_t kDiv2PadThickness = 318;  // te of the Division 2 check
inline constexpr std::size_t kHubLength = 351;
inline constexpr std::size_t kHubThinWall = 352;
inline constexpr std::size_t kShellLengthCopy = 370;       // 2X - d
inline constexpr std::size_t kTwoThirdsLimitLength = 372;  // 0.75 d
inline constexpr std::size_t kTwoThirdsA1 = 375;
inline constexpr std::size_t kTwoThirdsOffCentreArea = 379;
inline constexpr std::size_t kPadFactor = 382;
inline constexpr std::size_t kA2Third = 383;               // 2 h_lim (tn - trn) fr2
inline constexpr std::size_t kNormalLimitFromTable = 384;  // 1: the limit normal to the wall came from CMPTAB
inline constexpr std::size_t kSecondPressure = 454;        // P2
inline constexpr std::size_t kPadAllowableUsed = 470;
inline constexpr std::size_t kExtTwoThirdsA1 = 499;
inline constexpr std::size_t kExtTwoThirdsRequired = 500;

// The off-centre (hillside) plane.
inline constexpr std::size_t kExtOffCentreA1 = 305;
inline constexpr std::size_t kOffCentreNozzleRadiusOut = 320;  // Rn' = nozzle outside diameter/2 - tn
inline constexpr std::size_t kShellInsideDiameter = 328;       // D of a head
inline constexpr std::size_t kOffCentreShellLength = 369;      // L_h
inline constexpr std::size_t kOffCentreTwoThirdsLength = 371;  // 0.75 L_h
inline constexpr std::size_t kOffCentreTwoThirdsA1 = 374;
inline constexpr std::size_t kOffCentreRequiredTwoThirdsLimit = 378;
inline constexpr std::size_t kOffCentreNozzleRadius = 422;     // rn of a nozzle in a head
inline constexpr std::size_t kOffCentreHalfOpening = 475;      // rn / cos(alpha)
inline constexpr std::size_t kOffCentreA2 = 477;
inline constexpr std::size_t kOffset = 490;
inline constexpr std::size_t kOffCentreShellRadius = 491;
inline constexpr std::size_t kHeadDepth = 492;
inline constexpr std::size_t kExtOffCentreA2First = 496;
inline constexpr std::size_t kExtOffCentreA2Second = 497;
inline constexpr std::size_t kExtOffCentreA2 = 498;
inline constexpr std::size_t kExtOffCentreTwoThirdsA1 = 502;
inline constexpr std::size_t kExtTwoThirdsOffCentreRequired = 503;

// The close-out and the pressure ratings.
inline constexpr std::size_t kInnerWeldSize = 280;             // leg43 + the weld offset x sqrt 2
inline constexpr std::size_t kPadWeldLegUsed = 294;            // leg42
inline constexpr std::size_t kPadWeldThroat = 295;             // 0.7 leg42
inline constexpr std::size_t kTwoThirdsOffCentreAvailable = 377;
inline constexpr std::size_t kDiv2Pmax = 466;                  // Pmax of the Division 2 check (0: not run)
inline constexpr std::size_t kPadThicknessResult = 476;
inline constexpr std::size_t kExtTwoThirdsAvailable = 501;
inline constexpr std::size_t kExtTwoThirdsWithin = 504;

// The Division 2 opening check (paragraph 4.5) and its companion set: one evaluation's words.
inline constexpr std::size_t kD2PadThickness = 318;        // te
inline constexpr std::size_t kD2PadWidth = 319;            // W
inline constexpr std::size_t kCoLimitAlong = 321;          // LR1: 8 t, 10 t or 8 (t + te)
inline constexpr std::size_t kCoLimitNormal = 322;         // LH1
inline constexpr std::size_t kCoNormalFirst = 323;         // t + 0.78 sqrt(Rn tn)
inline constexpr std::size_t kCoNormalSecond = 324;        // Lpr1 + t
inline constexpr std::size_t kCoNormalThird = 325;         // 8 (t + te)
inline constexpr std::size_t kD2TwiceRnc = 326;            // 2 Rnc
inline constexpr std::size_t kCoShellThickness = 327;      // t, or t + te for a wide thick pad
inline constexpr std::size_t kD2InsideDiameter = 328;      // Di
inline constexpr std::size_t kCoLambda = 329;              // lambda1 = min(word 355, 10)
inline constexpr std::size_t kD2OuterProjection = 330;     // Lpr1
inline constexpr std::size_t kD2InnerProjection = 331;     // Lpr2
inline constexpr std::size_t kCoInnerFirst = 332;          // 0.78 sqrt(Rn tn_i)
inline constexpr std::size_t kCoInnerSecond = 333;         // Lpr2
inline constexpr std::size_t kCoInnerThird = 334;          // 8 (t + te)
inline constexpr std::size_t kCoLimitInner = 335;          // LI1
inline constexpr std::size_t kD2Leg41 = 336;
inline constexpr std::size_t kCoTotalArea = 337;
inline constexpr std::size_t kCoA1 = 338;
inline constexpr std::size_t kCoA2 = 339;
inline constexpr std::size_t kCoA3 = 340;
inline constexpr std::size_t kD2A41 = 341;
inline constexpr std::size_t kD2ShellRadius = 342;         // R = Di/2
inline constexpr std::size_t kCoForceNozzle = 343;         // P Rn (LH1 - t)
inline constexpr std::size_t kCoPressureArea = 344;        // Ap1
inline constexpr std::size_t kCoPmax1 = 345;
inline constexpr std::size_t kCoPmax2 = 346;               // S t/R
inline constexpr std::size_t kCoPmax = 347;
inline constexpr std::size_t kD2Pressure = 348;            // P
inline constexpr std::size_t kD2Temperature = 349;
inline constexpr std::size_t kD2InnerWall = 350;           // tn_i = tn_nom - 2 cn
inline constexpr std::size_t kD2HubLength = 351;           // L3
inline constexpr std::size_t kD2ThinWall = 352;            // tn2
inline constexpr std::size_t kD2Frn = 353;                 // min(Sn/S, 1)
inline constexpr std::size_t kD2Frp = 354;                 // min(Sp/S, 1)
inline constexpr std::size_t kCoLambdaRaw = 355;
inline constexpr std::size_t kD2Leg42 = 356;
inline constexpr std::size_t kD2Leg43 = 357;
inline constexpr std::size_t kD2A42 = 358;
inline constexpr std::size_t kD2A43 = 359;
inline constexpr std::size_t kD2PadAreaWidth = 360;        // W te
inline constexpr std::size_t kCoPadAreaLimit = 361;        // LR1 te
inline constexpr std::size_t kCoA5 = 362;
inline constexpr std::size_t kCoForceShell = 363;          // P R (LR1 + tn)
inline constexpr std::size_t kCoForceY = 364;              // P R Rnc
inline constexpr std::size_t kCoAverageStress = 365;
inline constexpr std::size_t kCoHoopStress = 366;          // P R/(word 327)
inline constexpr std::size_t kCoLocalStress = 367;         // companion PL
inline constexpr std::size_t kD2Allowable = 368;           // Sallow = 1.5 min(S, Sn)
inline constexpr std::size_t kD2Rnc = 381;
inline constexpr std::size_t kD2DiameterCopy = 419;        // Di
inline constexpr std::size_t kD2RatioThickness = 420;      // shell thickness of the Di/t ratio
inline constexpr std::size_t kD2DiameterRatio = 421;       // Di/t
inline constexpr std::size_t kD2NozzleRadius = 422;        // Rn
inline constexpr std::size_t kD2LimitAlong = 423;          // LR
inline constexpr std::size_t kD2AlongFirst = 424;          // sqrt(Reff t) (+ W with a pad)
inline constexpr std::size_t kD2AlongSecond = 425;         // sqrt((Reff + t)(t + te)), or 2 Rn without a pad
inline constexpr std::size_t kD2AlongThird = 426;          // 2 Rn (with a pad)
inline constexpr std::size_t kD2OuterProjectionCopy = 427;
inline constexpr std::size_t kD2InnerProjectionCopy = 428;
inline constexpr std::size_t kD2LimitNormal = 429;         // LH
inline constexpr std::size_t kD2NormalFirst = 430;         // min(1.5 t, te) + sqrt(Rn tn)
inline constexpr std::size_t kD2NormalSecond = 431;        // Lpr1
inline constexpr std::size_t kD2NormalThird = 432;         // 8 (t + te)
inline constexpr std::size_t kD2InnerFirst = 433;          // sqrt(Rn tn_i)
inline constexpr std::size_t kD2InnerSecond = 434;         // Lpr2
inline constexpr std::size_t kD2InnerThird = 435;          // 8 (t + te)
inline constexpr std::size_t kD2LimitInner = 436;          // LI
inline constexpr std::size_t kD2Lambda = 437;
inline constexpr std::size_t kD2TotalArea = 438;           // AT
inline constexpr std::size_t kD2LambdaFactor = 439;        // (lambda/5)^0.85
inline constexpr std::size_t kD2A1 = 440;
inline constexpr std::size_t kD2A2 = 441;
inline constexpr std::size_t kD2A3 = 442;
inline constexpr std::size_t kD2A5 = 443;
inline constexpr std::size_t kD2EffectiveThickness = 444;  // teff
inline constexpr std::size_t kD2PadAreaLimit = 445;        // LR te (set-on (LR - tn) te)
inline constexpr std::size_t kD2ForceNozzle = 446;         // fN
inline constexpr std::size_t kD2ForceShell = 447;          // fS
inline constexpr std::size_t kD2ForceY = 448;              // fY
inline constexpr std::size_t kD2NozzleMeanRadius = 449;    // Rxn
inline constexpr std::size_t kD2ShellMeanRadius = 450;     // Rxs
inline constexpr std::size_t kD2AverageStress = 451;       // sigma avg
inline constexpr std::size_t kD2HoopStress = 452;          // sigma circ
inline constexpr std::size_t kD2LocalStress = 453;         // PL
inline constexpr std::size_t kD2SecondForceNozzle = 455;   // fN at P2
inline constexpr std::size_t kD2SecondForceShell = 456;
inline constexpr std::size_t kD2SecondForceY = 457;
inline constexpr std::size_t kD2SecondAverageStress = 458;
inline constexpr std::size_t kD2SecondHoopStress = 459;
inline constexpr std::size_t kD2SecondLocalStress = 462;   // PL at P2
inline constexpr std::size_t kD2SecondAllowable = 463;     // S2
inline constexpr std::size_t kD2Pmax1 = 464;
inline constexpr std::size_t kD2Pmax2 = 465;
inline constexpr std::size_t kD2SecondPmax1 = 467;
inline constexpr std::size_t kD2SecondPmax = 468;
inline constexpr std::size_t kD2PressureArea = 469;        // Ap
inline constexpr std::size_t kD2OffsetAngleFirst = 471;    // acos(d/Reff)
inline constexpr std::size_t kD2OffsetAngleSecond = 472;   // acos((d + Rn)/Reff)
inline constexpr std::size_t kD2OffsetCopy = 473;          // d
inline constexpr std::size_t kD2OffsetArc = 474;           // Reff (word 471 - word 472)
inline constexpr std::size_t kD2OffsetRnc = 475;
inline constexpr std::size_t kD2TaperA2Thin = 477;         // tn2 min(0.78 sqrt(Rn tn2), L4)
inline constexpr std::size_t kD2TaperCase = 478;           // 1, 2 or 3
inline constexpr std::size_t kD2TaperLength = 479;         // L3 + taper, or Lpr1
inline constexpr std::size_t kD2ThickLength = 480;         // L3 (+ t set-in)
inline constexpr std::size_t kD2TaperEnd = 481;            // word 479 (+ t set-in)
inline constexpr std::size_t kD2ThickArea = 482;           // tn word 480
inline constexpr std::size_t kD2TaperArea = 483;
inline constexpr std::size_t kD2TaperWall = 484;           // wall at LH within the taper
inline constexpr std::size_t kD2EffectiveRadius = 485;     // Reff
inline constexpr std::size_t kD2HeadFactor = 486;          // F
inline constexpr std::size_t kD2EdgePosition = 487;        // x
inline constexpr std::size_t kD2EdgePositionUsed = 488;    // min(x, R)
inline constexpr std::size_t kD2EdgeDecay = 489;           // exp((0.35 Di - word 488)/(16 t)), or /(8 t)
inline constexpr std::size_t kD2Offset = 490;
inline constexpr std::size_t kD2Radius = 491;              // R
inline constexpr std::size_t kD2HeadDepth = 492;           // h
inline constexpr std::size_t kD2HeadAngle = 493;           // alpha, radians
inline constexpr std::size_t kD2KnuckleAngle = 494;        // radians
inline constexpr std::size_t kD2ThicknessFactor = 495;     // C1

// Words the calculation clears at its entry, as first-last ranges.
inline constexpr std::array<std::array<std::size_t, 2>, 18> kEntryCleared{{
    {254, 254}, {257, 257}, {284, 284}, {286, 286}, {318, 347}, {351, 354}, {358, 366}, {368, 368}, {380, 380},
    {384, 384}, {422, 426}, {429, 438}, {440, 443}, {469, 469}, {477, 477}, {496, 498}, {0, 0}, {0, 0}}};
// Words cleared at each material pass (restart point B): the weld areas and A3, and P2.
inline constexpr std::size_t kPassClearedFirst = 269;
inline constexpr std::size_t kPassClearedLast = 273;

// Quantity class of every word, 201-504.
inline constexpr std::array<UnitClass, kLast - kFirst + 1> kUnits = [] {
  using enum UnitClass;
  constexpr UnitClass N = kNone, L = kLength, A = kArea, S = kStress, P = kPressure, F = kForce,
                      Fl = kForcePerLength, L3 = kLengthCubed, L4 = kLengthFourth, M = kMomentPerLength,
                      G = kAngle, T = kTemperature;
  return std::array<UnitClass, kLast - kFirst + 1>{
    P, L, L, L, L, L, L, L, N, L,  // 201-210
    L, A, A, L, L, A, A, S, L, L,  // 211-220
    L, L3, L3, L3, A, L3, L, L, L4, L4,  // 221-230
    L, L, L, L4, M, S, N, S, S, N,  // 231-240
    S, L, L, L, L, L, A, A, L, N,  // 241-250
    A, L, N, L, N, L, L, N, A, A,  // 251-260
    L, N, A, A, A, A, A, A, A, A,  // 261-270
    A, A, A, A, A, A, A, A, A, L,  // 271-280
    L, L, L, L, L, L, L, L, L, L,  // 281-290
    L, L, L, L, L, L, F, F, F, N,  // 291-300
    N, A, A, A, A, L, L, L, L, L,  // 301-310
    L, L, L, L, A, L, A, L, L, L,  // 311-320
    L, L, L, L, L, L, L, L, N, L,  // 321-330
    L, L, L, L, L, L, A, A, A, A,  // 331-340
    A, L, Fl, A, P, P, P, P, T, L,  // 341-350
    L, L, N, N, N, L, L, A, A, A,  // 351-360
    A, A, Fl, Fl, S, S, S, S, L, L,  // 361-370
    L, L, L, A, A, A, A, A, A, N,  // 371-380
    L, N, A, N, N, N, N, N, N, N,  // 381-390
    N, N, N, N, N, N, N, N, N, N,  // 391-400
    N, N, N, N, N, N, N, N, N, N,  // 401-410
    N, N, N, N, N, N, N, N, L, L,  // 411-420
    N, L, L, L, L, L, L, L, L, L,  // 421-430
    L, L, L, L, L, L, N, A, N, A,  // 431-440
    A, A, A, L, A, Fl, Fl, Fl, L, L,  // 441-450
    S, S, S, P, Fl, Fl, Fl, S, S, N,  // 451-460
    N, S, S, P, P, P, P, P, A, S,  // 461-470
    G, G, L, L, L, L, A, N, L, L,  // 471-480
    L, A, A, L, L, N, L, L, N, L,  // 481-490
    L, L, G, G, N, A, A, A, A, A,  // 491-500
    A, A, A, A,  // 501-504
  };
}();
}  // namespace area

// NozzleResultRecord: result record word k is its word k.
namespace record {
inline constexpr std::size_t kWords = 80;
inline constexpr std::size_t kNozzlePadLeg = 1;     // leg41, nozzle-to-pad weld (in: entered leg)
inline constexpr std::size_t kOuterPadLeg = 2;      // leg42, outer pad weld (in: entered leg)
inline constexpr std::size_t kOuterNozzleLeg = 3;   // outer nozzle weld leg (in: entered leg, not rounded)
inline constexpr std::size_t kInnerLeg = 74;        // in: entered inner weld leg
inline constexpr std::size_t kFinalNominalWall = 30;  // the final nozzle nominal wall (Division 2: the last tried)

// Quantity class of every word, 1-80 (words 40-44 are never written).
inline constexpr std::array<UnitClass, kWords> kUnits = [] {
  using enum UnitClass;
  constexpr UnitClass N = kNone, L = kLength, A = kArea, S = kStress, P = kPressure, F = kForce;
  return std::array<UnitClass, kWords>{
    L, L, L, L, L, L, A, A, A, A,  // 1-10
    A, N, S, S, S, S, F, F, F, F,  // 11-20
    F, F, F, F, F, L, L, L, L, L,  // 21-30
    N, S, N, N, L, L, N, A, N, N,  // 31-40
    N, N, N, N, L, N, L, L, A, L,  // 41-50
    L, L, N, N, N, L, P, P, L, L,  // 51-60
    A, A, L, L, A, A, L, L, L, N,  // 61-70
    S, A, L, A, A, A, F, A, A, A,  // 71-80
  };
}();
}  // namespace record

// The quantity class of result word k (201-504) or result record word k (1-80).
constexpr UnitClass areaUnit(std::size_t word) { return area::kUnits[word - area::kFirst]; }
constexpr UnitClass recordUnit(std::size_t word) { return record::kUnits[word - 1]; }

}  // namespace durno::nozzle
