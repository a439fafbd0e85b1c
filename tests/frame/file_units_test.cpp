// The file layer: OPENCL's paths and open forms, and record and line I/O on the units.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/run_environment.hpp"
#include "frame/trace.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

// A run environment over four folders of a fresh test folder.
struct FileFixture {
  test::QuietHost quiet;
  ScopedEngineState scoped;
  test::TempDir root;
  std::string prog, tmp, job, db;

  FileFixture() {
    prog = mkdir("prog");
    tmp = mkdir("tmp");
    job = mkdir("job");
    db = mkdir("db");
    fs::create_directories(prog + "DAT/LAN");
    fs::create_directories(prog + "DAT/PDA");
    fs::create_directories(prog + "XEQ");
    RunEnvironment& re = scoped.state().runenv;
    re.programFolder.assign(prog);
    re.tempFolder.assign(tmp);
    re.jobFolder.assign(job);
    re.databaseFolder.assign(db);
    re.prefix.assign("ABC123");
  }
  std::string mkdir(const std::string& name) {
    fs::create_directory(root.path() / name);
    return root.str() + name + "/";
  }
  EngineState& st() { return scoped.state(); }
  std::vector<std::string>& openFailures() { return quiet.host.openFailures; }
};

void open(I64 unit, std::string_view name, std::string_view ext, I64 kind, I64 recl, std::string_view code) {
  I64 status = 99;
  OPENCL(1, unit, name, ext, kind, recl, 0, code, status);
  EXPECT_EQ(status, 0);
}

void close(I64 unit, std::string_view code = "DUSVNWZZ") {
  I64 status = 99;
  OPENCL(2, unit, "", "", 0, 0, 0, code, status);
  EXPECT_EQ(status, 0);
}

template <std::size_t N>
std::span<const std::byte> asBytes(const std::array<float, N>& a) {
  return std::as_bytes(std::span<const float>(a));
}

TEST(FileUnitsTest, TemporaryFilesAreNamedByPrefixAndUnit) {
  FileFixture f;
  open(53, "FORT53", "TMP", 3, 400, "DUDFUWZZ");
  EXPECT_TRUE(unitIsOpen(53));
  EXPECT_EQ(unitPath(53), f.tmp + "ABC12353.TMP");
  EXPECT_TRUE(fs::exists(f.tmp + "ABC12353.TMP"));
  close(53);

  // "FORT69 " and "FORT69" reach the same file: the caller's name is not used.
  open(69, "FORT69", "TMP", 3, 2416, "DUSVNWZZ");
  std::array<float, 604> jobctl{};
  jobctl[0] = 1.5f;
  jobctl[603] = -7.0f;
  ASSERT_EQ(writeNextRecord(69, asBytes(jobctl)), Io::Ok);
  close(69);
  open(69, "FORT69 ", "TMP", 1, 0, "DUSVORZZ");
  EXPECT_EQ(unitPath(69), f.tmp + "ABC12369.TMP");
  std::array<float, 604> back{};
  ASSERT_EQ(readNextRecord(69, std::as_writable_bytes(std::span<float>(back))), Io::Ok);
  EXPECT_EQ(back, jobctl);
  close(69);

  // A shorter prefix contributes its characters only; one-digit units take a leading 0.
  f.st().runenv.prefix.assign("AB");
  open(7, "ANY", "TMP", 3, 80, "DUDFUWZZ");
  EXPECT_EQ(unitPath(7), f.tmp + "AB07.TMP");
  EXPECT_TRUE(f.openFailures().empty());
}

