// The pawn shop's play screen on the activity test bed against the local game server
// (testdata/server/pawnshop.json), played as a player does: a visit from the idle counter through
// the haggle and the closed deal to the end, the blind-box choice, the start with and without the
// automatic stamina switch, and the screen's own close at the shop's end time.
#include <gtest/gtest.h>

#include <limits>

#include <any>
#include <memory>
#include <string>

#include "activity/events/PawnShopData.h"
#include "activity/events/PawnShopDialogs.h"
#include "activity/events/PawnShopMainDialog.h"
#include "activity/events/PawnShopModule.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/PawnShopTestParts.h"
#include "config/ActivityPawnShopItemBlindBoxTable.h"
#include "config/ActivityPawnShopItemTrinketTable.h"
#include "config/ActivityPawnShopMerchantTable.h"
#include "config/ActivityPawnShopMerchantTypeTable.h"
#include "config/ActivityPawnShopParameterTable.h"
#include "config/SystemTipTable.h"
#include "core/testing/FrameSteps.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/item.pb.h"
#include "net/messages/pawnshop.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/MoneyResWidget.h"

namespace activity {
namespace detail_PawnShopMainDialogTest {

using namespace detail_PawnShopTestParts;
constexpr const char* kGreeting = "Fine goods at fair prices so come in and see them all!";

class PawnShopMainDialogTest : public ::testing::Test {
 protected:
  PawnShopMainDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/pawnshop.json"}) {}
  void SetUp() override {
    UseScreens(bed_,
               {"PawnShopMainDialog", "PawnShopDealDialog", "PawnShopSettlementDialog", "PawnShopShelfDialog",
                "PawnShopNewspaperDialog"},
               {"Activity1023_CarrotPawnshop"}, {ui::MakeDialogType<item::RecordingMsgDialog>("MsgDialog")});
    item::RecordingMsgDialog::LastOk() = nullptr;
    item::RecordingMsgDialog::LastCancel() = nullptr;
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1023_CarrotPawnshop.json"));
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,1023,1\n");
    bed_.Nested(31, &config::ActivitySeason::ActivityPawnShopParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nStaminaCost,2\nStaminaRecover,\"300;1;120\"\nStaminaItemID,8109\n"
                "StaminaItemUseNum,1\nCloseAheadTime,3600\n");
    bed_.Nested(
        31, &config::ActivitySeason::ActivityPawnShopItemTrinketTable,
        "ID,Name,Icon,BigIcon,Desc\nint32,string,string,string,string\na,b,c,d,e\n,,,,\n1,Vase,ui://P/vase,ui://P/vaseBig,old\n");
    bed_.Nested(31, &config::ActivitySeason::ActivityPawnShopItemBlindBoxTable,
                "ID,Name,Icon,Desc\nint32,string,string,string\na,b,c,d\n,,,\n5,Red box,ui://P/red,a red box\n6,Blue "
                "box,ui://P/blue,a blue box\n");
    bed_.Nested(31, &config::ActivitySeason::ActivityPawnShopMerchantTable,
                "ID,Model,Talk\nint32,string,string\na,b,c\n,,\n7,Role_Fox,hello\n8,Role_Cat,meow\n");
    bed_.Nested(
        31, &config::ActivitySeason::ActivityPawnShopMerchantTypeTable,
        std::string(
            "ID,SellerType,BuyerType,Talk1,Talk2\nint32,string,string,string,string\na,b,c,d,e\n,,,,\n1,pedlar,collector,") +
            kGreeting + ",I want it\n2,pedlar,collector,boxes!,\n");
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\nPawnShopTips4,seller: {0}\nPawnShopTips5,buyer: {0}\n");
    bed_.SetNow(kStart + 100);
    ASSERT_TRUE(bed_.LogIn());
    ASSERT_TRUE(PushDaySeason(bed_, 31, 1023));
    Data();
    PawnShopHelper::UseItemAuto = false;
  }
  void TearDown() override {
    item::RecordingMsgDialog::LastOk() = nullptr;
    item::RecordingMsgDialog::LastCancel() = nullptr;
    PawnShopHelper::ActSeasonId = 0;
    PawnShopHelper::UseItemAuto = false;
    config::SystemTipTable::Instance().Unload();
  }
  PawnShopData& Data() { return bed_.Agent().Get<PawnShopData>(); }
  std::shared_ptr<PawnShopMainDialog> Open() {
    return OpenScreen<PawnShopMainDialog>(bed_, "PawnShopMainDialog", std::any(std::int32_t{31}));
  }
  void Stamina(int value) {
    ASSERT_TRUE(bed_.Push("PawnShopStaminaNotify",
                          R"({"TplId": 31, "Stamina": )" + std::to_string(value) + R"(, "StaminaNextRecovery": 0})"));
    bed_.Loop().StepUntil([&] { return Data().Stamina == value; });
  }
  bool IsOpen(const std::string& name) {
    bed_.Loop().StepFrames(2);
    return ui::UIDialogManager::Instance().GetDialog(name) != nullptr;
  }
  int Page(const std::shared_ptr<PawnShopMainDialog>& screen) { return screen->_stage->SelectedIndex(); }
  std::vector<pbproto::PawnShopRequest> Requests() { return bed_.Sent<pbproto::PawnShopRequest>("PawnShopRequest"); }
  void Tap(platform::GObject* button) { ui::testkit::Tap(button); }

