// The input-box stand-ins: headless answers, scripted answers, and what the engine's calls
// hand to the boxes.
#include "platform/input_boxes.hpp"

#include <gtest/gtest.h>

#include <string>

#include "frame/engine_state.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using platform::standardInputBoxes;

// The standard boxes, emptied before and after each test.
class InputBoxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setInputBoxes(nullptr);
    standardInputBoxes().reset();
  }
  void TearDown() override { standardInputBoxes().reset(); }
  ScopedEngineState state;
};

// Two question lines laid end to end, 80 characters each.
std::string twoLines(std::string_view a, std::string_view b) {
  Text<160> t;
  t.assign(a);
  std::string s(t.view());
  Text<80> second(b);
  s.replace(80, 80, second.view());
  return s;
}

TEST_F(InputBoxesTest, HeadlessPromptCancelsAtOnceAndBlanksTheAnswer) {
  const std::string lines = twoLines("Allowable stress", "of user material");
  Text<80> answer("left over from before");
  I64 count = 2;
  EXPECT_EQ(GrenloPrompt(lines, 80, count, answer.span(), 80), -1);
  EXPECT_EQ(answer.trimmed(), "");
  ASSERT_EQ(standardInputBoxes().shownPrompts.size(), 1u);
  const auto& shown = standardInputBoxes().shownPrompts[0];
  ASSERT_EQ(shown.lines.size(), 2u);
  EXPECT_EQ(shown.lines[0], "Allowable stress");
  EXPECT_EQ(shown.lines[1], "of user material");
}

TEST_F(InputBoxesTest, HeadlessFormReturnsZerosAndKeepsTheName) {
  Text<80> name("PREVIOUS NAME");
  I64 material = 485, kind = 7, group = 3, chart = 9;
  Real price = 1.5f, density = 2.5f;
  const char price_label[] = "USD/lb";  // 6 characters and the NUL
  const char density_label[] = "/in3";
  const char third_label[] = "Chart";
  GrenloMaterialForm(name.span(), 80, material, {price_label, sizeof price_label}, sizeof price_label,
                     {density_label, sizeof density_label}, sizeof density_label, {third_label, sizeof third_label},
                     sizeof third_label, kind, group, price, density, chart);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(group, 0);
  EXPECT_EQ(price, 0.0f);
  EXPECT_EQ(density, 0.0f);
  EXPECT_EQ(chart, 0);
  EXPECT_EQ(name.trimmed(), "PREVIOUS NAME");
  ASSERT_EQ(standardInputBoxes().shownForms.size(), 1u);
  const auto& f = standardInputBoxes().shownForms[0];
  EXPECT_EQ(f.material, 485);
  EXPECT_EQ(f.priceLabel, "USD/lb");  // the NUL is not part of the label
  EXPECT_EQ(f.densityLabel, "/in3");
  EXPECT_EQ(f.thirdLabel, "Chart");
}

TEST_F(InputBoxesTest, ScriptAnswersPromptsAndFormsEachInTheirOrderThenFallsBackToCancel) {
  std::string error;
  ASSERT_TRUE(standardInputBoxes().loadScriptText("# answers for one test\n"
                                                  "prompt 0 250.5\r\n"
                                                  "form 5 2 3.25 0.284 102 My alloy, hot rolled\n"
                                                  "\n"
                                                  "prompt 7\n"
                                                  "prompt 0  leading blank kept\n"
                                                  "form 1 1 0 0 0\n",
                                                  error))
      << error;
  const std::string lines = twoLines("Q", "");
  Text<80> answer;
  I64 count = 1;
  EXPECT_EQ(GrenloPrompt(lines, 80, count, answer.span(), 80), 0);
  EXPECT_EQ(answer.trimmed(), "250.5");
  EXPECT_EQ(GrenloPrompt(lines, 80, count, answer.span(), 80), 7);
  EXPECT_EQ(answer.trimmed(), "");
  EXPECT_EQ(GrenloPrompt(lines, 80, count, answer.span(), 80), 0);
  EXPECT_EQ(answer.trimmed(), " leading blank kept");
  EXPECT_EQ(GrenloPrompt(lines, 80, count, answer.span(), 80), -1);  // script used up

  Text<80> name("OLD");
  I64 material = 480, kind = 0, group = 0, chart = 0;
  Real price = 0, density = 0;
  const char nul[] = "";
  auto form = [&] {
    GrenloMaterialForm(name.span(), 80, material, {nul, 1}, 1, {nul, 1}, 1, {nul, 1}, 1, kind, group, price, density,
                       chart);
  };
  form();
  EXPECT_EQ(kind, 5);
  EXPECT_EQ(group, 2);
  EXPECT_FLOAT_EQ(price, 3.25f);
  EXPECT_FLOAT_EQ(density, 0.284f);
  EXPECT_EQ(chart, 102);
  EXPECT_EQ(name.trimmed(), "My alloy, hot rolled");
  form();  // no name in the entry: the field stays as it was
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(name.trimmed(), "My alloy, hot rolled");
  kind = 4;
  form();  // used up: empty
  EXPECT_EQ(kind, 0);
}

