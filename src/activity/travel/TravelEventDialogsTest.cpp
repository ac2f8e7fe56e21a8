/*
 * Drives the chat, die, house-offer and buff-tip widgets of the travel feature as a player would,
 * by taps and pushed server messages, and checks what is shown, what closes and which requests go
 * out. The fixture registers widgets, template rows and dialog types before logging in, since the
 * dialogs are then opened by name. Tests push state, open a dialog, call Assign and tap; work that
 * runs on the loop has to be let through with Settle, StepUntil or WaitSent before an outcome is
 * checked. Config tables are process-wide singletons filled from CSV text inside the tests, so
 * TearDown empties them again.
 */
#include "activity/travel/TravelEventDialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "activity/trade/UnitDicePlay.h"
#include "companion/testing/CompanionTestBed.h"
#include "companion/travel/TravelData.h"
#include "config/TravelAdditionTable.h"
#include "config/TravelHouseLevelTable.h"
#include "config/TravelHouseTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "net/messages/travel.pb.h"
#include "platform/assets/AssetManager.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/ModelRes.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "ui/testing/TapControl.h"
#include "widget/IconLoader.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace {

// The travel dialogs on the companion bed (the local game server, the bag with 50 diamonds, item 1).
class TravelEventDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the variable the path starts at the working directory, so the tests then have to be
    // run from the folder that holds testdata.
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Travel.json");
    RegisterTravelWidgets();
    // The row's key, its Name and its Component are the same string here, and that string is also
    // the one passed to Open. A name missing from this list would have no template row for the
    // dialog to be built from.
    for (const char* name : {"TravelChatDialog", "TravelDiceAniDialog", "TravelHouseDialog"}) {
      ui::UITemplateRow& row = bed_.Items().Player().Rows()[name];
      row.Name = name;
      row.Package = {"Travel"};
      row.Component = name;
    }
    bed_.Items().AddDialogTypes({ui::MakeDialogType<TravelChatDialog>("TravelChatDialog"),
                                 ui::MakeDialogType<TravelDiceAniDialog>("TravelDiceAniDialog"),
                                 ui::MakeDialogType<TravelHouseDialog>("TravelHouseDialog")});
    bed_.LogIn("t-ann");
  }
  void TearDown() override {
    // ItemSourceDialog is not registered above, yet it is closed here too, because several tests
    // make it open by tapping a button they cannot pay for.
    for (const char* name : {"TravelChatDialog", "TravelDiceAniDialog", "TravelHouseDialog", "ItemSourceDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    bed_.Settle();
    // These are shared instances that outlive the fixture. Rows left in them would be seen by the
    // next test, for example a level 2 row for house 3 in the test that needs the house to be at
    // its top.
    config::TravelHouseTable::Instance().Unload();
    config::TravelHouseLevelTable::Instance().Unload();
    config::TravelAdditionTable::Instance().Unload();
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    // Opening is asynchronous: the loop is stepped until the task completes. If that never happens
    // the result is null, which is why callers assert on it before touching the dialog.
    auto task = ui::UIHelper::OpenDialog<T>(name);
    if (!bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  // The amount pushed replaces the held one and is not added to it: the bag starts with 50, and
  // after Diamonds(2) a price of 3 is still too high.
  void Diamonds(long long amount) {
    bed_.Push("MoneyNotify", "{\"isInit\": false, \"infoList\": [{\"MoneyID\": 1, \"Amount\": " + std::to_string(amount) + "}]}");
  }
  static void Tap(platform::GObject* object) { ui::testkit::Tap(object); }
  std::vector<pbproto::TravelRequest> Requests() { return bed_.Sent<pbproto::TravelRequest>("TravelRequest"); }

  companion::CompanionTestBed bed_;
};

TEST_F(TravelEventDialogsTest, ACostlyChatOpensTheSourcesUntilThePlayerCanPay) {
  Diamonds(2);
  auto chat = Open<TravelChatDialog>("TravelChatDialog");
  ASSERT_NE(chat, nullptr);
  int oks = 0, cancels = 0;
  // The caption is split at the bar: "Pay|Leave" labels the confirm button "Pay" and the cancel
  // button "Leave". A caption without a bar gives the one-button form.
  auto param = TravelChatDialog::Param::Create(
      "Pay|Leave", [&] { ++oks; }, [&] { ++cancels; });
  // The pair is item id, then count: 3 of item 1, while 2 are held, so the first tap falls short
  // by one.
  param.cost = {1, 3};
  chat->Assign("Inn", "A room?", "", param);
  // Page 1 is the two-button layout; the one-button chat further down shows page 0.
  EXPECT_EQ(chat->_state->SelectedIndex(), 1);
  EXPECT_EQ(chat->_okBtn->Title(), "Pay");
  EXPECT_EQ(chat->_cancelBtn->Title(), "Leave");
  EXPECT_TRUE(chat->_asset->Content()->Visible());
  EXPECT_EQ(chat->_title->Text(), "Inn");
  Tap(chat->_okBtn);
  bed_.Settle();
  // A tap that cannot be paid runs neither callback and leaves the chat open beneath the sources
  // dialog, so the same chat can be tapped again after the balance changes.
  EXPECT_EQ(oks, 0);
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ItemSourceDialog"));
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("TravelChatDialog"));
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
  // Exactly the price is enough: 3 held against 3 asked. The chat was assigned while 2 were held
  // and is not assigned again, so the tap has to look at the current balance.
  Diamonds(3);
  Tap(chat->_okBtn);
  bed_.Settle();
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 0);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("TravelChatDialog"));
}

