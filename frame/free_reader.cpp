#include "frame/free_reader.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "frame/bridge.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/line_io.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"

namespace durno {

namespace {

constexpr I64 kColumns = static_cast<I64>(kFreeLineColumns);
constexpr I64 kLineUsedUp = 81;     // the column that makes the next call read a new line
constexpr std::size_t kSlots = 5;
constexpr I64 kLineBound = 1000;    // lines one call may read before it gives up
constexpr I64 kMaxDigits = 10;      // digits NUMPAR takes in an integer or a fraction part
constexpr std::size_t kSpreadChars = 320;
constexpr std::size_t kCollectLines = 5;
constexpr std::size_t kNumberField = 255;

// One channel the reader serves: its line, how far the line has been read, and the item
// still to be handed out again by a repeat count. The slot's line is the working line itself,
// so a line blanked by a failed read is never followed by a second pass over the line before
// it. A free slot is marked apart from its channel number, which may be any value.
struct ChannelSlot {
  I64 channel = -1;
  bool used = false;
  Text<80> line;
  I64 column = kLineUsedUp;     // last column consumed: 0 nothing yet, 80 or more used up
  I64 itemStart = kLineUsedUp;  // the column at the start of the last item call
  I64 repeat = 0;               // hand-outs still pending
  I64 repeatKind = 0;
  ValueCell repeatValue;
  std::array<char, 4> repeatText{' ', ' ', ' ', ' '};

  void reset(I64 ch) {
    *this = ChannelSlot{};
    channel = ch;
    used = true;
  }
};

// The reader's state within a run: slot 1 starts on channel 5, slot 2 on channel 0.
struct FreeReaderState {
  std::array<ChannelSlot, kSlots> slots;
  I64 lastChannel = -1;
  int current = -1;  // the slot of the last channel, -1 before the first call
  I64 collected = 0;  // lines stored by the current mode-4 collection

