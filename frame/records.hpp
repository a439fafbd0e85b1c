// Word records and fixed-length texts: the building blocks of every shared record.
//
// A record is a run of 4-byte reals numbered from 1, read and written as `jobctl(Jobctl::kComponentNumber) = -1.0f`.
// Texts are fixed length and blank padded; they compare over their whole length.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace durno {

using Real = float;
using I64 = std::int64_t;

static_assert(sizeof(Real) == 4 && std::numeric_limits<Real>::is_iec559, "Real must be IEEE single");
static_assert(std::endian::native == std::endian::little, "records are little-endian on disk");

[[noreturn]] void recordBoundsFailure(const char* what, std::size_t index, std::size_t size);

// Reals numbered 1..N.
template <std::size_t N>
struct Words {
  std::array<Real, N> w{};

  static constexpr std::size_t size() { return N; }

  Real& operator()(std::size_t k) {
    if (k < 1 || k > N) recordBoundsFailure("word", k, N);
    return w[k - 1];
  }
  Real operator()(std::size_t k) const {
    if (k < 1 || k > N) recordBoundsFailure("word", k, N);
    return w[k - 1];
  }
  // Words first .. first+count-1.
  std::span<Real> words(std::size_t first, std::size_t count) {
    if (first < 1 || count > N || first - 1 > N - count) recordBoundsFailure("span", first + count, N);
    return std::span<Real>(w.data() + (first - 1), count);
  }
  std::span<const Real> words(std::size_t first, std::size_t count) const {
    if (first < 1 || count > N || first - 1 > N - count) recordBoundsFailure("span", first + count, N);
    return std::span<const Real>(w.data() + (first - 1), count);
  }
  std::span<Real> all() { return std::span<Real>(w); }
  std::span<const Real> all() const { return std::span<const Real>(w); }
  std::span<std::byte> bytes() { return std::as_writable_bytes(std::span<Real>(w)); }
  std::span<const std::byte> bytes() const { return std::as_bytes(std::span<const Real>(w)); }
  void clear() { w.fill(0.0f); }
};

// Assign a text into a fixed-length field: cut at the field's length or padded with blanks.
inline void assignText(std::span<char> dst, std::string_view src) {
  const std::size_t n = std::min(dst.size(), src.size());
  if (n > 0) std::memcpy(dst.data(), src.data(), n);
  if (dst.size() > n) std::memset(dst.data() + n, ' ', dst.size() - n);
}

// A text without its trailing blanks. The fixed-length texts are mostly padding: eight blanks
// are passed at a time before the last few are looked at one by one.
inline std::string_view trimRight(std::string_view s) {
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020ull;
  std::size_t n = s.size();
  while (n >= 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, s.data() + n - 8, 8);
    if (word != kEightBlanks) break;
    n -= 8;
  }
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

inline std::string_view viewOf(std::span<const char> s) { return std::string_view(s.data(), s.size()); }
inline std::string_view viewOf(std::span<char> s) { return std::string_view(s.data(), s.size()); }

// Fixed-length text of N characters, blank padded.
template <std::size_t N>
struct Text {
  std::array<char, N> c;

  Text() { c.fill(' '); }
  Text(std::string_view s) { assign(s); }  // NOLINT: converting on purpose, as a text literal
  static constexpr std::size_t size() { return N; }

  void assign(std::string_view s) { assignText(std::span<char>(c), s); }
  void blank() { c.fill(' '); }
  std::string_view view() const { return std::string_view(c.data(), N); }
  std::string_view trimmed() const { return trimRight(view()); }
  std::string str() const { return std::string(trimmed()); }
  std::span<char> span() { return std::span<char>(c); }
  std::span<const char> span() const { return std::span<const char>(c); }
  char* data() { return c.data(); }
  const char* data() const { return c.data(); }
  // Character k, counted from 1.
  char& at(std::size_t k) {
    if (k < 1 || k > N) recordBoundsFailure("character", k, N);
    return c[k - 1];
  }
  char at(std::size_t k) const {
    if (k < 1 || k > N) recordBoundsFailure("character", k, N);
    return c[k - 1];
  }
  // Characters first..first+count-1.
  std::string_view sub(std::size_t first, std::size_t count) const {
    if (first < 1 || first > N) return {};
    return view().substr(first - 1, count);
  }
  // Whole-length compare: the other text is taken as blank padded to N.
  bool operator==(std::string_view s) const {
    if (s.size() > N) {
      if (!trimRight(s.substr(N)).empty()) return false;
      s = s.substr(0, N);
    }
    return c == Text<N>(s).c;
  }
  bool operator==(const Text<N>& o) const { return c == o.c; }
};

}  // namespace durno
