// The material compiler: the bytes it writes and the sources it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "material_compiler.hpp"
#include "materials/material_record.hpp"
#include "test_support.hpp"

namespace {

namespace mf = durno::material_file;

// Word w of record k (1-based) of a compiled pair.
float word(const matc::CompiledPair& p, std::size_t k, int w) {
  float v = 0.0f;
  std::memcpy(&v, p.records.data() + (k - 1) * mf::kRecordBytes + static_cast<std::size_t>(mf::wordOffset(w)), 4);
  return v;
}

std::string text(const matc::CompiledPair& p, std::size_t k, std::size_t first, std::size_t count) {
  return std::string(reinterpret_cast<const char*>(p.records.data()) + (k - 1) * mf::kRecordBytes + mf::kTextOffset +
                         (first - 1),
                     count);
}

std::int16_t indexEntry(const matc::CompiledPair& p, std::size_t k) {
  std::int16_t v = 0;
  std::memcpy(&v, p.index.data() + 2 * (k - 1), 2);
  return v;
}

const char* kPlate = R"(
table E first=100 step=100 cite="ASME II-D Table TM-1"
  70 29.4  200 28.8  300 28.3
end
material 1109
  cite "ASME II-D Table 1A, SA-516 70"
  description "SA-516 Gr 70 plate"   # a comment after a text
  short "SA-516 70"
  units US  currency 1  class 51  group 1  companion 1109
  price 0.6  density 0.283  pno 100  pgroup 2  chart 102 "CS-2"
  yield 38  tensile 70  rt_limit 1.25  poisson 0.3
  allowable first=100 step=50 low=-20 cite="ASME II-D Table 1A"
    100 20.0  300 20.0  600 19.4  650 18.8  700 18.1
  end
  modulus use=E
end
material 1101
  like 1109
  cite "ASME II-D Table 1A, SA-285 C"
  description "SA-285 Gr C plate"
  yield 30  tensile 55
  allowable first=100 step=50 low=-20 cite="ASME II-D Table 1A"
    100 15.7  300 15.7
  end
end
)";

TEST(MaterialCompiler, WritesRecordsAndIndexInNumberOrder) {
  const matc::CompileResult r = matc::compile({{"plate.mat", kPlate}});
  ASSERT_TRUE(r.ok()) << r.errors.front();
  ASSERT_EQ(r.pairs.size(), 1u);
  const matc::CompiledPair& p = r.pairs[0];
  EXPECT_EQ(p.recordFile, "N_ASMEP");
  EXPECT_EQ(p.indexFile, "N_ASMEI");
  ASSERT_EQ(p.records.size(), 2 * mf::kRecordBytes);
  ASSERT_EQ(p.index.size(), 4000u);
  EXPECT_EQ(indexEntry(p, 1), 1101);
  EXPECT_EQ(indexEntry(p, 2), 1109);
  EXPECT_EQ(indexEntry(p, 3), 0);

  // Record 2 is 1109: header words, the second yield strength and the top temperature.
  EXPECT_EQ(word(p, 2, 1), 1109.0f);
  EXPECT_EQ(word(p, 2, 2), 1.0f);
  EXPECT_EQ(word(p, 2, 4), 51.0f);
  EXPECT_EQ(word(p, 2, 16), 100.0f);
  EXPECT_EQ(word(p, 2, 17), 2.0f);
  EXPECT_EQ(word(p, 2, 18), 102.0f);
  EXPECT_EQ(word(p, 2, 20), 38.0f);
  EXPECT_EQ(word(p, 2, 22), 38.0f);
  EXPECT_EQ(word(p, 2, 30), 700.0f);
  // Texts: description, short name, the copy of the description, the chart name at 201.
  EXPECT_EQ(text(p, 2, 1, 20), "SA-516 Gr 70 plate  ");
  EXPECT_EQ(text(p, 2, 81, 10), "SA-516 70 ");
  EXPECT_EQ(text(p, 2, 121, 18), "SA-516 Gr 70 plate");
  EXPECT_EQ(text(p, 2, 201, 40), "CS-2" + std::string(36, ' '));

  // The allowable table: T0 -20, T1 100, dT 50, Tmax 700. Grid points between tabulated
  // ones are interpolated: 450 F lies between 300 F (20.0) and 600 F (19.4):
  // 20.0 + (19.4 - 20.0) x 150 / 300 = 19.7. Above the top every value is 0.
  EXPECT_EQ(word(p, 2, 146), -20.0f);
  EXPECT_EQ(word(p, 2, 147), 100.0f);
  EXPECT_EQ(word(p, 2, 148), 50.0f);
  EXPECT_EQ(word(p, 2, 149), 700.0f);
  EXPECT_FLOAT_EQ(word(p, 2, 150 + 7), 19.7f);  // 100 + 7 x 50 = 450 F
  EXPECT_FLOAT_EQ(word(p, 2, 150 + 11), 18.8f); // 650 F
  EXPECT_EQ(word(p, 2, 150 + 13), 0.0f);        // 750 F
  // The shared modulus table: its first value at 100 F interpolated between 70 and 200 F:
  // 29.4 + (28.8 - 29.4) x 30 / 130 = 29.26154.
  EXPECT_FLOAT_EQ(word(p, 2, 235), 29.261538f);
  EXPECT_EQ(word(p, 2, 234), 300.0f);
  // No conductivity table: a step of 0.
  EXPECT_EQ(word(p, 2, 123), 0.0f);

  // 1101 is like 1109 apart from what it says itself.
  EXPECT_EQ(word(p, 1, 1), 1101.0f);
  EXPECT_EQ(word(p, 1, 17), 2.0f);
  EXPECT_EQ(word(p, 1, 20), 30.0f);
  EXPECT_EQ(word(p, 1, 30), 300.0f);
  EXPECT_EQ(text(p, 1, 81, 9), "SA-516 70");
  EXPECT_EQ(text(p, 1, 121, 17), "SA-285 Gr C plate");
}

