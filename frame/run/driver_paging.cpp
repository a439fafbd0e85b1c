/*
 * Shows parts 1 to partCount one at a time, with the engine status read after each show choosing
 * the next part or the end.
 */
#include "frame/run/driver_paging.hpp"

#include <string>

#include "frame/engine_state.hpp"
#include "frame/trace.hpp"

namespace durno {

I64 pagingLoop(I64 partCount, PagingEnd end, const std::function<void(I64 part)>& show) {
  if (partCount < 1 || !show) return 0;
  I64 part = 1;
  I64 shown = 0;
  while (true) {
    // Counts shows, not distinct parts, so endless back-and-forth or repeats still end.
    if (shown >= kPagingShowLimit) {
      traceLine("pagingLoop: ended after " + std::to_string(kPagingShowLimit) + " parts shown, at part " +
                std::to_string(part) + " of " + std::to_string(partCount));
      break;
    }
    show(part);
    ++shown;
    const char status = engine().rptblock.status.at(1);
    if (status == kPagingEndStatus) break;
    if (status == kPagingBackStatus) {
      // At part 1, going back shows part 1 again.
      if (part > 1) --part;
      continue;
    }
    // With partCount 3, part 3 stays put and is shown again unless the check below ends the loop.
    if (part < partCount) {
      ++part;
      continue;
    }
    // The last part, and the status asks to go forward.
    if (end == PagingEnd::kRepeatOnEight && status != kPagingAgainStatus) break;
  }
  return shown;
}

}  // namespace durno
