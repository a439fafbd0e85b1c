// Report block output: a report block's values filled into the page template of its block
// file and appended to the report file (or handed to the formatted-report library).
//
// A report writer composes the values of one block into the value line of RPTBLOCK (unit 99
// of the line composer) and hands the block to REPBLK with a mode and a block id. The block
// id "K_MB0027" names the family K_MB, whose block file K_MB.<language> and index file
// K_MBINDX.<language> lie in DAT\LAN\ of the program folder, and the record number 27 in it.
// The record holds two header lines and a page template of 24 rows of 80 columns: columns 1-79
// hold text and field markers, column 80 the row's control character (see report_file.hpp).
//
// Field markers take the value line's fields in the order they stand on the page, row by row:
//   "{"  a left-aligned field starting at the marker;
//   "}"  a right-aligned field ending at the marker;
//   "`" and "~"  a field centred on the marker (it starts floor(length/2) before it);
//   "#" and "@"  placeholders that take no value; they print as blanks.
// A note span "[[...]]" within a row serves the screen forms and prints as blanks.
//
// A block missing in the block language's file is taken from the English file; missing there
// too, it is skipped (with a trace line).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace durno {

inline constexpr std::size_t kPageRows = 24;
inline constexpr std::size_t kPageColumns = 80;
inline constexpr std::size_t kPageSize = kPageRows * kPageColumns;  // 1920
inline constexpr std::size_t kScreenRows = 25;
inline constexpr std::size_t kScreenSize = kScreenRows * kPageColumns;  // 2000
// A block record holds at most this many bytes (as read: the record and the first byte of
// the next one); the block text work area holds two more.
inline constexpr std::size_t kBlockRecordLimit = 2050;
inline constexpr std::size_t kBlockTextSize = 2052;
// The header lines end at the second line feed, or after this many characters.
inline constexpr std::size_t kHeaderLimit = 164;
// Drawing references are looked for in the header's first characters only.
inline constexpr std::size_t kHeaderReferenceLimit = 159;
// An index file holds at most this many entries (one per record).
inline constexpr std::size_t kIndexCapacity = 200;
inline constexpr std::size_t kDrawingListCapacity = 255;
inline constexpr std::size_t kHeaderFieldCount = 12;
inline constexpr std::size_t kHeaderFieldWidth = 8;
inline constexpr std::size_t kFlagCount = 13;
// The value line is read within its first 2000 characters; its end character (CHAR(25))
// must stand at position 1998 (from 0) at the latest, or the line counts as empty.
inline constexpr std::size_t kValueLineLimit = 2000;
inline constexpr std::size_t kLastLineEndPosition = 1998;

// One report block. mode: the zero-terminated 3-character mode: first letter S switches the
// block language to the one the id names ("FRENCH"); first letter D prints, except "DN" and
// "DL"; any other first letter ("PFU") does nothing. blockId: the zero-terminated 8-character
// id ("K_MB0027"). valueLine: the block's values, each ended by CHAR(3), the whole ended by
// CHAR(25); it is read, never written. textLine: drawing references (empty in a run).
// status: set to "S" after a mode-S call and left otherwise.
void WriteReportBlock(const char* mode, const char* blockId, std::span<const char> valueLine,
                      std::span<const char> textLine, std::span<char> status);

// Hands one report block to the block writer: the mode as 3 characters (such as "DO "), the
// block id as 8. The status receives the writer's status ("S" after a mode-S call, blanks
// otherwise), blank-filled to its length.
void REPBLK(std::string_view mode, std::string_view blockId, std::span<const char> valueLine,
            std::span<const char> textLine, std::span<char> status);

// Results of ReadBlockText.
inline constexpr std::int32_t kBlockRead = 0;
inline constexpr std::int32_t kNoIndexFile = -1;
inline constexpr std::int32_t kShortIndexFile = -2;
inline constexpr std::int32_t kRecordBeyondIndex = -3;  // also a record number below 1
inline constexpr std::int32_t kNoBlockFile = -4;
inline constexpr std::int32_t kIndexOutsideFile = -5;   // the index does not fit the block file

