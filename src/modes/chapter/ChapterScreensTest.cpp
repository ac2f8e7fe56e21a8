// The chapter screens over their packages: the detail and award dialogs, the
// chapter entry of the main screen hosted as the home screen hosts it, and the
// next-chapter dialog, against the local game server.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/ChapterTable.h"
#include "config/HardChapterTable.h"
#include "config/MapTable.h"
#include "config/NpcTable.h"
#include "config/SectionTable.h"
#include "config/SkillTable.h"
#include "config/SystemTipTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "data/params/ModesChapter.h"
#include "modes/ModeServices.h"
#include "modes/chapter/ChapterAwardDialog.h"
#include "modes/chapter/ChapterData.h"
#include "modes/chapter/ChapterDetailDialog.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/chapter/MainSection.h"
#include "modes/chapter/MonsterItem.h"
#include "modes/chapter/NextChapterDialog.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/messages/battle.pb.h"
#include "net/messages/chapter.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/ButtonWithCost.h"

namespace modes {
namespace {

constexpr std::int32_t kSectionBox = 139;

void LoadSectionRows(std::string_view rows) {
  std::string csv =
      "ID,Chapter,Season,SkipForce,Name,DrawAward,MonsterList\n"
      "int32,int32,int32,int64,string,list<int64>,list<int32>\ni,c,s,f,n,d,m\n,,,,,,\n";
  csv += rows;
  player::LoadCsvText(config::SectionTable::Instance(), csv);
}

void LoadChapterRows(std::string_view rows) {
  std::string csv = "ID,Name,PassAward\nint32,string,list<int64>\ni,n,p\n,,\n";
  csv += rows;
  player::LoadCsvText(config::ChapterTable::Instance(), csv);
}

class ChapterScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Four chapters of two sections each, in season 2.
    LoadSectionRows(
        "101,1,2,5000,S101,\"2,10\",\n102,1,2,5000,S102,\"2,20\",\n201,2,2,5000,S201,\"3,1\",\"9001,9002,9999\"\n"
        "202,2,2,5000,S202,\"3,2\",\n301,3,2,5000,S301,\"4,1\",\n302,3,2,5000,S302,\"4,2\",\n"
        "401,4,2,5000,S401,,\n402,4,2,5000,S402,,\n");
    LoadChapterRows("1,C1,\"7,1\"\n2,C2,\"7,2\"\n3,C3,\"7,3\"\n4,C4,\"7,4\"\n");
    player::PlayerTestBed::LoadTexts("TextChapterRemainSection,{0} left\nBattleCountdown,Fight in {0}\nBattleDesc,Fight\n");
    savedBoxCount_ = config::ClientParameterTable::ChapterBoxShowCount;
    bed_.LogIn();
  }
  void TearDown() override {
    config::ClientParameterTable::ChapterBoxShowCount = savedBoxCount_;
    for (auto* t : std::initializer_list<data::Table<>*>{&config::ChapterTable::Instance(), &config::NpcTable::Instance(),
                                                         &config::SkillTable::Instance(), &config::SystemUnlockTable::Instance(),
                                                         &config::HardChapterTable::Instance()}) {
      t->Unload();
    }
  }
  ChapterData& Main() { return bed_.Agent().Get<ChapterData>(); }
  std::vector<std::string> Titles(const ChapterAwardDialog& d) const {
    std::vector<std::string> out;
    for (const auto& info : d._cacheAwardList)
      out.push_back((info.isChapter ? "C:" : "S:") + info.name + "/" + std::to_string(info.state));
    return out;
  }
  ModeScreensBed bed_;
  std::int32_t savedBoxCount_ = 5;
};

