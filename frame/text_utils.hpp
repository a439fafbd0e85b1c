// Character and word utilities: moving, filling, measuring and searching fixed-layout
// records and fixed-length texts. Positions count from 1; word moves take byte positions of
// word starts (1, 5, 9, ...). None of them writes past its target: a move or fill that would
// runs only as far as the target reaches and leaves a trace line.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

// The character whose code is the low 8 bits of code.
char INTCHR(std::int32_t code);

// Cells 1..n of the array take the value.
void FILLW(std::span<Real> words, std::int32_t n, Real value);

// Copies byteCount / 4 words one at a time in ascending order, from source word
// (srcPos / 4 + 1) to target word (dstPos / 4 + 1). Source and target may be one record.
void MOVEW(I64 byteCount, std::span<const Real> source, I64 srcPos, std::span<Real> target, I64 dstPos);

// The first start P among i1, i1+step, ... whose window P..P+n-1 (ending at or before i2)
// equals key positions 1..n; 0 when none.
void SRCHSTR(std::string_view text, I64 i1, I64 i2, std::string_view key, I64 n, I64 step, I64& result);

// Target positions id..id+n-1 take source positions is..is+n-1, ascending.
void MOVEC(I64 n, std::span<const char> source, I64 is, std::span<char> target, I64 id);
inline void MOVEC(I64 n, std::string_view source, I64 is, std::span<char> target, I64 id) {
  MOVEC(n, std::span<const char>(source.data(), source.size()), is, target, id);
}

// Scans a record as 2-byte halves for a 2-byte key; result = byte position 2k-1 of the first
// equal half k, 0 when none.
void SSCANH(std::span<const std::byte> record, I64 is, I64 ie, std::span<const std::byte> key, I64 nb,
            I64 stride, I64& result);

// Characters 4i-3..4i take the pattern, i = 1..n.
void FILL4(std::span<char> text, I64 n, std::string_view pattern);

// Removes the blanks between is and the last non-blank at or before ie, closing up left.
void SQZBLK(std::span<char> text, I64 is, I64 ie);

// The position of the last non-blank among positions 1..declaredLength; 0 when all blank.
// A declared length of 0 or less is returned unchanged.
void LENTRM(I64 declaredLength, std::string_view text, I64& result);
I64 lentrm(std::string_view text);  // over the whole text

// Moves the n-character field at columns c..c+n-1 by s columns (right for s > 0), blanking
// the columns it leaves.
void SHIFTC(I64 n, std::span<char> text, I64 c, I64 s);

// One line on the standard output channel (unit 6): the utilities' error lines.
void standardOutputLine(std::string_view line);

}  // namespace durno
