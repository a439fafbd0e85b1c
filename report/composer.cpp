#include "report/composer.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/line_io.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "report/field_codes.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

constexpr I64 kLoadColumns = 80;      // columns blanked, loaded and written per line
constexpr I64 kMaxTextWidth = 80;     // C, S and W fields
constexpr I64 kMaxDigitsWidth = 15;   // N fields
constexpr I64 kDigitColumns = 16;     // the digit buffer
constexpr I64 kPlainDigitsLimit = 1000000000000000;  // 10^15: fifteen digits and a sign fill the buffer
constexpr double kExponentFrom = 1e8; // E and F switch to the exponent form here
constexpr I64 kFractionScale = 10000000;
constexpr int kSignificantDigits = 7;  // what a single-precision value holds
constexpr int kFractionDigits = 7;  // the decimals kFractionScale holds

std::array<char, kLineColumns> blankLine() {
  std::array<char, kLineColumns> a;
  a.fill(' ');
  return a;
}

// The composer's kept state: one line open across calls, the settings of the last header.
struct ComposerState {
  std::array<char, kLineColumns> line = blankLine();
  I64 last = 0;             // largest column written on the line (0: empty)
  I64 unit = 0;
  char mode = ' ';
  I64 unitSystem = kUnitsUS;
  I64 fractionMode = 0;
  bool lineBreak = false;
  char breakLetter = ' ';
  bool full = false;        // a delimited line that had no room for a field takes no more
  I64 valueFirst = 0;       // columns of the last number placed on a plain line (0: none)
  I64 valueLast = 0;
  const char* destination = nullptr;  // the text the last string-mode line was composed into
};

ComposerState& composer() { return engine().kept<ComposerState>(); }

bool delimited(const ComposerState& s) { return s.unit == kDelimitedUnit; }
bool stringMode(char mode) { return mode == '5' || mode == '6' || mode == '7'; }
bool beginsWithZ(std::string_view code) { return !code.empty() && code[0] == 'Z'; }

// The "Z" that follows the last pair of a call.
const FieldPair& endCode() {
  static const FieldPair z("Z");
  return z;
}

// The text of a C or W field: the slot after its code.
std::string_view fieldText(const FieldPair& next, std::string_view code) {
  if (&next != &endCode()) return next.text;
  traceLine("RLITEM: code " + std::string(code.substr(0, 8)) + " has no text after it");
  return {};
}

std::string quoted(std::string_view code) { return "'" + std::string(code.substr(0, 8)) + "'"; }

void blankStart(ComposerState& s) {
  std::fill_n(s.line.begin(), kLoadColumns, ' ');
  s.last = 0;
  s.full = false;
  s.valueFirst = s.valueLast = 0;
}

std::span<const char> lineSpan(const ComposerState& s) { return std::span<const char>(s.line); }

// Character k (from 1) of a text, blank past its end.
char charAt(std::string_view text, I64 k) {
  return (k >= 1 && k <= static_cast<I64>(text.size())) ? text[static_cast<std::size_t>(k - 1)] : ' ';
}

// The first w characters of a text, blank past its end.
std::string leading(std::string_view text, I64 w) {
  std::string f(static_cast<std::size_t>(std::max<I64>(w, 0)), ' ');
  const std::size_t n = std::min(f.size(), text.size());
  std::copy_n(text.begin(), n, f.begin());
  return f;
}

I64 clampWidth(I64 w, I64 limit, std::string_view code) {
  if (w <= limit) return w;
  traceLine("RLITEM: width of code " + quoted(code) + " cut to " + std::to_string(limit));
  return limit;
}

