#include "report/screen_forms.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "frame/engine_state.hpp"
#include "frame/trace.hpp"
#include "report/report_blocks.hpp"
#include "report/screen_painter.hpp"

namespace durno {

namespace {

constexpr char kFieldEnd = '\x03';
constexpr char kLineEnd = '\x19';
constexpr std::int32_t kColumns = static_cast<std::int32_t>(kPageColumns);
constexpr std::int32_t kFormSize = static_cast<std::int32_t>(kPageSize);
// The walk of a click's word stays within the first 20 rows.
constexpr std::int32_t kWordRowsLimit = 20 * kColumns;
constexpr std::int32_t kKeyCount = 12;
constexpr std::int32_t kFlagOther = 13;

// The forms' own kept values.
struct FormEngineState {
  std::int32_t spare = 0;
};

char at(std::span<const char> text, std::int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < text.size() ? text[static_cast<std::size_t>(i)] : ' ';
}

bool isFieldMarker(char c) { return c == '#' || c == '@'; }

// A cell of an input field: a "#" or "@" of the form within `limit` positions, never the
// control column.
bool isFieldCell(std::span<const char> form, std::int32_t i, std::int32_t limit) {
  return i >= 0 && i < limit && i % kColumns != kColumns - 1 && isFieldMarker(at(form, i));
}

// A field is a run of one marker kind within a row.
bool fieldStartsAt(std::span<const char> form, std::int32_t i, std::int32_t limit) {
  return isFieldCell(form, i, limit) && !(isFieldCell(form, i - 1, limit) && at(form, i - 1) == at(form, i));
}
bool fieldEndsAt(std::span<const char> form, std::int32_t i, std::int32_t limit) {
  return isFieldCell(form, i, limit) && !(isFieldCell(form, i + 1, limit) && at(form, i + 1) == at(form, i));
}

// The length of the field starting at `start`.
std::int32_t fieldLength(std::span<const char> form, std::int32_t start, std::int32_t limit) {
  std::int32_t end = start;
  while (!fieldEndsAt(form, end, limit)) ++end;  // bounded: a run ends by the row's end
  return end - start + 1;
}

// The flag of key n (1-13); a flag the header does not hold counts as N.
char flagOf(std::span<const char> flags, std::int32_t n) {
  return n >= 1 && static_cast<std::size_t>(n) <= flags.size() ? flags[static_cast<std::size_t>(n - 1)] : 'N';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isNumberCharacter(char c) { return isDigit(c) || c == '-' || c == '.' || c == 'E' || c == 'e'; }

// Writes a value into a field of the screen, left-aligned, blank-padded and cut to the field.
void writeField(std::span<char> screen, std::int32_t start, std::int32_t length, std::string_view value) {
  for (std::int32_t k = 0; k < length; ++k) {
    const std::int32_t i = start + k;
    if (i < 0 || static_cast<std::size_t>(i) >= screen.size()) break;
    screen[static_cast<std::size_t>(i)] = static_cast<std::size_t>(k) < value.size() ? value[static_cast<std::size_t>(k)] : ' ';
  }
}

// The key of a label whose "=" stands at e: "F10"-"F12" or "F1"-"F9" directly before it or
// with one character between, the three-character labels tried first at each distance.
std::int32_t labelBefore(std::span<const char> screen, std::int32_t e, std::int32_t rowStart) {
  for (std::int32_t gap = 0; gap <= 1; ++gap) {
    const std::int32_t last = e - 1 - gap;  // the label's last character
    if (last - 2 >= rowStart && at(screen, last - 2) == 'F' && at(screen, last - 1) == '1' && at(screen, last) >= '0' &&
        at(screen, last) <= '2') {
      return 10 + (at(screen, last) - '0');
    }
    if (last - 1 >= rowStart && at(screen, last - 1) == 'F' && at(screen, last) >= '1' && at(screen, last) <= '9') {
      return at(screen, last) - '0';
    }
  }
  return 0;
}

struct LabelFound {
  std::int32_t key = 0;
  std::int32_t distance = 0;
  bool crossedDoubleBlank = false;
};

// The first label met walking from `from` by `step` (-1 or +1) to `stop` (inclusive).
LabelFound walkForLabel(std::span<const char> form, std::span<const char> screen, std::int32_t position,
                        std::int32_t from, std::int32_t stop, std::int32_t step, std::int32_t rowStart) {
  LabelFound found;
  bool previousBlank = false;
  for (std::int32_t i = from; step < 0 ? i >= stop : i <= stop; i += step) {
    const char c = at(screen, i);
    if (c == '=' && !isFieldCell(form, i, kFormSize)) {
      const std::int32_t key = labelBefore(screen, i, rowStart);
      if (key > 0) {
        found.key = key;
        found.distance = i > position ? i - position : position - i;
        return found;
      }
    }
    const bool blank = c == ' ';
    if (blank && previousBlank) found.crossedDoubleBlank = true;
    previousBlank = blank;
  }
  found.crossedDoubleBlank = false;
  return found;
}

// The start and end (inclusive) of the last field of the form's search range; false when
// the form has none.
bool lastField(std::span<const char> form, std::int32_t& start, std::int32_t& end) {
  bool any = false;
  for (std::int32_t i = 0; i < kFieldSearchLimit; ++i) {
    if (fieldStartsAt(form, i, kFieldSearchLimit)) {
      start = i;
      end = i + fieldLength(form, i, kFieldSearchLimit) - 1;
      any = true;
    }
  }
  return any;
}

// The word of a click right of a field (rows 1-20): from the field's end to the next field
// or column 79, the word at the position (walking back over single blanks, never over two
// or over "="), cut at a blank or "=". Empty when there is none.
std::string clickedWord(std::span<const char> form, std::span<const char> screen, std::int32_t position,
                        std::int32_t lo, std::int32_t hi) {
  std::int32_t i = position;
  while (i > lo && !(at(screen, i) == ' ' && at(screen, i - 1) == ' ') && at(screen, i - 1) != '=') --i;
  while (i <= hi && at(screen, i) == ' ') ++i;
  std::string word;
  for (; i <= hi && at(screen, i) != ' ' && at(screen, i) != '=' && !isFieldCell(form, i, kFormSize); ++i) {
    word += at(screen, i);
  }
  return word;
}

}  // namespace

std::uint8_t controlAttribute(char control, std::int32_t row) {
  switch (control) {
    case '\'':
    case 'G':
    case 'g':
      return 2;
    case '0':
    case '1':
    case '7':
    case 'W':
    case 'w':
    case 'x':
      return 1;
    case '9':
    case 'Y':
    case 'y':
      return 4;
    case '2':
    case 'R':
    case 'r':
      return 3;
    case 'X':
      return row == 21 || row == 22 ? kAttrGreyBand : 3;
    case 'u':
      return kAttrRuleRow;
    case 'v':
      return kAttrShortRuleRow;
    default:
      return kAttrNormal;
  }
}

void SetFormAttributes(std::span<char> screen, std::span<const char> form, std::span<std::uint8_t> attributes) {
  const auto control = [&](std::int32_t row) { return at(form, (row - 1) * kColumns + kColumns - 1); };
  std::array<std::uint8_t, kPageRows> rowAttribute{};
  for (std::int32_t r = 1; r <= static_cast<std::int32_t>(kPageRows); ++r) {
    rowAttribute[static_cast<std::size_t>(r - 1)] = controlAttribute(control(r), r);
  }
  if (control(21) == 'X' || control(22) == 'X' || (control(22) == 'R' && control(23) == 'R')) {
    rowAttribute[21] = kAttrGreyBand;
    rowAttribute[22] = kAttrGreyBand;
  }

  const std::int32_t size = static_cast<std::int32_t>(std::min({form.size(), attributes.size(), kPageSize}));
  for (std::int32_t i = 0; i < size; ++i) {
    const std::int32_t row = i / kColumns + 1;
    std::uint8_t a = rowAttribute[static_cast<std::size_t>(row - 1)];
    if (isFieldCell(form, i, kFormSize)) {
      if (control(row) == 'X') {
        if (static_cast<std::size_t>(i) < screen.size()) screen[static_cast<std::size_t>(i)] = ' ';
      } else {
        a = kAttrField;
      }
    }
    attributes[static_cast<std::size_t>(i)] = a;
  }
  for (std::size_t i = kPageColumns - 1; i < std::min(screen.size(), kPageSize); i += kPageColumns) screen[i] = ' ';
}

std::int32_t FindFormField(std::int32_t n, std::span<const char> form, std::int32_t& start) {
  start = -1;
  std::int32_t count = 0;
  for (std::int32_t i = 0; i < kFieldSearchLimit && n >= 1; ++i) {
    if (!fieldStartsAt(form, i, kFieldSearchLimit)) continue;
    if (++count == n) {
      start = i;
      return fieldLength(form, i, kFieldSearchLimit);
    }
  }
  return 0;
}

void FillFormFields(std::span<const char> form, std::span<char> screen, std::span<const char> values) {
  const std::size_t limit = std::min(values.size(), kValueLineLimit);
  std::size_t next = 0;
  for (std::int32_t n = 1; n <= kFieldSearchLimit; ++n) {
    std::size_t j = next;
    while (j < limit && values[j] != kFieldEnd && values[j] != kLineEnd) ++j;
    if (j >= limit || values[j] != kFieldEnd) return;  // a value without CHAR(3) after it
    std::int32_t start = -1;
    const std::int32_t length = FindFormField(n, form, start);
    if (length == 0) return;
    writeField(screen, start, length, std::string_view(values.data() + next, j - next));
    next = j + 1;
  }
}

std::int32_t ReadFormFields(std::string_view mode, std::span<const char> form, std::span<const char> screen,
                            std::span<char> values) {
  const char second = mode.size() > 1 ? mode[1] : ' ';
  const char third = mode.size() > 2 ? mode[2] : ' ';
  if (second == 'N' || second == 'F' || values.empty()) return 0;
  const bool upper = third == 'U' || third == 'F';

  std::size_t out = 0;
  std::int32_t count = 0;
  for (std::int32_t i = 0; i < kFormReadLimit; ++i) {
    if (!fieldStartsAt(form, i, kFormReadLimit)) continue;
    const std::int32_t length = fieldLength(form, i, kFormReadLimit);
    // The field, its CHAR(3) and the closing CHAR(25) must fit.
    if (out + static_cast<std::size_t>(length) + 2 > values.size()) {
      traceLine("ReadFormFields: the value line of " + std::to_string(values.size()) + " characters holds only the first " +
                std::to_string(count) + " fields");
      break;
    }
    for (std::int32_t k = 0; k < length; ++k) {
      char c = at(screen, i + k);
      if (c == '\0') c = ' ';
      if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      values[out++] = c;
    }
    values[out++] = kFieldEnd;
    ++count;
    i += length - 1;
  }
  values[out] = kLineEnd;
  return count;
}

std::int32_t FindKeyLabel(std::span<const char> form, std::span<const char> screen, std::int32_t position) {
  if (position < 0 || position >= kFormSize) return 0;
  const std::int32_t rowStart = position / kColumns * kColumns;
  const std::int32_t rowEnd = rowStart + kColumns - 1;
  const LabelFound left = walkForLabel(form, screen, position, position, rowStart, -1, rowStart);
  const LabelFound right = walkForLabel(form, screen, position, position + 1, rowEnd, +1, rowStart);
  if (left.key == 0) return right.key;
  if (right.key == 0) return left.key;
  if (left.crossedDoubleBlank != right.crossedDoubleBlank) return left.crossedDoubleBlank ? right.key : left.key;
  return left.distance < right.distance ? left.key : right.key;
}

std::int32_t FormClickAction(std::string_view mode, std::span<const char> flags, std::span<const char> form,
                             std::span<char> screen, std::span<const std::uint8_t> attributes,
                             std::int32_t position) {
  if (position < 0 || position >= static_cast<std::int32_t>(kScreenSize)) return 0;
  const std::span<const char> shown(screen.data(), screen.size());

  // 1. On an input field.
  if (static_cast<std::size_t>(position) < attributes.size() && attributes[static_cast<std::size_t>(position)] == kAttrField) {
    return 0;
  }

  // 2. An offered key label.
  const std::int32_t key = FindKeyLabel(form, shown, position);
  if (key > 0 && flagOf(flags, key) != 'N') return key;

  // 3. A lone point: the first key flagged H or F.
  const std::int32_t column = position % kColumns;
  const bool digitLeft = column > 0 && isDigit(at(shown, position - 1));
  const bool digitRight = column < kColumns - 1 && isDigit(at(shown, position + 1));
  if (at(shown, position) == '.' && !digitLeft && !digitRight) {
    for (std::int32_t n = 1; n <= kKeyCount; ++n) {
      if (flagOf(flags, n) == 'H' || flagOf(flags, n) == 'F') return n;
    }
  }

  // 4. A mode that asks for the other action.
  if (mode.size() > 2 && mode[2] == 'C') return kFlagOther;

  // 5. A note value or a word copied into a field.
  if (position < kFormSize) {
    std::int32_t number = 0;
    std::string value;
    if (FindNoteSpan(position, form, number, value) > 0) {
      std::int32_t start = -1;
      const std::int32_t length = FindFormField(number, form, start);
      if (length > 0) {
        writeField(screen, start, length, value);
        return -1;
      }
    }
  }
  if (position < kWordRowsLimit) {
    const std::int32_t rowStart = position / kColumns * kColumns;
    std::int32_t fieldEnd = -1;
    for (std::int32_t i = position - 1; i >= rowStart; --i) {
      if (isFieldCell(form, i, kFieldSearchLimit)) {
        fieldEnd = i;
        break;
      }
    }
    if (fieldEnd >= 0) {
      std::int32_t fieldStart = fieldEnd;
      while (!fieldStartsAt(form, fieldStart, kFieldSearchLimit)) --fieldStart;  // bounded by the row
      const std::int32_t length = fieldEnd - fieldStart + 1;
      std::int32_t hi = rowStart + kColumns - 2;  // column 79
      for (std::int32_t i = position + 1; i <= hi; ++i) {
        if (isFieldCell(form, i, kFormSize)) {
          hi = i - 1;
          break;
        }
      }
      std::string word = clickedWord(form, shown, position, fieldEnd + 1, hi);
      if (word.size() > static_cast<std::size_t>(length)) word.resize(static_cast<std::size_t>(length));
      const bool numeric = at(form, fieldStart) == '#';
      const bool fits = !numeric || std::all_of(word.begin(), word.end(), isNumberCharacter);
      if (!word.empty() && fits) {
        writeField(screen, fieldStart, length, word);
        return -1;
      }
    }
  }

  // 6. The other action, when offered.
  if (flagOf(flags, kFlagOther) != 'N') return kFlagOther;

  // 7. In the body: the first key flagged F.
  if (position < kFormBody) {
    for (std::int32_t n = 1; n <= kKeyCount; ++n) {
      if (flagOf(flags, n) == 'F') return n;
    }
  }

  // 8. Before the first field or after the last.
  std::int32_t firstStart = -1;
  if (FindFormField(1, form, firstStart) == 0) return 0;
  std::int32_t lastStart = -1;
  std::int32_t lastEnd = -1;
  lastField(form, lastStart, lastEnd);
  if (flagOf(flags, 7) != 'N' && position < firstStart) return 7;
  if (flagOf(flags, 8) != 'N' && position > lastEnd && position < kFormBody) return 8;
  return 0;
}

std::int32_t NextFieldEdge(std::int32_t position, std::span<const char> form) {
  const std::int32_t from = position >= 0 && position < kFieldSearchLimit ? position : kFieldSearchLimit - 1;
  for (std::int32_t step = 1; step <= kFieldSearchLimit; ++step) {
    const std::int32_t i = (from + step) % kFieldSearchLimit;
    if (fieldStartsAt(form, i, kFieldSearchLimit) || fieldEndsAt(form, i, kFieldSearchLimit)) return i;
  }
  return -1;
}

std::int32_t PrevFieldStart(std::int32_t position, std::span<const char> form) {
  constexpr std::int32_t kTurn = kFieldSearchLimit + 1;  // 1680
  const std::int32_t from = position >= 0 && position < kTurn ? position : 0;
  for (std::int32_t step = 1; step <= kTurn; ++step) {
    const std::int32_t i = (from - step + kTurn) % kTurn;
    if (fieldStartsAt(form, i, kFieldSearchLimit)) return i;
  }
  return -1;
}

void ShowFormLine(std::string_view text, std::int32_t row) {
  if (row < 0 || row >= static_cast<std::int32_t>(kScreenRows)) return;
  std::array<char, kPageColumns> line;
  line.fill(' ');
  for (std::size_t i = 0; i < line.size() && i < text.size(); ++i) {
    line[i] = text[i] == '\0' || text[i] == '\n' ? ' ' : text[i];
  }
  std::array<std::uint8_t, kPageColumns> attributes;
  attributes.fill(kAttrFormLine);
  PaintScreenText(line, attributes, static_cast<std::int32_t>(kPageColumns), row * kColumns);
}

void TrimBlanks(std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::int32_t RemoveBlanks(std::string& text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return static_cast<std::int32_t>(text.size());
}

void ZeroToBlank(std::span<char> text, std::int32_t length) {
  const std::size_t n = length > 0 ? std::min(text.size(), static_cast<std::size_t>(length)) : 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] == '\0') text[i] = ' ';
  }
}

void SetScreenLanguage(std::string_view language) {
  if (language.empty()) return;
  std::int32_t number = 0;
  switch (language[0]) {
    case 'C': number = 6; break;
    case 'E': number = 1; break;
    case 'F': number = 2; break;
    case 'G': number = 3; break;
    case 'I': number = 5; break;
    case 'S': number = 4; break;
    default: return;
  }
  screenRecord().screenLanguage = number;
}

void SetFormValue(std::int32_t value) { engine().kept<FormEngineState>().spare = value; }
std::int32_t GetFormValue() { return engine().kept<FormEngineState>().spare; }

}  // namespace durno
