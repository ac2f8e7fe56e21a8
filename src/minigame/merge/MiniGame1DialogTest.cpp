// Mini-game 1 played through the level choice's opening against the local server, on the real
// clock of the test engine: the waves (the boss last, the loss strictly after the wave's time
// limit, the win reported once), gold ticks and summons, merges and their refusals by dragging
// with the pointer, the heroes' shots, and the bullet pool.
#include "minigame/merge/MiniGame1Dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "minigame/framework/MiniGameResult.h"
#include "minigame/merge/MiniGame1Units.h"
#include "minigame/testing/GameDialogKit.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Input.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame {
namespace test_mg1 {

using gamekit::Desc;
using gamekit::Typed;
using platform::Vector2;

// Holds a test bed and a whole board made from descriptors, whose child names are the ones the
// item classes look up. Tests open the game with Start, pass time with Run, and read the static
// lists of Monster, MiniGameHero, Bullet and GameHandler directly. That state outlives a fixture
// object, so TearDown has to close the game.
class MiniGame1DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The item classes are registered before the dialog can open, because the board's typed
    // children (slots, bars, the widget itself) have to be built as those classes for the game's
    // code to find them.
    MiniGame1Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage(MiniGame1Dialog::kPackage);
    platform::ObjectDesc hero = Desc("hero", "component", 0, 0, 100, 100);
    hero.children = {Desc("loader", "loader"), Desc("starNum", "text"), Desc("highLight")};
    items->AddComponentDesc("td_role", hero);
    platform::ObjectDesc monster = Desc("monster", "component", 0, 0, 40, 40);
    monster.children = {Desc("hpBar", "progress")};
    items->AddComponentDesc("Monster_piggy", monster);
    items->AddComponentDesc("Monster_Boss", monster);
    items->AddComponentDesc("Unit_Bullet", Desc("bullet", "component", 0, 0, 10, 10));
    platform::ObjectDesc floatItem = Desc("float", "component", 0, 0, 100, 40);
    floatItem.children = {Desc("number", "text"), Desc("loader", "loader")};
    items->AddComponentDesc("FloatItem", floatItem);
    platform::ObjectDesc bar = Desc("bar");
    bar.children = {Desc("bar", "progress"), Desc("number", "text")};
    items->AddComponentDesc("Unit_Bar", bar);
    platform::ObjectDesc money = Desc("money", "component", 0, 0, 200, 100);
    money.children = {Desc("numberGold", "text"), Desc("numberHero", "text")};
    items->AddComponentDesc("MoneyBar", money);

