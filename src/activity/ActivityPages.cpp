/*
 * Supplies the two things the UI needs before an activity page can open: the dialog classes paired
 * with their row names, and the component classes bound to package URLs. The dialog types are
 * returned for the caller to register, while the components are registered on the spot. Both
 * functions finish by taking in the season pages' own set.
 */
#include "activity/ActivityPages.h"

#include "activity/ActivityEntranceDialog.h"
#include "activity/ActivityTemplateTabWidget.h"
#include "activity/QuestTemplate.h"
#include "activity/QuestTemplateClan.h"
#include "activity/RankTemplate.h"
#include "activity/TemplateRankItem.h"
#include "activity/pages/SeasonPages.h"
#include "ui/UIDialogManager.h"
#include "widget/MoneyResWidget.h"

namespace activity {

std::vector<ui::DialogType> ActivityPageTypes() {
  std::vector<ui::DialogType> types{ui::MakeDialogType<ActivityTemplateTabWidget>("ActivityTemplateTabWidget"),
                                    ui::MakeDialogType<ActivityEntranceDialog>("ActivityEntranceDialog"),
                                    ui::MakeDialogType<QuestTemplate>("QuestTemplate"),
                                    ui::MakeDialogType<Quest2Template>("Quest2Template"),
                                    ui::MakeDialogType<QuestTipTemplate>("QuestTipTemplate"),
                                    ui::MakeDialogType<QuestTemplateClan>("QuestTemplateClan"),
                                    ui::MakeDialogType<RankTemplate>("RankTemplate"),
                                    ui::MakeDialogType<RankTemplate2>("RankTemplate2")};
  // The entries are moved out of the list this call gives, and follow the eight above.
  for (ui::DialogType& type : SeasonPageTypes()) types.push_back(std::move(type));
  return types;
}

void RegisterPageComponents() {
  // Pages cast their cells to these classes, so the registration has to run before a page builds
  // its cells.
  UnitActivityTab::Register("ui://ActivityCommon/Unit_TabWidget");
  BtnItem::Register("ui://ActivityCommon/Btn_Hub");
  TemplateQuestItem::Register("ui://ActivityCommon/Unit_Quest");
  TemplateRankItem::Register("ui://ActivityCommon/Unit_RankItem");
  TemplateRankAward::Register("ui://ActivityCommon/Unit_RankAward");
  // The currency cells of the hub's and the tab bar's currency bars.
  widget::MoneyResItem::Register("ui://ActivityCommon/Unit_Money");
  RegisterSeasonPageComponents();
}

}  // namespace activity
