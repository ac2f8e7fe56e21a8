// The hero-star gift cell against the local game server, paying on the pay facade's desktop
// stand-in: the star level reached from the season record, the free gift's claim, the paid
// gift's count, the locked and sold-out taps, and the month card's advert purchase.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityTemplateData.h"
#include "activity/pages/TemplateHeroGiftItem.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/BattlePassItem.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/ActivityHeroGiftTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/PayStoreTable.h"
#include "core/GameAgent.h"
#include "item/UnitItem.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/TapControl.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace hero_gift_test {

using commerce::UiChild;

// Gives a description what the code under test looks up by name: a child "item" and the
// controllers "state" and "lock". The list items and item1 share this shape, and "state" needs
// three pages because FreeState runs from 0 to 2.
platform::ObjectDesc WithCell(platform::ObjectDesc d) {
  platform::ObjectDesc cell = UiChild("item", "component");
  cell.src = "ui://ItemTest/GiftCell";
  d.children.push_back(cell);
  d.controllers = {{"state", {"0", "1", "2"}}, {"lock", {"0", "1"}}};
  return d;
}

void AddGiftComponents() {
  auto pkg = platform::UIPackage::GetByName("ItemTest");
  platform::ObjectDesc cell;
  cell.children = {UiChild("icon", "loader"), UiChild("num", "text")};
  pkg->AddComponentDesc("GiftCell", cell);
  // Ties the component to UnitItem, so that the "item" child passes the cast to an item cell in
  // ShowCell; a plain component would be skipped there.
  item::UnitItem::Register("ui://ItemTest/GiftCell");
  pkg->AddComponentDesc("GiftListItem", WithCell(platform::ObjectDesc{}));
  platform::ObjectDesc gift;
  // The page order carries the meaning, since the cell selects by number: state 0 is reached and 1
  // below, buy 0 is on and 1 sold.
  gift.controllers = {{"state", {"reached", "below"}}, {"buy", {"on", "sold"}}};
  gift.children = {WithCell(UiChild("item1", "component")), UiChild("giftlist", "list", "ui://ItemTest/GiftListItem"),
                   UiChild("giftlist2", "list", "ui://ItemTest/GiftListItem"), UiChild("limit", "text"),
                   UiChild("buyBtn", "button")};
  // The parts are named like the bound fields without the leading underscore. The "text" child is
  // where pro2 writes its star count.
  for (const char* pro : {"pro1", "pro2", "pro3"}) {
    platform::ObjectDesc p = UiChild(pro, "component");
    p.controllers = {{"state", {"0", "1"}}};
    p.children = {UiChild("text", "text")};
    gift.children.push_back(p);
  }
  pkg->AddComponentDesc("HeroGift", gift);
}

