/*
 * Keeps the player's chickens as the server last pushed them and answers the farm screens'
 * questions about them. OnChickenNotify fills the list and the helpers read it through the default
 * game agent; sending a request leaves it alone, so its effect shows once a push comes back. Kinds
 * and parameters are looked up in the season's nested tables on each call, so LoadSeasonTables has
 * to run first; without them the lookups give null or a neutral value. AutoSpeedUp picks owned
 * items to cover a remaining growth time.
 */
#include "activity/board/chicken/ChickenPlayData.h"

#include <algorithm>
#include <cmath>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityChickenTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipID.h"
#include "config/activity_params/Boards.h"
#include "core/GameAgent.h"
#include "core/GameDataNodeHelper.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "item/ItemHelper.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "player/UITextHelper.h"

namespace activity {

void ChickenPlayData::OnChickenNotify(const pbproto::ChickenNotify& notify) {
  // Entries are matched by Index, the slot, so a push for a held slot replaces that chicken
  // instead of adding a second one.
  core::GameDataNodeHelper::AddOrUpdate(
      ChickenInfos, notify.infoList, notify.IsInit,
      [](const pbproto::ChickenInfo& held, const pbproto::ChickenInfo& in) { return held.Index == in.Index; });
  // Removal follows the merge, so a slot named in both lists of one push ends up gone.
  if (!notify.DelList.empty()) {
    std::erase_if(ChickenInfos, [&](const pbproto::ChickenInfo& c) {
      return std::find(notify.DelList.begin(), notify.DelList.end(), c.Index) != notify.DelList.end();
    });
  }
  SetDirty();
}

void ChickenPlayData::OnReset() {
  GameDataNode::OnReset();
  ChickenInfos.clear();
  // A static of the helper, which clearing this node's list does not reach. Left set, it would
  // keep HadRedPoint from pointing to free places after a reset.
  ChickenPlayHelper::IsCheck = false;
}

namespace detail_ChickenPlayData {

const config::ActivitySeason* Season() { return ActivityTemplateHelper::GetSeasonConfig(ActivityTemplateData::ActivitySeasonId); }

const config::ActivityParameterTable* Params() {
  const config::ActivitySeason* season = Season();
  return season ? season->ActivityParameterTable() : nullptr;
}

// Null when the season, its chicken table or the row is not there, so callers need just one check.
const config::ActivityChicken* Kind(std::int32_t id) {
  const config::ActivitySeason* season = Season();
  const config::ActivityChickenTable* rows = season ? season->ActivityChickenTable() : nullptr;
  return rows ? rows->Get(id) : nullptr;
}

const config::Item* ItemRow(std::int32_t id) { return config::ItemTable::Instance().Get(id); }

std::int64_t Owned(std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetItemNumByID(*agent, id) : 0;
}

std::int32_t GrownOfKind(const std::vector<pbproto::ChickenInfo>& list, std::int32_t id) {
  return static_cast<std::int32_t>(std::count_if(list.begin(), list.end(), [&](const pbproto::ChickenInfo& c) {
    return c.ID == id && c.state == pbproto::ChickenStateType::ChickenStateMature;
  }));
}

// The grown chickens of the slot's kind, the slot's own counted; -1 when the slot holds no grown
// chicken of a real kind.
std::int32_t GrownPartners(std::int32_t index) {
  const pbproto::ChickenInfo* info = ChickenPlayHelper::GetChickenInfo(index);
  if (!info || info->state != pbproto::ChickenStateType::ChickenStateMature || info->ID < 1) return -1;
  // Data() needs no check here: GetChickenInfo returns null without an agent, so a found slot
  // proves there is one.
  return GrownOfKind(ChickenPlayHelper::Data()->ChickenInfos, info->ID);
}

pbproto::GroupItem Group(std::int32_t id, std::int32_t num) {
  pbproto::GroupItem item;
  item.ItemID = id;
  item.ItemNum = num;
  return item;
}

}  // namespace detail_ChickenPlayData

ChickenPlayData* ChickenPlayHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<ChickenPlayData>() : nullptr;
}

void ChickenPlayHelper::ChickenReq(pbproto::ChickenReqType type, std::int32_t param1, std::int32_t param2) {
  const config::ActivitySeason* season = detail_ChickenPlayData::Season();
  pbproto::ChickenRequest req;
  req.reqType = type;
  // Without a season row the request still goes out, with activity ID 0.
  req.activityID = season ? season->ActivityID : 0;
  req.Setprama1(param1);
  req.Setprama2(param2);
  SendOnMain(req);
}

// A null list sends the request with no items.
void ChickenPlayHelper::GrowReq(std::int32_t index, const std::vector<pbproto::GroupItem>* list) {
  pbproto::ChickenGrowRequest req;
  req.Index = index;
  if (list) req.itemList = *list;
  SendOnMain(req);
}

