/*
 * Drives the championship schedule screen through a simulated login, server pushes and button
 * taps, then reads back its cells, tabs, texts and outgoing requests. Tests describe a bracket as
 * Match rows, which the fixture turns into JSON and pushes; Info sets the qualifier and round
 * times against the fixed clock. Open pushes the bracket twice, because the screen fetches a
 * schedule of its own while opening and that answer would otherwise replace the test's rows.
 * Requests are answered over later frames, so a test waits for the request or steps the loop
 * before it checks the outcome. One test leaves the screen closed and assigns matches straight to
 * a single cell and connector.
 */
#include "contest/champ/ChampScheduleDialog.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/SystemJump.h"
#include "contest/champ/ChampGuessScreens.h"
#include "contest/champ/ChampRoundsGameOverDialog.h"
#include "contest/champ/MyRoundComp.h"
#include "contest/testing/ChampTestBed.h"
#include "hero/data/HeroPlanData.h"
#include "home/DialogByName.h"
#include "item/SystemJumpHelper.h"
#include "modes/ModeScreens.h"
#include "modes/lineup/ContestGroupDialogs.h"
#include "modes/lineup/GroupTabs.h"
#include "net/messages/hero.pb.h"
#include "net/messages/plan.pb.h"
#include "net/messages/player.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapListItem.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"