// The low 32 bits of an integer value, as the integer field types print them.
std::int32_t low32(I64 v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

// Integer text of INTDIG over 16 columns from its first non-blank. With blank fill a value of
// at most 15 digits is its plain decimal text, which is written directly.
std::string integerText(I64 value, char fill) {
  if (fill != '0' && value > -kPlainDigitsLimit && value < kPlainDigitsLimit) {
    std::array<char, kDigitColumns> t;
    const auto r = std::to_chars(t.data(), t.data() + t.size(), value);
    return std::string(t.data(), r.ptr);
  }
  std::array<char, kDigitColumns> d;
  INTDIG(d, 1, kDigitColumns, value, fill);
  const std::string_view v(d.data(), d.size());
  const std::size_t first = fill == '0' ? 0 : v.find_first_not_of(' ');
  return std::string(v.substr(first == std::string_view::npos ? v.size() - 1 : first));
}

// Money: an amount in hundredths with a point and commas between groups of three.
std::string moneyText(std::int32_t value) {
  std::array<char, kDigitColumns> d;
  INTDIG(d, 1, kDigitColumns, value, ' ');
  const std::span<char> t(d);
  SHIFTC(13, t, 2, -1);  // columns 2-14 one to the left
  d[13] = '.';           // column 14
  if (d[14] == '-') {
    // An amount from -0.09 to -0.01: the sign goes before the point, the tenths digit is 0.
    d[12] = '-';
    d[14] = '0';
  } else if (d[14] == ' ') {
    d[14] = '0';
  }
  // A comma goes before a group of three only when a digit stands before it: the minus sign
  // of -123.45 stays right before the first digit.
  const auto digitAt = [&](std::size_t k) { return d[k] >= '0' && d[k] <= '9'; };
  if (digitAt(9)) {  // column 10
    SHIFTC(9, t, 2, -1);
    d[9] = ',';
  }
  if (digitAt(5)) {  // column 6
    SHIFTC(5, t, 2, -1);
    d[5] = ',';
  }
  if (digitAt(1)) {  // column 2
    SHIFTC(1, t, 2, -1);
    d[1] = ',';
  }
  const std::string_view v(d.data(), d.size());
  return std::string(v.substr(v.find_first_not_of(' ')));
}

// The 11-column exponent form: a blank or "-", one digit, the point, four digits, "E", the
// exponent's sign and two digits (a three-digit exponent of a double takes the letter's place).
std::string exponentText(double x) {
  std::array<char, 32> b{};
  const auto r = std::to_chars(b.data(), b.data() + b.size(), x, std::chars_format::scientific, 4);
  std::string t(b.data(), r.ptr);
  const std::size_t e = t.find('e');
  if (e != std::string::npos) {
    const std::string mantissa = t.substr(0, e);
    const std::string exponent = t.substr(e + 1);  // sign and at least two digits
    t = mantissa + (exponent.size() > 3 ? exponent : "E" + exponent);
  }
  if (t.size() < 11) t.insert(0, 11 - t.size(), ' ');
  return t;
}

// x rounded to the seven significant digits of a single-precision value (whole numbers of
// more than seven digits end in zeros).
double toSignificantDigits(double x) {
  const double a = std::fabs(x);
  if (a < 1e7 || !std::isfinite(x)) return x;
  double scale = 1.0;
  for (int k = 0; k < 32 && a / scale >= 1e7; ++k) scale *= 10.0;
  return std::round(x / scale) * scale;
}

// The decimals that seven significant digits leave after a whole part i (not 0).
int decimalsRoom(I64 i) {
  int digits = 0;
  for (I64 v = i < 0 ? -i : i; v > 0 && digits < 20; v /= 10) ++digits;
  return std::max(0, kSignificantDigits - digits);
}

int digitValue(char c, std::string_view code) {
  if (c >= '0' && c <= '9') return c - '0';
  traceLine("RLITEM: decimals of code " + quoted(code) + " are not a digit; 0 used");
  return 0;
}

// The text of a number field (types F, E, G, H, P, Y), or "" when the value cannot be shown.
std::string numberText(char type, const ReportFieldCode& code, std::string_view codeText, const FieldValue& value,
                       const ComposerState& s, bool& notFinite) {
  double x = 0.0;
  switch (value.kind()) {
    case FieldValue::Kind::kNone:
      traceLine("RLITEM: code " + quoted(codeText) + " was given no number");
      return {};
    case FieldValue::Kind::kInteger:
      x = static_cast<double>(value.integer());
      break;
    case FieldValue::Kind::kSingle:
    case FieldValue::Kind::kDouble:
      x = value.real();
      break;
  }
  // Every real type but P works on the single-precision value.
  const bool single = type != 'P';
  if (single) x = static_cast<double>(static_cast<float>(x));

  ReportFieldCode c = code;
  bool fractions = false;
  if (type == 'Y') {
    if (s.unitSystem == kUnitsUS && s.fractionMode == 2) {
      fractions = true;
      if (c.usDigit != '0') c.usDigit = '4';
    } else {
      type = 'F';
    }
  }

  if (c.quantityClass > 0 && s.unitSystem > kUnitsUS) {
    const double factor = unitFactor(c.quantityClass, s.unitSystem);
    if (factor == 0.0) {
      traceLine("RLITEM: code " + quoted(codeText) + " names no unit class with a factor");
      return {};
    }
    if (c.quantityClass == 11) x -= 32.0;
    x *= factor;
  }

  // The last guard of the report: a value that is not a finite number prints "-"; the caller
  // raises the error that names the field.
  if (!std::isfinite(x)) {
    traceLine("RLITEM: code " + quoted(codeText) + " was given a value that is not a finite number; it prints -");
    notFinite = true;
    return "-";
  }
  if ((type == 'E' || type == 'F') && std::fabs(x) >= kExponentFrom) return exponentText(x);
  // The other types show whole numbers up to the 32-bit range; beyond it, the exponent form.
  if (std::fabs(x) >= 2147483648.0) return exponentText(x);
  if (type == 'G') type = 'E';
  if (type == 'H' || type == 'P' || type == 'Y') type = 'F';

  // A single-precision value holds seven significant digits; it is printed with no more.
  if (single) x = toSignificantDigits(x);
  I64 i = static_cast<I64>(std::trunc(x));
  const double f = x - static_cast<double>(i);
  const int d = digitValue(decimalsDigit(c, s.unitSystem), codeText);
  // The decimals the code shows (8 and 9: up to four), cut to what seven significant digits
  // leave after the whole part.
  const int cap = single && i != 0 && !fractions ? decimalsRoom(i) : kFractionDigits;
  const int roundAt = std::min(d >= 8 ? 4 : d, cap);
  // The fraction in units of the seventh decimal, then rounded at the decimals shown. Seven
  // decimals have no addend below that unit: the fraction is rounded to it instead of cut, so a
  // single-precision 6.5e-6 (6.49999e-6) prints 0.0000065, not 0.0000064.
  const double units = std::fabs(f * static_cast<double>(kFractionScale));
  I64 r = static_cast<I64>(std::trunc(roundAt == kFractionDigits ? units + 0.5 : units));
  r += roundingAddend(roundAt);
  if (r >= kFractionScale) {
    i += x < 0 ? -1 : 1;
    r -= kFractionScale;
  }

  std::string text = (i != 0 || !(x < 0)) ? integerText(i, ' ') : std::string("-0");

  if (fractions && x != 0.0 && code.usDigit != '0') {
    const I64 k = static_cast<I64>(std::trunc((std::fabs(f) + 1.0 / 64.0) * 32.0));
    if (k > 0) {
      const std::string_view frac = fractionText(k);
      if (i == 0) return std::string(x < 0 ? frac : frac.substr(1));
      text += frac;
    }
    return text;
  }

  if (d != 0) {
    std::array<char, kFractionDigits> digits;  // r < 10^7: seven digits with leading zeros
    for (I64 k = kFractionDigits - 1, v = r; k >= 0; --k, v /= 10)
      digits[static_cast<std::size_t>(k)] = static_cast<char>('0' + v % 10);
    const bool four = d >= 8;
    const std::size_t keep = static_cast<std::size_t>(roundAt);
    std::string decimals(digits.data(), keep);
    if (type == 'E' || four) {
      while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
      if (decimals.empty() && d == 8 && cap > 0) decimals = "0";  // digit 8 keeps one decimal
    }
    if (!decimals.empty()) text += "." + decimals;
  }
  return text;
}

// A number field given a value that is not a finite number: one numbered error for the
// current component, naming the field by its place in the line (in a delimited value line the
// marker of the block it fills) and its column.
void fieldNotFinite(const ComposerState& s, I64 column) {
  I64 place = 1;
  if (delimited(s)) {
    const auto end = s.line.begin() + std::clamp<I64>(s.last, 0, kLineColumns);
    place += static_cast<I64>(std::count(s.line.begin(), end, kFieldSeparator));
  }
  MSGREG(msg::kReportFieldNotFinite, 0, 0, 0, static_cast<Real>(place), static_cast<Real>(column), 0.0f, 0.0f);
}

// Whether a field of w columns from column first (and its separator) lies inside the line.
bool fits(I64 first, I64 columns, I64 limit) { return first >= 1 && first + columns - 1 <= limit; }

void copyToDestination(ComposerState& s, const FieldPair& dest) {
  I64 n = s.last >= kLoadColumns ? s.last + 1 : kLoadColumns;
  n = std::min(n, kLineColumns);
  if (dest.target.empty()) {
    traceLine("RLINE: the destination of a string mode is not a writable text; the line is dropped");
    return;
  }
  if (n > static_cast<I64>(dest.target.size())) {
    traceLine("RLINE: line of " + std::to_string(n) + " columns cut to its destination of " +
              std::to_string(dest.target.size()));
    n = static_cast<I64>(dest.target.size());
  }
  MOVEC4(n, lineSpan(s), 1, dest.target, 1);
}

void loadFromDestination(ComposerState& s, const FieldPair& dest) {
  const I64 n = std::min(std::max(kLoadColumns, s.last), kLineColumns);
  std::fill_n(s.line.begin(), n, ' ');
  const I64 have = std::min<I64>(n, static_cast<I64>(dest.text.size()));
  std::copy_n(dest.text.begin(), have, s.line.begin());
}

void header(ComposerState& s, const FieldPair& modeItem, const FieldPair& first, bool& skip) {
  const char m = modeItem.text.empty() ? ' ' : modeItem.text[0];
  const I64 value = modeItem.value.kind() == FieldValue::Kind::kInteger ? modeItem.value.integer() : 0;
  s.mode = m;
  s.unit = value;
  switch (m) {
    case '5':
      blankStart(s);
      skip = true;
      s.destination = first.text.data();
      break;
    case '7':
      s.last = 0;
      s.full = false;
      s.valueFirst = s.valueLast = 0;
      s.mode = '6';
      loadFromDestination(s, first);
      skip = true;
      s.destination = first.text.data();
      break;
    case '6':
      if (first.text.data() != s.destination)
        traceLine("RLINE: mode 6 goes on from the last column of a line composed into another text");
      loadFromDestination(s, first);
      skip = true;
      s.destination = first.text.data();
      break;
    case '3':
    case '4':
      break;
    case 'M':
      if (value > kUnitsMetric) {
        traceLine("RLUNIT: unit system " + std::to_string(value) + " is not known; the unit system stays " +
                  std::to_string(s.unitSystem));
      } else {
        s.unitSystem = std::max<I64>(value, kUnitsUS);
      }
      break;
    case 'Y':
      s.fractionMode = value;
      break;
    default:  // 2, D and the carriage-control modes start a new line
      blankStart(s);
      s.destination = nullptr;
      break;
  }
}

void endLine(ComposerState& s, const FieldPair& next, bool atCallEnd) {
  if (delimited(s)) {
    const I64 col = std::min(s.last + 1, kLineColumns);
    s.line[static_cast<std::size_t>(col - 1)] = kLineEnd;
  }
  if (s.mode == '2' || s.mode == '3') return;
  if (s.mode == '5' || s.mode == '6') {
    if (atCallEnd) copyToDestination(s, next);
    return;
  }
  std::array<char, kLoadColumns> out;
  std::copy_n(s.line.begin(), kLoadColumns, out.begin());
  I64 length = kLoadColumns;
  if (s.mode == 'D') {
    LINEIO(s.unit, kLineIoWritePlain, length, out, ' ');
  } else {
    const char carriage = s.mode == '4' ? ' ' : s.mode;
    if (s.mode == '4') s.mode = ' ';
    LINEIO(s.unit, kLineIoWriteCarriage, length, out, carriage);
  }
  if (s.lineBreak) {
    s.mode = s.breakLetter;
    blankStart(s);
  }
}

void item(ComposerState& s, const FieldPair& pair, const FieldPair& next, bool& skip) {
  const std::string_view codeText = pair.text;
  const ReportFieldCode c = parseFieldCode(codeText);
  // Positions 7-8 hold the class whatever follows them: a longer code is a writer's slip.
  if (trimRight(codeText).size() > 8)
    traceLine("RLITEM: code '" + std::string(codeText) + "' is longer than 8 characters; positions 7-8 give its class");
  const I64 limit = delimited(s) ? kLastValueColumn : kLineColumns;
  const I64 start = (c.type == 'B' || c.column == 0) ? s.last + 1 : c.column;
  std::string field;
  bool blanks = false;

  switch (c.type) {
    case 'B':
      field.assign(static_cast<std::size_t>(c.column), ' ');
      blanks = true;
      break;
    case 'C': {
      skip = true;
      const std::string_view text = fieldText(next, codeText);
      I64 w = c.width;
      if (w == 0) {
        w = kMaxTextWidth;
        for (I64 i = 1; i <= kMaxTextWidth - 1; ++i) {
          if (charAt(text, i) == ' ' && charAt(text, i + 1) == ' ') {
            w = i - 1;
            break;
          }
        }
      }
      w = clampWidth(w, kMaxTextWidth, codeText);
      field = leading(text, w);
      break;
    }
    case 'S': {
      const I64 w = clampWidth(std::max<I64>(c.width, 1), kMaxTextWidth, codeText);
      field.assign(static_cast<std::size_t>(w), c.fill);
      break;
    }
    case 'W': {
      skip = true;
      const std::string_view text = fieldText(next, codeText);
      I64 w = 0;
      TRMWID(clampWidth(c.width, kMaxTextWidth, codeText), text, w);
      field = leading(text, w);
      break;
    }
    case 'D':
      if (!unitClass(c.width)) traceLine("RLITEM: code " + quoted(codeText) + " names no unit class");
      field = unitLabel(c.width, s.unitSystem);
      break;
    case 'I':
    case 'N':
    case 'M': {
      if (pair.value.kind() != FieldValue::Kind::kInteger) {
        traceLine("RLITEM: code " + quoted(codeText) + " takes an integer and was given none");
        break;
      }
      const std::int32_t v = low32(pair.value.integer());
      if (c.type == 'I') {
        field = integerText(v, ' ');
      } else if (c.type == 'N') {
        const I64 w = clampWidth(c.width, kMaxDigitsWidth, codeText);
        const std::string digits = integerText(v < 0 ? -static_cast<I64>(v) : v, '0');
        field = digits.substr(digits.size() - static_cast<std::size_t>(w));
        if (v < 0) field.insert(0, "-");
      } else {
        field = moneyText(v);
      }
      break;
    }
    case 'F':
    case 'E':
    case 'G':
    case 'H':
    case 'P':
    case 'Y': {
      bool notFinite = false;
      field = numberText(c.type, c, codeText, pair.value, s, notFinite);
      if (notFinite) fieldNotFinite(s, start);
      break;
    }
    default:
      // Any other letter ends the line and starts one with that carriage control.
      if (stringMode(s.mode)) {
        traceLine("RLITEM: code " + quoted(codeText) + " would break a line composed into a text; ignored");
        return;
      }
      s.lineBreak = true;
      s.breakLetter = c.type;
      endLine(s, next, false);
      return;
  }

  I64 first = start;
  if (!blanks) {
    if (field.empty()) {
      if (!delimited(s)) return;
      field = " ";
    }
    const I64 w = static_cast<I64>(field.size());
    if (c.alignment == 'L' || c.alignment == 'A') {
      first = start;
    } else if (c.alignment == 'C') {
      first = start - w / 2;
    } else {
      first = start - w + 1;
    }
  }
  // A field is placed whole or not at all: part of a value would read as another value. In a
  // value line the fields that follow would then fill the wrong markers, so the line is
  // closed to them.
  const I64 w = static_cast<I64>(field.size());
  const I64 columns = w + (delimited(s) ? 1 : 0);
  if (s.full || !fits(first, columns, limit)) {
    if (!s.full)
      traceLine("RLITEM: field of code " + quoted(codeText) + " at column " + std::to_string(first) +
                " does not fit the line's columns 1-" + std::to_string(limit) + "; not placed");
    if (delimited(s)) s.full = true;
    return;
  }
  // A number that ran on into the columns of the field now placed could not be held by its
  // own field (the columns up to the new field, less a blank): it prints as a row of asterisks
  // of that width, never as digits run together with the next field.
  if (!delimited(s) && s.valueFirst > 0 && first > s.valueFirst && first <= s.valueLast) {
    const I64 stars = std::max<I64>(first - 1 - s.valueFirst, 1);
    traceLine("RLITEM: a number at column " + std::to_string(s.valueFirst) + " runs into the field of code " +
              quoted(codeText) + " at column " + std::to_string(first) + "; it prints as asterisks");
    std::fill_n(s.line.begin() + (s.valueFirst - 1), s.valueLast - s.valueFirst + 1, ' ');
    std::fill_n(s.line.begin() + (s.valueFirst - 1), stars, '*');
  }
  std::copy(field.begin(), field.end(), s.line.begin() + (first - 1));
  I64 lastCol = first + w - 1;
  const bool number = std::string_view("IMNFEGHPY").find(c.type) != std::string_view::npos;
  if (!delimited(s) && !blanks) {
    if (number) {
      s.valueFirst = first;
      s.valueLast = lastCol;
    } else if (first <= s.valueLast && lastCol >= s.valueFirst) {
      s.valueFirst = s.valueLast = 0;
    }
  }
  if (delimited(s)) {
    ++lastCol;
    s.line[static_cast<std::size_t>(lastCol - 1)] = c.alignment == 'A' && !blanks ? ' ' : kFieldSeparator;
  }
  s.last = std::max(s.last, lastCol);
}

// RLITEM on the composer state s (a line's calls reach the state once).
void composeItem(ComposerState& s, I64 callNumber, const FieldPair& pair, const FieldPair& next, bool& skip) {
  if (skip) {
    skip = false;
    return;
  }
  if (callNumber == 0) {
    header(s, pair, next, skip);
    return;
  }
  s.lineBreak = false;
  if (callNumber == 99 || beginsWithZ(pair.text)) {
    endLine(s, next, callNumber == 99);
    return;
  }
  item(s, pair, next, skip);
}

}  // namespace

