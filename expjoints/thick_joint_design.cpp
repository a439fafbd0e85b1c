// The thick (flanged-and-flued or flanged-only) expansion joint design of a fixed-tubesheet
// exchanger, component 117, after the flanged-and-flued expansion-joint method of the TEMA
// Standards. One call designs the joint for one case index (2 as built, 4 corroded): it
// completes the geometry from the entries and the defaults, designs the outer cylinder as a
// shell, takes the moduli and allowable stresses, runs the axisymmetric analysis for the seven
// load cases, holds the plate and cylinder stresses against their allowables, finds the
// allowable number of cycles and saves the print area as component record 118 or 119.
//
// A joint that the analysis cannot model (no shell, an allowance that eats a thickness, or
// neither an outer knuckle nor an outer cylinder to close the joint) is not analysed: its record
// keeps the geometry with zero stresses and a zero spring rate, and its check fails.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "expjoints/expansion_joints.hpp"
#include "expjoints/thick_joint_analysis.hpp"
#include "expjoints/thick_joint_record.hpp"
#include "expjoints/thick_joint_tables.hpp"
#include "extpressure/shell_cylinder.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/exjcom.hpp"
#include "frame/layout/exjdia.hpp"
#include "frame/layout/exjsum.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "frame/work_budget.hpp"
#include "materials/design_data.hpp"
#include "materials/material_notes.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "report/work_budget_check.hpp"
#include "shells/mawp_table.hpp"

namespace durno {
namespace {

namespace TJ = ThickJoint;

// Components the design reads and writes in CMPTAB.
constexpr I64 kNoOuterModeWord = 4;

constexpr I64 kAsBuilt = 2;
constexpr I64 kCorroded = 4;

constexpr I64 kProgressKind = 2;
constexpr std::size_t kProgressLength = 80;
constexpr std::size_t kSavedWords = 500;      // CALCWORK words kept around the cylinder design
constexpr I64 kSavedBytes = 4 * static_cast<I64>(kSavedWords);
constexpr int kGeometryBound = 1000;          // passes of the geometry loop (a real joint needs 2 or 3)

constexpr Real kDefaultCycles = 2000.0f;
constexpr Real kCycleLimit = 1.0e6f;
constexpr Real kPressureCaseFactor = 1.5f;    // allowable of the pressure cases 2-4, times S
constexpr Real kModulusUnit = 1.0e6f;         // PROP moduli are in units of 10^6
constexpr Real kUsModulusFactor = 1.0e6f;     // the entered shell modulus item: 10^6 psi
constexpr Real kSiModulusFactor = 1000.0f;    // 10^3 stress units in SI and metric jobs
constexpr Real kAmbientF = 70.0f;
constexpr Real kWeldFactor = 0.85f;           // tabulated stresses that hold a weld factor
constexpr Real kNoEntry = -1.0f;              // knuckle or straight length left out
constexpr Real kCaseThreeKeepsBase = 2.0f;
constexpr I64 kNoteWeldFactor = 1;
constexpr I64 kLowGroup = 2;                  // material groups up to 2 take the low multiplier
constexpr I64 kForgingClass = 50;             // outer-cylinder materials of a class above it
constexpr I64 kFlangedAndFluedType = 1;            // joint type 1: flanged and flued at both knuckles

// Header words of PROP code 1.
constexpr std::size_t kClassWord = 4;
constexpr std::size_t kGroupWord = 5;
constexpr std::size_t kPoissonWord = 25;

// Flag elements (1-6) of JointCheckFlags.
constexpr std::size_t kPlateFlag = 2;
constexpr std::size_t kFatigueFlag = 3;

// The caller's arguments: inputs by value, the words the design writes back by reference.
struct Arguments {
  Real T, jointMaterial, outerMaterial, shellMaterial, Dso, ts, enteredOd, enteredT, enteredTc, innerKnuckle,
      outerKnuckle;
  Real& innerLength;
  Real& outerLength;
  Real shellLength, outerHalfLength, shellModulus, enteredJointModulus;
  Real& enteredOuterModulus;
  I64 n;
  Real P, Pt, wd2, wp2, wr2, wd4, wp4, wr4, B, C, D, enteredSc, enteredS;
  Real& requiredCycles;
  Real fatigueFactor, jointType;
  Real& outerId;
  Real& outerIdCorroded;
  Real& springRate2;
  Real& springRate4;
  Real& jointLength;
  JointCheckFlags flags2;
  JointCheckFlags flags4;
  Real& radialHeight;
  I64 caseIndex;
};

// A value that is not a finite number is kept as 0, with a trace line naming it.
Real finite(Real v, const std::string& what) {
  if (std::isfinite(v)) return v;
  traceLine(" EXJDES_New - " + what + " not finite, stored as 0");
  return 0.0f;
}

class Design {
 public:
  explicit Design(Arguments& a) : a_(a), st_(engine()) {}
  void run();

 private:
  Real& rec(std::size_t word) { return st_.prtrec(word); }
  Real& cmp(I64 component, I64 column) { return st_.cmptab(component, column); }
  Real prop(PropertyCode code, Real material, Real temperature) {
    if (!(material > 0.0f)) return 0.0f;  // no material: nothing is looked up
    Real t = temperature;
    PROP(code, material, t, 0.0f, 0.0f);
    return st_.matprop.value(Matprop::kValue);
  }

