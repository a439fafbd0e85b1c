// Kelvin functions by truncated power series, with h = x/2:
//   ber(x)  = sum k=0..N  (-1)^k      h^(4k)   / ((2k)!)^2
//   bei(x)  = sum k=1..N  (-1)^(k-1)  h^(4k-2) / ((2k-1)!)^2
//   ber'(x) = sum k=1..N  (-1)^k     (2k)   h^(4k-1) / ((2k)!)^2
//   bei'(x) = sum k=1..N  (-1)^(k-1) (2k-1) h^(4k-3) / ((2k-1)!)^2
// in rising k, each power of h an integer power, the sum in double and the result rounded once
// to single precision.
#include "uhx/kelvin.hpp"

#include <array>
#include <cmath>
#include <string>

#include "frame/trace.hpp"

namespace durno {
namespace {

// n! for n = 0 to 30, each the exact integer rounded to the nearest double (exact up to 22!).
constexpr std::array<double, 31> kFactorials = {
    1.0,                                   // 0!
    1.0,                                   // 1!
    2.0,                                   // 2!
    6.0,                                   // 3!
    24.0,                                  // 4!
    120.0,                                 // 5!
    720.0,                                 // 6!
    5040.0,                                // 7!
    40320.0,                               // 8!
    362880.0,                              // 9!
    3628800.0,                             // 10!
    39916800.0,                            // 11!
    479001600.0,                           // 12!
    6227020800.0,                          // 13!
    87178291200.0,                         // 14!
    1307674368000.0,                       // 15!
    20922789888000.0,                      // 16!
    355687428096000.0,                     // 17!
    6402373705728000.0,                    // 18!
    121645100408832000.0,                  // 19!
    2432902008176640000.0,                 // 20!
    51090942171709440000.0,                // 21!
    1124000727777607680000.0,              // 22!
    25852016738884976640000.0,             // 23!
    620448401733239439360000.0,            // 24!
    15511210043330985984000000.0,          // 25!
    403291461126605635584000000.0,         // 26!
    10888869450418352160768000000.0,       // 27!
    304888344611713860501504000000.0,      // 28!
    8841761993739701954543616000000.0,     // 29!
    265252859812191058636308480000000.0,   // 30!
};

// x^m for m >= 0 by repeated squaring, the way a compiled integer power is formed.
double integerPower(double x, I64 m) {
  auto n = static_cast<std::uint64_t>(m);
  double y = (n % 2) ? x : 1.0;
  while (n >>= 1) {
    x = x * x;
    if (n % 2) y = y * x;
  }
  return y;
}

double squaredFactorial(I64 n) {
  double f = 0.0;
  FACTN(n, f);
  return f * f;
}

}  // namespace

I64 kelvinTermCount(double x) {
  const auto n = static_cast<I64>(std::trunc(x / 2.0 + 4.0));
  return n > 15 ? 15 : n;
}

Real KBER(double x) {
  const I64 n = kelvinTermCount(x);
  const double h = x / 2.0;
  double sum = 0.0;
  for (I64 k = 0; k <= n; ++k) {
    const double sign = (k % 2) ? -1.0 : 1.0;
    sum += sign * integerPower(h, 4 * k) / squaredFactorial(2 * k);
  }
  return static_cast<Real>(sum);
}

Real KBEI(double x) {
  const I64 n = kelvinTermCount(x);
  const double h = x / 2.0;
  double sum = 0.0;
  for (I64 k = 1; k <= n; ++k) {
    const double sign = (k % 2) ? 1.0 : -1.0;
    sum += sign * integerPower(h, 4 * k - 2) / squaredFactorial(2 * k - 1);
  }
  return static_cast<Real>(sum);
}

Real KBERP(double x) {
  const I64 n = kelvinTermCount(x);
  const double h = x / 2.0;
  double sum = 0.0;
  for (I64 k = 1; k <= n; ++k) {
    const double sign = (k % 2) ? -1.0 : 1.0;
    sum += sign * static_cast<double>(2 * k) * integerPower(h, 4 * k - 1) / squaredFactorial(2 * k);
  }
  return static_cast<Real>(sum);
}

Real KBEIP(double x) {
  const I64 n = kelvinTermCount(x);
  const double h = x / 2.0;
  double sum = 0.0;
  for (I64 k = 1; k <= n; ++k) {
    const double sign = (k % 2) ? 1.0 : -1.0;
    sum += sign * static_cast<double>(2 * k - 1) * integerPower(h, 4 * k - 3) / squaredFactorial(2 * k - 1);
  }
  return static_cast<Real>(sum);
}

void FACTN(I64 n, double& f) {
  if (n < 0 || n > 30) {
    traceLine(" FACTN: n = " + std::to_string(n) + " lies outside the table of 0! to 30!; nothing returned");
    return;
  }
  f = kFactorials[static_cast<std::size_t>(n)];
}

}  // namespace durno
