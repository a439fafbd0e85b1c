#include "frame/call_log.hpp"
#include "shells/shell_design.hpp"

namespace durno {

// Not built yet: records the call and leaves the record as it is.
void K_BCOVX(I64 component, Real&, Real& designPressure, Real& designTemperature, Real&, Real&, Real&,
             Real& material, Real&, Real&, Real&, Real& headKind, Real&, Real&, Real&, Real&, Real&, Real&, Real&,
             Real&, Real&, Real&, Real&, Real&, ComponentRecord&) {
  logStubCall("K_BCOVX", component, designPressure, designTemperature, material, headKind);
}

}  // namespace durno
