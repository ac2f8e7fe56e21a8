// Mini-games 3, 12 and 20 played headless on the framework's clock against the local game
// server: waves, shots and kills to a win and its report, the loss on a touch, lifetimes, the
// upgrade buttons' prices, levels and tips, the turret and straight-up shots of game 12, the
// refused level and refused picture addresses.
#include "minigame/shooters/autoshooter/AutoShooterGames.h"

#include <gtest/gtest.h>

#include <cmath>

#include "config/MiniGame12LevelTable.h"
#include "config/MiniGame20LevelTable.h"
#include "config/MiniGame3LevelTable.h"
#include "core/testing/LogCapture.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "minigame/testing/ChainTestKit.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame {
namespace detail_AutoShooterTest {

using gamekit::Desc;
using gamekit::Typed;

// Four heading lines stand before the data: names, types, short names and a line of ten empty
// cells, one for each column. A list cell holds commas itself, so the rows put it in quotes.
const char* const kLevelHeader =
    "ID,MonsterHP,MonsterNum,HeroAttackCD,Gold,BulletDamageInfo,BulletUpCost,HeroUrl,MonsterUrl,BulletUrl\n"
    "int32,int32,int32,float,int32,list<int32>,list<int32>,string,string,list<string>\n"
    "id,hp,num,cd,gold,dmg,cost,hero,monster,bullet\n,,,,,,,,,\n";

// The unit items and pictures of one game's package.
void AddUnits(const std::string& package) {
  // The children carry the names of the parts the tests read later, such as _loader, _upBtn and
  // _money.
  auto pkg = platform::UIPackage::AddPackage(package);
  platform::ObjectDesc hero = Desc("td_role", "component", 0, 0, 80, 80);
  hero.children = {Desc("loader", "loader")};
  pkg->AddComponentDesc("td_role", hero);
  platform::ObjectDesc monster = Desc("Monster_piggy", "component", 0, 0, 60, 60);
  monster.children = {Desc("hpBar", "progress"), Desc("loader", "loader")};
  pkg->AddComponentDesc("Monster_piggy", monster);
  platform::ObjectDesc bullet = Desc("Unit_Bullet", "component", 0, 0, 20, 20);
  bullet.children = {Desc("loader", "loader")};
  pkg->AddComponentDesc("Unit_Bullet", bullet);
  platform::ObjectDesc up = Desc("Component", "component", 0, 0, 100, 100);
  up.children = {Desc("upBtn", "button"), Desc("money", "text"), Desc("loader", "loader")};
  pkg->AddComponentDesc("Component", up);
  // The pictures are items as well, because an address that leads outside the loaded packages is
  // refused and would leave the loaders empty.
  for (const char* picture : {"heroA", "pig", "b1", "b2", "b3"}) pkg->AddComponentDesc(picture, Desc(picture));
}

// The playfield of a game: label, money, upgrade list, unit root and `extra` children.
platform::ObjectDesc Widget(const std::string& package, std::vector<platform::ObjectDesc> extra) {
  platform::ObjectDesc list = Desc("upBtnList", "list");
  // The list makes its entries from this address, which RegisterGame binds to AutoShooterUpComp;
  // the dynamic_cast in the upgrade test relies on that.
  list.url = "ui://" + package + "/Component";
  std::vector<platform::ObjectDesc> children = {Desc("level", "text"), Desc("money", "text"), list,
                                                Desc("resRoot", "component", 0, 0, 1080, 1920), Desc("btnBack", "button")};
  for (auto& e : extra) children.push_back(std::move(e));
  return chaintest::GameRoot(std::move(children));
}

// The helpers are function statics and outlive a test, so the units and picture addresses of one
// test would otherwise show up in the next. A bulletCount of 1 undoes the volley of three that one
// test sets.
void ResetState(AutoShooterHelper& h) {
  h.heroList.clear();
  h.bulletList.clear();
  h.monsterList.clear();
  h.monsterLastSpawnTime = 0;
  h.bulletCount = 1;
  h.heroResUrl.clear();
  h.monsterResUrl.clear();
  h.bulletResUrl.clear();
}

class AutoShooterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The classes are registered before a dialog opens, so that items such as td_role are built as
    // the games' units and not as plain components.
    RegisterAutoShooterItems();
    // A fixed seed gives the same spawn places in every run.
    MiniGameRandom::Seed(5);
    for (AutoShooterHelper* h : {&Mini3Helper::Get(), &MiniGame12Helper::Get(), &MiniGame20Helper::Get()}) ResetState(*h);
    AddUnits("MiniGame3");
    AddUnits("MiniGame12");
    AddUnits("MiniGame20");
    // Game 3 has two heroes and two spawn areas, so a MonsterNum of 2 makes waves of four. Each
    // hero's address names its own game's package, which ties the hero to the right helper.
    gamekit::RegisterDialog<MiniGame3Dialog>(
        bed_, "MiniGame3Dialog", "MiniGame3Dialog",
        Widget("MiniGame3", {Typed("hero1", "ui://MiniGame3/td_role", 100, 1500, 80, 80),
                             Typed("hero2", "ui://MiniGame3/td_role", 800, 1500, 80, 80),
                             Desc("bound1", "component", 100, 200, 100, 100), Desc("bound2", "component", 700, 200, 100, 100)}));
    gamekit::RegisterDialog<MiniGame12Dialog>(bed_, "MiniGame12Dialog", "MiniGame12Dialog",
                                              Widget("MiniGame12", {Typed("hero", "ui://MiniGame12/td_role", 500, 1000, 80, 80),
                                                                    Typed("turret", "ui://MiniGame12/td_role", 900, 1100, 80, 80),
                                                                    Desc("bound", "component", 400, 100, 200, 100)}));
    gamekit::RegisterDialog<MiniGame20Dialog>(bed_, "MiniGame20Dialog", "MiniGame20Dialog",
                                              Widget("MiniGame20", {Typed("hero", "ui://MiniGame20/td_role", 500, 1000, 80, 80),
                                                                    Desc("bound", "component", 400, 100, 200, 100)}));
    // The second number of a row comes back as gameAwardID and as the ID of the win report, 503
    // for game 3.
    bed_.Games("3,503,MiniGame3Dialog,0,\n12,512,MiniGame12Dialog,0,\n20,520,MiniGame20Dialog,0,\n");
    // Level 1: weak monsters and a price list of two steps; level 2: monsters nothing kills;
    // level 3: picture addresses from outside the package; level 4: more monsters a wave than any
    // playfield holds.
    const std::string rows =
        std::string(kLevelHeader) +
        "1,1,2,0.1,3,\"1,5,2,7,3,9\",\"1,50,2,80\",ui://MiniGame3/heroA,ui://MiniGame3/pig,"
        "\"ui://MiniGame3/b1,ui://MiniGame3/b2,ui://MiniGame3/b3\"\n"
        "2,100000,2,0.1,5,\"1,5,2,7,3,9\",\"1,50,2,80\",,,\"ui://MiniGame3/b1,ui://MiniGame3/b2,ui://MiniGame3/b3\"\n"
        "3,1,1,0.1,5,\"1,1\",\"1,50\",http://example.org/h.png,ui://Other/pig,"
        "\"../b1,ui://MiniGame3/b2,ui://MiniGame3/b3\"\n"
        "4,1,101,0.1,3,\"1,5\",\"1,50\",,,\"ui://MiniGame3/b1,ui://MiniGame3/b2,ui://MiniGame3/b3\"\n";
    // All three tables get the same rows, so games 12 and 20 name pictures of MiniGame3 too. The
    // damage and price lists are pairs of level and value: in 1,5,2,7,3,9 level 3 does 9 damage,
    // and in 1,50,2,80 the step from level 2 to 3 costs 80. Gold is the number of kills that wins,
    // 3 in row 1.
    player::LoadCsvText(config::MiniGame3LevelTable::Instance(), rows);
    player::LoadCsvText(config::MiniGame12LevelTable::Instance(), rows);
    player::LoadCsvText(config::MiniGame20LevelTable::Instance(), rows);
    chaintest::AddTipRecorder(bed_);
    bed_.LogIn();
  }
  // Runs while bed_ still exists, so the units held by the static helpers are let go before the
  // bed is destroyed.
  void TearDown() override {
    for (AutoShooterHelper* h : {&Mini3Helper::Get(), &MiniGame12Helper::Get(), &MiniGame20Helper::Get()}) ResetState(*h);
  }

  // The level counts from 0 while the table's ID counts from 1, so level 0 plays row 1.
  template <class T>
  std::shared_ptr<T> Start(const std::string& name, std::int32_t id, std::int32_t level) {
    return arcadetest::Start<T>(bed_, name, id, level);
  }
  void Frame(double dt = 0.05) { chaintest::Frame(bed_, dt); }
  // Frames until `done` holds or `seconds` pass.
  template <class Done>
  bool PlayUntil(double seconds, Done done) {
    // The condition is asked before each frame, so one that already holds costs no game time.
    // Twenty seconds are about 400 frames, and the last answer is taken after the final one.
    for (double t = 0; t < seconds; t += 0.05) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  MiniGameTestBed bed_;
};

