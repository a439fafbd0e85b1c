// The material record fetch, read through the file layer from fixture files written here
// (and, at the end, from the compiled starter set of the program folder).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "materials/material_fetch.hpp"
#include "material_files.hpp"
#include "message_checks.hpp"
#include "platform/material_libraries.hpp"
#include "test_support.hpp"

namespace {

using durno::I64;
using durno::Real;

using Rec = durno::test::MaterialRec;
using durno::test::writeMaterialPair;

// A US carbon-steel plate: Sy 38, Su 70 ksi, 0.283 lb/in3, price 2.0 $/lb; an allowable
// table -20/100/50 to 1000 F, a modulus table with two missing points, an expansion table.
Rec usPlate(float number) {
  Rec r;
  r.words(1, {number, 1, 1, 51, 1, 0, 1109, 0, 0, 2.0f, 0.283f, 0.5f, 2.0f, 1101, 1105, 100, 2, 102, 0, 38, 70, 38, 0,
              1.25f, 0.3f, 1.0f, 2.5f, 0, 0, 1000});
  r.words(31, {3.0f, 10.0f, 0.175f, 2, 2});
  // Allowable stress, ksi, at 100 ... 1000 F by 50 F.
  r.words(146, {-20, 100, 50, 1000, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 19.7f, 19.4f, 18.8f,
                18.1f, 14.8f, 12.0f, 9.3f, 6.7f, 4.0f, 2.5f});
  // Yield strength, ksi, 100 ... 300 F.
  r.words(181, {100, 100, 100, 300, 38.0f, 34.8f, 33.6f});
  // Modulus, 1e6 psi, at 100 ... 400 F; 200 and 300 F are missing.
  r.words(231, {70, 100, 100, 400, 29.4f, 0, 0, 27.9f});
  // Expansion, 1e-6 per F.
  r.words(206, {70, 100, 50, 200, 6.5f, 6.6f, 6.7f});
  r.put(1, "Description of set one").put(81, "Short one").put(121, "Description of set two").put(201, "CS-2 second");
  return r;
}

// An SI record: MPa, deg C, kg/m3.
Rec siPlate(float number) {
  Rec r;
  r.words(1, {number, 2, 1, 51, 1});
  r.words(11, {7850.0f, 12.7f});
  r.words(20, {262.0f, 485.0f});
  r.words(146, {-30, 40, 30, 100, 138.0f, 130.0f, 120.0f});
  r.put(1, "SI plate");
  return r;
}

class MaterialFetch : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.path() / "DAT" / "PDA");
    durno::EngineState& es = state.state();
    durno::test::setRunFolders(es, dir.str(), dir.str());
  }

  std::string pda() const { return dir.str() + "DAT/PDA/"; }

  struct Answer {
    std::array<Real, 30> v{};
    std::array<char, 80> text{};
    I64 status = -1;
    Real operator[](int k) const { return v[static_cast<std::size_t>(k - 1)]; }  // value k
    std::string chars(std::size_t first, std::size_t count) const { return std::string(text.data() + first - 1, count); }
  };

  Answer prp(Real selector, Real units, I64 material, Real temperature = 0.0f, Real mode = 0.0f, Real textSet = 0.0f,
             Real currency = 1.0f) {
    Answer a;
    a.text.fill('x');
    durno::PRP(selector, mode, units, textSet, currency, material, temperature, a.v, a.status, a.text);
    return a;
  }

  bool traced(const std::string& line) const { return durno::test::traceHasLine(line); }

  durno::test::TempDir dir;
  durno::test::QuietHost quiet;
  durno::ScopedEngineState state;
};

