/*
 * Drives the gem page on a test bed with two heroes, the second of them in an altar cell, and
 * checks what its slots, panels and dialogs show. The fixture loads small gem tables, logs in and
 * pushes the heroes; a test then hands over gems, calls Open to select a hero and show the page,
 * and taps controls or sends server messages. The page takes in a sent message as frames run, so
 * such checks follow StepFrames or StepUntil. The season threshold and the config tables are
 * shared by the whole process, so SetUp and TearDown have to match.
 */
#include "gear/gems/ui/GemDialog.h"

#include <gtest/gtest.h>

#include "config/GemstoneLevelTable.h"
#include "config/GemstoneTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "data/params/GearGems.h"
#include "gear/gems/GemData.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/GemBaseTipsDialog.h"
#include "gear/gems/ui/GemNoticeDialog.h"
#include "gear/gems/ui/GemReturnDialog.h"
#include "gear/gems/ui/GemTipDialogs.h"
#include "gear/gems/ui/UnitGemPutOn.h"
#include "gear/gems/ui/UnitGemStage.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "gear/gems/ui/UnitGemStrong.h"
#include "gear/testing/GemScreenBed.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace gear {
namespace {

using GemBed = GemScreenBed;

class GemDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The threshold is a static of the parameter table, so the old value is kept for TearDown.
    // With 1 the stage page is on offer for gem 10; the season test below raises the threshold
    // after this.
    savedSeason_ = config::ClientParameterTable::GemExtendOpenSeason;
    config::ClientParameterTable::GemExtendOpenSeason = 1;
    player::PlayerTestBed::LoadTexts();
    // 10 can be graded (IsGradeUp 1), 20 cannot.
    player::LoadCsvText(config::GemstoneTable::Instance(),
                        "ID,Quality,Stage,MaxLevel,AttrList,InitAttr,GradeQuality,EatExp,IsGradeUp,GradeItemID,MaxLuckyPer,Name\n"
                        "int32,int32,int32,int32,list<double>,list<double>,list<double>,int32,int32,int32,int32,string\n"
                        "a,b,c,d,e,f,g,h,i,j,k,l\n,,,,,,,,,,,\n"
                        "10,3,1,20,\"0,100\",\"5,10\",\"1,1\",10,1,900,100,Ruby\n"
                        "20,4,1,20,\"0,100\",\"5,10\",\"1,1\",10,0,0,100,Opal\n");
    // Experience 100 belongs to level 1 and 250 to level 2. The records the level test sends fit
    // these rows: 120 experience with level 1, 260 with level 2.
    player::LoadCsvText(config::GemstoneLevelTable::Instance(),
                        "Level,Exp,AttrList\nint32,int32,list<double>\na,b,c\n,,\n0,0,\"0,0\"\n1,100,\"0,5\"\n2,250,\"0,9\"\n");
    hero::HeroTestBed::LoadHeroes("101,2,0,1,20,0,,Ann,ann_icon,,\n102,1,0,1,20,0,,Bob,bob_icon,,\n");
    bed_.LogIn();
    // Only h2 gets an altar cell, which makes the page treat it as an altar hero; h1 wears its own
    // gems.
    bed_.Equip().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("h1", 101, 7, 1) + "," +
                                   hero::HeroTestBed::Hero("h2", 102, 5, 2, 0, "\"AltarCellID\": 3") + "]}");
  }
  void TearDown() override {
    config::ClientParameterTable::GemExtendOpenSeason = savedSeason_;
    // Opening the page stores the shown hero in GemHelper, outside the dialog. Without this reset
    // the next test would start with a hero of this one.
    GemHelper::SetCurChooseHeroWrapInfo(std::nullopt);
    config::GemstoneTable::Instance().Unload();
    config::GemstoneLevelTable::Instance().Unload();
  }
  // Selects `uid` in the hero node's browse list (h1, h2) and opens the gem page.
  void Open(const std::string& uid) {
    // The page takes its hero from the hero node's selection, so the hero has to be browsed to
    // before the dialog opens.
    bed_.Equip().Screens().BrowseHeroes(uid);
    d_ = bed_.Open<GemDialog>();
    ASSERT_TRUE(d_ && d_->_page && d_->_page2 && d_->_gemPutOn);
    bed_.StepFrames(2);
  }
  // Slots are numbered from 1 on the screen and in the gem records but stored from 0: Slot(1) is
  // unitGemSlots[0] and Slot(4) is unitGemSlots[3].
  UnitGemSlot* Slot(int i) { return d_->unitGemSlots[static_cast<std::size_t>(i - 1)]; }
  // Runs no frames itself. The caller can thus send two messages before the page's next update, or
  // stop at the very frame in which a message shows.
  void Send(const std::string& message, const std::string& json) { bed_.Equip().Hero().Player().Send(message, json); }

  // Declared before d_ and therefore destroyed after it, so the test lets go of the dialog while
  // the bed still stands.
  GemBed bed_;
  std::shared_ptr<GemDialog> d_;
  std::int32_t savedSeason_ = 0;
};

