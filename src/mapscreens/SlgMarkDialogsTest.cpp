// The map-mark editor and list over the local server's world-map login: the marks come from the
// server's mark pushes, the editor's result goes to its opener's callback, the list's row actions
// send their requests through the mark node.
#include "mapscreens/SlgMarkDialog.h"
#include "mapscreens/SlgMarkListDialog.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ClanPermissionTable.h"
#include "config/SlgMarkTagTable.h"
#include "config/SlgUnionPermissionTable.h"
#include "config/rules/WorldMap.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/RealTime.h"
#include "data/params/WorldmapScreens.h"
#include "mapscreens/UnitShareTip.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/TimeHelper.h"
#include "net/messages/enums.pb.h"
#include "net/messages/slgmark.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/RichText.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/TapListItem.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgMarkData.h"
#include "worldmap/world/TilePosHelper.h"

namespace mapscreens {
namespace mark_test {

using worldmap::TilePosHelper;

// Sets up a player who leads both her clan and her alliance, with two tags in each group, and
// opens the real dialogs through UIHelper. The tests change global tables, parameters and clocks,
// so whatever a test alters has to be put back before the next one.
class MarkTest : public MapScreenTest {
 protected:
  void SetUp() override {
    camp::CampTestBed::AddPackageFile("SlgMark.json");
    UnitShareTip::Register();
    Install({{"SlgMarkDialog", "SlgMark", "SlgMarkDialog"}, {"SlgMarkListDialog", "SlgMark", "SlgMarkListDialog"}},
            {ui::MakeDialogType<SlgMarkDialog>("SlgMarkDialog"), ui::MakeDialogType<SlgMarkListDialog>("SlgMarkListDialog")});
    // Data rows begin at the fifth line, after the column names and three more header lines, which
    // are blank here. Group 1 gets Home and Farm, group 2 gets Rally and Keep, and the sub-numbers
    // follow the list positions, so cell 1 is tag 1.
    player::LoadCsvText(config::SlgMarkTagTable::Instance(),
                        "ID,SubID,Title,Icon\n\n\n\n1,0,Home,ui://p0\n1,1,Farm,ui://p1\n2,0,Rally,ui://c0\n2,1,Keep,ui://c1\n");
    // Three choices make 0 to 2 the range to which the editor limits Day.
    data::ClientParameterFields::SlgMarkTimeDay = {"Today", "Tomorrow", "In 2 days"};
    // With this value shared marks belong to the clan; a test sets it to 0 to switch to alliance
    // mode.
    config::ParameterTable::SlgUnionSeason = 1000;
    // The player leads her clan and her alliance (title 1 in both); Permit gives leaders the
    // right to share marks, or only another right.
    const std::string me = bed_.Agent().Get<player::PlayerData>().GetPlayerUID();
    bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": ")" + me + R"(", "ClanUid": "c-9"}})");
    // The player's own id has to be in both member lists, or the title that the permission rows
    // refer to would not be hers. The key for the title differs between the two messages.
    bed_.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": ")" + me + R"(", "titile": 1}]})");
    bed_.Push("SlgUnionPlayerBriefNotify",
              R"({"BriefInfo": {"UnionId": "u-1", "Mine": {"PlayerUid": ")" + me + R"(", "Title": 1}}})");
    Permit(true);
  }
  // The clan's and the alliance's permission rows: leaders may share marks (clan 11, alliance 7)
  // or, when not permitted, only change the decoration (5).
  void Permit(bool on) {
    // The last line is the one that matters: "1,11" gives title 1 the right to share marks, while
    // "1,5" keeps the title but gives it another right. Loading replaces the earlier rows, so a
    // test can switch back and forth.
    player::LoadCsvText(config::ClanPermissionTable::Instance(),
                        std::string("Title,Permission\nClanTitleType,ClanPermissionType\na,b\n,\n1,") + (on ? "11" : "5") + "\n");
    player::LoadCsvText(
        *view_.Version().SlgUnionPermissionTable(),
        std::string("Title,Permission\nUnionTitleType,UnionPermissionType\na,b\n,\n1,") + (on ? "7" : "5") + "\n");
  }
  void TearDown() override {
    config::ClanPermissionTable::Instance().Unload();
    // These are globals that outlive the test, so the values noted when the fixture was
    // constructed are written back.
    config::ParameterTable::SlgUnionSeason = unionSeason_;
    data::ClientParameterFields::SlgMarkTimeDay = days_;
    MapScreenTest::TearDown();
  }
  // Opens the editor for (12, -3) and records what it saves.
  std::shared_ptr<SlgMarkDialog> Edit(int showState) {
    // Cleared on every opening, so a value found later was saved by this editor and not by an
    // earlier one.
    saved_.reset();
    ui::UIHelper::OpenDialog<SlgMarkDialog>("SlgMarkDialog").Forget();
    // Opening is asynchronous: the loop has to step until the dialog shows before it can be
    // fetched and filled. The result may be null, which is why callers check it.
    bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("SlgMarkDialog"); });
    auto d = ui::UIHelper::GetDialog<SlgMarkDialog>();
    if (d)
      d->Assign(
          {12, -3}, [this](const worldmap::MarkData& m) { saved_ = m; }, showState);
    return d;
  }
  std::shared_ptr<SlgMarkListDialog> List() {
    ui::UIHelper::OpenDialog<SlgMarkListDialog>("SlgMarkListDialog").Forget();
    bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("SlgMarkListDialog"); });
    auto d = ui::UIHelper::GetDialog<SlgMarkListDialog>();
    if (d) d->Assign();
    return d;
  }
  // For saves that are refused: returns the tip that the tap brings up. Saves meant to succeed tap
  // the button directly, as they show no tip.
  std::string Save(SlgMarkDialog& d) {
    return NextTip([&] { Tap(d._save); });
  }
  // Builds the JSON of one mark for the server pushes. The description goes in unescaped, so it
  // must not contain quotes or backslashes. An end of 0 stands for no end time.
  static std::string Mark(int tile, bool top, int tag, const char* desc, std::int64_t end) {
    return R"({"TileIndex": )" + std::to_string(tile) + R"(, "IsTop": )" + (top ? "true" : "false") + R"(, "Tag": )" +
           std::to_string(tag) + R"(, "Desc": ")" + desc + R"(", "MarkTime": )" + std::to_string(end) + R"(, "UpdateTime": 1})";
  }
  worldmap::SlgMarkData& Marks() { return bed_.Agent().Get<worldmap::SlgMarkData>(); }
  std::vector<std::string> Titles(SlgMarkListDialog& d) {
    std::vector<std::string> out;
    // Reads the list dialog's row data, not its drawn cells, so the order can be checked apart
    // from the drawing.
    for (const auto& row : d.showInfo) out.push_back(row.info->Desc);
    return out;
  }
  // The store's own order of its marks' texts.
  static std::vector<std::string> StoreOrder(const worldmap::SlgUnitsStore<std::int32_t, pbproto::SlgMarkInfo>& store,
                                             bool pinned) {
    std::vector<std::string> out;
    // The order is read from the store itself, so the tests don't depend on how it arranges its
    // tiles.
    for (const auto& [tile, mark] : store) {
      if (mark->IsTop == pinned) out.push_back(mark->Desc);
    }
    return out;
  }

  std::optional<worldmap::MarkData> saved_;
  // Member initialisers run before SetUp, so this and days_ still catch the values from before the
  // fixture changes them.
  std::int32_t unionSeason_ = config::ParameterTable::SlgUnionSeason;
  std::vector<std::string> days_ = data::ClientParameterFields::SlgMarkTimeDay;
  // x takes the high 16 bits and y the low 16. For (12, -3) that is 786432 + 65533 = 851965.
  // Without the mask, the sign bits of -3 would overwrite the x half.
  static constexpr std::int32_t kTile = (12 << 16) | (0xFFFF & -3);
};