// The pointer leads into ChickenInfos and ends with the next push or reset that changes the list;
// copy the chicken to keep it longer.
const pbproto::ChickenInfo* ChickenPlayHelper::GetChickenInfo(std::int32_t index) {
  const ChickenPlayData* data = Data();
  if (!data) return nullptr;
  auto it = std::find_if(data->ChickenInfos.begin(), data->ChickenInfos.end(),
                         [&](const pbproto::ChickenInfo& c) { return c.Index == index; });
  return it == data->ChickenInfos.end() ? nullptr : &*it;
}

// No value means that the season's parameters are not there; an empty list means that they name no
// items.
std::optional<std::vector<std::int32_t>> ChickenPlayHelper::GetSpeedItemList() {
  const config::ActivityParameterTable* params = detail_ChickenPlayData::Params();
  if (!params) return std::nullopt;
  return params->Boards().ChickenSpeedUpId;
}

// Takes the Unix second at which the growth ends and returns item counts, which may include
// entries of 0. The first pass goes from the back of the list with whole items, the second from
// the front to fill the rest, and the last step takes back what turned out too much. The result
// may still fall short when too few items are owned. An end already past gives an empty list.
std::vector<pbproto::GroupItem> ChickenPlayHelper::AutoSpeedUp(std::int64_t researchUnixTime) {
  namespace d = detail_ChickenPlayData;
  std::vector<pbproto::GroupItem> result;
  if (researchUnixTime <= 0) return result;
  const std::optional<std::vector<std::int32_t>> list = GetSpeedItemList();
  if (!list) return result;
  const std::vector<std::int32_t>& L = *list;
  // Items that remove no time (Value1 of 0 or below) would divide by zero: they are never chosen.
  auto usable = [](const config::Item* row, std::int64_t remaining) {
    if (!row || row->Value1 <= 0) return false;
    // With less than ten minutes left, items of an hour or more are passed over: at 540 seconds a
    // 60-minute item is refused, a 10-minute one allowed.
    return !(remaining <= 599 && row->Value1 > 59);
  };
  const config::Item* refRow = L.empty() ? nullptr : d::ItemRow(L[0]);
  // The length of the first listed item in seconds, used below as the waste that is accepted; 0
  // when that item has no usable row.
  const std::int64_t ref = refRow && refRow->Value1 > 0 ? static_cast<std::int64_t>(refRow->Value1) * 60 : 0;
  std::int64_t R = researchUnixTime - net::ServerTimeHelper::unixTime();

  // n is lowered in the condition, so in the body it is the index itself and the unsigned count
  // does not run below 0.
  for (std::size_t n = L.size(); n-- > 0 && R > 0;) {
    const config::Item* row = d::ItemRow(L[n]);
    if (!usable(row, R)) continue;
    const std::int64_t dur = static_cast<std::int64_t>(row->Value1) * 60;
    if (R < dur) continue;
    // Items after the first may overshoot by up to one first item. With 7000 seconds left, a
    // 3600-second item and a ref of 600, 7600 / 3600 rounds down to 2, which is 200 over; without
    // the allowance it would be 1.
    const std::int64_t extra = n >= 1 ? ref : 0;
    const std::int64_t k =
        std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(static_cast<float>(core::ServerNumber::HeldSum(R, extra)) /
                                                                       static_cast<float>(dur))));
    // Limited by what is owned. With none owned an entry of 0 is still added, and the second pass
    // finds it again.
    const std::int64_t take = std::min(k, d::Owned(L[n]));
    result.push_back(d::Group(L[n], static_cast<std::int32_t>(take)));
    R -= take * dur;
  }
  if (R > 0) {
    // Here the count is rounded up, so one item may cover a rest shorter than itself: 540 seconds
    // take one 600-second item and leave R at -60.
    for (std::size_t n = 0; n < L.size() && R >= 1; ++n) {
      const config::Item* row = d::ItemRow(L[n]);
      if (!usable(row, R)) continue;
      const std::int64_t dur = static_cast<std::int64_t>(row->Value1) * 60;
      const std::int64_t k =
          std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(static_cast<float>(R) / static_cast<float>(dur))));
      auto entry = std::find_if(result.begin(), result.end(), [&](const pbproto::GroupItem& g) { return g.ItemID == L[n]; });
      const std::int64_t already = entry == result.end() ? 0 : entry->ItemNum;
      // Items taken in the first pass are still in the bag's count, so they are subtracted to
      // avoid choosing the same ones twice.
      const std::int64_t take = std::min(k, d::Owned(L[n]) - already);
      if (entry == result.end()) {
        result.push_back(d::Group(L[n], static_cast<std::int32_t>(take)));
      } else {
        entry->ItemNum += static_cast<std::int32_t>(take);
      }
      R -= take * dur;
    }
  }
  if (R < 0) {
    std::int64_t over = -R;
    // Example with 2000 seconds left, two 10-minute items and one of 60: the first pass takes both
    // small ones, the second adds the large one, 2800 over. The small ones give back 1200, and the
    // large one alone still covers the growth.
    if (over >= ref) {
      for (std::int32_t id : L) {
        auto entry = std::find_if(result.begin(), result.end(), [&](const pbproto::GroupItem& g) { return g.ItemID == id; });
        const config::Item* row = d::ItemRow(id);
        if (entry == result.end() || !row || row->Value1 <= 0) continue;
        const std::int64_t dur = static_cast<std::int64_t>(row->Value1) * 60;
        std::int64_t k = over / dur;
        if (k < 1) continue;
        k = std::min<std::int64_t>(k, entry->ItemNum);
        if (over - k * dur >= 0) {
          entry->ItemNum -= static_cast<std::int32_t>(k);
          over -= k * dur;
        }
      }
    }
  }
  return result;
}