void RLITEM(I64 callNumber, const FieldPair& pair, const FieldPair& next, bool& skip) {
  if (skip) {
    skip = false;
    return;
  }
  composeItem(composer(), callNumber, pair, next, skip);
}

void RLINE(I64 unit, std::string_view mode, I64 spare, std::span<const FieldPair> pairs) {
  (void)spare;
  ComposerState& s = composer();
  bool skip = false;
  const FieldPair& first = pairs.empty() ? endCode() : pairs.front();
  composeItem(s, 0, FieldPair(mode, FieldValue(unit)), first, skip);
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    if (beginsWithZ(pairs[k].text) && !skip) break;
    const FieldPair& next = k + 1 < pairs.size() ? pairs[k + 1] : endCode();
    composeItem(s, static_cast<I64>(k + 1), pairs[k], next, skip);
  }
  skip = false;
  composeItem(s, 99, endCode(), first, skip);
}

void RLUNIT(I64 unitSystem) {
  bool skip = false;
  RLITEM(0, FieldPair("M", FieldValue(unitSystem)), endCode(), skip);
}

void RLHEAD(I64 value, std::string_view code) {
  bool skip = false;
  RLITEM(0, FieldPair(code, FieldValue(value)), endCode(), skip);
}

I64 composerUnitSystem() { return composer().unitSystem; }
I64 composerFractionMode() { return composer().fractionMode; }

