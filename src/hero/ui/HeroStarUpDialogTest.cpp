#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "config/CombatSkillTable.h"
#include "config/HeroAwakeTable.h"
#include "config/HeroStarTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroScreenServices.h"
#include "hero/ui/HeroStarUpDialog.h"
#include "hero/ui/SkillDetailDialog.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "player/AttrConfigHelper.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace hero {
// The star page's text of an attribute value (its list cells are drawn by the page's own renderer).
namespace detail_HeroStarUpDialog {
std::string ValueText(const player::AttrValue& v);
}  // namespace detail_HeroStarUpDialog

namespace {

using HT = HeroTestBed;

// The star-up result as the growth screens will build it, reduced to what the screen hands it.
class StarUpTestResult : public ui::UIDialog, public IRoleUpStarResultDialog {
 public:
  std::string BindClassName() const override { return "RoleUpStarResultDialog"; }
  void Assgin(const HeroWrapInfo& before, const HeroWrapInfo& after, std::function<void()>) override {
    stars = {before.Star(), after.Star()};
  }
  std::pair<int, int> stars{0, 0};
};

class HeroStarUpScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 101 starts at 5 stars (one-key allowed), 102 at 3; both rise to 16.
    HT::LoadHeroes("101,4,0,5,16,1,,Ann,,,\n102,4,0,3,16,1,,Bea,,,\n");
    player::LoadCsvText(config::HeroStarTable::Instance(),
                        "Star,SubStar,NeedItems,NeedSameHero,NeedSameRace,NeedAllRace\n"
                        "int32,int32,list<int32>,list<int32>,list<int32>,list<int32>\na,b,c,d,e,f\n,,,,,\n"
                        "5,0,,,,\n"
                        "6,0,\"7,10\",\"5,1\",\"5,1\",\n"  // from 5: a copy at 5 stars and a race hero at 5
                        "7,0,\"7,10\",,,\n"
                        "8,0,\"7,10\",\"7,1\",,\n"  // from 7: a copy at 7 stars
                        "9,0,,,\"5,1,2\",\n"        // from 8: an odd list gives no card
                        "10,0,\"9,5,7,10\",,,\n"    // from 9: item 9 is named before item 7
                        "11,0,,,,\n12,0,,,,\n13,0,,,,\n14,0,,,,\n15,0,,,,\n16,0,,,,\n");
    config::HeroStarTable::Instance().SetMaxStar(99);
    player::LoadCsvText(config::HeroAwakeTable::Instance(), "Level,NeedItems\nint32,list<int32>\nl,n\n,\n1,\"7,5\"\n");
    // Item 7 lies in the bag: the item rules count its stacks.
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\ni,t\n,\n7,1\n");
    config::HeroAwakeTable::Instance().SetMaxAwake(99);
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<StarUpTestResult>("RoleUpStarResultDialog"),
                                                       ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog")});
    bed_.AddRow("RoleUpStarResultDialog", "Empty");
    bed_.AddRow("ItemSourceDialog", "Empty");
    bed_.LogIn();
  }
  void Show(const std::string& heroes, const std::string& selectUid) {
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + heroes + "]}");
    bed_.BrowseHeroes(selectUid);
    if (!tab_) tab_ = bed_.Open<HeroStarUpDialog>();
    ASSERT_TRUE(tab_);
    tab_->Refresh();
  }
  StarUpPage& Page() { return *tab_->_starUp; }
  std::vector<pbproto::HeroStarUpRequest> Sent() { return bed_.Hero().Requests<pbproto::HeroStarUpRequest>("HeroStarUpRequest"); }

  HeroCollectionScreenBed bed_;
  std::shared_ptr<HeroStarUpDialog> tab_;
};

