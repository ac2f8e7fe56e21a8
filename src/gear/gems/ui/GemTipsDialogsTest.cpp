/*
 * Exercises the shared tips panel through the add dialog and the shop dialog, along with the two
 * star previews its tips button can open. The fixture loads small gem tables, chooses hero h1 and
 * pushes gems that differ in wearer, quality and growth, so each test picks the gem that leads to
 * the branch it needs. Button tests tap, then wait for a tip or a request, and also check whether
 * the dialog stays open. A refused action shows a tip and sends nothing, while an accepted one
 * sends its request and closes the dialog.
 */
#include "gear/gems/ui/GemBaseTipsDialog.h"

#include <gtest/gtest.h>

#include "config/GemstoneLevelTable.h"
#include "config/GemstoneTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/GemShopDetailDialog.h"
#include "gear/gems/ui/GemTipCells.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "gear/testing/GemScreenBed.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace {

using GemBed = GemScreenBed;

class GemTipsDialogsTest : public ::testing::Test {
 protected:
  // Order matters: the tables and login come before the pushes, and h1 has to exist before it can
  // be looked up and chosen.
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("GemStarTips,star {0}: {1}\n");
    // 10: quality 2 (the low-quality page); 12: quality 4.
    player::LoadCsvText(config::GemstoneTable::Instance(),
                        "ID,Quality,Stage,MaxLevel,AttrList,InitAttr,GradeQuality,EatExp,HeroStarRate,QualityRate,"
                        "IsGradeUp,GradeItemID,LuckyPer,MaxLuckyPer,NextID,Name\n"
                        "int32,int32,int32,int32,list<double>,list<double>,list<double>,int32,list<double>,list<double>,"
                        "int32,int32,int32,int32,int32,string\n"
                        "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p\n,,,,,,,,,,,,,,,\n"
                        "10,2,1,20,\"0,100,1,50\",\"5,10,6,20\",\"1,1,2,1.5\",10,\"5,0.1,7,0.2\",\"0,1\",1,90,0,100,0,Ruby\n"
                        "2301,3,2,20,\"0,100\",\"5,10,6,20\",\"1,1,2,1.5,3,2,4,3\",10,\"7,0.1\",\"0,1\",1,90,0,100,0,Jade\n"
                        "12,4,1,20,\"0,100,1,50,2,30\",\"5,10\",\"1,1\",10,\"5,0.1\",\"0,1\",1,90,0,100,0,Opal\n");
    // Attribute lists are read as type and value pairs, so level 1 carries 5 for type 0 and 6 for
    // type 1.
    player::LoadCsvText(config::GemstoneLevelTable::Instance(),
                        "Level,Exp,AttrList\nint32,int32,list<double>\na,b,c\n,,\n0,0,\"0,0\"\n1,100,\"0,5,0,6\"\n");
    hero::HeroTestBed::LoadHeroes("101,2,0,1,20,0,,Ann,ann_icon,,\n");
    bed_.LogIn();
    bed_.Equip().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("h1", 101, 7, 1) + "]}");
    const pbproto::HeroInfo* h1 = hero::HomeHeroHelper::GetHeroInfo(bed_.Agent(), "h1");
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs without its
    // chosen hero.
    ASSERT_NE(h1, nullptr);
    GemHelper::SetCurChooseHeroWrapInfo(hero::HeroWrapInfo(std::make_shared<const pbproto::HeroInfo>(*h1)));
    // "bag" has no wearer, "worn" sits in slot 2 without growth, and "grown" in slot 3 has level,
    // experience and grade 2. The reset and page tests depend on these differences.
    bed_.Gems(GemBed::Gem("bag", 10) + "," + GemBed::Gem("worn", 12, "h1", 2, "\"Level\": 0") + "," +
              GemBed::Gem("grown", 12, "h1", 3, "\"Level\": 1, \"Exp\": 40, \"GradeQuality\": 2"));
  }
  // The chosen hero is static and would leak into the next test. The item table is not handled
  // here, because the one test that loads it also unloads it.
  void TearDown() override {
    GemHelper::SetCurChooseHeroWrapInfo(std::nullopt);
    config::GemstoneTable::Instance().Unload();
    config::GemstoneLevelTable::Instance().Unload();
  }
  // Opens the add dialog for an owned gem, with no hero named in the wrap value. Slot 0 means that
  // no slot is chosen, and isOn picks between the put-on page and the page of a worn gem. Returns
  // null if the dialog did not open, so callers assert on it first.
  std::shared_ptr<GemAddDialog> OpenAdd(const std::string& uid, std::int32_t slot, bool isOn) {
    auto d = bed_.Open<GemAddDialog>();
    if (!d) return d;
    d->Assign(GemWrapInfo(GemHelper::GetInfo(bed_.Agent(), uid), std::nullopt), slot, true);
    d->SetOnOrOff(isOn);
    return d;
  }
  static bool AddOpen() { return ui::UIHelper::IsDialogVisible("GemAddDialog"); }

  GemBed bed_;
};

