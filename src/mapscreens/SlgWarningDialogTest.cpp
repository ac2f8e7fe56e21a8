// The attack warnings screen over the local server's world-map login: the screen asks for the
// selected tab's list, the server's list pushes fill it, and the warning pushes make it ask again.
#include "mapscreens/SlgWarningDialog.h"

#include <gtest/gtest.h>

#include <limits>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "mapscreens/MapToolsServices.h"
#include "mapscreens/SlgSoldierListDialog.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/messages/slgwarning.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/RichText.h"
#include "ui/testing/TapListItem.h"

namespace mapscreens {
namespace warning_test {

// Two dialogs are registered here, the warnings screen and the troops list its rows open. Server
// pushes are written as JSON text, and checks read either the screen's controls or the requests
// that the test bed recorded.
class WarningTest : public MapScreenTest {
 protected:
  void SetUp() override {
    camp::CampTestBed::AddPackageFile("SlgWarning.json");
    camp::CampTestBed::AddPackageFile("SlgSoldierList.json");
    Install({{"SlgWarningDialog", "SlgWarning", "SlgWarningDialog"},
             {"SlgOtherSoldierListDialog", "SlgSoldierList", "SlgOtherSoldierListDialog"}},
            {ui::MakeDialogType<SlgWarningDialog>("SlgWarningDialog"),
             ui::MakeDialogType<SlgOtherSoldierListDialog>("SlgOtherSoldierListDialog")});
    // The service object outlives a single test while this lambda holds the fixture, so TearDown
    // resets the services before the base class takes the rest down.
    MapToolsServices::Get().viewWarning = [this] { ++viewed_; };
  }
  void TearDown() override {
    MapToolsServices::Reset();
    MapScreenTest::TearDown();
  }
  // Opening is not awaited: the loop is stepped until the dialog can be found. The result can be
  // null if it never appears, which is why the tests check it first.
  std::shared_ptr<SlgWarningDialog> Open() {
    ui::UIHelper::OpenDialog<SlgWarningDialog>("SlgWarningDialog").Forget();
    bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<SlgWarningDialog>() != nullptr; });
    auto d = ui::UIHelper::GetDialog<SlgWarningDialog>();
    // Three tab items give TapTab the indices 0 to 2.
    if (d && d->_tab) d->_tab->SetNumItems(3);
    return d;
  }
  // Requests come back in sending order, so back() is the newest one and the whole vector shows
  // whether anything was asked twice.
  std::vector<pbproto::SlgWarningPageType> Asked() {
    std::vector<pbproto::SlgWarningPageType> out;
    for (const auto& r : bed_.Sent<pbproto::SlgWarningListRequest>("SlgWarningListRequest")) out.push_back(r.PageType);
    return out;
  }
  // A failed ASSERT leaves only this helper, so the calling test carries on after it.
  void TapTab(SlgWarningDialog& d, int index) { ASSERT_TRUE(ui::testkit::TapListItem(d._tab, index)) << "tab " << index; }
  // The tile index packs x into the high half and y into the low half: 5 * 65536 + 6 = 327686,
  // shown as "5:6". The members text is pasted in as finished JSON, so an empty string gives a
  // warning with no members.
  static std::string Warning(const char* id, int type, const char* clan, const std::string& members, int unitType = 6) {
    return std::string(R"({"Id": ")") + id + R"(", "ArriveTime": 4000000000, "TileIndex": 327686, "ClanName": ")" + clan +
           R"(", "Members": [)" + members + R"(], "Type": )" + std::to_string(type) + R"(, "UnitType": )" +
           std::to_string(unitType) + "}";
  }
  // The page number says which tab the list belongs to: 1 is the tab selected on opening, 3 is the
  // tab at index 2. Several warnings are joined with commas by the caller. The two frames let the
  // screen take the push before the test reads it.
  void PushList(int page, const std::string& list) {
    bed_.Push("SlgWarningListNotify", R"({"PageType": )" + std::to_string(page) + R"(, "List": [)" + list + "]}");
    bed_.Loop().StepFrames(2);
  }
  static std::string Text(SlgWarningDialog& d, int row, const char* name) {
    auto* t = Child<platform::GTextField>(d._list, row, name);
    return t ? t->Text() : "<none>";
  }
  // Bob leads with two heroes and Cid follows with one. The soldiers add up to 40 + 2 + 5 + 100 =
  // 147.
  static constexpr const char* kBob =
      R"({"PlayerName": "Bob", "Heroes": [{"HeroID": 11, "Soldiers": [{"Level": 1, "Num": 40}, {"Level": 2, "Num": 2}]},
          {"HeroID": 12, "Soldiers": [{"Level": 1, "Num": 5}]}]}, {"PlayerName": "Cid", "Heroes": [{"HeroID": 13, "Soldiers": [{"Level": 1, "Num": 100}]}]})";
  int viewed_ = 0;
};

