// The season gift page on the activity test bed against the local game server, over the
// SeasonPages package: the gift order and both kinds of cell, the store packs' money, advert and
// month-card purchases, the item-paid pack's confirmation and gift request, and the server's
// pushes rebuilding the page.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "activity/pages/MoneyGiftTemple.h"
#include "activity/pages/SeasonPages.h"
#include "activity/pages/ShopTemplate.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/InstantVideoAd.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityGiftTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/activity.pb.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "sdk/ADSDKHelper.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace money_gift_test {

// The confirmation box, keeping its OK for the test to press.
class OkMsgDialog : public ui::UIDialog, public ui::IMsgDialog {
 public:
  void Setup(const std::string&, const std::string& content, std::function<void()> ok, std::function<void()>) override {
    Last().content = content;
    Last().ok = std::move(ok);
  }
  void SetupWithHook(const std::string&, const std::string& content, const std::string&, std::function<void()> ok,
                     std::function<void()>, std::function<void(bool)>) override {
    Last().content = content;
    Last().ok = std::move(ok);
  }
  void SetSilenceCountDown(std::int64_t) override {}
  struct Box {
    std::string content;
    std::function<void()> ok;
  };
  static Box& Last() {
    static Box box;
    return box;
  }
};

constexpr const char* kGiftCols =
    "ID,Name,Type,Cost,Award,Count,SubId,DayRefresh\n"
    "int32,string,int32,List<int32>,List<int32>,int32,List<int32>,int32\n"
    "a,b,c,d,e,f,g,h\n,,,,,,,\n";

