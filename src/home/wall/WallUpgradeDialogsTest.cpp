#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ItemTable.h"
#include "config/SkillTable.h"
#include "config/WallGradeTable.h"
#include "config/WallLevelTable.h"
#include "config/WallSkinTable.h"
#include "home/testing/WallScreenBed.h"
#include "home/wall/WallData.h"
#include "home/wall/WallInfoDialogs.h"
#include "home/wall/WallSkillSelectDialog.h"
#include "home/wall/WallUpgradeDialogs.h"
#include "net/messages/wall.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/CommonCostList.h"

namespace home {
namespace wall_upgrade_dialogs_test {

int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

std::string Text(platform::GObject* cell, const char* child) {
  auto* com = cell ? cell->AsCom() : nullptr;
  auto* field = com ? dynamic_cast<platform::GTextField*>(com->GetChild(child)) : nullptr;
  return field ? field->Text() : "<none>";
}

constexpr const char* kLevels =
    "Level,NeedItems,AttrList\nint32,list<int32>,list<double>\na,b,c\n,,\n"
    "5,,\"0,10,1,20\"\n6,\"40,5,41,3\",\n7,\"40,5\",\n";
constexpr const char* kGrades =
    "Grade,MaxLevel,NeedItems,AttrList,Desc\nint32,int32,list<int32>,list<double>,string\na,b,c,d,e\n,,,,\n"
    "2,5,\"40,10\",\"0,100\",G2\n3,10,\"40,50,41,5\",\"0,150,8,1\",G3\n4,20,,,G4\n5,30,,,G5\n6,40,,,\n";

// The wall script: level 5, grade 2 (whose cap is level 5), skin 7 worn; the script's grade-up
// answer raises the grade to 3.
class WallUpgradeDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using player::LoadCsvText;
    LoadCsvText(config::WallSkinTable::Instance(),
                "ID,Name,Quality,SkillID,ShowModel\nint32,string,int32,list<int32>,string\na,b,c,d,e\n,,,,\n"
                "7,Gold,5,\"70\",ui://Wall/ModelBox\n8,Ice,4,\"80\",\n10,Wood,2,\"100\",\n");
    LoadCsvText(config::WallLevelTable::Instance(), kLevels);
    LoadCsvText(config::WallGradeTable::Instance(), kGrades);
    LoadCsvText(config::ItemTable::Instance(),
                "ID,Type,Name,Icon\nint32,ItemType,string,string\na,b,c,d\n,,,\n40,1,Stone,icon40\n41,1,Mortar,icon41\n");
    LoadCsvText(config::SkillTable::Instance(), "ID,Name\nint32,string\na,b\n,\n70,Glint\n80,Frost\n100,Bark\n");
    player::PlayerTestBed::LoadTexts("GradeUpName,Grade\nLevelMaxLimit,Level cap\nRelicLv,Grade {0}\n");
    ASSERT_TRUE(bed_.LogIn());
  }
  void TearDown() override {
    for (auto* t : std::initializer_list<data::Table<>*>{&config::WallSkinTable::Instance(), &config::WallLevelTable::Instance(),
                                                         &config::WallGradeTable::Instance(), &config::ItemTable::Instance(),
                                                         &config::SkillTable::Instance()}) {
      t->Unload();
    }
  }
  void Bag(int stone, int mortar) { ASSERT_TRUE(bed_.Bag({{40, stone}, {41, mortar}})); }
  std::vector<pbproto::WallRequest> Sent() { return bed_.State().Sent<pbproto::WallRequest>("WallRequest"); }
  bool SourceOpen() {
    return bed_.StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); });
  }

  WallScreenBed bed_;
};

