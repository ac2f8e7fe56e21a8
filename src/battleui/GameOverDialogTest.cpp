#include <gtest/gtest.h>

#include "ui/UIDialogManager.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "battleui/BattleDialog.h"
#include "battleui/BattleScreenServices.h"
#include "battleui/GameOverDialog.h"
#include "battleui/testing/BattleScreensBed.h"
#include "config/ItemTable.h"
#include "config/rules/Home.h"
#include "core/GameAgent.h"
#include "data/params/BattleUi.h"
#include "data/params/ReplayUi.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/battle/BattleHelper.h"
#include "modes/chapter/ChapterData.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitLoader.h"

namespace battle {
namespace {

using BT = pbproto::BattleType;

// A stand-in for the season library's advert widget (filled at start-up, tested through it in
// game_tests) as a card holder sees it: a watch, or a press of the advert, grants the award of the
// count last assigned, once.
struct CardHolderAdWidget {
  void Install() {
    BattleScreenServices::AdWidget& ad = BattleScreenServices::Get().adWidget;
    ad.assign = [this](platform::GComponent& comp, std::int32_t c, std::int32_t t, const std::string& unit,
                       std::function<void()> a) {
      on = &comp;
      count = c;
      total = t;
      adUnitId = unit;
      award = std::move(a);
      ++assigns;
    };
    ad.watch = [this](platform::GComponent&) { Grant(); };
    ad.setBreakAction = [this](platform::GComponent&, std::function<void()> b) { onBreak = std::move(b); };
  }
  void Grant() {
    if (auto a = std::exchange(award, nullptr)) a();
  }
  void Press() {
    if (onBreak) onBreak();
    Grant();
  }
  platform::GComponent* on = nullptr;
  std::int32_t count = -1;
  std::int32_t total = -1;
  std::string adUnitId;
  std::function<void()> award;
  std::function<void()> onBreak;
  int assigns = 0;
};

class GameOverDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    adWidget_.Install();
  }
  modes::BattleEndAwardData& Award() { return bed_.Agent().Get<modes::BattleEndAwardData>(); }
  devserver::GameServer& Server() { return bed_.Modes().Hero().Player().Loop().Server(); }
  // The awards of a battle as the server pushes them.
  void Awards(int multiple) {
    bed_.Modes().Push("ItemShowNotify",
                      R"({"showType": "ItemShowBattleEnd", "infoList": [{"ItemID": 2, "Num": 300}, {"ItemID": 101, "Num": 7}]})");
    if (multiple > 1) bed_.Modes().Push("BattleAwardNotify", "{\"multiple\": " + std::to_string(multiple) + "}");
  }
  std::shared_ptr<GameOverDialog> Open(BattleWorld* world, bool win, std::function<void(bool)> onExit) {
    auto task = ui::UIHelper::OpenDialog<GameOverDialog>();
    if (!bed_.StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    auto dialog = task.Result();
    if (dialog) dialog->Assign(world, win, std::move(onExit));
    return dialog;
  }
  BattleScreensBed bed_;
  CardHolderAdWidget adWidget_;
};

TEST_F(GameOverDialogTest, TheAdvertPartFollowsTheMapTheResultAndTheClaimedAdverts) {
  Awards(1);
  const struct {
    std::int32_t map;
    bool win;
    int page;
  } cases[] = {{102, true, 1}, {103, true, 0}, {103, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    auto h = bed_.World(BT::BattleSection, c.map);
    auto dialog = Open(h.world.get(), c.win, nullptr);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->UIDialog::Content, nullptr);
    ASSERT_NE(dialog->_adNum, nullptr);
    EXPECT_EQ(dialog->_adNum->SelectedIndex(), c.page);
    EXPECT_EQ(dialog->UIDialog::Content->GetController("state")->SelectedIndex(), c.win ? 0 : 1);
    dialog->Close();
    bed_.Step(3);
  }
  // Two adverts claimed: the part hides and the cells show three times the awards.
  auto h = bed_.World(BT::BattleSection, 103);
  auto dialog = Open(h.world.get(), true, nullptr);
  ASSERT_NE(dialog, nullptr);
  bed_.Modes().Push("BattleAwardNotify", R"({"multiple": 3})");
  EXPECT_EQ(dialog->AdCount(), 2);
  EXPECT_EQ(dialog->_adNum->SelectedIndex(), 1);
  ASSERT_EQ(dialog->_list->NumItems(), 2);
  dialog->_list->SetNumItems(2);  // render again with the new multiple
  auto* cell = BattleScreensBed::CellOf(dialog->_list->GetItemAt(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->id, 2);
  EXPECT_EQ(cell->num, 900);
}

TEST_F(GameOverDialogTest, ACountTimesTheMultipleIsHeldAtTheRangeOfACount) {
  bed_.Modes().Push("ItemShowNotify", R"({"showType": "ItemShowBattleEnd", "infoList": [)"
                                      R"({"ItemID": 2, "Num": 9223372036854775807}, {"ItemID": 3, "Num": -9223372036854775807},)"
                                      R"({"ItemID": 4, "Num": 5}]})");
  bed_.Modes().Push("BattleAwardNotify", R"({"multiple": 2147483647})");
  auto h = bed_.World(BT::BattleSection, 103);
  auto dialog = Open(h.world.get(), true, nullptr);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->_list->NumItems(), 3);
  const std::int64_t expected[] = {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
                                   5 * std::int64_t{2147483647}};
  for (int i = 0; i < 3; ++i) {
    auto* cell = BattleScreensBed::CellOf(dialog->_list->GetItemAt(i));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->num, expected[i]) << i;
  }
  // A multiple at the int minimum counts no advert claimed.
  bed_.Modes().Push("BattleAwardNotify", R"({"multiple": -2147483648})");
  EXPECT_EQ(dialog->AdCount(), 0);
}