// Row 1 has monsters of 1 HP and a target of 3, so the heroes win without help from the test. Each
// kill pays 10, which makes 30 at the end.
TEST_F(AutoShooterTest, GameThreeKillsItsTargetForAWinThatIsReportedOnce) {
  auto game = Start<MiniGame3Dialog>("MiniGame3Dialog", 3, 0);
  ASSERT_TRUE(game);
  AutoShooterHelper& h = Mini3Helper::Get();
  EXPECT_EQ(h.targetKill, 3);
  EXPECT_EQ(h.curLevel, 1);
  EXPECT_EQ(h.gameAwardID, 503);
  ASSERT_EQ(h.heroList.size(), 2u);
  EXPECT_EQ(h.heroList[0]->_loader->Url(), "ui://MiniGame3/heroA");
  Frame();
  EXPECT_TRUE(h.bulletList.empty());  // no monster yet: nobody shoots
  ASSERT_TRUE(PlayUntil(20, [&] { return !h.monsterList.empty(); }));
  EXPECT_EQ(h.monsterList.size(), 4u);  // two areas of two
  EXPECT_EQ(h.monsterList[0]->_loader->Url(), "ui://MiniGame3/pig");
  EXPECT_TRUE(PlayUntil(30, [&] { return !h.isGaming; }));
  EXPECT_EQ(h.curKill, 3);
  EXPECT_EQ(h.curMoney, 30);
  // No frame after the deciding one writes the label again, so it keeps the 20 of the first two
  // kills.
  EXPECT_EQ(game->_money->Text(), "20");  // the label is written before the monsters' step
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 503);
  // The report carries the table's level, 1, and not the index 0 the game was opened with.
  EXPECT_EQ(sent[0].Level, 1);
  // The game stands still once decided.
  const float x = h.monsterList.empty() ? 0 : h.monsterList[0]->X();
  gamekit::StepFor(bed_, 1, 0.05);
  // A monster left over must have kept its place through the second of frames; with none left
  // there is nothing to compare.
  if (!h.monsterList.empty()) {
    EXPECT_EQ(h.monsterList[0]->X(), x);
  }
  EXPECT_EQ(gamekit::SentRequests(bed_).size(), 1u);
}