// Both this and CanRaise count the slot's own chicken. A growing or empty slot gives -1, so both
// are false for it.
bool ChickenPlayHelper::OnlyTwo(std::int32_t index) { return detail_ChickenPlayData::GrownPartners(index) == 2; }

bool ChickenPlayHelper::CanRaise(std::int32_t index) { return detail_ChickenPlayData::GrownPartners(index) >= 2; }

bool ChickenPlayHelper::IsMaxChicken() {
  const config::ActivityParameterTable* params = detail_ChickenPlayData::Params();
  const ChickenPlayData* data = Data();
  // Without parameters or data the farm does not count as full.
  if (!params || !data) return false;
  return static_cast<std::int64_t>(data->ChickenInfos.size()) >= params->Boards().MaxChickenCount;
}

bool ChickenPlayHelper::HadEnough(std::int32_t num) {
  const ChickenPlayData* data = Data();
  if (!data) return false;
  const auto grown = std::count_if(data->ChickenInfos.begin(), data->ChickenInfos.end(), [](const pbproto::ChickenInfo& c) {
    return c.state == pbproto::ChickenStateType::ChickenStateMature;
  });
  return grown >= num;
}

bool ChickenPlayHelper::HadRedPoint(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  const ChickenPlayData* data = Data();
  if (!params || !data) return false;
  // A free place counts until IsCheck is set; after that the mark depends on three grown chickens,
  // of whatever kinds.
  if (!IsCheck && static_cast<std::int64_t>(data->ChickenInfos.size()) < params->Boards().MaxChickenCount) return true;
  return HadEnough(3);
}

std::int64_t ChickenViewHelper::GetTime(std::int64_t startTime, std::int32_t id) {
  const config::ActivityChicken* row = detail_ChickenPlayData::Kind(id);
  // GrowTime is in minutes, the result in Unix seconds: a hen of 30 minutes ends 1800 after her
  // start. An unknown kind ends at its start.
  return row ? startTime + static_cast<std::int64_t>(row->GrowTime) * 60 : startTime;
}

std::int64_t ChickenViewHelper::GetMaxTime(std::int32_t id) {
  const config::ActivityChicken* row = detail_ChickenPlayData::Kind(id);
  return row ? static_cast<std::int64_t>(row->GrowTime) * 60 : 0;
}

float ChickenViewHelper::GetModesScale(std::int32_t id, pbproto::ChickenStateType type) {
  const config::ActivityChicken* row = detail_ChickenPlayData::Kind(id);
  // Both scales must be there, growing first and grown second. A row with a single one, such as
  // "0.8", gives 1 for both states.
  if (!row || row->Scale.size() < 2) return 1.0f;
  if (type == pbproto::ChickenStateType::ChickenStateGrow) return row->Scale[0];
  if (type == pbproto::ChickenStateType::ChickenStateMature) return row->Scale[1];
  return 1.0f;
}

std::string ChickenViewHelper::GetDes(std::int32_t id) {
  const config::ActivityChicken* row = detail_ChickenPlayData::Kind(id);
  if (!row) return {};
  static std::string builder;
  builder.clear();
  // Showrate is a flat list of pairs, a kind's ID and then its number; a last ID without a number
  // is left out.
  for (std::size_t i = 0; i + 1 < row->Showrate.size(); i += 2) {
    const config::ActivityChicken* kind = detail_ChickenPlayData::Kind(row->Showrate[i]);
    const std::string name = kind ? kind->Name : std::string();
    // The tip is table text: the formatter writes a broken placeholder as it is, never fails.
    const std::string text = player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::ChickenOverviewDoc),
                                                          row->Showrate[i + 1], name);
    if (!builder.empty()) builder += ",";
    builder += text;
  }
  return builder;
}

platform::Task<bool> ChickenViewHelper::LoadSeasonTables() {
  if (!config::ActivitySeasonTable::Instance().IsLoaded()) {
    platform::Task<> table = data::TableHelper::LoadTable<config::ActivitySeasonTable>();
    co_await std::move(table);
  }
  // The table hands out const rows, but the nested tables are loaded into the row itself, hence
  // the cast.
  auto* season =
      const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(ActivityTemplateData::ActivitySeasonId));
  if (season) {
    platform::Task<> nests = data::TableHelper::LoadNests(season, false);
    co_await std::move(nests);
  }
  // True also when the season has no row, so callers must still expect null tables.
  co_return true;
}

}  // namespace activity

// Connects the server's chicken push to the handler that fills the list the helpers read.
NET_PROTO_EVENTS(activity::ChickenPlayData, &activity::ChickenPlayData::OnChickenNotify)
