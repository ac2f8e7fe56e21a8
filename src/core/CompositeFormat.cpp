/*
 * Fills numbered placeholders in a text from typed arguments, and turns numbers, dates and
 * durations into text by standard letters or custom patterns. Format scans from left to right and
 * hands each specifier to ArgText, which chooses a route by the argument's kind. Fixed digits come
 * from FixedAway; shortest and significant-digit forms share GeneralLayout. A formatter that
 * cannot take its specifier returns an empty optional: Format then copies the placeholder
 * unchanged, while FormatDate and FormatSpan return the pattern itself.
 */
#include "core/CompositeFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace core {

// Whole numbers above 2^53 can lose their last digits here, which is why the integer forms below
// work from IntText where they must be exact. Kinds that are not numbers give 0.
double FormatArg::AsDouble() const {
  switch (kind_) {
    case Kind::Int:
      return static_cast<double>(i_);
    case Kind::UInt:
      return static_cast<double>(u_);
    case Kind::Double:
    case Kind::Float:
      return d_;
    default:
      return 0;
  }
}

namespace detail_CompositeFormat {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string IntText(const FormatArg& a) {
  // Unsigned values take their own branch because those above the signed maximum would otherwise
  // print as negative.
  return a.kind() == FormatArg::Kind::UInt ? std::to_string(a.AsUInt()) : std::to_string(a.AsInt());
}

// Exact decimal digits of |v| with `decimals` places, the rest rounded half away
// from zero. Returns "123.45" (no sign); "0" style integer part always present.
std::string FixedAway(double v, int decimals) {
  v = std::fabs(v);
  // The limit keeps the text inside the buffer: a double has at most 309 integer digits, to which
  // come the point and 99 + 20 places.
  if (decimals > 99) decimals = 99;
  char buf[512];
  // Twenty extra places are written so that the rounding below looks at the stored value, not at
  // its short form. 2.675 is stored as 2.67499..., so two places give 2.67, while 0.125 is stored
  // exactly and gives 0.13.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals + 20);
  std::string s(buf, r.ptr);
  const std::size_t dot = s.find('.');
  std::string intPart = dot == std::string::npos ? s : s.substr(0, dot);
  std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
  const bool up = frac.size() > static_cast<std::size_t>(decimals) && frac[decimals] >= '5';
  frac.resize(decimals, '0');
  std::string digits = intPart + frac;
  if (up) {
    // Adds one to the last kept digit and carries through nines. For 9.99 with one place the kept
    // digits 99 become 00, the loop runs off the front and a 1 is put there: 100, split again as
    // 10.0.
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
      if (digits[i] == '9') {
        digits[i] = '0';
      } else {
        ++digits[i];
        break;
      }
    }
    if (i < 0) digits.insert(digits.begin(), '1');
  }
  // Counted from the right, because a carry may have made the integer part one digit longer.
  const std::size_t intLen = digits.size() - decimals;
  std::string out = digits.substr(0, intLen);
  if (decimals > 0) out += "." + digits.substr(intLen);
  return out;
}

// An empty text counts as zero too; Custom relies on this when a pattern prints no digit at all.
bool AllZero(std::string_view s) {
  for (char c : s) {
    if (c != '0' && c != '.') return false;
  }
  return true;
}

