// The allowable stress from the tensile and yield strengths: the four candidates and their
// fill, the EN rule of design code 3, the strengths taken from the header words, the
// question with its remembered answers, and the fall-back material.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "materials/allowable_stress.hpp"
#include "prop_fixture.hpp"

namespace durno {
namespace {

using test::MaterialRec;

class AllowableStressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<MaterialRec> recs = test::fixtureMaterials();
    // An SI record: tensile 414 MPa at 20 C only; yield 241 and 207 MPa at 20 and 200 C.
    MaterialRec si;
    si.words(1, {1520, 2, 1, 51, 1});
    si.words(181, {-30, 20, 180, 200, 241.0f, 207.0f});
    si.words(281, {-30, 20, 180, 20, 414.0f});
    recs.push_back(si);
    // A US record with no yield table and only the second room-temperature yield strength
    // (33 ksi) in its header; tensile 90 ksi at every temperature.
    MaterialRec second;
    second.words(1, {1540, 1, 1, 51, 1});
    second.words(20, {0.0f, 90.0f, 33.0f});
    second.words(281, {-20, 100, 900, 1000, 90.0f, 90.0f});
    recs.push_back(second);
    env.asmeMaterials(recs);
    // EN materials of the EN library: 26000 in US units, 25000 in SI.
    env.library.headers[26000] = {26000, 1, 1, 51, 1};
    env.library.tableValues[{26000, 281, 70.0f}] = 60000.0f;
    env.library.tableValues[{26000, 181, 70.0f}] = 35000.0f;
    env.library.tableValues[{26000, 181, 300.0f}] = 30000.0f;
    env.library.headers[25000] = {25000, 2, 1, 51, 1};
    env.library.tableValues[{25000, 281, 20.0f}] = 414.0f;
    env.library.tableValues[{25000, 181, 20.0f}] = 241.0f;
    env.library.tableValues[{25000, 181, 150.0f}] = 210.0f;
  }

  std::array<Real, 30> sallow(Real units, I64 material, Real t, Real designCode, Real fill = 0.0f) {
    std::array<Real, 30> v;
    v.fill(fill);
    SALLOW(units, 1.0f, material, t, designCode, v);
    return v;
  }

  test::PropEnvironment env;
};

TEST_F(AllowableStressTest, DesignCode1WithItsOwnTablesIsLeftAlone) {
  for (I64 material : {1001, 1510, 1999, 4001, 8999}) {
    const std::array<Real, 30> v = sallow(1, material, 300, 1, 7.0f);
    for (Real x : v) EXPECT_EQ(x, 7.0f) << "material " << material;
  }
  EXPECT_TRUE(env.shown().empty());
}

TEST_F(AllowableStressTest, SmallestOfTheFourCandidates) {
  struct Case {
    const char* what;
    Real units;
    I64 material;
    Real t;
    Real designCode;
    Real expected;
  };
  const Case cases[] = {
      // Su 60000/55000 psi at 70/300 F, Sy 35000/30000:
      // min(60000/3.5, 55000/3.5, 2 x 35000/3, 2 x 30000/3)
      // = min(17142.857, 15714.286, 23333.334, 20000) = 15714.286.
      {"design code 2, US", 1, 1510, 300, 2, 15714.286f},
      // Su 414 MPa at 20 C, none at 200 C; Sy 241 and 207: the missing candidate never
      // wins: min(414/3.5, -, 2 x 241/3, 2 x 207/3) = min(118.286, 160.667, 138) = 118.286.
      {"design code 2, SI, no tensile at temperature", 2, 1520, 200, 2, 118.28571f},
      // EN under design code 1 in US units, Su 60000 at 70 F only, Sy 35000 and 30000:
      // min(17142.857, -, 23333.334, 20000) = 17142.857.
      {"design code 1, EN", 1, 26000, 300, 1, 17142.857f},
      // EN under design code 3: the yield strength at temperature, 210, although
      // 414/3.5 = 118.286 is smaller.
      {"design code 3, EN", 2, 25000, 150, 3, 210.0f},
      // No yield table and no first room-temperature yield in the header: the second one,
      // 33 ksi: min(90000/3.5, 90000/3.5, 2 x 33000/3, -) = min(25714.286, 22000) = 22000.
      {"second room-temperature yield", 1, 1540, 300, 2, 22000.0f},
  };
  for (const Case& c : cases) {
    const std::array<Real, 30> v = sallow(c.units, c.material, c.t, c.designCode);
    EXPECT_NEAR(v[0], c.expected, 1e-3f) << c.what;
  }
  // Values 2-30 are the material's header words.
  const std::array<Real, 30> v = sallow(1, 1510, 300, 2);
  EXPECT_EQ(v[3], 51.0f);
  EXPECT_TRUE(env.shown().empty());
}

