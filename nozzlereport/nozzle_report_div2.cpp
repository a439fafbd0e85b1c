// The Division 2 page group of the nozzle report (paragraph 4.5): the data page K_NP0022, the
// limit along the wall (K_NP0091 on a formed head, K_NP0023), the limits normal to the wall
// (K_NP0092 on an ellipsoidal, torispherical or other formed head, K_NP0104 on a hemispherical
// head, K_NP0024), the total area and A1 (K_NP0093 on a formed head, K_NP0025) and the nozzle
// area A2 (K_NP0090 for a variable-thickness nozzle, K_NP0089), then the force, stress and
// pressure pages. Every value stands before the formula text or equation label that names it.
#include <cmath>
#include <string>

#include "frame/layout/inpval.hpp"
#include "frame/vocabulary.hpp"
#include "nozzlereport/nozzle_report.hpp"
#include "nozzles/nozzle_results.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "report/block_line.hpp"
#include "shells/component_record.hpp"
#include "report/field_codes.hpp"

namespace durno::nozrpt {

namespace {

namespace area = nozzle::area;

constexpr I64 kCylinder = 0;
constexpr I64 kFormedHead = 5;
constexpr I64 kHemispherical = 7;
constexpr I64 kSetOnAbove = 1;           // a SetOnCode above 1: set on the shell
constexpr Real kMethodSelected = 2.0f;   // item 1736 selecting the Division 2 method
constexpr double kTitleEditionFloor = 3.0;
constexpr I64 kTitleIndexOfMethod = 2;

// K_KVOS section 1: the Division 2 titles from line 116 on, within the section's 165 lines.
constexpr int kNotes = 1;
constexpr int kTitleBase = 116;
constexpr int kNoteLines = 165;

bool formedHead(I64 kind) {
  return kind == kEllipsoidal || kind == kTorispherical || kind == kFormedHead || kind == kHemispherical;
}

void length(BlockLine& line, Real x) { line.value("E00A8100", x, unitCode<quantity::kLength>); }
void length2(BlockLine& line, Real x) { line.value("E00A8200", x, unitCode<quantity::kLength>); }
void area2(BlockLine& line, Real x) { line.value("E00A8200", x, unitCode<quantity::kArea>); }
void allowable(BlockLine& line, Real x) { line.value("E00A0200", x, unitCode<quantity::kStress>); }

// Step 1: the part kind and the Reff formula and equation copied from the text fields.
void partKindTexts() {
  NozzleReportState& s = reportState();
  FormulaFields& f = s.fields;
  s.div2PartKind = integerPart(shellWord(rec::kPartType));
  auto copy = [&](std::size_t ft, std::size_t el) {
    s.reffFormulaText.set(f.ft[ft].view());
    s.reffEquationText.set(f.el[el].view());
  };
  switch (s.div2PartKind) {
    case kCylinder: copy(1, 1); break;
    case kEllipsoidal: copy(2, 3); break;
    case kTorispherical: copy(3, 4); break;
    case kHemispherical: copy(1, 2); break;
    default: break;  // any other kind keeps what an earlier report left
  }
}

// K_NP0022: the data of the opening on the Division 2 method.
void dataPage(std::string_view mode) {
  NozzleReportState& s = reportState();
  s.div2ParagraphText.set(formedHead(s.parentPartType) ? "4.5.10.1" : "4.5.5.1 ");
  s.nozzleStyleText.set(s.setOnCode > kSetOnAbove ? "Set-ON Nozzle" : "Set-IN Nozzle");
  BlockLine line;
  const EngineState& st = engine();
  // A Division 2 job asks the method as the method item does, and takes its title.
  const Real method = nozzle::division2MethodAsked() ? kMethodSelected : st.inpval(Inpval::kNozzleDiv2Method);
  s.div2TitleIndex = div2TitleIndex(st.inpval(Inpval::kDivision2Edition), method);
  const I64 title = kTitleBase + s.div2TitleIndex;
  line.text("W00L33", title >= 1 && title <= kNoteLines ? kvosLine(kNotes, static_cast<int>(title)) : std::string_view{});
  line.text("W00L13", s.nozzleStyleText.view());
  length(line, areaWord(area::kD2DiameterCopy));
  length2(line, areaWord(area::kD2RatioThickness));
  length(line, areaWord(area::kD2EffectiveRadius));
  length(line, areaWord(area::kD2NozzleRadius));
  line.text("W00L24", s.fields.ft[5].view());
  length(line, areaWord(area::kD2Rnc));
  length(line, areaWord(area::kNozzleWall));
  if (s.nozzleAngle != 0.0f)
    line.number("E00L4400", s.nozzleAngle);
  else
    line.dash();
  length(line, areaWord(area::kD2ThinWall) > 0.0f ? areaWord(area::kD2ThinWall) : areaWord(area::kNozzleWall));
  if (areaWord(area::kD2PadWidth) > 0.0f)
    length(line, areaWord(area::kD2PadWidth));
  else
    line.dash();
  if (areaWord(area::kD2PadThickness) > 0.0f)
    length2(line, areaWord(area::kD2PadThickness));
  else
    line.dash();
  length2(line, areaWord(area::kD2OuterProjectionCopy));
  length2(line, areaWord(area::kD2InnerProjectionCopy));
  length2(line, areaWord(area::kD2HubLength));
  length2(line, areaWord(area::kD2TaperLength));
  allowable(line, shellWord(rec::kAllowableStress));
  allowable(line, neckWord(rec::kAllowableStress));
  allowable(line, areaWord(area::kPadAllowableUsed));
  length(line, areaWord(area::kD2Leg41));
  length(line, areaWord(area::kD2Leg42));
  length(line, areaWord(area::kD2Leg43));
  line.number("E00L0000", areaWord(area::kD2DiameterRatio));
  line.text("W00L08", s.div2ParagraphText.view());
  line.text("W00L28", s.reffFormulaText.view());
  line.text("W00L08", s.reffEquationText.view());
  line.hand(mode, "K_NP0022");
}

// K_NP0091 / K_NP0023: the limit along the wall, with its three candidates for a pad.
void limitAlongPage(std::string_view mode) {
  const NozzleReportState& s = reportState();
  const Real te = areaWord(area::kD2PadThickness), W = areaWord(area::kD2PadWidth);
  const bool noPad = !(te > 0.0f) && !(W > 0.0f) && !std::isnan(te) && !std::isnan(W);
  const bool pad = te > 0.0f && W > 0.0f;
  BlockLine line;
  // The set-on addition prints with its label only for a nozzle that has one.
  const std::string_view addition = s.fields.ft[21].trimmed();
  if (addition.empty())
    line.blank();
  else
    line.text("W00L60", std::string("Set-on addition ............ ") + std::string(addition));
  if (noPad)
    length(line, areaWord(area::kD2LimitAlong));
  else
    line.dash();
  line.text("W00L08", s.fields.el[29].view());
  if (pad) {
    for (std::size_t k : {area::kD2AlongFirst, area::kD2AlongSecond, area::kD2AlongThird, area::kD2LimitAlong})
      length(line, areaWord(k));
  } else {
    for (int k = 0; k < 4; ++k) line.dash();
  }
  line.hand(mode, formedHead(s.parentPartType) ? "K_NP0091" : "K_NP0023");
}

// K_NP0092 / K_NP0104 / K_NP0024: the limits normal to the wall.
void limitsNormalPage(std::string_view mode) {
  const NozzleReportState& s = reportState();
  const FormulaFields& f = s.fields;
  const I64 kind = s.parentPartType;
  BlockLine line;
  if (kind == kEllipsoidal || kind == kTorispherical || kind == kFormedHead || kind == kHemispherical) {
    length(line, areaWord(area::kD2InsideDiameter));
    length(line, areaWord(area::kD2Offset));
    length(line, areaWord(area::kD2Radius));
    length(line, areaWord(area::kD2HeadDepth));
    length(line, areaWord(area::kShellAvailable));
    length(line, areaWord(area::kNozzleWall));
    line.text("W00L31", f.ft[17].view());
    length2(line, areaWord(area::kD2LimitNormal));
    line.text("W00L09", f.el[30].view());
    if (kind == kHemispherical) {
      line.number("E00L8200", areaWord(area::kD2HeadFactor));
      line.number("E00L8200", areaWord(area::kD2ThicknessFactor));
      length2(line, areaWord(area::kD2LimitInner));
      line.hand(mode, "K_NP0104");
      return;
    }
    line.text("W00L14", f.ft[10].view());
    line.text("W00L17", f.ft[11].view());
    line.number("E00L8200", areaWord(area::kD2HeadFactor));
    line.text("W00L09", f.el[25].view());
    length(line, areaWord(area::kD2EdgePositionUsed));
    line.number("E00L4400", areaWord(area::kD2HeadAngle));
    line.text("W00L24", f.ft[12].view());
    line.number("E00L8200", areaWord(area::kD2EdgeDecay));
    line.text("W00L09", f.el[26].view());
    line.number("E00L8200", areaWord(area::kD2ThicknessFactor));
    length2(line, areaWord(area::kD2LimitInner));
    line.hand(mode, "K_NP0092");
    return;
  }
  length2(line, areaWord(area::kD2NormalFirst));
  length2(line, areaWord(area::kD2NormalSecond));
  length2(line, areaWord(area::kD2NormalThird));
  line.text("W00L18", f.ft[13].view());
  length2(line, areaWord(area::kD2LimitNormal));
  line.text("W00L08", f.el[27].view());
  if (recordWord(rr::kInnerWall) > 0.0f) {
    for (std::size_t k : {area::kD2InnerFirst, area::kD2InnerSecond, area::kD2InnerThird, area::kD2LimitInner})
      length2(line, areaWord(k));
  } else {
    for (int k = 0; k < 4; ++k) line.dash();
  }
  line.hand(mode, "K_NP0024");
}

// K_NP0093 / K_NP0025: the total area, the strength ratios and A1.
void totalAreaPage(std::string_view mode) {
  const NozzleReportState& s = reportState();
  const FormulaFields& f = s.fields;
  BlockLine line;
  area2(line, areaWord(area::kD2TotalArea));
  line.number("E00L3300", areaWord(area::kD2Frn));
  if (areaWord(area::kD2Frp) > 0.0f)
    line.number("E00L3300", areaWord(area::kD2Frp));
  else
    line.dash();
  if (formedHead(s.parentPartType)) {
    area2(line, areaWord(area::kD2A1));
    line.hand(mode, "K_NP0093");
    return;
  }
  line.text("W00L47", f.ft[4].view());
  area2(line, areaWord(area::kD2A1));
  line.text("W00L09", f.el[5].view());
  line.number("E00L3300", areaWord(area::kD2Lambda));
  line.text("W00L20", f.ft[14].view());
  length2(line, areaWord(area::kD2EffectiveThickness));
  line.text("W00L09", f.el[33].view());
  line.hand(mode, "K_NP0025");
}

// K_NP0090 / K_NP0089: the nozzle area A2, with the three cases of a variable-thickness nozzle.
void nozzleAreaPage(std::string_view mode) {
  const NozzleReportState& s = reportState();
  const FormulaFields& f = s.fields;
  const Real tn = areaWord(area::kNozzleWall), tn2 = areaWord(area::kD2ThinWall);
  const Real LH = areaWord(area::kD2LimitNormal), thick = areaWord(area::kD2ThickLength);
  const Real taper = areaWord(area::kD2TaperEnd);
  BlockLine line;
  if (!(tn2 > 0.0f)) {
    area2(line, areaWord(area::kD2A2));
    line.text("W00L09", f.el[8].view());
    line.number("E00L8100", tn);
    line.number("E00L8100", tn);
    line.number("E00L8200", LH);
    line.hand(mode, "K_NP0089");
    return;
  }
  line.text("W00L02", f.mk[1].view());
  line.number("E00L8100", tn);
  line.number("E00L8100", tn2);
  line.number("E00L8200", LH);
  line.number("E00L8200", thick);
  line.text("W00L02", f.mk[2].view());
  line.number("E00L8100", tn);
  line.number("E00L8100", tn2);
  line.number("E00L8200", thick);
  line.number("E00L8200", LH);
  line.number("E00L8200", taper);
  line.text("W00L02", f.mk[3].view());
  line.number("E00L8100", tn);
  line.number("E00L8100", tn2);
  line.number("E00L8200", LH);
  line.number("E00L8200", taper);
  area2(line, areaWord(area::kD2A2));
  area2(line, areaWord(area::kD2ThickArea));
  area2(line, areaWord(area::kD2TaperArea));
  area2(line, areaWord(area::kD2TaperA2Thin));
  line.text("W00L14", f.ft[18].view());
  length2(line, thick);
  line.text("W00L08", f.el[34].view());
  line.text("W00L14", f.ft[19].view());
  length2(line, taper);
  line.text("W00L08", f.el[35].view());
  length2(line, areaWord(area::kD2TaperWall));
  line.hand(mode, "K_NP0090");
}

}  // namespace

I64 div2TitleIndex(Real edition, Real method) {
  const double e = std::isfinite(edition) ? static_cast<double>(edition) : 0.0;
  if (e < kTitleEditionFloor && method == kMethodSelected) return kTitleIndexOfMethod;
  return static_cast<I64>(std::round(e));
}

void division2Group(std::string_view, std::string_view mode) {
  NozzleReportState& s = reportState();
  if (s.div2MethodFlag != 2) return;
  partKindTexts();
  // A forced heading: the counter set to 1 and advanced.
  s.pageCounter = 1;
  advancePageCounter();
  dataPage(mode);
  advancePageCounter();
  limitAlongPage(mode);
  advancePageCounter();
  limitsNormalPage(mode);
  advancePageCounter();
  totalAreaPage(mode);
  advancePageCounter();
  nozzleAreaPage(mode);
  division2StressPages(mode);
}

}  // namespace durno::nozrpt
