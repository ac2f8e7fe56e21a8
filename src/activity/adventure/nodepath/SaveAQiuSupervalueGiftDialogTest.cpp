// The node-path adventure's cash gift on the node-path test bed against the local game server
// (testdata/server/saveaqiu-nq4c.json): the offer's texts and contents, the purchase that names
// the offer and the server's push that uses it up and closes the screen, and the offers that
// close it at once.
#include "activity/adventure/nodepath/SaveAQiuSupervalueGiftDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/SaveAQiuStrongholdScreens.h"
#include "activity/adventure/nodepath/testing/SaveAQiuScreensBed.h"
#include "commerce/TimeGiftData.h"
#include "config/PayStoreTable.h"
#include "config/PopGiftTable.h"
#include "config/TimeGiftTable.h"
#include "devserver/GameScript.h"
#include "devserver/GameServer.h"
#include "item/UnitItem.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace supervalue_gift_test {

constexpr std::int64_t kLater = NodePathTestBed::kNoon + 3600;

constexpr const char* kPopGiftHead =
    "ID,Type,Group,ExtraItemNum,GoodsID,Style\nint32,PopGiftType,int32,int32,string,int32\na,b,c,d,e,f\n,,,,,\n";
constexpr const char* kStoreHead =
    "GoodsID,Name,DiscountShow,Price,PayAward\nstring,string,List<string>,int32,List<int32>\na,b,c,d,e\n,,,,\n";
constexpr const char* kNightPack = "aq_gift,Night pack,\"Save 50%,x2\",600,\"2519,3,601,1\"\n";
constexpr const char* kDawnPack = "aq_more,Dawn pack,\"Save 10%,x1\",300,\"2519,1\"\n";

class SaveAQiuSupervalueGiftTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto script = devserver::GameScript::LoadFile("testdata/server/saveaqiu-nq4c.json", &error);
    ASSERT_TRUE(script) << error;
    bed_.Loop().Server().AddScript(*script);
    item::UnitItem::Register("ui://Common/Unit_Item");
    // 31: the adventure's gift without an extra item's count; 32: with five of the extra item.
    player::LoadCsvText(config::PopGiftTable::Instance(),
                        std::string(kPopGiftHead) + "31,17,1,0,aq_gift,0\n32,17,1,5,aq_more,0\n33,17,1,0,aq_missing,0\n");
    player::LoadCsvText(config::PayStoreTable::Instance(), std::string(kStoreHead) + kNightPack + kDawnPack);
    player::LoadCsvText(config::TimeGiftTable::Instance(), "ID\nint32\na\n,\n1\n");
    bed_.Path().SetNow(NodePathTestBed::kNoon);
    bed_.Path().Bed().Agent().Get<commerce::TimeGiftData>();
  }
  void TearDown() override {
    config::PopGiftTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
    config::TimeGiftTable::Instance().Unload();
  }
  // The server's offers: (id, PopGift row, purchases left, end time, extra item).
  void Offers(const std::vector<std::tuple<std::string, int, int, std::int64_t, int>>& offers) {
    std::string list;
    for (const auto& [id, pop, count, end, extra] : offers) {
      list += (list.empty() ? "" : ",") + std::string(R"({"ID": ")") + id + R"(", "popID": )" + std::to_string(pop) +
              R"(, "Count": )" + std::to_string(count) + R"(, "DurationTime": )" + std::to_string(end) + R"(, "Param1": )" +
              std::to_string(extra) + "}";
    }
    ASSERT_TRUE(bed_.Path().Deliver("PopUpPayNotify", R"({"isInit": true, "infoList": [)" + list + "]}"));
  }
  // Opened as the adventure's gift check opens it: without argument, then assigned.
  std::shared_ptr<SaveAQiuSupervalueGiftDialog> OpenOn(const std::string& giftId) {
    auto task = ui::UIHelper::OpenDialog<SaveAQiuSupervalueGiftDialog>(SaveAQiuSupervalueGiftDialog::kName);
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    auto dialog = task.IsCompleted() ? task.Result() : nullptr;
    if (dialog) dialog->Assign(NodePathTestBed::kSeason, 4, giftId);
    return dialog;
  }
  static bool Open() { return NodePathTestBed::IsOpen(SaveAQiuSupervalueGiftDialog::kName); }

  SaveAQiuScreensBed bed_{{}, SaveAQiuStrongholdScreenTypes()};
};

