// The real start-up registers the arcade games' dialogs by class name and builds their package
// items as the games' own classes.
#include "game/ArcadeGamesWiring.h"

#include <gtest/gtest.h>

#include "config/MiniGame70LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "config/MiniGameTable.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "minigame/arcade/blockhop/MiniGame2Dialog.h"
#include "minigame/arcade/bricks/MiniGame41Dialog.h"
#include "minigame/arcade/bridgetap/MiniGame53Dialog.h"
#include "minigame/arcade/cannonduel/MiniGame30Dialog.h"
#include "minigame/arcade/cardduel/MiniGame19Dialog.h"
#include "minigame/arcade/droplike/DropLikeDialog.h"
#include "minigame/arcade/eaters/MiniGame18Dialog.h"
#include "minigame/arcade/eaters/MiniGame26Dialog.h"
#include "minigame/arcade/gaterunner/MiniGame29Dialog.h"
#include "minigame/arcade/kitchen/MiniGame38Dialog.h"
#include "minigame/arcade/kitchen/MiniGame38Pot.h"
#include "minigame/arcade/knives/MiniGame32Dialog.h"
#include "minigame/arcade/pathdefence/MiniGame23Dialog.h"
#include "minigame/arcade/ricochet/MiniGame69Dialog.h"
#include "minigame/arcade/roaddefence/MiniGame40Dialog.h"
#include "minigame/arcade/scorerunner/MiniGame21Dialog.h"
#include "minigame/arcade/snake/MiniGame68Renderers.h"
#include "minigame/arcade/stonebreaker/MiniGame79Dialog.h"
#include "minigame/arcade/throwing/MiniGame25Dialog.h"
#include "minigame/arcade/weightrunner/MiniGame22Dialog.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UITemplate.h"

