/*
 * Turns the text of one report block source into the bytes of a block file and its index file,
 * both held in memory. Compiled text passes through a line parser that converts it from UTF-8 to
 * code page 437, checks it and collects blocks, then through a second pass that lays the blocks
 * out as records in number order. Problems do not stop the work: they gather in one shared list of
 * diagnostics, so a single run reports as many as it can. One error in that list leaves both
 * outputs empty, while warnings let them through. The blocks must be fully parsed before layout
 * starts, because layout keeps pointers to them.
 */
#include "block_compiler.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>

namespace durno::blocks {

namespace {

// Code page 437, bytes 0x80-0xFF, as Unicode code points.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80 Ç ü é â ä à å ç
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88 ê ë è ï î ì Ä Å
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90 É æ Æ ô ö ò û ù
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98 ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0 á í ó ú ñ Ñ ª º
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8 ¿ ⌐ ¬ ½ ¼ ¡ « »
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0 ░ ▒ ▓ │ ┤ ╡ ╢ ╖
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8 ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0 └ ┴ ┬ ├ ─ ┼ ╞ ╟
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8 ╚ ╔ ╩ ╦ ╠ ═ ╬ ╧
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0 ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8 ╪ ┘ ┌ █ ▄ ▌ ▐ ▀
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0 α ß Γ π Σ σ µ τ
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8 Φ Θ Ω δ ∞ φ ε ∩
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0 ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8 ° ∙ · √ ⁿ ² ■ nbsp
};

// Row control characters the report file writer and the printer know. Blank, "-", "/", ":",
// ";", "b", "u" and "v" print in the normal font, every other one in bold; "B" is the plain
// bold row.
constexpr std::string_view kControls = " -/:;buvXx*U01B";

// Two empty header lines, the same bytes headerBytes() yields for a block with neither flags nor
// references.
constexpr std::string_view kFiller = "\n\n";

// Each of these characters counts as one field by itself, so "{}" on a page is two fields, not a
// pair of brackets around one.
bool isMarker(unsigned char c) { return c == '{' || c == '}' || c == '`' || c == '~'; }

// One block as parsed. The number stays 0 until begin() has accepted the digits, and the rows are
// already padded, so later steps can index columns without checking lengths.
struct Block {
  std::size_t line = 0;  // of its "block" line
  std::string id;
  std::size_t number = 0;
  // Empty means no "fields" line was seen, which is an error. A page without values has to say
  // "fields 0".
  std::optional<std::size_t> fields;
  std::vector<std::string> refs;  // drawing references of header lines 1 and 2 (code page 437)
  std::string flags;              // header line 2, columns 1-13
  std::vector<std::string> rows;  // each: 79 text columns and the control character
  // Set together with an error. compileBlocks() then leaves the block out of the layout, so a
  // broken number or page does not cause follow-on reports about duplicates or size.
  bool bad = false;
};

// Takes a copy and removes blanks only; a row of nothing but blanks becomes empty.
std::string trimmedRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Header line 1: the first references; line 2: the flags in columns 1-13, then the second
// references from column 15.
std::string headerBytes(const Block& b) {
  std::string line1 = b.refs.empty() ? std::string() : b.refs[0];
  std::string line2 = b.flags;
  if (b.refs.size() > 1) {
    // Pads to 14 characters, which puts the references at column 15. Flags longer than 13
    // characters are refused during parsing, so this resize does not cut any off.
    line2.resize(kFlagColumns + 1, ' ');
    line2 += b.refs[1];
  }
  return trimmedRight(line1) + '\n' + trimmedRight(line2) + '\n';
}

// Reads the source line by line into blocks and reports into the caller's Compiled. Call parse()
// once, then take the result from blocks().
class Parser {
 public:
  Parser(std::string_view family, Compiled& out) : family_(family), out_(out) {}

  // Only records the message. Callers that want the block kept out of the layout must set its bad
  // flag as well.
  void error(std::size_t line, std::string text) { out_.diagnostics.push_back({line, true, std::move(text)}); }
  void warning(std::size_t line, std::string text) { out_.diagnostics.push_back({line, false, std::move(text)}); }

