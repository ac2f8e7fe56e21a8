#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/ItemTable.h"
#include "config/SkillTable.h"
#include "config/WallSkinStarTable.h"
#include "config/WallSkinTable.h"
#include "config/rules/Home.h"
#include "home/testing/WallScreenBed.h"
#include "home/wall/WallSkillSelectDialog.h"
#include "home/wall/WallSkinStarDialog.h"
#include "home/wall/WallStarDialogs.h"
#include "net/messages/wall.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapListItem.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/UnitConsumeAsset.h"

namespace home {
namespace wall_skin_star_dialog_test {

int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

// The wall script: skin 7 worn at star 4, skin 8 at star 0, skin 9 with star -1 (not owned),
// season 1. Skin 8 is the default skin here; skin 11 belongs to season 9.
class WallSkinStarDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using player::LoadCsvText;
    LoadCsvText(config::WallSkinTable::Instance(),
                "ID,Name,Quality,Season,SkillID,ShowModel\nint32,string,int32,int32,list<int32>,string\na,b,c,d,e,f\n,,,,,\n"
                "7,Gold,5,1,\"70,71\",ui://Wall/ModelBox\n8,Ice,4,1,\"80\",\n9,Fire,3,1,,\n10,Wood,2,1,,\n"
                "11,Star,5,9,,\n12,Clay,2,0,,\n");
    LoadCsvText(config::WallSkinStarTable::Instance(),
                "ID,Star,NeedItems,ExtraItemId,AttrList,BuffTip\nint32,int32,list<int32>,int32,list<double>,string\n"
                "a,b,c,d,e,f\n,,,,,\n"
                "7,4,,0,\"101,50,102,5\",\n7,5,\"40,100\",41,\"101,60\",Sharper\n8,0,,0,,\n8,1,\"40,1\",0,,\n"
                "10,0,\"40,5\",0,,\n10,1,\"40,5\",0,,\n");
    LoadCsvText(config::ItemTable::Instance(),
                "ID,Type,Name,Icon\nint32,ItemType,string,string\na,b,c,d\n,,,\n40,1,Shard,icon40\n41,1,Universal,icon41\n");
    LoadCsvText(config::SkillTable::Instance(), "ID,Name\nint32,string\na,b\n,\n71,Glint\n");
    savedDefault_ = config::ParameterTable::DefaultWallSkin;
    config::ParameterTable::DefaultWallSkin = 8;
    ASSERT_TRUE(bed_.LogIn());
  }
  void TearDown() override {
    config::ParameterTable::DefaultWallSkin = savedDefault_;
    for (auto* t :
         std::initializer_list<data::Table<>*>{&config::WallSkinTable::Instance(), &config::WallSkinStarTable::Instance(),
                                               &config::ItemTable::Instance(), &config::SkillTable::Instance()}) {
      t->Unload();
    }
  }
  void Bag(int shards, int universal) { ASSERT_TRUE(bed_.Bag({{40, shards}, {41, universal}})); }
  std::vector<std::int32_t> Order() const {
    std::vector<std::int32_t> out;
    for (std::int32_t id : screen_->_wallSkins) out.push_back(id);
    return out;
  }
  std::size_t Requests() { return bed_.State().Sent<pbproto::WallRequest>("WallRequest").size(); }

  WallScreenBed bed_;
  std::int32_t savedDefault_ = 0;
  std::shared_ptr<WallSkinStarDialog> screen_;
};

