#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/ItemTable.h"
#include "config/SkillTable.h"
#include "config/WallGradeTable.h"
#include "config/WallSkinStarTable.h"
#include "config/WallSkinTable.h"
#include "home/testing/WallScreenBed.h"
#include "home/wall/WallData.h"
#include "home/wall/WallInfoDialogs.h"
#include "item/ItemHelper.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/TapMask.h"
#include "widget/RankWarp.h"

namespace home {
namespace wall_info_dialogs_test {

std::string Text(platform::GObject* cell, const char* child) {
  auto* com = cell ? cell->AsCom() : nullptr;
  auto* field = com ? dynamic_cast<platform::GTextField*>(com->GetChild(child)) : nullptr;
  return field ? field->Text() : "<none>";
}

std::string Value(std::int32_t id, double value) { return player::UITextHelper::GetAttrValue(id, value); }

// The wall script's skins 7 (star 4) and 8 (star 0) are owned, 9 not; skin 3 has no record.
class WallInfoDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using player::LoadCsvText;
    LoadCsvText(config::WallSkinTable::Instance(),
                "ID,Name,Quality,SkillID,ShowModel\nint32,string,int32,list<int32>,string\na,b,c,d,e\n,,,,\n"
                "3,Stone,3,\"30\",ui://Wall/ModelBox\n7,Gold,5,\"70,71\",ui://Wall/ModelBox\n8,Ice,4,,\n9,Fire,3,,\n");
    LoadCsvText(config::WallSkinStarTable::Instance(),
                "ID,Star,AttrList,AttrBuff\nint32,int32,list<double>,list<double>\na,b,c,d\n,,,\n"
                "3,0,\"101,1\",\n3,5,\"101,50,102,10\",\"101,5\"\n"
                "7,2,\"101,20\",\n7,4,\"101,50,103\",\"104,7\"\n8,0,\"101,20\",\"104,1\"\n9,0,\"101,999\",\n"
                "8,1,,\"101,5\"\n");
    LoadCsvText(config::SkillTable::Instance(), "ID,Name,LongDesc\nint32,string,string\na,b,c\n,,\n30,Rock,rock long\n");
    LoadCsvText(config::ItemTable::Instance(), "ID,Type,Quality\nint32,ItemType,int32\na,b,c\n,,\n3,1,3\n");
    LoadCsvText(config::WallGradeTable::Instance(),
                "Grade,MaxLevel,AttrList,Desc\nint32,int32,list<double>,string\na,b,c,d\n,,,\n"
                "2,40,\"101,5\",\n3,60,\"101,10,102,2\",\n4,2000000,\"101,15,105,3\",Stronger walls\n");
    player::PlayerTestBed::LoadTexts("MasterAttrName,[{0}]\nGradeUpName,Grade\nLevelMaxLimit,Level cap\n");
    ASSERT_TRUE(bed_.LogIn());
  }
  void TearDown() override {
    for (auto* t : std::initializer_list<data::Table<>*>{&config::WallSkinTable::Instance(),
                                                         &config::WallSkinStarTable::Instance(), &config::SkillTable::Instance(),
                                                         &config::ItemTable::Instance(), &config::WallGradeTable::Instance()}) {
      t->Unload();
    }
  }
  WallScreenBed bed_;
};

// The effect's hide call outlives a screen that closes before it runs: it leaves the freed
// loader alone.
TEST_F(WallInfoDialogsTest, AnEffectsHideCallAfterItsLoaderIsGoneDoesNothing) {
  auto loader = std::make_shared<platform::GLoader3D>();
  const auto hide = PlayEffectOnce(loader.get(), 0.1);
  ASSERT_TRUE(hide);
  EXPECT_TRUE(loader->Visible());
  loader.reset();
  EXPECT_TRUE(bed_.StepUntil([&] { return hide->Done(); }));
}

