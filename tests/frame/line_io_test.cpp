// Line I/O of the report and console channels: carriage control on files and on the console,
// the echo log, read prompts, and composed lines reaching their channels.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/line_io.hpp"
#include "report/composer.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

constexpr I64 kReport = 60;  // a file channel
constexpr I64 kConsoleIn = 55;
constexpr I64 kConsoleOut = 56;
constexpr I64 kEcho = 91;

class LineIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineState& e = scoped.state();
    e.runenv.tempFolder.assign(root.str());
    e.runenv.prefix.assign("LIO");
    for (I64 k = 1; k <= 50; ++k) e.unitno.cell(k) = 50 + k;
    e.unitno.filled = 1;
    e.unitno.consoleOnly = 1;
  }
  void TearDown() override { closeAllUnits(); }

  std::string path(I64 unit) const { return root.str() + "LIO" + std::to_string(unit) + ".TMP"; }
  void openFile(I64 unit) {
    I64 status = 0;
    OPENCL(1, unit, "LINES", "TMP", 3, 80, 0, "DFSVNWZZ", status);
    ASSERT_TRUE(unitIsOpen(unit));
  }
  // The records written to a unit, after closing it.
  std::vector<std::string> records(I64 unit) {
    I64 status = 0;
    OPENCL(2, unit, "", "", 0, 0, 0, "DFSVNWZZ", status);
    return test::crLfLines(test::readFile(path(unit)), "the unit's file");
  }
  std::vector<std::string>& hostLines() { return quiet.host.consoleLines; }

  test::QuietHost quiet;
  ScopedEngineState scoped;
  test::TempDir root;
};

std::string line80(std::string_view text) {
  std::string l(80, ' ');
  l.replace(0, text.size(), text);
  return l;
}

void write(I64 channel, I64 operation, std::string& line, char carriage = ' ') {
  I64 length = -1;
  LINEIO(channel, operation, length, line, carriage);
}

TEST_F(LineIoTest, CarriageControlOnAFileChannel) {
  openFile(kReport);
  struct Case {
    char carriage;
    std::vector<std::string> records;  // of the line "TEXT"
  };
  const std::string text = line80("TEXT");
  const Case cases[] = {
      {'1', {"[Page Break]", text}}, {'0', {" ", text}}, {'?', {}},
      {'-', {text}},                 {'=', {text}},      {' ', {text}},
  };
  std::vector<std::string> want;
  for (const Case& c : cases) {
    std::string l = line80("TEXT");
    write(kReport, kLineIoWriteCarriage, l, c.carriage);
    want.insert(want.end(), c.records.begin(), c.records.end());
  }
  // A plain write drops trailing blanks: an all-blank line is an empty record.
  std::string blank = line80("");
  write(kReport, kLineIoWritePlain, blank);
  std::string ab = line80("AB");
  write(kReport, kLineIoWritePlain, ab);
  want.insert(want.end(), {"", "AB"});
  // The carriage-controlled write of an all-blank line writes its 80 blanks.
  write(kReport, kLineIoWriteCarriage, blank);
  want.push_back(std::string(80, ' '));
  EXPECT_EQ(records(kReport), want);
}

TEST_F(LineIoTest, RecordEndMarksTheCallersLine) {
  openFile(kReport);
  std::string full(80, 'X');  // text in column 80: the length counts columns 1-79
  write(kReport, kLineIoWriteCarriage, full);
  EXPECT_EQ(full, std::string(79, 'X') + '\x19');
  std::string ab = line80("AB");
  write(kReport, kLineIoWriteCarriage, ab);
  EXPECT_EQ(ab.substr(0, 4), "AB\x19 ");
  // The records hold the lines as they came in, all 80 columns.
  EXPECT_EQ(records(kReport), (std::vector<std::string>{std::string(80, 'X'), line80("AB")}));
}

TEST_F(LineIoTest, ConsoleOnlyLinesGoToTheHostAlone) {
  openFile(kEcho);
  std::string l = line80("DESIGN PRESSURE");
  write(kConsoleOut, kLineIoWriteCarriage, l, '1');
  std::string blank = line80("");
  write(kConsoleOut, kLineIoWriteCarriage, blank);
  std::string viaInput = line80("TO THE OUTPUT");
  write(kConsoleIn, kLineIoWriteCarriage, viaInput);  // the console input channel writes to the output
  EXPECT_EQ(hostLines(), (std::vector<std::string>{"DESIGN PRESSURE", " ", "TO THE OUTPUT"}));
  EXPECT_EQ(l, line80("DESIGN PRESSURE"));  // a console-only line is not marked
  EXPECT_TRUE(records(kEcho).empty());
}