    platform::ObjectDesc board = Desc("board", "component", 0, 0, 1080, 1920);
    platform::ObjectDesc list = Desc("list", "list");
    // Five slots to a row, three rows, 150 units apart: slot 7 lies at (300, 1350). A hero is
    // picked within about 32 units of its centre, so at this spacing a pointer can never be in
    // reach of two slots.
    for (int i = 0; i < 15; ++i) {
      list.children.push_back(
          Typed("slot" + std::to_string(i), MiniGameHero::kUrl, 150.0F * (i % 5), 1200.0F + 150.0F * (i / 5), 100, 100));
    }
    platform::ObjectDesc summon = Desc("btnSummon", "button");
    summon.children = {Desc("number", "text")};
    board.children = {list,
                      Desc("btnBack", "button"),
                      Desc("timer", "text"),
                      Typed("barMonsterProcess", UnitBar::kUrl),
                      Desc("tMonsterPig"),
                      Desc("tMonsterBoss"),
                      Typed("draggingHero", MiniGameHero::kUrl, 0, 0, 100, 100),
                      Typed("moneyBar", MoneyBar::kUrl, 800, 0, 200, 100),
                      summon,
                      Desc("monsterStartFromHere", "component", 500, 200),
                      Desc("resRoot", "component", 0, 0, 1080, 1920),
                      Desc("bulletRoot", "component", 0, 0, 1080, 1920),
                      Desc("route1", "component", 500, 400),
                      Desc("route2", "component", 900, 400),
                      Desc("route3", "component", 900, 800),
                      Desc("route4", "component", 500, 800),
                      gamekit::ResultPanel()};
    items->AddComponentDesc("Unit_widget", board);
    platform::ObjectDesc root = Desc("root", "component", 0, 0, 1080, 1920);
    root.children = {Typed("widget", UnitWidget::kUrl, 0, 0, 1080, 1920), Desc("level", "text")};
    gamekit::RegisterDialog<MiniGame1Dialog>(bed_, "MiniGame1Dialog", "Game1", root);
    // The 1 is the game id that Start opens and waits for; the 501 is the ID expected in the win
    // report.
    bed_.Games("1,501,MiniGame1Dialog,0,\n");
    // Short, distinct texts, so that a test can tell from a float text alone which refusal was
    // shown. MiniGameTip1 to MiniGameTip3 are the keys CanCombine picks from.
    player::PlayerTestBed::LoadTexts(
        "BagLevelText,Level {0}\nMiniGameTime,{0}:{1} {2}/{3}\nCelebrationNot,Poor\nMiniGame1Tip,Full\n"
        "MiniGameTip1,Top\nMiniGameTip2,Kind\nMiniGameTip3,Level\n");
    bed_.LogIn();
  }
  void TearDown() override {
    if (auto game = ui::UIDialogManager::Instance().GetDialog("MiniGame1Dialog")) game->Close();
    bed_.Loop().StepFrames(2);
    // Releases the pointer in case a failed assertion ended a test in the middle of a drag; a
    // press left behind would reach the next test's board.
    platform::Input::Inject(platform::InputEvent::PointerUp({0, 0}));
  }
  // Opens the game with a copy of `setting` and returns it once it is visible and has been given
  // its game id, or null if that doesn't happen, hence the ASSERT_TRUE after each call. `level`
  // counts from zero: 0 is shown as "Level 1", and a win at 2 is reported as level 3.
  std::shared_ptr<MiniGame1Dialog> Start(const GameSetting& setting, std::int32_t level = 0) {
    // Registered before the opening, since the dialog gets its settings through this address.
    platform::AssetManager::Current().RegisterAsset(GameSetting::kAddress, std::make_shared<GameSetting>(setting));
    MiniGameTemplateDialog::OpenChosenGame("MiniGame1Dialog", 1, level).Forget();
    std::shared_ptr<MiniGame1Dialog> game;
    bed_.Loop().StepUntil([&] {
      game = std::dynamic_pointer_cast<MiniGame1Dialog>(ui::UIDialogManager::Instance().GetDialog("MiniGame1Dialog"));
      return game && game->state == ui::State::Visible && game->miniGameId == 1;
    });
    return game && game->miniGameId == 1 ? game : nullptr;
  }
  // No monsters for 1000 s, a long wave: a board for summons and merges.
  static GameSetting QuietBoard() {
    // One gold tick of 5 pays for the first hero; the second and all later ones cost 10, the last
    // price in the list. Three attack values make level 3 the top level.
    GameSetting s;
    s.monsSpawnCD = 1000;
    s.numOfMonsterInEachWave = 1;
    s.limitTime = 1000;
    s.goldProduceNum = 5;
    s.goldCDSecond = 1;
    s.heroCost = {5, 10};
    s.heroAtkList = {1, 2, 3};
    return s;
  }
  void Run(double seconds) { gamekit::StepFor(bed_, seconds, 0.05); }
  bool Lost(const MiniGame1Dialog& game) const {
    const auto& panel = game.widget->resultPanel;
    return panel->Content()->Visible() && panel->_iconLose->Visible();
  }
  bool Won(const MiniGame1Dialog& game) const {
    const auto& panel = game.widget->resultPanel;
    return panel->Content()->Visible() && panel->_iconWin->Visible();
  }
  // Takes the back of the list as the newest text; empty when no float text is showing.
  std::string LastFloat() const { return GameHandler::fiList.empty() ? "" : GameHandler::fiList.back().fi->number->Text(); }
  // Presses on `from`'s centre, drags to `to`'s and releases, a frame each.
  void Drag(MiniGameHero* from, MiniGameHero* to) {
    // Each of the three frames does one step of MiniGameHero::UpdateAll: the press makes `from`
    // the dragged hero, the move makes `to` the hovered one, and the release tries to merge `from`
    // into `to`. Leaving out the middle frame would release with `from` still hovered, and nothing
    // would merge.
    const Vector2 a = GameHandler::GetCenter(from);
    const Vector2 b = GameHandler::GetCenter(to);
    platform::Stage::Inst().SetTouchPosition(0, a.x, a.y);
    platform::Input::Inject(platform::InputEvent::PointerDown(a));
    bed_.Loop().Player().Step(0.05);
    platform::Stage::Inst().SetTouchPosition(0, b.x, b.y);
    platform::Input::Inject(platform::InputEvent::PointerMove(b));
    bed_.Loop().Player().Step(0.05);
    platform::Input::Inject(platform::InputEvent::PointerUp(b));
    bed_.Loop().Player().Step(0.05);
  }
  MiniGameTestBed bed_;
};

