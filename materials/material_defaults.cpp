#include "materials/material_defaults.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"

namespace durno {

namespace {

constexpr I64 kTableUnit = 64;
constexpr I64 kTableBytes = kMaterialDefaultsWords * 4;
constexpr Real kLastFamilyCode = 50.0f;

// Columns of the table by the kind of part.
constexpr I64 kDiameterLimit = 1;  // inches: a shell up to it takes column 2, a larger one column 3
constexpr I64 kShellPipe = 2;
constexpr I64 kShellPlate = 3;
constexpr I64 kFrontTubesheet = 5;
constexpr I64 kGeneral = 6;
constexpr I64 kGasket = 7;
constexpr I64 kTubes = 8;
constexpr I64 kForged = 12;
constexpr I64 kBolting = 13;
constexpr I64 kForgedParts = 14;

// Material numbers reach 15999 and diameter limits are a few hundred inches.
constexpr Real kLargestTableValue = 1.0e6f;

// The table held for the run, and the file it came from ("" when none was read).
struct MaterialDefaultsState {
  Words<static_cast<std::size_t>(kMaterialDefaultsWords)> table;
  std::string loadedFrom;
};

MaterialDefaultsState& held() { return engine().kept<MaterialDefaultsState>(); }

std::string_view tableFileOf(Real designCode) {
  switch (wholePart(designCode)) {
    case 2:
      return "N_MTLCDP";
    case 3:
      return "N_MTLDIN";
    default:
      return "N_MTLDEF";
  }
}

// Reads the table file; on any failure the table holds nothing (all 0) and no file counts as
// read, so the next call tries again.
void loadTable(MaterialDefaultsState& s, std::string_view name) {
  s.table.clear();
  s.loadedFrom.clear();
  I64 status = 0;
  OPENCL(1, kTableUnit, name, "PDA", 4, kTableBytes, 1, "DUDFORZZ", status);
  if (!unitIsOpen(kTableUnit)) {
    traceLine("MTLSETUP: " + std::string(name) + ".PDA does not open; family codes give no material");
    return;
  }
  const Io io = readRecord(kTableUnit, 1, s.table.bytes());
  OPENCL(2, kTableUnit, name, "PDA", 4, kTableBytes, 1, "DUDFORZZ", status);
  if (io != Io::Ok) {
    s.table.clear();
    traceLine("MTLSETUP: " + std::string(name) + ".PDA holds no whole table of " + std::to_string(kTableBytes) +
              " bytes; family codes give no material");
    return;
  }
  // Every word is a material number or a diameter limit: a NaN, an infinity or a value beyond
  // any of them is a damaged file, and a family code must then give no material rather than
  // whatever the damage left there.
  for (std::size_t k = 1; k <= s.table.size(); ++k) {
    const Real v = s.table(k);
    if (std::isfinite(v) && std::fabs(v) <= kLargestTableValue) continue;
    s.table.clear();
    const std::string line = "KOVAL - " + std::string(name) + ".PDA: word " + std::to_string(k) +
                             " is not a number the file can hold";
    HostConsoleLine(line.c_str());
    traceLine("MTLSETUP: " + line.substr(8) + "; family codes give no material");
    return;
  }
  s.loadedFrom = std::string(name);
}

class FamilyCodes {
 public:
  FamilyCodes(const MaterialDefaultsState& s, Real lengthFactor) : s_(s), lengthFactor_(lengthFactor) {}

  // Replaces a family code by the material of its row in the column; true when it did.
  bool replace(Real& item, I64 column) const {
    if (!(item > 0.0f && item <= kLastFamilyCode)) return false;
    const I64 word = MTLIDX(item, column);
    if (word < 1) return false;
    const Real material = s_.table(static_cast<std::size_t>(word));
    if (!(material > 0.0f))
      traceLine("MTLSETUP: family code " + std::to_string(wholePart(item)) + " has no material in column " +
                std::to_string(column) + " of " + (s_.loadedFrom.empty() ? std::string("the table") : s_.loadedFrom) +
                "; the part gets none");
    item = material;
    return true;
  }

  // A shell: the pipe material up to the row's diameter limit, the plate material above it.
  // The diameter is the first word, or the second when the first is 0 or less.
  bool replaceShell(Real& item, Real diameter, Real otherDiameter) const {
    if (!(item > 0.0f && item <= kLastFamilyCode)) return false;
    const I64 limitWord = MTLIDX(item, kDiameterLimit);
    if (limitWord < 1) return false;
    const Real d = diameter > 0.0f ? diameter : otherDiameter;
    const Real limit = s_.table(static_cast<std::size_t>(limitWord)) * lengthFactor_;
    return replace(item, limit < d ? kShellPlate : kShellPipe);
  }

