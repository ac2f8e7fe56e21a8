// The new-year red packets on the activity test bed against the local game server
// (testdata/server/pawnshop.json answers the grab): the pop-up's escaped sender, the grab a tap
// sends after two seconds, the result screen the grab push opens with its counts against the row
// plus the extras and the season's grab limit, and the send screen with and without the item held.
#include <gtest/gtest.h>

#include <memory>

#include <string>

#include "activity/events/NewYearRedPacketDialogs.h"
#include "activity/events/PawnShopModule.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/PawnShopTestParts.h"
#include "config/ActivityParameterTable.h"
#include "config/ItemTable.h"
#include "config/RegionRedPacketTable.h"
#include "item/ItemData.h"
#include "net/messages/regionredpacket.pb.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerValueData.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/UnitHead.h"
#include "social/redpacket/RegionRedPacketData.h"
#include "social/redpacket/RegionRedPacketPresenter.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "unlock/UnlockServices.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"

namespace activity {
namespace detail_NewYearRedPacketTest {

using namespace detail_PawnShopTestParts;

// Packet item 601 (OpenType 6) of activity 1035: Num 1000, Max 10, Wave 3, DrawMax 1; season 51
// of that activity allows 5 grabs.
class NewYearRedPacketTest : public ::testing::Test {
 protected:
  NewYearRedPacketTest() : bed_({"testdata/server/activity.json", "testdata/server/pawnshop.json"}) {}
  void SetUp() override {
    social::UnitHead::Register();
    social::RegisterRedPacketParts();
    widget::MoneyResItem::Register("ui://Common/MoneyItem");
    UseScreens(bed_, {"NewYearSendRedPacketDialog", "NewYearRedPacketDownDialog", "NewYearGetRedPacketDialog"},
               {"ActivityNewYearRedPacket", "RegionRedPacket", "IconHead"});
    player::LoadCsvText(config::RegionRedPacketTable::Instance(),
                        "ID,Name,Type,ActivityID,Desc,Wave,Num,Max,DrawMax\n"
                        "int32,string,RegionRedPacktType,int32,string,int32,int32,int32,int32\n"
                        "id,name,type,act,desc,wave,num,max,drawmax\n,,,,,,,,\n"
                        "601,Lucky,2,1035,Happy new year,3,1000,10,1\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Name,Type,OpenType\nint32,string,int32,ItemOpenType\na,b,c,d\n,,,\n601,New-year packet,1,6\n");
    player::PlayerTestBed::LoadTexts("MaxNum,{0}/{1}\nRegionRedPacketNameFormat,{0} sends {1}\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n51,1035,1\n");
    bed_.Nested(51, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nNewYearGetRedPacketLimit,5\n");
    bed_.Agent().Get<social::RegionRedPacketData>();
    bed_.Agent().Get<social::RegionRedPacketPresenter>();  // opens a grab's result
    bed_.Agent().Get<item::ItemData>();
    bed_.Agent().Get<player::PlayerValueData>();
    bed_.SetNow(kStart + 100);
    ASSERT_TRUE(bed_.LogIn());
    for (const char* name : {"ActivityNewYearRedPacket", "RegionRedPacket", "IconHead"}) {
      ASSERT_TRUE(platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json")) << name;
    }
  }
  void TearDown() override {
    config::RegionRedPacketTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
    for (const char* name : {"ActivityNewYearRedPacket", "RegionRedPacket", "IconHead"}) platform::UIPackage::RemovePackage(name);
  }
  // Season 51 of the packets' activity, or only a season of another activity.
  void Season(bool running) { ASSERT_TRUE(running ? PushDaySeason(bed_, 51, 1035) : PushDaySeason(bed_, 52, 1099)); }
  void Packet() {
    ASSERT_TRUE(
        bed_.Deliver("RegionRedPacketNotify", R"({"isInit": true, "infoList": [{"Uid": "ny-1", "RegionID": 1, "PlayerUid": "2002",
        "PlayerName": "[color=#ff0000]Cid[/color]", "Decoration": "", "RedPacketID": 601, "StartTime": 0, "ExtraCount": 0,
        "ExtraValue": 200, "Index": 1, "NextStartTime": 2000000000, "drawList": []}]})"));
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    return OpenScreen<T>(bed_, name);
  }
  template <class T>
  std::shared_ptr<T> Find(const char* name) {
    return FindScreen<T>(name);
  }
  static void Tap(platform::GObject* o) { ui::testkit::Tap(o); }

