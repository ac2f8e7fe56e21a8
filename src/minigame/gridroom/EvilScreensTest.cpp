// The grid room's screens against the local server: the main screen's boss patrol, the line-up's
// tips (too few seated heroes, a second copy of a seated hero, all seats full), the match button
// opening matchmaking, the matchmaking screen's time text and its opening of the match after five
// simulated players, and the in-game screen's stages, countdowns, time bar and joystick.
#include "minigame/gridroom/EvilScreens.h"

#include <gtest/gtest.h>

#include "config/EvilHeroTable.h"
#include "config/EvilTable.h"
#include "core/ISceneHelper.h"
#include "data/params/HeroFakeStar.h"
#include "data/params/MinigameGridroom.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/testing/HeroTestBed.h"
#include "minigame/framework/MiniGameEntrance.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/gridroom/EvilGridAsset.h"
#include "minigame/gridroom/EvilHudPanel.h"
#include "minigame/gridroom/EvilMainHelper.h"
#include "minigame/gridroom/EvilSystems.h"
#include "minigame/gridroom/Joystick.h"
#include "minigame/testing/GameDialogKit.h"
#include "minigame/testing/GridRoomTestKit.h"
#include "modes/ModeServices.h"
#include "net/ServerTime.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Screen.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

#include <set>

namespace minigame {
namespace test_evilscreens {

using gamekit::Desc;
using gamekit::Typed;
using HT = hero::HeroTestBed;

// Fixture that runs the grid room screens headless. SetUp fills the config tables, describes each
// dialog's component tree by hand, logs in and pushes seven heroes; the tests then open dialogs
// through `Open`, tap controls and advance time by stepping the loop. Tips land in `tips_` instead
// of on a screen, so a test can compare them in order. The config tables, client parameters, tip
// hook and `EvilMainHelper` fields are process-wide, which is why TearDown has to put them back.
class EvilScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both parameters are overwritten below and read by every later test in the process, so the
    // old values are kept for TearDown.
    savedFake_ = config::ClientParameterTable::HeroFakeStar;
    savedSkins_ = config::ClientParameterTable::EvilUserSkinNamesArray;
    config::ClientParameterTable::HeroFakeStar = 3;
    config::ClientParameterTable::EvilUserSkinNamesArray = {"y", "b", "p"};
    HT::LoadHeroes(
        "101,4,0,3,6,1,,A,ia,,\n102,5,0,3,6,1,,B,ib,,\n103,5,0,3,6,1,,C,ic,,\n104,5,0,3,6,1,,D,id,,\n"
        "105,5,0,3,6,1,,E,ie,,\n106,5,0,3,6,1,,F,if,,\n");
    // Only the header rows are loaded: the table exists but holds no hero of its own.
    player::LoadCsvText(config::EvilHeroTable::Instance(),
                        "Group,Index,MainHero,HeroId,Name,Force,Level,Star,Skin,Grade,HPMax,Attack,ExtraSkill\n"
                        "int32,int32,int32,int32,string,int32,int32,int32,int32,int32,double,double,list<int32>\n"
                        "g,i,m,h,n,f,l,s,k,r,hp,a,e\n,,,,,,,,,,,,\n");
    // A single level, ID 0, with HeroGroupLimit 3. The names Cellar and Ghoul and the limit 3 are
    // what the tests below expect to read back, so change them together.
    player::LoadCsvText(config::EvilTable::Instance(),
                        "ID,MapId,Icon,Awards,MapName,BossName,EnemySpineList,HeroGroupLimit\n"
                        "int32,int32,string,list<int32>,string,string,list<string>,int32\n"
                        "i,m,c,a,n,b,e,h\n,,,,,,,\n"
                        "0,7001,icon,,Cellar,Ghoul,,3\n");
    // Folds a tip into one string, the key plus its first argument if it has one: a lack tip with
    // the argument 3 is stored as "EvilGroupLack 3". Further arguments are dropped.
    modes::ModeServices::Get().showTip = [this](const std::string& key, const std::vector<std::string>& args) {
      tips_.push_back(args.empty() ? key : key + " " + args[0]);
    };
    EvilScreens::RegisterItems();
    auto items = platform::UIPackage::AddPackage(EvilScreens::kPackage);
    platform::ObjectDesc seat = Desc("seat");
    // The child names and controller pages have to match what the component classes bind to, here
    // the `_modelLoader`, `_name`, `_level` and `_state` of a seat.
    seat.children = {Desc("modelLoader", "loader3d"), Desc("name", "text"), Desc("level", "text")};
    // The order of the pages matters because the code selects by index: 0 occupied, 1 empty.
    // Swapping them would leave the index checks passing but turn the meaning of the names round.
    seat.controllers = {{"state", {"occupied", "empty"}}};
    items->AddComponentDesc("EvilGroupHero", seat);
    platform::ObjectDesc card = Desc("card", "button");
    card.children = {Desc("icon", "loader"), Desc("name", "text"), Desc("level", "text")};
    card.controllers = {{"state", {"off", "on"}}};
    items->AddComponentDesc("EvilGroupCard", card);
    platform::ObjectDesc user = Desc("user");
    user.children = {Desc("name", "text"), Desc("icon", "loader3d")};
    user.controllers = {{"state", {"hidden", "shown"}}, {"ready", {"no", "yes"}}};
    items->AddComponentDesc("EvilMatchUser", user);