#define DURNO_RLINE_BODY(...)                 \
  const FieldPair p[] = {__VA_ARGS__};        \
  RLINE(unit, mode, spare, std::span<const FieldPair>(p))

namespace {
using P = const FieldPair&;
}  // namespace

void RLINE1(I64 unit, std::string_view mode, I64 spare, P p1) { DURNO_RLINE_BODY(p1); }
void RLINE2(I64 unit, std::string_view mode, I64 spare, P p1, P p2) { DURNO_RLINE_BODY(p1, p2); }
void RLINE3(I64 unit, std::string_view mode, I64 spare, P p1, P p2, P p3) { DURNO_RLINE_BODY(p1, p2, p3); }
void RLINE4(I64 unit, std::string_view mode, I64 spare, P p1, P p2, P p3, P p4) {
  DURNO_RLINE_BODY(p1, p2, p3, p4);
}
void RLINE5(I64 unit, std::string_view mode, I64 spare, P p1, P p2, P p3, P p4, P p5) {
  DURNO_RLINE_BODY(p1, p2, p3, p4, p5);
}
void RLINE6(I64 unit, std::string_view mode, I64 spare, P p1, P p2, P p3, P p4, P p5, P p6) {
  DURNO_RLINE_BODY(p1, p2, p3, p4, p5, p6);
}
void RLINE7(I64 unit, std::string_view mode, I64 spare, P p1, P p2, P p3, P p4, P p5, P p6, P p7) {
  DURNO_RLINE_BODY(p1, p2, p3, p4, p5, p6, p7);
}
void RLINE8(I64 unit, std::string_view mode, I64 spare, P p1, P p2, P p3, P p4, P p5, P p6, P p7, P p8) {
  DURNO_RLINE_BODY(p1, p2, p3, p4, p5, p6, p7, p8);
}
void RLINE9(I64 unit, std::string_view mode, I64 spare, P p1, P p2, P p3, P p4, P p5, P p6, P p7, P p8, P p9) {
  DURNO_RLINE_BODY(p1, p2, p3, p4, p5, p6, p7, p8, p9);
}
void RLINE10(I64 unit, std::string_view mode, I64 spare, P p1, P p2, P p3, P p4, P p5, P p6, P p7, P p8, P p9,
             P p10) {
  DURNO_RLINE_BODY(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10);
}
void RLINE11(I64 unit, std::string_view mode, I64 spare, P p1, P p2, P p3, P p4, P p5, P p6, P p7, P p8, P p9,
             P p10, P p11) {
  DURNO_RLINE_BODY(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11);
}
void RLINE12(I64 unit, std::string_view mode, I64 spare, P p1, P p2, P p3, P p4, P p5, P p6, P p7, P p8, P p9,
             P p10, P p11, P p12) {
  DURNO_RLINE_BODY(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12);
}
void RLINE13(I64 unit, std::string_view mode, I64 spare, P p1, P p2, P p3, P p4, P p5, P p6, P p7, P p8, P p9,
             P p10, P p11, P p12, P p13) {
  DURNO_RLINE_BODY(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13);
}
void RLINE14(I64 unit, std::string_view mode, I64 spare, P p1, P p2, P p3, P p4, P p5, P p6, P p7, P p8, P p9,
             P p10, P p11, P p12, P p13, P p14) {
  DURNO_RLINE_BODY(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14);
}
void RLINE15(I64 unit, std::string_view mode, I64 spare, P p1, P p2, P p3, P p4, P p5, P p6, P p7, P p8, P p9,
             P p10, P p11, P p12, P p13, P p14, P p15) {
  DURNO_RLINE_BODY(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15);
}
#undef DURNO_RLINE_BODY

