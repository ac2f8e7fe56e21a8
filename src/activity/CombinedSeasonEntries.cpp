/*
 * Decides when the entries that gather several activities show a red dot, and holds the season
 * lookups they share with the board and rescue entries. Each UpdateRedPoint leaves early unless
 * forced or unless its watched data has changed, then asks its sources in a fixed order and sets
 * the dot once at the end. FindSeason gives the season most rewards are looked up under, SeasonID
 * the entry's own, and LinkedSeason that of a sub-activity. A lookup that finds no config returns
 * an empty optional, which turns off the test that needs it.
 */
#include "activity/CombinedSeasonEntries.h"

#include <charconv>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ActivityTemplateRankData.h"
#include "activity/EntryRuleParts.h"
#include "activity/adventure/team/BambooSwordData.h"
#include "activity/events/ParadiseData.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityPawnShopParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/SystemUnlockID.h"
#include "config/activity_params/Boards.h"
#include "config/activity_params/Draws.h"
#include "core/GameAgent.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"
#include "player/MoneyData.h"
#include "quest/model/QuestData.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace activity {

namespace detail_CombinedSeasonEntries {

using H = ActivityTemplateHelper;

std::int64_t Now() { return net::ServerTimeHelper::unixTime(); }

using detail_entries::AnyDirty;

bool Ask(const std::function<bool(std::int32_t)>& slot, std::int32_t id) { return slot && slot(id); }
bool Ask(const std::function<bool()>& slot) { return slot && slot(); }

// The pawn-shop test of a season: a quest reward, the given checks, or full stamina.
bool PawnShopTest(std::int32_t season, bool checks) {
  // The value of checks arrives already worked out, so its calls have been made even when the
  // quest reward alone settles the answer.
  return H::HasQuestReward(season, 1) || checks || Ask(ActivityServices::Get().combined.pawnShopStaminaFull, season);
}

// The pawn-shop branch that counts until "EndAheadTime" before the season's end.
bool PawnShopBeforeEnd(std::int32_t season, std::int32_t rankExtra, std::int32_t shopSub) {
  // With EndAheadTime at 86400 the branch goes quiet one day before the end, that second included.
  // A missing or unreadable value turns the branch off.
  const std::optional<std::int32_t> ahead = PawnShopParameter(season, "EndAheadTime");
  if (!ahead || Now() >= H::GetEndTime(season) - *ahead) return false;
  return PawnShopTest(season, H::HadRankAward(season, rankExtra) || H::HadShopFreeItem(season, shopSub));
}

bool RescueDot(std::int32_t season) {
  const ActivityServices::Combined& c = ActivityServices::Get().combined;
  return Ask(c.rescueBoxRedDot, season) || Ask(c.rescueMonsterAwardRedDot);
}

// A day count in seconds as a 32-bit product (wrapping as the data's other readers do).
std::int32_t DaySeconds(std::int32_t days) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(days) * 86400u); }

// Now strictly inside the board-game window of the season; false without its day list.
bool InsideBoardWindow(std::int32_t season) {
  // Both ends are left out here, while the board entry's CheckUnlock takes them in: in the opening
  // second the board can be open but this test still says no.
  const std::optional<BoardWindow> window = BoardWindowOf(season);
  const std::int64_t now = Now();
  return window && window->opening < now && now < window->closing;
}

}  // namespace detail_CombinedSeasonEntries

namespace dc = detail_CombinedSeasonEntries;

// An empty result means that the season, its page table or the named row is missing. When the row
// exists, the answer of FindSeasonId is passed on as it is.
std::optional<std::int32_t> LinkedSeason(std::int32_t mainSeason, std::string_view name) {
  const config::ActivitySeason* season = dc::H::GetSeasonConfig(mainSeason);
  const config::ActivitySystemUnlockTable* table = season ? season->ActivitySystemUnlockTable() : nullptr;
  const config::ActivitySystemUnlock* row = table && table->IsLoaded() ? table->Get(std::string(name)) : nullptr;
  if (!row) return std::nullopt;
  return dc::H::FindSeasonId(row->LinkActivityId);
}

