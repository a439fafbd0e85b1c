// The external-pressure chart service: factor A of the geometric chart (Fig. G), factor B and
// the modulus from a chart record, the reverse lookup, the chart-file checks and the
// chart-miss branches.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "extpressure/chart_service.hpp"
#include "extpressure/ext_pressure.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "platform/chart_library.hpp"
#include "platform/input_prompt.hpp"
#include "report/messages.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

// --- Factor A ---

Real factorA(Real dot, Real ldo) {
  Real a = -1.0f;
  FACTORA(dot, ldo, a);
  return a;
}

struct FactorACase {
  Real dot, ldo, expected, tolerance;
};

TEST(FactorA, ReadsTheChartAtTheGivenPoints) {
  test::QuietHost host;
  ScopedEngineState state;
  // Expected values by hand: chart points, or log-log between the two points around L/Do,
  // e.g. (1000, 1.5): 4.14e-5 x 1.5^(ln(2.04/4.14)/ln 2) = 2.737e-5.
  const std::vector<FactorACase> cases = {
      {4, 1, 0.0959f, 1e-6f},       // left of the Do/t 4 curve's first point
      {3, 2.2f, 0.0959f, 1e-6f},    // no extrapolation below the first curve
      {4, 3.5f, 0.08085f, 2e-5f},   // 0.0839 x (3.5/3)^(ln(0.0783/0.0839)/ln(4/3))
      {2000, 1, 4.140e-5f, 1e-9f},  // the Do/t 1000 curve
      {1000, 1.5f, 2.737e-5f, 2e-8f},
      {1000, 3, 1.352e-5f, 2e-8f},  // 2.04e-5 x 1.5^(ln(1.01/2.04)/ln 2)
      {40, 1, 5.390e-3f, 1e-8f},
      {1000, 10, 3.871e-6f, 1e-9f},  // the buckling relation past the chart edge
      {1000, 50, 1.120e-6f, 1e-9f},
  };
  for (const FactorACase& c : cases)
    EXPECT_NEAR(factorA(c.dot, c.ldo), c.expected, c.tolerance) << "Do/t " << c.dot << ", L/Do " << c.ldo;
}

TEST(FactorA, HoldsLOverDoToTheChartInTheCallersVariable) {
  test::QuietHost host;
  ScopedEngineState state;
  Real dot = 1000, ldo = 0.01f, a = 0;
  FACTORA(dot, ldo, a);
  EXPECT_FLOAT_EQ(ldo, 0.05f);
  EXPECT_NEAR(a, 1.130e-3f, 1e-8f);
  ldo = 80.0f;
  FACTORA(dot, ldo, a);
  EXPECT_FLOAT_EQ(ldo, 50.0f);
}

// The elastic buckling relation of a cylinder under external pressure with end load (von
// Mises), minimised over a continuous number of lobes n >= 2.
double bucklingA(double dot, double ldo) {
  const double lam = M_PI / (2.0 * ldo), tr = 2.0 / dot, nu = 0.3;
  auto f = [&](double n) {
    const double n2 = n * n, l2 = lam * lam;
    return (l2 * l2 / ((n2 + l2) * (n2 + l2)) + tr * tr / (12.0 * (1.0 - nu * nu)) * (n2 + l2 - 1) * (n2 + l2 - 1)) /
           (n2 - 1 + l2 / 2);
  };
  double best = f(2.0), at = 2.0;
  for (double n = 2.0; n < 400.0; n *= 1.0005)
    if (f(n) < best) best = f(n), at = n;
  double lo = std::max(2.0, at / 1.001), hi = at * 1.001;
  for (int k = 0; k < 100; ++k) {
    const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
    (f(m1) < f(m2) ? hi : lo) = (f(m1) < f(m2) ? m2 : m1);
  }
  return std::min(best, f((lo + hi) / 2));
}

