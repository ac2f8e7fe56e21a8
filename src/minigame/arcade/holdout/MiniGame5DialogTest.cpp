// Mini-game 5 played headless on the framework's clock against the local game server: the win
// exactly GameOverTime after Assign with its report, the money step per second of server time
// (one for a long pause), buying tools, refused picture addresses, and leaving before the end.
#include "minigame/arcade/holdout/MiniGame5Dialog.h"

#include <gtest/gtest.h>

#include "config/MiniGame5LevelTable.h"
#include "core/testing/LogCapture.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "minigame/testing/ChainTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame {
namespace detail_MiniGame5DialogTest {

using gamekit::Desc;

class MiniGame5DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMiniGame5Items();
    auto pkg = platform::UIPackage::AddPackage("MiniGame5");
    platform::ObjectDesc tool = Desc("MiniGame5_Choose");
    tool.children = {Desc("money", "text"), Desc("image", "loader"), Desc("upBtn", "button")};
    pkg->AddComponentDesc("MiniGame5_Choose", tool);
    for (const char* picture : {"top", "middle", "bottom"}) pkg->AddComponentDesc(picture, Desc(picture));
    platform::ObjectDesc list = Desc("listChoose", "list");
    list.url = MiniGame5Choose::kUrl;
    platform::ObjectDesc root = chaintest::GameRoot({Desc("level", "text"), Desc("money", "text"), list, Desc("bottom", "loader"),
                                                     Desc("middle", "loader"), Desc("top", "loader"), Desc("Pig", "loader3d"),
                                                     Desc("Bullet1", "loader3d"), Desc("Bullet2", "loader3d")});
    root.children[0].transitions = {{"t1", 5}};
    gamekit::RegisterDialog<MiniGame5Dialog>(bed_, "MiniGame5Dialog", "MiniGame5Dialog", root);
    bed_.Games("5,505,MiniGame5Dialog,0,\n");
    player::LoadCsvText(config::MiniGame5LevelTable::Instance(),
                        "ID,GameOverTime,AddTimeMoney,TopResPath,MiddleResPath,BottomResPath,ToolCost1,ToolCost2,ToolCost3\n"
                        "int32,int32,int32,string,string,string,int32,int32,int32\nid,t,m,top,mid,bot,c1,c2,c3\n,,,,,,,,\n"
                        "1,3000,5,ui://MiniGame5/top,ui://MiniGame5/middle,ui://MiniGame5/bottom,10,20,30\n"
                        "2,3000,5,http://example.org/t.png,ui://MiniGame5/middle,../bottom,10,20,30\n");
    chaintest::AddTipRecorder(bed_);
    bed_.LogIn();
  }
  std::shared_ptr<MiniGame5Dialog> Start(std::int32_t level) {
    return arcadetest::Start<MiniGame5Dialog>(bed_, "MiniGame5Dialog", 5, level);
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame5DialogTest, WonExactlyGameOverTimeAfterAssignWhateverWasBought) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_top->Url(), "ui://MiniGame5/top");
  ASSERT_EQ(game->_listChoose->NumItems(), 3);
  auto* first = dynamic_cast<MiniGame5Choose*>(game->_listChoose->GetItemAt(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->_money->Text(), "10");
  EXPECT_EQ(first->_image->Url(), "ui://MiniGame5/bottom");
  gamekit::StepFor(bed_, 2.9, 0.1);
  EXPECT_FALSE(game->isWin);
  EXPECT_FALSE(game->_resultPanel->visible());
  gamekit::StepFor(bed_, 0.2, 0.1);
  EXPECT_TRUE(game->isWin);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  EXPECT_FALSE(game->_Pig->Visible());
  EXPECT_FALSE(game->_Bullet2->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 505);
  EXPECT_EQ(sent[0].Level, 1);
  // Money stops with the win.
  const std::int32_t money = game->allMoney;
  gamekit::StepFor(bed_, 2, 0.1);
  EXPECT_EQ(game->allMoney, money);
}

TEST_F(MiniGame5DialogTest, MoneyGrowsOneStepASecondAndBuysTools) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  // Whole seconds of server time: the first step comes within a second.
  for (int i = 0; i < 25 && game->allMoney == 0; ++i) chaintest::Frame(bed_, 0.05);
  EXPECT_EQ(game->allMoney, 5);
  // A long pause gives one step, not one per second it spanned. The step comes at the pause's
  // frame or soon after: a heartbeat answer stamped before the pause and read after it (loopback
  // under load) takes the server clock back by the pause, and the step then waits for the clock.
  chaintest::Frame(bed_, 1.6);
  for (int i = 0; i < 150 && game->allMoney == 5; ++i) chaintest::Frame(bed_, 0.01);
  EXPECT_EQ(game->allMoney, 10);
  EXPECT_EQ(game->_money->Text(), "10");
  game->oneSecondGetMoney = 0;
  auto* cheap = dynamic_cast<MiniGame5Choose*>(game->_listChoose->GetItemAt(0));
  auto* dear = dynamic_cast<MiniGame5Choose*>(game->_listChoose->GetItemAt(2));
  chaintest::TipRecorder::Texts().clear();
  game->allMoney = 15;
  arcadetest::Tap(dear->_upBtn);
  gamekit::StepFrames(bed_, 2, 0.01);
  arcadetest::Tap(cheap->_upBtn);
  gamekit::StepFrames(bed_, 2, 0.01);
  EXPECT_EQ(game->allMoney, 5);
  EXPECT_EQ(chaintest::TipRecorder::Texts(), (std::vector<std::string>{"MiniGame5MoneyTip", "MiniGame5AttrackTip"}));
}

TEST_F(MiniGame5DialogTest, PicturesOutsideTheLoadedPackagesAreRefused) {
  core::LogCapture log;
  auto game = Start(1);
  ASSERT_TRUE(game);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "refused picture"), 2u);
  EXPECT_TRUE(game->_top->Url().empty());
  EXPECT_TRUE(game->_bottom->Url().empty());
  EXPECT_EQ(game->_middle->Url(), "ui://MiniGame5/middle");
}

TEST_F(MiniGame5DialogTest, LeavingBeforeTheEndReportsNothing) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  gamekit::StepFor(bed_, 1, 0.1);
  arcadetest::Tap(game->_btnBack);
  gamekit::StepFor(bed_, 3, 0.1);
  EXPECT_TRUE(game->IsClosed());
  EXPECT_FALSE(game->isWin);
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

}  // namespace detail_MiniGame5DialogTest
}  // namespace minigame
