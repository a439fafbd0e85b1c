// K_REINFR: the frame of the nozzle report. It computes the report's settings, takes the
// exemption exit, and writes the page groups in their order under the gates of the nozzle's
// method flags: the Division 1 internal-pressure pages, the external-pressure pages, the
// UG-41 weld-strength pages, the large-opening pages, the companion check, the last
// Division 1 group and the Division 2 pages.
#include "nozzlereport/nozzle_report.hpp"

#include "frame/call_log.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "nozzles/nozzle_angles.hpp"
#include "nozzles/nozzle_results.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "report/block_line.hpp"
#include "report/page_heading.hpp"
#include "report/report_file.hpp"
#include "shells/component_record.hpp"

namespace durno::nozrpt {

namespace {

constexpr Real kSelected = 2.0f;      // an input item or label value that selects its option
constexpr Real kCellSelects = 1.0f;   // a CMPTAB mark that selects the option of the nozzle
constexpr I64 kHeadingAt = 2;         // the page-heading counter's threshold
constexpr I64 kHeadingNumber = 1;
constexpr I64 kHeadingSelector = -2;
// Heads whose outside diameter a type code 1 replaces with that of the component 3 below.
constexpr I64 kFirstHead = 5;
constexpr I64 kLastHead = 7;
constexpr Real kPlainHeadType = 1.0f;
constexpr I64 kHeadDiameterShift = -3;
// The parts the Division 2 opening rules cover.
constexpr I64 kCylinder = 0;
constexpr I64 kHemispherical = 7;

bool isFlagged(Real v) { return v == kSelected; }

// The internal-pressure group, from the page heading to the area pages; with a Division 2
// method flag set it stops after the weld-leg page.
void internalPressureGroup(std::string_view title, std::string_view mode) {
  EngineState& st = engine();
  NozzleReportState& s = reportState();
  pageHeading();
  s.parentComponent = integerPart(reportCell(0, Cmptab::kParentPart));
  if (s.parentComponent >= kFirstHead && s.parentComponent <= kLastHead &&
      st.cmptab.get(s.parentComponent, Cmptab::kPartType) == kPlainHeadType) {
    st.prtrec(rec::kOutsideDiameter) = st.cmptab.get(s.parentComponent + kHeadDiameterShift, Cmptab::kOutsideDiameter);
  }
  WriteTOCBreak();
  if (formattedReport()) sketchPages(title, mode);
  carryingPartPage(title, mode);
  nozzlePage(title, mode);
  weldLegPage(title, mode);
  if (s.div2CheckFlag == kFlag || s.div2MethodFlag == kFlag) return;
  internalPressureAreaPages(mode);
}

}  // namespace

NozzleReportState& reportState() { return engine().kept<NozzleReportState>(); }

Real reportCell(I64 shift, I64 column) {
  const I64 element = reportState().componentNo + shift;
  if (element < 1 || element > ComponentTable::kComponents) return 0.0f;
  return engine().cmptab.get(element, column);
}

void pageHeading() { K_PAGEHD(kHeadingNumber, kHeadingSelector); }

void advancePageCounter() {
  NozzleReportState& s = reportState();
  s.pageCounter += 1;
  if (s.pageCounter >= kHeadingAt) {
    pageHeading();
    s.pageCounter = 0;
  }
}

// The settings that the text step computes between its formula texts.
void computeFlags() {
  EngineState& st = engine();
  NozzleReportState& s = reportState();
  s.div2MethodFlag = nozzle::division2MethodAsked() ||
                             reportCell(Cmptab::kNozzleShiftMinus10, Cmptab::kNozzleDiv2Selection) == kCellSelects
                         ? kFlag
                         : 0;
  s.div2CheckFlag = isFlagged(st.inpval(Inpval::kNozzleDiv2AtPassEnd)) ||
                            reportCell(Cmptab::kNozzleShiftMinus10, Cmptab::kNozzleDiv2SelectionAlt) == kCellSelects
                        ? kFlag
                        : 0;
  // The Division 2 rules cover a nozzle in a cylinder and in an ellipsoidal, torispherical or
  // hemispherical head; on any other part the calculation used the area method alone.
  const I64 kind = s.parentPartType;
  if (kind != kCylinder && kind != kEllipsoidal && kind != kTorispherical && kind != kHemispherical) {
    s.div2MethodFlag = 0;
    s.div2CheckFlag = 0;
  }
}

}  // namespace durno::nozrpt

namespace durno {

void K_REINFR(std::string_view title, std::string_view mode) {
  using namespace nozrpt;
  // The call stays visible in the run's call log, where the driver tests follow the report pass.
  logStubCall("K_REINFR", title, mode);
  EngineState& st = engine();
  NozzleReportState& s = reportState();

  // The nozzle's CMPTAB entries are read at the component number the calculation was given,
  // so that the report and the calculation read and write the same cells.
  s.componentNo = nozzle::reinforcementState().component;
  if (nozzle::hasAngleEntry(s.componentNo)) s.nozzleAngle = nozzle::nozzleAngle(s.componentNo);

  // An opening the calculation could not define (a nozzle outside diameter, opening, shell
  // thickness, wall or allowable not above 0) leaves no result record: no nozzle pages.
  if (!(recordWord(rr::kOpening) > 0.0f) || !(recordWord(rr::kShellAvailable) > 0.0f)) {
    traceLine("K_REINFR: the calculation defined no opening; no nozzle pages");
    return;
  }

  // The exemption exit: an exempt opening whose exemption the standard labels ask to be stated
  // alone.
  if (recordWord(rr::kExempt) > 0.0f && st.jobctl(Jobctl::kNozzleReportExemptExit) == kSelected &&
      reportCell(Cmptab::kNozzleShiftPlus30, Cmptab::kNozzleAdequateMark) > 0.0f) {
    BlockLine line;
    line.hand(mode, "K_AC0098");
    if (s.div2MethodFlag == kFlag) division2Group(title, mode);
    return;
  }

  formulaTexts();

  const bool division1 = !(st.inpval(Inpval::kNozzleWallThickness) == kSelected &&
                           reportCell(0, Cmptab::kNozzleReportSkipMark) == kCellSelects);
  if (division1) {
    const bool externalBlock = st.prtrec(kExternalPressureWord) != 0.0f;
    const bool skipInternal = (s.div2CheckFlag == kFlag && !externalBlock) || s.div2MethodFlag == kFlag;
    const bool companion = areaWord(ra::kCompanionGate) > 0.0f;
    if (!skipInternal && !companion) internalPressureGroup(title, mode);
    if (!companion) {
      if (externalBlock && s.div2MethodFlag != kFlag) {
        pageHeading();
        externalPressurePages(title, mode);
      }
      weldStrengthGroup(mode);
    }
    if (areaWord(nozzle::area::kLoApplicable) == 1.0f && !companion && s.div2CheckFlag != kFlag)
      largeOpeningPages(title, mode);
    if (s.div2CheckFlag == kFlag || companion) {
      materialPage(title, mode);
      companionCheckPages(title, mode);
    }
  }
  if (st.inpval(Inpval::kNozzleWallThickness) > 1.0f &&
      (areaWord(ra::kLastGroupFirst) > 0.0f || areaWord(ra::kLastGroupSecond) > 0.0f)) {
    lastDivision1Group(title, mode);
  }
  if (s.div2MethodFlag == kFlag) division2Group(title, mode);
}

}  // namespace durno
