// Two shared records of the flange design that the flange report, the floating head and the
// nozzle checks read: BOLTTORQ, the bolt assembly stress and tightening torque by bolted joint,
// and LFRIGRES, the rigidity results of loose flanges and rings.
//
// Both are kept storage of the run state: zero at the start of every run, never cleared
// within it, so the report pass reads what the calculation pass stored.
#pragma once

#include <array>
#include <cstddef>

#include "frame/engine_state.hpp"
#include "frame/records.hpp"

namespace durno {

// BOLTTORQ: thirty arrays of seven reals and one array of seven 8-byte integers. Slot = the
// joint's component number - 16 (components 17-23 give slots 1-7). Stresses in the job's
// stress unit, lengths and areas in the job's units.
struct BoltTorqueRecord {
  static constexpr std::size_t kSlots = 7;
  static constexpr std::size_t kRealFields = 30;
  static constexpr I64 kFirstJoint = 17;
  static constexpr I64 kLastJoint = 23;

  std::array<std::array<Real, kSlots>, kRealFields> fields{};
  std::array<I64, kSlots> boltCount{};  // field 31: number of bolts

  // Field 1-30 of slot 1-7.
  Real& operator()(std::size_t field, std::size_t slot) {
    check(field, slot);
    return fields[field - 1][slot - 1];
  }
  Real operator()(std::size_t field, std::size_t slot) const {
    check(field, slot);
    return fields[field - 1][slot - 1];
  }
  I64& bolts(std::size_t slot) {
    check(1, slot);
    return boltCount[slot - 1];
  }

 private:
  static void check(std::size_t field, std::size_t slot) {
    if (field < 1 || field > kRealFields) recordBoundsFailure("BOLTTORQ field", field, kRealFields);
    if (slot < 1 || slot > kSlots) recordBoundsFailure("BOLTTORQ slot", slot, kSlots);
  }
};

// The fields of BOLTTORQ.
namespace Bolttorq {
inline constexpr std::size_t kBoltDiameter = 1;          // bolt nominal diameter d
inline constexpr std::size_t kBoltRootArea = 2;          // root area of one bolt Ab1
inline constexpr std::size_t kMaximumBoltStress = 3;     // Sbmax (after the user value)
inline constexpr std::size_t kMinimumBoltStress = 4;     // Sbmin (after the user value)
inline constexpr std::size_t kGasketArea = 5;            // Ag
inline constexpr std::size_t kTargetGasketStress = 6;    // SgT
inline constexpr std::size_t kSelectedBoltStress = 7;    // Sbsel
inline constexpr std::size_t kTorque = 8;                // tightening torque (ft-lb, N-m or kgf-m)
inline constexpr std::size_t kFlangeLimitStress = 9;     // Sfmax (after the user value)
inline constexpr std::size_t kGasketThickness = 10;      // gasket thickness as passed
inline constexpr std::size_t kMinimumSeatingStress = 11; // Sgmin-S
inline constexpr std::size_t kMinimumOperatingStress = 12;  // Sgmin-O
inline constexpr std::size_t kMaximumGasketStress = 13;  // Sgmax
inline constexpr std::size_t kTargetBoltStress = 14;     // SbT, bolt stress from the target gasket stress
inline constexpr std::size_t kAfterMaximum = 15;         // stress after the Sbmax limit
inline constexpr std::size_t kAfterMinimum = 16;         // stress after the Sbmin limit
inline constexpr std::size_t kAfterFlangeLimit = 17;     // stress after the Sfmax limit
inline constexpr std::size_t kGasketRotation = 18;       // maximum permitted gasket rotation (0: not given)
inline constexpr std::size_t kFlangeRotation = 19;       // flange rotation at the flange limit (0: not given)
inline constexpr std::size_t kSeatingCheck = 20;         // check value 1: least bolt stress for seating
inline constexpr std::size_t kOperatingCheck = 21;       // check value 2: least bolt stress for operation
inline constexpr std::size_t kGasketCrushCheck = 22;     // check value 3: largest bolt stress for the gasket
inline constexpr std::size_t kSeatingFlag = 23;          // 1 pass, 2 fail
inline constexpr std::size_t kOperatingFlag = 24;        // 1 pass, 2 fail
inline constexpr std::size_t kGasketCrushFlag = 25;      // 1 pass, 2 fail
inline constexpr std::size_t kRotationCheck = 26;        // flange rotation check value
inline constexpr std::size_t kRotationFlag = 27;         // 1 pass, 2 fail, 3 not checked
inline constexpr std::size_t kPressureDiameter = 28;     // gasket inside diameter G of the pressure load
inline constexpr std::size_t kRelaxationFactor = 29;     // gasket relaxation factor phi_g
inline constexpr std::size_t kPi = 30;                   // pi as passed
// Check flags.
inline constexpr Real kPass = 1.0f;
inline constexpr Real kFail = 2.0f;
inline constexpr Real kNotChecked = 3.0f;
}  // namespace Bolttorq

// LFRIGRES: twelve two-slot arrays, slot 1 for component 24 and slot 2 for component 25; all
// single-precision reals but the method flag RJMETH, 8-byte integers.
struct LooseFlangeRigidityRecord {
  static constexpr std::size_t kSlots = 2;
  std::array<Real, kSlots> RJK{};       // K, outside to inside diameter of the ring
  std::array<Real, kSlots> RJKL{};      // KL, the rigidity factor of loose flanges
  std::array<Real, kSlots> RJE{};       // E at design temperature, in full stress units
  std::array<Real, kSlots> RJJ{};       // rigidity index J
  std::array<Real, kSlots> RJTHK{};     // thickness at which J was evaluated
  std::array<Real, kSlots> RJMFAC{};    // first factor of the moment
  std::array<Real, kSlots> RJMOM{};     // second factor of the moment (the whole moment of a body ring)
  std::array<Real, kSlots> RJTRAISE{};  // raised thickness (0 when not raised)
  std::array<Real, kSlots> RJBSPC{};    // a further input of the floating-head routine
  std::array<Real, kSlots> RJTCA{};     // thickness plus allowance
  std::array<I64, kSlots> RJMETH{};     // method flag
  std::array<Real, kSlots> RJTUSER{};   // user-based thickness

  // The slot of a component: 1 for 24, 2 for 25, 0 for any other.
  static constexpr std::size_t slotOf(I64 component) { return component == 24 ? 1 : component == 25 ? 2 : 0; }
};

inline BoltTorqueRecord& bolttorq() { return engine().kept<BoltTorqueRecord>(); }
inline LooseFlangeRigidityRecord& lfrigres() { return engine().kept<LooseFlangeRigidityRecord>(); }

}  // namespace durno