TEST(FactorA, TheBucklingRelationReproducesTheDoT1000Curve) {
  const FactorACurve& c = FactorATable()[23];
  ASSERT_EQ(c.doOverT, 1000.0f);
  for (int k = 0; k < c.points; ++k) {
    const double rel = bucklingA(1000.0, c.lOverDo[static_cast<std::size_t>(k)]);
    EXPECT_NEAR(c.a[static_cast<std::size_t>(k)] / rel, 1.0, 0.005) << "L/Do " << c.lOverDo[static_cast<std::size_t>(k)];
  }
}

TEST(FactorA, AuthoredCurvesFollowTheRelationAndTheTableIsMonotone) {
  const auto table = FactorATable();
  for (std::size_t m = 0; m < table.size(); ++m) {
    const FactorACurve& c = table[m];
    ASSERT_GE(c.points, 2);
    ASSERT_LE(c.points, 21);
    EXPECT_EQ(c.lOverDo[static_cast<std::size_t>(c.points - 1)], 50.0f) << "Do/t " << c.doOverT;
    for (int k = 1; k < c.points; ++k) {
      EXPECT_GT(c.lOverDo[static_cast<std::size_t>(k)], c.lOverDo[static_cast<std::size_t>(k - 1)]);
      EXPECT_LE(c.a[static_cast<std::size_t>(k)], c.a[static_cast<std::size_t>(k - 1)]);
    }
    if (c.doOverT >= 150.0f) {  // curves authored from the relation
      for (int k = 0; k < c.points; ++k)
        EXPECT_NEAR(c.a[static_cast<std::size_t>(k)] / bucklingA(c.doOverT, c.lOverDo[static_cast<std::size_t>(k)]),
                    1.0, 0.005)
            << "Do/t " << c.doOverT << ", L/Do " << c.lOverDo[static_cast<std::size_t>(k)];
    }
  }
  // A falls with Do/t at a fixed L/Do.
  test::QuietHost host;
  ScopedEngineState state;
  // (Left of a curve's first point, at the chart's top edge, the curve gives its first A.)
  for (Real ldo : {0.05f, 0.3f, 1.0f, 2.2f, 4.0f, 10.0f, 50.0f}) {
    Real previous = 1.0f;
    for (const FactorACurve& c : table) {
      if (ldo < c.lOverDo[0]) continue;
      const Real a = factorA(c.doOverT, ldo);
      EXPECT_LE(a, previous) << "Do/t " << c.doOverT << ", L/Do " << ldo;
      previous = a;
    }
  }
}

struct FakeCharts : platform::ChartLibrary {
  I64 code = 0;
  Real answerA = 0.0123f;
  void epug0(float&, float& ldo, float& a) override {
    seenLdo = ldo;
    a = answerA;
  }
  void epchr(std::int64_t&, float&, float&, float&, float& b, float& e, std::span<float, 3>, float&,
             std::int64_t& result) override {
    b = 4321.0f;
    e = 27.0e6f;
    result = code;
  }
  float seenLdo = 0;
};

TEST(FactorA, TheLibraryRoadDoesNotClampLOverDo) {
  test::QuietHost host;
  ScopedEngineState state;
  FakeCharts lib;
  platform::setChartLibrary(&lib);
  host.host.materialLibrarySetting = 1;
  Real dot = 100, ldo = 80, a = 0;
  FACTORA(dot, ldo, a);
  platform::setChartLibrary(nullptr);
  host.host.materialLibrarySetting = 0;
  EXPECT_EQ(ldo, 80.0f);
  EXPECT_EQ(lib.seenLdo, 80.0f);
  EXPECT_EQ(a, 0.0123f);
}

// --- The chart record and its checks ---

chart::ChartRecord fixtureRecord() {
  chart::ChartRecord r;
  r.nc = 2;
  r.t = {300, 700};
  r.e = {29.0f, 24.5f};
  r.np = {3, 3};
  const float a[] = {1e-5f, 1e-3f, 1e-2f, 1e-5f, 1e-3f, 1e-2f};
  const float b[] = {145, 14500, 16000, 122.5f, 12250, 13000};
  for (int k = 0; k < 6; ++k) r.a[static_cast<std::size_t>(k)] = a[k], r.b[static_cast<std::size_t>(k)] = b[k];
  r.b0 = 100;
  return r;
}

