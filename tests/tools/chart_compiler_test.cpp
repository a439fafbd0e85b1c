// The chart compiler and its read-back through the engine's chart service.
#include <gtest/gtest.h>

#include <sstream>

#include "chart_compiler.hpp"
#include "chart_dump.hpp"
#include "test_support.hpp"

namespace {

// One good record: chart 1 curve 2, two curves on the elastic lines of E 29.0 and 24.5.
const std::string kGood = R"(record 2  chart 1  curve 2  "CS-2"
b0 100
curve T 300  E 29.0
  1e-5 145
  1e-3 14500
  1e-2 16000
curve T 700  E 24.5   # a comment
  1e-5 122.5
  1e-3 12250
  1e-2 13000
end
)";

std::string replaced(std::string s, const std::string& from, const std::string& to) {
  s.replace(s.find(from), from.size(), to);
  return s;
}

TEST(ChartCompiler, WritesTheRecordAtItsPlace) {
  chartc::Records records;
  std::string error;
  ASSERT_TRUE(chartc::compileSource("good", kGood, records, error)) << error;
  const std::vector<std::byte> file = chartc::fileBytes(records);
  ASSERT_EQ(file.size(), 2 * durno::chart::kRecordBytes);  // record 1 empty, record 2 the source
  const auto r1 = durno::chart::fromBytes(std::span<const std::byte, 1088>(file.data(), 1088));
  const auto r2 = durno::chart::fromBytes(std::span<const std::byte, 1088>(file.data() + 1088, 1088));
  EXPECT_EQ(r1.nc, 0);
  EXPECT_EQ(r2.nc, 2);
  EXPECT_EQ(r2.np[0], 3);
  EXPECT_EQ(r2.np[1], 3);
  EXPECT_EQ(r2.a[3], 1e-5f);  // curve 2 starts after curve 1's three points
  EXPECT_EQ(r2.b[5], 13000.0f);
  EXPECT_EQ(r2.t[1], 700.0f);
  EXPECT_EQ(r2.e[1], 24.5f);
  EXPECT_EQ(r2.b0, 100.0f);
  // Little-endian, no record markers: NC at byte 1088 + 1040.
  EXPECT_EQ(static_cast<int>(file[1088 + 1040]), 2);
}

