// The component record file: slots, their records in the file, and what a read finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/run_control.hpp"
#include "test_support.hpp"
#include "working_files.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;

constexpr I64 kRead = 1;
constexpr I64 kWrite = 2;
// The words of the work area and print record: all of them, the result words a read fills,
// and one sub-record (one record of the file).
constexpr std::size_t kWords = Calcwork::kWords;
constexpr std::size_t kResult = Calcwork::kResultWords;
constexpr std::size_t kSub = Calcwork::kSubRecordWords;

// A run state whose temporary folder is a fresh test folder and whose prefix is "DK", so the
// component record file is <folder>DK53.TMP.
struct RecordFileFixture {
  test::QuietHost quiet;
  test::TempDir dir;
  std::unique_ptr<ScopedEngineState> scoped;

  RecordFileFixture() { freshRun(); }
  // A new run: a fresh state over the same folder and prefix.
  void freshRun() {
    scoped.reset();
    scoped = std::make_unique<ScopedEngineState>();
    st().runenv.tempFolder.assign(dir.str());
    st().runenv.prefix.assign("DK");
  }
  EngineState& st() { return scoped->state(); }
  std::string path() const { return dir.file("DK53.TMP"); }

  // Fills all 600 words: word k = base + k.
  static void number(Words<600>& w, Real base) {
    for (std::size_t k = 1; k <= kWords; ++k) w(k) = base + static_cast<Real>(k);
  }
  // The 100 reals of record n as they lie in the file (all -1 when the file ends before it).
  std::vector<Real> record(I64 n) const {
    const std::string r = test::directRecord(path(), static_cast<std::size_t>(n), 400);
    return r.empty() ? std::vector<Real>(100, -1.0f) : test::wordsOf(r);
  }
  std::uintmax_t fileBytes() const { return fs::file_size(path()); }

  I64 dskio(I64 operation, I64 source, I64 count, I64 slot) {
    I64 status = 42;
    DSKIO(operation, source, count, slot, status);
    return status;
  }
};

TEST(ComponentRecordFileTest, FirstReadOpensTheFileAndFindsNothing) {
  RecordFileFixture f;
  for (std::size_t k = 1; k <= kWords; ++k) f.st().prtrec(k) = 7.0f;
  EXPECT_EQ(f.dskio(kRead, 0, 0, 13), 1);
  EXPECT_TRUE(unitIsOpen(kComponentRecordUnit));
  EXPECT_TRUE(fs::exists(f.path()));
  EXPECT_EQ(f.fileBytes(), 0u);
  for (std::size_t k = 1; k <= kResult; ++k) ASSERT_EQ(f.st().prtrec(k), 0.0f) << k;
  for (std::size_t k = kResult + 1; k <= kWords; ++k) ASSERT_EQ(f.st().prtrec(k), 7.0f) << k;
}

TEST(ComponentRecordFileTest, SlotsTakeConsecutiveRecordsInTheOrderOfFirstWrites) {
  RecordFileFixture f;
  RecordFileFixture::number(f.st().calcwork, 0.0f);
  EXPECT_EQ(f.dskio(kWrite, kFromCalcwork, 5, 11), 0);
  RecordFileFixture::number(f.st().calcwork, 1000.0f);
  EXPECT_EQ(f.dskio(kWrite, kFromCalcwork, 5, 13), 0);

  // Slot 11 in records 1-5, slot 13 in records 6-10: 100 reals a record, no header.
  EXPECT_EQ(f.fileBytes(), 4000u);
  EXPECT_EQ(f.record(1)[0], 1.0f);
  EXPECT_EQ(f.record(5)[99], 500.0f);
  EXPECT_EQ(f.record(6)[0], 1001.0f);
  EXPECT_EQ(f.record(10)[99], 1500.0f);

  // Reading slot 13 fills PRTREC words 1-500 from records 6-10 and leaves 501-600.
  for (std::size_t k = kResult + 1; k <= kWords; ++k) f.st().prtrec(k) = -3.0f;
  EXPECT_EQ(f.dskio(kRead, 0, 0, 13), 0);
  for (std::size_t k = 1; k <= kResult; ++k) ASSERT_EQ(f.st().prtrec(k), 1000.0f + static_cast<Real>(k)) << k;
  for (std::size_t k = kResult + 1; k <= kWords; ++k) ASSERT_EQ(f.st().prtrec(k), -3.0f) << k;
  EXPECT_EQ(f.dskio(kRead, 0, 0, 11), 0);
  EXPECT_EQ(f.st().prtrec(Calcwork::kResultFirst), 1.0f);
  EXPECT_EQ(f.st().prtrec(kResult), 500.0f);

  // A write from PRTREC goes to the next free records.
  RecordFileFixture::number(f.st().prtrec, 5000.0f);
  EXPECT_EQ(f.dskio(kWrite, kFromPrtrec, 3, 118), 0);
  EXPECT_EQ(f.record(11)[0], 5001.0f);
  EXPECT_EQ(f.record(13)[99], 5300.0f);
}

