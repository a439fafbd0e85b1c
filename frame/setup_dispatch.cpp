/*
 * Logs the call and outputs a neutral pressure factor.
 */
#include "frame/call_log.hpp"
#include "frame/setup.hpp"

namespace durno {

void SETUP(Real& pressureFactor) {
  logStubCall("SETUP");
  // Overwrites whatever the caller held.
  pressureFactor = 1.0f;
}

}  // namespace durno
