/*
 * Checks the cost list, the item slot and the component that resets a skeleton when it is enabled.
 * The first two share a fixture with a logged-in player whose holdings arrive by pushed
 * notifications, so the expected pages follow from known amounts. The skeleton test needs no login
 * and builds its data from a small JSON text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameAgent.h"
#include "item/BuyHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "item/testing/ItemTestBed.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "widget/CommonCostList.h"
#include "widget/SkeletonAnimationOnEnable.h"
#include "widget/UnitItemAdd.h"
#include "widget/testing/WidgetTestPackages.h"

namespace widget {
namespace {

// The player holds 5 of item 2001 and 10 diamonds (item 1).
class CostAndSlotWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    item::LoadFixtureTables();
    bed_.LogIn("t-ann");
    packages_ = std::make_unique<WidgetTestPackages>();
    bed_.Push("MoneyNotify", R"({"isInit": true, "infoList": [{"MoneyID": 1, "Amount": 10}]})");
    bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "h1", "ItemID": 2001, "Num": 5}]})");
    // The pushes take effect as the loop runs, so the tests start after the item amount can be
    // read.
    bed_.Loop().StepUntil([&] { return item::BuyHelper::GetMoneyNum(bed_.Agent(), 2001) == 5; });
  }
  void TearDown() override { item::UnloadFixtureTables(); }

  std::shared_ptr<CommonCostList> MakeCostList() {
    // The list is a child of this panel, so the fixture holds the panel while a test uses the
    // list.
    panel_ = packages_->Create("CostPanel");
    return ui::UIObjectWrap<platform::GList>::Create<CommonCostList>(panel_->GetChild("list"));
  }
  static platform::GComponent* Cell(CommonCostList& list, int index) { return list.Content()->GetItemAt(index)->AsCom(); }

  item::ItemTestBed bed_;
  std::unique_ptr<WidgetTestPackages> packages_;
  std::shared_ptr<platform::GComponent> panel_;
};

TEST_F(CostAndSlotWidgetsTest, CostCellsShowEachPairAndMarkWhatThePlayerCannotPay) {
  auto list = MakeCostList();
  ASSERT_NE(list->Content(), nullptr);
  // Five values: two pairs, the trailing 7 ignored.
  const std::vector<std::int32_t> costs{2001, 5, 1, 11, 7};
  list->Assign(&costs);
  ASSERT_EQ(list->Content()->NumItems(), 2);
  struct Case {
    int cell;
    const char* icon;
    const char* text;
    int page;
  };
  // Cell 0 needs 5 of item 2001 and the player has 5, which is enough; cell 1 needs 11 diamonds
  // against 10 held, so it shows page 1.
  for (const Case c : {Case{0, "icon/herb", "5", 0}, Case{1, "icon/diamond", "11", 1}}) {
    platform::GComponent* cell = Cell(*list, c.cell);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(platform::AsType<platform::GLoader>(cell->GetChild("icon"))->Url(), c.icon) << c.cell;
    EXPECT_EQ(platform::AsType<platform::GTextField>(cell->GetChild("title"))->Text(), c.text) << c.cell;
    EXPECT_EQ(cell->GetController("state")->SelectedIndex(), c.page) << c.cell;
  }
  // One short of the need: page 1; an item without a row shows no icon.
  const std::vector<std::int32_t> shortOne{2001, 6, 999999, 1};
  list->Assign(&shortOne);
  // 6 needed against 5 held.
  EXPECT_EQ(Cell(*list, 0)->GetController("state")->SelectedIndex(), 1);
  EXPECT_EQ(platform::AsType<platform::GLoader>(Cell(*list, 1)->GetChild("icon"))->Url(), "");
  // Null clears the cells left by the call before.
  list->Assign(nullptr);
  EXPECT_EQ(list->Content()->NumItems(), 0);
}

TEST_F(CostAndSlotWidgetsTest, TheItemSlotShowsItsItemOnceSetAndForwardsTaps) {
  // Both classes are registered before the button is created, as the casts and the bound item
  // below depend on objects of these classes being made.
  item::UnitItem::Register("ui://Widgets/AddItemCell");
  UnitItemAdd::Register("ui://Widgets/ItemAddBtn");
  auto made = platform::UIPackage::CreateObject("Widgets", "ItemAddBtn");
  auto* slot = dynamic_cast<UnitItemAdd*>(made.get());
  ASSERT_NE(slot, nullptr);
  ASSERT_NE(slot->_state, nullptr);
  ASSERT_NE(slot->_item, nullptr);
  EXPECT_TRUE(slot->FireClick());  // no action yet: nothing happens

  int taps = 0;
  slot->SetAddClick([&] { ++taps; });
  slot->SetAddClick([&] { taps += 10; });  // replaces the first
  slot->FireClick();
  // A result of 11 would mean that both actions ran.
  EXPECT_EQ(taps, 10);

  // Id 0 stands for an empty slot: page 0 and no item; the real id afterwards switches to page 1
  // and fills the cell.
  slot->SetItem(0);
  EXPECT_EQ(slot->_state->SelectedIndex(), 0);
  EXPECT_EQ(slot->_item->itemId, 0);
  slot->SetItem(2001);
  EXPECT_EQ(slot->_state->SelectedIndex(), 1);
  EXPECT_EQ(slot->_item->itemId, 2001);
  EXPECT_EQ(slot->_item->icon->Url(), "icon/herb");
}

TEST(SkeletonAnimationOnEnableTest, EveryEnableRebuildsTheSkeletonFromItsData) {
  auto data = platform::SkeletonData::FromJson(
      R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}], "skins": ["default", "gold"],
          "animations": {"idle": {"duration": 1.0}}})",
      "fx_SkeletonData");
  ASSERT_NE(data, nullptr);
  platform::TestPlayer player;
  auto* go = platform::GameObject::Create("fx_reset");
  auto* skeleton = go->AddComponent<platform::SkeletonComponent>(data);
  // Switched off before the reset component is added, so that its enable comes with the later
  // SetActive(true), when the skeleton pointer and the changes to undo are in place.
  go->SetActive(false);
  auto* reset = go->AddComponent<SkeletonAnimationOnEnable>();
  reset->_skeletonAnimation = skeleton;
  skeleton->loop = true;
  skeleton->SetAnimationName("idle");
  // Animation, bone position and skin are all moved off their initial values, so the checks can
  // tell a rebuilt skeleton from an untouched one.
  skeleton->skeleton().FindBone("arm")->x = 4;
  ASSERT_TRUE(skeleton->skeleton().SetSkin("gold"));

  go->SetActive(true);
  EXPECT_EQ(skeleton->AnimationName(), "");
  // The JSON gives the arm no position, so a rebuilt bone is back at 0 instead of 4.
  EXPECT_FLOAT_EQ(skeleton->skeleton().FindBone("arm")->x, 0);
  EXPECT_NE(skeleton->skeleton().Skin(), "gold");

  // Without a skeleton set, enabling does nothing.
  auto* bare = platform::GameObject::Create("fx_bare");
  // The same order as above, so that the enable under test is the explicit one, here with no
  // skeleton pointer set.
  bare->SetActive(false);
  bare->AddComponent<SkeletonAnimationOnEnable>();
  bare->SetActive(true);
  // The test made both objects itself and removes them here, so they do not stay behind for later
  // tests.
  platform::Object::Destroy(go);
  platform::Object::Destroy(bare);
}

}  // namespace
}  // namespace widget