TEST(FileUnitsTest, RecordLengths) {
  struct Case {
    const char* code;
    I64 given;
    I64 bytes;  // 0: refused
  };
  const Case cases[] = {
      {"DUDFUWZZ", 0, 32000},  // 8000 four-byte units
      {"DUDFUWZZ", 2416, 2416},
      {"DUDFUWZZ", 1220, 1220},
      {"DUDFUWZZ", 1223, 1220},  // unformatted lengths count whole 4-byte units
      {"DFSEUNZZ", 81, 81},      // formatted lengths count bytes
      {"DFSEUNZZ", 0, 32000},
      {"DUDFUWZZ", 3, 0},
      {"DUDFUWZZ", -400, 0},
  };
  for (const auto& c : cases) {
    FileFixture f;
    open(53, "FORT53", "TMP", 3, c.given, c.code);
    EXPECT_EQ(unitRecordLength(53), c.bytes) << c.code << " " << c.given;
    EXPECT_EQ(unitIsOpen(53), c.bytes != 0) << c.given;
    EXPECT_EQ(f.openFailures().size(), c.bytes != 0 ? 0u : 1u) << c.given;
  }
}

TEST(FileUnitsTest, DirectRecordsByOffset) {
  FileFixture f;
  open(53, "FORT53", "TMP", 3, 8, "DUDFUWZZ");
  const std::array<float, 2> r1{1.0f, 2.0f};
  const std::array<float, 1> r3{3.0f};  // shorter than the record: the rest is zero bytes
  ASSERT_EQ(writeRecord(53, 1, asBytes(r1)), Io::Ok);
  ASSERT_EQ(writeRecord(53, 3, asBytes(r3)), Io::Ok);
  close(53);

  // Record n lies at byte (n-1) x 8; record 2 was never written and reads as zeros.
  const std::string disk = readFile(f.tmp + "ABC12353.TMP");
  ASSERT_EQ(disk.size(), 24u);
  float w = 0;
  std::memcpy(&w, disk.data() + 16, 4);
  EXPECT_EQ(w, 3.0f);
  EXPECT_EQ(disk.substr(8, 8), std::string(8, '\0'));
  EXPECT_EQ(disk.substr(20, 4), std::string(4, '\0'));

  open(53, "FORT53", "TMP", 3, 8, "DUDFUWZZ");  // reopened: an existing file is reused
  std::array<float, 2> into{9.0f, 9.0f};
  EXPECT_EQ(readRecord(53, 1, std::as_writable_bytes(std::span<float>(into))), Io::Ok);
  EXPECT_EQ(into, r1);
  into = {9.0f, 9.0f};
  EXPECT_EQ(readRecord(53, 3, std::as_writable_bytes(std::span<float>(into))), Io::Ok);
  EXPECT_EQ(into[0], 3.0f);
  EXPECT_EQ(into[1], 0.0f);

  // Past the end: End, and the target keeps what it held.
  into = {9.0f, 9.0f};
  EXPECT_EQ(readRecord(53, 4, std::as_writable_bytes(std::span<float>(into))), Io::End);
  EXPECT_EQ(into[0], 9.0f);

  // Asked for more than a record, or for record 0: refused, nothing read or written.
  std::array<float, 3> tooBig{};
  EXPECT_EQ(readRecord(53, 1, std::as_writable_bytes(std::span<float>(tooBig))), Io::Error);
  EXPECT_EQ(writeRecord(53, 1, asBytes(tooBig)), Io::Error);
  EXPECT_EQ(readRecord(53, 0, std::as_writable_bytes(std::span<float>(into))), Io::Error);
  EXPECT_EQ(readNextRecord(53, std::as_writable_bytes(std::span<float>(into))), Io::Error);
  close(53);
  EXPECT_EQ(readFile(f.tmp + "ABC12353.TMP"), disk);
}

