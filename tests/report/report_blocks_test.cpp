// The block writer: merging values into page templates, reading block records through their
// index, the template loader, the language fall-back, the modes and the formatted-report path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/bridge.hpp"
#include "frame/language.hpp"
#include "report/loaded_drawings.hpp"
#include "report/report_blocks.hpp"
#include "report_fixture.hpp"

namespace durno {
namespace {

using test::Page;
using test::ReportFixture;

constexpr char F = '\x03';  // ends a field
constexpr char E = '\x19';  // ends the value line

std::string merged(const Page& tmpl, const std::string& values) {
  std::string page(kPageSize, '?');
  MergeBlockValues(page, tmpl.cells, values);
  return page;
}

std::string cols(const std::string& page, std::size_t row, std::size_t first, std::size_t last) {
  return page.substr((row - 1) * 80 + first - 1, last - first + 1);
}

TEST(MergeBlockValuesTest, MarkersTakeTheFieldsInPageOrder) {
  ScopedEngineState scoped;
  Page t;
  t.at(1, 20, "}").at(1, 30, "{");               // 12.5 ends at 20, ABC starts at 30
  t.at(2, 40, "~");                              // five characters centred: 38-42
  t.at(3, 40, "`");                              // four characters centred: 38-41
  t.at(4, 1, "{").at(4, 10, "{").at(4, 20, "{");  // the middle field is empty
  t.at(5, 5, "#@").at(5, 10, "Total [[A NOTE]] ok");
  t.at(6, 1, "{").at(6, 20, "{").at(6, 30, "{");  // a value holding a note span; a last
                                                 // field cut off by the line's end
  const std::string values = std::string("12.5") + F + "ABC" + F + "ABCDE" + F + "ABCD" + F + "A" + F + F + "C" + F +
                             "[[x]]" + F + "LAST" + E + "NEVER" + F;
  const std::string p = merged(t, values);

  EXPECT_EQ(cols(p, 1, 16, 33), " 12.5         ABC ");
  EXPECT_EQ(cols(p, 2, 37, 43), " ABCDE ");
  EXPECT_EQ(cols(p, 3, 37, 42), " ABCD ");
  EXPECT_EQ(cols(p, 4, 1, 21), "A                  C ");
  EXPECT_EQ(cols(p, 5, 1, 30), std::string(9, ' ') + "Total            ok  ");
  EXPECT_EQ(cols(p, 6, 1, 35), std::string(19, ' ') + "LAST" + std::string(12, ' '));
  // Nothing but the fields and the template's text.
  for (std::size_t r = 7; r <= 24; ++r) EXPECT_EQ(test::Page().rowText(r), p.substr((r - 1) * 80, 80)) << r;

  // The screen layer learns where each placed field starts in the value line.
  const ScreenRecord& sr = screenRecord();
  EXPECT_EQ(sr.fieldStart[16], 0);         // "12.5" at row 1 column 17
  EXPECT_EQ(sr.fieldStart[29], 5);         // "ABC" at column 30
  EXPECT_EQ(sr.fieldStart[15], -1);
  EXPECT_EQ(std::string(sr.valueLine.data(), 4), "12.5");
}

TEST(MergeBlockValuesTest, WhereTheValueLineEnds) {
  // The end character must stand at position 1998 (from 0) at the latest; a line without it
  // in that reach fills no marker.
  struct Case {
    std::string values;
    std::string expected;  // row 1, columns 1-3
  };
  const std::string first = std::string("X") + F;
  const Case cases[] = {
      {first + std::string(1996, 'Y') + E, "X  "},        // end at 1998
      {first + std::string(1997, 'Y') + E, "   "},        // end at 1999: empty
      {first + std::string(2100, 'Y'), "   "},            // no end at all
      {std::string(1, E), "   "},                         // no values
      {std::string("A\0B", 3) + F + E, "A B"},            // a zero character prints blank
  };
  for (const Case& c : cases) {
    ScopedEngineState scoped;
    Page t;
    t.at(1, 1, "{");
    EXPECT_EQ(cols(merged(t, c.values), 1, 1, 3), c.expected) << c.values.size();
  }
}

TEST(MergeBlockValuesTest, AValueNeverLeavesItsRowNorTakesTheControlColumn) {
  ScopedEngineState scoped;
  Page t;
  t.at(1, 3, "}");                    // 6 characters would start before column 1
  t.at(2, 75, "{").at(2, 80, "X");    // 8 characters would run over column 79 into 80
  t.at(3, 1, "NEXT ROW");
  t.at(4, 40, "~").at(4, 80, "U");    // 80 characters centred at 40: longer than a row
  const std::string long79(79, 'L');
  const std::string p = merged(t, std::string("ABCDEF") + F + "12345678" + F + long79 + "L" + E);
  EXPECT_EQ(cols(p, 1, 1, 7), "ABCDEF ");
  EXPECT_EQ(cols(p, 2, 70, 80), "  12345678X");
  EXPECT_EQ(cols(p, 3, 1, 10), "NEXT ROW  ");
  EXPECT_EQ(cols(p, 4, 1, 80), std::string(79, '*') + "U");
  const auto& log = scoped.state().traceLog;
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.rfind("MergeBlockValues:", 0) == 0; }),
            3);
}

