// The command-line host through its real executable: exit status, the message lines on
// stderr and the where-lines on stdout, one report per job, emptied named results, private
// working folders, the option forms, and the installed package.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;

struct HostRun {
  int status = -1;
  std::string out;  // stdout
  std::string err;  // stderr
};

// A path in single quotes for the shell.
std::string shq(const std::string& s) { return "'" + s + "'"; }

// Runs a shell command line with TMPDIR at `tmp`; stdout and stderr kept apart.
HostRun runShell(const std::string& commandLine, const std::string& tmp) {
  HostRun r;
  const std::string outFile = tmp + "host.out";
  const std::string errFile = tmp + "host.err";
  const std::string cmd =
      "export TMPDIR=" + shq(tmp) + "; { " + commandLine + "; } >" + shq(outFile) + " 2>" + shq(errFile);
  const int rc = std::system(cmd.c_str());
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = test::readFile(outFile);
  r.err = test::readFile(errFile);
  return r;
}

HostRun runHost(const std::string& args, const std::string& tmp) {
  return runShell(shq(DURNO_HOST_EXE) + " " + args, tmp);
}

std::string sample() { return test::readFile(test::sourceDir() + "examples/CYL1.QVT"); }

// The sample with a line replaced ("" deletes it).
std::string sampleWithLine(const std::string& containing, const std::string& replacement) {
  std::string job = sample();
  const std::size_t at = job.find(containing);
  EXPECT_NE(at, std::string::npos) << containing;
  if (at == std::string::npos) return job;
  const std::size_t start = job.rfind('\n', at) + 1;
  const std::size_t end = job.find('\n', at) + 1;
  job.replace(start, end - start, replacement.empty() ? "" : replacement + "\n");
  return job;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(HostTest, SampleRunFinishesWithStatusZeroAndSaysWhereItsFilesAre) {
  test::TempDir tmp;
  const std::string job = tmp.file("PUMP.QVT");
  test::writeFile(job, sample());
  const HostRun r = runHost("--quiet " + job, tmp.str());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "report:        " + tmp.str() + "PUMP.QVO\nnamed results: " + tmp.str() + "PUMP.results\n");
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(has(test::readFile(tmp.file("PUMP.QVO")), "UG-27(c)(1)"));
  // Progress and the engine's start and end lines go to stderr, never to stdout.
  const HostRun loud = runHost(job, tmp.str());
  EXPECT_EQ(loud.status, 0);
  EXPECT_TRUE(has(loud.err, "KOVAL -> ASME calculation is done.")) << loud.err;
  EXPECT_FALSE(has(loud.out, "KOVAL"));
}

TEST(HostTest, ExitStatusAndOneLinePerMessage) {
  struct Case {
    const char* what;
    std::string job;
    int status;
    std::vector<std::string> errLines;
  };
  // Without an entered allowable stress the material's own table answers.
  const std::string fromMaterial = sampleWithLine("AllowableStress", "");
  const std::vector<Case> all = {
      // Material 9999 is in no material file: error 108 once, naming it (see below: not a
      // second time for the cylinder, and no 922, since no one was asked for a value).
      {"unknown material",
       test::sampleJobWith(fromMaterial, {{"',118,1109", "',118,9999"}}),
       3,
       {"durno: error 108: the material is in no material file or library (values 9999, 0)\n",
        "durno: the run finished with error messages\n"}},
      // SA-516 70 has allowable stresses up to 1000 F: error 757 with the temperature and the top.
      {"temperature above the stress table",
       test::sampleJobWith(fromMaterial, {{"',7,300", "',7,2000"}}),
       3,
       {"durno: error 757 (component 2): the design temperature is above the top of the material's stress "
        "table (values 2000, 1000)\n"}},
      {"no design pressure",
       sampleWithLine("',10,150", "'','DesignPressure','','1',10,0"),
       3,
       {"durno: error 248: a design pressure the configuration needs is not positive (values 0, 0)\n"}},
      // A shell with neither diameter is not designed: error 1052 for the cylinder.
      {"no diameter",
       sampleWithLine("'InsideDiameter'", ""),
       3,
       {"durno: error 1052 (component 2): a shell or head part has neither an inside nor an outside diameter",
        "durno: the run finished with error messages\n"}},
      // Input outside its domain: the item's error, with the value, the limit and the item
      // number, and no part designed.
      {"negative design pressure",
       sampleWithLine("',10,150", "'','DesignPressure','','1',10,-150"),
       3,
       {"durno: error 1400: an entered item that must be above 0 is below 0",
        "(values -150, 0; integers 10, 0)\n"}},
      {"joint efficiency of 2",
       sampleWithLine("',188,0.85", "'','JointEfficiency','','1',188,2"),
       3,
       {"durno: error 1062: an entered joint efficiency above 1", "(values 2, 1; integers 188, 0)\n"}},
      {"aborted: no sufficiency item",
       sampleWithLine("'Sufficiency'", ""),
       2,
       {"KOVAL - Does not contain sufficient data to execute\n", "durno: error 1565: the job does not hold enough",
        "durno: the run was aborted\n"}},
      // Cut after its [Input-Array] record: refused as cut short, with the line it ends on.
      {"aborted: cut before the heading lines",
       test::readFile(test::sourceDir() + "tests/jobs/fuzz/corpus/CYL1-CUT750.QVT"),
       2,
       {"KOVAL - Job file line 22: the file ends before its heading lines\n",
        "durno: error 1562: the job file is cut short", "(values 22, 0)\n", "durno: the run was aborted\n"}},
  };
  for (const Case& c : all) {
    SCOPED_TRACE(c.what);
    test::TempDir tmp;
    const std::string job = tmp.file("JOB.QVT");
    test::writeFile(job, c.job);
    const HostRun r = runHost("--quiet " + job, tmp.str());
    EXPECT_EQ(r.status, c.status) << r.err;
    for (const std::string& line : c.errLines) EXPECT_TRUE(has(r.err, line)) << line << "in\n" << r.err;
    EXPECT_FALSE(has(r.err, "error 922")) << r.err;
    EXPECT_FALSE(has(r.err, "error 108 (component")) << r.err;
    EXPECT_FALSE(has(r.out, "durno:")) << r.out;
    EXPECT_TRUE(has(r.out, "report:        " + tmp.str() + "JOB.QVO"));
  }
}