// Runs a personal mark through the text checks in turn: blank text, text that is too long, then
// padded text that is saved.
TEST_F(MarkTest, TheEditorTrimsTheTextRefusesBlanksAndCutsTheTwentyFirstCharacter) {
  auto d = Edit(-1);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_pos->Text(), "at 12:-3");
  // The player has the permission and no kind was asked for, so she may choose between the two.
  EXPECT_EQ(d->_page->SelectedIndex(), 0);
  EXPECT_EQ(d->_typeList->NumItems(), 2);
  EXPECT_EQ(d->_combList->NumItems(), 3);
  d->_input->Type("   ");
  EXPECT_EQ(Save(*d), "MarkDescEmpty");
  EXPECT_FALSE(saved_);
  // The letters a to u are 21 characters, one more than allowed, so the u is cut and the tip
  // appears while typing, before any save.
  EXPECT_EQ(NextTip([&] { d->_input->Type("abcdefghijklmnopqrstu"); }), "ChatMaxTip");
  EXPECT_EQ(d->_input->Text(), "abcdefghijklmnopqrst");
  d->_input->Type("  Wood camp  ");
  Tap(d->_save);
  ASSERT_TRUE(saved_);
  EXPECT_EQ(saved_->Desc, "Wood camp");
  EXPECT_EQ(saved_->MarkType, pbproto::MarkType::MarkTypPerson);
  // A personal mark is saved without an end time, although the three time boxes exist.
  EXPECT_EQ(saved_->MarkTime, 0u);
  EXPECT_EQ(saved_->Tag, 0);
  // The dialog needs a couple of frames to disappear after the save.
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("SlgMarkDialog"));
}

