// docs/job-items.md, written from the catalogue of job items.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/run/input_checks.hpp"

namespace durno {

namespace {

using JobItems::Domain;
using JobItems::JobItem;
using JobItems::Unit;

// The reference's opening and the text under each heading, before the table of items.
constexpr const char* kReferenceOpening =
    "A job file (`.QVT`) gives each input as a numbered item: in the `[Input-Scalar]` section one\n"
    "line per item, `'','Name','','1',item,value` (the name is for the reader; the engine goes by\n"
    "the number). An item left out is 0, and 0 means \"not given\": the default in the last column\n"
    "then applies. Every item the engine reads is listed, under each input type that reads it.\n"
    "\n"
    "The values column gives the item's domain. Before any part is designed the run checks every\n"
    "given item of its input type against it, and the relations at the end: a value outside its\n"
    "domain is a numbered error (1400-1408, 1062, 1063) whose named-results line carries the value,\n"
    "the item number and the limit; no part is then designed and the host exits with 3.\n"
    "\n"
    "Units by the job's unit system (the last number of the `[BeginApplication]` record: 1 US\n"
    "customary, 2 SI, 3 metric):\n"
    "\n"
    "| quantity | US customary (1) | SI (2) | metric (3) |\n"
    "|---|---|---|---|\n"
    "| length | in | mm | mm |\n"
    "| pressure | psi | bar | kgf/cm2 |\n"
    "| stress | psi | N/mm2 (MPa) | kgf/mm2 |\n"
    "| temperature | deg F | deg C | deg C |\n"
    "| force | lbf | N | kgf |\n"
    "| angle | degrees | degrees | degrees |\n";

// One entry gives one "##" heading, an optional paragraph and one table of items. The input type
// does two jobs: it numbers the heading and, through typeBit, selects the rows that rowsOf takes
// from the catalogue.
struct Section {
  int inputType;  // 0: the items of every job
  const char* title;
  // Never null: jobItemReference reads its first character to tell whether there is a paragraph,
  // so a section without one holds "". A text that is present ends in its own line feed, and the
  // caller adds one more to set it off from the table.
  const char* text;
};

// The sections are written in the order they stand here. A new input type needs an entry in this
// table and a higher upper bound in typeList; without the entry, an item read by that type alone
// would appear in no section's table.
constexpr Section kSections[] = {
    {0, "Items of every job",
    ""},
    {1, "shells, heads and flanges, one set of design conditions",
    ""},
    {2, "front part and shell with the body flange joint (configuration 2)",
    "The front part (component 2, a cylinder or a formed head) takes the tube-side conditions, the\n"
    "shell (component 1) the shell-side ones; the body flange of side 1 sits on the front part and\n"
    "is sized with its bolting and gasket, or rated as entered when its outside diameter is given.\n"
    "A flange of kind 6 (weld neck) rated as entered needs its hub length and slope.\n"},
    {3, "front part and shell with two mating body flanges (configuration 3)",
    "As input type 2, with a flange on each side of the joint: side 1 (tube side, component 17) on\n"
    "the front part and side 2 (shell side, component 21) on the shell, both seated on the gasket.\n"},
    {4, "inside floating head (configurations 5 and 9)",
    "The shell (component 1) takes the shell-side conditions; the floating-head cover, its flange\n"
    "(component 18) and, for configuration 5, the split backing ring (component 25) take the\n"
    "tube-side pressure inside and the shell-side pressure outside. The joint of the floating-head\n"
    "flange is sized, or rated as entered when its outside diameter is given; the flange report\n"
    "prints the flange (and the backing ring) after the design.\n"},
    {5, "one part under external pressure, with stiffening rings",
    "One cylinder, formed head, dished cover or cone designed for external pressure by UG-28 and\n"
    "UG-33 with the Section II Part D charts, and the UG-29 stiffening rings of a cylinder. The\n"
    "design temperature is item 7; the report prints the part's page and, for a stiffened\n"
    "cylinder, the ring page.\n"},
    {6, "one nozzle opening in a shell or head (configuration 8)",
    "The part that carries the opening takes the items of every job and 110 or 106, 114, 118 and\n"
    "188 of input type 1; the nozzle is reinforced by UG-37 and reported with its UW-16 weld sizes\n"
    "and its UG-41 weld strength.\n"},
    {7, "fixed-tubesheet exchanger (TEMA tubesheets)",
    "The shell, the channel and both fixed tubesheets with their tube bundle, designed for bending\n"
    "and shear by the TEMA rules over the design and operating cases. The shell-side and tube-side\n"
    "conditions replace the single design temperature and pressure of items 7 and 10.\n"},
    {8, "local stresses at a nozzle or attachment by WRC 107",
    ""},
    {9, "allowable loads of a nozzle on a cylindrical shell",
    ""},
    {10, "horizontal vessel on two saddles (Zick)",
    "The shell, its two heads and the saddle analysis; the design temperature and pressure are those\n"
    "of every job (items 7 and 10), the corrosion allowance item 19.\n"},
    {11, "one reverse flange (Appendix 2-13)",
    "One reverse flange: a ring inside the shell it belongs to, the shell meeting the ring at its\n"
    "outside diameter A and the bolts between the ring's bore and the hub, with its gasket and\n"
    "bolting, designed by the Appendix 2 rules for reverse flanges with the TEMA bolt spacing\n"
    "correction and the Appendix 2-14 rigidity index. The design temperature and pressure are\n"
    "items 7 and 10; the corrosion allowance is item 19 (left out: the TEMA class default of item 3),\n"
    "taken off B twice and off B', g0 and g1 once. Dimensions are entered as built (with the\n"
    "allowance).\n"},
    {12, "gasket tightness of the body flange joint",
    "The body flange joint of input type 1 (same items), sized first, then evaluated by the gasket\n"
    "tightness method: the assembly tightness at which the operating gasket stress of the gasket's\n"
    "unloading curve meets what the assembly load leaves on the gasket, with the bolt loads, bolt\n"
    "areas and gasket stresses that follow. The joint's allowable stresses, bolt count and gasket\n"
    "size are the sized joint's unless items 196, 206, 306, 307, 150, 158 or the gasket outside\n"
    "diameter are entered. Gb, Gs, Tpmax and a design pressure are needed: without them the\n"
    "tightness results are 0 (error 1190).\n"},
};

// The words for length, pressure, stress, temperature, force and angle are the row names of the
// unit table in kReferenceOpening, where the reader looks up the actual unit, so a word changed
// here has to change there too. The switch has no default case, which lets a compiler warn when an
// enumerator is added without a text.
const char* unitText(Unit u) {
  switch (u) {
    case Unit::kCode: return "code";
    case Unit::kFactor: return "-";
    case Unit::kLength: return "length";
    case Unit::kPressure: return "pressure";
    case Unit::kStress: return "stress";
    case Unit::kTemperature: return "temperature";
    case Unit::kForce: return "force";
    case Unit::kMoment: return "moment";
    case Unit::kAngle: return "angle";
    case Unit::kPercent: return "percent";
    case Unit::kModulus: return "10^6 x stress";
    case Unit::kExpansion: return "10^-6 per degree";
    case Unit::kMaterial: return "material";
    case Unit::kCount: return "count";
    case Unit::kEfficiency: return "-";
    case Unit::kText: return "text";
  }
  // Reached only by a value that matches no case; without this return, running off the end of the
  // function would be undefined behaviour.
  return "-";
}

// These words only describe a domain and test nothing, so changing one alters the document and no
// check. They go into a table cell as they stand and must hold no vertical bar. The note and limit
// numbers in them are plain text, to be kept in step by hand.
const char* domainText(Domain d) {
  switch (d) {
    case Domain::kFinite: return "any number";
    case Domain::kPositive: return "above 0";
    case Domain::kAllowance: return "0 or more, below the part's entered thickness (negative: none, note 1410)";
    case Domain::kCount: return "a whole number, 1 or more";
    case Domain::kMaterial: return "a material number, 1 or more";
    case Domain::kEfficiency: return "above 0, at most 1";
    case Domain::kAboveAbsoluteZero: return "above absolute zero";
    case Domain::kContactAngle: return "above 0, at most 180 (below 120: limit 1409)";
    case Domain::kAngle: return "at most 360 either way";
    case Domain::kLoad: return "below 1e12 in size";
  }
  return "any number";
}

// Appends to what the caller has already written. An empty list still gives the two header lines,
// so the heading above is followed by an empty table.
void appendTable(std::string& out, const std::vector<const JobItem*>& rows) {
  out += "| item | name | meaning | unit | values | default when left out |\n";
  out += "|---|---|---|---|---|---|\n";
  for (const JobItem* r : rows) {
    // The six cells follow the order of the header above. Name, meaning and default are copied
    // without escaping, so a vertical bar or a line feed in a catalogue text would break the row
    // apart.
    out += "| " + std::to_string(r->number) + " | " + r->name + " | " + r->meaning + " | " + unitText(r->unit) + " | " +
           domainText(r->domain) + " | " + r->byDefault + " |\n";
  }
}

// The input types of a mask, as "1, 2, 12".
std::string typeList(JobItems::TypeMask types) {
  std::string out;
  // The bound is the highest input type in kSections; a bit for a higher type would be left out
  // without notice.
  for (int t = 1; t <= 12; ++t) {
    // The separator depends on what is already there: for types 1, 2 and 12 the text grows from
    // "1" to "1, 2" to "1, 2, 12", with no comma at either end. A mask with none of these bits
    // gives an empty text.
    if (types & JobItems::typeBit(t)) out += (out.empty() ? "" : ", ") + std::to_string(t);
  }
  return out;
}

// Gives the rows of one section. With everyJob set, `want` is ignored. The pointers refer to the
// catalogue's own entries, so the loop has to go by reference: the address of a copy would dangle
// after each pass.
std::vector<const JobItem*> rowsOf(JobItems::TypeMask want, bool everyJob) {
  std::vector<const JobItem*> rows;
  for (const JobItem& item : JobItems::kCatalogue) {
    const bool isEvery = item.types == JobItems::kEveryJob;
    // Items of every job are recognised by equality with the whole mask, not by a bit, and are
    // kept out of the numbered sections so that they are not repeated there. An item read by types
    // 1 and 12 appears in both of those sections.
    if (everyJob ? isEvery : (!isEvery && (item.types & want) != 0)) rows.push_back(&item);
  }
  // Being stable, the sort leaves entries that share an item number in catalogue order, so the
  // text comes out the same on each run.
  std::stable_sort(rows.begin(), rows.end(), [](const JobItem* a, const JobItem* b) { return a->number < b->number; });
  return rows;
}

}  // namespace

// Builds the whole document in memory and returns it; writing it to disk is left to the caller.
// The result depends only on the constants above and the catalogue's tables, so repeated calls
// give the same text.
std::string jobItemReference() {
  std::string out = "# Job input items\n\n";
  // As an HTML comment this stays out of the rendered page, yet meets anyone who opens the source
  // to edit it by hand.
  out += "<!-- Written from frame/layout/job_items.hpp: change the catalogue, then run the JobItemCatalogue test with\n"
         "     DURNO_UPDATE_DOCS=1 to write this file again. -->\n\n";
  out += kReferenceOpening;
  for (const Section& s : kSections) {
    out += "\n## ";
    // Type 0 gives "## Items of every job"; type 9 gives "## Input type 9: allowable loads of a
    // nozzle on a cylindrical shell".
    out += s.inputType == 0 ? std::string(s.title) : "Input type " + std::to_string(s.inputType) + ": " + s.title;
    out += "\n\n";
    // Skips an empty text, which would otherwise leave a stray blank line before the table.
    if (*s.text) {
      out += s.text;
      out += "\n";
    }
    // For section 0 the mask passed here has no effect, since the second argument alone makes the
    // choice.
    appendTable(out, rowsOf(JobItems::typeBit(s.inputType), s.inputType == 0));
  }
  // These rows are written by hand because such records are not in the catalogue. The header
  // repeats the one in appendTable, so a change of columns has to be made in both places.
  out += "\n## Text records\n\nRecords of a job that carry text rather than a number; their keys are not items.\n\n"
         "| item | name | meaning | unit | values | default when left out |\n|---|---|---|---|---|---|\n"
         "| 13001 | Heading | `[Input-Array]` record: the heading lines of the report, one text line each after the record "
         "line | text | up to 5 lines of 80 characters | blank headings |\n"
         "| 15071 | SWG1 | the gasket's four-character text, given in the name field (here SWG1): "
         "`'','SWG1','','',15071,0` | text | 4 characters | blank |\n";
  out += "\n## Items no job enters\n\nRead by the engine in forms the job reader sets (the entry counts of its text lists) or in\n"
         "no input type a job can give today; listed so that every item the engine reads is here.\n\n";
  // Collected here and not through rowsOf, so these rows keep the catalogue's order and are not
  // sorted by number.
  std::vector<const JobItem*> none;
  for (const JobItem& item : JobItems::kCatalogue) {
    if (item.types == JobItems::kNoInputType) none.push_back(&item);
  }
  appendTable(out, none);
  out += "\n## Codes with a list of values\n\nA code outside its list keeps the meaning its readers give it (the code's default), said\n"
         "with note 1411.\n\n| item | input types | codes |\n|---|---|---|\n";
  for (const JobItems::CodeRange& c : JobItems::kCodeRanges) {
    // The full mask is named in words; typeList would spell it out as a row of numbers.
    const std::string types = c.types == JobItems::kEveryJob ? "every job" : typeList(c.types);
    // The casts print the limits as whole numbers, dropping any fraction; std::to_string of a
    // floating value would show 1 as 1.000000.
    out += "| " + std::to_string(c.item) + " | " + types + " | " + std::to_string(static_cast<int>(c.first)) + " to " +
           std::to_string(static_cast<int>(c.last)) + " |\n";
  }
  out += "\n## Relations between items\n\nChecked in the input types named, when both items are given; a relation broken is error 1407\n"
         "and no part is designed.\n\n| input types | rule |\n|---|---|\n";
  for (const JobItems::ItemRelation& r : JobItems::kRelations) {
    // Only the first item's number is added here, so the relation's own text has to carry the rest
    // of the rule.
    out += "| " + typeList(r.types) + " | item " + std::to_string(r.first) + ": " + r.text + " |\n";
  }
  return out;
}

}  // namespace durno
