/*
 * Drives the skill list panel and its skill detail inside an opened battle dialog. The fixture
 * loads three small config tables, builds a world with two heroes and a map of three enemies, and
 * opens the dialog last, over the finished world. The tests then change stats, tags or tables in
 * place, tap widgets and read back texts, controller pages and the world's pause count. The tables
 * are shared instances, so each test loads them afresh and unloads them once the dialog has let go
 * of the world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "battle/core/BattleEnums.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/SkillData.h"
#include "battle/core/SkillStats.h"
#include "battle/testing/TestUnits.h"
#include "battleui/BattleDialog.h"
#include "battleui/SkillListPanel.h"
#include "battleui/testing/BattleScreensBed.h"
#include "config/NpcTable.h"
#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "modes/chapter/MonsterItem.h"
#include "net/messages/battle.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"

namespace battle {
namespace {

class SkillListPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    // Four header lines come first, then the rows. Skill 11 counts nothing, while 12 and 13 both
    // count kills, with a divisor of 1 and 2 and a target of 10. Skill 500 has ShowSkillInfo 1 and
    // 11 has 0, which decides what an enemy's row lists.
    player::LoadCsvText(config::SkillTable::Instance(),
                        "ID,Name,Desc,LongDesc,Icon,ShowSkillInfo,CountType,TargetCount\n"
                        "int32,string,string,string,string,int32,list<string>,int32\ni,n,d,l,c,s,t,g\n,,,,,,,\n"
                        "11,Arrow,short arrow,long arrow,ui://Icons/arrow,0,,0\n"
                        "12,Volley,short volley,long volley,ui://Icons/volley,0,\"Kill,,1\",10\n"
                        "13,Halved,h,hl,ui://Icons/half,0,\"Kill,,2\",10\n"
                        "500,Smash,s,sl,ui://Icons/smash,1,,0\n");
    player::LoadCsvText(config::SkillShowTable::Instance(),
                        "ID,Name,SkillType,SkyType,Tag\nint32,string,int32,int32,int32\ni,n,t,s,g\n,,,,\n"
                        "11,Arrow,0,2,1\n12,Volley,0,1,0\n13,Halved,0,1,0\n");
    // 9001 has two tags and names one shown and one unshown skill. 9002 names a shown skill but
    // has ShowSkillInfo 0 itself. The map below also lists 9404, which has no row here.
    player::LoadCsvText(config::NpcTable::Instance(),
                        "ID,Name,Desc,Icon,ShowTag,SkillList,ShowSkillInfo\n"
                        "int32,string,string,string,list<int32>,list<int32>,int32\ni,n,d,c,t,s,w\n,,,,,,\n"
                        "9001,Orc,Big,ui://Icons/orc,\"1,3\",\"500,11\",1\n9002,Imp,Small,ui://Icons/imp,,\"500\",0\n");
    testkit::BattleWorldBuilder builder;
    builder.Type(pbproto::BattleType::BattleSection).Init([](BattleInitData& d) {
      d.param1 = 101;
      d.battleUid = "b-77";
    });
    config::Map map;
    // The same number as param1 above and mapId below, so the battle and the enemy page find this
    // map.
    map.ID = 101;
    map.EnemyList = {9001, 9002, 9404};
    builder.Tables().Add(map);
    h_ = builder.Build();
    world().map.mapId = 101;
    hero0_ = testkit::AddHero(world(), 0, 1201);
    hero1_ = testkit::AddHero(world(), 1, 1202);
    testkit::AddSkills(world().heroList.Ref(0).actor, 4, 11);  // 11, 12, 13, 14
    testkit::AddSkills(world().heroList.Ref(1).actor, 2, 11);
    // Both skills of the second hero are hidden, which gives the tests a hero with an empty list.
    for (int i = 0; i < 2; ++i)
      world().heroList.Ref(1).actor.skilList->Ref(i).tags = static_cast<std::int32_t>(config::SkillTag::HideInUI);
    auto& skills = *world().heroList.Ref(0).actor.skilList;
    // Level 3 puts " x 3" behind the name, level 1 on the next line adds nothing.
    skills.Ref(0).level = 3;
    skills.Ref(1).level = 1;
    skills.Ref(3).tags = static_cast<std::int32_t>(config::SkillTag::HideInUI);
    dialog_ = bed_.OpenBattleDialog(world());
    // A fatal failure here skips the test body but not TearDown, which therefore checks dialog_
    // before using it.
    ASSERT_NE(dialog_, nullptr);
    ASSERT_NE(dialog_->_skillListPanel, nullptr);
    panel_ = dialog_->_skillListPanel.get();
  }
  void TearDown() override {
    // The dialog drops the world before the tables go, so nothing it shows reads an unloaded row.
    if (dialog_) dialog_->SetWorld(nullptr);
    for (auto* t : std::initializer_list<data::Table<>*>{&config::SkillTable::Instance(), &config::SkillShowTable::Instance(),
                                                         &config::NpcTable::Instance()}) {
      t->Unload();
    }
  }
  BattleWorld& world() { return *h_.world; }
  // Null when the cell is of another type, so callers assert on it before they read fields.
  SkillListItem* Row(int index) { return dynamic_cast<SkillListItem*>(panel_->skillList->GetItemAt(index)); }
  static std::string Text(platform::GTextField* t) { return t ? t->Text() : "<none>"; }
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

  // Members are destroyed in reverse order: the dialog reference goes before the harness with the
  // world, and the bed goes last.
  BattleScreensBed bed_;
  testkit::BattleHarness h_;
  std::shared_ptr<BattleDialog> dialog_;
  // Borrowed from dialog_, valid as long as the dialog lives.
  SkillListPanel* panel_ = nullptr;
  UID hero0_, hero1_;
};

// Counters past the int64 (the server's attributes drive the battle's totals) show held at its ends.
TEST_F(SkillListPanelTest, CountersPastTheInt64AreShownHeld) {
  auto& skills = *world().heroList.Ref(0).actor.skilList;
  // The total is held at the int64 range first and divided afterwards: 9223372036854775807 / 2 is
  // cut to 4611686018427387903, while the lower end halves evenly. NaN counts as 0.
  const struct {
    double kills;
    const char* whole;
    const char* halved;
  } cases[] = {
      {1e300, "9223372036854775807", "4611686018427387903"},
      {-1e300, "-9223372036854775808", "-4611686018427387904"},
      {std::nan(""), "0", "0"},
  };
  // Opening the panel creates the cells that Row() returns.
  BattleScreensBed::Tap(dialog_->_skillInfoBtn);
  ASSERT_TRUE(panel_->visible());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kills);
    // Without the reset the cases would add up: 1e300 followed by -1e300 would leave 0.
    skills.Ref(1).Stats().Reset();
    skills.Ref(1).Stats().Add(SkillStats::Kill, 0, c.kills);
    ASSERT_TRUE(Row(1) && Row(2));
    // Called on the cells directly, so each case shows its number without the list being filled
    // again.
    Row(1)->SetSkillTotalNum(*config::SkillTable::Instance().Get(12), world(), hero0_);
    Row(2)->SetSkillTotalNum(*config::SkillTable::Instance().Get(13), world(), hero0_);
    EXPECT_EQ(Text(Row(1)->_curLevel), c.whole);
    EXPECT_EQ(Text(Row(2)->_curLevel), c.halved);
  }
}

TEST_F(SkillListPanelTest, TheHeroPageShowsTheVisibleSkillsWithLevelsDescriptionsAndCounters) {
  auto& skills = *world().heroList.Ref(0).actor.skilList;
  skills.Ref(1).Stats().Add(SkillStats::Kill, 0, 12);
  skills.Ref(2).Stats().Add(SkillStats::Kill, 0, 5);  // the hero's kills sum over its skills: 17
  // Kept so that the checks below measure the change in pause levels and not an absolute count.
  const std::int32_t before = world().pauseCount;
  BattleScreensBed::Tap(dialog_->_skillInfoBtn);
  ASSERT_TRUE(panel_->visible());
  EXPECT_EQ(world().pauseCount, before + 1);
  ASSERT_EQ(panel_->heroList->NumItems(), 2);
  ASSERT_EQ(panel_->skillList->NumItems(), 3);  // the fourth skill is hidden

  SkillListItem* arrow = Row(0);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(Text(arrow->_name), "Arrow x 3");
  EXPECT_EQ(Text(arrow->_desc), "short arrow");
  EXPECT_EQ(Page(arrow->_tag), 2);       // SkyType
  EXPECT_EQ(Page(arrow->_skilltag), 1);  // Tag
  EXPECT_EQ(Page(arrow->_state2), 0);    // counts nothing

  SkillListItem* volley = Row(1);
  ASSERT_NE(volley, nullptr);
  EXPECT_EQ(Text(volley->_name), "Volley");
  EXPECT_EQ(Text(volley->_curLevel), "17");
  EXPECT_EQ(Text(volley->_maxLevel), "/10");
  // 17 has reached the target of 10, which is page 2; the halved counter below stands at 8 and
  // stays on page 1.
  EXPECT_EQ(Page(volley->_state2), 2);
  SkillListItem* halved = Row(2);
  ASSERT_NE(halved, nullptr);
  EXPECT_EQ(Text(halved->_curLevel), "8");  // 17 / 2
  EXPECT_EQ(Page(halved->_state2), 1);

  // The long descriptions on the other page of the state.
  panel_->_state->SetSelectedIndex(1);
  // Row() is asked again after the page change, so the check reads the cell now in the list.
  EXPECT_EQ(Text(Row(0)->_desc), "long arrow");

  // A hero whose skills are all hidden shows none.
  BattleScreensBed::Tap(panel_->heroList->GetItemAt(1));
  EXPECT_EQ(panel_->_selectedHeroIndex, 1);
  EXPECT_EQ(panel_->skillList->NumItems(), 0);
  EXPECT_TRUE(dynamic_cast<platform::GButton*>(panel_->heroList->GetItemAt(1))->Selected());

  BattleScreensBed::Tap(panel_->_backBtn);
  EXPECT_FALSE(panel_->visible());
  // The pause level taken on opening is given back on closing.
  EXPECT_EQ(world().pauseCount, before);
  // A touch on the hidden panel's close button: a second close lifts no second level.
  static_cast<void>(panel_->_closeBtn->FireClick());
  EXPECT_EQ(world().pauseCount, before);

  // Each opening starts on the first hero.
  panel_->DoOpen();
  // The second hero was selected before the close, so 0 here proves a reset and not a leftover.
  EXPECT_EQ(panel_->_selectedHeroIndex, 0);
  panel_->DoClose();
}

TEST_F(SkillListPanelTest, TheEnemyPageListsTheMapsEnemiesWithTheirShownSkills) {
  // The page is chosen before opening, so DoOpen fills the list with enemies straight away.
  panel_->_page->SetSelectedIndex(1);
  panel_->DoOpen();
  // The map's order is kept, and 9404 stays in the list although it has no row.
  ASSERT_EQ(panel_->EnemyList(), (std::vector<std::int32_t>{9001, 9002, 9404}));
  ASSERT_EQ(panel_->skillList->NumItems(), 3);
  SkillListItem* orc = Row(0);
  ASSERT_NE(orc, nullptr);
  EXPECT_EQ(Text(orc->_name), "Orc");
  EXPECT_EQ(Text(orc->_desc), "Big");
  EXPECT_EQ(Page(orc->_state), 2);
  EXPECT_EQ(Page(orc->_tag), 0);
  EXPECT_EQ(orc->_anitag->NumItems(), 2);
  EXPECT_EQ(orc->monsterSkillList, (std::vector<std::int32_t>{500}));  // 11 is not shown
  EXPECT_EQ(Page(orc->_skillCheck), 1);
  ASSERT_NE(orc->_monster, nullptr);
  ASSERT_NE(orc->_monster->_icon, nullptr);
  EXPECT_EQ(orc->_monster->_icon->Url(), "ui://Icons/orc");

  SkillListItem* imp = Row(1);
  ASSERT_NE(imp, nullptr);
  // Skill 500 could be shown, but the enemy's own ShowSkillInfo is asked too.
  EXPECT_TRUE(imp->monsterSkillList.empty());  // ShowSkillInfo 0
  EXPECT_EQ(Page(imp->_skillCheck), 0);
  // An enemy without a row shows only the enemy look.
  SkillListItem* unknown = Row(2);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(Page(unknown->_state), 2);
  EXPECT_TRUE(unknown->monsterSkillList.empty());
  panel_->DoClose();
  // Nothing else pauses this world, so a balanced open and close ends at 0.
  EXPECT_EQ(world().pauseCount, 0);
}

// The enemy table loaded again while the enemy page shows: an enemy's tags drawn again come from the
// new load's row, and an enemy the reload took away keeps its tags as drawn.
TEST_F(SkillListPanelTest, AnEnemysTagsDrawnAfterAReloadReadTheNewRow) {
  panel_->_page->SetSelectedIndex(1);
  panel_->DoOpen();
  SkillListItem* orc = Row(0);
  ASSERT_TRUE(orc && orc->_anitag);
  // Looks the first tag cell up on every call, so it holds no cell across a refresh.
  const auto tag = [&] {
    auto* cell = dynamic_cast<modes::Tagskillaim*>(orc->_anitag->GetChildAt(0));
    return cell ? Page(cell->_tag) : -1;
  };
  ASSERT_EQ(tag(), 1);
  const std::string head =
      "ID,Name,Desc,Icon,ShowTag,SkillList,ShowSkillInfo\n"
      "int32,string,string,string,list<int32>,list<int32>,int32\ni,n,d,c,t,s,w\n,,,,,,\n";
  // A load replaces the whole table, so this text carries 9001 alone, its first tag changed from 1
  // to 2.
  player::LoadCsvText(config::NpcTable::Instance(), head + "9001,Orc,Big,ui://Icons/orc,\"2,3\",\"500,11\",1\n");
  // Draws the tag cells again without opening the panel anew; the new value shows that the row is
  // looked up at drawing time.
  orc->_anitag->RefreshVirtualList();
  EXPECT_EQ(tag(), 2);
  player::LoadCsvText(config::NpcTable::Instance(), head + "9002,Imp,Small,ui://Icons/imp,,\"500\",0\n");
  orc->_anitag->RefreshVirtualList();
  EXPECT_EQ(tag(), 2) << "no row any more: the tags stay as drawn";
  panel_->DoClose();
}

TEST_F(SkillListPanelTest, TheSkillDetailShowsOneHeroSkillAndATapClosesIt) {
  ASSERT_NE(panel_->_infoPanel, nullptr);
  SkillInfoPanel& info = *panel_->_infoPanel;
  ASSERT_NE(info._widget, nullptr);
  EXPECT_FALSE(info.visible());
  // The detail opens over the skill list, which is shown first.
  BattleScreensBed::Tap(dialog_->_skillInfoBtn);
  ASSERT_TRUE(panel_->visible());
  // Set before DoOpen, which reads the tags to choose the "type" page.
  world().heroList.Ref(0).actor.skilList->Ref(0).tags = static_cast<std::int32_t>(config::SkillTag::Passive);
  info.DoOpen(0, 0);
  ASSERT_TRUE(info.visible());
  auto* name = dynamic_cast<platform::GTextField*>(info._widget->GetChild("name"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Text(), "Arrow");
  EXPECT_EQ(Page(info._widget->GetController("type")), 1);  // passive
  // Arrow's row in the show table has Tag 1 and SkyType 2, the pages expected here and on the next
  // line.
  EXPECT_EQ(Page(info._widget->GetController("ultimate")), 1);
  EXPECT_EQ(Page(info._widget->GetController("target")), 2);
  auto* skill = info._widget->GetChild("skill")->AsCom();
  EXPECT_EQ(Page(skill->GetController("state")), 1);
  // Out of range: nothing changes.
  info.DoOpen(5, 0);
  // The refused call leaves the former skill on display and the detail open, so the tap below
  // still has something to close.
  EXPECT_EQ(name->Text(), "Arrow");
  BattleScreensBed::Tap(info.Content());
  EXPECT_FALSE(info.visible());
}

}  // namespace
}  // namespace battle
