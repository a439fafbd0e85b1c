// User-entered materials 480-499: the form once per material, the value and second-block
// questions, the scratch file FORT54, unit conversions of typed values, declined questions
// and the fall-back material.
#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "materials/user_materials.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/vocabulary.hpp"
#include "materials/prop.hpp"
#include "platform/input_boxes.hpp"
#include "platform/input_prompt.hpp"
#include "report/composer.hpp"
#include "report/messages.hpp"
#include "message_checks.hpp"
#include "test_support.hpp"
#include "working_files.hpp"

namespace durno {
namespace {

using platform::standardInputPrompt;
using platform::standardMaterialFormBox;

// A run in the middle of a driver pass (phase 2, component 3), with the program folder's
// vocabulary and material files, and FORT54 in a test folder.
class UserMaterials : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setInputPrompt(nullptr);
    platform::setMaterialFormBox(nullptr);
    standardInputPrompt().reset();
    standardMaterialFormBox().reset();
    EngineState& st = state.state();
    test::setRunFolders(st, test::progDir(), dir.str());
    st.runenv.prefix.assign("UM");
    loadVocabulary();
    st.jobctl(Jobctl::kRunPhase) = 2.0f;
    st.jobctl(Jobctl::kComponentNumber) = 3.0f;
    st.jobctl(Jobctl::kDesignCode) = 1.0f;
    st.jobctl(Jobctl::kLengthFactor) = 1.0f;
    st.jobctl(Jobctl::kCurrencyCode) = 1.0f;
    units(1);
    // The fall-back material answers through a fixture: 17100 psi, 35000 psi, 6.5, 29.0,
    // 60000 psi and a conductivity of 30, with something in every other word and the text.
    setPropFixture([this](I64 code, Real material, Real&, Real, Real) {
      fallbackCalls.push_back(code * 100000 + static_cast<I64>(material));
      MaterialProperties& mp = engine().matprop;
      mp.value.w.fill(-7.0f);
      mp.description.assign("FALL-BACK TEXT");
      mp.value(1) = code == 5 ? 17100.0f : code == 6 ? 35000.0f : code == 7 ? 6.5f : code == 8 ? 29.0f
                  : code == 10 ? 60000.0f : code == 16 ? 30.0f : 0.0f;
    });
  }
  void TearDown() override {
    setPropFixture(nullptr);
    standardInputPrompt().reset();
    standardMaterialFormBox().reset();
  }
  // The program folder's K_KVOC, placed as the setup places it.
  static void loadVocabulary() {
    std::string text = test::readFile(test::progDir() + "DAT/LAN/K_KVOC.ENG");
    std::size_t at = 0;
    packVocabulary(kVocabularyTable[kKvocEntry],
                   [&](std::string& line) {
                     if (at >= text.size()) return false;
                     std::size_t nl = text.find('\n', at);
                     if (nl == std::string::npos) nl = text.size();
                     line = text.substr(at, nl - at);
                     if (!line.empty() && line.back() == '\r') line.pop_back();
                     at = nl + 1;
                     return true;
                   },
                   vocabularyAreas().kvoc.span());
  }
  void units(Real u) {
    unitSystem = u;
    RLUNIT(wholePartOf(u));
  }
  static I64 wholePartOf(Real u) { return static_cast<I64>(u); }
  // Answers of the two boxes in one text: "form ..." lines fill the forms in their order,
  // "prompt <code> [<answer>]" lines answer the questions in theirs.
  void script(const std::string& text) {
    std::string forms;
    std::size_t at = 0;
    while (at < text.size()) {
      std::size_t nl = text.find('\n', at);
      if (nl == std::string::npos) nl = text.size();
      const std::string line = text.substr(at, nl - at);
      at = nl + 1;
      if (line.rfind("prompt ", 0) == 0) {
        const std::string rest = line.substr(7);
        const std::size_t blank = rest.find(' ');
        platform::PromptAnswer a;
        a.code = std::stoll(rest.substr(0, blank));
        if (blank != std::string::npos) a.text = rest.substr(blank + 1);
        standardInputPrompt().answers.push_back(a);
      } else {
        forms += line + "\n";
      }
    }
    std::string error;
    ASSERT_TRUE(standardMaterialFormBox().loadScriptText(forms, error)) << error;
  }
  // What PROP does around K_PROPDM: MATPROP words cleared (and the description for the
  // codes whose answer is a text) before the call.
  Words<30>& prop(I64 code, Real material, Real temperature = 0.0f) {
    MaterialProperties& mp = engine().matprop;
    mp.value.clear();
    if (code == 3 || code == 4 || code == 13) mp.description.blank();
    K_PROPDM(code, material, temperature, unitSystem);
    return mp.value;
  }
  // Record r of FORT54 as it lies in the file.
  UserMaterialRecord record(I64 r) const {
    UserMaterialRecord rec{};
    const std::string bytes = test::directRecord(dir.file("UM54.TMP"), static_cast<std::size_t>(r), 344);
    EXPECT_FALSE(bytes.empty()) << "record " << r;
    if (!bytes.empty()) std::memcpy(&rec, bytes.data(), 344);
    return rec;
  }
  std::size_t prompts() const { return standardInputPrompt().shown.size(); }
  std::size_t forms() const { return standardMaterialFormBox().shownForms.size(); }
  std::vector<std::string> lastPrompt() const { return standardInputPrompt().shown.back(); }
  std::vector<RaisedMessage> messages(I64 number) const { return test::raisedOf(number); }

