/*
 * Turns glacier actions into requests and answers yes/no and lookup questions from the season
 * state, the hero line-up and the config tables. The cell requests funnel through RequestCell,
 * which fills one message and sends it, while starting a battle goes through BattleHelper. Nothing
 * is cached here: each question looks up the default agent and its nodes again, so an answer holds
 * only for the moment of the call. The season questions build on each other, and so do the card
 * questions, with the stricter ones calling the looser ones first.
 */
#include "contest/glacier/GlacierHelper.h"

#include "commerce/MonthCardData.h"
#include "commerce/TimeGiftData.h"
#include "config/GlacierEvent.h"
#include "config/MonthCardAdditionTable.h"
#include "config/PayStoreTable.h"
#include "config/PopGiftTable.h"
#include "config/rules/Contest.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/ContestGlacier.h"
#include "hero/data/HomeHeroHelper.h"
#include "modes/battle/BattleHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/battle.pb.h"

namespace contest {

GlacierData* GlacierHelper::Data() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<GlacierData>() : nullptr;
}

// Without a default agent the request is dropped silently, and the caller gets no sign of it. The
// meaning of param1 depends on the type: an option position for a finished event, 0 from the other
// wrappers here.
void GlacierHelper::RequestCell(pbproto::GlacierRequestType type, std::int32_t cellIndex, std::int32_t param1) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::SelectCellRequest req;
  req.reqType = type;
  req.index = cellIndex;
  req.Setparam1(param1);
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

void GlacierHelper::RequestSelectCell(std::int32_t cellIndex) {
  RequestCell(pbproto::GlacierRequestType::GlacierRequestSelected, cellIndex, 0);
}

void GlacierHelper::RequestSelectEvent(std::int32_t cellIndex, std::int32_t eventIndex) {
  RequestCell(pbproto::GlacierRequestType::GlacierRequestDone, cellIndex, eventIndex);
}

void GlacierHelper::RequestRefreshBuff(std::int32_t cellIndex) {
  RequestCell(pbproto::GlacierRequestType::GlacierRequestRefrsh, cellIndex, 0);
}

void GlacierHelper::RequestGlacierData() { RequestCell(pbproto::GlacierRequestType::GlacierRequestRest, 0, 0); }

void GlacierHelper::RequestFarm() { RequestCell(pbproto::GlacierRequestType::GlacierRequestFarm, 0, 0); }

// Needs both the agent, which sends the request, and the glacier node, which supplies the season;
// if either is missing no battle is requested.
void GlacierHelper::RequestStartBattle(const pbproto::GlacierCellInfo& cellInfo) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  GlacierData* data = Data();
  if (!agent || !data) return;
  const config::GlacierEvent* row = cellInfo.GetEventConfig();
  modes::BattleHelper::ReqStartBattle(*agent, pbproto::BattleType::BattleGlacier, row ? row->Param1 : 0, data->SeasonInfo.Season);
}

std::shared_ptr<pbproto::HeroInfo> GlacierHelper::GetLeadingHero() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return nullptr;
  std::shared_ptr<pbproto::HeroInfo> best;
  for (auto& hero :
       hero::HomeHeroHelper::GetSeatedHeroes(*agent, static_cast<std::int32_t>(pbproto::BattleType::BattleGlacier), 0)) {
    // Empty seats are skipped. The strict comparison keeps the earlier hero: Forces of 50, 80 and
    // 80 give the second one.
    if (hero && (!best || hero->Force > best->Force)) best = hero;
  }
  return best;
}

// The result points into the node's own Infos list, so use it at once and do not keep it across a
// change of that list.
const pbproto::PopPayInfo* GlacierHelper::GetFirstPopGift() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return nullptr;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  const pbproto::PopPayInfo* first = nullptr;
  for (const pbproto::PopPayInfo& gift : agent->Get<commerce::TimeGiftData>().Infos) {
    // DurationTime is compared with the server clock as an end moment, and a gift ending exactly
    // now is already over. With now at 1000, gifts ending at 1000, 1500 and 1200 leave the last
    // two, and the one ending at 1200 wins below.
    if (gift.Count <= 0 || now >= static_cast<std::int64_t>(gift.DurationTime)) continue;
    const config::PopGift* row = config::PopGiftTable::Instance().Get(gift.popID);
    if (!row || row->Type != pbproto::PopGiftType::PopGiftGlacier) continue;
    if (!first || gift.DurationTime < first->DurationTime) first = &gift;
  }
  return first;
}

// Sweeping needs the server's permission flag and a cleared season together; the number of sweeps
// left is a separate question, asked by HasMopUpNum.
bool GlacierHelper::IsMopUpState() {
  GlacierData* data = Data();
  return data && data->SeasonInfo.IsCanFarm && data->GetState() == GlacierSeasonState::Clear;
}

// Data() can be dereferenced because IsMopUpState is evaluated first and is false when the node is
// null. Keep that order.
bool GlacierHelper::HasMopUpNum() { return IsMopUpState() && Data()->SeasonInfo.FarmTimes > 0; }

bool GlacierHelper::IsGlacierMaxFloor() {
  GlacierData* data = Data();
  return data && data->SeasonInfo.Season >= config::ParameterTable::GlacierSeasonMax;
}

// Opens one season earlier than IsGlacierMaxFloor: with a maximum of 10 this is true from season
// 9, the other from season 10.
bool GlacierHelper::IsOpenGlacierCard() {
  GlacierData* data = Data();
  return data && data->SeasonInfo.Season >= config::ParameterTable::GlacierSeasonMax - 1;
}

// Reaching the last season is not enough, it must also be cleared. The first test also guards the
// dereference of Data().
bool GlacierHelper::IsCanBuyVIPCard() { return IsGlacierMaxFloor() && Data()->GetState() == GlacierSeasonState::Clear; }

std::int32_t GlacierHelper::GlacierCardId() {
  const config::PayStore* row = config::PayStoreTable::Instance().Get(config::ClientParameterTable::MonthGlacierCardGoodId);
  return row ? row->Param1 : 0;
}

// Looks up the row itself instead of using GlacierCardId, so a missing row means inactive rather
// than a question about card 0.
bool GlacierHelper::CheckGlacierVIPCardActive() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const config::PayStore* row = config::PayStoreTable::Instance().Get(config::ClientParameterTable::MonthGlacierCardGoodId);
  return agent && row && commerce::MonthCardHelper::InActive(*agent, row->Param1);
}

// The dot shows while the card is active and IsGet is still false for it. An active card implies
// that its PayStore row exists, so GlacierCardId does not fall back to 0 here.
bool GlacierHelper::CheckGlacierCardRedDot() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent || !CheckGlacierVIPCardActive()) return false;
  return !commerce::MonthCardHelper::IsGet(*agent, GlacierCardId());
}

std::int32_t GlacierHelper::GetGlacierAdditionCount(std::int32_t itemId, std::int32_t itemCount) {
  if (!CheckGlacierVIPCardActive()) return itemCount;
  // The first row that matches the item decides and later ones are not added: a count of 100 with
  // matching additions of 20 and 5 becomes 120. An item without a row keeps its count.
  for (const config::MonthCardAddition* row : config::MonthCardAdditionTable::Instance().GetRecords(GlacierCardId())) {
    // The card's addition is a double of its row: one no int holds adds nothing.
    if (row && row->AdditionID == itemId)
      return core::ServerNumber::HeldSum(itemCount,
                                         core::ServerNumber::Or<std::int32_t>(row->AdditionValue, 0, "glacier card addition"));
  }
  return itemCount;
}

}  // namespace contest
