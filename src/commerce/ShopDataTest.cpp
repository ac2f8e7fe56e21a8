/*
 * Drives the shop and sign-in nodes through a logged-in test bed: messages are pushed as JSON, the
 * stored state is read back through the helpers, and outgoing requests are picked up from what the
 * bed recorded as sent. The shop tests share a fixture, while the sign-in test builds its own bed.
 * Sending and dialog changes need the loop to run, so those tests wait or step before they check.
 */
#include <gtest/gtest.h>

#include "commerce/ShopData.h"
#include "commerce/SignInData.h"
#include "commerce/testing/SummonTestBed.h"
#include "config/ShopTable.h"
#include "core/GameAgent.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/shop.pb.h"
#include "net/messages/signin.pb.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace commerce {
namespace {

class ShopDataTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.LogIn(); }
  core::GameAgent& Agent() { return bed_.Agent(); }
  ShopData& Shops() { return Agent().Get<ShopData>(); }
  // Gives an empty list both for a shop never pushed and for one without slots; where the
  // difference matters, the tests check the pointer for null.
  std::vector<std::int32_t> Indexes(std::int32_t shopId) {
    std::vector<std::int32_t> out;
    if (const auto* slots = ShopHelper::GetShopInfoById(Agent(), shopId)) {
      for (const auto& slot : *slots) out.push_back(slot.index);
    }
    return out;
  }
  // Watches the node's change flag in the frame of each push.
  bool ChangedBy(std::string_view message, std::string_view json) {
    bool changed = false;
    // The flag is sampled in each frame and any hit is kept, so a flag cleared again before Push
    // returns is still noticed. The callback refers to a local variable, so watching must stop
    // before the method returns.
    bed_.Items().Player().WatchFrames([&] { changed = changed || Shops().IsDirty(); });
    bed_.Push(message, json);
    bed_.Items().Player().StopWatching();
    return changed;
  }

  SummonTestBed bed_;
};

