// The unit search over the local server's world-map login: kinds from the version's search table,
// caps from the beaten monsters the server pushes and the season card addition, choices kept in
// the user's device storage, searches sent to the server.
#include "mapscreens/SlgSearchDialog.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/SlgBSumData.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgUnitSearchTable.h"
#include "config/SlgVersion.h"
#include "core/DateTimeOffset.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/RealTime.h"
#include "data/ReadStream.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/messages/slgorder.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GSlider.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "worldmap/model/SlgData.h"

namespace mapscreens {
namespace search_test {

data::ReadStream Csv(const std::string& s) { return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end())); }

// Kinds: 0 gold mine, 1 monster tag 7, 2 snow monster (10002), 3 a castle kind with one level.
constexpr const char* kKinds =
    "ID,UnitType,Tag,Icon,Name,MaxLvTips,MaxLv,SeasonCardMaxLv\n\n\n\n"
    "101,1,0,ui://gold,Gold,Max {0},\"20,25\",\"20,25\"\n"
    "102,4,7,ui://m,Wolf,Max {0},\"30,40\",\"50,60\"\n"
    "103,4,10002,ui://s,Snow,Max {0},\"30,40\",\"50,60\"\n"
    "104,5,0,ui://c,Keep,Max {0},1,1\n";

class SearchTest : public MapScreenTest {
 protected:
  void SetUp() override {
    camp::CampTestBed::AddPackageFile("SlgSearch.json");
    Install({{"SlgSearchDialog", "SlgSearch", "SlgSearchDialog"}}, {ui::MakeDialogType<SlgSearchDialog>("SlgSearchDialog")});
    view_.Version().SlgUnitMonsterTable()->LoadCsv(
        Csv("ID,Tag,Level,Power,CombatGroupId\n\n\n\n1,7,3,1500,\"1,2\"\n2,7,4,1501,1\n"));
    LoadKinds(kKinds);
    bed_.Agent().Get<camp::SlgBSumData>().HistoryMaxCoachPower = 1000;
    bed_.Slg().Info.CurrentStage.SetValue(1);
    // The cool-down is shared by the whole process: each test starts without a past search.
    SlgSearchDialog::_lastSearchTime = 0;
    offsetTicks_ = core::GameTime::UtcNow().UtcTicks() - core::RealTime::UtcTicks();
    base_ = core::GameTime::UnixTimeSeconds() + 1;
    At(base_);
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog("SlgSearchDialog", true);
    bed_.Loop().StepFrames(2);
    // Back to the login's correction.
    core::GameTime::CorrectionByUnixTimeNs((core::RealTime::UtcTicks() + offsetTicks_ - core::DateTimeOffset::UnixEpochTicks) *
                                           100);
    MapScreenTest::TearDown();
  }
  void LoadKinds(const std::string& csv) { view_.Version().SlgUnitSearchTable()->LoadCsv(Csv(csv)); }
  // The server clock at `seconds` and 100 ms.
  static void At(std::int64_t seconds) { core::GameTime::CorrectionByUnixTimeNs(seconds * 1000000000 + 100000000); }
  std::shared_ptr<SlgSearchDialog> Open() {
    if (ui::UIHelper::IsDialogVisible("SlgSearchDialog")) {
      // Reopened as the player would: with the choice it stored on closing.
      CloseSearch();
    }
    ui::UIHelper::OpenDialog<SlgSearchDialog>("SlgSearchDialog").Forget();
    bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("SlgSearchDialog"); });
    return ui::UIHelper::GetDialog<SlgSearchDialog>();
  }
  void Beaten(int tag, int level) {
    bed_.Push("SlgPassedMonsterTagNotify", R"({"IsInit": false, "InfoList": [{"MonsterTag": )" + std::to_string(tag) +
                                               R"(, "MaxLevel": )" + std::to_string(level) + "}]}");
  }
  // Closes the search first: closing stores its own choice.
  void CloseSearch() {
    ui::UIHelper::CloseDialog("SlgSearchDialog", true);
    bed_.Loop().StepFrames(2);
  }
  void Store(int index, int level) {
    CloseSearch();
    player::UserLocalStorageHelper::SetInt(SlgSearchDialog::SelectedIndexKey, index, core::DataValidityType::Permanent);
    player::UserLocalStorageHelper::SetInt(std::string(SlgSearchDialog::SelectedLevelKey) + std::to_string(index), level,
                                           core::DataValidityType::Permanent);
  }
  std::vector<pbproto::SlgSearchUnitRequest> Searches() {
    return bed_.Sent<pbproto::SlgSearchUnitRequest>("SlgSearchUnitRequest");
  }
  std::int64_t base_ = 0;
  std::int64_t offsetTicks_ = 0;
};