TEST(ChartRecord, RefusesRecordsTheInterpolationCannotUse) {
  std::string why;
  EXPECT_TRUE(chart::checkRecord(fixtureRecord(), why)) << why;
  std::vector<std::pair<const char*, std::function<void(chart::ChartRecord&)>>> faults = {
      {"no curves", [](chart::ChartRecord& r) { r.nc = 0; }},
      {"NC above 10", [](chart::ChartRecord& r) { r.nc = 11; }},
      {"points above 120", [](chart::ChartRecord& r) { r.np[1] = 118; }},
      {"T not ascending", [](chart::ChartRecord& r) { r.t[1] = 300; }},
      {"T not positive", [](chart::ChartRecord& r) { r.t[0] = 0; }},
      {"A not rising", [](chart::ChartRecord& r) { r.a[1] = 1e-5f; }},
      {"B not rising", [](chart::ChartRecord& r) { r.b[5] = 12000; }},
      {"B0 above a first B", [](chart::ChartRecord& r) { r.b0 = 130; }},
      {"A not a number", [](chart::ChartRecord& r) { r.a[2] = NAN; }},
  };
  for (auto& [name, spoil] : faults) {
    chart::ChartRecord r = fixtureRecord();
    spoil(r);
    EXPECT_FALSE(chart::checkRecord(r, why)) << name;
  }
}

TEST(ChartRecord, RecordNumbersOfTheCharts) {
  struct C { I64 code, record; };
  for (C c : {C{101, 1}, C{210, 20}, C{350, 70}, C{305, 25}, C{605, 85}, C{111, 0}, C{251, 0}, C{0, 0}, C{700, 0}})
    EXPECT_EQ(chart::recordNumber(c.code / 100, c.code % 100), c.record) << c.code;
}

