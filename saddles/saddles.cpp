// The saddle calculation and report are not built yet: each records its call and leaves every
// result as it found it.
#include "saddles/saddles.hpp"

#include "frame/call_log.hpp"

namespace durno {

void K_ZICCAL(const ComponentRecord& /*shell*/, const ComponentRecord& /*frontHead*/,
              const ComponentRecord& /*rearHead*/, Real pressure, Real temperature, Real length, Real contactAngle,
              Real saddleWidth, Real wearPlate, Real& position1, Real& position2, Real& load1, Real& load2,
              Real additionalWeight, Real& yieldStrength, Real allowable, Real depth1, Real depth2, Real frontKind,
              Real rearKind, std::span<I64, 2> status) {
  logStubCall("K_ZICCAL", pressure, temperature, length, contactAngle, saddleWidth, wearPlate, position1, position2,
              load1, load2, additionalWeight, yieldStrength, allowable, depth1, depth2, frontKind, rearKind,
              status[0], status[1]);
}

void K_ZICREP(std::string_view mode) { logStubCall("K_ZICREP", mode); }

}  // namespace durno
