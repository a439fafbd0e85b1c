// The report block compiler: what it makes is what the engine's block writer reads, and a
// malformed source is refused with its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/report_blocks.hpp"
#include "report_fixture.hpp"
#include "tools/block_compiler.hpp"

namespace durno {
namespace {

using blocks::compileBlocks;

// A source row: the text, and the control character after the closing bar (none: ' ').
// The text is padded to 79 columns: characters, not UTF-8 bytes.
std::string srcRow(const std::string& text, char control = '\0') {
  if (control == '\0') return "|" + text + "\n";
  const auto columns = std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  return "|" + text + std::string(79 - static_cast<std::size_t>(columns), ' ') + "|" + control + "\n";
}

// A block of 24 rows: the rows given, then blank ones.
std::string srcBlock(const std::string& id, int fields, const std::vector<std::string>& rows,
                     const std::string& settings = "") {
  std::string s = "block " + id + "\ntitle A test block\nfields " + std::to_string(fields) + "\n" + settings;
  for (std::size_t r = 0; r < 24; ++r) s += r < rows.size() ? rows[r] : std::string("|\n");
  return s + "end\n";
}

std::string blankRows(int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += "|\n";
  return s;
}

std::uint32_t entry(const std::string& index, std::size_t n) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(index[4 * (n - 1) + static_cast<std::size_t>(k)]);
  return v;
}

TEST(BlockCompilerTest, WhatItCompilesTheBlockWriterPrints) {
  const std::string source = "# two blocks and a gap\n\n" +
                             srcBlock("K_TS0003", 2,
                                      {srcRow("  THIRD BLOCK", 'B'), srcRow("  Pressure ─── }  {", 'U'),
                                       srcRow("", 'X')},
                                      "refs <SK.QVD 1 5 20 9>\n") +
                             srcBlock("K_TS0001", 0, {srcRow("FIRST", 'X')});
  const blocks::Compiled c = compileBlocks(source, "K_TS");
  ASSERT_TRUE(c.ok()) << (c.diagnostics.empty() ? "" : c.diagnostics[0].text);
  EXPECT_EQ(c.blocks, 2u);

  // Three records; the index holds 0, then each record's start less one.
  ASSERT_EQ(c.indexFile.size(), 12u);
  EXPECT_EQ(entry(c.indexFile, 1), 0u);
  const std::string filler = "\n\n" + std::string(79, ' ') + "X\n" + std::string(23, '\n');
  const std::size_t start2 = c.blockFile.find(filler);
  ASSERT_NE(start2, std::string::npos);
  EXPECT_EQ(entry(c.indexFile, 2), start2 - 1);
  EXPECT_EQ(entry(c.indexFile, 3), start2 + filler.size() - 1);
  // Rows with a blank control lose their trailing blanks; box lines become code page 437.
  EXPECT_EQ(c.blockFile.substr(entry(c.indexFile, 3) + 1, 22), "<SK.QVD 1 5 20 9>\n\n  T");
  EXPECT_NE(c.blockFile.find("  Pressure \xC4\xC4\xC4 }  {"), std::string::npos);

  // Through the engine: block 3 prints, the gap prints nothing.
  test::ReportFixture fx;
  test::writeFile(fx.prog.file("DAT/LAN/K_TS.ENG"), c.blockFile);
  test::writeFile(fx.prog.file("DAT/LAN/K_TSINDX.ENG"), c.indexFile);
  WriteReportBlock("DO ", "K_TS0002", "\x19", "", {});
  WriteReportBlock("DO ", "K_TS0003", "150\x03psi\x03\x19", "", {});
  const auto lines = fx.qvoLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "$$$SK.QVD  1  5 20  9");
  EXPECT_EQ(lines[1].substr(0, 13), "  THIRD BLOCK");
  // "150" ends at its marker, over the last box line.
  EXPECT_EQ(lines[2], "  Pressure \xC4\xC4" "150  psi" + std::string(59, ' ') + "\tU" + std::string(15, ' ') + "}  {");
}

