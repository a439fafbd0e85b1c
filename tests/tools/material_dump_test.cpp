// The read-back of the compiled material files through the engine's own material fetch: the
// source it prints compiles into the same records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "material_compiler.hpp"
#include "material_dump.hpp"
#include "materials/material_record.hpp"
#include "test_support.hpp"

namespace {

namespace mf = durno::material_file;

std::vector<matc::SourceText> starterSources() {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(durno::test::sourceDir() + "data/materials"))
    if (e.path().extension() == ".mat") files.push_back(e.path());
  // Directory iteration has no specified order, so the sort hands the compiler the sources in the
  // same order on every run.
  std::sort(files.begin(), files.end());
  std::vector<matc::SourceText> sources;
  for (const auto& f : files) sources.push_back({f.string(), durno::test::readFile(f.string())});
  return sources;
}

// The dump is taken from the compiled files under progDir(), while the expected records are
// compiled afresh from data/materials, so the two agree only while those files were built from the
// present sources.
TEST(MaterialDump, PrintsASourceThatCompilesIntoTheSameRecords) {
  durno::test::QuietHost quiet;
  std::ostringstream out;
  std::string error;
  ASSERT_TRUE(matc::dumpMaterials(durno::test::progDir(), out, error)) << error;
  const std::string dump = out.str();
  // SA-516 70 at 300 F, with its SI value worked by hand: 20.0 ksi x 6.894757 = 137.8951 MPa
  // at (300 - 32) / 1.8 = 148.8889 C.
  EXPECT_NE(dump.find("material 1109\n"), std::string::npos);
  EXPECT_NE(dump.find("    300 20    # 148.8889 C: 137.8951\n"), std::string::npos);

  const matc::CompileResult again = matc::compile({{"dump", dump}});
  ASSERT_TRUE(again.ok()) << again.errors.front();
  const matc::CompileResult original = matc::compile(starterSources());
  ASSERT_TRUE(original.ok());
  ASSERT_EQ(again.pairs.size(), original.pairs.size());
  const matc::CompiledPair& a = again.pairs[0];
  const matc::CompiledPair& b = original.pairs[0];
  // Equal number lists let one k address the same material in both record arrays below; a mismatch
  // has to stop the test here.
  ASSERT_EQ(a.numbers, b.numbers);
  EXPECT_EQ(a.index, b.index);
  for (std::size_t k = 0; k < b.numbers.size(); ++k) {
    const std::size_t base = k * mf::kRecordBytes;
    for (int w = 1; w <= mf::kLastWord; ++w) {
      const long off = mf::wordOffset(w);
      // A negative offset marks a word with no place in the record, and must be skipped before it
      // is cast to an unsigned index.
      if (off < 0) continue;
      float x = 0.0f;
      float y = 0.0f;
      std::memcpy(&x, a.records.data() + base + static_cast<std::size_t>(off), 4);
      std::memcpy(&y, b.records.data() + base + static_cast<std::size_t>(off), 4);
      // The tolerance is relative, because values pass through printed decimals: 20.0 may differ
      // by about 2e-5. The added 1e-9 keeps a margin where the expected word is 0.
      EXPECT_NEAR(x, y, std::fabs(y) * 1e-6 + 1e-9) << "material " << b.numbers[k] << " word " << w;
    }
    // Texts get no tolerance: the whole block must match byte for byte, padding included.
    EXPECT_EQ(std::memcmp(a.records.data() + base + mf::kTextOffset, b.records.data() + base + mf::kTextOffset,
                          mf::kTextChars),
              0)
        << "texts of material " << b.numbers[k];
  }
}

}  // namespace
