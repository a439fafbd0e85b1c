// The gasket and bolting page (section 20), the bolt loads (section 21, after the Division 2
// external-load page when the joint carries external loads) and the flange forces with their
// moment arms (section 22) of the flange report. Each section composes one value line per
// block from the report view in CALCWORK and the cells of the report writer.

#include <cmath>
#include <string>

#include "flangereport/flange_lines.hpp"
#include "flangereport/flange_report.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/flange_results.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/trace.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

using flrpt::kLongSection;
using flrpt::kvos;
using flrpt::Line;

constexpr I64 kUnitComponent = 124;
constexpr I64 kGasketEntryComponent = 48;
constexpr Real kSecondGasketLengths = 2.0f;  // CMPTAB column 8 of component 124
// The gasket materials of the ring-gasket list: their page shows the ring's six dimensions.
constexpr I64 kRingGaskets[] = {1383, 1384, 1388, 1389, 1390, 1391, 1665, 1666, 1667};
// Nut factor of the tightening torque per bolt, T = 0.2 W d / n.
constexpr Real kNutFactor = 0.2f;
// K_KVOS lines of the bolt-load and arm pages (80-character section).
constexpr int kBoltLoadAbSaNote = 116;
constexpr int kArmSumNote = 104;
constexpr int kArmSumNoteFullFace = 105;
// Arm note lines by form (ArmVocLine): 1 integral, 2 loose; the optional-type form 6 reads 3
// and prints the integral note.
constexpr int kArmNoteIntegral = 1;
constexpr int kArmNoteLoose = 2;
constexpr int kArmNoteOptional = 3;
// Caption indexes of the loose hub flanges (types 18, 19 and 20).
constexpr int kLooseHubCaptions[] = {12, 13, 15};

bool fullFaceOption() { return engine().inpval(Inpval::kFullFaceGasketOption) == 1.0f; }

bool ringGasket(Real material) {
  if (!std::isfinite(material)) return false;
  const auto number = static_cast<I64>(std::trunc(material));
  for (I64 g : kRingGaskets)
    if (g == number) return true;
  return false;
}

// A computed value as it may be printed: a quotient or difference that is no finite number
// prints 0, with a trace line naming it.
Real shown(Real x, const char* what) {
  if (std::isfinite(x)) return x;
  traceLine(std::string("K_FLRPT: ") + what + " is not a finite number; printed as 0");
  return 0.0f;
}

std::string description(Real material) {
  Real temperature = 0.0f;
  PROP(PropertyCode::kDescription, material, temperature, 0.0f, 0.0f);
  return std::string(engine().matprop.description.view());
}

}  // namespace

