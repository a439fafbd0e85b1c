// The report line composer: every report line, console line and report-block value line of
// the engine is built here from a header (unit, mode) and a list of (field code, value) pairs.
//
// How to call it
// --------------
// RLINE1 ... RLINE15 take the unit, the mode character, a spare integer (ignored) and then
// 1 to 15 pair slots, in the order the report writer lists them. A slot is a FieldPair:
//   - a code alone, for fields that take no value:     "B01", unitCode<quantity::kLength>, "S00L01-"
//   - a code with its number, in braces:               {"E00L2200", pr(12)}, {"I00L", count}
//   - a text where the composer expects one:
//       * the destination of a string mode (modes "5", "6", "7") in the first slot: pass a
//         writable text, normally rptblock.valueLine or rptblock.scratchLine;
//       * the text of a C or W field in the slot right after its code: "W00L24", title.
//         The field takes as many characters as the code's width from the start of the text
//         it is given, never more than the text holds; to let a W field run on through
//         consecutive vocabulary words, pass a view from the word to the end of the
//         vocabulary storage.
// So a C or W field uses two slots and counts two in the entry's number, as in the report
// writers' field lists. A slot whose code begins with "Z" ends the list early.
//
// Values: I, N and M take an integer (the low 32 bits count); F, E, G, H and Y take a real,
// used in single precision (a double is rounded to float first); P takes a double. A real
// given to an integer code, or a code given no number, prints nothing and leaves a trace line.
//
// Unit 99 composes a delimited value line: each field is closed by CHAR(3) (by one blank for
// alignment A, so that a value and its unit label arrive as one field) and the line by
// CHAR(25). Unit 0 with a string mode composes plain text. Any other unit writes the line
// through LINEIO at the end of the call (console, trace and echo channels).
//
// Example: a report writer filling one block.
//     auto& rb = engine().rptblock;
//     RLINE1(99, "5", 0, rb.valueLine);                                 // new, empty value line
//     RLINE3(99, "6", 0, rb.valueLine, "W00L24", title);                // a title text field
//     RLINE3(99, "6", 0, rb.valueLine, {"E00A0200", pr(12)}, unitCode<quantity::kLength>); // "1.5 mm" as one field in SI
//     RLINE2(99, "6", 0, rb.valueLine, {"F00L0300", pr(13)});
//     REPBLK(mode, "K_MB0027", rb.valueLine.span(), rb.textLine.span(), rb.status.span());
//
// Example: a plain text line (a part title of 24 characters into the scratch line).
//     RLINE3(0, "5", 0, rb.scratchLine, "W01L24", std::string_view(vocabulary).substr(at - 1));
//
// Example: a console line to the host (unit = the trace and error channel, cell 6).
//     RLINE3(engine().unitno.cell(6), " ", 0, "W01L40", message, {"I00L", number});
//
// The same call with any number of pairs: RLINE(unit, mode, spare, {slot, slot, ...}).
//
// Modes: "5" starts a new line in the destination, "6" goes on with the line last composed
// there (from the composer's last column), "7" re-reads the destination and places fields with
// column 00 from column 1, "2" starts a line kept in the composer, "3" adds to it silently,
// "4" adds to it and writes it, "D" writes without carriage control, any other character
// writes with that carriage control (" ", "0", "1", "=", "-", "?").
//
// Mode "6" goes on from the composer's own last column, kept between calls: finish one value
// line (up to its REPBLK) before composing anything else, a console line or a title included,
// or the next "6" places its fields from the other line's column (a trace line says so).
//
// Limits: a field is placed whole inside columns 1-2000 or not at all; in a value line the
// fields end by column 1998, so the end character stands at or before column 1999, and once a
// field finds no room the line takes no further fields (later values would otherwise fill the
// wrong markers of the block). A string-mode destination gets at most what it holds.
//
// The composer's state (line, last column, unit system, fraction mode) lives in the run's
// state: every run starts with unit system 1 until setup calls RLUNIT.
#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "frame/records.hpp"
#include "report/field_codes.hpp"