// The offer's name and discounts, its price and contents (no extra item: the goods' pairs only);
// the purchase names the goods and the offer, and the server's push that uses it up closes the
// screen.
TEST_F(SaveAQiuSupervalueGiftTest, TheOfferIsBoughtByItsIdAndClosesOnceUsedUp) {
  Offers({{"aq-0", 32, 1, kLater, 77}, {"aq-1", 31, 1, kLater, 0}});
  auto dialog = OpenOn("aq-1");
  ASSERT_TRUE(dialog && dialog->_widget);
  EXPECT_EQ(dialog->_actParam.seasonID, NodePathTestBed::kSeason);
  EXPECT_EQ(dialog->_actParam.extraID, 4);
  SaveAQiuSupervalueGiftItem& w = *dialog->_widget;
  ASSERT_TRUE(w.title && w.dishow1 && w.dishow2 && w.list && w.pay);
  EXPECT_EQ(w.title->Text(), "[color=#feff98,#ffffef]Night pack[/color]");
  EXPECT_EQ(w.dishow1->Text(), "Save 50%");
  EXPECT_EQ(w.dishow2->Text(), "[color=#ff4a0a,#ff9a2b]x2[/color]");
  ASSERT_EQ(w._itemWrapInfos.size(), 2u);
  EXPECT_EQ(w._itemWrapInfos[0].ID(), 2519);
  EXPECT_EQ(w._itemWrapInfos[0].Num(), 3);
  EXPECT_EQ(w._itemWrapInfos[1].ID(), 601);
  EXPECT_EQ(w.list->NumItems(), 2);

  NodePathTestBed::Tap(w.pay->Content());
  const auto sent = bed_.Path().Sent<pbproto::PayStartRequest>("PayStartRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].goodsID, "aq_gift");
  EXPECT_EQ(sent[0].notifyExt, "aq-1");
  bed_.Loop().StepUntil([] { return !Open(); });
  EXPECT_FALSE(Open()) << "the server's push left no purchase";
  EXPECT_EQ(bed_.Path().Bed().Agent().Get<commerce::TimeGiftData>().Infos.back().Count, 0);
}

// An offer with an extra item lists it after the goods' pairs with the PopGift row's count; the
// countdown's end closes the screen.
TEST_F(SaveAQiuSupervalueGiftTest, AnExtraItemFollowsTheGoodsAndTheEndCloses) {
  Offers({{"aq-2", 32, 2, kLater, 77}});
  auto dialog = OpenOn("aq-2");
  ASSERT_TRUE(dialog && dialog->_widget);
  const auto& rewards = dialog->_widget->_itemWrapInfos;
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[1].ID(), 77);
  EXPECT_EQ(rewards[1].Num(), 5);
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Open());
  bed_.Path().SetNow(kLater);
  bed_.Loop().StepUntil([] { return !Open(); });
  EXPECT_FALSE(Open());
}

// Offers that are no longer valid close the screen at once: ended, used up, unknown, or without
// goods row.
TEST_F(SaveAQiuSupervalueGiftTest, AnInvalidOfferClosesAtOnce) {
  Offers({{"ended", 31, 1, NodePathTestBed::kNoon, 0}, {"used", 31, 0, kLater, 0}, {"nogoods", 33, 1, kLater, 0}});
  for (const char* id : {"ended", "used", "unknown", "nogoods"}) {
    auto dialog = OpenOn(id);
    ASSERT_TRUE(dialog) << id;
    bed_.Loop().StepFrames(2);
    EXPECT_FALSE(Open()) << id;
  }
  EXPECT_TRUE(bed_.Path().Sent<pbproto::PayStartRequest>("PayStartRequest").empty());
}

