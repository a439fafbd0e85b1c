/*
 * Stores user material data as tables of groups of rows and interpolates in them, first along
 * temperature or column 17 (column 0) within a group, then between groups by the group parameter.
 * UMTRESET marks the entries missing, UMTTIDY drops rows without a temperature, and UMTPREP builds
 * the order lists, fills gaps and finds the crossings of column 4. The lookups reach rows through
 * these lists, so UMTPREP has to run after a change of the data and before a lookup. UMTBRKT picks
 * the neighbouring rows or groups and UMTLINT interpolates between them. The tables and the
 * extra-column flag are state shared through the engine.
 */
#include "materials/user_material_tables.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/trace.hpp"

namespace durno {

// The columns lie one after another, each a block of rows x groups x tables entries, so the column
// adds whole blocks to the cell of the row. With 23 rows, 3 groups and 3 tables a block is 207
// entries, and column 4 starts at offset 621. The indices count from 1.
Real& UserMaterialTables::value(I64 table, I64 group, I64 row, I64 column) {
  if (!inRange(table, group, row, column))
    recordBoundsFailure("user material entry", static_cast<std::size_t>(column), kColumns);
  return columns[cell(table, group, row) + static_cast<std::size_t>(kRows * kGroups * kTables * (column - 1))];
}

Real UserMaterialTables::value(I64 table, I64 group, I64 row, I64 column) const {
  if (!inRange(table, group, row, column))
    recordBoundsFailure("user material entry", static_cast<std::size_t>(column), kColumns);
  return columns[cell(table, group, row) + static_cast<std::size_t>(kRows * kGroups * kTables * (column - 1))];
}

// The extra columns have an array and a column limit of their own. The range test therefore gets
// column 1, which leaves it to check table, group and row, and the extra column is checked
// separately.
Real& UserMaterialTables::extra(I64 table, I64 group, I64 row, I64 extraColumn) {
  if (!inRange(table, group, row, 1) || extraColumn < 1 || extraColumn > kExtraColumns)
    recordBoundsFailure("user material extra column", static_cast<std::size_t>(extraColumn), kExtraColumns);
  return extraColumns[cell(table, group, row) +
                      static_cast<std::size_t>(kRows * kGroups * kTables * (extraColumn - 1))];
}

// Row 1 and column 1 only satisfy the range test; table and group are what is checked. The result
// is a reference, and a parameter set to kMissing makes the group count as absent in UMTNGRP,
// UMTMONO and the group order.
Real& UserMaterialTables::parameter(I64 table, I64 group) {
  if (!inRange(table, group, 1, 1))
    recordBoundsFailure("user material group", static_cast<std::size_t>(group), kGroups);
  return groupParameter[static_cast<std::size_t>((group - 1) + kGroups * (table - 1))];
}

Real UserMaterialTables::parameter(I64 table, I64 group) const {
  if (!inRange(table, group, 1, 1))
    recordBoundsFailure("user material group", static_cast<std::size_t>(group), kGroups);
  return groupParameter[static_cast<std::size_t>((group - 1) + kGroups * (table - 1))];
}

UserMaterialTables& umattab() { return engine().kept<UserMaterialTables>(); }

namespace {

// The entries UMTRESET marks missing, as it leaves them: made once, so that a reset is a copy
// and UMTTIDY can tell tables the job input left untouched.
const UserMaterialTables& resetTables() {
  // Built on the first call and constant afterwards. UMTTIDY compares against these same bytes, so
  // an array added to the reset belongs both here and in UMTRESET.
  static const UserMaterialTables reset = [] {
    UserMaterialTables t;
    t.groupParameter.fill(UserMaterialTables::kMissing);
    t.unitCrossingTemperature.fill(UserMaterialTables::kMissing);
    t.zeroCrossingTemperature.fill(UserMaterialTables::kMissing);
    t.temperatureCopy.fill(UserMaterialTables::kMissing);
    t.column0.fill(UserMaterialTables::kMissing);
    t.columns.fill(UserMaterialTables::kMissing);
    t.extraColumns.fill(UserMaterialTables::kMissing);
    return t;
  }();
  return reset;
}

// Compares bit patterns, not numbers: 0.0 and -0.0 count as different. In UMTTIDY such a
// difference only means that the clearing loop runs.
template <typename A>
bool sameBytes(const A& a, const A& b) {
  return std::memcmp(a.data(), b.data(), sizeof(a)) == 0;
}

}  // namespace

// Copies just the arrays that carry the missing mark. The order lists and the crossing values keep
// their old contents, so a lookup after a reset needs UMTPREP first.
void UMTRESET() {
  UserMaterialTables& t = umattab();
  const UserMaterialTables& r = resetTables();
  t.groupParameter = r.groupParameter;
  t.unitCrossingTemperature = r.unitCrossingTemperature;
  t.zeroCrossingTemperature = r.zeroCrossingTemperature;
  t.temperatureCopy = r.temperatureCopy;
  t.column0 = r.column0;
  t.columns = r.columns;
  t.extraColumns = r.extraColumns;
}


namespace {

using U = UserMaterialTables;
constexpr Real kMissing = U::kMissing;
constexpr I64 kCells = U::kRows * U::kGroups * U::kTables;  // entries of one column array
constexpr I64 kLastDataColumn = U::kColumns;
constexpr I64 kColumn0Source = 17;  // column 17 is the second abscissa (column 0)
constexpr I64 kCrossingColumn = 4;  // the column whose crossings of 1 and 0 are sought

// The extra-column flag: 1 while UMTEVG evaluates an extra column; UMTLINT reads it.
struct UmtEvaluationState {
  // Shared rather than passed along, because UMTATX stands between UMTEVG, which sets it, and
  // UMTLINT, which reads it. It has to be back at 0 before any other interpolation starts.
  I64 extraColumnFlag = 0;
};
UmtEvaluationState& evaluation() { return engine().kept<UmtEvaluationState>(); }

bool present(Real v) { return v != kMissing; }
bool validTable(I64 t) { return t >= 1 && t <= U::kTables; }
bool validGroup(I64 g) { return g >= 1 && g <= U::kGroups; }

// Returns true when the table is refused, so that a caller can leave at once with its own neutral
// result: kMissing for a value, 0 for a count. The group test below works the same way and can be
// joined to it with ||, in which case a bad table is traced and the group is not looked at.
bool refuseTable(const char* routine, I64 t) {
  if (validTable(t)) return false;
  traceLine(std::string(routine) + ": table " + std::to_string(t) + " is not 1-3; refused");
  return true;
}
bool refuseGroup(const char* routine, I64 g) {
  if (validGroup(g)) return false;
  traceLine(std::string(routine) + ": group " + std::to_string(g) + " is not 1-3; refused");
  return true;
}

std::size_t at(I64 t, I64 g, I64 r) { return U::cell(t, g, r); }
std::size_t columnAt(I64 t, I64 g, I64 r, I64 c) { return U::cell(t, g, r) + static_cast<std::size_t>(kCells * (c - 1)); }
// Groups of one table are neighbours: table 2, group 3 gives (3 - 1) + 3 * (2 - 1) = 5. This is
// what lets groupsOf and the three-entry subspans below hand a whole table's groups to UMTSORT and
// UMTBRKT.
std::size_t groupAt(I64 t, I64 g) { return static_cast<std::size_t>((g - 1) + U::kGroups * (t - 1)); }

// The 23 entries of one group (rows) or the 3 of one table (groups) within a whole array.
template <class T, std::size_t N>
std::span<T> rowsOf(std::array<T, N>& a, I64 t, I64 g) {
  // The part starts at row 1 of the group, so the numbers in an order list are rows within the
  // group, not positions in the whole array.
  return std::span<T>(a).subspan(at(t, g, 1), static_cast<std::size_t>(U::kRows));
}
template <class T, std::size_t N>
std::span<const T> rowsOf(const std::array<T, N>& a, I64 t, I64 g) {
  return std::span<const T>(a).subspan(at(t, g, 1), static_cast<std::size_t>(U::kRows));
}
template <class T, std::size_t N>
std::span<T> groupsOf(std::array<T, N>& a, I64 t) {
  return std::span<T>(a).subspan(groupAt(t, 1), static_cast<std::size_t>(U::kGroups));
}

// The entries of an order list up to its first 0.
std::size_t listLength(std::span<const I64> list) {
  // A list with all its places used has no closing 0, so the size of the span ends the count as
  // well.
  std::size_t n = 0;
  while (n < list.size() && list[n] != 0) ++n;
  return n;
}

// A code whose values are never negative: the columns other than the temperature, the
// crossing values and the extra columns.
bool nonNegativeCode(I64 code) { return code < 20 || code == 21 || code > 102; }

// Whether row r of a group holds a value in any column 1-21 but the temperature.
bool anyValue(const U& u, I64 t, I64 g, I64 r) {
  for (I64 c = 1; c <= kLastDataColumn; ++c) {
    if (c != U::kTemperatureColumn && present(u.columns[columnAt(t, g, r, c)])) return true;
  }
  return false;
}

// Compares exactly, and two missing entries count as equal. Column 17 is among the columns
// compared, so rows with one temperature but different column-17 values are not duplicates; they
// both stay and lead to the clash that UMTPREP handles.
bool sameValues(const U& u, I64 t, I64 g, I64 r, I64 s) {
  for (I64 c = 1; c <= kLastDataColumn; ++c) {
    if (c != U::kTemperatureColumn && u.columns[columnAt(t, g, r, c)] != u.columns[columnAt(t, g, s, c)]) return false;
  }
  return true;
}

// Takes a row out by clearing the two abscissas and the columns they come from. The sorts skip
// missing abscissas, so the row gets into neither order list, and its other columns can stay as
// they are because the lookups go by the lists.
void removeRow(U& u, I64 t, I64 g, I64 r) {
  u.temperatureCopy[at(t, g, r)] = kMissing;
  u.column0[at(t, g, r)] = kMissing;
  u.columns[columnAt(t, g, r, kColumn0Source)] = kMissing;
  u.columns[columnAt(t, g, r, U::kTemperatureColumn)] = kMissing;
}

// Gap filling of one column of one group, along the temperature order.
void fillGaps(U& u, I64 t, I64 g, I64 c) {
  const std::span<const I64> order = rowsOf(std::as_const(u).temperatureOrder, t, g);
  const std::size_t n = listLength(order);
  // Fixed before the loop writes anything, so that filled values never serve as support for
  // further ones. A 0 counts as a gap just as a missing entry does; a column without a positive
  // value in the group is left alone.
  std::vector<I64> filled;  // the rows that hold a value (list L), before any filling
  for (std::size_t k = 0; k < n; ++k) {
    if (u.columns[columnAt(t, g, order[k], c)] > 0.0f) filled.push_back(order[k]);
  }
  if (filled.empty()) return;
  auto temp = [&](I64 r) { return u.temperatureCopy[at(t, g, r)]; };
  auto val = [&](I64 r) { return u.columns[columnAt(t, g, r, c)]; };
  auto between = [&](I64 a, I64 b, I64 s) { return UMTLINT(temp(s), temp(a), val(a), temp(b), val(b), c); };
  const std::size_t m = filled.size();
  for (std::size_t k = 0; k < n; ++k) {
    const I64 s = order[k];
    if (val(s) > 0.0f) continue;
    Real v;
    // One known value is used for the whole column. With two, the same pair serves inside and
    // outside their range. With more, a row beyond the known ones is extrapolated from the nearest
    // two, and a row between them uses the neighbours on either side.
    if (m == 1) {
      v = val(filled[0]);
    } else if (m == 2 || temp(s) <= temp(filled[0])) {
      v = between(filled[0], filled[1], s);
    } else if (temp(s) >= temp(filled[m - 1])) {
      v = between(filled[m - 2], filled[m - 1], s);
    } else {
      // Stops at the first known row hotter than s, or at the last one, so j - 1 and j are valid.
      // For known temperatures 100, 200, 300 and s at 250 it stops at j = 2 and interpolates
      // between 200 and 300.
      std::size_t j = 1;
      while (j < m - 1 && !(temp(filled[j]) > temp(s))) ++j;
      v = between(filled[j - 1], filled[j], s);
    }
    u.columns[columnAt(t, g, s, c)] = v;
  }
}

// The crossing of column 4 with `target` (1 or 0) in one group of table 1 or 2.
//   fromLast: take the last row that holds the target (else the first);
//   endsAtBack: interpolate between the last two rows of different temperature (else the
//   first two); belowBoth: a crossing temperature below both rows' (else above both) gives 0.
void crossing(U& u, I64 t, I64 g, Real target, bool unit, bool fromLast, bool endsAtBack, bool belowBoth,
              I64 valueCode, Real& temperature, Real& value) {
  const std::span<const I64> order = rowsOf(std::as_const(u).column0Order, t, g);
  const std::size_t n = listLength(order);
  // A group without rows keeps whatever crossing temperature and value it had.
  if (n == 0) return;
  auto temp = [&](I64 r) { return u.temperatureCopy[at(t, g, r)]; };
  auto c4 = [&](I64 r) { return u.columns[columnAt(t, g, r, kCrossingColumn)]; };
  auto c17 = [&](I64 r) { return u.columns[columnAt(t, g, r, kColumn0Source)]; };
  auto holds = [&](I64 r) {
    return unit ? std::fabs(static_cast<double>(c4(r)) - 1.0) <= 1.0e-6 : std::fabs(static_cast<double>(c4(r))) < 1.0e-6;
  };
  // A row that holds the target within 1e-6 gives the crossing directly. The rows are taken in
  // column-0 order, so the first or last hit is the one with the lowest or highest column 0.
  I64 hit = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (holds(order[k])) {
      hit = order[k];
      if (!fromLast) break;
    }
  }
  // A single row cannot be interpolated, so it stands for the crossing even when its column 4 is
  // not the target.
  if (hit == 0 && n < 2) hit = order[0];
  if (hit == 0) {
    // The two end rows of different temperature.
    const I64 i = endsAtBack ? order[n - 1] : order[0];
    I64 j = 0;
    // Rows at the temperature of the end row are passed over, since they could not show how the
    // temperature changes with column 4.
    for (std::size_t k = 1; k < n && j == 0; ++k) {
      const I64 r = endsAtBack ? order[n - 1 - k] : order[k];
      if (std::fabs(static_cast<double>(temp(r)) - static_cast<double>(temp(i))) >= 1.0e-7) j = r;
    }
    if (j == 0) {
      hit = i;  // every row at one temperature: the end row gives both
    } else {
      // The roles are turned round here: column 4 is the abscissa and temperature the result. Code
      // 20 lets the temperature be negative. With column 4 at 0.8 for 300 and 0.6 for 400, the
      // target 1 gives 300 + (100 / -0.2) * 0.2 = 200; that is below both rows, so with belowBoth
      // set the temperature and the value become 0.
      const Real tc = UMTLINT(target, c4(i), temp(i), c4(j), temp(j), 20);
      const bool outside = belowBoth ? (tc < temp(i) && tc < temp(j)) : (tc > temp(i) && tc > temp(j));
      if (outside) {
        temperature = 0.0f;
        value = 0.0f;
      } else {
        temperature = tc;
        value = UMTLINT(target, c4(i), c17(i), c4(j), c17(j), valueCode);
      }
      return;
    }
  }
  temperature = temp(hit);
  value = c17(hit);
}

}  // namespace