// A program folder with a chart file that holds the fixture record at record 2 (chart 1
// curve 2) and nothing else.
class ChartService : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(prog.path() / "DAT" / "PDA");
    writeChart({{2, fixtureRecord()}});
    fresh();
  }
  void fresh() {
    state.reset();  // the old state restores its predecessor before the new one is made
    state = std::make_unique<ScopedEngineState>();
    EngineState& st = state->state();
    st.runenv.programFolder.assign(prog.str());
    st.runenv.tempFolder.assign(prog.str());
    st.jobctl(Jobctl::kUnitSystem) = 1.0f;
    st.jobctl(Jobctl::kDesignCode) = 1.0f;
  }
  void writeChart(const std::vector<std::pair<int, chart::ChartRecord>>& recs, std::size_t bytes = 0) {
    std::vector<std::byte> file(2 * chart::kRecordBytes, std::byte{0});
    for (auto& [n, r] : recs)
      chart::toBytes(r, std::span<std::byte, chart::kRecordBytes>(file.data() + (n - 1) * chart::kRecordBytes,
                                                                   chart::kRecordBytes));
    if (bytes) file.resize(bytes);
    std::ofstream out(prog.file("DAT/PDA/K_EXPCHR.PDA"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  struct Answer {
    Real a, b, e;
    I64 code;
    std::array<Real, 3> id;
  };
  Answer ask(Real t, Real a, Real code = 102, Real b = 0) {
    Answer r{a, b, -1.0f, -1, {0, 0, 0}};
    Real sy = 0;
    K_EXPCHR(0, t, sy, r.a, r.b, r.e, r.id, code, r.code);
    return r;
  }
  bool raised(I64 number) {
    for (const auto& m : raisedMessages())
      if (m.number == number) return true;
    return false;
  }
  test::QuietHost host;
  test::TempDir prog;
  std::unique_ptr<ScopedEngineState> state;
};

TEST_F(ChartService, FactorBAndModulusFromTheCurves) {
  // By hand: 300 F, A 5e-4 on the line (1e-5, 145)-(1e-3, 14500): B = 7250, E 29.0e6.
  Answer r = ask(300, 5e-4f);
  EXPECT_EQ(r.code, 1);
  EXPECT_FLOAT_EQ(r.b, 7250.0f);
  EXPECT_FLOAT_EQ(r.e, 29.0e6f);
  EXPECT_EQ(r.id[0], 1.0f);
  EXPECT_EQ(r.id[1], 2.0f);
  EXPECT_EQ(r.id[2], 1.0f);
  // 500 F: 7250 + (6125 - 7250) ln(500/300)/ln(700/300) = 6571.8, rounded up to 6580;
  // E = 29.0 + (24.5 - 29.0) x 0.5 = 26.75e6.
  r = ask(500, 5e-4f);
  EXPECT_FLOAT_EQ(r.b, 6580.0f);
  EXPECT_NEAR(r.e, 26.75e6f, 5.0f);
  // 400 F, A 3e-3: 15197.3 and 12602.3 on the curves, 14316.2 between: 14320.
  EXPECT_FLOAT_EQ(ask(400, 3e-3f).b, 14320.0f);
  // Beyond the points: the last B of each curve, 16000 and 13000, give 14191.4: 14200.
  EXPECT_FLOAT_EQ(ask(500, 0.05f).b, 14200.0f);
  EXPECT_FALSE(raised(539));
  // Above the last curve: its B (6125 -> 6130) and message 539.
  r = ask(800, 5e-4f);
  EXPECT_FLOAT_EQ(r.b, 6130.0f);
  EXPECT_TRUE(raised(539));
  // A equal to A0 (the curves' first A): B = 0 with E returned.
  r = ask(300, 1e-5f);
  EXPECT_EQ(r.b, 0.0f);
  EXPECT_FLOAT_EQ(r.e, 29.0e6f);
  EXPECT_EQ(r.code, 1);
}

TEST_F(ChartService, ReverseLookupGivesTheAOfAFactorB) {
  Answer r = ask(300, 0.0f, 102, 7250.0f);
  EXPECT_EQ(r.code, 1);
  EXPECT_NEAR(r.a, 5.000e-4f, 1e-8f);
  r = ask(500, 0.0f, 102, 6571.8f);  // the forward lookup's B before its rounding
  EXPECT_EQ(r.code, 1);
  EXPECT_NEAR(r.a, 5.000e-4f, 2e-8f);
  r = ask(300, 0.0f, 102, 80.0f);  // below the start of the curves
  EXPECT_EQ(r.code, 3);
  EXPECT_FLOAT_EQ(r.e, 29.0e6f);
  r = ask(300, 0.0f, 102, 20000.0f);  // beyond their end
  EXPECT_EQ(r.code, 2);
  EXPECT_FLOAT_EQ(r.a, 1e-2f);
}

TEST_F(ChartService, TheRecordIsReadOncePerRun) {
  ask(300, 5e-4f);
  ask(500, 1e-3f);
  EXPECT_EQ(chartFileReads(), 1);
  fresh();  // a second run in the same process reads the file again
  EXPECT_EQ(chartFileReads(), 0);
  ask(300, 5e-4f);
  EXPECT_EQ(chartFileReads(), 1);
}

TEST_F(ChartService, UnusableCodesUnderModeZero) {
  for (Real code : {111.0f, 251.0f, 700.0f, 101.0f /* record 1 holds no curves */}) {
    const Answer r = ask(300, 5e-4f, code);
    EXPECT_EQ(r.code, 0) << code;
  }
  EXPECT_TRUE(raised(523));
  fresh();
  state->state().jobctl(Jobctl::kDesignCode) = 3.0f;
  EXPECT_EQ(ask(300, 5e-4f, 111).code, 0);
  EXPECT_FALSE(raised(523));
}

TEST_F(ChartService, AMissingShortOrSpoiledFileIsAnUnusableChart) {
  writeChart({{2, fixtureRecord()}}, chart::kRecordBytes + 100);  // short
  fresh();
  EXPECT_EQ(ask(300, 5e-4f).code, 0);
  chart::ChartRecord bad = fixtureRecord();
  bad.np[0] = 200;
  writeChart({{2, bad}});
  fresh();
  EXPECT_EQ(ask(300, 5e-4f).code, 0);
  std::filesystem::remove(prog.file("DAT/PDA/K_EXPCHR.PDA"));
  fresh();
  const Answer r = ask(300, 5e-4f);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(std::isfinite(r.b));
}

TEST_F(ChartService, ModeOneAsksForB) {
  state->state().jobctl(Jobctl::kChartFailureMode) = 1.0f;
  auto& prompt = platform::standardInputPrompt();
  prompt.reset();
  prompt.answers.push_back({0, "1850"});
  Answer r = ask(300, 5e-4f, 111);
  EXPECT_EQ(r.code, 1);
  EXPECT_FLOAT_EQ(r.b, 1850.0f);
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].size(), 3u);
  r = ask(300, 5e-4f, 111);  // no answer left: the box is cancelled
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.b, 0.0f);
  prompt.reset();
}

