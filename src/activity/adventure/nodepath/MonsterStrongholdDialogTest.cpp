// The monster stronghold on the node-path test bed against the local game server
// (testdata/server/saveaqiu-nq4c.json over the node-path scripts): the hero its rule picks, the
// attackers' markers and their positions, the flight of a marker on a hit, the fight and its
// wait, the killer, and the move-on of an elite monster and of the boss.
#include "activity/adventure/nodepath/MonsterStrongholdDialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "activity/adventure/nodepath/ChangeHeroesDialog.h"
#include "activity/adventure/nodepath/InjuryRankingDialog.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/SaveAQiuStrongholdScreens.h"
#include "activity/adventure/nodepath/StepItem.h"
#include "activity/adventure/nodepath/testing/SaveAQiuScreensBed.h"
#include "config/ActivityParameterTable.h"
#include "devserver/GameScript.h"
#include "devserver/GameServer.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/RichText.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"

namespace activity {
namespace monster_stronghold_test {

int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

std::string Attacker(const std::string& pid, const std::string& name = "P") {
  return R"({"Pid": ")" + pid + R"(", "Decoration": "", "RegionID": 7, "Name": ")" + name + R"("})";
}

class MonsterStrongholdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto script = devserver::GameScript::LoadFile("testdata/server/saveaqiu-nq4c.json", &error);
    ASSERT_TRUE(script) << error;
    bed_.Loop().Server().AddScript(*script);
    // Three marker positions; a fight waits half a second.
    bed_.Path().Bed().Nested(NodePathTestBed::kSeason, &config::ActivitySeason::ActivityParameterTable,
                             "sName,sValue\nstring,string\na,b\n,\nSaveAQiuCCU,3\nSaveAQiuAttackWaitTime,0.5\n"
                             "SaveAQiuBloodShowTimes,1\n");
    RegisterSaveAQiuStrongholdComponents();
    bed_.Path().SetNow(NodePathTestBed::kNoon);
    bed_.Path().Path(4, 1, 40, false, true, "");
    me_ = bed_.Path().Bed().Agent().Get<player::PlayerData>().info.playerUid;
    SaveAQiuHelper::isBoss = false;
  }
  void TearDown() override { SaveAQiuHelper::isBoss = false; }

  void Monster(std::int64_t left, const std::string& attackers = "", const std::string& killer = "") {
    ASSERT_TRUE(bed_.Path().Deliver("MonsterNotify", R"({"Step": 4, "Col": 1, "MonsterID": 7, "LeftLife": )" +
                                                         std::to_string(left) + R"(, "MaxLife": 100, "AttackInfo": [)" +
                                                         attackers + R"(], "RankInfo": [])" +
                                                         (killer.empty() ? "" : R"(, "DefeatPlayerInfo": )" + killer) + "}"));
  }
  void Hit(const std::string& pid, std::int64_t damage) {
    ASSERT_TRUE(bed_.Path().Deliver("SaveAQiuAttackMonsterNotify", R"({"Step": 4, "Col": 1, "Damage": )" +
                                                                       std::to_string(damage) + R"(, "Pid": ")" + pid +
                                                                       R"(", "Decoration": "", "RegionID": 7, "Name": "P"})"));
  }
  void Rule(int value) {
    ASSERT_TRUE(bed_.Path().Deliver(
        "PlayerValueNotify",
        R"({"isInit": false, "infoList": [{"Type": "PlayerValueSaveAQiuChooseHeroRules", "SubType": 23, "Value": )" +
            std::to_string(value) + "}]}"));
  }
  std::shared_ptr<MonsterStrongholdDialog> Open() {
    auto d = bed_.Path().Open<MonsterStrongholdDialog>(MonsterStrongholdDialog::kName);
    bed_.Loop().StepFrames(1);
    return d;
  }
  std::vector<pbproto::ActivitySaveAQiuNodeRequest> NodeRequests() {
    return bed_.Path().Sent<pbproto::ActivitySaveAQiuNodeRequest>("ActivitySaveAQiuNodeRequest");
  }
  static std::int32_t Chosen(const MonsterStrongholdDialog& d) { return d.selectHero ? d.selectHero->HeroID : -1; }

  SaveAQiuScreensBed bed_{{"SaveAQiuRareTreasureDialog"}, SaveAQiuStrongholdScreenTypes()};
  std::string me_;
};