  // UTF-8 text to code page 437; false (with an error) on a byte sequence that is not UTF-8,
  // a character the code page lacks, a tab or another control character.
  bool decode(std::size_t line, std::string_view text, std::string& bytes) {
    // The output is cleared first and filled as decoding goes, so after a failure it holds the
    // part before the offending character.
    bytes.clear();
    for (std::size_t i = 0; i < text.size();) {
      const unsigned char b = static_cast<unsigned char>(text[i]);
      char32_t cp = 0;
      std::size_t n = 0;
      // The high bits of the lead byte give the length of the sequence, and the mask keeps its
      // payload bits. A continuation byte in lead position matches none of the cases and is
      // refused.
      if (b < 0x80) {
        cp = b;
        n = 1;
      } else if ((b & 0xE0) == 0xC0) {
        cp = b & 0x1F;
        n = 2;
      } else if ((b & 0xF0) == 0xE0) {
        cp = b & 0x0F;
        n = 3;
      } else if ((b & 0xF8) == 0xF0) {
        cp = b & 0x07;
        n = 4;
      } else {
        error(line, "the text is not UTF-8");
        return false;
      }
      // The sequence would run past the end of the text; without this test the loop below would
      // read beyond it.
      if (i + n > text.size()) {
        error(line, "the text is not UTF-8");
        return false;
      }
      for (std::size_t k = 1; k < n; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
          error(line, "the text is not UTF-8");
          return false;
        }
        // Each continuation byte adds six bits. For é, bytes C3 A9: C3 gives 3, shifted to C0, and
        // A9 adds 29, which makes U+00E9.
        cp = (cp << 6) | (c & 0x3F);
      }
      i += n;
      // The code page lookup would refuse a tab too; testing it here gives a message that tells
      // the writer what to do.
      if (cp == '\t') {
        error(line, "a tab in the text (use blanks: every column counts)");
        return false;
      }
      unsigned char byte = 0;
      if (!toCodePage437(cp, byte)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
        error(line, std::string("character ") + buf + " has no place in code page 437");
        return false;
      }
      // One byte per character, so from here on a byte index is a page column minus one.
      bytes += static_cast<char>(byte);
    }
    return true;
  }

  // current is the open block, or null between blocks. Faulty lines are reported and skipped, and
  // reading goes on with the next line.
  void parse(std::string_view source) {
    std::size_t lineNo = 0;
    Block* current = nullptr;
    std::size_t pos = 0;
    while (pos <= source.size()) {
      std::size_t eol = source.find('\n', pos);
      if (eol == std::string_view::npos) eol = source.size();
      std::string_view line = source.substr(pos, eol - pos);
      pos = eol + 1;
      ++lineNo;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      // After a final line feed one empty piece remains; it is not a source line. Empty lines in
      // the middle have eol before the end and go on to be skipped below.
      if (eol == source.size() && line.empty()) break;

      // Tested on the untrimmed line: the bar must be in the first column, and a "#" or keyword
      // after it is page text.
      if (!line.empty() && line.front() == '|') {
        if (!current) {
          error(lineNo, "a page row outside a block");
          continue;
        }
        row(*current, lineNo, line.substr(1));
        continue;
      }
      const std::string_view trimmed = trim(line);
      if (trimmed.empty() || trimmed.front() == '#') continue;
      const std::size_t space = trimmed.find(' ');
      const std::string_view keyword = trimmed.substr(0, space);
      const std::string_view value = space == std::string_view::npos ? std::string_view() : trim(trimmed.substr(space));

      if (keyword == "block") {
        // The open block is still finished, so its row and field count errors show up in the same
        // run.
        if (current) {
          error(current->line, "block " + current->id + " has no \"end\" before the next block");
          finish(*current);
        }
        blocks_.push_back(Block{});
        // push_back may move the blocks, so the pointer has to be taken again after it. The old
        // value must not be used past this point.
        current = &blocks_.back();
        current->line = lineNo;
        begin(*current, value);
        continue;
      }
      if (!current) {
        error(lineNo, "\"" + std::string(keyword) + "\" outside a block (a block starts with \"block <id>\")");
        continue;
      }
      if (keyword == "end") {
        if (!value.empty()) error(lineNo, "text after \"end\"");
        finish(*current);
        current = nullptr;
        continue;
      }
      // Also covers "title". Only "end" and further rows may follow the first row.
      if (!current->rows.empty()) {
        error(lineNo, "\"" + std::string(keyword) + "\" after the first page row; the block's settings come first");
        continue;
      }
      if (keyword == "title") {
        continue;  // for the reader of the source only
      } else if (keyword == "fields") {
        std::size_t n = 0;
        const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        // The whole value has to be consumed, so "12x", "-1" and an empty value are all refused.
        if (ec != std::errc() || p != value.data() + value.size()) {
          error(lineNo, "\"fields\" takes a whole number");
        } else if (current->fields) {
          error(lineNo, "a second \"fields\" line");
        } else {
          current->fields = n;
        }
      } else if (keyword == "refs") {
        references(*current, lineNo, value);
      } else if (keyword == "flags") {
        std::string bytes;
        if (!decode(lineNo, value, bytes)) continue;
        if (bytes.size() > kFlagColumns)
          error(lineNo, "\"flags\" holds " + std::to_string(bytes.size()) + " characters; at most 13");
        else
          current->flags = bytes;
      } else {
        error(lineNo, "unknown line \"" + std::string(keyword) +
                          "\" (a block holds title, fields, refs, flags, rows starting with \"|\" and end)");
      }
    }
    // The source ended inside a block; it gets the same closing checks as one with an "end" line.
    if (current) {
      error(current->line, "block " + current->id + " has no \"end\"");
      finish(*current);
    }
  }