TEST_F(TravelEventDialogsTest, AOneButtonChatClosesOnItsPictureAndActsOnTheLatestAssign) {
  auto chat = Open<TravelChatDialog>("TravelChatDialog");
  ASSERT_NE(chat, nullptr);
  std::vector<std::string> runs;
  chat->Assign("A", "first", "",
               TravelChatDialog::Param::Create(
                   "Go|Back", [&] { runs.push_back("first"); }, [] {}));
  // The second Assign has to replace everything from the first: the buttons go from two to one and
  // the earlier callback must not run. The empty cancel callback is accepted because this form has
  // no cancel button.
  chat->Assign("B", "second", "", TravelChatDialog::Param::Create("Fine", [&] { runs.push_back("second"); }, {}));
  EXPECT_EQ(chat->_state->SelectedIndex(), 0);
  EXPECT_EQ(chat->_okBtn->Title(), "Fine");
  // No cost was set on this param, so the price display is hidden.
  EXPECT_FALSE(chat->_asset->Content()->Visible());
  Tap(chat->Content.get());  // a tap on the picture is a tap on the chat's content
  bed_.Settle();
  EXPECT_EQ(runs, std::vector<std::string>({"second"}));
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("TravelChatDialog"));
}

// The player taps the labelled button or the picture of a one-button chat: either confirms once
// and closes, as a tap on the chat's content does.
TEST_F(TravelEventDialogsTest, AOneButtonChatConfirmsFromItsButtonAndItsPicture) {
  // Confirming closes the chat, so each round opens a new one.
  for (const char* where : {"button", "picture"}) {
    SCOPED_TRACE(where);
    auto chat = Open<TravelChatDialog>("TravelChatDialog");
    ASSERT_NE(chat, nullptr);
    int oks = 0;
    chat->Assign("A", "text", "", TravelChatDialog::Param::Create("Fine", [&] { ++oks; }, {}));
    // Both arms are cast to the common base because the conditional operator needs one type for
    // its two results.
    platform::GObject* target = std::string(where) == "button" ? static_cast<platform::GObject*>(chat->_okBtn)
                                                               : static_cast<platform::GObject*>(chat->_loader->Content());
    ASSERT_NE(target, nullptr);
    Tap(target);
    bed_.Settle();
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(ui::UIHelper::ContainsDialog("TravelChatDialog"));
  }
}

