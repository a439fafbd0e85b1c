// The material note check on scripted note texts: "T" note limits by note class and unit
// system, the 2 Sy value, the "G" note flags, the tubesheet mark and the skipped numbers.
#include <gtest/gtest.h>

#include <string>

#include "material_fake.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "materials/material_notes.hpp"

namespace durno {
namespace {

class MaterialNoteTest : public ::testing::Test {
 protected:
  MaterialNoteTest() {
    mats.notesNeedLibrary = true;  // as PROP: the notes only from the host material library
    st().cmptab(8, Cmptab::kMaterialLibrary) = 1.0f;   // the host material library answers the notes
    st().cmptab(123, Cmptab::kRuleSetOption) = 1.0f; // rule-set option word
    st().jobctl(Jobctl::kUnitSystem) = 1.0f;      // US customary
    st().jobctl(Jobctl::kComponentNumber) = 1.0f;
  }
  // A material of the note class with Sy/Su = yield/tensile and the notes text.
  void material(int number, Real noteClass, std::string notes, Real yield = 30, Real tensile = 60) {
    mats[number].word(29, noteClass).word(20, yield).word(21, tensile).notes = std::move(notes);
  }
  struct Out {
    Text<3> note{"###"};
    Real limit = -9, result = -9, flag = -9;
  };
  Out check(Real material, Real value, Real temperature) {
    Out o;
    MATNOTE(material, o.note.span(), o.limit, value, temperature, o.result, o.flag);
    return o;
  }
  EngineState& st() { return scoped.state(); }
  ScopedEngineState scoped;
  test::MaterialFake mats;
};

TEST_F(MaterialNoteTest, NotesByClassInUsUnits) {
  struct Case {
    const char* notes;
    Real noteClass;
    const char* note;  // "###": not written
    Real limit, flag;
  };
  const Case cases[] = {
      {"G14 T7", 2, "T7 ", 600, 1},       // class 2 entry 7
      {"G14 G9 T7", 2, "T7 ", 600, 2},    // G9 gives flag 2
      {"G9", 2, "###", 0, 2},
      {"G14 T7,", 2, "T7,", 0, 1},        // "7," spells no number
      {"T12 G5", 2, "T12", 950, 0},       // two digits; G5 is no note of class 2
      {"T19", 2, "T19", 0, 0},            // a 0 entry of the table
      {"T21", 2, "T21", 0, 0},            // beyond the 20 entries of class 2
      {"T", 2, "T  ", 0, 0},              // no number at all
      {"G24 T2", 1, "T2 ", 750, 1},       // class 1 entry 2
      {"G14 T9", 1, "T9 ", 1150, 0},      // G14 is no note of class 1
      {"T5 G3", 3, "T5 ", 850, 1},        // class 3: any G note
      {"G1 T5", 4, "T5 ", 0, 1},          // no table for class 4; any G note
      {"", 2, "###", 0, 0},
  };
  for (const Case& c : cases) {
    material(1109, c.noteClass, c.notes);
    const Out o = check(1109, 0, 100);
    EXPECT_EQ(o.note.view(), c.note) << c.notes;
    EXPECT_FLOAT_EQ(o.limit, c.limit) << c.notes;
    EXPECT_EQ(o.flag, c.flag) << c.notes;
    EXPECT_EQ(o.result, 0) << c.notes;
  }
}

TEST_F(MaterialNoteTest, LimitInCelsiusForSiJobs) {
  st().jobctl(Jobctl::kUnitSystem) = 2.0f;
  material(1109, 2, "G14 T7");
  const Out o = check(1109, 0, 100);
  EXPECT_NEAR(o.limit, 315.5556f, 1e-3);  // (600 - 32) / 1.8
  // A note without a limit stays 0, not -17.78 (0 deg F in Celsius).
  material(1109, 2, "T19");
  EXPECT_EQ(check(1109, 0, 100).limit, 0.0f);
}

TEST_F(MaterialNoteTest, DoubledValueBelowTheLimitForLowYieldRatio) {
  struct Case {
    Real yield, tensile, value, temperature, expected;
  };
  // Class 1 note T2: limit 750 deg F. Result = 2 x value when Sy/Su <= 0.7, the value is
  // above 0 and the temperature lies below the limit.
  const Case cases[] = {
      {36, 60, 10000, 700, 20000},  // ratio 0.6
      {42, 60, 10000, 700, 20000},  // ratio 0.7 exactly
      {45, 60, 10000, 700, 0},      // ratio 0.75
      {36, 60, 10000, 800, 0},      // above the limit
      {36, 60, 10000, 750, 0},      // at the limit
      {36, 60, 0, 700, 0},          // no value
  };
  for (const Case& c : cases) {
    material(1109, 1, "T2", c.yield, c.tensile);
    EXPECT_EQ(check(1109, c.value, c.temperature).result, c.expected)
        << "Sy " << c.yield << " Su " << c.tensile << " T " << c.temperature;
  }
}

TEST_F(MaterialNoteTest, NoDoublingWithoutTensileStrength) {
  // The previous material's ratio must not carry over to one without a tensile strength.
  material(1109, 1, "T2", 36, 60);
  EXPECT_EQ(check(1109, 10000, 700).result, 20000);
  material(1110, 1, "T2", 36, 0);
  EXPECT_EQ(check(1110, 10000, 700).result, 0);
}

TEST_F(MaterialNoteTest, TubesheetsAboveTheLimitAreMarked) {
  material(1109, 3, "T5", 45, 60);  // limit 850 deg F, ratio 0.75: no doubling
  for (int component : {11, 12, 10}) {
    st().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(component);
    check(1109, 10000, 900);
  }
  EXPECT_EQ(st().cmptab(13, Cmptab::kTubesheetNoteMark), 1.0f);  // component 11
  EXPECT_EQ(st().cmptab(14, Cmptab::kTubesheetNoteMark), 1.0f);  // component 12
  EXPECT_EQ(st().cmptab(12, Cmptab::kTubesheetNoteMark), 0.0f);  // component 10 is no tubesheet
  st().cmptab(13, Cmptab::kTubesheetNoteMark) = 0;
  st().jobctl(Jobctl::kComponentNumber) = 11;
  check(1109, 10000, 800);  // below the limit
  EXPECT_EQ(st().cmptab(13, Cmptab::kTubesheetNoteMark), 0.0f);
}

TEST_F(MaterialNoteTest, SkippedMaterialsWriteNothing) {
  material(2500, 2, "G14 T7");
  material(9100, 2, "G14 T7");
  for (Real m : {0.0f, 2500.0f, 2999.0f, 9100.0f, 12000.0f}) {
    const Out o = check(m, 10000, 100);
    EXPECT_EQ(o.note.str(), "###") << m;
    EXPECT_EQ(o.limit, -9) << m;
    EXPECT_EQ(o.result, -9) << m;
    EXPECT_EQ(o.flag, -9) << m;
  }
  EXPECT_TRUE(mats.calls.empty());
}

TEST_F(MaterialNoteTest, RuleSetTwoEvaluatesNoNote) {
  st().cmptab(123, Cmptab::kRuleSetOption) = 2.0f;
  material(1109, 2, "G14 T7", 30, 60);
  const Out o = check(1109, 10000, 100);
  EXPECT_EQ(o.note.str(), "###");
  EXPECT_EQ(o.limit, 0);
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.flag, 0);
}

TEST_F(MaterialNoteTest, LongNotesAreNotReadForTNotes) {
  // 50 characters or more: no "T" note is evaluated, but the "G" notes are.
  material(1109, 2, "G14 T7" + std::string(40, ' ') + "X123");  // last non-blank at 50
  Out o = check(1109, 0, 100);
  EXPECT_EQ(o.note.str(), "###");
  EXPECT_EQ(o.limit, 0);
  EXPECT_EQ(o.flag, 1);
  material(1109, 2, "G14 T7" + std::string(39, ' ') + "X123");  // 49
  o = check(1109, 0, 100);
  EXPECT_EQ(o.limit, 600);
}

TEST_F(MaterialNoteTest, PreviousDescriptionIsNeverReadAsNotes) {
  // With the host library off the notes are not answered; the description a previous call
  // left ("SA-516 Gr 70" holds a G and a T) must not be taken for them.
  st().cmptab(8, Cmptab::kMaterialLibrary) = 0.0f;
  material(1109, 0, "");
  st().matprop.description.assign("SA-516 Gr 70 PLATE T5");
  const Out o = check(1109, 10000, 100);
  EXPECT_EQ(o.flag, 0);
  EXPECT_EQ(o.limit, 0);
  EXPECT_EQ(o.note.str(), "###");
  EXPECT_EQ(st().matprop.description.str(), "");
  // The notes are asked for with code 15 after the header (code 1).
  ASSERT_EQ(mats.calls.size(), 2u);
  EXPECT_EQ(mats.calls[0].code, 1);
  EXPECT_EQ(mats.calls[1].code, 15);
}

}  // namespace
}  // namespace durno