TEST(ChartCompiler, RefusesSourcesThatBreakTheRecordRules) {
  std::string elevenCurves = "record 2 chart 1 curve 2\nb0 100\n";
  for (int k = 1; k <= 11; ++k) elevenCurves += "curve T " + std::to_string(100 * k) + " E 29\n 1e-5 145\n";
  elevenCurves += "end\n";
  std::string manyPoints = "record 2 chart 1 curve 2\nb0 100\n";
  for (int c = 0; c < 2; ++c) {
    manyPoints += "curve T " + std::to_string(300 + 100 * c) + " E 29\n";
    for (int k = 0; k < 61; ++k) manyPoints += " " + std::to_string(1e-5 * (k + 1)) + " " + std::to_string(145 * (k + 1)) + "\n";
  }
  manyPoints += "end\n";
  const std::vector<std::pair<const char*, std::string>> bad = {
      {"eleven curves", elevenCurves},
      {"121 points", manyPoints},
      {"T not ascending", replaced(kGood, "T 700", "T 300")},
      {"T not positive", replaced(kGood, "T 300", "T 0")},
      {"A not rising", replaced(kGood, "1e-2 16000", "1e-4 16000")},
      {"B not rising", replaced(kGood, "1e-2 13000", "1e-2 12000")},
      {"B0 above a first B", replaced(kGood, "b0 100", "b0 130")},
      {"record not the chart's", replaced(kGood, "record 2", "record 3")},
      {"record not ended", replaced(kGood, "end\n", "")},
      {"no b0", replaced(kGood, "b0 100\n", "")},
      {"point with three numbers", replaced(kGood, "1e-3 14500", "1e-3 14500 7")},
      {"a point before a curve", replaced(kGood, "b0 100\n", "b0 100\n 1e-5 145\n")},
  };
  for (const auto& [name, text] : bad) {
    chartc::Records records;
    std::string error;
    EXPECT_FALSE(chartc::compileSource(name, text, records, error)) << name;
    EXPECT_TRUE(records.empty()) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  // The same record twice, across two sources.
  chartc::Records records;
  std::string error;
  ASSERT_TRUE(chartc::compileSource("a", kGood, records, error));
  EXPECT_FALSE(chartc::compileSource("b", kGood, records, error));
  EXPECT_NE(error.find("given twice"), std::string::npos);
}

TEST(ChartCompiler, KeepsTheMarkOfTheAuthoredCurves) {
  chartc::Records records;
  std::string error;
  ASSERT_TRUE(chartc::compileSource("marked", replaced(kGood, "E 24.5", "E 24.5  authored"), records, error)) << error;
  const durno::chart::ChartRecord& r = records.at(2);
  EXPECT_EQ(durno::chart::authoredMask(r), 2u);  // curve 2 only
  EXPECT_FALSE(durno::chart::curveAuthored(r, 0));
  EXPECT_TRUE(durno::chart::curveAuthored(r, 1));
  EXPECT_EQ(r.a[durno::chart::kMarkSlot], -1.0f);
  // An unmarked record carries no mask; a wrong word after the modulus is refused.
  chartc::Records plain;
  ASSERT_TRUE(chartc::compileSource("plain", kGood, plain, error));
  EXPECT_EQ(durno::chart::authoredMask(plain.at(2)), 0u);
  chartc::Records none;
  EXPECT_FALSE(chartc::compileSource("typo", replaced(kGood, "E 24.5", "E 24.5  authord"), none, error));
}

TEST(ChartCheck, RefusesACurveThatFallsOrLeavesItsLineOrStopsShortOfAOneTenth) {
  // kGood with both curves reaching A = 0.1: the checker passes it.
  const std::string full = replaced(replaced(kGood, "1e-2 16000", "1e-1 16000"), "1e-2 13000", "1e-1 13000");
  chartc::Records records;
  std::string error;
  ASSERT_TRUE(chartc::compileSource("full", full, records, error)) << error;
  EXPECT_TRUE(chartc::chartProblems(records).empty());
  // A curve whose B falls (the compiler refuses it, and so does the checker on the record).
  chartc::Records falling = records;
  falling.at(2).b[2] = 14000.0f;  // curve 1: 14500 at A 1e-3, then 14000 at A 0.1
  const std::vector<std::string> fell = chartc::chartProblems(falling);
  ASSERT_FALSE(fell.empty());
  EXPECT_NE(fell[0].find("rising"), std::string::npos) << fell[0];
  chartc::Records none;
  EXPECT_FALSE(chartc::compileSource("falls", replaced(full, "1e-1 16000", "1e-1 14000"), none, error));
  // The first point off B = A E / 2: 1e-5 x 29.0e6 / 2 = 145, entered 150 (+3.4 %).
  none.clear();
  ASSERT_TRUE(chartc::compileSource("off", replaced(full, "1e-5 145", "1e-5 150"), none, error));
  const std::vector<std::string> off = chartc::chartProblems(none);
  ASSERT_EQ(off.size(), 1u);
  EXPECT_NE(off[0].find("B = A E / 2"), std::string::npos);
  // kGood's curves stop at A 0.01.
  none.clear();
  ASSERT_TRUE(chartc::compileSource("short", kGood, none, error));
  EXPECT_EQ(chartc::chartProblems(none).size(), 2u);
}

TEST(ChartCheck, TheProjectChartsPass) {
  chartc::Records records;
  std::string error;
  const std::string source = durno::test::readFile(durno::test::sourceDir() + "data/charts/K_EXPCHR.chart");
  ASSERT_TRUE(chartc::compileSource("K_EXPCHR.chart", source, records, error)) << error;
  const std::vector<std::string> problems = chartc::chartProblems(records);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(ChartDump, ReadsTheBuiltFileBackThroughTheChartService) {
  durno::test::QuietHost quiet;
  std::ostringstream out;
  std::string error;
  ASSERT_TRUE(chartc::dumpCharts(durno::test::progDir(), out, error)) << error;
  const std::string dump = out.str();
  // CS-2 at 300 F: at the curves' start (A 1e-5 is A0 of this curve, B0 104 lying below its
  // first B, so the start is its first point) B is 0; at A 0.001 the chart's 12300 psi.
  EXPECT_NE(dump.find("record 2  chart 1  curve 2\nb0 104\ncurve T 300  E 28.3\n"), std::string::npos);
  EXPECT_NE(dump.find("  1e-05 141.5   # K_EXPCHR: B 0, E 28.3e6\n"), std::string::npos);
  EXPECT_NE(dump.find("  0.001 12300   # K_EXPCHR: B 12300, E 28.3e6\n"), std::string::npos);
  // HA-1 at 1500 F: the last curve of the chart's 1500 F limit, no message of a curve above.
  EXPECT_NE(dump.find("record 11  chart 2  curve 1\n"), std::string::npos);
  EXPECT_NE(dump.find("curve T 1500  E 18.1  authored\n"), std::string::npos);
  EXPECT_EQ(dump.find("result code"), std::string::npos);
  // The dump is a source that compiles into the same file.
  chartc::Records again;
  ASSERT_TRUE(chartc::compileSource("dump", dump, again, error)) << error;
  const std::vector<std::byte> rebuilt = chartc::fileBytes(again);
  const std::string built = durno::test::readFile(durno::test::progDir() + "DAT/PDA/K_EXPCHR.PDA");
  ASSERT_EQ(rebuilt.size(), built.size());
  EXPECT_EQ(std::memcmp(rebuilt.data(), built.data(), built.size()), 0);
}

}  // namespace