  // compileBlocks() keeps pointers into this vector, so nothing may be added to it after parse().
  std::vector<Block>& blocks() { return blocks_; }

 private:
  // Strips blanks only. A tab stays part of the word, so a line indented with a tab is reported as
  // unknown.
  static std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
  }

  void begin(Block& b, std::string_view id) {
    b.id = std::string(id);
    // The length comes first because the checks below cut the id at fixed positions.
    if (id.size() != 8) {
      error(b.line, "block id \"" + b.id + "\" is not 8 characters (a family of 4 and a number of 4 digits)");
      b.bad = true;
      return;
    }
    // No return here, so a wrong family and bad digits are both reported.
    if (id.substr(0, 4) != family_) {
      error(b.line, "block " + b.id + " is not of the family " + std::string(family_) + " that the file name gives");
      b.bad = true;
    }
    const std::string_view digits = id.substr(4);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      error(b.line, "block " + b.id + " does not end in four digits");
      b.bad = true;
      return;
    }
    // Exactly four digits at this point, so stoi cannot fail; it reads them as decimal, "0042" as
    // 42.
    b.number = static_cast<std::size_t>(std::stoi(std::string(digits)));
    if (b.number < 1 || b.number > kMaxRecordNumber) {
      error(b.line, "block " + b.id + ": the number must lie in 1-" + std::to_string(kMaxRecordNumber));
      b.bad = true;
    }
  }

  // A page row: up to 79 text columns; or exactly 79, a closing "|" and the control character.
  void row(Block& b, std::size_t lineNo, std::string_view text) {
    std::string bytes;
    if (!decode(lineNo, text, bytes)) {
      b.bad = true;
      b.rows.push_back(std::string(kTextColumns + 1, ' '));
      return;
    }
    char control = ' ';
    if (bytes.size() > kTextColumns) {
      // Index 79 is column 80, where the closing bar must stand.
      if (bytes[kTextColumns] != '|') {
        error(lineNo, "page row of " + std::to_string(bytes.size()) +
                          " columns: a row holds at most 79, then \"|\" and the control character");
        b.bad = true;
      } else {
        // Blanks after the control character are ignored, and a bar with nothing after it means a
        // blank control. A blank before the character is not skipped: "| X" counts as two
        // characters and is refused.
        std::string_view rest = std::string_view(bytes).substr(kTextColumns + 1);
        while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
        if (rest.size() > 1) {
          error(lineNo, "more than one character after the closing \"|\"");
          b.bad = true;
        } else if (rest.size() == 1) {
          control = rest.front();
          if (kControls.find(control) == std::string_view::npos) {
            error(lineNo, std::string("unknown row control character '") + control + "' (known: blank - / : ; b u v X x * U 0 1 B)");
            b.bad = true;
          }
        }
      }
      // Drops the bar and the control character, leaving the 79 text columns.
      bytes.resize(kTextColumns);
    } else if (bytes.size() >= 2 && bytes[bytes.size() - 2] == '|' && bytes.back() != ' ' &&
               kControls.find(bytes.back()) != std::string_view::npos) {
      // "|X" at the end of a short row is a closing bar out of place: the row would print
      // "|X" as text and lose its control character.
      error(lineNo, "the row's closing \"|\" stands at column " + std::to_string(bytes.size() - 1) +
                        ", not 80: pad the text to 79 columns");
      b.bad = true;
    }
    bytes.resize(kTextColumns, ' ');
    // Every stored row is now 80 bytes long, with its control character last. finish() and
    // recordBytes() rely on this.
    bytes += control;

    // Text that the page treats specially without a value.
    for (std::size_t c = 1; c + 1 < kTextColumns; ++c) {
      // The loop starts at 1 and stops one short of the last text column, so both neighbours lie
      // inside the text.
      if (bytes[c] == '_' && bytes[c - 1] == ' ' && (bytes[c + 1] == 'F' || bytes[c + 1] == 'P'))
        warning(lineNo, "\" _" + std::string(1, bytes[c + 1]) + "\" at column " + std::to_string(c + 1) +
                            ": the underscore prints as a blank");
    }
    for (std::size_t c = 0; c + 1 < kTextColumns; ++c) {
      if (bytes[c] != '[' || bytes[c + 1] != '[') continue;
      const std::size_t close = bytes.find("]]", c + 2);
      // Without a "]]" after this "[[" there is none for a later one either, so the scan can stop.
      if (close == std::string::npos || close >= kTextColumns) break;
      const std::string_view span = std::string_view(bytes).substr(c, close + 2 - c);
      if (std::any_of(span.begin(), span.end(), [](char ch) { return isMarker(static_cast<unsigned char>(ch)); }))
        warning(lineNo, "a field marker inside the note span at column " + std::to_string(c + 1) +
                            ": its value is printed as blanks");
      // Together with the loop's own step this resumes just after the "]]".
      c = close + 1;
    }
    b.rows.push_back(std::move(bytes));
  }

  // Drawing references for header line 1: "<NAME l t r b>" or "{NAME l t r b}", the box in
  // character cells of the page.
  void references(Block& b, std::size_t lineNo, std::string_view value) {
    std::string bytes;
    if (!decode(lineNo, value, bytes)) {
      b.bad = true;
      return;
    }
    // The number of lines stored so far decides which header line the next one fills, so the order
    // of "refs" lines in the source matters.
    if (b.refs.size() == 2) {
      error(lineNo, "a third \"refs\" line; the header has two lines");
      b.bad = true;
      return;
    }
    // The second line starts after the flag columns and a blank.
    const std::size_t room = b.refs.empty() ? kHeaderColumns : kHeaderColumns - kFlagColumns - 1;
    // The first line has all 80 columns; the second has 80 - 13 - 1 = 66.
    if (bytes.size() > room) {
      error(lineNo, "\"refs\" holds " + std::to_string(bytes.size()) + " characters; this header line has room for " +
                        std::to_string(room));
      b.bad = true;
      return;
    }
    std::size_t i = 0;
    int count = 0;
    while (i < bytes.size()) {
      if (bytes[i] == ' ') {
        ++i;
        continue;
      }
      const char open = bytes[i];
      // Any other opening character gets no closing partner, which leads to the error below.
      const char close = open == '<' ? '>' : open == '{' ? '}' : '\0';
      const std::size_t end = close ? bytes.find(close, i + 1) : std::string::npos;
      if (end == std::string::npos) {
        error(lineNo, "\"refs\" holds text that is not a drawing reference \"<NAME left top right bottom>\"");
        b.bad = true;
        return;
      }
      const std::string inner = bytes.substr(i + 1, end - i - 1);
      if (inner.find_first_of("<>{}") != std::string::npos) {
        error(lineNo, "a drawing reference holds a bracket inside it");
        b.bad = true;
        return;
      }
      // A faulty reference does not end the scan, so the rest of the line is checked too.
      reference(b, lineNo, inner);
      ++count;
      i = end + 1;
    }
    if (count == 0) error(lineNo, "\"refs\" names no drawing");
    // The text is kept as written, spacing included. The parsed names and boxes serve only for
    // checking.
    b.refs.push_back(bytes);
  }

  // Splits the text at blanks, where several blanks count as one, and expects a name and four
  // numbers. It returns nothing: its results are diagnostics and the bad flag.
  void reference(Block& b, std::size_t lineNo, const std::string& inner) {
    std::vector<std::string> parts;
    std::size_t p = 0;
    while (p < inner.size()) {
      while (p < inner.size() && inner[p] == ' ') ++p;
      const std::size_t q = inner.find(' ', p);
      const std::size_t e = q == std::string::npos ? inner.size() : q;
      if (e > p) parts.push_back(inner.substr(p, e - p));
      p = e;
    }
    std::array<long, 4> box{};
    bool numbers = parts.size() == 5;
    for (std::size_t k = 0; numbers && k < 4; ++k) {
      const std::string& s = parts[k + 1];
      const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), box[k]);
      numbers = ec == std::errc() && ptr == s.data() + s.size();
    }
    if (!numbers) {
      error(lineNo, "drawing reference \"" + inner + "\" is not a name and four whole numbers");
      b.bad = true;
      return;
    }
    const long l = box[0], t = box[1], r = box[2], bt = box[3];
    // Edges are inclusive: "<LOGO 1 1 80 24>" covers the full page, while a right edge of 81 is
    // refused. Negative numbers parse and then fail here.
    if (l < 1 || r > static_cast<long>(kHeaderColumns) || l > r || t < 1 || bt > static_cast<long>(kRows) || t > bt) {
      error(lineNo, "drawing reference \"" + inner + "\": the box must lie in columns 1-80 and rows 1-24, left <= right, top <= bottom");
      b.bad = true;
    }
    const std::string& name = parts[0];
    const std::size_t dot = name.find('.');
    // Looks at the three characters after the first dot, in either case: in "plan.qfd" the dot is
    // at 4 and the length 8 just satisfies 4 + 4.
    if (dot != std::string::npos && name.size() >= dot + 4) {
      std::string ext = name.substr(dot + 1, 3);
      for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (ext == "QFD")
        warning(lineNo, "drawing " + name + " is a binary drawing: the run collects it from the job folder, not the program folder");
    }
  }

  // Runs once per block, at its "end", at the next "block" line or at the end of the source. These
  // checks need the complete block.
  void finish(Block& b) {
    // The reader looks for drawing references in the header's first 159 characters.
    if (b.refs.size() > 1) {
      const std::string header = headerBytes(b);
      const std::size_t lastClose = header.find_last_of(">}");
      // Only two nearly full lines get this far. With 80 characters in each, the last bracket is
      // at 80 + 1 + 79 = 160, past the limit of 159.
      if (lastClose != std::string::npos && lastClose >= kHeaderReferenceLimit) {
        error(b.line, "block " + b.id + ": the drawing references reach past the header's first " +
                          std::to_string(kHeaderReferenceLimit) + " characters, where the report stops looking");
        b.bad = true;
      }
    }
    if (b.rows.size() != kRows) {
      error(b.line, "block " + b.id + " has " + std::to_string(b.rows.size()) + " page rows; a page has 24");
      b.bad = true;
    }
    std::size_t markers = 0;
    // Counts the text columns only and leaves out the control character. Header brackets are not
    // counted, since they belong to drawing references.
    for (const std::string& r : b.rows)
      markers += static_cast<std::size_t>(std::count_if(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(kTextColumns),
                                                        [](char c) { return isMarker(static_cast<unsigned char>(c)); }));
    if (!b.fields) {
      error(b.line, "block " + b.id + " has no \"fields\" line (the number of values it takes)");
      b.bad = true;
    } else if (*b.fields != markers) {
      error(b.line, "block " + b.id + " declares " + std::to_string(*b.fields) + " fields but its page holds " +
                        std::to_string(markers) + " field markers ({ } ` ~)");
      b.bad = true;
    }
  }

  std::string_view family_;
  Compiled& out_;
  std::vector<Block> blocks_;
};