    platform::ObjectDesc group = Desc("group");
    platform::ObjectDesc list = Desc("list", "list");
    // Tells the list which item to build for each entry, so its children are
    // `EvilGroupCardComponent` cards.
    list.url = EvilGroupCardComponent::kUrl;
    group.children = {Desc("backBtn", "button"), Desc("matchBtn", "button"), Desc("levelNameTex", "text"),
                      Desc("bossNameTex", "text"), list};
    // Names run from 1 while the dialog's vectors run from 0: "hero4" is `_heros[3]`.
    for (int i = 1; i <= 5; ++i) {
      group.children.push_back(Typed("hero" + std::to_string(i), EvilGroupHeroComponent::kUrl));
      group.children.push_back(Desc("enemy" + std::to_string(i), "loader3d"));
    }
    gamekit::RegisterDialog<EvilGroupDialog>(bed_, "EvilGroupDialog", "EvilGroup", group);
    platform::ObjectDesc match = Desc("match");
    match.children = {Desc("btnBack", "button"), Desc("levelNameTex", "text"), Desc("bossNameTex", "text"), Desc("time", "text"),
                      Desc("bossIcon", "loader3d")};
    // Six slots: the player's own and the five simulated players that join later.
    for (int i = 1; i <= 6; ++i) match.children.push_back(Typed("user" + std::to_string(i), EvilMatchUserComponent::kUrl));
    gamekit::RegisterDialog<EvilMatchDialog>(bed_, "EvilMatchDialog", "EvilMatch", match);
    platform::ObjectDesc main = Desc("main");
    platform::ObjectDesc head = Desc("head");
    head.children = {Desc("icon", "loader3d")};
    // The patrol test depends on the positions of move1, move2 and move3: the first leg runs along
    // x from 100 to 400 and the second along y from 500 to 900, so each leg changes one coordinate
    // only.
    main.children = {Desc("startBtn", "button"),
                     Desc("backBtn", "button"),
                     Desc("levelTex", "text"),
                     Desc("levelNameTex", "text"),
                     Desc("totalLevel", "text"),
                     Desc("powerLevel", "text"),
                     head,
                     Desc("player", "loader3d"),
                     Desc("door", "loader3d"),
                     Desc("boss", "loader3d"),
                     Desc("move1", "component", 100, 500),
                     Desc("move2", "component", 400, 500),
                     Desc("move3", "component", 400, 900)};
    gamekit::RegisterDialog<EvilMainDialog>(bed_, "EvilMainDialog", "EvilMain", main);
    platform::ObjectDesc game = Desc("game");
    // Page 1 is battlePrepare; the in-game test checks that index once the rooms have been
    // searched.
    game.controllers = {{"c1", {"other", "battlePrepare", "preWork", "findRoom"}}};
    platform::ObjectDesc stick = Desc("joystick", "component", 0, 0, 1080, 1920);
    stick.children = {Desc("touchArea", "component", 0, 0, 1080, 1920), Desc("center", "component", 50, 1450, 300, 300),
                      Desc("thumb"), Desc("button", "button", 150, 1550, 100, 100)};
    game.children = {Desc("bar", "progress"), head, stick, Desc("cd", "text")};
    gamekit::RegisterDialog<EvilDialog>(bed_, "EvilDialog", "EvilGame", game);
    items->AddComponentDesc("EvilHudPanel", Desc("hud"));
    EvilScreens::RegisterScene();

