#include "word_scan.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace durno::wordscan {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

char at(std::string_view s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }

std::size_t skipSpace(std::string_view s, std::size_t i) {
  while (i < s.size() && isSpace(s[i])) ++i;
  return i;
}

// The position just after the last character before `i` that is no space (0 when none).
std::size_t skipSpaceBack(std::string_view s, std::size_t i) {
  while (i > 0 && isSpace(s[i - 1])) --i;
  return i;
}

// The identifier that starts at `i` ("" when none starts there).
std::string_view identAt(std::string_view s, std::size_t i) {
  if (i >= s.size() || !identStart(s[i]) || (i > 0 && identChar(s[i - 1]))) return {};
  std::size_t e = i;
  while (e < s.size() && identChar(s[e])) ++e;
  return s.substr(i, e - i);
}

// The start of the identifier that ends just before `end` (kNone when none ends there).
std::size_t identStartBefore(std::string_view s, std::size_t end) {
  std::size_t b = end;
  while (b > 0 && identChar(s[b - 1])) --b;
  if (b == end || !identStart(s[b])) return kNone;
  return b;
}

bool isOpen(char c) { return c == '(' || c == '[' || c == '{'; }
bool isClose(char c) { return c == ')' || c == ']' || c == '}'; }

// The bracket that closes the one at `open`.
std::size_t closing(std::string_view s, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < s.size(); ++i) {
    if (isOpen(s[i])) ++depth;
    if (isClose(s[i]) && --depth == 0) return i;
  }
  return kNone;
}

// The bracket that opens the one at `close`.
std::size_t opening(std::string_view s, std::size_t close) {
  int depth = 0;
  for (std::size_t i = close + 1; i-- > 0;) {
    if (isClose(s[i])) ++depth;
    if (isOpen(s[i]) && --depth == 0) return i;
  }
  return kNone;
}

// The arguments of the call whose opening parenthesis is at `open`, split at the commas at
// its own depth; `end` is set to the closing parenthesis.
std::vector<std::string_view> arguments(std::string_view s, std::size_t open, std::size_t& end) {
  std::vector<std::string_view> out;
  end = closing(s, open);
  if (end == kNone) return out;
  int depth = 0;
  std::size_t from = open + 1;
  for (std::size_t i = open + 1; i < end; ++i) {
    if (isOpen(s[i])) ++depth;
    if (isClose(s[i])) --depth;
    if (s[i] == ',' && depth == 0) {
      out.push_back(s.substr(from, i - from));
      from = i + 1;
    }
  }
  const std::string_view last = s.substr(from, end - from);
  if (!out.empty() || skipSpace(last, 0) < last.size()) out.push_back(last);
  return out;
}

// The argument with its casts blanked: static_cast<..> and the arithmetic type names that
// serve as functional casts (I64{11}, Real(3), std::size_t(4)).
std::string withoutCasts(std::string_view a) {
  static const std::set<std::string, std::less<>> kTypes = {
      "I64",          "Real",         "int",          "long",          "unsigned",      "short",
      "float",        "double",       "size_t",       "std::size_t",   "std::int64_t",  "std::int32_t",
      "std::uint64_t", "std::uint32_t", "std::ptrdiff_t", "int64_t",    "int32_t"};
  std::string s(a);
  for (std::size_t i = 0; i < s.size();) {
    const std::string_view id = identAt(s, i);
    if (id.empty()) {
      ++i;
      continue;
    }
    std::size_t e = i + id.size();
    std::string name(id);
    if (name == "std" && s.compare(e, 2, "::") == 0) {
      const std::string_view next = identAt(s, e + 2);
      name += "::" + std::string(next);
      e += 2 + next.size();
    }
    if (name == "static_cast") {
      const std::size_t lt = skipSpace(s, e);
      if (at(s, lt) == '<') {
        int depth = 0;
        for (e = lt; e < s.size(); ++e) {
          if (s[e] == '<') ++depth;
          if (s[e] == '>' && --depth == 0) break;
        }
        if (e < s.size()) ++e;
      }
      std::fill(s.begin() + static_cast<std::ptrdiff_t>(i), s.begin() + static_cast<std::ptrdiff_t>(e), ' ');
    } else if (kTypes.count(name)) {
      std::fill(s.begin() + static_cast<std::ptrdiff_t>(i), s.begin() + static_cast<std::ptrdiff_t>(e), ' ');
    }
    i = e;
  }
  return s;
}

