/*
 * Connects the mode screens to code that does not know their classes: dialogs by name, cells by
 * package url, and two battle-related openings by ModeServices slots. The three public functions
 * do not depend on one another, and this code keeps no state; what they set up lives in the
 * caller's registry, the object factory and ModeServices. A next-chapter request passes from the
 * slot through a coroutine to the dialog, with onClose handed along all the way.
 */
#include "modes/ModeScreens.h"

#include "hero/ui/UnitRole.h"
#include "item/UnitRewardItem.h"
#include "modes/AssistNavDialog.h"
#include "modes/ModeServices.h"
#include "modes/babel/BabelTowerDialog.h"
#include "modes/battle/BattleSkipDialog.h"
#include "modes/battle/EnemyLineupDialog.h"
#include "modes/chapter/ChapterAwardDialog.h"
#include "modes/chapter/ChapterDetailDialog.h"
#include "modes/chapter/MainSection.h"
#include "modes/chapter/MonsterItem.h"
#include "modes/chapter/NextChapterDialog.h"
#include "modes/dungeon/DailyDungeonDialog.h"
#include "modes/lineup/BattleExperienceDialog.h"
#include "modes/lineup/ContestGroupDialogs.h"
#include "modes/lineup/GroupDialog.h"
#include "modes/lineup/GroupTabs.h"
#include "modes/lineup/HeroGroupDialog.h"
#include "modes/lineup/LodeGroupDialog.h"
#include "modes/lineup/ModeGroupDialogs.h"
#include "modes/lineup/SlgGroupDialog.h"
#include "modes/temple/TempleDialog.h"
#include "modes/temple/TempleDialogs.h"
#include "modes/tower/TowerDialog.h"
#include "modes/tower/TowerDialogs.h"
#include "modes/tower/TowerRankComponent.h"
#include "platform/uitk/UIObjectFactory.h"
#include "widget/MoneyResWidget.h"
#include "widget/SysFuncButton.h"