// Spawns come 0.5 s apart, so the three of wave one are out well before its 3 s limit. There are
// no heroes, so nothing dies and the wave can only run out of time.
TEST_F(MiniGame1DialogTest, EachWaveEndsWithItsBossAndTheGameIsLostStrictlyAfterTheTimeLimit) {
  GameSetting s = QuietBoard();
  s.monsSpawnCD = 0.5F;
  s.numOfMonsterInEachWave = 3;
  s.totalNumWave = 2;
  s.limitTime = 3;
  s.commonMonster.HP = 5;
  s.bossMonster.HP = 9;
  auto game = Start(s);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_level->Text(), "Level 1");
  std::vector<MonsterType> spawned;
  double t = 0;
  double lostAt = -1;
  while (t < 4 && lostAt < 0) {
    bed_.Loop().Player().Step(0.05);
    t += 0.05;
    // Appends just the monsters that are new since the last frame. The indexes stay valid because
    // no monster leaves the list in this test.
    for (std::size_t i = spawned.size(); i < Monster::list.size(); ++i) spawned.push_back(Monster::list[i]->type);
    if (Lost(*game)) lostAt = GameHandler::Now() - GameHandler::enterWaveTime;
  }
  ASSERT_EQ(spawned.size(), 3u);
  EXPECT_EQ(spawned[0], MonsterType::Common);
  EXPECT_EQ(spawned[1], MonsterType::Common);
  EXPECT_EQ(spawned[2], MonsterType::Boss);
  EXPECT_FLOAT_EQ(Monster::list[2]->maxHp, 9);
  ASSERT_GT(lostAt, 0);
  EXPECT_GT(lostAt, 3.0);
  // The upper bound leaves room for about four 0.05 s frames after the limit.
  EXPECT_LT(lostAt, 3.2);
  EXPECT_TRUE(GameHandler::isGameOver);
  EXPECT_EQ(game->widget->timer->Text(), "0:0 1/2");  // never negative
  Run(1);
  // A loss sends nothing to the server, not even in the second after the result is shown.
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

// Both HP settings stay at their default of 0, so Monster::UpdateAll removes every monster without
// a shot. Six spawns at 0.2 s need a little over a second, which Run(3) covers with time to spare.
TEST_F(MiniGame1DialogTest, MonstersWithNoHpDieAsTheySpawnAndClearingTheLastWaveWinsAndReportsOnce) {
  GameSetting s = QuietBoard();
  s.monsSpawnCD = 0.2F;
  s.numOfMonsterInEachWave = 3;
  s.totalNumWave = 2;
  s.limitTime = 10;
  auto game = Start(s, 2);
  ASSERT_TRUE(game);
  Run(3);
  EXPECT_TRUE(Won(*game));
  EXPECT_EQ(GameHandler::curWave, 2);
  // The count is that of the last wave alone, not the six of the whole game.
  EXPECT_EQ(GameHandler::generatedMonsNum, 3);
  // A further second of frames would bring out a second report, if the finished game sent one.
  Run(1);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 501);
  EXPECT_EQ(sent[0].Level, 3);
}

