// The material property service: the answer of every property code, the no-material and
// user-material ranges, the allowable stress by design code, the replacement by size,
// graphite, and the handling of a missing value (remembered answers, the question, the
// declined question with the fall-back material, the temperature limit of the stress table).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "materials/prop.hpp"
#include "platform/input_boxes.hpp"
#include "prop_fixture.hpp"
#include "report/composer.hpp"

namespace durno {
namespace {

using test::MaterialRec;

class PropTest : public ::testing::Test {
 protected:
  void SetUp() override { env.asmeMaterials(test::fixtureMaterials()); }

  // One call; the temperature as PROP leaves it is kept in `temperature`.
  const MaterialProperties& prop(I64 code, Real material, Real t = 300.0f, Real thickness = 0.0f,
                                 Real diameter = 0.0f) {
    temperature = t;
    PROP(static_cast<PropertyCode>(code), material, temperature, thickness, diameter);
    return env.st().matprop;
  }
  Real w(std::size_t k) { return env.st().matprop.value(k); }
  // The trace lines of PROP itself.
  std::vector<std::string> propTrace() {
    std::vector<std::string> out;
    for (const std::string& l : env.st().traceLog)
      if (l.rfind(" EN PROP ", 0) == 0 || l.rfind(" EX PROP ", 0) == 0) out.push_back(l);
    return out;
  }

  // MATPROP filled with values no answer has, to show what a call clears.
  void soil() {
    for (std::size_t k = 1; k <= 30; ++k) env.st().matprop.value(k) = -7.0f;
    env.st().matprop.description.assign(std::string(80, 'x'));
  }

