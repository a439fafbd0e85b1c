// K_FLFCAL: the calculation pass of the reverse flange configuration (configuration code 18).
//
// The flange is designed in the order of the Appendix 2 procedure: bolt size and bolt circle,
// loads and moment arms, the reverse-flange factors of Appendix 2-13, gasket and bolt loads and
// the number of bolts, the moments, the thickness on the Appendix 2 stress limits, the TEMA
// bolt spacing correction of the moment, and the Appendix 2-14 rigidity index, which may
// raise the thickness. The moment of a reverse flange takes HG = W - H and the design moment
// M0 = max(Mg, |Mo|) times the spacing factor.

#include "flanges/reverse_flange.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "flanges/flange_factors.hpp"
#include "flanges/flange_services.hpp"
#include "frame/units.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "materials/material_defaults.hpp"
#include "materials/prop.hpp"
#include "report/composer.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

ReverseFlangeResult& reverseFlangeResult() { return engine().kept<ReverseFlangeResult>(); }

namespace {

constexpr Real kAmbientF = 70.0f;
constexpr Real kAmbientC = 20.0f;
constexpr Real kDefaultBoltInch = 0.75f;        // 3/4 in
constexpr Real kDefaultBoltMetric = 0.7874016f;  // M20, in inches
constexpr I64 kFallbackRow = 4;                  // the row of a wanted bolt that matches none
constexpr Real kModulusMillions = 1.0e6f;
constexpr Real kHubStressFactor = 1.5f;          // SH limit: 1.5 Sfo
constexpr Real kShellStressFactor = 2.5f;        // and 2.5 Sno
constexpr Real kIntegralRigidity = 52.14f;       // Appendix 2-14, integral flanges
constexpr Real kLooseRigidity = 109.4f;          // Appendix 2-14, loose flanges
constexpr Real kIntegralKI = 0.3f;
constexpr Real kLooseKL = 0.2f;
constexpr I64 kLooseKind = 2;
constexpr I64 kIntegralKind = 1;
constexpr I64 kNoCorrectionOption = 2;           // spacing option: no TEMA correction
constexpr I64 kBoltAreaLoadOption = 2;           // seating load option: W = Ab Sa
constexpr I64 kFirstMetricSeries = 2;            // bolt series 2-6 are metric
constexpr I64 kLastMetricSeries = 6;

// Bounds of the searches, well past any real flange.
constexpr Real kMostBolts = 400.0f;
constexpr int kMostThicknessSteps = 1000;
constexpr int kMostRigiditySteps = 1000;
constexpr int kMostSpacingPasses = 1000;

std::string fmt(const char* format, double a, double b = 0.0) {
  char buf[160];
  std::snprintf(buf, sizeof buf, format, a, b);
  return buf;
}

// True when every real of the record is a finite number.
bool allFinite(const ReverseFlangeResult& r) {
  const Real all[] = {
      r.gasketMaterial, r.flangeMaterial, r.shellMaterial, r.P, r.A, r.B, r.g0, r.g1, r.Bp, r.G, r.C, r.h,
      r.Td, r.t, r.N, r.dBin, r.Ta, r.Sa, r.Sb, r.m, r.y, r.Sfo, r.Sfa, r.Sno, r.Sna, r.SHa1, r.SHa2, r.SHa,
      r.H, r.HD, r.HT, r.hD, r.h0, r.hT, r.hG, r.K, r.g1g0, r.hh0, r.e, r.alpha, r.Tr, r.Ur, r.Yr, r.d, r.T,
      r.U, r.Y, r.Z, r.dB, r.Ar, r.b0, r.b, r.Hp, r.Wm1, r.Wm2, r.Am1, r.Am2, r.Am, r.n, r.Ab, r.W, r.HG, r.Mg,
      r.Mo, r.MoAbs, r.M0, r.L, r.SH, r.SR, r.ST1, r.ST1Abs, r.ST2, r.ST2Abs, r.avg1, r.avg2, r.avg3, r.F, r.V,
      r.f, r.L1, r.L2, r.dh, r.Cmax, r.Cmin, r.R, r.spacing, r.spacingMin, r.spacingMax, r.Cf, r.t2dB, r.STl,
      r.E, r.KL, r.J, r.KI, r.tfin, r.c};
  for (const Real v : all)
    if (!std::isfinite(v)) return false;
  return true;
}

class ReverseFlangeDesign {
 public:
  explicit ReverseFlangeDesign(ReverseFlangeResult& r) : st_(engine()), r_(r) {}

