// The external expansion-joint analysis: the client of the component without one (the standard
// factory of this machine) and with a recording one, one run and its result record, the check of
// the result items, and the object's life in the TEMA calculation.
//
// The check's allowables: S = 20,000 psi and S2 = 60,000 psi, so 1.5 S = 30,000 psi.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/layout/components.hpp"
#include "frame/layout/exjcom.hpp"
#include "frame/layout/exjsum.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "message_checks.hpp"
#include "platform/joint_analysis.hpp"
#include "report/message_catalogue.hpp"
#include "report/results_file.hpp"
#include "report_fixture.hpp"
#include "tema_fixture.hpp"
#include "tubesheets/external_joint.hpp"
#include "tubesheets/tema_tubesheets.hpp"
#include "tubesheets/tema_work.hpp"

namespace durno {
namespace {

using Component = platform::RecordingJointAnalysis;

Component::Item item(std::int32_t code, std::string first, std::string second, double base) {
  Component::Item it;
  it.code = code;
  it.firstText = std::move(first);
  it.secondText = std::move(second);
  for (std::size_t k = 0; k < 10; ++k) it.values[k] = base + static_cast<double>(k);
  return it;
}

void run(I64 index, I64 mode) { K_EXJEXT(index, mode); }

TEST(ExternalJointClient, WithoutComponentNothingHappens) {
  test::ReportFixture fx;
  ExjcomInputs& in = exjcom();
  // Closing without an object, twice: nothing.
  EXJCLOSE();
  EXJCLOSE();
  EXPECT_EQ(in.useCount, 0);
  EXJOPEN();  // the standard factory: class not registered
  EXPECT_EQ(in.useCount, 0);
  EXPECT_EQ(in.object, nullptr);

  // The run and every getter leave their outputs and result codes as they were.
  I64 rc = 77, count = 5, item = 1;
  double value = 1.5;
  std::int32_t code = 9;
  Text<60> text("kept");
  EXJRUN(rc);
  EXJGETCOUNT(count, rc);
  EXJGETSCALAR(value, rc);
  EXJGETCODE(item, code, rc);
  EXJGETTEXT1(item, text, rc);
  EXJGETTEXT2(item, text, rc);
  for (I64 k = 1; k <= 10; ++k) EXJGETVALUE(k, item, value, rc);
  EXPECT_EQ(rc, 77);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(value, 1.5);
  EXPECT_EQ(code, 9);
  EXPECT_EQ(text, "kept");

  // Every push retries the creation; a failed one pushes nothing.
  Component failing;
  failing.creationCode = platform::kJointAnalysisNotRegistered;
  platform::ScopedJointAnalysisFactory installed(&failing);
  for (int i = 0; i < 3; ++i) EXJPUTIN();
  EXPECT_EQ(failing.events, (std::vector<std::string>(3, "create failed")));
  EXPECT_TRUE(failing.pending.empty());
  EXPECT_EQ(in.useCount, 0);
}

TEST(ExternalJointClient, OneObjectPushesAndTexts) {
  test::ReportFixture fx;
  Component c;
  platform::ScopedJointAnalysisFactory installed(&c);
  ExjcomInputs& in = exjcom();
  for (std::size_t k = 1; k <= Exjcom::kInputs; ++k) in.real[k] = 100.0 + static_cast<double>(k);
  in.integerSwitch = 3;
  in.listMode = 1;
  in.runKind = 2;

  EXJOPEN();
  EXJOPEN();  // held: no second object
  EXPECT_EQ(c.events, (std::vector<std::string>{"create"}));
  EXPECT_EQ(in.useCount, 1);

  // The 21 inputs in list order, 17 and 20 as 32-bit, 19 as 64-bit integers.
  EXJPUTIN();
  ASSERT_EQ(c.pending.size(), 21u);
  for (std::size_t k = 1; k <= 21; ++k) {
    const Component::Put& p = c.pending[k - 1];
    EXPECT_EQ(p.input, static_cast<int>(k));
    const char kind = k == 17 || k == 20 ? 'i' : k == 19 ? 'l' : 'd';
    EXPECT_EQ(p.kind, kind) << k;
    const double expected = k == 17 ? 3.0 : k == 19 ? 1.0 : k == 20 ? 2.0 : 100.0 + static_cast<double>(k);
    EXPECT_EQ(p.value, expected) << k;
  }

  // Texts: blank padded to 60; an empty one leaves the field; a longer one is cut and traced.
  c.answers = {{2.5e6, 3, {item(1, "Short", "", 0.0), item(2, std::string(70, 'x'), "y", 0.0)}}};
  I64 rc = 9;
  EXJRUN(rc);
  EXPECT_EQ(rc, 0);
  I64 one = 1, two = 2, three = 3;
  Text<60> t("old");
  EXJGETTEXT1(one, t, rc);
  EXPECT_EQ(t.view(), "Short" + std::string(55, ' '));
  EXJGETTEXT2(one, t, rc);
  EXPECT_EQ(t.trimmed(), "Short");
  EXJGETTEXT1(two, t, rc);
  EXPECT_EQ(t.view(), std::string(60, 'x'));
  EXPECT_TRUE(test::traceHas("longer than 60 characters"));
  // An item the component does not have: its failure code, the field as it was.
  EXJGETTEXT1(three, t, rc);
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(t.view(), std::string(60, 'x'));

  EXJCLOSE();
  EXJCLOSE();  // the second does nothing
  EXPECT_EQ(c.events, (std::vector<std::string>{"create", "run", "release"}));
  EXPECT_EQ(in.object, nullptr);
  EXPECT_EQ(in.useCount, 0);
}

TEST(ExternalJointRun, WithoutComponentWarnsOnceForTheJoint) {
  test::ReportFixture fx;
  const std::string results = fx.tmp.file("RESULTS.TXT");
  EngineState& st = fx.state();
  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(durno::Component::kFrontTubesheet);
  exjcom().scalarResult = 0.0;
  OpenResultsFile(results.c_str());
  for (const I64 mode : {1, 1, 0, 0}) run(1, mode);
  CloseResultsFile();
  EXPECT_EQ(st.jobctl(Jobctl::kComponentNumber), 11.0f);
  EXPECT_EQ(exjres().itemCount, 0.0f);
  EXPECT_EQ(exjcom().scalarResult, 0.0);
  EXPECT_EQ(exjcom().runKind, 2);
  const std::vector<RaisedMessage> raised = test::raisedOf(msg::kExternalJointNoItems.number);
  ASSERT_EQ(raised.size(), 4u);
  EXPECT_EQ(raised[0].kind, kWarning);
  EXPECT_EQ(raised[0].component, 117);
  const std::vector<std::string> lines = test::crLfLines(test::readFile(results));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Message,Warning; 896;117;", 0), 0u) << lines[0];
}

TEST(ExternalJointRun, ListRunsFillTheRecord) {
  test::ReportFixture fx;
  Component c;
  platform::ScopedJointAnalysisFactory installed(&c);
  ExternalJointResults& res = exjres();
  // Run 1: three items; run 2: two items; then a scalar run with four.
  c.answers = {
      {1.0, 3, {item(0x10002, "First", "Outer K", 100.1), item(1, "", "", 200.0), item(7, "Third", "T", 300.0)}},
      {2.0, 2, {item(3, "Run two", "", 400.0), item(4, "", "Second", 500.0)}},
      {3.0, 4, {}}};
  run(1, 0);
  EXPECT_EQ(res.code[0], 2);  // the low 16 bits
  EXPECT_EQ(res.firstText[0].view(), "First" + std::string(55, ' '));
  EXPECT_EQ(res.firstText[1], "");  // an empty text arrives blank, not the item before's
  EXPECT_EQ(res.secondText[1], "");
  EXPECT_EQ(res.valueOf(1, 1, 1), static_cast<Real>(100.1));
  EXPECT_EQ(res.valueOf(10, 3, 1), 309.0f);
  EXPECT_EQ(res.valueOf(1, 1, 2), 0.0f);

  run(2, 0);
  EXPECT_EQ(res.itemCount, 2.0f);
  EXPECT_EQ(res.code[0], 3);
  EXPECT_EQ(res.firstText[0], "Run two");
  EXPECT_EQ(res.secondText[0], "");
  EXPECT_EQ(res.valueOf(1, 1, 2), 400.0f);
  EXPECT_EQ(res.valueOf(1, 1, 1), static_cast<Real>(100.1));  // run 1's column stays
  // Item 3 keeps run 1's code, texts and values.
  EXPECT_EQ(res.code[2], 7);
  EXPECT_EQ(res.firstText[2], "Third");
  EXPECT_EQ(res.valueOf(5, 3, 1), 304.0f);
  EXPECT_EQ(res.valueOf(5, 3, 2), 0.0f);

  // A scalar run: the count only.
  run(1, 1);
  EXPECT_EQ(res.itemCount, 4.0f);
  EXPECT_EQ(exjcom().scalarResult, 3.0);
  EXPECT_EQ(res.code[0], 3);
  EXPECT_EQ(res.valueOf(1, 1, 2), 400.0f);
  EXPECT_FALSE(test::wasRaised(msg::kExternalJointNoItems.number));
}

TEST(ExternalJointRun, CountsOutsideTheRecord) {
  {  // 51 items: the first 50 are kept, with a trace line.
    test::ReportFixture fx;
    Component c;
    platform::ScopedJointAnalysisFactory installed(&c);
    Component::Answer a;
    a.count = 51;
    for (int i = 1; i <= 51; ++i) a.items.push_back(item(1, "I" + std::to_string(i), "", i * 10.0));
    c.answers = {a};
    run(2, 0);
    EXPECT_EQ(exjres().itemCount, 50.0f);
    EXPECT_EQ(exjres().firstText[49], "I50");
    EXPECT_EQ(exjres().valueOf(1, 50, 2), 500.0f);
    EXPECT_TRUE(test::traceHas("reported 51 result items"));
  }
  {  // A negative count: nothing copied, nothing raised.
    test::ReportFixture fx;
    Component c;
    platform::ScopedJointAnalysisFactory installed(&c);
    c.answers = {{0.0, -3, {item(5, "x", "x", 1.0)}}};
    run(1, 0);
    EXPECT_EQ(exjres().itemCount, -3.0f);
    EXPECT_EQ(exjres().code[0], 0);
    EXPECT_TRUE(test::raisedNumbers().empty());
    K_EXJXCHK();
    EXPECT_TRUE(test::raisedNumbers().empty());
  }
}

// One item of run `r` with one value set.
struct CheckRow {
  const char* what;
  std::int16_t code;
  const char* secondText;
  std::size_t k;
  Real value;
  I64 number;  // 0: nothing raised
  Real allowable;
};

TEST(ExternalJointCheck, AllowablesByCategoryAndText) {
  const std::string outerAt40 = std::string(39, ' ') + "Outer K";
  const std::vector<CheckRow> rows = {
      {"category 2 over 1.5 S", 2, "", 1, 31000.0f, 893, 30000.0f},
      {"category 3, value 5", 3, "", 5, 30500.0f, 894, 30000.0f},
      {"category 2 with Outer K at column 40", 2, outerAt40.c_str(), 1, 31000.0f, 0, 0.0f},
      {"category 3 with Inner K, over S2", 3, "Inner K", 3, 60001.0f, 895, 60000.0f},
      {"category 1, value 7", 1, "", 7, 61000.0f, 897, 60000.0f},
      {"category 1, value 9", 1, "", 9, 61000.0f, 898, 60000.0f},
      {"category 2, value 8 against S2", 2, "", 8, 61000.0f, 897, 60000.0f},
      {"category 5, value 6 under S2", 5, "", 6, 59000.0f, 0, 0.0f},
      {"equal to the allowable", 2, "", 1, 30000.0f, 0, 0.0f},
      {"equal to S2", 1, "", 10, 60000.0f, 0, 0.0f},
      {"category 9: min(1.5 S, S2)", 9, "", 2, 31000.0f, 894, 30000.0f},
  };
  for (const CheckRow& r : rows) {
    for (const std::size_t runOfValue : {1u, 2u}) {
      test::ReportFixture fx;
      fx.state().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(durno::Component::kFrontTubesheet);
      exjsum().allowableStress = 20000.0f;
      exjsum().stressRangeLimit = 60000.0f;
      ExternalJointResults& res = exjres();
      res.itemCount = 1.0f;
      res.code[0] = r.code;
      res.secondText[0].assign(r.secondText);
      res.valueOf(r.k, 1, runOfValue) = r.value;
      K_EXJXCHK();
      EXPECT_EQ(fx.state().jobctl(Jobctl::kComponentNumber), 11.0f) << r.what;
      EXPECT_EQ(res.allowableStress, 20000.0f);
      EXPECT_EQ(res.stressRangeLimit, 60000.0f);
      const std::vector<I64> raised = test::raisedNumbers();
      if (r.number == 0) {
        EXPECT_TRUE(raised.empty()) << r.what;
        continue;
      }
      ASSERT_EQ(raised, std::vector<I64>{r.number}) << r.what << " run " << runOfValue;
      const RaisedMessage* m = test::firstRaised(r.number);
      EXPECT_EQ(m->kind, kWarning);
      EXPECT_EQ(m->component, 117);
      EXPECT_EQ(m->first, r.value) << r.what;
      EXPECT_EQ(m->second, r.allowable) << r.what;
      EXPECT_EQ(test::traceHas("held to min(1.5 S, S2)"), r.code == 9) << r.what;
    }
  }
}

TEST(ExternalJointCheck, ItemsOfTheLastRunOnceEach) {
  test::ReportFixture fx;
  const std::string results = fx.tmp.file("RESULTS.TXT");
  exjsum().allowableStress = 20000.0f;
  exjsum().stressRangeLimit = 60000.0f;
  Component c;
  platform::ScopedJointAnalysisFactory installed(&c);
  // Run 1: item 1 of category 1 at 31,000 psi (under S2), item 2 at 61,000 psi in value 7.
  // Run 2: item 1 becomes category 2 (1.5 S), and only one item.
  Component::Item a = item(1, "", "", 0.0), b = item(1, "", "", 0.0);
  a.values = {};
  b.values = {};
  a.values[0] = 31000.0;
  b.values[6] = 61000.0;
  Component::Item a2 = item(2, "", "", 0.0);
  a2.values = {};
  a2.values[3] = 32000.0;  // value 4 of run 2
  c.answers = {{0.0, 2, {a, b}}, {0.0, 1, {a2}}};
  OpenResultsFile(results.c_str());
  run(1, 0);
  run(2, 0);
  K_EXJXCHK();
  CloseResultsFile();
  // Run 1's value 1 is judged with run 2's category 2; item 2 is above the last count.
  const std::vector<RaisedMessage> raised = test::raisedOf(msg::kExternalJointFirstStress.number);
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[0].first, 31000.0f);
  EXPECT_EQ(raised[0].second, 30000.0f);
  EXPECT_EQ(raised[1].first, 32000.0f);
  EXPECT_FALSE(test::wasRaised(msg::kExternalJointRangeStress.number));
  // The register writes the first of them only.
  const std::vector<std::string> lines = test::crLfLines(test::readFile(results));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Message,Warning; 893;117;31000.000000;", 0), 0u) << lines[0];
}

// The TEMA calculation holds the object from its start to its end with the option 2.
TEST(ExternalJointInTema, CreatedFirstReleasedLast) {
  {
    test::TemaExchanger x;
    x.st().inpval(Inpval::kExternalJointOption) = 2.0f;
    x.block(Ftb::kJointCode) = 95.0f;
    x.block(Ftb::kJointType) = 5.0f;  // a thick joint: its design runs while the object is held
    Component c;
    platform::ScopedJointAnalysisFactory installed(&c);
    std::vector<I64> heldAtJoint;
    x.st().kept<TemaSeams>().thickJoint = [&](TemaThickJointCall&) { heldAtJoint.push_back(exjcom().useCount); };
    K_TSFIX();
    EXPECT_EQ(c.events, (std::vector<std::string>{"create", "release"}));
    ASSERT_FALSE(heldAtJoint.empty());
    for (const I64 held : heldAtJoint) EXPECT_EQ(held, 1);
    EXPECT_EQ(exjcom().useCount, 0);
  }
  {  // Ended by a missing tube allowable: the object is released all the same.
    test::TemaExchanger x;
    x.st().inpval(Inpval::kExternalJointOption) = 2.0f;
    x.block(Ftb::kTubeMaterial) = 0.0f;
    Component c;
    platform::ScopedJointAnalysisFactory installed(&c);
    K_TSFIX();
    EXPECT_TRUE(test::wasRaised(108));
    EXPECT_EQ(c.events, (std::vector<std::string>{"create", "release"}));
  }
  {  // The standard factory: nothing held, no message.
    test::TemaExchanger x;
    x.st().inpval(Inpval::kExternalJointOption) = 2.0f;
    K_TSFIX();
    EXPECT_EQ(exjcom().useCount, 0);
    EXPECT_FALSE(test::wasRaised(msg::kExternalJointNoItems.number));
  }
  {  // Without the option nothing is created.
    test::TemaExchanger x;
    Component c;
    platform::ScopedJointAnalysisFactory installed(&c);
    K_TSFIX();
    EXPECT_TRUE(c.events.empty());
  }
}

}  // namespace
}  // namespace durno
