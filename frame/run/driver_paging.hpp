// The paging loop of the report drivers: the parts of a driver's full report are shown one
// after the other in the paging mode "PFU", and after each part the status character that the
// report writer left in RPTBLOCK says where to go next. No run of the engine reaches it (the
// main sequence passes the drivers only the calculation and the full report passes); the
// drivers keep it for the paging front end.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

// Pass values of the drivers that have paging passes. Only the low 32 bits of the pass
// argument count; the engine passes 1 and then 4, and any value other than 2, 3 and 4 runs
// the calculation pass.
inline constexpr std::int32_t kCalculationPass = 1;
inline constexpr std::int32_t kFirstReportPartPass = 2;  // "PFU": one part of the report only
inline constexpr std::int32_t kPagingPass = 3;           // "PFU": the paging loop over the parts
inline constexpr std::int32_t kFullReportPass = 4;       // "DO ": the full report
inline std::int32_t passSelector(I64 pass) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(pass)));
}

// The report modes of the full report and of the paging passes.
inline constexpr std::string_view kFullReportMode = "DO ";
inline constexpr std::string_view kPagingMode = "PFU";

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
