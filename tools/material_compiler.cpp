/*
 * Turns material source text into binary records with an index for each file pair, and gives no
 * pairs at all when any source holds an error. compile() runs each source through tokenize() and
 * parseSource() into one shared Parsed, so a table or material may be named before it appears or
 * from another source. Builder then works out the materials, following "like" and "use=", and
 * makeRecord() checks each one and lays it out as words and text. Messages carries what the steps
 * report into the CompileResult, and parsing goes on after an error so that one run can show
 * several. writePairs() puts the finished pairs on disk.
 */
#include "material_compiler.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "materials/material_record.hpp"

namespace matc {

namespace {

namespace mf = durno::material_file;

// ---------------------------------------------------------------------------------------
// Lines and tokens

struct Token {
  std::string text;   // quotes removed
  long eq = -1;       // position of the first '=' outside quotes, -1 none
  bool quoted = false;
  // Without an '=' the whole text is the key and value() is empty, so callers test eq to tell
  // "low" from "low=".
  std::string key() const { return eq < 0 ? text : text.substr(0, static_cast<std::size_t>(eq)); }
  std::string value() const { return eq < 0 ? std::string() : text.substr(static_cast<std::size_t>(eq) + 1); }
};

// tokenize() keeps no line without tokens, so parseSource() can read tokens[0] without a test.
struct Line {
  int number = 0;
  std::vector<Token> tokens;
};

// Holds references to the vectors of the caller's result, so a message is in that result as soon
// as it is reported.
struct Messages {
  std::vector<std::string>& errors;
  std::vector<std::string>& warnings;
  void error(const std::string& where, const std::string& text) { errors.push_back(where + ": " + text); }
  void warning(const std::string& where, const std::string& text) { warnings.push_back(where + ": " + text); }
};

std::string at(const std::string& source, int line) { return source + ":" + std::to_string(line); }

// Splits a source into lines of tokens; '#' outside quotes starts a comment.
std::vector<Line> tokenize(const SourceText& src, Messages& msg) {
  // Quotes do not end a token: cite="Table 1A" is one token with the text cite=Table 1A and eq =
  // 4. A pair of quotes with nothing between them still gives a token, with an empty text.
  std::vector<Line> lines;
  std::istringstream in(src.text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    // Windows line ends leave a '\r' behind getline; kept, it would join the last token and "end"
    // would no longer match.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Line line;
    line.number = number;
    Token cur;
    bool inToken = false;
    bool inQuote = false;
    // Runs one step past the text and supplies a '\n' there, so the last token of a line and a
    // quote left open are closed by the same tests as in mid-line.
    for (std::size_t i = 0; i <= raw.size(); ++i) {
      const char c = i < raw.size() ? raw[i] : '\n';
      if (inQuote) {
        if (c == '"') {
          inQuote = false;
        } else if (c == '\n') {
          // This is the last step of the loop, so the unfinished token is never pushed; the tokens
          // before it on the line are kept.
          msg.error(at(src.name, number), "a text without its closing quote");
          inQuote = false;
        } else {
          cur.text += c;
        }
        continue;
      }
      if (c == '#' || c == '\n' || c == ' ' || c == '\t') {
        if (inToken) line.tokens.push_back(cur);
        cur = Token();
        inToken = false;
        if (c == '#' || c == '\n') break;
        continue;
      }
      inToken = true;
      if (c == '"') {
        inQuote = true;
        cur.quoted = true;
      } else {
        // Taken before the character is appended, so eq is the index of the '=' itself. A later
        // '=' belongs to the value, and one inside quotes never gets here.
        if (c == '=' && cur.eq < 0) cur.eq = static_cast<long>(cur.text.size());
        cur.text += c;
      }
    }
    if (!line.tokens.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// strtod stops at the first character it cannot use, so its end pointer must reach the end of the
// text: "12.5" passes, "1,000" does not. Infinity and NaN, which strtod also reads, are refused so
// that the range checks and the table arithmetic see finite values.
std::optional<double> number(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Goes through number(), so "1e3" and "516.0" count as whole numbers. The bound of 1.0e9 keeps the
// cast inside a 32-bit long.
std::optional<long> integer(const std::string& s) {
  const auto v = number(s);
  if (!v || *v != std::trunc(*v) || std::fabs(*v) > 1.0e9) return std::nullopt;
  return static_cast<long>(*v);
}

// ---------------------------------------------------------------------------------------
// Sources as parsed

struct TableSource {
  // The line of the table's heading. It travels with the copy each material takes, so messages
  // about a shared table name the table's line and not the material's.
  std::string where;
  // Empty when the heading leaves them out: fillTable() demands first and step, and gives low a
  // default.
  std::optional<double> first, step, low;
  std::string cite;
  std::vector<std::pair<double, double>> points;
};

// One line of a material, or just the kind word where a table block stood.
struct Directive {
  std::string where;
  std::vector<Token> tokens;  // tokens[0] is the key
};

struct MaterialSource {
  std::string where;
  long number = 0;
  std::vector<Directive> directives;
  std::map<std::string, TableSource> inlineTables;  // by table kind, with the directive naming it
};

// The table kinds of a material and the record table each fills.
struct TableKind {
  std::string_view key;
  // makeRecord() passes this number to mf::tableAt() and uses the slot without a null test, so a
  // row added here needs a slot with the same start word.
  int start;
};
constexpr std::array<TableKind, 7> kTableKinds = {{
    {"conductivity", 121},
    {"allowable", 146},
    {"yield_curve", 181},
    {"expansion", 206},
    {"modulus", 231},
    {"sixth", 251},
    {"tensile_curve", 281},
}};

const TableKind* tableKind(const std::string& key) {
  for (const TableKind& k : kTableKinds)
    if (k.key == key) return &k;
  return nullptr;
}

// Reads the grid attributes (first=, step=, low=, cite=) of a table heading.
void tableAttributes(const std::vector<Token>& tokens, std::size_t from, TableSource& t, Messages& msg) {
  // "from" skips the words before the attributes: 2 for "table NAME first=100", 1 for "modulus
  // first=100". A bad attribute is reported and passed over so that the rest are still checked.
  for (std::size_t i = from; i < tokens.size(); ++i) {
    const Token& tok = tokens[i];
    const std::string key = tok.key();
    if (tok.eq < 0) {
      msg.error(t.where, "expected key=value in a table heading, found \"" + tok.text + "\"");
      continue;
    }
    if (key == "cite") {
      t.cite = tok.value();
      continue;
    }
    const auto v = number(tok.value());
    if (!v) {
      msg.error(t.where, "\"" + tok.value() + "\" is not a number");
      continue;
    }
    if (key == "first") t.first = v;
    else if (key == "step") t.step = v;
    else if (key == "low") t.low = v;
    else msg.error(t.where, "unknown table attribute \"" + key + "\"");
  }
}

// Reads temperature-value pairs up to "end"; returns the index of the line after "end".
std::size_t tablePoints(const std::vector<Line>& lines, std::size_t i, const std::string& source, TableSource& t,
                        Messages& msg) {
  for (; i < lines.size(); ++i) {
    const Line& l = lines[i];
    // Only a bare "end" alone on its line closes the table; in quotes or with more fields it is
    // read as a row.
    if (l.tokens.size() == 1 && l.tokens[0].text == "end" && !l.tokens[0].quoted) return i + 1;
    if (l.tokens.size() % 2 != 0) {
      msg.error(at(source, l.number), "a table row holds temperature-value pairs; found an odd count of fields");
      continue;
    }
    // A row may hold several pairs: "100 20.0 200 19.6" adds two points. Their order is not
    // checked here but in fillTable().
    for (std::size_t k = 0; k + 1 < l.tokens.size(); k += 2) {
      const auto temp = number(l.tokens[k].text);
      const auto val = number(l.tokens[k + 1].text);
      if (!temp || !val) {
        msg.error(at(source, l.number), "a table row holds numbers only");
        continue;
      }
      t.points.emplace_back(*temp, *val);
    }
  }
  // The lines ran out, so everything after the heading was read as rows. The index returned is
  // lines.size(), which ends the caller's loops.
  msg.error(t.where, "table without its \"end\"");
  return i;
}

// Filled by the sources one after another. Table names are shared between them, and materials
// keeps the order of reading, because Builder addresses a material by its index here.
struct Parsed {
  std::map<std::string, TableSource> tables;
  std::vector<MaterialSource> materials;
};

void parseSource(const SourceText& src, Parsed& out, Messages& msg) {
  const std::vector<Line> lines = tokenize(src, msg);
  std::size_t i = 0;
  while (i < lines.size()) {
    const Line& l = lines[i];
    const std::string where = at(src.name, l.number);
    const std::string head = l.tokens[0].text;
    if (head == "table") {
      // The test of eq catches a heading such as "table first=100", where the name was left out.
      // Only the heading is skipped, so the rows under it are reported as unexpected lines as
      // well.
      if (l.tokens.size() < 2 || l.tokens[1].eq >= 0) {
        msg.error(where, "a table needs a name");
        ++i;
        continue;
      }
      TableSource t;
      t.where = where;
      tableAttributes(l.tokens, 2, t, msg);
      i = tablePoints(lines, i + 1, src.name, t, msg);
      const std::string name = l.tokens[1].text;
      if (out.tables.count(name)) msg.error(where, "table " + name + " is defined twice");
      out.tables[name] = std::move(t);
      continue;
    }
    if (head == "material") {
      MaterialSource m;
      m.where = where;
      std::optional<long> n;
      if (l.tokens.size() == 2) n = integer(l.tokens[1].text);
      if (!n) msg.error(where, "\"material\" takes one whole number");
      // A bad number becomes 0 so that the body is still read and its errors show in the same run.
      m.number = n.value_or(0);
      ++i;
      bool ended = false;
      while (i < lines.size()) {
        const Line& ml = lines[i];
        const std::string mwhere = at(src.name, ml.number);
        const std::string key = ml.tokens[0].text;
        if (key == "end" && ml.tokens.size() == 1) {
          ended = true;
          ++i;
          break;
        }
        // Another heading means that the "end" is missing. i stays on it, so the outer loop reads
        // it as a heading of its own.
        if (key == "material" || key == "table") break;
        if (tableKind(key) != nullptr) {
          // The word after the kind decides: "modulus use=NAME" is a reference and is kept whole
          // as a directive, while "modulus first=100 step=50" opens a block whose rows follow.
          const bool uses = ml.tokens.size() >= 2 && ml.tokens[1].key() == "use";
          if (uses) {
            m.directives.push_back({mwhere, ml.tokens});
            ++i;
            continue;
          }
          TableSource t;
          t.where = mwhere;
          tableAttributes(ml.tokens, 1, t, msg);
          i = tablePoints(lines, i + 1, src.name, t, msg);
          if (m.inlineTables.count(key)) msg.error(mwhere, "the " + key + " table is given twice");
          m.inlineTables[key] = std::move(t);
          // Only the kind word is kept. A directive of one token tells apply() to take the block
          // from inlineTables at this place in the order.
          m.directives.push_back({mwhere, {ml.tokens[0]}});
          continue;
        }
        // Keys may share a line: "class 51  group 1". A key starts at a known key word.
        m.directives.push_back({mwhere, ml.tokens});
        ++i;
      }
      if (!ended) msg.error(where, "material without its \"end\"");
      out.materials.push_back(std::move(m));
      continue;
    }
    msg.error(where, "expected \"table\" or \"material\", found \"" + head + "\"");
    ++i;
  }
}

// ---------------------------------------------------------------------------------------
// Materials as the sources give them

enum class Rule { Unset, General, Bolting, AnnealedBolting };

// A material with its directives applied but not yet checked. Units, class and group start at
// values that makeRecord() refuses, so leaving them out is an error, whereas an omitted price or
// density is written as 0.
struct MaterialEntry {
  long number = 0;
  std::string where;
  int units = 0;  // 1 US, 2 SI
  double currency = 1, cls = -1, group = -1, companion = 0, price = 0, density = 0;
  double thicknessLow = 0, thicknessHigh = 0, replaceLow = 0, replaceHigh = 0;
  double pno = 0, pgroup = 0, chart = 0, priceReference = 0;
  double yield = 0, tensile = 0, rtLimit = 0, poisson = 0, diameterLow = 0, diameterHigh = 0, noteClass = 0;
  // Optional so that the fallback to yield is taken in makeRecord(), after "like": a copy that
  // changes only yield gets the new value here too, unless its base gave a yield2. description2
  // works the same way with description.
  std::optional<double> yield2;
  std::string chartName, description, shortName;
  std::optional<std::string> description2;
  std::string cite;
  Rule rule = Rule::Unset;
  bool gasket = false;
  double gasketM = 0, gasketY = 0, gasketThickness = 0, gasketColumn = 0, gasketKind = 0;
  std::map<int, TableSource> tables;  // by start word
};

// Keys of a material and how many fields each takes (after the key).
const std::map<std::string, int>& keyFields() {
  // apply() uses the counts to catch missing or extra fields. A key added here also needs a branch
  // in set(), which passes over a key it does not know without a message.
  static const std::map<std::string, int> keys = {
      {"cite", 1},        {"units", 1},          {"currency", 1},   {"class", 1},        {"group", 1},
      {"companion", 1},   {"price", 1},          {"density", 1},    {"thickness", 2},    {"replace", 2},
      {"diameter", 2},    {"pno", 1},            {"pgroup", 1},     {"chart", 2},        {"price_reference", 1},
      {"yield", 1},       {"yield2", 1},         {"tensile", 1},    {"rt_limit", 1},     {"poisson", 1},
      {"note_class", 1},  {"description", 1},    {"short", 1},      {"description2", 1}, {"rule", 1},
      {"like", 1},        {"gasket", 5},
  };
  return keys;
}

// Quotes or an '=' keep a word from being a key, so description "class" reads a text. Without the
// quotes, class would start a new key and description would be reported as having no field.
bool isKey(const Token& t) { return !t.quoted && t.eq < 0 && (keyFields().count(t.text) || tableKind(t.text)); }

// Resolves materials by their index in Parsed and keeps the results in done_, so a base shared by
// several "like" lines is built, and its errors reported, once. It stores references to Parsed and
// Messages, which must outlive it.
class Builder {
 public:
  Builder(const Parsed& parsed, Messages& msg) : parsed_(parsed), msg_(msg) {
    // emplace keeps the first of two materials with the same number, so "like" refers to that one;
    // compile() reports the duplicate.
    for (std::size_t i = 0; i < parsed.materials.size(); ++i) byNumber_.emplace(parsed.materials[i].number, i);
  }

  std::optional<MaterialEntry> build(std::size_t i) {
    if (done_.count(i)) return done_[i];
    // busy_ holds the materials still being built further up the call chain. With 10 like 11 and
    // 11 like 10, building 10 builds 11, which asks for 10 again and ends here; without the test
    // the recursion would not stop.
    if (busy_.count(i)) {
      msg_.error(parsed_.materials[i].where, "\"like\" goes round in a circle");
      return std::nullopt;
    }
    busy_.insert(i);
    std::optional<MaterialEntry> entry = apply(parsed_.materials[i]);
    busy_.erase(i);
    done_[i] = entry;
    return entry;
  }

 private:
  std::optional<MaterialEntry> apply(const MaterialSource& src) {
    MaterialEntry m;
    bool liked = false;
    for (const Directive& d : src.directives) {
      // Split a line into key groups.
      std::size_t k = 0;
      // Each pass takes one key with its fields: "class 51 group 1" runs with k = 0 and then with
      // k = 2. Every branch must move k on or leave the loop. After an unknown key the rest of the
      // line is left unread, since its number of fields is not known.
      while (k < d.tokens.size()) {
        const Token& keyTok = d.tokens[k];
        const std::string key = keyTok.text;
        if (tableKind(key)) {
          const TableKind* tk = tableKind(key);
          if (d.tokens.size() == 1) {
            auto it = src.inlineTables.find(key);
            if (it != src.inlineTables.end()) m.tables[tk->start] = it->second;
            k = d.tokens.size();
            continue;
          }
          if (k + 1 >= d.tokens.size() || d.tokens[k + 1].key() != "use") {
            msg_.error(d.where, "a table is given as a block or as " + key + " use=NAME");
            break;
          }
          const std::string name = d.tokens[k + 1].value();
          auto it = parsed_.tables.find(name);
          if (it == parsed_.tables.end()) msg_.error(d.where, "no table named " + name);
          else m.tables[tk->start] = it->second;
          k += 2;
          continue;
        }
        auto kf = keyFields().find(key);
        if (kf == keyFields().end() || keyTok.quoted || keyTok.eq >= 0) {
          msg_.error(d.where, "unknown key \"" + key + "\"");
          break;
        }
        std::vector<Token> fields;
        std::size_t j = k + 1;
        while (j < d.tokens.size() && !isKey(d.tokens[j])) fields.push_back(d.tokens[j++]);
        if (static_cast<int>(fields.size()) != kf->second) {
          msg_.error(d.where, "\"" + key + "\" takes " + std::to_string(kf->second) + " field(s), found " +
                                  std::to_string(fields.size()));
          k = j;
          continue;
        }
        if (key == "like") {
          // The base replaces m as a whole, so a "like" after other keys would wipe out what they
          // had set. The address test requires the first line of the material, k != 0 rules out a
          // later place on that line.
          if (liked || &d != &src.directives.front() || k != 0) {
            msg_.error(d.where, "\"like\" comes first, once");
          } else {
            liked = true;
            const auto n = integer(fields[0].text);
            auto it = n ? byNumber_.find(*n) : byNumber_.end();
            if (it == byNumber_.end()) {
              msg_.error(d.where, "\"like\" names no material of the sources");
            } else if (auto base = build(it->second)) {
              // Copies the tables, the rule and the citation as well; the directives after this
              // one then replace single values. When a circle leaves no base, m keeps its defaults
              // and the error is already recorded.
              m = *base;
            }
          }
        } else {
          set(m, key, fields, d.where);
        }
        k = j;
      }
    }
    // Set last because "like" has put the number and line of the base into m.
    m.number = src.number;
    m.where = src.where;
    return m;
  }

  // apply() has checked the number of fields against keyFields(), so f[0] and, for keys with two
  // fields, f[1] exist.
  void set(MaterialEntry& m, const std::string& key, const std::vector<Token>& f, const std::string& where) {
    // Gives 0 after an error so that the remaining keys are still read. The recorded error keeps
    // that 0 out of the output.
    auto num = [&](std::size_t i) -> double {
      const auto v = number(f[i].text);
      if (!v || f[i].eq >= 0) {
        msg_.error(where, "\"" + key + "\": \"" + f[i].text + "\" is not a number");
        return 0.0;
      }
      return *v;
    };
    if (key == "cite") m.cite = f[0].text;
    else if (key == "units") {
      if (f[0].text == "US") m.units = 1;
      else if (f[0].text == "SI") m.units = 2;
      else msg_.error(where, "units are US or SI");
    } else if (key == "currency") m.currency = num(0);
    else if (key == "class") m.cls = num(0);
    else if (key == "group") m.group = num(0);
    else if (key == "companion") m.companion = num(0);
    else if (key == "price") m.price = num(0);
    else if (key == "density") m.density = num(0);
    else if (key == "thickness") { m.thicknessLow = num(0); m.thicknessHigh = num(1); }
    else if (key == "replace") { m.replaceLow = num(0); m.replaceHigh = num(1); }
    else if (key == "diameter") { m.diameterLow = num(0); m.diameterHigh = num(1); }
    else if (key == "pno") m.pno = num(0);
    else if (key == "pgroup") m.pgroup = num(0);
    else if (key == "chart") { m.chart = num(0); m.chartName = f[1].text; }
    else if (key == "price_reference") m.priceReference = num(0);
    else if (key == "yield") m.yield = num(0);
    else if (key == "yield2") m.yield2 = num(0);
    else if (key == "tensile") m.tensile = num(0);
    else if (key == "rt_limit") m.rtLimit = num(0);
    else if (key == "poisson") m.poisson = num(0);
    else if (key == "note_class") m.noteClass = num(0);
    else if (key == "description") m.description = f[0].text;
    else if (key == "short") m.shortName = f[0].text;
    else if (key == "description2") m.description2 = f[0].text;
    else if (key == "rule") {
      if (f[0].text == "general") m.rule = Rule::General;
      else if (f[0].text == "bolting") m.rule = Rule::Bolting;
      else if (f[0].text == "annealed-bolting") m.rule = Rule::AnnealedBolting;
      else msg_.error(where, "rule is general, bolting or annealed-bolting");
    } else if (key == "gasket") {
      // Makes makeRecord() check and write the gasket words. The fields are name=value pairs and
      // may come in any order.
      m.gasket = true;
      for (const Token& t : f) {
        const auto v = number(t.value());
        if (t.eq < 0 || !v) {
          msg_.error(where, "gasket fields are m= y= thickness= column= kind=");
          continue;
        }
        const std::string k = t.key();
        if (k == "m") m.gasketM = *v;
        else if (k == "y") m.gasketY = *v;
        else if (k == "thickness") m.gasketThickness = *v;
        else if (k == "column") m.gasketColumn = *v;
        else if (k == "kind") m.gasketKind = *v;
        else msg_.error(where, "unknown gasket field \"" + k + "\"");
      }
    }
  }

  const Parsed& parsed_;
  Messages& msg_;
  std::map<long, std::size_t> byNumber_;
  std::map<std::size_t, std::optional<MaterialEntry>> done_;
  std::set<std::size_t> busy_;
};

// ---------------------------------------------------------------------------------------
// Records

struct Record {
  // One longer than the last word, so that word numbers, which start at 1, index the array
  // directly.
  std::array<float, mf::kLastWord + 1> w{};  // w[k] = word k
  std::array<char, mf::kTextChars> text{};
};

// Exact, with no tolerance. In the grid test of fillTable(), a top of 650 on 100 + i x 50 gives
// 550 / 50 = 11 and passes, while 675 gives 11.5 and is refused.
bool isWhole(double v) { return v == std::trunc(v); }

// Fills the words of one table; false (with messages) when the table is refused.
bool fillTable(const TableSource& t, const mf::TableSlot& slot, Record& r, Messages& msg, double& top) {
  // Errors that leave the later arithmetic without a meaning return at once; the others clear ok,
  // so that several can be reported together. Neither r nor top is touched before the checks have
  // passed.
  const std::string what = "the " + std::string(slot.name) + " table";
  bool ok = true;
  if (t.cite.empty()) {
    msg.error(t.where, what + " cites no source (cite=\"...\")");
    ok = false;
  }
  if (!t.first || !t.step) {
    msg.error(t.where, what + " needs first= and step=");
    return false;
  }
  const double t1 = *t.first;
  const double dt = *t.step;
  // The grid test below divides by the step, and a negative one would make the grid run downwards.
  if (!(dt > 0.0)) {
    msg.error(t.where, what + " needs a step above 0");
    return false;
  }
  if (t.points.empty()) {
    msg.error(t.where, what + " holds no points");
    return false;
  }
  for (std::size_t i = 1; i < t.points.size(); ++i) {
    // Strictly rising also rules out a temperature given twice. The code below depends on it:
    // front() and back() are taken as the lowest and highest points, and the interpolation finds
    // its neighbours by their order.
    if (!(t.points[i].first > t.points[i - 1].first)) {
      msg.error(t.where, what + ": temperatures must rise from point to point");
      return false;
    }
  }
  for (const auto& p : t.points) {
    if (p.second < 0.0) {
      msg.error(t.where, what + ": a value below 0");
      ok = false;
    }
  }
  const double tmax = t.points.back().first;
  // A slot holds a fixed number of values. If that were 20, a grid from 100 in steps of 50 would
  // end at 100 + 19 x 50 = 1050, and a higher top would have no word to go into.
  const double lastGrid = t1 + (slot.count - 1) * dt;
  if (tmax > lastGrid) {
    msg.error(t.where, what + ": top temperature " + std::to_string(tmax) + " lies beyond the table, whose " +
                           std::to_string(slot.count) + " values end at " + std::to_string(lastGrid));
    return false;
  }
  if (!isWhole((tmax - t1) / dt) || tmax < t1) {
    msg.error(t.where, what + ": top temperature " + std::to_string(tmax) + " is not on the grid " +
                           std::to_string(t1) + " + i x " + std::to_string(dt));
    return false;
  }
  // A first point below t1 is allowed: with points at 70 and 200 and first=100, the value at 100
  // is interpolated between them.
  if (t.points.front().first > t1) {
    msg.error(t.where, what + " has no point at or below its first temperature " + std::to_string(t1));
    return false;
  }
  // Straight-line interpolation between the non-zero points around a temperature.
  const auto at = [&](double temp) -> double {
    // A listed temperature gives its own value, even 0; for the others, zeros are passed over.
    // With 20 at 100, 0 at 200 and 16 at 300, the value at 150 is 20 + (16 - 20) x 50 / 200 = 19.
    // The result is 0 when one side has no non-zero point.
    for (const auto& p : t.points)
      if (p.first == temp) return p.second;
    const std::pair<double, double>* below = nullptr;
    const std::pair<double, double>* above = nullptr;
    for (const auto& p : t.points) {
      if (p.second == 0.0) continue;
      if (p.first < temp) below = &p;
      if (p.first > temp && above == nullptr) above = &p;
    }
    if (below == nullptr || above == nullptr) return 0.0;
    return below->second + (above->second - below->second) * (temp - below->first) / (above->first - below->first);
  };
  if (at(t1) == 0.0) {
    msg.error(t.where, what + " has a zero at its first temperature " + std::to_string(t1));
    ok = false;
  }
  if (t.points.back().second == 0.0) {
    msg.error(t.where, what + " has a zero at its top temperature " + std::to_string(tmax));
    ok = false;
  }
  int offGrid = 0;
  for (const auto& p : t.points)
    if (p.first > t1 && p.first < tmax && !isWhole((p.first - t1) / dt)) ++offGrid;
  if (offGrid > 0) {
    const std::string w = t.where + ": " + what + ": " + std::to_string(offGrid) +
                          " tabulated point(s) lie between grid temperatures and only shape their neighbours";
    // A table shared by several materials is filled once for each of them and would give the same
    // text every time, so a warning already in the list is not added again.
    if (std::find(msg.warnings.begin(), msg.warnings.end(), w) == msg.warnings.end()) msg.warnings.push_back(w);
  }
  if (!ok) return false;
  // The first point lies at or below t1 by the check above, so without low= this is the
  // temperature of the first point.
  const double t0 = t.low.value_or(std::min(t.points.front().first, t1));
  // Layout from the start word: low temperature, first grid temperature, step, top temperature,
  // then the values from start + 4. makeRecord() reads the allowable-stress table back by the same
  // offsets.
  r.w[static_cast<std::size_t>(slot.start)] = static_cast<float>(t0);
  r.w[static_cast<std::size_t>(slot.start + 1)] = static_cast<float>(t1);
  r.w[static_cast<std::size_t>(slot.start + 2)] = static_cast<float>(dt);
  r.w[static_cast<std::size_t>(slot.start + 3)] = static_cast<float>(tmax);
  // Fills the whole slot. With first 100, step 50 and top 300, i = 0 to 4 get values and the
  // places after them get 0.
  for (int i = 0; i < slot.count; ++i) {
    const double temp = t1 + i * dt;
    r.w[static_cast<std::size_t>(slot.start + 4 + i)] = temp > tmax ? 0.0f : static_cast<float>(at(temp));
  }
  top = tmax;
  return true;
}

// Pads a short text with blanks and cuts a long one. makeRecord() refuses texts that are too long,
// so no returned record holds a cut one.
void putText(Record& r, std::size_t from, std::size_t length, const std::string& s) {
  for (std::size_t i = 0; i < length; ++i) r.text[from + i] = i < s.size() ? s[i] : ' ';
}

bool oneOf(double v, std::initializer_list<double> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

// The record of a material, or nothing when it is refused.
std::optional<Record> makeRecord(const MaterialEntry& m, Messages& msg) {
  Record r;
  r.text.fill(' ');
  const std::string& where = m.where;
  // Any error added after this point, by refuse() or by fillTable(), makes the function return
  // nothing at its end. The checks can therefore run on and report everything wrong with a
  // material.
  const std::size_t before = msg.errors.size();
  const auto refuse = [&](const std::string& text) { msg.error(where, "material " + std::to_string(m.number) + ": " + text); };

  // The index stores a number as a signed 16-bit value, whose largest is 32767.
  if (m.number < 1 || m.number > 32767 || mf::filePairFor(m.number) < 0) refuse("the number lies in no material file pair");
  if (m.cite.empty()) refuse("cites no source (cite \"...\")");
  if (m.units == 0) refuse("needs units US or SI");
  if (!(m.currency >= 1 && m.currency <= 9 && isWhole(m.currency))) refuse("currency is a code 1-9");
  if (!oneOf(m.cls, {0, 1, 2, 25, 26, 51, 101, 102, 151, 165})) refuse("class is one of 0 1 2 25 26 51 101 102 151 165");
  // Class 0 goes with group 0 and nothing else. A group that was left out is still -1 and fails on
  // either side.
  if (m.cls == 0 ? m.group != 0 : !(m.group >= 1 && m.group <= 20 && isWhole(m.group)))
    refuse("group is 1-20 (0 only with class 0)");
  if (m.description.empty()) refuse("needs a description");
  if (m.description.size() > 80) refuse("the description is longer than 80 characters");
  if (m.shortName.size() > 40) refuse("the short name is longer than 40 characters");
  if (m.description2 && m.description2->size() > 80) refuse("the second description is longer than 80 characters");
  if (m.chartName.size() > 6) refuse("the chart name is longer than 6 characters");
  // Each side asks whether one of the two was given, so they must be given together or left out
  // together.
  if ((m.chart != 0) != !m.chartName.empty()) refuse("a chart has a code and a name");
  if (m.gasket && !(oneOf(m.gasketKind, {1, 2, 3}) && oneOf(m.gasketColumn, {1, 2})))
    refuse("a gasket has kind 1-3 and facing column 1 or 2");
  // An upper limit of 0 passes, so limits left out, or a lower limit alone, are not taken as
  // reversed.
  if (m.diameterLow > m.diameterHigh && m.diameterHigh > 0) refuse("the diameter limits are reversed");
  if (m.thicknessLow > m.thicknessHigh && m.thicknessHigh > 0) refuse("the thickness limits are reversed");

  auto& w = r.w;
  w[mf::kNumber] = static_cast<float>(m.number);
  w[mf::kUnits] = static_cast<float>(m.units);
  w[mf::kCurrency] = static_cast<float>(m.currency);
  w[mf::kClass] = static_cast<float>(m.cls);
  w[mf::kGroup] = static_cast<float>(m.group);
  w[mf::kCompanion] = static_cast<float>(m.companion);
  w[mf::kPrice] = static_cast<float>(m.price);
  w[mf::kDensity] = static_cast<float>(m.density);
  w[mf::kThicknessLow] = static_cast<float>(m.thicknessLow);
  // For class 165 this word is written again below with the upper diameter limit, so the plain
  // copy has to come first.
  w[mf::kThicknessHigh] = static_cast<float>(m.thicknessHigh);
  w[mf::kReplaceLow] = static_cast<float>(m.replaceLow);
  w[mf::kReplaceHigh] = static_cast<float>(m.replaceHigh);
  w[mf::kPNumber] = static_cast<float>(m.pno);
  w[mf::kPGroup] = static_cast<float>(m.pgroup);
  w[mf::kChart] = static_cast<float>(m.chart);
  w[mf::kPriceReference] = static_cast<float>(m.priceReference);
  w[mf::kYield] = static_cast<float>(m.yield);
  w[mf::kTensile] = static_cast<float>(m.tensile);
  w[mf::kYield2] = static_cast<float>(m.yield2.value_or(m.yield));
  w[mf::kRtLimit] = static_cast<float>(m.rtLimit);
  w[mf::kPoisson] = static_cast<float>(m.poisson);
  w[mf::kDiameterLow] = static_cast<float>(m.diameterLow);
  w[mf::kDiameterHigh] = static_cast<float>(m.diameterHigh);
  // Bolting: the size-replacement message compares the bolt diameter with word 13, the
  // replacement itself with word 27; both carry the upper diameter limit.
  if (m.cls == 165) w[mf::kThicknessHigh] = static_cast<float>(m.diameterHigh);
  w[mf::kNoteClass] = static_cast<float>(m.noteClass);
  if (m.gasket) {
    w[mf::kGasketM] = static_cast<float>(m.gasketM);
    w[mf::kGasketY] = static_cast<float>(m.gasketY);
    w[mf::kGasketThickness] = static_cast<float>(m.gasketThickness);
    w[mf::kGasketColumn] = static_cast<float>(m.gasketColumn);
    w[mf::kGasketKind] = static_cast<float>(m.gasketKind);
  }

  // Texts: description 1-80, short name 81-120, second description 121-200, and the
  // external-pressure chart name in 201-206 (the second short name, which the chart lookup
  // reads by name).
  putText(r, 0, 80, m.description);
  putText(r, 80, 40, m.shortName);
  putText(r, 120, 80, m.description2.value_or(m.description));
  putText(r, 200, 40, m.chartName);

  // Gets an entry only for a table that was accepted. When the allowable-stress table is absent or
  // refused, the checks that depend on it are skipped instead of running on zeros.
  std::map<int, double> tops;
  for (const auto& [start, table] : m.tables) {
    const mf::TableSlot* slot = mf::tableAt(start);
    double top = 0.0;
    if (fillTable(table, *slot, r, msg, top)) tops[start] = top;
  }
  // The allowable-stress table's top temperature is the highest temperature of use. The yield
  // and tensile curves, which give no value above their own top, must reach it.
  if (tops.count(mf::kAllowableTable)) {
    const double tmax = tops[mf::kAllowableTable];
    w[mf::kTopTemperature] = static_cast<float>(tmax);
    for (int start : {mf::kYieldTable, mf::kTensileTable}) {
      // A yield or tensile curve that is absent or was refused has no top here and is not
      // compared.
      if (tops.count(start) && tops[start] < tmax)
        refuse("the " + std::string(mf::tableAt(start)->name) + " curve stops at " + std::to_string(tops[start]) +
               ", below the top temperature " + std::to_string(tmax) + " of the allowable stress");
    }
    // The allowable stress at room temperature against the strength rule.
    const double s = w[mf::kAllowableTable + 4];
    if (!(m.yield > 0.0 && m.tensile > 0.0)) {
      refuse("an allowable-stress table needs the room-temperature yield and tensile strengths to check it");
    } else {
      Rule rule = m.rule;
      // A rule named in the source, or taken over through "like", goes before the choice by class.
      if (rule == Rule::Unset) rule = m.cls == 165 ? Rule::Bolting : Rule::General;
      double expect = 0.0;
      std::string basis;
      switch (rule) {
        case Rule::Bolting:
          // Tensile 125 and yield 105 give min(25, 26.25) = 25.
          expect = std::min(m.tensile / 5.0, m.yield / 4.0);
          basis = "min(Su/5, Sy/4)";
          break;
        case Rule::AnnealedBolting:
          // Tensile 100 and yield 30 give min(25, 20) = 20, so here the yield decides.
          expect = std::min(m.tensile / 4.0, 2.0 * m.yield / 3.0);
          basis = "min(Su/4, 2 Sy/3)";
          break;
        default:
          // Tensile 70 and yield 38 give min(20, 25.33) = 20, so in US units a first value from
          // about 19.95 to 20.05 is accepted. Unset was replaced above, so this case serves
          // General.
          expect = std::min(m.tensile / 3.5, 2.0 * m.yield / 3.0);
          basis = "min(Su/3.5, 2 Sy/3)";
          break;
      }
      // The tables are rounded to 0.1 ksi (US) or to whole MPa (SI).
      const double tolerance = m.units == 1 ? 0.05 + 1e-9 : 1.0 + 1e-9;
      if (std::fabs(s - expect) > tolerance) {
        std::ostringstream os;
        os << "the allowable stress " << s << " at the first temperature disagrees with " << basis << " = " << expect;
        refuse(os.str());
      }
      // The room-temperature strengths bound the allowable stress at every temperature, so
      // a value above the rule anywhere in the table is a typing error that would give a
      // design more stress than the code allows. A value that rises with temperature is
      // suspect too, though not impossible.
      const mf::TableSlot& slot = *mf::tableAt(mf::kAllowableTable);
      const double t1 = w[mf::kAllowableTable + 1];
      const double dt = w[mf::kAllowableTable + 2];
      // Starts at 1 because the first value was compared above, in both directions. From here on
      // only the upper side counts, as stress may fall with temperature. The zeros after the top
      // pass both tests, and a value that follows a zero is not taken as a rise.
      for (int i = 1; i < slot.count; ++i) {
        const double v = w[static_cast<std::size_t>(mf::kAllowableTable + 4 + i)];
        const double temp = t1 + i * dt;
        if (v > expect + tolerance) {
          std::ostringstream os;
          os << "the allowable stress " << v << " at " << temp << " lies above " << basis << " = " << expect;
          refuse(os.str());
        } else if (const double previous = w[static_cast<std::size_t>(mf::kAllowableTable + 3 + i)];
                   previous > 0.0 && v > previous + 1e-6) {
          std::ostringstream os;
          os << "material " << m.number << ": the allowable stress rises with temperature at " << temp;
          msg.warning(where, os.str());
        }
      }
    }
  }
  if (msg.errors.size() != before) return std::nullopt;
  return r;
}

// Writes the lowest byte first whatever the byte order of the machine: 1.0f has the bits
// 0x3F800000 and becomes 00 00 80 3F. The caller must have sized out to at least offset + 4 bytes.
void putWord(std::vector<unsigned char>& out, std::size_t offset, float v) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &v, 4);
  for (int b = 0; b < 4; ++b) out[offset + static_cast<std::size_t>(b)] = static_cast<unsigned char>((bits >> (8 * b)) & 0xFF);
}

}  // namespace

CompileResult compile(const std::vector<SourceText>& sources) {
  CompileResult result;
  Messages msg{result.errors, result.warnings};
  Parsed parsed;
  for (const SourceText& s : sources) parseSource(s, parsed, msg);

  std::map<long, std::string> seen;
  for (const MaterialSource& m : parsed.materials) {
    // emplace leaves an existing entry alone, so the message can name the line where the number
    // was first used.
    auto [it, fresh] = seen.emplace(m.number, m.where);
    if (!fresh) msg.error(m.where, "material " + std::to_string(m.number) + " is defined twice (first at " + it->second + ")");
  }
  // Keeps a reference to parsed and indexes into it, so the sources must all be read by now and
  // parsed must not change while builder is in use.
  Builder builder(parsed, msg);
  std::map<long, Record> records;
  for (std::size_t i = 0; i < parsed.materials.size(); ++i) {
    std::optional<MaterialEntry> entry = builder.build(i);
    if (!entry) continue;
    // The map sorts the records by number, and both output files take their order from it.
    if (std::optional<Record> r = makeRecord(*entry, msg)) records.emplace(entry->number, *r);
  }
  if (!result.ok()) return result;

  for (std::size_t p = 0; p < mf::kFilePairs.size(); ++p) {
    const mf::FilePair& pair = mf::kFilePairs[p];
    CompiledPair out;
    out.recordFile = std::string(pair.recordFile);
    out.indexFile = std::string(pair.indexFile);
    for (const auto& [number, r] : records)
      if (mf::filePairFor(number) == static_cast<int>(p)) out.numbers.push_back(number);
    // A pair without materials is left out of the result, so writePairs() does not touch its
    // files.
    if (out.numbers.empty()) continue;
    // Has to come before the index is filled: number k goes to bytes 2k and 2k + 1 of a buffer
    // that is sized by the capacity.
    if (static_cast<int>(out.numbers.size()) > pair.capacity) {
      msg.error(out.recordFile, "holds " + std::to_string(out.numbers.size()) + " materials, more than its index takes (" +
                                    std::to_string(pair.capacity) + ")");
      continue;
    }
    // Bytes that no word or text covers stay 0. The index always has its full length for the
    // capacity, with zeros after the last number.
    out.records.assign(out.numbers.size() * mf::kRecordBytes, 0);
    out.index.assign(static_cast<std::size_t>(pair.capacity) * 2, 0);
    for (std::size_t k = 0; k < out.numbers.size(); ++k) {
      const Record& r = records.at(out.numbers[k]);
      const std::size_t base = k * mf::kRecordBytes;
      for (int w = 1; w <= mf::kLastWord; ++w) {
        // A negative offset means that the word has no place in the file, so its value is not
        // stored.
        const long off = mf::wordOffset(w);
        if (off >= 0) putWord(out.records, base + static_cast<std::size_t>(off), r.w[static_cast<std::size_t>(w)]);
      }
      std::memcpy(out.records.data() + base + mf::kTextOffset, r.text.data(), mf::kTextChars);
      // Entry k of the index belongs to record k. The low byte goes first: 300 is 0x012C and is
      // stored as 2C 01.
      const auto n16 = static_cast<std::uint16_t>(static_cast<std::int16_t>(out.numbers[k]));
      out.index[2 * k] = static_cast<unsigned char>(n16 & 0xFF);
      out.index[2 * k + 1] = static_cast<unsigned char>(n16 >> 8);
    }
    result.pairs.push_back(std::move(out));
  }
  // An overfull pair may turn up after others were added. Clearing them keeps the result to the
  // whole set of pairs or none.
  if (!result.ok()) result.pairs.clear();
  return result;
}

bool writePairs(const CompileResult& result, const std::string& folder, std::string& error) {
  std::error_code ec;
  // The error code is not looked at here: when the folder cannot be made, opening the first file
  // in it fails and is reported below.
  std::filesystem::create_directories(folder, ec);
  for (const CompiledPair& p : result.pairs) {
    for (const auto& [name, bytes] : {std::pair{p.recordFile, &p.records}, std::pair{p.indexFile, &p.index}}) {
      const std::string path = (std::filesystem::path(folder) / (name + ".PDA")).string();
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
      if (!out) {
        error = "cannot write " + path;
        // Stops at the first failure; files written before it stay in the folder.
        return false;
      }
    }
  }
  return true;
}

}  // namespace matc