  ActivityTestBed bed_;
};

// The player taps the fallen packet after two seconds; the grab push opens the result: 300 of
// 1000 + 200 grabbed, and one grab of the season's five.
TEST_F(NewYearRedPacketTest, AGrabOpensTheResultWithTheSeasonsGrabCount) {
  Season(true);
  Packet();
  auto down = Open<NewYearRedPacketDownDialog>("NewYearRedPacketDownDialog");
  ASSERT_TRUE(down);
  down->SetInfo(bed_.Agent().Get<social::RegionRedPacketData>().infolist.front());
  EXPECT_EQ(down->_playName->Text(), "&#91;color=#ff0000&#93;Cid&#91;/color&#93; sends Lucky")
      << "the sender's markup is escaped";
  Tap(down->_bgGraph);
  bed_.Loop().StepFrames(130);  // past 2 s
  Tap(down->_bgGraph);
  Tap(down->_bgGraph);  // a second tap grabs nothing more
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(Find<NewYearRedPacketDownDialog>("NewYearRedPacketDownDialog"), nullptr) << "the tap closes the pop-up";
  std::shared_ptr<NewYearGetRedPacketDialog> result;
  bed_.Loop().StepUntil([&] {
    return (result = Find<NewYearGetRedPacketDialog>("NewYearGetRedPacketDialog")) && result->_num->Text() == "300/1200";
  });
  ASSERT_TRUE(result);
  EXPECT_EQ(bed_.Sent<pbproto::RegionPacketRequest>("RegionPacketRequest").size(), 1u);
  EXPECT_EQ(result->_num->Text(), "300/1200");
  EXPECT_EQ(result->_getNum->Text(), "300");
  EXPECT_EQ(result->_getTxt->Text(), "1/1");
  EXPECT_EQ(result->_countTxt->Text(), "1/3");
  bed_.Loop().StepUntil([&] { return result->_peoplenum->Text() == "1/5"; });
  EXPECT_EQ(result->_peoplenum->Text(), "1/5");
  EXPECT_EQ(result->_playerList->NumItems(), 1);
}

// However the result screen closes (here by its opener, not by the back button or the mask),
// the next packet the player may grab pops up. The start-up's answers of the packets' season and
// its grab limit stand in for the wiring.
TEST_F(NewYearRedPacketTest, ClosingTheResultAnyWayLooksForTheNextPacket) {
  Season(true);
  Packet();
  auto& limit = social::RegionRedPacketHelper::newYearGetRedPacketLimit;
  auto& season = unlock::UnlockServices::Get().findSeasonId;
  const auto savedLimit = limit;
  const auto savedSeason = season;
  limit = &NewYearGetRedPacketDialog::GetRedPacketLimit;
  season = [](std::int32_t activityId) { return activityId == 1035 ? 51 : 0; };
  auto result = Open<NewYearGetRedPacketDialog>("NewYearGetRedPacketDialog");
  ASSERT_TRUE(result);
  result->SetRedPacketUID("ny-1");
  result->Close();
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return Find<NewYearRedPacketDownDialog>("NewYearRedPacketDownDialog") != nullptr; }));
  limit = savedLimit;
  season = savedSeason;
}

TEST_F(NewYearRedPacketTest, WithoutASeasonOfItsActivityTheGrabCountKeepsItsText) {
  Season(false);
  Packet();
  auto result = Open<NewYearGetRedPacketDialog>("NewYearGetRedPacketDialog");
  ASSERT_TRUE(result);
  result->_peoplenum->SetText("as before");
  result->SetRedPacketUID("ny-1");
  EXPECT_EQ(result->_peoplenum->Text(), "as before");
  EXPECT_EQ(result->_num->Text(), "0/1200");
  EXPECT_EQ(result->_getNum->Text(), "0") << "the player is not among the grabbers";
}

TEST_F(NewYearRedPacketTest, TheSendScreenSendsTheHeldPacketAndNothingWithoutOne) {
  const struct {
    bool held;
    std::size_t sent;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    if (c.held) {
      ASSERT_TRUE(bed_.Deliver(
          "ItemNotify",
          R"({"isInit": true, "infoList": [{"ItemUid": "pk-1", "ItemID": 601, "Num": 1, "IsNew": false, "ExtarParam": )" +
              std::to_string(kStart + 3600) + R"(, "ExtraParam2": 0}]})"));
    }
    auto send = Open<NewYearSendRedPacketDialog>("NewYearSendRedPacketDialog");
    ASSERT_TRUE(send);
    hero::IIdAssignDialog* assign = send.get();
    assign->Assign(601);
    EXPECT_EQ(send->redPacketUid, c.held ? "pk-1" : "");
    if (c.held) {
      EXPECT_EQ(send->_name->Text(), "New-year packet");
      EXPECT_EQ(send->_desc->Text(), "Happy new year");
    }
    Tap(send->_btnSend);
    bed_.Loop().Settle();
    EXPECT_EQ(bed_.Sent<pbproto::RegionPacketRequest>("RegionPacketRequest").size(), c.sent) << c.held;
    EXPECT_EQ(Find<NewYearSendRedPacketDialog>("NewYearSendRedPacketDialog"), nullptr);
  }
  // The screen closes by itself at the item's expiry second.
  auto send = Open<NewYearSendRedPacketDialog>("NewYearSendRedPacketDialog");
  ASSERT_TRUE(send);
  send->Assign(601);
  bed_.SetNow(kStart + 3600);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Find<NewYearSendRedPacketDialog>("NewYearSendRedPacketDialog"), nullptr);
}

}  // namespace detail_NewYearRedPacketTest
}  // namespace activity
