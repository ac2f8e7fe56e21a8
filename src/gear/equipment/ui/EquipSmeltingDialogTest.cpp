#include "core/GameAgent.h"
#include "gear/equipment/ui/EquipSmeltingDialog.h"

#include <gtest/gtest.h>

#include "config/ItemForgeTable.h"
#include "config/ItemTable.h"
#include "data/params/GearEquipment.h"
#include "gear/equipment/EquipData.h"
#include "gear/testing/EquipScreenBed.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {
namespace {

// The recipe chooser as the player sees it: what it was given, and a choice.
class TestItemSelect : public ui::UIDialog, public IItemSelectDialog {
 public:
  std::string BindClassName() const override { return "ItemSelectDialog"; }
  // Keeps the arguments for the test to check. The parameter names current and reverse hide the
  // fields, hence this->.
  void Assign(const std::vector<std::int32_t>& list, std::function<void(std::int32_t)> ok, std::int32_t current,
              bool reverse) override {
    items = list;
    onOk = std::move(ok);
    this->current = current;
    this->reverse = reverse;
  }
  // Answers first and closes after, so the callback runs while the chooser is still open.
  void Choose(std::int32_t id) {
    if (onOk) onOk(id);
    Close();
  }
  std::vector<std::int32_t> items;
  std::function<void(std::int32_t)> onOk;
  std::int32_t current = -1;
  bool reverse = false;
};

// Holds the bed and the tables the tests share. TearDown also clears the recipe id list, which is
// static and would otherwise keep its ids for later tests.
class EquipSmeltingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two placeholders take the uses and MaxTimes, so recipe 7 starts as "0/10 used".
    player::PlayerTestBed::LoadTexts("WallRefactorTime,{0}/{1} used\nWallRefactorNull,choose a recipe\n");
    // Recipe 7: 5 smelts at 10 of item 101, then 5 at 20; 8 has no cost; 9 has no row.
    player::LoadCsvText(config::ItemForgeTable::Instance(),
                        "ID,CostItems,ItemAwards,MaxTimes,Desc\nint32,list<int32>,list<int32>,int32,string\n"
                        "a,b,c,d,e\n,,,,\n7,\"101,10,5,101,20,5\",\"102,3\",10,x\n8,,\"102,1\",1,y\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n8,1,plus\n101,1,ore\n102,1,bar\n");
    // Two of the three ids are there to be filtered out, leaving 7 alone in the chooser.
    config::ClientParameterTable::EquipAwakeRefactorId = {9, 8, 7};
    // The dialog is opened by name, which needs both a template row and a registered class.
    bed_.AddRow("ItemSelectDialog", "Empty");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<TestItemSelect>("ItemSelectDialog")});
    bed_.LogIn();
  }
  void TearDown() override {
    config::ItemForgeTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
    config::ClientParameterTable::EquipAwakeRefactorId.clear();
  }
  // Sets the uses of recipe 7, the SubType, to n as a total and not as an increase. The frame
  // stepped afterwards lets OnUpdate see the dirty data and refresh the screen.
  void Used(int n) {
    bed_.Push("PlayerValueNotify",
              "{\"isInit\": false, \"infoList\": [{\"Type\": 156, \"SubType\": 7, \"Value\": " + std::to_string(n) + "}]}");
    bed_.StepFrames(1);
  }
  // Sets the owned amount of item 101, which both tiers of recipe 7 cost.
  void Owned(int n) {
    bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [{\"ItemUid\": \"o\", \"ItemID\": 101, \"Num\": " +
                                std::to_string(n) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}]}");
    bed_.StepFrames(1);
  }

  EquipScreenBed bed_;
};

