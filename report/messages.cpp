#include "report/messages.hpp"

#include <cmath>

#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"

namespace durno {

namespace {
struct RaisedLog {
  std::vector<RaisedMessage> all;
};
}  // namespace

const std::vector<RaisedMessage>& raisedMessages() { return engine().kept<RaisedLog>().all; }

// Not built yet: records the call and writes nothing.
void MSGREG(I64 number, I64 kind, I64 i1, I64 i2, I64 i3, Real first, Real second, Real r3, Real r4) {
  (void)i1;
  (void)i2;
  (void)i3;
  (void)r3;
  (void)r4;
  const Real c = engine().jobctl(10);
  const I64 component = std::isfinite(c) ? static_cast<I64>(c) : 0;
  engine().kept<RaisedLog>().all.push_back({number, kind, component, first, second});
  logStubCall("MSGREG", number, kind, first, second);
}

}  // namespace durno