// The end of the number literal that starts at `i` (kNone when none does): decimal with digit
// separators, a fraction and an exponent, or hexadecimal, with its suffixes.
std::size_t numberEnd(std::string_view s, std::size_t i) {
  std::size_t j = i;
  if (at(s, j) == '0' && (at(s, j + 1) == 'x' || at(s, j + 1) == 'X')) {
    j += 2;
    const std::size_t first = j;
    while (j < s.size() && (std::isxdigit(static_cast<unsigned char>(s[j])) || (s[j] == '\'' && j > first))) ++j;
    if (j == first) return kNone;
  } else {
    const std::size_t first = j;
    while (j < s.size() && (isDigit(s[j]) || (s[j] == '\'' && j > first))) ++j;
    bool digits = j > first;
    if (at(s, j) == '.') {
      const std::size_t fraction = ++j;
      while (j < s.size() && isDigit(s[j])) ++j;
      digits = digits || j > fraction;
    }
    if (!digits) return kNone;
    if (at(s, j) == 'e' || at(s, j) == 'E') {
      std::size_t e = j + 1;
      if (at(s, e) == '+' || at(s, e) == '-') ++e;
      const std::size_t exponent = e;
      while (e < s.size() && isDigit(s[e])) ++e;
      if (e > exponent) j = e;
    }
  }
  while (j < s.size() && std::string_view("uUlLfF").find(s[j]) != kNone) ++j;
  if (j < s.size() && identChar(s[j])) return kNone;
  return j;
}

std::size_t skipGrouping(std::string_view s, std::size_t i, bool opens) {
  while (i < s.size() && (isSpace(s[i]) || (opens ? (s[i] == '(' || s[i] == '{') : (s[i] == ')' || s[i] == '}')))) ++i;
  return i;
}

// The records whose call picks a word: `name(word)`.
const std::set<std::string, std::less<>> kRecords = {"jobctl", "setblk",  "cmprec",  "calcwork", "prtrec",
                                                     "dc2blk", "dc3blk",  "inpval",  "inpflg",   "conejn",
                                                     "uhxelem", "coneinp"};

enum class Kind { kRecord, kTable };

// A name a file binds to a record: a reference to it, or a view that hands the arguments
// at `positions` on as the word (of a record) or as the component and column (of CMPTAB).
// The name holds in the code from `from` to `to`: the rest of the block it is bound in, or
// the whole file for a name bound outside a function.
struct Alias {
  Kind kind = Kind::kRecord;
  std::vector<std::size_t> positions;
  bool reference = false;
  std::size_t from = 0;
  std::size_t to = 0;
};

class Aliases {
 public:
  // The alias of `name` that holds at `pos`, the innermost one when several do.
  const Alias* find(std::string_view name, std::size_t pos) const {
    const Alias* best = nullptr;
    for (auto [it, end] = map_.equal_range(name); it != end; ++it) {
      const Alias& a = it->second;
      if (a.from <= pos && pos < a.to && (!best || a.from >= best->from)) best = &a;
    }
    return best;
  }
  // True when the alias is new, or an old one gains argument positions.
  bool add(const std::string& name, const Alias& a) {
    for (auto [it, end] = map_.equal_range(name); it != end; ++it) {
      Alias& old = it->second;
      if (old.from != a.from || old.to != a.to || old.kind != a.kind) continue;
      bool grew = false;
      for (std::size_t p : a.positions) {
        if (std::find(old.positions.begin(), old.positions.end(), p) == old.positions.end()) {
          old.positions.push_back(p);
          grew = true;
        }
      }
      return grew;
    }
    map_.emplace(name, a);
    return true;
  }