TEST_F(WallUpgradeDialogsTest, AtTheGradesCapTheNextGradeIsPricedAndConfirmedInTheTip) {
  Bag(60, 0);
  auto screen = bed_.Open<WallSkinUpgradeDialog>("WallSkinUpgradeDialog");
  ASSERT_TRUE(screen && screen->_costList && screen->_upBtn && screen->_attrList && screen->_upList);
  EXPECT_EQ(screen->_name->Text(), "Gold");
  EXPECT_EQ(screen->_level->Text(), player::UITextHelper::GetStr("LevelText", 5));
  // Attack, HP and their percents lead; attack sums the level's 10 and the grade's 100 once.
  ASSERT_EQ(screen->_attrDataList.size(), 4u);
  EXPECT_EQ(screen->_attrDataList[0].AdditionId, 0);
  EXPECT_FLOAT_EQ(screen->_attrDataList[0].AddititonVlaue, 110);
  EXPECT_FLOAT_EQ(screen->_attrDataList[1].AddititonVlaue, 20);
  EXPECT_EQ(screen->_attrDataList[3].AdditionId, 7);
  // One grade reached: three cells of the track, the grade ahead on page 1.
  ASSERT_EQ(screen->_upList->NumItems(), 3);
  auto* ahead = dynamic_cast<WallSkinUpItem*>(screen->_upList->GetItemAt(1));
  ASSERT_NE(ahead, nullptr);
  EXPECT_EQ(Page(ahead->_state), 1);
  EXPECT_EQ(ahead->_title->Text(), "Grade 3");
  // The cap: the next grade's cost, the grade page, and the tip instead of a request.
  EXPECT_EQ(Page(screen->_isGrade), 1);
  EXPECT_EQ(screen->_costList->_levelUpCost, config::WallGradeTable::Instance().Get(3)->NeedItems);
  EXPECT_EQ(screen->_costList->Content()->NumItems(), 2);
  screen->OnUpgrade();
  std::shared_ptr<WallSkinGradeUpTip> tip;
  ASSERT_TRUE(bed_.StepUntil([&] {
    tip = ui::UIHelper::GetDialog<WallSkinGradeUpTip>();
    return tip && tip->state == ui::State::Visible;
  }));
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(tip->_list->NumItems(), 4);
  EXPECT_EQ(Text(tip->_list->GetItemAt(0), "attr"), "Grade:");
  EXPECT_EQ(Text(tip->_list->GetItemAt(0), "num2"), "1");
  EXPECT_EQ(Text(tip->_list->GetItemAt(1), "num1"), "5");
  EXPECT_EQ(Text(tip->_list->GetItemAt(1), "num2"), "5");
  EXPECT_EQ(Text(tip->_list->GetItemAt(1), "num3"), "10");
  EXPECT_DOUBLE_EQ(tip->_attrDatas[3].AdditionValueBefore, 0);  // attribute 8 is new in grade 3
  EXPECT_EQ(tip->_desc->Text(), "G3");

  // 60 of 50 stones but no mortar: the mortar's source (the first lacking pair), nothing sent.
  tip->OnGradeUp();
  ASSERT_TRUE(SourceOpen());
  EXPECT_TRUE(Sent().empty());
  Bag(60, 5);
  tip->_getBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return !Sent().empty(); }));
  EXPECT_EQ(Sent()[0].reqType, pbproto::WallRequestType::WallReqGradeUp);

  // The risen grade's notice pauses the screen; closing it lets the screen redraw at grade 3,
  // where level 5 is below the cap and the next level is priced.
  WallData& wall = bed_.Agent().Get<WallData>();
  ASSERT_TRUE(bed_.StepUntil([&] { return wall.SuccessTipShow && wall.WallGrade == 3; }));
  bed_.State().Loop().StepFrames(2);
  EXPECT_EQ(screen->_curGrade, 2);
  auto notice = ui::UIHelper::GetDialog<WallGradeUpSuccessTip>();
  ASSERT_TRUE(bed_.StepUntil([&] {
    notice = ui::UIHelper::GetDialog<WallGradeUpSuccessTip>();
    return notice && notice->state == ui::State::Visible;
  }));
  notice->GoClose();
  ASSERT_TRUE(bed_.StepUntil([&] { return screen->_curGrade == 3; }));
  EXPECT_EQ(Page(screen->_isGrade), 0);
  EXPECT_EQ(screen->_costList->_levelUpCost, config::WallLevelTable::Instance().RawData()[1].NeedItems);
  EXPECT_EQ(Page(ahead->_state), 0);  // grade 3 is attained now
  EXPECT_GE(ahead->effectsPlayed, 1);

  // Below the cap with both items owned: the level-up request and its effect.
  screen->_upBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return Sent().size() == 2; }));
  EXPECT_EQ(Sent()[1].reqType, pbproto::WallRequestType::WallReqLevelUp);
  EXPECT_EQ(screen->levelUpEffects, 1);
}

