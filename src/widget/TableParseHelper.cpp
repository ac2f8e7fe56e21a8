/*
 * Turns flat number lists and pair texts into typed pairs, keeping no state between calls. Lists
 * are read two elements at a time with zero for a missing one, while text entries that do not
 * parse are dropped and the rest kept.
 */
#include "widget/TableParseHelper.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/Log.h"

namespace widget {

namespace detail_TableParseHelper {
template <class T>
T At(std::span<const T> ary, std::size_t i) {
  return i < ary.size() ? ary[i] : T{};
}

// Accepts a value only if the whole text is one int32. from_chars takes a minus but no plus, hence
// the skip; it reports overflow and empty text as errors, and the ptr check rejects leftovers such
// as the x in "12x".
std::optional<std::int32_t> ParseInt32(std::string_view text) {
  std::int32_t value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
  return value;
}
}  // namespace detail_TableParseHelper

std::vector<ItemEntity> TableParseHelper::ParseItemEntityArray(std::span<const std::int32_t> ary) {
  return config::ParseItemEntityArray(ary);
}

platform::Vector2 TableParseHelper::ParseVector2(std::span<const float> ary) {
  using detail_TableParseHelper::At;
  return platform::Vector2{At(ary, 0), At(ary, 1)};
}

std::vector<platform::Vector2> TableParseHelper::ParseVector2Array(std::span<const float> ary) {
  using detail_TableParseHelper::At;
  std::vector<platform::Vector2> out;
  // The loop condition covers ary[i], so only the second read can run past the end: {1, 2, 3}
  // gives (1, 2) and (3, 0).
  for (std::size_t i = 0; i < ary.size(); i += 2) out.push_back(platform::Vector2{ary[i], At(ary, i + 1)});
  return out;
}

std::vector<std::array<std::int32_t, 2>> TableParseHelper::Parse2DArray(std::span<const std::int32_t> ary) {
  using detail_TableParseHelper::At;
  std::vector<std::array<std::int32_t, 2>> out;
  for (std::size_t i = 0; i < ary.size(); i += 2) out.push_back({ary[i], At(ary, i + 1)});
  return out;
}

std::map<std::int32_t, std::int32_t> TableParseHelper::StringToDictionary(std::string_view s) {
  std::map<std::int32_t, std::int32_t> out;
  std::size_t start = 0;
  while (start <= s.size() && !s.empty()) {
    std::size_t bar = s.find('|', start);
    if (bar == std::string_view::npos) bar = s.size();
    const std::string_view entry = s.substr(start, bar - start);
    // Moves on before any continue below, or a skipped entry would repeat forever. After the last
    // entry start becomes s.size() + 1, which ends the loop.
    start = bar + 1;
    const std::size_t semi = entry.find(';');
    // Entries of another number of fields (empty, a lone number, three fields) are skipped quietly.
    if (semi == std::string_view::npos || entry.find(';', semi + 1) != std::string_view::npos) continue;
    auto key = detail_TableParseHelper::ParseInt32(entry.substr(0, semi));
    auto value = detail_TableParseHelper::ParseInt32(entry.substr(semi + 1));
    if (!key || !value) {
      core::Log::Error("[Widget] pair text \"" + std::string(s) + "\": entry \"" + std::string(entry) +
                       "\" is not two decimal integers, skipped");
      continue;
    }
    // emplace leaves an existing key untouched, whereas operator[] would let a later duplicate
    // overwrite it.
    out.emplace(*key, *value);
  }
  return out;
}

}  // namespace widget
