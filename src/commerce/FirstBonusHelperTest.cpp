/*
 * Checks the first-bonus rules against fixture tables, with a server clock set by hand and server
 * messages pushed as JSON. A test sets the time, pushes purchases and counters, then asks the
 * static helpers what they answer. The client parameters are process-wide, so the fixture swaps in
 * two bonuses and puts the saved lists back afterwards.
 */
#include <gtest/gtest.h>

#include "commerce/FirstBonusHelper.h"
#include "commerce/PayInfoData.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/PayStoreTable.h"
#include "config/SystemUnlockTable.h"
#include "config/TimeGiftTable.h"
#include "core/GameAgent.h"
#include "data/params/Commerce.h"
#include "item/testing/ItemTestBed.h"
#include "net/ServerTime.h"
#include "player/PlayerData.h"

namespace commerce {
namespace {

// Times are given as offsets from this second. The latest one used, kBase + 172800, still fits the
// 32-bit opening time that GetCurDayAwardState computes.
constexpr std::int64_t kBase = 1'800'000'000;

// Two bonuses: "801" pays over three days (two TimeGift rows), "802" opens three days after
// the server opened.
class FirstBonusDaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    item::LoadFixtureTable(config::PayStoreTable::Instance(), "commerce/cashstore/PayStore.csv");
    item::LoadFixtureTable(config::TimeGiftTable::Instance(), "commerce/cashstore/TimeGift.csv");
    item::LoadFixtureTable(config::SystemUnlockTable::Instance(), "commerce/cashstore/SystemUnlock.csv");
    // Saved before the lists are overwritten below, as TearDown has nothing else to restore them
    // from.
    savedIds_ = config::ClientParameterTable::FirstBonusGoodsId;
    savedNames_ = config::ClientParameterTable::FirstBonusGoodsSystemUnlockNames;
    config::ClientParameterTable::FirstBonusGoodsId = {"801", "802"};
    config::ClientParameterTable::FirstBonusGoodsSystemUnlockNames = {"FirstBonus", "FirstBonus30"};
    // Puts the opening one day before kBase, so the server's age at kBase + n days is n + 1 days.
    Agent().Get<player::PlayerData>().serverOpenTime = static_cast<std::uint32_t>(kBase - 86400);
  }
  void TearDown() override {
    config::ClientParameterTable::FirstBonusGoodsId = savedIds_;
    config::ClientParameterTable::FirstBonusGoodsSystemUnlockNames = savedNames_;
    // Drops the fixture's unlock rows so that later tests in the same process do not find them.
    config::SystemUnlockTable::Instance().Unload();
  }
  core::GameAgent& Agent() { return bed_.Agent(); }
  // The clock takes nanoseconds, while the tests count in seconds.
  void At(std::int64_t seconds) { Agent().Get<net::ServerTime>().SetServerTime(seconds * 1'000'000'000LL); }
  // The text goes inside the JSON array as it is, so several Day() entries must be joined with
  // commas by the caller.
  void Days(const std::string& values) { bed_.Push("PlayerValueNotify", R"({"isInit": true, "infoList": [)" + values + "]}"); }
  // Builds the same key as the helper: goods 801 and day 3 give SubType 8010003.
  static std::string Day(int goods, int day, std::int64_t value) {
    return R"({"Type": 123, "SubType": )" + std::to_string(goods * 10000 + day) + R"(, "Value": )" + std::to_string(value) + "}";
  }

  CommerceTestBed bed_;
  std::vector<std::string> savedIds_, savedNames_;
};

TEST_F(FirstBonusDaysTest, EachLaterDayOpensADayAfterTheFirstAndTheLastClaimEndsTheBonus) {
  At(kBase);
  EXPECT_EQ(FirstBonusHelper::GetCurDayAwardState(Agent(), "801", 2), 2);  // not bought
  bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "801", "Count": 1, "ADCount": 0}]})");
  Days(Day(801, 1, kBase));
  EXPECT_EQ(FirstBonusHelper::GetCurDayState(Agent(), "801", 1), kBase);
  EXPECT_EQ(FirstBonusHelper::GetCurDayAwardState(Agent(), "801", 1), 2);  // day 1 is paid with the purchase
  // One second before day 2 opens; the next step lands on the opening second itself, which already
  // counts.
  At(kBase + 86399);
  EXPECT_EQ(FirstBonusHelper::GetCurDayAwardState(Agent(), "801", 2), 0);
  At(kBase + 86400);
  EXPECT_EQ(FirstBonusHelper::GetCurDayAwardState(Agent(), "801", 2), 1);
  EXPECT_EQ(FirstBonusHelper::GetCurDayAwardState(Agent(), "801", 3), 0);
  At(kBase + 2 * 86400);
  EXPECT_EQ(FirstBonusHelper::GetCurDayAwardState(Agent(), "801", 3), 1);
  EXPECT_TRUE(FirstBonusHelper::CanFirstBonus(Agent(), 0));
  // Day 3 is the last day here (two rows plus one), so its claim is also the completion marker and
  // ends the offer.
  Days(Day(801, 1, kBase) + "," + Day(801, 2, 1) + "," + Day(801, 3, 1));
  EXPECT_EQ(FirstBonusHelper::GetCurDayAwardState(Agent(), "801", 3), 2);
  EXPECT_FALSE(FirstBonusHelper::CanFirstBonus(Agent(), 0));
  // With index 0 finished, nothing below index 1 blocks its icon any more.
  EXPECT_TRUE(FirstBonusHelper::FirstBonusIconShow(Agent(), 1));
  EXPECT_FALSE(FirstBonusHelper::CanFirstBonus(Agent(), 5));
}

