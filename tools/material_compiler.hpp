// The material compiler: readable material sources (.mat) into the engine's material record
// files and their index files.
//
// A source holds shared tables and materials, one block each:
//
//   table CS_MODULUS first=100 step=100 cite="ASME II-D Table TM-1, carbon steels"
//     70 29.4  200 28.8  300 28.3 ...        # temperature value pairs
//   end
//
//   material 1109
//     cite        "ASME II-D Table 1A, SA-516 Gr 70"
//     units       US          # US: ksi, deg F, in, lb; SI: MPa, deg C, mm, kg
//     class 51    group 1     # keys may share a line
//     ...
//     allowable first=100 step=50 low=-20 cite="ASME II-D Table 1A"
//       100 20.0  150 20.0 ...
//     end
//     modulus use=CS_MODULUS
//   end
//
// Each table value at a grid temperature T1 + i dT is the straight-line interpolation of the
// tabulated points (a tabulated 0 marks a missing point and stays 0); the last tabulated
// temperature is the table's top temperature, with zeros above it. The compiler refuses a
// malformed source and writes nothing then: unknown keys, a wrong count of fields, a text
// too long for its field, a duplicate number, a number outside every file pair, a table with
// a zero at its first or top temperature or a top beyond its values, an allowable stress
// at room temperature that disagrees with the strength rule (min(Su/3.5, 2 Sy/3); Su/5 and
// Sy/4 for bolting), and an allowable stress at any temperature above that rule. An
// allowable stress that rises with temperature is warned of.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace matc {

struct SourceText {
  std::string name;  // for messages
  std::string text;
};

// The files of one file pair.
struct CompiledPair {
  std::string recordFile;  // e.g. "N_ASMEP"
  std::string indexFile;   // e.g. "N_ASMEI"
  std::vector<unsigned char> records;  // k x 1220 bytes
  std::vector<unsigned char> index;    // capacity x 2 bytes, 16-bit little endian
  std::vector<long> numbers;           // the material numbers in record order
};

struct CompileResult {
  std::vector<std::string> errors;    // "source:line: text"
  std::vector<std::string> warnings;
  std::vector<CompiledPair> pairs;    // only pairs that hold at least one material
  bool ok() const { return errors.empty(); }
};

CompileResult compile(const std::vector<SourceText>& sources);

// Writes every pair as <folder>/<name>.PDA; false with a message when a file cannot be
// written.
bool writePairs(const CompileResult& result, const std::string& folder, std::string& error);

}  // namespace matc