  FreeReaderState() {
    slots[0].reset(5);
    slots[1].reset(0);
  }
};

FreeReaderState& reader() { return engine().kept<FreeReaderState>(); }

bool isSeparator(char c) { return c == ',' || c == '='; }
bool isMark(char c) { return c == '*' || c == '#' || c == '?'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

void blankLine(Text<80>& line) { FILL4(line.span(), 20, "    "); }

// Writes characters into the caller's text area from position `at` (1-based); what does not
// fit is cut with a trace line.
void putText(std::span<char> text, std::size_t at, std::string_view chars, const char* what) {
  if (at < 1) return;
  const std::size_t room = text.size() >= at ? text.size() - (at - 1) : 0;
  const std::size_t n = std::min(room, chars.size());
  if (n < chars.size())
    traceLine(std::string("FREERD: ") + what + " of " + std::to_string(chars.size()) +
              " characters cut to a text area of " + std::to_string(text.size()));
  if (n > 0) MOVEC(static_cast<I64>(n), chars, 1, text, static_cast<I64>(at));
}

void blankText(std::span<char> text, std::size_t count) {
  std::fill_n(text.begin(), std::min(count, text.size()), ' ');
}

// The slot of a channel: the one that holds it, else the first free one, else slot 5, which
// starts over for the new channel (the previous channel's line is not handed to it).
ChannelSlot& slotFor(FreeReaderState& st, I64 channel) {
  if (channel != st.lastChannel || st.current < 0) {
    int chosen = -1;
    for (std::size_t k = 0; k < kSlots && chosen < 0; ++k)
      if (st.slots[k].used && st.slots[k].channel == channel) chosen = static_cast<int>(k);
    for (std::size_t k = 0; k < kSlots && chosen < 0; ++k)
      if (!st.slots[k].used) {
        st.slots[k].reset(channel);
        chosen = static_cast<int>(k);
      }
    if (chosen < 0) {
      chosen = static_cast<int>(kSlots - 1);
      traceLine("FREERD: channel " + std::to_string(channel) + " takes over the reader slot of channel " +
                std::to_string(st.slots[kSlots - 1].channel));
      st.slots[kSlots - 1].reset(channel);
    }
    st.current = chosen;
    st.lastChannel = channel;
  }
  return st.slots[static_cast<std::size_t>(st.current)];
}

// Reads the next line of a file channel into the slot. False for an empty line or the end of
// the input (the line is then blank). Channels 0 and below read nothing.
bool readChannelLine(ChannelSlot& s, I64 channel) {
  blankLine(s.line);
  if (channel <= 0) return false;
  I64 length = 0;
  LINEIO(channel, kLineIoRead, length, s.line.span(), ' ');
  if (length <= 0) {
    blankLine(s.line);
    return false;
  }
  s.column = 0;
  return true;
}

// Reads the next line for scanning; a comma in column 1 is skipped.
bool readScanLine(ChannelSlot& s, I64 channel) {
  if (!readChannelLine(s, channel)) return false;
  if (s.line.at(1) == ',') s.column = 1;
  return true;
}

// The bad-entry report: the line and a marker line on unit 6 (a blank, then the 80 columns),
// then the invalid-entry line. A negative mode shows nothing and keeps the caller's kind.
// Either way the rest of the line is dropped.
void reportBad(ChannelSlot& s, I64 mode, I64& kind, I64 code, I64 column) {
  if (mode >= 0) {
    kind = code;
    PAGHOOK();
    (void)writeLine(kStandardOutputUnit, " " + std::string(s.line.view()));
    Text<80> marker;
    blankLine(marker);
    // A column outside the line (mode 98 before any item) gets no marker.
    if (column >= 1 && column <= kColumns) marker.at(static_cast<std::size_t>(column)) = '*';
    (void)writeLine(kStandardOutputUnit, " " + std::string(marker.view()));
    BADENT(code);
  }
  s.column = kLineUsedUp;
}

// One item as the scanner finds it.
struct Item {
  int sign = 1;
  I64 repeat = 1;  // hand-outs of the item
  bool started = false;
  bool missing = false;
  bool afterBlank = false;
  I64 intFirst = 0, intCount = 0;
  I64 pointColumn = 0;
  I64 fracFirst = 0, fracCount = 0;
  I64 textFirst = 0, textLast = 0;  // a text item when textFirst > 0
};

enum class Scan { Complete, NoItem, Bad };

struct ScanResult {
  Scan outcome = Scan::NoItem;
  I64 code = 0;    // for Bad
  I64 column = 0;  // for Bad: the column marked
};

ScanResult bad(I64 code, I64 column) { return {Scan::Bad, code, column}; }

// NUMPAR over the digits of a line: columns first..first+count-1.
void numberOfDigits(const Text<80>& line, I64 first, I64 count, I64& integer, Real& real, I64& error) {
  std::array<char, kNumberField> field;
  field.fill(' ');
  const I64 n = std::min<I64>(count, static_cast<I64>(kNumberField));
  for (I64 k = 0; k < n; ++k) field[static_cast<std::size_t>(k)] = line.at(static_cast<std::size_t>(first + k));
  NUMPAR(field, 1, n, integer, real, error);
}

// A text item from column c: up to the next separator (which is consumed; blanks before it
// belong to the text), or to the last non-blank column of the line. With separators counting
// as text, only the line end stops it.
ScanResult scanText(ChannelSlot& s, Item& it, I64 c, I64 last, bool separatorsAreText) {
  it.textFirst = c;
  it.textLast = last;
  s.column = kColumns;
  if (!separatorsAreText) {
    const std::string_view v = s.line.view();
    I64 comma = 0, equals = 0;
    SRCHSTR(v, c, last, ",", 1, 1, comma);
    SRCHSTR(v, c, last, "=", 1, 1, equals);
    I64 sep = comma;
    if (equals > 0 && (sep == 0 || equals < sep)) sep = equals;
    if (sep > 0) {
      it.textLast = sep - 1;
      s.column = sep;
    }
  }
  return {Scan::Complete, 0, 0};
}

// Finds the next item from the slot's column, reading further lines of a file channel while
// nothing but blanks, signs or a repeat count has been met.
ScanResult scanItem(ChannelSlot& s, I64 channel, I64 m, bool separatorsAreText, Item& it) {
  if (s.column >= kColumns && !readScanLine(s, channel)) return {};
  for (I64 lines = 0; lines < kLineBound; ++lines) {
    const I64 last = lentrm(s.line.view());
    for (I64 c = s.column + 1;; ++c) {
      if (c > kColumns || c > last) {
        if (it.started) {
          s.column = kColumns;  // the item ends with the line
          return {Scan::Complete, 0, 0};
        }
        break;  // the rest is blank: the search goes on in the next line
      }
      const char ch = s.line.at(static_cast<std::size_t>(c));
      if (!it.started) {
        if (ch == ' ') continue;
        if (isSeparator(ch) && !separatorsAreText) return bad(kKindEmptyItem, c);
        if (m == kFreeText) return scanText(s, it, c, last, separatorsAreText);
        if (ch == '+') continue;
        if (ch == '-') {
          it.sign = -1;  // signs may repeat; they do not toggle
          continue;
        }
        if (isDigit(ch)) {
          it.started = true;
          it.intFirst = c;
          it.intCount = 1;
          continue;
        }
        if (ch == '.') {
          it.started = true;
          it.pointColumn = c;
          continue;
        }
        if (isMark(ch)) {
          const char next = c < kColumns ? s.line.at(static_cast<std::size_t>(c + 1)) : ' ';
          if (next != ' ' && next != ',') return bad(kKindBadMark, c);
          it.started = true;
          it.missing = true;
          continue;
        }
        if (m == kFreeItem) return scanText(s, it, c, last, false);
        return bad(kKindBadCharacter, c);
      }
      // Within a number or after a missing-value mark.
      if (isSeparator(ch)) {
        s.column = c;
        return {Scan::Complete, 0, 0};
      }
      if (ch == ' ') {
        it.afterBlank = true;
        continue;
      }
      if (it.afterBlank) return bad(kKindBadCharacter, c - 1);  // two items without a separator
      if (isDigit(ch)) {
        if (it.pointColumn > 0) {
          if (it.fracCount == 0) it.fracFirst = c;
          ++it.fracCount;
        } else {
          ++it.intCount;
        }
        continue;
      }
      if (ch == '.') {
        if (it.pointColumn > 0) return bad(kKindSecondPoint, c);
        it.pointColumn = c;
        continue;
      }
      if (isMark(ch)) {
        if (it.pointColumn > 0) return bad(kKindBadMark, c);
        // Integer digits and a mark: a repeat count; the item starts again, sign plus.
        I64 n = 0, error = 0;
        Real r = 0.0f;
        if (it.intCount > kMaxDigits) return bad(kKindBadCharacter, it.intFirst + kMaxDigits);
        numberOfDigits(s.line, it.intFirst, it.intCount, n, r, error);
        if (error != 0) return bad(kKindBadCharacter, it.intFirst);
        if (n < 1) return bad(kKindBadMark, c);  // a count of 0 hands nothing out
        it = Item{};
        it.repeat = n;
        continue;
      }
      return bad(kKindBadCharacter, c);  // a letter or a sign after the digits
    }
    if (!readScanLine(s, channel)) return {};
  }
  traceLine("FREERD: no item in " + std::to_string(kLineBound) + " lines of channel " + std::to_string(channel));
  s.column = kLineUsedUp;
  return {};
}

// The value of a scanned number into the cell; a result that does not fit is a bad entry.
ScanResult numberResult(const ChannelSlot& s, I64 m, const Item& it, I64& kind, ValueCell& value) {
  if (it.missing) {
    value.setReal(kFreeMissingValue);
    kind = kKindReal;
    return {Scan::Complete, 0, 0};
  }
  I64 whole = 0, error = 0;
  Real ri = 0.0f;
  if (it.intCount > 0) {
    if (it.intCount > kMaxDigits) return bad(kKindBadCharacter, it.intFirst + kMaxDigits);
    numberOfDigits(s.line, it.intFirst, it.intCount, whole, ri, error);
    if (error != 0) return bad(kKindBadCharacter, it.intFirst);
  }
  if (m == kFreeInteger && it.intCount > 0) {
    const I64 v = whole * it.sign;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
      return bad(kKindBadCharacter, it.intFirst);
    value.setInt32(static_cast<std::int32_t>(v));
    kind = kKindInteger;
    return {Scan::Complete, 0, 0};
  }
  Real rf = 0.0f;
  if (it.fracCount > 0) {
    if (it.fracCount > kMaxDigits) return bad(kKindBadCharacter, it.fracFirst + kMaxDigits);
    I64 f = 0;
    Real fr = 0.0f;
    numberOfDigits(s.line, it.fracFirst, it.fracCount, f, fr, error);
    if (error != 0) return bad(kKindBadCharacter, it.fracFirst);
    rf = fr / static_cast<Real>(std::pow(10.0, static_cast<double>(it.fracCount)));
  }
  const Real r = ri + rf;
  if (m == kFreeMoney) {
    // Hundredths, the half cent rounding away from zero; single precision throughout.
    const Real cents = ((r + 0.005f) * 100.0f) * static_cast<Real>(it.sign);
    const Real t = std::trunc(cents);
    if (!(t >= -2147483648.0f && t < 2147483648.0f)) return bad(kKindBadCharacter, it.intFirst);
    value.setInt32(static_cast<std::int32_t>(t));
    kind = kKindMoney;
    return {Scan::Complete, 0, 0};
  }
  value.setReal(r * static_cast<Real>(it.sign));
  kind = kKindReal;
  return {Scan::Complete, 0, 0};
}

// Mode 4: the current line (or the next one) and the lines after it go to the text area, five
// at most, until a line with a comma in column 3 (which stays current), an empty line or the
// end of the input.
void collectLines(FreeReaderState& st, ChannelSlot& s, I64 channel, I64& kind, std::span<char> text) {
  st.collected = 0;  // every collection starts at the top of the text area
  if (s.column >= kColumns && !readChannelLine(s, channel)) {
    s.column = kLineUsedUp;
    kind = kKindNone;
    return;
  }
  for (I64 lines = 0; lines < kLineBound; ++lines) {
    kind = kKindCollected;
    if (s.line.at(3) == ',') return;
    if (st.collected < static_cast<I64>(kCollectLines)) {
      ++st.collected;
      putText(text, kFreeLineColumns * static_cast<std::size_t>(st.collected - 1) + 1, s.line.view(), "collected line");
    }
    if (!readChannelLine(s, channel)) {
      s.column = kLineUsedUp;
      return;
    }
  }
  traceLine("FREERD: line collection stopped after " + std::to_string(kLineBound) + " lines");
  s.column = kLineUsedUp;
}

}  // namespace

void NUMPAR(std::span<char> text, I64 first, I64 last, I64& integer, Real& real, I64& error) {
  integer = 0;
  real = 0.0f;
  error = 0;
  if (first < 1 || last > static_cast<I64>(text.size())) {
    traceLine("NUMPAR: field " + std::to_string(first) + "-" + std::to_string(last) + " outside a text of " +
              std::to_string(text.size()));
    error = 1;
    return;
  }
  auto at = [&](I64 k) { return text[static_cast<std::size_t>(k - 1)]; };
  SQZBLK(text, first, last);
  const std::string_view v(text.data(), text.size());
  LENTRM(last, v, last);
  if (last < first) {
    error = 1;
    return;
  }
  I64 point = 0;
  SRCHSTR(v, first, last, ".", 1, 1, point);
  I64 p = first;
  const I64 intLast = point > 0 ? point - 1 : last;
  int sign = 1;
  if (p <= intLast && (at(p) == '+' || at(p) == '-')) {
    if (at(p) == '-') sign = -1;
    ++p;
  }
  auto fail = [&] {
    integer = 0;
    real = 0.0f;
    error = 1;
  };
  if (intLast - p + 1 > kMaxDigits) return fail();
  I64 whole = 0;
  bool stopped = false;
  for (; p <= intLast; ++p) {
    const char c = at(p);
    if (c == ' ') {
      stopped = true;
      break;
    }
    if (!isDigit(c)) return fail();
    whole = whole * 10 + (c - '0');
  }
  Real fraction = 0.0f;
  if (point > 0 && !stopped) {
    const I64 length = last - point;
    if (length > kMaxDigits) return fail();
    I64 f = 0;
    for (I64 k = point + 1; k <= last; ++k) {
      const char c = at(k);
      if (c == ' ') break;
      if (!isDigit(c)) return fail();
      f = f * 10 + (c - '0');
    }
    fraction = static_cast<Real>(f) / static_cast<Real>(std::pow(10.0, static_cast<double>(length)));
  }
  integer = whole;
  real = fraction + static_cast<Real>(whole);
  if (sign < 0) {
    integer = -integer;
    real = -real;
  }
}

void BADENT(I64 flag) {
  if (flag != 0) (void)writeLine(kStandardOutputUnit, " Invalid entry - reenter.");
}

void FREERD(I64 channel, I64 mode, I64& kind, ValueCell& value, std::span<char> text) {
  if (mode == std::numeric_limits<I64>::min()) {
    traceLine("FREERD: mode out of range");
    return;
  }
  I64 m = mode < 0 ? -mode : mode;
  if (m >= 100) m -= 100;
  bool separatorsAreText = false;
  if (m == kFreeRestOfLine) {
    m = kFreeText;
    separatorsAreText = true;
  }
  const bool known = (m >= kFreeItem && m <= kFreeWholeLine) || m == kFreeCount || m == kFreeReportBad;
  if (!known) {
    traceLine("FREERD: mode " + std::to_string(mode) + " is not a reader mode");
    return;
  }

  FreeReaderState& st = reader();
  ChannelSlot& s = slotFor(st, channel);
  const bool wholeLine = m == kFreeTakeLine || m == kFreeSpreadLine || m == kFreeWholeLine;

  // A pending repeat: a mode below 100 gets the repeated item again without reading input.
  // A read of whole lines drops it (the lines replace the one it came from), and a count of
  // the items left neither replays nor spends it.
  if (m != kFreeReportBad && s.repeat > 0) {
    if (mode == 103 || wholeLine || m == kFreeCollect) {
      s.repeat = 0;
    } else if (m != kFreeCount && mode < 100) {
      kind = s.repeatKind;
      if (kind == kKindText) {
        putText(text, 1, std::string_view(s.repeatText.data(), std::min<std::size_t>(4, text.size())), "repeat");
      } else {
        value = s.repeatValue;
      }
      --s.repeat;
      return;
    }
  }

  if (!wholeLine) {
    if (mode >= 100) s.column = s.itemStart;
    s.itemStart = s.column;
  }

  if (m == kFreeCount) {
    const std::string_view v = s.line.view();
    const I64 last = lentrm(v);
    std::int32_t count = 0;
    if (s.column < last) {
      for (I64 c = std::max<I64>(s.column + 1, 1); c <= kColumns; ++c)
        if (isSeparator(s.line.at(static_cast<std::size_t>(c)))) ++count;
      if (s.line.at(static_cast<std::size_t>(last)) != ',') ++count;
    }
    value.setInt32(count);
    return;
  }

  if (m == kFreeReportBad) {
    const I64 code = kind > 0 ? -kind : kind;
    reportBad(s, mode, kind, code, s.column - 1);
    return;
  }

  if (m == kFreeTakeLine) {
    if (channel <= 0) {
      blankLine(s.line);
      const std::size_t n = std::min(text.size(), kFreeLineColumns);
      assignText(s.line.span(), std::string_view(text.data(), n));
      s.column = 0;
      s.itemStart = 0;
      kind = kKindLineTaken;
      return;
    }
    if (!readChannelLine(s, channel)) {
      kind = kKindNone;
      return;
    }
    putText(text, 1, s.line.view(), "line");
    kind = kKindLineTaken;
    return;
  }

  if (m == kFreeSpreadLine) {
    if (!readChannelLine(s, channel)) {
      kind = kKindNone;
      return;
    }
    std::string spread(kSpreadChars, ' ');
    for (std::size_t k = 0; k < kFreeLineColumns; ++k) spread[4 * k] = s.line.c[k];
    putText(text, 1, spread, "spread line");
    kind = kKindLineSpread;
    return;
  }

  if (m == kFreeWholeLine) {
    if (channel <= 0) {
      blankLine(s.line);
      kind = kKindNone;
      return;
    }
    readChannelLine(s, channel);  // an empty line goes on as a blank line
    const I64 k = kind < 1 ? 0 : kind;
    if (k > kColumns) traceLine("FREERD: " + std::to_string(k) + " characters asked of an 80-column line");
    const std::size_t n = static_cast<std::size_t>(std::min(k, kColumns));
    putText(text, 1, s.line.view().substr(0, n), "line");
    s.column = kLineUsedUp;
    return;
  }

  if (m == kFreeCollect) {
    collectLines(st, s, channel, kind, text);
    return;
  }

  // Modes 0, 1, 2, 3, 7 and 8: the next item.
  Item it;
  ScanResult r = scanItem(s, channel, m, separatorsAreText, it);
  if (r.outcome == Scan::NoItem) {
    kind = kKindNone;
    return;
  }
  if (r.outcome == Scan::Complete) {
    if (it.textFirst > 0) {
      I64 n = it.textLast - it.textFirst + 1;
      if (m == kFreeItem) n = std::min<I64>(n, 4);
      blankText(text, 4);
      putText(text, 1, s.line.view().substr(static_cast<std::size_t>(it.textFirst - 1), static_cast<std::size_t>(n)),
              "text item");
      kind = kKindText;
    } else {
      r = numberResult(s, m, it, kind, value);
    }
  }
  if (r.outcome == Scan::Bad) {
    reportBad(s, mode, kind, r.code, r.column);
    return;
  }
  if (it.repeat > 1 && mode < 100) {
    s.repeat = it.repeat - 1;
    s.repeatKind = kind;
    s.repeatValue = value;
    s.repeatText.fill(' ');
    std::copy_n(text.begin(), std::min<std::size_t>(4, text.size()), s.repeatText.begin());
  }
}

I64 freeReadNextReal(Real& value) {
  I64 kind = kKindNone;
  ValueCell cell;
  std::array<char, kFreeLineColumns> unused;
  unused.fill(' ');
  FREERD(0, kFreeReal, kind, cell, unused);
  if (kind == kKindReal) value = cell.real();
  return kind;
}

I64 freeReadReal(std::string_view answer, Real& value) {
  Text<80> line(answer);
  I64 kind = kKindNone;
  ValueCell cell;
  FREERD(0, kFreeTakeLine, kind, cell, line.span());
  return freeReadNextReal(value);
}

}  // namespace durno