TEST_F(FirstBonusDaysTest, ALaterBonusOpensByServerDays) {
  At(kBase);  // one day after the server opened
  EXPECT_EQ(FirstBonusHelper::GetGoodIds(Agent()), (std::vector<std::int32_t>{801}));
  EXPECT_EQ(FirstBonusHelper::GetCurGoodIdIndex(Agent()), 0);
  // The server is now exactly three days old, the least that "802" asks for.
  At(kBase + 2 * 86400);
  EXPECT_EQ(FirstBonusHelper::GetGoodIds(Agent()), (std::vector<std::int32_t>{801, 802}));
  // The last day's counter alone finishes "801", so the search moves on to index 1.
  Days(Day(801, 3, 1));
  EXPECT_EQ(FirstBonusHelper::GetCurGoodIdIndex(Agent()), 1);
  // The server's value for the row replaces its open days.
  bed_.Push("PlayerPecSysUnlockNotify", R"({"infoList": [{"Name": "FirstBonus30", "Value": 9}]})");
  // Nine days are now needed and three have passed, so "802" drops out again.
  EXPECT_EQ(FirstBonusHelper::GetGoodIds(Agent()), (std::vector<std::int32_t>{801}));
  // Values at the ends of the field: their span of days is held at the ends of the range.
  struct Case {
    const char* value;
    std::vector<std::int32_t> ids;
  };
  // 106751991167301 is the smallest day count whose product with 86400 exceeds the signed 64-bit
  // maximum, so it must stay closed like the maximum itself. The minimum must count as open, and 2
  // is an ordinary value already reached.
  for (const Case& c : {Case{"9223372036854775807", {801}}, Case{"106751991167301", {801}},
                        Case{"-9223372036854775808", {801, 802}}, Case{"2", {801, 802}}}) {
    bed_.Push("PlayerPecSysUnlockNotify", std::string(R"({"infoList": [{"Name": "FirstBonus30", "Value": )") + c.value + "}]}");
    EXPECT_EQ(FirstBonusHelper::GetGoodIds(Agent()), c.ids) << c.value;
  }
}

TEST_F(FirstBonusDaysTest, TheClaimReachesTheServer) {
  FirstBonusHelper::GetAwardReq(Agent(), "801", 2);
  // The assertion stops the test if nothing was sent, so that sent[0] below is not read from an
  // empty list.
  ASSERT_TRUE(bed_.Items().WaitSent("PayFirstSpecRequest", 1));
  const auto sent = bed_.Items().Sent<pbproto::PayFirstSpecRequest>("PayFirstSpecRequest");
  EXPECT_EQ(sent[0].goodsID, "801");
  EXPECT_EQ(sent[0].Day, 2);
}

}  // namespace
}  // namespace commerce
