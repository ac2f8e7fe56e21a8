/*
 * Tests the own profile dialog end to end: a UI package is built in code, a local server answers
 * from JSON files, and the dialog is opened through the normal dialog manager. The fixture
 * registers the parts and dialogs and logs the player in; Open() then steps the bed's loop until
 * the dialog exists and has OnUpdate called per frame, so later server pushes reach the page. The
 * season name and sort tests need no dialog and call SeasonName and InfoPage::Sort directly. The
 * config values and the recorded tip texts are static, so SetUp and TearDown have to reset them
 * between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/params/SocialProfile.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/DecorationData.h"
#include "social/profile/PlayerMessageDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/testing/TapControl.h"
#include "widget/SharedCells.h"

namespace social {
namespace own_profile_test {

// Registered under "SystemTipDialog", this takes the place of the tip dialog and records what it
// is told to show, so a test can look for a tip without any tip layout.
class OwnProfileTipDialog : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override { texts.push_back(text); }
  std::string BindClassName() const override { return "OwnProfileTipDialog"; }
  // Static because the dialog manager makes the instance and the tests hold no pointer to it. The
  // texts outlive the dialog, which is why SetUp clears them.
  static inline std::vector<std::string> texts;
};

// A component part names the component it is made from in `src`, while a list names the component
// of its rows in `url`; a list therefore passes an empty `src` first.
platform::ObjectDesc OwnPart(std::string name, std::string type, std::string src = {}, std::string url = {}) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.src = std::move(src);
  d.url = std::move(url);
  return d;
}

// Fills just the four fields that the sort order depends on, plus nothing else, so a case reads as
// id, seat, power, rank.
pbproto::HeroDetailInfo Hero(std::int32_t id, std::int32_t seat, std::int64_t force, std::int32_t rank) {
  pbproto::HeroDetailInfo h;
  h.HeroID = id;
  h.Seat = seat;
  h.Force = force;
  h.Rank = rank;
  return h;
}

// Reduces a hero list to its ids, so that an expected order can be compared, and printed on
// failure, as plain numbers.
std::vector<std::int32_t> Ids(const std::vector<pbproto::HeroDetailInfo>& heroes) {
  std::vector<std::int32_t> ids;
  for (const auto& h : heroes) ids.push_back(h.HeroID);
  return ids;
}

// The own profile of a package built here against the local server (profile.json answers
// Ann's own detail: heroes 7 without a seat, 8 on seat 2 (rank 1), 9 on seat 1 (rank 4);
// player.json logs her in on season 2).
class PlayerMessageDialogTest : public ::testing::Test {
 protected:
  // The order matters: components and their classes are registered before the dialog types, and
  // the login comes last, when the texts and config it may lead to are in place.
  void SetUp() override {
    OwnProfileTipDialog::texts.clear();
    // These parameters are shared by the whole process. The copies taken here are put back in
    // TearDown, so other tests do not see the three season names.
    savedNames_ = config::ClientParameterTable::SeasonNames;
    savedShow_ = config::ClientParameterTable::PlayerSeasonBtnShow;
    config::ClientParameterTable::SeasonNames = {"Dawn", "Storm", "Frost"};
    auto pkg = platform::UIPackage::AddPackage("PlayerMessage");
    platform::ObjectDesc camp;
    // Part names are the bound field names without the leading underscore: "copyBtn" becomes
    // `_copyBtn`. A part renamed here would leave its field unbound.
    camp.children = {OwnPart("text", "text"), OwnPart("copyBtn", "button"), OwnPart("btnTips", "button")};
    pkg->AddComponentDesc("InfoCamp", camp);
    platform::ObjectDesc rank;
    rank.controllers = {{"rank", {"0", "1", "2", "3", "4"}}};
    rank.children = {OwnPart("rankText", "text")};
    pkg->AddComponentDesc("RoleRank", rank);
    platform::ObjectDesc season;
    for (const char* n : {"seasonName", "population", "populationCap", "cityLevel", "cityLevelCap"}) {
      season.children.push_back(OwnPart(n, "text"));
    }
    pkg->AddComponentDesc("PlayerSeasonInformation", season);
    platform::ObjectDesc info = OwnPart("infoPage", "component");
    info.children = {OwnPart("playerName", "text"), OwnPart("fight", "text"),
                     OwnPart("combo", "combobox"),  OwnPart("list", "list", {}, RoleRank::ComponentUrl),
                     OwnPart("planName", "text"),   OwnPart("seasonText", "text"),
                     OwnPart("numLike", "text"),    OwnPart("clanName", "text")};
    // The parts count from 1 to 4, while the page's InfoType counts from 0 to 3.
    for (int i = 1; i <= 4; ++i)
      info.children.push_back(OwnPart("info" + std::to_string(i), "component", InfoCamp::ComponentUrl));
    platform::ObjectDesc forces;
    forces.children = {OwnPart("force", "text"), OwnPart("force1", "text"), OwnPart("force2", "text")};
    pkg->AddComponentDesc("Unit_OutPutList", forces);
    // Ties the class to the component's address, so that the "forceTips" part is made as a
    // Unit_OutPutList and can be bound to the page's typed field.
    widget::Unit_OutPutList::Register("ui://PlayerMessage/Unit_OutPutList");
    info.children.push_back(OwnPart("forceTips", "component", "ui://PlayerMessage/Unit_OutPutList"));
    platform::ObjectDesc widget = OwnPart("widget", "component");
    widget.controllers = {{"page", {"0", "1"}}, {"branch", {"0", "1"}}};
    widget.children = {OwnPart("seasonBtn", "button"), info, OwnPart("settingPage", "component"),
                       OwnPart("seasonInformation", "component", PlayerSeasonInformation::ComponentUrl)};
    platform::ObjectDesc dialog;
    dialog.children = {OwnPart("backBtn", "button"), widget};
    pkg->AddComponentDesc("PlayerMessageDialog", dialog);
    pkg->AddComponentDesc("Empty", platform::ObjectDesc{});
    InfoCamp::Register();
    RoleRank::Register();
    PlayerSeasonInformation::Register();
    // Both dialogs need a template row under the name they are opened by. The tip dialog gets the
    // empty component, as only its text is looked at.
    for (auto [name, component] : {std::pair{"PlayerMessageDialog", "PlayerMessageDialog"}, {"SystemTipDialog", "Empty"}}) {
      ui::UITemplateRow& row = bed_.Rows()[name];
      row.Name = name;
      row.Package = {"PlayerMessage"};
      row.Component = component;
      row.Layer = ui::DialogLayer::Popop;
    }
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<PlayerMessageDialog>("PlayerMessageDialog"),
                                                       ui::MakeDialogType<OwnProfileTipDialog>("SystemTipDialog")});
    // "GlobalHeroRank" turns rank 4 into "#4", and "PlanName_6" is the row that the page's initial
    // plan shows as "Battle".
    player::PlayerTestBed::LoadTexts("GlobalHeroRank,#{0}\nPlanName_6,Battle\n");
    bed_.Agent().Get<DecorationData>();
    bed_.LogIn("t-ann");
  }
  void TearDown() override {
    config::ClientParameterTable::SeasonNames = savedNames_;
    config::ClientParameterTable::PlayerSeasonBtnShow = savedShow_;
  }

  // Opening is asynchronous, so the loop is stepped until the task is done. Gives null, after a
  // recorded failure, when the task does not finish; callers assert on the result.
  std::shared_ptr<PlayerMessageDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<PlayerMessageDialog>("PlayerMessageDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto dialog = task.IsCompleted() ? task.Result() : nullptr;
    if (dialog) {
      // Looks the dialog up again in each frame instead of capturing it, so the watcher neither
      // keeps the dialog alive nor calls into one that has gone.
      bed_.WatchFrames([] {
        if (auto d = ui::UIHelper::GetDialog<PlayerMessageDialog>()) d->OnUpdate();
      });
    }
    return dialog;
  }
  static void Tap(platform::GObject* button) { ui::testkit::Tap(button); }

  player::PlayerTestBed bed_{{"testdata/server/profile.json", "testdata/server/player.json"}};
  std::vector<std::string> savedNames_;
  std::int32_t savedShow_ = 0;
};

// With three names the valid indexes are 0 to 2: season -1 is raised to 0 and gives "Dawn", season
// 9 is lowered to 2 and gives "Frost".
TEST_F(PlayerMessageDialogTest, SeasonNamesAreClampedAndAnEmptyListGivesEmptyText) {
  struct Case {
    std::int32_t season;
    const char* name;
  };
  for (const Case& c : {Case{-1, "Dawn"}, Case{0, "Dawn"}, Case{1, "Storm"}, Case{2, "Frost"}, Case{9, "Frost"}}) {
    EXPECT_EQ(SeasonName(c.season), c.name) << c.season;
  }
  config::ClientParameterTable::SeasonNames.clear();
  // The capture starts before the call, since it has to be listening when the error is logged.
  core::LogCapture log;
  EXPECT_EQ(SeasonName(1), "");
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "SeasonNames"));
}

// Each key decides one step. Seats 1 and 2 put 3 and 4 first; within seat 3, power 60 puts 7
// ahead; among the rest at power 50, rank 2 comes before rank 1, and the tie between 6 and 8 falls
// to the lower id. Hero 5 has the highest power but no seat, so it is last.
TEST_F(PlayerMessageDialogTest, HeroesListSeatedFirstThenByPowerRankAndId) {
  std::vector<pbproto::HeroDetailInfo> heroes = {Hero(5, 0, 900, 0), Hero(4, 2, 100, 0), Hero(3, 1, 100, 0), Hero(9, 3, 50, 1),
                                                 Hero(8, 3, 50, 2),  Hero(7, 3, 60, 0),  Hero(6, 3, 50, 2)};
  InfoPage::Sort(heroes);
  EXPECT_EQ(Ids(heroes), (std::vector<std::int32_t>{3, 4, 7, 6, 8, 9, 5}));
}

TEST_F(PlayerMessageDialogTest, TheInfoPageShowsMyDetailRanksAndCopiesTheUid) {
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_infoPage, nullptr);
  InfoPage& page = *dialog->_infoPage;
  // The player's detail is asked for when the dialog opens and arrives later, so an open dialog
  // may still have an empty list. The three rows are the sign that the answer has been shown.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page._list && page._list->NumItems() == 3; }));
  EXPECT_EQ(page._playerName->Text(), "Ann");
  EXPECT_EQ(page._numLike->Text(), "8");
  EXPECT_EQ(page._seasonText->Text(), "Frost");
  EXPECT_EQ(page._planName->Text(), "Battle");
  EXPECT_EQ(page._combo->SelectedIndex(), 0);
  ASSERT_TRUE(page._detailInfo);
  // Seat 1 (hero 9) comes before seat 2 (hero 8), and hero 7 without a seat is last. The rows
  // below are checked in this same order.
  EXPECT_EQ(Ids(page._detailInfo->Heroes), (std::vector<std::int32_t>{9, 8, 7}));
  struct Row {
    int page;
    const char* text;
  };
  const Row rows[] = {{4, "#4"}, {1, ""}, {0, ""}};  // ranks 4, 1 and 0
  // Just the page for ranks above 2 carries a number, so ranks 1 and 0 must leave the text empty.
  for (int i = 0; i < 3; ++i) {
    auto* cell = dynamic_cast<RoleRank*>(page._list->GetItemAt(i));
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_EQ(cell->_rank->SelectedIndex(), rows[i].page) << i;
    EXPECT_EQ(cell->_rankText->Text(), rows[i].text) << i;
  }
  InfoCamp* id = page.GetCamp(InfoPage::InfoType::ID);
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->_text->Text(), "1001");
  Tap(id->_copyBtn);
  std::string copied;
  ui::ClipboardHelper::GetBuffer([&](const std::string& text) { copied = text; });
  EXPECT_EQ(copied, "1001");
  // The clipboard is filled by the tap itself, but the tip has to open a dialog first, so it is
  // waited for.
  EXPECT_TRUE(bed_.Loop().StepUntil([] {
    const auto& t = OwnProfileTipDialog::texts;
    return std::find(t.begin(), t.end(), "CopiedToClipboard") != t.end();
  }));
  EXPECT_EQ(dialog->_branch->SelectedIndex(), 1);
  bed_.StopWatching();
}

// The force tip splits the server's force into its season and non-season shares; forces at the
// ends of their field give shares held at the ends of the range instead of overflowing.
TEST_F(PlayerMessageDialogTest, TheForceTipHoldsTheSharesOfForcesAtTheEnds) {
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  InfoPage& page = *dialog->_infoPage;
  ASSERT_NE(page._forceTips, nullptr);
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  auto fight = [](std::int64_t v) { return player::UITextHelper::GetFight(v); };
  struct Case {
    std::int64_t force, noSeason, season, rest;
  };
  // The season share is force minus the non-season force, and the rest is force minus that held
  // share. For 5000 and 4000 this gives 1000 and 4000. For the maximum and -1 the share is held at
  // the maximum, so the rest is 0, not -1. In the last case -1 minus the maximum is exactly the
  // minimum, so nothing is held and the rest is the maximum.
  const Case cases[] = {
      {5000, 4000, 1000, 4000}, {kMax, -1, kMax, 0},  // the season share is held at the top
      {kMin, 1, kMin, 0},                             // and at the bottom
      {kMax, kMin, kMax, 0},    {-1, kMax, kMin, kMax},
  };
  for (const Case& c : cases) {
    // Each case arrives as a server push, so it takes the same way through the player data and
    // OnUpdate as a real change.
    bed_.Send("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "seasonID": 2, "force": )" +
                                      std::to_string(c.force) + R"(, "ForceNoSeason": )" + std::to_string(c.noSeason) + "}}");
    // Neighbouring cases differ in force; with equal ones the wait would end at once on the text
    // of the case before.
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return page._forceTips->_force->Text() == fight(c.force); })) << c.force;
    EXPECT_EQ(page._forceTips->_force2->Text(), fight(c.season)) << c.force << " " << c.noSeason;
    EXPECT_EQ(page._forceTips->_force1->Text(), fight(c.rest)) << c.force << " " << c.noSeason;
  }
  bed_.StopWatching();
}

// The button shows when the player's season has reached the configured one: season 2 against 2
// shows it, against 3 hides it.
TEST_F(PlayerMessageDialogTest, TheSeasonButtonShowsFromItsSeasonAndOpensThePopup) {
  config::ClientParameterTable::PlayerSeasonBtnShow = 2;
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->_seasonBtn->Visible());  // Ann is in season 2
  ASSERT_NE(dialog->_seasonInformation, nullptr);
  EXPECT_FALSE(dialog->_seasonInformation->Visible());
  Tap(dialog->_seasonBtn);
  EXPECT_TRUE(dialog->_seasonInformation->Visible());
  EXPECT_EQ(dialog->_seasonInformation->_seasonName->Text(), "Frost");
  EXPECT_EQ(dialog->_seasonInformation->_populationCap->Text().substr(0, 1), "/");
  config::ClientParameterTable::PlayerSeasonBtnShow = 3;
  // A changed parameter is not a profile change, so the dialog is refreshed by hand.
  dialog->Refresh();
  EXPECT_FALSE(dialog->_seasonBtn->Visible());
  bed_.StopWatching();  // the popup stays open and armed to the end of the process
}

}  // namespace own_profile_test
}  // namespace social