TEST_F(MiniGame1DialogTest, GoldTicksBuyHeroesAtRisingPricesAndAFullBoardShowsTheDash) {
  GameSetting s = QuietBoard();
  auto game = Start(s);
  ASSERT_TRUE(game);
  platform::GButton* summon = game->widget->btnSummon;
  gamekit::Tap(summon);
  EXPECT_EQ(LastFloat(), "Poor");
  EXPECT_TRUE(MiniGameHero::list.empty());
  // Stops short of the first tick at 0.9 s, then passes it, to show that gold arrives neither
  // early nor twice.
  Run(0.9);
  EXPECT_EQ(GameHandler::gold, 0);
  Run(0.3);
  EXPECT_EQ(GameHandler::gold, 5);  // strictly after one second
  EXPECT_EQ(LastFloat(), "+5");
  EXPECT_EQ(game->widget->moneyBar->numberGold->Text(), "5");
  gamekit::Tap(summon);
  ASSERT_EQ(MiniGameHero::list.size(), 1u);
  EXPECT_EQ(GameHandler::gold, 0);
  // The price and the hero count are read after one more frame, which lets the HUD catch up with
  // the tap.
  bed_.Loop().Player().Step(0.05);
  EXPECT_EQ(game->widget->txtSummonBtn->Text(), "10");
  EXPECT_EQ(game->widget->moneyBar->numberHero->Text(), "1/15");
  // The float texts go at the first refresh a second after they showed, 50 units higher.
  ASSERT_FALSE(GameHandler::fiList.empty());
  // Holding the pointer keeps the item's memory alive after the list drops it, so IsDisposed can
  // still be asked at the end.
  const std::shared_ptr<FloatItem> gain = GameHandler::fiList.front().fi;
  EXPECT_EQ(gain->number->Text(), "+5");
  // Centred on the money bar's quarter point (850, 25), then 50 up.
  const float startY = 25 - gain->Height() / 2;
  Run(0.95);
  EXPECT_NEAR(gain->Y(), startY - 50, 0.5);
  Run(0.2);
  EXPECT_TRUE(gain->IsDisposed());

  GameHandler::gold = 1000;
  // Taps that fall in the same second draw with the same random seed. They still fill different
  // slots, because GetNewHero draws from the free slots only and that list shrinks with each hero.
  for (int i = 0; i < 14; ++i) gamekit::Tap(summon);
  EXPECT_EQ(MiniGameHero::list.size(), 15u);
  EXPECT_EQ(MiniGameHero::isUsing.size(), 15u);
  // One hero stands already, so all 14 taps cost the last price: 14 times 10 leaves 860.
  EXPECT_EQ(GameHandler::gold, 1000 - 14 * 10);
  bed_.Loop().Player().Step(0.05);
  // With 15 heroes GetCost returns -1, which is shown as a dash.
  EXPECT_EQ(game->widget->txtSummonBtn->Text(), "-");
  gamekit::Tap(summon);
  EXPECT_EQ(LastFloat(), "Full");
}

TEST_F(MiniGame1DialogTest, WithoutPricesASummonIsLoggedAndChangesNothing) {
  GameSetting s = QuietBoard();
  s.heroCost.clear();
  auto game = Start(s);
  ASSERT_TRUE(game);
  // Gold is not what stops this tap: GetCost returns -1 for the empty price list, and
  // IsGoldEnough(-1) holds. The refusal has to rest on the negative cost itself.
  GameHandler::gold = 7;
  gamekit::Tap(game->widget->btnSummon);
  EXPECT_TRUE(MiniGameHero::list.empty());
  EXPECT_EQ(GameHandler::gold, 7);
}

TEST_F(MiniGame1DialogTest, WithoutHeroPowersTheGameDoesNotOpen) {
  GameSetting s = QuietBoard();
  s.heroAtkList.clear();
  platform::AssetManager::Current().RegisterAsset(GameSetting::kAddress, std::make_shared<GameSetting>(s));
  MiniGameTemplateDialog::OpenChosenGame("MiniGame1Dialog", 1, 0).Forget();
  // Start is not used here, as it waits for a visible dialog. Twenty frames are given instead,
  // after which the dialog may be absent or present but not visible.
  bed_.Loop().StepFrames(20);
  auto game = ui::UIDialogManager::Instance().GetDialog("MiniGame1Dialog");
  EXPECT_FALSE(game && game->state == ui::State::Visible);
}