 private:
  std::multimap<std::string, Alias, std::less<>> map_;
};

// An accessor whose name starts at a position: what it reaches, the argument positions that
// name the word (or the component and column), and where its name ends.
struct Access {
  Kind kind = Kind::kRecord;
  std::vector<std::size_t> positions;
  bool reference = true;  // a record or a reference to one (has .words)
  std::size_t end = 0;
};

std::optional<Access> accessorAt(std::string_view code, std::size_t start, std::string_view name, const Aliases& aliases) {
  const std::size_t end = start + name.size();
  if (kRecords.count(name)) return Access{Kind::kRecord, {0}, true, end};
  if (name == "matprop") {
    const std::size_t dot = skipSpace(code, end);
    if (at(code, dot) != '.') return std::nullopt;
    const std::size_t v = skipSpace(code, dot + 1);
    if (identAt(code, v) != "value") return std::nullopt;
    return Access{Kind::kRecord, {0}, true, v + 5};
  }
  if (name == "headinp") {
    const std::size_t open = skipSpace(code, end);
    if (at(code, open) != '[') return std::nullopt;
    const std::size_t close = closing(code, open);
    if (close == kNone) return std::nullopt;
    return Access{Kind::kRecord, {0}, true, close + 1};
  }
  std::optional<Access> found;
  if (name == "cmptab") {
    found = Access{Kind::kTable, {0, 1}, true, end};
  } else if (const Alias* a = aliases.find(name, start)) {
    found = Access{a->kind, a->positions, a->reference, end};
  }
  if (found && found->kind == Kind::kTable && found->reference) {
    // The read-only cell of the table: cmptab.get(component, column).
    const std::size_t dot = skipSpace(code, end);
    if (at(code, dot) == '.') {
      const std::size_t g = skipSpace(code, dot + 1);
      if (identAt(code, g) == "get") found->end = g + 3;
    }
  }
  return found;
}

// The start of the member chain that ends with the name at `start` (st.cmprec,
// engine().cmprec, s->st.cmprec).
std::size_t chainStart(std::string_view code, std::size_t start) {
  std::size_t p = start;
  for (;;) {
    const std::size_t q = skipSpaceBack(code, p);
    std::size_t sep = 0;
    if (q >= 1 && code[q - 1] == '.' && !(q >= 2 && code[q - 2] == '.')) sep = 1;
    else if (q >= 2 && code[q - 2] == '-' && code[q - 1] == '>') sep = 2;
    if (sep == 0) return p;
    std::size_t r = skipSpaceBack(code, q - sep);
    std::size_t element = kNone;
    if (r > 0 && (code[r - 1] == ')' || code[r - 1] == ']')) {
      const std::size_t o = opening(code, r - 1);
      if (o == kNone) return p;
      element = o;
      r = skipSpaceBack(code, o);
    }
    if (const std::size_t b = identStartBefore(code, r); b != kNone) element = b;
    if (element == kNone) return p;
    p = element;
  }
}

// The names of the parameters of a parameter list.
std::vector<std::string> parameterNames(const std::vector<std::string_view>& params) {
  std::vector<std::string> out;
  for (std::string_view p : params) {
    std::size_t depth = 0, cut = p.size();
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (p[i] == '<' || isOpen(p[i])) ++depth;
      if ((p[i] == '>' || isClose(p[i])) && depth > 0) --depth;
      if (p[i] == '=' && depth == 0) {
        cut = i;
        break;
      }
    }
    const std::size_t e = skipSpaceBack(p, cut);
    const std::size_t b = identStartBefore(p, e);
    out.push_back(b == kNone ? std::string() : std::string(p.substr(b, e - b)));
  }
  return out;
}

