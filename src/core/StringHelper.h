// Fills the numbered placeholders {0}, {1}, ... of a text from a list of arguments,
// as mail texts fill their parameters. A placeholder whose number is not below the
// number of arguments stays as it is; anything else in braces ("{x}") is plain text.
//
//   core::StringHelper::Format("{0}-{1}-{2}", std::vector<std::string>{"a", "b"});  // "a-b-{2}"
//
// Arguments are written in their own text form (numbers as the platform prints
// them, true as "True"). This is not the composite formatter of table texts: no
// alignment or format specifiers.
#pragma once

#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/StringConvert.h"

namespace core {

class StringHelper {
 public:
  // `args`: any list (vector, span, array) of values with a text form of their own.
  template <std::ranges::input_range Args>
  static std::string Format(std::string_view input, const Args& args) {
    if (input.empty()) return std::string();
    std::vector<std::string> texts;
    for (const auto& arg : args) texts.push_back(ConvertAnyToString(arg));
    return FormatTexts(input, texts);
  }

  // "" for a missing value (a null text), else the value's own text form.
  template <detail_StringConvert::HasOwnText T>
  static std::string ConvertAnyToString(const T& value) {
    return detail_StringConvert::OwnText(value);
  }

 private:
  static std::string FormatTexts(std::string_view input, std::span<const std::string> args);
};

}  // namespace core
