/*
 * Drives the wearing panel through taps and checks the requests, tips and dialogs that follow. The
 * fixture loads small tables, logs in, pushes heroes and creates the panel; a test then pushes
 * gems, assigns a hero and slot, and taps. The panel copies its data in Assign, so gems, heroes or
 * the opening season must be set before the assignment that is meant to show them. Results can
 * come some frames after a tap, which is why the tests step the bed before they look.
 */
#include "gear/gems/ui/UnitGemPutOn.h"

#include <gtest/gtest.h>

#include "config/GemstoneLevelTable.h"
#include "config/GemstoneTable.h"
#include "core/GameAgent.h"
#include "data/params/GearGems.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/GemBaseTipsDialog.h"
#include "gear/gems/ui/GemTipDialogs.h"
#include "gear/testing/GemScreenBed.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace {

using GemBed = GemScreenBed;

class UnitGemPutOnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The opening season is a static shared by the whole process and one test overwrites it, so it
    // is saved here and put back in TearDown.
    savedSeason_ = config::ClientParameterTable::GemExtendOpenSeason;
    player::PlayerTestBed::LoadTexts();
    // Best first: 30 (quality 5) > 20 (quality 4) > 10 (quality 3).
    player::LoadCsvText(config::GemstoneTable::Instance(),
                        "ID,Quality,Stage,MaxLevel,AttrList,InitAttr,GradeQuality,IsGradeUp,Name\n"
                        "int32,int32,int32,int32,list<double>,list<double>,list<double>,int32,string\n"
                        "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n"
                        "10,3,1,20,\"0,100\",\"5,10\",\"1,1\",1,Ruby\n"
                        "20,4,1,20,\"0,100\",\"5,10\",\"1,1\",1,Opal\n"
                        "30,5,1,20,\"0,100\",\"5,10\",\"1,1\",1,Jade\n");
    player::LoadCsvText(config::GemstoneLevelTable::Instance(),
                        "Level,Exp,AttrList\nint32,int32,list<double>\na,b,c\n,,\n0,0,\"0,0\"\n1,100,\"0,5\"\n");
    hero::HeroTestBed::LoadHeroes("101,2,0,1,20,0,,Ann,ann_icon,,\n102,1,0,1,20,0,,Bob,bob_icon,,\n");
    bed_.LogIn();
    // h1 and h2 are plain heroes; alt carries an altar cell id and serves the altar checks.
    bed_.Equip().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("h1", 101, 7, 1) + "," +
                                   hero::HeroTestBed::Hero("h2", 102, 5, 2) + "," +
                                   hero::HeroTestBed::Hero("alt", 102, 5, 3, 0, "\"AltarCellID\": 2") + "]}");
    panel_ = std::dynamic_pointer_cast<UnitGemPutOn>(platform::UIPackage::CreateObject("Gem", "UnitGemPutOn"));
    // A fatal failure in SetUp keeps the test body from running, so the tests can use panel_ and
    // its list without checking them.
    ASSERT_TRUE(panel_ && panel_->_gemList);
  }
  void TearDown() override {
    config::ClientParameterTable::GemExtendOpenSeason = savedSeason_;
    // The tables are singletons, and rows left in them would be seen by later tests.
    config::GemstoneTable::Instance().Unload();
    config::GemstoneLevelTable::Instance().Unload();
  }
  hero::HeroWrapInfo HeroOf(const std::string& uid) {
    // The uid must be among the pushed heroes, because the lookup result is dereferenced at once.
    return hero::HeroWrapInfo(std::make_shared<const pbproto::HeroInfo>(*hero::HomeHeroHelper::GetHeroInfo(bed_.Agent(), uid)));
  }
  // Looks the worn gem up in the node, so gems must be pushed first. An empty slot passes a
  // default value, which steers a tap away from the exchange tip.
  void AssignSlot(const std::string& heroUid, std::int32_t slot) {
    const pbproto::GemstoneInfo* worn = GemHelper::GetWearGemBySlot(bed_.Agent(), heroUid, slot);
    panel_->Assign(HeroOf(heroUid), worn ? GemWrapInfo(worn, heroUid) : GemWrapInfo(), slot);
  }
  // Waits for the number of tips to grow instead of comparing texts. Two refusals in a row can
  // show the same text, and only the count tells the second from the first.
  std::string LastTip() {
    bed_.StepUntil([&] { return bed_.Tips().size() > tipsSeen_; });
    tipsSeen_ = bed_.Tips().size();
    return bed_.Tips().empty() ? "" : bed_.Tips().back();
  }
  void TapGem(const std::string& uid) {
    // The position in gemStoneInfos doubles as the child index, which suits a short list that has
    // not been scrolled.
    for (std::size_t i = 0; i < panel_->gemStoneInfos.size(); ++i) {
      if (panel_->gemStoneInfos[i].UID() == uid) {
        GemBed::Tap(panel_->_gemList->GetChildAt(static_cast<int>(i)));
        return;
      }
    }
    // This failure is not fatal, so the test runs on and its later checks may fail too.
    ADD_FAILURE() << "no listed gem " << uid;
  }

  // Members are destroyed in reverse order, so the panel goes before the bed declared above it.
  GemBed bed_;
  std::shared_ptr<UnitGemPutOn> panel_;
  std::int32_t savedSeason_ = 0;
  std::size_t tipsSeen_ = 0;
};

