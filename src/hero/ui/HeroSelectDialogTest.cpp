#include <gtest/gtest.h>

#include "config/HeroStarTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroSelectDialog.h"
#include "hero/ui/HeroStarUpDialog.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/hero.pb.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapMask.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Race 2 heroes 101 and 102, race 3 hero 103; cards of 5 stars: 9001 race 2, 9002 race 3 (a
// card's Value1 also names the Hero row its unit takes its race from: none for 2, race 5 for 3).
class HeroSelectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddGrowthScreens();
    HT::LoadHeroes("101,2,0,5,16,1,,Ann,,,\n102,2,0,5,16,1,,Bea,,,\n103,3,0,5,16,1,,Cid,,,\n3,5,0,5,16,1,,Card,,,\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Quality,Value1,Value2,Style\n"
                        "int32,ItemType,ItemSubType,int32,int32,int32,ItemStyle\n"
                        "id,t,s,q,v1,v2,st\n,,,,,,\n"
                        "9001,1,6001,4,2,5,6\n9002,1,6001,4,3,5,6\n");
    bed_.LogIn();
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("h1", 101, 5, 0, 10) + ", " + HT::Hero("h2", 102, 5, 0, 20) +
                    ", " + HT::Hero("h3", 103, 5) + ", " + HeldHero() + ", " + HT::Hero("seated", 101, 5, 1) + ", " +
                    HT::Hero("six", 101, 6) + "]}");
    bed_.Hero().SetItems({{"A", 9001, 3, false}, {"B", 9002, 2, false}});
    // The arena's line-up holds it too (the plan node's mark on the record).
    bed_.Agent().Get<HeroData>().Find("held")->AddPlanToMask(pbproto::PlanDefine::PlanDefineArena);
  }
  // Seated in altar cell 2.
  static std::string HeldHero() {
    std::string h = HT::Hero("held", 101, 5, 0, 30);
    return h.replace(h.find("\"AltarCellID\": 0"), 16, "\"AltarCellID\": 2");
  }
  void TearDown() override { HeroServices::Get().heroArtifact = nullptr; }
  std::shared_ptr<HeroSelectDialog> Open() {
    auto dialog = bed_.Open<HeroSelectDialog>();
    EXPECT_TRUE(dialog);
    if (dialog) dialog->AddOnFinish([this] { ++finished_; });
    return dialog;
  }
  static std::vector<std::string> Uids(const HeroSelectDialog& d) {
    std::vector<std::string> out;
    for (const Data& data : d._dataList) out.push_back(data.UID());
    return out;
  }
  static std::vector<int> Marks(HeroSelectDialog& d) {
    std::vector<int> out;
    for (int i = 0; i < d._list->NumItems(); ++i) {
      if (auto* cell = dynamic_cast<UnitItemSelect*>(d._list->GetItemAt(i)); cell && cell->_choose->SelectedIndex() == 1) {
        out.push_back(i);
      }
    }
    return out;
  }

  HeroCollectionScreenBed bed_;
  std::shared_ptr<std::vector<std::string>> result_ = std::make_shared<std::vector<std::string>>();
  int finished_ = 0;
};

TEST_F(HeroSelectTest, CandidatesByModeWithUnitsFirstAndOneEntryPerCard) {
  auto d = Open();
  ASSERT_TRUE(d);
  d->AssignAllRare({"h2"}, 2, 5, result_);
  // Units before heroes; a stack of 3 gives three entries of its uid. The seated, the excluded
  // and the 6-star heroes are no candidates.
  // The altar hero has the altar's level, below every other.
  EXPECT_EQ(Uids(*d), (std::vector<std::string>{"A", "A", "A", "B", "B", "held", "h1", "h3"}));
  EXPECT_EQ(d->_dataList.front().Star(), 3);  // a card unit counts as 3 stars
  EXPECT_EQ(d->_dataList.front().Race(), 0);
  EXPECT_EQ(d->_dataList[3].Race(), 5);
  d->AssignSameRare({}, 2, 5, 3, result_);
  EXPECT_EQ(Uids(*d), (std::vector<std::string>{"B", "B", "h3"}));
  d->AssignSameHero({}, 2, 5, 101, result_);  // copies only, never cards
  EXPECT_EQ(Uids(*d), (std::vector<std::string>{"held", "h1"}));
}

