// Material record files written by the tests: records as the files hold them and the record
// file with its index, in a program folder of the test's own.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "materials/material_record.hpp"

namespace durno::test {

namespace mf = material_file;

// A material record as the files hold it: w[k] is word k, text the 240-character area.
struct MaterialRec {
  std::array<float, mf::kLastWord + 1> w{};
  std::string text = std::string(240, ' ');
  MaterialRec& words(int first, std::initializer_list<float> v) {
    int k = first;
    for (float x : v) w[static_cast<std::size_t>(k++)] = x;
    return *this;
  }
  MaterialRec& put(std::size_t firstChar, const std::string& s) {
    text.replace(firstChar - 1, s.size(), s);
    return *this;
  }
};

// Writes a record file and its index of `capacity` numbers; the index names each record's
// number in record order unless an index of its own is given.
inline void writeMaterialPair(const std::string& folder, const std::string& recordFile, const std::string& indexFile,
                              const std::vector<MaterialRec>& recs, int capacity = 2000,
                              std::vector<std::int16_t> index = {}) {
  std::vector<unsigned char> records(recs.size() * mf::kRecordBytes, 0);
  for (std::size_t k = 0; k < recs.size(); ++k) {
    for (int w = 1; w <= mf::kLastWord; ++w) {
      const long off = mf::wordOffset(w);
      if (off >= 0) std::memcpy(&records[k * mf::kRecordBytes + static_cast<std::size_t>(off)], &recs[k].w[w], 4);
    }
    std::memcpy(&records[k * mf::kRecordBytes + mf::kTextOffset], recs[k].text.data(), mf::kTextChars);
  }
  if (index.empty())
    for (const MaterialRec& r : recs) index.push_back(static_cast<std::int16_t>(r.w[1]));
  std::vector<unsigned char> idx(static_cast<std::size_t>(capacity) * 2, 0);
  std::memcpy(idx.data(), index.data(), std::min(idx.size(), index.size() * 2));
  std::ofstream(folder + recordFile + ".PDA", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(records.data()), static_cast<std::streamsize>(records.size()));
  std::ofstream(folder + indexFile + ".PDA", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(idx.data()), static_cast<std::streamsize>(idx.size()));
}

}  // namespace durno::test