TEST(FileUnitsTest, ConsecutiveRecordsMoveInOneTransfer) {
  FileFixture f;
  open(53, "FORT53", "TMP", 3, 8, "DUDFUWZZ");
  // Records 2 and 3 in one write: the same bytes as two writes, record 1 a hole of zeros.
  const std::array<float, 4> two{1.0f, 2.0f, 3.0f, 4.0f};
  ASSERT_EQ(writeRecords(53, 2, asBytes(two)), Io::Ok);
  std::array<float, 4> back{};
  EXPECT_EQ(readRecords(53, 2, std::as_writable_bytes(std::span<float>(back))), Io::Ok);
  EXPECT_EQ(back, two);
  std::array<float, 2> one{9.0f, 9.0f};
  EXPECT_EQ(readRecord(53, 3, std::as_writable_bytes(std::span<float>(one))), Io::Ok);
  EXPECT_EQ(one[0], 3.0f);
  EXPECT_EQ(one[1], 4.0f);
  // Past the end of the file: End with what there was; no whole number of records, record 0 or
  // a unit not open: Error, nothing moved.
  std::array<float, 4> late{7.0f, 7.0f, 7.0f, 7.0f};
  EXPECT_EQ(readRecords(53, 3, std::as_writable_bytes(std::span<float>(late))), Io::End);
  EXPECT_EQ(late[0], 3.0f);
  EXPECT_EQ(late[2], 7.0f);
  const std::array<float, 3> ragged{5.0f, 5.0f, 5.0f};
  EXPECT_EQ(writeRecords(53, 1, asBytes(ragged)), Io::Error);
  EXPECT_EQ(writeRecords(53, 0, asBytes(two)), Io::Error);
  EXPECT_EQ(writeRecords(54, 1, asBytes(two)), Io::Error);
  close(53);
  const std::string disk = readFile(f.tmp + "ABC12353.TMP");
  ASSERT_EQ(disk.size(), 24u);
  EXPECT_EQ(disk.substr(0, 8), std::string(8, '\0'));
  float w = 0;
  std::memcpy(&w, disk.data() + 20, 4);
  EXPECT_EQ(w, 4.0f);
  // A read-only file takes no write.
  writeFile(f.prog + "DAT/PDA/K_EXPCHR.PDA", std::string(16, '\1'));
  open(65, "K_EXPCHR", "PDA", 1, 8, "DUDFORZZ");
  EXPECT_EQ(writeRecords(65, 1, asBytes(two)), Io::Error);
  EXPECT_EQ(readFile(f.prog + "DAT/PDA/K_EXPCHR.PDA"), std::string(16, '\1'));
}

TEST(FileUnitsTest, ShortDirectReadIsEndOfFile) {
  FileFixture f;
  // A standard data file of 6 bytes read as a record of 8: the 6 bytes arrive, the rest stays.
  writeFile(f.prog + "DAT/PDA/K_EXPCHR.PDA", std::string("\x01\x02\x03\x04\x05\x06", 6));
  open(65, "K_EXPCHR", "PDA", 1, 8, "DUDFORZZ");
  std::array<std::uint8_t, 8> into;
  into.fill(0xEE);
  EXPECT_EQ(readRecord(65, 1, std::as_writable_bytes(std::span<std::uint8_t>(into))), Io::End);
  const std::array<std::uint8_t, 8> expected{1, 2, 3, 4, 5, 6, 0xEE, 0xEE};
  EXPECT_EQ(into, expected);
}

TEST(FileUnitsTest, SequentialRecordsCarryLengthMarkers) {
  FileFixture f;
  open(67, "FORT67", "TMP", 3, 160, "DUSVNWZZ");
  const std::array<float, 3> a{1.0f, 2.0f, 3.0f};
  const std::array<float, 1> b{4.0f};
  ASSERT_EQ(writeNextRecord(67, asBytes(a)), Io::Ok);
  ASSERT_EQ(writeNextRecord(67, asBytes(b)), Io::Ok);
  const std::array<float, 41> tooLong{};  // 164 bytes > record length 160
  EXPECT_EQ(writeNextRecord(67, asBytes(tooLong)), Io::Error);
  close(67);

  // 12 | 1 2 3 | 12, then 4 | 4 | 4: 4+12+4 + 4+4+4 = 32 bytes.
  const std::string disk = readFile(f.tmp + "ABC12367.TMP");
  ASSERT_EQ(disk.size(), 32u);
  EXPECT_EQ(disk.substr(0, 4), std::string("\x0C\0\0\0", 4));
  EXPECT_EQ(disk.substr(16, 4), std::string("\x0C\0\0\0", 4));
  EXPECT_EQ(disk.substr(20, 4), std::string("\x04\0\0\0", 4));
  EXPECT_EQ(disk.substr(28, 4), std::string("\x04\0\0\0", 4));

  open(67, "FORT67", "TMP", 1, 0, "DUSVORZZ");
  std::array<float, 3> ra{};
  std::array<float, 1> rb{};
  EXPECT_EQ(readNextRecord(67, std::as_writable_bytes(std::span<float>(ra))), Io::Ok);
  EXPECT_EQ(ra, a);
  EXPECT_EQ(readNextRecord(67, std::as_writable_bytes(std::span<float>(rb))), Io::Ok);
  EXPECT_EQ(rb, b);
  EXPECT_EQ(readNextRecord(67, std::as_writable_bytes(std::span<float>(rb))), Io::End);
}