TEST(MergeBlockValuesTest, AValueTooWideForItsFieldShortensOrPrintsAsterisksNeverRunsIntoText) {
  // Row 1: "P" at 1, a marker at 3, "T" at 10: the field is columns 3-8 (a blank kept before
  // the label). Row 2: two markers at 1 and 6: the first field is columns 1-4.
  struct Case {
    std::string first, second, row1, row2;
  };
  const Case cases[] = {
      {"123456", "XY", "P 123456 T", "     XY"},
      {"1.0E+38 psi", "XY", "P ****** T", "     XY"},
      // A number too long for its room keeps as many digits as fit.
      {"-8.7746E+08", "XY", "P -9E+08 T", "     XY"},
      {"7.1193E+08", "XY", "P 7E+08  T", "     XY"},
      {"ABCD", "XY", "P ABCD   T", "     XY"},
  };
  for (const Case& c : cases) {
    ScopedEngineState scoped;
    Page t;
    t.at(1, 1, "P").at(1, 3, "{").at(1, 10, "T");
    t.at(2, 1, "{").at(2, 6, "{");
    const std::string p = merged(t, c.first + F + "ABCDEFG" + F + c.second + E);
    EXPECT_EQ(cols(p, 1, 1, 10), c.row1) << c.first;
    EXPECT_EQ(cols(p, 2, 1, 7), "****" + c.row2.substr(4)) << c.first;
  }
}

// A page and template shorter than a page, each ending inside a run of sixteen characters:
// the template's text past the page's end still bounds a field, nothing past the page is
// written, and a field's room runs to column 79 where the template has ended.
TEST(MergeBlockValuesTest, APageAndTemplateShorterThanAPage) {
  std::string tmpl(90, ' ');
  tmpl[0] = 'P';
  tmpl[2] = '{';
  tmpl[9] = 'T';
  tmpl[80] = '{';              // row 2, column 1
  tmpl.replace(85, 5, "ABCDE");  // past the page: the field is columns 1-4 of row 2
  const struct {
    std::string value, row2;
  } cases[] = {{"XY", "XY   ?"}, {"XYZWV", "**** ?"}};
  for (const auto& c : cases) {
    ScopedEngineState scoped;
    std::string page(86, '?');
    MergeBlockValues(std::span<char>(page).first(85), tmpl, std::string("123456") + F + c.value + F + E);
    EXPECT_EQ(page.substr(0, 10), "P 123456 T") << c.value;
    EXPECT_EQ(page.substr(80), c.row2) << c.value;
  }
  // A template that ends inside row 1: the field takes columns 1-79 of it.
  ScopedEngineState scoped;
  std::string page(40, '?');
  MergeBlockValues(page, std::string(40, ' ').replace(20, 1, "~"), std::string(70, 'W') + E);
  EXPECT_EQ(page, std::string(40, 'W'));
}

// --- Block records and their index ---