void MOVEC4(I64 n, std::span<const char> source, I64 sourceColumn, std::span<char> destination,
            I64 destinationColumn) {
  if (n < 1) return;
  if (n > kLineColumns) standardOutputLine(" ERROR IN MOVEC4 - CONTACT QVAN TECH SUPPORT");
  // Only the part that lies inside both texts moves.
  const I64 srcRoom = static_cast<I64>(source.size()) - (sourceColumn - 1);
  const I64 dstRoom = static_cast<I64>(destination.size()) - (destinationColumn - 1);
  const I64 count = std::min({n, srcRoom, dstRoom});
  if (sourceColumn < 1 || destinationColumn < 1 || count < n) {
    traceLine("MOVEC4: move of " + std::to_string(n) + " characters runs past its text");
    if (sourceColumn < 1 || destinationColumn < 1) return;
  }
  if (count <= 0) return;
  std::memmove(destination.data() + (destinationColumn - 1), source.data() + (sourceColumn - 1),
               static_cast<std::size_t>(count));
}

void TRMWID(I64 width, std::string_view text, I64& result) {
  I64 w = std::max<I64>(width, 0);
  while (w > 0 && charAt(text, w) == ' ') --w;
  result = w;
}

void INTDIG(std::span<char> text, I64 first, I64 last, I64 value, char fill) {
  const I64 size = static_cast<I64>(text.size());
  if (first < 1 || last > size || first > last) {
    traceLine("INTDIG: columns " + std::to_string(first) + "-" + std::to_string(last) + " outside the text");
    first = std::max<I64>(first, 1);
    last = std::min(last, size);
    if (first > last) return;
  }
  for (I64 k = first; k <= last; ++k) text[static_cast<std::size_t>(k - 1)] = fill == '0' ? '0' : ' ';
  text[static_cast<std::size_t>(last - 1)] = '0';
  std::uint64_t m = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  I64 col = last;
  while (m != 0 && col >= first) {
    text[static_cast<std::size_t>(col - 1)] = static_cast<char>('0' + m % 10);
    m /= 10;
    --col;
  }
  if (m != 0) {
    traceLine("INTDIG: " + std::to_string(value) + " does not fit columns " + std::to_string(first) + "-" +
              std::to_string(last));
    return;
  }
  if (value < 0 && col >= first) text[static_cast<std::size_t>(col - 1)] = '-';
}

void WRDCPY(I64 byteCount, std::span<const std::byte> source, std::span<std::byte> destination) {
  const I64 words = byteCount / 4;
  if (words <= 0) return;
  const std::size_t bytes = std::min({static_cast<std::size_t>(words) * 4, source.size() / 4 * 4,
                                      destination.size() / 4 * 4});
  if (bytes < static_cast<std::size_t>(words) * 4) traceLine("WRDCPY: copy runs past its record");
  std::memmove(destination.data(), source.data(), bytes);
}

}  // namespace durno
