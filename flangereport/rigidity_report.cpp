// K_RIGREP: the flange rigidity block of one body flange (Appendix 2-14, or Division 2 Table
// 4.16.10): the code basis, the operating and seating moments, the hub and rigidity factors
// and the rigidity index J for seating and operation in the integral or the loose form. The
// values come from the print record (words 309-324, the rigidity words of the flange design)
// or, for the joint positions that have them, from the per-position flange results.

#include <cstdlib>
#include <string_view>

#include "flangereport/flange_lines.hpp"
#include "flanges/flange_services.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/flange_results.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "report/message_catalogue.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

namespace fw = Calcwork::Floa;
using flrpt::Line;

// PRTREC words 325-340: the second flange's rigidity words, beside the first flange's 309-324.
constexpr std::size_t kSecondRigidFirst = 325;
constexpr Real kCopyTolerance = 0.0001f;
constexpr I64 kSecondFlangeComponent = 21;
constexpr I64 kSideOneComponent = 17, kSideOneRing = 18, kSideTwoRing = 22, kSideTwoEnd = 23;
constexpr I64 kJobLayoutElement = 125;
constexpr I64 kTwoJointLayout = 5;
constexpr I64 kOptionsElement = 26;
constexpr I64 kTwoFlangeConfig = 3;
constexpr I64 kFirstNonFlangeComponent = 61;
constexpr Real kMomentScaleSi = 1000.0f;
constexpr std::string_view kMoment = unitCode<quantity::kMoment>;
constexpr std::string_view kStress = unitCode<quantity::kPressure>;
constexpr std::string_view kLength = unitCode<quantity::kLength>;

// What the routine keeps from one call to the next within a run: the 16 rigidity words of the
// first flange of a two-flange joint, the loose mark of the last positive component, and the
// loose tangential stress and allowable of the current call.
struct RigidityReportKept {
  Words<fw::kRigidWords> saved;
  I64 looseMark = 0;
  Real looseStress = 0.0f, allowable = 0.0f;
};

bool looseType(I64 type) { return type == 31 || type == 32 || type == 16 || type == 17; }
bool looseHubType(I64 type) { return type >= 18 && type <= 20; }

}  // namespace

bool flangeRigidityRecordPresent() {
  EngineState& st = engine();
  const auto& pr = st.prtrec;
  if (pr(fw::kRigidMo) != 0.0f && pr(fw::kRigidMg) != 0.0f) return true;
  // The second flange of a two-flange joint: the first call cleared the record, and this call
  // puts back the words it kept then.
  const bool secondOfTwo = wholePart(st.jobctl(Jobctl::kConfigCode)) == kTwoFlangeConfig &&
                           wholePart(st.jobctl(Jobctl::kComponentNumber)) == 0;
  if (!secondOfTwo) return false;
  const Words<fw::kRigidWords>& saved = st.kept<RigidityReportKept>().saved;
  return saved(1) != 0.0f && saved(2) != 0.0f;
}

