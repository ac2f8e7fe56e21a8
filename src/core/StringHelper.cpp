#include "core/StringHelper.h"

#include <cstdint>
#include <limits>

#include "core/Log.h"

namespace core {

std::string StringHelper::FormatTexts(std::string_view input, std::span<const std::string> args) {
  std::string out;
  out.reserve(input.size());
  std::size_t i = 0;
  while (i < input.size()) {
    const char c = input[i];
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    // "{" digits "}"
    std::size_t j = i + 1;
    while (j < input.size() && input[j] >= '0' && input[j] <= '9') ++j;
    if (j == i + 1 || j >= input.size() || input[j] != '}') {
      out.push_back(c);
      ++i;
      continue;
    }
    const std::string_view placeholder = input.substr(i, j + 1 - i);
    std::int32_t n = 0;
    if (!detail_StringConvert::ParseInteger(input.substr(i + 1, j - i - 1), n)) {
      // Too large for a 32-bit number: it cannot name an argument; the text comes
      // from outside, so it is kept as it is rather than failing the whole text.
      Log::Warn([&] { return "[StringHelper] placeholder number too large: " + std::string(placeholder); });
      out.append(placeholder);
    } else if (static_cast<std::size_t>(n) < args.size()) {
      out.append(args[static_cast<std::size_t>(n)]);
    } else {
      out.append(placeholder);
    }
    i = j + 1;
  }
  return out;
}

}  // namespace core
