// Layout of the engine's own material files: the 1220-byte material record, the index of
// 16-bit material numbers, the seven temperature tables and the file pairs chosen by number.
//
// Shared by the material fetch (PRP) and the material compiler in tools/, so that both read
// and write the same bytes. Plain constants only: no engine state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace durno::material_file {

// One record: words 1-60 (header 1-30, second block 31-60) as little-endian IEEE reals, the
// 240-character text area (counted as words 61-120), then words 121-305 (the tables).
inline constexpr std::size_t kRecordBytes = 1220;
inline constexpr std::size_t kTextOffset = 240;   // bytes 241-480
inline constexpr std::size_t kTextChars = 240;
inline constexpr std::size_t kTableOffset = 480;  // bytes 481-1220
inline constexpr int kLastHeaderWord = 30;
inline constexpr int kLastBlockWord = 60;
inline constexpr int kFirstTableWord = 121;
inline constexpr int kLastWord = 305;
inline constexpr int kMaxRecords = 2000;

// Byte offset of word w (1-60 or 121-305) in a record; -1 for a word of the text area or
// outside the record.
constexpr long wordOffset(int w) {
  if (w >= 1 && w <= kLastBlockWord) return static_cast<long>(w - 1) * 4;
  if (w >= kFirstTableWord && w <= kLastWord) return static_cast<long>(kTableOffset) + (w - kFirstTableWord) * 4;
  return -1;
}
static_assert(wordOffset(kLastWord) + 4 == static_cast<long>(kRecordBytes));

// Header words.
enum HeaderWord : int {
  kNumber = 1,       // material number of the record
  kUnits = 2,        // unit system of the record: 1 US customary, 2 SI
  kCurrency = 3,     // currency code of the price, 1-9
  kClass = 4,        // product class
  kGroup = 5,        // standard material group 1-20
  kCompanion = 7,    // companion material (default material of an attached part)
  kPrice = 10,       // price per lb or kg (per ft or m for classes 2 and 26)
  kDensity = 11,     // lb/in3 or kg/m3
  kThicknessLow = 12,
  kThicknessHigh = 13,
  kReplaceLow = 14,  // replacement material below the lower limit
  kReplaceHigh = 15, // replacement material above the upper limit
  kPNumber = 16,     // 100 x P-No. + letter index
  kPGroup = 17,      // group number within the P-No.
  kChart = 18,       // external-pressure chart code, 100 x chart + curve
  kPriceReference = 19,
  kYield = 20,       // Sy at room temperature, ksi or MPa
  kTensile = 21,     // Su at room temperature, ksi or MPa
  kYield2 = 22,      // second room-temperature yield strength
  kRtLimit = 24,     // thickness above which full radiography is mandatory
  kPoisson = 25,
  kDiameterLow = 26,
  kDiameterHigh = 27,
  kNoteClass = 29,   // temperature-note class
  kTopTemperature = 30,  // highest temperature of use, in the record's own unit
};

// The second block as gasket records use it.
enum GasketWord : int { kGasketM = 31, kGasketY = 32, kGasketThickness = 33, kGasketColumn = 34, kGasketKind = 35 };

// A temperature table: word start = T0 (lowest temperature), start+1 = T1 (temperature of the
// first value), start+2 = dT, start+3 = Tmax, then count values at T1, T1 + dT, ...
struct TableSlot {
  int start;
  int count;
  int factorRow;  // row of the unit factors that converts its values
  std::string_view name;
};
inline constexpr std::array<TableSlot, 7> kTables = {{
    {121, 21, 61, "conductivity"},
    {146, 31, 62, "allowable"},
    {181, 21, 63, "yield"},
    {206, 21, 64, "expansion"},
    {231, 16, 65, "modulus"},
    {251, 26, 66, "sixth"},
    {281, 21, 67, "tensile"},
}};
inline constexpr int kAllowableTable = 146;
inline constexpr int kYieldTable = 181;
inline constexpr int kTensileTable = 281;

// The table that starts at word s, or null.
constexpr const TableSlot* tableAt(int s) {
  for (const TableSlot& t : kTables)
    if (t.start == s) return &t;
  return nullptr;
}

// A record file and its index file (extension PDA), chosen by material number.
struct FilePair {
  std::int64_t low1, high1;  // first number range
  std::int64_t low2, high2;  // second number range (low2 > high2: none)
  std::string_view recordFile;
  std::string_view indexFile;
  int capacity;              // numbers in the index
};
inline constexpr std::array<FilePair, 7> kFilePairs = {{
    {1000, 1999, 11000, 11999, "N_ASMEP", "N_ASMEI", 2000},
    {2000, 2999, 12000, 12999, "N_CODAPP", "N_CODAPI", 2000},
    {3000, 3998, 13000, 13999, "N_ADMP", "N_ADMI", 2000},
    {4000, 4998, 14000, 14999, "N_JISP", "N_JISI", 2000},
    {5000, 5998, 15000, 15999, "NAS2290P", "NAS2290I", 2000},
    {9000, 9200, 1, 0, "N_PRIVP", "N_PRIVI", 200},
    {9201, 9400, 1, 0, "N_CorvaP", "N_CorvaI", 2000},
}};

// Index (0-based) into kFilePairs of the pair that holds number n, or -1.
constexpr int filePairFor(std::int64_t n) {
  for (std::size_t i = 0; i < kFilePairs.size(); ++i) {
    const FilePair& p = kFilePairs[i];
    if ((n >= p.low1 && n <= p.high1) || (n >= p.low2 && n <= p.high2)) return static_cast<int>(i);
  }
  return -1;
}
static_assert(filePairFor(3999) < 0 && filePairFor(4999) < 0 && filePairFor(5999) < 0);
static_assert(filePairFor(9200) == 5 && filePairFor(9201) == 6);

}  // namespace durno::material_file
