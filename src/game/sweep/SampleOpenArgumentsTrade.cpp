// Sample open arguments of the pawn shop, the trade voyage, the hero reset, the championship
// betting round and the championship schedule.
#include "game/sweep/SampleOpenArgumentsParts.h"

#include <cstdint>
#include <string>
#include <utility>

#include "activity/ActParam.h"
#include "activity/events/PawnShopData.h"
#include "activity/events/PawnShopMainDialog.h"
#include "companion/trade/TradeData.h"
#include "config/SystemJumpTable.h"
#include "contest/champ/ChampData.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/champ.pb.h"
#include "net/messages/diamond.pb.h"
#include "net/messages/pawnshop.pb.h"

namespace game::detail_SampleOpenArguments {

namespace {

constexpr std::int32_t kPawnShopSeason = 401;  // the pawn shop's season (activity 401, turn 1)
constexpr std::int32_t kTradeSeason = 402;     // the trade voyage's season (activity 402, turn 1)
constexpr std::int32_t kTradeGoods = 600;      // the goods on board of the sample voyage
constexpr std::int32_t kChampRoundsJump = 195;  // the jump row of the championship's knock-out rounds (its own-round page)

activity::PawnShopData* PawnShop() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<activity::PawnShopData>() : nullptr;
}

pbproto::PawnShopMerchant Merchant(std::int32_t id, pbproto::PawnShopMerchantType type, std::int32_t patience,
                                   std::int32_t clientId) {
  pbproto::PawnShopMerchant merchant;
  merchant.SetID(id);
  merchant.SetType(type);
  merchant.SetCurrentPatience(patience);
  merchant.SetClientId(clientId);
  return merchant;
}

pbproto::PawnShopItem Goods(std::int32_t id, pbproto::PawnShopItemType type, std::int32_t quality, std::int32_t condition,
                            std::int32_t price, std::string uid, std::int32_t grams) {
  pbproto::PawnShopItem item;
  item.ID = id;
  item.Type = type;
  item.CurrentQuality = quality;
  item.CurrentCondition = condition;
  item.CurrentPrice = price;
  item.UID = std::move(uid);
  item.Weight = grams;
  return item;
}

// A closed deal: the silver teapot bought from the sailor for 1,700, or the moon rabbit found in a
// garden box bought from the peddler for 600.
pbproto::PawnShopItemNotify Deal(bool blindBox) {
  using pbproto::PawnShopItemType;
  pbproto::PawnShopItemNotify deal;
  if (blindBox) {
    deal.Item = Goods(2, PawnShopItemType::PawnShopItemType_Figures, 3, 2, 4000, "f-9", 800);
    deal.SetOriginItemId(5);
    deal.SetOriginItemType(PawnShopItemType::PawnShopItemType_BlindBoxes);
    deal.SetPrice(600);
    deal.Merchant = Merchant(2, pbproto::PawnShopMerchantType::PawnShopMerchant_Seller, 2, 8);
  } else {
    deal.Item = Goods(2, PawnShopItemType::PawnShopItemType_Trinkets, 2, 1, 1500, "t-2", 1200);
    deal.SetPrice(1700);
    deal.Merchant = Merchant(1, pbproto::PawnShopMerchantType::PawnShopMerchant_Seller, 3, 7);
  }
  return deal;
}

// The voyage on the first sea map, its dice (3, 4 and 5) not yet rolled, with a pay award waiting,
// as the trade push brings it.
pbproto::DiamondShipNotify Voyage() {
  pbproto::DiamondShipNotify voyage;
  voyage.IsInit = true;
  pbproto::DiamondShipInfo& info = voyage.info.mutable_value();
  info.curIndex = 1;
  info.ActivityId = kTradeSeason;
  info.Turn = 1;
  info.Count = kTradeGoods;
  info.PayAwardCount = 1;
  pbproto::DiamondShipMapInfo& map = info.mapInfo.emplace_back();
  map.mapId = 1;
  map.multi = 0;
  map.index = 0;
  map.view = false;
  map.moveAdd = 0;
  for (const auto& [point, index] : {std::pair{3, 1}, std::pair{4, 2}, std::pair{5, 3}}) {
    pbproto::DiamondShipDiceInfo& dice = map.diceInfo.emplace_back();
    dice.dicePoint = point;
    dice.diceIndex = index;
  }
  return voyage;
}

// The times push of the championship past its qualifier, in the betting of the last eight (the
// stage of the local server's schedule): the schedule's feature entry opens it only from then on.
void DeliverRoundStage() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const auto at = [now = net::ServerTimeHelper::unixTime()](std::int64_t offset) { return static_cast<std::uint32_t>(now + offset); };
  pbproto::ChampInfoNotify times;
  times.StartTime = at(-3 * 86400);
  times.QualifyStartTime = at(-2 * 86400);
  times.PrepareStartTime = at(-3600);
  times.RoundStartTime = at(-1800);
  times.RoundCombatTime = at(3600);
  times.FinishedTime = at(7200);
  times.Score = 120;
  times.MaxScore = 120;
  times.IsSignUp = true;
  times.TodayChallengeNum = 1;
  times.Season = 2;
  agent->Get<contest::ChampData>().OnChampInfoNotify(times);
}

