// The job input file: keyed records of scalar and array input items in free (list-directed)
// form, read in one pass into the input items, their flags, the heading lines, the text
// lists and fields, the user material tables and the lane table.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "frame/file_units.hpp"
#include "frame/records.hpp"

namespace durno {

// A source of lines: each call gives the next line without its line end, Io::End after the
// last line and Io::Error when the file cannot be read.
using LineSource = std::function<Io(std::string& line)>;

// One value of a list read in free form.
struct ListValue {
  enum class Kind { Text, Integer, RealNumber };
  Kind kind = Kind::Text;
  std::size_t length = 80;  // texts: the target's length; a longer text keeps its first characters
  bool given = false;       // false: the value was empty or came after a slash
  std::string text;         // a text value, at most `length` characters, not padded
  I64 integer = 0;
  Real real = 0.0f;

  static ListValue textOf(std::size_t length) { return of(Kind::Text, length); }
  static ListValue integerValue() { return of(Kind::Integer, 0); }
  static ListValue realValue() { return of(Kind::RealNumber, 0); }
  static ListValue of(Kind kind, std::size_t length) {
    ListValue v;
    v.kind = kind;
    v.length = length;
    return v;
  }
};

// Reads lists of values in free form, the way a list-directed read takes them:
// - every list starts on the next line; values are separated by commas or blanks; a list
//   continues onto the following lines while it lacks values, and the rest of the last line
//   read is skipped;
// - an empty value (a comma at the start, or two commas in a row) leaves its target as it
//   was; a slash ends the list and leaves the remaining values as they were;
// - texts are given in apostrophes or quotation marks (a doubled delimiter stands for one)
//   and may run onto the next line; an undelimited text ends at a blank, a comma or a slash;
// - numbers are decimal integers or reals (1, -2.5, .5, 1e3, 1.0D+03, 1.0+3); reals must lie
//   within single precision.
// Nothing of a line is trusted: a value that does not fit its kind makes the list unreadable.
class ListDirectedReader {
 public:
  explicit ListDirectedReader(LineSource source);

  // Ok: the list was read (values not given keep `given` false). End: the file ended
  // before the list began. Error: the list cannot be read (problem() says why), or the file
  // ends inside it, or the line source failed (sourceFailed()).
  Io read(std::span<ListValue> values);

  I64 lineNumber() const { return lineNumber_; }  // the last line taken, counted from 1
  const std::string& problem() const { return problem_; }
  // The column (from 1) of the line where the problem stands; 0 when no column is named.
  std::size_t problemColumn() const { return problemColumn_; }
  bool sourceFailed() const { return sourceFailed_; }
  // The last Error was the end of the file inside a list or a text: the file is cut short.
  bool endedInside() const { return endedInside_; }

 private:
  Io nextLine();
  Io fail(std::string why);
  Io readValue(ListValue& v, std::size_t& linesInList);
  Io readQuoted(ListValue& v, std::size_t& linesInList);

  LineSource source_;
  std::string line_;
  std::size_t pos_ = 0;
  I64 lineNumber_ = 0;
  std::string problem_;
  std::size_t problemColumn_ = 0;
  bool sourceFailed_ = false;
  bool endedInside_ = false;
};

// Why the last reading of a job file set its failure flag, for the numbered message of the
// refused job: the file is cut short (it ends inside a record, a section or before its heading
// lines), a record cannot be read or a required record is missing, or a section record names
// no section of a job file.
enum class JobReadFault { kNone, kCutShort, kUnreadable, kUnknownSection };

// The fault of the last readJobInput in the current engine state, and the line it was found
// on (0 before the first line).
struct JobReadOutcome {
  JobReadFault fault = JobReadFault::kNone;
  I64 line = 0;
};
const JobReadOutcome& lastJobReadOutcome();

// Reads a job input file from a line source into the engine's input records: the work of
// RDJOB, over any source of lines. failureFlag: 1 after an unreadable or missing
// identification, a missing application section, an unreadable record or element after it,
// a section record that names no section, a record after the application section that does
// not begin a section, or a file cut short (it ends inside a record, inside the scalar
// section, or inside the array section before its heading lines are read whole, a file
// that closes its arrays with [Results-Scalar] needing none); else 0.
void readJobInput(const LineSource& source, std::string_view applicationName, I64& failureFlag);

// Reads the job input file open on the job input channel (UNITNO cell 4).
void RDJOB(std::string_view applicationName, I64& failureFlag);

// Takes the trace level from the first heading line ("TRACE=" and a digit) and passes a
// level of 1 to 9 to the host.
void TRCOPT();

}  // namespace durno