  test::QuietHost quiet;
  test::TempDir dir;
  ScopedEngineState state;
  Real unitSystem = 1.0f;
  std::vector<I64> fallbackCalls;
};

TEST_F(UserMaterials, FormOncePerMaterialAndTheRecordOfItsSlot) {
  script("form 5 2 3.25 0.284 102 Carbon alloy X\nprompt 0 17500\n");
  Words<30>& mp = prop(1, 485);
  ASSERT_EQ(forms(), 1u);
  const platform::ShownForm& f = standardMaterialFormBox().shownForms[0];
  EXPECT_EQ(f.material, 485);
  EXPECT_EQ(f.name, "");
  EXPECT_EQ(f.priceLabel, "USD/lb");
  EXPECT_EQ(f.densityLabel, "/in3");
  EXPECT_EQ(f.thirdLabel, "External-pressure chart");
  // Kind 5 is a plate (class 51); group 2 keeps the thickness limit of 1.25 in.
  EXPECT_EQ(mp(1), 485.0f);
  EXPECT_EQ(mp(4), 51.0f);
  EXPECT_EQ(mp(5), 2.0f);
  EXPECT_EQ(mp(10), 3.25f);
  EXPECT_EQ(mp(11), 0.284f);
  EXPECT_EQ(mp(18), 102.0f);
  EXPECT_EQ(mp(24), 1.25f);
  EXPECT_EQ(mp(25), 0.3f);
  EXPECT_EQ(mp(2), 0.0f);
  EXPECT_EQ(prompts(), 0u);

  EXPECT_EQ(prop(5, 485, 300)(1), 17500.0f);
  ASSERT_EQ(prompts(), 1u);
  EXPECT_EQ(lastPrompt(), (std::vector<std::string>{"User material Carbon alloy X  at  300.0 F",
                                                     "Enter the Allowable stress psi"}));
  // Later requests, of any code and of the same slot (485.7 is 485), ask nothing.
  EXPECT_EQ(prop(1, 485.7f)(4), 51.0f);
  EXPECT_EQ(prop(5, 485, 300)(1), 17500.0f);
  prop(4, 485);
  EXPECT_EQ(engine().matprop.description.view(), Text<80>("Carbon alloy X").view());
  EXPECT_EQ(forms(), 1u);
  EXPECT_EQ(prompts(), 1u);

  // FORT54 holds record 6 alone: 6 records of 344 bytes.
  EXPECT_EQ(test::readFile(dir.file("UM54.TMP")).size(), 6u * 344u);
  const UserMaterialRecord r = record(6);
  EXPECT_EQ(std::string(r.name.data(), 24), "Carbon alloy X          ");
  EXPECT_EQ(r.w(1), 300.0f);
  EXPECT_EQ(r.w(11), 17500.0f);
  EXPECT_EQ(r.w(62), 3.25f);
  EXPECT_EQ(r.w(64), 0.284f);
  EXPECT_EQ(r.w(65), 2.0f);
  EXPECT_EQ(r.w(66), 51.0f);
  EXPECT_EQ(r.w(78), 102.0f);
  EXPECT_EQ(r.w(80), 485.0f);
  for (std::size_t k : {2, 12, 21, 31, 61, 63, 67, 79}) EXPECT_EQ(r.w(k), 0.0f) << "word " << k;

  // Every call tells the host what it does.
  ASSERT_EQ(quiet.host.progressLines.size(), 5u);
  EXPECT_EQ(quiet.host.progressLines[0], "1 " + std::string(Text<80>(" K_PROPDM - Processing user-entered material data").view()));
}