TEST_F(MaterialFetch, HeaderWordsInEveryUnitSystem) {
  writeMaterialPair(pda(), "N_ASMEP", "N_ASMEI", {usPlate(1109), siPlate(1200)}, 2000);
  struct Row {
    const char* what;
    I64 material;
    Real units;
    Real mode;
    int value;
    double expected;  // worked by hand from the unit factors
  };
  const Row rows[] = {
      {"yield, US to US: 38 ksi x 1000", 1109, 1, 0, 20, 38000.0},
      {"yield, US to SI: 38 x 6.894757", 1109, 2, 0, 20, 262.000766},
      {"yield, US to metric: 38 x 0.70307", 1109, 3, 0, 20, 26.71666},
      {"tensile, US to SI: 70 x 6.894757", 1109, 2, 0, 21, 482.63299},
      {"second yield converted like the first", 1109, 2, 0, 22, 262.000766},
      {"density, mode 0 SI: 0.283 x 27680 / 1e9", 1109, 2, 0, 11, 7.83344e-06},
      {"density, mode 1 SI: 0.283 x 27680", 1109, 2, 1, 11, 7833.44},
      {"density, mode 0 US: as stored", 1109, 1, 0, 11, 0.283},
      {"thickness limit, US to SI: 0.5 x 25.4", 1109, 2, 0, 12, 12.7},
      {"RT thickness, US to metric: 1.25 x 25.4", 1109, 3, 0, 24, 31.75},
      {"diameter limit, US to SI: 2.5 x 25.4", 1109, 2, 0, 27, 63.5},
      {"diameter limit, US to US", 1109, 1, 0, 27, 2.5},
      {"top temperature stays in the record's unit", 1109, 2, 0, 30, 1000.0},
      {"P-number as stored", 1109, 2, 0, 16, 100.0},
      {"price, SI: 2.0 x 1/1 x 2.2046", 1109, 2, 0, 10, 4.4092},
      {"yield, SI to US: 262 x 145.037", 1200, 1, 0, 20, 37999.694},
      {"yield, SI to metric: 262 x 0.101972", 1200, 3, 0, 20, 26.716664},
      {"density, SI to US: 7850 x 3.6127e-05", 1200, 1, 0, 11, 0.28359695},
      {"density, SI to metric, mode 0: 7850 / 1e9", 1200, 3, 0, 11, 7.85e-06},
  };
  for (const Row& r : rows) {
    const Answer a = prp(1, r.units, r.material, 0, r.mode);
    EXPECT_EQ(a.status, 0) << r.what;
    EXPECT_NEAR(a[r.value], r.expected, std::fabs(r.expected) * 2e-6) << r.what;
  }
  // The second block: m as stored, y as a stress, the gasket thickness as a length.
  const Answer b = prp(31, 2, 1109);
  EXPECT_FLOAT_EQ(b[1], 3.0f);
  EXPECT_NEAR(b[2], 68.94757, 1e-4);  // 10 ksi x 6.894757
  EXPECT_NEAR(b[3], 4.445, 1e-5);     // 0.175 in x 25.4
  EXPECT_FLOAT_EQ(b[4], 2.0f);
}

