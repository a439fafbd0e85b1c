#include "materials/user_materials.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/free_reader.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "frame/vocabulary.hpp"
#include "materials/declined_value.hpp"
#include "materials/fallback_materials.hpp"
#include "materials/material_fetch.hpp"
#include "materials/prop.hpp"
#include "platform/input_boxes.hpp"
#include "platform/input_prompt.hpp"
#include "report/composer.hpp"
#include "report/message_catalogue.hpp"
#include "report/results_file.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

constexpr I64 kRecordBytes = static_cast<I64>(sizeof(UserMaterialRecord));
constexpr std::size_t kTemperatureSlots = 10;
constexpr std::size_t kLineLength = 80;
// A question shown this often without an answer counts as declined, so that a prompt that
// never answers cannot hold the run for ever.
constexpr int kMaxShows = 1000;

// Record words.
constexpr std::size_t kPriceWord = 62;
constexpr std::size_t kDensityWord = 64;
constexpr std::size_t kGroupWord = 65;
constexpr std::size_t kClassWord = 66;
constexpr std::size_t kSecondBlockFirst = 67;  // 67-72
constexpr std::size_t kSeatingStressWord = 68;  // gasket seating stress y
constexpr std::size_t kGasketFactorWord = 69;   // gasket factor m
constexpr std::size_t kGasketThicknessWord = 70;
constexpr std::size_t kFacingColumnWord = 71;
constexpr std::size_t kChartWord = 78;
constexpr std::size_t kMaterialWord = 80;

// Vocabulary positions (K_KVOC).
constexpr I64 kUserMaterialText = 6993;     // "user material", 24 characters
constexpr I64 kAtText = 7893;               // "at", 4
constexpr I64 kPerText = 7889;              // between the two length units of the expansion, 4
constexpr I64 kEnterText = 7713;            // "enter the", 12
constexpr I64 kPropertyLabels = 5561;       // + 40 x kind, 40 characters
constexpr I64 kModulusLabel = 5841;         // the label of kind 7
constexpr I64 kConductivityLabel = 6201;    // 40 characters
constexpr I64 kSecondBlockQuestion = 561;   // design codes 1 and 2, 80 characters
constexpr I64 kSecondBlockDc3[] = {801, 881, 961};
constexpr I64 kCurrencyTexts = 7521;        // + 12 x currency code
constexpr I64 kMassUnitUs = 7617, kMassUnitSi = 7629;
constexpr I64 kVolumeUnitUs = 7641, kVolumeUnitSi = 7653;
constexpr I64 kChartLabelUs = 6945, kChartLabelSi = 6969;

// The product class of each kind of the form (kinds 1-9).
constexpr std::array<Real, 9> kClassOfKind = {2, 26, 1, 25, 51, 165, 151, 101, 102};

struct UserMaterialState {
  std::array<I64, kUserMaterialSlots> defined{};  // record numbers, from the first position
  I64 openFlag = 0;
  UserMaterialRecord buffer{};
  // Every record as it was last written: the answer when FORT54 cannot be read back.
  std::array<UserMaterialRecord, kUserMaterialSlots> written{};
  Text<80> formName;
  // Thermal conductivity by record and temperature slot (the record has no words for it).
  std::array<std::array<Real, kTemperatureSlots>, kUserMaterialSlots> conductivity{};
};

UserMaterialState& kept() { return engine().kept<UserMaterialState>(); }

void clearRecord(UserMaterialRecord& r) {
  r.name.fill(' ');
  r.w.clear();
}

std::string_view nameOf(const UserMaterialRecord& r) { return std::string_view(r.name.data(), r.name.size()); }

// A text of the loaded K_KVOC vocabulary at a character position; empty (with a trace line)
// when it lies outside the vocabulary.
std::string_view vocabularyText(I64 position, std::size_t length) {
  const std::string_view area = vocabularyAreas().kvoc.view();
  if (position < 1 || static_cast<std::size_t>(position - 1) + length > area.size()) {
    traceLine("K_PROPDM: vocabulary position " + std::to_string(position) + " lies outside K_KVOC");
    return {};
  }
  return area.substr(static_cast<std::size_t>(position - 1), length);
}