void flangeGasketSection(std::string_view mode) {
  EngineState& st = engine();
  FlangeReportCells& c = flangeReportCells();
  Words<600>& v = st.calcwork;
  const bool fullFace = fullFaceOption();

  // Under the full-face option the gasket is the flange face: OD A and width (A - B)/2.
  const Real gasketOD = fullFace ? v(FlView::kFullFaceOD) : v(FlView::kGasketOD);
  const Real gasketWidth =
      fullFace ? shown((v(FlView::kFullFaceOD) - v(FlView::kFullFaceID)) / 2.0f, "the full-face gasket width")
               : v(FlView::kGasketWidth);
  const bool ring = ringGasket(v(FlView::kGasketMaterial));

  Line line;
  line.start();
  line.text("W00L60", description(v(FlView::kGasketMaterial)));
  line.value("E00A8200", gasketOD, unitCode<quantity::kLength>);
  line.value("E00A8200", gasketWidth, unitCode<quantity::kLength>);
  if (ring) {
    const Real items[] = {v(FlView::kRingGasketWord376),
                          v(FlView::kRingGasketWord380),
                          v(FlView::kRingGasketWord375),
                          v(FlView::kRingGasketWord379),
                          v(FlView::kRingGasketWord376) - 2.0f * v(FlView::kRingGasketWord375),
                          v(FlView::kRingGasketWord380) - 2.0f * v(FlView::kRingGasketWord379)};
    for (Real x : items) {
      if (x > 0.0f && std::isfinite(x))
        line.value("E00A8200", x, unitCode<quantity::kLength>);
      else
        line.dash();
    }
  }
  line.value("E00A8200", v(FlView::kGasketLength35), unitCode<quantity::kLength>);

  // Words 39 and 41 as the later pages see them too.
  if (v(FlView::kGasketLength39) <= 0.0f && v(FlView::kGasketLength41) > 0.0f) v(FlView::kGasketLength41) = 0.0f;
  if (st.cmptab.get(kUnitComponent, Cmptab::kGasketLengthSource) == kSecondGasketLengths &&
      v(FlView::kSide2Length381) > 0.0f && v(FlView::kSide2Length382) > 0.0f) {
    v(FlView::kGasketLength39) = v(FlView::kSide2Length382);
    v(FlView::kGasketLength41) = v(FlView::kSide2Length381);
  }

  line.value("E00A8200", v(FlView::kGasketEffectiveWidth), unitCode<quantity::kLength>);
  const Real enteredY = st.cmptab.get(kGasketEntryComponent, Cmptab::kEnteredGasketY);
  const Real enteredM = st.cmptab.get(kGasketEntryComponent, Cmptab::kEnteredGasketM);
  line.value("E00A0200", v(FlView::kGasketY), unitCode<quantity::kPressure>);
  line.number("F00L8300", v(FlView::kGasketM));
  line.value("E00A0200", enteredY > 0.0f ? enteredY : v(FlView::kGasketY), unitCode<quantity::kPressure>);
  line.number("F00L8300", enteredM > 0.0f ? enteredM : v(FlView::kGasketM));
  line.value("E00A0200", v(FlView::kGasketBearingStress), unitCode<quantity::kPressure>);

  // The length of a bolted flat cover, after its caption.
  if (v(FlView::kCoverJointEfficiency) > 0.0f) {
    line.text("W00L20", c.capW);
    line.value("E00A8200", v(FlView::kCoverLength53), unitCode<quantity::kLength>);
  } else {
    line.blank();
    line.blank();
  }

  line.value("E00A8200", v(FlView::kGasketOdReduction), unitCode<quantity::kLength>);
  line.value("E00A8200", v(FlView::kGasketLength39), unitCode<quantity::kLength>);
  line.value("E00A8200", v(FlView::kGasketLength40), unitCode<quantity::kLength>);
  line.value("E00A8200", v(FlView::kGasketLength41), unitCode<quantity::kLength>);
  line.text("W00L05", c.facingLabel);
  line.text("W00L02", c.columnLabel);

  // Bolting.
  line.text("W00L60", description(v(FlView::kBoltMaterial)));
  line.text("W00L20", c.capBoltSym);
  line.value("E00A8200", v(FlView::kBoltDiameter), unitCode<quantity::kLength>);
  line.number("F00L0000", v(FlView::kBoltCount));
  line.value("E00A8200", v(FlView::kBoltRootArea), unitCode<quantity::kArea>);

  // Bolt spacing of the joint position; the floating-head flange has neither the spacing rule
  // nor its correction.
  const bool floatingHead = c.fhSpacingFlag == 1;
  if (floatingHead)
    line.text("W00L03", "---");
  else
    line.text("W00L16", c.capBsmax);
  line.value("E00A8100", c.boltSpacing, unitCode<quantity::kLength>);
  if (floatingHead || c.spacingLimit == 0.0f)
    line.dash();
  else
    line.value("E00A8100", c.spacingLimit, unitCode<quantity::kLength>);
  line.value("E00A8100", c.minimumSpacing, unitCode<quantity::kLength>);
  if (floatingHead) {
    line.text("W00L03", "---");
    line.dash();
    line.dash();
  } else {
    line.text("W00L16", c.capBsFactor);
    line.number("E00L3300", c.spacingFactorRaw);
    line.number("E00L3300", c.spacingFactor);
  }

  line.value("E00A0200", v(FlView::kBoltStressDesign), unitCode<quantity::kPressure>);
  line.value("E00A0200", v(FlView::kBoltStressAmbient), unitCode<quantity::kPressure>);
  line.hand(mode, ring ? "K_AC0115" : "K_AC0020");
}

