/*
 * Builds display text from text keys, numbers, attributes and times. A typical getter chooses a
 * key, scales its number and passes both to GetStr, which reads the system tip table through Tip;
 * a missing row or an unloaded table yields the key itself in place of the text. Large numbers are
 * matched against thresholds from the largest down, then scaled and cut. Attribute getters read
 * their own tables and fall back to the raw name or number. The tip helpers hand finished text to
 * the ShowTip callback.
 */
#include "player/UITextHelper.h"

#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "config/AdditionAttrTypeTable.h"
#include "config/AttributeTextTable.h"
#include "config/EquipAwakeRefineAttrTable.h"
#include "config/ItemTable.h"
#include "config/ServerTipTable.h"
#include "config/SystemTipID.h"
#include "config/SystemTipTable.h"
#include "core/EnumTraits.h"
#include "core/GameTime.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/ActivityPages.h"
#include "data/params/Player.h"
#include "data/params/SocialMail.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/RichText.h"
#include "player/AttrConfigHelper.h"

namespace player {

// The clock behind GetTimeStamp and GetExpiredTimeStamp; pointing it at another function moves
// both.
std::int64_t (*UITextHelper::Now)() = &net::ServerTimeHelper::unixTime;

namespace detail_UITextHelper {

// The row of a text to show (a key without one is noted by the table); `probe` looks only.
const config::SystemTip* Tip(std::string_view key, std::size_t args = 0, bool probe = false) {
  auto& table = config::SystemTipTable::Instance();
  if (!table.IsLoaded()) return nullptr;
  return probe ? table.GetRecord(std::string(key)) : table.Lookup(key, args);
}

// Money rows, from the largest: threshold, key, divisor, decimals parameter.
struct MoneyRow {
  // The row begins here, which need not be its divisor: BigMoneyFormat4 starts at 10^11 but
  // divides by 10^8, so its smallest figure is 1000.
  double threshold;
  const char* key;
  double divisor;
  // An address and not a copy, because the rows are built once while the parameter is read at each
  // call.
  const std::int32_t* decimals;
};
const MoneyRow* MoneyRows() {
  namespace P = config::ClientParameterTable;
  // Money takes the first row whose threshold is reached, so a smaller one placed earlier would
  // catch the larger amounts. Its loop bound of 6 and the start index of 1 also depend on this
  // list.
  static const MoneyRow rows[] = {
      {1e16, "BigMoneyFormat6", 1e16, &P::Decimal_BigMoneyFormat6}, {1e12, "BigMoneyFormat5", 1e12, &P::Decimal_BigMoneyFormat5},
      {1e11, "BigMoneyFormat4", 1e8, &P::Decimal_BigMoneyFormat4},  {1e8, "BigMoneyFormat3", 1e8, &P::Decimal_BigMoneyFormat3},
      {1e7, "BigMoneyFormat2", 1e4, &P::Decimal_BigMoneyFormat2},   {1e4, "BigMoneyFormat1", 1e4, &P::Decimal_BigMoneyFormat1},
  };
  return rows;
}

// firstRow: 0 with the 10^16 row, 1 without it.
std::string Money(double value, double magnitude, int firstRow, std::string* below) {
  const MoneyRow* rows = MoneyRows();
  for (int i = firstRow; i < 6; ++i) {
    if (magnitude < rows[i].threshold) continue;
    // The parameter is a scale factor, not a count of digits: 100 keeps two decimals, and 0 is
    // read as 1 so that nothing divides by zero.
    const double c = *rows[i].decimals == 0 ? 1.0 : static_cast<double>(*rows[i].decimals);
    // With a factor of 100, 12345678 in the BigMoneyFormat2 row becomes 123456.78, is floored to
    // 123456 and shows 1234.56. The small addend rescues a product that falls a hair under a whole
    // number. Floor goes downwards, so -12345678 shows -1234.57.
    const double shown = std::floor(value / rows[i].divisor * c + 0.0000001) / c;
    return UITextHelper::GetStr(rows[i].key, shown);
  }
  return *below;
}

// Converting before negating gives the lowest int64 its magnitude of 2^63, which the integer type
// cannot hold.
double Magnitude(std::int64_t v) { return v < 0 ? -static_cast<double>(v) : static_cast<double>(v); }

// "{0:0.00000}" of the value, cut to its first six characters (a truncation).
std::string CutFight(double v) {
  std::string text = core::CompositeFormat::Format("{0:0.00000}", v);
  // The dot and a minus sign count towards the six: 1234.56789 gives 1234.5 and -12.34567 gives
  // -12.34.
  if (text.size() > 6) text.resize(6);
  return text;
}

std::string FightText(int index, double scaled) {
  // Reading the cut text back as a number drops its padding: 1.5000 reaches the format as 1.5.
  const float value = std::strtof(CutFight(scaled).c_str(), nullptr);
  return UITextHelper::GetStr(core::CompositeFormat::Format("FightFormat_{0}", index), value);
}

// The text of a pattern key formatted with a number gives the key of a name.
std::string NameByPattern(std::string_view patternKey, std::int64_t number) {
  // The inner lookup produces a key and the outer one its text: a pattern of Name{0} with 3 would
  // look up Name3. Without a pattern row, both steps return patternKey itself.
  return UITextHelper::GetStr(UITextHelper::GetStr(patternKey, number));
}

const config::AttributeText* AttributeByIndex(std::int32_t attrIdx) {
  auto& table = config::AttributeTextTable::Instance();
  return table.IsLoaded() ? table.GetByType(attrIdx) : nullptr;
}

const config::AttributeText* AttributeByName(std::string_view name) {
  auto& table = config::AttributeTextTable::Instance();
  return table.IsLoaded() ? table.Get(std::string(name)) : nullptr;
}

std::string AttrValueOf(const config::AttributeText* row, const core::FormatArg& value) {
  if (row && !row->ValueStyle1.empty()) {
    if (row->IsAbs) return UITextHelper::GetFight(value.AsDouble(), "{0:f0}");
    return core::CompositeFormat::Format(row->ValueStyle1, value);
  }
  return core::CompositeFormat::Format("{0}", value);
}

const config::AdditionAttrType* Mixed(std::int32_t attrIdx) {
  auto& table = config::AdditionAttrTypeTable::Instance();
  return table.IsLoaded() ? table.Get(attrIdx) : nullptr;
}

const config::EquipAwakeRefineAttr* Awaken(std::int32_t attrIdx) {
  auto& table = config::EquipAwakeRefineAttrTable::Instance();
  return table.IsLoaded() ? table.Get(attrIdx) : nullptr;
}

std::string NameOrAll(const std::string& name, bool showAll) {
  return showAll ? UITextHelper::GetStr("MasterAttrName", name) : name;
}

}  // namespace detail_UITextHelper

std::string UITextHelper::GetStr(std::string_view key) {
  const config::SystemTip* row = detail_UITextHelper::Tip(key);
  return row ? row->Content : std::string(key);
}

std::string UITextHelper::GetStrArgs(std::string_view key, std::span<const core::FormatArg> args) {
  const config::SystemTip* row = detail_UITextHelper::Tip(key, args.size());
  return row ? core::CompositeFormat::Format(row->Content, args) : std::string(key);
}

const std::string& UITextHelper::TipKey(config::SystemTipID id) {
  static std::unordered_map<std::int32_t, std::string> names;
  const auto value = static_cast<std::int32_t>(id);
  auto it = names.find(value);
  if (it == names.end()) {
    auto name = core::EnumName(id);
    // An id without an enum name uses its decimal number as the key. The returned reference stays
    // valid as the map grows, since unordered_map does not move its elements on a rehash.
    it = names.emplace(value, name ? std::string(*name) : std::to_string(value)).first;
  }
  return it->second;
}

std::string UITextHelper::GetStr(config::SystemTipID id) { return GetStr(TipKey(id)); }

std::string UITextHelper::GetServerStr(std::string_view key) {
  auto& table = config::ServerTipTable::Instance();
  return table.IsLoaded() ? table.Get(key) : std::string(key);
}

bool UITextHelper::HasStr(std::string_view key) { return detail_UITextHelper::Tip(key, 0, true) != nullptr; }

std::string UITextHelper::GetMoney(std::int64_t value) {
  std::string below = std::to_string(value);
  // Starting at row 1 leaves 3e16 in the 10^12 row as 30000, where GetMoneyUnitConversion shows it
  // as 3 in the 10^16 row.
  return detail_UITextHelper::Money(static_cast<double>(value), detail_UITextHelper::Magnitude(value), 1, &below);
}

std::string UITextHelper::GetMoneyUnitConversion(std::int64_t value) {
  std::string below = std::to_string(value);
  return detail_UITextHelper::Money(static_cast<double>(value), detail_UITextHelper::Magnitude(value), 0, &below);
}

std::string UITextHelper::GetMoney(double value, bool isRounding) {
  std::string below;
  if (std::isnan(value) || std::isinf(value)) {
    below = core::CompositeFormat::Format("{0}", value);
  } else if (value == std::trunc(value) || isRounding) {
    // A whole figure beyond the int64 (a server's sum) is shown held at its ends, silently: the
    // screens redraw it every frame.
    below = core::CompositeFormat::Format("{0}", core::ServerNumber::HeldForDisplay<std::int64_t>(value));
  } else {
    below = core::CompositeFormat::Format("{0}", core::CompositeFormat::RoundHalfEven(value, 1));
  }
  return detail_UITextHelper::Money(value, std::fabs(value), 1, &below);
}

std::string UITextHelper::GetItemNumCore(std::int64_t value) {
  const double m = detail_UITextHelper::Magnitude(value);
  std::string text;
  if (m < 10000) {
    text = std::to_string(value);
  } else {
    const bool big = m >= 100000000;
    const float divisor = big ? 100000000.0f : 10000.0f;
    const std::int32_t c =
        config::ClientParameterTable::Decimal_BigItemFormat == 0 ? 1 : config::ClientParameterTable::Decimal_BigItemFormat;
    // Single precision, as the counts were always computed: 99999999 rounds up to 10^8 first.
    const float scaled = std::floor(static_cast<float>(value) / divisor * static_cast<float>(c));
    // With a factor of 10, 123456 gives 12.3456, then 123 after the floor, and shows 12.3; -123456
    // is floored to -124 and shows -12.4 inside the colour tag added below.
    const double shown = static_cast<double>(scaled) / c;
    text = GetStr(big ? "BigItemFormat2" : "BigItemFormat", shown);
  }
  return value < 0 ? ChangeColor(text, "#f74646") : text;
}

std::string UITextHelper::GetItemNum(std::int32_t itemID, std::int64_t num) {
  auto& table = config::ItemTable::Instance();
  const config::Item* row = table.IsLoaded() ? table.Get(itemID) : nullptr;
  return row ? GetItemNum(*row, num) : std::to_string(num);
}

std::string UITextHelper::GetItemNum(const config::Item& item, std::int64_t num) {
  // Bag items of other groups fall through to the plain digits, as does any type that is not
  // money.
  if (item.Type == pbproto::ItemType::ItemBag &&
      (item.GroupType == config::ItemGroupType::Prop || item.GroupType == config::ItemGroupType::Piece))
    return GetConsumeItem(num);
  if (item.Type == pbproto::ItemType::ItemMoney) return GetMoney(num);
  return core::CompositeFormat::Format("{0}", num);
}

std::string UITextHelper::GetFight(double force, std::string_view format) {
  for (int i = 3; i >= 0; --i) {
    // The absolute value lets a large negative number be shortened too, unlike the int64 overload,
    // which compares the signed number and writes negatives in full. The index picks the
    // threshold, the divisor and the FightFormat text together, and the caller's format serves
    // only below the lowest threshold.
    if (std::fabs(force) >= static_cast<double>(Units[i]))
      return detail_UITextHelper::FightText(i, force / static_cast<double>(UnitsDiv[i]));
  }
  return core::CompositeFormat::Format(format, force);
}

std::string UITextHelper::GetFight(std::int64_t force) {
  for (int i = 3; i >= 0; --i) {
    if (force >= Units[i])
      return detail_UITextHelper::FightText(i, static_cast<double>(force) / static_cast<double>(UnitsDiv[i]));
  }
  return std::to_string(force);
}

std::string UITextHelper::GetStudentAndPetFight(std::int64_t force) {
  for (int i = 3; i >= 0; --i) {
    // The divisor doubles as the threshold here, so a unit starts as soon as the scaled figure
    // reaches 1; GetFight goes by Units instead.
    if (force >= UnitsDiv[i])
      return detail_UITextHelper::FightText(i, static_cast<double>(force) / static_cast<double>(UnitsDiv[i]));
  }
  return std::to_string(force);
}

std::string UITextHelper::GetTipFight(double force) {
  for (int i = 3; i >= 0; --i) {
    if (force >= static_cast<double>(Units[i])) {
      // The cut text is passed on as it is, so trailing zeros remain: 1.5000 stays 1.5000, where
      // FightText would make it 1.5.
      const std::string cut = detail_UITextHelper::CutFight(force / static_cast<double>(UnitsDiv[i]));
      return GetStr(core::CompositeFormat::Format("TipFightFormat_{0}", i), cut);
    }
  }
  return core::CompositeFormat::Format("{0:f0}", force);
}

std::string UITextHelper::GetLevel(std::int32_t level, bool isHeroAltar) {
  return GetStr(isHeroAltar ? "LevelTextOfAltar" : "LevelText", level);
}

std::string UITextHelper::GetHeroName(const std::string& name, std::int32_t grade) {
  if (grade < 1) return name;
  return core::CompositeFormat::Format("{0} +{1}", name, grade);
}

std::string UITextHelper::GetRaceName(std::int32_t race) { return detail_UITextHelper::NameByPattern("RaceNameFormat", race); }
std::string UITextHelper::GetQualityName(std::int32_t rank) {
  return detail_UITextHelper::NameByPattern("QulityNameFormat", rank);
}
std::string UITextHelper::GetHeroStarQualityName(std::int32_t star, std::int32_t rare) {
  // Star and rare act only through their sum, so star 3 with rare 2 and star 4 with rare 1 share a
  // name. Widening first keeps the addition from overflowing.
  return detail_UITextHelper::NameByPattern("StarQualityFormat", static_cast<std::int64_t>(star) + rare);
}
std::string UITextHelper::GetCareerName(std::int32_t careerType) {
  return detail_UITextHelper::NameByPattern("CareerNameFormat", careerType);
}
std::string UITextHelper::GetEquipTypeName(std::int32_t equipType) {
  return detail_UITextHelper::NameByPattern("EquipTypeNameFormat", equipType);
}
std::string UITextHelper::GetRaceStarName(std::int32_t race, std::int32_t star) {
  return GetRaceName(race) + GetStr("XStar", star);
}
std::string UITextHelper::GetQualityColor(std::int32_t quality, const std::string& content) {
  // The first lookup turns the quality into the key of a colour text and the second places content
  // in it. If that key has no row, the key is shown in place of content.
  return GetStr(GetStr("QualityColorFormat", quality), content);
}

std::string UITextHelper::GetAttrName(std::string_view attrName, bool showAll) {
  const config::AttributeText* row = detail_UITextHelper::AttributeByName(attrName);
  if (!row) return std::string(attrName);
  return detail_UITextHelper::NameOrAll(row->Name, showAll);
}

std::string UITextHelper::GetAttrName(std::int32_t attrType, bool showAll) {
  return GetAttrName(AttrConfigHelper::AttrName(attrType), showAll);
}

std::string UITextHelper::GetAttrValue(std::string_view attrName, const core::FormatArg& value) {
  return detail_UITextHelper::AttrValueOf(detail_UITextHelper::AttributeByName(attrName), value);
}

std::string UITextHelper::GetAttrValue(std::int32_t attrType, const core::FormatArg& value) {
  return GetAttrValue(AttrConfigHelper::AttrName(attrType), value);
}

std::string UITextHelper::GetAttrValueByAttrIdx(std::int32_t attrIdx, const core::FormatArg& value) {
  return detail_UITextHelper::AttrValueOf(detail_UITextHelper::AttributeByIndex(attrIdx), value);
}

bool UITextHelper::IsMixedAttr(std::int32_t attrIdx) { return detail_UITextHelper::Mixed(attrIdx) != nullptr; }
bool UITextHelper::IsMixedBaseAttr(std::int32_t attrIdx) {
  const config::AdditionAttrType* row = detail_UITextHelper::Mixed(attrIdx);
  return row && row->IsBaseAttr > 0;
}
std::string UITextHelper::GetMixedAttrName(std::int32_t attrIdx, bool showAll) {
  const config::AdditionAttrType* row = detail_UITextHelper::Mixed(attrIdx);
  return row ? detail_UITextHelper::NameOrAll(row->Name, showAll) : std::to_string(attrIdx);
}
std::string UITextHelper::GetMixedAttrValue(std::int32_t attrIdx, const core::FormatArg& value) {
  const config::AdditionAttrType* row = detail_UITextHelper::Mixed(attrIdx);
  // The style is only GetFight's fallback format, so it applies below the lowest unit threshold;
  // GetEquipAwakenAttrValue applies its style whatever the size of the value.
  if (row && !row->ValueStyle.empty()) return GetFight(value.AsDouble(), row->ValueStyle);
  return core::CompositeFormat::Format("{0}", value);
}
bool UITextHelper::IsEquipAwakenAttr(std::int32_t attrIdx) { return detail_UITextHelper::Awaken(attrIdx) != nullptr; }
std::string UITextHelper::GetEquipAwakenAttrName(std::int32_t attrIdx, bool showAll) {
  const config::EquipAwakeRefineAttr* row = detail_UITextHelper::Awaken(attrIdx);
  return row ? detail_UITextHelper::NameOrAll(row->Name, showAll) : std::to_string(attrIdx);
}
std::string UITextHelper::GetEquipAwakenAttrValue(std::int32_t attrIdx, const core::FormatArg& value) {
  const config::EquipAwakeRefineAttr* row = detail_UITextHelper::Awaken(attrIdx);
  if (row && !row->ValueStyle.empty()) return core::CompositeFormat::Format(row->ValueStyle, value);
  return core::CompositeFormat::Format("{0}", value);
}

std::string UITextHelper::GetAttrStr(const AttrCell& cell) {
  // A null stays a null argument, and an Int cell is turned from its stored value into an int64 so
  // that it formats as a whole number.
  const core::FormatArg before = cell.before.IsNull() ? core::FormatArg()
                                 : cell.before.kind == AttrValue::Kind::Int
                                     ? core::FormatArg(core::ServerNumber::HeldForDisplay<std::int64_t>(cell.before.value))
                                     : core::FormatArg(cell.before.value);
  return GetStr("MasterAttrName2", GetAttrName(cell.name, false), GetAttrValue(cell.name, before));
}

std::string UITextHelper::GetAttrText(const std::vector<AttrCell>& cells) {
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ' ';
    out += GetAttrStr(cells[i]);
  }
  return out;
}

