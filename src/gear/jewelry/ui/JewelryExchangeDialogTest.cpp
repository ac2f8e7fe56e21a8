/*
 * Opens the jewelry exchange screen in a test bed and checks it against three jewels: one in the
 * bag, one in the same hero's other slot and one on another hero. The single test follows one slot
 * from empty to filled. It reads the cards' order and pages, taps their buttons and compares the
 * requests that reach the bed. A pushed jewel then fills the slot, and both the top card and the
 * list must follow.
 */
#include "gear/jewelry/ui/JewelryExchangeDialog.h"

#include <gtest/gtest.h>

#include "config/CombatSkillTable.h"
#include "config/JewelryQualityTable.h"
#include "core/GameAgent.h"
#include "gear/jewelry/ui/JewelryTips.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "gear/testing/JewelryScreenBed.h"
#include "hero/testing/HeroTestBed.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace {

using Bed = JewelryScreenBed;

class JewelryExchangeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kind 1 alone has attributes, so only the card of j1 has an attribute row to count.
    player::LoadCsvText(config::JewelryQualityTable::Instance(),
                        "ID,Name,AttrList\nint32,string,list<double>\na,b,c\n,,\n1,One,\"101,5\"\n2,Two,\"\"\n3,Three,\"\"\n");
    // Skill 31 is the one j1 carries; its name is what the skill row and the tip are compared
    // with.
    player::LoadCsvText(config::CombatSkillTable::Instance(),
                        "ID,Name,Icon,LongDesc\nint32,string,string,string\na,b,c,d\n,,,\n31,Flare,flare_icon,Burns\n");
    hero::HeroTestBed::LoadHeroes("101,2,0,1,20,0,,Ann,ann_icon,,\n102,1,0,1,20,0,,Bob,bob_icon,,\n");
    bed_.LogIn();
    bed_.Equip().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("h1", 101, 7, 1) + "," +
                                   hero::HeroTestBed::Hero("h2", 102, 5, 2) + "]}");
    // j1 lies in the bag (locked), j2 is h1's other slot, j3 is worn by h2.
    bed_.Jewels(Bed::Jewel("j1", 1, {}, 0, true, "\"SkillIdList\": [31]") + "," + Bed::Jewel("j3", 3, "h2", 1) + "," +
                Bed::Jewel("j2", 2, "h1", 2));
  }
  void TearDown() override {
    // The tables are shared instances, so rows left loaded would reach whichever test runs next.
    config::JewelryQualityTable::Instance().Unload();
    config::CombatSkillTable::Instance().Unload();
  }
  // Null when the cell is no jewelry card, which is why the test asserts the cards before reading
  // them.
  UnitJewelryCamp* Card(JewelryExchangeDialog& d, int i) { return dynamic_cast<UnitJewelryCamp*>(d._list->GetItemAt(i)); }

  Bed bed_;
};

