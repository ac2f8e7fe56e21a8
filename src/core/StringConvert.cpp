/*
 * Holds the non-template half of the text conversions: number and bool parsing, splitting, float
 * printing, the shared throw functions and the table of parsers keyed by run-time type. The
 * integer parsers share one path that separates sign and magnitude and then checks the range of
 * the target type. The numeric and bool parsers report failure by returning false. The run-time To
 * goes through the table to the same typed parser slots that the templates use, so a parser
 * registered later serves both.
 */
#include "core/StringConvert.h"

#include <cmath>
#include <system_error>

namespace core {

namespace detail_StringConvert {

// The platform's white space for number parsing: tab to carriage return, and space.
bool IsNumberWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result is a view into the same characters, so it is valid only as long as the caller's text.
std::string_view TrimWhite(std::string_view text) {
  while (!text.empty() && IsNumberWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsNumberWhite(text.back())) text.remove_suffix(1);
  return text;
}

// Folds only the letters A to Z; other bytes have to match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool AllDigits(std::string_view text) {
  // An empty text fails, which also rejects a lone sign such as "-" once ParseMagnitude has
  // removed it.
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Sign and magnitude of an integer text; false when it is not one or the magnitude
// does not fit 64 bits.
bool ParseMagnitude(std::string_view text, bool& negative, std::uint64_t& magnitude) {
  text = TrimWhite(text);
  negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // from_chars would stop quietly at the first character that is not a digit, so the whole text is
  // checked first. This also rejects a second sign and a space after the sign, as in "- 5".
  if (!AllDigits(text)) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSigned(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& out) {
  bool negative = false;
  std::uint64_t magnitude = 0;
  if (!ParseMagnitude(text, negative, magnitude)) return false;
  if (negative) {
    // The magnitude of min, computed without negating min itself, which would overflow for the
    // 64-bit minimum. For an 8-bit type min is -128: -(-127) + 1 gives 128.
    const std::uint64_t limit = static_cast<std::uint64_t>(-(min + 1)) + 1;
    if (magnitude > limit) return false;
    // Negates in two steps for the same reason: a magnitude of 128 becomes -127 - 1 = -128. Zero
    // is handled apart because magnitude - 1 would wrap around.
    out = magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
  } else {
    if (magnitude > static_cast<std::uint64_t>(max)) return false;
    out = static_cast<std::int64_t>(magnitude);
  }
  return true;
}

// The magnitude may fit 64 bits and still exceed the target: "256" with a max of 255 fails, and
// out is left as it was.
bool ParseUnsigned(std::string_view text, std::uint64_t max, std::uint64_t& out) {
  bool negative = false;
  std::uint64_t magnitude = 0;
  if (!ParseMagnitude(text, negative, magnitude)) return false;
  // "-0" is zero; any other negative number is out of range.
  if ((negative && magnitude != 0) || magnitude > max) return false;
  out = magnitude;
  return true;
}

// Checks the float grammar (digits with "," group separators before the point, an
// optional point and fraction, an optional exponent) and reads the value.
template <class F>
bool ParseFloating(std::string_view text, F& out) {
  text = TrimWhite(text);
  bool negative = false;
  // The sign is taken off here because from_chars accepts no leading "+". It is applied again to
  // the finished value, infinity included.
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (EqualsIgnoreCase(text, "Infinity")) {
    out = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    return true;
  }
  if (EqualsIgnoreCase(text, "NaN")) {
    out = std::numeric_limits<F>::quiet_NaN();
    return true;
  }
  std::size_t i = 0;
  int digits = 0;
  bool groups = false;
  while (i < text.size()) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == ',' && digits > 0) {
      groups = true;
    } else {
      break;
    }
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      ++digits;
      ++i;
    }
  }
  // Digits on both sides of the point count together, so ".5" and "5." pass while "." fails.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t expDigits = j;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    // An exponent mark needs at least one digit after it: "1e" and "1e+" fail.
    if (j == expDigits) return false;
    i = j;
  }
  // Anything left over, such as a unit or a comma in the fraction, makes the whole text
  // unreadable.
  if (i != text.size()) return false;

  // Declared outside the block because text may view into it until from_chars has finished.
  std::string cleaned;
  if (groups) {
    cleaned.reserve(text.size());
    for (const char c : text) {
      if (c != ',') cleaned.push_back(c);
    }
    text = cleaned;
  }
  F value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Out of range: too large fails; too small would round to zero, the default anyway.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = negative ? -value : value;
  return true;
}