TEST_F(GameOverDialogTest, LeavingFliesTheCellsToTheBagAndTheMoneyAsCoinsIntoTheCurrencyBar) {
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n2,100\n101,1\n");
  // The coins are "ui://Common/Unit_Loader" icons, as the start-up registers them.
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/WidgetsCommon.json");
  widget::UnitLoader::Register();
  const auto savedMoney = config::ClientParameterTable::DefaultMoneyList;
  config::ClientParameterTable::DefaultMoneyList = {2, 1};
  Awards(1);
  auto h = bed_.World(BT::BattleSection, 103);
  bool flown = false;  // the screen's way out, once the cells and coins have flown
  auto dialog = Open(h.world.get(), true, [&](bool) { flown = true; });
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->_money && dialog->_list && dialog->_shakeBag && dialog->_okBtn);
  EXPECT_TRUE(dialog->_money->HasMoneyID(2));
  ASSERT_EQ(dialog->_list->NumChildren(), 2);
  platform::GObject* gold = dialog->_list->GetChildAt(0);
  platform::GObject* cell = dialog->_list->GetChildAt(1);
  const float scale = cell->ScaleX();
  const int childrenBefore = dialog->UIDialog::Content->NumChildren();
  const int shakes = dialog->_shakeBag->PlayCount();
  const float startX = cell->X();
  const float tapped = platform::Time::CurrentTime();
  ASSERT_TRUE(dialog->_okBtn->FireClick());
  EXPECT_TRUE(dialog->_doMoneyAni || !gold->Visible());
  // The cell leaves one interval (0.05 s) after the gold and eases in and out over its second of
  // flight: a quarter of the way into it, it has made an eighth of the distance, not a quarter.
  ASSERT_TRUE(bed_.StepUntil([&] { return platform::Time::CurrentTime() - tapped >= 0.3f; }));
  EXPECT_LT((cell->X() - startX) / (1000.0f - startX), 0.19f);
  EXPECT_GT(cell->X(), startX);
  ASSERT_TRUE(bed_.StepUntil([&] { return flown; }));
  EXPECT_FALSE(gold->Visible());  // the gold became coins
  EXPECT_EQ(dialog->UIDialog::Content->NumChildren() - childrenBefore, config::ClientParameterTable::GameOverMoneyCount);
  EXPECT_FALSE(dialog->_doMoneyAni);
  // The other award stands on the bag button's origin (1200, 650), in the list's space (list at 200, 300).
  EXPECT_NEAR(cell->X(), 1000.0f, 0.01f);
  EXPECT_NEAR(cell->Y(), 350.0f, 0.01f);
  EXPECT_NEAR(cell->ScaleX(), scale * 0.4f, 1e-4f);
  EXPECT_EQ(dialog->_shakeBag->PlayCount() - shakes, 1);
  config::ClientParameterTable::DefaultMoneyList = savedMoney;
  config::ItemTable::Instance().Unload();
}

