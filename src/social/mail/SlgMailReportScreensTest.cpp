/*
 * Opens each report screen against a scripted local server and checks what the controls show and
 * what a tap does. A test usually opens a screen, steps the loop until the server has received the
 * screen's request, and only then pushes the answer, so the state before the detail can be checked
 * too. Requests are counted over the whole test, which is why a second opening waits for a count
 * of two. Widgets are read directly through the dialogs' public fields.
 */
#include <gtest/gtest.h>

#include "config/AttributeTextTable.h"
#include "config/SlgMailTable.h"
#include "devserver/GameScript.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/Codec.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/mail/MailData2.h"
#include "social/mail/MailScreens.h"
#include "social/mail/SlgMailBattleScreens.h"
#include "social/mail/SlgMailReportScreens.h"
#include "social/testing/SocialScreenKit.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace social {
namespace mail_reports_test {

using screen_kit::TipRecorder;

// The report screens of testdata/ui/Mail.json against the local server: Ann (1001) logs in
// (mailbox.json), then the server pushes her world-map mails; the details are pushed once the
// screen has asked for them. The world map is locked, so a move shows "SlgWorldLockTips".
class SlgMailReportScreensTest : public ::testing::Test {
 protected:
  // The order matters: packages and cell classes first, then dialog rows and types, then the mail
  // table, and login and mails last, because the pushed mails refer to table rows by MailID. A
  // failed ASSERT here keeps the test body from running.
  void SetUp() override {
    // The recorder's list is static and would otherwise carry tips over from the test before.
    TipRecorder::texts.clear();
    platform::UIPackage::RemovePackage("Mail");
    auto pkg = platform::UIPackage::AddPackageFromFile("testdata/ui/Mail.json");
    ASSERT_NE(pkg, nullptr);
    // The tip dialog has no layout in this package, so it gets an empty component; the dialog rows
    // below map SystemTipDialog to it.
    pkg->AddComponentDesc("Empty", platform::ObjectDesc{});
    screen_kit::AddHeadPackage();
    // The hero lists and heads are the real hero cells of the common package.
    if (!platform::UIPackage::GetByName("Common")) {
      ASSERT_NE(platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json"), nullptr);
    }
    hero::UnitRole::RegisterAll();
    MailItem2::Register();
    // Has to come before a dialog is opened, so that list cells are created as the classes the
    // renderers cast to.
    RegisterMailReportParts();
    screen_kit::AddDialogRows(bed_, "Mail",
                              {{"MailListDialog", "MailListDialog"},
                               {"SlgMailBattleReportDialog", "SlgMailBattleReportDialog"},
                               {"SlgMailAttributeDialog", "SlgMailAttributeDialog"},
                               {"SlgMailScoutDialog", "SlgMailScoutDialog"},
                               {"SlgMailCollectListDialog", "SlgMailCollectListDialog"},
                               {"SlgMailAttackListDialog", "SlgMailAttackListDialog"},
                               {"SlgMailFirstOccupyDialog", "SlgMailFirstOccupyDialog"},
                               {"SystemTipDialog", "Empty"}});
    // The names here must match those in the rows above: a row says which component to build, this
    // table which class drives it.
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<MailListDialog>("MailListDialog"),
                                                       ui::MakeDialogType<SlgMailBattleReportDialog>("SlgMailBattleReportDialog"),
                                                       ui::MakeDialogType<SlgMailAttributeDialog>("SlgMailAttributeDialog"),
                                                       ui::MakeDialogType<SlgMailScoutDialog>("SlgMailScoutDialog"),
                                                       ui::MakeDialogType<SlgMailCollectListDialog>("SlgMailCollectListDialog"),
                                                       ui::MakeDialogType<SlgMailAttackListDialog>("SlgMailAttackListDialog"),
                                                       ui::MakeDialogType<SlgMailFirstOccupyDialog>("SlgMailFirstOccupyDialog"),
                                                       ui::MakeDialogType<TipRecorder>("SystemTipDialog")});
    // The first four lines describe the columns: names, types, keys and an empty one. The data
    // rows follow, with the id equal to the type, so MailID 2 in a push is a collection mail and 7
    // a castle-combat mail.
    player::LoadCsvText(config::SlgMailTable::Instance(),
                        "ID,MailType,Icon,Title,SubTitle,Content,ExpireTime\n"
                        "int32,SlgMailType,string,string,string,string,int32\n"
                        "id,type,icon,title,sub,content,expire\n,,,,,,\n"
                        "1,1,i,Battle,vs {0},,0\n2,2,i,Collect,got,,0\n4,4,i,Scout,scouted,,0\n"
                        "5,5,i,First,first,,0\n7,7,i,Castle,castle,,0\n");
    bed_.Agent().Get<MailData2>();
    bed_.LogIn("t-ann");
    // One mail each for the battle, scout and first-occupation reports, and two each for the
    // lists. Only b1 carries an attachment. The older mail of each pair is sent first, so a list
    // showing newest first must really have sorted. The position "x" of c-new stands for one that
    // cannot be read as a tile.
    bed_.Push("SlgMailNotify", R"({"isInit": true, "infoList": [
      {"MailUid": "b1", "MailID": 1, "CreateTime": 300, "ExpiredTime": 0, "MailState": "MailStateUnread", "recordUid": "r1",
       "AttachmentList": [{"ItemID": 9001, "Num": 1}]},
      {"MailUid": "sc", "MailID": 4, "CreateTime": 310, "ExpiredTime": 0, "MailState": "MailStateUnread", "recordUid": "s1"},
      {"MailUid": "fo", "MailID": 5, "CreateTime": 320, "ExpiredTime": 0, "MailState": "MailStateUnread", "recordUid": "f1"},
      {"MailUid": "c-old", "MailID": 2, "CreateTime": 100, "ExpiredTime": 0, "MailState": "MailStateRead",
       "ParamList": ["Wood", "50", "65540", "7"]},
      {"MailUid": "c-new", "MailID": 2, "CreateTime": 200, "ExpiredTime": 0, "MailState": "MailStateRead",
       "ParamList": ["Iron", "9", "x", "8"]},
      {"MailUid": "cc1", "MailID": 7, "CreateTime": 100, "ExpiredTime": 0, "MailState": "MailStateRead",
       "ParamList": ["Team A", "120", "North", "65541", "1000"]},
      {"MailUid": "cc2", "MailID": 7, "CreateTime": 200, "ExpiredTime": 0, "MailState": "MailStateRead",
       "ParamList": ["Team B", "80", "South", "65542", "2000"]}]})");
  }
  // Tables and packages are shared by the whole process, so what a test loaded is taken out again.
  // The Common package stays, which is why SetUp loads it only if it is missing.
  void TearDown() override {
    config::SlgMailTable::Instance().Unload();
    config::AttributeTextTable::Instance().Unload();
    platform::UIPackage::RemovePackage("Mail");
    platform::UIPackage::RemovePackage("IconHead");
  }

  std::shared_ptr<MailModel> Model(const std::string& uid) { return bed_.Agent().Get<MailData2>().MailStore.FindElement(uid); }

  template <class T>
  std::shared_ptr<T> Open(const char* name, std::any args = {}) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::move(args));
    // A dialog opens over several frames, so the loop is stepped until the task ends. If it does
    // not, the expectation fails and null is returned, for the caller's ASSERT_NE to stop on.
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  template <class T>
  std::shared_ptr<T> OpenReport(const char* name, const std::string& uid) {
    // The argument is wrapped as a shared pointer to the base MailModel. std::any matches exact
    // types only, so a pointer to a derived model would be a different argument to the dialog.
    return Open<T>(name, std::any(Model(uid)));
  }
  std::size_t Received(const char* message) { return bed_.Loop().Server().ReceivedOf(message).size(); }
  static void Tap(platform::GObject* o) { ui::testkit::Tap(o); }
  // A tap on the text's first link, as a finger reaches it.
  static void TapLink(platform::GRichTextField* t) {
    // ASSERT leaves only this helper, so after a failed tap the calling test continues with the
    // failure recorded.
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->TakesTap());
    const std::vector<std::string> links = t->Links();
    ASSERT_FALSE(links.empty()) << t->Text();
    EXPECT_TRUE(t->ClickLink(links.front()));
  }
  bool IsOpen(const char* name) {
    // The manager may still return a dialog that has been closed, so its state is checked as well.
    auto d = ui::UIDialogManager::Instance().GetDialog(name);
    return d && d->state != ui::State::Close;
  }
  // The text of child `name` of list cell i.
  static std::string CellText(platform::GList* list, int i, const char* name) {
    auto* cell = list ? dynamic_cast<platform::GComponent*>(list->GetItemAt(i)) : nullptr;
    auto* t = cell ? dynamic_cast<platform::GTextField*>(cell->GetChild(name)) : nullptr;
    return t ? t->Text() : "<none>";
  }

  player::PlayerTestBed bed_{{"testdata/server/mailbox.json"}};
};