// Works on the columns as the input left them, before UMTPREP copies the temperatures. The
// clearing of rows is skipped for untouched tables, but the parameters are checked in any case,
// because one may have been given for a group that has no rows.
void UMTTIDY() {
  U& u = umattab();
  // Tables the job input left as reset hold no value to clear.
  const bool untouched = sameBytes(u.columns, resetTables().columns) && sameBytes(u.extraColumns, resetTables().extraColumns);
  for (I64 t = 1; t <= U::kTables && !untouched; ++t) {
    for (I64 g = 1; g <= U::kGroups; ++g) {
      for (I64 r = 1; r <= U::kRows; ++r) {
        if (present(u.columns[columnAt(t, g, r, U::kTemperatureColumn)])) continue;
        for (I64 c = 1; c <= U::kColumns; ++c) u.columns[columnAt(t, g, r, c)] = kMissing;
        for (I64 e = 1; e <= U::kExtraColumns; ++e) u.extra(t, g, r, e) = kMissing;
      }
    }
  }
  for (I64 t = 1; t <= U::kTables; ++t) {
    for (I64 g = 1; g <= U::kGroups; ++g) {
      I64 rows = 0;
      for (I64 r = 1; r <= U::kRows; ++r) {
        if (present(u.columns[columnAt(t, g, r, U::kTemperatureColumn)])) ++rows;
      }
      // The groups are taken in rising order, which matters for table 3: if group 1 is empty its
      // parameter is cleared first, and a later group with rows then sets it to 1, so that it
      // survives.
      if (rows == 0) u.parameter(t, g) = kMissing;
      // Table 3 has no key for its parameters: one group with rows makes group 1 exist.
      if (t == 3 && rows > 0) u.parameter(3, 1) = 1.0f;
    }
  }
}