// A vocabulary text up to its first two consecutive blanks, trailing blanks dropped.
std::string shortText(I64 position, std::size_t length) {
  std::string buffer(length, ' ');
  CopyToDoubleBlank(std::span<char>(buffer), vocabularyText(position, length), static_cast<I64>(length));
  return std::string(trimRight(buffer));
}

// Question line k (from 1) of the report block area's value line.
std::span<char> questionLine(std::size_t k) {
  return engine().rptblock.valueLine.span().subspan((k - 1) * kLineLength, kLineLength);
}

bool promptsOff() { return engine().prmtoff == 1.0f; }

// The first declined question of the run switches the questions off and says so once.
void declined(Real material, Real temperature) { declineMissingValue(material, temperature, true); }

// Shows the question composed in the first `lines` question lines: -1 declined (also while
// the questions are off), 0 answered (the answer in the scratch line), other: show again.
I64 ask(I64 lines) {
  EngineState& st = engine();
  st.rptblock.scratchLine.blank();
  if (promptsOff()) return -1;
  I64 count = lines;
  return GrenloPrompt(st.rptblock.valueLine.span().first(static_cast<std::size_t>(lines) * kLineLength),
                      static_cast<I64>(kLineLength), count, st.rptblock.scratchLine.span(),
                      static_cast<I64>(kLineLength));
}

void tooManyShows(Real material) {
  traceLine("K_PROPDM: the question for user material " + std::to_string(wholePart(material)) + " was shown " +
            std::to_string(kMaxShows) + " times without an answer; taken as declined");
}

class UserMaterials {
 public:
  UserMaterials(I64 code, I64 material, Real temperature, Real unitSystem)
      : st_(engine()),
        s_(kept()),
        code_(code),
        material_(material),
        realMaterial_(static_cast<Real>(material)),
        temperature_(temperature),
        unitSystem_(unitSystem),
        record_(material - (kFirstUserMaterial - 1)) {}

  void answer();
  void predefine();

 private:
  bool isDefined(I64 r) const {
    return std::find(s_.defined.begin(), s_.defined.end(), r) != s_.defined.end();
  }
  void define(I64 r, I64 material);
  void readRecord(I64 r);
  void writeRecord(I64 r);
  std::size_t temperatureSlot();
  bool slotFree(std::size_t k) const;
  Real* valueWord(std::size_t slot);
  std::string describedName() const;
  void answerHeader();
  void answerSecondBlock();
  void askSecondBlock();
  void askValue(Real* word);
  void composeValueQuestion();
  bool designCode3() const { return wholePart(st_.jobctl(Jobctl::kDesignCode)) == 3; }
  bool si() const { return unitSystem_ >= 2.0f; }

  EngineState& st_;
  UserMaterialState& s_;
  I64 code_;
  I64 material_;
  Real realMaterial_;
  Real temperature_;
  Real unitSystem_;
  I64 record_;
  std::size_t slot_ = 0;
  bool asked_ = false;
};