TEST(HostTest, BadCallsAreRefusedBeforeTheEngineAndKeepTheLastReport) {
  test::TempDir tmp;
  const std::string job = tmp.file("JOB.QVT");
  test::writeFile(job, sample());
  test::writeFile(tmp.file("JOB.TXT"), sample());
  fs::create_directory(tmp.file("FOLDER.QVT"));
  test::writeFile(tmp.file("JOB.QVO"), "last good report");
  const struct {
    std::string args;
    std::string message;
  } cases[] = {
      {"", "usage: durno"},
      {"--no-such-option " + job, "durno: unknown option --no-such-option"},
      {tmp.file("MISSING.QVT"), "durno: cannot read the job file"},
      {tmp.file("FOLDER.QVT"), "is a folder, not a job file"},
      {tmp.str(), "is a folder, not a job file"},
      {tmp.file("JOB.TXT"), "is not a job file (the name must end in .QVT)"},
      {"--material-library abc " + job, "durno: --material-library takes 0 or 1, not 'abc'"},
      {"--material-library=2 " + job, "not '2'"},
      {"--material-library 1x " + job, "not '1x'"},
      {"--prefix TOOLONG " + job, "must be one to six letters"},
      {"--prefix=A.B " + job, "must be one to six letters"},
      {"--quiet=yes " + job, "durno: --quiet takes no value"},
      {"--results", "durno: --results needs a value"},
      {"--results " + tmp.str() + " " + job, "is a folder"},
      {job + " " + job, "durno: one job at a time"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const HostRun r = runHost("--prefix JOB " + c.args, tmp.str());
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(has(r.err, c.message)) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(test::readFile(tmp.file("JOB.QVO")), "last good report");
  }
}

TEST(HostTest, ReportThatCannotBeWrittenIsNoSuccess) {
  // The report's place is taken by a folder that holds a file (the tests run as a user that a
  // read-only folder would not stop): the engine cannot write it, and the host says so.
  test::TempDir tmp;
  const std::string job = tmp.file("JOB.QVT");
  test::writeFile(job, sample());
  fs::create_directories(tmp.path() / "JOB.QVO");
  test::writeFile(tmp.file("JOB.QVO/kept"), "x");
  const HostRun r = runHost("--quiet --results " + tmp.file("R.results") + " " + job, tmp.str());
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_TRUE(has(r.err, "durno: the report " + tmp.str() + "JOB.QVO could not be written")) << r.err;
  EXPECT_TRUE(has(r.out, "(not written)"));
}

TEST(HostTest, OptionFormsAndVersion) {
  test::TempDir tmp;
  const HostRun v = runHost("--version", tmp.str());
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out, std::string("durno ") + DURNO_VERSION_TEXT + "\n");

  const HostRun h = runHost("--help", tmp.str());
  EXPECT_EQ(h.status, 0);
  EXPECT_TRUE(has(h.out, "--append-results"));

  // --opt=value as well as --opt value.
  const std::string job = tmp.file("JOB.QVT");
  test::writeFile(job, sample());
  EXPECT_EQ(runHost("--quiet --prefix=AB --results=" + tmp.file("r.txt") + " " + job, tmp.str()).status, 0);
  EXPECT_TRUE(fs::exists(tmp.file("AB.QVO")));
  EXPECT_TRUE(fs::exists(tmp.file("r.txt")));

  // -- ends the options: a job whose name begins with a hyphen.
  test::writeFile(tmp.file("-X.QVT"), sample());
  const HostRun dash = runShell("cd " + shq(tmp.str()) + " && " + shq(DURNO_HOST_EXE) + " --quiet -- -X.QVT", tmp.str());
  EXPECT_EQ(dash.status, 0) << dash.err;
  EXPECT_TRUE(fs::exists(tmp.file("X.QVO")));
}