TEST_F(JewelryExchangeDialogTest, AnEmptySlotListsEveryJewelByItemIdDownWithItsAction) {
  hero::OpenDialogAs<hero::IHeroSlotDialog>("JewelryExchangeDialog", [](hero::IHeroSlotDialog& d) { d.Assign("h1", 1); });
  std::shared_ptr<JewelryExchangeDialog> d;
  // Opening takes some frames. Waiting for the hero id, not just for the dialog, makes sure Assign
  // has run before the cards are read.
  ASSERT_TRUE(bed_.StepUntil([&] {
    d = ui::UIHelper::GetDialog<JewelryExchangeDialog>();
    return d && d->_heroUid == "h1";
  }));
  ASSERT_TRUE(d->_camp && d->_list);
  // Page 0 of the top card is the empty slot: j2 is worn by h1 too, but in slot 2, so it does not
  // count as the jewel of slot 1.
  EXPECT_EQ(d->_camp->_state->SelectedIndex(), 0);
  ASSERT_EQ(d->_list->NumItems(), 3);
  UnitJewelryCamp* three = Card(*d, 0);
  UnitJewelryCamp* two = Card(*d, 1);
  UnitJewelryCamp* one = Card(*d, 2);
  ASSERT_TRUE(three && two && one);
  EXPECT_EQ(three->_info->JewelryUid, "j3");
  EXPECT_EQ(two->_info->JewelryUid, "j2");
  EXPECT_EQ(one->_info->JewelryUid, "j1");
  EXPECT_EQ(three->_type->SelectedIndex(), 1);
  EXPECT_EQ(three->_heroName->Text(), "Bob");
  // The other slot's jewel shows its hero; its exchange button sends Wear for this slot.
  EXPECT_EQ(two->_type->SelectedIndex(), 1);
  // Page 1 marks a jewel worn by the screen's own hero, here Ann in her other slot.
  EXPECT_EQ(two->_own->SelectedIndex(), 1);
  EXPECT_EQ(two->_heroName->Text(), "Ann");
  Bed::Tap(two->_exchangeBtn);
  ASSERT_TRUE(bed_.WaitRequests("JewelryPutOnRequest", 1));
  auto sent = bed_.Requests<pbproto::JewelryPutOnRequest>("JewelryPutOnRequest");
  EXPECT_EQ(sent[0].HeroUid, "h1");
  EXPECT_EQ(sent[0].JewelryUid, "j2");
  // The slot sent is the one the screen was opened for, 1, and not slot 2 where j2 sits now.
  EXPECT_EQ(sent[0].index, 1);
  // A locked bag jewel is listed and can be equipped.
  EXPECT_EQ(one->_type->SelectedIndex(), 0);
  EXPECT_EQ(one->_lock->SelectedIndex(), 1);
  EXPECT_EQ(one->_name->Text(), "One");
  EXPECT_EQ(one->_list->NumItems(), 1);
  Bed::Tap(one->_equipBtn);
  // The bed keeps earlier requests, so the second Wear is awaited as a total of 2 and read at
  // position 1.
  ASSERT_TRUE(bed_.WaitRequests("JewelryPutOnRequest", 2));
  EXPECT_EQ(bed_.Requests<pbproto::JewelryPutOnRequest>("JewelryPutOnRequest")[1].JewelryUid, "j1");

  // A skill row shows its skill in the one-skill tip.
  ASSERT_EQ(one->_skillList->NumItems(), 1);
  EXPECT_EQ(JewelryTextChild(one->_skillList->GetItemAt(0), "text")->Text(), "Flare");
  Bed::Tap(one->_skillList->GetItemAt(0));
  std::shared_ptr<JewelryOneSkillTip> skill;
  ASSERT_TRUE(bed_.StepUntil([&] {
    skill = ui::UIHelper::GetDialog<JewelryOneSkillTip>();
    return skill && skill->_skillItem && skill->_skillItem->_onlyName->Text() == "Flare";
  }));

  // Worn in the slot after the push: the top card takes it off, the list leaves it out.
  bed_.Jewels(Bed::Jewel("j1", 1, "h1", 1, true), false);
  // The open dialog redraws from the push alone; Assign is not called again.
  EXPECT_TRUE(bed_.StepUntil([&] { return d->_camp->_state->SelectedIndex() == 1; }));
  EXPECT_EQ(d->_camp->_type->SelectedIndex(), 2);
  // The push names only j1, yet j2 and j3 stay listed: three jewels less the one now in the slot.
  EXPECT_EQ(d->_list->NumItems(), 2);
  Bed::Tap(d->_camp->_takeOffBtn);
  ASSERT_TRUE(bed_.WaitRequests("JewelryPutOffRequest", 1));
  EXPECT_EQ(bed_.Requests<pbproto::JewelryPutOffRequest>("JewelryPutOffRequest")[0].JewelryUid, "j1");
}

}  // namespace
}  // namespace gear