TEST_F(MaterialFetch, TableLookup) {
  writeMaterialPair(pda(), "N_ASMEP", "N_ASMEI", {usPlate(1109), siPlate(1200)}, 2000);
  struct Row {
    const char* what;
    Real selector;
    Real units;
    I64 material;
    Real temperature;
    Real mode;
    double expected;
    I64 status;
  };
  const Row rows[] = {
      // 650 F 18.8, 700 F 18.1 ksi: 18.8 + (18.1 - 18.8) / 50 x 30 = 18.38 ksi.
      {"between two points, US", 146, 1, 1109, 680, 0, 18380.0, 0},
      // 360 C is 680 F: 18.38 x 6.894757 = 126.72563 MPa.
      {"between two points, SI", 146, 2, 1109, 360, 0, 126.72563, 0},
      // 18.38 x 0.70307 = 12.922427 kgf/mm2.
      {"between two points, metric", 146, 3, 1109, 360, 0, 12.922427, 0},
      {"on a grid temperature: value i", 146, 1, 1109, 650, 0, 18800.0, 0},
      {"at the first temperature", 146, 1, 1109, 100, 0, 20000.0, 0},
      {"below the first temperature: the first value", 146, 1, 1109, -50, 0, 20000.0, 0},
      {"at the top temperature", 146, 1, 1109, 1000, 0, 2500.0, 0},
      {"allowable above the top: no value", 146, 1, 1109, 1001, 0, 0.0, 1},
      {"yield above the top: no value", 181, 1, 1109, 350, 0, 0.0, 1},
      {"allowable above the top in mode 4: the top value", 146, 1, 1109, 1200, 4, 2500.0, 1},
      // Modulus: 29.4 at 100 F, 200 and 300 F missing, 27.9 at 400 F. At 250 F the lower
      // point steps down to 100 F and the upper up to 400 F: 29.4 + (27.9 - 29.4) / 300 x 150.
      {"missing points bridged", 231, 1, 1109, 250, 0, 28.65, 0},
      {"modulus above the top: the top value", 231, 1, 1109, 500, 0, 27.9, 1},
      // 27.9 x 0.006894757 = 0.19236372 (millions of MPa).
      {"modulus, US to SI", 231, 2, 1109, 204.4444f, 0, 0.19236372, 0},
      // 6.6e-6 per F at 150 F is 6.6 x 1.8e-6 = 11.88e-6 per C at 65.5556 C.
      {"expansion, US to SI", 206, 2, 1109, 65.55556f, 0, 11.88e-06, 0},
      {"expansion, US to US", 206, 1, 1109, 150, 0, 6.6e-06, 0},
      // An SI record asked in US: 212 F is 100 C, the top value 120 MPa x 145.037.
      {"SI record asked in US", 146, 1, 1200, 212, 0, 17404.44, 0},
      // 55 C between 40 C (138) and 70 C (130): 138 - 8 x 15/30 = 134 MPa.
      {"SI record asked in SI", 146, 2, 1200, 55, 0, 134.0, 0},
      {"no table (step 0): status 1, no value", 121, 1, 1109, 100, 0, 0.0, 1},
  };
  for (const Row& r : rows) {
    const Answer a = prp(r.selector, r.units, r.material, r.temperature, r.mode);
    EXPECT_EQ(a.status, r.status) << r.what;
    EXPECT_NEAR(a[1], r.expected, std::fabs(r.expected) * 2e-6 + 1e-12) << r.what;
  }
}

TEST_F(MaterialFetch, AllowableAnswerCarriesTheTopTemperature) {
  writeMaterialPair(pda(), "N_ASMEP", "N_ASMEI", {usPlate(1109)}, 2000);
  // In the unit system asked for: 1000 F, or (1000 - 32) / 1.8 = 537.7778 C.
  EXPECT_FLOAT_EQ(prp(146, 1, 1109, 300)[30], 1000.0f);
  const Answer si = prp(146, 2, 1109, 100);
  EXPECT_NEAR(si[30], 537.77778, 1e-3);
  // Above the top the value is 0, but the top temperature still comes back.
  const Answer over = prp(146, 2, 1109, 600);
  EXPECT_EQ(over.status, 1);
  EXPECT_FLOAT_EQ(over[1], 0.0f);
  EXPECT_NEAR(over[30], 537.77778, 1e-3);
  // The top temperature handed back, asked again, is the top: 2.5 ksi x 6.894757, not the
  // "no value" that its conversion back to 1000.0001 F would give.
  const Answer atTop = prp(146, 2, 1109, si[30]);
  EXPECT_EQ(atTop.status, 0);
  EXPECT_NEAR(atTop[1], 17.236893, 1e-4);
}