// Clears one table's parameters, crossing temperatures and main columns. Extra columns, crossing
// values and order lists are not touched, so the old lists remain in force until UMTPREP runs
// again.
void UMTCLR(I64 t) {
  if (refuseTable("UMTCLR", t)) return;
  U& u = umattab();
  for (I64 g = 1; g <= U::kGroups; ++g) {
    u.groupParameter[groupAt(t, g)] = kMissing;
    u.unitCrossingTemperature[groupAt(t, g)] = kMissing;
    u.zeroCrossingTemperature[groupAt(t, g)] = kMissing;
    for (I64 r = 1; r <= U::kRows; ++r) {
      u.temperatureCopy[at(t, g, r)] = kMissing;
      u.column0[at(t, g, r)] = kMissing;
      for (I64 c = 1; c <= U::kColumns; ++c) u.columns[columnAt(t, g, r, c)] = kMissing;
    }
  }
}

// Counts groups by their parameter, not by their rows. The result therefore agrees with the rows
// only after UMTTIDY has cleared the parameters of empty groups.
I64 UMTNGRP(I64 t) {
  if (refuseTable("UMTNGRP", t)) return 0;
  const U& u = umattab();
  I64 n = 0;
  for (I64 g = 1; g <= U::kGroups; ++g) {
    if (present(u.groupParameter[groupAt(t, g)])) ++n;
  }
  return n;
}

