/*
 * Copies a text once from left to right and puts "***" in place of the values of secret query
 * parameters.
 */
#include "platform/engine/SecretMask.h"

namespace platform {

namespace detail_SecretMask {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool NameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

bool ValueEnd(char c) {
  return c == '&' || c == '#' || c == '"' || c == '\'' || c == '<' || c == '>' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// "sign" must match whole, so "design" stays readable, while the other words match anywhere:
// "monkey" counts as secret because it holds "key".
bool SecretName(std::string_view name) {
  std::string lower;
  lower.reserve(name.size());
  for (char c : name) lower.push_back(Lower(c));
  return lower == "sign" || lower.find("key") != std::string::npos || lower.find("token") != std::string::npos ||
         lower.find("secret") != std::string::npos;
}

}  // namespace detail_SecretMask

std::string MaskSecrets(std::string_view text) {
  using namespace detail_SecretMask;
  if (text.find('=') == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    out.push_back(c);
    ++i;
    if (c != '?' && c != '&') continue;
    std::size_t end = i;
    while (end < text.size() && NameChar(text[end])) ++end;
    // On this continue i still stands just after the delimiter, so the main loop copies the name
    // as ordinary text.
    if (end == i || end >= text.size() || text[end] != '=' || !SecretName(text.substr(i, end - i))) continue;
    out.append(text.substr(i, end + 1 - i));
    i = end + 1;
    std::size_t valueEnd = i;
    while (valueEnd < text.size() && !ValueEnd(text[valueEnd])) ++valueEnd;
    // An empty value stays empty, so "?key=&a=1" comes out unchanged.
    if (valueEnd > i) out += "***";
    // Stopping on the end character, not past it, lets a following "&" open the next parameter:
    // "?key=a&token=b" gives "?key=***&token=***".
    i = valueEnd;
  }
  return out;
}

}  // namespace platform
