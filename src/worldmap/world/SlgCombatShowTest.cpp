// Fights on the map through the entered world, the summaries pushed by the
// local server: the queue by start second, the turns of both sides with their
// hits and animations, the title by detail level and the show's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/SlgCombatAnimationTable.h"
#include "core/GameTime.h"
#include "core/RealTime.h"
#include "data/ReadStream.h"
#include "net/messages/slgaoi.pb.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "replay/HUDHelper.h"
#include "view/model/ModelPrefabObject.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/hud/HudHelper.h"
#include "worldmap/world/hud/SlgHud.h"

namespace {

using worldmap::CombatShowEntity;
using worldmap::HudPartIndex;

// What the title's hits drew as floating numbers.
class NumberSink final : public replay::IHudNumberSink {
 public:
  std::vector<std::int32_t> numbers;
  void AddHudNumber(platform::Vector3, int, int, std::int32_t number, std::int32_t, int, int) override {
    numbers.push_back(number);
  }
};

class SlgCombatShowTest : public ::testing::Test {
 protected:
  SlgCombatShowTest() {
    // Row 7: the loser 3 turns, the winner 1, 10 seconds, half a second between the sides' hits.
    const std::string csv = "ID,Percentage,Animation,Duration,interval\n\n\n\n7,0.5,\"3,1\",10,0.5\n";
    config::SlgCombatAnimationTable::Instance().LoadCsv(
        data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
    auto skeleton = std::make_shared<const platform::SkeletonData>(
        "slgcombatshow", std::vector<platform::SkeletonBoneData>{{"root", -1}}, std::vector<std::string>{"default"},
        std::vector<platform::SkeletonAnimationData>{{"idle", 1.0f, {}}, {"attack", 0.3f, {}}});
    platform::AssetManager::Current().RegisterTemplate("slgcombatshow", [skeleton](platform::GameObject& root) {
      platform::GameObject::Create("slgcombatshow_a", &root)->AddComponent<platform::SkeletonComponent>(skeleton);
      platform::GameObject::Create("slgcombatshow_b", &root)->AddComponent<platform::SkeletonComponent>(skeleton);
    });
    worldmap::HudNumberHelper::SetSink(&numbers_);
  }
  ~SlgCombatShowTest() override {
    worldmap::HudNumberHelper::UnsetRenderer();
    config::SlgCombatAnimationTable::Instance().Unload();
    core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS() + offsetNs_);
  }

