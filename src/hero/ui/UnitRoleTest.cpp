/*
 * Checks what the star rows, quality label, hero cell, item cell and selection cells show once
 * their setters have run. The fixture logs in with heroes "a" and "b" and builds cells from the
 * Common package; the tests then read controller pages, texts and URLs back from the cells.
 * Several tests assign one cell repeatedly, so the order of assignments matters: a later check
 * also shows what was cleared and what was kept. The star tests write to shared configuration
 * parameters, which the fixture puts back afterwards.
 */
#include <gtest/gtest.h>

#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "data/params/GearArtifacts.h"
#include "data/params/HeroUi2.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ItemUIHelper.h"
#include "item/UnitItem.h"
#include "platform/uitk/Touches.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace hero {
namespace {

using HT = HeroTestBed;

class GrowthCellsTest : public ::testing::Test {
 protected:
  // The hero rows are loaded before the push, so the pushed heroes 101 and 102 have rows to refer
  // to. The parameters are saved at the end, still before a test body can change them.
  void SetUp() override {
    bed_.AddGrowthScreens();
    HT::LoadHeroes("101,2,1,5,16,1,,Ann,icon101,,\n102,0,0,3,16,1,,Bea,icon102,,\n");
    bed_.LogIn();
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5) + ", " + HT::Hero("b", 102, 3) + "]}");
    saved_ = {config::ClientParameterTable::StarUpBgPath, config::ClientParameterTable::StarUpHLVfx};
    savedLine_ = config::ClientParameterTable::StarQualityPreLineCount;
  }
  // The parameters are static: an emptied background list or a row length of 0 would otherwise
  // carry over into the next test of the same process.
  void TearDown() override {
    config::ClientParameterTable::StarUpBgPath = saved_.first;
    config::ClientParameterTable::StarUpHLVfx = saved_.second;
    config::ClientParameterTable::StarQualityPreLineCount = savedLine_;
  }
  template <class T>
  std::shared_ptr<T> Make(const char* name) {
    // ASSERT cannot be used in a function that returns a value, so a failed cast is reported with
    // the item's name and comes back as null.
    auto obj = std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("Common", name));
    EXPECT_TRUE(obj) << name;
    return obj;
  }
  // The uid has to be one that SetUp pushed, "a" or "b".
  HeroWrapInfo Owned(const std::string& uid) { return HeroWrapInfo(bed_.Agent().Get<HeroData>().heroDict.at(uid)); }

  HeroCollectionScreenBed bed_;
  std::pair<std::vector<std::string>, std::vector<std::string>> saved_;
  std::int32_t savedLine_ = 6;
};

TEST_F(GrowthCellsTest, StarRowsSplitTheCountIntoRowsOfSix) {
  auto stars = Make<UnitStarQuality>("Unit_StarQuality");
  ASSERT_TRUE(stars);
  struct Case {
    int star, items, row;
  };
  // With six a row, star 7 gives 7 - 1 = 6, so row 6 / 6 = 1 and 6 % 6 + 1 = 1 star. Star 6 still
  // fills row 0, and star 0 gives -1, which ends as row 0 with no stars.
  for (const Case& c : std::vector<Case>{{0, 0, 0}, {6, 6, 0}, {7, 1, 1}, {13, 1, 2}}) {
    // A preLine of 0 asks for the configured row length, and a spcStar of -1 rules out the special
    // page whatever the star is.
    stars->SetStar(c.star, 0, -1, 0, 0);
    EXPECT_EQ(stars->list->NumItems(), c.items) << c.star;
    EXPECT_EQ(stars->state->SelectedIndex(), c.row) << c.star;
    EXPECT_EQ(stars->spc->SelectedIndex(), 0) << c.star;
    for (int i = 0; i < stars->list->NumChildren(); ++i) {
      EXPECT_EQ(dynamic_cast<UnitStar*>(stars->list->GetChildAt(i))->state->SelectedIndex(), c.row) << c.star;
    }
  }
  auto role = Make<UnitRole>("Unit_Role");
  ASSERT_TRUE(role);
  role->SetStar(0, 0, 0);
  EXPECT_EQ(role->hasStar->SelectedIndex(), 0);
  EXPECT_EQ(role->stars->list->NumItems(), 0);
  // A row length of 0 would divide by zero: the cell draws six a row instead.
  config::ClientParameterTable::StarQualityPreLineCount = 0;
  // The preLine argument is 0 as well, so neither source supplies a length and the result must
  // equal the star 7 case above.
  stars->SetStar(7, 0, -1, 0, 0);
  EXPECT_EQ(stars->list->NumItems(), 1);
  EXPECT_EQ(stars->state->SelectedIndex(), 1);
}