void K_RIGREP(std::string_view mode, std::string_view title) {
  EngineState& st = engine();
  auto& pr = st.prtrec;
  RigidityReportKept& kept = st.kept<RigidityReportKept>();
  const I64 comp = wholePart(st.jobctl(Jobctl::kComponentNumber));
  const I64 config = wholePart(st.jobctl(Jobctl::kConfigCode));
  auto zmat = [&st](I64 c) { return st.cmptab(c, Cmptab::kMaterial); };

  // 1. Code basis.
  const bool division2 = st.inpval(Inpval::kDivisionRules) == 2.0f;
  const Real basis = division2 ? 2.0f : 1.0f;
  const std::string_view basisText = division2 ? "Table 4.16.10   " : "Appendix 2, 2-14";

  // 2. The rigidity words of a two-flange joint: the second flange's words stand in 325-340.
  auto rigid = [&pr](std::size_t first) { return pr.words(first, fw::kRigidWords); };
  bool copyDue = (comp == kSideOneComponent && zmat(kSecondFlangeComponent) > 0.0f) ||
                 (comp == kSideTwoEnd && zmat(kSideTwoRing) > 0.0f);
  if (config == kTwoFlangeConfig && comp == kSideOneComponent) {
    const auto w = rigid(fw::kRigidFirst);
    std::copy(w.begin(), w.end(), kept.saved.all().begin());
    copyDue = true;
  }
  if (copyDue && std::abs(pr(fw::kRigidFirst) - pr(kSecondRigidFirst)) > kCopyTolerance) {
    const auto from = rigid(kSecondRigidFirst);
    std::copy(from.begin(), from.end(), rigid(fw::kRigidFirst).begin());
  }
  if (config == kTwoFlangeConfig && comp == 0) {
    const auto w = kept.saved.all();
    std::copy(w.begin(), w.end(), rigid(fw::kRigidFirst).begin());
  }

  // 3. Moments print in thousands outside US customary jobs (N m from N mm).
  const Real scale = st.jobctl(Jobctl::kUnitSystem) >= 2.0f ? kMomentScaleSi : 1.0f;

  // 4. Rigidity position of the component.
  std::size_t p = 0;
  if (comp == kSideOneComponent) p = 1;
  if (comp == kSecondFlangeComponent) p = 2;
  if (comp == kSideTwoRing) p = 3;
  if (comp == kSideTwoEnd) p = 4;
  if (wholePart(st.cmptab(kJobLayoutElement, Cmptab::kLayoutCode)) == kTwoJointLayout) {
    if (zmat(kSideOneComponent) > 0.0f && zmat(kSecondFlangeComponent) > 0.0f) {
      if (comp == kSideOneComponent) p = 1;
      if (comp == kSecondFlangeComponent) p = 2;
    }
    if (zmat(kSideOneRing) > 0.0f && zmat(kSideTwoRing) > 0.0f) {
      if (comp == kSideOneRing) p = 3;
      if (comp == kSideTwoRing) p = 4;
    }
  }

  // 5. The position's results.
  kept.looseStress = 0.0f;
  kept.allowable = 0.0f;
  if (p != 0) {
    const FlangePositionResults& pos = st.kept<FlangePositionResults>();
    pr(fw::kRigidMo) = pos.rigidityMo(p);
    pr(fw::kRigidMg) = pos.rigidityMg(p);
    pr(fw::kRigidV) = pos.V(p);
    pr(fw::kRigidL) = pos.L(p);
    pr(fw::kRigidEDesign) = pos.EDesign(p);
    pr(fw::kRigidEAmbient) = pos.EAmbient(p);
    pr(fw::kRigidG0) = pos.g0(p);
    pr(fw::kRigidH0) = pos.h0(p);
    pr(fw::kRigidFlangeType) = pos.flangeType(p);
    pr(fw::kRigidThickness) = pos.thickness(p);
    pr(fw::kRigidK) = pos.K(p);
    pr(fw::kJSeating) = pos.JSeating(p);
    pr(fw::kJOperating) = pos.JOperating(p);
    pr(fw::kRigidKL) = pos.KL(p);
    pr(fw::kRigidKI) = pos.KI(p);
    pr(fw::kRigidCorrosion) = pos.corrosionAllowance(p);
    kept.looseStress = pos.looseTangentialStress(p);
    kept.allowable = pos.allowableSfo(p);
  }

  // 6. An index above 1: accepted by the rigidity option, or reported.
  const Real Js = pr(fw::kJSeating), Jo = pr(fw::kJOperating);
  if (Js > 1.0f || Jo > 1.0f) {
    if (st.inpval(Inpval::kRigidityOption) == 1.0f || st.inpval(Inpval::kRigidityEvaluateOnly) == 2.0f) {
      st.cmptab(kOptionsElement, Cmptab::kRigidityExceeded) = 1.0f;
    } else {
      MSGREG(msg::kRigidityIndexAboveOne, 0, 0, 0, Js, Jo, 0.0f, 0.0f);
    }
  }

  // 7. Loose mark of the component (kept from the last positive component otherwise).
  if (comp > 0) {
    kept.looseMark = wholePart(st.cmptab(comp, Cmptab::kLooseMethodMark));
    if (comp < kFirstNonFlangeComponent && st.cmptab(comp, Cmptab::kLooseWouldPass) > 0.0f) {
      kept.looseMark = wholePart(st.cmptab(comp, Cmptab::kLooseWouldPass));
    }
  }

  // 8. The tangential stress of a loose or lap-joint flange against Sfo.
  const I64 type = wholePart(pr(fw::kRigidFlangeType));
  const bool looseForm = looseType(type) || kept.looseMark > 0;
  if (looseForm && kept.allowable < kept.looseStress) {
    MSGREG(msg::kRingStressAboveAllowable, 0, 0, 0, kept.looseStress, kept.allowable, 0.0f, 0.0f);
  }

  // 9.
  const std::string_view letter = looseHubType(type) ? "L" : "I";

  // 10-11.
  Line l;
  l.start("W00L24", title);
  l.number("F00L0000", basis);
  l.text("W00L16", basisText);
  l.value("E00A0000", pr(fw::kRigidMo) / scale, kMoment);
  l.value("E00A0000", pr(fw::kRigidMg) / scale, kMoment);
  l.text("W00L01", letter);
  l.text("W00L01", letter);
  l.number("E00L4400", pr(fw::kRigidV));
  l.number("E00L4400", pr(fw::kRigidL));
  l.value("E00A0000", pr(fw::kRigidEDesign), kStress);
  l.value("E00A0000", pr(fw::kRigidEAmbient), kStress);
  l.value("E00A8100", pr(fw::kRigidG0), kLength);
  l.value("E00A8100", pr(fw::kRigidH0), kLength);
  l.number("E00L2200", pr(fw::kRigidKI));
  l.number("E00L2200", pr(fw::kRigidKL));
  l.value("E00A8100", pr(fw::kRigidCorrosion), kLength);
  l.number("E00L4400", pr(fw::kRigidK));
  l.value("E00A8100", pr(fw::kRigidThickness), kLength);
  if (looseForm) {
    l.number("E00L4400", Js);
    l.number("E00L4400", Jo);
    l.text("W00L01", letter);
    l.text("W00L01", letter);
    l.single("S00L01-");
    l.text("W00L01", letter);
    l.text("W00L01", letter);
    l.single("S00L01-");
  } else {
    l.single("S00L01-");
    l.single("S00L01-");
    l.text("W00L01", letter);
    l.text("W00L01", letter);
    l.number("E00L4400", Js);
    l.text("W00L01", letter);
    l.text("W00L01", letter);
    l.number("E00L4400", Jo);
  }
  l.hand(mode, "K_MB0066");

  // 12.
  for (Real& w : rigid(fw::kRigidFirst)) w = 0.0f;
  kept.looseStress = 0.0f;
  kept.allowable = 0.0f;
}

}  // namespace durno
