// The message register: one line per component and message number, the kinds, the 50 held
// pairs, component 0, and a run without a results file.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "report/messages.hpp"
#include "report/results_file.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

class RegisterFixture {
 public:
  RegisterFixture() { OpenResultsFile(path().c_str()); }
  ~RegisterFixture() { CloseResultsFile(); }
  std::string path() const { return dir.file("RESULTS.TXT"); }
  // Raises a message for a component, with first real 1.5 and second real 0.
  void raise(Real component, I64 number, I64 kind = 0) {
    scoped.state().jobctl(Jobctl::kComponentNumber) = component;
    MSGREG(number, kind, 9, 9, 9, 1.5f, 0.0f, 7.0f, 7.0f);
  }
  std::vector<std::string> lines() {
    CloseResultsFile();
    std::vector<std::string> out = test::crLfLines(test::readFile(path()), "the named-results file");
    OpenResultsFile(path().c_str());
    return out;
  }
  test::TempDir dir;
  ScopedEngineState scoped;
};

std::string warning(I64 number, const char* component) {
  std::string n = std::to_string(number);
  n.insert(0, n.size() < 4 ? 4 - n.size() : 0, ' ');
  return "Message,Warning;" + n + ";" + component + ";1.500000; 0;0.000000; 0,0";
}

TEST(MessageRegisterTest, OnceForEachComponentAndNumber) {
  RegisterFixture fx;
  fx.raise(5, 226);
  fx.raise(5, 226);
  fx.raise(5, 226, 1);  // another kind, same pair: a repeat
  fx.raise(6, 226);
  fx.raise(5.9f, 226);  // the component is truncated: 5
  fx.raise(-1, 226);    // outside a component
  fx.raise(-1.5f, 226);
  const std::vector<std::string> expected = {
      "Message,Warning; 226; 5;1.500000; 0;0.000000; 0,0",
      "Message,Warning; 226; 6;1.500000; 0;0.000000; 0,0",
      "Message,Warning; 226;-1;1.500000; 0;0.000000; 0,0",
  };
  EXPECT_EQ(fx.lines(), expected);
  // Every call is listed, repeats included, with its component.
  ASSERT_EQ(raisedMessages().size(), 7u);
  EXPECT_EQ(raisedMessages()[2].kind, 1);
  EXPECT_EQ(raisedMessages()[4].component, 5);
  EXPECT_EQ(raisedMessages()[6].component, -1);
}

TEST(MessageRegisterTest, KindsAndNumbersThatWriteNothing) {
  RegisterFixture fx;
  const char* words[] = {"Warning", "Limit", "Error", "Suggestion", "Note"};
  for (I64 kind = 0; kind <= 4; ++kind) fx.raise(1, 100 + kind, kind);
  fx.raise(1, 200, 5);  // no such kind: no line, but the pair is held
  fx.raise(1, 200, 0);
  fx.raise(1, 201, -1);
  fx.raise(1, 202, std::numeric_limits<I64>::max());
  fx.raise(1, 0);
  fx.raise(1, -3);
  const std::vector<std::string> lines = fx.lines();
  ASSERT_EQ(lines.size(), 5u);
  for (std::size_t k = 0; k < 5; ++k)
    EXPECT_EQ(lines[k], std::string("Message,") + words[k] + "; " + std::to_string(100 + k) +
                            "; 1;1.500000; 0;0.000000; 0,0");
}

TEST(MessageRegisterTest, FiftyPairsAreHeld) {
  RegisterFixture fx;
  for (I64 n = 1; n <= 50; ++n) fx.raise(3, n);
  fx.raise(3, 51);  // the register is full: written every time
  fx.raise(3, 51);
  fx.raise(3, 1);   // held: a repeat
  fx.raise(3, 50);
  const std::vector<std::string> lines = fx.lines();
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[49], warning(50, " 3"));
  EXPECT_EQ(lines[50], warning(51, " 3"));
  EXPECT_EQ(lines[51], warning(51, " 3"));
}

TEST(MessageRegisterTest, ComponentZeroIsNeverHeld) {
  RegisterFixture fx;
  fx.raise(0, 7);
  fx.raise(0, 7);
  // It took no slot: 50 pairs of component 2 are still all held.
  for (I64 n = 1; n <= 50; ++n) fx.raise(2, n);
  fx.raise(2, 50);
  fx.raise(0, 7);
  const std::vector<std::string> lines = fx.lines();
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0], warning(7, " 0"));
  EXPECT_EQ(lines[1], warning(7, " 0"));
  EXPECT_EQ(lines[51], warning(50, " 2"));
  EXPECT_EQ(lines[52], warning(7, " 0"));
}

// Component 0 holds no pairs, so a part designed twice would say each message twice: inside a
// repeated design a message the run already raised with the same values is not raised again,
// one with other values is, and after it the register repeats as before.
TEST(MessageRegisterTest, ARepeatedDesignSaysEachThingOnce) {
  RegisterFixture fx;
  fx.raise(0, 208);
  {
    const RepeatedDesign once;
    fx.raise(0, 208);
    {
      const RepeatedDesign nested;  // a nested guard ends with the outer one only
    }
    fx.raise(0, 208);
    MSGREG(208, 0, 0, 0, 0, 2.5f, 0.0f, 0.0f, 0.0f);
  }
  fx.raise(0, 208);
  const std::vector<std::string> expected = {warning(208, " 0"),
                                             "Message,Warning; 208; 0;2.500000; 0;0.000000; 0,0",
                                             warning(208, " 0")};
  EXPECT_EQ(fx.lines(), expected);
}

TEST(MessageRegisterTest, HeldWithoutAFileAndEmptyInEveryRun) {
  test::TempDir dir;
  const std::string path = dir.file("R.TXT");
  {
    ScopedEngineState run;
    run.state().jobctl(Jobctl::kComponentNumber) = 5;
    MSGREG(226, 0, 0, 0, 0, 1.5f, 0.0f, 0.0f, 0.0f);  // no file open: nothing written, pair held
    OpenResultsFile(path.c_str());
    MSGREG(226, 0, 0, 0, 0, 1.5f, 0.0f, 0.0f, 0.0f);
    CloseResultsFile();
    EXPECT_EQ(test::readFile(path), "");
  }
  // A new run starts with an empty register.
  ScopedEngineState run;
  run.state().jobctl(Jobctl::kComponentNumber) = 5;
  OpenResultsFile(path.c_str());
  MSGREG(226, 0, 0, 0, 0, 1.5f, 0.0f, 0.0f, 0.0f);
  CloseResultsFile();
  EXPECT_EQ(test::readFile(path), "Message,Warning; 226; 5;1.500000; 0;0.000000; 0,0\r\n");
}

}  // namespace
}  // namespace durno
