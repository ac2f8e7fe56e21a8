// Sample open arguments of the pawn shop, the trade voyage, the hero reset, the championship
// betting round and the championship schedule.
#include "game/sweep/SampleOpenArgumentsParts.h"

#include <cstdint>
#include <string>
#include <utility>

#include "activity/ActParam.h"
#include "activity/events/PawnShopData.h"
#include "activity/events/PawnShopMainDialog.h"
#include "config/SystemJumpTable.h"
#include "contest/champ/ChampData.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/SystemJumpHelper.h"

namespace game::detail_SampleOpenArguments {

namespace {

constexpr std::int32_t kPawnShopSeason = 401;   // the pawn shop's season (activity 401, turn 1)
constexpr std::int32_t kTradeSeason = 402;      // the trade voyage's season (activity 402, turn 1)
constexpr std::int32_t kTradeGoods = 600;       // the goods on board of the sample voyage
constexpr std::int32_t kChampRoundsJump = 195;  // the jump row of the championship's knock-out rounds (its own-round page)

// The cues (testdata/server/sweep-cues.json) of the server's pushes: a closed deal (the silver
// teapot bought from the sailor for 1,700, or the moon rabbit found in a garden box bought from the
// peddler for 600); the voyage on the first sea map with 600 goods on board, its dice (3, 4 and 5)
// not yet rolled, with a pay award waiting; the championship's times past its qualifier, in the
// betting of the last eight (the stage of the local server's schedule: the schedule's feature entry
// opens it only from then on), and with it the schedule that opens the pairing of Bob and Cid for bets.
constexpr const char* kVoyage = "trade-voyage";
constexpr const char* kRoundStage = "champ-round-stage";
constexpr const char* kBetRound = "champ-bet-round";

}  // namespace

void AddTradeSampleArguments(SampleArgumentMap& e) {
  // The pawn shop's play page, of its season (401), whose nested tables its entry has loaded: the
  // player calls the next merchant, and the local server's answer brings the visit, the shelf and
  // the newspaper (testdata/server/trade-screens.json).
  e["PawnShopMainDialog"] = GivenThen<activity::PawnShopMainDialog>(activity::ActParam(kPawnShopSeason),
                                                                    [](activity::PawnShopMainDialog& d) { d.OnClickStart(); });
  e["PawnShopMainDialog"].hostSeason = kPawnShopSeason;
  // Its dialogs open over it: the shelf (the pieces the visit's answer listed), the deal and the
  // blind box's settlement (each after its closed deal's push), and the newspaper (after the
  // newspaper push of a tabloid with boosts left).
  for (const char* name : {"PawnShopShelfDialog", "PawnShopDealDialog", "PawnShopSettlementDialog", "PawnShopNewspaperDialog"}) {
    e[name].host = "PawnShopMainDialog";
    e[name].hostSeason = kPawnShopSeason;
  }
  e["PawnShopDealDialog"].cues = {"pawnshop-deal-closed"};
  e["PawnShopSettlementDialog"].cues = {"pawnshop-blind-box-closed"};
  e["PawnShopNewspaperDialog"].cues = {"pawnshop-tabloid"};

  // The trade voyage's hub, of its season (402), and its sea map opened from the hub's map button
  // with the goods on board; both after the trade push of the voyage.
  e["TradeMainDialog"] = Given(activity::ActParam(kTradeSeason));
  // The sale of a dozen goods, as the trade screen's sell button opens it.
  e["TradeSellDialog"] = Given(std::int32_t{12});
  e["TradeSellDialog"].hostSeason = kTradeSeason;
  e["TradeSellDialog"].cues = {kVoyage};  // the voyage the hub holds when its sell button opens the sale
  e["TradeMainDialog"].cues = {kVoyage};
  e["TradeRoadDialog"] = Given(std::int64_t{kTradeGoods});
  e["TradeRoadDialog"].host = "TradeMainDialog";
  e["TradeRoadDialog"].cues = {kVoyage};

  // The betting round's pop-up, as the pop-up entry shows it after the schedule push that opened a
  // pairing for bets once the qualifier is over.
  e["ChampGuessADDialog"].cues = {kBetRound};
  // The betting screen, as the pop-up's go button or the contest's betting tab opens it over that
  // pairing (no bet placed yet).
  e["ChampGuessDialog"].cues = {kBetRound};
  // The schedule in that stage on its own-round page, as the jump row of the knock-out rounds opens
  // it (the screen, then its jump index); the bracket comes with the screen's own fetch.
  e["ChampScheduleDialog"] = Through<item::IJumpIndexDialog>([](item::IJumpIndexDialog& d) {
    const config::SystemJump* row = config::SystemJumpTable::Instance().Get(kChampRoundsJump);
    if (row && row->JumpDialog.size() >= 2) d.JumpIndex(row->JumpDialog[1]);
  });
  e["ChampScheduleDialog"].hostTables = {"SystemJump"};
  e["ChampScheduleDialog"].cues = {kRoundStage};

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
