#include "home/housekeeper/HouseKeeperSkinViewHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/HousekeeperSkin.h"
#include "core/testing/LogCapture.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/housekeeper/HouseKeeperSkinDialogs.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/testing/HouseKeeperSkinTestTables.h"
#include "item/ItemData.h"
#include "item/ItemWrapInfo.h"
#include "net/messages/Message.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace home {
namespace detail_HouseKeeperSkinViewHelperTest {

using Helper = HouseKeeperSkinViewHelper;

// The player owns skin 1 (default) and skin 2 at star 2 and wears skin 2.
class HouseKeeperSkinViewHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    housekeeper_skin_testing::LoadSkinTables();
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Helper::GetSkinActive(bed_.Agent(), 2); }));
  }
  void TearDown() override { housekeeper_skin_testing::UnloadSkinTables(); }
  // The bag gets `count` of the item as a push (replacing what it held of it).
  void Hold(std::int32_t item, std::int64_t count, bool isNew = false) {
    ASSERT_TRUE(bed_.Push("ItemNotify", "{\"isInit\": false, \"infoList\": [{\"ItemID\": " + std::to_string(item) +
                                            ", \"ItemUid\": \"u" + std::to_string(item) + "\", \"Num\": " +
                                            std::to_string(count) + ", \"IsNew\": " + (isNew ? "true" : "false") + "}]}"));
  }

  HomeStateTestBed bed_{{"testdata/server/housekeeper-skins.json"}};
};

TEST_F(HouseKeeperSkinViewHelperTest, TheNextStepChecksTheRightStarRowAndItsSummedCost) {
  core::GameAgentBase& agent = bed_.Agent();
  EXPECT_EQ(Helper::GetSkinWearIndex(agent), 2);
  EXPECT_EQ(Helper::GetSkinWearListIndex(agent), 1);
  EXPECT_EQ(Helper::GetCurSkinCfg(agent)->Name, "Butler");
  EXPECT_EQ(Helper::SkinIdToListIndex(99), 0);  // a worn id the table lacks selects the first skin
  // Skin 2 at star 2 needs row 3: four of 501 and one of 502; skin 3 (not owned) needs row 0: two of 501.
  EXPECT_EQ(Helper::GetNeedItems(agent, 2, 1), (std::vector<std::pair<std::int32_t, std::int32_t>>{{501, 4}, {502, 1}}));
  EXPECT_EQ(Helper::GetNeedItems(agent, 3, 0), (std::vector<std::pair<std::int32_t, std::int32_t>>{{501, 2}}));
  EXPECT_FALSE(Helper::HaveSkinCanUp(agent));
  Hold(501, 2);
  EXPECT_TRUE(Helper::CanSkinUp(agent, 3));   // activation of a skin not owned: star 0's cost
  EXPECT_FALSE(Helper::CanSkinUp(agent, 2));  // star 3 also needs 502
  EXPECT_TRUE(Helper::HaveSkinCanUp(agent));
  Hold(501, 4);
  Hold(502, 1);
  EXPECT_TRUE(Helper::CanSkinUp(agent, 2));
  EXPECT_FALSE(Helper::CanSkinUp(agent, 1));  // the default skin never
  EXPECT_TRUE(Helper::GetSkinAdditionText(agent, 1).empty());

  // At the maximum star nothing more, whatever the bag holds.
  ASSERT_TRUE(
      bed_.Push("HousekeeperSkinNotify", R"({"isInit": false, "selectSkinId": 2, "infoList": [{"skinId": 2, "star": 5}]})"));
  Hold(501, 100);
  EXPECT_FALSE(Helper::CanSkinUp(agent, 2));
}

TEST_F(HouseKeeperSkinViewHelperTest, AdditionsOfOneAttributeSumIntoItsFirstLine) {
  core::GameAgentBase& agent = bed_.Agent();
  ASSERT_TRUE(bed_.Push(
      "HousekeeperSkinNotify",
      R"({"isInit": false, "selectSkinId": 2, "infoList": [{"skinId": 1, "star": 0}, {"skinId": 3, "star": 1}, {"skinId": 2, "star": 2}]})"));
  const auto lines = Helper::GetSkinAdditionText(agent, 2);  // star 2: attribute 6 200, attribute 7 50
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0].before.value, 200);
  const auto total = Helper::CalculateTotalAddition(agent);  // skin 3 at star 1 gives 31 of 6, listed first
  ASSERT_EQ(total.size(), 2u);
  EXPECT_EQ(total[0].type, 6);
  EXPECT_DOUBLE_EQ(total[0].before.value, 231);
  EXPECT_EQ(total[1].type, 7);
  EXPECT_DOUBLE_EQ(total[1].before.value, 50);

  // A star without its row: no total at all, with the error.
  core::LogCapture log;
  ASSERT_TRUE(
      bed_.Push("HousekeeperSkinNotify", R"({"isInit": false, "selectSkinId": 2, "infoList": [{"skinId": 2, "star": 9}]})"));
  EXPECT_TRUE(Helper::CalculateTotalAddition(agent).empty());
  EXPECT_TRUE(log.Count(core::LogLevel::Error, "HouseKeeperSkinStarTable not found 2") >= 1u);
}