  static std::int64_t Now() { return core::GameTime::UnixTimeSeconds(); }
  // Sets the game's clock (the server's time) to that second; it runs on with the frames.
  static void SetNow(std::int64_t unixSeconds) { core::GameTime::CorrectionByUnixTimeNs(unixSeconds * 1'000'000'000LL); }
  // A fight on the tile (10, 20): the attacker from 1000 to 400, the defender from 900 to 0.
  void Push(std::int64_t createTime, bool attackerWin = true, int animationId = 7, int tileIndex = 655380) {
    view_.Bed().Push("SlgCombatTinyShowInfoNotify",
                     "{\"TileIndex\": " + std::to_string(tileIndex) + ", \"CreateTime\": " + std::to_string(createTime) +
                         ", \"AttackerWin\": " + (attackerWin ? "true" : "false") +
                         ", \"AnimationId\": " + std::to_string(animationId) +
                         ", \"Attacker\": {\"Decoration\": \"\", \"HpBefore\": 1000, \"HpAfter\": 400, \"Name\": "
                         "\"<b>Ann</b>\"}, \"Defender\": {\"Decoration\": \"\", \"HpBefore\": 900, \"HpAfter\": 0, "
                         "\"Name\": \"Bob\"}}");
  }
  std::size_t Shows() { return view_.World().Context().GetGroup<CombatShowEntity>().Count(); }
  CombatShowEntity* Show() { return view_.World().Context().GetGroup<CombatShowEntity>().GetSingleEntity(); }
  // Steps short frames until the show's model is in.
  bool LoadModel(CombatShowEntity& show) {
    for (int i = 0; i < 60; ++i) {
      auto* model = dynamic_cast<view::ModelPrefabObject*>(show.Model().Object.get());
      if (model && model->Instance()) return true;
      view_.Step(0.0f);
    }
    return false;
  }
  worldmap::CombatShowTitle* Title(CombatShowEntity& show) {
    return dynamic_cast<worldmap::CombatShowTitle*>(show.Hud().GetPart(HudPartIndex::Title));
  }
  static std::string Playing(const platform::Ref<platform::SkeletonComponent>& s) {
    return s ? s->AnimationName() : std::string("(none)");
  }
  void Zoom(float size) {
    worldmap::CameraHelper::SetSize(view_.Camera(), size);
    view_.Step(0.0f);
  }

  NumberSink numbers_;
  worldmap::WorldViewTestBed view_;
  // The summaries start an hour ahead, so that nothing begins while a push is on its way.
  const std::int64_t start_ = Now() + 3600;
  const std::int64_t offsetNs_ = core::GameTime::UnixTimeMilliseconds() * 1'000'000LL - core::RealTime::unixTimeNS();
};

TEST_F(SlgCombatShowTest, AShowNotYetDueWaitsForItsSecondAndHoldsBackTheOnesBehindIt) {
  Push(start_ + 2);
  Push(start_ - 5, true, 7, 655381);  // due from the start on, but behind the one above
  SetNow(start_);
  view_.Step(0.0f);
  EXPECT_EQ(Shows(), 0u);
  view_.Step(1.0f);
  EXPECT_EQ(Shows(), 0u);
  view_.Step(1.2f);
  EXPECT_EQ(Shows(), 2u);
}

TEST_F(SlgCombatShowTest, SummariesOutsideTheWorldAndUnknownAnimationsShowNothing) {
  view_.Driver().SetVisible(false);
  Push(Now());
  view_.Driver().SetVisible(true);
  view_.Step(0.02f);
  EXPECT_EQ(Shows(), 0u);
  Push(Now() - 1, true, 99);  // no animation row: made and ended in the same frame
  view_.Step(0.02f);
  EXPECT_EQ(Shows(), 0u);
}

TEST_F(SlgCombatShowTest, TheWinnerTakesOneHitAndTheLoserThreeEachAtItsTime) {
  Push(start_);
  SetNow(start_);
  view_.Step(0.0f);
  CombatShowEntity* show = Show();
  ASSERT_NE(show, nullptr);
  const worldmap::CombatShow& combat = show->CombatShow();
  EXPECT_EQ(show->Model().Res, "m:slgcombatshow");
  EXPECT_EQ(show->Model().DisplayLevel, worldmap::EnumAoiDetailLevel::FullDetail);
  EXPECT_DOUBLE_EQ(combat.CombatEndTime, static_cast<double>(combat.Info->CreateTime) + 10);
  ASSERT_EQ(combat.AtkTurnList.size(), 1u);
  EXPECT_DOUBLE_EQ(combat.AtkTurnList[0].ShowTime, 0.5);
  EXPECT_EQ(combat.AtkTurnList[0].Dmg, 600);
  ASSERT_EQ(combat.DefTurnList.size(), 3u);
  EXPECT_DOUBLE_EQ(combat.DefTurnList[0].ShowTime, 0.0);
  EXPECT_DOUBLE_EQ(combat.DefTurnList[1].ShowTime, 1.0);
  EXPECT_DOUBLE_EQ(combat.DefTurnList[2].ShowTime, 2.0);
  const std::int64_t firstDefenderHit = combat.DefTurnList[0].Dmg;
  const double afterFirstHit = combat.DefTurnList[0].CurHpPercent;

  ASSERT_TRUE(LoadModel(*show));
  worldmap::CombatShowTitle* title = Title(*show);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Left().Name()->Text(), "<b>Ann</b>");  // plain text, as sent
  EXPECT_EQ(title->Right().Name()->Text(), "Bob");
  EXPECT_DOUBLE_EQ(title->Right().HpBar()->Max(), 900);
  EXPECT_TRUE(title->HaveCombat());

  // The first frame with the model in plays the defender's first hit: the attacker strikes.
  view_.Step(0.0f);
  EXPECT_EQ(combat.DefTurnList.size(), 2u);
  EXPECT_EQ(Playing(combat.SpAttacker), "attack");
  EXPECT_DOUBLE_EQ(title->Right().HpBar()->Value(), 900);  // the hit lands 400 ms later
  view_.Step(0.45f);
  EXPECT_DOUBLE_EQ(title->Right().HpBar()->Value(), 900 * afterFirstHit);
  ASSERT_EQ(numbers_.numbers.size(), 1u);
  EXPECT_EQ(numbers_.numbers[0], firstDefenderHit);
  // Half a second in: the attacker's only hit, struck by the defender.
  view_.Step(0.1f);
  EXPECT_TRUE(combat.AtkTurnList.empty());
  EXPECT_EQ(Playing(combat.SpDefender), "attack");
  view_.Step(0.5f);
  EXPECT_DOUBLE_EQ(title->Left().HpBar()->Value(), 400);
  view_.Step(0.0f);
  EXPECT_EQ(Playing(combat.SpDefender), "idle");  // the attack ended and idle followed
  for (int i = 0; i < 20; ++i) view_.Step(0.1f);
  EXPECT_TRUE(combat.DefTurnList.empty());
  EXPECT_DOUBLE_EQ(title->Right().HpBar()->Value(), 0);
  EXPECT_EQ(numbers_.numbers.size(), 4u);
}

TEST_F(SlgCombatShowTest, AwayFromTheClosestZoomTurnsWaitButTheShowStillEndsOnTime) {
  Push(start_);
  SetNow(start_ + 8);  // two seconds left
  view_.Step(0.0f);
  CombatShowEntity* show = Show();
  ASSERT_NE(show, nullptr);
  ASSERT_TRUE(LoadModel(*show));
  view_.Step(0.0f);
  ASSERT_NE(Title(*show), nullptr);
  const double dt = show->CombatShow().Dt;
  const std::size_t left = show->CombatShow().DefTurnList.size();
  Zoom(15);  // MidDetail: no model, no title
  EXPECT_EQ(Title(*show), nullptr);
  EXPECT_FALSE(show->Model().Object);
  view_.Step(0.5f);
  EXPECT_DOUBLE_EQ(show->CombatShow().Dt, dt);
  EXPECT_EQ(show->CombatShow().DefTurnList.size(), left);
  Zoom(10);  // back in: the title again, with full bars
  ASSERT_TRUE(LoadModel(*show));
  view_.Step(0.0f);
  ASSERT_NE(Title(*show), nullptr);
  EXPECT_DOUBLE_EQ(Title(*show)->Right().HpBar()->Value(), 900);
  view_.Step(2.0f);
  EXPECT_EQ(Shows(), 0u);
}

}  // namespace