TEST_F(WallSkinStarDialogTest, OwnedSkinsComeFirstByQualityAndTheWornSkinIsSelected) {
  Bag(0, 0);
  screen_ = bed_.Open<WallSkinStarDialog>("WallSkinStarDialog");
  ASSERT_TRUE(screen_ && screen_->_wallList && screen_->_cost && screen_->_upBtn && screen_->_skill);
  // Owned 8 (quality 4) and 7 (5), then 10 and 12 (both 2, in table order) and 9 (3); 11's season is not reached.
  EXPECT_EQ(Order(), (std::vector<std::int32_t>{8, 7, 10, 12, 9}));
  EXPECT_EQ(screen_->_selectIndex, 1);
  EXPECT_EQ(screen_->_wallList->SelectedIndex(), 1);
  EXPECT_EQ(screen_->_curWallSkinId, 7);
  EXPECT_EQ(Page(screen_->_state), 3);  // worn
  EXPECT_EQ(Page(screen_->_maxStar), 0);
  EXPECT_EQ(screen_->_skillId, 71);  // star 4 beyond the list: the last skill
  EXPECT_EQ(screen_->_skillName->Text(), "Glint");
  ASSERT_EQ(screen_->_attrList->NumItems(), 2);
  EXPECT_EQ(Page(screen_->_nextTip), 1);
  EXPECT_EQ(screen_->_desc->Text(), "Sharper");
  EXPECT_TRUE(screen_->_cost->visible());
  EXPECT_EQ(Page(screen_->_upBtn->redDot), 0);  // 0 of 100
  auto* cell = dynamic_cast<WallSkinItem*>(screen_->_wallList->GetItemAt(1));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(Page(cell->_wear), 1);
  EXPECT_EQ(Page(dynamic_cast<WallSkinItem*>(screen_->_wallList->GetItemAt(3))->_state), 1);  // 12 not owned

  // The default skin: no star-up, no cost, never the max page.
  screen_->_leftBtn->FireClick();
  EXPECT_EQ(screen_->_curWallSkinId, 8);
  EXPECT_EQ(Page(screen_->_isDefault), 1);
  EXPECT_FALSE(screen_->_upBtn->visible());
  EXPECT_FALSE(screen_->_cost->visible());
  EXPECT_EQ(Page(screen_->_maxStar), 0);
  EXPECT_EQ(Page(screen_->_state), 1);
  EXPECT_FALSE(screen_->_leftBtn->Visible());
  EXPECT_EQ(screen_->_wallList->SelectedIndex(), 1);  // the arrows leave the highlighted cell

  // A wear tap sends the request for the shown skin.
  screen_->_useBtn->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return Requests() == 1; }));
  EXPECT_EQ(bed_.State().Sent<pbproto::WallRequest>("WallRequest")[0].reqType, pbproto::WallRequestType::WallReqSetWallSkin);
  EXPECT_EQ(bed_.State().Sent<pbproto::WallRequest>("WallRequest")[0].wallID(), 8);
}

// The skin table loaded again between the drawing and a tap: the list's next draw reads the new
// load's names, and the selected skin the reload took away is neither worn nor detailed by a tap.
TEST_F(WallSkinStarDialogTest, ATapAfterAReloadReadsTheNewSkinRows) {
  Bag(0, 0);
  screen_ = bed_.Open<WallSkinStarDialog>("WallSkinStarDialog");
  ASSERT_TRUE(screen_ && screen_->_wallList && screen_->_useBtn);
  screen_->_leftBtn->FireClick();
  ASSERT_EQ(screen_->_curWallSkinId, 8);
  player::LoadCsvText(
      config::WallSkinTable::Instance(),
      "ID,Name,Quality,Season,SkillID,ShowModel\nint32,string,int32,int32,list<int32>,string\na,b,c,d,e,f\n,,,,,\n"
      "7,Bright gold,5,1,\"70,71\",ui://Wall/ModelBox\n9,Fire,3,1,,\n10,Wood,2,1,,\n12,Clay,2,0,,\n");
  screen_->_wallList->RefreshVirtualList();
  auto* gold = dynamic_cast<WallSkinItem*>(screen_->_wallList->GetItemAt(1));
  ASSERT_TRUE(gold && gold->_name);
  EXPECT_EQ(gold->_name->Text(), "Bright gold");
  screen_->_useBtn->FireClick();
  bed_.State().Loop().StepFrames(3);
  EXPECT_EQ(Requests(), 0u) << "skin 8 has no row any more";
}