TEST(ReadBlockTextTest, RecordsAtTheirIndexOffsets) {
  ReportFixture fx;
  const std::string r1 = test::blockRecord({"FIRST"});
  const std::string r2 = test::blockRecord({"SECOND"});
  const std::string r3 = test::blockRecord({"THIRD"}) + std::string(3000, 'J');  // the last record runs on
  fx.writeBlocks("K_TS", "ENG", {r1, r2, r3});
  // Entry 1 holds 3: record 1 is still read from offset 0 (its length is entry 2 - entry 1 + 1).
  std::string index = test::readFile(fx.prog.file("DAT/LAN/K_TSINDX.ENG"));
  index[0] = 3;
  test::writeFile(fx.prog.file("DAT/LAN/K_TSINDX.ENG"), index);

  std::array<char, kBlockTextSize> buf;
  ASSERT_EQ(ReadBlockText("K_TS.ENG", buf, 1), kBlockRead);
  EXPECT_EQ(std::string(buf.data(), 7), "\n\nFIRST");
  ASSERT_EQ(ReadBlockText("K_TS.ENG", buf, 2), kBlockRead);
  // Record 2 and the first byte of record 3, then blanks.
  EXPECT_EQ(std::string(buf.data(), r2.size() + 2), r2 + "\n ");
  ASSERT_EQ(ReadBlockText("K_TS.ENG", buf, 3), kBlockRead);
  EXPECT_EQ(std::string(buf.data(), 8), "\n\nTHIRD\n");
  EXPECT_EQ(buf[kBlockRecordLimit - 1], 'J');  // read up to 2050 bytes
  EXPECT_EQ(buf[kBlockRecordLimit], ' ');

  // The index is read again only for another block file: with it gone, K_TS still reads.
  std::filesystem::remove(fx.prog.file("DAT/LAN/K_TSINDX.ENG"));
  EXPECT_EQ(ReadBlockText("K_TS.ENG", buf, 2), kBlockRead);
  // A failed index read keeps the entries held.
  EXPECT_EQ(ReadBlockText("K_ZZ.ENG", buf, 1), kNoIndexFile);
  EXPECT_EQ(ReadBlockText("K_TS.ENG", buf, 2), kBlockRead);
}

TEST(ReadBlockTextTest, ABadIndexIsAFailureNotACrash) {
  const std::string rec = test::blockRecord({"TEXT"});
  const auto le = [](std::vector<std::int32_t> v) {
    std::string s;
    for (std::int32_t e : v)
      for (int k = 0; k < 4; ++k) s += static_cast<char>((static_cast<std::uint32_t>(e) >> (8 * k)) & 0xFF);
    return s;
  };
  struct Case {
    const char* what;
    std::string index;  // "" writes no index file
    bool blockFile;
    std::int32_t record;
    std::int32_t expected;
  };
  const std::int32_t second = static_cast<std::int32_t>(rec.size()) - 1;
  const Case cases[] = {
      {"no index", "", true, 1, kNoIndexFile},
      {"index of 3 bytes", "abc", true, 1, kShortIndexFile},
      {"record past the count", le({0, second}), true, 3, kRecordBeyondIndex},
      {"record 0", le({0, second}), true, 0, kRecordBeyondIndex},
      {"no block file", le({0, second}), false, 1, kNoBlockFile},
      {"entry past the file", le({0, second, 50000}), true, 2, kIndexOutsideFile},
      {"last entry past the file", le({0, 50000}), true, 2, kIndexOutsideFile},
      {"entries backwards", le({0, second, 10}), true, 2, kIndexOutsideFile},
      {"record over 2050 bytes", le({0, 1, 3000}), true, 2, kIndexOutsideFile},
      {"negative entry", le({0, -100, second}), true, 2, kIndexOutsideFile},
      {"record 201 of 201 entries", le(std::vector<std::int32_t>(201, 0)), true, 201, kRecordBeyondIndex},
  };
  for (const Case& c : cases) {
    ReportFixture fx;
    // The block file: two records and room for the big-record case.
    std::string file = rec + rec + std::string(3000, ' ');
    if (c.blockFile) test::writeFile(fx.prog.file("DAT/LAN/K_TS.ENG"), file);
    if (!c.index.empty()) test::writeFile(fx.prog.file("DAT/LAN/K_TSINDX.ENG"), c.index);
    std::array<char, kBlockTextSize> buf;
    buf.fill('?');
    EXPECT_EQ(ReadBlockText("K_TS.ENG", buf, c.record), c.expected) << c.what;
    EXPECT_TRUE(std::all_of(buf.begin(), buf.end(), [](char ch) { return ch == ' '; })) << c.what;
    // Through the writer: the block is left out, the report file stays untouched.
    const std::string values(1, E);
    char id[16];
    std::snprintf(id, sizeof id, "K_TS%04d", static_cast<int>(c.record));
    WriteReportBlock("DO ", id, values, "", {});
    EXPECT_FALSE(std::filesystem::exists(fx.qvoPath())) << c.what;
  }
}

