// The gift chain on the activity test bed against the local game server
// (testdata/server/pawnshop.json): the taken ids as the node keeps them, the chain's queries, and
// the page played as a player does: its cells' states and arrows, a free gift's claim coming back
// as a push, the paid gift's price, and the paging between the activity's running seasons.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/events/GiftChainData.h"
#include "activity/events/GiftChainTemplate.h"
#include "activity/events/PawnShopModule.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityLinkGiftTable.h"
#include "config/ActivityLoopTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipTable.h"
#include "net/messages/activity.pb.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace detail_GiftChainTest {

// The seasons' times are offsets from this moment and the clock is set 100 seconds after it.
// Season 43 closed 10 seconds before it, while 41 and 42 close two days after it.
constexpr std::int64_t kStart = 1750003200;

// Seasons 41 and 42 of activity 1034 (turns 1 and 2) run; 43 of it has closed. Season 41's chain
// has 8 gifts turning at ShowIndex 6; gift 3 is paid (store goods "g3", 3000), the others free.
class GiftChainTest : public ::testing::Test {
 protected:
  GiftChainTest() : bed_({"testdata/server/activity.json", "testdata/server/pawnshop.json"}) {}
  void SetUp() override {
    // Component and dialog types are registered before a page is opened; Cell depends on the
    // list's children being GiftChainItem objects.
    RegisterPawnShopComponents();
    bed_.Home().UseDialogs(PawnShopDialogTypes());
    ui::UITemplateRow& row = bed_.Home().Row("GiftChainTemplate");
    row.Package = {"ActivityGiftChain"};
    row.Component = "GiftChainTemplate";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/ActivityGiftChain.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/ActivityCommon.json"));
    // Each table text in this file has four heading lines, with the column names first and the
    // types second; the data starts on the fifth.
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,StoreType,@Name,Price,AdCount,LimitTimes,WxAdUid,PlatformTags\n"
                        "string,PayStoreType,string,int32,int32,int32,string,List<PlatformFlag>\n"
                        "a,b,c,d,e,f,g,h\n,,,,,,,\ng3,1,Chain pack,3000,0,1,,All\n");
    // The lock button's text comes from this tip: {0} takes the price divided by 100, so 3000
    // reads $30.
    player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nPrice,${0}\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,1034,1\n42,1034,2\n43,1034,3\n");
    std::string chain = "ID,PayStoreID,Cost,Award,ShowIndex\nint32,string,List<int32>,List<int32>,int32\na,b,c,d,e\n,,,,\n";
    // For id 3 this makes the row 3,g3,,"1,10",6 and for the others the second field is empty. The
    // quotes keep the award's two numbers in one field.
    for (int id = 1; id <= 8; ++id) chain += std::to_string(id) + (id == 3 ? ",g3" : ",") + ",,\"1,10\",6\n";
    bed_.Nested(41, &config::ActivitySeason::ActivityLinkGiftTable, chain);
    // Season 42 has a single gift, so one taken id completes its chain and leaves no next gift.
    bed_.Nested(
        42, &config::ActivitySeason::ActivityLinkGiftTable,
        "ID,PayStoreID,Cost,Award,ShowIndex\nint32,string,List<int32>,List<int32>,int32\na,b,c,d,e\n,,,,\n1,,,\"1,5\",6\n");
    // Only season 41 gets a loop table. The page title is read from it, which lets the paging test
    // tell whether the title was touched.
    bed_.Nested(41, &config::ActivitySeason::ActivityLoopTable, "ID,Name\nint32,string\na,b\n,\n1,Gift chain\n");
    bed_.Nested(
        41, &config::ActivitySeason::ActivitySystemUnlockTable,
        "Name,SubID,ExtraID,SysTag,Dialog,BgItem\nstring,int32,int32,List<ActivitySysTag>,string,string\na,b,c,d,e,f\n,,,,,\n"
        "TemplateGiftChain,1,0,Main,GiftChainTemplate,BgMain\n");
    bed_.SetNow(kStart + 100);
    ASSERT_TRUE(bed_.LogIn());
    // The push has 32-bit unsigned time fields, and braces do not allow the narrowing from 64 bits
    // without a cast.
    const auto at = [](std::int64_t t) { return static_cast<std::uint32_t>(t); };
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 41,
                                   .ActivityID = 1034,
                                   .Turn = 1,
                                   .StartTime = at(kStart),
                                   .EndTime = at(kStart + 86400),
                                   .ClosedTime = at(kStart + 2 * 86400)},
                                  {.ID = 42,
                                   .ActivityID = 1034,
                                   .Turn = 2,
                                   .StartTime = at(kStart),
                                   .EndTime = at(kStart + 86400),
                                   .ClosedTime = at(kStart + 2 * 86400)},
                                  {.ID = 43,
                                   .ActivityID = 1034,
                                   .Turn = 3,
                                   .StartTime = at(kStart - 9000),
                                   .EndTime = at(kStart - 5000),
                                   .ClosedTime = at(kStart - 10)}},
                                 true));
    Data();
    bed_.Agent().Get<commerce::MonthCardData>();
    bed_.Agent().Get<commerce::PayInfoData>();
    ActivityTemplateData::ActivitySeasonId = 41;
  }
  // The season id is static and the two tables are shared instances, so they outlive the test bed;
  // left as they are, they would leak into the next test.
  void TearDown() override {
    ActivityTemplateData::ActivitySeasonId = -1;
    config::PayStoreTable::Instance().Unload();
    config::SystemTipTable::Instance().Unload();
  }
  GiftChainData& Data() { return bed_.Agent().Get<GiftChainData>(); }
  // Sends one entry for activity 1034, so Taken(1, "1, 2, 4", true) puts the ids [1, 2, 4] under
  // turn 1 and, being initial, drops the lists of other turns. A failed ASSERT leaves only this
  // helper, not the test that called it.
  void Taken(int turn, const std::string& ids, bool isInit) {
    ASSERT_TRUE(bed_.Deliver("LinkGiftNotify", R"({"isInit": )" + std::string(isInit ? "true" : "false") +
                                                   R"(, "infoList": [{"TpltID": 1034, "Turn": )" + std::to_string(turn) +
                                                   R"(, "ID": [)" + ids + "]}]}"));
  }
  // Opening is asynchronous, so the loop is stepped until the task ends. The result is null if it
  // has not, which is why the tests assert the page before using it.
  std::shared_ptr<GiftChainTemplate> Open() {
    auto task = ui::UIHelper::OpenDialog<GiftChainTemplate>("GiftChainTemplate", std::any(ActParam(41)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // The index counts from 0 while gift ids count from 1: gift 3 is Cell(page, 2). Null when the
  // child is of another type.
  GiftChainItem* Cell(const std::shared_ptr<GiftChainTemplate>& page, int index) {
    return dynamic_cast<GiftChainItem*>(page->_giftList->GetChildAt(index));
  }

  ActivityTestBed bed_;
};

// Runs the queries without a page. The first checks come before any push, when the maximum is 0:
// gift 1 is open because 0 + 1 reaches 1, and gift 2 is not.
TEST_F(GiftChainTest, TakenIdsAreKeptPerActivityAndTurn) {
  EXPECT_EQ(GiftChainHelper::GetKeyByActivityIDTurn(12, 3), 12003);
  EXPECT_TRUE(GiftChainHelper::IsUnlock(1034, 1, 1)) << "gift 1 is always open";
  EXPECT_FALSE(GiftChainHelper::IsUnlock(1034, 1, 2));
  EXPECT_EQ(GiftChainHelper::ShowId(1034, 1, 8), 0);
  EXPECT_TRUE(GiftChainHelper::HadFreeItem(41));

  // Gift 3 is left out of the list, so the list and the maximum give different answers about it.
  Taken(1, "1, 2, 4", true);
  // Not an initial push, so the list of turn 1 must survive it.
  Taken(2, "1", false);
  EXPECT_EQ(Data().GetGiftChainMaxData(1034, 1), 4);
  const struct {
    int id;
    bool taken;
    bool open;
  } cases[] = {{1, true, true}, {3, false, true}, {4, true, true}, {5, false, true}, {6, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(GiftChainHelper::RewardGot(1034, 1, c.id), c.taken) << c.id;
    EXPECT_EQ(GiftChainHelper::IsUnlock(1034, 1, c.id), c.open) << c.id;
  }
  // Index 4 is gift 5, the one to take next.
  EXPECT_EQ(GiftChainHelper::ShowId(1034, 1, 8), 4);
  EXPECT_EQ(GiftChainHelper::ShowId(1034, 1, 4), 3) << "all taken: the last index";
  EXPECT_TRUE(GiftChainHelper::HadFreeItem(41)) << "gift 5 is free";
  // Gifts 3 and 5 to 8 are still missing from the list.
  EXPECT_FALSE(GiftChainHelper::AllRewardGot(41));
  EXPECT_TRUE(GiftChainHelper::AllRewardGot(42));
  EXPECT_FALSE(GiftChainHelper::HadFreeItem(42)) << "no gift after the last";
  // There is no season 99, and a missing chain must not count as a finished one.
  EXPECT_FALSE(GiftChainHelper::AllRewardGot(99));

  // An initial push empties the taken ids but keeps the maxima of the keys it leaves out.
  Taken(1, "", true);
  EXPECT_EQ(Data().GetGiftChainData(1034, 2), nullptr);
  EXPECT_EQ(Data().GetGiftChainMaxData(1034, 2), 1);
  // Turn 1 is part of this push, so its maximum is written anew, unlike that of turn 2.
  EXPECT_EQ(Data().GetGiftChainMaxData(1034, 1), 0);

  bed_.Home().ResetForLogin();  // a game login clears both
  EXPECT_EQ(Data().GetGiftChainMaxData(1034, 2), 0);
  EXPECT_EQ(GiftChainHelper::GetSeasonIds(1034), (std::vector<std::int32_t>{})) << "the reset cleared the loops too";
}

// A taken id at the int's end from the server: the next gift's id lies past the int, so every
// gift is open and no free gift follows, read without overflowing.
TEST_F(GiftChainTest, ATakenIdAtTheIntsEndOpensEveryGift) {
  Taken(1, "2147483647", true);
  EXPECT_EQ(Data().GetGiftChainMaxData(1034, 1), 2147483647);
  EXPECT_TRUE(GiftChainHelper::IsUnlock(1034, 1, 8));
  // The held sum stops at 2147483647, which still reaches this largest possible id.
  EXPECT_TRUE(GiftChainHelper::IsUnlock(1034, 1, 2147483647));
  // The next id is worked out in 64 bits as 2147483648, past the range, so the table is not asked
  // at all.
  EXPECT_FALSE(GiftChainHelper::HadFreeItem(41));
}

// One visit to the page in steps that build on each other: the drawing, the free claim, the cash
// purchase and the paging. The claim has to come before the purchase, because gift 3 opens only
// with its push.
TEST_F(GiftChainTest, ThePageShowsTheChainAndAFreeClaimComesBackAsAPush) {
  EXPECT_EQ(GiftChainHelper::GetSeasonIds(1034), (std::vector<std::int32_t>{41, 42})) << "the closed season is left out";
  auto page = Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->_title);
  EXPECT_EQ(page->_title->Text(), "Gift chain");
  ASSERT_EQ(page->_giftList->NumChildren(), 8);
  // ShowIndex 6 turns the odd gifts around: 5 is below it and points left, 7 is not and points
  // right. Gift 8 is even but last, so it has no arrow.
  const ArrowState arrows[] = {ArrowState::Right, ArrowState::Down, ArrowState::Left,  ArrowState::Down,
                               ArrowState::Left,  ArrowState::Down, ArrowState::Right, ArrowState::Empty};
  for (int i = 0; i < 8; ++i) {
    GiftChainItem* cell = Cell(page, i);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->_arrowStateE, arrows[i]) << "gift " << i + 1;
    EXPECT_EQ(cell->_arrowState->SelectedIndex(), static_cast<int>(arrows[i])) << "gift " << i + 1;
    // Nothing is taken yet, so gift 1 is open (page 0) and the other seven are locked (page 2).
    EXPECT_EQ(cell->_state->SelectedIndex(), i == 0 ? 0 : 2) << "gift " << i + 1;
  }
  // Page 1 is the free look; gift 3 has a goods id and gets page 0.
  EXPECT_EQ(Cell(page, 0)->_isFree->SelectedIndex(), 1);
  EXPECT_EQ(Cell(page, 2)->_isFree->SelectedIndex(), 0);
  EXPECT_EQ(Cell(page, 2)->_lockBtn->Title(), "$30");
  // Season 41 is the first of the two listed, so there is nothing to its left.
  EXPECT_FALSE(page->_left->Visible());
  EXPECT_TRUE(page->_right->Visible());

  EXPECT_TRUE(Cell(page, 0)->_click->FireClick());
  EXPECT_EQ(Cell(page, 0)->_state->SelectedIndex(), 0) << "nothing changes before the push";
  // The claim's answer arrives as a push, and the page redraws the cell in its update; both need
  // the loop to run.
  bed_.Loop().StepUntil([&] { return Cell(page, 0)->_state->SelectedIndex() == 1; });
  EXPECT_EQ(Cell(page, 0)->_state->SelectedIndex(), 1);
  // An open gift 3 means that the push brought a highest taken id of at least 2, since 2 + 1
  // reaches 3.
  EXPECT_EQ(Cell(page, 2)->_state->SelectedIndex(), 0) << "gift 3 opens";
  const auto sent = bed_.Sent<pbproto::PlayerLinkGiftRequest>("PlayerLinkGiftRequest");
  // The cell has three click handlers, and one tap must still send one claim.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].TpltID, 1034);
  EXPECT_EQ(sent[0].Turn, 1);

  // Gift 3 is bought with cash: the pay start goes, the gift stays open until the pushes.
  Cell(page, 2)->_buyBtn->Content()->FireClick();
  bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::PayStartRequest>("PayStartRequest").empty(); });
  const auto pays = bed_.Sent<pbproto::PayStartRequest>("PayStartRequest");
  ASSERT_EQ(pays.size(), 1u);
  EXPECT_EQ(pays[0].goodsID, "g3");
  EXPECT_EQ(pays[0].payType, pbproto::PayType::PayDefault);
  EXPECT_EQ(Cell(page, 2)->_state->SelectedIndex(), 0);
  EXPECT_EQ(bed_.Sent<pbproto::PlayerLinkGiftRequest>("PlayerLinkGiftRequest").size(), 1u) << "a paid gift sends no claim";

  platform::GObject* right = page->_right;
  EXPECT_TRUE(right->FireClick());
  // Paging changes the season in the same page: the list shrinks to the one gift of season 42,
  // which sits last and so shows only the left side.
  EXPECT_EQ(page->_activitySeasonId, 42);
  EXPECT_EQ(page->_giftList->NumChildren(), 1);
  EXPECT_TRUE(page->_left->Visible());
  EXPECT_FALSE(page->_right->Visible());
  // Right runs Show, which does not refresh the title, and season 42 has no loop table to read one
  // from.
  EXPECT_EQ(page->_title->Text(), "Gift chain") << "paging keeps the title";
}

