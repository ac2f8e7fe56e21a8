#include "gear/relics/ui/RelicInfoDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/RelicSuitTable.h"
#include "config/SkillTable.h"
#include "data/params/GearRelics.h"
#include "gear/relics/ui/RelicDetailDialog.h"
#include "gear/relics/ui/RelicInfoWidgets.h"
#include "gear/relics/ui/RelicScreens.h"
#include "gear/testing/LooseTableFiles.h"
#include "gear/testing/RelicScreenBed.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "net/SessionHooks.h"
#include "net/messages/relic.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "player/SessionPlayer.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {
namespace detail_RelicInfoDialogTest {

using Bed = RelicScreenBed;

// The relic detail as it shows what it was given.
struct DetailSeen {
  std::int32_t id = 0;
  std::vector<std::int32_t> ids;
  bool preview = false;
};

// Relics 1-4 of quality 3 (1 and 3 attack, 2 and 4 HP), 5 of quality 4; 1 and 3 make suit 2.
constexpr const char* kRows =
    "1,Crown,icon/1,3,1,0,2\n2,Ring,icon/2,3,2,0,0\n3,Orb,icon/3,3,1,0,2\n4,Cup,icon/4,3,2,0,0\n5,Blade,icon/5,4,1,0,0\n";

class RelicInfoDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.LogIn(); }
  std::shared_ptr<RelicInfoDialog> OpenInfo() {
    auto d = bed_.Open<RelicInfoDialog>();
    if (!d || !d->_relic || !d->_page || !d->_state || !d->_onekeyState || !d->_combo) return nullptr;
    return d;
  }
  // The tab button of a page (0 my relics, 1 suits, 2 handbook, 3 star-up, 4 level-up).
  static platform::GObject* TabOf(RelicInfoDialog& d, int page) {
    switch (page) {
      case 0:
        return d._relicBtn ? d._relicBtn->Content() : nullptr;
      case 1:
        return d._suitBtn;
      case 2:
        return d._handbookBtn;
      case 3:
        return d._risingstarBtn ? d._risingstarBtn->Content() : nullptr;
      case 4:
        return d._upgradeBtn ? d._upgradeBtn->Content() : nullptr;
      default:
        return nullptr;
    }
  }
  // The player taps the page's tab button.
  void SelectPage(RelicInfoDialog& d, int page) {
    platform::GObject* tab = TabOf(d, page);
    ASSERT_NE(tab, nullptr) << "no tab button of page " << page;
    EXPECT_TRUE(tab->FireClick());
    EXPECT_EQ(d._page->SelectedIndex(), page);
  }
  // The suits page with the tiers of `suitCsv` (rows of suit 2) over relic 1 at star 1 and 3 at 0.
  std::shared_ptr<RelicInfoDialog> OpenSuits(const std::string& suitCsv) {
    player::LoadCsvText(config::RelicSuitTable::Instance(), suitCsv);
    bed_.Relics(Bed::Relic(1, 1, 0, 0) + "," + Bed::Relic(3, 0, 0, 0));
    auto d = OpenInfo();
    if (!d || !d->_suit) return nullptr;
    SelectPage(*d, 1);
    return d->_suit->NumItems() == 1 ? d : nullptr;
  }
  static RelicSuitItem* Suit(RelicInfoDialog& d) { return dynamic_cast<RelicSuitItem*>(d._suit->GetItemAt(0)); }
  static RelicSuitText* Tier(RelicInfoDialog& d, int i) {
    RelicSuitItem* suit = Suit(d);
    return suit && suit->_addlist ? dynamic_cast<RelicSuitText*>(suit->_addlist->GetItemAt(i)) : nullptr;
  }
  // The rows as text: "T<key>" for a title, the relic ids of a cell row otherwise.
  static std::vector<std::string> Rows(const RelicInfoDialog& d) {
    std::vector<std::string> rows;
    for (const ShowRelicListData& row : d.valuesCount) {
      if (row.Qua != 0) {
        rows.push_back("T" + std::to_string(row.Qua));
        continue;
      }
      std::string ids;
      for (const RelicWrapInfo& r : row.data) ids += std::to_string(r.ID());
      rows.push_back(ids);
    }
    return rows;
  }
  RelicInfoCell* Cell(RelicInfoDialog& d, int row, int i) {
    auto* cells = dynamic_cast<RelicInfo3List*>(d._relic->GetItemAt(row));
    return cells && cells->_list ? dynamic_cast<RelicInfoCell*>(cells->_list->GetItemAt(i)) : nullptr;
  }
  // The open relic detail's relic, list and mode (id 0 while none is shown).
  DetailSeen Detail() {
    DetailSeen seen;
    auto d =
        std::dynamic_pointer_cast<RelicDetailDialog>(ui::UIDialogManager::Instance().GetDialog(RelicInfoDialog::kDetailDialog));
    if (!d || d->state != ui::State::Visible) return seen;
    seen.id = d->_relicData.ID();
    for (const RelicWrapInfo& r : d->_relicList) seen.ids.push_back(r.ID());
    seen.preview = d->_isPrview;
    return seen;
  }

  Bed bed_{RelicScreenTypes(), kRows};
};