// The grade table loaded again while the upgrade screen shows: the grade track's next draw reads the
// new load's texts, and a grade the reload took away keeps its cell as drawn.
TEST_F(WallUpgradeDialogsTest, TheGradeTrackDrawnAfterAReloadReadsTheNewRows) {
  auto screen = bed_.Open<WallSkinUpgradeDialog>("WallSkinUpgradeDialog");
  ASSERT_TRUE(screen && screen->_upList);
  ASSERT_EQ(screen->_upList->NumItems(), 3);
  player::LoadCsvText(config::WallGradeTable::Instance(),
                      "Grade,MaxLevel,NeedItems,AttrList,Desc\nint32,int32,list<int32>,list<double>,string\na,b,c,d,e\n,,,,\n"
                      "2,5,\"40,10\",\"0,100\",G2\n3,10,\"40,50,41,5\",\"0,150,8,1\",Third grade\n");
  screen->_upList->RefreshVirtualList();
  auto desc = [&](int i) {
    auto* cell = dynamic_cast<WallSkinUpItem*>(screen->_upList->GetItemAt(i));
    return cell && cell->_desc ? cell->_desc->Text() : std::string("<none>");
  };
  EXPECT_EQ(desc(1), "Third grade");
  EXPECT_EQ(desc(2), "G4") << "no row any more: the cell stays as drawn";
}

// The level and grade tables loaded again after the upgrade screen and the grade tip drew: a tap
// pays the new load's cost (the mortar no longer asked for, so the request goes), and a level or
// grade the reload took away sends nothing and opens no source.
TEST_F(WallUpgradeDialogsTest, AnUpgradeTapAfterAReloadPaysTheNewLoadsCost) {
  const std::string levels = "Level,NeedItems,AttrList\nint32,list<int32>,list<double>\na,b,c\n,,\n";
  const std::string grades =
      "Grade,MaxLevel,NeedItems,AttrList,Desc\nint32,int32,list<int32>,list<double>,string\n"
      "a,b,c,d,e\n,,,,\n";
  struct Case {
    const char* what;
    bool grade;  // the grade tip at grade 2, else the level-up of level 5 at grade 3
    std::string reload;
    bool sent;
  };
  const Case cases[] = {
      {"level, cheaper", false, levels + "5,,\"0,10,1,20\"\n6,\"40,5\",\n", true},
      {"level, gone", false, levels + "5,,\"0,10,1,20\"\n", false},
      {"grade, cheaper", true, grades + "2,5,\"40,10\",\"0,100\",G2\n3,10,\"40,50\",,G3\n", true},
      {"grade, gone", true, grades + "2,5,\"40,10\",\"0,100\",G2\n", false},
  };
  Bag(60, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = Sent().size();
    ASSERT_TRUE(bed_.State().Push("WallBaseNotify",
                                  c.grade ? R"({"isInit": true, "Level": 5, "Grade": 2, "SetWallID": 7, "skillList": []})"
                                          : R"({"isInit": true, "Level": 5, "Grade": 3, "SetWallID": 7, "skillList": []})"));
    std::shared_ptr<ui::UIDialog> shown;
    if (c.grade) {
      ui::UIHelper::OpenDialog<WallSkinGradeUpTip>().Forget();
      std::shared_ptr<WallSkinGradeUpTip> tip;
      ASSERT_TRUE(bed_.StepUntil([&] {
        tip = ui::UIHelper::GetDialog<WallSkinGradeUpTip>();
        return tip && tip->state == ui::State::Visible;
      }));
      ASSERT_EQ(tip->_costList->_levelUpCost, (std::vector<std::int32_t>{40, 50, 41, 5})) << "drawn from the first load";
      player::LoadCsvText(config::WallGradeTable::Instance(), c.reload);
      tip->_getBtn->Content()->FireClick();
      shown = tip;
    } else {
      auto screen = bed_.Open<WallSkinUpgradeDialog>("WallSkinUpgradeDialog");
      ASSERT_TRUE(screen && screen->_upBtn);
      ASSERT_EQ(screen->_costList->_levelUpCost, (std::vector<std::int32_t>{40, 5, 41, 3})) << "drawn from the first load";
      player::LoadCsvText(config::WallLevelTable::Instance(), c.reload);
      screen->_upBtn->Content()->FireClick();
      shown = screen;
    }
    if (c.sent) {
      ASSERT_TRUE(bed_.StepUntil([&] { return Sent().size() == before + 1; }));
      EXPECT_EQ(Sent().back().reqType,
                c.grade ? pbproto::WallRequestType::WallReqGradeUp : pbproto::WallRequestType::WallReqLevelUp);
    } else {
      bed_.State().Loop().StepFrames(3);
      EXPECT_EQ(Sent().size(), before);
      EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"));
    }
    ui::UIHelper::CloseDialog(shown->BindClassName(), true);
    bed_.State().Loop().StepFrames(3);
    player::LoadCsvText(config::WallLevelTable::Instance(), kLevels);
    player::LoadCsvText(config::WallGradeTable::Instance(), kGrades);
  }
}