  bool entriesModelAJoint();
  void geometry();
  void outerCylinder();
  void materialValues();
  void lengths();
  bool allowancesLeaveThickness();
  void storeGeometry(Real tsUsed);
  void analysisPass();
  void handBackPass(Real F, Real tUsed, Real tcUsed);
  void checksOfThePass();
  void fatigueOfThePass();
  void results();
  void handOver();

  Arguments& a_;
  EngineState& st_;

  // Job constants.
  bool us_ = true;
  Real u_ = 1.0f, m_ = kUsModulusFactor, inc1_ = 0.0625f, inc2_ = 0.125f, allowance_ = 2.0f;
  I64 type_ = 1;

  // The joint.
  bool noOuter_ = false;
  Real f_[7] = {};  // stress factors f21-f26 at [1]-[6]
  Real t_ = 0, tc_ = 0, lc_ = 0, ri_ = 0, ro_ = 0, li_ = 0, lo_ = 0, Do_ = 0, Ls_ = 0, Lj_ = 0, Tcyl_ = 0;
  Real t4_ = 0, tc4_ = 0, ts4_ = 0, ro4_ = 0;
  Real K_ = 1.0f;
  Real Ec_ = 0, Ej_ = 0, Es_ = 0, S_ = 0, Sc_ = 0, SPS_ = 0, SPSc_ = 0, nu_ = 0;
  I64 group_ = 0;

  // The passes.
  bool modelled_ = true;  // the entries describe a joint
  bool refused_ = false;
  bool plateOverstress_ = false, cylOverstress_ = false, fatigueFails_ = false;
};

void Design::run() {
  // 1. Entry: component 117 for the call, the progress line.
  const Real keptComponent = st_.jobctl(Jobctl::kComponentNumber);
  st_.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kExpansionJoint);
  const Text<kProgressLength> line(" EXJDES_New - TEMA type expansion  joint - component: " +
                                   fixedField(st_.jobctl(Jobctl::kComponentNumber), 5, 0));
  HostProgress(kProgressKind, line.view());
  if (a_.caseIndex != kAsBuilt && a_.caseIndex != kCorroded) {
    MSGREG(msg::kThickJointCaseIndex, 0, 0, 0, static_cast<Real>(a_.caseIndex), 0.0f, 0.0f, 0.0f);
    st_.jobctl(Jobctl::kComponentNumber) = keptComponent;
    return;
  }
  const I64 units = wholePart(st_.jobctl(Jobctl::kUnitSystem));
  us_ = units <= 1;
  u_ = st_.jobctl(Jobctl::kLengthFactor) > 0.0f ? st_.jobctl(Jobctl::kLengthFactor)
                                                : (us_ ? 1.0f : units::kMillimetresPerInchReal);
  m_ = us_ ? kUsModulusFactor : kSiModulusFactor;
  inc1_ = st_.jobctl(Jobctl::kThicknessIncrement);
  inc2_ = st_.jobctl(Jobctl::kDimensionIncrement);
  allowance_ = st_.jobctl(Jobctl::kTwoInchDimension);
  type_ = wholePart(a_.jointType);
  if (type_ == 0) type_ = 1;

  // 2. A clean record and clean flags; the stress factors; the outer cylinder.
  st_.prtrec.clear();
  std::fill(a_.flags2.begin(), a_.flags2.end(), I64{0});
  std::fill(a_.flags4.begin(), a_.flags4.end(), I64{0});
  for (std::size_t k = 1; k <= 6; ++k)
    f_[k] = cmp(Component::kExpansionJoint, Cmptab::kThickJointStressFactorFirst + static_cast<I64>(k) - 1);
  noOuter_ = st_.inpval(Inpval::kJointWithoutOuterCylinder) == 1.0f ||
             wholePart(cmp(Component::kJobCodes, Cmptab::kThickJointModeWord)) == kNoOuterModeWord;

  // 3. The entries.
  tc_ = a_.enteredTc;
  lc_ = a_.outerHalfLength;
  t_ = a_.enteredT;
  ri_ = a_.innerKnuckle;
  ro_ = a_.outerKnuckle;
  li_ = a_.innerLength;
  lo_ = a_.outerLength;
  Do_ = 0.0f;
  modelled_ = entriesModelAJoint();

  // 4. Outer cylinder length.
  if (!noOuter_) {
    if (lc_ < 0.0f || a_.enteredTc < 0.0f) {
      lc_ = 0.0f;
      noOuter_ = true;
    } else if (lc_ == 0.0f) {
      lc_ = u_;
    }
  }

  geometry();  // 5
  // 6. Fatigue defaults.
  if (a_.requiredCycles <= 0.0f) a_.requiredCycles = kDefaultCycles;
  K_ = a_.fatigueFactor > 0.0f ? a_.fatigueFactor : (type_ > kFlangedAndFluedType ? 4.0f : 1.0f);
  outerCylinder();   // 7
  materialValues();  // 8
  lengths();         // 9