  ActivityTestBed bed_;
};

// The success rate is shown as a per cent floored to two decimals, worked out in single precision
// as the rate is sent (a float): 0.29 shows 29, not 28.99.
TEST_F(PawnShopMainDialogTest, TheSuccessRateIsFlooredInSinglePrecision) {
  auto item = std::dynamic_pointer_cast<PawnShopListItem>(
      platform::UIPackage::CreateObjectFromURL("ui://Activity1023_CarrotPawnshop/Unit_option"));
  ASSERT_TRUE(item && item->_txtRate);
  struct Case {
    float rate;
    std::string text;
  };
  for (const Case& c : {Case{0.29f, "29%"}, Case{0.123456f, "12.34%"}, Case{0.57f, "57%"}, Case{1.0f, "100%"}, Case{0, "0%"}}) {
    pbproto::PawnShopTradeOption option;
    option.SuccessRate = c.rate;
    item->Assign(option);
    EXPECT_EQ(item->_txtRate->Text(), c.text) << c.rate;
  }
}

TEST_F(PawnShopMainDialogTest, AVisitGoesFromTheIdleCounterThroughTheHaggleToItsEnd) {
  Stamina(10);
  auto screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(PawnShopHelper::ActSeasonId, 31);
  EXPECT_EQ(Page(screen), 0);
  EXPECT_EQ(screen->_staminanum->Text(), "10/120");
  EXPECT_TRUE(screen->_cd->Visible());
  EXPECT_EQ(screen->_txtCost->Text(), "2");
  EXPECT_EQ(screen->_endTime, kStart + 86400 - 3600);

  Tap(screen->_btnStart);
  bed_.Loop().StepUntil([&] { return Page(screen) == 1; });
  ASSERT_EQ(Page(screen), 1);
  EXPECT_EQ(screen->_staminanum->Text(), "8/120");
  ASSERT_EQ(screen->_list->NumChildren(), 3);
  auto* lowest = dynamic_cast<PawnShopListItem*>(screen->_list->GetChildAt(0));
  ASSERT_TRUE(lowest);
  EXPECT_EQ(lowest->_txtRate->Text(), "12.34%") << "floored to two decimals";
  EXPECT_EQ(lowest->_txtFavoribility->Text(), "-3");
  EXPECT_EQ(screen->_title->_txtFavorability->Text(), "5");
  EXPECT_FALSE(screen->_title->_txtFavorability2->Visible()) << "a first merchant shows without the float";
  EXPECT_EQ(screen->_title->_txtName->Text(), "seller: pedlar");
  EXPECT_EQ(screen->_info->_txtName->Text(), "Vase");
  EXPECT_FALSE(screen->_info->_txtDetail->Visible()) << "not an item of the shelf";
  // The greeting is typed out and shows whole at the end of its tween, however long it is.
  bed_.Loop().StepUntil([&] { return screen->_talk->Text() == kGreeting; });
  EXPECT_EQ(screen->_talk->Text(), kGreeting);

  // A tap on the lowest option haggles: patience falls from 5 to 3, floating -2 first.
  platform::EventContext ctx;
  lowest->OnTouchEnd().Call(ctx);
  bed_.Loop().StepUntil([&] { return screen->_title->_txtFavorability2->Visible(); });
  EXPECT_EQ(screen->_title->_txtFavorability2->Text(), "-2");
  EXPECT_EQ(screen->_title->_txtFavorability->Text(), "5");
  bed_.Loop().StepUntil([&] { return screen->_title->_txtFavorability->Text() == "3"; });
  EXPECT_FALSE(screen->_title->_txtFavorability2->Visible());
  ASSERT_EQ(screen->_list->NumChildren(), 2);

  // The best option closes the deal: the deal dialog and the end page.
  auto* best = dynamic_cast<PawnShopListItem*>(screen->_list->GetChildAt(1));
  ASSERT_TRUE(best);
  best->OnTouchEnd().Call(ctx);
  bed_.Loop().StepUntil([&] { return Page(screen) == 3; });
  EXPECT_EQ(Page(screen), 3);
  bed_.Loop().StepUntil([&] { return ui::UIDialogManager::Instance().GetDialog("PawnShopDealDialog") != nullptr; });
  EXPECT_TRUE(ui::UIDialogManager::Instance().GetDialog("PawnShopDealDialog"));
  EXPECT_EQ(screen->_btnAccept2->GetController("Options")->SelectedIndex(), 3) << "patience 0";
  EXPECT_TRUE(screen->_info->_txtDetail->Visible()) << "the item bought is on the shelf now";
  // A tap on the piece now on the shelf opens the shelf at that piece.
  EXPECT_TRUE(screen->_info->_clickarea->FireClick());
  bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<PawnShopShelfDialog>(); });
  auto shelf = ui::UIHelper::GetDialog<PawnShopShelfDialog>();
  ASSERT_TRUE(shelf);
  EXPECT_EQ(shelf->_tarUid, "t-1");
  shelf->Close();
  bed_.Loop().StepUntil([] { return !ui::UIHelper::IsDialogVisible<PawnShopShelfDialog>(); });
  EXPECT_EQ(screen->_money->num->Text(), player::UITextHelper::GetFight(std::int64_t{18300}));