    EvilMainHelper::GameId = 65;
    // Level 0 is the one row of the Evil table loaded above; another value would leave the screens
    // without a row to show.
    EvilMainHelper::CurLevel = 0;
    // A fixed seed makes the random draws repeat from run to run.
    MiniGameRandom::Seed(65);
    bed_.Agent().Get<hero::HeroData>();
    bed_.Agent().Get<hero::HeroPlanData>();
    bed_.LogIn();
    std::string heroes;
    const char* uids[] = {"a", "b", "c", "d", "e", "f"};
    // Uid "a" gets hero 101, "b" 102 and so on to "f" with 106, all different heroes, so seating
    // any of these six together never meets the duplicate rule.
    for (int i = 0; i < 6; ++i) heroes += (i ? "," : "") + HT::Hero(uids[i], 101 + i, 5, 0, 100 - i, "\"Level\": 10");
    heroes += "," + HT::Hero("a2", 101, 5, 0, 1, "\"Level\": 10");  // a second copy of hero 101
    bed_.Push("HeroNotify", "{\"isInit\": true, \"infoList\": [" + heroes + "]}");
    // Lets the login and the hero push finish before a test opens a screen that lists the heroes.
    bed_.Loop().Settle();
  }
  void TearDown() override {
    // The hook captures this fixture, so it must be cleared before the fixture is destroyed; a
    // later tip would otherwise write into a dead object.
    modes::ModeServices::Get().showTip = nullptr;
    config::ClientParameterTable::HeroFakeStar = savedFake_;
    config::ClientParameterTable::EvilUserSkinNamesArray = savedSkins_;
    EvilMainHelper::GameId = 0;
    EvilMainHelper::SetHeroInfo({});
    config::EvilHeroTable::Instance().Unload();
    config::EvilTable::Instance().Unload();
    // Only one test registers an opening for game 65; for the others there is nothing to erase and
    // the call changes nothing.
    MiniGameHelper::ModeOpenings.erase(65);
  }
  // The server clock on whole seconds since `kStart` + t.
  void SetClock(double t) {
    // The clock takes nanoseconds. The 1e-9 guards the floor against a time summed from steps of
    // 0.05 that ends a hair below a whole second: 2.9999999999 counts as 3, while 2.95 still
    // counts as 2.
    bed_.Agent().Get<net::ServerTime>().SetServerTime(
        (gridroomkit::Match::kStart + static_cast<std::int64_t>(std::floor(t + 1e-9))) * 1'000'000'000LL);
  }
  // Starts the opening without awaiting it and steps the loop until the dialog is registered under
  // that name and visible. Returns null if no dialog has that name or it is not a T, so callers
  // assert on the result before using it.
  template <class T>
  std::shared_ptr<T> Open(const std::string& name, ui::UIDialog::Args args = {}) {
    ui::UIHelper::OpenDialog<T>(name, std::move(args)).Forget();
    std::shared_ptr<T> d;
    bed_.Loop().StepUntil([&] {
      d = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
      return d && d->state == ui::State::Visible;
    });
    return d;
  }
  // Taps the list card of the hero of that uid.
  void TapCard(EvilGroupDialog& d, const std::string& uid) {
    const auto& infos = d.WrapInfos();
    // Relies on the list showing its cards in the order of `WrapInfos`: the index found here is
    // used as the item index in the list.
    for (std::size_t i = 0; i < infos.size(); ++i) {
      if (infos[i].UID() != uid) continue;
      gamekit::Tap(d._list->GetItemAt(static_cast<int>(i)));
      // One short step after the tap, so that work it put off to the next frame is done before the
      // caller checks the seats.
      bed_.Loop().Player().Step(0.02);
      return;
    }
    // A missing uid marks the test as failed but does not stop it, so the checks after it still
    // run.
    ADD_FAILURE() << "no card " << uid;
  }
  std::int32_t savedFake_ = 0;
  std::vector<std::string> savedSkins_;
  std::vector<std::string> tips_;
  // Declared last and therefore destroyed first, while `tips_` and the saved values still exist.
  MiniGameTestBed bed_;
};

// The level table loaded again while the line-up is open: the match tap reads the new load's hero
// limit, and a level the reload took away does nothing.
TEST_F(EvilScreensTest, TheMatchTapAfterAReloadOfTheLevelTableReadsTheNewRow) {
  auto group = Open<EvilGroupDialog>("EvilGroupDialog");
  ASSERT_TRUE(group);
  // Two seated heroes are too few for the limit of 3 and for the reloaded 4, so the tap below
  // gives a tip either way, and the number in it tells which row was read.
  TapCard(*group, "a");
  TapCard(*group, "b");
  const std::string header =
      "ID,MapId,Icon,Awards,MapName,BossName,EnemySpineList,HeroGroupLimit\n"
      "int32,int32,string,list<int32>,string,string,list<string>,int32\n"
      "i,m,c,a,n,b,e,h\n,,,,,,,\n";
  // The same level with the limit raised from 3 to 4; a row kept from the drawing of the screen
  // would still give "EvilGroupLack 3".
  player::LoadCsvText(config::EvilTable::Instance(), header + "0,7001,icon,,Cellar,Ghoul,,4\n");
  gamekit::Tap(group->_matchBtn);
  EXPECT_EQ(tips_, (std::vector<std::string>{"EvilGroupLack 4"}));
  // Now only level 1 exists, with a limit of 1 that two heroes would meet. Matchmaking stays
  // closed only if the tap looks up level 0 and finds nothing, not if it falls back to another
  // row.
  player::LoadCsvText(config::EvilTable::Instance(), header + "1,7002,icon,,Attic,Wraith,,1\n");
  gamekit::Tap(group->_matchBtn);
  // Opening a dialog is asynchronous, so a wrongly started one gets a few frames to appear before
  // its absence is checked.
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(tips_.size(), 1u);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("EvilMatchDialog"), nullptr) << "no row for the level any more";
}

