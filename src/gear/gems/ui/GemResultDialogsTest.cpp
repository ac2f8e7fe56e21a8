/*
 * Tests the gem result, notice and return dialogs on a simulated gem screen. The fixture fills the
 * config tables with small rows whose sums can be checked by hand, logs in, and clears the shared
 * tables and the chosen hero afterwards. Each test pushes server data through the bed, opens a
 * dialog, and reads its controllers and texts back. Opening and closing take frames, so the tests
 * step the bed until a condition holds before they check the outcome.
 */
#include "gear/gems/ui/GemInheritResultDialog.h"

#include <gtest/gtest.h>

#include "config/GemstoneLevelTable.h"
#include "config/GemstoneTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "gear/gems/GemData.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/GemInheritDialog.h"
#include "gear/gems/ui/GemNoticeDialog.h"
#include "gear/gems/ui/GemReturnDialog.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "gear/testing/GemScreenBed.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace gear {
namespace {

using GemBed = GemScreenBed;

// A hero-star rate list giving `value` at every star from 0 to 30.
std::string StarRates(const char* value) {
  // Builds 31 star and value pairs, such as "0,0.1,1,0.1" and so on up to "30,0.1". The first pair
  // gets no leading comma because the string is still empty. With the same value at every star,
  // the expected bonus does not depend on the hero's star.
  std::string s;
  for (int star = 0; star <= 30; ++star) s += (s.empty() ? "" : ",") + std::to_string(star) + "," + value;
  return s;
}

class GemResultDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The bonus rows expect texts of this form, such as 10%.
    player::PlayerTestBed::LoadTexts("RateShow,{0}%\n");
    // 10: stage 1 (max level 20); its NextID 11: stage 2 (max level 30). Grade qualities 1 to 4.
    player::LoadCsvText(config::GemstoneTable::Instance(),
                        "ID,Quality,Stage,MaxLevel,AttrList,InitAttr,GradeQuality,EatExp,HeroStarRate,QualityRate,"
                        "IsGradeUp,GradeItemID,LuckyPer,MaxLuckyPer,NextID,Desc\n"
                        "int32,int32,int32,int32,list<double>,list<double>,list<double>,int32,list<double>,list<double>,"
                        "int32,int32,int32,int32,int32,string\n"
                        "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p\n,,,,,,,,,,,,,,,\n"
                        "10,1,1,20,\"0,100,1,50\",\"5,10,6,20\",\"1,1,2,1.5,3,2,4,3\",10,\"" +
                            StarRates("0.1") +
                            "\",\"0,1\",1,90,0,100,11,First stage\n"
                            "11,1,2,30,\"0,120,1,60\",\"5,12,6,24\",\"1,1,2,1.5,3,2,4,3\",10,\"" +
                            StarRates("0.12125") + "\",\"0,1\",1,90,0,100,0,Second stage\n");
    // Level rows 0 to 20 add the level to attribute 0 and twice the level to attribute 1; level 20
    // adds 20 and 40. Stage 2 allows level 30, but no row exists above 20, so a test with a higher
    // level needs more rows here.
    std::string levels = "Level,Exp,AttrList\nint32,int32,list<double>\na,b,c\n,,\n";
    for (int level = 0; level <= 20; ++level) {
      levels += std::to_string(level) + "," + std::to_string(level * 100) + ",\"0," + std::to_string(level) + ",1," +
                std::to_string(2 * level) + "\"\n";
    }
    player::LoadCsvText(config::GemstoneLevelTable::Instance(), levels);
    // The three items the gem-return test pushes; its cells look up their rows by these ids.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Value1,Icon\nint32,int32,int32,int32,string\na,b,c,d,e\n,,,,\n"
                        "501,1,0,0,ore\n502,1,0,0,dust\n503,1,0,0,shard\n");
    bed_.LogIn();
  }
  // The tables are singletons and the chosen hero is static state, so both would carry over into
  // the next test if they were not cleared here.
  void TearDown() override {
    GemHelper::SetCurChooseHeroWrapInfo(std::nullopt);
    config::GemstoneTable::Instance().Unload();
    config::GemstoneLevelTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }
  const pbproto::GemstoneInfo* Record(const std::string& uid) { return GemHelper::GetInfo(bed_.Agent(), uid); }
  // Null when the list is not bound or the child is not a comparison row, for instance because its
  // widget type was not registered.
  static UnitInheritCamp* Row(GemInheritResultDialog& d, int index) {
    return dynamic_cast<UnitInheritCamp*>(d._list ? d._list->GetChildAt(index) : nullptr);
  }
  // The order is reference value, outcome value, difference. A missing row gives a one-element
  // list, so a comparison with three texts fails with a readable message.
  static std::vector<std::string> Texts(UnitInheritCamp* row) {
    if (!row) return {"no row"};
    return {row->_curProp->Text(), row->_nextProp->Text(), row->_num2->Text()};
  }
  // Expected values go through the text helper, so the tests fix the numbers and leave each
  // attribute type's text format to the helper.
  static std::string Attr(std::int32_t type, double value) {
    return player::UITextHelper::GetAttrValue(type, core::FormatArg(value));
  }

  GemBed bed_;
};

