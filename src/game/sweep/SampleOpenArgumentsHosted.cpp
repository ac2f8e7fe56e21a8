// Sample open arguments of the screens opened from a host screen whose season or live state they
// read: the season preview, the rebate records, the season quest tip, the tab bar, the dig board
// and its treasure choice, the farm's chicken and its breeding show, the dice board's dialogs and the
// golden-carrot floors.
#include "game/sweep/SampleOpenArgumentsParts.h"

#include <cstdint>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/board/chicken/ChickenPlayData.h"
#include "activity/board/digging/DigTreasureData.h"
#include "config/ActivityChicken.h"
#include "config/ActivityChickenTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "core/GameAgent.h"

namespace game::detail_SampleOpenArguments {

namespace {

constexpr std::int32_t kPreviewSeason = 350;  // the season preview (activity 1008), the fifth server season's
constexpr std::int32_t kRebateSeason = 351;   // the diamond rebate, in its second of seven days
constexpr std::int32_t kDigSeason = 352;      // the treasure dig, on its first floor
constexpr std::int32_t kQuestSeason = 353;    // the season quests listed by its quest tip
constexpr std::int32_t kFarmSeason = 354;     // the chicken farm (activity 1006)
constexpr std::int32_t kFarmHen = 1;          // the kind of the farm's hen (its ActivityChicken row)
constexpr std::int32_t kDemoRoadSeason = 7;   // the demo road, whose page rows fill the tab bar

// The farm season's entry makes it the current season of the pages, and its page the farm's node,
// which the farm's pushes then reach.
void FarmIsCurrent() {
  activity::ActivityTemplateData::ActivitySeasonId = kFarmSeason;
  (void)activity::ChickenPlayHelper::Data();
}

// The dig season's entry makes it the current season of the pages, and its board the dig's node.
void DigIsCurrent() {
  activity::ActivityTemplateData::ActivitySeasonId = kDigSeason;
  if (core::GameAgent* agent = core::GameAgent::Default()) (void)agent->Get<activity::DigTreasureData>();
}

// The cues of the server's pushes (testdata/server/sweep-cues.json), each of a season that opened
// while the player is logged in (it began 100,000 s ago and plays for 600,000 s, closing 100,000 s
// after that) with what the season's own push brings: the farm's hen in slot 0, started ten
// minutes ago and still growing; the rebate's day records, 300 diamonds spent on the first day (60
// back) and 120 on the second (24 back), nothing claimed yet; the dig board on floor 1, the jade
// ring chosen, cell 4 dug (a Gold find), one gem pile won before.
const std::vector<std::string> kFarmHoldsAHen = {"farm-holds-a-hen"};
const std::vector<std::string> kRebateRuns = {"rebate-runs"};
const std::vector<std::string> kDigBoardRuns = {"dig-board-runs"};

}  // namespace

void AddHostedSampleArguments(SampleArgumentMap& e) {
  // The season preview, as the preview season's entry opens its page: the countdown of the
  // running preview season (activity 1008), its description pages and its daily rewards.
  e["SeasonPreviewDialog"] = Given(activity::ActParam(kPreviewSeason));
  e["SeasonPreviewDialog"].cues = {"preview-season-opens"};
  // The tab bar over the demo road's pages, whose page rows (layout group 15) give its buttons.
  e["ActivityTemplateTabWidget"] = Given(activity::ActParam(kDemoRoadSeason));
  // The season quest tip of the season whose page row names it, over its season's loaded tables
  // (the tip loads none of its own), with the quest push of its quests (two under way, one claimed).
  e["QuestTipTemplate"] = Given(activity::ActParam(kQuestSeason));
  e["QuestTipTemplate"].hostSeason = kQuestSeason;
  // A season's quest ids are global: activity x 1,000,000 + turn x 1,000 + the row's own id.
  e["QuestTipTemplate"].cues = {"season-quests"};
  // The rebate pages of the running rebate season and the purchase records they open, which show
  // the page's season and day.
  for (const char* page : {"DiamondReturnDialog", "AliceDiamondReturnDialog"}) {
    e[page] = Given(activity::ActParam(kRebateSeason));
    e[page].cues = kRebateRuns;
  }
  // The second rebate page in the days after the spending, when the rebate is paid out (the
  // season ended an hour ago and closes within a day): it shows the whole spending and the rebate
  // to claim; the season runs again for the screens after it.
  e["AliceDiamondReturnDialog"].cues = {"rebate-pays-out"};
  e["AliceDiamondReturnDialog"].leaveCues = kRebateRuns;
  e["DiamondBuyRecordDialog"].host = "DiamondReturnDialog";
  e["AliceDiamondBuyRecordDialog"].host = "AliceDiamondReturnDialog";
  for (const char* record : {"DiamondBuyRecordDialog", "AliceDiamondBuyRecordDialog"}) e[record].cues = kRebateRuns;
  // The dig board of the current dig season, as its entry row opens it (with the season's page
  // argument, which its tab bar takes), and its treasure choice over it.
  e["DigTreasureTemplate"] = Given(activity::ActParam(kDigSeason));
  for (const char* name : {"DigTreasureTemplate", "DigTreasureChooseTemplate", "DigTreasureRewardDialog"}) {
    e[name].before = DigIsCurrent;
    e[name].cues = kDigBoardRuns;
  }
  e["DigTreasureChooseTemplate"].host = "DigTreasureTemplate";
  // The floor's reward list, as the board's info button opens it: the chosen jade ring first, then
  // the floor's finds.
  e["DigTreasureRewardDialog"].host = "DigTreasureTemplate";
  // The levelled shop over the farm season, the season of the sample whose shop has levels (one,
  // open from the start, with both of the farm's goods).
  e["ShopTemplate1"] = Given(activity::ActParam(kFarmSeason));
  e["ShopTemplate1"].cues = {"farm-season-opens"};
  // A growing hen in the farm's first slot, as the farm cell opens its detail: the farm season's
  // entry made it the current season, and the farm push brought the hen ten minutes ago.
  e["ChickenDetailDialog"] = Given(std::int32_t{0});
  e["ChickenDetailDialog"].before = FarmIsCurrent;
  e["ChickenDetailDialog"].cues = kFarmHoldsAHen;
  // The farm page itself, as the farm season's entry opens it (no argument, the season current),
  // over the same farm: the hen walks in cell item0, the other cells are empty slots.
  e["ChickenPlayDialog"].hostSeason = kFarmSeason;
  e["ChickenPlayDialog"].before = FarmIsCurrent;
  e["ChickenPlayDialog"].cues = kFarmHoldsAHen;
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
  e["ChickenOverviewDialog"].before = FarmIsCurrent;
  e["ChickenOverviewDialog"].cues = {"farm-season-opens"};
  // The dice board's screens read the current season, which the board's season entry (the
  // harvest's) sets before it opens them; set likewise, so that a season another feature's entry
  // made current before them (the dig board's, the farm's) does not stand in.
  // The demo road's rank page, as the season's rank entry opens it: while the season runs (the
  // entry shows only then), so that the claim button keeps to its rule (hidden before the end of play).
  e["RankTemplate"].cues = {"demo-road-season-opens"};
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