TEST_F(AutoShooterTest, AWaveBringsMonsterNumPerAreaGamesTwelveAndTwentyHaveOneArea) {
  struct Case {
    const char* dialog;
    std::int32_t id;
    AutoShooterHelper* helper;
    std::size_t perWave;
  };
  const Case cases[] = {{"MiniGame3Dialog", 3, &Mini3Helper::Get(), 4},
                        {"MiniGame12Dialog", 12, &MiniGame12Helper::Get(), 2},
                        {"MiniGame20Dialog", 20, &MiniGame20Helper::Get(), 2}};
  // Level index 1 plays row 2, whose monsters outlast the shots, so the list grows by whole waves
  // and loses nobody to a kill.
  for (const Case& c : cases) {
    std::shared_ptr<AutoShooterDialog> game;
    // Start needs the dialog's class at compile time, so the case can only pick it by id.
    if (c.id == 3) game = Start<MiniGame3Dialog>(c.dialog, c.id, 1);
    if (c.id == 12) game = Start<MiniGame12Dialog>(c.dialog, c.id, 1);
    if (c.id == 20) game = Start<MiniGame20Dialog>(c.dialog, c.id, 1);
    ASSERT_TRUE(game) << c.dialog;
    AutoShooterHelper& h = *c.helper;
    h.bulletList.clear();  // the straight-up shots of 12 and 20 are not the point here
    ASSERT_TRUE(PlayUntil(20, [&] { return !h.monsterList.empty(); })) << c.dialog;
    EXPECT_EQ(h.monsterList.size(), c.perWave) << c.dialog;
    for (const auto& m : h.monsterList) {
      // The spawn areas cover y 200 to 300 in game 3 and 100 to 200 in the other two, so 90 to 310
      // fits all of them with ten to spare.
      EXPECT_GE(m->Y(), 90.0f) << c.dialog;
      EXPECT_LE(m->Y(), 310.0f) << c.dialog;
    }
    // The next wave waits the spawn cool-down.
    gamekit::StepFor(bed_, 3.5, 0.05);
    // The second wave falls between 3.5 and 4.5 seconds after the first: game 3 still has 4
    // monsters here and 8 a second later.
    EXPECT_EQ(h.monsterList.size(), c.perWave) << c.dialog;
    gamekit::StepFor(bed_, 1, 0.05);
    EXPECT_EQ(h.monsterList.size(), 2 * c.perWave) << c.dialog;
    game->Close();
    // Closing has to empty the lists, because the helper itself lives on and serves the game's
    // next run.
    gamekit::StepFrames(bed_, 2, 0.05);
    EXPECT_TRUE(h.monsterList.empty() && h.heroList.empty()) << c.dialog;
  }
}

