// The bellows expansion joint design by ASME VIII-1 Appendix 26: unreinforced U-shaped
// (26-6), reinforced U-shaped (26-7) and toroidal (26-8) bellows.
//
// The design is a set of restart points. From the start of a design (also after a change of
// bellows type), from a new collar thickness, from a new ply thickness and from a new number
// of convolutions or convolution height, the steps run again with the values reached so far.
// The ply thickness rises in steps up to its limit, the number of convolutions up to a live
// length of 3 Db; a bellows type left open by the job is raised to the next stronger type when
// the design cannot pass.
#include <cmath>
#include <string>

#include "expjoints/bellows_design.hpp"
#include "expjoints/bellows_evaluation.hpp"
#include "expjoints/bellows_record.hpp"
#include "expjoints/bellows_tables.hpp"
#include "expjoints/expansion_joints.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "frame/work_budget.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "report/work_budget_check.hpp"
#include "shells/mawp_table.hpp"
#include "shells/part_design_common.hpp"

namespace durno {
namespace {

namespace B = Bellows;
namespace D = BellowsDesign;

// The caller's arguments: inputs by value, the words the design writes back by reference.
struct BellowsArguments {
  Real T;
  Real material;
  Real& memberMaterial;
  Real shellOd;
  Real ts;
  Real enteredPly;
  Real& height;
  Real pitch;
  Real insideRadius;
  Real barRadius;
  Real movement;
  Real& plies;
  Real& springRate;
  Real& secondSpringRate;
  Real enteredRate;
  Real enteredSecondRate;
  Real enteredN;
  Real& type;
  Real& effectiveDiameter;
  Real& heightOut;
  Real enteredOd;
  Real enteredSab;
  Real crestRadius;
  Real rootRadius;
  Real tangentLength;
  Real& collarThickness;
  Real collarLength;
  Real condition;
  Real& collarMaterial;
  Real torusRadius;
  Real torusTangentLength;
  Real meanDiameter;
  Real insideDiameter;
  Real& meanRadius;
  Real corrosion;
  Real endLength;
};

Real toReal(double x) { return static_cast<Real>(x); }

// The forming condition of the bellows material: a whole part above 1 (2, annealed after
// forming) is annealed, the rule the bellows report prints by; anything else is as formed.
bool annealed(Real condition) { return std::isfinite(condition) && condition >= 2.0f; }

// A value that is not a finite number is stored as 0, with a trace line naming it.
Real finite(double x, const char* what) {
  if (std::isfinite(x)) return toReal(x);
  traceLine(std::string(" K_BELLEJ - ") + what + " not finite, stored as 0");
  return 0.0f;
}

class Design {
 public:
  explicit Design(BellowsArguments& args) : a_(args), st_(engine()) {}
  void run();

 private:
  enum class Step { kStart, kCollar, kGeometry, kConvolution, kDone };

  Real& cmp(I64 component, I64 column) { return st_.cmptab(component, column); }
  Real& rec(std::size_t word) { return st_.prtrec(word); }
  void setComponent(I64 c) { st_.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(c); }

  // Word 1 of MATPROP after PROP of a code at the temperature (PROP may move its temperature;
  // the caller's is kept).
  double prop(PropertyCode code, Real material, double temperature) {
    Real t = toReal(temperature);
    PROP(code, material, t, 0.0f, 0.0f);
    return st_.matprop.value(Matprop::kValue);
  }

  void startDesign();     // steps 1-4
  void startCollar();     // step 5
  void formGeometry();    // step 6
  bool formConvolution(); // steps 7-10; false when the height changed and step 7 runs again
  Step evaluate();        // steps 11-13
  Step results();         // steps 14-15
  void close();           // step 16
  bool toroidal() const { return type_ == kBellowsToroidal; }
  bool uShaped() const { return !toroidal(); }
  bool canStepThickness() const { return t_ + step_ <= limit_ * (1.0 + 1e-6); }

  BellowsArguments& a_;
  EngineState& st_;

  // Job constants.
  bool si_ = false;  // SI or metric units (lengths in mm)
  I64 units_ = 1;
  double L_ = 1.0;         // length factor
  double rounding_ = 0.0;  // plate rounding step