// A battle record of the player's side in the role given, with `rounds` rounds.
std::string BattleRecord(bool playerAttacks, bool playerWins, int rounds, int tileIndex, int startTileIndex) {
  // Ann's side lists three players and Bea's one, which is where the team number 3 in a later test
  // comes from. Bea's name contains a tag, to show whether names are treated as markup.
  const std::string me = R"({"Pid": "1001", "Soldier": 300, "Beat": 40, "Dead": 5, "Left": 260, "Name": "Ann", "Decoration": "",
                            "RegionID": 1, "PidList": ["1001", "3003", "4004"]})";
  const std::string them =
      R"({"Pid": "2002", "Soldier": 500, "Name": "Bea<b>", "Decoration": "", "RegionID": 1, "PidList": ["2002"]})";
  std::string list;
  for (int i = 1; i <= rounds; ++i) {
    if (i > 1) list += ",";
    // Ann wins each round whatever playerWins says; that flag sets only the winner of the whole
    // battle.
    list += R"({"Round": )" + std::to_string(i) +
            R"(, "Winner": "1001", "CombatType": 0, "CombatUid": "c", "P1Info": {"Pid": "1001", "PlayerName": "Ann", "Force": 10},
               "P2Info": {"Pid": "2002", "PlayerName": "Bea", "Force": 20}})";
  }
  // The player's side goes into AttackInfo or DefInfo depending on playerAttacks, so the same two
  // sides serve for both roles.
  return R"({"RecordUid": "r1", "TileIndex": )" + std::to_string(tileIndex) + R"(, "StartTileIndex": )" +
         std::to_string(startTileIndex) + R"(, "WinPid": ")" + (playerWins ? "1001" : "2002") + R"(", "AttackInfo": )" +
         (playerAttacks ? me : them) + R"(, "DefInfo": )" + (playerAttacks ? them : me) + R"(, "RoundList": [)" + list + "]}";
}

