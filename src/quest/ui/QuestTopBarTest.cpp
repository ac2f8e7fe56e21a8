/*
 * Builds a top bar from a package described in code, pushes seven-day data into a logged-in test
 * bed and checks the nodes' ids, states, bubbles and claims. Taps are fired on the nodes
 * themselves, so they run through the handlers the bar installed. The gift list is replaced by a
 * stub that records only how many rewards it was last given.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "config/ItemTable.h"
#include "config/QuestTable.h"
#include "config/SevenDayAwardTable.h"
#include "core/GameAgent.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/model/Day7QuestData.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestServices.h"
#include "quest/testing/GuideTestBed.h"
#include "quest/ui/QuestTopBar.h"

namespace quest {
namespace {

// A missing fixture is recorded as a failure and gives an empty string.
std::string BarFixture(const std::string& name) {
  std::ifstream in("testdata/guide/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

platform::ObjectDesc Part(std::string name, std::string type) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}

class QuestTopBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Agent().Get<QuestData>();
    bed_.Agent().Get<Day7QuestData>();
    ASSERT_TRUE(bed_.LogInToHome());
    player::LoadCsvText(config::SevenDayAwardTable::Instance(), BarFixture("SevenDayAward.csv"));
    player::LoadCsvText(config::ItemTable::Instance(), BarFixture("Item.csv"));
    auto pkg = platform::UIPackage::AddPackage("TopBarTest");
    platform::ObjectDesc node;
    node.controllers = {{"state", {"no", "get", "got"}}, {"button", {"closed", "open"}}, {"type", {"plain", "hero"}}};
    node.children = {Part("num", "text"), Part("icon", "loader"), Part("numText", "text"), Part("gift", "component"),
                     Part("role", "component")};
    pkg->AddComponentDesc("Node", node);
    platform::ObjectDesc bar;
    bar.controllers = {{"state", {"daily", "weekly"}}};
    platform::ObjectDesc list = Part("list", "list");
    // Both the list items and the final node below come from the one registered component, so each
    // is built as a TopBarItem and the `_finitem` field can be bound.
    list.url = "ui://TopBarTest/Node";
    platform::ObjectDesc fin = Part("finitem", "component");
    fin.src = "ui://TopBarTest/Node";
    bar.children = {Part("num", "text"), Part("bar", "progress"), list, fin};
    pkg->AddComponentDesc("Bar", bar);
    TopBarItem::Register("ui://TopBarTest/Node");
    // Each call overwrites the count, so after an Assign in seven-day mode it is that of the final
    // node, which is assigned after the list. The stub captures the fixture, so TearDown has to
    // remove it from the shared services.
    QuestServices::Get().showGiftItems = [this](platform::GComponent&, const std::vector<item::ItemWrapInfo>& items) {
      gifts_ = static_cast<int>(items.size());
    };
    com_ = platform::UIPackage::CreateObject("TopBarTest", "Bar");
    bar_ = ui::UIObjectWrap<platform::GComponent>::Create<QuestTopBar>(com_.get());
  }
  void TearDown() override {
    QuestServices::Get().showGiftItems = nullptr;
    config::SevenDayAwardTable::Instance().Unload();
  }
  TopBarItem* Node(int index) { return dynamic_cast<TopBarItem*>(bar_->_list->GetItemAt(index)); }
  void Tap(TopBarItem* node) { EXPECT_TRUE(node->FireClick()) << node->Name() << " takes no tap"; }
  // Counts all seven-day requests since login, not just those of the latest tap.
  int Claims() { return bed_.Home().Received("SevenDayRequest"); }

  GuideTestBed bed_;
  std::shared_ptr<platform::GObject> com_;
  std::shared_ptr<QuestTopBar> bar_;
  // Starts at -1 so that a stub that was never called differs from one given an empty list.
  int gifts_ = -1;
};

TEST_F(QuestTopBarTest, EightRowsGiveSevenNodesAndTheFinalNode) {
  bed_.Push("SevenDayNotify", R"({"day": 2, "point": 25, "drawList": [1], "ExpireTime": 1900000000})");
  bar_->Assign(UIQuestType::SevenDayQuest);
  ASSERT_EQ(bar_->_list->NumItems(), 7);
  // List index i maps to row id i + 1, so indexes 0 to 6 give ids 1 to 7 and the final node gets
  // 8.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Node(i)->_id, i + 1) << i;
  EXPECT_EQ(bar_->_finitem->_id, 8);
  EXPECT_EQ(bar_->_num->Text(), "25");
  // With 25 points and row 1 already drawn, node 0 is claimed, node 1 can be claimed, and node 2
  // with its threshold of 30 is still out of reach.
  EXPECT_EQ(Node(0)->_state->SelectedIndex(), 2);
  EXPECT_EQ(Node(1)->_state->SelectedIndex(), 1);
  EXPECT_EQ(Node(2)->_state->SelectedIndex(), 0);
  EXPECT_EQ(Node(2)->_numText->Text(), "30");
  EXPECT_EQ(gifts_, 1);  // the final node's bubble: one reward

  // A hero among the rewards: the hero look with the later hero.
  EXPECT_EQ(Node(3)->_type->SelectedIndex(), 1);
  ASSERT_TRUE(Node(3)->showItem);
  // The hero loop runs to the end of the rewards, so the last hero stays in `showItem` and in the
  // portrait cell.
  EXPECT_EQ(Node(3)->showItem->ID(), 3002);
  EXPECT_EQ(bed_.Home().CellOf(Node(3)->_role)->shownId, 3002);
  EXPECT_EQ(Node(2)->_type->SelectedIndex(), 0);
}

TEST_F(QuestTopBarTest, TapsOpenOneBubbleAtATimeAndAlwaysClaim) {
  bed_.Push("SevenDayNotify", R"({"day": 2, "point": 25, "drawList": [1], "ExpireTime": 1900000000})");
  bar_->Assign(UIQuestType::SevenDayQuest);
  // A claimable node keeps its bubble closed but claims.
  Tap(Node(1));
  // State 1 skips the bubble part of SevenDayTap and goes straight to the request.
  EXPECT_EQ(Node(1)->_button->SelectedIndex(), 0);
  ASSERT_TRUE(bed_.StepUntil([&] { return Claims() == 1; }));
  // A node not yet earned opens its bubble, and claims too.
  Tap(Node(2));
  EXPECT_EQ(Node(2)->_button->SelectedIndex(), 1);
  ASSERT_TRUE(bed_.StepUntil([&] { return Claims() == 2; }));
  Tap(Node(4));
  // Node 2 closes without being tapped, because the bar remembered it as the open one.
  EXPECT_EQ(Node(2)->_button->SelectedIndex(), 0);
  EXPECT_EQ(Node(4)->_button->SelectedIndex(), 1);
  // A refresh keeps the open bubble; the open node's tap closes it; the final node takes part.
  bar_->Assign(UIQuestType::SevenDayQuest);
  // Assigning the bar again also reinstalls the tap handlers; the claim total below shows that
  // they replace the old ones and do not add to them.
  EXPECT_EQ(Node(4)->_button->SelectedIndex(), 1);
  Tap(Node(4));
  EXPECT_EQ(Node(4)->_button->SelectedIndex(), 0);
  Tap(bar_->_finitem);
  EXPECT_EQ(bar_->_finitem->_button->SelectedIndex(), 1);
  // Five taps were made in all: nodes 1, 2, 4, 4 again and the final node. Each sends one request,
  // whether it opened, closed or left a bubble alone.
  ASSERT_TRUE(bed_.StepUntil([&] { return Claims() == 5; }));
  // A few more frames would let a doubled request arrive before the last count.
  bed_.StepFrames(3);
  EXPECT_EQ(Claims(), 5);
}

TEST_F(QuestTopBarTest, TheLivenessModesShowFiveChestsAndTheWeeklyLook) {
  bar_->Assign(UIQuestType::Week);
  ASSERT_EQ(bar_->_list->NumItems(), 5);
  EXPECT_EQ(bar_->_state->SelectedIndex(), 1);
  // Without liveness chest quests every node has id 0, state 0 and no reward.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Node(i)->_id, 0);
    EXPECT_EQ(Node(i)->_state->SelectedIndex(), 0);
  }
  // The gift stub is called in this mode too, with a list that was cleared and never filled, hence
  // 0 and not the initial -1.
  EXPECT_EQ(gifts_, 0);
  // The count stays at five, so this switch takes the refresh path, and the look has to go back
  // from page 1 to page 0.
  bar_->Assign(UIQuestType::Daily);
  EXPECT_EQ(bar_->_state->SelectedIndex(), 0);
}

}  // namespace
}  // namespace quest
