#include "flanges/flange_rating.hpp"

#include <algorithm>
#include <string>

#include "frame/units.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "report/message_catalogue.hpp"

namespace durno {
namespace {

// The value of the cfg 2 / TEMA 100 needed bolt circle that the hub step last formed: it is
// kept between calls of one run (0 at the start of a run).
struct FlgrtKept {
  Real f1 = 0.0f;
};

constexpr Real kBoltTolerance = 0.001f;   // in: a bolt matches a row up to this much above it
constexpr Real kHalfInch = 0.5f;
constexpr Real kThreeEighths = 0.375f;
constexpr Real kEighth = 0.125f;
constexpr Real kQuarter = 0.25f;
constexpr Real kCircleTolerance = 0.001f;  // in taken off each needed diameter
constexpr Real kTemaRelaxed = 4.0f;
constexpr Real kTemaRadial = 100.0f;
constexpr Real kClassLap = 2.0f;
constexpr Real kClassHub = 3.0f;
constexpr Real kTypeLapPlain = 32.0f;
constexpr Real kTypeIntegralRing = 15.0f;
constexpr std::size_t kProgressLength = 80;

}  // namespace

void K_FLGRT(Real type1, Real type2, Real A, Real C, Real n, Real db, Real rule, Real lookonly, Real D1, Real D2,
             Real& Dhmax, Real& Dh1, Real& Dh2, Real& leg1, Real& leg2, Real& Dq1, Real& Dq2, Real& lr1, Real& lr2,
             Real class1, Real class2, Real& lq1, Real& lq2, I64 cfg, Real tema, Real lap, Real /*unused27*/,
             Real /*unused28*/, Real& Go1, Real& Go2, Real& N1, Real& N2, I64& k, Real comp2, Real quiet1, Real Bmin,
             Real& smin) {
  EngineState& st = engine();
  Real& current = st.jobctl(Jobctl::kComponentNumber);
  const Real L = st.jobctl(Jobctl::kLengthFactor) > 0.0f ? st.jobctl(Jobctl::kLengthFactor) : 1.0f;
  const bool fullFace = st.inpval(Inpval::kFullFaceGasketOption) == 1.0f;
  const bool side2 = type2 > 0.0f;

  std::string line = " K_FLGRT - Flange rating - component: " + intField(wholePart(current), 5);
  line.resize(kProgressLength, ' ');
  HostProgress(1, line);

  // Side 2 takes gasket 1 unless it is a flange of a configuration that carries its own.
  if (side2) {
    const Real entry = current;
    current = comp2;
    if (cfg != 4 || class2 > 4.0f) {
      Go2 = Go1;
      N2 = N1;
    } else if (!(Go2 > 0.0f) || !(N2 > 0.0f)) {
      MSGREG(msg::kSideTwoGasketMissing, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    current = entry;
  }

  // Gasket fit between the bore limit and the bolts.
  const Real Gi1 = Go1 - 2.0f * N1;
  if (Bmin > 0.0f && Gi1 < Bmin) MSGREG(msg::kGasketInsideBelowLimit, 0, 0, 0, Bmin, Gi1, 0.0f, 0.0f);
  const Real lim = fullFace ? A : C - kHalfInch * L;
  if (lim < Go1) MSGREG(msg::kGasketBeyondBoltLimit, 0, 0, 0, lim, Go1, 0.0f, 0.0f);
  if (side2) {
    const Real Gi2 = Go2 - 2.0f * N2;
    if (Gi2 < Bmin) MSGREG(msg::kGasketInsideBelowLimit, 0, 0, 0, Bmin, Gi2, 0.0f, 0.0f);
    if (lim < Go2) MSGREG(msg::kGasketBeyondBoltLimit, 0, 0, 0, lim, Go2, 0.0f, 0.0f);
  }

  // Bolt-circle candidates of the rule flag.
  const Real c1 = D1 + 2.0f * N1 + kHalfInch * L + db;
  const Real c2 = Dh1 + kThreeEighths * L + db;
  const Real c3 = D2 + 2.0f * N2 + kHalfInch * L + db;
  const Real c4 = Dh2 + kThreeEighths * L + db;
  const Real cmax = std::max({c1, c2, c3, c4});

  // Bolt size row. A bolt above every row gets the index count + 1; the rows read below are
  // then the last row of the table, never one beyond it.
  const BoltTable& bt = st.bolttab;
  const I64 count = std::clamp<I64>(bt.count, 0, static_cast<I64>(bt.nominal.size()));
  k = count + 1;
  for (I64 i = 1; i <= count; ++i) {
    if (db / L <= bt.nominal(static_cast<std::size_t>(i)) + kBoltTolerance) {
      k = i;
      break;
    }
  }
  if (k > count) MSGREG(msg::kBoltAboveTable, 0, 0, 0, db, 0.0f, 0.0f, 0.0f);
  if (lookonly == 1.0f) return;

  const std::size_t row = static_cast<std::size_t>(std::min(k, count));
  auto cell = [row](const Words<40>& column) { return row >= 1 ? column(row) : 0.0f; };
  const Real E = cell(bt.edge) * L;
  const Real R = cell(bt.radial) * L;
  const Real Ep = (cfg == 1 && tema == kTemaRadial) ? R : E;
  const Real Bs = n > 0.0f ? C * units::kPiFourDigitsReal / n : 0.0f;

  // Lap-joint stubs: the bolt circle must clear the stub and its weld.
  auto stub = [&](Real D, Real& lr, Real& Dh, Real Go, Real& leg, bool raise) {
    const Real d1 = D + 2.0f * lr + 2.0f * lap;
    const Real d2 = d1 + kHalfInch * L + db;
    Dh = d2 - 2.0f * Ep;
    if (C < d2) MSGREG(msg::kBoltCircleClearsNoStub, 0, 0, 0, d2, C, 0.0f, 0.0f);
    if (Dh < D || C < d2) Dh = D;
    if (Go < d1 && raise) MSGREG(msg::kGasketBelowStub, 0, 0, 0, d1, Go, 0.0f, 0.0f);
    if (C < d2 || Go < d1) lr = 0.0f;
    if (lr == 0.0f && raise) MSGREG(msg::kLooseRingLegZero, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    leg = lr;
  };
  if (class2 == kClassLap) {
    if (type2 != kTypeLapPlain) {
      stub(D2, lr2, Dh2, Go2, leg2, true);
    } else {
      Dh2 = D2;
      lr2 = 0.0f;
      leg2 = 0.0f;
    }
  }
  if (class1 == kClassLap) {
    if (type1 == kTypeLapPlain) {
      Dh1 = D1;
      lr1 = 0.0f;
      leg1 = 0.0f;
    } else {
      stub(D1, lr1, Dh1, Go1, leg1, quiet1 == 0.0f);
    }
  }
  Dhmax = std::max(Dh1, Dh2);

  smin = cell(bt.spacing) * L;
  if (Bs < smin) MSGREG(msg::kBoltSpacingBelowMinimum, 0, 0, 0, Bs, smin, 0.0f, 0.0f);

  Real& f1 = st.kept<FlgrtKept>().f1;
  if (class2 >= kClassHub || class1 >= kClassHub) f1 = Dh1 + 2.0f * (class1 == kClassHub ? R : E);

  // The bolt circle the hubs and welds need.
  Real Cq = Dhmax + 2.0f * Ep - kCircleTolerance * L;
  if (cfg == 2 && tema == kTemaRadial) Cq = std::max(Dh2 + db, f1) - kCircleTolerance * L;
  if (rule > 0.0f) Cq = cmax;
  if (C < Cq) {
    if (class2 != 1.0f) {
      Dq2 = Dh2;
      lq2 = leg2;
    }
    if (class1 != 1.0f) {
      Dq1 = Dh1;
      lq1 = leg1;
    }
    const Real m = std::max(Dq2, Dq1);
    if (type1 != kTypeIntegralRing) MSGREG(msg::kBoltCircleTooSmall, 0, 0, 0, C, Cq, 0.0f, 0.0f);
    const bool mark = (class2 == 0.0f && !(Dq2 > Dq1)) || (class2 == 1.0f && Dh1 < Dq2) ||
                      (class1 == 1.0f && Dh2 < Dq1);
    if (mark && tema < kTemaRelaxed) MSGREG(msg::kHubMark, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    if (mark && tema == kTemaRelaxed) MSGREG(msg::kHubMarkTema4, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    if (class2 == 0.0f && Dh1 < Dh2) MSGREG(msg::kSideOneHubBelowSideTwo, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    const Real Cq2 = m + 2.0f * Ep - kCircleTolerance * L;
    if (C < Cq2 && tema < kTemaRelaxed) MSGREG(msg::kBoltCircleClearsNoHub, 0, 0, 0, Cq2, C, 0.0f, 0.0f);
    if (C < Cq2 - kQuarter * L && tema == kTemaRelaxed) {
      MSGREG(msg::kBoltCircleClearsNoHub, 0, 0, 0, Cq2 - kQuarter * L, C, 0.0f, 0.0f);
    }
  }

  // Flange outside diameter and the gasket clearance to the bolts.
  const Real Aq = C + 2.0f * E - kCircleTolerance * L;
  if (tema < kTemaRelaxed && A < Aq) MSGREG(msg::kFlangeOutsideTooSmall, 0, 0, 0, Aq, A, 0.0f, 0.0f);
  if (tema == kTemaRelaxed && A < Aq - kQuarter * L) {
    MSGREG(msg::kFlangeOutsideTooSmall, 0, 0, 0, Aq - kQuarter * L, A, 0.0f, 0.0f);
  }
  const Real lim2 = fullFace ? A : C - db - kEighth * L;
  if (lim2 < Go1) MSGREG(msg::kGasketBeyondBoltLimit, 0, 0, 0, lim2, Go1, 0.0f, 0.0f);
  if (lim2 < Go2) MSGREG(msg::kGasketBeyondBoltLimit, 0, 0, 0, lim2, Go2, 0.0f, 0.0f);
}

}  // namespace durno