 private:
  const MaterialDefaultsState& s_;
  Real lengthFactor_;
};

}  // namespace

FlangeFactorMaterials& flangeFactorMaterials() { return engine().kept<FlangeFactorMaterials>(); }

I64 MTLIDX(Real family, I64 column) {
  const I64 f = wholePart(family);
  if (f < 1 || f > kMaterialDefaultsRows || column < 1 || column > kMaterialDefaultsColumns) {
    traceLine("MTLIDX: family code " + std::to_string(family) + " and column " + std::to_string(column) +
              " name no word of the material defaults table; refused");
    return 0;
  }
  return (f - 1) * kMaterialDefaultsColumns + column;
}

void MTLSETUP() {
  EngineState& st = engine();
  MaterialDefaultsState& s = held();

  // 1. The table of the job's design code, read once; again when another file is due.
  const std::string_view file = tableFileOf(st.inpval(Inpval::kDesignCode));
  if (!(s.table(1) > 0.0f) || s.loadedFrom != file) loadTable(s, file);

  // 2. Shell diameter limits are in inches; SI and metric jobs give millimetres.
  const Real lengthFactor = st.inpval(Inpval::kUnitSystem) > 1.0f ? units::kMillimetresPerInchReal : 1.0f;
  const FamilyCodes codes(s, lengthFactor);
  auto sb = [&](std::size_t w) -> Real& { return st.setblk(w); };

  // 3. Every material word of the setup block, in order.
  codes.replaceShell(sb(Setblk::kMainMaterial), sb(Setblk::kOutsideDiameter), sb(Setblk::kInsideDiameter));
  codes.replaceShell(sb(Setblk::kSecondMaterial), sb(Setblk::kOutsideDiameter), sb(Setblk::kInsideDiameter));
  codes.replaceShell(sb(Setblk::kNozzleMaterial), sb(Setblk::kNozzleOutsideDiameter),
                     sb(Setblk::kNozzleInsideDiameter));
  codes.replaceShell(sb(Setblk::kLocalShellMaterial), sb(Setblk::kLocalShellOutsideDiameter),
                     sb(Setblk::kLocalShellInsideDiameter));
  auto typeFiveOrSix = [](Real v) { return v == 5.0f || v == 6.0f; };
  const bool forged1 =
      typeFiveOrSix(st.inpval(Inpval::kFlangeKind)) || typeFiveOrSix(st.inpval(Inpval::kFlangeKindTubeSide));
  const bool forged2 = typeFiveOrSix(st.inpval(Inpval::kFlangeKindShellSide));
  codes.replace(sb(Setblk::kFlange1Material), forged1 ? kForged : kGeneral);
  codes.replace(sb(Setblk::kFlange2Material), forged2 ? kForged : kGeneral);
  static constexpr std::size_t kGeneralWords[] = {
      Setblk::kCoverMaterial,      Setblk::kLooseRingMaterial,          Setblk::kPadMaterial,
      Setblk::kRearEndMaterial,    Setblk::kFloatingHeadFlangeMaterial, Setblk::kBackingRingMaterial,
      Setblk::kRearShellMaterial,  Setblk::kRearHeadMaterial,           Setblk::kFloatingCoverMaterial,
      Setblk::kExternalMaterial};
  for (const std::size_t w : kGeneralWords) codes.replace(sb(w), kGeneral);
  if (codes.replace(sb(Setblk::kTubesheetMaterial), kFrontTubesheet)) {
    st.cmptab(Component::kFrontTubesheet, Cmptab::kMaterial) = sb(Setblk::kTubesheetMaterial);
  }
  if (codes.replace(sb(Setblk::kTubeMaterial), kTubes)) st.cmptab(Component::kTubes, Cmptab::kMaterial) = sb(Setblk::kTubeMaterial);
  codes.replace(sb(Setblk::kGasketMaterial), kGasket);
  codes.replace(sb(Setblk::kFloatingHeadGasketMaterial), kGasket);
  codes.replace(sb(Setblk::kBoltMaterial), kBolting);
  codes.replace(sb(Setblk::kFloatingHeadBoltMaterial), kBolting);
  codes.replace(sb(Setblk::kJointMaterial), kForgedParts);
  codes.replace(sb(Setblk::kJointOuterCylinderMaterial), kForgedParts);

  // The flange-factor configuration's materials: copies of the input items, replaced in
  // the copies.
  Words<4>& ff = flangeFactorMaterials().words;
  ff(1) = st.inpval(Inpval::kBoltMaterial);
  ff(2) = st.inpval(Inpval::kGasketMaterial);
  ff(3) = st.inpval(Inpval::kFlangeMaterial);
  ff(4) = st.inpval(Inpval::kMaterial);
  codes.replace(ff(1), kBolting);
  codes.replace(ff(2), kGasket);
  codes.replace(ff(3), kForged);
  codes.replace(ff(4), kGeneral);
}

}  // namespace durno
