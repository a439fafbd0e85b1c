// The single-answer input box stand-in: a box without a user cancels at once, prepared
// answers and script files drive it, and the engine's call is held to the areas it passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "platform/input_prompt.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

class InputPromptTest : public ::testing::Test {
 protected:
  void SetUp() override { box().reset(); }
  void TearDown() override { box().reset(); }
  static platform::StandardInputPrompt& box() { return platform::standardInputPrompt(); }

  // Two composed lines of 80 characters: fields ended by CHAR(3), lines by CHAR(25).
  static std::string question() {
    std::string a = "Yield strength\x03 \x03is missing\x03\x19";
    std::string b = "Bare alloy\x03\x19";
    a.resize(80, ' ');
    b.resize(80, ' ');
    return a + b;
  }

  I64 ask(const std::string& lines, I64 count, std::string& answer) {
    answer.assign(80, 'x');
    return GrenloPrompt(std::span<const char>(lines.data(), lines.size()), 80, count,
                        std::span<char>(answer.data(), answer.size()), 80);
  }

  ScopedEngineState state;
};

TEST_F(InputPromptTest, WithoutAnswersEveryQuestionIsCancelledAtOnce) {
  std::string answer;
  EXPECT_EQ(ask(question(), 2, answer), -1);
  EXPECT_EQ(answer, std::string(80, 'x'));  // untouched
  ASSERT_EQ(box().shown.size(), 1u);
  EXPECT_EQ(box().shown[0], (std::vector<std::string>{"Yield strength is missing", "Bare alloy"}));
}

TEST_F(InputPromptTest, ScriptFileAnswersInOrderThenCancels) {
  test::TempDir dir;
  test::writeFile(dir.file("answers.txt"),
                  "# answers for the questions of a test\n"
                  "0 137.5\n"
                  "\n"
                  "3\n"
                  "0 \n"
                  "-1\n"
                  "0 1,2,3\n");
  ASSERT_TRUE(box().loadScript(dir.file("answers.txt")));
  std::string answer;
  EXPECT_EQ(ask(question(), 2, answer), 0);
  EXPECT_EQ(answer, "137.5" + std::string(75, ' '));
  EXPECT_EQ(ask(question(), 2, answer), 3);
  EXPECT_EQ(ask(question(), 2, answer), 0);
  EXPECT_EQ(answer, std::string(80, ' '));
  EXPECT_EQ(ask(question(), 2, answer), -1);
  EXPECT_EQ(ask(question(), 2, answer), 0);
  EXPECT_EQ(answer.substr(0, 6), "1,2,3 ");
  EXPECT_EQ(ask(question(), 2, answer), -1);  // used up
  EXPECT_EQ(box().shown.size(), 6u);
}

TEST_F(InputPromptTest, MalformedOrMissingScriptIsRefusedWhole) {
  test::TempDir dir;
  for (const char* text : {"0 12\nyes\n", "0x 12\n", "1.5\n", "0 12\n-\n"}) {
    test::writeFile(dir.file("bad.txt"), text);
    EXPECT_FALSE(box().loadScript(dir.file("bad.txt"))) << text;
    EXPECT_TRUE(box().answers.empty()) << text;
  }
  EXPECT_FALSE(box().loadScript(dir.file("none.txt")));
}

TEST_F(InputPromptTest, CallIsHeldToTheAreasItPasses) {
  box().answers.push_back({0, std::string(100, '7')});
  box().answers.push_back({0, "9"});
  const std::string lines = question();
  // Four lines asked of an area of two: two are shown.
  std::string answer;
  EXPECT_EQ(ask(lines, 4, answer), 0);
  EXPECT_EQ(box().shown.back().size(), 2u);
  EXPECT_EQ(answer, std::string(80, '7'));  // a long answer is cut to the area
  EXPECT_FALSE(state.state().traceLog.empty());
  // An answer length below the area's writes only that many characters.
  answer.assign(80, 'x');
  I64 count = 1;
  EXPECT_EQ(GrenloPrompt(std::span<const char>(lines.data(), lines.size()), 80, count,
                         std::span<char>(answer.data(), answer.size()), 10),
            0);
  EXPECT_EQ(answer, "9" + std::string(9, ' ') + std::string(70, 'x'));
  // No lines, or a line longer than the area: nothing is shown, the question is cancelled.
  count = 0;
  EXPECT_EQ(GrenloPrompt(std::span<const char>(lines.data(), lines.size()), 80, count,
                         std::span<char>(answer.data(), answer.size()), 80),
            -1);
  count = 1;
  EXPECT_EQ(GrenloPrompt(std::span<const char>(lines.data(), lines.size()), 400, count,
                         std::span<char>(answer.data(), answer.size()), 80),
            -1);
  EXPECT_EQ(box().shown.size(), 2u);
}

}  // namespace
}  // namespace durno