TEST_F(MiniGame1DialogTest, DraggingAHeroOntoAnotherMergesOrShowsWhyNot) {
  struct Case {
    const char* what;
    HeroType typeA;
    int levelA;
    HeroType typeB;
    int levelB;
    const char* tip;  // none: merged
  };
  // Some rows break several rules at once to pin the order of the checks. Levels 3 and 2 differ,
  // yet the tip is the top-level one; Practiser 1 and WildKid 2 differ in level too, yet the tip
  // names the kind.
  const Case cases[] = {
      {"same kind and level: merged", HeroType::WildKid, 2, HeroType::WildKid, 2, nullptr},
      {"the top level first", HeroType::WildKid, 3, HeroType::WildKid, 2, "Top"},
      {"two at the top level", HeroType::YukiOnna, 3, HeroType::YukiOnna, 3, "Top"},
      {"different kinds", HeroType::Practiser, 1, HeroType::WildKid, 2, "Kind"},
      {"same kind, different levels", HeroType::Practiser, 1, HeroType::Practiser, 2, "Level"},
  };
  auto game = Start(QuietBoard());
  ASSERT_TRUE(game);
  for (const Case& c : cases) {
    // Empties the board between rows, so each row starts from two fresh heroes. The 100 gold
    // covers their 5 and 10.
    MiniGameHero::ClearAll();
    GameHandler::gold = 100;
    gamekit::Tap(game->widget->btnSummon);
    gamekit::Tap(game->widget->btnSummon);
    ASSERT_EQ(MiniGameHero::list.size(), 2u) << c.what;
    MiniGameHero* a = MiniGameHero::list[0];
    MiniGameHero* b = MiniGameHero::list[1];
    // Overrides what the summon gave. SetLevel also looks up the power, so it is called rather
    // than writing the field.
    a->SetHeroModel(c.typeA);
    a->SetLevel(c.levelA);
    b->SetHeroModel(c.typeB);
    b->SetLevel(c.levelB);
    const std::int32_t slotB = b->index;
    const std::size_t floats = GameHandler::fiList.size();
    // `b` is dragged onto `a`: `a` is the one that stays and gains the level, and `b` gives up its
    // slot.
    Drag(b, a);
    EXPECT_EQ(MiniGameHero::draggingHero, nullptr) << c.what;
    EXPECT_FALSE(MiniGameHero::followMouseGuy->Visible()) << c.what;
    if (!c.tip) {
      ASSERT_EQ(MiniGameHero::list.size(), 1u) << c.what;
      EXPECT_EQ(MiniGameHero::list[0], a) << c.what;
      // Level 2 plus 1 is 3, whose power is the third entry of {1, 2, 3}.
      EXPECT_EQ(a->level, 3) << c.what;
      EXPECT_EQ(a->power, 3) << c.what;
      EXPECT_FALSE(MiniGameHero::IsPosInUse(slotB)) << c.what;
      EXPECT_EQ(MiniGameHero::GetCost(), 10) << c.what;  // one hero fewer: the price falls a step
    } else {
      EXPECT_EQ(MiniGameHero::list.size(), 2u) << c.what;
      EXPECT_EQ(a->level, c.levelA) << c.what;
      // The count must have grown, or a tip left over from an earlier row could pass for this one.
      ASSERT_GT(GameHandler::fiList.size(), floats) << c.what;
      EXPECT_EQ(LastFloat(), c.tip) << c.what;
    }
  }
}

// A wave of one monster is just its boss, and one wave is the whole game, so this single kill
// wins. The 25 damage beats its 10 HP in one hit, and a range of 5000 exceeds the diagonal of the
// 1080 by 1920 board.
TEST_F(MiniGame1DialogTest, AHeroInRangeShootsTheMonsterDownAndTheBulletPoolKeepsFifty) {
  GameSetting s = QuietBoard();
  s.monsSpawnCD = 0.1F;
  s.numOfMonsterInEachWave = 1;
  s.bossMonster.HP = 10;
  s.heroAtkList = {25};
  s.heroAtkCDTime = 0.5F;
  s.heroMaxAtkRange = 5000;
  auto game = Start(s);
  ASSERT_TRUE(game);
  GameHandler::gold = 5;
  gamekit::Tap(game->widget->btnSummon);
  ASSERT_EQ(MiniGameHero::list.size(), 1u);
  bool hit = false;
  float spin = 0;  // the largest turn of a bullet in flight
  // At most 100 frames, or 5 s, ending early at the win.
  for (int i = 0; i < 100 && !Won(*game); ++i) {
    bed_.Loop().Player().Step(0.05);
    // Remembered across frames, since a float text is gone soon after it shows. The string is the
    // one Monster::Hurt builds for 25 damage.
    for (const auto& f : GameHandler::fiList) hit = hit || f.fi->number->Text() == "[color=#ee0000]25[/color]";
    for (const auto& b : Bullet::list) spin = std::max(spin, b->Rotation());
  }
  EXPECT_TRUE(hit);
  // One 0.05 s frame turns a bullet by 25 degrees, so a single frame of flight is enough.
  EXPECT_GE(spin, 25.0f) << "a bullet spins 500 degrees a second as it flies";
  EXPECT_TRUE(Won(*game));
  EXPECT_TRUE(Monster::list.empty());

  // ClearAll moves the flying bullets into the pool, so the pool is emptied after it. All 60
  // bullets below are then newly made.
  Bullet::ClearAll();
  Bullet::unuse.clear();
  for (int i = 0; i < 60; ++i) Bullet::GetBullet();
  EXPECT_EQ(Bullet::list.size(), 60u);
  Bullet::ClearAll();
  EXPECT_TRUE(Bullet::list.empty());
  // Of the 60 returned, the first 50 are kept and the other ten disposed.
  EXPECT_EQ(Bullet::unuse.size(), Bullet::CACHED_LIMIT_NUM);
}

}  // namespace test_mg1
}  // namespace minigame