TEST_F(ChapterScreensTest, TheAwardListStopsAtTheChapterLimitAndSkipsClaimedBoxes) {
  config::ClientParameterTable::ChapterBoxShowCount = 2;
  bed_.Counter(kSectionBox, 101);
  bed_.Profile(201, 2);  // 201 passed: chapter 1 done, chapter 2 fought next
  auto dialog = bed_.Open<ChapterAwardDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  // The walk stops at chapter 3's end: its box stays, its chapter award does not.
  EXPECT_EQ(Titles(*dialog),
            (std::vector<std::string>{"S:S102/1", "C:C1/1", "S:S201/1", "S:S202/0", "C:C2/0", "S:S301/0", "S:S302/0"}));
  ASSERT_EQ(dialog->_list->NumItems(), 7);
  auto* first = dynamic_cast<ChapterAwardItem*>(dialog->_list->GetItemAt(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->title->Text(), "S102");
  EXPECT_EQ(first->_chapter->SelectedIndex(), 0);
  ASSERT_EQ(first->list->NumItems(), 1);
  auto* cell = ModeScreensBed::CellOf(first->list->GetItemAt(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->id, 2);
  EXPECT_EQ(cell->num, 20);
  EXPECT_TRUE(cell->hasNum);
  EXPECT_EQ(dynamic_cast<ChapterAwardItem*>(dialog->_list->GetItemAt(1))->_chapter->SelectedIndex(), 1);

  // Any row claims the track's due box; the server's counter push redraws the list.
  ModeScreensBed::Tap(dynamic_cast<ChapterAwardItem*>(dialog->_list->GetItemAt(3))->getBtn);
  bed_.Modes().Hero().WaitRequests("ChapterAwardRequest", 1);
  const auto sent = bed_.Modes().Hero().Requests<pbproto::ChapterAwardRequest>("ChapterAwardRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].DrawType, pbproto::ChatperDrawType::ChatperDrawChapter);
  ASSERT_TRUE(bed_.StepUntil([&] { return !dialog->_cacheAwardList.empty() && dialog->_cacheAwardList[0].name == "S201"; }));
  // The claimed end box of chapter 1 takes its chapter award out with it.
  EXPECT_EQ(Titles(*dialog).front(), "S:S201/1");
  ModeScreensBed::Tap(dialog->_backBtn);
  EXPECT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("ChapterAwardDialog"); }));
}