TEST_F(SearchTest, TheStoredKindAndLevelAreClampedIntoTheList) {
  struct Case {
    int storedIndex, storedLevel, wantIndex, wantLevel;
  };
  for (const Case& c : {Case{9, 5, 3, 1}, Case{-2, 0, 0, 1}, Case{0, 99, 0, 20}, Case{0, 7, 0, 7}}) {
    Store(c.storedIndex, c.storedLevel);
    if (c.storedIndex != c.wantIndex) {
      player::UserLocalStorageHelper::SetInt(std::string(SlgSearchDialog::SelectedLevelKey) + std::to_string(c.wantIndex),
                                             c.storedLevel, core::DataValidityType::Permanent);
    }
    auto d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->SelectedIndex(), c.wantIndex) << c.storedIndex;
    EXPECT_EQ(d->_list->SelectedIndex(), c.wantIndex);
    EXPECT_EQ(d->_level, c.wantLevel) << c.storedIndex << " " << c.storedLevel;
    EXPECT_EQ(d->_txtLevel->Text(), "Lv." + std::to_string(c.wantLevel));
  }
  // The castle kind's maximum is 1: a fixed slider at 1 that cannot be dragged.
  auto d = ui::UIHelper::GetDialog<SlgSearchDialog>();
  Store(3, 1);
  d = Open();
  EXPECT_EQ(d->_maxLevel, 1);
  EXPECT_EQ(d->_slider->Value(), 1.0);
  EXPECT_EQ(d->_slider->Max(), 1.0);
  EXPECT_FALSE(d->_slider->Touchable());
  EXPECT_EQ(d->_c3->SelectedIndex(), 1);
  // Closing keeps the kind and the level.
  TapItem(d->_list, 0);
  d->SetLevel(12);
  ui::UIHelper::CloseDialog("SlgSearchDialog", true);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(SlgSearchDialog::SelectedIndexKey, -1), 0);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(std::string(SlgSearchDialog::SelectedLevelKey) + "0", -1), 12);
}

TEST_F(SearchTest, MonsterLevelsAreCappedByTheBeatenMonstersInStepsOfFiveButSnowMonstersAreNot) {
  struct Case {
    int beaten, wantMax;
  };
  for (const Case& c : {Case{7, 10}, Case{9, 15}, Case{40, 30}}) {
    Beaten(7, c.beaten);
    Store(1, 99);
    auto d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->_maxClgLevel, c.beaten + 1);
    EXPECT_EQ(d->_maxLevel, c.wantMax) << c.beaten;
    EXPECT_EQ(d->_level, c.wantMax);
    EXPECT_EQ(d->_txtMaxLevel->Text(), "Max " + std::to_string(c.wantMax));
    EXPECT_EQ(d->_hasPower->SelectedIndex(), 1);
  }
  Beaten(10002, 3);
  Store(2, 99);
  auto d = Open();
  EXPECT_EQ(d->_maxLevel, 30);
  EXPECT_EQ(d->_hasPower->SelectedIndex(), 0);
  // Stage 0 reads the first entry as stage 1 does; stage 2 the second.
  bed_.Slg().Info.CurrentStage.SetValue(0);
  d = Open();
  EXPECT_EQ(d->_maxLevel, 30);
  bed_.Slg().Info.CurrentStage.SetValue(2);
  d = Open();
  EXPECT_EQ(d->_maxLevel, 40);
}

