// Sample open arguments of the screens opened from a host screen whose season or live state they
// read: the season preview, the rebate records, the season quest tip, the tab bar, the dig board
// and its treasure choice, the farm's chicken and its breeding show, the dice board's dialogs and the
// golden-carrot floors.
#include "game/sweep/SampleOpenArgumentsParts.h"

#include <cstdint>
#include <tuple>
#include <utility>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/board/chicken/ChickenPlayData.h"
#include "activity/board/digging/DigTreasureData.h"
#include "activity/events/DiamondReturnData.h"
#include "config/ActivityChicken.h"
#include "config/ActivityChickenTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "core/GameAgent.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/activity.pb.h"
#include "net/messages/chicken.pb.h"
#include "net/messages/diamond.pb.h"
#include "net/messages/quest.pb.h"
#include "quest/model/QuestData.h"

namespace game::detail_SampleOpenArguments {

namespace {

constexpr std::int32_t kPreviewSeason = 350;  // the season preview (activity 1008), the fifth server season's
constexpr std::int32_t kRebateSeason = 351;   // the diamond rebate, in its second of seven days
constexpr std::int32_t kDigSeason = 352;      // the treasure dig, on its first floor
constexpr std::int32_t kQuestSeason = 353;    // the season quests listed by its quest tip
constexpr std::int32_t kFarmSeason = 354;     // the chicken farm (activity 1006)
constexpr std::int32_t kFarmHen = 1;          // the kind of the farm's hen (its ActivityChicken row)
constexpr std::int32_t kDemoRoadSeason = 7;   // the demo road, whose page rows fill the tab bar

// The server's push of a season that opened while the player is logged in: it began 100,000 s
// ago and plays for 600,000 s, closing 100,000 s after that.
void SeasonOpens(std::int32_t id, std::int32_t activityId, std::int32_t turn) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  pbproto::ActivityLoopNotify opened;
  opened.isInit = false;
  pbproto::ActivityLoopInfo& season = opened.infoList.emplace_back();
  season.ID = id;
  season.ActivityID = activityId;
  season.Turn = turn;
  season.StartTime = static_cast<std::uint32_t>(now - 100000);
  season.EndTime = static_cast<std::uint32_t>(now + 500000);
  season.ClosedTime = static_cast<std::uint32_t>(now + 600000);
  agent->Get<activity::ActivityTemplateData>().ActivityLoopNotify(opened);
}

// The farm season opens and becomes the current season (its entry makes it so), and the farm's
// push brings a hen to slot 0, started ten minutes ago and still growing.
void FarmHoldsAHen() {
  SeasonOpens(kFarmSeason, activity::ChickenPlayHelper::kFarmActivityId, 1);
  activity::ActivityTemplateData::ActivitySeasonId = kFarmSeason;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  pbproto::ChickenNotify farm;
  farm.IsInit = false;
  pbproto::ChickenInfo& hen = farm.infoList.emplace_back();
  hen.Index = 0;
  hen.ID = kFarmHen;
  hen.StartTime = static_cast<std::uint32_t>(net::ServerTimeHelper::unixTime() - 600);
  hen.state = pbproto::ChickenStateType::ChickenStateGrow;
  agent->Get<activity::ChickenPlayData>().OnChickenNotify(farm);
}

// The rebate season and its day records: 300 diamonds spent on the first day (60 back), 120 on
// the second (24 back), nothing claimed yet.
void RebateRuns() {
  SeasonOpens(kRebateSeason, kRebateSeason, 1);
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  pbproto::ActivityDiamondRebateDataInfoNotify days;
  days.ActivityID = kRebateSeason;
  days.Turn = 1;
  days.isInit = true;
  for (const auto& [day, cost] : {std::pair{1, 300}, std::pair{2, 120}}) {
    pbproto::DiamondRebateData& record = days.InfoList.emplace_back();
    record.DayId = day;
    record.CostNum = cost;
    record.RebateNum = cost / 5;
  }
  agent->Get<activity::DiamondReturnData>().HandleEvent(days);
}

// The dig season opened from its entry, which makes it the current season of the pages, and its
// board push: floor 1, the jade ring chosen, cell 4 dug (a Gold find), one gem pile won before.
void DigBoardRuns() {
  SeasonOpens(kDigSeason, kDigSeason, 1);
  activity::ActivityTemplateData::ActivitySeasonId = kDigSeason;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  pbproto::TreasureNotify board;
  board.isInit = true;
  board.Index = 1;
  board.SelectId = 940101;
  pbproto::TreasureInfo& dug = board.infoList.emplace_back();
  dug.Index = 4;
  dug.ID = 940201;
  pbproto::TreasureSelectEnd& won = board.selectEnd.emplace_back();
  won.ID = 940102;
  won.Num = 1;
  pbproto::TreasureSelectEnd& found = board.openInfo.emplace_back();
  found.ID = 940201;
  found.Num = 1;
  agent->Get<activity::DigTreasureData>().HandleEvent(board);
}

}  // namespace

