// The bellows acceptance warnings on records written by the bellows design, some with words
// changed to cross one limit each: which messages each record raises, with their kinds,
// values and component.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bellows_call.hpp"
#include "expjoints/bellows_record.hpp"
#include "expjoints/expansion_joints.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "message_checks.hpp"
#include "report/results_file.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace B = Bellows;
namespace D = BellowsDesign;

struct ChecksRun {
  ChecksRun() : fx("BC") {
    st.jobctl(Jobctl::kRunPhase) = 2.0f;
    test::workedBellowsJob(st, mats, 1);
  }

  // The bellows design at a fixed ply thickness, saving record 118; the toroidal bellows is the
  // evaluation's own example (t 0.0625, r 1.375, N 2, the shell as its collar).
  void design(Real t, Real type) {
    if (type == 6) {
      mats[D::kDefaultMemberMaterial].modulus = 27.0f;
      st.cmptab(D::kMainShell, Cmptab::kBellowsThickness) = 0.375f;
      call.height = 0;
      call.pitch = 0;
      call.N = 2;
    }
    st.cmptab(D::kJoint, Cmptab::kBellowsPlyThickness) = t;
    call.type = type;
    call.run();
  }

  void edit(const std::function<void(Words<600>&)>& change) {
    I64 status = 0;
    DSKIO(1, 0, 0, B::kSlot, status);
    change(st.prtrec);
    DSKIO(2, kFromPrtrec, B::kSubRecords, B::kSlot, status);
  }

  test::ReportFixture fx;
  EngineState& st = fx.state();
  test::MaterialFake mats;
  test::BellowsCall call;
};

struct Raised {
  I64 number;
  I64 kind;
  Real first = 0, second = 0;
};