TEST_F(GemDialogTest, OpensOnTheSelectedHeroWithSlotOneAndTheArrowsForgetTheSlot) {
  // Slot 1 stays empty while slot 2 holds a gem, which shows that the page opens on slot 1 and not
  // on the first filled slot. The gem "bag" has no wearer.
  bed_.Gems(GemBed::Gem("b", 20, "h1", 2) + "," + GemBed::Gem("bag", 10));
  Open("h1");
  EXPECT_EQ(d_->heroUID, "h1");
  EXPECT_EQ(d_->chooseSlotIndex, 1);
  EXPECT_EQ(d_->_page->SelectedIndex(), 0);
  EXPECT_EQ(d_->_page2->SelectedIndex(), 0);
  EXPECT_TRUE(d_->wearGemWrapInfo.UID().empty());
  EXPECT_EQ(d_->_gemPutOn->chooseSlotIndex, 1);
  EXPECT_EQ(d_->_gemPutOn->heroUID, "h1");
  ASSERT_TRUE(Slot(1) && Slot(2));
  EXPECT_EQ(Slot(1)->_select->SelectedIndex(), 1);
  EXPECT_EQ(Slot(2)->_hasEquip->SelectedIndex(), 2);
  // A slot shown empty is recorded as "NOUID", which differs from the array's initial empty
  // string, so "shown without a gem" and "not shown yet" can be told apart.
  EXPECT_EQ(d_->recordGemUid[0], "NOUID");
  EXPECT_EQ(d_->recordGemUid[1], "b");
  ASSERT_TRUE(GemHelper::GetCurChooseHeroWrapInfo());
  EXPECT_EQ(GemHelper::GetCurChooseHeroWrapInfo()->UID(), "h1");

  // A gem that cannot be graded offers the wearing and strengthening pages.
  GemBed::Tap(Slot(2));
  EXPECT_EQ(d_->chooseSlotIndex, 2);
  EXPECT_EQ(d_->wearGemWrapInfo.UID(), "b");
  EXPECT_EQ(d_->_page2->SelectedIndex(), 1);
  EXPECT_EQ(Slot(1)->_select->SelectedIndex(), 0);
  EXPECT_EQ(Slot(2)->_select->SelectedIndex(), 1);
  // The strengthening tab gets the chosen gem.
  d_->_page->SetSelectedIndex(1);
  EXPECT_EQ(d_->_gemStrong->wearGemWrapInfo.UID(), "b");

  // The page stands on slot 2 and the strengthening tab here, so slot 1 and page 0 after the tap
  // show that changing the hero resets both.
  GemBed::Tap(d_->_rightBtn);
  EXPECT_EQ(d_->heroUID, "h2");
  EXPECT_EQ(d_->chooseSlotIndex, 1);
  EXPECT_EQ(d_->_page->SelectedIndex(), 0);
  EXPECT_EQ(d_->_page2->SelectedIndex(), 0);
  GemBed::Tap(d_->_leftBtn);
  EXPECT_EQ(d_->heroUID, "h1");
  EXPECT_EQ(d_->chooseSlotIndex, 1);
}

TEST_F(GemDialogTest, AGemPutIntoAnEmptySlotPlaysTheArrivalEffectAndTheFirstDisplayNone) {
  bed_.Gems(GemBed::Gem("b", 20, "h1", 2));
  Open("h1");
  ASSERT_TRUE(Slot(1) && Slot(1)->_equipGemVfc && Slot(2)->_equipGemVfc);
  // The first display took the uids silently; a refresh that changes no slot plays nothing.
  EXPECT_EQ(d_->recordGemUid[1], "b");
  // Both effects are hidden by hand, so an effect seen after the next push must have been started
  // by the refresh.
  Slot(1)->_equipGemVfc->SetVisible(false);
  Slot(2)->_equipGemVfc->SetVisible(false);
  bed_.Push("GemstoneNotify", "{\"isInit\": false, \"infoList\": [" + GemBed::Gem("bag", 10) + "]}");
  bed_.StepFrames(2);
  EXPECT_FALSE(Slot(1)->_equipGemVfc->Visible());
  EXPECT_FALSE(Slot(2)->_equipGemVfc->Visible());
  // Not settled: the frame that shows the gem is the one the effect starts in.
  Send("GemstoneNotify", "{\"isInit\": false, \"infoList\": [" + GemBed::Gem("a", 10, "h1", 1) + "]}");
  // Stops as soon as slot 1 records the new uid. Running a fixed number of frames could pass the
  // moment at which the effect is still visible.
  EXPECT_TRUE(bed_.StepUntil([&] { return d_->recordGemUid[0] == "a"; }));
  EXPECT_TRUE(Slot(1)->_equipGemVfc->Visible());
  EXPECT_FALSE(Slot(2)->_equipGemVfc->Visible());
  // The chosen slot now shows a gradable gem: all three pages.
  EXPECT_EQ(d_->wearGemWrapInfo.UID(), "a");
  EXPECT_EQ(d_->_page2->SelectedIndex(), 2);
}

