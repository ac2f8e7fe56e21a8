/*
 * Splits the magnitude into whole units and a two-digit remainder, then writes only the decimals
 * needed.
 */
#include "widget/PriceFormat.h"

namespace widget {

std::string PriceFormat::Text(std::int64_t hundredths) {
  const bool negative = hundredths < 0;
  // Unsigned magnitude: the lowest int64 has no positive counterpart.
  const std::uint64_t magnitude =
      negative ? std::uint64_t(0) - static_cast<std::uint64_t>(hundredths) : static_cast<std::uint64_t>(hundredths);
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / 100);
  const std::uint64_t cents = magnitude % 100;
  if (cents != 0) {
    text += '.';
    // The tens digit is written even when it is 0, so 605 reads "6.05".
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

}  // namespace widget
