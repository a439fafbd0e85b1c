// The user-material form stand-in: the empty form of a run without a user, scripted forms,
// and what the engine's call hands to the box.
#include "platform/input_boxes.hpp"

#include <gtest/gtest.h>

#include <string>

#include "frame/engine_state.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using platform::standardMaterialFormBox;

class MaterialFormBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setMaterialFormBox(nullptr);
    standardMaterialFormBox().reset();
  }
  void TearDown() override { standardMaterialFormBox().reset(); }

  // One form with empty labels; the results as the form left them.
  void form() {
    const char nul[] = "";
    GrenloMaterialForm(name.span(), 80, material, {nul, 1}, 1, {nul, 1}, 1, {nul, 1}, 1, kind, group, price, density,
                       chart);
  }

  ScopedEngineState state;
  Text<80> name;
  I64 material = 480, kind = 7, group = 3, chart = 9;
  Real price = 1.5f, density = 2.5f;
};

TEST_F(MaterialFormBoxTest, WithoutAUserTheFormComesBackEmpty) {
  name.assign("PREVIOUS NAME");
  material = 485;
  const char priceLabel[] = "USD/lb";  // 6 characters and the NUL
  const char densityLabel[] = "/in3";
  const char thirdLabel[] = "Chart";
  GrenloMaterialForm(name.span(), 80, material, {priceLabel, sizeof priceLabel}, sizeof priceLabel,
                     {densityLabel, sizeof densityLabel}, sizeof densityLabel, {thirdLabel, sizeof thirdLabel},
                     sizeof thirdLabel, kind, group, price, density, chart);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(group, 0);
  EXPECT_EQ(price, 0.0f);
  EXPECT_EQ(density, 0.0f);
  EXPECT_EQ(chart, 0);
  EXPECT_EQ(name.trimmed(), "PREVIOUS NAME");
  ASSERT_EQ(standardMaterialFormBox().shownForms.size(), 1u);
  const platform::ShownForm& f = standardMaterialFormBox().shownForms[0];
  EXPECT_EQ(f.material, 485);
  EXPECT_EQ(f.name, "PREVIOUS NAME");
  EXPECT_EQ(f.priceLabel, "USD/lb");  // the NUL is not part of the label
  EXPECT_EQ(f.densityLabel, "/in3");
  EXPECT_EQ(f.thirdLabel, "Chart");
}

TEST_F(MaterialFormBoxTest, ScriptFillsTheFormsInOrderThenTheyComeBackEmpty) {
  std::string error;
  ASSERT_TRUE(standardMaterialFormBox().loadScriptText("# two forms\n"
                                                       "form 5 2 3.25 0.284 102 My alloy, hot rolled\r\n"
                                                       "\n"
                                                       "form 1 1 0 0 0\n",
                                                       error))
      << error;
  name.assign("OLD");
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
  EXPECT_EQ(standardMaterialFormBox().shownForms.size(), 3u);
  EXPECT_EQ(standardMaterialFormBox().shownForms[0].nameReturned, "My alloy, hot rolled");
}

TEST_F(MaterialFormBoxTest, MalformedScriptIsRefusedWhole) {
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"form 1 2 x 4 5\n", "form needs"},
      {"form 1 2 3 4\n", "form needs"},
      {"form 1.5 2 3 4 5\n", "form needs"},
      {"form 1 2 3 4 5\nprompt 0 1\n", "line 2: unknown entry 'prompt'"},
      {"form 1 2 3 4 5 " + std::string(81, 'N') + "\n", "longer than 80"},
  };
  for (const Case& c : cases) {
    standardMaterialFormBox().reset();
    std::string error;
    // A good script loaded first must not give way to a bad one half-read.
    ASSERT_TRUE(standardMaterialFormBox().loadScriptText("form 9 0 0 0 0\n", error));
    EXPECT_FALSE(standardMaterialFormBox().loadScriptText(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    form();
    EXPECT_EQ(kind, 9) << "the good script still answers";
  }
}

TEST_F(MaterialFormBoxTest, ScriptFileIsReadAndAMissingFileLeavesNoScript) {
  test::TempDir dir;
  test::writeFile(dir.file("forms.txt"), "form 3 4 0 0 0 Tube alloy\n");
  std::string error;
  ASSERT_TRUE(standardMaterialFormBox().loadScript(dir.file("forms.txt"), error)) << error;
  form();
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(name.trimmed(), "Tube alloy");

  ASSERT_TRUE(standardMaterialFormBox().loadScriptText("form 2 0 0 0 0\n", error));
  EXPECT_FALSE(standardMaterialFormBox().loadScript(dir.file("missing.txt"), error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
  form();
  EXPECT_EQ(kind, 0);
}

TEST_F(MaterialFormBoxTest, ShortNameFieldGetsNoMoreThanItHolds) {
  std::string error;
  ASSERT_TRUE(standardMaterialFormBox().loadScriptText("form 1 0 0 0 0 ABCDEFGHIJ\n", error));
  Text<6> small;
  const char nul[] = "";
  GrenloMaterialForm(small.span(), 80, material, {nul, 1}, 1, {nul, 1}, 1, {nul, 1}, 1, kind, group, price, density,
                     chart);
  EXPECT_EQ(small.view(), "ABCDEF");
  // A label length beyond its text is cut at the text (and at its NUL).
  const char label[] = "kg";
  GrenloMaterialForm(name.span(), 80, material, {label, sizeof label}, 99, {nul, 1}, 0, {nul, 1}, -1, kind, group,
                     price, density, chart);
  EXPECT_EQ(standardMaterialFormBox().shownForms.back().priceLabel, "kg");
  EXPECT_EQ(standardMaterialFormBox().shownForms.back().densityLabel, "");
}

TEST_F(MaterialFormBoxTest, InstalledBoxReplacesTheStandardOne) {
  struct Fixed : platform::MaterialFormBox {
    void materialForm(std::span<char> n, I64, std::string_view, std::string_view, std::string_view,
                      platform::MaterialFormResults& r) override {
      assignText(n, "FIXED");
      r.kind = 9;
    }
  } fixed;
  platform::setMaterialFormBox(&fixed);
  form();
  EXPECT_EQ(kind, 9);
  EXPECT_EQ(name.trimmed(), "FIXED");
  platform::setMaterialFormBox(nullptr);
  form();
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(standardMaterialFormBox().shownForms.size(), 1u);
}

}  // namespace
}  // namespace durno