TEST_F(GemDialogTest, BelowTheExtensionSeasonAGradableGemOffersTwoPages) {
  // One above the player's season is the lowest threshold that closes the stage page: in season 1
  // it would be 2. Gem 10 itself can be graded, so only the season takes page 2 away here.
  config::ClientParameterTable::GemExtendOpenSeason = bed_.Agent().Get<player::PlayerData>().GetSeasonID() + 1;
  bed_.Gems(GemBed::Gem("a", 10, "h1", 1));
  Open("h1");
  EXPECT_FALSE(d_->isMoreThanSeason2);
  EXPECT_EQ(d_->wearGemWrapInfo.UID(), "a");
  EXPECT_EQ(d_->_page2->SelectedIndex(), 1);
}

TEST_F(GemDialogTest, ThePanelTabsShowOnePanelAndOfferOnlyThePagesOfTheChosenGem) {
  // Slot 1 holds a gradable gem, slot 2 one that cannot be graded, slot 3 none.
  bed_.Gems(GemBed::Gem("a", 10, "h1", 1) + "," + GemBed::Gem("b", 20, "h1", 2));
  Open("h1");
  ASSERT_TRUE(d_->_strongBtn && d_->_srtageBtn && d_->_gemStrong && d_->_gemStage);
  // The order follows the page numbers: 0 wearing, 1 strengthening, 2 stage. The flag at position
  // n therefore belongs to page n, which the loop uses to build its expected list.
  const auto shown = [&] {
    return std::vector<bool>{d_->_gemPutOn->Visible(), d_->_gemStrong->Visible(), d_->_gemStage->Visible()};
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  struct Case {
    int slot;       // the slot tapped first, 0 for none
    bool stageTab;  // the stage tab tapped, else the strengthening tab
    int page;       // the panel shown after the tab's tap
  };
  // The cases share one open screen, so each starts from the state left by the one before and
  // their order matters. The first two use slot 1's gem, chosen on opening. Slot 2's gem cannot be
  // graded, so its stage tab ends on page 1; the empty slot 3 ends on page 0 whichever tab is
  // tapped.
  for (const Case& c : {Case{0, true, 2}, Case{0, false, 1}, Case{2, true, 1}, Case{3, false, 0}, Case{3, true, 0}}) {
    if (c.slot) GemBed::Tap(Slot(c.slot));
    ASSERT_TRUE((c.stageTab ? d_->_srtageBtn : d_->_strongBtn)->Content()->FireClick());
    bed_.StepFrames(1);
    EXPECT_EQ(d_->_page->SelectedIndex(), c.page) << c.slot << " " << c.stageTab;
    std::vector<bool> want(3, false);
    // For page 1 this gives {false, true, false}: exactly one panel may be visible.
    want[static_cast<std::size_t>(c.page)] = true;
    EXPECT_EQ(shown(), want) << c.slot << " " << c.stageTab;
  }
  // The strengthening panel of slot 1's gem: its one-key pick finds the gem's row (no lookup of row 0).
  GemBed::Tap(Slot(1));
  ASSERT_TRUE(d_->_strongBtn->Content()->FireClick());
  EXPECT_EQ(d_->_gemStrong->wearGemWrapInfo.UID(), "a");
}

// On the open gem page, the grade stones chosen on the stage panel stay chosen while the better
// gem's question is open and after its OK: the gem joins them and both count in the luck.
TEST_F(GemDialogTest, AStageChoiceKeepsItsGradeStonesThroughTheBetterGemsQuestion) {
  // Replaces the fixture's gem rows with ones that carry LuckyPer and NextID. Gem 10 leads to gem
  // 30, and gem 30, of higher quality and stage, is the one that raises the question when it is
  // picked as material.
  player::LoadCsvText(config::GemstoneTable::Instance(),
                      "ID,Quality,Stage,MaxLevel,AttrList,InitAttr,GradeQuality,IsGradeUp,GradeItemID,LuckyPer,MaxLuckyPer,"
                      "NextID,Name\n"
                      "int32,int32,int32,int32,list<double>,list<double>,list<double>,int32,int32,int32,int32,int32,string\n"
                      "a,b,c,d,e,f,g,h,i,j,k,l,m\n,,,,,,,,,,,,\n"
                      "10,3,1,20,\"0,100\",\"5,10\",\"1,1\",1,900,10,100,30,Ruby\n"
                      "30,4,2,20,\"0,100\",\"5,10\",\"1,1\",1,900,40,100,0,Great Ruby\n");
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Value1\nint32,int32,int32\na,b,c\n,,\n900,1,50\n");
  // Three stones are in stock, so the two taps below stay within what the player owns.
  bed_.Push(
      "ItemNotify",
      R"({"isInit": true, "infoList": [{"ItemUid": "s", "ItemID": 900, "Num": 3, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
  bed_.Gems(GemBed::Gem("up", 10, "h1", 1) + "," + GemBed::Gem("better", 30));
  Open("h1");
  ASSERT_TRUE(d_->_srtageBtn->Content()->FireClick());
  bed_.StepFrames(1);
  UnitGemStage* panel = d_->_gemStage;
  ASSERT_TRUE(panel && panel->_chooseMaterial && panel->_chooseMaterial->_item && panel->_costList);
  // Of the two gems only "better" is a candidate, as the gem being raised is not offered as its
  // own material. The cost list's child 0 is therefore "better".
  ASSERT_EQ(panel->allStageInfos.size(), 1u);
  GemBed::Tap(panel->_chooseMaterial->_item);
  GemBed::Tap(panel->_chooseMaterial->_item);
  ASSERT_EQ(panel->chooseStageMaterialNum, 2);
  GemBed::Tap(panel->_costList->GetChildAt(0));
  std::shared_ptr<hero::CollectionTestMsgBox> box;
  // Waits for the OK handler as well as the box, because ClickOk is of use only once the handler
  // is set.
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.Equip().Screens().MsgBox()) != nullptr && box->onOk; }));
  EXPECT_EQ(box->content, "GemBetterTips");
  // These frames keep the page updating behind the open question, which is when a refresh could
  // reset the stone count.
  bed_.StepFrames(2);
  EXPECT_EQ(panel->chooseStageMaterialNum, 2) << "the stones were dropped while the question was open";
  box->ClickOk();
  bed_.StepFrames(2);
  EXPECT_EQ(panel->chooseStageMaterialNum, 2);
  ASSERT_EQ(panel->eatGemStoneStageInfos.size(), 1u);
  EXPECT_EQ(panel->eatGemStoneStageInfos.front().UID(), "better");
  EXPECT_FLOAT_EQ(panel->luckyPer, 0.5f);  // two stones of 50 thousandths and the gem's 40 of 100
  // TearDown unloads just the two gem tables, so the item table this test loaded is unloaded here.
  config::ItemTable::Instance().Unload();
}