namespace contest {
namespace detail_ChampScheduleDialogTest {

// The clock that SetUp installs. Tests express their times as offsets from it, so a phase is
// chosen by sign: kNow - 50 as the round start means the rounds are running, kNow + 100 that they
// are still to come.
constexpr std::int64_t kNow = 1798509600;

// One match of the bracket as the schedule push carries it.
struct Match {
  // Serves both as the RoundType value and as the key of the round's list in the push; "Champ"
  // alone is sent under another key, as a single object.
  const char* round;
  // 1 to 8 for a group of the first stage, 0 for the final bracket.
  int group;
  // Zero-based within the round and group. It places the match in the bracket: match n fills cells
  // 2n and 2n + 1 of its level, so Id 1 of Round32 starts at cell (3, 2).
  int id;
  // An empty id leaves the whole player record out of the JSON, which is how a test builds a match
  // still waiting for a player.
  std::string p1;
  std::string p2;
  bool finished = false;
  // The winner's Pid, equal to p1 or p2; it stays empty while the match is unfinished.
  std::string win{};
  bool bet = false;
  // Raw JSON array text, pasted in unquoted, so a value must bring its own brackets and quotes.
  std::string combatIds = "[]";
};

// The name is the id with "N" in front, so a test can tell a shown name from a shown id: "a2"
// appears as "Na2". The id is pasted without escaping and must hold no quote or backslash.
std::string Player(const std::string& pid) {
  return pid.empty() ? std::string() : R"({"Pid": ")" + pid + R"(", "Name": "N)" + pid + R"(", "RegionId": 2})";
}

std::string MatchJson(const Match& m) {
  // The object is left open here so that the two optional players can be appended; the closing
  // brace is added on return.
  std::string json = std::string(R"({"RoundType": ")") + m.round + R"(", "GroupId": )" + std::to_string(m.group) + R"(, "Id": )" +
                     std::to_string(m.id) + R"(, "CombatFinished": )" + (m.finished ? "true" : "false") + R"(, "WinPid": ")" +
                     m.win + R"(", "IsBetRound": )" + (m.bet ? "true" : "false") + R"(, "CombatIds": )" + m.combatIds;
  if (!m.p1.empty()) json += R"(, "PlayerInfo1": )" + Player(m.p1);
  if (!m.p2.empty()) json += R"(, "PlayerInfo2": )" + Player(m.p2);
  return json + "}";
}

// Owns the test bed and the logged-in player's id. Its helpers return sentinels for null controls,
// so an absent control fails a comparison instead of crashing the test.
class ChampScheduleDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Packages are looked up by name first because nothing here unloads them: one loaded by an
    // earlier test in the same process is reused.
    ASSERT_TRUE(platform::UIPackage::GetByName("ChampSchedule") ||
                platform::UIPackage::AddPackageFromFile("testdata/ui/ChampSchedule.json"));
    RegisterChampScheduleComponents();
    bed_.UseScreens({"ChampScheduleDialog", "ChampRoundsGameOverDialog"},
                    {ui::MakeDialogType<ChampScheduleDialog>("ChampScheduleDialog"),
                     ui::MakeDialogType<ChampRoundsGameOverDialog>("ChampRoundsGameOverDialog")});
    bed_.Items().Player().Rows()["ChampScheduleDialog"].Package = {"ChampSchedule", "Champ", "Common", "IconHead"};
    bed_.Agent().Get<hero::HeroPlanData>();  // before the login, to keep its plans
    bed_.LogIn("t-ann");
    bed_.SetNow(kNow);
    // Tests put this id into a match to make it the player's own, which drives the isMe page, the
    // red dots and the own-round panel.
    me_ = bed_.Agent().Get<player::PlayerData>().GetPlayerUID();
  }
  // Closes the schedule screen alone. A test that opens another dialog on top has to close that
  // one itself, or it would stay in the shared manager.
  void TearDown() override { ui::UIDialogManager::Instance().Close("ChampScheduleDialog"); }

  // The qualifier ends at `qualityEnd`, the rounds start at `roundStart`, the finish an hour later.
  void Info(std::int64_t qualityEnd, std::int64_t roundStart) {
    // With Info(kNow - 100, kNow - 50) the finish falls at kNow + 3550, so the clock stands inside
    // the rounds.
    bed_.PushInfo("{\"IsSignUp\": true, \"PrepareStartTime\": " + std::to_string(qualityEnd) + ", \"RoundStartTime\": " +
                  std::to_string(roundStart) + ", \"FinishedTime\": " + std::to_string(roundStart + 3600) + "}");
  }
  // Pushes the whole bracket, not a change to it. An empty list sends an empty GroupInfo, and the
  // stage stays the same whatever rounds the matches belong to.
  void Schedule(const std::vector<Match>& matches) {
    // Matches are collected per round first, since the push holds one array for each round. Rows
    // of different rounds may therefore be mixed freely, while rows of one round keep their given
    // order.
    std::map<std::string, std::vector<std::string>> byRound;
    for (const Match& m : matches) byRound[m.round].push_back(MatchJson(m));
    std::string groups;
    for (const auto& [round, list] : byRound) {
      std::string items;
      for (const std::string& item : list) items += (items.empty() ? "" : ", ") + item;
      if (round == "Champ") {
        // The last round is one object and not an array, so only the first "Champ" row is sent and
        // further ones are dropped.
        groups += std::string(groups.empty() ? "" : ", ") + "\"RoundChamp\": " + list.front();
      } else {
        groups += std::string(groups.empty() ? "" : ", ") + "\"" + round + "\": [" + items + "]";
      }
    }
    bed_.Push("ChampScheduleNotify", "{\"ChampStage\": \"Round32Betting\", \"GroupInfo\": {" + groups + "}}");
    bed_.Step();
  }
  // Opens the screen on the schedule pushed before and lets the fetch's answer arrive; then the
  // test's schedule is pushed again over the server's.
  std::shared_ptr<ChampScheduleDialog> Open(const std::vector<Match>& matches) {
    // This first push must come before the opening, because the screen picks its starting bracket
    // from the schedule it finds then.
    Schedule(matches);
    // Counted before opening so that the wait below looks for one request more than before; a test
    // that opens the screen twice would otherwise be satisfied by the first opening's request.
    const std::size_t fetched = bed_.Sent<pbproto::ChampFetchScheduleInfoRequest>("ChampFetchScheduleInfoRequest").size();
    home::DialogByName::Open("ChampScheduleDialog").Forget();
    auto& dialogs = ui::UIDialogManager::Instance();
    // A timeout gives null rather than a failure, so callers assert the result before using it.
    if (!bed_.Loop().StepUntil([&] { return dialogs.GetDialog("ChampScheduleDialog") != nullptr; })) return nullptr;
    if (!bed_.WaitSent("ChampFetchScheduleInfoRequest", fetched + 1)) return nullptr;
    bed_.Loop().StepFrames(5);
    Schedule(matches);
    return std::dynamic_pointer_cast<ChampScheduleDialog>(dialogs.GetDialog("ChampScheduleDialog"));
  }
  // No real page is -1, so a missing controller can't pass for page 0, which many checks expect.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  static std::string Text(platform::GTextField* t) { return t ? t->Text() : "?"; }
  static std::string Number(ChampScheduleRole* role) { return role ? Text(role->number) : "?"; }

  ChampTestBed bed_;
  std::string me_;
};