TEST_F(UnitGemPutOnTest, OneKeyPutOnFillsTheEmptySlotsWithTheBestUnwornGemsInSlotOrder) {
  // The unworn gems are pushed as C, A, B with IDs 10, 30, 20, so the expected order A, B, C can
  // only come from sorting.
  bed_.Gems(GemBed::Gem("w1", 10, "h1", 1) + "," + GemBed::Gem("w3", 10, "h1", 3) + "," + GemBed::Gem("C", 10) + "," +
            GemBed::Gem("A", 30) + "," + GemBed::Gem("B", 20));
  AssignSlot("h1", 2);
  ASSERT_EQ(panel_->gemStoneInfos.size(), 3u);
  EXPECT_EQ(panel_->gemStoneInfos[0].UID(), "A");
  EXPECT_EQ(panel_->gemStoneInfos[2].UID(), "C");
  EXPECT_EQ(panel_->_gemList->NumItems(), 3);
  // Slots 2 and 4 are empty, hence page 0; the list has gems, hence tips page 0.
  EXPECT_EQ(panel_->_stateButton->SelectedIndex(), 0);
  EXPECT_EQ(panel_->_stateTips->SelectedIndex(), 0);
  auto* first = dynamic_cast<UnitGemListItem*>(panel_->_gemList->GetChildAt(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->_name->Text(), "Jade");
  // A hero without a line-up seat shows no red dots on the list.
  bed_.Equip().Hero().PushHeroes("{\"isInit\": false, \"infoList\": [" + hero::HeroTestBed::Hero("h1", 101, 7, 0) + "]}");
  // The seat is read only in Assign, so the push alone would leave isSeat as it was.
  AssignSlot("h1", 2);
  EXPECT_FALSE(panel_->isSeat);
  for (int i = 0; i < panel_->_gemList->NumItems(); ++i) {
    auto* row = dynamic_cast<UnitGemListItem*>(panel_->_gemList->GetChildAt(i));
    ASSERT_TRUE(row && row->_redDot);
    EXPECT_EQ(row->_redDot->SelectedIndex(), 0);
  }

  GemBed::Tap(panel_->_oneKeyPutOn);
  ASSERT_TRUE(bed_.WaitRequests("GemstonePutOnRequest", 1));
  auto sent = bed_.Requests<pbproto::GemstonePutOnRequest>("GemstonePutOnRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].HeroUid, "h1");
  // Slots 1 and 3 are worn, so two of the three gems are used: A for slot 2, B for slot 4, and C
  // is left over.
  ASSERT_EQ(sent[0].infoList.size(), 2u);
  EXPECT_EQ(sent[0].infoList[0].Slot, 2);
  EXPECT_EQ(sent[0].infoList[0].GemstoneUid, "A");
  EXPECT_EQ(sent[0].infoList[1].Slot, 4);
  EXPECT_EQ(sent[0].infoList[1].GemstoneUid, "B");

  // Take-off sends every worn gem with its slot.
  GemBed::Tap(panel_->_oneKeyPutOff);
  ASSERT_TRUE(bed_.WaitRequests("GemstoneTakeOffRequest", 1));
  auto off = bed_.Requests<pbproto::GemstoneTakeOffRequest>("GemstoneTakeOffRequest");
  // The gems just requested are not worn yet, since no new gem push followed; only w1 and w3 are
  // taken off.
  ASSERT_EQ(off[0].GemstoneUidList.size(), 2u);
  EXPECT_EQ(off[0].GemstoneUidList[0].Slot, 1);
  EXPECT_EQ(off[0].GemstoneUidList[0].GemstoneUid, "w1");
  EXPECT_EQ(off[0].GemstoneUidList[1].GemstoneUid, "w3");
}

TEST_F(UnitGemPutOnTest, RefusalsAreTipsAndTheInheritanceButtonWaitsForItsSeason) {
  const std::int32_t season = bed_.Agent().Get<player::PlayerData>().GetSeasonID();
  // One season ahead of the player's, so the comparison fails and the button stays hidden.
  config::ClientParameterTable::GemExtendOpenSeason = season + 1;
  // The only gem is worn, which leaves the list of unworn gems empty.
  bed_.Gems(GemBed::Gem("w1", 10, "h1", 2));
  AssignSlot("h1", 1);
  EXPECT_EQ(panel_->_stateTips->SelectedIndex(), 1);
  EXPECT_FALSE(panel_->isMoreThanSeason2);
  EXPECT_FALSE(panel_->_onExtend->Visible());
  GemBed::Tap(panel_->_oneKeyPutOn);
  EXPECT_EQ(LastTip(), "GemNoWearGems");
  // Gives a request sent by mistake a few frames to arrive before the count is expected to be
  // zero.
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.Equip().RequestCount("GemstonePutOnRequest"), 0u);

  // An equal season is enough, as the panel compares with greater or equal.
  config::ClientParameterTable::GemExtendOpenSeason = season;
  AssignSlot("h1", 1);
  EXPECT_TRUE(panel_->_onExtend->Visible());
  EXPECT_FALSE(panel_->_oneKeyPutOff->Grayed());
  GemBed::Tap(panel_->_onExtend);
  EXPECT_TRUE(bed_.StepUntil([] { return ui::UIHelper::IsDialogVisible("GemInheritDialog"); }));

  // A hero in an altar cell: no inheritance button, both one-key buttons refuse.
  AssignSlot("alt", 1);
  EXPECT_FALSE(panel_->_onExtend->Visible());
  EXPECT_TRUE(panel_->_oneKeyPutOff->Grayed());
  // The list is still empty here, yet the altar tip is expected: the altar is checked before the
  // empty list.
  GemBed::Tap(panel_->_oneKeyPutOn);
  EXPECT_EQ(LastTip(), "GemAltarPuOffDesc");
  // Graying does not stop the tap, so the handler itself has to refuse.
  GemBed::Tap(panel_->_oneKeyPutOff);
  EXPECT_EQ(LastTip(), "GemAltarPuOffDesc");
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.Equip().RequestCount("GemstoneTakeOffRequest"), 0u);
}

