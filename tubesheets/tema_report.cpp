// K_TSRPT: the first part of the TEMA fixed-tubesheet report of one result slot: the materials,
// design conditions, allowables, moduli and expansion coefficients, the three-part shell
// element when the calculation used one, the flanged extension and the temperatures, and the
// tubesheet thicknesses of the four design cases. Then the load-case part (K_TSLCASE).
#include <algorithm>
#include <cmath>
#include <string>

#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/vocabulary.hpp"
#include "materials/prop.hpp"
#include "report/page_heading.hpp"
#include "tubesheets/tema_report.hpp"
#include "tubesheets/tema_tubesheets.hpp"
#include "tubesheets/tsoper.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace temarpt {

std::string titleText(I64 slot, I64 titleSelector) {
  const VocabularyEntry& entry = kVocabularyTable[kKvosEntry];
  const std::string_view area = vocabularyAreas().kvos.view();
  const std::string_view text = titleSelector == 1 ? vocabularyLine(area, entry, kTitleSection, static_cast<int>(slot))
                                                   : vocabularyLine(area, entry, kLabelSection, kLabelLine);
  return std::string(text.substr(0, kTitleLength));
}

I64 unitSystem() { return wholePart(engine().jobctl(Jobctl::kUnitSystem)); }

bool jointCasesDesigned() {
  return word(TemaRec::kSpringRate) > 0.0f || word(TemaRec::kSpringRateCorroded) > 0.0f;
}

void caseCell(BlockLine& line, std::string_view code, std::size_t column, Real value) {
  if (column >= 2 && !jointCasesDesigned())
    line.text("W00L01", "-");
  else
    line.number(code, value);
}

void caseRun(BlockLine& line, std::string_view code, std::size_t first) {
  for (std::size_t c = 0; c < kPrintOrder.size(); ++c) caseCell(line, code, c, word(first + kPrintOrder[c]));
}

void pairRun(BlockLine& line, std::string_view code, std::size_t first) {
  for (std::size_t c = 0; c < kPairOrder.size(); ++c) caseCell(line, code, c, word(first + kPairOrder[c]));
}

void fourTimes(BlockLine& line, std::string_view code, Real value) {
  for (std::size_t c = 0; c < 4; ++c) caseCell(line, code, c, value);
}

void markedRun(BlockLine& line, std::string_view code, std::size_t first, const StressMarks& marks, int group) {
  for (std::size_t c = 0; c < kPrintOrder.size(); ++c) {
    const std::size_t o = kPrintOrder[c];
    caseCell(line, code, c, word(first + o));
    line.text("C00L01", std::string(1, marks.mark[static_cast<std::size_t>(group - 1)][o]));
  }
}

void combinationTable(BlockLine& line, std::string_view code, std::size_t first, std::size_t rows) {
  for (std::size_t i = 0; i < rows; ++i)
    for (std::size_t c = 0; c < kPrintOrder.size(); ++c) caseCell(line, code, c, word(first + rows * kPrintOrder[c] + i));
}

}  // namespace temarpt

namespace {

namespace R = TemaRec;
using namespace temarpt;

constexpr std::size_t kShortDescription = 60;
constexpr std::size_t kLongDescription = 65;
constexpr I64 kTwoMemberCode = 4;
// Slots 11-14 hold the tubesheet records; the side of the three-part shell element is the slot
// less 10, slots 13 and 14 (the second member) reporting side 2.
constexpr I64 kSlotBase = Component::kFrontTubesheet - 1;
constexpr I64 kSecondMemberSlotLast = Component::kMember2RearTubesheet;

std::string description(Real material, std::size_t length) {
  Real temperature = 0.0f;
  PROP(PropertyCode::kDescription, material, temperature, 0.0f, 0.0f);
  return std::string(engine().matprop.description.view().substr(0, length));
}

// The description of a part's own material; one without a description (none given, the
// allowable entered) prints "-".
std::string partMaterial(Real material, std::size_t length) {
  const std::string text = description(material, length);
  return text.find_first_not_of(' ') == std::string::npos ? std::string("-") : text;
}

struct Descriptions {
  std::string shell, second, tubes, tubesheet, member2;  // D1, D2, D3, D4, D5
};

Descriptions descriptions(Real construction) {
  EngineState& st = engine();
  Descriptions d;
  d.shell = partMaterial(word(R::kShellMaterial), kShortDescription);
  d.second = description(word(R::kTubesheetSetupValue), kShortDescription);
  d.tubes = partMaterial(word(R::kTubeMaterial), kShortDescription);
  d.tubesheet = partMaterial(word(R::kTubesheetMaterial), kLongDescription);
  d.member2 = description(st.cmptab(Component::kMember2Tubesheet, Cmptab::kMaterial), kLongDescription);
  if (construction == static_cast<Real>(kTwoMemberCode)) {
    d.tubesheet = partMaterial(st.cmptab(Component::kFrontTubesheet, Cmptab::kMaterial), kLongDescription);
    d.member2 = description(st.cmptab(Component::kMember2Tubesheet, Cmptab::kMaterial), kLongDescription);
  }
  return d;
}

class TubesheetPage {
 public:
  TubesheetPage(std::string_view mode, I64 slot, I64 selector) : mode_(mode), slot_(slot), selector_(selector) {}