TEST_F(ChampScheduleDialogTest, TheScreenOpensOnGroupOneOrOnTheFinalBracketAndNumbersItsLevels) {
  Info(kNow - 100, kNow - 50);
  auto dialog = Open({{"Round32", 1, 0, "a1", "a2"}, {"Round16", 1, 0, "a1", "a3"}});
  ASSERT_TRUE(dialog && dialog->group && dialog->tabList3);
  EXPECT_EQ(dialog->curGroupIndex, 1);
  EXPECT_EQ(dialog->roundType, pbproto::ChampCombatRoundType::Round32);
  EXPECT_EQ(dialog->tabList3->SelectedIndex(), 0);
  EXPECT_EQ(Text(dialog->curGroup), "Champ64");
  const ChampScheduleGroup& group = *dialog->group;
  EXPECT_EQ(group.guessRoles.size(), 4u);
  EXPECT_EQ(group.GetRole(3, 7) != nullptr, true);
  EXPECT_EQ(group.GetRole(3, 8), nullptr);
  EXPECT_EQ(group.GetLine(0, 0), nullptr) << "the winner has no connector";
  const std::vector<std::string> firstStage = {Number(group.GetRole(3, 0)), Number(group.GetRole(2, 0)),
                                               Number(group.GetRole(1, 0)), Number(group.GetRole(0, 0))};
  EXPECT_EQ(firstStage, (std::vector<std::string>{"64", "32", "16", "8"}));
  EXPECT_EQ(Text(group.GetRole(3, 1)->name), "Na2");
  EXPECT_EQ(Page(group.GetRole(1, 0)->state), 4) << "the Round16 winner slot: unfinished, no bets";
  EXPECT_EQ(Page(group.GetRole(3, 2)->state), 0) << "no match 1 in group 1";
  // The old screen has to be gone before the second Open, whose wait would otherwise find it at
  // once and return it with group 1 still selected.
  ui::UIDialogManager::Instance().Close("ChampScheduleDialog");
  bed_.Step();

  // Round4 leaves 4 players, so its own players are the 8 of level 3; Round2 fills level 2 and
  // Champ level 1, with the champion's slot at level 0. Group 0 selects the final bracket.
  dialog = Open({{"Round4", 0, 0, "b1", "b2"}, {"Round2", 0, 0, "b1", "b3"}, {"Champ", 0, 0, "b1", "b4"}});
  ASSERT_TRUE(dialog && dialog->group);
  EXPECT_EQ(dialog->curGroupIndex, 0);
  EXPECT_EQ(dialog->roundType, pbproto::ChampCombatRoundType::Champ);
  EXPECT_EQ(dialog->tabList3->SelectedIndex(), 1);
  EXPECT_EQ(Text(dialog->curGroup), "ChampWin");
  const ChampScheduleGroup& final = *dialog->group;
  const std::vector<std::string> finalStage = {Number(final.GetRole(3, 0)), Number(final.GetRole(2, 0)),
                                               Number(final.GetRole(1, 0)), Number(final.GetRole(0, 0))};
  EXPECT_EQ(finalStage, (std::vector<std::string>{"8", "4", "2", "1"}));
  EXPECT_EQ(Text(final.GetRole(3, 0)->name), "Nb1");
  EXPECT_EQ(Text(final.GetRole(0, 0)->name), "Nb4") << "the final's unfinished winner slot shows PlayerInfo2";
}