// Season 11 of activity 100 (the current season), star group 1: the free gift 901 and the paid
// gift 902 at 5 stars, listed paid first.
class TemplateHeroGiftItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both nodes are fetched before the login so that they are on the agent when its pushes
    // arrive.
    Agent().Get<ActivityTemplateData>();
    Agent().Get<commerce::MonthCardData>();
    bed_.LogIn();
    player::PlayerTestBed::LoadTexts("GiftLockDesc,reach the stars first\nXStar,{0} stars\nDailyoffer_1,{0}/{1}\n");
    player::LoadCsvText(config::ActivitySeasonTable::Instance(),
                        "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n11,100,1\n");
    // Needs season 11 loaded just above, because the gift table is nested in that row. With the
    // paid row first, the tests fail if the cell stops sorting by Index.
    player::LoadCsvText(*Season().ActivityHeroGiftTable(),
                        "Group,ID,Name,Index,HeroStar,Award,Count\nint32,int32,string,int32,int32,List<int32>,int32\n"
                        "a,b,c,d,e,f,g\n,,,,,,\n1,902,paid,2,5,\"2001,3,2002,4\",0\n1,901,free,1,5,\"2001,1\",0\n");
    Goods(0, "");
    // Makes season 11 the current one, whose Value2 the cell compares with HeroStar; Stars pushes
    // that value.
    ActivityTemplateData::ActivitySeasonId = 11;
    AddGiftComponents();
    component_ = platform::UIPackage::CreateObject("ItemTest", "HeroGift");
    cell_ = ui::UIObjectWrap<platform::GComponent>::Create<TemplateHeroGiftItem>(component_.get());
  }
  void TearDown() override {
    // The season id and both tables are shared by the whole process, so they are put back for the
    // tests that follow.
    ActivityTemplateData::ActivitySeasonId = -1;
    config::ActivitySeasonTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
  }
  core::GameAgent& Agent() { return bed_.Agent(); }
  config::ActivitySeason& Season() {
    // The table hands out const rows, while the fixture has to fill the nested gift table. Row 11
    // must already be loaded, as the result is not checked for null.
    return const_cast<config::ActivitySeason&>(*config::ActivitySeasonTable::Instance().Get(11));
  }
  // The free goods 901 (once) and the paid goods 902 (three times, with this advert allowance).
  void Goods(int adCount, const char* adUnit) {
    // Goods(2, "ad-1") makes the paid row "902,1,Star gift,600,2,3,ad-1,All": price 600, two
    // adverts, three purchases. Calling it again in a test changes the goods, and the cell finds
    // them because it looks the store row up at the tap.
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,StoreType,@Name,Price,AdCount,LimitTimes,WxAdUid,PlatformTags\n"
                        "string,PayStoreType,string,int32,int32,int32,string,List<PlatformFlag>\n"
                        "a,b,c,d,e,f,g,h\n,,,,,,,\n901,1,Free gift,0,0,1,,All\n902,1,Star gift,600," +
                            std::to_string(adCount) + ",3," + adUnit + ",All\n");
  }
  void Stars(int value2) {
    // The end times lie far ahead and need the unsigned type: 4000000000 is above the signed
    // 32-bit maximum of 2147483647.
    bed_.Push("ActivityLoopNotify", ActivityTestBed::LoopJson({{.ID = 11,
                                                                .ActivityID = 100,
                                                                .EndTime = 4000000000u,
                                                                .ClosedTime = 4100000000u,
                                                                .Value2 = value2,
                                                                .IsDraw = false,
                                                                .DrawList = {}}},
                                                              true));
  }
  void Pays(const std::string& list) { bed_.Push("PayNotify", R"({"isInit": true, "infoList": [)" + list + "]}"); }
  void Assign() {
    std::vector<config::ActivityHeroGift> rows;
    // Copies the rows in the table's own order and leaves the sorting to the cell.
    for (const config::ActivityHeroGift* row : Season().ActivityHeroGiftTable()->Get(1)) rows.push_back(*row);
    cell_->Assign(rows);
  }
  platform::GComponent* ListItem(platform::GList* list, int i) { return list->GetChildAt(i)->AsCom(); }
  static void Tap(platform::GObject* target) { ui::testkit::Tap(target); }
  std::vector<pbproto::PayStartRequest> Starts() {
    // The step lets a request started by a tap go out first; without it, an empty result would not
    // show that nothing was sent.
    bed_.Step();
    return bed_.Items().Sent<pbproto::PayStartRequest>("PayStartRequest");
  }
  std::vector<std::string>& Tips() {
    // The tip is started without waiting for it, so a few frames must pass before its text is
    // recorded. The list is static and keeps earlier texts, hence the clear before a tap whose tip
    // is checked.
    bed_.Loop().StepFrames(3);
    return item::RecordingTipDialog::Texts();
  }

  // Declared first and so destroyed last: the cell goes before the component it wraps, and both go
  // before the bed.
  commerce::CommerceTestBed bed_;
  std::shared_ptr<platform::GObject> component_;
  std::shared_ptr<TemplateHeroGiftItem> cell_;
};