namespace game {
namespace {

// Looks up what the UI object factory holds for a package item's address, builds one object with
// it and tests that object's dynamic type. An address with no entry gives false before anything is
// called, and so does an entry that builds some other class. A class derived from T also passes,
// because the check is a dynamic cast.
template <class T>
bool MakesClass(const std::string& url) {
  const auto make = platform::UIObjectFactory::GetPackageItemExtension(url);
  return make && std::dynamic_pointer_cast<T>(make()) != nullptr;
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheArcadeGamesAndTheirItemClasses) {
  // The bed has to stand before the first lookup, since the test itself never calls
  // InstallArcadeGames. No boot scene is entered and no frame is stepped, so the entries must be
  // there as soon as the bed is built.
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame2Dialog"));
  EXPECT_TRUE(DialogRegistry::Has("MiniGame68Dialog"));
  EXPECT_TRUE(MakesClass<minigame::MiniGame2Block>(minigame::MiniGame2Block::kUrl));
  EXPECT_TRUE(MakesClass<minigame::MiniGame2Player>(minigame::MiniGame2Player::kUrl));
  using namespace minigame::mg68;
  // Each address is read from the same class that the built object is cast to. Swapping two
  // registrations, say the head's and the tail's, would therefore fail here even though both
  // addresses still have a factory.
  EXPECT_TRUE(MakesClass<MiniGame68TerrainBlock>(MiniGame68TerrainBlock::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame68Apple>(MiniGame68Apple::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame68SnakeHead>(MiniGame68SnakeHead::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame68SnakeBody>(MiniGame68SnakeBody::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame68SnakeTail>(MiniGame68SnakeTail::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheKitchenGameAndItsItemClasses) {
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame38Dialog"));
  using namespace minigame::mg38;
  EXPECT_TRUE(MakesClass<MiniGame38DishesTable>(MiniGame38DishesTable::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame38Pot>(MiniGame38Pot::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame38DishesMaterial>(MiniGame38DishesMaterial::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame38Seasoning>(MiniGame38Seasoning::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame38Knife>(MiniGame38Knife::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame38Rag>(MiniGame38Rag::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame38Shovel>(MiniGame38Shovel::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheCardDuelAndItsCards) {
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame19Dialog"));
  using minigame::mg19::MiniGame19Dialog;
  EXPECT_TRUE(MakesClass<MiniGame19Dialog::CardItem>(MiniGame19Dialog::CardItem::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheStoneBreakerAndItsStones) {
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame79Dialog"));
  using minigame::mg79::MiniGame79Stone;
  EXPECT_TRUE(MakesClass<MiniGame79Stone>(MiniGame79Stone::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheTypingRaceTheRingBounceAndTheBeeLine) {
  BootTestBed bed;
  // These games are checked by dialog name alone; the test makes no claim about classes for their
  // package items.
  EXPECT_TRUE(DialogRegistry::Has("MiniGame73Dialog"));
  EXPECT_TRUE(DialogRegistry::Has("MiniGame33Dialog"));
  EXPECT_TRUE(DialogRegistry::Has("MiniGame34Dialog"));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheKnivesGame) {
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame32Dialog"));
  using namespace minigame::mg32;
  // One class serves two package items, so both addresses must build an MG32Player. Dropping
  // either registration fails only its own line, as these are expectations and the test carries
  // on.
  EXPECT_TRUE(MakesClass<MG32Player>(MG32Player::kUrl));
  EXPECT_TRUE(MakesClass<MG32Player>(MG32Player::kNpcUrl));
  EXPECT_TRUE(MakesClass<MG32Knief>(MG32Knief::kUrl));
  EXPECT_TRUE(MakesClass<MG32Monster>(MG32Monster::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheEaterGames) {
  BootTestBed bed;
  using namespace minigame::eaters;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame26Dialog"));
  EXPECT_TRUE(MakesClass<MiniGame26FishNpc>(MiniGame26FishNpc::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame26Bubble>(MiniGame26Bubble::kUrl));
  EXPECT_TRUE(DialogRegistry::Has("MiniGame18Dialog"));
  EXPECT_TRUE(MakesClass<PlanetItem>(PlanetItem::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheBrickBreaker) {
  BootTestBed bed;
  using namespace minigame::mg41;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame41Dialog"));
  EXPECT_TRUE(MakesClass<MiniGame41Bullet>(MiniGame41Bullet::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame41Block>(MiniGame41Block::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame41Buff>(MiniGame41Buff::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheDropAndMultiplyGame) {
  BootTestBed bed;
  using namespace minigame::droplike;
  EXPECT_TRUE(DialogRegistry::Has("DropLikeDialog"));
  EXPECT_TRUE(MakesClass<Bullet>(Bullet::kUrl));
  EXPECT_TRUE(MakesClass<BulletBuilder>(BulletBuilder::kUrl));
  EXPECT_TRUE(MakesClass<Monstar>(Monstar::kUrl));
  EXPECT_TRUE(MakesClass<Hero>(Hero::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheGateRunner) {
  BootTestBed bed;
  using namespace minigame::mg29;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame29Dialog"));
  // The piggy and the boss are separate package items behind one class, and each needs its own
  // registration. The two gates below are the opposite case, with a class for each address.
  EXPECT_TRUE(MakesClass<MG29Monster>(MG29Monster::kPiggyUrl));
  EXPECT_TRUE(MakesClass<MG29Monster>(MG29Monster::kBossUrl));
  EXPECT_TRUE(MakesClass<MG29Bullet>(MG29Bullet::kUrl));
  EXPECT_TRUE(MakesClass<MG29Gate2>(MG29Gate2::kUrl));
  EXPECT_TRUE(MakesClass<MG29Gate3>(MG29Gate3::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheParabolaThrow) {
  BootTestBed bed;
  using namespace minigame::mg25;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame25Dialog"));
  EXPECT_TRUE(MakesClass<MiniGame25Bullet>(MiniGame25Bullet::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheScoreRunner) {
  BootTestBed bed;
  using namespace minigame::mg21;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame21Dialog"));
  EXPECT_TRUE(MakesClass<Player21>(Player21::kUrl));
  EXPECT_TRUE(MakesClass<Score>(Score::kUrl));
  EXPECT_TRUE(MakesClass<Wall>(Wall::kUrl));
  EXPECT_TRUE(MakesClass<Trap>(Trap::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheWeightRunner) {
  BootTestBed bed;
  using namespace minigame::mg22;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame22Dialog"));
  EXPECT_TRUE(MakesClass<Player22>(Player22::kUrl));
  EXPECT_TRUE(MakesClass<MGCard>(MGCard::kUrl));
  EXPECT_TRUE(MakesClass<MGBrick>(MGBrick::kUrl));
  EXPECT_TRUE(MakesClass<MGIcecream>(MGIcecream::kUrl));
  EXPECT_TRUE(MakesClass<MGBarbell>(MGBarbell::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheRicochetShot) {
  BootTestBed bed;
  using namespace minigame::mg69;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame69Dialog"));
  // The bullet's class carries the number 73 but lives in the mg69 namespace and belongs to the
  // dialog checked above. A search for "69" alone will miss it.
  EXPECT_TRUE(MakesClass<MG73Bullet>(MG73Bullet::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheCannonDuel) {
  BootTestBed bed;
  using namespace minigame::mg30;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame30Dialog"));
  EXPECT_TRUE(MakesClass<MiniGame30Turret>(MiniGame30Turret::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame30Bullet>(MiniGame30Bullet::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame30Block>(MiniGame30Block::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheRoadDefence) {
  BootTestBed bed;
  using namespace minigame::mg40;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame40Dialog"));
  EXPECT_TRUE(MakesClass<MiniGame40Unit>(MiniGame40Unit::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame40HouseUnit>(MiniGame40HouseUnit::kUrl));
  EXPECT_TRUE(MakesClass<Minigame40Bullet>(Minigame40Bullet::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersThePathDefence) {
  BootTestBed bed;
  using namespace minigame::mg23;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame23Dialog"));
  EXPECT_TRUE(MakesClass<MiniGame23Monster>(MiniGame23Monster::kUrl));
  EXPECT_TRUE(MakesClass<Minigame23Bullet>(Minigame23Bullet::kUrl));
  EXPECT_TRUE(MakesClass<Minigame23Tower>(Minigame23Tower::kUrl));
  EXPECT_TRUE(MakesClass<Minigame23Player>(Minigame23Player::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheTunnelRunner) {
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame70Dialog"));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheKnifeTrapTheOneGestureGamesTheWoodCutAndTheBridgeTap) {
  BootTestBed bed;
  // The name is streamed into the expectation because all the failures come from one source line.
  // A missing dialog does not end the loop, so one run reports every name that is absent.
  for (const char* name : {"MiniGame58Dialog", "MiniGame11Dialog", "JumpKnifeDialog", "MiniGame35Dialog", "MiniGame53Dialog"})
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
}

// The launcher opens the bridge tap by its MiniGame row's name among the dialogs the start-up
// registered; eight taps lay the bridge and the win is reported.
TEST(ArcadeGamesWiringTest, TheLauncherOpensTheRegisteredBridgeTapWhichIsPlayedToAWin) {
  BootTestBed bed;
  // The package must be loaded before the game is opened, because the row below names it as the
  // source of the dialog's component. Going on without it would only turn a missing file into a
  // timeout further down.
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/MiniGame53.json"));
  ui::UITemplateRow row;
  row.Name = "MiniGame53Dialog";
  row.Package = {"MiniGame53"};
  row.Component = "MiniGame53Dialog";
  // The lookup captures the local row by reference and hands out its address, so the row has to
  // outlive every use of the lookup. Any name other than MiniGame53Dialog gets null.
  ui::UITemplateSource::SetLookup([&](std::string_view n) -> const ui::UITemplateRow* { return n == row.Name ? &row : nullptr; });
  // Hands the names collected by the start-up to the manager that opens dialogs. The test
  // registers no dialog class of its own, so the game can open only if its registration is among
  // these types.
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  // Four heading lines come before the data: column names, types, short names and a blank row. The
  // data row ties ID 53 to AwardId 553 and to the dialog name that the lookup above answers.
  player::LoadCsvText(config::MiniGameTable::Instance(),
                      "ID,AwardId,UIName,IsMixed,MixGameIds\nint32,int32,string,int32,list<int32>\nid,award,ui,mixed,mix\n,,,,\n"
                      "53,553,MiniGame53Dialog,0,\n");
  // The award row is keyed by 553, the AwardId from the row before, not by the game's ID 53. Its
  // Level of 1 is the level expected in the report after the win.
  player::LoadCsvText(config::MiniGameAwardTable::Instance(), "ID,Level\nint32,int32\nid,level\n,\n553,1\n");
  // Capture starts before the game is opened, so the count below covers the whole run from launch
  // to result.
  core::LogCapture log;
  minigame::MiniGameHelper::InMiniGame(53, 0);
  std::shared_ptr<minigame::mg53::MiniGame53Dialog> game;
  // Opening takes frames, so the loop is stepped until the manager has the dialog. The cast gives
  // null while there is none, and the ID test also waits until the launcher has passed 53 to it;
  // tapping earlier could reach a game that is not set up.
  ASSERT_TRUE(bed.StepUntil([&] {
    game = std::dynamic_pointer_cast<minigame::mg53::MiniGame53Dialog>(
        ui::UIDialogManager::Instance().GetDialog("MiniGame53Dialog"));
    return game && game->miniGameId == 53;
  }));
  for (int i = 0; i < 8; ++i) {
    // Each tap must find a click handler that takes it. The eight taps are fired back to back with
    // no frame stepped between them, so the game has to count them without waiting for an
    // animation.
    EXPECT_TRUE(game->_click->FireClick());
  }
  // The result panel may need further frames after the last tap, so the win and its report are
  // read only once it is visible.
  ASSERT_TRUE(bed.StepUntil([&] { return game->_resultPanel->visible(); }));
  EXPECT_TRUE(game->IsWon());
  // Exactly one report is expected, so a win sent twice fails as well. The numbers follow the
  // tables: game 53 leads to AwardId 553, whose row has Level 1.
  EXPECT_EQ(log.Count(core::LogLevel::Info, "MiniGameRequest reqType 1 ID 553 Level 1"), 1u);
  game->Close();
  // The condition never holds, so this simply runs the loop to its limit of 3 and gives the closed
  // dialog time to finish. The result is ignored because reaching the limit is the intent.
  bed.StepUntil([] { return false; }, 3);
  // The lookup points at the local row and must be cleared before that row goes out of scope. The
  // tables are shared instances, so they are unloaded to keep these rows out of later tests.
  ui::UITemplateSource::SetLookup(nullptr);
  config::MiniGameTable::Instance().Unload();
  config::MiniGameAwardTable::Instance().Unload();
}

// The sample packages of the throwing game (which has no loss), the ricochet shot and the tunnel
// runner give each dialog its back button: opened as the launcher opens them, a tap on it leaves
// the game before it is decided.
TEST(ArcadeGamesWiringTest, TheSampleGamesWithoutALossCanBeLeftWithTheirBackButton) {
  // The package has its own field because it cannot be derived from the dialog's name:
  // MiniGame70Dialog comes from MinigameArcadeTunnelScreens, while the other two packages match
  // their dialogs.
  struct Case {
    const char* dialog;
    const char* package;
    std::int32_t id;
  };
  const Case cases[] = {{"MiniGame25Dialog", "MiniGame25", 25},
                        {"MiniGame69Dialog", "MiniGame69", 69},
                        {"MiniGame70Dialog", "MinigameArcadeTunnelScreens", 70}};
  BootTestBed bed;
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  // All three games are loaded in one go, before the loop, and each AwardId is the game's ID plus
  // 500: 25 gives 525, 69 gives 569 and 70 gives 570. The award table below needs a row for each
  // of them.
  player::LoadCsvText(config::MiniGameTable::Instance(),
                      "ID,AwardId,UIName,IsMixed,MixGameIds\nint32,int32,string,int32,list<int32>\nid,award,ui,mixed,mix\n,,,,\n"
                      "25,525,MiniGame25Dialog,0,\n69,569,MiniGame69Dialog,0,\n70,570,MiniGame70Dialog,0,\n");
  player::LoadCsvText(config::MiniGameAwardTable::Instance(), "ID,Level\nint32,int32\nid,level\n,\n525,1\n569,1\n570,1\n");
  // The tunnel runner gets a single level, with Count 1 and one entry in each list: Rotation 0 and
  // Length 3. It is loaded before the loop so that it is in place when game 70 opens.
  player::LoadCsvText(
      config::MiniGame70LevelTable::Instance(),
      "ID,Count,Rotation,Length\nint32,int32,list<int32>,list<float>\nid,count,rotation,length\n,,,\n1,1,\"0\",\"3\"\n");
  for (const Case& c : cases) {
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + c.package + ".json")) << c.package;
    ui::UITemplateRow row;
    row.Name = c.dialog;
    row.Package = {c.package};
    row.Component = c.dialog;
    // The lookup refers to the row of this pass, which ends with the pass. It is therefore set
    // again each time round, before the launcher is asked to open the next dialog.
    ui::UITemplateSource::SetLookup(
        [&](std::string_view n) -> const ui::UITemplateRow* { return n == row.Name ? &row : nullptr; });
    minigame::MiniGameHelper::InMiniGame(c.id, 0);
    std::shared_ptr<minigame::MiniGameTemplateDialog> game;
    ASSERT_TRUE(bed.StepUntil([&] {
      // The cast goes to the shared template class, not to a concrete game, since the back button
      // and the game ID used here are members of that base. One loop body can then serve all three
      // dialogs.
      game = std::dynamic_pointer_cast<minigame::MiniGameTemplateDialog>(ui::UIDialogManager::Instance().GetDialog(c.dialog));
      return game && game->miniGameId == c.id;
    })) << c.dialog;
    // A package without the button must stop the test here, as the next line goes through the
    // pointer.
    ASSERT_TRUE(game->_btnBack) << c.dialog;
    EXPECT_TRUE(game->_btnBack->FireClick()) << c.dialog;
    // Checked with no frame stepped after the tap, so the back button has to close the game
    // directly and not at the end of an animation.
    EXPECT_TRUE(game->IsClosed()) << c.dialog;
    // Lets the closed dialog finish before the next game is opened through the same manager.
    bed.StepUntil([] { return false; }, 3);
  }
  ui::UITemplateSource::SetLookup(nullptr);
  config::MiniGameTable::Instance().Unload();
  config::MiniGameAwardTable::Instance().Unload();
  config::MiniGame70LevelTable::Instance().Unload();
}

}  // namespace
}  // namespace game