namespace durno {

// The number of a (field code, value) pair.
class FieldValue {
 public:
  enum class Kind { kNone, kInteger, kSingle, kDouble };

  constexpr FieldValue() = default;
  template <class T>
    requires std::integral<T> && (!std::same_as<T, bool>) && (!std::same_as<T, char>) &&
             (!std::same_as<T, signed char>) && (!std::same_as<T, unsigned char>)
  constexpr FieldValue(T v) : kind_(Kind::kInteger), integer_(static_cast<I64>(v)) {}  // NOLINT
  constexpr FieldValue(float v) : kind_(Kind::kSingle), real_(v) {}                     // NOLINT
  constexpr FieldValue(double v) : kind_(Kind::kDouble), real_(v) {}                    // NOLINT

  constexpr Kind kind() const { return kind_; }
  constexpr I64 integer() const { return integer_; }
  constexpr double real() const { return real_; }

 private:
  Kind kind_ = Kind::kNone;
  I64 integer_ = 0;
  double real_ = 0.0;
};

// One slot of a composer call: a field code with its number, or a text standing where the
// composer takes one (a destination, the text of a C or W field). A slot only refers to its
// text: pass slots straight to the call (a temporary text lives until the call returns);
// do not keep a slot made from a temporary string.
struct FieldPair {
  std::string_view text;    // what the slot holds: the code, or the text
  std::span<char> target;   // the same characters when the slot may be written (a destination)
  FieldValue value;