// The bytes of one record: the two header lines and the 24 rows, each ended by a line feed.
// A row with a blank control character loses its trailing blanks.
std::string recordBytes(const Block& b) {
  std::string out = headerBytes(b);
  const auto trimmed = [](const std::string& s) { return trimmedRight(s); };
  for (const std::string& r : b.rows) {
    // A blank control makes the row's blank tail redundant, so "Total" takes 6 bytes with its line
    // feed. Any other control must stay in column 80, so that row keeps all 80 bytes plus the line
    // feed.
    out += r.back() == ' ' ? trimmed(r) : r;
    out += '\n';
  }
  return out;
}

// A record for a number without a block: row 1 ends the page.
std::string fillerRecord() {
  // Comes to 106 bytes: 2 for the header, 81 for row 1 and 23 for the empty rows. Row 1 is padded
  // in full because its control character belongs in column 80.
  std::string out(kFiller);
  out += std::string(kTextColumns, ' ') + 'X' + '\n';
  out += std::string(kRows - 1, '\n');
  return out;
}

// Writes four bytes, lowest first, whatever the byte order of the machine: 300 becomes 2C 01 00
// 00.
void appendEntry(std::string& index, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) index += static_cast<char>((v >> (8 * k)) & 0xFF);
}

}  // namespace

