// What a routine raised and traced, for the tests' assertions: the messages of the register
// (number, kind, component and values) and the lines of the trace log of the current state.
#pragma once

#include <string_view>
#include <vector>

#include "report/messages.hpp"

namespace durno::test {

// The numbers of the messages raised so far, in order, repeats included.
std::vector<I64> raisedNumbers();
// The messages of a number raised so far, repeats included.
std::vector<RaisedMessage> raisedOf(I64 number);
// True when the number was raised.
bool wasRaised(I64 number);
// How often the number was raised.
int raisedCount(I64 number);
// The first message of the number, or null.
const RaisedMessage* firstRaised(I64 number);

// True when the trace holds the line, whole.
bool traceHasLine(std::string_view line);
// True when some trace line contains the piece.
bool traceHas(std::string_view piece);
// True when some trace line starts with the text.
bool traceHasLineStarting(std::string_view start);

}  // namespace durno::test