TEST_F(RelicInfoDialogTest, AnEmptyPageShowsTheEmptyViewAndTheFilterHoldsOnlyAll) {
  auto d = OpenInfo();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_relic->NumItems(), 0);
  // No season from 1 on has relics of its own (all are of season 0).
  EXPECT_EQ(d->_combo->Items(), (std::vector<std::string>{"All"}));
  // The handbook lists every relic of the seasons reached, by quality, highest first.
  SelectPage(*d, 2);
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  EXPECT_EQ(Rows(*d), (std::vector<std::string>{"T4", "5", "T3", "123", "4"}));
}

// Each tab button selects its page, in any order, and the page change redraws the page.
TEST_F(RelicInfoDialogTest, EachTabButtonSelectsItsPage) {
  auto d = OpenInfo();
  ASSERT_TRUE(d);
  for (int page : {2, 1, 4, 3, 0, 2}) {
    SCOPED_TRACE(page);
    SelectPage(*d, page);
  }
  EXPECT_EQ(Rows(*d), (std::vector<std::string>{"T4", "5", "T3", "123", "4"})) << "the handbook, drawn on its tab";
}

TEST_F(RelicInfoDialogTest, AGroupOfFourGivesATitleAndRowsOfThreeAndOne) {
  bed_.Relics(Bed::Relic(1, 0, 1, 0) + "," + Bed::Relic(2, 0, 1, 0) + "," + Bed::Relic(3, 0, 1, 0) + "," +
              Bed::Relic(4, 0, 1, 0));
  auto d = OpenInfo();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  // Equal under the comparison but the type: attack (1, 3) before HP (2, 4).
  const std::vector<std::string> rows = Rows(*d);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "T3");
  EXPECT_EQ(rows[1].size(), 3u);
  EXPECT_EQ(rows[2].size(), 1u);
  EXPECT_TRUE(rows[1].substr(0, 2) == "13" || rows[1].substr(0, 2) == "31") << rows[1];
  ASSERT_EQ(d->_relic->NumItems(), 3);
  auto* title = dynamic_cast<RelicInfoTitle*>(d->_relic->GetItemAt(0));
  ASSERT_TRUE(title && title->_num);
  EXPECT_EQ(title->_num->Text(), "(4/4)");  // four active of the season's four of quality 3
  ASSERT_TRUE(Cell(*d, 1, 0) && Cell(*d, 2, 0));
  EXPECT_EQ(Cell(*d, 1, 0)->_state->SelectedIndex(), 2);
}

