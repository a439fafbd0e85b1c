// The pages of the governing case after the rim temperatures: the rigidity terms of the
// three-part shell element, the effective pressure Pe, the moment terms Q2 and Q3, and the
// tubesheet bending and shear stresses with their checks against the allowables.
#include <cmath>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "uhx/uhx_materials.hpp"
#include "uhxreport/uhx_pressure_tables.hpp"

namespace durno::uhxreport {

namespace {

namespace W = UhxCaseRecord;
using namespace tables;

constexpr std::size_t kFirstRigidityWord = 33;  // UHXELEM words 33-36 of the reported pass
constexpr Cell kRadialPoints{Component::kUhxTubeSideSheetCell, Cmptab::kUhxRadialPointsEcho};
constexpr Real kDefaultPoints = 50.0f;          // the search's own count when none is stored
constexpr int kFailSection = 1;                 // K_KVOS: 80-character lines
constexpr int kBendingFailLine = 65;
constexpr int kShearFailLine = 69;
constexpr int kNoteSection = 2;                 // K_KVOS: 40-character lines
constexpr int kLayoutDiameterNote = 60;         // DL replaces Do in the shear check
constexpr Real kLayoutDiameterRule = 2.0f;

// The fail text when the allowable is below the magnitude of the stress (a stress equal to its
// allowable passes; a stress that is not a number gets no text).
std::string_view failText(Real allowable, Real stress, int line) {
  return allowable < std::fabs(stress) ? kvosLine(kFailSection, line) : std::string_view();
}

void rigidityPage(std::string_view mode, UhxReportState& s) {
  if (s.threePart != 1) return;
  const Words<48>& e = engine().uhxelem;
  cadenceStep(s);
  const std::array<Real, 4> values = {e(kFirstRigidityWord), e(kFirstRigidityWord + 1), e(kFirstRigidityWord + 2),
                                      e(kFirstRigidityWord + 3)};
  writePage(mode, "K_TE0011", kTE0011, {values, {}});
}

void effectivePressurePage(std::string_view mode, UhxReportState& s) {
  cadenceStep(s);
  const std::string letter(1, s.configLetter);
  const std::array<std::string_view, 2> texts = {letter, s.peFormulaText};
  writePage(mode, "K_MA0029", kMA0029, {{}, texts});
}

void momentPage(std::string_view mode, UhxReportState& s) {
  cadenceStep(s);
  const Real stored = engine().cmptab.get(kRadialPoints.component, kRadialPoints.column);
  const std::array<Real, 1> values = {stored == 0.0f ? kDefaultPoints : stored};
  writePage(mode, "K_MA0030", kMA0030, {values, {}});
}

void bendingPage(std::string_view mode, UhxReportState& s) {
  EngineState& st = engine();
  cadenceStep(s);
  const Real sigma = st.prtrec(W::kBendingStress);
  const std::array<std::string_view, 2> texts = {failText(st.prtrec(W::kBendingAllowable), sigma, kBendingFailLine),
                                                 s.bendingAllowText};
  const std::array<Real, 6> values = {std::fabs(sigma),   s.layoutArea, s.layoutPerimeter, s.layoutDiameter,
                                      std::fabs(st.prtrec(W::kEffectivePressure)), s.shearDiameter};
  writePage(mode, "K_MA0031", kMA0031, {values, texts});
}

void shearPage(std::string_view mode, UhxReportState& s) {
  EngineState& st = engine();
  cadenceStep(s);
  const Real tau = st.prtrec(W::kShearStress);
  const std::string_view note =
      st.inpval(Inpval::kUhxShearDiameterRule) == kLayoutDiameterRule ? kvosLine(kNoteSection, kLayoutDiameterNote)
                                                                       : std::string_view();
  const std::array<std::string_view, 2> texts = {note, failText(st.prtrec(W::kShearAllowable), tau, kShearFailLine)};
  const auto side = static_cast<std::size_t>(s.side == 2 ? 1 : 0);
  const std::array<Real, 2> values = {uhxSideInput().enteredTubesheetYield.at(side), std::fabs(tau)};
  writePage(mode, "K_MA0032", kMA0032, {values, texts});
}

}  // namespace

void uhxPressurePages(std::string_view mode, UhxReportState& s) {
  rigidityPage(mode, s);
  effectivePressurePage(mode, s);
  momentPage(mode, s);
  bendingPage(mode, s);
  shearPage(mode, s);
}

}  // namespace durno::uhxreport