TEST_F(ChapterScreensTest, TheDetailShowsTheNextSectionsMonstersAndEachDropOnce) {
  player::LoadCsvText(config::MapTable::Instance(),
                      "ID,Name,Ratio,EnemyDrop,BossDrop\nint32,string,float,string,string\ni,n,r,e,b\n,,,,\n"
                      "201,M201,0,2;0.5;10|3;1;5,2;1;20|7;1;1\n");
  player::LoadCsvText(config::NpcTable::Instance(),
                      "ID,Name,Desc,Icon,ShowTag,SkillList,ShowSkillInfo\n"
                      "int32,string,string,string,list<int32>,list<int32>,int32\ni,n,d,c,t,s,w\n,,,,,,\n"
                      "9001,Orc,Big,ui://Icons/orc,\"1,3\",\"500,501,502\",1\n9002,Imp,Small,ui://Icons/imp,,\"500\",0\n");
  player::LoadCsvText(config::SkillTable::Instance(),
                      "ID,Name,ShowSkillInfo\nint32,string,int32\ni,n,s\n,,\n500,Smash,1\n501,Hidden,0\n");
  bed_.Profile(102, 2);  // the next section is 201
  auto dialog = bed_.Open<ChapterDetailDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->_list->NumItems(), 3);
  std::vector<std::pair<std::int32_t, std::int64_t>> drops;
  for (int i = 0; i < 3; ++i) {
    auto* cell = ModeScreensBed::CellOf(dialog->_list->GetItemAt(i));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->hasNum);
    EXPECT_TRUE(cell->clickDefault) << "a tap on the drop shows its tip";
    drops.emplace_back(cell->id, cell->num);
  }
  EXPECT_EQ(drops, (std::vector<std::pair<std::int32_t, std::int64_t>>{{2, 10}, {3, 5}, {7, 1}}));

  ASSERT_EQ(dialog->_monsterList->NumItems(), 3);
  auto* orc = dynamic_cast<MonsterItem*>(dialog->_monsterList->GetItemAt(0));
  auto* imp = dynamic_cast<MonsterItem*>(dialog->_monsterList->GetItemAt(1));
  auto* none = dynamic_cast<MonsterItem*>(dialog->_monsterList->GetItemAt(2));
  ASSERT_TRUE(orc && imp && none);
  EXPECT_EQ(orc->name->Text(), "Orc");
  EXPECT_EQ(orc->monsterSkillList, (std::vector<std::int32_t>{500}));  // unmarked and missing skills left out
  EXPECT_EQ(orc->_skillCheck->SelectedIndex(), 1);
  ASSERT_EQ(orc->anitag->NumItems(), 2);
  EXPECT_EQ(dynamic_cast<Tagskillaim*>(orc->anitag->GetItemAt(1))->_tag->SelectedIndex(), 3);
  EXPECT_EQ(imp->_skillCheck->SelectedIndex(), 0);  // the monster itself is unmarked
  EXPECT_TRUE(imp->monsterSkillList.empty());
  EXPECT_EQ(none->name->Text(), "");
  EXPECT_EQ(none->anitag->NumItems(), 0);
  EXPECT_EQ(none->_skillCheck->SelectedIndex(), 0);

  // A tag outside the controller's pages keeps the page.
  auto* tag = dynamic_cast<Tagskillaim*>(orc->anitag->GetItemAt(0));
  tag->Assign(40);
  EXPECT_EQ(tag->_tag->SelectedIndex(), 1);

  // The npc table loaded again: the tags' next drawing reads the new load's tags; a monster the
  // reload took away leaves its tags as they are.
  player::LoadCsvText(config::NpcTable::Instance(),
                      "ID,Name,Desc,Icon,ShowTag,SkillList,ShowSkillInfo\n"
                      "int32,string,string,string,list<int32>,list<int32>,int32\ni,n,d,c,t,s,w\n,,,,,,\n"
                      "9001,Orc,Big,ui://Icons/orc,\"2,0\",\"500\",1\n");
  orc->anitag->RefreshVirtualList();
  EXPECT_EQ(dynamic_cast<Tagskillaim*>(orc->anitag->GetItemAt(0))->_tag->SelectedIndex(), 2);
  EXPECT_EQ(dynamic_cast<Tagskillaim*>(orc->anitag->GetItemAt(1))->_tag->SelectedIndex(), 0);

  dialog->Hide();
  EXPECT_TRUE(dialog->_cacheMonsterList.empty());
  EXPECT_EQ(dialog->_list->NumItems(), 0);
  config::MapTable::Instance().Unload();
}

TEST_F(ChapterScreensTest, TheDetailOfASectionWithoutRowsIsEmpty) {
  bed_.Profile(402, 2);  // the last section: 402 again, without monsters or a map row
  auto dialog = bed_.Open<HardChapterDetailDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_monsterList->NumItems(), 0);
  EXPECT_EQ(dialog->_list->NumItems(), 0);
}

class MainSectionTest : public ChapterScreensTest {
 protected:
  void SetUp() override {
    ChapterScreensTest::SetUp();
    ModeServices::Get().monthCardActive = [] { return true; };
    ModeServices::Get().foreverCardActive = [] { return true; };
  }
  std::shared_ptr<SectionHostDialog> OpenHost() {
    auto host = bed_.Open<SectionHostDialog>();
    return host && host->section ? host : nullptr;
  }
  SectionItem* Item(MainSection& s, int index) { return dynamic_cast<SectionItem*>(s._chapter->_list->GetItemAt(index)); }
  // Starts the auto-challenge countdown with `leftMs` to go.
  void Countdown(std::int64_t leftMs) {
    Main().autoChallenge = true;
    Main().autoChallengeStartTime =
        core::GameTime::UnixTimeMilliseconds() - config::ClientParameterTable::DailyDungeonAutoChallengeTime * 1000 + leftMs;
  }
};

