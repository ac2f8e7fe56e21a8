/*
 * Runs the combat screen, its information dialog and the wall skill panel against a real replay
 * world, with controls built from the test package. A started bed steps its world until the fight
 * is on, then a dialog is created, bound to its controls, initialised and given the world, in that
 * order. From there the tests advance frames, fire clicks and read back texts, controller indices
 * and the world's state. The world's clock counts milliseconds while frame lengths are given in
 * seconds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config/CombatBuff.h"
#include "config/CombatSkill.h"
#include "config/SystemTipTable.h"
#include "hero/ui/UnitRole.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "replay/ClassPoolHelper.h"
#include "replay/CombatComponents.h"
#include "replay/CombatEntities.h"
#include "replay/testing/ReplayTestKit.h"
#include "replay/ui/CombatDialog.h"
#include "ui/UIControlBinding.h"

namespace replay {
namespace {

// A fight whose skipping is allowed from `skipTime` on, with the players' records when given.
class SkipProvider final : public CombatProvider {
 public:
  SkipProvider(float skipTime, std::shared_ptr<const pbproto::CombatFrameInfo> frame) : skip(skipTime), frame(std::move(frame)) {}
  platform::Task<std::shared_ptr<const pbproto::CombatFrameInfo>> Preparing() override { co_return frame; }
  // Calls back at once, so the round goes on without waiting for an opening.
  void Beginning(std::function<void()> callBack) override { callBack(); }
  void GameOver(NextRound) override { ++gameOvers; }
  float GetSkipTime() override { return skip; }
  // Points into this provider's own record and is good only until that record is reset or
  // replaced. Null stands for a replay without player data.
  const pbproto::CombatRecordInfo* GetDisplayedPlayerInfo() override { return record ? &*record : nullptr; }
  float skip;
  std::shared_ptr<const pbproto::CombatFrameInfo> frame;
  std::optional<pbproto::CombatRecordInfo> record;
  int gameOvers = 0;
};

class CombatDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Combat.json");
    // Has to run before any dialog or panel is created, because the tests cast package objects to
    // the classes registered here.
    RegisterCombatScreens();
  }
  void TearDown() override {
    // The world is still alive here, as bed_ is destroyed after this. A test may have shut the
    // screen down already, so a second Shutdown has to be harmless.
    if (dialog_) dialog_->Shutdown();
    platform::UIPackage::RemoveAllPackages();
  }
  // The screen made from its package item and bound as the dialog framework binds it.
  CombatDialog& Screen() {
    dialog_ = std::make_shared<CombatDialog>();
    dialog_->Content =
        std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Combat", "CombatDialog"));
    // Fills the screen's raw control pointers from Content, which therefore has to be set first.
    // The controls belong to Content, not to those pointers.
    ui::UIControlBinding::BindFields(dialog_.get(), dialog_->Content.get());
    dialog_->InitComponent();
    return *dialog_;
  }
  std::shared_ptr<SkipProvider> Start(float skipTime) {
    provider_ = std::make_shared<SkipProvider>(skipTime, testkit::QuietFrame(1));
    bed_.Start(provider_);
    // An EXPECT rather than an ASSERT, since ASSERT returns without a value and cannot be used in
    // a function that returns one.
    EXPECT_TRUE(bed_.StepUntil([&] { return bed_.State() == CombatState::Combating; }));
    return provider_;
  }
  // One frame of the world, then the screen's own step.
  void Frame(double seconds = 0.05) {
    // The world goes first so that the screen reads this frame's time and not the last one's. The
    // default step moves the clock by about 50 ms.
    bed_.Step(seconds);
    if (dialog_) dialog_->OnUpdate();
  }

  // Declared first and so destroyed last: the screen keeps a plain pointer to the world inside it.
  testkit::ReplayWorldBed bed_;
  std::shared_ptr<SkipProvider> provider_;
  std::shared_ptr<CombatDialog> dialog_;
};

TEST_F(CombatDialogTest, SkipCountdownReadsRoundedSecondsAndSkipsOnlyWhenAllowed) {
  Start(4600);
  CombatDialog& d = Screen();
  ASSERT_TRUE(d.skipTime && d.skipTimeCtrl && d.btnSkip);
  EXPECT_EQ(d.skipTimeCtrl->SelectedIndex(), 0);
  d.Assign(bed_.World());
  d.OnUpdate();
  const float start = bed_.World().Time().Time();
  ASSERT_LT(start, 500);
  EXPECT_EQ(d.skipTimeCtrl->SelectedIndex(), 1);
  // Just after the start nearly 4600 ms are left, and 4.6 s rounds to 5.
  EXPECT_EQ(d.skipTime->Text(), "5S");
  // A click before the skip time does nothing.
  d.btnSkip->FireClick();
  EXPECT_NE(bed_.State(), CombatState::GameOver);
  while (bed_.World().Time().Time() < 4150) Frame();
  EXPECT_EQ(d.skipTimeCtrl->SelectedIndex(), 0);  // under 500 ms left: hidden
  // A hidden countdown does not yet mean that skipping is allowed. At about 4150 ms the remaining
  // 450 ms round to 0 s, but the click is still refused until the clock reaches 4600.
  d.btnSkip->FireClick();
  EXPECT_NE(bed_.State(), CombatState::GameOver);
  while (bed_.World().Time().Time() < 4600) Frame();
  d.btnSkip->FireClick();
  EXPECT_EQ(bed_.State(), CombatState::GameOver);
}

TEST_F(CombatDialogTest, WithoutSkipTimeNoCountdownAndTheSkipActsAtOnce) {
  Start(0);
  CombatDialog& d = Screen();
  d.Assign(bed_.World());
  // A skip time of 0 has been reached from the start, so the countdown must stay hidden over
  // several frames and not only on the first.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(d.skipTimeCtrl->SelectedIndex(), 0);
  d.btnSkip->FireClick();
  EXPECT_EQ(bed_.State(), CombatState::GameOver);
}

TEST_F(CombatDialogTest, TheClockRefreshesAtMostOncePerInterval) {
  Start(0);
  CombatDialog& d = Screen();
  EXPECT_EQ(d.time->Text(), "00:00");
  d.Assign(bed_.World());
  std::vector<std::string> shown;
  int refreshes = 0;
  // Starts at a value the clock never takes, so the first reading counts as a refresh. The
  // interval is checked only once a positive refresh time is known, because the first refresh need
  // not come a full second after the assignment.
  float last = -1;
  while (bed_.World().Time().Time() < 3500) {
    Frame(0.1);
    if (d._updateTime != last) {
      if (last > 0) {
        EXPECT_GE(d._updateTime - last, 1000);
      }
      last = d._updateTime;
      ++refreshes;
      shown.push_back(d.time->Text());
    }
  }
  // Refreshes a second apart over 3.5 s give about four; the range leaves room for where the first
  // one falls.
  EXPECT_GE(refreshes, 3);
  EXPECT_LE(refreshes, 5);
  EXPECT_EQ(shown.back(), "00:03");
  d.Shutdown();
  EXPECT_EQ(d.time->Text(), "00:00");
  d.btnSkip->FireClick();  // no world: nothing happens
  EXPECT_NE(bed_.State(), CombatState::GameOver);
  // A screen whose controls went first (a scene switch) takes the round's end without touching them.
  d.Assign(bed_.World());
  // The world is still assigned while the controls are gone, so the update and the shutdown must
  // not follow the old control pointers. Shutdown still has to let go of the world.
  d.Content->Dispose();
  d.Content.reset();
  d.OnUpdate();
  d.Shutdown();
  EXPECT_EQ(d._world, nullptr);
}

TEST_F(CombatDialogTest, PlayerPlatesShowTheRecordsNamesAndComeBackAfterARoundWithout) {
  Start(0);
  pbproto::CombatRecordInfo record;
  record.AttackPlayerInfo.emplace();
  record.AttackPlayerInfo->PlayerName = "<b>Ann</b>";
  record.AttackPlayerInfo->RegionName = "S1";
  record.DefensePlayerInfo.emplace();
  record.DefensePlayerInfo->PlayerName = "Bob";
  // Set before Assign, which is when the plates are filled in.
  provider_->record = record;
  CombatDialog& d = Screen();
  d.Assign(bed_.World());
  ASSERT_TRUE(d._playerInfoPanel);
  auto* attack = dynamic_cast<UnitCombatPlayerInfo*>(d._playerInfoPanel->GetChild("attack"));
  auto* defense = dynamic_cast<UnitCombatPlayerInfo*>(d._playerInfoPanel->GetChild("defense"));
  ASSERT_TRUE(attack && defense);
  EXPECT_EQ(attack->playerName->Text(), "<b>Ann</b>");  // plain text, shown as typed
  EXPECT_EQ(attack->serverName->Text(), "S1");
  EXPECT_EQ(defense->playerName->Text(), "Bob");
  // In a round without a record the panel is hidden but kept, so the next round that has one can
  // show it again.
  provider_->record.reset();
  d.Shutdown();
  d.Assign(bed_.World());
  EXPECT_FALSE(d._playerInfoPanel->Visible());
  provider_->record = record;
  d.Shutdown();
  d.Assign(bed_.World());
  EXPECT_TRUE(d._playerInfoPanel->Visible());
}

TEST_F(CombatDialogTest, TheInfoDialogPausesTheReplayUntilItCloses) {
  Start(0);
  auto info = std::make_shared<CombatInfoDialog>();
  info->Content =
      std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Combat", "CombatInfoDialog"));
  ui::UIControlBinding::BindFields(info.get(), info->Content.get());
  info->InitComponent();
  ASSERT_TRUE(info->heroList && info->buffList && info->page && info->ctrlEmpty);
  info->Assign(&bed_.World());
  EXPECT_TRUE(bed_.World().Time().IsPaused());
  const float paused = bed_.World().Time().Time();
  bed_.StepFrames(10);
  EXPECT_EQ(bed_.World().Time().Time(), paused);
  EXPECT_EQ(info->ctrlEmpty->SelectedIndex(), 1);  // the quiet frame has no heroes
  // Called directly, as this dialog was never opened through the framework. Closing is what lets
  // the clock run again.
  info->OnClose();
  EXPECT_FALSE(bed_.World().Time().IsPaused());
  bed_.StepFrames(10);
  EXPECT_GT(bed_.World().Time().Time(), paused);
}

TEST_F(CombatDialogTest, InfoDialogListsASidesHeroesAndTheirInfoBuffs) {
  auto frame = testkit::QuietFrame(1);
  // The list takes its heroes from the frame by camp: two for the attacking side, 1, and one for
  // the defending side, 2.
  for (auto [camp, uid] : {std::pair{1, 11}, std::pair{1, 12}, std::pair{2, 21}}) {
    pbproto::CombatHero hero;
    hero.Camp = camp;
    hero.Uid = uid;
    frame->Heroes.push_back(hero);
  }
  provider_ = std::make_shared<SkipProvider>(0, frame);
  bed_.Start(provider_);
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.State() == CombatState::Combating; }));
  // Both buffs go on the same hero, but only the one with the Info display mode may be listed.
  config::CombatBuff info, title;
  info.ID = 1, info.Name = "Guard", info.Desc = "Less damage", info.Icon = "ui://Combat/guard";
  info.DisplayMode = {config::CombatBuffDisplayMode::Info};
  title.ID = 2, title.DisplayMode = {config::CombatBuffDisplayMode::Title};
  // Only hero 12 gets an entity. Buffs are found through the entity with the hero's uid, so hero
  // 11 is listed but has none to show.
  auto* hero = bed_.World().Context().CreateEntity<HeroEntity>();
  hero->Identity().SetUid(12);
  for (const config::CombatBuff* row : {&info, &title}) {
    Buff buff;
    buff.Config = std::make_shared<const config::CombatBuff>(*row);
    buff.Count = 3;
    hero->BuffContainer().AddBuff(row->ID, buff);
  }
  hero->SetDirty();
  // The new entity gets its step before the dialog opens, since opening pauses the replay.
  bed_.Step();

  auto d = std::make_shared<CombatInfoDialog>();
  d->Content = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Combat", "CombatInfoDialog"));
  ui::UIControlBinding::BindFields(d.get(), d->Content.get());
  d->InitComponent();
  d->Assign(&bed_.World());
  EXPECT_EQ(d->heroList->NumItems(), 2);
  // The controller tells three cases apart: 0 when there are buffs to show, 1 when the side has no
  // heroes, 2 when the selected hero has no buffs.
  EXPECT_EQ(d->ctrlEmpty->SelectedIndex(), 2);  // hero 11 has no entity: no buffs
  const int before = d->refreshCount;
  d->heroList->GetChildAt(0)->FireClick();  // the selected hero again: nothing
  EXPECT_EQ(d->refreshCount, before);
  d->heroList->GetChildAt(1)->FireClick();
  ASSERT_EQ(d->buffList->NumItems(), 1);
  auto* item = dynamic_cast<CombatInfoBuffItem*>(d->buffList->GetChildAt(0));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->name->Text(), "Guard");
  EXPECT_EQ(item->desc->Text(), "Less damage");
  EXPECT_EQ(item->count->Text(), "3");
  EXPECT_EQ(d->ctrlEmpty->SelectedIndex(), 0);
  // Selection was at index 1, which would lie past the end of this side's single hero, so changing
  // sides has to reset it to 0.
  d->page->SetSelectedIndex(1);  // the defending side: the first hero again
  EXPECT_EQ(d->_selectedHero, 0);
  EXPECT_EQ(d->heroList->NumItems(), 1);
  d->OnClose();
  EXPECT_FALSE(bed_.World().Time().IsPaused());
}

TEST_F(CombatDialogTest, InfoDialogHeroCellsShowEachHeroAndMarkTheSelectedOne) {
  auto frame = testkit::QuietFrame(1);
  for (auto [uid, level] : {std::pair{11, 30}, std::pair{12, 45}}) {
    pbproto::CombatHero hero;
    hero.Camp = 1;
    hero.Uid = uid;
    hero.Level = level;
    hero.Star = 5;
    frame->Heroes.push_back(hero);
  }
  provider_ = std::make_shared<SkipProvider>(0, frame);
  bed_.Start(provider_);
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.State() == CombatState::Combating; }));

  // Four leading rows precede the data, and the LevelText row turns level 30 into "Lv.30". The
  // table is a shared instance, so the test unloads it at the end.
  player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nname,content\n,\nLevelText,Lv.{0}\n");
  auto d = std::make_shared<CombatInfoDialog>();
  d->Content = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Combat", "CombatInfoDialog"));
  ui::UIControlBinding::BindFields(d.get(), d->Content.get());
  d->InitComponent();
  d->Assign(&bed_.World());
  ASSERT_EQ(d->heroList->NumItems(), 2);
  // Looks the cell up anew on each call, so the checks after a click do not rely on cells kept
  // from before the redraw.
  const auto cell = [&](int i) { return dynamic_cast<hero::UnitRole*>(d->heroList->GetChildAt(i)); };
  ASSERT_TRUE(cell(0) && cell(1));
  EXPECT_EQ(cell(0)->level->Text(), "Lv.30");
  EXPECT_EQ(cell(1)->level->Text(), "Lv.45");
  EXPECT_EQ(cell(0)->GetController("select")->SelectedIndex(), 1);
  EXPECT_EQ(cell(1)->GetController("select")->SelectedIndex(), 0);
  cell(1)->FireClick();
  EXPECT_EQ(cell(0)->GetController("select")->SelectedIndex(), 0);
  EXPECT_EQ(cell(1)->GetController("select")->SelectedIndex(), 1);
  EXPECT_EQ(cell(1)->level->Text(), "Lv.45");
  d->OnClose();
  config::SystemTipTable::Instance().Unload();
}

TEST_F(CombatDialogTest, WallSkillsRotateSoTheNextToCastLeads) {
  auto panel =
      std::dynamic_pointer_cast<CombatWallSkillPanel>(platform::UIPackage::CreateObjectFromURL(CombatWallSkillPanel::Url));
  ASSERT_TRUE(panel);
  config::CombatSkill row;
  row.NeedEnergy = 50;
  Skills skills;
  for (int i = 0; i < 4; ++i) {
    skills.Add(ClassPoolHelper::Get<SkillData>());
    skills.Get(i)->Config = std::make_shared<const config::CombatSkill>(row);
    // Costs of 10, 20, 30 and 40 make each icon's number tell which skill it shows.
    skills.Get(i)->Cost = 10 * (i + 1);
  }
  panel->Init(skills, 100);
  ASSERT_EQ(panel->_list.size(), 4u);
  // The leading slot is followed by three smaller ones 90 apart.
  const float ys[] = {70, 175, 265, 355};
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(panel->_list[static_cast<std::size_t>(k)]->Y(), ys[k]) << k;
  EXPECT_EQ(panel->_list[0]->num->Text(), "10");
  // The label counts from one, so the skill at index 3 reads 4.
  EXPECT_EQ(panel->_list[3]->id->Text(), "4");
  auto order = [&] {
    std::string s;
    for (CombatWallSkillIcon* icon : panel->_list) s += std::to_string(icon->Index);
    return s;
  };
  // The skill after the one just cast leads. Casting 0 moves it to the back and gives 1230;
  // casting 3 wraps round to 0123.
  for (auto [cast, expected] : {std::pair{0, "1230"}, std::pair{1, "2301"}, std::pair{2, "3012"}, std::pair{3, "0123"}}) {
    SCOPED_TRACE(cast);
    panel->UpdateCastIndex(cast, 4);
    EXPECT_EQ(order(), expected);
    // Forty steps of 0.02 s make 0.8 s, enough for the move to end, so positions and scales can be
    // compared with their final values.
    bed_.StepFrames(40, 0.02);  // the move's 0.6 s
    for (int k = 0; k < 4; ++k) {
      CombatWallSkillIcon* icon = panel->_list[static_cast<std::size_t>(k)];
      EXPECT_FLOAT_EQ(icon->Y(), ys[k]);
      EXPECT_FLOAT_EQ(icon->ScaleX(), k == 0 ? 0.8f : 0.6f);
      EXPECT_EQ(icon->select->SelectedIndex(), k == 0 ? 1 : 0);
    }
  }
  panel->UpdateEnergy(60);
  EXPECT_EQ(panel->txtEnergy->Text(), "60");
  EXPECT_EQ(panel->isEnergyFull->SelectedIndex(), 0);
  // After four casts skill 0 leads again. Energy 60 covers both its needed 50 and its cost of 10,
  // though the bar, with a maximum of 100, is not full.
  EXPECT_EQ(panel->_list[0]->state->SelectedIndex(), 2);
  panel->UpdateEnergy(100);
  EXPECT_EQ(panel->isEnergyFull->SelectedIndex(), 1);
  // No dialog owns this panel, so the test disposes of it before TearDown removes the package.
  panel->Dispose();
}

}  // namespace
}  // namespace replay