std::string Group(std::string_view intPart) {
  std::string out;
  const int n = static_cast<int>(intPart.size());
  for (int i = 0; i < n; ++i) {
    out += intPart[i];
    // A comma follows a digit when the number of digits still to come is a multiple of three: in
    // 1234567 after the 1 (six left) and after the 4 (three left).
    const int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

// Lays out an unsigned scientific text ("1.2345e+04") in the platform's general
// form: plain digits while the exponent is below `sciAt` and at least -4, else
// "d.dddE+xx". `trimZeros` drops trailing zeros of the digits first.
std::string GeneralLayout(const std::string& s, int sciAt, bool trimZeros) {
  // The input must be unsigned and contain an 'e'. The digits 12345 give 123.45 with exponent 2,
  // 1234500 with exponent 6, 0.0012345 with exponent -3 and 1.2345E-05 with exponent -5.
  const std::size_t e = s.find('e');
  const std::string mant = s.substr(0, e);
  const int exp = std::stoi(s.substr(e + 1));
  std::string digits;
  for (char c : mant) {
    if (c != '.') digits += c;
  }
  if (trimZeros) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  }
  std::string out;
  if (exp >= sciAt || exp < -4) {
    out = digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
    out += eb;
  } else if (exp >= 0) {
    // All digits belong to the integer part, so zeros fill up the places to the exponent and no
    // point is written.
    if (static_cast<int>(digits.size()) <= exp + 1) {
      out = digits + std::string(exp + 1 - digits.size(), '0');
    } else {
      out = digits.substr(0, exp + 1) + "." + digits.substr(exp + 1);
    }
  } else {
    out = "0." + std::string(-exp - 1, '0') + digits;
  }
  return out;
}

// Shortest round-trip text of a double (or of a float), in the platform's general form.
std::string General(double v, bool isFloat) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  char buf[64];
  // A float is narrowed back first, so that 0.1f prints as 0.1 and not with the extra digits its
  // double form carries.
  auto r = isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific)
                   : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string s(buf, r.ptr);  // "-1.2345e+04"
  const bool neg = s[0] == '-';
  if (neg) s.erase(0, 1);
  // The limit of 15 keeps 1e14 as plain digits and turns 1e15 into 1E+15. The shortest form has no
  // trailing zeros to drop.
  std::string out = GeneralLayout(s, 15, false);
  return neg ? "-" + out : out;
}

// Drops the minus when rounding left only zeros: -0.004 with two places gives 0.00.
std::string Signed(bool negative, const std::string& body) { return negative && !AllZero(body) ? "-" + body : body; }

// Significant-digit form for "G<n>": n digits, scientific when the exponent is
// at least n or below -5.
std::string GeneralPrecision(double v, int precision) {
  if (precision <= 0) return General(v, false);
  if (std::isnan(v) || std::isinf(v)) return General(v, false);
  if (v == 0) return "0";
  char buf[128];
  // One digit stands before the point, so n significant digits need n - 1 places. The exponent
  // already includes any carry: 999.9 with three digits becomes 1.00e+03 and is laid out as 1E+03.
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, precision - 1);
  std::string s(buf, r.ptr);
  // The plain form reaches down to exponent -4: 0.00012 stays plain, while 0.000012 becomes
  // 1.2E-05.
  const std::string out = GeneralLayout(s, precision, true);
  return v < 0 ? "-" + out : out;
}

std::string Scientific(double v, int decimals, bool upper) {
  char buf[160];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, decimals);
  std::string s(buf, r.ptr);
  const std::size_t e = s.find('e');
  const int exp = std::stoi(s.substr(e + 1));
  char eb[16];
  // The exponent is rewritten with at least three digits, so 12345 with two places gives
  // 1.23E+004. The mantissa is kept as it was rounded.
  std::snprintf(eb, sizeof eb, "%c%c%03d", upper ? 'E' : 'e', exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
  return Signed(v < 0, s.substr(0, e)) + eb;
}