void flangeBoltLoadSection(std::string_view mode, std::string_view title) {
  EngineState& st = engine();
  FlangeReportCells& c = flangeReportCells();
  const Words<600>& v = st.calcwork;
  const bool fullFace = fullFaceOption();
  const bool rtf = st.rtfsw > 0;
  Line line;

  // The Division 2 external loads of the joint position.
  const bool slot = c.positionSlot >= 1 && c.positionSlot <= static_cast<int>(FlangeTorsionResults::kSlots);
  if (c.divisionFlag == 2.0f && (c.extMoment > 0.0f || c.extForce > 0.0f) && slot) {
    const FlangeTorsionResults& t = st.kept<FlangeTorsionResults>();
    const auto k = static_cast<std::size_t>(c.positionSlot);
    line.start();
    line.value("E00A0000", t.w1(k) / c.momentScale, unitCode<quantity::kMoment>);
    line.value("E00A0000", t.w2(k), unitCode<quantity::kForce>);
    line.value("E00A8200", t.h0(k), unitCode<quantity::kLength>);
    line.number("E00L4400", t.L(k));
    line.number("E00L4400", t.V(k));
    for (const Words<FlangeTorsionResults::kSlots>* w : {&t.hD, &t.b, &t.gav, &t.l1, &t.s1, &t.l2, &t.s2})
      line.value("E00A8200", (*w)(k), unitCode<quantity::kLength>);
    for (const Words<FlangeTorsionResults::kSlots>* w : {&t.J1, &t.J2, &t.Kh, &t.JT})
      line.value("E00A2000", (*w)(k), unitCode<quantity::kSecondMoment>);
    line.value("E00A0000", t.Mx(k) / c.momentScale, unitCode<quantity::kMoment>);
    line.hand(mode, "K_AC0139");
  }

  // The bolt-load formula and the torque per bolt.
  c.boltFormulaCap = c.boltLoadRule == 2.0f ? (rtf ? "EQUATION00118" : "AB * SA")
                                            : (rtf ? "EQUATION00119" : "0.5*(AM+AB)*SA");
  const Real bolts = v(FlView::kBoltCount);
  if (bolts > 0.0f && std::isfinite(bolts)) {
    c.torquePerBolt =
        shown(v(FlView::kBoltLoadW) * kNutFactor * (v(FlView::kBoltDiameter) / c.momentScale) / bolts,
              "the torque per bolt");
  } else {
    c.torquePerBolt = 0.0f;
    traceLine("K_FLRPT: torque per bolt not computed: the flange has " + std::to_string(bolts) + " bolts");
  }

  line.start("W00L24", title);
  line.value("E00A0000", v(FlView::kHP), unitCode<quantity::kForce>);
  line.text("W00L20", c.capH1);
  line.value("E00A0000", v(FlView::kH), unitCode<quantity::kForce>);
  line.text("W00L20", c.capH2);
  line.value("E00A0000", v(FlView::kHExt), unitCode<quantity::kForce>);
  if (fullFace) {
    line.text("W00L17", c.capHPprime);
    line.text("W00L01", "=");
    line.value("E00A0000", v(FlView::kHPprime), unitCode<quantity::kForce>);
  } else {
    line.blank();
    line.blank();
    line.blank();
  }
  line.text("W00L20", c.capWm1);
  line.value("E00A0000", v(FlView::kOperatingSum), unitCode<quantity::kForce>);
  line.value("E00A0000", v(FlView::kWm1), unitCode<quantity::kForce>);
  line.text("W00L27", c.capWm2);
  line.value("E00A0000", v(FlView::kSeatingSum), unitCode<quantity::kForce>);
  line.value("E00A0000", v(FlView::kWm2), unitCode<quantity::kForce>);
  line.text("W00L18", c.capAm);
  line.value("E00A2100", v(FlView::kAm), unitCode<quantity::kArea>);
  line.value("E00A2100", v(FlView::kAb), unitCode<quantity::kArea>);
  line.number("E00L3300", v(FlView::kAbOverAm));
  line.text("W00L14", c.boltFormulaCap);
  line.value("E00A0000", v(FlView::kBoltLoadW), unitCode<quantity::kForce>);
  if (st.inpval(Inpval::kBoltLoadOption) == 2.0f) {
    line.text("W00L23", kvos(kLongSection, kBoltLoadAbSaNote));
    MSGREG(msg::kBoltLoadAbSa, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  } else {
    line.blank();
  }
  line.value("E00A8200", v(FlView::kNmin), unitCode<quantity::kLength>);
  line.value("E00A0200", v(FlView::kGasketStressAbSa), unitCode<quantity::kPressure>);
  line.value("E00A0200", c.torquePerBolt, unitCode<quantity::kMoment>);
  line.hand(mode, "K_AC0021");
}

void flangeArmSection(std::string_view mode, std::string_view title) {
  FlangeReportCells& c = flangeReportCells();
  const bool fullFace = fullFaceOption();

  // The arm captions of the form (table 2-6 of Appendix 2: integral, loose and lap joint).
  c.hdCap = c.armCap[0];
  c.htCap = c.armCap[2];
  c.hgCapSel = c.hgCap;
  switch (c.reportForm) {
    case FlForm::kDefault: c.armVocLine = kArmNoteIntegral; break;
    case FlForm::kLooseRing:
      c.hdCap = c.armCap[1];
      c.htCap = c.armCap[3];
      c.armVocLine = kArmNoteLoose;
      break;
    case FlForm::kLapJoint:
      c.hdCap = c.armCap[1];
      c.htCap = c.armCap[4];
      c.hgCapSel = c.hg1Cap;
      break;
    case FlForm::kOptional:
      c.hdCap = c.armCap[0];
      c.htCap = c.armCap[2];
      c.armVocLine = kArmNoteOptional;
      break;
    default: break;
  }
  for (int index : kLooseHubCaptions)
    if (c.captionIndex == index) {
      c.htCap = c.armCap[3];
      c.hdCap = c.armCap[1];
    }
  if (fullFace) c.hgCapSel = c.hgBlank;

  const bool noted =
      c.reportForm == FlForm::kDefault || c.reportForm == FlForm::kLooseRing || c.reportForm == FlForm::kOptional;
  const std::string_view note =
      noted ? kvos(kLongSection, c.armVocLine == kArmNoteOptional ? kArmNoteIntegral : c.armVocLine)
            : std::string_view();
  flangeArmBlock(mode, title, note,
                 {FlView::kHD, FlView::kHDCore, FlView::kHT, FlView::kHTCore, FlView::kArmD, FlView::kArmT},
                 c.hgCapSel, fullFace);
}

void flangeArmBlock(std::string_view mode, std::string_view title, std::string_view note, const FlangeArmWords& w,
                    std::string_view gasketArmCaption, bool fullFace) {
  const FlangeReportCells& c = flangeReportCells();
  const Words<600>& v = engine().calcwork;
  Line line;
  line.start("W00L24", title);
  if (note.empty())
    line.blank();
  else
    line.text("W00L80", note);
  for (std::size_t k : {w.hd, w.hdCore, FlView::kHG, w.ht, w.htCore}) line.value("E00A0000", v(k), unitCode<quantity::kForce>);
  line.text("W00L20", c.capWg);
  line.value("E00A0000", fullFace ? v(FlView::kWminusH) : v(FlView::kBoltLoadW), unitCode<quantity::kForce>);
  line.text("W00L13", c.hdCap);
  line.value("E00A8200", v(w.armD), unitCode<quantity::kLength>);
  auto armSum = [&] {
    if (fullFace)
      line.text("W00L28", kvos(kLongSection, kArmSumNoteFullFace));
    else
      line.text("W00L21", kvos(kLongSection, kArmSumNote));
  };
  armSum();
  line.text("W00L13", gasketArmCaption);
  line.value("E00A8200", v(FlView::kArmG), unitCode<quantity::kLength>);
  line.text("W00L13", c.htCap);
  line.value("E00A8200", v(w.armT), unitCode<quantity::kLength>);
  // The gasket arm again: left out (its row blank) when it would repeat the row above word for
  // word, caption and value.
  if (std::string_view(c.hgCapSel) == gasketArmCaption && v(FlView::kArmGAgain) == v(FlView::kArmG)) {
    line.blank();
    line.blank();
    line.blank();
  } else {
    armSum();
    line.text("W00L13", c.hgCapSel);
    line.value("E00A8200", v(FlView::kArmGAgain), unitCode<quantity::kLength>);
  }
  line.hand(mode, "K_AC0022");
}

}  // namespace durno