TEST_F(WallInfoDialogsTest, TheSkinDetailSumsTheTopStarsAttributesAndBuffs) {
  auto detail = bed_.Open<WallDetailDialog>("WallDetailDialog");
  ASSERT_TRUE(detail && detail->_list && detail->_rank && detail->_item);
  detail->Assign(3);
  // The top star (the last row, star 5): 101 → 50 + 5, 102 → 10, in the order of first appearance.
  ASSERT_EQ(detail->_list->NumItems(), 2);
  EXPECT_FLOAT_EQ(detail->_attrDataList[0].AddititonVlaue, 55);
  EXPECT_EQ(Text(detail->_list->GetItemAt(0), "num"), Value(101, 55.0f));
  EXPECT_EQ(Text(detail->_list->GetItemAt(1), "num"), Value(102, 10.0f));
  EXPECT_EQ(Text(detail->_list->GetItemAt(1), "attr"), "[" + player::UITextHelper::GetAttrName(102, false) + "]");
  EXPECT_EQ(detail->_name->Text(), "Stone");
  EXPECT_EQ(detail->_skillName->Text(), "Rock");
  EXPECT_EQ(detail->_skillDesc->Text(), "rock long");
  EXPECT_EQ(detail->_item->itemId, 3);
  EXPECT_EQ(detail->_rank->_rank->SelectedIndex(), item::ItemHelper::GetQualityToRank(3));
  EXPECT_NE(detail->_wallLoader->component(), nullptr);

  // Skin 8's top star row has no AttrList: nothing at all, its buff neither. Skin 5 has no
  // row: the dialog keeps what it drew.
  detail->Assign(8);
  EXPECT_EQ(detail->_list->NumItems(), 0);
  detail->Assign(5);
  EXPECT_EQ(detail->_name->Text(), "Ice");
}

TEST_F(WallInfoDialogsTest, TheTotalsAddEveryOwnedSkinAtItsStarInTwoGroups) {
  auto totals = bed_.Open<WallTotalAddDialog>("WallTotalAddDialog");
  ASSERT_TRUE(totals && totals->_addList);
  // Skin 7 at star 4 (101 → 50, the odd 103 ignored; buff 104 → 7) and skin 8 at star 0 (101 → 20,
  // buff 104 → 1); skin 9 is not owned and skin 3 has no record.
  ASSERT_EQ(totals->_attrDataList.size(), 1u);
  EXPECT_FLOAT_EQ(totals->_attrDataList[0].AddititonVlaue, 70);
  ASSERT_EQ(totals->_advAttrDataList.size(), 1u);
  EXPECT_FLOAT_EQ(totals->_advAttrDataList[0].AddititonVlaue, 8);
  ASSERT_EQ(totals->_addList->NumItems(), 2);
  auto* group = dynamic_cast<WallTotalAddItem*>(totals->_addList->GetItemAt(1));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->_state->SelectedIndex(), 1);
  ASSERT_EQ(group->_list->NumItems(), 1);
  EXPECT_EQ(Text(group->_list->GetItemAt(0), "num"), Value(104, 8.0f));
}