bool ParseFloat(std::string_view text, float& out) { return ParseFloating(text, out); }
bool ParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }

bool ParseBool(std::string_view text, bool& out) {
  // Set first, so every failing path leaves false in out.
  out = false;
  if (text.empty()) return false;
  text = TrimWhite(text);
  if (text == "1" || EqualsIgnoreCase(text, "true")) {
    out = true;
    return true;
  }
  // The return value tells whether the text was readable, not what it says: "0" returns true with
  // out still false, and a text of white space alone returns false.
  return text == "0" || EqualsIgnoreCase(text, "false");
}

// Gives one piece more than there are separators, empty ones included: "1,,2" yields "1", "" and
// "2", and an empty text yields one empty piece. The pieces are views into the text and must not
// outlive it.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find_first_of(separators, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string FloatText(double value, bool single) {
  // to_chars would write "nan" and "inf"; these spellings are ones that ParseFloating names
  // itself.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buffer[64];
  // to_chars writes the shortest text that reads back to the same value, so the width matters. A
  // float 0.1 printed as a double would show the digits of its rounding error; cast back to float
  // it prints "0.1".
  const auto result = single ? std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(value))
                             : std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

void ThrowRepeatedKey(std::string_view keyText) {
  throw ArgumentException("An item with the same key has already been added. Key: " + std::string(keyText));
}

void ThrowCannotConvert(const char* typeName) {
  throw InvalidCastException(std::string("Invalid cast from text to '") + typeName + "'.");
}

void ThrowNoText(const char* typeName) {
  throw InvalidCastException(std::string("No text form for '") + typeName + "': register a formatter.");
}

void ThrowBadFormat() { throw FormatException("Input string was not in a correct format."); }

template <class T>
void RegisterErased(std::unordered_map<std::type_index, ErasedParser>& map) {
  // Stores the generic converter and not the parser itself. ConvertToObject looks up the parser
  // slot at each call and ignores a failed parse, so "300" read as an 8-bit integer gives 0.
  map.emplace(std::type_index(typeid(T)), &ConvertToObject<T>);
}

std::unordered_map<std::type_index, ErasedParser>& ErasedParsers() {
  // Built once, on first use, and handed out by reference because AddParser writes to the same
  // map.
  static std::unordered_map<std::type_index, ErasedParser> parsers = [] {
    std::unordered_map<std::type_index, ErasedParser> map;
    RegisterErased<char>(map);
    RegisterErased<std::int8_t>(map);
    RegisterErased<std::uint8_t>(map);
    RegisterErased<std::int16_t>(map);
    RegisterErased<std::uint16_t>(map);
    RegisterErased<std::int32_t>(map);
    RegisterErased<std::uint32_t>(map);
    RegisterErased<std::int64_t>(map);
    RegisterErased<std::uint64_t>(map);
    // On platforms where the 64-bit aliases name long, long long is a distinct type with its own
    // key. Where they are the same type, emplace finds the key present and does nothing.
    RegisterErased<long long>(map);
    RegisterErased<unsigned long long>(map);
    RegisterErased<float>(map);
    RegisterErased<double>(map);
    RegisterErased<bool>(map);
    return map;
  }();
  return parsers;
}

}  // namespace detail_StringConvert

std::any StringConvert::To(std::string_view text, std::type_index type) {
  // Text has no built-in parser in the table, so it is answered before the lookup.
  if (type == std::type_index(typeid(std::string))) return std::any(std::string(text));
  auto& parsers = detail_StringConvert::ErasedParsers();
  if (const auto it = parsers.find(type); it != parsers.end()) return it->second(text);
  // This call does not return, so the function needs no value after it.
  detail_StringConvert::ThrowCannotConvert(type.name());
}

std::vector<std::string_view> StringConvert::SplitValues(std::string_view text) {
  // Split would give one empty piece for an empty text; here the caller gets no pieces at all.
  if (text.empty()) return {};
  return detail_StringConvert::Split(text, DefaultListSeparators);
}

}  // namespace core