TEST_F(AllowableStressTest, QuestionShowsWhatIsKnownAndRemembersTheAnswer) {
  env.answers({"0 137.5"});
  // 1500: no tables; room-temperature Su 55 and Sy 30 ksi in its header only.
  std::array<Real, 30> v = sallow(1, 1500, 300, 2);
  EXPECT_EQ(v[0], 137.5f);
  ASSERT_EQ(env.shown().size(), 1u);
  // As read without the field ends: the end of the number's field stands in column 6.
  const std::vector<std::string> rows = {
      " 1500BARE",
      "         Design temperature 300 F",
      "         Tensile strength at room temperature 55000 psi",
      "         Yield strength at room temperature 30000 psi",
      "         Tensile strength at design temperature not available",
      "         Yield strength at design temperature not available",
      "Please enter the allowable stress, in psi",
  };
  EXPECT_EQ(env.shown()[0], rows);
  // The short name stays in the description.
  EXPECT_EQ(env.st().matprop.description.trimmed(), "BARE");

  v = sallow(1, 1500, 300, 2);
  EXPECT_EQ(v[0], 137.5f);
  EXPECT_EQ(env.shown().size(), 1u);

  // A new run starts with no answers.
  {
    test::PropEnvironment next;
    next.asmeMaterials(test::fixtureMaterials());
    std::array<Real, 30> w{};
    SALLOW(1, 1, 1500, 300, 2, w);
    EXPECT_EQ(w[0], 18600.0f);  // declined: material 1107
    EXPECT_EQ(next.shown().size(), 1u);
  }
}

TEST_F(AllowableStressTest, AnswersThatAreNotAPositiveNumberAskAgain) {
  env.answers({"0 x1", "0 0", "2", "0", "0 250"});
  EXPECT_EQ(sallow(1, 1500, 300, 2)[0], 250.0f);
  EXPECT_EQ(env.shown().size(), 5u);
}

TEST_F(AllowableStressTest, TheMemoryHoldsTwentyMaterialsAndSevenTemperatures) {
  // 21 materials that no file holds, each answered.
  for (I64 m = 1601; m <= 1621; ++m) {
    env.answers({"0 " + std::to_string(m - 1500)});
    EXPECT_EQ(sallow(1, m, 300, 2)[0], static_cast<Real>(m - 1500));
  }
  EXPECT_EQ(env.shown().size(), 21u);
  EXPECT_EQ(sallow(1, 1601, 300, 2)[0], 101.0f);  // remembered
  EXPECT_EQ(env.shown().size(), 21u);
  env.answers({"0 55"});
  EXPECT_EQ(sallow(1, 1621, 300, 2)[0], 55.0f);  // the 21st was not kept: asked again
  EXPECT_EQ(env.shown().size(), 22u);

  // Seven temperatures; 300 F took the first place, so six more find a place.
  for (int k = 1; k <= 7; ++k) {
    env.answers({"0 " + std::to_string(10 * k)});
    EXPECT_EQ(sallow(1, 1601, 300.0f + static_cast<Real>(k), 2)[0], static_cast<Real>(10 * k));
  }
  EXPECT_EQ(sallow(1, 1601, 306, 2)[0], 60.0f);
  EXPECT_EQ(env.shown().size(), 29u);
  env.answers({"0 71"});
  EXPECT_EQ(sallow(1, 1601, 307, 2)[0], 71.0f);  // the eighth temperature: not kept
  EXPECT_EQ(env.shown().size(), 30u);

  // A design temperature of 0 is a temperature like any other.
  test::PropEnvironment next;
  next.asmeMaterials(test::fixtureMaterials());
  next.answers({"0 11", "0 22"});
  std::array<Real, 30> w{};
  SALLOW(1, 1, 1700, 0.0f, 2, w);
  EXPECT_EQ(w[0], 11.0f);
  SALLOW(1, 1, 1700, 50.0f, 2, w);
  EXPECT_EQ(w[0], 22.0f);
  SALLOW(1, 1, 1700, 0.0f, 2, w);
  EXPECT_EQ(w[0], 11.0f);
}