TEST(FileUnitsTest, SequentialReadTrustsNoMarker) {
  // Each file holds one damaged record; the read into 8 bytes must fail and leave the target.
  const std::string data8("ABCDEFGH", 8);
  const std::string m8("\x08\0\0\0", 4);
  struct Case {
    const char* what;
    std::string file;
  };
  const Case cases[] = {
      {"marker above the target", std::string("\x0C\0\0\0", 4) + data8 + "IJKL" + std::string("\x0C\0\0\0", 4)},
      {"marker below the target", std::string("\x04\0\0\0", 4) + "ABCD" + std::string("\x04\0\0\0", 4)},
      {"marker beyond the file", m8 + "ABCD"},
      {"huge marker", std::string("\xFF\xFF\xFF\x7F", 4) + data8 + m8},
      {"markers disagree", m8 + data8 + std::string("\x09\0\0\0", 4)},
      {"marker cut off", std::string("\x08\0", 2)},
  };
  for (const auto& c : cases) {
    FileFixture f;
    writeFile(f.tmp + "ABC12369.TMP", c.file);
    open(69, "FORT69", "TMP", 1, 0, "DUSVORZZ");
    std::array<char, 8> into;
    into.fill('*');
    EXPECT_EQ(readNextRecord(69, std::as_writable_bytes(std::span<char>(into))), Io::Error) << c.what;
    EXPECT_EQ(std::string(into.data(), 8), std::string(8, '*')) << c.what;
  }
}

TEST(FileUnitsTest, WrittenSequentialFilesEndAtTheLastWrite) {
  FileFixture f;
  // A longer file of an earlier run with the same prefix leaves no tail.
  writeFile(f.tmp + "ABC12363.TMP", std::string(500, 'x'));
  open(63, "FORT63", "TMP", 3, 0, "DUSVNWZZ");
  const std::array<float, 1> one{5.0f};
  ASSERT_EQ(writeNextRecord(63, asBytes(one)), Io::Ok);
  close(63);
  EXPECT_EQ(fs::file_size(f.tmp + "ABC12363.TMP"), 12u);

  writeFile(f.job + "NOTES.TXT", "old line one\r\nold line two\r\n");
  open(60, "NOTES", "TXT", 2, 80, "DFSEUNZZ");
  ASSERT_EQ(writeLine(60, "new"), Io::Ok);
  close(60);
  EXPECT_EQ(readFile(f.job + "NOTES.TXT"), "new\r\n");

  // A file only read keeps its length.
  open(60, "NOTES", "TXT", 2, 80, "DFSEOEZZ");
  std::string line;
  EXPECT_EQ(readLine(60, line), Io::Ok);
  close(60);
  EXPECT_EQ(readFile(f.job + "NOTES.TXT"), "new\r\n");
}

