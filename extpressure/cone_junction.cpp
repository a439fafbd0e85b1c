// K_CONJUN: the reinforcement of one cone-to-cylinder junction. Under internal pressure the
// area check of ASME VIII-1 Appendix 1-5 (Delta from Table 1-5.1 or 1-5.2, the ring sized
// from sqrt(R ts)); when the job has an external design pressure, the area and ring-inertia
// checks of Appendix 1-8 follow in the same call, with the ring enlarged through RINGBAR
// until the internal-pressure area, the external-pressure area and, where asked, the inertia
// are met. Factor A of the ring comes from the material chart for the B of Appendix 1-8 (the
// reverse chart lookup), asked in psi and deg F whatever the job's units.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "extpressure/cone_junction.hpp"
#include "extpressure/delta_tables.hpp"
#include "extpressure/ext_pressure.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "shells/component_record.hpp"
#include "shells/head_record.hpp"
#include "shells/pipe_tables.hpp"

namespace durno {

namespace {

namespace cn = Component;

constexpr Real kUhxShellElement = 60.0f;   // ZTYP of component 1: the three-part shell element
constexpr Real kUhxLayout = 1.0f;          // ZTKS of element 125 with that element
constexpr I64 kNoRingOption = 2;           // RingOption: no ring is sized
constexpr I64 kCheckInertia = 2;           // InertiaCheckCode: I' is held against I's
constexpr I64 kSkipInertia = 1;
// Compared with the configuration item of INPVAL in two places: ringBar, to count two rings at the
// small end, and finish, to keep the inertia code.
constexpr Real kConfigurationTwoRings = 6.0f;  // item 203
constexpr Real kPipeClassLimit = 51.0f;    // product classes below are pipe
// The counter runs over the whole external-pressure design, so passes made after a return to the
// height step count towards the same 200.
constexpr int kMaxIterations = 200;        // sizing iterations with their returns to the height step
constexpr int kMaxHeightSteps = 1000;

// The factors m multiply sqrt(R tn). The product is both the length below which a cylinder counts
// as short in start and the reinforcement length put in the results.
constexpr double kLargeEndFactorM = 2.0;
constexpr double kSmallEndFactorM = 1.4;
constexpr double kSmallEndAreaFactor = 0.78;
constexpr double kStripFactor = 0.55;       // effective strips 0.55 sqrt(D t)
constexpr double kRingInertiaDivisor = 14.0;
constexpr double kCombinedInertiaDivisor = 10.9;
constexpr double kMillion = 1.0e6;

// Joint efficiency of a radiography code: 1 or less none (0.70), 2 spot (0.85), 3 or more full.
double efficiencyOf(Real code) {
  // Codes are compared as ranges, so a blank code 0 gives 0.70 and a value such as 2.5 still gives
  // 0.85.
  if (code <= 1.0f) return 0.70;
  if (code < 3.0f) return 0.85;
  return 1.00;
}

// A value for a record: 0 (with a trace line) when it is not a finite number.
Real finite(double v, const char* what) {
  if (std::isfinite(v)) return static_cast<Real>(v);
  traceLine(std::string("K_CONJUN: ") + what + " is not a finite number; 0 is stored");
  return 0.0f;
}

// The test is written as v >= 0 so that a NaN also fails it: it is traced and comes back as 0
// instead of spreading through the section values.
double rootOf(double v, const char* what) {
  if (v >= 0.0) return std::sqrt(v);
  traceLine(std::string("K_CONJUN: ") + what + " is below 0; its root is taken as 0");
  return 0.0;
}

// One object designs one end of the cone in one call. The members carry the ring (b, h, As, Dr),
// the areas and the materials from step to step, while CMPTAB and the junction results in the
// engine state carry what later steps and later calls read back. The steps depend on each other's
// values and must keep the order set in run.
class Junction {
 public:
  Junction(EngineState& s, Real kind, bool largeEnd, Real pressure, Real temperature, Real alpha, I64 component)
      : st(s), kind_(kind), large(largeEnd), P(pressure), T(temperature), alphaDeg(alpha), c(component),
        cyl(largeEnd ? cn::kLargeShell : cn::kShell) {}

  // Arguments 6-15 of the call.
  Real* ringType = nullptr;
  // The output pointers and the record pointer must be set before run, because the steps write
  // through them without a test for null. They point at the caller's variables and are not owned
  // here.
  Real* ringMaterialOut = nullptr;
  Real* ringDiameterOut = nullptr;
  Real* widthOut = nullptr;
  Real* heightOut = nullptr;
  Real* areaOut = nullptr;
  Real* wallOut = nullptr;
  Real* deltaOut = nullptr;
  Real* cylinderDiameterOut = nullptr;
  JunctionRecord* record = nullptr;

  void run();

 private:
  EngineState& st;
  // Kind 0 asks for a thicker cylinder wall beside the ring sizes, and makes the cylinder's
  // material stand in for the ring's. The ring type reported is kind_ + 1.
  const Real kind_;
  const bool large;
  const double P, T, alphaDeg;
  // c is the junction's own row in CMPTAB, where the ring is kept; cyl is the row of the cylinder
  // at this end, where its length is read.
  const I64 c;
  const I64 cyl;

  // Start values and entries.
  double enteredHeight = 0, enteredWidth = 0, enteredArea = 0;
  I64 ringOption = 0, inertiaCode = 0;
  // Width, height and area of the ring. They may start from CMPTAB or the input, are sized by
  // firstRing and heightAndRing, and are replaced by the RINGBAR result under external pressure.
  double b = 0, h = 0, As = 0;
  // Efficiencies, cylinder and cone.
  double E1 = 1, E2 = 1;
  double Di = 0, R = 0, t = 0, Do = 0, Ss = 0, ca = 0, as = 0, cylMat = 0, tn = 0, ts = 0, required = 0;
  double coneRequired = 0, coneThickness = 0, Sc = 0, coneMat = 0, ac = 0;
  // Appendix 1-5.
  double x = 0, delta = 0, f = 0, Q = 0;
  bool isShort = false;
  double alphaR = 0, deltaR = 0;
  double ringMat = 0, Sr = 0, Er = 0, Ec = 0, Es = 0, cylClass = 0, cylGroup = 0;
  double y = 0, ratio = 0, k = 1;
  double tReq = 0, tc = 0, tr = 0;
  // Ar is the area required, Ae the area available and A = Ar - Ae the area still needed. An A of
  // 0 or less means that internal pressure needs no ring.
  double Ar = 0, Ae = 0, m = 0, A = 0;
  double Pe = 0;
  double Dr = 0;
  double rootRtn = 0;

  Real& res(std::size_t w) { return st.conejn(w); }
  Real& cmp(I64 comp, I64 col) { return st.cmptab(comp, col); }
  // The word numbers count from 1, hence the - 1: word 1 lands on kCylinderFirst itself. coneWord
  // follows the same rule.
  Real cylWord(std::size_t w) { return st.cmprec(junctionrec::kCylinderFirst - 1 + w); }
  Real coneWord(std::size_t w) { return st.cmprec(junctionrec::kConeFirst - 1 + w); }
  // Decides between firstRing with heightAndRing and noSizing. An entered ring does not turn
  // sizing off here; its height and width replace the computed ones in firstRing.
  bool sizing() const { return A > 0.0 && ringOption != kNoRingOption; }

  // A false return ends the call before a ring is sized or the junction record written.
  bool start();                 // steps 1-16; false when the junction cannot be designed
  void firstRing();             // steps 17.1-17.2
  void heightAndRing();         // steps 17.3-17.8
  void noSizing();              // step 18
  void writeRecord();           // step 19
  void external();              // Appendix 1-8, to the end of the call