namespace modes {

namespace detail_ModeScreens {

// A dialog that cannot open runs the action at once, so that the battle is still left.
platform::Task<> OpenNextChapter(std::function<void()> onClose) {
  // The coroutine takes onClose by value because the lambda that starts it may return before the
  // dialog answers. The dialog gets a copy, not a moved value, so that the action is still here
  // for the fallback; once moved away, it could not run after a failed opening. An empty action is
  // skipped, since calling an empty std::function throws.
  if (!co_await NextChapterDialog::OpenNextChapter(onClose) && onClose) onClose();
}

}  // namespace detail_ModeScreens

// The name beside each class is plain text that nothing here derives from the class, so the two
// must be kept in step by hand. A variant such as HardChapterDetailDialog needs an entry of its
// own beside ChapterDetailDialog. The vector is built anew at each call, so a caller may change it
// freely.
std::vector<ui::DialogType> ModeScreenTypes() {
  return {ui::MakeDialogType<ChapterDetailDialog>("ChapterDetailDialog"),
          ui::MakeDialogType<HardChapterDetailDialog>("HardChapterDetailDialog"),
          ui::MakeDialogType<ChapterAwardDialog>("ChapterAwardDialog"),
          ui::MakeDialogType<HardChapterAwardDialog>("HardChapterAwardDialog"),
          ui::MakeDialogType<NextChapterDialog>("NextChapterDialog"),
          ui::MakeDialogType<HardChapterPreviewDialog>("HardChapterPreviewDialog"),
          ui::MakeDialogType<GroupDialog>("GroupDialog"),
          ui::MakeDialogType<GlacierGroupDialog>("GlacierGroupDialog"),
          ui::MakeDialogType<HeroTestGroupDialog>("HeroTestGroupDialog"),
          ui::MakeDialogType<MiniGameGroupDialog>("MiniGameGroupDialog"),
          ui::MakeDialogType<TrialGroupDialog>("TrialGroupDialog"),
          ui::MakeDialogType<HeroGroupDialog>("HeroGroupDialog"),
          ui::MakeDialogType<OtherHeroGroupDialog>("OtherHeroGroupDialog"),
          ui::MakeDialogType<OtherHeroWallGroupDialog>("OtherHeroWallGroupDialog"),
          ui::MakeDialogType<LodeGroupDialog>("LodeGroupDialog"),
          ui::MakeDialogType<ArenaGroupDialog>("ArenaGroupDialog"),
          ui::MakeDialogType<ClanBossGroupDialog>("ClanBossGroupDialog"),
          ui::MakeDialogType<TempleGroupDialog>("TempleGroupDialog"),
          ui::MakeDialogType<BabelGroupDialog>("BabelGroupDialog"),
          ui::MakeDialogType<ChampGroupDialog>("ChampGroupDialog"),
          ui::MakeDialogType<SlgGroupDialog>("SlgGroupDialog"),
          ui::MakeDialogType<SlgGatePresetDialog>("SlgGatePresetDialog"),
          ui::MakeDialogType<BattleSkipDialog>("BattleSkipDialog"),
          ui::MakeDialogType<BabelTowerDialog>("BabelTowerDialog"),
          ui::MakeDialogType<BattleExperienceDialog>("BattleExperienceDialog"),
          ui::MakeDialogType<EnemyLineupDialog>("EnemyLineupDialog"),
          ui::MakeDialogType<AssistNavDialog>("AssistNavDialog"),
          ui::MakeDialogType<DailyDungeonDialog>("DailyDungeonDialog"),
          ui::MakeDialogType<TempleDialog>("TempleDialog"),
          ui::MakeDialogType<TempleLevelDialog>("TempleLevelDialog"),
          ui::MakeDialogType<TempleMopUpDialog>("TempleMopUpDialog"),
          ui::MakeDialogType<TempleProbabilityDialog>("TempleProbabilityDialog"),
          ui::MakeDialogType<TemplePrivilegeDialog>("TemplePrivilegeDialog"),
          ui::MakeDialogType<DailyDungeonDetailDialog>("DailyDungeonDetailDialog"),
          ui::MakeDialogType<SweepAllDialog>("SweepAllDialog"),
          ui::MakeDialogType<SweepConfirmDialog>("SweepConfirmDialog"),
          ui::MakeDialogType<TowerDialog>("TowerDialog"),
          ui::MakeDialogType<TowerAwardDialog>("TowerAwardDialog"),
          ui::MakeDialogType<DailyAwardDialog>("DailyAwardDialog"),
          ui::MakeDialogType<TowerDetailDialog>("TowerDetailDialog"),
          ui::MakeDialogType<TowerVIPBuyDialog>("TowerVIPBuyDialog")};
}

void RegisterModeScreenCells() {
  for (const char* url : {"ui://Main/Unit_Part", "ui://Main/Unit_Part2", "ui://Main/Unit_Part3", "ui://Main/Unit_Part4"}) {
    SectionItem::Register(url);
  }
  MonsterItem::Register("ui://Chapter/Unit_Monster");
  Tagskillaim::Register("ui://Chapter/Unit_Tag");
  ChapterAwardItem::Register("ui://Chapter/Unit_ChapterAward");
  GroupTab::Register("ui://Group/Unit_GroupTab");
  RoleLevel::Register("ui://Group/Unit_RoleLevel");
  SoldierResizeItem::Register("ui://SlgGroup/Unit_SoldierResize");
  CoachSelectItem::Register("ui://SlgGroup/Unit_CoachSelect");
  BeastTrainingItem::Register("ui://SlgGroup/Unit_BeastTraining");
  PopupTip::Register("ui://SlgGroup/PopupTip");
  // The assist tab's feature buttons.
  widget::SysFuncButton::Register("ui://ModeDialogs/AssistNavBtn");
  widget::SysFuncButton::Register("ui://SlgGroup/FuncBtn");
  DailyDungeonItem::Register("ui://DailyDungeon/Unit_DailyDungeonCell");
  DailyDungeonAwardItem::Register("ui://DailyDungeon/Unit_SweepItem");
  SweepAllItem::Register("ui://DailyDungeon/Unit_SweepConfirmCell");
  TempleProbabilityItem::Register("ui://Temple/Unit_Probability");
  widget::SysFuncButton::Register("ui://Temple/Btn_Privilege");
  widget::SysFuncButton::Register("ui://Tower/Btn_TowerVIPCard");
  EditorHeroInfoTip::Register("ui://ModeDialogs/Unit_EditorHeroInfo");
  BabelTowerItem::Register("ui://TowerOfBabel/Unit_BabelTowerItem");
  // The tower's ticket cell, whose add button buys tickets.
  widget::MoneyResItem::Register("ui://TowerOfBabel/MoneyCell");
  // This entry hands the factory a maker directly instead of calling Register on the class. Each
  // call makes a new UnitRoleSelect, so no two cells share one.
  platform::UIObjectFactory::SetPackageItemExtension("ui://SlgGroup/Unit_RoleSelect",
                                                     [] { return std::make_shared<hero::UnitRoleSelect>(); });
  // One row class serves three packages, so a change to TowerRankItem has to suit the layouts of
  // all three.
  for (const char* url : {"ui://Tower/Unit_Rank", "ui://Temple/Unit_Rank", "ui://TowerOfBabel/Unit_Rank"}) {
    TowerRankItem::Register(url);
  }
  TowerAwardItem::Register("ui://Tower/Unit_RewardCamp");
  TowerItem::Register("ui://Tower/Unit_Island_item");
  for (const char* url : {"ui://Tower/Unit_Award", "ui://TowerOfBabel/Unit_Award"}) item::UnitRewardItem::Register(url);
  TowerHeart::Register("ui://Tower/Unit_Hp");
  for (const char* url : {"ui://Tower/Unit_Part", "ui://Tower/Unit_Part2"}) TowerChapterItem::Register(url);
}

void InstallModeScreens() {
  // Assigning replaces what the slot held, so after ModeServices::Reset this function must run
  // again.
  ModeServices::Get().openSkipDialog = &BattleSkipDialog::Open;
  ModeServices::Get().openNextChapter = [](std::function<void()> onClose) {
    // The task is not awaited, so true is returned before it is known whether the dialog opens.
    // That still holds for the caller, because the coroutine itself runs onClose after a failed
    // opening; a caller told false might run the action as well, and it would run twice.
    detail_ModeScreens::OpenNextChapter(std::move(onClose)).Forget();
    return true;
  };
}

}  // namespace modes
