// Job loading: reads the job input file, marks which of a few items the job gave, repairs a
// handful of items, checks that the job holds enough data, reads the standard data files and
// writes the working files for the host. A failure sends one console line and aborts the run.
#pragma once

#include <functional>

#include "frame/records.hpp"

namespace durno {

void KMAIN();

// Test seam: while a stand-in is set in the current engine state, KMAIN calls it instead of
// loading the job, so the main sequence can be tested without job and data files. Null
// removes it.
void setJobLoadingStandIn(std::function<void()> standIn);

// Presence marks of the items whose presence in the job is resolved (chosen by the setup
// phase word of JOBCTL): mode 0 marks them -32000 before the job is read; mode 1 turns a
// mark left standing into 0 (the job did not give the item) and a 0 the job gave into -1.
void PRESMK(I64 mode);

// The console lines of a failed loading.
inline constexpr const char* kInsufficientDataLine = "KOVAL - Does not contain sufficient data to execute";
inline constexpr const char* kReadingFailureLine = "KOVAL - Problem reading a file in KMAIN";
inline constexpr const char* kWritingFailureLine = "KOVAL - Problem writing a file in KMAIN";

}  // namespace durno
