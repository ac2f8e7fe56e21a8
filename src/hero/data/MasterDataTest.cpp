/*
 * Drives MasterData through pushed MasterNotify messages and one real request to the bed's server,
 * then checks grades, red dots and texts. The fixture loads a small MasterTable and a few texts
 * before the login. Within the first test the pushes build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "config/MasterTable.h"
#include "core/GameAgent.h"
#include "hero/data/MasterData.h"
#include "hero/testing/HeroTestBed.h"

namespace hero {
namespace {

using pbproto::MasterType;

class MasterDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Type 1 ends with a grade that needs 0, and type 3 has no rows at all; both are edge cases
    // for GetState and IsCanUpgrade.
    player::LoadCsvText(config::MasterTable::Instance(),
                        "Type,Grade,NeedValue\nint32,int32,int32\nt,g,n\n,,\n"
                        "1,1,50\n1,2,100\n1,3,150\n1,4,0\n2,1,3005\n4,1,100\n4,2,200\n");
    // MasterHeroLevelCondition is left out on purpose: a missing text comes back as its key, which
    // the text test expects.
    player::PlayerTestBed::LoadTexts(
        "MasterEquipStarDesc,{0} {1} star\nItemQuality_3,Epic\nMasterSlbDesc,Lv{0}\nMasterSlbCondition,Camp {0}\n");
    bed_.LogIn();
  }
  MasterData& Data() { return bed_.Agent().Get<MasterData>(); }
  HeroTestBed bed_;
};

TEST_F(MasterDataTest, NotificationsUpgradesAndRedDots) {
  bed_.Push("MasterNotify", R"({"isInit": true, "infoList": [
      {"Type": "MasterHeroLevel", "Grade": 2, "Value": 150}, {"Type": "MasterSlgCampLevel", "Grade": 0, "Value": 400},
      {"Type": 9, "Grade": 1, "Value": 1}]})");
  EXPECT_TRUE(Data().CheckCanUpgrade(MasterType::MasterHeroLevel));  // row (1, 3) needs 150
  // The camp stands at 400 and its first grade needs 100.
  EXPECT_TRUE(Data().CheckCanUpgrade(MasterType::MasterSlgCampLevel));
  EXPECT_EQ(Data().GetMaster(static_cast<MasterType>(9)), nullptr);
  EXPECT_TRUE(MasterHelper::AnyCanUpgrade());

  // A full push of the hero-level master alone leaves the others at zero.
  bed_.Push("MasterNotify", R"({"isInit": true, "infoList": [{"Type": "MasterHeroLevel", "Grade": 3, "Value": 150}]})");
  // The camp held 400 after the first push, so the zeros below come from the reset.
  MasterModel* camp = Data().GetMaster(MasterType::MasterSlgCampLevel);
  EXPECT_EQ(camp->Grade, 0);
  EXPECT_EQ(camp->Level, 0);
  EXPECT_FALSE(Data().CheckCanUpgrade(MasterType::MasterHeroLevel));  // next row needs 0
  EXPECT_EQ(Data().GetMaster(MasterType::MasterHeroLevel)->GetState(), MasterState::Upgrade);
  EXPECT_EQ(Data().GetMaster(MasterType::MasterArtifactLevel)->GetState(), MasterState::None);  // no rows: max grade 0

  // Only the camp-level master can upgrade: the shared red dot stays off.
  bed_.Push("MasterNotify", R"({"isInit": true, "infoList": [{"Type": "MasterSlgCampLevel", "Grade": 0, "Value": 100}]})");
  EXPECT_FALSE(MasterHelper::AnyCanUpgrade());
  EXPECT_TRUE(Data().CheckCanUpgrade(MasterType::MasterSlgCampLevel));

  // The upgrade request reaches the server, whose answer is merged.
  MasterHelper::UpgradeRequest(MasterType::MasterHeroLevel);
  // The last full push reset the hero-level master to grade 0, so reaching 3 proves that the
  // answer arrived. The loop has to be stepped because the reply does not come within the call.
  ASSERT_TRUE(bed_.Player().Loop().StepUntil([&] { return Data().GetMaster(MasterType::MasterHeroLevel)->Grade == 3; }));
  EXPECT_EQ(bed_.Requests<pbproto::MasterUpgradeRequest>("MasterUpgradeRequest").size(), 1u);
}

TEST_F(MasterDataTest, TextsAndUnlockIds) {
  MasterModel* equip = Data().GetMaster(MasterType::MasterEquip);
  // 3005 splits into 3, looked up as ItemQuality_3, and 5.
  EXPECT_EQ(equip->GetLevelProgressDesc(3005), "Epic 5 star");
  bed_.Push("MasterNotify", R"({"isInit": false, "infoList": [{"Type": "MasterSlgCampLevel", "Grade": 0, "Value": 40}]})");
  // Grade 0 adds the progress, 40 of the 100 needed for grade 1.
  EXPECT_EQ(Data().GetMaster(MasterType::MasterSlgCampLevel)->GetConditionDesc(), "Camp Lv100(40/100)");
  EXPECT_EQ(Data().GetMaster(MasterType::MasterHeroLevel)->GetConditionDesc(), "MasterHeroLevelCondition");  // no row
  EXPECT_EQ(MasterHelper::GetSystemUnlockIDByType(MasterType::MasterHeroLevel), 104);
  EXPECT_EQ(MasterHelper::GetSystemUnlockIDByType(MasterType::MasterSlgCampLevel), 107);
  // 5 is the first value past the valid range.
  EXPECT_THROW(MasterHelper::GetSystemUnlockIDByType(static_cast<MasterType>(5)), std::invalid_argument);
}

}  // namespace
}  // namespace hero
