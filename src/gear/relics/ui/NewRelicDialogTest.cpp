/*
 * Checks the first-time relic notice against small tables written as CSV text. The fixture loads
 * the texts and rows and logs in before each test; the tests then open the dialog through the bed,
 * call Assign and read the controls or tap the button. One test covers what is shown, the other
 * that the confirm action runs a single time.
 */
#include "gear/relics/ui/NewRelicDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ItemTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicTable.h"
#include "gear/relics/ui/RelicScreens.h"
#include "gear/testing/RelicScreenBed.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {
namespace detail_NewRelicDialogTest {

using Bed = RelicScreenBed;

class NewRelicDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("RelicSpecialDesc,{0} of {1}\n");
    // Relic 1 adds a flat bonus; relic 2 stacks its addition.
    config::RelicTable::Instance().Unload();
    // The column names and types come first, then two more heading rows, and the data starts on
    // the fifth row.
    player::LoadCsvText(config::RelicTable::Instance(),
                        "ID,@Name,@Desc,Quality,AdditionID,AdditionMulCheckType\n"
                        "int32,string,string,int32,int32,RelicAdditionMulCheckType\na,b,c,d,e,f\n,,,,,\n"
                        "1,Crown,Old crown,3,0,0\n2,Orb,Round orb,3,0,1\n");
    config::RelicStarTable::Instance().Unload();
    // Star 1 rows differ from star 0 in text and maximum, so a notice built from the wrong star
    // would fail the comparison.
    player::LoadCsvText(config::RelicStarTable::Instance(),
                        "RelicID,Star,NeedPiece,@AdditionTypeDesc,AdditionMulMax\nint32,int32,int32,string,int32\n"
                        "a,b,c,d,e\n,,,,\n1,0,5,Calm,0\n1,1,8,Calmer,0\n2,0,5,Stack,7\n2,1,8,Stack more,9\n");
    // Item 5003 points at relic 1 through Value1 just as 5001 does; its Type 108 alone keeps it
    // from being shown.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Value1\nint32,int32,int32\na,b,c\n,,\n"
                        "5001,107,1\n5002,107,2\n5003,108,1\n");
    bed_.LogIn();
  }
  // The two relic tables stay loaded after a test and are emptied by the next SetUp instead.
  void TearDown() override { config::ItemTable::Instance().Unload(); }

  Bed bed_{RelicScreenTypes()};
};

TEST_F(NewRelicDialogTest, TheNoticeShowsTheStarZeroAddition) {
  struct Case {
    std::int32_t item;
    std::string name, desc, addition;
  };
  // For 5002, relic 2 has check type 1 and a star-0 maximum of 7, so "{0} of {1}" becomes "0 of
  // 7".
  for (const Case& c : {Case{5001, "Crown", "Old crown", "Calm"}, Case{5002, "Orb", "Round orb", "Stack\n0 of 7\n"},
                        Case{5003, "", "", ""}}) {  // a relic chip is no relic: nothing shown
    auto d = bed_.Open<NewRelicDialog>();
    ASSERT_TRUE(d && d->_title2 && d->_desc && d->_adddesc);
    d->Assign(c.item, {});
    EXPECT_EQ(d->_title2->Text(), c.name);
    EXPECT_EQ(d->_desc->Text(), c.desc);
    // The stacking addition ends with the attribute line at zero stacks.
    EXPECT_EQ(d->_adddesc->Text().substr(0, c.addition.size()), c.addition) << c.item;
    if (c.item == 5002) {
      EXPECT_NE(d->_adddesc->Text().find("+"), std::string::npos);
    }
    d->Close();
    bed_.StepFrames(2);
  }
}

TEST_F(NewRelicDialogTest, ConfirmRunsItsActionOnceEvenForANonRelic) {
  auto d = bed_.Open<NewRelicDialog>();
  ASSERT_TRUE(d && d->_okBtn);
  int runs = 0;
  d->Assign(5003, [&] { ++runs; });
  bed_.Tap(d->_okBtn);
  // The second tap comes after OnFinish was cleared, so the count must stay at 1.
  bed_.Tap(d->_okBtn);
  EXPECT_EQ(runs, 1);
  // Closing may take some frames, so the state is polled while the bed steps.
  EXPECT_TRUE(bed_.StepUntil([&] { return d->state != ui::State::Visible; }));
}

}  // namespace detail_NewRelicDialogTest
}  // namespace gear
