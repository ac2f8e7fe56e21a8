// The composite formatter of table and server texts: numbered placeholders
// "{0}", "{1,-6}", "{0:f0}", "{0:N2}", "{0:p0}", "{0:0.00000}", "{0:00}",
// "{0:0.#}", date patterns ("yyyy-MM-dd", "HH\:mm\:ss") and duration patterns
// ("hh\:mm\:ss", "d\天hh\时"). A format text is data: a placeholder that does
// not parse, names a missing argument or carries a specifier its argument
// cannot take is written out literally; nothing here throws on a text.
//
//   core::CompositeFormat::Format("{0:N2}%", 12.5);              // "12.50%"
//   core::CompositeFormat::Format("{0}天{1}小时", 3, 4);           // "3天4小时"
//   core::CompositeFormat::FormatSpan(core::TimeSpan::FromSeconds(3725), "hh\\:mm\\:ss");  // "01:02:05"
//
// Numbers follow the invariant culture ("." and ","); a general-form double is
// its shortest round-trip text; format specifiers round the exact binary value
// half away from zero. RoundHalfEven is the platform's Math.Round.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/DateTimeOffset.h"
#include "core/TimeSpan.h"

namespace core {

// One argument of a format: a number, a text, a truth value, a date, a duration or none.
class FormatArg {
 public:
  enum class Kind { Null, Int, UInt, Double, Float, Bool, Text, Date, Span };

  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T v) {
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Int;
      i_ = static_cast<std::int64_t>(v);
    } else {
      kind_ = Kind::UInt;
      u_ = static_cast<std::uint64_t>(v);
    }
  }
  FormatArg(bool v) : kind_(Kind::Bool), i_(v ? 1 : 0) {}
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}
  FormatArg(float v) : kind_(Kind::Float), d_(v) {}
  FormatArg(const char* v) : kind_(v ? Kind::Text : Kind::Null), s_(v ? v : "") {}
  FormatArg(std::string v) : kind_(Kind::Text), s_(std::move(v)) {}
  FormatArg(std::string_view v) : kind_(Kind::Text), s_(v) {}
  FormatArg(const std::optional<std::string>& v) : kind_(v ? Kind::Text : Kind::Null), s_(v.value_or("")) {}
  FormatArg(DateTimeOffset v) : kind_(Kind::Date), date_(v) {}
  FormatArg(TimeSpan v) : kind_(Kind::Span), span_(v) {}

  Kind kind() const { return kind_; }
  bool IsNumber() const { return kind_ == Kind::Int || kind_ == Kind::UInt || kind_ == Kind::Double || kind_ == Kind::Float; }
  // The number as a double (0 for what is not a number).
  double AsDouble() const;
  std::int64_t AsInt() const { return i_; }
  std::uint64_t AsUInt() const { return u_; }
  const std::string& AsText() const { return s_; }
  DateTimeOffset AsDate() const { return date_; }
  TimeSpan AsSpan() const { return span_; }

 private:
  Kind kind_ = Kind::Null;
  std::int64_t i_ = 0;
  std::uint64_t u_ = 0;
  double d_ = 0;
  std::string s_;
  DateTimeOffset date_;
  TimeSpan span_;
};

class CompositeFormat {
 public:
  static std::string Format(std::string_view format, std::span<const FormatArg> args);
  template <class... A>
  static std::string Format(std::string_view format, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return Format(format, std::span<const FormatArg>(list.data(), list.size()));
  }

  // A date by a custom or one-letter standard pattern; a bad pattern gives none.
  static std::optional<std::string> TryFormatDate(const DateTimeOffset& date, std::string_view pattern);
  // A duration by a custom pattern ("hh\:mm\:ss") or "c"; a bad pattern gives none.
  static std::optional<std::string> TryFormatSpan(TimeSpan span, std::string_view pattern);
  // As the two above, writing the pattern itself when it does not parse.
  static std::string FormatDate(const DateTimeOffset& date, std::string_view pattern);
  static std::string FormatSpan(TimeSpan span, std::string_view pattern);

  // value rounded to `digits` decimals, ties to the even neighbour.
  static double RoundHalfEven(double value, int digits);
};

}  // namespace core
