#include "materials/allowable_stress.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/free_reader.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "frame/vocabulary.hpp"
#include "materials/declined_value.hpp"
#include "materials/fallback_materials.hpp"
#include "materials/material_fetch.hpp"
#include "platform/input_prompt.hpp"
#include "report/composer.hpp"
#include "report/message_catalogue.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

constexpr Real kHeaderSelector = 1.0f;
constexpr Real kShortNameSelector = 81.0f;
constexpr Real kAllowableSelector = 146.0f;
constexpr Real kYieldSelector = 181.0f;
constexpr Real kTensileSelector = 281.0f;

// A candidate that is missing (exactly 0) is replaced by a value no real stress reaches, so
// that it never becomes the minimum, whatever the units of the job.
constexpr Real kMissingCandidate = 1.0e30f;

// The question rows: seven lines of 80 characters at the start of the value line.
constexpr std::size_t kRowChars = 80;
constexpr I64 kRows = 7;

// Character positions of the question's texts in the loaded K_KVOC vocabulary.
constexpr std::size_t kAtTemperatureText = 5921;  // the design temperature label
constexpr std::array<std::size_t, 4> kStrengthTexts = {5961, 6001, 6041, 6081};  // Su,r Su,T Sy,r Sy,T
constexpr std::size_t kNotAvailableText = 6121;
constexpr std::size_t kEnterStressText = 2241;

// However the user answers, a question is shown at most this often in one call; then it
// counts as declined.
constexpr int kMaxShowings = 100;

constexpr std::size_t kMaterialPlaces = 20;
constexpr std::size_t kTemperaturePlaces = 7;

// Answers given for a material at a temperature, kept for the run: materials and
// temperatures each enter their list at their first lookup. A place is marked taken apart
// from its key, so that a design temperature of 0 is a key like any other and never shares
// a place with the next temperature.
template <class T, std::size_t N>
struct KeyList {
  std::array<T, N> key{};
  std::array<bool, N> taken{};

  // The first place holding the key, else the first free place, which receives it; -1 when
  // every place holds another key. `entered` says the key was entered now.
  int placeOf(T k, bool& entered) {
    entered = false;
    for (std::size_t i = 0; i < N; ++i)
      if (taken[i] && key[i] == k) return static_cast<int>(i);
    for (std::size_t i = 0; i < N; ++i) {
      if (!taken[i]) {
        taken[i] = true;
        key[i] = k;
        entered = true;
        return static_cast<int>(i);
      }
    }
    return -1;
  }
};

struct StrengthAnswerMemory {
  KeyList<I64, kMaterialPlaces> materials;
  KeyList<Real, kTemperaturePlaces> temperatures;
  std::array<std::array<Real, kTemperaturePlaces>, kMaterialPlaces> stress{};
};

I64 integerPart(Real v) {
  if (!std::isfinite(v) || std::fabs(v) > 1.0e15f) return 0;
  return static_cast<I64>(std::trunc(static_cast<double>(v)));
}

bool within(I64 n, I64 low, I64 high) { return n >= low && n <= high; }

std::string_view vocabularyText(std::size_t position, std::size_t length) {
  const std::string_view voc = vocabularyAreas().kvoc.view();
  if (position < 1 || position - 1 >= voc.size()) return {};
  return voc.substr(position - 1, length);
}

// The fetch of one value: the work array is cleared first, so that a value the material
// does not hold reads 0 and never the previous fetch's.
struct Fetch {
  Real unitSystem;
  Real currency;
  Real textSet;

  Real value(Real selector, I64 materialNumber, Real temperature) const {
    std::array<Real, 30> work{};
    std::array<char, 80> text{};
    text.fill(' ');
    I64 status = 0;
    PRP(selector, 0.0f, unitSystem, textSet, currency, materialNumber, temperature, work, status, text);
    return work[0];
  }
};

std::span<char> row(int k) {
  return engine().rptblock.valueLine.span().subspan(static_cast<std::size_t>(k - 1) * kRowChars, kRowChars);
}

// The seven rows: the material, the design temperature, the four strengths (those known
// first, then those not available), and the request for the allowable stress.
void composeQuestion(I64 material, std::string_view shortName, Real temperature, const std::array<Real, 4>& strength) {
  RLINE4(99, "5", 0, row(1), {"I02L", material}, "W07L40", shortName);
  RLINE7(99, "5", 0, row(2), "W10L40", vocabularyText(kAtTemperatureText, 40), "B01", {"E00L2200", temperature},
         "B01", unitCode<quantity::kTemperature>);
  int r = 3;
  for (std::size_t k = 0; k < strength.size(); ++k) {
    if (!(strength[k] > 0.0f)) continue;
    RLINE7(99, "5", 0, row(r++), "W10L40", vocabularyText(kStrengthTexts[k], 40), "B01", {"E00L0200", strength[k]},
           "B01", unitCode<quantity::kPressure>);
  }
  for (std::size_t k = 0; k < strength.size(); ++k) {
    if (strength[k] > 0.0f) continue;
    RLINE6(99, "5", 0, row(r++), "W10L40", vocabularyText(kStrengthTexts[k], 40), "B01", "W00L40",
           vocabularyText(kNotAvailableText, 40));
  }
  RLINE5(99, "5", 0, row(7), "W01L80", vocabularyText(kEnterStressText, 80), "B01", unitCode<quantity::kPressure>);
}

}  // namespace

