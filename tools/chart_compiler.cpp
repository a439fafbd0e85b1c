#include "chart_compiler.hpp"

#include <cmath>
#include <sstream>

namespace chartc {

namespace {

using durno::chart::ChartRecord;

struct Source {
  std::int64_t number = 0, chartNo = 0, curve = 0;
  std::vector<float> t, e;
  std::vector<bool> authored;
  std::vector<std::vector<std::pair<float, float>>> points;
  float b0 = 0.0f;
  bool hasB0 = false;
};

bool fail(std::string& error, const std::string& where, const std::string& what) {
  error = where + ": " + what;
  return false;
}

bool build(const Source& s, ChartRecord& r, const std::string& where, std::string& error) {
  if (durno::chart::recordNumber(s.chartNo, s.curve) != s.number)
    return fail(error, where,
                "record " + std::to_string(s.number) + " is not chart " + std::to_string(s.chartNo) + " curve " +
                    std::to_string(s.curve));
  if (!s.hasB0) return fail(error, where, "no b0");
  if (s.t.empty() || s.t.size() > durno::chart::kCurves) return fail(error, where, "curve count outside 1-10");
  std::size_t k = 0;
  for (std::size_t m = 0; m < s.t.size(); ++m) {
    r.t[m] = s.t[m];
    r.e[m] = s.e[m];
    r.np[m] = static_cast<std::int32_t>(s.points[m].size());
    for (const auto& [a, b] : s.points[m]) {
      if (k >= durno::chart::kPoints) return fail(error, where, "point counts sum above 120");
      r.a[k] = a;
      r.b[k] = b;
      ++k;
    }
  }
  r.nc = static_cast<std::int32_t>(s.t.size());
  r.b0 = s.b0;
  std::string why;
  if (!durno::chart::checkRecord(r, why)) return fail(error, where, why);
  std::uint32_t mask = 0;
  for (std::size_t m = 0; m < s.authored.size(); ++m)
    if (s.authored[m]) mask |= 1u << m;
  if (!durno::chart::setAuthoredMask(r, mask))
    return fail(error, where, "the curves use all 120 points: no room for the mark of the authored curves");
  return true;
}

}  // namespace

bool compileSource(const std::string& name, const std::string& text, Records& records, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  Source s;
  bool open = false;
  Records out = records;
  while (std::getline(in, line)) {
    ++lineNo;
    const std::string where = name + ":" + std::to_string(lineNo);
    if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
    std::istringstream ls(line);
    std::string word;
    if (!(ls >> word)) continue;
    if (word == "record") {
      if (open) return fail(error, where, "record inside a record");
      s = Source{};
      std::string c1, c2;
      if (!(ls >> s.number >> c1 >> s.chartNo >> c2 >> s.curve) || c1 != "chart" || c2 != "curve")
        return fail(error, where, "expected: record N chart C curve K \"NAME\"");
      if (out.count(s.number)) return fail(error, where, "record " + std::to_string(s.number) + " given twice");
      open = true;
    } else if (!open) {
      return fail(error, where, "outside a record");
    } else if (word == "b0") {
      if (!(ls >> s.b0)) return fail(error, where, "b0 without a value");
      s.hasB0 = true;
    } else if (word == "curve") {
      std::string kt, ke, mark, rest;
      float t = 0, e = 0;
      if (!(ls >> kt >> t >> ke >> e) || kt != "T" || ke != "E")
        return fail(error, where, "expected: curve T VALUE E VALUE [authored]");
      const bool authored = static_cast<bool>(ls >> mark);
      if ((authored && mark != "authored") || (ls >> rest))
        return fail(error, where, "expected: curve T VALUE E VALUE [authored]");
      if (s.t.size() == durno::chart::kCurves) return fail(error, where, "curve count outside 1-10");
      s.t.push_back(t);
      s.e.push_back(e);
      s.authored.push_back(authored);
      s.points.emplace_back();
    } else if (word == "end") {
      ChartRecord r;
      if (!build(s, r, where, error)) return false;
      out[s.number] = r;
      open = false;
    } else {
      if (s.points.empty()) return fail(error, where, "a point before the first curve");
      float a = 0, b = 0;
      std::istringstream ps(line);
      std::string rest;
      if (!(ps >> a >> b) || (ps >> rest)) return fail(error, where, "expected: A B");
      s.points.back().emplace_back(a, b);
    }
  }
  if (open) return fail(error, name, "record not ended");
  records = std::move(out);
  return true;
}

std::vector<std::string> chartProblems(const Records& records) {
  std::vector<std::string> problems;
  for (const auto& [n, r] : records) {
    std::string why;
    if (!durno::chart::checkRecord(r, why)) {
      problems.push_back("record " + std::to_string(n) + ": " + why);
      continue;
    }
    std::size_t first = 0;
    for (std::size_t m = 0; m < static_cast<std::size_t>(r.nc); ++m) {
      const std::size_t count = static_cast<std::size_t>(r.np[m]);
      const std::string where = "record " + std::to_string(n) + " curve " + std::to_string(m + 1) + " (T " +
                                std::to_string(static_cast<long>(r.t[m])) + "): ";
      // Monotonic: A and B both rise along the curve.
      for (std::size_t k = first + 1; k < first + count; ++k)
        if (!(r.a[k] > r.a[k - 1]) || !(r.b[k] > r.b[k - 1]))
          problems.push_back(where + "A or B does not rise at point " + std::to_string(k - first + 1));
      // The curve starts on its elastic line, B = A E / 2 (E in 10^6 psi).
      const double elastic = 0.5 * static_cast<double>(r.a[first]) * static_cast<double>(r.e[m]) * 1.0e6;
      if (std::fabs(static_cast<double>(r.b[first]) / elastic - 1.0) > kElasticTolerance)
        problems.push_back(where + "the first point does not lie on B = A E / 2 (B " + std::to_string(r.b[first]) +
                           ", A E / 2 " + std::to_string(elastic) + ")");
      // The curve covers A from its start to 0.1.
      const float last = r.a[first + count - 1];
      if (std::fabs(static_cast<double>(last) / kLastFactorA - 1.0) > 1.0e-6)
        problems.push_back(where + "the curve ends at A " + std::to_string(last) + ", not at 0.1");
      first += count;
    }
  }
  return problems;
}

std::vector<std::byte> fileBytes(const Records& records) {
  if (records.empty()) return {};
  const std::int64_t last = records.rbegin()->first;
  std::vector<std::byte> file(static_cast<std::size_t>(last) * durno::chart::kRecordBytes, std::byte{0});
  for (const auto& [n, r] : records)
    durno::chart::toBytes(r, std::span<std::byte, durno::chart::kRecordBytes>(
                                 file.data() + static_cast<std::size_t>(n - 1) * durno::chart::kRecordBytes,
                                 durno::chart::kRecordBytes));
  return file;
}

}  // namespace chartc
