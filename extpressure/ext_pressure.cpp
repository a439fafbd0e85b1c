#include "extpressure/ext_pressure.hpp"

#include "frame/call_log.hpp"

namespace durno {

// The external-pressure report and the cone junctions are not built
// yet: these entries record their calls and leave their results as they find them.

void K_EPREP(std::string_view mode, I64 component, I64& partCounter, I64 ringValue, std::string_view title) {
  logStubCall("K_EPREP", mode, component, partCounter, ringValue, title);
}

void K_CONJUN(Real reinforcementKind, Real junctionEnd, Real pressure, Real temperature, Real coneHalfAngle,
              Real& /*ringType*/, Real& /*ringMaterial*/, Real& /*ringOutsideDiameter*/, Real& /*ringWidth*/,
              Real& /*ringHeight*/, Real& /*areaNeeded*/, Real& /*cylinderWall*/, Real& /*angleLimit*/,
              Real& /*cylinderOutsideDiameter*/, JunctionRecord& /*record*/, Real junctionComponent) {
  logStubCall("K_CONJUN", reinforcementKind, junctionEnd, pressure, temperature, coneHalfAngle, junctionComponent);
}

}  // namespace durno