TEST_F(AutoShooterTest, AMonsterTouchingAHeroLosesWithoutAReportAndAKillInThatFrameStillCounts) {
  auto game = Start<MiniGame3Dialog>("MiniGame3Dialog", 3, 1);
  ASSERT_TRUE(game);
  AutoShooterHelper& h = Mini3Helper::Get();
  ASSERT_TRUE(PlayUntil(20, [&] { return !h.monsterList.empty(); }));
  // The copied pointer keeps the monster usable after the helper has dropped it from its list.
  const auto monster = h.monsterList[0];
  // Ten pixels off the corner of an 80 by 80 hero, the two boxes overlap. Without HP the same
  // monster is also due as a kill, which pays its 10; one kill is short of row 2's target of 5, so
  // no win is reported.
  monster->SetXY(h.heroList[1]->X() + 10, h.heroList[1]->Y() + 10);
  monster->_curHp = 0;
  Frame();
  EXPECT_FALSE(h.isGaming);
  EXPECT_EQ(h.curKill, 1);
  EXPECT_EQ(h.curMoney, 10);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_FALSE(game->_resultPanel->_iconWin->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(AutoShooterTest, AWinLaterInTheFrameOfALossKeepsTheLossPanelAndIsReported) {
  auto game = Start<MiniGame3Dialog>("MiniGame3Dialog", 3, 0);
  ASSERT_TRUE(game);
  AutoShooterHelper& h = Mini3Helper::Get();
  ASSERT_TRUE(PlayUntil(20, [&] { return h.monsterList.size() >= 2; }));
  // No shot in the frame: only the two monsters set up here decide it, the loss first.
  h.attackCD = 1e6f;
  // The loop walks a copy, so that a bullet taken out of the list by DestroyBullet cannot upset
  // the iteration.
  for (const auto& bullet : std::vector(h.bulletList)) h.DestroyBullet(bullet);
  // With 1000 HP the rest of the wave stays alive, which leaves the second monster as the only
  // kill of the frame.
  for (const auto& monster : h.monsterList) monster->_curHp = 1000;
  h.curKill = h.targetKill - 1;
  // The first monster in the list touches hero 0 and loses the game. The second, already without
  // HP, then lifts curKill from 2 to the target of 3 in the same frame.
  h.monsterList[0]->SetXY(h.heroList[0]->X() + 10, h.heroList[0]->Y() + 10);
  h.monsterList[1]->_curHp = 0;
  Frame();
  EXPECT_FALSE(h.isGaming);
  EXPECT_EQ(h.curKill, h.targetKill);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_FALSE(game->_resultPanel->_iconWin->Visible());
  // The panel keeps the first verdict, yet reaching the target still sends the report.
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 503);
  EXPECT_EQ(sent[0].Level, 1);
}

TEST_F(AutoShooterTest, ThePlayfieldBackButtonOfEveryGameClosesWithoutTheExitEvent) {
  // A failed ASSERT returns from this lambda only, so the games after it are still tried.
  const auto play = [&](auto game) {
    ASSERT_TRUE(game);
    // A filled level label shows that the level has started, so the button is pressed in a running
    // game.
    EXPECT_FALSE(game->_level->Text().empty());
    // This is the button that Widget places in the playfield, looked up there by name and not
    // through the dialog's _btnBack.
    auto* back = dynamic_cast<platform::GButton*>(game->_widget->GetChild("btnBack"));
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->FireClick());
    gamekit::StepFrames(bed_, 2, 0.05);
    EXPECT_TRUE(game->IsClosed());
  };
  play(Start<MiniGame3Dialog>("MiniGame3Dialog", 3, 0));
  play(Start<MiniGame12Dialog>("MiniGame12Dialog", 12, 0));
  play(Start<MiniGame20Dialog>("MiniGame20Dialog", 20, 0));
  for (const std::string& e : bed_.MiniGameEvents()) EXPECT_EQ(e.find("state=1"), std::string::npos) << e;
}