// The local server raises the grade from 2 to 4: the wall node opens the notice itself, which
// compares grades 3 and 4 (a level cap of seven digits is written out in full); closing it clears the node's flag in a frame the
// upgrade screen sees.
TEST_F(WallInfoDialogsTest, AGradeRiseOpensTheNoticeAndClosingItLetsTheUpgradeScreenRedraw) {
  WallData& wall = bed_.Agent().Get<WallData>();
  ASSERT_TRUE(
      bed_.State().Push("WallBaseNotify", R"({"isInit": false, "Level": 61, "Grade": 4, "SetWallID": 3, "skillList": []})"));
  std::shared_ptr<WallGradeUpSuccessTip> tip;
  ASSERT_TRUE(bed_.StepUntil([&] {
    tip = ui::UIHelper::GetDialog<WallGradeUpSuccessTip>();
    return tip && tip->state == ui::State::Visible;
  }));
  EXPECT_TRUE(wall.SuccessTipShow);
  ASSERT_EQ(tip->_list->NumItems(), 4);
  struct Row {
    const char* attr;
    std::string n1, n2, n3;
  };
  const std::vector<Row> rows{{"Grade:", "3", "1", "4"},
                              {"Level cap:", "60", "1999940", "2000000"},
                              {"", Value(101, 10.0), Value(101, 5.0), Value(101, 15.0)},
                              {"", Value(105, 0.0), Value(105, 3.0), Value(105, 3.0)}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    platform::GObject* cell = tip->_list->GetItemAt(static_cast<int>(i));
    if (*rows[i].attr) {
      EXPECT_EQ(Text(cell, "attr"), rows[i].attr);
    }
    EXPECT_EQ(Text(cell, "num1"), rows[i].n1);
    EXPECT_EQ(Text(cell, "num2"), rows[i].n2);
    EXPECT_EQ(Text(cell, "num3"), rows[i].n3);
  }
  EXPECT_EQ(tip->_noDesc->SelectedIndex(), 0);
  EXPECT_EQ(tip->_desc->Text(), "Stronger walls");
  EXPECT_NE(tip->_wallLoader->component(), nullptr);  // the worn skin 3's model

  bool sawRedraw = false;
  bed_.State().WatchFrames([&] { sawRedraw = sawRedraw || (wall.IsDirty() && !wall.SuccessTipShow); });
  tip->_backBtn->FireClick();
  EXPECT_FALSE(wall.SuccessTipShow);
  ASSERT_TRUE(bed_.StepUntil([&] { return sawRedraw; }));
}

TEST_F(WallInfoDialogsTest, WithoutTheGradeRowsTheNoticeShowsNoRowsAndNoDescription) {
  config::WallGradeTable::Instance().Unload();
  player::LoadCsvText(config::WallGradeTable::Instance(), "Grade,MaxLevel\nint32,int32\na,b\n,\n2,40\n");
  ASSERT_TRUE(
      bed_.State().Push("WallBaseNotify", R"({"isInit": false, "Level": 61, "Grade": 4, "SetWallID": 404, "skillList": []})"));
  std::shared_ptr<WallGradeUpSuccessTip> tip;
  ASSERT_TRUE(bed_.StepUntil([&] {
    tip = ui::UIHelper::GetDialog<WallGradeUpSuccessTip>();
    return tip && tip->state == ui::State::Visible;
  }));
  EXPECT_EQ(tip->_list->NumItems(), 0);
  EXPECT_EQ(tip->_noDesc->SelectedIndex(), 1);
  EXPECT_EQ(tip->_desc->Text(), "");
  ASSERT_TRUE(ui::testkit::TapMask());
  EXPECT_FALSE(bed_.Agent().Get<WallData>().SuccessTipShow);
}

// The grade the server sends may be at the int's lower end: the row below it is simply absent.
TEST_F(WallInfoDialogsTest, TheNoticeOfAGradeAtTheIntsLowerEndShowsNoRows) {
  bed_.Agent().Get<WallData>().WallGrade = std::numeric_limits<std::int32_t>::min();
  auto tip = bed_.Open<WallGradeUpSuccessTip>("WallGradeUpSuccessTip");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->_list->NumItems(), 0);
  EXPECT_EQ(tip->_noDesc->SelectedIndex(), 1);
}

TEST_F(WallInfoDialogsTest, TheWallLoaderSwitchesTheUseSceneLookOfWhatItShows) {
  auto detail = bed_.Open<WallDetailDialog>("WallDetailDialog");
  ASSERT_TRUE(detail && detail->_wallLoader);
  detail->_wallLoader->SetUseScene(1);  // nothing loaded yet: nothing happens
  EXPECT_EQ(detail->_wallLoader->_useScene, nullptr);
  detail->_wallLoader->SetIcon("ui://Wall/ModelBox");
  detail->_wallLoader->SetUseScene(1);
  ASSERT_NE(detail->_wallLoader->_useScene, nullptr);
  EXPECT_EQ(detail->_wallLoader->_useScene->SelectedIndex(), 1);
  detail->_wallLoader->SetIcon("ui://Wall/Unit_Attr");  // content without the controller
  detail->_wallLoader->SetUseScene(0);
  EXPECT_EQ(detail->_wallLoader->_useScene, nullptr);
}

}  // namespace wall_info_dialogs_test
}  // namespace home
