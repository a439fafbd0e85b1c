// K_WRC107: local stresses at an attachment on a cylindrical or spherical shell by WRC
// Bulletin 107. The radial load, the two moments, the torsional moment and the two shear
// loads give membrane, bending and shear stresses at the eight points Au..Dl from the
// bulletin's coefficients; the pressure stress is added (UG-27 written with the outside
// radius, Appendix 1-1 for the sphere) and the stress intensity at each point is held against
// the allowable stress intensity. Up to two load cases (differing only in pressure); mode 2
// adds thickness until the stresses pass, mode 3 scales the loads to the allowable. Values
// are taken and left in the job's units.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "frame/vocabulary.hpp"
#include "localloads/local_loads.hpp"
#include "localloads/local_stress_record.hpp"
#include "localloads/wrc107_tables.hpp"
#include "localloads/wrc_coefficients.hpp"
#include "localloads/wrc_notes.hpp"
#include "materials/prop.hpp"
#include "report/composer.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

using namespace wrc;

constexpr Real kPi = 3.14159f;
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
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  const std::span<Real> record = cw.all();
  std::array<Real*, 18> entryArgs = {&SCC1, &SCC2, &SCC3, &SCC4, &SCC5, &SCC6, &SC13, &SC14, &SC15,
                                     &SCC7, &SCC8, &SCC9, &SC10, &SC11, &SC12, &SC16, &SC17, &SC18};

  // The record of a case that ends without a result: no load case, no pressure.
  auto unfinished = [&] {
    storeI64(record, kLoadCase, 0);
    cw(kCasePressure) = 0.0f;
  };

  // Inputs no formula can take (the calculation computes nothing for them).
  const bool cylinder = shellKind == 1.0f;
  const bool rectangularKind = attachmentKind == 3.0f || attachmentKind == 4.0f;
  const Real tc = shellWall - corrosion;
  Real ro = 0.0f;
  if (attachmentOutsideDiameter != 0.0f) ro = attachmentOutsideDiameter / 2.0f;
  if (attachmentInsideDiameter != 0.0f) ro = (attachmentInsideDiameter + 2.0f * nozzleWall) / 2.0f;
  Real rm = 0.0f;
  if (shellOutsideDiameter != 0.0f) rm = (shellOutsideDiameter - tc) / 2.0f;
  if (shellInsideDiameter != 0.0f) rm = (shellInsideDiameter + 2.0f * corrosion + tc) / 2.0f;
  std::string bad;
  if (shellKind != 1.0f && shellKind != 2.0f) {
    bad = "shell kind " + shortNumber(shellKind) + " is not 1 or 2";
  } else if (attachmentKind != 1.0f && attachmentKind != 2.0f && !rectangularKind) {
    bad = "attachment kind " + shortNumber(attachmentKind) + " is not 1 to 4";
  } else if (!(tc > 0.0f)) {
    bad = "corroded wall t - c = " + shortNumber(tc) + " is not above 0";
  } else if (!(shellInsideDiameter > 0.0f) && !(shellOutsideDiameter > 0.0f)) {
    bad = "no shell diameter above 0";
  } else if (!(rm > 0.0f)) {
    bad = "mean radius Rm = " + shortNumber(rm) + " is not above 0";
  } else if (!rectangularKind && !(ro > 0.0f)) {
    bad = "attachment radius ro = " + shortNumber(ro) + " is not above 0";
  } else if (rectangularKind && !(halfWidth1 > 0.0f)) {
    bad = "attachment c1 = " + shortNumber(halfWidth1) + " is not above 0";
  } else if (rectangularKind && cylinder && halfWidth1 != halfWidth2 && !(halfWidth2 > 0.0f)) {
    bad = "attachment c2 = " + shortNumber(halfWidth2) + " is not above 0";
  } else if (!(tc + addedThickness > 0.0f)) {
    bad = "thickness T = " + shortNumber(tc + addedThickness) + " is not above 0";
  }
  if (!bad.empty()) {
    refuse(bad);
    status = 1;
    unfinished();
    return;
  }

  // Step 1: the arguments into the record.
  cw(kLoadP) = radialLoad;
  cw(kLoadVc) = circumferentialShear;
  cw(kLoadVL) = longitudinalShear;
  cw(kLoadMc) = circumferentialMoment;
  cw(kLoadML) = longitudinalMoment;
  cw(kLoadMt) = torsionalMoment;
  cw(kShellWall) = shellWall;
  cw(kCorrosion) = corrosion;
  cw(kAttachmentKind) = attachmentKind;
  cw(kNozzleWallEntered) = nozzleWall;
  cw(kCopiedArgument9) = recordWord267;
  cw(kAddedThickness) = addedThickness;
  cw(kHalfWidth1) = halfWidth1;
  cw(kHalfWidth2) = halfWidth2;
  cw(kTemperature) = temperature;
  cw(kShellKind) = shellKind;
  cw(kAllowable) = allowable;
  cw(kJointEfficiency) = jointEfficiency;
  cw(kMaterial) = material;
  const I64 labels = wholePart(labelSwitch);

  // 1.2 Shell diameters.
  if (!(shellOutsideDiameter > 0.0f)) {
    cw(kShellInsideDiameter) = shellInsideDiameter;
    cw(kShellOutsideDiameter) = shellInsideDiameter + 2.0f * shellWall;
  } else if (!(shellInsideDiameter > 0.0f)) {
    cw(kShellInsideDiameter) = shellOutsideDiameter - 2.0f * shellWall;
    cw(kShellOutsideDiameter) = shellOutsideDiameter;
  } else {
    cw(kShellInsideDiameter) = shellInsideDiameter;
    cw(kShellOutsideDiameter) = shellOutsideDiameter;
  }

  // 1.3 Allowable stress of the material, with the lookup's component held.
  {
    Real& component = st.jobctl(Jobctl::kComponentNumber);
    const Real held = component;
    component = componentNumber;
    Real t = temperature;
    PROP(PropertyCode::kAllowableStress, material, t, 0.0f, 0.0f);
    component = held;
    cw(kMaterialAllowable) = st.matprop.value(1);
    const Real factor = st.inpval(kAllowableFactorItem);
    cw(kAllowableFactor) = factor > 0.0f ? factor : kDefaultAllowableFactor;
    if (!(cw(kAllowable) > 0.0f)) cw(kAllowable) = cw(kAllowableFactor) * cw(kMaterialAllowable);
  }
  const Real allow = cw(kAllowable);

  // 1.4 Working loads and the load labels.
  Loads w{cw(kLoadP), cw(kLoadVc), cw(kLoadVL), cw(kLoadMc), cw(kLoadML), cw(kLoadMt)};
  for (std::size_t k = 0; k < 6; ++k) cw(kLoadLabels + k) = static_cast<Real>((cylinder ? 1 : 7) + static_cast<int>(k));
  storeI64(record, kLoadLabelCode, cylinder ? 303 : 341);
  storeI64(record, kLabel304, cylinder ? 249 : 370);
  storeI64(record, kLabel308, cylinder ? 304 : 342);
  storeI64(record, kLabel318, cylinder ? 250 : 371);

  // 1.5 Defaults.
  if (!(cw(kJointEfficiency) > 0.0f)) cw(kJointEfficiency) = 1.0f;
  const Real e = cw(kJointEfficiency);
  if (!(kn > 0.0f)) kn = kDefaultKn;
  if (!(kb > 0.0f)) kb = kDefaultKb;
  if (!(kn > 1.0f)) kn = kFactorFloor;
  if (!(kb > 1.0f)) kb = kFactorFloor;
  cw(kKn) = kn;
  cw(kKb) = kb;

  // 1.6 Fillet ratio (exponents 1/0.65 and 1/0.85).
  Real fillet = 0.0f;
  if (kn != kFactorFloor && kb != kFactorFloor) {
    const Real rn = 2.0f / (5.6f * std::pow(kn - 1.0f, 1.5384616f));
    const Real rb = 2.0f / (10.74f * std::pow(kb - 1.0f, 1.1764705f));
    fillet = rn > rb ? rn : rb;
  }

  // The pressure radius: from the outside diameter, the inside diameter winning.
  Real pressureRadius = 0.0f;
  if (shellOutsideDiameter != 0.0f) pressureRadius = shellOutsideDiameter / 2.0f;
  if (shellInsideDiameter != 0.0f) pressureRadius = shellInsideDiameter / 2.0f + shellWall;
  const bool designCode2 = st.jobctl(Jobctl::kDesignCode) == 2.0f;
  const bool rectangular = rectangularKind && halfWidth1 != halfWidth2;
  const Real thicknessStep = st.jobctl(Jobctl::kThicknessIncrement);

  WrcCoefficients entries{};
  WrcCoefficients outputs{};
  std::array<Real, 12> betaTable{};
  status = 0;

  // 1.7 Load case counter.
  for (I64 loadCase = 1; loadCase <= 2; ++loadCase) {
    storeI64(record, kLoadCase, loadCase);
    int passes = 0;
    int scalings = 0;
    int thicknessSteps = 0;

  restartCase:  // step 2.2
    Real peak = 0.0f;
    const Real pressure = loadCase == 1 ? pressure1 : pressure2;
    cw(kCasePressure) = pressure;
    if (loadCase == 2 && pressure == 0.0f) break;
    I64 m = wholePart(mode);
    if (m > 3) {
      traceLine("K_WRC107: mode " + std::to_string(m) + " is not 1 to 3; the case is analysed as mode 1");
      m = 1;
    }
    if (m < 1) m = 1;

    // Steps 3.1-3.3 / 4.1: radii, added thickness.
    cw(kMeanRadius) = rm;
    cw(kOutsideRadius) = ro;
    Real a = cw(kAddedThickness);

  restartGeometry:  // step 3.4 / 4.2
    for (std::size_t i = 0; i < kPoints; ++i) cw(kOverstress + i) = 0.0f;
    const Real t = tc + a;
    Real beta = 0.0f;
    for (std::size_t k = 0; k < 18; ++k) entries[k] = *entryArgs[k];
    outputs.fill(0.0f);
    if (cylinder) {
      const Real gamma = rm / t;
      beta = 0.875f * ro / rm;
      if (rectangularKind && !rectangular) {
        beta = halfWidth1 / rm;
        cw(kBeta1) = halfWidth1 / rm;
        cw(kBeta2) = halfWidth2 / rm;
      } else if (rectangular) {
        beta = (halfWidth1 / rm + halfWidth2 / rm) / 2.0f;
      }
      betaTable.fill(beta);
      if (rectangular) {
        const Real b1 = halfWidth1 / rm;
        const Real b2 = halfWidth2 / rm;
        cw(kBeta1) = b1;
        cw(kBeta2) = b2;
        const Real q = b1 / b2;
        const Real g = std::sqrt(b1 * b2);
        for (std::size_t j = 0; j < 4; ++j) {
          const Real k1 = WrcRectFactors[j];
          const Real k2 = WrcRectFactors[4 + j];
          const Real eq = q >= 1.0f ? (1.0f - (q - 1.0f) * (1.0f - k1) / 3.0f) * g
                                    : (1.0f - 4.0f * (1.0f - q) * (1.0f - k2) / 3.0f) * g;
          betaTable[kRectPosition[j] - 1] = eq;
        }
        const Real mcBeta = std::pow(b1 * b1 * b2, 0.3333f);
        const Real mlBeta = std::pow(b1 * b2 * b2, 0.3333f);
        for (int pos : {3, 4, 9, 10}) betaTable[static_cast<std::size_t>(pos - 1)] = mcBeta;
        for (int pos : {5, 6, 11, 12}) betaTable[static_cast<std::size_t>(pos - 1)] = mlBeta;
      }
      cw(kThickness) = t;
      cw(kGamma) = gamma;
      cw(kBeta) = beta;
      cw(kFillet) = fillet * t;
      WRCCYL(attachmentKind, gamma, beta, status, betaTable, halfWidth1, halfWidth2, entries, outputs);
    } else {
      Real tnNet = 0.0f;
      Real rmNozzle = 0.0f;
      if (nozzleWall > 0.0f) {
        tnNet = nozzleWall - corrosion;
        rmNozzle = ro - tnNet / 2.0f;
      }
      if (attachmentKind == 4.0f) rmNozzle = halfWidth1 - tnNet / 2.0f;
      Real u = ro / std::sqrt(rm * t);
      Real f = 1.0f;
      if (rectangularKind) u = halfWidth1 / (0.875f * std::sqrt(rm * t));
      if (attachmentKind == 4.0f) f = 0.875f;
      if (rectangular) MSGREG(msg::kSphereRectangular, 1, 3, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      Real gamma = 0.0f;
      Real rho = 0.0f;
      if (tnNet > 0.0f) {
        gamma = rmNozzle / (tnNet * f);
        rho = t / tnNet;
      }
      cw(kThickness) = t;
      cw(kBeta) = rho;
      cw(kSphereU) = u;
      cw(kFillet) = fillet * t;
      cw(kNozzleWall) = tnNet;
      cw(kNozzleMeanRadius) = rmNozzle;
      cw(kGamma) = gamma;
      if (attachmentKind == 1.0f || attachmentKind == 3.0f) {
        WRCSPHR(u, status, entries, outputs);
      } else {
        WRCSPHH(gamma, u, rho, status, entries, outputs);
      }
    }
    for (std::size_t k = 0; k < 18; ++k) *entryArgs[k] = entries[k];
    for (std::size_t k = 0; k < 12; ++k) cw(kBetaTable + k) = betaTable[k];

    // Step 5: a coefficient the figures do not give ends the case.
    {
      std::size_t slot = static_cast<std::size_t>(attachmentIndex - 60 < 1 ? 1 : attachmentIndex - 60);
      const bool fitted = cylinder && slot <= kWrcFitColumns && wrcFitTable().flags[slot - 1] == 1;
      bool missing = false;
      const std::size_t fed = cylinder ? 18 : 12;
      for (std::size_t k = 0; k < fed; ++k) {
        const int out = cylinder ? kCylinderOutputOfWord[k] : kSphereOutputOfWord[k];
        if ((cylinder && (out == 9 || out == 18))) continue;  // stored, but no stress uses them
        if (!(outputs[static_cast<std::size_t>(out - 1)] > kWrcEntryTolerance)) missing = true;
      }
      if ((status == 1 && m != 2 && !fitted) || missing) {
        if (missing) traceLine("K_WRC107: a coefficient that feeds a stress is not above 0.0001; the case ends unfinished");
        unfinished();
        return;
      }
    }

    // Step 6: the coefficients.
    for (std::size_t k = 0; k < (cylinder ? 18u : 12u); ++k) {
      const int out = cylinder ? kCylinderOutputOfWord[k] : kSphereOutputOfWord[k];
      cw(kCoefficients + k) = outputs[static_cast<std::size_t>(out - 1)];
    }

    std::size_t peakPoint = 0;
    // Steps 7-11, run again by the load scaling with the same coefficients.
    auto evaluate = [&] {
      auto c = [&](std::size_t word) { return cw(word); };
      auto bt = [&](std::size_t pos) { return betaTable[pos - 1]; };
      std::array<Real, kBlockCount + 1> baseA{};
      std::array<Real, kBlockCount + 1> baseC{};
      if (cylinder) {
        const Real rt = rm * t;
        const Real t2 = t * t;
        baseA[1] = kn * c(225) * w.p / rt;
        baseC[1] = kn * c(237) * w.p / rt;
        baseA[3] = kn * c(227) * w.p / rt;
        baseC[3] = kn * c(239) * w.p / rt;
        baseA[2] = kb * c(226) * 6.0f * w.p / t2;
        baseC[2] = kb * c(238) * 6.0f * w.p / t2;
        baseA[4] = kb * c(228) * 6.0f * w.p / t2;
        baseC[4] = kb * c(240) * 6.0f * w.p / t2;
        baseA[5] = kn * c(229) * w.mc / (rm * rm * bt(3) * t);
        baseA[6] = kb * c(230) * 6.0f * w.mc / (rm * bt(4) * t2);
        baseA[7] = kn * c(233) * w.mc / (rm * rm * bt(9) * t);
        baseA[8] = kb * c(234) * 6.0f * w.mc / (rm * bt(10) * t2);
        baseA[9] = kn * c(231) * w.ml / (rm * rm * bt(5) * t);
        baseA[10] = kb * c(232) * 6.0f * w.ml / (rm * bt(6) * t2);
        baseC[10] = kb * c(241) * 6.0f * w.ml / (rm * bt(6) * t2);
        baseA[11] = kn * c(235) * w.ml / (rm * rm * bt(11) * t);
        baseA[12] = kb * c(236) * 6.0f * w.ml / (rm * bt(12) * t2);
        baseC[12] = kb * c(242) * 6.0f * w.ml / (rm * bt(12) * t2);
      } else {
        const Real t2 = t * t;
        const Real s = std::sqrt(rm * t);
        baseA[1] = kn * c(225) * w.p / t2;
        baseA[3] = kn * c(227) * w.p / t2;
        baseA[2] = kb * c(226) * 6.0f * w.p / t2;
        baseA[4] = kb * c(228) * 6.0f * w.p / t2;
        baseA[5] = kn * c(229) * w.mc / (t2 * s);
        baseA[7] = kn * c(233) * w.mc / (t2 * s);
        baseA[6] = kb * c(230) * 6.0f * w.mc / (t2 * s);
        baseA[8] = kb * c(234) * 6.0f * w.mc / (t2 * s);
        baseA[9] = kn * c(231) * w.ml / (t2 * s);
        baseA[11] = kn * c(235) * w.ml / (t2 * s);
        baseA[10] = kb * c(232) * 6.0f * w.ml / (t2 * s);
        baseA[12] = kb * c(236) * 6.0f * w.ml / (t2 * s);
      }
      if (!rectangularKind) {
        baseA[13] = w.mt / (2.0f * kPi * ro * ro * t);
        baseA[14] = w.vc / (kPi * ro * t);
        baseA[15] = w.vl / (kPi * ro * t);
      } else {
        baseA[13] = 0.0f;
        baseA[14] = w.vc / (4.0f * halfWidth1 * t);
        baseA[15] = w.vl / (4.0f * (cylinder ? halfWidth2 : halfWidth1) * t);
      }
      for (std::size_t b = 1; b <= kBlockCount; ++b) {
        cw(blockBaseA(b)) = baseA[b];
        cw(blockBaseC(b)) = kBlockHasBaseC[b - 1] ? baseC[b] : 0.0f;
      }

      // Step 8: pressure stresses on the corroded wall without the added thickness.
      const Real p = pressure;
      if (cylinder) {
        if (designCode2) {
          cw(kPressureStress1) = (p * pressureRadius - 0.5f * p * tc) / (e * tc);
          cw(kPressureStress2) = cw(kPressureStress1) / 2.0f;
        } else {
          cw(kPressureStress1) = (p * pressureRadius - 0.4f * p * tc) / (e * tc);
          cw(kPressureStress2) = (p * pressureRadius - 1.4f * p * tc) / (2.0f * e * tc);
        }
      } else {
        const Real k = designCode2 ? 0.5f : 0.8f;
        cw(kPressureStress1) = (p * pressureRadius - k * p * tc) / (2.0f * e * tc);
        cw(kPressureStress2) = cw(kPressureStress1);
      }

      // Step 9: point values and sums.
      for (std::size_t i = 1; i <= kPoints; ++i) {
        const bool columnC = cylinder && i >= 5;
        for (std::size_t b = 1; b <= kBlockCount; ++b) {
          const Real base = (columnC && kBlockHasBaseC[b - 1]) ? baseC[b] : baseA[b];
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
      peak = 0.0f;
      peakPoint = 0;
      for (std::size_t i = 1; i <= kPoints; ++i) {
        if (cw(kIntensity + i - 1) > peak) {
          peak = cw(kIntensity + i - 1);
          peakPoint = i;
        }
      }

      // Step 11: the peak against the allowable.
      if (peakPoint > 0 && peak > allow) {
        cw(kOverstress + peakPoint - 1) = 1.0f;
        if (m == 1) reportOverstress(peakPoint, peak, allow);
      }
    };
    evaluate();

    if (m == 2) {
      // Step 12: one more thickness step while the peak exceeds the allowable.
      if (peak > allow) {
        if (thicknessSteps >= kMaxThicknessSteps) {
          traceLine("K_WRC107: no added thickness up to " + std::to_string(kMaxThicknessSteps) +
                    " steps brings the stresses to the allowable");
          reportOverstress(peakPoint, peak, allow);
        } else {
          ++thicknessSteps;
          a += thicknessStep;
          cw(kAddedThickness) = a;
          addedThickness = a;
          peak = 0.0f;
          for (Real* arg : entryArgs) *arg = 0.0f;
          goto restartGeometry;
        }
      }
    } else if (m == 3) {
      // Step 13: load scaling.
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
          break;  // step 14
        }
        const bool inBand = peak > kScaleBand * allow && peak <= allow;
        if (!inBand) {
          for (std::size_t i = 1; i <= kPoints; ++i) cw(kOverstress + i - 1) = cw(kIntensity + i - 1) > allow ? 1.0f : 0.0f;
        }
        if (!inBand && passes <= kMaxPasses) {
          const Real ratio = peak / (kScaleTarget * allow);
          if (ratio == 0.0f || !std::isfinite(ratio)) {
            MSGREG(msg::kLocalStressNoPeak, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            break;
          }
          if (scalings >= kMaxScalings) {
            traceLine("K_WRC107: the load scaling ends after " + std::to_string(kMaxScalings) + " scalings");
            break;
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
          peak = 0.0f;
          evaluate();
          continue;
        }
        // 13.5: another pass with the scaled loads, geometry and coefficients anew.
        if (passes > kMaxPasses) break;
        ++passes;
        goto restartCase;
      }
    }

    // Step 14: labels and the print-record copy.
    if (labels != 2) {
      const bool insideGiven = shellInsideDiameter > 0.0f;
      cw(kShellDiameterGiven) = insideGiven ? shellInsideDiameter : shellOutsideDiameter;
      storeI64(record, kShellDiameterLabel, insideGiven ? 314 : 315);
      const bool attachmentInsideGiven = attachmentInsideDiameter > 0.0f;
      cw(kAttachmentDiameterGiven) = attachmentInsideGiven ? attachmentInsideDiameter : attachmentOutsideDiameter;
      storeI64(record, kAttachmentDiameterLabel, attachmentInsideGiven ? 318 : 319);
      storeI64(record, kLabel247, cylinder ? 308 : 345);
      storeI64(record, kLabel251, cylinder ? 309 : 346);
      storeI64(record, kLabel260, cylinder ? 311 : 347);
      storeI64(record, kLabel264, cylinder ? 312 : 348);
    }
    if (!allFinite(cw)) {
      traceLine("K_WRC107: a result is not a finite number; the case ends unfinished");
      for (std::size_t k = 1; k <= kRecordWords; ++k)
        if (!std::isfinite(cw(k))) cw(k) = 0.0f;
      unfinished();
      return;
    }
    if (loadCase == 1) {
      MOVEW(static_cast<I64>(kRecordWords * 4), cw.all(), 0, st.prtrec.all(), 0);
    }
  }
  // Step 15: the counter after the last case.
  storeI64(record, kLoadCase, 3);
}

}  // namespace durno