// The adventure's pop-up gift check opens the screen on a newly offered gift of the adventure's
// type and hands it the page argument and the gift.
TEST_F(SaveAQiuSupervalueGiftTest, TheAdventuresGiftCheckOpensTheNewOffer) {
  ASSERT_TRUE(bed_.Path().Deliver("PopUpPayNotify", R"({"isInit": false, "infoList": [{"ID": "aq-9", "popID": 31, "Count": 1,
      "DurationTime": 1750080000, "Param1": 0}]})"));
  SaveAQiuHelper::CheckPopGift(ActParam(NodePathTestBed::kSeason, 0, 6));
  std::shared_ptr<SaveAQiuSupervalueGiftDialog> dialog;
  ASSERT_TRUE(bed_.Loop().StepUntil(
      [&] { return (dialog = ui::UIHelper::GetDialog<SaveAQiuSupervalueGiftDialog>()) != nullptr && !dialog->_giftId.empty(); }));
  EXPECT_EQ(dialog->_giftId, "aq-9");
  EXPECT_EQ(dialog->_actParam.seasonID, NodePathTestBed::kSeason);
  EXPECT_EQ(dialog->_actParam.extraID, 6);
  ASSERT_TRUE(dialog->Goods());
  EXPECT_EQ(dialog->Goods()->GoodsID, "aq_gift");
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Open()) << "assigned after opening, in the frame of the offer's push";
}

// The gift or store table loaded again between the drawing and the pay tap: the tap buys the goods
// of the new load, and goods the new load no longer has buy nothing.
TEST_F(SaveAQiuSupervalueGiftTest, APayTapAfterAReloadBuysTheNewLoadsGoods) {
  struct Case {
    const char* name;
    config::PopGiftTable* gifts;  // the table loaded again: the gift table, else the store table
    std::string rows;
    std::vector<std::string> bought;
  };
  const std::vector<Case> cases = {
      {"the offer's goods changed", &config::PopGiftTable::Instance(), "31,17,1,0,aq_more,0\n", {"aq_more"}},
      {"the goods gone", nullptr, kDawnPack, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player::LoadCsvText(config::PopGiftTable::Instance(), std::string(kPopGiftHead) + "31,17,1,0,aq_gift,0\n");
    player::LoadCsvText(config::PayStoreTable::Instance(), std::string(kStoreHead) + kNightPack + kDawnPack);
    Offers({{"aq-1", 31, 1, kLater, 0}});
    auto dialog = OpenOn("aq-1");
    ASSERT_TRUE(dialog && dialog->_widget && dialog->_widget->pay);
    ASSERT_TRUE(Open());
    const std::size_t before = bed_.Path().Sent<pbproto::PayStartRequest>("PayStartRequest").size();
    if (c.gifts) {
      player::LoadCsvText(*c.gifts, std::string(kPopGiftHead) + c.rows);
    } else {
      player::LoadCsvText(config::PayStoreTable::Instance(), std::string(kStoreHead) + c.rows);
    }
    NodePathTestBed::Tap(dialog->_widget->pay->Content());
    bed_.Loop().StepFrames(2);
    std::vector<std::string> bought;
    const auto sent = bed_.Path().Sent<pbproto::PayStartRequest>("PayStartRequest");
    for (std::size_t k = before; k < sent.size(); ++k) bought.push_back(sent[k].goodsID);
    EXPECT_EQ(bought, c.bought);
    dialog->Close();
    bed_.Loop().StepUntil([] { return !Open(); });
  }
}

// The back and go buttons close without buying.
TEST_F(SaveAQiuSupervalueGiftTest, BackAndGoClose) {
  Offers({{"aq-1", 31, 1, kLater, 0}});
  for (int k = 0; k < 2; ++k) {
    auto dialog = OpenOn("aq-1");
    ASSERT_TRUE(dialog && dialog->_widget);
    NodePathTestBed::Tap(k == 0 ? dialog->_widget->backBtn : dialog->_widget->btnGo);
    bed_.Loop().StepFrames(2);
    EXPECT_FALSE(Open());
  }
  EXPECT_TRUE(bed_.Path().Sent<pbproto::PayStartRequest>("PayStartRequest").empty());
}

}  // namespace supervalue_gift_test
}  // namespace activity
