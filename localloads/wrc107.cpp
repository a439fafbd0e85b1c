// K_WRC107: local stresses at an attachment on a cylindrical or spherical shell by WRC
// Bulletin 107. The radial load, the two moments, the torsional moment and the two shear
// loads give membrane, bending and shear stresses at the eight points Au..Dl from the
// bulletin's coefficients; the pressure stress is added (UG-27 written with the outside
// radius, Appendix 1-1 for the sphere) and the stress intensity at each point is held against
// the allowable stress intensity. Up to two load cases (differing only in pressure); mode 2
// adds thickness until the stresses pass, mode 3 scales the loads to the allowable. Values
// are taken and left in the job's units.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "frame/work_budget.hpp"
#include "frame/units.hpp"
#include "frame/vocabulary.hpp"
#include "localloads/local_loads.hpp"
#include "localloads/local_stress_record.hpp"
#include "localloads/wrc107_tables.hpp"
#include "localloads/wrc_coefficients.hpp"
#include "localloads/wrc_notes.hpp"
#include "materials/prop.hpp"
#include "report/composer.hpp"
#include "report/message_catalogue.hpp"
#include "report/work_budget_check.hpp"

namespace durno {

namespace {

using units::kPiFiveDecimalsReal;

using namespace wrc;

constexpr Real kDefaultKn = 1.51f;
constexpr Real kDefaultKb = 1.24f;
constexpr Real kFactorFloor = 1.0001f;
constexpr Real kDefaultAllowableFactor = 1.5f;
constexpr std::size_t kAllowableFactorItem = 1607;
constexpr I64 kOverstressHeadingAt = 1201;  // K_KVOD: the heading of an overstress note
constexpr I64 kOverstressWordsAt = 18917;   // K_KVOS: the words between the peak and the allowable
constexpr int kMaxThicknessSteps = 1000;
constexpr int kMaxScalings = 1000;
constexpr int kMaxPasses = 3;
constexpr Real kScaleBand = 0.97f;
constexpr Real kScaleTarget = 0.9999f;
constexpr Real kSmallLoad = 0.1f;

// Record words of the coefficients, by output (from 1) of the coefficient routine.
constexpr std::array<int, 18> kCylinderOutputOfWord = {1, 2, 10, 11, 3, 4, 5, 6, 12, 13, 14, 15, 7, 8, 16, 17, 9, 18};
constexpr std::array<int, 12> kSphereOutputOfWord = {1, 2, 10, 11, 3, 4, 5, 6, 12, 13, 14, 15};

std::string shortNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

// One console line to the host (at most 80 characters) for input the calculation refuses.
void refuse(const std::string& what) {
  std::string line = " K_WRC107 - " + what + "; no local stresses";
  if (line.size() > 80) line.resize(80);
  HostConsoleLine(line.c_str());
  traceLine(line);
  MSGREG(msg::kWrcNotAnalysed, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

void noteHeading() {
  Text<kNoteLength> line;
  line.assign("");
  RLINE3(0, "5", 0, line, "C05L00", vocabularyFrom(vocabularyAreas().kvod.span(), kOverstressHeadingAt));
  writeNoteLine(line);
}

void notePoint(std::size_t point, Real intensity, Real allowable) {
  Text<kNoteLength> line;
  line.assign("");
  const std::string_view label = std::string_view(kPointLabels).substr(2 * (point - 1), 2);
  RLINE10(0, "5", 0, line, "C10L02", label, "B01", {"E00L0200", intensity}, "B01", "C25L00",
          vocabularyFrom(vocabularyAreas().kvos.span(), kOverstressWordsAt), "B01", {"E00L0200", allowable});
  writeNoteLine(line);
}

// The warning and the two note lines of an overstressed peak.
void reportOverstress(std::size_t point, Real intensity, Real allowable) {
  MSGREG(msg::kLocalStressIntensity, 1, 0, 0, intensity, allowable, 0.0f, 0.0f);
  noteHeading();
  notePoint(point, intensity, allowable);
}

bool allFinite(const Words<600>& cw) {
  for (std::size_t k = 1; k <= kRecordWords; ++k)
    if (!std::isfinite(cw(k))) return false;
  return true;
}

struct CallNotes {
  bool on = false;
};

struct Loads {
  Real p = 0, vc = 0, vl = 0, mc = 0, ml = 0, mt = 0;
};

// The arguments of one call that the calculation keeps: the shell, the attachment, the design
// conditions and loads, the entered coefficients (by reference: the call hands back the ones it
// used) and the added thickness and status it hands back.
struct LocalStressArgs {
  Real shellKind, attachmentKind, shellInsideDiameter, shellOutsideDiameter, shellWall, corrosion, recordWord267;
  Real& addedThickness;
  Real attachmentInsideDiameter, attachmentOutsideDiameter, halfWidth1, halfWidth2, nozzleWall, pressure1,
      pressure2, temperature, jointEfficiency, allowable, material, radialLoad, circumferentialShear,
      longitudinalShear, circumferentialMoment, longitudinalMoment, torsionalMoment, kn, kb, mode, labelSwitch;
  std::array<Real*, 18> entryArgs;
  I64 attachmentIndex;
  I64& status;
  Real componentNumber;
};

// One call of the local-stress calculation.
class LocalStressCalculation {
 public:
  explicit LocalStressCalculation(LocalStressArgs& args)
      : st_(engine()), cw_(st_.calcwork), record_(cw_.all()), a_(args), kn_(args.kn), kb_(args.kb) {}

  void run() {
    if (!accepted()) return;
    storeArguments();
    materialAllowable();
    loadsAndFactors();
    a_.status = 0;
    // 1.7 Load case counter.
    for (I64 loadCase = 1; loadCase <= 2; ++loadCase) {
      const CaseEnd end = runCase(loadCase);
      if (end == CaseEnd::kNoCase) break;
      if (end == CaseEnd::kUnfinished) return;
    }
    // Step 15: the counter after the last case.
    storeI64(record_, kLoadCase, 3);
  }

 private:
  enum class CaseEnd { kDone, kNoCase, kUnfinished };
  Real& cw(std::size_t k) { return cw_(k); }

  // The record of a case that ends without a result: no load case, no pressure.
  void unfinished() {
    storeI64(record_, kLoadCase, 0);
    cw(kCasePressure) = 0.0f;
  }

  // Inputs no formula can take (the calculation computes nothing for them).
  bool accepted() {
    cylinder_ = a_.shellKind == 1.0f;
    rectangularKind_ = a_.attachmentKind == 3.0f || a_.attachmentKind == 4.0f;
    tc_ = a_.shellWall - a_.corrosion;
    if (a_.attachmentOutsideDiameter != 0.0f) ro_ = a_.attachmentOutsideDiameter / 2.0f;
    if (a_.attachmentInsideDiameter != 0.0f) ro_ = (a_.attachmentInsideDiameter + 2.0f * a_.nozzleWall) / 2.0f;
    if (a_.shellOutsideDiameter != 0.0f) rm_ = (a_.shellOutsideDiameter - tc_) / 2.0f;
    if (a_.shellInsideDiameter != 0.0f) rm_ = (a_.shellInsideDiameter + 2.0f * a_.corrosion + tc_) / 2.0f;
    std::string bad;
    if (a_.shellKind != 1.0f && a_.shellKind != 2.0f) {
      bad = "shell kind " + shortNumber(a_.shellKind) + " is not 1 or 2";
    } else if (a_.attachmentKind != 1.0f && a_.attachmentKind != 2.0f && !rectangularKind_) {
      bad = "attachment kind " + shortNumber(a_.attachmentKind) + " is not 1 to 4";
    } else if (!(tc_ > 0.0f)) {
      bad = "corroded wall t - c = " + shortNumber(tc_) + " is not above 0";
    } else if (!(a_.shellInsideDiameter > 0.0f) && !(a_.shellOutsideDiameter > 0.0f)) {
      bad = "no shell diameter above 0";
    } else if (!(rm_ > 0.0f)) {
      bad = "mean radius Rm = " + shortNumber(rm_) + " is not above 0";
    } else if (!rectangularKind_ && !(ro_ > 0.0f)) {
      bad = "attachment radius ro = " + shortNumber(ro_) + " is not above 0";
    } else if (rectangularKind_ && !(a_.halfWidth1 > 0.0f)) {
      bad = "attachment c1 = " + shortNumber(a_.halfWidth1) + " is not above 0";
    } else if (rectangularKind_ && cylinder_ && a_.halfWidth1 != a_.halfWidth2 && !(a_.halfWidth2 > 0.0f)) {
      bad = "attachment c2 = " + shortNumber(a_.halfWidth2) + " is not above 0";
    } else if (!(tc_ + a_.addedThickness > 0.0f)) {
      bad = "thickness T = " + shortNumber(tc_ + a_.addedThickness) + " is not above 0";
    }
    if (bad.empty()) return true;
    refuse(bad);
    a_.status = 1;
    unfinished();
    return false;
  }

  // Step 1: the arguments into the record, and 1.2 the shell diameters.
  void storeArguments() {
    cw(kLoadP) = a_.radialLoad;
    cw(kLoadVc) = a_.circumferentialShear;
    cw(kLoadVL) = a_.longitudinalShear;
    cw(kLoadMc) = a_.circumferentialMoment;
    cw(kLoadML) = a_.longitudinalMoment;
    cw(kLoadMt) = a_.torsionalMoment;
    cw(kShellWall) = a_.shellWall;
    cw(kCorrosion) = a_.corrosion;
    cw(kAttachmentKind) = a_.attachmentKind;
    cw(kNozzleWallEntered) = a_.nozzleWall;
    cw(kCopiedArgument9) = a_.recordWord267;
    cw(kAddedThickness) = a_.addedThickness;
    cw(kHalfWidth1) = a_.halfWidth1;
    cw(kHalfWidth2) = a_.halfWidth2;
    cw(kTemperature) = a_.temperature;
    cw(kShellKind) = a_.shellKind;
    cw(kAllowable) = a_.allowable;
    cw(kJointEfficiency) = a_.jointEfficiency;
    cw(kMaterial) = a_.material;
    labels_ = wholePart(a_.labelSwitch);

    // 1.2 Shell diameters.
    if (!(a_.shellOutsideDiameter > 0.0f)) {
      cw(kShellInsideDiameter) = a_.shellInsideDiameter;
      cw(kShellOutsideDiameter) = a_.shellInsideDiameter + 2.0f * a_.shellWall;
    } else if (!(a_.shellInsideDiameter > 0.0f)) {
      cw(kShellInsideDiameter) = a_.shellOutsideDiameter - 2.0f * a_.shellWall;
      cw(kShellOutsideDiameter) = a_.shellOutsideDiameter;
    } else {
      cw(kShellInsideDiameter) = a_.shellInsideDiameter;
      cw(kShellOutsideDiameter) = a_.shellOutsideDiameter;
    }
  }

  // 1.3 Allowable stress of the material, with the lookup's component held.
  void materialAllowable() {
    Real& component = st_.jobctl(Jobctl::kComponentNumber);
    const Real held = component;
    component = a_.componentNumber;
    Real t = a_.temperature;
    PROP(PropertyCode::kAllowableStress, a_.material, t, 0.0f, 0.0f);
    component = held;
    cw(kMaterialAllowable) = st_.matprop.value(Matprop::kValue);
    const Real factor = st_.inpval(kAllowableFactorItem);
    cw(kAllowableFactor) = factor > 0.0f ? factor : kDefaultAllowableFactor;
    if (!(cw(kAllowable) > 0.0f)) cw(kAllowable) = cw(kAllowableFactor) * cw(kMaterialAllowable);
    allow_ = cw(kAllowable);
  }

  // 1.4-1.6: the working loads and their labels, the defaults, the fillet ratio and the
  // pressure radius.
  void loadsAndFactors() {
    w_ = Loads{cw(kLoadP), cw(kLoadVc), cw(kLoadVL), cw(kLoadMc), cw(kLoadML), cw(kLoadMt)};
    for (std::size_t k = 0; k < 6; ++k) cw(kLoadLabels + k) = static_cast<Real>((cylinder_ ? 1 : 7) + static_cast<int>(k));
    storeI64(record_, kLoadLabelCode, cylinder_ ? 303 : 341);
    storeI64(record_, kLabel304, cylinder_ ? 249 : 370);
    storeI64(record_, kLabel308, cylinder_ ? 304 : 342);
    storeI64(record_, kLabel318, cylinder_ ? 250 : 371);

    // 1.5 Defaults.
    if (!(cw(kJointEfficiency) > 0.0f)) cw(kJointEfficiency) = 1.0f;
    e_ = cw(kJointEfficiency);
    if (!(kn_ > 0.0f)) kn_ = kDefaultKn;
    if (!(kb_ > 0.0f)) kb_ = kDefaultKb;
    if (!(kn_ > 1.0f)) kn_ = kFactorFloor;
    if (!(kb_ > 1.0f)) kb_ = kFactorFloor;
    cw(kKn) = kn_;
    cw(kKb) = kb_;

    // 1.6 Fillet ratio (exponents 1/0.65 and 1/0.85).
    if (kn_ != kFactorFloor && kb_ != kFactorFloor) {
      const Real rn = 2.0f / (5.6f * std::pow(kn_ - 1.0f, 1.5384616f));
      const Real rb = 2.0f / (10.74f * std::pow(kb_ - 1.0f, 1.1764705f));
      fillet_ = rn > rb ? rn : rb;
    }

    // The pressure radius: from the outside diameter, the inside diameter winning.
    if (a_.shellOutsideDiameter != 0.0f) pressureRadius_ = a_.shellOutsideDiameter / 2.0f;
    if (a_.shellInsideDiameter != 0.0f) pressureRadius_ = a_.shellInsideDiameter / 2.0f + a_.shellWall;
    designCode2_ = st_.jobctl(Jobctl::kDesignCode) == 2.0f;
    rectangular_ = rectangularKind_ && a_.halfWidth1 != a_.halfWidth2;
    thicknessStep_ = st_.jobctl(Jobctl::kThicknessIncrement);
  }

  // One load case: the geometry and coefficients, the stresses, and by the mode the thickness
  // steps (mode 2) or the load scaling (mode 3), then the labels and the print copy.
  CaseEnd runCase(I64 loadCase) {
    storeI64(record_, kLoadCase, loadCase);
    int passes = 0;
    int scalings = 0;
    int thicknessSteps = 0;
    for (;;) {  // step 2.2: a pass of the case
      peak_ = 0.0f;
      pressure_ = loadCase == 1 ? a_.pressure1 : a_.pressure2;
      cw(kCasePressure) = pressure_;
      if (loadCase == 2 && pressure_ == 0.0f) return CaseEnd::kNoCase;
      m_ = wholePart(a_.mode);
      if (m_ > 3) {
        traceLine("K_WRC107: mode " + std::to_string(m_) + " is not 1 to 3; the case is analysed as mode 1");
        m_ = 1;
      }
      if (m_ < 1) m_ = 1;

      // Steps 3.1-3.3 / 4.1: radii, added thickness.
      cw(kMeanRadius) = rm_;
      cw(kOutsideRadius) = ro_;
      added_ = cw(kAddedThickness);

      bool anotherPass = false;
      for (;;) {  // step 3.4 / 4.2: the geometry at the current added thickness
        if (!coefficientsAt()) {
          unfinished();
          return CaseEnd::kUnfinished;
        }
        evaluate();
        if (m_ == 2) {
          if (thicknessStepTaken(thicknessSteps)) continue;
        } else if (m_ == 3) {
          anotherPass = scaleLoads(passes, scalings);
        }
        break;
      }
      if (anotherPass) continue;
      return finishCase(loadCase) ? CaseEnd::kDone : CaseEnd::kUnfinished;
    }
  }

  // Steps 3.4-6: the geometry of the thickness tc + added, the coefficients from the figures
  // and their check. False when a coefficient the stresses need is missing.
  bool coefficientsAt() {
    for (std::size_t i = 0; i < kPoints; ++i) cw(kOverstress + i) = 0.0f;
    t_ = tc_ + added_;
    for (std::size_t k = 0; k < 18; ++k) entries_[k] = *a_.entryArgs[k];
    outputs_.fill(0.0f);
    if (cylinder_) {
      cylinderCoefficients();
    } else {
      sphereCoefficients();
    }
    for (std::size_t k = 0; k < 18; ++k) *a_.entryArgs[k] = entries_[k];
    for (std::size_t k = 0; k < 12; ++k) cw(kBetaTable + k) = betaTable_[k];

    // Step 5: a coefficient the figures do not give ends the case.
    {
      std::size_t slot = static_cast<std::size_t>(a_.attachmentIndex - 60 < 1 ? 1 : a_.attachmentIndex - 60);
      const bool fitted = cylinder_ && slot <= kWrcFitColumns && wrcFitTable().flags[slot - 1] == 1;
      bool missing = false;
      const std::size_t fed = cylinder_ ? 18 : 12;
      for (std::size_t k = 0; k < fed; ++k) {
        const int out = cylinder_ ? kCylinderOutputOfWord[k] : kSphereOutputOfWord[k];
        if ((cylinder_ && (out == 9 || out == 18))) continue;  // stored, but no stress uses them
        if (!(outputs_[static_cast<std::size_t>(out - 1)] > kWrcEntryTolerance)) missing = true;
      }
      if ((a_.status == 1 && m_ != 2 && !fitted) || missing) {
        if (missing) traceLine("K_WRC107: a coefficient that feeds a stress is not above 0.0001; the case ends unfinished");
        return false;
      }
    }

    // Step 6: the coefficients.
    for (std::size_t k = 0; k < (cylinder_ ? 18u : 12u); ++k) {
      const int out = cylinder_ ? kCylinderOutputOfWord[k] : kSphereOutputOfWord[k];
      cw(kCoefficients + k) = outputs_[static_cast<std::size_t>(out - 1)];
    }
    return true;
  }

  // The cylinder: gamma, beta and the beta table (the equivalent square of a rectangular
  // attachment), then the cylinder figures.
  void cylinderCoefficients() {
    const Real t = t_;
    const Real gamma = rm_ / t;
    Real beta = 0.875f * ro_ / rm_;
    if (rectangularKind_ && !rectangular_) {
      beta = a_.halfWidth1 / rm_;
      cw(kBeta1) = a_.halfWidth1 / rm_;
      cw(kBeta2) = a_.halfWidth2 / rm_;
    } else if (rectangular_) {
      beta = (a_.halfWidth1 / rm_ + a_.halfWidth2 / rm_) / 2.0f;
    }
    betaTable_.fill(beta);
    if (rectangular_) {
      const Real b1 = a_.halfWidth1 / rm_;
      const Real b2 = a_.halfWidth2 / rm_;
      cw(kBeta1) = b1;
      cw(kBeta2) = b2;
      const Real q = b1 / b2;
      const Real g = std::sqrt(b1 * b2);
      for (std::size_t j = 0; j < 4; ++j) {
        const Real k1 = WrcRectFactors[j];
        const Real k2 = WrcRectFactors[4 + j];
        const Real eq = q >= 1.0f ? (1.0f - (q - 1.0f) * (1.0f - k1) / 3.0f) * g
                                  : (1.0f - 4.0f * (1.0f - q) * (1.0f - k2) / 3.0f) * g;
        betaTable_[kRectPosition[j] - 1] = eq;
      }
      const Real mcBeta = std::pow(b1 * b1 * b2, 0.3333f);
      const Real mlBeta = std::pow(b1 * b2 * b2, 0.3333f);
      for (int pos : {3, 4, 9, 10}) betaTable_[static_cast<std::size_t>(pos - 1)] = mcBeta;
      for (int pos : {5, 6, 11, 12}) betaTable_[static_cast<std::size_t>(pos - 1)] = mlBeta;
    }
    cw(kThickness) = t;
    cw(kGamma) = gamma;
    cw(kBeta) = beta;
    cw(kFillet) = fillet_ * t;
    WRCCYL(a_.attachmentKind, gamma, beta, a_.status, betaTable_, a_.halfWidth1, a_.halfWidth2, entries_, outputs_);
  }

  // The sphere: U, and for a hollow attachment the nozzle's gamma and rho, then the sphere
  // figures.
  void sphereCoefficients() {
    const Real t = t_;
    Real tnNet = 0.0f;
    Real rmNozzle = 0.0f;
    if (a_.nozzleWall > 0.0f) {
      tnNet = a_.nozzleWall - a_.corrosion;
      rmNozzle = ro_ - tnNet / 2.0f;
    }
    if (a_.attachmentKind == 4.0f) rmNozzle = a_.halfWidth1 - tnNet / 2.0f;
    Real u = ro_ / std::sqrt(rm_ * t);
    Real f = 1.0f;
    if (rectangularKind_) u = a_.halfWidth1 / (0.875f * std::sqrt(rm_ * t));
    if (a_.attachmentKind == 4.0f) f = 0.875f;
    if (rectangular_) MSGREG(msg::kSphereRectangular, 1, 3, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    Real gamma = 0.0f;
    Real rho = 0.0f;
    if (tnNet > 0.0f) {
      gamma = rmNozzle / (tnNet * f);
      rho = t / tnNet;
    }
    cw(kThickness) = t;
    cw(kBeta) = rho;
    cw(kSphereU) = u;
    cw(kFillet) = fillet_ * t;
    cw(kNozzleWall) = tnNet;
    cw(kNozzleMeanRadius) = rmNozzle;
    cw(kGamma) = gamma;
    if (a_.attachmentKind == 1.0f || a_.attachmentKind == 3.0f) {
      WRCSPHR(u, a_.status, entries_, outputs_);
    } else {
      WRCSPHH(gamma, u, rho, a_.status, entries_, outputs_);
    }
  }

  // Steps 7-11, run again by the load scaling with the same coefficients.
  void evaluate() {
    baseStresses();
    pressureStresses();
    pointStresses();
    peakAgainstAllowable();
  }

  // Step 7: the base stresses of the fifteen blocks from the coefficients and the loads.
  void baseStresses() {
    const Real t = t_;
    const Real kn = kn_, kb = kb_, rm = rm_, ro = ro_;
    const Loads& w = w_;
    auto c = [&](std::size_t word) { return cw(word); };
    auto bt = [&](std::size_t pos) { return betaTable_[pos - 1]; };
    std::array<Real, kBlockCount + 1>& baseA = baseA_;
    std::array<Real, kBlockCount + 1>& baseC = baseC_;
    baseA.fill(0.0f);
    baseC.fill(0.0f);
    if (cylinder_) {
      const Real rt = rm * t;
      const Real t2 = t * t;
      baseA[1] = kn * c(kCoefSCC1) * w.p / rt;
      baseC[1] = kn * c(kCoefSC13) * w.p / rt;
      baseA[3] = kn * c(kCoefSCC7) * w.p / rt;
      baseC[3] = kn * c(kCoefSC16) * w.p / rt;
      baseA[2] = kb * c(kCoefSCC2) * 6.0f * w.p / t2;
      baseC[2] = kb * c(kCoefSC14) * 6.0f * w.p / t2;
      baseA[4] = kb * c(kCoefSCC8) * 6.0f * w.p / t2;
      baseC[4] = kb * c(kCoefSC17) * 6.0f * w.p / t2;
      baseA[5] = kn * c(kCoefSCC3) * w.mc / (rm * rm * bt(3) * t);
      baseA[6] = kb * c(kCoefSCC4) * 6.0f * w.mc / (rm * bt(4) * t2);
      baseA[7] = kn * c(kCoefSCC9) * w.mc / (rm * rm * bt(9) * t);
      baseA[8] = kb * c(kCoefSC10) * 6.0f * w.mc / (rm * bt(10) * t2);
      baseA[9] = kn * c(kCoefSCC5) * w.ml / (rm * rm * bt(5) * t);
      baseA[10] = kb * c(kCoefSCC6) * 6.0f * w.ml / (rm * bt(6) * t2);
      baseC[10] = kb * c(kCoefSC15) * 6.0f * w.ml / (rm * bt(6) * t2);
      baseA[11] = kn * c(kCoefSC11) * w.ml / (rm * rm * bt(11) * t);
      baseA[12] = kb * c(kCoefSC12) * 6.0f * w.ml / (rm * bt(12) * t2);
      baseC[12] = kb * c(kCoefSC18) * 6.0f * w.ml / (rm * bt(12) * t2);
    } else {
      const Real t2 = t * t;
      const Real s = std::sqrt(rm * t);
      baseA[1] = kn * c(kCoefSCC1) * w.p / t2;
      baseA[3] = kn * c(kCoefSCC7) * w.p / t2;
      baseA[2] = kb * c(kCoefSCC2) * 6.0f * w.p / t2;
      baseA[4] = kb * c(kCoefSCC8) * 6.0f * w.p / t2;
      baseA[5] = kn * c(kCoefSCC3) * w.mc / (t2 * s);
      baseA[7] = kn * c(kCoefSCC9) * w.mc / (t2 * s);
      baseA[6] = kb * c(kCoefSCC4) * 6.0f * w.mc / (t2 * s);
      baseA[8] = kb * c(kCoefSC10) * 6.0f * w.mc / (t2 * s);
      baseA[9] = kn * c(kCoefSCC5) * w.ml / (t2 * s);
      baseA[11] = kn * c(kCoefSC11) * w.ml / (t2 * s);
      baseA[10] = kb * c(kCoefSCC6) * 6.0f * w.ml / (t2 * s);
      baseA[12] = kb * c(kCoefSC12) * 6.0f * w.ml / (t2 * s);
    }
    if (!rectangularKind_) {
      baseA[13] = w.mt / (2.0f * kPiFiveDecimalsReal * ro * ro * t);
      baseA[14] = w.vc / (kPiFiveDecimalsReal * ro * t);
      baseA[15] = w.vl / (kPiFiveDecimalsReal * ro * t);
    } else {
      baseA[13] = 0.0f;
      baseA[14] = w.vc / (4.0f * a_.halfWidth1 * t);
      baseA[15] = w.vl / (4.0f * (cylinder_ ? a_.halfWidth2 : a_.halfWidth1) * t);
    }
    for (std::size_t b = 1; b <= kBlockCount; ++b) {
      cw(blockBaseA(b)) = baseA[b];
      cw(blockBaseC(b)) = kBlockHasBaseC[b - 1] ? baseC[b] : 0.0f;
    }
  }

  // Step 8: pressure stresses on the corroded wall without the added thickness.
  void pressureStresses() {
    const Real p = pressure_;
    const Real tc = tc_, e = e_, pressureRadius = pressureRadius_;
    if (cylinder_) {
      if (designCode2_) {
        cw(kPressureStress1) = (p * pressureRadius - 0.5f * p * tc) / (e * tc);
        cw(kPressureStress2) = cw(kPressureStress1) / 2.0f;
      } else {
        cw(kPressureStress1) = (p * pressureRadius - 0.4f * p * tc) / (e * tc);
        cw(kPressureStress2) = (p * pressureRadius - 1.4f * p * tc) / (2.0f * e * tc);
      }
    } else {
      const Real k = designCode2_ ? 0.5f : 0.8f;
      cw(kPressureStress1) = (p * pressureRadius - k * p * tc) / (2.0f * e * tc);
      cw(kPressureStress2) = cw(kPressureStress1);
    }
  }

  // Steps 9 and 10: point values and sums, and the stress intensity at each point.
  void pointStresses() {
    for (std::size_t i = 1; i <= kPoints; ++i) {
      const bool columnC = cylinder_ && i >= 5;
      for (std::size_t b = 1; b <= kBlockCount; ++b) {
        const Real base = (columnC && kBlockHasBaseC[b - 1]) ? baseC_[b] : baseA_[b];
        cw(blockPoint(b, i)) = WrcPointSigns[kBlockSignRow[b - 1] - 1][i - 1] * base;
      }
      auto sum = [&](std::initializer_list<std::size_t> blocks) {
        Real s = 0.0f;
        for (std::size_t b : blocks) s += cw(blockPoint(b, i));
        return s;
      };
      const std::size_t j = i - 1;
      cw(kMembrane1 + j) = sum({1, 5, 9});
      cw(kBending1 + j) = sum({2, 6, 10});
      cw(kTotal1 + j) = cw(kMembrane1 + j) + cw(kBending1 + j) + cw(kPressureStress1);
      cw(kMembrane2 + j) = sum({3, 7, 11});
      cw(kBending2 + j) = sum({4, 8, 12});
      cw(kTotal2 + j) = cw(kMembrane2 + j) + cw(kBending2 + j) + cw(kPressureStress2);
      cw(kShear + j) = sum({13, 14, 15});

      // Step 10: stress intensity.
      const Real sx = cw(kTotal2 + j);
      const Real sf = cw(kTotal1 + j);
      const Real tau = cw(kShear + j);
      const Real r = std::sqrt((sx - sf) * (sx - sf) + 4.0f * tau * tau);
      const Real s1 = std::fabs((sx + sf + r) / 2.0f);
      const Real s2 = std::fabs((sx + sf - r) / 2.0f);
      Real si = r;
      if (s1 > si) si = s1;
      if (s2 > si) si = s2;
      cw(kIntensity + j) = si;
    }
  }

  // Step 11: the peak against the allowable.
  void peakAgainstAllowable() {
    peak_ = 0.0f;
    peakPoint_ = 0;
    // Loads beyond what single precision holds give stress intensities that are no numbers:
    // no peak, no overstress note; the case ends unfinished with its error (step 14).
    for (std::size_t i = 1; i <= kPoints; ++i) {
      if (!std::isfinite(cw(kIntensity + i - 1))) {
        stressNotFinite();
        return;
      }
    }
    for (std::size_t i = 1; i <= kPoints; ++i) {
      if (cw(kIntensity + i - 1) > peak_) {
        peak_ = cw(kIntensity + i - 1);
        peakPoint_ = i;
      }
    }
    if (peakPoint_ > 0 && peak_ > allow_) {
      cw(kOverstress + peakPoint_ - 1) = 1.0f;
      if (m_ == 1) reportOverstress(peakPoint_, peak_, allow_);
    }
  }

  // Step 12 (mode 2): one more thickness step while the peak exceeds the allowable. True when
  // a step was taken (the geometry is done again).
  bool thicknessStepTaken(int& thicknessSteps) {
    if (!(peak_ > allow_)) return false;
    if (!designCallAllowed()) return false;  // one design call of the attachment's work budget
    if (thicknessSteps >= kMaxThicknessSteps) {
      traceLine("K_WRC107: no added thickness up to " + std::to_string(kMaxThicknessSteps) +
                " steps brings the stresses to the allowable");
      reportOverstress(peakPoint_, peak_, allow_);
      return false;
    }
    ++thicknessSteps;
    added_ += thicknessStep_;
    cw(kAddedThickness) = added_;
    a_.addedThickness = added_;
    peak_ = 0.0f;
    for (Real* arg : a_.entryArgs) *arg = 0.0f;
    return true;
  }

  // Step 13 (mode 3): the loads scaled until the peak lies just below the allowable. True when
  // another pass of the case is to run with the scaled loads (13.5).
  bool scaleLoads(int& passes, int& scalings) {
    Loads& w = w_;
    const Real allow = allow_;
    for (;;) {
      const bool small = w.p <= kSmallLoad && w.mc <= kSmallLoad && w.ml <= kSmallLoad && w.mt <= kSmallLoad &&
                         w.vc <= kSmallLoad && w.vl <= kSmallLoad;
      if (small) {
        bool first = true;
        for (std::size_t i = 1; i <= kPoints; ++i) {
          const Real si = cw(kIntensity + i - 1);
          if (!(si > allow)) continue;
          cw(kOverstress + i - 1) = 1.0f;
          if (first) {
            MSGREG(msg::kLocalStressIntensity, 1, 0, 0, si, allow, 0.0f, 0.0f);
            noteHeading();
            first = false;
          }
          notePoint(i, si, allow);
        }
        return false;  // step 14
      }
      const bool inBand = peak_ > kScaleBand * allow && peak_ <= allow;
      if (!inBand) {
        for (std::size_t i = 1; i <= kPoints; ++i) cw(kOverstress + i - 1) = cw(kIntensity + i - 1) > allow ? 1.0f : 0.0f;
      }
      if (!inBand && passes <= kMaxPasses) {
        const Real ratio = peak_ / (kScaleTarget * allow);
        if (ratio == 0.0f || !std::isfinite(ratio)) {
          MSGREG(msg::kLocalStressNoPeak, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
          return false;
        }
        if (!designCallAllowed()) return false;
        if (scalings >= kMaxScalings) {
          traceLine("K_WRC107: the load scaling ends after " + std::to_string(kMaxScalings) + " scalings");
          return false;
        }
        ++scalings;
        w.p /= ratio;
        w.mc /= ratio;
        w.ml /= ratio;
        w.mt /= ratio;
        w.vc /= ratio;
        w.vl /= ratio;
        cw(kLoadP) = w.p;
        cw(kLoadMc) = w.mc;
        cw(kLoadML) = w.ml;
        cw(kLoadMt) = w.mt;
        cw(kLoadVc) = w.vc;
        cw(kLoadVL) = w.vl;
        peak_ = 0.0f;
        evaluate();
        continue;
      }
      // 13.5: another pass with the scaled loads, geometry and coefficients anew.
      if (passes > kMaxPasses) return false;
      ++passes;
      return true;
    }
  }

  // Step 14: labels and the print-record copy. False when a result is not finite (the case
  // ends unfinished).
  bool finishCase(I64 loadCase) {
    if (labels_ != 2) {
      const bool insideGiven = a_.shellInsideDiameter > 0.0f;
      cw(kShellDiameterGiven) = insideGiven ? a_.shellInsideDiameter : a_.shellOutsideDiameter;
      storeI64(record_, kShellDiameterLabel, insideGiven ? 314 : 315);
      const bool attachmentInsideGiven = a_.attachmentInsideDiameter > 0.0f;
      cw(kAttachmentDiameterGiven) = attachmentInsideGiven ? a_.attachmentInsideDiameter : a_.attachmentOutsideDiameter;
      storeI64(record_, kAttachmentDiameterLabel, attachmentInsideGiven ? 318 : 319);
      storeI64(record_, kLabel247, cylinder_ ? 308 : 345);
      storeI64(record_, kLabel251, cylinder_ ? 309 : 346);
      storeI64(record_, kLabel260, cylinder_ ? 311 : 347);
      storeI64(record_, kLabel264, cylinder_ ? 312 : 348);
    }
    if (!allFinite(cw_)) {
      traceLine("K_WRC107: a result is not a finite number; the case ends unfinished");
      stressNotFinite();
      for (std::size_t k = 1; k <= kRecordWords; ++k)
        if (!std::isfinite(cw(k))) cw(k) = 0.0f;
      unfinished();
      return false;
    }
    if (loadCase == 1) {
      MOVEW(static_cast<I64>(kRecordWords * 4), cw_.all(), 0, st_.prtrec.all(), 0);
    }
    return true;
  }

  // Error 1512 with the largest load of the case.
  void stressNotFinite() {
    const Loads& w = w_;
    Real largest = 0.0f;
    for (const Real v : {w.p, w.vc, w.vl, w.mc, w.ml, w.mt})
      if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
    MSGREG(msg::kWrcStressNotFinite, 0, 0, 0, largest, 0.0f, 0.0f, 0.0f);
  }

  EngineState& st_;
  Words<600>& cw_;
  const std::span<Real> record_;
  LocalStressArgs& a_;
  Real kn_, kb_;
  bool cylinder_ = false, rectangularKind_ = false, rectangular_ = false, designCode2_ = false;
  Real tc_ = 0.0f, ro_ = 0.0f, rm_ = 0.0f;
  I64 labels_ = 0;
  Real allow_ = 0.0f, e_ = 0.0f, fillet_ = 0.0f, pressureRadius_ = 0.0f, thicknessStep_ = 0.0f;
  Loads w_{};
  WrcCoefficients entries_{};
  WrcCoefficients outputs_{};
  std::array<Real, 12> betaTable_{};
  std::array<Real, kBlockCount + 1> baseA_{};
  std::array<Real, kBlockCount + 1> baseC_{};
  // The current case and pass.
  I64 m_ = 1;
  Real pressure_ = 0.0f, added_ = 0.0f, t_ = 0.0f, peak_ = 0.0f;
  std::size_t peakPoint_ = 0;
};

}  // namespace

void setLocalStressCallNotes(bool on) { engine().kept<CallNotes>().on = on; }
bool localStressCallNotes() { return engine().kept<CallNotes>().on; }

void K_WRC107(Real unitSystem, Real unused2, Real shellKind, Real attachmentKind, Real shellInsideDiameter,
              Real shellOutsideDiameter, Real shellWall, Real corrosion, Real recordWord267, Real& addedThickness,
              Real attachmentInsideDiameter, Real attachmentOutsideDiameter, Real halfWidth1, Real halfWidth2,
              Real nozzleWall, Real pressure1, Real pressure2, Real temperature, Real jointEfficiency,
              Real allowable, Real material, Real radialLoad, Real circumferentialShear, Real longitudinalShear,
              Real circumferentialMoment, Real longitudinalMoment, Real torsionalMoment, Real kn, Real kb,
              Real mode, Real labelSwitch, Real& SCC1, Real& SCC2, Real& SCC3, Real& SCC4, Real& SCC5, Real& SCC6,
              Real& SC13, Real& SC14, Real& SC15, Real& SCC7, Real& SCC8, Real& SCC9, Real& SC10, Real& SC11,
              Real& SC12, Real& SC16, Real& SC17, Real& SC18, I64 attachmentIndex, I64& status,
              Real componentNumber) {
  if (localStressCallNotes()) {
    logStubCall("K_WRC107", unitSystem, unused2, shellKind, attachmentKind, shellInsideDiameter, shellOutsideDiameter,
                shellWall, corrosion, recordWord267, addedThickness, attachmentInsideDiameter,
                attachmentOutsideDiameter, halfWidth1, halfWidth2, nozzleWall, pressure1, pressure2, temperature,
                jointEfficiency, allowable, material, radialLoad, circumferentialShear, longitudinalShear,
                circumferentialMoment, longitudinalMoment, torsionalMoment, kn, kb, mode, labelSwitch, SCC1, SCC2,
                SCC3, SCC4, SCC5, SCC6, SC13, SC14, SC15, SCC7, SCC8, SCC9, SC10, SC11, SC12, SC16, SC17, SC18,
                attachmentIndex, status, componentNumber);
  }
  (void)unitSystem, (void)unused2;
  const ComponentWork work(componentNumber);
  LocalStressArgs args{shellKind, attachmentKind, shellInsideDiameter, shellOutsideDiameter, shellWall, corrosion,
                       recordWord267, addedThickness, attachmentInsideDiameter, attachmentOutsideDiameter,
                       halfWidth1, halfWidth2, nozzleWall, pressure1, pressure2, temperature, jointEfficiency,
                       allowable, material, radialLoad, circumferentialShear, longitudinalShear,
                       circumferentialMoment, longitudinalMoment, torsionalMoment, kn, kb, mode, labelSwitch,
                       {&SCC1, &SCC2, &SCC3, &SCC4, &SCC5, &SCC6, &SC13, &SC14, &SC15, &SCC7, &SCC8, &SCC9, &SC10,
                        &SC11, &SC12, &SC16, &SC17, &SC18},
                       attachmentIndex, status, componentNumber};
  LocalStressCalculation(args).run();
}

}  // namespace durno