TEST_F(WallSkinStarDialogTest, ActivationNeedsTheFirstRowsItemsAndStarUpGoesThroughTheStarDialog) {
  Bag(3, 30);
  screen_ = bed_.Open<WallSkinStarDialog>("WallSkinStarDialog");
  ASSERT_NE(screen_, nullptr);
  ASSERT_TRUE(ui::testkit::TapListItem(screen_->_wallList, 2));
  ASSERT_EQ(screen_->_curWallSkinId, 10);
  EXPECT_EQ(Page(screen_->_state), 0);
  // 3 of 5: the source opens, nothing is sent.
  screen_->_activeBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); }));
  EXPECT_EQ(Requests(), 0u);
  EXPECT_EQ(screen_->activeEffects, 0);
  Bag(80, 30);
  screen_->_activeBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return Requests() == 1; }));
  const auto sent = bed_.State().Sent<pbproto::WallRequest>("WallRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::WallRequestType::WallReqStarUp);
  EXPECT_EQ(sent[0].wallID(), 10);
  EXPECT_EQ(screen_->activeEffects, 1);  // at the tap, before the server answers

  // Skin 7: 80 of 100 with 30 extra items opens the star-up dialog for it; nothing is sent here.
  ASSERT_TRUE(ui::testkit::TapListItem(screen_->_wallList, 1));
  screen_->_upBtn->Content()->FireClick();
  std::shared_ptr<WallStarUpDialog> starUp;
  ASSERT_TRUE(bed_.StepUntil([&] {
    starUp = ui::UIHelper::GetDialog<WallStarUpDialog>();
    return starUp && starUp->_wallId == 7;
  }));
  EXPECT_EQ(Requests(), 1u);
}

TEST_F(WallSkinStarDialogTest, APushKeepsTheSelectionAndRedrawsIt) {
  Bag(100, 0);
  screen_ = bed_.Open<WallSkinStarDialog>("WallSkinStarDialog");
  ASSERT_NE(screen_, nullptr);
  EXPECT_EQ(Page(screen_->_upBtn->redDot), 1);
  ASSERT_TRUE(bed_.State().Push("WallSkinNotify", R"({"isInit": false, "infoList": [{"ID": 7, "Star": 5}]})"));
  ASSERT_TRUE(bed_.StepUntil([&] { return screen_->_curStarLevel == 5; }));
  EXPECT_EQ(screen_->_curWallSkinId, 7);
  EXPECT_EQ(Page(screen_->_maxStar), 1);
  EXPECT_FALSE(screen_->_cost->visible());
  EXPECT_EQ(Page(screen_->_nextTip), 0);
  EXPECT_EQ(Page(screen_->_upBtn->redDot), 1);  // no next row: the dots keep their state
  ASSERT_EQ(screen_->_attrList->NumItems(), 1);
}

// A star at the int's end, as the server may send it, has no next star: the skin screen and the
// star-up dialog show no cost and their buttons do nothing, instead of adding past the int.
TEST_F(WallSkinStarDialogTest, AStarAtTheIntsEndHasNoNextStar) {
  Bag(100, 0);
  screen_ = bed_.Open<WallSkinStarDialog>("WallSkinStarDialog");
  ASSERT_NE(screen_, nullptr);
  const std::int32_t top = std::numeric_limits<std::int32_t>::max();
  ASSERT_TRUE(
      bed_.State().Push("WallSkinNotify", R"({"isInit": false, "infoList": [{"ID": 7, "Star": )" + std::to_string(top) + "}]}"));
  ASSERT_TRUE(bed_.StepUntil([&] { return screen_->_curStarLevel == top; }));
  EXPECT_EQ(screen_->_star, nullptr);
  EXPECT_FALSE(screen_->_cost->visible());
  screen_->_upBtn->Content()->FireClick();
  bed_.State().Loop().StepFrames(3);
  EXPECT_EQ(ui::UIHelper::GetDialog<WallStarUpDialog>(), nullptr);

  auto starUp = bed_.Open<WallStarUpDialog>("WallStarUpDialog");
  ASSERT_NE(starUp, nullptr);
  starUp->Assign(7);
  EXPECT_EQ(starUp->NextStar(), nullptr);
  EXPECT_EQ(Page(starUp->_isMax), 1);
}

}  // namespace wall_skin_star_dialog_test
}  // namespace home