TEST_F(ChartService, ModeTwoTakesTheElasticRule) {
  state->state().jobctl(Jobctl::kChartFailureMode) = 2.0f;
  const Answer r = ask(300, 5e-4f, 111);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.b, 0.0f);
  EXPECT_TRUE(std::isfinite(r.e));
  EXPECT_TRUE(raised(137));
}

TEST_F(ChartService, LibraryCodesEndTheCallAndZeroGoesOnToTheFile) {
  FakeCharts lib;
  platform::setChartLibrary(&lib);
  host.host.materialLibrarySetting = 1;
  lib.code = 3;
  Answer r = ask(300, 5e-4f);
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(r.b, 4321.0f);
  lib.code = 0;
  r = ask(300, 5e-4f);
  EXPECT_EQ(r.code, 1);
  EXPECT_FLOAT_EQ(r.b, 7250.0f);
  platform::setChartLibrary(nullptr);
  host.host.materialLibrarySetting = 0;
}

TEST_F(ChartService, RoundsBUpToTenPsi) {
  // B on the 300 F elastic line is 14,500,000 A: A = 1234.2/14.5e6 gives 1234.2 -> 1240.
  EXPECT_FLOAT_EQ(ask(300, 1234.2f / 14.5e6f).b, 1240.0f);
  EXPECT_FLOAT_EQ(ask(300, 1240.0f / 14.5e6f).b, 1240.0f);
}

}  // namespace
}  // namespace durno

namespace durno {
namespace {

// The chart file the build compiles from data/charts.
TEST(ChartFile, AuthoredRecordsFollowTheirRules) {
  std::ifstream in(test::progDir() + "DAT/PDA/K_EXPCHR.PDA", std::ios::binary);
  ASSERT_TRUE(in);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size() % chart::kRecordBytes, 0u);
  ASSERT_GE(bytes.size(), 2 * chart::kRecordBytes);
  const chart::ChartRecord r = chart::fromBytes(std::span<const std::byte, chart::kRecordBytes>(
      reinterpret_cast<const std::byte*>(bytes.data()) + chart::kRecordBytes, chart::kRecordBytes));
  std::string why;
  ASSERT_TRUE(chart::checkRecord(r, why)) << why;
  // CS-2: curves to the chart's 900 F limit, moduli of the carbon-steel line of Table TM-1.
  ASSERT_EQ(r.nc, 5);
  const std::array<float, 5> t = {300, 500, 700, 800, 900}, e = {28.3f, 27.3f, 25.5f, 24.2f, 22.4f};
  std::size_t first = 0;
  for (std::size_t m = 0; m < 5; ++m) {
    EXPECT_EQ(r.t[m], t[m]);
    EXPECT_FLOAT_EQ(r.e[m], e[m]);
    // The elastic start lies on B = A E / 2.
    EXPECT_NEAR(r.b[first] / (r.a[first] * r.e[m] * 1e6f / 2.0f), 1.0f, 0.005f) << "curve " << m + 1;
    EXPECT_NEAR(r.b[first + 1] / (r.a[first + 1] * r.e[m] * 1e6f / 2.0f), 1.0f, 0.005f) << "curve " << m + 1;
    first += static_cast<std::size_t>(r.np[m]);
  }
}

}  // namespace
}  // namespace durno
