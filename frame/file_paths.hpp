// Where the engine's files live. Every file is named by a short name, an extension and a
// kind; the extension chooses the folder, and for the data files (extension PDA) the host's
// database folder is searched first. Callers never build a path themselves.
//
// Paths are engine texts: the folders of RUNENV followed by the layout literals "XEQ\",
// "DAT\LAN\" and "DAT\PDA\"; nativePath() turns them into system paths at the system call.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "frame/file_images.hpp"
#include "frame/records.hpp"

namespace durno {

// A path buffer holds this many characters; a longer path is refused, never cut.
inline constexpr std::size_t kPathCapacity = 256;

// The data files sought first in the host's database folder (each with ".PDA").
inline constexpr std::array<std::string_view, 21> kNamedDatabases = {
    "D_FXPRIV", "D_IDPRIV", "D_VAPRIV", "G_COMPNA", "G_PROFIL", "N_MTLDEF", "N_MTLDIN",
    "N_MTLCDP", "N_MTLJIS", "N_MTLEN",  "N_PARTNO", "N_PRIVI",  "N_PRIVP",  "N_CorvaI",
    "N_CorvaP", "N_STDLAB", "N_STDMTL", "N_STDOPR", "N_STDWLD", "N_STDPRC", "N_HORSUP"};

// The full path of a file by the folder rules, of whatever length (the engine text, with
// its backslash literals). kind matters only for extension PDA: 1 the engine's own data
// (DAT\PDA\ of the program folder), any other value the job's data (the job folder).
std::string dataFilePath(std::string_view name, std::string_view extension, I64 kind);

// The database-folder look-up of one open that asks for a path twice (job folder, then the
// program's): made at the first ask and taken again at the second.
struct DatabaseLookup {
  bool made = false;
  FoundFile found;
};
std::string dataFilePath(std::string_view name, std::string_view extension, I64 kind, DatabaseLookup& lookup);

// FILPATH: the path into a 256-character text, blank padded. A path longer than the text is
// refused: the text is left blank, a trace line says why, and the answer is false.
bool FILPATH(std::span<char> path, std::string_view name, std::string_view extension, I64 kind);

// The program folder.
Text<256> PRGDIR();
// The host's alternative folder, or the job folder when the host names none.
Text<256> ALTDIR();
// The job folder followed by the job name (blank, with a trace line, when that is longer
// than 256 characters).
Text<256> JOBPTH();

}  // namespace durno