TEST_F(SlgMailReportScreensTest, TheBattleResultFollowsTheSideAndTheWinnerAndTwoRoundsGrowTheFrame) {
  struct Case {
    bool attacks, wins;
    int rounds;
    int results;
    // The results index runs 0 for attack won, 1 for attack lost, 2 for defence won and 3 for
    // defence lost. One round keeps the frame at its default height; two and three rounds both
    // give 1.25, so the growth stops at two.
    float scale;
  } cases[] = {{true, true, 1, 0, 1.0f}, {true, false, 2, 1, 1.25f}, {false, true, 1, 2, 1.0f}, {false, false, 3, 3, 1.25f}};
  std::size_t asked = 0;
  for (const Case& c : cases) {
    ++asked;
    auto report = OpenReport<SlgMailBattleReportDialog>("SlgMailBattleReportDialog", "b1");
    ASSERT_NE(report, nullptr);
    const float frame = report->_defaultRoundsHeight;
    ASSERT_GT(frame, 0.0f);
    EXPECT_EQ(report->_state->SelectedIndex(), 1);  // the mail's reward shows before the detail
    // The answer is pushed only after the request has come in. The count rises by one with each
    // case, since earlier requests stay counted.
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgMailCombatRequest") == asked; }));
    bed_.Push("SlgMailRecordNotify", BattleRecord(c.attacks, c.wins, c.rounds, 7, 9));
    ASSERT_TRUE(report->_info.has_value()) << c.results;
    EXPECT_EQ(report->_results->SelectedIndex(), c.results);
    EXPECT_EQ(report->_rounds->Height(), frame * c.scale) << c.rounds;
    EXPECT_EQ(report->_roundsList->Height(), report->_defaultRoundsListHeight * c.scale);
    EXPECT_EQ(report->_roundsList->NumItems(), c.rounds);
    // The left side is the player's in all four cases, also when defending, so its win page
    // depends on the outcome alone: 0 for a win, 1 for a loss.
    EXPECT_EQ(report->_left->_win->SelectedIndex(), c.wins ? 0 : 1);
    EXPECT_EQ(report->_right->_win->SelectedIndex(), c.wins ? 1 : 0);
    report->Close();
    // The next case opens the same dialog name, so the closing has to finish first.
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !IsOpen("SlgMailBattleReportDialog"); }));
  }
}

