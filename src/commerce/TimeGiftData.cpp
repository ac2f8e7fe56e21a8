/*
 * Merges the server's gift pushes into the player's data node and decides when to ask the server
 * for a new gift. A push updates Infos and then showIds, which remembers the instances already
 * met. A draw push can lead to TriggerPop, which tests the cool-down, the table row and the
 * cleared sections before it sends a request. The query helpers share one search over Infos and
 * differ only in the type they pass and the field they return.
 */
#include "commerce/TimeGiftData.h"

#include <algorithm>
#include <optional>

#include "commerce/DrawCardHelper.h"
#include "config/DrawPoolTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/PopGiftTable.h"
#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "hero/data/HomeHeroHelper.h"
#include "modes/chapter/ChapterHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/battle.pb.h"
#include "net/messages/playervalue.pb.h"
#include "player/PlayerValueData.h"

namespace commerce {

namespace detail_TimeGiftData {

// For items of this type Value1 is read as the hero's id.
constexpr std::int32_t kHeroItemType = 101;

const config::PopGift* GiftRow(std::int32_t popId) { return config::PopGiftTable::Instance().Get(popId); }

// The live gift with purchases left, of the type when given, that closes first (the later
// record on equal times).
const pbproto::PopPayInfo* Soonest(core::GameAgentBase& agent, std::optional<pbproto::PopGiftType> type) {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // Points into Infos, so it must not be kept across a merge or reset; the callers here copy one
  // field out at once.
  const pbproto::PopPayInfo* best = nullptr;
  for (const pbproto::PopPayInfo& info : agent.Get<TimeGiftData>().Infos) {
    // A gift that closes exactly now is already out: at now = 100, a DurationTime of 100 is
    // skipped and 101 is kept.
    if (info.Count < 1 || static_cast<std::int64_t>(info.DurationTime) <= now) continue;
    if (type && !TimeGiftHelper::IsGiftOfType(info, *type)) continue;
    if (!best || info.DurationTime <= best->DurationTime) best = &info;
  }
  return best;
}

}  // namespace detail_TimeGiftData

void TimeGiftData::OnPopUpPayNotify(const pbproto::PopUpPayNotify& notify) {
  // The ID alone decides whether two records are the same gift; popID cannot, since several
  // instances may share one table row.
  core::GameDataNodeHelper::AddOrUpdate(
      Infos, notify.infoList, notify.isInit,
      [](const pbproto::PopPayInfo& held, const pbproto::PopPayInfo& in) { return held.ID == in.ID; });
  for (const pbproto::PopPayInfo& info : Infos) {
    // A known id keeps its flag, so a repeated push does not turn a shown gift back into an unseen
    // one.
    if (!showIds.contains(info.ID)) {
      showIds[info.ID] = false;
      // When one push brings several new instances, the last one in Infos order is left here.
      ShowNewId = info.ID;
    }
    // Has to follow the insertion above, which writes false: with the full list, every held id
    // ends as true.
    if (notify.isInit) showIds[info.ID] = true;
  }
  SetDirty();
}

void TimeGiftData::ItemShowNotifyEvent(const pbproto::ItemShowNotify& notify) {
  if (notify.showType != pbproto::ItemShowType::ItemShowDraw) return;
  if (!config::DrawPoolTable::Instance().Get(DrawCardHelper::CurrentPool)) return;
  core::GameAgentBase* owner = agent.Get();
  if (!owner) return;
  for (const pbproto::ItemShowInfo& shown : notify.infoList) {
    const config::Item* item = config::ItemTable::Instance().Get(shown.ItemID);
    if (!item || static_cast<std::int32_t>(item->Type) != detail_TimeGiftData::kHeroItemType) continue;
    const config::Hero* hero = config::HeroTable::Instance().Get(item->Value1);
    if (!hero) continue;
    const bool seated = hero::HomeHeroHelper::GetSeatedHero(
                            *owner, item->Value1, static_cast<std::int32_t>(pbproto::BattleType::BattleSection)) != nullptr;
    // The loop goes on after a match, so each qualifying hero makes its own TriggerPop call, with
    // its PriceId as the request's parameter.
    if (seated && hero->IsRare != 0) TimeGiftHelper::TriggerPop(*owner, pbproto::PopGiftType::PopGiftHeroRare, hero->PriceId);
  }
}

void TimeGiftData::ReadIds(const std::string& key) {
  // Looked up with find because operator[] would add an unknown key, and a later push of that id
  // would then not count as new.
  auto it = showIds.find(key);
  if (it != showIds.end()) it->second = true;
}

void TimeGiftData::OnReset() {
  Infos.clear();
  showIds.clear();
  GameDataNode::OnReset();
}

void TimeGiftData::OnClearDirty() { ShowNewId.clear(); }

void TimeGiftHelper::TriggerPop(core::GameAgentBase& agent, pbproto::PopGiftType popType, std::int64_t param) {
  const std::uint64_t coolDown = agent.Get<player::PlayerValueData>().GetValue(pbproto::PlayerValueType::PlayerValuePopGiftCD,
                                                                               static_cast<std::int32_t>(popType));
  // Compared unsigned: a cool-down past the signed range lies ahead, it does not wrap into the past.
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // The sign is tested first because a negative time cast to unsigned would pass as a huge one.
  // The end itself is enough: at now = 100, a cool-down of 100 passes and 101 stops.
  if (now < 0 || static_cast<std::uint64_t>(now) < coolDown) return;
  const config::PopGiftTable& table = config::PopGiftTable::Instance();
  const config::PopGift* first = nullptr;
  // Only the first row of the type counts. If its rows need 5 and then 3 sections, a player with 4
  // sends nothing.
  for (std::int32_t i = 0; i < table.Count() && !first; ++i) {
    const auto* row = dynamic_cast<const config::PopGift*>(&table.GetRecordAt(i));
    if (row && row->Type == popType) first = row;
  }
  if (!first) return;
  if (modes::ChapterHelper::TotalSection() >= first->SectionCount) SendPopGiftOpenRequest(agent, popType, param);
}

bool TimeGiftHelper::IsGiftOfType(const pbproto::PopPayInfo& info, pbproto::PopGiftType type) {
  const config::PopGift* row = detail_TimeGiftData::GiftRow(info.popID);
  return row && row->Type == type;
}

std::int64_t TimeGiftHelper::GetGiftMinTime(core::GameAgentBase& agent) {
  const pbproto::PopPayInfo* info = detail_TimeGiftData::Soonest(agent, std::nullopt);
  return info ? info->DurationTime : 0;
}

std::int64_t TimeGiftHelper::GetGiftMinTime(core::GameAgentBase& agent, pbproto::PopGiftType giftType) {
  const pbproto::PopPayInfo* info = detail_TimeGiftData::Soonest(agent, giftType);
  return info ? info->DurationTime : 0;
}

std::string TimeGiftHelper::GetGiftMinId(core::GameAgentBase& agent, pbproto::PopGiftType giftType) {
  const pbproto::PopPayInfo* info = detail_TimeGiftData::Soonest(agent, giftType);
  return info ? info->ID : std::string();
}

// Sends without any test of its own; the cool-down and section checks are in TriggerPop, and a
// direct call skips them.
void TimeGiftHelper::SendPopGiftOpenRequest(core::GameAgentBase& agent, pbproto::PopGiftType gifttype, std::int64_t param) {
  pbproto::PopGiftOpenRequest req;
  req.giftType = gifttype;
  req.param1 = param;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

}  // namespace commerce

NET_PROTO_EVENTS(commerce::TimeGiftData, &commerce::TimeGiftData::OnPopUpPayNotify, &commerce::TimeGiftData::ItemShowNotifyEvent)