TEST(HostTest, TwoJobsInOneFolderGiveTwoReports) {
  test::TempDir tmp;
  test::writeFile(tmp.file("PUMP.QVT"), sample());
  test::writeFile(tmp.file("tank-b 2.QVT"), test::sampleJobWith(sample(), {{"',110,36", "',110,48"}}));
  EXPECT_EQ(runHost("--quiet " + tmp.file("PUMP.QVT"), tmp.str()).status, 0);
  // The prefix is the name's letters and digits, upper-cased, at most six: TANKB2.
  const HostRun tank = runHost("--quiet " + shq(tmp.file("tank-b 2.QVT")), tmp.str());
  EXPECT_EQ(tank.status, 0) << tank.err;
  EXPECT_TRUE(has(tank.out, "report:        " + tmp.str() + "TANKB2.QVO\n"));
  // 36 in: t = 150 x 18.125 / 14785 + 0.125 = 0.3089, used 0.3125, OD 36 + 0.625 = 36.625 in.
  // 48 in: t = 150 x 24.125 / 14785 + 0.125 = 0.3698, used 0.375, OD 48 + 0.75 = 48.75 in.
  const std::string pump = test::readFile(tmp.file("PUMP.QVO"));
  const std::string tankReport = test::readFile(tmp.file("TANKB2.QVO"));
  EXPECT_TRUE(has(pump, "Outside diameter ........... 36.625 in"));
  EXPECT_FALSE(has(pump, "Outside diameter ........... 48"));
  EXPECT_TRUE(has(tankReport, "Outside diameter ........... 48.75 in"));
  EXPECT_FALSE(has(tankReport, "Outside diameter ........... 36"));
}

TEST(HostTest, NamedResultsAreEmptiedUnlessAppendIsAsked) {
  test::TempDir tmp;
  const std::string job = tmp.file("JOB.QVT");
  test::writeFile(job, sampleWithLine("',10,150", "'','DesignPressure','','1',10,0"));
  const std::string results = tmp.file("JOB.results");
  auto count248 = [&] {
    const std::string text = test::readFile(results);
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find("Message,Error; 248;", at)) != std::string::npos; ++at) ++n;
    return n;
  };
  EXPECT_EQ(runHost("--quiet " + job, tmp.str()).status, 3);
  EXPECT_EQ(runHost("--quiet " + job, tmp.str()).status, 3);
  EXPECT_EQ(count248(), 1u);
  // Appending keeps the earlier run's lines; the host still lists only this run's messages.
  const HostRun again = runHost("--quiet --append-results " + job, tmp.str());
  EXPECT_EQ(again.status, 3);
  EXPECT_EQ(count248(), 2u);
  const std::string line = "durno: error 248:";
  EXPECT_EQ(again.err.find(line), again.err.rfind(line)) << again.err;
}