  // The corroded thicknesses of the call.
  tc4_ = tc_ > 0.0f ? tc_ - a_.D : 0.0f;
  t4_ = t_ - a_.C;
  ts4_ = a_.ts - a_.B;
  ro4_ = ro_ > 0.0f ? ro_ + a_.C : 0.0f;

  // An outer element closes the joint: the outer knuckle, or the outer cylinder.
  const bool closed = ro_ > 0.0f || tc_ > 0.0f;
  refused_ = !modelled_ || !allowancesLeaveThickness() || !closed;
  if (modelled_ && !closed)
    traceLine(" EXJDES_New - joint type " + std::to_string(type_) +
              " has neither an outer knuckle nor an outer cylinder: the joint is not analysed");

  // 10-13. The analysis passes.
  const bool corroded = a_.caseIndex == kCorroded;
  storeGeometry(corroded ? ts4_ : a_.ts);
  if (refused_) {
    plateOverstress_ = true;  // the check of a joint that cannot be analysed fails
    handBackPass(0.0f, corroded ? t4_ : t_, corroded ? tc4_ : tc_);
  } else {
    analysisPass();
    // 13. One second pass of the as-built joint when a designed outer cylinder is overstressed.
    if (!noOuter_ && a_.enteredTc == 0.0f && cylOverstress_ && !corroded) {
      tc_ = std::min(tc_, std::max({a_.ts, Tcyl_, t_}));
      tc_ = std::max(tc_, t_);
      cmp(Component::kExpansionJoint, Cmptab::kThickness) = tc_;
      tc4_ = tc_ > 0.0f ? tc_ - a_.D : 0.0f;
      analysisPass();
    }
  }

  // 14. The flags of the call's case index: any plate overstress, fatigue of the last pass.
  JointCheckFlags flags = corroded ? a_.flags4 : a_.flags2;
  if (plateOverstress_) flags[kPlateFlag - 1] = 1;
  if (fatigueFails_) flags[kFatigueFlag - 1] = 1;

  results();  // 15

  // 16. Exit.
  st_.jobctl(Jobctl::kComponentNumber) = keptComponent;
  handOver();
}

// The entries against what a joint needs; false (with error 1151) when they describe none.
bool Design::entriesModelAJoint() {
  const bool badLength = (a_.innerLength < 0.0f && a_.innerLength != kNoEntry) ||
                         (a_.outerLength < 0.0f && a_.outerLength != kNoEntry);
  if (a_.Dso > 0.0f && a_.ts > 0.0f && a_.Dso - 2.0f * a_.ts > 0.0f && a_.enteredT >= 0.0f && !badLength)
    return true;
  MSGREG(msg::kThickJointGeometry, 0, 0, 0, a_.Dso, a_.ts, 0.0f, 0.0f);
  return false;
}

// Step 5: thickness, knuckles, straight lengths and outside diameter, until the outside
// diameter holds.
void Design::geometry() {
  const bool odEntered = a_.enteredOd > 0.0f;
  const Real limit = cmp(Component::kExpansionJoint, Cmptab::kThickJointDiameterLimit);
  auto straight = [&](Real entry) {
    Real l = entry == 0.0f ? u_ : (entry == kNoEntry ? 0.0f : entry);
    if (!us_ && l != 0.0f) l = ROUNDUP(l, -1.0f, inc1_);
    return std::max(l, 0.0f);
  };
  for (int pass = 1;; ++pass) {
    if (pass > kGeometryBound) {
      traceLine(" EXJDES_New - the outside diameter did not settle; the last geometry stands");
      break;
    }
    Real td = 0.125f * u_ + a_.C;
    if (Do_ > 18.0f * u_) td = 0.1875f * u_ + a_.C;
    if (Do_ > 30.0f * u_) td = 0.25f * u_ + a_.C;
    if (!us_) td = ROUNDUP(td, 1.0f, inc1_);
    if (t_ < td && a_.enteredT == 0.0f) t_ = td;

    if (a_.innerKnuckle == kNoEntry) {
      ri_ = 0.0f;
      a_.innerLength = kNoEntry;
    } else {
      ri_ = a_.innerKnuckle > 0.0f ? a_.innerKnuckle : 3.0f * t_;
    }
    if (a_.outerKnuckle == kNoEntry) {
      ro_ = 0.0f;
      a_.outerLength = kNoEntry;
    } else {
      ro_ = a_.outerKnuckle > 0.0f ? a_.outerKnuckle : 3.0f * t_;
    }
    li_ = straight(a_.innerLength);
    lo_ = straight(a_.outerLength);

    if (type_ == 2) li_ = ri_ = 0.0f;
    if (type_ == 3 || type_ == 8) lo_ = ro_ = 0.0f;
    if (type_ == 4 || type_ == 9) li_ = ri_ = lo_ = ro_ = 0.0f;

    const Real Dmin = a_.Dso + 2.0f * t_ + 2.0f * (ri_ + ro_) + (odEntered ? 0.0f : allowance_);
    if (Do_ < Dmin) {
      Do_ = Dmin;
      continue;
    }
    if (limit > 0.0f && Do_ > limit) MSGREG(msg::kJointDiameterAboveLimit, 0, 0, 0, limit, Do_, 0.0f, 0.0f);
    if (a_.enteredOd > Do_) {
      Do_ = a_.enteredOd;
      continue;
    }
    break;
  }
}

// Step 7: the outer cylinder as component 117, with CALCWORK words 1-500 kept around it.
void Design::outerCylinder() {
  std::array<Real, kSavedWords> saved{};
  MOVEW(kSavedBytes, st_.calcwork.all(), 1, saved, 1);
  cmp(Component::kExpansionJoint, Cmptab::kOutsideDiameter) = Do_;
  cmp(Component::kExpansionJoint, Cmptab::kMaterial) = a_.jointMaterial;
  if (!noOuter_ && a_.enteredTc > cmp(Component::kExpansionJoint, Cmptab::kThickness)) cmp(Component::kExpansionJoint, Cmptab::kThickness) = a_.enteredTc;
  prop(PropertyCode::kHeader, a_.outerMaterial, a_.T);
  const I64 outerClass = a_.outerMaterial > 0.0f ? wholePart(st_.matprop.value(kClassWord)) : 0;
  const Real entered1391 = st_.inpval(Inpval::kJointShellThickness);
  if (noOuter_) {
    tc_ = 0.0f;
    lc_ = 0.0f;
    cmp(Component::kExpansionJoint, Cmptab::kJointCylinderLength) = 0.0f;
  } else if (!modelled_) {
    // Entries that describe no joint are not designed on: the entered thickness stands.
    tc_ = std::max(a_.enteredTc, 0.0f);
  } else {
    if (cmp(Component::kExpansionJoint, Cmptab::kJointCylinderLength) <= 0.0f) cmp(Component::kExpansionJoint, Cmptab::kJointCylinderLength) = 2.0f * lc_;
    K_CYLNDR(Component::kExpansionJoint, 0, 0.0f);
    st_.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kExpansionJoint);
    tc_ = cmp(Component::kExpansionJoint, Cmptab::kThickness);
    if (a_.enteredTc > 0.0f && entered1391 == 0.0f && tc_ < t_) {
      tc_ = t_;
      cmp(Component::kExpansionJoint, Cmptab::kThickness) = t_;
    }
    Tcyl_ = cmp(Component::kExpansionJoint, Cmptab::kThickness);
    if (outerClass > kForgingClass && tc_ < 0.125f * u_ + a_.D) {
      tc_ = ROUNDUP(inc2_ + a_.D, 1.0f, inc1_);
      if (a_.enteredTc > 0.0f) tc_ = std::max(tc_, t_);
      cmp(Component::kExpansionJoint, Cmptab::kThickness) = tc_;
    }
    if (entered1391 != 0.0f) {
      tc_ = std::max(tc_, t_);
      cmp(Component::kExpansionJoint, Cmptab::kThickness) = tc_;
    }
  }
  MOVEW(kSavedBytes, saved, 1, st_.calcwork.all(), 1);
}

