// The central castle's screen over the entered world and the local server's world-map login (Ann):
// the seat layout from the seat pushes, worship within the day's limit, the holders' history and
// the lord's announcement with the award policy of alliance seasons.
#include "mapscreens/SlgCentralCastleDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/DecorationTable.h"
#include "config/SlgCentralCastleNobilityTable.h"
#include "config/SlgPolicyAwardTable.h"
#include "config/rules/WorldMap.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "hero/ui/HeroSkinLoader.h"
#include "item/UnitItem.h"
#include "mapscreens/WorldScreenServices.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "platform/uitk/Controller.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/model/SlgData.h"

namespace mapscreens {
namespace central_castle_test {

// Builds one seat of the nobility push as JSON. The player's id doubles as the name, so a test can
// compare a label with the id it passed in. Decoration "5", region 2, the empty region name and
// four worships are fixed, and later expectations such as "S2" and "4" rest on them. With
// `ennobled` false the seat has a holder who is still pending.
std::string Seat(int nobility, int index, const std::string& player, bool ennobled) {
  return R"({"Nobility": )" + std::to_string(nobility) + R"(, "Index": )" + std::to_string(index) +
         R"(, "Player": {"PlayerId": ")" + player + R"(", "Name": ")" + player +
         R"(", "Decoration": "5", "regionID": 2, "RegionName": "", "power": 5, "WorshipTimes": 4}, "Ennobled": )" +
         (ennobled ? "true" : "false") + "}";
}

// Prepares tables, services and dialogs for the cases below. Much of that state is static and
// shared by the whole process, so a value set in SetUp needs its counterpart in TearDown.
class CentralCastleTest : public MapScreenTest {
 protected:
  void SetUp() override {
    config::ParameterTable::SlgUnionSeason = 99;  // a clan season unless a case says otherwise
    RegisterCentralCastleCells();
    item::UnitItem::Register("ui://SlgCommendation/Unit_Item");
    camp::CampTestBed::AddPackageFile("SlgCommendation.json");
    // The header is followed by three empty lines before the first data row. The Count column
    // decides how many cells a list gets: nobility 2 has Count 3, so `_list1` must show three
    // seats even when fewer holders are pushed.
    const std::string rows =
        "Nobility,Count,IsLord,Title,Name,Worship,MailID\n\n\n\n1,1,true,100,Lord,false,0\n"
        "2,3,false,200,Duke,true,0\n3,2,false,300,Earl,true,0\n4,1,false,400,Baron,true,0\n"
        "5,2,false,500,Knight,true,0\n";
    view_.Version().SlgCentralCastleNobilityTable()->LoadCsv(
        data::ReadStream::FromBytes(std::vector<std::uint8_t>(rows.begin(), rows.end())));
    // Row 7 is the one that Policy() names. Its Award gives item 201 and its UnionExtraAward item
    // 202, which is why the announcement has one cell outside the lord's alliance and two inside.
    const std::string awards = "ID,Award,UnionExtraAward,Duration,ResetTimeByWeek,Name,Desc\n\n\n\n7,201|3,202|1,0,0,Gift,\n";
    view_.Version().SlgPolicyAwardTable()->LoadCsv(
        data::ReadStream::FromBytes(std::vector<std::uint8_t>(awards.begin(), awards.end())));
    // Decoration 5 leads to hero 7 with skin 70. Seat() and PushLordPopup() use the same
    // decoration, so their players have a skin to load.
    player::LoadCsvText(config::DecorationTable::Instance(), "ID,HeroId,SkinId\nint32,int32,int32\na,b,c\n,,\n5,7,70\n");
    WorldScreenServices::Get().headIconId = [](const std::string& d) { return d == "5" ? 5 : 0; };
    Install({{"SlgCentralCastleDialog", "SlgCommendation", "SlgCentralCastleDialog"},
             {"SlgCommendationOccupyRecordDialog", "SlgCommendation", "SlgCommendationOccupyRecordDialog"},
             {"SlgCommendationAdvertisementDialog", "SlgCommendation", "SlgCommendationAdvertisementDialog"}},
            {ui::MakeDialogType<SlgCentralCastleDialog>("SlgCentralCastleDialog"),
             ui::MakeDialogType<SlgCommendationOccupyRecordDialog>("SlgCommendationOccupyRecordDialog"),
             ui::MakeDialogType<SlgCommendationAdvertisementDialog>("SlgCommendationAdvertisementDialog")});
    // Kept so that a test can seat the logged-in player as the lord.
    self_ = bed_.Agent().Get<player::PlayerData>().info.playerUid;
  }
  // The base closes down first, while the tables and services are still in place. The rest is
  // process-wide and would otherwise leak into the next test.
  void TearDown() override {
    MapScreenTest::TearDown();
    config::DecorationTable::Instance().Unload();
    config::ParameterTable::SlgUnionSeason = 0;
    WorldScreenServices::Reset();
  }
  // Counts from 0 while the pushed Index counts from 1: Seat(2, 3, ...) is found at Cell(_list1,
  // 2). A null list and a child of another type both give null.
  static UnitSlgPositionItem* Cell(platform::GList* list, int i) {
    return list ? dynamic_cast<UnitSlgPositionItem*>(list->GetChildAt(i)) : nullptr;
  }
  // Both times are Unix seconds, and the cases place them before or after the current time to
  // reach a given page. The Id must stay 7 to match the award row from SetUp.
  std::string Policy(std::int64_t expireAt, std::int64_t resetAt, bool sameUnion) {
    return R"({"Type": 1, "Id": 7, "ExpireAt": )" + std::to_string(expireAt) + R"(, "ResetAt": )" + std::to_string(resetAt) +
           R"(, "SameUnionWithLord": )" + (sameUnion ? "true" : "false") + R"(, "StartTime": 0})";
  }
  // Tests push this before they open the announcement, which then shows the lord's name and "S4"
  // from region 4, as the region name is empty.
  void PushLordPopup(const std::string& policy) {
    bed_.Push(
        "SlgCentraCastleLordPopupNotify",
        R"({"Lord": {"PlayerUid": "lord", "PlayerName": "Lord Bo", "decoration": "5", "LastOnlineTime": 0, "Force": 1, "RegionID": 4, "RegionName": ""}, "AwardPolicy": )" +
            policy + "}");
  }