void UserMaterials::define(I64 r, I64 material) {
  UserMaterialRecord& b = s_.buffer;
  clearRecord(b);
  auto free = std::find(s_.defined.begin(), s_.defined.end(), I64{0});
  if (free != s_.defined.end()) *free = r;
  s_.conductivity[static_cast<std::size_t>(r - 1)].fill(0.0f);

  // The form's labels.
  const bool us = unitSystem_ < 2.0f;
  const I64 currency = wholePart(st_.jobctl(Jobctl::kCurrencyCode));
  std::string priceLabel = shortText(kCurrencyTexts + 12 * currency, 12) + "/" +
                           shortText(us ? kMassUnitUs : kMassUnitSi, 12);
  std::string densityLabel = "/" + shortText(us ? kVolumeUnitUs : kVolumeUnitSi, 12);
  std::string thirdLabel = shortText(us ? kChartLabelUs : kChartLabelSi, 24);
  priceLabel += '\0';
  densityLabel += '\0';
  thirdLabel += '\0';

  I64 number = material;
  I64 kind = 0, group = 0, chart = 0;
  Real price = 0.0f, density = 0.0f;
  GrenloMaterialForm(s_.formName.span(), 80, number, priceLabel, static_cast<I64>(priceLabel.size()), densityLabel,
                     static_cast<I64>(densityLabel.size()), thirdLabel, static_cast<I64>(thirdLabel.size()), kind,
                     group, price, density, chart);

  assignText(std::span<char>(b.name), s_.formName.view().substr(0, b.name.size()));
  b.w(kGroupWord) = static_cast<Real>(group);
  b.w(kClassWord) = kind >= 1 && kind <= 9 ? kClassOfKind[static_cast<std::size_t>(kind - 1)] : 0.0f;
  b.w(kPriceWord) = price;
  // SI and metric densities are typed per cubic metre and kept per cubic millimetre.
  b.w(kDensityWord) = unitSystem_ >= 2.0f ? static_cast<Real>(static_cast<double>(density) / 1.0e9) : density;
  b.w(kChartWord) = static_cast<Real>(chart);
  b.w(kMaterialWord) = static_cast<Real>(material);
  writeRecord(r);
}

void UserMaterials::readRecord(I64 r) {
  const Io io = durno::readRecord(kUserMaterialUnit, r, std::as_writable_bytes(std::span(&s_.buffer, 1)));
  if (io != Io::Ok) {
    traceLine("K_PROPDM: record " + std::to_string(r) + " of FORT54 cannot be read; the record as written is used");
    s_.buffer = s_.written[static_cast<std::size_t>(r - 1)];
  }
}

void UserMaterials::writeRecord(I64 r) {
  s_.written[static_cast<std::size_t>(r - 1)] = s_.buffer;
  if (durno::writeRecord(kUserMaterialUnit, r, std::as_bytes(std::span(&s_.buffer, 1))) != Io::Ok)
    traceLine("K_PROPDM: record " + std::to_string(r) + " of FORT54 cannot be written; it is kept in memory");
}

bool UserMaterials::slotFree(std::size_t k) const {
  const Words<80>& w = s_.buffer.w;
  if (w(k) != 0.0f) return false;
  for (std::size_t base : {10u, 20u, 30u, 40u, 50u}) {
    if (w(base + k) != 0.0f) return false;
  }
  return s_.conductivity[static_cast<std::size_t>(record_ - 1)][k - 1] == 0.0f;
}

// The temperature slot of the call: the slot that holds the temperature, else the first
// free one, else slot 10 taken over with its values cleared. A slot at 0 degrees that holds
// values is that temperature's slot, not a free one.
std::size_t UserMaterials::temperatureSlot() {
  Words<80>& w = s_.buffer.w;
  for (std::size_t k = 1; k <= kTemperatureSlots; ++k) {
    if (w(k) == temperature_) return k;
    if (slotFree(k)) {
      w(k) = temperature_;
      return k;
    }
  }
  w(kTemperatureSlots) = temperature_;
  for (std::size_t base : {10u, 20u, 30u, 40u, 50u}) w(base + kTemperatureSlots) = 0.0f;
  s_.conductivity[static_cast<std::size_t>(record_ - 1)][kTemperatureSlots - 1] = 0.0f;
  return kTemperatureSlots;
}

Real* UserMaterials::valueWord(std::size_t slot) {
  Words<80>& w = s_.buffer.w;
  switch (code_) {
    case 5:
      return &w(10 + slot);
    case 6:
      return &w(30 + slot);
    case 7:
      return &w(20 + slot);
    case 8:
      return &w(40 + slot);
    case 10:
      return &w(50 + slot);
    case 16:
      return &s_.conductivity[static_cast<std::size_t>(record_ - 1)][slot - 1];
    default:
      return nullptr;
  }
}

