// A small material table answered through the PROP test seam, for the tests of the design-data
// routines: header words by material number (code 1) and a notes text (code 15, answered
// only while the host material library switch of CMPTAB is on, as PROP
// does). Every call is recorded with the routine tag current at the call.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "materials/prop.hpp"

namespace durno::test {

struct FixtureMaterial {
  std::array<Real, 30> words{};  // header words 1-30
  std::string notes;
  FixtureMaterial& word(int k, Real v) {
    words[static_cast<std::size_t>(k - 1)] = v;
    return *this;
  }
};

struct PropCall {
  I64 code;
  Real material;
  std::string tag;
};

class MaterialTable {
 public:
  MaterialTable() {
    setPropFixture([this](I64 code, Real material, Real& temperature, Real thickness, Real diameter) {
      (void)temperature;
      (void)thickness;
      (void)diameter;
      EngineState& st = engine();
      calls.push_back({code, material, st.rtntag.str()});
      const auto found = materials.find(static_cast<int>(material));
      if (code == 15) {
        if (!(st.cmptab(8, Cmptab::kMaterialLibrary) > 0.0f)) return;  // library off: MATPROP is left as it was
        st.matprop.value.clear();
        st.matprop.description.assign(found == materials.end() ? "" : found->second.notes);
        return;
      }
      st.matprop.value.clear();
      if (code == 1 && found != materials.end())
        for (std::size_t k = 0; k < 30; ++k) st.matprop.value(k + 1) = found->second.words[k];
    });
  }
  ~MaterialTable() { setPropFixture(nullptr); }
  MaterialTable(const MaterialTable&) = delete;
  MaterialTable& operator=(const MaterialTable&) = delete;

  FixtureMaterial& operator[](int material) { return materials[material]; }

  std::map<int, FixtureMaterial> materials;
  std::vector<PropCall> calls;
};

}  // namespace durno::test
