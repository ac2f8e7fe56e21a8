// The shared text formats every screen uses: texts by key from the SystemTip
// and ServerTip rows (a missing row shows its key), plain numbers, money and
// item counts with unit words, power, attribute names and values, names by
// pattern, elapsed and remaining times, dates, colour markup and links. All
// wording is table content; these choose the key, the scaling, the rounding
// and the arguments. Texts from tables go through the one composite formatter
// (core/CompositeFormat.h), so a broken placeholder shows as written.
//
//   player::UITextHelper::GetMoney(12345);          // "BigMoneyFormat1" with 1.23
//   player::UITextHelper::GetFight(123456);         // "FightFormat_0" with 12.345
//   player::BigNumberHelper::Format(-12000, true);  // "-12K" with the built-in units
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CompositeFormat.h"

namespace config {
class Item;
enum class SystemTipID : std::int32_t;
}  // namespace config

namespace player {

class AttrCell;

class UITextHelper {
 public:
  static constexpr std::int64_t W_UNIT = 10000;
  static constexpr std::int64_t TEN_W_UNIT = 100000;
  static constexpr std::int64_t Y_UNIT = 100000000;
  static constexpr std::int64_t Z_UNIT = 1000000000000LL;
  static constexpr std::int64_t J_UNIT = 10000000000000000LL;
  static constexpr std::int64_t Units[4] = {100000, 100000000, 1000000000000LL, 10000000000000000LL};
  static constexpr std::int64_t UnitsDiv[4] = {10000, 100000000, 1000000000000LL, 10000000000000000LL};

  // ---- Texts by key ----
  static std::string GetStr(std::string_view key);
  // The row's text formatted with the arguments; the bare key without a row.
  static std::string GetStrArgs(std::string_view key, std::span<const core::FormatArg> args);
  template <class A0, class... A>
  static std::string GetStr(std::string_view key, const A0& a0, const A&... args) {
    const core::FormatArg list[] = {core::FormatArg(a0), core::FormatArg(args)...};
    return GetStrArgs(key, list);
  }
  // The text of an id's row (the id's name is its key, worked out once per id).
  static std::string GetStr(config::SystemTipID id);
  static const std::string& TipKey(config::SystemTipID id);
  static std::string GetServerStr(std::string_view key);
  static bool HasStr(std::string_view key);

  // ---- Numbers, money, items ----
  static std::string GetNum(std::int64_t itemNum) { return std::to_string(itemNum); }
  static std::string GetMoney(std::int64_t value);
  static std::string GetMoneyUnitConversion(std::int64_t value);
  static std::string GetMoney(double value, bool isRounding);
  static std::string GetItemNumCore(std::int64_t value);
  static std::string GetConsumeItem(std::int64_t value) { return GetItemNumCore(value); }
  static std::string GetAwardTipItemNum(std::int64_t value) { return "+" + GetItemNumCore(value); }
  static std::string GetAwardShowItemNum(std::int64_t value) { return "x" + GetItemNumCore(value); }
  static std::string GetItemNum(std::int32_t itemID, std::int64_t num);
  static std::string GetItemNum(const config::Item& item, std::int64_t num);

  // ---- Power ----
  static std::string GetFight(double force, std::string_view format);
  static std::string GetFight(std::int64_t force);
  static std::string GetStudentAndPetFight(std::int64_t force);
  static std::string GetTipFight(double force);
  static std::string GetDamage(double damage) { return GetFight(damage, "{0:f0}"); }

  // ---- Names ----
  static std::string GetLevel(std::int32_t level, bool isHeroAltar);
  static std::string GetHeroName(const std::string& name, std::int32_t grade);
  static std::string GetRaceName(std::int32_t race);
  static std::string GetQualityName(std::int32_t rank);
  static std::string GetHeroStarQualityName(std::int32_t star, std::int32_t rare);
  static std::string GetCareerName(std::int32_t careerType);
  static std::string GetEquipTypeName(std::int32_t equipType);
  static std::string GetRaceStarName(std::int32_t race, std::int32_t star);
  static std::string GetQualityColor(std::int32_t quality, const std::string& content);

  // ---- Attributes ----
  static std::string GetAttrName(std::string_view attrName, bool showAll);
  static std::string GetAttrName(std::int32_t attrType, bool showAll);
  static std::string GetAttrValue(std::string_view attrName, const core::FormatArg& value);
  static std::string GetAttrValue(std::int32_t attrType, const core::FormatArg& value);
  static std::string GetAttrValueByAttrIdx(std::int32_t attrIdx, const core::FormatArg& value);
  static bool IsMixedAttr(std::int32_t attrIdx);
  static bool IsMixedBaseAttr(std::int32_t attrIdx);
  static std::string GetMixedAttrName(std::int32_t attrIdx, bool showAll);
  static std::string GetMixedAttrValue(std::int32_t attrIdx, const core::FormatArg& value);
  static bool IsEquipAwakenAttr(std::int32_t attrIdx);
  static std::string GetEquipAwakenAttrName(std::int32_t attrIdx, bool showAll);
  static std::string GetEquipAwakenAttrValue(std::int32_t attrIdx, const core::FormatArg& value);
  static std::string GetAttrStr(const AttrCell& cell);
  static std::string GetAttrText(const std::vector<AttrCell>& cells);

  // ---- Times (seconds; now is the server clock) ----
  static std::string GetTimeStampWithDuration(std::int64_t seconds);
  static std::string GetTimeStamp(std::int64_t timestamp);
  static std::string GetTimeStamp_Speed(std::int64_t seconds);
  static std::string GetTimeStamp_Common(std::int64_t seconds);
  static std::string GetExpiredTimeStamp(std::int64_t expiredTime);
  static std::string GetDateHHMMSS(std::int32_t timeStamp);

  // ---- Markup ----
  static std::string ChangeColor(const std::string& str, const std::string& color);
  static std::string GetRichTextClickString(const std::string& txt, const std::string& colorHex);

  // The server clock's Unix seconds the times count from; tests may replace it.
  static std::int64_t (*Now)();
};

// Short tips named by a SystemTipID: the row's text (the id's name without a
// row), shown as a floating tip unless it is empty. The tip itself is the
// dialog framework's; the start-up installs it as ShowTip.
class SystemTipHelper {
 public:
  static void Show(config::SystemTipID key);
  // With a row, its text formatted with the arguments; without one, the bare name.
  static void ShowArgs(config::SystemTipID key, std::span<const core::FormatArg> args);
  template <class A0, class... A>
  static void Show(config::SystemTipID key, const A0& a0, const A&... args) {
    const core::FormatArg list[] = {core::FormatArg(a0), core::FormatArg(args)...};
    ShowArgs(key, list);
  }
  static inline std::function<void(const std::string&)> ShowTip;
};

class BigNumberHelper {
 public:
  // The value with the unit of its power of the carry base ("12K"); "-" for a
  // negative value, "+" with withPlus for one of at least 1.
  static std::string Format(std::int64_t value, bool withPlus);
};

}  // namespace player
