// The shell and channel stresses of a UHX-13 case and the elastic-plastic decision, on the work
// words of the worked exchanger (configuration a, h = 1.5 in entered): ao = 14, as = ac = 15,
// Ds = Dc = 30, ts = tc = 0.75 in; beta s = beta c = 0.378532 /in, ks = kc = 818,939, delta s =
// delta c = 9.10714e-6 in^3/lb; nu* = 0.346927, E* = 7.86179e6 psi; Zv = 0.0304805, Zm =
// 0.251971 (Xa = 5.76305), Q1 = -0.0850129; S = Ss = Sc = 20,000 psi, Sy = 30,000 psi, SPS = 0.
//
// sigma s,m = ao^2/(ts (2 as + ts)) [Pe + (rho s^2 - 1)(Ps - Pt)] + as^2/(ts (2 as + ts)) Pt,
//   with ts (2 as + ts) = 23.0625, ao^2 / 23.0625 = 8.49864 and rho s^2 - 1 = 0.147959;
// sigma s,b = 6 ks/ts^2 [beta s delta s Ps + 6 (1 - nu*^2)/E* (ao/h)^3 (1 + h beta s/2)
//   (Pe (Zv + Zm Q1) + 2 Zm Q2/ao^2)]; sigma c,b the same with the sign of the plate term turned
//   and Pt in the first term.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/exjcom.hpp"
#include "frame/layout/inpval.hpp"
#include "message_checks.hpp"
#include "report_fixture.hpp"
#include "uhx/shell_channel_stresses.hpp"
#include "uhx/shell_element.hpp"
#include "uhx/uhx_frame.hpp"
#include "uhx/uhx_layout.hpp"

namespace durno {
namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;
namespace E = UhxElem;

struct StressFixture {
  test::ReportFixture fx;
  UhxFrame f;
  UhxCaseState cs;

  StressFixture() {
    f.a.enteredThickness = 1.5f;
    f.mv.sets[0].shellAllowable = 20000.0f;
    const std::vector<std::pair<std::size_t, Real>> words = {
        {W::kTubedRadius, 14.0f},          {W::kShellRadius, 15.0f},        {W::kChannelRadius, 15.0f},
        {W::kShellRadiusRatio, 1.0714286f}, {W::kShellDiameter, 30.0f},     {W::kChannelDiameter, 30.0f},
        {W::kShellThickness, 0.75f},       {W::kShellAwayThickness, 0.75f}, {W::kChannelThickness, 0.75f},
        {W::kShellBeta, 0.378532f},        {W::kChannelBeta, 0.378532f},    {W::kShellEdgeK, 818939.0f},
        {W::kChannelEdgeK, 818939.0f},     {W::kShellDelta, 9.10714e-6f},   {W::kChannelDelta, 9.10714e-6f},
        {W::kEffectivePoisson, 0.346927f}, {W::kEffectiveModulus, 7.86179e6f}, {W::kZv, 0.0304805f},
        {W::kZm, 0.251971f},               {W::kQ1, -0.0850129f},           {W::kShellAllowable, 20000.0f},
        {W::kChannelAllowable, 20000.0f},  {W::kShellYield, 30000.0f},      {W::kChannelYield, 30000.0f},
        {W::kFactor202, 1.5f},             {W::kSpsFactor, 3.0f},           {W::kShellFactor, 1.0f},
        {W::kChannelFactor, 1.0f},         {W::kShellArea, 72.45f},         {W::kJointSpringRate, 1.0e20f},
        {W::kJointRatio, 1.0f},            {W::kShellStiffness, 1.43878e7f}, {W::kShellPoisson, 0.3f},
        {W::kTubeLength, 141.0f},          {W::kShellExpansion, 6.5e-6f},   {W::kAmbientTemperature, 70.0f},
        {W::kConfiguration, 1.0f},         {W::kBendingAllowable, 30000.0f}};
    for (const auto& [w, v] : words) cw(w) = v;
    cs.pass = 1;
    cs.side = 1;
    cs.condition = 1;
    cs.h = 1.5f;
    cs.ts = 150.0f;
    cs.tt = 200.0f;
  }
  EngineState& st() { return fx.state(); }
  Real& cw(std::size_t k) { return st().calcwork(k); }
  Real qty(std::size_t q) { return uhxQuantities().at(q, cs.pass, cs.loadCase, cs.side, cs.condition); }
  I64 check(std::size_t c) { return uhxCheckFlags().at(c, cs.loadCase, cs.condition); }

