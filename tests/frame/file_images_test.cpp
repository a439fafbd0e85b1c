// The bytes of read-only files held from run to run: served only while the file on disk is
// the one they were read from, never for a file just written, and read through the units as
// the file itself would be.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/file_images.hpp"
#include "frame/file_units.hpp"
#include "frame/run_environment.hpp"
#include "frame/vocabulary.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

// Holds files however recently they changed, for the length of a test.
struct HoldAtOnce {
  std::int64_t before = setFileSettleTime(0);
  HoldAtOnce() { dropHeldFileImages(); }
  ~HoldAtOnce() {
    setFileSettleTime(before);
    dropHeldFileImages();
  }
};

// Sets a file's modification time to a second given (the change time moves with it).
void touchAt(const std::string& path, long seconds) {
  const std::array<timespec, 2> times{timespec{seconds, 0}, timespec{seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times.data(), 0), 0);
}

std::shared_ptr<const std::string> imageOf(const std::string& path) {
  FileStamp stamp;
  if (!stampOfFile(path, stamp)) return nullptr;
  return heldFileImage(path, stamp);
}

TEST(FileImagesTest, AFileJustWrittenIsNotHeld) {
  dropHeldFileImages();
  test::TempDir dir;
  test::writeFile(dir.file("N_STDLAB.PDA"), std::string(800, 'a'));
  EXPECT_EQ(imageOf(dir.file("N_STDLAB.PDA")), nullptr);
  FileStamp stamp;
  EXPECT_FALSE(stampOfFile(dir.str(), stamp));  // a folder has no stamp
  EXPECT_FALSE(stampOfFile(dir.file("MISSING.PDA"), stamp));
}

