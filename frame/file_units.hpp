// The file layer: OPENCL opens and closes every engine file on a unit (channel) number, and
// the unit I/O below reads and writes records and lines on the units it opened. Nothing else
// opens engine files.
//
// The unit table lives in the run state: every run starts with all units closed, and a run
// closes what it left open at its end (closeAllUnits). Three units need no open: 5 is the
// process's standard input, 6 its standard output, and 56, the trace and error unit, opens
// itself on its first line as the formatted sequential file <temp><prefix>56.TMP (once the
// run has a temporary folder). A read or write on any other unit that is not open answers
// Io::Error and never creates a file.
#pragma once

#include <span>
#include <memory>
#include <string>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

inline constexpr I64 kStandardInputUnit = 5;
inline constexpr I64 kStandardOutputUnit = 6;
inline constexpr I64 kTraceUnit = 56;
inline constexpr I64 kHighestUnit = 100;
inline constexpr I64 kDefaultRecordLength = 32000;  // bytes, for a record length of 0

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
// target as it was and answers End. A write extends the file; a record written shorter than
// the record length is filled up with zero bytes. A target or source longer than the record
// length is an error.
Io readRecord(I64 unit, I64 record, std::span<std::byte> into);
Io writeRecord(I64 unit, I64 record, std::span<const std::byte> from);
// Consecutive whole records from record first on, in one system call: the span holds a whole
// number of records. Io::Ok when all of them moved; anything else (a span that is no whole
// number of records, a unit that is not open for it, a short read, a failed write) answers
// without a trace line and may have moved part of them: the caller then moves the records one
// by one with readRecord and writeRecord, which say what went wrong.
Io readRecords(I64 unit, I64 first, std::span<std::byte> into);
Io writeRecords(I64 unit, I64 first, std::span<const std::byte> from);

// Sequential unformatted: the next record, framed by 4-byte little-endian length markers
// before and after. A read answers End at the end of the file, and Error (leaving the target
// and the position as they were) for a record whose length is not the target's, whose
// markers disagree or that runs past the end of the file. A write longer than the record
// length is an error. A file written this way is cut at its close after the last record
// written.
Io readNextRecord(I64 unit, std::span<std::byte> into);
Io writeNextRecord(I64 unit, std::span<const std::byte> from);

// Sequential formatted: the next line without its line end (a trailing CR is dropped).
Io readLine(I64 unit, std::string& line);
// One line, ended with CR LF (on unit 6, the standard output, with a plain line feed). A file
// written this way is cut at its close after the last line written.
Io writeLine(I64 unit, std::string_view line);

bool unitIsOpen(I64 unit);
// The native path of the file open on a unit ("" when none).
std::string unitPath(I64 unit);
// The held bytes an open unit reads from; null when it reads its file on disk.
std::shared_ptr<const std::string> unitImage(I64 unit);
// The record length in bytes of an open unit (0 when none): for unformatted files a whole
// number of 4-byte units.
I64 unitRecordLength(I64 unit);

// Closes every unit (the end of a run). The trace unit does not open itself again afterwards.
void closeAllUnits();

// --- For the run environment services and the trace channel ---

// How a FileOpenCode opens a file (letters 2, 3, 5 and 7; letters 1, 4, 6 and 8 are not read).
struct FileOpenForm {
  enum class Status { Old, Unknown, Scratch };
  bool formatted = false;  // letter 2 "F"
  bool direct = false;     // letter 3 "D", unless letter 7 is "A"
  bool append = false;     // letter 7 "A"
  Status status = Status::Unknown;  // letter 5: "O" old, "S" scratch, any other unknown
};
FileOpenForm decodeFileOpenCode(std::string_view openCode);
// Letter 2 "D" of the code given at the close deletes the file.
bool closeDeletes(std::string_view openCode);

// The TempFileName of a unit: the run's prefix (without its trailing blanks) and the unit
// number in two digits; "" for a unit outside 1-99.
std::string tempFileName(I64 unit);

// Opens a unit on a path the caller resolved (an engine text); false when it does not open.
// A failed open is reported to the host like any other.
bool openUnitAtPath(I64 unit, const std::string& enginePath, std::string_view openCode, I64 recordLength,
                    bool readOnly);
// Closes a unit; deleteFile removes its file. A unit that is not open is no error.
void closeUnit(I64 unit, bool deleteFile);

// Writes one trace line to the trace unit, opening it on first use; a line that cannot be
// written (no temporary folder, a failed open, a trace written while the unit opens) is
// dropped. traceLine() calls it.
void writeTraceUnit(std::string_view line);

}  // namespace durno