TEST(BlockCompilerTest, RefusesMalformedSources) {
  const std::string good = srcRow("  TEXT");
  struct Case {
    const char* what;
    std::string source;
    std::string message;  // part of the error
    std::size_t line;
  };
  const Case cases[] = {
      {"row over 79 columns", srcBlock("K_TS0001", 0, {good, "|" + std::string(80, 'A') + "\n"}), "page row of 80 columns", 5},
      {"bar not at column 80", srcBlock("K_TS0001", 0, {"|" + std::string(78, 'A') + "|X\n"}), "", 0},
      {"unknown control", srcBlock("K_TS0001", 0, {srcRow("TEXT", 'Q')}), "unknown row control character 'Q'", 4},
      {"two control characters", srcBlock("K_TS0001", 0, {"|" + std::string(79, ' ') + "|XY\n"}), "more than one character", 4},
      {"fields do not match", srcBlock("K_TS0001", 2, {srcRow("  }  {  ~  `")}), "declares 2 fields but its page holds 4", 1},
      {"no fields line", "block K_TS0001\n" + blankRows(24) + "end\n", "no \"fields\" line", 1},
      {"23 rows", "block K_TS0001\nfields 0\n" + blankRows(23) + "end\n", "has 23 page rows", 1},
      {"another family", srcBlock("K_XX0001", 0, {good}), "not of the family K_TS", 1},
      {"number 0", srcBlock("K_TS0000", 0, {good}), "must lie in 1-200", 1},
      {"number 201", srcBlock("K_TS0201", 0, {good}), "must lie in 1-200", 1},
      {"short id", srcBlock("K_TS01", 0, {good}), "is not 8 characters", 1},
      {"twice", srcBlock("K_TS0001", 0, {good}) + srcBlock("K_TS0001", 0, {good}), "defined twice", 29},
      {"no end", srcBlock("K_TS0001", 0, {good}).substr(0, srcBlock("K_TS0001", 0, {good}).size() - 4), "has no \"end\"", 1},
      {"closing bar out of place", srcBlock("K_TS0001", 0, {"|  Pressure ─── }|X\n"}), "stands at column 17, not 80", 4},
      {"a tab", srcBlock("K_TS0001", 0, {"|A\tB\n"}), "a tab", 4},
      {"outside the code page", srcBlock("K_TS0001", 0, {"|\xE2\x82\xAC 5\n"}), "U+20AC", 4},  // the euro sign
      {"not UTF-8", srcBlock("K_TS0001", 0, {"|\xC4\n"}), "not UTF-8", 4},
      {"setting after a row", "block K_TS0001\nfields 0\n|\nrefs <A 1 1 2 2>\n", "after the first page row", 4},
      {"bad reference", srcBlock("K_TS0001", 0, {good}, "refs <A 1 2 3>\n"), "four whole numbers", 4},
      {"reference off the page", srcBlock("K_TS0001", 0, {good}, "refs <A 1 2 81 3>\n"), "columns 1-80 and rows 1-24", 4},
      {"text in refs", srcBlock("K_TS0001", 0, {good}, "refs A.QVD 1 2 3 4\n"), "not a drawing reference", 4},
      {"unknown line", "block K_TS0001\ncolour red\n", "unknown line \"colour\"", 2},
      {"row outside a block", "|TEXT\n", "outside a block", 1},
      {"empty source", "# nothing\n", "holds no block", 0},
  };
  for (const Case& c : cases) {
    const blocks::Compiled out = compileBlocks(c.source, "K_TS");
    EXPECT_FALSE(out.ok()) << c.what;
    EXPECT_TRUE(out.blockFile.empty() && out.indexFile.empty()) << c.what;
    if (c.message.empty()) continue;
    bool found = false;
    for (const auto& d : out.diagnostics)
      if (d.error && d.text.find(c.message) != std::string::npos) {
        found = true;
        EXPECT_EQ(d.line, c.line) << c.what << ": " << d.text;
      }
    EXPECT_TRUE(found) << c.what << ": " << (out.diagnostics.empty() ? "no diagnostics" : out.diagnostics[0].text);
  }
}

