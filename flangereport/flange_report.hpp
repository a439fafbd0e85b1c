// The flange report: prints one flange of a bolted joint from the snapshots of CALCWORK that
// a driver keeps right after the flange design.
//
// K_FLOUT rebuilds one flange's report view in CALCWORK words 1-500 from the snapshots of the
// flange pair (both flanges of the joint side by side) and hands over to K_FLRPT, which
// prepares the shared captions and bolting values, prints the sections of the report form in
// order, three to a page, and ends with the closing blocks.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/records.hpp"

namespace durno {

// The four pieces of CALCWORK words 1-500 kept after the flange design (their first words
// are Calcwork::FlangePair::kPiece1First ... kPiece4First).
struct FlangeSnapshots {
  Words<Calcwork::FlangePair::kPiece1Words> piece1;  // CALCWORK words 1-100
  Words<Calcwork::FlangePair::kPiece2Words> piece2;  // words 101-260
  Words<Calcwork::FlangePair::kPiece3Words> piece3;  // words 261-360
  Words<Calcwork::FlangePair::kPiece4Words> piece4;  // words 361-500
};

// Prints one flange of the joint: it clears CALCWORK words 1-500, rebuilds the flange's view
// from the snapshot pieces there and prints it. Never fails.
//  1 flange number: 1 the first flange of the joint, 2 the second
//  2 side: 1.0 with flange number 1, 2.0 with flange number 2
//  3-6 the snapshot pieces in the order 1, 3, 2, 4
//  7 the part's title of 24 characters
//  8 report mode of 3 characters ("DO " prints)
void K_FLOUT(I64 flangeNumber, Real side, std::span<const Real> piece1, std::span<const Real> piece3,
             std::span<const Real> piece2, std::span<const Real> piece4, std::string_view title,
             std::string_view mode);

// The report writer of one flange, from the view K_FLOUT left in CALCWORK: mode, title, the
// flange type code and the flange number.
void K_FLRPT(std::string_view mode, std::string_view title, I64 flangeType, I64 flangeNumber);

// Words of the flange report view (CALCWORK words 1-500 as K_FLOUT leaves them).
namespace FlView {
inline constexpr std::size_t kWords = 500;
inline constexpr std::size_t kComponent = 1;
inline constexpr std::size_t kType = 3;                 // TFLTY
inline constexpr std::size_t kFlangeMaterial = 4;
inline constexpr std::size_t kDesignPressure = 5;
inline constexpr std::size_t kDesignTemperature = 6;
inline constexpr std::size_t kFurtherStress = 7;
inline constexpr std::size_t kCorrosionAllowance = 8;  // CA
inline constexpr std::size_t kLength9 = 9;
inline constexpr std::size_t kStressDesign = 10;       // XSTFOP
inline constexpr std::size_t kStressAmbient = 11;      // XSTFAT
inline constexpr std::size_t kOutsideDiameter = 12;    // FDZ
inline constexpr std::size_t kLength13 = 13;
inline constexpr std::size_t kInsideDiameterB = 14;
inline constexpr std::size_t kHubG1 = 15;
inline constexpr std::size_t kBoltCircle = 16;         // BCZ
inline constexpr std::size_t kHubG0 = 17;
inline constexpr std::size_t kGasketDiameterG = 18;    // GMX
inline constexpr std::size_t kHubStep = 19;            // g1 - g0
inline constexpr std::size_t kRadialDistanceR = 20;
inline constexpr std::size_t kEdgeDistance = 21;
inline constexpr std::size_t kKind = 22;               // AVAN
inline constexpr std::size_t kFacingSketch = 42;
inline constexpr std::size_t kFacingColumn = 43;
inline constexpr std::size_t kB1 = 71;
inline constexpr std::size_t kFlangeNumber = 81;
inline constexpr std::size_t kThickness = 127;         // TKAS
inline constexpr std::size_t kThact = 144;             // THACT
inline constexpr std::size_t kCoverDiameter = 147;
inline constexpr std::size_t kRingThickness = 286;
inline constexpr std::size_t kCoverMaterial = 320;
inline constexpr std::size_t kPressureExtLoads = 392;
inline constexpr std::size_t kExtMoment = 393;
inline constexpr std::size_t kExtForce = 394;
inline constexpr std::size_t kWord400 = 400;
inline constexpr std::size_t kG1 = 405;                // lap-joint G1
inline constexpr std::size_t kFullFaceOD = 410;
inline constexpr std::size_t kFullFaceID = 411;
inline constexpr std::size_t kFullFaceHg = 412;
inline constexpr std::size_t kFullFaceHgPrime = 413;
inline constexpr std::size_t kFullFaceHgCombined = 414;
inline constexpr std::size_t kFullFaceG = 415;
inline constexpr std::size_t kHGYprime = 416;
inline constexpr std::size_t kForm = 500;              // FlangeReportForm

// Gasket and bolting (section 20).
inline constexpr std::size_t kGasketMaterial = 32;
inline constexpr std::size_t kGasketOD = 33;
inline constexpr std::size_t kGasketWidth = 34;
inline constexpr std::size_t kGasketLength35 = 35;
inline constexpr std::size_t kGasketM = 36;               // XMFAC
inline constexpr std::size_t kGasketY = 37;               // seating stress y
inline constexpr std::size_t kGasketEffectiveWidth = 38;  // b
inline constexpr std::size_t kGasketLength39 = 39;        // side 1.0 only
inline constexpr std::size_t kGasketLength40 = 40;
inline constexpr std::size_t kGasketLength41 = 41;
inline constexpr std::size_t kBoltMaterial = 44;
inline constexpr std::size_t kBoltDiameter = 45;          // XNDBZ
inline constexpr std::size_t kBoltCount = 46;             // XNOBZ
inline constexpr std::size_t kBoltRootArea = 47;
inline constexpr std::size_t kBoltStressDesign = 48;      // XSTBOP, Sb
inline constexpr std::size_t kBoltStressAmbient = 49;     // XSTBAT, Sa
inline constexpr std::size_t kCoverJointEfficiency = 51;
inline constexpr std::size_t kCoverLength53 = 53;
inline constexpr std::size_t kRingGasketWord375 = 375;
inline constexpr std::size_t kRingGasketWord376 = 376;
inline constexpr std::size_t kGasketBearingStress = 377;
inline constexpr std::size_t kGasketOdReduction = 378;    // s
inline constexpr std::size_t kRingGasketWord379 = 379;
inline constexpr std::size_t kRingGasketWord380 = 380;
inline constexpr std::size_t kSide2Length381 = 381;       // side 2.0 only
inline constexpr std::size_t kSide2Length382 = 382;       // side 2.0 only
// Bolt loads (section 21).
inline constexpr std::size_t kHP = 61;
inline constexpr std::size_t kH = 62;
inline constexpr std::size_t kOperatingSum = 63;          // H + HP (+ HP' under the full-face option)
inline constexpr std::size_t kWm1 = 64;
inline constexpr std::size_t kSeatingSum = 65;            // 3.1416 b G y + rib term (+ HGY')
inline constexpr std::size_t kWm2 = 66;
inline constexpr std::size_t kAm = 67;
inline constexpr std::size_t kAb = 68;
inline constexpr std::size_t kNmin = 70;
inline constexpr std::size_t kHExt = 72;
inline constexpr std::size_t kBoltLoadW = 85;             // W
inline constexpr std::size_t kGasketStressAbSa = 391;
inline constexpr std::size_t kAbOverAm = 403;
inline constexpr std::size_t kHPprime = 417;
// Forces and arms (section 22).
inline constexpr std::size_t kHDCore = 73;
inline constexpr std::size_t kHTCore = 74;
inline constexpr std::size_t kHD = 82;
inline constexpr std::size_t kHG = 83;
inline constexpr std::size_t kHT = 84;
inline constexpr std::size_t kArmD = 86;                  // hD
inline constexpr std::size_t kArmG = 87;                  // hG
inline constexpr std::size_t kArmT = 88;                  // hT
inline constexpr std::size_t kArmGAgain = 89;             // hG once more
inline constexpr std::size_t kWminusH = 418;
// Moments (section 23).
inline constexpr std::size_t kMomentRelGasket = 75;
inline constexpr std::size_t kMD = 91;
inline constexpr std::size_t kMG = 92;
inline constexpr std::size_t kMT = 93;
inline constexpr std::size_t kMo = 94;
inline constexpr std::size_t kMomentSeat = 95;
inline constexpr std::size_t kMomentSeatScaled = 96;
inline constexpr std::size_t kMomentDesign = 97;
inline constexpr std::size_t kBoltSpacingFactor = 99;
// Factors and hub-flange stresses (section 24), in print order from word 101.
inline constexpr std::size_t kFactorK = 101;
inline constexpr std::size_t kFactorH0 = 102;
inline constexpr std::size_t kFactorT = 103;
inline constexpr std::size_t kFactorHH0 = 104;
inline constexpr std::size_t kFactorZ = 105;
inline constexpr std::size_t kFactorF = 106;
inline constexpr std::size_t kFactorY = 107;
inline constexpr std::size_t kFactorV = 108;
inline constexpr std::size_t kFactorU = 109;
inline constexpr std::size_t kFactorSmallF = 110;
inline constexpr std::size_t kFactorG1G0 = 111;
inline constexpr std::size_t kFactorE = 112;
inline constexpr std::size_t kFactorD = 113;
inline constexpr std::size_t kFactorAlpha = 114;
inline constexpr std::size_t kFactorBeta = 115;
inline constexpr std::size_t kFactorGamma = 116;
inline constexpr std::size_t kFactorDelta = 117;
inline constexpr std::size_t kFactorL = 118;
inline constexpr std::size_t kStressHub = 119;
inline constexpr std::size_t kStressHubAllow = 120;
inline constexpr std::size_t kStressRadial = 121;
inline constexpr std::size_t kAllowAfterRadial = 122;     // XSTFOP
inline constexpr std::size_t kStressTang = 123;
inline constexpr std::size_t kAllowAfterTang = 124;       // XSTFOP
inline constexpr std::size_t kStressComb = 125;
inline constexpr std::size_t kAllowAfterComb = 126;       // XSTFOP
inline constexpr std::size_t kHubLimitShell = 398;        // side 1.0 only
inline constexpr std::size_t kHubLimitFlange = 399;       // side 1.0 only
inline constexpr std::size_t kStressFullFace = 419;       // side 1.0 only
// Ring-flange stress and the lap stub end (section 25).
inline constexpr std::size_t kRingFactorK = 141;
inline constexpr std::size_t kRingFactorY = 142;
inline constexpr std::size_t kRingThicknessReq = 143;
inline constexpr std::size_t kStressRing = 145;
inline constexpr std::size_t kRingAllow = 146;            // XSTFOP
inline constexpr std::size_t kRingDiameterB = 351;
inline constexpr std::size_t kTypeOptionalFlag = 396;
inline constexpr std::size_t kTypeLooseRingFlag = 397;
inline constexpr std::size_t kLapDiameter = 407;
inline constexpr std::size_t kLapThickness = 408;
inline constexpr std::size_t kLapShearStress = 409;
// Bolted flat cover by UG-34 (sections 35 and 36).
inline constexpr std::size_t kCoverFactorC = 50;          // attachment factor C used
inline constexpr std::size_t kCoverMultiplier = 52;       // cover multiplier f
inline constexpr std::size_t kWm1Again = 69;              // Wm1 once more
inline constexpr std::size_t kCoverStressDesign = 321;
inline constexpr std::size_t kCoverModulus = 322;
inline constexpr std::size_t kCoverThkRequired = 323;
inline constexpr std::size_t kCoverStressAmbient = 324;
inline constexpr std::size_t kCoverThkOperating = 325;
inline constexpr std::size_t kCoverThkSeating = 326;
inline constexpr std::size_t kCoverDeflection = 327;
inline constexpr std::size_t kCoverDeflectionLimit = 328;
inline constexpr std::size_t kCoverThkDeflection = 329;
// The second load set of the optional-type flange (sections 37 and 38).
inline constexpr std::size_t kHD2 = 340;
inline constexpr std::size_t kHT2 = 341;
inline constexpr std::size_t kArmD2 = 342;                // hD of the second set
inline constexpr std::size_t kArmT2 = 343;                // hT of the second set
inline constexpr std::size_t kMD2 = 344;
inline constexpr std::size_t kMT2 = 345;
inline constexpr std::size_t kMo2 = 346;
inline constexpr std::size_t kMomentDesign2 = 347;
inline constexpr std::size_t kSpacingFactor2 = 349;       // CFL of the second set
inline constexpr std::size_t kHDCore2 = 359;
inline constexpr std::size_t kHTCore2 = 360;
inline constexpr std::size_t kMomentRelGasket2 = 361;
// The shell under an integral hub by UG-27(c)(1) or Appendix 1-1(a)(1) (closing part).
inline constexpr std::size_t kHubShellRequired = 383;     // required thickness t
inline constexpr std::size_t kHubShellPressure = 385;     // P
inline constexpr std::size_t kHubShellOutsideRadius = 386;  // OR; 0 selects the inside-radius formula
inline constexpr std::size_t kHubShellInsideRadius = 387;   // IR
inline constexpr std::size_t kHubShellStress = 388;       // S
inline constexpr std::size_t kHubShellEfficiency = 389;   // E
inline constexpr std::size_t kHubShellPairedMaterial = 404;  // positive: S of the paired material
}  // namespace FlView

// The pieces' words the entry reads outside the table of sources.
namespace FlSnap {
inline constexpr std::size_t kTypeSide1 = 64;          // piece 1: TFLTY of the first flange
inline constexpr std::size_t kTypeSide2 = 65;          // piece 1: TFLTY of the second flange
inline constexpr std::size_t kOtkasSide1 = 4;          // piece 1: OTKAS of the first flange
inline constexpr std::size_t kOtkasSide2 = 2;          // piece 1: OTKAS of the second flange
inline constexpr std::size_t kSplitRing = 5;           // piece 1: split-ring thickness
inline constexpr std::size_t kCoverDiameter = 100;     // piece 1: bolted cover diameter
inline constexpr std::size_t kCoverMaterial = 26;      // piece 3: bolted cover material
inline constexpr std::size_t kSideOffset = 80;         // piece 2: the first flange's block lies 80 further
inline constexpr std::size_t kCombinedStressA = 51;    // piece 2: the two combined flange stresses of the
inline constexpr std::size_t kCombinedStressB = 52;    // flange design; the view reports the larger
inline constexpr std::size_t kSpacingFactorSide1 = 46; // piece 1: CFL of the first flange
inline constexpr std::size_t kSpacingFactorSide2 = 47; // piece 1: CFL of the second flange
}  // namespace FlSnap

// Report forms (view word 500).
namespace FlForm {
inline constexpr int kDefault = 1;
inline constexpr int kLooseRing = 2;
inline constexpr int kLapJoint = 3;
inline constexpr int kFloatingHead6 = 4;
inline constexpr int kFloatingHead5 = 5;
inline constexpr int kOptional = 6;
}  // namespace FlForm

// The cells the report writer keeps from one call to the next (zero at the start of a run).
// The prologue sets them on every call except where noted; the sections read them.
struct FlangeReportCells {
  static constexpr std::size_t kMaxSections = 15;
  static constexpr std::size_t kCaptions = 18;