TEST_F(EvilScreensTest, LineUpTipsAndTheMatchButton) {
  auto group = Open<EvilGroupDialog>("EvilGroupDialog");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->_levelNameTex->Text(), "Cellar");
  EXPECT_EQ(group->_bossNameTex->Text(), "Ghoul");
  // Six different heroes plus "a2": both copies of hero 101 are offered, and only seating them
  // together is refused.
  ASSERT_EQ(group->WrapInfos().size(), 7u);
  ASSERT_EQ(group->_heros.size(), 5u);

  TapCard(*group, "a");
  TapCard(*group, "b");
  // Seats are numbered from 1 in the order of the taps; 0 means the hero is not seated.
  EXPECT_EQ(group->Data()->GetSeateID(std::string("a")), 1);
  EXPECT_EQ(group->Data()->GetSeateID(std::string("b")), 2);
  EXPECT_EQ(group->_heros[0]->_state->SelectedIndex(), 0);
  // Seat 3, still empty with only two heroes placed.
  EXPECT_EQ(group->_heros[2]->_state->SelectedIndex(), 1);

  gamekit::Tap(group->_matchBtn);
  EXPECT_EQ(tips_, (std::vector<std::string>{"EvilGroupLack 3"}));
  // "a2" has its own uid but the hero id of "a". Three seats are free at this point, so the
  // refusal can only come from the duplicate rule.
  TapCard(*group, "a2");
  EXPECT_EQ(tips_.back(), "CannotSeatSameHero");
  EXPECT_EQ(group->Data()->GetSeateID(std::string("a2")), 0);

  for (const char* uid : {"c", "d", "e"}) TapCard(*group, uid);
  // Seats 3 to 5 went to c, d and e. "f" is a hero not seated yet, so what refuses it is the full
  // line-up.
  TapCard(*group, "f");
  EXPECT_EQ(tips_.back(), "SeatedFull");
  // A selected card leaves its seat; the seat's model tap does the same.
  TapCard(*group, "e");
  EXPECT_EQ(group->Data()->GetSeateID(std::string("e")), 0);
  // `_heros[3]` is seat 4, where "d" sits. With e and d gone, a, b and c remain: exactly the limit
  // of 3, so the match tap below also checks that the limit itself is enough.
  gamekit::Tap(group->_heros[3]->_modelLoader);
  bed_.Loop().Player().Step(0.02);
  EXPECT_EQ(group->Data()->GetSeateID(std::string("d")), 0);

  gamekit::Tap(group->_matchBtn);
  std::shared_ptr<EvilMatchDialog> match;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    match = std::dynamic_pointer_cast<EvilMatchDialog>(ui::UIDialogManager::Instance().GetDialog("EvilMatchDialog"));
    return match != nullptr;
  }));
  // The three are the lack, duplicate and full tips from above.
  EXPECT_EQ(tips_.size(), 3u);  // no second lack tip
  bed_.Loop().StepUntil([&] { return match->state == ui::State::Visible; });
  // The seated heroes become the battle's heroes.
  ASSERT_EQ(EvilMainHelper::GetHeroInfo().size(), 3u);
  EXPECT_EQ(EvilMainHelper::GetHeroInfo()[0].HeroUid, "a");
}

