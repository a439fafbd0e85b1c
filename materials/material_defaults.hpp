// The materials front end of the setup: replaces material family codes (1-50) in the setup
// block, and in the materials of the flange-factor configuration, by database material
// numbers from the material defaults table of the job's design code.
#pragma once

#include "frame/records.hpp"

namespace durno {

// The material defaults table: one record of 100 rows of 25 reals; the material of family
// code f for the part kind of column c is word 25 (f - 1) + c.
inline constexpr I64 kMaterialDefaultsRows = 100;
inline constexpr I64 kMaterialDefaultsColumns = 25;
inline constexpr I64 kMaterialDefaultsWords = kMaterialDefaultsRows * kMaterialDefaultsColumns;  // 10000 bytes

// Called once per run by SETUP, after the per-type setup routine. Reads the table file of
// the design code (N_MTLCDP for design code 2, N_MTLDIN for 3, N_MTLDEF otherwise) when
// no table is held or the one held came from another file.
void MTLSETUP();

// The table word of a family code (its whole part) and a column: 25 (f - 1) + column.
I64 MTLIDX(Real family, I64 column);

// The material block of the flange-factor configuration, which MTLSETUP fills from input
// items of the bolting, gasket, flange and shell materials, in that order, with family
// codes replaced. The flange-factor calculation reads it.
struct FlangeFactorMaterials {
  Words<4> words;
  Real bolting() const { return words(1); }
  Real gasket() const { return words(2); }
  Real flange() const { return words(3); }
  Real shell() const { return words(4); }
};
FlangeFactorMaterials& flangeFactorMaterials();

}  // namespace durno