TEST_F(MainSectionTest, SectionPagesFollowTheProgressAndTheBoxes) {
  bed_.Counter(kSectionBox, 0);
  bed_.Profile(301, 2);  // 301 passed: chapter 3 shown with 302 to fight
  auto host = OpenHost();
  ASSERT_NE(host, nullptr);
  MainSection& s = *host->section;
  ASSERT_EQ(s._chapter->_list->NumItems(), 2);
  EXPECT_EQ(Item(s, 0)->state->SelectedIndex(), 1);  // passed, box waiting
  EXPECT_TRUE(Item(s, 0)->award->Playing());
  EXPECT_EQ(Item(s, 1)->state->SelectedIndex(), 3);  // current
  EXPECT_FALSE(Item(s, 1)->award->Playing());
  EXPECT_EQ(Item(s, 1)->ResourceURL(), "ui://Main/Unit_Part2");  // the end section
  EXPECT_EQ(Item(s, 0)->ResourceURL(), "ui://Main/Unit_Part");
  EXPECT_EQ(Item(s, 0)->num->Text(), "S301");
  // The remaining count includes the current section.
  EXPECT_EQ(s._chapter->_rewardBtn->title->Text(), "1 left");
  EXPECT_EQ(s._chapter->_rewardBtn->state->SelectedIndex(), 1);

  // The current section's tap does nothing; a passed one claims.
  ModeScreensBed::Tap(Item(s, 1));
  bed_.Step(3);
  EXPECT_TRUE(bed_.Modes().Hero().Requests<pbproto::ChapterAwardRequest>("ChapterAwardRequest").empty());
  ModeScreensBed::Tap(Item(s, 0));
  bed_.Modes().Hero().WaitRequests("ChapterAwardRequest", 1);

  // At the season cap the current section waits for its box, playing its transition.
  bed_.Counter(kSectionBox, 301);
  bed_.Profile(402, 2);
  ASSERT_TRUE(Main().isInMaxSection);
  ASSERT_TRUE(bed_.StepUntil([&] { return s._chapter->_title && s._chapter->_title->Text() == "C4"; }));
  EXPECT_EQ(Item(s, 0)->state->SelectedIndex(), 1);  // 401 passed
  EXPECT_EQ(Item(s, 1)->state->SelectedIndex(), 1);  // 402: the cap, waiting
  EXPECT_TRUE(Item(s, 1)->award->Playing());
  bed_.Counter(kSectionBox, 402);
  ASSERT_TRUE(bed_.StepUntil([&] { return Item(s, 1)->state->SelectedIndex() == 2; }));
  EXPECT_FALSE(Item(s, 1)->award->Playing());
}

TEST_F(MainSectionTest, TheCountdownStartsTheSectionOnceBelowHalfASecond) {
  bed_.Profile(102, 2);
  auto host = OpenHost();
  ASSERT_NE(host, nullptr);
  MainSection& s = *host->section;
  ASSERT_TRUE(s._isHardChapterSeasonOk);
  platform::GButton* battle = s._btnBattle->Content();
  Countdown(2400);
  bed_.Step(1);
  EXPECT_EQ(battle->Title(), "Fight in 2");
  Countdown(300);
  ASSERT_TRUE(bed_.StepUntil([&] { return ChapterHelper::isClickBattle; }));
  EXPECT_EQ(battle->Title(), "Fight");
  bed_.Modes().Hero().WaitRequests("BattleStartRequest", 1);
  bed_.Step(5);
  EXPECT_EQ(bed_.Modes().Hero().Requests<pbproto::BattleStartRequest>("BattleStartRequest").size(), 1u);
  EXPECT_EQ(battle->Title(), "Fight");
  // Off: the toggle is forced off every frame.
  Main().autoChallenge = false;
  s._autoBattleBtn->SetSelected(true);
  bed_.Step(1);
  EXPECT_FALSE(s._autoBattleBtn->Selected());
}