bool containsIdentifier(std::string_view text, std::string_view name) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (identAt(text, i) == name) return true;
  }
  return false;
}

const std::set<std::string, std::less<>> kNotAFunction = {"if",     "for",      "while",    "switch", "catch",
                                                          "return", "sizeof",   "decltype", "alignof", "noexcept",
                                                          "requires", "static_assert"};

// The lambda or function whose body opens with the brace at `brace`: `NAME = [..](params)
// .. {` or `.. NAME(params) [const] {`.
struct ViewHeader {
  std::size_t name = 0;  // where its name starts
  std::size_t length = 0;
  std::vector<std::string> params;
};

std::optional<ViewHeader> viewHeader(std::string_view code, std::size_t brace) {
  std::size_t q = skipSpaceBack(code, brace);
  while (q > 0 && code[q - 1] != ')') {
    const char c = code[q - 1];
    if (!(identChar(c) || isSpace(c) || c == '&' || c == '*' || c == '<' || c == '>' || c == ':' || c == '-' || c == ','))
      return std::nullopt;
    --q;
  }
  if (q == 0) return std::nullopt;
  const std::size_t open = opening(code, q - 1);
  if (open == kNone) return std::nullopt;
  std::size_t end = 0;
  const std::vector<std::string> params = parameterNames(arguments(code, open, end));
  const std::size_t x = skipSpaceBack(code, open);
  std::size_t nameEnd = x;
  if (x > 0 && code[x - 1] == ']') {
    const std::size_t lo = opening(code, x - 1);
    if (lo == kNone) return std::nullopt;
    const std::size_t y = skipSpaceBack(code, lo);
    if (y < 2 || code[y - 1] != '=' || std::string_view("=!<>+-*/%&|^").find(code[y - 2]) != kNone) return std::nullopt;
    nameEnd = skipSpaceBack(code, y - 1);
  }
  const std::size_t b = identStartBefore(code, nameEnd);
  if (b == kNone) return std::nullopt;
  if (kNotAFunction.count(code.substr(b, nameEnd - b))) return std::nullopt;
  return ViewHeader{b, nameEnd - b, params};
}

// The brace blocks of a file's code: for each position the innermost block around it.
class Blocks {
 public:
  explicit Blocks(std::string_view code) : code_(code), enclosing_(code.size(), kNone), close_(code.size(), kNone) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < code.size(); ++i) {
      enclosing_[i] = open.empty() ? kNone : open.back();
      if (code[i] == '{') {
        open.push_back(i);
      } else if (code[i] == '}' && !open.empty()) {
        close_[open.back()] = i;
        open.pop_back();
      }
    }
  }
  // Where a name bound at `pos` holds: to the end of its block when it is bound inside a
  // function, else (in a namespace or a class) in the whole file.
  std::pair<std::size_t, std::size_t> scope(std::size_t pos) const {
    const std::size_t o = pos < enclosing_.size() ? enclosing_[pos] : kNone;
    if (o == kNone || !codeBlock(o)) return {0, code_.size()};
    return {pos, close_[o] == kNone ? code_.size() : close_[o]};
  }

 private:
  // Whether the brace at `open` opens a block of statements: a function or lambda body, the
  // body of a statement, a nested block; not a namespace, class or initializer.
  bool codeBlock(std::size_t open) const {
    const std::size_t q = skipSpaceBack(code_, open);
    if (q == 0) return false;
    if (std::string_view(")];{}&*:").find(code_[q - 1]) != kNone) return true;
    const std::size_t b = identStartBefore(code_, q);
    if (b == kNone) return false;
    static const std::set<std::string, std::less<>> kBeforeBody = {"const", "noexcept", "override", "final",
                                                                   "mutable", "else", "do", "try"};
    if (kBeforeBody.count(code_.substr(b, q - b))) return true;
    const std::size_t r = skipSpaceBack(code_, b);
    return r >= 2 && code_[r - 1] == '>' && code_[r - 2] == '-';  // -> Real {
  }
  std::string_view code_;
  std::vector<std::size_t> enclosing_;
  std::vector<std::size_t> close_;
};

