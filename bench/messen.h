// What the benchmarks measure with: the clock, the milliseconds a piece of
// work takes, and the median of repeated figures.
#pragma once
#include <algorithm>
#include <chrono>
#include <vector>

using uhr_t = std::chrono::steady_clock;

// Milliseconds from a to now.
inline double ms_seit(uhr_t::time_point a) { return std::chrono::duration<double, std::milli>(uhr_t::now() - a).count(); }

// Milliseconds one call of `tun` takes.
template <class F>
double ms(F tun) {
  auto a = uhr_t::now();
  tun();
  return ms_seit(a);
}

// The median of the figures (the upper one of the middle two for an even count).
inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