// The cases sit on both sides of each edge: 4 and 5 around the end of the first tier, 9 and 10
// around the end of the second. 12 shows that going past the last sum still gives no tier.
TEST_F(EquipSmeltingTest, TheCostRisesByTierAndTheLimitFollowsTheLastOne) {
  struct Case {
    std::int64_t used;
    std::optional<std::int32_t> count;
  } cases[] = {{0, 10}, {4, 10}, {5, 20}, {9, 20}, {10, std::nullopt}, {12, std::nullopt}};
  const std::vector<std::int32_t> costs = {101, 10, 5, 101, 20, 5};
  for (const Case& c : cases) {
    auto tier = EquipSmeltingDialog::CurrentTier(costs, c.used);
    ASSERT_EQ(tier.has_value(), c.count.has_value()) << c.used;
    if (tier) {
      EXPECT_EQ(tier->count, *c.count) << c.used;
    }
  }
  EXPECT_FALSE(EquipSmeltingDialog::CurrentTier({101, 10}, 0));  // a short triple is no tier
}

// One dialog goes through every state in turn, and the request count carries over: it must reach 1
// at the first smelt and stay there through the shortage and the limit.
TEST_F(EquipSmeltingTest, NoRecipeTipsThenAChosenRecipeShowsItsTierAndSmelts) {
  auto d = bed_.Open<EquipSmeltingDialog>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->limit->SelectedIndex(), 1);
  EXPECT_EQ(d->hadItem->SelectedIndex(), 0);
  EXPECT_FALSE(d->moneyWall->Visible());
  EquipScreenBed::Tap(d->getBtn->Content());
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "choose a recipe");

  EquipScreenBed::Tap(d->btnChoose);
  std::shared_ptr<TestItemSelect> chooser;
  // The dialog can be found before it has been given its arguments, so the wait also asks for the
  // callback.
  ASSERT_TRUE(bed_.StepUntil([&] {
    return (chooser = std::dynamic_pointer_cast<TestItemSelect>(ui::UIDialogManager::Instance().GetDialog("ItemSelectDialog"))) &&
           chooser->onOk;
  }));
  EXPECT_EQ(chooser->items, (std::vector<std::int32_t>{7}));  // 9 has no row, 8 no cost
  EXPECT_TRUE(chooser->reverse);
  // No recipe has been chosen yet, so the id passed along is still 0.
  EXPECT_EQ(chooser->current, 0);
  chooser->Choose(7);

  Owned(15);
  // Owned 15 covers the first tier's 10, so the limit and enough controllers both stand on page 0.
  EXPECT_EQ(d->hadItem->SelectedIndex(), 1);
  EXPECT_EQ(d->limit->SelectedIndex(), 0);
  EXPECT_EQ(d->needNum->Text(), player::UITextHelper::GetMoney(std::int64_t{10}));
  EXPECT_EQ(d->times->Text(), "0/10 used");
  EXPECT_EQ(d->enough->SelectedIndex(), 0);
  EquipScreenBed::Tap(d->getBtn->Content());
  ASSERT_TRUE(bed_.WaitRequests("ItemForgeRequest", 1));
  auto sent = bed_.Requests<pbproto::ItemForgeRequest>("ItemForgeRequest");
  EXPECT_EQ(sent[0].ForgeID, 7);
  EXPECT_EQ(sent[0].Times, 1);

  // Five uses later the shown tier costs 20: 15 owned is short, the button opens the source.
  Used(5);
  EXPECT_EQ(d->needNum->Text(), player::UITextHelper::GetMoney(std::int64_t{20}));
  EXPECT_EQ(d->enough->SelectedIndex(), 1);
  EquipScreenBed::Tap(d->getBtn->Content());
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIHelper::GetDialog<item::ItemSourceDialog>() != nullptr; }));
  EXPECT_EQ(bed_.RequestCount("ItemForgeRequest"), 1u);

  // Every tier used: the limit page, cost 0, and the button sends nothing.
  Used(10);
  EXPECT_EQ(d->limit->SelectedIndex(), 1);
  EXPECT_EQ(d->needNum->Text(), player::UITextHelper::GetMoney(std::int64_t{0}));
  EquipScreenBed::Tap(d->getBtn->Content());
  // Nothing is expected to arrive, so there is no condition to wait for; a few frames give a
  // wrongly sent request time to be counted.
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("ItemForgeRequest"), 1u);
}

}  // namespace
}  // namespace gear
