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
#include "frame/file_units.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "material_fake.hpp"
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
      {"B infinite", [](chart::ChartRecord& r) { r.b[2] = INFINITY; }},
      {"E absurdly large (1e35)", [](chart::ChartRecord& r) { r.e[1] = 1e35f; }},
      {"T absurdly large (1e35)", [](chart::ChartRecord& r) { r.t[1] = 1e35f; }},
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
    std::size_t last = 2;
    for (auto& [n, r] : recs) last = std::max(last, static_cast<std::size_t>(n));
    std::vector<std::byte> file(last * chart::kRecordBytes, std::byte{0});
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
  Answer ask(Real t, Real a, Real code = 102, Real b = 0, I64 material = 0) {
    Answer r{a, b, -1.0f, -1, {0, 0, 0}};
    Real sy = 0;
    K_EXPCHR(material, t, sy, r.a, r.b, r.e, r.id, code, r.code);
    lastYield = sy;
    return r;
  }
  Real lastYield = 0;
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

TEST_F(ChartService, ChartOneCurveThreeIsChosenByTheYieldAtLowTemperature) {
  // Record 3 selects its curves by the yield strength: 30,000 and 50,000 psi.
  chart::ChartRecord byYield = fixtureRecord();
  byYield.t = {30000, 50000};
  writeChart({{2, fixtureRecord()}, {3, byYield}});
  fresh();
  test::MaterialFake materials;
  materials[5].word(18, 103);
  materials[5].yield = 38000;
  // 250 F, Sy 38,000: between the yield curves, ln(38/30)/ln(50/30) = 0.46277 of the way:
  // 7250 + (6125 - 7250) x 0.46277 = 6729.4, rounded up to 6730.
  Answer r = ask(250, 5e-4f, 0, 0, 5);
  EXPECT_FLOAT_EQ(r.b, 6730.0f);
  EXPECT_EQ(lastYield, 38000.0f);
  EXPECT_EQ(r.id[1], 3.0f);
  // 350 F: curve 2 (the fixture at record 2, 300-700 F), returned in the identifier.
  r = ask(350, 5e-4f, 0, 0, 5);
  EXPECT_EQ(r.id[1], 2.0f);
  EXPECT_EQ(lastYield, 0.0f);
  // 7250 + (6125 - 7250) ln(350/300)/ln(700/300) = 7250 - 1125 x 0.18193 = 7045.3 -> 7050.
  EXPECT_FLOAT_EQ(r.b, 7050.0f);
  // A yield outside 30,000-60,000 psi also takes curve 2.
  materials[5].yield = 65000;
  EXPECT_EQ(ask(250, 5e-4f, 0, 0, 5).id[1], 2.0f);
}

TEST_F(ChartService, IdentifierNamesDivisionTwo) {
  state->state().jobctl(Jobctl::kDesignCode) = 2.0f;
  const Answer r = ask(300, 5e-4f);
  EXPECT_EQ(r.id[0], 1.0f);
  EXPECT_EQ(r.id[1], 2.0f);
  EXPECT_EQ(r.id[2], 2.0f);
}

TEST_F(ChartService, OpensTheChartFileOnItsUnitWithItsRecordLength) {
  ask(300, 5e-4f);
  const ChartFileOpening o = chartFileOpening();
  EXPECT_EQ(o.unit, 65);
  EXPECT_EQ(o.recordLength, 1088);
  EXPECT_NE(o.path.find("K_EXPCHR.PDA"), std::string::npos);
  EXPECT_FALSE(unitIsOpen(65));  // closed again after the read
  // The open code asks for an existing file: a missing chart file is not made.
  std::filesystem::remove(prog.file("DAT/PDA/K_EXPCHR.PDA"));
  fresh();
  EXPECT_EQ(ask(300, 5e-4f).code, 0);
  EXPECT_FALSE(std::filesystem::exists(prog.file("DAT/PDA/K_EXPCHR.PDA")));
}

