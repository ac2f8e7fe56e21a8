// Fills the placeholders of a tip text from a table ("{0}", "{0:N2}", "{1:0.#}") with the
// composite formatter. The text is data: a bad placeholder is written out as it stands.
//
//   std::string t = config::FormatTip("{0} of {1}", std::vector<int>{3, 5});   // "3 of 5"
#pragma once

#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CompositeFormat.h"

namespace config {

// A tip text with its placeholders ("{0}", "{0:N2}", ...) filled by the composite formatter;
// the text is data: a bad placeholder is written out as it stands.
template <std::ranges::input_range Args>
std::string FormatTip(std::string_view text, const Args& args) {
  std::vector<core::FormatArg> list;
  for (const auto& a : args) list.emplace_back(a);
  return core::CompositeFormat::Format(text, std::span<const core::FormatArg>(list.data(), list.size()));
}

}  // namespace config
