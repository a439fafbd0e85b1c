// The two-member construction on the worked exchanger (tema_fixture.hpp): member 2 carries the
// shell-side pressure alone, member 1 the tube-side pressure alone; each saves its own slot.
#include <gtest/gtest.h>

#include <vector>

#include "frame/component_records.hpp"
#include "frame/layout/components.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "tema_fixture.hpp"
#include "tubesheets/tema_record.hpp"
#include "tubesheets/tema_tubesheets.hpp"
#include "tubesheets/tema_work.hpp"
#include "tubesheets/tsoper.hpp"

namespace durno {
namespace {

namespace R = TemaRec;
using test::near;

// The first iteration of design case 1 of the front tubesheet: its start and each step.
std::vector<Real> logIteration(test::TemaExchanger& x, std::vector<Real>& v) {
  x.st().kept<TemaSeams>().stepThickness = [&x, &v](int k, Real required) {
    const bool done = v.size() >= 2 && v.back() == v[v.size() - 2];
    if (k == 1 && !done) {
      if (v.empty()) v.push_back(x.cw(R::kThickness));
      v.push_back(required);
    }
    return required;
  };
  return v;
}

void prepareMembers(test::TemaExchanger& x) {
  x.st().cmptab(Component::kShell, Cmptab::kOutsideDiameter) = 31.5f;
  // Bolting moments and extension diameters that member 2 must not use.
  x.block(Ftb::kFrontShellSideMoment) = 2.0e5f;
  x.block(Ftb::kFrontTubeSideMoment) = 2.0e5f;
  x.block(Ftb::kFrontExtensionDiameter) = 36.0f;
  x.block(Ftb::kFrontTubesheetSetupValue) = 7.0f;
}

TEST(TemaMembers, MemberTwoCarriesTheShellSide) {
  test::TemaExchanger x;
  prepareMembers(x);
  x.block(Ftb::kFrontEndCode) = 21.0f;  // family 2: the moments would count
  x.block(Ftb::kRearEndCode) = 21.0f;
  std::vector<Real> v;
  logIteration(x, v);
  K_TSFIXM(2);
  // Pt = 0: start max(15 sqrt(150/20000) = 1.299, 15 sqrt(1/20000) = 0.106, 0.75) -> 1.3125 in.
  EXPECT_EQ(v, (std::vector<Real>{1.3125f, 1.25f, 1.1875f, 1.1875f}));
  EXPECT_FLOAT_EQ(x.cw(R::kTubePressure), 0.0f);
  EXPECT_FLOAT_EQ(x.cw(R::kShellPressure), 150.0f);
  EXPECT_FLOAT_EQ(x.cw(R::kRequiredThickness), 1.1875f);
  // At T = 1.1875 as in the one-piece case: Pd = -206.953, tube compressive stress -7,886 psi.
  EXPECT_TRUE(near(x.cw(R::kPd), -206.953));
  EXPECT_TRUE(near(x.cw(R::kTubeCompressiveStress), -7886.2, 1e-3));
  // The extension: the shell's outside diameter, no moments, nothing calculated.
  for (std::size_t w : {R::kExtensionOutsideDiameter, R::kExtensionOutsideDiameterCopy,
                        R::kExtensionOutsideDiameterThird}) {
    EXPECT_FLOAT_EQ(x.cw(w), 31.5f) << w;
  }
  EXPECT_FLOAT_EQ(x.cw(R::kShellSideMoment), 0.0f);
  EXPECT_FLOAT_EQ(x.cw(R::kTubeSideMoment), 0.0f);
  EXPECT_FLOAT_EQ(x.cw(R::kTubesheetSetupValue), 0.0f);
  EXPECT_FLOAT_EQ(x.cw(R::kExtensionMoment), 0.0f);
  EXPECT_FLOAT_EQ(x.cw(R::kExtensionThickness), 0.0f);
  EXPECT_FLOAT_EQ(x.cw(R::kPbs), 0.0f);
  // Its tubesheets are components 13 and 14; slot 13 holds its record.
  EXPECT_TRUE(near(x.st().cmptab(Component::kMember2Tubesheet, Cmptab::kTemaBendingThickness), 1.1659));
  EXPECT_FLOAT_EQ(x.st().cmptab(Component::kFrontTubesheet, Cmptab::kTemaBendingThickness), 0.0f);
  I64 status = -1;
  DSKIO(1, 0, 0, kTemaSlotMember2, status);
  EXPECT_EQ(status, 0);
  EXPECT_FLOAT_EQ(x.pr(R::kRequiredThickness), 1.1875f);
  // The design conditions for the loading cases are the job's.
  EXPECT_FLOAT_EQ(tsoper(Tsoper::kDesignTubePressure), 300.0f);
  EXPECT_FLOAT_EQ(tsoper(Tsoper::kDesignShellPressure), 150.0f);
}

TEST(TemaMembers, MemberOneCarriesTheTubeSide) {
  test::TemaExchanger x;
  std::vector<Real> v;
  logIteration(x, v);
  K_TSFIXM(1);
  // Ps = 0: start from the 1 psi replacement: max(0.106, 1.837, 0.75) -> 1.875 in.
  EXPECT_EQ(v, (std::vector<Real>{1.875f, 1.25f, 1.125f, 1.0625f, 1.0625f}));
  EXPECT_FLOAT_EQ(x.cw(R::kShellPressure), 0.0f);
  EXPECT_FLOAT_EQ(x.cw(R::kRequiredThickness), 1.0625f);
  // At T = 1.0625: Lk = 141.875; Q = (225 / (0.647459 x 141.875) x (30 / 1.0625)^3)^(1/4)
  // = (2.44943 x 22510.1)^(1/4) = 15.3236; Fq = 0.25 + 0.36665 x 15.3236 = 5.8684.
  EXPECT_TRUE(near(x.cw(R::kFq), 5.8684));
  // Pd = -27300 / (29.25 x (0.647459 x 5.8684 + 1)) = -27300 / 140.387 = -194.46.
  EXPECT_TRUE(near(x.cw(R::kPd), -194.46));
  // Pt' = 300 (0.4 x 0.647459 x 2.158311 + 1) / 4.79954 = 97.445.
  EXPECT_TRUE(near(x.cw(R::kPtEffective), 97.445));
  // Tube stress = Fq G^2 / (4 N tt (do - tt)) x P = 5281.6 / 142.48 P = 37.069 P: tension with
  // Pt' - (ft / Fq) Pt = 97.445 - 33.654 = 63.79 gives 2,365; compression with Pd gives -7,208.
  EXPECT_TRUE(near(x.cw(R::kTubeTensileStress), 2365.0, 2e-3));
  EXPECT_TRUE(near(x.cw(R::kTubeCompressiveStress), -7208.0, 2e-3));
  I64 status = -1;
  DSKIO(1, 0, 0, kTemaSlotMember1, status);
  EXPECT_EQ(status, 0);
  EXPECT_FLOAT_EQ(x.pr(R::kRequiredThickness), 1.0625f);
  DSKIO(1, 0, 0, kTemaSlotMember2, status);
  EXPECT_NE(status, 0);  // member 1 never writes member 2's slot
}

TEST(TemaMembers, MemberOneTakesJFromMemberTwo) {
  test::TemaExchanger x;
  x.st().jobctl(Jobctl::kTwoInchDimension) = 2.0f;
  x.block(Ftb::kJointCode) = 95.0f;
  x.block(Ftb::kJointType) = 5.0f;
  int calls = 0;
  x.st().kept<TemaSeams>().thickJoint = [&calls](TemaThickJointCall&) { ++calls; };
  x.cw(R::kSpringRate) = 1.0e6f;  // as member 2's run left them
  x.cw(R::kSpringRateCorroded) = 1.0e6f;
  x.block(Ftb::kJointSpringRate) = 5000.0f;  // an entered rate is member 2's business
  K_TSFIXM(1);
  EXPECT_EQ(calls, 0);
  // J = 1e6 Lk / (1e6 Lk + 2.02865e9) at the case's own Lk.
  const double lk = x.cw(R::kTubeLength + 1);
  EXPECT_TRUE(near(x.cw(R::kJ + 1), 1.0e6 * lk / (1.0e6 * lk + 2.02865e9)));
  EXPECT_FLOAT_EQ(x.cw(R::kSpringRate), 1.0e6f);
}

TEST(TemaMembers, MemberTwoKeepsTheDesignsSpringRates) {
  test::TemaExchanger x;
  x.st().jobctl(Jobctl::kTwoInchDimension) = 2.0f;
  x.block(Ftb::kJointCode) = 95.0f;
  x.block(Ftb::kJointType) = 5.0f;
  std::vector<Real> pt;
  x.st().kept<TemaSeams>().thickJoint = [&pt](TemaThickJointCall& c) {
    pt.push_back(c.tubePressure);
    c.springRate = 2.0e5f;
    c.springRateCorroded = 2.0e5f;
  };
  x.block(Ftb::kJointSpringRate) = 1.0e6f;
  K_TSFIXM(2);
  ASSERT_FALSE(pt.empty());
  for (Real p : pt) EXPECT_FLOAT_EQ(p, 0.0f);  // member 2's cleared tube-side pressure
  EXPECT_FLOAT_EQ(x.cw(R::kSpringRate), 2.0e5f);
  EXPECT_FLOAT_EQ(x.cw(R::kSpringRateCorroded), 2.0e5f);
  // J from the entered rate: 1e6 Lk / (1e6 Lk + 2.02865e9).
  const double lk = x.cw(R::kTubeLength + 1);
  EXPECT_TRUE(near(x.cw(R::kJ + 1), 1.0e6 * lk / (1.0e6 * lk + 2.02865e9)));
}

TEST(TemaMembers, MemberValuesAndSavesPerComponent) {
  for (bool entered : {false, true}) {
    test::TemaExchanger x;
    x.st().jobctl(Jobctl::kRunPhase) = 1.0f;
    x.block(Ftb::kMember2TubesheetTemperature) = 250.0f;
    x.block(Ftb::kMember1TubesheetTemperature) = 180.0f;
    if (entered) x.block(Ftb::kTubesheetAllowable) = 18000.0f;
    K_TSFIXM(2);
    K_TSFIXM(1);
    EXPECT_FLOAT_EQ(tsoper(6), 250.0f);
    EXPECT_FLOAT_EQ(tsoper(7), 180.0f);
    // The smaller looked-up tubesheet allowable of each member; none for an entered one.
    const Real s = entered ? 0.0f : 20000.0f;
    EXPECT_FLOAT_EQ(tsoper(8), s) << entered;
    EXPECT_FLOAT_EQ(tsoper(9), s) << entered;
    for (I64 c : {11, 12, 13, 14}) {
      EXPECT_FLOAT_EQ(x.st().cmptab(c, Cmptab::kTemaTubesheetMark), s) << c;
      I64 status = -1;
      DSKIO(1, 0, 0, c, status);
      EXPECT_EQ(status, 0) << c;
    }
    // The largest G of each tubesheet's record goes to component 12 + t for both members.
    EXPECT_FLOAT_EQ(x.st().cmptab(Component::kMember2Tubesheet, Cmptab::kTemaMemberLargestDiameter), 30.0f);
    EXPECT_FLOAT_EQ(x.st().cmptab(Component::kMember2RearTubesheet, Cmptab::kTemaMemberLargestDiameter), 30.0f);
  }
}

TEST(TemaMembers, MissingAllowableAndRefusedSelector) {
  {
    test::TemaExchanger x;
    x.material(1004.0f, 0.0f, 30000.0f);
    x.block(Ftb::kFrontTubesheetMaterial) = 1004.0f;
    x.block(Ftb::kRearTubesheetMaterial) = 1004.0f;
    K_TSFIXM(2);
    ASSERT_TRUE(test::wasRaised(msg::kMaterialNotFound.number));
    const RaisedMessage* m = test::firstRaised(msg::kMaterialNotFound.number);
    EXPECT_EQ(m->component, 13);
    EXPECT_FLOAT_EQ(m->first, 1004.0f);
    I64 status = -1;
    DSKIO(1, 0, 0, kTemaSlotMember2, status);
    EXPECT_NE(status, 0);
  }
  {
    test::TemaExchanger x;
    K_TSFIXM(3);
    EXPECT_TRUE(test::traceHas("K_TSFIXM: member selector 3 refused"));
    EXPECT_TRUE(x.fx.quiet.host.progressLines.empty());
  }
}

}  // namespace
}  // namespace durno