TEST_F(GrowthCellsTest, HighStarsPickTheirBackgroundAndAnEmptyListSetsNone) {
  // Two entries are enough to tell the index apart: star 15 has to pick the first and star 16 the
  // second.
  config::ClientParameterTable::StarUpBgPath = {"ui://Common/bg15", "ui://Common/bg16"};
  config::ClientParameterTable::StarUpHLVfx = {"vfx15", "vfx16"};
  auto role = Make<UnitRole>("Unit_Role");
  ASSERT_TRUE(role);
  role->SetStar(15, 0, 0);
  EXPECT_EQ(role->stars->bg->Url(), "ui://Common/bg15");
  // A sub-star of 0 is written as an empty text, not as "0".
  EXPECT_EQ(role->stars->subStar->Text(), "");
  EXPECT_EQ(role->stars->spc->SelectedIndex(), 1);
  role->SetStar(16, 2, 0);
  EXPECT_EQ(role->stars->bg->Url(), "ui://Common/bg16");
  EXPECT_EQ(role->stars->subStar->Text(), "2");
  // Without background entries no index exists: background and effect stay as they were.
  config::ClientParameterTable::StarUpBgPath.clear();
  // A new cell is needed here, because the earlier one still holds bg16 and could not show that
  // nothing was set.
  auto plain = Make<UnitRole>("Unit_Role");
  plain->SetStar(15, 0, 0);
  EXPECT_EQ(plain->stars->bg->Url(), "");
  // The special page is selected before the background list is looked at, so it appears even when
  // that list is empty.
  EXPECT_EQ(plain->stars->spc->SelectedIndex(), 1);
}

TEST_F(GrowthCellsTest, QualityLabelPagesFollowTheStarWithTheRareTopPage) {
  auto label = Make<UnitQualityLabel>("Unit_QualityLabel");
  ASSERT_TRUE(label);
  struct Case {
    int star;
    bool rare;
    int page;
  };
  // The cases pin both ends of the range: star 0 is held at page 0 and star 9 at page 3. Rare
  // moves only the top step on, so star 5 goes from page 3 to 4 while star 4 stays on page 2.
  for (const Case& c :
       std::vector<Case>{{2, false, 0}, {4, false, 2}, {5, false, 3}, {9, false, 3}, {5, true, 4}, {4, true, 2}, {0, false, 0}}) {
    label->SetStar(c.star, c.rare);
    EXPECT_EQ(label->quality->SelectedIndex(), c.page) << c.star << " " << c.rare;
  }
}

TEST_F(GrowthCellsTest, HeroCellShowsTheHeroAndKeepsTheTagsItsSettersGave) {
  auto role = Make<UnitRole>("Unit_Role");
  ASSERT_TRUE(role);
  // The tag is set before the hero, so the geted check below reads what is left after SetInfo.
  role->SetGetedTag(0);
  role->SetInfo(Owned("a"));
  EXPECT_EQ(role->geted->SelectedIndex(), 1);
  EXPECT_EQ(role->hasName->SelectedIndex(), 0);
  EXPECT_EQ(role->hasRace->SelectedIndex(), 1);
  EXPECT_EQ(role->raceIcon->Url(), "ui://Common/icon_Race_02");
  EXPECT_EQ(role->hasStar->SelectedIndex(), 1);
  EXPECT_EQ(role->hasLevel->SelectedIndex(), 1);  // born with 5 stars
  EXPECT_EQ(role->islegend->SelectedIndex(), 1);
  EXPECT_EQ(role->icon->Url(), "icon101");
  EXPECT_EQ(role->stars->list->NumItems(), 5);

  // The same cell is used again, so the empty race icon and the pages at 0 show that nothing of
  // hero "a" remains.
  role->SetInfo(Owned("b"));  // race 0, born with 3 stars
  EXPECT_EQ(role->hasRace->SelectedIndex(), 0);
  EXPECT_EQ(role->raceIcon->Url(), "");
  EXPECT_EQ(role->hasLevel->SelectedIndex(), 0);
  EXPECT_EQ(role->islegend->SelectedIndex(), 0);

  // An awakened hero takes the last frame rank whatever its star.
  role->SetStar(3, 0, 1);
  EXPECT_EQ(role->rank->SelectedIndex(), 7);
}

