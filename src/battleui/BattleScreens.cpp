/*
 * Connects the battle screens to the rest of the game by filling the function slots through which
 * other modules open, query and release them. InstallBattleScreens does the wiring; the coroutines
 * above it do the opening and hand each loaded dialog its battle or result. Because dialogs load
 * over several frames, a battle is carried across the wait as a WorldRef, which reads null once
 * the world is gone. On unload the screens release the world before the earlier unload step runs.
 * The advert reminder's tick is kept in a flag here unless another owner has filled the slots for
 * it.
 */
#include "battleui/BattleScreens.h"

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleManager.h"
#include "battle/core/WorldRef.h"
#include "battle/loot/ProcessScreenServices.h"
#include "battle/units/UnitServices.h"
#include "battleui/AutoBattleDialog.h"
#include "battleui/BattleDialog.h"
#include "battleui/BattleGuidePanels.h"
#include "battleui/BattleHudDialog.h"
#include "battleui/BattleNotices.h"
#include "battleui/BattleScreenServices.h"
#include "battleui/BattleStatDialog.h"
#include "battleui/BattleUIHelper.h"
#include "battleui/BattleWidgets.h"
#include "battleui/GameOverDamageDialog.h"
#include "battleui/GameOverDialog.h"
#include "battleui/GameOverTribeDialog.h"
#include "battleui/SkillBuildPanel.h"
#include "battleui/SkillListPanel.h"
#include "battleui/TowerSkillBuildPanel.h"
#include "battleui/UltimateWallPanels.h"
#include "core/Log.h"
#include "item/UnitItem.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleHelper.h"
#include "modes/lineup/GroupDialogs.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace battle {

namespace detail_BattleScreens {

// The tick of "don't remind me" of the advert reminder, for the rest of the run.
bool skipBattleAd = false;

// The reference may dangle after the first wait, so only the WorldRef made before it is used from
// there on.
platform::Task<> OpenBattleDialog(BattleWorld& world) {
  // The screens load over frames: a battle gone meanwhile is handed to neither.
  const WorldRef opened(&world);
  // The unit widgets' layer first, so that it lies under the battle screen.
  auto hud = co_await ui::UIHelper::OpenDialog<BattleHudDialog>();
  if (hud) hud->SetWorld(opened.Get());
  auto dialog = co_await ui::UIHelper::OpenDialog<BattleDialog>();
  if (dialog) dialog->SetWorld(opened.Get());
}

// The caller gets the dialog through its interface. The cast keeps a null pointer null, so a
// dialog that did not open comes back as null.
platform::Task<std::shared_ptr<ISkillBuildBoxDialog>> OpenSkillBuildBox(BattleWorld&) {
  auto dialog = co_await ui::UIHelper::OpenDialog<SkillBuildBoxDialog>();
  co_return std::static_pointer_cast<ISkillBuildBoxDialog>(dialog);
}

// A refused request returns without running onExit, so a caller must not count on that callback to
// carry on.
platform::Task<> OpenSkipResult(pbproto::BattleType type, std::function<void(bool)> onExit) {
  // The result screen is one dialog: a skip's awards arriving while a battle is on screen (its
  // result shown or on its way) would take that screen over and drop the battle's way out of its
  // scene. A skip is asked for before a battle, never during one.
  if (ui::UIHelper::IsOpeningOrOpend<GameOverDialog>() || ui::UIHelper::IsOpeningOrOpend<BattleDialog>()) {
    core::Log::Warn("[Battle] a skipped battle's result while a battle or a result screen is open: not shown");
    co_return;
  }
  auto dialog = co_await ui::UIHelper::OpenDialog<GameOverDialog>();
  if (dialog) dialog->Assign(type, true, std::move(onExit));
}

// The result screens load over frames: a battle gone meanwhile hands them no world.
platform::Task<> OpenTribeResult(WorldRef world, std::function<void(bool)> onExit) {
  auto dialog = co_await ui::UIHelper::OpenDialog<GameOverTribeDialog>();
  if (dialog) dialog->Assign(world.Get(), std::move(onExit));
}

// The WorldRef is taken by value so that it lives in the coroutine's own frame; a reference to the
// caller's temporary would be dead after the wait.
platform::Task<> OpenDamageResult(WorldRef world, bool isWin, std::function<void(bool)> onExit) {
  auto dialog = co_await ui::UIHelper::OpenDialog<GameOverDamageDialog>();
  if (dialog) dialog->Assign(world.Get(), isWin, std::move(onExit));
}

}  // namespace detail_BattleScreens

