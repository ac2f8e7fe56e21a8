#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ItemTable.h"
#include "config/SkillTable.h"
#include "config/WallSkinStarTable.h"
#include "config/WallSkinTable.h"
#include "home/testing/WallScreenBed.h"
#include "home/wall/WallSkillSelectDialog.h"
#include "home/wall/WallStarDialogs.h"
#include "net/messages/wall.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/UnitConsumeAsset.h"

namespace home {
namespace wall_star_dialogs_test {

int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

// Skin 8 is at star 0 in the wall script; its star 1 costs 100 of item 40, with item 41 as the
// extra item; star 2 is the top. Skin 7 (star 4) has star rows up to 5 with buff texts.
constexpr const char* kStars =
    "ID,Star,NeedItems,ExtraItemId,AttrList,AttrBuff,BuffTip\n"
    "int32,int32,list<int32>,int32,list<double>,list<double>,string\na,b,c,d,e,f,g\n,,,,,,\n"
    "8,0,,0,\"101,10\",\"104,1\",\n8,1,\"40,100\",41,\"101,15,102,4\",\"104,2\",Frost I\n8,2,\"40,200\",41,\"101,20\",,\n"
    "7,0,,0,,,Base\n7,2,,0,,,Shield\n7,3,,0,,,\n7,4,,0,,,Thorns\n7,5,,0,,,Spikes\n";

class WallStarDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using player::LoadCsvText;
    LoadCsvText(config::WallSkinTable::Instance(),
                "ID,Name,Quality,SkillID,ShowModel\nint32,string,int32,list<int32>,string\na,b,c,d,e\n,,,,\n"
                "7,Gold,5,\"70\",\n8,Ice,4,\"80,81\",ui://Wall/ModelBox\n");
    LoadCsvText(config::WallSkinStarTable::Instance(), kStars);
    LoadCsvText(
        config::ItemTable::Instance(),
        "ID,Type,Name,Icon\nint32,ItemType,string,string\na,b,c,d\n,,,\n40,1,Ice shard,icon40\n41,1,Universal shard,icon41\n");
    LoadCsvText(config::SkillTable::Instance(),
                "ID,Name,LongDesc\nint32,string,string\na,b,c\n,,\n80,Frost,frost long\n81,Blizzard,blizzard long\n");
    player::PlayerTestBed::LoadTexts("WallStarUpExTips,Use {0} x {2}?\nGlacierGroupConfirmTitle,Confirm\n");
    ASSERT_TRUE(bed_.LogIn());
  }
  void TearDown() override {
    for (auto* t :
         std::initializer_list<data::Table<>*>{&config::WallSkinTable::Instance(), &config::WallSkinStarTable::Instance(),
                                               &config::ItemTable::Instance(), &config::SkillTable::Instance()}) {
      t->Unload();
    }
  }
  void Bag(int shards, int universal) { ASSERT_TRUE(bed_.Bag({{40, shards}, {41, universal}})); }
  std::shared_ptr<WallStarUpDialog> OpenStarUp() {
    auto dialog = bed_.Open<WallStarUpDialog>("WallStarUpDialog");
    EXPECT_TRUE(dialog && dialog->_list && dialog->_btnGet && dialog->_cost && dialog->_skill && dialog->_skill2);
    if (dialog) dialog->Assign(8);
    return dialog;
  }
  std::size_t Requests() { return bed_.State().Sent<pbproto::WallRequest>("WallRequest").size(); }

  WallScreenBed bed_;
};