// Season 11 of activity 100, page 1: item packs 5 (3 a player), 8 (2 a day) and 7 (page 2's);
// store packs 61 (2 purchases, then 1 advert), 62 (no limit), 64 (daily store type), 63 (no store
// row), and on page 2 only 65 and 66 (as 61). Every pay start is answered with an order.
class MoneyGiftTempleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Agent().Get<commerce::MonthCardData>();
    bed_.Agent().Get<commerce::PayInfoData>();
    RegisterSeasonPageComponents();
    player::PlayerTestBed::LoadTexts(
        "Dailyoffer_1,{0} of {1}\nDailyoffer_2,today {0}/{1}\nFreeName,Free\nBuyCommonTip,pay {0} for {1}\n"
        "BuyCommonTitle,Buy\nPrice,${0}\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,GroupType,@Name,Icon\nint32,int32,int32,string,string\na,b,c,d,e\n,,,,\n"
                        "501,1,1,Coin,icon/coin\n28,1,0,Cake,icon/cake\n29,1,0,Tea,icon/tea\n");
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,StoreType,@Name,Price,AdCount,LimitTimes,WxAdUid,PlatformTags\n"
                        "string,PayStoreType,string,int32,int32,int32,string,List<PlatformFlag>\n"
                        "a,b,c,d,e,f,g,h\n,,,,,,,\n"
                        "61,1,Hunter pack,600,1,2,ad-1,All\n62,1,Open pack,300,0,0,,All\n"
                        "64,14,Daily pack,0,0,1,,All\n65,1,Video pack,600,1,2,ad-2,All\n"
                        "66,1,Card pack,600,1,2,ad-3,All\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n11,100,1\n");
    bed_.Nested(11, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,ExtraID,SysTag,Dialog\nstring,int32,int32,List<ActivitySysTag>,string\na,b,c,d,e\n,,,,\n"
                "TemplateGift,1,0,SubMain,MoneyGiftTemple\n");
    bed_.Nested(11, &config::ActivitySeason::ActivityGiftTable,
                std::string(kGiftCols) +
                    "5,Pack,1,\"501,100\",\"28,1,29,2\",3,1,0\n"
                    "61,,2,,\"28,5\",0,\"1,2\",0\n"
                    "7,Other,1,\"501,10\",\"28,1\",0,2,0\n"
                    "62,,2,,\"28,6\",0,\"1,2\",0\n"
                    "63,,2,,\"28,7\",0,1,0\n"
                    "8,Daily,1,\"501,0\",\"29,1\",2,1,1\n"
                    "64,,2,,\"29,3\",0,1,0\n"
                    "65,,2,,\"28,1\",0,2,0\n"
                    "66,,2,,\"28,1\",0,2,0\n");
    std::vector<ui::DialogType> types = SeasonPageTypes();
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    types.push_back(ui::MakeDialogType<OkMsgDialog>("MsgDialog"));
    bed_.Home().UseDialogs(types);
    ui::UITemplateRow& row = bed_.Home().Row("MoneyGiftTemple");
    row.Package = {kSeasonPagesPackage};
    row.Component = "MoneyGiftTemple";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/SeasonPages.json"));
    item::RecordingTipDialog::Texts().clear();
    OkMsgDialog::Last() = {};
    savedAd_ = sdk::AdSDK::Instance().videoAd;
    sdk::AdSDK::Instance().videoAd = ad_;
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(2000);
    ActivityTemplateData::ActivitySeasonId = 11;
  }
  void TearDown() override {
    sdk::AdSDK::Instance().videoAd = savedAd_;
    config::ItemTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
    ActivityTemplateData::ActivitySeasonId = -1;
  }
  void Hold(std::int64_t n) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "c", "ItemID": 501, "Num": )" +
                                               std::to_string(n) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  void Pays(const std::string& list) { ASSERT_TRUE(bed_.Push("PayNotify", R"({"isInit": true, "infoList": [)" + list + "]}")); }
  void Gifts(int id, int num) {
    ASSERT_TRUE(bed_.Push("ActivityGiftNotify", R"({"isInit": false, "infoList": [{"ActivityID": 100, "Turn": 1, "ID": )" +
                                                    std::to_string(id) + R"(, "Num": )" + std::to_string(num) + "}]}"));
  }
  std::shared_ptr<MoneyGiftTemple> Open(ActParam param) {
    auto task = ui::UIHelper::OpenDialog<MoneyGiftTemple>("MoneyGiftTemple", std::any(param));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static MoneyGiftTemplateItem* Cell(MoneyGiftTemple& page, int id) {
    for (int i = 0; i < page._list->NumChildren(); ++i) {
      auto* cell = dynamic_cast<MoneyGiftTemplateItem*>(page._list->GetChildAt(i));
      if (cell && cell->_giftId == id) return cell;
    }
    return nullptr;
  }
  static std::vector<int> Ids(const std::vector<const config::ActivityGift*>& rows) {
    std::vector<int> ids;
    for (const auto* row : rows) ids.push_back(row->ID);
    return ids;
  }
  static void Tap(MoneyGiftTemplateItem* cell) { cell->_btnBuy->Content()->FireClick(); }
  std::vector<pbproto::PayStartRequest> Starts() {
    bed_.Loop().StepFrames(3);
    return bed_.Sent<pbproto::PayStartRequest>("PayStartRequest");
  }
  std::vector<std::string>& Tips() {
    bed_.Loop().StepFrames(3);
    return item::RecordingTipDialog::Texts();
  }

  ActivityTestBed bed_{{"testdata/server/activity.json", "testdata/server/season-gifts.json"}};
  std::shared_ptr<InstantVideoAd> ad_ = std::make_shared<InstantVideoAd>();
  std::shared_ptr<sdk::VideoAd> savedAd_;
};

