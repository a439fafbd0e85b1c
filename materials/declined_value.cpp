#include "materials/declined_value.hpp"

#include <algorithm>
#include <vector>

#include "frame/engine_state.hpp"
#include "platform/input_prompt.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

struct MaterialsNotFound {
  std::vector<Real> said;
};

}  // namespace

void declineMissingValue(Real material, Real temperature, bool materialFound) {
  EngineState& st = engine();
  if (!materialFound) materialNotFound(material);
  if (st.prmtoff != 0.0f) return;
  st.prmtoff = 1.0f;
  if (GrenloPromptShown()) {
    MSGREG(msg::kValueDeclined, 0, 0, 0, material, temperature, 0.0f, 0.0f);
  } else if (materialFound) {
    MSGREG(msg::kValueMissingNoBox, 0, 0, 0, material, temperature, 0.0f, 0.0f);
  }
}

void materialNotFound(Real material) {
  std::vector<Real>& said = engine().kept<MaterialsNotFound>().said;
  if (std::find(said.begin(), said.end(), material) != said.end()) return;
  said.push_back(material);
  MSGREG(msg::kMaterialNotFound, 0, 0, 0, material, 0.0f, 0.0f, 0.0f);
}

}  // namespace durno