TEST_F(MarkTest, ASharedMarkNeedsThePermissionAndAFutureEndTimeAndIsOfTheAllianceInAllianceMode) {
  // Must come before the opening, because Assign reads the permission once and keeps it.
  Permit(false);
  auto d = Edit(-1);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_page->SelectedIndex(), 1);  // may not switch the kind
  d = Edit(1);
  // Valid text is needed here: blank text would be refused first, and the permission would not be
  // reached.
  d->_input->Type("Rally here");
  EXPECT_EQ(Save(*d), "ClanNotPermisson");
  Permit(true);
  // The editor is filled again so that it picks up the permission just granted.
  d = Edit(1);
  d->_input->Type("Rally here");
  // Today at 00:00 has passed.
  EXPECT_EQ(Save(*d), "SlgMarkTimeTip");
  // Tomorrow at 06:30, tag 1 of the shared group, pinned.
  auto* day = Child<platform::GComboBox>(d->_combList, 0, "comb");
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(day->Items(), (std::vector<std::string>{"Today", "Tomorrow", "In 2 days"}));
  EXPECT_EQ(Child<platform::GComboBox>(d->_combList, 1, "comb")->Items().size(), 24u);
  EXPECT_EQ(Child<platform::GComboBox>(d->_combList, 2, "comb")->Items().size(), 60u);
  // Each pick runs the box's change handler, which puts 1, 6 and 30 into Day, Hour and Minute. The
  // positions equal the values because the hours and minutes are listed from 0.
  day->Pick(1);
  Child<platform::GComboBox>(d->_combList, 1, "comb")->Pick(6);
  Child<platform::GComboBox>(d->_combList, 2, "comb")->Pick(30);
  ASSERT_TRUE(ui::testkit::TapListItem(d->_type2List, 1));
  d->_top->SetSelected(true);
  Tap(d->_save);
  ASSERT_TRUE(saved_);
  EXPECT_EQ(saved_->MarkType, pbproto::MarkType::MarkTypeClan);
  EXPECT_EQ(saved_->MarkTime, static_cast<std::uint32_t>(net::TimeHelper::GetTimeDayAndHourAndMin(1, 6, 30)));
  EXPECT_EQ(saved_->Tag, 1);
  EXPECT_TRUE(saved_->IsTop);
  // Switches to alliance mode. The permission now comes from the alliance row, which Permit(true)
  // filled along with the clan's.
  config::ParameterTable::SlgUnionSeason = 0;
  d = Edit(1);
  d->_input->Type("Union rally");
  // The day after tomorrow lies ahead at whatever hour the test runs, so the end-time check
  // passes.
  Child<platform::GComboBox>(d->_combList, 0, "comb")->Pick(2);
  Tap(d->_save);
  ASSERT_TRUE(saved_);
  EXPECT_EQ(saved_->MarkType, pbproto::MarkType::MarkTypeUnion);
}