TEST(ReadBlockTextTest, ABlankedBufferLeavesNoRowsOfTheBlockBefore) {
  ReportFixture fx;
  std::vector<std::string> full(24, std::string(79, 'A') + " ");
  fx.writeBlocks("K_TS", "ENG", {test::blockRecord(full), "\n\nSHORT\n"});
  std::array<char, kBlockTextSize> buf;
  ASSERT_EQ(ReadBlockText("K_TS.ENG", buf, 1), kBlockRead);
  ASSERT_EQ(ReadBlockText("K_TS.ENG", buf, 2), kBlockRead);
  std::string tmpl(kPageSize, '?');
  std::array<char, kFlagCount> flags;
  std::array<char, kHeaderFieldCount * kHeaderFieldWidth> fields;
  std::int32_t cursor = 0;
  LoadBlockTemplate("DO ", buf, tmpl, flags, fields, cursor);
  EXPECT_EQ(tmpl.substr(0, 5), "SHORT");
  EXPECT_EQ(tmpl.find('A'), std::string::npos);
  EXPECT_EQ(tmpl.find_first_not_of(' ', 5), std::string::npos);
}

TEST(LoadBlockTemplateTest, HeaderReferencesFlagsAndPageRows) {
  ScopedEngineState scoped;
  test::TempDir prog;  // holds the one drawing the header names that exists
  scoped.state().startup.programFolder = prog.str();
  test::writeFile(prog.file("PLATE.QVD"), "M   10000   10000\r\n");
  const std::string h1 = "<PLATE.QVD 50 3 79 14> {B.WMF 1 2 3 4}";
  std::string h2 = "YNYNYNYNYNYNY";
  h2.resize(20, ' ');
  h2 += "FIELD007";
  const std::string text = h1 + "\r\n" + h2 + "\n" + "ROW\r ONE\n" + std::string(85, 'W') + "\n" +
                           "Enter _F here and _P there, _X stays\n";
  std::string tmpl(kPageSize, '?');
  std::array<char, kFlagCount> flags;
  std::array<char, kHeaderFieldCount * kHeaderFieldWidth> fields;
  std::int32_t cursor = 0;

  LoadBlockTemplate("DO ", text, tmpl, flags, fields, cursor);
  EXPECT_EQ(screenRecord().drawingReferences, "<PLATE.QVD 50 3 79 14>{B.WMF 1 2 3 4}");
  EXPECT_EQ(std::string(flags.data(), flags.size()), "YNYNYNYNYNYNY");
  EXPECT_EQ(std::string(fields.data() + 6 * 8, 8), "FIELD007");
  EXPECT_EQ(tmpl.substr(0, 8), "ROW ONE ");             // the carriage return is dropped
  EXPECT_EQ(tmpl.substr(80, 80), std::string(80, 'W'));  // cut at 80: row 3 is the next line
  EXPECT_EQ(tmpl.substr(160, 36), "Enter  F here and  P there, _X stays");
  EXPECT_EQ(cursor, -1);  // printing modes have no cursor
  EXPECT_EQ(loadedDrawingCount(), 0);  // printing modes load no drawing

  // A screen-form mode: the cursor is the last " _F"/" _P", the flags are N for "?N?".
  screenRecord().drawingReferences.clear();
  LoadBlockTemplate("PN ", text, tmpl, flags, fields, cursor);
  EXPECT_EQ(cursor, 160 + 18);
  EXPECT_EQ(std::string(flags.data(), flags.size()), std::string(13, 'N'));
  ASSERT_EQ(loadedDrawingCount(), 1);  // the form loads its drawings: PLATE (B.WMF is missing)
  EXPECT_EQ(loadedDrawings().entries[0].kind, kLoadedProgramDrawing);
  EXPECT_EQ(loadedDrawings().entries[0].firstCell, 49 + 2 * 80);
  FreeLoadedDrawings();
}

// --- The writer ---

// K_TS0001: a title, a row with a right- and a left-aligned field, a centred field, an end.
std::string designDataBlock() {
  return test::blockRecord({
      test::row("  DESIGN DATA", 'B'),
      test::row("  Design pressure ...........   }  {", ' '),
      test::row(std::string(39, ' ') + "~", 'U'),
      test::row("", 'X'),
  });
}

