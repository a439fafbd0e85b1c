// The nozzle report K_REINFR: the pages of one nozzle reinforcement calculation, printed from
// the print record that the configuration-8 driver loads (shell record, external-pressure
// block, neck record, the calculation's result record and its whole result area).
//
// The report keeps its settings and text fields in the run's state: each call recomputes them
// before its first page, and a field that a call does not assign keeps what the previous call
// of the same run left in it (every run starts with them empty).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/records.hpp"
#include "report/block_line.hpp"
#include "shells/ip_report_fields.hpp"
#include "report/field_codes.hpp"

namespace durno {

// The nozzle report, printed from PRTREC:
//  1 title of 24 characters, printed first on the pages that open a page group
//  2 report mode of 3 characters, handed to every block
void K_REINFR(std::string_view title, std::string_view mode);

namespace nozrpt {

using ipreport::integerPart;

// Where the print record holds its parts: shell word k is PRTREC word k, neck word k is PRTREC
// word 120 + k, result record word k is PRTREC word 170 + k, and CALCWORK word k of the result
// area is PRTREC word k + 50.
inline constexpr std::size_t kNeckOffset = 120;
inline constexpr std::size_t kRecordOffset = 170;
inline constexpr std::size_t kAreaOffset = 50;
inline constexpr std::size_t kExternalPressureWord = 58;  // pressure word of the external-pressure block

// The parent part types the nozzle pages tell apart, and the value of a set Division 2 flag
// (Div2MethodFlag, Div2CheckFlag).
inline constexpr I64 kFlatPlate = 1;
inline constexpr I64 kEllipsoidal = 2;
inline constexpr I64 kTorispherical = 3;
inline constexpr I64 kFlatCover = 4;
inline constexpr I64 kFlag = 2;

// Result record words the report reads (the calculation's meaning).
namespace rr {
inline constexpr std::size_t kNozzlePadLeg = 1;        // outer nozzle weld leg required with a pad
inline constexpr std::size_t kOuterPadLeg = 2;         // leg of the pad's outer weld
inline constexpr std::size_t kOuterNozzleLeg = 3;      // outer nozzle weld leg without a pad
inline constexpr std::size_t kPadThickness = 4;
inline constexpr std::size_t kPadDiameter = 5;
inline constexpr std::size_t kRequiredArea = 10;       // A
inline constexpr std::size_t kA5 = 11;
inline constexpr std::size_t kLargeOpening = 12;       // positive: the two-thirds check applies
inline constexpr std::size_t kFilletStress = 13;       // allowable unit stresses of UG-41
inline constexpr std::size_t kPadFilletStress = 14;
inline constexpr std::size_t kGrooveStress = 15;
inline constexpr std::size_t kWallStress = 16;
inline constexpr std::size_t kFilletStrength = 17;     // element strengths
inline constexpr std::size_t kWallStrength = 18;
inline constexpr std::size_t kGrooveStrength = 19;
inline constexpr std::size_t kPadFilletStrength = 20;
inline constexpr std::size_t kPath11 = 21;             // path strengths
inline constexpr std::size_t kPath22 = 22;
inline constexpr std::size_t kPath33 = 23;
inline constexpr std::size_t kWeldLoad = 24;           // W
inline constexpr std::size_t kPadLoad = 25;
inline constexpr std::size_t kInnerLeg = 27;
inline constexpr std::size_t kNormalLimit = 28;
inline constexpr std::size_t kParallelLimit = 29;
inline constexpr std::size_t kPadMaterial = 31;
inline constexpr std::size_t kPadStress = 32;
inline constexpr std::size_t kFr2 = 33;
inline constexpr std::size_t kFr4 = 34;
inline constexpr std::size_t kInwardProjection = 36;
inline constexpr std::size_t kExempt = 37;
inline constexpr std::size_t kPadDiameterEntered = 45;
inline constexpr std::size_t kAvailable = 49;
inline constexpr std::size_t kOffCentreOpening = 50;
inline constexpr std::size_t kOffset = 51;
inline constexpr std::size_t kShellAvailable = 52;
inline constexpr std::size_t kFr1 = 53;
inline constexpr std::size_t kFr3 = 54;
inline constexpr std::size_t kE1 = 55;
inline constexpr std::size_t kShellRequired = 59;
inline constexpr std::size_t kNozzleRequired = 60;
inline constexpr std::size_t kShellExternalRequired = 63;
inline constexpr std::size_t kOpening = 67;
inline constexpr std::size_t kNozzleAvailable = 68;
inline constexpr std::size_t kInwardUsed = 69;
inline constexpr std::size_t kFlatHeadRule = 70;
inline constexpr std::size_t kShearStress = 71;
inline constexpr std::size_t kInnerWall = 73;          // ti
inline constexpr std::size_t kOffCentreAvailable = 75;
inline constexpr std::size_t kLongitudinalAvailable = 76;
inline constexpr std::size_t kPadGrooveStrength = 77;
inline constexpr std::size_t kTwoThirdsRequired = 78;
inline constexpr std::size_t kTwoThirdsWithoutA5 = 79;
inline constexpr std::size_t kTwoThirdsA5 = 80;
// Words of the external-pressure area pages.
inline constexpr std::size_t kExtRequired = 65;              // Ae
inline constexpr std::size_t kExtAvailable = 66;             // A1 + A2 (external forms) + A3 + A4 + A5
inline constexpr std::size_t kExtOffCentreAvailable = 72;    // the same in the off-centre plane
inline constexpr std::size_t kExtOffCentreRequired = 74;     // Ae in the off-centre plane
}  // namespace rr

// Result-area words the report reads that the calculation's header does not name.
namespace ra {
inline constexpr std::size_t kPadWidthDiv2 = 319;        // W of the Division 2 check
inline constexpr std::size_t kHeadEdgeRadius = 488;      // Xo, limited to the head radius
inline constexpr std::size_t kVarThickCase = 478;        // case 1-3 of a variable-thickness nozzle
inline constexpr std::size_t kCompanionGate = 380;       // gate of the companion check (left 0)
inline constexpr std::size_t kLastGroupFirst = 387;      // the two words that open the last Division 1 group
inline constexpr std::size_t kLastGroupSecond = 388;
}  // namespace ra

// A fixed-length text field: blank-padded (or cut) to its length on assignment.
struct TextField {
  std::size_t length = 0;
  std::string text;  // empty before the first assignment of the run
  void set(std::string_view t) {
    text.assign(t.substr(0, std::min(t.size(), length)));
    text.resize(length, ' ');
  }
  std::string_view view() const { return text; }
  std::string_view trimmed() const { return trimRight(text); }
};

// The formula texts FT01-FT32, equation labels EL01-EL36 and markers MK01-MK03 (index = number).
struct FormulaFields {
  std::array<TextField, 33> ft;
  std::array<TextField, 37> el;
  std::array<TextField, 4> mk;
  FormulaFields();
};

// The settings and values of the report, kept in the run's state.
struct NozzleReportState {
  I64 componentNo = 0;
  Real nozzleAngle = 0.0f;
  I64 parentPartType = 0;
  I64 div2MethodFlag = 0;
  I64 div2CheckFlag = 0;
  I64 setOnCode = 0;
  I64 varThickCase = 0;
  I64 attachmentCodeValue = 0;
  I64 sketchGroupAB = 0;
  I64 sketchGroupIJK = 0;
  I64 plainSketchFlag = 0;
  I64 parentComponent = 0;
  Text<8> sketchText;
  Text<8> sketchBlock;
  I64 pageCounter = 0;

