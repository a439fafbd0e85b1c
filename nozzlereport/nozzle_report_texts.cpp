// The text step of the nozzle report: the formula texts, equation labels and markers that the
// pages print, with the settings computed in between (part kind, method flags, set-on code,
// variable-thickness case, the attachment sketch and the weld values of the nozzle page).
//
// With the formatted report on, a formula text that has an equation id is replaced in its own
// field by that id, which the formatted-report library renders as the formula; equation labels
// and markers always keep their text.
#include <cmath>
#include <string_view>

#include "frame/layout/cmptab.hpp"
#include "nozzlereport/nozzle_report.hpp"
#include "nozzles/nozzle_results.hpp"
#include "shells/component_record.hpp"

namespace durno::nozrpt {

namespace {

namespace area = nozzle::area;

constexpr std::array<std::size_t, 33> kFtLength{0,  14, 28, 14, 47, 24, 14, 33, 14, 14, 14, 17, 24, 18, 20, 14, 39,
                                                31, 14, 14, 14, 14, 30, 30, 36, 14, 14, 23, 30, 30, 41, 14, 14};
constexpr std::array<std::size_t, 37> kElLength{0, 8, 8, 8, 8, 9, 6, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9,
                                                9, 9, 9, 9, 9, 9, 9, 9, 8, 9, 8, 9, 9, 9, 9, 8, 8, 3};
constexpr std::size_t kMarkerLength = 2;

// Part kinds of the carrying part (its PartType).
constexpr I64 kCylinder = 0;
constexpr I64 kDishedCover = 5;
constexpr I64 kHemispherical = 7;
constexpr I64 kSetOn = 2;
constexpr double kXoFraction = 0.35;

bool formedHead(I64 type) {
  return type == kEllipsoidal || type == kTorispherical || type == kDishedCover || type == kHemispherical;
}

// A formula text with its equation id: the id replaces the text with the formatted report on.
void formula(TextField& f, std::string_view text, std::string_view id) { f.set(formattedReport() ? id : text); }
void label(TextField& f, std::string_view text) { f.set(text); }

// An A2 formula candidate or a limit candidate: the text as the formatted report wants it.
std::string_view candidate(std::string_view text, std::string_view id) { return formattedReport() ? id : text; }

// The sketch table of the attachment codes: text and block without and with a pad.
struct SketchRow {
  std::string_view bare, padded, bareBlock, paddedBlock;
  bool groupAB, groupIJK;
};
constexpr std::array<SketchRow, 17> kSketches{{
    {"(c)", "(h)", "K_IM0052", "K_IM0056", false, false},          // 0
    {"(c)", "(h)", "K_IM0052", "K_IM0056", false, false},          // 1
    {"(a)", "(a-1)", "K_IM0049", "K_IM0050", true, false},         // 2
    {"(a)", "(a-1)", "K_IM0049", "K_IM0050", true, false},         // 3
    {"(b)", "(b)", "K_IM0051", "K_IM0051", true, false},           // 4
    {"(a-1)", "(a-1)", "K_IM0050", "K_IM0050", true, false},       // 5
    {"(a-1)(c)", "(a-1)(c)", "", "", false, false},                // 6: no sketch block of its own
    {"(c)", "(c)", "K_IM0052", "K_IM0052", false, false},          // 7
    {"(d)", "(d)", "K_IM0053", "K_IM0053", false, false},          // 8
    {"(e)", "(e)", "K_IM0054", "K_IM0054", false, false},          // 9
    {"(h)", "(h)", "K_IM0056", "K_IM0056", false, false},          // 10
    {"(i)", "(i)", "K_IM0057", "K_IM0057", false, true},           // 11
    {"(j)", "(j)", "K_IM0058", "K_IM0058", false, true},           // 12
    {"(k)", "(k)", "K_IM0059", "K_IM0059", false, true},           // 13
    {"(q)", "(q)", "K_IM0060", "K_IM0060", false, false},          // 14
    {"(s)", "(s)", "K_IM0061", "K_IM0061", false, false},          // 15
    {"(g)", "(g)", "K_IM0055", "K_IM0055", false, false},          // 16
}};
constexpr std::array<std::string_view, 6> kPlainSketches{"(a)", "(b)", "(c)", "(d)", "(e)", "(g)"};

// Steps 1 and 2: the effective radius and the area A1 of the Division 2 pages.
void radiusAndA1Texts(FormulaFields& f, const NozzleReportState& s) {
  formula(f.ft[1], "0.5*Di", "EQUATION00236");
  formula(f.ft[2], "(0.9*Di/6)*(2+(Di/(2*h))**2)", "EQUATION00237");
  formula(f.ft[3], "L", "EQUATION00238");
  label(f.el[1], "(4.5.3)");
  label(f.el[2], "(4.5.86)");
  label(f.el[3], "(4.5.87)");
  label(f.el[4], "(4.5.88)");

  formula(f.ft[4], "t*LR*max[(Lambda/5)**0.85,1]", "EQUATION00568");
  label(f.el[5], "(4.5.23)");
  formula(f.ft[5], "Chord length        Rnc ", "EQUATION00571");
  if (s.nozzleAngle > 0.0f && s.parentPartType == kCylinder && recordWord(rr::kOffset) == 0.0f) {
    formula(f.ft[4], "t*(LR+t/(2*tan(Theta)))*max[(Lambda/5)**0.85,1]", "EQUATION00569");
    label(f.el[5], "(4.5.70)");
    formula(f.ft[5], "Rnc = Rn/sin(theta)", "EQUATION00570");
  }
}

// Step 3: the texts that follow the kind of the carrying part.
void partKindTexts(FormulaFields& f, const NozzleReportState& s) {
  struct Row {
    std::size_t index;
    bool isLabel;
    std::string_view cylinder, cylinderId, head, headId;
  };
  static constexpr std::array<Row, 23> kRows{{
      {6, true, "4.5.5", "", "4.5.10", ""},
      {6, false, "P*Rxs*Rnc", "EQUATION00239", "P*Rxs*Rnc/2", "EQUATION00243"},
      {7, true, " (4.5.50)", "", "(4.5.138)", ""},
      {8, true, " (4.5.27)", "", "(4.5.115)", ""},
      {9, true, " (4.5.38)", "", "(4.5.126)", ""},
      {10, true, " (4.5.39)", "", "(4.5.127)", ""},
      {11, true, " (4.5.40)", "", "(4.5.128)", ""},
      {12, true, " (4.5.41)", "", "(4.5.129)", ""},
      {13, true, " (4.5.42)", "", "(4.5.130)", ""},
      {14, true, " (4.5.45)", "", "(4.5.133)", ""},
      {15, true, " (4.5.51)", "", "(4.5.139)", ""},
      {16, true, " (4.5.52)", "", "(4.5.140)", ""},
      {17, true, " (4.5.53)", "", "(4.5.143)", ""},
      {18, true, " (4.5.54)", "", "(4.5.144)", ""},
      {19, true, " (4.5.55)", "", "(4.5.145)", ""},
      {20, true, " (4.5.56)", "", "(4.5.146)", ""},
      {7, false, "Sallow/((2*AP/AT)-Rxs/teff)", "EQUATION00240", "Sallow/((2*AP/AT)-(Rxs/(2*teff)))", "EQUATION00244"},
      {21, true, " (4.5.59)", "", "(4.5.147)", ""},
      {8, false, "S*(t/Rxs)", "EQUATION00241", "2*S*(t/Rxs)", "EQUATION00245"},
      {22, true, " (4.5.60)", "", "(4.5.148)", ""},
      {23, true, " (4.5.61)", "", "(4.5.149)", ""},
      {24, true, " (4.5.62)", "", "(4.5.150)", ""},
      {9, false, "P*Rxs/teff", "EQUATION00242", "P*Rxs/(2*teff)", "EQUATION00246"},
  }};
  const bool cylinder = s.parentPartType == kCylinder;
  const bool head = formedHead(s.parentPartType);
  if (!cylinder && !head) return;
  for (const Row& r : kRows) {
    if (r.isLabel)
      label(f.el[r.index], cylinder ? r.cylinder : r.head);
    else
      formula(f.ft[r.index], cylinder ? r.cylinder : r.head, cylinder ? r.cylinderId : r.headId);
  }
  if (!head) return;
  // The factor F of a head: Cn beyond 0.35 Di from the axis (or when either value is not a
  // number), else the smaller of Cn and Cp; a hemispherical head always takes Cn.
  const Real Xo = areaWord(ra::kHeadEdgeRadius);
  const Real Di = areaWord(area::kShellInsideDiameter);
  const bool beyond = std::isnan(Xo) || std::isnan(Di) || static_cast<double>(Xo) > kXoFraction * Di;
  if (beyond) {
    formula(f.ft[10], "Cn", "EQUATION00249");
    label(f.el[25], "(4.5.106)");
    formula(f.ft[11], "for Xo > 0.35*Di", "EQUATION00250");
  } else {
    formula(f.ft[10], "min[Cn,Cp]", "EQUATION00247");
    label(f.el[25], "(4.5.105)");
    formula(f.ft[11], "for Xo <= 0.35*Di", "EQUATION00248");
  }
  if (s.parentPartType == kHemispherical) {
    formula(f.ft[10], "Cn", "EQUATION00251");
    label(f.el[25], "(4.5.104)");
  }
}

// Step 4: the factor Cp of an ellipsoidal or torispherical head.
void headFactorTexts(FormulaFields& f, const NozzleReportState& s) {
  if (s.parentPartType == kEllipsoidal) {
    formula(f.ft[12], "exp((0.35*Di-Xo)/(16*t))", "EQUATION00252");
    label(f.el[26], "(4.5.108)");
  } else if (s.parentPartType == kTorispherical) {
    formula(f.ft[12], "exp((0.35*Di-Xo)/(8*t))", "EQUATION00253");
    label(f.el[26], "(4.5.110)");
  }
}

// Step 5: the texts of set-in and set-on nozzles.
void attachmentTexts(FormulaFields& f, const NozzleReportState& s) {
  const bool on = s.setOnCode == kSetOn;
  auto pick = [on](std::string_view in, std::string_view out) { return on ? out : in; };
  formula(f.ft[13], pick("min[LH1,LH2,LH3)+t", "min[LH1,LH2,LH3)"), pick("EQUATION00264", "EQUATION00254"));
  label(f.el[27], pick("(4.5.14)", "(4.5.15)"));
  formula(f.ft[14], pick("t+((A5*frp)/LR)", "t+((A5*frp)/(LR-tn))"), pick("EQUATION00265", "EQUATION00255"));
  formula(f.ft[15], pick("P*Rxn*LH", "P*Rxn*(LH+t)"), pick("EQUATION00266", "EQUATION00256"));
  if (formedHead(s.parentPartType)) {
    formula(f.ft[16], pick("P*Rxs*(LR+tn)/2", "P*Rxs*LR/2"), pick("EQUATION00267", "EQUATION00257"));
    label(f.el[28], pick("(4.5.136)", "(4.5.137)"));
    label(f.el[29], pick("(4.5.89)", "(4.5.90)"));
    formula(f.ft[17], pick("min[t+te+Fp*SQRT(Rn*tn),Lpr1+t]", "min(te+Fp*SQRT(Rn*tn),Lpr1)"),
            pick("EQUATION00268", "EQUATION00258"));
    label(f.el[30], pick("(4.5.102)", "(4.5.103)"));
    label(f.el[31], pick("(4.5.131)", "(4.5.132)"));
    label(f.el[32], pick("(4.5.134)", "(4.5.135)"));
    label(f.el[33], pick("(4.5.141)", "(4.5.142)"));
  } else {
    label(f.el[29], pick(" (4.5.4)", " (4.5.5)"));
    label(f.el[31], pick(" (4.5.43)", " (4.5.44)"));
    label(f.el[32], pick(" (4.5.46)", " (4.5.47)"));
    label(f.el[33], pick(" (4.5.25)", " (4.5.26)"));
    if (s.nozzleAngle != 0.0f) {
      formula(f.ft[16], pick("P*Rxs*(LR+t/tan(theta)+tn/sin(theta))", "P*Rxs*(LR+t/tan(theta)"),
              pick("EQUATION00567", "EQUATION00566"));
      label(f.el[28], pick(" (4.5.68)", " (4.5.69)"));
    } else {
      formula(f.ft[16], pick("P*Rxs*(LR+tn)", "P*Rxs*LR"), pick("EQUATION00269", "EQUATION00259"));
      label(f.el[28], pick(" (4.5.48)", " (4.5.49)"));
    }
  }
  formula(f.ft[18], pick("Lpr3+t", "Lpr3"), pick("EQUATION00270", "EQUATION00260"));
  label(f.el[34], pick("(4.5.33)", "(4.5.34)"));
  formula(f.ft[19], pick("Lpr4+t", "Lpr4"), pick("EQUATION00271", "EQUATION00261"));
  label(f.el[35], pick("(4.5.35)", "(4.5.36)"));
  formula(f.ft[20], pick("LR*te", "(LR-tn)*te"), pick("EQUATION00272", "EQUATION00262"));
  if (on)
    formula(f.ft[21], "+tn", "EQUATION00263");
  else
    f.ft[21].set("");
}

// Step 6: the marker of the variable-thickness case.
void markerTexts(FormulaFields& f, const NozzleReportState& s) {
  for (std::size_t k = 1; k <= 3; ++k) f.mk[k].set("");
  if (s.varThickCase >= 1 && s.varThickCase <= 3) f.mk[static_cast<std::size_t>(s.varThickCase)].set("OK");
}

// Step 7: the UG-41 load formulas.
void weldLoadTexts(FormulaFields& f, const NozzleReportState& s) {
  formula(f.ft[22], "(A-A1+2*tn*fr1*(E1*t-F*tr))*Sv", "EQUATION00277");
  formula(f.ft[23], "(A2+A3+A41+A43+2*tn*t*fr1)*Sv", "EQUATION00278");
  formula(f.ft[24], "(A2+A3+A5+A41+A42+A43+2*tn*t*fr1)*Sv", "EQUATION00279");
  if (s.sketchGroupAB == 1) {
    formula(f.ft[22], "(A - A1) * Sv", "EQUATION00280");
    formula(f.ft[23], "(A2 + A41) * Sv", "EQUATION00281");
    f.ft[24].set("-");
  }
}

// Step 9 with the weld values of the nozzle page.
void weldTexts(FormulaFields& f, NozzleReportState& s) {
  if (s.sketchGroupIJK == 1) {
    formula(f.ft[25], "t1", "EQUATION00287");
    formula(f.ft[26], "t2", "EQUATION00288");
    formula(f.ft[27], "t1 + t2  >  1.25 * tmin", "EQUATION00289");
    s.weld = {0.0f, areaWord(area::kTwoWeldTc), areaWord(area::kTwoWeldT1), areaWord(area::kTwoWeldLeg1),
              areaWord(area::kTwoWeldTcCopy), areaWord(area::kTwoWeldT2), areaWord(area::kTwoWeldLeg2)};
  } else {
    formula(f.ft[25], "tw", "EQUATION00290");
    formula(f.ft[26], "tc", "EQUATION00291");
    f.ft[27].set("");
    s.weld = {0.0f, areaWord(area::kWeldThroatRequired), areaWord(area::kWeldOuterThroatCopy),
              recordWord(rr::kNozzlePadLeg), areaWord(area::kWeldTc), areaWord(area::kWeldOuterThroat),
              areaWord(area::kWeldLeg)};
  }
  if (isSketch("(a-1)") || isSketch("(a-1)(c)")) s.weld[3] = 0.0f;
}

// Steps 8 and 10: the A2 formulas of internal and external pressure, with the area value and
// the minimum thickness of the nozzle page.
void a2Texts(FormulaFields& f, NozzleReportState& s) {
  const std::string_view c1 = candidate("| 2*(tn-trn)*(2.5*tn+te)*fr2 |", "EQUATION00282");
  const std::string_view c2 = candidate("        | 5*(tn-trn)*fr2*tn  |", "EQUATION00283");
  const std::string_view c3 = candidate("        | 2* Ln *(tn-trn)*fr2|", "EQUATION00284");
  const std::string_view c4 = candidate("| 2*(tn-trne)*(2.5*tn+te)*fr2|", "EQUATION00285");
  const std::string_view c5 = candidate("        | 5*(tn-trne)*fr2*tn |", "EQUATION00286");
  f.ft[28].set(withPad() ? c1 : c2);
  f.ft[29].set(withPad() ? c4 : c5);
  const bool fromTable = areaWord(area::kNormalLimitFromTable) == 1.0f;
  if (fromTable) f.ft[28].set(c3);
  s.minimumThickness = withPad() ? areaWord(area::kWeldTminPad) : areaWord(area::kWeldTmin);
  s.areaValue = fromTable ? areaWord(area::kA2Third) : areaWord(area::kA2Second);
}

// Steps 11 and 12: the companion check's nozzle area and its limit along the wall, chosen as
// the calculation chose the limit (8 t, 10 t or 8 (t + te)).
void companionTexts(FormulaFields& f) {
  formula(f.ft[30], "tn * LH", "EQUATION00292");
  const Real t = areaWord(area::kShellAvailable);
  const Real te = areaWord(area::kDiv2PadThickness);
  const Real W = areaWord(ra::kPadWidthDiv2);
  struct Limit {
    std::string_view text, id, number;
  };
  static constexpr std::array<Limit, 4> kLimits{{{"8*t", "EQUATION00294", "(1)"},
                                                 {"8*t", "EQUATION00295", "(2)"},
                                                 {"10*t", "EQUATION00296", "(3)"},
                                                 {"8*(t+te)", "EQUATION00297", "(4)"}}};
  std::size_t chosen = 0;
  if (te > 0.0f && W > 0.0f) {
    if (te < t / 2.0f || W < 2.0f * t)
      chosen = 1;
    else if (W < 8.0f * (t + te))
      chosen = 2;
    else
      chosen = 3;
  }
  formula(f.ft[31], kLimits[chosen].text, kLimits[chosen].id);
  label(f.el[36], kLimits[chosen].number);
}

}  // namespace

FormulaFields::FormulaFields() {
  for (std::size_t k = 1; k < ft.size(); ++k) ft[k].length = kFtLength[k];
  for (std::size_t k = 1; k < el.size(); ++k) el[k].length = kElLength[k];
  for (std::size_t k = 1; k < mk.size(); ++k) mk[k].length = kMarkerLength;
}

void selectSketch() {
  NozzleReportState& s = reportState();
  const I64 c = s.componentNo;
  const bool small = c >= Cmptab::kNozzleSmallFirst && c <= Cmptab::kNozzleSmallLast;
  s.attachmentCodeValue = integerPart(
      reportCell(small ? Cmptab::kNozzleShiftPlus30Small : Cmptab::kNozzleShiftPlus30, Cmptab::kNozzleAttachmentCodeCell));
  if (s.attachmentCodeValue >= 0 && s.attachmentCodeValue < static_cast<I64>(kSketches.size())) {
    const SketchRow& r = kSketches[static_cast<std::size_t>(s.attachmentCodeValue)];
    const bool pad = withPad();
    s.sketchText.assign(pad ? r.padded : r.bare);
    const std::string_view block = pad ? r.paddedBlock : r.bareBlock;
    if (!block.empty()) s.sketchBlock.assign(block);
    if (r.groupAB) s.sketchGroupAB = 1;
    if (r.groupIJK) s.sketchGroupIJK = 1;
  }
  s.plainSketchFlag = 0;
  for (std::string_view plain : kPlainSketches)
    if (s.sketchText.trimmed() == plain) s.plainSketchFlag = 1;
}

void formulaTexts() {
  NozzleReportState& s = reportState();
  FormulaFields& f = s.fields;
  s.sketchGroupAB = 0;
  s.sketchGroupIJK = 0;
  s.parentPartType = integerPart(shellWord(rec::kPartType));
  radiusAndA1Texts(f, s);
  partKindTexts(f, s);
  headFactorTexts(f, s);
  computeFlags();
  s.setOnCode = integerPart(areaWord(area::kSketchPage));
  attachmentTexts(f, s);
  s.varThickCase = integerPart(areaWord(ra::kVarThickCase));
  markerTexts(f, s);
  selectSketch();
  weldLoadTexts(f, s);
  a2Texts(f, s);
  weldTexts(f, s);
  companionTexts(f);
}

}  // namespace durno::nozrpt