TEST_F(WallStarDialogsTest, TheStepIsComparedRowByRowWithBothStarsSkills) {
  Bag(100, 0);
  auto dialog = OpenStarUp();
  ASSERT_NE(dialog, nullptr);
  // The star row, then AttrList (101: 10 → 15, 102 new: 0 → 4), then AttrBuff (104: 1 → 2).
  ASSERT_EQ(dialog->_attrDatas.size(), 4u);
  EXPECT_TRUE(dialog->_attrDatas[0].IsStar);
  EXPECT_DOUBLE_EQ(dialog->_attrDatas[0].AdditionValueAfter, 1);
  EXPECT_DOUBLE_EQ(dialog->_attrDatas[2].AdditionValueBefore, 0);
  EXPECT_DOUBLE_EQ(dialog->_attrDatas[2].AdditionValueAfter, 4);
  EXPECT_EQ(dialog->_attrDatas[3].AdditionId, 104);
  auto* row = dynamic_cast<WallStarUpItem*>(dialog->_list->GetItemAt(1));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Page(row->_page), 1);
  EXPECT_EQ(row->_num1->Text(), player::UITextHelper::GetAttrValue(101, 10.0));
  EXPECT_EQ(row->_num3->Text(), player::UITextHelper::GetAttrValue(101, 15.0));
  EXPECT_EQ(row->effectsPlayed, 0);  // the first drawing plays nothing
  EXPECT_EQ(dialog->_skill->_skillId, 80);
  EXPECT_EQ(dialog->_skill2->_skillId, 81);
  EXPECT_EQ(dialog->_skillDesc2->Text(), "blizzard long");
  EXPECT_EQ(dialog->_name->Text(), "Ice");
  EXPECT_EQ(Page(dialog->_isMax), 0);
  EXPECT_TRUE(dialog->_cost->visible());
  EXPECT_EQ(Page(dialog->_btnGet->redDot), 1);  // 100 of 100

  // Enough main items: the request goes out without a confirmation; the server's star push
  // redraws the same skin one star up, and the moved rows flash.
  EXPECT_TRUE(dialog->_btnGet->Content()->FireClick());
  ASSERT_TRUE(bed_.StepUntil([&] { return Requests() == 1; }));
  EXPECT_TRUE(WallTestMsg::shown.empty());
  const auto sent = bed_.State().Sent<pbproto::WallRequest>("WallRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::WallRequestType::WallReqStarUp);
  EXPECT_EQ(sent[0].wallID(), 8);
  ASSERT_TRUE(bed_.State().Push("WallSkinNotify", R"({"isInit": false, "infoList": [{"ID": 8, "Star": 1}]})"));
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog->_curSkillId == 81; }));  // star 1's skill
  EXPECT_EQ(dialog->_skill->_skillId, 81);
  EXPECT_EQ(dialog->_skill2->_skillId, 81);  // past the list: the last skill for both
  auto* moved = dynamic_cast<WallStarUpItem*>(dialog->_list->GetItemAt(1));
  ASSERT_NE(moved, nullptr);
  EXPECT_GE(moved->effectsPlayed, 1);

  // The top star: no cost, the max page, the button does nothing and the last rows remain.
  ASSERT_TRUE(bed_.State().Push("WallSkinNotify", R"({"isInit": false, "infoList": [{"ID": 8, "Star": 2}]})"));
  ASSERT_TRUE(bed_.StepUntil([&] { return Page(dialog->_isMax) == 1; }));
  EXPECT_FALSE(dialog->_cost->visible());
  EXPECT_EQ(dialog->_attrDatas.size(), 2u);  // star 1 → 2 compared: the star row and 101
  EXPECT_TRUE(dialog->_btnGet->Content()->FireClick());
  bed_.State().Loop().StepFrames(3);
  EXPECT_EQ(Requests(), 1u);
}

TEST_F(WallStarDialogsTest, ExtraItemsMakeUpTheShortfallOnlyAfterAConfirmation) {
  Bag(80, 30);
  auto dialog = OpenStarUp();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Page(dialog->_btnGet->redDot), 0);  // the dot ignores the extra items
  EXPECT_TRUE(dialog->_btnGet->Content()->FireClick());
  ASSERT_TRUE(bed_.StepUntil([&] { return !WallTestMsg::shown.empty(); }));
  EXPECT_EQ(WallTestMsg::shown[0].first, "Confirm");
  EXPECT_EQ(WallTestMsg::shown[0].second, "Use 20 x Universal shard?");
  EXPECT_EQ(Requests(), 0u);
  // The box offers a cancel, which sends nothing; its OK sends the star-up.
  ASSERT_TRUE(WallTestMsg::onCancel);
  WallTestMsg::onCancel();
  bed_.State().Loop().StepFrames(3);
  EXPECT_EQ(Requests(), 0u);
  ASSERT_TRUE(WallTestMsg::onOk);
  WallTestMsg::onOk();
  ASSERT_TRUE(bed_.StepUntil([&] { return Requests() == 1; }));

  // 60 + 30 < 100: the main item's source opens and nothing is sent.
  Bag(60, 30);
  EXPECT_TRUE(dialog->_btnGet->Content()->FireClick());
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); }));
  EXPECT_EQ(Requests(), 1u);
}

