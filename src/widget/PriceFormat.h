// The one text of a cash price held in hundredths of the currency unit: the
// decimals the price has and no more, so 99 reads "0.99", 150 "1.5", 600 "6".
//
//   priceText->SetText(widget::PriceFormat::Text(row.Price));
#pragma once

#include <cstdint>
#include <string>

namespace widget {

class PriceFormat {
 public:
  static std::string Text(std::int64_t hundredths);
};

}  // namespace widget