TEST_F(SlgMailReportScreensTest, TheSidesShowTheirTeamNumbersAndRoundsAndAPlayersNameStaysPlainText) {
  auto report = OpenReport<SlgMailBattleReportDialog>("SlgMailBattleReportDialog", "b1");
  ASSERT_NE(report, nullptr);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgMailCombatRequest") > 0; }));
  bed_.Push("SlgMailRecordNotify", BattleRecord(true, true, 2, 7, 9));
  SlgMailBattleItem& left = *report->_left;
  EXPECT_TRUE(left._isSelf);
  // The number of entries in Ann's PidList, including Ann herself.
  EXPECT_EQ(left._team->Text(), "3");
  EXPECT_EQ(left._state->SelectedIndex(), 0);
  EXPECT_EQ(report->_right->_state->SelectedIndex(), 1);
  // The tag is still part of the text, so the name was not parsed as markup.
  EXPECT_EQ(report->_right->_playerName->Text(), "Bea<b>");
  EXPECT_EQ(left._list->NumItems(), 6);
  EXPECT_EQ(CellText(left._list, 1, "attrNum"), player::UITextHelper::GetFight(std::int64_t{40}));  // kills
  EXPECT_EQ(left._players.size(), 2u);  // the soldier list: the player's own entry of each round
  auto* round = dynamic_cast<SlgMailBattleRoundItem*>(report->_roundsList->GetItemAt(1));
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(round->_title->Text(), "Round 2");
  EXPECT_EQ(round->_self->_name->Text(), "Ann");
  EXPECT_EQ(round->_self->_results->SelectedIndex(), 0);
  EXPECT_EQ(round->_oppo->_results->SelectedIndex(), 1);
}

TEST_F(SlgMailReportScreensTest, APositionLinkMovesTheMapAndClosesTheMailboxButTileZeroIsInert) {
  auto box = Open<MailListDialog>("MailListDialog");
  ASSERT_NE(box, nullptr);
  auto report = OpenReport<SlgMailBattleReportDialog>("SlgMailBattleReportDialog", "b1");
  ASSERT_NE(report, nullptr);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgMailCombatRequest") > 0; }));
  // Ann attacks, so her side takes the start tile 65539 and the other side the battle tile 0. One
  // record thus has a working link and an inert one.
  bed_.Push("SlgMailRecordNotify", BattleRecord(true, true, 1, 0, 65539));  // the other side's tile is 0
  EXPECT_EQ(report->_right->tileIndex, 0);
  TapLink(report->_right->_pos);
  // Lets pending work finish before checking that nothing happened; without it a late close or
  // move would go unnoticed.
  bed_.Loop().Settle();
  EXPECT_TRUE(IsOpen("MailListDialog"));
  EXPECT_TRUE(IsOpen("SlgMailBattleReportDialog"));
  EXPECT_FALSE(TipRecorder::Shown("SlgWorldLockTips"));
  // The same tap on the side with a real tile closes both screens, and the lock tip proves that
  // the move was attempted.
  TapLink(report->_left->_pos);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !IsOpen("MailListDialog") && !IsOpen("SlgMailBattleReportDialog"); }));
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return TipRecorder::Shown("SlgWorldLockTips"); }));
}