TEST(ComponentRecordFileTest, TheFirstWriteFixesTheCount) {
  RecordFileFixture f;
  RecordFileFixture::number(f.st().calcwork, 0.0f);
  f.dskio(kWrite, kFromCalcwork, 3, 118);     // records 1-3
  RecordFileFixture::number(f.st().calcwork, 2000.0f);
  f.dskio(kWrite, kFromCalcwork, 6, 119);     // records 4-9
  RecordFileFixture::number(f.st().calcwork, 4000.0f);
  f.dskio(kWrite, kFromCalcwork, 6, 118);     // still three sub-records, in records 1-3
  EXPECT_EQ(f.record(1)[0], 4001.0f);
  EXPECT_EQ(f.record(3)[99], 4300.0f);
  EXPECT_EQ(f.record(4)[0], 2001.0f);          // slot 119 untouched

  for (std::size_t k = 1; k <= kWords; ++k) f.st().prtrec(k) = -1.0f;
  f.dskio(kRead, 0, 0, 118);
  EXPECT_EQ(f.st().prtrec(3 * kSub), 4300.0f);
  EXPECT_EQ(f.st().prtrec(3 * kSub + 1), -1.0f);  // sub-records past the count keep theirs
}

TEST(ComponentRecordFileTest, ACountAboveSixReservesItsRecordsAndMovesSix) {
  RecordFileFixture f;
  RecordFileFixture::number(f.st().calcwork, 0.0f);
  f.dskio(kWrite, kFromCalcwork, 8, 5);        // records 1-8, six written
  EXPECT_EQ(f.fileBytes(), 2400u);
  RecordFileFixture::number(f.st().calcwork, 9000.0f);
  f.dskio(kWrite, kFromCalcwork, 1, 6);        // record 9
  EXPECT_EQ(f.fileBytes(), 3600u);
  EXPECT_EQ(f.record(9)[0], 9001.0f);
  EXPECT_EQ(f.record(6)[99], 600.0f);

  f.dskio(kRead, 0, 0, 5);
  for (std::size_t k = 1; k <= kWords; ++k) ASSERT_EQ(f.st().prtrec(k), static_cast<Real>(k)) << k;
}

TEST(ComponentRecordFileTest, SlotsBelowOneDoNothing) {
  for (const I64 slot : {I64{0}, I64{-1}}) {
    for (const I64 operation : {kRead, kWrite}) {
      RecordFileFixture f;
      for (std::size_t k = 1; k <= kWords; ++k) f.st().prtrec(k) = 7.0f;
      EXPECT_EQ(f.dskio(operation, kFromCalcwork, 5, slot), 42) << slot;  // status untouched
      EXPECT_FALSE(unitIsOpen(kComponentRecordUnit));
      EXPECT_FALSE(fs::exists(f.path()));
      EXPECT_EQ(f.st().prtrec(Calcwork::kResultFirst), 7.0f);
    }
  }
}

TEST(ComponentRecordFileTest, SlotsAbove300AreRefused) {
  RecordFileFixture f;
  RecordFileFixture::number(f.st().calcwork, 0.0f);
  EXPECT_EQ(f.dskio(kWrite, kFromCalcwork, 4, 301), 1);
  for (std::size_t k = 1; k <= kWords; ++k) f.st().prtrec(k) = 7.0f;
  EXPECT_EQ(f.dskio(kRead, 0, 0, 301), 1);
  EXPECT_EQ(f.st().prtrec(kResult), 0.0f);
  EXPECT_EQ(f.st().prtrec(kResult + 1), 7.0f);
  EXPECT_FALSE(fs::exists(f.path()));
  ASSERT_FALSE(f.st().traceLog.empty());
  EXPECT_NE(f.st().traceLog.back().find("slot 301"), std::string::npos);

  // Slot 300 is the last one held.
  EXPECT_EQ(f.dskio(kWrite, kFromCalcwork, 4, 300), 0);
  EXPECT_EQ(f.dskio(kRead, 0, 0, 300), 0);
  EXPECT_EQ(f.st().prtrec(4 * kSub), 400.0f);
}