TEST_F(GemTipsDialogsTest, PanelShowsTheGemItsAttributesAndItsButtonsPage) {
  auto d = OpenAdd("grown", 3, false);
  ASSERT_TRUE(d && d->_widget);
  GemBaseTipsDialog& panel = *d->_widget;
  EXPECT_EQ(panel.heroUID, "h1");
  EXPECT_EQ(panel._itemName->Text(), "Opal");
  // Quality 4 selects index 3 here, one below its value, whereas the grade badge further down uses
  // the grade itself as its index.
  EXPECT_EQ(panel._rank->SelectedIndex(), 3);
  EXPECT_EQ(panel._state2->SelectedIndex(), 0);  // quality 4 keeps the default page
  // Page 1 holds the buttons of a worn gem; page 0, checked at the end, is the put-on page, and
  // SetButtonState(false) moves to page 2.
  EXPECT_EQ(panel._page->SelectedIndex(), 1);
  // Gem 12 lists "0,100,1,50,2,30", three type and value pairs, hence three rows.
  ASSERT_EQ(panel._baseAttrList->NumItems(), 3);
  EXPECT_EQ(panel._item->_level->Text(), "Lv.1");
  // The stage attribute at grade 2 shows its badge.
  EXPECT_EQ(panel._stageProp->_state2->SelectedIndex(), 1);
  EXPECT_EQ(panel._stageProp->_quality->_rank->SelectedIndex(), 2);
  d->SetButtonState(false);
  EXPECT_EQ(panel._page->SelectedIndex(), 2);

  // Gem 10 has quality 2, which switches _state2 to the low-quality page.
  auto low = OpenAdd("bag", 0, true);
  ASSERT_TRUE(low);
  EXPECT_EQ(low->_widget->_state2->SelectedIndex(), 1);
  EXPECT_EQ(low->_widget->_page->SelectedIndex(), 0);
}

TEST_F(GemTipsDialogsTest, PutOnNeedsASlotThenSendsAndCloses) {
  // Slot 0 leaves the gem without a target, so the tap must end in a tip.
  auto d = OpenAdd("bag", 0, true);
  ASSERT_TRUE(d);
  GemBed::Tap(d->_widget->_exchangeBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "SelectGemFirst");
  // Gives a wrongly sent request time to arrive before the count is checked.
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.Equip().RequestCount("GemstonePutOnRequest"), 0u);
  EXPECT_TRUE(AddOpen());

  // The same open dialog is assigned again with slot 2, which shows that the refusal left it
  // usable and that a new Assign replaces the old slot.
  d->Assign(GemWrapInfo(GemHelper::GetInfo(bed_.Agent(), "bag"), std::nullopt), 2, true);
  GemBed::Tap(d->_widget->_exchangeBtn);
  ASSERT_TRUE(bed_.WaitRequests("GemstonePutOnRequest", 1));
  auto sent = bed_.Requests<pbproto::GemstonePutOnRequest>("GemstonePutOnRequest");
  ASSERT_EQ(sent.size(), 1u);
  // The gem has no wearer and the wrap names no hero, so h1 comes from the chosen hero.
  EXPECT_EQ(sent[0].HeroUid, "h1");
  ASSERT_EQ(sent[0].infoList.size(), 1u);
  EXPECT_EQ(sent[0].infoList[0].Slot, 2);
  EXPECT_EQ(sent[0].infoList[0].GemstoneUid, "bag");
  EXPECT_TRUE(bed_.StepUntil([] { return !AddOpen(); }));
}

TEST_F(GemTipsDialogsTest, ResetNeedsGrowthAndTakeOffSends) {
  // At level 0 and with no experience given, this gem has nothing to return, so reset is refused.
  auto d = OpenAdd("worn", 2, false);
  ASSERT_TRUE(d);
  GemBed::Tap(d->_widget->_resetBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "GemNoExpReturn");
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.Equip().RequestCount("GemstoneResetRequest"), 0u);

  // The refused reset left the dialog open, so take-off is tapped on the same panel; it does not
  // depend on growth.
  GemBed::Tap(d->_widget->_unLoadBtn);
  ASSERT_TRUE(bed_.WaitRequests("GemstoneTakeOffRequest", 1));
  auto off = bed_.Requests<pbproto::GemstoneTakeOffRequest>("GemstoneTakeOffRequest");
  ASSERT_EQ(off.size(), 1u);
  EXPECT_EQ(off[0].HeroUid, "h1");
  ASSERT_EQ(off[0].GemstoneUidList.size(), 1u);
  EXPECT_EQ(off[0].GemstoneUidList[0].GemstoneUid, "worn");
  EXPECT_TRUE(bed_.StepUntil([] { return !AddOpen(); }));

  // Level 1 with 40 experience is growth enough for the reset to be sent.
  auto grown = OpenAdd("grown", 3, false);
  ASSERT_TRUE(grown);
  GemBed::Tap(grown->_widget->_resetBtn);
  ASSERT_TRUE(bed_.WaitRequests("GemstoneResetRequest", 1));
  EXPECT_EQ(bed_.Requests<pbproto::GemstoneResetRequest>("GemstoneResetRequest")[0].GemstoneUid, "grown");
  EXPECT_TRUE(bed_.StepUntil([] { return !AddOpen(); }));
}