TEST_F(EvilScreensTest, TheMainLineUpAndMatchmakingScreensCloseTogether) {
  ASSERT_TRUE(Open<EvilMainDialog>("EvilMainDialog"));
  ASSERT_TRUE(Open<EvilGroupDialog>("EvilGroupDialog"));
  // Without a line-up, matchmaking makes a fresh one, so this screen can be opened directly.
  ASSERT_TRUE(Open<EvilMatchDialog>("EvilMatchDialog", EvilMatchParam(false, nullptr)));
  EvilMainHelper::CloseAllDialog();
  bed_.Loop().StepFrames(3);
  for (const char* name : {"EvilMainDialog", "EvilGroupDialog", "EvilMatchDialog"}) {
    // Closed dialogs may be gone from the manager or still be held there; both count, as long as
    // none is visible.
    const auto d = ui::UIDialogManager::Instance().GetDialog(name);
    EXPECT_TRUE(!d || d->state != ui::State::Visible) << name;
  }
}

TEST_F(EvilScreensTest, MatchmakingFillsTheSlotsThenOpensTheMatch) {
  auto match = Open<EvilMatchDialog>("EvilMatchDialog", EvilMatchParam(false, nullptr));
  ASSERT_TRUE(match);
  ASSERT_EQ(match->_users.size(), 6u);
  // The player's own slot is filled from the start; the other five wait for their turn.
  EXPECT_TRUE(match->_users[0]->Shown());
  EXPECT_FALSE(match->_users[1]->Shown());
  // The name is already set while the slot is still hidden.
  EXPECT_EQ(match->_users[3]->_name->Text(), "3");
  EXPECT_EQ(match->UserSkinNames().size(), 6u);
  EXPECT_EQ(match->UserSkinNames()[0], "y");
  EXPECT_TRUE(match->_btnBack->Visible());

  double t = 0;
  bed_.Loop().Player().Step(0.05);
  t += 0.05;
  // The text shows whole seconds, so 0.05 s reads as 0.
  EXPECT_EQ(match->_time->Text(), "0s");
  std::size_t shown = 1;
  std::vector<double> shownAt;
  // The limit of 8 s only ends the loop if the match never opens; t is then above the upper bound
  // checked below and the test fails.
  while (!match->IsGoto() && t < 8) {
    bed_.Loop().Player().Step(0.05);
    t += 0.05;
    std::size_t now = 0;
    for (auto* u : match->_users) now += u->Shown() ? 1 : 0;
    if (now > shown) {
      // The shortest wait, 0.3 s, spans several steps of 0.05 s, so two players can never appear
      // within one step.
      EXPECT_EQ(now, shown + 1);  // one by one
      shownAt.push_back(t);
      shown = now;
    }
  }
  EXPECT_EQ(shown, 6u);
  EXPECT_EQ(shownAt.size(), 5u);
  // The bounds fit six waits of 0.3 to 1 s, five for the players and one more before the match
  // opens: 6 × 0.3 = 1.8 and 6 × 1 = 6. The 1e-6 absorbs the rounding of the summed steps, the
  // 0.05 one step of overshoot.
  EXPECT_GE(t, 1.8 - 1e-6);
  EXPECT_LE(t, 6.0 + 0.05);
  // The shown time is rounded to the nearest second, not cut off: 3.4 s gives "3s" and 3.6 s gives
  // "4s".
  EXPECT_EQ(match->_time->Text(), std::to_string(static_cast<long long>(std::lround(t))) + "s");
  bed_.Loop().StepFrames(3);
  const std::vector<int> states = bed_.EvilStates();
  // Stops here when nothing was reported, since front() and back() on an empty vector are
  // undefined.
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.front(), static_cast<int>(EvilState::Match));
  EXPECT_EQ(states.back(), static_cast<int>(EvilState::FindRoomStart));
}

