/*
 * Builds the march-team cards from their UI package on a logged-in test bed and follows a plan
 * from stored text through the card's controls and setting object to the request data. The fixture
 * registers the widget and card classes, logs in and gives two teams camps. A test then puts a
 * plan under the card's key, lets Card create and bind the card, and asks GetHKData for the
 * result. A card reads its plan when it is bound, so a plan stored later needs another Init.
 */
#include "home/housekeeper/HouseKeeperCoachItems.h"

#include <gtest/gtest.h>

#include "config/rules/WorldMap.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/testing/HomeStateTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/UIPackage.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"

namespace home {
namespace housekeeper_coach_cards_test {

using pbproto::HousekeeperMissionType;

// Teams 1 and 2 have camps with soldiers and are idle; no alliance season (the clan counts).
class HouseKeeperCoachItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    config::ParameterTable::SlgUnionSeason = 99;
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/HouseKeeper.json"));
    // The classes are registered before a card is created, because Card casts the created object
    // to the registered type and fails the test when the cast gives null.
    HouseKeeperCoachChoose::Register("ui://HouseKeeper/Unit_CoachChoose");
    HouseKeeperCoachBar::Register("ui://HouseKeeper/Unit_CoachBar");
    HouseKeeperUnitCoach::Register("ui://HouseKeeper/Unit_Coach");
    HouseKeeperRhinoItem::Register("ui://HouseKeeper/Unit_Rhino");
    HouseKeeperSnakeItem::Register("ui://HouseKeeper/Unit_Snake");
    HouseKeeperSnowMonsterItem::Register("ui://HouseKeeper/Unit_SnowMonster");
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    auto& store = bed_.Agent().Get<worldmap::SlgData>().CoachStore;
    for (std::int32_t k : {1, 2}) {
      pbproto::CampCoachInfo camp;
      camp.Stamina = 100;
      camp.CampCoachSlots.resize(1);
      camp.CampCoachSlots[0].Soldiers.resize(1);
      camp.CampCoachSlots[0].Soldiers[0].Count = 50;
      store.GetElement(k)->SetData(camp);
    }
  }
  void TearDown() override { config::ParameterTable::SlgUnionSeason = savedUnion_; }
  // The snake test calls this while its card is already bound, and so runs Init again before it
  // expects the controller to show the clan.
  void JoinClan() {
    ASSERT_TRUE(bed_.Push("PlayerInfoNotify",
                          R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "seasonID": 1, "ClanUid": "c7"}})"));
  }
  // Creates the component through the package, as the game's UI would, and binds it to a row made
  // up from the mission type. A wrong type is reported by EXPECT and returned as null, so callers
  // assert the pointer before they use it.
  template <class T>
  std::shared_ptr<T> Card(const char* component, HousekeeperMissionType type) {
    auto card = std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("HouseKeeper", component));
    EXPECT_TRUE(card);
    if (!card) return nullptr;
    config::Housekeeper row;
    row.ID = static_cast<std::int32_t>(type);
    row.Type = type;
    row.Title = "Snake";
    row.Title2 = "Alliance snake";
    card->Init(row, 12);
    return card;
  }
  // Writes the text straight into the housekeeper data, bypassing the cards. Call it before Card,
  // or follow it with Init, or the card keeps the plan it read earlier.
  void Store(const std::string& key, const std::string& value) {
    pbproto::HousekeeperSetting s;
    s.key = key;
    s.value = value;
    bed_.Agent().Get<HouseKeeperData>().Setting(s);
  }
  // An empty optional means that nothing is stored under the key, which differs from a stored plan
  // without entries, "{}".
  std::optional<std::string> Stored(const std::string& key) { return HouseKeeperHelper::GetSetting(bed_.Agent(), key); }

  // Copied while the fixture is constructed, before SetUp overwrites the global table value, so
  // TearDown can restore it for the tests that follow.
  const std::int32_t savedUnion_ = config::ParameterTable::SlgUnionSeason;
  HomeStateTestBed bed_{{"testdata/server/housekeeper-result.json"}};
};

// Choosing team 2 after team 1 must clear team 1 in both places: in the widgets and in the setting
// that becomes the stored text.
TEST_F(HouseKeeperCoachItemsTest, SnakeTeamsAreExclusiveAndNoClanSendsNothing) {
  auto card = Card<HouseKeeperSnakeItem>("Unit_Snake", HousekeeperMissionType::HousekeeperMissionAttackSnake);
  ASSERT_TRUE(card && card->_chooseItem1 && card->_chooseItem2 && card->_c1);
  EXPECT_EQ(card->_c1->SelectedIndex(), 1);  // no clan
  EXPECT_EQ(card->title->Text(), "Snake");
  ASSERT_TRUE(card->_chooseItem1->_chooseItem->FireClick());
  ASSERT_TRUE(card->_chooseItem2->_chooseItem->FireClick());
  EXPECT_FALSE(card->_chooseItem1->GetSettingValue());
  EXPECT_TRUE(card->_chooseItem2->GetSettingValue());
  EXPECT_EQ(card->_setting->Get(EHKSettingIndex::Coach1), 0);
  EXPECT_EQ(card->_setting->Get(EHKSettingIndex::Coach2), 1);
  EXPECT_EQ(card->_setting->Get(EHKSettingIndex::Coach3), 0);
  EXPECT_FALSE(card->GetHKData()->GetSendReqData());  // no clan or alliance
  EXPECT_TRUE(Stored(HouseKeeperSnakeItem::KEY));     // the plan is stored all the same

  JoinClan();
  // Binding the same card again with its own row makes it reread the stored text, which shows that
  // team 2's choice survived the trip through JSON.
  card->Init(card->Config, 12);
  EXPECT_EQ(card->_c1->SelectedIndex(), 0);
  EXPECT_TRUE(card->_chooseItem2->GetSettingValue());  // read back from the stored plan
}