TEST_F(MainSectionTest, OutOfSeasonTheCountdownWritesIntoTheStartButton) {
  player::LoadCsvText(config::SystemUnlockTable::Instance(), "Name,SeasonID\nstring,int32\nn,s\n,\nHardChapter,5\n");
  bed_.Profile(102, 2);
  auto host = OpenHost();
  ASSERT_NE(host, nullptr);
  MainSection& s = *host->section;
  EXPECT_FALSE(s._isHardChapterSeasonOk);
  EXPECT_EQ(s._tab->SelectedIndex(), 0);
  Countdown(2400);
  bed_.Step(1);
  EXPECT_EQ(s._startBtn->Content()->Title(), "Fight in 2");
  EXPECT_EQ(s._btnBattle->Content()->Title(), "Battle");
}

TEST_F(MainSectionTest, ATapElsewhereBreaksAutoChallengeOnlyWhileTheScreenIsOnTop) {
  bed_.Profile(102, 2);
  auto host = OpenHost();
  ASSERT_NE(host, nullptr);
  MainSection& s = *host->section;
  Countdown(4000);
  for (platform::GObject* own : std::initializer_list<platform::GObject*>{
           s._autoBattleBtn, s._btnBattle->Content(), s._startBtn->Content(), s._btnBattleHard->Content(), s._btnNormal}) {
    ModeScreensBed::Touch(own);
  }
  EXPECT_TRUE(Main().autoChallenge);
  auto cover = bed_.Open<CoverDialog>();
  ASSERT_NE(cover, nullptr);
  ModeScreensBed::Touch(cover->Content.get());
  EXPECT_TRUE(Main().autoChallenge);
  cover->Close();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("CoverDialog"); }));
  s._autoBattleBtn->SetSelected(true);
  ModeScreensBed::Touch(host->Content->GetChild("empty"));
  EXPECT_FALSE(Main().autoChallenge);
  EXPECT_FALSE(s._autoBattleBtn->Selected());
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"BreakAutoBattleTips"}));
}

// The start-up keeps one section across main screens. Once the screen it was given is gone, a
// touch on the stage finds no screen and leaves the auto-challenge alone (the section read the
// freed screen before).
TEST_F(MainSectionTest, ATouchAfterItsScreenIsGoneLeavesTheAutoChallengeAlone) {
  bed_.Profile(102, 2);
  std::shared_ptr<MainSection> kept;
  {
    auto host = OpenHost();
    ASSERT_NE(host, nullptr);
    kept = host->section;
    host->section.reset();  // the screen goes without closing its section, which stays with its stage handler
    host->Close();
    ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("SectionHostDialog"); }));
  }
  bed_.Step(2);
  Countdown(4000);
  auto cover = bed_.Open<CoverDialog>();
  ASSERT_NE(cover, nullptr);
  ModeScreensBed::Touch(cover->Content.get());
  EXPECT_TRUE(Main().autoChallenge);
  EXPECT_TRUE(bed_.Tips().empty());
  kept->Close();
}

