// chartc: the compiler of the external-pressure chart source (data/charts/*.chart) into the
// chart file K_EXPCHR.PDA: 1088-byte records, little-endian, no record markers, record =
// curve + 0, 10, 20, 70, 75 or 80 for charts 1 to 6; records not authored hold no curves.
//
//   chartc OUT_FILE SOURCE...
//   chartc --dump CHART_FILE       prints every record that holds curves, as a source
//
// A source that breaks a rule of the chart record is refused: a curve count outside 1-10,
// point counts above 120 in all, selection values not positive and ascending, A or B not
// rising along a curve, B0 above a curve's first B, a record number that is not the chart's.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "extpressure/chart_record.hpp"

namespace {

using durno::chart::ChartRecord;

struct Source {
  std::int64_t number = 0, chartNo = 0, curve = 0;
  std::vector<float> t, e;
  std::vector<std::vector<std::pair<float, float>>> points;
  float b0 = 0.0f;
  bool hasB0 = false;
};

bool fail(const std::string& where, const std::string& what) {
  std::cerr << "chartc: " << where << ": " << what << "\n";
  return false;
}

bool build(const Source& s, ChartRecord& r, const std::string& where) {
  if (durno::chart::recordNumber(s.chartNo, s.curve) != s.number)
    return fail(where, "record " + std::to_string(s.number) + " is not chart " + std::to_string(s.chartNo) +
                           " curve " + std::to_string(s.curve));
  if (!s.hasB0) return fail(where, "no b0");
  if (s.t.empty() || s.t.size() > durno::chart::kCurves) return fail(where, "curve count outside 1-10");
  std::size_t k = 0;
  for (std::size_t m = 0; m < s.t.size(); ++m) {
    r.t[m] = s.t[m];
    r.e[m] = s.e[m];
    r.np[m] = static_cast<std::int32_t>(s.points[m].size());
    for (const auto& [a, b] : s.points[m]) {
      if (k >= durno::chart::kPoints) return fail(where, "more than 120 points");
      r.a[k] = a;
      r.b[k] = b;
      ++k;
    }
  }
  r.nc = static_cast<std::int32_t>(s.t.size());
  r.b0 = s.b0;
  std::string why;
  if (!durno::chart::checkRecord(r, why)) return fail(where, why);
  return true;
}

bool compile(const std::string& path, std::map<std::int64_t, ChartRecord>& out) {
  std::ifstream in(path);
  if (!in) return fail(path, "cannot be read");
  std::string line;
  int lineNo = 0;
  Source s;
  bool open = false;
  while (std::getline(in, line)) {
    ++lineNo;
    const std::string where = path + ":" + std::to_string(lineNo);
    if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
    std::istringstream ls(line);
    std::string word;
    if (!(ls >> word)) continue;
    if (word == "record") {
      if (open) return fail(where, "record inside a record");
      s = Source{};
      std::string c1, c2;
      if (!(ls >> s.number >> c1 >> s.chartNo >> c2 >> s.curve) || c1 != "chart" || c2 != "curve")
        return fail(where, "expected: record N chart C curve K \"NAME\"");
      if (out.count(s.number)) return fail(where, "record " + std::to_string(s.number) + " given twice");
      open = true;
    } else if (!open) {
      return fail(where, "outside a record");
    } else if (word == "b0") {
      if (!(ls >> s.b0)) return fail(where, "b0 without a value");
      s.hasB0 = true;
    } else if (word == "curve") {
      std::string kt, ke;
      float t = 0, e = 0;
      if (!(ls >> kt >> t >> ke >> e) || kt != "T" || ke != "E") return fail(where, "expected: curve T VALUE E VALUE");
      s.t.push_back(t);
      s.e.push_back(e);
      s.points.emplace_back();
    } else if (word == "end") {
      ChartRecord r;
      if (!build(s, r, where)) return false;
      out[s.number] = r;
      open = false;
    } else {
      if (s.points.empty()) return fail(where, "a point before the first curve");
      float a = 0, b = 0;
      std::istringstream ps(line);
      std::string rest;
      if (!(ps >> a >> b) || (ps >> rest)) return fail(where, "expected: A B");
      s.points.back().emplace_back(a, b);
    }
  }
  if (open) return fail(path, "record not ended");
  return true;
}

int dump(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(path, "cannot be read"), 1;
  std::array<std::byte, durno::chart::kRecordBytes> bytes;
  for (std::int64_t n = 1; in.read(reinterpret_cast<char*>(bytes.data()), bytes.size()); ++n) {
    const ChartRecord r = durno::chart::fromBytes(bytes);
    if (r.nc == 0) continue;
    std::string why;
    std::printf("record %lld%s\nb0 %g\n", static_cast<long long>(n),
                durno::chart::checkRecord(r, why) ? "" : ("   # unusable: " + why).c_str(), r.b0);
    std::size_t k = 0;
    for (std::int32_t m = 0; m < r.nc && m < 10; ++m) {
      std::printf("curve T %g  E %g\n", r.t[static_cast<std::size_t>(m)], r.e[static_cast<std::size_t>(m)]);
      for (std::int32_t j = 0; j < r.np[static_cast<std::size_t>(m)] && k < durno::chart::kPoints; ++j, ++k)
        std::printf("  %g %g\n", r.a[k], r.b[k]);
    }
    std::printf("end\n");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--dump") return dump(argv[2]);
  if (argc < 3) {
    std::cerr << "usage: chartc OUT_FILE SOURCE... | chartc --dump CHART_FILE\n";
    return 2;
  }
  std::map<std::int64_t, ChartRecord> records;
  for (int i = 2; i < argc; ++i)
    if (!compile(argv[i], records)) return 1;
  if (records.empty()) return fail(argv[1], "no records"), 1;
  const std::int64_t last = records.rbegin()->first;
  std::vector<std::byte> file(static_cast<std::size_t>(last) * durno::chart::kRecordBytes, std::byte{0});
  for (const auto& [n, r] : records)
    durno::chart::toBytes(r, std::span<std::byte, durno::chart::kRecordBytes>(
                                 file.data() + static_cast<std::size_t>(n - 1) * durno::chart::kRecordBytes,
                                 durno::chart::kRecordBytes));
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) return fail(argv[1], "cannot be written"), 1;
  return 0;
}
