// The pressure-rating table: what is stored, what is kept, and the trace.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "shells/mawp_table.hpp"
#include "shells_test_job.hpp"

namespace durno {
namespace {

using test::ShellsJob;
using Col = MawpTable::Column;

TEST(RatingTable, StoresNonzeroValuesOfTheWholeComponent) {
  ShellsJob job;
  MAWP(5, 0, 0, 0, 0, 0, 99);                   // an earlier cold rating
  MAWP(5.7f, 300, 17500, 150, 70, 20000, 0);    // element 5; the 0 keeps column 6
  const MawpTable& t = MAWPTB();
  EXPECT_EQ(t.get(Col::kDesignTemperature, 5), 300.0f);
  EXPECT_EQ(t.get(Col::kDesignStress, 5), 17500.0f);
  EXPECT_EQ(t.get(Col::kHotRating, 5), 150.0f);
  EXPECT_EQ(t.get(Col::kAmbientTemperature, 5), 70.0f);
  EXPECT_EQ(t.get(Col::kAmbientStress, 5), 20000.0f);
  EXPECT_EQ(t.get(Col::kColdRating, 5), 99.0f);
  EXPECT_EQ(t.get(Col::kHotRating, 6), 0.0f);

  MAWP(5, 0, 0, 160, 0, 0, 0);  // a new hot rating overwrites, the zeros keep the rest
  EXPECT_EQ(t.get(Col::kHotRating, 5), 160.0f);
  EXPECT_EQ(t.get(Col::kDesignTemperature, 5), 300.0f);
  MAWP(5, 0, 0, 0, -20, 0, 0);  // a negative ambient temperature is a value, not "nothing"
  EXPECT_EQ(t.get(Col::kAmbientTemperature, 5), -20.0f);

  MAWP(200, 1, 2, 3, 4, 5, 6);
  EXPECT_EQ(t.get(Col::kColdRating, 200), 6.0f);
}

TEST(RatingTable, ComponentsOutsideTheTableStoreAndTraceNothing) {
  ShellsJob job;
  job.trace("MAWP", {25});
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  for (Real comp : {0.0f, 0.9f, -3.0f, 201.0f, nan}) MAWP(comp, 300, 17500, 150, 70, 20000, 200);
  for (I64 n = 1; n <= MawpTable::kComponents; ++n) {
    for (I64 col = 1; col <= MawpTable::kColumns; ++col) EXPECT_EQ(MAWPTB().get(col, n), 0.0f);
  }
  EXPECT_TRUE(job.traceLog().empty());
}

TEST(RatingTable, EveryRunStartsWithAnEmptyTable) {
  {
    ShellsJob first;
    MAWP(7, 300, 17500, 150, 70, 20000, 180);
  }
  ShellsJob second;
  EXPECT_EQ(MAWPTB().get(Col::kHotRating, 7), 0.0f);
}

TEST(RatingTable, TraceShowsTheTableAfterTheStore) {
  ShellsJob job;
  job.component(5);
  job.trace("MAWP", {21, 40});  // twice among words 21-40: traced once
  job.st.trcwrd[4].assign("MAWP");  // word 5 is not among the words searched
  job.st.rtntag.assign("BCYL");
  MAWP(5.7f, 300, 17500, 150, 70, 20000, 0);
  EXPECT_EQ(job.st.rtntag, "BCYL");  // the rating table leaves the tag alone
  MAWP(5, 0, 0, 0, 0, 0, 312.5f);
  const std::vector<std::string> expected = {
      "     EXIT  MAWP - COMPONENT   5.",
      " MAWP    5      300.00  17500.00    150.00     70.00  20000.00      0.00",
      "     EXIT  MAWP - COMPONENT   5.",
      " MAWP    5      300.00  17500.00    150.00     70.00  20000.00    312.50",
  };
  EXPECT_EQ(job.traceLog(), expected);

  job.st.trcwrd[20].assign("    ");
  job.st.trcwrd[39].assign("    ");
  MAWP(5, 1, 0, 0, 0, 0, 0);  // "MAWP" only in word 5: no trace
  EXPECT_EQ(job.traceLog().size(), 4u);
}

}  // namespace
}  // namespace durno