void SALLOW(Real unitSystem, Real currency, I64 material, Real temperature, Real designCode, std::span<Real> values) {
  if (values.size() < 30) {
    traceLine(" SALLOW: the values area holds fewer than 30 words; request refused");
    return;
  }
  const I64 dc = integerPart(designCode);
  if (dc == 1 && (within(material, 1001, 1999) || within(material, 4001, 8999))) return;

  EngineState& st = engine();
  const Fetch fetch{unitSystem, currency, st.jobctl(Jobctl::kTextSet)};
  const Real room = unitSystem > 1.0f ? 20.0f : 70.0f;

  // The header words, into the caller's array (cleared first: a material that is not found
  // leaves zeros, not the caller's old words).
  std::fill_n(values.begin(), 30, 0.0f);
  bool found = true;  // status 2: no file or library holds the material
  {
    std::array<char, 80> text{};
    text.fill(' ');
    I64 status = 0;
    PRP(kHeaderSelector, 0.0f, unitSystem, fetch.textSet, currency, material, temperature, values.first(30), status,
        text);
    found = status != 2;
  }
  const Real headerYield = values[19];
  const Real headerTensile = values[20];
  const Real headerYield2 = values[21];

  Real utsRoom = fetch.value(kTensileSelector, material, room);
  if (!(utsRoom > 0.0f)) utsRoom = headerTensile;
  const Real utsT = fetch.value(kTensileSelector, material, temperature);
  Real syRoom = fetch.value(kYieldSelector, material, room);
  if (!(syRoom > 0.0f)) syRoom = headerYield;
  if (!(syRoom > 0.0f)) syRoom = headerYield2;
  const Real syT = fetch.value(kYieldSelector, material, temperature);

  std::array<Real, 4> c = {utsRoom / 3.5f, utsT / 3.5f, (syRoom + syRoom) / 3.0f, (syT + syT) / 3.0f};
  Real stress = 0.0f;
  if (c[1] > 0.0f || c[3] > 0.0f) {
    for (Real& x : c)
      if (x == 0.0f) x = kMissingCandidate;
    stress = *std::min_element(c.begin(), c.end());
  }
  if (dc == 3 && within(material, 24000, 27000)) stress = syT;
  values[0] = stress;
  if (stress > 0.0f) return;

  // The answers kept for the run.
  StrengthAnswerMemory& mem = st.kept<StrengthAnswerMemory>();
  bool newMaterial = false;
  bool newTemperature = false;
  const int mp = mem.materials.placeOf(material, newMaterial);
  const int tp = mem.temperatures.placeOf(temperature, newTemperature);
  const bool placed = mp >= 0 && tp >= 0;
  if (placed && !newMaterial) {
    const Real kept = mem.stress[static_cast<std::size_t>(mp)][static_cast<std::size_t>(tp)];
    if (kept > 0.0f) {
      values[0] = kept;
      return;
    }
  }

  // The question.
  {
    I64 status = 0;
    std::array<Real, 30> work{};
    PRP(kShortNameSelector, 0.0f, unitSystem, fetch.textSet, currency, material, temperature, work, status,
        st.matprop.description.span());
  }
  const std::array<Real, 4> strength = {utsRoom, utsT, syRoom, syT};
  Real answer = 0.0f;
  bool declined = false;
  for (int showing = 1;; ++showing) {
    if (showing > kMaxShowings) {
      traceLine(" SALLOW: no usable answer after " + std::to_string(kMaxShowings) +
                " questions; the question counts as declined");
      declined = true;
      break;
    }
    // Composed afresh before each showing.
    composeQuestion(material, st.matprop.description.sub(1, 40), temperature, strength);
    I64 code = -1;
    if (st.prmtoff == 0.0f) {
      I64 rows = kRows;
      code = GrenloPrompt(st.rptblock.valueLine.span().first(kRows * kRowChars), static_cast<I64>(kRowChars), rows,
                          st.rptblock.scratchLine.span(), static_cast<I64>(kRowChars));
    }
    if (code == -1) {
      declined = true;
      break;
    }
    if (code != 0) continue;
    Real typed = 0.0f;
    const I64 kind = freeReadReal(st.rptblock.scratchLine.view(), typed);
    if (kind > 0 && typed > 0.0f) {
      answer = typed;
      break;
    }
  }
  if (declined) {
    declineMissingValue(static_cast<Real>(material), temperature, found);
    answer = fetch.value(kAllowableSelector, kFallbackMaterialNumber, temperature);
  }
  values[0] = answer;
  if (placed) mem.stress[static_cast<std::size_t>(mp)][static_cast<std::size_t>(tp)] = answer;
}

}  // namespace durno
