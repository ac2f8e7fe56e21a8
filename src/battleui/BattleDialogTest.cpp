/*
 * Drives the battle screen through a test bed: a test builds a world, opens the dialog on it,
 * writes world fields directly, steps frames and then reads controls, recorded tips, service hooks
 * or the log. The dialog picks up such changes while frames are stepped, so an expectation that
 * follows a written field needs a step in between, while taps and direct calls mostly show their
 * effect at once. Parameters, tables, the stage size and the screen services are shared by the
 * whole process, so a test that changes them puts them back. Many tests end with
 * SetWorld(nullptr), which detaches the screen before the local world handle is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "battle/core/BattleEnums.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/PlayerEntity.h"
#include "battle/core/SkillData.h"
#include "battle/skill/SkillBuildData.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/CameraSystem.h"
#include "battleui/BattleDialog.h"
#include "battleui/BattleNotices.h"
#include "battleui/BattlePanels.h"
#include "battleui/BattleScreenServices.h"
#include "battleui/BattleUIHelper.h"
#include "battleui/BattleWidgets.h"
#include "battleui/GameOverDialog.h"
#include "battleui/testing/BattleScreensBed.h"
#include "config/BuffTable.h"
#include "config/MapStyleTable.h"
#include "config/RegionRedPacketTable.h"
#include "config/SkillShowTable.h"
#include "config/SystemUnlockTable.h"
#include "config/VipAdditionTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/params/BattleModes.h"
#include "data/params/BattleUi.h"
#include "data/params/FormatTimeMinuteSecond.h"
#include "data/testing/KnownTables.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/chapter/ChapterData.h"
#include "net/ServerTime.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/engine/Screen.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"

namespace battle {
namespace {

using BT = pbproto::BattleType;

// Common ground of the tests: a logged-in player, two short chapters, three battle speeds, and a
// next-chapter hook that records instead of opening a dialog. nextChapters counts the requests,
// pendingNext keeps the callback the real dialog would run on closing, and nextChapterOpens is the
// answer the hook gives, false standing for a dialog that cannot open.
class BattleDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    // Chapter 1 ends with 103; the season's cap is 201.
    modes::ModesTestBed::LoadSections("101,1,1,0,A\n102,1,1,0,B\n103,1,1,0,C\n201,2,2,0,D\n");
    bed_.Modes().Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "sectionID": 102, "seasonID": 2}})");
    // The speed list is a static parameter, so its old value is kept here and written back in
    // TearDown; otherwise the three speeds would leak into tests that run later.
    savedSpeeds_ = config::ClientParameterTable::BattleSpeedList;
    config::ClientParameterTable::BattleSpeedList = {1.0f, 2.0f, 3.0f};
    // The hook counts the request even when it answers false, so a test can tell "asked and
    // refused" from "never asked". The callback is stored and not run, which lets a test look at
    // the state between the request and the closing of the dialog.
    modes::ModeServices::Get().openNextChapter = [this](std::function<void()> onClose) {
      ++nextChapters;
      pendingNext = std::move(onClose);
      return nextChapterOpens;
    };
  }
  void TearDown() override { config::ClientParameterTable::BattleSpeedList = savedSpeeds_; }
  BattleScreensBed bed_;
  std::vector<float> savedSpeeds_;
  int nextChapters = 0;
  bool nextChapterOpens = true;
  std::function<void()> pendingNext;
};

TEST_F(BattleDialogTest, TheResultDialogOpensOnceTheBattleHasAResultAndNoReviveIsOffered) {
  auto h = bed_.World(BT::BattleSection, 101);
  auto dialog = bed_.OpenBattleDialog(*h.world);
  ASSERT_NE(dialog, nullptr);
  bed_.Step(5);
  EXPECT_FALSE(bed_.IsOpen("GameOverDialog"));
  // Both fields are set before the next step, so the first frame that sees the lost result also
  // sees the revive offer. With the result alone the result screen would be free to open.
  h.world->result = -1;
  h.world->reviveUIShow = true;
  bed_.Step(10);
  EXPECT_FALSE(bed_.IsOpen("GameOverDialog"));
  // The revive panel took the offer; giving up there lets the result through.
  ASSERT_NE(dialog->_revivePanel, nullptr);
  EXPECT_TRUE(dialog->_revivePanel->visible());
  dialog->_revivePanel->ClickClose();
  EXPECT_TRUE(h.world->getReviveResult);
  auto over = bed_.WaitOpen<GameOverDialog>("GameOverDialog");
  ASSERT_NE(over, nullptr);
  EXPECT_TRUE(dialog->IsOpenedResult());
  // Page 1 of the state controller is the lost result here, matching the -1 written above.
  EXPECT_EQ(over->UIDialog::Content->GetController("state")->SelectedIndex(), 1);
  // The result stays; no second result screen opens over the first.
  over->Close();
  bed_.Step(10);
  EXPECT_FALSE(bed_.IsOpen("GameOverDialog"));
}

TEST_F(BattleDialogTest, ABattleDestroyedWhileItsResultScreenOpensGivesTheScreenNoWorld) {
  // A login reset tears the battle down while the result screen is still opening: the screen
  // opens without the freed world (AddressSanitizer shows a read of it).
  auto h = bed_.World(BT::BattleSection, 101);
  auto dialog = bed_.OpenBattleDialog(*h.world);
  ASSERT_NE(dialog, nullptr);
  h.world->result = 1;
  // One frame is enough to start opening the result screen but not to finish it. The assertion
  // after it guards that premise: were the screen already open, the test would no longer cover the
  // gap between request and arrival.
  bed_.Step(1);
  ASSERT_FALSE(bed_.IsOpen("GameOverDialog")) << "the result screen opens over frames";
  // The order matters: the dialog lets go of the world first, then the world is destroyed, and the
  // systems are released before the world itself. The ten frames that follow let the pending open
  // finish with nothing left to read.
  dialog->SetWorld(nullptr);
  h.Destroy();
  h.systems.reset();
  h.world.reset();
  bed_.Step(10);
  // The flag is false although a result screen was requested, because a dialog without a battle
  // holds no opened result.
  EXPECT_FALSE(dialog->IsOpenedResult());
}

TEST_F(BattleDialogTest, LeavingGoesToTheNextChapterOnlyAfterAWonLastSection) {
  // opens is what the next-chapter hook answers, nextChapters how often it must have been asked,
  // and homeAtOnce whether home is reached inside OnExit itself. In the last row both are 1: the
  // hook is asked, refuses, and the exit falls back to going home. Map 103 ends chapter 1 in the
  // fixture's sections, while 102 is followed by 103.
  const struct {
    const char* what;
    std::int32_t map, result;
    bool isOk, opens;
    int nextChapters, homeAtOnce;
  } cases[] = {
      {"won last section", 103, 1, true, true, 1, 0},
      {"won last section, home chosen", 103, 1, false, true, 0, 1},
      {"lost last section", 103, -1, true, true, 0, 1},
      {"won middle section", 102, 1, true, true, 0, 1},
      {"the next-chapter dialog cannot open", 103, 1, true, false, 1, 1},
  };
  for (const auto& c : cases) {
    // Names the row in a failure message, since all rows share the same expectation lines.
    SCOPED_TRACE(c.what);
    // Counters and the stored callback are cleared for each row, because they live in the fixture
    // and would otherwise carry over from the row before.
    nextChapters = 0;
    pendingNext = nullptr;
    nextChapterOpens = c.opens;
    bed_.Modes().homeScenes = 0;
    auto h = bed_.World(BT::BattleSection, c.map);
    h.world->result = c.result;
    auto dialog = bed_.OpenBattleDialog(*h.world);
    ASSERT_NE(dialog, nullptr);
    dialog->OnExit(c.isOk);
    EXPECT_EQ(nextChapters, c.nextChapters);
    EXPECT_EQ(bed_.Modes().homeScenes, c.homeAtOnce);
    // The map's delayed destruction is tied to the moment of leaving: it is set when home is
    // reached at once, and still unset while the next-chapter dialog is pending.
    EXPECT_EQ(h.world->DelayDestroyMap, c.homeAtOnce == 1);
    // When the hook refuses it has still stored the callback, so c.opens is checked too; running
    // it then would imitate the closing of a dialog that never opened.
    if (pendingNext && c.opens) {
      pendingNext();  // the scene switches when the next-chapter dialog closes
      EXPECT_EQ(bed_.Modes().homeScenes, 1);
    }
    // The dialog is closed and given three frames to go, so the next row opens a fresh one on its
    // own world.
    dialog->Close();
    bed_.Step(3);
  }
}

TEST_F(BattleDialogTest, AFlaggedEndShowsTheCheatWarningWhoseOkLeaves) {
  auto h = bed_.World(BT::BattleSection, 103);
  h.world->result = 1;
  auto dialog = bed_.OpenBattleDialog(*h.world);
  ASSERT_NE(dialog, nullptr);
  // The world says won on a last section, which would normally lead to the next chapter. The
  // pushed end notice carries a failure with the time-check type, and that takes precedence over
  // the local result when the exit is asked.
  bed_.Modes().Push("BattleEndNotify", R"({"IsSuccess": false, "endType": "BattleEndTimeCheck"})");
  dialog->OnExit(true);
  auto box = bed_.WaitOpen<RecordingMsgBox>("MsgDialog");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title, "CheanWarningTitle");
  EXPECT_EQ(box->content, "CheatWarningContent");
  // Neither way out has been taken yet: the warning box holds the exit until its OK is pressed.
  EXPECT_EQ(nextChapters, 0);
  EXPECT_EQ(bed_.Modes().homeScenes, 0);
  box->onOk();
  EXPECT_EQ(bed_.Modes().homeScenes, 1);
  // A second OK (a tap on the box while it closes) leaves no second time.
  box->onOk();
  EXPECT_EQ(bed_.Modes().homeScenes, 1);
}

// A skipped battle's awards pushed while a battle is on screen: no skip result takes the result
// screen; the battle's own opens when it ends, and its OK leaves the battle.
TEST_F(BattleDialogTest, ASkipPushOverABattleLeavesTheResultScreenToTheBattle) {
  auto h = bed_.World(BT::BattleSection, 101);
  auto dialog = bed_.OpenBattleDialog(*h.world);
  ASSERT_NE(dialog, nullptr);
  // The push comes while the battle is undecided, and three frames give a wrongly opened skip
  // result time to appear before the battle gets its own result.
  bed_.Modes().Push("ItemShowNotify", R"({"showType": "ItemShowBattleSkip", "infoList": [{"ItemID": 5, "Num": 1}]})");
  bed_.Step(3);
  h.world->result = -1;
  auto over = bed_.WaitOpen<GameOverDialog>("GameOverDialog");
  ASSERT_NE(over, nullptr);
  // Page 1 is the lost page, which shows the screen was filled from the battle's -1 and not from
  // the pushed skip awards.
  EXPECT_EQ(over->UIDialog::Content->GetController("state")->SelectedIndex(), 1);
  // The count is compared with its value just before the tap, so scene changes made earlier in the
  // test cannot satisfy the wait.
  const int homes = bed_.Modes().homeScenes;
  BattleScreensBed::Tap(over->_okBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Modes().homeScenes > homes; }));
}

TEST_F(BattleDialogTest, ASpeedStepPastTheOfferedSpeedsIsRefused) {
  auto h = bed_.World(BT::BattleSection, 101);
  auto dialog = bed_.OpenBattleDialog(*h.world);
  ASSERT_NE(dialog, nullptr);
  platform::Controller* page = dialog->_speedBtn->GetController("state");
  // The fixture offers 1, 2 and 3. The first tap moves from index 0 to index 1, which is speed 2;
  // the second asks for index 2, speed 3, which is refused and wraps to index 0. Button page and
  // world speed must move together in both cases.
  BattleScreensBed::Tap(dialog->_speedBtn);
  EXPECT_EQ(page->SelectedIndex(), 1);
  EXPECT_FLOAT_EQ(h.world->speed, 2.0f);
  // The third step needs the speed addition: the tip, and back to the first speed.
  BattleScreensBed::Tap(dialog->_speedBtn);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"BuyWeekCardTip"}));
  EXPECT_EQ(page->SelectedIndex(), 0);
  EXPECT_FLOAT_EQ(h.world->speed, 1.0f);
}

TEST_F(BattleDialogTest, TheChestBoxChoiceLapsesAtTheNextServerDay) {
  // The stored choices belong to a player, so the storage is opened for the logged-in uid before
  // BattleUIHelper reads from it.
  player::UserLocalStorageHelper::Init("1001");
  auto& clock = bed_.Agent().Get<net::ServerTime>();
  clock.unixTime = 1703000000;
  BattleUIHelper::Init();
  EXPECT_FALSE(BattleUIHelper::NeedShowBox());
  BattleUIHelper::SetNeedShowBox(true);
  EXPECT_TRUE(BattleUIHelper::GetShowBoxValue());
  // Exactly one day of 86400 seconds is added, so a day boundary is crossed whatever hour the
  // server day starts at.
  clock.unixTime += 86400;
  EXPECT_FALSE(BattleUIHelper::GetShowBoxValue());
  // The cached answer and the stored one are checked separately: the stored value reads false as
  // soon as the day has changed, and a new Init then loads that lapsed value into NeedShowBox.
  BattleUIHelper::Init();
  EXPECT_FALSE(BattleUIHelper::NeedShowBox());
  BattleUIHelper::SetSpeedBtnValue(2);
  EXPECT_EQ(BattleUIHelper::GetSpeedBtnValue(), 2);
}

TEST_F(BattleDialogTest, TheMapsShownBuffsShowTheirDirectionAndSize) {
  // Four lines precede the rows: the column names, the types, a short line and an empty one. Row
  // 501 has a value, a description and the TempAdd tag, while 502 has just an icon and a name.
  player::LoadCsvText(config::BuffTable::Instance(),
                      "ID,Icon,ValueAbs,Name,Desc,TagList\nint32,string,string,string,string,list<BuffTag>\n"
                      "i,c,v,n,d,t\n,,,,,\n501,ui://B/slow,-20%,Slow,Slower enemies,TempAdd\n502,ui://B/x,,Hidden,,\n");
  modes::ModesTestBed::LoadAttribs("Buff,501,SpeedPct,-0.2\n");
  auto h = bed_.World(BT::BattleSection, 101);
  // Three ids with one survivor: 501 is shown, 502 has a row but lacks the tag, and 999 has no row
  // at all. An unknown id is dropped quietly and does not leave an empty cell.
  h.world->map.enemyBuffList = {501, 502, 999};
  auto dialog = bed_.OpenBattleDialog(*h.world);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->BuffList(), (std::vector<std::int32_t>{501}));
  ASSERT_EQ(dialog->_bufflist->NumItems(), 1);
  platform::GComponent* cell = dialog->_bufflist->GetItemAt(0)->AsCom();
  ASSERT_NE(cell, nullptr);
  // The buff lowers speed (-0.2), so the cell turns to its down page and writes the size without a
  // sign: the page tells the direction, the text says 20%.
  EXPECT_EQ(cell->GetController("upordown")->SelectedIndex(), 1);
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(cell->GetChild("downvalue"))->Text(), "20%");
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(cell->GetChild("name"))->Text(), "Slow");
  // A tap opens the description, a second closes it.
  BattleScreensBed::Tap(cell);
  EXPECT_EQ(cell->GetController("button")->SelectedIndex(), 1);
  BattleScreensBed::Tap(cell);
  EXPECT_EQ(cell->GetController("button")->SelectedIndex(), 0);
  // The table is a singleton filled by hand, so it is emptied again; later tests would otherwise
  // find these rows.
  config::BuffTable::Instance().Unload();
}

// The open buff cell's wrapper goes with its cell: a shorter list destroys the cell, and the next
// tap on a cell still shown closes nothing of the destroyed one.
TEST_F(BattleDialogTest, ATapAfterTheBuffListShrankUnderAnOpenCellOpensTheTappedCellOnly) {
  player::LoadCsvText(
      config::BuffTable::Instance(),
      "ID,Icon,ValueAbs,Name,Desc,TagList\nint32,string,string,string,string,list<BuffTag>\n"
      "i,c,v,n,d,t\n,,,,,\n501,ui://B/slow,-20%,Slow,Slower enemies,TempAdd\n503,ui://B/haste,10%,Haste,Faster,TempAdd\n");
  auto h = bed_.World(BT::BattleSection, 101);
  h.world->map.enemyBuffList = {501, 503};
  auto dialog = bed_.OpenBattleDialog(*h.world);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->_bufflist->NumChildren(), 2);
  // The second cell is opened on purpose, since it is the one the shorter list destroys. Opening
  // the first would leave the remembered cell alive and prove nothing.
  BattleScreensBed::Tap(dialog->_bufflist->GetChildAt(1));  // the second cell is shown open
  ASSERT_EQ(dialog->_bufflist->GetChildAt(1)->AsCom()->GetController("button")->SelectedIndex(), 1);

  h.world->map.enemyBuffList = {501};
  // Handing over the same world again makes the dialog rebuild its buff list from the changed map;
  // editing enemyBuffList alone is not enough for this test.
  dialog->SetWorld(h.world.get());
  ASSERT_EQ(dialog->_bufflist->NumChildren(), 1);
  platform::GComponent* first = dialog->_bufflist->GetChildAt(0)->AsCom();
  BattleScreensBed::Tap(first);
  EXPECT_EQ(first->GetController("button")->SelectedIndex(), 1);
  // The second tap shows that the surviving cell became the remembered open one: it closes, where
  // a stale memory of the destroyed cell could have disturbed the toggle.
  BattleScreensBed::Tap(first);
  EXPECT_EQ(first->GetController("button")->SelectedIndex(), 0);
  config::BuffTable::Instance().Unload();
}

TEST_F(BattleDialogTest, TheBossBarFollowsTheBossAndTheLevelBarFillsWhileAnOfferWaits) {
  auto h = bed_.World(BT::BattleSection, 101);
  auto dialog = bed_.OpenBattleDialog(*h.world);
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_bossBar, nullptr);
  ASSERT_NE(dialog->_levelBar, nullptr);
  bed_.Step(2);
  EXPECT_FALSE(dialog->_bossBar->visible());
  // A health share and a name are all the bar needs here; no boss unit exists in the world, so the
  // bar reads these world fields and not an actor.
  h.world->bossHpPct = 0.6f;
  h.world->bossName = "Ogre";
  bed_.Step(2);
  EXPECT_TRUE(dialog->_bossBar->visible());
  EXPECT_EQ(dialog->_bossBar->name->Text(), "Ogre");

  // 5 of 10 experience gives a bar value of 0.5.
  h.world->player().exp = 5;
  h.world->player().upgradeExp = 10;
  bed_.Step(2);
  EXPECT_NEAR(dialog->_levelBar->Content()->Value(), 0.5, 1e-6);
  // A negative requirement marks that there is no further level. A plain division would give 5 /
  // -1 = -5, so the case is caught and the bar shows 0.
  h.world->player().upgradeExp = -1;  // the last level
  bed_.Step(2);
  EXPECT_NEAR(dialog->_levelBar->Content()->Value(), 0.0, 1e-6);
  // With a card offer waiting in the paused battle the bar is shown full, even though the
  // requirement is still -1 and gave 0 a moment ago: the waiting offer wins over the experience
  // share.
  h.world->skillCardResult = std::make_shared<SkillCardResult>();
  h.world->skillCardResult->Setup({SkillCard(11, SkillCardSource::Add, 0, 1, 5, 0, 0)});
  h.world->Pause();
  bed_.Step(2);
  EXPECT_NEAR(dialog->_levelBar->Content()->Value(), 1.0, 1e-6);
  dialog->SetWorld(nullptr);  // the card panel lets go of the battle before it goes
}

TEST_F(BattleDialogTest, AHeldSkillShowsItsRangeStripFromTheBottomEdgeToItsReach) {
  // The aim values as the skills store them. The last three are the ground-aimed ones that use the
  // flat strip; kNearest uses the reaching one.
  constexpr std::int32_t kNearest = 2, kMinY = 4, kRandomPos = 6, kRandomX = 7;
  auto h = bed_.World(BT::BattleSection, 101, [](testkit::InMemoryBattleTables& tables) {
    config::Skill arrow;
    arrow.ID = 31;
    arrow.ShowAddRange = 0.5f;
    tables.Add(arrow);
  });
  BattleWorld& world = *h.world;
  world.camera = std::make_shared<CameraEntity>();
  // The camera looks at (1, 2) with a half height of 10 world units, and the hero stands at (3,
  // 5). The offset of 2 and 3 units keeps the unit away from the centre, so a missing camera
  // offset would show up in the numbers.
  world.camera->mainCamera = std::make_shared<BattleCamera>();
  world.camera->mainCamera->position = {1, 2, 0};
  world.camera->mainCamera->orthographicSize = 10;
  testkit::AddHero(world, 0, 1201);
  Actor& hero = world.heroList.Ref(0).actor;
  hero.body.pos = {3, 5, 0};
  // Widens attack range by half: a base range of 4 becomes 4 x 1.5 = 6.
  testkit::EnsureAttribute(hero)[AttributeType::AtkRangePct] = 0.5;
  // 31: the row adds 0.5; 32 to 34: no row, aimed at the ground; 35: passive.
  testkit::AddSkills(hero, 6, 31);
  const std::int32_t aims[] = {kNearest, kMinY, kRandomPos, kRandomX, kNearest, kNearest};
  for (int i = 0; i < 6; ++i) {
    hero.skilList->Ref(i).atkRange = 4;
    hero.skilList->Ref(i).aim = aims[i];
  }
  // Index 4 has an ordinary aim and differs by this tag alone, so the hidden strip in its case can
  // come from nothing else.
  hero.skilList->Ref(4).tags = static_cast<std::int32_t>(config::SkillTag::Passive);
  auto dialog = bed_.OpenBattleDialog(world);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->_range1 && dialog->_range2);
  bed_.Step(1);
  EXPECT_FALSE(dialog->_range1->Visible());
  EXPECT_FALSE(dialog->_range2->Visible());

  // Screen pixels of the unit: 96 per world unit (1920 high over 2 x 10), the camera at the centre.
  const float w = static_cast<float>(platform::Screen::Width()), sh = static_cast<float>(platform::Screen::Height());
  // The unit's place in the dialog's own coordinates. World y points up and screen y down, hence
  // the subtraction from the screen height: 1920 - (960 + 3 x 96) = 672 from the top. The
  // content's offset is then taken off, as the strips are placed inside it.
  const float unitX = w / 2 + (3 - 1) * sh / 20 - dialog->UIDialog::Content->X();
  const float unitY = sh - (sh / 2 + (5 - 2) * sh / 20) - dialog->UIDialog::Content->Y();
  const float height = dialog->UIDialog::Content->Height();
  // Skill 31 reaches 0.5 + 6 = 6.5 units: its row's addition is added after the widening and is
  // not itself widened. The others have no row and reach 6. Sub index 7 lies past the six skills
  // and yields a range of 0, so its strip ends at the unit instead of disappearing.
  const struct {
    const char* what;
    int sub;  // the held skill's index; -1: none held
    bool flat, reaching;
    float range;
  } cases[] = {
      {"row's addition plus the widened range", 0, false, true, 0.5f + 1.5f * 4},
      {"MinY lies flat", 1, true, false, 6},
      {"RandomPos lies flat", 2, true, false, 6},
      {"RandomX lies flat", 3, true, false, 6},
      {"a passive skill shows none", 4, false, false, 0},
      {"nothing held", -1, false, false, 0},
      {"a sub index past the list: the empty skill of the unit", 7, false, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both strips are set back to known sizes before each row, so a height left by the previous
    // row cannot pass, and the width check below compares against a value known beforehand.
    dialog->_range1->SetSize(1334, 10);
    dialog->_range2->SetSize(60, 10);
    // The held skill is named by the hero's uid combined with the skill's index; 0 stands for
    // nothing held.
    world.showRangeUID = c.sub < 0 ? 0 : static_cast<std::int32_t>(hero.uid.WithSub(c.sub));
    bed_.Step(1);
    EXPECT_EQ(dialog->_range1->Visible(), c.flat);
    EXPECT_EQ(dialog->_range2->Visible(), c.reaching);
    if (!c.flat && !c.reaching) continue;
    platform::GObject* strip = c.flat ? dialog->_range1 : dialog->_range2;
    // Two parts: from the bottom edge up to the unit, and from the unit to the reach. The camera's
    // half height of 10 units fills half the content, so a range of r takes r / 10 of that half.
    // For a content 1920 high at offset 0, range 6.5 gives 624 + 1248 = 1872.
    EXPECT_NEAR(strip->Height(), c.range / 10 * 0.5f * height + (height - unitY), 1e-3);
    EXPECT_NEAR(strip->X(), unitX, 1e-3);
    EXPECT_FLOAT_EQ(strip->Width(), c.flat ? 1334 : 60) << "only the height follows the range";
  }

  // A pause or a result lets go of the held skill.
  for (int ending = 0; ending < 2; ++ending) {
    SCOPED_TRACE(ending == 0 ? "paused" : "with a result");
    world.showRangeUID = static_cast<std::int32_t>(hero.uid.WithSub(0));
    bed_.Step(1);
    ASSERT_TRUE(dialog->_range2->Visible());
    if (ending == 0)
      world.Pause();
    else
      world.result = 1;
    bed_.Step(2);
    // The dialog itself clears the held skill's uid, not merely the strips, so the range does not
    // reappear when the battle resumes.
    EXPECT_EQ(world.showRangeUID, 0);
    EXPECT_FALSE(dialog->_range1->Visible());
    EXPECT_FALSE(dialog->_range2->Visible());
    if (ending == 0) world.Resume();
  }
  dialog->SetWorld(nullptr);
}

TEST_F(BattleDialogTest, NoticesComeOneAtATimeTheStartFirstAndTheBossWarningBeforeTheEnemyAlert) {
  // The notice dialog needs a template row before it can be opened by name, so one is registered
  // here.
  ui::UITemplateRow& r = bed_.Modes().Hero().Player().Rows()["BattleNoticeDialog"];
  r.Name = "BattleNoticeDialog";
  r.Package = {"Battle"};
  r.Component = "BattleNoticeDialog";
  r.Layer = ui::DialogLayer::Popop;
  const float savedStart = config::ClientParameterTable::BattleStartNoticeTime;
  config::ClientParameterTable::BattleStartNoticeTime = 3;
  auto h = bed_.World(BT::BattleSection, 101);
  BattleWorld& world = *h.world;
  // One opening card is owed and none is chosen yet. The start notice waits for two things: the
  // start time of 3 and the chosen count catching up with this number.
  auto build = std::make_shared<SkillBuildDataBase>();
  build->initBuildCount = 1;
  world.skillBuildData = build;
  auto dialog = bed_.OpenBattleDialog(world);
  ASSERT_NE(dialog, nullptr);
  // The page of the notice that is up, -1 without one.
  auto shown = [&]() -> int {
    auto notice = std::dynamic_pointer_cast<BattleNoticeDialog>(ui::UIDialogManager::Instance().GetDialog("BattleNoticeDialog"));
    if (!notice || !bed_.IsOpen("BattleNoticeDialog")) return -1;
    return notice->state ? notice->state->SelectedIndex() : -2;
  };
  world.time = 2;
  bed_.Step(3);
  EXPECT_EQ(shown(), -1) << "before the start time";
  world.time = 5;
  bed_.Step(3);
  EXPECT_EQ(shown(), -1) << "the opening card still to choose";
  build->initChooseBuildCount = 1;
  auto start = bed_.WaitOpen<BattleNoticeDialog>("BattleNoticeDialog");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->state->SelectedIndex(), static_cast<int>(BattleNoticeType::BattleStart));
  // While it is up the alerts and the bomb flash wait.
  world.alertBoss = 1;
  world.alertEnemy = 1;
  world.bombFlash = true;
  bed_.Step(1);
  // The flash request is consumed by clearing the flag, so a flag still set means the flash has
  // not been played.
  EXPECT_TRUE(world.bombFlash);
  ASSERT_TRUE(bed_.StepUntil([&] { return shown() == static_cast<int>(BattleNoticeType::Warning); }));
  // Both alerts are withdrawn, leaving the flash as the one request still waiting. It stays
  // pending behind the open warning and is taken once that notice has finished.
  world.alertBoss = 0;
  world.alertEnemy = 0;
  EXPECT_TRUE(world.bombFlash);
  ASSERT_TRUE(bed_.StepUntil([&] { return !world.bombFlash; }));
  bed_.Step(3);
  EXPECT_EQ(shown(), -1) << "the start notice shows once";
  config::ClientParameterTable::BattleStartNoticeTime = savedStart;
  dialog->SetWorld(nullptr);
}

TEST_F(BattleDialogTest, AutoBattleWaitsForTheOpeningCardsBeforeTheFirstTrialFloor) {
  auto h = bed_.World(BT::BattleTrial, 101);
  BattleWorld& world = *h.world;
  world.autoBattleData = std::make_shared<AutoBattleData>(world);
  auto build = std::make_shared<SkillBuildDataBase>();
  build->initBuildCount = 2;
  world.skillBuildData = build;
  auto dialog = bed_.OpenBattleDialog(world);
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_auto, nullptr);
  // One of the two opening cards has been taken, so the tap is answered with a tip. At 2 of 2 the
  // same tap passes this check.
  world.player().skillBuildSum = 1;
  BattleScreensBed::Tap(dialog->_auto);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"AutoBattleFirstTrial"}));
  // The record is emptied so that the count further down covers the second tap alone.
  bed_.Tips().clear();
  world.player().skillBuildSum = 2;
  BattleScreensBed::Tap(dialog->_auto);
  bed_.Step(3);
  // Counts this one tip instead of demanding an empty list, because opening the auto-battle dialog
  // may bring tips of its own.
  EXPECT_EQ(std::count(bed_.Tips().begin(), bed_.Tips().end(), "AutoBattleFirstTrial"), 0);
  // The auto-battle dialog and the battle screen let go of the battle before it goes.
  ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
  bed_.Step(3);
}

TEST_F(BattleDialogTest, TheSideGroupsMoveInwardOnANarrowScreen) {
  const float width = platform::Stage::Inst().Root().Width(), height = platform::Stage::Inst().Root().Height();
  platform::Stage::Inst().Root().SetSize(750, height);  // (886 - 750) / 2 = 68 inward on each side
  auto h = bed_.World(BT::BattleSection, 101);
  auto dialog = bed_.OpenBattleDialog(*h.world);
  // The groups are fitted while the dialog opens, so the shared stage can get its size back right
  // away, before an assertion could end the test early. The moved positions remain.
  platform::Stage::Inst().Root().SetSize(width, height);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->_left && dialog->_right);
  // The left group moves from 100 to 168 and the right one from 1200 to 1132, 68 each, towards the
  // middle.
  EXPECT_FLOAT_EQ(dialog->_left->X(), 168);
  EXPECT_FLOAT_EQ(dialog->_right->X(), 1132);
  dialog->SetWorld(nullptr);
}

TEST_F(BattleDialogTest, PauseAndDamageStatisticsButtonsAndTheWaveText) {
  auto h = bed_.World(BT::BattleSection, 101);
  BattleWorld& world = *h.world;
  world.currentMaxWave = 2;
  world.maxWave = 5;
  auto dialog = bed_.OpenBattleDialog(world);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->_pauseBtn && dialog->_dmgStatsBtn && dialog->_roundNum && dialog->_damageStats);
  world.time = 1;
  bed_.Step(1);
  EXPECT_EQ(dialog->_roundNum->Text(), "2/5");
  // The statistics popup: each tap flips it.
  const bool visibleBefore = dialog->_damageStats->Visible();
  BattleScreensBed::Tap(dialog->_dmgStatsBtn);
  EXPECT_EQ(dialog->_damageStats->Visible(), !visibleBefore);
  EXPECT_TRUE(dialog->_damageStats->IsShow);
  BattleScreensBed::Tap(dialog->_dmgStatsBtn);
  EXPECT_EQ(dialog->_damageStats->Visible(), visibleBefore);
  EXPECT_FALSE(dialog->_damageStats->IsShow);
  // Pause: the panel over the undecided battle only.
  world.result = 1;
  BattleScreensBed::Tap(dialog->_pauseBtn);
  EXPECT_FALSE(dialog->_gamePausePanel->visible());
  EXPECT_FALSE(world.IsPause());
  world.result = 0;
  BattleScreensBed::Tap(dialog->_pauseBtn);
  EXPECT_TRUE(dialog->_gamePausePanel->visible());
  EXPECT_TRUE(world.IsPause());
  dialog->SetWorld(nullptr);
}

TEST_F(BattleDialogTest, TheShownTimeAndGoldHoldNumbersNoIntegerHolds) {
  // The snake's time left comes from the server's limit and the gold from its rewards: a value no
  // integer holds is shown held at the int64's end (NaN as 0) instead of trapping the frame, and
  // no refusal is logged for a shown figure.
  core::LogCapture log;
  // The snake shows timeMax - time, so 130 - 5 = 125 seconds reads 02:05, while the section shows
  // the elapsed 5 seconds. The longest time span ends in 2 hours, 48 minutes and 5 seconds after
  // its whole days; the format writes minutes and seconds alone, hence 48:05. Gold loses its
  // fraction, 12.5 becoming 12.
  struct Case {
    const char* what;
    BT type;
    float timeMax, gold;
    const char* time;
    const char* goldText;
  } cases[] = {
      {"a plain limit", BT::BattleSnake, 130.0f, 12.5f, "02:05", "12"},
      {"a NaN limit", BT::BattleSnake, std::nanf(""), 3.0f, "00:00", "3"},
      // Held at the longest time span, written in the clock's minutes and seconds.
      {"a limit past any integer", BT::BattleSnake, 1e30f, 3.0f, "48:05", "3"},
      {"an infinite limit", BT::BattleSnake, INFINITY, 3.0f, "48:05", "3"},
      {"gold past any integer", BT::BattleSection, 0.0f, 1e30f, "00:05", "9223372036854775807"},
      {"gold below any integer", BT::BattleSection, 0.0f, -1e30f, "00:05", "-9223372036854775808"},
      {"NaN gold", BT::BattleSection, 0.0f, std::nanf(""), "00:05", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto h = bed_.World(c.type, c.type == BT::BattleSnake ? 7001 : 101);
    auto dialog = bed_.OpenBattleDialog(*h.world);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->_timeNum, nullptr);
    ASSERT_NE(dialog->_goldNum, nullptr);
    // The world is paused before its time is written, so the stepped frame draws exactly 5 seconds
    // instead of a clock that has moved on.
    h.world->Pause();
    h.world->timeMax = c.timeMax;
    h.world->time = 5.0f;
    h.world->player().gold = c.gold;
    bed_.Step(1);
    EXPECT_EQ(dialog->_timeNum->Text(), c.time);
    EXPECT_EQ(dialog->_goldNum->Text(), c.goldText);
    dialog->SetWorld(nullptr);
    dialog->Close();
    bed_.Step(1);
  }
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "[ServerNumber]"), 0u);
}

TEST_F(BattleDialogTest, TheClockIsWrittenInTheTimeFormatParameter) {
  const std::string saved = data::ClientParameterFields::FormatTimeMinuteSecond;
  // The colon is escaped in the format, and doubled letters pad with a zero: 125 seconds is 02:05
  // with two minute letters and 2:05 with one. 3725 seconds is 1 hour, 2 minutes and 5 seconds.
  // The countdown gives 90 - 20 = 70 seconds, or 01:10, and at 95 of 90 it stops at zero.
  struct Case {
    const char* format;
    BT type;
    float time, timeMax;
    const char* shown;
  } cases[] = {
      {"mm\\:ss", BT::BattleSection, 125.0f, 0.0f, "02:05"},
      {"m\\:ss", BT::BattleSection, 125.0f, 0.0f, "2:05"},
      {"hh\\:mm\\:ss", BT::BattleSection, 3725.0f, 0.0f, "01:02:05"},
      // The clan boss counts down to its time limit, never below zero.
      {"mm\\:ss", BT::BattleSnake, 20.0f, 90.0f, "01:10"},
      {"mm\\:ss", BT::BattleSnake, 95.0f, 90.0f, "00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    // The format is set before the dialog opens, so the row holds whether the screen reads it at
    // opening or on each frame.
    data::ClientParameterFields::FormatTimeMinuteSecond = c.format;
    auto h = bed_.World(c.type, c.type == BT::BattleSnake ? 7001 : 101);
    auto dialog = bed_.OpenBattleDialog(*h.world);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->_timeNum, nullptr);
    h.world->Pause();
    h.world->timeMax = c.timeMax;
    h.world->time = c.time;
    bed_.Step(1);
    EXPECT_EQ(dialog->_timeNum->Text(), c.shown);
    dialog->SetWorld(nullptr);
    dialog->Close();
    bed_.Step(1);
  }
  data::ClientParameterFields::FormatTimeMinuteSecond = saved;
}

// The chat entry, the region red packet and the report button, each through its control.
TEST_F(BattleDialogTest, TheChatEntryRedPacketAndReportButtonFollowTheirNodesAndOpenTheirScreens) {
  // The whole set of hooks is copied, because the ones installed below capture this test's local
  // variables by reference. The copy is written back at the end so none of them outlives those
  // variables.
  const BattleScreenServices saved = BattleScreenServices::Get();
  BattleScreenServices& services = BattleScreenServices::Get();
  bool chosen = false, btnChanged = false, chatChanged = false, newMessage = false, packetsChanged = false;
  // shownCount starts at -1, a value no packet count has, so an untouched hook is distinguishable
  // from one called with 0.
  int packets = 0, chats = 0, checks = 0, shownCount = -1;
  std::vector<platform::GObject*> tickers;
  services.chatButtonChosen = [&] { return chosen; };
  services.chatBtnChanged = [&] { return btnChanged; };
  services.chatChanged = [&] { return chatChanged; };
  services.hadAllNewMessage = [&] { return newMessage; };
  services.showLobbyChat = [&](platform::GObject& ticker) { tickers.push_back(&ticker); };
  services.openLobbyChat = [&] { ++chats; };
  services.drawableRedPackets = [&] { return packets; };
  services.showRedPacket = [&](platform::GObject&, int count) { shownCount = count; };
  services.redPacketsChanged = [&] { return packetsChanged; };
  services.checkOpenRegionRedPacketDialog = [&] { ++checks; };
  // The two screens of later features, as plain boxes.
  for (const char* name : {"FakeReportDialog", "RegionRedPacketListDialog"}) {
    ui::UITemplateRow& row = bed_.Modes().Hero().Player().Rows()[name];
    row.Name = name;
    row.Package = {"BattleTest"};
    row.Component = "Box";
    row.Layer = ui::DialogLayer::Popop;
  }

  auto h = bed_.World(BT::BattleSection, 101);
  auto dialog = bed_.OpenBattleDialog(*h.world);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->_btnChat && dialog->_chatItem && dialog->_redPacket && dialog->_redPacketShow && dialog->_reportBtn);
  // The ticker by default, on the lobby channel.
  EXPECT_FALSE(dialog->_btnChat->Visible());
  EXPECT_TRUE(dialog->_chatItem->Visible());
  // Comparing the whole list checks two things: the ticker was started once, and with the dialog's
  // own chat node.
  EXPECT_EQ(tickers, (std::vector<platform::GObject*>{dialog->_chatItem}));
  EXPECT_EQ(dialog->_redPacket->SelectedIndex(), 0);
  // The player chose the button: the choice's mark redraws the entry; new messages light its dot.
  chosen = btnChanged = true;
  bed_.Step(1);
  // The changed marks are polled by the screen and not cleared by it, so the test drops each one
  // after a single frame. That is what lets the packet check below expect exactly one call.
  btnChanged = false;
  EXPECT_TRUE(dialog->_btnChat->Visible());
  EXPECT_FALSE(dialog->_chatItem->Visible());
  platform::Controller* dot = dialog->_btnChat->GetController("redDot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->SelectedIndex(), 0);
  // The mark and the message state are raised together: the dot is redrawn when the chat reports a
  // change, and reads the new-message state then.
  newMessage = chatChanged = true;
  bed_.Step(1);
  chatChanged = false;
  EXPECT_EQ(dot->SelectedIndex(), 1);
  BattleScreensBed::Tap(dialog->_btnChat);
  EXPECT_EQ(chats, 1);
  // Drawable packets show the cell with their count, and the packet pop-up is checked.
  packets = 2;
  packetsChanged = true;
  bed_.Step(1);
  packetsChanged = false;
  EXPECT_EQ(dialog->_redPacket->SelectedIndex(), 1);
  EXPECT_EQ(shownCount, 2);
  EXPECT_EQ(checks, 1);
  // Both buttons are tapped before any frame runs. The two screens open over the following frames
  // and are then up side by side, neither closing the other.
  BattleScreensBed::Tap(dialog->_redPacketShow);
  BattleScreensBed::Tap(dialog->_reportBtn);
  bed_.Step(10);
  EXPECT_TRUE(bed_.IsOpen("RegionRedPacketListDialog"));
  EXPECT_TRUE(bed_.IsOpen("FakeReportDialog"));
  dialog->SetWorld(nullptr);
  dialog->Close();
  bed_.Step(1);

  // A simulated battle shows both the button and the ticker.
  chosen = false;
  auto sim = bed_.World(BT::BattleSection, 101);
  sim.world->simulate = true;
  auto second = bed_.OpenBattleDialog(*sim.world);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->_btnChat->Visible());
  EXPECT_TRUE(second->_chatItem->Visible());
  second->SetWorld(nullptr);
  BattleScreenServices::Get() = saved;
}

// The screen and its panels read the skill show rows, the VIP additions, the unlocks and the region
// red packets, which no earlier screen on the way into a battle need have loaded: opening asks for
// them. The bed has no table files, so each load shows as its file's not-found line.
TEST_F(BattleDialogTest, OpeningLoadsTheTablesItsPanelsRead) {
  // Names the five tables whose loads are looked for below.
  data::testing_records::KnownTables known({&config::SkillShowTable::Instance(), &config::VipAdditionTable::Instance(),
                                            &config::SystemUnlockTable::Instance(), &config::MapStyleTable::Instance(),
                                            &config::RegionRedPacketTable::Instance()});
  // The capture starts before the dialog is opened, so lines written during the very first part of
  // the opening are counted as well.
  core::LogCapture log;
  // The result of the opening is not awaited: the test needs the load attempts, not a finished
  // screen.
  ui::UIHelper::OpenDialog<BattleDialog>().Forget();
  for (const char* line : {"LoadTable SkillShow.", "LoadTable VipAddition.", "LoadTable SystemUnlock.", "LoadTable MapStyle.",
                           "LoadTable RegionRedPacket."}) {
    EXPECT_TRUE(bed_.StepUntil([&] { return log.Count(line) > 0; })) << line;
  }
}

}  // namespace
}  // namespace battle