TEST_F(ChartService, EpcuPutsThePreviousRoutineTagBack) {
  EngineState& st = state->state();
  st.rtntag.assign("ABCD");
  const chart::ChartRecord r = fixtureRecord();
  Real b = 0, e = 0;
  EPCU(r.a, r.b, r.t, r.e, r.nc, r.np, r.b0, 4, 300.0f, 5e-4f, b, e, 0);
  EXPECT_FLOAT_EQ(b, 7250.0f);
  EXPECT_EQ(st.rtntag.view(), "ABCD");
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
  host.host.consoleLines.clear();
  EXPECT_EQ(ask(300, 5e-4f).code, 0);
  // A spoiled record is a damaged file: the console says which.
  ASSERT_EQ(host.host.consoleLines.size(), 1u);
  EXPECT_EQ(host.host.consoleLines[0], "KOVAL - K_EXPCHR.PDA: chart record 2 is damaged");
  // A modulus of 1e35 in the record is damage too, not a design.
  bad = fixtureRecord();
  bad.e[0] = 1e35f;
  writeChart({{2, bad}});
  fresh();
  const Answer huge = ask(300, 5e-4f);
  EXPECT_EQ(huge.code, 0);
  EXPECT_TRUE(std::isfinite(huge.e));
  std::filesystem::remove(prog.file("DAT/PDA/K_EXPCHR.PDA"));
  fresh();
  const Answer r = ask(300, 5e-4f);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(std::isfinite(r.b));
}

TEST_F(ChartService, ModeOneAsksForB) {
  {
    std::ifstream in(test::progDir() + "DAT/LAN/K_KVOC.ENG");
    ASSERT_TRUE(in) << "the built K_KVOC vocabulary is missing";
    packVocabulary(kVocabularyTable[kKvocEntry],
                   [&in](std::string& line) { return static_cast<bool>(std::getline(in, line)); },
                   vocabularyAreas().kvoc.span());
  }
  state->state().jobctl(Jobctl::kChartFailureMode) = 1.0f;
  auto& prompt = platform::standardInputPrompt();
  prompt.reset();
  prompt.answers.push_back({0, "1850"});
  Answer r = ask(300, 5e-4f, 111);
  EXPECT_EQ(r.code, 1);
  EXPECT_FLOAT_EQ(r.b, 1850.0f);
  ASSERT_EQ(prompt.shown.size(), 1u);
  ASSERT_EQ(prompt.shown[0].size(), 3u);
  // The material (none here: a blank description), factor A, and the request in psi.
  EXPECT_EQ(prompt.shown[0][0], "No usable chart for");
  EXPECT_EQ(prompt.shown[0][1], "External-pressure factor A =0.0005");
  EXPECT_EQ(prompt.shown[0][2], "Please enter the factor B of the external-pressure chart, in psi");
  r = ask(300, 5e-4f, 111);  // no answer left: the box is cancelled
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.b, 0.0f);
  prompt.reset();
}

TEST_F(ChartService, ModeTwoTakesTheElasticRule) {
  state->state().jobctl(Jobctl::kChartFailureMode) = 2.0f;
  test::MaterialFake materials;
  materials[7].modulus = 28.3f;
  const Answer r = ask(300, 5e-4f, 111, 0, 7);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.b, 0.0f);
  EXPECT_FLOAT_EQ(r.e, 28.3e6f);
  EXPECT_TRUE(raised(137));
  EXPECT_EQ(materials.callsOf(8).back().temperature, 300.0f);
}