  // The case's pressures and plate terms; the first-trial quantities equal them (elastic trial).
  void setCase(UhxLoadCase n, Real ps, Real pt, Real pe, Real q2) {
    cs.loadCase = n;
    cw(W::kShellSidePressure) = ps;
    cw(W::kTubeSidePressure) = pt;
    cw(W::kEffectivePressure) = pe;
    cw(W::kQ2) = q2;
    UhxQuantities& q = uhxQuantities();
    q.at(Q::kPeFirst, cs.pass, n, cs.side, cs.condition) = pe;
    q.at(Q::kQ1First, cs.pass, n, cs.side, cs.condition) = cw(W::kQ1);
    q.at(Q::kQ2First, cs.pass, n, cs.side, cs.condition) = q2;
  }
  UhxTrialEnd run() { return uhxShellChannelStresses(f, cs); }
};

TEST(UhxShellChannel, WorkedExchangerCases) {
  struct Row {
    UhxLoadCase n;
    Real ps, pt, pe, q2;
    Real sm, sb, s, cm, cb, c, allowable;
  };
  // Case 1: sigma s,m = 8.49864 (-162.121 - 0.147959 x 300) + (225 / 23.0625) 300 = -1,755.04
  // + 2,926.83 = 1,171.78; sigma c,m = 2,926.83.
  // The bending terms: 6 k/t^2 = 6 x 818,939/0.5625 = 8,735,349; beta delta = 3.44734e-6;
  // the plate factor 6 (1 - nu*^2)/E* (14/1.5)^3 (1 + 1.5 x 0.378532/2) = 7.00772e-4; the plate
  // term Pe (Zv + Zm Q1) + 2 Zm Q2/ao^2 = 0.00905971 Pe + 0.00257113 Q2;
  // sigma s,b = 8,735,349 (3.44734e-6 Ps + 7.00772e-4 x plate), sigma c,b the same with Pt and
  // the plate term's sign turned; sigma = |membrane| + |bending|:
  //   case 1: plate = -1.46877 + 0.60895 = -0.85982: s,b = 8,735,349 x (0 - 6.02538e-4) = -5,263.4;
  //           c,b = 8,735,349 x (1.03420e-3 + 6.02538e-4) = 14,297.5; s 6,435.2, c 17,224.3
  //   case 2: plate = 0.51378 - 0.30447 = 0.20931: s,b = 8,735,349 x (5.17101e-4 + 1.46681e-4) = 5,798.4;
  //           c,b = -1,281.3; s,m = 8.49864 (56.7111 + 22.1939) = 670.58; s 6,469.0
  //   case 3: plate = -0.95498 + 0.30447 = -0.65051: s,b = 535.0, c,b = 13,016.2; s,m = 1,842.37
  //   case 6: plate = 3.62434 - 0.30447 = 3.31987: s,b = 24,839.6, c,b = -20,322.5; s,m = 3,588.50
  //   case 7: plate = 2.15558 + 0.30447 = 2.46005: s,b = 19,576.2, c,b = -6,025.05; s,m = 4,760.29
  const std::vector<Row> rows = {
      {1, 0.0f, 300.0f, -162.121f, 236.841f, 1171.78f, -5263.35f, 6435.1f, 2926.83f, 14297.5f, 17224.3f, 30000.0f},
      {2, 150.0f, 0.0f, 56.7111f, -118.420f, 670.585f, 5798.35f, 6468.9f, 0.0f, -1281.29f, 1281.3f, 30000.0f},
      {3, 150.0f, 300.0f, -105.410f, 118.420f, 1842.37f, 535.003f, 2377.4f, 2926.83f, 13016.2f, 15943.0f, 30000.0f},
      {6, 150.0f, 0.0f, 400.050f, -118.420f, 3588.50f, 24839.5f, 28428.0f, 0.0f, -20322.4f, 20322.4f, 60000.0f},
      {7, 150.0f, 300.0f, 237.930f, 118.420f, 4760.29f, 19576.2f, 24336.4f, 2926.83f, -6024.96f, 8951.8f, 60000.0f},
  };
  for (const Row& r : rows) {
    StressFixture x;
    x.setCase(r.n, r.ps, r.pt, r.pe, r.q2);
    EXPECT_EQ(x.run(), UhxTrialEnd::kEndCase) << r.n;
    const auto near = [&](std::size_t w, Real v) { EXPECT_NEAR(x.cw(w), v, std::fabs(v) * 2e-4f + 0.05f) << r.n << " " << w; };
    near(W::kShellMembrane, r.sm);
    near(W::kShellBending, r.sb);
    near(W::kShellStress, r.s);
    near(W::kChannelMembrane, r.cm);
    near(W::kChannelBending, r.cb);
    near(W::kChannelStress, r.c);
    EXPECT_EQ(x.cw(W::kShellAllowableApplied), r.allowable) << r.n;
    EXPECT_EQ(x.cw(W::kChannelAllowableApplied), r.allowable) << r.n;
    // Without a band the shell away from it is the shell at the tubesheet.
    EXPECT_FLOAT_EQ(x.cw(W::kAwayMembrane), x.cw(W::kShellMembrane)) << r.n;
    EXPECT_EQ(x.cw(W::kAwayAllowable), r.n <= 4 ? 20000.0f : 60000.0f) << r.n;  // e Ss, e = 1
    EXPECT_EQ(x.cw(W::kShellLimitDesign), 60000.0f);
    EXPECT_EQ(x.cw(W::kShellLimit), 60000.0f);
    EXPECT_EQ(x.cw(W::kShellLimitMarker), 3.0f);
    // The quantities, the private tables and the allowable scalars.
    EXPECT_EQ(x.qty(Q::kShellMembrane), x.cw(W::kShellMembrane));
    EXPECT_EQ(x.qty(Q::kShellBending), x.cw(W::kShellBending));
    EXPECT_EQ(x.qty(Q::kShellStress), x.cw(W::kShellStress));
    EXPECT_EQ(x.qty(Q::kChannelMembrane), x.cw(W::kChannelMembrane));
    EXPECT_EQ(x.qty(Q::kChannelBending), x.cw(W::kChannelBending));
    EXPECT_EQ(x.qty(Q::kChannelStress), x.cw(W::kChannelStress));
    EXPECT_EQ(x.qty(Q::kShellAllowable), r.allowable);
    EXPECT_EQ(x.qty(Q::kChannelAllowable), r.allowable);
    EXPECT_EQ(x.qty(Q::kAwayMembrane), x.cw(W::kAwayMembrane));
    UhxShellChannelTables& t = uhxShellChannelTables();
    EXPECT_EQ(t.shell(r.n, 1), x.cw(W::kShellStress));
    EXPECT_EQ(t.channel(r.n, 1), x.cw(W::kChannelStress));
    EXPECT_EQ(r.n <= 3 ? t.pressureShellAllowable : t.operatingShellAllowable, r.allowable);
    EXPECT_EQ(r.n <= 4 ? t.pressureChannelAllowable : t.operatingChannelAllowable, r.allowable);
    // Every check passes; no rerun; facts = factc = 1.
    EXPECT_EQ(x.check(UhxCheck::kShell), 0);
    EXPECT_EQ(x.check(UhxCheck::kChannel), 0);
    EXPECT_FALSE(x.cs.shellRerun);
    EXPECT_FALSE(x.cs.channelRerun);
    EXPECT_EQ(x.qty(Q::kShellFactor), 1.0f);
    EXPECT_EQ(x.qty(Q::kChannelFactor), 1.0f);
    EXPECT_EQ(x.cs.caseFailed, 0.0f);
    EXPECT_TRUE(x.st().traceLog.empty());
  }
}

TEST(UhxShellChannel, OneShellRerun) {
  // Ps,d = 800 psi, case 2: Pe and Q2 scale with Ps (case 2 has Ps alone): Pe = 56.7111 x 800/150
  // = 302.459, Q2 = -631.573. sigma s,m = 3,576.5, sigma s,b = 30,924.6, sigma s = 34,501 > 1.5 Ss
  // = 30,000 and below word 199 = 60,000; word 197 = min(30,000, 60,000/2) = 30,000; facts = 1.4 -
  // 0.4 x 30,924.6 / 30,000 = 0.98767.
  StressFixture x;
  const Real k = 800.0f / 150.0f;
  x.setCase(2, 800.0f, 0.0f, 56.7111f * k, -118.420f * k);
  EXPECT_EQ(x.run(), UhxTrialEnd::kRepeat);
  EXPECT_NEAR(x.cw(W::kShellMembrane), 3576.46f, 0.5f);
  EXPECT_NEAR(x.cw(W::kShellBending), 30924.6f, 4.0f);
  EXPECT_NEAR(x.cw(W::kShellStress), 34501.1f, 4.0f);
  EXPECT_EQ(x.cw(W::kShellYieldLimit), 30000.0f);
  EXPECT_NEAR(x.cw(W::kShellFactor), 0.987672f, 1e-5f);
  EXPECT_TRUE(x.cs.shellRerun);
  EXPECT_EQ(x.check(UhxCheck::kShell), 1);  // set until the rerun decides
  EXPECT_EQ(x.cs.caseFailed, 0.0f);

  // The rerun (Es* = 0.98767 x 28e6 = 2.766e7 psi in the coefficients): the shell stresses of
  // the first trial stand; the tubesheet now passes at 29,076 psi (29,105 in the first trial).
  const Real kept = x.cw(W::kShellStress);
  x.cw(W::kShellMembrane) = 0.0f;  // part A does not run again
  x.cw(W::kBendingStress) = 29076.0f;
  x.cs.trial = 2;
  EXPECT_EQ(x.run(), UhxTrialEnd::kEndCase);
  EXPECT_EQ(x.cw(W::kShellStress), kept);
  EXPECT_EQ(x.cw(W::kShellMembrane), 0.0f);
  EXPECT_EQ(x.check(UhxCheck::kShell), 0);
  EXPECT_NEAR(x.qty(Q::kShellFactor), 0.987672f, 1e-5f);
  EXPECT_EQ(x.qty(Q::kShellAllowable), 60000.0f);  // word 219 with facts < 1
  // sigma c = |0| + |-1,281.29 x 800/150| = 6,833.6 psi: no channel rerun.
  EXPECT_NEAR(x.cw(W::kChannelStress), 6833.6f, 1.0f);
  EXPECT_FALSE(x.cs.channelRerun);
  EXPECT_EQ(x.cs.caseFailed, 0.0f);
  // Had the tubesheet still failed in the rerun, the shell would fail the case's check.
  StressFixture y;
  y.setCase(2, 800.0f, 0.0f, 56.7111f * k, -118.420f * k);
  y.run();
  y.cw(W::kBendingStress) = 31000.0f;
  EXPECT_EQ(y.run(), UhxTrialEnd::kEndCase);
  EXPECT_EQ(y.check(UhxCheck::kShell), 1);
}

TEST(UhxShellChannel, ShellDecisionsWithoutRerun) {
  const Real k = 800.0f / 150.0f;
  struct Row {
    const char* what;
    UhxLoadCase n;
    Real ps, pe, q2;
    Real shellYield, allowable;
    bool bar, notes;
    I64 flag;
    Real facts;   // quantity 34 at the end
    Real failed;  // the case failure flag with the entered thickness
    Real q32;
  };
  const std::vector<Row> rows = {
      // Ps = 1,800 psi: sigma s = 6,468.9 x 12 = 77,627 > word 199 = 60,000.
      {"above SPS", 2, 1800.0f, 56.7111f * 12.0f, -118.420f * 12.0f, 30000.0f, 20000.0f, false, false, 1, 1.0f, 1.0f,
       30000.0f},
      {"plasticity bar", 2, 800.0f, 56.7111f * k, -118.420f * k, 30000.0f, 20000.0f, true, false, 1, 1.0f, 1.0f,
       30000.0f},
      {"note limit", 2, 800.0f, 56.7111f * k, -118.420f * k, 30000.0f, 20000.0f, false, true, 1, 1.0f, 1.0f, 30000.0f},
      // Ps = 750 psi: sigma s = 32,345, sigma s,b = 28,991.8: facts = 1.4 - 0.4 x 28,991.8/30,000
      // = 1.01344 > 1: the shell passes, quantity 32 shows word 219.
      {"facts above 1", 2, 750.0f, 56.7111f * 5.0f, -118.420f * 5.0f, 30000.0f, 20000.0f, false, false, 0, 1.01344f,
       0.0f, 60000.0f},
      // Sy,s = 5,000 psi: facts = 1.4 - 0.4 x 30,924.6/5,000 = -1.07397: no factor to rerun with,
      // the shell fails.
      {"facts not positive", 2, 800.0f, 56.7111f * k, -118.420f * k, 5000.0f, 20000.0f, false, false, 1, -1.07397f,
       1.0f, 30000.0f},
      // Case 6 with Ss = 9,000 psi: sigma s = 28,428 > word 199 = 27,000: flag 1 without a rerun.
      {"operating case", 6, 150.0f, 400.050f, -118.420f, 30000.0f, 9000.0f, false, false, 1, 1.0f, 1.0f, 27000.0f},
  };
  for (const Row& r : rows) {
    StressFixture x;
    x.cw(W::kShellYield) = r.shellYield;
    x.cw(W::kShellAllowable) = r.allowable;
    x.cw(W::kChannelAllowable) = r.allowable;
    x.f.mv.sets[0].shellAllowable = r.allowable;
    x.f.plasticityBar = r.bar ? 2 : 0;
    x.f.mv.notesBarPlasticity = r.notes;
    x.setCase(r.n, r.ps, 0.0f, r.pe, r.q2);
    EXPECT_EQ(x.run(), UhxTrialEnd::kEndCase) << r.what;
    EXPECT_FALSE(x.cs.shellRerun) << r.what;
    EXPECT_EQ(x.check(UhxCheck::kShell), r.flag) << r.what;
    EXPECT_NEAR(x.qty(Q::kShellFactor), r.facts, 1e-5f) << r.what;
    EXPECT_EQ(x.cs.caseFailed, r.failed) << r.what;
    EXPECT_EQ(x.qty(Q::kShellAllowable), r.q32) << r.what;
  }
  // Without an entered thickness a failing design case sets the flag but not the case failure.
  StressFixture y;
  y.f.a.enteredThickness = 0.0f;
  y.f.plasticityBar = 2;
  y.setCase(2, 800.0f, 0.0f, 56.7111f * k, -118.420f * k);
  y.run();
  EXPECT_EQ(y.check(UhxCheck::kShell), 1);
  EXPECT_EQ(y.cs.caseFailed, 0.0f);
}

TEST(UhxShellChannel, OneChannelRerun) {
  // Case 1 with Pt = 660 psi (x 2.2): sigma c,m = 6,439.0, sigma c,b = 31,454.5, sigma c = 37,893.5
  // above 1.5 Sc; factc = 1.4 - 0.4 x 31,454.5/30,000 = 0.98061.
  StressFixture x;
  x.setCase(1, 0.0f, 660.0f, -162.121f * 2.2f, 236.841f * 2.2f);
  EXPECT_EQ(x.run(), UhxTrialEnd::kRepeat);
  EXPECT_NEAR(x.cw(W::kChannelBending), 31454.5f, 4.0f);
  EXPECT_NEAR(x.cw(W::kChannelFactor), 0.980607f, 1e-5f);
  EXPECT_TRUE(x.cs.channelRerun);
  EXPECT_FALSE(x.cs.shellRerun);
  EXPECT_EQ(x.check(UhxCheck::kShell), 0);
  EXPECT_EQ(x.check(UhxCheck::kChannel), 1);
  // The rerun: the channel stresses stand, the shell's are formed again; the tubesheet passes.
  x.cw(W::kChannelMembrane) = -1.0f;
  x.cw(W::kShellMembrane) = -1.0f;
  x.cw(W::kBendingStress) = 20000.0f;
  EXPECT_EQ(x.run(), UhxTrialEnd::kEndCase);
  EXPECT_EQ(x.cw(W::kChannelMembrane), -1.0f);
  EXPECT_NEAR(x.cw(W::kShellMembrane), 1171.78f * 2.2f, 0.5f);
  EXPECT_EQ(x.check(UhxCheck::kChannel), 0);
  EXPECT_NEAR(x.qty(Q::kChannelFactor), 0.980607f, 1e-5f);
  EXPECT_EQ(x.qty(Q::kChannelAllowable), 60000.0f);  // word 200 with factc < 1
  EXPECT_EQ(x.cs.caseFailed, 0.0f);
  // With the plasticity bar the same channel fails at once, failing the case.
  StressFixture y;
  y.f.plasticityBar = 2;
  y.setCase(1, 0.0f, 660.0f, -162.121f * 2.2f, 236.841f * 2.2f);
  EXPECT_EQ(y.run(), UhxTrialEnd::kEndCase);
  EXPECT_EQ(y.check(UhxCheck::kChannel), 1);
  EXPECT_EQ(y.cs.caseFailed, 1.0f);
}

TEST(UhxShellChannel, ShellCompressionAway) {
  // Case 3 with Pe = -2,000 psi: word 292 = 8.49864 (-2,000 + 0.147959 (150 - 300)) + 9.75610 x 300
  // = -17,185.9 + 2,926.8 = -14,259.1 psi, compressive (the shell itself fails above SPS, so the
  // compression check is made).
  for (const Real allowable : {10000.0f, 15000.0f}) {
    StressFixture x;
    x.st().cmptab(Component::kUhxCompressiveAllowablePass1, Cmptab::kUhxShellCompressiveAllowable) = allowable;
    x.setCase(3, 150.0f, 300.0f, -2000.0f, 118.420f);
    x.run();
    EXPECT_NEAR(x.cw(W::kAwayMembrane), -14259.1f, 1.0f);
    EXPECT_EQ(x.cw(W::kShellCompressiveAllowable), allowable);
    EXPECT_EQ(x.qty(Q::kShellCompressiveAllowable), allowable);
    EXPECT_EQ(x.check(UhxCheck::kShellCompression), allowable < 14259.1f ? 1 : 0);
  }
}

TEST(UhxShellChannel, Type96Variant) {
  // D96 = (1 - p/100) Ds; case 6: sigma s,m = ao^2/(ts (D96 + ts)) [400.050 + 0.147959 x 150]
  // = 196 / (0.75 x 20.75) x 422.244 = 5,317.9 psi (with D96 = 20.00 in); quantity 107 = word 292
  // x 72.45 / Kj = 5,317.9 x 72.45 / 1e7 = 0.038528.
  struct Row {
    Real item;
    Real pct, d96, sm;
  };
  const std::vector<Row> rows = {{0.0f, 33.333336f, 20.0f, 5317.9f},
                                 {150.0f, 33.333336f, 20.0f, 5317.9f},
                                 {25.0f, 25.0f, 22.5f, 4746.08f}};
  for (const Row& r : rows) {
    StressFixture x;
    x.f.type96 = true;
    x.st().inpval(Inpval::kUhxType96Percentage) = r.item;
    x.cw(W::kJointSpringRate) = 1.0e7f;
    x.setCase(6, 150.0f, 0.0f, 400.050f, -118.420f);
    x.run();
    EXPECT_FLOAT_EQ(x.cw(W::kType96Percentage), r.pct) << r.item;
    EXPECT_NEAR(x.cw(W::kType96Diameter), r.d96, 1e-5f) << r.item;
    EXPECT_NEAR(x.cw(W::kShellMembrane), r.sm, 0.6f) << r.item;
    EXPECT_EQ(x.qty(Q::kShellMembrane), x.cw(W::kShellMembrane));
    EXPECT_FLOAT_EQ(x.cw(W::kAwayMembrane), x.cw(W::kShellMembrane));
    EXPECT_NEAR(x.qty(Q::kJointDisplacement), x.cw(W::kAwayMembrane) * 72.45f / 1.0e7f, 1e-7f);
  }
}

TEST(UhxShellChannel, JointDisplacementTerms) {
  // Case 6: sigma s,m = 3,588.50; Kj = 2e6, J = 0.5, n = 2, Dj = 33 in. Pressure term (pi/8)(33^2
  // - 30^2) 150 / 2e6 = 5.5664e-3. Quantity 108 = 3,588.50 x 72.45 / (2 x 2e6) = 0.064997.
  // Joint type 4: [3,588.50 pi 0.75 (30.75) / (0.5 x 1.43878e7) + 5.5664e-3] / 2 = 0.020854;
  //   with a band of 0.5 in and Ks,band = 1.2e7: [3,588.50 pi 0.5 (30.5)/(0.5 x 1.2e7) + ...]/2
  //   = 0.017110.
  // Joint type 1 adds delta - pi Ds^2 nu s Ps/(2K): delta0 = 141 x 6.5e-6 x 80 = 0.07332 and
  //   pi 900 x 0.3 x 150 / (2 x 1.43878e7) = 4.4214e-3: 0.055303; with the band delta1 = [(141 -
  //   20) 6.5e-6 + 20 x 7e-6] 80 = 0.07412 and K = 1.2e7: 0.051519.
  struct Row {
    I64 joint;
    Real band;
    Real q107;
  };
  const std::vector<Row> rows = {{4, 0.0f, 0.020854f}, {4, 0.5f, 0.017110f}, {1, 0.0f, 0.055303f},
                                 {1, 0.5f, 0.051519f}, {8, 0.5f, 0.051519f}, {4, -0.5f, 123.0f},
                                 {1, -0.5f, 123.0f}};
  for (const Row& r : rows) {
    StressFixture x;
    x.f.jointTypeDisplacement = r.joint;
    x.st().cmptab(Component::kExpansionJoint, Cmptab::kUhxJointConvolutions) = 2.0f;
    x.cw(W::kJointSpringRate) = 2.0e6f;
    x.cw(W::kJointRatio) = 0.5f;
    x.cw(W::kJointDiameter) = 33.0f;
    x.cw(W::kBandThickness) = r.band;
    x.cw(W::kBandShellStiffness) = 1.2e7f;
    x.cw(W::kBandLength) = 10.0f;
    x.cw(W::kBandExpansion) = 7.0e-6f;
    x.setCase(6, 150.0f, 0.0f, 400.050f, -118.420f);
    uhxQuantities().at(Q::kJointDisplacement, 1, 6, 1, 1) = 123.0f;  // the value stored before
    x.run();
    EXPECT_NEAR(x.qty(Q::kShellForceDisplacement), 0.064997f, 2e-6f) << r.joint << " " << r.band;
    EXPECT_NEAR(x.qty(Q::kJointDisplacement), r.q107, 2e-6f) << r.joint << " " << r.band;
  }
  // Design cases have no free elongation: case 2 with joint type 1 and no band takes delta0 = 0.
  StressFixture y;
  y.f.jointTypeDisplacement = 1;
  y.setCase(2, 150.0f, 0.0f, 56.7111f, -118.420f);
  y.cw(W::kJointSpringRate) = 2.0e6f;
  y.run();
  // [670.585 pi 0.75 (30.75) / 1.43878e7 - 4.4214e-3 + (pi/8)(0 - 900) 150 / 2e6] / 1
  //   = 3.37662e-3 - 4.4214e-3 - 2.65072e-2 = -0.027552 (n = 1 from the joint type).
  EXPECT_NEAR(y.qty(Q::kJointDisplacement), -0.027552f, 2e-6f);
}

TEST(UhxShellChannel, ExternalJointInputs) {
  // Item 586 = 2, side 1, condition 1: quantity 107 of cases 1, 2 and 8 into inputs 18, 15, 14.
  struct Row {
    UhxLoadCase n;
    std::size_t side, condition;
    std::size_t input;  // 0: none
  };
  const std::vector<Row> rows = {{1, 1, 1, Exjcom::kJointLoadCase1}, {2, 1, 1, Exjcom::kJointLoadCase2},
                                 {8, 1, 1, Exjcom::kJointLoadCase8}, {3, 1, 1, 0},
                                 {1, 2, 1, 0},                        {1, 1, 2, 0}};
  for (const Row& r : rows) {
    StressFixture x;
    x.st().inpval(Inpval::kExternalJointOption) = 2.0f;
    x.f.jointTypeDisplacement = 4;
    x.cw(W::kJointSpringRate) = 2.0e6f;
    x.cs.side = r.side;
    x.cs.condition = r.condition;
    x.setCase(r.n, 150.0f, 300.0f, -105.410f, 118.420f);
    x.run();
    const double q107 = x.qty(Q::kJointDisplacement);
    EXPECT_NE(q107, 0.0);
    for (const std::size_t input : {Exjcom::kJointLoadCase1, Exjcom::kJointLoadCase2, Exjcom::kJointLoadCase8}) {
      EXPECT_EQ(exjcom().real.at(input), input == r.input ? q107 : 0.0) << r.n << " " << input;
    }
  }
}

// The element words of the worked three-part shell (as UHXRIG leaves them) and a fake of the
// junction check that notes its calls.
struct ElementCase : StressFixture {
  std::vector<std::pair<Real, Real>> junctionCalls;  // (pressure, component)
  ElementCase() {
    EngineState& s = st();
    s.cmptab(Component::kTubeSide, Cmptab::kUhxShellElementSelector) = 1.0f;
    s.cmptab(Component::kShell, Cmptab::kPartType) = 60.0f;
    s.uhxelem(E::kConeAngle) = 14.37f;
    s.uhxelem(E::kConeThickness) = 0.875f;
    s.uhxelem(E::kConeLargeDiameter) = 40.0f;
    s.uhxelem(E::kConeSmallDiameter) = 29.75f;
    s.uhxelem(E::kMiddleDiameter) = 40.0f;
    s.uhxelem(E::kMiddleThickness) = 0.75f;
    s.uhxelem(E::kEndDiameter) = 30.0f;
    s.uhxelem(E::kEndThickness) = 0.75f;
    uhxElementUse().used = true;
    uhxJunctionSeam().conjun = [this](Real, Real, Real p, Real, Real, Real&, Real&, Real&, Real&, Real&, Real&, Real&,
                                      Real&, Real&, JunctionRecord&, Real c) { junctionCalls.emplace_back(p, c); };
  }
  Real el(std::size_t k) { return st().uhxelem(k); }
};

TEST(UhxShellChannel, ElementStressesInTheAnalysis) {
  // Case 6 (Ps = 150, Pt = 0, Pe = 412.8 with the element's K and nu*): cos 14.37 deg = 0.968712.
  //   294: 196/(0.75 x 30.75) [412.8 + 0.147959 x 150] = 8.49864 x 434.994 = 3,696.9
  //   295: 196/(0.875 x 30.625 x 0.968712) [412.8 + (29.75^2/784 - 1) 150] = 7.55042 x 432.137 = 3,262.8
  //   296: 196/(0.875 x 40.875 x 0.968712) [412.8 + (1,600/784 - 1) 150] = 5.65704 x 568.941 = 3,218.5
  //   297: 196/(0.75 x 40.75) [412.8 + 0.520408 x 150] = 6.41309 x 490.861 = 3,648.5
  ElementCase x;
  x.setCase(6, 150.0f, 0.0f, 412.8f, -118.420f);
  x.run();
  const std::vector<std::pair<std::size_t, Real>> expected = {{W::kElementEndMembrane, 3696.86f},
                                                              {W::kElementConeSmallMembrane, 3262.85f},
                                                              {W::kElementConeLargeMembrane, 3218.46f},
                                                              {W::kElementMiddleMembrane, 3648.55f}};
  const std::size_t e = uhxElement(1, 6, 1, 1);
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_NEAR(x.cw(expected[k].first), expected[k].second, 0.3f) << k;
    EXPECT_EQ(uhxQuantities().elementStress.at(e + k), x.cw(expected[k].first)) << k;
  }
  EXPECT_EQ(x.el(E::kJ5), x.cw(W::kElementConeLargeMembrane));
  EXPECT_EQ(x.el(E::kJ6), x.cw(W::kElementConeSmallMembrane));
  EXPECT_TRUE(x.junctionCalls.empty());  // operating case: no junction rings