TEST_F(RelicInfoDialogTest, DotsOfTheCellsAndTheOneKeyActivationOfTheStarPage) {
  // 5: fragments for the activation, not active; 1: can rise a star and level; 2: can only level.
  bed_.Relics(Bed::Relic(5, -1, 0, 5) + "," + Bed::Relic(1, 0, 0, 8) + "," + Bed::Relic(2, 0, 0, 0));
  auto d = OpenInfo();
  ASSERT_TRUE(d && d->_risingstarBtn && d->_upgradeBtn);
  EXPECT_EQ(d->_risingstarBtn->redDot->SelectedIndex(), 1);
  EXPECT_EQ(d->_upgradeBtn->redDot->SelectedIndex(), 2);
  // Page 0: both possible shows only the dot; level only shows the mark.
  ASSERT_EQ(Rows(*d), (std::vector<std::string>{"T4", "5", "T3", "12"}));
  RelicInfoCell* both = Cell(*d, 3, 0);
  RelicInfoCell* level = Cell(*d, 3, 1);
  ASSERT_TRUE(both && level);
  EXPECT_EQ(both->_redDot->SelectedIndex(), 1);
  EXPECT_EQ(both->_upgrade->SelectedIndex(), 0);
  EXPECT_EQ(level->_redDot->SelectedIndex(), 0);
  EXPECT_EQ(level->_upgrade->SelectedIndex(), 1);
  EXPECT_EQ(d->_onekeyState->SelectedIndex(), 0);
  // Page 3: the relic not yet active is listed (groups by type + 6) and the one-key button shows.
  SelectPage(*d, 3);
  EXPECT_EQ(Rows(*d), (std::vector<std::string>{"T7", "51"}));
  EXPECT_EQ(d->_onekeyState->SelectedIndex(), 1);
  auto* title = dynamic_cast<RelicInfoTitle*>(d->_relic->GetItemAt(0));
  ASSERT_TRUE(title && title->_style);
  EXPECT_EQ(title->_style->SelectedIndex(), 6);
  bed_.Tap(d->_onekeyBtn);
  std::shared_ptr<hero::CollectionTestMsgBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.Equip().Screens().MsgBox()) != nullptr; }));
  EXPECT_EQ(box->title, "");
  box->ClickOk();
  ASSERT_TRUE(bed_.WaitRequests("RelicRequest", 1));
  auto sent = bed_.Requests<pbproto::RelicRequest>("RelicRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::RelicRequestType::RelicReqOneClickAct);
  EXPECT_EQ(sent[0].relicID, 0);
  // Page 4: the level mark without dots.
  SelectPage(*d, 4);
  EXPECT_EQ(d->_onekeyState->SelectedIndex(), 0);
}

TEST_F(RelicInfoDialogTest, TheHandbookOpensAPreviewAndChangesUnderTheDetailWaitForTheTop) {
  bed_.Relics(Bed::Relic(1, 0, 0, 0));
  auto d = OpenInfo();
  ASSERT_TRUE(d);
  SelectPage(*d, 2);
  ASSERT_TRUE(Cell(*d, 3, 0));
  bed_.Tap(Cell(*d, 3, 0));  // relic 1, first of quality 3
  DetailSeen detail;
  ASSERT_TRUE(bed_.StepUntil([&] { return (detail = Detail()).id != 0; }));
  EXPECT_EQ(detail.id, 1);
  EXPECT_TRUE(detail.preview);
  EXPECT_EQ(detail.ids, (std::vector<std::int32_t>{5, 1, 2, 3, 4}));
  ui::UIHelper::CloseDialog(RelicInfoDialog::kDetailDialog, true);
  bed_.StepFrames(2);
  // Page 0 opens it in normal mode.
  SelectPage(*d, 0);
  ASSERT_TRUE(Cell(*d, 1, 0));
  bed_.Tap(Cell(*d, 1, 0));
  ASSERT_TRUE(bed_.StepUntil([&] { return (detail = Detail()).id != 0; }));
  EXPECT_FALSE(detail.preview);
  EXPECT_EQ(detail.ids, (std::vector<std::int32_t>{1}));
  // Under the detail a new relic only changes the dots.
  bed_.Relics(Bed::Relic(2, -1, 0, 5), false);
  ASSERT_TRUE(bed_.StepUntil([&] { return d->_risingstarBtn->redDot->SelectedIndex() == 1; }));
  EXPECT_EQ(Rows(*d), (std::vector<std::string>{"T3", "1"}));
  EXPECT_TRUE(d->needRefresh);
  ui::UIHelper::CloseDialog(RelicInfoDialog::kDetailDialog, true);
  ASSERT_TRUE(bed_.StepUntil([&] { return Rows(*d).size() == 2 && Rows(*d)[1].size() == 2; }));
  EXPECT_FALSE(d->needRefresh);
}

