// The internal-pressure report of one pressure part: the equation texts, the frame that every
// call runs (page break, side pressures and radiography designation, clad texts, net values,
// material description), the cylinder section with its nozzle-neck blocks, and the closing
// section that hands the last block over and adds the component-38 block, the Appendix
// 1-4(f) knuckle blocks and the Division 2 head blocks. The sections of the heads, covers
// and cones are in ip_report_heads.cpp.
//
// The routine calculates nothing new: it prints the part's saved results from PRTREC.

#include "shells/ip_report.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "frame/vocabulary.hpp"
#include "materials/prop.hpp"
#include "report/composer.hpp"
#include "report/report_blocks.hpp"
#include "report/report_file.hpp"
#include "shells/component_record.hpp"
#include "shells/head_record.hpp"
#include "shells/ip_report_fields.hpp"
#include "shells/shell_design.hpp"

namespace durno {

namespace cn = Component;

namespace ipreport {

namespace {

constexpr I64 kComposeUnit = kDelimitedUnit;  // 99: compose into the RPTBLOCK value line

// The equation slots: formula text, slot length.
struct EquationSlot {
  std::string_view formula;
  std::size_t length;
};
constexpr std::array<EquationSlot, 31> kEquationSlots = {{
    {"t=(P*OR/(S*E+0.4*P))+cai+cao+tol", 48},                                   // 1 cylinder, outside
    {"t=(P*IR/(2*S*E+0.4*P))+cai+cao+tol", 48},                                 // 2 longitudinal stress
    {"t = (P*OD*K / (2*S*E+2*P*(K-0.1)))+cai+cao+tol", 48},                     // 3 ellipsoidal, outside
    {"t=(P*IR/(S*E-0.6*P))+cai+cao+tol", 48},                                   // 4 cylinder, inside
    {"t=(P*IR/(S*E-0.6*P))+cai+cao+tol+tc", 48},                                // 5
    {"t=(P*OR/(S*E+0.4*P))+cai+cao+tol+tc", 48},                                // 6
    {"t=(P*IR/(S*E-0.6*P))+cai+cao+tol+tc*(1-Sc/Sb)", 48},                      // 7
    {"t=(P*OR/(S*E+0.4*P))+cai+cao+tol+tc*(1-Sc/Sb)", 48},                      // 8
    {"t = (P*ID*K / (2*S*E-0.2*P))+cai+cao+tol", 48},                           // 9 ellipsoidal, inside
    {"t = (P*ID*K/(2*S*E-0.2*P))+cai+cao+tol+tc", 48},                          // 10
    {"t = (P*OD*K/(2*S*E+2*P*(K-0.1)))+cai+cao+tol+tc", 48},                    // 11
    {"t = (P*ID*K/(2*S*E-0.2*P))+cai+cao+tol+tc*(1-Sc/Sb)", 60},                // 12
    {"t = (P*OD*K/(2*S*E+2*P*(K-0.1)))+cai+cao+tol+tc*(1-Sc/Sb)", 60},          // 13
    {"t = (P*L*M / (2*S*E-0.2*P))+cai+cao+tol", 48},                            // 14 torispherical, inside
    {"t = (P*LO*M / (2*S*E+P*(M-0.2))+cai+cao+tol", 48},                        // 15 torispherical, outside
    {"t = (P*L*M / (2*S*E-0.2*P))+cai+cao+tol+tc", 48},                         // 16
    {"t = (P*LO*M / (2*S*E+P*(M-0.2))+cai+cao+tol+tc", 48},                     // 17
    {"t = (P*L*M/(2*S*E-0.2*P))+cai+cao+tol+tc*(1-Sc/Sb)", 60},                 // 18
    {"t = (P*LO*M/(2*S*E+P*(M-0.2))+cai+cao+tol+tc*(1-Sc/Sb)", 60},             // 19
    {"t = (P*ID/(2*COS(Alpha)*(S*E-0.6*P))+cai+cao+tol", 48},                   // 20 cone, inside
    {"t = (P*Do/(2*COS(Alpha)*(S*E+0.4*P))+cai+cao+tol", 48},                   // 21 cone, outside
    {"t = (P*D/(2*COS(Alpha)*(S*E-0.6*P))+cai+cao+tol+tc", 61},                 // 22
    {"t = (P*D/(2*COS(Alpha)*(S*E-0.6*P))+cai+cao+tol+tc*(1-Sc/Sb)", 61},       // 23
    {"t = (P*Do/(2*COS(Alpha)*(S*E+0.4*P))+cai+cao+tol+tc", 61},                // 24
    {"t = (P*Do/(2*COS(Alpha)*(S*E+0.4*P))+cai+cao+tol+tc*(1-Sc/Sb)", 61},      // 25
    {"t = (P*RI / (2*S*E-0.2*P))+cai+cao+tol", 48},                             // 26 hemisphere, inside
    {"t = (P*RO / (2*S*E+0.8*P))+cai+cao+tol", 48},                             // 27 hemisphere, outside
    {"t = d*Sqrt(CF*P/S*E)+cai+cao+tol+tc", 48},                                // 28 flat head
    {"t = d*Sqrt(CF*P/S*E)+cai+cao+tol+tc*(1-Sc/Sb)", 48},                      // 29
    {"t = 5*P*L/(6*S)+cai+cao+tol+tc", 48},                                     // 30 dished cover
    {"t = 5*P*L/(6*S)+cai+cao+tol+tc*(1-Sc/Sb)", 48},                           // 31
}};

constexpr bool slotsFit() {
  for (const EquationSlot& s : kEquationSlots) {
    if (s.formula.size() > s.length || s.length > 61) return false;
  }
  return true;
}
static_assert(slotsFit(), "every formula fits its slot");

// "EQUATION" and five digits.
std::string equationId(int number) {
  std::string digits = std::to_string(number);
  return "EQUATION" + std::string(5 - std::min<std::size_t>(5, digits.size()), '0') + digits;
}

// Overwrites the slots with their formulas, or under the formatted report with their ids.
void setEquationSlots(bool rtf) {
  IpReportKept& k = kept();
  if (k.slotsSet && !rtf) return;
  for (std::size_t i = 0; i < kEquationSlots.size(); ++i) {
    const std::string id = equationId(static_cast<int>(i + 1));
    const std::string_view text = rtf ? std::string_view(id) : kEquationSlots[i].formula;
    assignText(std::span<char>(k.slots[i].data(), kEquationSlots[i].length), text);
  }
  k.slotsSet = true;
}

std::string_view blankText() { return " "; }

// Text from `position` (from 1) of the K_KVOS area to its end.
std::string_view kvosFrom(I64 position) {
  const std::string_view area = vocabularyAreas().kvos.view();
  return area.substr(static_cast<std::size_t>(position - 1));
}

// Vocabulary lists of K_KVOS: first character, item length, item count.
struct KvosList {
  I64 first;
  I64 length;
  I64 count;
  const char* name;
};
constexpr KvosList kLines{1, 80, 165, "line"};
constexpr KvosList kItems24{17201, 24, 50, "24-character item"};
constexpr KvosList kItems4{19121, 4, 50, "4-character item"};

std::string_view kvosEntry(const KvosList& list, I64 k) {
  if (k < 1 || k > list.count) {
    traceLine("K_IPREP: K_KVOS has no " + std::string(list.name) + " " +
              (k == kNoInteger ? std::string("(not a number)") : std::to_string(k)) + "; a blank is printed");
    return blankText();
  }
  return kvosFrom(list.first + (k - 1) * list.length);
}

bool isNozzle(I64 n) { return n >= cn::kFirstNozzleNeck && n <= cn::kLastNozzleNeck; }

void composeNumber(std::string_view mode, const Field& f, FieldValue v) {
  auto& vl = engine().rptblock.valueLine;
  if (f.unit.empty()) {
    RLINE2(kComposeUnit, mode, 0, vl, FieldPair(f.code, v));
  } else if (f.unit.front() == 'W' || f.unit.front() == 'C') {
    RLINE4(kComposeUnit, mode, 0, vl, FieldPair(f.code, v), f.unit, f.text);
  } else {
    RLINE3(kComposeUnit, mode, 0, vl, FieldPair(f.code, v), f.unit);
  }
}

void composeText(std::string_view mode, std::string_view code, std::string_view text) {
  RLINE3(kComposeUnit, mode, 0, engine().rptblock.valueLine, code, text);
}

}  // namespace

IpReportKept& kept() { return engine().kept<IpReportKept>(); }

std::string_view equationSlot(int k) {
  if (k < 1 || k > static_cast<int>(kEquationSlots.size())) return blankText();
  const auto i = static_cast<std::size_t>(k - 1);
  return std::string_view(kept().slots[i].data(), kEquationSlots[i].length);
}

std::string_view kvosLine(I64 line) { return kvosEntry(kLines, line); }
std::string_view kvosItem24(I64 item) { return kvosEntry(kItems24, item); }
std::string_view kvosItem4(I64 item) { return kvosEntry(kItems4, item); }

I64 integerPart(Real x) {
  if (!std::isfinite(x) || std::fabs(x) >= 1.0e15f) return kNoInteger;
  return static_cast<I64>(x);  // truncates towards zero
}

I64 roundedHalfAway(Real x) {
  if (!std::isfinite(x) || std::fabs(x) >= 1.0e15f) return kNoInteger;
  return static_cast<I64>(std::round(x));  // std::round takes halves away from zero
}

Choice firstMark(bool below, std::string_view code) {
  return below ? textChoice(code, kvosLine(32)) : textChoice("W00L01", blankText());
}

Choice secondMark(bool below, bool suppressed, std::string_view code) {
  return below && !suppressed ? textChoice(code, kvosLine(41)) : textChoice("W00L01", blankText());
}

void writeFields(Call& call, std::span<const Field> rows) {
  const auto& pr = engine().prtrec;
  for (const Field& f : rows) {
    if ((f.when == When::kDiv1 && call.div2) || (f.when == When::kDiv2 && !call.div2)) continue;
    const std::string_view mode = call.lineOpen ? "6" : "5";
    switch (f.src) {
      case Src::kWord:
        composeNumber(mode, f, pr(f.arg));
        break;
      case Src::kReal:
        composeNumber(mode, f, call.reals[f.arg]);
        break;
      case Src::kInteger:
        composeNumber(mode, f, call.integers[f.arg]);
        break;
      case Src::kText:
        composeText(mode, f.code, call.texts[f.arg]);
        break;
      case Src::kLiteral:
        composeText(mode, f.code, f.text);
        break;
      case Src::kVocabularyLine:
        composeText(mode, f.code, kvosLine(static_cast<I64>(f.arg)));
        break;
      case Src::kChoice: {
        const Choice& c = call.choices[f.arg];
        if (!c.present) continue;  // no field at all
        if (c.number) {
          composeNumber(mode, Field{Src::kWord, 0, c.code, c.unit, {}, When::kAlways}, c.value);
        } else {
          composeText(mode, c.code, c.text);
        }
        break;
      }
      case Src::kWordOrDash:
        if (pr(f.arg) > 0.0f) {
          composeNumber(mode, f, pr(f.arg));
        } else {
          composeText(mode, "W00L01", "-");
        }
        break;
      case Src::kRealOrDash:
        if (call.reals[f.arg] > 0.0f) {
          composeNumber(mode, f, call.reals[f.arg]);
        } else {
          composeText(mode, "W00L01", "-");
        }
        break;
      case Src::kWordNonZeroOrDash:
        if (pr(f.arg) != 0.0f) {
          composeNumber(mode, f, pr(f.arg));
        } else {
          composeText(mode, "W00L01", "-");
        }
        break;
    }
    call.lineOpen = true;
  }
}

void startEmptyLine(Call& call) {
  RLINE1(kComposeUnit, "5", 0, engine().rptblock.valueLine);
  call.lineOpen = true;
}

void setBlockId(std::string_view blockId) { engine().rptblock.blockId.assign(blockId); }

void handOver(Call& call, std::string_view blockId) {
  ReportBlockArea& rb = engine().rptblock;
  rb.blockId.assign(blockId);
  REPBLK(call.mode, rb.blockId.view(), rb.valueLine.span(), rb.textLine.span(), rb.status.span());
  call.lineOpen = false;
}

void prepareCladBlock(Call& call) {
  EngineState& st = engine();
  Real zero = 0.0f;
  PROP(PropertyCode::kDescription, st.cmptab.get(call.component, Cmptab::kCladMaterial), zero, 0.0f, 0.0f);
  call.cladMaterial = st.matprop.description;
  call[T::kCladMaterial] = call.cladMaterial.view();
  st.prtrec(Calcwork::kCladAllowableStress) = st.cmptab.get(call.component, Cmptab::kCladAllowableStress);
}

namespace {

// ---------------------------------------------------------------------------------------
// Cylinder section (PartType 0).

// Clad block "K_AC0101".
constexpr Field kCylinderCladBlock[] = {
    text(T::kTitle, "W00L24"),                                   // 1
    text(T::kMaterial, "W00L60"),                                // 2 base metal
    text(T::kCladMaterial, "W00L60"),                            // 3 cladding
    word(rec::kDesignPressure, "E00A2400", kStress),             // 4 design pressure
    word(rec::kDesignTemperature, "E00A2200", kTemperature),     // 5 design temperature
    real(R::kSidePressureA, "E00A2400", kStress),              // 6
    realOrDash(R::kSidePressureB, "E00A2400", kStress),              // 7
    word(rec::kAllowableStress, "E00A0200", kStress),            // 8 allowable stress of the base metal
    text(T::kCladSpec, "W00L11"),                                // 9
    word(Calcwork::kCladAllowableStress, "E00A0200", kStress),   // 10 allowable stress of the cladding
    word(rec::kTemaMinimum, "E00A8200", kLength),                // 11 TEMA minimum
    real(R::kNetThickness, "E00A8200", kLength),                 // 12
    real(R::kCladThickness, "E00A8200", kLength),                // 13
    text(T::kJointItem, "W00L08"),                               // 14 radiography
    word(rec::kJointEfficiency, "E00L2200"),                     // 15 joint efficiency
    word(rec::kCorrosionAllowance, "E00A8200", kLength),         // 16 corrosion allowance
    word(rec::kFurtherAllowance, "E00A8200", kLength),           // 17
    word(rec::kToleranceOrExtraAllowance, "E00A8200", kLength),  // 18
    word(rec::kOutsideDiameter, "E00A8200", kLength),            // 19 outside diameter
    text(T::kRadiusLabel, "W00L02"),                             // 20
    real(R::kHalfDiameter, "E00A8200", kLength),                 // 21
    text(T::kFormula, "W00L48"),                                 // 22
    word(rec::kRequiredThickness, "E00A8200", kLength),          // 23 required thickness
    text(T::kParagraph, "W00L11"),                               // 24
    word(rec::kThickness, "E00A8200", kLength),                  // 25 thickness
    word(rec::kEffectiveThickness, "E00A8200", kLength),         // 26 thickness with clad credit
    text(T::kCladCreditItem, "W00L03"),                          // 27
    word(rec::kSecondJointEfficiency, "E00L2200"),               // 28 second joint efficiency
    real(R::kRequiredThicknessE2, "E00A8200", kLength),          // 29
};

// Plain line, fields 1-12.
constexpr Field kCylinderPlainStart[] = {
    text(T::kTitle, "W00L24"),                                // 1
    text(T::kDiv2Edition, "W00L33", When::kDiv2),             // 2
    choice(C::kA),                                            // 3 differential-pressure line or " "
    text(T::kMaterial, "W00L60"),                             // 4
    choice(C::kB),                                            // 5 component-38 mark line or " "
    word(rec::kDesignPressure, "E00A2400", kStress),          // 6
    word(rec::kDesignTemperature, "E00A2200", kTemperature),  // 7
    real(R::kSidePressureA, "E00A2400", kStress),           // 8
    realOrDash(R::kSidePressureB, "E00A2400", kStress),           // 9
    text(T::kJointItem, "W00L08"),                            // 10
    word(rec::kJointEfficiency, "E00L2200"),                  // 11
    word(rec::kAllowableStress, "E00A0300", kStress),         // 12
};

// Fields 13-15, for a part without nozzle-neck values.
constexpr Field kCylinderLongitudinal[] = {
    wordOrDash(rec::kJointEfficiencyLongitudinal, "E00L2200"),           // 13 joint efficiency for longitudinal stress
    wordOrDash(rec::kAllowableStressLongitudinal, "E00A0300", kStress),  // 14 allowable stress for longitudinal stress
    choice(C::kC),  // 15 UG-16 minimum (word 207), "-" for component 38
};

// Fields 16-22.
constexpr Field kCylinderGeometry[] = {
    word(rec::kCorrosionAllowance, "E00A8200", kLength),         // 16
    word(rec::kFurtherAllowance, "E00A8200", kLength),           // 17
    word(rec::kToleranceOrExtraAllowance, "E00A8300", kLength),  // 18
    word(rec::kTemaMinimum, "E00A8200", kLength),                // 19
    word(rec::kOutsideDiameter, "E00A8200", kLength),            // 20
    text(T::kRadiusLabel, "W00L02"),                             // 21
    real(R::kHalfDiameter, "E00A8200", kLength),                 // 22
};

// Division 2 ending, "K_NP0033".
constexpr Field kCylinderDiv2Ending[] = {
    real(R::kDiameter, "E00A8200", kLength),                            // 23
    word(rec::kRequiredWithAllowancesAsDesigned, "E00A8200", kLength),  // 24
    word(rec::kThickness, "E00A8200", kLength),                         // 25
    choice(C::kD),                                                      // 26 thickness mark
    choice(C::kE),                                                      // 27 second thickness mark
};

// Division 1 ending, fields 23-25.
constexpr Field kCylinderDiv1Ending[] = {
    text(T::kFormula, "W00L45"),                                        // 23
    word(rec::kRequiredWithAllowancesAsDesigned, "E00A8200", kLength),  // 24
    text(T::kParagraph, "W00L11"),                                      // 25
};

// Cylinder ending, "K_AC0001" ("K_AC0159" for components 5-7), fields 26-33.
constexpr Field kCylinderEnding[] = {
    text(T::kLongitudinalFormula, "W00L48"),                      // 26
    wordOrDash(rec::kRequiredLongitudinal, "E00A8200", kLength),  // 27 required thickness for longitudinal stress
    literal("UG-27(c)(2)", "W00L11"),                             // 28
    word(rec::kThickness, "E00A8200", kLength),                   // 29
    choice(C::kD),                                                // 30 thickness mark
    choice(C::kE),                                                // 31 second thickness mark
    choice(C::kA),                                                // 32 E2, "-" for component 38
    choice(C::kB),                                                // 33 required thickness with E2, "-" for component 38
};

// Nozzle-neck ending, "K_AC0087", fields 26-34.
constexpr Field kNeckEnding[] = {
    word(Calcwork::Neck::kOtherLoadingsWithAllowances, "E00A4200", kLength),  // 26 thickness for other loadings
    wordNonZeroOrDash(Calcwork::Neck::kUg45Tb, "E00A4200", kLength),          // 27 tb
    wordNonZeroOrDash(Calcwork::Neck::kUg45b4, "E00A4200", kLength),          // 28 standard wall
    word(Calcwork::Neck::kLargestB, "E00A4200", kLength),                     // 29
    wordNonZeroOrDash(Calcwork::Neck::kUg45b1, "E00A4200", kLength),          // 30 neck value plus allowances
    word(Calcwork::Neck::kUg16Minimum, "E00A4200", kLength),                  // 31 UG-16 minimum
    choice(C::kA),                                                            // 32 nozzle type 6 line or " "
    wordNonZeroOrDash(Calcwork::Neck::kUg45b2, "E00A4200", kLength),          // 33 external-pressure thickness
    word(Calcwork::Neck::kUg45Ta, "E00A4200", kLength),                       // 34 ta, internal or external
};

// Nominal-thickness check, "K_AC0088": the thickness below the UG-45 thickness.
constexpr Field kNeckCheckBelow[] = {
    word(Calcwork::Neck::kGoverning, "E00A4200", kLength),  // 1
    literal("(user)", "W00L06"),                            // 2
    word(rec::kThickness, "E00A4200", kLength),             // 3
    literal("(program)", "W00L09"),                         // 4
    literal("Nominal thickness:", "W00L18"),                // 5
    choice(C::kA),                                          // 6 "tnom =" (its equation id under RTF)
    real(R::kNominalNeckThickness, "E00A4200", kLength),    // 7
    vocabularyLine(32, "W00L49"),                           // 8 thickness mark
    choice(C::kB),                                          // 9 TreqLabel
    word(Calcwork::Neck::kGoverning, "E00A4200", kLength),  // 10
};

// The same block when the thickness is not below.
constexpr Field kNeckCheckNotBelow[] = {
    word(Calcwork::Neck::kGoverning, "E00A4200", kLength),  // 1
    literal(" "),                                           // 2
    word(rec::kThickness, "E00A4200", kLength),             // 3
    literal(" "),                                           // 4
    literal(" "),                                           // 5
    literal(" "),                                           // 6
    literal(" "),                                           // 7
    literal(" "),                                           // 8
    literal(" "),                                           // 9
    literal(" "),                                           // 10
};

// Relative difference under which two thicknesses of the same part count as one.
constexpr Real kSameThickness = 1.0e-5f;

void cylinderSection(Call& call) {
  EngineState& st = engine();
  auto& pr = st.prtrec;
  const ComponentTable& ct = st.cmptab;
  const I64 n = call.component;

  const bool outside = pr(rec::kDimensionBasis) == 1.0f;
  int formulaSlot = 0;
  if (outside) {
    call[T::kRadiusLabel] = "OR";
    call[R::kHalfDiameter] = pr(rec::kOutsideDiameter) * 0.5f;
    formulaSlot = 1;
    call[T::kParagraph] = "APP.1-1(A)";
  } else {
    call[T::kRadiusLabel] = "IR";
    call[R::kHalfDiameter] = pr(rec::kCorrodedInsideDiameter) * 0.5f;
    formulaSlot = 4;
    call[T::kParagraph] = "UG-27(c)(1)";
  }
  // The required thickness printed beside the paragraph (word 24) is the larger of the
  // circumferential and the longitudinal one: when a weak circumferential seam makes the
  // longitudinal stress govern, the two are the same thickness and the line names UG-27(c)(2).
  const Real governing = pr(rec::kRequiredWithAllowancesAsDesigned);
  const Real longitudinal = pr(rec::kRequiredLongitudinal);
  if (governing > 0.0f && longitudinal > 0.0f && longitudinal >= governing * (1.0f - kSameThickness))
    call[T::kParagraph] = "UG-27(c)(2)";
  const bool cladMaterial = ct.get(n, Cmptab::kCladMaterial) > 0.0f;
  if (n != cn::kTubes && !(pr(Calcwork::Neck::kNeckValue) > 0.0f) && cladMaterial) {
    formulaSlot = outside ? 8 : 7;
    if (call.cladCreditCode == 2) formulaSlot = outside ? 6 : 5;
  }
  call[T::kFormula] = equationSlot(formulaSlot);
  call[T::kLongitudinalFormula] = equationSlot(2);
  call[R::kDiameter] = 2.0f * call[R::kHalfDiameter];

  I64 radiographyItem = integerPart(pr(rec::kRadiographyCode) + 19.0f);
  if (n == cn::kTubes && st.jobctl(Jobctl::kDesignCode) != 2.0f) radiographyItem = 19;
  call[T::kJointItem] = kvosItem24(radiographyItem);

  const bool neckValues = pr(Calcwork::Neck::kNeckValue) > 0.0f;
  if (cladMaterial && n != cn::kTubes && !isNozzle(n) && (!neckValues || st.jobctl(Jobctl::kRunPhase) == 2.0f)) {
    prepareCladBlock(call);
    writeFields(call, kCylinderCladBlock);
    setBlockId("K_AC0101");
    return;
  }

  // Plain line.
  const bool pressureDifference = st.inpval(Inpval::kDifferentialPressureOption) == 2.0f && n == cn::kTubes;
  call[C::kA] = pressureDifference ? textChoice("W00L23", kvosLine(75)) : textChoice("W00L01", " ");
  if (n == cn::kTubes && ct.get(cn::kTubes, Cmptab::kPartType) >= 2.0f) {
    IpReportKept& k = kept();
    ++k.markCounter;
    call[C::kB] = textChoice("W00L23", kvosLine(91 + k.markCounter));
  } else {
    call[C::kB] = textChoice("W00L01", " ");
  }
  writeFields(call, kCylinderPlainStart);

  if (call.div2) pr(Calcwork::Neck::kNeckValue) = 0.0f;  // Division 2 reports no nozzle-neck blocks
  const bool neck = pr(Calcwork::Neck::kNeckValue) > 0.0f;
  if (!neck) {
    call[C::kC] = n == cn::kTubes ? textChoice("W00L01", "-")
                          : numberChoice("E00A8200", pr(Calcwork::Neck::kUg16Minimum), kLength);
    writeFields(call, kCylinderLongitudinal);
  }
  writeFields(call, kCylinderGeometry);

  const Real thickness = pr(rec::kThickness);
  const Real required = pr(rec::kRequiredWithAllowancesAsDesigned);
  const Real ug16Minimum = pr(Calcwork::Neck::kUg16Minimum);
  const Real temaMinimum = pr(rec::kTemaMinimum);
  if (call.div2) {
    call[C::kD] = firstMark(thickness < required || thickness < ug16Minimum, "W00L70");
    call[C::kE] = secondMark(thickness > 0.0f && temaMinimum > 0.0f && thickness < temaMinimum,
                             call.markSuppression || isNozzle(n), "W00L70");
    writeFields(call, kCylinderDiv2Ending);
    setBlockId("K_NP0033");
    return;
  }

  writeFields(call, kCylinderDiv1Ending);
  if (neck) {
    // The nozzle type code belongs to nozzles 61-70; a neck reported under its parent's
    // number (configuration 8) has none.
    const bool typeSix = isNozzle(n) && integerPart(ct.get(n, Cmptab::kNozzleType)) == 6;
    call[C::kA] = typeSix ? textChoice("W00L27", kvosLine(140)) : textChoice("W00L01", " ");
    writeFields(call, kNeckEnding);
    handOver(call, "K_AC0087");

    // The neck's nominal thickness: its own record word, or for a nozzle the designed neck
    // thickness that the cylinder design stored for it in this run.
    const Real designedNeck = isNozzle(n) ? ct.get(n + 10, Cmptab::kDesignedNeckThickness) : 0.0f;
    call[R::kNominalNeckThickness] = designedNeck > 0.0f ? designedNeck : pr(rec::kThickness);
    call[C::kA] = call.rtf ? textChoice("W00L13", "EQUATION00506") : textChoice("W00L06", "tnom =");
    call[C::kB] = textChoice(call.rtf ? "W00L14" : "W00L07", kept().treqLabel.view());
    startEmptyLine(call);
    if (pr(rec::kThickness) < pr(Calcwork::Neck::kGoverning)) {
      writeFields(call, kNeckCheckBelow);
    } else {
      writeFields(call, kNeckCheckNotBelow);
    }
    setBlockId("K_AC0088");
    return;
  }

  const bool belowGreater =
      !std::isnan(required) && !std::isnan(longitudinal) && thickness < std::max(required, longitudinal);
  call[C::kD] = firstMark(belowGreater || thickness < ug16Minimum, "W00L70");
  call[C::kE] = secondMark(thickness < temaMinimum, call.markSuppression, "W00L70");
  const bool tubes = n == cn::kTubes;
  call[C::kA] = tubes ? textChoice("W00L01", "-") : numberChoice("E00L2200", pr(rec::kSecondJointEfficiency), {});
  call[C::kB] = tubes ? textChoice("W00L01", "-") : numberChoice("E00A8200", call[R::kRequiredThicknessE2], kLength);
  writeFields(call, kCylinderEnding);
  setBlockId(n >= cn::kFrontHead && n <= cn::kShellCover ? "K_AC0159" : "K_AC0001");
}

// ---------------------------------------------------------------------------------------
// Closing section.

constexpr Field kComponent38Block[] = {
    real(R::kComponent38First, "E00A4200", kLength),
    real(static_cast<R>(static_cast<std::size_t>(R::kComponent38First) + 1), "E00A4200", kLength),
    real(static_cast<R>(static_cast<std::size_t>(R::kComponent38First) + 2), "E00A4200", kLength),
    real(static_cast<R>(static_cast<std::size_t>(R::kComponent38First) + 3), "E00A4200", kLength),
    real(static_cast<R>(static_cast<std::size_t>(R::kComponent38First) + 4), "E00A4200", kLength),
    real(static_cast<R>(static_cast<std::size_t>(R::kComponent38First) + 5), "E00A4200", kLength),
    real(R::kComponent38Last, "E00A4200", kLength),
};

// Appendix 1-4(f): the knuckle geometry and stresses, "K_AC0116".
constexpr Field kKnuckleBlock[] = {
    word(Calcwork::Head::kKnuckleYield, "E00A0200", kStress),      // Sy
    word(Calcwork::Head::kKnuckleModulus, "E00A0000", kStress),    // E
    word(Calcwork::Head::kCheckThickness, "E00A4200", kLength),    // t
    word(Calcwork::Head::kCheckCrownRadius, "E00A8200", kLength),  // L
    word(Calcwork::Head::kKnuckleRadius, "E00A8200", kLength),     // r
    word(Calcwork::Head::kKnuckleDiameter, "E00A8200", kLength),   // D
    word(Calcwork::Head::kThicknessRatio, "E00L5500"),             // t/L
    word(Calcwork::Head::kKnuckleRoverD, "E00L2200"),              // r/D
    word(Calcwork::Head::kKnuckleThickness, "E00A4200", kLength),  // raised thickness plus allowances
    text(T::kC1, "W00L15"),
    word(Calcwork::Head::kKnuckleC1, "E00L3300"),                  // C1
    text(T::kC2, "W00L15"),
    word(Calcwork::Head::kKnuckleC2, "E00L3300"),                  // C2
    word(Calcwork::Head::kKnuckleSe, "E00A0200", kStress),         // Se
    word(Calcwork::Head::kKnuckleA, "E00A8200", kLength),          // a
    word(Calcwork::Head::kKnuckleB, "E00A8200", kLength),          // b
    word(Calcwork::Head::kKnuckleBeta, "E00L3300"),                // beta
    word(Calcwork::Head::kKnucklePhi, "E00L3300"),                 // phi
    text(T::kC, "W00L17"),
    word(Calcwork::Head::kKnuckleC, "E00L3300"),                   // c
    word(Calcwork::Head::kKnuckleRe, "E00A8200", kLength),         // Re
};

// Appendix 1-4(f): the pressures, "K_AC0117".
constexpr Field kKnucklePressureBlock[] = {
    word(Calcwork::Head::kKnucklePe, "E00A1200", kStress),        // Pe
    word(Calcwork::Head::kKnucklePy, "E00A1200", kStress),        // Py
    word(Calcwork::Head::kKnuckleG, "E00L3300"),                  // Pe/Py
    text(T::kPck, "W00L17"),
    word(Calcwork::Head::kKnucklePck, "E00A1300", kStress),       // Pck
    word(Calcwork::Head::kKnucklePa, "E00A1300", kStress),        // Pak
    word(Calcwork::Head::kKnucklePressure, "E00A1300", kStress),  // P
};

// Division 2 torispherical head check.
constexpr Field kDiv2RatiosBlock[] = {  // "K_NP0038"
    word(Calcwork::Head::kDiv2LoverD, "E00L4400"),
    word(Calcwork::Head::kDiv2RoverD, "E00L4400"),
    word(Calcwork::Head::kDiv2LoverT, "E00L4400"),
    word(Calcwork::Head::kDiv2Beta, "E00L4400"),
    word(Calcwork::Head::kDiv2Phi, "E00L4400"),
    word(Calcwork::Head::kDiv2Re, "E00A8200", kLength),
};
constexpr Field kDiv2CoefficientsBlock[] = {  // "K_NP0039"
    word(Calcwork::Head::kDiv2C1, "E00L4400"),
    word(Calcwork::Head::kDiv2C2, "E00L4400"),
    word(Calcwork::Head::kDiv2Pe, "E00A2200", kStress),
    word(Calcwork::Head::kDiv2Py, "E00A2200", kStress),
};
constexpr Field kDiv2KnuckleBlock[] = {  // "K_NP0040"
    word(Calcwork::Head::kDiv2G, "E00L4400"),
    word(Calcwork::Head::kDiv2Pck, "E00A2200", kStress),
    word(Calcwork::Head::kDiv2Pak, "E00A2200", kStress),
};
constexpr Field kDiv2AllowableBlock[] = {  // "K_NP0041"
    word(Calcwork::Head::kDiv2Pac, "E00A2200", kStress),
    word(Calcwork::Head::kDiv2Pa, "E00A2200", kStress),
    choice(C::kA),
};

void closingSection(Call& call) {
  EngineState& st = engine();
  auto& pr = st.prtrec;
  const ComponentTable& ct = st.cmptab;
  const I64 n = call.component;

  // 1. The section's last block.
  handOver(call, st.rptblock.blockId.view());

  // 2. Component 38.
  if (st.inpval(Inpval::kRearEndType) == 7.0f && ct.get(cn::kJobCodes, Cmptab::kTemaClassCode) <= 3.0f &&
      n == cn::kTubes) {
    const Real extra = ct.get(cn::kTubeAllowanceCell, Cmptab::kPipeShellExtraAllowance);
    const Real values[7] = {
        ct.get(cn::kTubes, Cmptab::kPipeShellWall),
        std::max(ct.get(cn::kTubes, Cmptab::kPipeShellFirstRequired),
                 ct.get(cn::kTubes, Cmptab::kPipeShellSecondRequired)) - extra,
        ct.get(cn::kTubes, Cmptab::kOutsideDiameter),
        extra,
        ct.get(cn::kTubes, Cmptab::kPipeShellFirstRequired) - extra,
        ct.get(cn::kTubes, Cmptab::kPipeShellSecondRequired) - extra,
        ct.get(cn::kTubes, Cmptab::kPipeShellMinimumWall)};
    for (std::size_t i = 0; i < 7; ++i) call.reals[static_cast<std::size_t>(R::kComponent38First) + i] = values[i];
    startEmptyLine(call);
    writeFields(call, kComponent38Block);
    handOver(call, "K_AC0113");
  }

  // 3. Appendix 1-4(f) knuckle check of thin ellipsoidal and torispherical heads.
  if (knuckleCheckReported()) {
    if (pr(Calcwork::Head::kKnuckleRoverD) > 0.08f) {
      call[T::kC1] = call.rtf ? "EQUATION00037" : "0.692*r/D+0.605";
      call[T::kC2] = call.rtf ? "EQUATION00038" : "1.46-2.6*r/D";
    } else {
      call[T::kC1] = call.rtf ? "EQUATION00035" : "9.31*r/D-0.086";
      call[T::kC2] = call.rtf ? "EQUATION00036" : "1.25";
    }
    if (pr(Calcwork::Head::kKnucklePhi) < pr(Calcwork::Head::kKnuckleBeta)) {
      call[T::kC] = call.rtf ? "EQUATION00039" : "a/(Cos(Beta-Phi))";
    } else {
      call[T::kC] = call.rtf ? "EQUATION00040" : "a";
    }
    writeFields(call, kKnuckleBlock);
    handOver(call, "K_AC0116");

    if (pr(Calcwork::Head::kKnuckleG) <= 1.0f) {
      call[T::kPck] = call.rtf ? "EQUATION00041" : "0.6*Pe";
    } else if (pr(Calcwork::Head::kKnuckleG) <= 8.29f) {
      call[T::kPck] = call.rtf ? "EQUATION00042" : "0.408*Py+0.192*Pe";
    } else {
      call[T::kPck] = call.rtf ? "EQUATION00043" : "2*Py";
    }
    writeFields(call, kKnucklePressureBlock);
    handOver(call, "K_AC0117");
  }

  // 4. Division 2 head blocks, after the Division 2 ending of an ellipsoidal or
  // torispherical head in this call.
  if (call.div2 && call.div2HeadFlag) {
    writeFields(call, kDiv2RatiosBlock);
    handOver(call, "K_NP0038");
    writeFields(call, kDiv2CoefficientsBlock);
    handOver(call, "K_NP0039");
    writeFields(call, kDiv2KnuckleBlock);
    handOver(call, "K_NP0040");
    const bool belowPressure = pr(Calcwork::Head::kDiv2Pa) < pr(rec::head::kDesignPressure);
    call[C::kA] = belowPressure ? textChoice("W00L70", kvosLine(54)) : textChoice("W00L01", " ");
    writeFields(call, kDiv2AllowableBlock);
    handOver(call, "K_NP0041");
  }
}

// Clad plate specifications by the clad plate specification code of CMPTAB.
bool cladSpecification(Real code, std::string_view& text) {
  if (code == 0.0f || code == 4.0f) {
    text = "-";
  } else if (code == 1.0f) {
    text = "ASME SA-263";
  } else if (code == 2.0f) {
    text = "ASME SA-264";
  } else if (code == 3.0f) {
    text = "ASME SA-265";
  } else {
    return false;
  }
  return true;
}

}  // namespace

}  // namespace ipreport

namespace ipreport {
bool knuckleCheckReported() {
  const EngineState& st = engine();
  const Real thicknessRatio = st.prtrec(Calcwork::Head::kThicknessRatio);
  const Real partKind = st.prtrec(rec::kPartType);
  return st.cmptab.get(cn::kJobCodes, Cmptab::kRuleSetOption) <= 1.0f && thicknessRatio > 0.0f &&
         thicknessRatio < 0.002f && (partKind == 2.0f || partKind == 3.0f);
}
}  // namespace ipreport

void K_IPREP(std::string_view mode, I64 component, I64 part, I64 count, std::string_view title) {
  using namespace ipreport;
  if (partDesignCallNotes()) logStubCall("K_IPREP", mode, component, part, count, title);
  EngineState& st = engine();
  auto& pr = st.prtrec;
  // A part whose design refused its input (with an error), or whose record holds no thickness
  // at all (its design never ran), has no thickness to report: no page, rather than a page of
  // zeros.
  if (pr(rec::kPartType) == rec::kNotDesignedMark ||
      (!(pr(rec::kThickness) > 0.0f) && !(pr(rec::kRequiredWithAllowances) > 0.0f))) {
    traceLine("K_IPREP: part " + std::to_string(part) + " was not designed; no page is printed");
    return;
  }
  const ComponentTable& ct = st.cmptab;
  IpReportKept& k = kept();
  const I64 n = component;

  // Equation texts.
  const bool rtf = st.rtfsw > 0;
  setEquationSlots(rtf);

  Call call;
  call.mode = mode;
  call.component = n;
  call.rtf = rtf;
  call.div2 = st.inpval(Inpval::kDivisionRules) == 2.0f;
  call[T::kTitle] = title;
  call[N::kPartCounter] = part;
  call[N::kPartCount] = count;

  // 1. Division 2 head flag (Call starts clear) and the side designations.
  I64 shellDesignation = 0;
  I64 tubeDesignation = 0;

  // 2. The UG-16 minimums of a cylinder and of a head that the configuration driver keeps in
  // CMPTAB element 128. A cell the driver wrote in this run holds a minimum plus allowances,
  // which is above 0 (every run starts with the table clear); otherwise the part's own record
  // words stand.
  if (st.jobctl(Jobctl::kRunPhase) == 2.0f) {
    if (ct.get(cn::kUg16MinimumCell, Cmptab::kUg16MinimumCylinder) > 0.0f) {
      pr(Calcwork::Neck::kUg16Minimum) = ct.get(cn::kUg16MinimumCell, Cmptab::kUg16MinimumCylinder);
    }
    if (ct.get(cn::kUg16MinimumCell, Cmptab::kUg16MinimumHead) > 0.0f) {
      pr(Calcwork::Head::kUg16Minimum) = ct.get(cn::kUg16MinimumCell, Cmptab::kUg16MinimumHead);
    }
  }

  // 3. Radiography designations of the two sides.
  const Real defaultDesignation = st.jobctl(Jobctl::kDefaultRadiographyDesignation);
  if (defaultDesignation >= 1.0f) shellDesignation = tubeDesignation = integerPart(defaultDesignation);
  const Real shellItem = st.inpval(Inpval::kRadiographyDesignationShellSide);
  const Real tubeItem = st.inpval(Inpval::kRadiographyDesignationTubeSide);
  if (shellItem > 0.0f) shellDesignation = integerPart(shellItem);
  if (tubeItem > 0.0f) tubeDesignation = integerPart(tubeItem);

  // 4. Parent part.
  const I64 parent = isNozzle(n) ? integerPart(ct.get(n, Cmptab::kParentPart)) : n;

  // 5. Side designation and side pressures.
  I64 sideDesignation = 0;
  const bool shellSide = cn::isShellSidePart(parent);
  const bool tubeSide = cn::isTubeSidePart(parent);
  if (shellSide || (tubeSide && ct.get(cn::kTubeSide, Cmptab::kLayoutCode) == 5.0f)) {
    sideDesignation = shellDesignation;
    call[R::kSidePressureA] = ct.get(cn::kShellSidePressureCell, Cmptab::kSidePressureA);
    call[R::kSidePressureB] = ct.get(cn::kShellSidePressureCell, Cmptab::kSidePressureB);
  } else if (tubeSide) {
    sideDesignation = tubeDesignation;
    call[R::kSidePressureA] = ct.get(cn::kTubeSidePressureCell, Cmptab::kSidePressureA);
    call[R::kSidePressureB] = ct.get(cn::kTubeSidePressureCell, Cmptab::kSidePressureB);
  }
  if (n == cn::kTubes) {
    call[R::kSidePressureA] = ct.get(cn::kTubeSidePressureCell, Cmptab::kSidePressureA);
    call[R::kSidePressureB] = ct.get(cn::kTubeSidePressureCell, Cmptab::kSidePressureB);
  }

  // 6. The designation the weld-efficiency routine wrote for the component; designations 1
  // and 2 make the radiography item name the designation. A part whose joint rules took no
  // designation (its driver designs it without its component number) keeps its own
  // radiography on the page, as its efficiency does.
  const I64 designationRow = cn::kRadiographyDesignationOffset + n;
  if (sideDesignation > 0 && n <= cn::kShellCover) {
    const Real recorded = ct.get(designationRow, Cmptab::kRadiographyDesignation);
    sideDesignation = recorded > 0.0f ? integerPart(recorded) : 0;
  }
  if (sideDesignation == 1) {
    pr(rec::kRadiographyCode) = -8.0f;
  } else if (sideDesignation == 2) {
    pr(rec::kRadiographyCode) = -7.0f;
  }

  // 7. Labels of the flat-head factor and of the nozzle-neck check.
  k.ug39Text.assign(rtf ? "EQUATION00032" : "UG-39(e)(2) h = SQRT(0.5/e) = ");
  k.treqLabel.assign(rtf ? "EQUATION00033" : "treq = ");
  call[T::kUg39Text] = k.ug39Text.view();
  call[T::kTreqLabel] = k.treqLabel.view();

  // 8. The floating-head cover of layout 3: check values the record lacks are taken from the
  // copies the head design keeps for component 6.
  if (n == cn::kRearHead && ct.get(cn::kTubeSide, Cmptab::kLayoutCode) == 3.0f) {
    constexpr std::size_t kWords[5] = {Calcwork::Head::kCheckThickness, Calcwork::Head::kCheckCrownRadius,
                                       Calcwork::Head::kThicknessRatio, Calcwork::Head::kNetThickness,
                                       Calcwork::Head::kUg16Minimum};
    for (std::size_t i = 0; i < 5; ++i) {
      const Real copy = st.conejn(conejn::kHeadCopies + i);
      if (!(pr(kWords[i]) > 0.0f) && copy > 0.0f) pr(kWords[i]) = copy;
    }
  }

  // The Division 2 edition line that the plain blocks print after the title.
  if (call.div2) {
    const I64 edition = roundedHalfAway(st.inpval(Inpval::kDivision2Edition));
    call[T::kDiv2Edition] = kvosLine(edition == kNoInteger ? kNoInteger : 116 + edition);
  }

  // 9. Mark suppression.
  call.markSuppression = ct.get(cn::kJobCodes, Cmptab::kTemaClassCode) == 9.0f;

  // 10. Appendix 1-4(f) coefficient texts.
  call[T::kC1] = call[T::kC2] = call[T::kC] = " ";

  // 11. Clad plate specification.
  std::string_view spec;
  if (cladSpecification(ct.get(cn::kCladSpecificationCell, Cmptab::kCladSpecification), spec))
    k.cladSpecText.assign(spec);
  call[T::kCladSpec] = k.cladSpecText.view();

  // 12. Clad credit code.
  Real creditCell = ct.get(cn::kJobOptionsCell, Cmptab::kCladCredit);
  if (n == cn::kShell || n == cn::kShellCover || n == cn::kLargeShell) {
    creditCell = ct.get(cn::kSideCladCreditCell, Cmptab::kShellSideCladCredit);
  } else if (n >= cn::kChannel && n <= cn::kRearHead) {
    creditCell = ct.get(cn::kSideCladCreditCell, Cmptab::kTubeSideCladCredit);
  }
  call.cladCreditCode = integerPart(creditCell);
  call[T::kCladCreditItem] = kvosItem4(call.cladCreditCode == 2 ? 13 : 14);

  // 13. Thickness less the cladding.
  call[R::kCladThickness] = ct.get(n, Cmptab::kCladThickness);
  call[R::kNetThickness] = pr(rec::kThickness) - call[R::kCladThickness];

  // 14. Page break.
  if (part % 2 != 0) WritePageBreak();

  // 15. Required thickness with E2. A record of a Division 2 design holds its material header
  // in words 27 and 29 (currency code, material group), no thickness with S/0.85.
  const bool stressOver085 = st.jobctl(Jobctl::kDesignCode) != 2.0f && pr(rec::kStressOver085) > 0.0f &&
                             pr(rec::kRequiredWithStressOver085) > 0.0f;
  call[R::kRequiredThicknessE2] = stressOver085 ? pr(rec::kRequiredWithStressOver085) : pr(rec::kRequiredWithE2);

  // 16. Clad thickness counted in the net required thickness.
  Real headClad = 0.0f;
  if (n >= cn::kFrontHead && n <= cn::kShellCover && ct.get(n, Cmptab::kPartType) == 3.0f && call.cladCreditCode == 2)
    headClad = ct.get(n, Cmptab::kCladThickness);

  // 17. Required thickness net of allowances.
  Real netRequired = pr(rec::kRequiredThickness) - pr(rec::kCorrosionAllowance) - pr(rec::kFurtherAllowance) - headClad;
  if (!(netRequired > 0.0f)) netRequired = pr(rec::kRequiredThickness) - pr(rec::kCorrosionAllowance) - headClad;
  if (!(netRequired > 0.0f)) netRequired = pr(rec::kRequiredThickness);
  call[R::kNetRequiredThickness] = netRequired;

  // 18. Description of the part's material.
  Real zero = 0.0f;
  PROP(PropertyCode::kDescription, pr(rec::kMaterial), zero, 0.0f, 0.0f);
  call.material = st.matprop.description;
  call[T::kMaterial] = call.material.view();

  // 19. The section of the part type, then the closing section.
  const Real typeWord = pr(rec::kPartType);
  const I64 partType = integerPart(typeWord + 1.0f) == kNoInteger ? kNoInteger : integerPart(typeWord + 1.0f) - 1;
  switch (partType) {
    case 0:
      cylinderSection(call);
      break;
    case 2:
      ellipsoidalHeadSection(call);
      break;
    case 3:
      torisphericalHeadSection(call);
      break;
    case 4:
      flatHeadSection(call);
      break;
    case 5:
      dishedCoverSection(call);
      break;
    case 6:
    case 8:
      coneSection(call);
      break;
    case 7:
      hemisphericalHeadSection(call);
      break;
    default:
      return;  // part type 1 or unknown: nothing is printed
  }
  closingSection(call);
}

}  // namespace durno