TEST_F(MainSectionTest, TheHardTrackIsRefusedWhileLockedAndTheToggleFollowsTheHelper) {
  // The hard track is closed until the section far ahead.
  player::LoadCsvText(config::SystemUnlockTable::Instance(), "Name,Section\nstring,int32\nn,s\n,\nHardChapter,301\n");
  bed_.Profile(102, 2);
  auto host = OpenHost();
  ASSERT_NE(host, nullptr);
  MainSection& s = *host->section;
  ModeScreensBed::Tap(s._btnHard);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"HardChapterToastTip"}));
  EXPECT_EQ(s._tab->SelectedIndex(), 1);
  // The toggle turns auto-challenge on through the helper.
  EXPECT_EQ(s._automatic->SelectedIndex(), 1);
  ModeScreensBed::Tap(s._autoBattleBtn);
  EXPECT_TRUE(Main().autoChallenge);
  EXPECT_TRUE(s._autoBattleBtn->Selected());
  // Without the cards the helper refuses and the toggle goes back.
  Main().autoChallenge = false;
  ModeServices::Get().foreverCardActive = [] { return false; };
  s._autoBattleBtn->SetSelected(false);
  ModeScreensBed::Tap(s._autoBattleBtn);
  EXPECT_FALSE(s._autoBattleBtn->Selected());
  // Once open, the hard switch plays its effect on the host, moves the tab and the home track
  // after 0.2 s and lets the effect go after 0.7 s.
  std::vector<std::int32_t> tracks;
  ModeServices::Get().refreshIdle = [&](std::int32_t track) { tracks.push_back(track); };
  player::LoadCsvText(config::SystemUnlockTable::Instance(), "Name,Section\nstring,int32\nn,s\n,\nMail,1\n");
  ModeScreensBed::Tap(s._btnHard);
  ASSERT_NE(s._vfx, nullptr);
  EXPECT_EQ(s._vfx->RawResource(), "M:vfx_ui_zhuxian_elite");
  EXPECT_EQ(s._vfx->Parent(), host->Content.get());
  ASSERT_TRUE(bed_.StepUntil([&] { return !tracks.empty(); }));
  EXPECT_EQ(s._tab->SelectedIndex(), 2);
  EXPECT_NE(s._vfx, nullptr);
  ASSERT_TRUE(bed_.StepUntil([&] { return s._vfx == nullptr; }));
  EXPECT_EQ(tracks, (std::vector<std::int32_t>{7}));
}

// The screen's showing reads the chosen track again from the device (another player's choice may
// be cached); the countdown and the helpers read the cached one.
TEST_F(MainSectionTest, ShowingTheScreenReadsTheChosenTrackAgain) {
  bed_.Profile(102, 2);
  std::vector<bool> reads;
  std::int32_t stored = 7, cached = 1;
  ModeServices::Get().homeChapterType = [&](bool force) {
    reads.push_back(force);
    if (force) cached = stored;
    return cached;
  };
  auto host = OpenHost();
  ASSERT_NE(host, nullptr);
  MainSection& s = *host->section;
  EXPECT_EQ(s._tab->SelectedIndex(), 2);
  EXPECT_TRUE(s._btnBattleHard->Content()->Visible());
  EXPECT_FALSE(s._btnBattle->Content()->Visible());
  ASSERT_FALSE(reads.empty());
  EXPECT_TRUE(reads.front());
  reads.clear();
  bed_.Step(2);
  EXPECT_EQ(std::count(reads.begin(), reads.end(), true), 0);
  EXPECT_EQ(ChapterHelper::GetBattleType(), 7);
}

TEST_F(ChapterScreensTest, TheNextChapterDialogClosesItselfAndThenRunsItsAction) {
  const float saved = config::ClientParameterTable::NextChapterAnimDura;
  config::ClientParameterTable::NextChapterAnimDura = 0.3f;
  int closed = 0;
  auto task = NextChapterDialog::OpenNextChapter([&] { ++closed; });
  ASSERT_TRUE(bed_.StepUntil([&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.Result());
  EXPECT_TRUE(bed_.IsOpen("NextChapterDialog"));
  EXPECT_EQ(closed, 0);
  ASSERT_TRUE(bed_.StepUntil([&] { return closed == 1; }));
  EXPECT_FALSE(bed_.IsOpen("NextChapterDialog"));
  config::ClientParameterTable::NextChapterAnimDura = saved;
}

TEST_F(ChapterScreensTest, ThePreviewNamesTheSectionThatOpensTheHardTrack) {
  player::LoadCsvText(config::SystemUnlockTable::Instance(), "Name,Section\nstring,int32\nn,s\n,\nHardChapter,202\n");
  player::PlayerTestBed::LoadTexts("HardChapterUnlockTip,Opens after {0}\n");
  auto dialog = bed_.Open<HardChapterPreviewDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_label->Text(), "Opens after S202");
  ModeScreensBed::Tap(dialog->_backBtn);
  EXPECT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("HardChapterPreviewDialog"); }));
}

}  // namespace
}  // namespace modes