TEST(FileUnitsTest, FormattedLines) {
  FileFixture f;
  writeFile(f.job + "JOB1.QVT", "'first'\r\n\nthird, no CR\nlast without end");
  open(54, "JOB1", "QVT", 2, 80, "DFSEORZZ");
  std::string line = "stale";
  const char* expected[] = {"'first'", "", "third, no CR", "last without end"};
  for (const char* e : expected) {
    ASSERT_EQ(readLine(54, line), Io::Ok);
    EXPECT_EQ(line, e);
  }
  EXPECT_EQ(readLine(54, line), Io::End);
  EXPECT_EQ(readLine(54, line), Io::End);
  EXPECT_EQ(readNextRecord(54, std::span<std::byte>()), Io::Error);  // not an unformatted file

  // Appending access (letter 7), even with letter 3 saying direct.
  writeFile(f.job + "LOG.TXT", "one\r\n");
  open(60, "LOG", "TXT", 2, 80, "DFDEUNAZ");
  EXPECT_EQ(writeLine(60, "two"), Io::Ok);
  EXPECT_EQ(writeRecord(60, 1, std::span<const std::byte>()), Io::Error);
  close(60);
  EXPECT_EQ(readFile(f.job + "LOG.TXT"), "one\r\ntwo\r\n");
}

// Lines are read a chunk of 64 KiB at a time: a CR LF split over two chunks is one line end, a
// CR alone ends a line, and a line may run over a chunk's end.
TEST(FileUnitsTest, FormattedLinesAcrossReadChunks) {
  FileFixture f;
  const std::string first(65535, 'x');   // its CR is the chunk's last byte, its LF the next one's first
  const std::string long1(70000, 'y');   // runs over the second chunk's end
  writeFile(f.job + "BIG.QVT", first + "\r\nmac\rlast\n" + long1 + "\r\n\r\rend");
  open(54, "BIG", "QVT", 2, 80, "DFSEORZZ");
  std::string line;
  for (const std::string& e : {first, std::string("mac"), std::string("last"), long1, std::string(), std::string(),
                               std::string("end")}) {
    ASSERT_EQ(readLine(54, line), Io::Ok);
    EXPECT_EQ(line, e);
  }
  EXPECT_EQ(readLine(54, line), Io::End);
}

TEST(FileUnitsTest, UnitsNotOpenAnswerErrorsAndCreateNothing) {
  FileFixture f;
  const fs::path cwd = fs::current_path();
  fs::current_path(f.root.path());
  std::array<std::byte, 8> buf{};
  std::string line;
  for (I64 unit : {0, 1, 55, 60, 91, 99, 100, 101, -3}) {
    EXPECT_FALSE(unitIsOpen(unit)) << unit;
    EXPECT_EQ(readRecord(unit, 1, buf), Io::Error) << unit;
    EXPECT_EQ(writeRecord(unit, 1, buf), Io::Error) << unit;
    EXPECT_EQ(readNextRecord(unit, buf), Io::Error) << unit;
    EXPECT_EQ(writeNextRecord(unit, buf), Io::Error) << unit;
    EXPECT_EQ(readLine(unit, line), Io::Error) << unit;
    EXPECT_EQ(writeLine(unit, "x"), Io::Error) << unit;
    EXPECT_EQ(unitPath(unit), "") << unit;
    close(unit);  // closing a unit that is not open is no error
  }
  fs::current_path(cwd);
  // Only the four folders of the fixture, and in the temporary folder only the trace file
  // that tells of the refusals: no implicit file anywhere.
  EXPECT_EQ(std::distance(fs::directory_iterator(f.root.path()), fs::directory_iterator()), 4);
  EXPECT_TRUE(fs::is_empty(f.job));
  std::vector<std::string> inTmp;
  for (const auto& e : fs::directory_iterator(f.tmp)) inTmp.push_back(e.path().filename().string());
  EXPECT_EQ(inTmp, std::vector<std::string>{"ABC12356.TMP"});
  closeAllUnits();
  EXPECT_NE(readFile(f.tmp + "ABC12356.TMP").find("readRecord on unit 60: unit not open\r\n"), std::string::npos);
}