// The local server's own record of the battle mail: the player's side names the tile its march
// started from, so that side's position link moves the map there as the other side's does.
TEST_F(SlgMailReportScreensTest, TheLocalServersBattleRecordGivesBothSidesAPositionLinkThatMovesTheMap) {
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/mail.json", &error);
  ASSERT_TRUE(script) << error;
  // With this script the server answers the record request itself, so the test waits for _info
  // instead of pushing a record.
  bed_.Loop().Server().AddScript(*script);
  for (const bool left : {true, false}) {
    // Cleared in each pass, or the tip of the left side's move would satisfy the check for the
    // right side.
    TipRecorder::texts.clear();
    auto box = Open<MailListDialog>("MailListDialog");
    ASSERT_NE(box, nullptr);
    auto report = OpenReport<SlgMailBattleReportDialog>("SlgMailBattleReportDialog", "b1");
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return report->_info.has_value(); })) << left;
    SlgMailBattleItem& side = left ? *report->_left : *report->_right;
    EXPECT_EQ(side.tileIndex, left ? 65537 : 65538);
    TapLink(side._pos);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !IsOpen("MailListDialog") && !IsOpen("SlgMailBattleReportDialog"); })) << left;
    EXPECT_TRUE(bed_.Loop().StepUntil([] { return TipRecorder::Shown("SlgWorldLockTips"); })) << left;
  }
}

TEST_F(SlgMailReportScreensTest, TheAttributeComparisonListsEveryTypeOfBothHeroesWithZeroForTheMissingOne) {
  // The Index column is what an attribute's Type refers to: type 1 reads Attack and type 2 Health.
  player::LoadCsvText(config::AttributeTextTable::Instance(),
                      "Attr,Index,Name\nstring,int32,string\nattr,index,name\n,,\nAtk,1,Attack\nHp,2,Health\n");
  auto dialog = Open<SlgMailAttributeDialog>("SlgMailAttributeDialog");
  ASSERT_NE(dialog, nullptr);
  pbproto::SlgMailCombatLogPlayerInfo self, oppo, empty;
  self.PlayerName = "Ann";
  oppo.PlayerName = "Bea";
  pbproto::SlgMailCombatLogHeroInfo mine, theirs, second;
  // Ann's hero has only type 2, Bea's first has types 1 and 2, and Bea's second has none. The
  // union is therefore 1 and 2 at first, and just 2 after the switch.
  mine.Attributes = {pbproto::AttributeInfo{}};
  mine.Attributes[0].Type = 2;
  mine.Attributes[0].Value = 30;
  theirs.Attributes.resize(2);
  theirs.Attributes[0].Type = 1;
  theirs.Attributes[0].Value = 12;
  theirs.Attributes[1].Type = 2;
  theirs.Attributes[1].Value = 40;
  // Different levels make it possible to tell from the cell text which hero is shown.
  mine.Level = 12;
  second.Level = 31;
  self.Heroes = {mine};
  oppo.Heroes = {theirs, second};
  // The records are passed by address, and they stay alive as locals while the later taps use the
  // dialog.
  dialog->Assign(&self, &oppo);
  EXPECT_EQ(dialog->_attrs, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(dialog->_selfHero->_playerName->Text(), "Ann");
  auto* head = dynamic_cast<hero::UnitRole*>(dialog->_selfHero->_heroHead);
  ASSERT_NE(head, nullptr);
  ASSERT_NE(head->level, nullptr);
  EXPECT_EQ(head->level->Text(), player::UITextHelper::GetLevel(12, false));
  EXPECT_EQ(CellText(dialog->_attrList, 0, "attrName"), "Attack");
  // Type 1 is missing on Ann's hero, so her column shows a formatted zero beside Bea's 12.
  EXPECT_EQ(CellText(dialog->_attrList, 0, "selfValue"), player::UITextHelper::GetAttrValue(1, 0.0));
  EXPECT_EQ(CellText(dialog->_attrList, 0, "oppoValue"), player::UITextHelper::GetAttrValue(1, 12.0));
  // Switching the opponent's hero to one without attributes leaves the player's types.
  Tap(dialog->_oppoHero->btnReplace);
  EXPECT_EQ(dialog->_tip->SelectedIndex(), 1);
  ASSERT_TRUE(dialog->_switchPanel->Visible());
  EXPECT_EQ(dialog->_switchPanel->_heroList->NumItems(), 2);
  auto* secondRow = dynamic_cast<platform::GComponent*>(dialog->_switchPanel->_heroList->GetChildAt(1));
  ASSERT_NE(secondRow, nullptr);
  auto* secondCell = dynamic_cast<hero::UnitRole*>(secondRow->GetChild("unitRole"));
  ASSERT_NE(secondCell, nullptr);
  EXPECT_EQ(secondCell->level->Text(), player::UITextHelper::GetLevel(31, false));
  // Index 1 is Bea's second hero. The pick also hides the panel and recomputes the attribute
  // types.
  dialog->_switchPanel->Pick(1);
  EXPECT_FALSE(dialog->_switchPanel->Visible());
  EXPECT_EQ(dialog->_attrs, (std::vector<std::int32_t>{2}));
  // A side without heroes: empty slots and an empty switch panel.
  dialog->Assign(&self, &empty);
  EXPECT_EQ(dialog->_oppoHeroInfo, nullptr);
  Tap(dialog->_oppoHero->btnReplace);
  EXPECT_EQ(dialog->_switchPanel->_heroList->NumItems(), 0);
}

TEST_F(SlgMailReportScreensTest, AScoutReportShowsItsTargetAndIgnoresADetailArrivingAfterItClosed) {
  auto scout = OpenReport<SlgMailScoutDialog>("SlgMailScoutDialog", "sc");
  ASSERT_NE(scout, nullptr);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgMailScoutRequest") == 1; }));
  // CastleId is left out and so reads as 0, which takes the player branch: the name comes from the
  // record and the state page is 1.
  bed_.Push("SlgMailScoutNotify", R"({"TileIndex": 65539, "TargetPid": "2002", "Name": "Bea", "Decoration": ""})");
  ASSERT_TRUE(scout->_info.has_value());
  EXPECT_EQ(scout->_playerName->Text(), "Bea");
  EXPECT_EQ(scout->_state->SelectedIndex(), 1);
  EXPECT_EQ(scout->_membersState->SelectedIndex(), 1);  // no members, no loot limits: both empty pages
  EXPECT_EQ(scout->_robLimitState->SelectedIndex(), 1);
  EXPECT_FALSE(scout->_pos->Text().empty());

  // A second report closed before its answer keeps nothing of it.
  scout->Close();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !IsOpen("SlgMailScoutDialog"); }));
  auto again = OpenReport<SlgMailScoutDialog>("SlgMailScoutDialog", "sc");
  ASSERT_NE(again, nullptr);
  // Two, because the request of the first opening is still counted.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgMailScoutRequest") == 2; }));
  again->Close();
  // The push must find the dialog already in the Close state, as that is what ShowDetail tests.
  // The shared pointer keeps the object readable afterwards.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return again->state == ui::State::Close; }));
  bed_.Push("SlgMailScoutNotify", R"({"TileIndex": 3, "Name": "Late"})");
  // The first opening did receive a record, so this also shows that a new opening does not start
  // with the old one.
  EXPECT_FALSE(again->_info.has_value());
}

