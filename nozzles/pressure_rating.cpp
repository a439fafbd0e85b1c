// The pressure ratings of a finished nozzle opening: the pressure at which the area available for
// reinforcement balances the area the UG-37 rules require, found by stepping the pressure, once
// at the design temperature corroded (MAWP) and once at the ambient temperature new (MAP); their
// entry in the pressure-rating table; and the closing messages of the calculation.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "materials/material_notes.hpp"
#include "nozzles/nozzle_results.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "report/message_catalogue.hpp"
#include "shells/head_thickness.hpp"
#include "shells/mawp_table.hpp"
#include "shells/part_design_common.hpp"
#include "shells/pressure_formulas.hpp"

namespace durno::nozzle {

namespace {

constexpr I64 kSearchBound = 1000;
constexpr Real kOwnMaterialAbove = 1000.0f;  // material numbers above this are looked up again
constexpr double kWeldFactorNote = 0.85;     // a "G" note: the tabulated stress holds a 0.85 weld factor
constexpr I64 kFirstHeadType = 2, kLastHeadType = 7;
constexpr Real kTorispherical = 3.0f;
constexpr std::size_t kNoteLength = 80;


struct SearchStep {
  Real pressure;   // step of the unit system
  Real tolerance;  // area tolerance
};

SearchStep unitSettings() {
  const Real units = engine().jobctl(Jobctl::kUnitSystem);
  if (units == 2.0f) return {0.0069f, 5.0f};
  if (units == 3.0f) return {0.0007f, 5.0f};
  return {1.0f, 0.1f};
}

// The allowable of a pass: the design allowable, or for an own material at the ambient
// temperature a fresh look-up, raised by 1/0.85 under a weld-factor note when asked.
Real passAllowable(Real designValue, Real material, Real ambient, bool withNote) {
  if (!(material > kOwnMaterialAbove)) return designValue;
  Real S = shells::allowableStressAt(material, ambient);
  // A material that answers no allowable at the ambient temperature keeps the design value.
  if (!(S > 0.0f)) return designValue;
  if (withNote) {
    std::array<char, kNoteLength> note{};
    Real limit = 0.0f, result = 0.0f, flag = 0.0f;
    MATNOTE(material, note, limit, S, ambient, result, flag);
    if (flag == 1.0f) S = static_cast<Real>(S / kWeldFactorNote);
  }
  return S;
}

// The shell's required thickness at the pressure, corrosion excluded; below 0: no rating for
// this kind of part.
double shellRequired(const ReinforcementCall& a, Real P, Real S, Real c) {
  const ComponentRecord& sh = a.shell;
  const Real type = sh(rec::kPartType);
  const I64 parent = static_cast<I64>(nozzleCell(0, Cmptab::kParentPart));
  if (type == 0.0f) {
    Real R = 0.0f;
    if (parent >= Component::kShell && parent <= Component::kRearShell) {
      const Real D = engine().cmptab.get(parent, Cmptab::kInsideDiameter);
      if (D > 0.0f) R = D / 2.0f;
    }
    return CYLTHK(P, sh(rec::kOutsideDiameter) / 2.0f, R, S, 1.0f, c, 0.0f) - c;
  }
  if (type >= static_cast<Real>(kFirstHeadType) && type <= static_cast<Real>(kLastHeadType)) {
    Real D = 0.0f;
    if (parent == Component::kFrontHead || parent == Component::kRearHead)
      D = engine().cmptab.get(parent + 2, Cmptab::kNozzleParentHeadInside);
    Real Do = D > 0.0f ? 0.0f : sh(rec::kOutsideDiameter);
    const Real shape = type == kTorispherical ? sh(rec::head::kFactorM) : sh(rec::head::kShapeValue);
    Real K = sh(rec::head::kFactorK);
    Real t = 0.0f, FA = 0.0f, t2 = 0.0f;
    K_SEMITK(P, Do, D, S, 1.0f, c, shape, K, type, 0.0f, 0.0f, 0.0f, sh(rec::head::kOuterCrownRadius), 0.0f, t, 0.0f,
             0.0f, 0.0f, 0.0f, 0.0f, FA, 0.0f, 0.0f, t2);
    return static_cast<double>(t) - c;
  }
  return -1.0;
}

struct Pass {
  Real S, Sn, c, cn;
};

// One pass of the search; returns the pressure reached.
Real search(const ReinforcementCall& a, const Pass& q, const SearchStep& settings) {
  const ReinforcementState& s = reinforcementState();
  const Real P = a.designPressure;
  const double fr2 = q.Sn < q.S ? q.Sn / q.S : 1.0;
  const double fr1 = s.sketchPage == 2 ? 1.0 : fr2;
  const double E1 = word(area::kJointEfficiency);
  const double ta = s.shellThicknessUsed - q.c;
  const double tna = a.nozzle(rec::kThickness) - q.cn;
  const double tia = tna - q.cn;
  const double designTr = a.shell(rec::kRequiredWithE2);
  const double X = s.X, hLim = s.hLimit;
  const double A4 = word(area::kA4), A5 = s.pad.A5;
  const double governing = s.requiredGoverning;
  const double dh = word(area::kOffCentreOpening);
  const double fr1Design = word(area::kFr1);
  const double teFactor = static_cast<double>(s.pad.teUsed) * s.fr4 * word(area::kPadFactor);
  double hInner = 0.0;
  if (s.h > 0.0f) {
    double inner = 2.5 * std::min(s.t, s.tn);
    if (a.firstNormalLimit > 0.0f && a.firstNormalLimit < inner) inner = a.firstNormalLimit;
    hInner = std::min(static_cast<double>(s.h) - a.nozzle(rec::kCorrosionAllowance), inner);
  }
  double A3 = word(area::kA3);
  Real Pt = P;
  bool settled = false;
  for (I64 step = 0; step < kSearchBound; ++step) {
    const double tr = shellRequired(a, Pt, q.S, q.c);
    const double trn = CYLTHK(Pt, a.nozzle(rec::kOutsideDiameter) / 2.0f, 0.0f, q.Sn, 1.0f, q.cn, 0.0f) - q.cn;
    word(area::kShellRequired) = static_cast<Real>(std::isfinite(tr) ? tr : 0.0);
    word(area::kNozzleRequired) = static_cast<Real>(std::isfinite(trn) ? trn : 0.0);
    const double ratio = tr / designTr;
    double A = governing * ratio;
    const double w = E1 * ta - tr;
    const double A1 = w * X - 2.0 * tna * w * (1.0 - fr1);
    if (!(A1 > 0.0)) {
      settled = true;
      break;
    }
    const double A2 = 2.0 * (tna - trn) * hLim * fr2;
    if (s.h > 0.0f) {
      const std::array<double, 3> forms{2.0 * tia * hInner * fr2, 5.0 * ta * tia * fr2, 5.0 * tia * tia * fr2};
      double least = 0.0;
      int positive = 0;
      for (double f : forms) {
        if (f > 0.0) least = positive++ == 0 ? f : std::min(least, f);
      }
      if (positive >= 2) A3 = least;
      A3 = std::max(A3, 0.0);
    }
    double Av = A1 + A2 + A3 + A4 + A5;
    if (dh > 0.0) {
      const double qh = E1 * ta - word(area::kOffCentreFactor) * tr;
      const double m = 2.0 * tna * qh * (1.0 - fr1Design);
      const double A1h = std::max(word(area::kOffCentreShellLength) * qh - m, 2.0 * (ta + tna) * qh - m);
      if (!(A1h > 0.0)) {
        settled = true;
        break;
      }
      const double A5h = (word(area::kOffCentrePadDimension) - dh - 2.0 * tna) * teFactor;
      const double Avh = A1h + A2 + A3 + A4 + A5h;
      const double Ah = word(area::kOffCentreRequiredArea) * ratio;
      const double Al = word(area::kRequiredArea) * ratio;
      if (std::fabs(Avh - Ah) <= std::fabs(Av - Al)) {
        A = Ah;
        Av = Avh;
      } else {
        A = Al;
      }
    }
    if (!std::isfinite(A) || !std::isfinite(Av)) {
      settled = true;
      break;
    }
    Pt = Av > A ? Pt + settings.pressure : Pt - settings.pressure;
    if (std::fabs(Av - A) < settings.tolerance) {
      settled = true;
      break;
    }
  }
  if (!settled) {
    traceLine("K_REINF: the pressure rating search reached its bound of " + std::to_string(kSearchBound) +
              " steps; the last pressure stands");
  }
  return Pt;
}

}  // namespace

void pressureRatings(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  const Real type = a.shell(rec::kPartType);
  const bool rated = type == 0.0f || (type >= static_cast<Real>(kFirstHeadType) && type <= static_cast<Real>(kLastHeadType));
  // Without a positive design tr the required area cannot be scaled: no rating.
  if (!rated || !(a.shell(rec::kRequiredWithE2) > 0.0f)) return;
  const SearchStep settings = unitSettings();
  const Real ambient = shells::defaultAmbientTemperature(static_cast<I64>(st.jobctl(Jobctl::kDesignCode)));
  const bool withPad = s.pad.A5 > 0.0f;

  // Pass 1: the design temperature, corroded.
  const Pass hot{s.Sv, s.Sn, a.shell(rec::kCorrosionAllowance), a.nozzle(rec::kCorrosionAllowance)};
  Real mawp = search(a, hot, settings);
  if (mawp < word(area::kDiv2Pmax)) mawp = word(area::kDiv2Pmax);
  a.result(57) = mawp;
  const Real hotPad = withPad ? s.Sp : 0.0f;

  // Pass 2: the ambient temperature, new.
  const Pass cold{passAllowable(s.Sv, a.shell(rec::kMaterial), ambient, true),
                  passAllowable(s.Sn, a.nozzle(rec::kMaterial), ambient, true), 0.0f, 0.0f};
  const Real map = search(a, cold, settings);
  a.result(58) = map;
  const Real coldPad = withPad ? passAllowable(s.Sp, a.padMaterial, ambient, false) : 0.0f;

  // The ratios of the last pass stand for the rest of the call.
  s.fr2 = cold.Sn < cold.S ? cold.Sn / cold.S : 1.0f;
  s.fr1 = s.sketchPage == 2 ? 1.0f : s.fr2;

  MAWP(st.jobctl(Jobctl::kComponentNumber), a.designTemperature, hotPad, mawp, ambient, coldPad, map);
}

Stage closingMessages(ReinforcementCall& a) {
  const ReinforcementState& s = reinforcementState();
  if (a.attachmentStatus == kStatusIntegral && s.pad.A5 > 0.0f && !(s.nozzleClass > kPlateClassAbove)) {
    MSGREG(msg::kNozzlePipePadStatusTwo, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  if (a.firstNormalLimit > s.hLimit) {
    MSGREG(msg::kNozzleNormalLimitAboveCode, 0, 0, 0, a.firstNormalLimit, s.hLimit, 0.0f, 0.0f);
    engine().calcwork(area::kNormalLimitFromTable) = 0.0f;
  }
  return Stage::kDone;
}

}  // namespace durno::nozzle
