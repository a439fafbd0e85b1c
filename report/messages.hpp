// The message register: numbered messages of the current component, each written once.
#pragma once

#include <vector>

#include "frame/records.hpp"

namespace durno {

// Kinds: 0 Warning, 1 Limit, 2 Error, 3 Suggestion, 4 Note. The line carries the first and
// second reals; the three integers and the last two reals are accepted and not used.
void MSGREG(I64 number, I64 kind, I64 i1, I64 i2, I64 i3, Real first, Real second, Real r3, Real r4);

// Every MSGREG call of the run in order, repeats included, with the component current at the
// call: what a test reads to see which messages a routine raised.
struct RaisedMessage {
  I64 number = 0;
  I64 kind = 0;
  I64 component = 0;
  Real first = 0;
  Real second = 0;
};
const std::vector<RaisedMessage>& raisedMessages();

}  // namespace durno