TEST(FileUnitsTest, FailedOpenIsReportedWithItsPathAndStatusZero) {
  FileFixture f;
  open(54, "JOB1", "QVT", 2, 80, "DFSEORZZ");
  EXPECT_FALSE(unitIsOpen(54));
  ASSERT_EQ(f.openFailures().size(), 1u);
  EXPECT_EQ(f.openFailures()[0], f.job + "JOB1.QVT");
  EXPECT_FALSE(fs::exists(f.job + "JOB1.QVT"));  // "must exist": nothing created

  // A path longer than its buffer is refused, not cut: a 250-character folder and the
  // 8-character file part make 258.
  const std::string longJob = f.job + std::string(250 - f.job.size() - 1, 'J') + "/";
  ASSERT_EQ(longJob.size(), 250u);
  f.st().runenv.jobFolder.assign(longJob);
  fs::create_directories(longJob);
  writeFile(longJob + "JOB1.QVT", "x\n");
  open(54, "JOB1", "QVT", 2, 80, "DFSEORZZ");
  EXPECT_FALSE(unitIsOpen(54));
  ASSERT_EQ(f.openFailures().size(), 2u);
  EXPECT_EQ(f.openFailures()[1], longJob + "JOB1.QVT");
}

TEST(FileUnitsTest, DataAndLanguageFilesOpenReadOnly) {
  FileFixture f;
  const std::string label(800, 'L');
  writeFile(f.db + "N_STDLAB.PDA", label);
  writeFile(f.prog + "DAT/LAN/K_KVOC.ENG", "line\r\n");
  writeFile(f.prog + "XEQ/TABLE.RPD", std::string(8, 'R'));
  open(64, "N_STDLAB", "PDA", 4, 800, "DUDFORZZ");
  open(51, "K_KVOC", "LAN", 1, 80, "DFSEORZZ");
  open(66, "TABLE", "RPD", 1, 8, "DUDFORZZ");
  const std::array<std::byte, 8> junk{};
  EXPECT_EQ(writeRecord(64, 1, junk), Io::Error);
  EXPECT_EQ(writeLine(51, "x"), Io::Error);
  EXPECT_EQ(writeRecord(66, 1, junk), Io::Error);
  close(64);
  close(51);
  close(66);
  EXPECT_EQ(readFile(f.db + "N_STDLAB.PDA"), label);
  EXPECT_EQ(readFile(f.prog + "DAT/LAN/K_KVOC.ENG"), "line\r\n");
  EXPECT_TRUE(f.openFailures().empty());
}

TEST(FileUnitsTest, LanguageFallsBackToEnglish) {
  struct Case {
    const char* code;
    bool germanPresent;
    const char* opened;  // file name in DAT/LAN
    const char* codeAfter;
  };
  const Case cases[] = {
      {"GER", false, "K_KVOC.ENG", "GER"},
      {"GER", true, "K_KVOC.GER", "GER"},
      {"   ", false, "K_KVOC.ENG", "ENG"},  // a blank code becomes ENG
  };
  for (const auto& c : cases) {
    FileFixture f;
    writeFile(f.prog + "DAT/LAN/K_KVOC.ENG", "english\n");
    if (c.germanPresent) writeFile(f.prog + "DAT/LAN/K_KVOC.GER", "deutsch\n");
    f.st().languageCode.assign(c.code);
    open(51, "K_KVOC  ", "LAN", 1, 80, "DFSEORZZ");
    EXPECT_EQ(unitPath(51), f.prog + "DAT/LAN/" + c.opened) << c.code;
    EXPECT_EQ(f.st().languageCode.view(), c.codeAfter);
  }
  // Neither the language's file nor the English one: the English path is reported.
  FileFixture f;
  f.st().languageCode.assign("FRE");
  open(51, "K_KVOS", "LAN", 1, 80, "DFSEORZZ");
  EXPECT_FALSE(unitIsOpen(51));
  ASSERT_EQ(f.openFailures().size(), 1u);
  EXPECT_EQ(f.openFailures()[0], f.prog + "DAT/LAN/K_KVOS.ENG");
}

