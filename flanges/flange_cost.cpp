// Weight and machining cost estimate of one hubbed flange: the rough piece (a forged ring, or a
// ring cut from plate) and its weight, the hours of turning it to the finished section and of
// drilling the bolt holes, and the cost of material and labour. The body flange joint design
// compares hub proportions by this estimate.
#include <algorithm>
#include <cmath>
#include <string>

#include "flanges/joint_parts.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/prop.hpp"

namespace durno {

namespace {

// MACHTAB: drill feed per revolution f = a D + b (D in inches) by material class, with the two
// table cutting speeds U1, U2 (ft/min) that decide between the two pairs of each diameter
// range. Pairs 1-4 serve the first drilling operation, 5-8 the second; pairs 1, 2 (5, 6) for
// holes up to 1 in, pairs 3, 4 (7, 8) above; the first pair of each range while the
// material's cutting speed does not exceed the table speed. Engineering defaults of the
// engine's shop estimate, in the form of the drill feed tables of Machinery's Handbook
// (feed rising linearly with drill diameter, lower for the harder and tougher alloys).
struct MachiningRow {
  int U1, U2;
  Real coef[16];  // a1, b1, a2, b2, ..., a8, b8
};
constexpr int kMachiningClasses = 10;
constexpr MachiningRow kMachTab[kMachiningClasses] = {
    {160, 210, {0.0172f, 0.003f, 0.0093f, -0.0007f, 0.005f, 0.0148f, 0.012f, -0.0037f, 0.0106f, 0.0045f, 0.0114f, 0.005f, 0.009f, 0.0062f, 0.007f, 0.0092f}},  // class 1
    {140, 180, {0.0136f, 0.003f, 0.008f, 0, 0.004f, 0.012f, 0.012f, -0.0037f, 0.0103f, 0.004f, 0.0131f, 0.005f, 0.008f, 0.006f, 0.007f, 0.0112f}},  // class 2
    {93, 133, {0.0092f, 0.003f, 0.008f, 0, 0.004f, 0.008f, 0.007f, 0.0005f, 0.0091f, 0.003f, 0.0103f, 0.006f, 0.006f, 0.006f, 0.007f, 0.0092f}},  // class 3
    {108, 115, {0.008f, 0.002f, 0.008f, 0.002f, 0.004f, 0.006f, 0.004f, 0.006f, 0.0077f, 0.0035f, 0.0089f, 0.0035f, 0.005f, 0.0062f, 0.004f, 0.0083f}},  // class 4
    {133, 247, {0.008f, 0.002f, 0.008f, 0, 0.004f, 0.006f, 0.008f, -0.002f, 0.0103f, 0.006f, 0.0103f, 0.006f, 0.006f, 0.0103f, 0.006f, 0.0103f}},  // class 5
    {168, 233, {0.0128f, 0.003f, 0.0128f, 0.003f, 0.004f, 0.012f, 0.004f, 0.012f, 0.0089f, 0.0045f, 0.0063f, 0.006f, 0.007f, 0.0062f, 0.008f, 0.0033f}},  // class 6
    {68, 45, {0.008f, 0, 0.008f, 0, 0.004f, 0.004f, 0.004f, 0.004f, 0.0051f, 0.005f, 0.0051f, 0.005f, 0.004f, 0.006f, 0.004f, 0.006f}},  // class 7
    {133, 115, {0.01f, 0.002f, 0.01f, 0.002f, 0.006f, 0.006f, 0.006f, 0.006f, 0.0131f, 0.005f, 0.012f, 0.004f, 0.007f, 0.0112f, 0.009f, 0.0068f}},  // class 8
    {68, 45, {0.008f, 0, 0.008f, 0, 0.004f, 0.004f, 0.004f, 0.004f, 0.0051f, 0.005f, 0.0051f, 0.005f, 0.004f, 0.006f, 0.004f, 0.006f}},  // class 9
    {235, 295, {0.0128f, 0.003f, 0.0128f, 0.003f, 0.004f, 0.012f, 0.004f, 0.012f, 0.0117f, 0.0035f, 0.0117f, 0.0035f, 0.005f, 0.0102f, 0.005f, 0.0102f}},  // class 10
};

constexpr Real kDefaultFlangeMaterial = 1109;  // the flange material when none is given
constexpr Real kDefaultPriceFactor = 2.0f;     // price multiplier of a class that has none
constexpr Real kPlateRing = 3;                 // product form: a ring cut from plate
constexpr Real kPricedWithFactor = 4;          // product form: price times the class multiplier

// The first-call values and the last material of FLCOST, empty at the start of every run.
struct FlangeCostKept {
  bool started = false;
  Real e = 0;  // machining allowance on the bore and hub, 1/4 in
  Real inverseTurning = 0;
  Real inverseDrilling = 0;
  Real labourRate = 0;
  bool haveMaterial = false;
  Real material = 0;
  I64 cls = 1;
  Real price = 0;
  Real density = 0;
};

Real& standardCell(std::size_t column, I64 cls) {
  return engine().jobctl(Jobctl::standardMaterialWord(column, static_cast<std::size_t>(cls)));
}

// Class 1-10 of the machining table (a class outside takes class 10, with a trace line).
I64 machiningClass(I64 cls, const char* routine) {
  if (cls >= 1 && cls <= kMachiningClasses) return cls;
  traceLine(std::string(routine) + ": material class " + std::to_string(cls) +
            " has no machining data; class 10 is used");
  return kMachiningClasses;
}

}  // namespace

void MACHRATE(Real& rate1, Real& rate2, I64 cls, std::span<const Real> stdMaterials, Real D, Real& f1, Real& f2,
              Real F1, Real F5) {
  cls = machiningClass(cls, "MACHRATE");
  const MachiningRow& row = kMachTab[cls - 1];
  auto column = [&](std::size_t c) {
    const std::size_t k = Jobctl::kStandardMaterialGroups * (c - 1) + static_cast<std::size_t>(cls) - 1;
    return k < stdMaterials.size() ? stdMaterials[k] : 0.0f;
  };
  const double Vm1 = column(Jobctl::kMaterialDrillSpeed1Column) * F1;
  const double Vm2 = column(Jobctl::kMaterialDrillSpeed2Column) * F1;
  const double Ut1 = row.U1 * 12.0 * F5;
  const double Ut2 = row.U2 * 12.0 * F5;
  const bool large = D > F5;  // above 1 in
  const double Din = static_cast<double>(D) / F5;
  // Pair p (1-8) of the row: a, b.
  auto feed = [&](int p) { return row.coef[2 * (p - 1)] * Din + row.coef[2 * (p - 1) + 1]; };
  const int first1 = large ? 3 : 1;
  const int first2 = large ? 7 : 5;
  f1 = static_cast<Real>(feed(Vm1 <= Ut1 ? first1 : first1 + 1));
  f2 = static_cast<Real>(feed(Vm2 <= Ut2 ? first2 : first2 + 1));
  const double perRevolution = D > 0.0f ? 1.0 / (static_cast<double>(D) * units::kPiFourDigits) : 0.0;
  rate1 = static_cast<Real>(Vm1 * perRevolution * f1 * F5);
  rate2 = static_cast<Real>(Vm2 * perRevolution * f2 * F5);
}

void FLCOST(Real mat, Real T, Real /*opt*/, Real B, Real g1, Real slope, Real h, Real t, Real A, Real db, Real& W,
            Real& H, Real& K, Real n) {
  EngineState& st = engine();
  FlangeCostKept& kept = st.kept<FlangeCostKept>();
  const double L = units::lengthFactor();

  if (!kept.started) {
    kept.started = true;
    kept.e = static_cast<Real>(0.25 * L);
    auto inverse = [](Real efficiency) {
      if (efficiency == 0.0f) efficiency = 0.5f;
      return 1.0f / std::fabs(efficiency);
    };
    kept.inverseTurning = inverse(st.jobctl(Jobctl::kTurningEfficiency));
    kept.inverseDrilling = inverse(st.jobctl(Jobctl::kDrillingEfficiency));
    kept.labourRate = st.jobctl(Jobctl::kMachiningLabourRate);
  }

  const Real material = mat < 1.0f ? kDefaultFlangeMaterial : mat;
  if (!kept.haveMaterial || material != kept.material) {
    Real temperature = T;
    PROP(PropertyCode::kHeader, material, temperature, 0.0f, 0.0f);
    kept.haveMaterial = true;
    kept.material = material;
    kept.cls = machiningClass(std::max<I64>(wholePart(st.matprop.value(Matprop::kMaterialGroup)), 1), "FLCOST");
    kept.price = st.matprop.value(Matprop::kPrice);
    kept.density = st.matprop.value(Matprop::kDensity);
  }
  const I64 cls = kept.cls;
  Real& priceFactor = standardCell(Jobctl::kMaterialPriceFactorColumn, cls);
  if (!(priceFactor > 0.0f)) priceFactor = kDefaultPriceFactor;
  const Real form = standardCell(Jobctl::kMaterialProductFormColumn, cls);

  // Finished section per unit of circumference.
  const double e = kept.e;
  const double d0 = B - 2.0 * e;
  const double gs = g1 - slope * h + e;
  const double gb = g1 + e;
  const double S0 = t * 0.5 * (A - d0) + (gs + gb) * 0.5 * h;
  const double Dh = db + 0.125 * L;

  // Rough piece and its weight.
  double S1 = 0;
  double weight = 0;
  if (form == kPlateRing) {
    const double tr = t + h + 0.5 * L;
    const double Do = A + 0.75 * L;
    const double Di = B - 0.75 * L - 2.0 * e;
    S1 = (Do - Di) * tr * 0.5;
    weight = S1 * units::kPiFourDigits * (Do + Di) * 0.5 * kept.density;
  } else {
    const double ring = (t + 0.25 * L) * ((A - d0) * 0.5 + 0.5 * L);
    const double hub = (h + 0.25 * L) * (0.25 * L + (gs + gb) * 0.5);
    S1 = ring + hub;
    weight = kept.density * units::kPiFourDigits * (ring * 0.5 * (A + d0) + hub * (d0 + gs + gb));
  }
  W = static_cast<Real>(weight);

  // Turning: passes of 0.001875 in2 of section each, over the flange's circumference.
  const double F1 = st.jobctl(Jobctl::kStandardLengthFactor);
  const double F5 = st.jobctl(Jobctl::kSiLengthFactor);
  const double turningRate = standardCell(Jobctl::kMaterialTurningRateColumn, cls) * F1;
  double turning = 0;
  if (turningRate > 0.0) {
    const double q = (S1 - S0) / (0.001875 * L * L);
    turning = q * units::kPiFourDigits * A / (turningRate * 60.0) * kept.inverseTurning;
  } else {
    traceLine("FLCOST: material class " + std::to_string(cls) + " has no turning rate; no turning hours");
  }

  // Drilling the bolt holes.
  Real rate1 = 0, rate2 = 0, f1 = 0, f2 = 0;
  MACHRATE(rate1, rate2, cls, st.jobctl.words(Jobctl::kStandardMaterialsFirst, Jobctl::kStandardMaterialsCount),
           static_cast<Real>(Dh), f1, f2, static_cast<Real>(F1), static_cast<Real>(F5));
  double drilling = 0;
  if (rate1 > 0.0f) {
    drilling = static_cast<double>(wholePart(n)) * t / (static_cast<double>(rate1) * 60.0) * kept.inverseDrilling;
  } else {
    traceLine("FLCOST: material class " + std::to_string(cls) + " has no drilling feed rate; no drilling hours");
  }
  H = static_cast<Real>(turning + drilling);

  const double price = form == kPricedWithFactor ? static_cast<double>(kept.price) * priceFactor : kept.price;
  K = static_cast<Real>(weight * price + static_cast<double>(H) * kept.labourRate);
}

}  // namespace durno