  // Per call.
  I64 type_ = 3;
  bool sabKnown_ = false;
  double sab_ = 0.0, ambientT_ = 0.0, ambientS_ = 0.0;
  double rmIn_ = 0.0;
  I64 collarSteps_ = 0;

  // Per design (reset at step 1).
  bool fixed_ = false;
  bool collarUnsetAtStart_ = false;
  double tsc_ = 0.0, Ds_ = 0.0, decay_ = 0.0;
  double LtDefault_ = 0.0, torusAllowance_ = 0.0, limit_ = 0.0, step_ = 0.0;
  double required_ = 0.0;
  double Eb_ = 0.0, Eo_ = 0.0, EoT_ = 0.0, Sy_ = 0.0, nu_ = 0.3;
  I64 group_ = 0;
  double Er_ = 0.0, Sr_ = 0.0, Ec_ = 0.0, Sc_ = 0.0;

  // Geometry.
  double n_ = 1.0, t_ = 0.0, w_ = 0.0, r_ = 0.0, Db_ = 0.0, od_ = 0.0;
  double ri_ = 0.0, ric_ = 0.0, rir_ = 0.0, meanR_ = 0.0, q_ = 0.0, N_ = 0.0, e_ = 0.0, length_ = 0.0;
  double Lt_ = 0.0, tc_ = 0.0, Lc_ = 0.0;
  double bar_ = 0.0, barArea_ = 0.0, enteredAr_ = 0.0;

