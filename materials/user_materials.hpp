// User-entered materials: the material numbers 480-499 are twenty slots for materials that
// the user defines while the run goes on. The first request for a slot shows the
// user-material form (name, kind, standard group, price, density, external-pressure chart);
// a later request for a value the slot does not yet hold asks for it with the single-answer
// prompt. What was entered is kept in the run's scratch file FORT54, one 344-byte record per
// slot, so that each value is asked once. A declined question takes the value of the
// fall-back material 1107 and keeps it as if it had been entered.
#pragma once

#include <array>

#include "frame/records.hpp"

namespace durno {

inline constexpr I64 kFirstUserMaterial = 480;
inline constexpr I64 kLastUserMaterial = 499;
inline constexpr I64 kUserMaterialSlots = 20;
inline constexpr I64 kUserMaterialUnit = 54;

// One record of FORT54 (record m - 479 for material m), as it lies in the file.
//   name     the first 24 characters of the name typed in the form
//   1-10     temperatures at which values are held (0: a free slot)
//   11-20    allowable stress at temperature slot k = word - 10
//   21-30    mean coefficient of thermal expansion (slot word - 20)
//   31-40    yield strength (slot word - 30)
//   41-50    modulus of elasticity (slot word - 40)
//   51-60    tensile strength (slot word - 50)
//   62 price, 64 density, 65 standard group, 66 product class, 67-72 second-block values,
//   78 external-pressure chart code, 80 the material number; 61, 63, 73-77, 79 unused (0)
// A value word of 0 is a value not yet known.
struct UserMaterialRecord {
  std::array<char, 24> name;
  Words<80> w;
};
static_assert(sizeof(UserMaterialRecord) == 344, "a FORT54 record is 344 bytes");

// Answers property code `code` (the codes of PROP) of user material `material` (480-499
// after truncation) at `temperature` (job units) in MATPROP, where PROP would put the answer
// of a database material. unitSystem: 1 US customary, 2 SI, 3 metric. A code of 0 or below
// defines the slots of every component material 480-499 not yet defined and answers nothing.
void K_PROPDM(I64 code, Real material, Real temperature, Real unitSystem);

}  // namespace durno