  Tap(screen->_btnAccept2);
  bed_.Loop().StepUntil([&] { return Page(screen) == 0; });
  EXPECT_EQ(Page(screen), 0);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[1].ReqID(), 1);
  EXPECT_EQ(sent[1].UID(), "t-1");
  EXPECT_EQ(sent[2].ReqID(), 3);
  EXPECT_EQ(sent[3].ReqType, pbproto::PawnShopRequestType::PawnShopTradeOptionType_End);
  // A fall from one end of the int to the other floats held at the end, with no overflow.
  pbproto::PawnShopMerchant far;
  far.SetCurrentPatience(std::numeric_limits<std::int32_t>::max());
  screen->_title->Assign(&far);  // the first merchant's patience, after the 0 the haggle left
  far.SetCurrentPatience(std::numeric_limits<std::int32_t>::min());
  screen->_title->Assign(&far);
  EXPECT_EQ(screen->_title->_txtFavorability2->Text(), std::to_string(std::numeric_limits<std::int32_t>::min()));
}

// The options slide in one after another; a render that lets their cells go before the slides end
// leaves the slides nothing to move (they once moved the freed cells).
TEST_F(PawnShopMainDialogTest, TheRecoveryCountdownHoldsAServerTimeAtTheInt64End) {
  // The server's next recovery is any int64: the time left is held, not overflowed, and shows 0.
  Stamina(10);
  auto screen = Open();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen->_cd->Visible());
  ASSERT_TRUE(bed_.Push("PawnShopStaminaNotify", R"({"TplId": 31, "Stamina": 10, "StaminaNextRecovery": -9223372036854775807})"));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Data().StaminaRecovertime, -9223372036854775807);
  EXPECT_TRUE(screen->_cd->Visible());
}