TEST_F(GemResultDialogsTest, InheritanceShowsTheKeptGemWithWhatItInherits) {
  // The kept gem (id 11, level 1, grade 1) takes the consumed one's grade 3 and level 20.
  bed_.Gems(GemBed::Gem("kept", 11, {}, 0, "\"Level\": 1") + "," +
            GemBed::Gem("eaten", 10, {}, 0, "\"Level\": 20, \"GradeQuality\": 3, \"InitAttrIndex\": 2"));
  // A common hero (IsRare 0): the gem's QualityRate entry 1 (1) times its star rate.
  bed_.Equip().Hero().LoadHeroes("101,1,0,1,10,0,,Knight,k,k,m\n");
  // The two bonus rows are worked out for the chosen hero, so it has to be set before Assign fills
  // the list.
  GemHelper::SetCurChooseHeroWrapInfo(hero::HeroWrapInfo(101));
  auto d = bed_.Open<GemInheritResultDialog>();
  ASSERT_TRUE(d);
  // Assign takes the outcome first, but the screen shows it second: `_role1` and the first text of
  // a row belong to the reference, `_role2` and the second text to the outcome.
  d->Assign(GemWrapInfo(Record("kept"), std::nullopt), GemWrapInfo(Record("eaten"), std::nullopt), false);
  EXPECT_EQ(d->_page->SelectedIndex(), 0);
  // The kept gem's own record says level 1, so Lv.20 here can only come from the consumed gem.
  EXPECT_EQ(d->_role2->_level->Text(), "Lv.20");
  EXPECT_EQ(d->_role2->_hasQuality->SelectedIndex(), 1);
  auto* badge = dynamic_cast<UnitGemStoneQuality*>(d->_role2->GetChild("quality"));
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->_rank->SelectedIndex(), 3);
  EXPECT_EQ(d->_role1->_level->Text(), "Lv.20");
  ASSERT_EQ(d->_list->NumItems(), 7);
  // The row's label hangs on this page, so a wrong index would put correct numbers under the wrong
  // label.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Row(*d, i)->_state->SelectedIndex(), i);

  EXPECT_EQ(Texts(Row(*d, 0))[0], "First stage");
  EXPECT_EQ(Texts(Row(*d, 0))[1], "Second stage");
  // The second stage attribute (type 6) at grade 3 (factor 2): 40 against 48.
  EXPECT_EQ(Texts(Row(*d, 1)), (std::vector<std::string>{Attr(6, 40), Attr(6, 48), Attr(6, 8)}));
  EXPECT_EQ(Texts(Row(*d, 2)), (std::vector<std::string>{"20", "30", "10"}));
  // The kept gem's row at level 20: 120 + 20 and 60 + 40, against the eaten gem's 100 + 20, 50 + 40.
  EXPECT_EQ(Texts(Row(*d, 3)), (std::vector<std::string>{Attr(0, 120), Attr(0, 140), Attr(0, 20)}));
  EXPECT_EQ(Texts(Row(*d, 4)), (std::vector<std::string>{Attr(1, 90), Attr(1, 100), Attr(1, 10)}));
  // Bonus 12.125 against 10: the difference to two places with the half to the even neighbour.
  for (int i : {5, 6}) EXPECT_EQ(Texts(Row(*d, i)), (std::vector<std::string>{"10%", "12.125%", "2.12%"}));
}

