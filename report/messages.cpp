#include "report/messages.hpp"

#include "frame/call_log.hpp"

namespace durno {

void MSGREG(I64 number, I64 kind, I64 i1, I64 i2, I64 i3, Real first, Real second, Real r3, Real r4) {
  (void)i1;
  (void)i2;
  (void)i3;
  (void)r3;
  (void)r4;
  logStubCall("MSGREG", number, kind, first, second);
}

}  // namespace durno
