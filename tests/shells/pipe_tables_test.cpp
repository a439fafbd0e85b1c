// Pipe tables against the published standards, and the size, schedule and UG-45 lookups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "shells/pipe_tables.hpp"
#include "shells_test_job.hpp"

namespace durno {
namespace {

using test::near;
using test::ShellsJob;
using test::Units;
namespace sch = schedule;

// Row of the pipe size table for a nominal size.
I64 rowOf(double nps) {
  // Rows count from 1 while the array counts from 0, so row r sits at r - 1. The result can go
  // straight into scheduleWall, which takes the same row number.
  for (I64 r = 1; r <= kPipeSizes; ++r) {
    // The match is exact, so the size is cast to Real first; a double that Real cannot hold
    // exactly would otherwise never equal the stored value.
    if (pipeSizeTable()[static_cast<std::size_t>(r - 1)].nps == static_cast<Real>(nps)) return r;
  }
  // A size without a row gives 0, which scheduleWall answers with 0. Code that subtracts 1 to
  // index the table itself, as the outside-diameter check does, must pass a listed size, or the
  // index wraps to a huge number.
  return 0;
}

// A sample of nominal walls from ASME B36.10M (and B36.19M for 5S and 10S); 0 = not listed.
TEST(PipeTables, ScheduleWallsMatchTheStandards) {
  struct Wall {
    double nps;
    I64 column;
    double wall;
  };
  const Wall sample[] = {
      {0.125, sch::k10S, 0.049}, {0.125, sch::k5S, 0},    {0.5, sch::k5S, 0.065},   {0.5, sch::k160, 0.188},
      {0.5, sch::kXXS, 0.294},   {1, sch::k80, 0.179},    {2, sch::k40, 0.154},     {2, sch::k80, 0.218},
      {2, sch::k160, 0.344},     {2, sch::kXXS, 0.436},   {2, sch::k20, 0},         {3.5, sch::k160, 0},
      {3.5, sch::kXXS, 0.636},   {4, sch::k120, 0.438},   {4, sch::k160, 0.531},    {6, sch::k120, 0.562},
      {6, sch::kXXS, 0.864},     {8, sch::k10S, 0.148},   {8, sch::k20, 0.250},     {8, sch::k30, 0.277},
      {8, sch::k60, 0.406},      {8, sch::k140, 0.812},   {8, sch::kXXS, 0.875},    {10, sch::k60, 0.500},
      {10, sch::k80, 0.594},     {10, sch::k160, 1.125},  {12, sch::k30, 0.330},    {12, sch::k40, 0.406},
      {12, sch::k80, 0.688},     {12, sch::k160, 1.312},  {14, sch::k10, 0.250},    {14, sch::k40, 0.438},
      {14, sch::kXXS, 0},        {16, sch::k60, 0.656},   {16, sch::k120, 1.219},   {18, sch::k30, 0.438},
      {18, sch::k160, 1.781},    {20, sch::k40, 0.594},   {20, sch::k160, 1.969},   {22, sch::k40, 0},
      {22, sch::k60, 0.875},     {24, sch::k5S, 0.218},   {24, sch::k30, 0.562},    {24, sch::k60, 0.969},
      {24, sch::k160, 2.344},    {26, sch::k30, 0},       {30, sch::k5S, 0.250},    {30, sch::k10S, 0.312},
      {32, sch::k40, 0.688},     {36, sch::k40, 0.750},   {42, sch::kSTD, 0.375},   {42, sch::k40, 0},
  };
  for (const auto& w : sample) {
    // Decimals such as 0.049 have no exact binary form, so the expected double is narrowed to Real
    // before the exact comparison.
    EXPECT_EQ(scheduleWall(rowOf(w.nps), w.column), static_cast<Real>(w.wall)) << "NPS " << w.nps << " col " << w.column;
  }
  // The table keeps the stored NPS 24 schedule 80 wall of 1.218 in (B36.10M lists 1.219).
  EXPECT_EQ(scheduleWall(rowOf(24), sch::k80), 1.218f);
  // A row or column outside the table yields 0, the same value as a wall that is not listed, so
  // the result alone does not tell the two apart.
  EXPECT_EQ(scheduleWall(0, sch::kSTD), 0.0f);
  EXPECT_EQ(scheduleWall(32, sch::kSTD), 0.0f);
  EXPECT_EQ(scheduleWall(5, 16), 0.0f);
}

// Columns are compared within each row, which covers sizes the sample above leaves out. Where two
// columns are tied, as at NPS 4 with 0.237 in both, a change to one must be made to the other.
TEST(PipeTables, ScheduleWallsHoldTheStandardsIdentities) {
  // B36.10M: schedule 40 is standard wall up to NPS 10, schedule 80 is extra strong up to NPS 8,
  // standard wall is 0.375 in from NPS 12 and extra strong 0.500 in from NPS 8.
  for (I64 r = 1; r <= kPipeSizes; ++r) {
    const double nps = pipeSizeTable()[static_cast<std::size_t>(r - 1)].nps;
    if (nps <= 10) {
      EXPECT_EQ(scheduleWall(r, sch::k40), scheduleWall(r, sch::kSTD)) << nps;
    }
    if (nps <= 8) {
      EXPECT_EQ(scheduleWall(r, sch::k80), scheduleWall(r, sch::kXS)) << nps;
    }
    if (nps >= 12) {
      EXPECT_EQ(scheduleWall(r, sch::kSTD), 0.375f) << nps;
    }
    // Together with the rule before it, this fixes schedule 80 at 0.5 for NPS 8. From NPS 10 the
    // two part: schedule 80 is 0.594 there while extra strong stays at 0.5.
    if (nps >= 8) {
      EXPECT_EQ(scheduleWall(r, sch::kXS), 0.5f) << nps;
    }
  }
}

TEST(PipeTables, SizeTableMatchesTheStandard) {
  // B36.10M outside diameters; from NPS 14 the outside diameter is the nominal size.
  const std::pair<double, double> od[] = {{0.125, 0.405}, {0.25, 0.54}, {0.5, 0.84},  {1, 1.315},
                                          {1.5, 1.9},     {2, 2.375},   {3.5, 4.0},   {5, 5.563},
                                          {8, 8.625},     {10, 10.75},  {12, 12.75}};
  for (const auto& [nps, d] : od) EXPECT_EQ(pipeSizeTable()[static_cast<std::size_t>(rowOf(nps) - 1)].od, static_cast<Real>(d)) << nps;
  for (I64 r = 1; r <= kPipeSizes; ++r) {
    const PipeSizeRow& row = pipeSizeTable()[static_cast<std::size_t>(r - 1)];
    if (row.nps >= 14) {
      EXPECT_EQ(row.od, row.nps) << r;
    }
    // The millimetre size is NPS x 25.4 rounded, except the 7 stored for NPS 1/4.
    const double mm = r == 2 ? 7.0 : std::floor(row.nps * 25.4 + 0.5);
    // Adding 0.5 before floor rounds halves up: NPS 3.5 is 88.9 mm and gives 89, NPS 2.5 is 63.5
    // mm and gives 64. Row 2 would come to 6 (6.35 mm), hence its separate value.
    EXPECT_EQ(row.dn, static_cast<Real>(mm)) << r;
    // Row 1 has no predecessor. Strictly rising sizes also mean that no nominal size appears
    // twice, so rowOf has at most one match.
    if (r > 1) {
      EXPECT_LT(pipeSizeTable()[static_cast<std::size_t>(r - 2)].nps, row.nps) << r;
    }
  }
}

TEST(PipeTables, StandardWallsAreSevenEighthsOfTheStandardWall) {
  // Table UG-45: 0.875 x the B36.10M standard wall, in inches and millimetres (mm walls 1.73 ... 9.53).
  const double stdMm[kStandardWalls] = {1.73, 2.24, 2.31, 2.77, 2.87, 3.38, 3.56, 3.68, 3.91,
                                        5.16, 5.49, 5.74, 6.02, 6.55, 7.11, 8.18, 9.27, 9.53};
  const double dn[kStandardWalls] = {6, 8, 10, 15, 20, 25, 32, 40, 50, 65, 80, 90, 100, 125, 150, 200, 250, 300};
  // Both tables list the same sizes in the same order from the start, so index i serves both and i
  // + 1 is the row for scheduleWall.
  for (std::size_t i = 0; i < standardWallTable().size(); ++i) {
    const StandardWallRow& r = standardWallTable()[i];
    const PipeSizeRow& size = pipeSizeTable()[i];
    EXPECT_EQ(r.npsIn, size.nps) << i;
    EXPECT_EQ(r.odIn, size.od) << i;
    // The tolerance covers walls rounded to three decimals: for NPS 12, 0.875 x 0.375 = 0.328125
    // against 0.328.
    EXPECT_NEAR(r.wallIn, 0.875 * scheduleWall(static_cast<I64>(i + 1), sch::kSTD), 0.0006) << i;
    EXPECT_NEAR(r.wallMm, 0.875 * stdMm[i], 0.006) << i;
    // The tolerance covers rounding to a tenth of a millimetre: for NPS 2, 2.375 x 25.4 = 60.325
    // against 60.3.
    EXPECT_NEAR(r.odMm, r.odIn * 25.4, 0.06) << i;
    // These are DN designations, not the rounded inch sizes of the pipe size table: NPS 6 is 150
    // here but 152 there.
    EXPECT_EQ(r.dnMm, static_cast<Real>(dn[i])) << i;
  }
}

// The entered diameter may be an outside diameter or a nominal size. An order of 1 tries outside
// diameters first, 0 or -1 nominal sizes first, and the other reading follows if the first fails.
// The order decides where both fit: 4.0 is the outside diameter of NPS 3-1/2 (row 12) and also
// nominal size 4 (row 13).
TEST(PipeSize, LookupCases) {
  struct Case {
    const char* what;
    Units units;
    Real od;
    I64 order;
    I64 index;
    double odOut;
  };
  // The two SI cases near NPS 2 fit a comparison with the rounded 51 mm, not 50.8: 52.4 is 1.4 off
  // and matches, 52.6 is 1.6 off and does not. Both give row 9, so the index alone does not show a
  // match; the returned diameter does, 60.325 against the unchanged 52.6.
  const Case cases[] = {
      {"actual OD, OD first", Units::US, 6.625f, 1, 15, 6.625},
      {"actual OD, nominal first", Units::US, 6.625f, 0, 15, 6.625},
      {"nominal size, OD first", Units::US, 6, 1, 15, 6.625},
      {"nominal size, nominal first", Units::US, 6, -1, 15, 6.625},
      {"4.0 as an OD (NPS 3-1/2)", Units::US, 4, 1, 12, 4.0},
      {"4.0 as a nominal size", Units::US, 4, 0, 13, 4.5},
      {"OD within 0.01 in", Units::US, 8.634f, 1, 16, 8.625},
      // Nominal tolerance 0.002 x 24.04 = 0.048: NPS 24 matches after the OD pass fails.
      {"large nominal tolerance", Units::US, 24.04f, 1, 24, 24.0},
      {"SI OD 168.3 mm", Units::SI, 168.3f, 1, 15, 168.275},
      {"SI nominal 152 mm", Units::SI, 152, 0, 15, 168.275},
      {"SI nominal within 1.5 mm", Units::SI, 52.4f, 0, 9, 60.325},
      // 52.6 mm is no nominal size and no OD: the next larger row, the diameter kept.
      {"SI no match", Units::SI, 52.6f, 0, 9, 52.6},
      {"US between sizes", Units::US, 7, 1, 16, 7.0},
      {"beyond the table", Units::US, 50, 1, 0, 50.0},
  };
  for (const auto& c : cases) {
    ShellsJob job(c.units);
    // No case expects a negative value, so an output that PIPSIZE failed to set would show up.
    Real odOut = -1;
    I64 index = -1;
    PIPSIZE(c.od, c.order, odOut, index);
    EXPECT_EQ(index, c.index) << c.what;
    EXPECT_TRUE(near(odOut, c.odOut)) << c.what;
    EXPECT_TRUE(raisedMessages().empty()) << c.what;  // product class 0: no warning
  }
}

TEST(PipeSize, NoSizeWarnsForPipeProducts) {
  // Classes 1 and 25 warn when no row is found; class 2 gets the same index 0 in silence.
  for (Real productClass : {1.0f, 25.0f, 2.0f}) {
    ShellsJob job;
    job.st.matprop.value(4) = productClass;
    Real odOut = 0;
    I64 index = 0;
    PIPSIZE(50, 1, odOut, index);
    EXPECT_EQ(index, 0);
    if (productClass == 2.0f) {
      EXPECT_TRUE(raisedMessages().empty());
    } else {
      // ASSERT rather than EXPECT, because the lines below read element 0 and must not run on an
      // empty list.
      ASSERT_EQ(raisedMessages().size(), 1u);
      EXPECT_EQ(raisedMessages()[0].number, 278);
      EXPECT_EQ(raisedMessages()[0].kind, 0);
      EXPECT_EQ(raisedMessages()[0].first, 50.0f);
    }
  }
}

// One call of K_PIPSC. Kind 2 is used for the carbon cases and 3 for the alloy ones, size is a row
// of the pipe size table, forced is a schedule column or 0 to let the routine choose, thk is the
// required wall and atk the wall expected back.
struct ScheduleCase {
  const char* what;
  I64 kind, size, forced;
  Real thk;
  Real carbonOption, alloyOption;
  double atk;
};

// A wall equal to the required one is accepted (0.237 for 0.237). A minimum schedule goes by
// schedule, not by weight: with minimum 40, NPS 12 skips the standard wall of 0.375 although it
// exceeds the required 0.3. A forced schedule is returned even when it is too thin, 0.120 for a
// required 0.3, and raises no message.
TEST(PipeSchedule, ChoiceCases) {
  const ScheduleCase cases[] = {
      // NPS 2 (row 9), carbon, schedules below 20 taken as 20, which NPS 2 lacks: STD 0.154.
      {"carbon NPS 2", 2, 9, 0, 0.1f, 0, 0, 0.154},
      {"alloy NPS 2: 10S", 3, 9, 0, 0.1f, 0, 0, 0.109},
      {"alloy thin: 5S", 3, 9, 0, 0.06f, 0, 0, 0.065},
      {"alloy 5S replaced by 10S", 3, 9, 0, 0.06f, 0, 1, 0.109},
      // NPS 12 (row 18), minimum schedule 40: 0.406, not STD 0.375; STD minimum gives 0.375.
      {"carbon minimum 40", 2, 18, 0, 0.3f, 3, 0, 0.406},
      {"carbon minimum STD", 2, 18, 0, 0.3f, 2, 0, 0.375},
      {"carbon minimum 20", 2, 18, 0, 0.3f, 0, 0, 0.330},
      // NPS 8 (row 16): with an option that replaces nothing 10S 0.148 fits; schedule 20 minimum 0.250.
      {"carbon no minimum", 2, 16, 0, 0.14f, 1, 0, 0.148},
      {"carbon minimum 20 on NPS 8", 2, 16, 0, 0.14f, 0, 0, 0.250},
      {"exact wall", 2, 13, 0, 0.237f, 0, 0, 0.237},
      {"XXS lighter than schedule 160 on NPS 8", 3, 16, 0, 0.87f, 0, 0, 0.875},
      {"forced schedule 80", 2, 13, sch::k80, 0.1f, 0, 0, 0.337},
      {"forced schedule below the required wall", 2, 13, sch::k10S, 0.3f, 0, 0, 0.120},
  };
  for (const auto& c : cases) {
    ShellsJob job;
    // Option 0 does not mean "no minimum" for carbon: at NPS 8 and 0.14 in it gives 0.250, while
    // option 1 gives 0.148.
    job.st.jobctl(Jobctl::kCarbonMinimumSchedule) = c.carbonOption;
    // For alloy, option 0 lets schedule 5S stand and option 1 moves it up to 10S, 0.065 against
    // 0.109 on NPS 2.
    job.st.jobctl(Jobctl::kAlloyMinimumSchedule) = c.alloyOption;
    Real atk = -1;
    K_PIPSC(c.kind, c.size, c.forced, c.thk, atk);
    EXPECT_TRUE(near(atk, c.atk)) << c.what;
    EXPECT_TRUE(raisedMessages().empty()) << c.what;
  }
}

TEST(PipeSchedule, MetricWallsConvert) {
  ShellsJob job(Units::SI);
  Real atk = 0;
  // The wall must be converted in both directions. Read as inches, 4.1986 would exceed the NPS 4
  // walls and end in a warning.
  K_PIPSC(2, 13, 0, 0.1653f * 25.4f, atk);  // 4.1986 mm on NPS 4 -> STD 0.237 in = 6.0198 mm
  EXPECT_TRUE(near(atk, 6.0198));
}

TEST(PipeSchedule, NoFitGivesWarning201AndTheEnteredWall) {
  struct Case {
    const char* what;
    I64 size, forced;
    Real thk;
  };
  const Case cases[] = {
      {"beyond every schedule", 9, 0, 0.5f},
      {"XXS does not exist for NPS 14", 19, sch::kXXS, 0.1f},
      {"schedule 20 does not exist for NPS 2", 9, sch::k20, 0.1f},
      {"no size", 0, 0, 0.2f},
      {"no size, forced schedule", 0, sch::kSTD, 0.2f},
  };
  for (const auto& c : cases) {
    ShellsJob job;
    // Component 2 lies outside the nozzle components tested further down, whose setting would
    // replace warning 201.
    job.component(2);
    Real atk = -1;
    K_PIPSC(2, c.size, c.forced, c.thk, atk);
    // The entered wall comes back unchanged. A forced schedule that the size lacks is not
    // replaced: schedule 20 on NPS 2 fails here, although the unforced choice for the same 0.1 in
    // gives the standard wall of 0.154.
    EXPECT_EQ(atk, c.thk) << c.what;
    ASSERT_EQ(raisedMessages().size(), 1u) << c.what;
    EXPECT_EQ(raisedMessages()[0].number, 201) << c.what;
    EXPECT_EQ(raisedMessages()[0].kind, 0) << c.what;
    EXPECT_EQ(raisedMessages()[0].component, 2) << c.what;
  }
}

TEST(PipeSchedule, IndicesOutsideTheTableAreRefused) {
  ShellsJob job;
  Real atk = -1;
  K_PIPSC(2, 40, 0, 0.2f, atk);
  EXPECT_EQ(atk, 0.2f);
  K_PIPSC(2, 13, 16, 0.2f, atk);
  EXPECT_EQ(atk, 0.2f);
  EXPECT_EQ(job.messageNumbers(), (std::vector<I64>{201, 201}));
  // Each refused call also writes one trace line, although this job never switched tracing on.
  EXPECT_EQ(job.traceLog().size(), 2u);
}

TEST(PipeSchedule, NozzleComponentsFollowTheirSetting) {
  struct Case {
    const char* what;
    Real component, own, first, second;
    Units units;
    bool warns;
    double atk;
  };
  // Setting 2 returns 9999 with message 54. It is a marker and not a length, so SI jobs must not
  // convert it. Setting 1 and no setting both hand back the entered wall in job units, without a
  // message.
  const Case cases[] = {
      {"own setting 2", 95, 2, 0, 0, Units::US, true, 9999},
      {"shared setting 2", 165, 0, 1, 2, Units::US, true, 9999},
      {"setting 2 in SI stays 9999", 100, 2, 0, 0, Units::SI, true, 9999},
      {"setting 1: entered wall, no message", 91, 1, 0, 0, Units::US, false, 0.5},
      {"no setting", 170, 0, 0, 0, Units::US, false, 0.5},
      {"no setting in SI: entered wall in mm", 161, 0, 0, 0, Units::SI, false, 12.7},
  };
  for (const auto& c : cases) {
    ShellsJob job(c.units);
    job.component(c.component);
    // Components 91, 95 and 100 take their setting from row 30; component 165 has 0 there and
    // takes it from the shared rows 28 and 29.
    job.st.cmptab(30, Cmptab::kPipeWallSetting) = c.own;
    job.st.cmptab(28, Cmptab::kPipeWallSetting) = c.first;
    job.st.cmptab(29, Cmptab::kPipeWallSetting) = c.second;
    // 0.5 in on NPS 2 (row 9) is beyond every schedule.
    const Real thk = c.units == Units::SI ? 12.7f : 0.5f;
    Real atk = -1;
    K_PIPSC(2, 9, 0, thk, atk);
    EXPECT_TRUE(near(atk, c.atk)) << c.what;
    if (c.warns) {
      // The list must hold 54 alone, so warning 201 may not be raised beside it.
      EXPECT_EQ(job.messageNumbers(), (std::vector<I64>{54})) << c.what;
    } else {
      EXPECT_TRUE(raisedMessages().empty()) << c.what;
    }
  }
}

TEST(PipeSchedule, TraceLines) {
  ShellsJob job;
  job.component(5);
  // The tag stands in two trace words and this routine traces once per match, so the pair of lines
  // is expected twice. The rating table's trace, in contrast, prints once.
  job.trace("PIPS", {7, 20});
  job.st.rtntag.assign("BCYL");
  Real atk = 0;
  K_PIPSC(2, 13, 0, 0.1653f, atk);
  EXPECT_EQ(job.st.rtntag, "BCYL");
  const std::string head = " --- Exit K_PIPSC --- Component   5.";
  const std::string args = " INDX=     2  ISY=    13  ISCH=     0  THK=     0.1653  ATK=     0.2370";
  // ATK already shows the chosen 0.2370, so the lines are written after the choice is made.
  EXPECT_EQ(job.traceLog(), (std::vector<std::string>{head, args, head, args}));
}

// By nominal size the cases fit the last row strictly below the entry: 12 gives the NPS 10 wall of
// 0.319, 14 the NPS 12 wall of 0.328, and 1.315 the NPS 1-1/4 wall of 0.123. With nothing below,
// the wall is 0. By outside diameter, 1.315 finds its own NPS 1 row, 0.116, and an entry past the
// last diameter keeps the last wall.
TEST(StandardWall, Ug45Cases) {
  struct Case {
    const char* what;
    Real units, size;
    I64 byOd;
    double wall;
  };
  const Case cases[] = {
      {"OD 1.315 by nominal: next size's row below", 1, 1.315f, 0, 0.123},
      {"OD 1.315 by OD", 1, 1.315f, 1, 0.116},
      {"OD 6.625 by nominal: NPS 6", 1, 6.625f, 0, 0.245},
      {"OD 4.5 by nominal: NPS 4", 1, 4.5f, 0, 0.207},
      {"nominal 12 exactly", 1, 12, 0, 0.319},
      {"beyond NPS 12 by nominal", 1, 14, 0, 0.328},
      {"beyond the last OD", 1, 13, 1, 0.328},
      {"below the first nominal size", 1, 0.1f, 0, 0.0},
      {"SI OD 60.3 mm", 2, 60.3f, 1, 3.42},
      {"SI OD 33.4 mm by nominal", 2, 33.4f, 0, 3.12},
      {"metric beyond DN 300", 3, 400, 0, 8.34},
      {"SI below the first DN", 2, 5, 0, 0.0},
  };
  for (const auto& c : cases) {
    ShellsJob job;
    Real wall = -1;
    // The units argument picks the columns, not the job, which is built alike for each case: 1
    // gives inches, 2 and 3 give millimetres.
    UG45STD(c.units, c.size, c.byOd, wall);
    EXPECT_TRUE(near(wall, c.wall)) << c.what;
  }
}

// PROP answers of a material for the pipe-product test.
struct Material {
  Real productClass;
  const char* description;
  Real limitA, limitB;  // header words 26 and 27
};

// Every material number answers as m.
void answerWith(test::MaterialFake& fake, const Material& m) {
  test::FakeMaterial& answer = fake.others.emplace();
  answer.productClass = m.productClass;
  answer.words = {{26, m.limitA}, {27, m.limitB}};
  answer.description = m.description;
}

// A pipe class is required first. Then either the description must contain NPS, O.D. or DN in
// capitals, or one of the two limits must exceed 4.75 in. In SI, 125 mm is 4.92 in and passes,
// while 120 mm is 4.72 in and does not.
TEST(PipeProduct, ClassDescriptionAndSizeLimit) {
  struct Case {
    const char* what;
    Material m;
    Units units;
    bool pipe;
  };
  const Case cases[] = {
      {"pipe named by NPS", {1, "SA-106 B SMLS PIPE 2 NPS AND UP", 0, 0}, Units::US, true},
      {"pipe named by O.D.", {2, "SA-179 TUBE 1 O.D.", 0, 0}, Units::US, true},
      {"pipe named by DN", {25, "SA-312 TP304 DN 50", 0, 0}, Units::US, true},
      {"pipe by size limit", {26, "SA-333 6", 6, 0}, Units::US, true},
      {"size limit 4.75 is not beyond", {1, "SA-106 B", 4.75f, 4.75f}, Units::US, false},
      {"SI size limit in mm", {1, "SA-106 B", 0, 125}, Units::SI, true},
      {"SI 120 mm is within 4.75 in", {1, "SA-106 B", 0, 120}, Units::SI, false},
      {"case matters", {1, "SA-106 B nps 2", 0, 0}, Units::US, false},
      {"plate class", {3, "SA-516 70 PLATE NPS ", 10, 10}, Units::US, false},
  };
  for (const auto& c : cases) {
    ShellsJob job(c.units);
    test::MaterialFake fake;
    answerWith(fake, c.m);
    // The material number is arbitrary, since the fake gives the same answer for each one.
    EXPECT_EQ(ISPIPE(1234), c.pipe) << c.what;
    const std::vector<I64> codes = fake.codes();
    // The class first; description and size limit both asked once the class is a pipe class.
    if (c.m.productClass == 3) {
      // The plate case has both a matching description and limits of 10, so its false result and
      // single query show that the class alone ends the test.
      EXPECT_EQ(codes, (std::vector<I64>{1})) << c.what;
    } else {
      // All three queries are made even when the description already settles the answer, so
      // returning early would change this list.
      EXPECT_EQ(codes, (std::vector<I64>{1, 3, 1})) << c.what;
    }
  }
}

}  // namespace
}  // namespace durno