  // The end's values under external pressure (Appendix 1-8 steps 1-4) and the call's constants.
  struct ExternalEnd {
    double tanA = 0, cosA = 0, sinA = 0, cosComplement = 0, toPsi = 1;
    I64 units = 1;
    // A fixed ring is checked and reported but not enlarged in the sizing loop.
    bool fixed = false;  // an entered ring or no ring sizing
    // te and tre are the designed external-pressure thicknesses of the cylinder and the cone; tse
    // and tce are the actual ones less corrosion. Their differences give the spare metal at the
    // small end.
    double Tch = 0, xe = 0, deltaE = 0, DL = 0, Ds = 0, RL = 0, Rs = 0, D = 0, tse = 0, tce = 0, te = 0, tre = 0;
    double f1 = 0, f2 = 0, QL = 0, Qs = 0, ke = 1, LL = 0, Ls = 0, Lend = 0, rootRtse = 0;
    bool endShort = false;
  };
  // The values of the last sizing iteration, stored after the loop.
  struct ExternalSection {
    // The structure outlives the loop in external, so storeExternalResults stores the section
    // values of the pass that ended the sizing.
    double arm = 0, B = 0, factorA = 0, Is = 0, Isp = 0, wc = 0, ws = 0, rc = 0, ybar = 0, dc = 0, I1 = 0, I2 = 0,
           Ic = 0, Ip = 0, Ex = 0, Lc = 0;
  };
  bool externalEnd(ExternalEnd& g, ExternalSection& s);  // steps 1-4; false without end diameters
  double externalAreaShort(const ExternalEnd& g, double stripRoot, double coneRoot);  // 5.2-5.5
  void ringFactors(const ExternalEnd& g, ExternalSection& s, double AT);             // 5.7-5.8
  void sectionInertia(const ExternalEnd& g, ExternalSection& s, double AT, double stripRoot, double coneRoot);
  void ringBar(const ExternalEnd& g, double Ax, double Isp, double Ip);              // 5.15
  // 5.-6.: true when the ring falls short of the internal-pressure area and the height step runs again.
  bool sizeExternalRing(const ExternalEnd& g, ExternalSection& s, int& iterations);
  void storeExternalResults(const ExternalSection& s);  // 7.-8.
  void finish();                // step 21
};

// Gathers the data of the end, checks that the rules can be applied, and works out the
// internal-pressure area A that the later steps size for. Values are written to the results as
// they are found, so a failed check leaves those set before it.
bool Junction::start() {
  // 1. Start values: the ring already in CMPTAB, the entered ring, the options.
  res(conjres::kRingArea) = 0.0f;
  // The marks of both ends are cleared whichever end is designed. A mark of -1 means a short
  // cylinder, and externalEnd reads the large end's limit mark again.
  for (std::size_t w : {conjres::kShortMark.large, conjres::kShortMark.small, conjres::kShortLimit.large,
                        conjres::kShortLimit.small})
    res(w) = 0.0f;
  enteredHeight = st.inpval(large ? Inpval::kLargeShellRingBarHeight : Inpval::kShellRingBarHeight);
  enteredWidth = st.inpval(large ? Inpval::kLargeShellRingBarWidth : Inpval::kShellRingBarWidth);
  ringOption = wholePart(st.inpval(large ? Inpval::kLargeShellRingOption : Inpval::kShellRingOption));
  // A ring left in CMPTAB by an earlier design is the starting ring. Sizes of 0 or less are passed
  // over so that b and h stay 0.
  if (cmp(c, Cmptab::kRingBarWidth) > 0.0f) b = cmp(c, Cmptab::kRingBarWidth);
  if (cmp(c, Cmptab::kRingBarHeight) > 0.0f) h = cmp(c, Cmptab::kRingBarHeight);
  if (b > 0.0 && h > 0.0) As = b * h;
  // Both sizes are needed before the entered ring counts as an entered area. A height or width
  // entered alone leaves enteredArea at 0 but is still honoured by firstRing.
  if (enteredHeight > 0.0 && enteredWidth > 0.0) {
    enteredArea = enteredHeight * enteredWidth;
    b = enteredWidth;
    h = enteredHeight;
  }
  // With enteredArea at 0, the checks on a fixed ring compare 0 with the area needed, so a
  // shortfall is still reported.
  if (ringOption == kNoRingOption) enteredArea = b = h = 0.0;

  // 2. Joint efficiencies.
  const Real e1 = large ? cmp(cn::kLargeShell, Cmptab::kLargeShellEfficiencyUsed)
                        : cmp(cn::kShell + cn::kEfficiencyRowOffset, Cmptab::kEfficiencyUsed);
  // An efficiency already in use for the shell wins over the radiography code; the code serves
  // when none above 0 is stored.
  E1 = e1 > 0.0f ? e1 : efficiencyOf(cmp(cn::kShellSide, Cmptab::kSideRadiographyCode));
  const Real e2 = st.inpval(Inpval::kConeJointEfficiency);
  E2 = e2 > 0.0f ? e2 : efficiencyOf(cmp(cn::kTubeSide, Cmptab::kSideRadiographyCode));
  if (E1 == 0.0) E1 = 1.0;

  // 3. The cylinder and the cone.
  Di = cylWord(rec::kCorrodedInsideDiameter);
  // At the small end a diameter already held in the junction results takes precedence over the one
  // in the cylinder's record.
  if (!large && res(conejn::kSmallEndInsideDiameter) > 0.0f) Di = res(conejn::kSmallEndInsideDiameter);
  R = Di / 2.0;
  res(conjres::kRadius.at(large)) = finite(R, "R");
  t = cylWord(rec::kThickness);
  Do = cylWord(rec::kOutsideDiameter);
  Ss = cylWord(rec::kAllowableStress);
  ca = cylWord(rec::kCorrosionAllowance);
  as = cylWord(rec::kToleranceOrExtraAllowance);
  cylMat = cylWord(rec::kMaterial);
  // tn is net of corrosion and ts also of the tolerance or extra allowance. With t = 0.5, ca =
  // 0.125 and as = 0.05, tn is 0.375 and ts is 0.325. The length limits use tn, the areas use ts.
  tn = t - ca;
  ts = t - ca - as;
  res(conjres::kEffectiveThickness) = finite(ts, "ts");
  required = cylWord(rec::kRequiredWithAllowancesAsDesigned);
  // The as-designed value is preferred; when it is 0, below 0 or not a number, the plain required
  // thickness takes its place.
  if (!(required > 0.0)) required = cylWord(rec::kRequiredWithAllowances);
  coneRequired = coneWord(rec::kRequiredWithAllowances);
  coneThickness = coneWord(rec::kThickness);
  Sc = coneWord(rec::kAllowableStress);
  coneMat = coneWord(rec::kMaterial);
  ac = coneWord(rec::kToleranceOrExtraAllowance);

  // 4. The InertiaCheckCode.
  inertiaCode = wholePart(st.inpval(Inpval::kJunctionInertiaCheck));
  // An entered code stands. Code 0 turns the check on when the cone is thinner than the net
  // cylinder, and otherwise stays 0 until storeExternalResults or finish settles it.
  if (inertiaCode == 0 && coneThickness < tn) inertiaCode = kCheckInertia;

  // 5. Outputs cleared; the loads of both ends.
  *areaOut = 0.0f;
  *wallOut = 0.0f;
  *deltaOut = 0.0f;
  *ringType = kind_ + 1.0f;
  // The outputs are cleared and the loads stored ahead of the checks below, so a junction that is
  // refused still reports zeros for area, wall and Delta.
  res(conjres::kTemperature) = static_cast<Real>(T);
  res(conjres::kAxialForce.large) = st.inpval(Inpval::kLargeEndAxialForce);
  res(conjres::kAxialForce.small) = st.inpval(Inpval::kSmallEndAxialForce);
  res(conjres::kBendingMoment.large) = st.inpval(Inpval::kLargeEndBendingMoment);
  res(conjres::kBendingMoment.small) = st.inpval(Inpval::kSmallEndBendingMoment);

  // Input the junction rules cannot be applied to.
  if (!(alphaDeg > 0.0 && alphaDeg < 90.0)) {
    MSGREG(msg::kJunctionAngleOutOfRange, 0, 0, 0, finite(alphaDeg, "the cone angle"), 0.0f, 0.0f, 0.0f);
    return false;
  }
  // Both stresses are divisors in the area formulas, Ss for a long cylinder and Sc for a short
  // one.
  if (!(Ss > 0.0 && Sc > 0.0)) {
    MSGREG(msg::kJunctionNoAllowable, 0, 0, 0, static_cast<Real>(Ss), static_cast<Real>(Sc), 0.0f, 0.0f);
    return false;
  }
  // Taken ahead of the other thicknesses of step 12 because the check that follows needs it.
  tc = coneThickness - ca - ac;
  // These thicknesses go under square roots from here on, so none may be 0 or less.
  if (!(ts > 0.0 && tn > 0.0 && tc > 0.0)) {
    MSGREG(msg::kJunctionNoThickness, 0, 0, 0, finite(ts, "ts"), finite(tc, "tc"), 0.0f, 0.0f);
    return false;
  }
  // R divides the axial force and the moment in the line load, so a diameter of 0 cannot go
  // further.
  if (!(Di > 0.0)) {
    MSGREG(msg::kJunctionNoDiameter, 0, 0, 0, static_cast<Real>(Di), 0.0f, 0.0f, 0.0f);
    return false;
  }

  // 6. Delta from the end's table.
  x = P / (Ss * E1);
  // x is the pressure over Ss E1. For 150 psi, 20000 psi and an efficiency of 0.85 it is 150 /
  // 17000 = 0.00882, and Delta is read from the end's table at that value.
  delta = large ? deltaOf(TableLargeEndDelta(), static_cast<Real>(x)) : deltaOf(TableSmallEndDelta(), static_cast<Real>(x));
  *deltaOut = static_cast<Real>(delta);

  // 7. The line load of the end's axial force and bending moment.
  const double F = large ? st.inpval(Inpval::kLargeEndAxialForce) : st.inpval(Inpval::kSmallEndAxialForce);
  const double M = large ? st.inpval(Inpval::kLargeEndBendingMoment) : st.inpval(Inpval::kSmallEndBendingMoment);
  // Taking the larger of the sum and the difference makes the sign of M irrelevant. With R = 10, F
  // = 62832 gives 1000 per unit of circumference and M = 31416 gives 100, so f is 1100, and 1100
  // again for M = -31416.
  f = std::max(F / (2.0 * units::kPiSevenDecimals * R) + M / (units::kPiSevenDecimals * R * R),
               F / (2.0 * units::kPiSevenDecimals * R) - M / (units::kPiSevenDecimals * R * R));
  if (cmp(cn::kTubeSide, Cmptab::kLayoutCode) == kUhxLayout && cmp(cn::kShell, Cmptab::kPartType) == kUhxShellElement) {
    // The end's own share is stored first because the next statement reads it back to add it to
    // the load case's share.
    st.uhxelem(uhxelem::kJunctionLineLoad.at(large)) = static_cast<Real>(f);
    f = static_cast<double>(st.uhxelem(uhxelem::kCaseLineLoad.at(large))) +
        st.uhxelem(uhxelem::kJunctionLineLoad.at(large));
  }
  const Real entered = st.inpval(large ? Inpval::kLargeEndLineLoad : Inpval::kSmallEndLineLoad);
  // An entered line load above 0 replaces the computed one entirely, including the part from the
  // shell element. A negative entry is passed over.
  if (entered > 0.0f) f = entered;
  res(conjres::kLineLoad.at(large)) = finite(f, "f");
  // The pressure part is P R / 2: with P = 100, R = 30 and f = 200, Q is 1500 + 200 = 1700.
  Q = P * R / 2.0 + f;

  // 8. A cylinder shorter than the decay length leaves the cone to carry the area.
  rootRtn = std::sqrt(R * tn);
  m = large ? kLargeEndFactorM : kSmallEndFactorM;
  // For R = 30 and tn = 0.375 the root is 3.35, so the limit is 6.71 at the large end and 4.70 at
  // the small end.
  const double limit = m * rootRtn;
  res(conjres::kShortLength.at(large)) = static_cast<Real>(limit);
  // The small end also leaves its limit in CMPTAB, rounded to the job's thickness increment.
  if (!large)
    cmp(cn::kSmallEndLimitCell, Cmptab::kJunctionSmallEndLimit) =
        ROUNDUP(static_cast<Real>(limit), 1.0f, st.jobctl(Jobctl::kThicknessIncrement));
  const Real length = cmp(cyl, Cmptab::kJunctionCylinderLength);
  // A length of 0 means none is known, and the cylinder is then treated as long. A length equal to
  // the limit is long as well.
  if (length > 0.0f && length < limit) {
    isShort = true;
    res(conjres::kShortMark.at(large)) = -1.0f;
    res(conjres::kShortLimit.at(large)) = -1.0f;
    // Delta is dropped because a short cylinder gets no reduction for it: the short branch of the
    // area formula leaves out the factor with Delta.
    x = delta = 0.0;
    *deltaOut = 0.0f;
    MSGREG(large ? msg::kJunctionLargeEndShort : msg::kJunctionSmallEndShort, 0, 0, 0, length,
           static_cast<Real>(limit), 0.0f, 0.0f);
  }

  // 9. Radians.
  alphaR = alphaDeg / units::kDegreesPerRadianRounded;
  deltaR = delta / units::kDegreesPerRadianRounded;

  // 10. Materials: the ring's (the junction's own, else the one that goes with the cylinder's).
  if (c == cn::kLargeEndJunction && !(cmp(cn::kLargeEndJunction, Cmptab::kMaterial) > 0.0f))
    cmp(cn::kLargeEndJunction, Cmptab::kMaterial) = cmp(cn::kSmallEndJunction, Cmptab::kMaterial);
  // The large end has by now taken over the small end's material if it had none, so this is 0 only
  // when neither applies and a material has to be derived.
  ringMat = cmp(c, Cmptab::kMaterial);
  if (!(ringMat > 0.0)) {
    Real t0 = 0.0f;
    PROP(PropertyCode::kHeader, static_cast<Real>(cylMat), t0, 0.0f, 0.0f);
    ringMat = st.matprop.value(Matprop::kCompanionMaterial);
    // The cylinder's own material is used when it has no companion, and also for kind 0, where the
    // added metal is cylinder wall.
    if (ringMat == 0.0 || kind_ == 0.0f) ringMat = cylMat;
  }
  // PROP leaves its answer in the shared MATPROP area, so the value is copied out at once, before
  // the next request replaces it.
  auto valueAtT = [&](PropertyCode code, double material) {
    Real temp = static_cast<Real>(T);
    PROP(code, static_cast<Real>(material), temp, 0.0f, 0.0f);
    return static_cast<double>(st.matprop.value(Matprop::kValue));
  };
  Sr = valueAtT(PropertyCode::kAllowableStress, ringMat);
  // The modulus is held in millions: 29.0 becomes 29000000. The allowable stress needs no such
  // factor.
  Er = valueAtT(PropertyCode::kModulus, ringMat) * kMillion;
  Ec = valueAtT(PropertyCode::kModulus, coneMat) * kMillion;
  Es = valueAtT(PropertyCode::kModulus, cylMat) * kMillion;
  {
    Real temp = static_cast<Real>(T);
    // The header is read here in its own right, since the header read of step 10 runs only when
    // the ring material has to be derived. The class and group choose the pipe or plate road for a
    // thicker wall.
    PROP(PropertyCode::kHeader, static_cast<Real>(cylMat), temp, 0.0f, 0.0f);
    cylClass = st.matprop.value(Matprop::kProductClass);
    cylGroup = st.matprop.value(Matprop::kMaterialGroup);
  }

  // 11. The stiffness ratio k.
  y = Ss * Es;
  if (Sr * Er > 0.0) {
    ratio = y / (Sr * Er);
    // The results keep the plain ratio while the area formula uses k, which is not allowed below
    // 1. With equal moduli, Ss = 20000 and Sr = 16000 give 1.25 for both; the stresses swapped
    // give a ratio of 0.8 and k = 1, so a stronger ring earns no reduction.
    k = std::max(ratio, 1.0);
  } else {
    traceLine("K_CONJUN: the ring material " + std::to_string(wholePart(ringMat)) +
              " has no allowable stress or modulus above 0; k is taken as 1");
    ratio = 0.0;
    k = 1.0;
  }
  res(conjres::kStressRatio.at(large)) = finite(ratio, "the stiffness ratio");

  // 12. Thicknesses (the cylinder's corrosion allowance is taken off the cone too).
  tReq = required - ca - as;
  // The small end takes the cone's required thickness from the junction results, as the cone
  // record's value serves the large end.
  tr = (large ? coneRequired : static_cast<double>(res(conejn::kSmallEndThickness))) - ca - ac;
  res(conjres::kConeNet.at(large)) = static_cast<Real>(tc);
  res(conjres::kCylinderRequired.at(large)) = static_cast<Real>(tReq);
  res(conjres::kConeRequired.at(large)) = static_cast<Real>(tr);

  // 13.-14. The area required and the area available.
  const double tanA = std::tan(alphaR), cosA = std::cos(alphaR);
  if (isShort) {
    // With the cylinder too short to help, the cone's stress and efficiency replace the
    // cylinder's, and only the cone's spare thickness counts as available area.
    Ar = k * Q * R * tanA / (Sc * E2);
    Ae = (tc - tr) * std::sqrt(R * tc / cosA);
  } else {
    // With k = 1, Q = 1700, R = 30, alpha = 30 degrees, Ss E1 = 20000 and Delta = 15, the first
    // part is 1.472 and the last factor 1 - 15/30 = 0.5, so Ar is 0.736. A Delta above alpha makes
    // the factor negative, and with a positive Q no area is then required.
    Ar = k * Q * R * tanA / (Ss * E1) * (1.0 - deltaR / alphaR);
    if (large) Ae = (ts - tReq) * std::sqrt(R * ts) + (tc - tr) * std::sqrt(R * tc / cosA);
    else Ae = kSmallEndAreaFactor * std::sqrt(R * ts) * ((ts - tReq) + (tc - tr) / cosA);
  }

  // 15.-16. The reinforcement length and the area still needed.
  res(conjres::kLengthFactor.at(large)) = static_cast<Real>(m);
  res(conjres::kReinforcementLength.at(large)) = static_cast<Real>(m * rootRtn);
  A = Ar - Ae;
  // The sign is dropped, so an external pressure entered as negative designs the same ring as a
  // positive one.
  Pe = std::fabs(static_cast<double>(st.jobctl(Jobctl::kExternalPressureShellSide)));
  res(conjres::kExternalPressure) = static_cast<Real>(Pe);
  return true;
}

// Starts from a bar about as high as sqrt(R ts) and wide enough to give the area A. For R = 30, ts
// = 0.325 and A = 1.5 the root is 3.12 and the width 0.48 before rounding. Needs A above 0, which
// sizing has tested.
void Junction::firstRing() {
  const double root = std::sqrt(R * ts);
  h = ROUG(static_cast<Real>(root), -1.0f, static_cast<Real>(ringMat));
  if (enteredHeight > 0.0) h = enteredHeight;
  b = ROUG(static_cast<Real>(A / root), 1.0f, static_cast<Real>(ringMat));
  // Raising the width to the smallest bar can make the ring larger than needed; heightAndRing then
  // takes the surplus off the height.
  b = std::max(b, static_cast<double>(st.jobctl(Jobctl::kSmallestBarWidth)));
  // Placed after the minimum so that an entered width stands even when it is below it.
  if (enteredWidth > 0.0) b = enteredWidth;
}

// Fits the height to the area A and publishes the ring in CMPTAB and the outputs. It runs once
// after firstRing and again whenever the external-pressure sizing leaves the ring short of A.
void Junction::heightAndRing() {
  // 17.3 The height brought down to the area needed, then one step back up.
  const Real step = st.jobctl(Jobctl::kThicknessIncrement);
  As = b * h;
  if (!(enteredHeight > 0.0)) {
    if (step > 0.0f) {
      // The loop ends with the first height whose area is no more than A. With b = 0.5, h = 3, A =
      // 1.3 and a step of 0.125, the height falls to 2.5 (area 1.25) and goes back to 2.625 (area
      // 1.3125).
      for (int n = 0; As > A && n < kMaxHeightSteps; ++n) {
        h -= step;
        As = b * h;
      }
      // The step up is made even when the loop did not turn. A ring that arrives short of A
      // therefore grows by one step per call, which lets the external-pressure loop raise it bit
      // by bit.
      h += step;
      As = b * h;
    } else {
      traceLine("K_CONJUN: the rounding step is not above 0; the ring height is not adjusted");
    }
  }
  // 17.4-17.6 The ring of the junction.
  cmp(c, Cmptab::kJunctionRingArea) = static_cast<Real>(As);
  // The ring sits on the outside of the cylinder, so its height counts twice in the diameter.
  Dr = Do + 2.0 * h;
  *cylinderDiameterOut = static_cast<Real>(Do);
  if (b > 0.0 && h > 0.0) {
    // The ring is written to CMPTAB only when both sizes are above 0. A later start for this
    // junction reads it there as its starting ring.
    cmp(c, Cmptab::kRingCount) = 1.0f;
    cmp(c, Cmptab::kRingBarWidth) = static_cast<Real>(b);
    cmp(c, Cmptab::kRingBarHeight) = static_cast<Real>(h);
    cmp(c, Cmptab::kRingOutsideDiameter) = static_cast<Real>(Dr);
    cmp(c, Cmptab::kMaterial) = static_cast<Real>(ringMat);
  }
  // 17.7 A thicker cylinder in place of the ring.
  if (kind_ == 0.0f) {
    // The missing area is spread over the length sqrt(R ts). With tReq = 0.3, A = 1.5 and a root
    // of 3.12 the wall becomes 0.3 + 0.48 = 0.78.
    double wall = tReq + A / std::sqrt(R * ts);
    // Pipe takes its wall from the pipe tables, through the size index found for Do; other
    // products have the computed wall rounded for their material.
    if (cylClass < kPipeClassLimit) {
      Real od = 0.0f, chosen = 0.0f;
      I64 index = 0;
      PIPSIZE(static_cast<Real>(Do), 1, od, index);
      K_PIPSC(wholePart(cylGroup), index, 0, static_cast<Real>(wall), chosen);
      wall = chosen;
    } else {
      wall = ROUG(static_cast<Real>(wall), 1.0f, static_cast<Real>(cylMat));
    }
    *wallOut = finite(wall, "the cylinder wall");
  }
  // 17.8
  *areaOut = static_cast<Real>(A);
  *ringMaterialOut = static_cast<Real>(ringMat);
  *ringDiameterOut = static_cast<Real>(Dr);
  *widthOut = static_cast<Real>(b);
  *heightOut = static_cast<Real>(h);
}

// Runs when no area is needed or no ring may be sized. It records the ring that exists, if there
// is one, without changing its width or height.
void Junction::noSizing() {
  if (enteredArea > 0.0) As = enteredArea;
  cmp(c, Cmptab::kJunctionRingArea) = static_cast<Real>(As);
  // Without external pressure the ring material plays no further part and is cleared. With it,
  // external still needs the material for its stiffness ratio and its chart.
  if (Pe == 0.0) {
    ringMat = Sr = Er = 0.0;
    cmp(c, Cmptab::kMaterial) = 0.0f;
  }
  // A ring already present is reported although internal pressure does not ask for it.
  if (b > 0.0 && h > 0.0) {
    Dr = Do + 2.0 * h;
    *cylinderDiameterOut = static_cast<Real>(Do);
    *ringDiameterOut = static_cast<Real>(Dr);
    *widthOut = static_cast<Real>(b);
    *heightOut = static_cast<Real>(h);
  }
}

// Fills the end's block of the junction record and copies the shared results after it. The order
// matters: the result words set here must be in place before the copy loop. external calls it
// again after each return to the height step.
void Junction::writeRecord() {
  JunctionRecord& r = *record;
  r(conjrec::kPressure) = static_cast<Real>(P);
  r(conjrec::kTemperature) = static_cast<Real>(T);
  r(conjrec::kCorrosion) = static_cast<Real>(ca);
  // One below the first word of the end's block, so that i = 0 in the loop writes the first word.
  const std::size_t base = conjrec::kEndFirst.at(large) - 1;
  // The order of the values is the layout of the record; inserting or moving one shifts the
  // meaning of the words after it.
  const std::array<double, conjrec::kEndWords> block = {
      cylMat, Ss, Es, E1, coneMat, Sc, Ec, E2, alphaDeg, ringMat, Sr, Er, f, R, Q, x, delta, y, k, Ar, Ae};
  for (std::size_t i = 0; i < block.size(); ++i) r(base + 1 + i) = finite(block[i], "a junction record value");

  res(conjres::kRootRtn.at(large)) = static_cast<Real>(rootRtn);
  res(conjres::kQuarterRootRtn.at(large)) = static_cast<Real>(0.25 * rootRtn);
  res(conjres::kNominalNet.at(large)) = static_cast<Real>(tn);
  res(conjres::kReinforcementLength.at(large)) = static_cast<Real>(m * rootRtn);
  res(conjres::kRingHeight.at(large)) = static_cast<Real>(h);
  res(conjres::kRingWidth.at(large)) = static_cast<Real>(b);
  res(conjres::kRingDiameter.at(large)) = static_cast<Real>(Dr);
  for (std::size_t i = 0; i < conjrec::kResultCopyWords; ++i)
    r(conjrec::kResultCopyFirst + i) = res(conjres::kCopiedFirst + i);

  *areaOut = finite(A, "the area needed");
  *ringMaterialOut = static_cast<Real>(ringMat);
  *ringDiameterOut = static_cast<Real>(Dr);
  *heightOut = static_cast<Real>(h);
  *widthOut = static_cast<Real>(b);
}

// Alternates between the end values, the sizing passes and the height step until no return to the
// height step is asked for. The constants in g that do not change with the ring are set once,
// before the loop.
void Junction::external() {
  ExternalEnd g;
  g.tanA = std::tan(alphaR);
  g.cosA = std::cos(alphaR);
  g.sinA = std::sin(alphaR);
  // Equal to sin(alpha) apart from rounding: 0.5 for a cone of 30 degrees. sectionInertia uses it
  // to project the cone strip on the radial direction.
  g.cosComplement = std::cos((90.0 - alphaDeg) / units::kDegreesPerRadianRounded);
  g.units = wholePart(st.jobctl(Jobctl::kUnitSystem));
  // The factor turns a stress in the job's units into psi for the chart call; ringFactors divides
  // by it to bring B back. Unit system 1 needs no conversion.
  g.toPsi = g.units == 2   ? 1.0 / units::kMegapascalsPerPsi
            : g.units == 3 ? 1.0 / units::kKgfPerSquareMillimetrePerPsi
                           : 1.0;
  g.fixed = enteredArea > 0.0 || ringOption == kNoRingOption;
  int iterations = 0;

  // The values of the last iteration, stored after the loop.
  ExternalSection s;
  for (;;) {
    // Without both end diameters no external results are stored, but run still goes on to finish.
    if (!externalEnd(g, s)) return;
    // 5.-6. The sizing iterations; a ring short of the internal-pressure area goes back to the
    // height adjustment.
    if (!sizeExternalRing(g, s, iterations)) break;
    // The new height reaches the next sizing pass through b and h, from which externalEnd resets
    // the ring area in the results.
    heightAndRing();
    writeRecord();
  }
  storeExternalResults(s);
}

// Prepares what the sizing passes read for this end. It also puts the area of the present ring in
// the results, so it has to run again after each height step.
bool Junction::externalEnd(ExternalEnd& g, ExternalSection& s) {
  // 1. Chart inputs.
  g.Tch = cmp(cn::kShellSide, Cmptab::kSideExternalTemperature);
  g.xe = Pe / (Ss * E1);
  g.deltaE = deltaOf(TableExternalDelta(), static_cast<Real>(g.xe));
  res(conjres::kExternalPressure) = static_cast<Real>(Pe);
  res(conjres::kCylinderStress) = static_cast<Real>(Ss);
  res(conjres::kJointEfficiency) = static_cast<Real>(E1);
  res(conjres::kExternalRatio) = static_cast<Real>(g.xe);
  res(conjres::kExternalDelta) = static_cast<Real>(g.deltaE);

  // 2. Geometry and thicknesses.
  g.DL = cmp(cn::kLargeShell, Cmptab::kOutsideDiameter);
  g.Ds = cmp(cn::kShell, Cmptab::kOutsideDiameter);
  // Both diameters are needed whichever end is designed: the cone's slant length and the load arm
  // use the two radii, and one of them is a divisor.
  if (!(g.DL > 0.0 && g.Ds > 0.0)) {
    MSGREG(msg::kJunctionNoEndDiameter, 0, 0, 0, static_cast<Real>(g.DL), static_cast<Real>(g.Ds), 0.0f, 0.0f);
    return false;
  }
  g.RL = g.DL / 2.0;
  g.Rs = g.Ds / 2.0;
  g.D = large ? g.DL : g.Ds;
  const double L = cmp(cn::kCone, Cmptab::kConeAxialLength);
  // The slant length by Pythagoras: an axial length of 8 and radii that differ by 6 give 10.
  s.Lc = std::sqrt(L * L + (g.RL - g.Rs) * (g.RL - g.Rs));
  g.tse = t - ca;
  g.tce = coneThickness - ca;
  g.te = cylWord(Calcwork::kExtPressFirst - 1 + extpress::word::kDesignedTotal) - as;
  // The cone's designed thickness applies at its large end; the small end has a cell of its own in
  // CMPTAB.
  g.tre = large ? static_cast<double>(coneWord(Calcwork::kExtPressFirst - 1 + extpress::word::kDesignedTotal))
                : static_cast<double>(cmp(cn::kCone, Cmptab::kConeSmallEndThickness));
  g.f1 = res(conjres::kLineLoad.large);
  g.f2 = res(conjres::kLineLoad.small);
  g.QL = Pe * g.RL / 2.0 + g.f1;
  g.Qs = Pe * g.Rs / 2.0 + g.f2;
  g.ke = 1.0;
  // ke stays 1 when Delta reaches the cone angle. Below it, the stiffness ratio is used with the
  // same floor of 1 as k.
  if (g.deltaE < alphaDeg) {
    if (Sr * Er > 0.0) {
      g.ke = std::max(Ss * Es / (Sr * Er), 1.0);
    } else {
      traceLine("K_CONJUN: the ring material " + std::to_string(wholePart(ringMat)) +
                " has no allowable stress or modulus above 0; k is taken as 1 under external pressure");
    }
  }
  // The smallest of the three moduli governs. If one is missing and counts as 0, the ring's
  // modulus is taken, and failing that the cylinder's.
  s.Ex = std::min({Ec, Es, Er});
  if (!(s.Ex > 0.0)) s.Ex = Er;
  if (!(s.Ex > 0.0)) s.Ex = Es;
  g.LL = cmp(cn::kLargeEndLengthCell, Cmptab::kJunctionLargeLengthBase) / 3.0 +
         cmp(cn::kSmallEndJunction, Cmptab::kRingUnsupportedLength);
  g.Ls = cmp(cn::kShell, Cmptab::kComponentLength);
  cmp(c, Cmptab::kJunctionCorrosion) = static_cast<Real>(ca);
  st.uhxelem(uhxelem::kConeAxialLength) = static_cast<Real>(L);
  // sizeExternalRing reads the ring area from this word, not from b and h. Without a ring the word
  // keeps its value, which is the 0 set in start on the first pass.
  if (b > 0.0 && h > 0.0) res(conjres::kRingArea) = static_cast<Real>(b * h);
  res(conjres::kEndDiameter.large) = static_cast<Real>(g.DL);
  res(conjres::kEndDiameter.small) = static_cast<Real>(g.Ds);
  res(conjres::kEndRadius.large) = static_cast<Real>(g.RL);
  res(conjres::kEndRadius.small) = static_cast<Real>(g.Rs);
  res(conjres::kEndQ.large) = static_cast<Real>(g.QL);
  res(conjres::kEndQ.small) = static_cast<Real>(g.Qs);

  // 3.-4. The end's thicknesses and length; a cylinder shorter than 2 sqrt(R tse).
  res(conjres::kShellWithAllowance.at(large)) = static_cast<Real>(g.tse + ca);
  res(conjres::kConeWithAllowance.at(large)) = static_cast<Real>(g.tce + ca);
  res(conjres::kExternalNet.at(large)) = static_cast<Real>(g.te);
  res(conjres::kExternalConeRequired.at(large)) = static_cast<Real>(g.tre);
  g.Lend = large ? g.LL : g.Ls;
  res(conjres::kCylinderLength.at(large)) = static_cast<Real>(g.Lend);
  // For a radius of 32 and tse = 0.5 the root is 4 and the limit 8. This test uses the outside
  // radius and replaces the shorter limit length stored by start.
  const double limit = 2.0 * rootOf((large ? g.RL : g.Rs) * g.tse, "R tse");
  if (large) {
    res(conjres::kLargeExternalRatio) = static_cast<Real>(g.xe);
    res(conjres::kLargeExternalDelta) = static_cast<Real>(g.deltaE);
    res(conjres::kShortLength.large) = static_cast<Real>(limit);
    if (g.LL < limit) {
      res(conjres::kShortLimit.large) = -1.0f;
      res(conjres::kLargeExternalRatio) = 0.0f;
      res(conjres::kLargeExternalDelta) = 0.0f;
    }
    // The mark may already be -1 from start, so a large end found short by either test is treated
    // as short here.
    g.endShort = res(conjres::kShortLimit.large) == -1.0f;
  } else {
    // The word first receives the limit itself and is turned into the mark -1 only if the cylinder
    // is shorter than that.
    res(conjres::kShortLimit.small) = static_cast<Real>(limit);
    if (g.Ls < limit) {
      res(conjres::kShortLimit.small) = -1.0f;
      res(conjres::kSmallShortFirst) = 0.0f;
      res(conjres::kSmallShortSecond) = 0.0f;
    }
    g.endShort = res(conjres::kShortLimit.small) == -1.0f;
  }
  g.rootRtse = rootOf(R * g.tse, "R tse");
  return true;
}

// Returns required less available area, so a result of 0 or less means the metal present is
// enough. The two roots are sqrt(D tse) for the shell strip and sqrt(D tce) for the cone strip.
double Junction::externalAreaShort(const ExternalEnd& g, double stripRoot, double coneRoot) {
  // 5.2-5.5 The external-pressure area required and available; returns the area still needed.
  double Arx = 0.0, Aex = 0.0;
  if (large) {
    if (g.endShort) {
      // A line load of 0 or less asks for no area at the large end, and Arx keeps its 0.
      if (g.QL > 0.0) Arx = g.ke * g.QL * g.DL * g.tanA / (2.0 * Sc * E2);
      Aex = kStripFactor * coneRoot * g.tce / g.cosA;
    } else {
      // The test also protects the formula, which divides by QL.
      if (g.QL > 0.0)
        Arx = g.ke * g.QL * g.RL * g.tanA / (Ss * E1) *
              (1.0 - 0.25 * (Pe * g.RL - g.QL) / g.QL * g.deltaE / alphaDeg);
      // The large end counts the full net thickness. With D = 64, tse = tce = 0.25 and a cosine of
      // 0.866 the strip is 0.55 x 4 = 2.2 and the area 2.2 x (0.289 + 0.25) = 1.19.
      Aex = kStripFactor * stripRoot * (g.tce / g.cosA + g.tse);
    }
  } else {
    if (g.endShort) {
      Arx = g.ke * g.Qs * g.Ds * g.tanA / (2.0 * Sc * E2);
      Aex = kStripFactor * coneRoot * (g.tce - g.tre) / g.cosA;
    } else {
      Arx = g.ke * g.Qs * g.Rs * g.tanA / (Ss * E1);
      // The small end counts only metal beyond the designed thicknesses, so a cylinder and cone at
      // exactly te and tre offer no area.
      Aex = kStripFactor * stripRoot * ((g.tse - g.te) + (g.tce - g.tre) / g.cosA);
    }
  }
  res(conjres::kExternalRequired.at(large)) = finite(Arx, "the external-pressure area required");
  res(conjres::kExternalAvailable.at(large)) = finite(Aex, "the external-pressure area available");
  return Arx - Aex;
}

// Finds the line load on the ring, the factor B it causes in the section area AT, and the factor A
// that belongs to that B. Both factors leave here as finite numbers, with A not below 0, for
// sectionInertia.
void Junction::ringFactors(const ExternalEnd& g, ExternalSection& s, double AT) {
  // 5.7 The line load on the ring and factor B.
  if (large) s.arm = g.LL / 2.0 - g.RL * g.tanA / 2.0 + (g.RL * g.RL - g.Rs * g.Rs) / (3.0 * g.RL * g.tanA);
  else s.arm = g.Rs * g.tanA / 2.0 + g.Ls / 2.0 + (g.RL * g.RL - g.Rs * g.Rs) / (6.0 * g.Rs * g.tanA);
  // With LL = 60, RL = 30, Rs = 18 and a tangent of 0.5 the large end's arm is 30 - 7.5 + 12.8 =
  // 35.3. An external pressure of 15 without axial load then gives F = 529.5.
  const double F = Pe * s.arm + (large ? g.f1 : g.f2) * g.tanA;
  res(conjres::kEndLoad.at(large)) = finite(F, "the ring line load");
  s.B = 0.0;
  // For F = 1000, D = 60 and AT = 15, B is 0.75 x 60000 / 15 = 3000.
  if (AT > 0.0) s.B = 0.75 * F * g.D / AT;
  else traceLine("K_CONJUN: the junction's section area is not above 0; factor B is taken as 0");
  // 5.8 Factor A for B from the ring material's chart (asked in psi and deg F).
  I64 code = 3;
  // The code starts at 3, so a B of 0 skips the chart and still goes through the 2B/E branch,
  // where it gives A = 0.
  s.factorA = 0.0;
  if (s.B != 0.0) {
    // A goes in as 0 and B as the known value, for the reverse lookup. The variables are passed on
    // to receive the answers.
    Real sy = 0.0f, a = 0.0f, bChart = static_cast<Real>(s.B * g.toPsi), e = 0.0f;
    std::array<Real, 3> id{};
    const Real tF = g.units > 1 ? TEMPCVT(static_cast<Real>(g.Tch), 2.0f) : static_cast<Real>(g.Tch);
    K_EXPCHR(wholePart(ringMat), tF, sy, a, bChart, e, id, 0.0f, code);
    // B is taken back from the chart call as well, so a value changed there is the one reported
    // and used from here on.
    s.B = bChart / g.toPsi;
    s.factorA = a;
  }
  if (code == 2) MSGREG(msg::kChartUnusable.number, kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  if (code == 4) MSGREG(msg::kJunctionChartCode4, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  if (code == 3) {
    if (s.Ex > 0.0) {
      // Code 3 takes A from the elastic relation A = 2B/E: B = 3000 and E = 29000000 give
      // 0.000207.
      s.factorA = 2.0 * s.B / s.Ex;
    } else {
      traceLine("K_CONJUN: no modulus above 0 for the junction; factor A is taken as 0");
      s.factorA = 0.0;
    }
  }
  // A negative or undefined factor would make the required inertia meaningless and upset the
  // comparison with the inertia available, so it is replaced by 0.
  if (!std::isfinite(s.factorA) || s.factorA < 0.0) {
    traceLine("K_CONJUN: the chart gave no finite factor A above 0 for the junction; 0 is taken");
    s.factorA = 0.0;
  }
  if (!std::isfinite(s.B)) s.B = 0.0;
}

// Computes the inertia required and the inertia of the combined section of ring, shell strip and
// cone strip about its own neutral axis. sizeExternalRing compares Ip with Isp.
void Junction::sectionInertia(const ExternalEnd& g, ExternalSection& s, double AT, double stripRoot,
                              double coneRoot) {
  // 5.9 The moments of inertia required.
  s.Is = s.factorA * g.D * g.D * AT / kRingInertiaDivisor;
  // With A = 0.0002, D = 60 and AT = 15 the product is 10.8, which gives Is = 0.771 for the ring
  // alone and I's = 0.991 for the combined section.
  s.Isp = s.factorA * g.D * g.D * AT / kCombinedInertiaDivisor;
  // 5.10 The section of ring, shell strip and cone strip.
  s.wc = kStripFactor * coneRoot;
  s.ws = kStripFactor * stripRoot;
  s.rc = s.wc * g.cosComplement;
  const double bh = b * h;
  const double sectionArea = s.ws * g.tse + s.wc * g.tce + bh;
  s.ybar = 0.0;
  // Distances run from the face that carries the ring, positive towards the shell, so the ring's
  // term is negative. With strips of 2 by 0.25, rc = 1 and a ring of 0.5 by 2, the sum is 0.0625 +
  // 0.25 - 1 over an area of 2, and the axis lies at -0.344, inside the ring.
  if (sectionArea > 0.0) s.ybar = (s.ws * g.tse * g.tse / 2.0 + s.wc * g.tce * s.rc / 2.0 - bh * h / 2.0) / sectionArea;
  else traceLine("K_CONJUN: the junction section has no area above 0; its neutral axis is taken at 0");
  s.dc = s.rc / 2.0 - s.ybar;
  // The ring's centroid is at -h/2, so its distance from the axis is h/2 + ybar: 1 - 0.344 = 0.656
  // in the same example.
  const double dr = h / 2.0 + s.ybar;
  s.I1 = s.wc * s.wc * s.wc * g.tce / 12.0;
  s.I2 = g.tce * g.tce * g.tce * s.wc / 12.0;
  // The cone strip is inclined, so its two own inertias are combined by the squares of sine and
  // cosine: at 30 degrees a quarter of I1 and three quarters of I2.
  s.Ic = s.I1 * g.sinA * g.sinA + s.I2 * g.cosA * g.cosA;
  // Each part contributes its own inertia and its area times the square of its distance from the
  // neutral axis.
  s.Ip = s.ws * g.tse * g.tse * g.tse / 12.0 + s.ws * g.tse * (s.ybar - g.tse / 2.0) * (s.ybar - g.tse / 2.0) + s.Ic +
         s.wc * g.tce * s.dc * s.dc + b * h * h * h / 12.0 + bh * dr * dr;
}

// Hands the needs of this pass to RINGBAR and takes the ring back into b, h, As and Dr. Both the
// internal area A and the external need go in, together with the two inertias.
void Junction::ringBar(const ExternalEnd& g, double Ax, double Isp, double Ip) {
  // 5.15 RINGBAR sizes the ring, or takes the entered one.
  Real ringD = 0.0f, barArea = 0.0f, root = 0.0f, quarter = 0.0f;
  // The present sizes go in through these variables and the chosen ones are read back from them
  // after the call.
  Real bw = static_cast<Real>(b), bhgt = static_cast<Real>(h);
  RINGBAR(c, static_cast<Real>(ringMat), static_cast<Real>(R), static_cast<Real>(ts),
          static_cast<Real>(enteredHeight), static_cast<Real>(enteredWidth), finite(Ax, "the external need"), ringD,
          *cylinderDiameterOut, static_cast<Real>(Do), barArea, static_cast<Real>(g.tse), root, quarter, bw, bhgt,
          static_cast<Real>(A), finite(Ip, "I'"), finite(Isp, "I's"));
  b = bw;
  h = bhgt;
  As = barArea;
  Dr = ringD;
  // This word is what the next sizing pass takes as its ring area, so the loop makes progress
  // through it.
  res(conjres::kRingArea) = barArea;
  res(conjres::kIterationRoot.at(large)) = root;
  res(conjres::kIterationQuarterRoot.at(large)) = quarter;
  *ringDiameterOut = ringD;
  res(conjres::kRingDiameter.at(large)) = ringD;
  if (!large && cmp(cn::kTubeSide, Cmptab::kLayoutCode) == kUhxLayout &&
      st.inpval(Inpval::kConfigurationItem) == kConfigurationTwoRings &&
      cmp(cn::kSmallEndJunction, Cmptab::kRingCount) == 1.0f && cmp(cn::kBonnet, Cmptab::kMaterial) > 0.0f)
    cmp(cn::kSmallEndJunction, Cmptab::kRingCount) = 2.0f;
}

// Each pass measures the section with the present ring, checks it against the needs and has
// ringBar change it. Returns false when the ring is final, whether or not it meets the needs, and
// true when the height step has to run again.
bool Junction::sizeExternalRing(const ExternalEnd& g, ExternalSection& s, int& iterations) {
  const bool fixed = g.fixed;
  for (;;) {
    // The counter belongs to external, so leaving this function for the height step does not
    // restart the bound.
    ++iterations;
    const double ringArea = res(conjres::kRingArea);
    // 5.1 The area of the section.
    const double AT = g.Lend * g.tse / 2.0 + s.Lc * g.tce / 2.0 + ringArea;
    res(conjres::kTotalArea.at(large)) = finite(AT, "AT");
    const double stripRoot = rootOf(g.D * g.tse, "D tse");
    const double coneRoot = rootOf(g.D * g.tce, "D tce");
    // The need is worked out again on each pass, but it does not contain the ring, which is
    // compared with it separately below.
    const double Ax = externalAreaShort(g, stripRoot, coneRoot);
    // 5.6 The ring of the iteration.
    res(conjres::kIterationArea.at(large)) = static_cast<Real>(large && b > 0.0 && h > 0.0 ? b * h : ringArea);
    res(conjres::kIterationWidth.at(large)) = static_cast<Real>(b);
    res(conjres::kIterationHeight.at(large)) = static_cast<Real>(h);
    res(conjres::kIterationRoot.at(large)) = static_cast<Real>(g.rootRtse);
    res(conjres::kIterationQuarterRoot.at(large)) = static_cast<Real>(0.25 * g.rootRtse);
    ringFactors(g, s, AT);
    sectionInertia(g, s, AT, stripRoot, coneRoot);

    // 5.11-5.12 The checks.
    bool grow = false, fix1 = false, fix2 = false;
    // These flags record which need failed, so that the right message can be given if the bound is
    // reached.
    bool shortInternal = false, shortExternal = false, shortInertia = false;
    if (A > 0.0) {
      if (!fixed && ringArea < A) grow = shortInternal = true;
      // For a fixed ring, the internal-pressure shortfall is reported under the first message at
      // the large end and the second at the small end.
      if (fixed && enteredArea < A) (large ? fix1 : fix2) = true;
    }
    if (Ax > 0.0) {
      if (!fixed && ringArea < Ax) grow = shortExternal = true;
      if (fixed && enteredArea < Ax) fix2 = true;
    }
    // Inertia makes a ring grow only under code 2. A code still at 0 leaves the comparison to
    // storeExternalResults, after the loop.
    if (inertiaCode == kCheckInertia && s.Ip < s.Isp) {
      if (!fixed) grow = shortInertia = true;
      else fix1 = true;
    }
    if (fix1) MSGREG(msg::kJunctionRingShortInternal, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    if (fix2) MSGREG(msg::kJunctionRingShortExternal, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    // 5.13 Every need met.
    if (!grow && !fix1 && (!fix2 || ringOption == kNoRingOption)) return false;
    // The bound of the sizing loop: the ring reached stands, with the shortfall's message.
    if (!fixed && iterations >= kMaxIterations) {
      traceLine("K_CONJUN: the junction ring still falls short after " + std::to_string(kMaxIterations) +
                " sizing iterations; the ring reached stands");
      // Keeps the same choice of message by end as for a fixed ring.
      const bool internalIsFix1 = large;
      if (shortInertia || (shortInternal && internalIsFix1))
        MSGREG(msg::kJunctionRingShortInternal, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      if (shortExternal || (shortInternal && !internalIsFix1))
        MSGREG(msg::kJunctionRingShortExternal, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      return false;
    }
    // 5.14 The values without a ring.
    if (ringArea == 0.0 && inertiaCode == kCheckInertia) {
      // Kept before ringBar puts a ring in, since later passes overwrite the section values with
      // those that include it.
      res(conjres::kUnreinforcedArea.at(large)) = finite(AT, "AT");
      res(conjres::kUnreinforcedModulus.at(large)) = finite(s.Ex, "Ex");
      res(conjres::kUnreinforcedB.at(large)) = finite(s.B, "B");
      res(conjres::kUnreinforcedA.at(large)) = finite(s.factorA, "A");
      res(conjres::kUnreinforcedCombined.at(large)) = finite(s.Isp, "I's");
      res(conjres::kUnreinforcedAvailable.at(large)) = finite(s.Ip, "I'");
    }
    ringBar(g, Ax, s.Isp, s.Ip);
    // 5.16 A fixed ring is taken once.
    if (fix1 || fix2) return false;
    // 5.17 A ring sized in this iteration.
    if (b > 0.0 && h > 0.0) {
      // The message is raised with the junction as the current component. The caller's component
      // number must be put back afterwards, as JOBCTL is shared.
      const Real caller = st.jobctl(Jobctl::kComponentNumber);
      st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(c);
      MSGREG(msg::kShellHasRings, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      st.jobctl(Jobctl::kComponentNumber) = caller;
    }
    // 5.18 Short of the internal-pressure area: back to the height adjustment.
    if (A > 0.0 && res(conjres::kRingArea) < A) return true;
  }
}

// Runs once the sizing has ended, so the results show the final ring with the section values of
// the last pass.
void Junction::storeExternalResults(const ExternalSection& s) {
  // 7. The values of the last iteration.
  if (inertiaCode == 0) inertiaCode = s.Ip >= s.Isp ? kCheckInertia : kSkipInertia;
  // Without a complete bar the ring diameter is reported as 0.
  if (!(b > 0.0 && h > 0.0)) Dr = 0.0;
  res(conjres::kArm.at(large)) = finite(s.arm, "M");
  res(conjres::kFactorB.at(large)) = finite(s.B, "B");
  res(conjres::kFactorA.at(large)) = finite(s.factorA, "A");
  res(conjres::kRingInertiaRequired.at(large)) = finite(s.Is, "Is");
  res(conjres::kCombinedInertiaRequired.at(large)) = finite(s.Isp, "I's");
  res(conjres::kConeStrip.at(large)) = finite(s.wc, "wc");
  res(conjres::kShellStrip.at(large)) = finite(s.ws, "ws");
  res(conjres::kConeStripRadial.at(large)) = finite(s.rc, "rc");
  res(conjres::kNeutralAxis.at(large)) = finite(s.ybar, "the neutral axis");
  res(conjres::kConeArm.at(large)) = finite(s.dc, "dc");
  res(conjres::kConeI1.at(large)) = finite(s.I1, "I1");
  res(conjres::kConeI2.at(large)) = finite(s.I2, "I2");
  res(conjres::kConeInertia.at(large)) = finite(s.Ic, "Ic");
  res(conjres::kAvailableInertia.at(large)) = finite(s.Ip, "I'");
  res(conjres::kModulus.at(large)) = finite(s.Ex, "Ex");
  res(conjres::kRingHeight.at(large)) = static_cast<Real>(h);
  res(conjres::kRingWidth.at(large)) = static_cast<Real>(b);
  res(conjres::kRingDiameter.at(large)) = static_cast<Real>(Dr);

  // 8. Both ends.
  res(conjres::kSlantLength) = finite(s.Lc, "Lc");
  *areaOut = finite(A, "the area needed");
  *ringMaterialOut = static_cast<Real>(ringMat);
  *ringDiameterOut = static_cast<Real>(Dr);
  *heightOut = static_cast<Real>(h);
  *widthOut = static_cast<Real>(b);
  res(conjres::kCorrosion) = static_cast<Real>(ca);
}

// Writes the inertia code for the two-ring configuration alone; a code still undecided is stored
// as a check to be made.
void Junction::finish() {
  if (inertiaCode == 0) inertiaCode = kCheckInertia;
  if (st.inpval(Inpval::kConfigurationItem) == kConfigurationTwoRings)
    cmp(cn::kLargeEndJunction, Cmptab::kJunctionInertiaCheck) = static_cast<Real>(inertiaCode);
}

// The internal-pressure ring comes first because the external-pressure design starts from it and
// enlarges it. The record is written before that part, so it exists even when external stops
// early.
void Junction::run() {
  RoutineTag tag("CONJ");
  if (!start()) return;
  if (sizing()) {
    firstRing();
    heightAndRing();
  } else {
    noSizing();
  }
  writeRecord();
  // An external pressure of exactly 0 means the job has none.
  if (Pe != 0.0) external();
  finish();
}

}  // namespace

// Takes the engine state and the caller's variables into a Junction that lives for this call
// alone, then runs it.
void K_CONJUN(Real reinforcementKind, Real junctionEnd, Real pressure, Real temperature, Real coneHalfAngle,
              Real& ringType, Real& ringMaterial, Real& ringOutsideDiameter, Real& ringWidth, Real& ringHeight,
              Real& areaNeeded, Real& cylinderWall, Real& angleLimit, Real& cylinderOutsideDiameter,
              JunctionRecord& record, Real junctionComponent) {
  const I64 c = wholePart(junctionComponent);
  // Exactly 1 selects the large end; every other value designs the small end.
  const bool large = junctionEnd == 1.0f;
  Junction j(engine(), reinforcementKind, large, pressure, temperature, coneHalfAngle, c);
  j.ringType = &ringType;
  j.ringMaterialOut = &ringMaterial;
  j.ringDiameterOut = &ringOutsideDiameter;
  j.widthOut = &ringWidth;
  j.heightOut = &ringHeight;
  j.areaOut = &areaNeeded;
  j.wallOut = &cylinderWall;
  j.deltaOut = &angleLimit;
  j.cylinderDiameterOut = &cylinderOutsideDiameter;
  j.record = &record;
  j.run();
}

}  // namespace durno