// The one shared instance is built on first use, so owners can fill their slots at start-up in any
// order.
BattleScreenServices& BattleScreenServices::Get() {
  static BattleScreenServices services;
  return services;
}

// The strings are lookup keys as well: IsDialogVisible("BattleDialog") below asks by name, so a
// name changed here must change there too.
std::vector<ui::DialogType> BattleScreenTypes() {
  return {ui::MakeDialogType<BattleDialog>("BattleDialog"),
          ui::MakeDialogType<BattleHudDialog>("BattleHudDialog"),
          ui::MakeDialogType<GameOverDialog>("GameOverDialog"),
          ui::MakeDialogType<modes::GroupAttributeAddDialog>("GroupAttributeAddDialog"),
          ui::MakeDialogType<modes::GroupChangeDialog>("GroupChangeDialog"),
          ui::MakeDialogType<SkillBuildBoxDialog>("SkillBuildBoxDialog"),
          ui::MakeDialogType<AutoBattleDialog>("AutoBattleDialog"),
          ui::MakeDialogType<BattleStatDialog>("BattleStatDialog"),
          ui::MakeDialogType<GameOverDamageDialog>("GameOverDamageDialog"),
          ui::MakeDialogType<GameOverTribeDialog>("GameOverTribeDialog"),
          ui::MakeDialogType<BattleNoticeDialog>("BattleNoticeDialog"),
          ui::MakeDialogType<Battle3DAniDialog>("Battle3DAniDialog"),
          ui::MakeDialogType<BattleUltimateTipDialog>("BattleUltimateTipDialog")};
}