TEST_F(TemplateHeroGiftItemTest, BelowTheStarLevelEverythingIsLockedAndTheBuyTapTips) {
  // One star short of the 5 in the gift rows.
  Stars(4);
  Assign();
  EXPECT_FALSE(cell_->isFinish);
  EXPECT_EQ(cell_->_state->SelectedIndex(), 1);
  for (commerce::BpProgress* pro : cell_->_pros) EXPECT_EQ(pro->_state->SelectedIndex(), 0);
  EXPECT_EQ(cell_->_pro2->_text->Text(), "5 stars");
  EXPECT_EQ(cell_->_item1->_state->SelectedIndex(), 0);
  ASSERT_EQ(cell_->_giftlist2->NumItems(), 1);
  EXPECT_EQ(ListItem(cell_->_giftlist2, 0)->GetController("state")->SelectedIndex(), 0);
  ASSERT_EQ(cell_->_giftlist->NumItems(), 2);  // the paid gift (Index 2) has two items
  EXPECT_TRUE(cell_->_buyBtn->Content()->Grayed());
  EXPECT_EQ(cell_->_limit->Text(), "3/3");
  item::RecordingTipDialog::Texts().clear();
  // The button is greyed at this point, yet the tap must still reach ClickBuy and give the lock
  // text.
  Tap(cell_->_buyBtn->Content());
  EXPECT_EQ(Tips(), std::vector<std::string>{"reach the stars first"});
  Tap(cell_->_item1->Content());  // not claimable: the item's tip, no purchase
  EXPECT_TRUE(Starts().empty());
}

TEST_F(TemplateHeroGiftItemTest, AtTheLevelTheFreeGiftIsClaimedThroughItsGoods) {
  Stars(5);
  Assign();
  EXPECT_TRUE(cell_->isFinish);
  EXPECT_EQ(cell_->_state->SelectedIndex(), 0);
  EXPECT_EQ(cell_->_item1->_state->SelectedIndex(), 1);
  EXPECT_FALSE(cell_->_buyBtn->Content()->Grayed());
  // Claims through the list item rather than item1; its handler was set by OnRenderItem2 while the
  // state was 1.
  Tap(ListItem(cell_->_giftlist2, 0)->GetChild("item"));
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  std::vector<pbproto::PayStartRequest> sent = Starts();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].goodsID, "901");
  EXPECT_EQ(sent[0].payType, pbproto::PayType::PayDefault);
  // Nothing shows as taken before the pay push; then the cell shows itself again.
  EXPECT_EQ(cell_->_item1->_state->SelectedIndex(), 1);
  // A count of 1 for goods 901 turns the free gift from claimable (1) to taken (2) at the next
  // draw.
  Pays(R"({"GoodsID": "901", "Count": 1, "ADCount": 0})");
  Agent().Get<commerce::PayInfoData>().SetDirty();  // the frame of the push, as the owner steps the cell
  cell_->Update();
  EXPECT_EQ(cell_->_item1->_state->SelectedIndex(), 2);
}

TEST_F(TemplateHeroGiftItemTest, APaidGiftSoldOutTellsNoneLeftOrTakesAnAdvertWithTheMonthCard) {
  Stars(5);
  // All three purchases are used: 3 - 3 leaves 0, which gives the sold page, "0/3" and state 2 on
  // the paid items.
  Pays(R"({"GoodsID": "902", "Count": 3, "ADCount": 1})");
  Assign();
  EXPECT_EQ(cell_->_buy->SelectedIndex(), 1);
  EXPECT_EQ(cell_->_limit->Text(), "0/3");
  EXPECT_EQ(ListItem(cell_->_giftlist, 0)->GetController("state")->SelectedIndex(), 2);
  item::RecordingTipDialog::Texts().clear();
  Tap(cell_->_buyBtn->Content());
  EXPECT_EQ(Tips(), std::vector<std::string>{"NoEnoughBuyNum"});
  EXPECT_TRUE(Starts().empty());
  // With an advert allowance of 2 (1 used) and the advert-free month card: bought at once.
  Goods(2, "ad-1");
  bed_.Push("MonthCardNotify", R"({"isInit": true, "infoList": [{"ID": 2, "ExpireDay": 1, "ExpireTime": 0, "IsDraw": false}]})");
  Assign();
  Tap(cell_->_buyBtn->Content());
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  std::vector<pbproto::PayStartRequest> sent = Starts();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].goodsID, "902");
  EXPECT_EQ(sent[0].payType, pbproto::PayType::PayAd);
}

}  // namespace hero_gift_test
}  // namespace activity
