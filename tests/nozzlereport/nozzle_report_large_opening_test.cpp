// The large-opening pages of the nozzle report: example E5 through K_LOPEN and the report, and
// the gates of the page pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/layout/inpval.hpp"
#include "nozzle_report_fixture.hpp"
#include "nozzles/large_opening.hpp"
#include "nozzles/nozzle_results.hpp"

namespace durno::test {
namespace {

namespace area = nozzle::area;
namespace rr = nozrpt::rr;
using Seq = std::vector<std::string>;

class LargeOpeningPages : public NozzleReport {
 protected:
  LargeOpeningPages() {
    // A defined opening for the frame: d = 41.25 in, t = 0.75 in.
    recordWord(rr::kOpening, 41.25f);
    recordWord(rr::kShellAvailable, 0.75f);
  }
  // Example E5: shell OD 121.5 in, t = 0.75 in; nozzle OD 42.5 in, tn = 0.625 in; pad te = 0.75
  // in, Dp = 56.5 in; limit normal to the wall 1.875 in; S = 20,000 psi; P = 125 psi. The check's
  // words go to the print record as the driver loads them.
  void exampleE5() {
    Real membrane = 0, combined = 0, secondPressure = 0;
    K_LOPEN(0, 0.75f, 56.5f, 121.5f, 42.5f, 0.75f, 0.625f, 125, 20000, 0, 1.875f, 1.0f, membrane, combined, 1.0f,
            secondPressure);
    for (std::size_t k = area::kLoPressure; k <= area::kLoPadMembraneWidth; ++k) areaWord(k, fx.state().calcwork(k));
  }
};

// E5 by hand: R = (121.5 - 1.5)/2 = 60, Rn = (42.5 - 1.25)/2 = 20.625, Rn/R = 0.34375, Rm = 60 +
// 0.375 = 60.375, Rnm = 20.625 + 0.3125 = 20.9375, pad width (56.5 - 42.5)/2 = 7; sqrt(Rm t) =
// sqrt(45.28) = 6.729 (the pad width counted), 2 Rn = 41.25, 3.4 sqrt(60 x 0.75) = 22.81;
// shell area 6.729 x 0.75 = 5.047, nozzle area 3.198, pad area 6.729 x 0.75 = 5.047, As = 13.29;
// te + sqrt(Rnm tn) = 0.75 + 3.617 = 4.367, 16 t = 12, te + 16 tn = 10.75; a = 2.361, e = a -
// 0.375 = 1.986; M = 125 (20.625^3/6 + 60 x 20.625 x 1.986) = 4.900e5, I = 205.9, Sm = 16,780,
// Sb = M a/I = 5,616, Sm + Sb = 22,396, 1.5 S = 30,000.
TEST_F(LargeOpeningPages, ExampleE5) {
  exampleE5();
  ASSERT_EQ(fx.state().calcwork(area::kLoApplicable), 1.0f);
  const auto bs = report();
  EXPECT_EQ(sequence(bs), (Seq{"PAGE", "K_AC0012", "K_AC0013", "K_AC0093", "PAGE", "K_AC0090", "K_AC0091", "K_AC0131",
                               "K_AC0015", "K_AC0017"}));
  const CapturedBlock* g = find(bs, "K_AC0015");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(joinedFields(g->fields),
            "[Nozzle][60.0 in][20.625 in][0.3438][60.375 in][20.9375 in][0.75 in][0.625 in][0.75 in][7.0 in]"
            "[6.7291 in][41.25 in][22.8079 in][5.05 in2][3.2 in2][5.05 in2][13.29 in2][6.7291 in][4.3674 in]"
            "[12.0 in][10.75 in][2.3608 in][1.9858 in]");
  EXPECT_EQ(state().nozzleInsideDiameter, 41.25f);
  const CapturedBlock* st = find(bs, "K_AC0017");
  ASSERT_NE(st, nullptr);
  EXPECT_EQ(joinedFields(st->fields),
            "[489962 lbf/in][205.9491][16780 psi][5616 psi][16780 psi][20000 psi][22396 psi][30000 psi]");
  // No page heading of their own: both follow the weld page on its page.
  EXPECT_EQ(g->pageBreaksBefore, st->pageBreaksBefore);
  EXPECT_EQ(g->pageBreaksBefore, headingsAfter);
}

// Word 240 alone decides the pair among the Division 1 gates: 0 writes neither page; the
// Division 2 method keeps them although the area pages are skipped; the Division 2 check and
// the companion gate drop them.
TEST_F(LargeOpeningPages, Gates) {
  EXPECT_EQ(find(report(), "K_AC0015"), nullptr);
  areaWord(area::kLoApplicable, 1);
  fx.state().inpval(Inpval::kNozzleDiv2Method) = 2;
  auto bs = report();
  EXPECT_EQ(find(bs, "K_AC0090"), nullptr);
  EXPECT_NE(find(bs, "K_AC0015"), nullptr);
  EXPECT_NE(find(bs, "K_AC0017"), nullptr);
  fx.state().inpval(Inpval::kNozzleDiv2Method) = 0;
  fx.state().inpval(Inpval::kNozzleDiv2AtPassEnd) = 2;
  bs = report();
  EXPECT_EQ(find(bs, "K_AC0015"), nullptr);
  EXPECT_EQ(find(bs, "K_AC0017"), nullptr);
  fx.state().inpval(Inpval::kNozzleDiv2AtPassEnd) = 0;
  areaWord(nozrpt::ra::kCompanionGate, 1);
  EXPECT_EQ(find(report(), "K_AC0015"), nullptr);
  // Any value other than 1 is not the flag.
  areaWord(nozrpt::ra::kCompanionGate, 0);
  areaWord(area::kLoApplicable, 2);
  EXPECT_EQ(find(report(), "K_AC0015"), nullptr);
}

}  // namespace
}  // namespace durno::test