// The star table loaded again after the star-up drew: the tap pays the new load's cost (60 shards
// now suffice where 100 were asked), and a star row the reload took away sends nothing and opens no
// source.
TEST_F(WallStarDialogsTest, AStarUpTapAfterAReloadPaysTheNewLoadsCost) {
  const std::string head =
      "ID,Star,NeedItems,ExtraItemId,AttrList,AttrBuff,BuffTip\n"
      "int32,int32,list<int32>,int32,list<double>,list<double>,string\na,b,c,d,e,f,g\n,,,,,,\n";
  struct Case {
    const char* what;
    std::string reload;
    std::size_t requests;
  };
  const Case cases[] = {
      {"cheaper", head + "8,0,,0,\"101,10\",\"104,1\",\n8,1,\"40,50\",41,\"101,15\",,\n", 1},
      {"gone", head + "8,0,,0,\"101,10\",\"104,1\",\n", 0},
  };
  Bag(60, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(bed_.State().Push("WallSkinNotify", R"({"isInit": false, "infoList": [{"ID": 8, "Star": 0}]})"));
    auto dialog = OpenStarUp();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(Page(dialog->_btnGet->redDot), 0) << "60 of the first load's 100";
    const std::size_t before = Requests();
    player::LoadCsvText(config::WallSkinStarTable::Instance(), c.reload);
    EXPECT_TRUE(dialog->_btnGet->Content()->FireClick());
    bed_.State().Loop().StepFrames(3);
    ASSERT_TRUE(bed_.StepUntil([&] { return Requests() == before + c.requests; }));
    EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"));
    EXPECT_TRUE(WallTestMsg::shown.empty());
    dialog->Close();
    bed_.State().Loop().StepFrames(3);
    player::LoadCsvText(config::WallSkinStarTable::Instance(), kStars);
  }
}

TEST_F(WallStarDialogsTest, TheMilestonesListTheBuffStarsAndMarkThoseReached) {
  auto milestones = bed_.Open<WallStarActiveDialog>("WallStarActiveDialog");
  ASSERT_TRUE(milestones && milestones->_buffList);
  milestones->Assign(7);  // star 4
  // Star 0 and the star without a text are left out.
  ASSERT_EQ(milestones->_wallStarList.size(), 3u);
  const std::vector<std::pair<int, const char*>> rows{{1, "Shield"}, {1, "Thorns"}, {0, "Spikes"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto* cell = dynamic_cast<WallStarActiveItem*>(milestones->_buffList->GetItemAt(static_cast<int>(i)));
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_EQ(Page(cell->_state), rows[i].first) << i;  // the milestone at the skin's own star 4 is reached
    EXPECT_EQ(cell->_name2->Text(), rows[i].second) << i;
  }
}

// The star table loaded again while the milestones show: the list's next draw reads the new load's
// tips (star 2 renamed), and a star the reload took away keeps its line as drawn.
TEST_F(WallStarDialogsTest, TheMilestonesDrawnAfterAReloadReadTheNewRows) {
  auto milestones = bed_.Open<WallStarActiveDialog>("WallStarActiveDialog");
  ASSERT_TRUE(milestones && milestones->_buffList);
  milestones->Assign(7);
  ASSERT_EQ(milestones->_buffList->NumItems(), 3);
  player::LoadCsvText(config::WallSkinStarTable::Instance(),
                      "ID,Star,NeedItems,ExtraItemId,AttrList,AttrBuff,BuffTip\n"
                      "int32,int32,list<int32>,int32,list<double>,list<double>,string\na,b,c,d,e,f,g\n,,,,,,\n"
                      "7,0,,0,,,Base\n7,2,,0,,,Great shield\n7,4,,0,,,Thorns\n");
  milestones->_buffList->RefreshVirtualList();
  auto name = [&](int i) {
    auto* cell = dynamic_cast<WallStarActiveItem*>(milestones->_buffList->GetItemAt(i));
    return cell && cell->_name2 ? cell->_name2->Text() : std::string("<none>");
  };
  EXPECT_EQ(name(0), "Great shield");
  EXPECT_EQ(name(1), "Thorns");
  EXPECT_EQ(name(2), "Spikes") << "no row any more: the line stays as drawn";
}

}  // namespace wall_star_dialogs_test
}  // namespace home
