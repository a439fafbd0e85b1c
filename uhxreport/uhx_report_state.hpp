// The working state of the UHX tubesheet report: the settings and texts that every page of a
// call reads, the case markers and the page-heading counter (the run's state: fresh in every
// run, recomputed on every call), the master-array cells the report reads, and the field
// tables of its pages.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/uhxelem.hpp"
#include "frame/records.hpp"
#include "frame/vocabulary.hpp"
#include "uhx/uhx_layout.hpp"
#include "report/field_codes.hpp"

namespace durno::uhxreport {

// A master-array cell: CMPTAB column `column` of component `component`.
struct Cell {
  I64 component;
  I64 column;
};

// The master-array cells the report reads (components fixed; the side's own components are
// the tubesheet 11/12, its bookkeeping element 15/16 and its channel 2/3).
namespace cells {
inline constexpr Cell kShellType{Component::kShell, Cmptab::kPartType};  // 60: the three-part shell element
inline constexpr Cell kPassSelector{Component::kUhxPassSelectorCell, 19};  // 1: report pass 2 (item 331 = 2)
inline constexpr Cell kLayoutArea{Component::kTubes, 29};               // Ap
inline constexpr Cell kLayoutPerimeter{Component::kTubes, 30};          // Cp
inline constexpr Cell kLayoutDiameter{Component::kTubes, Cmptab::kUhxShearDiameter};  // DL
inline constexpr Cell kTubeSpanFactor{Component::kTubes, Cmptab::kTubeBucklingFactor};  // k of the buckling span
inline constexpr Cell kTubeSpan{Component::kTubes, Cmptab::kTubeSpan};  // the governing unsupported span l
inline constexpr Cell kTubeBucklingLength{Component::kTubes, Cmptab::kTubeBucklingLength};  // lk = k l
inline constexpr Cell kJointCode{Component::kUhxWeldCodeCell, Cmptab::kUhxAttachmentWeldCode};  // tube-to-tubesheet
                                                                                                // joint code 0-13
inline constexpr Cell kPrintScaleMark{Component::kJobCodes, Cmptab::kUhxPressureUnitRule};  // 3: no print scale
inline constexpr Cell kHeadingMark{Component::kJobCodes, 14};  // 1: the first heading before the third page
inline constexpr Cell kThreePartLayout{Component::kTubeSide, Cmptab::kUhxShellElementSelector};  // 1: the three-part
                                                                                                 // shell element
inline constexpr Cell kLargestOperatingGamma{Component::kTubeSide, Cmptab::kUhxLargestGamma};  // gamma of the
                                                                                          // largest size, cases 5-13
inline constexpr Cell kElementMiddle{Component::kLargeShell, Cmptab::kMaterial};  // material of the middle cylinder
inline constexpr Cell kElementCone{Component::kCone, Cmptab::kMaterial};          // material of the cones
inline constexpr Cell kElementAngle{Component::kUhxTubeSideSheetCell, Cmptab::kUhxElementConeAngle};  // cone angle
                                                                                                     // of the element
inline constexpr Cell kJointWeldA{Component::kUhxWeldLengthCell, Cmptab::kUhxAttachmentLengthL};  // K_MB0145
inline constexpr Cell kJointWeldB{Component::kUhxWeldLegCell, Cmptab::kUhxAttachmentLengthM};
inline constexpr Cell kJointWeldC{Component::kUhxWeldThirdCell, Cmptab::kFlangeWeldSizes};
inline constexpr Cell kJointWeldLeg{Component::kUhxWeldLegCell, Cmptab::kUhxAttachmentLegN};
inline constexpr Cell kMembraneFactor{Component::kUhxShellFactorCell, Cmptab::kUhxShellAllowableFactor};  // the
                                                                   // factor of the shell membrane allowable
inline constexpr I64 kTubesheetDiameterFront = Component::kUhxFrontDiameterCell;  // column 18 positive: the
                                                                                  // tubesheet OD set
inline constexpr I64 kTubesheetDiameterRear = Component::kUhxRearDiameterCell;
inline constexpr I64 kTubesheetDiameterColumn = 18;
inline constexpr I64 kFirstChannel = Component::kChannel;  // channel of the front tubesheet; +1 the rear
inline constexpr I64 kCladFirst = Component::kUhxFrontRatioCell;  // cladding strength ratio: column 31 of 9/10
inline constexpr I64 kCladRatioColumn = Cmptab::kUhxAllowableRatio;
inline constexpr I64 kRecordedPassColumn = Cmptab::kUhxSavedPass;   // of the bookkeeping element 15/16
inline constexpr I64 kCladMaterialColumn = Cmptab::kMaterial;       // of the bookkeeping element
inline constexpr I64 kCladThicknessColumn = Cmptab::kUhxCladdingThickness;
inline constexpr I64 kCladColumn25 = 25;
inline constexpr I64 kCladColumn26 = 26;
inline constexpr I64 kCladColumn27 = 27;
}  // namespace cells

// Row r of UHXELPAS that the report copies into UHXELEM word w for the pass it prints.
struct ElementCopy {
  std::size_t row;
  std::size_t word;
};
inline constexpr std::array<ElementCopy, 26> kElementCopy = {{
    {0, UhxElem::kConeThickness},       {2, UhxElem::kConeLargeDiameter}, {3, UhxElem::kConeSmallDiameter},
    {4, UhxElem::kMiddleDiameter},      {5, UhxElem::kMiddleThickness},   {7, UhxElem::kMiddleLength},
    {8, UhxElem::kConeStiffness},       {9, UhxElem::kMiddleStiffness},   {10, UhxElem::kEndStiffness},
    {17, UhxElem::kStiffness},          {18, UhxElem::kTubeLengthCopy},   {19, UhxElem::kConeLengthCopy},
    {20, UhxElem::kMiddleLengthCopy},   {21, UhxElem::kEndLengthCopy},    {22, UhxElem::kGamma},
    {23, UhxElem::kEndDiameter},        {24, UhxElem::kEndThickness},     {25, UhxElem::kEndModulus},
    {26, UhxElem::kEndQ},               {27, UhxElem::kMiddleQ},          {28, UhxElem::kConeDelta},
    {29, UhxElem::kPoisson},            {30, UhxElem::kMiddlePoisson},    {31, UhxElem::kConePoisson},
    {32, UhxElem::kMiddleFurther},      {33, UhxElem::kConeFurther},
}};

// The case markers: one three-character cell per loading case.
using MarkerRow = std::array<std::string, Uhx::kLoadCases>;

// The report's settings and texts of one call (names as the pages use them).
struct UhxReportState {
  I64 component = Component::kFrontTubesheet;
  I64 side = 1;               // UhxSide
  I64 resultElement = Component::kUhxFrontResultCell;  // UhxResultElement
  I64 recordedPass = 1;       // UhxRecordedPass
  I64 reportPass = 1;         // UhxReportPass
  I64 slot = Component::kUhxSlotFrontPass1;  // the slot reloaded
  I64 govCondition = 1;       // UhxGovCondition
  Real govCase = 0.0f;        // UhxGovCase
  I64 caseCount = 13;         // UhxCaseCount
  I64 tableCaseCount = 8;     // UhxTableCaseCount
  std::array<Real, Uhx::kLoadCases> caseSubNumber{};
  Real printScale = 1.0f;     // UhxPrintScale
  Real printedNumberA = 4.0f; // UhxPrintedNumberA
  Real printedNumberB = 14.8f;
  I64 threePart = 0;          // ThreePartShellFlag
  I64 channel25 = 0;          // ChannelType25Flag
  I64 formulation = 0;        // FormulationSwitch
  Real operatingOption = 0.0f;  // UhxOperatingOption (item 1661)
  Real jointKindItem = 0.0f;    // item 1377, for the later pages
  Real layoutArea = 0.0f, layoutPerimeter = 0.0f, layoutDiameter = 0.0f, shearDiameter = 0.0f;
  I64 patternListEntry = 27;
  I64 headingCounter = -1;
  bool rtf = false;