// The rule's pick: the weakest hero that finishes the monster (power, then id), else the weakest
// admissible one; a paid fight is admissible only within the rule's amount and the bag.
TEST_F(MonsterStrongholdTest, TheRulePicksTheWeakestHeroThatFinishesOrElseTheWeakest) {
  // Two free fights per hero: 106 has used them, its third costs one key (601).
  bed_.ReportedHeroes({{105, 700, 0, ""}, {103, 500, 0, "u3"}, {101, 500, 1, "u1"}, {106, 300, 2, ""}});
  bed_.OwnHeroes({{"u1", 101, 500}, {"u3", 103, 500}});
  bed_.Path().SetBag(601, 5);
  Monster(500);
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(Chosen(*d), 101) << "101 and 103 both finish it: the smaller id";
  EXPECT_EQ(Page(d->_state), 1);
  EXPECT_EQ(d->_heroName->Text(), "Ann");
  EXPECT_EQ(d->_force->Text(), player::UITextHelper::GetFight(std::int64_t{500}));
  EXPECT_TRUE(d->_changeHero->Visible());

  struct Case {
    std::int64_t life;
    int rule;
    std::int64_t keys;
    std::int32_t chosen;
  };
  for (const Case& c :
       {Case{1000, 0, 5, 101}, Case{1000, 1, 5, 106}, Case{1000, 1, 0, 101}, Case{600, 1, 5, 105}, Case{300, 1, 5, 106}}) {
    Rule(c.rule);
    bed_.Path().SetBag(601, c.keys);
    Monster(c.life);
    d->Refresh(nullptr);
    EXPECT_EQ(Chosen(*d), c.chosen) << "life " << c.life << " rule " << c.rule << " keys " << c.keys;
  }
}

// No admissible hero: page 0 and the fight button sends nothing; a hero handed in is taken as it
// is, admissible or not.
TEST_F(MonsterStrongholdTest, WithoutAnAdmissibleHeroTheFightDoesNothing) {
  bed_.ReportedHeroes({{106, 300, 2, ""}});
  bed_.Path().SetBag(601, 0);
  Monster(500);
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(Chosen(*d), -1);
  EXPECT_EQ(Page(d->_state), 0);
  NodePathTestBed::Tap(d->_fightBtn);
  EXPECT_TRUE(NodeRequests().empty());
  const pbproto::SaveAQiuHeroInfo picked = bed_.Data().HeroDic.at(106);
  d->Refresh(&picked);
  EXPECT_EQ(Chosen(*d), 106);
  EXPECT_EQ(Page(d->_state), 1);
}

// Markers: never for the player himself; new attackers take the first, the last, then the first
// free position; more attackers than positions wait until one frees up.
TEST_F(MonsterStrongholdTest, MarkersTakeFreePositionsFromBothEndsAndWaitForOne) {
  Monster(80);
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->RandomPos.size(), 3u);
  const std::vector<SaveAQiuPoint> free = d->RandomPos;
  Monster(80, Attacker(me_) + "," + Attacker("p1") + "," + Attacker("p2") + "," + Attacker("p3") + "," + Attacker("p4"));
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(d->otherPlayer.size(), 3u);
  EXPECT_FALSE(d->otherPlayer.contains(me_));
  EXPECT_FALSE(d->otherPlayer.contains("p4")) << "no position left";
  EXPECT_EQ(d->UsePos.at("p1"), free[0]);
  EXPECT_EQ(d->UsePos.at("p2"), free[2]);
  EXPECT_EQ(d->UsePos.at("p3"), free[1]);
  EXPECT_EQ(d->otherPlayer.at("p2")->X(), free[2].x);
  EXPECT_TRUE(d->RandomPos.empty());

  Monster(80, Attacker("p1") + "," + Attacker("p3") + "," + Attacker("p4"));
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(d->otherPlayer.contains("p2"));
  ASSERT_TRUE(d->otherPlayer.contains("p4"));
  EXPECT_EQ(d->UsePos.at("p4"), free[2]) << "p2's freed position";
}