// One pass over the file's code for the names bound to records; true when it found a new one
// (a view of a view needs the pass after the one that found the inner view).
bool bindAliases(std::string_view code, const Blocks& blocks, Aliases& aliases) {
  bool added = false;
  auto add = [&](std::size_t at, std::size_t length, Alias a) {
    const std::string name(code.substr(at, length));
    if (kRecords.count(name) || name == "cmptab" || name == "matprop" || name == "headinp") return;
    std::tie(a.from, a.to) = blocks.scope(at);
    if (aliases.add(name, a)) added = true;
  };
  for (std::size_t i = 0; i < code.size(); ++i) {
    const std::string_view id = identAt(code, i);
    if (id.empty()) continue;
    if (id == "return") {
      // A view: the body returns a call of an accessor, reached through a member chain.
      const std::size_t body = skipSpaceBack(code, i);
      std::size_t j = skipSpace(code, i + id.size());
      while (body > 0 && code[body - 1] == '{') {
        const std::string_view el = identAt(code, j);
        if (el.empty()) break;
        if (const auto acc = accessorAt(code, j, el, aliases)) {
          const std::size_t open = skipSpace(code, acc->end);
          if (at(code, open) != '(') break;
          const auto header = viewHeader(code, body - 1);
          if (!header) break;
          std::size_t end = 0;
          const auto inner = arguments(code, open, end);
          Alias view{acc->kind, {}, false};
          for (std::size_t k = 0; k < header->params.size(); ++k) {
            for (std::size_t p : acc->positions) {
              if (p < inner.size() && !header->params[k].empty() && containsIdentifier(inner[p], header->params[k]) &&
                  std::find(view.positions.begin(), view.positions.end(), k) == view.positions.end())
                view.positions.push_back(k);
            }
          }
          if (!view.positions.empty()) add(header->name, header->length, view);
          break;
        }
        std::size_t k = skipSpace(code, j + el.size());
        while (at(code, k) == '(' || at(code, k) == '[') {
          const std::size_t c = closing(code, k);
          if (c == kNone) break;
          k = skipSpace(code, c + 1);
        }
        if (at(code, k) == '.') j = skipSpace(code, k + 1);
        else if (at(code, k) == '-' && at(code, k + 1) == '>') j = skipSpace(code, k + 2);
        else break;
      }
      i += id.size() - 1;
      continue;
    }
    const auto acc = accessorAt(code, i, id, aliases);
    i += id.size() - 1;
    if (!acc || !acc->reference) continue;
    // A reference bound to the record: `Words<512>& cr = st.cmprec;`, `auto& sb{st.setblk};`.
    const std::size_t term = skipSpace(code, acc->end);
    const char t = at(code, term);
    if (t != ';' && t != '}' && t != ')') continue;
    const std::size_t b = skipSpaceBack(code, chainStart(code, i + 1 - id.size()));
    if (b == 0) continue;
    const char sep = code[b - 1];
    Alias ref{acc->kind, acc->positions, true};
    if (sep == '=' && t == ';' && !(b >= 2 && std::string_view("=!<>+-*/%&|^").find(code[b - 2]) != kNone)) {
      const std::size_t e = skipSpaceBack(code, b - 1);
      if (const std::size_t s = identStartBefore(code, e); s != kNone) add(s, e - s, ref);
    } else if ((sep == '{' || sep == '(') && closing(code, b - 1) == term) {
      const std::size_t e = skipSpaceBack(code, b - 1);
      const std::size_t s = identStartBefore(code, e);
      if (s != kNone && at(code, skipSpaceBack(code, s) - 1) == '&') add(s, e - s, ref);
    }
  }
  return added;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Whether the code at `i` holds a bare use, the name `id` starting there.
bool bareAt(std::string_view code, std::size_t i, std::string_view id, const Aliases& aliases) {
  const std::size_t end = i + id.size();
  if (id == "kComponentNumber") {
    // jobctl(Jobctl::kComponentNumber) = 5.0f;
    const std::size_t close = skipSpace(code, end);
    if (at(code, close) != ')') return false;
    const std::size_t eq = skipSpace(code, close + 1);
    if (at(code, eq) != '=' || at(code, eq + 1) == '=') return false;
    int depth = 0;
    for (std::size_t k = eq + 1; k < code.size(); ++k) {
      if (isOpen(code[k])) ++depth;
      if (isClose(code[k]) && --depth < 0) return false;
      if (code[k] == ';' && depth == 0) return isLiteralWord(code.substr(eq + 1, k - eq - 1));
    }
    return false;
  }
  if (id == "DSKIO") {
    const std::size_t open = skipSpace(code, end);
    if (at(code, open) != '(') return false;
    std::size_t close = 0;
    const auto args = arguments(code, open, close);
    return args.size() >= 4 && isLiteralWord(args[3]);
  }
  const auto acc = accessorAt(code, i, id, aliases);
  if (!acc) return false;
  const std::size_t next = skipSpace(code, acc->end);
  if (at(code, next) == '(') {
    std::size_t close = 0;
    const auto args = arguments(code, next, close);
    for (std::size_t p : acc->positions) {
      if (p < args.size() && isLiteralWord(args[p])) return true;
    }
    return false;
  }
  if (acc->kind == Kind::kRecord && acc->reference && at(code, next) == '.') {
    // record.words(first, count)
    const std::size_t w = skipSpace(code, next + 1);
    if (identAt(code, w) != "words") return false;
    const std::size_t open = skipSpace(code, w + 5);
    if (at(code, open) != '(') return false;
    std::size_t close = 0;
    const auto args = arguments(code, open, close);
    return !args.empty() && isLiteralWord(args[0]);
  }
  return false;
}

bool isSourceFile(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".cpp" || ext == ".hpp" || ext == ".h";
}

}  // namespace