TEST_F(HouseKeeperSkinViewHelperTest, ResourcesAndRowlessSkins) {
  core::LogCapture log;
  EXPECT_TRUE(Helper::SkinCanShowAdult(2));
  EXPECT_FALSE(Helper::SkinCanShowAdult(3));
  EXPECT_FALSE(Helper::SkinCanShowAdult(0));
  EXPECT_EQ(Helper::GetSkinPrefabUrl(2), "ui://HouseKeeperSkin/Unit_Host");
  EXPECT_EQ(Helper::GetSkinPrefabUrl(3), config::ClientParameterTable::HeroDefaultSkinPrefab);
  EXPECT_EQ(Helper::GetShowModelBySkinType(3, hero::SkinStyle::Cute), "q3");
  EXPECT_EQ(Helper::GetShowModelBySkinType(3, hero::SkinStyle::Auto), "");
  EXPECT_FALSE(Helper::IsSkinDefault(42));
  EXPECT_EQ(Helper::GetShowModelBySkinType(42, hero::SkinStyle::Cute), "");
  EXPECT_TRUE(log.Count(core::LogLevel::Error, "wrong skinId 42") >= 1u);
  EXPECT_TRUE(Helper::IsSkinDefault(1));
}

TEST_F(HouseKeeperSkinViewHelperTest, WearAndUpgradeGoToTheServerWhichAnswersWithThePush) {
  Helper::SkinSendReq(bed_.Agent(), 3, 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Helper::GetSkinWearIndex(bed_.Agent()) == 3; }));
  Helper::SkinSendReq(bed_.Agent(), 2, 2);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Helper::GetSkinStar(bed_.Agent(), 2) == 3; }));
  const auto sent = bed_.Sent<pbproto::HousekeeperSkinRequest>("HousekeeperSkinRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].reqType, pbproto::HousekeeperSkinRequestType::HousekeeperSkinReqSelect);
  EXPECT_EQ(sent[0].skinId(), 3);
  EXPECT_EQ(sent[1].reqType, pbproto::HousekeeperSkinRequestType::HousekeeperSkinReqUpgrade);
}

// Three new skin items in one reward: three notices in reward order, each opening 200 ms after
// the previous one was closed with its button; an owned skin and a plain item announce nothing.
TEST_F(HouseKeeperSkinViewHelperTest, NewSkinItemsAreAnnouncedOneAfterAnother) {
  bed_.UseDialogs({ui::MakeDialogType<HouseKeeperNewSkinDialog>("HouseKeeperNewSkinDialog")});
  Hold(7003, 1, true);
  Hold(7004, 1, true);
  Hold(7002, 1, true);  // skin 2 is owned already
  EXPECT_TRUE(Helper::IsNewSkin(bed_.Agent(), 3));
  EXPECT_FALSE(Helper::IsNewSkin(bed_.Agent(), 2));
  EXPECT_FALSE(Helper::IsNewSkin(bed_.Agent(), 5));  // no item of it in the bag
  Helper::CheckHasNewHouseKeeperSkin(bed_.Agent(),
                                     {item::ItemWrapInfo(7003, 1), item::ItemWrapInfo(501, 3), item::ItemWrapInfo(7002, 1),
                                      item::ItemWrapInfo(7004, 1), item::ItemWrapInfo(7003, 1)});
  std::vector<std::int32_t> shown;
  for (int i = 0; i < 3; ++i) {
    std::shared_ptr<HouseKeeperNewSkinDialog> notice;
    ASSERT_TRUE(bed_.Loop().StepUntil([&] {
      notice = std::dynamic_pointer_cast<HouseKeeperNewSkinDialog>(
          ui::UIDialogManager::Instance().GetDialog("HouseKeeperNewSkinDialog"));
      return notice && notice->_skinID != 0 && ui::UIHelper::IsDialogVisible("HouseKeeperNewSkinDialog");
    }));
    shown.push_back(notice->_skinID);
    EXPECT_EQ(notice->_ids.size(), static_cast<std::size_t>(2 - i));
    notice->DoClose();
    ASSERT_TRUE(
        bed_.Loop().StepUntil([] { return !ui::UIDialogManager::Instance().IsOpeningOrOpend("HouseKeeperNewSkinDialog"); }));
  }
  EXPECT_EQ(shown, (std::vector<std::int32_t>{3, 4, 3}));
  bed_.Loop().StepFrames(30);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("HouseKeeperNewSkinDialog"));
}

}  // namespace detail_HouseKeeperSkinViewHelperTest
}  // namespace home