TEST_F(SearchTest, TheMonsterPowerIsComparedWithOneAndAHalfTimesTheBestTeam) {
  Beaten(7, 20);
  Store(1, 3);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_c2->SelectedIndex(), 0);  // 1,000 x 1.5 reaches 1,500
  EXPECT_EQ(d->_powerDesc->Text(), player::UITextHelper::GetFight(std::int64_t{1500}) + " in 2");
  Tap(d->_btnAdd);
  EXPECT_EQ(d->_level, 4);
  EXPECT_EQ(d->_c2->SelectedIndex(), 1);  // 1,501 is too strong
  Tap(d->_btnAdd);
  EXPECT_EQ(d->_level, 5);
  EXPECT_EQ(d->_powerDesc->Text(), "");  // no monster row for level 5
  Tap(d->_btnMinus);
  EXPECT_EQ(d->_level, 4);
}

TEST_F(SearchTest, SearchesAreOneIntervalApartAndATooHighLevelIsLoweredFirst) {
  Beaten(7, 2);  // may challenge up to level 3; the slider offers up to 5
  Store(1, 5);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_level, 5);
  // The clock moves with the frames: each tap is made at a set second.
  EXPECT_EQ(NextTip([&] {
              At(base_);
              Tap(d->_btnSearch);
            }),
            "SlgSearchMaxLevel");
  ASSERT_TRUE(bed_.WaitFor("SlgSearchUnitRequest", 1));
  EXPECT_EQ(Searches().back().SearchId, 102);
  EXPECT_EQ(Searches().back().Level, 3);
  EXPECT_EQ(d->_slider->Value(), 3.0);
  // The same second: refused with the cool-down; the next second searches again.
  EXPECT_EQ(NextTip([&] {
              At(base_);
              Tap(d->_btnSearch);
            }),
            "SlgSearchCooling");
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Searches().size(), 1u);
  At(base_ + 1);
  Tap(d->_btnSearch);
  ASSERT_TRUE(bed_.WaitFor("SlgSearchUnitRequest", 2));
  // A resource search sends "depleted" while the resource button is not selected.
  At(base_ + 2);
  TapItem(d->_list, 0);
  EXPECT_EQ(d->_c3->SelectedIndex(), 0);
  Tap(d->_btnSearch);
  ASSERT_TRUE(bed_.WaitFor("SlgSearchUnitRequest", 3));
  EXPECT_EQ(Searches().back().SearchId, 101);
  EXPECT_TRUE(Searches().back().Depleted());
}

TEST_F(SearchTest, TheSeasonCardRaisesTheMaximumInTheFrameTheAdditionChanges) {
  Beaten(7, 100);
  Store(1, 1);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_maxLevel, 30);
  EXPECT_EQ(d->_seasonCardTips->SelectedIndex(), 1);
  bed_.Push("AdditionNotify", R"({"isInit": false, "infoList": [{"additionType": 429, "additionID": 0, "value": 1}]})");
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(d->_maxLevel, 50);
  EXPECT_EQ(d->_seasonCardTips->SelectedIndex(), 0);
}

TEST_F(SearchTest, AnEmptySearchTableSelectsAndSendsNothing) {
  LoadKinds("ID,UnitType,Tag,Icon,Name,MaxLvTips,MaxLv,SeasonCardMaxLv\n\n\n\n");
  auto d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_list->NumItems(), 0);
  EXPECT_EQ(d->Current(), nullptr);
  Tap(d->_btnSearch);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Received("SlgSearchUnitRequest"), 0u);
}

// The kinds loaded again while the search is open, before the next frame: the shown kind, gone from
// the new load, searches nothing, and a kind tapped then takes its levels from the new load.
TEST_F(SearchTest, ATapAfterAReloadOfTheKindsReadsTheNewRows) {
  Store(1, 1);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_list->NumItems(), 4);
  LoadKinds(
      "ID,UnitType,Tag,Icon,Name,MaxLvTips,MaxLv,SeasonCardMaxLv\n\n\n\n"
      "101,1,0,ui://gold,Gold,Max {0},\"15,25\",\"15,25\"\n"
      "103,4,10002,ui://s,Snow,Max {0},\"30,40\",\"50,60\"\n");
  At(base_);
  Tap(d->_btnSearch);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Received("SlgSearchUnitRequest"), 0u) << "no row for the shown kind any more";
  TapItem(d->_list, 0);
  EXPECT_EQ(d->_maxLevel, 15);
  EXPECT_EQ(d->_txtMaxLevel->Text(), "Max 15");
}

}  // namespace search_test
}  // namespace mapscreens