namespace {
// Insertion sort of entry numbers, not of the values, which stay in place. Missing values are left
// out and the rest of the first n places is 0, which ends the list: the values 300, missing, 100
// give 3, 1, 0. Equal values keep their original order.
void sortList(std::span<I64> list, std::span<const Real> values, const Real* second, std::size_t secondSize, I64 n,
              I64& clash) {
  clash = 0;
  std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
  if (count > list.size() || count > values.size() || (second && count > secondSize)) {
    traceLine("UMTSORT: " + std::to_string(n) + " entries do not fit the list or its values; cut");
    count = std::min({list.size(), values.size(), second ? secondSize : values.size()});
  }
  // Clears only the places in use; places of a longer list beyond n keep their contents, which is
  // why UMTPREP zeroes its row lists itself.
  std::fill_n(list.begin(), count, I64{0});
  std::size_t m = 0;
  for (std::size_t k = 0; k < count; ++k) {
    if (present(values[k])) list[m++] = static_cast<I64>(k + 1);
  }
  for (std::size_t i = 1; i < m; ++i) {
    const I64 key = list[i];
    const Real vk = values[static_cast<std::size_t>(key - 1)];
    std::size_t j = i;
    while (j > 0) {
      const I64 before = list[j - 1];
      const Real vb = values[static_cast<std::size_t>(before - 1)];
      if (vb > vk) {
        list[j] = before;
        --j;
        continue;
      }
      // Equal values with different second values cannot be ordered by the value alone. The sort
      // stops here with the key put back, so the list still names each entry once but may be
      // unsorted; a caller that sees clash = 1 has to build the order another way.
      if (second && vb == vk &&
          second[static_cast<std::size_t>(before - 1)] != second[static_cast<std::size_t>(key - 1)]) {
        list[j] = key;
        clash = 1;
        return;
      }
      break;
    }
    list[j] = key;
  }
}
}  // namespace

void UMTSORT(std::span<I64> list, std::span<const Real> values, I64 n) {
  I64 clash = 0;
  sortList(list, values, nullptr, 0, n, clash);
}

void UMTSORTC(std::span<I64> list, std::span<const Real> values, std::span<const Real> second, I64 n, I64& clash) {
  sortList(list, values, second.data(), second.size(), n, clash);
}