TEST_F(GrowthCellsTest, HeroItemsInRoleCellsAndPlainCells) {
  // Value1 links an item to its hero: 9001 names hero 101, while 9002 names 999, for which SetUp
  // loads no row. Four header lines come before the data.
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,Type,SubType,Quality,Value1,Value2,Style,Icon\n"
                      "int32,ItemType,ItemSubType,int32,int32,int32,ItemStyle,string\n"
                      "id,type,sub,q,v1,v2,style,icon\n,,,,,,,\n"
                      "9001,101,0,3,101,5,4,heroItem\n"
                      "9002,101,0,3,999,5,4,lost\n");
  auto role = Make<UnitRole>("Unit_Role");
  role->SetInfo(item::ItemWrapInfo(9001, 1));
  EXPECT_EQ(role->style->SelectedIndex(), 0);  // a hero cell keeps the plain style
  EXPECT_EQ(role->stars->list->NumItems(), 5);
  EXPECT_EQ(role->raceIcon->Url(), "ui://Common/icon_Race_02");
  role->SetInfo(item::ItemWrapInfo(9001, 1, 3));  // the parameter is the star count
  EXPECT_EQ(role->stars->list->NumItems(), 3);

  auto cell = Make<item::UnitItem>("Unit_Item");
  cell->SetInfo(item::ItemWrapInfo(9001, 1));
  EXPECT_EQ(cell->style->SelectedIndex(), 5);
  EXPECT_EQ(cell->race->Url(), "ui://Common/icon_Race_02");
  EXPECT_EQ(cell->num->Text(), "");            // a count of one shows nothing
  // This relies on the assignment of 9001 just before: page 5 is left over from it, while the
  // count is still updated.
  cell->SetInfo(item::ItemWrapInfo(9002, 3));  // no hero row: the style page stays
  EXPECT_EQ(cell->style->SelectedIndex(), 5);
  EXPECT_EQ(cell->num->Text(), "3");

  // The loaders put hero items into the hero cell (Style 4).
  platform::GLoader loader;
  item::ItemUIHelper::SetGLoaderInfo(&loader, item::ItemWrapInfo(9001, 2), true, false);
  // The URL alone would not prove the class, so the created component is also cast to UnitRole.
  EXPECT_EQ(loader.Url(), "ui://Common/Unit_Role");
  EXPECT_NE(dynamic_cast<UnitRole*>(loader.Component()), nullptr);
}

TEST_F(GrowthCellsTest, SelectCellsCountAndMarkThroughTheInnerCell) {
  auto select = Make<UnitRoleSelect>("Unit_RoleSelect");
  ASSERT_TRUE(select && select->_role);
  select->SetInfo(Owned("a"));
  EXPECT_EQ(select->_role->heroName->Text(), Owned("a").NameWithGrade());
  EXPECT_EQ(select->_role->stars->list->NumItems(), 5);
  // A count below its target selects page 1; the full counts further down, 3 of 3 and 5 of 5,
  // select page 2.
  select->SetNum(1, 2);
  EXPECT_EQ(select->_itemnum->Text(), "1/2");
  EXPECT_EQ(select->_numstate->SelectedIndex(), 1);
  // Showing the bar also takes back the number state that SetNum left at 1.
  select->SetBar(3, 3);
  EXPECT_EQ(select->_barnumstate->SelectedIndex(), 2);
  EXPECT_EQ(select->_hasBar->SelectedIndex(), 1);
  EXPECT_EQ(select->_numstate->SelectedIndex(), 0);
  select->SetSelected(1);
  EXPECT_EQ(select->_choose->SelectedIndex(), 1);

  auto loaderCell = Make<UnitItemSelect>("Unit_RoleSelect2");
  ASSERT_TRUE(loaderCell);
  // With the last argument false the text stays empty, yet the number state is still worked out.
  loaderCell->SetNum(5, 5, false);
  EXPECT_EQ(loaderCell->_itemnum->Text(), "");
  EXPECT_EQ(loaderCell->_numstate->SelectedIndex(), 2);
  loaderCell->SetUrl("ui://Common/Unit_Role");
  loaderCell->SetInfo(Owned("b"));
  ASSERT_NE(loaderCell->Role(), nullptr);
  EXPECT_EQ(loaderCell->Role()->heroName->Text(), Owned("b").NameWithGrade());
}

TEST_F(GrowthCellsTest, ALongPressReportsPressAndReleaseOnlyWhenHeld) {
  auto cell = Make<item::UnitItem>("Unit_Item");
  ASSERT_TRUE(cell);
  struct Seen {
    bool isPress;
    float x, y;
    // Lets whole lists be compared, so a missing, extra or reordered report fails as well. The
    // coordinates are small whole numbers, which a float holds exactly.
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> presses;
  cell->SetPressEnable(true, [&](item::UnitItem&, item::PressEvent& e) { presses.push_back({e.isPress, e.posX, e.posY}); });
  platform::touch::Down(*cell, 12, 34);
  // Six frames make 0.1 s, too short for a press. The twelve frames after the release bring the
  // total to 0.3 s, so a timer left running would show up as a late report.
  bed_.StepFrames(6);  // 0.1 s
  platform::touch::Up(*cell, 12, 34);
  bed_.StepFrames(12);
  EXPECT_TRUE(presses.empty());
  // Held for 0.3 s: pressed, then released, both at the place the finger went down.
  platform::touch::Down(*cell, 40, 50);
  bed_.StepFrames(18);
  // The finger lifts somewhere else on purpose, to show that the release repeats the position of
  // the touch down.
  platform::touch::Up(*cell, 90, 95);
  EXPECT_EQ(presses, (std::vector<Seen>{{true, 40, 50}, {false, 40, 50}}));
  // Switched off while held: the press ends with a release.
  presses.clear();
  platform::touch::Down(*cell, 7, 8);
  bed_.StepFrames(18);
  // No touch up is sent, so the release can only come from switching the press off.
  cell->SetPressEnable(false, nullptr);
  EXPECT_EQ(presses, (std::vector<Seen>{{true, 7, 8}, {false, 7, 8}}));
}

}  // namespace
}  // namespace hero
