/*
 * Serves the mining contest's dialogs with requests, output figures, purchase counts, red dots and
 * the way into its screens. Requests are built from a mine, slot and pit index and sent over the
 * main connection; apart from combat, no reply is handled here, and the dialogs see results
 * through the data nodes. The output figures combine a base rate per minute with a timed bonus and
 * a clan bonus. Red dots and line-up checks read the player's pits and saved plans. Opening a pit
 * or the fight dialog, and entering a combat, depend on the play window.
 */
#include "contest/mining/LodeHelper.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "config/MiningTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemGiftTable.h"
#include "config/rules/Contest.h"
#include "contest/mining/LodeData.h"
#include "contest/mining/LodeDialog.h"
#include "contest/mining/LodeFightDialog.h"
#include "contest/mining/PitDialog.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "net/LoginHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/activity.pb.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "replay/CombatData.h"
#include "replay/CombatProviders.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace contest {

namespace detail_LodeHelper {

core::GameAgentBase* LodeAgent() { return core::GameAgentBase::Default(); }

// Null when there is no agent yet; callers test it and fall back to a neutral answer.
LodeData* LodeNode() {
  core::GameAgentBase* agent = LodeAgent();
  return agent ? &agent->Get<LodeData>() : nullptr;
}

// A template because two kinds of message share the path: mining requests and the gift request of
// BuyGift.
template <class M>
void SendLode(core::GameAgentBase& agent, const M& req) {
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

// Fills in the part that requests about a single pit have in common. The plan id or the item count
// is added by the caller.
pbproto::MiningRequest LodeRequest(pbproto::MiningReqType type, std::int32_t id, std::int32_t slotId, std::int32_t index) {
  pbproto::MiningRequest req;
  req.reqType = type;
  req.SetId(id);
  req.SetSlot(slotId);
  req.SetIndex(index);
  return req;
}

// The occupant belongs to the mine slot's dominant clan.
bool InDominantClan(const pbproto::MiningPlayerInfo& pit, std::int32_t id, std::int32_t slot) {
  LodeData* lode = LodeNode();
  const pbproto::MiningPlayerInfo* clan = lode ? lode->SlotClanInfo(id, slot) : nullptr;
  return clan && clan->clanUID == pit.clanUID;
}

const pbproto::PayInfo* FindPayInfo(std::int32_t goodsId) {
  core::GameAgentBase* agent = LodeAgent();
  if (!agent) return nullptr;
  // The pay records carry their goods id as text, so the number is converted once before the
  // search: 12 is compared as "12".
  const std::string key = std::to_string(goodsId);
  for (const pbproto::PayInfo& info : agent->Get<commerce::PayInfoData>().PayInfos) {
    if (info.GoodsID == key) return &info;
  }
  return nullptr;
}

}  // namespace detail_LodeHelper

using detail_LodeHelper::LodeAgent;
using detail_LodeHelper::LodeNode;

// The order counts: a line-up's place in its list is the number shown in its title, and the fight
// dialog offers the line-ups in this order.
const std::vector<pbproto::PlanDefine> LodeHelper::ShowTeam1 = {pbproto::PlanDefine::PlanDefineMining,
                                                                pbproto::PlanDefine::PlanDefineMining2};
const std::vector<pbproto::PlanDefine> LodeHelper::ShowTeam2 = {
    pbproto::PlanDefine::PlanDefineMining, pbproto::PlanDefine::PlanDefineMining2, pbproto::PlanDefine::PlanDefineMining3};

void LodeHelper::CallSer(core::GameAgentBase& agent, pbproto::MiningReqType type, std::int32_t id, std::int32_t slotId,
                         std::int32_t index, std::int32_t planId) {
  pbproto::MiningRequest req = detail_LodeHelper::LodeRequest(type, id, slotId, index);
  req.SetPlanID(planId);
  detail_LodeHelper::SendLode(agent, req);
}

// Asks for the contest's state as a whole, so no mine, slot or pit is set.
void LodeHelper::CallMiningInfoSer(core::GameAgentBase& agent) {
  pbproto::MiningRequest req;
  req.reqType = pbproto::MiningReqType::MininReqRequest;
  detail_LodeHelper::SendLode(agent, req);
}

void LodeHelper::CallOccupySer(core::GameAgentBase& agent, std::int32_t id, std::int32_t slotId, std::int32_t index,
                               std::int32_t planId) {
  CallSer(agent, pbproto::MiningReqType::MiningReqOccupy, id, slotId, index, planId);
}

void LodeHelper::CallFightSer(core::GameAgentBase& agent, std::int32_t id, std::int32_t slotId, std::int32_t index,
                              std::int32_t planId) {
  // One combat request at a time: while an earlier one is waiting, a further attack is refused
  // with a tip and nothing is sent.
  if (replay::CombatHelper::IsRequestingCombat()) {
    ui::UIHelper::ShowTipWithKey("LodeChallengeRequesting");
    return;
  }
  // The callback is registered before the request goes out, so it is in place when the answer
  // arrives. The dialog is closed again here by name because the attack need not have come from a
  // dialog that closed itself.
  agent.Get<replay::CombatData>().RequestCombat(
      [](const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) {
        ui::UIHelper::CloseDialog("LodeFightDialog");
        // Time passes between request and answer, so the window is tested once more; if it has
        // closed meanwhile, the player gets a tip instead of the combat.
        if (!InPlayWindow()) {
          ui::UIHelper::ShowTipWithKey("LodeCantFightDesc");
          return;
        }
        OpenCombat(info, record);
      });
  CallSer(agent, pbproto::MiningReqType::MiningReqBattle, id, slotId, index, planId);
}

void LodeHelper::CallDrawSer(core::GameAgentBase& agent, std::int32_t id, std::int32_t slotId, std::int32_t index) {
  // Recalling concerns the line-up already in the pit, so the plan id is 0; scouting below does
  // the same.
  CallSer(agent, pbproto::MiningReqType::MiningReqDraw, id, slotId, index, 0);
}

void LodeHelper::CallCheckSer(core::GameAgentBase& agent, std::int32_t id, std::int32_t slotId, std::int32_t index) {
  CallSer(agent, pbproto::MiningReqType::MiningReqDetection, id, slotId, index, 0);
}

// Does not go through CallSer, because it carries a number of items as its parameter in place of a
// plan id.
void LodeHelper::CallRenewSer(core::GameAgentBase& agent, std::int32_t id, std::int32_t slotId, std::int32_t index,
                              std::int32_t items) {
  pbproto::MiningRequest req = detail_LodeHelper::LodeRequest(pbproto::MiningReqType::MiningReqRenew, id, slotId, index);
  req.SetParam(items);
  detail_LodeHelper::SendLode(agent, req);
}

// The pit's base output per minute. An unknown mine gives 0 silently; a pit index outside the row
// gives 0 with a warning, so with three entries the indices 0 to 2 are valid and 3 is logged.
std::int32_t LodeHelper::BaseProduce(std::int32_t id, std::int32_t index) {
  const config::Mining* row = config::MiningTable::Instance().GetIdBySeason(id);
  if (!row) return 0;
  if (index < 0 || static_cast<std::size_t>(index) >= row->Produces.size()) {
    core::Log::Warn([&] {
      return "[LodeHelper] mine " + std::to_string(id) + " has no output for pit " + std::to_string(index) + ", counted 0";
    });
    return 0;
  }
  return row->Produces[static_cast<std::size_t>(index)];
}

// Output so far: TotalNum plus minutes times base rate, with both bonuses on top. Say the base is
// 10, start 1000, now 1600, and a bonus of 200 thousandths runs from 1300 to 2000. That is 10
// minutes, 5 of them with the bonus: 100 + 5 * 10 * 0.2 = 110. A clan ratio of 100 adds 10 * 10 *
// 0.1 = 10, and a TotalNum of 50 makes it 170. A start time of 0 yields 0.
std::int64_t LodeHelper::GetCount(const pbproto::MiningPlayerInfo& pit, std::int32_t id, std::int32_t slot) {
  if (!config::MiningTable::Instance().GetIdBySeason(id) || pit.StartTime() == 0) return 0;
  const double p = BaseProduce(id, pit.Index);
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  const std::int64_t start = pit.StartTime();
  const float m = static_cast<float>(core::ServerNumber::HeldDifference(now, start)) / 60.0f;
  float e = 0.0f;
  const std::int64_t buffEnd = pit.ExtraAddEndTime();
  if (start < buffEnd) {
    // The bonus window is cut to the pit's own time: it begins no earlier than the pit's start and
    // ends at now or at its end time, whichever comes first.
    const std::int64_t buffStart = std::max<std::int64_t>(pit.ExtraAddStartTime(), start);
    e = static_cast<float>(core::ServerNumber::HeldDifference(std::min(now, buffEnd), buffStart)) / 60.0f;
    // A buff window that starts after now has given nothing yet.
    e = std::max(e, 0.0f);
  }
  double f = static_cast<double>(m) * p + static_cast<double>(e) * p * pit.ExtraAddRate() / 1000.0;
  if (detail_LodeHelper::InDominantClan(pit, id, slot))
    f += static_cast<double>(m) * p * config::ParameterTable::MiningClanRatio / 1000.0;
  // Rounded down once, at the end. Since the sum is recomputed from the start time on each call,
  // fractions of a unit are not lost between calls.
  return core::ServerNumber::HeldSum<std::int64_t>(pit.TotalNum(),
                                                   core::ServerNumber::Or<std::int64_t>(std::floor(f), 0, "pit output"));
}

// The current rate per minute, in contrast to the amount of GetCount. Each bonus is truncated by
// itself: a base of 15 with two bonuses of 100 thousandths gives 15 + 1 + 1 = 17, although
// together they would come to 3.
std::int32_t LodeHelper::ShowProduce(const pbproto::MiningPlayerInfo& pit, std::int32_t id, std::int32_t slot) {
  if (!config::MiningTable::Instance().GetIdBySeason(id)) return 0;
  const std::int32_t p = BaseProduce(id, pit.Index);
  std::int32_t out = p;
  if (net::ServerTimeHelper::unixTime() <= static_cast<std::int64_t>(pit.ExtraAddEndTime())) {
    // Multiplied in 64 bits, because the product of two 32-bit numbers can exceed 32 bits before
    // the division by 1000.
    out += static_cast<std::int32_t>(static_cast<std::int64_t>(p) * pit.ExtraAddRate() / 1000);
  }
  if (detail_LodeHelper::InDominantClan(pit, id, slot)) {
    out += static_cast<std::int32_t>(static_cast<std::int64_t>(p) * config::ParameterTable::MiningClanRatio / 1000);
  }
  return out;
}

std::string LodeHelper::ShowProduceStr(const pbproto::MiningPlayerInfo& pit, std::int32_t id, std::int32_t slot) {
  return player::UITextHelper::GetStr("TextPerMinute", ShowProduce(pit, id, slot));
}

// A gift that is missing from the table or from the player's gift data counts as bought 0 times.
std::int32_t LodeHelper::GetGiftBuyNum(std::int32_t giftId) {
  const config::SystemGift* row = config::SystemGiftTable::Instance().Get(giftId);
  LodeData* lode = LodeNode();
  if (!row || !lode) return 0;
  for (const pbproto::GiftInfo& gift : lode->giftData) {
    if (gift.ID == row->ID) return gift.Num;
  }
  return 0;
}

// Without a pay record for the goods the count is 0, which reads the same as not bought yet.
std::int32_t LodeHelper::GetStoreBuyNum(std::int32_t goodsId) {
  const pbproto::PayInfo* info = detail_LodeHelper::FindPayInfo(goodsId);
  return info ? info->Count : 0;
}

std::int32_t LodeHelper::GetAdBuyNum(std::int32_t goodsId) {
  const pbproto::PayInfo* info = detail_LodeHelper::FindPayInfo(goodsId);
  return info ? info->ADCount : 0;
}

void LodeHelper::BuyGift(std::int32_t giftId) {
  core::GameAgentBase* agent = LodeAgent();
  if (!agent) return;
  pbproto::PlayerGiftRequest req;
  req.ID = giftId;
  detail_LodeHelper::SendLode(*agent, req);
}

void LodeHelper::OpenCombat(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) {
  std::make_shared<replay::LodeCombatProvider>(info, record)->Enter().Forget();
}

// Tells whether at least one of the given plans is still free; unlike the HeroPlanHelper method of
// the same name, it returns no plan. It starts from the number of plans and takes one off for each
// pit that holds one of them: three plans with two placed leave 1, so true. Without LodeData the
// plans all count as free, and an empty list gives false.
bool LodeHelper::GetPlanInfo(const std::vector<pbproto::PlanDefine>& plans) {
  std::int64_t n = static_cast<std::int64_t>(plans.size());
  LodeData* lode = LodeNode();
  if (!lode) return n > 0;
  for (const pbproto::MiningPlayerInfo* pit : lode->MyPits()) {
    if (!pit->battlePlan) continue;
    const auto plan = static_cast<pbproto::PlanDefine>(pit->battlePlan->PlanID);
    if (std::find(plans.begin(), plans.end(), plan) != plans.end()) --n;
    if (n < 1) break;
  }
  return n > 0;
}

const std::vector<pbproto::PlanDefine>& LodeHelper::GetSeasonLodeGroup() {
  // Two line-ups before season 3, three from season 3 on. The reference leads to a static list, so
  // callers may keep it.
  return net::LoginHelper::GetSeasonID() < 3 ? ShowTeam1 : ShowTeam2;
}

// Stricter than the test for occupying a pit in the fight dialog: there one existing hero is
// enough, here a single empty or unknown hero uid marks the line-up as not configured.
bool LodeHelper::PlanGroupNotConfig(pbproto::PlanDefine plan) {
  core::GameAgentBase* agent = LodeAgent();
  if (!agent) return true;
  const pbproto::PlanInfo* saved = hero::HeroPlanHelper::GetPlanInfo(*agent, plan);
  if (!saved) return true;
  for (const std::string& uid : saved->HeroUidList) {
    if (uid.empty() || !hero::HomeHeroHelper::GetHeroInfo(*agent, uid)) return true;
  }
  return false;
}

// The end hour is held by the main dialog. While that is not open the answer is 24, which no hour
// of the day exceeds, so then the start hour alone limits the window.
std::int32_t LodeHelper::EndHour() {
  auto main = std::dynamic_pointer_cast<LodeDialog>(ui::UIDialogManager::Instance().GetDialog(LodeDialog::DialogName));
  return main ? main->endHour : 24;
}

// Compares whole hours with both ends included: with a start of 10 and an end of 22 the window is
// open from 10:00 to 22:59. An empty setting keeps it closed and logs an error.
bool LodeHelper::InPlayWindow() {
  const auto& hours = config::ParameterTable::MiningPlayTime;
  if (hours.empty()) {
    core::Log::Error("[LodeHelper] MiningPlayTime is empty: the play window stays closed");
    return false;
  }
  const std::int32_t hour = core::GameTime::Now().Hour();
  return hours[0] <= hour && hour <= EndHour();
}

// Lights up when the player could attack now: the contest is running, the start hour has been
// reached, a line-up is free, and there is a free attempt left or else CalCanUp accepts the attack
// cost.
bool LodeHelper::FreeGroupRedDot() {
  core::GameAgentBase* agent = LodeAgent();
  LodeData* lode = LodeNode();
  if (!agent || !lode || !lode->InTime()) return false;
  const auto& hours = config::ParameterTable::MiningPlayTime;
  if (hours.empty() || core::GameTime::Now().Hour() < hours[0]) return false;
  if (!GetPlanInfo(GetSeasonLodeGroup())) return false;
  if (core::ServerNumber::HeldDifference(config::ParameterTable::MiningFightFreeTimes, lode->_Ticker) > 0) return true;
  return item::ItemHelper::CalCanUp(*agent, config::ParameterTable::MiningFightCost, nullptr);
}

// One unconfigured line-up in the season's group is enough to light the dot.
bool LodeHelper::NotConfigGroupRedDot() {
  LodeData* lode = LodeNode();
  if (!lode || !lode->InTime()) return false;
  const auto& group = GetSeasonLodeGroup();
  return std::any_of(group.begin(), group.end(), [](pbproto::PlanDefine plan) { return PlanGroupNotConfig(plan); });
}

bool LodeHelper::RecordRedDot(core::GameAgentBase& agent, pbproto::CombatType type) {
  const LodeData& lode = agent.Get<LodeData>();
  if (!lode.InTime()) return false;
  // The read mark is looked up by the address of the stored record, so the lambda must take the
  // record by reference; a copy would hand over a different address.
  return std::any_of(lode.recordInfos.begin(), lode.recordInfos.end(), [type](const pbproto::CombatRecordInfo& record) {
    return record.CombatType == type && !item::ItemReadedMarker::GetReadedMark(&record);
  });
}

// Lights up while a pay-store gift still has an ad purchase left. An active card raises the limit
// by one: with an AdCount of 2 and 2 already used, the dot shows with the card (2 < 3) and not
// without it.
bool LodeHelper::CheckRedDot(const std::vector<const config::SystemGift*>* gifts) {
  core::GameAgentBase* agent = LodeAgent();
  if (!gifts || !agent) return false;
  const std::int32_t card = commerce::MonthCardHelper::InActiveBuyForeverCard(*agent) ? 1 : 0;
  for (const config::SystemGift* gift : *gifts) {
    if (!gift || gift->Type != pbproto::ZoneGiftType::ZoneGiftPayStore) continue;
    const config::PayStore* store = config::PayStoreTable::Instance().Get(std::to_string(gift->ID));
    // Goods without ad purchases are skipped before the card's extra one is added, so the card
    // does not create one for them.
    if (!store || store->AdCount < 1) continue;
    if (GetAdBuyNum(gift->ID) < core::ServerNumber::HeldSum(store->AdCount, card)) return true;
  }
  return false;
}

// The pointers lead to the table's own rows, which must stay in place while the list is in use.
// The loop takes each row by reference for that reason.
std::vector<const config::SystemGift*> LodeHelper::AllGifts() {
  std::vector<const config::SystemGift*> out;
  for (const config::SystemGift& row : config::SystemGiftTable::Instance().RawData()) out.push_back(&row);
  return out;
}

namespace detail_LodeHelper {

// The indices are passed by value, so they are still there when the dialog has loaded. Opening can
// yield no dialog, and then nothing is assigned.
platform::Task<> OpenLodeFight(std::int32_t id, std::int32_t slot, std::int32_t index) {
  auto dialog = co_await ui::UIHelper::OpenDialog<LodeFightDialog>(LodeFightDialog::DialogName);
  if (dialog) dialog->Assgin(id, slot, index);
}

platform::Task<> OpenLodePit(std::int32_t id, std::int32_t slot) {
  auto dialog = co_await ui::UIHelper::OpenDialog<PitDialog>(PitDialog::DialogName);
  if (dialog) dialog->Assgin(id, slot);
}

}  // namespace detail_LodeHelper

// The window is tested before the dialog starts to load, so outside the play hours the player sees
// a tip and no screen opens.
void LodeHelper::ShowPit(std::int32_t id, std::int32_t slot) {
  if (!InPlayWindow()) {
    ui::UIHelper::ShowTipWithKey("LodeCantFightDesc");
    return;
  }
  detail_LodeHelper::OpenLodePit(id, slot).Forget();
}

// Held to the same play window as ShowPit. The loading is not awaited, so the caller gets control
// back before the dialog is filled.
void LodeHelper::GoFight(std::int32_t id, std::int32_t slot, std::int32_t index) {
  if (!InPlayWindow()) {
    ui::UIHelper::ShowTipWithKey("LodeCantFightDesc");
    return;
  }
  detail_LodeHelper::OpenLodeFight(id, slot, index).Forget();
}

}  // namespace contest