// The whole text must be one 32-bit decimal number: 3600 and -5 are read, while an empty text, a
// leading space or plus, 3600s and 3000000000 give an empty result.
std::optional<std::int32_t> PawnShopParameter(std::int32_t season, std::string_view key) {
  const config::ActivitySeason* row = dc::H::GetSeasonConfig(season);
  const config::ActivityPawnShopParameterTable* table = row ? row->ActivityPawnShopParameterTable() : nullptr;
  const config::ActivityPawnShopParameter* p = table && table->IsLoaded() ? table->Get(std::string(key)) : nullptr;
  if (!p) return std::nullopt;
  std::int32_t value = 0;
  const char* end = p->sValue.data() + p->sValue.size();
  // from_chars stops without an error at the first character after the digits, so ptr must also
  // have reached the end.
  const auto [ptr, ec] = std::from_chars(p->sValue.data(), end, value);
  if (ec != std::errc() || ptr != end || p->sValue.empty()) return std::nullopt;
  return value;
}

// Game2048Day holds the opening and closing day counts from the season's start. For 1,3 the window
// runs from start + 86400 to start + 259200; a closing count of 0 means the season's end instead.
std::optional<BoardWindow> BoardWindowOf(std::int32_t season) {
  const config::ActivitySeason* row = dc::H::GetSeasonConfig(season);
  const config::ActivityParameterTable* params = row ? row->ActivityParameterTable() : nullptr;
  if (!params || params->Boards().Game2048Day.size() < 2) return std::nullopt;
  const std::int64_t start = dc::H::GetStartTime(season);
  const std::int64_t closing =
      params->Boards().Game2048Day[1] != 0 ? start + dc::DaySeconds(params->Boards().Game2048Day[1]) : dc::H::GetEndTime(season);
  return BoardWindow(start + dc::DaySeconds(params->Boards().Game2048Day[0]), closing);
}

bool RescueRedDot(std::int32_t season) { return dc::RescueDot(season); }

// A waiting new game lifts the block; with the boardHasNewGame slot unfilled it holds from 22:00
// on.
bool InBoardEveningBlock() {
  return dc::Now() >= net::TimeHelper::BJTimeHour(22) && !dc::Ask(ActivityServices::Get().combined.boardHasNewGame);
}

// The first test that matches decides, and a closed season beats every reward. The board rewards
// count only outside the evening block and with the Activity2048 entry unlocked.
void ActivityABO1SysFunc::UpdateRedPoint(bool force) {
  if (!force && !SeasonEntryNodesDirty()) return;
  using H = dc::H;
  const std::int32_t m = FindSeason();
  const std::int32_t own = SeasonID();
  bool red = false;
  if (H::IsOutCloseTime(m)) {
    red = false;
  } else if (!InBoardEveningBlock() &&
             unlock::SystemUnlockHelper::CheckUnlock(core::GameAgent::Default(), config::SystemUnlockID::Activity2048, false) &&
             (H::HadShopFreeItem(m, 2) || H::HadRankAward(m, 1) || H::HadRankAward(m, 2))) {
    red = true;
  } else if (const auto& state = ActivityServices::Get().teamAdventure.getState;
             state && (state(own) == 1 || state(own) == 2) &&
             (H::HadShopFreeItem(m, 3) || H::HadRankAward(m, 3) || H::HadRankAward(m, 4))) {
    red = true;
  } else if (H::IsEnoughCost(m) || H::HadBattlePassFreeItem(m) || H::HasQuestReward(m, 1) || H::HasQuestReward(m, 2) ||
             H::HadHeroStarGift(m)) {
    red = true;
  } else {
    red = ParadiseHelper::GetCollRedPointState(m);
  }
  SetRedDot(red, false);
}

