#include "report/page_heading.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/run_environment.hpp"
#include "frame/trace.hpp"
#include "report/composer.hpp"
#include "report/report_blocks.hpp"
#include "report/report_file.hpp"

namespace durno {

namespace {

constexpr I64 kNoteUnit = 51;
constexpr I64 kNoteLinesPerPage = 18;
constexpr std::size_t kNoteRecordLength = 80;
constexpr I64 kTraceCell = 6;
constexpr std::size_t kHeadingLines = 5;
constexpr std::size_t kWordsPerHeadingLine = 20;
// Note counts and first pages beyond these cannot come from a real job; they are cut so that
// the line arithmetic stays exact.
constexpr double kCountLimit = 1.0e6;
constexpr I64 kFirstPageLimit = 1000;

struct PageHeadingState {
  bool fetched = false;
  Text<8> jobName;
  std::string blockId;
};

struct NotesState {
  I64 count = 0;
};

I64 truncatedCount(Real v) {
  const double d = static_cast<double>(v);
  if (!std::isfinite(d)) return 0;
  return static_cast<I64>(std::trunc(std::clamp(d, -kCountLimit, kCountLimit)));
}

// Heading line k (0-4) of TRCWRD: 20 words of 4 characters from word 1, 21, 41, 61 or 81.
std::string headingLine(const EngineState& st, std::size_t k) {
  std::string line;
  for (std::size_t w = 0; w < kWordsPerHeadingLine; ++w) line += st.trcwrd[k * kWordsPerHeadingLine + w].view();
  return line;
}

}  // namespace

std::string_view pageHeadingBlockId() { return engine().kept<PageHeadingState>().blockId; }

void K_PAGEHD(I64 number, I64 selector) {
  // 1.
  WritePageBreak();

  // 2. In a run a heading is the page break alone, except for the report's opening heading
  // (number 0, selector 0): that one is composed and printed in every run.
  EngineState& st = engine();
  const bool opening = number == 0 && selector == 0;
  if (!opening && st.unitno.consoleOnly == 1 && st.unitno.cell(kTraceCell) >= 1) return;

  // 3. The heading record, composed into the value line.
  PageHeadingState& ph = st.kept<PageHeadingState>();
  if (!ph.fetched) {
    ph.fetched = true;
    I64 status = 0;
    I64 unused = 0;
    Text<8> t2;
    Text<8> t3;
    ENVSRV(13, status, ph.jobName.span(), t2.span(), t3.span(), unused);
  }
  Text<2000>& vl = st.rptblock.valueLine;
  const I64 designCode = truncatedCount(st.jobctl(Jobctl::kDesignCode));
  RLINE3(kDelimitedUnit, "5", 0, vl, "W00L08", ph.jobName);
  if ((designCode == 3 || selector == -2) && number > 0) {
    st.jobctl(Jobctl::kPageCounter) += 1.0f;
    RLINE2(kDelimitedUnit, "6", 0, vl, {"E00L0000", st.jobctl(Jobctl::kPageCounter)});
  } else if (number > 0) {
    RLINE3(kDelimitedUnit, "6", 0, vl, {"I00L", number}, {"I00L", selector});
  }
  const I64 firstPage = truncatedCount(st.jobctl(Jobctl::kFirstPage));
  const char letter = firstPage >= 1 && firstPage <= 26 ? static_cast<char>('A' + firstPage - 1) : 'A';
  const std::string letterText(1, letter);
  RLINE(kDelimitedUnit, "6", 0,
        {vl, "W00L08", st.runid.job, "W00L08", st.runid.date, "W00L08", st.runid.time, "W00L01",
         std::string_view(letterText)});
  if (number != 0 || opening) {
    for (std::size_t k = 0; k < kHeadingLines; ++k) {
      const std::string line = headingLine(st, k);
      if (line.compare(0, 4, "!!!!") == 0) {
        RLINE2(kDelimitedUnit, "6", 0, vl, "B01");
      } else {
        RLINE3(kDelimitedUnit, "6", 0, vl, "W00L79", std::string_view(line).substr(0, 79));
      }
    }
  }

  if (number == 0) {
    ph.blockId = "K_MA0066";
  } else if (number > 0) {
    ph.blockId = designCode == 3 ? "K_DN0037" : "K_MA0038";
  } else {
    ph.blockId = "K_MA0079";
  }
  if (selector == -2 && number != 0) ph.blockId = "K_MA0014";
  if (selector == -1) ph.blockId = "K_MA0092";

  // The opening heading goes to the report, and its job name, run date and first heading line
  // go with it for the margins of the printed sheets.
  if (opening) {
    REPBLK("DO ", ph.blockId, vl.span(), st.rptblock.textLine.span(), st.rptblock.status.span());
    const std::string first = headingLine(st, 0);
    const std::string runDate = std::string(st.runid.date.trimmed()) + " " + std::string(st.runid.time.trimmed());
    WriteSheetHeading(ph.jobName.trimmed(), runDate, first.compare(0, 4, "!!!!") == 0 ? std::string_view() : first);
  }
}

void K_NOTES(I64 firstPage, I64 spare, std::string_view mode) {
  (void)spare;
  EngineState& st = engine();
  I64 status = 0;

  // 1.
  OPENCL(2, kNoteUnit, "FORT51", "TMP", 3, 80, 100, "DUDFOWZZ", status);
  OPENCL(1, kNoteUnit, "FORT51", "TMP", 3, 80, 100, "DUDFOWZZ", status);

  // 2.
  if (firstPage > kFirstPageLimit || firstPage < -kFirstPageLimit) {
    traceLine("K_NOTES: first page " + std::to_string(firstPage) + " is out of range; page 1 is printed");
    firstPage = 1;
  }
  I64 i = (firstPage - 1) * kNoteLinesPerPage;
  NotesState& ns = st.kept<NotesState>();
  const I64 count = truncatedCount(st.jobctl(Jobctl::kNoteLineCount));
  if (count > 0) ns.count = count;
  const I64 n = ns.count;

  // 3-4. One page, and a second when the count is above 18.
  ReportBlockArea& rb = st.rptblock;
  const int pages = n > kNoteLinesPerPage ? 2 : 1;
  for (int page = 0; page < pages; ++page) {
    RLINE1(kDelimitedUnit, "5", 0, rb.valueLine);
    for (I64 k = 0; k < kNoteLinesPerPage; ++k) {
      ++i;
      if (i > n) {
        RLINE2(kDelimitedUnit, "6", 0, rb.valueLine, "B01");
        continue;
      }
      std::array<char, kNoteRecordLength> record;
      record.fill(' ');
      const Io io = i >= 1 ? readRecord(kNoteUnit, i, std::as_writable_bytes(std::span<char>(record))) : Io::Error;
      if (io != Io::Ok) {
        traceLine("K_NOTES: note line " + std::to_string(i) + " cannot be read from FORT51; it is left out");
        continue;
      }
      RLINE3(kDelimitedUnit, "6", 0, rb.valueLine, "W00L79", std::string_view(record.data(), 79));
    }
    REPBLK(mode, "K_MA0042", rb.valueLine.span(), rb.textLine.span(), rb.status.span());
  }

  // 5.
  OPENCL(2, kNoteUnit, "FORT51", "TMP", 3, 80, 100, "DUDFOWZZ", status);
}

}  // namespace durno
