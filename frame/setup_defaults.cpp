// SETDEF: completes the setup block with the defaults that depend on several input words at
// once, nudges entered thicknesses onto the next single-precision value, and raises the
// numbered messages for missing or contradictory input (component -1, no component current).
//
// Everything is single precision, as the setup block is: the constants 0.325, 1/3 and 1e-6
// are floats, and the thickness nudge relies on float rounding.
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/setup.hpp"
#include "materials/prop.hpp"
#include "report/messages.hpp"

namespace durno {

namespace {


constexpr Real kDefaultRatio = 0.325f;      // ratio of product to base when only one is given
constexpr Real kRatioLimit = 1.0f / 3.0f;   // largest ratio accepted without message 228
constexpr Real kFlatRatio = 0.000001f;      // ratio of a flange of kind 4
constexpr Real kThicknessNudge = 1.0e-8f;   // in inches, times the length factor
constexpr Real kGasketPressure = 300.0f;    // psi, above which the spiral-wound default applies

void raise(I64 number, I64 kind, Real first, Real second = 0.0f) {
  MSGREG(number, kind, 0, 0, 0, first, second, 0.0f, 0.0f);
}

I64 truncated(Real v) {
  if (!std::isfinite(v) || std::fabs(v) > 2.0e9f) return 0;
  return static_cast<I64>(v);
}

// Completes (product P, base B, ratio R) of one flange: whichever two are given give the third;
// a product without a base takes the base at the default ratio, a base alone takes the product
// at the default ratio.
void completeRatio(Real& p, Real& b, Real& r) {
  if (p > 0.0f) {
    if (!(b > 0.0f)) b = p / kDefaultRatio;
    r = p / b;
  } else if (b > 0.0f) {
    if (!(r > 0.0f)) {
      p = kDefaultRatio * b;
      r = p / b;
    } else {
      p = b * r;
    }
  }
}

// Material group of a material: word 5 of MATPROP after PROP code 1, as an integer.
I64 materialGroup(Real material) {
  Real temperature = 0.0f;
  PROP(1, material, temperature, 0.0f, 0.0f);
  return truncated(engine().matprop.value(5));
}

// A corrosion allowance word: kept when positive, 0 when negative, its default when 0.
void completeAllowance(Real& word, Real fallback) {
  if (word > 0.0f) return;
  word = (word < 0.0f) ? 0.0f : fallback;
}

// The design code as the main sequence derives it from item 2: values not above 0 or above 3
// count as 1, the rest are truncated (2.5 is design code 2).
I64 designCodeOfItem2(Real item2) {
  if (!(item2 > 0.0f) || item2 > 3.0f) return 1;
  const I64 dc = truncated(item2);
  return dc < 1 ? 1 : dc;
}

}  // namespace

void SETDEF() {
  EngineState& st = engine();
  auto& sb = st.setblk;
  const Real item2 = st.inpval(2);
  const I64 c = truncated(sb(134));

  // 1. The saddle configuration carries its design values in the second side's words.
  if (c == 17) {
    sb(5) = sb(9);
    sb(6) = sb(10);
    sb(21) = sb(42);
    sb(35) = sb(41);
    sb(117) = sb(41);
  }

  // 2-3.
  if (sb(171) > 0.0f && sb(22) != 1.0f) sb(171) = 0.0f;
  sb(7) = 2.0f;

  // 4-5. Base, ratio and product of the flanges of the two sides.
  completeRatio(sb(335), sb(55), sb(56));
  completeRatio(sb(336), sb(57), sb(58));
  if (sb(56) > kRatioLimit) raise(228, kError, kRatioLimit, sb(56));
  if (sb(58) > kRatioLimit) raise(228, kError, kRatioLimit, sb(58));

  // 6. A flange of kind 6 needs its base and its ratio.
  if (sb(51) != 0.0f && item2 != 3.0f) {
    if (sb(22) == 6.0f && sb(55) == 0.0f) raise(251, kWarning, sb(55));
    if (sb(22) == 6.0f && sb(56) == 0.0f) raise(251, kWarning, sb(56));
    if (sb(11) == 6.0f && sb(57) == 0.0f) raise(251, kWarning, sb(57));
    if (sb(11) == 6.0f && sb(58) == 0.0f) raise(251, kWarning, sb(58));
  }

  // 7. A flange of kind 4 takes a vanishing ratio; any other needs its base/ratio pair whole.
  if (sb(51) != 0.0f) {
    if (sb(22) == 4.0f) sb(56) = kFlatRatio;
    if (sb(11) == 4.0f) sb(58) = kFlatRatio;
  }
  if (sb(22) != 4.0f && item2 != 3.0f) {
    if (sb(55) > 0.0f && sb(56) == 0.0f) raise(251, kWarning, sb(56));
    if (sb(56) > 0.0f && sb(55) == 0.0f) raise(251, kWarning, sb(56));
  }
  if (sb(11) != 4.0f && item2 != 3.0f) {
    if (sb(57) > 0.0f && sb(58) == 0.0f) raise(251, kWarning, sb(58));
    if (sb(58) > 0.0f && sb(57) == 0.0f) raise(251, kWarning, sb(58));
  }

  // 8. Inside and outside diameter are alternatives.
  if (sb(4) > 0.0f && sb(3) > 0.0f) raise(226, kError, sb(4));

  // 9. Materials whose groups decide the corrosion defaults.
  const Real m1 = sb(13);
  const Real m2 = sb(211) > 0.0f ? sb(211) : sb(1);
  const Real m3 = sb(109);
  const Real m4 = sb(141);

  // 10. A tube's outside diameter must exceed twice its wall.
  if (c == 6 && !(sb(151) > 2.0f * sb(133))) raise(252, kError, 0.0f);

  // 11. Head ratios are 1 to 3.
  if (sb(33) > 3.0f || sb(140) > 3.0f) raise(249, kError, sb(33));
  if (sb(33) > 0.0f && sb(33) < 1.0f) raise(249, kError, sb(33));
  if (sb(140) > 0.0f && sb(140) < 1.0f) raise(249, kError, 0.0f);

  // 12. Material groups, in order (the fourth is looked up and not used).
  const I64 g1 = materialGroup(m1);
  const I64 g2 = materialGroup(m2);
  const I64 g3 = materialGroup(m3);
  (void)materialGroup(m4);

  // 13-15. Default corrosion allowance by TEMA class (RCB-1.5): 1/16 in, 1/8 in for class
  // code 3, none above 3 or when item 19 is negative; alloys (group 3 and above) take none.
  if (sb(20) == 0.0f) sb(20) = st.inpval(3);
  Real a = 0.0f;
  if (sb(20) <= 3.0f) a = 0.0625f * st.jobctl(100);
  if (sb(20) == 3.0f) a = 0.125f * st.jobctl(100);
  if (sb(20) > 3.0f) a = 0.0f;
  if (st.inpval(19) < 0.0f) a = 0.0f;
  const Real a1 = g1 >= 3 ? 0.0f : a;
  const Real a2 = g2 >= 3 ? 0.0f : a;
  const Real a3 = g3 >= 3 ? 0.0f : a;

  // 16-17.
  if (sb(60) > 0.0f && sb(34) == 0.0f && c > 3) raise(241, kError, sb(34));
  if (sb(60) > 0.0f && sb(8) == 0.0f && (!(sb(47) > 0.0f) || !(sb(48) > 0.0f))) raise(243, kError, sb(8));

  // 18. Corrosion allowances and joint codes.
  completeAllowance(sb(41), a1);
  completeAllowance(sb(35), a2);
  completeAllowance(sb(117), a3);
  if (sb(42) < 1.0f) sb(42) = 1.0f;
  if (sb(21) < 1.0f) sb(21) = 1.0f;

  // 19. Entered thicknesses move up by a hair, in single precision: small thicknesses land on
  // the next float (0.125 -> 0.125000015), larger ones do not change (0.5 stays 0.5).
  const Real nudge = kThicknessNudge * st.jobctl(100);
  for (const std::size_t w : {34u, 40u, 110u}) {
    if (sb(w) > 0.0f) sb(w) = sb(w) + nudge;
  }

  // 20. Local loads, nozzle loads, external pressure and flange factors end here.
  if (c == 10 || c == 11 || c == 12 || c == 18) return;

  // 21. Design pressures.
  if (c != 6 && c != 8 && !(sb(5) > 0.0f)) raise(248, kError, sb(5));
  if (c != 1 && c != 6 && c != 8 && !(sb(9) > 0.0f)) raise(248, kError, sb(5));

  // 22. Default gasket material when neither a material nor the gasket values are given:
  // by design code, and the one for higher pressures above 300 psi on either side.
  if (!(sb(8) > 0.0f)) {
    if (!(sb(47) > 0.0f) && !(sb(48) > 0.0f)) {
      static constexpr Real kLowPressureGasket[] = {1301.0f, 2302.0f, 3301.0f};
      static constexpr Real kHighPressureGasket[] = {1309.0f, 2309.0f, 3319.0f};
      const std::size_t dc = static_cast<std::size_t>(designCodeOfItem2(item2) - 1);
      sb(8) = kLowPressureGasket[dc];
      const Real p = kGasketPressure * st.jobctl(99);
      if ((sb(12) > 1.0f && sb(9) > p) || sb(5) > p) sb(8) = kHighPressureGasket[dc];
    }
    if (!(sb(8) > 0.0f) && (sb(47) == 0.0f || sb(48) == 0.0f)) raise(231, kWarning, sb(47));
  }

  // 23.
  if (sb(25) == 0.0f) sb(25) = 1.0f;
  if (sb(22) == 0.0f) sb(22) = 1.0f;

  // 24. Configuration 1: words 61 and 79 come as a pair.
  if (c == 1 && ((sb(61) > 0.0f && sb(79) == 0.0f) || (sb(61) == 0.0f && sb(79) > 0.0f))) {
    raise(282, kError, sb(79));
  }
}

}  // namespace durno
