// The note lines of the WRC 107 routines: 80-character lines appended to the note file FORT51
// (channel 51, one record a line, at most 100) and counted in JOBCTL word 40; the note pages
// print them before the calculation pages.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "frame/records.hpp"

namespace durno::wrc {

inline constexpr std::size_t kNoteLength = 80;
inline constexpr I64 kNoteRecords = 100;

// A text of a loaded vocabulary area (K_KVOD or K_KVOS) from character `at` (from 1) to the
// area's end; empty outside the area.
std::string_view vocabularyFrom(std::span<const char> area, I64 at);

// Appends one composed note line as the next record of FORT51 and counts it. A line past the
// file's last record is left out with a trace line.
void writeNoteLine(const Text<kNoteLength>& line);

}  // namespace durno::wrc
