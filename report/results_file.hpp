// The named-results file: one named value, list or numbered message per line, for the host.
//
// The file is appended to, never emptied; every line ends in CR LF. Reals are printed with
// six decimals ("%f"), integers as their low 32 bits, neither depending on the locale. A name
// is written with exactly its given length (trailing blanks kept), up to a first zero byte;
// names are cut at 255 characters (127 for WriteNamedText), texts at 127. Every writer writes
// nothing while no file is open.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

// Opens the file for appending; when it cannot be opened the run goes on without results.
void OpenResultsFile(const char* path);
void CloseResultsFile();
// The named results are held and written in blocks; this writes out those held so far, so
// that the file can be read while it is open.
void FlushResultsFile();
bool resultsFileOpen();

// "name,12.300000,0"; nothing for 0 (a NaN is written).
void WriteNamedReal(std::string_view name, I64 nameLength, Real value);
// "name,42,0"; nothing when the low 32 bits are 0.
void WriteNamedInteger(std::string_view name, I64 nameLength, I64 value);
// name,"text",0 with each double quote of the text turned into the letters in and the text
// converted from the OEM to the ANSI code page; nothing when the text is empty or begins
// with a blank.
void WriteNamedText(std::string_view name, I64 nameLength, std::string_view text, I64 textLength);
// "name,0,n" with n the position of the last nonzero element among the first count, then one
// line per element 1..n: "1.000000, " or, for a zero, " , ". Nothing when n is 0.
void WriteNamedRealList(std::string_view name, I64 nameLength, std::span<const Real> values, I64 count);
// As WriteNamedRealList with 8-byte integers, element lines "42, ".
void WriteNamedIntegerList(std::string_view name, I64 nameLength, std::span<const I64> values, I64 count);

// kind 1 Warning, 2 Limit, 3 Error, 4 Suggestion, 5 Note:
// "Message,Warning; 226; 5;1.500000; 0;0.000000; 0,0" (number, component, first real, first
// integer, second real, second integer). Any other kind writes nothing.
void WriteResultMessage(I64 number, I64 kind, Real first, I64 firstInteger, Real second, I64 secondInteger,
                        I64 component);

// Each double quote becomes the two letters in (an inch mark becomes the word).
void ReplaceQuotesWithInch(std::string& text);

// The destination takes the source's characters before its first pair of consecutive blanks
// within its first n characters (all n when there is none); the rest of it is left as it was.
void CopyToDoubleBlank(std::span<char> destination, std::string_view source, I64 n);

// Writers of the same conventions that no run calls.
void WriteNamedRealAlways(std::string_view name, I64 nameLength, Real value);     // also for 0
void WriteNamedIntegerAlways(std::string_view name, I64 nameLength, I64 value);   // also for 0
void WriteResultsText(std::string_view text);  // the text up to a zero byte, no line end added
// As WriteNamedRealList, every element line 1..n "1.000000,F" with the element's flag.
void WriteNamedRealListFlagged(std::string_view name, I64 nameLength, std::span<const Real> values,
                               std::span<const char> flags, I64 count);
// Header with count itself and an element line "%f, " for every element; nothing for count 0.
void WriteNamedRealListAll(std::string_view name, I64 nameLength, std::span<const Real> values, I64 count);
void WriteNamedRealListFlaggedAll(std::string_view name, I64 nameLength, std::span<const Real> values,
                                  std::span<const char> flags, I64 count);
void WriteNamedIntegerListAll(std::string_view name, I64 nameLength, std::span<const std::int32_t> values,
                              I64 count);
// texts: count elements of width characters each, one after the other. n = the last element
// whose first character is neither blank nor zero; header "name,0,n", then for each element
// 1..n (cut at 255 characters, trailing blanks kept, quotes replaced, code page converted) a
// line "element", (quoted, a comma and a blank).
void WriteNamedTextList(std::string_view name, I64 nameLength, std::string_view texts, I64 width, I64 count);
// The line of WriteResultMessage and a line feed, into the destination; other kinds leave it.
void FormatResultMessage(std::string& destination, I64 number, I64 kind, Real first, I64 firstInteger, Real second,
                         I64 secondInteger, I64 component);

}  // namespace durno