TEST(FileImagesTest, AHeldImageServesOnlyTheVersionItWasReadFrom) {
  HoldAtOnce hold;
  test::TempDir dir;
  const std::string path = dir.file("K_MA.ENG");
  test::writeFile(path, "first version\r\n");
  touchAt(path, 1'000'000'000);
  const auto first = imageOf(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, "first version\r\n");
  EXPECT_EQ(imageOf(path), first);  // the same bytes, not read again

  // Rewritten in place with as many bytes: its times tell it from the held version.
  test::writeFile(path, "other version\r\n");
  touchAt(path, 1'000'000'001);
  const auto second = imageOf(path);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(*second, "other version\r\n");
  EXPECT_EQ(*first, "first version\r\n");  // a run still reading the old bytes keeps them

  // A stamp that no longer matches the file on disk is not served from a stale read.
  FileStamp stale;
  ASSERT_TRUE(stampOfFile(path, stale));
  stale.size += 1;
  EXPECT_EQ(heldFileImage(path, stale), nullptr);
}

struct UnitFixture {
  test::QuietHost quiet;
  ScopedEngineState scoped;
  test::TempDir root;
  std::string prog;
  UnitFixture() {
    prog = root.str() + "prog/";
    std::filesystem::create_directories(prog + "DAT/PDA");
    std::filesystem::create_directories(prog + "DAT/LAN");
    std::filesystem::create_directories(root.str() + "tmp");
    RunEnvironment& re = scoped.state().runenv;
    re.programFolder.assign(prog);
    re.tempFolder.assign(root.str() + "tmp/");
    re.jobFolder.assign(root.str());
    re.prefix.assign("ABC123");
  }
};

TEST(FileImagesTest, UnitsReadHeldFilesAsTheFilesThemselves) {
  HoldAtOnce hold;
  UnitFixture f;
  // Three records of 8 bytes and a short fourth.
  const std::string records = "AAAAAAAABBBBBBBBCCCCCCCCDD";
  const std::string pda = f.prog + "DAT/PDA/N_ASMEP.PDA";
  test::writeFile(pda, records);
  touchAt(pda, 1'000'000'000);
  const std::string lan = f.prog + "DAT/LAN/K_KVOC.ENG";
  test::writeFile(lan, "one\r\ntwo\rthree\nlast");
  touchAt(lan, 1'000'000'000);

  I64 status = 0;
  OPENCL(1, 60, "N_ASMEP", "PDA", 1, 8, 0, "DUDFORZZ", status);
  ASSERT_TRUE(unitIsOpen(60));
  ASSERT_NE(unitImage(60), nullptr);
  std::array<char, 8> rec{};
  EXPECT_EQ(readRecord(60, 2, std::as_writable_bytes(std::span<char>(rec))), Io::Ok);
  EXPECT_EQ(std::string(rec.data(), 8), "BBBBBBBB");
  EXPECT_EQ(readRecord(60, 4, std::as_writable_bytes(std::span<char>(rec))), Io::End);  // short record
  EXPECT_EQ(readRecord(60, 9, std::as_writable_bytes(std::span<char>(rec))), Io::End);  // past the end
  std::array<char, 16> two{};
  EXPECT_EQ(readRecords(60, 1, std::as_writable_bytes(std::span<char>(two))), Io::Ok);
  EXPECT_EQ(std::string(two.data(), 16), "AAAAAAAABBBBBBBB");
  EXPECT_EQ(writeRecord(60, 1, std::as_bytes(std::span<char>(rec))), Io::Error);  // still read-only
  OPENCL(2, 60, "", "PDA", 1, 8, 0, "DUDFORZZ", status);
  EXPECT_FALSE(unitIsOpen(60));

  OPENCL(1, 51, "K_KVOC", "LAN", 1, 80, 0, "DFSEORZZ", status);
  ASSERT_NE(unitImage(51), nullptr);
  std::string line;
  for (const char* expected : {"one", "two", "three", "last"}) {
    ASSERT_EQ(readLine(51, line), Io::Ok);
    EXPECT_EQ(line, expected);
  }
  EXPECT_EQ(readLine(51, line), Io::End);
  OPENCL(2, 51, "", "LAN", 1, 80, 0, "DFSEORZZ", status);
  EXPECT_EQ(test::readFile(pda), records);
}

// A vocabulary packed from held bytes is taken again by the next load of the same bytes, with
// its trace line; a file changed since is packed afresh.
TEST(FileImagesTest, AVocabularyIsPackedOnceFromTheSameHeldBytes) {
  HoldAtOnce hold;
  UnitFixture f;
  f.scoped.state().unitno.cell(1) = 51;
  const std::string lan = f.prog + "DAT/LAN/K_KVOC.ENG";
  test::writeFile(lan, "first line\r\nsecond line\r\n");
  touchAt(lan, 1'000'000'000);
  const VocabularyEntry* kvoc = findVocabulary("K_KVOC  ");
  ASSERT_NE(kvoc, nullptr);
  const auto total = static_cast<std::size_t>(kvoc->totalCharacters());
  const auto load = [&] {
    std::string area(total, '*');
    f.scoped.state().traceLog.clear();
    VOCLOAD("K_KVOC  ", "LAN", std::span<char>(area.data(), area.size()));
    return area;
  };
  const auto traced = [&] {
    const auto& log = f.scoped.state().traceLog;
    return std::count_if(log.begin(), log.end(),
                         [](const std::string& l) { return l.find("VOCLOAD: K_KVOC gave 2 of its") == 0; });
  };
  const std::string packed = load();
  EXPECT_EQ(traced(), 1);
  EXPECT_EQ(trimRight(vocabularyLine(packed, *kvoc, 1, 1)), "first line");
  EXPECT_EQ(load(), packed);
  EXPECT_EQ(traced(), 1);

  test::writeFile(lan, "other line\r\nsecond line\r\n");
  touchAt(lan, 1'000'000'001);
  const std::string again = load();
  EXPECT_EQ(trimRight(vocabularyLine(again, *kvoc, 1, 1)), "other line");
}

}  // namespace
}  // namespace durno