// The cells and connectors of one match, by side and outcome.
TEST_F(ChampScheduleDialogTest, CellsAndConnectorsFollowTheSideAndTheOutcome) {
  // The cell and connector are created from their package URLs, which yields the C++ classes only
  // because SetUp has registered them; the casts below check that.
  auto roleObj = platform::UIPackage::CreateObjectFromURL(ChampScheduleRole::Url);
  auto lineObj = platform::UIPackage::CreateObjectFromURL(ChampScheduleLine::Url);
  auto* role = dynamic_cast<ChampScheduleRole*>(roleObj.get());
  auto* line = dynamic_cast<ChampScheduleLine*>(lineObj.get());
  ASSERT_TRUE(role && line);
  using RT = ChampScheduleRoleType;
  // Each row gives a match, the side to draw and the expected pages. The same match is drawn from
  // several sides: with p1 the winner, Up gives cell page 1 and connector page 2, Bottom gives 2
  // and 3.
  const struct {
    const char* what;
    Match match;
    RT type;
    int state;
    const char* name;
    int hasRecord;
    int line;
  } cases[] = {
      {"unfinished Up", {"Round32", 1, 0, "p1", "p2"}, RT::Up, 1, "Np1", 0, 1},
      {"unfinished Win, bet round", {"Round32", 1, 0, "p1", "p2", false, "", true}, RT::Win, 3, "Np2", 1, 0},
      {"unfinished Win", {"Round32", 1, 0, "p1", "p2"}, RT::Win, 4, "Np2", 1, 0},
      {"won Up", {"Round32", 1, 0, "p1", "p2", true, "p1"}, RT::Up, 1, "Np1", 0, 2},
      {"lost Bottom", {"Round32", 1, 0, "p1", "p2", true, "p1"}, RT::Bottom, 2, "Np2", 0, 3},
      {"finished Win", {"Round32", 1, 0, "p1", "p2", true, "p1"}, RT::Win, 1, "Np1", 1, 0},
      {"won Bottom", {"Round32", 1, 0, "p1", "p2", true, "p2"}, RT::Bottom, 1, "Np2", 0, 2},
  };
  for (const auto& c : cases) {
    Schedule({c.match});
    // Taken after the push in every pass, so the record belongs to this case and not to the one
    // before.
    const pbproto::ChampRoundInfo& record = bed_.Bracket().GroupInfo().front();
    role->Assign(&record, c.type);
    line->Assign(&record, c.type);
    EXPECT_EQ(Page(role->state), c.state) << c.what;
    EXPECT_EQ(Text(role->name), c.name) << c.what;
    EXPECT_EQ(Page(role->hasRecord), c.hasRecord) << c.what;
    // A winner slot has no connector, so the 0 in the line column of the Win rows is a filler and
    // is not compared.
    if (c.type != RT::Win) {
      EXPECT_EQ(Page(line->state), c.line) << c.what;
    }
  }
  // A match without its second player clears both to page 0.
  Schedule({{"Round32", 1, 0, me_, ""}});
  role->Assign(&bed_.Bracket().GroupInfo().front(), RT::Up);
  line->Assign(&bed_.Bracket().GroupInfo().front(), RT::Up);
  EXPECT_EQ(Page(role->state), 0);
  // The stored record has to go along with the page: Shown() depends on it, and a leftover would
  // let a tap on the cleared cell act on the previous player.
  EXPECT_FALSE(role->info.has_value());
  EXPECT_EQ(Page(line->state), 0);
  role->Assign(nullptr, RT::Win);
  EXPECT_EQ(Page(role->state), 0);
  // The player's own cell, and a name with mark-up shown as plain text.
  Schedule({{"Round32", 1, 0, me_, "[b]x"}});
  role->Assign(&bed_.Bracket().GroupInfo().front(), RT::Up);
  EXPECT_EQ(Page(role->isMe), 1);
  role->Assign(&bed_.Bracket().GroupInfo().front(), RT::Bottom);
  EXPECT_EQ(Page(role->isMe), 0);
  EXPECT_EQ(Text(role->name), "N[b]x") << "a plain text field shows the name as it is";
}