TEST_F(MaterialFetch, TextSets) {
  writeMaterialPair(pda(), "N_ASMEP", "N_ASMEI", {usPlate(1109)}, 2000);
  // Text set 1: its own description and short name.
  EXPECT_EQ(prp(61, 1, 1109, 0, 0, 1).chars(1, 22), "Description of set one");
  // Text set 2: selector 61 gives characters 121-200.
  const Answer d2 = prp(61, 1, 1109, 0, 0, 2);
  EXPECT_EQ(d2.chars(1, 80), "Description of set two" + std::string(58, ' '));
  // Selector 81 in set 2 gives characters 201-240 and leaves characters 41-80 as they were.
  const Answer s2 = prp(81, 1, 1109, 0, 0, 2);
  EXPECT_EQ(s2.chars(1, 40), "CS-2 second" + std::string(29, ' '));
  EXPECT_EQ(s2.chars(41, 40), std::string(40, 'x'));
  // Selector 111 with text set 1 takes the first short name; without a text set, 201-240.
  EXPECT_EQ(prp(111, 1, 1109, 0, 0, 1).chars(1, 9), "Short one");
  EXPECT_EQ(prp(111, 1, 1109, 0, 0, 0).chars(1, 11), "CS-2 second");
  // Selector 112 reads from character 205: 36 characters of the area, then blanks.
  const Answer notes = prp(112, 1, 1109);
  EXPECT_EQ(notes.chars(1, 7), " second");
  EXPECT_EQ(notes.chars(37, 44), std::string(44, ' '));
}

TEST_F(MaterialFetch, NumbersMissingFromEveryFile) {
  writeMaterialPair(pda(), "N_ASMEP", "N_ASMEI", {usPlate(1109)}, 2000);
  writeMaterialPair(pda(), "N_JISP", "N_JISI", {usPlate(4100)}, 2000);
  writeMaterialPair(pda(), "NAS2290P", "NAS2290I", {usPlate(5100)}, 2000);
  writeMaterialPair(pda(), "N_ADMP", "N_ADMI", {usPlate(3100)}, 2000);
  // 3999, 4999 and 5999 belong to no file pair; 1110 is not in the index; 24000 gets "not
  // found" from the EN library stand-in and has no file pair; 2500's file pair is missing.
  for (I64 n : {3999, 4999, 5999, 1110, 24000, 2500}) {
    Answer a;
    a.v.fill(7.0f);
    a.text.fill('x');
    durno::PRP(1, 0, 1, 0, 1, n, 0, a.v, a.status, a.text);
    EXPECT_EQ(a.status, 2) << n;
    EXPECT_EQ(a[1], 0.0f) << n;
    EXPECT_EQ(a[2], 7.0f) << n << ": the other values are left alone";
  }
  for (I64 n : {3100, 4100, 5100}) EXPECT_EQ(prp(1, 1, n).status, 0) << n;
}

TEST_F(MaterialFetch, PrivateAndMixedCaseFilePairs) {
  // N_PRIVI holds 200 numbers (400 bytes); 9201-9400 are read through N_CorvaI.
  writeMaterialPair(pda(), "N_PRIVP", "N_PRIVI", {usPlate(9000), usPlate(9200)}, 200);
  writeMaterialPair(pda(), "N_CorvaP", "N_CorvaI", {usPlate(9201)}, 2000);
  ASSERT_EQ(std::filesystem::file_size(pda() + "N_PRIVI.PDA"), 400u);
  EXPECT_FLOAT_EQ(prp(1, 1, 9200)[1], 9200.0f);
  EXPECT_FLOAT_EQ(prp(1, 1, 9201)[1], 9201.0f);
  EXPECT_FLOAT_EQ(prp(1, 1, 9000)[1], 9000.0f);
}

TEST_F(MaterialFetch, MissingIndexIsLookedForAgain) {
  EXPECT_EQ(prp(1, 1, 1109).status, 2);
  writeMaterialPair(pda(), "N_ASMEP", "N_ASMEI", {usPlate(1109)}, 2000);
  const Answer a = prp(1, 1, 1109);
  EXPECT_EQ(a.status, 0);
  EXPECT_FLOAT_EQ(a[20], 38000.0f);
}

