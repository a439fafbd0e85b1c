#include "platform/material_libraries.hpp"

namespace durno::platform {

void StandardMaterialLibraries::felmicProp(const MaterialRequest&, std::span<float>, std::int64_t& status,
                                           std::span<char>) {
  status = 2;
}

void StandardMaterialLibraries::quornaProp(const MaterialRequest&, std::span<float>, std::int64_t& status,
                                           std::span<char>) {
  status = 2;
}

void StandardMaterialLibraries::brixtalProp(const MaterialRequest&, std::span<float>, std::int64_t& status,
                                            std::span<char>) {
  status = 2;
}

float StandardMaterialLibraries::brixtalPrice(std::int64_t, std::int64_t) { return 0.0f; }

namespace {
MaterialLibraries* g_libraries = nullptr;
StandardMaterialLibraries& standardLibraries() {
  static StandardMaterialLibraries libraries;
  return libraries;
}
}  // namespace

MaterialLibraries& materialLibraries() { return g_libraries ? *g_libraries : standardLibraries(); }
void setMaterialLibraries(MaterialLibraries* libraries) { g_libraries = libraries; }

}  // namespace durno::platform

namespace durno {

namespace {
platform::MaterialRequest request(float selector, float mode, float unitSystem, float currency,
                                  std::int64_t material, float temperature) {
  platform::MaterialRequest r;
  r.selector = selector;
  r.mode = mode;
  r.unitSystem = unitSystem;
  r.currency = currency;
  r.material = material;
  r.temperature = temperature;
  return r;
}
}  // namespace

// The element length (4) says how the library sees the text area; our interface passes the
// area itself, so it is carried only to keep the call shape.
void FELMIC_PROP(float selector, float mode, float unitSystem, float currency, std::int64_t material,
                 float temperature, std::span<float> values, std::int64_t& status, std::span<char> text,
                 std::int64_t) {
  platform::materialLibraries().felmicProp(request(selector, mode, unitSystem, currency, material, temperature),
                                           values, status, text);
}

void QUORNA_PROP(float selector, float mode, float unitSystem, float currency, std::int64_t material,
                 float temperature, std::span<float> values, std::int64_t& status, std::span<char> text,
                 std::int64_t) {
  platform::materialLibraries().quornaProp(request(selector, mode, unitSystem, currency, material, temperature),
                                           values, status, text);
}

void BRIXTAL_PROP(float selector, float mode, float unitSystem, float currency, std::int64_t material,
                  float temperature, std::span<float> values, std::int64_t& status, std::span<char> text,
                  std::int64_t) {
  platform::materialLibraries().brixtalProp(request(selector, mode, unitSystem, currency, material, temperature),
                                            values, status, text);
}

float BRIXTAL_PRICE(std::int64_t material, std::int64_t unitSystem) {
  return platform::materialLibraries().brixtalPrice(material, unitSystem);
}

}  // namespace durno
