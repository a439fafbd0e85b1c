#include "materials/material_defaults.hpp"

#include "frame/call_log.hpp"

namespace durno {

// Not built yet: the stand-in records its call and leaves the setup block as it is.
void MTLSETUP() { logStubCall("MTLSETUP"); }

}  // namespace durno