TEST_F(GemResultDialogsTest, StageStepShowsBothOwnValuesAndNegativeDifferencesUnclipped) {
  bed_.Gems(GemBed::Gem("g", 10, {}, 0, "\"Level\": 4, \"GradeQuality\": 2"));
  auto d = bed_.Open<GemInheritResultDialog>();
  ASSERT_TRUE(d);
  // Reversed on purpose: an outcome weaker than its reference shows negative differences.
  GemWrapInfo raised(Record("g"), std::nullopt);
  // Both wrappers stand on the same record, and only `raised` is given row 11. Level 4 and grade 2
  // are therefore equal on both sides, and every difference comes from the table rows.
  GemWrapInfo present(Record("g"), std::nullopt);
  raised.SetConfig(config::GemstoneTable::Instance().Get(11));
  d->Assign(raised, present, true);
  EXPECT_EQ(d->_page->SelectedIndex(), 1);
  EXPECT_EQ(d->_role1->_level->Text(), "Lv.4");
  EXPECT_EQ(d->_role2->_level->Text(), "Lv.4");
  EXPECT_EQ(Texts(Row(*d, 2)), (std::vector<std::string>{"20", "30", "10"}));

  // The same open dialog is assigned again, so this also checks that the rows are redrawn. The
  // maximum level now goes from 30 to 20, a difference of -10.
  d->Assign(present, raised, true);
  EXPECT_EQ(Texts(Row(*d, 2)), (std::vector<std::string>{"30", "20", "-10"}));
  // 120 + 4 against 100 + 4.
  EXPECT_EQ(Texts(Row(*d, 3)), (std::vector<std::string>{Attr(0, 124), Attr(0, 104), Attr(0, -20)}));
}

TEST_F(GemResultDialogsTest, StageUpSuccessShowsTheNextRowAndOutlivesALaterPush) {
  bed_.Gems(GemBed::Gem("g", 10, {}, 0, "\"Level\": 4, \"GradeQuality\": 2"));
  OpenStageUpSuccessDialog(bed_.Agent(), "g");
  std::shared_ptr<GemInheritResultDialog> d;
  // Waits for the seven rows and not just for the dialog, which may be found before its Assign has
  // filled the list.
  ASSERT_TRUE(bed_.StepUntil([&] {
    d = ui::UIHelper::GetDialog<GemInheritResultDialog>();
    return d && d->_list && d->_list->NumItems() == 7;
  }));
  EXPECT_EQ(d->_page->SelectedIndex(), 1);
  EXPECT_EQ(Texts(Row(*d, 0))[0], "First stage");
  EXPECT_EQ(Texts(Row(*d, 0))[1], "Second stage");
  EXPECT_EQ(Texts(Row(*d, 2)), (std::vector<std::string>{"20", "30", "10"}));
  // The push that follows replaces the node's records; the dialog keeps what it was told.
  bed_.Gems(GemBed::Gem("g", 11, {}, 0, "\"Level\": 9"));
  // Forces the rows to be drawn again after the push. Without it, unchanged texts would only show
  // that nothing had been redrawn, not that the dialog kept its own record.
  d->_list->SetNumItems(7);
  d->_list->RefreshVirtualList();
  // The pushed record says level 9; level 4 is the copy taken when the dialog was assigned.
  EXPECT_EQ(d->curInfo.Info().Level, 4);
  EXPECT_EQ(Texts(Row(*d, 3)), (std::vector<std::string>{Attr(0, 104), Attr(0, 124), Attr(0, 20)}));
  // Nothing opens for a gem the node does not hold.
  d->Close();
  // The check below goes by dialog name, so the first dialog has to be gone or it would be
  // mistaken for a newly opened one.
  ASSERT_TRUE(bed_.StepUntil([] { return !ui::UIHelper::IsDialogVisible("GemInheritResultDialog"); }));
  OpenStageUpSuccessDialog(bed_.Agent(), "none");
  // There is no event to wait for when nothing should happen; a few frames give a wrongly opened
  // dialog time to appear.
  bed_.StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("GemInheritResultDialog"));
}

// A tap on the result's mask closes the result and the inheritance screen under it; without an
// inheritance screen it closes the result alone.
TEST_F(GemResultDialogsTest, MaskTapClosesTheResultAndTheInheritanceFlow) {
  // Opened first, so that it lies under the result when the mask is tapped.
  ASSERT_TRUE(bed_.Open<GemInheritDialog>());
  auto d = bed_.Open<GemInheritResultDialog>();
  ASSERT_TRUE(d);
  ASSERT_TRUE(ui::UIHelper::IsDialogVisible("GemInheritDialog"));
  ASSERT_TRUE(ui::testkit::TapMask());
  EXPECT_TRUE(bed_.StepUntil([] {
    return !ui::UIHelper::IsDialogVisible("GemInheritResultDialog") && !ui::UIHelper::IsDialogVisible("GemInheritDialog");
  }));

  // The inheritance screen is closed by now, so this tap meets the result alone.
  d = bed_.Open<GemInheritResultDialog>();
  ASSERT_TRUE(d);
  ASSERT_TRUE(ui::testkit::TapMask());
  EXPECT_TRUE(bed_.StepUntil([] { return !ui::UIHelper::IsDialogVisible("GemInheritResultDialog"); }));
}

