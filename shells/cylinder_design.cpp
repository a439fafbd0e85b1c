// Cylinder design under internal pressure (K_BCYLX): one shell part or nozzle neck, from the
// allowable stresses, corrosion allowance and weld joint efficiency (UW-12) to the required
// thickness (UG-27(c), Appendix 1-1(a)(1), the Division 2 forms), the thickness used (entered,
// rounded plate or a pipe schedule wall), the TEMA, UG-45 and UG-16 minimums and the pressure
// ratings hot-and-corroded and new-and-cold.
#include <algorithm>
#include <array>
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
#include "materials/design_data.hpp"
#include "materials/fallback_materials.hpp"
#include "materials/joint_efficiency.hpp"
#include "materials/material_notes.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "shells/mawp_table.hpp"
#include "shells/part_design_common.hpp"
#include "shells/pipe_tables.hpp"
#include "shells/pressure_formulas.hpp"
#include "shells/shell_design.hpp"

#include "frame/call_log.hpp"
#include "shells/shell_support.hpp"
#include "shells/tema_minimum.hpp"

namespace durno {

namespace {

using shells::wholePart;
namespace pc = shells::product_class;
namespace cn = Component;

// Constants of the code rules, in inches (multiplied by the length factor).
constexpr double kUg16General = 0.0625;      // UG-16(b)
constexpr double kUg16SteamBoiler = 0.25;    // UG-16(b)(2), unfired steam boilers
constexpr double kUg16AirSteamWater = 0.09375;  // UG-16(b)(3), compressed air, steam, water
constexpr double kUg45DefaultStandardWall = 0.375;
constexpr double kUg45StandardWallSize = 12.0;  // in: the standard-wall lookup applies up to it
constexpr double kPipeLimitDiameter = 42.0;
constexpr double kNextScheduleStep = 0.001;
constexpr double kMillUnderTolerance = 0.125;   // 12.5 % of the nominal pipe wall
constexpr double kPipeWallFraction = 0.875;
constexpr double kJointFactor = 0.85;           // S / 0.85: tabulated stresses holding a weld factor
constexpr double kThicknessTolerance = 0.0001;
constexpr double kNeckToleranceUs = 0.01;
constexpr double kNeckToleranceMetric = 0.5;
constexpr Real kFormedNozzleRadiographyLimit = 9999.9f;

// Bounds of the design's returns to earlier phases, far past any real design.
constexpr int kMaterialChanges = 20;  // alternative and size-limit materials
constexpr int kUg16Raises = 3;        // the UG-16 minimum above the designed thickness
constexpr int kGradeRaises = 3;       // radiography none -> spot -> full: the code only grows
constexpr int kTemaSizePasses = 5;
constexpr int kNeckPasses = 51;
// Passes of the whole design: the first, one for each material change and the one Division 2
// restart. Passes of the sizing for one set of inputs: the first, the one redesign under full
// radiography and one for each UG-16 raise of a pipe wall. The counters above end both loops
// before these bounds; the bounds only guard them.
constexpr int kDesignPasses = kMaterialChanges + 2;
constexpr int kSizingPasses = kUg16Raises + 2;

bool within(I64 v, I64 lo, I64 hi) { return v >= lo && v <= hi; }

// An entry of CMPTAB at element component + offset; 0 without a component.
Real own(I64 component, I64 offset, I64 column) {
  return component > cn::kNoComponent ? engine().cmptab.get(component + offset, column) : 0.0f;
}
void setOwn(I64 component, I64 offset, I64 column, double value) {
  if (component > cn::kNoComponent) engine().cmptab(component + offset, column) = static_cast<Real>(value);
}

// Whether a schedule wall of the pipe size, among those the material kind may use, is at least
// the wall (job's length unit).
bool scheduleFits(I64 group, I64 sizeIndex, double wall, double lengthFactor) {
  for (I64 column = 1; column <= kSchedules; ++column) {
    if (group <= 2 && column == schedule::k5S) continue;  // carbon steel has no 5S
    const double w = scheduleWall(sizeIndex, column) * lengthFactor;
    if (w > 0 && w >= wall - 1e-6 * lengthFactor) return true;
  }
  return false;
}

// Whether PIPSIZE found the size it was given (rather than naming the first larger row).
bool sizeFound(I64 index, Real odOut, double lengthFactor) {
  if (index < 1 || index > kPipeSizes) return false;
  const double od = pipeSizeTable()[static_cast<std::size_t>(index - 1)].od * lengthFactor;
  return std::fabs(odOut - od) <= 1e-4 * lengthFactor;
}

// Metric shell diameters (mm) that take the next TEMA size row.
bool inMetricTemaRange(double d) {
  constexpr std::array<std::array<double, 2>, 6> kRanges{
      {{152, 203}, {305, 330}, {737, 762}, {991, 1016}, {1524, 1549}, {2032, 2057}}};
  for (const auto& r : kRanges) {
    if (d > r[0] && d < r[1]) return true;
  }
  return false;
}

class CylinderDesign {
 public:
  CylinderDesign(I64 component, Real allowableStress, Real designPressure, Real designTemperature, Real& radiography,
                 Real& corrosion, Real& efficiency, Real& material, Real thickness, Real& insideDiameter,
                 Real& outsideDiameter, Real neckValue, Real otherLoadings, Real temaClass, Real configCode,
                 Real ambientTemperature, Real minimumThickness, Real& designCode, Real div2Class, Real fullEfficiency,
                 Real extraAllowance, ComponentRecord& record)
      : st_(engine()),
        componentArg_(component),
        enteredStress_(allowableStress),
        P_(designPressure),
        T_(designTemperature),
        rtArg_(radiography),
        cArg_(corrosion),
        eArg_(efficiency),
        matArg_(material),
        enteredT_(thickness),
        idArg_(insideDiameter),
        odArg_(outsideDiameter),
        neckValue_(neckValue),
        otherLoadings_(otherLoadings),
        tema_(temaClass),
        config_(configCode),
        ambientArg_(ambientTemperature),
        minimumT_(minimumThickness),
        dcArg_(designCode),
        div2Class_(div2Class),
        fullEff_(fullEfficiency),
        extra_(extraAllowance),
        rec_(record) {}

  void run();
  void takeExternal(PartExternal* external) { ext_ = external; }

 private:
  // Where a pass of the design starts again: with the job's material (an alternative taken),
  // with the geometry cleared (a size-limit material taken), or at the inputs (the Division 2
  // inside radius found); None ends the design.
  enum class Restart { None, Material, Geometry, Inputs };
  // Where the sizing of the wall starts: at the joint efficiency, at the rule adjustments
  // (the efficiency rules have just imposed full radiography), or at the schedule lookup of a
  // pipe wall that the UG-16 minimum raised.
  enum class Sizing { FromJointEfficiency, FromRuleAdjustments, AtPipeSchedule };
  // What the UG-16 check did to the designed thickness.
  enum class Ug16 { Met, RaisedPlate, RaisedPipe };

  void start();
  void takeJobMaterial();
  void resetGeometry();
  bool readInputs();
  void radiographyAndMaterial();
  void nozzleCorrosionArgument();
  void neckEfficiency();
  void pipeOutsideDiameter();
  void corrosionAllowance();
  bool allowableStresses();
  void claddingInputs();
  void dimensions();
  Restart designFromInputs();
  bool sizeWall(Sizing from);
  I64 askJointEfficiency(double thickness);
  void jointEfficiency();
  void ruleAdjustments();
  void requiredThickness();
  void temaMinimum(I64 pipeFlag, I64 nominal);
  void pipeSize();
  void plateThickness();
  bool pipeSchedule();
  bool beyondRadiographyLimit() const;
  bool raiseRadiography();
  void secondEfficiency();
  double longitudinalEfficiency() const;
  bool circumferentialInRange(double t, double allowances, const char* variant);
  void fillNeckWords(double stdWall, double ug16Base, double parentExternal);
  double neckExternalRequired() const;
  double standardWall();
  void nozzleNeck();
  void traceMaterialBound();
  void settleThickness();
  bool replaceForSizeLimits();
  bool fullRadiographyImposed();
  void checkEnteredThickness();
  bool rateAndRecord();
  void ratings();
  double corrodedFrom(double od, double t) const;
  void finalDiameters();
  void record();
  void nozzleWall();
  Ug16 ug16Minimum();
  Restart divisionTwo();
  void traceStopped(const char* what, int passes) const;

  EngineState& st_;
  // Arguments.
  const I64 componentArg_;
  const Real enteredStress_, P_, T_;
  Real& rtArg_;
  Real& cArg_;
  Real& eArg_;
  Real& matArg_;
  const Real enteredT_;
  Real& idArg_;
  Real& odArg_;
  const Real neckValue_, otherLoadings_, tema_, config_, ambientArg_, minimumT_;
  Real& dcArg_;
  const Real div2Class_, fullEff_, extra_;
  ComponentRecord& rec_;
  PartExternal* ext_ = nullptr;  // the caller's external-pressure thicknesses (none: nullptr)

