// The two-member TEMA calculation and the TEMA report are not built yet: each records its call, saves
// no slot and leaves CALCWORK as it found it.
#include "tubesheets/tema_tubesheets.hpp"

#include "frame/call_log.hpp"

namespace durno {

void K_TSFIXM(I64 member) { logStubCall("K_TSFIXM", member); }

void K_TSRPT(std::string_view mode, I64 slot, I64 titleSelector) {
  logStubCall("K_TSRPT", mode, slot, titleSelector);
}

}  // namespace durno