TEST_F(UserMaterials, Message12MarksEveryUseAfterTheSetup) {
  prop(1, 485);
  ASSERT_EQ(messages(12).size(), 1u);
  EXPECT_EQ(messages(12)[0].kind, 2);
  EXPECT_EQ(messages(12)[0].component, 3);
  EXPECT_EQ(messages(12)[0].first, 0.0f);
  engine().jobctl(Jobctl::kRunPhase) = 1.0f;  // while the setup prepares the job
  prop(1, 485);
  EXPECT_EQ(messages(12).size(), 1u);
}

TEST_F(UserMaterials, TemperaturesMatchExactly) {
  script("form 1 1 0 0 0 S\nprompt 0 100\nprompt 0 200\n");
  EXPECT_EQ(prop(5, 480, 100)(1), 100.0f);
  EXPECT_EQ(prop(5, 480, 100.0001f)(1), 200.0f);
  EXPECT_EQ(prop(5, 480, 100)(1), 100.0f);
  EXPECT_EQ(prompts(), 2u);
  const UserMaterialRecord r = record(1);
  EXPECT_EQ(r.w(1), 100.0f);
  EXPECT_EQ(r.w(2), 100.0001f);
  EXPECT_EQ(r.w(12), 200.0f);
}

TEST_F(UserMaterials, AnswersThatAreNoNumberAboveZeroAskAgain) {
  script("form 1 1 0 0 0 S\nprompt 7\nprompt 0 abc\nprompt 0 -5\nprompt 0 0\nprompt 0\nprompt 0 *\nprompt 0 250\n");
  EXPECT_EQ(prop(6, 480, 100)(1), 250.0f);
  EXPECT_EQ(prompts(), 7u);
  EXPECT_TRUE(messages(922).empty());
}

TEST_F(UserMaterials, EleventhTemperatureTakesOverSlotTen) {
  std::string s = "form 1 1 0 0 0 S\n";
  for (int t = 1; t <= 10; ++t) s += "prompt 0 " + std::to_string(100 + t) + "\n";
  s += "prompt 0 999\nprompt 0 211\nprompt 0 333\n";
  script(s);
  for (int t = 1; t <= 10; ++t) prop(5, 480, static_cast<Real>(t));
  prop(6, 480, 10);  // the yield strength at the tenth temperature
  EXPECT_EQ(record(1).w(40), 999.0f);
  EXPECT_EQ(prop(5, 480, 11)(1), 211.0f);
  const UserMaterialRecord r = record(1);
  EXPECT_EQ(r.w(10), 11.0f);
  EXPECT_EQ(r.w(20), 211.0f);
  EXPECT_EQ(r.w(40), 0.0f);  // the old temperature's yield strength is gone
  for (std::size_t k = 1; k <= 9; ++k) {
    EXPECT_EQ(r.w(k), static_cast<Real>(k));
    EXPECT_EQ(r.w(10 + k), static_cast<Real>(100 + k));
  }
  EXPECT_EQ(prop(6, 480, 11)(1), 333.0f);  // asked anew
  EXPECT_EQ(prompts(), 13u);
}

TEST_F(UserMaterials, AZeroDegreeSlotKeepsItsValues) {
  script("form 1 1 0 0 0 S\nprompt 0 35000\nprompt 0 15000\nprompt 0 30000\n");
  EXPECT_EQ(prop(6, 480, 0)(1), 35000.0f);
  EXPECT_EQ(prop(5, 480, 200)(1), 15000.0f);
  // The yield strength at 200 is asked for, not taken from the slot of 0 degrees.
  EXPECT_EQ(prop(6, 480, 200)(1), 30000.0f);
  EXPECT_EQ(prop(6, 480, 0)(1), 35000.0f);
  EXPECT_EQ(prompts(), 3u);
}