// Step 8: moduli, allowable stresses and stress-range limits.
void Design::materialValues() {
  Ec_ = a_.enteredOuterModulus;
  if (Ec_ == 0.0f) Ec_ = prop(PropertyCode::kModulus, a_.outerMaterial, a_.T);
  Ec_ *= kModulusUnit;
  if (noOuter_) {
    Ec_ = 0.0f;
    a_.enteredOuterModulus = 0.0f;
  }
  Ej_ = a_.enteredJointModulus;
  if (Ej_ == 0.0f) Ej_ = prop(PropertyCode::kModulus, a_.jointMaterial, a_.T);
  Ej_ *= kModulusUnit;
  Es_ = a_.shellMaterial == a_.jointMaterial ? 0.0f : a_.shellModulus;
  if (Es_ == 0.0f) Es_ = prop(PropertyCode::kModulus, a_.shellMaterial, a_.T);
  Es_ *= kModulusUnit;
  if (st_.inpval(Inpval::kJointShellModulus) > 0.0f) Es_ = st_.inpval(Inpval::kJointShellModulus) * m_;

  S_ = a_.enteredS != 0.0f ? a_.enteredS : prop(PropertyCode::kAllowableStress, a_.jointMaterial, a_.T);
  const Real Sy = prop(PropertyCode::kYieldStrength, a_.jointMaterial, a_.T);
  std::array<char, 3> note{' ', ' ', ' '};
  Real noteLimit = 0.0f, L = 0.0f, noteFlag = 0.0f;
  MATNOTE(a_.jointMaterial, note, noteLimit, Sy, a_.T, L, noteFlag);
  Real Ta = 0.0f, Sa = 0.0f;
  if (a_.jointMaterial > 0.0f) {
    Ta = us_ ? kAmbientF : TEMPCVT(kAmbientF, 1.0f);
    Sa = prop(PropertyCode::kAllowableStress, a_.jointMaterial, Ta);
  }
  SPS_ = std::max(3.0f * S_, L);
  MAWP(static_cast<Real>(Component::kExpansionJoint), a_.T, S_, 0.0f, Ta, Sa, 0.0f);

  Sc_ = a_.enteredSc;
  Real Lc = 0.0f;
  if (Sc_ == 0.0f && a_.outerMaterial > 0.0f) {
    Sc_ = prop(PropertyCode::kAllowableStress, a_.outerMaterial, a_.T);
    const Real Syc = prop(PropertyCode::kYieldStrength, a_.outerMaterial, a_.T);
    Real limitC = 0.0f, flagC = 0.0f;
    MATNOTE(a_.outerMaterial, note, limitC, Syc, a_.T, Lc, flagC);
    if (wholePart(flagC) == kNoteWeldFactor) Sc_ /= kWeldFactor;
  }
  SPSc_ = std::max(3.0f * Sc_, Lc);

  prop(PropertyCode::kHeader, a_.jointMaterial, a_.T);
  group_ = a_.jointMaterial > 0.0f ? wholePart(st_.matprop.value(kGroupWord)) : 0;
  nu_ = a_.jointMaterial > 0.0f ? st_.matprop.value(kPoissonWord) : 0.0f;

  rec(TJ::kJointModulus) = Ej_;
  rec(TJ::kShellModulus) = Es_;
  rec(TJ::kOuterShellModulus) = Ec_;
  rec(TJ::kJointAllowableStress) = S_;
  rec(TJ::kStressMultiplierLow) = st_.jobctl(Jobctl::kThickJointMultiplierLow);
  rec(TJ::kStressMultiplierHigh) = st_.jobctl(Jobctl::kThickJointMultiplierHigh);
}

