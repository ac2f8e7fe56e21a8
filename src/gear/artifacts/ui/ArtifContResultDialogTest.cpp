/*
 * Feeds the result dialog hand-made artifact records and reads back the row texts, gain pages and
 * warning page. The fixture sets the attribute labels through the shared client parameters and
 * logs in one hero, "m", as the member. One test checks the arithmetic of a normal change; the
 * other covers missing records, a negative star, a short label list and a weaker captain.
 */
#include "gear/artifacts/ui/ArtifContResultDialog.h"

#include <gtest/gtest.h>

#include "data/params/GearArtifacts.h"
#include "gear/artifacts/ui/AltarCellItem.h"
#include "gear/artifacts/ui/ArtifactScreens.h"
#include "gear/testing/EquipScreenBed.h"
#include "hero/ui/UnitRole.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace detail_ArtifContResultDialogTest {

using HT = hero::HeroTestBed;

pbproto::ArtifactInfo Info(const char* uid, std::int32_t level, std::int32_t star) {
  pbproto::ArtifactInfo info;
  info.HeroUid = uid;
  info.Level = level;
  info.Star = star;
  return info;
}

class ArtifContResultDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterArtifactScreenWidgets();
    hero::UnitRole::RegisterAll();
    bed_.AddPackageScreens("Artifact", ArtifactDialogTypes());
    // Shared by the whole process, hence the clear in TearDown.
    config::ClientParameterTable::ContractResultAttributes = {"Level", "Star", "Slots"};
    HT::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n");
    bed_.LogIn();
    // "m" has to be in the hero list for the altar cell to show a placed hero; "c" needs no hero,
    // as just its record's numbers are read.
    bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("m", 101, 5) + "]}");
  }
  void TearDown() override {
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
    bed_.StepFrames(2);
    config::ClientParameterTable::ContractResultAttributes.clear();
    platform::UIPackage::RemovePackage("Artifact");
  }
  static UnitInheritCampItem* Row(ArtifContResultDialog& d, int i) {
    // Null when the item was not built as UnitInheritCampItem, so this also depends on the widget
    // registration above.
    return dynamic_cast<UnitInheritCampItem*>(d._list->GetItemAt(i));
  }
  EquipScreenBed bed_;
};

TEST_F(ArtifContResultDialogTest, RowsShowLevelStarAndSlotsBeforeAndAfterWithTheirChange) {
  auto d = bed_.Open<ArtifContResultDialog>();
  ASSERT_TRUE(d && d->_list && d->_state && d->_altar);
  // Slots go from 27 / 10 = 2 to 35 / 10 = 3, while the equal levels give a change of 0 and no
  // gain mark.
  d->Assign(Info("m", 12, 27), Info("m", 12, 35), Info("c", 20, 40));
  ASSERT_EQ(d->_list->NumItems(), 3);
  struct Case {
    int row;
    const char *attr, *cur, *next, *change;
    int page;
  } cases[] = {{0, "Level", "12", "12", "0", 0}, {1, "Star", "27", "35", "8", 1}, {2, "Slots", "2", "3", "1", 1}};
  for (const Case& c : cases) {
    UnitInheritCampItem* r = Row(*d, c.row);
    ASSERT_TRUE(r) << c.row;
    EXPECT_EQ(r->_attr->Text(), c.attr);
    EXPECT_EQ(r->_curProp->Text(), c.cur);
    EXPECT_EQ(r->_nextProp->Text(), c.next);
    EXPECT_EQ(r->_num2->Text(), c.change);
    EXPECT_EQ(r->_state->SelectedIndex(), c.page) << c.row;
    EXPECT_EQ(r->_color->SelectedIndex(), c.page) << c.row;
  }
  // The captain's 20, 40 and 4 are nowhere below the member's old 12, 27 and 2.
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->_altar->_state->SelectedIndex(), 1);  // the member shown
  EXPECT_EQ(d->_altar->_type->SelectedIndex(), 1);
}

TEST_F(ArtifContResultDialogTest, AMissingOldRecordCountsAsZerosAndAWeakerCaptainWarns) {
  // One label fewer than there are values, to leave the third row without a text.
  config::ClientParameterTable::ContractResultAttributes = {"Level", "Star"};
  auto d = bed_.Open<ArtifContResultDialog>();
  ASSERT_TRUE(d);
  d->Assign(std::nullopt, Info("m", 5, -1), Info("c", 8, 0));
  EXPECT_EQ(d->_oldInfoList, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(d->_newInfoList, (std::vector<std::int32_t>{5, 0, 0}));  // star −1 counts as 0
  EXPECT_EQ(d->_list->NumItems(), 3);
  EXPECT_EQ(Row(*d, 0)->_curProp->Text(), "0");
  EXPECT_EQ(Row(*d, 2)->_attr->Text(), "");  // no third label: the row stays empty
  // The old member counts as zeros, and a captain's star of 0 is equal to that, not below it.
  EXPECT_EQ(d->_state->SelectedIndex(), 0);

  // The captain's star is below the member's old star.
  d->Assign(Info("m", 5, 20), Info("m", 8, 20), Info("c", 9, 15));
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  // Without a captain record the captain counts as zeros, and level 0 is already below the old
  // level 5.
  d->Assign(Info("m", 5, 20), Info("m", 8, 20), std::nullopt);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
}

}  // namespace detail_ArtifContResultDialogTest
}  // namespace gear
