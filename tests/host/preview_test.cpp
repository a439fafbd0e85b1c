// `durno --preview DIR JOB`: the report's pages painted as a window shows them, one PNG image
// of 920 by 1140 pixels a page, and the usage error of a missing folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "frame/engine_state.hpp"
#include "report/page_store.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;

struct HostRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string shq(const std::string& s) { return "'" + s + "'"; }

// Runs the host from `dir` with TMPDIR there; stdout and stderr kept apart.
HostRun host(const std::string& args, const test::TempDir& dir) {
  const std::string out = dir.file("host.out");
  const std::string err = dir.file("host.err");
  const std::string cmd = "cd " + shq(dir.str()) + " && export TMPDIR=" + shq(dir.str()) + "; " +
                          shq(DURNO_HOST_EXE) + " " + args + " >" + shq(out) + " 2>" + shq(err);
  const int rc = std::system(cmd.c_str());
  HostRun r;
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = test::readFile(out);
  r.err = test::readFile(err);
  return r;
}

// The width and height a PNG file's header gives (big-endian, after the signature and the
// IHDR record's length and type).
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes) {
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
    return v;
  };
  if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG") return {0, 0};
  return {be32(16), be32(20)};
}

// The pages the store reads from a report file.
int pagesOf(const std::string& report) {
  ScopedEngineState state;
  return LoadReportForPreview(report) == 0 ? storedPageCount() : 0;
}

int imagesOf(const test::TempDir& dir, const std::string& job) {
  int images = 0;
  for (const auto& e : fs::directory_iterator(dir.file("out")))
    images += e.path().filename().string().rfind(job + "-page-", 0) == 0 ? 1 : 0;
  return images;
}

TEST(PreviewTest, OnePngOfTheWindowForEachPage) {
  test::TempDir dir;
  // The images take the run's prefix, as the report does: SADDLE1.QVT gives SADDLE.QVO and
  // SADDLE-page-001.png.
  for (const auto& [sample, job] : {std::pair{"CYL1", "CYL1"}, std::pair{"SADDLE1", "SADDLE"}}) {
    const std::string report = std::string(job) + ".QVO";
    const std::string name(job);
    const std::string input = std::string(sample) + ".QVT";
    test::writeFile(dir.file(input), test::readFile(test::sourceDir() + "examples/" + input));
    const HostRun r = host("--quiet --preview out " + input, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    const int pages = pagesOf(dir.file(report));
    ASSERT_GE(pages, 1) << name;
    EXPECT_EQ(imagesOf(dir, name), pages) << name;
    char line[128];
    if (pages == 1)
      std::snprintf(line, sizeof line, "preview:       out/%s-page-001.png (1 page)\n", job);
    else
      std::snprintf(line, sizeof line, "preview:       out/%s-page-001.png ... out/%s-page-%03d.png (%d pages)\n", job,
                    job, pages, pages);
    EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
    EXPECT_EQ(pngSize(test::readFile(dir.file("out/" + name + "-page-001.png"))),
              (std::pair<std::uint32_t, std::uint32_t>{920, 1140}));
  }
}

TEST(PreviewTest, MissingFolderIsAUsageError) {
  test::TempDir dir;
  test::writeFile(dir.file("CYL1.QVT"), test::readFile(test::sourceDir() + "examples/CYL1.QVT"));
  const HostRun r = host("CYL1.QVT --preview", dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("--preview needs a value"), std::string::npos) << r.err;
  const HostRun e = host("--preview= CYL1.QVT", dir);
  EXPECT_EQ(e.status, 1);
  EXPECT_NE(e.err.find("--preview needs a folder"), std::string::npos) << e.err;
  EXPECT_FALSE(fs::exists(dir.file("CYL1.QVO")));
  const HostRun h = host("--help", dir);
  EXPECT_NE(h.out.find("--preview DIR"), std::string::npos);
}

}  // namespace
}  // namespace durno
