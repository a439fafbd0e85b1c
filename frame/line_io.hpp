// Line input and output of 80-column records on the engine's channels: the one place where
// composed lines reach a channel and where the free-field reader takes its input lines.
//
// The console channels are cells of UNITNO: console input (cell 5), console output with the
// trace and error lines (cell 6), the echo log (cell 41); channel 5 is the standard input.
// A line written to the console output goes to the host as a console line (HOSTLN); outside a
// console-only run the console traffic is also copied to the echo log.
#pragma once

#include <span>

#include "frame/records.hpp"

namespace durno {

inline constexpr I64 kLineIoRead = 1;
inline constexpr I64 kLineIoWritePlain = 2;
inline constexpr I64 kLineIoWriteCarriage = 3;
inline constexpr char kRecordEnd = '\x19';

// channel: 0 does nothing; a negative channel writes to the echo log.
// operation: 1 or less reads, 2 writes as is, 3 or more writes with carriage control.
// length: read: out, the line's length without trailing blanks (0 for an empty line or at the
//   end of the input); writes do not use it.
// line: 80 columns; read: out; carriage-controlled write: in, and the record end character
//   CHAR(25) is put after the line's last non-blank among columns 1-79.
// carriage: the carriage control of a carriage-controlled write:
//   "1" page break ("[Page Break]" record on a file, page hook on the console), "0" a blank
//   record first, "-" page hook on the console and a blank record in the echo log, "=" the
//   next console read prompts ">", "?" nothing on a file, anything else the line alone.
void LINEIO(I64 channel, I64 operation, I64& length, std::span<char> line, char carriage);

}  // namespace durno