  std::string self_;
};

// Leaves a gap at Duke index 2 to prove that holders are placed by their Index and not by their
// order in the push: d3 is second in its list but must appear in the third cell.
TEST_F(CentralCastleTest, EmptySeatsShowTheLordsPageOrTheOthersAndHoldersSitAtTheirIndexes) {
  bed_.Push("SlgCentralCastleNobilityNotify",
            R"({"List": [)" + Seat(1, 1, "lord", true) + "," + Seat(2, 1, "d1", true) + "," + Seat(2, 3, "d3", true) + "]}");
  auto screen = Open<SlgCentralCastleDialog>();
  ASSERT_NE(screen, nullptr);
  EXPECT_GE(Received("SlgCentralCastleEnnobleInfoRequest"), 1u);
  EXPECT_GE(Received("SlgCentralCastleClanMemberRequest"), 1u);
  auto& content = *screen->_content;
  EXPECT_EQ(content._king->_txtName->Text(), "lord");
  ASSERT_EQ(content._list1->NumItems(), 3);  // Duke: Count 3
  EXPECT_EQ(content._list2->NumItems(), 2);
  ASSERT_NE(content._list4, nullptr);  // the fifth nobility's seats in the extra content
  EXPECT_EQ(content._list4->NumItems(), 2);
  EXPECT_EQ(Cell(content._list1, 0)->_txtName->Text(), "d1");
  // Page 0 marks a held seat. An empty one shows page 2 to an ordinary player and page 1 to the
  // lord, as the second half of the test checks.
  EXPECT_EQ(Cell(content._list1, 0)->_state->SelectedIndex(), 0);
  EXPECT_FALSE(Cell(content._list1, 1)->PlayerData().has_value());  // index 2 is empty
  EXPECT_EQ(Cell(content._list1, 1)->_state->SelectedIndex(), 2);   // not the lord
  EXPECT_EQ(Cell(content._list1, 2)->_txtName->Text(), "d3");
  EXPECT_EQ(Cell(content._list1, 2)->_btnLike->Title(), "4");
  EXPECT_EQ(Cell(content._list1, 1)->_btnLike->Title(), "0");
  EXPECT_EQ(Cell(content._list1, 0)->_txtServer->Text(), "S2");
  EXPECT_FALSE(Cell(content._list1, 0)->_txtServer2->Visible());  // no region name
  EXPECT_EQ(screen->_state2->SelectedIndex(), 1);

  // The player becomes the lord: the empty seats show the lord's page, the buttons the lord's.
  bed_.Push("SlgCentralCastleNobilityNotify", R"({"List": [)" + Seat(1, 1, self_, true) + "]}");
  // The screen stays open, so these steps prove that it takes in a new push by itself.
  view_.Rest(0.1f);
  // The second push replaces the whole list. This cell held d1 before and is now empty, seen by
  // the lord.
  EXPECT_EQ(Cell(content._list1, 0)->_state->SelectedIndex(), 1);
  EXPECT_EQ(Cell(content._list3, 0)->_state->SelectedIndex(), 1);
  EXPECT_EQ(screen->_state2->SelectedIndex(), 0);
  EXPECT_EQ(content._king->_loader->Content()->Url().empty(), false);  // the lord's hero skin

  Tap(screen->_btnRight);
  EXPECT_EQ(screen->_state->SelectedIndex(), 1);
  Tap(screen->_btnLeft);
  EXPECT_EQ(screen->_state->SelectedIndex(), 0);
}

