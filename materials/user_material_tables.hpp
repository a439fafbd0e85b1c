// The user material property tables (UMATTAB): up to three tables, each of up to three
// groups (a group is tied to a group parameter) of up to 23 rows of 21 property columns,
// column 20 being the row's temperature. The job input reader fills them from the job file;
// UMTRESET marks everything missing before it reads and UMTTIDY completes the tables when
// it stops.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "frame/records.hpp"

namespace durno {

struct UserMaterialTables {
  // A constructor of its own: a value-initialised record (kept<T>()) is then set once by its
  // member initialisers, not zeroed whole first.
  UserMaterialTables() {}
  static constexpr I64 kRows = 23;
  static constexpr I64 kGroups = 3;
  static constexpr I64 kTables = 3;
  static constexpr I64 kColumns = 21;
  static constexpr I64 kExtraColumns = 50;
  static constexpr I64 kTemperatureColumn = 20;
  // The missing marker: an entry equal to it holds no value.
  static constexpr Real kMissing = -1.0e35f;

  // Arrays are laid out row fastest, then group, then table, then column.
  std::array<Real, kRows * kGroups * kTables> temperatureCopy{};
  std::array<Real, kGroups * kTables> groupParameter{};
  std::array<Real, kRows * kGroups * kTables> column0{};
  std::array<Real, kRows * kGroups * kTables * kColumns> columns{};
  std::array<I64, kRows * kGroups * kTables> temperatureOrder{};
  std::array<I64, kGroups * kTables> groupOrder{};
  std::array<I64, kRows * kGroups * kTables> column0Order{};
  std::array<Real, kGroups * kTables> unitCrossingTemperature{};
  std::array<Real, kGroups * kTables> zeroCrossingTemperature{};
  std::array<Real, kGroups * kTables> unitCrossingValue{};
  std::array<Real, kGroups * kTables> zeroCrossingValue{};
  std::array<Real, kRows * kGroups * kTables * kExtraColumns> extraColumns{};

  // Whether (table, group, row, column) lie in the tables; every accessor refuses the rest.
  static bool inRange(I64 table, I64 group, I64 row, I64 column) {
    return table >= 1 && table <= kTables && group >= 1 && group <= kGroups && row >= 1 && row <= kRows &&
           column >= 1 && column <= kColumns;
  }
  static std::size_t cell(I64 table, I64 group, I64 row) {
    return static_cast<std::size_t>((row - 1) + kRows * ((group - 1) + kGroups * (table - 1)));
  }

  // Property column 1-21 of a row (read and written); outside the tables: bounds failure.
  Real& value(I64 table, I64 group, I64 row, I64 column);
  Real value(I64 table, I64 group, I64 row, I64 column) const;
  Real& extra(I64 table, I64 group, I64 row, I64 extraColumn);
  Real& parameter(I64 table, I64 group);
  Real parameter(I64 table, I64 group) const;
};

// The run's user material tables.
UserMaterialTables& umattab();

// Marks every entry that the job input can fill, the group parameters and the crossings
// missing.
void UMTRESET();

// Completes the tables after the job input was read: a row without a temperature loses
// every value, a group without rows loses its parameter, and table 3 (which has no key for
// its parameters) gets the parameter 1.0 for group 1 when any of its groups has a row.
void UMTTIDY();

// --- Preparation and evaluation of the tables. Nothing in a run reads the tables after
// UMTTIDY; these routines serve a caller that prepares the tables once (UMTPREP) and then
// evaluates them. Tables, groups, rows and columns out of range are refused with a trace
// line and give the missing marker (or 0 for a count). ---

// Evaluation codes: 1-21 a column (20 the temperature); 101 the unit-crossing temperature,
// 102 the zero-crossing temperature, 103 the unit-crossing value, 104 the zero-crossing value
// (column 17 where column 4 reaches 1 or 0); 201-250 extra column code - 200.
// Modes: 1 the abscissa x is the temperature; 2 it is the column-17 value (column 0).
inline constexpr I64 kUmtByTemperature = 1;
inline constexpr I64 kUmtByColumn0 = 2;

// Order lists, column 0 and the temperature copy, removal of empty and repeated rows, gap
// filling of columns 5-16 and 21, and the crossings of column 4 in tables 1 and 2.
void UMTPREP();

// A column (or crossing) of table t at x, interpolated between the groups by the group
// parameter p. Mode 1 with a column other than 20 goes through column 17 by bisection.
Real UMTEVAL(I64 mode, I64 code, Real x, Real p, I64 t);
Real UMTEVG(I64 mode, I64 code, Real x, Real p, I64 t);
// Extra column e (1-50) at the column-17 value x.
Real UMTEVX(I64 e, Real x, Real p, I64 t);
// Column 0 at the temperature T, walking the rows upward (direction 1) or downward.
Real UMTEVZ(Real temperature, Real p, I64 t, I64 direction);
Real UMTWLKU(Real temperature, I64 g, I64 t);
Real UMTWLKD(Real temperature, I64 g, I64 t);

// One group's column c at x. values: a whole column array laid out as UserMaterialTables
// lays it (columns or extraColumns); abscissa and order: arrays of 23 x 3 x 3 entries (the
// temperature copy with the temperature order, or column 0 with the column-0 order).
Real UMTATX(std::span<const Real> values, Real x, std::span<const Real> abscissa, std::span<const I64> order, I64 g,
            I64 t, I64 c);

// Linear interpolation through (x1, y1) and (x2, y2) at x, guarded: a missing x2 gives y1,
// a missing x1 y2, x1 = x2 y1, x within 2E-5 of x1 y1 and of x2 y2. For a code that never
// gives a negative value (below 20, 21, above 102) a negative result is replaced by the end
// value on that side, then by 0. While an extra column is evaluated the code counts as 1.
Real UMTLINT(Real x, Real x1, Real y1, Real x2, Real y2, I64 code);

// The two entries of an ascending order list (of n places, ended by the first 0) whose
// values (values[entry - 1]) bracket x: x below the first value takes the first interval, x
// above the last value the last; 0 stands for no entry.
void UMTBRKT(Real x, std::span<const Real> values, std::array<I64, 2>& pair, std::span<const I64> list, I64 n);

// Lowest and highest temperature (UMTTRNG) or column-0 value (UMTZRNG) of group g of table
// t; missing when the group has none.
void UMTTRNG(Real& low, Real& high, I64 g, I64 t);
void UMTZRNG(Real& low, Real& high, I64 g, I64 t);

// 0 when every group's temperatures run one way along its column-0 order, 1 when they
// turn, 2 when two consecutive temperatures lie within 0.001 of each other.
I64 UMTMONO(I64 t);
// The number of groups of table t with a parameter.
I64 UMTNGRP(I64 t);
// Marks table t missing (parameters, crossing temperatures, temperature copy, column 0 and
// columns 1-21).
void UMTCLR(I64 t);

// Order list of the present values 1..n by ascending value (equal values keep their
// order). UMTSORTC does the same and stops with clash = 1 at two equal values whose second
// values differ.
void UMTSORT(std::span<I64> list, std::span<const Real> values, I64 n);
void UMTSORTC(std::span<I64> list, std::span<const Real> values, std::span<const Real> second, I64 n, I64& clash);

}  // namespace durno
