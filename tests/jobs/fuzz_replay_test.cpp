// The inputs that once gave a wrong design, and a fixed, seeded stream of mutations of every
// sample job and of the program-folder data files, replayed through whole runs: no crash, no
// NaN or infinity in any output, and no thickness not above 0 printed as a design without an
// error message. DURNO_FUZZ_RUNS sets the mutations per sample (40 by default) for a longer
// search.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/run_checks.hpp"
#include "job_run.hpp"
#include "materials/material_record.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesIn(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == extension) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// A small linear congruential generator: the same mutations on every machine and every run.
struct Lcg {
  std::uint64_t state;
  std::uint32_t next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state >> 33);
  }
  std::size_t below(std::size_t n) { return n == 0 ? 0 : next() % n; }
};

// One mutation of a job text: a number replaced by an extreme or a senseless one, a byte
// changed, a line dropped, or the file cut.
std::string mutate(std::string job, Lcg& g) {
  static const char* const kValues[] = {"0", "-1", "1.0E+38", "-1.0E+38", "1E-30", "99999", "2", "-500", "NaN", "''"};
  switch (g.below(4)) {
    case 0: {  // the last number of a record replaced
      std::vector<std::size_t> commas;
      for (std::size_t i = 0; i < job.size(); ++i)
        if (job[i] == ',') commas.push_back(i);
      if (commas.empty()) break;
      const std::size_t at = commas[g.below(commas.size())] + 1;
      std::size_t end = job.find_first_of(",\r\n", at);
      if (end == std::string::npos) end = job.size();
      job.replace(at, end - at, kValues[g.below(std::size(kValues))]);
      break;
    }
    case 1:
      if (!job.empty()) job[g.below(job.size())] = static_cast<char>(g.next() & 0xFF);
      break;
    case 2: {
      const std::size_t start = job.find('\n', g.below(job.size()));
      if (start == std::string::npos) break;
      const std::size_t end = job.find('\n', start + 1);
      job.erase(start, end == std::string::npos ? std::string::npos : end - start);
      break;
    }
    default:
      job.resize(g.below(job.size()));
      break;
  }
  return job;
}

int runsPerSample() {
  const char* v = std::getenv("DURNO_FUZZ_RUNS");
  const int n = v ? std::atoi(v) : 0;
  return n > 0 ? n : 40;
}

// What the replay of a corpus job must show (corpus/expected.txt, one line a job: its file,
// then "sound", "runs", "slow" or "error N"): sound, a sound run (no NaN or infinity in an
// output, no thickness not above 0 printed as a design without an error); error N, a sound
// run whose named results hold error N; runs, a run that ends (no crash, no sanitizer report)
// whatever its outputs hold; slow, as runs, replayed only when DURNO_FUZZ_SLOW is set (a job
// that takes minutes).
struct CorpusExpectation {
  enum class Kind { kSound, kRuns, kSlow, kError };
  Kind kind = Kind::kSound;
  int error = 0;
};

std::map<std::string, CorpusExpectation> corpusExpectations(const std::string& path) {
  std::map<std::string, CorpusExpectation> out;
  std::istringstream in(test::readFile(path));
  for (std::string line; std::getline(in, line);) {
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    std::string name;
    std::string kind;
    if (!(fields >> name >> kind)) continue;
    CorpusExpectation e;
    if (kind == "runs") {
      e.kind = CorpusExpectation::Kind::kRuns;
    } else if (kind == "slow") {
      e.kind = CorpusExpectation::Kind::kSlow;
    } else if (kind == "error") {
      e.kind = CorpusExpectation::Kind::kError;
      fields >> e.error;
    } else {
      EXPECT_EQ(kind, "sound") << name;
    }
    out[name] = e;
  }
  return out;
}

TEST(FuzzReplayTest, CorpusOfFaultsRunsAsExpected) {
  test::TempDir dir;
  test::ScopedTmpDir tmpdir(dir.path().string());
  const std::string folder = test::sourceDir() + "tests/jobs/fuzz/corpus";
  const auto corpus = filesIn(folder, ".QVT");
  ASSERT_FALSE(corpus.empty());
  const auto expected = corpusExpectations(folder + "/expected.txt");
  EXPECT_EQ(expected.size(), corpus.size()) << "every corpus job has one line in expected.txt";
  for (const fs::path& job : corpus) {
    SCOPED_TRACE(job.filename().string());
    const auto it = expected.find(job.filename().string());
    ASSERT_NE(it, expected.end()) << "no line in expected.txt";
    if (it->second.kind == CorpusExpectation::Kind::kSlow && !std::getenv("DURNO_FUZZ_SLOW")) continue;
    test::QuietHost quiet;
    const std::string why = fuzz::runJobChecked(dir.str(), test::progDir(), test::readFile(job.string()));
    if (it->second.kind == CorpusExpectation::Kind::kRuns || it->second.kind == CorpusExpectation::Kind::kSlow)
      continue;
    EXPECT_EQ(why, "");
    if (it->second.kind == CorpusExpectation::Kind::kError) {
      char line[32];
      std::snprintf(line, sizeof line, "Message,Error;%4d;", it->second.error);
      EXPECT_NE(test::readFile(dir.file("JOB.results")).find(line), std::string::npos) << line;
    }
  }
}