TEST_F(GemResultDialogsTest, NoticeShowsItsPageAndClosesWhenTheTransitionEnds) {
  // Counts callback runs over both notices: 1 after the one that ends by itself, 2 after the one
  // that is tapped away.
  int continued = 0;
  OpenGemStoneNoticeDialog(false, [&] { ++continued; });
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIHelper::GetDialog<GemNoticeDialog>() != nullptr; }));
  auto notice = ui::UIHelper::GetDialog<GemNoticeDialog>();
  EXPECT_EQ(notice->_page->SelectedIndex(), 1);
  ASSERT_TRUE(notice->_fail);
  EXPECT_TRUE(notice->_fail->Playing());
  EXPECT_TRUE(bed_.StepUntil([] { return !ui::UIHelper::IsDialogVisible("GemNoticeDialog"); }));
  EXPECT_TRUE(bed_.StepUntil([&] { return continued == 1; }));

  // A success notice skipped by a tap on the mask still continues its queue.
  OpenGemStoneNoticeDialog(true, [&] { ++continued; });
  // Waits until the transition is playing, so the tap interrupts a running notice and not one
  // still being opened.
  ASSERT_TRUE(bed_.StepUntil([] {
    auto n = ui::UIHelper::GetDialog<GemNoticeDialog>();
    return n && n->_seccess && n->_seccess->Playing();
  }));
  notice = ui::UIHelper::GetDialog<GemNoticeDialog>();
  EXPECT_EQ(notice->_page->SelectedIndex(), 0);
  ASSERT_TRUE(ui::testkit::TapMask());
  EXPECT_TRUE(bed_.StepUntil([&] { return continued == 2; }));
}

TEST_F(GemResultDialogsTest, ReturnListsTheLastGemReturnPushOnly) {
  bed_.Push("ItemShowNotify",
            R"({"showType": "ItemShowGemstone", "infoList": [{"ItemID": 501, "Num": 3}, {"ItemID": 502, "Num": 7},
                {"ItemID": 503, "Num": 1}]})");
  // Another feature's reward push is not what the gem reset returned.
  bed_.Push("ItemShowNotify", R"({"showType": "ItemShowNormal", "infoList": [{"ItemID": 502, "Num": 99}]})");
  auto d = bed_.Open<GemReturnDialog>();
  ASSERT_TRUE(d);
  d->Assgin();
  ASSERT_EQ(d->_materialList->NumItems(), 3);
  auto* second = dynamic_cast<item::UnitItem*>(d->_materialList->GetChildAt(1));
  ASSERT_TRUE(second);
  // The second cell must be item 502 with 7 pieces; the 99 of the other push would show that its
  // list had replaced this one.
  EXPECT_EQ(second->itemId, 502);
  ASSERT_TRUE(second->num);
  // Looks only for the digit, which leaves the rest of the count's format to the item cell.
  EXPECT_NE(second->num->Text().find('7'), std::string::npos) << second->num->Text();

  // A later push leaves the open list until Assgin runs again; an empty one empties it.
  bed_.Push("ItemShowNotify", R"({"showType": "ItemShowGemstone", "infoList": []})");
  // The dialog draws from its own copy, so three rows stay although the node's list is already
  // empty.
  EXPECT_EQ(d->_materialList->NumItems(), 3);
  d->Assgin();
  EXPECT_EQ(d->_materialList->NumItems(), 0);
  GemBed::Tap(d->_btnSure);
  EXPECT_TRUE(bed_.StepUntil([] { return !ui::UIHelper::IsDialogVisible("GemReturnDialog"); }));
}

TEST_F(GemResultDialogsTest, LoginEmptiesTheKeptReturn) {
  bed_.Push("ItemShowNotify", R"({"showType": "ItemShowGemstone", "infoList": [{"ItemID": 501, "Num": 3}]})");
  // Makes sure an item was kept first; otherwise the empty list below would prove nothing.
  ASSERT_EQ(bed_.Agent().Get<GemData>().lastReturnItems.size(), 1u);
  // The reset is called directly, without a second login.
  bed_.Agent().Get<GemData>().OnReset();
  EXPECT_TRUE(bed_.Agent().Get<GemData>().lastReturnItems.empty());
}

}  // namespace
}  // namespace gear