TEST_F(HeroStarUpScreenTest, OneKeyButtonAndPagesFollowTheStars) {
  struct Case {
    int star;
    bool oneKey;
    int page;
  };
  for (const Case& c : std::vector<Case>{{5, true, 0}, {9, false, 0}, {13, false, 0}, {14, false, 1}, {16, false, 2}}) {
    Show(HT::Hero("a", 101, c.star), "a");
    EXPECT_EQ(tab_->_oneKeyBtn->Visible(), c.oneKey) << c.star;
    EXPECT_EQ(tab_->_starupType->SelectedIndex(), c.page) << c.star;
    // Only the page of the hero's step shows (of the pages the package holds): the others hold no
    // hero and take no tap.
    const platform::GComponent* pages[] = {tab_->_starUp ? tab_->_starUp->Content() : nullptr,
                                           tab_->_starUpHL ? tab_->_starUpHL->Content() : nullptr,
                                           tab_->_starUpAwake ? tab_->_starUpAwake->Content() : nullptr};
    ASSERT_NE(pages[0], nullptr);
    for (int i = 0; i < 3; ++i) {
      if (pages[i]) {
        EXPECT_EQ(pages[i]->Visible(), i == c.page) << c.star << " page " << i;
      }
    }
  }
  Show(HT::Hero("b", 102, 5), "b");  // a hero that starts at 3 stars never gets the one-key button
  EXPECT_FALSE(tab_->_oneKeyBtn->Visible());
}

TEST_F(HeroStarUpScreenTest, StarsAndQualityShowInTheStarWidgets) {
  struct Case {
    int star, row, shown, spc, quality;
  };
  // Six stars a row; the special look from StarUpSpcBgLevel (15); quality pages from 2 stars, the
  // last plain page (3 of 5) held from 5 stars on for a hero that is not rare.
  for (const Case& c : std::vector<Case>{{3, 0, 3, 0, 1}, {7, 1, 1, 0, 3}, {16, 2, 4, 1, 3}}) {
    Show(HT::Hero("a", 101, c.star), "a");
    ASSERT_NE(tab_->_stars, nullptr);
    ASSERT_NE(tab_->_rank, nullptr);
    EXPECT_EQ(tab_->_stars->state->SelectedIndex(), c.row) << c.star;
    EXPECT_EQ(tab_->_stars->list->NumItems(), c.shown) << c.star;
    EXPECT_EQ(tab_->_stars->spc->SelectedIndex(), c.spc) << c.star;
    EXPECT_EQ(tab_->_rank->quality->SelectedIndex(), c.quality) << c.star;
  }
}

TEST_F(HeroStarUpScreenTest, CardsAndPrefillFollowTheNextStep) {
  // Candidates of the same hero at 5 stars: the weakest first; a seated copy and a 6-star copy are no candidates.
  Show(HT::Hero("a", 101, 5, 1, 900) + ", " + HT::Hero("c1", 101, 5, 0, 300) + ", " + HT::Hero("c2", 101, 5, 0, 100) + ", " +
           HT::Hero("c3", 101, 5, 2, 50) + ", " + HT::Hero("c4", 101, 6, 0, 10) + ", " + HT::Hero("r", 102, 5),
       "a");
  ASSERT_EQ(Page()._cardList.size(), 2u);
  EXPECT_EQ(Page()._cardList[0].source, StarRiseSource::Role);
  EXPECT_EQ(*Page()._cardInputs[0], (std::vector<std::string>{"c2"}));
  EXPECT_EQ(Page()._cardList[1].source, StarRiseSource::SameRare);
  EXPECT_TRUE(Page()._cardInputs[1]->empty());
  EXPECT_EQ(Page()._roleList->NumItems(), 2);
  EXPECT_EQ(static_cast<platform::GTextField*>(Page()._roleList->GetChildAt(0)->AsCom()->GetChild("num"))->Text(), "1/1");
  EXPECT_EQ(Page()._list->NumItems(), static_cast<int>(Page()._attrDatas.size()) + 1);

  // From 8 stars the same-race list has three entries: no card at all.
  Show(HT::Hero("a", 101, 8), "a");
  EXPECT_TRUE(Page()._cardList.empty());
}