TEST_F(MaterialFetch, CacheHoldsTenRecords) {
  std::vector<Rec> recs;
  for (int n = 1101; n <= 1111; ++n) recs.push_back(usPlate(static_cast<float>(n)));
  writeMaterialPair(pda(), "N_ASMEP", "N_ASMEI", recs, 2000);
  EXPECT_EQ(prp(1, 1, 1101).status, 0);
  // A cached material opens no file: with the files gone it still answers, in any unit
  // system.
  std::filesystem::remove(pda() + "N_ASMEP.PDA");
  EXPECT_NEAR(prp(1, 2, 1101)[20], 262.000766, 1e-3);
  // Mode 3 passes the cache by and reads the files again.
  EXPECT_EQ(prp(1, 1, 1101, 0, 3).status, 2);
  writeMaterialPair(pda(), "N_ASMEP", "N_ASMEI", recs, 2000);
  // Ten more reads fill slots 2-10 and then slot 1 again: the eleventh material replaces
  // the first, whatever their use.
  for (int n = 1102; n <= 1111; ++n) EXPECT_EQ(prp(1, 1, n).status, 0) << n;
  std::filesystem::remove(pda() + "N_ASMEP.PDA");
  std::filesystem::remove(pda() + "N_ASMEI.PDA");
  EXPECT_EQ(prp(1, 1, 1101).status, 2) << "the first material is no longer cached";
  for (int n = 1102; n <= 1111; ++n) EXPECT_EQ(prp(146, 1, n, 300).status, 0) << n << " is still cached";
  // The cache belongs to the run: a fresh run starts empty.
  durno::ScopedEngineState nextRun;
  nextRun.state().runenv.programFolder.assign(dir.str());
  EXPECT_EQ(prp(1, 1, 1102).status, 2);
}

TEST_F(MaterialFetch, RecordsThatCannotBeReadAreNotFound) {
  Rec wrongNumber = usPlate(1300);
  Rec noUnits = usPlate(1107);
  noUnits.w[2] = 0.0f;
  // The index names records 1-3; the file holds two, and record 1 is another material's.
  writeMaterialPair(pda(), "N_ASMEP", "N_ASMEI", {wrongNumber, noUnits}, 2000, {1109, 1107, 1105});
  const std::string failure = " FAILED TO READ RECORD IN PRP PROPERLY ";
  for (I64 n : {1105, 1109, 1107}) {
    durno::engine().traceLog.clear();
    const Answer a = prp(1, 1, n);
    EXPECT_EQ(a.status, 2) << n;
    EXPECT_FLOAT_EQ(a[1], 0.0f) << n;
    EXPECT_TRUE(traced(failure)) << n;
  }
}

// A material library that answers for the numbers it holds and counts its calls.
struct FakeLibraries : durno::platform::StandardMaterialLibraries {
  int felmicCalls = 0;
  int brixtalCalls = 0;
  void felmicProp(const durno::platform::MaterialRequest& r, std::span<float> values, std::int64_t& status,
                  std::span<char>) override {
    ++felmicCalls;
    status = r.material == 25000 ? 0 : 2;
    if (status == 0) values[0] = 111.0f;
  }
  void brixtalProp(const durno::platform::MaterialRequest& r, std::span<float> values, std::int64_t& status,
                   std::span<char>) override {
    ++brixtalCalls;
    values[0] = static_cast<float>(r.material);
    status = 2;
  }
};

struct CountingHost : durno::platform::StandardHostServices {
  int asked = 0;
  durno::platform::I64 useMaterialLibrary() override {
    ++asked;
    return materialLibrarySetting;
  }
};

// Installs the fakes for the life of the object.
struct Installed {
  Installed(durno::platform::MaterialLibraries& l, durno::platform::HostServices& h) {
    durno::platform::setMaterialLibraries(&l);
    durno::platform::setHostServices(&h);
  }
  ~Installed() {
    durno::platform::setMaterialLibraries(nullptr);
    durno::platform::setHostServices(nullptr);
  }
};

