#include "frame/text_utils.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "frame/file_units.hpp"
#include "frame/trace.hpp"

namespace durno {

char INTCHR(std::int32_t code) { return static_cast<char>(static_cast<unsigned char>(code & 0xFF)); }

void FILLW(std::span<Real> words, std::int32_t n, Real value) {
  if (n <= 0) return;
  std::size_t count = static_cast<std::size_t>(n);
  if (count > words.size()) {
    traceLine("FILLW: " + std::to_string(n) + " cells asked of a record of " + std::to_string(words.size()));
    count = words.size();
  }
  std::fill_n(words.begin(), count, value);
}

void MOVEW(I64 byteCount, std::span<const Real> source, I64 srcPos, std::span<Real> target, I64 dstPos) {
  const I64 nwords = byteCount / 4;
  if (nwords <= 0) return;
  const I64 s0 = srcPos / 4;  // 0-based first source word
  const I64 d0 = dstPos / 4;
  // The words that lie inside both records move, one after the other from the first; the move
  // stops at the first that does not.
  I64 inside = 0;
  if (s0 >= 0 && d0 >= 0) {
    const I64 sourceLeft = static_cast<I64>(source.size()) - s0;
    const I64 targetLeft = static_cast<I64>(target.size()) - d0;
    inside = std::max<I64>(0, std::min({nwords, sourceLeft, targetLeft}));
  }
  if (inside > 0) {
    const Real* from = source.data() + s0;
    Real* to = target.data() + d0;
    const auto count = static_cast<std::size_t>(inside);
    const auto toAt = reinterpret_cast<std::uintptr_t>(to);
    const auto fromAt = reinterpret_cast<std::uintptr_t>(from);
    if (toAt > fromAt && toAt < fromAt + count * sizeof(Real)) {
      // A target a little ahead of its source in the same record: word by word, as the move
      // repeats what it has just written.
      for (std::size_t i = 0; i < count; ++i) to[i] = from[i];
    } else {
      std::memmove(to, from, count * sizeof(Real));
    }
  }
  if (inside < nwords) traceLine("MOVEW: move of " + std::to_string(byteCount) + " bytes runs past its record");
}

void SRCHSTR(std::string_view text, I64 i1, I64 i2, std::string_view key, I64 n, I64 step, I64& result) {
  result = 0;
  if (n <= 0 || static_cast<std::size_t>(n) > key.size()) {
    if (n > 0) traceLine("SRCHSTR: key length beyond the key");
    return;
  }
  const I64 last = std::min<I64>(i2, static_cast<I64>(text.size()));
  I64 p = i1;
  for (I64 guard = 0; guard <= static_cast<I64>(text.size()) + 1; ++guard) {
    if (p + n - 1 > last) return;
    if (p >= 1 && text.compare(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(n), key.data(),
                               static_cast<std::size_t>(n)) == 0) {
      result = p;
      return;
    }
    if (step == 0) return;
    p += step;
    if (p <= 0) return;
  }
}

void MOVEC(I64 n, std::span<const char> source, I64 is, std::span<char> target, I64 id) {
  if (n <= 0) return;
  if (n > 2000) standardOutputLine(" ERROR IN MOVEC - CONTACT QVAN TECH SUPPORT");
  // The characters that lie inside both texts move, one after the other from the first;
  // the move stops at the first that does not.
  I64 inside = 0;
  if (is >= 1 && id >= 1) {
    const I64 sourceLeft = static_cast<I64>(source.size()) - (is - 1);
    const I64 targetLeft = static_cast<I64>(target.size()) - (id - 1);
    inside = std::max<I64>(0, std::min({n, sourceLeft, targetLeft}));
  }
  if (inside > 0) {
    const char* from = source.data() + (is - 1);
    char* to = target.data() + (id - 1);
    const std::size_t count = static_cast<std::size_t>(inside);
    const auto toAt = reinterpret_cast<std::uintptr_t>(to);
    const auto fromAt = reinterpret_cast<std::uintptr_t>(from);
    if (toAt > fromAt && toAt < fromAt + count) {
      // A target a little ahead of its source in the same text: character by character, as
      // the move repeats what it has just written.
      for (std::size_t i = 0; i < count; ++i) to[i] = from[i];
    } else {
      std::memmove(to, from, count);
    }
  }
  if (inside < n) traceLine("MOVEC: move of " + std::to_string(n) + " characters runs past its text");
}

void SSCANH(std::span<const std::byte> record, I64 is, I64 ie, std::span<const std::byte> key, I64 nb,
            I64 stride, I64& result) {
  result = 0;
  const I64 halfStep = stride / 2;
  if (nb != 2 || halfStep == 0 || key.size() < 2) {
    standardOutputLine(" ERROR IN USING SSCANH, CONTACT QVAN");
    return;
  }
  const I64 firstHalf = is / 2 + 1;
  const I64 tries = (ie / 2 - firstHalf + halfStep) / halfStep;
  const I64 halves = static_cast<I64>(record.size() / 2);
  I64 k = firstHalf;
  for (I64 t = 0; t < tries; ++t, k += halfStep) {
    if (k < 1 || k > halves) return;  // never reads outside the record
    const std::size_t b = static_cast<std::size_t>(2 * k - 2);
    if (record[b] == key[0] && record[b + 1] == key[1]) {
      result = 2 * k - 1;
      return;
    }
  }
}

void FILL4(std::span<char> text, I64 n, std::string_view pattern) {
  if (n <= 0) return;
  std::array<char, 4> p{' ', ' ', ' ', ' '};
  std::memcpy(p.data(), pattern.data(), std::min<std::size_t>(4, pattern.size()));
  const std::size_t chars = static_cast<std::size_t>(n) * 4;
  if (chars > text.size()) traceLine("FILL4: fill runs past its text");
  for (std::size_t i = 0; i < std::min(chars, text.size()); ++i) text[i] = p[i % 4];
}

void LENTRM(I64 declaredLength, std::string_view text, I64& result) {
  if (declaredLength <= 0) {
    result = declaredLength;
    return;
  }
  I64 l = std::min<I64>(declaredLength, static_cast<I64>(text.size()));
  while (l > 0 && text[static_cast<std::size_t>(l - 1)] == ' ') --l;
  result = l;
}

I64 lentrm(std::string_view text) {
  I64 r = 0;
  LENTRM(static_cast<I64>(text.size()), text, r);
  return r;
}

void SHIFTC(I64 n, std::span<char> text, I64 c, I64 s) {
  if (n <= 0) return;
  const I64 mag = s < 0 ? -s : s;
  if (n + mag > 255) {
    traceLine("SHIFTC: field and shift exceed 255 columns");
    return;
  }
  // The span touched is columns min(c, c+s) .. max(c+n-1, c+n-1+s).
  const I64 lo = std::min(c, c + s);
  const I64 hi = std::max(c + n - 1, c + n - 1 + s);
  if (lo < 1 || hi > static_cast<I64>(text.size())) {
    traceLine("SHIFTC: shift runs past its text");
    return;
  }
  std::array<char, 255> scratch;
  std::memcpy(scratch.data(), text.data() + (c - 1), static_cast<std::size_t>(n));
  if (s > 0) {
    for (I64 k = c; k <= c + s - 1; ++k) text[static_cast<std::size_t>(k - 1)] = ' ';
  } else if (s < 0) {
    for (I64 k = c + n + s; k <= c + n - 1; ++k) text[static_cast<std::size_t>(k - 1)] = ' ';
  }
  std::memcpy(text.data() + (c + s - 1), scratch.data(), static_cast<std::size_t>(n));
}

void SQZBLK(std::span<char> text, I64 is, I64 ie) {
  const std::string_view view(text.data(), text.size());
  I64 e = 0;
  LENTRM(std::min<I64>(ie, static_cast<I64>(text.size())), view, e);
  I64 i = is;
  for (I64 guard = 0; guard < 256 && i < e; ++guard) {
    I64 blank = 0;
    SRCHSTR(view, i, e, " ", 1, 1, blank);
    if (blank == 0 || blank >= e) return;
    // Shift positions blank+1..e one column left; position e becomes blank.
    SHIFTC(e - blank, text, blank + 1, -1);
    i = blank;
    e = e - 1;
  }
}

void standardOutputLine(std::string_view line) { (void)writeLine(kStandardOutputUnit, line); }

}  // namespace durno