TEST_F(AutoShooterTest, MonstersLeaveUnpaidAfterThirtySecondsAndWalkAtTheNearestHero) {
  auto game = Start<MiniGame3Dialog>("MiniGame3Dialog", 3, 1);
  ASSERT_TRUE(game);
  AutoShooterHelper& h = Mini3Helper::Get();
  ASSERT_TRUE(PlayUntil(20, [&] { return !h.monsterList.empty(); }));
  const auto first = h.monsterList[0];  // area 1, nearer hero 1 at (100, 1500)
  // The place is noted before the frame, because the direction checked below is worked out from
  // where the monster stood before its step.
  const float x0 = first->X(), y0 = first->Y();
  Frame();
  EXPECT_GT(first->Y(), y0);
  // From (150, 250), for example, hero 1 lies 50 to the left and 1250 down, about 1251 away, which
  // gives a direction of about (-0.04, 0.999).
  const float dx = 100 - x0, dy = 1500 - y0, len = std::sqrt(dx * dx + dy * dy);
  EXPECT_NEAR(first->_dir.x, dx / len, 1e-3);
  EXPECT_NEAR(first->_dir.y, dy / len, 1e-3);
  // The 31 seconds leave one to spare over the lifetime of thirty. Two heroes firing a 5-damage
  // bullet every 0.1 seconds deal about 3000 in that time, so a monster of 100000 HP goes by age
  // and not by a kill.
  ASSERT_TRUE(PlayUntil(31, [&] { return first->IsDisposed(); }));
  EXPECT_EQ(h.curKill, 0);
  EXPECT_EQ(h.curMoney, 0);
  EXPECT_TRUE(h.isGaming);
}