TEST_F(ChampScheduleDialogTest, GroupTabsArrowsAndBracketTabsMoveTheView) {
  Info(kNow - 100, kNow - 50);
  // The player's first match outside the final is in group 3; the final holds the player too.
  auto dialog = Open({{"Round32", 3, 1, me_, "c1"}, {"Round16", 3, 0, me_, "c2"}});
  ASSERT_TRUE(dialog && dialog->tabList2 && dialog->btnLeft && dialog->btnRight);
  ASSERT_EQ(dialog->tabList2->NumItems(), 8);
  std::vector<int> dots;
  for (int i = 0; i < 8; ++i) {
    auto* tab = dynamic_cast<platform::GComponent*>(dialog->tabList2->GetItemAt(i));
    dots.push_back(tab ? Page(tab->GetController("redDot")) : -1);
  }
  // Tab i stands for group i + 1, so the player's group 3 puts the dot at index 2.
  EXPECT_EQ(dots, (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0}));

  // The left arrow at group 1 neither wraps round to 8 nor steps into 0, the final bracket.
  dialog->btnLeft->FireClick();
  EXPECT_EQ(dialog->curGroupIndex, 1) << "group 1 is the first";
  ASSERT_TRUE(ui::testkit::TapListItem(dialog->tabList2, 2));
  EXPECT_EQ(dialog->curGroupIndex, 3);
  EXPECT_EQ(Text(dialog->group->GetRole(3, 2)->name), "N" + me_) << "group 3's match 1";
  EXPECT_EQ(Text(dialog->groupText), "ChampGroupTip");
  // Five clicks lead from group 3 to 8; the other two check that the arrow stops there.
  for (int i = 0; i < 7; ++i) dialog->btnRight->FireClick();
  EXPECT_EQ(dialog->curGroupIndex, 8);
  EXPECT_EQ(dialog->tabList2->SelectedIndex(), 7);

  ASSERT_TRUE(ui::testkit::TapListItem(dialog->tabList3, 1));
  EXPECT_EQ(dialog->curGroupIndex, 0);
  EXPECT_EQ(dialog->roundType, pbproto::ChampCombatRoundType::Champ);
  // From the final bracket the right arrow counts 0 up to 1, so the view moves to a first-stage
  // group although roundType still says Champ. Only the bracket tabs set both values together.
  dialog->btnRight->FireClick();
  EXPECT_EQ(dialog->curGroupIndex, 1);
  EXPECT_EQ(dialog->roundType, pbproto::ChampCombatRoundType::Champ) << "the arrows keep the round type";
  ASSERT_TRUE(ui::testkit::TapListItem(dialog->tabList3, 0));
  EXPECT_EQ(dialog->roundType, pbproto::ChampCombatRoundType::Round32);
  // The schedule's server button shows nothing.
  const std::size_t before = bed_.Sent<pbproto::ChampRegionListRequest>("ChampRegionListRequest").size();
  dialog->serverBtn->FireClick();
  // A request could go out a few frames after the tap, so the loop runs on before the count is
  // compared.
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(bed_.Sent<pbproto::ChampRegionListRequest>("ChampRegionListRequest").size(), before);
}

TEST_F(ChampScheduleDialogTest, TheTitleTurnsAtTheRoundStartSecond) {
  // The start lies ten seconds ahead so the clock can be set to the second before it and then to
  // the second itself. The start second already belongs to the rounds: start - 1 keeps the first
  // title, start shows the next one.
  const std::int64_t start = kNow + 10;
  Info(kNow - 100, start);
  auto dialog = Open({});
  ASSERT_TRUE(dialog && dialog->timeTitle);
  EXPECT_EQ(Text(dialog->timeTitle), "ChampRoundStart");
  bed_.SetNow(start - 1);
  bed_.Step();
  EXPECT_EQ(Text(dialog->timeTitle), "ChampRoundStart");
  bed_.SetNow(start);
  bed_.Step();
  EXPECT_EQ(Text(dialog->timeTitle), "ChampRoundEnd");
  bed_.Step();
  // Info puts the finish 3600 seconds after the start and the clock stands exactly on the start,
  // hence one full hour.
  EXPECT_EQ(dialog->time ? Text(dialog->time->Content()) : "?", "01:00:00") << "counting down to the finish";
}

TEST_F(ChampScheduleDialogTest, AMatchRecordOpensTheRoundsResultAsAPreview) {
  Info(kNow - 100, kNow - 50);
  // One combat id in the match leads to one entry in the result screen's recordInfos.
  auto dialog = Open({{"Round32", 1, 0, me_, "d1", true, me_, false, R"(["q1"])"}});
  ASSERT_TRUE(dialog);
  ChampScheduleRole* cell = dialog->group->GetRole(3, 0);
  ASSERT_TRUE(cell && cell->btnRecord);
  cell->btnRecord->FireClick();
  auto& dialogs = ui::UIDialogManager::Instance();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialogs.GetDialog("ChampRoundsGameOverDialog") != nullptr; }));
  bed_.Step();
  auto rounds = std::dynamic_pointer_cast<ChampRoundsGameOverDialog>(dialogs.GetDialog("ChampRoundsGameOverDialog"));
  ASSERT_TRUE(rounds);
  EXPECT_EQ(rounds->recordInfos.size(), 1u);
  EXPECT_EQ(Page(rounds->ctrlPreview), 1);
  dialogs.Close("ChampRoundsGameOverDialog");
}