TEST_F(WarningTest, OpeningMarksTheNoticesReadAndRowsShowLeaderClanTargetAndSoldiers) {
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(bed_.WaitFor("SlgWarningListRequest", 1));
  EXPECT_EQ(Asked(), std::vector<pbproto::SlgWarningPageType>{pbproto::SlgWarningPageType::SlgPageWarning});
  EXPECT_EQ(viewed_, 1);
  // The third warning has neither clan nor members, which covers the empty name, the zero count
  // and the empty hero list.
  PushList(1, Warning("a", 1, "AB", kBob) + "," + Warning("s", 3, "Wolves", kBob, 8) + "," + Warning("e", 2, "", ""));
  ASSERT_EQ(d->_list->NumItems(), 3);
  // Clan names of 2 characters whole, of 5 or more cut to 2, an empty one without brackets; the
  // rich text field gets the names escaped.
  EXPECT_EQ(Text(*d, 0, "playerName"), platform::EscapeRichText("[AB]Bob"));
  EXPECT_EQ(Text(*d, 1, "playerName"), platform::EscapeRichText("[Wo]Bob"));
  EXPECT_EQ(Text(*d, 2, "playerName"), "");
  // The leader's heroes; every soldier of every member counts.
  EXPECT_EQ(Child<platform::GList>(d->_list, 0, "heroList")->NumItems(), 2);
  EXPECT_EQ(Text(*d, 0, "soldierNum"), "x147");
  EXPECT_EQ(Text(*d, 2, "soldierNum"), "x0");
  EXPECT_EQ(Child<platform::GList>(d->_list, 2, "heroList")->NumItems(), 0);
  EXPECT_EQ(Text(*d, 0, "unitName"), "SlgUnitCampName");
  EXPECT_EQ(Text(*d, 1, "unitName"), "SlgUnitTempCampName");
  EXPECT_EQ(Text(*d, 0, "location"), "5:6");
  // Attack, scouting, reinforcement pages; only the scouting march is investigated.
  EXPECT_EQ(Page(d->_list, 0, "state"), 0);
  // The page is one below the type: types 1, 2 and 3 show pages 0, 1 and 2.
  EXPECT_EQ(Page(d->_list, 1, "state"), 2);
  EXPECT_EQ(Page(d->_list, 2, "state"), 1);
  EXPECT_EQ(Page(d->_list, 0, "investigate"), 0);
  EXPECT_EQ(Page(d->_list, 1, "investigate"), 1);
  EXPECT_EQ(Page(d->_list, 0, "ignoreState"), 0);
  // The troops of the marching players: both members.
  Tap(Child(d->_list, 0, "btnInfo"));
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("SlgOtherSoldierListDialog"); }));
  bed_.Loop().StepFrames(2);
  auto troops = ui::UIHelper::GetDialog<SlgOtherSoldierListDialog>();
  ASSERT_NE(troops, nullptr);
  // One row per marching player, Bob and Cid, rather than one per hero, which would give three.
  EXPECT_EQ(troops->_playerList->NumItems(), 2);
}

