/*
 * Plays rolls on a real dice widget with a registered skeleton, and steps the clock by hand to
 * check faces, timing and the callback. The fixture supplies what a load needs: the skeleton text,
 * a parser from model name to resource, and the widget class for the package item. The tests then
 * watch _finishAmount to tell loading from the wait that follows it.
 */
#include "activity/trade/UnitDicePlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/params/ActivityTrade.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/ModelRes.h"

namespace activity {
namespace {

// The dice model "SP:item_travel" is the skeleton "Dice/item_travel" with one idle animation per face.
class UnitDicePlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string animations;
    // The names come from IdleName itself, so the skeleton has exactly the animations the widget
    // will ask for.
    for (int face : {1, 2, 3, 4, 5, 6, 12}) {
      animations += (animations.empty() ? "\"" : ",\"") + UnitDicePlay::IdleName(face) + "\":{\"duration\":1.0}";
    }
    platform::AssetManager::Current().RegisterText("Dice/item_travel_SkeletonData",
                                                   R"({"skins":["default"],"animations":{)" + animations + "}}");
    ui::ModelResSource::SetParser([](std::string_view raw, int) -> std::optional<ui::ModelRes> {
      ui::ModelRes r;
      r.rawRes = std::string(raw);
      r.provider = ui::ModelRes::SpineSpriteObjectProvider;
      // Keeps what follows the colon: "SP:item_travel" becomes "Dice/item_travel". Without a
      // colon, npos + 1 wraps to 0 and the whole name is kept.
      r.res = "Dice/" + std::string(raw.substr(raw.find(':') + 1));
      r.scale = 1;
      return r;
    });
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Trade.json");
    platform::UIObjectFactory::SetPackageItemExtension(UnitDicePlay::kUrl, [] { return std::make_shared<UnitDicePlay>(); });
  }
  // The parser is shared state of ModelResSource, so it is taken out again after each test.
  void TearDown() override { ui::ModelResSource::SetParser(nullptr); }
  std::shared_ptr<UnitDicePlay> Make() {
    auto dice = std::dynamic_pointer_cast<UnitDicePlay>(platform::UIPackage::CreateObject("Trade", "Unit_DicePlay"));
    // Starts hidden, so that a later Visible() can only come from Play.
    if (dice) dice->SetVisible(false);
    return dice;
  }
  static std::vector<pbproto::DiamondShipDiceInfo> Roll(std::vector<int> points) {
    std::vector<pbproto::DiamondShipDiceInfo> out;
    for (std::size_t i = 0; i < points.size(); ++i) {
      pbproto::DiamondShipDiceInfo d;
      d.dicePoint = points[i];
      d.diceIndex = static_cast<int>(i);
      out.push_back(d);
    }
    return out;
  }
  static std::string Face(platform::GLoader3D* slot) {
    auto* anim = slot ? slot->Animation() : nullptr;
    return anim && anim->state().GetCurrent(0) ? anim->state().GetCurrent(0)->Name() : "<none>";
  }

  platform::TestPlayer player_;
};

TEST_F(UnitDicePlayTest, FacesAreNamedByTheirPointInTwoDigits) {
  EXPECT_EQ(UnitDicePlay::IdleName(1), "idle01");
  EXPECT_EQ(UnitDicePlay::IdleName(6), "idle06");
  EXPECT_EQ(UnitDicePlay::IdleName(12), "idle12");
}

TEST_F(UnitDicePlayTest, ThreeDiceShowTheirFacesAndCallBackAfterTheFixedWait) {
  auto dice = Make();
  ASSERT_NE(dice, nullptr);
  ASSERT_NE(dice->_dice3, nullptr);
  int calls = 0;
  dice->Play(Roll({3, 4, 5}), [&] { ++calls; });
  EXPECT_TRUE(dice->Visible());
  // The three models load one after the other.
  for (int frame = 0; frame < 50 && dice->_finishAmount < 3; ++frame) player_.Step(0.02);
  // The loop above gives up after 50 frames, which is one second, so a load that hangs fails here
  // instead of running forever.
  ASSERT_EQ(dice->_finishAmount, 3);
  EXPECT_EQ(Face(dice->_dice1), "idle03");
  EXPECT_EQ(Face(dice->_dice2), "idle04");
  EXPECT_EQ(Face(dice->_dice3), "idle05");
  // The wait is 0.95 s, so 45 frames stop just short of it and four more go past it.
  player_.StepFrames(45, 0.02);  // 0.9 s after the third die
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(dice->Visible());
  player_.StepFrames(4, 0.02);  // 0.98 s
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(dice->Visible());

  // A second roll replays the same models with the new faces.
  dice->Play(Roll({6, 1, 2}), [&] { ++calls; });
  // 1.6 s covers both the loading and the wait. The second callback also shows that Play starts
  // the count again from 0, as a count running on from 3 would never equal 3 again.
  player_.StepFrames(80, 0.02);
  EXPECT_EQ(Face(dice->_dice1), "idle06");
  EXPECT_EQ(calls, 2);
}

TEST_F(UnitDicePlayTest, ARollOfTwoDiceNeverEndsAndAFourthDieWithoutSlotChangesNothing) {
  auto two = Make();
  int calls = 0;
  two->Play(Roll({1, 2}), [&] { ++calls; });
  // Three seconds is far longer than loading plus the wait, so a callback that was going to come
  // would have come by now.
  player_.StepFrames(150, 0.02);
  EXPECT_EQ(two->_finishAmount, 2);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(two->Visible());

  auto four = Make();
  config::ClientParameterTable::MillionaireDiceAniAudio = "";
  four->Play(Roll({1, 2, 3, 12}), [&] { ++calls; });
  player_.StepFrames(150, 0.02);
  // The fourth record finds no "dice4" child and is skipped without a completion, so the count
  // stops at 3.
  EXPECT_EQ(four->_finishAmount, 3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(four->Visible());
  // The sound name is a static that the whole process sees, so it is set again before the test
  // ends.
  config::ClientParameterTable::MillionaireDiceAniAudio = "snd_shiqu_zhadan";
}

}  // namespace
}  // namespace activity
