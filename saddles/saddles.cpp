// The saddle report is not built yet: it records its call.
#include "saddles/saddles.hpp"

#include "frame/call_log.hpp"

namespace durno {

void K_ZICREP(std::string_view mode) { logStubCall("K_ZICREP", mode); }

}  // namespace durno
