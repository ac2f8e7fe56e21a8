/*
 * Drives the exchange dialog and its button on a scripted wall screen with small tables loaded
 * from CSV text. The fixture logs in and opens the dialog with three recipes. The tests then push
 * counters or bag contents, refresh or step the screen, and read controller pages, texts and sent
 * requests. The weekday calculation is tested on its own, without a screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ItemForgeTable.h"
#include "config/ItemTable.h"
#include "config/WallSkinStarTable.h"
#include "data/params/HomeWall.h"
#include "home/testing/WallScreenBed.h"
#include "home/wall/ItemSelectDialog.h"
#include "home/wall/WallRefactor.h"
#include "item/UnitItem.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/TapListItem.h"
#include "widget/MoneyResWidget.h"

namespace home {
namespace wall_refactor_test {

// A missing controller gives -1, which matches no real page, so the expectation fails instead of
// the test crashing.
int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

// Recipe 21 prices item 5 in tiers (10 for 2 exchanges, 20 for 3) and gives 3 of item 6; recipe
// 22 spends item 60, a fragment of skin 7 (star 4 in the wall script), whose star 5 still needs 30.
class WallRefactorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using player::LoadCsvText;
    // Costs come in threes of item, count and exchanges at that price. The tiers of recipe 21 add
    // up to its maximum, 2 + 3 = 5. Recipe 23 has no cost at all, to cover the path without a cost
    // item.
    LoadCsvText(config::ItemForgeTable::Instance(),
                "ID,CostItems,ItemAwards,MaxTimes\nint32,list<int32>,list<int32>,int32\na,b,c,d\n,,,\n"
                "21,\"5,10,2,5,20,3\",\"6,3\",5\n22,\"60,1,99\",\"6,1\",99\n23,,\"6,1\",1\n");
    LoadCsvText(config::ItemTable::Instance(),
                "ID,Type,SubType,Value1,Icon\nint32,ItemType,ItemSubType,int32,string\na,b,c,d,e\n,,,,\n"
                "5,1,0,0,icon5\n6,1,0,0,icon6\n60,1,6051,7,icon60\n");
    // The skin already has star 4, so the 5 pieces of that row no longer count and only the 30 of
    // star 5 remain.
    LoadCsvText(config::WallSkinStarTable::Instance(),
                "ID,Star,NeedItems\nint32,int32,list<int32>\na,b,c\n,,\n7,4,\"60,5\"\n7,5,\"60,30\"\n");
    player::PlayerTestBed::LoadTexts("WallRefactorTime,{0}/{1}\n");
    ASSERT_TRUE(bed_.LogIn());
    dialog_ = bed_.Open<WallExtraGetDialog>("WallExtraGetDialog");
    ASSERT_TRUE(dialog_ && dialog_->_hadItem && dialog_->_limit && dialog_->_moneyWall && dialog_->_itemAdd);
    dialog_->Assign(0, {2, 1}, {21, 22, 23});
  }
  void TearDown() override {
    // The tables are singletons that outlive the fixture, so their rows would otherwise leak into
    // later tests.
    config::ItemForgeTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
    config::WallSkinStarTable::Instance().Unload();
  }
  // Pushes the counter as the server would. The value is the new total, not an increment: 5 after
  // 2 reads as 5/5. A failed assertion here leaves only this helper, not the calling test.
  void Used(int recipe, int times) {
    ASSERT_TRUE(bed_.State().Push("PlayerValueNotify",
                                  "{\"isInit\": false, \"infoList\": [{\"Type\": \"PlayerValueItemForge\", "
                                  "\"SubType\": " +
                                      std::to_string(recipe) + ", \"Value\": " + std::to_string(times) + "}]}"));
  }
  // Sets the owned number rather than adding to it: 30 followed by 31 leaves 31, a surplus of 1.
  void Bag(int item, int num) { ASSERT_TRUE(bed_.Bag({{item, num}})); }
  // Takes the same two steps as the selection callback, without opening the selection dialog.
  void Choose(std::int32_t recipe) {
    dialog_->_itemForgeId = recipe;
    dialog_->Refresh();
  }

  WallScreenBed bed_;
  std::shared_ptr<WallExtraGetDialog> dialog_;
};

TEST_F(WallRefactorTest, TheCostRisesByTierAndEveryTierUsedShowsTheLimit) {
  EXPECT_EQ(Page(dialog_->_hadItem), 0);
  Choose(21);
  struct Case {
    int used;
    const char* need;
    int limit;
  };
  // The cases sit on the tier boundaries: 2 exchanges use up the first tier and 5 use up both,
  // where the cost drops to 0 and the limit page appears.
  for (const Case c : {Case{0, "10", 0}, Case{2, "20", 0}, Case{5, "0", 1}}) {
    Used(21, c.used);
    dialog_->Refresh();
    SCOPED_TRACE(c.used);
    EXPECT_EQ(Page(dialog_->_hadItem), 1);
    EXPECT_EQ(dialog_->_needNum->Text(), c.need);
    EXPECT_EQ(Page(dialog_->_limit), c.limit);
    EXPECT_EQ(dialog_->_addInfo.ID(), 5);  // the limit still shows the first cost item
    EXPECT_EQ(dialog_->_times->Text(), std::to_string(c.used) + "/5");
    EXPECT_EQ(dialog_->_rewardNum->Text(), "3");
    EXPECT_FALSE(dialog_->_moneyWall->Visible());
  }
  EXPECT_EQ(dialog_->_itemProduce->itemId, 6);
  // The limit costs 0: nothing is lacking.
  EXPECT_EQ(Page(dialog_->_enough), 0);
  // Back in the second tier, so that there is a cost again which the empty bag cannot meet.
  Used(21, 2);
  dialog_->Refresh();
  EXPECT_EQ(Page(dialog_->_enough), 1);  // 20 needed, none owned
}

TEST_F(WallRefactorTest, OnlyTheSurplusOfWallFragmentsIsOffered) {
  Bag(60, 30);
  // 30 owned and 30 still needed: not offered, and dropped when chosen.
  EXPECT_EQ(dialog_->GetRefactorIdList(), (std::vector<std::int32_t>{21, 23}));
  Choose(22);
  EXPECT_EQ(dialog_->_itemForgeId, 0);
  EXPECT_EQ(Page(dialog_->_hadItem), 0);
  EXPECT_FALSE(dialog_->_moneyWall->Visible());
  // A single fragment more turns the recipe from withheld to offered.
  Bag(60, 31);
  EXPECT_EQ(dialog_->GetRefactorIdList(), (std::vector<std::int32_t>{21, 22, 23}));
  // Has to be chosen again, because the refresh without surplus reset the id to 0.
  Choose(22);
  ASSERT_EQ(dialog_->_itemForgeId, 22);
  EXPECT_TRUE(dialog_->_moneyWall->Visible());
  EXPECT_EQ(dialog_->_moneyWall->num->Text(), "1");
}

TEST_F(WallRefactorTest, TheChoiceOpensWithTheOfferedRecipesAndTheExchangeGoesToTheServer) {
  dialog_->OnOk();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "WallRefactorNull");

  // Exactly the count of the first tier, so the request is sent rather than the item source
  // opened.
  Bag(5, 10);
  dialog_->_btnChoose->FireClick();
  std::shared_ptr<ItemSelectDialog> choice;
  ASSERT_TRUE(bed_.StepUntil([&] {
    choice = ui::UIHelper::GetDialog<ItemSelectDialog>();
    // The dialog can exist before its Assign has run, so the wait also asks for a filled list.
    return choice && !choice->_itemForgeList.empty();
  }));
  EXPECT_EQ(choice->_itemForgeList, (std::vector<std::int32_t>{21, 23}));  // no surplus of item 60
  // Row 0 is recipe 21, the first one offered.
  ASSERT_TRUE(ui::testkit::TapListItem(choice->_list, 0));
  choice->ClickGet();
  EXPECT_EQ(dialog_->_itemForgeId, 21);
  EXPECT_EQ(Page(dialog_->_hadItem), 1);

  dialog_->_getBtn->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.State().Sent<pbproto::ItemForgeRequest>("ItemForgeRequest").empty(); }));
  const auto sent = bed_.State().Sent<pbproto::ItemForgeRequest>("ItemForgeRequest");
  EXPECT_EQ(sent[0].ForgeID, 21);
  EXPECT_EQ(sent[0].Times, 1);
  // The server's counter push redraws the dialog.
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog_->_times->Text() == "1/5"; }));
}

TEST_F(WallRefactorTest, TheButtonOpensFromTheLockLevelAndMarksItsWeek) {
  // The wrap receives a plain pointer, so the holder is kept for the whole test.
  auto holder = platform::UIPackage::CreateObject("Wall", "Btn_Refactor");
  auto button = ui::UIObjectWrap<platform::GButton>::Create<WallRefactorBtn>(holder.get());
  ASSERT_TRUE(button->_lock && button->_redDot);
  // Level 5 against the default lock level 500: locked, no dot, the tap only tips.
  const int lockLevel = config::ClientParameterTable::WallLockLevel;
  button->Refresh();
  EXPECT_EQ(Page(button->_lock), 0);
  EXPECT_EQ(Page(button->_redDot), 0);
  ASSERT_TRUE(button->Content()->FireClick());
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "WallRefactorLevel");
  // A tap on the locked button must not use up the mark, or the dot would be missing once the
  // button opens.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(config::ClientParameterTable::WallRefactorRedDot, 0), 0);

  // Equal to the wall's level, which checks that the lock level itself already opens the button.
  config::ClientParameterTable::WallLockLevel = 5;
  button->Refresh();
  EXPECT_EQ(Page(button->_lock), 1);
  EXPECT_EQ(Page(button->_redDot), 1);
  ASSERT_TRUE(button->Content()->FireClick());
  EXPECT_EQ(Page(button->_redDot), 0);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(config::ClientParameterTable::WallRefactorRedDot, 0), 1);
  // The exchange opens (the one already up takes the wall mode's recipes).
  std::shared_ptr<WallExtraGetDialog> opened;
  ASSERT_TRUE(bed_.StepUntil([&] {
    opened = ui::UIHelper::GetDialog<WallExtraGetDialog>();
    // The fixture's dialog is already up with a list starting at 21, so only a different first
    // recipe shows that the button's Assign has run.
    return opened && !opened->refactorList.empty() && opened->refactorList.front() != 21;
  }));
  EXPECT_EQ(opened->refactorList, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(opened->refactorType, RefactorType::Wall);
  // Drawn again from storage, to show that the dot stays off because of the stored mark and not
  // just the direct page change.
  button->Refresh();
  EXPECT_EQ(Page(button->_redDot), 0);
  config::ClientParameterTable::WallLockLevel = lockLevel;
}

TEST(WallRefactorBtnTest, TheMarkLastsUntilTheNextMonday) {
  // Sunday 0 to Saturday 6.
  const std::vector<std::int32_t> days{1, 7, 6, 5, 4, 3, 2};
  for (std::int32_t weekday = 0; weekday < 7; ++weekday) {
    EXPECT_EQ(WallRefactorBtn::DaysToMonday(weekday), days[static_cast<std::size_t>(weekday)]) << weekday;
  }
}

}  // namespace wall_refactor_test
}  // namespace home