TEST_F(GemDialogTest, TappingTheChosenSlotOpensItsTipsAndAnAltarHerosBorrowedGemTheAltarTip) {
  bed_.Gems(GemBed::Gem("a", 10, "h1", 1));
  Open("h1");
  // Slot 1 was chosen on opening, so a single tap already counts as a tap on the chosen slot.
  GemBed::Tap(Slot(1));
  std::shared_ptr<GemAddDialog> add;
  ASSERT_TRUE(bed_.StepUntil([&] { return (add = ui::UIHelper::GetDialog<GemAddDialog>()) && add->_widget; }));
  EXPECT_EQ(add->_widget->wrapInfo.UID(), "a");
  EXPECT_EQ(add->_widget->_page->SelectedIndex(), 1);  // take-off and reset
  // Taking it off turns the screen back to an empty wearing page.
  d_->_page->SetSelectedIndex(1);
  // The strengthening page was selected just before, so finding page 0 afterwards shows that
  // taking the gem off turned the screen back.
  GemBed::Tap(add->_widget->_unLoadBtn);
  ASSERT_TRUE(bed_.WaitRequests("GemstoneTakeOffRequest", 1));
  EXPECT_TRUE(d_->wearGemWrapInfo.UID().empty());
  EXPECT_EQ(d_->_page->SelectedIndex(), 0);
  // The page for h1 has to go first, as the same dialog is opened again below for h2.
  d_->Close();
  bed_.StepFrames(2);

  // h2 sits in an altar cell and shows the altar's gems: h1's gem in its slot 1.
  bed_.Gems(GemBed::Gem("a", 10, "h1", 1));
  bed_.Push("AltarNotify", R"({"Heroes": ["h1"], "Level": 80, "Weapon": "", "Clothes": "", "Pants": "", "Shoe": "",
                               "Grade": 3, "GemstoneSlot1": "a"})");
  Open("h2");
  ASSERT_TRUE(d_->isAltar);
  for (int i = 1; i <= 4; ++i) {
    ASSERT_TRUE(Slot(i));
    EXPECT_EQ(Slot(i)->_slotRedDot->SelectedIndex(), 0);
    EXPECT_EQ(Slot(i)->_c1->SelectedIndex(), 0);
  }
  EXPECT_EQ(d_->wearGemWrapInfo.UID(), "a");
  EXPECT_EQ(Slot(1)->_hasEquip->SelectedIndex(), 2);
  GemBed::Tap(Slot(1));
  std::shared_ptr<GemAltarDialog> altar;
  ASSERT_TRUE(bed_.StepUntil([&] { return (altar = ui::UIHelper::GetDialog<GemAltarDialog>()) && altar->_widget; }));
  // The tip needs both heroes: uId names the owner of the gem, h1, and heroUID the altar hero on
  // whose page it was tapped, h2.
  EXPECT_EQ(altar->_widget->uId, "h1");
  EXPECT_EQ(altar->_widget->heroUID, "h2");
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("GemAddDialog"));
}

