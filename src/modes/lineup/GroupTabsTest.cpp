// The plan tabs' drag and the seat cell with a hero model, over the line-up package.
#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroTestBed.h"
#include "modes/lineup/GroupTabs.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/messages/enums.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Touches.h"
#include "platform/uitk/UIPackage.h"

namespace modes {
namespace {

using HT = hero::HeroTestBed;

class GroupTabsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HT::LoadHeroes("101,1,0,3,6,1,,A,,,\n102,2,0,3,6,1,,B,,,\n");
    bed_.LogIn();
    bed_.Modes().Push("PlanNotify", R"({"isInit": true, "infoList": [
        {"PlanID": 5, "HeroUidList": ["a", "", "", "", ""], "WallSkillList": [0, 0, 0]},
        {"PlanID": 12, "HeroUidList": ["b", "", "", "", ""], "WallSkillList": [0, 0, 0]}]})");
    root_ = platform::UIPackage::CreateObjectFromURL("ui://Group/TabsTest");
    ASSERT_NE(root_, nullptr);
    for (const char* name : {"tab1", "tab2", "tab3"}) {
      tabs_.push_back(dynamic_cast<GroupTab*>(root_->AsCom()->GetChild(name)));
      ASSERT_NE(tabs_.back(), nullptr);
    }
    area_.BindComponent(tabs_, {pbproto::PlanDefine::PlanDefineArena, pbproto::PlanDefine::PlanDefineBabelTower1,
                                pbproto::PlanDefine::PlanDefineBabelTower2});
    area_.Init(nullptr);
  }
  // Drags tab `index` by its handle so that the tab's left edge lands at x, then lets go.
  void DragTabTo(int index, float x) {
    GroupTab* tab = tabs_[static_cast<std::size_t>(index)];
    tab->switchbtn->StartDrag(0);
    // The handle's drop point in the tab, so that the tab follows to x.
    const float pointer = x - (tab->Width() / 2 - tab->btnPos.x - tab->switchbtn->Width() / 2);
    tab->switchbtn->DragTo(pointer - tab->X(), tab->switchbtn->Y());
    EXPECT_FLOAT_EQ(tab->X(), x);
    EXPECT_FLOAT_EQ(tab->ScaleX(), 1.1f);
    tab->switchbtn->EndDrag();
  }
  ModeScreensBed bed_;
  std::shared_ptr<platform::GObject> root_;
  std::vector<GroupTab*> tabs_;
  GroupTabOpeArea area_;
};

TEST_F(GroupTabsTest, ATabDroppedOnAnotherSwapsTheTwoPlans) {
  EXPECT_EQ(tabs_[0]->switch_->SelectedIndex(), 1);
  // Between the second and the third tab: nothing.
  DragTabTo(0, 375);
  EXPECT_EQ(area_.hitIndex, -1);
  EXPECT_FLOAT_EQ(tabs_[0]->X(), 0);
  // On the second tab.
  DragTabTo(0, 250);
  EXPECT_EQ(area_.hitIndex, 1);
  EXPECT_FLOAT_EQ(tabs_[0]->X(), 0);
  EXPECT_FLOAT_EQ(tabs_[0]->ScaleX(), 1);
  bed_.Modes().Hero().WaitRequests("ChampRoundPlanSaveRequest", 1);
  auto saves = bed_.Modes().Hero().Requests<pbproto::ChampRoundPlanSaveRequest>("ChampRoundPlanSaveRequest");
  ASSERT_EQ(saves.size(), 1u);
  ASSERT_EQ(saves[0].PlanInfList.size(), 2u);
  EXPECT_EQ(saves[0].PlanInfList[0].PlanID, 5);
  EXPECT_EQ(saves[0].PlanInfList[0].HeroUidList.front(), "b");
  EXPECT_EQ(saves[0].PlanInfList[1].PlanID, 12);
  EXPECT_EQ(saves[0].PlanInfList[1].HeroUidList.front(), "a");
}

