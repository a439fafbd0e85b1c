// The report block compiler: readable block sources (data/blocks/<FAMILY>.<LANGUAGE>.blk,
// UTF-8) into the block file <FAMILY>.<LANGUAGE> and its index file
// <FAMILY>INDX.<LANGUAGE> that the engine's block writer reads.
//
// data/blocks/README.md describes the source format. The compiled block file holds the
// records 1 to the highest block number in order; each record is two header lines and 24
// page rows, every line ended by a line feed, in the DOS code page 437. A record number
// without a block gets a record whose first row ends the page, so it prints nothing. The
// index file holds one 4-byte little-endian integer per record: 0 for record 1 and, for
// record n from 2 on, the offset of the record's first byte less one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace durno::blocks {

inline constexpr std::size_t kRows = 24;
inline constexpr std::size_t kTextColumns = 79;
inline constexpr std::size_t kHeaderColumns = 80;
inline constexpr std::size_t kFlagColumns = 13;
inline constexpr std::size_t kMaxRecordNumber = 200;
// Drawing references count only within the header's first characters.
inline constexpr std::size_t kHeaderReferenceLimit = 159;
// The reader takes a record and the first byte of the next one, at most 2050 bytes.
inline constexpr std::size_t kMaxRecordBytes = 2049;

struct Diagnostic {
  std::size_t line = 0;  // source line, from 1 (0: the file as a whole)
  bool error = true;     // false: a warning
  std::string text;
};

struct Compiled {
  std::string blockFile;  // bytes of <FAMILY>.<LANGUAGE>
  std::string indexFile;  // bytes of <FAMILY>INDX.<LANGUAGE>
  std::size_t blocks = 0; // blocks compiled
  std::vector<Diagnostic> diagnostics;
  bool ok() const;
};

// The family and language a source file's name gives: "K_MA.ENG.blk" -> K_MA, ENG. The
// family has four characters, the language three upper-case letters. False when the name
// does not have that form.
bool parseSourceName(std::string_view fileName, std::string& family, std::string& language);

// Compiles the source of one family and language. Nothing is compiled (the files stay empty)
// when any error is found; every error and warning is listed.
Compiled compileBlocks(std::string_view source, std::string_view family);

// One character of a source as a code page 437 byte; false when the code page has none.
bool toCodePage437(char32_t codePoint, unsigned char& byte);

}  // namespace durno::blocks