// Step 9: the length of one joint and the shell beside it.
void Design::lengths() {
  Lj_ = 2.0f * (li_ + ri_ + t_ + ro_ + lo_ + lc_);
  Ls_ = (a_.shellLength - static_cast<Real>(a_.n) * Lj_) / 2.0f;
  if (Ls_ < 0.0f) {
    Ls_ = u_;
    MSGREG(msg::kJointsDoNotFitShell, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  }
}

// The allowances against the thicknesses they come off; false (with error 1152) when one is
// negative or, for the corroded joint, leaves nothing.
bool Design::allowancesLeaveThickness() {
  struct Allowance {
    Real allowance, thickness;
    bool consumed;
  };
  const bool corroded = a_.caseIndex == kCorroded;
  const std::array<Allowance, 3> all{{{a_.C, t_, corroded && t4_ <= 0.0f},
                                      {a_.B, a_.ts, corroded && ts4_ <= 0.0f},
                                      {a_.D, tc_, corroded && tc_ > 0.0f && tc4_ <= 0.0f}}};
  for (const Allowance& x : all) {
    if (x.allowance < 0.0f || x.consumed) {
      MSGREG(msg::kThickJointAllowance, 0, 0, 0, x.allowance, x.thickness, 0.0f, 0.0f);
      return false;
    }
  }
  return true;
}

// The record words of the joint's inputs, the joint as built with the shell thickness of the
// case index, as the analysis leaves them (all of them for a joint that is not analysed).
void Design::storeGeometry(Real tsUsed) {
  const bool corroded = a_.caseIndex == kCorroded;
  rec(TJ::kShellOutsideDiameter) = a_.Dso;
  rec(TJ::kShellThickness) = tsUsed;
  rec(TJ::kShellInsideDiameter) = a_.Dso - 2.0f * tsUsed;
  rec(TJ::kJointOutsideDiameter) = Do_;
  rec(TJ::kJointThickness) = t_;
  rec(TJ::kOuterShellThickness) = tc_;
  rec(TJ::kInnerKnuckleRadius) = ri_;
  rec(TJ::kOuterKnuckleRadius) = ro_;
  rec(TJ::kInnerFlueLength) = li_;
  rec(TJ::kOuterFlangeLength) = lo_;
  rec(TJ::kOuterShellHalfLength) = lc_;
  rec(TJ::kShellHalfLength) = Ls_;
  rec(TJ::kJointMaterial) = a_.jointMaterial;
  rec(TJ::kOuterShellMaterial) = a_.outerMaterial;
  rec(TJ::kJointCorrosion) = a_.C;
  rec(TJ::kJointCount) = a_.n > 0 ? static_cast<Real>(a_.n) : 1.0f;
  rec(TJ::kJointDesignPressure) = a_.P;
  rec(TJ::kTubeSidePressureTerm) = a_.Pt;
  rec(TJ::kExpansionPressureTerm) = corroded ? a_.wd4 : a_.wd2;
  rec(TJ::kShellSidePressureTerm) = corroded ? a_.wp4 : a_.wp2;
  rec(TJ::kTubeSideReductionTerm) = corroded ? a_.wr4 : a_.wr2;
  rec(TJ::kJointSpringRate) = 0.0f;
}

// Step 10, then the checks and the fatigue of the pass.
void Design::analysisPass() {
  cylOverstress_ = false;
  Real F = 0.0f;
  if (a_.caseIndex == kAsBuilt) {
    K_EXJANA(a_.Dso, a_.ts, Es_, Do_, t_, Ej_, tc_, ri_, ro_, li_, lo_, Ls_, lc_, Ec_, a_.n, a_.P, a_.Pt, a_.wd2,
             a_.wp2, a_.wr2, F, static_cast<Real>(kAsBuilt));
    rec(TJ::kShellThickness) = a_.ts;
    handBackPass(F, t_, tc_);
  } else {
    K_EXJANA(a_.Dso, ts4_, Es_, Do_, t4_, Ej_, tc4_, ri_, ro4_, li_, lo_, Ls_, lc_, Ec_, a_.n, a_.P, a_.Pt, a_.wd4,
             a_.wp4, a_.wr4, F, static_cast<Real>(kCorroded));
    // The record keeps the joint as built; only the shell thickness stays corroded.
    rec(TJ::kJointThickness) = t_;
    rec(TJ::kOuterShellThickness) = tc_;
    rec(TJ::kOuterKnuckleRadius) = ro_;
    handBackPass(F, t4_, tc4_);
  }
  checksOfThePass();
  fatigueOfThePass();
}

// The spring rate and the CMPTAB words of the pass (thicknesses as analysed).
void Design::handBackPass(Real F, Real tUsed, Real tcUsed) {
  if (a_.caseIndex == kAsBuilt) {
    a_.springRate2 = rec(TJ::kJointSpringRate);
    cmp(Component::kExpansionJoint, Cmptab::kThickJointAsBuiltFactor) = F;
    cmp(Component::kThickJointInnerCell, Cmptab::kThickJointKnuckleRadius) = ri_;
    cmp(Component::kThickJointOuterCell, Cmptab::kThickJointKnuckleRadius) = ro_;
    cmp(Component::kThickJointInnerCell, Cmptab::kThickJointStraightLength) = li_;
    cmp(Component::kThickJointOuterCell, Cmptab::kThickJointStraightLength) = lo_;
    cmp(Component::kExpansionJoint, Cmptab::kThickJointThickness) = tUsed;
    cmp(Component::kExpansionJoint, Cmptab::kThickJointOuterThickness) = tcUsed;
  } else {
    a_.springRate4 = rec(TJ::kJointSpringRate);
    cmp(Component::kThickJointCorrodedCell, Cmptab::kThickJointCorrodedThickness) = tUsed;
    cmp(Component::kThickJointCorrodedCell, Cmptab::kThickJointCorrodedOuterThickness) = tcUsed;
    cmp(Component::kExpansionJoint, Cmptab::kThickJointCorrodedFactor) = F;
  }
}

// Step 11: the plate and cylinder allowables and the overstress marks.
void Design::checksOfThePass() {
  const Real M = group_ <= kLowGroup ? rec(TJ::kStressMultiplierLow) : rec(TJ::kStressMultiplierHigh);
  const Real A0 = M > 0.0f ? M * S_ : SPS_;
  const Real Ac = M > 0.0f ? M * Sc_ : SPSc_;
  rec(TJ::kCylAllowableStress) = Ac;
  auto pressureCase = [](std::size_t i) { return i >= 2 && i <= 4; };
  auto expansionCase = [](std::size_t i) { return i == 1 || i >= 5; };

  Real maxPlate = 0.0f;
  for (std::size_t i = 1; i <= TJ::kLoadCases; ++i) {
    Real allowable = A0;
    if (pressureCase(i)) allowable = kPressureCaseFactor * S_;
    if (i == 3 && cmp(Component::kThickJointRuleCell, Cmptab::kThickJointCaseThreeRule) == kCaseThreeKeepsBase) allowable = A0;
    if (i == 2 && f_[1] > 0.0f) allowable = f_[1] * S_;
    if ((i == 3 || i == 4) && f_[2] > 0.0f) allowable = f_[2] * S_;
    if (expansionCase(i) && f_[3] > 0.0f) allowable = f_[3] * S_;
    for (std::size_t k = 1; k <= TJ::kPlatePositions; ++k) {
      rec(TJ::plateAllowableStress(k, i)) = allowable;
      const Real s = std::fabs(rec(TJ::plateStress(k, i)));
      if (s > allowable) plateOverstress_ = true;
      maxPlate = std::max(maxPlate, s);
    }
  }
  rec(TJ::kMaxPlateStress) = maxPlate;

  Real last = 0.0f;
  for (std::size_t i = 1; i <= TJ::kLoadCases; ++i) {
    Real allowable = Ac;
    if (pressureCase(i)) allowable = kPressureCaseFactor * S_;
    if (i == 2 && f_[4] > 0.0f) allowable = f_[4] * S_;
    if ((i == 3 || i == 4) && f_[5] > 0.0f) allowable = f_[5] * S_;
    if (expansionCase(i) && f_[6] > 0.0f) allowable = f_[6] * S_;
    for (std::size_t j = 1; j <= TJ::kElements; ++j)
      for (std::size_t k = 1; k <= TJ::kCylPositions; ++k) {
        if (std::fabs(rec(TJ::cylWord(TJ::kCylHoopStressBase, j, k, i))) > allowable) cylOverstress_ = true;
        last = allowable;
      }
  }
  rec(TJ::kLastCylAllowable) = last;
}

// Step 12: the allowable number of cycles of the pass.
void Design::fatigueOfThePass() {
  Real low = 0.0f, high = 0.0f;
  auto cycles = [&](Real stress, Real modulus) {
    Real N = 0.0f;
    EXJFATG(stress, modulus, N, group_, K_, low, high, a_.T);
    low = std::min(low, kCycleLimit);
    high = std::min(high, kCycleLimit);
    return std::min(N, kCycleLimit);
  };
  auto largestJunction = [&](std::size_t j) {
    Real s = 0.0f;
    for (std::size_t i = 1; i <= TJ::kLoadCases; ++i) s = std::max(s, std::fabs(rec(TJ::junctionStress(j, i))));
    return s;
  };
  const Real maxPlate = rec(TJ::kMaxPlateStress);
  const Real maxInner = largestJunction(1);
  const Real maxOuter = largestJunction(2);
  const Real plate = cycles(maxPlate, Ej_);
  const Real inner = cycles(maxInner, Es_);
  const Real outer = Ec_ > 0.0f ? cycles(maxOuter, Ec_) : 0.0f;
  // The governing count: the smallest positive one.
  Real allowable = 0.0f;
  for (const Real n : {plate, inner, outer})
    if (n > 0.0f && (allowable <= 0.0f || n < allowable)) allowable = n;
  allowable = std::min(allowable, kCycleLimit);
  fatigueFails_ = allowable > 0.0f && allowable < a_.requiredCycles;

  rec(TJ::kPlateCycles) = plate;
  rec(TJ::kInnerJunctionCycles) = inner;
  rec(TJ::kOuterJunctionCycles) = outer;
  rec(TJ::kAllowableCycles) = allowable;
  rec(TJ::kMaxInnerJunctionStress) = maxInner;
  rec(TJ::kMaxOuterJunctionStress) = maxOuter;
  rec(TJ::kMaxStress) = std::max({maxPlate, maxInner, maxOuter});
  rec(TJ::kCyclesLowClass) = low;
  rec(TJ::kCyclesHighClass) = high;
}

// Step 15: the inside diameters, the record and the returned values.
void Design::results() {
  const bool corroded = a_.caseIndex == kCorroded;
  const Real outerId = tc_ > 0.0f ? Do_ - 2.0f * tc_ : Do_ - 2.0f * t_;
  const Real outerIdCorroded = tc4_ > 0.0f ? Do_ - 2.0f * tc4_ : Do_ - 2.0f * t4_;
  const Real shellId = a_.Dso - 2.0f * a_.ts;
  const Real shellIdCorroded = a_.Dso - 2.0f * (a_.ts - a_.B);
  rec(TJ::kOuterShellInsideDiameter) = outerId;
  rec(TJ::kOuterShellInsideDiameterCorroded) = outerIdCorroded;
  rec(TJ::kJointRequiredCycles) = a_.requiredCycles;
  rec(TJ::kFatigueFactor) = K_;
  for (std::size_t k = 1; k <= TJ::kWords; ++k)
    if (!std::isfinite(rec(k))) rec(k) = finite(rec(k), "record word " + std::to_string(k));
  Words<Exjdia::kWords>& dia = exjdia();
  dia(Exjdia::kCorrodedShellInsideDiameter) = finite(shellIdCorroded, "corroded shell inside diameter");
  dia(Exjdia::kShellInsideDiameter) = finite(shellId, "shell inside diameter");
  a_.outerId = rec(TJ::kOuterShellInsideDiameter);
  a_.outerIdCorroded = rec(TJ::kOuterShellInsideDiameterCorroded);
  I64 status = 0;
  DSKIO(2, kFromPrtrec, TJ::kSubRecords, corroded ? TJ::kSlotCorroded : TJ::kSlotAsBuilt, status);
  if (corroded) {
    dia(Exjdia::kOuterInsideDiameterCorroded) = a_.outerIdCorroded;
    a_.radialHeight = finite((a_.outerIdCorroded - shellIdCorroded) / 2.0f, "radial height");
  } else {
    dia(Exjdia::kOuterInsideDiameter) = a_.outerId;
    a_.radialHeight = finite((a_.outerId - shellId) / 2.0f, "radial height");
  }
  a_.jointLength = finite(2.0f * (li_ + ri_ + t_ + ro_ + lo_ + lc_), "joint length");
  a_.springRate2 = finite(a_.springRate2, "spring rate");
  a_.springRate4 = finite(a_.springRate4, "spring rate");
}

// Step 16: the overall joint length, the inputs of the external analysis and the summary.
void Design::handOver() {
  const bool asBuilt = a_.caseIndex == kAsBuilt;
  if (cmp(Component::kThickJointLengthCell, Cmptab::kThickJointLength) <= 0.0f)
    cmp(Component::kThickJointLengthCell, Cmptab::kThickJointLength) =
        2.0f * (ro_ + ri_ + li_ + lo_ + tc_) + cmp(Component::kExpansionJoint, Cmptab::kJointCylinderLength);

  ExjcomInputs& in = exjcom();
  auto set = [&](std::size_t input, Real v) { in.real[input] = static_cast<double>(finite(v, "external input")); };
  if (asBuilt) {
    set(Exjcom::kShellInsideDiameter, a_.Dso - 2.0f * a_.ts);
    set(Exjcom::kOuterKnuckleRadius, rec(TJ::kOuterKnuckleRadius));
    set(Exjcom::kOuterInsideDiameter, rec(TJ::kOuterShellInsideDiameter));
    set(Exjcom::kJointThickness, rec(TJ::kJointThickness));
    set(Exjcom::kOuterThickness, rec(TJ::kOuterShellThickness));
    set(Exjcom::kShellThickness, a_.ts);
  }
  set(Exjcom::kInnerKnuckleRadius, rec(TJ::kInnerKnuckleRadius));
  set(Exjcom::kOuterHalfLength, rec(TJ::kOuterShellHalfLength));
  set(Exjcom::kShellHalfLength, rec(TJ::kShellHalfLength));
  set(Exjcom::kShellModulus, Es_);
  set(Exjcom::kJointPoissonRatio, nu_);
  set(Exjcom::kInnerStraightLength, rec(TJ::kInnerFlueLength));
  set(Exjcom::kOuterStraightLength, rec(TJ::kOuterFlangeLength));
  set(Exjcom::kDesignPressure, a_.P);
  set(Exjcom::kCorrosionAllowance, asBuilt ? 0.0f : a_.C);
  in.integerSwitch = 0;
  if (wholePart(st_.inpval(Inpval::kExternalJointOption)) == 2) in.listMode = 0;

  ThickJointSummary& sum = exjsum();
  sum.outerInsideDiameter = rec(TJ::kOuterShellInsideDiameter);
  sum.shellModulus = finite(Es_, "shell modulus");
  sum.poissonRatio = finite(nu_, "Poisson ratio");
  sum.jointMaterial = wholePart(a_.jointMaterial);
  sum.designTemperature = finite(a_.T, "design temperature");
  sum.designPressure = finite(a_.P, "design pressure");
  sum.allowableStress = finite(S_, "allowable stress");
  sum.stressRangeLimit = finite(SPS_, "stress-range limit");
  sum.jointThickness = finite(t_, "joint thickness");
  sum.jointCorrosion = finite(a_.C, "joint allowance");
  sum.outerThickness = finite(tc_, "outer-cylinder thickness");
  sum.shellThickness = finite(a_.ts, "shell thickness");
  sum.innerKnuckleRadius = finite(ri_, "inner knuckle radius");
  sum.outerKnuckleRadius = finite(ro_, "outer knuckle radius");
  sum.innerStraightLength = finite(li_, "inner straight length");
  sum.outerStraightLength = finite(lo_, "outer straight length");
  sum.outerHalfLength = finite(lc_, "outer-cylinder half length");
  sum.shellHalfLength = finite(Ls_, "shell half length");
  sum.shellInsideDiameter = finite(a_.Dso - 2.0f * a_.ts, "shell inside diameter");
}

}  // namespace