// The own-round page: empty before the ranking answer, then the rank, the state page and the
// player's last match, which is also redrawn for a player inside the bracket on a rank update.
TEST_F(ChampScheduleDialogTest, TheOwnRoundPageRedrawsTheLastMatchOnEveryRankUpdateOfTheRounds) {
  const std::int64_t qualityEnd = kNow + 600;
  Info(qualityEnd, qualityEnd + 100);
  // Two matches of the player, so that the panel has to choose: it should draw the later Round16
  // against e2, not the unfinished Round32 against e1.
  auto dialog = Open({{"Round32", 2, 0, me_, "e1"}, {"Round16", 2, 0, me_, "e2", true, me_}});
  ASSERT_TRUE(dialog && dialog->myRound && dialog->myRound->champOther);
  MyRoundComp& mine = *dialog->myRound;
  dialog->JumpIndex("2");
  // Read before the loop runs again, while the ranking request is still unanswered; the two waits
  // below then cover the request and its effect on the text.
  EXPECT_EQ(Text(mine.rankTex), "ChampNoRank");
  EXPECT_EQ(Page(mine.state), 0) << "before the qualifier's end";
  ASSERT_TRUE(bed_.WaitSent("RankRequest", 1));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Text(mine.rankTex) != "ChampNoRank"; }));
  EXPECT_EQ(Text(mine.rankTex), "GameOverRank");
  EXPECT_EQ(Page(mine.champOther->state), 0) << "no match drawn before the rounds";

  // The qualifier is over; the next ranking answer (rank 12, inside the bracket) draws the match.
  bed_.SetNow(qualityEnd);
  bed_.Push("RankNotify", R"({"rankType": "RankChampScore", "infoList": [], "selfInfo": {"Rank": 12, "PlayerUid": ")" + me_ +
                              R"(", "PlayerName": "me", "Decoration": "", "Value": 150}})");
  bed_.Step();
  EXPECT_EQ(Page(mine.state), 1);
  EXPECT_EQ(Text(mine.champOther->name), "Ne2");
  EXPECT_EQ(Text(mine.champMe->name), "N" + me_);
  // The winner slot carries the number of players left after the round, 16 for Round16. The
  // connectors show the same result from both sides, 2 for the player who won and 3 for the
  // opponent.
  EXPECT_EQ(Number(mine.champWin), "16");
  EXPECT_EQ(Page(mine.lineMe->state), 2);
  EXPECT_EQ(Page(mine.lineOther->state), 3);

  // A fresh opening of the page in the rounds: the state waits on page 4 for the ranking answer.
  dialog->JumpIndex("0");
  // Leaving for page 0 and coming back makes the panel ask for the ranking again, which is why the
  // wait below expects a second request in total.
  dialog->JumpIndex("2");
  EXPECT_EQ(Page(mine.state), 4);
  ASSERT_TRUE(bed_.WaitSent("RankRequest", 2));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Page(mine.state) == 1; }));
  dialog->JumpIndex("x");
  EXPECT_EQ(Page(dialog->type), 2) << "a page that is no number changes nothing";
}

