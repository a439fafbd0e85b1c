// The engine's bridge to the system layer: console lines, report blocks, the formatted-report
// query, date and time, the report language.
#pragma once

#include <span>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

// Sends one console line (its first 80 characters) to the host.
void HOSTLN(std::string_view line);

// Hands one report block to the block writer; the status receives the writer's status
// ("S" after a mode-S call, blanks otherwise).
void REPBLK(std::string_view mode, std::string_view blockId, std::span<const char> valueLine,
            std::span<const char> textLine, std::span<char> status);

// The console's page hook (does nothing in a run).
void PAGHOOK();

// Flag out: 1 when the report goes to the formatted-report library, else 0.
void RTFQRY(I64& flag);

// The run's local date "%m/%d/%y" and time "%H:%M:%S"; elapsed whole seconds of the process
// clock since the previous call (0 at the first).
void DATTIM(std::span<char> date, std::span<char> time, I64& elapsed);

// The 3-letter code of the profile file's report language.
void LANGCD(std::span<char> code);
// Refreshes LanguageCode from the profile file.
void LANGRF();

}  // namespace durno
