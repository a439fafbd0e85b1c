// The UHX-13 report of one fixed tubesheet: the report settings and formula texts of the call,
// the choice and reload of the pass it prints, the case markers, the page-heading cadence and
// the title blocks; then the pages in order and the named results for the host.
#include "uhxreport/uhx_report.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/uhxelem.hpp"
#include "frame/trace.hpp"
#include "frame/vocabulary.hpp"
#include "materials/prop.hpp"
#include "report/block_line.hpp"
#include "report/page_heading.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_layout.hpp"
#include "uhxreport/uhx_report_state.hpp"

namespace durno {

namespace uhxreport {

namespace {

namespace W = UhxCaseRecord;

constexpr I64 kReadSlot = 1;
constexpr Real kType25Channel = static_cast<Real>(Cmptab::kUhxConeChannelPart);
constexpr Real kType33Channel = static_cast<Real>(Cmptab::kUhxHemisphericalChannelPart);
constexpr std::size_t kTitleListSection = 6;   // K_KVOS: 24-character component titles
constexpr std::size_t kLabelSection = 2;       // K_KVOS: 40-character labels
constexpr int kLabelLine = 13;                 // the 4-character label of the title field
constexpr std::size_t kLabelLength = 4;

// Cuts toward zero, so 2.7 gives 2. NaN and infinity become 0, which the range tests on
// configuration, echo and condition then treat as no valid code.
I64 toInteger(Real v) { return std::isfinite(v) ? static_cast<I64>(v) : 0; }

Real cell(Cell c) { return engine().cmptab.get(c.component, c.column); }

// A fixed-length text: the text cut or blank-filled to its length.
std::string fixed(std::string_view t, std::size_t length) {
  // A long text loses its end and a short one is filled up: "DL" at length 14 is followed by 12
  // blanks.
  std::string out(t.substr(0, std::min(t.size(), length)));
  out.resize(length, ' ');
  return out;
}

// The first 60 characters of a material's description, or blanks for no material.
std::string materialText(Real material) {
  // A number of 0 or less means no material, and PROP is not called. Otherwise PROP leaves the
  // description in the shared matprop area, and it is copied out at once.
  if (material <= 0.0f) return std::string(60, ' ');
  Real temperature = 0.0f;
  PROP(PropertyCode::kDescription, material, temperature, 0.0f, 0.0f);
  return fixed(engine().matprop.description.view(), 60);
}

// The reported pass by input item 331.
I64 choosePass(const UhxReportState& s) {
  // Variant 2 follows the pass selector cell. Variant 1 or less follows s.recordedPass, which must
  // be set before this call. Any other variant, such as 3, gives pass 1.
  const Real variant = engine().inpval(Inpval::kUhxReportVariant);
  if (variant == 2.0f) return cell(cells::kPassSelector) == 1.0f ? 2 : 1;
  if (variant <= 1.0f) return s.recordedPass == 2 ? 2 : 1;
  return 1;
}

// Any component other than the rear tubesheet gets a front slot, so the component must be checked
// earlier, as K_UHXRPT does.
I64 slotOf(I64 component, I64 pass) {
  if (component == Component::kRearTubesheet) return pass == 2 ? Component::kUhxSlotRearPass2 : Component::kUhxSlotRearPass1;
  return pass == 2 ? Component::kUhxSlotFrontPass2 : Component::kUhxSlotFrontPass1;
}

// The formula texts of the call (in the order of the frame).
void setFormulaTexts(UhxReportState& s) {
  // Reads the reloaded record and s.rtf, s.side, s.formulation, s.channel25 and s.govCase, so
  // prepareReport sets all of these first.
  EngineState& st = engine();
  const bool rtf = s.rtf;
  const Real config = st.prtrec(W::kConfiguration);
  const I64 channel = cells::kFirstChannel + s.side - 1;

  // A type-33 channel has its own delta formula, with 8 and 1-vc where the others have 4 and
  // 1-vc/2.
  s.deltaChannelText = fixed(st.cmptab.get(channel, Cmptab::kPartType) == kType33Channel
                                 ? formulaText(rtf, "(Dc**2/(8*Ec*tc))*(1-vc)", 143)
                                 : formulaText(rtf, "(Dc**2/(4*Ec*tc))*(1-vc/2)", 141),
                             26);
  s.deltaShellText = fixed(formulaText(rtf, "(Ds**2/(4*Es*ts))*(1-vs/2)", 142), 26);

  std::string shell = formulaText(rtf, "betas*deltas*Ps", 145);
  std::string chan = "betac*deltac*Pt";
  // Formulation 2 adds a rim pressure term to the shell text, but to the channel text only in
  // configuration 1.
  if (s.formulation == 2) {
    shell = formulaText(rtf, "betas*(deltas*Ps+(as**2/(Es*ts))*P*s)", 146);
    if (config == 1.0f) chan = "betac*(deltac*Pt+(ac**2/(Ec*tc))*P*c)";
  }
  // Comes last because it replaces the channel text chosen above. channel25 is 1 only in
  // configuration 1, so here formulation 2 takes the long form and any other the short one.
  if (s.channel25 == 1) {
    chan = s.formulation == 2 && config == 1.0f
               ? "(betac*deltac*Cm-Zetac*CmTheta)*Pt+betac*(ac**2/(Ec*tc))*Pstarc"
               : "(deltac*Cm*betac-zetac*CmTheta)*Pt";
  }
  s.shellPressTermText = fixed(shell, 56);
  s.channelPressTermText = fixed(chan, 62);

  // The tube layout and the diameter of the shear formulas.
  s.layoutArea = cell(cells::kLayoutArea);
  s.layoutPerimeter = cell(cells::kLayoutPerimeter);
  s.layoutDiameter = cell(cells::kLayoutDiameter);
  // A positive input replaces the stored layout diameter, and must do so before shearDiameter
  // picks it up below.
  if (st.inpval(Inpval::kUhxAlternativeShearDiameter) > 0.0f) s.layoutDiameter = st.inpval(Inpval::kUhxAlternativeShearDiameter);
  const bool dl = st.inpval(Inpval::kUhxShearDiameterRule) == 2.0f;
  // Rule 2 switches the number, both shear formulas and the label to DL together. All four must
  // agree, or the page would use one diameter and name another.
  s.shearDiameter = dl ? s.layoutDiameter : st.prtrec(W::kOuterTubeLimit);
  s.tauText = fixed(dl ? "(1/(4*mu)*(DL/h)* Pe" : "(1/(4*mu)*(Do/h)* Pe", 24);
  s.tauFQText = fixed(dl ? "FQ/(mu*h)*(DL/2)* Pe" : "FQ/(mu*h)*(Do/2)* Pe", 24);
  s.shearDiameterText = fixed(dl ? "DL" : "Do", 14);

  // The bending allowable: loading cases 1-4 are the design cases of the analysis (1.5 S).
  if (s.govCase <= 4.0f) {
    s.bendingAllowText = fixed(formulaText(rtf, "1.5*S", 147), 14);
  } else if (st.prtrec(W::kBendingAllowableMarker) == 2.0f) {
    s.bendingAllowText = fixed(formulaText(rtf, "2*Sy", 148), 14);
  } else {
    s.bendingAllowText = fixed(formulaText(rtf, "3*S", 149), 14);
  }
}

// The case markers: the first loading case whose value is strictly the largest above 0.
void markLargest(MarkerRow& row, const UhxReportState& s, std::size_t quantity, std::size_t second) {
  // Pass, side and condition serve as indexes, so they must be in range before the call.
  UhxQuantities& q = uhxQuantities();
  const auto p = static_cast<UhxPass>(s.reportPass);
  const auto side = static_cast<std::size_t>(s.side);
  const auto c = static_cast<UhxCondition>(s.govCondition);
  Real largest = 0.0f;
  std::size_t found = 0;
  for (std::size_t n = 1; n <= Uhx::kLoadCases; ++n) {
    Real v = q.at(quantity, p, n, side, c);
    // Of two quantities the larger magnitude counts: -150 and 100 rank as 150. With the same
    // quantity given twice the signed value is used, so a negative one is never marked.
    if (second != quantity) v = std::max(std::fabs(v), std::fabs(q.at(second, p, n, side, c)));
    // A tie keeps the earlier case: 80, 120, 120 marks case 2. Values that are not finite are
    // passed over.
    if (std::isfinite(v) && v > largest) {
      largest = v;
      found = n;
    }
  }
  if (found > 0) row[found - 1] = "***";
}

void setMarkers(UhxReportState& s) {
  // Blanked first because markLargest writes at most one cell, and a mark from an earlier call
  // would otherwise stay.
  for (MarkerRow* row : {&s.markMain, &s.markTube, &s.markShell, &s.markChannel}) row->fill("   ");
  markLargest(s.markTube, s, UhxQty::kTubeStressMin, UhxQty::kTubeStressMax);
  markLargest(s.markShell, s, UhxQty::kShellStress, UhxQty::kShellStress);
  markLargest(s.markChannel, s, UhxQty::kChannelStress, UhxQty::kChannelStress);
}

void setRimAndConfiguration(UhxReportState& s) {
  EngineState& st = engine();
  const I64 config = toInteger(st.prtrec(W::kConfiguration));
  // Configuration 3, for example, gives rimFlagD 0, rimFlagBCD 1 and the mean of two temperatures
  // below; one outside 1-4 gives two zeros and a blank text.
  s.rimFlagD = config == 4 ? 1 : 0;
  s.rimFlagBCD = config >= 2 && config <= 4 ? 1 : 0;
  if (config == 1) {
    s.meanRimTempText = fixed(formulaText(s.rtf, "(T'+T's+T'c)/3", 150), 24);
  } else if (config == 2 || config == 3) {
    s.meanRimTempText = fixed(formulaText(s.rtf, "(T'+T's)/2", 151), 24);
  } else if (config == 4) {
    s.meanRimTempText = fixed(formulaText(s.rtf, "T'", 152), 24);
  } else {
    s.meanRimTempText = std::string(24, ' ');
  }

  // The letter and the gamma b text follow the echo word, not the configuration word used above.
  // An echo outside 1-4 gives a blank letter, and titleBlocks then leaves out the sketch.
  const I64 echo = toInteger(st.prtrec(W::kConfigurationEcho));
  static constexpr char kLetters[] = {'a', 'b', 'c', 'd'};
  s.configLetter = echo >= 1 && echo <= 4 ? kLetters[echo - 1] : ' ';
  if (echo == 1) {
    s.gammaBText = fixed("0", 14);
  } else if (echo == 2) {
    s.gammaBText = fixed(formulaText(s.rtf, "(Gc-C)/Do", 153), 14);
  } else if (echo == 3) {
    s.gammaBText = fixed(formulaText(s.rtf, "(Gc-G1)/Do", 154), 14);
  } else if (echo == 4) {
    s.gammaBText = fixed(formulaText(s.rtf, "(Gc-Gs)/Do", 155), 14);
  } else {
    s.gammaBText = std::string(14, ' ');
  }

  // The tube-to-tubesheet joint sketch; a code outside 0-13 leaves the field blank (the state
  // is fresh in every run, so nothing of an earlier call can show).
  static constexpr std::string_view kJoints[] = {"c)", "a)", "b)", "c)", "d)", "e-1)", "e-2)",
                                                 "f)", "g)", "h)", "i)", "j)", "k)", "l)"};
  const Real joint = cell(cells::kJointCode);
  const I64 code = toInteger(joint);
  // The cell is a Real, so the code must also be whole: 3.5 is cut to 3, no longer equals the cell
  // and is refused.
  if (joint >= 0.0f && code >= 0 && code <= 13 && static_cast<Real>(code) == joint) {
    s.jointTypeText = fixed(kJoints[code], 4);
  } else if (s.jointTypeText.empty()) {
    s.jointTypeText = std::string(4, ' ');
  }
}

void setTitle(UhxReportState& s, I64 component, I64 selector) {
  // Selector 1 looks up the title with the component number as the line number; any other selector
  // gives the short label, filled up to the same 24 characters.
  if (selector == 1) {
    s.title = fixed(kvosLine(static_cast<int>(kTitleListSection), static_cast<int>(component)), 24);
  } else {
    s.title = fixed(kvosLine(static_cast<int>(kLabelSection), kLabelLine).substr(0, kLabelLength), 24);
  }
}

void titleBlocks(std::string_view mode, UhxReportState& s) {
  // The heading count moves on in both output modes, though the blocks below are written in RTF
  // only. Returning first would shift the later headings of a plain report.
  cadenceStep(s);
  if (!s.rtf) return;
  BlockLine line;
  line.text("W00L24", s.title);
  line.text("W00L01", std::string(1, s.configLetter));
  line.number("E00L0000", s.govCase);
  line.hand(mode, "K_IM0001");
  static constexpr std::string_view kSketches[] = {"K_IM0010", "K_IM0011", "K_IM0012", "K_IM0013"};
  // The test guards the array index: 'b' gives 1 and so K_IM0011.
  if (s.configLetter >= 'a' && s.configLetter <= 'd') {
    BlockLine sketch;
    sketch.text("W00L24", s.title);
    sketch.text("W00L01", std::string(1, s.configLetter));
    sketch.number("E00L0000", s.govCase);
    sketch.hand(mode, kSketches[s.configLetter - 'a']);
  }
}

}  // namespace

std::string formulaText(bool rtf, std::string_view plain, int equation) {
  if (!rtf) return std::string(plain);
  // Equation 141 becomes EQUATION00141. These 13 characters fit the buffer and also the narrowest
  // text an id is put in, 14 characters.
  char id[16];
  std::snprintf(id, sizeof id, "EQUATION%05d", equation);
  return id;
}

void cadenceStep(UhxReportState& s) {
  // A heading is due when the count before the step is 1, and the count then restarts at 0.
  // Starting from 1, headings come at steps 1, 3 and 5; starting from -1, the first comes at step
  // 3.
  const I64 before = s.headingCounter;
  ++s.headingCounter;
  if (before == 1) {
    K_PAGEHD(1, -2);
    s.headingCounter = 0;
  }
}

std::string_view kvodLine(int section, int line) {
  return vocabularyLine(vocabularyAreas().kvod.view(), kVocabularyTable[kKvodEntry], section, line);
}

// Settings 1-20 of a call, up to and with the reload; false when the reported slot was never
// written (nothing of the tubesheet is printed or handed to the host then).
bool prepareReport(UhxReportState& s, I64 component, I64 selector) {
  // Settings from the component table and the input come first, then the reload, and only then the
  // texts and markers that need the record. On false the state is only partly set, so the caller
  // must stop.
  EngineState& st = engine();
  s.rtf = st.rtfsw > 0;
  s.component = component;
  s.threePart = cell(cells::kThreePartLayout) == 1.0f && cell(cells::kShellType) == kUhxShellElementPartType ? 1 : 0;
  s.side = component - Component::kFrontTubesheet + 1;
  s.resultElement = component + (Component::kUhxFrontResultCell - Component::kFrontTubesheet);
  s.recordedPass = toInteger(st.cmptab.get(s.resultElement, cells::kRecordedPassColumn));
  for (std::size_t n = 1; n <= Uhx::kLoadCases; ++n) {
    // Numbering starts again at cases 5 and 9: case 7 becomes 3 and case 9 becomes 1.
    s.caseSubNumber[n - 1] = static_cast<Real>(n <= 4 ? n : n <= 8 ? n - 4 : n - 8);
  }
  s.tableCaseCount = 8;
  s.caseCount = 13;

  s.printScale = 1.0f;
  if (cell(cells::kPrintScaleMark) != 3.0f) {
    const Real units = st.inpval(Inpval::kUnitSystem);
    if (units == 2.0f) s.printScale = 10.0f;
    if (units == 3.0f) s.printScale = 100.0f;
  }
  const bool layout1 = cell(cells::kThreePartLayout) == 1.0f;
  s.printedNumberA = layout1 ? 3.0f : 4.0f;
  s.printedNumberB = layout1 ? 13.7f : 14.8f;
  s.operatingOption = st.inpval(Inpval::kOperatingDataMode);
  s.jointKindItem = st.inpval(Inpval::kUhxDisplacementJointType);
  s.formulation = toInteger(st.inpval(Inpval::kUhxRadialExpansionOption));
  st.uhxelem(UhxElem::kConeAngle) = cell(cells::kElementAngle);

  const Real cladThickness = st.cmptab.get(s.resultElement, cells::kCladThicknessColumn);
  s.hgPrimeText = fixed(cladThickness > 0.0f ? formulaText(s.rtf, "MAX[(hg-clad),(0)]", 139)
                                             : formulaText(s.rtf, "MAX[(hg-ct),(0)]", 140),
                        18);

  // The reported pass and its reload.
  s.reportPass = choosePass(s);
  s.slot = slotOf(component, s.reportPass);
  I64 status = 0;
  DSKIO(kReadSlot, 0, 0, s.slot, status);
  // Any status but 0 ends the work here, before the record is used; the texts below would
  // otherwise describe whatever it held before.
  if (status != 0) {
    traceLine("K_UHXRPT: slot " + std::to_string(s.slot) +
              " holds no UHX results of the tubesheet; no UHX report, named arrays or named results are written");
    return false;
  }

  UhxQuantities& q = uhxQuantities();
  s.govCondition = toInteger(q.governingCondition);
  // An unusable condition falls back to 1 because markLargest uses it as an index.
  if (s.govCondition < 1 || s.govCondition > static_cast<I64>(Uhx::kConditions)) s.govCondition = 1;
  s.govCase = q.governingCase;
  // Written back so that tables reading this word, such as kMA0029, print the same case as the
  // title block, which takes s.govCase.
  st.prtrec(W::kGoverningCase) = s.govCase;

  const I64 channel = cells::kFirstChannel + s.side - 1;
  // Needs configuration 1, a type-25 channel and no clad material in the channel's cell. It must
  // be known before setFormulaTexts runs.
  s.channel25 = st.prtrec(W::kConfiguration) == 1.0f && st.cmptab.get(channel, Cmptab::kPartType) == kType25Channel &&
                        st.cmptab.get(channel, cells::kCladMaterialColumn) == 0.0f
                    ? 1
                    : 0;
  setFormulaTexts(s);
  setMarkers(s);
  setRimAndConfiguration(s);

  s.tubesheetMat = materialText(st.prtrec(W::kTubesheetMaterial));
  const Real cladMaterial = st.cmptab.get(s.resultElement, cells::kCladMaterialColumn);
  s.cladMat = cladMaterial > 0.0f ? materialText(cladMaterial) : (s.cladMat.empty() ? std::string(60, ' ') : s.cladMat);
  s.tubeMat = materialText(st.prtrec(W::kTubeMaterial));
  s.shellMat = materialText(st.prtrec(W::kShellMaterial));
  s.channelMat = materialText(st.prtrec(W::kChannelMaterial));
  s.bandMat = materialText(st.prtrec(W::kBandMaterial));

  s.patternListEntry = st.prtrec(W::kPatternCode) > 2.0f ? 28 : 27;
  // With -1 the first heading waits until the third cadenceStep; with 1 it comes at the first. A
  // heading mark other than 1 gives 1, and report variant 2 does so whatever the mark.
  s.headingCounter = -1;
  if (cell(cells::kHeadingMark) != 1.0f) s.headingCounter = 1;
  if (st.inpval(Inpval::kUhxReportVariant) == 2.0f) s.headingCounter = 1;
  setTitle(s, component, selector);
  return true;
}

}  // namespace uhxreport

void K_UHXRPT(std::string_view mode, I64 component, I64 titleSelector) {
  using namespace uhxreport;
  // Checked first because the side, the result element and the slot are all worked out from this
  // number.
  if (component != 11 && component != 12) {
    traceLine("K_UHXRPT: component " + std::to_string(component) + " is not a tubesheet (11 or 12); nothing is written");
    return;
  }
  if (uhxPartRefused()) {
    traceLine("K_UHXRPT: the tubesheet was not analysed; no page is printed");
    return;
  }
  UhxReportState& s = uhxReportState();
  if (!prepareReport(s, component, titleSelector)) return;

  titleBlocks(mode, s);
  uhxDataPages(mode, s);
  uhxGoverningCaseSteps(mode, s);
  // Set before uhxPressurePages, whose Pe page prints it. Formulation 2 adds Pomega to the sum,
  // and the length of 40 matches the text field in kMA0029.
  s.peFormulaText = fixed(s.formulation == 2 ? formulaText(s.rtf, "(Ps'-Pt'+Pgamma+Pomega+PW+Prim)", 156)
                                             : formulaText(s.rtf, "(Ps'-Pt'+Pgamma+PW+Prim)", 157),
                          40);
  uhxPressurePages(mode, s);
  uhxTubeJointShellPages(mode, s);
  uhxOperatingSummary(mode, s);
  uhxLaterPages(mode, s);
  uhxNamedArrays(component);
  uhxCaseNinePages(mode, s);
  uhxClosingResults();
}

}  // namespace durno