TEST_F(ShopDataTest, SlotsAreKeptByIndexAndUpdatesTouchOnlyKnownSlots) {
  bed_.Push("ShopNotify", R"({"infoList": [
      {"shopId": 10, "RefreshTime": 5000, "itemList": [
        {"index": 2, "tplId": 102, "buyCount": 0}, {"index": 0, "tplId": 100, "buyCount": 0},
        {"index": 1, "tplId": 101, "buyCount": 4}]},
      {"shopId": 11, "RefreshTime": 6000, "itemList": [{"index": 0, "tplId": 103, "buyCount": 0}]}]})");
  // Pushed as 2, 0, 1 and stored in index order.
  EXPECT_EQ(Indexes(10), (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(Shops().shopTimeDic[10], 5000);
  // A later push of one shop leaves the other alone.
  bed_.Push("ShopNotify", R"({"infoList": [{"shopId": 10, "RefreshTime": 7000, "itemList": [
      {"index": 1, "tplId": 101, "buyCount": 0}, {"index": 0, "tplId": 100, "buyCount": 0}]}]})");
  // Slot 2 is gone: a push replaces the shop's whole list and does not merge into it.
  EXPECT_EQ(Indexes(10), (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(Indexes(11), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(Shops().shopTimeDic[10], 7000);

  EXPECT_TRUE(ChangedBy("ShopItemUpdateNotify", R"({"shopId": 10, "info": {"index": 1, "tplId": 101, "buyCount": 3}})"));
  // Position 1 holds index 1 here only because the stored slots are exactly 0 and 1.
  EXPECT_EQ((*ShopHelper::GetShopInfoById(Agent(), 10))[1].buyCount, 3);
  // An unknown shop or index changes nothing, and still marks the node.
  EXPECT_TRUE(ChangedBy("ShopItemUpdateNotify", R"({"shopId": 12, "info": {"index": 0, "tplId": 100, "buyCount": 1}})"));
  EXPECT_TRUE(ChangedBy("ShopItemUpdateNotify", R"({"shopId": 10, "info": {"index": 9, "tplId": 100, "buyCount": 1}})"));
  EXPECT_EQ(ShopHelper::GetShopInfoById(Agent(), 12), nullptr);
  // The update for index 9 was not appended as a new slot.
  EXPECT_EQ(Indexes(10), (std::vector<std::int32_t>{0, 1}));

  Shops().OnReset();
  EXPECT_EQ(ShopHelper::GetShopInfoById(Agent(), 10), nullptr);
  // A reset also takes back the inited mark, not just the data.
  EXPECT_FALSE(Shops().IsInited());
}

TEST_F(ShopDataTest, FreeRefreshesAndFreeGoodsLightTheRedDot) {
  EXPECT_FALSE(ShopHelper::HadFreeFreshNum(Agent(), 10));  // never pushed
  bed_.Push("ShopNotify", R"({"infoList": [
      {"shopId": 10, "RefreshTime": 0, "itemList": [{"index": 0, "tplId": 101, "buyCount": 0}]},
      {"shopId": 11, "RefreshTime": 0, "itemList": [{"index": 0, "tplId": 999, "buyCount": 0},
                                                     {"index": 1, "tplId": 100, "buyCount": 0}]}]})");
  // SubType is the shop the counter belongs to and Value the free refreshes used there.
  const std::string used = R"({"isInit": false, "infoList": [{"Type": 144, "SubType": 10, "Value": 1}]})";
  bed_.Push("PlayerValueNotify", used);
  // Being false here also shows that the goods of row 101 do not light the dot, so the later
  // answers for shop 10 depend on its refreshes alone.
  EXPECT_FALSE(ShopHelper::HadFreeFreshNum(Agent(), 10));  // FreeRefresh 1, one used
  bed_.SetAddition(static_cast<std::int32_t>(pbproto::AdditionType::AdditionShopRefreshFree), 10, 1);
  // 1 from the row plus 1 from the addition.
  EXPECT_EQ(ShopHelper::GetFreeMaxCount(Agent(), *config::ShopTable::Instance().Get(10)), 2);
  EXPECT_TRUE(ShopHelper::HadFreeFreshNum(Agent(), 10));  // 1 < 2
  // An addition no int holds gives no free refreshes at all.
  bed_.SetAddition(static_cast<std::int32_t>(pbproto::AdditionType::AdditionShopRefreshFree), 10, 1e300);
  EXPECT_EQ(ShopHelper::GetFreeMaxCount(Agent(), *config::ShopTable::Instance().Get(10)), 0);
  bed_.SetAddition(static_cast<std::int32_t>(pbproto::AdditionType::AdditionShopRefreshFree), 10, 1);

  // No free refresh in shop 11, but free goods not bought out (a slot without a row is skipped).
  EXPECT_TRUE(ShopHelper::HadFreeFreshNum(Agent(), 11));
  bed_.Push("ShopItemUpdateNotify", R"({"shopId": 11, "info": {"index": 1, "tplId": 100, "buyCount": 1}})");
  // One bought uses up the goods of row 100: 0 < 1 lit the dot before, 1 < 1 no longer does.
  EXPECT_FALSE(ShopHelper::HadFreeFreshNum(Agent(), 11));
  // A bought count at the int's low end leaves goods to buy, with no overflow on the way.
  bed_.Push("ShopItemUpdateNotify", R"({"shopId": 11, "info": {"index": 1, "tplId": 100, "buyCount": -2147483648}})");
  // Subtracting would need 1 + 2147483648, more than the int holds; the comparison -2147483648 < 1
  // is plainly true.
  EXPECT_TRUE(ShopHelper::HadFreeFreshNum(Agent(), 11));
}