// The chain's key is turn + 1000 x activity; the server's ids past the int range give the int
// minimum, which no chain has, refused, not an overflow.
TEST(GiftChainKeyTest, AKeyPastTheIntRangeIsRefused) {
  EXPECT_EQ(GiftChainHelper::GetKeyByActivityIDTurn(12, 4), 12004);
  // 2147483647 x 1000 + 1 fits in 64 bits but not in 32. The minimum is written as a subtraction
  // because 2147483648 is no int literal.
  EXPECT_EQ(GiftChainHelper::GetKeyByActivityIDTurn(2147483647, 1), -2147483647 - 1);
}

// The chain loaded again between the drawing of the page and a tap on gift 3 (now sold as goods
// "g4"; gift 5 taken away): the tap pays for the new load's goods, and a tap on the gone gift does
// nothing.
TEST_F(GiftChainTest, ATapAfterAReloadOfTheChainReadsTheNewRow) {
  // The store has both g3 and g4, so a tap that used the old row would still start a payment and
  // show up as the wrong goods id.
  player::LoadCsvText(config::PayStoreTable::Instance(),
                      "GoodsID,StoreType,@Name,Price,AdCount,LimitTimes,WxAdUid,PlatformTags\n"
                      "string,PayStoreType,string,int32,int32,int32,string,List<PlatformFlag>\n"
                      "a,b,c,d,e,f,g,h\n,,,,,,,\ng3,1,Chain pack,3000,0,1,,All\ng4,1,Chain pack 2,4000,0,1,,All\n");
  // The cells are drawn from the first chain and keep gift and season ids from here on.
  auto page = Open();
  ASSERT_TRUE(page && page->_giftList->NumChildren() == 8);
  std::string chain = "ID,PayStoreID,Cost,Award,ShowIndex\nint32,string,List<int32>,List<int32>,int32\na,b,c,d,e\n,,,,\n";
  for (int id = 1; id <= 8; ++id) {
    if (id != 5) chain += std::to_string(id) + (id == 3 ? ",g4" : ",") + ",,\"1,10\",6\n";
  }
  // The reload happens behind the open page: its list still has eight cells, the one for gift 5
  // included.
  bed_.Nested(41, &config::ActivitySeason::ActivityLinkGiftTable, chain);
  // Cell 4 is gift 5. Its id no longer finds a row, so OnBuy returns before it sends anything.
  Cell(page, 4)->_click->FireClick();
  // A request that must not come cannot be waited for, so a few frames pass to give a wrong one
  // time to go out.
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(bed_.Sent<pbproto::PlayerLinkGiftRequest>("PlayerLinkGiftRequest").empty()) << "gift 5 is gone";
  Cell(page, 2)->_buyBtn->Content()->FireClick();
  bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::PayStartRequest>("PayStartRequest").empty(); });
  const auto pays = bed_.Sent<pbproto::PayStartRequest>("PayStartRequest");
  ASSERT_EQ(pays.size(), 1u);
  // The goods id is read from the row at the moment of the tap, not when the cell was drawn.
  EXPECT_EQ(pays[0].goodsID, "g4");
}

}  // namespace detail_GiftChainTest
}  // namespace activity