TEST(WriteReportBlockTest, FillsTheTemplateAndAppendsItsRowsToTheReportFile) {
  ReportFixture fx;
  fx.writeBlocks("K_TS", "ENG", {designDataBlock()});
  test::writeFile(fx.qvoPath(), "EARLIER\r\n");
  const std::string values = std::string("150.0") + F + "psi" + F + "SHELL" + F + E;
  WriteReportBlock("DO ", "k_ts0001", values, "", {});

  Page row2;
  row2.at(1, 3, "Design pressure ...........").at(1, 29, "150.0").at(1, 36, "psi");
  const std::vector<std::string> expected = {
      "EARLIER",
      "  DESIGN DATA" + std::string(66, ' ') + " \tB",
      row2.rowText(1).substr(0, 79) + " \t " + std::string(32, ' ') + "}  {",
      std::string(37, ' ') + "SHELL" + std::string(37, ' ') + " \tU" + std::string(39, ' ') + "~",
  };
  EXPECT_EQ(fx.qvoLines(), expected);
  // The screen buffer holds the unfilled template's rows 1-23.
  EXPECT_EQ(std::string(screenRecord().buffer.data() + 80, 36), "  Design pressure ...........   }  {");
  EXPECT_EQ(blockLanguageCode().view(), "ENG");
}

TEST(WriteReportBlockTest, ModesThatPrintNothing) {
  for (const char* mode : {"PFU", "DN ", "DL ", "   "}) {
    ReportFixture fx;
    fx.writeBlocks("K_TS", "ENG", {designDataBlock()});
    std::string status = "     ";
    WriteReportBlock(mode, "K_TS0001", std::string(1, E), "", status);
    EXPECT_FALSE(std::filesystem::exists(fx.qvoPath())) << mode;
    EXPECT_EQ(status, "     ") << mode;
  }
}

// The text line's drawing references: from its first "<" (else "{") to its last ">" or "}".
TEST(WriteReportBlockTest, TheTextLineStartsTheDrawingReferenceList) {
  const struct {
    std::string textLine;
    std::string references;
  } cases[] = {
      {"see <A.QVD 1 2 3 4> here", "<A.QVD 1 2 3 4>"},
      {"{B.WMF 1 2 3 4} x", "{B.WMF 1 2 3 4}"},
      {"<A 1 2 3 4> and {B 5 6 7 8} end", "<A 1 2 3 4> and {B 5 6 7 8}"},
      {"} before <A 1 2 3 4", ""},  // no closing character after the opening one
      {"no references", ""},
      {std::string("<A 1 2 3 4>\0<B 5 6 7 8>", 23), "<A 1 2 3 4>"},  // a zero ends the line
      {"", ""},
  };
  for (const auto& c : cases) {
    ReportFixture fx;
    WriteReportBlock("DL ", "K_TS0001", std::string(1, E), c.textLine, {});
    EXPECT_EQ(screenRecord().drawingReferences, c.references) << c.textLine;
  }
}

TEST(WriteReportBlockTest, ModeSSwitchesTheLanguageWhenItIsInstalled) {
  ReportFixture fx;
  test::writeFile(fx.prog.file("DAT/PDA/G_FRENCH.PDA"), "");
  std::string status = "     ";
  WriteReportBlock("S  ", "FRENCH  ", std::string(1, E), "", status);
  EXPECT_EQ(status, "S    ");
  EXPECT_EQ(blockLanguageCode().view(), "FRE");
  EXPECT_EQ(test::readFile(fx.profiles.file("VUVIREVA.INI")), "[Setting]\r\nLanguage=FRENCH\r\n");
  // Not installed: the status still says S, the language stays.
  WriteReportBlock("S  ", "GERMAN  ", std::string(1, E), "", status);
  EXPECT_EQ(status, "S    ");
  EXPECT_EQ(blockLanguageCode().view(), "FRE");
}

