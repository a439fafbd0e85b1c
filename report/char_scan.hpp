// Character scans of the report pages, sixteen characters at a time: which characters of a
// run are one of a few given bytes, as a bit mask (bit i for the run's character i). The
// block writer and the report file writer look at every character of a 1920-character page
// several times a block; a mask of sixteen at once lets them copy plain text whole and visit
// only the characters that mean something (field markers, placeholders, bounding text).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace durno::scan {

inline constexpr std::size_t kRun = 16;

// Bit i set where character i of the n characters at p (n at most 16) is one of Cs.
template <char... Cs>
std::uint32_t matchMask(const char* p, std::size_t n) {
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < n && i < kRun; ++i)
    if (((p[i] == Cs) || ...)) mask |= std::uint32_t{1} << i;
  return mask;
}

// The same for a whole run of 16 characters.
template <char... Cs>
std::uint32_t matchMask(const char* p) {
#if defined(__SSE2__)
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  __m128i hits = _mm_setzero_si128();
  ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(v, _mm_set1_epi8(Cs)))), ...);
  return static_cast<std::uint32_t>(_mm_movemask_epi8(hits));
#else
  return matchMask<Cs...>(p, kRun);
#endif
}

// The position of the lowest set bit of a mask that is not zero.
inline unsigned lowestBit(std::uint32_t mask) { return static_cast<unsigned>(std::countr_zero(mask)); }
// The position of the highest set bit of a mask that is not zero.
inline unsigned highestBit(std::uint32_t mask) { return static_cast<unsigned>(std::bit_width(mask)) - 1u; }
// The number of set bits, one step a set bit (the masks hold few; a target without a count
// instruction would call a library routine for std::popcount).
inline std::size_t bitCount(std::uint32_t mask) {
  std::size_t n = 0;
  for (; mask != 0; mask &= mask - 1) ++n;
  return n;
}

// The bits of a run at and below bit `last` (0-15).
inline std::uint32_t bitsUpTo(std::size_t last) { return (std::uint32_t{2} << last) - 1u; }

}  // namespace durno::scan