const std::vector<std::string>& engineFolders() {
  static const std::vector<std::string> kFolders = {
      "frame",      "report",    "materials", "shells",       "extpressure", "flanges", "flangereport",
      "floatinghead", "expjoints", "tubesheets", "uhx",         "uhxreport",   "nozzles", "nozzlereport",
      "localloads", "saddles",   "kettle",    "platform",     "host"};
  return kFolders;
}

std::string codeOnly(std::string_view s) {
  std::string out(s);
  auto blank = [&](std::size_t i) {
    if (out[i] != '\n') out[i] = ' ';
  };
  enum { kCode, kLine, kBlock, kString, kChar } mode = kCode;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const char next = at(s, i + 1);
    switch (mode) {
      case kCode:
        if (c == '/' && next == '/') {
          mode = kLine;
        } else if (c == '/' && next == '*') {
          mode = kBlock;
          blank(i);
          blank(++i);
          continue;
        } else if (c == '"' && i > 0 && s[i - 1] == 'R' && (i < 2 || !identChar(s[i - 2]) || s[i - 2] == '8' ||
                                                             s[i - 2] == 'u' || s[i - 2] == 'U' || s[i - 2] == 'L')) {
          // A raw string: R"delimiter( .. )delimiter"
          const std::size_t paren = s.find('(', i);
          const std::string close = paren == kNone ? std::string() : ")" + std::string(s.substr(i + 1, paren - i - 1)) + "\"";
          const std::size_t stop = paren == kNone ? kNone : s.find(close, paren);
          const std::size_t last = stop == kNone ? s.size() : stop + close.size();
          for (std::size_t k = i - 1; k < last; ++k) blank(k);
          i = last - 1;
          continue;
        } else if (c == '"') {
          mode = kString;
        } else if (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
          mode = kChar;
        } else {
          continue;
        }
        blank(i);
        break;
      case kLine:
        if (c == '\n') mode = kCode;
        else blank(i);
        break;
      case kBlock:
        if (c == '*' && next == '/') {
          blank(i);
          blank(++i);
          mode = kCode;
        } else {
          blank(i);
        }
        break;
      case kString:
      case kChar:
        if (c == '\\' && next != '\0') {
          blank(i);
          blank(++i);
        } else {
          if ((mode == kString && c == '"') || (mode == kChar && c == '\'') || c == '\n') mode = kCode;
          blank(i);
        }
        break;
    }
  }
  return out;
}