  // Working values.
  I64 n_ = 0;          // the component number for the component rules and CMPTAB (0: none)
  I64 current_ = 0;    // the JOBCTL component number
  bool nozzle_ = false, formed_ = false, pipe_ = false, neckGiven_ = false, layoutFive_ = false;
  I64 parent_ = 0, parentGroup_ = 0;
  double L_ = 1.0;
  Real material_ = 0.0f, alternative_ = 0.0f, rtLimit_ = 9999.0f, RT_ = 1.0f, Tamb_ = 0.0f;
  I64 dc_ = 1, class_ = 0, group_ = 0, sizeIndex_ = 0, cladKind_ = 0;
  double c_ = 0, tc_ = 0, x_ = 0, S_ = 0, Slong_ = 0, Samb_ = 0, Sclad_ = 0;
  double E_ = 0, E2_ = 1, Elong_ = 0;
  double Ro_ = 0, R_ = 0, corrId_ = 0, od5_ = 0;
  double basis_ = 0;
  double tReq_ = 0, tReqCold_ = 0, tLong_ = 0, cladRatio_ = 0;
  double allowance_ = 0;  // the allowance the required thickness carries (requiredThickness)
  double temaMin_ = 0, gov_ = 0, wallLookup_ = 0, t_ = 0, ut_ = 0;
  double w10_ = 0, w11_ = 0, w27_ = 0, w29_ = 0, w205_ = 0, w245_ = 0;
  std::array<Real, 4> dc2Words_{};
  Real mawp_ = 0.0f, map_ = 0.0f;
  bool cladComponent_ = false, cladCorrected_ = false, derivedDiameter_ = false;
  bool fullRadiography_ = false, div2Restarted_ = false, materialBoundTraced_ = false;
  bool outOfRange_ = false;  // the pressure is beyond the range of the thickness formula
  bool thinRangeWarned_ = false;
  int materialChanges_ = 0, ug16Raises_ = 0;
};

// The design runs in passes over one material. A pass takes the material and clears the
// geometry, reads the inputs and designs from them; it ends the design, or sends it back: to a
// new material (no pipe schedule thick enough, or outside the material's size limits), or,
// under Division 2, to the inputs once with the inside radius the outside one gives.
void CylinderDesign::run() {
  start();
  if (P_ < 0) {
    // A negative internal pressure has no UG-27 thickness (the formula would give one below
    // the allowances): the part is not designed.
    MSGREG(msg::kNegativeDesignPressure, 0, 0, 0, P_, 0.0f, 0.0f, 0.0f);
    shells::markNotDesigned(rec_);
    return;
  }
  Restart from = Restart::Material;
  for (int pass = 1; pass <= kDesignPasses; ++pass) {
    if (from == Restart::Material) takeJobMaterial();
    if (from != Restart::Inputs) resetGeometry();
    if (!readInputs()) {
      shells::markNotDesigned(rec_);  // no allowable stress or no diameter: nothing designed
      return;
    }
    from = designFromInputs();
    if (from == Restart::None) return;
  }
  traceStopped("design", kDesignPasses);
}

// The component, the nozzle's parent and its side, the progress line to the host and the UG-45
// words of the neck cleared, so that a neck never shows the values of the part designed before
// it. E2 comes in with the record (word 8); 0 or less means 1.0.
void CylinderDesign::start() {
  if (componentArg_ > 0) st_.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(componentArg_);
  n_ = componentArg_ > 0 ? componentArg_ : 0;
  nozzle_ = within(n_, cn::kFirstNozzleNeck, cn::kLastNozzleNeck);
  if (nozzle_) {
    parent_ = wholePart(st_.cmptab.get(n_, Cmptab::kParentPart));
    if (parent_ == cn::kShell || parent_ == cn::kRearShell || parent_ == cn::kLargeShell) parentGroup_ = 1;
    if (cn::isTubeSidePart(parent_)) parentGroup_ = 2;
  }
  L_ = shells::lengthFactor("K_BCYLX");
  shells::sendProgressLine(2, " K_BCYLX - Cylinder calculations - component: " +
                                  shells::fixedField(st_.jobctl(Jobctl::kComponentNumber), 5, 0));
  {
    // The neck words cleared on entry.
    using namespace Calcwork::Neck;
    for (std::size_t w : {kUg45b1, kUg45b4, kUg45Ta, kUg45b2, kUg45Tb, kLargestB, kLargerOfCheckAndStandard,
                          kLargerOfRequiredAndOther, kSmallerOfShellAndStandard, kNeckValuePlusCorrosion,
                          kParentExternalThickness, kLargerOfShellValues, kStandardWallPlusAllowances,
                          kRequiredNeckThickness, kOtherLoadingsPlusCorrosion}) {
      st_.calcwork(w) = 0.0f;
    }
  }
  E2_ = rec_(rec::kSecondJointEfficiency) > 0 ? rec_(rec::kSecondJointEfficiency) : 1.0;
  neckGiven_ = neckValue_ > 0;
  layoutFive_ = st_.cmptab.get(cn::kTubeSide, Cmptab::kLayoutCode) == 5.0f;
  current_ = shells::currentComponent();
}

// The material of the pass: the caller's, which an earlier pass replaced by the alternative
// material when no pipe schedule was thick enough. The design code is the job's.
void CylinderDesign::takeJobMaterial() {
  material_ = matArg_;
  dcArg_ = st_.jobctl(Jobctl::kDesignCode);
  dc_ = wholePart(dcArg_);
}

// A new material may be another product form, with its own pipe size row, radii, minimum and
// stresses: none of the last material's stays.
void CylinderDesign::resetGeometry() {
  sizeIndex_ = 0;
  Ro_ = 0;
  R_ = 0;
  gov_ = 0;
  Samb_ = 0;
}

// The inputs of the design in their order: radiography and the material header, the nozzle
// rules, the corrosion allowance, the allowable stresses, the cladding and the diameters.
// False when the material gives no allowable stress: nothing can be designed, and the record
// stays as it was.
bool CylinderDesign::readInputs() {
  radiographyAndMaterial();
  nozzleCorrosionArgument();
  neckEfficiency();
  pipeOutsideDiameter();
  if (!shells::inputsInRange(eArg_, T_, cArg_)) return false;
  corrosionAllowance();
  if (!allowableStresses()) {
    MSGREG(msg::kNoAllowableStress, 0, 0, 0, material_, T_, 0.0f, 0.0f);
    return false;
  }
  if (!(idArg_ > 0) && !(odArg_ > 0)) {
    MSGREG(msg::kPartWithoutDiameter, 0, 0, 0, idArg_, odArg_, 0.0f, 0.0f);
    return false;
  }
  claddingInputs();
  dimensions();
  return true;
}

// The radiography code (design code 2 takes it from its radiography class: class 1 is full)
// and the material header: product class, material group, the thickness above which the
// material needs full radiography, and the alternative material for a pipe no schedule fits.
void CylinderDesign::radiographyAndMaterial() {
  if (dc_ == 2 && rtArg_ <= 0) {
    if (div2Class_ == 1.0f) rtArg_ = 3.0f;
    else if (div2Class_ == 2.0f) rtArg_ = 2.0f;
    else if (div2Class_ == 3.0f) rtArg_ = 1.0f;
  }
  RT_ = rtArg_ > 0 ? rtArg_ : 1.0f;

  const shells::MaterialHeader h = shells::readMaterialHeader(material_, T_);
  class_ = h.productClass;
  group_ = h.group;
  rtLimit_ = h.fullRadiographyThickness;
  alternative_ = h.alternative;
  if (alternative_ <= 0) {
    if (st_.jobctl(Jobctl::kRunPhase) == 2.0f) alternative_ = 1.0f;
    else alternative_ = kDefaultAlternativeMaterial[dc_ == 2 ? 1 : dc_ == 3 ? 2 : 0];
  }
}

// A nozzle's corrosion allowance by its record code (word 46): a nozzle of an alloy group
// (above 2) with code 1 or less takes none; one of group 1 with code above 2 takes the nozzle
// allowance of its parent's side.
void CylinderDesign::nozzleCorrosionArgument() {
  if (nozzle_) {
    const Real code = rec_(rec::kNozzleCorrosionCode);
    if (group_ > 2 && code <= 1) {
      cArg_ = 0.0f;
    } else if (group_ < 2 && code > 2 && parentGroup_ > 0) {
      const Real side = st_.cmptab.get(cn::kShellSide - 1 + parentGroup_, Cmptab::kNozzleCorrosionAllowance);
      if (side > 0) cArg_ = side;
    }
  }
}

// A forged neck or a formed nozzle has no longitudinal butt joint: its thickness never makes
// radiography mandatory, and it takes E = 1 (0.85 for a nozzle with neither radiography nor
// the full-efficiency flag). A nozzle's own entered efficiency stands over both E and E2.
void CylinderDesign::neckEfficiency() {
  formed_ = nozzle_ && within(wholePart(st_.cmptab.get(n_, Cmptab::kPartType)), 55, 57);
  if ((neckGiven_ && class_ == pc::kForging) || formed_) {
    rtLimit_ = kFormedNozzleRadiographyLimit;
    eArg_ = (nozzle_ && fullEff_ == 0.0f && RT_ == 1.0f) ? 0.85f : 1.0f;
  }
  if (neckGiven_ && nozzle_ && st_.cmptab.get(n_, Cmptab::kNozzleJointEfficiency) > 0) {
    eArg_ = st_.cmptab.get(n_, Cmptab::kNozzleJointEfficiency);
    E2_ = eArg_;
  }
}

// Pipe is sized by its outside diameter (the schedule tables are by OD): one not given is
// made from the part's inside diameter and wall in CMPTAB; note 255 when there is none.
void CylinderDesign::pipeOutsideDiameter() {
  pipe_ = shells::isPipeClass(class_) && !formed_;
  if (pipe_ && odArg_ <= 0 && own(n_, 0, Cmptab::kOutsideDiameter) <= 0) {
    const Real wall = own(n_, 0, Cmptab::kThickness);
    if (nozzle_) {
      const Real id = own(n_, 0, Cmptab::kNozzleInsideDiameter);
      if (id > 0 && wall > 0) odArg_ = id + 2 * wall;
    } else if (within(n_, cn::kShell, cn::kRearShell)) {
      const Real id = own(n_, 0, Cmptab::kInsideDiameter);
      if (id > 0 && wall > 0) odArg_ = id + 2 * wall;
    }
  }
  if (pipe_ && odArg_ <= 0) MSGREG(msg::kPipeWithoutOd, 0, 0, 0, odArg_, 0.0f, 0.0f, 0.0f);
}

// The corrosion allowance: -1 asks for the material's default; a negative one is refused; a
// nozzle's own entered allowance stands over both.
void CylinderDesign::corrosionAllowance() {
  c_ = cArg_;
  if (cArg_ == -1.0f) {
    Real fromMaterial = -1.0f;
    CORO(tema_, material_, fromMaterial);
    c_ = fromMaterial;
  }
  if (c_ < 0) {
    traceLine("K_BCYLX: corrosion allowance " + shells::fixedField(c_, 10, 4) + " of component " +
              std::to_string(n_) + " refused; 0 used");
    c_ = 0;
  }
  if (nozzle_) {
    // The nozzle's own corrosion allowance, in the order of nozzles 61-70.
    const std::size_t item = Inpval::kNozzleCorrosionAllowanceFirst + static_cast<std::size_t>(n_ - 61);
    if (st_.inpval(item) > 0) c_ = st_.inpval(item);
  }
}

// The allowable stress S at the design temperature: entered, or the material's (warning 233
// without a material). A tube product's tabulated stress may hold the 0.85 factor of a welded
// tube: the shells and nozzles record S / 0.85 and its thickness too; a material note flag 1
// gives S / 0.85 for the longitudinal check (UG-27(c)(2)). Then the ambient stress for the
// new-and-cold rating. False when S is 0.
bool CylinderDesign::allowableStresses() {
  Slong_ = 0;
  w27_ = 0;
  dc2Words_ = {};
  if (enteredStress_ > 0) {
    S_ = enteredStress_;
    // An entered stress does not carry the material above the top of its stress table: PROP
    // answers no stress there (error 757), and the part is not designed.
    if (wholePart(material_) > 0 && shells::aboveStressTable(material_, T_)) return false;
  } else {
    if (wholePart(material_) <= 0) {
      MSGREG(msg::kShellNoStressNoMaterial, 0, 0, 0, enteredStress_, 0.0f, 0.0f, 0.0f);
    }
    S_ = shells::allowableStressAt(material_, T_);
    if (dc_ == 2) {
      for (std::size_t k = 0; k < dc2Words_.size(); ++k) dc2Words_[k] = st_.matprop.value(k + 2);
    }
    if ((within(n_, cn::kShell, cn::kRearShell) || nozzle_) && class_ == pc::kTube) w27_ = S_ / kJointFactor;
    if (S_ == 0) return false;
    std::array<char, 3> note{' ', ' ', ' '};
    Real limit = 0.0f, doubled = 0.0f, noteFlag = 0.0f;
    MATNOTE(material_, std::span<char>(note), limit, 0.0f, T_, doubled, noteFlag);
    if (noteFlag == 1.0f) Slong_ = S_ / kJointFactor;
  }

  Tamb_ = ambientArg_ != 0 ? ambientArg_ : shells::defaultAmbientTemperature(dc_);
  Samb_ = shells::allowableStressAt(material_, Tamb_);
  return true;
}

// The cladding of the cylinders 1-4 and 127. With a clad material the corrosion-resistant
// cladding leaves the base metal no corrosion allowance (c = 0), and its allowable stress gives
// the UCL-23(c) credit; cladding kind 2 counts the clad thickness in the corrosion allowance's
// place, with or without a clad material.
void CylinderDesign::claddingInputs() {
  cladComponent_ = within(n_, cn::kShell, cn::kRearShell) || n_ == cn::kLargeShell;
  tc_ = 0;
  cladKind_ = 0;
  Sclad_ = 0;
  if (cladComponent_) {
    const bool shellSide = n_ == cn::kShell || n_ == cn::kLargeShell;
    cladKind_ = wholePart(shellSide ? st_.cmptab.get(cn::kSideCladCreditCell, Cmptab::kShellSideCladCredit)
                                    : st_.cmptab.get(cn::kSideCladCreditCell, Cmptab::kTubeSideCladCredit));
    if (st_.cmptab.get(cn::kCladSpecificationCell, Cmptab::kCladSpecification) != 0) {
      const Real cladMaterial = own(n_, 0, Cmptab::kCladMaterial);
      if (cladMaterial > 0) {
        Sclad_ = shells::allowableStressAt(cladMaterial, T_);
        st_.calcwork(Calcwork::kCladAllowableStress) = static_cast<Real>(Sclad_);
        setOwn(n_, 0, Cmptab::kCladAllowableStress, Sclad_);
        c_ = 0;
        tc_ = own(n_, 0, Cmptab::kCladThickness);
      } else if (cladKind_ == 2) {
        tc_ = own(n_, 0, Cmptab::kCladThickness);
      }
    }
  }
}

// The radius the formulas work on: the outside radius (Appendix 1-1(a)(1)) when only the
// outside diameter is given, else the corroded inside radius (UG-27(c)(1)), which stands also
// when both are given. A pipe above 42 in is past the largest size of the pipe tables (limit
// 246).
void CylinderDesign::dimensions() {
  if (pipe_ && odArg_ / L_ > kPipeLimitDiameter) MSGREG(msg::kPipeOver42, 0, 0, 0, odArg_, 0.0f, 0.0f, 0.0f);

  // The corroded inside diameter counts the clad thickness in place of the corrosion
  // allowance for cladding kind 2.
  const double cc = (cladKind_ == 2 && tc_ > 0) ? tc_ : c_;
  if (idArg_ <= 0) {
    Ro_ = odArg_ / 2.0;
    basis_ = 1;
  } else if (odArg_ <= 0) {
    corrId_ = idArg_ + 2 * cc;
    R_ = corrId_ / 2;
    basis_ = 2;
  } else {
    // Both diameters: the inside-radius forms apply.
    corrId_ = idArg_ + 2 * cc;
    R_ = corrId_ / 2;
    Ro_ = odArg_ / 2.0;
    basis_ = 2;
  }
  E_ = eArg_;
}

// The design from one set of inputs: the wall sized, E2, the UG-45 neck, the thickness
// settled against the entered one and the material limits, then rated, recorded and checked
// against UG-16, and the Division 2 form. The sizing is done again without new inputs where a
// later phase finds the wall it rests on changed: once when the efficiency rules impose full
// radiography on the designed thickness (E, and so the required thickness, change), and each
// time the UG-16 minimum raises a pipe wall (a new schedule wall, with its own under-tolerance
// and radiography).
CylinderDesign::Restart CylinderDesign::designFromInputs() {
  Sizing from = Sizing::FromJointEfficiency;
  for (int pass = 1; pass <= kSizingPasses; ++pass) {
    if (!sizeWall(from)) return Restart::Material;
    if (!outOfRange_) secondEfficiency();
    if (outOfRange_) {
      shells::markNotDesigned(rec_);
      return Restart::None;
    }
    if (neckValue_ != 0 && dc_ != 2) nozzleNeck();
    settleThickness();
    if (replaceForSizeLimits()) return Restart::Geometry;
    if (fullRadiographyImposed()) {
      from = Sizing::FromRuleAdjustments;
      continue;
    }
    checkEnteredThickness();
    if (rateAndRecord()) {
      from = Sizing::AtPipeSchedule;
      continue;
    }
    return divisionTwo();
  }
  traceStopped("sizing", kSizingPasses);
  return divisionTwo();
}

// The wall from the required thickness: the joint efficiency, the rule adjustments, the
// required thickness, then the rounded plate or the pipe schedule wall. A wall beyond the
// material's radiography thickness limit is sized again one radiography grade higher (UW-11:
// the thickness makes full radiography mandatory), up to full radiography. False when no
// schedule of the pipe size is thick enough and the design starts again with the alternative
// material.
bool CylinderDesign::sizeWall(Sizing from) {
  for (int raises = 0; raises <= kGradeRaises; ++raises) {
    if (from == Sizing::FromJointEfficiency) jointEfficiency();
    if (from != Sizing::AtPipeSchedule) {
      ruleAdjustments();
      requiredThickness();
      if (outOfRange_) return true;
      if (pipe_) pipeSize();
      else plateThickness();
    }
    if (pipe_ && !pipeSchedule()) return false;
    if (!beyondRadiographyLimit() || !raiseRadiography()) return true;
    from = Sizing::FromJointEfficiency;
  }
  traceStopped("radiography step-up", kGradeRaises + 1);
  return true;
}

// The weld joint efficiency rules, for the thickness designed so far.
I64 CylinderDesign::askJointEfficiency(double thickness) {
  Real e = static_cast<Real>(E_), rt = RT_, e2 = static_cast<Real>(Elong_);
  I64 flag = 0;
  JNTE(wholePart(material_), e, rt, 0, div2Class_, fullEff_, eArg_, n_, static_cast<Real>(thickness), e2, flag);
  E_ = e;
  RT_ = rt;
  Elong_ = e2;
  if (flag == 1) fullRadiography_ = true;
  return flag;
}

// E and the longitudinal efficiency by the radiography (UW-12), for the thickness designed so
// far (0 in the first sizing); note 542 when the rules impose full radiography (not on a
// nozzle).
void CylinderDesign::jointEfficiency() {
  if (askJointEfficiency(t_) == 1 && !nozzle_) MSGREG(msg::kFullRadiography, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

// The extra allowance counts only for product class 51 and component 38. Design code 2 takes a
// record efficiency, else E = 1 and full radiography for pipe (class 1) and forgings. The
// Division 2 forms work on the inside radius: the entered wall gives the inside diameter from
// the outside one (component 38 on its net wall, without the outside diameter).
void CylinderDesign::ruleAdjustments() {
  x_ = (class_ == pc::kPlateOrGraphite || n_ == cn::kTubes) ? extra_ : 0.0;
  if (dc_ == 2) {
    if (rec_(rec::kJointEfficiency) > 0) {
      E_ = rec_(rec::kJointEfficiency);
      eArg_ = rec_(rec::kJointEfficiency);
    } else if (class_ == pc::kPipe || class_ == pc::kForging) {
      E_ = 1.0;
      eArg_ = 1.0f;
      RT_ = 3.0f;
    }
  }
  if (shells::divisionTwoRules()) {
    if ((n_ < cn::kFrontHead || nozzle_) && odArg_ > 0 && enteredT_ > 0) {
      idArg_ = odArg_ - 2 * enteredT_;
      corrId_ = idArg_ + 2 * c_;
      R_ = corrId_ / 2;
      basis_ = 2;
    } else if (n_ == cn::kTubes) {
      const double net = enteredT_ - c_ - st_.cmptab.get(cn::kTubeAllowanceCell, Cmptab::kTubeExtraThickness);
      idArg_ = static_cast<Real>(odArg_ - 2 * net);
      corrId_ = idArg_;
      odArg_ = 0.0f;
      R_ = idArg_ / 2.0;
      basis_ = 2;
    }
  }
}

// The required thickness at design and at ambient temperature (UG-27(c)(1) or Appendix
// 1-1(a)(1)), the thickness at the external design pressure that UG-45(b)(2) compares, and the
// longitudinal thickness (UG-27(c)(2)). A credited cladding carries only tc Sc/S (UCL-23(c)):
// the rest, tc (1 - Sc/S), is added to the required thickness.
void CylinderDesign::requiredThickness() {
  double a = std::max(c_, tc_);
  if (tc_ > 0 && cladKind_ != 2) a = 0;
  allowance_ = a;
  const Real ro = static_cast<Real>(Ro_), r = static_cast<Real>(R_), ra = static_cast<Real>(a),
             rx = static_cast<Real>(x_);
  tReq_ = CYLTHK(P_, ro, r, static_cast<Real>(S_), static_cast<Real>(E_), ra, rx);
  if (!circumferentialInRange(tReq_, a + x_, "")) return;
  tReqCold_ = CYLTHK(P_, ro, r, static_cast<Real>(Samb_), static_cast<Real>(E_), ra, rx);

  double pe = 0;
  if (n_ == cn::kShell || n_ == cn::kRearShell || n_ == cn::kLargeShell)
    pe = std::fabs(st_.jobctl(Jobctl::kExternalPressureShellSide));
  if (within(n_, cn::kChannel, cn::kRearChannel) ||
      (within(n_, cn::kFrontHead, cn::kShellCover) && own(n_, cn::kMadeFromPipeOffset, Cmptab::kMadeFromPipe) == 1.0f))
    pe = std::fabs(st_.jobctl(Jobctl::kExternalPressureTubeSide));
  if (ext_ != nullptr && ext_->pressure > 0) pe = std::fabs(ext_->pressure);
  if (pe > 0) {
    const Real te = CYLTHK(static_cast<Real>(pe), ro, r, static_cast<Real>(S_), 1.0f, ra, rx);
    setOwn(n_, 0, Cmptab::kExternalThickness, te);
    if (ext_ != nullptr) ext_->thickness = te;
  }
  // UG-27(c)(2): the longitudinal stress on the circumferential seams, with their efficiency
  // (the second efficiency the rules or the job give) and the longitudinal S (S / 0.85 for a
  // material whose tabulated stress holds the weld factor, else S). A weak circumferential seam
  // makes this thickness the larger one, and then it is the required thickness.
  tLong_ = 0;
  const double sLong = Slong_ > 0 ? Slong_ : S_;
  Elong_ = longitudinalEfficiency();
  if (Elong_ > 0 && sLong > 0 && !shells::divisionTwoRules()) {
    // On the outside-diameter basis (no inside radius yet) Appendix 1-1(a)(2) gives it from Ro.
    tLong_ = r > 0 ? CYLTHL(P_, r, static_cast<Real>(sLong), static_cast<Real>(Elong_), ra, rx)
                   : CYLTHLO(P_, ro, static_cast<Real>(sLong), static_cast<Real>(Elong_), ra, rx);
    if (r > 0 && !shells::thicknessInRange(tLong_, a + x_, P_, "UG-27(c)(2)")) {
      outOfRange_ = true;
      return;
    }
    if (tLong_ > tReq_) tReq_ = tLong_;
  }

  cladRatio_ = 0;
  if (cladComponent_ && own(n_, 0, Cmptab::kCladThickness) > 0) {
    cladRatio_ = cladKind_ == 2 ? 1.0 : std::min(Sclad_ / S_, 1.0);
    setOwn(n_, cn::kCladRatioOffset, Cmptab::kCladRatio, cladRatio_);
    tReq_ += tc_ * (1 - cladRatio_);
    cladCorrected_ = true;
  } else {
    cladCorrected_ = false;
  }
}

// The circumferential thickness against its formula's range (error 1060: the part is not
// designed), and, on the inside radius, the UG-27(c)(1) limits of the thin formula: beyond
// t = R/2 or P = 0.385 S E the design belongs to Appendix 1-2, which warning 1061 says once.
bool CylinderDesign::circumferentialInRange(double t, double allowances, const char* variant) {
  const bool div2 = shells::divisionTwoRules();
  std::string formula = div2 ? "the Division 2 cylinder form" : R_ > 0 ? "UG-27(c)(1)" : "Appendix 1-1(a)(1)";
  formula += variant;
  if (!shells::thicknessInRange(t, allowances, P_, formula)) {
    outOfRange_ = true;
    return false;
  }
  const double limit = 0.385 * S_ * E_;
  if (!div2 && R_ > 0 && !thinRangeWarned_ && (P_ > limit || t - allowances > R_ / 2)) {
    MSGREG(msg::kThinFormulaRange, 0, 0, 0, P_, static_cast<Real>(limit), 0.0f, 0.0f);
    thinRangeWarned_ = true;
  }
  return true;
}

// The efficiency of the circumferential seams for UG-27(c)(2): the rules' second efficiency
// (an entered one in CMPTAB reaches it there), or the second efficiency the caller's record
// brings when that is lower: a weaker seam is never designed as a stronger one.
double CylinderDesign::longitudinalEfficiency() const {
  double e = Elong_;
  if (E2_ > 0 && (!(e > 0) || E2_ < e)) e = E2_;
  return e;
}

// The governing minimum: the TEMA minimum, or the caller's minimum for TEMA class code 4 or
// when it is larger.
void CylinderDesign::temaMinimum(I64 pipeFlag, I64 nominal) {
  Real tm = 0.0f;
  TEMAMIN(tema_, pipeFlag, nominal, group_, tm);
  temaMin_ = tm * L_;
  if (n_ != cn::kJointShell) setOwn(n_, 0, Cmptab::kTemaMinimumThickness, temaMin_);
  gov_ = (tema_ == 4.0f || minimumT_ > temaMin_) ? minimumT_ : temaMin_;
}

// A pipe takes the table's outside diameter of its size, its TEMA minimum by the nominal size
// (not for a neck: UG-45 governs it), and looks up the wall that leaves the required thickness
// after the 12.5 % mill under-tolerance, at least the governing minimum.
void CylinderDesign::pipeSize() {
  sizeIndex_ = 0;
  if (odArg_ > 0) {
    // Without an outside diameter there is no size to find: PIPSIZE would name the smallest
    // pipe of the table.
    Real matched = odArg_;
    PIPSIZE(odArg_, 1, matched, sizeIndex_);
    odArg_ = matched;
    Ro_ = odArg_ / 2.0;
  }
  if (!neckGiven_) temaMinimum(1, wholePart(odArg_ / L_));
  wallLookup_ = std::max(gov_, tReq_ / kPipeWallFraction);
}

// A plate takes the required thickness rounded to the material's plate increment, at least
// the TEMA minimum of its nominal size (not for a neck). The nominal size of an outside
// diameter follows the wall, so the two are settled together; metric shells in the listed
// ranges take the next TEMA size row. SI and metric jobs round up to the thickness increment.
void CylinderDesign::plateThickness() {
  t_ = ROUG(static_cast<Real>(tReq_), 1.0f, material_);
  if (!neckGiven_) {
    const double dia = odArg_ > 0 ? odArg_ - 2 * t_ : static_cast<double>(idArg_);
    double add = 0.5;
    if (n_ == cn::kShell && st_.jobctl(Jobctl::kMetricTemaSizeOption) == 2.0f &&
        st_.cmptab.get(cn::kShellSide, Cmptab::kUnitSystem) != 1.0f && inMetricTemaRange(dia))
      add = 1.0;
    I64 nominal = wholePart(dia / L_ + add);
    for (int pass = 1; pass <= kTemaSizePasses; ++pass) {
      temaMinimum(0, nominal);
      if (!(odArg_ > 0)) break;
      const I64 next = wholePart(odArg_ / L_ - 2 * gov_ / L_ + 0.5);
      if (next == nominal) break;
      nominal = next;
    }
  }
  t_ = std::max(gov_, t_);
  if (st_.jobctl(Jobctl::kUnitSystem) >= 2.0f)
    t_ = ROUNDUP(static_cast<Real>(t_), 1.0f, st_.jobctl(Jobctl::kThicknessIncrement));
}

// The schedule wall of the pipe size that is at least the wall looked up; a pipe of unknown
// size takes that wall itself. False when no schedule is thick enough: note 4, and the
// caller's material becomes the alternative one for a new start.
bool CylinderDesign::pipeSchedule() {
  if (sizeIndex_ > 0) {
    if (!scheduleFits(group_, sizeIndex_, wallLookup_, L_)) {
      if (materialChanges_ < kMaterialChanges) {
        ++materialChanges_;
        matArg_ = alternative_;
        MSGREG(msg::kAlternativeMaterial, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        return false;
      }
      traceMaterialBound();
    }
    Real wall = 0.0f;
    K_PIPSC(group_, sizeIndex_, 0, static_cast<Real>(wallLookup_), wall);
    t_ = wall;
  } else {
    t_ = wallLookup_;  // a pipe of unknown size: the required wall itself
  }
  return true;
}

// Whether the wall (or the entered thickness) lies beyond the material's radiography thickness
// limit. A pipe under the full-efficiency flag (argument 20) keeps its grade: the flag, not the
// radiography, sets a seamless pipe's efficiency.
bool CylinderDesign::beyondRadiographyLimit() const {
  const bool beyond = t_ > rtLimit_ || enteredT_ > rtLimit_;
  return pipe_ ? beyond && fullEff_ != 1.0f : beyond;
}

// One radiography grade higher, with the efficiency left to the rules again (argument 7 set to
// 0; warning 5 without a material number). False at full radiography: nothing higher.
bool CylinderDesign::raiseRadiography() {
  if (RT_ < 3.0f) {
    RT_ += 1.0f;
    eArg_ = 0.0f;
    if (material_ <= 0) MSGREG(msg::kRaisedNoMaterial, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    return true;
  }
  return false;
}

// The thickness with E2 (of a shell, the value a neck on it takes for UG-45(b)(1)), and with
// S / 0.85 for a tube product, both without corrosion allowance; the uncredited cladding added.
// The pipe's under-tolerance: 12.5 % of the wall (the entered one when given).
void CylinderDesign::secondEfficiency() {
  const Real ro = static_cast<Real>(Ro_), r = static_cast<Real>(R_), s = static_cast<Real>(S_),
             e2 = static_cast<Real>(E2_);
  w10_ = CYLTHK(P_, ro, r, s, e2, 0.0f, extra_);
  if (!circumferentialInRange(w10_, extra_, " with E2")) return;
  w29_ = w27_ > 0 ? CYLTHK(P_, ro, r, static_cast<Real>(S_ / kJointFactor), e2, 0.0f, extra_) : 0.0;
  if (cladCorrected_ && cladKind_ != 2) {
    w10_ += tc_ * (1 - cladRatio_);
    setOwn(n_, cn::kCladRatioOffset, Cmptab::kCladRatio, cladRatio_);
  }
  ut_ = pipe_ ? kMillUnderTolerance * (enteredT_ > 0 ? static_cast<double>(enteredT_) : t_) : 0.0;
}

// The neck's thickness for external pressure with the allowances of its internal-pressure
// thickness (0 when the caller gives no UG-28 thickness of the neck).
double CylinderDesign::neckExternalRequired() const {
  if (ext_ == nullptr || !(ext_->neckNetThickness > 0)) return 0.0;
  return ext_->neckNetThickness + allowance_ + x_;
}

// The UG-45 words of one pass with the current under-tolerance.
void CylinderDesign::fillNeckWords(double stdWall, double ug16Base, double parentExternal) {
  Words<600>& cw = st_.calcwork;
  const double extras = c_ + ut_ + x_;
  const double w201 = neckValue_;
  const double w202 = w201 + extras;
  const double w244 = w245_ + extras;
  double w203 = stdWall * kPipeWallFraction + extras;
  if (derivedDiameter_ && w244 >= w203) w203 = w244;
  // UG-45(a): the larger of the neck's thicknesses for internal and for external pressure, each
  // with the allowances its required thickness carries.
  const double required = std::max(tReq_, neckExternalRequired());
  const double w204 = required + ut_ + x_;
  const double w206 = otherLoadings_ > 0 ? otherLoadings_ + extras : 0.0;
  const double w207 = ug16Base + extras;
  const double w208 = parentExternal > 0 ? parentExternal + ut_ + x_ : 0.0;
  double w210 = std::max({w202, w208, w207});
  double w209 = std::min(w210, w203);
  double w205 = std::max({w204, w209, w206});
  const double w241 = w201 + c_;
  const double w242 = parentExternal;
  const double w243 = std::max(w241, w242);
  const double w240 = std::min(w243, w244);
  const double w247 = otherLoadings_ > 0 ? otherLoadings_ + c_ : 0.0;
  const double w246 = required;
  const double w239 = std::max(w246, w247);
  const double w238 = std::max(w239, w240);
  auto put = [&cw](std::size_t w, double v) { cw(w) = static_cast<Real>(v); };
  using namespace Calcwork::Neck;
  put(kNeckValue, w201);
  put(kUg45b1, w202);
  put(kUg45b4, w203);
  put(kUg45Ta, w204);
  put(kOtherLoadingsWithAllowances, w206);
  put(kUg16Minimum, w207);
  put(kUg45b2, w208);
  put(kNeckValuePlusCorrosion, w241);
  put(kParentExternalThickness, w242);
  put(kLargerOfShellValues, w243);
  put(kStandardWallPlusAllowances, w244);
  put(kStandardWallTable, w245_);
  put(kRequiredNeckThickness, w246);
  put(kOtherLoadingsPlusCorrosion, w247);
  put(kLargerOfCheckAndStandard, w238);
  put(kLargerOfRequiredAndOther, w239);
  put(kSmallerOfShellAndStandard, w240);
  if (wholePart(own(n_, 0, Cmptab::kNozzleType)) == 6) {
    // A nozzle type without the shell and standard-wall limits.
    for (std::size_t w : {kUg45b1, kUg45b4, kUg45b2, kUg45Tb, kNeckValuePlusCorrosion, kParentExternalThickness,
                          kStandardWallPlusAllowances}) {
      cw(w) = 0.0f;
    }
    w210 = w207;
    w205 = std::max({w204, w207, w206});
  } else {
    put(kUg45Tb, w209);
  }
  put(kLargestB, w210);
  put(kGoverning, w205);
  w205_ = cw(Calcwork::Neck::kGoverning);
  w11_ = stdWall * kPipeWallFraction + extras;
}

// Standard wall of the neck for UG-45(b)(4), in the job's length unit.
double CylinderDesign::standardWall() {
  double stdWall = kUg45DefaultStandardWall * L_;
  const double limit = kUg45StandardWallSize * L_;
  const bool formed55 = nozzle_ && wholePart(own(n_, 0, Cmptab::kPartType)) == 55 &&
                        own(n_, 0, Cmptab::kOutsideDiameter) - 2 * own(n_, 0, Cmptab::kThickness) <= limit;
  if (!(odArg_ <= limit || formed55)) return stdWall;
  I64 index = pipe_ ? sizeIndex_ : 0;
  const bool forging = class_ == pc::kForging || class_ == pc::kForgedPipe || class_ == 200;
  if ((class_ == pc::kPlateOrGraphite || forging) && odArg_ > 0) {
    Real matched = 0.0f;
    PIPSIZE(odArg_, 0, matched, index);
  }
  if (forging) {
    double bore = odArg_ - 2.0 * enteredT_;
    if (bore <= 0) bore = idArg_;
    if (bore > 0) {
      Real matched = 0.0f;
      I64 found = 0;
      PIPSIZE(static_cast<Real>(bore), 0, matched, found);
      if (!sizeFound(found, matched, L_)) {
        double next = static_cast<double>(wholePart(bore) + 1);
        if (within(current_, 61, 70)) {
          const Real enteredOd =
              st_.inpval(Inpval::kNozzleRatingDiameterFirst + static_cast<std::size_t>(current_ - 61));
          if (enteredOd > 0) next = enteredOd;
        }
        PIPSIZE(static_cast<Real>(next), 0, matched, found);
      }
      index = found;
    }
  }
  if (index > 0) {
    Real wall = 0.0f;
    K_PIPSC(group_, index, schedule::kSTD, 0.0f, wall);
    stdWall = wall;
  }
  return stdWall;
}

// The UG-45 neck thickness: the largest of the neck's pressure thickness (ta), its thickness
// for other loadings and the smaller of the standard wall (UG-45(b)(4)) and the largest shell
// value (UG-45(b)(1), (b)(2) and the UG-16 minimum of the parent's side). A plate neck takes it;
// a pipe neck steps to heavier schedules until its wall meets it, each wall counted with its
// own under-tolerance.
void CylinderDesign::nozzleNeck() {
  derivedDiameter_ = !(odArg_ > 0);
  const double dStd = derivedDiameter_ ? idArg_ + 2.0 * enteredT_ : static_cast<double>(odArg_);
  Real table = 0.0f;
  if (dStd > 0) UG45STD(st_.jobctl(Jobctl::kUnitSystem), static_cast<Real>(dStd), derivedDiameter_ ? 1 : 0, table);
  w245_ = table;
  const double stdWall = standardWall();

  const I64 parent = nozzle_ ? parent_ : 0;
  int side = 0;
  if (cn::isShellSidePart(parent)) side = 1;
  if (cn::isTubeSidePart(parent)) side = 2;
  if (layoutFive_) side = 1;
  const Real service = side == 1   ? st_.inpval(Inpval::kServiceCodeShellSide)
                       : side == 2 ? st_.inpval(Inpval::kServiceCodeTubeSide)
                                   : 0.0f;
  const double ug16Base =
      (service == 1.0f ? kUg16SteamBoiler : service == 2.0f ? kUg16AirSteamWater : kUg16General) * L_;
  double parentExternal = parent >= 1 ? st_.cmptab.get(parent, Cmptab::kExternalThickness) : 0.0f;
  if (nozzle_ && own(n_, cn::kNozzleSecondRowOffset, Cmptab::kMaterial) > 0)
    parentExternal = own(n_, cn::kNozzleSecondRowOffset, Cmptab::kExternalThickness);
  if (ext_ != nullptr && ext_->parentThickness > 0) parentExternal = ext_->parentThickness;

  for (int pass = 1;; ++pass) {
    fillNeckWords(stdWall, ug16Base, parentExternal);
    gov_ = w205_;
    const double check = t_ > 0 ? t_ : stdWall;
    if (check <= 0 || !(w205_ > check)) break;
    if (!pipe_) {
      t_ = w205_;
      break;
    }
    if (pass >= kNeckPasses) {
      traceLine("K_BCYLX: UG-45 neck of component " + std::to_string(n_) + " stopped after " +
                std::to_string(kNeckPasses) + " passes");
      break;
    }
    const double heavier = t_ + kNextScheduleStep * L_;
    Real wall = 0.0f;
    if (sizeIndex_ > 0) K_PIPSC(group_, sizeIndex_, 0, static_cast<Real>(heavier), wall);
    if (sizeIndex_ <= 0 || !scheduleFits(group_, sizeIndex_, heavier, L_)) {
      // No heavier schedule (K_PIPSC has said so): the neck takes the UG-45 thickness itself.
      t_ = std::max(w205_, static_cast<double>(enteredT_));
      break;
    }
    t_ = std::max(static_cast<double>(wall), static_cast<double>(enteredT_));
    ut_ = kMillUnderTolerance * t_;
  }
}

void CylinderDesign::traceMaterialBound() {
  if (materialBoundTraced_) return;
  materialBoundTraced_ = true;
  traceLine("K_BCYLX: component " + std::to_string(n_) + " changed its material " +
            std::to_string(kMaterialChanges) + " times; material " + std::to_string(wholePart(material_)) +
            " kept");
}

// The thickness the design goes on with: an entered thickness that the designed one does not
// exceed stands; a plate without one is rounded to its plate increment. Component 3 of types
// 41-49 hands its thickness on in CMPTAB.
void CylinderDesign::settleThickness() {
  if (n_ == cn::kBonnet && within(wholePart(st_.cmptab.get(cn::kBonnet, Cmptab::kPartType)), 41, 49))
    st_.cmptab(cn::kBonnetMinimumCell, Cmptab::kComponent3Thickness) = static_cast<Real>(t_);
  if (t_ - kThicknessTolerance <= enteredT_) t_ = enteredT_;
  if (enteredT_ <= 0 && !pipe_) t_ = ROUG(static_cast<Real>(t_), 1.0f, material_);
}

// A material made for a range of thickness (and pipe diameter) names its replacement beyond it
// (PROP codes 11 and 12; the upper-limit replacement becomes the caller's material too): true
// when one is taken and the design starts again from the geometry with it.
bool CylinderDesign::replaceForSizeLimits() {
  if (enteredStress_ <= 0) {
    if (materialChanges_ < kMaterialChanges) {
      const Real diameter = ISPIPE(material_) ? odArg_ : 0.0f;
      for (PropertyCode code : {PropertyCode::kSizeReplacement, PropertyCode::kUpperSizeReplacement}) {
        Real temperature = T_;
        PROP(code, material_, temperature, static_cast<Real>(t_), diameter);
        const Real replacement = st_.matprop.value(Matprop::kValue);
        if (replacement > 0 && replacement != material_) {
          ++materialChanges_;
          material_ = replacement;
          if (code == PropertyCode::kUpperSizeReplacement) matArg_ = replacement;
          return true;
        }
      }
    } else {
      traceMaterialBound();
    }
  }
  return false;
}

// The efficiency rules asked once more with the thickness now known: when that thickness makes
// full radiography mandatory (note 542 outside nozzles, when the efficiency was left to the
// rules), true, and the wall is sized again from the rule adjustments with E of full
// radiography. Once a call: the flag stays set.
bool CylinderDesign::fullRadiographyImposed() {
  if (t_ > 0 && !fullRadiography_) {
    if (askJointEfficiency(t_) == 1) {
      if (!nozzle_ && eArg_ <= 0) MSGREG(msg::kFullRadiography, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      return true;
    }
  }
  return false;
}

// An entered thickness is never changed: it is checked and reported. Its net wall (less the
// pipe under-tolerance) against the required thickness (warning 203, outside Division 2), a
// neck's against its designed UG-45 wall (warning 208), and a plate's against the governing
// minimum (warning 203). Configuration code 7 skips the last checks.
void CylinderDesign::checkEnteredThickness() {
  if (enteredT_ > 0) {
    const double net = (pipe_ && st_.jobctl(Jobctl::kPipeUnderToleranceOption) <= 0) ? enteredT_ * kPipeWallFraction
                                                                                     : enteredT_ - ut_;
    if (net != 0) {
      if (net < tReq_ - kThicknessTolerance && !shells::divisionTwoRules()) {
        MSGREG(msg::kBelowRequired, 0, 0, 0, static_cast<Real>(tReq_), static_cast<Real>(net), 0.0f, 0.0f);
      }
      const double tolerance = st_.jobctl(Jobctl::kUnitSystem) == 1.0f ? kNeckToleranceUs : kNeckToleranceMetric;
      if (neckGiven_ && enteredT_ < t_ - tolerance) {
        MSGREG(msg::kNeckBelowDesigned, 0, 0, 0, enteredT_, static_cast<Real>(t_), 0.0f, 0.0f);
        setOwn(n_, cn::kNozzleSecondRowOffset, Cmptab::kDesignedNeckThickness, t_);
      }
      if (config_ != 7.0f) {
        if (!pipe_ && enteredT_ + tc_ < gov_ - kThicknessTolerance) {
          MSGREG(msg::kBelowRequired, 0, 0, 0, static_cast<Real>(gov_), enteredT_, 0.0f, 0.0f);
        }
        if (pipe_ && st_.jobctl(Jobctl::kPipeUnderToleranceOption) == 1.0f)
          MSGREG(msg::kEnteredPipeWall, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        t_ = enteredT_;
      }
    }
  }
}

// The thickness rated, its diameters and the record, then the UG-16 minimum (not for nozzles,
// whose UG-45 minimum holds it, nor for component 38). A plate raised to the UG-16 minimum is
// rated and recorded again at its new thickness, so that ratings and diameters belong to the
// thickness the part has. True when instead a pipe wall was raised: it is looked up in the
// schedules again.
bool CylinderDesign::rateAndRecord() {
  for (int pass = 0; pass <= kUg16Raises; ++pass) {
    ratings();
    finalDiameters();
    record();
    nozzleWall();
    if (nozzle_ || n_ == cn::kTubes) return false;
    const Ug16 ug16 = ug16Minimum();
    if (ug16 == Ug16::RaisedPipe) return true;
    if (ug16 == Ug16::Met) return false;
  }
  traceStopped("UG-16 rating", kUg16Raises + 1);
  return false;
}

// Maximum allowable working pressure hot and corroded, maximum allowable pressure new and
// cold. Both ratings of a pipe deduct its mill under-tolerance.
void CylinderDesign::ratings() {
  double odm = odArg_ > 0 ? 2 * Ro_ : 0.0;
  const double idm = idArg_ > 0 ? 2 * R_ : 0.0;
  if (pipe_ && enteredT_ <= 0) ut_ = kMillUnderTolerance * t_;
  double tr = t_;
  if (within(current_, 61, 70)) {
    const std::size_t k = static_cast<std::size_t>(current_ - 61);  // nozzles 61-70 in order
    const Real enteredWall = st_.inpval(Inpval::kNozzleRatingThicknessFirst + k);
    if (enteredWall > 0) tr = enteredWall;
    const Real enteredOd = st_.inpval(Inpval::kNozzleRatingDiameterFirst + k);
    if (enteredOd > 0 && enteredOd < odm) odm = enteredOd;
  }
  const double xBase =
      n_ == cn::kTubes ? static_cast<double>(st_.cmptab.get(cn::kTubeAllowanceCell, Cmptab::kTubeExtraThickness)) : x_;
  // A pipe loses 12.5 % of the wall that is rated (a nozzle's own rating wall where one is
  // entered for it), not of the wall designed.
  const double utRated = pipe_ ? kMillUnderTolerance * tr : ut_;
  const double xr = (class_ == pc::kPlateOrGraphite || n_ == cn::kTubes || pipe_) ? std::max(xBase, utRated) : 0.0;
  // The ratings stand on the wall the required thickness counts on: the hot one less the
  // allowance that thickness carries (the clad thickness where it takes the corrosion
  // allowance's place), both less the uncredited part tc (1 - Sc/S) of a credited cladding
  // (UCL-23(c): only tc Sc/S of the cladding carries load).
  const double uncreditedClad = (cladCorrected_ && cladKind_ != 2) ? tc_ * (1 - cladRatio_) : 0.0;
  const double hot = tr - allowance_ - xr - uncreditedClad;
  // A pipe is short of its nominal wall by the mill under-tolerance when new as well
  // (UG-16(d)): the new-and-cold rating deducts it too, but no corrosion allowance. A cladding
  // that takes the corrosion allowance's place is given no strength credit, new or corroded
  // (as the head design's new-and-cold wall td - FA - tc), so it is deducted here too.
  const double coldClad = (cladKind_ == 2 && tc_ > 0) ? static_cast<double>(tc_) : uncreditedClad;
  const double cold = tr - coldClad - (pipe_ ? utRated : 0.0);
  mawp_ = 0.0f;
  map_ = 0.0f;
  if (!within(current_, 115, 117)) {
    const Real coldId = idArg_ > 0 ? idArg_ : static_cast<Real>(idm);
    MAWPCO(1.0f, static_cast<Real>(S_), static_cast<Real>(E_), static_cast<Real>(hot), 0.0f, static_cast<Real>(odm),
           static_cast<Real>(idm), 0.0f, 0.0f, 0.0f, 0.0f, static_cast<Real>(xr), mawp_);
    MAWPCO(1.0f, static_cast<Real>(Samb_), static_cast<Real>(E_), static_cast<Real>(cold), 0.0f,
           static_cast<Real>(odm), coldId, 0.0f, 0.0f, 0.0f, 0.0f, static_cast<Real>(xr), map_);
    // The longitudinal stress on the circumferential seams limits the pressure too
    // (UG-27(c)(2)): with a weak circumferential seam it is the lower rating.
    const double eLong = longitudinalEfficiency();
    if (n_ != cn::kTubes && eLong > 0 && !shells::divisionTwoRules()) {
      const double sLongHot = Slong_ > 0 ? Slong_ : S_;
      const double sLongCold = Slong_ > 0 && S_ > 0 ? Samb_ * Slong_ / S_ : Samb_;
      const Real roHot = static_cast<Real>(odm / 2), rHot = static_cast<Real>(idm / 2);
      const Real pLongHot = CYLMAWPL(static_cast<Real>(sLongHot), static_cast<Real>(eLong), static_cast<Real>(hot),
                                     roHot, rHot);
      const Real pLongCold = CYLMAWPL(static_cast<Real>(sLongCold), static_cast<Real>(eLong),
                                      static_cast<Real>(cold), roHot, coldId / 2);
      if (pLongHot > 0 && pLongHot < mawp_) mawp_ = pLongHot;
      if (pLongCold > 0 && pLongCold < map_) map_ = pLongCold;
    }
  }
  if (st_.jobctl(Jobctl::kRunPhase) == 1.0f) {
    MAWP(st_.jobctl(Jobctl::kComponentNumber), T_, static_cast<Real>(S_), mawp_, Tamb_, static_cast<Real>(Samb_),
         map_);
  }
}

// The corroded inside diameter of an outside diameter and wall: the clad thickness stands in
// the corrosion allowance's place for cladding kind 2; less the record's deduction (word 19).
double CylinderDesign::corrodedFrom(double od, double t) const {
  const double cc = (cladKind_ == 2 && tc_ > 0) ? tc_ : c_;
  return od - 2 * t + 2 * cc - rec_(rec::kInsideDiameterDeduction);
}

// The diameters of the thickness used: the corroded inside diameter and the outside diameter
// (the given one, or the inside diameter plus twice the wall).
void CylinderDesign::finalDiameters() {
  if (t_ > 0 && (odArg_ > 0 || idArg_ > 0)) {
    const double od = odArg_ > 0 ? static_cast<double>(odArg_) : idArg_ + 2 * t_;
    corrId_ = corrodedFrom(od, t_);
  }
  if (idArg_ > 0 && !(pipe_ && odArg_ > 0)) od5_ = idArg_ + 2 * t_;
  else od5_ = odArg_;
}

// The ComponentRecord of the part, with the longitudinal thickness (UG-27(c)(2)) on the final
// corroded inside diameter.
void CylinderDesign::record() {
  auto put = [this](std::size_t w, double v) { rec_(w) = static_cast<Real>(v); };
  put(rec::kCorrodedInsideDiameter, corrId_);
  put(rec::kJointEfficiency, E_);
  put(rec::kRequiredWithAllowances, tReq_ + ut_);
  put(rec::kThickness, t_);
  put(rec::kOutsideDiameter, od5_);
  put(rec::kAllowableStress, S_);
  rec_(rec::kMawpHotCorroded) = mawp_;
  put(rec::kSecondJointEfficiency, E2_);
  put(rec::kAllowableStress2, S_);
  put(rec::kRequiredWithE2, w10_);
  put(rec::kUg45StandardWallMinimum, neckValue_ != 0 && dc_ != 2 ? w11_ : 0.0);
  rec_(rec::kRadiographyCode) = dc_ == 2 ? rtArg_ : RT_;
  // A clad part whose cladding is credited carries no corrosion allowance of its own.
  put(rec::kCorrosionAllowance, (cladComponent_ && tc_ > 0 && cladKind_ != 2) ? 0.0 : c_);
  rec_(rec::kMaterial) = material_;
  rec_(rec::kPartType) = part_type::kCylinder;
  put(rec::kRequiredThickness, tReq_);
  rec_(rec::kDesignPressure) = P_;
  rec_(rec::kDesignTemperature) = T_;
  put(rec::kPipeUnderTolerance, ut_);
  if (!nozzle_ && tc_ > 0) put(rec::kThicknessLessClad, t_ - tc_);
  double w23 = gov_;
  if (tema_ == 4.0f && current_ <= 7) w23 = 0;
  if (neckValue_ != 0 && dc_ != 2) w23 = w205_;
  put(rec::kTemaMinimum, w23);
  put(rec::kRequiredWithAllowancesAsDesigned, tReq_ + ut_);
  rec_(rec::kMapNewCold) = map_;
  if (dc_ == 2) {
    rec_(rec::kDiv2RecordUnitSystem) = dc2Words_[0];
    rec_(rec::kDiv2CurrencyCode) = dc2Words_[1];
    rec_(rec::kDiv2ProductClass) = dc2Words_[2];
    rec_(rec::kDiv2MaterialGroup) = dc2Words_[3];
  } else {
    put(rec::kRequiredColdPlusTolerance, dc_ <= 1 ? tReqCold_ + ut_ : 0.0);
    put(rec::kStressOver085, w27_);
    rec_(rec::kDiv2ProductClass) = 0.0f;
    put(rec::kRequiredWithStressOver085, w29_);
  }
  // The longitudinal thickness on the final corroded inside diameter, UG-27(c)(2).
  const double sLong = Slong_ > 0 ? Slong_ : S_;
  Elong_ = longitudinalEfficiency();
  if (Elong_ > 0) {
    tLong_ = CYLTHL(P_, static_cast<Real>(corrId_ / 2), static_cast<Real>(sLong), static_cast<Real>(Elong_),
                    static_cast<Real>(c_), static_cast<Real>(x_ + ut_));
  }
  put(rec::kRequiredLongitudinal, n_ == cn::kTubes ? 0.0 : tLong_);
  put(rec::kJointEfficiencyLongitudinal, n_ == cn::kTubes ? 0.0 : Elong_);
  put(rec::kAllowableStressLongitudinal, n_ == cn::kTubes ? 0.0 : sLong);
  put(rec::kAllowableStressAmbient, Samb_);
  put(rec::kToleranceOrExtraAllowance, pipe_ ? ut_ : static_cast<double>(extra_));
  put(rec::kDimensionBasis, basis_);
  setOwn(n_, 0, Cmptab::kRequiredThickness, tReq_);
  if (within(n_, cn::kFrontHead, cn::kShellCover) && own(n_, cn::kMadeFromPipeOffset, Cmptab::kMadeFromPipe) == 1.0f)
    setOwn(n_, cn::kMadeFromPipeOffset, Cmptab::kPipeHeadEfficiency, E_);
}

// A nozzle that has no thickness yet takes its UG-45 thickness rounded up to the thickness
// increment, and a corroded inside diameter from it where it has none.
void CylinderDesign::nozzleWall() {
  if (nozzle_ && rec_(rec::kThickness) <= 0) {
    const Real t = ROUNDUP(static_cast<Real>(w205_), 1.0f, st_.jobctl(Jobctl::kThicknessIncrement));
    rec_(rec::kThickness) = t;
    if (rec_(rec::kCorrodedInsideDiameter) <= 0) {
      const double od = odArg_ > 0 ? static_cast<double>(odArg_) : idArg_ + 2.0 * t;
      rec_(rec::kCorrodedInsideDiameter) = static_cast<Real>(corrodedFrom(od, t));
    }
  }
}

// The UG-16(b) minimum thickness, with the allowances, by the service of the part's side: an
// entered thickness below it is reported (warning 804); a designed one is raised to it: a pipe
// to the schedule wall that meets it, a plate to the minimum rounded up (both to be rated
// again), and past the bound of raises the record's thickness alone.
CylinderDesign::Ug16 CylinderDesign::ug16Minimum() {
  int side = 0;
  if (n_ == cn::kShell || n_ == cn::kRearShell || n_ == cn::kLargeShell) side = 1;
  if (within(n_, cn::kChannel, cn::kRearChannel)) side = 2;
  if (layoutFive_) side = 1;
  const Real service = side == 1   ? st_.inpval(Inpval::kServiceCodeShellSide)
                       : side == 2 ? st_.inpval(Inpval::kServiceCodeTubeSide)
                                   : 0.0f;
  const double t4 = rec_(rec::kThickness);
  double w207 = kUg16General * L_ + c_ + ut_ + x_;
  if (service == 1.0f || service == 2.0f) {
    const double base = (service == 1.0f ? kUg16SteamBoiler : kUg16AirSteamWater) * L_;
    w207 = base + c_;
    if (t_ + ut_ + x_ >= base) w207 += ut_ + x_;
  }
  st_.calcwork(Calcwork::Neck::kUg16Minimum) = static_cast<Real>(w207);

  if (enteredT_ > 0 && enteredT_ < w207) {
    MSGREG(msg::kBelowUg16, 0, 0, 0, static_cast<Real>(w207), enteredT_, 0.0f, 0.0f);
  } else if (w207 > 0 && w207 > t4) {
    if (ug16Raises_ < kUg16Raises) {
      ++ug16Raises_;
      if (pipe_ && sizeIndex_ > 0) {
        // A pipe takes the schedule wall that meets the minimum.
        wallLookup_ = std::max(wallLookup_, w207);
        return Ug16::RaisedPipe;
      }
      // A plate takes the minimum rounded up, and its ratings and diameters follow it.
      t_ = ROUNDUP(static_cast<Real>(w207), 1.0f, st_.jobctl(Jobctl::kThicknessIncrement));
      return Ug16::RaisedPlate;
    }
    rec_(rec::kThickness) = ROUNDUP(static_cast<Real>(w207), 1.0f, st_.jobctl(Jobctl::kThicknessIncrement));
  }
  if (dc_ != 2) {
    rec_(rec::kEffectiveThickness) = static_cast<Real>(rec_(rec::kThickness) - tc_ + tc_ * cladRatio_);
  }
  return Ug16::Met;
}

// The Division 2 inside-radius form and the forming elongation. Division 2 works on the inside
// radius: a part given by its outside diameter alone takes R = Ro - t and is designed once more
// from the inputs. Then the extreme-fibre elongation of a cylinder formed from plate.
CylinderDesign::Restart CylinderDesign::divisionTwo() {
  const double t4 = rec_(rec::kThickness);
  if (shells::divisionTwoRules()) {
    rec_(rec::kDimensionBasis) = 2.0f;
    if (R_ <= 0) {
      if (!div2Restarted_ && Ro_ - t4 > 0) {
        div2Restarted_ = true;
        R_ = Ro_ - t4;
        return Restart::Inputs;
      }
      if (!div2Restarted_) {
        traceLine("K_BCYLX: component " + std::to_string(n_) +
                  " has no inside radius for the Division 2 form (no diameter or no wall)");
      }
    }
  }
  const double od = rec_(rec::kOutsideDiameter);
  // Extreme-fibre elongation of a cylinder formed from plate, 50 t / Rf with Rf the final
  // centreline radius (UCS-79, UHA-44): Rm = OD/2 - t/2 is that radius already.
  const double rm = od / 2 - t4 / 2;
  if (rm > 0) {
    const double elongation = 50 * t4 / rm;
    if (within(n_, cn::kShell, cn::kRearShell))
      setOwn(n_, cn::kFormingStrainOffset, Cmptab::kFormingStrain, elongation);
    if (nozzle_ && class_ == pc::kPlateOrGraphite)
      setOwn(n_, cn::kNozzleSecondRowOffset, Cmptab::kNozzleFormingStrain, elongation);
  }
  return Restart::None;
}

// A loop of the design that reached its bound (the counters that send the design back end
// every loop first).
void CylinderDesign::traceStopped(const char* what, int passes) const {
  traceLine("K_BCYLX: " + std::string(what) + " of component " + std::to_string(n_) + " stopped after " +
            std::to_string(passes) + " passes");
}

}  // namespace

void K_BCYLX(I64 component, Real allowableStress, Real designPressure, Real designTemperature,
             Real& radiographyCode, Real& corrosionAllowance, Real& jointEfficiency, Real& material,
             Real thickness, Real& insideDiameter, Real& outsideDiameter, Real neckValue, Real otherLoadingsThickness,
             Real temaClass, Real configCode, Real ambientTemperature, Real minimumThickness, Real& designCode,
             Real div2RadiographyClass, Real fullEfficiencyFlag, Real extraAllowance, ComponentRecord& record,
             PartExternal* external) {
  if (partDesignCallNotes()) logStubCall("K_BCYLX", component, designPressure, designTemperature, material);
  CylinderDesign design(component, allowableStress, designPressure, designTemperature, radiographyCode,
                        corrosionAllowance, jointEfficiency, material, thickness, insideDiameter, outsideDiameter,
                        neckValue, otherLoadingsThickness, temaClass, configCode, ambientTemperature,
                        minimumThickness, designCode, div2RadiographyClass, fullEfficiencyFlag, extraAllowance,
                        record);
  design.takeExternal(external);
  design.run();
}

namespace {
struct PartDesignNotes {
  bool on = false;
};
}  // namespace

void setPartDesignCallNotes(bool on) { engine().kept<PartDesignNotes>().on = on; }
bool partDesignCallNotes() { return engine().kept<PartDesignNotes>().on; }

}  // namespace durno
