// A report-output run in miniature for the block writer, report file, page heading, report
// writer and driver tests: a fresh state, quiet host, and folders of its own for the program
// (block files), the job (the report file), the temporary files and the profile file; and the
// blocks handed to the block writer, captured with their fields.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/vocabulary.hpp"
#include "platform/formatted_report.hpp"
#include "platform/message_box.hpp"
#include "platform/profile.hpp"
#include "report/composer.hpp"
#include "report/report_blocks.hpp"
#include "report/report_file.hpp"
#include "test_support.hpp"

namespace durno::test {

class ReportFixture {
 public:
  explicit ReportFixture(std::string prefix = "AB", std::string programFolder = "")
      : tmpdir(tmp.path().string()), prefix_(std::move(prefix)) {
    EngineState& st = scoped.state();
    st.startup.programFolder = programFolder.empty() ? prog.str() : programFolder;
    st.startup.jobFolder = job.str();
    st.startup.tempFolder = tmp.str();
    st.startup.prefix = prefix_;
    st.runenv.programFolder.assign(st.startup.programFolder);
    st.runenv.jobFolder.assign(job.str());
    st.runenv.tempFolder.assign(tmp.str());
    st.runenv.prefix.assign(prefix_);
    for (std::int64_t k = 1; k <= 50; ++k) st.unitno.cell(k) = 50 + k;
    st.unitno.filled = 1;
    st.unitno.consoleOnly = 1;
    std::filesystem::create_directories(prog.path() / "DAT" / "LAN");
    std::filesystem::create_directories(prog.path() / "DAT" / "PDA");
    writeFile(prog.file("DAT/PDA/G_ENGLIS.PDA"), "");
    platform::setProfileFolder(profiles.path().string());
    platform::standardMessageBoxes().stream = nullptr;
    platform::standardMessageBoxes().shown.clear();
  }
  ~ReportFixture() {
    platform::setProfileFolder("");
    platform::setFormattedReport(nullptr);
    platform::standardMessageBoxes().shown.clear();
  }
  ReportFixture(const ReportFixture&) = delete;
  ReportFixture& operator=(const ReportFixture&) = delete;

  EngineState& state() { return scoped.state(); }
  std::string qvoPath() const { return job.file((prefix_.empty() ? "OUTPUT" : prefix_) + ".QVO"); }
  // The report file as a reader after the report pass sees it (the open file written out).
  std::string qvo() const {
    FinishReportFile();
    return readFile(qvoPath());
  }
  // The report file's lines without their CR LF (every line must end with CR LF).
  std::vector<std::string> qvoLines() const { return crLfLines(qvo(), "the report file"); }
  // The page breaks written to the report file so far.
  int pageBreaks() const {
    int n = 0;
    for (const std::string& line : qvoLines()) n += line.find(" Page Break ") != std::string::npos ? 1 : 0;
    return n;
  }

  // Writes a block file and its index into DAT/LAN of the program folder, the index by the
  // reader's rule: 0 for record 1, then each record's first byte less one.
  void writeBlocks(const std::string& family, const std::string& language, const std::vector<std::string>& records) {
    std::string file;
    std::string index;
    for (std::size_t n = 0; n < records.size(); ++n) {
      const std::uint32_t e = n == 0 ? 0u : static_cast<std::uint32_t>(file.size() - 1);
      for (int k = 0; k < 4; ++k) index += static_cast<char>((e >> (8 * k)) & 0xFF);
      file += records[n];
    }
    writeFile(prog.file("DAT/LAN/" + family + "." + language), file);
    writeFile(prog.file("DAT/LAN/" + family + "INDX." + language), index);
  }

  QuietHost quiet;
  ScopedEngineState scoped;
  TempDir prog;
  TempDir job;
  TempDir tmp;
  TempDir profiles;
  ScopedTmpDir tmpdir;