  void run() {
    start();
    materials();
    dimensions();
    selectRow(wantedRow());
    if (!sizeBolting()) return;
    bool fromMoments = true;
    for (int spacingPasses = 0;;) {
      if (fromMoments) moments();
      thicknessLoop();
      afterThicknessLoop();
      if (spacingPasses < kMostSpacingPasses && spacingCorrection()) {
        if (++spacingPasses == kMostSpacingPasses)
          traceLine(" K_FLFCAL: the bolt spacing correction reached its bound of passes; the design stands");
        if (!spacingCheck()) return;
        fromMoments = true;
        continue;
      }
      rigidity();
      if (rigiditySteps_ == 1) {
        // The second pass, from the thickness loop: the thickness the rigidity index asks for.
        if (!thicknessGiven()) r_.t = tr_ - step_;
        secondPass_ = true;
        fromMoments = false;
        continue;
      }
      // A later rigidity step that raised the thickness: the flange takes it.
      if (!thicknessGiven() && tr_ > r_.t) r_.t = tr_;
      break;
    }
    finish();
  }

 private:
  Real item(std::size_t k) const { return st_.inpval(k); }
  bool thicknessGiven() const { return tg_ > 0.0f; }
  bool numberGiven() const { return ng_ > 0.0f; }
  bool loose() const { return kind_ == kLooseKind; }

  // 1.
  void start() {
    const I64 units = wholePart(item(Inpval::kUnitSystem));
    RLUNIT(units);
    st_.jobctl(Jobctl::kDesignCode) = item(Inpval::kDesignCode);
    st_.jobctl(Jobctl::kUnitSystem) = item(Inpval::kUnitSystem);
    st_.jobctl(Jobctl::kFactorUnitSystem) = item(Inpval::kUnitSystem);
    us_ = !(item(Inpval::kUnitSystem) >= 2.0f);
    r_ = ReverseFlangeResult{};
    const Real c19 = item(Inpval::kCorrosionAllowance);
    if (c19 > 0.0f) st_.setblk(Setblk::kMainCorrosionAllowance) = c19;
    r_.c = c19 > 0.0f ? c19 : st_.setblk(Setblk::kMainCorrosionAllowance);
    r_.Cf = 1.0f;
    cul_ = st_.jobctl(Jobctl::kLengthFactor);
    if (!(cul_ > 0.0f)) cul_ = us_ ? 1.0f : units::kMillimetresPerInchReal;
    step_ = st_.jobctl(Jobctl::kThicknessIncrement);
    clearance_ = st_.jobctl(Jobctl::kDimensionIncrement);
    if (!(step_ > 0.0f)) step_ = us_ ? 0.0625f : 1.0f;
    if (!(clearance_ > 0.0f)) clearance_ = us_ ? 0.125f : 3.0f;
  }

