/*
 * Implements the list helpers that are not templates: flat (id, count) lists become item values,
 * repeated ids are merged, costs are tested and small numbers are written in Chinese. The pair
 * loops step by two and share one end test. Merging searches a vector of entries linearly, which
 * keeps first-seen order and suits short lists.
 */
#include "item/ListTool.h"

#include "item/ItemHelper.h"

namespace item {

namespace detail_ListTool {
constexpr const char* kDigits[10] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr const char* kTen = "十";
}  // namespace detail_ListTool

std::vector<ItemWrapInfo> ListTool::GetItemList(const std::vector<std::int32_t>& itemValue) {
  std::vector<ItemWrapInfo> out;
  // Testing i + 1 drops a trailing odd element and also holds for an empty list, where size() - 1
  // would wrap around.
  for (std::size_t i = 0; i + 1 < itemValue.size(); i += 2) out.emplace_back(itemValue[i], itemValue[i + 1]);
  return out;
}

std::vector<ItemWrapInfo> ListTool::GetItemList(const std::vector<std::int64_t>& itemValue) {
  std::vector<ItemWrapInfo> out;
  for (std::size_t i = 0; i + 1 < itemValue.size(); i += 2) {
    // Keeps the low 32 bits by way of unsigned types: (7 << 32) | 1001 becomes 1001.
    const auto id = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(itemValue[i])));
    out.emplace_back(id, itemValue[i + 1]);
  }
  return out;
}

std::vector<ItemWrapInfo> ListTool::GetRemovalItemList(const std::vector<std::int32_t>& itemValue) {
  OrderedMap<std::int32_t, std::int64_t> sums;
  for (std::size_t i = 0; i + 1 < itemValue.size(); i += 2) {
    // Skipped before the search, so an id that has only zero counts gets no entry.
    if (itemValue[i + 1] == 0) continue;
    auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& e) { return e.first == itemValue[i]; });
    if (it == sums.end())
      sums.emplace_back(itemValue[i], itemValue[i + 1]);
    else
      it->second += itemValue[i + 1];
  }
  std::vector<ItemWrapInfo> out;
  out.reserve(sums.size());
  for (const auto& [id, count] : sums) out.emplace_back(id, count);
  return out;
}

bool ListTool::CheckCanUp(core::GameAgentBase& agent, OrderedMap<std::int32_t, std::int64_t>& needItems,
                          const std::vector<std::int32_t>& addOne) {
  // The sums are written before the test, so they stay in the caller's map even when the answer is
  // false; repeating a call with the same addOne adds its cost again.
  for (std::size_t i = 0; i + 1 < addOne.size(); i += 2) {
    const std::int32_t id = addOne[i], count = addOne[i + 1];
    if (count == 0) continue;
    auto it = std::find_if(needItems.begin(), needItems.end(), [id](const auto& e) { return e.first == id; });
    if (it == needItems.end())
      needItems.emplace_back(id, count);
    else
      it->second += count;
  }
  // Tests the whole map, including ids added by earlier calls.
  for (const auto& [id, amount] : needItems) {
    if (ItemHelper::GetMoneyNum(agent, id) < amount) return false;
  }
  return true;
}

std::string ListTool::NumberToChinese(int number) {
  using detail_ListTool::kDigits;
  using detail_ListTool::kTen;
  if (number < 0 || number > 99) return {};
  if (number < 10) return kDigits[number];
  // 10 to 19 start with the ten sign alone and round tens end with it: 15 is "十五", 35 is "三十五", 40
  // is "四十".
  std::string text = number < 20 ? std::string() : std::string(kDigits[number / 10]);
  text += kTen;
  if (number % 10 != 0) text += kDigits[number % 10];
  return text;
}

}  // namespace item
