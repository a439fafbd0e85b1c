/*
 * Turns a report file into pages of 80-column character cells, and finds in such pages the ruled
 * lines and aligned values that a painter treats specially. Control runs through next, which reads
 * a line, has it classified, and then ends the page, sets the line aside or hands it to addRow.
 * The reader carries a held row, waiting drawings and the last sheet heading from one call to the
 * next, so its pages come in file order. The functions after it keep no state of their own;
 * several ask the current screen language, because that decides whether high bytes are box
 * characters.
 */
#include "report/print_page.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "frame/native_path.hpp"
#include "frame/trace.hpp"
#include "platform/profile.hpp"
#include "report/report_blocks.hpp"
#include "report/report_file.hpp"

namespace durno {

namespace {

constexpr std::string_view kDrawingLead = "$$$";
constexpr std::string_view kBracketBreak = "[Page break]";
constexpr std::string_view kSectionStartLead = "[Section Start] ";
// Applied after a QFD reference has been rewritten, so the report's name counts towards it.
constexpr std::size_t kReferenceLimit = 29;
// A report of more lines than this is not read further (a bound for the reading loop).
constexpr std::size_t kLineBound = 10'000'000;
constexpr int kChineseScreen = 6;

// The casts to unsigned char are needed because tolower is undefined for negative values, which
// bytes above 127 can be in a plain char.
bool startsWithAnyCase(std::string_view s, std::string_view lead) {
  if (s.size() < lead.size()) return false;
  for (std::size_t i = 0; i < lead.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(lead[i])))
      return false;
  return true;
}

// The result is a view into the caller's text and lives no longer than that. Tabs are not removed.
std::string_view withoutTrailingBlanks(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Off-page positions read as blanks, which lets callers look at neighbours without a check. Rows
// are not guarded: the cell before column 0 is column 79 of the row above, so callers test the
// row's limits themselves.
char cellAt(std::span<const char> page, int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= page.size()) return ' ';
  return page[static_cast<std::size_t>(position)];
}

bool blankCell(char c) { return c == ' ' || c == '\0'; }

}  // namespace

ReportLineKind classifyReportLine(std::string_view line, bool bracketBreakAnyCase) {
  if (startsWithAnyCase(line, kDrawingLead)) return ReportLineKind::Drawing;
  // Only the beginning of the line is compared, so text after the closing bracket does not matter.
  if (bracketBreakAnyCase ? startsWithAnyCase(line, kBracketBreak) : line.substr(0, kBracketBreak.size()) == kBracketBreak)
    return ReportLineKind::PageBreak;
  // The fixed lines are compared whole, so trailing blanks must go first. The leads further down
  // are tested on the untrimmed line, since "[Section Start] " ends in a blank that trimming would
  // remove when no name follows.
  const std::string_view trimmed = withoutTrailingBlanks(line);
  if (trimmed == kPageBreakLine) return ReportLineKind::PageBreak;
  if (trimmed == kComponentBreakLine || trimmed == kSectionEndLine) return ReportLineKind::Structure;
  if (line.substr(0, kSectionStartLead.size()) == kSectionStartLead) return ReportLineKind::Structure;
  if (line.substr(0, kSheetHeadingLead.size()) == kSheetHeadingLead) return ReportLineKind::Structure;
  return ReportLineKind::Row;
}

SheetHeading parseSheetHeading(std::string_view line) {
  SheetHeading h;
  if (line.substr(0, kSheetHeadingLead.size()) != kSheetHeadingLead) return h;
  line.remove_prefix(kSheetHeadingLead.size());
  std::string_view parts[3];
  for (std::size_t k = 0; k < 3; ++k) {
    // The third part is not searched for a tab and so takes the whole remainder, later tabs
    // included. With fewer tabs the missing parts stay empty: "A", tab, "B" gives a job and a run
    // date but no first line.
    const std::size_t tab = k < 2 ? line.find('\t') : std::string_view::npos;
    parts[k] = line.substr(0, tab);
    line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
  }
  h.job = std::string(withoutTrailingBlanks(parts[0]));
  h.runDate = std::string(withoutTrailingBlanks(parts[1]));
  h.firstLine = std::string(withoutTrailingBlanks(parts[2]));
  h.present = true;
  return h;
}

