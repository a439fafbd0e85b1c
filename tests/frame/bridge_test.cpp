// The bridge to the system layer: console lines, report blocks, the formatted-report flag,
// date and time with the process clock, drawings and program start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "frame/bridge.hpp"
#include "frame/engine_state.hpp"
#include "report/report_blocks.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

TEST(BridgeTest, ConsoleLineIsCutAt80) {
  struct Case {
    std::string line;
    std::string host;
  };
  const std::string hundred = std::string(80, 'A') + std::string(20, 'B');
  const Case cases[] = {
      {hundred, std::string(80, 'A')},
      {" ", " "},                            // one blank reaches the host as one blank
      {"DONE   ", "DONE   "},                // trailing blanks within the length stay
      {"", ""},
      {std::string(80, 'x'), std::string(80, 'x')},
  };
  for (const auto& c : cases) {
    test::QuietHost quiet;
    ScopedEngineState scoped;
    HOSTLN(c.line);
    ASSERT_EQ(quiet.host.consoleLines.size(), 1u);
    EXPECT_EQ(quiet.host.consoleLines[0], c.host) << "'" << c.line << "'";
  }
}

// What the block writer received from REPBLK.
struct BlockCall {
  std::string mode;    // the 4 bytes of the mode buffer
  std::string id;      // the 9 bytes of the id buffer
  std::string status;  // the 6 bytes of the status buffer
  const char* valueLine = nullptr;
  std::size_t valueLength = 0;
};

class BlockFixture {
 public:
  explicit BlockFixture(std::string writerStatus = "") {
    setBlockWriterFixture([this, writerStatus](const char* mode, const char* id, std::span<const char> valueLine,
                                               std::span<const char>, std::span<char> status) {
      calls.push_back({std::string(mode, 4), std::string(id, 9), std::string(status.data(), status.size()),
                       valueLine.data(), valueLine.size()});
      for (std::size_t i = 0; i < writerStatus.size() && i < status.size(); ++i) status[i] = writerStatus[i];
    });
  }
  ~BlockFixture() { setBlockWriterFixture(nullptr); }
  std::vector<BlockCall> calls;
};

TEST(BridgeTest, ReportBlockModeAndIdReachTheWriterTerminated) {
  struct Case {
    std::string mode;
    std::string id;
    std::string writerMode;  // 3 characters and a zero byte
    std::string writerId;    // 8 characters and a zero byte
  };
  const Case cases[] = {
      {"DO", "K_MB0027", std::string("DO \0", 4), std::string("K_MB0027\0", 9)},
      {"DO ", "K_MB0027", std::string("DO \0", 4), std::string("K_MB0027\0", 9)},
      {"PFUX", "K_AC0159EXTRA", std::string("PFU\0", 4), std::string("K_AC0159\0", 9)},
      {"", "K_MB", std::string("   \0", 4), std::string("K_MB    \0", 9)},
  };
  for (const auto& c : cases) {
    ScopedEngineState scoped;
    BlockFixture writer;
    Text<2000> valueLine;
    Text<80> textLine;
    Text<1> status;
    REPBLK(c.mode, c.id, valueLine.span(), textLine.span(), status.span());
    ASSERT_EQ(writer.calls.size(), 1u);
    EXPECT_EQ(writer.calls[0].mode, c.writerMode) << c.mode;
    EXPECT_EQ(writer.calls[0].id, c.writerId) << c.id;
    // The writer gets 5 blanks and a zero for its status, and the value line by address.
    EXPECT_EQ(writer.calls[0].status, std::string("     \0", 6));
    EXPECT_EQ(writer.calls[0].valueLine, valueLine.data());
    EXPECT_EQ(writer.calls[0].valueLength, 2000u);
  }
}

TEST(BridgeTest, ReportBlockStatusBackToTheCaller) {
  struct Case {
    std::string mode;
    std::size_t statusLength;
    std::string expected;
  };
  // Through the block writer: "S" after a mode-S block, blanks otherwise, blank-filled.
  const Case cases[] = {
      {"S  ", 1, "S"}, {"S  ", 8, "S       "}, {"DO ", 1, " "}, {"DO ", 8, "        "}, {"DN ", 3, "   "},
  };
  for (const auto& c : cases) {
    ScopedEngineState scoped;
    Text<2000> valueLine;
    Text<80> textLine;
    std::string status(c.statusLength, 'X');
    REPBLK(c.mode, "FRE", valueLine.span(), textLine.span(), std::span<char>(status.data(), status.size()));
    EXPECT_EQ(status, c.expected) << c.mode << " " << c.statusLength;
  }

  // The caller takes at most the writer's first five status characters.
  ScopedEngineState scoped;
  BlockFixture writer("SXYZW");
  Text<2000> valueLine;
  Text<80> textLine;
  Text<8> longStatus("????????");
  Text<2> shortStatus("??");
  REPBLK("DO ", "K_MB0001", valueLine.span(), textLine.span(), longStatus.span());
  REPBLK("DO ", "K_MB0001", valueLine.span(), textLine.span(), shortStatus.span());
  EXPECT_EQ(longStatus.view(), "SXYZW   ");
  EXPECT_EQ(shortStatus.view(), "SX");
}

