#include "material_fake.hpp"

#include <cmath>

#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "materials/prop.hpp"

namespace durno::test {

namespace {

bool isTextCode(I64 code) { return code == 3 || code == 4 || code == 13 || code == 14 || code == 15 || code == 17; }

void fill(MaterialProperties& mp, I64 code, const FakeMaterial* m, Real temperature) {
  mp.value.clear();
  if (isTextCode(code)) mp.description.blank();
  if (m == nullptr) return;
  switch (code) {
    case 1:
      mp.value(4) = m->productClass;
      mp.value(5) = m->group;
      mp.value(7) = m->alternative;
      mp.value(16) = m->pNumberCode;
      mp.value(17) = m->pGroup;
      mp.value(21) = m->tensile;
      mp.value(24) = m->fullRadiography;
      mp.value(29) = m->noteClass;
      for (const auto& [k, v] : m->words) mp.value(static_cast<std::size_t>(k)) = v;
      return;
    case 3: mp.description.assign(m->description); return;
    case 5:
      mp.value(1) = m->ambientStress != 0.0f && std::fabs(temperature - m->ambientTemperature) < 0.01f
                        ? m->ambientStress
                        : m->designStress;
      return;
    case 6: mp.value(1) = m->yield; return;
    case 8: mp.value(1) = m->modulus; return;
    case 11: mp.value(1) = m->sizeReplacement; return;
    case 12: mp.value(1) = m->upperReplacement; return;
    case 14: mp.description.assign(m->chartText); return;
    case 15: mp.description.assign(m->notes); return;
    default:
      if (const auto v = m->values.find(code); v != m->values.end()) mp.value(1) = v->second;
      return;
  }
}

}  // namespace

MaterialFake::MaterialFake() : state_(&engine()) {
  setPropFixture([this](I64 code, Real material, Real& temperature, Real thickness, Real diameter) {
    answer(code, material, temperature, thickness, diameter);
  });
}

// Removed from its own state only; a state that ended first took the fixture with it.
MaterialFake::~MaterialFake() {
  if (hasEngine() && &engine() == state_) setPropFixture(nullptr);
}

FakeMaterial MaterialFake::noMaterial() {
  FakeMaterial m;
  m.productClass = 100;
  m.fullRadiography = 1.25f * engine().jobctl(Jobctl::kLengthFactor);
  return m;
}

std::vector<PropCall> MaterialFake::callsOf(I64 code) const {
  std::vector<PropCall> out;
  for (const PropCall& c : calls)
    if (c.code == code) out.push_back(c);
  return out;
}

std::vector<I64> MaterialFake::codes() const {
  std::vector<I64> out;
  for (const PropCall& c : calls) out.push_back(c.code);
  return out;
}

void MaterialFake::answer(I64 code, Real material, Real& temperature, Real thickness, Real diameter) {
  EngineState& st = engine();
  calls.push_back({code, material, temperature, thickness, diameter, st.jobctl(Jobctl::kComponentNumber),
                   st.rtntag.str()});
  const PropCall call = calls.back();
  const bool notesWithoutLibrary = code == 15 && notesNeedLibrary && !(st.cmptab.get(8, Cmptab::kMaterialLibrary) > 0.0f);
  if (!notesWithoutLibrary) {
    const auto found = materials.find(static_cast<int>(material));
    const FakeMaterial* m = found != materials.end() ? &found->second : others ? &*others : nullptr;
    fill(st.matprop, code, m, temperature);
  }
  if (onCall) onCall(call, temperature);
}

void setUsPlateJob(EngineState& st, Real component) {
  st.jobctl(Jobctl::kUnitSystem) = 1;
  st.jobctl(Jobctl::kFactorUnitSystem) = 1;
  st.jobctl(Jobctl::kDesignCode) = 1;
  st.jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
  st.jobctl(Jobctl::kSmallestBarWidth) = 0.1875f;
  st.jobctl(Jobctl::kStandardLengthFactor) = 1;
  st.jobctl(Jobctl::kComponentNumber) = component;
  st.jobctl(Jobctl::standardMaterialWord(Jobctl::kMaterialFirstBreakColumn, 1)) = 0.5f;
  st.jobctl(Jobctl::standardMaterialWord(Jobctl::kMaterialSecondBreakColumn, 1)) = 2.0f;
  st.jobctl(Jobctl::standardMaterialWord(Jobctl::kMaterialUsIncrementColumn, 1)) = 0.0625f;
  st.jobctl(Jobctl::standardMaterialWord(Jobctl::kMaterialUsIncrementColumn + 1, 1)) = 0.125f;
  st.jobctl(Jobctl::standardMaterialWord(Jobctl::kMaterialUsIncrementColumn + 2, 1)) = 0.25f;
}

}  // namespace durno::test
