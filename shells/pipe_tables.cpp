#include "shells/pipe_tables.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/trace.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "shells/shell_support.hpp"

namespace durno {

namespace {

// Pipe sizes: NPS (in), the size in mm as stored (NPS x 25.4 rounded, 7 for NPS 1/4), OD (in).
// ASME B36.10M outside diameters.
constexpr std::array<PipeSizeRow, kPipeSizes> kPipeSizeTable{{
    {0.125f, 3.0f, 0.405f},  // 1
    {0.25f, 7.0f, 0.54f},  // 2
    {0.375f, 10.0f, 0.675f},  // 3
    {0.5f, 13.0f, 0.84f},  // 4
    {0.75f, 19.0f, 1.05f},  // 5
    {1.0f, 25.0f, 1.315f},  // 6
    {1.25f, 32.0f, 1.66f},  // 7
    {1.5f, 38.0f, 1.9f},  // 8
    {2.0f, 51.0f, 2.375f},  // 9
    {2.5f, 64.0f, 2.875f},  // 10
    {3.0f, 76.0f, 3.5f},  // 11
    {3.5f, 89.0f, 4.0f},  // 12
    {4.0f, 102.0f, 4.5f},  // 13
    {5.0f, 127.0f, 5.563f},  // 14
    {6.0f, 152.0f, 6.625f},  // 15
    {8.0f, 203.0f, 8.625f},  // 16
    {10.0f, 254.0f, 10.75f},  // 17
    {12.0f, 305.0f, 12.75f},  // 18
    {14.0f, 356.0f, 14.0f},  // 19
    {16.0f, 406.0f, 16.0f},  // 20
    {18.0f, 457.0f, 18.0f},  // 21
    {20.0f, 508.0f, 20.0f},  // 22
    {22.0f, 559.0f, 22.0f},  // 23
    {24.0f, 610.0f, 24.0f},  // 24
    {26.0f, 660.0f, 26.0f},  // 25
    {28.0f, 711.0f, 28.0f},  // 26
    {30.0f, 762.0f, 30.0f},  // 27
    {32.0f, 813.0f, 32.0f},  // 28
    {34.0f, 864.0f, 34.0f},  // 29
    {36.0f, 914.0f, 36.0f},  // 30
    {42.0f, 1067.0f, 42.0f},  // 31
}};

// Nominal walls (in) by pipe size row and schedule column, ASME B36.10M (carbon steel) and
// B36.19M (stainless, the "S" schedules); 0 where the schedule does not exist for the size.
// Columns: 5S 10S 10 20 30 STD 40 60 XS 80 100 120 140 160 XXS.
constexpr std::array<std::array<Real, kSchedules>, kPipeSizes> kScheduleWallTable{{
    {{0.0f, 0.049f, 0.0f, 0.0f, 0.0f, 0.068f, 0.068f, 0.0f, 0.095f, 0.095f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},  // 1 NPS 0.125
    {{0.0f, 0.065f, 0.0f, 0.0f, 0.0f, 0.088f, 0.088f, 0.0f, 0.119f, 0.119f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},  // 2 NPS 0.25
    {{0.0f, 0.065f, 0.0f, 0.0f, 0.0f, 0.091f, 0.091f, 0.0f, 0.126f, 0.126f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},  // 3 NPS 0.375
    {{0.065f, 0.083f, 0.0f, 0.0f, 0.0f, 0.109f, 0.109f, 0.0f, 0.147f, 0.147f, 0.0f, 0.0f, 0.0f, 0.188f, 0.294f}},  // 4 NPS 0.5
    {{0.065f, 0.083f, 0.0f, 0.0f, 0.0f, 0.113f, 0.113f, 0.0f, 0.154f, 0.154f, 0.0f, 0.0f, 0.0f, 0.219f, 0.308f}},  // 5 NPS 0.75
    {{0.065f, 0.109f, 0.0f, 0.0f, 0.0f, 0.133f, 0.133f, 0.0f, 0.179f, 0.179f, 0.0f, 0.0f, 0.0f, 0.250f, 0.358f}},  // 6 NPS 1
    {{0.065f, 0.109f, 0.0f, 0.0f, 0.0f, 0.140f, 0.140f, 0.0f, 0.191f, 0.191f, 0.0f, 0.0f, 0.0f, 0.250f, 0.382f}},  // 7 NPS 1.25
    {{0.065f, 0.109f, 0.0f, 0.0f, 0.0f, 0.145f, 0.145f, 0.0f, 0.200f, 0.200f, 0.0f, 0.0f, 0.0f, 0.281f, 0.400f}},  // 8 NPS 1.5
    {{0.065f, 0.109f, 0.0f, 0.0f, 0.0f, 0.154f, 0.154f, 0.0f, 0.218f, 0.218f, 0.0f, 0.0f, 0.0f, 0.344f, 0.436f}},  // 9 NPS 2
    {{0.083f, 0.120f, 0.0f, 0.0f, 0.0f, 0.203f, 0.203f, 0.0f, 0.276f, 0.276f, 0.0f, 0.0f, 0.0f, 0.375f, 0.552f}},  // 10 NPS 2.5
    {{0.083f, 0.120f, 0.0f, 0.0f, 0.0f, 0.216f, 0.216f, 0.0f, 0.300f, 0.300f, 0.0f, 0.0f, 0.0f, 0.438f, 0.600f}},  // 11 NPS 3
    {{0.083f, 0.120f, 0.0f, 0.0f, 0.0f, 0.226f, 0.226f, 0.0f, 0.318f, 0.318f, 0.0f, 0.0f, 0.0f, 0.0f, 0.636f}},  // 12 NPS 3.5
    {{0.083f, 0.120f, 0.0f, 0.0f, 0.0f, 0.237f, 0.237f, 0.0f, 0.337f, 0.337f, 0.0f, 0.438f, 0.0f, 0.531f, 0.674f}},  // 13 NPS 4
    {{0.109f, 0.134f, 0.0f, 0.0f, 0.0f, 0.258f, 0.258f, 0.0f, 0.375f, 0.375f, 0.0f, 0.500f, 0.0f, 0.625f, 0.750f}},  // 14 NPS 5
    {{0.109f, 0.134f, 0.0f, 0.0f, 0.0f, 0.280f, 0.280f, 0.0f, 0.432f, 0.432f, 0.0f, 0.562f, 0.0f, 0.719f, 0.864f}},  // 15 NPS 6
    {{0.109f, 0.148f, 0.0f, 0.250f, 0.277f, 0.322f, 0.322f, 0.406f, 0.500f, 0.500f, 0.594f, 0.719f, 0.812f, 0.906f, 0.875f}},  // 16 NPS 8
    {{0.134f, 0.165f, 0.0f, 0.250f, 0.307f, 0.365f, 0.365f, 0.500f, 0.500f, 0.594f, 0.719f, 0.844f, 1.000f, 1.125f, 1.000f}},  // 17 NPS 10
    {{0.156f, 0.180f, 0.0f, 0.250f, 0.330f, 0.375f, 0.406f, 0.562f, 0.500f, 0.688f, 0.844f, 1.000f, 1.125f, 1.312f, 1.000f}},  // 18 NPS 12
    {{0.156f, 0.188f, 0.250f, 0.312f, 0.375f, 0.375f, 0.438f, 0.594f, 0.500f, 0.750f, 0.938f, 1.094f, 1.250f, 1.406f, 0.0f}},  // 19 NPS 14
    {{0.165f, 0.188f, 0.250f, 0.312f, 0.375f, 0.375f, 0.500f, 0.656f, 0.500f, 0.844f, 1.031f, 1.219f, 1.438f, 1.594f, 0.0f}},  // 20 NPS 16
    {{0.165f, 0.188f, 0.250f, 0.312f, 0.438f, 0.375f, 0.562f, 0.750f, 0.500f, 0.938f, 1.156f, 1.375f, 1.562f, 1.781f, 0.0f}},  // 21 NPS 18
    {{0.188f, 0.218f, 0.250f, 0.375f, 0.500f, 0.375f, 0.594f, 0.812f, 0.500f, 1.031f, 1.281f, 1.500f, 1.750f, 1.969f, 0.0f}},  // 22 NPS 20
    {{0.188f, 0.218f, 0.250f, 0.375f, 0.500f, 0.375f, 0.0f, 0.875f, 0.500f, 1.125f, 1.375f, 1.625f, 1.875f, 2.125f, 0.0f}},  // 23 NPS 22
    {{0.218f, 0.250f, 0.250f, 0.375f, 0.562f, 0.375f, 0.688f, 0.969f, 0.500f, 1.218f, 1.531f, 1.812f, 2.062f, 2.344f, 0.0f}},  // 24 NPS 24
    {{0.0f, 0.0f, 0.312f, 0.500f, 0.0f, 0.375f, 0.0f, 0.0f, 0.500f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},  // 25 NPS 26
    {{0.0f, 0.0f, 0.312f, 0.500f, 0.625f, 0.375f, 0.0f, 0.0f, 0.500f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},  // 26 NPS 28
    {{0.250f, 0.312f, 0.312f, 0.500f, 0.625f, 0.375f, 0.0f, 0.0f, 0.500f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},  // 27 NPS 30
    {{0.0f, 0.0f, 0.312f, 0.500f, 0.625f, 0.375f, 0.688f, 0.0f, 0.500f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},  // 28 NPS 32
    {{0.0f, 0.0f, 0.312f, 0.500f, 0.625f, 0.375f, 0.688f, 0.0f, 0.500f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},  // 29 NPS 34
    {{0.0f, 0.0f, 0.312f, 0.500f, 0.625f, 0.375f, 0.750f, 0.0f, 0.500f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},  // 30 NPS 36
    {{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.375f, 0.0f, 0.0f, 0.500f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},  // 31 NPS 42
}};

// UG-45 standard walls: 0.875 times the nominal standard wall (ASME VIII-1 Table UG-45), by
// nominal size in inches and by DN in millimetres: NPS, wall, OD (in); DN, wall, OD (mm).
constexpr std::array<StandardWallRow, kStandardWalls> kStandardWallTable{{
    {0.125f, 0.06f, 0.405f, 6.0f, 1.51f, 10.3f},  // 1
    {0.25f, 0.077f, 0.54f, 8.0f, 1.96f, 13.7f},  // 2
    {0.375f, 0.08f, 0.675f, 10.0f, 2.02f, 17.2f},  // 3
    {0.5f, 0.095f, 0.84f, 15.0f, 2.42f, 21.3f},  // 4
    {0.75f, 0.099f, 1.05f, 20.0f, 2.51f, 26.7f},  // 5
    {1.0f, 0.116f, 1.315f, 25.0f, 2.96f, 33.4f},  // 6
    {1.25f, 0.123f, 1.66f, 32.0f, 3.12f, 42.2f},  // 7
    {1.5f, 0.127f, 1.9f, 40.0f, 3.22f, 48.3f},  // 8
    {2.0f, 0.135f, 2.375f, 50.0f, 3.42f, 60.3f},  // 9
    {2.5f, 0.178f, 2.875f, 65.0f, 4.52f, 73.0f},  // 10
    {3.0f, 0.189f, 3.5f, 80.0f, 4.8f, 88.9f},  // 11
    {3.5f, 0.198f, 4.0f, 90.0f, 5.02f, 101.6f},  // 12
    {4.0f, 0.207f, 4.5f, 100.0f, 5.27f, 114.3f},  // 13
    {5.0f, 0.226f, 5.563f, 125.0f, 5.73f, 141.3f},  // 14
    {6.0f, 0.245f, 6.625f, 150.0f, 6.22f, 168.3f},  // 15
    {8.0f, 0.282f, 8.625f, 200.0f, 7.16f, 219.1f},  // 16
    {10.0f, 0.319f, 10.75f, 250.0f, 8.11f, 273.1f},  // 17
    {12.0f, 0.328f, 12.75f, 300.0f, 8.34f, 323.9f},  // 18
}};

constexpr double kNoWall = 9999.0;          // "no wall fits" marker of the schedule choice
constexpr double kOdMatch = 0.01;           // in: an outside diameter within this is the size
constexpr double kNominalMmTolerance = 1.5; // mm: a nominal size within this is the size
constexpr double kPipeProductSizeLimit = 4.75; // in: a size limit beyond this makes a pipe product

bool isNozzleComponent(I64 n) {
  return (n >= Component::kFirstPipeWallPart && n <= Component::kLastPipeWallPart) ||
         (n >= Component::kFirstSecondPipeWallPart && n <= Component::kLastSecondPipeWallPart);
}

// The temperature, thickness and diameter the pipe-product helpers hand to PROP; only the
// header words and the description of its answer are used.
struct PipeProductQuery {
  Real temperature = 0.0f;
  Real thickness = 0.0f;
  Real diameter = 0.0f;
};

void askProp(PropertyCode code, Real material) {
  PipeProductQuery& q = engine().kept<PipeProductQuery>();
  PROP(code, material, q.temperature, q.thickness, q.diameter);
}

}  // namespace

const std::array<PipeSizeRow, kPipeSizes>& pipeSizeTable() { return kPipeSizeTable; }

Real scheduleWall(I64 row, I64 column) {
  if (row < 1 || row > kPipeSizes || column < 1 || column > kSchedules) return 0.0f;
  return kScheduleWallTable[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

const std::array<StandardWallRow, kStandardWalls>& standardWallTable() { return kStandardWallTable; }

void PIPSIZE(Real OD, I64 ORDER, Real& ODOUT, I64& INDEX) {
  const bool us = engine().jobctl(Jobctl::kFactorUnitSystem) == 1.0f;
  const double od = OD;
  const double tolerance = std::max(0.002 * od, 0.02);
  I64 firstLarger = 0;

  // Outside diameters: the first row within 0.01 in, or the first larger row ends the pass.
  auto outsidePass = [&]() -> I64 {
    const double inches = us ? od : od / shells::lengthFactor("PIPSIZE");
    for (I64 r = 1; r <= kPipeSizes; ++r) {
      const double diff = inches - kPipeSizeTable[static_cast<std::size_t>(r - 1)].od;
      if (std::fabs(diff) <= kOdMatch) return r;
      if (diff < 0) {
        firstLarger = r;
        return 0;
      }
    }
    return 0;
  };
  // Nominal sizes: strictly within the tolerance of NPS (US customary) or DN (mm).
  auto nominalPass = [&]() -> I64 {
    for (I64 r = 1; r <= kPipeSizes; ++r) {
      const PipeSizeRow& row = kPipeSizeTable[static_cast<std::size_t>(r - 1)];
      const double size = us ? row.nps : row.dn;
      const double tol = us ? tolerance : kNominalMmTolerance;
      if (od > size - tol && od < size + tol) return r;
    }
    return 0;
  };

  I64 found = ORDER > 0 ? outsidePass() : nominalPass();
  if (found == 0) found = ORDER > 0 ? nominalPass() : outsidePass();

  if (found > 0) {
    INDEX = found;
    ODOUT = static_cast<Real>(kPipeSizeTable[static_cast<std::size_t>(found - 1)].od * shells::lengthFactor("PIPSIZE"));
    return;
  }
  INDEX = firstLarger;
  ODOUT = OD;
  const Real productClass = engine().matprop.value(Matprop::kProductClass);
  if (productClass == 1.0f || productClass == 25.0f) MSGREG(msg::kPipeSizeNotFound, 0, 0, 0, OD, 0.0f, 0.0f, 0.0f);
}

Real pipeScheduleWall(I64 INDX, I64 ISY, I64 ISCH, Real THK) {
  const EngineState& st = engine();
  const double factor = shells::lengthFactor("K_PIPSC");
  const double required = THK / factor;
  const bool carbon = INDX <= 2;
  const bool sized = ISY >= 1 && ISY <= kPipeSizes;
  if (ISY != 0 && !sized) traceLine("K_PIPSC: pipe size index " + std::to_string(ISY) + " outside 1-31 refused");

  double best = kNoWall;
  double result = kNoWall;
  for (I64 column = 1; column <= kSchedules; ++column) {
    if (carbon && column == schedule::k5S) continue;  // carbon steel has no schedule 5S
    I64 used = column;
    if (carbon) {
      // The carbon-steel minimum schedule: 0 schedule 20, 2 STD, 3 schedule 40.
      const Real option = st.jobctl(Jobctl::kCarbonMinimumSchedule);
      if (option == 0.0f && used < schedule::k20) used = schedule::k20;
      else if (option == 2.0f && used < schedule::kSTD) used = schedule::kSTD;
      else if (option == 3.0f && used < schedule::k40) used = schedule::k40;
    } else if (st.jobctl(Jobctl::kAlloyMinimumSchedule) == 1.0f && used == schedule::k5S) {
      used = schedule::k10S;
    }
    if (!sized) continue;
    const double wall = scheduleWall(ISY, used);
    if (wall == 0) continue;
    if (std::fabs(wall - required) < 1e-6) {
      best = wall;
      result = wall;
    } else if (wall >= required) {
      best = std::min(best, wall);
      result = best;
    }
  }

  if (ISCH > 0 && sized) {
    // A forced schedule gives its wall whatever the required wall; a schedule that does not
    // exist for the size is no fit (never a zero wall).
    if (ISCH > kSchedules) traceLine("K_PIPSC: schedule index " + std::to_string(ISCH) + " outside 1-15 refused");
    const double wall = scheduleWall(ISY, ISCH);
    result = wall > 0 ? wall : kNoWall;
  }

  return static_cast<Real>(result >= kNoWall ? kNoWall : std::min(result * factor, kNoWall));
}

void K_PIPSC(I64 INDX, I64 ISY, I64 ISCH, Real THK, Real& ATK) {
  EngineState& st = engine();
  const Real chosen = pipeScheduleWall(INDX, ISY, ISCH, THK);
  const double result = chosen >= static_cast<Real>(kNoWall) ? kNoWall : 0.0;
  const I64 component = shells::currentComponent();
  I64 setting = 0;
  if (result >= kNoWall) {
    if (isNozzleComponent(component)) {
      const ComponentTable& tab = st.cmptab;
      const Real own = tab.get(Component::kPipeWallSettingOwn, Cmptab::kPipeWallSetting);
      setting = own > 0 ? shells::wholePart(own)
                        : shells::wholePart(
                              std::max(tab.get(Component::kPipeWallSettingFirst, Cmptab::kPipeWallSetting),
                                       tab.get(Component::kPipeWallSettingSecond, Cmptab::kPipeWallSetting)));
      if (setting == 2) MSGREG(msg::kNozzleNoSchedule, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    } else {
      MSGREG(msg::kNoScheduleFits, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
  }
  ATK = chosen;
  if (result >= kNoWall && setting != 2) ATK = THK;  // no fit: the required wall itself

  const I64 traces = shells::traceTagHits("PIPS", 1, 20);
  if (traces > 0) {
    shells::RoutineTag tag("PIPS");
    for (I64 k = 0; k < traces; ++k) {
      traceLine(" --- Exit K_PIPSC --- Component " + shells::fixedField(st.jobctl(Jobctl::kComponentNumber), 4, 0));
      traceLine(" INDX= " + shells::intField(INDX, 5) + "  ISY= " + shells::intField(ISY, 5) +
                "  ISCH= " + shells::intField(ISCH, 5) + "  THK= " + shells::fixedField(THK, 10, 4) +
                "  ATK= " + shells::fixedField(ATK, 10, 4));
    }
  }
}

void UG45STD(Real UNITS, Real SIZE, I64 BYOD, Real& WALL) {
  const bool inches = UNITS <= 1.0f;
  auto nominal = [&](const StandardWallRow& r) { return inches ? r.npsIn : r.dnMm; };
  auto outside = [&](const StandardWallRow& r) { return inches ? r.odIn : r.odMm; };
  auto wall = [&](const StandardWallRow& r) { return inches ? r.wallIn : r.wallMm; };
  WALL = 0.0f;
  if (BYOD != 0) {
    for (const StandardWallRow& r : kStandardWallTable) {
      if (outside(r) >= SIZE) {
        WALL = wall(r);
        break;
      }
    }
  } else {
    // The first nominal size not below SIZE marks the row after the one whose wall applies.
    for (std::size_t i = 0; i < kStandardWallTable.size(); ++i) {
      if (nominal(kStandardWallTable[i]) >= SIZE) {
        if (i > 0) WALL = wall(kStandardWallTable[i - 1]);
        break;
      }
    }
  }
  const StandardWallRow& last = kStandardWallTable.back();
  if (WALL == 0.0f && SIZE > nominal(last)) WALL = wall(last);
}

Real MATCLS(Real material) {
  askProp(PropertyCode::kHeader, material);
  return engine().matprop.value(Matprop::kProductClass);
}

Text<80> MATDSC(Real material) {
  askProp(PropertyCode::kDescription, material);
  return engine().matprop.description;
}

bool ISPIPC(Real material) {
  const Real productClass = MATCLS(material);
  return productClass == 1.0f || productClass == 2.0f || productClass == 25.0f || productClass == 26.0f;
}

bool ISPIPD(Real material) {
  const Text<80> description = MATDSC(material);
  const std::string_view d = description.view();
  return d.find("O.D.") != std::string_view::npos || d.find(" NPS ") != std::string_view::npos ||
         d.find(" DN ") != std::string_view::npos;
}

bool ISPIPS(Real material) {
  askProp(PropertyCode::kHeader, material);
  const MaterialProperties& mp = engine().matprop;
  const double limit = std::max(mp.value(26), mp.value(27));
  return limit > kPipeProductSizeLimit * shells::lengthFactor("ISPIPS");
}

bool ISPIPE(Real material) {
  if (!ISPIPC(material)) return false;
  const bool namesSize = ISPIPD(material);
  const bool largeSize = ISPIPS(material);
  return namesSize || largeSize;
}

}  // namespace durno
