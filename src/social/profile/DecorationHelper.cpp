/*
 * Reads packed decoration texts and answers questions about decorations. For a worn item the path
 * is PackValue, then RowOf, then the table row, and a miss at any step falls through as 0, null
 * and finally an empty text. Questions about ownership and "new" marks read the infolist of the
 * agent's DecorationData instead, and go to the table only for a row's type and season.
 */
#include "social/profile/DecorationHelper.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>

#include "config/DecorationTable.h"
#include "config/SystemTipTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "net/LoginHelper.h"
#include "social/profile/DecorationData.h"

namespace social {

namespace detail_DecorationHelper {

// A decimal int with optional surrounding white space and a leading sign.
bool ParseItem(std::string_view text, std::int32_t& out) {
  // std::isspace is undefined for negative values, which a plain char can hold, hence the cast.
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // std::from_chars accepts a leading minus but not a plus, so the plus is removed by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The number must use up the whole text: "5x" is refused, and so is "99999999999", which does
  // not fit into 32 bits.
  return ec == std::errc() && end == text.data() + text.size();
}

const config::Decoration* Row(std::int32_t id) {
  // 0 is what PackValue returns for a missing item, so it means no decoration and is not looked
  // up.
  if (id == 0) return nullptr;
  return config::DecorationTable::Instance().Get(id);
}

const config::Decoration* RowOf(std::string_view value, std::int32_t index) {
  return Row(DecorationHelper::PackValue(value, index));
}

}  // namespace detail_DecorationHelper

using detail_DecorationHelper::RowOf;

// Walks the text once and parses only the wanted item. For "3;7" and index 1, the ";" at i = 1
// closes item 0 and sets start to 2; the end at i = 3 closes item 1, whose text is "7".
std::int32_t DecorationHelper::PackValue(std::string_view value, std::int32_t index) {
  if (value.empty() || index < 0) return 0;
  std::size_t start = 0;
  std::int32_t item = 0;
  // The first character always belongs to item 0; every later ";" and the end close an item.
  for (std::size_t i = 1; i <= value.size(); ++i) {
    // The size test comes first, so the end of the text acts as a separator without being read.
    // For ";;" item 0 is ";" and item 1 is empty, and neither is a number.
    if (i < value.size() && value[i] != ';') continue;
    // Other items are never parsed, so "4;x;6" still gives 6 for index 2 and logs nothing.
    if (item == index) {
      std::int32_t out = 0;
      if (!detail_DecorationHelper::ParseItem(value.substr(start, i - start), out)) {
        core::Log::Error([&] {
          return "Decoration value \"" + std::string(value) + "\": item " + std::to_string(index) + " is not a number";
        });
        return 0;
      }
      return out;
    }
    ++item;
    start = i + 1;
  }
  // Too few items is an ordinary case and is not logged, unlike an item that is not a number.
  return 0;
}

std::int32_t DecorationHelper::GetID(std::string_view value, pbproto::DecorationType dType) {
  // The general rule below would pick item 6 for this type, but the title's slot holds it.
  if (dType == pbproto::DecorationType::DecorationWarfareTitle) return PackValue(value, 3);
  return PackValue(value, static_cast<std::int32_t>(dType) - 1);
}

std::string DecorationHelper::GetHeadIcon(std::string_view v) {
  const auto* r = RowOf(v, 0);
  return r ? r->Icon : std::string();
}
std::string DecorationHelper::GetHeadBoxIcon(std::string_view v) {
  const auto* r = RowOf(v, 1);
  return r ? r->Icon : std::string();
}
std::string DecorationHelper::GetTitleIcon(std::string_view v) {
  const auto* r = RowOf(v, 3);
  return r ? r->Icon : std::string();
}
std::string DecorationHelper::GetCardIcon(std::string_view v) {
  const auto* r = RowOf(v, 5);
  return r ? r->Icon : std::string();
}
std::string DecorationHelper::GetMonsterIcon(std::string_view v) {
  const auto* r = RowOf(v, 12);
  return r ? r->Icon : std::string();
}
std::string DecorationHelper::GetHeadIconStill(std::string_view v) {
  const auto* r = RowOf(v, 0);
  if (!r) return {};
  // IconSelected is optional; a row without one shows its normal icon.
  return r->IconSelected.empty() ? r->Icon : r->IconSelected;
}
std::string DecorationHelper::GetHeadBoxIconStill(std::string_view v) {
  const auto* r = RowOf(v, 1);
  if (!r) return {};
  return r->IconSelected.empty() ? r->Icon : r->IconSelected;
}
std::string DecorationHelper::GetWarfareTitleIcon(std::string_view v) {
  const auto* r = RowOf(v, 3);
  // Item 3 can hold either kind of title, so the row's type decides whether there is a warfare
  // icon to show.
  return r && r->Type == pbproto::DecorationType::DecorationWarfareTitle ? r->Icon : std::string();
}
std::string DecorationHelper::GetCard2Icon(std::string_view v) {
  const auto* r = RowOf(v, 5);
  return r ? r->Icon2 : std::string();
}
std::string DecorationHelper::GetCardFrame(std::string_view v) {
  const auto* r = RowOf(v, 5);
  return r ? r->CardFrame : std::string();
}
std::string DecorationHelper::GetChatBg(std::string_view v, bool isSelf) {
  const auto* r = RowOf(v, 2);
  if (!r) return {};
  return isSelf ? r->IconSelf : r->Icon2;
}
std::string DecorationHelper::GetChatTiny(std::string_view v) {
  const auto* r = RowOf(v, 2);
  return r ? r->ChatTiny : std::string();
}

std::pair<std::string, std::string> DecorationHelper::GetTitleDescInfo(std::int32_t id) {
  const auto* r = detail_DecorationHelper::Row(id);
  if (!r) return {};
  return {r->AdditionTypeDes, r->Icon};
}

std::vector<player::AttrCell> DecorationHelper::GetAttrs(std::int32_t id, bool skipZero) {
  const auto* r = detail_DecorationHelper::Row(id);
  if (!r) return {};
  return player::AttrConfigHelper::GetAttrs(*r, skipZero);
}

std::string DecorationHelper::GetExpireDesc(pbproto::DecorationExpireType expireType, std::int32_t value) {
  // Seconds to whole days, rounded down: 172800 / 86400 is 2, and 100000 gives 1.
  const std::int32_t days = expireType == pbproto::DecorationExpireType::DecorationExpirePeriod ? value / 86400 : 0;
  return config::SystemTipTable::Instance().Get("TitleDurationDesc", std::vector<std::int32_t>{days});
}

std::string DecorationHelper::GetDescription(std::int32_t id, bool withTime) {
  const auto* r = detail_DecorationHelper::Row(id);
  if (!r) return {};
  // Only a decoration that lasts for a period gets the duration text appended.
  if (!withTime || r->ExpireType != pbproto::DecorationExpireType::DecorationExpirePeriod) return r->Desc;
  std::int32_t seconds = 0;
  if (!detail_DecorationHelper::ParseItem(r->ExpireValue, seconds)) {
    core::Log::Error([&] { return "Decoration " + std::to_string(id) + ": ExpireValue is not a number"; });
  }
  return r->Desc + GetExpireDesc(pbproto::DecorationExpireType::DecorationExpirePeriod, seconds);
}

const pbproto::DecorationInfo* DecorationHelper::GetInfo(core::GameAgentBase& agent, std::int32_t id) {
  const auto& list = agent.Get<DecorationData>().infolist;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& i) { return i.DecorationID == id; });
  // Points into infolist, so it holds only until the next push or reset changes that list; do not
  // keep it.
  return it == list.end() ? nullptr : &*it;
}