TEST(BridgeTest, FormattedReportFlagWritesTheLowHalfOnly) {
  ScopedEngineState scoped;
  I64 flag = static_cast<I64>(0x12345678FFFFFFFFULL);
  RTFQRY(flag);  // the formatted-report library is off: 0 into the low 32 bits
  EXPECT_EQ(static_cast<std::uint64_t>(flag), 0x1234567800000000ULL);
}

class ClockFixture {
 public:
  ClockFixture() {
    setProcessClockFixture([this] { return milliseconds; });
  }
  ~ClockFixture() { setProcessClockFixture(nullptr); }
  std::int64_t milliseconds = 0;
};

TEST(BridgeTest, ElapsedSecondsOfTheProcessClock) {
  struct Step {
    std::int64_t milliseconds;
    I64 elapsed;
  };
  const std::vector<std::vector<Step>> sequences = {
      // 0 at the first call; then whole-second differences: 8 - 5 = 3, 9 - 8 = 1.
      {{5000, 0}, {8500, 3}, {9000, 1}, {9999, 0}},
      // While the whole seconds at the previous call were 0, the next call gives 0 too.
      {{500, 0}, {4000, 0}, {7000, 3}},
      // 3.5 s after a call at 1.2 s: 4 - 1 = 3 whole seconds.
      {{1200, 0}, {4700, 3}},
  };
  for (const auto& seq : sequences) {
    ScopedEngineState scoped;
    ClockFixture clock;
    for (const Step& s : seq) {
      clock.milliseconds = s.milliseconds;
      Text<8> date;
      Text<8> time;
      I64 elapsed = -1;
      DATTIM(date.span(), time.span(), elapsed);
      EXPECT_EQ(elapsed, s.elapsed) << "at " << s.milliseconds << " ms";
    }
  }

  // Every run starts with a first call again (the clock fixture, like the clock's state,
  // belongs to the run): the first call of one run at 20 s and of the next at 26 s.
  const std::pair<std::int64_t, std::int32_t> runs[] = {{20000, 20}, {26000, 26}};
  for (const auto& [milliseconds, seconds] : runs) {
    ScopedEngineState run;
    ClockFixture clock;
    clock.milliseconds = milliseconds;
    std::int32_t e = -1;
    char d[8];
    char t[8];
    EXPECT_EQ(GetDateTimeStrings(d, t, e), seconds);
    EXPECT_EQ(e, 0);
  }
}

// "dd?dd?dd" with the separator at columns 3 and 6: the three two-digit numbers.
bool threeFields(std::string_view text, char sep, int& a, int& b, int& c) {
  if (text.size() != 8 || text[2] != sep || text[5] != sep) return false;
  int* out[] = {&a, &b, &c};
  for (int f = 0; f < 3; ++f) {
    const char hi = text[static_cast<std::size_t>(3 * f)];
    const char lo = text[static_cast<std::size_t>(3 * f + 1)];
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return false;
    *out[f] = (hi - '0') * 10 + (lo - '0');
  }
  return true;
}

TEST(BridgeTest, DateAndTimeFormats) {
  ScopedEngineState scoped;
  Text<8> date;
  Text<8> time;
  Text<10> wideDate("XXXXXXXXXX");
  Text<5> narrowTime("XXXXX");
  I64 elapsed = 0;
  DATTIM(date.span(), time.span(), elapsed);
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  EXPECT_TRUE(threeFields(date.view(), '/', month, day, year)) << date.str();
  EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31 && year >= 0) << date.str();
  EXPECT_TRUE(threeFields(time.view(), ':', hour, minute, second)) << time.str();
  EXPECT_TRUE(hour <= 23 && minute <= 59 && second <= 60) << time.str();

  DATTIM(wideDate.span(), narrowTime.span(), elapsed);
  EXPECT_EQ(wideDate.view().substr(8), "  ");  // blank-filled past the 8 characters
  EXPECT_EQ(wideDate.view()[2], '/');
  EXPECT_EQ(narrowTime.view()[2], ':');  // cut to the caller's 5 characters
}

TEST(BridgeTest, ProgramStartRunsNothing) {
  test::TempDir dir;
  ScopedEngineState scoped;
  const std::string made = dir.file("made");
  RUNCMD("touch " + made + "; touch " + made + "2   ");
  EXPECT_EQ(RunProgram(("touch " + made).c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(made));
  EXPECT_FALSE(std::filesystem::exists(made + "2"));
  ASSERT_FALSE(scoped.state().traceLog.empty());
  EXPECT_NE(scoped.state().traceLog.front().find("not started"), std::string::npos);
}

}  // namespace
}  // namespace durno
