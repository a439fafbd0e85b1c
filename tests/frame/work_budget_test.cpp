// The work budget of a component: design calls and working-file growth counted per component,
// shared by the scopes nested inside it, one error when a bound is passed, the component
// stopped for the rest of the run, and every run starting fresh.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/work_budget.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "report/work_budget_check.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

// Spends n design calls; how many the budget allowed.
I64 spend(I64 n) {
  I64 allowed = 0;
  for (I64 k = 0; k < n; ++k) allowed += designCallAllowed() ? 1 : 0;
  return allowed;
}

TEST(WorkBudgetTest, DesignCallsUpToTheBoundThenOneError) {
  test::QuietHost quiet;
  ScopedEngineState run;
  {
    const ComponentWork work(11.0f);
    EXPECT_EQ(spend(kDesignCallBudget), kDesignCallBudget);
    EXPECT_FALSE(workBudgetSpent());
    EXPECT_EQ(test::raisedCount(msg::kWorkBudgetDesignCalls.number), 0);
    // The next call passes the bound: one error naming the component and the bound.
    EXPECT_FALSE(designCallAllowed());
    EXPECT_TRUE(workBudgetSpent());
    EXPECT_EQ(budgetBoundPassed(), BudgetBound::kDesignCalls);
    EXPECT_EQ(spend(100), 0);
    ASSERT_EQ(test::raisedCount(msg::kWorkBudgetDesignCalls.number), 1);
    const RaisedMessage* m = test::firstRaised(msg::kWorkBudgetDesignCalls.number);
    EXPECT_EQ(m->component, 11);
    EXPECT_FLOAT_EQ(m->first, 11.0f);
    EXPECT_FLOAT_EQ(m->second, static_cast<Real>(kDesignCallBudget));
    EXPECT_EQ(m->kind, kError);
    EXPECT_TRUE(test::traceHasLine(" work budget of component 11 spent: " + std::to_string(kDesignCallBudget) +
                                   " design calls; the component stops"));
  }
  EXPECT_TRUE(workStopped(11.0f));
  EXPECT_FALSE(workStopped(12.0f));
}

TEST(WorkBudgetTest, NestedScopesChargeTheOutermostComponent) {
  test::QuietHost quiet;
  ScopedEngineState run;
  {
    const ComponentWork tubesheet(11.0f);
    EXPECT_EQ(spend(kDesignCallBudget - 10), kDesignCallBudget - 10);
    {
      // The joint designed inside the tubesheet loops joins their budget: its counts go on.
      const ComponentWork joint(117.0f);
      EXPECT_EQ(budgetComponent(), 11.0f);
      EXPECT_EQ(budgetDesignCalls(), kDesignCallBudget - 10);
      EXPECT_EQ(spend(10), 10);
      EXPECT_FALSE(designCallAllowed());
    }
    {
      const ComponentWork later(40.0f);  // opened inside after the stop: stopped with it
      EXPECT_FALSE(designCallAllowed());
    }
  }
  ASSERT_EQ(test::raisedCount(msg::kWorkBudgetDesignCalls.number), 1);
  EXPECT_EQ(test::firstRaised(msg::kWorkBudgetDesignCalls.number)->component, 11);
  EXPECT_TRUE(workStopped(11.0f));
  EXPECT_TRUE(workStopped(117.0f));
  EXPECT_TRUE(workStopped(40.0f));
}

TEST(WorkBudgetTest, EachComponentStartsFreshAndAStoppedOneStaysStopped) {
  test::QuietHost quiet;
  ScopedEngineState run;
  {
    const ComponentWork first(11.0f);
    spend(kDesignCallBudget + 1);
  }
  {
    const ComponentWork next(51.0f);
    EXPECT_EQ(budgetDesignCalls(), 0);
    EXPECT_TRUE(designCallAllowed());
  }
  {
    // Opened again in the same run, the stopped component is not designed again, and the
    // error is not repeated.
    const ComponentWork again(11.0f);
    EXPECT_TRUE(workBudgetSpent());
    EXPECT_FALSE(designCallAllowed());
  }
  EXPECT_EQ(test::raisedCount(msg::kWorkBudgetDesignCalls.number), 1);
  EXPECT_FALSE(workStopped(51.0f));

  // A new run knows nothing of the last one.
  ScopedEngineState nextRun;
  EXPECT_FALSE(workStopped(11.0f));
  const ComponentWork fresh(11.0f);
  EXPECT_TRUE(designCallAllowed());
}