TEST_F(PawnShopMainDialogTest, SlidesOutlivedByTheirCellsMoveNothing) {
  Stamina(10);
  auto screen = Open();
  ASSERT_TRUE(screen);
  Tap(screen->_btnStart);
  bed_.Loop().StepUntil([&] { return Page(screen) == 1; });
  ASSERT_EQ(screen->_list->NumChildren(), 3);
  screen->_list->SetNumItems(0);
  bed_.Loop().StepFrames(60);
  EXPECT_EQ(screen->_list->NumChildren(), 0);
}

// A title that goes while its patience figure floats takes the float with it: no step reaches it.
TEST_F(PawnShopMainDialogTest, ATitleThatGoesWhileItsPatienceFloatsTakesTheFloatWithIt) {
  auto shown = std::make_shared<platform::GTextField>();
  auto lost = std::make_shared<platform::GTextField>();
  auto title = std::make_shared<PawnShopTitle>();
  title->_txtFavorability = shown.get();
  title->_txtFavorability2 = lost.get();
  pbproto::PawnShopMerchant merchant;
  merchant.SetCurrentPatience(10);
  title->Assign(&merchant);
  merchant.SetCurrentPatience(7);
  title->Assign(&merchant);
  ASSERT_TRUE(lost->Visible()) << "the lost patience floats";
  bed_.Loop().StepFrames(3);
  title.reset();
  bed_.Loop().StepFrames(30);
  EXPECT_TRUE(lost->Visible()) << "the float's end never ran";
  EXPECT_EQ(shown->Text(), "10");
}

TEST_F(PawnShopMainDialogTest, ABlindBoxIsChosenThenOpened) {
  ASSERT_TRUE(bed_.Deliver("PawnShopMainNotify", R"({"BidCount": 0, "GameState": {"Money": 1, "Round": 1},
      "Merchant": {"ID": 2, "Type": "PawnShopMerchant_Seller", "CurrentPatience": 4, "ClientId": 8},
      "Item": [{"ID": 5, "Type": "PawnShopItemType_BlindBoxes", "CurrentQuality": 1, "CurrentCondition": 1, "CurrentPrice": 600, "UID": "b-1", "Weight": 0},
               {"ID": 6, "Type": "PawnShopItemType_BlindBoxes", "CurrentQuality": 1, "CurrentCondition": 1, "CurrentPrice": 700, "UID": "b-2", "Weight": 0}]})"));
  auto screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(Page(screen), 2);
  EXPECT_FALSE(screen->_btnAccept->Visible());
  EXPECT_EQ(screen->_goods3->_c1->SelectedIndex(), 1) << "boxes show their price";
  EXPECT_FALSE(screen->_btnAccept->FireClick());  // hidden while nothing is chosen: no tap, nothing sent
  EXPECT_TRUE(screen->_goods3->FireClick());
  EXPECT_EQ(screen->_selectBlindBoxId, 2);
  EXPECT_EQ(screen->_goods3->_pick->SelectedIndex(), 1);
  EXPECT_EQ(screen->_goods2->_pick->SelectedIndex(), 0);
  EXPECT_TRUE(screen->_btnAccept->Visible());
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(screen->_btnAccept->GetChild("desc"))->Text(), "a blue box");
  Tap(screen->_btnAccept);
  auto settlement = std::shared_ptr<PawnShopSettlementDialog>();
  bed_.Loop().StepUntil([&] {
    settlement = std::dynamic_pointer_cast<PawnShopSettlementDialog>(
        ui::UIDialogManager::Instance().GetDialog("PawnShopSettlementDialog"));
    return settlement != nullptr;
  });
  EXPECT_TRUE(settlement) << "a box bought from a seller opens the settlement";
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ReqID(), 0);
  EXPECT_EQ(sent[0].UID(), "b-2");
}