TEST(ComponentRecordFileTest, ACountBelowOneTakesOneRecord) {
  // The first sub-record is always written, so a count of 0 or less still owns one record
  // and the next slot does not overwrite it.
  for (const I64 count : {I64{0}, I64{-4}}) {
    RecordFileFixture f;
    RecordFileFixture::number(f.st().calcwork, 0.0f);
    f.dskio(kWrite, kFromCalcwork, count, 7);
    RecordFileFixture::number(f.st().calcwork, 3000.0f);
    f.dskio(kWrite, kFromCalcwork, 2, 8);
    EXPECT_EQ(f.record(1)[0], 1.0f) << count;
    EXPECT_EQ(f.record(2)[0], 3001.0f) << count;
    f.dskio(kRead, 0, 0, 7);
    EXPECT_EQ(f.st().prtrec(kSub), 100.0f) << count;
  }
}

TEST(ComponentRecordFileTest, AWriteFromNoSourceReservesButLeavesTheSlotEmpty) {
  RecordFileFixture f;
  RecordFileFixture::number(f.st().calcwork, 0.0f);
  f.dskio(kWrite, 2, 3, 40);                   // reserves records 1-3, writes nothing
  f.dskio(kWrite, kFromCalcwork, 1, 41);       // record 4
  EXPECT_EQ(f.record(4)[0], 1.0f);
  for (std::size_t k = 1; k <= kWords; ++k) f.st().prtrec(k) = 7.0f;
  EXPECT_EQ(f.dskio(kRead, 0, 0, 40), 1);
  EXPECT_EQ(f.st().prtrec(Calcwork::kResultFirst), 0.0f);
  EXPECT_EQ(f.st().prtrec(kResult + 1), 7.0f);
}

TEST(ComponentRecordFileTest, EveryRunStartsWithNoSlots) {
  // A file left by an earlier run in the same folder: its slots are not found again and the
  // record numbering starts afresh, so no value of that run reaches this run's report.
  RecordFileFixture f;
  RecordFileFixture::number(f.st().calcwork, 0.0f);
  f.dskio(kWrite, kFromCalcwork, 5, 11);
  f.dskio(kWrite, kFromCalcwork, 5, 13);
  f.freshRun();
  EXPECT_EQ(f.dskio(kRead, 0, 0, 13), 1);
  EXPECT_EQ(f.st().prtrec(Calcwork::kResultFirst), 0.0f);
  RecordFileFixture::number(f.st().calcwork, 8000.0f);
  f.dskio(kWrite, kFromCalcwork, 5, 13);
  EXPECT_EQ(f.record(1)[0], 8001.0f);
}

TEST(ComponentRecordFileTest, ARecordThatCannotBeWrittenEndsTheRun) {
  RecordFileFixture f;
  f.st().runenv.tempFolder.assign(f.dir.str() + "missing/");
  I64 status = 0;
  EXPECT_THROW(DSKIO(kWrite, kFromCalcwork, 5, 11, status), RunAborted);
  const auto& failures = f.quiet.host.openFailures;
  EXPECT_TRUE(std::any_of(failures.begin(), failures.end(),
                          [](const std::string& p) { return p.find("DK53.TMP") != std::string::npos; }));
  EXPECT_TRUE(f.quiet.host.abortRequested);
  ASSERT_EQ(f.quiet.host.consoleLines.size(), 1u);
  EXPECT_NE(f.quiet.host.consoleLines[0].find("record 1 of slot 11"), std::string::npos);
}

TEST(ComponentRecordFileTest, ARecordThatCannotBeReadBackEndsTheRun) {
  RecordFileFixture f;
  f.dskio(kWrite, kFromCalcwork, 5, 11);
  fs::resize_file(f.path(), 1000);             // a damaged file: records 3-5 gone
  I64 status = 0;
  EXPECT_THROW(DSKIO(kRead, 0, 0, 11, status), RunAborted);
  EXPECT_TRUE(f.quiet.host.abortRequested);
  ASSERT_EQ(f.quiet.host.consoleLines.size(), 1u);
  EXPECT_NE(f.quiet.host.consoleLines[0].find("record 3 of slot 11"), std::string::npos);
}

}  // namespace
}  // namespace durno