// The boss walks from the first patrol point to the second in 5 s, waits 2 s, walks to the last
// in 5 s, then patrols back mirrored; hiding the screen stops it where it is.
TEST_F(EvilScreensTest, TheMainScreensBossPatrolsThereAndBackUntilTheScreenHides) {
  auto main = Open<EvilMainDialog>("EvilMainDialog");
  ASSERT_TRUE(main);
  ASSERT_EQ(main->_moveList.size(), 3u);
  platform::GLoader3D* boss = main->_boss;
  // Compares the boss's position within half a unit, which absorbs the rounding of the tween but
  // not a leg that started early.
  const auto at = [&](float x, float y, const char* when) {
    EXPECT_NEAR(boss->X(), x, 0.5) << when;
    EXPECT_NEAR(boss->Y(), y, 0.5) << when;
  };
  EXPECT_TRUE(main->BossPatrolling());
  EXPECT_EQ(main->_direction, 1);  // toggled as soon as the patrol is set up
  EXPECT_FLOAT_EQ(boss->ScaleX(), 1);
  // Half of the 5 s leg: x goes from 100 to 400, so 250.
  bed_.Loop().Player().Step(2.5);
  at(250, 500, "half way to the second point");
  // 5.1 s in total, just past the end of the first leg.
  bed_.Loop().Player().Step(2.6);
  at(400, 500, "at the second point");
  // 6.9 s in total, just before the 2 s wait ends at about 7.
  bed_.Loop().Player().Step(1.8);
  at(400, 500, "waiting there");
  // 12.2 s in total, past 5 + 2 + 5 = 12, so the boss has arrived and the next patrol is already
  // set up. The time left over from this step must not count towards the way back: at 80 units a
  // second, 0.2 s would move the boss by 16, far outside the tolerance.
  bed_.Loop().Player().Step(5.3);
  at(400, 900, "at the last point");
  EXPECT_FLOAT_EQ(boss->ScaleX(), -1);  // the next patrol runs back, mirrored
  EXPECT_EQ(main->_direction, 0);
  // The way back starts with the leg from 900 to 500, half done after 2.5 s.
  bed_.Loop().Player().Step(2.5);
  at(400, 700, "half way back");

  main->Hide();
  EXPECT_FALSE(main->BossPatrolling());
  // A tween still running would have carried the boss on to 500 in this time.
  bed_.Loop().Player().Step(3);
  at(400, 700, "stopped by the hide");
}