TEST(WriteReportBlockTest, ABlockMissingInTheLanguageComesFromTheEnglishFile) {
  ReportFixture fx;
  test::writeFile(fx.prog.file("DAT/PDA/G_FRENCH.PDA"), "");
  test::writeFile(fx.profiles.file("VUVIREVA.INI"), "[Setting]\r\nLanguage=FRENCH\r\n");
  fx.writeBlocks("K_TS", "FRE", {test::blockRecord({"PAGE UN"})});
  fx.writeBlocks("K_TS", "ENG", {test::blockRecord({"PAGE ONE"}), test::blockRecord({"PAGE TWO"})});
  const std::string none(1, E);
  const auto lastRowLine = [&] { return fx.qvoLines().at(0); };

  WriteReportBlock("DO ", "K_TS0002", none, "", {});  // the first block takes the profile's language
  EXPECT_EQ(blockLanguageCode().view(), "FRE");
  EXPECT_EQ(lastRowLine().substr(0, 8), "PAGE TWO");
  std::filesystem::remove(fx.qvoPath());
  WriteReportBlock("DO ", "K_TS0001", none, "", {});
  EXPECT_EQ(lastRowLine().substr(0, 7), "PAGE UN");
  EXPECT_EQ(blockLanguageCode().view(), "FRE");

  // In neither file: left out without a message, with a trace line.
  std::filesystem::remove(fx.qvoPath());
  WriteReportBlock("DO ", "K_TS0003", none, "", {});
  WriteReportBlock("DO ", "K_XX0001", none, "", {});
  EXPECT_FALSE(std::filesystem::exists(fx.qvoPath()));
  // A block file that is not there at all is said once on the console (the block missing
  // from a file that exists is not).
  // (once for each language file looked for).
  ASSERT_FALSE(fx.quiet.host.consoleLines.empty());
  for (const std::string& line : fx.quiet.host.consoleLines) EXPECT_NE(line.find("K_XX"), std::string::npos) << line;
  const auto& log = fx.state().traceLog;
  EXPECT_NE(std::find(log.begin(), log.end(), "WriteReportBlock: block K_TS0003 is not in K_TS.ENG (-3); the block is left out"),
            log.end());
}

TEST(WriteReportBlockTest, AWriterOutOfStepWithItsTemplateLeavesATraceLine) {
  ReportFixture fx;
  fx.writeBlocks("K_TS", "ENG", {designDataBlock()});
  WriteReportBlock("DO ", "K_TS0001", std::string("1") + F + "2" + E, "", {});
  const auto& log = fx.state().traceLog;
  EXPECT_NE(std::find(log.begin(), log.end(), "WriteReportBlock: block K_TS0001 has 3 field markers and 2 values"),
            log.end());
}

// --- The formatted-report library ---

TEST(WriteReportBlockTest, FormattedOutputReceivesTheBlockInsteadOfTheReportFile) {
  ReportFixture fx;
  fx.writeBlocks("K_MB", "ENG", {designDataBlock()});
  test::writeFile(fx.prog.file("DAT/LAN/K_MB.RENG"), "template");
  platform::RecordingFormattedReport lib;
  lib.laterAnswer = 1;
  platform::setFormattedReport(&lib);

  WriteReportBlock("DO ", "k_mb0027", std::string("A") + F + "B" + F + E + "AFTER", "", {});
  WriteReportBlock("DO ", "K_MB0001", std::string(2100, 'V'), "", {});  // no end within 1999
  ASSERT_EQ(lib.names(false), (std::vector<std::string>{"ParseRTF", "ParseRTF"}));
  const auto& c = lib.calls[1];
  EXPECT_EQ(c.path, fx.prog.str() + "DAT/LAN/K_MB.RENG");
  EXPECT_EQ(c.id, "K_MB0027");
  EXPECT_EQ(c.text, std::string("A") + F + "B" + F);
  EXPECT_EQ(lib.calls[3].text, std::string(1, E));
  EXPECT_FALSE(std::filesystem::exists(fx.qvoPath()));

  // No template in the block language: the block is dropped, with no fall-back.
  WriteReportBlock("DO ", "K_TS0001", std::string(1, E), "", {});
  EXPECT_EQ(lib.names(false).size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(fx.qvoPath()));
}