  Real divisionFlag = 0;
  std::string paraRef, rigidityRef;
  Real momentScale = 0;
  Real unitSelector124 = 0;
  Real extMoment = 0, extForce = 0;
  std::string capW, capHPI, capHPE, capHPI1, capHPE1, capWm1, capWm1Plain, capWm1FF, capHPprime, capWm2,
      capWm2Plain, capWm2FF, capAm, capAmExt, capMo, capMoExt, capBsmax, capBsFactor, capBoltSym, capMg, capWg;
  Real crossCheck = 0;
  Real shellRef = 0;
  Real boltLoadRule = 0;                  // carries over unless item 139 or the label decides
  std::array<std::string, kCaptions> typeCaption;
  std::array<std::string, kCaptions> figureBlock;
  int captionIndex = 0;
  std::array<std::string, 5> armCap;
  std::string hgCap, hg1Cap, hgBlank;
  std::string facingLabel, columnLabel;
  int reportForm = 0;
  std::string capH1, capH2;
  int featureFlag = 0;
  char fhTypeLetter = ' ';                // carries over off the floating-head ring path
  int facingVocLine = 0;
  int positionSlot = 0;                   // carries over outside components 17-23
  std::array<Real, 2> positionCells{};    // printed on the data page; 0 for flange numbers 1 and 2
  // Bolting of the joint position (carry over outside components 17-23).
  Real boltSpacing = 0, spacingLimit = 0, minimumSpacing = 0, spacingFactor = 0, spacingFactorRaw = 0;
  std::array<Real, 30> bolting{};         // the BOLTTORQ fields 1-30 of the position
  I64 boltCount = 0;
  int fhSpacingFlag = 0;
  std::array<int, kMaxSections> order{};
  int sectionCount = 0;
  int sectionPosition = 0;                // 1-based position of the running section in the order
  std::string bReference;                 // "B1)" or "B) ", set by the data page