TEST(MaterialCompiler, GasketsAndBoltingFillTheirWords) {
  const char* src = R"(
material 1309
  cite "ASME VIII-1 Table 2-5.1"
  description "Spiral-wound gasket"
  units US class 0 group 0
  gasket m=3.0 y=10.0 thickness=0.175 column=2 kind=2
end
material 1159
  cite "ASME II-D Table 3"
  description "SA-193 B7"
  units US class 165 group 2
  yield 105 tensile 125
  diameter 0 2.5 replace 0 1160
  allowable first=100 step=50 cite="ASME II-D Table 3"
    100 25.0 650 25.0
  end
end
material 1287
  cite "ASME II-D Table 3"
  description "SA-193 B8 Cl 1"
  units US class 165 group 3
  yield 30 tensile 75 rule annealed-bolting
  allowable first=100 step=50 cite="ASME II-D Table 3"
    100 18.8 200 16.7
  end
end
)";
  const matc::CompileResult r = matc::compile({{"b.mat", src}});
  ASSERT_TRUE(r.ok()) << r.errors.front();
  const matc::CompiledPair& p = r.pairs.at(0);
  ASSERT_EQ(p.numbers, (std::vector<long>{1159, 1287, 1309}));
  // Gasket block: m, y (ksi), thickness, facing column, kind.
  EXPECT_EQ(word(p, 3, 31), 3.0f);
  EXPECT_EQ(word(p, 3, 32), 10.0f);
  EXPECT_EQ(word(p, 3, 33), 0.175f);
  EXPECT_EQ(word(p, 3, 34), 2.0f);
  EXPECT_EQ(word(p, 3, 35), 2.0f);
  EXPECT_EQ(word(p, 3, 30), 0.0f);
  // Bolting: the upper diameter limit in words 27 and 13, the replacement above it in 15.
  EXPECT_EQ(word(p, 1, 26), 0.0f);
  EXPECT_EQ(word(p, 1, 27), 2.5f);
  EXPECT_EQ(word(p, 1, 13), 2.5f);
  EXPECT_EQ(word(p, 1, 15), 1160.0f);
}