  std::array<Real, 7> weld{};  // weld values 1-6 of the nozzle page
  Real minimumThickness = 0.0f;
  Real areaValue = 0.0f;       // the second A2 form printed on the area page
  Real radius = 0.0f;

  Real twoThirdsAvailable = 0.0f;
  Real nozzleInsideDiameter = 0.0f;  // 2 Rn, on the large-opening page
  Real externalPlaneFactor = 0.0f;   // F of the off-centre plane, external pressure
  Real nozzleCellDouble = 0.0f, nozzleCellPlusQuarter = 0.0f, nozzleCellFactor = 0.0f;
  Real pathLoad11 = 0.0f, pathLoad22 = 0.0f, pathLoad33 = 0.0f;
  Text<3> pathVerdict;

  // The companion-check and Division 2 pages.
  Real halfShellThickness = 0.0f;  // t/2, against te
  Real eightPadLimit = 0.0f;       // 8 (t + te), against W
  I64 div2PartKind = 0;
  I64 div2TitleIndex = 0;
  TextField div2ParagraphText{8, {}};
  TextField nozzleStyleText{13, {}};
  TextField reffFormulaText{28, {}};
  TextField reffEquationText{8, {}};

  FormulaFields fields;
};

NozzleReportState& reportState();

// The print record's words by part.
inline Real shellWord(std::size_t k) { return engine().prtrec(k); }
inline Real neckWord(std::size_t k) { return engine().prtrec(kNeckOffset + k); }
inline Real recordWord(std::size_t k) { return engine().prtrec(kRecordOffset + k); }
inline Real areaWord(std::size_t k) { return engine().prtrec(k + kAreaOffset); }

// A CMPTAB cell of the nozzle at element ComponentNo + shift (0 outside the table).
Real reportCell(I64 shift, I64 column);

inline bool formattedReport() { return engine().rtfsw > 0; }
inline bool withPad() { return recordWord(rr::kPadThickness) > 0.0f; }
inline bool isSketch(std::string_view text) { return reportState().sketchText.trimmed() == text; }

// The page heading of the report's page groups.
void pageHeading();
// A page-heading counter step of the later groups: a heading when the counter reaches 2.
void advancePageCounter();

// The steps of the report, in their order on the page.
void computeFlags();                         // Div2MethodFlag and Div2CheckFlag
void formulaTexts();                         // the text step with the settings in between
void selectSketch();                         // sketch text, block and group settings
void sketchPages(std::string_view title, std::string_view mode);
void carryingPartPage(std::string_view title, std::string_view mode);
void nozzlePage(std::string_view title, std::string_view mode);
void weldLegPage(std::string_view title, std::string_view mode);       // K_AC0093
void radialAreaPage(std::string_view mode);                            // K_AC0090
void internalPressureAreaPages(std::string_view mode);                 // the rest of the area section
void weldStrengthGroup(std::string_view mode);                         // K_AC0131, or K_AC0018-K_AC0095
void materialPage(std::string_view title, std::string_view mode);      // K_AC0014

// The page groups printed by other parts of the report.
void externalPressurePages(std::string_view title, std::string_view mode);
void largeOpeningPages(std::string_view title, std::string_view mode);
void companionCheckPages(std::string_view title, std::string_view mode);
void lastDivision1Group(std::string_view title, std::string_view mode);
void division2Group(std::string_view title, std::string_view mode);

// The Division 2 group: the title index of its data page (item 1998 rounded, or 2 for the
// method of item 1736 below edition code 3) and the force, stress and pressure pages.
I64 div2TitleIndex(Real edition, Real method);
void division2StressPages(std::string_view mode);

// The area pages (internal and external pressure): K_KVOS lines, the 80-character notes of
// section 1 and the 40-character captions of section 2, and the length and area fields.
namespace areapages {
inline constexpr int kNotes = 1;
inline constexpr int kCaptions = 2;
inline constexpr int kTwoThirdsNoteFirst = 4;
inline constexpr int kTwoThirdsNoteSecond = 5;
inline constexpr int kExemptNote = 7;
inline constexpr int kShortfallMark = 55;
inline constexpr int kPlaneCaptionFirst = 51;
inline constexpr int kPlaneCaptionSecond = 52;
inline constexpr int kPlaneCaptionCylinder = 53;
inline constexpr int kPlaneCaptionHead = 54;

inline void length(BlockLine& line, Real x) { line.value("E00A8200", x, unitCode<quantity::kLength>); }
inline void areaValue(BlockLine& line, Real x) { line.value("E00A8200", x, unitCode<quantity::kArea>); }
inline void areaOrDash(BlockLine& line, Real x) {
  if (x > 0.0f)
    areaValue(line, x);
  else
    line.dash();
}
}  // namespace areapages

}  // namespace nozrpt
}  // namespace durno