TEST_F(GemTipsDialogsTest, PreviewListsStarsFourToSixteenWithTheHerosStarLit) {
  auto d = OpenAdd("bag", 0, true);
  ASSERT_TRUE(d);
  GemBed::Tap(d->_widget->_btnTips);
  std::shared_ptr<GemActivatePreviewDialog> preview;
  ASSERT_TRUE(bed_.StepUntil([&] {
    preview = ui::UIHelper::GetDialog<GemActivatePreviewDialog>();
    return preview && preview->_buffList && preview->_buffList->NumItems() == 13;
  }));
  EXPECT_EQ(preview->gemWrapInfo.UID(), "bag");
  // Collecting every lit row, instead of checking one, also catches a second row lit by mistake.
  std::vector<int> lit;
  for (int i = 0; i < 13; ++i) {
    auto* row = dynamic_cast<GemActivatePreviewItem1*>(preview->_buffList->GetChildAt(i));
    ASSERT_TRUE(row && row->state);
    if (row->state->SelectedIndex() == 1) lit.push_back(i);
  }
  // Rows start at star 4, so the hero's star 7 is row 7 - 4 = 3.
  EXPECT_EQ(lit, std::vector<int>{3});  // star 7

  auto all = bed_.Open<GemAllActivatePreviewDialog>();
  ASSERT_TRUE(all);
  // Built from a configured gem ID alone: this preview needs no owned gem to fill its 13 rows.
  all->Assign(GemWrapInfo(10));
  EXPECT_EQ(all->_buffList2->NumItems(), 13);
}

TEST_F(GemTipsDialogsTest, ShopTipShowsTheOfferedGemAtTheItemsGradeWithoutHeroText) {
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,Type,Value1,Value2,Value3\nint32,int32,int32,int32,int32\na,b,c,d,e\n,,,,\n"
                      "9001,110,2301,2,4\n9002,109,2301,1,1\n");
  const config::Item* inborn = config::ItemTable::Instance().Get(9001);
  ASSERT_NE(inborn, nullptr);
  auto d = bed_.Open<GemShopDetailDialog>();
  ASSERT_TRUE(d && d->_widget);
  // The gem ID comes from Value1. The item then adds what the gem alone lacks: Value2 = 2 becomes
  // InitAttrIndex and Value3 = 4 the grade, as checked below.
  d->SetInfo(GemWrapInfo(inborn->Value1), *inborn);
  UnitGemShopDetialTips& tip = *d->_widget;
  // Item type 110 selects index 1; the type 109 item at the end brings the same panel back to 0.
  EXPECT_EQ(tip._state3->SelectedIndex(), 1);
  EXPECT_EQ(tip.curGemWrapInfo.ID(), 2301);
  EXPECT_EQ(tip.curGemWrapInfo.Info().GradeQuality, 4);
  EXPECT_EQ(tip.curGemWrapInfo.Info().InitAttrIndex, 2);
  EXPECT_EQ(tip._itemName->Text(), "Jade");
  // The second stage attribute (type 6, 20) at grade 4 (factor 3).
  EXPECT_EQ(tip._stageProp->_num->Text(), "+" + player::UITextHelper::GetAttrValue(6, core::FormatArg(60.0)));
  // Gem 2301 has "6,20" as its second InitAttr pair and "4,3" as its grade 4 entry, so the number
  // above is 20 * 3 = 60 and the badge index is 4.
  EXPECT_EQ(tip._stageProp->_quality->_rank->SelectedIndex(), 4);
  // A hero is chosen, yet no hero text is filled.
  EXPECT_EQ(tip._showDesc->_curDesc->Text(), "");
  EXPECT_EQ(tip.heroUID, "");
  // The blank record of a configured gem is left as it was.
  EXPECT_EQ(GemWrapInfo(2301).Info().GradeQuality, GemWrapInfo(12).Info().GradeQuality);

  // Without a hero the tips button leads to the preview for every kind of hero, and the gem is
  // matched by ID because an offered gem is not an owned one.
  GemBed::Tap(tip._btnTips);
  EXPECT_TRUE(bed_.StepUntil([] {
    auto all = ui::UIHelper::GetDialog<GemAllActivatePreviewDialog>();
    return all && all->gemWrapInfo.ID() == 2301 && all->_buffList2->NumItems() == 13;
  }));

  const config::Item* plain = config::ItemTable::Instance().Get(9002);
  d->SetInfo(GemWrapInfo(plain->Value1), *plain);
  EXPECT_EQ(tip._state3->SelectedIndex(), 0);
  // TearDown leaves this table alone, so it is dropped here to keep the two items out of later
  // tests.
  config::ItemTable::Instance().Unload();
}

}  // namespace
}  // namespace gear