// Straight line through two points, continued beyond them. A missing abscissa leaves the other
// point's value, and equal abscissas give y1, which also avoids a division by zero. Within 2e-5 of
// a point its value is returned exactly, without rounding from the formula. The code only decides
// whether a negative result is allowed.
Real UMTLINT(Real x, Real x1, Real y1, Real x2, Real y2, I64 code) {
  if (evaluation().extraColumnFlag == 1) code = 1;
  double y;
  const double dx = x, dx1 = x1, dx2 = x2;
  if (!present(x2)) {
    y = y1;
  } else if (!present(x1)) {
    y = y2;
  } else if (x1 == x2) {
    y = y1;
  } else if (std::fabs(dx - dx1) < 2.0e-5) {
    y = y1;
  } else if (std::fabs(dx - dx2) < 2.0e-5) {
    y = y2;
  } else {
    y = static_cast<double>(y1) + (static_cast<double>(y2) - y1) / (dx2 - dx1) * (dx - dx1);
  }
  // A line continued too far can turn negative where that has no meaning; the value of the nearer
  // end is then held. From 20 at 100 and 10 at 200, x = 350 gives -5, which becomes 10. Between
  // the points a positive end value is preferred, and 0 is the last resort. The comparisons allow
  // for points given in falling order.
  if (nonNegativeCode(code) && y < 0.0) {
    const bool x1Low = dx1 <= dx2;
    const bool beyondX1 = x1Low ? dx < dx1 : dx > dx1;
    const bool beyondX2 = x1Low ? dx > dx2 : dx < dx2;
    if (beyondX1) {
      y = y1;
    } else if (beyondX2) {
      y = y2;
    } else {
      y = y2 > 0.0f ? y2 : y1;
    }
    if (y < 0.0) y = 0.0;
  }
  return static_cast<Real>(y);
}

// Finds the two list entries around x, comparing in list order, so the values should rise along
// the list. For the values 200, 100, 300 and the list 2, 1, 3, an x of 150 gives rows 2 and 1.
// Below the first entry the first two are returned and above the last the last two, so that
// UMTLINT extrapolates. A 0 in the pair means that there is no such row.
void UMTBRKT(Real x, std::span<const Real> values, std::array<I64, 2>& pair, std::span<const I64> list, I64 n) {
  const std::size_t count = n > 0 ? std::min(static_cast<std::size_t>(n), list.size()) : 0;
  auto entry = [&](std::size_t k) { return k >= 1 && k <= count ? list[k - 1] : I64{0}; };  // k from 1
  for (std::size_t k = 1; k <= count; ++k) {
    const I64 j = list[k - 1];
    if (j <= 0 || static_cast<std::size_t>(j) > values.size()) {
      if (k == 1) {
        pair = {0, 0};
      } else if (k == 2) {
        pair = {entry(1), 0};
      } else {
        pair = {entry(k - 2), entry(k - 1)};
      }
      return;
    }
    if (x <= values[static_cast<std::size_t>(j - 1)]) {
      if (k == 1) {
        pair = {entry(1), entry(2)};
      } else {
        pair = {entry(k - 1), entry(k)};
      }
      return;
    }
  }
  pair = count >= 2 ? std::array<I64, 2>{entry(count - 1), entry(count)}
                    : std::array<I64, 2>{entry(1), I64{0}};
}

Real UMTATX(std::span<const Real> values, Real x, std::span<const Real> abscissa, std::span<const I64> order, I64 g,
            I64 t, I64 c) {
  if (refuseTable("UMTATX", t) || refuseGroup("UMTATX", g)) return kMissing;
  // The number of columns follows from the size of the array, so the same routine serves the main
  // columns and the extra columns.
  const I64 columnsHeld = static_cast<I64>(values.size()) / kCells;
  if (c < 1 || c > columnsHeld || abscissa.size() < static_cast<std::size_t>(kCells) ||
      order.size() < static_cast<std::size_t>(kCells)) {
    traceLine("UMTATX: column " + std::to_string(c) + " is not in the value array; refused");
    return kMissing;
  }
  const std::span<const Real> abs = abscissa.subspan(at(t, g, 1), static_cast<std::size_t>(U::kRows));
  const std::span<const I64> rows = order.subspan(at(t, g, 1), static_cast<std::size_t>(U::kRows));
  std::array<I64, 2> pair{};
  UMTBRKT(x, abs, pair, rows, U::kRows);
  auto value = [&](I64 r) { return values[columnAt(t, g, r, c)]; };
  auto absc = [&](I64 r) { return abscissa[at(t, g, r)]; };
  const I64 a = pair[0], b = pair[1];
  // With one row in the group its value holds for every x; with none the result is kMissing.
  if (a > 0 && b > 0) return UMTLINT(x, absc(a), value(a), absc(b), value(b), c);
  if (a > 0) return value(a);
  if (b > 0) return value(b);
  return kMissing;
}

