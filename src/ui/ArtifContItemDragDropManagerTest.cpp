/*
 * Drives the shared drag manager through the simulated stage, without real input. The fixture puts
 * a listening slot and a source cell in a panel, then records what showInfo, the slot's drop
 * handler and the manager's end listener receive. A test sets a touch position, starts a drag,
 * chooses the touch target and ends the agent's drag by hand. Because the manager is a singleton,
 * each test must undo what it registered there.
 */
#include "ui/ArtifContItemDragDropManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/Stage.h"

namespace ui {
namespace {

class ArtifContItemDragDropManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Stage::Inst().Reset();
    // Assumes the info is a std::string; any other payload makes any_cast throw std::bad_any_cast.
    ArtifContItemDragDropManager::showInfo = [this](platform::GObject&, const std::any& info) {
      shown_.push_back(std::any_cast<std::string>(info));
    };
    panel_->AddChild(slot_);
    panel_->AddChild(source_);
    platform::Stage::Inst().Root().AddChild(panel_);
    slot_->OnDrop().Add([this](platform::EventContext& ctx) {
      drops_.push_back(std::any_cast<int>(ctx.data));
      initiators_.push_back(ctx.initiator);
    });
    // The returned id is kept because TearDown needs it to remove this listener.
    ends_ = ArtifContItemDragDropManager::inst().OnDragEnd().Add([this](platform::EventContext&) { ++endCount_; });
  }
  void TearDown() override {
    // The manager outlives the fixture. A drag left running would make the next StartDrag return
    // at once, and the end listener and showInfo both capture this fixture.
    ArtifContItemDragDropManager::inst().Cancel();
    ArtifContItemDragDropManager::inst().OnDragEnd().Remove(ends_);
    ArtifContItemDragDropManager::showInfo = nullptr;
    platform::Stage::Inst().Reset();
  }
  platform::TestPlayer player_;
  std::shared_ptr<platform::GComponent> panel_ = std::make_shared<platform::GComponent>("panel");
  std::shared_ptr<platform::GComponent> slot_ = std::make_shared<platform::GComponent>("slot");
  std::shared_ptr<platform::GObject> source_ = std::make_shared<platform::GObject>("source");
  std::vector<std::string> shown_;
  std::vector<int> drops_;
  std::vector<platform::GObject*> initiators_;
  int endCount_ = 0;
  int ends_ = 0;
};

TEST_F(ArtifContItemDragDropManagerTest, ADragShowsTheHeroUnderTheTouchAndDropsItsDataOnTheTarget) {
  auto& drag = ArtifContItemDragDropManager::inst();
  // The position belongs to touch 2, the same id StartDrag gets below, so the agent lands at x 40.
  platform::Stage::Inst().SetTouchPosition(2, 40, 60);
  drag.StartDrag(source_.get(), std::any(std::string("hero a")), std::any(7), 2);
  ASSERT_TRUE(drag.dragging());
  platform::GObject* agent = drag.dragAgent();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->Name(), "DragDropAgent");
  EXPECT_FALSE(agent->Touchable());
  EXPECT_EQ(agent->X(), 40);
  EXPECT_EQ(shown_, (std::vector<std::string>{"hero a"}));
  // A second drag while one runs is ignored.
  drag.StartDrag(source_.get(), std::any(std::string("hero b")), std::any(8), 2);
  EXPECT_EQ(shown_.size(), 1u);

  // The target has to be set before EndDrag, because the drop is resolved while the drag end is
  // handled.
  platform::Stage::Inst().SetTouchTarget(slot_);
  agent->EndDrag();
  EXPECT_FALSE(drag.dragging());
  EXPECT_EQ(drops_, (std::vector<int>{7}));
  // The slot sees the source cell as initiator, not the agent that was moved.
  EXPECT_EQ(initiators_, (std::vector<platform::GObject*>{source_.get()}));
  EXPECT_EQ(endCount_, 1);
}

TEST_F(ArtifContItemDragDropManagerTest, ACancelledDragDeliversNothing) {
  auto& drag = ArtifContItemDragDropManager::inst();
  drag.StartDrag(source_.get(), std::any(std::string("hero a")), std::any(7), 1);
  drag.Cancel();
  EXPECT_FALSE(drag.dragging());
  platform::Stage::Inst().SetTouchTarget(slot_);
  // The agent still exists after Cancel and still has its handler; ending it over a listening slot
  // shows that the missing parent alone blocks the drop.
  drag.dragAgent()->EndDrag();
  EXPECT_TRUE(drops_.empty());
  EXPECT_EQ(endCount_, 0);
}

}  // namespace
}  // namespace ui
