// Stand-ins for the host's material libraries: the EN library (Felmic), the JIS library
// (Quorna) and the ASME library with its price service (Brixtal).
//
// The engine reaches them through the routines at the end of this header, which forward to
// the installed MaterialLibraries. The standard stand-in has no library data: every property
// request answers "not found" (status 2) and touches nothing else, and a price is 0, so the
// engine's own material files serve. A test may install a library of its own.
#pragma once

#include <cstdint>
#include <span>

namespace durno::platform {

// One property request as the libraries receive it: the selector, fetch mode, unit system,
// currency, material number and temperature of the engine's material fetch (no text set).
struct MaterialRequest {
  float selector = 0.0f;
  float mode = 0.0f;
  float unitSystem = 0.0f;
  float currency = 0.0f;
  std::int64_t material = 0;
  float temperature = 0.0f;
};

class MaterialLibraries {
 public:
  virtual ~MaterialLibraries() = default;
  // Each answers in the form of the engine's material fetch: values in the unit system asked
  // for, status 0 found, 1 temperature outside the table, 2 not found; a text selector writes
  // only its characters of the 80-character text.
  virtual void felmicProp(const MaterialRequest& request, std::span<float> values, std::int64_t& status,
                          std::span<char> text) = 0;
  virtual void quornaProp(const MaterialRequest& request, std::span<float> values, std::int64_t& status,
                          std::span<char> text) = 0;
  virtual void brixtalProp(const MaterialRequest& request, std::span<float> values, std::int64_t& status,
                           std::span<char> text) = 0;
  // The price of a material in the unit system asked for.
  virtual float brixtalPrice(std::int64_t material, std::int64_t unitSystem) = 0;
};

// No library present: "not found" for every property, 0 for every price.
class StandardMaterialLibraries : public MaterialLibraries {
 public:
  void felmicProp(const MaterialRequest& request, std::span<float> values, std::int64_t& status,
                  std::span<char> text) override;
  void quornaProp(const MaterialRequest& request, std::span<float> values, std::int64_t& status,
                  std::span<char> text) override;
  void brixtalProp(const MaterialRequest& request, std::span<float> values, std::int64_t& status,
                   std::span<char> text) override;
  float brixtalPrice(std::int64_t material, std::int64_t unitSystem) override;
};

// The libraries the engine uses now; null restores the standard stand-in.
MaterialLibraries& materialLibraries();
void setMaterialLibraries(MaterialLibraries* libraries);

}  // namespace durno::platform

namespace durno {

// The engine's calls, with the argument order of the library interfaces: selector, mode,
// unit system, currency, material, temperature, values (at least 30), status, the text area
// of 80 characters and the length of one of its four-character elements.
void FELMIC_PROP(float selector, float mode, float unitSystem, float currency, std::int64_t material,
                 float temperature, std::span<float> values, std::int64_t& status, std::span<char> text,
                 std::int64_t elementLength);
void QUORNA_PROP(float selector, float mode, float unitSystem, float currency, std::int64_t material,
                 float temperature, std::span<float> values, std::int64_t& status, std::span<char> text,
                 std::int64_t elementLength);
void BRIXTAL_PROP(float selector, float mode, float unitSystem, float currency, std::int64_t material,
                  float temperature, std::span<float> values, std::int64_t& status, std::span<char> text,
                  std::int64_t elementLength);
float BRIXTAL_PRICE(std::int64_t material, std::int64_t unitSystem);

}  // namespace durno
