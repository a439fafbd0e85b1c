#include "chart_dump.hpp"

#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

#include "extpressure/chart_record.hpp"
#include "extpressure/ext_pressure.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"

namespace chartc {

namespace {

namespace ch = durno::chart;

// Chart and curve of a record number (the inverse of chart::recordNumber).
std::pair<std::int64_t, std::int64_t> chartOf(std::int64_t record) {
  static constexpr std::array<std::int64_t, 6> kBase = {0, 10, 20, 70, 75, 80};
  for (std::size_t c = kBase.size(); c-- > 0;)
    if (record > kBase[c]) return {static_cast<std::int64_t>(c) + 1, record - kBase[c]};
  return {0, 0};
}

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", v);
  return buf;
}

}  // namespace

bool dumpCharts(const std::string& progFolder, std::ostream& out, std::string& error) {
  const std::string path = progFolder + "DAT/PDA/K_EXPCHR.PDA";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  durno::ScopedEngineState scoped;
  durno::EngineState& es = scoped.state();
  es.runenv.programFolder.assign(progFolder);
  es.runenv.jobFolder.assign(progFolder);
  es.jobctl(durno::Jobctl::kUnitSystem) = 1.0f;
  es.jobctl(durno::Jobctl::kDesignCode) = 1.0f;
  es.jobctl(durno::Jobctl::kChartFailureMode) = 0.0f;

  out << "# K_EXPCHR.PDA read back through K_EXPCHR: beside each point the B (rounded up to\n"
         "# 10 psi, 0 at the start of the curves) and E that the chart service answers for the\n"
         "# curve's selection value and the point's A.\n";
  const std::size_t records = bytes.size() / ch::kRecordBytes;
  for (std::size_t k = 0; k < records && k < static_cast<std::size_t>(ch::kMaxRecords); ++k) {
    const ch::ChartRecord r = ch::fromBytes(std::span<const std::byte, ch::kRecordBytes>(
        reinterpret_cast<const std::byte*>(bytes.data()) + k * ch::kRecordBytes, ch::kRecordBytes));
    if (r.nc == 0) continue;
    const auto n = static_cast<std::int64_t>(k) + 1;
    const auto [chartNo, curve] = chartOf(n);
    out << "\nrecord " << n << "  chart " << chartNo << "  curve " << curve;
    std::string why;
    if (!ch::checkRecord(r, why)) {
      out << "   # unusable: " << why << "\n";
      continue;
    }
    out << "\nb0 " << number(r.b0) << "\n";
    std::size_t p = 0;
    for (std::size_t m = 0; m < static_cast<std::size_t>(r.nc); ++m) {
      out << "curve T " << number(r.t[m]) << "  E " << number(r.e[m]) << (ch::curveAuthored(r, m) ? "  authored" : "")
          << "\n";
      for (std::int32_t j = 0; j < r.np[m]; ++j, ++p) {
        durno::Real sy = 0.0f, a = r.a[p], b = 0.0f, e = 0.0f;
        std::array<durno::Real, 3> id{};
        durno::I64 code = 0;
        durno::K_EXPCHR(0, r.t[m], sy, a, b, e, id, static_cast<durno::Real>(100 * chartNo + curve), code);
        out << "  " << number(r.a[p]) << " " << number(r.b[p]) << "   # K_EXPCHR: B " << number(b) << ", E "
            << number(e / 1.0e6) << "e6" << (code != 1 ? ", result code " + std::to_string(code) : "") << "\n";
      }
    }
    out << "end\n";
  }
  return true;
}

}  // namespace chartc