TEST_F(HeroSelectTest, TheCallersListMarksUnitsPerOccurrence) {
  auto d = Open();
  *result_ = {"A", "A", "B", "gone"};
  d->AssignAllRare({}, 5, 5, result_);
  EXPECT_EQ(d->_selectIndex, (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(Marks(*d), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(d->_num->Text(), "4/5");  // the count is the caller's list, uids not listed too
  // Unmarking the second unit of A takes one A out of the caller's list.
  HeroCollectionScreenBed::Tap(d->_list->GetItemAt(1));
  EXPECT_EQ(*result_, (std::vector<std::string>{"A", "B", "gone"}));
  // Picking a further unit of B puts its uid in once more.
  HeroCollectionScreenBed::Tap(d->_list->GetItemAt(4));
  EXPECT_EQ(*result_, (std::vector<std::string>{"A", "B", "gone", "B"}));
}

TEST_F(HeroSelectTest, AHeldHeroAsksOnceAndTheArtifactHolderOnlyTips) {
  HeroServices::Get().heroArtifact = [](core::GameAgentBase&,
                                        const std::string& uid) -> std::optional<std::pair<std::int32_t, std::int32_t>> {
    if (uid == "h1") return std::pair{2, 0};
    return std::nullopt;
  };
  auto d = Open();
  d->AssignSameHero({}, 2, 5, 101, result_);
  ASSERT_EQ(Uids(*d), (std::vector<std::string>{"held", "h1"}));
  EXPECT_TRUE(dynamic_cast<UnitItemSelect*>(d->_list->GetItemAt(1))->Role()->icon->Grayed());
  HeroCollectionScreenBed::Tap(d->_list->GetItemAt(1));
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "EatArtifacHeroTip");
  EXPECT_TRUE(result_->empty());
  // In the altar and in the arena: one box, with the altar's text; OK adds the hero.
  HeroCollectionScreenBed::Tap(d->_list->GetItemAt(0));
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.MsgBox() != nullptr; }));
  EXPECT_EQ(bed_.MsgBox()->content, "HeroStarUpAltarDesc");
  EXPECT_TRUE(result_->empty());
  bed_.MsgBox()->ClickOk();
  EXPECT_EQ(*result_, (std::vector<std::string>{"held"}));
  EXPECT_EQ(d->_num->Text(), "1/2");
}

TEST_F(HeroSelectTest, OneKeyTakesWhatThereIsAndSkipsHeldHeroes) {
  auto d = Open();
  d->AssignAllRare({}, 5, 5, result_);
  // Held by the altar: skipped; three of the other entries are not enough for five.
  d->AssignSameHero({}, 5, 5, 101, result_);
  HeroCollectionScreenBed::Tap(d->_chooseBtn);
  EXPECT_EQ(*result_, (std::vector<std::string>{"h1"}));
  d->AssignSameRare({}, 5, 5, 3, result_);
  HeroCollectionScreenBed::Tap(d->_chooseBtn);
  EXPECT_EQ(*result_, (std::vector<std::string>{"B", "B", "h3"}));
  EXPECT_EQ(d->_num->Text(), "3/5");
  EXPECT_EQ(d->_enough->SelectedIndex(), 0);
}

TEST_F(HeroSelectTest, ClosePathsAndTheirEffectOnTheCallersList) {
  struct Case {
    const char* path;
    bool keeps;
  };
  for (const Case& c : std::vector<Case>{{"ok", true}, {"back", false}, {"cancel", false}, {"mask", false}}) {
    finished_ = 0;
    auto d = Open();
    ASSERT_TRUE(d);
    *result_ = {"h1"};
    d->AssignSameHero({}, 1, 5, 101, result_);
    const std::string path = c.path;
    if (path == "ok") HeroCollectionScreenBed::Tap(d->_okBtn);
    if (path == "back") HeroCollectionScreenBed::Tap(d->_backBtn);
    if (path == "cancel") HeroCollectionScreenBed::Tap(d->_cancelBtn);
    if (path == "mask") {
      EXPECT_TRUE(ui::testkit::TapMask()) << "the mask under the picker";
    }
    EXPECT_EQ(result_->empty(), !c.keeps) << path;
    EXPECT_EQ(finished_, 1) << path;
    bed_.StepUntil([] { return !ui::UIDialogManager::Instance().IsOpeningOrOpend("HeroSelectDialog"); });
  }
}