// The linked rescue is asked last. While its season is running its branch gives the final answer;
// otherwise the dot stays off.
void ActivityABO2SysFunc::UpdateRedPoint(bool force) {
  if (!force && !SeasonEntryNodesDirty()) return;
  using H = dc::H;
  const std::int32_t m = FindSeason();
  bool red = false;
  if (H::IsOutCloseTime(m)) {
    red = false;
  } else if (H::IsEnoughCost(m) || H::HadBattlePassFreeItem(m) || H::HadHeroStarGift(m) ||
             ParadiseHelper::GetSignInRedPointState(m) || ParadiseHelper::GetCollRedPointState(m)) {
    red = true;
  } else if (dc::PawnShopBeforeEnd(m, 2, 8)) {
    red = true;
  } else if (const std::optional<std::int32_t> r = LinkedSeason(m, "ActivitySaveAQiu"); r && dc::Now() < H::GetEndTime(*r)) {
    // The rescue has its own season, so its shop, rank and box are read under that id and not
    // under m.
    red = dc::RescueDot(*r) || H::HadShopFreeItem(*r, 0) || H::HadRankAward(*r, 1);
  }
  SetRedDot(red, false);
}

// Unlike in ActivityABO2SysFunc, the rescue's rewards are part of the branch condition: a running
// rescue with nothing to collect still lets the board test at the end decide.
void ActivityABO3SysFunc::UpdateRedPoint(bool force) {
  if (!force && !SeasonEntryNodesDirty()) return;
  using H = dc::H;
  const std::int32_t m = FindSeason();
  bool red = false;
  if (H::IsOutCloseTime(m)) {
    red = false;
  } else if (H::IsEnoughCost(m) || H::HadBattlePassFreeItem(m) || ParadiseHelper::GetSignInRedPointState(m) ||
             ParadiseHelper::GetCollRedPointState(m)) {
    red = true;
  } else if (const std::optional<std::int32_t> r = LinkedSeason(m, "ActivitySaveAQiu");
             r && dc::Now() < H::GetEndTime(*r) && (dc::RescueDot(*r) || H::HadShopFreeItem(*r, 0))) {
    red = true;
  } else {
    red = !InBoardEveningBlock() && dc::InsideBoardWindow(m) &&
          (H::HadShopFreeItem(m, 4) || H::HadRankAward(m, 2) || H::HadRankAward(m, 3));
  }
  SetRedDot(red, false);
}

// The tests run in a lambda so that each can end the decision with a return. Shared rewards are
// looked up under m, while the treasure pot settings and the pawn-shop time come from the entry's
// own season o.
void ActivityDouble11SysFunc::UpdateRedPoint(bool force) {
  if (!force && !SeasonEntryNodesDirty()) return;
  using H = dc::H;
  const std::int32_t m = FindSeason();
  const std::int32_t o = SeasonID();
  const std::int64_t now = dc::Now();
  auto decide = [&]() -> bool {
    if (H::IsOutCloseTime(m)) return false;
    if (H::IsEnoughCost(m) || ParadiseHelper::GetSignInRedPointState(m) || ParadiseHelper::GetCollRedPointState(m)) return true;
    const config::ActivitySeason* own = H::GetSeasonConfig(o);
    const config::ActivityParameterTable* params = own ? own->ActivityParameterTable() : nullptr;
    if (params && params->IsLoaded()) {
      std::int32_t duration = 0;
      bool valid = true;
      // If GetInt throws, only the treasure pot test is skipped, and the later ones still run.
      try {
        duration = params->GetInt("TreasurePotDuration");
      } catch (const std::exception&) {
        valid = false;
      }
      // The pot counts until TreasurePotDuration before the end of season o: with 3600, the last
      // hour gives no dot through it.
      if (valid && now < H::GetEndTime(o) - duration) {
        const std::vector<std::int32_t>& pot = params->Draws().TreasurePotItem;
        core::GameAgent* agent = core::GameAgent::Default();
        // The pot item is an id followed by the amount needed, so 1001,10 is met by holding ten of
        // 1001.
        const bool enough = pot.size() >= 2 && agent && item::BuyHelper::GetMoneyNum(*agent, pot[0]) >= pot[1];
        if (enough || H::HadShopFreeItem(m, 4)) return true;
      }
    }
    // Begins just after the point where ActivityPawnShopPlay stops: for one season with a StarTime
    // of 3600, that entry counts up to start + 3600 and this one from start + 3601.
    if (const std::optional<std::int32_t> star = PawnShopParameter(o, "StarTime");
        star && now > H::GetStartTime(o) + *star && dc::PawnShopTest(m, H::HadShopFreeItem(m, 8))) {
      return true;
    }
    return dc::Ask(ActivityServices::Get().combined.flipCardRedDot, o) || H::HadShopFreeItem(m, 3) || H::HadBattlePassFreeItem(m);
  };
  SetRedDot(decide(), false);
}

