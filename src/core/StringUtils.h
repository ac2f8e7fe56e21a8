// The null/empty text helpers, for C strings that may be null and for views.
//
//   if (core::StringUtils::IsNullOrEmpty(name)) return;
//   std::string_view shown = core::StringUtils::NullToEmpty(maybeNull);
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace core::StringUtils {

inline bool IsNullOrEmpty(const char* s) { return s == nullptr || *s == '\0'; }
inline bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
template <class O>
requires std::same_as<O, std::optional<std::string>>
bool IsNullOrEmpty(const O& s) { return !s || s->empty(); }

// Null for an empty text, else the text (a null stays null).
inline const char* EmptyToNull(const char* s) { return s != nullptr && *s == '\0' ? nullptr : s; }
template <class O>
requires std::same_as<O, std::optional<std::string>> O EmptyToNull(const O& s) {
  if (s && s->empty()) return std::nullopt;
  return s;
}

// "" for a null or empty text, else the text.
inline const char* NullToEmpty(const char* s) { return s == nullptr ? "" : s; }
template <class O>
requires std::same_as<O, std::optional<std::string>> std::string NullToEmpty(const O& s) { return s ? *s : std::string(); }

}  // namespace core::StringUtils
