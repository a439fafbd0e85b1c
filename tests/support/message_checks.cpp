#include "message_checks.hpp"

#include <algorithm>
#include <string>

#include "frame/engine_state.hpp"

namespace durno::test {

std::vector<I64> raisedNumbers() {
  std::vector<I64> out;
  for (const RaisedMessage& m : raisedMessages()) out.push_back(m.number);
  return out;
}

std::vector<RaisedMessage> raisedOf(I64 number) {
  std::vector<RaisedMessage> out;
  for (const RaisedMessage& m : raisedMessages())
    if (m.number == number) out.push_back(m);
  return out;
}

bool wasRaised(I64 number) { return firstRaised(number) != nullptr; }

int raisedCount(I64 number) {
  const auto& all = raisedMessages();
  return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const RaisedMessage& m) { return m.number == number; }));
}

const RaisedMessage* firstRaised(I64 number) {
  for (const RaisedMessage& m : raisedMessages())
    if (m.number == number) return &m;
  return nullptr;
}

bool traceHasLine(std::string_view line) {
  const auto& log = engine().traceLog;
  return std::find(log.begin(), log.end(), line) != log.end();
}

bool traceHas(std::string_view piece) {
  const auto& log = engine().traceLog;
  return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(piece) != std::string::npos; });
}

bool traceHasLineStarting(std::string_view start) {
  const auto& log = engine().traceLog;
  return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

}  // namespace durno::test