TEST_F(HeroSelectTest, TheRosterPickerReplacesASingleChoiceAndKeepsItOnClose) {
  struct Case {
    const char* path;
    int finished;
  };
  for (const Case& c : std::vector<Case>{{"back", 1}, {"cancel", 1}, {"mask", 0}}) {
    auto d = bed_.Open<HeroSelectDialog2>();
    ASSERT_TRUE(d);
    int finished = 0;
    d->AddOnFinish([&] { ++finished; });
    result_->clear();
    d->Assign(1, result_, [](const HeroWrapInfo& h) { return h.UID() != "h3"; });
    ASSERT_EQ(d->_wrapInfos.size(), 5u);  // every hero above 3 stars that passes the filter
    auto tap = [&](const std::string& uid) {
      for (int i = 0; i < d->_list->NumItems(); ++i) {
        auto* cell = dynamic_cast<UnitRole*>(d->_list->GetItemAt(i));
        if (cell && d->_wrapInfos[static_cast<std::size_t>(i)].UID() == uid) HeroCollectionScreenBed::Tap(cell);
      }
    };
    tap("h1");
    tap("h2");
    EXPECT_EQ(*result_, (std::vector<std::string>{"h2"}));
    EXPECT_EQ(d->_enough->SelectedIndex(), 1);
    const std::string path = c.path;
    if (path == "back") HeroCollectionScreenBed::Tap(d->_backBtn);
    if (path == "cancel") HeroCollectionScreenBed::Tap(d->_cancelBtn);
    if (path == "mask") {
      EXPECT_TRUE(ui::testkit::TapMask()) << "the mask under the picker";
    }
    EXPECT_EQ(*result_, (std::vector<std::string>{"h2"})) << path;
    EXPECT_EQ(finished, c.finished) << path;
    bed_.StepUntil([] { return !ui::UIDialogManager::Instance().IsOpeningOrOpend("HeroSelectDialog2"); });
  }
}

TEST_F(HeroSelectTest, TheStarUpCardOffersNoHeroInABond) {
  // From 5 stars the next step takes one hero of 5 stars of any race: a card of source ALL.
  player::LoadCsvText(config::HeroStarTable::Instance(),
                      "Star,SubStar,NeedItems,NeedSameHero,NeedSameRace,NeedAllRace\n"
                      "int32,int32,list<int32>,list<int32>,list<int32>,list<int32>\na,b,c,d,e,f\n,,,,,\n"
                      "5,0,,,,\n6,0,,,,\"5,1\"\n");
  config::HeroStarTable::Instance().SetMaxStar(99);
  bed_.Push("HeroBondNotify", R"({"HeroUID": "h2", "BondHeroUID": "h3"})");
  bed_.Push("HeroBondNotify", R"({"HeroUID": "h3", "BondHeroUID": "h2"})");
  bed_.BrowseHeroes("h1");
  auto tab = bed_.Open<HeroStarUpDialog>();
  ASSERT_TRUE(tab);
  tab->Refresh();
  StarUpPage& page = *tab->_starUp;
  ASSERT_EQ(page._cardList.size(), 1u);
  ASSERT_EQ(page._cardList[0].source, StarRiseSource::ALL);
  const auto offered = [&]() -> std::vector<std::string> {
    auto& dialogs = ui::UIDialogManager::Instance();
    HeroCollectionScreenBed::Tap(page._roleList->GetChildAt(0));
    if (!bed_.StepUntil([&] { return dialogs.IsOpeningOrOpend("HeroSelectDialog") && dialogs.GetDialog("HeroSelectDialog"); }))
      return {"no choice"};
    auto d = std::dynamic_pointer_cast<HeroSelectDialog>(dialogs.GetDialog("HeroSelectDialog"));
    if (!d) return {"no choice"};
    std::vector<std::string> uids = Uids(*d);
    HeroCollectionScreenBed::Tap(d->_backBtn);
    bed_.StepUntil([&] { return !dialogs.IsOpeningOrOpend("HeroSelectDialog"); });
    return uids;
  };
  // Both sides of the bond stay out of the choice; the cards and the altar hero are offered.
  EXPECT_EQ(offered(), (std::vector<std::string>{"A", "A", "A", "B", "B", "held"}));
  // The ended side is material again at once; its former partner waits for its own push.
  bed_.Push("HeroBondNotify", R"({"HeroUID": "h2", "BondHeroUID": ""})");
  EXPECT_EQ(offered(), (std::vector<std::string>{"A", "A", "A", "B", "B", "held", "h2"}));
  bed_.Push("HeroBondNotify", R"({"HeroUID": "h3", "BondHeroUID": ""})");
  EXPECT_EQ(offered(), (std::vector<std::string>{"A", "A", "A", "B", "B", "held", "h2", "h3"}));
}

}  // namespace
}  // namespace hero