TEST_F(UserMaterials, TypedValuesInSiAndUsUnits) {
  struct Case {
    Real units;
    Real material;
    I64 code;
    const char* typed;
    Real stored;
  };
  const Case cases[] = {
      {2, 480, 5, "5001", 5.001f},   // above 5000 in an SI job: kPa, kept in thousandths
      {2, 480, 5, "5000", 5000.0f},  // at 5000: as typed
      {2, 480, 6, "250000", 250.0f},
      {2, 480, 10, "450", 450.0f},
      {2, 480, 8, "200", 0.2f},      // a modulus above 10: thousands, kept in millions
      {2, 480, 8, "10", 10.0f},
      {2, 480, 7, "12000", 12000.0f},  // the expansion coefficient never
      {2, 480, 16, "52", 52.0f},
      {3, 482, 5, "6000", 6.0f},     // metric as SI
      {1, 481, 5, "17500", 17500.0f},  // US customary: as typed
      {1, 481, 8, "29", 29.0f},
  };
  std::string s = "form 1 1 0 7850 0 SI steel\nform 1 1 0 0.284 0 US steel\nform 1 1 0 7850 0 Metric steel\n";
  for (const Case& c : cases) s += std::string("prompt 0 ") + c.typed + "\n";
  script(s);
  units(2);
  prop(1, 480);
  units(1);
  prop(1, 481);
  units(3);
  prop(1, 482);
  Real temperature = 10;
  for (const Case& c : cases) {
    units(c.units);
    temperature += 10;
    EXPECT_FLOAT_EQ(prop(c.code, c.material, temperature)(1), c.stored) << c.code << " " << c.typed;
  }
  // The density of an SI or metric form is per cubic metre, kept per cubic millimetre.
  units(2);
  EXPECT_FLOAT_EQ(prop(1, 480)(11), 7850.0f / 1.0e9f);
  units(3);
  EXPECT_FLOAT_EQ(prop(1, 482)(11), 7850.0f / 1.0e9f);
  units(1);
  EXPECT_FLOAT_EQ(prop(1, 481)(11), 0.284f);
}

TEST_F(UserMaterials, QuestionLinesOfEachProperty) {
  script("form 1 1 0 0 0 Alloy 20\nprompt 0 6.5\nprompt 0 29\nprompt 0 60000\nprompt 0 30\n");
  struct Case {
    I64 code;
    const char* line2;
  };
  const Case cases[] = {
      {7, "Enter the Coefficient of thermal expansion in per in * 1000000"},
      {8, "Enter the Modulus of elasticity psi * 0.000001"},
      {10, "Enter the Tensile strength psi"},
      {16, "Enter the Thermal conductivity Btu/(ft*h*F)"},
  };
  for (const Case& c : cases) {
    prop(c.code, 487, 250);
    EXPECT_EQ(lastPrompt(), (std::vector<std::string>{"User material Alloy 20  at  250.0 F", c.line2})) << c.code;
  }
  // The conductivity answered is held like the other values.
  EXPECT_EQ(prop(16, 487, 250)(1), 30.0f);
  EXPECT_EQ(prompts(), 4u);
  // SI and metric jobs get conductivity in W/(m K) (the metric unit label of the report is
  // kcal/(m h C)): the question asks for it in that unit, and a typed 52 is held as 52.
  for (Real u : {2.0f, 3.0f}) {
    units(u);
    script("prompt 0 52\n");
    const std::size_t before = prompts();
    EXPECT_EQ(prop(16, 487, 120.0f + u)(1), 52.0f) << u;
    EXPECT_EQ(prompts(), before + 1) << u;
    EXPECT_EQ(lastPrompt()[1], "Enter the Thermal conductivity W/(m*K)") << u;
  }
  // Every line fits its 80 columns with its end mark (the composer cuts nothing).
  EXPECT_TRUE(engine().traceLog.empty());
}

