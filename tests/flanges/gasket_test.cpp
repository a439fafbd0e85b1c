// Gasket seating widths (Table 2-5.2), full-face moment arms, default gasket stresses and the
// gasket bearing stress, against hand-worked values.
#include <gtest/gtest.h>

#include <cmath>

#include "flange_test_job.hpp"
#include "flanges/flange_services.hpp"
#include "flanges/flange_tables.hpp"
#include "flanges/gasket_stress.hpp"
#include "report/message_catalogue.hpp"

namespace durno {
namespace {

using test::close;
using test::FlangeJob;
using test::FlangeUnits;

struct WidthCase {
  I64 sketch, column;
  Real N, w, T;
  double b0;
};

TEST(GasketSeatingWidth, EveryValidKeyOfTable252) {
  FlangeJob job;
  // N = 0.8, w = 0.3 (within every clamp), T = 0.1.
  const WidthCase cases[] = {
      {1, 1, 0.8f, 0.3f, 0.1f, 0.4},     {1, 2, 0.8f, 0.3f, 0.1f, 0.4},
      {2, 1, 0.8f, 0.3f, 0.1f, 0.4},     {2, 2, 0.8f, 0.3f, 0.1f, 0.4},
      {3, 1, 0.8f, 0.3f, 0.1f, 0.2},     {3, 2, 0.8f, 0.3f, 0.1f, 0.2},  // min((w+T)/2, (w+N)/4) = min(0.2, 0.275)
      {4, 1, 0.8f, 0.3f, 0.6f, 0.275},   {4, 2, 0.8f, 0.3f, 0.6f, 0.275},  // min(0.45, 0.275)
      {5, 1, 0.8f, 0.3f, 0.1f, 0.275},   {5, 2, 0.8f, 0.3f, 0.1f, 0.3375},  // (w+N)/4, (w+3N)/8
      {6, 1, 0.8f, 0.3f, 0.1f, 0.2},     {6, 2, 0.8f, 0.3f, 0.1f, 0.3},     // N/4, 3N/8
      {7, 1, 0.8f, 0.3f, 0.1f, 0.3},     {7, 2, 0.8f, 0.3f, 0.1f, 0.35},    // 3N/8, 7N/16
      {8, 1, 0.8f, 0.3f, 0.1f, 0.2},     {8, 2, 0.8f, 0.3f, 0.1f, 0.3},     // N/4, 3N/8
      {9, 1, 0.8f, 0.3f, 0.1f, 0.0375},  // w/8
  };
  for (const auto& c : cases) {
    I64 sketch = c.sketch, column = c.column;
    Real w = c.w, b0 = 0, b = 0;
    EGWI(c.N, sketch, column, w, c.T, 1.0f, b0, b);
    EXPECT_TRUE(close(b0, c.b0, 1e-6)) << c.sketch << c.column;
    // b = b0 up to 1/4 in, else 0.5 sqrt(b0).
    const double expectedB = c.b0 > 0.25 ? 0.5 * std::sqrt(c.b0) : c.b0;
    EXPECT_TRUE(close(b, expectedB, 1e-6)) << c.sketch << c.column;
    EXPECT_EQ(sketch, c.sketch);
    EXPECT_EQ(column, c.column);
  }
  EXPECT_TRUE(job.messageNumbers().empty());
}

TEST(GasketSeatingWidth, EffectiveWidthInBothUnitSystems) {
  {
    FlangeJob job;
    I64 sketch = 1, column = 2;
    Real w = 0, b0 = 0, b = 0;
    EGWI(1.0f, sketch, column, w, 0, 1, b0, b);
    EXPECT_TRUE(close(b0, 0.5, 1e-7));
    EXPECT_TRUE(close(b, 0.353553, 2e-6));  // 0.5 sqrt(0.5)
    // b0 exactly 1/4 in keeps b = b0.
    EGWI(0.5f, sketch, column, w, 0, 1, b0, b);
    EXPECT_EQ(b0, 0.25f);
    EXPECT_EQ(b, 0.25f);
  }
  {
    FlangeJob job(FlangeUnits::SI);
    I64 sketch = 1, column = 2;
    Real w = 0, b0 = 0, b = 0;
    EGWI(25.4f, sketch, column, w, 0, 1, b0, b);
    EXPECT_TRUE(close(b0, 12.7, 1e-7));
    EXPECT_TRUE(close(b, 8.980256, 2e-6));  // 0.5 sqrt(12.7/25.4) x 25.4
    EGWI(12.7f, sketch, column, w, 0, 1, b0, b);  // b0 = 6.35 mm = 1/4 in exactly
    EXPECT_EQ(b, b0);
  }
}

TEST(GasketSeatingWidth, SerratedKeyClampsAndWidths) {
  FlangeJob job;
  // Key 52: w 0.25 within N/2; b0 = (0.25 + 2.25)/8 = 0.3125; b = 0.5 sqrt(0.3125) = 0.279508.
  I64 sketch = 5, column = 2;
  Real w = 0.25f, b0 = 0, b = 0;
  EGWI(0.75f, sketch, column, w, 0, 1, b0, b);
  EXPECT_TRUE(close(b0, 0.3125, 1e-7));
  EXPECT_TRUE(close(b, 0.279508, 2e-6));
  // Key 51 with w = N: clamped to N/2 = 0.375; b0 = (0.375 + 0.75)/4 = 0.28125.
  sketch = 5, column = 1, w = 0.75f;
  EGWI(0.75f, sketch, column, w, 0, 1, b0, b);
  EXPECT_EQ(w, 0.375f);
  EXPECT_TRUE(close(b0, 0.28125, 1e-7));
  // Sketch 3 column 1 with w = 2N: w = N, b0 = min((N + T)/2, N/2) = min(0.6, 0.5).
  sketch = 3, column = 1, w = 2.0f;
  EGWI(1.0f, sketch, column, w, 0.2f, 1, b0, b);
  EXPECT_EQ(w, 1.0f);
  EXPECT_TRUE(close(b0, 0.5, 1e-7));
  EXPECT_TRUE(job.messageNumbers().empty());
}

TEST(GasketSeatingWidth, InvalidPairsFallBackToSketch1ColumnII) {
  FlangeJob job;
  // Sketch 9 column 2 (no such column): warning 324 with 9 and 2, then note 328.
  I64 sketch = 9, column = 2;
  Real w = 0.3f, b0 = 0, b = 0;
  EGWI(0.8f, sketch, column, w, 0, 1, b0, b);
  EXPECT_EQ(sketch, 1);
  EXPECT_EQ(column, 2);
  EXPECT_TRUE(close(b0, 0.4, 1e-7));
  const auto& raised = raisedMessages();
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[0].number, msg::kGasketFacingInvalid.number);
  EXPECT_EQ(raised[0].kind, kWarning);
  EXPECT_EQ(raised[0].first, 9.0f);
  EXPECT_EQ(raised[0].second, 2.0f);
  EXPECT_EQ(raised[1].number, msg::kGasketFacingDefault.number);
  EXPECT_EQ(raised[1].kind, kNote);
}

TEST(GasketSeatingWidth, SketchOneBadColumnGivesOnlyTheNote) {
  FlangeJob job;
  I64 sketch = 1, column = 3;
  Real w = 0, b0 = 0, b = 0;
  EGWI(0.8f, sketch, column, w, 0, 1, b0, b);
  EXPECT_EQ(job.messageNumbers(), std::vector<I64>{msg::kGasketFacingDefault.number});
  EXPECT_EQ(column, 2);
}

TEST(GasketSeatingWidth, SketchOutsideTheTableIsSketch1Silently) {
  FlangeJob job;
  for (I64 bad : {0, 10, -3}) {
    I64 sketch = bad, column = 1;
    Real w = 0, b0 = 0, b = 0;
    EGWI(0.8f, sketch, column, w, 0, 1, b0, b);
    EXPECT_EQ(sketch, 1);
    EXPECT_EQ(column, 1);
    EXPECT_TRUE(close(b0, 0.4, 1e-7));
  }
  EXPECT_TRUE(job.messageNumbers().empty());
}

TEST(GasketSeatingWidth, RingJointTakesSketch6) {
  FlangeJob job;
  // Kind 3, w = 0: w = N and b0 = N/8 even when sketch 1 was entered.
  I64 sketch = 1, column = 2;
  Real w = 0, b0 = 0, b = 0;
  EGWI(0.8f, sketch, column, w, 0, 3.0f, b0, b);
  EXPECT_EQ(sketch, 9);
  EXPECT_EQ(column, 1);
  EXPECT_EQ(w, 0.8f);
  EXPECT_TRUE(close(b0, 0.1, 1e-6));
  EXPECT_TRUE(close(b, 0.1, 1e-6));
  EXPECT_TRUE(job.messageNumbers().empty());
}

TEST(GasketSeatingWidth, TagRestoredAndTraceRecordOnlyWhenAsked) {
  FlangeJob job;
  job.st.rtntag.assign("SPFL");
  I64 sketch = 1, column = 2;
  Real w = 0, b0 = 0, b = 0;
  EGWI(1.0f, sketch, column, w, 0, 1, b0, b);
  EXPECT_TRUE(job.st.rtntag == "SPFL");
  EXPECT_TRUE(job.traceLog().empty());
  // Tag in word 1 only (no "TRAC"): nothing; "TRAC" with the tag in word 21: nothing.
  job.st.trcwrd[0].assign("EGWI");
  EGWI(1.0f, sketch, column, w, 0, 1, b0, b);
  job.trace("EGWI", {21});
  EGWI(1.0f, sketch, column, w, 0, 1, b0, b);
  EXPECT_TRUE(job.traceLog().empty());
  job.trace("EGWI", {3});
  EGWI(1.0f, sketch, column, w, 0, 1, b0, b);
  ASSERT_EQ(job.traceLog().size(), 1u);
  EXPECT_NE(job.traceLog()[0].find("EGWI"), std::string::npos);
  EXPECT_NE(job.traceLog()[0].find("0.50000"), std::string::npos);  // b0
  EXPECT_NE(job.traceLog()[0].find("0.35355"), std::string::npos);  // b
}

TEST(FullFaceArms, WorkedExample) {
  FlangeJob job;
  // A 32, C 29.5, B 24: hG = 5.5 x 77.5 / 321 = 1.327882; hG' = 2.5 x 93.5 / 369 = 0.633469.
  Real B = 24, hG = 0, G = 0, bf = 0, hGo = 0, ratio = 0, Aout = 0, hGc = 0;
  FFARMS(24, 0, 1, 11, B, 32, 29.5f, hG, G, bf, hGo, ratio, Aout, hGc);
  EXPECT_TRUE(close(hG, 1.327882, 2e-6));
  EXPECT_TRUE(close(hGo, 0.633469, 2e-6));
  EXPECT_TRUE(close(ratio, 2.096207, 4e-6));
  EXPECT_TRUE(close(hGc, 0.428874, 4e-6));
  EXPECT_TRUE(close(G, 26.844236, 2e-6));
  EXPECT_EQ(bf, 1.375f);
  EXPECT_EQ(Aout, 4.0f);
  EXPECT_EQ(B, 24.0f);
}

TEST(FullFaceArms, DefaultInsideDiameter) {
  struct {
    FlangeUnits units;
    Real attachment, type;
    double expected;
  } const cases[] = {
      {FlangeUnits::US, 1, 18, 24.125},  // loose hub type 18: d + 1/8 in
      {FlangeUnits::US, 1, 24, 24.125},
      {FlangeUnits::US, 2, 11, 24.125},  // attachment code 2
      {FlangeUnits::US, 1, 11, 23.5},    // the default Bdef
      {FlangeUnits::US, 1, 21, 23.5},
      {FlangeUnits::SI, 1, 18, 27.0},    // d + 3 mm
  };
  for (const auto& c : cases) {
    FlangeJob job(c.units);
    Real B = 0, hG = 0, G = 0, bf = 0, hGo = 0, ratio = 0, Aout = 0, hGc = 0;
    const Real d = c.units == FlangeUnits::SI ? 24.0f : 24.0f;
    FFARMS(d, 23.5f, c.attachment, c.type, B, 40, 35, hG, G, bf, hGo, ratio, Aout, hGc);
    EXPECT_TRUE(close(B, c.expected, 1e-7)) << c.attachment << " " << c.type;
  }
}

TEST(FullFaceArmsDeathTest, NoGeometryIsRefused) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  FlangeJob job;
  // B = -C: only a default inside diameter of -C can bring it (an entered B must be positive).
  Real B = 0, hG = 5, G = 5, bf = 5, hGo = 5, ratio = 5, Aout = 5, hGc = 5;
  EXPECT_DEBUG_DEATH(FFARMS(24, -29.5f, 1, 11, B, 32, 29.5f, hG, G, bf, hGo, ratio, Aout, hGc), "");
  Real B2 = 24;
  EXPECT_DEBUG_DEATH(FFARMS(24, 0, 1, 11, B2, 29.5f, 29.5f, hG, G, bf, hGo, ratio, Aout, hGc), "");  // hG' = 0
#ifdef NDEBUG
  for (Real v : {hG, G, bf, hGo, ratio, Aout, hGc}) EXPECT_EQ(v, 5.0f);
  EXPECT_EQ(job.traceLog().size(), 2u);
#endif
}