  // 2. Allowable stresses and gasket factors, an entered value taking the place of the
  // material's; the lookups receive the record's temperatures, which they may change.
  void materials() {
    const FlangeFactorMaterials& mats = flangeFactorMaterials();
    r_.gasketMaterial = mats.gasket();
    r_.flangeMaterial = mats.flange();
    r_.shellMaterial = mats.shell();
    r_.Td = item(Inpval::kDesignTemperature);
    r_.Ta = us_ ? kAmbientF : kAmbientC;
    auto lookup = [&](PropertyCode code, Real material, Real& temperature, std::size_t word = 1) {
      PROP(code, material, temperature, 0.0f, 0.0f);
      return st_.matprop.value(word);
    };
    auto entered = [&](Real looked, std::size_t k) { return item(k) > 0.0f ? item(k) : looked; };
    r_.Sa = entered(lookup(PropertyCode::kAllowableStress, mats.bolting(), r_.Ta), Inpval::kBoltAmbientAllowableStress);
    r_.Sb = entered(lookup(PropertyCode::kAllowableStress, mats.bolting(), r_.Td), Inpval::kBoltAllowableStress);
    lookup(PropertyCode::kSecondBlock, mats.gasket(), r_.Td);
    r_.m = entered(st_.matprop.value(Matprop::kGasketFactor), Inpval::kGasketFactor);
    r_.y = entered(st_.matprop.value(Matprop::kGasketSeatingStress), Inpval::kGasketSeatingStress);
    r_.Sfo = entered(lookup(PropertyCode::kAllowableStress, mats.flange(), r_.Td), Inpval::kFlangeAllowableStress);
    r_.Sfa = entered(lookup(PropertyCode::kAllowableStress, mats.flange(), r_.Ta), Inpval::kFlangeAmbientAllowableStress);
    r_.E = lookup(PropertyCode::kModulus, mats.flange(), r_.Td) * kModulusMillions;
    r_.Sno = entered(lookup(PropertyCode::kAllowableStress, mats.shell(), r_.Td), Inpval::kReverseShellStress);
    r_.Sna = entered(lookup(PropertyCode::kAllowableStress, mats.shell(), r_.Ta), Inpval::kReverseShellAmbientStress);
    r_.SHa1 = kHubStressFactor * r_.Sfo;
    r_.SHa2 = kShellStressFactor * r_.Sno;
    r_.SHa = std::min(r_.SHa1, r_.SHa2);
  }

  // 3.
  void dimensions() {
    const Real c = r_.c;
    const Real units = item(Inpval::kUnitSystem);
    const Real pressureFactor = units == 2.0f ? 0.1f : (units == 3.0f ? 0.01f : 1.0f);
    r_.P = item(Inpval::kDesignPressure) * pressureFactor;
    r_.A = item(Inpval::kReverseOutsideDiameter);
    r_.B = item(Inpval::kReverseLoadDiameter) - 2.0f * c;
    r_.Bp = item(Inpval::kReverseRingBore) - c;
    r_.g0 = item(Inpval::kReverseHubSmallEnd) - c;
    r_.g1 = item(Inpval::kReverseHubAtRing) - c;
    r_.G = item(Inpval::kReverseGasketDiameter);
    circleGiven_ = item(Inpval::kReverseBoltCircle) > 0.0f;
    if (circleGiven_) r_.C = item(Inpval::kReverseBoltCircle);
    r_.h = item(Inpval::kReverseHubLength);
    tg_ = item(Inpval::kReverseThickness) - c;
    r_.N = item(Inpval::kReverseGasketWidth);
    r_.dBin = item(Inpval::kReverseBoltDiameter);
    r_.L1 = item(Inpval::kReverseLength1);
    r_.L2 = item(Inpval::kReverseLength2);
    ng_ = item(Inpval::kReverseBoltCount);
    spacingOption_ = wholePart(item(Inpval::kReverseSpacingOption));
    kind_ = wholePart(item(Inpval::kReverseFlangeKind));
    if (kind_ == 0) kind_ = kIntegralKind;
    loadOption_ = item(Inpval::kReverseSeatingLoadOption);
  }

