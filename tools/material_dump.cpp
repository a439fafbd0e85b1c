#include "material_dump.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "frame/engine_state.hpp"
#include "materials/material_fetch.hpp"
#include "materials/material_record.hpp"

namespace matc {

namespace {

namespace mf = durno::material_file;
using durno::I64;
using durno::Real;

std::string num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.7g", v);
  return buf;
}

std::vector<unsigned char> readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

float wordAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
  float v = 0.0f;
  if (offset + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}

struct Answer {
  std::array<Real, 30> v{};
  std::array<char, 80> text{};
  I64 status = 0;
};

Answer fetch(int selector, int units, double currency, long material, double temperature) {
  Answer a;
  a.text.fill(' ');
  durno::PRP(static_cast<Real>(selector), 2.0f, static_cast<Real>(units), 0.0f, static_cast<Real>(currency), material,
             static_cast<Real>(temperature), a.v, a.status, a.text);
  return a;
}

std::string text(const Answer& a, std::size_t length) {
  std::string s(a.text.data(), length);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Factors of the US-to-US and SI-to-SI answers, by which a stored value was multiplied.
double ownFactor(int row, int units) {
  switch (row) {
    case 62: case 63: case 66: case 67: return units == 1 ? 1000.0 : 1.0;
    case 64: return 1.0e-6;
    case 65: return units == 1 ? 1.0 : 0.001;
    default: return 1.0;
  }
}

// Which strength rule the room-temperature allowable stress follows.
std::string ruleOf(double s, double su, double sy, int units) {
  const double tol = units == 1 ? 0.05 + 1e-9 : 1.0 + 1e-9;
  if (std::fabs(s - std::min(su / 3.5, 2.0 * sy / 3.0)) <= tol) return "general";
  if (std::fabs(s - std::min(su / 5.0, sy / 4.0)) <= tol) return "bolting";
  return "annealed-bolting";
}

}  // namespace

bool dumpMaterials(const std::string& progFolder, std::ostream& out, std::string& error) {
  durno::ScopedEngineState scoped;
  durno::EngineState& es = scoped.state();
  es.runenv.programFolder.assign(progFolder);
  es.runenv.jobFolder.assign(progFolder);

  bool any = false;
  for (const mf::FilePair& pair : mf::kFilePairs) {
    const std::string dir = progFolder + "DAT/PDA/";
    const std::vector<unsigned char> index = readAll(dir + std::string(pair.indexFile) + ".PDA");
    if (index.empty()) continue;
    const std::vector<unsigned char> records = readAll(dir + std::string(pair.recordFile) + ".PDA");
    any = true;
    out << "# " << pair.recordFile << " and " << pair.indexFile << ", read back through the material fetch\n\n";
    for (std::size_t k = 0; 2 * k + 1 < index.size() && k < static_cast<std::size_t>(pair.capacity); ++k) {
      std::int16_t n16 = 0;
      std::memcpy(&n16, index.data() + 2 * k, 2);
      if (n16 == 0) continue;
      const long n = n16;
      const Answer probe = fetch(1, 1, 1, n, 0.0);
      if (probe.status == 2) {
        out << "# material " << n << ": not readable\n\n";
        continue;
      }
      const int units = probe.v[1] == 2.0f ? 2 : 1;
      const double currency = probe.v[2];
      const Answer h = fetch(1, units, currency, n, 0.0);
      const auto hv = [&](int w) { return static_cast<double>(h.v[static_cast<std::size_t>(w - 1)]); };
      const double stress = units == 1 ? 1000.0 : 1.0;
      out << "material " << n << "\n";
      out << "  cite \"read back from " << pair.recordFile << " record " << (k + 1) << "\"\n";
      out << "  units " << (units == 1 ? "US" : "SI") << "  currency " << num(currency) << "  class " << num(hv(4))
          << "  group " << num(hv(5)) << "  companion " << num(hv(7)) << "\n";
      out << "  price " << num(hv(10)) << "  density " << num(hv(11)) << "  price_reference " << num(hv(19)) << "\n";
      out << "  thickness " << num(hv(12)) << " " << num(hv(13)) << "  replace " << num(hv(14)) << " " << num(hv(15))
          << "  diameter " << num(hv(26)) << " " << num(hv(27)) << "\n";
      out << "  pno " << num(hv(16)) << "  pgroup " << num(hv(17)) << "  rt_limit " << num(hv(24)) << "  poisson "
          << num(hv(25)) << "  note_class " << num(hv(29)) << "\n";
      out << "  yield " << num(hv(20) / stress) << "  yield2 " << num(hv(22) / stress) << "  tensile "
          << num(hv(21) / stress) << "\n";
      const Answer d1 = fetch(61, units, currency, n, 0.0);
      const Answer sh = fetch(81, units, currency, n, 0.0);
      const Answer d2 = fetch(91, units, currency, n, 0.0);
      const Answer s2 = fetch(111, units, currency, n, 0.0);
      const std::string chartName = text(s2, 6);
      if (hv(18) != 0.0) out << "  chart " << num(hv(18)) << " \"" << chartName << "\"\n";
      out << "  description \"" << text(d1, 80) << "\"\n";
      if (!text(sh, 40).empty()) out << "  short \"" << text(sh, 40) << "\"\n";
      out << "  description2 \"" << text(d2, 80) << "\"\n";
      const Answer block = fetch(31, units, currency, n, 0.0);
      if (block.v[4] != 0.0f) {
        out << "  gasket m=" << num(block.v[0]) << " y=" << num(block.v[1] / stress) << " thickness=" << num(block.v[2])
            << " column=" << num(block.v[3]) << " kind=" << num(block.v[4]) << "\n";
      }
      const std::size_t base = k * mf::kRecordBytes;
      for (const mf::TableSlot& t : mf::kTables) {
        const auto grid = [&](int off) {
          return static_cast<double>(wordAt(records, base + static_cast<std::size_t>(mf::wordOffset(t.start + off))));
        };
        const double t0 = grid(0), t1 = grid(1), dt = grid(2), tmax = grid(3);
        if (dt <= 0.0) continue;
        std::string kind(t.name);
        if (kind == "yield") kind = "yield_curve";
        if (kind == "tensile") kind = "tensile_curve";
        if (t.start == mf::kAllowableTable)
          out << "  rule " << ruleOf(fetch(t.start, units, currency, n, t1).v[0] / stress, hv(21) / stress,
                                     hv(20) / stress, units)
              << "\n";
        out << "  " << kind << " first=" << num(t1) << " step=" << num(dt) << " low=" << num(t0)
            << " cite=\"read back\"\n";
        for (int i = 0; i < t.count; ++i) {
          const double temp = t1 + i * dt;
          if (temp > tmax) break;
          const Answer own = fetch(t.start, units, currency, n, temp);
          const double siTemp = units == 1 ? (temp - 32.0) / 1.8 : temp;
          const Answer si = fetch(t.start, 2, currency, n, siTemp);
          out << "    " << num(temp) << " " << num(own.v[0] / ownFactor(t.factorRow, units));
          out << "    # " << num(siTemp) << " C: " << num(si.v[0]) << "\n";
        }
        out << "  end\n";
      }
      out << "end\n\n";
    }
  }
  if (!any) {
    error = "no material file pair in " + progFolder + "DAT/PDA/";
    return false;
  }
  return true;
}

}  // namespace matc