TEST(GasketDefaults, EveryListRowAndTheThicknessSplit) {
  FlangeJob job;
  struct Row {
    double SgT, S, O, max;
  };
  // The lists as tabled: (codes, thick row, thin row).
  const std::vector<std::pair<std::vector<Real>, std::pair<Row, Row>>> lists = {
      {{1382, 1393, 1385, 1394, 1386, 1395, 1387, 1392, 1396}, {{25000, 20000, 14000, 40000}, {25000, 20000, 14000, 40000}}},
      {{1398, 1399, 1397, 1400}, {{25000, 20000, 14000, 55000}, {25000, 20000, 14000, 55000}}},
      {{1303, 1318, 1304, 1665, 1389, 1383, 1667, 1391, 1666, 1390, 1384, 1388},
       {{25000, 20000, 14000, 43000}, {25000, 20000, 14000, 43000}}},
      {{1381, 1324, 1301, 1330, 1302, 1331, 1376, 1377, 1380, 1379, 1378, 1325},
       {{6000, 10000, 2200, 22200}, {8000, 11000, 4000, 33000}}},
      {{1345, 1366, 1346, 1347, 1367, 1349, 1369, 1348, 1368, 1350, 1370, 1351, 1352, 1374,
        1375, 1358, 1353, 1371, 1354, 1372, 1355, 1373, 1356, 1357, 1315, 1314, 1317, 1316},
       {{8000, 10000, 2200, 22200}, {10000, 11000, 4000, 33000}}},
      {{1319, 1320, 1308, 1306, 1307, 1305, 1309, 1327, 1328, 1329, 1323, 1321, 1311, 1312, 1310, 1322, 1313},
       {{25000, 10000, 2400, 35000}, {25000, 10000, 2400, 35000}}},
  };
  std::size_t codes = 0;
  for (const auto& [list, rows] : lists) {
    for (Real code : list) {
      ++codes;
      for (Real t : {0.125f, 0.1249f}) {
        const Row& r = t >= 0.125f ? rows.first : rows.second;
        Real SgT = -1, S = -1, O = -1, mx = -1;
        GSKDEFS(code, SgT, t, S, O, mx);
        EXPECT_EQ(SgT, r.SgT) << code << " t " << t;
        EXPECT_EQ(S, r.S) << code;
        EXPECT_EQ(O, r.O) << code;
        EXPECT_EQ(mx, r.max) << code;
      }
    }
  }
  EXPECT_EQ(codes, 82u);
  std::size_t tabled = 0;
  for (const auto& l : flange_tables::gasketDefaultLists()) tabled += l.count;
  EXPECT_EQ(tabled, 82u);
}

