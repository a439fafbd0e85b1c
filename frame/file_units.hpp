// The file layer: OPENCL opens and closes every engine file on a unit (channel) number, and
// the unit I/O below reads and writes records and lines on the units it opened. Nothing else
// opens engine files.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

// operation 2 closes the unit, any other value opens it. kind is the DataFilePath kind;
// recordLength in bytes (0 stands for 32000); maxRecords is carried and not read; openCode is
// the 8-letter FileOpenCode. status is set to 0 and nothing else: a failed open is reported
// to the host with its full path, and unitIsOpen() tells the truth.
void OPENCL(I64 operation, I64 unit, std::string_view name, std::string_view extension, I64 kind,
            I64 recordLength, I64 maxRecords, std::string_view openCode, I64& status);

// Result of one record or line operation.
enum class Io { Ok = 0, End = -1, Error = 1 };

// Direct access, record n counted from 1, at byte (n-1) x record length. A read of a record
// past the end of the file, or a short one, copies what there is, leaves the rest of the
// target as it was and answers End. A write extends the file.
Io readRecord(I64 unit, I64 record, std::span<std::byte> into);
Io writeRecord(I64 unit, I64 record, std::span<const std::byte> from);

// Sequential unformatted: the next record, framed by 4-byte length markers before and after.
Io readNextRecord(I64 unit, std::span<std::byte> into);
Io writeNextRecord(I64 unit, std::span<const std::byte> from);

// Sequential formatted: the next line without its line end (a trailing CR is dropped).
Io readLine(I64 unit, std::string& line);
// One line, ended with CR LF. Unit 6 is the standard output channel.
Io writeLine(I64 unit, std::string_view line);

bool unitIsOpen(I64 unit);
// The native path of the file open on a unit ("" when none).
std::string unitPath(I64 unit);

// Closes every unit (the end of a run).
void closeAllUnits();

}  // namespace durno
