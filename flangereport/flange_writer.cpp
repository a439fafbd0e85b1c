// K_FLRPT: the report writer frame of one flange. The prologue prepares what the sections
// share (code references, the moment unit scale, formula captions or their equation ids under
// the formatted report writer, the flange-type caption and figure, the bolting of the joint
// position), then the sections of the report form run in order, three to a page, and the
// closing part ends the report.

#include <cmath>
#include <string>

#include "flangereport/flange_report.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/fhcovres.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/flange_results.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "report/page_heading.hpp"

namespace durno {

// Turns values that the flange calculation has left in the engine state into the printed report of
// one flange. A single record held by the engine carries everything between the steps: the
// prologue fills it from the work words, input, job control and result records, and buildOrder
// queues section codes in it. K_FLRPT then walks that queue, asks flangeSectionStartsPage where a
// page heading belongs and passes each code to a section writer. The prologue has to run first,
// and because the record is shared it clears the queue and the caption index before filling them.
FlangeReportCells& flangeReportCells() { return engine().kept<FlangeReportCells>(); }

namespace {

constexpr I64 kFirstPosition = 17;  // joint positions are components 17-23, slots 1-7
constexpr I64 kLastPosition = 23;
constexpr I64 kFloatingHeadFlange = 18;
constexpr I64 kShellComponent = 1;
constexpr I64 kUnitComponent = 124;
constexpr I64 kSpacingComponent = 26;
constexpr int kFacingSketches = 9;
constexpr int kFacingColumns = 2;
constexpr int kPageSections = 3;

// A caption: its formula text and the equation id that replaces it under the formatted
// report writer.
struct Caption {
  const char* text;
  const char* id;
};
// The choice is made once per caption in the prologue, so the cells already hold either the
// formula text or the equation id.
std::string pick(const Caption& c, bool rtf) { return rtf ? c.id : c.text; }

constexpr Caption kCapW{"W = ", "EQUATION00087"};
constexpr Caption kCapHPI{"H = 0.7854*G*G*PI  ", "EQUATION00088"};
constexpr Caption kCapHPE{"H = 0.7854*G*G*PE  ", "EQUATION00089"};
constexpr Caption kCapHPI1{"H = 0.7854*G1*G1*PI", "EQUATION00090"};
constexpr Caption kCapHPE1{"H = 0.7854*G1*G1*PE", "EQUATION00091"};
constexpr Caption kCapWm1Plain{"HP+H", "EQUATION00092"};
constexpr Caption kCapWm1FF{"HP+H+HP'", "EQUATION00093"};
constexpr Caption kCapHPprime{"HP' = (hg/hg')*Hp", "EQUATION00094"};
constexpr Caption kCapWm2Plain{"3.1416*b*G*y+Br*yr*RIB", "EQUATION00095"};
constexpr Caption kCapWm2FF{"3.1416*b*G*y+Br*yr*RIB+HGY'", "EQUATION00096"};
constexpr Caption kCapAm{"WM1/SB", "EQUATION00097"};
constexpr Caption kCapAmExt{"(Wm1+FA+4*ME/G)/SB", "EQUATION00098"};
constexpr Caption kCapMo{"MD+MG+MT", "EQUATION00099"};
constexpr Caption kCapMoExt{"MD+MG+MT+Moe", "EQUATION00100"};
constexpr Caption kCapBsmax{"2*db+6*t/(m+0.5)", "EQUATION00101"};
constexpr Caption kCapBsmaxAlt{"2*a+6*t/(m+0.5) ", "EQUATION00104"};
constexpr Caption kCapBsFactor{"SQRT(Bs/Bsmax)  ", "EQUATION00102"};
constexpr Caption kCapBsFactorAlt{"SQRT(Bs/(2*a+t))", "EQUATION00103"};
constexpr Caption kCapBoltSym{"db", "EQUATION00105"};
constexpr Caption kCapBoltSymAlt{" a", "EQUATION00106"};
constexpr Caption kCapMgFF{"(W-H)*hg\"", "EQUATION00107"};
constexpr Caption kCapMg{"W*hg", "EQUATION00109"};
constexpr Caption kCapWgFF{"W-H", "EQUATION00108"};
constexpr Caption kCapWg{"W", "EQUATION00110"};
// The order matches the armCap cells one to one. The fifth entry assumes a positive G1 and is
// swapped for kArmCap5NoG1 otherwise.
constexpr Caption kArmCaps[5] = {{"R+0.5*g1", "EQUATION00111"},
                                 {"(C-B)/2.0", "EQUATION00112"},
                                 {"(R+g1+hg)/2", "EQUATION00113"},
                                 {"(hd+hg)/2", "EQUATION00114"},
                                 {"(C-G1)/2", "EQUATION00115"}};
constexpr Caption kArmCap5NoG1{"(C-G)/2", "EQUATION00311"};
constexpr Caption kHgCap{"hg = (C-G)/2", "EQUATION00116"};
constexpr Caption kHg1Cap{"hg = (C-G1)/2", "EQUATION00117"};

// The flange-type captions and figure blocks by caption index (1-18).
struct TypeEntry {
  I64 type;
  const char* division1;
  const char* division2;  // null: as Division 1
  const char* figure;
};
// The position in this table is the caption index: the prologue stores the array subscript plus 1,
// so moving a row changes the index of its flange type. Type 32 gives 1 and type 18 gives 12.
constexpr TypeEntry kTypes[FlangeReportCells::kCaptions] = {
    {32, "Lap joint - ASME fig.2-4(1)", "Loose lap joint - ASME fig.4.16.6", "K_IM0021"},
    {31, "Lap joint - ASME fig.2-4(1a)", nullptr, "K_IM0022"},
    {16, "Loose ring - ASME fig.2-4(3a)", "Loose w/o hub - ASME fig.4.16.5(b)", "K_IM0024"},
    {17, "Loose ring - ASME fig.2-4(4a)", nullptr, "K_IM0026"},
    {42, "Integral straight hub - ASME fig.2-4(5)", "Integral w/o a hub - ASME fig.4.16.1(b)", "K_IM0029"},
    {41, "Integral tapered hub - ASME fig.2-4(6)", "Integral with hub - ASME fig.4.16.2(a)", "K_IM0030"},
    {15, "Integral ring - ASME fig.2-4(7)", "Integral w/p a hub - ASME fig.4.16.1(a)", "K_IM0033"},
    {11, "Optional type ring - ASME fig.2-4(8)", nullptr, "K_IM0034"},
    {12, "Optional type ring - ASME fig.2-4(9)", nullptr, "K_IM0036"},
    {13, "Optional type ring - ASME fig.2-4(10)", nullptr, "K_IM0038"},
    {14, "Optional type ring - ASME fig.2-4(11)", nullptr, "K_IM0040"},
    {18, "Loose hub - ASME fig.2-4(3)", "Loose hub - ASME fig.4.16.5(a)", "K_IM0023"},
    {19, "Loose hub - ASME fig.2-4(4)", nullptr, "K_IM0025"},
    {24, "Loose ring - ASME fig.2-4(4b)", nullptr, "K_IM0027"},
    {20, "Loose hub - ASME fig.2-4(4c)", nullptr, "K_IM0028"},
    {25, "Optional type hub - ASME fig.2-4(8a)", nullptr, "K_IM0035"},
    {26, "Optional type hub - ASME fig.2-4(9a)", nullptr, "K_IM0037"},
    {27, "Optional type hub - ASME fig.2-4(10a)", nullptr, "K_IM0039"},
};

// Indexed by the sketch code minus 1. Neighbouring codes can share a label: 1 and 2 both give
// "1a/1b", and 3 and 4 both give "1c/1d".
constexpr const char* kFacingLabels[kFacingSketches] = {"1a/1b", "1a/1b", "1c/1d", "1c/1d", "2", "3", "4", "5", "6"};
constexpr const char* kColumnLabels[kFacingColumns] = {"I", "II"};

// A code word (sketch 1-9, column 1-2) as a whole number: below 1 (or not a number) is 1,
// above the last is the last, with a trace line.
int codeWord(Real word, int last, const char* what) {
  // An infinite word also ends here, so even positive infinity gives 1 and not the last code. This
  // exit writes no trace line, and the test must precede the cast, which is undefined for such
  // values.
  if (!std::isfinite(word) || word < 1.0f) return 1;
  // The limit is compared before truncation: with 9 sketches, 9.5 is traced and becomes 9, while
  // 8.5 passes and is cut to 8 without a trace.
  if (word > static_cast<Real>(last)) {
    traceLine(std::string("K_FLRPT: facing ") + what + " " + std::to_string(word) + " taken as " +
              std::to_string(last));
    return last;
  }
  return static_cast<int>(word);
}

// The bolting of the joint position: the bolt-spacing results of the flange design and the
// bolt assembly record of the slot.
void loadBolting(FlangeReportCells& c, int slot) {
  // The slot is 1-based and is used as it stands for both the spacing results and the bolt
  // assembly record.
  EngineState& st = engine();
  const FlangePositionResults& pos = st.kept<FlangePositionResults>();
  const auto s = static_cast<std::size_t>(slot);
  c.boltSpacing = pos.boltSpacing(s);
  c.spacingLimit = pos.temaSpacing1(s);
  c.minimumSpacing = pos.temaSpacing2(s);
  c.spacingFactor = pos.cfApplied(s);
  c.spacingFactorRaw = pos.cfRaw(s);
  BoltTorqueRecord& bt = bolttorq();
  // Record fields count from 1 and the report cells from 0, hence the shift by one.
  for (std::size_t f = 1; f <= BoltTorqueRecord::kRealFields; ++f) c.bolting[f - 1] = bt(f, s);
  c.boltCount = bt.bolts(s);
}

void buildOrder(FlangeReportCells& c, bool cover) {
  // Appends codes at the end of the queue. Once kMaxSections codes are held, further ones are
  // dropped silently, so a longer list needs a larger limit.
  auto put = [&c](std::initializer_list<int> codes) {
    for (int code : codes)
      if (c.sectionCount < static_cast<int>(FlangeReportCells::kMaxSections))
        c.order[static_cast<std::size_t>(c.sectionCount++)] = code;
  };
  // Queue and count are cleared together because put appends at sectionCount; without this the
  // codes would follow those of an earlier report.
  c.order.fill(0);
  c.sectionCount = 0;
  switch (c.reportForm) {
    // Each list starts with 19, the one code that K_FLRPT sends to the data page and not to
    // runFlangeSection. An unrecognised form, stored as 0, takes the default list.
    case FlForm::kLooseRing:
    case FlForm::kLapJoint: put({19, 20, 21, 22, 23, 25}); break;
    case FlForm::kOptional: put({19, 20, 21, 22, 23, 24, 37, 38, 25}); break;
    case FlForm::kFloatingHead6: put({19, 20, 21, 26, 27, 28, 24}); break;
    case FlForm::kFloatingHead5: put({19, 20, 21, 26, 27, 28, 29}); break;
    default: put({19, 20, 21, 22, 23, 24}); break;
  }
  // The feature flag holds one value, so at most one of these two groups is added. The cover pair
  // comes last whichever applies. Code 27 appears a second time for a floating head with flag 1.
  if (c.featureFlag == 2) put({34, 32});
  if (c.featureFlag == 1) put({34, 30, 27, 33, 31, 39});
  if (cover) put({35, 36});
}

void prologue(FlangeReportCells& c, I64 flangeType, I64 flangeNumber) {
  EngineState& st = engine();
  const Words<600>& v = st.calcwork;
  const bool rtf = st.rtfsw > 0;

  // 1. Code basis and moment scale.
  const bool division2 = st.inpval(Inpval::kDivisionRules) == 2.0f;
  c.divisionFlag = division2 ? 2.0f : 1.0f;
  c.paraRef = division2 ? "4.16 " : "App.2";
  c.rigidityRef = division2 ? "Table 4.16.10" : "Appendix 2, 2-14";
  // The scale is a divisor: with a unit system word above 1, an external moment of 5000 is stored
  // as 5.
  c.momentScale = st.jobctl(Jobctl::kUnitSystem) > 1.0f ? 1000.0f : 1.0f;
  c.unitSelector124 = st.cmptab.get(kUnitComponent, Cmptab::kThickness);

  // 2. Load and moment captions.
  c.capW = pick(kCapW, rtf);
  c.capHPI = pick(kCapHPI, rtf);
  c.capHPE = pick(kCapHPE, rtf);
  c.capHPI1 = pick(kCapHPI1, rtf);
  c.capHPE1 = pick(kCapHPE1, rtf);
  c.capWm1Plain = pick(kCapWm1Plain, rtf);
  c.capWm1FF = pick(kCapWm1FF, rtf);
  c.capHPprime = pick(kCapHPprime, rtf);
  c.capWm2Plain = pick(kCapWm2Plain, rtf);
  c.capWm2FF = pick(kCapWm2FF, rtf);
  c.capAmExt = pick(kCapAmExt, rtf);
  c.capMoExt = pick(kCapMoExt, rtf);
  c.extMoment = v(FlView::kExtMoment) / c.momentScale;
  c.extForce = v(FlView::kExtForce);
  // The extended captions need Division 2 rules and a positive external moment or force. Negative
  // values do not count, and under Division 1 the plain captions stay whatever the loads are.
  const bool external = division2 && (c.extMoment > 0.0f || c.extForce > 0.0f);
  c.capAm = external ? c.capAmExt : pick(kCapAm, rtf);
  c.capMo = external ? c.capMoExt : pick(kCapMo, rtf);

  // 3. Bolt-spacing captions.
  const bool alternative = st.cmptab.get(kSpacingComponent, Cmptab::kAlternativeSpacingRule) == 1.0f;
  c.capBsmax = pick(alternative ? kCapBsmaxAlt : kCapBsmax, rtf);
  c.capBsFactor = pick(alternative ? kCapBsFactorAlt : kCapBsFactor, rtf);
  c.capBoltSym = pick(alternative ? kCapBoltSymAlt : kCapBoltSym, rtf);

  // 4. The position cells of the data page.
  c.positionCells = {0.0f, 0.0f};

  // 5. Bolting of the joint position. The only flange of configurations 1 and 2 is reported
  // outside the joint positions, yet its bolting was stored under the first position.
  const Real component = st.jobctl(Jobctl::kComponentNumber);
  // Component 17 maps to slot 1 and component 23 to slot 7. The range test guards the slot number
  // before it is used as an index.
  if (component >= static_cast<Real>(kFirstPosition) && component <= static_cast<Real>(kLastPosition)) {
    c.positionSlot = static_cast<int>(component) - static_cast<int>(kFirstPosition) + 1;
    loadBolting(c, c.positionSlot);
  } else if (flangeNumber == 1) {
    loadBolting(c, 1);
  }

  // 6. The floating-head flange's bolt spacing.
  c.fhSpacingFlag = 0;
  const Real rear = st.inpval(Inpval::kRearEndType);
  // Depends on step 5, which loads slot 2 for component 18. The fallback applies only if that load
  // left no positive minimum spacing.
  if ((rear == 5.0f || rear == 6.0f) && c.minimumSpacing <= 0.0f && component == static_cast<Real>(kFloatingHeadFlange)) {
    const FloatingHeadCoverRecord& fh = fhcovres();
    const Real passed = lfrigres().RJBSPC[1];
    // A nonzero passed spacing wins; zero counts as not supplied and the cover record is read. The
    // actual spacing is likewise replaced only when it is exactly zero, so values from the
    // flange's own design are kept.
    c.minimumSpacing = passed != 0.0f ? passed : fh.block2(fhcov2::kMinimumBoltSpacing);
    if (c.boltSpacing == 0.0f) c.boltSpacing = fh.block2(fhcov2::kActualBoltSpacing);
    // The spacing rule is shown where the flange's own design computed it.
    c.fhSpacingFlag = c.spacingLimit > 0.0f ? 0 : 1;
  }

  // 7. Full-face gasket choices, the shell reference and the bolt-load rule.
  const bool fullFace = st.inpval(Inpval::kFullFaceGasketOption) == 1.0f;
  // The full-face option switches four captions together: both bolt loads, the gasket moment and
  // the gasket load. The first two reuse cells set in step 2, so this step must come later.
  c.capWm1 = fullFace ? c.capWm1FF : c.capWm1Plain;
  c.capWm2 = fullFace ? c.capWm2FF : c.capWm2Plain;
  c.capMg = pick(fullFace ? kCapMgFF : kCapMg, rtf);
  c.capWg = pick(fullFace ? kCapWgFF : kCapWg, rtf);
  c.crossCheck = 0.0f;
  c.shellRef = st.cmptab.get(kShellComponent, Cmptab::kInsideDiameter);
  const Real boltLoadItem = st.inpval(Inpval::kBoltLoadOption);
  // Input option 1 takes precedence over the job's label setting. Rule 2 follows from input option
  // 2, or from a label setting of 2 when the option is not 1. In other cases this step does not
  // assign the cell.
  if (boltLoadItem == 1.0f)
    c.boltLoadRule = 0.0f;
  else if (boltLoadItem == 2.0f || st.jobctl(Jobctl::kStandardLabelBoltLoad) == 2.0f)
    c.boltLoadRule = 2.0f;

  // 8, 9. Type captions, figure blocks and the caption index.
  c.captionIndex = 0;
  for (std::size_t i = 0; i < FlangeReportCells::kCaptions; ++i) {
    const TypeEntry& e = kTypes[i];
    // A row without a Division 2 text falls back to its Division 1 text, so no caption is built
    // from a null pointer.
    c.typeCaption[i] = division2 && e.division2 ? e.division2 : e.division1;
    c.figureBlock[i] = e.figure;
    // The first matching row wins, and a type missing from the table leaves the index at 0. All
    // captions and figures are still copied, whichever row matches.
    if (e.type == flangeType && c.captionIndex == 0) c.captionIndex = static_cast<int>(i) + 1;
  }
  const Real variant = st.inpval(Inpval::kFloatingHeadVariant);
  // Floating-head variants 5 and 6 discard the match just found, so this must follow the loop.
  if (variant == 5.0f || variant == 6.0f) c.captionIndex = 0;

  // 10. Moment-arm captions.
  for (std::size_t i = 0; i < c.armCap.size(); ++i) c.armCap[i] = pick(kArmCaps[i], rtf);
  // The general fifth arm is written with G1; when G1 is not positive the caption names G instead.
  if (v(FlView::kG1) <= 0.0f) c.armCap[4] = pick(kArmCap5NoG1, rtf);
  c.hgCap = pick(kHgCap, rtf);
  c.hg1Cap = pick(kHg1Cap, rtf);
  c.hgBlank.clear();

  // 11. Facing labels, the form and its feature flag.
  c.facingLabel = kFacingLabels[codeWord(v(FlView::kFacingSketch), kFacingSketches, "sketch") - 1];
  c.columnLabel = kColumnLabels[codeWord(v(FlView::kFacingColumn), kFacingColumns, "column") - 1];
  const Real form = v(FlView::kForm);
  // The range is tested on the unrounded word: 3.7 becomes form 3, while 6.2 is outside and
  // becomes 0 with a trace line.
  c.reportForm = std::isfinite(form) && form >= 1.0f && form <= 6.0f ? static_cast<int>(form) : 0;
  if (c.reportForm == 0) traceLine("K_FLRPT: report form word " + std::to_string(form) + " taken as 0");
  const bool lap = c.reportForm == FlForm::kLapJoint;
  c.capH1 = lap ? c.capHPI1 : c.capHPI;
  c.capH2 = lap ? c.capHPE1 : c.capHPE;
  const bool floatingHead = c.reportForm == FlForm::kFloatingHead6 || c.reportForm == FlForm::kFloatingHead5;
  // Zero means no ring thickness. With one, the flag is 1 for a floating head and 2 for other
  // forms, which decides the extra sections in buildOrder.
  c.featureFlag = v(FlView::kRingThickness) > 0.0f ? (floatingHead ? 1 : 2) : 0;

  // 12. Section order, the floating-head type letter and the facing vocabulary entry.
  buildOrder(c, v(FlView::kCoverMaterial) > 0.0f);
  if (floatingHead && c.featureFlag == 1) {
    const Real t = fhcovres()(fhcov::kType);
    if (t == 1.0f || t == 2.0f) c.fhTypeLetter = 'B';
    if (t == 3.0f || t == 4.0f) c.fhTypeLetter = 'A';
    if (t == 5.0f) c.fhTypeLetter = 'C';
    if (t == 6.0f) c.fhTypeLetter = 'D';
  }
  const Real kind = v(FlView::kKind);
  // Kind 2 selects entry 31, kinds 3 and 4 share entry 32, and any other value falls to entry 30.
  c.facingVocLine = kind == 2.0f ? 31 : (kind == 3.0f || kind == 4.0f) ? 32 : 30;
}

}  // namespace

bool flangeSectionStartsPage(int& pageCounter, int code) {
  // The counter is the place of the section on its page, 1 to 3, and the caller starts it at 0 so
  // that the first section opens a page.
  if (++pageCounter > kPageSections) pageCounter = 1;
  if (pageCounter == 1) return true;
  // Codes 34 and 35 open a page even when the current one has room. A floating-head form has seven
  // sections, so the seventh stands alone on page three; code 34 would be second there, but the
  // counter returns to 1 and a fourth page starts.
  if (code == 34 || code == 35) {
    pageCounter = 1;
    return true;
  }
  return false;
}

void K_FLRPT(std::string_view mode, std::string_view title, I64 flangeType, I64 flangeNumber) {
  FlangeReportCells& c = flangeReportCells();
  prologue(c, flangeType, flangeNumber);

  // Trailing blanks are trimmed, so "DO " also counts as printing.
  const bool printing = trimRight(mode) == "DO";
  int page = 0;
  for (int k = 0; k < c.sectionCount; ++k) {
    const int code = c.order[static_cast<std::size_t>(k)];
    c.sectionPosition = k + 1;
    // The test on printing comes first, so in other modes neither the page counter nor the heading
    // is touched.
    if (printing && flangeSectionStartsPage(page, code)) K_PAGEHD(1, -2);
    if (code >= 20 && code <= 39)
      runFlangeSection(code, mode, title, flangeType, flangeNumber);
    else
      flangeDataPage(mode, title);
    // Outside printing mode only the first queued section, the data page, is called before the
    // closing part.
    if (!printing) break;
  }
  // Runs in every mode, after the loop has either finished or stopped early.
  runFlangeClosing(mode, title, flangeType, flangeNumber);
}

}  // namespace durno