// Dragging a line-up's handle: onto its own place or between two items nothing is sent; onto
// another line-up both plans are saved, swapped.
TEST_F(ChampScheduleDialogTest, ALineUpDroppedOnAnotherSwapsAndSavesBothPlans) {
  // Three plans with a different first hero each, so that a swap can be read from the save request
  // by hero and plan id.
  bed_.Push("PlanNotify", R"({"isInit": true, "infoList": [
      {"PlanID": 8, "HeroUidList": ["h1", "", "", "", ""], "WallSkillList": [0, 0, 0]},
      {"PlanID": 9, "HeroUidList": ["h2", "", "", "", ""], "WallSkillList": [0, 0, 0]},
      {"PlanID": 10, "HeroUidList": ["h3", "", "", "", ""], "WallSkillList": [0, 0, 0]}]})");
  // The clock lies between the qualifier's end and the round start, 100 seconds from either.
  Info(kNow - 100, kNow + 100);
  auto dialog = Open({});
  ASSERT_TRUE(dialog && dialog->myRound && dialog->myRound->group);
  dialog->JumpIndex("2");
  GroupList& list = *dialog->myRound->group;
  ASSERT_EQ(list.myGroupItems.size(), 3u);
  ASSERT_TRUE(list.isInit);
  EXPECT_EQ(Text(list.myGroupItems[1]->title), "LodePitTeamTitle");
  MyGroupItem& item = *list.myGroupItems[0];
  ASSERT_TRUE(item.switchbtn);
  // Drags item 0 so that its top lands at y, then lets go.
  const auto dragTo = [&](float y) {
    item.switchbtn->StartDrag(0);
    EXPECT_FLOAT_EQ(item.ScaleX(), 1.1f);
    // The handle's position is relative to the item, so the target is its resting place plus the
    // distance the item should travel. With the item at 0, y = 190 moves the handle by 190 and the
    // item's top lands at 190. The item follows vertically only; its x stays as it was.
    item.switchbtn->DragTo(item.btnPos.x, y + item.btnPos.y - item.Y());
    EXPECT_FLOAT_EQ(item.Y(), y);
    EXPECT_FLOAT_EQ(item.X(), item.uiInitPos.x);
    item.switchbtn->EndDrag();
    EXPECT_FLOAT_EQ(item.Y(), item.uiInitPos.y);
    EXPECT_FLOAT_EQ(item.ScaleX(), 1);
  };
  const auto saves = [&] { return bed_.Sent<pbproto::ChampRoundPlanSaveRequest>("ChampRoundPlanSaveRequest"); };
  dragTo(10);
  EXPECT_EQ(list.area->hitIndex, -1) << "its own place";
  dragTo(225);
  EXPECT_EQ(list.area->hitIndex, -1) << "between the second and the third";
  // Gives a save wrongly triggered by the two misses time to go out before the list is checked.
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(saves().empty());
  dragTo(190);
  EXPECT_EQ(list.area->hitIndex, 1);
  ASSERT_TRUE(bed_.WaitSent("ChampRoundPlanSaveRequest", 1));
  const auto sent = saves();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].PlanInfList.size(), 2u);
  // The plan ids keep their order and the contents change places: plan 8 now holds h2 and plan 9
  // holds h1. Both travel in one request.
  EXPECT_EQ(sent[0].PlanInfList[0].PlanID, 8);
  EXPECT_EQ(sent[0].PlanInfList[0].HeroUidList.front(), "h2");
  EXPECT_EQ(sent[0].PlanInfList[1].PlanID, 9);
  EXPECT_EQ(sent[0].PlanInfList[1].HeroUidList.front(), "h1");
}

// A cell's head asks for the shown player's profile, its bet button opens the betting screen; an
// empty cell's head does nothing.
TEST_F(ChampScheduleDialogTest, TheHeadOpensTheProfileAndTheBetButtonTheBettingScreen) {
  ASSERT_TRUE(platform::UIPackage::GetByName("ChampGuess") ||
              platform::UIPackage::AddPackageFromFile("testdata/ui/ChampGuess.json"));
  // SetUp registers just the schedule and result screens, so the betting screen needs its template
  // row and dialog type added before the button can open it.
  ui::UITemplateRow& row = bed_.Items().Player().Rows()["ChampGuessDialog"];
  row.Name = "ChampGuessDialog";
  row.Package = {"ChampGuess"};
  row.Component = "ChampGuessDialog";
  row.Layer = ui::DialogLayer::Popop;
  bed_.Items().AddDialogTypes({ui::MakeDialogType<ChampGuessDialog>("ChampGuessDialog")});
  Info(kNow - 100, kNow - 50);
  auto dialog = Open({{"Round32", 1, 0, "f1", "f2", false, "", true}});
  ASSERT_TRUE(dialog);
  ChampScheduleRole* bottom = dialog->group->GetRole(3, 1);
  ChampScheduleRole* empty = dialog->group->GetRole(3, 2);
  ASSERT_TRUE(bottom && bottom->playerHead && empty && empty->playerHead && bottom->btnBet);
  // The empty cell is tapped first: its head still takes the tap, but a request from it would
  // raise the count below to two.
  EXPECT_TRUE(empty->playerHead->FireClick());
  EXPECT_TRUE(bottom->playerHead->FireClick());
  ASSERT_TRUE(bed_.WaitSent("PlayerDetailInfoRequest", 1));
  bed_.Loop().StepFrames(3);
  const auto asked = bed_.Sent<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].PlayerUid, "f2");
  // The region comes from the player's record in the match, which Player() fills with 2.
  EXPECT_EQ(asked[0].PlayerRegionId, 2);
  EXPECT_EQ(asked[0].ModuleType(), pbproto::SystemModuleType::SystemModuleChamp);

  bottom->btnBet->FireClick();
  auto& dialogs = ui::UIDialogManager::Instance();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialogs.GetDialog("ChampGuessDialog") != nullptr; }));
  dialogs.Close("ChampGuessDialog");
}

