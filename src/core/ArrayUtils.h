// Resets every element of an array (any range of assignable elements) to its
// type's default value.
//
//   core::ArrayUtils::Clear(counts);
#pragma once

#include <ranges>
#include <type_traits>

namespace core::ArrayUtils {

template <std::ranges::range Array>
void Clear(Array&& array) {
  for (auto& item : array) item = std::remove_cvref_t<decltype(item)>();
}

}  // namespace core::ArrayUtils
