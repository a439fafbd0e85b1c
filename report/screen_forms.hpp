// The screen forms: report block templates used as input forms on the 25-row text screen.
//
// A form is a page template (24 rows of 80, report/report_blocks.hpp). Its input fields are
// runs of "#" (numeric) or "@" (text) within a row, looked for in the first 1679 positions
// (21 rows less the control column); the first 1840 positions (23 rows) are the form's body.
// Column 80 of a row gives the row's colour attribute; the 13 flag characters of the block
// header say which function keys the form offers (N: not offered; H and F mark the keys that
// a click on a lone point or outside the fields selects); a note span "[[Bvalue]]" names a
// value that a click copies into field B (the second field).
//
// Every operation takes the form, the screen text and the attribute map as spans and reads
// or writes only within them; positions count from 0.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace durno {

// Attribute codes of the screen (report/screen_painter.hpp gives their colours).
inline constexpr std::uint8_t kAttrNormal = 0;
inline constexpr std::uint8_t kAttrField = 5;
inline constexpr std::uint8_t kAttrTitle = 6;
inline constexpr std::uint8_t kAttrGreyBand = 7;
inline constexpr std::uint8_t kAttrRuleRow = 117;       // "u": a rule under the row
inline constexpr std::uint8_t kAttrShortRuleRow = 118;  // "v": a rule under 60 columns
inline constexpr std::uint8_t kAttrFormLine = 15;

// Fields are looked for in this many positions; the first kFormBody positions are the body.
inline constexpr std::int32_t kFieldSearchLimit = 1679;
inline constexpr std::int32_t kFormBody = 1840;
// ReadFormFields reads the fields of this many positions.
inline constexpr std::int32_t kFormReadLimit = 1915;

// The attribute of a row's control character (column 80), before the rules for rows 21-23
// and for fields: apostrophe, G, g 2; 0, 1, 7, W, w, x 1; 9, Y, y 4; 2, R, r 3; X 7 on rows
// 21 and 22 (row counted from 1) and 3 elsewhere; u and v their own codes; otherwise 0.
std::uint8_t controlAttribute(char control, std::int32_t row);

// Fills the attribute map (one code per position of the form) from the form's control
// characters. Rows 22 and 23 take 7 when row 21 or 22 is marked X, or when both rows 22 and
// 23 are marked R. A field position takes 5, except on a row marked X, where it keeps the
// row's attribute and its marker is blanked on the screen. Column 80 is blanked on the screen.
void SetFormAttributes(std::span<char> screen, std::span<const char> form, std::span<std::uint8_t> attributes);

// The start (out) and the length of the n-th field of the form (n from 1); 0 and start -1
// when there is no such field.
std::int32_t FindFormField(std::int32_t n, std::span<const char> form, std::int32_t& start);

// Writes the values (each ended by CHAR(3); CHAR(25) ends them) into the form's fields on the
// screen, in field order, each left-aligned, blank-padded and cut to its field's length. Stops
// at the first value without a CHAR(3) after it or when no field is left.
void FillFormFields(std::span<const char> form, std::span<char> screen, std::span<const char> values);

// Reads the fields of the first 1915 positions back from the screen into a value line: each
// field's characters (zero characters as blanks) ended by CHAR(3), the whole by CHAR(25). A
// mode whose third letter is U or F upper-cases a-z; one whose second letter is N or F reads
// nothing and leaves the values as they are. Returns the number of fields read. A value line
// too short for every field takes the fields that fit (with a trace line).
std::int32_t ReadFormFields(std::string_view mode, std::span<const char> form, std::span<const char> screen,
                            std::span<char> values);

// The function key (1-12) whose label ("F1=", "F10 =") stands nearest the position in its
// row, 0 when there is none.
std::int32_t FindKeyLabel(std::span<const char> form, std::span<const char> screen, std::int32_t position);

// The action of a click at a screen position: 0 on a field; the number of an offered key
// label; on a lone point the first key flagged H or F; 13 for a mode whose third letter is C;
// -1 after copying a note value or a word into a field; 13 when flag 13 is offered; the
// first key flagged F in the body; 7 before the first field or 8 after the last, when
// offered; else 0.
std::int32_t FormClickAction(std::string_view mode, std::span<const char> flags, std::span<const char> form,
                             std::span<char> screen, std::span<const std::uint8_t> attributes,
                             std::int32_t position);

// The next position after `position` where a field starts or ends (its first or last cell),
// walking forward once round the first 1679 positions; -1 when the form has no field.
std::int32_t NextFieldEdge(std::int32_t position, std::span<const char> form);
// The start of the field before `position`, walking backward once round the first 1680
// positions; -1 when the form has no field.
std::int32_t PrevFieldStart(std::int32_t position, std::span<const char> form);

// Paints a text on a screen row (0-24) in attribute 15: cut or padded to 80 characters, zero
// characters and line feeds shown as blanks.
void ShowFormLine(std::string_view text, std::int32_t row);

// Drops leading and trailing blanks.
void TrimBlanks(std::string& text);
// Drops every blank; returns the new length.
std::int32_t RemoveBlanks(std::string& text);
// Turns zero characters into blanks over the first `length` characters.
void ZeroToBlank(std::span<char> text, std::int32_t length);

// Sets the screen language number from the first letter: C 6, E 1, F 2, G 3, I 5, S 4; any
// other letter leaves it as it is.
void SetScreenLanguage(std::string_view language);

// A spare integer that the forms keep for a host.
void SetFormValue(std::int32_t value);
std::int32_t GetFormValue();

}  // namespace durno