  test::PropEnvironment env;
  Real temperature = 0.0f;
};

TEST_F(PropTest, NoMaterialAnswersTheClassAndTheDefaultThicknessOnly) {
  struct Case {
    Real material;
    Real unitSystem;
    Real lengthFactor;
    Real thickness;  // 1.25 in times the length factor
  };
  const Case cases[] = {
      {0.0f, 1, 1.0f, 1.25f},    {1000.0f, 1, 1.0f, 1.25f}, {479.9f, 1, 1.0f, 1.25f}, {-3.0f, 1, 1.0f, 1.25f},
      {50.0f, 1, 1.0f, 1.25f},   {1000.9f, 1, 1.0f, 1.25f}, {750.0f, 2, 25.4f, 31.75f}, {1000.0f, 3, 25.4f, 31.75f},
  };
  for (const Case& c : cases) {
    for (I64 code : {1, 3, 5, 6}) {
      env.st().jobctl(Jobctl::kUnitSystem) = c.unitSystem;
      env.st().jobctl(Jobctl::kLengthFactor) = c.lengthFactor;
      soil();
      prop(code, c.material);
      for (std::size_t k = 1; k <= 30; ++k) {
        const Real expected = k == 4 ? 100.0f : (k == 24 ? c.thickness : 0.0f);
        EXPECT_FLOAT_EQ(w(k), expected) << "material " << c.material << " code " << code << " word " << k;
      }
      if (code == 3) {
        EXPECT_EQ(env.st().matprop.description.trimmed(), "");
      }
    }
  }
  EXPECT_TRUE(raisedMessages().empty());
  EXPECT_TRUE(env.shown().empty());
}

TEST_F(PropTest, EachCodeFillsItsWordsInTheJobsUnits) {
  // US record asked in US units: stresses ksi x 1000 = psi, lengths as stored.
  struct Case {
    I64 code;
    Real t;
    std::size_t word;
    Real expected;
  };
  const Case cases[] = {
      {1, 300, 1, 1109.0f},   {1, 300, 4, 51.0f},     {1, 300, 13, 2.0f},     {1, 300, 20, 38000.0f},
      {1, 300, 21, 70000.0f}, {1, 300, 27, 2.5f},     {2, 300, 1, 3.0f},      {2, 300, 2, 10000.0f},
      {2, 300, 3, 0.175f},    {5, 300, 1, 20000.0f},  {5, 650, 1, 18800.0f},  {6, 200, 1, 34800.0f},
      {7, 170, 1, 6.7f},      {8, 270, 1, 28.3f},     {9, 300, 1, 0.0f},      {10, 300, 1, 70000.0f},
      {11, 300, 1, 1109.0f},  {16, 300, 1, 26.0f},    {0, 300, 1, 1109.0f},   {42, 300, 1, 1109.0f},
      {-5, 300, 20, 38000.0f},
  };
  for (const Case& c : cases) {
    soil();
    prop(c.code, 1109.0f, c.t);
    // Expansion: 6.7e-6 per F fetched, times 1,000,000 (single precision).
    EXPECT_NEAR(w(c.word), c.expected, 1e-5 * std::max(1.0f, c.expected)) << "code " << c.code << " word " << c.word;
    if (c.code == 7 || c.code == 8 || c.code == 9) {
      for (std::size_t k = 2; k <= 30; ++k) EXPECT_EQ(w(k), 0.0f) << "code " << c.code << " word " << k;
    }
  }
  EXPECT_TRUE(env.shown().empty());  // code 9 asks nothing
  EXPECT_TRUE(raisedMessages().empty());
}

TEST_F(PropTest, TextCodesFillTheDescription) {
  EngineState& st = env.st();
  struct Case {
    I64 code;
    std::string expected;  // the whole 80 characters
  };
  const std::string x40(40, 'x');
  const Case cases[] = {
      {3, "SA-516 Gr 70 plate"},
      // 40 characters of the short name, then 40 blanks: the description is blanked first.
      {4, "SA-516 70"},
      {13, "Second description of the plate"},
      // Only the first 40 characters: the text of characters 201-240 (the chart name first).
      {14, std::string("CS-2 G6") + std::string(33, ' ') + x40},
      // A further text from character 213 of 240: blanks on for the rest.
      {17, ""},
  };
  for (const Case& c : cases) {
    soil();
    prop(c.code, 1109.0f);
    std::string expected = c.expected;
    expected.resize(80, ' ');
    EXPECT_EQ(st.matprop.description.view(), expected) << "code " << c.code;
    for (std::size_t k = 1; k <= 30; ++k) EXPECT_EQ(w(k), 0.0f) << "code " << c.code << " word " << k;
  }
}

TEST_F(PropTest, NotesTextOnlyWhileTheHostLibraryIsOn) {
  EngineState& st = env.st();
  st.trcwrd[0].assign("TRAC");
  st.trcwrd[1].assign("PROP");
  st.rtntag.assign("MATN");
  soil();
  const MaterialProperties before = st.matprop;
  prop(15, 1109.0f);
  EXPECT_EQ(st.matprop.value.w, before.value.w);
  EXPECT_EQ(st.matprop.description.view(), before.description.view());
  EXPECT_EQ(st.rtntag.view(), "MATN");
  // Only the exit line is written on this early return.
  ASSERT_EQ(propTrace().size(), 1u);
  EXPECT_EQ(propTrace()[0].substr(0, 9), " EX PROP ");

  // Switched on: 80 characters from character 205 of the record text.
  st.cmptab(8, Cmptab::kMaterialLibrary) = 1.0f;
  prop(15, 1109.0f);
  EXPECT_EQ(st.matprop.description.trimmed(), " G6");
  EXPECT_EQ(w(1), 0.0f);
}

TEST_F(PropTest, RuleATakesAFractionOfTheRoomTemperatureYield) {
  EngineState& st = env.st();
  st.inpval(Inpval::kYieldBasedAllowable) = 2.0f;
  struct Case {
    Real percent;
    bool si;
    Real material;
    Real component;
    Real expected;
    Real temperatureAfter;
  };
  // Sy at 70 F is the table's first value, 38 ksi.
  const Case cases[] = {
      {80.0f, false, 1109, 1, 30400.0f, 70.0f},   // 0.8 x 38000
      {150.0f, false, 1109, 1, 38000.0f, 70.0f},  // the factor is at most 1.0
      {0.0f, false, 1109, 1, 34200.0f, 70.0f},    // 0.9 x 38000
      // SI: 20 C is 68 F, below the first temperature: 0.8 x 38 x 6.894757 = 209.6006 MPa.
      {80.0f, true, 1109, 1, 209.6006f, 20.0f},
      // Exempt: bolting 1159 and components 101-106 keep the tabulated stress at 300 F.
      {80.0f, false, 1159, 1, 25000.0f, 70.0f},
      {80.0f, false, 1109, 103, 20000.0f, 70.0f},
  };
  for (const Case& c : cases) {
    st.inpval(Inpval::kYieldPercent) = c.percent;
    st.jobctl(Jobctl::kComponentNumber) = c.component;
    st.jobctl(Jobctl::kUnitSystem) = c.si ? 2.0f : 1.0f;
    prop(5, c.material, c.si ? 148.889f : 300.0f);
    EXPECT_NEAR(w(1), c.expected, 2e-3f) << "item 1106 " << c.percent << " material " << c.material;
    EXPECT_EQ(temperature, c.temperatureAfter);
  }
  // Under design code 2 item 1105 plays no part.
  st.jobctl(Jobctl::kUnitSystem) = 1.0f;
  st.jobctl(Jobctl::kComponentNumber) = 1.0f;
  st.jobctl(Jobctl::kDesignCode) = 2.0f;
  prop(5, 1109.0f, 300.0f);
  EXPECT_EQ(temperature, 300.0f);
}

TEST_F(PropTest, RuleBByDesignCodeAndMaterialRange) {
  EngineState& st = env.st();
  // A design-code-3 file material with strengths only, for design code 1.
  MaterialRec admp = test::fixtureMaterials()[3];  // 1510's tables
  admp.w[1] = 3001.0f;
  test::writeMaterialPair(env.pda(), "N_ADMP", "N_ADMI", {admp});
  // An EN material answered by the EN library (SI): no tabulated allowable stress, yield
  // 210 MPa at 150 C.
  env.library.headers[25000] = {25000, 2, 1, 51, 1};
  env.library.tableValues[{25000, 181, 150.0f}] = 210.0f;

  // From the strengths of 1510 and 3001 at 300 F (tensile 60 and 55 ksi at 70 and 300 F,
  // yield 35 and 30): min(60000/3.5, 55000/3.5, 2 x 35000/3, 2 x 30000/3)
  // = min(17142.857, 15714.286, 23333.334, 20000) = 15714.286 psi.
  const Real fromStrength = 15714.286f;
  struct Case {
    Real designCode;
    Real material;
    Real t;
    bool si;
    Real expected;
  };
  const Case cases[] = {
      {1, 1109, 300, false, 20000.0f},      // tabulated
      {1, 3001, 300, false, fromStrength},  // design code 1 on a design-code-3 file number
      {2, 1510, 300, false, fromStrength},  // design code 2: from the strengths
      {3, 1109, 200, false, 34800.0f},      // design code 3, 1101-1664: the yield strength
      {3, 1107, 300, false, 35000.0f},
      {3, 25000, 150, true, 210.0f},        // EN, design code 3: the yield at temperature
  };
  for (const Case& c : cases) {
    st.jobctl(Jobctl::kDesignCode) = c.designCode;
    st.jobctl(Jobctl::kUnitSystem) = c.si ? 2.0f : 1.0f;
    prop(5, c.material, c.t);
    EXPECT_NEAR(w(1), c.expected, 2e-3f) << "design code " << c.designCode << " material " << c.material;
  }
  // Design code 2: words 2-5 follow with the header words of the strength routine.
  st.jobctl(Jobctl::kDesignCode) = 2.0f;
  st.jobctl(Jobctl::kUnitSystem) = 1.0f;
  prop(5, 1510.0f, 300.0f);
  EXPECT_EQ(std::vector<Real>(st.matprop.value.w.begin() + 1, st.matprop.value.w.begin() + 5),
            (std::vector<Real>{1, 1, 51, 1}));
  EXPECT_TRUE(env.shown().empty());

  // Design code 1 keeps the tabulated stress of 1510 even though it is 0: the strengths are
  // not used, and the missing value goes to the question (declined here: material 1107).
  st.jobctl(Jobctl::kDesignCode) = 1.0f;
  prop(5, 1510.0f, 300.0f);
  EXPECT_FLOAT_EQ(w(1), 18600.0f);
  EXPECT_EQ(env.shown().size(), 1u);
}

TEST_F(PropTest, ReplacementMaterialBySize) {
  EngineState& st = env.st();
  // An EN material of class 20 with an upper thickness limit of 1.0 and replacement 24501.
  std::array<float, 30> en{};
  en[0] = 24500;
  en[3] = 20;
  en[12] = 1.0f;
  en[14] = 24501;
  env.library.headers[24500] = en;
  struct Case {
    I64 code;
    Real designCode;
    Real material;
    Real thickness;
    Real diameter;
    Real expected;
    Real temperatureAfter;
  };
  const Case cases[] = {
      // Plate of class 60, 0.5 to 2.0 in: above, within, below, no size.
      {11, 1, 1120, 3.0f, 0, 1122, 300},
      {11, 1, 1120, 1.0f, 0, 1120, 300},
      {11, 1, 1120, 2.0f, 0, 1120, 300},
      {11, 1, 1120, 0.25f, 0, 1121, 300},
      {11, 1, 1120, 0.0f, 0, 1120, 300},
      {11, 3, 1120, 0.25f, 0, 1121, 9999},  // design code 3 below the limit marks the temperature
      // Bolting of class 165 goes by the diameter, up to 2.5 in.
      {11, 1, 1159, 0.0f, 3.0f, 1160, 300},
      {11, 1, 1159, 9.0f, 2.0f, 1159, 300},
      // Code 12: above the upper limit only; no replacement given keeps the material.
      {12, 1, 1120, 3.0f, 0, 1122, 300},
      {12, 1, 1120, 0.25f, 0, 1120, 300},
      {12, 1, 1159, 0.0f, 3.0f, 1160, 300},
      {12, 1, 1161, 0.0f, 8.0f, 1161, 300},
      // An EN material of 24000-25000 counts as class 51: the thickness rule applies.
      {12, 1, 24500, 2.0f, 0, 24501, 300},
  };
  for (const Case& c : cases) {
    st.jobctl(Jobctl::kDesignCode) = c.designCode;
    prop(c.code, c.material, 300.0f, c.thickness, c.diameter);
    EXPECT_EQ(w(1), c.expected) << "code " << c.code << " material " << c.material << " t " << c.thickness;
    EXPECT_EQ(temperature, c.temperatureAfter);
  }
  prop(12, 24500.0f, 300.0f, 2.0f, 0.0f);
  EXPECT_EQ(w(4), 51.0f);
  EXPECT_TRUE(raisedMessages().empty());
}

TEST_F(PropTest, GraphiteHasBuiltInValuesAndNoMessage) {
  EngineState& st = env.st();
  struct Case {
    I64 code;
    Real unitSystem;
    std::size_t word;
    Real expected;
  };
  const Case cases[] = {
      {1, 1, 1, 1168.0f},      {1, 1, 4, 51.0f},         {1, 2, 5, 1.0f},         {1, 3, 25, 0.15f},
      {1, 1, 10, 10.0f},       {1, 1, 11, 0.0642361f},   {1, 2, 10, 22.045856f},  {1, 3, 11, 1.7780555e-06f},
      {5, 1, 1, 500.0f},       {5, 2, 1, 3.4475f},       {5, 3, 1, 0.35153502f},  {6, 1, 1, 10000.0f},
      {6, 2, 1, 68.950005f},   {6, 3, 1, 7.0307f},       {7, 1, 1, 3.7f},         {7, 2, 1, 6.66f},
      {7, 3, 1, 6.66f},        {8, 1, 1, 2.0f},          {8, 2, 1, 0.01379f},     {8, 3, 1, 0.00140614f},
      {16, 1, 1, 70.0f},       {16, 2, 1, 121.149f},     {16, 3, 1, 104.3f},      {10, 1, 1, 0.0f},
  };
  for (I64 dc : {1, 2}) {
    st.jobctl(Jobctl::kDesignCode) = static_cast<Real>(dc);
    for (const Case& c : cases) {
      st.jobctl(Jobctl::kUnitSystem) = c.unitSystem;
      prop(c.code, 1668.0f);
      EXPECT_FLOAT_EQ(w(c.word), c.expected) << "code " << c.code << " units " << c.unitSystem;
    }
  }
  prop(3, 1668.0f);
  EXPECT_EQ(st.matprop.description.trimmed(), "Graphite");
  prop(4, 1668.0f);
  EXPECT_EQ(st.matprop.description.trimmed(), "Graphite");
  // Not in the material files, yet no message and no question.
  EXPECT_TRUE(raisedMessages().empty());
  EXPECT_TRUE(env.shown().empty());
  // 1668.9 is material 1668 but not graphite's exact number: the file has no such
  // material, so it is a missing material like any other.
  prop(5, 1668.9f);
  EXPECT_EQ(env.raised(108).size(), 1u);
}

TEST_F(PropTest, UserMaterialsGoToTheirOwnRoutine) {
  // The user-material routine shows its form at the first request of each material.
  platform::standardMaterialFormBox().reset();
  prop(5, 480.5f, 300.0f);
  ASSERT_EQ(platform::standardMaterialFormBox().shownForms.size(), 1u);
  EXPECT_EQ(platform::standardMaterialFormBox().shownForms.back().material, 480);
  prop(6, 499.0f, 100.0f);
  ASSERT_EQ(platform::standardMaterialFormBox().shownForms.size(), 2u);
  EXPECT_EQ(platform::standardMaterialFormBox().shownForms.back().material, 499);
  platform::standardMaterialFormBox().reset();
}

// The user declines the first question: message 922 once, and material 1107's value; later
// missing values take it without a box or a message.
TEST_F(PropTest, DeclinedQuestionTakesTheFallBackMaterial) {
  EngineState& st = env.st();
  env.answers({"-1"});
  prop(6, 1500.0f, 300.0f);
  EXPECT_FLOAT_EQ(w(1), 35000.0f);  // 1107's yield, 35 ksi
  EXPECT_EQ(st.prmtoff, 1.0f);
  ASSERT_EQ(env.raised(922).size(), 1u);
  EXPECT_EQ(env.raised(922)[0].kind, 2);
  EXPECT_EQ(env.raised(922)[0].first, 1500.0f);
  EXPECT_EQ(env.raised(922)[0].second, 300.0f);
  // The caller's material stays described, not the fall-back material.
  EXPECT_EQ(st.matprop.description.trimmed(), "Bare alloy");
  EXPECT_EQ(env.shown().size(), 1u);

  prop(8, 1500.0f, 300.0f);
  EXPECT_FLOAT_EQ(w(1), 29.0f);
  prop(10, 1510.0f, 400.0f);  // above 1510's tensile table
  EXPECT_FLOAT_EQ(w(1), 65000.0f);
  EXPECT_EQ(env.shown().size(), 1u);
  EXPECT_EQ(env.raised(922).size(), 1u);
  EXPECT_TRUE(env.raised(108).empty());
}

// A run with no input box (no answers prepared, no terminal): no one declined anything, so no
// 922. A material whose record lacks the value raises 1567 once; material 1107 answers.
TEST_F(PropTest, MissingValueWithNoInputBoxSaysSoOnce) {
  prop(6, 1500.0f, 300.0f);
  EXPECT_FLOAT_EQ(w(1), 35000.0f);  // 1107's yield, 35 ksi
  EXPECT_TRUE(env.raised(922).empty());
  ASSERT_EQ(env.raised(1567).size(), 1u);
  EXPECT_EQ(env.raised(1567)[0].kind, 2);
  EXPECT_EQ(env.raised(1567)[0].first, 1500.0f);
  EXPECT_EQ(env.raised(1567)[0].second, 300.0f);
  prop(8, 1500.0f, 300.0f);
  EXPECT_EQ(env.raised(1567).size(), 1u);
}

TEST_F(PropTest, AnsweredQuestionIsRememberedForItsMaterialKindAndTemperature) {
  env.answers({"0 31500"});
  prop(6, 1500.0f, 300.0f);
  EXPECT_EQ(w(1), 31500.0f);
  ASSERT_EQ(env.shown().size(), 1u);
  const std::vector<std::string> question = {
      "Yield strength is not available for the material",
      "Bare alloy at 300F",
      "Please enter the value, in psi",
      "Shell cylinder",
  };
  EXPECT_EQ(env.shown()[0], question);

  prop(6, 1500.0f, 300.0f);
  EXPECT_EQ(w(1), 31500.0f);
  EXPECT_EQ(env.shown().size(), 1u);
  // Another kind, or a temperature that differs at all, is asked again.
  env.answers({"0 28.5", "0 30000"});
  prop(8, 1500.0f, 300.0f);
  EXPECT_EQ(w(1), 28.5f);
  prop(6, 1500.0f, 300.0001f);
  EXPECT_EQ(w(1), 30000.0f);
  ASSERT_EQ(env.shown().size(), 3u);
  EXPECT_EQ(env.shown()[1][0], "Modulus of elasticity is not available for the material");
  EXPECT_EQ(env.shown()[1][2], "Please enter the value, in 10**+6psi");
  EXPECT_TRUE(env.raised(922).empty());
}

TEST_F(PropTest, QuestionLinesByCodeAndComponent) {
  EngineState& st = env.st();
  env.si();
  RLUNIT(2);
  st.jobctl(Jobctl::kComponentNumber) = 0.0f;  // no component: the name of component 127
  env.answers({"0 12", "0 5"});
  prop(7, 1500.0f, 150.0f);
  ASSERT_EQ(env.shown().size(), 1u);
  EXPECT_EQ(env.shown()[0][0], "Coefficient of thermal expansion is not available for the material");
  EXPECT_EQ(env.shown()[0][1], "Bare alloy at 150C");
  EXPECT_EQ(env.shown()[0][2], "Please enter the value, in 10-6/C");
  EXPECT_EQ(env.shown()[0][3], "Large shell cylinder");
  // The answer is taken as typed, in 10^-6 per degree.
  EXPECT_EQ(w(1), 12.0f);
  st.jobctl(Jobctl::kComponentNumber) = 38.0f;
  prop(8, 1500.0f, 150.0f);
  EXPECT_EQ(env.shown()[1][2], "Please enter the value, in 10**+3N/mm2");
  EXPECT_EQ(env.shown()[1][3], "Tubes");
}

TEST_F(PropTest, AnswersThatAreNotAPositiveNumberAskAgain) {
  env.answers({"0 abc", "0 -5", "1", "0", "0 *", "0 42"});
  prop(6, 1500.0f, 300.0f);
  EXPECT_EQ(w(1), 42.0f);
  EXPECT_EQ(env.shown().size(), 6u);
  EXPECT_EQ(env.st().prmtoff, 0.0f);
}

TEST_F(PropTest, QuestionIsNotAskedForEver) {
  env.answers(std::vector<std::string>(150, "1"));
  prop(6, 1500.0f, 300.0f);
  EXPECT_EQ(env.shown().size(), 100u);
  EXPECT_TRUE(env.traced(" PROP: no usable answer after 100 questions"));
  EXPECT_EQ(env.raised(922).size(), 1u);
  EXPECT_FLOAT_EQ(w(1), 35000.0f);
}

TEST_F(PropTest, TwentyRememberedAnswersThenTheOldestGoFirst) {
  std::vector<std::string> typed;
  for (int k = 1; k <= 22; ++k) typed.push_back("0 " + std::to_string(k));
  env.answers(typed);
  for (int k = 1; k <= 22; ++k) prop(6, 1500.0f, 100.0f + static_cast<Real>(k));
  ASSERT_EQ(env.shown().size(), 22u);
  // The 21st answer replaced entry 1 and the 22nd entry 2; the others are still held.
  prop(6, 1500.0f, 103.0f);
  EXPECT_EQ(w(1), 3.0f);
  prop(6, 1500.0f, 122.0f);
  EXPECT_EQ(w(1), 22.0f);
  prop(6, 1500.0f, 121.0f);
  EXPECT_EQ(w(1), 21.0f);
  EXPECT_EQ(env.shown().size(), 22u);
  env.answers({"0 77", "0 78"});
  prop(6, 1500.0f, 101.0f);
  EXPECT_EQ(w(1), 77.0f);
  prop(6, 1500.0f, 102.0f);
  EXPECT_EQ(w(1), 78.0f);
  EXPECT_EQ(env.shown().size(), 24u);
}

TEST_F(PropTest, AllowableStressAboveTheTableTopIsZeroWithMessage757Once) {
  EngineState& st = env.st();
  prop(5, 1109.0f, 1100.0f);
  EXPECT_EQ(w(1), 0.0f);
  EXPECT_EQ(w(30), 1000.0f);
  prop(5, 1109.0f, 1200.0f);
  EXPECT_EQ(w(1), 0.0f);
  prop(5, 1107.0f, 1100.0f);
  EXPECT_EQ(w(1), 0.0f);
  const std::vector<RaisedMessage> m = env.raised(757);
  ASSERT_EQ(m.size(), 2u);  // once for each material
  EXPECT_EQ(m[0].kind, 2);
  EXPECT_EQ(m[0].first, 1100.0f);
  EXPECT_EQ(m[0].second, 1000.0f);
  // No question and no fall-back value.
  EXPECT_TRUE(env.shown().empty());
  EXPECT_EQ(st.prmtoff, 0.0f);
  // At the top itself, and a hair above it, the table's value stands.
  prop(5, 1109.0f, 1000.0f);
  EXPECT_FLOAT_EQ(w(1), 2500.0f);
}

TEST_F(PropTest, AllowableStressMissingWithinTheTableIsZeroWithoutQuestion) {
  // A table that stops giving values above 100 F though it runs to 1000 F.
  MaterialRec gap;
  gap.words(1, {1530, 1, 1, 51, 1});
  gap.words(146, {-20, 100, 450, 1000, 20.0f, 0.0f, 0.0f});
  std::vector<MaterialRec> recs = test::fixtureMaterials();
  recs.push_back(gap);
  env.asmeMaterials(recs);
  prop(5, 1530.0f, 500.0f);
  EXPECT_EQ(w(1), 0.0f);
  // No table at all: the top temperature reads 0, so only a temperature of (nearly) 0 is
  // within it.
  prop(5, 1500.0f, 1.0e-5f);
  EXPECT_EQ(w(1), 0.0f);
  EXPECT_TRUE(env.shown().empty());
  EXPECT_TRUE(raisedMessages().empty());
  prop(5, 1500.0f, 300.0f);
  EXPECT_FLOAT_EQ(w(1), 18600.0f);
  EXPECT_EQ(env.shown().size(), 1u);
}

TEST_F(PropTest, MaterialNotFoundRaises108ThenAsks) {
  prop(3, 1109.0f);  // leaves the plate's description in MATPROP
  prop(5, 1999.0f, 300.0f);
  ASSERT_EQ(env.raised(108).size(), 1u);
  EXPECT_EQ(env.raised(108)[0].kind, 2);
  EXPECT_EQ(env.raised(108)[0].first, 1999.0f);
  EXPECT_EQ(env.raised(108)[0].second, 0.0f);
  // No input box: the 108 is the one message; no 922 (no one declined), no 1567.
  EXPECT_TRUE(env.raised(922).empty());
  EXPECT_TRUE(env.raised(1567).empty());
  EXPECT_FLOAT_EQ(w(1), 18600.0f);
  // The question names the number when the material has no description, not the text the
  // previous call left.
  ASSERT_EQ(env.shown().size(), 1u);
  EXPECT_EQ(env.shown()[0][1], "1999 at 300F");
  // Header codes give zeros after the message; nothing is asked.
  prop(1, 1998.0f);
  for (std::size_t k = 1; k <= 30; ++k) EXPECT_EQ(w(k), 0.0f);
  EXPECT_EQ(env.raised(108).size(), 2u);
  EXPECT_EQ(env.shown().size(), 1u);
  prop(1, 1999.0f);
  EXPECT_EQ(env.raised(108).size(), 2u);  // 1999 is named once a run
  // Text codes give blanks, not the text the previous call left: after a chart text
  // ("CS-2 G6"), code 14 of a missing material blanks its 40 characters and keeps the rest;
  // codes 15 and 17 blank all 80.
  env.st().cmptab(8, Cmptab::kMaterialLibrary) = 1.0f;  // the notes text is answered only with the library on
  for (I64 code : {14, 15, 17}) {
    env.st().matprop.description.assign(std::string("CS-2 G6") + std::string(33, ' ') + std::string(40, 'x'));
    prop(code, 1997.0f);
    const std::string expected = std::string(40, ' ') + (code == 14 ? std::string(40, 'x') : std::string(40, ' '));
    EXPECT_EQ(env.st().matprop.description.view(), expected) << "code " << code;
  }
}

TEST_F(PropTest, BoltingBeyondItsLastSizeRaises778) {
  prop(11, 1161.0f, 300.0f, 0.0f, 8.0f);
  EXPECT_EQ(w(1), 0.0f);
  ASSERT_EQ(env.raised(778).size(), 1u);
  EXPECT_EQ(env.raised(778)[0].kind, 0);
  EXPECT_EQ(env.raised(778)[0].first, 7.0f);
  prop(11, 1161.0f, 300.0f, 0.0f, 5.0f);
  EXPECT_EQ(w(1), 1161.0f);
  EXPECT_EQ(env.raised(778).size(), 1u);
  EXPECT_TRUE(env.shown().empty());
}

TEST_F(PropTest, EnteredYieldStrengthsStandInForAMissingOne) {
  EngineState& st = env.st();
  st.cmptab(2, Cmptab::kEnteredYieldStrength) = 45000.0f;
  st.cmptab(38, Cmptab::kTubeYieldStrength) = 30000.0f;
  setEnteredYieldReader([](I64 c) { return c == 5 || c == 117 ? 27000.0f : 0.0f; });
  struct Case {
    Real component;
    Real item1493;
    Real expected;
    bool noted;
  };
  const Case cases[] = {
      {2, 0, 45000.0f, false},   // CMPTAB: entered yield strength of components 1-4
      {38, 0, 30000.0f, false},  // CMPTAB: entered yield strength of the tubes
      {38, 32000.0f, 32000.0f, false},  // item 1493 wins
      {5, 0, 27000.0f, false},   // the component's input record
      {117, 0, 27000.0f, true},  // ... noted for the listed components
  };
  for (const Case& c : cases) {
    st.jobctl(Jobctl::kComponentNumber) = c.component;
    st.inpval(Inpval::kTubeYieldOverride) = c.item1493;
    prop(6, 1500.0f, 250.0f);
    EXPECT_EQ(w(1), c.expected) << "component " << c.component;
  }
  setEnteredYieldReader(nullptr);
  ASSERT_EQ(env.raised(923).size(), 1u);
  EXPECT_EQ(env.raised(923)[0].kind, 4);
  EXPECT_EQ(env.raised(923)[0].component, 117);
  EXPECT_EQ(env.raised(923)[0].first, 250.0f);
  EXPECT_TRUE(env.shown().empty());
  // The material's own yield strength comes first.
  st.jobctl(Jobctl::kComponentNumber) = 2.0f;
  prop(6, 1109.0f, 200.0f);
  EXPECT_EQ(w(1), 34800.0f);
}

TEST_F(PropTest, FallBackMaterialWithoutTheValueGivesZero) {
  // 1107 without a modulus table: its own question is declined too, and ends there.
  std::vector<MaterialRec> recs = test::fixtureMaterials();
  for (int k = 231; k <= 250; ++k) recs[1].w[static_cast<std::size_t>(k)] = 0.0f;
  env.asmeMaterials(recs);
  env.answers({"-1"});
  prop(8, 1500.0f, 300.0f);
  EXPECT_EQ(w(1), 0.0f);
  EXPECT_EQ(env.raised(922).size(), 1u);
  EXPECT_EQ(env.shown().size(), 1u);
}

TEST_F(PropTest, TraceLinesAndTheCallersTag) {
  EngineState& st = env.st();
  st.trcwrd[0].assign("TRAC");
  st.trcwrd[3].assign("PROP");
  st.rtntag.assign("CYLX");
  st.jobctl(Jobctl::kComponentNumber) = 2.0f;
  prop(5, 1109.0f, 300.0f, 0.5f, 24.0f);
  EXPECT_EQ(st.rtntag.view(), "CYLX");
  std::vector<std::string> lines = propTrace();
  ASSERT_EQ(lines.size(), 2u);
  // " EN PROP ", code (3), 2 blanks, material and component (F5.0), temperature,
  // thickness and diameter (F9.2), 21 blanks, the caller's tag.
  EXPECT_EQ(lines[0], " EN PROP   5  1109.   2.   300.00     0.50    24.00" + std::string(21, ' ') + "CYLX");
  // " EX PROP ", code, 2 blanks, material (I5), component (F5.0), temperature and words 1-4
  // (F9.2), word 5 (F6.0), a blank, the tag.
  EXPECT_EQ(lines[1], " EX PROP   5   1109   2.   300.00 20000.00     0.00     0.00     0.00    0. CYLX");

  // "PROP" anywhere in the first heading line counts, also across words; a declined
  // question's fall-back call writes its own pair, with PROP as the caller.
  st.traceLog.clear();
  st.trcwrd[3].assign("  PR");
  st.trcwrd[4].assign("OP  ");
  prop(6, 1500.0f, 300.0f);
  lines = propTrace();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].substr(0, 20), " EN PROP   6  1107. ");
  EXPECT_EQ(lines[1].substr(lines[1].size() - 4), "PROP");
  EXPECT_EQ(lines[3].substr(0, 9), " EX PROP ");
  EXPECT_EQ(lines[3].substr(lines[3].size() - 4), "CYLX");
  EXPECT_EQ(st.rtntag.view(), "CYLX");

  // Without "TRAC" first, nothing is traced.
  st.traceLog.clear();
  st.trcwrd[0].assign("TRAX");
  prop(5, 1109.0f);
  EXPECT_TRUE(propTrace().empty());
}

}  // namespace
}  // namespace durno