TEST_F(AutoShooterTest, UpgradeButtonsPriceEachKindRaiseItsDamageAndSelectIt) {
  auto game = Start<MiniGame3Dialog>("MiniGame3Dialog", 3, 1);
  ASSERT_TRUE(game);
  AutoShooterHelper& h = Mini3Helper::Get();
  // One button stands for each bullet kind, and the row lists three bullet pictures.
  ASSERT_EQ(game->_upBtnList->NumItems(), 3);
  const auto button = [&](int i) { return dynamic_cast<AutoShooterUpComp*>(game->_upBtnList->GetItemAt(i)); };
  ASSERT_TRUE(button(0));
  EXPECT_EQ(button(0)->_money->Text(), "50");
  EXPECT_EQ(button(2)->_loader->Url(), "ui://MiniGame3/b3");
  // The 150 pays for 50 and then 80 and leaves 20, which is short of the 50 that kind 1 asks. Row
  // 2's monsters outlast the shots, so no kill adds money between the steps.
  h.curMoney = 150;
  struct Step {
    int index;
    std::int32_t money, level, selected;
    const char* text;
    const char* tip;
  };
  const Step steps[] = {
      {0, 100, 2, 0, "80", nullptr},          // 50 for level 2
      {0, 20, 3, 0, "Max", nullptr},          // 80 for level 3
      {1, 20, 1, 0, "50", "CelebrationNot"},  // too poor: the selection stays
      {0, 20, 3, 0, "Max", "LevelMaxLimit"},
  };
  for (const Step& s : steps) {
    // The recorder is emptied before each tap, so a step sees only its own tip and a step with a
    // null tip must see none.
    chaintest::TipRecorder::Texts().clear();
    arcadetest::Tap(button(s.index)->_upBtn);
    gamekit::StepFrames(bed_, 2, 0.05);
    EXPECT_EQ(h.curMoney, s.money) << s.index;
    // A refused tap, whether for lack of money or at the top level, leaves both the level and the
    // money as they were.
    EXPECT_EQ(h.curBulletsLevel[s.index], s.level) << s.index;
    EXPECT_EQ(h.curBulletIndex, s.selected) << s.index;
    EXPECT_EQ(button(s.index)->_money->Text(), s.text) << s.index;
    EXPECT_EQ(chaintest::TipRecorder::Texts(), s.tip ? std::vector<std::string>{s.tip} : std::vector<std::string>{});
  }
  EXPECT_EQ(game->_money->Text(), "20");
  // Level 3 of a kind does the sixth element's damage, and its bullets show its picture.
  auto bullet = h.SpawnBullet(0, 0);
  ASSERT_TRUE(bullet);
  EXPECT_EQ(bullet->_damage, 9);
  EXPECT_EQ(bullet->_loader->Url(), "ui://MiniGame3/b1");
  // A maxed kind can still be chosen.
  h.curBulletsLevel[1] = 3;
  arcadetest::Tap(button(1)->_upBtn);
  EXPECT_EQ(h.curBulletIndex, 1);
  EXPECT_EQ(h.SpawnBullet(0, 0)->_loader->Url(), "ui://MiniGame3/b2");
}

TEST_F(AutoShooterTest, GameTwelveShootsStraightUpWithoutMonstersAndItsTurretJoinsAfterTenSeconds) {
  auto game = Start<MiniGame12Dialog>("MiniGame12Dialog", 12, 1);
  ASSERT_TRUE(game);
  AutoShooterHelper& h = MiniGame12Helper::Get();
  // The turret counts as the second hero from the start, even while it is hidden.
  ASSERT_EQ(h.heroList.size(), 2u);
  ASSERT_TRUE(game->_turret);
  EXPECT_FALSE(game->_turret->Visible());
  EXPECT_EQ(h.bulletSpeed, 800);
  Frame();
  ASSERT_EQ(h.bulletList.size(), 1u);  // the hidden turret does not shoot
  const auto shot = h.bulletList[0];
  // A shot leaves from the hero's centre: 500 plus half of 80 is 540 across, and 1000 plus 40 is
  // 1040 down.
  EXPECT_FLOAT_EQ(shot->X(), 540);
  EXPECT_FLOAT_EQ(shot->_dir.x, 0);
  EXPECT_FLOAT_EQ(shot->_dir.y, -1);
  Frame();
  // At a speed of 800 a frame of 0.05 seconds moves the shot 40 up, so a single step from 1040
  // reaches 1000, under the limit of 1010.
  EXPECT_LT(shot->Y(), 1040 - 30);
  ASSERT_TRUE(PlayUntil(11, [&] { return shot->IsDisposed(); }));  // ten seconds of flight
  EXPECT_TRUE(game->_turret->Visible());
  // A volley of three spreads around the hero's centre.
  h.bulletList.clear();
  h.bulletCount = 3;
  // More than ten seconds have been played, so a last attack at 0 puts the cool-down of 0.1
  // seconds well behind and the call below fires at once.
  h.heroList[0]->_lastAttackTime = 0;
  h.heroList[0]->ContinueAttack();
  ASSERT_EQ(h.bulletList.size(), 3u);
  // Neighbours in the volley are 20 apart and the middle one keeps the centre: 540 less 20, 540,
  // and 540 plus 20.
  EXPECT_FLOAT_EQ(h.bulletList[0]->X(), 520);
  EXPECT_FLOAT_EQ(h.bulletList[1]->X(), 540);
  EXPECT_FLOAT_EQ(h.bulletList[2]->X(), 560);
}

