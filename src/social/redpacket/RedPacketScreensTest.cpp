/*
 * Drives the red-packet screens as real dialogs against a scripted local server. Pushed JSON
 * messages fill RegionRedPacketData, a screen is opened and handed its packet or item, and the
 * checks read its text fields or count the requests that reached the server. Dialogs open, close
 * and animate over frames, so the tests step the loop between an action and its effect. The
 * fixture loads packages, dialog types, config and texts before it logs in, and the expected
 * strings come from those fixtures.
 */
#include <gtest/gtest.h>

#include "config/RegionRedPacketTable.h"
#include "core/GameAgent.h"
#include "data/params/ActivityEvents.h"
#include "item/ItemData.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/UnitHead.h"
#include "social/redpacket/RedPacketScreens.h"
#include "social/redpacket/RegionRedPacketData.h"
#include "social/redpacket/RegionRedPacketPresenter.h"
#include "social/testing/SocialScreenKit.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/UnitLoader.h"

namespace social {
namespace red_packet_screens_test {

// The red-packet screens of testdata/ui/RegionRedPacket.json against the local server
// (redpacket-screens.json logs Ann in; the packets come as pushes). Row 501: Wave 3, Num 500,
// Max 10, DrawMax 2.
class RedPacketScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"RegionRedPacket", "IconHead"}) {
      // Packages are held per process, so one left by an earlier test is removed before the load.
      platform::UIPackage::RemovePackage(name);
      ASSERT_NE(platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json"), nullptr);
    }
    // An empty layout that lets PlayerInfoDialog be opened by name without its own package.
    platform::UIPackage::GetByName("RegionRedPacket")->AddComponentDesc("Empty", platform::ObjectDesc{});
    // The cell classes have to be known before any dialog is built, or the casts to them in the
    // tests give null.
    UnitHead::Register();
    RegisterRedPacketParts();
    screen_kit::AddDialogRows(bed_, "RegionRedPacket",
                              {{"RegionRedPacketDownDialog", "RegionRedPacketDownDialog"},
                               {"RegionGetRedPacketDialog", "RegionGetRedPacketDialog"},
                               {"RegionRedPacketListDialog", "RegionRedPacketListDialog"},
                               {"RegionSendRedPacketDialog", "RegionSendRedPacketDialog"},
                               {"PlayerInfoDialog", "Empty"}});
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<RegionRedPacketDownDialog>("RegionRedPacketDownDialog"),
                                                       ui::MakeDialogType<RegionGetRedPacketDialog>("RegionGetRedPacketDialog"),
                                                       ui::MakeDialogType<RegionRedPacketListDialog>("RegionRedPacketListDialog"),
                                                       ui::MakeDialogType<RegionSendRedPacketDialog>("RegionSendRedPacketDialog"),
                                                       ui::MakeDialogType<ui::UIDialog>("PlayerInfoDialog")});
    // Four heading lines come first: names, types, keys and an empty one. The packets below refer
    // to the data row by its ID, 501.
    player::LoadCsvText(config::RegionRedPacketTable::Instance(),
                        "ID,Name,Type,ActivityID,Desc,Wave,Num,Max,DrawMax\n"
                        "int32,string,RegionRedPacktType,int32,string,int32,int32,int32,int32\n"
                        "id,name,type,act,desc,wave,num,max,drawmax\n,,,,,,,,\n"
                        "501,Small,1,0,Share the luck,3,500,10,2\n");
    // These formats decide the expected texts: MaxNum turns 1 and 3 into "1/3".
    player::PlayerTestBed::LoadTexts("MaxNum,{0}/{1}\nRegionRedPacketNameFormat,{0} sends {1}\n");
    // The nodes are fetched before LogIn so that they exist when the first messages arrive.
    bed_.Agent().Get<RegionRedPacketData>();
    bed_.Agent().Get<RegionRedPacketPresenter>();  // opens a grab's result
    bed_.Agent().Get<item::ItemData>();
    bed_.LogIn("t-ann");
  }
  void TearDown() override {
    // The table is a singleton, so row 501 would stay visible to later tests.
    config::RegionRedPacketTable::Instance().Unload();
    // "Common" is removed here as well because the flying-icon test loads it on top of SetUp's
    // packages.
    for (const char* name : {"RegionRedPacket", "IconHead", "Common"}) platform::UIPackage::RemovePackage(name);
  }

  // A packet that counts as grabbable: Index 1 is below Wave 3, and without a DrawTotalList the
  // player's own grab count is 0. NextStartTime and RedPacketID are equal for all packets built
  // here, so CompGemListDown falls through to the uid and p1 comes before p2 and p3.
  static std::string Packet(const std::string& uid, const std::string& sender, const std::string& draws = "") {
    return R"({"Uid": ")" + uid + R"(", "RegionID": 1, "PlayerUid": "2)" + uid + R"(", "PlayerName": ")" + sender +
           R"(", "Decoration": "", "RedPacketID": 501, "StartTime": 0, "ExtraCount": 2, "ExtraValue": 50, "Index": 1,
           "NextStartTime": 2000000000, "drawList": [)" +
           draws + "]}";
  }
  // With isInit set the push replaces the whole list, so Packets("") empties it.
  void Packets(const std::string& list) { bed_.Push("RegionRedPacketNotify", R"({"isInit": true, "infoList": [)" + list + "]}"); }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    // Opening is asynchronous, so the loop runs until the task is done. A timeout gives null,
    // which the callers check before using the dialog.
    auto task = ui::UIHelper::OpenDialog<T>(name);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Counts every RegionPacketRequest the server has received, whatever its reqType.
  std::size_t Grabs() { return bed_.Loop().Server().ReceivedOf("RegionPacketRequest").size(); }
  static void Tap(platform::GObject* o) { ui::testkit::Tap(o); }

  player::PlayerTestBed bed_{{"testdata/server/redpacket-screens.json"}};
};