TEST_F(SlgMailReportScreensTest, FirstOccupationRanksSortByValueThenEarlierTimeAndAnUnrankedPlayerShowsTheNoRankPage) {
  auto first = OpenReport<SlgMailFirstOccupyDialog>("SlgMailFirstOccupyDialog", "fo");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_state->SelectedIndex(), 1);  // no attachment
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgMailFirstOccupyRankRequest") == 1; }));
  // Sent unsorted on purpose: Late and Early share the value 10 and differ only in time, so their
  // order tests the second sort key. The soldier rank 0 means unranked, while the defence rank 2
  // is a real one.
  bed_.Push("SlgMailFirstOccupyRankNotify", R"({"MyAttackSoldierRank": 0, "MyAttackCastleRank": 2, "MyAttackSoldierNum": 1500,
    "MyAttackCastleValue": 30, "CastleId": 77,
    "SoldierRankList": [{"Name": "Late", "Value": 10, "Time": 9}, {"Name": "Top", "Value": 50, "Time": 5},
                        {"Name": "Early", "Value": 10, "Time": 3}],
    "CastleDefenseRankList": []})");
  ASSERT_TRUE(first->_info.has_value());
  std::vector<std::string> names;
  for (const auto& e : first->_info->SoldierRankList) names.push_back(e.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Top", "Early", "Late"}));  // the received list itself is reordered
  // Row index 1 shows rank 2, and the tie went to Early with time 3 over Late with time 9.
  EXPECT_EQ(CellText(first->_soldierRankList->_list, 1, "rank"), "2.");
  EXPECT_EQ(CellText(first->_soldierRankList->_list, 1, "playerName"), "Early");
  EXPECT_EQ(first->_mySoldierRankState->SelectedIndex(), 1);
  // Without a rank the gap after "No." stays empty, but the value is still written; the ranked
  // line below has the 2 in that place.
  EXPECT_EQ(first->_mySoldierRank->Text(), "No. " + player::UITextHelper::GetFight(std::int64_t{1500}));
  EXPECT_EQ(first->_myDefenseRankState->SelectedIndex(), 0);
  EXPECT_EQ(first->_myDefenseRank->Text(), "No.2 " + player::UITextHelper::GetFight(std::int64_t{30}));
  // The world map holds no castle 77: no name, no position, and the position does nothing.
  EXPECT_EQ(first->_castleName->Text(), "");
  EXPECT_EQ(first->_pos->Text(), "");
  // The mailbox is opened so that a wrong reaction to the tap would show: a successful move would
  // close both screens.
  auto box = Open<MailListDialog>("MailListDialog");
  Tap(first->_pos);
  bed_.Loop().Settle();
  EXPECT_TRUE(IsOpen("SlgMailFirstOccupyDialog"));
  EXPECT_TRUE(IsOpen("MailListDialog"));
}