TEST_F(AutoShooterTest, GameTwelvesHiddenTurretDrawsNearMonstersAndTouchingItLoses) {
  auto game = Start<MiniGame12Dialog>("MiniGame12Dialog", 12, 1);
  ASSERT_TRUE(game);
  AutoShooterHelper& h = MiniGame12Helper::Get();
  // The turret at (900, 1100) is 80 wide and ends at x 980, so the monster starts 20 to its right
  // without touching it. It lies 100 to the left and 10 up, about 100.5 away, for a direction x of
  // about -0.995.
  const auto monster = h.SpawnMonster(1000, 1110);
  ASSERT_TRUE(monster);
  Frame();
  EXPECT_LT(monster->_dir.x, -0.9f);  // towards the turret, not the hero
  // Five seconds end before the turret would appear at ten, so the touch has to happen while it is
  // still hidden.
  ASSERT_TRUE(PlayUntil(5, [&] { return !h.isGaming; }));
  EXPECT_FALSE(game->_turret->Visible());
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
}

TEST_F(AutoShooterTest, DraggedHeroesStayInsideTheDragBounds) {
  auto game = Start<MiniGame20Dialog>("MiniGame20Dialog", 20, 1);
  ASSERT_TRUE(game);
  AutoShooterHelper& h = MiniGame20Helper::Get();
  ASSERT_EQ(h.heroList.size(), 1u);
  AutoShooterHero& hero = *h.heroList[0];
  EXPECT_TRUE(hero.Draggable());
  hero.StartDrag(0);
  // The point lies left of the bounds and below them, so both coordinates are held back: x at the
  // left edge and y at the lower one.
  hero.DragTo(10, 1900);
  EXPECT_FLOAT_EQ(hero.X(), AutoShooterHero::kDragX);
  EXPECT_FLOAT_EQ(hero.Y(), AutoShooterHero::kDragY + AutoShooterHero::kDragHeight);
  // Game 3's heroes stand still, so one built on its helper must not be draggable.
  EXPECT_FALSE(Mini3Hero().Draggable());
}

TEST_F(AutoShooterTest, ALevelWithoutARowStartsNothing) {
  // Index 8 asks for row 9 and the table ends at 4, so ReadLevel finds no rows and returns false.
  // The expected text holds the table name given to game 20's helper.
  arcadetest::ExpectRefusedAndLeave<MiniGame20Dialog>(bed_, "MiniGame20Dialog", 20, 8, "no MiniGame20Level row",
                                                      [](MiniGame20Dialog& game) {
                                                        EXPECT_EQ(game._level->Text(), "");  // the package's text
                                                        // The check runs after two seconds of frames. A
                                                        // started game 20 would have shot straight up by
                                                        // then, so the empty list shows that it never began.
                                                        EXPECT_TRUE(MiniGame20Helper::Get().bulletList.empty());
                                                        EXPECT_TRUE(MiniGame20Helper::Get().monsterList.empty());
                                                      });
}

TEST_F(AutoShooterTest, ALevelAskingMoreThanAHundredMonstersAWaveStartsNothing) {
  // Index 3 plays row 4, whose MonsterNum of 101 is one above the limit.
  arcadetest::ExpectRefusedAndLeave<MiniGame3Dialog>(
      bed_, "MiniGame3Dialog", 3, 3, "with a MonsterNum of at most 100",
      [](MiniGame3Dialog&) { EXPECT_TRUE(Mini3Helper::Get().monsterList.empty()); });
}