// The lord's skin and a holder's head open that player's profile; an empty seat opens none.
TEST_F(CentralCastleTest, AHoldersSkinOrHeadOpensItsProfileAndAnEmptySeatOpensNone) {
  std::vector<std::pair<std::string, std::int32_t>> opened;
  // A recorder takes the place of the profile window, so the test sees which uid and region a tap
  // asks for.
  WorldScreenServices::Get().openPlayerInfo = [&opened](const std::string& uid, std::int32_t region) {
    opened.emplace_back(uid, region);
  };
  bed_.Push("SlgCentralCastleNobilityNotify", R"({"List": [)" + Seat(1, 1, "lord", true) + "," + Seat(2, 1, "d1", true) + "]}");
  auto screen = Open<SlgCentralCastleDialog>();
  ASSERT_NE(screen, nullptr);
  auto& content = *screen->_content;
  ASSERT_TRUE(content._king && content._king->_loader && content._king->_loader->Content() && content._king->_head);
  UnitSlgPositionItem* duke = Cell(content._list1, 0);
  UnitSlgPositionItem* empty = Cell(content._list1, 1);
  ASSERT_TRUE(duke && duke->_head && empty && empty->_head);
  // An empty uid in this table means that the tap must open no profile.
  const std::vector<std::pair<std::string, platform::GObject*>> taps = {
      {"lord", content._king->_loader->Content()}, {"lord", content._king->_head}, {"d1", duke->_head}, {"", empty->_head}};
  for (const auto& [uid, control] : taps) {
    // Cleared before the tap, so the count below belongs to this control alone.
    opened.clear();
    control->FireClick();
    view_.Rest(0.1f);
    if (uid.empty()) {
      EXPECT_TRUE(opened.empty()) << "an empty seat";
    } else {
      ASSERT_EQ(opened.size(), 1u) << uid;
      // Region 2 is the fixed regionID that Seat() writes.
      EXPECT_EQ(opened[0], std::make_pair(uid, 2)) << uid;
    }
  }
}

TEST_F(CentralCastleTest, WorshipAtTheLimitShowsTheTipAndSendsNothingAndAPendingHolderIsNotWorshipped) {
  bed_.Push("SlgCentralCastleNobilityNotify",
            R"({"List": [)" + Seat(1, 1, "lord", true) + "," + Seat(2, 1, "d1", true) + "," + Seat(2, 2, "d2", false) + "]}");
  auto screen = Open<SlgCentralCastleDialog>();
  ASSERT_NE(screen, nullptr);
  config::ParameterTable::CentralCastleWorshipTimes = 3;
  auto& times = bed_.Agent().Get<worldmap::SlgData>().PlayerInfo.CentralCastleWorshipTimes;
  // Three worships used out of a limit of three: the next one is refused with the tip.
  times.SetValue(3);
  EXPECT_EQ(NextTip([&] { Tap(Cell(screen->_content->_list1, 0)->_btnLike); }), "CommendationOperateTips5");
  Tap(Cell(screen->_content->_list1, 1)->_btnLike);  // pending
  view_.Rest(0.1f);
  // Covers both taps above, the one at the limit and the one on the pending holder.
  EXPECT_EQ(Received("SlgCentralCastleWorshipRequest"), 0u);
  // Two of three used leaves one, so the same button now sends its request.
  times.SetValue(2);
  Tap(Cell(screen->_content->_list1, 0)->_btnLike);
  // The request reaches the server only as the loop runs, so the loop is stepped until it is
  // counted.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgCentralCastleWorshipRequest") == 1; }));
  auto sent = bed_.Sent<pbproto::SlgCentralCastleWorshipRequest>("SlgCentralCastleWorshipRequest");
  ASSERT_EQ(sent.size(), 1u);
  // TearDown does not reset this static limit, so the test puts it back itself.
  config::ParameterTable::CentralCastleWorshipTimes = 0;
}