  // The wanted bolt: the entered diameter, else M20 when the bolt series in use is metric,
  // else 3/4 in.
  I64 wantedRow() {
    Real dB = r_.dBin;
    if (!(dB > 0.0f)) {
      Real series = item(Inpval::kBoltSeriesCode);
      if (!(series > 0.0f)) series = st_.jobctl(Jobctl::kDefaultBoltSeries);
      const I64 s = wholePart(series);
      const bool metric = s >= kFirstMetricSeries && s <= kLastMetricSeries;
      dB = (metric ? kDefaultBoltMetric : kDefaultBoltInch) * cul_;
    }
    // 4. The last row that matches the wanted diameter, else row 4.
    const Real tolerance = us_ ? 0.001f : 0.1f;
    const BoltTable& bt = st_.bolttab;
    const I64 count = std::min<I64>(bt.count, 40);
    I64 row = 0;
    for (I64 k = 1; k <= count; ++k)
      if (std::fabs(dB - bt.nominal(static_cast<std::size_t>(k)) * cul_) <= tolerance) row = k;
    return row > 0 ? row : kFallbackRow;
  }

  void selectRow(I64 row) {
    const BoltTable& bt = st_.bolttab;
    row_ = row;
    const auto k = static_cast<std::size_t>(row);
    r_.dB = bt.nominal(k) * cul_;
    r_.Ar = bt.rootArea(k) * cul_ * cul_;
    r_.R = bt.radial(k) * cul_;
    r_.spacingMin = bt.spacing(k) * cul_;
  }

  // Steps 5 to 10, from a newly selected bolt row; false when the flange cannot be designed.
  bool sizeBolting() {
    for (;;) {
      boltCircle();
      loads();
      if (!factors()) return false;
      gasketAndBolts();
      const int outcome = spacingOfRow();
      if (outcome < 0) return false;
      if (outcome == 0) return true;
    }
  }

  // 5.
  void boltCircle() {
    r_.dh = r_.dB + clearance_;
    r_.Cmax = loose() ? r_.A - r_.dh - clearance_ : r_.A - 2.0f * r_.g1 - r_.dh;
    r_.Cmin = r_.Bp + 2.0f * r_.R;
    if (!circleGiven_) {
      r_.C = std::max(r_.C, r_.Cmin);
      r_.C = std::min(r_.C, r_.Cmax);
    }
  }

  // 6.
  void loads() {
    r_.H = units::kPiFourDigitsReal * 0.25f * r_.G * r_.G * r_.P;
    r_.HD = units::kPiFourDigitsReal * 0.25f * r_.B * r_.B * r_.P;
    r_.HT = r_.H - r_.HD;
    r_.hD = loose() ? (r_.C - r_.B) / 2.0f : (r_.C + r_.g1 - 2.0f * r_.g0 - r_.B) / 2.0f;
    if (r_.g0 > 0.0f && r_.A > 0.0f) r_.h0 = std::sqrt(r_.A * r_.g0);
    r_.hT = 0.5f * (r_.C - (r_.B + r_.G) / 2.0f);
    r_.hG = (r_.C - r_.G) / 2.0f;
    if (r_.Bp > 0.0f) r_.K = r_.A / r_.Bp;
    if (r_.g0 > 0.0f && r_.h0 > 0.0f) {
      r_.g1g0 = r_.g1 / r_.g0;
      r_.hh0 = r_.h / r_.h0;
    }
  }

  // 7. False (after the trace line, the message and a record of zeros) when the flange has
  // no ring, or an integral flange has no hub to give its factors.
  bool factors() {
    if (!(r_.Bp > 0.0f) || !(r_.K > 1.0f) || !std::isfinite(r_.K)) return refuse("a ring with A not above B'");
    if (!loose()) {
      if (r_.g1g0 > 0.0f && r_.hh0 > 0.0f && std::isfinite(r_.g1g0) && std::isfinite(r_.hh0)) {
        Real FL = 0, VL = 0;
        HUBFACT(r_.g1g0, r_.hh0, r_.F, r_.V, r_.f, FL, VL);
      }
      if (!(r_.h0 > 0.0f)) return refuse("h0 = 0");
      if (!(r_.V > 0.0f)) return refuse("hub factor V = 0");
    }
    if (r_.h0 > 0.0f) r_.e = r_.F / r_.h0;
    KFACTS(r_.K, r_.T, r_.U, r_.Y, r_.Z);
    r_.alpha = (0.668f * (r_.K + 1.0f) / r_.Y + 1.0f) / (r_.K * r_.K);
    r_.Tr = ((r_.Z + 0.3f) / (r_.Z - 0.3f)) * r_.alpha * r_.T;
    r_.Ur = r_.alpha * r_.U;
    r_.Yr = r_.alpha * r_.Y;
    if (r_.V > 0.0f) r_.d = r_.Ur * r_.h0 * r_.g0 * r_.g0 / r_.V;
    if (!loose() && !(r_.d > 0.0f)) return refuse("factor d = 0");
    return true;
  }

