// Lens search through the toolkit stand-in against the local game server: a find counted once,
// the bubble and mood pages only where they exist, a check below the pass score that only turns
// the page, the pass after the fourth find reported once, and the lens following drag moves.
#include <gtest/gtest.h>

#include "config/MiniGame16LevelTable.h"
#include "minigame/logic/MiniGame16Dialog.h"
#include "minigame/testing/LogicTestKit.h"
#include "net/messages/minigame.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"

namespace minigame {
namespace {

using logictest::Node;

class MiniGame16DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pkg = platform::UIPackage::AddPackage("MiniGame16");
    platform::ObjectDesc mask;
    mask.children = {Node("Lens", "graph"),  Node("obj0", "button"), Node("note", "text"),  Node("obj1", "button"),
                     Node("obj2", "button"), Node("obj3", "button"), Node("obj4", "button")};
    pkg->AddComponentDesc("Mask7", mask);
    platform::ObjectDesc picture;
    picture.controllers = {{"state", {"calm", "one", "two", "three"}}};
    platform::ObjectDesc chat = Node("chat", "component");
    chat.controllers = {{"state", {"none", "a", "b", "c"}}};
    picture.children = {chat};
    pkg->AddComponentDesc("Background7", picture);
    platform::ObjectDesc widget = Node("widget", "component");
    widget.controllers = {{"state", {"search", "checked"}}};
    widget.children = {Node("level", "text"),    Node("hide", "loader"),    Node("background", "loader"), Node("icon", "object"),
                       Node("curScore", "text"), Node("passScore", "text"), Node("checkBtn", "button")};
    logictest::AddGameDialog<MiniGame16Dialog>(bed_, "MiniGame16Dialog", {widget});
    player::LoadCsvText(config::MiniGame16LevelTable::Instance(), "ID,PathId\nint32,int32\nid,path\n,\n3,7\n");
    bed_.Games("16,516,MiniGame16Dialog,0,\n");
    bed_.LogIn();
  }
  void TearDown() override { config::MiniGame16LevelTable::Instance().Unload(); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame16DialogTest, FindsCountOnceAndTheCheckPassesAtTheFourthFind) {
  auto game = logictest::Start<MiniGame16Dialog>(bed_, "MiniGame16Dialog", 16, 2);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->hide->Url(), "ui://MiniGame16/Mask7");
  EXPECT_EQ(game->background->Url(), "ui://MiniGame16/Background7");
  ASSERT_EQ(game->buttons.size(), 5u);  // the buttons of the mask, in child order
  ASSERT_TRUE(game->Lens && game->angry && game->chat);
  EXPECT_EQ(game->curScore->Text(), "19");
  EXPECT_EQ(game->passScore->Text(), "12");

  struct Step {
    int button;
    int score, chatPage, moodPage;
  };
  const Step steps[] = {
      {1, 17, 2, 1},
      {1, 17, 2, 1},  // the same object again counts once
      {0, 15, 1, 2},
      {3, 13, 1, 3},  // beyond the bubble's pages: the mood moves, the bubble stays
  };
  for (const Step& s : steps) {
    ASSERT_TRUE(game->buttons[static_cast<std::size_t>(s.button)]->FireClick());
    EXPECT_EQ(game->ALLScore, s.score);
    EXPECT_EQ(game->curScore->Text(), std::to_string(s.score));
    EXPECT_EQ(game->chat->SelectedIndex(), s.chatPage);
    EXPECT_EQ(game->angry->SelectedIndex(), s.moodPage);
  }
  EXPECT_EQ(game->Count, 3);
  ASSERT_TRUE(game->checkBtn->FireClick());  // 13 is above 12: the page turns, nothing more
  EXPECT_EQ(game->state->SelectedIndex(), 1);
  EXPECT_FALSE(game->_resultPanel->visible());
  EXPECT_TRUE(logictest::Sent(bed_).empty());

  ASSERT_TRUE(game->buttons[4]->FireClick());
  EXPECT_EQ(game->angry->SelectedIndex(), 3);  // beyond the mood's pages: left as it was
  EXPECT_EQ(game->ALLScore, 11);
  ASSERT_TRUE(game->checkBtn->FireClick());
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = logictest::Sent(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 516);
  EXPECT_EQ(sent[0].Level, 3);
}

TEST_F(MiniGame16DialogTest, TheLensFollowsTheHandleOnlyDuringDragMoves) {
  auto game = logictest::Start<MiniGame16Dialog>(bed_, "MiniGame16Dialog", 16, 2);
  ASSERT_TRUE(game && game->Lens && game->icon);
  EXPECT_TRUE(game->icon->Draggable());
  game->icon->StartDrag(0);
  EXPECT_FLOAT_EQ(game->Lens->X(), 0);
  game->icon->DragTo(120, 340);
  EXPECT_FLOAT_EQ(game->Lens->X(), 120);
  EXPECT_FLOAT_EQ(game->Lens->Y(), 340);
  game->icon->EndDrag();
  game->icon->SetXY(500, 500);
  EXPECT_FLOAT_EQ(game->Lens->X(), 120);
}

}  // namespace
}  // namespace minigame
