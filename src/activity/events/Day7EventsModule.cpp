#include "activity/events/Day7EventsModule.h"

#include "activity/events/Day7GoalDialog.h"
#include "activity/events/Day7SignInDialog.h"
#include "item/UnitItem.h"
#include "quest/ui/QuestItem.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> Day7EventTypes() {
  return {ui::MakeDialogType<Day7GoalDialog>("Day7GoalDialog"), ui::MakeDialogType<Day7SignInDialog>("Day7SignInDialog")};
}

void RegisterDay7Components() {
  DailyBtn::Register(DailyBtn::kUrl);
  quest::QuestItem::Register("ui://Day7Goal/Unit_QuestItem");
  item::UnitItem::Register("ui://Day7Goal/Unit_Item");
  UIDay7Item::Register(UIDay7Item::kUrl);
}

}  // namespace activity