// A player's own text goes escaped into the rich text fields: markers and the killer.
TEST_F(MonsterStrongholdTest, NamesAreEscapedAndTheKillerShowsItsServer) {
  const std::string name = "[color=#ff0000]Eve[/color]";
  Monster(0, Attacker("p1", name), Attacker("p9", name));
  auto d = Open();
  ASSERT_TRUE(d);
  auto* marker = dynamic_cast<SaveAQiuOhterPlayerItem*>(d->otherPlayer.at("p1").get());
  ASSERT_TRUE(marker && marker->_name);
  EXPECT_EQ(marker->_name->Text(), platform::EscapeRichText(name));
  EXPECT_EQ(d->_playerName->Text(), platform::EscapeRichText(name));
  EXPECT_EQ(d->_serviceName->Text(), "S7");
  EXPECT_EQ(Page(d->_state), 2) << "an elite monster dead";
  EXPECT_FALSE(d->_changeHero->Visible());
  EXPECT_EQ(Page(d->_map), 0);
}

// A hit of another player flies his marker to the monster and back; a second hit during the
// flight starts again from where the marker stands and brings it back there; marker updates wait
// for the flight's end. The player's own hit flies nothing.
TEST_F(MonsterStrongholdTest, AHitFliesTheMarkerAndASecondHitRestartsFromWhereItStands) {
  Monster(80, Attacker("p1"));
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->otherPlayer.contains("p1"));
  platform::GObject* marker = d->otherPlayer.at("p1").get();
  const float startX = marker->X();
  const float startY = marker->Y();

  Hit(me_, 5);
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(d->isAttack) << "the player's own hit";
  EXPECT_EQ(d->_onceDamage->Text(), player::UITextHelper::GetFight(std::int64_t{5}));

  Hit("p1", 12);
  bed_.Loop().StepFrames(1);
  EXPECT_TRUE(d->isAttack);
  EXPECT_TRUE(d->_bloodCom->Visible());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return marker->X() != startX; }));
  Monster(70, Attacker("p1") + "," + Attacker("p2"));
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(d->otherPlayer.contains("p2")) << "no marker update during a flight";
  ASSERT_TRUE(d->isAttack);
  Hit("p1", 7);
  bed_.Loop().StepFrames(1);
  ASSERT_TRUE(d->isAttack);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !d->isAttack; }));
  // Back where the second flight began: on the way to the monster, not at the first start.
  const platform::Vector2 centre = SaveAQiuCentreIn(d->_monsterArea->_hit, d->_otherPlayer);
  EXPECT_NE(marker->X(), startX);
  EXPECT_GT(std::abs(marker->X() - startX) + std::abs(marker->Y() - startY), 1.0f);
  EXPECT_LT(std::abs(marker->X() - startX), std::abs(centre.x - startX));
  EXPECT_TRUE(d->otherPlayer.contains("p2")) << "the flight's end draws the markers";
  EXPECT_EQ(d->_onceDamage->Text(), player::UITextHelper::GetFight(std::int64_t{7}));
}

// The fight names the hero at the player's node; the wait is stored for the congratulations and
// ends with the fight button back, with the server's answer (the monster dead, the killer) or
// without any.
TEST_F(MonsterStrongholdTest, TheFightWaitsThenShowsTheServersAnswerOrNone) {
  bed_.ReportedHeroes({{101, 500, 0, "u1"}, {102, 600, 0, ""}});
  Monster(80);
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_EQ(Chosen(*d), 101);
  const pbproto::SaveAQiuHeroInfo unanswered = bed_.Data().HeroDic.at(102);
  d->Refresh(&unanswered);
  NodePathTestBed::Tap(d->_fightBtn);
  EXPECT_FALSE(d->_fightBtn->Visible());
  EXPECT_EQ(bed_.Data().WaitTime, 500);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_fightBtn->Visible(); })) << "no answer still ends the wait";
  EXPECT_EQ(Page(d->_state), 1);

  d->Refresh(nullptr);
  ASSERT_EQ(Chosen(*d), 101);
  NodePathTestBed::Tap(d->_fightBtn);
  auto sent = NodeRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].ReqType, pbproto::ActivityNodeReqType::ActivityNodeReqBattle);
  EXPECT_EQ(sent[1].TplID, 23);
  EXPECT_EQ(sent[1].Step, 4);
  EXPECT_EQ(sent[1].Col, 1);
  EXPECT_EQ(sent[1].Select(), 101);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_fightBtn->Visible(); }));
  EXPECT_EQ(Page(d->_state), 2);
  EXPECT_EQ(d->_playerName->Text(), bed_.Path().Bed().Agent().Get<player::PlayerData>().info.playerName);
}