TEST(GasketDefaults, ThresholdTruncationAndUnknownCodes) {
  {
    FlangeJob job(FlangeUnits::SI);
    Real SgT = 0, S = 0, O = 0, mx = 0;
    GSKDEFS(1325, SgT, 3.175f, S, O, mx);
    EXPECT_EQ(SgT, 6000.0f);
    GSKDEFS(1325, SgT, 3.17f, S, O, mx);
    EXPECT_EQ(SgT, 8000.0f);
    GSKDEFS(1325, SgT, std::nanf(""), S, O, mx);  // not a number: the thick row
    EXPECT_EQ(SgT, 6000.0f);
  }
  FlangeJob job;
  Real SgT = 0, S = 0, O = 0, mx = 0;
  GSKDEFS(1388.7f, SgT, 0.125f, S, O, mx);  // truncated to 1388: list 3
  EXPECT_EQ(mx, 43000.0f);
  // A code in no list gives 0, also right after a known code.
  GSKDEFS(1450, SgT, 0.125f, S, O, mx);
  EXPECT_EQ(SgT, 0.0f);
  EXPECT_EQ(S, 0.0f);
  EXPECT_EQ(O, 0.0f);
  EXPECT_EQ(mx, 0.0f);
}

TEST(GasketBearing, StressWithAndWithoutTheRingDeduction) {
  FlangeJob job;
  const Real pi = 3.141593f;
  Real s = -1, Sg = -1;
  // 13.224 x 25000 / (0.785398 x (26.5^2 - 25.5^2)) = 330600 / 40.84071 = 8094.86 psi
  GSKBEAR(25.5f, 26.5f, 13.224f, 25000, 0, pi, 0, 0, s, Sg);
  EXPECT_EQ(s, 0.0f);
  EXPECT_TRUE(close(Sg, 8094.86, 1e-5));
  // A ring-type code on side 2: OD less 1/8 in; 330600 / (0.785398 x 45.3906) = 9273.57 psi
  GSKBEAR(25.5f, 26.5f, 13.224f, 25000, 0, pi, 0, 1665, s, Sg);
  EXPECT_EQ(s, 0.125f);
  EXPECT_TRUE(close(Sg, 9273.57, 1e-5));
  GSKBEAR(25.5f, 26.5f, 13.224f, 25000, 0, pi, 1303, 0, s, Sg);
  EXPECT_EQ(s, 0.125f);
  // The ring list is compared exactly: 1388.7 is not 1388.
  GSKBEAR(25.5f, 26.5f, 13.224f, 25000, 0, pi, 1388.7f, 0, s, Sg);
  EXPECT_EQ(s, 0.0f);
  // No bearing ring: 0, never a negative or infinite stress.
  GSKBEAR(25.5f, 25.5f, 13.224f, 25000, 0, pi, 0, 0, s, Sg);
  EXPECT_EQ(Sg, 0.0f);
  GSKBEAR(25.5f, 25.6f, 13.224f, 25000, 0, pi, 0, 1665, s, Sg);
  EXPECT_EQ(Sg, 0.0f);
}

}  // namespace
}  // namespace durno