// The standard numeric specifiers: a letter and an optional precision.
std::optional<std::string> Standard(const FormatArg& a, char letter, int precision) {
  const bool isInt = a.kind() == FormatArg::Kind::Int || a.kind() == FormatArg::Kind::UInt;
  const double v = a.AsDouble();
  // The sign bit also marks -0.0 as negative; Signed removes that minus again because the printed
  // digits are all zero.
  const bool neg = isInt ? (a.kind() == FormatArg::Kind::Int && a.AsInt() < 0) : std::signbit(v);
  switch (letter) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      const int n = precision < 0 ? 2 : precision;
      std::string body;
      if (isInt) {
        // Taking the minus off the text instead of negating the number also works for the smallest
        // 64-bit value, whose positive form does not fit.
        std::string digits = IntText(a);
        if (!digits.empty() && digits[0] == '-') digits.erase(0, 1);
        body = digits + (n > 0 ? "." + std::string(n, '0') : std::string());
      } else {
        if (std::isnan(v) || std::isinf(v)) return General(v, false);
        body = FixedAway(v, n);
      }
      if (letter == 'N' || letter == 'n') {
        const std::size_t dot = body.find('.');
        // Only the part before the point is grouped. Without a point the search gives npos, and
        // substr then takes the whole text.
        body = Group(body.substr(0, dot)) + (dot == std::string::npos ? std::string() : body.substr(dot));
      }
      return Signed(neg, body);
    }
    case 'P':
    case 'p': {
      const int n = precision < 0 ? 2 : precision;
      // Scaling comes before rounding, so the precision counts places of the percentage: 12.5
      // gives 1,250.00%.
      const double p = v * 100.0;
      if (std::isnan(p) || std::isinf(p)) return General(p, false) + "%";
      std::string body = FixedAway(p, n);
      const std::size_t dot = body.find('.');
      body = Group(body.substr(0, dot)) + (dot == std::string::npos ? std::string() : body.substr(dot));
      return Signed(p < 0, body) + "%";
    }
    case 'D':
    case 'd': {
      // Only integers take D and X; for a double, Format writes the placeholder back as it stood.
      if (!isInt) return std::nullopt;
      std::string digits = IntText(a);
      if (!digits.empty() && digits[0] == '-') digits.erase(0, 1);
      // The precision is a minimum number of digits and does not count the sign: -7 with D3 gives
      // -007.
      if (precision > 0 && static_cast<int>(digits.size()) < precision)
        digits.insert(0, std::string(precision - digits.size(), '0'));
      return neg ? "-" + digits : digits;
    }
    case 'X':
    case 'x': {
      if (!isInt) return std::nullopt;
      // A negative number shows its 64-bit two's complement pattern, so -1 gives sixteen F digits.
      // Padding follows afterwards: 255 with X4 gives 00FF.
      const std::uint64_t bits = a.kind() == FormatArg::Kind::UInt ? a.AsUInt() : static_cast<std::uint64_t>(a.AsInt());
      char buf[32];
      std::snprintf(buf, sizeof buf, letter == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(bits));
      std::string digits = buf;
      if (precision > 0 && static_cast<int>(digits.size()) < precision)
        digits.insert(0, std::string(precision - digits.size(), '0'));
      return digits;
    }
    case 'G':
    case 'g':
    case 'R':
    case 'r':
      // Without a precision an integer is printed from its exact text and does not pass through a
      // double.
      if (isInt && precision <= 0) return IntText(a);
      if (precision > 0 && (letter == 'G' || letter == 'g')) return GeneralPrecision(v, precision);
      return General(v, a.kind() == FormatArg::Kind::Float);
    case 'E':
    case 'e':
      return Scientific(v, precision < 0 ? 6 : precision, letter == 'E');
    default:
      return std::nullopt;
  }
}