// The material's name as the form gave it; a form left without a name (no user to fill it)
// names the material by its number, so that a report never prints a material label alone.
std::string UserMaterials::describedName() const {
  const std::string_view name = trimRight(nameOf(s_.buffer));
  if (!name.empty()) return std::string(name);
  return shortText(kUserMaterialText, 24) + " " + std::to_string(material_);
}

void UserMaterials::answerHeader() {
  Words<30>& mp = st_.matprop.value;
  const Words<80>& w = s_.buffer.w;
  mp(Matprop::kMaterialNumber) = realMaterial_;
  mp(Matprop::kProductClass) = w(kClassWord);
  mp(Matprop::kMaterialGroup) = w(kGroupWord);
  mp(Matprop::kPrice) = w(kPriceWord);
  mp(Matprop::kDensity) = w(kDensityWord);
  mp(Matprop::kChartCode) = w(kChartWord);
  mp(Matprop::kLimitThickness) = (w(kGroupWord) == 5.0f || w(kGroupWord) == 8.0f) ? 0.0f : units::inches(1.25f);
  mp(Matprop::kPoissonsRatio) = 0.3f;
}

// MATPROP from the record's second-block words: words 1-4 from record words 69, 68, 70 and
// 71 (m, y, thickness, facing column); under design code 3 also words 7-12 from words 67-72.
void UserMaterials::answerSecondBlock() {
  Words<30>& mp = st_.matprop.value;
  const Words<80>& w = s_.buffer.w;
  mp(Matprop::kBlockGasketFactor) = w(kGasketFactorWord);
  mp(Matprop::kBlockSeatingStress) = w(kSeatingStressWord);
  mp(Matprop::kBlockGasketThickness) = w(kGasketThicknessWord);
  mp(Matprop::kBlockFacingColumn) = w(kFacingColumnWord);
  if (designCode3()) {
    for (std::size_t k = 0; k < Matprop::kBlockDesignCode3Count; ++k) {
      mp(Matprop::kBlockDesignCode3First + k) = w(kSecondBlockFirst + k);
    }
  }
}

void UserMaterials::askSecondBlock() {
  Words<80>& w = s_.buffer.w;
  const bool dc3 = designCode3();
  const std::size_t n = dc3 ? 6 : 4;
  std::array<Real, 6> v{};
  // A declined question: the second block of the fall-back material is the answer.
  auto fallback = [&] {
    declined(realMaterial_, temperature_);
    std::array<Real, 30> block{};
    std::array<char, 80> text{};
    I64 status = 0;
    PRP(31.0f, 0.0f, unitSystem_, st_.jobctl(Jobctl::kTextSet), st_.jobctl(Jobctl::kCurrencyCode),
        kFallbackMaterialNumber, temperature_, block, status, text);
    v.fill(0.0f);
    std::copy_n(block.begin(), n, v.begin());
  };
  for (int shows = 1;; ++shows) {
    RLINE6(99, "5", 0, questionLine(1), "W01L24", vocabularyText(kUserMaterialText, 24), "B01", "W00L24",
           nameOf(s_.buffer));
    I64 lines = 2;
    if (dc3) {
      for (std::size_t k = 0; k < 3; ++k)
        RLINE3(99, "5", 0, questionLine(2 + k), "W01L79", vocabularyText(kSecondBlockDc3[k], 80));
      lines = 4;
    } else {
      RLINE3(99, "5", 0, questionLine(2), "W01L79", vocabularyText(kSecondBlockQuestion, 80));
    }
    const I64 result = ask(lines);
    if (result == -1) {
      fallback();
      break;
    }
    if (result == 0) {
      bool complete = true;
      for (std::size_t k = 0; k < n && complete; ++k) {
        const I64 kind = k == 0 ? freeReadReal(st_.rptblock.scratchLine.view(), v[k]) : freeReadNextReal(v[k]);
        complete = kind > 0;
      }
      if (complete) {
        // The facing column of a typed answer is 1 or 2.
        if (dc3 || v[3] == 1.0f || v[3] == 2.0f) break;
        MSGREG(msg::kUserMaterialFacing, 0, 0, 0, v[3], 0.0f, 0.0f, 0.0f);
      }
    }
    if (shows >= kMaxShows) {
      tooManyShows(realMaterial_);
      fallback();
      break;
    }
  }
  if (dc3) {
    for (std::size_t k = 0; k < 6; ++k) w(kSecondBlockFirst + k) = v[k];
  } else {
    // A seating stress above 500 in an SI or metric job was typed in kPa: kept in N/mm2.
    w(68) = (v[1] > 500.0f && si()) ? v[1] / 1000.0f : v[1];
    w(69) = v[0];
    w(70) = v[2];
    w(71) = v[3];
  }
  answerSecondBlock();
}