void EXJDES_New(I64 /*mode*/, Real temperature, Real jointMaterial, Real outerMaterial, Real shellMaterial,
                Real shellOutsideDiameter, Real shellThickness, Real enteredOutsideDiameter, Real enteredThickness,
                Real enteredOuterThickness, Real innerKnuckle, Real outerKnuckle, Real& innerLength,
                Real& outerLength, Real shellLength, Real outerHalfLength, Real shellModulus,
                Real enteredJointModulus, Real& enteredOuterModulus, I64 jointCount, Real shellPressure,
                Real tubePressure, Real wd2, Real wp2, Real wr2, Real wd4, Real wp4, Real wr4, Real shellCorrosion,
                Real jointCorrosion, Real outerCorrosion, Real enteredOuterAllowable, Real enteredJointAllowable,
                Real& requiredCycles, Real fatigueFactor, Real jointType, Real& outerInsideDiameter,
                Real& outerInsideDiameterCorroded, Real& springRate2, Real& springRate4, Real& jointLength,
                JointCheckFlags flags2, JointCheckFlags flags4, Real& radialHeight, I64 caseIndex) {
  RoutineTag tag("EXJD");
  // Each call is one design call of the work budget of the component that designs the joint.
  const ComponentWork work(static_cast<Real>(Component::kExpansionJoint));
  if (!designCallAllowed()) {
    // The budget is spent: no design. The first flag of the case says so, and the caller gives
    // up its pass as it does for a joint whose first check fails.
    JointCheckFlags flags = caseIndex == kCorroded ? flags4 : flags2;
    flags[0] = 1;
    return;
  }
  Arguments args{temperature,       jointMaterial,     outerMaterial,
                 shellMaterial,     shellOutsideDiameter, shellThickness,
                 enteredOutsideDiameter, enteredThickness, enteredOuterThickness,
                 innerKnuckle,      outerKnuckle,      innerLength,
                 outerLength,       shellLength,       outerHalfLength,
                 shellModulus,      enteredJointModulus, enteredOuterModulus,
                 jointCount,        shellPressure,     tubePressure,
                 wd2,               wp2,               wr2,
                 wd4,               wp4,               wr4,
                 shellCorrosion,    jointCorrosion,    outerCorrosion,
                 enteredOuterAllowable, enteredJointAllowable, requiredCycles,
                 fatigueFactor,     jointType,         outerInsideDiameter,
                 outerInsideDiameterCorroded, springRate2, springRate4,
                 jointLength,       flags2,            flags4,
                 radialHeight,      caseIndex};
  Design(args).run();
}

}  // namespace durno