TEST_F(MarkTest, AnExistingMarkPreFillsTextTagPinAndAnEndTimeWithinTheDayChoices) {
  // Day 2 is the last of the three choices, so it is shown without being limited.
  const std::int64_t end = net::TimeHelper::GetTimeDayAndHourAndMin(2, 7, 45);
  bed_.Push("ClanSlgMarkNotify", R"({"isInit": true, "infoList": [)" + Mark(kTile, true, 1, "Keep", end) + "]}");
  bed_.Loop().StepFrames(1);
  auto d = Edit(1);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_input->Text(), "Keep");
  EXPECT_EQ(d->Day, 2);
  EXPECT_EQ(d->Hour, 7);
  EXPECT_EQ(d->Minute, 45);
  EXPECT_EQ(d->Tag, 1);
  EXPECT_EQ(d->_type2List->SelectedIndex(), 1);
  EXPECT_TRUE(d->_top->Selected());
  // Checks the drawn box and not just the field: the boxes are drawn after the mark has been
  // copied in, so they show its day.
  EXPECT_EQ(Child<platform::GComboBox>(d->_combList, 0, "comb")->SelectedIndex(), 2);
  // Saving without touching anything keeps the tag and the pin.
  Tap(d->_save);
  ASSERT_TRUE(saved_);
  EXPECT_EQ(saved_->Tag, 1);
  EXPECT_TRUE(saved_->IsTop);
  // The end falls on a full minute, so splitting it into day, hour and minute and joining them
  // again gives the same second.
  EXPECT_EQ(saved_->MarkTime, static_cast<std::uint32_t>(end));
  // A personal mark without an end time gives the first day choice, not a negative one.
  bed_.Push("SlgMarkNotify", R"({"isInit": true, "infoList": [)" + Mark(kTile, false, 0, "Mine", 0) + "]}");
  // An empty full list takes the shared mark off the tile, leaving the personal one for the editor
  // to find.
  bed_.Push("ClanSlgMarkNotify", R"({"isInit": true, "infoList": []})");
  bed_.Loop().StepFrames(1);
  d = Edit(-1);
  EXPECT_EQ(d->_input->Text(), "Mine");
  // An end of 0 lies thousands of days before today, and the negative day count is raised to 0.
  EXPECT_EQ(d->Day, 0);
}