std::string UITextHelper::GetTimeStampWithDuration(std::int64_t t) {
  // Bounds are inclusive, so 3600 reads as 60 minutes and 3601 as 1 hour. Zero and negative ages,
  // from a timestamp ahead of the clock, take the one-minute text.
  if (t <= 60) return GetStr("TimeStampOneMinute");
  if (t <= 3600) return GetStr("TimeStampMinutes", t / 60);
  if (t <= 86400) return GetStr("TimeStampHours", t / 3600);
  if (t <= 604800) return GetStr("TimeStampDays", t / 86400);
  return GetStr("TimeStampSevenDays");
}

std::string UITextHelper::GetTimeStamp(std::int64_t timestamp) { return GetTimeStampWithDuration(Now() - timestamp); }

std::string UITextHelper::GetTimeStamp_Speed(std::int64_t t) {
  if (t < 1) return std::string();
  // Here bounds are exclusive: 3600 is already 1 hour and 0 minutes, and 30 seconds give 0
  // minutes. Two units are passed from an hour up, so 90061 gives 1 day and 1 hour, while
  // GetTimeStamp_Common keeps only the larger one.
  if (t < 3600) return GetStr("SpeedMin", t / 60);
  if (t < 86400) return GetStr("SpeedHour", t / 3600, (t % 3600) / 60);
  return GetStr("SpeedDay", t / 86400, (t % 86400) / 3600);
}