  std::string hgPrimeText, deltaChannelText, deltaShellText, shellPressTermText, channelPressTermText;
  std::string tauText, tauFQText, shearDiameterText, bendingAllowText, meanRimTempText;
  std::string gammaBText, jointTypeText, peFormulaText, gammaTextA, gammaTextB;
  char configLetter = ' ';
  I64 rimFlagD = 0, rimFlagBCD = 0;

  std::string tubesheetMat, cladMat, tubeMat, shellMat, channelMat, bandMat;
  std::string title;  // of the title field of the first blocks

  MarkerRow markMain, markTube, markShell, markChannel;

  // The tables over the loading cases.
  I64 elasticPlastic = 0;   // ElasticPlasticFlag
  char shellBandMark = ' '; // ShellBandMark
};
inline UhxReportState& uhxReportState() { return engine().kept<UhxReportState>(); }

// The values of the report's pass and side, under the governing condition unless one is given.
struct CaseValues {
  const UhxReportState& s;
  UhxQuantities& q = uhxQuantities();
  Real at(std::size_t quantity, std::size_t n) const { return at(quantity, n, static_cast<UhxCondition>(s.govCondition)); }
  Real at(std::size_t quantity, std::size_t n, UhxCondition c) const {
    return q.at(quantity, static_cast<UhxPass>(s.reportPass), n, static_cast<std::size_t>(s.side), c);
  }
  Real end(std::size_t k, std::size_t n) const {
    return q.end(k, static_cast<UhxPass>(s.reportPass), n, static_cast<std::size_t>(s.side),
                 static_cast<UhxCondition>(s.govCondition));
  }
};

// ---------------------------------------------------------------------------------------
// Field tables: one entry a field of the value line, in the block's marker order.

enum class Src : std::uint8_t {
  kWord,    // word `index` of the reloaded record
  kScaled,  // word `index` times 1,000,000 (expansion coefficients held in millions)
  kValue,   // value `index` of the page's own values
  kText,    // text `index` of the page's own texts
  kBlank,   // one blank
};
enum class Dash : std::uint8_t {
  kNone,
  kNotPositive,  // "-" when the value is not above 0 (a text: when it is blank)
  kZero,         // "-" when the value is 0
  kHuge,         // "-" when the value is 1e20 or more (no expansion joint)
  kFlag,         // "-" when the page's flag is set
  kBlankFill,    // a blank text is sent as one blank field "W00L01"
};

struct Field {
  Src src;
  std::size_t index;
  std::string_view code;
  std::string_view unit = {};
  Dash dash = Dash::kNone;
};

// Unit labels.
inline constexpr std::string_view kLength = unitCode<quantity::kLength>;
inline constexpr std::string_view kArea = unitCode<quantity::kArea>;
inline constexpr std::string_view kTemperature = unitCode<quantity::kTemperature>;
inline constexpr std::string_view kPressure = unitCode<quantity::kPressure>;
inline constexpr std::string_view kStiffness = unitCode<quantity::kForcePerLength>;
inline constexpr std::string_view kStress = unitCode<quantity::kStress>;
inline constexpr std::string_view kForce = unitCode<quantity::kForceConverted>;
// The shell and channel flexibilities delta s and delta c, a length over a pressure: printed
// with the unit of the job's unit system as a text ("in/psi", "mm/MPa", "mm3/kgf"), since no
// unit class of the report holds it.
inline constexpr std::string_view kFlexibility = "flexibility";

constexpr Field word(std::size_t w, std::string_view code, std::string_view unit = {}, Dash d = Dash::kNone) {
  return {Src::kWord, w, code, unit, d};
}
constexpr Field scaled(std::size_t w, std::string_view code) { return {Src::kScaled, w, code, {}, Dash::kNone}; }
constexpr Field value(std::size_t k, std::string_view code, std::string_view unit = {}, Dash d = Dash::kNone) {
  return {Src::kValue, k, code, unit, d};
}
constexpr Field text(std::size_t k, std::string_view code, Dash d = Dash::kNone) {
  return {Src::kText, k, code, {}, d};
}
constexpr Field blank() { return {Src::kBlank, 0, "W00L01", {}, Dash::kNone}; }

// The page's own values and texts the table refers to.
struct PageInputs {
  std::span<const Real> values;
  std::span<const std::string_view> texts;
  bool flag = false;
};

// Appends the fields of a table to a new value line and hands it to the block writer.
void writePage(std::string_view mode, std::string_view block, std::span<const Field> fields, const PageInputs& in);
// A new value line with the fields, not handed (for blocks whose id follows from the case).
void composePage(std::span<const Field> fields, const PageInputs& in);

// The page-heading step before a block that starts a page.
void cadenceStep(UhxReportState& s);
// The second step of the case tables: the heading comes when the counter was 2 before.
void cadenceStepTwo(UhxReportState& s);

// A text of the report, or the 13-character EQUATION id of the formatted report.
std::string formulaText(bool rtf, std::string_view plain, int equation);

// The steps of the report after the frame's settings, in order.
void uhxDataPages(std::string_view mode, UhxReportState& s);
// The tubesheet temperature that the materials page K_MB0048 prints for the governing case.
Real reportedTubesheetTemperature(const UhxReportState& s);
void uhxGoverningCaseSteps(std::string_view mode, UhxReportState& s);
// The effective pressure, bending and shear pages, then the tube, joint, shell and channel pages
// and the operating summary.
void uhxPressurePages(std::string_view mode, UhxReportState& s);
void uhxTubeJointShellPages(std::string_view mode, UhxReportState& s);
void uhxOperatingSummary(std::string_view mode, UhxReportState& s);
// CaseCaption(n): the job's 40-character caption of loading case n. The operating loading cases
// 5-13 take entries 1-9 of the first tubesheet report list of the job (array key 15021), as
// the operating inputs of the job list them; the design cases 1-4 have none (null).
Text<40>* caseCaption(std::size_t n);
void uhxLaterPages(std::string_view mode, UhxReportState& s);   // pages up to the named arrays
void uhxFirstCaseTables(std::string_view mode, UhxReportState& s);  // the main case table to K_MB0139
void uhxCaseTables(std::string_view mode, UhxReportState& s);       // the case tables after them
void uhxCaseNinePages(std::string_view mode, UhxReportState& s);  // loading cases 9 to 13
void uhxNamedArrays(I64 component);
void uhxClosingResults();

// Vocabulary lines: kvosLine of frame/vocabulary.hpp, and the K_KVOD lines.
using durno::kvosLine;
std::string_view kvodLine(int section, int line);

}  // namespace durno::uhxreport