// Moving on from an elite monster sends type 6 and closes; from the boss type 7, and the screen
// stays until the rare-treasure push opens that screen.
TEST_F(MonsterStrongholdTest, MovingOnClosesAnEliteButWaitsForTheBossChests) {
  Monster(0);
  auto d = Open();
  ASSERT_TRUE(d);
  NodePathTestBed::Tap(d->_nextBtn);
  auto sent = NodeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ReqType, pbproto::ActivityNodeReqType::ActivityNodeReqContinue);
  EXPECT_EQ(sent[0].Select(), 0);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(NodePathTestBed::IsOpen(MonsterStrongholdDialog::kName));

  SaveAQiuHelper::isBoss = true;
  Monster(0);
  auto boss = Open();
  ASSERT_TRUE(boss);
  EXPECT_EQ(Page(boss->_state), 3);
  EXPECT_EQ(Page(boss->_map), 1);
  bed_.Loop().Server().StallAnswers(true);
  NodePathTestBed::Tap(boss->_nextBtn);
  sent = NodeRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].ReqType, pbproto::ActivityNodeReqType::ActivityNodeReqGetLastChest);
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(NodePathTestBed::IsOpen(MonsterStrongholdDialog::kName));
  EXPECT_FALSE(NodePathTestBed::IsOpen("SaveAQiuRareTreasureDialog"));
  bed_.Loop().Server().StallAnswers(false);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return NodePathTestBed::IsOpen("SaveAQiuRareTreasureDialog"); }));
  EXPECT_TRUE(NodePathTestBed::IsOpen(MonsterStrongholdDialog::kName));
}

// The hero change screen gets the stronghold's hero and hands back the pick; the ranking screen
// gets the monster's ranking.
TEST_F(MonsterStrongholdTest, TheHeroChangeAndRankingScreensOpenWithTheMonstersData) {
  bed_.ReportedHeroes({{101, 500, 0, "u1"}, {103, 700, 0, "u3"}});
  ASSERT_TRUE(bed_.Path().Deliver("MonsterNotify", R"({"Step": 4, "Col": 1, "MonsterID": 7, "LeftLife": 90, "MaxLife": 100,
      "AttackInfo": [], "RankInfo": [{"PlayerUid": "p1", "Decoration": "", "RegionID": 1, "PlayerName": "Ann", "Value": 10}]})"));
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_EQ(Chosen(*d), 101);
  NodePathTestBed::Tap(d->_changeHero);
  std::shared_ptr<ChangeHeroesDialog> change;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (change = ui::UIHelper::GetDialog<ChangeHeroesDialog>()) != nullptr; }));
  bed_.Loop().StepFrames(1);
  ASSERT_TRUE(change->selectHero);
  EXPECT_EQ(change->selectHero->HeroID, 101);
  ASSERT_EQ(change->ShowHeroList.size(), 2u);
  change->_list->SetSelectedIndex(0);  // 103, the stronger one
  NodePathTestBed::Tap(change->_refreshBtn);
  EXPECT_EQ(Chosen(*d), 103);

  NodePathTestBed::Tap(d->_damageRank);
  std::shared_ptr<InjuryRankingDialog> ranking;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (ranking = ui::UIHelper::GetDialog<InjuryRankingDialog>()) != nullptr; }));
  bed_.Loop().StepFrames(1);
  ASSERT_EQ(ranking->_list.size(), 1u);
}

}  // namespace monster_stronghold_test
}  // namespace activity
