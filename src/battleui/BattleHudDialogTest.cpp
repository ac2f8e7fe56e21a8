/*
 * Runs the HUD layer and the wall panel on a test bed, against worlds whose records the tests fill
 * by hand. The fixture shrinks the rings, stretches the display times and removes the random
 * scatter, so widget counts and positions can be compared exactly. A test puts numbers, memes or
 * units into the world, steps the bed so the layer updates, then reads the widgets. The last two
 * tests cover the layer's life: opening and unloading through the battle's setup, and a world
 * freed while the layer is open.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "battle/core/BattleManager.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/NpcEntity.h"
#include "battle/core/PlayerEntity.h"
#include "battle/result/MemeHelper.h"
#include "battle/skill/DamageHelper.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/CameraSystem.h"
#include "battle/units/HUDHelper.h"
#include "battle/units/ModelHelper.h"
#include "battleui/BattleDialog.h"
#include "battleui/BattleHudDialog.h"
#include "battleui/testing/BattleScreensBed.h"
#include "core/testing/LogCapture.h"
#include "data/params/BattleUi.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIHelper.h"

namespace battle {
namespace {

namespace CP = config::ClientParameterTable;

class BattleHudDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // TearDown puts these back by index, so both lists must keep the same order.
    saved_ = {CP::NewHudEnable, CP::DamageCountMax, CP::DamageHealCountMax, CP::DamagePlayerCountMax, CP::MemeCountMax};
    savedSpace_ = CP::DamagePlayerSpace;
    savedTime_ = CP::DamageDisplayTime;
    savedMin_ = CP::DamageDisplayTimeMin;
    savedRandom_ = CP::DamageRandomOffset;
    savedPlayerOffset_ = CP::DamagePlayerOffset;
    savedShowHp_ = CP::BattleStartShowHPTime;
    CP::HeroHudPackageName = CP::EnemyHudPackageName = CP::DamagePackageName = CP::MemePackageName = "Battle";
    CP::HeroHudComponentName = "HudHero";
    CP::EnemyHudComponentName = "HudEnemy";
    CP::DamageComponentName = "HudDamage";
    CP::MemeComponentName = "HudMeme";
    // These must be set before OpenHud, because the layer sizes its rings when it is built: six
    // numbers, five on the player and two memes.
    CP::NewHudEnable = false;
    CP::DamageCountMax = 4;
    CP::DamageHealCountMax = 2;
    CP::DamagePlayerCountMax = 5;
    CP::MemeCountMax = 2;
    CP::DamagePlayerSpace = 2;
    CP::DamageDisplayTime = 100;  // numbers stay up while the test looks at them
    // With no minimum, a player number can be overwritten at once: an item's time cannot exceed
    // 100 - 0.
    CP::DamageDisplayTimeMin = 0;
    // Empty offsets make the random shift return the position unchanged, which allows exact
    // comparisons.
    CP::DamageRandomOffset = {};
    CP::DamagePlayerOffset = {};
    CP::MemeDisplayTime = 100;
    bed_.LogIn();
    h_ = bed_.World(pbproto::BattleType::BattleSection, 101);
    if (!world().damage) world().damage = std::make_shared<DamageData>();
    if (!world().meme) world().meme = std::make_shared<MemeData>(4);
  }
  void TearDown() override {
    // The layer lets go of the world before closing, and the settings return only after the steps
    // that follow the close.
    if (hud_) hud_->SetWorld(nullptr);
    ui::UIHelper::CloseDialog<BattleHudDialog>();
    bed_.Step(2);
    CP::NewHudEnable = saved_[0];
    CP::DamageCountMax = saved_[1];
    CP::DamageHealCountMax = saved_[2];
    CP::DamagePlayerCountMax = saved_[3];
    CP::MemeCountMax = saved_[4];
    CP::DamagePlayerSpace = savedSpace_;
    CP::DamageDisplayTime = savedTime_;
    CP::DamageDisplayTimeMin = savedMin_;
    CP::DamageRandomOffset = savedRandom_;
    CP::DamagePlayerOffset = savedPlayerOffset_;
    CP::BattleStartShowHPTime = savedShowHp_;
  }
  BattleWorld& world() { return *h_.world; }
  std::shared_ptr<BattleHudDialog> OpenHud() {
    auto task = ui::UIHelper::OpenDialog<BattleHudDialog>();
    // Opening is asynchronous: the bed is stepped until it ends, and null comes back if it does
    // not.
    if (!bed_.StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    hud_ = task.Result();
    if (hud_) hud_->SetWorld(&world());
    return hud_;
  }
  // Puts this frame's numbers into the world's records, as the damage rules do.
  void Hits(std::vector<ShowDamageInfo> damage) {
    world().damage->showDamageList = damage;
    // The layer reads only as many entries as this count says, so it must match the list.
    world().damage->showDamageCount = static_cast<std::int32_t>(damage.size());
  }
  // Clears the counts and leaves the lists. Without it the next step would show the same numbers
  // and memes again.
  void EndFrame() {
    world().damage->showDamageCount = 0;
    world().damage->showHealCount = 0;
    world().meme->showCount = 0;
  }
  NpcEntity& AddEnemy(std::int32_t uid, bool elite, double hp, double maxHp) {
    NpcEntity& npc = world().enemyList.AddRef();
    npc.uid = uid;
    // The layer finds and labels bars by the actor's uid, so it is set as well as the entity's
    // own.
    npc.actor.uid = uid;
    npc.actor.tags =
        static_cast<std::int32_t>(config::UnitTag::Enemy) | (elite ? static_cast<std::int32_t>(config::UnitTag::Elite) : 0);
    npc.actor.hp.val = hp;
    npc.actor.hp.max = maxHp;
    return npc;
  }

  BattleScreensBed bed_;
  testkit::BattleHarness h_;
  std::shared_ptr<BattleHudDialog> hud_;
  std::vector<std::int32_t> saved_;
  float savedSpace_ = 0, savedTime_ = 0, savedMin_ = 0, savedShowHp_ = 0;
  std::vector<float> savedRandom_, savedPlayerOffset_;
};

// A press on a hero's bar names the hero for the range preview until the finger lifts.
TEST_F(BattleHudDialogTest, APressOnAHerosBarNamesItsRangeUntilRelease) {
  // Both heroes must exist before the layer first updates, since it makes the hero bars once, from
  // the heroes it then finds.
  testkit::AddHero(world(), 0, 1201);
  testkit::AddHero(world(), 1, 1202);
  ASSERT_NE(OpenHud(), nullptr);
  ASSERT_TRUE(bed_.StepUntil([&] { return hud_->_heroHudList.size() == 2; }));
  ASSERT_TRUE(hud_->_heroHudList[1] && hud_->_heroHudList[1]->Content());
  // The second bar is pressed, so a bar bound to the wrong hero would show up as a different uid.
  hud_->_heroHudList[1]->Content()->TouchBegin(0);
  EXPECT_EQ(world().showRangeUID, world().heroList.Ref(1).actor.uid.value);
  hud_->_heroHudList[1]->Content()->TouchEnd(0);
  EXPECT_EQ(world().showRangeUID, 0);
}

TEST_F(BattleHudDialogTest, WithTheNewHudNoRingsAndNoNumbersButMemesStill) {
  // Set before opening, while it can still keep the rings from being built.
  CP::NewHudEnable = true;
  auto hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->_damageList, nullptr);
  EXPECT_EQ(hud->_damageOnPlayerList, nullptr);
  Hits({ShowDamageInfo{0, 500, DamageDisplay::Damage0, {}}});
  // Tag 0 is not the player's, so this meme goes to the ring under _meme and not to the single
  // player item.
  world().meme->showList[0] = ShowMemeInfo{0, MemeType::OnKill, "ui://Battle/icon", "Got you", {}};
  world().meme->showCount = 1;
  bed_.Step(1);
  // One number was recorded for this frame, so an empty layer shows that it was passed over.
  EXPECT_EQ(hud->_damage->NumChildren(), 0);
  ASSERT_EQ(hud->_meme->NumChildren(), 1);
  auto* text = dynamic_cast<platform::GTextField*>(hud->_meme->GetChildAt(0)->AsCom()->GetChild("text"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), "Got you");
}

TEST_F(BattleHudDialogTest, WallNumbersFanOutAroundTheWallAndAMissReadsMiss) {
  auto hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  EndFrame();
  bed_.Step(1);
  const std::int32_t wall = static_cast<std::int32_t>(config::UnitTag::Player);
  std::vector<float> xs;
  for (int i = 0; i < 4; ++i) {
    // One hit per step, since the sideways place depends on how many numbers were up at the ring's
    // update: 0, 1, 2, then 3. The ring holds five, so none of the four is overwritten.
    Hits({ShowDamageInfo{wall, 10, DamageDisplay::Damage1, {10, 0, 0}}});
    bed_.Step(1);
    EndFrame();
    // The number just shown is the one most recently brought to the top.
    float x = 0;
    for (const auto& item : hud->_damageOnPlayerList->Items()) {
      if (item && item->time > 0 &&
          item->Content()->Parent()->GetChildIndex(item->Content()) == item->Content()->Parent()->NumChildren() - 1)
        x = item->worldPos.x;
    }
    xs.push_back(x);
  }
  EXPECT_EQ(xs, (std::vector<float>{10, 8, 12, 6}));  // 0, -1, +1, -2 spaces

  // Without the player's tag the number goes to the other ring, where it is the first and takes
  // slot 0.
  Hits({ShowDamageInfo{0, 0, DamageDisplay::Miss, {}}});
  bed_.Step(1);
  EndFrame();
  auto item = hud->_damageList->Items()[0];
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->num->Text(), "miss");
  EXPECT_EQ(item->state->SelectedIndex(), static_cast<int>(DamageDisplay::Miss));
}

TEST_F(BattleHudDialogTest, TheRingReusesItsItemsOnceFull) {
  auto hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  std::vector<ShowDamageInfo> many(9, ShowDamageInfo{0, 7, DamageDisplay::Damage0, {}});
  Hits(many);
  bed_.Step(1);
  EndFrame();
  // Capacity 4 + 2: nine numbers make six widgets, the oldest overwritten.
  EXPECT_EQ(hud->_damage->NumChildren(), 6);
  // The first batch left the cursor at slot 3, after numbers seven to nine took slots 0 to 2. The
  // second batch goes on from there and finds every slot filled, so no widget is added.
  Hits(many);
  bed_.Step(1);
  EXPECT_EQ(hud->_damage->NumChildren(), 6);
}

TEST_F(BattleHudDialogTest, AnEliteBarIsMadeFilledFreedAtDeathAndReusedRestyled) {
  auto hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  AddEnemy(0x10000801, false, 50, 100);  // not elite: no bar
  // 25 of 100 HP is the 0.25 expected below. One bar for two enemies shows that the plain one was
  // passed over.
  NpcEntity& elite = AddEnemy(0x10000802, true, 25, 100);
  bed_.Step(1);
  ASSERT_EQ(hud->_enemyHudList.size(), 1u);
  EnemyHudItem* bar = hud->_enemyHudList[0].get();
  EXPECT_EQ(bar->uid, 0x10000802);
  EXPECT_FLOAT_EQ(bar->percent, 0.25f);
  EXPECT_DOUBLE_EQ(bar->bar->Value(), 0.25);
  EXPECT_TRUE(bar->visible());

  // The battle restyles that enemy's bar.
  ModelHelper::SetEnemyHpStyle(0x10000802, 2);
  EXPECT_EQ(bar->style->SelectedIndex(), 2);
  // A uid without a bar must leave the existing bar's style alone.
  ModelHelper::SetEnemyHpStyle(0x10000899, 1);
  EXPECT_EQ(bar->style->SelectedIndex(), 2);

  // HP stays at 25, so the Dead status alone has to free the bar.
  elite.actor.status.Add(config::StatusTag::Dead, 1);
  bed_.Step(1);
  EXPECT_EQ(bar->uid, 0);
  EXPECT_FALSE(bar->visible());

  // The next elite takes the free bar, restyled to its model's style (0 without a model).
  AddEnemy(0x10000803, true, 80, 100);
  bed_.Step(1);
  // Still one entry, so `bar` points to the same widget, whose page goes from 2 back to 0.
  ASSERT_EQ(hud->_enemyHudList.size(), 1u);
  EXPECT_EQ(bar->uid, 0x10000803);
  EXPECT_EQ(bar->style->SelectedIndex(), 0);
  EXPECT_TRUE(bar->visible());
}

TEST_F(BattleHudDialogTest, TheWallPanelShowsHpAndShieldOnlyWhenTheyChange) {
  // Times 1 and 3 below fall on either side of this limit, so the panel is first hidden and then
  // shown.
  CP::BattleStartShowHPTime = 2;
  auto dialog = bed_.OpenBattleDialog(world());
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_hud, nullptr);
  PlayerHudPanel& panel = *dialog->_hud;
  if (world().playerList.Count() == 0) world().playerList.AddRef();
  HP& hp = world().player().actor.hp;
  hp.val = 300;
  hp.max = 1000;
  world().time = 1;
  bed_.Step(1);
  EXPECT_FALSE(panel.visible());
  world().time = 3;
  bed_.Step(1);
  EXPECT_TRUE(panel.visible());
  EXPECT_EQ(panel.num->Text(), "300");
  EXPECT_EQ(panel.state->SelectedIndex(), 1);  // below DefaultPlayerHPLowPercent
  // A marker written past the panel: it survives only if the next update leaves the text alone.
  panel.num->SetText("kept");
  hp.val = 300.4;  // the same whole HP
  bed_.Step(1);
  EXPECT_EQ(panel.num->Text(), "kept");
  // 900 of 1000 is a share of 0.9, which changes both the text and the page.
  hp.val = 900;
  bed_.Step(1);
  EXPECT_EQ(panel.num->Text(), "900");
  EXPECT_EQ(panel.state->SelectedIndex(), 0);
  // Values no int64 holds show at its ends, and no refusal is logged for a shown figure.
  core::LogCapture log;
  const double inf = std::numeric_limits<double>::infinity();
  // The panel adds 0.01 before cutting to whole HP, so 41.995 becomes 42.005 and shows 42.
  // Negative values are raised to 0. Neighbours with the same figure, such as -1e300 and NaN, also
  // pass through the unchanged case.
  for (const auto& [val, shown] :
       std::initializer_list<std::pair<double, const char*>>{{1e300, "9223372036854775807"},
                                                             {-1e300, "0"},
                                                             {std::nan(""), "0"},
                                                             {inf, "9223372036854775807"},
                                                             {-inf, "0"},
                                                             {-0.0, "0"},
                                                             {9223372036854775808.0, "9223372036854775807"},
                                                             {41.995, "42"}}) {
    hp.val = val;
    bed_.Step(1);
    EXPECT_EQ(panel.num->Text(), shown) << val;
  }
  hp.val = 500;
  // The shield is held to the int64 range on its own, so the HP beside it still reads 500.
  hp.shields.push_back(Shield{1, 1e300, 0, 0});
  bed_.Step(1);
  EXPECT_EQ(panel.num->Text(), "500+9223372036854775807");
  hp.shields.clear();
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "[ServerNumber]"), 0u);
  // TearDown releases only the layer from OpenHud, so this dialog has to let go of the world here.
  dialog->SetWorld(nullptr);
}

TEST_F(BattleHudDialogTest, TheBattleOpensTheLayerFirstAndItsUnloadClosesIt) {
  auto& setup = BattleManager::DefaultSetup();
  ASSERT_TRUE(setup.openDialogs);
  // Opens through the default setup instead of OpenHud, so hud_ stays null and TearDown has no
  // world to take away.
  auto task = setup.openDialogs(world());
  ASSERT_TRUE(bed_.StepUntil([&] { return task.IsCompleted(); }));
  auto hud = ui::UIHelper::GetDialog<BattleHudDialog>();
  auto dialog = ui::UIHelper::GetDialog<BattleDialog>();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(hud->World(), &world());
  EXPECT_EQ(dialog->World(), &world());
  // Both stay up, and the layer keeps drawing under the battle screen.
  NpcEntity& elite = AddEnemy(0x10000802, true, 40, 100);
  (void)elite;
  // A bar for the new elite shows that the layer still updates with the battle screen open.
  bed_.Step(2);
  EXPECT_TRUE(bed_.IsOpen("BattleHudDialog"));
  EXPECT_TRUE(bed_.IsOpen("BattleDialog"));
  ASSERT_EQ(hud->_enemyHudList.size(), 1u);
  ASSERT_TRUE(setup.unload);
  setup.unload(&world());
  bed_.Step(2);
  // The local shared pointer keeps the layer object, so it can still be asked for its world after
  // closing.
  EXPECT_EQ(hud->World(), nullptr);
  EXPECT_FALSE(bed_.IsOpen("BattleHudDialog"));
}

// A world freed under the open layer takes its camera with it: a world handed over in the same
// frame is followed through its own camera, never through the freed one.
TEST_F(BattleHudDialogTest, AWorldHandedOverAfterTheFirstWentIsFollowedThroughItsOwnCamera) {
  // The first world needs a camera of its own, and the steps below let the layer take it;
  // otherwise there would be no old camera to drop.
  CameraHelper::InitCamera(world(), std::make_shared<BattleCamera>());
  auto hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  bed_.Step(2);

  testkit::BattleHarness next = bed_.World(pbproto::BattleType::BattleSection, 102);
  // SetUp fills only the first world's records, so this one gets its own.
  next.world->damage = std::make_shared<DamageData>();
  next.world->meme = std::make_shared<MemeData>(4);
  auto camera = std::make_shared<BattleCamera>();
  // The number at (8, 1) lies 2 units right of this camera and 4 above it. With size 5 a unit is a
  // tenth of the screen's height, so another camera position would give clearly different
  // coordinates.
  camera->position = {6, -3, 0};
  camera->orthographicSize = 5;
  CameraHelper::InitCamera(*next.world, camera);
  h_.world.reset();  // as a scene load frees it, without telling the layer
  hud->SetWorld(next.world.get());
  const platform::Vector3 at{8, 1, 0};
  next.world->damage->showDamageList = {ShowDamageInfo{0, 40, DamageDisplay::Damage0, at}};
  next.world->damage->showDamageCount = 1;
  // A single step has to do: the layer takes the new camera before it places the number.
  bed_.Step(1);

  ASSERT_NE(hud->_damageList, nullptr);
  std::shared_ptr<DamageItem> shown = hud->_damageList->Items()[0];
  ASSERT_TRUE(shown && shown->Content());
  // Uses the layer's own conversion, so the check is about which camera was used and not about the
  // formula.
  const platform::Vector2 expected = BattlePointToLocal(*camera, {at.x, at.y}, shown->Content()->Parent());
  EXPECT_FLOAT_EQ(shown->Content()->X(), expected.x);
  EXPECT_FLOAT_EQ(shown->Content()->Y(), expected.y);
  // `next` is destroyed when the test body ends, before TearDown runs, so the layer must drop that
  // world here.
  hud->SetWorld(nullptr);
}

}  // namespace
}  // namespace battle
