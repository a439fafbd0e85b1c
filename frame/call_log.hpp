// Call log of the routines that stand in for parts not yet built: each appends
// "NAME(arg,arg,...)" to the run state's call log, so a test can compare the sequence of
// calls with the one the run must make.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

#include "frame/engine_state.hpp"

namespace durno {

namespace detail {
inline std::string callArg(std::string_view s) { return "'" + std::string(trimRight(s)) + "'"; }
inline std::string callArg(const char* s) { return callArg(std::string_view(s)); }
template <std::size_t N>
std::string callArg(const Text<N>& t) {
  return callArg(t.view());
}
template <class T>
  requires std::is_arithmetic_v<T>
std::string callArg(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
  } else {
    return std::to_string(v);
  }
}
}  // namespace detail

template <class... Args>
void logStubCall(std::string_view name, const Args&... args) {
  std::string entry(name);
  entry += '(';
  bool first = true;
  ((entry += (first ? "" : ","), entry += detail::callArg(args), first = false), ...);
  entry += ')';
  logCall(std::move(entry));
}

}  // namespace durno
