// Nail placement played through the toolkit stand-in against the local game server: picking
// and re-picking, spots that refuse (nothing picked, hidden, filled), an item placed once, the
// layout page by level index, the result a second after the third placement and no second one.
#include <gtest/gtest.h>

#include "minigame/framework/MiniGameHelper.h"
#include "minigame/puzzles/MiniGame39Dialog.h"
#include "minigame/testing/MiniGameTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapControl.h"

namespace minigame {
namespace {

// Describes one child by name and toolkit type. Only "endPos" and the iron items pass a y, because
// the drop is checked along that axis; the others stay at 0.
platform::ObjectDesc NailChild(std::string name, std::string type, float y = 0) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.y = y;
  return d;
}

class MiniGame39DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registration precedes the building of the dialog, so that the "iron" children are created as
    // MiniGame39Item and survive the dynamic_cast in InitComponent.
    MiniGame39Item::RegisterItem();
    auto items = platform::UIPackage::AddPackage("MiniGame39");
    platform::ObjectDesc panel;
    panel.children = {NailChild("dingziBtn", "button")};
    items->AddComponentDesc("Unit_Panel", panel);
    platform::ObjectDesc widget = NailChild("widget", "component");
    widget.controllers = {{"page", {"a", "b"}}};
    widget.children = {NailChild("levelLabel", "text"), NailChild("endPos", "loader", 900)};
    // Five of the seven possible spots exist, so dingzi[5] and dingzi[6] stay null. The fifth is
    // hidden to serve as a spot that must refuse taps.
    for (int j = 1; j <= 5; ++j) {
      platform::ObjectDesc spot = NailChild("dingzi" + std::to_string(j), "loader");
      spot.visible = j != 5;
      widget.children.push_back(spot);
    }
    // Four items stand at y 100, 200, 300 and 400, all away from the 900 of "endPos", so a
    // finished drop is visible in Y(). The src URL ties each to the registered class.
    for (int i = 1; i <= 4; ++i) {
      platform::ObjectDesc item = NailChild("iron" + std::to_string(i), "component", 100.0f * i);
      item.src = MiniGame39Item::kUrl;
      widget.children.push_back(item);
    }
    platform::ObjectDesc root;
    platform::ObjectDesc result = NailChild("resultPanel", "component");
    result.visible = false;
    result.children = {NailChild("iconWin", "component"), NailChild("iconLose", "component"), NailChild("btnBg", "button")};
    root.children = {widget, NailChild("btnBack", "button"), result};
    platform::UIPackage::GetByName("MiniGameTest")->AddComponentDesc("Game39", root);
    ui::UITemplateRow& row = bed_.Player().Rows()["MiniGame39Dialog"];
    row.Name = "MiniGame39Dialog";
    row.Package = {"MiniGameTest"};
    row.Component = "Game39";
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<MiniGame39Dialog>("MiniGame39Dialog")});
    bed_.Games("39,539,MiniGame39Dialog,0,\n");
    bed_.LogIn();
  }
  // Opens the game and steps the loop until the dialog exists and carries id 39, since it is not
  // ready as soon as InMiniGame returns. A timeout is recorded as a failure without stopping here,
  // which is why callers assert on the pointer.
  std::shared_ptr<MiniGame39Dialog> Start(std::int32_t level) {
    MiniGameHelper::InMiniGame(39, level);
    std::shared_ptr<MiniGame39Dialog> game;
    EXPECT_TRUE(bed_.Loop().StepUntil([&] {
      game = std::dynamic_pointer_cast<MiniGame39Dialog>(ui::UIDialogManager::Instance().GetDialog("MiniGame39Dialog"));
      return game && game->miniGameId == 39;
    }));
    if (game) {
      for (auto* spot : game->dingzi)
        if (spot) spot->SetAlpha(0);  // transparent until used
    }
    return game;
  }
  static void Tap(platform::GObject* target) { ui::testkit::Tap(target); }
  // Advances time in steps of 0.05 s, so the total can overshoot the request by up to one step.
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) bed_.Loop().Player().Step(0.05);
  }
  std::vector<pbproto::MiniGameRequest> Sent() {
    // Settling first lets requests still under way arrive before the list is read.
    bed_.Loop().Settle();
    return bed_.Sent<pbproto::MiniGameRequest>("MiniGameRequest");
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame39DialogTest, ThreePlacementsWinOnceAndRefusedTapsChangeNothing) {
  auto game = Start(2);
  ASSERT_TRUE(game);
  ASSERT_TRUE(game->iron[0] && game->iron[0]->dingziBtn);
  EXPECT_EQ(game->page->SelectedIndex(), 0);
  Tap(game->dingzi[0]);  // nothing picked
  EXPECT_EQ(game->dingzi[0]->Alpha(), 0);

  // Selected by hand, so that the deselection caused by picking the second item can be observed.
  game->iron[0]->dingziBtn->SetSelected(true);
  ASSERT_TRUE(game->iron[0]->dingziBtn->FireClick());
  ASSERT_TRUE(game->iron[1]->dingziBtn->FireClick());  // re-pick: the first nail deselected
  EXPECT_FALSE(game->iron[0]->dingziBtn->Selected());
  EXPECT_EQ(game->curChooseItem, game->iron[1]);
  EXPECT_FALSE(game->dingzi[4]->FireClick());  // a spot hidden on this page takes no tap
  EXPECT_EQ(game->curChooseAllNum, 0);
  Tap(game->dingzi[0]);
  EXPECT_EQ(game->dingzi[0]->Alpha(), 1);
  EXPECT_FALSE(game->iron[1]->dingziBtn->Visible());
  EXPECT_EQ(game->curChooseItem, nullptr);
  // Half a second outlasts the 0.4 s drop, so the item must have reached the height of "endPos".
  Run(0.5);
  EXPECT_FLOAT_EQ(game->iron[1]->Y(), 900);
  // The placed item's nail is gone: it cannot be picked again; a filled spot refuses.
  EXPECT_FALSE(game->iron[1]->dingziBtn->FireClick());
  // The refused tap on the filled spot leaves this item picked. The next tap, on dingzi[1],
  // therefore places it without another pick and brings the count to 2.
  ASSERT_TRUE(game->iron[2]->dingziBtn->FireClick());
  Tap(game->dingzi[0]);
  EXPECT_EQ(game->curChooseAllNum, 1);
  Tap(game->dingzi[1]);
  ASSERT_TRUE(game->iron[3]->dingziBtn->FireClick());
  Tap(game->dingzi[2]);
  EXPECT_EQ(game->curChooseAllNum, 3);
  EXPECT_TRUE(game->isGameOver);
  // The result is due one second after the third placement: 0.9 s is still too early, and 0.3 s
  // more passes it.
  Run(0.9);
  EXPECT_FALSE(game->_resultPanel->visible());
  Run(0.3);
  EXPECT_TRUE(game->_resultPanel->visible());
  // A fourth placement fills the spot and starts no second result.
  ASSERT_TRUE(game->iron[0]->dingziBtn->FireClick());
  Tap(game->dingzi[3]);
  EXPECT_EQ(game->curChooseAllNum, 4);
  // Long enough for a second result to show up if the fourth placement had started one; the single
  // request below proves it did not.
  Run(1.2);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 539);
  // The game was opened with the zero-based level 2, and the report carries the level number, 3.
  EXPECT_EQ(sent[0].Level, 3);
}

// Level 3 is odd, and 3 % 2 selects page 1 of the two pages "a" and "b".
TEST_F(MiniGame39DialogTest, OddLevelIndexShowsTheSecondLayout) {
  auto game = Start(3);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->page->SelectedIndex(), 1);
}

}  // namespace
}  // namespace minigame
