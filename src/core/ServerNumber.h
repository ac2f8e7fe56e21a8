// The one checked conversion for a number the server sent that becomes a size, an
// index, a loop bound, a duration or a narrower integer: a value outside the range
// asked for (or NaN, or an infinity) is refused with a logged warning that names
// what it was for, and the caller drops what it was doing with it.
//
//   auto seats = core::ServerNumber::To<std::size_t>(hero.Seat, "idle seat", 1, maxSeats);
//   if (!seats) return;                                   // "[ServerNumber] idle seat 9999 refused ..."
//   std::int32_t count = core::ServerNumber::Or<std::int32_t>(addition, 0, "free count");
//   std::int64_t total = core::ServerNumber::HeldSum(total, item.Num);   // no overflow
//   label->SetText(std::to_string(core::ServerNumber::HeldForDisplay<std::int64_t>(gold)));  // silent
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace core {

class ServerNumber {
 public:
  // `value` as `T` when it lies in [lo, hi] (a floating value truncated toward zero first);
  // otherwise nothing, with the refusal logged.
  template <std::integral T, class From>
  requires(std::is_arithmetic_v<From>) static std::optional<T> To(From value, std::string_view what,
                                                                  T lo = std::numeric_limits<T>::lowest(),
                                                                  T hi = std::numeric_limits<T>::max()) {
    if constexpr (std::is_floating_point_v<From>) {
      const double v = static_cast<double>(value);
      // The bounds are compared as doubles: 2^63 and above can not be held by an int64.
      if (!std::isfinite(v) || std::trunc(v) < static_cast<double>(lo) || std::trunc(v) > static_cast<double>(hi) ||
          std::trunc(v) >= 9223372036854775808.0) {
        Refuse(what, v, static_cast<double>(lo), static_cast<double>(hi));
        return std::nullopt;
      }
      return static_cast<T>(std::trunc(v));
    } else {
      if (!std::in_range<T>(value) || std::cmp_less(value, lo) || std::cmp_greater(value, hi)) {
        Refuse(what, value, lo, hi);
        return std::nullopt;
      }
      return static_cast<T>(value);
    }
  }

  // The same with a fallback for the refused value.
  template <std::integral T, class From>
  requires(std::is_arithmetic_v<From>) static T
      Or(From value, T fallback, std::string_view what, T lo = std::numeric_limits<T>::lowest(),
         T hi = std::numeric_limits<T>::max()) {
    return To<T>(value, what, lo, hi).value_or(fallback);
  }

  // A position into a container of `size` entries: [0, size).
  template <class From>
  requires(std::is_arithmetic_v<From>) static std::optional<std::size_t> Index(From value, std::size_t size,
                                                                               std::string_view what) {
    if (size == 0) {
      Refuse(what, value, 0, -1);
      return std::nullopt;
    }
    return To<std::size_t>(value, what, 0, size - 1);
  }

  // A figure shown as text (not a size, index or bound): truncated toward zero and held at the
  // ends of `T` (an infinity at its end, NaN as 0), with nothing logged, since a screen that
  // shows a huge figure redraws it every frame.
  template <std::integral T, class From>
  requires(std::is_arithmetic_v<From>) static T HeldForDisplay(From value) noexcept {
    using L = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<From>) {
      const double v = std::trunc(static_cast<double>(value));
      if (std::isnan(v)) return 0;
      // 2^digits is one past the top of `T` and exact as a double; lowest() is exact too.
      if (v >= 2.0 * static_cast<double>(T{1} << (L::digits - 1))) return L::max();
      if (v <= static_cast<double>(L::lowest())) return L::lowest();
      return static_cast<T>(v);
    } else {
      if (std::in_range<T>(value)) return static_cast<T>(value);
      return std::cmp_less(value, 0) ? L::lowest() : L::max();
    }
  }

  // Sums, differences and products of server numbers held at the ends of the range of `T`
  // instead of overflowing (a total of counts, a time plus a duration, a count times a multiple).
  template <std::integral T>
  static T HeldSum(T a, T b) {
    T r;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b < 0 ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
  }
  template <std::integral T>
  static T HeldDifference(T a, T b) {
    T r;
    if (!__builtin_sub_overflow(a, b, &r)) return r;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
  }
  template <std::integral T>
  static T HeldProduct(T a, T b) {
    T r;
    if (!__builtin_mul_overflow(a, b, &r)) return r;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
  }

  // Refusals logged so far by this process (the storm reads it to tell refusals from faults).
  static std::uint64_t Refusals();

 private:
  static void Refuse(std::string_view what, double value, double lo, double hi);
  template <class V, class L, class H>
  static void Refuse(std::string_view what, V value, L lo, H hi) {
    if constexpr (std::is_floating_point_v<V>) {
      Refuse(what, static_cast<double>(value), static_cast<double>(lo), static_cast<double>(hi));
    } else {
      RefuseInteger(what, static_cast<long double>(value), static_cast<long double>(lo), static_cast<long double>(hi));
    }
  }
  static void RefuseInteger(std::string_view what, long double value, long double lo, long double hi);
};

}  // namespace core
