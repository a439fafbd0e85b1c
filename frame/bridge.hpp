// The engine's bridge to the system layer: console lines, date and time, the report
// language and program start. (Report blocks and the formatted-report query go through the
// block writer, report/report_blocks.hpp; the drawing services through
// report/drawing_bridge.hpp, since they sit in the report layer above this one.)
//
// The calculation side hands blank-padded texts with their lengths; the system layer takes
// zero-terminated texts. Each routine here makes the terminated copy and calls one service.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

// Sends one console line (its first 80 characters, trailing blanks kept) to the host.
void HOSTLN(std::string_view line);
// Passes a zero-terminated line to the host's console.
void SendConsoleLine(const char* line);

// The console's page hook (the screen layer's page-break hook, which does nothing).
void PAGHOOK();

// The run's local date "%m/%d/%y" and time "%H:%M:%S", blank-filled to the callers' lengths;
// elapsed whole seconds of the process clock since the previous call (0 at the first).
void DATTIM(std::span<char> date, std::span<char> time, I64& elapsed);
// 8 characters of date and of time, no terminator; elapsed seconds since the previous call
// (0 at the first, and while the clock's whole seconds at the previous call were 0).
// Returns the process clock's whole seconds.
std::int32_t GetDateTimeStrings(std::span<char> date, std::span<char> time, std::int32_t& elapsed);

// Test seam: while set, the process clock reads its milliseconds from the fixture instead of
// the steady clock measured from library load. Null removes it. The fixture belongs to the
// current engine state: every fresh state starts without one.
using ProcessClockFixture = std::function<std::int64_t()>;
void setProcessClockFixture(ProcessClockFixture fixture);

// The 3-letter code of the profile file's report language, blank-filled to the code's length.
void LANGCD(std::span<char> code);
// Refreshes LanguageCode from the profile file.
void LANGRF();

// Starts a program from a command line (the text with its trailing blanks). The answer is
// not read.
void RUNCMD(std::string_view commandLine);
// Starts the zero-terminated command line with a normal window; returns the system's answer,
// 0 when nothing was started. Starting programs is not available in this engine: it starts
// nothing and answers 0.
std::int32_t RunProgram(const char* commandLine);

// Does nothing.
void EMPTYR();
// The block writer's hook at the start of every block: returns 0.
std::int32_t NoOpHook();

}  // namespace durno