// Warnings do not count, and an empty list is a success.
bool Compiled::ok() const {
  return std::none_of(diagnostics.begin(), diagnostics.end(), [](const Diagnostic& d) { return d.error; });
}

// Returns false for control characters and U+007F, which are in neither the plain range nor the
// table; byte is then left unchanged.
bool toCodePage437(char32_t cp, unsigned char& byte) {
  if (cp >= 0x20 && cp < 0x7F) {
    byte = static_cast<unsigned char>(cp);
    return true;
  }
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    // The position in the table gives the byte: é is entry 2, so it becomes 0x82.
    if (kHighHalf[i] == cp) {
      byte = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  }
  return false;
}

// Accepts a path with either kind of slash and looks at the last part only. family and language
// are filled before their characters are checked, so use them only when the result is true.
bool parseSourceName(std::string_view fileName, std::string& family, std::string& language) {
  const std::size_t slash = fileName.find_last_of("/\\");
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  constexpr std::string_view kExt = ".blk";
  // The fixed length of 12 makes the cuts below valid: in "K_MA.ENG.blk" the family is at 0-3, the
  // first dot at 4 and the language at 5-7.
  if (fileName.size() != 4 + 1 + 3 + kExt.size() || fileName.substr(fileName.size() - kExt.size()) != kExt ||
      fileName[4] != '.')
    return false;
  family = std::string(fileName.substr(0, 4));
  language = std::string(fileName.substr(5, 3));
  const auto plain = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; };
  return std::all_of(family.begin(), family.end(), plain) &&
         std::all_of(language.begin(), language.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

Compiled compileBlocks(std::string_view source, std::string_view family) {
  Compiled out;
  Parser parser(family, out);
  parser.parse(source);

  // Sorted by number, so blocks may come in any order in the source and the highest number is at
  // the end.
  std::map<std::size_t, const Block*> byNumber;
  for (const Block& b : parser.blocks()) {
    if (b.bad) continue;
    // emplace keeps the first block with a number, which lets the message point back to its line.
    const auto [it, fresh] = byNumber.emplace(b.number, &b);
    if (!fresh)
      out.diagnostics.push_back({b.line, true, "block " + b.id + " is defined twice (first at line " +
                                                   std::to_string(it->second->line) + ")"});
  }
  // Only when nothing else went wrong; otherwise the earlier errors already explain why no block
  // is left.
  if (byNumber.empty() && out.ok()) out.diagnostics.push_back({0, true, "the source holds no block"});

  std::string file;
  std::string index;
  const std::size_t last = byNumber.empty() ? 0 : byNumber.rbegin()->first;
  // Gaps are filled so that record n is the block with number n. Blocks 1 and 4 give four records,
  // with fillers as 2 and 3.
  for (std::size_t n = 1; n <= last; ++n) {
    const auto it = byNumber.find(n);
    const std::string rec = it == byNumber.end() ? fillerRecord() : recordBytes(*it->second);
    if (rec.size() > kMaxRecordBytes) {
      out.diagnostics.push_back({it->second->line, true,
                                 "block " + it->second->id + " takes " + std::to_string(rec.size()) +
                                     " bytes; a record holds at most " + std::to_string(kMaxRecordBytes) +
                                     " (shorten the header or give rows blank control characters)"});
    }
    // Taken before the record is appended. The first entry is 0; a later one is the offset of the
    // line feed that ends the previous record, so after a first record of 106 bytes the second
    // entry is 105.
    appendEntry(index, n == 1 ? 0u : static_cast<std::uint32_t>(file.size() - 1));
    file += rec;
  }
  // Size errors from the loop count as well, so this test has to come after it. The caller gets
  // the diagnostics with both files empty.
  if (!out.ok()) return out;
  out.blockFile = std::move(file);
  out.indexFile = std::move(index);
  // Counts the blocks from the source, not the fillers.
  out.blocks = byNumber.size();
  return out;
}

}  // namespace durno::blocks
