// The word numbers of the thick joint record against its layout table, and the words the
// analysis leaves alone.
#include <gtest/gtest.h>

#include "expjoints/thick_joint_analysis.hpp"
#include "expjoints/thick_joint_record.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace TJ = ThickJoint;

TEST(ThickJointRecord, IndexedWordsMatchTheLayout) {
  struct Row {
    std::size_t first, last, firstWord, lastWord;
  } rows[] = {
      {TJ::perElement(TJ::kCylSinSinh, 1), TJ::perElement(TJ::kCylRatioC, 2), 1, 12},
      {TJ::plateStressRadius(1, 1), TJ::plateStressRadius(3, 7), 13, 33},
      {TJ::perElement(TJ::kKnuckleFactor, 1), TJ::perElement(TJ::kKnuckleFactor, 2), 34, 35},
      {TJ::perCase(TJ::kCaseAxialPressure, 1), TJ::perCase(TJ::kCaseAxialPressure, 7), 36, 42},
      {TJ::plateStress(1, 1), TJ::plateStress(3, 7), 43, 63},
      {TJ::cylWord(TJ::kCylHoopStressBase, 1, 1, 1), TJ::cylWord(TJ::kCylHoopStressBase, 2, 2, 7), 64, 91},
      {TJ::perElement(TJ::kKnuckleLengthRatio, 1), TJ::perElement(TJ::kKnuckleExponent, 2), 96, 111},
      {TJ::perCase(TJ::kCasePressure, 1), TJ::perCase(TJ::kPlateMomentG4, 7), 112, 195},
      {TJ::cylPositionWord(TJ::kCylPositionOffsetBase, 1, 1), TJ::cylPositionWord(TJ::kCylPositionOffsetBase, 2, 2),
       196, 199},
      {TJ::perElement(TJ::kCylRadius, 1), TJ::perElement(TJ::kCylEdgeMoment, 2), 200, 207},
      {TJ::perElement(TJ::kCylRigidity, 1), TJ::perElement(TJ::kCylLength, 2), 210, 215},
      {TJ::cylWord(TJ::kCylFreeDisplacementBase, 1, 1, 1), TJ::cylWord(TJ::kCylFreeDisplacementBase, 2, 2, 7), 216,
       243},
      {TJ::cylWord(TJ::kCylCoefC1Base, 1, 1, 1), TJ::cylWord(TJ::kCylCoefC1Base, 2, 2, 7), 244, 271},
      {TJ::cylWord(TJ::kCylCoefC2Base, 1, 1, 1), TJ::cylWord(TJ::kCylCoefC2Base, 2, 2, 7), 272, 299},
      {TJ::cylPositionWord(TJ::kCylPositionArgumentBase, 1, 1),
       TJ::cylPositionWord(TJ::kCylPositionArgumentBase, 2, 2), 300, 303},
      {TJ::cylWord(TJ::kCylDeflectionBase, 1, 1, 1), TJ::cylWord(TJ::kCylDeflectionBase, 2, 2, 7), 304, 331},
      {TJ::junctionStress(1, 1), TJ::junctionStress(2, 7), 441, 454},
      {TJ::plateAllowableStress(1, 1), TJ::plateAllowableStress(3, 7), 459, 479},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.first, r.firstWord);
    EXPECT_EQ(r.last, r.lastWord);
  }
  // Element runs fastest within a position, then position, for the cylinder arrays.
  EXPECT_EQ(TJ::cylWord(TJ::kCylHoopStressBase, 2, 1, 1), 71u);
  EXPECT_EQ(TJ::cylWord(TJ::kCylHoopStressBase, 1, 2, 1), 78u);
  EXPECT_EQ(TJ::kJointSpringRate, 366u);
  EXPECT_EQ(TJ::kShellInsideDiameter, 435u);
  EXPECT_EQ(TJ::kOuterLengthCorrection, 529u);
}

TEST(ThickJointRecord, AnalysisLeavesTheUnusedAndDesignWordsAlone) {
  ScopedEngineState scoped;
  test::QuietHost host;
  EngineState& st = engine();
  st.jobctl(Jobctl::kUnitSystem) = 1;
  constexpr Real kMark = 7777.0f;
  for (std::size_t w = 1; w <= TJ::kWords; ++w) st.prtrec(w) = kMark;
  Real F = 0;
  K_EXJANA(24, 0.375f, 28.3e6f, 33, 0.5f, 28.3e6f, 0.5f, 1.5f, 1.5f, 1, 1, 53.5f, 1, 28.3e6f, 1, 150, 200, 50, 30,
           20, F, 2.0f);
  auto untouched = [&](std::size_t first, std::size_t last) {
    for (std::size_t w = first; w <= last; ++w) EXPECT_EQ(st.prtrec(w), kMark) << "word " << w;
  };
  untouched(94, 95);
  untouched(208, 209);
  untouched(367, 416);
  untouched(497, 500);
  untouched(530, 600);
  // Words of the design itself (materials, cycles, allowables, maxima).
  untouched(422, 423);
  untouched(430, 430);
  untouched(432, 434);
  untouched(455, 481);
  untouched(484, 496);
}

}  // namespace
}  // namespace durno