TEST_F(AutoShooterTest, PictureAddressesOutsideTheLoadedPackagesAreRefused) {
  // The capture has to exist before Start, since the addresses are refused while the game opens.
  core::LogCapture log;
  auto game = Start<MiniGame3Dialog>("MiniGame3Dialog", 3, 2);
  ASSERT_TRUE(game);
  AutoShooterHelper& h = Mini3Helper::Get();
  // Row 3 has three bad addresses: a web address for the hero, a package that is not loaded for
  // the monster, and a relative path for the first bullet.
  EXPECT_EQ(log.Count(core::LogLevel::Error, "refused picture"), 3u);
  EXPECT_TRUE(h.heroList[0]->_loader->Url().empty());
  EXPECT_TRUE(h.monsterResUrl.empty());
  // A refused bullet picture leaves an empty entry instead of being dropped, so the index of each
  // later kind still matches its own picture.
  ASSERT_EQ(h.bulletResUrl.size(), 3u);
  EXPECT_TRUE(h.bulletResUrl[0].empty());
  EXPECT_EQ(h.bulletResUrl[1], "ui://MiniGame3/b2");
  EXPECT_TRUE(h.isGaming);
}

// The cells answer what trying every monster in list order answers, also for touching edges, wide
// spreads, boxes on cell borders and a monster that is no number.
TEST(AutoShooterMonsterCellsTest, TheCellsFindTheSameFirstMonsterAsTryingEveryOne) {
  platform::TestPlayer player;
  // A helper of its own keeps this test apart from the static ones, which no fixture resets here.
  AutoShooterHelper helper({"MiniGame3", "MiniGame3Level", 200, true, false});
  std::vector<std::shared_ptr<AutoShooterMonster>> monsters;
  const auto add = [&](float x, float y, float w, float h) {
    auto m = std::make_shared<AutoShooterMonster>(helper);
    m->SetXY(x, y);
    m->SetSize(w, h);
    monsters.push_back(m);
  };
  MiniGameRandom::Seed(11);
  for (int i = 0; i < 300; ++i)
    add(static_cast<float>(MiniGameRandom::Range(-2000, 20000)), static_cast<float>(MiniGameRandom::Range(-500, 3000)), 60, 60);
  add(128, 128, 0, 0);        // a point on a cell corner
  add(-5000, 40000, 60, 60);  // far out: wider cells
  add(std::nanf(""), 10, 60, 60);
  AutoShooterMonsterCells cells;
  // The cells are built once, after the last monster is added; nothing moves a monster afterwards,
  // so they stay valid for all the queries.
  cells.Build(monsters);
  // A plain object will do, as the search and CheckCollision accept it with no more than a place
  // and a size set.
  platform::GObject bullet;
  bullet.SetSize(20, 20);
  // The reference answer is the lowest index that collides, or -1 for none. With overlapping
  // monsters the order matters, so the cells must name the same one and not just any hit.
  const auto brute = [&] {
    for (std::size_t i = 0; i < monsters.size(); ++i)
      if (AutoShooterHelper::CheckCollision(bullet, *monsters[i])) return static_cast<int>(i);
    return -1;
  };
  int hits = 0;
  for (int i = 0; i < 3000; ++i) {
    // The range reaches 100 past the random monsters on each side, so bullets beside the crowd are
    // tried as well.
    bullet.SetXY(static_cast<float>(MiniGameRandom::Range(-2100, 20100)), static_cast<float>(MiniGameRandom::Range(-600, 3100)));
    const int expected = brute();
    hits += expected >= 0;
    ASSERT_EQ(cells.FirstHit(bullet), expected) << bullet.X() << "," << bullet.Y();
  }
  // Without one hit the loop would have compared nothing but -1 with -1.
  EXPECT_GT(hits, 0);
  // At (108, 108) the 20-wide bullet ends exactly on the point monster at (128, 128), and at (128,
  // 128) it starts there. At (-5020, 40060) it meets the far monster at a single corner, and at
  // 40061 it lies one below. Whatever CheckCollision says about touching, the cells must say the
  // same.
  for (const platform::Vector2 p : {platform::Vector2{108, 108}, {128, 128}, {-5020, 40060}, {-5020, 40061}}) {
    bullet.SetXY(p.x, p.y);
    EXPECT_EQ(cells.FirstHit(bullet), brute()) << p.x << "," << p.y;
  }
}

}  // namespace detail_AutoShooterTest
}  // namespace minigame