  // Case 1 of pass 1 (Ps = 0, Pt = 300, Pe = -158.267): words 296 = 801.8 and 295 = 1,070.2;
  // J1 = 801.8 x 0.875 x 0.968712 - 0 = 679.6 and J2 = 1,070.2 x 0.847623 = 907.1; then the two
  // rings at Ps = 0 and UHXJCASE row 1 = 0, 300, 801.8, 1,070.2.
  ElementCase y;
  y.setCase(1, 0.0f, 300.0f, -158.267f, 236.841f);
  y.run();
  EXPECT_NEAR(y.cw(W::kElementConeLargeMembrane), 801.8f, 0.05f);
  EXPECT_NEAR(y.cw(W::kElementConeSmallMembrane), 1070.16f, 0.05f);
  EXPECT_NEAR(y.el(E::kJ1), 679.62f, 0.05f);
  EXPECT_NEAR(y.el(E::kJ2), 907.09f, 0.05f);
  EXPECT_EQ(y.junctionCalls, (std::vector<std::pair<Real, Real>>{{0.0f, 183.0f}, {0.0f, 184.0f}}));
  EXPECT_EQ(uhxJcase(1, UhxJcase::kShellPressure), 0.0f);
  EXPECT_EQ(uhxJcase(1, UhxJcase::kTubePressure), 300.0f);
  EXPECT_EQ(uhxJcase(1, UhxJcase::kConeLargeMembrane), y.cw(W::kElementConeLargeMembrane));
  EXPECT_EQ(uhxJcase(1, UhxJcase::kConeSmallMembrane), y.cw(W::kElementConeSmallMembrane));
  // The same case in pass 2 writes the element stresses but runs no rings.
  ElementCase z;
  z.cs.pass = 2;
  z.setCase(1, 0.0f, 300.0f, -158.267f, 236.841f);
  z.run();
  EXPECT_NEAR(z.cw(W::kElementConeLargeMembrane), 801.8f, 0.05f);
  EXPECT_TRUE(z.junctionCalls.empty());
  // An element that could not be formed for the case writes no element stresses.
  ElementCase u;
  uhxElementUse().used = false;
  u.setCase(1, 0.0f, 300.0f, -158.267f, 236.841f);
  u.run();
  EXPECT_EQ(u.cw(W::kElementConeLargeMembrane), 0.0f);
  EXPECT_TRUE(u.junctionCalls.empty());
}

TEST(UhxShellChannel, MissingTermsStayFinite) {
  // A case whose plate constants are still 0 (no E*, no ao): no NaN or infinity anywhere, one
  // trace line in the run.
  StressFixture x;
  x.cw(W::kEffectiveModulus) = 0.0f;
  x.cw(W::kTubedRadius) = 0.0f;
  x.cw(W::kJointSpringRate) = 0.0f;
  x.setCase(6, 150.0f, 0.0f, 400.050f, -118.420f);
  x.run();
  x.run();
  for (std::size_t k = 1; k <= 500; ++k) EXPECT_TRUE(std::isfinite(x.cw(k))) << k;
  for (const std::size_t q : {Q::kShellMembrane, Q::kShellBending, Q::kShellStress, Q::kChannelStress,
                              Q::kJointDisplacement, Q::kShellForceDisplacement})
    EXPECT_TRUE(std::isfinite(x.qty(q))) << q;
  int lines = 0;
  for (const std::string& l : x.st().traceLog) lines += l.find("zero divisor") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace durno
