// The bellows record: its word numbers, its three sub-records in slot 118 of the component
// record file, and the words a design clears at its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "expjoints/bellows_evaluation.hpp"
#include "expjoints/bellows_record.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace B = Bellows;

// The expected numbers are literals because the word numbers fix where each value lies in slot
// 118: renumbering a constant would make records already on file read back wrongly.
TEST(BellowsRecordTest, WordsAreNumberedAsTheRecordLists) {
  EXPECT_EQ(B::kBellowsAllowStress, 1u);
  EXPECT_EQ(B::kConvHeight, 4u);
  EXPECT_EQ(B::kDesignPressure, 9u);
  EXPECT_EQ(B::kCrFactorBase, 18u);
  EXPECT_EQ(B::kCoefCd, 31u);
  EXPECT_EQ(B::kStiffnessUnreinf, 42u);
  EXPECT_EQ(B::kStiffnessReinf, 62u);
  EXPECT_EQ(B::kAllowCycles, 94u);
  EXPECT_EQ(B::kBellowsLength, 99u);
  EXPECT_EQ(B::kBellowsTypeOut, 102u);
  EXPECT_EQ(B::kStressS1, 123u);
  EXPECT_EQ(B::kStressS3S4Limit, 134u);
  EXPECT_EQ(B::kInPlanePressure, 142u);
  EXPECT_EQ(B::kAllowCyclesCalc, 151u);
  EXPECT_EQ(B::kStressS2, 160u);
  EXPECT_EQ(B::kTorusB3, 172u);
  EXPECT_EQ(B::kCrUnitFactor, 178u);
  EXPECT_EQ(B::kTorusRingStress, 192u);
  EXPECT_EQ(B::kCollarAreaType4, 199u);
  EXPECT_EQ(B::kSlot, 118);
  EXPECT_EQ(B::kSubRecords, 3);
}

TEST(BellowsRecordTest, DesignStartClearsItsWordsOnly) {
  ScopedEngineState scoped;
  Words<600> rec;
  // Words count from 1, so each word holds its own nonzero number; a zero afterwards can only come
  // from the clearing.
  for (std::size_t k = 1; k <= 600; ++k) rec(k) = static_cast<Real>(k);
  clearBellowsRecordAtStart(rec);
  const auto& cleared = B::kClearedAtStart;
  for (std::size_t k = 1; k <= 600; ++k) {
    // The expectation comes from the same list that names the cleared words, so this loop alone
    // would not notice a wrong entry in it; the literal checks after the loop pin words 1 and 192
    // as cleared, 2 and 200 as kept.
    const bool isCleared = std::find(cleared.begin(), cleared.end(), k) != cleared.end();
    EXPECT_EQ(rec(k), isCleared ? 0.0f : static_cast<Real>(k)) << "word " << k;
  }
  EXPECT_EQ(rec(1), 0.0f);
  EXPECT_EQ(rec(192), 0.0f);
  EXPECT_EQ(rec(2), 2.0f);
  EXPECT_EQ(rec(200), 200.0f);
}

TEST(BellowsRecordTest, ThreeSubRecordsThroughSlot118) {
  test::QuietHost quiet;
  test::TempDir dir;
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  st.runenv.tempFolder.assign(dir.str());
  st.runenv.prefix.assign("BL");
  for (std::size_t k = 1; k <= 600; ++k) st.prtrec(k) = static_cast<Real>(k) + 0.5f;
  // Starts nonzero so that the 0 expected below must have been set by the write.
  I64 status = 42;
  DSKIO(2, kFromPrtrec, B::kSubRecords, B::kSlot, status);
  EXPECT_EQ(status, 0);
  // The file holds three 400-byte records; word k of the record at byte 4 ((k - 1) % 100) of
  // sub-record 1 + (k - 1) / 100.
  const std::string bytes = test::readFile(dir.file("BL53.TMP"));
  // Three sub-records of 100 four-byte words: only words 1 to 300 of the 600 reach the file.
  ASSERT_EQ(bytes.size(), 1200u);
  for (std::size_t k : {B::kBellowsAllowStress, B::kBellowsLength, B::kRingAllowStress, B::kStressS1,
                        B::kCollarAreaType4, std::size_t{300}}) {
    Real v = 0.0f;
    // Word 123, for example, is read at byte 400 * 1 + 4 * 22 = 488.
    std::memcpy(&v, bytes.data() + 400 * ((k - 1) / 100) + 4 * ((k - 1) % 100), 4);
    EXPECT_EQ(v, static_cast<Real>(k) + 0.5f) << "word " << k;
  }
  // Emptied first, so the values checked below must come from the file.
  st.prtrec.clear();
  DSKIO(1, 0, 0, B::kSlot, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(st.prtrec(B::kStressS1), 123.5f);
  // Word 300 is the last of the third sub-record, so the read, though passed a count of 0, must
  // have fetched that one too.
  EXPECT_EQ(st.prtrec(300), 300.5f);
}

}  // namespace
}  // namespace durno