  // Layout A: one tubesheet material, the four design temperatures.
  void layoutA(const Descriptions& d) {
    BlockLine line;
    title(line, slot_, selector_);
    line.text("W00L60", d.shell);
    line.text("W00L60", d.second);
    line.text("W00L65", d.tubesheet);
    line.text("W00L60", d.tubes);
    pressuresAndTemperatures(line);
    line.number("E00L1100", word(R::kTubesheetDesignTemperature));
    line.number("E00L1100", word(R::kTubePropertyTemperature));
    line.code(unitCode<quantity::kPressure>);
    line.number("E00L0200", word(R::kShellAllowable));
    line.number("E00L0200", word(R::kTubesheetAllowable));
    line.number("E00L0200", word(R::kTubeAllowable));
    line.code(unitCode<quantity::kTemperature>);
    line.number("E00L1100", word(R::kShellMetalTemperature));
    line.number("E00L1100", word(R::kTubesheetMeanTemperature));
    line.number("E00L1100", op_(Tsoper::kTubeMeanTemperature));
    line.code(unitCode<quantity::kPressure>);
    line.number("E00L0000", word(R::kShellModulus) * kModulusFactor);
    line.number("E00L0000", word(R::kTubesheetModulus) * kModulusFactor);
    line.number("E00L0000", word(R::kTubeModulus) * kModulusFactor);
    expansionAndAllowances(line);
    line.hand(mode_, "K_MB0017");
  }

  // Layout B (construction codes 2-4): both tubesheet members with their temperatures and
  // allowables from the two-member calculation.
  void layoutB(const Descriptions& d) {
    BlockLine line;
    title(line, slot_, selector_);
    line.text("W00L60", d.shell);
    line.text("W00L60", d.second);
    line.text("W00L60", d.tubesheet);
    line.text("W00L60", d.member2);
    line.text("W00L60", d.tubes);
    pressuresAndTemperatures(line);
    line.code(unitCode<quantity::kPressure>);
    line.number("E00L0200", word(R::kShellAllowable));
    line.number("E00L0200", word(R::kTubeAllowable));
    line.code(unitCode<quantity::kTemperature>);
    line.number("E00L0200", op_(Tsoper::kMemberValuesFirst));
    line.number("E00L0200", op_(Tsoper::kMemberValuesFirst + 1));
    line.code(unitCode<quantity::kPressure>);
    line.number("E00L0200", op_(Tsoper::kMemberValuesFirst + 2));
    line.number("E00L0200", op_(Tsoper::kMemberValuesFirst + 3));
    line.code(unitCode<quantity::kTemperature>);
    line.number("E00L1100", word(R::kShellMetalTemperature));
    line.number("E00L1100", op_(Tsoper::kTubeMeanTemperature));
    line.code(unitCode<quantity::kPressure>);
    line.number("E00L0000", word(R::kShellModulus) * kModulusFactor);
    line.number("E00L0000", word(R::kTubeModulus) * kModulusFactor);
    expansionAndAllowances(line);
    line.hand(mode_, "K_MB0080");
  }

  // The three-part shell element of side m (1 or 2).
  void shellElement(std::size_t m) {
    BlockLine line;
    line.value("E00A0000", op_(Tsoper::kShellModulusUsed + m - 1), unitCode<quantity::kPressure>);
    line.value("E00A1100", word(R::kShellMetalTemperature), unitCode<quantity::kTemperature>);
    line.value("E00A8100", op_(Tsoper::kShellLength + m - 1), unitCode<quantity::kLength>);
    for (std::size_t first : {Tsoper::kShellCourseLength, Tsoper::kShellCourseThickness, Tsoper::kShellMeanDiameter,
                              Tsoper::kElementCylLength, Tsoper::kElementCylThickness, Tsoper::kElementCylMeanDiameter,
                              Tsoper::kElementConeLength, Tsoper::kElementConeThickness})
      line.value("E00A8100", op_(first + m - 1), unitCode<quantity::kLength>);
    line.value("E00A0000", op_(Tsoper::kShellEqModulus + m - 1), unitCode<quantity::kPressure>);
    line.hand(mode_, "K_MB0088");
  }