TEST(FuzzReplayTest, DamagedJobFilesStopOrAreReadAsWritten) {
  const std::string sample = test::readFile(test::sourceDir() + "examples/CYL1.QVT");
  {
    // Cut after its pressure record: a damaged job, one line naming why, and no report.
    test::TempDir dir;
    const std::string cut = sample.substr(0, sample.find("\n", sample.find("',10,150")) + 1);
    const test::JobRunResult r = test::runJobText(dir, cut);
    EXPECT_TRUE(r.aborted);
    ASSERT_FALSE(r.consoleLines.empty());
    EXPECT_NE(r.consoleLines[0].find("the file ends inside the [Input-Scalar] section"), std::string::npos);
    EXPECT_FALSE(test::reportHas(r, "Required t"));
  }
  {
    // CR-only line ends are line ends: the sample's own design, t = 0.3089 in.
    test::TempDir dir;
    std::string mac;
    for (std::size_t i = 0; i < sample.size(); ++i) {
      if (sample[i] == '\n') {
        if (mac.empty() || mac.back() != '\r') mac += '\r';
      } else {
        mac += sample[i];
      }
    }
    const test::JobRunResult r = test::runJobText(dir, mac);
    EXPECT_FALSE(r.aborted);
    EXPECT_TRUE(test::reportHas(r, "Required t ........ 0.3089 in")) << r.report.substr(0, 400);
  }
}

// The refusal reaches the caller's named-results file (its own path, not one made from the
// prefix) as error 1561; nothing else is written.
TEST(FuzzReplayTest, RefusedPrefixWritesNothingOutsideTheRunsFolders) {
  test::TempDir dir;
  const fs::path jobs = dir.path() / "jobs";
  fs::create_directories(jobs);
  test::ScopedTmpDir tmpdir(jobs.string());
  test::writeFile((jobs / "JOB.QVT").string(), test::readFile(test::sourceDir() + "examples/CYL1.QVT"));
  test::QuietHost quiet;
  DURNO(nullptr, test::progDir().c_str(), (jobs / "JOB.QVT").c_str(), "", "../x", (jobs / "JOB.results").c_str());
  EXPECT_TRUE(quiet.host.abortRequested);
  ASSERT_EQ(quiet.host.consoleLines.size(), 1u);
  EXPECT_EQ(quiet.host.consoleLines[0].rfind("KOVAL - The temporary-name prefix", 0), 0u);
  for (const auto& e : fs::directory_iterator(dir.path())) EXPECT_EQ(e.path().filename(), "jobs");
  for (const auto& e : fs::directory_iterator(jobs)) EXPECT_TRUE(e.path().filename() == "JOB.QVT" || e.path().filename() == "JOB.results") << e.path();
  const std::string results = test::readFile((jobs / "JOB.results").string());
  EXPECT_NE(results.find("Message,Error;1561;"), std::string::npos) << results;
  EXPECT_EQ(results.find("Message,Error;1560;"), std::string::npos) << "the stop is named once";
}

// A copy of the program folder whose data files a test may damage.
struct ProgramCopy {
  test::TempDir dir;
  std::string prog;
  ProgramCopy() {
    prog = (dir.path() / "prog").string() + "/";
    fs::copy(test::progDir(), dir.path() / "prog", fs::copy_options::recursive);
  }
  std::string file(const std::string& name) const { return prog + "DAT/PDA/" + name; }
};