TEST_F(UserMaterials, SecondBlockOfDesignCodes1And2) {
  script("form 0 0 0 0 0 Gasket G\n"
         "prompt 0 2.75, 3700\n"              // too few numbers
         "prompt 0 2.75, 3700, 0.0625, 3\n"   // a facing column that does not exist
         "prompt 0 2.75, 3700, 0.0625, 2\n");
  Words<30>& mp = prop(2, 490);
  EXPECT_EQ(prompts(), 3u);
  EXPECT_EQ(lastPrompt(), (std::vector<std::string>{
                              "User material Gasket G",
                              "Enter gasket factor m, seating stress y, thickness and facing column (1 or 2)"}));
  ASSERT_EQ(messages(327).size(), 1u);
  EXPECT_EQ(messages(327)[0].kind, 0);
  EXPECT_EQ(messages(327)[0].first, 3.0f);
  EXPECT_EQ(messages(327)[0].second, 0.0f);
  EXPECT_EQ(mp(1), 2.75f);
  EXPECT_EQ(mp(2), 3700.0f);
  EXPECT_EQ(mp(3), 0.0625f);
  EXPECT_EQ(mp(4), 2.0f);
  const UserMaterialRecord r = record(11);
  EXPECT_EQ(r.w(69), 2.75f);
  EXPECT_EQ(r.w(68), 3700.0f);
  EXPECT_EQ(r.w(70), 0.0625f);
  EXPECT_EQ(r.w(71), 2.0f);
  EXPECT_EQ(r.w(67), 0.0f);
  EXPECT_EQ(r.w(72), 0.0f);
  EXPECT_EQ(r.w(80), 490.0f);
  EXPECT_EQ(prop(2, 490)(2), 3700.0f);
  EXPECT_EQ(prompts(), 3u);
}

TEST_F(UserMaterials, SecondBlockSeatingStressInSi) {
  script("form 0 0 0 0 0 G1\nform 0 0 0 0 0 G2\nprompt 0 3, 69000, 4.5, 1\nprompt 0 3, 500, 4.5, 1\n");
  units(2);
  EXPECT_FLOAT_EQ(prop(2, 491)(2), 69.0f);   // above 500: typed in kPa
  EXPECT_FLOAT_EQ(prop(2, 492)(2), 500.0f);  // at 500: as typed
}

TEST_F(UserMaterials, SecondBlockOfDesignCode3TakesSixValues) {
  engine().jobctl(Jobctl::kDesignCode) = 3.0f;
  script("form 0 0 0 0 0 DC3\nprompt 0 1, 2, 3, 4, 5\nprompt 0 1, 2, 3, 4, 5, 6\n");
  Words<30>& mp = prop(2, 493);
  EXPECT_EQ(prompts(), 2u);
  EXPECT_EQ(standardInputPrompt().shown.back().size(), 4u);
  const UserMaterialRecord r = record(14);
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(r.w(67 + k), static_cast<Real>(k + 1));
    EXPECT_EQ(mp(7 + k), static_cast<Real>(k + 1));
  }
  // Words 1-4 come from record words 69, 68, 70 and 71, in the call that asked as in every
  // later call.
  const std::array<Real, 4> head{3, 2, 4, 5};
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(mp(1 + k), head[k]);
  Words<30>& again = prop(2, 493);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(again(1 + k), head[k]);
  EXPECT_EQ(prompts(), 2u);
  EXPECT_TRUE(messages(327).empty());
}