// Custom numeric patterns: '0' and '#' digit places, '.', ',' grouping, '%',
// quoted and escaped literals; a second section ("pos;neg") for negatives.
std::optional<std::string> Custom(double v, std::string_view formatSpec) {
  if (std::isnan(v) || std::isinf(v)) return General(v, false);
  // Pick the section.
  std::string_view sections[3];
  int count = 0;
  {
    std::size_t start = 0;
    char quote = 0;
    // At most two semicolons split the text, so the three places of the array are enough. Quoted
    // or escaped semicolons do not split.
    for (std::size_t i = 0; i < formatSpec.size() && count < 2; ++i) {
      const char c = formatSpec[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '\\') {
        ++i;
      } else if (c == '\'' || c == '"') {
        quote = c;
      } else if (c == ';') {
        sections[count++] = formatSpec.substr(start, i - start);
        start = i + 1;
      }
    }
    sections[count++] = formatSpec.substr(start);
  }
  std::string_view section = sections[0];
  bool explicitNegative = false;
  // The second section brings its own marking of negatives, so no minus is added: -5 under "0;(0)"
  // gives (5). If that section is empty, the first one is used and the minus is written as usual.
  if (v < 0 && count >= 2 && !sections[1].empty()) {
    section = sections[1];
    explicitNegative = true;
  }

  std::string prefix, suffix;
  int intZeros = 0, decZeros = 0, decPlaces = 0;
  bool seenDigit = false, seenPoint = false, grouping = false, percent = false;
  char quote = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    // Literals met before the first digit place go in front of the number, later ones behind it.
    std::string* lit = seenDigit ? &suffix : &prefix;
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        *lit += c;
      continue;
    }
    switch (c) {
      case '\'':
      case '"':
        quote = c;
        break;
      case '\\':
        if (i + 1 < section.size()) *lit += section[++i];
        break;
      case '0':
      case '#':
        seenDigit = true;
        if (seenPoint) {
          ++decPlaces;
          // Holds the position of the last '0' after the point, which is the number of places that
          // must stay: "0.00#" allows three but keeps two, so 1.5 gives 1.50.
          if (c == '0') decZeros = decPlaces;
        } else if (c == '0') {
          ++intZeros;
        }
        break;
      case '.':
        if (!seenPoint) {
          seenPoint = true;
        }
        break;
      case ',':
        // A comma asks for grouping only after a digit place and before the point; elsewhere it is
        // dropped.
        if (seenDigit && !seenPoint) grouping = true;
        break;
      case '%':
        // A flag rather than a factor: several percent signs are all written, but the value is
        // multiplied by 100 once.
        percent = true;
        *lit += '%';
        break;
      default:
        *lit += c;
        break;
    }
  }
  if (!seenDigit) return prefix + suffix;  // a pattern of literals only
  double x = percent ? v * 100.0 : v;
  std::string body = FixedAway(x, decPlaces);
  const std::size_t dot = body.find('.');
  std::string intPart = body.substr(0, dot);
  std::string frac = dot == std::string::npos ? std::string() : body.substr(dot + 1);
  while (static_cast<int>(frac.size()) > decZeros && !frac.empty() && frac.back() == '0') frac.pop_back();
  // The integer part: no leading zeros beyond the pattern's own.
  std::size_t firstNonZero = intPart.find_first_not_of('0');
  // Leading zeros go first and the pattern's '0' places bring back the ones it asks for: 0.5 under
  // "#.#" gives .5, and 7 under "000" gives 007.
  intPart = firstNonZero == std::string::npos ? std::string() : intPart.substr(firstNonZero);
  if (static_cast<int>(intPart.size()) < intZeros) intPart.insert(0, std::string(intZeros - intPart.size(), '0'));
  // Grouping follows the padding so that added zeros are grouped as well: 7 under "0,000" gives
  // 0,007.
  if (grouping) intPart = Group(intPart);
  std::string number = intPart + (frac.empty() ? std::string() : "." + frac);
  const bool isZero = AllZero(intPart + frac);
  // -0.04 under "0.0" rounds to 0.0 and gets no minus. Where there is one, it stands before the
  // prefix, so -5 under "$0" gives -$5.
  const bool minus = v < 0 && !explicitNegative && !isZero;
  return (minus ? "-" : "") + prefix + number + suffix;
}