TEST(FuzzReplayTest, DamagedDataFilesFailTheirReadAndDesignNothingWrong) {
  const std::string sample = test::readFile(test::sourceDir() + "examples/CYL1.QVT");
  {
    // N_STDLAB of 0xFF bytes: every word a NaN. The run stops on the read failure, with the
    // file named, and designs nothing.
    ProgramCopy p;
    test::writeFile(p.file("N_STDLAB.PDA"), std::string(fs::file_size(p.file("N_STDLAB.PDA")), '\xFF'));
    test::TempDir run;
    test::ScopedTmpDir tmpdir(run.str());
    test::QuietHost quiet;
    EXPECT_EQ(fuzz::runJobChecked(run.str(), p.prog, sample), "");
    EXPECT_TRUE(quiet.host.abortRequested);
    bool named = false;
    for (const std::string& l : quiet.host.consoleLines) named = named || l.find("N_STDLAB.PDA") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_EQ(test::readFile(run.file("FZ.QVO")).find("Required t"), std::string::npos);
  }
  // Damage to the record of SA-516 70 (material 1109), with no entered stress: the record is
  // not read and the console names the file. A NaN in a table; an allowable stress equal to
  // the record's own tensile strength Su (a stress is at most Su/3.5).
  enum class Damage { kNaN, kStressAtTensile };
  for (const Damage damage : {Damage::kNaN, Damage::kStressAtTensile}) {
    SCOPED_TRACE(damage == Damage::kNaN ? "NaN" : "stress at Su");
    ProgramCopy p;
    std::string records = test::readFile(p.file("N_ASMEP.PDA"));
    namespace mf = material_file;
    bool patched = false;
    for (std::size_t at = 0; at + mf::kRecordBytes <= records.size(); at += mf::kRecordBytes) {
      float number = 0;
      std::memcpy(&number, records.data() + at + mf::wordOffset(mf::kNumber), 4);
      if (number != 1109.0f) continue;
      if (damage == Damage::kNaN) {
        const float nan = std::nanf("");
        std::memcpy(records.data() + at + mf::wordOffset(mf::kFirstTableWord), &nan, 4);
      } else {
        float su = 0;
        std::memcpy(&su, records.data() + at + mf::wordOffset(mf::kTensile), 4);
        ASSERT_GT(su, 0.0f);
        // The third allowable stress of the table (the first values may be blank).
        std::memcpy(records.data() + at + mf::wordOffset(mf::kAllowableTable + 4 + 2), &su, 4);
      }
      patched = true;
    }
    ASSERT_TRUE(patched);
    test::writeFile(p.file("N_ASMEP.PDA"), records);
    test::TempDir run;
    test::ScopedTmpDir tmpdir(run.str());
    test::QuietHost quiet;
    std::string job = sample;
    job.replace(job.find("',192,17500"), 11, "',192,0");
    EXPECT_EQ(fuzz::runJobChecked(run.str(), p.prog, job), "");
    bool named = false;
    for (const std::string& l : quiet.host.consoleLines) named = named || l.find("N_ASMEP.PDA") != std::string::npos;
    EXPECT_TRUE(named);
    // The record counts as missing: the material's error 108 says so, and no NaN reaches a word.
    EXPECT_NE(test::readFile(run.file("JOB.results")).find("Message,Error; 108;"), std::string::npos);
  }
}

// A report without its blocks is no design record: the console names the file once, and the
// named results hold error 1566, so the run is no success.
TEST(FuzzReplayTest, MissingOrEmptyBlockFileIsSaidOnceOnTheConsole) {
  const std::string sample = test::readFile(test::sourceDir() + "examples/CYL1.QVT");
  struct Case {
    const char* file;
    bool empty;  // emptied, else removed
  };
  for (const Case c : {Case{"K_AC.ENG", true}, Case{"K_AC.ENG", false}, Case{"K_ACINDX.ENG", false}}) {
    ProgramCopy p;
    const std::string path = p.prog + "DAT/LAN/" + c.file;
    if (c.empty) test::writeFile(path, "");
    else fs::remove(path);
    test::TempDir run;
    test::ScopedTmpDir tmpdir(run.str());
    test::QuietHost quiet;
    EXPECT_EQ(fuzz::runJobChecked(run.str(), p.prog, sample), "") << c.file;
    int said = 0;
    for (const std::string& l : quiet.host.consoleLines) said += l.find(c.file) != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1) << c.file;
    EXPECT_NE(test::readFile(run.file("JOB.results")).find("Message,Error;1566;"), std::string::npos) << c.file;
  }
}

TEST(FuzzReplayTest, SeededMutationsOfTheSampleJobsRunSoundly) {
  test::TempDir dir;
  test::ScopedTmpDir tmpdir(dir.path().string());
  const int runs = runsPerSample();
  for (const fs::path& sample : filesIn(test::sourceDir() + "examples", ".QVT")) {
    const std::string text = test::readFile(sample.string());
    Lcg g{0x9E3779B97F4A7C15ULL ^ text.size()};
    for (int i = 0; i < runs; ++i) {
      std::string job = mutate(text, g);
      if (g.below(3) == 0) job = mutate(job, g);
      const std::string why = fuzz::runJobChecked(dir.str(), test::progDir(), job);
      EXPECT_EQ(why, "") << sample.filename() << " mutation " << i;
      if (!why.empty()) test::writeFile(dir.file("FAILED.QVT"), job);
    }
  }
}

TEST(FuzzReplayTest, SeededDamageOfTheStandardDataFilesRunsSoundly) {
  ProgramCopy p;
  test::TempDir run;
  test::ScopedTmpDir tmpdir(run.str());
  const std::string sample = test::readFile(test::sourceDir() + "examples/CYL1.QVT");
  Lcg g{12345};
  for (const char* name : {"N_STDLAB.PDA", "N_STDOPR.PDA", "N_STDMTL.PDA", "N_ASMEP.PDA"}) {
    const std::string original = test::readFile(p.file(name));
    for (int i = 0; i < 10; ++i) {
      std::string damaged = original;
      const std::size_t word = g.below(damaged.size() / 4) * 4;
      static const float kWords[] = {1.0e35f, -1.0e35f, 0.0f, -1.0f, 1.0e-30f};
      const float v = (i % 2 == 0) ? std::nanf("") : kWords[g.below(5)];
      std::memcpy(damaged.data() + word, &v, 4);
      test::writeFile(p.file(name), damaged);
      EXPECT_EQ(fuzz::runJobChecked(run.str(), p.prog, sample), "") << name << " word at byte " << word;
    }
    test::writeFile(p.file(name), original);
  }
}

}  // namespace
}  // namespace durno