// A finger's drag in several moves: the tab follows its handle, and the handle follows the finger on
// the stage while its tab moves under it, so the tab lands on the one whose handle it reached.
TEST_F(GroupTabsTest, AFingerDraggingAHandleOntoAnotherTabsHandleSwapsTheTwoPlans) {
  platform::GObject& handle = *tabs_[0]->switchbtn;
  platform::GObject& other = *tabs_[1]->switchbtn;
  const auto [x, y] = platform::touch::Centre(handle);
  const auto [tx, ty] = platform::touch::Centre(other);
  platform::touch::Down(handle, x, y);
  for (int step = 1; step <= 6; ++step) platform::touch::MoveTo(handle, x + (tx - x) * static_cast<float>(step) / 6, y);
  // The tab keeps to the finger (no drift from its own moves): lifted over the second tab.
  EXPECT_GT(tabs_[0]->X() + tabs_[0]->Width() / 2, tabs_[1]->X());
  EXPECT_LT(tabs_[0]->X() + tabs_[0]->Width() / 2, tabs_[1]->X() + tabs_[1]->Width());
  platform::touch::Up(handle, tx, ty, &other);
  EXPECT_EQ(area_.hitIndex, 1);
  EXPECT_FLOAT_EQ(tabs_[0]->X(), 0);
  bed_.Modes().Hero().WaitRequests("ChampRoundPlanSaveRequest", 1);
  auto saves = bed_.Modes().Hero().Requests<pbproto::ChampRoundPlanSaveRequest>("ChampRoundPlanSaveRequest");
  ASSERT_EQ(saves.size(), 1u);
  ASSERT_EQ(saves[0].PlanInfList.size(), 2u);
  EXPECT_EQ(saves[0].PlanInfList[0].HeroUidList.front(), "b");
  EXPECT_EQ(saves[0].PlanInfList[1].HeroUidList.front(), "a");
}

TEST_F(GroupTabsTest, TheSeatCellShowsItsHeroAndReportsTaps) {
  bed_.Modes().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 1, 100) + "]}");
  auto cellObj = platform::UIPackage::CreateObjectFromURL("ui://Group/Unit_RoleLevel");
  auto* cell = dynamic_cast<RoleLevel*>(cellObj.get());
  ASSERT_NE(cell, nullptr);
  std::vector<std::pair<std::string, std::int32_t>> rendered, tapped;
  cell->OnRenderHero = [&](RoleLevel&, const std::string& uid, std::int32_t seat) { rendered.emplace_back(uid, seat); };
  cell->OnClickHero = [&](const std::string& uid, std::int32_t seat) { tapped.emplace_back(uid, seat); };
  cell->SetInfo(nullptr, 2);
  EXPECT_EQ(cell->hide->SelectedIndex(), 1);
  EXPECT_FALSE(cell->Touchable());
  // An empty seat takes no tap.
  ASSERT_NE(cell->select, nullptr);
  EXPECT_FALSE(cell->select->FireClick());
  EXPECT_TRUE(tapped.empty());
  HeroRef hero = bed_.Agent().Get<hero::HeroData>().heroList.front();
  cell->SetInfo(hero, 3);
  EXPECT_TRUE(cell->Touchable());
  EXPECT_EQ(cell->icon->Url(), "ui://Common/icon_Race_01");
  ASSERT_TRUE(bed_.StepUntil([&] { return cell->hide->SelectedIndex() == 0; }));
  EXPECT_TRUE(cell->modelLoader->FireClick());
  EXPECT_EQ(rendered, (std::vector<std::pair<std::string, std::int32_t>>{{"", 2}, {"a", 3}}));
  EXPECT_EQ(tapped, (std::vector<std::pair<std::string, std::int32_t>>{{"a", 3}}));
}

}  // namespace
}  // namespace modes