  BellowsWork wk_;
  BellowsEvaluation ev_;
  double Kb_ = 0.0, Nalw_ = 0.0;
  bool failed_ = false;
};

void Design::run() {
  setComponent(D::kJoint);
  shells::sendProgressLine(1, " K_BELLEJ - Bellows expansion - component: " + intField(D::kJoint, 5));

  units_ = wholePart(cmp(D::kJobLevel, Cmptab::kUnitSystem));
  si_ = units_ == 2 || units_ == 3;
  L_ = st_.jobctl(Jobctl::kLengthFactor) > 0.0f ? st_.jobctl(Jobctl::kLengthFactor)
                                                : (si_ ? units::kMillimetresPerInch : 1.0);
  rounding_ = st_.jobctl(Jobctl::kThicknessIncrement) > 0.0f ? st_.jobctl(Jobctl::kThicknessIncrement)
                                                               : (si_ ? 1.0 : 0.0625);
  type_ = wholePart(a_.type);
  rmIn_ = a_.meanRadius;

  Step next = Step::kStart;
  I64 restarts = 0;
  while (next != Step::kDone) {
    if (++restarts > D::kRestartBound) {
      traceLine(" K_BELLEJ - restart bound reached; the last design stands");
      next = results();
      break;
    }
    // Each trial is one design call of the work budget; a spent budget stops the design.
    if (!designCallAllowed()) break;
    switch (next) {
      case Step::kStart:
        startDesign();
        [[fallthrough]];
      case Step::kCollar:
        startCollar();
        [[fallthrough]];
      case Step::kGeometry:
        formGeometry();
        [[fallthrough]];
      case Step::kConvolution:
        if (!formConvolution()) {
          next = Step::kConvolution;
          break;
        }
        next = evaluate();
        if (next == Step::kDone) next = results();
        break;
      case Step::kDone:
        break;
    }
  }
  close();
}

// Steps 1-4: the start of a design, its materials and its unit constants.
void Design::startDesign() {
  clearBellowsRecordAtStart(st_.prtrec);
  fixed_ = false;
  failed_ = false;
  tsc_ = a_.ts - a_.corrosion;
  Ds_ = a_.shellOd - 2.0 * tsc_;
  decay_ = 1.8 * std::sqrt(std::fmax(Ds_ * tsc_, 0.0));
  if (a_.plies <= 0.0f) a_.plies = 1.0f;
  n_ = a_.plies;
  LtDefault_ = si_ ? 19.0 : 0.75;
  torusAllowance_ = si_ ? 38.0 : 1.5;
  limit_ = si_ ? 5.0 : 0.2;
  step_ = 0.005 * L_;
  Lt_ = st_.inpflg(Inpval::kBellowsTangentLength) == 0.0f ? LtDefault_ : a_.tangentLength;
  if (cmp(D::kCycles, Cmptab::kBellowsRequiredCycles) <= 0.0f)
    cmp(D::kCycles, Cmptab::kBellowsRequiredCycles) = D::kDefaultRequiredCycles;
  required_ = cmp(D::kCycles, Cmptab::kBellowsRequiredCycles);
  wk_ = BellowsWork{};
  wk_.unitSystem = units_;
  wk_.P = st_.jobctl(Jobctl::kDesignPressureShellSide);  // the joint design pressure
  collarUnsetAtStart_ = a_.collarThickness <= 0.0f;
  t_ = 0.0;  // a new design starts from the first ply thickness

  // Bellows material (component 117). Sab and the room-temperature allowable are asked once a
  // call; the room temperature is 70 F, in SI and metric units converted (21.1 C).
  setComponent(D::kJoint);
  if (!sabKnown_) {
    sab_ = a_.enteredSab > 0.0f ? a_.enteredSab : prop(PropertyCode::kAllowableStress, a_.material, a_.T);
    ambientT_ = si_ ? TEMPCVT(70.0f, 1.0f) : 70.0;
    ambientS_ = prop(PropertyCode::kAllowableStress, a_.material, ambientT_);
    sabKnown_ = true;
  }
  MAWP(static_cast<Real>(D::kJoint), a_.T, toReal(sab_), 0.0f, toReal(ambientT_), toReal(ambientS_), 0.0f);
  Eb_ = prop(PropertyCode::kModulus, a_.material, a_.T) * 1.0e6;
  EoT_ = si_ ? 20.0 : 70.0;
  Eo_ = prop(PropertyCode::kModulus, a_.material, EoT_) * 1.0e6;
  Sy_ = prop(PropertyCode::kYieldStrength, a_.material, a_.T);
  prop(PropertyCode::kHeader, a_.material, a_.T);
  nu_ = st_.matprop.value(Matprop::kPoissonsRatio) > 0.0f ? st_.matprop.value(Matprop::kPoissonsRatio) : 0.3;
  group_ = wholePart(st_.matprop.value(Matprop::kMaterialGroup));

  // Reinforcing member and collar (component 129 for reinforced and toroidal bellows).
  const bool member = type_ == kBellowsReinforced || toroidal();
  Er_ = Sr_ = Ec_ = Sc_ = 0.0;
  if (member) {
    if (a_.memberMaterial <= 0.0f) a_.memberMaterial = D::kDefaultMemberMaterial;
    setComponent(D::kMemberLookup);
    Er_ = prop(PropertyCode::kModulus, a_.memberMaterial, a_.T) * 1.0e6;
    Sr_ = prop(PropertyCode::kAllowableStress, a_.memberMaterial, a_.T);
    if (toroidal() && a_.collarMaterial <= 0.0f) a_.collarMaterial = D::kDefaultMemberMaterial;
  }
  if (a_.collarMaterial > 0.0f) {
    setComponent(member ? D::kMemberLookup : D::kJoint);
    Sc_ = prop(PropertyCode::kAllowableStress, a_.collarMaterial, a_.T);
    Ec_ = prop(PropertyCode::kModulus, a_.collarMaterial, a_.T) * 1.0e6;
  }
  setComponent(D::kJoint);
}

// Step 5: convolution height, torus radius and the first ply thickness.
void Design::startCollar() {
  w_ = a_.height > 0.0f ? a_.height : L_;
  r_ = a_.torusRadius > 0.0f ? a_.torusRadius : (si_ ? 35.0 : 1.375);
  // An entered ply thickness is checked as entered: the design is evaluated at it, with no
  // thickness step, no change of N and no change of type, and the acceptance checks report
  // what it does not meet. Without an entry the search starts from the first step.
  const double fixedPly = cmp(D::kJoint, Cmptab::kBellowsPlyThickness);
  fixed_ = a_.enteredPly > 0.0f || fixedPly > 0.0;
  if (fixedPly > 0.0) {
    t_ = fixedPly;
  } else if (a_.enteredPly > 0.0f) {
    t_ = a_.enteredPly;
  }
  if (t_ <= 0.0) t_ = si_ ? 0.1 : 0.005;
}

// Step 6: the geometry of the current ply thickness.
void Design::formGeometry() {
  const double n = n_, t = t_;
  Db_ = a_.insideDiameter > 0.0f ? a_.insideDiameter : a_.shellOd - 2.0 * a_.ts;
  od_ = a_.enteredOd > 0.0f ? a_.enteredOd : cmp(D::kJoint, Cmptab::kBellowsOutsideDiameter);
  if (od_ > 0.0 && a_.height <= 0.0f) {
    w_ = (od_ - a_.shellOd) / 2.0;
    a_.height = toReal(w_);
  }
  ri_ = a_.insideRadius > 0.0f ? a_.insideRadius : 3.0 * t;
  ric_ = a_.crestRadius > 0.0f ? a_.crestRadius : ri_;
  rir_ = a_.rootRadius > 0.0f ? a_.rootRadius : ri_;
  const bool derived = od_ <= 0.0;
  if (derived) {
    if (toroidal()) {
      od_ = Db_ + 2.0 * n * t + 4.0 * rir_ + 4.0 * r_;
      w_ = (od_ - a_.shellOd) / 2.0;  // only a toroidal bellows takes its height from it
    } else {
      od_ = Db_ + 2.0 * t + 2.0 * w_;
    }
  }
  a_.effectiveDiameter = toReal(st_.inpval(Inpval::kBellowsEnteredHeight) > 0.0f || derived ? Db_ + 2.0 * w_
                                                                                              : od_ - 2.0 * t);
  meanR_ = (ric_ + rir_) / 2.0;
  if (meanR_ < 3.0 * t) ric_ = rir_ = meanR_ = 3.0 * t;
  q_ = a_.pitch > 0.0f ? a_.pitch : (toroidal() ? 6.0 * r_ : 4.0 * ri_ + 2.0 * t);
  N_ = a_.enteredN > 0.0f ? a_.enteredN : 2.0;
  e_ = a_.movement / N_;
  length_ = 2.0 * q_;
  if (const double entered = cmp(D::kJoint, Cmptab::kBellowsEnteredLength); entered > 0.0) {
    length_ = entered;
    ri_ = (length_ / N_ - 2.0 * t) / 4.0;
    q_ = 4.0 * ri_ + 2.0 * t;
  }
  a_.meanRadius = toReal(q_ / 4.0);
}

// Steps 7-10: per-convolution quantities, strength factor, collar defaults and coefficients.
bool Design::formConvolution() {
  bar_ = a_.barRadius > 0.0f ? a_.barRadius : (a_.pitch > 0.0f ? (q_ - 2.0 * t_) / 4.0 : ri_);
  barArea_ = units::kPi * bar_ * bar_;
  enteredAr_ = st_.inpval(Inpval::kBellowsRingArea);
  const double Ar = enteredAr_ > 0.0 ? enteredAr_ : barArea_;

  // Collar (step 9).
  Lc_ = a_.collarLength > 0.0f ? a_.collarLength : 0.0;
  if (a_.collarMaterial > 0.0f) {
    if (Lc_ <= 0.0) Lc_ = si_ ? 25.0 : 1.0;
    if (a_.collarThickness <= 0.0f) {
      a_.collarThickness = toroidal() && collarUnsetAtStart_ ? cmp(D::kMainShell, Cmptab::kBellowsThickness)
                                                              : toReal(si_ ? 5.0 : 0.1875);
    }
  }
  tc_ = a_.collarThickness;

  BellowsWork& wk = wk_;
  wk.fixedDesign = fixed_;
  wk.thicknessStep = step_;
  wk.thicknessLimit = limit_ * (1.0 + 1e-6);
  wk.Sab = sab_;
  wk.Eb = Eb_;
  wk.Eo = Eo_;
  wk.Sy = Sy_;
  wk.annealed = annealed(a_.condition);
  wk.nu = nu_;
  wk.materialGroup = group_;
  wk.Er = Er_;
  wk.Sr = Sr_;
  wk.Ec = Ec_;
  wk.Sc = Sc_;
  wk.Cwc = wk.Cwr = 1.0;
  wk.Db = Db_;
  wk.t = t_;
  wk.n = n_;
  wk.N = N_;
  wk.w = w_;
  wk.q = q_;
  wk.rm = q_ / 4.0;
  wk.Lt = Lt_;
  wk.e = e_;
  wk.tc = tc_;
  wk.Lc = Lc_;
  wk.Dc = tc_ > 0.0 ? Db_ + 2.0 * n_ * t_ + tc_ : 0.0;
  wk.Ar = Ar;
  wk.enteredMeanDiameter = a_.meanDiameter;
  wk.enteredEndLength = a_.endLength;
  wk.enteredCollarArea = st_.inpval(Inpval::kBellowsCollarArea);
  wk.r = r_;
  wk.rir = rir_;
  wk.toroidalTangentLength = a_.torusTangentLength;
  wk.enteredRingWidth = st_.inpval(Inpval::kToroidalRingWidth);
  wk.enteredRingArea = st_.inpval(Inpval::kToroidalRingArea);
  wk.outsideDiameter = od_;
  formBellowsConvolution(wk, type_);

  // Step 10: a convolution whose mean radius exceeds half its height takes the height q/2
  // when the height was not entered.
  if (uShaped() && wk.C1 > 1.0 && a_.height <= 0.0f) {
    w_ = q_ / 2.0;
    return false;
  }
  return true;
}

// Steps 11-13: evaluation, number of convolutions and type escalation.
Design::Step Design::evaluate() {
  if (type_ == D::kBellowsWithoutEvaluation) {
    // Accepted without an evaluation of its own: no cycles, and the spring rate of its
    // U-shaped geometry by 26-6.
    ev_ = evaluateBellows(type_, wk_, st_.prtrec);
    Kb_ = unreinforcedBellowsStiffness(wk_);
    Nalw_ = 0.0;
    failed_ = false;
    return Step::kDone;
  }
  ev_ = evaluateBellows(type_, wk_, st_.prtrec);
  if (ev_.heightChanged) {
    w_ = wk_.w;
    return Step::kConvolution;
  }
  if (ev_.thicknessStepFollows) {
    t_ += step_;
    return Step::kGeometry;
  }
  if (toroidal()) a_.effectiveDiameter = toReal(ev_.effectiveDiameter);
  Kb_ = ev_.Kb;
  Nalw_ = ev_.Nalw;
  failed_ = ev_.failed;

  // Step 12: more convolutions, then a thicker ply, while the cycles fall short.
  if (!fixed_ && Nalw_ < required_) {
    if ((N_ + 1.0) * q_ <= 3.0 * Db_) {
      N_ += 1.0;
      e_ = a_.movement / N_;
      return Step::kConvolution;
    }
    if (canStepThickness()) {
      t_ += step_;
      return Step::kGeometry;
    }
    failed_ = true;
  }

  // Step 13: a type the job leaves open is raised to the next stronger type.
  if (!fixed_ && failed_ && st_.inpflg(Inpval::kExpansionJointKind) == 0.0f &&
      (type_ == kBellowsUnreinforced || type_ == kBellowsReinforced)) {
    const bool toReinforced = type_ == kBellowsUnreinforced;
    type_ = toReinforced ? kBellowsReinforced : kBellowsToroidal;
    cmp(D::kJoint, Cmptab::kBellowsPartType) = toReinforced ? D::kReinforcedPartType : D::kToroidalPartType;
    cmp(D::kJointType, Cmptab::kJointTypeCode) = static_cast<Real>(type_);
    st_.inpval(Inpval::kExpansionJointKind) = toReinforced ? D::kReinforcedKindItem : D::kToroidalKindItem;
    a_.type = static_cast<Real>(type_);
    return Step::kStart;
  }
  return Step::kDone;
}

// Steps 14-15: results in the arguments, CMPTAB and the record; the toroidal collar growth.
Design::Step Design::results() {
  const double n = n_, t = t_;
  a_.heightOut = finite(w_, "convolution height");
  a_.springRate = a_.secondSpringRate = finite(Kb_, "spring rate");
  if (a_.enteredRate > 0.0f) {
    a_.springRate = a_.enteredRate;
    a_.secondSpringRate = a_.enteredSecondRate;
  }
  cmp(D::kJoint, Cmptab::kBellowsThickness) = toReal(n * t);
  if (toroidal()) {
    cmp(D::kJoint, Cmptab::kBellowsOutsideDiameter) = finite(wk_.Dm + 2.0 * r_, "bellows outside diameter");
    w_ = (od_ - a_.shellOd) / 2.0;
  } else {
    cmp(D::kJoint, Cmptab::kBellowsOutsideDiameter) = toReal(a_.shellOd + 2.0 * w_);
  }
  const double resultsOf[D::kResultsCount] = {Nalw_, w_, q_, N_};
  for (I64 i = 0; i < D::kResultsCount; ++i)
    cmp(D::kCycles + i, Cmptab::kBellowsResults) = finite(resultsOf[i], "result word");
  cmp(D::kJoint, Cmptab::kBellowsLength) = finite(length_, "overall length");

  rec(B::kBellowsAllowStress) = toReal(sab_);
  rec(B::kBellowsModulus) = toReal(Eb_);
  rec(B::kConvHeight) = toReal(w_);
  rec(B::kBellowsInsideDia) = toReal(Db_);
  rec(B::kPlyThicknessFinal) = a_.enteredPly;
  rec(B::kPlyThickness) = toReal(t);
  rec(B::kConvInsideRadius) = toReal(ri_);
  rec(B::kDesignPressure) = toReal(wk_.P);
  rec(B::kConvPitch) = toReal(q_);
  rec(B::kRingArea) = toReal(wk_.Ar);
  rec(B::kConvCount) = toReal(N_);
  rec(B::kMovePerConv) = toReal(e_);
  rec(B::kBellowsMaterial) = a_.material;
  rec(B::kDesignTemp) = a_.T;
  rec(B::kAmbientModulus) = toReal(Eo_);
  rec(B::kAmbientTempEo) = toReal(EoT_);
  rec(B::kPlyCount) = toReal(n);
  rec(B::kShellOdPlusHeight) = toReal(a_.shellOd + w_);
  rec(B::kShellOutsideDia) = a_.shellOd;
  rec(B::kRingBarRadius) = toReal(bar_);
  rec(B::kRingMaterial) = a_.memberMaterial;
  rec(B::kSpringRateOut1) = a_.springRate;
  rec(B::kSpringRateOut2) = a_.secondSpringRate;
  rec(B::kAllowCycles) = toReal(Nalw_);
  rec(B::kConvCountFinal) = toReal(N_);
  rec(B::kPlyThicknessOut) = toReal(t);
  rec(B::kBellowsOutsideDia) = toReal(od_);
  rec(B::kConvInsideRadiusOut) = toReal(ri_);
  rec(B::kBellowsLength) = toReal(length_);
  if (type_ == kBellowsReinforced || toroidal()) {
    rec(B::kRingModulus) = toReal(Er_);
    rec(B::kRingAllowStress) = toReal(Sr_);
  }
  rec(B::kBellowsTypeOut) = static_cast<Real>(type_);
  rec(B::kPlyThicknessOut2) = toReal(t);
  rec(B::kRequiredCycles) = toReal(required_);
  rec(B::kBellowsInsideDiaUsed) = toReal(Db_);
  rec(B::kCrestRadius) = toReal(ric_);
  rec(B::kRootRadius) = toReal(rir_);
  rec(B::kTangentLength) = toReal(Lt_);
  rec(B::kCollarThickness) = toReal(tc_);
  rec(B::kCollarLength) = toReal(Lc_);
  rec(B::kMeanConvRadius) = toReal(meanR_);
  rec(B::kLiveLength) = toReal(N_ * q_);
  rec(B::kLiveLengthLimit) = toReal(3.0 * Db_);
  rec(B::kTotalThickness) = toReal(n * t);
  rec(B::kThicknessLimit) = toReal(limit_);
  rec(B::kRequiredCyclesCopy) = toReal(required_);
  rec(B::kCollarMaterial) = a_.collarMaterial;
  rec(B::kBellowsYield) = toReal(Sy_);
  rec(B::kAmbientModulusCopy) = toReal(Eo_);
  rec(B::kRingAreaBar) = toReal(barArea_);
  if (enteredAr_ > 0.0) rec(B::kRingAreaEntered) = toReal(enteredAr_);
  rec(B::kShellDecayLength) = toReal(decay_);
  rec(B::kShellCorrodedDia) = toReal(Ds_);
  rec(B::kShellCorrodedThk) = toReal(tsc_);
  rec(B::kMeanRadiusIn) = toReal(rmIn_);

  // Step 15: a toroidal bellows of several plies whose total thickness passes the limit gets
  // a thicker collar and starts again from the first ply thickness.
  if (toroidal() && collarUnsetAtStart_ && cmp(D::kJoint, Cmptab::kBellowsPlyThickness) <= 0.0f &&
      n * t > limit_ * (1.0 + 1e-6)) {
    if (collarSteps_ < D::kCollarStepBound) {
      ++collarSteps_;
      a_.collarThickness = toReal(a_.collarThickness + rounding_);
      t_ = 0.0;
      return Step::kCollar;
    }
    traceLine(" K_BELLEJ - collar step bound reached; the last design stands");
  }
  return Step::kDone;
}

// Step 16: closing words, the record saved in slot 118, the temperature limit.
void Design::close() {
  rec(B::kMinRadius) = toReal(3.0 * t_);
  rec(B::kMaxHeight) = toReal(Db_ / 3.0);
  cmp(D::kJoint, Cmptab::kBellowsInsideRadius) = finite(ri_, "inside radius");
  cmp(D::kJoint, Cmptab::kBellowsPlyThicknessOut) = toReal(t_);
  cmp(D::kCycles, Cmptab::kBellowsTorusRadius) = toReal(r_);
  for (std::size_t k = 1; k <= B::kWords; ++k) {
    if (!std::isfinite(rec(k))) rec(k) = finite(rec(k), ("record word " + std::to_string(k)).c_str());
  }
  for (Real* out : {&a_.effectiveDiameter, &a_.height, &a_.meanRadius}) *out = finite(*out, "argument");
  I64 status = 0;
  DSKIO(2, kFromPrtrec, B::kSubRecords, B::kSlot, status);

  // The design-temperature limit of the bellows material. The material is the one the
  // bellows is made of (the joint's own entry when the job gives component 117 one). A
  // material the limit table does not list has no limit to hold T against: a note says that
  // no limit was checked.
  const Real entered = cmp(D::kJoint, Cmptab::kBellowsMaterial);
  const Real material = entered > 0.0f ? entered : a_.material;
  Real limitF = 0.0f, limitC = 0.0f;
  BELTLIM(material, limitF, limitC);
  const Real limit = si_ ? limitC : limitF;
  setComponent(D::kJoint);
  if (!(limit > 0.0f)) {
    MSGREG(msg::kBellowsTemperatureLimitUnlisted, 0, 0, 0, a_.T, material, 0.0f, 0.0f);
  } else if (a_.T > limit) {
    MSGREG(msg::kBellowsOverTemperature, 0, 0, 0, a_.T, limit, 0.0f, 0.0f);
  }
}

}  // namespace

void K_BELLEJ(Real temperature, Real bellowsMaterial, Real& reinforcingMaterial, Real shellOutsideDiameter,
              Real shellThickness, Real enteredPlyThickness, Real /*recordPressure*/, Real& convolutionHeight,
              Real pitch, Real insideRadius, Real barRadius, Real axialMovement, Real& plies, Real& springRate,
              Real& secondSpringRate, Real enteredSpringRate, Real enteredSecondSpringRate,
              Real enteredConvolutions, Real& bellowsType, Real& effectiveDiameter, Real& heightOut,
              Real enteredOutsideDiameter, Real enteredAllowable, Real crestRadius, Real rootRadius,
              Real tangentLength, Real& collarThickness, Real collarLength, Real materialCondition,
              Real& collarMaterial, Real torusRadius, Real toroidalTangentLength, Real meanDiameter,
              Real insideDiameter, Real& meanRadius, Real shellCorrosion, Real enteredEndLength) {
  RoutineTag tag("BELL");
  const ComponentWork work(static_cast<Real>(Component::kExpansionJoint));
  BellowsArguments args{temperature,        bellowsMaterial,
                        reinforcingMaterial, shellOutsideDiameter,
                        shellThickness,     enteredPlyThickness,
                        convolutionHeight,  pitch,
                        insideRadius,       barRadius,
                        axialMovement,      plies,
                        springRate,         secondSpringRate,
                        enteredSpringRate,  enteredSecondSpringRate,
                        enteredConvolutions, bellowsType,
                        effectiveDiameter,  heightOut,
                        enteredOutsideDiameter, enteredAllowable,
                        crestRadius,        rootRadius,
                        tangentLength,      collarThickness,
                        collarLength,       materialCondition,
                        collarMaterial,     torusRadius,
                        toroidalTangentLength, meanDiameter,
                        insideDiameter,     meanRadius,
                        shellCorrosion,     enteredEndLength};
  Design(args).run();
}

}  // namespace durno
