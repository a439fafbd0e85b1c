// The scan for bare record words: engine code names the words of the shared records and the
// component numbers from the layout headers of frame/layout/, so a literal number handed to a
// record accessor is a finding.
//
// A record accessor is a call of a shared record (jobctl, setblk, cmprec, calcwork, prtrec,
// matprop.value, dc2blk, dc3blk, inpval, inpflg, conejn, uhxelem, coneinp, headinp[..]) or
// of a name a file binds to one: a reference (`Words<512>& cr = st.cmprec;`) or a view, a
// lambda or a function that returns a record word (`auto r1 = [&](std::size_t k) -> Real& {
// return cr(kRecord1 + k); };`, `Real& r2(std::size_t w) { return engine().cmprec(50 + w);
// }`). A view's argument counts where the view hands it on as the record's word. These are
// bare:
//   - an accessor call, or its `.words(first, count)`, whose word is a literal;
//   - a CMPTAB cell (`cmptab(component, column)`, `cmptab.get(..)`, or a reference or view
//     of the table) with a literal component or column;
//   - a literal assigned to the current component word, `jobctl(Jobctl::kComponentNumber)`;
//   - a DSKIO call with a literal slot (its fourth argument).
// A literal word is a number (`85`, `I64{11}`, `static_cast<std::size_t>(4)`, `50 + 3`) or a
// literal base with an offset (`50 + w`); a named base with an offset (`kFirst + k`) is not.
// Comments and string and character literals are not read. tools/bare_words.sh lists the
// same forms, roughly, line by line.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace durno::wordscan {

// The engine folders, relative to the source root.
const std::vector<std::string>& engineFolders();

// The text with comments and string and character literals blanked; line ends are kept, so
// that a position still gives its line.
std::string codeOnly(std::string_view text);

// True when the argument is a number: literals joined by arithmetic, perhaps in parentheses
// or braces or behind a cast (85, 50 + 3, I64{11}, static_cast<std::size_t>(4), 11.0f, -1).
bool isNumeric(std::string_view argument);

// True when the argument picks a word by a literal: a number, or a literal base with an
// offset added or taken away (50 + w, static_cast<I64>(10 + side)).
bool isLiteralWord(std::string_view argument);

// The findings of one source file, "path:line: text" (the line's text trimmed), one a line,
// in line order; `path` is written as given.
std::vector<std::string> scanSource(std::string_view path, std::string_view text);

// The findings of the source files (.cpp, .hpp, .h) under `folders` of `root`, the layout
// headers of frame/layout/ left out, with paths relative to `root`, sorted by path.
std::vector<std::string> scanTree(const std::filesystem::path& root, const std::vector<std::string>& folders);
inline std::vector<std::string> scanTree(const std::filesystem::path& root) { return scanTree(root, engineFolders()); }

}  // namespace durno::wordscan