TEST_F(SlgMailReportScreensTest, TheListScreensShowTheirKindNewestFirstAndFollowTheStoreInTheSameFrame) {
  // The mail passed in does not narrow the list: opened with c-old, the screen still holds both
  // collection mails, the newer one first.
  auto collect = OpenReport<SlgMailCollectListDialog>("SlgMailCollectListDialog", "c-old");
  ASSERT_NE(collect, nullptr);
  ASSERT_EQ(collect->_mails.size(), 2u);
  EXPECT_EQ(collect->_mails[0]->MailUid(), "c-new");
  auto* cell = dynamic_cast<SlgMailCollectItem*>(collect->_list->GetItemAt(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->_name->Text(), "Iron");
  EXPECT_EQ(cell->tileIndex, 0);  // "x" is no tile: the link does nothing
  TapLink(cell->_pos);
  bed_.Loop().Settle();
  EXPECT_TRUE(IsOpen("SlgMailCollectListDialog"));
  collect->Close();

  auto attacks = OpenReport<SlgMailAttackListDialog>("SlgMailAttackListDialog", "cc1");
  ASSERT_NE(attacks, nullptr);
  ASSERT_EQ(attacks->_mails.size(), 2u);
  auto* row = dynamic_cast<SlgMailAttackListItem*>(attacks->_list->GetItemAt(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_name->Text(), "Team B");
  EXPECT_EQ(row->_value->Text(), "80");
  EXPECT_EQ(row->_title->Text(), "South");
  // Taken from the fourth parameter of cc2, which is first in the list because it was created
  // later.
  EXPECT_EQ(row->tileIndex, 65542);
  std::vector<std::size_t> rows;
  // Runs the dialog's update in each watched frame and notes the number of rows, so the test can
  // see whether the deletion is picked up by the last frame of the push.
  bed_.WatchFrames([&] {
    if (auto d = ui::UIHelper::GetDialog<SlgMailAttackListDialog>()) {
      d->OnUpdate();
      rows.push_back(d->_mails.size());
    }
  });
  bed_.Push("SlgMailNotify", R"({"isInit": false, "delList": ["cc2"]})");
  ASSERT_FALSE(rows.empty());
  // With cc2 deleted only cc1 is left. The vector and the list control must agree on that, as rows
  // are drawn from the vector by index.
  EXPECT_EQ(rows.back(), 1u);
  EXPECT_EQ(attacks->_list->NumItems(), 1);
  // The watcher refers to the local rows vector, so it is removed before that goes out of scope.
  bed_.StopWatching();
}

}  // namespace mail_reports_test
}  // namespace social