const char* const kMonthAbbr[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthName[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
const char* const kDayAbbr[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kDayName[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string Pad(std::int64_t v, int width) {
  // Writes the magnitude only; a caller that needs the sign adds it. The smallest 64-bit value
  // cannot be negated, so the largest one takes its place.
  std::string s = std::to_string(v < 0 ? (v == INT64_MIN ? INT64_MAX : -v) : v);
  if (static_cast<int>(s.size()) < width) s.insert(0, std::string(width - s.size(), '0'));
  return s;
}

// Callers handle a whole run at once and advance by n - 1, leaving the last step to their loop.
int RunOf(std::string_view p, std::size_t i) {
  int n = 1;
  while (i + n < p.size() && p[i + n] == p[i]) ++n;
  return n;
}

// Reads a quoted literal starting at p[i] (the quote); false when it never closes.
bool ReadQuoted(std::string_view p, std::size_t& i, std::string& out) {
  const char q = p[i];
  for (std::size_t j = i + 1; j < p.size(); ++j) {
    if (p[j] == '\\' && j + 1 < p.size()) {
      out += p[++j];
      continue;
    }
    if (p[j] == q) {
      i = j;
      return true;
    }
    out += p[j];
  }
  return false;
}

// Letters with a meaning are read as runs whose length picks the form; other characters, such as
// '/' and ':', are copied. An unclosed quote, a trailing backslash or more than seven fraction
// letters gives no result.
std::optional<std::string> CustomDate(const DateTimeOffset& d, std::string_view p) {
  std::string out;
  const std::int64_t ticks = d.TimeOfDay();
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    const int n = RunOf(p, i);
    switch (c) {
      case 'y':
        // One or two letters keep the last two digits of the year: 2005 gives 5 for "y" and 05 for
        // "yy". Longer runs pad the full year.
        out += n <= 2 ? Pad(d.Year() % 100, n) : Pad(d.Year(), n);
        i += n - 1;
        break;
      case 'M':
        out += n <= 2 ? Pad(d.Month(), n) : (n == 3 ? kMonthAbbr[d.Month() - 1] : kMonthName[d.Month() - 1]);
        i += n - 1;
        break;
      case 'd':
        if (n <= 2) {
          out += Pad(d.Day(), n);
        } else {
          const int dow = static_cast<int>(((d.Ticks() / TimeSpan::TicksPerDay) + 1) % 7);  // 0001-01-01 was a Monday
          out += n == 3 ? kDayAbbr[dow] : kDayName[dow];
        }
        i += n - 1;
        break;
      case 'H':
        // Longer runs are still consumed whole but print at most two digits.
        out += Pad(d.Hour(), n > 2 ? 2 : n);
        i += n - 1;
        break;
      case 'h': {
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        const int h = d.Hour() % 12 == 0 ? 12 : d.Hour() % 12;
        out += Pad(h, n > 2 ? 2 : n);
        i += n - 1;
        break;
      }
      case 'm':
        out += Pad(d.Minute(), n > 2 ? 2 : n);
        i += n - 1;
        break;
      case 's':
        out += Pad(d.Second(), n > 2 ? 2 : n);
        i += n - 1;
        break;
      case 'f':
      case 'F': {
        if (n > 7) return std::nullopt;
        // Padding to seven digits before the cut keeps leading zeros, and the cut does not round:
        // 1239999 ticks give 123 for "fff".
        std::string frac = Pad(ticks % TimeSpan::TicksPerSecond, 7).substr(0, n);
        if (c == 'F') {
          while (!frac.empty() && frac.back() == '0') frac.pop_back();
        }
        out += frac;
        i += n - 1;
        break;
      }
      case 't':
        out += (d.Hour() < 12 ? std::string("AM") : std::string("PM")).substr(0, n == 1 ? 1 : 2);
        i += n - 1;
        break;
      case 'z': {
        const std::int64_t minutes = d.Offset().Ticks() / TimeSpan::TicksPerMinute;
        // The sign is taken from the whole offset before it is split, since an offset of minus
        // thirty minutes has zero hours and would otherwise lose it: "zzz" gives -00:30.
        const char sign = minutes < 0 ? '-' : '+';
        const std::int64_t m = minutes < 0 ? -minutes : minutes;
        if (n == 1)
          out += sign + std::to_string(m / 60);
        else if (n == 2)
          out += sign + Pad(m / 60, 2);
        else
          out += sign + Pad(m / 60, 2) + ":" + Pad(m % 60, 2);
        i += n - 1;
        break;
      }
      case '\\':
        if (i + 1 >= p.size()) return std::nullopt;
        out += p[++i];
        break;
      case '\'':
      case '"':
        if (!ReadQuoted(p, i, out)) return std::nullopt;
        break;
      case '%':
        break;  // "%d": a one-letter custom pattern
      default:
        out += c;
        break;
    }
  }
  return out;
}

// Works on the magnitude and writes no sign: minus ninety minutes gives 01:30. Literals must be
// quoted or escaped, so "hh\:mm" is taken and "hh:mm" gives no result.
std::optional<std::string> CustomSpan(TimeSpan span, std::string_view p) {
  std::int64_t ticks = span.Ticks();
  if (ticks < 0) ticks = ticks == INT64_MIN ? INT64_MAX : -ticks;
  const std::int64_t days = ticks / TimeSpan::TicksPerDay;
  // Hours, minutes and seconds are remainders within the next larger unit, so 25 hours under "hh"
  // give 01; the full day appears only through 'd'.
  const std::int64_t hours = ticks / TimeSpan::TicksPerHour % 24;
  const std::int64_t minutes = ticks / TimeSpan::TicksPerMinute % 60;
  const std::int64_t seconds = ticks / TimeSpan::TicksPerSecond % 60;
  const std::int64_t fraction = ticks % TimeSpan::TicksPerSecond;
  std::string out;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    const int n = RunOf(p, i);
    switch (c) {
      case 'd':
        if (n > 8) return std::nullopt;
        out += Pad(days, n);
        i += n - 1;
        break;
      case 'h':
      case 'm':
      case 's':
        if (n > 2) return std::nullopt;
        out += Pad(c == 'h' ? hours : c == 'm' ? minutes : seconds, n);
        i += n - 1;
        break;
      case 'f':
      case 'F': {
        if (n > 7) return std::nullopt;
        std::string frac = Pad(fraction, 7).substr(0, n);
        if (c == 'F') {
          while (!frac.empty() && frac.back() == '0') frac.pop_back();
        }
        out += frac;
        i += n - 1;
        break;
      }
      case '\\':
        if (i + 1 >= p.size()) return std::nullopt;
        out += p[++i];
        break;
      case '\'':
      case '"':
        if (!ReadQuoted(p, i, out)) return std::nullopt;
        break;
      case '%':
        break;
      default:
        // The platform takes no unescaped literal in a duration pattern: neither do we.
        // Bytes of a multi-byte character are letters of a text, kept as they are.
        if (static_cast<unsigned char>(c) >= 0x80) {
          out += c;
          break;
        }
        return std::nullopt;
    }
  }
  return out;
}

// One placeholder's text from its argument and specifier.
std::optional<std::string> ArgText(const FormatArg& a, std::string_view formatSpec) {
  using K = FormatArg::Kind;
  switch (a.kind()) {
    case K::Null:
      return std::string();
    case K::Text:
      return a.AsText();  // a text ignores its specifier
    case K::Bool:
      return std::string(a.AsInt() ? "True" : "False");
    case K::Date:
      return CompositeFormat::TryFormatDate(a.AsDate(),
                                            formatSpec.empty() ? std::string_view("MM/dd/yyyy HH:mm:ss zzz") : formatSpec);
    case K::Span:
      return CompositeFormat::TryFormatSpan(a.AsSpan(), formatSpec.empty() ? std::string_view("c") : formatSpec);
    default:
      break;
  }
  // Without a specifier integers print exactly, and floating values in their shortest form.
  if (formatSpec.empty()) {
    if (a.kind() == K::Int || a.kind() == K::UInt) return IntText(a);
    return General(a.AsDouble(), a.kind() == K::Float);
  }
  // A standard specifier is one letter and at most two digits of precision.
  if (IsLetter(formatSpec[0]) && formatSpec.size() <= 3) {
    bool digits = true;
    for (std::size_t i = 1; i < formatSpec.size(); ++i) digits = digits && IsDigit(formatSpec[i]);
    if (digits) {
      // At most two digits follow the letter, so the number stays below 100. A letter that
      // Standard does not know gives no result; it does not fall through to Custom.
      const int precision = formatSpec.size() > 1 ? std::stoi(std::string(formatSpec.substr(1))) : -1;
      return Standard(a, formatSpec[0], precision);
    }
  }
  return Custom(a.AsDouble(), formatSpec);
}

}  // namespace detail_CompositeFormat

// Malformed placeholders do not throw; they end up as text. A width or index is used only after
// its digits have been counted.
std::string CompositeFormat::Format(std::string_view f, std::span<const FormatArg> args) {
  using namespace detail_CompositeFormat;
  std::string out;
  out.reserve(f.size() + 16);
  std::size_t i = 0;
  while (i < f.size()) {
    const char c = f[i];
    if (c == '}') {
      // "}}" is one brace; a lone one is written as it is.
      out += '}';
      i += (i + 1 < f.size() && f[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < f.size() && f[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // A placeholder: {index[,alignment][:formatSpec]}
    const std::size_t start = i;
    std::size_t j = i + 1;
    // Writes only the brace and goes on right after it, so a valid placeholder further on is still
    // filled: in "{ {0}" the first brace stays and {0} is replaced.
    auto fail = [&] {
      out += f[start];
      i = start + 1;
    };
    std::size_t idxStart = j;
    while (j < f.size() && IsDigit(f[j])) ++j;
    // At most six digits, and four for the width below, keep std::stoi within its range.
    if (j == idxStart || j - idxStart > 6) {
      fail();
      continue;
    }
    const std::size_t index = static_cast<std::size_t>(std::stoi(std::string(f.substr(idxStart, j - idxStart))));
    while (j < f.size() && f[j] == ' ') ++j;
    int width = 0;
    bool left = false;
    bool bad = false;
    if (j < f.size() && f[j] == ',') {
      ++j;
      while (j < f.size() && f[j] == ' ') ++j;
      if (j < f.size() && f[j] == '-') {
        left = true;
        ++j;
      }
      const std::size_t w = j;
      while (j < f.size() && IsDigit(f[j])) ++j;
      if (j == w || j - w > 4)
        bad = true;
      else
        width = std::stoi(std::string(f.substr(w, j - w)));
      while (j < f.size() && f[j] == ' ') ++j;
    }
    std::string_view formatSpec;
    if (!bad && j < f.size() && f[j] == ':') {
      const std::size_t s = ++j;
      while (j < f.size() && f[j] != '}' && f[j] != '{') ++j;
      formatSpec = f.substr(s, j - s);
    }
    if (bad || j >= f.size() || f[j] != '}' || index >= args.size()) {
      fail();
      continue;
    }
    std::optional<std::string> text = ArgText(args[index], formatSpec);
    if (!text) {
      out.append(f.substr(start, j + 1 - start));  // a specifier its argument cannot take
      i = j + 1;
      continue;
    }
    // The width is a minimum and longer text is not cut. 42 under "{0,5}" gets three spaces in
    // front, under "{0,-5}" three behind.
    if (static_cast<int>(text->size()) < width) {
      const std::string pad(width - text->size(), ' ');
      *text = left ? *text + pad : pad + *text;
    }
    out += *text;
    i = j + 1;
  }
  return out;
}

std::optional<std::string> CompositeFormat::TryFormatDate(const DateTimeOffset& date, std::string_view pattern) {
  // One character is looked up as a standard format; anything else is a custom pattern. A custom
  // pattern of one letter therefore needs a leading '%': "d" gives the whole date, "%d" the day
  // alone.
  if (pattern.size() == 1) {
    switch (pattern[0]) {
      case 'd':
        return detail_CompositeFormat::CustomDate(date, "MM/dd/yyyy");
      case 'D':
        return detail_CompositeFormat::CustomDate(date, "dddd, dd MMMM yyyy");
      case 't':
        return detail_CompositeFormat::CustomDate(date, "HH:mm");
      case 'T':
        return detail_CompositeFormat::CustomDate(date, "HH:mm:ss");
      case 'g':
        return detail_CompositeFormat::CustomDate(date, "MM/dd/yyyy HH:mm");
      case 'G':
        return detail_CompositeFormat::CustomDate(date, "MM/dd/yyyy HH:mm:ss");
      case 's':
        return detail_CompositeFormat::CustomDate(date, "yyyy'-'MM'-'dd'T'HH':'mm':'ss");
      default:
        return std::nullopt;
    }
  }
  return detail_CompositeFormat::CustomDate(date, pattern);
}

std::optional<std::string> CompositeFormat::TryFormatSpan(TimeSpan span, std::string_view pattern) {
  using namespace detail_CompositeFormat;
  // All three write hours, minutes and seconds with two digits. A day part appears when there are
  // full days, a fraction when it is not zero, and "G" writes both regardless: one day and two
  // hours give 1.02:00:00 with "c", 1:02:00:00 with "g" and 1:02:00:00.0000000 with "G".
  if (pattern == "c" || pattern == "g" || pattern == "G") {
    std::int64_t t = span.Ticks();
    std::string out = t < 0 ? "-" : "";
    if (t < 0) t = t == INT64_MIN ? INT64_MAX : -t;
    const std::int64_t days = t / TimeSpan::TicksPerDay;
    if (days > 0 || pattern == "G") out += std::to_string(days) + (pattern == "c" ? "." : ":");
    out += Pad(t / TimeSpan::TicksPerHour % 24, 2) + ":" + Pad(t / TimeSpan::TicksPerMinute % 60, 2) + ":" +
           Pad(t / TimeSpan::TicksPerSecond % 60, 2);
    if (t % TimeSpan::TicksPerSecond != 0 || pattern == "G") out += "." + Pad(t % TimeSpan::TicksPerSecond, 7);
    return out;
  }
  if (pattern.size() == 1) return std::nullopt;
  return CustomSpan(span, pattern);
}

std::string CompositeFormat::FormatDate(const DateTimeOffset& date, std::string_view pattern) {
  auto text = TryFormatDate(date, pattern);
  // A refused pattern comes back as the text itself, so a caller cannot tell it from a formatted
  // date; TryFormatDate can.
  return text ? *text : std::string(pattern);
}

std::string CompositeFormat::FormatSpan(TimeSpan span, std::string_view pattern) {
  auto text = TryFormatSpan(span, pattern);
  return text ? *text : std::string(pattern);
}

// Ties go to the even neighbour, unlike in FixedAway: 0.125 with two digits is scaled to 12.5,
// rounded to 12 and gives 0.12.
double CompositeFormat::RoundHalfEven(double value, int digits) {
  if (std::isnan(value) || std::isinf(value)) return value;
  if (digits < 0) digits = 0;
  if (digits > 15) return value;
  const double scale = std::pow(10.0, digits);
  const double scaled = value * scale;
  // A double this large has no fraction left to round. The test also catches a scaled value that
  // overflowed to infinity, and the input is returned unchanged.
  if (std::fabs(scaled) >= 1e16) return value;
  return std::nearbyint(scaled) / scale;  // the default rounding mode: ties to even
}

}  // namespace core
