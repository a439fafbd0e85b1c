// SETDEF: completes the setup block with the defaults that depend on several input words at
// once, nudges entered thicknesses onto the next single-precision value, and raises the
// numbered messages for missing or contradictory input (component -1, no component current).
//
// Everything is single precision, as the setup block is: the constants 0.325, 1/3 and 1e-6
// are floats, and the thickness nudge relies on float rounding.
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/run/setup.hpp"
#include "frame/units.hpp"
#include "materials/fallback_materials.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {


constexpr Real kDefaultRatio = 0.325f;      // ratio of product to base when only one is given
constexpr Real kRatioLimit = 1.0f / 3.0f;   // largest ratio accepted without message 228
constexpr Real kFlatRatio = 0.000001f;      // ratio of a flange of kind 4
constexpr Real kThicknessNudge = 1.0e-8f;   // in inches, times the length factor
constexpr Real kGasketPressure = 300.0f;    // psi, above which the spiral-wound default applies

void raise(const Message& message, Real first, Real second = 0.0f) {
  MSGREG(message, 0, 0, 0, first, second, 0.0f, 0.0f);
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

// Material group of a material: the group word of MATPROP after the header code, as an integer.
I64 materialGroup(Real material) {
  Real temperature = 0.0f;
  PROP(PropertyCode::kHeader, material, temperature, 0.0f, 0.0f);
  return truncated(engine().matprop.value(Matprop::kMaterialGroup));
}

// A corrosion allowance word: kept when positive, 0 when negative, its default when 0.
void completeAllowance(Real& word, Real fallback) {
  if (word > 0.0f) return;
  if (word < 0.0f) {
    // A negative allowance cannot be meant: it is taken as none, and a note says so.
    raise(msg::kNegativeCorrosionTaken, word);
    word = 0.0f;
    return;
  }
  word = fallback;
}

// The design code as the main sequence derives it from the entered one: values not above 0 or above 3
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
  const Real item2 = st.inpval(Inpval::kDesignCode);
  const I64 c = truncated(sb(Setblk::kConfigCode));

  // 1. The saddle configuration carries its design values in the second side's words.
  if (c == 17) {
    sb(Setblk::kMainDesignPressure) = sb(Setblk::kSecondDesignPressure);
    sb(Setblk::kMainDesignTemperature) = sb(Setblk::kSecondDesignTemperature);
    sb(Setblk::kMainJointCode) = sb(Setblk::kSecondJointCode);
    sb(Setblk::kMainCorrosionAllowance) = sb(Setblk::kSecondCorrosionAllowance);
    sb(Setblk::kRearEndCorrosionAllowance) = sb(Setblk::kSecondCorrosionAllowance);
  }

  // 2-3.
  if (sb(Setblk::kBoltCircleRule) > 0.0f && sb(Setblk::kFlange1Kind) != 1.0f) sb(Setblk::kBoltCircleRule) = 0.0f;
  sb(Setblk::kDefaultsCompleted) = 2.0f;

  // 4-5. Base, ratio and product of the flanges of the two sides.
  const Real& kind1 = sb(Setblk::kFlange1Kind);
  const Real& kind2 = sb(Setblk::kFlange2Kind);
  Real& base1 = sb(Setblk::kFlange1HubLength);
  Real& ratio1 = sb(Setblk::kFlange1HubSlope);
  Real& base2 = sb(Setblk::kFlange2HubLength);
  Real& ratio2 = sb(Setblk::kFlange2HubSlope);
  completeRatio(sb(Setblk::kFlange1HubRise), base1, ratio1);
  completeRatio(sb(Setblk::kFlange2HubRise), base2, ratio2);
  if (ratio1 > kRatioLimit) raise(msg::kRatioAboveThird, kRatioLimit, ratio1);
  if (ratio2 > kRatioLimit) raise(msg::kRatioAboveThird, kRatioLimit, ratio2);

  // 6. A flange of kind 6 needs its base and its ratio.
  const bool flangeGiven = sb(Setblk::kFlangeOutsideDiameter) != 0.0f;
  if (flangeGiven && item2 != 3.0f) {
    if (kind1 == 6.0f && base1 == 0.0f) raise(msg::kFlangeBaseIncomplete, base1);
    if (kind1 == 6.0f && ratio1 == 0.0f) raise(msg::kFlangeBaseIncomplete, ratio1);
    if (kind2 == 6.0f && base2 == 0.0f) raise(msg::kFlangeBaseIncomplete, base2);
    if (kind2 == 6.0f && ratio2 == 0.0f) raise(msg::kFlangeBaseIncomplete, ratio2);
  }

  // 7. A flange of kind 4 takes a vanishing ratio; any other needs its base/ratio pair whole.
  if (flangeGiven) {
    if (kind1 == 4.0f) ratio1 = kFlatRatio;
    if (kind2 == 4.0f) ratio2 = kFlatRatio;
  }
  if (kind1 != 4.0f && item2 != 3.0f) {
    if (base1 > 0.0f && ratio1 == 0.0f) raise(msg::kFlangeBaseIncomplete, ratio1);
    if (ratio1 > 0.0f && base1 == 0.0f) raise(msg::kFlangeBaseIncomplete, ratio1);
  }
  if (kind2 != 4.0f && item2 != 3.0f) {
    if (base2 > 0.0f && ratio2 == 0.0f) raise(msg::kFlangeBaseIncomplete, ratio2);
    if (ratio2 > 0.0f && base2 == 0.0f) raise(msg::kFlangeBaseIncomplete, ratio2);
  }

  // 8. Inside and outside diameter are alternatives.
  if (sb(Setblk::kInsideDiameter) > 0.0f && sb(Setblk::kOutsideDiameter) > 0.0f) {
    raise(msg::kBothDiameters, sb(Setblk::kInsideDiameter));
  }

  // 9. Materials whose groups decide the corrosion defaults.
  const Real m1 = sb(Setblk::kSecondMaterial);
  const Real m2 = sb(Setblk::kFloatingCoverMaterial) > 0.0f ? sb(Setblk::kFloatingCoverMaterial)
                                                          : sb(Setblk::kMainMaterial);
  const Real m3 = sb(Setblk::kRearEndMaterial);
  const Real m4 = sb(Setblk::kJointMaterial);

  // 10. A tube's outside diameter must exceed twice its wall.
  if (c == 6 && !(sb(Setblk::kTubeOutsideDiameter) > 2.0f * sb(Setblk::kTubeWallThickness))) {
    raise(msg::kTubeWallTooThick, 0.0f);
  }

  // 11. Head ratios are 1 to 3. The shape value of a cone is its half-apex angle, not a ratio.
  const bool coneShape = sb(Setblk::kMainPartKind) == 6.0f || sb(Setblk::kMainPartKind) == 8.0f;
  const Real headRatio = coneShape ? 0.0f : sb(Setblk::kHeadShapeValue);
  const Real rearHeadRatio = sb(Setblk::kSaddleRearShapeValue);
  if (headRatio > 3.0f || rearHeadRatio > 3.0f) raise(msg::kHeadRatioOutOfRange, headRatio);
  if (headRatio > 0.0f && headRatio < 1.0f) raise(msg::kHeadRatioOutOfRange, headRatio);
  if (rearHeadRatio > 0.0f && rearHeadRatio < 1.0f) raise(msg::kHeadRatioOutOfRange, 0.0f);

  // 12. Material groups, in order (the fourth is looked up and not used).
  const I64 g1 = materialGroup(m1);
  const I64 g2 = materialGroup(m2);
  const I64 g3 = materialGroup(m3);
  (void)materialGroup(m4);

  // 13-15. Default corrosion allowance by TEMA class (RCB-1.5): 1/16 in, 1/8 in for class
  // code 3, none above 3 or when the entered allowance is negative; alloys (group 3 and above) take none.
  if (sb(Setblk::kTemaClass) == 0.0f) sb(Setblk::kTemaClass) = st.inpval(Inpval::kTemaClass);
  Real a = 0.0f;
  if (sb(Setblk::kTemaClass) <= 3.0f) a = units::inches(0.0625f);
  if (sb(Setblk::kTemaClass) == 3.0f) a = units::inches(0.125f);
  if (sb(Setblk::kTemaClass) > 3.0f) a = 0.0f;
  if (st.inpval(Inpval::kCorrosionAllowance) < 0.0f) a = 0.0f;
  const Real a1 = g1 >= 3 ? 0.0f : a;
  const Real a2 = g2 >= 3 ? 0.0f : a;
  const Real a3 = g3 >= 3 ? 0.0f : a;

  // 16-17.
  const Real& gasketMaterial = sb(Setblk::kGasketMaterial);
  const Real& seatingStress = sb(Setblk::kGasketSeatingStress);
  const Real& gasketFactor = sb(Setblk::kGasketFactor);
  const bool flangeThicknessGiven = sb(Setblk::kFlangeThickness) > 0.0f;
  if (flangeThicknessGiven && sb(Setblk::kMainThickness) == 0.0f && c > 3) {
    raise(msg::kFlangedThicknessMissing, sb(Setblk::kMainThickness));
  }
  if (flangeThicknessGiven && gasketMaterial == 0.0f && (!(seatingStress > 0.0f) || !(gasketFactor > 0.0f))) {
    raise(msg::kGasketMaterialMissing, gasketMaterial);
  }

  // 18. Corrosion allowances and joint codes.
  completeAllowance(sb(Setblk::kSecondCorrosionAllowance), a1);
  completeAllowance(sb(Setblk::kMainCorrosionAllowance), a2);
  completeAllowance(sb(Setblk::kRearEndCorrosionAllowance), a3);
  if (sb(Setblk::kSecondJointCode) < 1.0f) sb(Setblk::kSecondJointCode) = 1.0f;
  if (sb(Setblk::kMainJointCode) < 1.0f) sb(Setblk::kMainJointCode) = 1.0f;

  // 19. Entered thicknesses move up by a hair, in single precision: small thicknesses land on
  // the next float (0.125 -> 0.125000015), larger ones do not change (0.5 stays 0.5).
  const Real nudge = units::inches(kThicknessNudge);
  for (const std::size_t w : {Setblk::kMainThickness, Setblk::kSecondThickness, Setblk::kRearEndThickness}) {
    if (sb(w) > 0.0f) sb(w) = sb(w) + nudge;
  }

  // 20. Local loads, nozzle loads, external pressure and flange factors end here.
  if (c == 10 || c == 11 || c == 12 || c == 18) return;

  // 21. Design pressures.
  const Real& mainPressure = sb(Setblk::kMainDesignPressure);
  const Real& secondPressure = sb(Setblk::kSecondDesignPressure);
  if (c != 6 && c != 8 && !(mainPressure > 0.0f)) raise(msg::kDesignPressureMissing, mainPressure);
  if (c != 1 && c != 6 && c != 8 && !(secondPressure > 0.0f)) raise(msg::kDesignPressureMissing, mainPressure);

  // 22. Default gasket material when neither a material nor the gasket values are given:
  // by design code, and the one for higher pressures above 300 psi on either side.
  if (!(gasketMaterial > 0.0f)) {
    if (!(seatingStress > 0.0f) && !(gasketFactor > 0.0f)) {
      const std::size_t dc = static_cast<std::size_t>(designCodeOfItem2(item2) - 1);
      sb(Setblk::kGasketMaterial) = kDefaultGasket[dc];
      const Real p = units::psi(kGasketPressure);
      if ((sb(Setblk::kPressureCaseCode) > 1.0f && secondPressure > p) || mainPressure > p) {
        sb(Setblk::kGasketMaterial) = kDefaultGasketHighPressure[dc];
      }
    }
    if (!(gasketMaterial > 0.0f) && (seatingStress == 0.0f || gasketFactor == 0.0f)) {
      raise(msg::kGasketValuesIncomplete, seatingStress);
    }
  }

  // 23.
  if (sb(Setblk::kTubePasses) == 0.0f) sb(Setblk::kTubePasses) = 1.0f;
  if (sb(Setblk::kFlange1Kind) == 0.0f) sb(Setblk::kFlange1Kind) = 1.0f;

  // 24. Configuration 1: the least bolt root area and the least bolt load come as a pair.
  const Real rootArea = sb(Setblk::kMinimumBoltRootArea);
  const Real boltLoad = sb(Setblk::kMinimumBoltLoad);
  if (c == 1 && ((rootArea > 0.0f && boltLoad == 0.0f) || (rootArea == 0.0f && boltLoad > 0.0f))) {
    raise(msg::kPairIncomplete, boltLoad);
  }
}

}  // namespace durno