TEST(FileUnitsTest, StandardDataFallBackFromDatabaseToJobToProgram) {
  struct Case {
    bool inDb, inJob;
    const char* where;
  };
  const Case cases[] = {{true, true, "db"}, {false, true, "job"}, {false, false, "prog"}};
  for (const auto& c : cases) {
    FileFixture f;
    if (c.inDb) writeFile(f.db + "N_STDLAB.PDA", std::string(800, 'd'));
    if (c.inJob) writeFile(f.job + "N_STDLAB.PDA", std::string(800, 'j'));
    writeFile(f.prog + "DAT/PDA/N_STDLAB.PDA", std::string(800, 'p'));
    open(64, "N_STDLAB", "PDA", 4, 800, "DUDFORZZ");
    const std::string expected = std::string(c.where) == "db"    ? f.db + "N_STDLAB.PDA"
                                 : std::string(c.where) == "job" ? f.job + "N_STDLAB.PDA"
                                                                 : f.prog + "DAT/PDA/N_STDLAB.PDA";
    EXPECT_EQ(unitPath(64), expected) << c.where;
  }
  // Kind 2 has no second fall-back: the job folder's path, reported when missing.
  FileFixture f;
  writeFile(f.prog + "DAT/PDA/N_STDLAB.PDA", std::string(800, 'p'));
  open(64, "N_STDLAB", "PDA", 2, 800, "DUDFORZZ");
  EXPECT_FALSE(unitIsOpen(64));
  EXPECT_EQ(f.openFailures().at(0), f.job + "N_STDLAB.PDA");
}

TEST(FileUnitsTest, NamesMatchWhateverTheirLetterCase) {
  FileFixture f;
  // The named database spelled "N_CorvaI" by the engine, stored upper-case.
  writeFile(f.db + "N_CORVAI.PDA", std::string(1220, 'c'));
  open(81, "N_CorvaI", "PDA", 1, 1220, "DUDFORZZ");
  EXPECT_EQ(unitPath(81), f.db + "N_CORVAI.PDA");
  // A job file in lower case on disk.
  writeFile(f.job + "pump.qvt", "x\n");
  open(54, "PUMP", "QVT", 2, 80, "DFSEORZZ");
  EXPECT_EQ(unitPath(54), f.job + "pump.qvt");
  EXPECT_TRUE(f.openFailures().empty());
}

TEST(FileUnitsTest, ScratchAndDeleteOnClose) {
  FileFixture f;
  open(70, "WORK", "TMP", 3, 8, "DUDFSWZZ");
  ASSERT_TRUE(unitIsOpen(70));
  const std::array<float, 2> r{1.0f, 2.0f};
  ASSERT_EQ(writeRecord(70, 2, asBytes(r)), Io::Ok);
  std::array<float, 2> back{};
  EXPECT_EQ(readRecord(70, 2, std::as_writable_bytes(std::span<float>(back))), Io::Ok);
  EXPECT_EQ(back, r);
  EXPECT_TRUE(fs::is_empty(f.tmp));  // the scratch file has no name in the folder
  close(70);
  EXPECT_TRUE(fs::is_empty(f.tmp));

  // Letter 2 "D" in the code given at the close deletes the file; "F" or "U" keeps it.
  open(53, "FORT53", "TMP", 3, 400, "DUDFUWZZ");
  close(53, "DUDFUWZZ");
  EXPECT_TRUE(fs::exists(f.tmp + "ABC12353.TMP"));
  open(53, "FORT53", "TMP", 3, 400, "DUDFUWZZ");
  close(53, "DDDFUWZZ");
  EXPECT_FALSE(fs::exists(f.tmp + "ABC12353.TMP"));
}