void PrintPage::clear() {
  // Blanking the cells here is what pads short rows, since addRow copies just the characters a
  // line has.
  text.fill(' ');
  markers.fill(' ');
  control.fill(' ');
  rows = 0;
  drawings.clear();
}

ReportPageReader::ReportPageReader(std::string_view reportPath, bool plainMode) : plain_(plainMode) {
  const std::string native = nativePath(reportPath);
  const std::string found = existingFile(native);
  // When nothing is found or the open fails, file_ stays null; isOpen then tells the caller, and
  // next returns false at once.
  if (!found.empty()) file_ = std::fopen(found.c_str(), "rb");
  std::string name(reportPath);
  const std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  // Searched after the folder is cut off, so a dot in a folder name is not taken for the
  // extension: "OUT.1\JOB7.LST" gives "JOB7".
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  reportName_ = name;
}

ReportPageReader::~ReportPageReader() {
  if (file_) std::fclose(file_);
}

// One line without its line end; the rest of a line longer than the limit is dropped.
bool ReportPageReader::readLine(std::string& line) {
  line.clear();
  if (!file_ || linesRead_ >= kLineBound) return false;
  // The unlocked read takes no lock on the stream, so one reader must not be used by two threads
  // at once.
  int c = getc_unlocked(file_);
  // End of file counts only before the first character, so a last line without a line feed is
  // still delivered.
  if (c == EOF) return false;
  ++linesRead_;
  while (c != EOF && c != '\n') {
    if (line.size() < kPrintLineLimit) line += static_cast<char>(c);
    c = getc_unlocked(file_);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Needs page.rows below 62, which next ensures before calling; a higher value would write past the
// arrays.
void ReportPageReader::addRow(PrintPage& page, std::string_view line) {
  const int r = page.rows;
  char* text = page.text.data() + static_cast<std::size_t>(r) * kPrintColumns;
  char* markers = page.markers.data() + static_cast<std::size_t>(r) * kPrintColumns;
  char control = ' ';
  if (plain_) {
    std::string row(line);
    for (char& c : row)
      if (c == '\0' || c == '\t' || c == '\n') c = ' ';
    std::copy_n(row.begin(), std::min<std::size_t>(row.size(), kPrintColumns), text);
    // Index 80 is column 81, the first character that does not fit the row.
    if (row.size() > static_cast<std::size_t>(kPrintColumns)) control = row[kPrintColumns];
  } else {
    const std::size_t tab = line.find('\t');
    const std::string_view part = line.substr(0, tab);
    // With the tab at index 84, characters 0 to 79 fill the row, 80 to 83 are dropped, index 85 is
    // the control character and the markers start at index 86.
    if (tab != std::string_view::npos && part.size() >= static_cast<std::size_t>(kPrintColumns)) {
      std::copy_n(part.begin(), kPrintColumns, text);
      if (tab + 1 < line.size()) control = line[tab + 1];
      // The length test is needed because substr throws when its start lies past the end, as it
      // would for a line ending in the tab.
      const std::string_view rest = tab + 2 < line.size() ? line.substr(tab + 2) : std::string_view();
      std::copy_n(rest.begin(), std::min<std::size_t>(rest.size(), kPrintColumns), markers);
    } else {
      std::copy_n(line.begin(), std::min<std::size_t>(line.size(), kPrintColumns), text);
    }
  }
  page.control[static_cast<std::size_t>(r)] = control;
  // Waiting drawings go to whichever row comes next, even if a page break lies between, so they
  // may land on a later page than the one being read when they were found.
  for (std::string& reference : pendingDrawings_) {
    PrintDrawing d;
    d.row = r;
    std::string ext;
    const std::size_t dot = reference.find('.');
    // Three characters after the first dot are compared, in any case. In a report named JOB7,
    // "plan.qfd 10 20" becomes "JOB7.QFD 10 20"; the box keeps its leading blank as the separator.
    if (dot != std::string::npos) ext = upper(reference.substr(dot + 1, 3));
    if (ext == "QFD") {
      // The reference's box (after the name) is kept; the name becomes the report's own
      // drawing file.
      const std::size_t blank = reference.find(' ');
      const std::string box = blank == std::string::npos ? std::string() : reference.substr(blank);
      d.reference = reportName_ + ".QFD" + box;
      d.number = ++drawingNumber_;
    } else {
      d.reference = reference;
    }
    if (d.reference.size() > kReferenceLimit) d.reference.resize(kReferenceLimit);
    page.drawings.push_back(std::move(d));
  }
  pendingDrawings_.clear();
  page.rows = r + 1;
}

bool ReportPageReader::next(PrintPage& page) {
  page.clear();
  std::string line;
  // Each turn takes one line (the held one or one read), so the lines of the file bound it.
  for (std::size_t turn = 0; turn <= kLineBound; ++turn) {
    // The held row meets a cleared page, so neither new-page test can hold it back again and it is
    // added.
    if (pendingLine_) {
      pendingLine_ = false;
      line = held_;
    } else if (!readLine(line)) {
      break;
    }
    const ReportLineKind kind = classifyReportLine(line, true);
    if (kind == ReportLineKind::Structure) {
      // A structure line does not end the page, and the heading stays in force until another one
      // is read.
      if (const SheetHeading h = parseSheetHeading(line); h.present) heading_ = h;
      continue;
    }
    if (kind == ReportLineKind::Drawing) {
      // Attached and waiting drawings are counted together, because the waiting ones may still
      // join this page: with 7 attached and 3 waiting, the next is refused.
      if (page.drawings.size() + pendingDrawings_.size() < static_cast<std::size_t>(kPrintDrawings))
        pendingDrawings_.push_back(line.substr(kDrawingLead.size()));
      else
        traceLine("report page holds more than 10 drawings; drawing " + line.substr(kDrawingLead.size()) +
                  " is not printed");
      continue;
    }
    if (kind == ReportLineKind::PageBreak) {
      // A break before any row is skipped, so several breaks in a row yield no empty pages.
      if (page.rows > 0) return true;
      continue;
    }
    // A row whose control character is 1 begins a new page, and so does a 63rd row.
    bool startsPage = page.rows >= kPrintRows;
    if (!plain_ && !startsPage) {
      // The same test for the tab as in addRow, so that both agree on which character is the
      // control character.
      const std::size_t tab = line.find('\t');
      startsPage = tab != std::string::npos && tab >= static_cast<std::size_t>(kPrintColumns) &&
                   tab + 1 < line.size() && line[tab + 1] == '1' && page.rows > 0;
    }
    // The row already read belongs to the next page. It is kept in held_ because the file cannot
    // give it again.
    if (startsPage && page.rows > 0) {
      pendingLine_ = true;
      held_ = line;
      return true;
    }
    addRow(page, line);
  }
  // The last page needs no break after it. Drawings still waiting here have no row to attach to
  // and are not delivered.
  return page.rows > 0;
}

int IsBoxChar(std::string_view text, std::size_t position) {
  if (position >= text.size()) return 0;
  const unsigned char c = static_cast<unsigned char>(text[position]);
  if (c == '|') return 1;
  if (c == '-') {
    auto joins = [&](std::size_t p) { return p < text.size() && (text[p] == '-' || text[p] == '|'); };
    // A lone "-" is left as text, so the sign in "-5" is not drawn as a rule, while both dashes in
    // "--" are.
    return (position > 0 && joins(position - 1)) || joins(position + 1) ? 1 : 0;
  }
  // The code page 437 box characters, which a Chinese screen reads as double-byte text (the
  // byte test first: the screen language is asked only of the few bytes it decides).
  if (c < 0xB3 || c > 0xDA || c == 0xD4 || c == 0xD7 || c == 0xD8) return 0;
  return GetScreenLanguage() == kChineseScreen ? 0 : 1;
}

int HorizontalJoint(std::string_view row, std::size_t column) {
  if (column >= row.size()) return kNoJoint;
  const unsigned char c = static_cast<unsigned char>(row[column]);
  const char left = column > 0 ? row[column - 1] : ' ';
  const char right = column + 1 < row.size() ? row[column + 1] : ' ';
  // In "|--|" the four cells give -1, 0, 0 and 1: the left bar starts the line, the dashes carry
  // it and the right bar ends it.
  if (c == '-') {
    const bool l = left == '-' || left == '|';
    const bool r = right == '-' || right == '|';
    if (l && r) return 0;
    if (l) return 1;
    if (r) return -1;
    return kNoJoint;
  }
  if (c == '|') {
    if (right == '-') return -1;
    if (left == '-') return 1;
    return kNoJoint;
  }
  if (GetScreenLanguage() == kChineseScreen) return kNoJoint;
  switch (c) {
    // The groups follow the arms of the code page 437 characters: both sides, right only, then
    // left only.
    case 0xC1: case 0xC2: case 0xC4: case 0xC5: return 0;
    case 0xC0: case 0xC3: case 0xDA: return -1;
    case 0xB4: case 0xBF: case 0xD9: return 1;
    default: return kNoJoint;
  }
}

int VerticalJoint(std::span<const char> page, int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= page.size()) return kNoJoint;
  const unsigned char c = static_cast<unsigned char>(page[static_cast<std::size_t>(position)]);
  if (c == '-' || c == '|') {
    const int column = position % kPrintColumns;
    const bool above = cellAt(page, position - kPrintColumns) == '|';
    const bool below = cellAt(page, position + kPrintColumns) == '|';
    if (above && below) return 0;
    // The column tests keep the first and last cells of a row from taking a dash of the
    // neighbouring row as their own.
    const bool dashBeside = (column > 0 && cellAt(page, position - 1) == '-') ||
                            (column + 1 < kPrintColumns && cellAt(page, position + 1) == '-');
    if (dashBeside && above) return 1;
    if (dashBeside && below) return -1;
    // Reached without a corner or crossing: a bar still carries a vertical line by itself, a dash
    // does not.
    return c == '|' ? 0 : kNoJoint;
  }
  if (GetScreenLanguage() == kChineseScreen) return kNoJoint;
  switch (c) {
    case 0xB3: case 0xB4: case 0xC3: case 0xC5: return 0;
    case 0xBF: case 0xC2: case 0xDA: return -1;
    case 0xC0: case 0xC1: case 0xD9: return 1;
    default: return kNoJoint;
  }
}

int IsDoubleByteLead(unsigned char byte) { return GetScreenLanguage() == kChineseScreen && byte > 159 ? 1 : 0; }

int IsNumberChar(char character) {
  return (character >= '0' && character <= '9') || character == '.' || character == '-' ? 1 : 0;
}

// Returns a column, not a cell number, so callers add the row's start. For a value in cells 165 to
// 170, position 170 gives column 5; a lower bound of 167 gives 7. The cell at the position itself
// is not tested.
int FindTextStart(std::span<const char> page, int position, int lowerBound) {
  const int rowStart = position - position % kPrintColumns;
  const int bound = std::max(rowStart, lowerBound);
  int first = position;
  while (first - 1 >= bound && !blankCell(cellAt(page, first - 1))) --first;
  return first - rowStart;
}

int FindTextEnd(std::span<const char> page, int position) {
  const int rowStart = position - position % kPrintColumns;
  int last = position;
  while (last + 1 < rowStart + kPrintColumns && !blankCell(cellAt(page, last + 1))) ++last;
  return last - rowStart;
}

// The page must consist of whole rows, since the "=" case views the full 80 cells of its row. With
// an empty marker text the marker reads as blank and only that case remains.
AlignedText GetAlignedText(std::string& out, std::span<const char> page, std::span<const char> markers,
                           int position, int lowerBound) {
  out.clear();
  AlignedText a;
  if (position < 0 || static_cast<std::size_t>(position) >= page.size()) return a;
  const int rowStart = position - position % kPrintColumns;
  const char marker = cellAt(markers, position);
  const char shown = cellAt(page, position);
  if (blankCell(shown)) return a;
  // A value that overran its field is not cut at the marker inside it: a "}" with the text
  // running on past it (other than into a field that begins in the next cell) ends no value,
  // and a "{" with the text coming into it from the left (other than after an "=" or the
  // end of a dot leader) begins none. Such a value stays in its run and is written whole
  // from where it starts.
  const int bound = std::max(rowStart, lowerBound);
  if (marker == '}') {
    const int next = position + 1;
    // With "}" at the 3 of "12345", the 4 follows directly, so no value is reported here and the
    // number is left to its run.
    if (next < rowStart + kPrintColumns && !blankCell(cellAt(page, next)) && cellAt(markers, next) != '{') return a;
  } else if (marker == '{') {
    const int before = position - 1;
    const char c = cellAt(page, before);
    // Two points are asked for because a single one may be a decimal point: "..12" may begin a
    // value at the 1, while "3.12" may not.
    const bool leaderEnd = c == '.' && before - 1 >= rowStart && cellAt(page, before - 1) == '.';
    if (before >= bound && !blankCell(c) && c != '=' && !leaderEnd) return a;
  }
  a.anchor = position;
  if (marker == '}') {
    a.kind = AlignKind::Right;
    a.first = rowStart + FindTextStart(page, position, lowerBound);
    a.last = position;
  } else if (marker == '{') {
    // A left-aligned value starts at its marker, so it cannot be shortened to respect the bound
    // and is given up.
    if (position < lowerBound) return a;
    a.kind = AlignKind::Left;
    a.first = position;
    a.last = rowStart + FindTextEnd(page, position);
  } else if (marker == '~') {
    a.kind = AlignKind::Centre;
    a.first = rowStart + FindTextStart(page, position, lowerBound);
    a.last = rowStart + FindTextEnd(page, position);
  } else if (shown == '=') {
    bool linesUp = false;
    // An "=" counts as aligned only with another in the same column within two rows; a solitary
    // one in running text gives no value.
    for (int d : {-2, -1, 1, 2}) {
      const int other = position + d * kPrintColumns;
      if (other >= 0 && static_cast<std::size_t>(other) < page.size() && page[static_cast<std::size_t>(other)] == '=')
        linesUp = true;
    }
    if (!linesUp) return a;
    // The text ending with the "=": back to two blanks in a row, the row's start, a box
    // character or the lower bound.
    const std::string_view row(page.data() + rowStart, kPrintColumns);
    int first = position;
    while (first - 1 >= bound) {
      const char c = cellAt(page, first - 1);
      if (IsBoxChar(row, static_cast<std::size_t>(first - 1 - rowStart))) break;
      // One blank is crossed and two stop the walk: from "ab  c d =" the text taken is "c d =". A
      // blank right at the bound also stops it.
      if (blankCell(c) && (first - 2 < bound || blankCell(cellAt(page, first - 2)))) break;
      --first;
    }
    while (first < position && blankCell(cellAt(page, first))) ++first;
    a.kind = AlignKind::Right;
    a.first = first;
    a.last = position;
  } else {
    return a;
  }
  // Both ends are inclusive, so out holds last - first + 1 characters.
  for (int p = a.first; p <= a.last; ++p) out += cellAt(page, p);
  return a;
}

int ReadPrintFormat() {
  // A missing entry comes back as the empty default and falls through to 1. The whole value must
  // match, so an extra blank inside it also gives 1.
  const std::string value = upper(platform::readProfileString("VUVIREVA.INI", "Print Format", "Output", ""));
  if (value == "2 PER 1") return 2;
  if (value == "4 PER 1") return 4;
  return 1;
}

}  // namespace durno
