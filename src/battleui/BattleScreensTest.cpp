#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleManager.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleWorld.h"
#include "battle/result/MemeHelper.h"
#include "battle/skill/DamageHelper.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/CameraSystem.h"
#include "battleui/AutoBattleDialog.h"
#include "battleui/BattleDialog.h"
#include "battleui/BattleHudDialog.h"
#include "battleui/GameOverDamageDialog.h"
#include "battleui/GameOverDialog.h"
#include "battleui/testing/BattleScreensBed.h"
#include "net/messages/enums.pb.h"
#include "ui/UIHelper.h"

namespace battle {
namespace {

// A screen that keeps the battle world it was handed beyond the frame.
struct KeepingScreen {
  std::string name;
  // Opens the screen and hands it the world, as its opener does.
  std::function<std::shared_ptr<ui::UIDialog>(BattleScreensBed&, BattleWorld&)> open;
  // The world the screen reads now.
  std::function<BattleWorld*(ui::UIDialog&)> world;
};

template <class T>
std::shared_ptr<T> Open(BattleScreensBed& bed) {
  auto task = ui::UIHelper::OpenDialog<T>();
  if (!bed.StepUntil([&] { return task.IsCompleted(); })) return nullptr;
  return task.Result();
}

// A result screen, handed the finished battle as the battle screen hands it.
template <class T>
KeepingScreen ResultScreen(const char* name) {
  return {name,
          [](BattleScreensBed& bed, BattleWorld& world) -> std::shared_ptr<ui::UIDialog> {
            auto dialog = Open<T>(bed);
            if (dialog) dialog->Assign(&world, true, nullptr);
            return dialog;
          },
          [](ui::UIDialog& d) { return dynamic_cast<T&>(d).World(); }};
}

// The idle battle behind the main screen goes with a scene load while screens opened over it
// stay up: each screen lets go of the world, steps its frames and closes without touching it.
TEST(BattleScreensTest, AScreenOverABattleFreedUnderItLetsGoOfTheWorldAndGoesOnToClose) {
  const std::vector<KeepingScreen> screens = {
      {"BattleHudDialog",
       [](BattleScreensBed& bed, BattleWorld& world) -> std::shared_ptr<ui::UIDialog> {
         auto hud = Open<BattleHudDialog>(bed);
         if (hud) hud->SetWorld(&world);
         return hud;
       },
       [](ui::UIDialog& d) { return dynamic_cast<BattleHudDialog&>(d).World(); }},
      {"BattleDialog",
       [](BattleScreensBed& bed, BattleWorld& world) -> std::shared_ptr<ui::UIDialog> { return bed.OpenBattleDialog(world); },
       [](ui::UIDialog& d) { return dynamic_cast<BattleDialog&>(d).World(); }},
      // It holds a pause level of the battle, which its close lifts.
      {"AutoBattleDialog",
       [](BattleScreensBed& bed, BattleWorld& world) -> std::shared_ptr<ui::UIDialog> {
         auto dialog = Open<AutoBattleDialog>(bed);
         if (dialog) dialog->SetBattleWorld(&world);
         return dialog;
       },
       [](ui::UIDialog& d) { return dynamic_cast<AutoBattleDialog&>(d).World(); }},
      // The result screens stay up over the scene's load, the damage one reading the world's heroes.
      ResultScreen<GameOverDialog>("GameOverDialog"),
      ResultScreen<GameOverDamageDialog>("GameOverDamageDialog"),
  };
  BattleScreensBed bed;
  bed.LogIn();
  for (const KeepingScreen& screen : screens) {
    SCOPED_TRACE(screen.name);
    testkit::BattleHarness h = bed.World(pbproto::BattleType::BattleSection, 101);
    testkit::AddHero(*h.world, 0, 1201);
    CameraHelper::InitCamera(*h.world, std::make_shared<BattleCamera>());
    h.world->damage = std::make_shared<DamageData>();
    h.world->meme = std::make_shared<MemeData>(4);
    std::shared_ptr<ui::UIDialog> dialog = screen.open(bed, *h.world);
    ASSERT_NE(dialog, nullptr);
    bed.Step(3);
    ASSERT_EQ(screen.world(*dialog), h.world.get());

    h.world.reset();
    bed.Step(5);
    EXPECT_EQ(screen.world(*dialog), nullptr);
    EXPECT_TRUE(bed.IsOpen(screen.name));

    dialog->Close();
    bed.Step(3);
    EXPECT_FALSE(bed.IsOpen(screen.name));
  }
}

// The battle's screens open over frames: a battle freed meanwhile is handed to neither of them.
TEST(BattleScreensTest, ABattleFreedWhileItsScreensLoadIsHandedToNeither) {
  BattleScreensBed bed;
  bed.LogIn();
  testkit::BattleHarness h = bed.World(pbproto::BattleType::BattleSection, 101);
  CameraHelper::InitCamera(*h.world, std::make_shared<BattleCamera>());
  const auto& open = BattleManager::DefaultSetup().openDialogs;
  ASSERT_TRUE(open);
  auto task = open(*h.world);
  h.world.reset();
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  auto hud = ui::UIHelper::GetDialog<BattleHudDialog>();
  auto dialog = ui::UIHelper::GetDialog<BattleDialog>();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(dialog, nullptr);
  bed.Step(5);
  EXPECT_EQ(hud->World(), nullptr);
  EXPECT_EQ(dialog->World(), nullptr);
  ui::UIHelper::CloseDialog<BattleDialog>();
  ui::UIHelper::CloseDialog<BattleHudDialog>();
  bed.Step(3);
}

}  // namespace
}  // namespace battle