TEST_F(ShopDataTest, ShopRequestsCarryTheirOperation) {
  ShopHelper::BuyItem(Agent(), 10, 2, 3).Forget();
  ShopHelper::RefreshShop(Agent(), 10, true, pbproto::ShopRequestType::ShopRequestRefresh);
  ShopHelper::GetVipFree(Agent(), 4);
  // Waits for both requests and stops the test if they do not arrive, since the entries are read
  // by position below.
  ASSERT_TRUE(bed_.Items().WaitSent("ShopRequest", 2));
  ASSERT_TRUE(bed_.Items().WaitSent("VipAwardRequest", 1));
  const auto sent = bed_.Items().Sent<pbproto::ShopRequest>("ShopRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::ShopRequestType::ShopRequestBuy);
  EXPECT_EQ(sent[0].shopId, 10);
  EXPECT_EQ(sent[0].index, 2);
  EXPECT_EQ(sent[0].buyNum, 3);
  EXPECT_EQ(sent[1].reqType, pbproto::ShopRequestType::ShopRequestRefresh);
  // The flag must be marked as present in the message, besides having the right value.
  EXPECT_TRUE(sent[1].ShouldSerializeisFree());
  EXPECT_TRUE(sent[1].isFree());
  EXPECT_EQ(bed_.Items().Sent<pbproto::VipAwardRequest>("VipAwardRequest")[0].Id, 4);
}

// An initial push fills the list; a later one with isInit false replaces the track of the same
// SignID in place, appends new ones and keeps those it does not name.
TEST(SignInDataTest, TracksAreMergedBySignIdAndClaimsGoOut) {
  SummonTestBed bed;
  bed.LogIn();
  auto& signIn = bed.Agent().Get<SignInData>();
  bed.Push("SignInNotify", R"({"isInit": true, "infoList": [
      {"SignID": 1, "StartTime": 10, "ExpireTime": 20, "IsUnlock": true, "DrawList": [1]},
      {"SignID": 2, "StartTime": 10, "ExpireTime": 20, "IsUnlock": false}]})");
  bed.Push("SignInNotify", R"({"isInit": false, "infoList": [
      {"SignID": 1, "StartTime": 10, "ExpireTime": 20, "IsUnlock": true, "DrawList": [1, 2]},
      {"SignID": 5, "StartTime": 30, "ExpireTime": 40, "IsUnlock": true}]})");
  // Tracks 1 and 2 from the first push, plus 5 from the second.
  ASSERT_EQ(signIn.Infos.size(), 3u);
  EXPECT_EQ(signIn.Infos[0].SignID, 1);
  // Track 1 kept its position but took the newer draw list.
  EXPECT_EQ(signIn.Infos[0].DrawList, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(signIn.Infos[2].SignID, 5);
  EXPECT_EQ(signIn.GetValue(3), nullptr);
  ASSERT_NE(signIn.GetValue(2), nullptr);

  SignInHelper::SendSignInRequest(bed.Agent(), pbproto::SignInAwardType::SignInAwardPay, 4);
  // The call takes a list as well as a single number; the single 4 above goes out as a list of
  // one.
  SignInHelper::SendSignInRequest(bed.Agent(), pbproto::SignInAwardType::SignInAwardSeven, {2, 3});
  ASSERT_TRUE(bed.Items().WaitSent("SignInRequest", 2));
  const auto sent = bed.Items().Sent<pbproto::SignInRequest>("SignInRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::SignInRequestType::SignInRequestSignIn);
  EXPECT_EQ(sent[0].awardType, pbproto::SignInAwardType::SignInAwardPay);
  EXPECT_EQ(sent[0].params, (std::vector<std::int32_t>{4}));
  EXPECT_EQ(sent[1].params, (std::vector<std::int32_t>{2, 3}));

  signIn.OnReset();
  EXPECT_TRUE(signIn.Infos.empty());
  EXPECT_FALSE(signIn.IsInited());
}

// The shop screens close together, a shown one and one hidden under a cover alike.
TEST_F(ShopDataTest, CloseAllDialogClosesShownAndHiddenShopScreens) {
  // Both names need a row and a dialog type before they can be opened by name.
  bed_.Items().AddRow("ShopTabWidget");
  bed_.Items().AddRow("MoneyComponent");
  bed_.Items().AddDialogTypes(
      {ui::MakeDialogType<ui::UIDialog>("ShopTabWidget"), ui::MakeDialogType<ui::UIDialog>("MoneyComponent")});
  // Steps the loop until the opening task completes, so the dialogs are ready one after the other
  // and the result can be read.
  auto open = [&](const char* name) {
    auto task = ui::UIHelper::OpenDialog<ui::UIDialog>(name);
    EXPECT_TRUE(bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) << name;
    return task.Result();
  };
  auto shown = open("ShopTabWidget");
  auto hidden = open("MoneyComponent");
  ASSERT_TRUE(shown && hidden);
  hidden->Hide();
  // Makes sure the dialog really is hidden first; otherwise the test would cover two shown screens
  // only.
  ASSERT_EQ(hidden->state, ui::State::Hide);
  ShopHelper::CloseAllDialog();
  // Closing finishes in later frames, so the states are read after a few steps.
  bed_.Items().Loop().StepFrames(3);
  EXPECT_EQ(shown->state, ui::State::Close);
  EXPECT_EQ(hidden->state, ui::State::Close);
  EXPECT_FALSE(bed_.IsOpen("MoneyComponent"));
}

}  // namespace
}  // namespace commerce