TEST_F(MarkTest, TheListFiltersByTabPutsPinnedMarksFirstAndLeavesEndedSharedMarksOut) {
  const std::int64_t later = core::GameTime::UnixTimeSeconds() + 3600;
  bed_.Push("SlgMarkNotify", R"({"isInit": true, "infoList": [)" + Mark(1, true, 0, "P-top-a", 0) + "," +
                                 Mark(2, true, 1, "P-top-b", 0) + "," + Mark(3, false, 1, "P-farm", 0) + "," +
                                 Mark(4, false, 0, "P-home", 0) + "]}");
  // Of the four shared marks two are left out: C-ended, whose end is long past, and C-no-end,
  // which has none. The personal marks also have an end of 0, yet they stay in the list.
  bed_.Push("ClanSlgMarkNotify", R"({"isInit": true, "infoList": [)" + Mark(5, true, 0, "C-top", later) + "," +
                                     Mark(6, false, 1, "C-keep", later) + "," + Mark(7, false, 0, "C-ended", 100) + "," +
                                     Mark(8, true, 0, "C-no-end", 0) + "]}");
  bed_.Loop().StepFrames(1);
  ASSERT_TRUE(Marks().HaveRedDot);
  auto d = List();
  ASSERT_NE(d, nullptr);
  // Opening the list clears the red dot that the pushes had set.
  EXPECT_FALSE(Marks().HaveRedDot);
  // Pinned shared, pinned personal (last taken first), then unpinned personal and shared in store order.
  std::vector<std::string> want{"C-top"};
  auto pinned = StoreOrder(Marks().MarkList, true);
  // Pinned personal marks appear in reverse store order, hence the reverse iterators; the unpinned
  // ones below keep the store's order.
  want.insert(want.end(), pinned.rbegin(), pinned.rend());
  auto personal = StoreOrder(Marks().MarkList, false);
  want.insert(want.end(), personal.begin(), personal.end());
  want.push_back("C-keep");
  EXPECT_EQ(Titles(*d), want);
  // One pinned shared mark, two pinned and two unpinned personal ones and one unpinned shared mark
  // make six rows.
  EXPECT_EQ(d->_list->NumItems(), 6);
  ASSERT_TRUE(ui::testkit::TapListItem(d->_tab, 1));
  EXPECT_EQ(Titles(*d), (std::vector<std::string>{"C-top", "C-keep"}));
  ASSERT_TRUE(ui::testkit::TapListItem(d->_tab, 3));  // personal marks of tag 1
  auto tagged = Titles(*d);
  // Sorted because only the filter is checked here, not the order.
  std::sort(tagged.begin(), tagged.end());
  EXPECT_EQ(tagged, (std::vector<std::string>{"P-farm", "P-top-b"}));
  // Rows: a personal mark has no countdown; a shared row without the permission is locked.
  Permit(false);
  // Tapping the first tab draws the rows again, now without the permission. Row 0 is the shared
  // C-top and row 1 a personal mark, so the two can be compared page by page.
  ASSERT_TRUE(ui::testkit::TapListItem(d->_tab, 0));
  EXPECT_EQ(Page(d->_list, 0, "time"), 0);
  EXPECT_EQ(Page(d->_list, 0, "permission"), 1);
  EXPECT_EQ(Page(d->_list, 1, "time"), 1);
  EXPECT_EQ(Page(d->_list, 1, "candel"), 0);
  // C-top has tag 0 of the shared group, so it shows the icon of Rally and not that of Home, tag 0
  // of the personal group.
  EXPECT_EQ(Child<platform::GButton>(d->_list, 0, "markIcon")->Icon(), "ui://c0");
}

TEST_F(MarkTest, SharedMarksWhoseCountdownsEndTogetherLeaveTheListInOneFrame) {
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  // Six marks end together after one that stays: the redraw drops rows while they step.
  std::string marks = Mark(1, false, 0, "C-later", now + 3600);
  // The tag alternates between 0 and 1 with the tile number, so the ending rows include both
  // shared tags.
  for (int tile = 2; tile <= 7; ++tile) marks += "," + Mark(tile, false, tile % 2, "C-soon", now + 600);
  bed_.Push("ClanSlgMarkNotify", R"({"isInit": true, "infoList": [)" + marks + "]}");
  bed_.Loop().StepFrames(1);
  auto d = List();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_list->NumItems(), 7);
  // Lets the countdowns run for a frame while all the marks are still valid.
  bed_.Loop().StepFrames(1);
  // The clock passes the ends: each ending countdown asks for a redraw while the rows step.
  widget::TimeFieldClock::Set([now] { return now + 1200; });
  core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS() + 1200'000'000'000);
  bed_.Loop().StepFrames(2);
  // Both clocks are put back before the checks, so the shift does not reach later tests.
  core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS());
  widget::TimeFieldClock::Set({});
  EXPECT_EQ(Titles(*d), (std::vector<std::string>{"C-later"}));
  EXPECT_EQ(d->_list->NumItems(), 1);
}