// Interpolates twice: UMTATX finds a value in each of the two groups around p, then UMTLINT goes
// between the groups. With parameters 10 and 20, group values 5 and 7 and p = 14, the result is 5
// + 0.2 * 4 = 5.8. If only one group has a value, it is used unchanged.
Real UMTEVG(I64 mode, I64 code, Real x, Real p, I64 t) {
  if (refuseTable("UMTEVG", t)) return kMissing;
  U& u = umattab();
  std::array<I64, 2> pair{};
  UMTBRKT(p, std::span<const Real>(u.groupParameter).subspan(groupAt(t, 1), 3), pair,
          std::span<const I64>(u.groupOrder).subspan(groupAt(t, 1), 3), U::kGroups);
  if ((mode == kUmtByTemperature && code == U::kTemperatureColumn) || (mode == kUmtByColumn0 && code == 17)) return x;

  std::array<bool, 2> has{false, false};
  std::array<Real, 2> v{0.0f, 0.0f};
  for (std::size_t k = 0; k < 2; ++k) {
    const I64 g = pair[k];
    if (!validGroup(g)) continue;
    // Codes 101 to 104 are the crossings stored by UMTPREP, one number per group; x plays no part
    // in them.
    if (code >= 101 && code <= 104) {
      const std::size_t gi = groupAt(t, g);
      v[k] = code == 101   ? u.unitCrossingTemperature[gi]
             : code == 102 ? u.zeroCrossingTemperature[gi]
             : code == 103 ? u.unitCrossingValue[gi]
                           : u.zeroCrossingValue[gi];
      has[k] = true;
      continue;
    }
    // The first row by temperature decides whether the group has the column at all. For the
    // columns that UMTPREP fills this is enough, since a positive value in one row leads to values
    // in the other ordered rows too. The test is the same for both modes.
    const I64 first = u.temperatureOrder[at(t, g, 1)];  // the group's first row by temperature
    if (first < 1 || first > U::kRows) continue;
    if (code >= 1 && code <= kLastDataColumn) {
      if (!present(u.columns[columnAt(t, g, first, code)])) continue;
      v[k] = mode == kUmtByTemperature ? UMTATX(u.columns, x, u.temperatureCopy, u.temperatureOrder, g, t, code)
                                       : UMTATX(u.columns, x, u.column0, u.column0Order, g, t, code);
      has[k] = true;
    } else if (code >= 201 && code <= 200 + U::kExtraColumns) {
      const I64 e = code - 200;
      if (!present(u.extra(t, g, first, e))) continue;
      // UMTATX passes the extra column's own number on as the code, and this must not be read as
      // the code of a main column. While the flag is 1, UMTLINT works with code 1 instead and
      // keeps negative values out. Extra columns are looked up along column 0 in either mode.
      evaluation().extraColumnFlag = 1;
      v[k] = UMTATX(u.extraColumns, x, u.column0, u.column0Order, g, t, e);
      evaluation().extraColumnFlag = 0;
      has[k] = true;
    } else {
      traceLine("UMTEVG: evaluation code " + std::to_string(code) + " names no column; no value");
      break;
    }
  }
  // If neither group has a value the result is 0, whereas a refused table gives kMissing; a caller
  // that tests for kMissing does not notice the first case.
  Real result = 0.0f;
  if (has[0] && has[1]) {
    result = UMTLINT(p, u.parameter(t, pair[0]), v[0], u.parameter(t, pair[1]), v[1], code);
  } else if (has[0]) {
    result = v[0];
  } else if (has[1]) {
    result = v[1];
  }
  if (nonNegativeCode(code) && result < 0.0f) result = 0.0f;
  return result;
}

Real UMTEVAL(I64 mode, I64 code, Real x, Real p, I64 t) {
  if (mode == kUmtByColumn0 || code > kLastDataColumn) return UMTEVG(mode, code, x, p, t);
  if (mode == kUmtByTemperature && code == U::kTemperatureColumn) return x;
  // x is a temperature: find the column-17 value at which the temperature is x, by bisection
  // within 20 % of the column-17 value that the temperature gives.
  const Real c = UMTEVG(kUmtByTemperature, 17, x, p, t);
  // The temperature gives only a first estimate, because groups interpolated at one temperature
  // and at one column-17 value differ. An estimate of 100 is searched from 80 to 120. If the
  // wanted temperature is not reached there, the search closes in on one end and no failure is
  // reported.
  Real low = 0.8f * c;
  Real high = 1.2f * c;
  const bool rising = UMTEVG(kUmtByColumn0, 20, high, p, t) > UMTEVG(kUmtByColumn0, 20, low, p, t);
  Real mid = low;
  constexpr int kMaxSteps = 100;
  for (int step = 1; step <= kMaxSteps; ++step) {
    mid = low + (high - low) * 0.5f;
    const Real temperature = UMTEVG(kUmtByColumn0, 20, mid, p, t);
    if (std::fabs(static_cast<double>(temperature) - x) < 0.001) break;
    const bool notAbove = temperature <= x;
    // Keeps the half that holds x whichever way temperature runs. If it falls with column 17 and
    // the middle is too hot, both flags are false, so low moves up towards cooler values.
    if (rising == notAbove) {
      low = mid;
    } else {
      high = mid;
    }
    if (std::fabs(static_cast<double>(high) - low) < 1.0e-7) break;
  }
  return UMTEVG(kUmtByColumn0, code, mid, p, t);
}

// Here x is a column-17 value, not a temperature. Extra column 2 becomes code 202.
Real UMTEVX(I64 e, Real x, Real p, I64 t) { return UMTEVAL(kUmtByColumn0, e + 200, x, p, t); }

namespace {
// Accepts the two ends in either order, as temperature may rise or fall along column 0. The margin
// of 0.001 keeps a temperature that equals an end from being lost to rounding.
bool within(Real temperature, Real a, Real b) {
  const double tt = temperature;
  return (tt >= a - 0.001 && tt <= b + 0.001) || (tt >= b - 0.001 && tt <= a + 0.001);
}
}  // namespace