// One material with a fixed frame and a varying part, for the table of refusals.
std::string plate(const std::string& number, const std::string& extra, const std::string& table) {
  return "material " + number + "\n  cite \"c\"\n  description \"d\"\n  units US class 51 group 1\n" + extra +
         "\n  allowable first=100 step=50 cite=\"c\"\n" + table + "\n  end\nend\n";
}

TEST(MaterialCompiler, RefusesMalformedSources) {
  const std::string ok = "  yield 38 tensile 70";
  const std::string okTable = "    100 20.0  700 18.1";
  struct Case {
    const char* what;
    std::string source;
    const char* error;  // a part of the message
  };
  const std::vector<Case> cases = {
      {"zero at the first temperature", plate("1109", ok, "    100 0  700 18.1"), "zero at its first temperature"},
      {"zero at the top temperature", plate("1109", ok, "    100 20.0  650 18.8  700 0"), "zero at its top temperature"},
      // 31 values from 100 F by 50 F end at 1600 F.
      {"top beyond the table", plate("1109", ok, "    100 20.0  1650 1.0"), "lies beyond the table"},
      {"top off the grid", plate("1109", ok, "    100 20.0  675 18.5"), "not on the grid"},
      {"no point at the first temperature", plate("1109", ok, "    150 20.0  700 18.1"), "no point at or below"},
      // min(70/3.5, 2 x 38/3) = 20.0; 21.0 is a typing error.
      {"S against the strength rule", plate("1109", ok, "    100 21.0  700 18.1"), "disagrees with min(Su/3.5, 2 Sy/3)"},
      // The room-temperature rule bounds every value: 29.4 at 600 F (a slip for 19.4) lies
      // above min(70/3.5, 2 x 38/3) = 20.0, and so does 20.4 at 650 F.
      {"S above the strength rule at a temperature", plate("1109", ok, "    100 20.0  600 29.4  700 18.1"),
       "allowable stress 29.4 at 600 lies above min(Su/3.5, 2 Sy/3)"},
      {"S a little above the rule at a temperature", plate("1109", ok, "    100 20.0  650 20.4  700 18.1"),
       "at 650 lies above"},
      // Bolting: min(125/5, 105/4) = 25.0; the general rule's 35.7 is refused.
      {"bolting S against its rule",
       "material 1159\n cite \"c\"\n description \"d\"\n units US class 165 group 2\n yield 105 tensile 125\n"
       " allowable first=100 step=50 cite=\"c\"\n  100 35.7 650 30\n end\nend\n",
       "disagrees with min(Su/5, Sy/4)"},
      {"a strength check without strengths", plate("1109", "", okTable), "needs the room-temperature yield"},
      {"duplicate number", plate("1109", ok, okTable) + plate("1109", ok, okTable), "defined twice"},
      {"number in no file pair", plate("3999", ok, okTable), "no material file pair"},
      {"unknown key", plate("1109", ok + "\n  colour blue", okTable), "unknown key \"colour\""},
      {"field count", plate("1109", ok + "\n  thickness 0.5", okTable), "\"thickness\" takes 2 field(s)"},
      {"text too long", plate("1109", ok + "\n  short \"" + std::string(41, 'x') + "\"", okTable),
       "short name is longer than 40"},
      {"no cite", "material 1109\n description \"d\"\n units US class 51 group 1\nend\n", "cites no source"},
      {"yield curve short of the top",
       plate("1109", ok + "\n  yield_curve first=100 step=50 cite=\"c\"\n    100 38  500 31\n  end", okTable),
       "yield curve stops at"},
      {"like an unknown material", "material 1101\n  like 1999\nend\n", "\"like\" names no material"},
      {"group outside 1-20", plate("1109", ok + "\n  group 21", okTable), "group is 1-20"},
      {"no end", "material 1109\n  cite \"c\"\n", "without its \"end\""},
  };
  for (const Case& c : cases) {
    const matc::CompileResult r = matc::compile({{"bad.mat", c.source}});
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_TRUE(r.pairs.empty()) << c.what << ": a refused source writes nothing";
    const bool found = std::any_of(r.errors.begin(), r.errors.end(),
                                   [&](const std::string& e) { return e.find(c.error) != std::string::npos; });
    EXPECT_TRUE(found) << c.what << ": expected \"" << c.error << "\", got: "
                       << (r.errors.empty() ? std::string("no error") : r.errors.front());
  }
}

