// The first pages of the UHX report of a tubesheet: materials and temperatures of the
// governing case, cladding, channel and shell band, the three-part shell element's materials,
// the geometry of one or both passes, the element by pass, dimensions and pressures, the
// tube-to-tubesheet attachment and the alternative values of a type-25 channel.
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/uhxelem.hpp"
#include "materials/prop.hpp"
#include "uhxreport/uhx_page_tables.hpp"

namespace durno::uhxreport {

namespace {

namespace W = UhxCaseRecord;
using namespace tables;

// Expansion coefficients are multiplied by this before printing, so 1.2e-5 appears on the
// element's materials page as 12.
constexpr Real kMillion = 1.0e6f;
constexpr std::size_t kJointPageLabel = Jobctl::kMainShellRadiographyOption;  // standard label 18
constexpr int kCaptionSection = 1;   // K_KVOS: 80-character lines
constexpr int kPassCaption = 60;     // + the pass: line 61 (corroded) or 62 (new)
constexpr int kShortSection = 5;     // K_KVOS: 4-character items
constexpr int kNo = 13, kYes = 14;
constexpr int kNoteSection = 1;      // K_KVOD: 80-character lines
constexpr int kBelowDesignNote = 33;
constexpr std::size_t kNoteLength = 46;

Real in(std::size_t item) { return engine().inpval(item); }

// A material's description for K_MB0153 (the first 60 characters).
std::string description(Real material) {
  // A material number of 0 or below counts as no material: the field stays blank and PROP is not
  // called for it.
  if (material <= 0.0f) return std::string();
  Real temperature = 0.0f;
  PROP(PropertyCode::kDescription, material, temperature, 0.0f, 0.0f);
  // The text is copied out of the engine's shared record because elementMaterialsPage looks up two
  // materials in a row before it prints either. A description shorter than 60 characters is taken
  // whole.
  std::string d(engine().matprop.description.view().substr(0, 60));
  return d;
}

// The case's temperatures: the operating values above case 4 unless the design set is used
// in every case (item 156 = 2).
bool operatingTemperatures(const UhxReportState& s) {
  // The comparison is strict: case 4 still takes the design values and case 5 is the first that
  // can take the operating ones.
  return s.govCase > 4.0f && in(Inpval::kUhxPropertySetSwitch) != 2.0f;
}

// The materials page and the element's materials page both take the shell temperature from here,
// so the two printed values agree.
Real shellTemperature(const UhxReportState& s) {
  const Words<600>& pr = engine().prtrec;
  return operatingTemperatures(s) ? pr(W::kShellMetalTemperature) : pr(W::kShellDesignTemperature);
}

void materialsPage(std::string_view mode, const UhxReportState& s) {
  const Words<600>& pr = engine().prtrec;
  const bool operating = operatingTemperatures(s);
  // The note belongs to the operating cases (5-13), the cases whose temperatures print.
  const bool note = operating &&
                    pr(W::kTubesheetMetalTemperature) < pr(W::kTubesheetTemperature);
  // A named string is needed because the text list below holds only views; a temporary would be
  // gone before writePage reads it.
  const std::string letter(1, s.configLetter);
  // Without the note an empty text still fills its place, so the materials after it keep their
  // positions in the list.
  const std::string_view noteText = note ? kvodLine(kNoteSection, kBelowDesignNote).substr(0, kNoteLength) : "";
  const std::array<std::string_view, 7> texts = {s.title, letter, s.tubesheetMat, noteText,
                                                 s.shellMat, s.tubeMat, s.channelMat};
  // The entries carry no names, so their order is all that identifies them to writePage; a new
  // value must not shift the others.
  const std::array<Real, 5> values = {
      s.govCase,
      reportedTubesheetTemperature(s),
      shellTemperature(s),
      operating ? pr(W::kTubeMetalTemperature) : pr(W::kTubeDesignTemperature),
      operating ? pr(W::kChannelOperatingTemperature) : pr(W::kChannelDesignTemperature),
  };
  writePage(mode, "K_MB0048", kMB0048, {values, texts});
}

// Both conditions must hold: a material alone, or a thickness alone, does not make the reported
// element clad.
bool clad(const UhxReportState& s) {
  const EngineState& st = engine();
  return st.cmptab.get(s.resultElement, cells::kCladMaterialColumn) != 0.0f &&
         st.cmptab.get(s.resultElement, cells::kCladThicknessColumn) > 0.0f;
}

void claddingPage(std::string_view mode, UhxReportState& s) {
  // The test stands before cadenceStep, so a page that is left out takes no step. The other
  // optional pages that call cadenceStep keep the same order.
  if (!clad(s)) return;
  const EngineState& st = engine();
  cadenceStep(s);
  // Only an option of exactly 2 selects the kYes item's opposite; 0 and every other value select
  // kYes.
  const std::string_view credit = kvosLine(kShortSection, in(Inpval::kUhxCladCreditOption) != 2.0f ? kYes : kNo);
  const std::array<std::string_view, 3> texts = {s.tubesheetMat, s.cladMat, credit};
  // The ratio alone is read from a row chosen by the side: side 1 reads row kCladFirst and side 2
  // the row after it. The other four values come from the reported element's own row.
  const std::array<Real, 5> values = {
      st.cmptab.get(s.resultElement, cells::kCladColumn26),
      st.cmptab.get(s.resultElement, cells::kCladThicknessColumn),
      st.cmptab.get(cells::kCladFirst + s.side - 1, cells::kCladRatioColumn),
      st.cmptab.get(s.resultElement, cells::kCladColumn27),
      st.cmptab.get(s.resultElement, cells::kCladColumn25),
  };
  writePage(mode, "K_MB0103", kMB0103, {values, texts});
}

void bandPage(std::string_view mode, UhxReportState& s, bool singlePass) {
  cadenceStep(s);
  const std::array<std::string_view, 1> texts = {s.bandMat};
  if (singlePass) {
    writePage(mode, "K_MB0053", kMB0053, {{}, texts});
  } else {
    writePage(mode, "K_MB0049", kMB0049, {{}, texts});
  }
}

// The element's materials: the stress is the shell allowable (single pass) or the element's
// own values (both passes).
void elementMaterialsPage(std::string_view mode, UhxReportState& s, bool singlePass) {
  if (s.threePart != 1) return;
  EngineState& st = engine();
  cadenceStep(s);
  const std::string middle = description(st.cmptab.get(cells::kElementMiddle.component, cells::kElementMiddle.column));
  const std::string cone = description(st.cmptab.get(cells::kElementCone.component, cells::kElementCone.column));
  // This page runs before elementPage copies the rows of the reported pass into UHXELEM, so it
  // prints the words as they stood before that copy. Moving it after elementPage could change its
  // values.
  const Words<48>& e = st.uhxelem;
  const Real shellStress = st.prtrec(W::kShellMaterialAllowable);
  const std::array<std::string_view, 2> texts = {middle, cone};
  // On the single-pass page the one shell allowable fills both stress fields, for the middle part
  // and for the cone; expansion, modulus and Poisson values come from UHXELEM in either form.
  const std::array<Real, 9> values = {
      shellTemperature(s),
      singlePass ? shellStress : e(UhxElem::kMiddleFurther),
      e(UhxElem::kMiddleExpansion) * kMillion,
      e(UhxElem::kMiddleModulus),
      e(UhxElem::kMiddlePoisson),
      singlePass ? shellStress : e(UhxElem::kConeFurther),
      e(UhxElem::kConeExpansion) * kMillion,
      e(UhxElem::kConeModulus),
      e(UhxElem::kConePoisson),
  };
  writePage(mode, "K_MB0153", kMB0153, {values, texts});
}

// Either side is enough here, whichever side is being reported, whereas geometryPage tests only
// its own side when it picks the diameter to print.
bool tubesheetDiameterSet() {
  const EngineState& st = engine();
  return st.cmptab.get(cells::kTubesheetDiameterFront, cells::kTubesheetDiameterColumn) > 0.0f ||
         st.cmptab.get(cells::kTubesheetDiameterRear, cells::kTubesheetDiameterColumn) > 0.0f;
}

void geometryPage(std::string_view mode, UhxReportState& s, bool singlePass) {
  EngineState& st = engine();
  cadenceStep(s);
  const std::array<std::string_view, 1> texts = {kvosLine(kCaptionSection, kPassCaption + static_cast<int>(s.reportPass))};
  const Real entered = st.cmptab.get(s.component, Cmptab::kThickness);
  // The cell of the reported side only decides the source; its own value is not printed. With side
  // 2, a front cell of 1200 and a rear cell of 0, the diameter comes from the case record,
  // although K_MB0154 can still follow because the front cell is set.
  const Real diameterA = st.cmptab.get(s.side == 1 ? cells::kTubesheetDiameterFront : cells::kTubesheetDiameterRear,
                                       cells::kTubesheetDiameterColumn) > 0.0f
                             ? st.cmptab.get(s.component, Cmptab::kOutsideDiameter)
                             : st.prtrec(W::kTubesheetDiameter);
  const std::array<Real, 2> values = {entered, diameterA};
  if (singlePass) {
    writePage(mode, "K_MB0105", kMB0105, {values, texts});
    return;
  }
  writePage(mode, "K_MB0104", kMB0104, {values, texts});
  // The extra block belongs to the two-pass form only, since the single-pass branch has already
  // returned. It takes no cadenceStep of its own.
  if (tubesheetDiameterSet()) writePage(mode, "K_MB0154", kMB0154, {});
}

// The three-part shell element of the reported pass: its per-pass rows back into UHXELEM,
// then its page.
void elementPage(std::string_view mode, UhxReportState& s) {
  if (s.threePart != 1) return;
  EngineState& st = engine();
  UhxElementPasses& rows = uhxElementPasses();
  const auto p = static_cast<UhxPass>(s.reportPass);
  // The copy must precede the reads through e below, which supply the last four values of the
  // page. It also outlasts this page: UHXELEM keeps the values of the reported pass afterwards.
  for (const ElementCopy& c : kElementCopy) st.uhxelem(c.word) = rows.at(c.row, p);
  cadenceStep(s);
  const Words<48>& e = st.uhxelem;
  // The first ten values are five rows, each as pass 1 then pass 2, in the row order 4, 3, 2, 5,
  // 0, so they do not depend on the reported pass. The last four do where the copy above sets
  // them.
  const std::array<Real, 14> values = {
      rows.at(4, 1), rows.at(4, 2), rows.at(3, 1), rows.at(3, 2), rows.at(2, 1), rows.at(2, 2), rows.at(5, 1),
      rows.at(5, 2), rows.at(0, 1), rows.at(0, 2), e(UhxElem::kEndLengthCopy), e(UhxElem::kMiddleLengthCopy),
      e(UhxElem::kConeLengthCopy), e(UhxElem::kConeAngle),
  };
  writePage(mode, "K_MB0152", kMB0152, {values, {}});
}

void dimensionsPage(std::string_view mode, UhxReportState& s) {
  const EngineState& st = engine();
  const UhxQuantities& q = uhxQuantities();
  cadenceStep(s);
  const std::array<Real, 8> values = {
      in(Inpval::kTubeCorrosion),
      st.cmptab.get(cells::kTubeSpanFactor.component, cells::kTubeSpanFactor.column),
      st.cmptab.get(cells::kTubeSpan.component, cells::kTubeSpan.column),
      st.cmptab.get(cells::kTubeBucklingLength.component, cells::kTubeBucklingLength.column),
      q.shellDesignPressure,
      q.tubeDesignPressure,
      q.governingShellPressure,
      q.governingTubePressure,
  };
  writePage(mode, "K_MB0050", kMB0050, {values, {}});
}

void jointPage(std::string_view mode, UhxReportState& s) {
  const EngineState& st = engine();
  // One condition is enough to print the page: a label of 2 prints it whatever the option holds,
  // and so does an option of 1 whatever the label holds.
  if (st.jobctl(kJointPageLabel) != 2.0f && in(Inpval::kShellRadiographyOption) != 1.0f) return;
  cadenceStep(s);
  auto c = [&](Cell x) { return st.cmptab.get(x.component, x.column); };
  const std::array<std::string_view, 1> texts = {s.jointTypeText};
  const std::array<Real, 4> values = {c(cells::kJointWeldA), c(cells::kJointWeldB), c(cells::kJointWeldC),
                                      c(cells::kJointWeldLeg)};
  writePage(mode, "K_MB0145", kMB0145, {values, texts});
}

// The four tables of a type-25 channel (half-angle, thickness, diameter, decay length), the
// element of the reported pass and side.
void channelValuesPage(std::string_view mode, const UhxReportState& s) {
  if (s.channel25 != 1) return;
  const UhxQuantities& q = uhxQuantities();
  // Passes and sides count from 1, with the side running fastest: pass 1 gives 0 and 1, pass 2
  // gives 2 and 3. Pass 2 with side 1 is 2 * 1 + 0 = 2.
  const auto at = static_cast<std::size_t>(2 * (s.reportPass - 1) + (s.side - 1));
  // The tables are taken in the order 0, 2, 1, 3, not by rising index.
  const std::array<Real, 4> values = {q.cone.at(0).at(at), q.cone.at(2).at(at), q.cone.at(1).at(at),
                                      q.cone.at(3).at(at)};
  writePage(mode, "K_MA0156", kMA0156, {values, {}});
}

}  // namespace

// When the operating values apply, this is the same metal temperature that materialsPage compares
// for its note, so the note always refers to the printed figure. With 180 against 200 in case 6,
// the page shows 180 and the note.
Real reportedTubesheetTemperature(const UhxReportState& s) {
  const Words<600>& pr = engine().prtrec;
  return operatingTemperatures(s) ? pr(W::kTubesheetMetalTemperature) : pr(W::kTubesheetTemperature);
}

// The pages read the governing case, side, pass and reported element from the state, so the caller
// must set these before the call.
void uhxDataPages(std::string_view mode, UhxReportState& s) {
  materialsPage(mode, s);
  // A variant above 1 selects the single-pass forms and also moves the cladding page to the front;
  // otherwise it follows the element's materials. Geometry closes both sequences.
  if (in(Inpval::kUhxReportVariant) > 1.0f) {
    claddingPage(mode, s);
    bandPage(mode, s, true);
    elementMaterialsPage(mode, s, true);
    geometryPage(mode, s, true);
  } else {
    bandPage(mode, s, false);
    elementMaterialsPage(mode, s, false);
    claddingPage(mode, s);
    geometryPage(mode, s, false);
  }
  elementPage(mode, s);
  dimensionsPage(mode, s);
  jointPage(mode, s);
  channelValuesPage(mode, s);
}

}  // namespace durno::uhxreport