// Searches from the lowest column 0 upwards and takes the first pair of rows that encloses the
// temperature; UMTWLKD searches from the top. They differ when the temperature turns: with 100,
// 200, 100 at column 0 of 10, 20, 30, a temperature of 150 gives 15 here and 25 there. Outside all
// pairs the result is kMissing, without extrapolation. Group 0 is UMTBRKT's mark for no group and
// is not traced.
Real UMTWLKU(Real temperature, I64 g, I64 t) {
  if (g == 0) return kMissing;
  if (refuseTable("UMTWLKU", t) || refuseGroup("UMTWLKU", g)) return kMissing;
  const U& u = umattab();
  const std::span<const I64> order = rowsOf(u.column0Order, t, g);
  const std::size_t n = listLength(order);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const I64 i = order[k], j = order[k + 1];
    const Real ti = u.temperatureCopy[at(t, g, i)], tj = u.temperatureCopy[at(t, g, j)];
    if (within(temperature, ti, tj))
      return UMTLINT(temperature, ti, u.column0[at(t, g, i)], tj, u.column0[at(t, g, j)], 19);
  }
  return kMissing;
}

Real UMTWLKD(Real temperature, I64 g, I64 t) {
  if (g == 0) return kMissing;
  if (refuseTable("UMTWLKD", t) || refuseGroup("UMTWLKD", g)) return kMissing;
  const U& u = umattab();
  const std::span<const I64> order = rowsOf(u.column0Order, t, g);
  const std::size_t n = listLength(order);
  // Without this test an empty list would make n - 1 wrap round to a huge unsigned index.
  if (n < 2) return kMissing;
  for (std::size_t k = n - 1; k >= 1; --k) {
    const I64 i = order[k], j = order[k - 1];
    const Real ti = u.temperatureCopy[at(t, g, i)], tj = u.temperatureCopy[at(t, g, j)];
    if (within(temperature, ti, tj))
      return UMTLINT(temperature, ti, u.column0[at(t, g, i)], tj, u.column0[at(t, g, j)], 103);
  }
  return kMissing;
}

// The inverse lookup: from a temperature to column 0, in each of the two groups around p and then
// between them. Direction 1 searches upwards, any other value downwards. A group that does not
// reach the temperature is left out, and the other group's result is then used without a
// correction for p.
Real UMTEVZ(Real temperature, Real p, I64 t, I64 direction) {
  if (refuseTable("UMTEVZ", t)) return kMissing;
  U& u = umattab();
  std::array<I64, 2> pair{};
  UMTBRKT(p, std::span<const Real>(u.groupParameter).subspan(groupAt(t, 1), 3), pair,
          std::span<const I64>(u.groupOrder).subspan(groupAt(t, 1), 3), U::kGroups);
  auto walk = [&](I64 g) {
    if (!validGroup(g)) return kMissing;
    return direction == 1 ? UMTWLKU(temperature, g, t) : UMTWLKD(temperature, g, t);
  };
  const Real va = walk(pair[0]);
  const Real vb = walk(pair[1]);
  if (present(va) && present(vb)) return UMTLINT(p, u.parameter(t, pair[0]), va, u.parameter(t, pair[1]), vb, 19);
  if (present(va)) return va;
  if (present(vb)) return vb;
  return kMissing;
}

namespace {
// Takes the ends of the order list, not the smallest and largest value. Where UMTPREP had to order
// the temperatures by column 0, low and high are therefore the first and last row's temperatures
// and low may be the greater. Both are kMissing for an empty group; a group number above the limit
// is not traced.
void range(const std::array<Real, static_cast<std::size_t>(kCells)>& abscissa,
           const std::array<I64, static_cast<std::size_t>(kCells)>& order, Real& low, Real& high, I64 g, I64 t,
           const char* routine) {
  low = kMissing;
  high = kMissing;
  if (g > U::kGroups) return;
  if (refuseTable(routine, t) || refuseGroup(routine, g)) return;
  const std::span<const I64> list = rowsOf(order, t, g);
  const std::size_t n = listLength(list);
  if (n == 0) return;
  low = abscissa[at(t, g, list[0])];
  high = abscissa[at(t, g, list[n - 1])];
}
}  // namespace

void UMTTRNG(Real& low, Real& high, I64 g, I64 t) {
  const U& u = umattab();
  range(u.temperatureCopy, u.temperatureOrder, low, high, g, t, "UMTTRNG");
}

void UMTZRNG(Real& low, Real& high, I64 g, I64 t) {
  const U& u = umattab();
  range(u.column0, u.column0Order, low, high, g, t, "UMTZRNG");
}

// Returns 0 if temperature runs one way along column 0 in the groups present, 1 if it turns, and 2
// if two neighbouring rows lie within 0.001. The first finding ends the search. Temperatures 100,
// 200, 150 give the steps up and down, hence 1; in that case the direction given to UMTEVZ
// matters.
I64 UMTMONO(I64 t) {
  if (refuseTable("UMTMONO", t)) return 0;
  const U& u = umattab();
  for (I64 g = 1; g <= U::kGroups; ++g) {
    if (!present(u.groupParameter[groupAt(t, g)])) continue;
    const std::span<const I64> order = rowsOf(u.column0Order, t, g);
    const std::size_t n = listLength(order);
    int direction = 0;
    for (std::size_t k = 0; k + 1 < n; ++k) {
      const double a = u.temperatureCopy[at(t, g, order[k])];
      const double b = u.temperatureCopy[at(t, g, order[k + 1])];
      if (std::fabs(b - a) <= 0.001) return 2;
      const int step = b > a ? 1 : -1;
      if (direction == 0) {
        direction = step;
      } else if (step != direction) {
        return 1;
      }
    }
  }
  return 0;
}