bool isNumeric(std::string_view argument) {
  const std::string s = withoutCasts(argument);
  bool operand = true;  // an operand is due
  bool any = false;
  for (std::size_t i = skipGrouping(s, 0, true); i < s.size();) {
    if (operand) {
      if (s[i] == '+' || s[i] == '-') {
        i = skipGrouping(s, i + 1, true);
        continue;
      }
      const std::size_t e = numberEnd(s, i);
      if (e == kNone) return false;
      any = true;
      operand = false;
      i = skipGrouping(s, e, false);
    } else {
      if (std::string_view("+-*/%").find(s[i]) == kNone) return false;
      operand = true;
      i = skipGrouping(s, i + 1, true);
    }
  }
  return any && !operand;
}

bool isLiteralWord(std::string_view argument) {
  if (isNumeric(argument)) return true;
  // A literal base with an offset: 50 + w, (10 + side).
  const std::string s = withoutCasts(argument);
  std::size_t i = skipGrouping(s, 0, true);
  while (at(s, i) == '+' || at(s, i) == '-') i = skipGrouping(s, i + 1, true);
  const std::size_t e = numberEnd(s, i);
  if (e == kNone) return false;
  const std::size_t op = skipGrouping(s, e, false);
  return (at(s, op) == '+' || at(s, op) == '-') && skipSpace(s, op + 1) < s.size();
}

std::vector<std::string> scanSource(std::string_view path, std::string_view text) {
  const std::string code = codeOnly(text);
  const Blocks blocks(code);
  Aliases aliases;
  for (int pass = 0; pass < 8 && bindAliases(code, blocks, aliases); ++pass) {
  }
  std::vector<std::size_t> lineStarts{0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') lineStarts.push_back(i + 1);
  }
  std::set<std::size_t> lines;  // from 0
  for (std::size_t i = 0; i < code.size(); ++i) {
    const std::string_view id = identAt(code, i);
    if (id.empty()) continue;
    if (bareAt(code, i, id, aliases)) {
      lines.insert(static_cast<std::size_t>(std::upper_bound(lineStarts.begin(), lineStarts.end(), i) - lineStarts.begin()) - 1);
    }
    i += id.size() - 1;
  }
  std::vector<std::string> out;
  for (std::size_t l : lines) {
    const std::size_t from = lineStarts[l];
    const std::size_t to = l + 1 < lineStarts.size() ? lineStarts[l + 1] : text.size();
    out.push_back(std::string(path) + ":" + std::to_string(l + 1) + ": " + std::string(trimmed(text.substr(from, to - from))));
  }
  return out;
}

std::vector<std::string> scanTree(const fs::path& root, const std::vector<std::string>& folders) {
  std::vector<std::string> files;
  for (const std::string& folder : folders) {
    std::error_code ec;
    if (!fs::is_directory(root / folder, ec)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
      if (!e.is_regular_file() || !isSourceFile(e.path())) continue;
      const std::string rel = e.path().lexically_relative(root).generic_string();
      if (rel.rfind("frame/layout/", 0) == 0) continue;
      files.push_back(rel);
    }
  }
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  std::vector<std::string> out;
  for (const std::string& rel : files) {
    std::ifstream in(root / rel, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    for (std::string& f : scanSource(rel, text.str())) out.push_back(std::move(f));
  }
  return out;
}

}  // namespace durno::wordscan