// The stamina switch's box can outlive the screen: its cancel after the screen has closed and
// gone reaches nothing of it (it once unticked the freed switch) and still turns the setting off.
TEST_F(PawnShopMainDialogTest, TheStaminaSwitchBoxReachesNoScreenThatHasGone) {
  auto screen = Open();
  ASSERT_TRUE(screen && screen->_btnAuto);
  Tap(screen->_btnAuto);
  ASSERT_TRUE(screen->_btnAuto->Selected());
  ASSERT_TRUE(core::StepFramesUntil(
      bed_.Loop().Player(), [] { return static_cast<bool>(item::RecordingMsgDialog::LastCancel()); }, 1.0 / 60, 30));
  player::UserLocalStorageHelper::SetInt(PawnShopHelper::StorageKey, 1, core::DataValidityType::Permanent);
  ui::UIDialogManager::Instance().Close(screen);
  std::weak_ptr<ui::UIDialog> gone = screen;
  screen.reset();
  ASSERT_TRUE(core::StepFramesUntil(
      bed_.Loop().Player(), [&] { return gone.expired(); }, 1.0 / 60, 30));
  item::RecordingMsgDialog::LastCancel()();
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(PawnShopHelper::StorageKey, 1), 0);
}

// The start without enough stamina: the switch off still asks the server; the switch on with a
// stamina item held sends only the item use, and the start follows its stamina push.
TEST_F(PawnShopMainDialogTest, TheStaminaSwitchDecidesWhatAShortStartSends) {
  Stamina(1);
  auto screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->_btnAuto->Selected());
  Tap(screen->_btnStart);
  bed_.Loop().StepUntil([&] { return Requests().size() == 1; });
  EXPECT_EQ(Requests().size(), 1u);
  EXPECT_TRUE(bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest").empty());

  ASSERT_TRUE(bed_.Deliver("PawnShopMainNotify", R"({"BidCount": 0, "GameState": {"Money": 1, "Round": 1}})"));
  Stamina(1);
  ASSERT_TRUE(bed_.Deliver(
      "ItemNotify",
      R"({"isInit": true, "infoList": [{"ItemUid": "tea-1", "ItemID": 8109, "Num": 3, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  screen->_btnAuto->SetSelected(true);  // switched on and confirmed
  Tap(screen->_btnStart);
  EXPECT_TRUE(PawnShopHelper::UseItemAuto) << "the item use waits for its stamina push";
  bed_.Loop().StepUntil([&] { return Requests().size() == 2; });
  ASSERT_EQ(Requests().size(), 2u) << "the start after the stamina push";
  EXPECT_EQ(Requests()[1].ReqType, pbproto::PawnShopRequestType::PawnShopTradeOptionType_Start);
  EXPECT_EQ(bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest").size(), 1u);
  EXPECT_FALSE(PawnShopHelper::UseItemAuto);
}

TEST_F(PawnShopMainDialogTest, TheScreenClosesItselfAtTheShopsEndTime) {
  auto screen = Open();
  ASSERT_TRUE(screen);
  bed_.SetNow(kStart + 86400 - 3601);
  EXPECT_TRUE(IsOpen("PawnShopMainDialog"));
  bed_.SetNow(kStart + 86400 - 3600);
  EXPECT_FALSE(IsOpen("PawnShopMainDialog"));
}

}  // namespace detail_PawnShopMainDialogTest
}  // namespace activity