// Reads record `record` of the block file named (8 characters such as "K_MB.ENG") into the
// buffer, which is first blanked whole. The index file (K_MBINDX.ENG) is read again only when
// the name differs from the one whose entries are held. Both files are looked for in
// DAT\LAN\ of the program folder, then under the bare name in the current folder. An index
// entry that would read outside the block file, backwards or more than 2050 bytes is a
// failure, as is a buffer too small for the record.
std::int32_t ReadBlockText(std::string_view blockFileName, std::span<char> buffer, std::int32_t record);

// Splits a block text into its header and its page template (1920 characters, blank where
// the text holds nothing). flags: 13 characters; headerFields: 12 fields of 8 characters.
// Drawing references of the header are appended to the block's drawing-reference list.
// cursor: for a mode whose first letter is not D, the page position (from 0) of a " _F" or
// " _P" underscore (stored as a blank); -1 when there is none. A page line longer than 80
// characters is cut at 80: it never runs into the next row.
void LoadBlockTemplate(std::string_view mode, std::span<const char> blockText, std::span<char> pageTemplate,
                       std::span<char> flags, std::span<char> headerFields, std::int32_t& cursor);

// Fills the value line's fields into the template's markers, giving the printed page (1920).
// A value is written over the page at its marker; one that would pass column 79 of its row
// or begin before column 1 is moved (whole) within columns 1-79 of that row, with a trace
// line, so it never reaches another row or a control character. Each row's column 80 keeps
// the template's control character. The screen record gets a copy of the value line and,
// for each page position, where the field placed there starts in it.
void MergeBlockValues(std::span<char> page, std::span<const char> pageTemplate, std::span<const char> valueLine);

// The length of the note span "[[...]]" at or around page position `position` (from 0)
// within its row, 0 when there is none. number: the span text's first non-blank character
// less 64 (A is 1); name: the characters after it up to the next blank.
std::int32_t FindNoteSpan(std::int32_t position, std::span<const char> page, std::int32_t& number,
                          std::string& name);

// Replaces the DOS box-drawing bytes in place: lines, corners and crossings become '|', the
// horizontal line '-', superscript two '2'.
void ConvertBoxChars(std::span<char> text);

// Hands a block to the formatted-report library: -1 when its template file (a name such as
// "K_MB.RENG" in DAT\LAN\ of the program folder) does not exist, else 1.
std::int32_t ParseBlockRTF(std::string_view templateFileName, std::string_view blockId,
                           std::span<const char> valueLine);

// out: 1 when the formatted-report library is on, else 0.
void QueryRTFEnabled(std::int32_t& out);
// Flag out: 1 when the report goes to the formatted-report library, else 0. Only the low
// 32 bits of the flag are written; the high half stays as it was.
void RTFQRY(std::int64_t& flag);

// The program folder followed by "DAT\LAN\" or "DAT\PDA\" (engine texts).
void GetLanFolder(std::string& buffer);
void GetPdaFolder(std::string& buffer);

// The screen language number: 0 until the screen forms set it (1 ENG ... 6 CHI).
std::int32_t GetScreenLanguage();

// The record number of a block id: the decimal number in its last four characters (leading
// blanks skipped, reading stops at the first non-digit); 0 when there is none.
std::int32_t blockRecordNumber(std::string_view blockId);

// What the block writer leaves for the report file writer and the screen layer: the screen
// buffer (25 rows of 80, the unfilled template's rows 1-23 of the last block, markers
// included), a copy of the last merged value line with, for each page position, where its
// field starts in it (-1 where no field was placed), the drawing-reference list of the block
// being written, and the screen language number.
struct ScreenRecord {
  // A constructor of its own: a value-initialised record (kept<T>()) is then set once by its
  // member initialisers, not zeroed whole first.
  ScreenRecord() {}
  std::array<char, kScreenSize> buffer{};
  std::array<char, kValueLineLimit> valueLine{};
  std::array<std::int32_t, kScreenSize> fieldStart{};
  std::string drawingReferences;  // at most 255 characters
  std::int32_t screenLanguage = 0;
};
ScreenRecord& screenRecord();

// Test seam: while set, WriteReportBlock hands its arguments to the fixture instead of
// writing the block. Null removes it. The fixture belongs to the current engine state:
// every fresh state starts without one.
using BlockWriterFixture = std::function<void(const char* mode, const char* blockId, std::span<const char> valueLine,
                                              std::span<const char> textLine, std::span<char> status)>;
void setBlockWriterFixture(BlockWriterFixture fixture);

}  // namespace durno
