/*
 * Opens the decoration dialog against a local server, taps its controls and checks what the page,
 * the player preview and the sent requests make of it. The fixture loads a small decoration table,
 * builds the dialog's UI package by hand, logs a player in and waits for her decorations before a
 * test body runs. The table and the two HeadBoxInfo hooks are process-wide, so SetUp fills them
 * and TearDown empties them again. Wearing takes a round trip: a tap sends a request, and the
 * tests step the loop until the changed profile has come back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/DecorationTable.h"
#include "core/GameAgent.h"
#include "net/ServerTime.h"
#include "net/messages/Codec.h"
#include "net/messages/decoration.pb.h"
#include "net/messages/player.pb.h"
#include "net/testing/SentRequests.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/DecorationData.h"
#include "social/profile/HeadBoxDialog.h"
#include "social/profile/UnitHead.h"
#include "social/testing/SocialScreenKit.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/IconLoader.h"

namespace social {
namespace {

using T = pbproto::DecorationType;

// Leaves the third argument of the shared Part empty; the url is passed for lists, where it names
// the component their items are built from.
platform::ObjectDesc BoxPart(std::string name, std::string type, std::string url = {}) {
  return screen_kit::Part(std::move(name), std::move(type), {}, std::move(url));
}

// The head page is the one built with title false. The other four get the extra controllers, the
// time and attribute texts and the two inner tab buttons, whether or not a test uses them on that
// page.
platform::ObjectDesc BoxPageDesc(std::string name, bool title) {
  platform::ObjectDesc page = BoxPart(std::move(name), "component");
  platform::ObjectDesc use = BoxPart("use", "component");
  // The tests read these pages as 0 not owned, 1 owned and 2 worn.
  use.controllers.push_back({"state", {"0", "1", "2"}});
  use.children = {BoxPart("useBtn", "button")};
  page.children = {BoxPart("name", "text"), BoxPart("desc", "text"), use, BoxPart("list", "list", UnitHeadSelect::ComponentUrl)};
  if (title) {
    page.controllers = {{"type", {"0", "1"}}, {"showState", {"0", "1"}}, {"page", {"0", "1"}}};
    for (const char* t : {"showProp", "limitTime"}) page.children.push_back(BoxPart(t, "text"));
    page.children.push_back(BoxPart("attrList", "list", "ui://HeadBox/AttrLine"));
    page.children.push_back(BoxPart("tab1", "button"));
    page.children.push_back(BoxPart("tab2", "button"));
  }
  return page;
}

// Four header lines come before the data, so a test appends rows alone. There are 13 columns and
// each row below has 12 commas, also where its last values are empty: title 31 has 5 under Attack
// and its text in the last column, AdditionTypeDes.
constexpr const char* kDecorationHead =
    "ID,Type,Name,Desc,SeasonId,Icon,IconSelected,CardFrame,Attack,HPMax,ExpireType,ExpireValue,AdditionTypeDes\n"
    "int32,DecorationType,string,string,int32,string,string,string,double,double,DecorationExpireType,string,string\n"
    "a,b,c,d,e,f,g,h,i,j,k,l,m\n,,,,,,,,,,,,\n";

// The decoration screen of a package built here against the local server (headbox.json:
// Ann wears head 11, frame 21 and title 31; she owns 11, a new 13, 21, title 31 for 36
// hours, title 32 for 90 minutes and a new warfare title 71; wearing 13 or 71 answers the
// changed profile). Head 12 is unowned, head 14 belongs to season 2.
class HeadBoxDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The heads stand here in descending id order on purpose of the first test: keeping table
    // order with owned ones first would give 13, 11, 12, while the page is expected to list 11,
    // 13, 12.
    player::LoadCsvText(config::DecorationTable::Instance(), std::string(kDecorationHead) +
                                                                 "14,1,Later,Later head,2,ui://Head/h14,,,0,0,0,,\n"
                                                                 "13,1,Fox,Fox head,1,ui://Head/h13,ui://Head/s13,,0,0,0,,\n"
                                                                 "12,1,Bear,Bear head,1,ui://Head/h12,,,0,0,0,,\n"
                                                                 "11,1,Owl,Owl head,1,ui://Head/h11,,,0,0,0,,\n"
                                                                 "21,2,Ring,Ring frame,1,ui://Head/b21,,,0,0,0,,\n"
                                                                 "31,4,Hero,Hero title,1,ui://T/t31,,,5,0,0,,+5 attack\n"
                                                                 "32,4,Brief,Brief title,1,ui://T/t32,,,0,0,0,,\n"
                                                                 "41,3,Blue,Blue bubble,1,ui://C/c41,,,0,0,0,,\n"
                                                                 "71,7,Warlord,Warlord title,1,ui://T/w71,,,0,0,0,,\n");
    screen_kit::AddHeadPackage();
    UnitHeadSelect::Register();

    auto pkg = platform::UIPackage::AddPackage("HeadBox");
    platform::ObjectDesc cell;
    // state uses the same three values as the page's use part, and select is separate from it, so
    // a cell can be worn and selected at once.
    cell.controllers = {{"state", {"0", "1", "2"}}, {"select", {"0", "1"}}, {"isEmpty", {"0", "1"}}};
    cell.children = {BoxPart("icon", "loader"), BoxPart("time", "text")};
    pkg->AddComponentDesc("UnitHeadSelect", cell);
    platform::ObjectDesc attr;
    attr.controllers = {{"state", {"0", "1", "2"}}};
    attr.children = {BoxPart("attr", "text"), BoxPart("num", "text")};
    pkg->AddComponentDesc("AttrLine", attr);
    platform::ObjectDesc tab;
    // The tests read page 1 of redDot as a lit dot and page 0 as a dark one.
    tab.controllers = {{"redDot", {"0", "1"}}};
    pkg->AddComponentDesc("Tab", tab);

    platform::ObjectDesc info = BoxPart("playerInfo", "component");
    info.controllers = {{"state", {"0", "1"}}, {"switchState", {"0", "1"}}};
    platform::ObjectDesc label = BoxPart("campLabel", "component");
    label.children = {BoxPart("level", "text"), BoxPart("name", "text"), BoxPart("frame", "loader")};
    platform::ObjectDesc player = BoxPart("player", "component");
    // Takes its layout from UnitHead's component instead of listing children here; the tests read
    // its icon, head box and title icon as the preview.
    player.src = UnitHead::ComponentUrl;
    info.children = {BoxPart("switchBtn", "button"),
                     BoxPart("icon", "loader"),
                     BoxPart("playerName", "text"),
                     BoxPart("fight", "text"),
                     label,
                     player};
    platform::ObjectDesc widget = BoxPart("widget", "component");
    // One page for each tab, in the order of the pages below: 0 head, 1 frame, 2 bubble, 3 title,
    // 4 card.
    widget.controllers.push_back({"page", {"0", "1", "2", "3", "4"}});
    widget.children = {BoxPart("btnList", "list", "ui://HeadBox/Tab"),
                       info,
                       BoxPageDesc("headPage", false),
                       BoxPageDesc("framePage", true),
                       BoxPageDesc("bubblePage", true),
                       BoxPageDesc("titlePage", true),
                       BoxPageDesc("cardPage", true)};
    platform::ObjectDesc dialog;
    dialog.children = {BoxPart("backBtn", "button"), widget};
    pkg->AddComponentDesc("HeadBoxDialog", dialog);

    // The template row and the dialog type are both registered under the name that Open() passes;
    // the dialog needs both to be found and created.
    screen_kit::AddDialogRows(bed_, "HeadBox", {{"HeadBoxDialog", "HeadBoxDialog"}});
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<HeadBoxDialog>("HeadBoxDialog")});
    player::PlayerTestBed::LoadTexts("LimitTimeFormat,left {0}\n");
    // Fixed answers in place of the camp and clan lookups, so the plate reads level "7" and, for
    // clan Owls, "[Owls]Ann".
    HeadBoxInfo::campLevel = [] { return 7; };
    HeadBoxInfo::clanAndPlayerName = [](std::string_view clan, std::string_view name) {
      return "[" + std::string(clan) + "]" + std::string(name);
    };
    bed_.Agent().Get<DecorationData>();  // the node hears the login's decoration push
    bed_.LogIn("t-ann");
    // Six is the number of decorations Ann owns: 11, 13, 21, 31, 32 and 71. If they never arrive,
    // the fatal failure ends SetUp and gtest skips the test body, but TearDown still runs.
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Agent().Get<DecorationData>().infolist.size() == 6; }));
    // The titles 31 and 32 expire 36 hours and 90 minutes after this server time.
    bed_.Agent().Get<net::ServerTime>().SetServerTime(1'800'000'000'000'000'000LL);
  }
  // The hooks are static and the table is a singleton, so they outlive the fixture; left set, they
  // would leak into the next test of the same process.
  void TearDown() override {
    HeadBoxInfo::campLevel = nullptr;
    HeadBoxInfo::clanAndPlayerName = nullptr;
    config::DecorationTable::Instance().Unload();
  }

  // Steps the loop until the open task is done. It returns null when the task doesn't finish,
  // without touching Result(), so callers assert on the pointer before they use it.
  std::shared_ptr<HeadBoxDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<HeadBoxDialog>("HeadBoxDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Settles the loop first, so a request still on its way is counted too. The result holds the
  // requests of that name since the fixture's server started, not just those since the last call.
  template <class M>
  std::vector<M> Sent(const char* name) {
    bed_.Loop().Settle();
    return net::SentOf<M>(bed_.Loop().Server(), name);
  }
  static void Tap(platform::GObject* button) { ui::testkit::Tap(button); }
  static std::vector<std::int32_t> Ids(const HeadPage& page) { return page._ids; }
  // Null when the item is not a UnitHeadSelect. The index is the position in the list, which
  // matches the position in _ids, not a decoration id.
  static UnitHeadSelect* Cell(const HeadPage& page, int index) {
    return dynamic_cast<UnitHeadSelect*>(page._list->GetItemAt(index));
  }
  static std::string Url(const std::shared_ptr<widget::IconLoader>& loader) { return loader->Content()->Url(); }
  // Goes through the tab's button, as a player would, so the button list, the page controller and
  // pageIndex are tested together.
  void TapTab(HeadBoxDialog& dialog, int index) { Tap(dialog._btnList->GetItemAt(index)); }

  // gtest constructs a new fixture for each test, so the login, the server's answers and the
  // recorded requests start afresh every time.
  player::PlayerTestBed bed_{{"testdata/server/headbox.json"}};
};

// Follows two values through looking and wearing: _ID is the head being shown and moves with a tap
// on a cell, while _UsedID is the worn head and moves when the server has answered.
TEST_F(HeadBoxDialogTest, TheHeadTabListsOwnedFirstMarksNewReadAndWearsOnce) {
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_headPage, nullptr);
  HeadPage& page = *dialog->_headPage;
  EXPECT_EQ(dialog->pageIndex, 0);
  // Season 2's head is unlisted; owned 11 and 13 before unowned 12.
  EXPECT_EQ(Ids(page), (std::vector<std::int32_t>{11, 13, 12}));
  // Opening selects the worn head, which is why the use part stands at 2 before any tap.
  EXPECT_EQ(page._ID, 11);
  EXPECT_EQ(page._state->SelectedIndex(), 2);
  EXPECT_EQ(page._name->Text(), "Owl");
  // The new head 13 is marked read in one request on opening.
  const auto reads = Sent<pbproto::DecorationReadRequest>("DecorationReadRequest");
  // Guards front() below. Title 71 is new as well but is not in this first request; the titles
  // test finds its tab's dot still lit after opening.
  ASSERT_FALSE(reads.empty());
  EXPECT_EQ(reads.front().DecorationIDList, (std::vector<std::int32_t>{13}));
  // The cells: worn, owned, not owned; the still image where the row has one.
  ASSERT_NE(Cell(page, 2), nullptr);
  EXPECT_EQ(Cell(page, 0)->state->SelectedIndex(), 2);
  EXPECT_EQ(Cell(page, 1)->state->SelectedIndex(), 1);
  EXPECT_EQ(Cell(page, 2)->state->SelectedIndex(), 0);
  // Selection follows _ID, here the worn head 11 in cell 0.
  EXPECT_EQ(Cell(page, 0)->select->SelectedIndex(), 1);
  EXPECT_EQ(Url(Cell(page, 1)->_icon), "ui://Head/s13");
  // The preview: the worn set, the plate from the camp level and the clan.
  HeadBoxInfo& info = *dialog->_playerInfo;
  EXPECT_EQ(info._playerName->Text(), "Ann");
  EXPECT_EQ(info._campLabel->_level->Text(), "7");
  EXPECT_EQ(info._campLabel->_name->Text(), "[Owls]Ann");
  // Page 1 on the head tab; the last test sees page 0 once the card tab is open.
  EXPECT_EQ(info._switchState->SelectedIndex(), 1);
  EXPECT_EQ(info._player->_icon->Url(), "ui://Head/h11");

  // An unowned head: shown and previewed, not owned, and wearing sends nothing.
  Tap(Cell(page, 2));
  EXPECT_EQ(page._ID, 12);
  EXPECT_EQ(page._name->Text(), "Bear");
  EXPECT_EQ(page._desc->Text(), "Bear head");
  EXPECT_EQ(page._state->SelectedIndex(), 0);
  EXPECT_EQ(info._player->_icon->Url(), "ui://Head/h12");
  Tap(page._useBtn);
  // Sent settles the loop before it reads, so an empty result means that nothing was sent, not
  // that a request is still under way.
  EXPECT_TRUE(Sent<pbproto::PlayerInfoChangeRequest>("PlayerInfoChangeRequest").empty());

  // An owned head: one request, the selection cleared, then the worn one selected.
  Tap(Cell(page, 1));
  EXPECT_EQ(page._state->SelectedIndex(), 1);
  Tap(page._useBtn);
  // Checked before the loop is stepped again: the selection is 0 only between the tap and the
  // answer, which then selects the newly worn head.
  EXPECT_EQ(page._ID, 0);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page._UsedID == 13; }));
  const auto wears = Sent<pbproto::PlayerInfoChangeRequest>("PlayerInfoChangeRequest");
  ASSERT_EQ(wears.size(), 1u);
  EXPECT_EQ(wears[0].reqType, pbproto::PlayerInfoChangeRequestType::PlayerInfoChangeHeadIcon);
  EXPECT_EQ(wears[0].param1(), 13);
  EXPECT_EQ(page._ID, 13);
  EXPECT_EQ(page._state->SelectedIndex(), 2);
  EXPECT_EQ(Cell(page, 1)->state->SelectedIndex(), 2);
  EXPECT_EQ(info._player->_icon->Url(), "ui://Head/h13");
}

// The decoration table loaded again while the head tab shows: the list drawn again shows the new
// load's rows (head 13's still image), and a head the reload took away keeps its cell as drawn.
TEST_F(HeadBoxDialogTest, TheHeadsDrawnAfterAReloadReadTheNewRows) {
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  HeadPage& page = *dialog->_headPage;
  ASSERT_EQ(Ids(page), (std::vector<std::int32_t>{11, 13, 12}));
  ASSERT_EQ(Url(Cell(page, 1)->_icon), "ui://Head/s13");
  // The rows both reloads share, so head 13 is the only difference: first it has another still
  // image, then it has no row at all.
  const std::string kept = "11,1,Owl,Owl head,1,ui://Head/h11,,,0,0,0,,\n12,1,Bear,Bear head,1,ui://Head/h12,,,0,0,0,,\n";
  player::LoadCsvText(config::DecorationTable::Instance(),
                      kDecorationHead + kept + "13,1,Fox,Fox head,1,ui://Head/h13,ui://Head/s13b,,0,0,0,,\n");
  // Draws the cells again from the ids the page already holds, without reopening it, so cell 1
  // still stands for head 13.
  page._list->RefreshVirtualList();
  EXPECT_EQ(Url(Cell(page, 1)->_icon), "ui://Head/s13b");
  player::LoadCsvText(config::DecorationTable::Instance(), kDecorationHead + kept);
  page._list->RefreshVirtualList();
  // The first reload's s13b, not the original s13, shows that the second drawing left the cell
  // untouched.
  EXPECT_EQ(Url(Cell(page, 1)->_icon), "ui://Head/s13b") << "no row any more: the cell stays as drawn";
}

// One TitlePage serves two decoration types: its inner tab 0 lists type 4 and tab 1 lists type 7,
// and the type in force decides which request wearing sends.
TEST_F(HeadBoxDialogTest, TitlesShowTheirTimeLeftAndWarfareTitlesWearWithTheirOwnRequest) {
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  TitlePage& page = *dialog->_titlePage;
  // The warfare tab's new title lights the title tab's dot while the head tab is shown.
  ASSERT_NE(dialog->_tabReds[3], nullptr);
  EXPECT_EQ(dialog->_tabReds[3]->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_tabReds[1]->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_btnList->SelectedIndex(), 0);  // the opening tab is the selected button

  TapTab(*dialog, 3);
  EXPECT_EQ(dialog->pageIndex, 3);
  EXPECT_EQ(dialog->_btnList->SelectedIndex(), 3);
  EXPECT_EQ(dialog->_widget->GetController("page")->SelectedIndex(), 3);
  // Both titles are owned; 31 comes first and is selected because it is worn.
  EXPECT_EQ(Ids(page), (std::vector<std::int32_t>{31, 32}));
  EXPECT_EQ(page._ID, 31);
  EXPECT_EQ(page._showProp->Text(), "+5 attack");
  // One attribute line is expected for a row with Attack 5 and HPMax 0.
  ASSERT_EQ(page._attrDatas.size(), 1u);
  EXPECT_EQ(page._attrList->NumItems(), 1);
  EXPECT_EQ(page._stateCode, 2);
  // 36 hours read as 1.5 days; 90 minutes as hours, minutes and seconds.
  EXPECT_TRUE(page._limitTime->Visible());
  EXPECT_EQ(page._limitTime->Text(), "left 1.5天");
  Tap(Cell(page, 1));
  // 90 minutes are less than a day and read as 1 hour, 30 minutes and 0 seconds, two digits each;
  // "left" comes from the LimitTimeFormat text loaded in SetUp.
  EXPECT_EQ(page._limitTime->Text(), "left 01:30:00");
  EXPECT_EQ(page._stateCode, 1);

  // The inner warfare tab: nothing selected, warfare titles listed, worn with request 7.
  Tap(page._tab2->Content());
  EXPECT_EQ(page._page->SelectedIndex(), 1);
  EXPECT_EQ(page.DType(), T::DecorationWarfareTitle);
  EXPECT_EQ(page._type->SelectedIndex(), 1);
  // No warfare title is worn, so the page opens without a selection: showState is 0, _ID is 0 and
  // the time text of the title viewed before is hidden.
  EXPECT_EQ(page._showState->SelectedIndex(), 0);
  EXPECT_EQ(page._ID, 0);
  EXPECT_EQ(Ids(page), (std::vector<std::int32_t>{71}));
  EXPECT_FALSE(page._limitTime->Visible());
  // With nothing selected, a cell has to be tapped first to give the use button a title to wear.
  Tap(Cell(page, 0));
  Tap(page._useBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page._UsedID == 71; }));
  const auto wears = Sent<pbproto::PlayerInfoChangeRequest>("PlayerInfoChangeRequest");
  ASSERT_EQ(wears.size(), 1u);
  EXPECT_EQ(wears[0].reqType, pbproto::PlayerInfoChangeRequestType::PlayerInfoChangeWarfareTitle);
  EXPECT_EQ(wears[0].param1(), 71);
  EXPECT_EQ(page._ID, 71);
  EXPECT_EQ(dialog->_playerInfo->_player->_titleIcon->Content()->Url(), "ui://T/w71");
  // Back to the titles through their own tab.
  Tap(page._tab1->Content());
  EXPECT_EQ(page._page->SelectedIndex(), 0);
  EXPECT_EQ(page.DType(), T::DecorationTitle);
  // The list is filled again for the type in force; 71 is gone from it although it is now worn.
  EXPECT_EQ(Ids(page), (std::vector<std::int32_t>{31, 32}));
}

// Checks which choices reach the preview: a bubble leaves head and frame as worn, and the card tab
// brings up a preview with a switch button.
TEST_F(HeadBoxDialogTest, ABubbleLeavesTheHeadPreviewAndTheCardTabSwitchesThePreview) {
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  HeadBoxInfo& info = *dialog->_playerInfo;
  TapTab(*dialog, 2);
  TitlePage& bubbles = *dialog->_bubblePage;
  EXPECT_EQ(Ids(bubbles), (std::vector<std::int32_t>{41}));
  Tap(Cell(bubbles, 0));
  EXPECT_EQ(bubbles._name->Text(), "Blue");
  // Ann doesn't own bubble 41, so it can be selected and read but stands at 0.
  EXPECT_EQ(bubbles._state->SelectedIndex(), 0);
  // Still the worn head 11, and below it the worn frame 21, after the bubble was tapped.
  EXPECT_EQ(info._player->_icon->Url(), "ui://Head/h11");
  EXPECT_EQ(Url(info._player->_headBoxIcon), "ui://Head/b21");
  TapTab(*dialog, 4);
  EXPECT_EQ(info._switchState->SelectedIndex(), 0);
  EXPECT_EQ(info._state->SelectedIndex(), 0);
  // The button flips the preview's state from 0 to 1 without leaving the card tab.
  Tap(info._switchBtn);
  EXPECT_EQ(info._state->SelectedIndex(), 1);
  Tap(dialog->_backBtn);
  // Closing finishes on the loop, so the test steps until the dialog is gone instead of checking
  // right after the tap.
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::ContainsDialog("HeadBoxDialog", true); }));
}

}  // namespace
}  // namespace social