// With a clan present, the missing team is what holds the request back. GetHKData still returns a
// data object; only its request is empty.
TEST_F(HouseKeeperCoachItemsTest, NothingTickedStoresThePlanAndSendsNoMission) {
  JoinClan();
  auto card = Card<HouseKeeperSnakeItem>("Unit_Snake", HousekeeperMissionType::HousekeeperMissionAttackSnake);
  ASSERT_TRUE(card);
  auto data = card->GetHKData();
  EXPECT_NE(dynamic_cast<SlgHKData*>(data.get()), nullptr);
  EXPECT_FALSE(data->GetSendReqData());
  // The text has no entries because the defaults for level, times and waiting time come from the
  // setting's Get and are not written into its map.
  EXPECT_EQ(Stored(HouseKeeperSnakeItem::KEY), "{}");
  // Storing the plan also sends a request to the server; the loop is stepped until that one
  // message has gone out.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Sent<pbproto::HousekeeperRequest>("HousekeeperRequest").size() == 1; }));
}

TEST_F(HouseKeeperCoachItemsTest, ARallyWaitingTimeOutsideTheListSelectsNoneAndIsStillSent) {
  JoinClan();
  Store(HouseKeeperSnowMonsterItem::KEY, R"({"Coach1": 1, "WaitTime": 30})");
  auto card = Card<HouseKeeperSnowMonsterItem>("Unit_SnowMonster", HousekeeperMissionType::HousekeeperMissionMobilizeSnowMonster);
  ASSERT_TRUE(card && card->_listSecond);
  // The list offers 30 at index 2 and 60 at index 3, so the 45 stored next matches no entry and
  // clears the selection.
  EXPECT_EQ(card->_listSecond->SelectedIndex(), 2);
  Store(HouseKeeperSnowMonsterItem::KEY, R"({"Coach1": 1, "WaitTime": 45})");
  card->Init(card->Config, 12);
  EXPECT_EQ(card->_listSecond->SelectedIndex(), -1);
  auto data = card->GetHKData();
  ASSERT_TRUE(data->GetSendReqData());
  ASSERT_EQ(data->GetSendReqData()->coachMissions.size(), 1u);
  // The mission takes its minutes from the setting, not from the list, so 45 is sent although
  // nothing is selected.
  EXPECT_EQ(data->GetSendReqData()->coachMissions[0].mobilizeMinute(), 45);
  card->_listSecond->SetSelectedIndex(3);
  // OnTimeSelect copies the selected entry into the setting, so index 3 replaces the stored 45
  // with 60.
  card->OnTimeSelect();
  EXPECT_EQ(card->_setting->Get(EHKSettingIndex::WaitTime), 60);
}

// No clan is joined here, and the rhino card still yields a request, unlike the snake card. Each
// stored list reads chosen, level, count.
TEST_F(HouseKeeperCoachItemsTest, TheRhinoCardPlansEveryTeamAndANeverBeatenMonsterFixesLevelOne) {
  Store(HouseKeeperRhinoItem::KEY, R"({"1": [1, 1, 2], "2": [1, 1, 3]})");
  auto card = Card<HouseKeeperRhinoItem>("Unit_Rhino", HousekeeperMissionType::HousekeeperMissionSweepRhinoceros);
  ASSERT_TRUE(card && card->_coach1 && card->_coach1->_bar1);
  // With no rhino beaten the highest level is 1; the slider then runs from 0 to 1.
  EXPECT_EQ(card->_coach1->_bar1->_slider->Min(), 0);
  EXPECT_EQ(card->_coach1->_bar1->_slider->Max(), 1);
  auto data = card->GetHKData();
  ASSERT_TRUE(data->GetSendReqData());
  const auto& missions = data->GetSendReqData()->coachMissions;
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[1].coachIdx, 2);
  EXPECT_EQ(missions[1].count, 3);
  EXPECT_EQ(data->GetSendReqData()->missionType, HousekeeperMissionType::HousekeeperMissionSweepRhinoceros);
}

}  // namespace housekeeper_coach_cards_test
}  // namespace home