// The values the library receives: the line cut where its CHAR(25) stood, so a block of no
// values gets an empty text; a line whose end is out of reach goes as CHAR(25) alone.
TEST(WriteReportBlockTest, TheLibraryReceivesTheValuesBeforeTheLineEnd) {
  struct Case {
    const char* what;
    std::string values;
    std::string handed;
  };
  const std::string first = std::string("X") + F;
  const Case cases[] = {
      {"no values", std::string(1, E) + "JUNK", ""},
      {"one field", std::string("12.5") + F + E, std::string("12.5") + F},
      {"a zero character", std::string("A\0B", 3) + F + E, std::string("A B") + F},
      {"end at 1998", first + std::string(1996, 'Y') + E, first + std::string(1996, 'Y')},
      {"end at 1999", first + std::string(1997, 'Y') + E, std::string(1, E)},
  };
  for (const Case& c : cases) {
    ReportFixture fx;
    test::writeFile(fx.prog.file("DAT/LAN/K_MB.RENG"), "template");
    platform::RecordingFormattedReport lib;
    lib.laterAnswer = 1;
    platform::setFormattedReport(&lib);
    WriteReportBlock("DO ", "K_MB0003", c.values, "", {});
    ASSERT_EQ(lib.names(false), std::vector<std::string>{"ParseRTF"}) << c.what;
    EXPECT_EQ(lib.calls.back().text, c.handed) << c.what;
  }
}

TEST(WriteReportBlockTest, TheLibraryIsAskedAfreshForEveryBlock) {
  ReportFixture fx;
  fx.writeBlocks("K_MB", "ENG", {designDataBlock()});
  test::writeFile(fx.prog.file("DAT/LAN/K_MB.RENG"), "template");
  platform::RecordingFormattedReport lib;
  lib.answers = {1, 1, 0};
  platform::setFormattedReport(&lib);

  I64 flag = 0;
  RTFQRY(flag);
  EXPECT_EQ(flag, 1);
  const std::string values = std::string("1") + F + "2" + F + "3" + E;
  WriteReportBlock("DO ", "K_MB0001", values, "", {});
  WriteReportBlock("DO ", "K_MB0001", values, "", {});
  EXPECT_EQ(lib.names(), (std::vector<std::string>{"IsRTFEnabled", "IsRTFEnabled", "ParseRTF", "IsRTFEnabled"}));
  EXPECT_EQ(fx.qvoLines().size(), 3u);  // the second block went to the report file

  std::int32_t on = 5;
  QueryRTFEnabled(on);
  EXPECT_EQ(on, 0);
}

// --- Helpers of the screen forms ---

TEST(ReportBlockHelpersTest, NoteSpansAndBoxCharacters) {
  Page p;
  p.at(2, 10, "[[BSPAN1 text]] after").at(3, 5, "]] [[ none").at(4, 70, "[[CNAME");
  struct Case {
    std::int32_t position;  // from 0
    std::int32_t length;
    std::int32_t number;
    std::string name;
  };
  const Case cases[] = {
      {80 + 9, 15, 2, "SPAN1"},   // on the opening pair
      {80 + 10, 15, 2, "SPAN1"},  // just after it
      {80 + 15, 15, 2, "SPAN1"},  // inside, walking back
      {80 + 30, 0, 0, ""},        // after the span: a "]]" comes first walking back
      {160 + 10, 0, 0, ""},       // no closing pair
      {240 + 75, 0, 0, ""},       // the row ends before a closing pair
      {-1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    std::int32_t number = -9;
    std::string name = "?";
    EXPECT_EQ(FindNoteSpan(c.position, p.cells, number, name), c.length) << c.position;
    EXPECT_EQ(number, c.number) << c.position;
    EXPECT_EQ(name, c.name) << c.position;
  }

  std::string box = "\xB3\xC4\xDA\xBF\xC0\xD9\xC3\xB4\xC2\xC1\xC5\xFD\xCD\xBA" "ab";
  ConvertBoxChars(box);
  EXPECT_EQ(box, "|-|||||||||2\xCD\xBA" "ab");  // the double lines stay
}

TEST(ReportBlockHelpersTest, RecordNumbersAndFolders) {
  struct Case {
    const char* id;
    std::int32_t number;
  };
  const Case cases[] = {{"K_MB0027", 27}, {"K_MB  27", 27}, {"K_MB12AB", 12}, {"K_MB    ", 0}, {"K_MB", 0},
                        {"K_MB0200", 200}};
  for (const Case& c : cases) EXPECT_EQ(blockRecordNumber(c.id), c.number) << c.id;

  ScopedEngineState scoped;
  scoped.state().startup.programFolder = "C:\\PROG\\";
  std::string folder;
  GetLanFolder(folder);
  EXPECT_EQ(folder, "C:\\PROG\\DAT\\LAN\\");
  GetPdaFolder(folder);
  EXPECT_EQ(folder, "C:\\PROG\\DAT\\PDA\\");
  EXPECT_EQ(GetScreenLanguage(), 0);
}

}  // namespace
}  // namespace durno