TEST_F(TravelEventDialogsTest, BuffsOfOneIdShowAsOneLineAndNoBuffShowsTheEmptyPage) {
  // Four lines come before the data: column names, column types and two more. The row for id 9
  // then supplies the pattern "{0} x{1}" and the name "Luck".
  player::LoadCsvText(config::TravelAdditionTable::Instance(),
                      "ID,Type,@RemainTip,@BuffTip\nint32,TravelAdditionType,string,string\na,b,c,d\n,,,\n"
                      "9,1,{0} x{1},Luck\n");
  auto tipObject = platform::UIPackage::CreateObject("Travel", "Unit_BuffTip");
  auto tip = std::dynamic_pointer_cast<TravelBuffTip>(tipObject);
  ASSERT_NE(tip, nullptr);
  // No travel state has been pushed yet, so this covers the tip with no buffs: page 1 and its own
  // fixed background height.
  tip->Assign();
  EXPECT_EQ(tip->_state->SelectedIndex(), 1);
  EXPECT_FLOAT_EQ(tip->_bg->Height(), 229);

  bed_.Push("TravelNotify", R"({"isInit": false, "info": {"CurID": 1, "LastDicePoint": 0, "CurEvent": 0,
      "CurEventType": 0, "Done": true, "MoonElder": [], "Kannon": 0, "IsPassByEvent": false,
      "TriggerByPassByEvent": false, "Additions": [{"Id": 9, "Count": 2}, {"Id": 4, "Count": 0}, {"Id": 9, "Count": 3}]}})");
  bed_.Settle();
  tip->Assign();
  // Three entries become one line: the two for id 9 are summed, 2 + 3 = 5, and id 4 with a count
  // of 0 is dropped, so looking it up gives null.
  ASSERT_EQ(tip->_buffs.size(), 1u);
  EXPECT_EQ(tip->GetInfo(9)->Count, 5);
  EXPECT_EQ(tip->GetInfo(4), nullptr);
  EXPECT_EQ(tip->_state->SelectedIndex(), 0);
  ASSERT_EQ(tip->_list->NumChildren(), 1);
  EXPECT_EQ(dynamic_cast<TravelBuffTip::Item*>(tip->_list->GetChildAt(0))->_text->Text(), "Luck x5");
  EXPECT_FLOAT_EQ(tip->_bg->Height(), 40 + 120);
  EXPECT_EQ(bed_.Agent().Get<companion::TravelData>().Buffs()->size(), 3u);  // the state is untouched

  // Counts at the top of the server's int field: the line's count is held there.
  bed_.Push("TravelNotify", R"({"isInit": false, "info": {"CurID": 1, "LastDicePoint": 0, "CurEvent": 0,
      "CurEventType": 0, "Done": true, "MoonElder": [], "Kannon": 0, "IsPassByEvent": false,
      "TriggerByPassByEvent": false, "Additions": [{"Id": 9, "Count": 2147483647}, {"Id": 9, "Count": 2147483647}]}})");
  bed_.Settle();
  tip->Assign();
  ASSERT_EQ(tip->_buffs.size(), 1u);
  // The true sum, 4294967294, does not fit a signed 32-bit count. It stops at 2147483647 and does
  // not wrap to a negative number.
  EXPECT_EQ(tip->GetInfo(9)->Count, std::numeric_limits<std::int32_t>::max());
}