TEST_F(WallUpgradeDialogsTest, TheGradeTipOfAGradeAtTheIntMaximumHasNoNextGrade) {
  // The server's grade is any int32: the grade after the largest is no grade, not an overflow.
  ASSERT_TRUE(bed_.State().Push("WallBaseNotify",
                                R"({"isInit": true, "Level": 5, "Grade": 2147483647, "SetWallID": 7, "skillList": []})"));
  ui::UIHelper::OpenDialog<WallSkinGradeUpTip>().Forget();
  std::shared_ptr<WallSkinGradeUpTip> tip;
  ASSERT_TRUE(bed_.StepUntil([&] {
    tip = ui::UIHelper::GetDialog<WallSkinGradeUpTip>();
    return tip && tip->state == ui::State::Visible;
  }));
  tip->Show();
  EXPECT_EQ(tip->NextGrade(), nullptr);
}

TEST_F(WallUpgradeDialogsTest, TheLastLevelShowsTheMaxPageAndItsButtonDoesNothing) {
  ASSERT_TRUE(
      bed_.State().Push("WallBaseNotify", R"({"isInit": true, "Level": 7, "Grade": 3, "SetWallID": 7, "skillList": []})"));
  auto screen = bed_.Open<WallSkinUpgradeDialog>("WallSkinUpgradeDialog");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Page(screen->_max), 1);
  EXPECT_FALSE(screen->_costList->visible());
  screen->OnUpgrade();
  bed_.State().Loop().StepFrames(3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"));

  // A level at the int's end (the server's) is past the last level too: held, not overflowed.
  ASSERT_TRUE(bed_.State().Push("WallBaseNotify",
                                R"({"isInit": true, "Level": 2147483647, "Grade": 3, "SetWallID": 7, "skillList": []})"));
  screen->Show();
  EXPECT_EQ(Page(screen->_max), 1);
  screen->OnUpgrade();
  bed_.State().Loop().StepFrames(3);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(WallUpgradeDialogsTest, ASkillSlotOpensTheSelectionWhichFollowsTheWallPushes) {
  auto screen = bed_.Open<WallSkinUpgradeDialog>("WallSkinUpgradeDialog");
  ASSERT_TRUE(screen && screen->_skill2);
  EXPECT_EQ(screen->_skill2->_skillId, 70);  // skin 7 in slot 2
  EXPECT_TRUE(screen->_skill1->Content()->FireClick());
  std::shared_ptr<WallSkillSelectDialog> select;
  ASSERT_TRUE(bed_.StepUntil([&] {
    select = ui::UIHelper::GetDialog<WallSkillSelectDialog>();
    return select && select->state == ui::State::Visible && !select->_skillShowList.empty();
  }));
  EXPECT_EQ(select->_selectIndex, 1);
  EXPECT_EQ(select->_skillShowList.size(), 2u);  // skins 7 and 8
  ASSERT_TRUE(bed_.State().Push("WallSkinNotify", R"({"isInit": false, "infoList": [{"ID": 10, "Star": 0}]})"));
  ASSERT_TRUE(bed_.StepUntil([&] { return select->_skillShowList.size() == 3; }));
  // Its get equips through the wall request for the selected slot.
  dynamic_cast<WallSkillItem*>(select->_list->GetItemAt(0))->_btnGet->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return !Sent().empty(); }));
  EXPECT_EQ(Sent()[0].reqType, pbproto::WallRequestType::WallReqSelectSkill);
  EXPECT_EQ(Sent()[0].param1(), 1);
  EXPECT_EQ(Sent()[0].param2(), 10);
}

TEST_F(WallUpgradeDialogsTest, WithoutAnyOwnedSkillASlotOnlyTips) {
  ASSERT_TRUE(bed_.State().Push("WallSkinNotify", R"({"isInit": true, "infoList": []})"));
  auto screen = bed_.Open<WallSkinUpgradeDialog>("WallSkinUpgradeDialog");
  ASSERT_NE(screen, nullptr);
  screen->OnSkillSlot(3);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "NoSkillTip");
  bed_.State().Loop().StepFrames(3);
  EXPECT_EQ(ui::UIHelper::GetDialog<WallSkillSelectDialog>(), nullptr);
}

}  // namespace wall_upgrade_dialogs_test
}  // namespace home