// Award pushes under the result screen once its OK is taken (a longer list, an empty one, a skip's
// awards): the cells in flight and the list they are walked from stay as shown, the flight ends and
// the battle's way out runs, once.
TEST_F(GameOverDialogTest, AwardPushesAfterTheOkLeaveTheFlightAndTheWayOutAsShown) {
  const char* lists[] = {
      R"({"showType": "ItemShowBattleEnd", "infoList": [{"ItemID": 5, "Num": 1}, {"ItemID": 6, "Num": 1}, {"ItemID": 7, "Num": 1}, {"ItemID": 8, "Num": 1}, {"ItemID": 9, "Num": 1}]})",
      R"({"showType": "ItemShowBattleEnd", "infoList": []})",
      R"({"showType": "ItemShowBattleSkip", "infoList": [{"ItemID": 5, "Num": 1}]})",
  };
  for (const char* pushed : lists) {
    SCOPED_TRACE(pushed);
    Awards(1);
    auto h = bed_.World(BT::BattleSection, 103);
    int exits = 0;
    auto dialog = Open(h.world.get(), false, [&](bool ok) { exits += ok; });
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->_list->NumChildren(), 2);
    BattleScreensBed::Tap(dialog->_okBtn);
    bed_.Step(1);
    bed_.Modes().Push("ItemShowNotify", pushed);
    bed_.Step(2);
    EXPECT_EQ(dialog->_list->NumChildren(), 2);
    EXPECT_EQ(dialog->ItemDatas().size(), 2u);
    ASSERT_TRUE(bed_.StepUntil([&] { return exits > 0; }));
    ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("GameOverDialog"); }));
    EXPECT_EQ(exits, 1);
  }
}

// The result screen closed during its flight (a scene switch or another screen's close; something
// still holds it): its list and cells are freed with it, so the flight stops there and touches none
// of them; its OK was taken, so the battle's way out still runs, once.
TEST_F(GameOverDialogTest, AScreenClosedDuringItsFlightEndsTheFlightAndStillLeavesTheBattle) {
  Awards(1);
  auto h = bed_.World(BT::BattleSection, 103);
  int exits = 0;
  auto dialog = Open(h.world.get(), false, [&](bool) { ++exits; });
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->_list->NumChildren(), 2);
  BattleScreensBed::Tap(dialog->_okBtn);
  bed_.Step(1);
  ui::UIDialogManager::Instance().Close(dialog);
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog->UIDialog::state == ui::State::Close; }));
  bed_.Step(600);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(bed_.IsOpen("GameOverDialog"));
}

// A skipped battle's awards while a battle's result is shown: the screen stays the battle's (its
// result page, its way out), and its OK leaves the battle's scene.
TEST_F(GameOverDialogTest, ASkipPushDuringABattlesResultLeavesTheScreenToTheBattle) {
  Awards(1);
  auto h = bed_.World(BT::BattleSection, 103);
  int exits = 0;
  auto dialog = Open(h.world.get(), false, [&](bool ok) { exits += ok; });
  ASSERT_NE(dialog, nullptr);
  bed_.Modes().Push("ItemShowNotify", R"({"showType": "ItemShowBattleSkip", "infoList": [{"ItemID": 5, "Num": 1}]})");
  bed_.Step(3);
  EXPECT_EQ(dialog->UIDialog::Content->GetController("state")->SelectedIndex(), 1);
  BattleScreensBed::Tap(dialog->_okBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("GameOverDialog"); }));
  EXPECT_EQ(exits, 1);
}

TEST_F(GameOverDialogTest, OkWhileTheEndIsUnansweredSendsItAgainAndStays) {
  auto h = bed_.World(BT::BattleSection, 101);
  Server().StallAnswers(true);
  modes::BattleHelper::ReqEndBattle(*h.world, bed_.Agent(), false, 30, {});
  bed_.Modes().Hero().WaitRequests("BattleEndRequest", 1);
  int exits = 0;
  auto dialog = Open(h.world.get(), false, [&](bool ok) { exits += ok; });
  ASSERT_NE(dialog, nullptr);
  BattleScreensBed::Tap(dialog->_okBtn);
  bed_.Modes().Hero().WaitRequests("BattleEndRequest", 2);
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(bed_.IsOpen("GameOverDialog"));
  Server().StallAnswers(false);
  ASSERT_TRUE(bed_.StepUntil([&] { return !Award().IsRequesting(); }));
  // Answered, without awards: OK leaves at once.
  BattleScreensBed::Tap(dialog->_okBtn);
  EXPECT_EQ(exits, 1);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("GameOverDialog"); }));
}

