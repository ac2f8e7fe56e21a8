// The line-up report and the adventure's feature button on the node-path test bed against the
// local game server: the number of heroes required, one entry per hero id, race tabs, choosing
// all at once, the report in the order chosen; the button's boss state pages and countdown.
#include "activity/adventure/nodepath/SaveAQiuHeroSelectDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/adventure/nodepath/SaveAQiuSysFuncButton.h"
#include "activity/adventure/nodepath/testing/SaveAQiuScreensBed.h"
#include "hero/ui/UnitRole.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "ui/testing/TapListItem.h"

namespace activity {
namespace save_aqiu_hero_select_test {

int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

// The player scrolls the list to the item, then taps it.
void TapItem(platform::GList* list, int index) {
  ASSERT_NE(list, nullptr);
  list->ScrollToView(index);
  ASSERT_TRUE(ui::testkit::TapListItem(list, index)) << "item " << index;
}

std::vector<std::int32_t> Listed(const SaveAQiuHeroSelectDialog& d) {
  std::vector<std::int32_t> ids;
  for (const auto& h : d.wrapInfos) ids.push_back(h.ID());
  return ids;
}

class SaveAQiuHeroSelectDialogTest : public ::testing::Test {
 protected:
  std::shared_ptr<SaveAQiuHeroSelectDialog> Open() {
    return bed_.Path().Open<SaveAQiuHeroSelectDialog>("SaveAQiuHeroSelectDialog");
  }
  SaveAQiuScreensBed bed_{{"SaveAQiuDialog", "HelpDialog"}};
};

// Twelve distinct heroes must all be chosen; thirty give twenty; the count and the choose-all
// button follow.
TEST_F(SaveAQiuHeroSelectDialogTest, TheRequiredNumberIsTwentyOrEveryDistinctHero) {
  std::string rows;
  for (int id = 201; id <= 230; ++id) rows += std::to_string(id) + ",1,1,H" + std::to_string(id) + ",h.png\n";
  SaveAQiuScreensBed::HeroRows(rows);
  struct Case {
    int distinct;
    int required;
  };
  for (const Case c : {Case{12, 12}, Case{30, 20}}) {
    SCOPED_TRACE(c.distinct);
    std::vector<SaveAQiuScreensBed::Owned> owned;
    for (int i = 0; i < c.distinct; ++i) owned.push_back({"h" + std::to_string(i), 201 + i, 100 + i});
    bed_.OwnHeroes(owned);
    auto d = Open();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->MaxNum, c.required);
    EXPECT_EQ(d->_num->Text(), "(0/" + std::to_string(c.required) + ")");
    EXPECT_EQ(d->_chooseBtn->Title(), "Choose all");
    bed_.Path().Tap(d->_chooseBtn);
    ASSERT_EQ(static_cast<int>(d->ChooseHero.size()), c.required);
    EXPECT_EQ(d->ChooseHero.front(), 200 + c.distinct) << "the strongest first";
    EXPECT_EQ(d->_chooseBtn->Title(), "Clear all");
    if (c.distinct > c.required) {
      TapItem(d->_list, c.distinct - 1);  // the weakest, not chosen
      EXPECT_EQ(static_cast<int>(d->ChooseHero.size()), c.required) << "a new hero is refused when the line-up is full";
    }
    ui::UIHelper::CloseDialog("SaveAQiuHeroSelectDialog", true);
    bed_.Loop().StepFrames(2);
  }
}

// Copies of one hero count once (the stronger copy shown); the list and the choice follow the
// report force and the race tab; choosing all works from a tab that shows only some; the report
// sends the ids in the order chosen, then the main screen opens and this screen closes.
TEST_F(SaveAQiuHeroSelectDialogTest, ALineUpIsChosenAcrossTabsAndReportedInChoiceOrder) {
  // Report forces: 104 2000 x 0.5, 101 the stronger copy 700, 103 650, 102 300 x 2.
  bed_.OwnHeroes({{"u1", 101, 500}, {"u1b", 101, 700}, {"u2", 102, 300}, {"u3", 103, 650}, {"u4", 104, 2000}});
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->MaxNum, 4);
  EXPECT_EQ(Listed(*d), (std::vector<std::int32_t>{104, 101, 103, 102}));
  EXPECT_EQ(d->wrapInfos[1].UID(), "u1b");
  auto* first = dynamic_cast<SaveAQiuChooseHero*>(d->_list->GetItemAt(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->force->Text(), "1000");

  TapItem(d->_tabList, 1);
  EXPECT_EQ(Listed(*d), (std::vector<std::int32_t>{101, 102}));
  TapItem(d->_list, 1);
  EXPECT_EQ(d->ChooseHero, (std::vector<std::int32_t>{102}));
  EXPECT_EQ(d->_num->Text(), "(1/4)");
  EXPECT_EQ(Page(dynamic_cast<SaveAQiuChooseHero*>(d->_list->GetItemAt(1))->role->_choose), 1);

  bed_.Path().Tap(d->_okBtn);
  EXPECT_EQ(bed_.Path().Tips(), std::vector<std::string>{"Choose 4 heroes"});
  EXPECT_TRUE(bed_.Path().Sent<pbproto::ActivityAQiuReportRequest>("ActivityAQiuReportRequest").empty());

  bed_.Path().Tap(d->_chooseBtn);
  EXPECT_EQ(d->ChooseHero, (std::vector<std::int32_t>{104, 101, 103, 102}));
  EXPECT_EQ(Listed(*d), (std::vector<std::int32_t>{101, 102})) << "the tab stays";
  bed_.Path().Tap(d->_chooseBtn);
  EXPECT_TRUE(d->ChooseHero.empty());

  TapItem(d->_tabList, 0);
  for (int index : {2, 0, 3, 1}) TapItem(d->_list, index);
  EXPECT_EQ(d->ChooseHero, (std::vector<std::int32_t>{103, 104, 102, 101}));
  TapItem(d->_list, 2);
  EXPECT_EQ(d->ChooseHero, (std::vector<std::int32_t>{104, 102, 101})) << "a chosen hero is taken out";
  TapItem(d->_list, 2);
  bed_.Path().Tap(d->_okBtn);
  auto sent = bed_.Path().Sent<pbproto::ActivityAQiuReportRequest>("ActivityAQiuReportRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].TplID, 23);
  EXPECT_EQ(sent[0].HeroIDList, (std::vector<std::int32_t>{104, 102, 101, 103}));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Data().info && bed_.Data().info->IsReport(); }));
  EXPECT_TRUE(NodePathTestBed::IsOpen("SaveAQiuDialog"));
  EXPECT_FALSE(NodePathTestBed::IsOpen("SaveAQiuHeroSelectDialog"));
}

