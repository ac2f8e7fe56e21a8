#include "camp/buildings/SeasonCardDialog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "camp/buildings/CampServices.h"
#include "camp/testing/CampTestBed.h"
#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStoreTable.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace camp {
namespace season_card_test {

using player::LoadCsvText;

// Goods "507" (month card 31: one shown bonus of two, a daily award of five integers) and "508"
// (month card 32: every bonus hidden); the month cards answer from the sets of the fixture.
class SeasonCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    LoadCsvText(config::PayStoreTable::Instance(),
                "GoodsID,Param1,Price,PayAward\nstring,int32,int32,list<int32>\na,b,c,d\n,,,\n"
                "507,31,30,1;100;2;5\n508,32,98,3;1\n");
    LoadCsvText(config::MonthCardTable::Instance(), "ID,Award\nint32,list<int32>\na,b\n,\n31,1;10;2;1;3\n32,4;4\n");
    LoadCsvText(config::MonthCardAdditionTable::Instance(),
                "ID,Desc,StateShow\nint32,string,int32\na,b,c\n,,\n31,More food,1\n31,Hidden,-1\n32,Hidden too,-1\n");
    CampTestBed::AddPackageFile("Slb_SeasonCard.json");
    RegisterSeasonCard();
    bed_.AddDialogRow("SeasonCardDialog", "SeasonCardDialog").Package = {"Slb_SeasonCard"};
    bed_.AddDialogRow("NoticeDialog", "Tip");
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<SeasonCardDialog>("SeasonCardDialog"), ui::MakeDialogType<CampTestNoticeBox>("NoticeDialog")});
    CampTestNoticeBox::titles.clear();
    CampTestNoticeBox::contents.clear();
    CampTestNoticeBox::onOk = nullptr;
    auto& s = SeasonCardServices::Get();
    s.active = [this](std::int32_t id) { return active_.count(id) > 0; };
    s.drawn = [this](std::int32_t id) { return drawn_.count(id) > 0; };
    s.rewardEnded = [this] { return ended_; };
    s.cardsChanged = [this] { return changed_; };
    s.buyEndTime = [] { return std::int64_t{0}; };
    s.claim = [this](std::int32_t id) { claimed_.push_back(id); };
    CampServices::Get().makePay = [this](const std::string& goods) { paid_.push_back(goods); };
  }
  void TearDown() override {
    for (const char* name : {"SeasonCardDialog", "NoticeDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    SeasonCardServices::Reset();
    CampServices::Reset();
    config::PayStoreTable::Instance().Unload();
    config::MonthCardTable::Instance().Unload();
    config::MonthCardAdditionTable::Instance().Unload();
  }
  std::shared_ptr<SeasonCardDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<SeasonCardDialog>("SeasonCardDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(1);
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  void Changed() {
    changed_ = true;
    bed_.Loop().StepFrames(1);
    changed_ = false;
  }
  static int Page(const std::shared_ptr<SeasonBoxBtn>& box) { return box->_state->SelectedIndex(); }

  CampTestBed bed_;
  std::set<std::int32_t> active_;
  std::set<std::int32_t> drawn_;
  bool ended_ = false;
  bool changed_ = false;
  std::vector<std::int32_t> claimed_;
  std::vector<std::string> paid_;
};

// The cards, their bonus rows (none when every row is hidden) and the pages that follow the
// month card records.
TEST_F(SeasonCardTest, TheCardsFollowTheMonthCardRecords) {
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_normal && dialog->_adv && dialog->_active);
  EXPECT_EQ(dialog->_normal->_monthCardId, 31);
  EXPECT_EQ(dialog->_normal->_list->NumItems(), 1);
  auto* row = dynamic_cast<platform::GComponent*>(dialog->_normal->_list->GetChildAt(0));
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(row->GetChild("title"))->Text(), "More food");
  EXPECT_EQ(row->GetController("state")->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_adv->_list->NumItems(), 0);
  EXPECT_FALSE(dialog->_tip->Visible());
  EXPECT_EQ(dialog->_active->SelectedIndex(), 0);
  EXPECT_EQ(Page(dialog->_normal->_boxDaily), 0);
  active_ = {31, 32};
  Changed();
  EXPECT_EQ(dialog->_active->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_normal->_buyState->SelectedIndex(), 1);
  EXPECT_EQ(Page(dialog->_normal->_boxBuy), 2);
  EXPECT_EQ(Page(dialog->_normal->_boxDaily), 1);
  // Claimable: the tap claims; drawn: it previews the award instead.
  dialog->_normal->OnDaily();
  EXPECT_EQ(claimed_, (std::vector<std::int32_t>{31}));
  drawn_ = {31, 32};
  Changed();
  EXPECT_EQ(Page(dialog->_normal->_boxDaily), 2);
  EXPECT_EQ(Page(dialog->_adv->_boxDaily), 2);
  dialog->_normal->OnDaily();
  EXPECT_EQ(claimed_.size(), 1u);
  EXPECT_TRUE(dialog->_tip->Visible());
  // Five integers of the award give two items.
  ASSERT_NE(dialog->_tip->_listList, nullptr);
  EXPECT_EQ(dialog->_tip->_listList->NumItems(), 2);
}