TEST_F(TravelEventDialogsTest, TheHouseOfferUpgradesOrDeclinesWithOneChoice) {
  player::LoadCsvText(
      config::TravelHouseTable::Instance(),
      "ID,@Name,@Desc,Icon,UIIcon\nint32,string,string,string,string\na,b,c,d,e\n,,,,\n3,Inn,Rooms,i,ui://Travel/inn\n");
  // The quotes keep "1,100" together as one list field, meaning 100 of item 1. The cost on a row
  // is the price of reaching that level, so a house at level 1 pays what the level 2 row says.
  player::LoadCsvText(config::TravelHouseLevelTable::Instance(),
                      "ID,Level,UpgradeCost,Award\nint32,int32,list<int32>,list<int32>\na,b,c,d\n,,,\n"
                      "3,1,,\"1,5\"\n3,2,\"1,100\",\"1,8\"\n");
  bed_.Push("TravelHouseNotify", R"({"isInit": true, "houseList": [{"ID": 3, "Lv": 1}]})");
  auto house = Open<TravelHouseDialog>("TravelHouseDialog");
  ASSERT_NE(house, nullptr);
  house->Assign(3);
  EXPECT_EQ(house->_name->Text(), "Inn");
  EXPECT_EQ(house->_wrapInfo2.ID(), 1);
  EXPECT_EQ(house->_asset->_title->Text(), "100");
  // 50 of 100 diamonds: the sources of the first short item, nothing sent.
  Tap(house->_btnUpgrade);
  bed_.Settle();
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ItemSourceDialog"));
  EXPECT_TRUE(Requests().empty());
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
  // Ticked twice is off again: declining sends the one choice and no "not today".
  Tap(house->_hookBtn);
  Tap(house->_hookBtn);
  Tap(house->_btnClose);
  bed_.Settle();
  ASSERT_TRUE(bed_.WaitSent("TravelRequest", 1));
  // WaitSent returns once one request is out. Settling again gives an unwanted second one time to
  // appear before the size is checked.
  bed_.Settle();
  auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::TravelRequestType::TravelReqChoice);
  // The choice travels as a single number: 0 declines, and 1, in the second half of this test,
  // upgrades.
  EXPECT_EQ(sent[0].intParam, std::vector<std::int32_t>({0}));

  // Payable, with the box ticked: the upgrade, then "not today" for the house.
  Diamonds(150);
  house = Open<TravelHouseDialog>("TravelHouseDialog");
  ASSERT_NE(house, nullptr);
  house->Assign(3);
  Tap(house->_hookBtn);
  Tap(house->_btnUpgrade);
  // The bed keeps counting from the start of the test: the earlier decline is request 0, so the
  // upgrade and the "not today" are requests 1 and 2, in that order.
  ASSERT_TRUE(bed_.WaitSent("TravelRequest", 3));
  sent = Requests();
  EXPECT_EQ(sent[1].intParam, std::vector<std::int32_t>({1}));
  EXPECT_EQ(sent[2].reqType, pbproto::TravelRequestType::TravelReqNoPopup);
  // The "not today" request carries the house id, 3, and not a choice.
  EXPECT_EQ(sent[2].intParam, std::vector<std::int32_t>({3}));
}

// The level table loaded again while the offer shows: the upgrade tap pays the new load's cost (here
// more than held: the sources open, nothing is sent), and a next level the reload took away makes
// the tap do nothing.
TEST_F(TravelEventDialogsTest, AnUpgradeTapAfterAReloadOfTheLevelTableReadsTheNewRow) {
  const std::string cols = "ID,Level,UpgradeCost,Award\nint32,int32,list<int32>,list<int32>\na,b,c,d\n,,,\n";
  player::LoadCsvText(
      config::TravelHouseTable::Instance(),
      "ID,@Name,@Desc,Icon,UIIcon\nint32,string,string,string,string\na,b,c,d,e\n,,,,\n3,Inn,Rooms,i,ui://Travel/inn\n");
  player::LoadCsvText(config::TravelHouseLevelTable::Instance(), cols + "3,1,,\"1,5\"\n3,2,\"1,100\",\"1,8\"\n");
  bed_.Push("TravelHouseNotify", R"({"isInit": true, "houseList": [{"ID": 3, "Lv": 1}]})");
  Diamonds(150);
  auto house = Open<TravelHouseDialog>("TravelHouseDialog");
  ASSERT_NE(house, nullptr);
  house->Assign(3);
  // The level 2 row disappears after Assign has already shown its price. A row pointer kept from
  // Assign would no longer be valid, so the tap has to look the row up again.
  player::LoadCsvText(config::TravelHouseLevelTable::Instance(), cols + "3,1,,\"1,5\"\n");
  Tap(house->_btnUpgrade);
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ItemSourceDialog"));
  EXPECT_TRUE(Requests().empty()) << "no next level any more: nothing to pay";
  ASSERT_TRUE(ui::UIHelper::ContainsDialog("TravelHouseDialog")) << "the offer stays for another tap";
  // The price shown at Assign was 100, which 150 would cover. Only the new price of 200 can make
  // the sources open, so this tells the two apart.
  player::LoadCsvText(config::TravelHouseLevelTable::Instance(), cols + "3,1,,\"1,5\"\n3,2,\"1,200\",\"1,8\"\n");
  Tap(house->_btnUpgrade);
  bed_.Settle();
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ItemSourceDialog")) << "150 of the new load's 200";
  EXPECT_TRUE(Requests().empty());
}

