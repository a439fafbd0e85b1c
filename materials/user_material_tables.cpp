#include "materials/user_material_tables.hpp"

#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"

namespace durno {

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

Real& UserMaterialTables::extra(I64 table, I64 group, I64 row, I64 extraColumn) {
  if (!inRange(table, group, row, 1) || extraColumn < 1 || extraColumn > kExtraColumns)
    recordBoundsFailure("user material extra column", static_cast<std::size_t>(extraColumn), kExtraColumns);
  return extraColumns[cell(table, group, row) +
                      static_cast<std::size_t>(kRows * kGroups * kTables * (extraColumn - 1))];
}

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

void UMTRESET() {
  UserMaterialTables& t = umattab();
  t.groupParameter.fill(UserMaterialTables::kMissing);
  t.unitCrossingTemperature.fill(UserMaterialTables::kMissing);
  t.zeroCrossingTemperature.fill(UserMaterialTables::kMissing);
  t.temperatureCopy.fill(UserMaterialTables::kMissing);
  t.column0.fill(UserMaterialTables::kMissing);
  t.columns.fill(UserMaterialTables::kMissing);
  t.extraColumns.fill(UserMaterialTables::kMissing);
}

void UMTTIDY() { logStubCall("UMTTIDY"); }

}  // namespace durno