// The entrance opens game 65 through the grid room's opening: its state from the stored pass
// level, the main screen, then Join; the launch by id opens matchmaking in test mode.
TEST_F(EvilScreensTest, TheEntranceAndTheLaunchByIdOpenTheMode) {
  // The first function serves the entrance, the second the launch by id. TearDown removes the
  // entry.
  MiniGameHelper::ModeOpenings[65] = {[] { EvilScreens::OpenFromEntrance().Forget(); }, [] { EvilScreens::OpenTestMatch(); }};
  // The game id and level are deliberately set to values the opening must replace; level 7 has no
  // row in the table.
  EvilMainHelper::GameId = 0;
  EvilMainHelper::CurLevel = 7;
  MiniGameEntrance entrance;
  entrance.GoMiniGame(65);
  std::shared_ptr<EvilMainDialog> main;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    main = std::dynamic_pointer_cast<EvilMainDialog>(ui::UIDialogManager::Instance().GetDialog("EvilMainDialog"));
    return main && main->state == ui::State::Visible;
  }));
  // Join is reported only after the main screen has opened, so waiting for the screen alone would
  // be too early.
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(EvilMainHelper::GameId, 65);
  EXPECT_EQ(EvilMainHelper::CurLevel, 0);  // nothing stored yet
  EXPECT_EQ(bed_.EvilStates(), std::vector<int>{static_cast<int>(EvilState::Join)});
  EXPECT_EQ(main->_levelNameTex->Text(), "Cellar");
  main->Close();

  // Cleared again, so that the 65 checked below must come from the launch by id and not from the
  // entrance.
  EvilMainHelper::GameId = 0;
  MiniGameHelper::InMiniGame(65, 0);
  std::shared_ptr<EvilMatchDialog> match;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    match = std::dynamic_pointer_cast<EvilMatchDialog>(ui::UIDialogManager::Instance().GetDialog("EvilMatchDialog"));
    return match && match->state == ui::State::Visible;
  }));
  EXPECT_EQ(EvilMainHelper::GameId, 65);
  EXPECT_FALSE(match->_btnBack->Visible());  // no way back in test mode
  const std::vector<int> states = bed_.EvilStates();
  // The list runs on across both openings: the Join from the entrance, then AdJoin and Match from
  // the launch by id.
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[1], static_cast<int>(EvilState::AdJoin));
  EXPECT_EQ(states[2], static_cast<int>(EvilState::Match));
}