// Meant to run once at start-up, before a battle screen opens. A second call would wrap the unload
// step around itself and run the releases twice.
void InstallBattleScreens() {
  // The battle package's item cell (the pause panel's picked-up items) is the shared item cell.
  item::UnitItem::Register("ui://Battle/Unit_Item");
  BattleManager::Setup& setup = BattleManager::DefaultSetup();
  setup.openDialogs = &detail_BattleScreens::OpenBattleDialog;
  // The screens let go of the battle before its scene destroys it.
  auto previousUnload = setup.unload;
  // The earlier step is captured by value because this assignment replaces the slot it was read
  // from.
  setup.unload = [previousUnload](BattleWorld* world) {
    // The result screens and the auto-battle dialog only drop the world and are not closed here,
    // so they can stay up while the scene changes.
    if (auto over = ui::UIHelper::GetDialog<GameOverDialog>()) over->DropWorld(world);
    if (auto over = ui::UIHelper::GetDialog<GameOverDamageDialog>()) over->DropWorld(world);
    if (auto over = ui::UIHelper::GetDialog<GameOverTribeDialog>()) over->DropWorld(world);
    if (auto autoBattle = ui::UIHelper::GetDialog<AutoBattleDialog>()) autoBattle->DropWorld(world);
    // Only a dialog showing this very world is closed; one already handed another battle stays
    // open. The world is taken away first, so that closing no longer reaches into it.
    if (auto dialog = ui::UIHelper::GetDialog<BattleDialog>(); dialog && dialog->World() == world) {
      dialog->SetWorld(nullptr);
      ui::UIHelper::CloseDialog<BattleDialog>();
    }
    if (auto hud = ui::UIHelper::GetDialog<BattleHudDialog>(); hud && hud->World() == world) {
      hud->SetWorld(nullptr);
      ui::UIHelper::CloseDialog<BattleHudDialog>();
    }
    // Runs last, since the world may be destroyed from here on. The check matters because calling
    // an empty std::function throws.
    if (previousUnload) previousUnload(world);
  };
  BattleHooks::Installed().GetSpeedValue = [](BattleWorld&) {
    return modes::BattleHelper::GetSpeedValue(BattleUIHelper::GetSpeedBtnValue());
  };
  ProcessScreenServices& process = ProcessScreenServices::Installed();
  // These calls tie cell classes to their package items, so they must come before the first cell
  // of those items is created.
  SkillBuildItem::RegisterAll();
  UnitTowerPart::RegisterAll();
  GuideHeroAppearPanel::RegisterAll();
  DamageStats::RegisterAll();
  SkillListItem::RegisterAll();
  UltimateListPanel::RegisterAll();
  BattleStatDialog::RegisterAll();
  GameOverDamageDialog::RegisterAll();
  GameOverTribeDialog::RegisterAll();
  process.OpenSkillBuildBoxDialog = &detail_BattleScreens::OpenSkillBuildBox;
  process.NeedShowBox = [](BattleWorld&) { return BattleUIHelper::NeedShowBox(); };
  process.IsBattleDialogOpen = [](BattleWorld&) { return ui::UIHelper::IsOpeningOrOpend<BattleDialog>(); };
  UnitServices::Installed().SetEnemyHpStyle = [](std::int64_t uid, std::int32_t hpStyle) {
    // Without an open HUD the request is dropped; it is not kept for a HUD that opens later.
    if (auto hud = ui::UIHelper::GetDialog<BattleHudDialog>()) hud->SetEnemyHpStyle(uid, hpStyle);
  };
  UnitServices::Installed().IsBattleDialogVisible = [](BattleWorld&) { return ui::UIHelper::IsDialogVisible("BattleDialog"); };
  modes::ModeServices::Get().openSkipResult = [](std::int32_t type, std::function<void(bool)> onExit) {
    // The task is detached: the slot returns at once, and the dialog appears some frames later or
    // not at all.
    detail_BattleScreens::OpenSkipResult(static_cast<pbproto::BattleType>(type), std::move(onExit)).Forget();
  };
  BattleScreenServices& screens = BattleScreenServices::Get();
  // Unlike the slots set above, the ones from here on are filled only when empty, so an owner that
  // came first keeps its own function.
  if (!screens.openResultByName) {
    // The damage and clan-boss results; another name answers false.
    screens.openResultByName = [](const std::string& name, BattleWorld& world, bool isWin, std::function<void(bool)> onExit) {
      // The clan-boss result takes no win flag, so isWin is not passed on. True means that opening
      // has started, not that the dialog is already up.
      if (name == "GameOverTribeDialog") {
        detail_BattleScreens::OpenTribeResult(WorldRef(&world), std::move(onExit)).Forget();
        return true;
      }
      if (name != "GameOverDamageDialog") return false;
      detail_BattleScreens::OpenDamageResult(WorldRef(&world), isWin, std::move(onExit)).Forget();
      return true;
    };
  }
  // This slot and setSkipBattleAd belong together. If an owner fills only this one, the tick below
  // still lands in the local flag, which nothing reads any more.
  if (!screens.skipBattleAd) screens.skipBattleAd = [] { return detail_BattleScreens::skipBattleAd; };
  if (!screens.askAdReminder) {
    screens.askAdReminder = [](std::function<void()> onOk) {
      ui::UIHelper::ShowNoticeDialog(player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("GameOverAdTip"),
                                     false, std::move(onOk), {},
                                     [](bool ticked) {
                                       // The slot is looked up when the player ticks, not at
                                       // install time, so an owner that fills it later is still
                                       // used.
                                       const auto& store = BattleScreenServices::Get().setSkipBattleAd;
                                       if (store) {
                                         store(ticked);
                                       } else {
                                         detail_BattleScreens::skipBattleAd = ticked;
                                       }
                                     })
          .Forget();
    };
  }
}

}  // namespace battle
