// Gasket default stresses and the gasket bearing stress at bolt-up.
#include "flanges/gasket_stress.hpp"

#include <algorithm>
#include <cmath>

#include "flanges/flange_services.hpp"
#include "flanges/flange_tables.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/units.hpp"

namespace durno {

namespace flange_tables {

namespace {
// Engineering defaults by gasket family (see flange_tables.hpp).
constexpr Real kList1[] = {1382, 1393, 1385, 1394, 1386, 1395, 1387, 1392, 1396};
constexpr Real kList2[] = {1398, 1399, 1397, 1400};
constexpr Real kList3[] = {1303, 1318, 1304, 1665, 1389, 1383, 1667, 1391, 1666, 1390, 1384, 1388};
constexpr Real kList4[] = {1381, 1324, 1301, 1330, 1302, 1331, 1376, 1377, 1380, 1379, 1378, 1325};
constexpr Real kList5[] = {1345, 1366, 1346, 1347, 1367, 1349, 1369, 1348, 1368, 1350, 1370, 1351, 1352, 1374,
                           1375, 1358, 1353, 1371, 1354, 1372, 1355, 1373, 1356, 1357, 1315, 1314, 1317, 1316};
constexpr Real kList6[] = {1319, 1320, 1308, 1306, 1307, 1305, 1309, 1327, 1328,
                           1329, 1323, 1321, 1311, 1312, 1310, 1322, 1313};

template <std::size_t N>
constexpr std::size_t countOf(const Real (&)[N]) {
  return N;
}
}  // namespace

const std::array<GasketList, 6>& gasketDefaultLists() {
  static const std::array<GasketList, 6> lists{{
      {kList1, countOf(kList1), {25000, 20000, 14000, 40000}, {25000, 20000, 14000, 40000}, false},
      {kList2, countOf(kList2), {25000, 20000, 14000, 55000}, {25000, 20000, 14000, 55000}, false},
      {kList3, countOf(kList3), {25000, 20000, 14000, 43000}, {25000, 20000, 14000, 43000}, false},
      {kList4, countOf(kList4), {6000, 10000, 2200, 22200}, {8000, 11000, 4000, 33000}, true},
      {kList5, countOf(kList5), {8000, 10000, 2200, 22200}, {10000, 11000, 4000, 33000}, true},
      {kList6, countOf(kList6), {25000, 10000, 2400, 35000}, {25000, 10000, 2400, 35000}, false},
  }};
  return lists;
}

}  // namespace flange_tables

void GSKDEFS(Real code, Real& SgT, Real t, Real& SgminS, Real& SgminO, Real& Sgmax) {
  SgT = 0;
  SgminS = 0;
  SgminO = 0;
  Sgmax = 0;
  const I64 whole = wholePart(code);
  // A thickness that is not a number compares false and takes the row of thick gaskets.
  const bool thin = t < 0.125f * units::lengthFactor();
  for (const auto& list : flange_tables::gasketDefaultLists()) {
    for (std::size_t i = 0; i < list.count; ++i) {
      if (static_cast<I64>(list.codes[i]) != whole) continue;
      const auto& row = list.byThickness && thin ? list.thin : list.thick;
      SgT = row.target;
      SgminS = row.minimumSeating;
      SgminO = row.minimumOperating;
      Sgmax = row.maximum;
      return;
    }
  }
}

void GSKBEAR(Real ID, Real OD, Real Ab, Real Sb, Real /*y*/, Real pi, Real code1, Real code2, Real& s, Real& Sg) {
  // A ring-type gasket on either side bears inside its outer ring: one dimension step less.
  auto ringType = [](Real code) {
    return code > 0.0f && std::find(flange_tables::kRingTypeGaskets.begin(), flange_tables::kRingTypeGaskets.end(),
                                    code) != flange_tables::kRingTypeGaskets.end();
  };
  s = 0;
  if (ringType(code1) || ringType(code2)) s = engine().jobctl(Jobctl::kDimensionIncrement);
  const Real od = OD - s;
  // No bearing ring (OD - s not above ID) bears nothing: 0, never a negative or infinite stress.
  if (!(od > ID)) {
    Sg = 0;
    return;
  }
  Sg = Ab * Sb / (pi * 0.25f * (od * od - ID * ID));
  if (!(Sg > 0.0f)) Sg = 0;
}

}  // namespace durno