// The order of the steps matters. Rows are removed before sorting so that they get into no list,
// and before gap filling so that a filled value cannot make an empty row look used. Filling needs
// the temperature order, and the crossings need the group and column-0 orders.
void UMTPREP() {
  U& u = umattab();
  // 1. Temperature copy and column 0.
  for (I64 t = 1; t <= U::kTables; ++t) {
    for (I64 g = 1; g <= U::kGroups; ++g) {
      for (I64 r = 1; r <= U::kRows; ++r) {
        const Real temperature = u.columns[columnAt(t, g, r, U::kTemperatureColumn)];
        u.temperatureCopy[at(t, g, r)] = temperature;
        if (present(temperature)) {
          u.column0[at(t, g, r)] = u.columns[columnAt(t, g, r, kColumn0Source)];
        } else {
          u.column0[at(t, g, r)] = kMissing;
          u.columns[columnAt(t, g, r, kColumn0Source)] = kMissing;
        }
      }
    }
  }
  // 2. Rows with a temperature and nothing else leave the order; of two rows with one
  // temperature and the same values the earlier goes.
  for (I64 t = 1; t <= U::kTables; ++t) {
    for (I64 g = 1; g <= U::kGroups; ++g) {
      if (!present(u.groupParameter[groupAt(t, g)])) continue;
      for (I64 r = 1; r <= U::kRows; ++r) {
        const Real temperature = u.temperatureCopy[at(t, g, r)];
        if (!present(temperature)) continue;
        if (!anyValue(u, t, g, r)) {
          // Column 17 is missing too in such a row, so column 0 already is and only the
          // temperature has to go.
          u.temperatureCopy[at(t, g, r)] = kMissing;
          continue;
        }
        if (r == U::kRows) continue;
        for (I64 s = r + 1; s <= U::kRows; ++s) {
          const Real other = u.temperatureCopy[at(t, g, s)];
          if (!present(other) || other != temperature) continue;
          if (sameValues(u, t, g, r, s)) removeRow(u, t, g, r);
          // Only the next row with the same temperature is compared, whether or not it matches. Of
          // three equal rows the first is removed against the second and the second against the
          // third, so the last remains.
          break;
        }
      }
    }
  }
  // 3-4. Order lists.
  for (I64 t = 1; t <= U::kTables; ++t) {
    for (I64 g = 1; g <= U::kGroups; ++g) {
      u.groupOrder[groupAt(t, g)] = 0;
      const std::span<I64> byTemperature = rowsOf(u.temperatureOrder, t, g);
      const std::span<I64> byColumn0 = rowsOf(u.column0Order, t, g);
      std::fill(byTemperature.begin(), byTemperature.end(), I64{0});
      std::fill(byColumn0.begin(), byColumn0.end(), I64{0});
      UMTSORT(byColumn0, rowsOf(std::as_const(u).column0, t, g), U::kRows);
      I64 clash = 0;
      UMTSORTC(byTemperature, rowsOf(std::as_const(u).temperatureCopy, t, g), rowsOf(std::as_const(u).column0, t, g),
               U::kRows, clash);
      if (clash == 1) {
        // One temperature with two column-0 values: the rows follow column 0, from the
        // highest for table 1.
        const std::size_t m = listLength(byColumn0);
        std::fill(byTemperature.begin(), byTemperature.end(), I64{0});
        // Column-0 order 3, 1, 2 becomes 2, 1, 3 for table 1 and is taken as it is for the other
        // tables. The temperatures may then not rise along the list.
        for (std::size_t k = 0; k < m; ++k) byTemperature[k] = t == 1 ? byColumn0[m - 1 - k] : byColumn0[k];
      }
    }
  }
  for (I64 t = 1; t <= U::kTables; ++t) {
    // Groups without a parameter are left out, so the evaluation and the crossings below pass them
    // by.
    UMTSORT(groupsOf(u.groupOrder, t), std::span<const Real>(u.groupParameter).subspan(groupAt(t, 1), 3), U::kGroups);
  }
  // 5. Gap filling.
  for (I64 t = 1; t <= U::kTables; ++t) {
    for (I64 g = 1; g <= U::kGroups; ++g) {
      for (I64 c = 5; c <= 16; ++c) fillGaps(u, t, g, c);
      fillGaps(u, t, g, 21);
    }
  }
  // 6. Crossings of column 4 with 1 and with 0, tables 1 and 2.
  for (I64 t = 1; t <= 2; ++t) {
    const std::span<const I64> groups = std::span<const I64>(u.groupOrder).subspan(groupAt(t, 1), 3);
    for (std::size_t k = 0; k < groups.size() && groups[k] != 0; ++k) {
      const I64 g = groups[k];
      if (!validGroup(g)) break;
      const std::size_t gi = groupAt(t, g);
      // The tables are searched from opposite ends. In table 1 the crossing of 1 takes the last
      // row holding it, else a line through the first rows, and the crossing of 0 takes the first
      // row holding it, else a line through the last rows; table 2 does the reverse. Codes 103 and
      // 104 keep the interpolated column-17 values from being negative.
      crossing(u, t, g, 1.0f, true, t == 1, t == 2, true, 103, u.unitCrossingTemperature[gi], u.unitCrossingValue[gi]);
      crossing(u, t, g, 0.0f, false, t == 2, t == 1, false, 104, u.zeroCrossingTemperature[gi],
               u.zeroCrossingValue[gi]);
    }
  }
}

}  // namespace durno
