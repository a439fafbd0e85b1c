#include "nozzles/reinforcement.hpp"

#include "frame/call_log.hpp"

namespace durno {

// The reinforcement calculation and the nozzle report are not built yet: these entries record
// their calls and leave their results as they find them. The calculation's entry lists its 31
// arguments in order, a record by its first word and the option array by its first element.
void K_REINF(const ComponentRecord& shell, ComponentRecord& nozzle, Real padStress, Real secondNormalLimit,
             Real inwardProjection, Real parallelLimit, Real& firstNormalLimit, Real& padThickness,
             Real& padDiameter, Real& padMaterial, Real designTemperature, Real areaMode, Real largestWeldLeg,
             Real ellipsoidalFlag, Real torisphericalFlag, Real configCode, Real temaClass, Real designCode,
             Real designPressure, std::span<const Real> options, I64 spare, Real& offset, Real attachmentCode,
             Real shellEfficiency, Real suggestionSwitch, NozzleResultRecord& result, Real parallelLimitEntered,
             Real& limitParallel, I64 nozzleComponent, I64& attachmentStatus, Real twoThirdsLimit) {
  logStubCall("K_REINF", shell(rec::kCorrodedInsideDiameter), nozzle(rec::kCorrodedInsideDiameter), padStress,
              secondNormalLimit, inwardProjection, parallelLimit, firstNormalLimit, padThickness, padDiameter,
              padMaterial, designTemperature, areaMode, largestWeldLeg, ellipsoidalFlag, torisphericalFlag, configCode,
              temaClass, designCode, designPressure, options.empty() ? 0.0f : options.front(), spare, offset,
              attachmentCode, shellEfficiency, suggestionSwitch, result(1), parallelLimitEntered, limitParallel,
              nozzleComponent, attachmentStatus, twoThirdsLimit);
}

void K_REINFR(std::string_view title, std::string_view mode) { logStubCall("K_REINFR", title, mode); }

}  // namespace durno
