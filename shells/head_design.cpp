// Head and cover design under internal pressure (K_BCOVX): ellipsoidal and torispherical
// heads (Appendix 1-4), flat heads and covers (UG-34), spherically dished covers (Appendix
// 1-6), cones (UG-32(g), Appendix 1-4(e)) and hemispherical heads (UG-27(d)), with the TEMA
// minimum, pipe schedules, plate rounding, UG-16, the ratings hot and corroded and new and
// cold, the Appendix 1-4(f) knuckle check and the Division 2 head check.
#include <algorithm>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/joint_efficiency.hpp"
#include "materials/material_notes.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "shells/head_record.hpp"
#include "shells/head_thickness.hpp"
#include "shells/knuckle.hpp"
#include "shells/mawp_table.hpp"
#include "shells/part_design_common.hpp"
#include "shells/pipe_tables.hpp"
#include "shells/pressure_formulas.hpp"
#include "shells/shell_design.hpp"

#include "frame/call_log.hpp"
#include "shells/shell_support.hpp"
#include "shells/tema_minimum.hpp"
#include "shells/torispherical_search.hpp"

namespace durno {

namespace shells {

void askJointEfficiency(HeadDesignWork& w) {
  Real e2 = 0.0f;
  JNTE(wholePart(w.material), w.E, w.rt, wholePart(w.type), w.category, w.fullEfficiency, w.enteredE, w.component,
       w.td, e2, w.restartFlag);
}

Real headThickness(HeadDesignWork& w, Real type, Real& Do, Real D, Real S, Real E, Real shape, Real& K, Real L,
                   Real Lo, Real rk) {
  Real t = 0.0f;
  K_SEMITK(w.P, Do, D, S, E, w.c, shape, K, type, w.further, w.cylinderStress, L, Lo, rk, t, 0.0f, 0.0f, 0.0f, 0.0f,
           0.0f, w.FA, w.graphite, w.Pext, w.tExt);
  return t;
}

void raiseRadiographyGrade(HeadDesignWork& w) {
  w.rt += 1.0f;
  if (w.material <= 0) MSGREG(msg::kRaisedNoMaterial, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

Real claddingAllowance(const HeadDesignWork& w) {
  if (!(w.cladThickness > 0)) return 0.0f;
  if (w.creditCode == 2.0f) return w.cladThickness;
  const double ratio = w.S0 > 0 ? std::min(static_cast<double>(w.cladStress) / w.S0, 1.0) : 0.0;
  return static_cast<Real>(w.cladThickness * (1.0 - ratio));
}

}  // namespace shells

namespace {

using shells::HeadDesignWork;

// CMPTAB job-level cells.
constexpr I64 kCellJob = 124, kCellLayout = 125;

// Counts that end the design's loops.
constexpr I64 kRoundingSteps = 192;      // thickness steps of one search (limit 202)
constexpr int kMaterialRestarts = 5;     // replacement materials by size limit
constexpr int kGradeRaises = 3;          // radiography none -> spot -> full

constexpr Real kRoomTemperatureF = 70.0f;
// The largest cone half-apex angle, in degrees, that the cone rules cover without a junction
// analysis: UG-32(g) and Appendix 1-5 (design codes 1 and 3), Division 2 4.3.4 (design code 2).
constexpr Real kConeAngleDiv1 = 30.0f;
constexpr Real kConeAngleDiv2 = 60.0f;
constexpr double kRuleStressPsi = 20000.0;   // App 1-4(b): 20,000 psi at room temperature
constexpr double kRuleTensilePsi = 70001.0;  // torispherical heads above 70,000 psi tensile

bool isHead(I64 n) { return n >= Component::kFrontHead && n <= Component::kShellCover; }
bool isCone(Real type) { return type == part_type::kCone || type == part_type::kConeByLength; }

std::string num(double v) { return shells::fixedField(v, 12, 4); }

Real propAnswer(PropertyCode code, Real material, Real temperature, Real thickness, Real diameter) {
  Real t = temperature;  // PROP may rewrite its temperature argument
  PROP(code, material, t, thickness, diameter);
  return engine().matprop.value(Matprop::kValue);
}

// UG-33.1: K1 and r/D of ellipsoidal heads by D/2h (1.0 to 3.0 in steps of 0.2).
constexpr Real kD2h[11] = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f};
constexpr Real kK1[11] = {0.50f, 0.57f, 0.65f, 0.73f, 0.81f, 0.90f, 0.99f, 1.08f, 1.18f, 1.27f, 1.36f};
constexpr Real kRoverD[11] = {0.50f, 0.37f, 0.29f, 0.24f, 0.20f, 0.17f, 0.15f, 0.13f, 0.12f, 0.11f, 0.10f};

Real tableFactor(const Real (&y)[11], Real x) {
  Words<50>& tab = QQQTAB();
  for (std::size_t k = 0; k < 11; ++k) {
    tab(k + 1) = y[k];
    tab(26 + k) = kD2h[k];
  }
  I64 mode = 0;
  return QQQ(x, 11, mode);
}

class HeadDesign {
 public:
  HeadDesign(I64 component, Real& allowableStress, Real& P, Real& T, Real& radiographyCode, Real& corrosion,
             Real& efficiency, Real& material, Real& thickness, Real& insideDiameter, Real& outsideDiameter,
             Real& partType, Real& crownPercent, Real& knucklePercent, Real& shapeValue, Real& temaClass,
             Real& ambientTemperature, Real& neckLimit, Real& floor, Real& designCode, Real& category,
             Real& fullEfficiency, Real& further, ComponentRecord& record)
      : st_(engine()),
        w_(st_.kept<HeadDesignWork>()),
        component_(component),
        allowableStress_(allowableStress),
        P_(P),
        T_(T),
        radiographyCode_(radiographyCode),
        corrosion_(corrosion),
        efficiency_(efficiency),
        material_(material),
        thickness_(thickness),
        insideDiameter_(insideDiameter),
        outsideDiameter_(outsideDiameter),
        partType_(partType),
        crownPercent_(crownPercent),
        knucklePercent_(knucklePercent),
        shapeValue_(shapeValue),
        temaClass_(temaClass),
        ambientTemperature_(ambientTemperature),
        neckLimit_(neckLimit),
        floorArg_(floor),
        designCode_(designCode),
        category_(category),
        fullEfficiency_(fullEfficiency),
        further_(further),
        rec_(record) {}

  void run();
  void takeExternal(PartExternal* external) { ext_ = external; }

 private:
  enum class Cycle { Designed, Restart, Stop, Closing };

  void start();
  Cycle designCycle();
  bool material();
  bool stresses();
  bool dimensions();
  void torisphericalRadiiFromOutside();
  bool firstSizing();
  bool requiredInRange() const;
  void coneSmallEnd();
  void equivalentSphere();
  void temaMinimum();
  void roundThickness();
  Cycle designThickness();
  void neckLimit();
  void ratings();
  void torisphericalRequiredAtOwnGeometry(Real td);
  void rateAt(Real td);
  void finalDiameters(Real td);
  void record();
  void checks();
  void closing();
  Real ug45ExternalThickness();
  void divisionTwoCheck();
  void last();

  Real lengthFactor() const { return static_cast<Real>(shells::lengthFactor("K_BCOVX")); }
  Real inch(double v) const { return static_cast<Real>(v * lengthFactor()); }
  bool divisionTwo() const { return shells::divisionTwoRules(); }
  Real calcType() const { return isCone(w_.type) ? part_type::kCone : w_.type; }
  // The crown radius that reaches the head-thickness service: L + c for a dished cover.
  Real crownForThickness() const { return w_.type == part_type::kDishedCover ? w_.Lc : 0.0f; }
  Real netThickness(Real t) const { return t - w_.c - w_.further - w_.FA - w_.U - w_.graphite; }
  Real layoutCode() const { return st_.cmptab.get(kCellLayout, Cmptab::kLayoutCode); }
  Real coneAngleCovered() const { return w_.designCode == 2.0f ? kConeAngleDiv2 : kConeAngleDiv1; }
  Real cladRatio() const;
  // A call of the head-thickness service for a side value (the thickness with E = 1, the
  // equivalent sphere, the thickness at the ambient stress): the forming allowance and the
  // thickness for the external pressure stay those of the design's own call, since forming
  // thins the head the design needs, not these thinner ones.
  template <class Call>
  Real sideThickness(Call call);

  EngineState& st_;
  HeadDesignWork& w_;
  I64 component_;
  Real& allowableStress_;
  Real& P_;
  Real& T_;
  Real& radiographyCode_;
  Real& corrosion_;
  Real& efficiency_;
  Real& material_;
  Real& thickness_;
  Real& insideDiameter_;
  Real& outsideDiameter_;
  Real& partType_;
  Real& crownPercent_;
  Real& knucklePercent_;
  Real& shapeValue_;
  Real& temaClass_;
  Real& ambientTemperature_;
  Real& neckLimit_;
  Real& floorArg_;
  Real& designCode_;
  Real& category_;
  Real& fullEfficiency_;
  Real& further_;
  ComponentRecord& rec_;
  PartExternal* ext_ = nullptr;  // the caller's external pressure and the thickness for it

  Real ambientT_ = 0.0f;
  Real mawp_ = 0.0f, map_ = 0.0f;
  Real checkL_ = 0.0f, checkR_ = 0.0f;  // crown and knuckle radius of the checks
  bool restartedForRadiography_ = false;
  int materialRestarts_ = 0;
};

template <class Call>
Real HeadDesign::sideThickness(Call call) {
  const Real fa = w_.FA, tExt = w_.tExt;
  const I64 n = shells::currentComponent();
  const Real cell = st_.cmptab.get(n, Cmptab::kFormingAllowance);  // as the service records it
  const Real t = call();
  w_.FA = fa;
  w_.tExt = tExt;
  if (isHead(n)) st_.cmptab(n, Cmptab::kFormingAllowance) = cell;
  return t;
}

Real HeadDesign::cladRatio() const {
  if (w_.creditCode == 2.0f) return 1.0f;
  if (!(w_.S0 > 0)) return 0.0f;
  return std::min(w_.cladStress / w_.S0, 1.0f);
}

void HeadDesign::run() {
  start();
  if (w_.P < 0) {
    // A negative internal pressure has no Appendix 1-4 thickness: the part is not designed.
    MSGREG(msg::kNegativeDesignPressure, 0, 0, 0, w_.P, 0.0f, 0.0f, 0.0f);
    shells::markNotDesigned(rec_);
    return;
  }
  for (;;) {
    const Cycle cycle = designCycle();
    if (cycle == Cycle::Stop) {
      shells::markNotDesigned(rec_);
      return;
    }
    if (cycle == Cycle::Restart) continue;
    if (cycle == Cycle::Closing) {
      // The run stops after this part and the thickness is entered: only the closing steps.
      checkL_ = rec_(rec::head::kCorrodedCrownRadius);
      checkR_ = rec_(rec::head::kCorrodedKnuckleRadius);
      closing();
      divisionTwoCheck();
      last();
      return;
    }
    break;
  }
  ratings();
  record();
  checks();
  closing();
  divisionTwoCheck();
  last();
}

void HeadDesign::start() {
  if (component_ > 0) st_.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(component_);
  const I64 n = component_;

  // Progress line: the component number as a whole number in 5 columns.
  shells::sendProgressLine(1, " K_BCOVX - Head/cover calculations - component: " +
                                  shells::intField(shells::currentComponent(), 5));

  // Each call starts from cleared working values but for what carries over between calls.
  // The restart flag starts at 0: a flag left by another part's design must not keep this
  // part from the full-radiography check of its own thickness.
  HeadDesignWork fresh;
  fresh.coneSmallOd = w_.coneSmallOd;
  fresh.coneSmallId = w_.coneSmallId;
  fresh.Lt = w_.Lt;
  w_ = fresh;

  // External design pressure of the part's side, as a magnitude.
  Real pext = 0.0f;
  if (n == Component::kShellCover || n == Component::kCone) {
    pext = std::fabs(st_.jobctl(Jobctl::kExternalPressureShellSide));
  } else if (n == Component::kFrontHead || n == Component::kRearHead) {
    pext = std::fabs(st_.jobctl(Jobctl::kExternalPressureTubeSide));
  } else if (n >= Component::kFirstAttachedHead && n <= Component::kLastAttachedHead) {
    const Real owner = st_.cmptab.get(n, Cmptab::kParentPart);
    auto is = [owner](Component::Number part) { return owner == static_cast<Real>(part); };
    if (is(Component::kShell) || is(Component::kRearShell) || is(Component::kLargeShell))
      pext = std::fabs(st_.jobctl(Jobctl::kExternalPressureShellSide));
    else if (is(Component::kChannel) || is(Component::kRearChannel))
      pext = std::fabs(st_.jobctl(Jobctl::kExternalPressureTubeSide));
  }
  if (ext_ != nullptr && ext_->pressure > 0) pext = std::fabs(ext_->pressure);
  w_.Pext = pext;

  // The head results in CALCWORK belong to this part only.
  for (std::size_t k = Calcwork::kCladAllowableStress; k <= Calcwork::Head::kUg16Minimum; ++k) st_.calcwork(k) = 0.0f;
  for (std::size_t k = Calcwork::Head::kDiv2D; k <= Calcwork::Head::kDiv2Ey; ++k) st_.calcwork(k) = 0.0f;

  w_.component = component_;
  w_.enteredStress = allowableStress_;
  w_.P = P_;
  w_.T = T_;
  w_.material = material_;
  w_.enteredThickness = thickness_;
  w_.insideDiameter = insideDiameter_;
  w_.outsideGiven = outsideDiameter_;
  w_.type = partType_;
  w_.crownPercent = crownPercent_;
  w_.knucklePercent = knucklePercent_;
  w_.shapeGiven = shapeValue_;
  w_.temaClass = temaClass_;
  w_.category = category_;
  w_.fullEfficiency = fullEfficiency_;
  w_.further = further_;
  designCode_ = st_.jobctl(Jobctl::kDesignCode);
  w_.designCode = designCode_;

  // The head's PartType in its CMPTAB type cell: the forming allowance and the efficiency
  // rules read the kind of head 5, 6 or 7 there.
  const I64 current = shells::currentComponent();
  if (isHead(current)) st_.cmptab(current, Cmptab::kPartType) = w_.type;
}

HeadDesign::Cycle HeadDesign::designCycle() {
  // Values that only some paths of a cycle set start afresh; the design thickness of the
  // previous cycle stays for the joint-efficiency rules.
  w_.t1 = w_.U = w_.tr = w_.trPressure = w_.tE1 = w_.sphere = w_.t = 0.0f;
  w_.sizeIndex = 0;
  w_.cladTaken = w_.cladStress = w_.cylinderStress = 0.0f;
  w_.noteAsked = false;
  w_.noteFlag = 0.0f;
  w_.graphite = 0.0f;
  w_.wallAsked = w_.neckMinimum = 0.0f;

  // Head defaults; a crown percentage of 1 or less and a knuckle percentage below 1 are
  // fractions.
  Words<604>& jc = st_.jobctl;
  if (jc(Jobctl::kDefaultHeadRatio) == 0) jc(Jobctl::kDefaultHeadRatio) = 2.0f;
  if (jc(Jobctl::kDefaultCrownPercent) == 0) jc(Jobctl::kDefaultCrownPercent) = 100.0f;
  if (jc(Jobctl::kDefaultKnucklePercent) == 0) jc(Jobctl::kDefaultKnucklePercent) = 6.0f;
  if (jc(Jobctl::kDefaultCrownPercent) > 0 && jc(Jobctl::kDefaultCrownPercent) <= 1)
    jc(Jobctl::kDefaultCrownPercent) *= 100.0f;
  if (jc(Jobctl::kDefaultKnucklePercent) > 0 && jc(Jobctl::kDefaultKnucklePercent) < 1)
    jc(Jobctl::kDefaultKnucklePercent) *= 100.0f;

  // Radiography: design code 2 takes its default from the construction category.
  if (w_.designCode == 2.0f && !(radiographyCode_ > 0)) {
    if (w_.category == 1.0f) radiographyCode_ = 3.0f;
    else if (w_.category == 2.0f) radiographyCode_ = 2.0f;
    else if (w_.category == 3.0f) radiographyCode_ = 1.0f;
  }
  w_.rt = radiographyCode_ > 0 ? radiographyCode_ : 1.0f;
  w_.enteredRt = w_.rt;
  w_.phase = 1;
  w_.raisedGrade = false;
  w_.stepCount = 0;
  w_.K = 0.0f;

  // Beyond the half-apex angle the cone rules cover (30 degrees under UG-32(g) and Appendix
  // 1-5, 60 degrees under Division 2) the cone is still designed at its own angle; the
  // junction then needs the analysis of Appendix 1-5(g) (Division 2, 4.3.4).
  if (isCone(w_.type) && w_.shapeGiven > coneAngleCovered()) {
    MSGREG(msg::kConeAngleBeyondRules, 0, 0, 0, w_.shapeGiven, coneAngleCovered(), 0.0f, 0.0f);
  }

  if (!shells::inputsInRange(efficiency_, w_.T, corrosion_)) return Cycle::Stop;
  material();
  if (!stresses()) return Cycle::Stop;
  if (!dimensions()) return Cycle::Stop;

  // Efficiency: an entered one, or 1.0 under design code 2.
  if (efficiency_ > 0) w_.E = efficiency_;
  if (w_.designCode == 2.0f && !(efficiency_ > 0)) {
    efficiency_ = 1.0f;
    w_.E = 1.0f;
  }
  w_.enteredE = efficiency_;

  if (w_.type == part_type::kTorispherical) {
    if (!(w_.insideDiameter > 0)) torisphericalRadiiFromOutside();
    temaMinimum();
    shells::torisphericalSearch(w_);
    if (!requiredInRange()) return Cycle::Stop;
  } else {
    if (!firstSizing()) return Cycle::Stop;
    if (w_.type == part_type::kFlat) {
      // UG-34 flat heads are designed like the others: the required thickness with its forming
      // allowance, at least the floor, rounded to the plate increment (classes 51 and 101 and
      // pipe already carry their rounded thickness).
      w_.t = w_.t1 > 0 ? w_.t1 : ROUG(std::max(w_.tr + w_.FA, w_.floor), 1.0f, w_.material);
    } else {
      if (w_.type == part_type::kEllipsoidal || w_.type == part_type::kDishedCover) equivalentSphere();
      temaMinimum();
      roundThickness();
    }
  }
  return designThickness();
}

bool HeadDesign::material() {
  const I64 n = w_.component;
  const shells::MaterialHeader header = shells::readMaterialHeader(w_.material, w_.T);
  w_.productClass = header.productClass;
  w_.group = header.group;
  w_.tensile = st_.matprop.value(Matprop::kRoomTensile);  // specified tensile strength, from the same header
  w_.fullRadThickness = header.fullRadiographyThickness;
  const I64 cls = w_.productClass;
  w_.pipe = shells::isPipeClass(cls);
  if (w_.pipe) {
    w_.undertoleranceFactor = 0.875f;
    if (isHead(n)) st_.cmptab(n, Cmptab::kPipeHeadMark) = 14.0f;
  } else {
    w_.undertoleranceFactor = 1.0f;
  }
  if (n >= Component::kFirstNozzleNeck && n <= Component::kLastNozzleNeck && w_.group > 2) corrosion_ = 0.0f;
  // A graphite part brings its further allowance in record word 43.
  w_.graphite = cls == shells::product_class::kPlateOrGraphite ? rec_(rec::kToleranceOrExtraAllowance) : 0.0f;
  if (w_.type == part_type::kFlat && cls < 50) {
    MSGREG(msg::kFlatHeadNotPlate, 0, 0, 0, w_.material, 0.0f, 0.0f, 0.0f);
  }

  // Allowances: -1 asks for the default; the floor is 1.1 (c + argument 24) unless given.
  w_.c = corrosion_;
  if (w_.c == -1.0f) CORO(w_.temaClass, w_.material, w_.c);
  w_.floor = floorArg_ > 0 ? floorArg_ : static_cast<Real>(1.1 * (static_cast<double>(w_.c) + w_.further));
  return true;
}

bool HeadDesign::stresses() {
  const I64 n = w_.component;
  Words<30>& mp = st_.matprop.value;
  auto saveMaterialWords = [&]() {
    for (std::size_t k = 0; k < 4; ++k) w_.materialWords[k] = mp(k + 2);
  };
  auto askNote = [&]() {
    if (w_.noteAsked) return;
    w_.noteAsked = true;
    Text<3> note;
    Real limit = 0.0f, result = 0.0f;
    MATNOTE(w_.material, note.span(), limit, 0.0f, w_.T, result, w_.noteFlag);
  };

  w_.S = w_.enteredStress;
  if (w_.material <= 0 && !(w_.S > 0)) {
    MSGREG(msg::kHeadNoStressNoMaterial, 0, 0, 0, w_.enteredStress, 0.0f, 0.0f, 0.0f);
  }
  if (w_.enteredStress > 0 && wholePart(w_.material) > 0 && shells::aboveStressTable(w_.material, w_.T)) {
    MSGREG(msg::kNoAllowableStress, 0, 0, 0, w_.material, w_.T, 0.0f, 0.0f);
    return false;
  }
  if (!(w_.enteredStress > 0)) {
    w_.S = shells::allowableStressAt(w_.material, w_.T);
    saveMaterialWords();
    if (!(w_.S > 0)) {
      MSGREG(msg::kNoAllowableStress, 0, 0, 0, w_.material, w_.T, 0.0f, 0.0f);
      traceLine("K_BCOVX: no allowable stress for material " + num(w_.material) + " at " + num(w_.T) +
                "; the part is not designed");
      return false;
    }
    askNote();
    if (w_.noteFlag == 1.0f) w_.S = static_cast<Real>(w_.S / 0.85);
  }
  w_.S0 = w_.S;

  // Division 2 flat heads: the allowable stress of the closed cylinder's material.
  if (w_.designCode == 2.0f && w_.type == part_type::kFlat) {
    const Real cylinderMaterial = st_.cmptab.get(n - 3, Cmptab::kMaterial);
    if (cylinderMaterial > 0) w_.cylinderStress = shells::allowableStressAt(cylinderMaterial, w_.T);
  }

  // App 1-4(b): heads whose rules rest on a room-temperature stress of 20,000 psi take at most
  // 20,000 psi x S / Sroom; the rule never raises the tabulated stress.
  if (w_.type == part_type::kEllipsoidal) {
    // K of the D/2h the head is designed with: the entered one, else the job's default (a
    // default deeper than 2:1 needs the rule as much as an entered one).
    const Real d2h = w_.shapeGiven > 0
                         ? w_.shapeGiven
                         : (st_.jobctl(Jobctl::kDefaultHeadRatio) > 0 ? st_.jobctl(Jobctl::kDefaultHeadRatio) : 2.0f);
    w_.K = static_cast<Real>((static_cast<double>(d2h) * d2h + 2.0) / 6.0);
  }
  const bool toriHighTensile = w_.type == part_type::kTorispherical && !(w_.enteredStress > 0) &&
                               w_.tensile > units::psi(kRuleTensilePsi);
  const bool ellipsoidalDeep = w_.type == part_type::kEllipsoidal && w_.K > 1.0f;
  if (w_.designCode == 1.0f && (toriHighTensile || ellipsoidalDeep)) {
    const Real room = st_.jobctl(Jobctl::kFactorUnitSystem) >= 2 ? TEMPCVT(kRoomTemperatureF, 1.0f) : kRoomTemperatureF;
    const Real sRoom = shells::allowableStressAt(w_.material, room);
    if (sRoom > 0) {
      const Real limited = static_cast<Real>(units::psi(kRuleStressPsi) * w_.S / sRoom);
      if (limited < w_.S) {
        const Real old = w_.S;
        w_.S = limited;
        MSGREG(msg::kStressLimited, 0, 0, 0, old, w_.S, 0.0f, 0.0f);
      }
    } else {
      traceLine("K_BCOVX: no room-temperature allowable stress for material " + num(w_.material) +
                "; the 20,000 psi rule is not applied");
    }
  }
  saveMaterialWords();

  // Ambient stress.
  const Real defaultAmbient = shells::defaultAmbientTemperature(shells::wholePart(w_.designCode));
  ambientT_ = ambientTemperature_;
  const Real layout = layoutCode();
  if (ambientT_ == 0 || (n == Component::kRearHead && (layout == 3.0f || layout == 4.0f))) ambientT_ = defaultAmbient;
  w_.Sa = shells::allowableStressAt(w_.material, ambientT_);
  if (w_.material > 0) askNote();
  if (w_.noteFlag == 1.0f) w_.Sa = static_cast<Real>(w_.Sa / 0.85);

  // Cladding of the heads 5-7 and the cone 126.
  if (n == Component::kFrontHead || n == Component::kRearHead)
    w_.creditCode = st_.cmptab.get(Component::kSideCladCreditCell, Cmptab::kTubeSideCladCredit);
  else if (n == Component::kShellCover || n == Component::kCone)
    w_.creditCode = st_.cmptab.get(Component::kSideCladCreditCell, Cmptab::kShellSideCladCredit);
  const bool cladPart = isHead(n) || n == Component::kCone;
  if (cladPart && st_.cmptab.get(Component::kCladSpecificationCell, Cmptab::kCladSpecification) != 0) {
    const Real cladMaterial = st_.cmptab.get(n, Cmptab::kCladMaterial);
    if (cladMaterial > 0) {
      w_.cladStress = shells::allowableStressAt(cladMaterial, w_.T);
      st_.calcwork(Calcwork::kCladAllowableStress) = w_.cladStress;
      st_.cmptab(n, Cmptab::kCladAllowableStress) = w_.cladStress;
      w_.c = 0.0f;
    }
    if (w_.creditCode == 2.0f) w_.cladTaken = st_.cmptab.get(n, Cmptab::kCladThickness);
  }
  w_.cladThickness = cladPart ? st_.cmptab.get(n, Cmptab::kCladThickness) : 0.0f;
  return true;
}

bool HeadDesign::dimensions() {
  const Real allowance = w_.cladTaken > 0 ? w_.cladTaken : w_.c;
  if (w_.insideDiameter > 0) {
    // Inside basis: the formulas take the corroded inside diameter alone.
    w_.corrodedId = w_.insideDiameter + 2.0f * allowance;
    w_.od = 0.0f;
    return true;
  }
  w_.od = w_.outsideGiven;
  w_.corrodedId = 0.0f;
  if (!(w_.od > 0)) {
    if (w_.type == part_type::kFlat) return true;  // a flat head may take its span from the tables
    MSGREG(msg::kPartWithoutDiameter, 0, 0, 0, w_.insideDiameter, w_.outsideGiven, 0.0f, 0.0f);
    traceLine("K_BCOVX: component " + std::to_string(w_.component) +
              " has neither an inside nor an outside diameter; the part is not designed");
    return false;
  }
  if (w_.type != part_type::kFlat && w_.productClass != 51 && w_.od <= inch(30.0)) {
    Real matched = w_.od;
    PIPSIZE(w_.od, 1, matched, w_.sizeIndex);
    w_.od = matched;
  }
  return true;
}

void HeadDesign::torisphericalRadiiFromOutside() {
  const I64 n = w_.component;
  const Real defaultKnuckle = st_.jobctl(Jobctl::kDefaultKnucklePercent);
  double r = defaultKnuckle / 100.0 * w_.od;
  if (w_.knucklePercent > 0) {
    if (w_.knucklePercent < defaultKnuckle) {
      MSGREG(msg::kKnuckleBelowDefault, 0, 0, 0, w_.knucklePercent, 0.0f, 0.0f, 0.0f);
    }
    r = w_.knucklePercent / 100.0 * w_.od;
  }
  if (isHead(n) && st_.cmptab.get(n + 23, Cmptab::kEnteredKnuckleRadius) > 0)
    r = st_.cmptab.get(n + 23, Cmptab::kEnteredKnuckleRadius);
  double L = (w_.crownPercent > 0 ? w_.crownPercent : st_.jobctl(Jobctl::kDefaultCrownPercent)) / 100.0 * w_.od;
  if (isHead(n) && st_.cmptab.get(n + 23, Cmptab::kEnteredCrownRadius) > 0)
    L = st_.cmptab.get(n + 23, Cmptab::kEnteredCrownRadius);
  w_.r = static_cast<Real>(r);
  w_.L = static_cast<Real>(L);
}

// The required thickness against the range of the head's formula (error 1060 and no design
// when the pressure is at or beyond it, as for 0.2 P at or above 2 S E of a formed head).
bool HeadDesign::requiredInRange() const {
  const char* formula = "the head formula";
  if (w_.type == part_type::kEllipsoidal) formula = "Appendix 1-4(c), ellipsoidal";
  else if (w_.type == part_type::kTorispherical) formula = "Appendix 1-4(d), torispherical";
  else if (w_.type == part_type::kFlat) formula = "UG-34, flat head";
  else if (w_.type == part_type::kDishedCover) formula = "Appendix 1-6, dished cover";
  else if (isCone(w_.type)) formula = "Appendix 1-4(e), cone";
  else if (w_.type == part_type::kHemispherical) formula = "UG-27(d), hemispherical";
  const double allowances = static_cast<double>(w_.c) + w_.further + w_.graphite;
  return shells::thicknessInRange(w_.tr, allowances, w_.P, formula);
}

bool HeadDesign::firstSizing() {
  const I64 n = w_.component;
  const bool code2 = w_.designCode == 2.0f;

  w_.shape = w_.shapeGiven;
  if (w_.type == part_type::kEllipsoidal && !(w_.shape > 0)) {
    w_.shape = st_.jobctl(Jobctl::kDefaultHeadRatio) > 0 ? st_.jobctl(Jobctl::kDefaultHeadRatio) : 2.0f;
  }
  // A cone is designed at its own half-apex angle (30 degrees when none is given).
  if (isCone(w_.type) && !(w_.shape > 0)) w_.shape = 30.0f;
  if (w_.type == part_type::kDishedCover) {
    // App 1-6 needs the cover's crown radius: an entered one, else the crown percentage of the
    // diameter the percentages are taken on.
    const Real basisCell = isHead(n) ? st_.cmptab.get(n + 3, Cmptab::kDiameterBasis) : 0.0f;
    const double basis = basisCell > 0 ? basisCell : (w_.insideDiameter > 0 ? w_.insideDiameter : w_.od);
    const Real percent = w_.crownPercent > 0 ? w_.crownPercent : st_.jobctl(Jobctl::kDefaultCrownPercent);
    double L = percent / 100.0 * basis;
    if (isHead(n) && st_.cmptab.get(n + 23, Cmptab::kEnteredCrownRadius) > 0)
      L = st_.cmptab.get(n + 23, Cmptab::kEnteredCrownRadius);
    w_.L = static_cast<Real>(L);
    w_.Lc = w_.L + w_.c;
  }

  for (int raises = 0;; ++raises) {
    if (!(w_.enteredE > 0) || code2) {
      shells::askJointEfficiency(w_);
      if (code2 && !isCone(w_.type)) {
        if (!(efficiency_ > 0)) {
          efficiency_ = 1.0f;
          w_.rt = 3.0f;
        }
        w_.E = efficiency_;
      }
    }
    if (isCone(w_.type)) coneSmallEnd();

    w_.tr = shells::headThickness(w_, calcType(), w_.od, w_.corrodedId, w_.S, w_.E, w_.shape, w_.K,
                                  crownForThickness(), 0.0f, 0.0f);
    if (w_.type == part_type::kFlat && !(w_.od > 0)) {
      traceLine("K_BCOVX: component " + std::to_string(w_.component) +
                " flat head has no span (no diameter given or in the tables); the part is not designed");
      return false;
    }
    if (!requiredInRange()) return false;
    w_.trPressure = w_.tr;
    w_.target = w_.tr + w_.FA;

    if (w_.productClass == 51 || w_.productClass == 101) {
      w_.tr += shells::claddingAllowance(w_);
      w_.t1 = ROUNDUP(w_.tr + w_.FA, 1.0f, st_.jobctl(Jobctl::kThicknessIncrement));
      if (w_.t1 < inch(0.1875)) w_.t1 = st_.cmptab.get(kCellJob, Cmptab::kUnitSystem) == 1.0f ? 0.1875f : 5.0f;
    } else if (w_.pipe) {
      Real matched = w_.od;
      PIPSIZE(w_.outsideGiven, 1, matched, w_.sizeIndex);
      if (!(w_.insideDiameter > 0)) w_.od = matched;  // the inside basis keeps its formulas
      // The wall asked of the schedule table is the one the pressure needs, for every grade.
      w_.wallAsked = static_cast<Real>(w_.trPressure / 0.875);
      Real wall = 0.0f;
      K_PIPSC(w_.group, w_.sizeIndex, 0, w_.wallAsked, wall);
      w_.U = static_cast<Real>(0.125 * (w_.enteredThickness > 0 ? w_.enteredThickness : wall));
      w_.t1 = wall;
      w_.tr += w_.U;
    }

    const bool withinLimit = w_.t1 <= w_.fullRadThickness && w_.enteredThickness <= w_.fullRadThickness;
    if (withinLimit || w_.type == part_type::kFlat || w_.fullEfficiency == 1.0f || w_.rt > 2 ||
        raises >= kGradeRaises) {
      break;
    }
    shells::raiseRadiographyGrade(w_);
  }

  // Thickness with E = 1.
  Real od = w_.od;
  Real K = w_.K;
  w_.tE1 = sideThickness([&] {
    return shells::headThickness(w_, calcType(), od, w_.corrodedId, w_.S, 1.0f, w_.shape, K, crownForThickness(), 0.0f,
                                 0.0f);
  });
  if (code2 && w_.type == part_type::kEllipsoidal) w_.tE1 = 0.0f;
  return true;
}

void HeadDesign::coneSmallEnd() {
  const I64 n = w_.component;
  ComponentTable& tab = st_.cmptab;
  const Real c = w_.c;
  if (tab.get(Component::kShell, Cmptab::kPartType) == 60.0f) {
    // A kettle shell: its outside diameter gives the small end.
    tab(Component::kKettleConeCell, Cmptab::kKettleConeAllowance) = c;
    if (tab.get(Component::kShell, Cmptab::kThickness) > 0)
      w_.coneSmallId = tab.get(Component::kShell, Cmptab::kOutsideDiameter) -
                       2.0f * tab.get(Component::kShell, Cmptab::kThickness) + 2.0f * c;
    else w_.coneSmallOd = tab.get(Component::kShell, Cmptab::kOutsideDiameter);
  }
  if (n == Component::kFrontHead || n == Component::kRearHead) {
    const Real mark = n == Component::kFrontHead ? 1.0f : 9.0f;
    for (I64 p = 61; p <= 70; ++p) {
      if (tab.get(p, Cmptab::kNozzleLocation) != mark || tab.get(p, Cmptab::kNozzleOrientation) != 360.0f) continue;
      Real id = 0.0f;
      if (tab.get(n, Cmptab::kConeSmallEndInsideDiameter) > 0)
        id = tab.get(n, Cmptab::kConeSmallEndInsideDiameter) + 2.0f * c;
      else if (tab.get(p, Cmptab::kNozzleInsideDiameter) > 0) id = tab.get(p, Cmptab::kNozzleInsideDiameter) + 2.0f * c;
      else id = tab.get(p, Cmptab::kOutsideDiameter) - 2.0f * tab.get(p, Cmptab::kThickness) + 2.0f * c;
      w_.coneSmallId = id;
      w_.coneSmallOd = tab.get(p, Cmptab::kOutsideDiameter) > 0 ? tab.get(p, Cmptab::kOutsideDiameter)
                                                                : id + 2.0f * tab.get(p, Cmptab::kThickness);
    }
    const std::size_t head = n == Component::kFrontHead ? 0 : Inpval::kHeadItemStride;  // the cone of head 5 or head 6
    const Real enteredOd = st_.inpval(Inpval::kConeSmallEndOdHead5 + head);
    const Real enteredId = st_.inpval(Inpval::kConeSmallEndIdHead5 + head);
    if (enteredOd > 0 || enteredId > 0) {
      w_.coneSmallOd = 0.0f;
      if (enteredOd > 0) w_.coneSmallOd = enteredOd;
      if (enteredId > 0) w_.coneSmallId = enteredId + 2.0f * c;
    }
  }
  Real od = w_.coneSmallOd;
  Real K = w_.K;
  const Real t = shells::headThickness(w_, part_type::kCone, od, w_.coneSmallId, w_.S, w_.E, w_.shape, K, 0.0f, 0.0f,
                                       0.0f);
  st_.conejn(conejn::kSmallEndThickness) = t;
  st_.conejn(conejn::kSmallEndInsideDiameter) = w_.coneSmallId;
}

void HeadDesign::equivalentSphere() {
  // UG-33.1: the head acts as a sphere of radius K1 D; K1 and r/D by D/2h (0 outside 1.0-3.0).
  w_.K1 = tableFactor(kK1, w_.shape);
  w_.rOverD = tableFactor(kRoverD, w_.shape);
  if (w_.designCode == 2.0f) {
    Real od = w_.od;
    Real K = w_.K;
    w_.sphere = sideThickness([&] {
      return shells::headThickness(w_, w_.type, od, w_.corrodedId, w_.S, 1.0f, w_.shape, K, crownForThickness(), 0.0f,
                                   0.0f);
    });
    if (w_.type == part_type::kEllipsoidal) w_.sphere = 0.0f;
    return;
  }
  Real od = 2.0f * w_.K1 * w_.od;
  Real K1 = w_.K1;
  w_.sphere = sideThickness([&] {
    return shells::headThickness(w_, part_type::kHemispherical, od, 2.0f * w_.K1 * w_.corrodedId, w_.S, 1.0f,
                                 w_.shape, K1, 0.0f, 0.0f, 0.0f);
  });
}

void HeadDesign::temaMinimum() {
  const Real Lf = lengthFactor();
  auto tema = [&](I64 pipe, I64 nominal) {
    Real tv = 0.0f;
    TEMAMIN(w_.temaClass, pipe, nominal, w_.group, tv);
    w_.temaValue = tv * Lf;
    w_.tm = w_.temaClass == 4.0f ? w_.floor : w_.temaValue;
    if (w_.tm < w_.floor) w_.tm = w_.floor;
  };
  if (w_.pipe) {
    const Real od = w_.od > 0 ? w_.od : (w_.outsideGiven > 0 ? w_.outsideGiven : w_.insideDiameter);
    tema(1, shells::wholePart(od / Lf));
    return;
  }
  const double tb = std::max(w_.t1, w_.enteredThickness);
  I64 nominal = 0;
  if (!(w_.od > 0)) nominal = shells::wholePart(w_.insideDiameter / Lf + 0.5);
  else if (tb > 0) nominal = shells::wholePart(w_.od / Lf - 2.0 * tb / Lf + 0.5);
  else nominal = shells::wholePart(w_.od / Lf - 1.0);
  for (int rep = 0; rep < 5; ++rep) {
    tema(0, nominal);
    if (w_.enteredThickness > 0) {
      if (w_.temaClass <= 3 && w_.enteredThickness < w_.temaValue) {
        MSGREG(msg::kBelowTema, 0, 0, 0, w_.enteredThickness, w_.temaValue, 0.0f, 0.0f);
      }
      w_.tm = w_.enteredThickness;
    }
    if (!(w_.od > 0)) break;
    const I64 next = shells::wholePart(w_.od / Lf - 2.0 * w_.tm / Lf + 0.5);
    if (next == nominal) break;
    nominal = next;
  }
}

void HeadDesign::roundThickness() {
  if (w_.pipe) {
    Real wall = 0.0f;
    K_PIPSC(w_.group, w_.sizeIndex, 0, std::max(static_cast<Real>(w_.trPressure / 0.875), w_.tm), wall);
    w_.U = static_cast<Real>(0.125 * wall);
    w_.t = wall;
    return;
  }
  const Real inc = st_.jobctl(Jobctl::kThicknessIncrement);
  Real t = std::max(w_.tm, w_.tr);
  for (;;) {
    if (++w_.stepCount > kRoundingSteps) {
      MSGREG(msg::kTooManySteps, 0, 0, 0, t, 0.0f, 0.0f, 0.0f);
      traceLine("K_BCOVX: thickness rounding stopped after " + std::to_string(kRoundingSteps) + " steps at t=" +
                num(t) + " (target " + num(w_.target) + ")");
      break;
    }
    if (w_.stepCount == 2) t = ROUNDUP(t, 1.0f, inc);
    else if (w_.stepCount >= 3) t += inc;
    if (t >= w_.target) break;
  }
  w_.t = ROUG(t, 1.0f, w_.material);
}

HeadDesign::Cycle HeadDesign::designThickness() {
  w_.td = w_.t;
  if (neckLimit_ > 0) neckLimit();

  if (w_.enteredThickness > 0) {
    const Real entered = w_.enteredThickness;
    if (!divisionTwo()) {
      if (entered < w_.tm - 0.0001f) MSGREG(msg::kBelowRequired, 0, 0, 0, w_.tm, entered, 0.0f, 0.0f);
      if (entered < w_.tr - 0.0001f) MSGREG(msg::kBelowRequired, 0, 0, 0, w_.tr, entered, 0.0f, 0.0f);
    }
    if (st_.jobctl(Jobctl::kStopFlag) == 1.0f) return Cycle::Closing;
    w_.td = entered;
    w_.U = (1.0f - w_.undertoleranceFactor) * entered;
  }

  // Full radiography made mandatory by the design thickness: one more design cycle.
  if (w_.td > 0 && w_.restartFlag == 0 && !restartedForRadiography_) {
    shells::askJointEfficiency(w_);
    if (w_.restartFlag == 1) {
      MSGREG(msg::kFullRadiography, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      restartedForRadiography_ = true;
      return Cycle::Restart;
    }
  }

  // A material outside its product's size limits is replaced and the design starts over.
  if (!(w_.enteredStress > 0)) {
    for (PropertyCode code : {PropertyCode::kSizeReplacement, PropertyCode::kUpperSizeReplacement}) {
      const Real replacement = propAnswer(code, w_.material, w_.T, w_.td, w_.outsideGiven);
      if (replacement > 0 && replacement != w_.material) {
        if (++materialRestarts_ > kMaterialRestarts) {
          traceLine("K_BCOVX: replacement material " + num(replacement) + " refused after " +
                    std::to_string(kMaterialRestarts) + " replacements; material " + num(w_.material) + " kept");
          break;
        }
        w_.material = replacement;
        if (code == PropertyCode::kUpperSizeReplacement) material_ = replacement;
        return Cycle::Restart;
      }
    }
  }
  return Cycle::Designed;
}

void HeadDesign::neckLimit() {
  Real standardWall = inch(0.375);
  const Real od = w_.od > 0 ? w_.od : (w_.insideDiameter > 0 ? w_.insideDiameter + 2.0f * w_.td : w_.outsideGiven);
  if (od <= inch(12.0)) {
    Real wall = 0.0f;
    K_PIPSC(w_.group, w_.sizeIndex, schedule::kSTD, w_.wallAsked, wall);
    standardWall = wall;
    w_.U = (1.0f - w_.undertoleranceFactor) * wall;
  }
  Real tneck = w_.designCode == 2.0f || w_.designCode == 3.0f ? 0.0f : 0.875f * standardWall + w_.c;
  tneck = std::min(tneck, neckLimit_);
  w_.neckMinimum = tneck;
  // The design thickness must exceed the neck limit: step up one increment at a time.
  const Real inc = st_.jobctl(Jobctl::kThicknessIncrement);
  for (I64 steps = 0; w_.td <= tneck; ++steps) {
    if (steps >= kRoundingSteps) {
      MSGREG(msg::kTooManySteps, 0, 0, 0, w_.td, 0.0f, 0.0f, 0.0f);
      break;
    }
    Real t = w_.td + inc;
    if (w_.type == part_type::kTorispherical) {
      // The rounded phase of the search, one increment higher.
      shells::torisphericalSearch(w_, 4, t);
      t = w_.t;
    } else {
      t = ROUG(t, 1.0f, w_.material);
    }
    w_.td = t;
  }
}

void HeadDesign::rateAt(Real td) {
  // Hot and corroded: the net thickness (corrosion, further allowances, forming allowance and
  // the pipe's mill undertolerance deducted). New and cold: the uncorroded thickness less the
  // forming allowance and the pipe's mill undertolerance (a new pipe is already short of its
  // nominal wall), on the uncorroded diameter. Both deduct the cladding's share that carries
  // no load (UCL-23(c)): the whole clad thickness where it takes the corrosion allowance's
  // place (credit code 2; the corroded diameter already grew by it), else tc (1 - Sc/S).
  const Real clad = shells::claddingAllowance(w_);
  const Real tn = netThickness(td) - clad;
  const Real tnc = td - w_.FA - w_.U - clad;
  Real Mcold = w_.M;
  if (w_.type == part_type::kTorispherical) {
    // M' = (3 + sqrt(L/r))/4 from the uncorroded radii.
    Mcold = static_cast<Real>((3.0 + std::sqrt(static_cast<double>(w_.L) / w_.ru)) / 4.0);
  }
  const Real type = calcType();
  const Real odm = w_.outsideGiven > 0 ? w_.od : 0.0f;
  Real idHot = w_.insideDiameter > 0 ? w_.corrodedId : 0.0f;
  Real idCold = w_.insideDiameter > 0 ? w_.insideDiameter : 0.0f;
  Real odHot = odm, odCold = odm;
  if (w_.type == part_type::kFlat) {
    // UG-34 rates on the span the thickness was found for, uncorroded for the cold rating.
    const Real allowance = w_.cladTaken > 0 ? w_.cladTaken : w_.c;
    idHot = w_.od;
    idCold = w_.insideDiameter > 0 ? w_.insideDiameter : w_.od - 2.0f * allowance;
    odHot = odCold = 0.0f;
  }
  mawp_ = 0.0f;
  map_ = 0.0f;
  MAWPCO(type, w_.S, w_.E, tn, w_.K, odHot, idHot, w_.shape, w_.L + td, w_.Lc, w_.M, w_.rc, mawp_);
  MAWPCO(type, w_.Sa, w_.E, tnc, w_.K, odCold, idCold, w_.shape, w_.L + td, w_.L, Mcold, w_.ru, map_);
}

// The outside diameter (inside basis) or the corroded inside diameter (outside basis) of the
// design thickness.
void HeadDesign::finalDiameters(Real td) {
  if (w_.type == part_type::kFlat) return;
  if (w_.insideDiameter > 0) {
    w_.od = w_.insideDiameter + 2.0f * td;
  } else if (w_.designCode != 2.0f) {
    const Real allowance = w_.cladTaken > 0 ? w_.cladTaken : w_.c;
    w_.corrodedId = w_.od - 2.0f * td + 2.0f * allowance;
  }
}

// The required thickness a torispherical head records is that of the head as it is: its radii
// (on the inside basis the percentages of Do = ID + 2t) and, on the outside basis, Lo = L + t
// with its own thickness t (entered, else designed), not with the search's rounded trial
// plate. The ratings then keep the search's L + c as before.
void HeadDesign::torisphericalRequiredAtOwnGeometry(Real td) {
  const Real searchLc = w_.Lc;
  shells::torisphericalGeometry(w_, td, false, false);
  Real od = w_.insideDiameter > 0 ? 0.0f : w_.od;
  Real K = w_.K;
  w_.tr = shells::headThickness(w_, part_type::kTorispherical, od, w_.corrodedId, w_.S, w_.E, w_.M, K, w_.Lc, w_.Lt,
                                w_.rc);
  w_.tr += shells::claddingAllowance(w_);
  w_.Lc = searchLc;
}

void HeadDesign::ratings() {
  const I64 n = w_.component;
  const Real td = w_.td;
  if (w_.type == part_type::kTorispherical) {
    torisphericalRequiredAtOwnGeometry(td);
    shells::torisphericalGeometry(w_, td, false, true);
  }
  rateAt(td);
  if (st_.jobctl(Jobctl::kRunPhase) == 1.0f) {
    MAWP(st_.jobctl(Jobctl::kComponentNumber), w_.T, w_.S, mawp_, ambientT_, w_.Sa, map_);
  }
  const Real type = calcType();

  // The thickness at the ambient stress (not used further; the forming allowance stays the
  // design's).
  {
    Real K = w_.K;
    const bool tori = w_.type == part_type::kTorispherical;
    sideThickness([&] {
      return shells::headThickness(w_, type, w_.od, w_.corrodedId, w_.Sa, w_.E, tori ? w_.M : w_.shape, K,
                                   tori ? w_.Lc : crownForThickness(), tori ? w_.Lt : 0.0f, tori ? w_.rc : 0.0f);
    });
  }

  finalDiameters(td);
  if (w_.designCode == 2.0f && w_.type == part_type::kEllipsoidal) {
    st_.cmptab(n, Cmptab::kFinalThickness) = td;
    w_.tr = shells::headThickness(w_, w_.type, w_.od, w_.corrodedId, w_.S, w_.E, w_.shape, w_.K, 0.0f, 0.0f, 0.0f);
  }
}

void HeadDesign::record() {
  const I64 n = w_.component;
  const bool tori = w_.type == part_type::kTorispherical;
  const bool code1 = w_.designCode == 1.0f;
  if (!(efficiency_ > 0)) efficiency_ = w_.E;

  rec_(rec::kCorrodedInsideDiameter) = w_.corrodedId;
  rec_(rec::kJointEfficiency) = w_.designCode == 2.0f ? w_.E : efficiency_;
  rec_(rec::kRequiredWithAllowances) = w_.tr;
  rec_(rec::kThickness) = w_.td;
  if (code1 && w_.FA > 0) {
    rec_(rec::kRequiredWithAllowances) = w_.tr + w_.FA;
    if (rec_(rec::kRequiredWithAllowances) > w_.td && !(w_.enteredThickness > 0)) {
      rec_(rec::kThickness) =
          ROUNDUP(rec_(rec::kRequiredWithAllowances), 1.0f, st_.jobctl(Jobctl::kThicknessIncrement));
    }
  }
  rec_(rec::kOutsideDiameter) = w_.od;
  rec_(rec::kAllowableStress) = w_.S;
  rec_(rec::kMawpHotCorroded) = mawp_;
  rec_(rec::kSecondJointEfficiency) = 1.0f;
  rec_(rec::kAllowableStress2) = w_.S;
  // Design code 2 computes no thickness with E = 1: the word is 0, not a negative allowance.
  rec_(rec::kRequiredWithE2) =
      w_.tE1 > 0 ? w_.tE1 - w_.c - w_.further - (code1 && tori ? w_.cladTaken : 0.0f) : 0.0f;
  rec_(rec::kUg45StandardWallMinimum) = neckLimit_ > 0 ? w_.neckMinimum : 0.0f;
  rec_(rec::kRadiographyCode) = isHead(n) && st_.cmptab.get(n, Cmptab::kPartType) == part_type::kFlat ? 1.0f : w_.rt;
  rec_(rec::kCorrosionAllowance) = w_.c;
  rec_(rec::kMaterial) = w_.material;
  rec_(rec::kPartType) = w_.type;
  rec_(rec::head::kSphereThickness) = w_.sphere;
  rec_(rec::head::kFactorK) = w_.K;
  rec_(rec::head::kCrownRadius) = w_.L;
  rec_(rec::head::kKnuckleRadius) = w_.ru;
  rec_(rec::head::kFactorM) = w_.M;
  rec_(rec::head::kShapeValue) = w_.type == part_type::kTorispherical ? w_.shapeGiven : w_.shape;
  if (w_.type == part_type::kDishedCover) rec_(rec::head::kDishedCrownRadius) = w_.Lc;
  rec_(rec::kTemaMinimum) = neckLimit_ > 0 ? w_.tm : w_.temaValue;
  rec_(rec::kRequiredWithAllowancesAsDesigned) = rec_(rec::kRequiredWithAllowances);
  rec_(rec::kMapNewCold) = map_;
  rec_(rec::kEffectiveThickness) = 0.0f;
  rec_(rec::head::kKnuckleThickness) = 0.0f;
  // Two words that hold values of a cylinder only.
  rec_(rec::kDiv2ProductClass) = 0.0f;
  rec_(rec::kRequiredWithStressOver085) = 0.0f;
  for (std::size_t k = 0; k < rec::head::kMaterialHeaderWords; ++k) {
    rec_(rec::head::kMaterialHeaderFirst + k) = w_.materialWords[k];
  }
  rec_(rec::head::kCorrodedCrownRadius) = tori ? w_.Lc : 0.0f;
  rec_(rec::head::kCorrodedKnuckleRadius) = tori ? w_.rc : 0.0f;
  rec_(rec::head::kCoverFormingAllowance) = 0.0f;
  if (w_.designCode == 2.0f && w_.type == part_type::kFlat) rec_(rec::head::kCylinderStress) = w_.cylinderStress;
  rec_(rec::kAllowableStressAmbient) = w_.Sa;
  rec_(rec::head::kOuterCrownRadius) = w_.Lt;
  rec_(rec::kToleranceOrExtraAllowance) = w_.U > 0 ? w_.U : w_.graphite;
  rec_(rec::head::kDesignPressure) = w_.P;
  rec_(rec::head::kDesignTemperature) = w_.T;
  rec_(rec::kDimensionBasis) = w_.insideDiameter > 0 ? 2.0f : 1.0f;
  rec_(rec::kFurtherAllowance) = w_.further;
  rec_(rec::head::kFormingAllowance) = w_.FA;

  // Net values of the checks.
  const Real base = w_.enteredThickness > 0 ? w_.enteredThickness : rec_(rec::kThickness);
  st_.calcwork(Calcwork::Head::kNetThickness) = netThickness(base);
  st_.calcwork(Calcwork::Head::kCheckThickness) = w_.tr - w_.c - w_.further - w_.U - w_.graphite;

  // The cladding's share of the other types.
  const bool cladPart = isHead(n) || n == Component::kCone;
  if (cladPart && w_.cladThickness > 0 && !tori) {
    const Real add = w_.cladThickness * (1.0f - cladRatio());
    rec_(rec::head::kSphereThickness) += add;
    rec_(rec::kRequiredWithE2) += add;
  }
}

void HeadDesign::checks() {
  const I64 n = w_.component;
  Words<600>& cw = st_.calcwork;

  // Crown and knuckle radius of the checks.
  checkL_ = rec_(rec::head::kCorrodedCrownRadius);
  checkR_ = rec_(rec::head::kCorrodedKnuckleRadius);
  if (w_.type == part_type::kEllipsoidal) {
    if (divisionTwo()) {
      // Division 2 checks a 2:1 head (k = 2) as its equivalent torispherical head.
      const double Dc = static_cast<double>(w_.corrodedId) - 2.0 * w_.c;
      const double k = 2.0;
      checkR_ = static_cast<Real>(Dc * (0.5 / k - 0.08) + w_.c);
      checkL_ = static_cast<Real>(Dc * (0.44 * k + 0.02) + w_.c);
    } else {
      checkL_ = w_.K1 * w_.corrodedId;
      checkR_ = w_.rOverD * w_.corrodedId;
    }
  }
  cw(Calcwork::Head::kCheckCrownRadius) = checkL_;
  if (checkL_ > 0) cw(Calcwork::Head::kThicknessRatio) = cw(Calcwork::Head::kNetThickness) / checkL_;

  // Appendix 1-4(f) for thin formed heads.
  const Real ratio = cw(Calcwork::Head::kThicknessRatio);
  const bool formed = w_.type == part_type::kEllipsoidal || w_.type == part_type::kTorispherical;
  if (formed && ratio > 0 && ratio < 0.002f) {
    // The check works on net thicknesses: the search starts from the net E = 1 thickness and
    // adds the allowances back to what it finds; a fixed thickness is judged on what is left
    // of it once every allowance (corrosion, the further allowances, forming thinning and
    // the mill under-tolerance) is gone, as the thickness it starts from is.
    Real fixedT = 0.0f;
    if (w_.enteredThickness > 0) fixedT = netThickness(w_.enteredThickness);
    else if (st_.cmptab.get(n, Cmptab::kFixedForKnuckle) > 0 && rec_(rec::kThickness) > 0)
      fixedT = netThickness(rec_(rec::kThickness));
    const Real allowances = w_.c + w_.further + w_.graphite;
    Real k1 = 0.0f, k2 = 0.0f;
    KNUCKLE(std::max(rec_(rec::kRequiredWithE2), 0.0f), checkL_, checkR_, w_.corrodedId, w_.material, w_.T, w_.P,
            allowances, rec_(rec::head::kFormingAllowance), fixedT, k1, k2);
    // A fixed thickness stands as it is: its failure is warning 706, not a thicker head.
    if (!(fixedT > 0)) {
      if (k1 > 0 && k1 > rec_(rec::head::kKnuckleThickness)) rec_(rec::head::kKnuckleThickness) = k1;
      if (rec_(rec::head::kKnuckleThickness) > rec_(rec::kRequiredWithAllowances))
        rec_(rec::kRequiredWithAllowances) = rec_(rec::head::kKnuckleThickness);
      if (k2 > 0 && k2 > rec_(rec::kThickness)) rec_(rec::kThickness) = k2;
    }
    if (n == Component::kRearHead && layoutCode() == 3.0f) {
      st_.conejn(conejn::kHeadCopies) = cw(Calcwork::Head::kCheckThickness);
      st_.conejn(conejn::kHeadCopies + 1) = cw(Calcwork::Head::kCheckCrownRadius);
      st_.conejn(conejn::kHeadCopies + 2) = cw(Calcwork::Head::kThicknessRatio);
    }
  }

  // UG-16 minimum with the allowances; the service of the part's side raises it.
  Real base = inch(0.0625);
  Real service = 0.0f;
  if (layoutCode() == 5.0f) service = st_.inpval(Inpval::kServiceCodeShellSide);
  else if (n == Component::kFrontHead || n == Component::kRearHead) service = st_.inpval(Inpval::kServiceCodeTubeSide);
  else if (n == Component::kShellCover || n == Component::kCone) service = st_.inpval(Inpval::kServiceCodeShellSide);
  Real extra = 0.0f;
  if (service == 1.0f) {
    base = inch(0.25);
    extra = w_.graphite;
  } else if (service == 2.0f) {
    base = inch(0.09375);
    extra = w_.graphite;
  }
  const Real tmin = base + w_.c + w_.further + w_.FA + w_.U + extra;
  rec_(rec::head::kUg16Minimum) = tmin;
  cw(Calcwork::Head::kUg16Minimum) = tmin;
  if (!(w_.enteredThickness > 0) || tmin <= w_.enteredThickness) {
    if (tmin > 0 && rec_(rec::kThickness) < tmin) {
      rec_(rec::kThickness) = ROUNDUP(tmin, 1.0f, st_.jobctl(Jobctl::kThicknessIncrement));
      cw(Calcwork::Head::kNetThickness) = netThickness(rec_(rec::kThickness));
    }
  } else {
    cw(Calcwork::Head::kNetThickness) = netThickness(tmin);
    MSGREG(msg::kBelowUg16, 0, 0, 0, tmin, w_.enteredThickness, 0.0f, 0.0f);
  }
  if (checkL_ > 0) cw(Calcwork::Head::kThicknessRatio) = cw(Calcwork::Head::kNetThickness) / checkL_;
  if (n == Component::kRearHead && layoutCode() == 3.0f) {
    const std::size_t words[5] = {Calcwork::Head::kCheckThickness, Calcwork::Head::kCheckCrownRadius,
                                  Calcwork::Head::kThicknessRatio, Calcwork::Head::kNetThickness,
                                  Calcwork::Head::kUg16Minimum};
    for (std::size_t k = 0; k < 5; ++k) st_.conejn(conejn::kHeadCopies + k) = cw(words[k]);
  }
}

// UG-45(b)(2): the head's own internal-pressure formula at the external pressure with E = 1 on
// the head's final geometry, allowances included.
Real HeadDesign::ug45ExternalThickness() {
  HeadDesignWork probe = w_;
  probe.P = static_cast<Real>(std::fabs(ext_->pressure));
  probe.Pext = 0.0f;
  const bool tori = w_.type == part_type::kTorispherical;
  // The basis the head was designed on: the inside diameter when one is given.
  Real od = w_.insideDiameter > 0 ? 0.0f : w_.od, K = w_.K;
  return shells::headThickness(probe, calcType(), od, w_.corrodedId, w_.S, 1.0f, tori ? w_.M : w_.shape, K,
                               tori ? w_.Lc : crownForThickness(), tori ? w_.Lt : 0.0f, tori ? w_.rc : 0.0f);
}

void HeadDesign::closing() {
  const I64 n = w_.component;
  const Real t = rec_(rec::kThickness), required = rec_(rec::kRequiredWithAllowancesAsDesigned);
  if (t > 0 && required > 0 && t < required - 0.0001f && !divisionTwo()) {
    MSGREG(msg::kBelowRequired, 0, 0, 0, required, t, 0.0f, 0.0f);
  }
  st_.cmptab(n, Cmptab::kExternalThickness) = w_.tExt;
  if (ext_ != nullptr && ext_->pressure > 0) ext_->thickness = ug45ExternalThickness();
  const bool attachedHead = n >= Component::kFirstAttachedHead && n <= Component::kLastAttachedHead;
  if (attachedHead && (w_.type == part_type::kEllipsoidal || w_.type == part_type::kTorispherical)) {
    st_.cmptab(n, Cmptab::kPartCrownRadius) = checkL_ - w_.c;
    st_.cmptab(n, Cmptab::kPartKnuckleRadius) = checkR_ - w_.c;
  }
  if (isHead(n) && st_.cmptab.get(n, Cmptab::kPartType) != 6.0f) {
    Words<58>& in = st_.headinp[static_cast<std::size_t>(n - 5)];
    in(headinp::kCrownRadius) = checkL_ - w_.c;
    in(headinp::kKnuckleRadius) = checkR_ - w_.c;
    in(headinp::kInsideDiameter) = w_.od - 2.0f * w_.td;
  }
}

void HeadDesign::divisionTwoCheck() {
  if (!divisionTwo() || !(w_.type == part_type::kEllipsoidal || w_.type == part_type::kTorispherical)) return;
  const I64 n = w_.component;
  Words<600>& cw = st_.calcwork;
  // The net thickness of the check: less every allowance the thickness carries, the further
  // allowance added to c included.
  const Real allowances = w_.c + w_.further + w_.graphite + w_.FA;
  setHeadCheckPressure(w_.P);
  Real tD = 0.0f;
  I64 fixed = 0;
  if (w_.enteredThickness > 0 || floorArg_ > 0) {
    tD = rec_(rec::kThickness) - allowances;
    fixed = 1;
  }
  TORIDV2(n, w_.type, w_.corrodedId, checkL_, checkR_, tD, w_.E, fixed);
  if (fixed == 0) {
    const bool checked = n == Component::kFrontHead || n == Component::kRearHead || n == Component::kShellCover ||
                         n == Component::kCone;
    if (checked && cw(Calcwork::Head::kDiv2Pa) >= w_.P) {
      // The thickness the check found, never below the TEMA minimum nor the UG-16 minimum
      // of the part's service (1/4 in + c for an unfired steam boiler holds under either
      // rule set); the fixed check then judges the thickness the head has.
      const Real inc = st_.jobctl(Jobctl::kThicknessIncrement);
      const Real td2 = ROUNDUP(tD + allowances, 1.0f, inc);
      const Real before = rec_(rec::kThickness);
      const Real ug16 = rec_(rec::head::kUg16Minimum) > 0 ? ROUNDUP(rec_(rec::head::kUg16Minimum), 1.0f, inc) : 0.0f;
      rec_(rec::kThickness) = std::max({td2, w_.tm, ug16});
      tD = rec_(rec::kThickness) - allowances;
      if (rec_(rec::kThickness) != before) {
        // The ratings and diameters belong to the thickness the head now has.
        const Real td = rec_(rec::kThickness);
        rateAt(td);
        finalDiameters(td);
        rec_(rec::kMawpHotCorroded) = mawp_;
        rec_(rec::kMapNewCold) = map_;
        rec_(rec::kOutsideDiameter) = w_.od;
        rec_(rec::kCorrodedInsideDiameter) = w_.corrodedId;
        if (isHead(n) && st_.cmptab.get(n, Cmptab::kPartType) != 6.0f) {
          st_.headinp[static_cast<std::size_t>(n - 5)](headinp::kInsideDiameter) = w_.od - 2.0f * td;
        }
      }
    } else {
      // The search found no thickness that passes (or the part has no check): the design keeps
      // its Division 1 thickness, which the fixed check then judges.
      tD = rec_(rec::kThickness) - allowances;
    }
    TORIDV2(n, w_.type, w_.corrodedId, checkL_, checkR_, tD, w_.E, 1);
  }
  cw(Calcwork::Head::kCheckThickness) = tD;
}

void HeadDesign::last() {
  const I64 n = w_.component;
  if (n == Component::kCone) st_.cmptab(Component::kCone, Cmptab::kConeCorrosionAllowance) = w_.c;
  const Real type = w_.type;
  if (isHead(n) && (type == 2.0f || type == 3.0f || type == 5.0f || type == 7.0f || type == 8.0f)) {
    // Forming strain of a doubly curved head, 75 t / Rf with Rf = R + t/2 the mean radius the
    // plate is formed to: the knuckle radius of a formed head (HEADINP word 57); a
    // hemispherical head and a dished cover have no knuckle (word 57 holds -c there), so their
    // sphere's inside radius and the crown radius stand in. A cone is singly curved: this
    // formula says nothing about it.
    const Real t = rec_(rec::kThickness);
    double R = st_.headinp[static_cast<std::size_t>(n - 5)](headinp::kKnuckleRadius);
    if (type == part_type::kHemispherical) {
      R = (w_.insideDiameter > 0 ? static_cast<double>(w_.insideDiameter) : static_cast<double>(w_.od) - 2.0 * t) / 2.0;
    }
    if (type == part_type::kDishedCover) R = w_.L;
    const double den = R + t / 2.0;
    if (type == part_type::kConeByLength) {
      traceLine("K_BCOVX: component " + std::to_string(n) + " is a cone; no head forming strain is recorded");
    } else if (R > 0 && den > 0) {
      st_.cmptab(n + 107, Cmptab::kFormingStrain) = static_cast<Real>(75.0 * t / den);
    }
  }
  if (w_.designCode == 2.0f) return;
  rec_(rec::kEffectiveThickness) =
      rec_(rec::kThickness) - w_.cladThickness + w_.cladThickness * cladRatio();
}

}  // namespace

void K_BCOVX(I64 component, Real allowableStress, Real designPressure, Real designTemperature,
             Real& radiographyCode, Real& corrosionAllowance, Real& jointEfficiency, Real& material, Real thickness,
             Real insideDiameter, Real outsideDiameter, Real partType, Real crownPercent, Real knucklePercent,
             Real shapeValue, Real temaClass, Real ambientTemperature, Real /*configCode*/, Real neckLimit,
             Real thicknessFloor, Real& designCode, Real constructionCategory, Real fullEfficiencyFlag,
             Real furtherAllowance, ComponentRecord& record, PartExternal* external) {
  if (partDesignCallNotes()) logStubCall("K_BCOVX", component, designPressure, designTemperature, material, partType);
  HeadDesign design(component, allowableStress, designPressure, designTemperature, radiographyCode, corrosionAllowance,
                    jointEfficiency, material, thickness, insideDiameter, outsideDiameter, partType, crownPercent,
                    knucklePercent, shapeValue, temaClass, ambientTemperature, neckLimit, thicknessFloor, designCode,
                    constructionCategory, fullEfficiencyFlag, furtherAllowance, record);
  design.takeExternal(external);
  design.run();
}

}  // namespace durno
