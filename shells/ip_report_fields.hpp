// Inside the internal-pressure report: the work values of one call and the field lists of its
// report blocks. Only shells/ip_report*.cpp (and their tests) include this header.
//
// Each report block is written from a field list: one row per field of the block's value
// line, in the order the block's template places them, naming the field code, the unit code
// that follows a number and where the value comes from (a print-record word, a work value of
// the call, a text, a vocabulary line, or a choice the section made just before). A row may
// belong to Division 1 or Division 2 only. The section code sets the work values and choices,
// then writes the rows; the rows read as the block's layout does, so each list can be held
// against the block it fills.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "frame/records.hpp"
#include "report/field_codes.hpp"

namespace durno::ipreport {

// Unit codes that follow a number field.
inline constexpr std::string_view kLength = unitCode<quantity::kLength>;
inline constexpr std::string_view kTemperature = unitCode<quantity::kTemperature>;
// Pressures are held in the stress unit (the design pressure after the pressure factor): every
// pressure of a page, the side pressures included, prints with the stress unit's label.
inline constexpr std::string_view kStress = unitCode<quantity::kStress>;

// The work reals of a call.
enum class R : std::size_t {
  kSidePressureA,
  kSidePressureB,
  kNetThickness,          // word 4 less the clad thickness
  kCladThickness,         // the clad thickness of the component in CMPTAB
  kHalfDiameter,
  kDiameter,              // 2 x the half diameter
  kRequiredThicknessE2,
  kNetRequiredThickness,
  kHeadDiameter,
  kCrownKnuckleRatio,
  kFlatHeadDiameter,
  kFlatHeadColumn29,      // the flat-head factor Z of the component in CMPTAB
  kUg39Factor,            // the flat-head multiplier of CMPTAB
  kSketch1,               // FlatHeadSketchTable entries 1-3 of the head
  kSketch2,
  kSketch3,
  kNominalNeckThickness,
  kHeadNetRequired,       // a formed head's required thickness less every allowance
  kKnuckleCheckThickness, // the Appendix 1-4(f) thickness, net
  kComponent38First,      // the seven lengths of the component-38 block follow in order
  kComponent38Last = kComponent38First + 6,
  kCount
};

// The work integers of a call.
enum class N : std::size_t { kPartCounter, kPartCount, kCount };

// The work texts of a call (views that stay valid for the call).
enum class T : std::size_t {
  kTitle,
  kMaterial,           // description of the part's material
  kCladMaterial,       // description of the clad material
  kCladSpec,           // clad plate specification
  kRadiusLabel,
  kDiameterLabel,
  kFormula,
  kParagraph,
  kCladFormula,
  kConeCladFormula,
  kLongitudinalFormula,
  kJointItem,          // the 24-character joint-type (radiography) item
  kCladCreditItem,     // the 4-character clad-credit item
  kDiv2Edition,        // the Division 2 edition line
  kSketchLetter,
  kUg39Text,
  kTreqLabel,
  kC1,
  kC2,
  kC,
  kPck,
  kAttachmentSketch,
  kKnuckleLabel,       // the label of the knuckle-check line (empty when no check ran)
  kCount
};

// Choices a section makes just before it writes a block: a text field whose code and text
// depend on the record, or no field at all.
enum class C : std::size_t { kA, kB, kC, kD, kE, kF, kCount };

struct Choice {
  bool present = false;
  std::string_view code;
  std::string_view text;   // a text field's text
  bool number = false;     // a number field instead: code, value and unit
  Real value = 0.0f;
  std::string_view unit;
};
inline Choice textChoice(std::string_view code, std::string_view text) { return {true, code, text, false, 0.0f, {}}; }
inline Choice numberChoice(std::string_view code, Real value, std::string_view unit) {
  return {true, code, {}, true, value, unit};
}

enum class When { kAlways, kDiv1, kDiv2 };

enum class Src {
  kWord,            // PRTREC word
  kReal,            // work real
  kInteger,         // work integer
  kText,            // work text
  kLiteral,         // the row's own text
  kVocabularyLine,  // K_KVOS 80-character line
  kChoice,          // the section's choice
  kWordOrDash,      // the word when above 0, else "-"
  kWordNonZeroOrDash,  // the word when not 0, else "-"
  kRealOrDash       // the work real when above 0, else "-"
};

// One field of a block. A number field (kWord, kReal, kInteger and the word-or-dash forms)
// is followed by its unit field when `unit` is given; a unit that is a text code ("W00L03")
// is followed by `text` ("Deg"), composed in the same call as the number.
struct Field {
  Src src = Src::kWord;
  std::size_t arg = 0;
  std::string_view code;
  std::string_view unit;
  std::string_view text;
  When when = When::kAlways;
};

constexpr Field word(std::size_t k, std::string_view code, std::string_view unit = {}, When when = When::kAlways) {
  return {Src::kWord, k, code, unit, {}, when};
}
constexpr Field wordThenText(std::size_t k, std::string_view code, std::string_view textCode, std::string_view text) {
  return {Src::kWord, k, code, textCode, text, When::kAlways};
}
constexpr Field real(R r, std::string_view code, std::string_view unit = {}, When when = When::kAlways) {
  return {Src::kReal, static_cast<std::size_t>(r), code, unit, {}, when};
}
constexpr Field integer(N n, std::string_view code) {
  return {Src::kInteger, static_cast<std::size_t>(n), code, {}, {}, When::kAlways};
}
constexpr Field text(T t, std::string_view code, When when = When::kAlways) {
  return {Src::kText, static_cast<std::size_t>(t), code, {}, {}, when};
}
constexpr Field literal(std::string_view s, std::string_view code = "W00L01", When when = When::kAlways) {
  return {Src::kLiteral, 0, code, {}, s, when};
}
constexpr Field vocabularyLine(std::size_t line, std::string_view code, When when = When::kAlways) {
  return {Src::kVocabularyLine, line, code, {}, {}, when};
}
constexpr Field choice(C c, When when = When::kAlways) {
  return {Src::kChoice, static_cast<std::size_t>(c), {}, {}, {}, when};
}
constexpr Field realOrDash(R r, std::string_view code, std::string_view unit = {}) {
  return {Src::kRealOrDash, static_cast<std::size_t>(r), code, unit, {}, When::kAlways};
}
constexpr Field wordOrDash(std::size_t k, std::string_view code, std::string_view unit = {}) {
  return {Src::kWordOrDash, k, code, unit, {}, When::kAlways};
}
constexpr Field wordNonZeroOrDash(std::size_t k, std::string_view code, std::string_view unit = {}) {
  return {Src::kWordNonZeroOrDash, k, code, unit, {}, When::kAlways};
}

// The work values of one call of the report.
struct Call {
  std::string_view mode;
  I64 component = 0;
  bool div2 = false;             // the Division rules item is 2: Division 2 rules
  bool rtf = false;              // the report goes to the formatted-report writer
  bool markSuppression = false;  // the CMPTAB TEMA class code is 9
  I64 cladCreditCode = 0;
  bool div2HeadFlag = false;
  std::array<Real, static_cast<std::size_t>(R::kCount)> reals{};
  std::array<I64, static_cast<std::size_t>(N::kCount)> integers{};
  std::array<std::string_view, static_cast<std::size_t>(T::kCount)> texts{};
  std::array<Choice, static_cast<std::size_t>(C::kCount)> choices{};
  Text<80> material;             // storage of the material descriptions
  Text<80> cladMaterial;
  Text<4> sketchLetter;
  bool lineOpen = false;         // the value line has its first field