// The card tables loaded again while the screen is open: a bonus line drawn again reads the new
// load's row (a line the new load no longer has is left as it is), and the buy box's preview
// reads the new load's store award.
TEST_F(SeasonCardTest, ALineOrPreviewAfterAReloadReadsTheNewRows) {
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_normal && dialog->_normal->_list && dialog->_tip);
  const auto title = [&] {
    auto* row = dynamic_cast<platform::GComponent*>(dialog->_normal->_list->GetChildAt(0));
    auto* text = row ? dynamic_cast<platform::GTextField*>(row->GetChild("title")) : nullptr;
    return text ? text->Text() : std::string("<none>");
  };
  ASSERT_EQ(title(), "More food");
  const std::string head = "ID,Desc,StateShow\nint32,string,int32\na,b,c\n,,\n";
  LoadCsvText(config::MonthCardAdditionTable::Instance(), head + "31,Much more food,1\n31,Hidden,-1\n");
  dialog->_normal->_list->RefreshVirtualList();
  EXPECT_EQ(title(), "Much more food");
  LoadCsvText(config::MonthCardAdditionTable::Instance(), head + "32,Hidden too,-1\n");
  dialog->_normal->_list->RefreshVirtualList();
  EXPECT_EQ(title(), "Much more food") << "gone from the new load: left as it was";

  LoadCsvText(config::PayStoreTable::Instance(),
              "GoodsID,Param1,Price,PayAward\nstring,int32,int32,list<int32>\na,b,c,d\n,,,\n"
              "507,31,30,1;100\n508,32,98,3;1\n");
  ASSERT_TRUE(dialog->_normal->_boxBuy && dialog->_normal->_boxBuy->Content());
  dialog->_normal->_boxBuy->Content()->FireClick();
  ASSERT_TRUE(dialog->_tip->Visible());
  ASSERT_NE(dialog->_tip->_listList, nullptr);
  EXPECT_EQ(dialog->_tip->_listList->NumItems(), 1) << "the new load's award of one item";
}

// While the reward window runs a buy starts the purchase at once; once it has ended (the season
// activity not running) every buy asks first, and only the confirmation buys.
TEST_F(SeasonCardTest, BuyingAsksFirstOnceTheWindowHasEnded) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->_normal->OnBuy();
  EXPECT_EQ(paid_, (std::vector<std::string>{"507"}));
  ended_ = true;
  Changed();
  EXPECT_EQ(dialog->_normal->_limit->SelectedIndex(), 1);
  dialog->_adv->OnBuy();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(paid_.size(), 1u);
  ASSERT_EQ(CampTestNoticeBox::contents.size(), 1u);
  EXPECT_EQ(CampTestNoticeBox::contents[0], "SeasonCardMaxTip");
  EXPECT_EQ(CampTestNoticeBox::titles[0], "BuyCommonTitle");
  ASSERT_TRUE(CampTestNoticeBox::onOk);
  CampTestNoticeBox::onOk();
  EXPECT_EQ(paid_, (std::vector<std::string>{"507", "508"}));
  // The purchase preview shows the goods' award.
  dialog->_adv->OnBuyShow();
  EXPECT_TRUE(dialog->_tip->Visible());
  EXPECT_EQ(dialog->_tip->_listList->NumItems(), 1);
}

}  // namespace season_card_test
}  // namespace camp