TEST(FileUnitsTest, OpenCodeLetters) {
  struct Case {
    const char* code;
    bool formatted, direct, append;
    FileOpenForm::Status status;
  };
  using S = FileOpenForm::Status;
  const Case cases[] = {
      {"DFSEORZZ", true, false, false, S::Old},      {"DUDFORZZ", false, true, false, S::Old},
      {"DUDFUWZZ", false, true, false, S::Unknown},  {"DUSVNWZZ", false, false, false, S::Unknown},
      {"DUDFSWZZ", false, true, false, S::Scratch},  {"DFDEUNAZ", true, false, true, S::Unknown},
      {"DD", false, false, false, S::Unknown},
  };
  for (const auto& c : cases) {
    const FileOpenForm f = decodeFileOpenCode(c.code);
    EXPECT_EQ(f.formatted, c.formatted) << c.code;
    EXPECT_EQ(f.direct, c.direct) << c.code;
    EXPECT_EQ(f.append, c.append) << c.code;
    EXPECT_EQ(f.status, c.status) << c.code;
  }
  EXPECT_TRUE(closeDeletes("DDSVNWZZ"));
  EXPECT_FALSE(closeDeletes("DFSVNWZZ"));
}

TEST(FileUnitsTest, TraceUnitOpensOnFirstLineAndKeepsItsLines) {
  FileFixture f;
  const std::string traceFile = f.tmp + "ABC12356.TMP";
  // An earlier run's trace, longer than this run's: none of it stays.
  writeFile(traceFile, std::string(200, 's') + "\r\n");
  traceLine("first");
  EXPECT_TRUE(unitIsOpen(kTraceUnit));
  // The start-up closes channels 51-100; the next line goes on after the earlier ones.
  I64 status = 0, value = 0;
  Text<8> t;
  ENVSRV(1, status, t.span(), t.span(), t.span(), value);
  EXPECT_FALSE(unitIsOpen(kTraceUnit));
  ASSERT_EQ(writeLine(kTraceUnit, " FAILED TO READ OR WRITE FILES PROPERLY IN K_STSET "), Io::Ok);
  closeAllUnits();
  traceLine("after the end of the run");  // kept in memory only
  EXPECT_FALSE(unitIsOpen(kTraceUnit));
  EXPECT_EQ(readFile(traceFile), "first\r\n FAILED TO READ OR WRITE FILES PROPERLY IN K_STSET \r\n");
  ASSERT_GE(f.st().traceLog.size(), 2u);
  EXPECT_EQ(f.st().traceLog.front(), "first");
  EXPECT_EQ(f.st().traceLog.back(), "after the end of the run");
}

TEST(FileUnitsTest, TraceStaysInMemoryWithoutTemporaryFolder) {
  test::QuietHost quiet;
  ScopedEngineState scoped;
  test::TempDir dir;
  const fs::path cwd = fs::current_path();
  fs::current_path(dir.path());
  traceLine("no folder yet");
  fs::current_path(cwd);
  EXPECT_TRUE(fs::is_empty(dir.path()));
  EXPECT_FALSE(unitIsOpen(kTraceUnit));
  EXPECT_EQ(scoped.state().traceLog.back(), "no folder yet");
  EXPECT_TRUE(quiet.host.openFailures.empty());
}

TEST(FileUnitsTest, StandardOutputUnit) {
  ScopedEngineState scoped;
  std::ostringstream captured;
  std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
  const Io r = writeLine(kStandardOutputUnit, " ERROR IN MOVEC - CONTACT QVAN TECH SUPPORT");
  std::cout.rdbuf(old);
  EXPECT_EQ(r, Io::Ok);
  EXPECT_EQ(captured.str(), " ERROR IN MOVEC - CONTACT QVAN TECH SUPPORT\n");
  EXPECT_TRUE(unitIsOpen(kStandardOutputUnit));
}

TEST(FileUnitsTest, CloseAllUnitsAndFreshState) {
  FileFixture f;
  open(53, "FORT53", "TMP", 3, 400, "DUDFUWZZ");
  open(63, "FORT63", "TMP", 3, 0, "DUSVNWZZ");
  closeAllUnits();
  EXPECT_FALSE(unitIsOpen(53));
  EXPECT_FALSE(unitIsOpen(63));
  {
    // A fresh state (the next run) starts with every unit closed.
    open(53, "FORT53", "TMP", 3, 400, "DUDFUWZZ");
    ScopedEngineState next;
    EXPECT_FALSE(unitIsOpen(53));
  }
  EXPECT_TRUE(unitIsOpen(53));
}

}  // namespace
}  // namespace durno