TEST_F(UnitGemPutOnTest, ATappedGemOpensThePutOnExchangeOrAltarTip) {
  // The gem named lent has owner h2 but slot 0, so it is listed as unworn and still belongs to
  // another hero.
  bed_.Gems(GemBed::Gem("w1", 20, "h1", 1) + "," + GemBed::Gem("A", 30) + "," + GemBed::Gem("lent", 10, "h2", 0));
  // An empty slot: the put-on tip for this slot.
  AssignSlot("h1", 2);
  TapGem("A");
  std::shared_ptr<GemAddDialog> add;
  // Waits for the widget as well as the dialog, because the checks below read fields of the
  // widget.
  ASSERT_TRUE(bed_.StepUntil([&] { return (add = ui::UIHelper::GetDialog<GemAddDialog>()) && add->_widget; }));
  EXPECT_EQ(add->_widget->wrapInfo.UID(), "A");
  EXPECT_EQ(add->_widget->slotIndex, 2);
  EXPECT_EQ(add->_widget->_page->SelectedIndex(), 0);
  add->Close();
  // The first dialog must be gone before the next row is tapped.
  EXPECT_TRUE(bed_.StepUntil([] { return !ui::UIHelper::IsDialogVisible("GemAddDialog"); }));

  // A gem another hero names as its owner: the altar tip.
  TapGem("lent");
  std::shared_ptr<GemAltarDialog> altar;
  ASSERT_TRUE(bed_.StepUntil([&] { return (altar = ui::UIHelper::GetDialog<GemAltarDialog>()) && altar->_widget; }));
  EXPECT_EQ(altar->_widget->wrapInfo.UID(), "lent");
  EXPECT_EQ(altar->_widget->uId, "h2");
  altar->Close();

  // A slot that holds a gem: the exchange tip with both gems.
  AssignSlot("h1", 1);
  // The same gem A opened the put-on tip above; only the filled slot 1 makes the difference.
  TapGem("A");
  std::shared_ptr<GemChangeTipsDialog> change;
  ASSERT_TRUE(bed_.StepUntil([&] { return (change = ui::UIHelper::GetDialog<GemChangeTipsDialog>()) && change->_left; }));
  EXPECT_EQ(change->_left->wrapInfo.UID(), "w1");
  EXPECT_EQ(change->_right->wrapInfo.UID(), "A");
  EXPECT_EQ(change->_right->slotIndex, 1);
}

}  // namespace
}  // namespace gear