  void extension(Real construction) {
    // R: a record without the extension's inside diameter prints 0 rather than a quotient.
    const Real inside = word(R::kExtensionInsideDiameter);
    const Real ratio = inside > 0.0f ? word(R::kExtensionOutsideDiameterThird) / inside : 0.0f;
    const bool singleMemberB = construction == 2.0f || construction == 3.0f;
    const Real allowable = singleMemberB ? op_(Tsoper::kExtensionAllowable) : word(R::kTubesheetAllowable);
    const Real moment = unitSystem() >= 2 ? word(R::kExtensionMoment) / kMomentDivisor : word(R::kExtensionMoment);
    BlockLine line;
    title(line, slot_, selector_);
    line.value("E00A1100", word(R::kTubesheetDesignTemperature), unitCode<quantity::kTemperature>);
    line.value("E00A0200", allowable, unitCode<quantity::kPressure>);
    line.value("E00A8000", word(R::kExtensionOutsideDiameterThird), unitCode<quantity::kLength>);
    line.value("E00A8000", inside, unitCode<quantity::kLength>);
    line.number("E00L8800", ratio);
    line.value("E00A8100", word(R::kOuterTubeLimit), unitCode<quantity::kLength>);
    line.value("E00A0000", moment, unitCode<quantity::kMoment>);
    line.value("E00A8100", word(R::kExtensionThickness), unitCode<quantity::kLength>);
    line.value("E00A1100", word(R::kShellTemperatureDifference), unitCode<quantity::kTemperature>);
    line.value("E00A1100", word(R::kTubeTemperatureDifference), unitCode<quantity::kTemperature>);
    line.value("E00A8000", word(R::kOverallTubeLength), unitCode<quantity::kLength>);
    line.value("E00A8200", -word(R::kDifferentialExpansion), unitCode<quantity::kLength>);
    line.hand(mode_, "K_MB0018");
  }

  void thicknesses() {
    BlockLine line;
    title(line, slot_, selector_);
    line.code(unitCode<quantity::kLength>);
    line.number("E00L8800", word(R::kLigamentEfficiency));
    // The entered thickness is the plate as built; beside it its effective (net) thickness, and
    // beside the required (net) thickness the thickness it asks of the plate with the allowances.
    const Real entered = word(R::kEnteredThickness);
    const Real allowances =
        word(R::kTubesheetCorrosionShellSide) + word(R::kTubesheetCorrosionTubeSide) + word(R::kGrooveExcess);
    for (Real shown : {entered, entered - allowances}) {
      for (int n = 0; n < 4; ++n) {
        if (entered > 0.0f && (n < 2 || jointCasesDesigned()))
          line.number("E00L8100", shown);
        else
          line.text("W00L01", "-");
      }
    }
    caseRun(line, "E00L8100", R::kRequiredThickness);
    for (std::size_t o : kPrintOrder) {
      const Real required = word(R::kRequiredThickness + o);  // 0: a case not designed
      if (required > 0.0f)
        line.number("E00L8100", required + allowances);
      else
        line.text("W00L01", "-");
    }
    caseRun(line, "E00L8100", R::kBendingThicknessShell);
    caseRun(line, "E00L8100", R::kBendingThicknessTube);
    caseRun(line, "E00L8100", R::kShearThicknessShell);
    caseRun(line, "E00L8100", R::kShearThicknessTube);
    line.hand(mode_, "K_MB0019");
  }

 private:
  void pressuresAndTemperatures(BlockLine& line) {
    line.code(unitCode<quantity::kPressure>);
    line.number("E00L2300", word(R::kShellPressure));
    line.number("E00L2300", word(R::kTubePressure));
    line.code(unitCode<quantity::kTemperature>);
    line.number("E00L1100", word(R::kShellTemperature));
    line.number("E00L1100", word(R::kTubeTemperature));
  }

  void expansionAndAllowances(BlockLine& line) {
    line.code(unitCode<quantity::kLength>);
    line.code(unitCode<quantity::kLength>);
    line.code(unitCode<quantity::kTemperature>);
    line.number("E00L7700", word(R::kShellExpansion) / kModulusFactor);
    line.number("E00L7700", word(R::kTubeExpansion) / kModulusFactor);
    line.code(unitCode<quantity::kLength>);
    line.number("E00L8100", word(R::kShellCorrosion));
    line.number("E00L8100", word(R::kChannelCorrosion));
    line.code(unitCode<quantity::kPressure>);
    line.number("E00L0200", word(R::kTubeYield));
  }

  std::string_view mode_;
  I64 slot_;
  I64 selector_;
  TsoperView op_;
};

}  // namespace

void K_TSRPT(std::string_view mode, I64 slot, I64 titleSelector) {
  if (temaTubesheetsRefused()) {
    traceLine("K_TSRPT: the tubesheets were not designed; no page is printed");
    return;
  }
  const Real construction = engine().inpval(Inpval::kTubesheetConstruction);
  const Descriptions d = descriptions(construction);
  K_PAGEHD(1, -2);
  if (slot < 1) slot = kTemaSlotMember1;
  const bool secondMember = slot == kTemaSlotMember2 || slot == kSecondMemberSlotLast;
  const std::size_t side = secondMember ? 2 : static_cast<std::size_t>(std::max<I64>(slot - kSlotBase, 0));

  TubesheetPage page(mode, slot, titleSelector);
  const bool layoutB = construction >= 2.0f && construction <= 4.0f;  // a NaN code takes layout A
  if (layoutB)
    page.layoutB(d);
  else
    page.layoutA(d);
  const TsoperView op;
  if ((side == 1 || side == 2) && op(Tsoper::kShellEqModulus + side - 1) > 0.0f) page.shellElement(side);
  page.extension(construction);
  K_PAGEHD(1, -2);
  page.thicknesses();
  K_TSLCASE(mode, slot, titleSelector);
}

}  // namespace durno