// A jump row naming the screen with the page "2" (an item source's or a quest's go button) opens
// it on the own-round page, whose cells then hold the player's last match and take their taps.
TEST_F(ChampScheduleDialogTest, AJumpRowWithThePageOpensTheOwnRoundPageWhoseCellsTakeTheirTaps) {
  Info(kNow - 100, kNow - 50);
  const std::vector<Match> matches = {{"Round8", 3, 0, me_, "g1", false, "", true}};
  // Pushed before the jump because the jump opens the screen directly, without the Open helper;
  // the push is repeated below once the screen's own fetch has been answered.
  Schedule(matches);
  config::SystemJump row;
  row.JumpDialog = {"ChampScheduleDialog", "2"};
  // The row names no system to unlock, so the test depends on the dialog name and page alone.
  row.JumpSystemID = config::SystemUnlockID::None;
  auto jump = item::SystemJumpHelper::Jump(bed_.Agent(), &row);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return jump.IsCompleted(); }));
  auto dialog = std::dynamic_pointer_cast<ChampScheduleDialog>(jump.Result());
  ASSERT_TRUE(dialog && dialog->myRound);
  EXPECT_EQ(Page(dialog->type), ChampScheduleDialog::MyRoundPage);
  ASSERT_TRUE(bed_.WaitSent("ChampFetchScheduleInfoRequest", 1));
  bed_.Loop().StepFrames(5);
  Schedule(matches);  // the test's bracket over the server's
  MyRoundComp& mine = *dialog->myRound;
  // An unfinished match counts as the player's last one too, so g1 appears as the opponent while
  // Round8 is still open for bets.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Text(mine.champOther ? mine.champOther->name : nullptr) == "Ng1"; }));
  const std::size_t asked = bed_.Sent<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest").size();
  ASSERT_TRUE(mine.champOther->playerHead && mine.champOther->playerHead->FireClick());
  ASSERT_TRUE(bed_.WaitSent("PlayerDetailInfoRequest", asked + 1));
  EXPECT_EQ(bed_.Sent<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest").back().PlayerUid, "g1");
  ui::UIDialogManager::Instance().Close("PlayerInfoDialog");
}

// The own-round panel's set button opens the line-up editor on the three knock-out line-ups.
TEST_F(ChampScheduleDialogTest, TheSetButtonOpensTheEditorOnTheKnockOutLineUps) {
  for (const char* name : {"ModeDialogs", "Group"}) {
    ASSERT_TRUE(platform::UIPackage::GetByName(name) ||
                platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json"));
  }
  // The editor's cells have their own registration, which RegisterChampScheduleComponents doesn't
  // replace.
  modes::RegisterModeScreenCells();
  ui::UITemplateRow& row = bed_.Items().Player().Rows()["ChampGroupDialog"];
  row.Name = "ChampGroupDialog";
  row.Package = {"ModeDialogs", "Group", "Common"};
  // The dialog's name and its component differ: ChampGroupDialog is built on the layout called
  // LodeGroupDialog.
  row.Component = "LodeGroupDialog";
  row.Layer = ui::DialogLayer::Popop;
  bed_.Items().AddDialogTypes({ui::MakeDialogType<modes::ChampGroupDialog>("ChampGroupDialog")});
  Info(kNow - 100, kNow + 100);
  auto dialog = Open({});
  ASSERT_TRUE(dialog && dialog->myRound && dialog->myRound->setBtn && dialog->myRound->setBtn->Content());
  dialog->JumpIndex("2");
  dialog->myRound->setBtn->Content()->FireClick();
  auto& dialogs = ui::UIDialogManager::Instance();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialogs.GetDialog("ChampGroupDialog") != nullptr; }));
  bed_.Loop().StepFrames(2);
  auto editor = std::dynamic_pointer_cast<modes::ChampGroupDialog>(dialogs.GetDialog("ChampGroupDialog"));
  ASSERT_TRUE(editor);
  // One page for each knock-out line-up.
  EXPECT_EQ(editor->pageMenu.size(), 3u);
  dialogs.Close("ChampGroupDialog");
}

}  // namespace detail_ChampScheduleDialogTest
}  // namespace contest