// A warning type at the int's low end picks no page, with no overflow on the way.
TEST_F(WarningTest, AWarningTypeAtTheIntsEndPicksNoPage) {
  auto d = Open();
  ASSERT_NE(d, nullptr);
  // One below this value does not fit an int, so the type has to be range-checked before it is
  // turned into a page.
  PushList(1, Warning("m", std::numeric_limits<int>::min(), "AB", kBob));
  ASSERT_EQ(d->_list->NumItems(), 1);
  EXPECT_EQ(Page(d->_list, 0, "state"), 0);
}

TEST_F(WarningTest, ALateListOfAnotherTabIsDroppedAndTheSetAsideTabShowsItsRowsIgnored) {
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(bed_.WaitFor("SlgWarningListRequest", 1));
  TapTab(*d, 2);
  ASSERT_TRUE(bed_.WaitFor("SlgWarningListRequest", 2));
  EXPECT_EQ(Asked().back(), pbproto::SlgWarningPageType::SlgPageIgnore);
  // Page 1 arrives while the tab of page 3 is selected, as a slow answer to the first request
  // would.
  PushList(1, Warning("a", 1, "AB", kBob));
  EXPECT_EQ(d->_list->NumItems(), 0);
  PushList(3, Warning("b", 1, "AB", kBob) + "," + Warning("c", 2, "AB", kBob));
  ASSERT_EQ(d->_list->NumItems(), 2);
  EXPECT_EQ(Page(d->_list, 0, "ignoreState"), 1);
  EXPECT_EQ(Page(d->_list, 1, "ignoreState"), 1);
  // Bringing one back sends the request; the warning push makes the screen ask for its tab again.
  Tap(Child(d->_list, 1, "btnAdd"));
  ASSERT_TRUE(bed_.WaitFor("SlgWarningIgnoreRequest", 1));
  const auto back = bed_.Sent<pbproto::SlgWarningIgnoreRequest>("SlgWarningIgnoreRequest").back();
  EXPECT_FALSE(back.Ignore);
  EXPECT_EQ(back.IdList, std::vector<std::string>{"c"});
  // The row stays after the tap: the screen does not remove it by itself but waits for a new list.
  EXPECT_EQ(d->_list->NumItems(), 2);
  // The id "x" matches no shown row; the push alone is enough to cause the third request.
  bed_.Push("SlgWarningNotify", R"({"List": ["x"], "IsInit": false})");
  ASSERT_TRUE(bed_.WaitFor("SlgWarningListRequest", 3));
  EXPECT_EQ(Asked().back(), pbproto::SlgWarningPageType::SlgPageIgnore);
}

TEST_F(WarningTest, IgnoreAllSendsTheShownIdsOnceAndNothingForAnEmptyList) {
  auto d = Open();
  ASSERT_NE(d, nullptr);
  // No list has arrived yet. The frames after the tap give a request time to reach the server, so
  // the zero below means that none was sent.
  Tap(d->_btnIgnoreAll);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Received("SlgWarningIgnoreRequest"), 0u);
  PushList(1, Warning("a", 1, "AB", kBob) + "," + Warning("b", 1, "AB", kBob));
  Tap(d->_btnIgnoreAll);
  ASSERT_TRUE(bed_.WaitFor("SlgWarningIgnoreRequest", 1));
  const auto all = bed_.Sent<pbproto::SlgWarningIgnoreRequest>("SlgWarningIgnoreRequest");
  // WaitFor is met by the first request, so the exact count is checked apart: both ids travel in
  // one message.
  ASSERT_EQ(all.size(), 1u);
  EXPECT_TRUE(all[0].Ignore);
  EXPECT_EQ(all[0].IdList, (std::vector<std::string>{"a", "b"}));
  // A tap on the position closes the screen.
  Tap(Child(d->_list, 0, "location"));
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("SlgWarningDialog"));
}

}  // namespace warning_test
}  // namespace mapscreens
