#include "materials/material_fetch.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/host_interface.hpp"
#include "frame/run_environment.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/material_record.hpp"
#include "platform/material_libraries.hpp"

namespace durno {

namespace {

namespace mf = material_file;

// UNITNO cells of the channels this routine uses.
constexpr I64 kDataFileCell = 14;  // unit 64: N_STDLAB
constexpr I64 kIndexCell = 30;     // unit 80: material index files
constexpr I64 kRecordCell = 31;    // unit 81: material record files
constexpr std::string_view kOpenCode = "DUDFORZZ";
constexpr std::string_view kExtension = "PDA";
constexpr I64 kOwnDataKind = 1;
constexpr I64 kStandardDataKind = 4;
constexpr std::size_t kStdlabBytes = 800;
constexpr int kSlots = 10;
constexpr std::string_view kReadFailure = " FAILED TO READ RECORD IN PRP PROPERLY ";

// A temperature a little above the top of a table still counts as the top: a temperature
// converted between deg C and deg F in single precision lands a few ulps off (1000 deg F is
// 537.7778 deg C, which converts back to 1000.0001).
constexpr double kTopTolerance = 1.0e-3;

// Built-in exchange rates of currencies 1-9 (units of the currency per unit of currency 1).
constexpr std::array<double, 10> kBuiltInRates = {0.0, 1.0, 1.14, 5.9, 0.6, 36.0, 1.6, 1.3, 137.0, 26.0};

// One cached record: words 1-60 and 121-305 (word w at w[w]) and the text area.
struct Slot {
  bool filled = false;
  std::array<Real, mf::kLastWord + 1> w{};
  std::array<char, mf::kTextChars> text{};
};

struct MaterialFetchState {
  bool started = false;                 // N_STDLAB read, exchange rates set
  std::array<Slot, kSlots> slots{};
  int lastSlot = 0;                     // slot filled last, 1-10 (0: none yet)
  int loadedPair = -1;                  // file pair whose index is loaded
  std::array<std::int16_t, 2000> index{};     // shared by the pairs of capacity 2000
  std::array<std::int16_t, 200> privateIndex{};  // N_PRIVI
  std::array<double, 10> rates{};       // rates of currencies 1-9
  bool currencyRefused = false;         // a currency outside 1-9 was traced once
  // The record file left open on the record unit for the next fetch, and where it was opened
  // (a record file is opened once a run, not once a record).
  std::string openRecordFile;
  std::string openRecordPath;
};

// Columns of the unit factors: record unit system to the unit system asked for.
enum Column { kUsUs = 0, kSiSi, kUsSi, kSiUs, kUsMetric, kSiMetric };

Column columnFor(int recordUnits, int asked) {
  if (recordUnits == 1) return asked == 1 ? kUsUs : (asked == 2 ? kUsSi : kUsMetric);
  return asked == 1 ? kSiUs : (asked == 2 ? kSiSi : kSiMetric);
}

using FactorRow = std::array<double, 6>;
constexpr FactorRow kOnes = {1, 1, 1, 1, 1, 1};
constexpr FactorRow kDensity = {1, 1, 27680, 3.6127e-05, 27680, 1};
constexpr FactorRow kLength = {1, 1, units::kMillimetresPerInch, 0.03937, units::kMillimetresPerInch, 1};
constexpr FactorRow kStress = {1000, 1, 6.894757, 145.037, 0.70307, 0.101972};
constexpr FactorRow kConductivity = {1, 1, 1.730735, 0.577789, 1.730735, 1};
constexpr FactorRow kExpansion = {1e-06, 1e-06, 1.8e-06, 5.555e-07, 1.8e-06, 1e-06};
constexpr FactorRow kModulus = {1, 0.001, units::kMegapascalsPerPsi, 0.145037, units::kKgfPerSquareMillimetrePerPsi,
                                0.000101972};

// The unit factor of a record word (1-60) or table row (61-67). The diameter limits (26, 27)
// are lengths and the second room-temperature yield strength (22) is a stress like its
// neighbours, so that size replacement and the strength fall-back compare like with like in
// SI and metric jobs.
const FactorRow& factorRow(int row) {
  switch (row) {
    case 11: return kDensity;
    case 12: case 13: case 24: case 26: case 27: case 33: return kLength;
    case 20: case 21: case 22: case 32: case 62: case 63: case 66: case 67: return kStress;
    case 61: return kConductivity;
    case 64: return kExpansion;
    case 65: return kModulus;
    default: return kOnes;
  }
}

// Price basis: classes 2 and 26 are priced per length (foot, metre), all others per weight.
double priceBasis(Real productClass, int recordUnits, int asked) {
  const bool perLength = productClass == 2.0f || productClass == 26.0f;
  if (recordUnits == 1 && asked == 1) return 1.0;
  if (recordUnits == 2 && asked != 1) return 1.0;
  if (recordUnits == 1) return perLength ? 3.281 : 2.2046;
  return perLength ? 0.3048 : 0.45359;
}

// The integer part of a real argument; a value that is not finite gives the fallback.
I64 integerPart(Real v, I64 fallback) {
  if (!std::isfinite(v) || std::fabs(v) > 1.0e15f) return fallback;
  return static_cast<I64>(std::trunc(static_cast<double>(v)));
}

I64 unitOf(I64 cell) {
  EngineState& es = engine();
  const I64 u = es.unitno.cell(cell);
  return u > 0 ? u : 50 + cell;
}

bool dataFileExists(std::string_view name) {
  Text<8> n(name);
  Text<8> ext(kExtension);
  Text<8> unused;
  I64 status = 0;
  I64 kind = kOwnDataKind;
  ENVSRV(3, status, n.span(), ext.span(), unused.span(), kind);
  return status != 1;
}

void closeUnit(I64 unit) {
  I64 status = 0;
  OPENCL(2, unit, "", kExtension, kOwnDataKind, 0, 0, kOpenCode, status);
}

double rateOf(MaterialFetchState& st, I64 code) {
  if (code >= 1 && code <= 9) return st.rates[static_cast<std::size_t>(code)];
  if (!st.currencyRefused) {
    st.currencyRefused = true;
    traceLine(" PRP: currency code " + std::to_string(code) + " has no exchange rate; rate 1 is used");
  }
  return 1.0;
}

// First use of the own files: the exchange rates from N_STDLAB words 121-128 where they are
// above 0, else the built-in rates.
void startOwnFiles(MaterialFetchState& st) {
  st.started = true;
  st.rates = kBuiltInRates;
  const I64 unit = unitOf(kDataFileCell);
  I64 status = 0;
  Text<8> name("N_STDLAB");
  OPENCL(1, unit, name.view(), kExtension, kStandardDataKind, static_cast<I64>(kStdlabBytes), 0, kOpenCode, status);
  std::array<Real, kStdlabBytes / 4> words{};
  const Io io = readRecord(unit, 1, std::as_writable_bytes(std::span<Real>(words)));
  closeUnit(unit);
  if (io != Io::Ok) {
    traceLine(" PRP: N_STDLAB not read; the built-in exchange rates apply");
    return;
  }
  for (int c = 2; c <= 9; ++c) {
    const Real r = words[static_cast<std::size_t>(119 + c - 1)];  // word 119 + c
    if (r > 0.0f && std::isfinite(r)) st.rates[static_cast<std::size_t>(c)] = r;
  }
}

// Reads the index of a pair into its area; false when it is missing or cannot be read.
bool loadIndex(MaterialFetchState& st, int pair) {
  const mf::FilePair& p = mf::kFilePairs[static_cast<std::size_t>(pair)];
  if (!dataFileExists(p.indexFile)) return false;
  const I64 unit = unitOf(kIndexCell);
  const std::size_t bytes = static_cast<std::size_t>(p.capacity) * 2;
  I64 status = 0;
  Text<8> name(p.indexFile);
  OPENCL(1, unit, name.view(), kExtension, kOwnDataKind, static_cast<I64>(bytes), 1, kOpenCode, status);
  std::vector<std::byte> buffer(bytes);
  const Io io = readRecord(unit, 1, buffer);
  closeUnit(unit);
  if (io != Io::Ok) {
    traceLine(" PRP: index file " + std::string(p.indexFile) + " could not be read");
    return false;
  }
  std::int16_t* area = p.capacity == 200 ? st.privateIndex.data() : st.index.data();
  std::memcpy(area, buffer.data(), bytes);
  st.loadedPair = pair;
  return true;
}

// Position (1-based) of number m in the loaded index, 0 when it is not there.
I64 indexPosition(const MaterialFetchState& st, int pair, I64 m) {
  const mf::FilePair& p = mf::kFilePairs[static_cast<std::size_t>(pair)];
  const std::size_t bytes = static_cast<std::size_t>(p.capacity) * 2;
  const std::int16_t* area = p.capacity == 200 ? st.privateIndex.data() : st.index.data();
  const std::span<const std::byte> record(reinterpret_cast<const std::byte*>(area), bytes);
  const std::int16_t key16 = static_cast<std::int16_t>(m);
  std::array<std::byte, 2> key{};
  std::memcpy(key.data(), &key16, 2);
  I64 result = 0;
  SSCANH(record, 1, static_cast<I64>(bytes), key, 2, 2, result);
  return result > 0 ? (result + 1) / 2 : 0;
}

// Above any property a material record holds (stresses in psi, moduli in millions of psi,
// temperatures, prices).
constexpr Real kLargestRecordValue = 1.0e15f;

void readFailure(std::string_view detail) {
  traceLine(kReadFailure);
  if (!detail.empty()) traceLine(detail);
}

// The slot holding material m, read from its file when it is not cached. Null with status 2
// when the number has no file pair, its index or record file is missing, it is not in the
// index, or its record cannot be read.
const Slot* fetchRecord(MaterialFetchState& st, I64 m, I64 mode, I64& status) {
  if (mode == 3) {
    st.loadedPair = -1;
    st.openRecordFile.clear();
  } else {
    for (const Slot& s : st.slots)
      if (s.filled && s.w[mf::kNumber] == static_cast<Real>(m)) return &s;
  }
  const int pair = mf::filePairFor(m);
  if (pair < 0) {
    status = 2;
    return nullptr;
  }
  if (pair != st.loadedPair && !loadIndex(st, pair)) {
    status = 2;
    return nullptr;
  }
  const I64 k = indexPosition(st, pair, m);
  if (k == 0) {
    status = 2;
    return nullptr;
  }
  const mf::FilePair& p = mf::kFilePairs[static_cast<std::size_t>(pair)];
  if (!dataFileExists(p.recordFile)) {
    status = 2;
    return nullptr;
  }
  const I64 unit = unitOf(kRecordCell);
  // The file opened for an earlier fetch serves while the unit still holds it.
  const bool kept = !st.openRecordFile.empty() && st.openRecordFile == p.recordFile && unitIsOpen(unit) &&
                    unitPath(unit) == st.openRecordPath;
  if (!kept) {
    st.openRecordFile.clear();
    I64 openStatus = 0;
    Text<8> name(p.recordFile);
    OPENCL(1, unit, name.view(), kExtension, kOwnDataKind, static_cast<I64>(mf::kRecordBytes), mf::kMaxRecords,
           kOpenCode, openStatus);
    if (unitIsOpen(unit)) {
      st.openRecordFile = std::string(p.recordFile);
      st.openRecordPath = unitPath(unit);
    }
  }
  std::array<std::byte, mf::kRecordBytes> buffer{};
  const Io io = readRecord(unit, k, buffer);
  // A record past the end of the file, or a short one, is a failed read. So is a record that
  // is not the one the index names, or one whose unit system has no conversion: answering
  // from it would give another material's values or unconverted ones. The caller sees
  // status 2 (not found), so the failure reaches the user as a missing material.
  if (io != Io::Ok) {
    readFailure({});
    status = 2;
    return nullptr;
  }
  Slot fresh;
  std::memcpy(&fresh.w[1], buffer.data(), 60 * 4);
  std::memcpy(fresh.text.data(), buffer.data() + mf::kTextOffset, mf::kTextChars);
  std::memcpy(&fresh.w[mf::kFirstTableWord], buffer.data() + mf::kTableOffset,
              static_cast<std::size_t>(mf::kLastWord - mf::kFirstTableWord + 1) * 4);
  if (fresh.w[mf::kNumber] != static_cast<Real>(m)) {
    readFailure(" PRP: record " + std::to_string(k) + " of " + std::string(p.recordFile) + " does not hold material " +
                std::to_string(m));
    status = 2;
    return nullptr;
  }
  // Every number of the record must be one the record can hold: a NaN, an infinity or a
  // value beyond any property (a damaged file) fails the read, as an unreadable record does,
  // and the console names the file.
  for (int w = 1; w <= mf::kLastWord; ++w) {
    if (w > 60 && w < mf::kFirstTableWord) continue;  // the text part
    const Real v = fresh.w[static_cast<std::size_t>(w)];
    if (!std::isfinite(v) || std::fabs(v) > kLargestRecordValue) {
      const std::string line = "KOVAL - " + std::string(p.recordFile) + ".PDA: material " + std::to_string(m) +
                               ", word " + std::to_string(w) + " is not a number the record can hold";
      HostConsoleLine(line.c_str());
      readFailure(" PRP:" + line.substr(7));
      status = 2;
      return nullptr;
    }
  }
  // An allowable stress is a fraction of the tensile strength (Su/3.5 at room temperature and
  // less above it): a table value at or above the record's own room-temperature tensile
  // strength is a damaged record, and a design on it would be unsafe.
  const Real tensile = fresh.w[mf::kTensile];
  if (tensile > 0.0f) {
    const mf::TableSlot& allowable = *mf::tableAt(mf::kAllowableTable);
    for (int j = 0; j < allowable.count; ++j) {
      const int w = allowable.start + 4 + j;
      if (fresh.w[static_cast<std::size_t>(w)] < tensile) continue;
      const std::string line = "KOVAL - " + std::string(p.recordFile) + ".PDA: material " + std::to_string(m) +
                               ", allowable stress of word " + std::to_string(w) + " is not below Su";
      HostConsoleLine(line.c_str());
      readFailure(" PRP:" + line.substr(7));
      status = 2;
      return nullptr;
    }
  }
  const Real units = fresh.w[mf::kUnits];
  if (units != 1.0f && units != 2.0f) {
    readFailure(" PRP: material " + std::to_string(m) + " has no known unit system");
    status = 2;
    return nullptr;
  }
  fresh.filled = true;
  st.lastSlot = st.lastSlot % kSlots + 1;
  Slot& slot = st.slots[static_cast<std::size_t>(st.lastSlot - 1)];
  slot = fresh;
  return &slot;
}

// Word w (1-30) of the header converted for the unit system and currency asked for.
Real convertedHeaderWord(MaterialFetchState& st, const Slot& slot, int w, int asked, I64 currency) {
  const int recordUnits = static_cast<int>(slot.w[mf::kUnits]);
  const double stored = slot.w[static_cast<std::size_t>(w)];
  if (w == mf::kPrice) {
    const double basis = priceBasis(slot.w[mf::kClass], recordUnits, asked);
    const I64 recordCurrency = integerPart(slot.w[mf::kCurrency], 0);
    const double factor = rateOf(st, currency) / rateOf(st, recordCurrency) * basis;
    return static_cast<Real>(stored * factor);
  }
  return static_cast<Real>(stored * factorRow(w)[columnFor(recordUnits, asked)]);
}

// Selectors 1-30: thirty words from word s, the header words converted, the block words as
// stored; in modes 0 and 4 an SI or metric density is given per cubic millimetre.
void answerHeader(MaterialFetchState& st, const Slot& slot, int s, I64 mode, int asked, I64 currency,
                  std::span<Real> values) {
  for (int k = 1; k <= 30; ++k) {
    const int w = s + k - 1;
    values[static_cast<std::size_t>(k - 1)] =
        w <= mf::kLastHeaderWord ? convertedHeaderWord(st, slot, w, asked, currency) : slot.w[static_cast<std::size_t>(w)];
  }
  if ((mode == 0 || mode == 4) && asked != 1) values[10] = static_cast<Real>(values[10] / 1.0e9);
}

// Selectors 31-60: words s to 60, each converted.
void answerBlock(const Slot& slot, int s, int asked, std::span<Real> values) {
  const int recordUnits = static_cast<int>(slot.w[mf::kUnits]);
  for (int k = 1; k <= 30; ++k) {
    const int w = s + k - 1;
    if (w > mf::kLastBlockWord) break;
    values[static_cast<std::size_t>(k - 1)] =
        static_cast<Real>(static_cast<double>(slot.w[static_cast<std::size_t>(w)]) *
                          factorRow(w)[columnFor(recordUnits, asked)]);
  }
}

// Selectors 61-120: 40 or 80 characters of the text area into the start of the caller's text.
// Text set 2 takes its description (121-200) and short name (201-240) for those of set 1;
// set 1 takes its own short name for the second one. Characters beyond the 240 of the area
// are blanks.
void answerText(const Slot& slot, int s, I64 textSet, std::span<char> text) {
  int j = s - 60;
  if (textSet == 2) {
    if (j == 1) j = 31;
    else if (j == 21) j = 51;
  } else if (textSet == 1) {
    if (j == 51) j = 21;
  }
  std::size_t length = (j == 21 || j == 51) ? 40 : 80;
  if (length > text.size()) {
    traceLine(" PRP: text answer cut to " + std::to_string(text.size()) + " characters");
    length = text.size();
  }
  const std::size_t from = static_cast<std::size_t>(4 * (j - 1));
  const std::size_t available = from < mf::kTextChars ? std::min(length, mf::kTextChars - from) : 0;
  if (available > 0)
    MOVEC(static_cast<I64>(available), std::span<const char>(slot.text), static_cast<I64>(from + 1), text, 1);
  for (std::size_t c = available; c < length; ++c) text[c] = ' ';
}

// A temperature of the record's unit in the unit system asked for, and back.
double toRecordUnit(double t, int recordUnits, int asked) {
  if (asked == 1 && recordUnits == 2) return (t - 32.0) / 1.8;
  if (asked != 1 && recordUnits == 1) return 1.8 * t + 32.0;
  return t;
}
double fromRecordUnit(double t, int recordUnits, int asked) {
  if (asked == 1 && recordUnits == 2) return 1.8 * t + 32.0;
  if (asked != 1 && recordUnits == 1) return (t - 32.0) / 1.8;
  return t;
}

// Selectors 121-305: the value of a temperature table at the temperature, into value 1.
// A zero inside a table marks a missing point, bridged by the nearest non-zero points.
void answerTable(const Slot& slot, int selector, I64 material, I64 mode, int asked, Real temperature,
                 std::span<Real> values, I64& status) {
  int s = selector;
  if (s == 191 && ((material >= 2000 && material <= 3999) || (material >= 12000 && material <= 13999))) s = 181;
  const mf::TableSlot* table = mf::tableAt(s);
  if (table == nullptr) {
    traceLine(" PRP: selector " + std::to_string(selector) + " names no temperature table");
    status = 1;
    return;
  }
  const auto word = [&](int w) { return static_cast<double>(slot.w[static_cast<std::size_t>(w)]); };
  const auto value = [&](int i) { return word(s + 4 + i); };
  const double t0 = word(s);
  const double t1 = word(s + 1);
  const double dt = word(s + 2);
  const double tmax = word(s + 3);
  if (dt == 0.0) {
    status = 1;
    return;
  }
  const int recordUnits = static_cast<int>(slot.w[mf::kUnits]);
  if (!(dt > 0.0) || !std::isfinite(dt) || !std::isfinite(t0) || !std::isfinite(t1) || !std::isfinite(tmax)) {
    traceLine(" PRP: table " + std::to_string(s) + " of material " + std::to_string(material) + " is malformed");
    status = 1;
    return;
  }
  // The top temperature of the allowable-stress table goes with its answer, in the unit
  // system asked for, so that the caller can tell an over-temperature design.
  if (s == mf::kAllowableTable) values[29] = static_cast<Real>(fromRecordUnit(tmax, recordUnits, asked));

  double t = toRecordUnit(static_cast<double>(temperature), recordUnits, asked);
  if (std::isnan(t)) {
    traceLine(" PRP: temperature is not a number");
    status = 1;
    return;
  }
  const double factor = factorRow(table->factorRow)[columnFor(recordUnits, asked)];
  double result = 0.0;
  if (t < t0 || t <= t1) {
    result = value(0);
  } else {
    if (t > tmax + kTopTolerance) {
      status = 1;
      if (mode != 4 && (selector == mf::kAllowableTable || selector == mf::kYieldTable || selector == mf::kTensileTable))
        return;
    }
    if (t > tmax) t = tmax;
    const int n = table->count;
    const double lastGrid = t1 + (n - 1) * dt;
    if (t > lastGrid) {
      traceLine(" PRP: table " + std::to_string(s) + " of material " + std::to_string(material) +
                " has its top temperature beyond its values");
      t = lastGrid;
    }
    int i = 0;
    while (i < n - 2 && !(t <= t1 + (i + 1) * dt)) ++i;
    int lower = i;
    while (value(lower) == 0.0 && lower > 0) --lower;
    int upper = i + 1;
    while (value(upper) == 0.0 && upper < n - 1) ++upper;
    if (value(lower) == 0.0 || value(upper) == 0.0) {
      traceLine(" PRP: table " + std::to_string(s) + " of material " + std::to_string(material) +
                " has no value around the temperature");
      status = 1;
      return;
    }
    const double tl = t1 + lower * dt;
    const double span = (upper - lower) * dt;
    result = value(lower) + (value(upper) - value(lower)) / span * (t - tl);
  }
  values[0] = static_cast<Real>(result * factor);
}

// The price step of selector 1: a price that is not positive is taken from the reference
// material (header word 19), converted by that material's own currency and price basis.
void priceStep(MaterialFetchState& st, I64 mode, int asked, I64 currency, std::span<Real> values, I64& status) {
  if (values[9] > 0.0f) return;
  const I64 reference = integerPart(values[18], 0);
  if (reference <= 0) return;
  std::array<Real, 30> kept{};
  std::copy_n(values.begin(), 30, kept.begin());
  I64 referenceStatus = 0;
  const Slot* slot = fetchRecord(st, reference, mode, referenceStatus);
  if (slot != nullptr) {
    std::array<Real, 30> header{};
    answerHeader(st, *slot, 1, mode, asked, currency, header);
    kept[9] = header[9];
  }
  std::copy_n(kept.begin(), 30, values.begin());
  status = 0;
}

bool inBrixtalRange(I64 n) { return n < 9000 && !(n >= 2000 && n <= 3999); }

}  // namespace

void PRP(Real selector, Real mode, Real unitSystem, Real textSet, Real currency, I64 material, Real temperature,
         std::span<Real> values, I64& status, std::span<char> text) {
  if (values.size() < 30) {
    traceLine(" PRP: the values area holds fewer than 30 words; request refused");
    if (!values.empty()) values[0] = 0.0f;
    status = 2;
    return;
  }
  const I64 n = material;

  // The material libraries first.
  if (n >= 24000 && n <= 26999) {
    FELMIC_PROP(selector, mode, unitSystem, currency, n, temperature, values, status, text, 4);
    if (status == 0) return;
  } else if (n >= 27000 && n <= 29999) {
    QUORNA_PROP(selector, mode, unitSystem, currency, n, temperature, values, status, text, 4);
    if (status == 0) return;
  } else if (inBrixtalRange(n) && HostUseMaterialLibrary() != 0) {
    BRIXTAL_PROP(selector, mode, unitSystem, currency, n, temperature, values, status, text, 4);
    return;
  }

  // The engine's own files.
  values[0] = 0.0f;
  status = 0;
  MaterialFetchState& st = engine().kept<MaterialFetchState>();
  if (!st.started) startOwnFiles(st);

  const I64 s = integerPart(selector, 0);
  const I64 fetchMode = integerPart(mode, -1);
  const I64 asked = integerPart(unitSystem, 0);
  if (fetchMode < 0 || fetchMode > 4) {
    traceLine(" PRP: fetch mode " + std::to_string(fetchMode) + " refused");
    status = 2;
    return;
  }
  if (asked < 1 || asked > 3) {
    traceLine(" PRP: unit system " + std::to_string(asked) + " refused");
    status = 2;
    return;
  }
  I64 askedCurrency = integerPart(currency, 1);
  if (askedCurrency < 1) askedCurrency = 1;

  const Slot* slot = fetchRecord(st, n, fetchMode, status);
  if (slot == nullptr) {
    values[0] = 0.0f;
    return;
  }
  const int sel = static_cast<int>(s);
  const int units = static_cast<int>(asked);
  if (s >= 1 && s <= 30) {
    answerHeader(st, *slot, sel, fetchMode, units, askedCurrency, values);
    // The record's own price serves: the host's price service belongs to its material
    // library, which the host has switched off for this number (else the library answered).
    if (s == 1 && fetchMode != 2 && fetchMode != 3) priceStep(st, fetchMode, units, askedCurrency, values, status);
  } else if (s >= 31 && s <= 60) {
    answerBlock(*slot, sel, units, values);
  } else if (s >= 61 && s <= 120) {
    answerText(*slot, sel, integerPart(textSet, 0), text);
  } else if (s >= 121 && s <= 305) {
    answerTable(*slot, sel, n, fetchMode, units, temperature, values, status);
  }
}

}  // namespace durno