// After the cost test two linked seasons are tried in turn. A pawn shop with nothing to show falls
// through to the bamboo sword, whose slot answer is then final; without either link the dot stays
// off.
void ActivityActive::UpdateRedPoint(bool force) {
  if (!force &&
      !dc::AnyDirty<ActivityTemplateData, item::ItemData, player::MoneyData, commerce::PayInfoData, ActivityTemplateRankData>())
    return;
  using H = dc::H;
  const std::int32_t o = SeasonID();
  const std::int32_t m = FindSeason();
  bool red = false;
  if (H::IsOutCloseTime(o)) {
    red = false;
  } else if (H::IsEnoughCost(m)) {
    red = true;
  } else if (const std::optional<std::int32_t> p = LinkedSeason(m, "ActivityPawnShop"); p && dc::PawnShopBeforeEnd(*p, 2, 8)) {
    red = true;
  } else if (const std::optional<std::int32_t> b = LinkedSeason(m, "ActivityBambooSwordEnter")) {
    red = dc::Ask(ActivityServices::Get().teamAdventure.checkBambooSwordRedNum, *b);
  }
  SetRedDot(red, false);
}

void ActivityPawnShopPlay::UpdateRedPoint(bool force) {
  if (!force && !dc::AnyDirty<ActivityTemplateData, item::ItemData, player::MoneyData, quest::QuestData, commerce::PayInfoData,
                              ActivityTemplateRankData>())
    return;
  using H = dc::H;
  const std::int32_t m = FindSeason();
  const std::int32_t o = SeasonID();
  const std::optional<std::int32_t> star = PawnShopParameter(o, "StarTime");
  // Without a readable StarTime the dot stays off, whatever the rewards.
  SetRedDot(star && dc::Now() <= H::GetStartTime(o) + *star && dc::PawnShopTest(m, H::HadShopFreeItem(m, 4)), false);
}

// BambooSwordData is among the watched data here, so a change in it alone is enough to work out
// the dot again.
void ActivityBambooSwordPlay::UpdateRedPoint(bool force) {
  if (!force && !dc::AnyDirty<ActivityTemplateData, item::ItemData, player::MoneyData, quest::QuestData, commerce::PayInfoData,
                              ActivityTemplateRankData, BambooSwordData>())
    return;
  using H = dc::H;
  const std::int32_t m = FindSeason();
  SetRedDot(dc::Ask(ActivityServices::Get().teamAdventure.checkBambooSwordRedNum, m) || H::HadShopFreeItem(m, 3) ||
                H::HasQuestReward(m, 1),
            false);
}

void RegisterCombinedSeasonEntries() {
  using Id = config::SystemUnlockID;
  using unlock::SysFuncImplAttribute;
  SysFuncImplAttribute::Register<ActivityABO1SysFunc>({Id::ActivityABO1});
  SysFuncImplAttribute::Register<ActivityABO2SysFunc>({Id::ActivityABO2});
  SysFuncImplAttribute::Register<ActivityABO3SysFunc>({Id::ActivityABO3});
  SysFuncImplAttribute::Register<ActivityDouble11SysFunc>({Id::ActivityDouble11});
  SysFuncImplAttribute::Register<ActivityActive>({Id::ActivityActive});
  SysFuncImplAttribute::Register<ActivityPawnShopPlay>({Id::ActivityPawnShopPlay});
  SysFuncImplAttribute::Register<ActivityBambooSwordPlay>({Id::ActivityBambooSwordPlay});
}

}  // namespace activity