TEST_F(MoneyGiftTempleTest, PacksWithAPurchaseLeftComeFirstAndEachKindShowsItsLimit) {
  Hold(150);
  Pays(R"({"GoodsID": "61", "Count": 2, "ADCount": 0})");
  auto page = Open(ActParam(11, 1));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_giftIds, (std::vector<std::int32_t>{5, 61, 62, 8, 64, 63}));
  EXPECT_EQ(Ids(ShopTemplateViewHelper::GetGiftList(11, 0)), (std::vector<int>{5, 61, 7, 62, 8, 64, 65, 66, 63}));
  EXPECT_TRUE(ShopTemplateViewHelper::GetGiftList(99, 0).empty());
  ASSERT_EQ(page->_list->NumItems(), 6);
  struct Case {
    int id;
    const char* title;
    const char* limit;
    int sold, adState;
  };
  const Case cases[] = {
      {5, "Pack", "3 of 3", 0, 0},            // item-paid, 3 a player
      {61, "Hunter pack", "1 of 3", 0, 1},    // 2 bought of 2, then 1 advert: the video page
      {62, "Open pack", "", 0, 0},            // no limit: no text, never sold out
      {8, "Daily", "today 2/2", 0, 0},        // renews daily
      {64, "Daily pack", "today 1/1", 0, 0},  // the daily store type
  };
  for (const Case& c : cases) {
    MoneyGiftTemplateItem* cell = Cell(*page, c.id);
    ASSERT_NE(cell, nullptr) << c.id;
    EXPECT_EQ(cell->_title->Text(), c.title) << c.id;
    EXPECT_EQ(cell->_costNum->Text(), c.limit) << c.id;
    EXPECT_EQ(cell->_sold->SelectedIndex(), c.sold) << c.id;
    EXPECT_EQ(cell->_adState->SelectedIndex(), c.adState) << c.id;
  }
  // The item-paid pack: its price on the item page of the button, its two award pairs.
  MoneyGiftTemplateItem* pack = Cell(*page, 5);
  platform::GComponent* button = pack->_btnBuy->Content();
  EXPECT_EQ(button->GetController("dy")->SelectedIndex(), 1);
  EXPECT_EQ(button->GetController("state")->SelectedIndex(), 0);
  EXPECT_EQ(pack->_btnBuy->Content()->Icon(), "icon/coin");
  EXPECT_EQ(pack->_list->NumItems(), 2);
  // A free item pack and a free store pack carry the "FreeName" text and the red dot.
  EXPECT_EQ(Cell(*page, 8)->_btnBuy->Content()->GetController("redDot")->SelectedIndex(), 1);
  EXPECT_EQ(Cell(*page, 64)->_btnBuy->Content()->Title(), "Free");
  EXPECT_EQ(Cell(*page, 61)->_btnBuy->Content()->GetController("redDot")->SelectedIndex(), 0);

  // The advert redemption pushed: pack 61 sold out, last among the sold-out packs by table order.
  Pays(R"({"GoodsID": "61", "Count": 2, "ADCount": 1})");
  EXPECT_EQ(page->_giftIds, (std::vector<std::int32_t>{5, 62, 8, 64, 61, 63}));
  EXPECT_EQ(Cell(*page, 61)->_sold->SelectedIndex(), 1);
  EXPECT_EQ(Cell(*page, 61)->_costNum->Text(), "0 of 3");

  // Counts at the int's ends: the purchases left are held there; extra adverts out of the int's
  // range count none, a large count is held in the total.
  Pays(R"({"GoodsID": "61", "Count": -2147483648, "ADCount": 0}, {"GoodsID": "64", "Count": -2147483648, "ADCount": 0})");
  EXPECT_EQ(Cell(*page, 61)->_costNum->Text(), "2147483647 of 3");
  EXPECT_EQ(Cell(*page, 64)->_costNum->Text(), "today 2147483647/1");
  const struct {
    const char* extra;
    const char* limit;
  } extras[] = {{"1e12", "3 of 3"}, {"2147483647", "2147483647 of 2147483647"}};
  for (const auto& e : extras) {
    ASSERT_TRUE(
        bed_.Push("AdditionNotify",
                  std::string(R"({"isInit": true, "infoList": [{"additionType": "AdditionADExtra", "additionID": 0, "value": )") +
                      e.extra + "}]}"));
    Pays(R"({"GoodsID": "61", "Count": 0, "ADCount": 0})");
    EXPECT_EQ(Cell(*page, 61)->_costNum->Text(), e.limit) << e.extra;
  }
}