TEST_F(AllowableStressTest, DeclinedQuestionTakesTheFallBackOnceWithMessage922) {
  // A material no file holds: its header words read 0, not what the array held before. The
  // user declines the question.
  env.answers({"-1"});
  std::array<Real, 30> v = sallow(1, 1999, 300, 2, 99.0f);
  EXPECT_EQ(v[0], 18600.0f);  // 1107's allowable stress, 18.6 ksi
  for (std::size_t k = 1; k < 30; ++k) EXPECT_EQ(v[k], 0.0f) << "value " << k + 1;
  ASSERT_EQ(env.raised(922).size(), 1u);
  EXPECT_EQ(env.raised(922)[0].kind, 2);
  EXPECT_EQ(env.raised(922)[0].first, 1999.0f);
  EXPECT_EQ(env.raised(922)[0].second, 300.0f);
  EXPECT_EQ(env.st().prmtoff, 1.0f);
  // Later materials: no box, no message.
  v = sallow(1, 1500, 1100, 2);
  EXPECT_EQ(v[0], 0.0f);  // above 1107's table as well
  EXPECT_EQ(env.shown().size(), 1u);
  EXPECT_EQ(env.raised(922).size(), 1u);
}

// No input box in the run: no one declined, so no 922. A material no file holds is named by
// error 108 (once); one whose record lacks the stress raises 1567.
TEST_F(AllowableStressTest, NoInputBoxNamesTheMaterialOnce) {
  EXPECT_EQ(sallow(1, 1999, 300, 2)[0], 18600.0f);
  EXPECT_TRUE(env.raised(922).empty());
  EXPECT_TRUE(env.raised(1567).empty());
  ASSERT_EQ(env.raised(108).size(), 1u);
  EXPECT_EQ(env.raised(108)[0].first, 1999.0f);
  sallow(1, 1999, 400, 2);  // the same material again, at another temperature
  EXPECT_EQ(env.raised(108).size(), 1u);
}

TEST_F(AllowableStressTest, NoInputBoxForAKnownMaterialRaises1567) {
  EXPECT_EQ(sallow(1, 1500, 300, 2)[0], 18600.0f);
  EXPECT_TRUE(env.raised(922).empty());
  EXPECT_TRUE(env.raised(108).empty());
  ASSERT_EQ(env.raised(1567).size(), 1u);
  EXPECT_EQ(env.raised(1567)[0].first, 1500.0f);
  EXPECT_EQ(env.raised(1567)[0].second, 300.0f);
}

TEST_F(AllowableStressTest, BoxesSwitchedOffTakeTheFallBackSilently) {
  env.st().prmtoff = 1.0f;
  EXPECT_EQ(sallow(1, 1500, 300, 2)[0], 18600.0f);
  EXPECT_TRUE(env.shown().empty());
  EXPECT_TRUE(env.raised(922).empty());
}

TEST_F(AllowableStressTest, QuestionIsNotAskedForEver) {
  env.answers(std::vector<std::string>(150, "1"));
  EXPECT_EQ(sallow(1, 1500, 300, 2)[0], 18600.0f);
  EXPECT_EQ(env.shown().size(), 100u);
  EXPECT_TRUE(env.traced(" SALLOW: no usable answer after 100 questions"));
  EXPECT_EQ(env.raised(922).size(), 1u);
}

}  // namespace
}  // namespace durno