TEST_F(CentralCastleTest, AHistoryWithoutClanOrTimeShowsAnEmptyClanAndTheDateOfUnixZero) {
  auto record = Open<SlgCommendationOccupyRecordDialog>();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(Received("SlgCentralCastleHistoryRequest"), 1u);
  // The first record has neither clan nor time and the second has no player, so both kinds of
  // missing field pass through the cell in one push.
  bed_.Push(
      "SlgCentralCastleHistoryNotify",
      R"({"List": [{"Round": 1, "Player": {"PlayerUid": "p", "PlayerName": "Cy", "decoration": "", "LastOnlineTime": 0, "Force": 1, "RegionID": 1, "RegionName": ""}},
                         {"Round": 2, "ClanName": "Nine", "Time": 86400}]})");
  view_.Rest(0.1f);
  ASSERT_EQ(record->_list->NumItems(), 2);
  auto* first = dynamic_cast<SlgCommendationOccupyRecordItem*>(record->_list->GetChildAt(0));
  auto* second = dynamic_cast<SlgCommendationOccupyRecordItem*>(record->_list->GetChildAt(1));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->_state->SelectedIndex(), 1);
  EXPECT_EQ(first->_txtName->Text(), "Cy");
  EXPECT_EQ(first->_txtClanName->Text(), "");
  // The expected text comes from the same helper as the screen's, which keeps the test independent
  // of the date format.
  EXPECT_EQ(first->_txtDesc->Text(), player::UITextHelper::GetDateHHMMSS(0));
  EXPECT_EQ(second->_txtClanName->Text(), "Nine");
  EXPECT_EQ(second->_txtDesc->Text(), player::UITextHelper::GetDateHHMMSS(86400));
}

TEST_F(CentralCastleTest, TheAnnouncementPagesFollowTheSeasonAndThePolicyTimesAndTheAllianceAddsACell) {
  // Read once, so the offsets of the cases refer to one moment. The margins of ten seconds and
  // more leave room for the time the test takes.
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  PushLordPopup(Policy(now + 600, now + 1200, false));
  auto ad = Open<SlgCommendationAdvertisementDialog>();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->_txtName->Text(), "Lord Bo");
  EXPECT_EQ(ad->_txtServer->Text(), "S4");
  // SetUp chose season 99, which is no alliance season: page 4 and no reward, although the policy
  // itself is still open.
  EXPECT_EQ(ad->_state->SelectedIndex(), 4);  // outside alliance seasons
  EXPECT_TRUE(ad->_items.empty());
  ui::UIHelper::CloseDialog("SlgCommendationAdvertisementDialog", true);
  view_.Rest(0.1f);

  config::ParameterTable::SlgUnionSeason = 0;  // alliance seasons from now on
  // The page follows the two times: 0 before ExpireAt, 3 between ExpireAt and ResetAt, 1 after
  // ResetAt. The number of cells depends on the alliance alone, with 2 for the lord's own and 1
  // otherwise.
  struct Case {
    const char* name;
    std::int64_t expireAt, resetAt;
    bool sameUnion;
    int page;
    std::size_t cells;
  } cases[] = {{"open, outside the lord's alliance", now + 600, now + 1200, false, 0, 1},
               {"expired, not yet reset, inside", now - 10, now + 1200, true, 3, 2},
               {"reset", now - 100, now - 10, true, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PushLordPopup(Policy(c.expireAt, c.resetAt, c.sameUnion));
    auto dialog = Open<SlgCommendationAdvertisementDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->_state->SelectedIndex(), c.page);
    EXPECT_EQ(dialog->_items.size(), c.cells);
    EXPECT_EQ(dialog->_list->NumItems(), static_cast<int>(c.cells));
    ASSERT_GE(dialog->_items.size(), 1u);
    EXPECT_EQ(dialog->_items[0].ID(), 201);
    // Closed before the next case, so that its page is read by a new opening and not left over
    // from this one.
    ui::UIHelper::CloseDialog("SlgCommendationAdvertisementDialog", true);
    view_.Rest(0.1f);
  }
  EXPECT_GE(Received("SlgCentralCastleLordPopupRequest"), 1u);

  // The claim sends the shown policy.
  PushLordPopup(Policy(now + 600, now + 1200, false));
  auto claim = Open<SlgCommendationAdvertisementDialog>();
  ASSERT_NE(claim, nullptr);
  Tap(claim->_getBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgPolicyAwardReceiveRequest") == 1; }));
  // The id comes from the pushed policy, so the claim names what the dialog shows.
  EXPECT_EQ(bed_.Sent<pbproto::SlgPolicyAwardReceiveRequest>("SlgPolicyAwardReceiveRequest")[0].Id, 7);
}

}  // namespace central_castle_test
}  // namespace mapscreens