std::string UITextHelper::GetTimeStamp_Common(std::int64_t t) {
  if (t < 1) return std::string();
  if (t < 3600) return GetStr("TextMinute", t / 60);
  if (t < 86400) return GetStr("TexHour", t / 3600);
  return GetStr("TexDay", t / 86400);
}

std::string UITextHelper::GetExpiredTimeStamp(std::int64_t expiredTime) {
  const std::int64_t t = expiredTime - Now();
  // A time already past gives a negative remainder and gets the same text as the last minute. Days
  // have no upper cap, so 864000 seconds left read as 10.
  if (t <= 60) return GetStr("ExpiredTimeStampOneMinute");
  if (t <= 3600) return GetStr("ExpiredTimeStampMinutes", t / 60);
  if (t <= 86400) return GetStr("ExpiredTimeStampHours", t / 3600);
  return GetStr("ExpiredTimeStampDays", t / 86400);
}

std::string UITextHelper::GetDateHHMMSS(std::int32_t timeStamp) {
  return core::CompositeFormat::FormatDate(core::GameTime::FromUnixTimeSeconds(timeStamp),
                                           config::ClientParameterTable::FormatYearMonthDay);
}

std::string UITextHelper::ChangeColor(const std::string& str, const std::string& color) {
  if (color.empty()) return str;
  return "[color=" + color + "]" + str + "[/color]";
}