// The championship in that stage, then the schedule push that opens the pairing of Bob and Cid for
// bets.
void DeliverBetRound() {
  DeliverRoundStage();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  pbproto::ChampScheduleNotify schedule;
  schedule.ChampStage = pbproto::ChampStageType::Round8Betting;
  pbproto::ChampRoundInfo& round = schedule.GroupInfo.mutable_value().Round8.emplace_back();
  round.SetGroupId(3);
  round.SetId(2);
  round.SetIsBetRound(true);
  round.SetRoundType(pbproto::ChampCombatRoundType::Round8);
  const auto player = [](const char* pid, const char* name, std::int64_t force) {
    pbproto::ChampPlayerInfo info;
    info.SetPid(pid);
    info.SetRegionId(1);
    info.SetName(name);
    info.SetForce(force);
    return info;
  };
  round.PlayerInfo1 = player("1002", "Bob", 1100);
  round.PlayerInfo2 = player("2001", "Cid", 5000);
  agent->Get<contest::ChampPlayerData>().OnChampScheduleNotify(schedule);
}

void DeliverVoyage() {
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<companion::TradeData>().OnDiamondShipNotify(Voyage());
}

}  // namespace

void AddTradeSampleArguments(SampleArgumentMap& e) {
  // The pawn shop's play page, of its season (401), whose nested tables its entry has loaded: the
  // player calls the next merchant, and the local server's answer brings the visit, the shelf and
  // the newspaper (testdata/server/trade-screens.json).
  e["PawnShopMainDialog"] = GivenThen<activity::PawnShopMainDialog>(
      activity::ActParam(kPawnShopSeason), [](activity::PawnShopMainDialog& d) { d.OnClickStart(); });
  e["PawnShopMainDialog"].hostSeason = kPawnShopSeason;
  // Its dialogs open over it: the shelf (the pieces the visit's answer listed), the deal and the
  // blind box's settlement (each after its closed deal's push), and the newspaper (after the
  // newspaper push of a tabloid with boosts left).
  for (const char* name : {"PawnShopShelfDialog", "PawnShopDealDialog", "PawnShopSettlementDialog", "PawnShopNewspaperDialog"}) {
    e[name].host = "PawnShopMainDialog";
    e[name].hostSeason = kPawnShopSeason;
  }
  e["PawnShopDealDialog"].before = [] {
    if (activity::PawnShopData* data = PawnShop()) data->OnPawnShopItemNotify(Deal(false));
  };
  e["PawnShopSettlementDialog"].before = [] {
    if (activity::PawnShopData* data = PawnShop()) data->OnPawnShopItemNotify(Deal(true));
  };
  e["PawnShopNewspaperDialog"].before = [] {
    pbproto::PawnShopTabloidNotify tabloid;
    tabloid.TplId = kPawnShopSeason;
    tabloid.SetRemainingBoostTimes(3);
    tabloid.SetTabloidConfId(1);
    if (activity::PawnShopData* data = PawnShop()) data->OnPawnShopTabloidNotify(tabloid);
  };

  // The trade voyage's hub, of its season (402), and its sea map opened from the hub's map button
  // with the goods on board; both after the trade push of the voyage.
  e["TradeMainDialog"] = Given(activity::ActParam(kTradeSeason));
  // The sale of a dozen goods, as the trade screen's sell button opens it.
  e["TradeSellDialog"] = Given(std::int32_t{12});
  e["TradeSellDialog"].hostSeason = kTradeSeason;
  e["TradeSellDialog"].before = DeliverVoyage;  // the voyage the hub holds when its sell button opens the sale
  e["TradeMainDialog"].before = DeliverVoyage;
  e["TradeRoadDialog"] = Given(std::int64_t{kTradeGoods});
  e["TradeRoadDialog"].host = "TradeMainDialog";
  e["TradeRoadDialog"].before = DeliverVoyage;

  // The betting round's pop-up, as the pop-up entry shows it after the schedule push that opened a
  // pairing for bets once the qualifier is over.
  e["ChampGuessADDialog"].before = DeliverBetRound;
  // The betting screen, as the pop-up's go button or the contest's betting tab opens it over that
  // pairing (no bet placed yet).
  e["ChampGuessDialog"].before = DeliverBetRound;
  // The schedule in that stage on its own-round page, as the jump row of the knock-out rounds opens
  // it (the screen, then its jump index); the bracket comes with the screen's own fetch.
  e["ChampScheduleDialog"] = Through<item::IJumpIndexDialog>([](item::IJumpIndexDialog& d) {
    const config::SystemJump* row = config::SystemJumpTable::Instance().Get(kChampRoundsJump);
    if (row && row->JumpDialog.size() >= 2) d.JumpIndex(row->JumpDialog[1]);
  });
  e["ChampScheduleDialog"].hostTables = {"SystemJump"};
  e["ChampScheduleDialog"].before = DeliverRoundStage;

  // The hero reset of the seated hero on its level page, as the hero detail's reset button opens
  // it: the uid whose return lists the dialog asks the server for is set before the open.
  e["StarReturnDialog"] = Through<hero::IHeroAssginDialog>([](hero::IHeroAssginDialog& d) {
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent) return;
    const auto& heroes = agent->Get<hero::HeroData>().heroDict;
    if (auto it = heroes.find(kHero); it != heroes.end() && it->second) d.Assgin(hero::HeroWrapInfo(it->second), 1);
  });
  e["StarReturnDialog"].before = [] { hero::StarReturnReqHeroUID() = kHero; };
}

}  // namespace game::detail_SampleOpenArguments