TEST(BellowsChecks, EachRecordRaisesTheMessagesOfTheLimitsItMisses) {
  using Edit = std::function<void(Words<600>&)>;
  struct Case {
    const char* name;
    Real t, type;
    Real typeFlag;  // input flag of the joint-type item
    Edit edit;
    std::vector<Raised> raised;
  };
  const Edit none = [](Words<600>&) {};
  const std::vector<Case> cases = {
      {"the worked design meets every limit", 0.048f, 3, 1, none, {}},
      // Nalw 20 026 (the design's hand-worked example) below 30 000 required.
      {"30 000 required cycles", 0.048f, 3, 1, [](Words<600>& pr) { pr(B::kRequiredCycles) = 30000.0f; },
       {{190, 0, 20026.0f, 30000.0f}, {945, 4}}},
      // t = 0.045: Psi 141.6 < P 150, the only limit missed; not a failure that 945 reports.
      {"in-plane instability alone", 0.045f, 3, 1, none, {{685, 0}}},
      {"S2,E above Sab", 0.048f, 3, 1, [](Words<600>& pr) { pr(B::kStressS2E) = 20001.0f; }, {{182, 0}, {945, 4}}},
      {"S3 + S4 above Cm Sab", 0.048f, 3, 1, [](Words<600>& pr) { pr(B::kStressS3S4) = 60001.0f; },
       {{184, 0}, {945, 4}}},
      {"N q above 3 Db", 0.048f, 3, 1, [](Words<600>& pr) { pr(B::kLiveLength) = 69.8f; }, {{687, 0}}},
      {"n t above the limit, unreinforced", 0.048f, 3, 1, [](Words<600>& pr) { pr(B::kTotalThickness) = 0.21f; },
       {{686, 0}}},
      {"n t above the limit, type 7", 0.048f, 3, 1,
       [](Words<600>& pr) {
         pr(B::kBellowsTypeOut) = 7.0f;
         pr(B::kTotalThickness) = 0.21f;
       },
       {{154, 0}}},
      {"six plies", 0.048f, 3, 1, [](Words<600>& pr) { pr(B::kPlyCount) = 6.0f; }, {{688, 0}}},
      {"mean radius below 3t", 0.048f, 3, 1, [](Words<600>& pr) { pr(B::kMeanConvRadius) = 0.14f; }, {{690, 0}}},
      {"w above Db/3", 0.048f, 3, 1, [](Words<600>& pr) { pr(B::kConvHeight) = 7.8f; }, {{689, 0}}},
      {"P above Psc", 0.048f, 3, 1, [](Words<600>& pr) { pr(B::kColumnPressure) = 149.0f; }, {{684, 0}}},
      // The reinforced bellows at the same geometry: S1 20 275.7 > Sab 20 000.
      {"reinforced, S1 above Sab", 0.048f, 4, 1, none, {{182, 0}, {946, 4}}},
      {"reinforced, type chosen by the design", 0.048f, 4, 0, none, {{182, 0}, {946, 4}, {947, 4}}},
      // S2' 6058 above Cwr Sr = 5000.
      {"reinforced, Sr 5000", 0.048f, 4, 0, [](Words<600>& pr) { pr(B::kRingAllowStressCopy) = 5000.0f; },
       {{182, 0}, {329, 0}, {946, 4}, {947, 4}}},
      {"reinforced, S3 above Sab", 0.048f, 4, 1,
       [](Words<600>& pr) {
         pr(B::kStressS1) = 0.0f;
         pr(B::kStressS3) = 20001.0f;
       },
       {{183, 0}, {946, 4}}},
      // 26-7 holds S3 + S4 of a reinforced bellows to Cm Sab = 3 x 20 000 as 26-6 does.
      {"reinforced, S3 + S4 above Cm Sab", 0.048f, 4, 1,
       [](Words<600>& pr) {
         pr(B::kStressS1) = 0.0f;
         pr(B::kStressS3S4) = 60001.0f;
       },
       {{184, 0}, {946, 4}}},
      // The toroidal ring stress 27 938 above Cwr Sr = 20 000; no failure note for type 6.
      {"toroidal, type chosen by the design", 0.0625f, 6, 0, none, {{329, 0}, {944, 4}}},
      {"toroidal without Sr", 0.0625f, 6, 0, [](Words<600>& pr) { pr(B::kRingAllowStressCopy) = 0.0f; },
       {{944, 4}}},
      {"toroidal of the job's type", 0.0625f, 6, 1, [](Words<600>& pr) { pr(B::kRingAllowStressCopy) = 0.0f; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChecksRun r;
    r.design(c.t, c.type);
    r.edit(c.edit);
    r.st.inpflg(Inpval::kExpansionJointKind) = c.typeFlag;
    r.st.jobctl(Jobctl::kComponentNumber) = 0.0f;
    const std::size_t before = raisedMessages().size();
    K_BELCHK();
    const std::vector<RaisedMessage>& all = raisedMessages();
    ASSERT_EQ(all.size() - before, c.raised.size());
    for (std::size_t i = 0; i < c.raised.size(); ++i) {
      const RaisedMessage& m = all[before + i];
      EXPECT_EQ(m.number, c.raised[i].number);
      EXPECT_EQ(m.kind, c.raised[i].kind) << m.number;
      EXPECT_EQ(m.component, 117) << m.number;
      EXPECT_NEAR(m.first, c.raised[i].first, 1.0f) << m.number;
      EXPECT_EQ(m.second, c.raised[i].second) << m.number;
    }
    EXPECT_EQ(r.st.jobctl(Jobctl::kComponentNumber), 0.0f);  // the caller's component again
  }
}

TEST(BellowsChecks, ASecondCallAndAnUnwrittenRecordRaiseNothingNew) {
  {
    ChecksRun r;
    K_BELCHK();
    EXPECT_TRUE(test::raisedNumbers().empty());
  }
  ChecksRun r;
  const std::string results = r.fx.tmp.file("RESULTS.TXT");
  OpenResultsFile(results.c_str());
  r.design(0.048f, 3);
  r.edit([](Words<600>& pr) { pr(B::kRequiredCycles) = 30000.0f; });
  K_BELCHK();
  K_BELCHK();
  CloseResultsFile();
  // Each message reaches the named-results file once, on the first call.
  const std::vector<std::string> lines = test::crLfLines(test::readFile(results), "the named-results file");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("Message,Warning; 190;117;", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("Message,Note; 945;117;", 0), 0u) << lines[1];
}

}  // namespace
}  // namespace durno
