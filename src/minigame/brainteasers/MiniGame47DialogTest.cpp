// Find the bad items played by taps through the toolkit stand-in against the local game server:
// the outcome and the count of each set of taps, the items shown tagged from the start, a table
// without bad items, and taps after a loss.
#include <gtest/gtest.h>

#include "config/MiniGame47LevelTable.h"
#include "minigame/brainteasers/MiniGame47Dialog.h"
#include "minigame/brainteasers/testing/TeaserKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::test_mg47 {

using namespace teaser_kit;

constexpr const char* kHeader =
    "ID,name,Type,Desc,isInit,Icon,Pos\nint32,string,int32,string,int32,string,string\n"
    "id,name,type,desc,init,icon,pos\n,,,,,,\n";
// Two bad items, a plain one without description, and one shown tagged from the start.
constexpr const char* kItems =
    "1,Apple,1,,0,ui://Icons/apple,Table\n2,Rotten egg,2,Mouldy,0,ui://Icons/egg,Fridge\n"
    "3,Rusty nail,2,Sharp,0,ui://Icons/nail,Floor\n4,Stone,1,Hard,1,ui://Icons/stone,Garden\n";

class MiniGame47DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame47Dialog::RegisterItems();
    auto pkg = platform::UIPackage::AddPackage("MiniGame47");
    platform::ObjectDesc item;
    item.controllers = {{"type", {"1", "2"}},
                        {"chooseType", {"none", "1", "2"}},
                        {"descState", {"hide", "show"}},
                        {"chooseState", {"none", "right", "wrong"}}};
    item.children = {Child("icon", "loader"), Child("pos", "text"), Child("desc", "text"), Child("name", "text")};
    pkg->AddComponentDesc("Item", item);
    platform::ObjectDesc widget = Child("widget", "component");
    platform::ObjectDesc list = Child("List", "list");
    list.url = MiniGame47Item::kUrl;
    widget.children = {Child("levelLabel", "text"), Child("badNum", "text"), list, Child("chooseList", "list")};
    AddDialog<MiniGame47Dialog>(bed_, "MiniGame47Dialog", "Game47", GameRoot(widget));
    bed_.Games("47,547,MiniGame47Dialog,0,\n");
    bed_.LogIn();
  }
  void TearDown() override { config::MiniGame47LevelTable::Instance().Unload(); }
  std::shared_ptr<MiniGame47Dialog> Open(int level, const std::string& rows) {
    config::MiniGame47LevelTable::Instance().Unload();
    player::LoadCsvText(config::MiniGame47LevelTable::Instance(), std::string(kHeader) + rows);
    auto game = Start<MiniGame47Dialog>(bed_, "MiniGame47Dialog", 47, level);
    if (game && game->_chooseList) game->_chooseList->SetNumItems(2);  // the selector's two categories
    return game;
  }
  // The player picks the category on the selector (0: category 1, 1: category 2), then taps the item.
  static void Tag(MiniGame47Dialog& game, int selector, int item) {
    game._chooseList->SetSelectedIndex(selector);
    Tap(game._List->GetItemAt(item));
  }
  static MiniGame47Item* ItemAt(MiniGame47Dialog& game, int i) { return dynamic_cast<MiniGame47Item*>(game._List->GetItemAt(i)); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame47DialogTest, TagsRevealLoseOrWin) {
  enum Outcome { kPlaying, kWon, kLost };
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> tags;  // selector, item
    std::string badNum;
    Outcome outcome;
  };
  const std::vector<Case> cases = {
      {"a category-1 item tagged 1", {{0, 0}}, "2", kPlaying},
      {"both bad items found", {{1, 1}, {1, 2}}, "0", kWon},
      {"a category-1 item under selector 2", {{1, 0}}, "2", kLost},
      {"a bad item under selector 1", {{0, 1}}, "2", kLost},
      {"an item tagged from the start", {{1, 3}, {0, 3}}, "2", kPlaying},
      {"a found item tapped again", {{1, 1}, {1, 1}}, "1", kPlaying},
  };
  int reports = 0;
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    auto game = Open(static_cast<int>(n), kItems);
    ASSERT_TRUE(game && game->_List && game->_badNum) << c.what;
    ASSERT_EQ(game->_List->NumItems(), 4) << c.what;
    for (const auto& [selector, item] : c.tags) Tag(*game, selector, item);
    EXPECT_EQ(game->_badNum->Text(), c.badNum) << c.what;
    EXPECT_EQ(game->_resultPanel->visible(), c.outcome != kPlaying) << c.what;
    if (c.outcome != kPlaying) {
      EXPECT_EQ(game->_resultPanel->_iconWin->Visible(), c.outcome == kWon) << c.what;
    }
    if (c.outcome == kWon) ++reports;
    const auto sent = Sent(bed_);
    ASSERT_EQ(static_cast<int>(sent.size()), reports) << c.what;
    if (c.outcome == kWon) {
      EXPECT_EQ(sent.back().Level, static_cast<int>(n) + 1) << c.what;
    }
    game->Close();
    bed_.Loop().StepFrames(2);
  }
}