TEST_F(GameOverDialogTest, AutoNextClaimsTheCardAdvertThenLeavesUnlessInterrupted) {
  modes::ModeServices::Get().monthCardActive = [] { return true; };
  bed_.Agent().Get<modes::ChapterData>().autoChallenge = true;
  auto h = bed_.World(BT::BattleSection, 103);
  int exits = 0;
  auto dialog = Open(h.world.get(), true, [&](bool ok) { exits += ok; });
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_automatic->SelectedIndex(), 2);
  // After BattleAutoNextDelay the card holder's advert reward is claimed without an advert.
  bed_.Modes().Hero().WaitRequests("BattleAwardRequest", 1);
  EXPECT_EQ(exits, 0);
  ASSERT_TRUE(bed_.StepUntil([&] { return exits == 1; }));
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("GameOverDialog"); }));

  // The shop link during the wait breaks the loop: the mode's tip, and the dialog stays.
  bed_.Agent().Get<modes::ChapterData>().autoChallenge = true;
  dialog = Open(h.world.get(), true, [&](bool ok) { exits += ok; });
  ASSERT_NE(dialog, nullptr);
  BattleScreensBed::Tap(dialog->_jumpShopBtn);
  EXPECT_FALSE(bed_.Agent().Get<modes::ChapterData>().autoChallenge);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"BreakAutoBattleTips"}));
  bed_.Step(200);
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(bed_.IsOpen("GameOverDialog"));
}

TEST_F(GameOverDialogTest, ASkipPushOpensTheResultAsAWinAndTheLastSectionLeadsToTheNextChapter) {
  modes::ModesTestBed::LoadSections("101,1,1,0,A\n102,1,1,0,B\n201,2,2,0,C\n");
  bed_.Modes().Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "sectionID": 102, "seasonID": 2}})");
  std::vector<std::int32_t> refreshed;
  int nextChapters = 0;
  modes::ModeServices::Get().refreshIdle = [&](std::int32_t t) { refreshed.push_back(t); };
  modes::ModeServices::Get().openNextChapter = [&](std::function<void()>) { return ++nextChapters, true; };
  modes::BattleHelper::OpenSkip(BT::BattleSection, 102, 0);  // no skip dialog: the battle starts
  modes::BattleHelper::ReqBattleSkip(bed_.Agent(), BT::BattleSection);
  auto dialog = bed_.WaitOpen<GameOverDialog>("GameOverDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->UIDialog::Content->GetController("state")->SelectedIndex(), 0);
  EXPECT_EQ(dialog->ItemDatas().size(), 1u);
  BattleScreensBed::Tap(dialog->_okBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return !refreshed.empty(); }));
  EXPECT_EQ(refreshed, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(nextChapters, 1);
}

// A card holder's advert reward is granted without a video: a quick second tap before the server
// answers sends no second request; once the answer raised the multiple, the next tap claims again.
// The advert widget takes the claimed count against the allowance and the battle's placement;
// its award asks the server for the reward and replays the effect; each award change assigns the
// widget the new count; pressing the advert breaks the auto-challenge loop.
TEST_F(GameOverDialogTest, TheAdvertWidgetTakesTheCountAndItsAwardClaimsAndReplaysTheEffect) {
  Awards(1);
  bed_.Agent().Get<modes::ChapterData>().autoChallenge = true;
  auto h = bed_.World(BT::BattleSection, 103);
  auto dialog = Open(h.world.get(), true, nullptr);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->_adComp && dialog->_vfx);
  EXPECT_EQ(adWidget_.on, dialog->_adComp);
  EXPECT_EQ(adWidget_.count, 0);
  EXPECT_EQ(adWidget_.total, config::ParameterTable::TrainingAdCount);
  EXPECT_EQ(adWidget_.adUnitId, config::ClientParameterTable::BattleAdUid);
  EXPECT_FALSE(dialog->_vfx->Visible());
  adWidget_.Press();
  EXPECT_TRUE(dialog->InterruptAutoBattle());
  EXPECT_TRUE(dialog->_vfx->Visible()) << "the effect replays with the claim";
  ASSERT_TRUE(bed_.StepUntil([&] { return Award().multiple == 2; }));
  bed_.Step(2);
  EXPECT_EQ(bed_.Modes().Hero().Requests<pbproto::BattleAwardRequest>("BattleAwardRequest").size(), 1u);
  EXPECT_EQ(adWidget_.count, 1) << "the server's new count";
  adWidget_.Grant();
  bed_.Modes().Hero().WaitRequests("BattleAwardRequest", 2);
  EXPECT_EQ(bed_.Modes().Hero().Requests<pbproto::BattleAwardRequest>("BattleAwardRequest").size(), 2u);
}

}  // namespace
}  // namespace battle