TEST_F(HeroStarUpScreenTest, GreyButtonStillAnswersAndAFullStepSendsTheRequest) {
  Show(HT::Hero("a", 101, 7) + ", " + HT::Hero("c1", 101, 7, 0, 10) + ", " + HT::Hero("r", 102, 7), "a");
  // The cost is missing: the button is grey, and a tap opens the item's source, sending nothing.
  EXPECT_FALSE(Page()._checkItemsOK);
  EXPECT_TRUE(Page()._upBtn->Content()->Grayed());
  bed_.Tap(Page()._upBtn->Content());
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); }));
  EXPECT_EQ(bed_.RequestCount("HeroStarUpRequest"), 0u);

  // Owned cost but the copy taken away from the card: the tip, nothing sent.
  bed_.Hero().SetItems({{"i7", 7, 100, false}});
  tab_->Refresh();
  EXPECT_TRUE(Page()._checkItemsOK);
  EXPECT_FALSE(Page()._upBtn->Content()->Grayed());
  Page()._cardInputs[0]->clear();
  Page().UpCards();
  EXPECT_TRUE(Page()._upBtn->Content()->Grayed());
  bed_.Tap(Page()._upBtn->Content());
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "NoEnoughHeros");
  EXPECT_EQ(bed_.RequestCount("HeroStarUpRequest"), 0u);

  // Full: one request, star 7 to 8, sub-star 0.
  tab_->Refresh();
  bed_.Tap(Page()._upBtn->Content());
  ASSERT_TRUE(bed_.WaitRequests("HeroStarUpRequest", 1));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(sent[0].IsBatch);
  ASSERT_EQ(sent[0].HeroParamList.size(), 1u);
  const auto& param = sent[0].HeroParamList[0];
  EXPECT_EQ(param.heroUid, "a");
  EXPECT_EQ(param.sameHeroList, (std::vector<std::string>{"c1"}));
  EXPECT_EQ(param.targetStar(), 8);
  EXPECT_EQ(param.targetSubStar(), 0);
  EXPECT_TRUE(param.ShouldSerializetargetSubStar());
}

TEST_F(HeroStarUpScreenTest, CostsShowAndAreLookedUpInTheOrderTheStepNamesThem) {
  Show(HT::Hero("a", 101, 9), "a");
  auto title = [](platform::GComponent* cell) { return static_cast<platform::GTextField*>(cell->GetChild("title"))->Text(); };
  EXPECT_EQ(Page()._itemNum->SelectedIndex(), 2);
  // The shared cost cells: the needed count, not owned/needed.
  EXPECT_EQ(title(Page()._asset1), "5");   // item 9, named first
  EXPECT_EQ(title(Page()._asset2), "10");  // item 7
  // Both are missing: the source of the first named one opens.
  bed_.Tap(Page()._upBtn->Content());
  std::shared_ptr<item::ItemSourceDialog> source;
  ASSERT_TRUE(bed_.StepUntil([&] {
    source = ui::UIHelper::GetDialog<item::ItemSourceDialog>();
    return source && source->_info.ID() != 0;
  }));
  EXPECT_EQ(source->_info.ID(), 9);
}

TEST_F(HeroStarUpScreenTest, TheResultOpensOnlyFromTheHeroPushAFrameLater) {
  Show(HT::Hero("a", 101, 7), "a");
  bed_.StepFrames(3);
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("RoleUpStarResultDialog"));
  bed_.PushHeroes("{\"isInit\": false, \"infoList\": [" + HT::Hero("a", 101, 8) + "]}");
  std::shared_ptr<StarUpTestResult> result;
  ASSERT_TRUE(bed_.StepUntil([&] {
    result = std::dynamic_pointer_cast<StarUpTestResult>(ui::UIDialogManager::Instance().GetDialog("RoleUpStarResultDialog"));
    return result && result->stars.first != 0;
  }));
  EXPECT_EQ(result->stars, (std::pair<int, int>{7, 8}));
  EXPECT_EQ(tab_->_heroWrapInfo.Star(), 8);  // the tab follows the pushed record
}