TEST_F(RelicInfoDialogTest, SuitTiersAreBrightOnlyWhenEveryRelicReachesTheirStar) {
  auto d = OpenSuits(
      "ID,Star,@Name,Attack,SkillID,AdditionDesc\nint32,int32,string,double,int32,string\n"
      "a,b,c,d,e,f\n,,,,,\n2,0,Pair,100,0,\n2,1,Pair,200,0,+crit\n");
  ASSERT_TRUE(d);
  auto* suit = Suit(*d);
  ASSERT_TRUE(suit && suit->_num && suit->_title && suit->_addlist && suit->_style);
  EXPECT_EQ(suit->_num->Text(), "(2/2)");
  EXPECT_EQ(suit->_title->Text(), "Pair");
  EXPECT_EQ(suit->_style->SelectedIndex(), 2);
  ASSERT_EQ(suit->_addlist->NumItems(), 2);
  auto* tier0 = Tier(*d, 0);
  auto* tier1 = Tier(*d, 1);
  ASSERT_TRUE(tier0 && tier1 && tier0->_title && tier1->_title);
  // Both relics reach star 0; relic 3 is below star 1.
  EXPECT_EQ(tier0->_state->SelectedIndex(), 1);
  EXPECT_NE(tier0->_title->Text().find("[color=#38e84d]+"), std::string::npos) << tier0->_title->Text();
  EXPECT_EQ(tier1->_state->SelectedIndex(), 0);
  EXPECT_NE(tier1->_title->Text().find("[color=#487e32]+"), std::string::npos) << tier1->_title->Text();
  EXPECT_EQ(tier1->_title->Text().substr(tier1->_title->Text().size() - 5), "+crit");
  // A tap on a suit's relic opens the detail in normal mode with the suits' relics.
  auto* cell = suit->_suitlist ? dynamic_cast<RelicInfoCell*>(suit->_suitlist->GetItemAt(1)) : nullptr;
  ASSERT_TRUE(cell);
  bed_.Tap(cell);
  DetailSeen detail;
  ASSERT_TRUE(bed_.StepUntil([&] { return (detail = Detail()).id != 0; }));
  EXPECT_EQ(detail.id, 3);
  EXPECT_FALSE(detail.preview);
  EXPECT_EQ(detail.ids, (std::vector<std::int32_t>{1, 3}));
  // Relic 3 reaches star 1: the second tier brightens.
  bed_.Relics(Bed::Relic(1, 1, 0, 0) + "," + Bed::Relic(3, 1, 0, 0));
  ui::UIHelper::CloseDialog(RelicInfoDialog::kDetailDialog, true);
  ASSERT_TRUE(bed_.StepUntil([&] {
    auto* t = Tier(*d, 1);
    return t && t->_state->SelectedIndex() == 1;
  }));
}

// The suit table loaded again while the suits page shows: the tier list's next draw reads the new
// load's tiers (the second's text changed), and a tier the reload took away keeps its line.
TEST_F(RelicInfoDialogTest, SuitTiersDrawnAfterAReloadReadTheNewRows) {
  const std::string head =
      "ID,Star,@Name,Attack,SkillID,AdditionDesc\nint32,int32,string,double,int32,string\na,b,c,d,e,f\n,,,,,\n";
  auto d = OpenSuits(head + "2,0,Pair,100,0,\n2,1,Pair,200,0,+crit\n");
  ASSERT_TRUE(d);
  auto* suit = Suit(*d);
  ASSERT_TRUE(suit && suit->_addlist && suit->_addlist->NumItems() == 2);
  auto ending = [&](int i) {
    auto* t = Tier(*d, i);
    return t && t->_title && t->_title->Text().size() >= 6 ? t->_title->Text().substr(t->_title->Text().size() - 6) : "<none>";
  };
  ASSERT_EQ(ending(1), "]+crit");
  player::LoadCsvText(config::RelicSuitTable::Instance(), head + "2,0,Pair,100,0,\n2,1,Pair,200,0,+dodge\n");
  suit->_addlist->RefreshVirtualList();
  EXPECT_EQ(ending(1), "+dodge");
  player::LoadCsvText(config::RelicSuitTable::Instance(), head + "2,0,Pair,100,0,+guard\n");
  suit->_addlist->RefreshVirtualList();
  EXPECT_EQ(ending(0), "+guard");
  EXPECT_EQ(ending(1), "+dodge") << "no tier any more: the line stays as drawn";
}