TEST(WorkBudgetTest, ChargesOutsideAScopeGoToTheJobControlComponent) {
  test::QuietHost quiet;
  ScopedEngineState run;
  run.state().jobctl(Jobctl::kComponentNumber) = 5.0f;
  EXPECT_EQ(spend(3), 3);
  EXPECT_EQ(budgetComponent(), 5.0f);
  EXPECT_EQ(budgetDesignCalls(), 3);
  run.state().jobctl(Jobctl::kComponentNumber) = 6.0f;  // another component: its own count
  EXPECT_EQ(budgetDesignCalls(), 0);
  spend(kDesignCallBudget + 1);
  ASSERT_EQ(test::raisedCount(msg::kWorkBudgetDesignCalls.number), 1);
  EXPECT_EQ(test::firstRaised(msg::kWorkBudgetDesignCalls.number)->component, 6);
  EXPECT_TRUE(workStopped(6.0f));
  EXPECT_FALSE(workStopped(5.0f));
}

TEST(WorkBudgetTest, WorkingFileGrowthPastItsBoundStopsTheComponent) {
  test::QuietHost quiet;
  ScopedEngineState run;
  chargeWorkingBytes(static_cast<std::uint64_t>(kWorkingByteBudget) * 4u);  // outside a scope: not counted
  {
    const ComponentWork work(20.0f);
    EXPECT_EQ(budgetWorkingBytes(), 0);
    chargeWorkingBytes(static_cast<std::uint64_t>(kWorkingByteBudget));
    EXPECT_TRUE(designCallAllowed());  // at the bound, not past it
    chargeWorkingBytes(1);
    EXPECT_FALSE(designCallAllowed());
    EXPECT_EQ(budgetBoundPassed(), BudgetBound::kWorkingBytes);
  }
  ASSERT_EQ(test::raisedCount(msg::kWorkBudgetWorkingFiles.number), 1);
  const RaisedMessage* m = test::firstRaised(msg::kWorkBudgetWorkingFiles.number);
  EXPECT_EQ(m->component, 20);
  EXPECT_FLOAT_EQ(m->second, 2097152.0f);  // 2 MiB
  EXPECT_EQ(test::raisedCount(msg::kWorkBudgetDesignCalls.number), 0);
  EXPECT_TRUE(workStopped(20.0f));
}

// The file layer charges what a working file grows by: a direct-access record rewritten in
// place charges nothing, one written past the end its length; every sequential line its bytes
// with CR LF.
TEST(WorkBudgetTest, TheFileLayerChargesGrowthOnly) {
  test::QuietHost quiet;
  ScopedEngineState run;
  test::TempDir dir;
  run.state().runenv.tempFolder.assign(dir.str());
  run.state().runenv.prefix.assign("WB");
  I64 status = 0;
  OPENCL(1, 53, "WORK53", "TMP", 3, 16, 0, "DUDFUWZZ", status);
  OPENCL(1, 60, "LINES", "TMP", 3, 80, 0, "DFSUNZZZ", status);
  const std::array<std::byte, 16> record{};
  const ComponentWork work(11.0f);
  ASSERT_EQ(writeRecord(53, 1, record), Io::Ok);
  EXPECT_EQ(budgetWorkingBytes(), 16);
  ASSERT_EQ(writeRecord(53, 1, record), Io::Ok);  // rewritten in place
  ASSERT_EQ(writeRecord(53, 1, record), Io::Ok);
  EXPECT_EQ(budgetWorkingBytes(), 16);
  ASSERT_EQ(writeRecord(53, 3, record), Io::Ok);  // records 2 and 3: the file grows by 32 bytes
  EXPECT_EQ(budgetWorkingBytes(), 48);
  ASSERT_EQ(writeLine(60, "abc"), Io::Ok);
  EXPECT_EQ(budgetWorkingBytes(), 53);  // 3 characters and CR LF
  closeAllUnits();
}

}  // namespace
}  // namespace durno