  // Gasket, bolting, loads and arms (sections 20-22), set before use on every call.
  std::string boltFormulaCap;             // "AB * SA" or "0.5*(AM+AB)*SA" by the bolt-load rule
  Real torquePerBolt = 0;                 // 0.2 W d / n, d in inches or metres
  std::string hdCap, htCap, hgCapSel;     // arm captions of the load and arm pages
  int armVocLine = 0;                     // arm note of forms 1, 2 and 6; carries over otherwise
  // Hub-flange stresses (section 24).
  std::string fCaption, vCaption, fFigure, vFigure, factorFigure, smallFFigure, hubAllowCaption;
  // Ring-flange stress and the stub end (section 25).
  Real ringStressCopy = 0, ringAllowCopy = 0, fullFaceCopy = 0;
  int lapJointMark = 0;
  Real stubMaterial = 0, stubAllowable = 0;
};
FlangeReportCells& flangeReportCells();

// The sections of codes 20-39 and the closing part, run by K_FLRPT.
void runFlangeSection(int code, std::string_view mode, std::string_view title, I64 flangeType, I64 flangeNumber);
void runFlangeClosing(std::string_view mode, std::string_view title, I64 flangeType, I64 flangeNumber);
// The page rule of the section loop: the page counter (0 before the first section) goes
// 1, 2, 3 and back to 1; a section starts a page when the counter is 1, and sections 34 and
// 35 always start one (the counter then restarts at 1). True when the section of `code`
// starts a page.
bool flangeSectionStartsPage(int& pageCounter, int code);
// The flange data page (section code 19).
void flangeDataPage(std::string_view mode, std::string_view title);
// Gasket and bolting (section 20), bolt loads with the Division 2 external-load page
// (section 21), forces and moment arms (section 22).
void flangeGasketSection(std::string_view mode);
void flangeBoltLoadSection(std::string_view mode, std::string_view title);
void flangeArmSection(std::string_view mode, std::string_view title);
// Moments (section 23), hub-flange factors and stresses (section 24), ring-flange stress with
// the stub end of a lap joint (section 25).
void flangeMomentSection(std::string_view mode, std::string_view title);
void flangeHubStressSection(std::string_view mode, std::string_view title);
void flangeRingStressSection(std::string_view mode, std::string_view title, I64 flangeNumber);
// True when the rigidity block of the flange has its record: both moments of PRTREC words 309
// and 310, or for the second flange of a two-flange joint the words that K_RIGREP kept from
// the first.
bool flangeRigidityRecordPresent();
// A value as it may be printed in a block: one that is no finite number is 0, with a trace
// line naming it.
Real flangePrintable(Real x, const char* what);
// The bolted flat cover: design data (section 35) and thickness by UG-34 (section 36).
void flangeCoverDataSection(std::string_view mode);
void flangeCoverThicknessSection(std::string_view mode);
// The loads and moment arms block K_AC0022 from the view words of one set of loads and arms:
// a note line (blank when empty), the loads, the bolt load and the arms with their captions.
struct FlangeArmWords {
  std::size_t hd, hdCore, ht, htCore, armD, armT;
};
void flangeArmBlock(std::string_view mode, std::string_view title, std::string_view note, const FlangeArmWords& words,
                    std::string_view gasketArmCaption, bool fullFace);
// The floating-head flange and its split backing ring (sections 26-31, 33, 34 and 39) and the
// split ring of a body flange (section 32); other codes print nothing.
void runFloatingHeadSection(int code, std::string_view mode, std::string_view title);
// The second loads and arms (section 37) and moments (section 38) of the optional-type form.
void flangeSecondArmSection(std::string_view mode, std::string_view title);
void flangeSecondMomentSection(std::string_view mode, std::string_view title);

}  // namespace durno