TEST_F(ChartService, ModeTwoGivesTheModulusInPsiInAnSIJob) {
  EngineState& st = state->state();
  st.jobctl(Jobctl::kChartFailureMode) = 2.0f;
  st.jobctl(Jobctl::kUnitSystem) = 2.0f;
  test::MaterialFake materials;
  // 1.99948e5 N/mm2 (PROP gives millions of the job's stress unit) x 145.03775 = 29.00e6 psi,
  // asked at the design temperature in deg C: (300 - 32)/1.8 = 148.89.
  materials[7].modulus = 0.199948f;
  const Answer r = ask(300, 5e-4f, 111, 0, 7);
  EXPECT_NEAR(r.e, 29.00e6f, 2.0e3f);
  EXPECT_NEAR(materials.callsOf(8).back().temperature, 148.89f, 0.01f);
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
  auto record = [&](std::size_t n) {
    return chart::fromBytes(std::span<const std::byte, chart::kRecordBytes>(
        reinterpret_cast<const std::byte*>(bytes.data()) + (n - 1) * chart::kRecordBytes, chart::kRecordBytes));
  };
  // Each record: its curve temperatures up to the chart's limit and the chart's moduli: the
  // published printouts' lines (CS-2 27.0 at 500 F, 26.0 at 550 F, 25.125 at 650 F; HA-1 27.65
  // at 150 F), 24.5 at 700 F (which with 27.0 at 500 F gives the 650 F line), 22.8 and 20.8 at
  // 800 and 900 F below TM-1 as the published ones are; the austenitic charts 28.0 at 100 F
  // (with 27.0 at 300 F the 150 F line) and Table TM-1 above. Every curve is authored but the
  // CS-2 300 F curve, a digitisation of the published one.
  struct Expected {
    std::size_t record;
    const char* name;
    std::vector<float> t, e;
    std::uint32_t authored;
  };
  const std::vector<float> cs1T = {300, 500, 700, 800, 900}, cs1E = {28.3f, 27.0f, 24.5f, 22.8f, 20.8f};
  const std::vector<float> cs2T = {300, 500, 550, 650, 700, 800, 900},
                           cs2E = {28.3f, 27.0f, 26.0f, 25.125f, 24.5f, 22.8f, 20.8f};
  const std::vector<float> ha1T = {100, 150, 300, 500, 700, 900, 1100, 1300, 1500},
                           ha1E = {28.0f, 27.65f, 27.0f, 25.8f, 24.8f, 23.5f, 22.1f, 20.2f, 18.1f};
  const std::vector<float> haT = {100, 300, 500, 700, 900, 1100, 1300, 1500},
                           haE = {28.0f, 27.0f, 25.8f, 24.8f, 23.5f, 22.1f, 20.2f, 18.1f};
  const std::vector<float> hlT = {100, 300, 500, 700, 800}, hlE = {28.0f, 27.0f, 25.8f, 24.8f, 24.1f};
  const std::vector<Expected> expected = {
      {1, "CS-1", cs1T, cs1E, 0x1Fu},  {2, "CS-2", cs2T, cs2E, 0x7Eu},  {11, "HA-1", ha1T, ha1E, 0x1FFu},
      {12, "HA-2", haT, haE, 0xFFu},   {13, "HA-3", hlT, hlE, 0x1Fu},   {14, "HA-4", hlT, hlE, 0x1Fu},
  };
  ASSERT_GE(bytes.size(), 14 * chart::kRecordBytes);
  for (const Expected& x : expected) {
    const chart::ChartRecord r = record(x.record);
    std::string why;
    ASSERT_TRUE(chart::checkRecord(r, why)) << x.name << ": " << why;
    ASSERT_EQ(static_cast<std::size_t>(r.nc), x.t.size()) << x.name;
    EXPECT_EQ(chart::authoredMask(r), x.authored) << x.name;
    std::size_t first = 0;
    for (std::size_t m = 0; m < x.t.size(); ++m) {
      EXPECT_EQ(r.t[m], x.t[m]) << x.name;
      EXPECT_FLOAT_EQ(r.e[m], x.e[m]) << x.name;
      // The elastic start lies on B = A E / 2.
      for (std::size_t k = first; k < first + 2; ++k)
        EXPECT_NEAR(r.b[k] / (r.a[k] * r.e[m] * 1e6f / 2.0f), 1.0f, 0.005f) << x.name << " curve " << m + 1;
      first += static_cast<std::size_t>(r.np[m]);
    }
  }
  // Records 3 (chart 1 curve 3) and the others no starter material names hold no curves.
  for (std::size_t n : {3u, 5u, 10u}) {
    EXPECT_EQ(record(n).nc, 0) << n;
  }
}

}  // namespace
}  // namespace durno
