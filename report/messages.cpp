#include "report/messages.hpp"

#include <array>
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "report/results_file.hpp"

namespace durno {

namespace {

constexpr std::size_t kRegisterSlots = 50;

struct RaisedLog {
  std::vector<RaisedMessage> all;
};

struct RepeatGuard {
  bool on = false;
};

bool alreadyRaised(I64 number, I64 component, Real first, Real second) {
  for (const RaisedMessage& m : engine().kept<RaisedLog>().all) {
    if (m.number == number && m.component == component && m.first == first && m.second == second) return true;
  }
  return false;
}

// Slots 1..k hold pairs; a slot whose component is 0 is free.
struct MessageRegister {
  struct Pair {
    I64 component = 0;
    I64 number = 0;
  };
  std::array<Pair, kRegisterSlots> slots{};
};

// The JOBCTL component number truncated toward zero; a value that is no 32-bit integer counts as 0.
I64 currentComponent() {
  const double c = std::trunc(static_cast<double>(engine().jobctl(Jobctl::kComponentNumber)));
  if (!std::isfinite(c) || c < -2147483648.0 || c > 2147483647.0) return 0;
  return static_cast<I64>(c);
}

}  // namespace

const std::vector<RaisedMessage>& raisedMessages() { return engine().kept<RaisedLog>().all; }

RepeatedDesign::RepeatedDesign() : outer_(!engine().kept<RepeatGuard>().on) { engine().kept<RepeatGuard>().on = true; }
RepeatedDesign::~RepeatedDesign() {
  if (outer_) engine().kept<RepeatGuard>().on = false;
}

void MSGREG(I64 number, I64 kind, I64 i1, I64 i2, I64 i3, Real first, Real second, Real r3, Real r4) {
  (void)i1;
  (void)i2;
  (void)i3;
  (void)r3;
  (void)r4;
  const I64 c = currentComponent();
  if (engine().kept<RepeatGuard>().on && alreadyRaised(number, c, first, second)) return;
  engine().kept<RaisedLog>().all.push_back({number, kind, c, first, second});

  MessageRegister& reg = engine().kept<MessageRegister>();
  bool repeat = false;
  for (auto& slot : reg.slots) {
    if (slot.component == 0) {
      // Remembered in the first free slot. A pair of component 0 leaves the slot free.
      slot = {c, number};
      break;
    }
    if (slot.component == c && slot.number == number) {
      repeat = true;
      break;
    }
  }
  if (repeat || number < 1) return;
  // The line carries kind + 1; a kind outside 0-4 has no line.
  const I64 lineKind = (kind >= 0 && kind <= 4) ? kind + 1 : 0;
  WriteResultMessage(number, lineKind, first, 0, second, 0, c);
}

void MSGREGITEM(I64 number, I64 kind, I64 component, I64 item, Real value, Real limit) {
  engine().kept<RaisedLog>().all.push_back({number, kind, component, value, limit});
  const I64 lineKind = (kind >= 0 && kind <= 4) ? kind + 1 : 0;
  WriteResultMessage(number, lineKind, value, item, limit, 0, component);
}

}  // namespace durno
