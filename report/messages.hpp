// The message register: numbered messages of the current component, each written once to the
// named-results file.
#pragma once

#include <vector>

#include "frame/records.hpp"

namespace durno {

// The kinds of a numbered message.
inline constexpr I64 kWarning = 0;
inline constexpr I64 kLimit = 1;
inline constexpr I64 kError = 2;
inline constexpr I64 kSuggestion = 3;
inline constexpr I64 kNote = 4;

// Kinds: 0 Warning, 1 Limit, 2 Error, 3 Suggestion, 4 Note. The message is raised for the
// current component (the JOBCTL component number, truncated; -1 outside a component). The first time a
// number is raised for a component its line goes to the named-results file; a repeat, of
// any kind, writes nothing. The register holds 50 (component, number) pairs: once full, a
// new pair is written each time it is raised, and so is any pair of component 0. A number
// below 1 or a kind outside 0-4 writes nothing but is remembered. The line carries the first
// and second reals; the three integers and the last two reals are accepted and not used.
// Engine code raises its messages by their names in report/message_catalogue.hpp.
void MSGREG(I64 number, I64 kind, I64 i1, I64 i2, I64 i3, Real first, Real second, Real r3, Real r4);

// A message about one input item, raised for the given component: the line carries the value
// as its first real, the item number as its first integer and the limit the value broke as its
// second real. Each item is raised once a run for a number and component.
void MSGREGITEM(I64 number, I64 kind, I64 component, I64 item, Real value, Real limit);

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

// While one lives, a message that repeats one already raised in the run (the same number,
// component and values) is not raised again: a part designed a second time with more to go on
// (a nozzle neck after its external-pressure design) says each thing once.
class RepeatedDesign {
 public:
  RepeatedDesign();
  ~RepeatedDesign();
  RepeatedDesign(const RepeatedDesign&) = delete;
  RepeatedDesign& operator=(const RepeatedDesign&) = delete;

 private:
  bool outer_;
};

}  // namespace durno
