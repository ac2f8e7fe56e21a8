/*
 * Supplies the start-up with two things: a list pairing dialog classes with the names they are
 * opened by, and a call that ties component URLs to the C++ classes built for them. Neither keeps
 * state; the caller adds the returned types to its registry.
 */
#include "activity/events/Day7EventsModule.h"

#include "activity/events/Day7GoalDialog.h"
#include "activity/events/Day7RankCells.h"
#include "activity/events/Day7RankDialog.h"
#include "activity/events/Day7SignInDialog.h"
#include "activity/events/DirectAdvDialog.h"
#include "activity/events/RelicRankDialog.h"
#include "activity/events/ReportDialog.h"
#include "clan/ClanRankAward.h"
#include "item/UnitItem.h"
#include "quest/ui/QuestItem.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> Day7EventTypes() {
  // The string has to match the name later passed to UIHelper::OpenDialog for that class.
  return {ui::MakeDialogType<Day7GoalDialog>("Day7GoalDialog"),   ui::MakeDialogType<Day7SignInDialog>("Day7SignInDialog"),
          ui::MakeDialogType<Day7RankDialog>("Day7RankDialog"),   ui::MakeDialogType<CitRankDialog>("CitRankDialog"),
          ui::MakeDialogType<DirectAdvDialog>("DirectAdvDialog"), ui::MakeDialogType<DirectTipsDialog>("DirectTipsDialog"),
          ui::MakeDialogType<ReportDialog>("ReportDialog"),       ui::MakeDialogType<RelicRankDialog>("RelicRankDialog")};
}

// Must run before a dialog using these URLs is built: a cell created earlier lacks its class, and
// casts such as the one in Day7GoalDialog::DayButton then give null.
void RegisterDay7Components() {
  DailyBtn::Register(DailyBtn::kUrl);
  // QuestItem and UnitItem are registered again for other packages below, since a registration
  // covers one URL.
  quest::QuestItem::Register("ui://Day7Goal/Unit_QuestItem");
  item::UnitItem::Register("ui://Day7Goal/Unit_Item");
  UIDay7Item::Register(UIDay7Item::kUrl);
  for (const char* url : {"ui://Day7Rank/Unit_Day7RankRankCell", "ui://Day7Rank/Unit_Day7RankSelf"}) Day7RankItem::Register(url);
  clan::ClanRankAward::Register("ui://Day7Rank/Unit_RankAward");
  quest::QuestItem::Register("ui://Day7Rank/Unit_Quest");
  item::UnitItem::Register("ui://Day7Rank/Unit_Item");
  Day7RankTargetItem::Register(Day7RankTargetItem::kUrl);
  Day7RankUnitHuntBox::Register(Day7RankUnitHuntBox::kUrl);
  ReportItem::Register(ReportItem::kUrl);
  // The relic gift page's reward cells hold the shared item cell as their "item".
  item::UnitItem::Register("ui://RelicRank/Unit_Item");
}

}  // namespace activity