TEST_F(HeroStarUpScreenTest, ThePvpStarSkillOpensItsPvpDetailForTheHero) {
  bed_.AddGrowthScreens();
  // The PvP base skill 900 of hero 101 comes with its sixth star.
  player::LoadCsvText(config::CombatSkillTable::Instance(),
                      "ID,BaseID,HeroID,UnlockStar,UnlockSubStar\nint32,int32,int32,int32,int32\ni,b,h,u,s\n,,,,\n"
                      "900,900,101,6,0\n");
  Show(HT::Hero("a", 101, 5), "a");
  bed_.Tap(Page()._exchangeBtn);
  ASSERT_EQ(Page()._page->SelectedIndex(), 1);
  ASSERT_TRUE(Page()._skill1->Visible());
  bed_.Tap(Page()._skill1);
  std::shared_ptr<PvpSkillDetailDialog> pvp;
  ASSERT_TRUE(bed_.StepUntil([&] {
    pvp = std::dynamic_pointer_cast<PvpSkillDetailDialog>(ui::UIDialogManager::Instance().GetDialog("PvpSkillDetailDialog"));
    return pvp && pvp->_skillId == 900;
  }));
  EXPECT_EQ(pvp->_skillLevel, 1);
  EXPECT_EQ(pvp->_heroUid, "a");
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("SkillDetailDialog"));
}

TEST_F(HeroStarUpScreenTest, PagingStepsTheNodesSelection) {
  Show(HT::Hero("a", 101, 7) + ", " + HT::Hero("b", 102, 6), "a");
  bed_.Tap(tab_->_rightBtn);
  EXPECT_EQ(tab_->_heroWrapInfo.UID(), "b");
  bed_.Tap(tab_->_rightBtn);  // wraps around
  EXPECT_EQ(tab_->_heroWrapInfo.UID(), "a");
  bed_.Tap(tab_->_leftBtn);
  EXPECT_EQ(tab_->_heroWrapInfo.UID(), "b");
}

TEST_F(HeroStarUpScreenTest, ASelectionThatIsNoLongerOwnedKeepsTheShownHero) {
  Show(HT::Hero("a", 101, 7) + ", " + HT::Hero("b", 102, 6), "a");
  HeroData& data = bed_.Agent().Get<HeroData>();
  auto list = std::make_shared<std::vector<HeroWrapInfo>>(*data.ShowDeatilList);
  list->push_back(HeroWrapInfo(101));  // a configured hero only, owned by nobody
  data.SetUID(list, 2);
  tab_->Refresh();
  EXPECT_EQ(tab_->_heroWrapInfo.UID(), "a");
  data.SetUID(std::make_shared<std::vector<HeroWrapInfo>>(), 0);  // an empty browse list
  tab_->Refresh();
  EXPECT_EQ(tab_->_heroWrapInfo.UID(), "a");
}

// The screen also redraws when the equipment or the jewelry node changed in the frame (a hero's
// power follows its gear).
TEST_F(HeroStarUpScreenTest, AnEquipmentOrJewelryChangeRedrawsTheScreen) {
  Show(HT::Hero("a", 101, 7), "a");
  auto& services = HeroScreenServices::Get();
  const auto previous = services.nodeChanged;
  HeroData& data = bed_.Agent().Get<HeroData>();
  for (HeroScreenNode node : {HeroScreenNode::Equip, HeroScreenNode::Jewelry}) {
    const std::int64_t force = node == HeroScreenNode::Equip ? 4321 : 8765;
    data.Find("a")->Force = force;  // as a gear push leaves the hero record
    bool changed = true;
    services.nodeChanged = [&changed, node](HeroScreenNode asked) { return asked == node && changed; };
    bed_.StepFrames(1);
    changed = false;
    EXPECT_EQ(tab_->_fight->Text(), player::UITextHelper::GetFight(force)) << static_cast<int>(node);
  }
  services.nodeChanged = previous;
}

// Whole values past the int64 (2^63 is the double of its top) are shown held at its ends, NaN as 0.
TEST(HeroStarUpValueTextTest, WholeValuesPastTheInt64AreShownHeld) {
  using L = std::numeric_limits<std::int64_t>;
  const struct {
    double value;
    std::int64_t shown;
  } cases[] = {{12.9, 12}, {9223372036854775808.0, L::max()}, {1e300, L::max()}, {-1e300, L::min()}, {std::nan(""), 0},
               {-0.0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(detail_HeroStarUpDialog::ValueText({player::AttrValue::Kind::Int, c.value}), std::to_string(c.shown));
  }
  EXPECT_EQ(detail_HeroStarUpDialog::ValueText(player::AttrValue::Double(1.5)), "1.5");
  EXPECT_EQ(detail_HeroStarUpDialog::ValueText(player::AttrValue::None()), "");
}

}  // namespace
}  // namespace hero
