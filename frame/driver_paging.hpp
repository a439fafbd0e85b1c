// The paging loop of the report drivers: the parts of a driver's full report are shown one
// after the other in the paging mode "PFU", and after each part the status character that the
// report writer left in RPTBLOCK says where to go next. No run of the engine reaches it (the
// main sequence passes the drivers only the calculation and the full report passes); the
// drivers keep it for the paging front end.
#pragma once

#include <functional>

#include "frame/records.hpp"

namespace durno {

// What the loop does when the last part has been shown and the status asks to go forward.
enum class PagingEnd {
  kRepeatOnEight,  // show the last part again for '8'; any other character ends the loop
  kRepeatLast,     // show the last part again
};

// Status characters read from RPTBLOCK after each part.
inline constexpr char kPagingEndStatus = '3';   // ends the loop
inline constexpr char kPagingBackStatus = '7';  // goes back one part (the first part is shown again)
inline constexpr char kPagingAgainStatus = '8'; // at the last part: shown again (PagingEnd::kRepeatOnEight)

// The loop shows at most this many parts in one call; reaching it writes a trace line and
// ends the loop.
inline constexpr I64 kPagingShowLimit = 1000;

// Shows parts 1 .. partCount through show(part), starting with part 1. After each part the
// status character of RPTBLOCK decides: '3' ends the loop, '7' goes back one part (part 1
// is shown again), any other character goes on to the next part; after the last part the
// end rule decides. A part count below 1 shows nothing. Returns the number of parts shown.
I64 pagingLoop(I64 partCount, PagingEnd end, const std::function<void(I64 part)>& show);

}  // namespace durno
