// The entrance driven through the toolkit stand-in: the default list (the advertised game first,
// listed again by the table walk, up to MiniGameShowGamesCount), a negative advertised id, the
// whole list, and a button that opens the game's level choice or a mixed row's first game.
#include <gtest/gtest.h>

#include "data/params/MinigameFramework.h"
#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameEntrance.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/testing/MiniGameTestBed.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace minigame {
namespace {

// Gives each test a small game table, the dialogs it needs and a logged-in player, and puts the
// changed client parameters back afterwards.
class MiniGameEntranceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The rows separate the list filters: 1 and 7 are visible without Default, 2 is visible with
    // it, 3 is hidden with Default 1, and 8 is a mixed row over games 2 and 3.
    bed_.GamesCsv(
        "ID,Name,AwardId,UIName,BtnIcon,Hide,Default,IsMixed,MixGameIds\n"
        "int32,string,int32,string,string,int32,int32,int32,list<int32>\na,b,c,d,e,f,g,h,i\n,,,,,,,,\n"
        "1,One,101,GameA,icon1,0,0,0,\n2,Two,102,GameA,icon2,0,1,0,\n3,Three,103,GameA,icon3,1,1,0,\n"
        "7,Seven,107,GameA,icon7,0,0,0,\n8,Mixed,108,GameA,icon8,0,0,1,\"2,3\"\n");
    bed_.AddGame("GameA");
    bed_.AddChoose();
    bed_.AddEntrance();
    bed_.LogIn();
  }
  void TearDown() override {
    // These parameters are static and outlive the fixture, so a value left here would leak into
    // the next test.
    config::ClientParameterTable::DefaultMiniGameId = defaultId_;
    config::ClientParameterTable::MiniGameShowGamesCount = count_;
  }
  std::shared_ptr<MiniGameEntrance> Open() {
    ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("MiniGameEntrance")).Forget();
    std::shared_ptr<MiniGameEntrance> entrance;
    // Opening is not awaited, so the loop is stepped until the dialog is registered and has its
    // Content. If that never happens the expectation fails and the result may be null, which is
    // why callers assert on it.
    EXPECT_TRUE(bed_.Loop().StepUntil([&] {
      entrance = std::dynamic_pointer_cast<MiniGameEntrance>(ui::UIDialogManager::Instance().GetDialog("MiniGameEntrance"));
      return entrance && entrance->Content;
    }));
    return entrance;
  }
  // Initialised while the fixture is constructed, before a test body can change the parameters.
  std::int32_t defaultId_ = config::ClientParameterTable::DefaultMiniGameId;
  std::int32_t count_ = config::ClientParameterTable::MiniGameShowGamesCount;
  MiniGameTestBed bed_;
};

TEST_F(MiniGameEntranceTest, DefaultListsFollowTheAdvertisedIdAndTheCount) {
  struct Case {
    std::int32_t adId, count;
    std::vector<std::int32_t> ids;
  };
  // With id 7 and count 3, game 7 goes in first and rows 1 and 2 fill the cap. Id -1 adds no entry
  // of its own and finds rows 2 and 3 by Default. Id 0 finds just four visible rows for a count of
  // 5. Id 1 appears twice, once as advertised and once from the table.
  const Case cases[] = {
      {7, 3, {7, 1, 2}}, {7, 1, {7}}, {-1, 3, {2, 3}}, {0, 5, {1, 2, 7, 8}}, {1, 3, {1, 1, 2}},
  };
  for (const Case& c : cases) {
    config::ClientParameterTable::DefaultMiniGameId = c.adId;
    config::ClientParameterTable::MiniGameShowGamesCount = c.count;
    auto entrance = Open();
    ASSERT_TRUE(entrance);
    // No case closes the dialog, so the list is rebuilt explicitly under the new parameters.
    entrance->SetHide();
    EXPECT_EQ(entrance->ShowGameIds, c.ids) << c.adId << " " << c.count;
    EXPECT_EQ(entrance->_list->NumItems(), static_cast<int>(c.ids.size()));
  }
  auto entrance = Open();
  entrance->ShowAllGames();
  EXPECT_EQ(entrance->ShowGameIds, (std::vector<std::int32_t>{1, 2, 3, 7, 8}));
  entrance->SetTitle("Mini games");
  EXPECT_EQ(entrance->_title->Text(), "Mini games");
  EXPECT_EQ(entrance->_titleState->SelectedIndex(), 1);
}

TEST_F(MiniGameEntranceTest, ButtonsOpenTheLevelChoiceOfAGameOrOfAMixedRow) {
  config::ClientParameterTable::DefaultMiniGameId = 0;
  auto entrance = Open();
  ASSERT_TRUE(entrance);
  entrance->ShowAllGames();
  // Index 4 is row 8 in the full list 1, 2, 3, 7, 8.
  auto* button = dynamic_cast<platform::GButton*>(entrance->_list->GetItemAt(4));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->Title(), "Mixed");
  ASSERT_TRUE(button->FireClick());
  std::shared_ptr<MiniGameChooseTemplateDialog> choose;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    choose = std::dynamic_pointer_cast<MiniGameChooseTemplateDialog>(
        ui::UIDialogManager::Instance().GetDialog("MiniGameChooseTemplateDialog"));
    return choose && choose->isinit;
  }));
  EXPECT_EQ(MiniGameHelper::MixedGameId, 8);
  EXPECT_EQ(choose->gameID, 8);  // the mixed row's levels and rewards
  EXPECT_EQ(choose->gameAwardId, 108);

  // Index 3 is row 7, a plain game.
  auto* seven = dynamic_cast<platform::GButton*>(entrance->_list->GetItemAt(3));
  ASSERT_TRUE(seven && seven->FireClick());
  // The dialog held from the first click is already initialised, so the wait watches for its game
  // id to change from 8 to 7.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return choose->gameID == 7; }));
  EXPECT_EQ(MiniGameHelper::MixedGameId, 0);
  EXPECT_EQ(choose->gameAwardId, 107);
}

}  // namespace
}  // namespace minigame