TEST(MaterialCompiler, AllowableStressRisingWithTemperatureIsWarnedOf) {
  // 18.0 at 300 F, then 18.5 at 350 F: below the rule's 20.0, so compiled, but said.
  const matc::CompileResult r =
      matc::compile({{"rise.mat", plate("1109", "  yield 38 tensile 70", "    100 20.0  300 18.0  350 18.5  700 18.1")}});
  ASSERT_TRUE(r.ok()) << r.errors.front();
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("material 1109: the allowable stress rises with temperature at 350"), std::string::npos)
      << r.warnings[0];
}

// The project's own material sources.
std::vector<matc::SourceText> starterSources() {
  std::vector<matc::SourceText> sources;
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(durno::test::sourceDir() + "data/materials"))
    if (e.path().extension() == ".mat") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) sources.push_back({f.string(), durno::test::readFile(f.string())});
  return sources;
}

TEST(MaterialCompiler, StarterSetHoldsTheFixedNumbers) {
  const matc::CompileResult r = matc::compile(starterSources());
  ASSERT_TRUE(r.ok()) << r.errors.front();
  ASSERT_EQ(r.pairs.size(), 1u);
  for (const std::string& w : r.warnings) EXPECT_EQ(w.find("rises with temperature"), std::string::npos) << w;
  const matc::CompiledPair& p = r.pairs[0];
  // Numbers the engine names itself (defaults, fall-back, gasket and bolting defaults) and
  // the materials of the material-family defaults.
  for (long n : {1103L, 1107L, 1109L, 1123L, 1124L, 1159L, 1176L, 1287L, 1301L, 1309L, 1303L, 1304L, 1318L, 1383L,
                 1389L, 1110L, 1112L, 1133L, 1134L, 1135L, 1136L, 1150L, 1151L, 1152L, 1153L, 1125L, 1126L, 1127L,
                 1128L, 1129L, 1130L, 1140L, 1141L, 1142L, 1143L, 1144L, 1145L, 1146L, 1147L, 1111L, 1113L, 1114L,
                 1162L})
    EXPECT_NE(std::find(p.numbers.begin(), p.numbers.end(), n), p.numbers.end()) << n;

  const auto recordOf = [&](long n) {
    return static_cast<std::size_t>(std::find(p.numbers.begin(), p.numbers.end(), n) - p.numbers.begin()) + 1;
  };
  // SA-516 70: P-No. 1 Gr 2, chart CS-2 by code and by name, full RT above 1.25 in.
  const std::size_t k1109 = recordOf(1109);
  EXPECT_EQ(word(p, k1109, 16), 100.0f);
  EXPECT_EQ(word(p, k1109, 17), 2.0f);
  EXPECT_EQ(word(p, k1109, 18), 102.0f);
  EXPECT_EQ(word(p, k1109, 24), 1.25f);
  EXPECT_EQ(text(p, k1109, 201, 6), "CS-2  ");
  // The default gasket above 300 psi.
  const std::size_t k1309 = recordOf(1309);
  EXPECT_EQ(word(p, k1309, 31), 3.0f);
  EXPECT_EQ(word(p, k1309, 32), 10.0f);
  EXPECT_EQ(word(p, k1309, 33), 0.175f);
  EXPECT_EQ(word(p, k1309, 34), 2.0f);
  EXPECT_EQ(word(p, k1309, 35), 2.0f);
  // The fall-back carries every table it needs over its whole range.
  const std::size_t k1107 = recordOf(1107);
  for (int start : {121, 146, 181, 206, 231}) EXPECT_GT(word(p, k1107, start + 2), 0.0f) << start;
}

}  // namespace
