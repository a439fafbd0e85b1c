// The unsupported tube span: the free length between tubesheets, end spans from the starting
// end lengths, the layout fitted to the overall length, U-bends, the strict rule of the span
// between supports, and the entered span and factor. Every expected value is worked by hand
// from the layout rules.
#include <gtest/gtest.h>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "uhx/tube_span.hpp"

namespace durno {
namespace {

class TubeSpanTest : public ::testing::Test {
 protected:
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  Real ell = -1, k = -1, kell = -1;

  Real& cm(I64 c, I64 col) { return st.cmptab(c, col); }
  void run(Real h) { UHXSPAN(ell, k, kell, h); }
  // Starting end lengths 20 (front) and 30 (rear), no spacings.
  void startingEnds() {
    cm(41, Cmptab::kStartingEndLength) = 20.0f;
    cm(42, Cmptab::kStartingEndLength) = 30.0f;
  }
};

TEST_F(TubeSpanTest, GivenFreeLengthGovernsWithTheFreeFactor) {
  // Lg = 140, h = 1.5: l = 140 - 1.5 - 1.5 = 137, k = 0.6, k l = 82.2.
  cm(39, Cmptab::kGivenFreeTubeLength) = 140.0f;
  cm(39, Cmptab::kEnteredEndSpacingA) = 10.0f;  // ignored with a free length
  cm(11, Cmptab::kTubesheetGrooveDepth) = 0.25f;
  cm(41, Cmptab::kEndLength) = 99.0f;
  run(1.5f);
  EXPECT_FLOAT_EQ(ell, 137.0f);
  EXPECT_FLOAT_EQ(k, 0.6f);
  EXPECT_NEAR(kell, 82.2f, 1e-4);
  EXPECT_FLOAT_EQ(cm(38, Cmptab::kTubeSpan), 137.0f);
  EXPECT_FLOAT_EQ(cm(38, Cmptab::kTubeBucklingFactor), 0.6f);
  EXPECT_NEAR(cm(38, Cmptab::kTubeBucklingLength), 82.2f, 1e-4);
  // The layout is written as zeros; the first support distance is h less the groove.
  EXPECT_EQ(cm(41, Cmptab::kEndLength), 0.0f);
  EXPECT_EQ(cm(39, Cmptab::kFrontEndSpacing), 0.0f);
  EXPECT_FLOAT_EQ(cm(42, Cmptab::kFirstSupportFromFace), 1.25f);
}

TEST_F(TubeSpanTest, StartingEndLengthsGiveTheEndSpans) {
  // h = 2: c1 = c2 = 2; S1 = 20 - 2 = 18, span1 = 18; span2 = 30 - 2 = 28, S2 = 28.
  // C1 = 14.4, C2 = 22.4: k = 0.8, k l = 22.4, l = 28.
  startingEnds();
  run(2.0f);
  EXPECT_FLOAT_EQ(ell, 28.0f);
  EXPECT_FLOAT_EQ(k, 0.8f);
  EXPECT_FLOAT_EQ(kell, 22.4f);
  EXPECT_FLOAT_EQ(cm(39, Cmptab::kFrontEndSpacing), 18.0f);
  EXPECT_FLOAT_EQ(cm(39, Cmptab::kRearEndSpacing), 28.0f);
  EXPECT_FLOAT_EQ(cm(41, Cmptab::kEndLength), 20.0f);
  EXPECT_FLOAT_EQ(cm(42, Cmptab::kEndLength), 30.0f);
  EXPECT_TRUE(test::raisedNumbers().empty());
}

TEST_F(TubeSpanTest, SpanBetweenSupportsGovernsOnlyWhenStrictlyLargest) {
  struct Case {
    Real lb;
    Real ell, k, kell;
  };
  // C1 = 14.4, C2 = 22.4 as above: Lb = 22.4 ties and keeps the end span.
  for (const Case& c : {Case{22.4f, 28.0f, 0.8f, 22.4f}, Case{23.0f, 23.0f, 1.0f, 23.0f}}) {
    ScopedEngineState fresh;
    EngineState& s = fresh.state();
    s.cmptab(Component::kUhxFrontEndCell, Cmptab::kStartingEndLength) = 20.0f;
    s.cmptab(Component::kUhxRearEndCell, Cmptab::kStartingEndLength) = 30.0f;
    s.cmptab(Component::kUhxTubeSpansCell, Cmptab::kSupportSpan) = c.lb;
    Real l = 0, f = 0, fl = 0;
    UHXSPAN(l, f, fl, 2.0f);
    EXPECT_FLOAT_EQ(l, c.ell) << c.lb;
    EXPECT_FLOAT_EQ(f, c.k) << c.lb;
    EXPECT_FLOAT_EQ(fl, c.kell) << c.lb;
  }
}

TEST_F(TubeSpanTest, SpacingsFittedToTheOverallLength) {
  // Code 9, A = 10: S1 = S2 = 10. T = 100, M = 60, h = 2, L1 = L2 = 20 to start.
  // Front: L1 = 2 + 10 = 12; 12 + 60 + 2 <= 100; 12 + 60 + 20 = 92 fails the fit, so
  // L2 = 100 - 60 - 12 = 28 and P = 28 - 10 = 18 (inside 0..28).
  // Rear (other rear-end code): L2 = 10 + 2 = 12; 12 + 60 + 12 = 84 fails, so
  // L2 = 28 with warning 250. Spans: span1 = 12 - 2 = 10, span2 = 28 - 2 = 26:
  // l = 26, k l = 20.8.
  cm(38, Cmptab::kTubeLength) = 100.0f;
  cm(39, Cmptab::kMiddleSpanLength) = 60.0f;
  cm(39, Cmptab::kEnteredEndSpacingA) = 10.0f;
  cm(41, Cmptab::kStartingEndLength) = 20.0f;
  cm(42, Cmptab::kStartingEndLength) = 20.0f;
  st.inpval(Inpval::kEndSpacingCode) = 9.0f;
  st.jobctl(Jobctl::kComponentNumber) = 11.0f;
  run(2.0f);
  EXPECT_FLOAT_EQ(ell, 26.0f);
  EXPECT_FLOAT_EQ(kell, 20.8f);
  EXPECT_FLOAT_EQ(cm(41, Cmptab::kRearSupportPosition), 18.0f);
  EXPECT_FLOAT_EQ(cm(42, Cmptab::kEndLength), 28.0f);
  EXPECT_FLOAT_EQ(cm(39, Cmptab::kFrontEndSpacing), 10.0f);
  EXPECT_FLOAT_EQ(cm(39, Cmptab::kRearEndSpacing), 10.0f);
  ASSERT_EQ(test::raisedCount(msg::kTubeEndLengthsForced.number), 1);
  EXPECT_EQ(test::firstRaised(msg::kTubeEndLengthsForced.number)->component, 39);
  EXPECT_EQ(st.jobctl(Jobctl::kComponentNumber), 11.0f);
}

TEST_F(TubeSpanTest, OverrunningFrontEndIsSplitEvenly) {
  // Code 2, A = 50: L1 = 52; 52 + 60 + 2 > 100, so L1 = L2 = 20, S1 = S2 = 0, warning 250.
  // Spans: S1 = 20 - 2 = 18; span1 = span2 = 18: l = 18, k l = 14.4.
  cm(38, Cmptab::kTubeLength) = 100.0f;
  cm(39, Cmptab::kMiddleSpanLength) = 60.0f;
  cm(39, Cmptab::kEnteredEndSpacingA) = 50.0f;
  st.inpval(Inpval::kEndSpacingCode) = 2.0f;
  run(2.0f);
  EXPECT_FLOAT_EQ(ell, 18.0f);
  EXPECT_FLOAT_EQ(kell, 14.4f);
  EXPECT_FLOAT_EQ(cm(41, Cmptab::kEndLength), 20.0f);
  EXPECT_FLOAT_EQ(cm(39, Cmptab::kFrontEndSpacing), 18.0f);
  EXPECT_EQ(test::raisedCount(msg::kTubeEndLengthsForced.number), 1);
}

TEST_F(TubeSpanTest, UBendWithoutRearTubesheet) {
  // Code 7: c2 = 0. R = 5, U = 3.142 x 5 = 15.71; no support at P, no bend supports:
  // span2 = D2 + U + L2 = 30 + 15.71 + 30 = 75.71, S2 = L2 = 30. span1 = 18:
  // C2 = 0.8 x 75.71 = 60.568 governs.
  startingEnds();
  st.inpval(Inpval::kRearEndType) = 7.0f;
  cm(38, Cmptab::kTubeBendRadius) = 5.0f;
  cm(16, Cmptab::kThickness) = 3.0f;  // the rear extension does not count without a rear tubesheet
  run(2.0f);
  EXPECT_NEAR(ell, 75.71f, 1e-4);
  EXPECT_NEAR(kell, 60.568f, 1e-4);
  EXPECT_NEAR(cm(39, Cmptab::kRearSpan), 75.71f, 1e-4);
  EXPECT_FLOAT_EQ(cm(39, Cmptab::kRearEndSpacing), 30.0f);
}

TEST_F(TubeSpanTest, EnteredSpanAndFactor) {
  startingEnds();  // governs l = 28, k = 0.8, k l = 22.4
  // Item 388 in the run replaces l alone; k l stays as governed.
  st.jobctl(Jobctl::kRunPhase) = 2.0f;
  st.inpval(Inpval::kTubeSpan) = 40.0f;
  run(2.0f);
  EXPECT_FLOAT_EQ(ell, 40.0f);
  EXPECT_FLOAT_EQ(kell, 22.4f);
  // Items 1241 and 1242 set l, k and k l = 30 x 0.9 = 27 (item 388 is read after 1241).
  st.inpval(Inpval::kTubeSpan) = 0.0f;
  st.inpval(Inpval::kEnteredTubeSpan) = 30.0f;
  st.inpval(Inpval::kEnteredTubeEndFactor) = 0.9f;
  run(2.0f);
  EXPECT_FLOAT_EQ(ell, 30.0f);
  EXPECT_FLOAT_EQ(k, 0.9f);
  EXPECT_FLOAT_EQ(kell, 27.0f);
  EXPECT_FLOAT_EQ(cm(38, Cmptab::kTubeBucklingLength), 27.0f);
  // A span given alone with no layout to govern k l: k l = k l of the span, 36 x 1 = 36 (never 0,
  // which would make the tubes' slenderness 0).
  {
    ScopedEngineState fresh;
    EngineState& e = engine();
    e.jobctl(Jobctl::kRunPhase) = 2.0f;
    e.inpval(Inpval::kTubeSpan) = 36.0f;
    Real l = 0.0f, kk = 0.0f, kl = 0.0f;
    UHXSPAN(l, kk, kl, 1.5f);
    EXPECT_FLOAT_EQ(l, 36.0f);
    EXPECT_GT(kl, 0.0f);
    EXPECT_FLOAT_EQ(kl, 36.0f * (kk > 0.0f ? kk : 1.0f));
  }
  // Outside the run, item 388 does not count.
  st.jobctl(Jobctl::kRunPhase) = 1.0f;
  st.inpval(Inpval::kEnteredTubeSpan) = 0.0f;
  st.inpval(Inpval::kEnteredTubeEndFactor) = 0.0f;
  st.inpval(Inpval::kTubeSpan) = 40.0f;
  run(2.0f);
  EXPECT_FLOAT_EQ(ell, 28.0f);
}

TEST_F(TubeSpanTest, NegativeEnteredSupportCountCountsAsNone) {
  // Counts from the input (source 5) with -1 front supports: span1 = 18 / (0 + 1).
  startingEnds();
  cm(39, Cmptab::kSupportCountSource) = 5.0f;
  st.inpval(Inpval::kFrontSupportCountEntered) = -1.0f;
  st.inpval(Inpval::kRearSupportCountEntered) = 1.0f;  // span2 = 28 / 2 = 14
  run(2.0f);
  EXPECT_FLOAT_EQ(ell, 18.0f);
  EXPECT_FLOAT_EQ(kell, 14.4f);
  EXPECT_EQ(cm(44, Cmptab::kFrontSupportCount), 0.0f);
  EXPECT_EQ(cm(44, Cmptab::kRearSupportCount), 1.0f);
}

}  // namespace
}  // namespace durno