TEST(BlockCompilerTest, RecordSizeLimit) {
  // 24 rows with control characters and two full header lines of drawings pass 2049 bytes.
  std::vector<std::string> rows(24, srcRow("TEXT", 'B'));
  const std::string ref = "<A.QVD 1 1 2 2>";
  std::string line1;
  while (line1.size() + ref.size() + 1 <= 80) line1 += ref + " ";
  std::string line2;
  while (line2.size() + ref.size() + 1 <= 66) line2 += ref + " ";
  const blocks::Compiled over = compileBlocks(srcBlock("K_TS0001", 0, rows, "refs " + line1 + "\nrefs " + line2 + "\n"), "K_TS");
  EXPECT_FALSE(over.ok());
  ASSERT_EQ(over.diagnostics.size(), 1u);
  EXPECT_NE(over.diagnostics[0].text.find("takes 2102 bytes; a record holds at most 2049"), std::string::npos)
      << over.diagnostics[0].text;

  // A second line of drawings that reaches column 80 passes the header's first 159
  // characters, where the report stops looking for drawings.
  const std::string longRef = "<" + std::string(56, 'N') + " 1 1 2 2>";
  const blocks::Compiled late = compileBlocks(srcBlock("K_TS0001", 0, {}, "refs " + line1 + "\nrefs " + longRef + "\n"), "K_TS");
  EXPECT_FALSE(late.ok());
  ASSERT_FALSE(late.diagnostics.empty());
  EXPECT_NE(late.diagnostics[0].text.find("first 159 characters"), std::string::npos) << late.diagnostics[0].text;

  // Without the second line of drawings it fits: 2 + 80 + 1 + 24 x 81 bytes.
  const blocks::Compiled fits = compileBlocks(srcBlock("K_TS0001", 0, rows, "refs " + line1 + "\n"), "K_TS");
  ASSERT_TRUE(fits.ok());
  EXPECT_LE(fits.blockFile.size(), blocks::kMaxRecordBytes);

  // Rows and one full header line with a drawing, and a second one well inside 159
  // characters, stay under the limit; warnings do not stop a compile.
  const blocks::Compiled warned =
      compileBlocks(srcBlock("K_TS0001", 1, {srcRow("Enter _F [[ { ]]")}, "refs <X.QFD 1 1 2 2>\n"), "K_TS");
  EXPECT_TRUE(warned.ok());
  EXPECT_EQ(warned.diagnostics.size(), 3u);  // the underscore, the marker in a note span, the binary drawing
}

TEST(BlockCompilerTest, CodePageAndSourceNames) {
  struct Glyph {
    char32_t cp;
    int byte;  // -1: none
  };
  const Glyph glyphs[] = {{U'─', 0xC4}, {U'│', 0xB3}, {U'┌', 0xDA}, {U'┘', 0xD9}, {U'═', 0xCD}, {U'²', 0xFD},
                          {U'°', 0xF8}, {U'±', 0xF1}, {U'≤', 0xF3}, {U'µ', 0xE6}, {U'é', 0x82}, {U'ß', 0xE1},
                          {U'A', 'A'},  {U'€', -1},   {U'\t', -1},  {0x7F, -1}};
  for (const Glyph& g : glyphs) {
    unsigned char b = 0;
    const bool ok = blocks::toCodePage437(g.cp, b);
    EXPECT_EQ(ok, g.byte >= 0) << static_cast<unsigned>(g.cp);
    if (ok) {
      EXPECT_EQ(b, g.byte) << static_cast<unsigned>(g.cp);
    }
  }

  struct Name {
    const char* file;
    bool ok;
    const char* family;
    const char* language;
  };
  const Name names[] = {{"data/blocks/K_MA.ENG.blk", true, "K_MA", "ENG"}, {"K_MB.FRE.blk", true, "K_MB", "FRE"},
                        {"K_MA.eng.blk", false, "", ""},  {"K_MAX.ENG.blk", false, "", ""},
                        {"K_MA.ENG.txt", false, "", ""},  {"K_MA.ENG", false, "", ""}};
  for (const Name& n : names) {
    std::string family;
    std::string language;
    EXPECT_EQ(blocks::parseSourceName(n.file, family, language), n.ok) << n.file;
    if (n.ok) {
      EXPECT_EQ(family, n.family);
      EXPECT_EQ(language, n.language);
    }
  }
}

}  // namespace
}  // namespace durno