 private:
  std::string prefix_;
};

// The fields of a value line: the texts before each field separator, up to the line end.
inline std::vector<std::string> valueLineFields(std::span<const char> line) {
  const std::string_view v(line.data(), line.size());
  const std::size_t end = v.find(kLineEnd);
  std::vector<std::string> out;
  std::size_t at = 0;
  for (std::size_t e; (e = v.find(kFieldSeparator, at)) < end; at = e + 1) out.emplace_back(v.substr(at, e - at));
  return out;
}

// A block as the block writer received it.
struct CapturedBlock {
  std::string mode;
  std::string id;
  std::vector<std::string> fields;  // of the value line, in order
  int pageBreaksBefore = 0;         // as the capture's `noted` hook counts them
};

// Takes the place of the block writer in the current state for its life, keeping every block
// handed to it; `noted`, when given, adds to each block as it comes.
class BlockCapture {
 public:
  explicit BlockCapture(std::function<void(CapturedBlock&)> noted = {}) {
    setBlockWriterFixture([this, noted](const char* mode, const char* id, std::span<const char> values,
                                        std::span<const char>, std::span<char>) {
      blocks.push_back({mode, id, valueLineFields(values), 0});
      if (noted) noted(blocks.back());
    });
  }
  ~BlockCapture() { setBlockWriterFixture(nullptr); }
  BlockCapture(const BlockCapture&) = delete;
  BlockCapture& operator=(const BlockCapture&) = delete;

  std::vector<std::string> ids() const {
    std::vector<std::string> out;
    for (const CapturedBlock& b : blocks) out.push_back(b.id);
    return out;
  }
  // The first block of the id, or null.
  const CapturedBlock* find(const std::string& id) const {
    for (const CapturedBlock& b : blocks)
      if (b.id == id) return &b;
    return nullptr;
  }
  // The value-line fields of the first block of the id; none when there is no such block.
  std::vector<std::string> fieldsOf(const std::string& id) const {
    const CapturedBlock* b = find(id);
    return b ? b->fields : std::vector<std::string>{};
  }
  bool has(const std::string& id) const { return find(id) != nullptr; }

  std::vector<CapturedBlock> blocks;
};

// A block record: two header lines and the page rows given (each at most 80 characters,
// column 80 the control character), then empty rows up to 24.
inline std::string blockRecord(const std::vector<std::string>& rows, const std::string& header1 = "",
                               const std::string& header2 = "") {
  std::string out = header1 + "\n" + header2 + "\n";
  for (std::size_t r = 0; r < 24; ++r) out += (r < rows.size() ? rows[r] : std::string()) + "\n";
  return out;
}

// A row: the text in columns 1-79 and the control character in column 80.
inline std::string row(const std::string& text, char control) {
  std::string r = text;
  r.resize(79, ' ');
  return r + control;
}

// A page of 24 x 80 blanks with texts placed at (row, column), both from 1.
struct Page {
  std::string cells = std::string(1920, ' ');
  Page& at(std::size_t r, std::size_t c, const std::string& text) {
    cells.replace((r - 1) * 80 + (c - 1), text.size(), text);
    return *this;
  }
  std::string rowText(std::size_t r) const { return cells.substr((r - 1) * 80, 80); }
};

// Writes one line of the report vocabulary K_KVOS of the current run, blank-filled to the
// section's line length.
inline void setKvosLine(int section, int line, std::string_view text) {
  const VocabularyEntry& e = kVocabularyTable[kKvosEntry];
  const auto at = static_cast<std::size_t>(e.linePosition(section, line));
  for (int i = 0; i < e.lineLength(section); ++i)
    vocabularyAreas().kvos.at(at + static_cast<std::size_t>(i)) =
        static_cast<std::size_t>(i) < text.size() ? text[static_cast<std::size_t>(i)] : ' ';
}

// Writes one line of the report vocabulary K_KVOD of the current run, blank-filled to the
// section's line length.
inline void setKvodLine(int section, int line, std::string_view text) {
  const VocabularyEntry& e = kVocabularyTable[kKvodEntry];
  const auto at = static_cast<std::size_t>(e.linePosition(section, line));
  for (int i = 0; i < e.lineLength(section); ++i)
    vocabularyAreas().kvod.at(at + static_cast<std::size_t>(i)) =
        static_cast<std::size_t>(i) < text.size() ? text[static_cast<std::size_t>(i)] : ' ';
}

// The fields of a captured block as one text, each in brackets: "[a][b]".
inline std::string joinedFields(const std::vector<std::string>& fields) {
  std::string out;
  for (const std::string& f : fields) out += "[" + f + "]";
  return out;
}

}  // namespace durno::test