TEST_F(MoneyGiftTempleTest, AStorePackIsPaidThenTakenByAVideoOrAtOnceWithTheMonthCard) {
  Pays(R"({"GoodsID": "65", "Count": 2, "ADCount": 0}, {"GoodsID": "66", "Count": 2, "ADCount": 0})");
  auto page = Open(ActParam(11, 2));
  ASSERT_TRUE(page);
  // Purchases left: paid for money; nothing shows as bought before the pay push.
  Tap(Cell(*page, 61));
  std::vector<pbproto::PayStartRequest> sent = Starts();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].goodsID, "61");
  EXPECT_EQ(sent[0].payType, pbproto::PayType::PayDefault);
  EXPECT_EQ(Cell(*page, 61)->_costNum->Text(), "3 of 3");
  EXPECT_EQ(Cell(*page, 61)->_adState->SelectedIndex(), 0);
  // A pack without limit is always paid for money.
  Tap(Cell(*page, 62));
  sent = Starts();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].goodsID, "62");
  EXPECT_EQ(sent[1].payType, pbproto::PayType::PayDefault);

  // Both purchases used: the tap shows the video, whose reward buys with the advert pay type.
  EXPECT_EQ(Cell(*page, 65)->_adState->SelectedIndex(), 1);
  Tap(Cell(*page, 65));
  sent = Starts();
  EXPECT_EQ(ad_->shows, 1);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[2].goodsID, "65");
  EXPECT_EQ(sent[2].payType, pbproto::PayType::PayAd);

  // With the advert-free month card: the advert page 2 and the purchase at once, no video.
  ASSERT_TRUE(bed_.Push("MonthCardNotify",
                        R"({"isInit": true, "infoList": [{"ID": 2, "ExpireDay": 1, "ExpireTime": 0, "IsDraw": false}]})"));
  Pays(R"({"GoodsID": "65", "Count": 2, "ADCount": 1}, {"GoodsID": "66", "Count": 2, "ADCount": 0})");
  EXPECT_EQ(Cell(*page, 66)->_adState->SelectedIndex(), 2);
  Tap(Cell(*page, 66));
  sent = Starts();
  EXPECT_EQ(ad_->shows, 1);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[3].goodsID, "66");
  EXPECT_EQ(sent[3].payType, pbproto::PayType::PayAd);

  // Sold out (65's redemption pushed): a tap does nothing; nor does a pack without its store row.
  Tap(Cell(*page, 65));
  EXPECT_EQ(Starts().size(), 4u);
  EXPECT_EQ(Cell(*page, 65)->_sold->SelectedIndex(), 1);
}

TEST_F(MoneyGiftTempleTest, AnItemPackIsConfirmedThenBoughtByTheGiftRequestUntilItsCountIsReached) {
  Hold(150);
  auto page = Open(ActParam(11, 1));
  ASSERT_TRUE(page);
  Tap(Cell(*page, 5));
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return static_cast<bool>(OkMsgDialog::Last().ok); }));
  EXPECT_NE(OkMsgDialog::Last().content.find("for Pack"), std::string::npos);
  EXPECT_NE(OkMsgDialog::Last().content.find("x100"), std::string::npos);
  OkMsgDialog::Last().ok();
  // The local server answers the gift request with the pack's record: bought once.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Cell(*page, 5)->_costNum->Text() == "2 of 3"; }));
  const auto sent = bed_.Sent<pbproto::ActivityLoopRequest>("ActivityLoopRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::ActivityLoopRequestType::ActivityLoopRequestGiftBuy);
  EXPECT_EQ(sent[0].ActivityID, 100);
  EXPECT_EQ(sent[0].Param1(), 5);
  EXPECT_EQ(sent[0].Param2(), 1);

  // Bought up: sold out, sorted after the packs left, and a tap tips instead of buying.
  Gifts(5, 3);
  EXPECT_EQ(page->_giftIds.back(), 63);
  EXPECT_EQ(Cell(*page, 5)->_sold->SelectedIndex(), 1);
  OkMsgDialog::Last() = {};
  Tap(Cell(*page, 5));
  EXPECT_EQ(Tips(), std::vector<std::string>{"NoEnoughBuyNum"});
  EXPECT_FALSE(OkMsgDialog::Last().ok);
}

// The season's gift table and the store table loaded again between the drawing of the cells and a
// tap: the tap acts on the rows of the new load (the item pack renamed at a new price, the store
// pack's row gone).
TEST_F(MoneyGiftTempleTest, ATapAfterAReloadOfTheGiftAndStoreTablesReadsTheNewRows) {
  Hold(150);
  auto page = Open(ActParam(11, 1));
  ASSERT_TRUE(page);
  ASSERT_TRUE(Cell(*page, 5) && Cell(*page, 61));
  bed_.Nested(11, &config::ActivitySeason::ActivityGiftTable,
              std::string(kGiftCols) +
                  "5,Big pack,1,\"501,120\",\"28,1,29,2\",3,1,0\n"
                  "61,,2,,\"28,5\",0,\"1,2\",0\n");
  player::LoadCsvText(config::PayStoreTable::Instance(),
                      "GoodsID,StoreType,@Name,Price,AdCount,LimitTimes,WxAdUid,PlatformTags\n"
                      "string,PayStoreType,string,int32,int32,int32,string,List<PlatformFlag>\n"
                      "a,b,c,d,e,f,g,h\n,,,,,,,\n62,1,Open pack,300,0,0,,All\n");
  // The cells are found again before each tap: a frame may redraw the list with other cells.
  Tap(Cell(*page, 61));
  EXPECT_TRUE(Starts().empty()) << "no store row any more: nothing to pay";
  ASSERT_TRUE(Cell(*page, 5));
  Tap(Cell(*page, 5));
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return static_cast<bool>(OkMsgDialog::Last().ok); }));
  EXPECT_NE(OkMsgDialog::Last().content.find("for Big pack"), std::string::npos) << OkMsgDialog::Last().content;
  EXPECT_NE(OkMsgDialog::Last().content.find("x120"), std::string::npos) << OkMsgDialog::Last().content;
}