TEST_F(RedPacketScreensTest, TheDroppedPacketCannotBeGrabbedInItsFirstTwoSecondsThenOneTapSendsOneGrab) {
  Packets(Packet("p1", "Cid"));
  auto dialog = Open<RegionRedPacketDownDialog>("RegionRedPacketDownDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->SetInfo(bed_.Agent().Get<RegionRedPacketData>().infolist.front());
  // RegionRedPacketNameFormat filled with the sender and the Name of row 501.
  EXPECT_EQ(dialog->_playName->Text(), "Cid sends Small");
  bed_.Loop().StepFrames(90);  // 1.5 s
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  Tap(dialog->_bgGraph);
  // Gives a request sent by the early tap time to arrive, so that the zero below means something.
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(Grabs(), 0u);
  // 90 + 5 + 40 frames make 135, which is 2.25 s at 60 frames a second.
  bed_.Loop().StepFrames(40);  // past 2 s
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  Tap(dialog->_bgGraph);
  // No frame runs between the two taps, so the second one comes before the screen can have gone.
  Tap(dialog->_bgGraph);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return Grabs() == 1; }));
  // StepUntil stops at the first request. Settling leaves room for a second one to show up before
  // the count is checked again.
  bed_.Loop().Settle();
  EXPECT_EQ(Grabs(), 1u);
  EXPECT_EQ(ui::UIHelper::GetDialog<RegionRedPacketDownDialog>(), nullptr);
}

TEST_F(RedPacketScreensTest, TheListShowsTheFirstPacketInItsHeaderAndTheOthersAsCells) {
  Packets(Packet("p1", "Cid"));
  auto dialog = Open<RegionRedPacketListDialog>("RegionRedPacketListDialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_playerInfo, nullptr);
  EXPECT_EQ(dialog->_playerInfo->_playerName->Text(), "Cid");
  EXPECT_EQ(dialog->_playerInfo->_times->Text(), "1/3");
  EXPECT_EQ(dialog->_playerInfo->_canTxt->Text(), "0/2");
  // The only packet is in the header, so no cell is left for it.
  EXPECT_EQ(dialog->_listPlayer->NumItems(), 0);
  // Pushed while the screen is open, so this checks the live update and not the opening.
  Packets(Packet("p1", "Cid") + "," + Packet("p2", "Bea") + "," + Packet("p3", "Dan"));
  EXPECT_EQ(dialog->_listPlayer->NumItems(), 2);
  EXPECT_EQ(dialog->infolist.size(), 3u);
  // Closing takes some frames, hence the wait for the dialog to disappear.
  Packets("");
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<RegionRedPacketListDialog>() == nullptr; }));
}

