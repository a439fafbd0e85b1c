// Stand-in for the user-entered materials 480-499 until their routine family is built:
// MATPROP stays as PROP cleared it, and the call is recorded.
#include "frame/call_log.hpp"
#include "frame/records.hpp"

namespace durno {

void K_PROPDM(I64 code, Real material, Real temperature, Real unitSystem) {
  logStubCall("K_PROPDM", code, material, temperature, unitSystem);
}

}  // namespace durno
