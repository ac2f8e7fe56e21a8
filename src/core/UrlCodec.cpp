/*
 * Escapes and unescapes text byte by byte, and builds query parsing on the decoder. Nothing here
 * reports an error: a malformed escape passes through as it stands.
 */
#include "core/UrlCodec.h"

namespace core {

namespace detail_UrlCodec {

// Returns -1 for a character that is no hex digit, since 0 is a valid value.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace detail_UrlCodec

std::string UrlCodec::Escape(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (char ch : value) {
    // Where char is signed, a byte such as 0xE4 would be negative and c >> 4 would index outside
    // kHex; as unsigned it gives "E" and "4".
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                            c == '_' || c == '~';
    if (unreserved) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

std::string UrlCodec::Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must exist: in "%4" i + 2 equals the size, so the "%" is kept.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = detail_UrlCodec::HexValue(text[i + 1]);
      const int lo = detail_UrlCodec::HexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    // Only one character is consumed here, so in "%%41" the second "%" still starts an escape and
    // the result is "%A".
    out.push_back(text[i]);
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> UrlCodec::ParseQuery(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> fields;
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    if (!part.empty()) {
      // Only the first "=" splits: "a=b=c" gives the key "a" and the value "b=c".
      const std::size_t eq = part.find('=');
      const std::string_view key = eq == std::string_view::npos ? part : part.substr(0, eq);
      const std::string_view value = eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1);
      // Decoding comes after splitting, so an escaped "%26" or "%3D" ends up as data and not as a
      // separator.
      fields.emplace_back(Decode(key), Decode(value));
    }
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return fields;
}

}  // namespace core
