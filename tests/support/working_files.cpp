/*
 * Reads a whole file into memory and cuts it into records, by length markers or by a fixed size;
 * the word readers then copy 4-byte reals out of those record strings.
 */
#include "working_files.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "test_support.hpp"

namespace durno::test {

std::vector<std::string> sequentialRecords(const std::string& path) {
  const std::string b = readFile(path);
  std::vector<std::string> records;
  std::size_t at = 0;
  while (at + 4 <= b.size()) {
    std::uint32_t head = 0;
    std::memcpy(&head, &b[at], 4);
    // The first test keeps the second subtraction from wrapping. With 12 bytes left, a head of 4
    // fits (8 - 4 = 4) and 5 ends the reading.
    if (head > b.size() - at - 4 || b.size() - at - 4 - head < 4) break;
    std::uint32_t tail = 0;
    std::memcpy(&tail, &b[at + 4 + head], 4);
    if (tail != head) break;
    records.push_back(b.substr(at + 4, head));
    at += 8 + std::size_t{head};
  }
  return records;
}

std::string directRecord(const std::string& path, std::size_t n, std::size_t recordBytes) {
  const std::string b = readFile(path);
  // recordBytes must not be 0. Only whole records count: 250 bytes of 100 hold 2.
  if (n < 1 || b.size() / recordBytes < n) return {};
  return b.substr((n - 1) * recordBytes, recordBytes);
}

Real wordOf(const std::string& record, std::size_t k) {
  Real v = 0;
  // Refusing k = 0 keeps k - 1 from wrapping.
  if (k < 1 || record.size() / 4 < k) {
    ADD_FAILURE() << "word " << k << " lies outside a record of " << record.size() << " bytes";
    return v;
  }
  std::memcpy(&v, &record[(k - 1) * 4], 4);
  return v;
}

std::vector<Real> wordsOf(const std::string& record) {
  std::vector<Real> out(record.size() / 4);
  // An empty vector's data() may be null, which memcpy must not get.
  if (!out.empty()) std::memcpy(out.data(), record.data(), out.size() * 4);
  return out;
}

}  // namespace durno::test
