/*
 * Runs the shared dialog wiring against real registries and tables, first for the parameter hook
 * and the dialog names, then for a whole hero test battle. The battle test builds a small stage by
 * hand, fires the hook that InstallSharedDialogs stored and steps the loop until the cover has
 * come and gone. Both tests change process-wide state, so they save the old values first and put
 * them back at the end.
 */
#include "game/SharedDialogsWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleManager.h"
#include "battle/core/RegistryBattleTables.h"
#include "config/testing/PackedTables.h"
#include "core/ISceneHelper.h"
#include "data/ClientParameterFields.h"
#include "data/Table.h"
#include "data/params/Game.h"
#include "game/DialogRegistry.h"
#include "game/HeroTestBattle.h"
#include "hero/data/BattleHeroTestHelper.h"
#include "hero/data/HeroServices.h"
#include "hero/testing/HeroListScreenBed.h"
#include "home/SystemPopupSysFunc.h"
#include "net/messages/hero.pb.h"
#include "platform/engine/Object.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "view/scene/SceneHelper.h"
#include "widget/LoadingDialog.h"

namespace game {
namespace {

TEST(SharedDialogsWiring, ThePopUpLimitComesFromTheClientParametersAndTheDialogsByRowName) {
  // Saved before the install, which overwrites this hook.
  const auto savedTarget = data::ClientParameterFields::PushTargets().SystemPopupSysFunc_MaxOpenAdCount;
  const std::int32_t savedMax = home::SystemPopupSysFunc::MaxOpenAdCount;
  InstallSharedDialogs();
  // Installing alone leaves the limit as it was; applying the row calls the hook, so the text "3"
  // arrives as the number 3.
  data::ClientParameterFields::ApplyRows({{"SystemPopupMaxCount", "3"}});
  EXPECT_EQ(home::SystemPopupSysFunc::MaxOpenAdCount, 3);
  for (const char* name : {"NetworkMaskDialog", "LoadingDialog", "CommunityDialog", "VIPServiceDialog", "NameDialog",
                           "MonsterSkillDialog", "CommonItemSpeedTip", "ExplainDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  data::ClientParameterFields::PushTargets().SystemPopupSysFunc_MaxOpenAdCount = savedTarget;
  home::SystemPopupSysFunc::MaxOpenAdCount = savedMax;
}

// The hero detail screen's test battle as the start-up wires it: the loading cover opens as the
// switch starts and fades out once the battle scene has loaded.
TEST(SharedDialogsWiring, TheHeroTestBattleLoadsUnderTheLoadingCover) {
  config::PackedTables packed;
  for (const data::Table<>* t : battle::RegistryBattleTables::SourceTables()) packed.Load(typeid(*t));
  hero::HeroListScreenBed bed;
  // A copy, not a reference, so the assignment at the end can bring back the setup as it was
  // before the test.
  const auto savedSetup = battle::BattleManager::DefaultSetup();
  const auto savedCompanions = config::ClientParameterTable::HeroBattleTestHeroIds;
  config::ClientParameterTable::HeroBattleTestHeroIds = {};
  platform::UIPackage::AddPackageFromFile("testdata/ui/SharedDialogs.json");
  // Ties the dialog name to the Loading component of the package loaded just above; the same name
  // is used again when the type is registered with the dialog manager.
  ui::UITemplateRow& row = bed.Player().Rows()["LoadingDialog"];
  row.Name = "LoadingDialog";
  row.Package = {"SharedDialogs"};
  row.Component = "Loading";
  row.Layer = ui::DialogLayer::TopMost;
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<widget::LoadingDialog>("LoadingDialog")});
  view::SceneHelper::Reset();
  view::SceneHelper::Install();
  HeroTestBattle::RegisterBattleScene();
  HeroTestBattle::Install();
  // Comes after the test battle's own install, the order the header asks for.
  InstallSharedDialogs();
  bed.LogIn();

  pbproto::HeroInfo archer;
  archer.HeroUid = "h7";
  archer.HeroID = 7;
  archer.Star = 1;
  archer.Level = 12;
  // The hook returns nothing to wait on, so the steps below find out how far the start has got by
  // looking for its results.
  hero::HeroServices::Get().startTestBattle(hero::BattleHeroTestHelper::SetBattleInitData(101, archer));
  std::shared_ptr<widget::LoadingDialog> cover;
  // Assigns and tests in one expression: the loop stops at the first step where the cover can be
  // found.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return (cover = ui::UIHelper::GetDialog<widget::LoadingDialog>()) != nullptr; }));
  battle::BattleManager* manager = nullptr;
  // A manager can be found before its world exists, so the wait needs both. The search is repeated
  // on each step, and an empty result sets the pointer back to null.
  ASSERT_TRUE(bed.Loop().StepUntil([&] {
    const auto managers = platform::Object::FindObjectsOfType<battle::BattleManager>();
    manager = managers.empty() ? nullptr : managers.front();
    return manager && manager->World();
  }));
  // The cover fades out after the scene's load, not before.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return !ui::UIHelper::GetDialog<widget::LoadingDialog>(); }));
  // With the cover gone the end time reads zero again, so no stamp from this battle is left for
  // the next cover.
  EXPECT_EQ(widget::LoadingDialog::BattleLoadEndTime, 0);

  // The battle object goes first, with one frame to process it, before the scene helper and
  // services are reset.
  platform::Object::Destroy(&manager->GetGameObject());
  bed.Loop().StepFrames(1);
  core::ISceneHelper::Install(nullptr);
  view::SceneHelper::Reset();
  hero::HeroServices::Reset();
  battle::BattleManager::DefaultSetup() = savedSetup;
  config::ClientParameterTable::HeroBattleTestHeroIds = savedCompanions;
}

}  // namespace
}  // namespace game