TEST_F(MiniGame47DialogTest, ItemsShowTheirRowAndTheirTag) {
  auto game = Open(0, kItems);
  ASSERT_TRUE(game);
  MiniGame47Item* stone = ItemAt(*game, 3);
  ASSERT_TRUE(stone);
  EXPECT_TRUE(stone->IsChosen());  // tagged from the start with its own category
  EXPECT_EQ(stone->_chooseState->SelectedIndex(), 1);
  EXPECT_EQ(stone->_descState->SelectedIndex(), 1);
  EXPECT_EQ(stone->_name->Text(), "Stone");
  EXPECT_EQ(stone->_pos->Text(), "Garden");
  EXPECT_EQ(stone->_icon->Url(), "ui://Icons/stone");
  MiniGame47Item* apple = ItemAt(*game, 0);
  EXPECT_FALSE(apple->IsChosen());
  Tag(*game, 0, 0);
  EXPECT_TRUE(ItemAt(*game, 0)->IsChosen());
  EXPECT_EQ(ItemAt(*game, 0)->_descState->SelectedIndex(), 0);  // no description
  EXPECT_EQ(ItemAt(*game, 0)->_type->SelectedIndex(), 0);
  Tag(*game, 1, 2);
  MiniGame47Item* nail = ItemAt(*game, 2);
  EXPECT_EQ(nail->_type->SelectedIndex(), 1);
  EXPECT_EQ(nail->_chooseType->SelectedIndex(), 2);
  EXPECT_EQ(nail->_chooseState->SelectedIndex(), 1);
  EXPECT_TRUE(ItemAt(*game, 0)->IsChosen());  // tags stay while the list redraws
}

TEST_F(MiniGame47DialogTest, ATableWithoutBadItemsIsWonAtOnceAndALossStaysALoss) {
  auto game = Open(2, "1,Apple,1,,0,,Table\n2,Pear,1,,0,,Table\n");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_badNum->Text(), "0");
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  ASSERT_EQ(Sent(bed_).size(), 1u);
  game->Close();
  bed_.Loop().StepFrames(2);

  game = Open(3, kItems);
  ASSERT_TRUE(game);
  Tag(*game, 1, 0);  // lost
  Tag(*game, 1, 1);  // taps after the loss change nothing and report nothing
  Tag(*game, 1, 2);
  EXPECT_EQ(game->_badNum->Text(), "2");
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_EQ(Sent(bed_).size(), 1u);
}

// The level table loaded again before the player's taps: an item whose row the reload took away
// does nothing, and a kept item is judged by the new load's category.
TEST_F(MiniGame47DialogTest, ATapAfterAReloadOfTheTableJudgesTheNewRows) {
  auto game = Open(0, kItems);
  ASSERT_TRUE(game && ItemAt(*game, 1));
  player::LoadCsvText(config::MiniGame47LevelTable::Instance(),
                      std::string(kHeader) +
                          "1,Rotten apple,2,Brown,0,ui://Icons/apple,Table\n"
                          "3,Rusty nail,2,Sharp,0,ui://Icons/nail,Floor\n4,Stone,1,Hard,1,ui://Icons/stone,Garden\n");
  Tag(*game, 1, 1);
  EXPECT_FALSE(game->isGameOver) << "no row for the egg any more: the tap does nothing";
  EXPECT_FALSE(ItemAt(*game, 1)->IsChosen());
  Tag(*game, 1, 0);
  EXPECT_FALSE(game->isGameOver) << "a bad item by the new load";
  EXPECT_EQ(game->chooseBadNum, 1);
  EXPECT_EQ(game->_badNum->Text(), "1");
}

}  // namespace minigame::test_mg47