std::string UITextHelper::GetRichTextClickString(const std::string& txt, const std::string& colorHex) {
  return "<a href=''>[Color=" + colorHex + "]" + txt + "[/color]</a>";
}

void SystemTipHelper::Show(config::SystemTipID key) {
  const std::string text = UITextHelper::GetStr(key);
  // A row with empty content shows nothing, while a missing row shows the key's name. An unset
  // ShowTip also ends here.
  if (!text.empty() && ShowTip) ShowTip(text);
}

void SystemTipHelper::ShowArgs(config::SystemTipID key, std::span<const core::FormatArg> args) {
  const std::string text = UITextHelper::GetStrArgs(UITextHelper::TipKey(key), args);
  if (!text.empty() && ShowTip) ShowTip(text);
}

std::string BigNumberHelper::Format(std::int64_t value, bool withPlus) {
  const std::vector<std::string>& units = config::ClientParameterTable::FormatBigNumbers;
  const std::int64_t base = config::ClientParameterTable::FormatBigNumberCarryBase;
  const std::int64_t carryMin = config::ClientParameterTable::FormatBigNumberCarryMin;
  // The magnitude as unsigned, so the most negative value has one too.
  std::uint64_t a = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::size_t i = 0;
  // A base of 0 would divide by zero and 1 would climb the units without shrinking the number.
  // Writing i + 1 avoids subtracting from the size of an empty list, which is unsigned and would
  // wrap.
  while (base > 1 && i + 1 < units.size()) {
    const std::uint64_t q = a / static_cast<std::uint64_t>(base);
    // With base 1000 and a minimum of 10, 1234567 carries once to 1234 and stops, as the next
    // quotient is 1; the remainder is dropped, not rounded. The base is at least 2 here, so the
    // quotient fits an int64.
    if (static_cast<std::int64_t>(q) < carryMin) break;
    a = q;
    ++i;
  }
  // A parameter row that empties the list leaves the number without a unit.
  if (units.empty()) core::Log::Error("[BigNumberHelper] FormatBigNumbers is empty; the number is shown without a unit");
  std::string text = units.empty() ? std::to_string(a) : core::CompositeFormat::Format(units[i], a);
  // The sign was held apart so that the carry works on the magnitude, and it goes before the unit
  // text. Zero gets no plus.
  if (value < 0) return "-" + text;
  if (withPlus && a >= 1) return "+" + text;
  return text;
}

}  // namespace player