  Real& operator[](R r) { return reals[static_cast<std::size_t>(r)]; }
  std::string_view& operator[](T t) { return texts[static_cast<std::size_t>(t)]; }
  I64& operator[](N n) { return integers[static_cast<std::size_t>(n)]; }
  Choice& operator[](C c) { return choices[static_cast<std::size_t>(c)]; }
};

// What the report keeps from one call to the next (for the run: every run starts fresh).
struct IpReportKept {
  std::array<std::array<char, 61>, 31> slots{};  // the equation slots, blank padded
  bool slotsSet = false;
  I64 markCounter = 0;       // component-38 mark lines printed so far
  Text<11> cladSpecText;     // kept when the clad specification code is unknown
  Real headItemA = 0.0f;     // the flat-head sketch items of the last head 5-7
  Real headItemB = 0.0f;
  Text<4> attachmentSketchText;
  Text<30> ug39Text;
  Text<14> treqLabel;
  Words<9> flatHeadSketchTable;  // three lengths for each head 5, 6, 7 (nothing fills them)
};
IpReportKept& kept();

// True when the part's page is followed by the Appendix 1-4(f) knuckle-check blocks: a thin
// (0 < t/L < 0.002) ellipsoidal or torispherical head under the Division 1 rule set.
bool knuckleCheckReported();

// Writes the rows into the RPTBLOCK value line: the first field of a new line with mode "5",
// every further one with mode "6". Rows of the other Division are left out.
void writeFields(Call& call, std::span<const Field> rows);
// Starts a new, empty value line (a line of no field yet, mode "5").
void startEmptyLine(Call& call);
// Stores the block id and hands the value line to the block writer; the next row starts a
// new line.
void handOver(Call& call, std::string_view blockId);
// Stores the block id of a section's last block, for the closing hand-over.
void setBlockId(std::string_view blockId);

// The equation text of slot k (1-31): its formula, or its equation id under the formatted
// report, blank-padded to the slot's length.
std::string_view equationSlot(int k);

// Texts of the K_KVOS vocabulary, from the entry's first character to the end of the
// vocabulary, so that a field's width decides how much is printed. An entry outside its
// list gives one blank, with a trace line.
std::string_view kvosLine(I64 line);     // 80-character lines 1-165
std::string_view kvosItem24(I64 item);   // 24-character items 1-50
std::string_view kvosItem4(I64 item);    // 4-character items 1-50

// The integer part of a real (truncated towards zero); kNoInteger for a value that is not a
// number or lies outside the integers, so that it matches no code.
inline constexpr I64 kNoInteger = -(I64{1} << 62);
I64 integerPart(Real x);
// A real rounded to the nearest whole number, halves away from zero (kNoInteger as above).
I64 roundedHalfAway(Real x);

// Thickness marks: the first mark (vocabulary line 32) with the code when `below`, else " ";
// the second (line 41) likewise, " " when `suppressed`. A suppressed mark keeps its field, so
// that the values after it stay at their own markers of the block.
Choice firstMark(bool below, std::string_view code);
Choice secondMark(bool below, bool suppressed, std::string_view code);

// The sections of the head, cover and cone part types. Each sets the block id of its last
// value line; the closing section hands it over.
void ellipsoidalHeadSection(Call& call);
void torisphericalHeadSection(Call& call);
void flatHeadSection(Call& call);
void dishedCoverSection(Call& call);
void coneSection(Call& call);
void hemisphericalHeadSection(Call& call);

// The part's clad values into the call for a clad block: PRTREC word 211 := the cladding's
// allowable stress, the clad material's description.
void prepareCladBlock(Call& call);

}  // namespace durno::ipreport