TEST_F(MoneyGiftTempleTest, A2048GiftRowCountsDownToItsDaysAfterTheStartOnlyWithTheSubMainTag) {
  ASSERT_TRUE(bed_.PushSeasons(
      {{.ID = 11, .ActivityID = 100, .Turn = 1, .StartTime = 1000, .EndTime = 900000, .ClosedTime = 990000}}, true));
  bed_.Nested(11, &config::ActivitySeason::ActivityParameterTable, "sName,sValue\nstring,string\na,b\n,\nGame2048Day,\"0,3\"\n");
  constexpr std::int64_t kLeft = 1000 + 3 * 86400 - 2000;  // three days from the start, at 2000
  struct Case {
    const char* tag;
    bool counts;
  };
  for (const Case& c : {Case{"SubMain", true}, Case{"Main", false}}) {
    bed_.Nested(11, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,ExtraID,SysTag,Dialog,BgItem\nstring,int32,int32,List<ActivitySysTag>,string,string\n"
                "a,b,c,d,e,f\n,,,,,\nActivity2048D2,1,0," +
                    std::string(c.tag) + ",MoneyGiftTemple,SeasonPages|Bg_CollGift\n");
    auto page = Open(ActParam(11, 1));
    ASSERT_TRUE(page && page->BgItem() && page->BgItem()->_time) << c.tag;
    std::int64_t left = -1;
    page->BgItem()->_time->SetCustomRender([&left](platform::GTextField*, std::int64_t seconds) { left = seconds; });
    page->RefreshTime();
    page->BgItem()->_time->Refresh(true);
    EXPECT_EQ(left == kLeft, c.counts) << c.tag << " " << left;
    page->Close();
    bed_.Loop().StepFrames(3);
  }
}

TEST_F(MoneyGiftTempleTest, AWealthBoardGiftRowCountsDownToTheBoardsEndOnceItsPushCame) {
  ASSERT_TRUE(bed_.PushSeasons(
      {{.ID = 11, .ActivityID = 100, .Turn = 1, .StartTime = 1000, .EndTime = 900000, .ClosedTime = 990000}}, true));
  bed_.Nested(11, &config::ActivitySeason::ActivitySystemUnlockTable,
              "Name,SubID,ExtraID,SysTag,Dialog,BgItem\nstring,int32,int32,List<ActivitySysTag>,string,string\n"
              "a,b,c,d,e,f\n,,,,,\nTemplateChoiSanDau,1,0,SubMain,MoneyGiftTemple,SeasonPages|Bg_CollGift\n");
  auto page = Open(ActParam(11, 1));
  ASSERT_TRUE(page && page->BgItem() && page->BgItem()->_time);
  std::int64_t left = -1;
  page->BgItem()->_time->SetCustomRender([&left](platform::GTextField*, std::int64_t seconds) { left = seconds; });
  page->RefreshTime();
  page->BgItem()->_time->Refresh(true);
  const std::int64_t hosts = left;
  pbproto::WealthNotify info;
  info.SetEndTime(52000);
  bed_.Agent().Get<ChoiSanDauData>().Info = info;
  page->RefreshTime();
  page->BgItem()->_time->Refresh(true);
  EXPECT_EQ(left, 52000 - 2000);  // at 2000
  EXPECT_NE(hosts, left);
  bed_.Agent().Get<ChoiSanDauData>().Info.reset();
  // The render writes to this test's local: the page goes before it does.
  page->BgItem()->_time->SetCustomRender({});
  page->Close();
  bed_.Loop().StepFrames(3);
}

}  // namespace money_gift_test
}  // namespace activity