TEST_F(UserMaterials, DeclinedQuestionTakesTheFallbackAndTheQuestionsStop) {
  // The form comes back empty and the user declines the prompt.
  platform::standardInputPrompt().answers.push_back({-1, ""});
  prop(1, 485);
  MaterialProperties& m = engine().matprop;
  m.description.assign("CALLER");
  Words<30>& mp = prop(5, 485, 300);
  EXPECT_EQ(prompts(), 1u);
  EXPECT_EQ(mp(1), 17100.0f);
  EXPECT_EQ(mp(2), 0.0f);                       // the fall-back call's other words are not kept
  EXPECT_EQ(m.description.trimmed(), "CALLER");
  EXPECT_EQ(fallbackCalls, (std::vector<I64>{5 * 100000 + 1107}));
  ASSERT_EQ(messages(922).size(), 1u);
  EXPECT_EQ(messages(922)[0].kind, 2);
  EXPECT_EQ(messages(922)[0].first, 485.0f);
  EXPECT_EQ(messages(922)[0].second, 300.0f);
  EXPECT_EQ(engine().prmtoff, 1.0f);
  EXPECT_EQ(record(6).w(11), 17100.0f);  // kept as if entered

  // Known now: no question and no fall-back call.
  EXPECT_EQ(prop(5, 485, 300)(1), 17100.0f);
  EXPECT_EQ(fallbackCalls.size(), 1u);
  // Another missing value: nothing shown, the fall-back at once, no second message.
  EXPECT_EQ(prop(6, 485, 300)(1), 35000.0f);
  EXPECT_EQ(prompts(), 1u);
  EXPECT_EQ(messages(922).size(), 1u);
  // A material defined after the cancel still gets its form.
  prop(1, 486);
  EXPECT_EQ(forms(), 2u);
  // The second block falls back to material 1107's, which holds no gasket values: the zeros
  // are kept without message 327 and without asking again.
  EXPECT_EQ(prop(2, 486)(4), 0.0f);
  EXPECT_TRUE(messages(327).empty());
  EXPECT_EQ(prompts(), 1u);
}

TEST_F(UserMaterials, CodesThatAskNothing) {
  script("form 8 3 0 0 0 Alloy 20\n");
  prop(1, 487);
  MaterialProperties& m = engine().matprop;
  const std::string name80(Text<80>("Alloy 20").view());

  m.description.assign(std::string(80, 'X'));
  EXPECT_EQ(prop(9, 487, 100).w, Words<30>{}.w);  // code 9: nothing
  EXPECT_EQ(m.description.view(), std::string(80, 'X'));
  for (I64 code : {11, 12}) EXPECT_EQ(prop(code, 487, 100)(1), 487.0f) << code;
  for (I64 code : {3, 4, 13}) {
    prop(code, 487);
    EXPECT_EQ(m.description.view(), name80) << code;
  }
  // The chart-name text (code 14) and the other texts (15, 17): a user material has none,
  // and word 1 is not the material number.
  m.description.assign(std::string(80, 'X'));
  EXPECT_EQ(prop(14, 487)(1), 0.0f);
  EXPECT_EQ(m.description.view(), std::string(40, ' ') + std::string(40, 'X'));
  for (I64 code : {15, 17}) {
    m.description.assign(std::string(80, 'X'));
    EXPECT_EQ(prop(code, 487)(1), 0.0f) << code;
    EXPECT_EQ(m.description.trimmed(), "") << code;
  }
  // Any other code is answered as the header.
  EXPECT_EQ(prop(18, 487)(4), 101.0f);
  EXPECT_EQ(prop(18, 487)(1), 487.0f);
  EXPECT_EQ(prompts(), 0u);
}

TEST_F(UserMaterials, AFormLeftWithoutANameNamesTheMaterialByItsNumber) {
  // No script: the form comes back empty, as a box without a user returns it. The texts that
  // name the material then give its number; the record keeps the blank name of the form.
  MaterialProperties& m = engine().matprop;
  for (I64 code : {3, 4, 13}) {
    prop(code, 491);
    EXPECT_EQ(m.description.trimmed(), "User material 491") << code;
  }
  EXPECT_EQ(std::string(record(12).name.data(), 24), std::string(24, ' '));
  EXPECT_EQ(forms(), 1u);
}

TEST_F(UserMaterials, KindsOfTheFormGiveProductClasses) {
  // Kind k with group k: groups 5 and 8 take no thickness limit.
  const Real classes[] = {0, 2, 26, 1, 25, 51, 165, 151, 101, 102, 0};
  std::string s;
  for (int k = 0; k <= 10; ++k) s += "form " + std::to_string(k) + " " + std::to_string(k) + " 0 0 0 K\n";
  script(s);
  units(2);
  engine().jobctl(Jobctl::kLengthFactor) = 25.4f;
  for (int k = 0; k <= 10; ++k) {
    Words<30>& mp = prop(1, static_cast<Real>(480 + k));
    EXPECT_EQ(mp(4), classes[k]) << "kind " << k;
    EXPECT_EQ(mp(24), k == 5 || k == 8 ? 0.0f : 31.75f) << "group " << k;
  }
}