TEST_F(MaterialFetch, RoutingToTheMaterialLibraries) {
  writeMaterialPair(pda(), "N_ASMEP", "N_ASMEI", {usPlate(1500)}, 2000);
  writeMaterialPair(pda(), "N_CODAPP", "N_CODAPI", {usPlate(2500)}, 2000);
  FakeLibraries libraries;
  CountingHost host;
  Installed installed(libraries, host);

  // The EN library answers 25000: nothing of the caller's is cleared by the fetch itself.
  Answer a;
  a.v.fill(7.0f);
  durno::PRP(1, 0, 1, 0, 1, 25000, 0, a.v, a.status, a.text);
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a[1], 111.0f);
  EXPECT_EQ(a[2], 7.0f);

  // With the host's library switched on, 1500 goes to it and its answer is final even when
  // it says "not found".
  host.materialLibrarySetting = 1;
  const Answer b = prp(1, 1, 1500);
  EXPECT_EQ(libraries.brixtalCalls, 1);
  EXPECT_EQ(b.status, 2);
  EXPECT_EQ(b[1], 1500.0f);
  // 2500 never asks the host and is read from N_CODAPP.
  const int askedBefore = host.asked;
  const Answer c = prp(1, 1, 2500);
  EXPECT_EQ(host.asked, askedBefore);
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c[1], 2500.0f);
  // Switched off, 1500 comes from the own files.
  host.materialLibrarySetting = 0;
  EXPECT_EQ(prp(1, 1, 1500)[20], 38000.0f);
  EXPECT_EQ(libraries.brixtalCalls, 1);
}

// A standard labels file of 200 words: word k at byte 4(k-1).
void writeStdlab(const std::string& path, std::initializer_list<std::pair<int, float>> words) {
  std::string bytes(800, '\0');
  for (const auto& [k, v] : words) std::memcpy(&bytes[static_cast<std::size_t>(4 * (k - 1))], &v, 4);
  durno::test::writeFile(path, bytes);
}

TEST_F(MaterialFetch, PricesByCurrencyAndReference) {
  Rec own = usPlate(1109);
  Rec byReference = usPlate(1110);
  byReference.w[10] = 0.0f;
  byReference.w[19] = 1109.0f;
  Rec lostReference = usPlate(1111);
  lostReference.w[10] = 0.0f;
  lostReference.w[19] = 1999.0f;
  Rec perLength = usPlate(1112);
  perLength.w[4] = 2.0f;
  writeMaterialPair(pda(), "N_ASMEP", "N_ASMEI", {own, byReference, lostReference, perLength}, 2000);

  // Built-in rates: 2.0 $/lb in currency 4 (rate 0.6) per kg: 2.0 x 0.6 / 1.0 x 2.2046.
  EXPECT_NEAR(prp(1, 2, 1109, 0, 0, 0, 4)[10], 2.64552, 1e-5);
  // Priced per foot, asked per metre: 2.0 x 3.281.
  EXPECT_NEAR(prp(1, 2, 1112)[10], 6.562, 1e-5);
  // No price of its own: the reference material's converted price, the rest its own.
  const Answer r = prp(1, 2, 1110, 0, 0, 0, 4);
  EXPECT_NEAR(r[10], 2.64552, 1e-5);
  EXPECT_FLOAT_EQ(r[1], 1110.0f);
  EXPECT_EQ(r.status, 0);
  // A reference that cannot be found leaves the header as it is, with status 0.
  const Answer lost = prp(1, 1, 1111);
  EXPECT_EQ(lost.status, 0);
  EXPECT_FLOAT_EQ(lost[10], 0.0f);
  EXPECT_FLOAT_EQ(lost[1], 1111.0f);
  // Mode 2 takes no price step.
  EXPECT_FLOAT_EQ(prp(1, 1, 1110, 0, 2)[10], 0.0f);
}

TEST_F(MaterialFetch, ExchangeRatesFromTheStandardLabels) {
  // Words 121-128 are the rates of currencies 2-9, so currency 3 is word 122. A rate of 0
  // keeps the built-in rate (currency 4: 0.6).
  writeStdlab(dir.file("N_STDLAB.PDA"), {{2, 1.0f}, {122, 0.5f}, {123, 0.0f}});
  writeMaterialPair(pda(), "N_ASMEP", "N_ASMEI", {usPlate(1109)}, 2000);
  EXPECT_NEAR(prp(1, 1, 1109, 0, 0, 0, 3)[10], 1.0, 1e-6);  // 2.0 x 0.5 / 1.0
  EXPECT_NEAR(prp(1, 1, 1109, 0, 0, 0, 4)[10], 1.2, 1e-6);  // 2.0 x 0.6 / 1.0
}

