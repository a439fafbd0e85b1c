// The kettle shell design is not built yet: its entry records its call and leaves every result
// as it found it.
#include "kettle/kettle.hpp"

#include "frame/call_log.hpp"

namespace durno {

void KETT() { logStubCall("KETT"); }

}  // namespace durno
