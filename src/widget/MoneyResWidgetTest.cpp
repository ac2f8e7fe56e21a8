#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "data/params/Widget.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"
#include "widget/testing/WidgetTestPackages.h"

namespace widget {
namespace {

class MoneyResWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    item::LoadFixtureTables();
    saved_ = config::ClientParameterTable::ItemShowAdd;
    config::ClientParameterTable::ItemShowAdd = {1};
    bed_.LogIn("t-ann");
    packages_ = std::make_unique<WidgetTestPackages>();
    holder_ = packages_->Create("MoneyBar");
    bar_ = ui::UIObjectWrap<platform::GComponent>::Create<MoneyResWidget>(holder_.get());
    list_ = dynamic_cast<platform::GList*>(holder_->GetChild("list"));
  }
  void TearDown() override {
    config::ClientParameterTable::ItemShowAdd = saved_;
    item::UnloadFixtureTables();
  }
  MoneyResItem* Cell(int i) const { return dynamic_cast<MoneyResItem*>(list_->GetItemAt(i)); }

  item::ItemTestBed bed_;
  std::unique_ptr<WidgetTestPackages> packages_;
  std::shared_ptr<platform::GComponent> holder_;
  std::shared_ptr<MoneyResWidget> bar_;
  platform::GList* list_ = nullptr;
  std::vector<std::int32_t> saved_;
};

TEST_F(MoneyResWidgetTest, BarFollowsPushesAndAnimatesGains) {
  bar_->SetShowList({1, 2001});
  EXPECT_EQ(list_->NumChildren(), 0);  // no redraw until asked or a change
  bar_->Refresh(true);
  ASSERT_TRUE(Cell(0) && Cell(1));
  EXPECT_EQ(Cell(0)->num->Text(), "50");
  EXPECT_EQ(Cell(1)->num->Text(), "7");  // both Herb stacks of the bag
  EXPECT_EQ(Cell(0)->icon->Url(), "icon/diamond");
  EXPECT_EQ(Cell(0)->_addPlay->PlayCount(), 0);  // the first data never animates

  bed_.Player().WatchFrames([&] { bar_->Update(); });
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 1, "Amount": 550}]})");
  bed_.Loop().StepUntil([&] { return Cell(0) && Cell(0)->num->Text() == "550"; });
  EXPECT_EQ(Cell(0)->num->Text(), "550");
  EXPECT_EQ(Cell(0)->_numAdd->Text(), "+500");
  EXPECT_EQ(Cell(0)->_addPlay->PlayCount(), 1);
  // A loss updates the amount without an animation.
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 1, "Amount": 20}]})");
  bed_.Loop().StepUntil([&] { return Cell(0) && Cell(0)->num->Text() == "20"; });
  EXPECT_EQ(Cell(0)->num->Text(), "20");
  EXPECT_EQ(Cell(0)->_addPlay->PlayCount(), 1);
  bed_.Player().StopWatching();

  bar_->SetMax(2001, 1000);
  bar_->Refresh(true);
  EXPECT_EQ(Cell(1)->num->Text(), "MaxNum");  // no "MaxNum" row: the key

  EXPECT_FLOAT_EQ(bar_->GetIconGlobalPos(1).x, 100 + 20);
  EXPECT_FLOAT_EQ(bar_->GetIconGlobalPos(1).y, Cell(0)->Y() + 10 + 20);
  EXPECT_FLOAT_EQ(bar_->GetIconGlobalPos(7).x, 0);
  EXPECT_FLOAT_EQ(bar_->GetIconGlobalPos(7).y, 0);

  bar_->SetWidthCoef(0.5f);
  bar_->SetWidthCoef(0.5f);
  EXPECT_FLOAT_EQ(list_->Width(), 225);
  // A tap on an item that is no money cell (one code added to the list) asks for id 0: nothing.
  auto stray = std::make_shared<platform::GButton>("stray");
  list_->AddChild(stray);
  EXPECT_TRUE(stray->FireClick());
  list_->RemoveChild(stray.get());
}

// The money flights to a currency cell and to the currency bar land on the centre of the cell's
// icon: the cell's own, and the icon of the bar's cell of that id.
TEST_F(MoneyResWidgetTest, MoneyFlightsToACellAndToTheBarLandOnTheIconsCentre) {
  bar_->SetShowList({1, 2001});
  bar_->Refresh(true);
  ASSERT_TRUE(Cell(0) && Cell(1) && Cell(1)->icon);
  Cell(1)->SetXY(Cell(0)->X() + 200, Cell(0)->Y());  // the two cells apart
  auto root = std::make_shared<platform::GComponent>();
  auto content = std::make_shared<platform::GComponent>();
  root->AddChild(content);
  std::vector<platform::Vector2> landed;
  auto record = [&](platform::GObject* coin) {
    if (coin) landed.push_back({coin->X(), coin->Y()});
  };
  GTweenerTool::FlyMoneys(content, *Cell(1), 2001, 2, {0, 0}, 0.05f, 0.2f, 0, record);
  GTweenerTool::FlyMoneys(content, *bar_, 1, 1, {0, 0}, 0.05f, 0.2f, 0, record);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return landed.size() == 3; }));
  platform::GLoader* icon = Cell(1)->icon;
  const platform::Vector2 cell = GTweenerTool::LocalToGlobal(icon, {icon->Width() * 0.5f, icon->Height() * 0.5f});
  const platform::Vector2 bar = bar_->GetIconGlobalPos(1);
  ASSERT_FALSE(cell.x == bar.x && cell.y == bar.y);
  int atCell = 0, atBar = 0;
  for (const platform::Vector2& p : landed) {
    atCell += std::abs(p.x - cell.x) < 1e-3f && std::abs(p.y - cell.y) < 1e-3f;
    atBar += std::abs(p.x - bar.x) < 1e-3f && std::abs(p.y - bar.y) < 1e-3f;
  }
  EXPECT_EQ(atCell, 2);
  EXPECT_EQ(atBar, 1);
}

}  // namespace
}  // namespace widget
