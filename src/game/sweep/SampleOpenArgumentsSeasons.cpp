// Sample open arguments of the season draws (the totem collection, the lucky wheel, the digit
// lottery, the treasure pot), the spring monster's page, the red packets' send screens and the
// mini-game skin award. Their seasons (300-304), the held packets and the player's mini-game model
// come with the login (testdata/server/seasons-screens.json).
#include "game/sweep/SampleOpenArgumentsParts.h"

#include <map>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/ActivityCollectionAwardDialog.h"
#include "activity/draws/CollectionData.h"
#include "activity/draws/DrawWheelData.h"
#include "activity/draws/FlipDigitLotteryData.h"
#include "activity/draws/TreasureBowlRecordDialog.h"
#include "config/ActivitySeason.h"
#include "config/ActivityTotemCollectionTable.h"
#include "hero/ui/HeroScreenCells.h"

namespace game::detail_SampleOpenArguments {

namespace {

constexpr std::int32_t kTotemSeason = 300;       // the totem collection (activity 300): two sets, one claimed once
constexpr std::int32_t kWheelSeason = 301;       // the lucky wheel (activity 301), on its first floor
constexpr std::int32_t kLotterySeason = 302;     // the digit lottery (activity 302), two draws made
constexpr std::int32_t kPotSeason = 303;         // the treasure pot (activity 303): two prizes, three multipliers
constexpr std::int32_t kMonsterSeason = 304;     // the spring monster (activity 304), its firecracker drops
constexpr std::int32_t kNewYearPacket = 930002;  // the new-year red packet held in the bag
constexpr std::int32_t kRegionPacket = 930003;   // the region red packet held in the bag

}  // namespace

void AddSeasonsSampleArguments(SampleArgumentMap& e) {
  // The totem draw page of its season, as the season's entry opens it over the season's loaded
  // tables, and its album, as the draw page hands it its season.
  e["ActivityCollectionDialog"] = Given(activity::ActParam(kTotemSeason));
  e["ActivityCollectionDialog"].hostSeason = kTotemSeason;
  e["ActivityCollectionAwardDialog"] = Given(activity::ActParam(kTotemSeason));
  e["ActivityCollectionAwardDialog"].hostSeason = kTotemSeason;
  // The set tip, as a tap on the first set's picture in the album's rewards opens it: the set and
  // the count it is measured from (the completions ready to claim, else those claimed).
  e["ActivityCollectionSuitTipDialog"] =
      Through<activity::ActivityCollectionSuitTipDialog>([](activity::ActivityCollectionSuitTipDialog& d) {
        const config::ActivitySeason* season = activity::ActivityTemplateHelper::GetSeasonConfig(kTotemSeason);
        const config::ActivityTotemCollectionTable* sets = season ? season->ActivityTotemCollectionTable() : nullptr;
        const config::ActivityTotemCollection* set = sets ? sets->Get(1) : nullptr;
        if (!set) return;
        std::map<std::int32_t, std::int32_t> ready;
        activity::CollectionHelper::GetAvailableSuitRewards(season, ready);
        std::int32_t count = 0;
        if (auto it = ready.find(set->ID); it != ready.end() && it->second > 0) {
          count = it->second;
        } else if (const activity::CollectionData* data = activity::CollectionHelper::Data()) {
          if (auto claimed = data->itemCollectionDic.find(set->ID); claimed != data->itemCollectionDic.end())
            count = claimed->second.Count;
        }
        d.Assign(set, count);
      });
  e["ActivityCollectionSuitTipDialog"].host = "ActivityCollectionAwardDialog";
  e["ActivityCollectionSuitTipDialog"].hostSeason = kTotemSeason;
  // The wheel and the digit lottery of their seasons, as the seasons' entries open them over the
  // seasons' loaded tables.
  e["DrawWheelDialog"] = Given(activity::ActParam(kWheelSeason));
  e["DrawWheelDialog"].hostSeason = kWheelSeason;
  e["FlipDigitLotteryDialog"] = Given(activity::ActParam(kLotterySeason));
  e["FlipDigitLotteryDialog"].hostSeason = kLotterySeason;
  // The wheel's grand-prize picker, as the wheel opens it with its wrap of the season and the node.
  e["DrawWheelChooseDialog"].makeArgs = [] {
    return ui::UIDialog::Args{activity::DrawWheelActivityWrap(kWheelSeason, activity::DrawWheelHelper::Data())};
  };
  e["DrawWheelChooseDialog"].hostSeason = kWheelSeason;
  // The lottery's own draws, as the lottery opens its history with its wrap; the history is the
  // server's answer to the request it sends at the open.
  e["FlipDigitLotteryHistoryDialog"].makeArgs = [] {
    return ui::UIDialog::Args{activity::FlipDigitLotteryActivityWrap(kLotterySeason, activity::FlipDigitLotteryHelper::Data())};
  };
  e["FlipDigitLotteryHistoryDialog"].hostSeason = kLotterySeason;
  // The pot's odds, as its search button hands over the season's pot rows.
  e["TreasureBowlProbabilityFormulaDialog"] =
      Through<activity::TreasureBowlProbabilityFormulaDialog>([](activity::TreasureBowlProbabilityFormulaDialog& d) {
        const config::ActivitySeason* season = activity::ActivityTemplateHelper::GetSeasonConfig(kPotSeason);
        d.Assign(season ? season->ActivityTreasurePotTable() : nullptr);
      });
  e["TreasureBowlProbabilityFormulaDialog"].hostSeason = kPotSeason;
  // The pot itself, of its season, as the season's entry opens it: its price item (the gem) comes
  // from the season's parameters.
  e["TreasureBowlDialog"] = Given(activity::ActParam(kPotSeason));
  // The spring monster's page of its season, as the season's entry opens it.
  e["NianShouDialog"] = Given(activity::ActParam(kMonsterSeason));
  // The red packets' send screens, as using the held packet in the bag opens them.
  e["NewYearSendRedPacketDialog"] = Through<hero::IIdAssignDialog>([](hero::IIdAssignDialog& d) { d.Assign(kNewYearPacket); });
  e["RegionSendRedPacketDialog"] = Through<hero::IIdAssignDialog>([](hero::IIdAssignDialog& d) { d.Assign(kRegionPacket); });
  // The mini-game skin award's quests, as the award's get button opens them (the login's player
  // model is mini-game 13, whose award row lists two of the login's quests).
  e["SkinQuestDialog"].host = "SkinItemDialog";
}

}  // namespace game::detail_SampleOpenArguments