TEST_F(TravelEventDialogsTest, AHouseAtItsTopLevelIsNotOffered) {
  core::LogCapture log;
  // With no row for level 2, level 1 is the top.
  player::LoadCsvText(config::TravelHouseLevelTable::Instance(),
                      "ID,Level,UpgradeCost,Award\nint32,int32,list<int32>,list<int32>\na,b,c,d\n,,,\n3,1,,\n");
  auto house = Open<TravelHouseDialog>("TravelHouseDialog");
  ASSERT_NE(house, nullptr);
  // Opening succeeds and the refusal comes from Assign, which logs the house id and closes the
  // dialog without sending a choice.
  house->Assign(3);
  bed_.Settle();
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "house full dont open this dialog 3"));
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("TravelHouseDialog"));
  EXPECT_TRUE(Requests().empty());
}

TEST_F(TravelEventDialogsTest, AHouseLevelAtTheIntsEndsHasNoNextLevelAndIsNotOffered) {
  // One more than 2147483647 does not fit a 32-bit int, and signed overflow is undefined in C++,
  // so the step to the next level needs care at that end. The lowest value covers the other end of
  // the range.
  for (const char* lv : {"2147483647", "-2147483648"}) {
    SCOPED_TRACE(lv);
    bed_.Push("TravelHouseNotify", std::string(R"({"isInit": true, "houseList": [{"ID": 3, "Lv": )") + lv + "}]}");
    // A new capture for each round, so the second level cannot pass on the message logged by the
    // first.
    core::LogCapture log;
    auto house = Open<TravelHouseDialog>("TravelHouseDialog");
    ASSERT_NE(house, nullptr);
    house->Assign(3);
    bed_.Settle();
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "house full dont open this dialog 3"));
    EXPECT_FALSE(ui::UIHelper::ContainsDialog("TravelHouseDialog"));
  }
  EXPECT_TRUE(Requests().empty());
}

TEST_F(TravelEventDialogsTest, TheDieDialogClosesAfterItsTimeAlsoWhenTheModelFails) {
  // No skeleton for the dice model: nothing shows, the dialog still closes on time.
  ui::ModelResSource::SetParser([](std::string_view raw, int) -> std::optional<ui::ModelRes> {
    ui::ModelRes r;
    r.rawRes = std::string(raw);
    r.provider = ui::ModelRes::SpineSpriteObjectProvider;
    r.res = "Missing/dice";
    r.scale = 1;
    return r;
  });
  auto dice = Open<TravelDiceAniDialog>("TravelDiceAniDialog");
  ASSERT_NE(dice, nullptr);
  bool disposed = false;
  // The hook is set before Assign, which starts the show, so the disposal cannot be missed.
  dice->OnDispose = [&](ui::UIDialog&) { disposed = true; };
  dice->Assign(0, 4);
  // The test gives up its own reference before waiting, so it is not what keeps the dialog alive.
  dice.reset();
  EXPECT_TRUE(bed_.Items().Loop().StepUntil([&] { return disposed; }));
  ui::ModelResSource::SetParser(nullptr);
}

}  // namespace
}  // namespace activity