void UserMaterials::composeValueQuestion() {
  const std::string_view name = nameOf(s_.buffer);
  RLINE7(99, "5", 0, questionLine(1), "W01L24", vocabularyText(kUserMaterialText, 24), "B01", "W00L24", name, "B02");
  RLINE7(99, "6", 0, questionLine(1), "W00L04", vocabularyText(kAtText, 4), "B02", {"E00L8200", temperature_}, "B01",
         unitCode<quantity::kTemperature>);
  const std::span<char> line2 = questionLine(2);
  const std::string_view enter = vocabularyText(kEnterText, 12);
  auto label = [](I64 kind) { return vocabularyText(kPropertyLabels + 40 * kind, 40); };
  switch (code_) {
    case 7:
      RLINE9(99, "5", 0, line2, "W01L12", enter, "B01", "W00L40", label(6), "B01", unitCode<quantity::kLength>, "B01");
      RLINE4(99, "6", 0, line2, "W00L04", vocabularyText(kPerText, 4), "B01");
      RLINE7(99, "6", 0, line2, unitCode<quantity::kLength>, "B01", "S00L01*", "B01", "W00L07", "1000000");
      break;
    case 8:
      RLINE3(99, "5", 0, line2, "W01L12", enter);
      RLINE6(99, "6", 0, line2, "B01", "W00L40", vocabularyText(kModulusLabel, 40), "B01", unitCode<quantity::kPressure>);
      RLINE6(99, "6", 0, line2, "B01", "S00L01*", "S00L01 ", "C00L08", "0.000001");
      break;
    case 16:
      // The material data give conductivity in W/(m K) in SI and metric jobs alike (the
      // metric unit label of the report is kcal/(m h C)), so the question names the unit in
      // which the answer is held.
      if (si()) {
        RLINE9(99, "5", 0, line2, "W01L12", enter, "B01", "W00L40", vocabularyText(kConductivityLabel, 40), "B01",
               "C00L07", "W/(m*K)");
      } else {
        RLINE8(99, "5", 0, line2, "W01L12", enter, "B01", "W00L40", vocabularyText(kConductivityLabel, 40), "B01",
               unitCode<quantity::kConductivity>);
      }
      break;
    default: {  // 5, 6, 10
      const I64 kind = code_ == 5 ? 4 : code_ == 6 ? 5 : 8;
      RLINE8(99, "5", 0, line2, "W01L12", enter, "B01", "W00L40", label(kind), "B01", unitCode<quantity::kPressure>);
      break;
    }
  }
}

void UserMaterials::askValue(Real* word) {
  Real v = 0.0f;
  // A declined question: the fall-back material's value, around which MATPROP is kept as
  // it stands.
  auto fallback = [&] {
    declined(realMaterial_, temperature_);
    const MaterialProperties saved = st_.matprop;
    Real t = temperature_;
    PROP(static_cast<PropertyCode>(code_), kFallbackMaterial, t, 0.0f, 0.0f);
    v = st_.matprop.value(Matprop::kValue);
    st_.matprop = saved;
  };
  for (int shows = 1;; ++shows) {
    composeValueQuestion();
    const I64 result = ask(2);
    if (result == -1) {
      fallback();
      break;
    }
    // Only a number above 0 is an answer; anything else asks again.
    if (result == 0 && freeReadReal(st_.rptblock.scratchLine.view(), v) > 0 && v > 0.0f) break;
    if (shows >= kMaxShows) {
      tooManyShows(realMaterial_);
      fallback();
      break;
    }
  }
  // In SI and metric jobs a stress above 5000 was typed in kPa rather than N/mm2, and a
  // modulus above 10 in thousands (GPa) rather than millions of N/mm2: both are kept in
  // thousandths.
  Real stored = v;
  if ((code_ == 5 || code_ == 6 || code_ == 10) && v > 5000.0f && si()) stored = v / 1000.0f;
  if (code_ == 8 && v > 10.0f && si()) stored = v / 1000.0f;
  *word = stored;
  st_.matprop.value(Matprop::kValue) = stored;
}

