// The full-efficiency flag of the drivers and the radiography flag of the shell routine, on
// small exchanger layouts written into CMPTAB.
#include <gtest/gtest.h>

#include "material_fake.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "materials/radiography.hpp"
#include "report/messages.hpp"
#include "report/results_file.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

constexpr Real kPipe = 1200;   // product class 1
constexpr Real kPlate = 1109;  // product class 51

class RadiographyFlagTest : public ::testing::Test {
 protected:
  RadiographyFlagTest() {
    mats.notesNeedLibrary = true;  // as PROP: the notes only from the host material library
    mats[1200].word(4, 1);
    mats[1109].word(4, 51);
    st().cmptab(123, Cmptab::kRuleSetOption) = 1.0f;
    st().jobctl(Jobctl::kComponentNumber) = 1.0f;
  }
  void part(I64 c, Real type, Real material = 0) {
    st().cmptab(c, Cmptab::kPartType) = type;
    st().cmptab(c, Cmptab::kMaterial) = material;
  }
  void layout(Real code) { st().cmptab(125, Cmptab::kLayoutCode) = code; }
  Real flagOf(I64 c) {
    Real flag = -1;
    RADFLAG(c, flag);
    return flag;
  }
  std::size_t warnings66() const {
    std::size_t n = 0;
    for (const RaisedMessage& m : raisedMessages())
      if (m.number == 66 && m.kind == 0) ++n;
    return n;
  }
  EngineState& st() { return scoped.state(); }
  ScopedEngineState scoped;
  test::MaterialFake mats;
};

TEST_F(RadiographyFlagTest, FullEfficiencyOnlyForTheShellPartUnderDivision1) {
  struct Case {
    I64 partCode;
    Real config, designCode, type, expected;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 1.0f}, {1, 2, 1, 0, 1.0f}, {1, 6, 1, 2, 1.0f},
      {1, 1, 2, 1, 0.0f},  // design code 2
      {1, 1, 3, 1, 0.0f},
      {1, 17, 1, 1, 0.0f}, // configuration 17
      {1, 1, 1, 3, 0.0f},  // type codes 3 and 4
      {1, 1, 1, 4, 0.0f},
      {1, 4, 1, 1, 0.0f},  // part code 1 in configurations 4 and 8
      {1, 8, 1, 1, 0.0f},
      {2, 1, 1, 1, 0.0f}, {3, 1, 1, 1, 0.0f}, {4, 1, 1, 0, 0.0f}, {5, 1, 1, 0, 0.0f}, {6, 4, 1, 0, 0.0f},
  };
  for (const Case& c : cases) {
    st().jobctl(Jobctl::kConfigCode) = c.config;
    st().jobctl(Jobctl::kDesignCode) = c.designCode;
    Real flag = -1;
    FULLEFF(c.partCode, kPlate, c.type, flag);
    EXPECT_EQ(flag, c.expected) << "part " << c.partCode << " config " << c.config << " DC " << c.designCode
                                << " type " << c.type;
  }
}

TEST_F(RadiographyFlagTest, RuleSetTwoAndExcludedComponentsHaveNoFlag) {
  // A layout in which the shell would be flagged: layout 1, pipe shell, column 14 at 0.
  layout(1);
  part(1, 10, kPipe);
  part(65, 10, kPipe);
  EXPECT_EQ(flagOf(1), 1.0f);
  EXPECT_EQ(st().jobctl(Jobctl::kShellRadiographyFlag), 1.0f);
  for (I64 c : {4, 115, 116, 117, 126, 127, 151, 160}) {
    part(c, 10, kPipe);
    EXPECT_EQ(flagOf(c), 0.0f) << c;
  }
  st().cmptab(123, Cmptab::kRuleSetOption) = 2.0f;
  for (I64 c : {1, 2, 5, 65}) EXPECT_EQ(flagOf(c), 0.0f) << c;
  EXPECT_EQ(st().jobctl(Jobctl::kShellRadiographyFlag), 0.0f);  // component 1 stores its flag
  EXPECT_EQ(warnings66(), 0u);
}

TEST_F(RadiographyFlagTest, MainShellLayout1) {
  layout(1);
  // Plate shell: no flag and no warning whatever the layout.
  part(1, 10, kPlate);
  st().cmptab(1, Cmptab::kShellTestDimension) = 0.0f;
  EXPECT_EQ(flagOf(1), 0.0f);
  EXPECT_EQ(warnings66(), 0u);
  // Pipe shell: column 14 of 5.0 clears the flag and warns.
  part(1, 10, kPipe);
  st().cmptab(1, Cmptab::kShellTestDimension) = 5.0f;
  EXPECT_EQ(flagOf(1), 0.0f);
  EXPECT_EQ(warnings66(), 1u);
  EXPECT_EQ(raisedMessages().back().component, 1);
  // Layouts that settle the shell's radiography: no flag and no warning.
  st().jobctl(Jobctl::kMainShellRadiographyOption) = 3.0f;
  EXPECT_EQ(flagOf(1), 0.0f);
  st().jobctl(Jobctl::kMainShellRadiographyOption) = 0.0f;
  part(116, 50);
  EXPECT_EQ(flagOf(1), 0.0f);
  part(116, 100);  // not strictly below 100: the shell test again
  st().cmptab(1, Cmptab::kShellTestDimension) = 0.0f;
  EXPECT_EQ(flagOf(1), 1.0f);
  part(1, 60, kPipe);  // kettle shell
  st().cmptab(1, Cmptab::kShellTestDimension) = 5.0f;
  EXPECT_EQ(flagOf(1), 0.0f);
  EXPECT_EQ(warnings66(), 1u);
}