TEST_F(MaterialFetch, RefusesArgumentsOutOfRange) {
  writeMaterialPair(pda(), "N_ASMEP", "N_ASMEI", {usPlate(1109)}, 2000);
  EXPECT_EQ(prp(1, 4, 1109).status, 2);          // no unit system 4
  EXPECT_EQ(prp(1, 1, 1109, 0, 5).status, 2);    // no fetch mode 5
  EXPECT_EQ(prp(150, 1, 1109, 300).status, 1);   // 150 starts no table
  std::array<Real, 10> shortValues{};
  std::array<char, 80> text{};
  I64 status = 0;
  durno::PRP(1, 0, 1, 0, 1, 1109, 0, shortValues, status, text);
  EXPECT_EQ(status, 2);
}

// The compiled starter set of the program folder.
class StarterSet : public ::testing::Test {
 protected:
  void SetUp() override {
    durno::EngineState& es = state.state();
    durno::test::setRunFolders(es, durno::test::progDir(), dir.str());
  }
  Real value(Real selector, Real units, I64 material, Real temperature, int k = 1) {
    std::array<Real, 30> v{};
    std::array<char, 80> text{};
    I64 status = -1;
    durno::PRP(selector, 0, units, 0, 1, material, temperature, v, status, text);
    EXPECT_EQ(status, 0) << material << " selector " << selector;
    return v[static_cast<std::size_t>(k - 1)];
  }
  durno::test::TempDir dir;
  durno::test::QuietHost quiet;
  durno::ScopedEngineState state;
};

TEST_F(StarterSet, AllowableStressesOfTheCompiledRecords) {
  // SA-516 70 at 300 F: 20.0 ksi (Table 1A); in SI at (300 - 32) / 1.8 = 148.8889 C:
  // 20.0 x 6.894757 = 137.895 MPa.
  EXPECT_FLOAT_EQ(value(146, 1, 1109, 300), 20000.0f);
  EXPECT_NEAR(value(146, 2, 1109, 148.8889f), 137.895, 1e-3);
  // SA-516 70 at 650 F: 18.8 ksi = 129.62 MPa.
  EXPECT_NEAR(value(146, 2, 1109, 343.3333f), 129.6214, 1e-3);
  // SA-285 C at 300 F: 15.7 ksi; SA-193 B7 at 600 F: 25.0 ksi.
  EXPECT_FLOAT_EQ(value(146, 1, 1101, 300), 15700.0f);
  EXPECT_FLOAT_EQ(value(146, 1, 1159, 600), 25000.0f);
  // SA-240 304 modulus at 400 F: 26.5e6 psi (TM-1).
  EXPECT_FLOAT_EQ(value(231, 1, 1123, 400), 26.5f);
  // The spiral-wound gasket: m 3.0, y 10000 psi, 0.175 in, column 2, kind 2.
  EXPECT_FLOAT_EQ(value(31, 1, 1309, 0, 1), 3.0f);
  EXPECT_FLOAT_EQ(value(31, 1, 1309, 0, 2), 10000.0f);
  EXPECT_FLOAT_EQ(value(31, 1, 1309, 0, 3), 0.175f);
  // SA-516 70 header: chart CS-2, P-No. 1 Gr 2, 1.25 in.
  EXPECT_FLOAT_EQ(value(1, 1, 1109, 0, 18), 102.0f);
  EXPECT_FLOAT_EQ(value(1, 1, 1109, 0, 17), 2.0f);
  EXPECT_FLOAT_EQ(value(1, 2, 1109, 0, 24), 31.75f);
}

}  // namespace