// The suit lines name their tier's skill: the screen loads the skill table with its own.
TEST_F(RelicInfoDialogTest, OpeningLoadsTheSkillTableTheSuitLinesRead) {
  const LooseTableFiles files({{"Skill.csv", "ID,Desc\nint32,string\nid,desc\n,\n7,Burns the foes\n"}},
                              {&config::SkillTable::Instance()});
  auto d = OpenSuits(
      "ID,Star,@Name,SkillID,AdditionDesc\nint32,int32,string,int32,string\n"
      "a,b,c,d,e\n,,,,\n2,0,Pair,7,\n");
  ASSERT_TRUE(d);
  auto* tier = Tier(*d, 0);
  ASSERT_TRUE(tier && tier->_title);
  EXPECT_NE(tier->_title->Text().find("Burns the foes"), std::string::npos) << tier->_title->Text();
  config::SkillTable::Instance().Unload();
}

TEST_F(RelicInfoDialogTest, TheAttributePopupOpensWithItsBlocksAndATapElsewhereClosesIt) {
  const auto savedList = config::ClientParameterTable::RelicAttList;
  const auto savedTitles = config::ClientParameterTable::RelicAllAttTitle;
  config::ClientParameterTable::RelicAttList = {2, 1};
  config::ClientParameterTable::RelicAllAttTitle = {"Base", "Other"};
  auto d = OpenInfo();
  ASSERT_TRUE(d && d->_addition && d->_infoBtn && d->_addlist);
  bed_.Tap(d->_infoBtn);
  EXPECT_EQ(d->_addition->SelectedIndex(), 1);
  ASSERT_EQ(d->_addlist->NumItems(), 1);  // only the base block, its attributes at 0
  auto* block = dynamic_cast<TipCell*>(d->_addlist->GetItemAt(0));
  ASSERT_TRUE(block && block->_title && block->_list);
  EXPECT_EQ(block->_title->Text(), "Base");
  EXPECT_EQ(block->_list->NumItems(), 2);
  // The tap of the same frame keeps it; a later tap on the stage closes it.
  platform::Stage::Inst().Touch(nullptr);
  EXPECT_EQ(d->_addition->SelectedIndex(), 1);
  bed_.StepFrames(1);
  platform::Stage::Inst().Touch(nullptr);
  EXPECT_EQ(d->_addition->SelectedIndex(), 0);
  // The button toggles.
  bed_.Tap(d->_infoBtn);
  bed_.Tap(d->_infoBtn);
  EXPECT_EQ(d->_addition->SelectedIndex(), 0);
  config::ClientParameterTable::RelicAttList = savedList;
  config::ClientParameterTable::RelicAllAttTitle = savedTitles;
}

TEST(RelicInfoWidgetsTest, QualityListsGiveNothingOutsideThemselves) {
  const std::vector<std::string> list = {"green", "blue"};
  EXPECT_EQ(RelicQualityEntry(list, 2), "green");
  EXPECT_EQ(RelicQualityEntry(list, 3), "blue");
  for (std::int32_t quality : {-5, 0, 1, 4, 99}) EXPECT_EQ(RelicQualityEntry(list, quality), "") << quality;
  EXPECT_EQ(RelicQualityEntry({}, 2), "");
}

// The season filter names the seasons up to the player's that have relics of their own; a season
// from the server near the int's end once counted up to it one season at a time.
TEST_F(RelicInfoDialogTest, TheSeasonFilterWalksTheTablesSeasonsUpToThePlayers) {
  player::LoadCsvText(config::RelicTable::Instance(),
                      "ID,@Name,Icon,Quality,Type,Season,Suit\nint32,string,string,int32,RelicType,int32,int32\n"
                      "a,b,c,d,e,f,g\n,,,,,,\n1,Crown,icon/1,3,1,1,0\n2,Ring,icon/2,3,2,3,0\n3,Orb,icon/3,3,1,0,0\n");
  player::SessionPlayer::Install();  // the season comes from the profile, as at start-up
  bed_.Season(2147483647);
  auto d = OpenInfo();
  net::SessionHooks::SetPlayer(nullptr);
  ASSERT_TRUE(d);
  // Seasons 1 and 3 have relics of their own.
  EXPECT_EQ(d->_combo->Items(), (std::vector<std::string>{"All", "RelicFilterName", "RelicFilterName"}));
}

}  // namespace detail_RelicInfoDialogTest
}  // namespace gear
