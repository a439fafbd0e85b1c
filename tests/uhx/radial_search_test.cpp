// The UHX-13 radial search over the perforated region: the extremes of Fm and FQ at the points
// x_j = j Xa/n, worked by hand from the Kelvin series values, also when searches of other plates
// come between two searches of the same plate.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/engine_state.hpp"
#include "uhx/tubesheet_stresses.hpp"

namespace durno {
namespace {

// A plate whose functions reduce to single Kelvin values: nu* = 1 (so psi1(x) = bei(x) and
// psi2(x) = ber(x)), Za = 1, Q3 = 0, psi1(Xa) = 0 and psi2(Xa) = 1. Then
//   Fm(x) = Qv(x)/2 = -bei(x)/(2 Xa)   and   FQ(x) = B(x) = bei'(x).
UhxRadialInput plate(Real xa) {
  UhxRadialInput in;
  in.xa = xa;
  in.nuStar = 1.0f;
  in.psi1 = 0.0f;
  in.psi2 = 1.0f;
  in.za = 1.0f;
  in.q3 = 0.0f;
  in.pe = 1.0f;
  in.tubeStiffness = 1.0f;
  in.tubeStressOff = true;
  in.points = static_cast<int>(xa);  // steps of exactly 1: x = 1, 2, ..., Xa
  return in;
}

void expectNear(Real actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 2e-6) << what;
}

TEST(UhxRadialSearch, ExtremesAtThePointsOfEachPlate) {
  ScopedEngineState scoped;
  // Series values (worked term by term): bei(1) = 0.2495660, bei(2) = 0.9722916,
  // bei(3) = 1.937587, bei(4) = 2.292690; ber(3) = -0.2213802, ber(4) = -2.563416;
  // bei'(1) = 0.4973965, bei'(2) = 0.9170136, bei'(3) = 0.8804823, bei'(4) = -0.4911374.
  const UhxRadialResult three = uhxRadialSearch(plate(3.0f));
  EXPECT_EQ(three.evaluated, 3);
  // |Fm| is largest at x = 3: Fm = -1.937587/6 = -0.3229312, Qv = -1.937587/3 = -0.6458623.
  expectNear(three.fmSigned, -0.3229312, "Fm, Xa = 3");
  expectNear(three.fm, 0.3229312, "|Fm|, Xa = 3");
  EXPECT_EQ(three.fmRadius, 3.0f);
  EXPECT_EQ(three.fmPoint, 3);
  expectNear(three.psi1, 1.937587, "psi1 there");
  expectNear(three.psi2, -0.2213802, "psi2 there");
  expectNear(three.qv, -0.6458623, "Qv there");
  // |FQ| is largest at x = 2: FQ = bei'(2) = 0.9170136.
  expectNear(three.fqSigned, 0.9170136, "FQ, Xa = 3");
  EXPECT_EQ(three.fqRadius, 2.0f);

  // Another plate: |Fm| largest at x = 4, Fm = -2.292690/8 = -0.2865863; psi2 = ber(4).
  const UhxRadialResult four = uhxRadialSearch(plate(4.0f));
  EXPECT_EQ(four.evaluated, 4);
  expectNear(four.fmSigned, -0.2865863, "Fm, Xa = 4");
  EXPECT_EQ(four.fmRadius, 4.0f);
  expectNear(four.psi2, -2.563416, "psi2 at x = 4");
  expectNear(four.fqSigned, 0.9170136, "FQ, Xa = 4");

  // The first plate again, after the second: the same values bit for bit.
  const UhxRadialResult again = uhxRadialSearch(plate(3.0f));
  EXPECT_EQ(again.fmSigned, three.fmSigned);
  EXPECT_EQ(again.psi1, three.psi1);
  EXPECT_EQ(again.psi2, three.psi2);
  EXPECT_EQ(again.qm, three.qm);
  EXPECT_EQ(again.fqSigned, three.fqSigned);
  EXPECT_EQ(again.fqFirst, three.fqFirst);
  EXPECT_EQ(again.ftMin, three.ftMin);
  EXPECT_EQ(again.ftMax, three.ftMax);

  // The same Xa over more points is a plate of its own: x = 0.5, 1, ..., 3.
  UhxRadialInput fine = plate(3.0f);
  fine.points = 6;
  const UhxRadialResult six = uhxRadialSearch(fine);
  EXPECT_EQ(six.evaluated, 6);
  expectNear(six.fmSigned, -0.3229312, "Fm over six points");
  EXPECT_EQ(six.fmPoint, 6);
}

}  // namespace
}  // namespace durno