bool DecorationHelper::HadDecoration(core::GameAgentBase& agent, std::int32_t id) { return GetInfo(agent, id) != nullptr; }

bool DecorationHelper::Sort(core::GameAgentBase& agent, const config::Decoration& x, const config::Decoration& y) {
  const bool hx = HadDecoration(agent, x.ID);
  const bool hy = HadDecoration(agent, y.ID);
  // Ownership decides first: an owned 41 comes before an unowned 11. Equal ids give false both
  // ways, as a sort comparison must.
  if (hx != hy) return hx;
  return x.ID < y.ID;
}

void DecorationHelper::ReqRead(core::GameAgentBase& agent, std::int32_t id) { ReqRead(agent, std::vector<std::int32_t>{id}); }

void DecorationHelper::ReqRead(core::GameAgentBase& agent, const std::vector<std::int32_t>& ids) {
  pbproto::DecorationReadRequest req;
  // Only the server is told. IsNew in infolist stays as it is until a push changes it.
  req.DecorationIDList = ids;
  agent.Get<DecorationData>().SendReq(req);
}

namespace {

bool AnyNew(core::GameAgentBase& agent, std::initializer_list<pbproto::DecorationType> types) {
  // Read once, so every entry is judged against the same season.
  const std::int32_t season = net::LoginHelper::GetSeasonID();
  for (const auto& info : agent.Get<DecorationData>().infolist) {
    if (!info.IsNew) continue;
    const auto* r = detail_DecorationHelper::Row(info.DecorationID);
    // An id without a row has no known type or season and cannot raise the mark.
    if (!r || r->SeasonId > season) continue;
    if (std::find(types.begin(), types.end(), r->Type) != types.end()) return true;
  }
  return false;
}

}  // namespace

bool DecorationHelper::CheckRedPoint(core::GameAgentBase& agent, pbproto::DecorationType type) { return AnyNew(agent, {type}); }

bool DecorationHelper::CheckRedPoint(core::GameAgentBase& agent) {
  using T = pbproto::DecorationType;
  // A new decoration of a type not listed here does not raise the overall mark; a new page needs
  // its type added.
  return AnyNew(agent, {T::DecorationHeadIcon, T::DecorationHeadBox, T::DecorationChatBox, T::DecorationTitle,
                        T::DecorationWarfareTitle, T::DecorationPresentationCard});
}

}  // namespace social
