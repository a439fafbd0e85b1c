// The free-field input reader: hands out the items of 80-column input lines one per call (a
// real, an integer, a money amount in hundredths, a short or long text, a whole line, or the
// count of the items left), from a file channel or from a line the caller supplies.
//
// Items are separated by a comma or an equals sign; blanks before an item are skipped, and
// two items with only blanks between them are an error. "n*value" (or "n#value", "n?value")
// hands the value out n times; a lone "*", "#" or "?" is the missing-value mark -10000.0. A
// bad item is shown on the standard output (unit 6): the line, a marker line with "*" under
// the bad column, and " Invalid entry - reenter.", and the rest of the line is dropped.
//
// The reader keeps, per channel (up to five), the line it works on, the column reached and a
// pending repeat; that state belongs to the run and starts empty in every run.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

// The reader's 4-byte value cell. It holds either a single-precision real (kind 1) or a
// 32-bit integer (kinds 2 and 7, and the item count of mode 97), bit for bit, as one word of a
// record would; which one it holds follows from the kind the call returned. real() and int32()
// read the same four bytes either way.
struct ValueCell {
  std::uint32_t bits = 0;

  Real real() const { return std::bit_cast<Real>(bits); }
  std::int32_t int32() const { return std::bit_cast<std::int32_t>(bits); }
  void setReal(Real r) { bits = std::bit_cast<std::uint32_t>(r); }
  void setInt32(std::int32_t i) { bits = std::bit_cast<std::uint32_t>(i); }
};
static_assert(sizeof(ValueCell) == 4);

inline constexpr std::size_t kFreeLineColumns = 80;
inline constexpr Real kFreeMissingValue = -10000.0f;  // the value of a lone "*", "#" or "?"

// Modes (m = |mode|, less 100 when that is 100 or more).
inline constexpr I64 kFreeItem = 0;        // next item, number or text (a text cut to 4 characters)
inline constexpr I64 kFreeReal = 1;        // next item as a real
inline constexpr I64 kFreeInteger = 2;     // next item as an integer (digits after a point ignored)
inline constexpr I64 kFreeText = 3;        // next item as text, up to the next separator
inline constexpr I64 kFreeCollect = 4;     // collect up to five lines into the text area
inline constexpr I64 kFreeTakeLine = 5;    // take a line: read it (channel > 0) or the caller's
inline constexpr I64 kFreeSpreadLine = 6;  // read a line spread over 80 cells of 4 characters
inline constexpr I64 kFreeMoney = 7;       // next item as a money amount in hundredths
inline constexpr I64 kFreeRestOfLine = 8;  // next item as text up to the end of the line
inline constexpr I64 kFreeWholeLine = 9;   // read a line; the kind argument gives the count to copy
inline constexpr I64 kFreeCount = 97;      // count the items left on the line; consumes nothing
inline constexpr I64 kFreeReportBad = 98;  // report the last item as bad; the kind gives the code

// Kinds returned.
inline constexpr I64 kKindNone = 0;         // no item (end of input, empty line, line used up)
inline constexpr I64 kKindReal = 1;
inline constexpr I64 kKindInteger = 2;
inline constexpr I64 kKindText = 3;
inline constexpr I64 kKindCollected = 4;
inline constexpr I64 kKindLineTaken = 5;
inline constexpr I64 kKindLineSpread = 6;
inline constexpr I64 kKindMoney = 7;
inline constexpr I64 kKindBadMark = -1;       // a repeat mark after a point, a bad lone mark
inline constexpr I64 kKindBadCharacter = -3;  // a character the item does not allow
inline constexpr I64 kKindSecondPoint = -4;
inline constexpr I64 kKindEmptyItem = -5;     // a separator with nothing before it

// channel: the file channel to read (through LINEIO); 0 or below, the line comes from the
//   caller with mode 5 (text: its first 80 characters) and no other line is ever read.
// mode: see above. A negative mode shows nothing on an error and leaves the kind as the
//   caller set it; a mode of 100 or more first moves back to the start of the previous item
//   and re-reads it in the new mode (it neither replays nor stores a repeat; exactly 103 also
//   cancels a pending repeat).
// kind: out, what was read (see above); in for mode 9 (the number of characters to copy,
//   left unchanged) and mode 98 (the error code to report).
// value: out, the value cell; written only for kinds 1, 2 and 7 and by mode 97.
// text: texts and whole lines: mode 0 and 3 and 8 texts from position 1 (positions 1-4
//   blanked first), mode 5 80 characters, mode 6 320, mode 4 up to 400, mode 9 the count
//   asked. Nothing is written past the end of the span: a longer result is cut there.
void FREERD(I64 channel, I64 mode, I64& kind, ValueCell& value, std::span<char> text);

// The value of a decimal number written in text positions first..last (counted from 1):
// blanks inside the field are squeezed out in place, then an optional sign, at most 10
// integer digits, an optional point and at most 10 fraction digits. error is 1 (integer and
// real 0) for an empty field, a character that is not a digit, or too many digits. A sign
// alone or a point alone gives 0 without an error. Called by the reader only.
void NUMPAR(std::span<char> text, I64 first, I64 last, I64& integer, Real& real, I64& error);

// Writes " Invalid entry - reenter." to unit 6 when the flag is not 0.
void BADENT(I64 flag);

// The common use, an answer of the host's single-answer prompt: the answer becomes the line of
// channel 0 (mode 5) and its first item is read as a real (mode 1). Returns the kind: 1 with
// the value written (the missing-value mark -10000.0 included), 0 when the answer holds no
// item (value untouched), negative for an invalid entry, already shown on unit 6.
I64 freeReadReal(std::string_view answer, Real& value);
// The next real of channel 0's line (mode 1), returned the same way.
I64 freeReadNextReal(Real& value);

}  // namespace durno
