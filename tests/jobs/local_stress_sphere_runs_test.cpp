// Whole runs of the sample sphere job (examples/WRCSPH1.QVT: a 12.75 in solid attachment on a
// 96 in spherical shell, every WRC 107 coefficient from Figures SR-2 and SR-3), and of a hollow
// nozzle on a sphere outside the figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::reportHas;

std::string sample() { return test::readFile(test::sourceDir() + "examples/WRCSPH1.QVT"); }

using test::linesWith;

TEST(LocalStressSphereRunTest, SolidAttachmentFromTheFigures) {
  // Rm = (96 + 0.25 + 0.625)/2 = 48.4375 in, T = 0.625 in, U = 6.375/sqrt(48.4375 x 0.625) =
  // 1.159; Figure SR-2 at U gives Nx*T/P 0.05597 and Mx/P 0.02803, Figure SR-3 Nx*T*SQRT(Rm*T)/M
  // 0.06205 and Mx*SQRT(Rm*T)/M 0.05285. The peak intensity is at Cl, 7689 psi (Kn = Kb = 1),
  // under 1.5 x 20,000 psi.
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample());
  EXPECT_FALSE(r.aborted);
  EXPECT_EQ(linesWith(r.resultLines, "; 186;"), 0) << r.results;
  EXPECT_EQ(linesWith(r.resultLines, "; 352;"), 0) << r.results;
  EXPECT_TRUE(reportHas(r, "U = ro/SQRT(Rm*T)      1.16")) << r.report;
  // Membrane of P at x: 0.05597 x 3000 / 0.625^2 = 429.8 psi; bending 6 x 0.02803 x 3000 /
  // 0.625^2 = 1291.6 psi.
  EXPECT_TRUE(reportHas(r, "  P, membrane (u)    0.056        -430        -430        -430        -430"));
  EXPECT_TRUE(reportHas(r, "  P, bending (u)     0.028       -1292       -1292       -1292       -1292"));
  EXPECT_TRUE(reportHas(r, "Stresses in direction y"));
  EXPECT_TRUE(reportHas(r, "Shear stresses in psi"));
  EXPECT_TRUE(reportHas(r, "Intensity (l)"));
  EXPECT_TRUE(reportHas(r, "7689")) << r.report;
  // Blocks K_AC0057 and K_AC0058 (input and geometry, one heading), K_AC0059 and K_AC0060 for
  // x and again for y, and K_AC0061 (shear and intensities): six page headings.
  EXPECT_EQ(linesWith(r.reportText, "LOCAL STRESSES BY WRC BULLETIN 107"), 6);
  EXPECT_TRUE(reportHas(r, "Radial load P ............. 3000 lbf"));

  // An allowable of 7000 psi, below the peak: warning 186 with the peak and the allowable.
  test::TempDir dir2;
  const test::JobRunResult low = test::runJobText(dir2, test::sampleJobWith(sample(), {{"',192,0", "',192,7000"}}));
  EXPECT_FALSE(low.aborted);
  ASSERT_EQ(linesWith(low.resultLines, "; 186;"), 1) << low.results;
  EXPECT_EQ(linesWith(low.resultLines, "7688.") + linesWith(low.resultLines, "7689."), 1) << low.results;
}

TEST(LocalStressSphereRunTest, HollowNozzleOutsideTheFiguresPrintsTheNotesAndNoStressPage) {
  // A 0.25 in nozzle wall less the 0.125 in allowance: tn' = 0.125, rm = 6.375 - 0.0625 =
  // 6.3125, gamma = 50.5, above the figures (rho 5, U 1.159).
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(
      dir, test::sampleJobWith(sample(), {{"',219,1", "',219,2"},
                                          {"',221,12.75", "',221,12.75\n'','AttachmentWallThickness','','1',224,0.25"}}));
  EXPECT_FALSE(r.aborted);
  EXPECT_EQ(linesWith(r.resultLines, "; 352;"), 1) << r.results;
  EXPECT_TRUE(reportHas(r, "RHO = ")) << r.report;
  EXPECT_TRUE(reportHas(r, "         RHO = 5                  GAMA = 50.5              U = 1.1586"));
  EXPECT_TRUE(reportHas(r, "   Name    Fig.                   Quantity"));
  EXPECT_TRUE(reportHas(r, "SCC1   SP-1 TO SP-10    Nx*T/P"));
  EXPECT_TRUE(reportHas(r, "SC12   SM-1 TO SM-10    My*SQRT(Rm*T)/M2"));
  EXPECT_FALSE(reportHas(r, "Stresses in direction x"));
  EXPECT_FALSE(reportHas(r, "Intensity (u)"));
}

}  // namespace
}  // namespace durno
