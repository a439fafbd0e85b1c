#include "uhx/lane_and_extension.hpp"

#include <algorithm>
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/routine_support.hpp"
#include "frame/units.hpp"
#include "uhx/uhx_analysis.hpp"

namespace durno {
namespace {

constexpr I64 kNoRearTubesheet = 7;  // rear-end code of a U-tube bundle

// Half the chord of the outer tube limit circle of radius r at the distance x from its centre,
// x / tan(asin(x/r)) with the angle taken in degrees: sqrt(r^2 - x^2); 0 at or beyond the circle.
Real halfChord(Real x, Real r) {
  if (!(r > 0.0f) || x >= r) return 0.0f;
  const Real degrees = std::asin(x / r) * units::kDegreesPerRadianReal;
  return x / std::tan(degrees / units::kDegreesPerRadianReal);
}

}  // namespace

UhxLaneLayout& uhxLaneLayout() { return engine().kept<UhxLaneLayout>(); }

void UHXLANE(Real& lim, Real& al, Real& alu) {
  EngineState& st = engine();
  const UhxLaneLayout& lay = uhxLaneLayout();
  const I64 passes = wholePart(lay.passes);
  const I64 arrangement = wholePart(lay.arrangement);
  const Real d = lay.outerTubeLimit;
  const Real l0 = lay.laneWidth;

  lim = 4.0f * d * lay.pitch;
  const Real r = d / 2.0f;
  const Real w2 = 2.0f * lay.width;
  const Real u2 = wholePart(st.inpval(Inpval::kRearEndType)) == kNoRearTubesheet ? lay.otherWidth
                                                                                 : 2.0f * lay.otherWidth;
  const Real chord = d - w2;

  Real a1 = 0.0f, a2 = 0.0f;
  if (passes == 2) a2 = d * l0;
  if (arrangement < 2) {
    a1 = u2 * chord;
    if (passes == 4) a2 = w2 * d;
  } else if (arrangement == 2 && passes > 3) {
    a1 = 0.5f * d * l0;
  }
  if (passes > 2) {
    // A centre lane (offset 0) counts when a lane off the centre follows it.
    bool centreSeen = false, centreCounts = false;
    const I64 lanes = std::min<I64>(passes - 1, UhxLaneLayout::kMaxOffsets);
    for (I64 i = 0; i < lanes; ++i) {
      const Real x = std::fabs(lay.offsets[static_cast<std::size_t>(i)]);
      if (x == 0.0f) {
        centreSeen = true;
      } else if (x > 0.0f) {
        if (centreSeen) centreCounts = true;
        a2 += 2.0f * halfChord(x, r) * l0;
      }
    }
    if (centreCounts) a2 += d * l0;
  }
  al = a1 + a2;
  const Real entered = st.inpval(Inpval::kEnteredLaneArea);
  if (entered > 0.0f) al = entered;
  alu = std::min(lim, al);
}

void UHXEXTT(I64 side) {
  if (side < 1 || side > 2) return;
  FlangedExtensionBlock& b = flangedExtensionBlock();
  const auto k = static_cast<std::size_t>(side - 1);
  const Real g = b.gasketDiameter[k];
  if (b.operatingAllowable[k] > 0.0f && g > 0.0f)
    b.thickness1[k] = std::sqrt(std::max(0.0f, 1.9f * b.operatingBoltLoad[k] * b.gasketMomentArm[k] /
                                                   (b.operatingAllowable[k] * g)));
  if (b.seatingAllowable[k] > 0.0f && g > 0.0f)
    b.thickness2[k] = std::sqrt(std::max(0.0f, 1.9f * b.seatingBoltLoad[k] * b.gasketMomentArm[k] /
                                                   (b.seatingAllowable[k] * g)));
  b.thicknessMax[k] = std::max(b.thickness1[k], b.thickness2[k]);
}

}  // namespace durno