  // 8 and 9.
  void gasketAndBolts() {
    const Real k1 = us_ ? 0.5f : 2.5f;
    const Real k2 = us_ ? 1.0f : units::kMillimetresPerInchReal;
    r_.b0 = r_.N / 2.0f;
    r_.b = r_.b0 > 0.25f * k2 ? k1 * std::sqrt(r_.b0) : r_.b0;
    r_.Hp = 2.0f * r_.b * units::kPiFourDigitsReal * r_.G * r_.m * r_.P;
    r_.Wm1 = r_.H + r_.Hp;
    r_.Wm2 = units::kPiFourDigitsReal * r_.b * r_.G * r_.y;
    // A bolt allowable stress of 0 leaves the required area unbounded: the count search then
    // runs to its bound, and the area that cannot be formed is recorded as 0.
    const bool unbounded = !(r_.Sb > 0.0f) || !(r_.Sa > 0.0f);
    r_.Am1 = r_.Sb > 0.0f ? r_.Wm1 / r_.Sb : 0.0f;
    r_.Am2 = r_.Sa > 0.0f ? r_.Wm2 / r_.Sa : 0.0f;
    r_.Am = std::max(r_.Am1, r_.Am2);
    if (numberGiven()) {
      r_.n = ng_;
      r_.Ab = r_.n * r_.Ar;
      if (r_.Am > r_.Ab || unbounded) raiseNoValues(msg::kReverseFlangeBoltsShort);
      return;
    }
    while (unbounded || r_.Ab < r_.Am) {
      if (r_.n >= kMostBolts) {
        traceLine(fmt(" K_FLFCAL: the bolt count reached its bound of 400 bolts (Ab %.4g, Am %.4g)", r_.Ab, r_.Am));
        raiseNoValues(msg::kReverseFlangeBoltsShort);
        break;
      }
      r_.n += 4.0f;
      r_.Ab = r_.n * r_.Ar;
    }
  }

  // 10. 0: the spacing stands; 1: the next row is selected (steps 5-10 again); -1: no bolts.
  int spacingOfRow() {
    if (!(r_.n > 0.0f)) {
      refuse("no bolts");
      return -1;
    }
    r_.spacing = units::kPiFourDigitsReal * r_.C / r_.n;
    if (r_.spacing < r_.spacingMin && !numberGiven()) {
      if (row_ >= st_.bolttab.count) {
        traceLine(fmt(" K_FLFCAL: the last bolt size still spaces %.4g below its minimum %.4g; the design goes on with it",
                      r_.spacing, r_.spacingMin));
        return 0;
      }
      selectRow(row_ + 1);
      r_.n = 0.0f;
      r_.Ab = 0.0f;
      return 1;
    }
    return 0;
  }

  // Step 10 again after a spacing correction: a spacing below the minimum takes the next
  // bolt size. False when the flange cannot be designed.
  bool spacingCheck() {
    const int outcome = spacingOfRow();
    if (outcome < 0) return false;
    if (outcome == 1) return sizeBolting();
    return true;
  }

  // 11.
  void moments() {
    r_.t2dB = 1.5f * r_.dB + 0.5f * r_.dB;
    r_.W = loadOption_ == static_cast<Real>(kBoltAreaLoadOption) ? r_.Ab * r_.Sa : (r_.Am + r_.Ab) * r_.Sa / 2.0f;
    r_.HG = r_.W - r_.H;
    r_.Mg = r_.W * r_.hG;
    r_.Mo = r_.HD * r_.hD + r_.HT * r_.hT + r_.HG * r_.hG;
    r_.MoAbs = std::fabs(r_.Mo);
    if (r_.Cf < 1.0f || spacingOption_ == kNoCorrectionOption) r_.Cf = 1.0f;
    r_.M0 = std::max(r_.Mg, r_.MoAbs) * r_.Cf;
    once_ = false;
  }