// The in-game screen on the "Evil" scene: the world built on the scene's manager, "{0}秒" from 3
// down in PreWork and from 12 down in FindRoom, emptied in BattlePrepare; the joystick shown
// only in FindRoom; the bar runs with the match time up to 18; hiding stops the systems.
TEST_F(EvilScreensTest, TheInGameScreenShowsTheStagesCountdownsAndTheJoystick) {
  const std::vector<std::uint8_t> file = gridroomkit::RoomMap::Row(2).File();
  // The grid file has to be registered before the dialog opens, because opening it builds the
  // world, and `world.grid` is checked right after.
  platform::AssetManager::Current().RegisterRawFile(EvilGridAsset::kAddress, std::string(file.begin(), file.end()));
  gridroomkit::EnsureModelManager();
  // Puts the clock at the match's start before the world is built; the loop below then moves it on
  // together with the frames.
  SetClock(0);
  // Not awaited here: the stepping inside `Open` drives the scene switch as well.
  core::ISceneHelper::Current().SwitchScene(core::SceneType::Evil).Forget();
  auto game = Open<EvilDialog>("EvilDialog", EvilParam(0, {"y", "b"}));
  ASSERT_TRUE(game);
  ASSERT_TRUE(game->World());
  EvilWorld& world = *game->World();
  int battles = 0;
  // Counts battle starts instead of entering one, and the table loading below is replaced by
  // nothing, so the test stays on this screen.
  world.enterBattle = [&](std::int32_t) { ++battles; };
  world.loadBattleTables = [] {};
  ASSERT_TRUE(world.grid);
  // One agent for each of the two skins passed in.
  ASSERT_EQ(world.agents.Count(), 2);
  EvilManager* mgr = EvilManager::Find();
  ASSERT_TRUE(mgr);
  EXPECT_TRUE(mgr->show());
  EXPECT_EQ(mgr->world(), game->World());
  ASSERT_TRUE(game->_panel);
  EXPECT_EQ(game->_panel->World(), &world);
  // The HUD lies on the scaled UI panel: a world unit is 64 UI pixels, the UI's y down.
  EXPECT_FLOAT_EQ(mgr->panel->ScaleX(), 0.015625F);
  auto marker = std::make_shared<platform::GComponent>();
  // 1 × 64 = 64 across; 2 × 64 = 128 up, which is -128 because the UI's y runs downwards.
  game->_panel->AddChildFromPos(marker, {1, 2, 0});
  EXPECT_FLOAT_EQ(marker->X(), 64);
  EXPECT_FLOAT_EQ(marker->Y(), -128);
  // A point one world unit above the camera's centre is 1 / (units per pixel) above the
  // screen's centre, y counted from the top.
  const platform::Vector2 cam = world.cameraEntity.position;
  const platform::Vector2 ui = EvilHelper::GetUIGlobal(world, {cam.x, cam.y + 1, 0});
  EXPECT_NEAR(ui.x, platform::Screen::Width() / 2.0, 1e-3);
  EXPECT_NEAR(ui.y, platform::Screen::Height() / 2.0 - 1 / world.cameraEntity.ratio(), 1e-2);

  // Texts seen in each stage, in order, without repeats; joystick visibility per stage.
  std::map<EvilGameStage, std::vector<std::string>> texts;
  // Collects every visibility seen during a stage. A set with one value proves that the joystick
  // did not flicker, not even in the stage's first or last frame.
  std::map<EvilGameStage, std::set<bool>> stick;
  platform::GTextField* cd = game->_cd->Content();
  double t = 0;
  // The countdowns of 3 and 12 s end at about 15, and the bar runs to 18, so 17.5 lies inside
  // BattlePrepare but before the match time is up. This is why no battle start may be counted at
  // the end.
  while (t < 17.5) {
    t += 0.05;
    // Clock and frame time advance by the same step; moving only one would let the countdown and
    // the match time drift apart.
    SetClock(t);
    bed_.Loop().Player().Step(0.05);
    const EvilGameStage stage = game->DisplayedStage();
    auto& seen = texts[stage];
    // Stores a text only when it differs from the last one, so the many frames within a second
    // leave one entry.
    if (seen.empty() || seen.back() != cd->Text()) seen.push_back(cd->Text());
    stick[stage].insert(game->_joystick->Content()->Visible());
    // Samples the bar once or twice, about 2 s into the search, where the value must follow the
    // match time.
    if (stage == EvilGameStage::FindRoom && t > 5 && t < 5.1) {
      EXPECT_FLOAT_EQ(game->_bar->Max(), 18);
      EXPECT_NEAR(game->_bar->Value(), world.GameTime, 1e-4);
      EXPECT_GT(game->_bar->Value(), 4);
    }
  }
  EXPECT_EQ(texts[EvilGameStage::PreWork], (std::vector<std::string>{"3秒", "2秒", "1秒", "0秒"}));
  const std::vector<std::string>& find = texts[EvilGameStage::FindRoom];
  ASSERT_FALSE(find.empty());
  EXPECT_EQ(find.front(), "12秒");
  EXPECT_EQ(find.back(), "0秒");
  // From 12 down to 0 makes 13 texts, so no second was skipped or shown twice.
  EXPECT_EQ(find.size(), 13u);
  // A single empty entry means the field was already cleared in the first frame of the stage.
  EXPECT_EQ(texts[EvilGameStage::BattlePrepare], std::vector<std::string>{""});
  EXPECT_EQ(stick[EvilGameStage::PreWork], std::set<bool>{false});
  EXPECT_EQ(stick[EvilGameStage::FindRoom], std::set<bool>{true});
  EXPECT_EQ(stick[EvilGameStage::BattlePrepare], std::set<bool>{false});
  EXPECT_EQ(game->_c1->SelectedIndex(), 1);
  EXPECT_EQ(battles, 0);

  // Hiding comes before closing so that the manager can be seen to stop while the screen still
  // exists.
  game->Hide();
  EXPECT_FALSE(mgr->show());
  game->Close();
  bed_.Loop().StepFrames(2);
}

}  // namespace test_evilscreens
}  // namespace minigame