TEST_F(LineIoTest, ConsoleTrafficIsEchoedOutsideAConsoleOnlyRun) {
  scoped.state().unitno.consoleOnly = 0;
  openFile(kEcho);
  const char carriages[] = {' ', '-', '1', '?', '='};
  for (char c : carriages) {
    std::string l = line80(std::string("LINE ") + c);
    write(kConsoleOut, kLineIoWriteCarriage, l, c);
  }
  std::string negative = line80("ECHO ONLY");
  write(-1, kLineIoWriteCarriage, negative);
  EXPECT_EQ(hostLines(), (std::vector<std::string>{"LINE", "LINE -", "LINE 1", "LINE ?", "LINE ="}));
  // "-" counts as "0" in the echo log; "?" is not echoed; a negative channel is the echo log.
  EXPECT_EQ(records(kEcho), (std::vector<std::string>{line80("LINE"), " ", line80("LINE -"), "[Page Break]",
                                                      line80("LINE 1"), line80("LINE ="), line80("ECHO ONLY")}));
}

TEST_F(LineIoTest, ConsoleReadsPromptAndEcho) {
  scoped.state().unitno.consoleOnly = 0;
  test::writeFile(path(kConsoleIn), "first line\r\n\r\n  third  \r\n");
  I64 status = 0;
  OPENCL(1, kConsoleIn, "INPUT", "TMP", 3, 80, 0, "DFSEORZZ", status);
  openFile(kEcho);

  std::string line(80, '#');
  I64 length = -1;
  LINEIO(kConsoleIn, kLineIoRead, length, line, ' ');
  EXPECT_EQ(length, 10);
  EXPECT_EQ(line, line80("first line"));  // lower case stays: only channel 5 is raised
  LINEIO(kConsoleOut, kLineIoRead, length, line, ' ');  // reads the input, prompts nothing
  EXPECT_EQ(length, 0);
  EXPECT_EQ(line, line80(""));
  std::string ask = line80("VALUE?");
  write(kConsoleOut, kLineIoWriteCarriage, ask, '=');
  LINEIO(kConsoleIn, kLineIoRead, length, line, ' ');
  EXPECT_EQ(length, 7);
  LINEIO(kConsoleIn, kLineIoRead, length, line, ' ');  // the end of the input reads as empty
  EXPECT_EQ(length, 0);
  EXPECT_EQ(line, line80(""));

  // Prompts go to the console output channel: "->", and ">" after a write with "=".
  closeAllUnits();
  const std::string out = test::readFile(path(kConsoleOut));
  EXPECT_EQ(out.find("->\r\n"), 0u);
  EXPECT_NE(out.find("\r\n>\r\n"), std::string::npos);
  // Lines read from the console input are echoed, without their trailing blanks.
  const std::string echo = test::readFile(path(kEcho));
  EXPECT_EQ(echo, "first line\r\n" + line80("VALUE?") + "\r\n  third\r\n");

  // Channel 0 does nothing, not even to the length.
  length = 42;
  LINEIO(0, kLineIoRead, length, line, ' ');
  EXPECT_EQ(length, 42);
}

TEST_F(LineIoTest, StandardInputIsRaisedToUpperCase) {
  std::istringstream in("Shell side 1\n");
  auto* old = std::cin.rdbuf(in.rdbuf());
  std::string line(80, ' ');
  I64 length = 0;
  LINEIO(5, kLineIoRead, length, line, ' ');
  std::cin.rdbuf(old);
  EXPECT_EQ(length, 12);
  EXPECT_EQ(line, line80("SHELL SIDE 1"));
}

TEST_F(LineIoTest, ComposedLinesReachTheirChannels) {
  scoped.state().unitno.consoleOnly = 0;
  openFile(kEcho);
  openFile(kReport);
  // A line-break letter "0" in a console line: the first line goes out, the second is
  // written with carriage control "0" (a blank record before it in the echo log).
  RLINE5(kConsoleOut, " ", 0, "W01L03", "ONE", "0", "W01L03", "TWO");
  EXPECT_EQ(hostLines(), (std::vector<std::string>{"ONE", "TWO"}));
  EXPECT_EQ(records(kEcho), (std::vector<std::string>{line80("ONE"), " ", line80("TWO")}));
  // Mode D writes the line as it is, without carriage control; "1" breaks the page.
  RLINE3(kReport, "D", 0, "W01L10", "PLAIN", {"I00L", 7});
  RLINE2(kReport, "1", 0, "W05L10", "HEADED");
  EXPECT_EQ(records(kReport), (std::vector<std::string>{"PLAIN7", "[Page Break]", line80("    HEADED")}));
}

}  // namespace
}  // namespace durno