  FieldPair(const char* code) : text(code) {}                    // NOLINT
  FieldPair(std::string_view code) : text(code) {}               // NOLINT
  FieldPair(const std::string& code) : text(code) {}             // NOLINT
  FieldPair(std::span<const char> t) : text(t.data(), t.size()) {}  // NOLINT
  FieldPair(std::span<char> t) : text(t.data(), t.size()), target(t) {}  // NOLINT
  template <std::size_t N>
  FieldPair(Text<N>& t) : FieldPair(t.span()) {}                 // NOLINT
  template <std::size_t N>
  FieldPair(const Text<N>& t) : text(t.view()) {}                // NOLINT
  FieldPair(std::string_view code, FieldValue v) : text(code), value(v) {}
  template <std::size_t N>
  FieldPair(const Text<N>& code, FieldValue v) : text(code.view()), value(v) {}
};

// Columns of the composer's line and of a delimited value line.
inline constexpr I64 kLineColumns = 2000;
// In a delimited line the fields end by this column, so that the end character stands at or
// before column 1999, where the block writer still finds it.
inline constexpr I64 kLastValueColumn = 1998;
inline constexpr char kFieldSeparator = '\x03';
inline constexpr char kLineEnd = '\x19';
inline constexpr I64 kDelimitedUnit = 99;

// The entries. See the header comment for the call forms.
void RLINE(I64 unit, std::string_view mode, I64 spare, std::span<const FieldPair> pairs);
inline void RLINE(I64 unit, std::string_view mode, I64 spare, std::initializer_list<FieldPair> pairs) {
  RLINE(unit, mode, spare, std::span<const FieldPair>(pairs.begin(), pairs.size()));
}

void RLINE1(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1);
void RLINE2(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1, const FieldPair& p2);
void RLINE3(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1, const FieldPair& p2,
            const FieldPair& p3);
void RLINE4(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1, const FieldPair& p2,
            const FieldPair& p3, const FieldPair& p4);
void RLINE5(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1, const FieldPair& p2,
            const FieldPair& p3, const FieldPair& p4, const FieldPair& p5);
void RLINE6(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1, const FieldPair& p2,
            const FieldPair& p3, const FieldPair& p4, const FieldPair& p5, const FieldPair& p6);
void RLINE7(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1, const FieldPair& p2,
            const FieldPair& p3, const FieldPair& p4, const FieldPair& p5, const FieldPair& p6,
            const FieldPair& p7);
void RLINE8(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1, const FieldPair& p2,
            const FieldPair& p3, const FieldPair& p4, const FieldPair& p5, const FieldPair& p6,
            const FieldPair& p7, const FieldPair& p8);
void RLINE9(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1, const FieldPair& p2,
            const FieldPair& p3, const FieldPair& p4, const FieldPair& p5, const FieldPair& p6,
            const FieldPair& p7, const FieldPair& p8, const FieldPair& p9);
void RLINE10(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1, const FieldPair& p2,
             const FieldPair& p3, const FieldPair& p4, const FieldPair& p5, const FieldPair& p6,
             const FieldPair& p7, const FieldPair& p8, const FieldPair& p9, const FieldPair& p10);
void RLINE11(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1, const FieldPair& p2,
             const FieldPair& p3, const FieldPair& p4, const FieldPair& p5, const FieldPair& p6,
             const FieldPair& p7, const FieldPair& p8, const FieldPair& p9, const FieldPair& p10,
             const FieldPair& p11);
void RLINE12(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1, const FieldPair& p2,
             const FieldPair& p3, const FieldPair& p4, const FieldPair& p5, const FieldPair& p6,
             const FieldPair& p7, const FieldPair& p8, const FieldPair& p9, const FieldPair& p10,
             const FieldPair& p11, const FieldPair& p12);
void RLINE13(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1, const FieldPair& p2,
             const FieldPair& p3, const FieldPair& p4, const FieldPair& p5, const FieldPair& p6,
             const FieldPair& p7, const FieldPair& p8, const FieldPair& p9, const FieldPair& p10,
             const FieldPair& p11, const FieldPair& p12, const FieldPair& p13);
void RLINE14(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1, const FieldPair& p2,
             const FieldPair& p3, const FieldPair& p4, const FieldPair& p5, const FieldPair& p6,
             const FieldPair& p7, const FieldPair& p8, const FieldPair& p9, const FieldPair& p10,
             const FieldPair& p11, const FieldPair& p12, const FieldPair& p13, const FieldPair& p14);
void RLINE15(I64 unit, std::string_view mode, I64 spare, const FieldPair& p1, const FieldPair& p2,
             const FieldPair& p3, const FieldPair& p4, const FieldPair& p5, const FieldPair& p6,
             const FieldPair& p7, const FieldPair& p8, const FieldPair& p9, const FieldPair& p10,
             const FieldPair& p11, const FieldPair& p12, const FieldPair& p13, const FieldPair& p14,
             const FieldPair& p15);

// Sets the composer's unit system (1 US customary, 2 SI, 3 metric; below 1 counts as 1).
void RLUNIT(I64 unitSystem);
// A header alone: code "Y" with 2 turns the 1/32 fractions of type Y on, with 0 off.
void RLHEAD(I64 value, std::string_view code);

// The composer engine behind the entries. Call number 0 is a header (item = the mode with the
// unit as its number, next = the first pair), 1-15 an item (next = the following pair, or "Z"
// after the last), 99 the end of the line (next = the first pair). A set skip flag is cleared
// and the call does nothing.
void RLITEM(I64 callNumber, const FieldPair& item, const FieldPair& next, bool& skip);

// The composer's unit system and fraction mode (what RLUNIT and RLHEAD set).
I64 composerUnitSystem();
I64 composerFractionMode();

// Helpers of the composer.
// Moves n characters from source column sc to destination column dc (columns from 1); only
// what lies inside both texts is moved. n above 2000 is reported on the standard output.
void MOVEC4(I64 n, std::span<const char> source, I64 sourceColumn, std::span<char> destination,
            I64 destinationColumn);
// The width less the trailing blanks within the text's first width characters (characters
// past the end of the text count as blanks).
void TRMWID(I64 width, std::string_view text, I64& result);
// Writes the integer right-aligned into columns first..last of the text: the columns are
// filled with blanks (zeros when fill is '0'), the last gets '0', then the digits of the
// magnitude go in from the right and, for a negative value, '-' before them.
void INTDIG(std::span<char> text, I64 first, I64 last, I64 value, char fill);
// Copies byteCount / 4 four-byte words from source to destination (as far as both reach).
void WRDCPY(I64 byteCount, std::span<const std::byte> source, std::span<std::byte> destination);

}  // namespace durno