void AddHostedSampleArguments(SampleArgumentMap& e) {
  // The season preview, as the preview season's entry opens its page: the countdown of the
  // running preview season (activity 1008), its description pages and its daily rewards.
  e["SeasonPreviewDialog"] = Given(activity::ActParam(kPreviewSeason));
  e["SeasonPreviewDialog"].before = [] { SeasonOpens(kPreviewSeason, 1008, 1); };
  // The tab bar over the demo road's pages, whose page rows (layout group 15) give its buttons.
  e["ActivityTemplateTabWidget"] = Given(activity::ActParam(kDemoRoadSeason));
  // The season quest tip of the season whose page row names it, over its season's loaded tables
  // (the tip loads none of its own), with the quest push of its quests (two under way, one claimed).
  e["QuestTipTemplate"] = Given(activity::ActParam(kQuestSeason));
  e["QuestTipTemplate"].hostSeason = kQuestSeason;
  e["QuestTipTemplate"].before = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent) return;
    pbproto::QuestNotify quests;
    quests.isInit = false;
    // A season's quest ids are global: activity x 1,000,000 + turn x 1,000 + the row's own id.
    for (const auto& [id, state, progress] : {std::tuple{1, pbproto::QuestStateType::QuestStateInProcess, 1},
                                              std::tuple{2, pbproto::QuestStateType::QuestStateInProcess, 0},
                                              std::tuple{3, pbproto::QuestStateType::QuestStateAward, 5}}) {
      pbproto::QuestInfo& quest = quests.infoList.emplace_back();
      quest.QuestID = kQuestSeason * 1000000 + 1000 + id;
      quest.State = state;
      quest.Progress = progress;
    }
    agent->Get<quest::QuestData>().OnQuestNotify(quests);
  };
  // The rebate pages of the running rebate season and the purchase records they open, which show
  // the page's season and day.
  for (const char* page : {"DiamondReturnDialog", "AliceDiamondReturnDialog"}) {
    e[page] = Given(activity::ActParam(kRebateSeason));
    e[page].before = RebateRuns;
  }
  e["DiamondBuyRecordDialog"].host = "DiamondReturnDialog";
  e["AliceDiamondBuyRecordDialog"].host = "AliceDiamondReturnDialog";
  for (const char* record : {"DiamondBuyRecordDialog", "AliceDiamondBuyRecordDialog"}) e[record].before = RebateRuns;
  // The dig board of the current dig season, as its entry row opens it (with the season's page
  // argument, which its tab bar takes), and its treasure choice over it.
  e["DigTreasureTemplate"] = Given(activity::ActParam(kDigSeason));
  e["DigTreasureTemplate"].before = DigBoardRuns;
  e["DigTreasureChooseTemplate"].before = DigBoardRuns;
  e["DigTreasureChooseTemplate"].host = "DigTreasureTemplate";
  // The floor's reward list, as the board's info button opens it: the chosen jade ring first, then
  // the floor's finds.
  e["DigTreasureRewardDialog"].before = DigBoardRuns;
  e["DigTreasureRewardDialog"].host = "DigTreasureTemplate";
  // A growing hen in the farm's first slot, as the farm cell opens its detail: the farm season's
  // entry made it the current season, and the farm push brought the hen ten minutes ago.
  e["ChickenDetailDialog"] = Given(std::int32_t{0});
  e["ChickenDetailDialog"].before = FarmHoldsAHen;
  // The farm page itself, as the farm season's entry opens it (no argument, the season current),
  // over the same farm: the hen walks in cell item0, the other cells are empty slots.
  e["ChickenPlayDialog"].hostSeason = kFarmSeason;
  e["ChickenPlayDialog"].before = FarmHoldsAHen;
  // The breeding show the hen's detail opens after a breed, told the hen's kind's icon (its row of
  // the farm season's nested table, which the farm has loaded).
  e["ChickenBreedDialog"].hostSeason = kFarmSeason;
  e["ChickenBreedDialog"].makeArgs = [] {
    const auto& seasons = config::ActivitySeasonTable::Instance();
    const config::ActivitySeason* farm = seasons.IsLoaded() ? seasons.Get(kFarmSeason) : nullptr;
    const config::ActivityChickenTable* kinds = farm ? farm->ActivityChickenTable() : nullptr;
    const config::ActivityChicken* hen = kinds ? kinds->Get(kFarmHen) : nullptr;
    return hen ? ui::UIDialog::Args{hen->Icon} : ui::UIDialog::Args{};
  };
  // The farm's kind overview, opened from the farm page: the farm season's entry made it the
  // current season, whose parameters name the currency its cell shows ("MoneyList").
  e["ChickenOverviewDialog"].hostSeason = kFarmSeason;
  e["ChickenOverviewDialog"].before = [] {
    SeasonOpens(kFarmSeason, activity::ChickenPlayHelper::kFarmActivityId, 1);
    activity::ActivityTemplateData::ActivitySeasonId = kFarmSeason;
  };
  // The dice board's screens read the current season, which the board's season entry (the
  // harvest's) sets before it opens them; set likewise, so that a season another feature's entry
  // made current before them (the dig board's, the farm's) does not stand in.
  // The demo road's rank page, as the season's rank entry opens it: while the season runs (the
  // entry shows only then), so that the claim button keeps to its rule (hidden before the end of play).
  e["RankTemplate"].before = [] { SeasonOpens(7, 1300, 1); };
  // The board itself is the harvest's page (its TemplatePlay6 row), opened with the season's page
  // argument, which its tab bar's back closes again.
  e["MillionaireDialog"] = Given(activity::ActParam(kHarvestSeason));
  for (const char* name : {"MillionaireDialog", "MillionaireInfoDialog", "MillionaireUpgradeDialog", "MillionaireDiceDialog",
                           "MillionaireAniDialog", "MillionaireEventDialog"}) {
    if (!e[name].before) e[name].before = [] { activity::ActivityTemplateData::ActivitySeasonId = kHarvestSeason; };
  }
  // The hero trial's line-up, as the harvest's trial page opens it: the season made current and its
  // trial stages and heroes (nested tables the page has loaded) read for the next stage.
  e["HeroTestGroupDialog"].hostSeason = kHarvestSeason;
  e["HeroTestGroupDialog"].before = [] { activity::ActivityTemplateData::ActivitySeasonId = kHarvestSeason; };
  // The golden-carrot search of its season, as the season's entry opens it, and its floors' preview
  // over the search screen that has the season's tables loaded.
  e["GoldenCarrotTrackingDialog"] = Given(activity::ActParam(kGoldenCarrotSeason));
  e["GoldenCarrotTrackingRewardPreviewDialog"] = Given(activity::ActParam(kGoldenCarrotSeason));
  e["GoldenCarrotTrackingRewardPreviewDialog"].hostSeason = kGoldenCarrotSeason;
}

}  // namespace game::detail_SampleOpenArguments