// The working files (<prefix>63.TMP, <prefix>69.TMP) of two runs of jobs of one name started
// at once, with one TMPDIR: each run has its own folder, and each report is its own job's.
TEST(HostTest, TwoProcessesAtOnceNeverShareWorkingFiles) {
  test::TempDir tmp;
  const std::string shared = tmp.str() + "shared/";
  fs::create_directories(shared);
  fs::create_directories(tmp.file("a"));
  fs::create_directories(tmp.file("b"));
  test::writeFile(tmp.file("a/JOB.QVT"), sample());
  test::writeFile(tmp.file("b/JOB.QVT"), test::sampleJobWith(sample(), {{"',110,36", "',110,48"}}));
  const std::string exe = shq(DURNO_HOST_EXE);
  const std::string both = "( " + exe + " --quiet --keep-temp " + tmp.file("a/JOB.QVT") + " >" + tmp.file("a.out") + " & " +
                           exe + " --quiet --keep-temp " + tmp.file("b/JOB.QVT") + " >" + tmp.file("b.out") +
                           " & wait )";
  const HostRun r = runShell(both, shared);
  EXPECT_EQ(r.err, "");
  auto workingFolder = [&](const std::string& outFile) {
    const std::string out = test::readFile(outFile);
    const std::string head = "working files: ";
    const std::size_t at = out.find(head);
    if (at == std::string::npos) return std::string();
    return out.substr(at + head.size(), out.find('\n', at) - at - head.size());
  };
  const std::string wa = workingFolder(tmp.file("a.out"));
  const std::string wb = workingFolder(tmp.file("b.out"));
  ASSERT_FALSE(wa.empty());
  ASSERT_FALSE(wb.empty());
  EXPECT_NE(wa, wb);
  for (const std::string& w : {wa, wb}) {
    EXPECT_EQ(fs::path(w).parent_path(), fs::path(shared).parent_path()) << w;
    EXPECT_TRUE(fs::exists(w + "/JOB63.TMP"));
    EXPECT_TRUE(fs::exists(w + "/JOB69.TMP"));
  }
  // The job input saved in the working file differs with the diameter, so the two are apart.
  EXPECT_NE(test::readFile(wa + "/JOB63.TMP"), test::readFile(wb + "/JOB63.TMP"));
  EXPECT_TRUE(has(test::readFile(tmp.file("a/JOB.QVO")), "Outside diameter ........... 36.625 in"));
  EXPECT_TRUE(has(test::readFile(tmp.file("b/JOB.QVO")), "Outside diameter ........... 48.75 in"));
  // Without --keep-temp the run's folder goes with the run.
  fs::remove_all(wa);
  fs::remove_all(wb);
  EXPECT_EQ(runHost("--quiet " + tmp.file("a/JOB.QVT"), shared).status, 0);
  for (const auto& e : fs::directory_iterator(shared))
    EXPECT_TRUE(fs::is_regular_file(e.path())) << e.path() << " is left behind";  // host.out, host.err
}

// --clean deletes the run's working files and the job's exchange files of its prefix after the
// run, and says how many; the report, the job, other names and a sub-folder stay.
TEST(HostTest, CleanRemovesTheRunsWorkingFiles) {
  test::TempDir tmp;
  const std::string job = tmp.file("JOB.QVT");
  test::writeFile(job, sample());
  test::writeFile(tmp.file("JOB.XML"), "x");
  test::writeFile(tmp.file("OTHER.XML"), "x");
  const HostRun kept = runHost("--quiet --keep-temp " + job, tmp.str());
  ASSERT_EQ(kept.status, 0) << kept.err;
  const std::string marker = "working files: ";
  const std::size_t at = kept.out.find(marker);
  ASSERT_NE(at, std::string::npos) << kept.out;
  const std::string work = kept.out.substr(at + marker.size(), kept.out.find('\n', at) - at - marker.size());
  int tmpFiles = 0;
  for (const auto& e : fs::directory_iterator(work)) tmpFiles += e.path().extension() == ".TMP";
  ASSERT_GT(tmpFiles, 0);
  EXPECT_FALSE(has(kept.out, "removed:"));

  const HostRun r = runHost("--quiet --keep-temp --clean " + job, tmp.str());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "removed:       " + std::to_string(tmpFiles + 1) + " working files\n")) << r.out;
  const std::size_t at2 = r.out.find(marker);
  ASSERT_NE(at2, std::string::npos);
  const std::string work2 = r.out.substr(at2 + marker.size(), r.out.find('\n', at2) - at2 - marker.size());
  EXPECT_TRUE(fs::is_empty(work2)) << work2;
  EXPECT_FALSE(fs::exists(tmp.file("JOB.XML")));
  EXPECT_TRUE(fs::exists(tmp.file("OTHER.XML")));
  EXPECT_TRUE(fs::exists(tmp.file("JOB.QVO")));
  EXPECT_TRUE(fs::exists(job));
  const HostRun h = runHost("--help", tmp.str());
  EXPECT_TRUE(has(h.out, "--clean"));
}