// Back closes the line-up screen and the main screen under it.
TEST_F(SaveAQiuHeroSelectDialogTest, BackClosesItAndTheMainScreen) {
  bed_.OwnHeroes({{"u1", 101, 500}});
  ASSERT_TRUE(bed_.Path().Open<NodePathStandIn>("SaveAQiuDialog"));
  auto d = Open();
  ASSERT_TRUE(d);
  bed_.Path().Tap(d->_backBtn);
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(NodePathTestBed::IsOpen("SaveAQiuHeroSelectDialog"));
  EXPECT_FALSE(NodePathTestBed::IsOpen("SaveAQiuDialog"));
}

// The feature button: a dead boss page 2, a boss in battle page 0, otherwise the countdown to
// the stage's end, hidden once it runs out; outside the play window page 3 covers them.
TEST_F(SaveAQiuHeroSelectDialogTest, TheFeatureButtonFollowsTheBossAndThePlayWindow) {
  auto made = platform::UIPackage::CreateObjectFromURL(SaveAQiuSysFuncButton::kUrl);
  auto* button = dynamic_cast<SaveAQiuSysFuncButton*>(made.get());
  ASSERT_TRUE(button);
  ASSERT_TRUE(button->_time);
  constexpr std::int64_t noon = NodePathTestBed::kNoon;
  bed_.Path().SetNow(noon);
  const auto boss = [&](const char* status, std::int64_t end) {
    return bed_.Path().Deliver("ActivityBossNotify",
                               R"({"TotalDistance": 100, "BossID": 8, "NearAttackInfo": {"Pid": "", "Decoration": "",
                                                         "RegionID": 1, "Name": ""}, "NearDistance": 0, "Stage": 1, "EndTime": )" +
                                   std::to_string(end) + R"(, "BossStatus": ")" + status + "\"}");
  };
  ASSERT_TRUE(boss("BossStatusDead", noon + 60));
  button->Refresh();
  EXPECT_EQ(Page(button->timeController), 2);
  ASSERT_TRUE(boss("BossStatusInBattle", noon + 60));
  button->UpdateFromHandler();  // the Boss flag of this frame
  EXPECT_EQ(Page(button->timeController), 0);
  ASSERT_TRUE(boss("BossStatusNone", noon + 60));
  button->UpdateFromHandler();
  EXPECT_EQ(Page(button->timeController), 1);
  EXPECT_TRUE(button->_time->Content()->Visible());
  const std::string shown = button->_time->Content()->Text();
  EXPECT_FALSE(shown.empty());
  bed_.Loop().StepFrames(1);
  button->UpdateFromHandler();
  EXPECT_EQ(button->_time->Content()->Text(), shown) << "a later frame of the same second keeps the countdown";
  bed_.Path().SetNow(noon + 61);
  button->UpdateFromHandler();
  EXPECT_FALSE(button->_time->Content()->Visible()) << "the countdown hides itself at zero";
  bed_.Path().SetNow(NodePathTestBed::kMidnight + 23 * 3600);
  button->UpdateFromHandler();
  EXPECT_EQ(Page(button->timeController), 3);
}

}  // namespace save_aqiu_hero_select_test
}  // namespace activity