TEST_F(GemDialogTest, ALevelRiseQueuesTheNoticeAndAReturnInThatFrameOpensAfterIt) {
  bed_.Gems(GemBed::Gem("a", 10, "h1", 1, "\"Level\": 0, \"Exp\": 0"));
  Open("h1");
  ASSERT_EQ(d_->wearGemWrapInfo.UID(), "a");
  Send("GemstoneNotify",
       "{\"isInit\": false, \"infoList\": [" + GemBed::Gem("a", 10, "h1", 1, "\"Level\": 1, \"Exp\": 120") + "]}");
  Send("ItemShowNotify", R"({"showType": "ItemShowGemstone", "infoList": [{"ItemID": 501, "Num": 3}]})");
  std::shared_ptr<GemNoticeDialog> notice;
  ASSERT_TRUE(bed_.StepUntil([&] { return (notice = ui::UIHelper::GetDialog<GemNoticeDialog>()) && notice->_page; }));
  EXPECT_EQ(notice->_page->SelectedIndex(), 0);
  // The notice is already open and still counted: a cell stays at the front of the queue while its
  // dialog shows and leaves once that dialog has gone.
  ASSERT_EQ(d_->_aniQueue.size(), 2u);
  EXPECT_EQ(d_->_aniQueue[0].type, GemDialog::AniType::ANI1);
  EXPECT_EQ(d_->_aniQueue[1].type, GemDialog::AniType::ANI2);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("GemReturnDialog"));
  // Closing the notice is what lets the return dialog open; nothing else is sent in between.
  ASSERT_TRUE(ui::testkit::TapMask());
  std::shared_ptr<GemReturnDialog> ret;
  ASSERT_TRUE(bed_.StepUntil([&] { return (ret = ui::UIHelper::GetDialog<GemReturnDialog>()) && ret->_materialList; }));
  // The list has one row per kind of item, so three pieces of item 501 make one row.
  EXPECT_EQ(ret->_materialList->NumItems(), 1);
  ASSERT_TRUE(ui::testkit::TapMask());
  EXPECT_TRUE(bed_.StepUntil([&] { return d_->_aniQueue.empty(); }));

  // Back drops what is still queued.
  Send("GemstoneNotify",
       "{\"isInit\": false, \"infoList\": [" + GemBed::Gem("a", 10, "h1", 1, "\"Level\": 2, \"Exp\": 260") + "]}");
  // Back is tapped only once the second level rise has been queued, otherwise the empty queue
  // below would prove nothing.
  ASSERT_TRUE(bed_.StepUntil([&] { return !d_->_aniQueue.empty(); }));
  GemBed::Tap(d_->_backBtn);
  EXPECT_TRUE(d_->_aniQueue.empty());
  EXPECT_TRUE(bed_.StepUntil([] { return !ui::UIHelper::IsDialogVisible("GemDialog"); }));
}

}  // namespace
}  // namespace gear