void UserMaterials::answer() {
  if (!isDefined(record_)) define(record_, material_);
  readRecord(record_);

  const bool temperatureCode = code_ == 5 || code_ == 6 || code_ == 7 || code_ == 8 || code_ == 10 || code_ == 16;
  if (temperatureCode) slot_ = temperatureSlot();

  Words<30>& mp = st_.matprop.value;
  Words<80>& w = s_.buffer.w;
  switch (code_) {
    case 2:
      answerSecondBlock();
      if (mp(Matprop::kBlockGasketFactor) == 0.0f) {
        w(kMaterialWord) = realMaterial_;
        asked_ = true;
        askSecondBlock();
      }
      break;
    case 3:
    case 4:
    case 13:
      st_.matprop.description.assign(describedName());
      break;
    case 9:
      break;
    case 11:
    case 12:
      mp(Matprop::kValue) = realMaterial_;
      break;
    case 14:
      // The chart-name text: a user material has none.
      assignText(st_.matprop.description.span().first(40), "");
      break;
    case 15:
    case 17:
      st_.matprop.description.blank();
      break;
    default:
      if (temperatureCode) {
        Real* word = valueWord(slot_);
        mp(Matprop::kValue) = *word;
        if (mp(Matprop::kValue) == 0.0f) {
          w(kMaterialWord) = realMaterial_;
          asked_ = true;
          askValue(word);
        }
      } else {
        answerHeader();  // 1 and every code above 17
      }
      break;
  }
  if (asked_) writeRecord(record_);
}

void UserMaterials::predefine() {
  for (I64 c = 1; c <= ComponentTable::kComponents; ++c) {
    if ((c >= 121 && c <= 125) || c == 129 || c == 130) continue;
    const Real m = st_.cmptab(c, Cmptab::kMaterial);
    if (!(m >= static_cast<Real>(kFirstUserMaterial) && m < static_cast<Real>(kLastUserMaterial + 1))) continue;
    const I64 number = wholePart(m);
    const I64 r = number - (kFirstUserMaterial - 1);
    if (!isDefined(r)) define(r, number);
  }
}

}  // namespace

void K_PROPDM(I64 code, Real material, Real temperature, Real unitSystem) {
  EngineState& st = engine();
  UserMaterialState& s = kept();

  // 1. Progress line.
  Text<80> progress(" K_PROPDM - Processing user-entered material data");
  HostProgress(1, progress.view());

  // 2. FORT54, the run's scratch file of the user materials (kept if it exists).
  if (s.openFlag == 0 || !unitIsOpen(kUserMaterialUnit)) {
    I64 status = 0;
    OPENCL(1, kUserMaterialUnit, "FORT54", "TMP", 1, kRecordBytes, kUserMaterialSlots, "DUDFUWZZ", status);
    s.openFlag = 1;
  }

  // 3. A user material used after the setup: every component that uses one says so.
  if (wholePart(st.jobctl(Jobctl::kRunPhase)) == 2) MSGREG(msg::kUserMaterialUsed, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);

  const I64 number = wholePart(material);
  if (code > 0 && (number < kFirstUserMaterial || number > kLastUserMaterial)) {
    traceLine("K_PROPDM: material " + std::to_string(number) + " is not a user material (480-499); refused");
    return;
  }
  UserMaterials job(code, number, temperature, unitSystem);
  if (code <= 0) {
    job.predefine();
    return;
  }
  job.answer();
}

}  // namespace durno