  Real Lof(Real t) const { return (t * r_.e + 1.0f) / r_.Tr + t * t * t / r_.d; }

  // 12.
  void thicknessLoop() {
    if (!secondPass_) {
      r_.t = 0.0f;
      r_.stressFailure = 1;
    } else if (!thicknessGiven() && tr_ > r_.t) {
      r_.t = tr_;
      r_.spacingMax = spacingMaxAt(r_.t);
    }
    int steps = 0;
    while (r_.stressFailure == 1 && !once_) {
      if (++steps > kMostThicknessSteps) {
        traceLine(fmt(" K_FLFCAL: no thickness up to %.4g passes the stress limits; the thickness reached stands", r_.t));
        break;
      }
      if (thicknessGiven()) {
        r_.t = tg_;
      } else {
        r_.t += step_;
        r_.spacingMax = spacingMaxAt(r_.t);
      }
      if (kind_ == kIntegralKind) {
        if (r_.t2dB > r_.t && !thicknessGiven()) r_.t = r_.t2dB;
        stresses();
      } else {
        r_.STl = r_.Yr * r_.M0 / (r_.t * r_.t * r_.Bp);
      }
      r_.avg1 = (r_.SH + r_.SR) / 2.0f;
      r_.avg2 = (r_.SH + r_.ST1Abs) / 2.0f;
      r_.avg3 = (r_.SH + r_.ST2Abs) / 2.0f;
      if (thicknessGiven()) once_ = true;
      r_.stressFailure = fails() ? 1 : 0;
    }
  }

  // The stresses of an integral reverse flange at t (Appendix 2-13). The tangential stress at
  // the bore carries the factor (1 + 2te/3) on its 2K^2 term, as the Code writes it.
  void stresses() {
    const Real t = r_.t;
    const Real te = t * r_.e;
    const Real K2 = r_.K * r_.K;
    r_.L = Lof(t);
    r_.SH = r_.f * r_.M0 / (r_.L * r_.g1 * r_.g1 * r_.Bp);
    r_.SR = (1.33f * te + 1.0f) * r_.M0 / (r_.L * t * t * r_.Bp);
    r_.ST1 = r_.Yr * r_.M0 / (t * t * r_.Bp) - r_.Z * r_.SR * (0.67f * te + 1.0f) / (1.33f * te + 1.0f);
    r_.ST1Abs = std::fabs(r_.ST1);
    r_.ST2 = (r_.M0 / (t * t * r_.Bp)) * (r_.Y - 2.0f * K2 * (1.0f + 2.0f * te / 3.0f) / ((K2 - 1.0f) * r_.L));
    r_.ST2Abs = std::fabs(r_.ST2);
  }

  bool fails() const {
    const Real S = r_.Sfo;
    if (kind_ != kIntegralKind) return r_.STl > S;
    return r_.SH > r_.SHa || r_.SR > S || r_.ST1Abs > S || r_.ST2Abs > S || r_.avg1 > S || r_.avg2 > S ||
           r_.avg3 > S;
  }

  Real spacingMaxAt(Real t) const { return 2.0f * r_.dB + 6.0f * t / (r_.m + 0.5f); }

  // 13.
  void afterThicknessLoop() {
    if (r_.stressFailure == 1) raiseNoValues(msg::kReverseFlangeOverstressed);
    r_.spacingMax = spacingMaxAt(r_.t);
  }

