// PRP: the one routine through which the engine obtains the stored data of a material (its
// header words, the second block, its texts and the values of its temperature tables).
//
// By the material number it hands the request to the EN (24000-26999) or JIS (27000-29999)
// material library, to the host's ASME library when the host says so, or reads the engine's
// own material files: pairs of a record file of 1220-byte records and an index of material
// numbers (materials/material_record.hpp). It keeps the last ten records it read, converts
// the stored values into the unit system and currency asked for, and interpolates the
// temperature tables.
#pragma once

#include <span>

#include "frame/records.hpp"

namespace durno {

// selector: the record selector (its integer part): 1 header words 1-30, 2-30 thirty words
//   from that word, 31-60 the second block, 61-120 texts, 121-305 temperature tables
//   (121 conductivity, 146 allowable stress, 181 yield, 206 expansion, 231 modulus,
//   251 sixth table, 281 tensile; 191 the yield table for numbers 2000-3999 and 12000-13999).
// mode: the fetch mode 0-4 (the engine's callers pass 0).
// unitSystem: 1 US customary, 2 SI, 3 metric; temperature in that system (deg F or deg C).
// textSet: 1 or 2; currency: the currency code 1-9 asked for (below 1 counts as 1).
// values: at least 30 reals; a selector writes only the values it answers.
// status: 0 found, 1 temperature outside the table (or no table), 2 not found or unreadable.
// text: the 80-character text area; a text selector writes its characters at its start.
void PRP(Real selector, Real mode, Real unitSystem, Real textSet, Real currency, I64 material, Real temperature,
         std::span<Real> values, I64& status, std::span<char> text);

}  // namespace durno
