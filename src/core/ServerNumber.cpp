/*
 * Builds the warning for a number that was refused and counts it. Both refusal forms turn the
 * value and its bounds into text, then share one helper that logs the line and raises the
 * process-wide count.
 */
#include "core/ServerNumber.h"

#include <atomic>
#include <cstdio>
#include <string>

#include "core/Log.h"

namespace core {

namespace {
// Relaxed order is enough, since the count guards no other data.
std::atomic<std::uint64_t> gServerNumberRefusals{0};

void ServerNumberLog(std::string_view what, const char* value, const char* lo, const char* hi) {
  gServerNumberRefusals.fetch_add(1, std::memory_order_relaxed);
  std::string line = "[ServerNumber] ";
  line.append(what);
  line += ' ';
  line += value;
  line += " refused: outside ";
  line += lo;
  line += " to ";
  line += hi;
  Log::Warn(line);
}
}  // namespace

std::uint64_t ServerNumber::Refusals() { return gServerNumberRefusals.load(std::memory_order_relaxed); }

void ServerNumber::Refuse(std::string_view what, double value, double lo, double hi) {
  char v[40], l[40], h[40];
  std::snprintf(v, sizeof v, "%.17g", value);
  std::snprintf(l, sizeof l, "%.17g", lo);
  std::snprintf(h, sizeof h, "%.17g", hi);
  ServerNumberLog(what, v, l, h);
}

// Whole digits without point or exponent, so -1 against 1 to 8 reads "-1 refused: outside 1 to 8".
void ServerNumber::RefuseInteger(std::string_view what, long double value, long double lo, long double hi) {
  char v[48], l[48], h[48];
  std::snprintf(v, sizeof v, "%.0Lf", value);
  std::snprintf(l, sizeof l, "%.0Lf", lo);
  std::snprintf(h, sizeof h, "%.0Lf", hi);
  ServerNumberLog(what, v, l, h);
}

}  // namespace core