TEST_F(RadiographyFlagTest, WarningLineInTheResultsFile) {
  test::TempDir dir;
  OpenResultsFile(dir.file("R.TXT").c_str());
  layout(1);
  part(1, 10, kPipe);
  st().cmptab(1, Cmptab::kShellTestDimension) = 5.0f;
  flagOf(1);
  CloseResultsFile();
  EXPECT_EQ(test::readFile(dir.file("R.TXT")), "Message,Warning;  66; 1;0.000000; 0;0.000000; 0,0\r\n");
}

TEST_F(RadiographyFlagTest, MainShellLayout5) {
  layout(5);
  part(1, 10, kPipe);
  st().cmptab(1, Cmptab::kShellTestDimension) = 0.0f;
  // Every part present and of no excluding type: the shell test gives the flag.
  for (I64 c : {2, 3, 19, 20, 21, 22}) part(c, 10, kPlate);
  EXPECT_EQ(flagOf(1), 1.0f);
  struct Case {
    const char* what;
    I64 c;
    Real type, material;
  };
  const Case clearing[] = {
      {"19 of type 42", 19, 42, kPlate}, {"20 of type 54", 20, 54, kPlate}, {"21 of type 41", 21, 41, kPlate},
      {"22 of type 54", 22, 54, kPlate}, {"2 without material", 2, 10, 0},
  };
  for (const Case& k : clearing) {
    const Real oldType = st().cmptab(k.c, Cmptab::kPartType), oldMat = st().cmptab(k.c, Cmptab::kMaterial);
    part(k.c, k.type, k.material);
    if (k.c == 2) part(19, 41, kPlate);  // 2 without material and 19 of type 41
    EXPECT_EQ(flagOf(1), 0.0f) << k.what;
    part(k.c, oldType, oldMat);
    part(19, 10, kPlate);
  }
  part(19, 10, 0);
  part(21, 10, 0);  // neither 19 nor 21 has a material
  EXPECT_EQ(flagOf(1), 0.0f);
  EXPECT_EQ(warnings66(), 0u);
}

TEST_F(RadiographyFlagTest, MainShellOtherLayouts) {
  layout(2);
  part(1, 10, kPipe);
  st().cmptab(1, Cmptab::kShellTestDimension) = 5.0f;
  // 22 without material and 7 not a flat cover: no flag, no warning.
  EXPECT_EQ(flagOf(1), 0.0f);
  EXPECT_EQ(warnings66(), 0u);
  // 22 without material but 7 a flat cover: the flag is set and the checks go on; the shell
  // test then clears it (column 14 above 0) and warns.
  part(7, 4);
  EXPECT_EQ(flagOf(1), 0.0f);
  EXPECT_EQ(warnings66(), 1u);
  // The same with component 127 present: the flag of the flat cover stays.
  part(127, 10, kPlate);
  EXPECT_EQ(flagOf(1), 1.0f);
  part(127, 0);
  // 21 with a material and an excluding type: no flag.
  part(22, 10, kPlate);
  st().cmptab(1, Cmptab::kShellTestDimension) = 0.0f;
  EXPECT_EQ(flagOf(1), 1.0f);
  part(21, 42, kPlate);
  EXPECT_EQ(flagOf(1), 0.0f);
}

TEST_F(RadiographyFlagTest, TubeSideCylinders) {
  struct Case {
    const char* what;
    Real headType, type17, type19;
    Real expected;
  };
  const Case cases[] = {
      {"open head, plain parts", 0, 10, 10, 1},
      {"flat cover head, 19 excluded", 4, 10, 41, 1},
      {"open head, 19 excluded", 0, 10, 41, 0},
      {"formed head", 2, 10, 10, 0},
      {"cone head", 6, 10, 10, 0},
      {"17 excluded", 4, 54, 10, 0},
  };
  for (const Case& c : cases) {
    part(2, 10, kPipe);
    part(5, c.headType);
    part(17, c.type17);
    part(19, c.type19);
    EXPECT_EQ(flagOf(2), c.expected) << c.what;
  }
  part(2, 10, kPlate);
  part(5, 0);
  part(19, 10);
  part(17, 10);
  EXPECT_EQ(flagOf(2), 0.0f);  // plate cylinder
}

TEST_F(RadiographyFlagTest, HeadsAndNozzles) {
  // Head 5 closing cylinder 2 without material takes the flag of component 17.
  part(5, 2, kPlate);
  part(17, 10, kPlate);
  EXPECT_EQ(flagOf(5), 1.0f);
  part(17, 41, kPlate);
  EXPECT_EQ(flagOf(5), 0.0f);
  part(17, 10, 0);
  EXPECT_EQ(flagOf(5), 0.0f);
  part(17, 10, kPlate);
  part(2, 10, kPlate);  // the cylinder has a material
  EXPECT_EQ(flagOf(5), 0.0f);
  part(7, 4, kPlate);  // head 7 looks at component 23
  part(4, 10, 0);
  part(23, 10, kPlate);
  EXPECT_EQ(flagOf(7), 0.0f);  // a flat cover

  // Nozzle 65 by its attachment, component 85, of any product class.
  part(65, 10, kPlate);
  part(85, 41);
  EXPECT_EQ(flagOf(65), 0.0f);
  part(85, 10);
  EXPECT_EQ(flagOf(65), 1.0f);
  part(66, 10, kPipe);
  EXPECT_EQ(flagOf(66), 1.0f);
  // Other components: no flag.
  part(8, 10, kPlate);
  EXPECT_EQ(flagOf(8), 0.0f);
  part(8, 10, kPipe);
  EXPECT_EQ(flagOf(8), 0.0f);
}

}  // namespace
}  // namespace durno