  // 14. True when the design goes back to step 10.
  bool spacingCorrection() {
    if (spacingOption_ >= kNoCorrectionOption) {
      raiseNoValues(msg::kReverseFlangeNoSpacingCorrection);
      return false;
    }
    const Real ratio = r_.spacingMax > 0.0f ? r_.spacing / r_.spacingMax : 0.0f;
    const Real cf = ratio > 0.0f ? std::sqrt(ratio) : 0.0f;
    if (cf > 1.0f && !numberGiven()) {
      r_.Cf = cf;
      r_.n += 4.0f;
      r_.Ab = r_.n * r_.Ar;
      return true;
    }
    if (cf < 1.0f && !belowTaken_) {
      belowTaken_ = true;
      r_.Cf = 1.0f;
      return true;
    }
    if (cf > 1.0f && numberGiven() && givenRetries_ <= 2) {
      ++givenRetries_;
      r_.Cf = cf;
      return true;
    }
    return false;
  }

  // 15. The rigidity index, the thickness raised by steps while it is above 1.
  void rigidity() {
    ++rigiditySteps_;
    if (loose()) r_.ST1Abs = r_.STl;
    if (!(r_.E > 0.0f)) {
      if (rigiditySteps_ == 1) {
        traceLine(" K_FLFCAL: the flange material has no modulus of elasticity; the rigidity index is not evaluated");
        MSGREG(msg::kReverseFlangeNoModulus, 1, 0, 0, r_.flangeMaterial, r_.Td, 0.0f, 0.0f);
      }
      r_.J = 0.0f;
      tr_ = r_.t;
      return;
    }
    r_.J = 999.0f;
    tr_ = r_.t;
    const Real lnK = std::log(r_.K);
    for (int steps = 0; r_.J > 1.0f; ++steps) {
      if (loose()) {
        r_.KL = kLooseKL;
        r_.J = kLooseRigidity * r_.M0 / (r_.E * tr_ * tr_ * tr_ * r_.KL * lnK);
      } else {
        r_.KI = kIntegralKI;
        r_.J = kIntegralRigidity * r_.V * r_.M0 / (Lof(tr_) * r_.E * r_.g0 * r_.g0 * r_.KI * r_.h0);
      }
      if (thicknessGiven()) break;
      if (r_.J > 1.0f) {
        if (steps >= kMostRigiditySteps) {
          traceLine(fmt(" K_FLFCAL: the rigidity index is still %.4g at %.4g; the thickness reached stands", r_.J, tr_));
          break;
        }
        tr_ += step_;
      }
    }
  }

  // 17. A given thickness is reported as entered, a designed one with its allowance. Inputs
  // beyond the range of single-precision arithmetic leave no value that is not a number.
  void finish() {
    r_.tfin = thicknessGiven() ? item(Inpval::kReverseThickness) : r_.t + r_.c;
    if (!allFinite(r_)) refuse("a value beyond the range of the calculation");
  }

  bool refuse(const char* what) {
    const Real A = std::isfinite(r_.A) ? r_.A : 0.0f;
    const Real Bp = std::isfinite(r_.Bp) ? r_.Bp : 0.0f;
    traceLine(std::string(" K_FLFCAL: the reverse flange cannot be designed (") + what + "); its results are 0");
    MSGREG(msg::kReverseFlangeGeometry, 1, 0, 0, A, Bp, 0.0f, 0.0f);
    r_ = ReverseFlangeResult{};
    return false;
  }

  static void raiseNoValues(const Message& m) { MSGREG(m, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f); }

  EngineState& st_;
  ReverseFlangeResult& r_;
  bool us_ = true;
  Real cul_ = 1.0f, step_ = 0.0f, clearance_ = 0.0f;
  Real tg_ = 0.0f, ng_ = 0.0f, loadOption_ = 0.0f;
  I64 spacingOption_ = 0, kind_ = kIntegralKind, row_ = 0;
  bool circleGiven_ = false;
  bool secondPass_ = false, once_ = false;
  bool belowTaken_ = false;
  int givenRetries_ = 0, rigiditySteps_ = 0;
  Real tr_ = 0.0f;
};

}  // namespace

void K_FLFCAL() {
  ReverseFlangeDesign design(reverseFlangeResult());
  design.run();
}

}  // namespace durno
