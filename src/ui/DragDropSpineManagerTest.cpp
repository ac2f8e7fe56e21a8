/*
 * Checks the skeleton drag from touch to drop on a simulated stage, including the asynchronous
 * load of the model. The fixture nests an icon in a slot in a panel, with drop listeners on the
 * slot and the panel but none on the icon, so the tests can see how far a drop climbs. Start
 * begins the same drag each time, and the tests then move, end or cancel it through the agent.
 * Counters record the moves, ends and drops that reach the callbacks.
 */
#include "ui/DragDropSpineManager.h"

#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetManager.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/Stage.h"
#include "ui/ModelRes.h"

namespace ui {
namespace {

class DragDropSpineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Stage::Inst().Reset();
    // The key carries the suffix "_SkeletonData", while Start passes only "Heroes/dragged"; the
    // load count checked below uses the full key.
    platform::AssetManager::Current().RegisterText("Heroes/dragged_SkeletonData",
                                                   R"({"skins":["default"],"animations":{"idle":{"duration":1.0}}})");
    // Every resource string is accepted as a spine model named by itself, so the test needs no
    // model tables.
    ModelResSource::SetParser([](std::string_view raw, int) -> std::optional<ModelRes> {
      ModelRes r;
      r.rawRes = std::string(raw);
      r.provider = ModelRes::SpineSpriteObjectProvider;
      r.res = std::string(raw);
      return r;
    });
    // The panel is moved off the origin so that global and local coordinates differ; at (0, 0) a
    // missing conversion would go unnoticed.
    panel_->SetXY(100, 50);
    slot_->SetXY(10, 10);
    slotIcon_->SetXY(2, 2);
    slot_->AddChild(slotIcon_);
    panel_->AddChild(slot_);
    panel_->AddChild(source_);
    platform::Stage::Inst().Root().AddChild(panel_);
    slot_->OnDrop().Add([this](platform::EventContext& ctx) {
      drops_.push_back(std::any_cast<int>(ctx.data));
      initiators_.push_back(ctx.initiator);
    });
    panel_->OnDrop().Add([this](platform::EventContext&) { ++panelDrops_; });
  }
  void TearDown() override {
    // The parser is static and would otherwise stay in force for later tests.
    ModelResSource::SetParser(nullptr);
    platform::Stage::Inst().Reset();
  }
  void Start() {
    platform::Stage::Inst().SetTouchPosition(3, 130, 80);
    drag_.StartDragSpine(
        panel_.get(), source_.get(), "Heroes/dragged", std::any(42), [this](platform::EventContext&) { ++moves_; },
        [this](platform::EventContext&) { ++ends_; }, 3);
  }

  // Declared first, so it is built before the UI objects and the manager below and destroyed after
  // them.
  platform::TestPlayer player_;
  std::shared_ptr<platform::GComponent> panel_ = std::make_shared<platform::GComponent>("panel");
  std::shared_ptr<platform::GComponent> slot_ = std::make_shared<platform::GComponent>("slot");
  std::shared_ptr<platform::GObject> slotIcon_ = std::make_shared<platform::GObject>("icon");
  std::shared_ptr<platform::GObject> source_ = std::make_shared<platform::GObject>("cell");
  DragDropSpineManager drag_;
  std::vector<int> drops_;
  std::vector<platform::GObject*> initiators_;
  int panelDrops_ = 0, moves_ = 0, ends_ = 0;
};

TEST_F(DragDropSpineTest, TheAgentFollowsTheTouchAndTheDropReachesTheFirstListenerUnderIt) {
  Start();
  platform::GLoader3D* agent = drag_.dragAgent();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->Name(), "DragDropAgent");
  EXPECT_EQ(agent->Parent(), panel_.get());
  // Touch (130, 80) minus the panel's (100, 50) gives (30, 30).
  EXPECT_FLOAT_EQ(agent->X(), 30);
  EXPECT_FLOAT_EQ(agent->Y(), 30);
  EXPECT_FALSE(agent->Touchable());
  EXPECT_TRUE(agent->IsDragging());
  EXPECT_EQ(agent->DragTouchId(), 3);
  EXPECT_EQ(agent->SortingOrder(), std::numeric_limits<int>::max());
  EXPECT_TRUE(agent->PivotAsAnchor());
  // Loading takes frames, so the player has to step before the state and animation can be checked.
  player_.StepFrames(4, 0.02);
  EXPECT_EQ(agent->State(), platform::GLoader3D::LoadState::Loaded);
  ASSERT_NE(agent->Animation(), nullptr);

  agent->DragTo(40, 40);
  EXPECT_EQ(moves_, 1);
  // The icon has no drop listener, so the drop climbs to its parent, the slot, and stops there
  // before the panel.
  platform::Stage::Inst().SetTouchTarget(slotIcon_);
  agent->EndDrag();
  EXPECT_EQ(agent->Parent(), nullptr);
  EXPECT_EQ(ends_, 1);
  ASSERT_EQ(drops_, std::vector<int>{42});
  EXPECT_EQ(initiators_[0], source_.get());
  EXPECT_EQ(panelDrops_, 0);  // the first listener only

  // A second drag reuses the agent and its loaded skeleton.
  Start();
  EXPECT_EQ(drag_.dragAgent(), agent);
  // Still one load after two drags of the same resource.
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("Heroes/dragged_SkeletonData"), 1);
  platform::Stage::Inst().SetTouchTarget(nullptr);
  agent->EndDrag();  // over nothing: no drop
  EXPECT_EQ(drops_.size(), 1u);
  // The end callback counts this drag too, although nothing received the data.
  EXPECT_EQ(ends_, 2);
}

TEST_F(DragDropSpineTest, ACancelledDragDeliversNothing) {
  drag_.Cancel();  // nothing running: nothing
  Start();
  platform::GLoader3D* agent = drag_.dragAgent();
  drag_.Cancel();
  EXPECT_EQ(agent->Parent(), nullptr);
  EXPECT_FALSE(agent->IsDragging());
  platform::Stage::Inst().SetTouchTarget(slot_);
  // The drag end arrives over a listening slot, yet neither the drop nor the end callback runs,
  // because Cancel already detached the agent.
  agent->EndDrag();
  EXPECT_TRUE(drops_.empty());
  EXPECT_EQ(ends_, 0);
}

}  // namespace
}  // namespace ui