TEST_F(MarkTest, RowButtonsPinDeleteAndEditThroughTheMarkNode) {
  // The text carries rich-text tags to check that a row shows them as plain characters.
  bed_.Push("SlgMarkNotify", R"({"isInit": true, "infoList": [)" + Mark(kTile, false, 1, "[b]Mine[/b]", 0) + "]}");
  bed_.Loop().StepFrames(1);
  auto d = List();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_list->NumItems(), 1);
  EXPECT_EQ(Child<platform::GTextField>(d->_list, 0, "title")->Text(), platform::EscapeRichText("[b]Mine[/b]"));
  EXPECT_EQ(Child<platform::GTextField>(d->_list, 0, "pos")->Text(), "12:-3");
  Tap(Child(d->_list, 0, "top"));
  // The number counts the requests sent since the start, so the pin, the deletion and the edit are
  // found at positions 0, 1 and 2.
  ASSERT_TRUE(bed_.WaitFor("EditSlgMarkRequest", 1));
  auto sent = bed_.Sent<pbproto::EditSlgMarkRequest>("EditSlgMarkRequest");
  EXPECT_EQ(sent[0].ActionType, pbproto::MarkActionType::MarkActionSetTop);
  // The mark was not pinned, so the tap asks for the opposite state.
  EXPECT_TRUE(sent[0].IsTop());
  EXPECT_EQ(sent[0].TileIndex, kTile);
  EXPECT_EQ(sent[0].MarkType, pbproto::MarkType::MarkTypPerson);
  Tap(Child(d->_list, 0, "del"));
  ASSERT_TRUE(bed_.WaitFor("EditSlgMarkRequest", 2));
  EXPECT_EQ(bed_.Sent<pbproto::EditSlgMarkRequest>("EditSlgMarkRequest")[1].ActionType, pbproto::MarkActionType::MarkActionDel);
  EXPECT_EQ(d->_list->NumItems(), 1);  // gone only with the server's push
  // Editing opens the editor on the personal kind, fixed; saving sends the edit.
  Tap(Child(d->_list, 0, "edit"));
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("SlgMarkDialog"); }));
  bed_.Loop().StepFrames(1);
  auto editor = ui::UIHelper::GetDialog<SlgMarkDialog>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->_state->SelectedIndex(), 0);
  // The player may share marks here, yet the kind is fixed, because the list opens the editor with
  // a given kind.
  EXPECT_EQ(editor->_page->SelectedIndex(), 1);
  editor->_input->Type("Renamed");
  Tap(editor->_save);
  ASSERT_TRUE(bed_.WaitFor("EditSlgMarkRequest", 3));
  const auto edit = bed_.Sent<pbproto::EditSlgMarkRequest>("EditSlgMarkRequest")[2];
  EXPECT_EQ(edit.ActionType, pbproto::MarkActionType::MarkActionEdit);
  EXPECT_EQ(edit.Desc(), "Renamed");
  // No tag was tapped in the editor: the 1 was copied from the mark, so renaming leaves the tag
  // unchanged.
  EXPECT_EQ(edit.Tag, 1);
  // An incremental push that names the tile as deleted removes the mark, and with it the row.
  bed_.Push("SlgMarkNotify", R"({"isInit": false, "infoList": [], "delList": [)" + std::to_string(kTile) + "]}");
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(d->_list->NumItems(), 0);
}

// The tag table loaded again while the editor is open: the tag lists' next drawing shows the new
// load's titles, and a tag the reload took away leaves its cell as it is.
TEST_F(MarkTest, TheTagListsDrawTheRowsOfAReloadedTagTable) {
  auto d = Edit(-1);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_type2List->NumChildren(), 2);
  // The new load renames both personal tags and keeps just one shared tag, so the second shared
  // cell has no row behind it.
  player::LoadCsvText(config::SlgMarkTagTable::Instance(),
                      "ID,SubID,Title,Icon\n\n\n\n1,0,Hall,ui://p0\n1,1,Field,ui://p1\n2,0,Muster,ui://c0\n");
  // Redraws the cells without setting their number again. Both lists still have two cells, since
  // the count is set in Assign, which does not run here.
  d->_typeList->RefreshVirtualList();
  d->_type2List->RefreshVirtualList();
  auto title = [](platform::GList* list, int i) {
    auto* button = dynamic_cast<platform::GButton*>(list->GetChildAt(i));
    return button ? button->Title() : std::string("<none>");
  };
  EXPECT_EQ(title(d->_typeList, 0), "Hall");
  EXPECT_EQ(title(d->_typeList, 1), "Field");
  EXPECT_EQ(title(d->_type2List, 0), "Muster");
  EXPECT_EQ(title(d->_type2List, 1), "Keep") << "no row any more: the cell is left as it is";
}

}  // namespace mark_test
}  // namespace mapscreens
