// The flange rigidity index of Appendix 2-14 (FLRIGID, FLRIGDS) against hand-worked values:
// the options, the thickness raise, the position slots and the rigidity pressures.
#include <gtest/gtest.h>

#include <cmath>

#include "flange_test_job.hpp"
#include "flanges/floa.hpp"
#include "flanges/flange_services.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/flange_results.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"

namespace durno {
namespace {

namespace cw = Calcwork::Floa;
using test::close;
using test::FlangeJob;
using test::FlangeUnits;
using test::fourFigures;

// The worked weld-neck flange at t = 1.4375 in: Mo 211,351, Mg 467,953 in-lb, V 0.20821,
// L 0.84322, E 27.7e6 (design) and 29.4e6 psi (ambient), g0 0.5, h0 3.4641, K 4/3.
struct RigidityCall {
  Real Mo = 211351.0f, Mg = 467953.0f, V = 0.20821f, L = 0.84322f, Ed = 27.7e6f, Ea = 29.4e6f, g0 = 0.5f,
       h0 = 3.4641f, type = 41.0f, t = 1.4375f, K = 1.333333f, CA = 0.125f, XMAWP = 0.0f, raised = -1.0f,
       given = 0.0f, P = 150.0f, option = 0.0f, looseJs = -1.0f, looseJo = -1.0f, tIntegral = 0.0f,
       tLoose = 0.0f;
  I64 mark = 0, twoWay = 0, method = -1;
  void call() {
    FLRIGID(Mo, Mg, V, L, Ed, Ea, g0, h0, type, t, K, CA, XMAWP, raised, given, P, option, mark, twoWay, method,
            looseJs, looseJo, tIntegral, tLoose);
  }
};

class RigidityJob : public FlangeJob {
 public:
  explicit RigidityJob(FlangeUnits u = FlangeUnits::US) : FlangeJob(u) {
    st.cmptab(124, Cmptab::kUnitSystem) = u == FlangeUnits::SI ? 2.0f : 1.0f;
  }
  Real cw(std::size_t w) const { return st.calcwork(w); }
};

TEST(FlangeRigidity, IntegralIndexOfTheWorkedFlangeAndItsStore) {
  RigidityJob job;
  RigidityCall r;
  r.call();
  // J seating = 52.14 x 0.20821 x 467,953/(0.84322 x 29.4e6 x 0.25 x 3.4641 x 0.3) = 0.7887;
  // J operating = 52.14 x 0.20821 x 211,351/(0.84322 x 27.7e6 x 0.25 x 3.4641 x 0.3) = 0.3781.
  EXPECT_TRUE(fourFigures(job.cw(cw::kJSeating), 0.7887));
  EXPECT_TRUE(fourFigures(job.cw(cw::kJOperating), 0.3781));
  EXPECT_FLOAT_EQ(r.t, 1.4375f);
  EXPECT_FLOAT_EQ(r.raised, 0.0f);
  EXPECT_EQ(r.method, 0);
  EXPECT_FLOAT_EQ(r.option, 2.0f);
  EXPECT_FLOAT_EQ(job.cw(cw::kRigidKI), 0.3f);
  EXPECT_FLOAT_EQ(job.cw(cw::kRigidKL), 0.2f);
  EXPECT_FLOAT_EQ(job.cw(cw::kRigidMo), 211351.0f);
  EXPECT_FLOAT_EQ(job.cw(cw::kRigidCorrosion), 0.125f);
  // Component 17: position slot 1, rigidity pressures (2 - J) P - 0.1.
  const FlangePositionResults& pos = job.st.kept<FlangePositionResults>();
  EXPECT_TRUE(fourFigures(pos.JSeating(1), 0.7887));
  EXPECT_FLOAT_EQ(pos.rigidityMg(1), 467953.0f);
  EXPECT_TRUE(fourFigures(job.st.cmptab.get(17, Cmptab::kRigidityJOperating), 0.3781));
  EXPECT_TRUE(fourFigures(job.st.cmptab.get(17, Cmptab::kRigidityPressure), (2 - 0.7887) * 150 - 0.1));
  EXPECT_TRUE(fourFigures(job.st.cmptab.get(31, Cmptab::kRigidityPressure), (2 - 0.3781) * 150 - 0.1));
}

TEST(FlangeRigidity, RaisesOneIncrementUnlessEvaluateOnlyOrGiven) {
  // With E a tenth, J seating = 7.887: option 2 raises t by 1/16 per call.
  {
    RigidityJob job;
    RigidityCall r;
    r.Ea /= 10.0f;
    r.call();
    EXPECT_FLOAT_EQ(r.t, 1.5f);
    EXPECT_FLOAT_EQ(r.raised, 1.0f);
  }
  // Option 1 (item 142 = 1, or item 1105 = 2) stores J, never raises and stores no pressure.
  for (int way = 0; way < 2; ++way) {
    RigidityJob job;
    if (way == 0) job.st.inpval(Inpval::kRigidityOption) = 1.0f;
    else job.st.inpval(Inpval::kRigidityEvaluateOnly) = 2.0f;
    RigidityCall r;
    r.Ea /= 10.0f;
    r.call();
    EXPECT_FLOAT_EQ(r.t, 1.4375f);
    EXPECT_FLOAT_EQ(r.raised, 0.0f);
    EXPECT_FLOAT_EQ(r.option, 1.0f);
    EXPECT_TRUE(fourFigures(job.cw(cw::kJSeating), 7.887));
    EXPECT_FLOAT_EQ(job.st.cmptab.get(17, Cmptab::kRigidityPressure), 0.0f);
  }
  // A given thickness is never raised.
  {
    RigidityJob job;
    RigidityCall r;
    r.Ea /= 10.0f;
    r.given = 1.0f;
    r.call();
    EXPECT_FLOAT_EQ(r.t, 1.4375f);
    EXPECT_FLOAT_EQ(r.raised, 0.0f);
  }
}

TEST(FlangeRigidity, RigidityPressureInUsAndSiJobs) {
  // J operating 0.4 at P 100: (2 - 0.4) x 100 - 0.1 = 159.9 psi; in SI the tolerance is
  // 0.0007 N/mm2. J seating is made 0.2 so that the operating pressure is the smaller.
  for (const auto& [units, P, tol] : {std::tuple{FlangeUnits::US, 100.0f, 0.1f},
                                      std::tuple{FlangeUnits::SI, 0.6894757f, 0.0007f}}) {
    RigidityJob job(units);
    RigidityCall r;
    r.P = P;
    r.Mo = 211351.0f * 0.4f / 0.37810f;
    r.Mg = 467953.0f * 0.2f / 0.78870f;
    r.call();
    ASSERT_TRUE(close(job.cw(cw::kJOperating), 0.4, 2e-4));
    const double Jo = job.cw(cw::kJOperating);
    EXPECT_TRUE(close(job.st.cmptab.get(17, Cmptab::kRigidityPressure), (2 - Jo) * P - tol, 1e-6));
    if (units == FlangeUnits::US) {
      EXPECT_TRUE(close(job.st.cmptab.get(17, Cmptab::kRigidityPressure), 159.9, 2e-4));
    }
  }
}

TEST(FlangeRigidity, PositionSlotsByComponentAndLayout) {
  struct Case {
    Real component, layout;
    bool materials;
    std::size_t slot;
  };
  for (const Case c : {Case{24, 0, false, 0}, Case{25, 0, false, 0}, Case{23, 0, false, 4}, Case{18, 5, true, 3},
                       Case{22, 5, true, 4}, Case{18, 0, true, 0}}) {
    RigidityJob job;
    job.st.jobctl(Jobctl::kComponentNumber) = c.component;
    job.st.cmptab(125, Cmptab::kLayoutCode) = c.layout;
    if (c.materials) job.st.cmptab(static_cast<I64>(c.component), Cmptab::kMaterial) = 1103.0f;
    RigidityCall r;
    r.call();
    const FlangePositionResults& pos = job.st.kept<FlangePositionResults>();
    for (std::size_t s = 1; s <= 4; ++s)
      EXPECT_EQ(pos.JSeating(s) != 0.0f, s == c.slot) << c.component << " slot " << s;
    // Floating-head flanges 24 and 25 get no rigidity pressure either.
    if (c.component >= 24) {
      EXPECT_FLOAT_EQ(job.st.cmptab.get(static_cast<I64>(c.component), Cmptab::kRigidityPressure), 0.0f);
    }
  }
}

TEST(FlangeRigidity, LooseRingRaisesUntilBothIndicesPassAndClearsG0) {
  // Loose ring type 16, A 32 / B 25.125: K = 1.27363, ln K = 0.24188, KL 0.2. At t the seating
  // index is 109.4 x 467,953/(29.4e6 x t^3 x 0.24188 x 0.2) = 35.996/t^3: above 1 up to
  // t = 3.302, so the loop ends at 3.3125 (J = 0.9904).
  RigidityJob job;
  RigidityCall r;
  r.type = 16.0f;
  r.K = 32.0f / 25.125f;
  r.t = 2.75f;
  r.call();
  EXPECT_FLOAT_EQ(r.t, 3.3125f);
  EXPECT_FLOAT_EQ(r.g0, 0.0f);
  EXPECT_FLOAT_EQ(r.raised, 1.0f);
  EXPECT_TRUE(fourFigures(r.looseJs, 0.9904));
  EXPECT_TRUE(fourFigures(job.cw(cw::kJSeating), 0.9904));
}

TEST(FlangeRigidity, TwoWayFlangeChoosesItsMethod) {
  // Optional flange (type 11): both integral indices pass and the loose thickness is thinner:
  // method 2 with the loose indices; otherwise method 1.
  {
    RigidityJob job;
    RigidityCall r;
    r.type = 11.0f;
    r.twoWay = 1;
    r.t = 3.5f;
    r.tIntegral = 3.5f;
    r.tLoose = 3.3125f;
    r.call();
    EXPECT_EQ(r.method, 2);
    EXPECT_FLOAT_EQ(job.cw(cw::kJSeating), r.looseJs);
  }
  {
    RigidityJob job;
    RigidityCall r;
    r.type = 11.0f;
    r.twoWay = 1;
    r.call();  // the loose index at 1.4375 is far above 1, the integral ones pass
    EXPECT_EQ(r.method, 1);
    EXPECT_TRUE(fourFigures(job.cw(cw::kJSeating), 0.7887));
    EXPECT_FLOAT_EQ(r.t, 1.4375f);
  }
}

TEST(FlangeRigidity, SearchVariantOnlyReports) {
  RigidityJob job;
  Real g0 = 0.5f, option = 0, Js = 0, Jo = 0;
  I64 method = -1;
  FLRIGDS(211351.0f, 467953.0f, 0.20821f, 0.84322f, 27.7e6f, 29.4e6f, g0, 3.4641f, 41.0f, 1.4375f, 1.333333f, 0,
          1.0f, 0, 0, 150.0f, option, 0, 0, method, Js, Jo);
  EXPECT_TRUE(fourFigures(Js, 0.7887));
  EXPECT_TRUE(fourFigures(Jo, 0.3781));
  EXPECT_EQ(method, 0);
  EXPECT_FLOAT_EQ(job.cw(cw::kJSeating), 0.0f);
  // Loose ring types report the loose form and clear g0.
  FLRIGDS(211351.0f, 467953.0f, 0, 0, 27.7e6f, 29.4e6f, g0, 0, 16.0f, 3.3125f, 32.0f / 25.125f, 0, 1.0f, 0, 0,
          150.0f, option, 0, 0, method, Js, Jo);
  EXPECT_FLOAT_EQ(g0, 0.0f);
  EXPECT_TRUE(fourFigures(Js, 0.9904));
}

}  // namespace
}  // namespace durno