TEST_F(UserMaterials, TwoMaterialsStartFromEmptyRecords) {
  script("form 1 1 0 0 0 A\nprompt 0 100\nform 1 1 0 0 0 B\nprompt 0 200\n");
  EXPECT_EQ(prop(5, 485, 300)(1), 100.0f);
  EXPECT_EQ(prop(5, 486, 300)(1), 200.0f);
  EXPECT_EQ(prompts(), 2u);
  EXPECT_EQ(record(6).w(11), 100.0f);
  EXPECT_EQ(record(7).w(11), 200.0f);
  EXPECT_EQ(std::string(record(7).name.data(), 1), "B");
  // The form shows the previous definition's name for the next one.
  EXPECT_EQ(standardMaterialFormBox().shownForms[1].name, "A");
}

TEST_F(UserMaterials, ScratchFileThatCannotBeOpenedLosesNothing) {
  engine().runenv.tempFolder.assign(dir.str() + "no such folder/");
  script("form 1 1 0 0 0 S\nprompt 0 100\n");
  EXPECT_EQ(prop(5, 485, 300)(1), 100.0f);
  EXPECT_FALSE(quiet.host.openFailures.empty());
  EXPECT_EQ(prop(5, 485, 300)(1), 100.0f);
  EXPECT_EQ(prop(1, 485)(5), 1.0f);
  EXPECT_EQ(prompts(), 1u);
  EXPECT_EQ(forms(), 1u);
}

TEST_F(UserMaterials, PromptThatNeverAnswersIsDeclinedAfterItsBound) {
  struct Again : platform::InputPrompt {
    int shows = 0;
    I64 prompt(std::span<const char>, I64, I64, std::span<char>) override {
      ++shows;
      return 7;  // "show the question again"
    }
  } again;
  platform::setInputPrompt(&again);
  EXPECT_EQ(prop(5, 485, 300)(1), 17100.0f);
  platform::setInputPrompt(nullptr);
  EXPECT_EQ(again.shows, 1000);
  EXPECT_EQ(messages(922).size(), 1u);
  bool traced = false;
  for (const std::string& t : engine().traceLog) traced = traced || t.find("1000 times") != std::string::npos;
  EXPECT_TRUE(traced);
}

TEST_F(UserMaterials, PredefinitionDefinesTheComponentMaterials) {
  prop(1, 485);
  EngineState& st = engine();
  st.cmptab(1, Cmptab::kMaterial) = 481.0f;
  st.cmptab(2, Cmptab::kMaterial) = 481.5f;   // the same slot
  st.cmptab(5, Cmptab::kMaterial) = 490.0f;
  st.cmptab(121, Cmptab::kMaterial) = 495.0f;  // components 121-125, 129 and 130 are not parts
  st.cmptab(7, Cmptab::kMaterial) = 500.0f;
  st.cmptab(8, Cmptab::kMaterial) = 479.9f;
  st.matprop.value(1) = 42.0f;
  K_PROPDM(0, 0.0f, 0.0f, 1.0f);
  ASSERT_EQ(forms(), 3u);
  EXPECT_EQ(standardMaterialFormBox().shownForms[1].material, 481);
  EXPECT_EQ(standardMaterialFormBox().shownForms[2].material, 490);
  EXPECT_EQ(st.matprop.value(1), 42.0f);  // answers nothing
  // The slots defined before stay defined.
  for (Real m : {485.0f, 481.0f, 490.0f}) prop(1, m);
  EXPECT_EQ(forms(), 3u);
  prop(1, 495);
  EXPECT_EQ(forms(), 4u);
}

TEST_F(UserMaterials, OnlyUserMaterialsAreAnswered) {
  engine().matprop.value(1) = 42.0f;
  K_PROPDM(5, 500.0f, 300.0f, 1.0f);
  K_PROPDM(5, 479.9f, 300.0f, 1.0f);
  EXPECT_EQ(engine().matprop.value(1), 42.0f);
  EXPECT_EQ(forms(), 0u);
  EXPECT_EQ(prompts(), 0u);
}

}  // namespace
}  // namespace durno
