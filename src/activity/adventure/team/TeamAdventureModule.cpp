/*
 * Ties the classes of the team adventure's screens and rows to the names under which the UI layer
 * creates them. The dialog types are handed back as a list for the caller to register, while the
 * row components are registered on the spot. The two halves share no state, so a caller may run
 * them in either order.
 */
#include "activity/adventure/team/TeamAdventureModule.h"

#include "activity/adventure/team/BambooSwordAreaScreens.h"
#include "activity/adventure/team/BambooSwordChestScreens.h"
#include "activity/adventure/team/BambooSwordDialog.h"
#include "activity/adventure/team/BambooSwordEventCells.h"
#include "activity/adventure/team/BambooSwordExploreDialog.h"
#include "activity/adventure/team/BambooSwordHandbookDialog.h"
#include "activity/adventure/team/BambooSwordResultDialogs.h"
#include "activity/adventure/team/BambooSwordTeamScreens.h"
#include "item/UnitItem.h"
#include "ui/UIDialogManager.h"

namespace activity {

// The text in each entry is the name a screen is opened by, so it has to stay in step with the
// template rows and the callers that pass it. The test bed also builds its template rows from this
// list and uses the name as the component name.
std::vector<ui::DialogType> TeamAdventurePageTypes() {
  return {ui::MakeDialogType<BambooSwordDialog>("BambooSwordDialog"),
          ui::MakeDialogType<BambooSwordTeamTipsDialog>("BambooSwordTeamTipsDialog"),
          ui::MakeDialogType<BambooSwordTeamHallDialog>("BambooSwordTeamHallDialog"),
          ui::MakeDialogType<BambooSwordTeamInquiryDialog>("BambooSwordTeamInquiryDialog"),
          ui::MakeDialogType<BambooSwordTipsDialog>("BambooSwordTipsDialog"),
          ui::MakeDialogType<BambooSwordBuildTeamDialog>("BambooSwordBuildTeamDialog"),
          ui::MakeDialogType<BambooSwordCreatedSuccessfullyDialog>("BambooSwordCreatedSuccessfullyDialog"),
          ui::MakeDialogType<BambooSwordMyTeamDialog>("BambooSwordMyTeamDialog"),
          ui::MakeDialogType<BambooSwordApplicationListDialog>("BambooSwordApplicationListDialog"),
          ui::MakeDialogType<BambooSwordTeamSettingDialog>("BambooSwordTeamSettingDialog"),
          ui::MakeDialogType<BambooSwordBuffTipsDialog>("BambooSwordBuffTipsDialog"),
          ui::MakeDialogType<BambooSwordExploreDialog>("BambooSwordExploreDialog"),
          ui::MakeDialogType<BambooSwordCongratulationsDialog>("BambooSwordCongratulationsDialog"),
          ui::MakeDialogType<BambooSwordSubstitutionMarkDialog>("BambooSwordSubstitutionMarkDialog"),
          ui::MakeDialogType<BambooSwordTreasureChestDialog>("BambooSwordTreasureChestDialog"),
          ui::MakeDialogType<BambooSwordTurretBonusDialog>("BambooSwordTurretBonusDialog"),
          ui::MakeDialogType<BambooSwordRegionalMapDialog>("BambooSwordRegionalMapDialog"),
          ui::MakeDialogType<BambooSwordNextAreaDialog>("BambooSwordNextAreaDialog"),
          ui::MakeDialogType<BambooSwordHandbookDialog>("BambooSwordHandbookDialog")};
}

// Binds each row class to its package url, so that a row created from that url comes out as the
// class here and not as a plain component. The test bed does this before it loads the package.
void RegisterTeamAdventureComponents() {
  BambooSwordTeamHallItem::Register(BambooSwordTeamHallItem::kUrl);
  BambooSwordTeamMemberItem::Register(BambooSwordTeamMemberItem::kUrl);
  BambooSwordApplyPlayerItem::Register(BambooSwordApplyPlayerItem::kUrl);
  BambooSwordEventItem::Register(BambooSwordEventItem::kUrl);
  BamBooSwordEnemyItem::Register(BamBooSwordEnemyItem::kUrl);
  BambooSwordAiXinItem::Register(BambooSwordAiXinItem::kUrl);
  BambooSwordMarkReplaceItem::Register(BambooSwordMarkReplaceItem::kUrl);
  BambooSwordTreasureBoxItem::Register(BambooSwordTreasureBoxItem::kUrl);
  BambooSwordPlayerItem::Register(BambooSwordPlayerItem::kUrl);
  BambooSwordAreaTaskItem::Register(BambooSwordAreaTaskItem::kUrl);
  BambooSwordHandboolItem::Register(BambooSwordHandboolItem::kUrl);
  BambooSwordHistoryItem::Register(BambooSwordHistoryItem::kUrl);
  // UnitItem belongs to the shared item code, so the url of this package's own item cell is given
  // as text and not through a kUrl constant.
  item::UnitItem::Register("ui://BambooSword/ItemCell");
}

}  // namespace activity
