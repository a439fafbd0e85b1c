// The paging loop of the report drivers: which parts it shows for the status characters that
// the report writer leaves in RPTBLOCK after each part, and its bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/run/driver_paging.hpp"
#include "frame/engine_state.hpp"

namespace durno {
namespace {

// Runs the loop with a writer that leaves the script's characters one by one after each part
// it shows ('3' once the script is used up) and returns the parts in the order shown.
std::vector<I64> pagesShown(I64 count, PagingEnd end, const std::string& script) {
  ScopedEngineState scoped;
  std::vector<I64> shown;
  std::size_t next = 0;
  const I64 n = pagingLoop(count, end, [&](I64 part) {
    shown.push_back(part);
    scoped.state().rptblock.status.at(1) = next < script.size() ? script[next++] : '3';
  });
  EXPECT_EQ(n, static_cast<I64>(shown.size()));
  return shown;
}

TEST(DriverPagingTest, PartsShownForTheStatusCharacters) {
  struct Case {
    const char* name;
    I64 count;
    PagingEnd end;
    std::string script;
    std::vector<I64> shown;
  };
  const PagingEnd eight = PagingEnd::kRepeatOnEight;
  const PagingEnd last = PagingEnd::kRepeatLast;
  const std::vector<Case> cases = {
      {"forward through the parts, then the end at the last", 3, eight, "   ", {1, 2, 3}},
      {"'3' ends at once", 3, eight, "3", {1}},
      {"'3' ends in the middle", 3, last, " 3", {1, 2}},
      {"'7' at the first part shows it again", 3, eight, "7 7   ", {1, 1, 2, 1, 2, 3}},
      {"'7' at the last part goes back one", 3, eight, "  7  ", {1, 2, 3, 2, 3}},
      {"'8' at the last part shows it again", 3, eight, "  88x", {1, 2, 3, 3, 3}},
      {"'8' before the last part goes forward", 3, eight, "8 ", {1, 2, 3}},
      {"the last part shown again until '3'", 3, last, "    3", {1, 2, 3, 3, 3}},
      {"back from the repeated last part", 3, last, "  7 3", {1, 2, 3, 2, 3}},
      {"a single part", 1, last, " 7x3", {1, 1, 1, 1}},
      {"a single part ending on anything but '8'", 1, eight, "8 ", {1, 1}},
      {"no parts", 0, last, "", {}},
      {"a negative count", -2, eight, "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(pagesShown(c.count, c.end, c.script), c.shown) << c.name;
}

TEST(DriverPagingTest, BoundedWhenTheStatusNeverEnds) {
  ScopedEngineState scoped;
  std::vector<I64> shown;
  const I64 n = pagingLoop(2, PagingEnd::kRepeatLast, [&](I64 part) {
    shown.push_back(part);
    scoped.state().rptblock.status.at(1) = ' ';
  });
  EXPECT_EQ(n, kPagingShowLimit);
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(kPagingShowLimit));
  EXPECT_EQ(shown[0], 1);
  EXPECT_EQ(shown[1], 2);
  EXPECT_EQ(shown.back(), 2);
  ASSERT_FALSE(scoped.state().traceLog.empty());
  EXPECT_NE(scoped.state().traceLog.back().find("ended after 1000 parts shown"), std::string::npos);
}

}  // namespace
}  // namespace durno