TEST_F(InputBoxesTest, MalformedScriptIsRefusedWhole) {
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"prompt zero 1\n", "prompt needs an integer"},
      {"prompt\n", "prompt needs an integer"},
      {"prompt 0 1\nform 1 2 x 4 5\n", "line 2: form needs"},
      {"form 1 2 3 4\n", "form needs"},
      {"answer 0 1\n", "unknown entry 'answer'"},
      {"prompt 0 " + std::string(81, '9') + "\n", "longer than 80"},
  };
  for (const Case& c : cases) {
    standardInputBoxes().reset();
    std::string error;
    // A good script loaded first must not survive a bad one half-read.
    ASSERT_TRUE(standardInputBoxes().loadScriptText("prompt 0 5\n", error));
    EXPECT_FALSE(standardInputBoxes().loadScriptText(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    Text<80> answer;
    I64 count = 0;
    EXPECT_EQ(GrenloPrompt("", 80, count, answer.span(), 80), 0) << "the good script still answers";
  }
}

TEST_F(InputBoxesTest, ScriptFileIsReadAndAMissingFileLeavesNoScript) {
  test::TempDir dir;
  test::writeFile(dir.file("answers.txt"), "prompt 0 42\n");
  std::string error;
  ASSERT_TRUE(standardInputBoxes().loadScript(dir.file("answers.txt"), error)) << error;
  Text<80> answer;
  I64 count = 0;
  EXPECT_EQ(GrenloPrompt("", 80, count, answer.span(), 80), 0);
  EXPECT_EQ(answer.trimmed(), "42");

  ASSERT_TRUE(standardInputBoxes().loadScriptText("prompt 0 1\n", error));
  EXPECT_FALSE(standardInputBoxes().loadScript(dir.file("missing.txt"), error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
  EXPECT_EQ(GrenloPrompt("", 80, count, answer.span(), 80), -1);
}

TEST_F(InputBoxesTest, LineCountBeyondTheTextIsCutWithATraceLine) {
  const std::string lines = twoLines("one", "two");
  Text<80> answer;
  I64 count = 4;  // only two lines are there
  GrenloPrompt(lines, 80, count, answer.span(), 80);
  ASSERT_EQ(standardInputBoxes().shownPrompts.size(), 1u);
  EXPECT_EQ(standardInputBoxes().shownPrompts[0].lines.size(), 2u);
  ASSERT_FALSE(state.state().traceLog.empty());
  EXPECT_NE(state.state().traceLog.back().find("do not fit"), std::string::npos);
  // A short answer buffer gets no more than it holds.
  ASSERT_TRUE([] {
    std::string e;
    return standardInputBoxes().loadScriptText("prompt 0 123456789\n", e);
  }());
  Text<4> small;
  count = 1;
  GrenloPrompt(lines, 80, count, small.span(), 80);
  EXPECT_EQ(small.view(), "1234");
}

TEST_F(InputBoxesTest, PlainPromptLineDropsTheComposerMarks) {
  EXPECT_EQ(platform::plainPromptLine("User material\x03 STEEL\x03\x19 rest"), "User material STEEL");
  EXPECT_EQ(platform::plainPromptLine("no marks   "), "no marks");
}

TEST_F(InputBoxesTest, InstalledBoxesReplaceTheStandardOnes) {
  struct Fixed : platform::InputBoxes {
    I64 prompt(std::span<const char>, I64, I64, std::span<char> answer) override {
      assignText(answer, "9");
      return 0;
    }
    void materialForm(std::span<char>, I64, std::string_view, std::string_view, std::string_view,
                      platform::MaterialFormResults& r) override {
      r.kind = 9;
    }
  } fixed;
  platform::setInputBoxes(&fixed);
  Text<80> answer;
  I64 count = 0;
  EXPECT_EQ(GrenloPrompt("", 80, count, answer.span(), 80), 0);
  EXPECT_EQ(answer.trimmed(), "9");
  platform::setInputBoxes(nullptr);
  EXPECT_EQ(GrenloPrompt("", 80, count, answer.span(), 80), -1);
  EXPECT_TRUE(standardInputBoxes().shownPrompts.size() == 1u);
}

}  // namespace
}  // namespace durno