TEST_F(RedPacketScreensTest, TheResultCountsPeopleAndDiamondsAgainstTheRowPlusTheExtras) {
  Packets(Packet("p1", "Cid",
                 R"({"Uid": "1001", "RegionID": 1, "PlayerName": "Ann", "Num": 7, "Decoration": ""},
                    {"Uid": "3003", "RegionID": 1, "PlayerName": "Dan", "Num": 9, "Decoration": ""})"));
  auto dialog = Open<RegionGetRedPacketDialog>("RegionGetRedPacketDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->SetRedPacketUID("p1");
  // Two draws against Max 10 + ExtraCount 2.
  EXPECT_EQ(dialog->_peoplenum->Text(), "2/12");
  // Compares only from the slash on: Num 500 + ExtraValue 50 = 550.
  EXPECT_EQ(dialog->_num->Text().substr(dialog->_num->Text().find('/')), "/550");
  EXPECT_EQ(dialog->_type->Text(), "Small");
  EXPECT_EQ(dialog->_countTxt->Text(), "1/3");
  ASSERT_EQ(dialog->_playerList->NumItems(), 2);
  // Index 1 is the second draw, which also checks that the cells keep the order of drawList.
  auto* cell = dynamic_cast<RegionGetRedPacketItem*>(dialog->_playerList->GetItemAt(1));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->_tribeName->Text(), "Dan");
  EXPECT_EQ(cell->_num->Text(), "9");
}

TEST_F(RedPacketScreensTest, TheResultScreenFliesItsDiamondsOnOpeningAndEachGoesWhenItLands) {
  // The flying icons are the common package's loader cells.
  widget::UnitLoader::Register();
  ASSERT_NE(platform::UIPackage::AddPackageFromFile("testdata/ui/WidgetsCommon.json"), nullptr);
  Packets(Packet("p1", "Cid"));
  auto dialog = Open<RegionGetRedPacketDialog>("RegionGetRedPacketDialog");
  ASSERT_NE(dialog, nullptr);
  // Counts the loader cells directly under the dialog's Content, anew on each call.
  auto flying = [&] {
    int n = 0;
    for (int i = 0; i < dialog->Content->NumChildren(); ++i)
      n += dynamic_cast<widget::UnitLoader*>(dialog->Content->GetChildAt(i)) != nullptr;
    return n;
  };
  // The full count has to be seen first. Waiting for zero alone would also pass before any icon
  // had taken off.
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return flying() == data::ClientParameterFields::BuildingFlyCount; }));
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return flying() == 0; }));
}

TEST_F(RedPacketScreensTest, TheSendScreenOfAnExpiredItemClosesAtOnce) {
  // ExtarParam 10 makes the item expired, while the next test uses 2000000000 for one that is
  // still valid.
  bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [
      {"ItemUid": "i1", "ItemID": 501, "Num": 1, "IsNew": false, "ExtarParam": 10, "ExtraParam2": 0}]})");
  auto dialog = Open<RegionSendRedPacketDialog>("RegionSendRedPacketDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(501);
  // Read straight after Assign, before a frame can close the screen.
  EXPECT_EQ(dialog->redPacketUid, "i1");
  EXPECT_EQ(dialog->_desc->Text(), "Share the luck");
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<RegionSendRedPacketDialog>() == nullptr; }));
}

// The bag hands the send screen the packet's item id through hero::IIdAssignDialog, as it does the
// new-year one: the screen it opens by name takes the id that way.
TEST_F(RedPacketScreensTest, TheSendScreenTakesTheBagsItemIdAsAnIdAssignedScreen) {
  bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [
      {"ItemUid": "i2", "ItemID": 501, "Num": 1, "IsNew": false, "ExtarParam": 2000000000, "ExtraParam2": 0}]})");
  auto dialog = Open<RegionSendRedPacketDialog>("RegionSendRedPacketDialog");
  ASSERT_NE(dialog, nullptr);
  // The cast goes through the interface because an opener that knows the screen only by name has
  // nothing else to call.
  auto* byId = dynamic_cast<hero::IIdAssignDialog*>(dialog.get());
  ASSERT_NE(byId, nullptr);
  byId->Assign(501);
  EXPECT_EQ(dialog->redPacketUid, "i2");
  EXPECT_EQ(dialog->_desc->Text(), "Share the luck");
}

}  // namespace red_packet_screens_test
}  // namespace social