// Every item a sample job uses is in the job-item reference, with the name the sample gives it.
TEST(HostTest, SampleJobItemsAreInTheReference) {
  std::set<std::string> listed;  // "item|name"
  std::istringstream doc(test::readFile(test::sourceDir() + "docs/job-items.md"));
  for (std::string line; std::getline(doc, line);) {
    if (line.rfind("| ", 0) != 0) continue;
    std::vector<std::string> cells;
    std::istringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) {
      while (!cell.empty() && cell.front() == ' ') cell.erase(cell.begin());
      while (!cell.empty() && cell.back() == ' ') cell.pop_back();
      cells.push_back(cell);
    }
    if (cells.size() >= 2) listed.insert(cells[0] + "|" + cells[1]);
  }
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(test::sourceDir() + "examples")) {
    if (entry.path().extension() != ".QVT") continue;
    std::istringstream job(test::readFile(entry.path().string()));
    for (std::string line; std::getline(job, line);) {
      // '','Name','','flag',item,value: an item line has an empty tag and a name.
      if (line.rfind("'','", 0) != 0) continue;
      const std::size_t nameEnd = line.find('\'', 4);
      const std::string name = line.substr(4, nameEnd - 4);
      std::vector<std::string> fields;
      std::istringstream in(line);
      for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
      ASSERT_GE(fields.size(), 6u) << line;
      const std::string item = fields[4];
      EXPECT_TRUE(listed.count(item + "|" + name)) << entry.path().filename() << ": item " << item << " " << name
                                                   << " is not in docs/job-items.md";
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

// cmake --install into a fresh prefix; a small C program built against the installed package
// through pkg-config runs the sample job; the installed host takes the installed program folder.
TEST(HostTest, InstalledPackageBuildsAndRunsTheSample) {
  test::TempDir tmp;
  const std::string prefix = tmp.str() + "prefix";
  HostRun r = runShell(shq(DURNO_CMAKE_COMMAND) + " --install " + shq(DURNO_BINARY_DIR) + " --prefix " + shq(prefix),
                       tmp.str());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(fs::exists(prefix + "/include/durno.h"));
  EXPECT_TRUE(fs::exists(prefix + "/share/durno/prog/DAT/PDA/N_STDLAB.PDA"));

  test::writeFile(tmp.file("run.c"),
                  "#include <durno.h>\n"
                  "#include <stdio.h>\n"
                  "int main(int argc, char** argv) {\n"
                  "  if (argc != 4) return 1;\n"
                  "  DURNO(0, argv[1], argv[2], \"\", \"RUN\", argv[3]);\n"
                  "  return 0;\n"
                  "}\n");
  test::writeFile(tmp.file("CYL1.QVT"), sample());
  std::string pcPath;
  for (const auto& e : fs::recursive_directory_iterator(prefix))
    if (e.path().filename() == "durno.pc") pcPath = e.path().parent_path().string();
  ASSERT_FALSE(pcPath.empty());
  const std::string env = "PKG_CONFIG_PATH=" + shq(pcPath) + " ";
  r = runShell(env + "cc " + DURNO_C_FLAGS + " -o " + shq(tmp.file("run")) + " " + shq(tmp.file("run.c")) +
                   " $(" + env + "pkg-config --cflags --libs durno) && " + env +
                   "LD_LIBRARY_PATH=$(" + env + "pkg-config --variable=libdir durno) " + shq(tmp.file("run")) +
                   " $(" + env + "pkg-config --variable=progdir durno) " + shq(tmp.file("CYL1.QVT")) + " " +
                   shq(tmp.file("CYL1.results")),
               tmp.str());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::string report = test::readFile(tmp.file("RUN.QVO"));
  // UG-27(c)(1): t = 150 x 18.125 / (17500 x 0.85 - 0.6 x 150) + 0.125 = 0.3089 in.
  EXPECT_TRUE(has(report, "Required t ........ 0.3089 in      UG-27(c)(1)")) << report;

  // The installed host runs with the installed program folder: without a file of it the run
  // no longer finishes cleanly.
  const std::string host = shq(prefix + "/bin/durno");
  EXPECT_EQ(runShell(host + " --quiet " + shq(tmp.file("CYL1.QVT")), tmp.str()).status, 0);
  fs::remove(prefix + "/share/durno/prog/DAT/PDA/N_STDLAB.PDA");
  EXPECT_NE(runShell(host + " --quiet " + shq(tmp.file("CYL1.QVT")), tmp.str()).status, 0);
}

}  // namespace
}  // namespace durno
