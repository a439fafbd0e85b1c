// The user material property tables (UMATTAB): up to three tables, each of up to three
// groups (a group is tied to a group parameter) of up to 23 rows of 21 property columns,
// column 20 being the row's temperature. The job input reader fills them from the job file;
// UMTRESET marks everything missing before it reads and UMTTIDY completes the tables when
// it stops.
#pragma once

#include <array>
#include <cstddef>

#include "frame/records.hpp"

namespace durno {

struct UserMaterialTables {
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

// Completes the tables after the job input was read (rows without a temperature, groups
// without rows). Stand-in until the user material tables are built.
void UMTTIDY();

}  // namespace durno
