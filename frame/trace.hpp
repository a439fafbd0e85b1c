// The engine's trace channel: lines that say what a routine did or refused. They go to the
// trace unit when a run has one, and are kept in the run state for tests.
#pragma once

#include <string_view>

namespace durno {

void traceLine(std::string_view line);

}  // namespace durno
