/*
 * Runs the re-roll screen and its rules tip against small tables and a bed that records requests.
 * Jewels and owned items are pushed in as server messages, the screen is opened on one of them,
 * and taps are checked by the texts, dialogs and requests that follow. The tests cover the count
 * and costs, a table reload under the open rules, the cost limit, and the question before a best
 * result is replaced. The tick in that question is global state, so the fixture clears it after
 * each test.
 */
#include "gear/jewelry/ui/JewelryRemakeDialog.h"

#include <gtest/gtest.h>

#include "config/ItemTable.h"
#include "config/JewelryQualityTable.h"
#include "config/JewelrySkillProbabilityTable.h"
#include "core/GameAgent.h"
#include "data/params/GearJewelry.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/JewelryHelper.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "gear/testing/JewelryScreenBed.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {
namespace {

using Bed = JewelryScreenBed;

// Kind 700 re-rolls for 3 of item 101 with a guarantee of 10, its best result pools 1 and 2
// (skills 31 and 32); kind 701 has two costs and no guarantee.
class JewelryRemakeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts(
        "JewelryCount,{0} left\nCommonTip,Notice\nJewelryBest,Best already\n"
        "JewelLuckTip,Lucky!\nJewelLuckDesc,A lucky roll\nRuleKey,The rules\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Name,Value1,Quality,Icon\nint32,int32,string,int32,int32,string\na,b,c,d,e,f\n,,,,,\n"
                        "700,4,Ring,0,2,ring\n701,4,Band,0,3,band\n101,1,Dust,0,1,dust\n102,1,Shard,0,1,shard\n");
    // The 99 that ends the first kind's must-have list has no row in the pool table and must not
    // show in the tip.
    player::LoadCsvText(config::JewelryQualityTable::Instance(),
                        "ID,Name,QualityId,RemakeCostItems,RemakeGuarantee,MustSkillPools,SkillPools\n"
                        "int32,string,int32,list<int32>,int32,list<int32>,list<int32>\na,b,c,d,e,f,g\n,,,,,,\n"
                        "700,Ring,2,\"101,3\",10,\"1,2,99\",\"1,2,60,1,9,40\"\n701,Band,3,\"101,3,102,1\",0,\"\",\"\"\n");
    // Pool 9, which the ring's second chance row names, is left out here on purpose of that row:
    // it must read as pool 1 alone.
    player::LoadCsvText(config::JewelrySkillProbabilityTable::Instance(),
                        "ID,SkillCombinations,Desc\nint32,list<int32>,string\na,b,c\n,,\n1,\"31,1\",Fire\n2,\"32,1\",Ice\n");
    // Points the rules text at a key of the texts loaded above; TearDown puts the usual key back.
    config::ClientParameterTable::JewelRemakeSystemTip = "RuleKey";
    bed_.LogIn();
  }
  void TearDown() override {
    // The tick is shared by all dialogs. Left set, it would make later tests re-roll without the
    // question they wait for.
    JewelryHelper::SetSelect(false);
    config::ClientParameterTable::JewelRemakeSystemTip = "JewelryRemakeDialogRuler_Help";
    config::ItemTable::Instance().Unload();
    config::JewelryQualityTable::Instance().Unload();
    config::JewelrySkillProbabilityTable::Instance().Unload();
  }
  // Sets how much of item 101 the player owns. Each call pushes the same item uid, so the amount
  // is replaced and not added up; the frame lets the push arrive.
  void Owned(int n) {
    bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [{\"ItemUid\": \"o\", \"ItemID\": 101, \"Num\": " +
                                std::to_string(n) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}]}");
    bed_.StepFrames(1);
  }
  std::shared_ptr<JewelryRemakeDialog> OpenFor(const std::string& uid) {
    // The uid is captured by value and the jewel looked up inside the callback, because the dialog
    // is assigned only once it has opened.
    hero::OpenDialogAs<IJewelryInfoDialog>(
        "JewelryRemakeDialog", [&, uid](IJewelryInfoDialog& d) { d.Assign(JewelryHelper::GetInfo(bed_.Agent(), uid)); });
    std::shared_ptr<JewelryRemakeDialog> d;
    EXPECT_TRUE(bed_.StepUntil([&] {
      d = ui::UIHelper::GetDialog<JewelryRemakeDialog>();
      // Waiting for _info means Assign has run, so the caller can read drawn texts at once.
      return d && d->_info;
    }));
    return d;
  }
  // A cell that is not bound or has no content counts as hidden, so the checks need no null tests
  // of their own.
  static bool Shown(const std::shared_ptr<widget::UnitConsumeAsset>& cell) {
    return cell && cell->Content() && cell->Content()->Visible();
  }

  Bed bed_;
};

TEST_F(JewelryRemakeDialogTest, TheCountFollowsTheRerollsAndTheCostsTheirPairs) {
  bed_.Jewels(Bed::Jewel("j", 700, {}, 0, false, "\"SkillIdList\": [31]") + "," + Bed::Jewel("k", 701));
  // The detail tip's re-roll button opens the screen on its jewel.
  auto tip = bed_.Open<JewelryDetailTip>();
  ASSERT_TRUE(tip);
  tip->Assign(700, "j");
  Bed::Tap(tip->_remakeBtn);
  auto d = OpenFor("j");
  ASSERT_TRUE(d && d->_count && d->_tip);
  EXPECT_EQ(d->_uid, "j");
  EXPECT_EQ(d->_name->Text(), "Ring");
  EXPECT_EQ(d->_list1->NumItems(), 1);
  EXPECT_EQ(d->_list2->NumItems(), 0);
  // Only pools 1 and 2 are named; the closing 99 is dropped together with its comma.
  EXPECT_EQ(d->_tip->Text(), "Fire,Ice");
  EXPECT_TRUE(Shown(d->_cost));
  EXPECT_FALSE(Shown(d->_cost2));
  struct Case {
    int rerolls;
    const char* count;
    int state;
  };
  // The cases sit around the guarantee of 10: 10 - 0 = 10, 10 - 3 = 7, and at 10 the remainder is
  // 0, so the text is back at 10 left while the state page turns to 1.
  for (const Case& c : {Case{0, "10 left", 0}, Case{3, "7 left", 0}, Case{10, "10 left", 1}}) {
    bed_.Jewels(Bed::Jewel("j", 700, {}, 0, false, "\"RemakeCount\": " + std::to_string(c.rerolls)), false);
    // The dialog redraws in its own update after the push, so frames must pass before the texts
    // are read.
    bed_.StepFrames(2);
    EXPECT_EQ(d->_count->Text(), c.count) << c.rerolls;
    EXPECT_EQ(d->_state->SelectedIndex(), c.state) << c.rerolls;
  }
  // No guarantee: the count stays empty; two cost pairs show both cells.
  d->Assign(JewelryHelper::GetInfo(bed_.Agent(), "k"));
  // Assign redraws directly, so no frame is needed here, unlike after a push.
  EXPECT_EQ(d->_count->Text(), "");
  EXPECT_TRUE(Shown(d->_cost));
  EXPECT_TRUE(Shown(d->_cost2));
  EXPECT_EQ(d->_tip->Text(), "");
  Bed::Tap(d->_saveBtn);
  ASSERT_TRUE(bed_.WaitRequests("JewelryRemakeSaveRequest", 1));
  // Save names the jewel assigned last, k, and not j, for which the screen was opened.
  EXPECT_EQ(bed_.Requests<pbproto::JewelryRemakeSaveRequest>("JewelryRemakeSaveRequest")[0].JewelryUid, "k");

  // The rules list every kind with its pools' chances.
  Bed::Tap(d->_helpBtn);
  std::shared_ptr<JewelryRemakeDetailTip> rules;
  ASSERT_TRUE(bed_.StepUntil([&] {
    rules = ui::UIHelper::GetDialog<JewelryRemakeDetailTip>();
    return rules && rules->state == ui::State::Visible;
  }));
  EXPECT_EQ(rules->_desc->Text(), "The rules");
  ASSERT_EQ(rules->_list->NumItems(), 2);
  auto* ring = dynamic_cast<RemakeDetailItem*>(rules->_list->GetItemAt(0));
  ASSERT_TRUE(ring && ring->_list);
  EXPECT_EQ(ring->_title->Text(), "Ring");
  ASSERT_EQ(ring->_list->NumItems(), 2);
  // The ring's list 1,2,60,1,9,40 is read in threes: pools 1 and 2 at 60, then pools 1 and 9 at
  // 40. Pool 9 has no row, so the second text is Fire alone.
  EXPECT_EQ(JewelryTextChild(ring->_list->GetItemAt(0), "name")->Text(), "Fire + Ice");
  EXPECT_EQ(JewelryTextChild(ring->_list->GetItemAt(0), "num")->Text(), "60%");
  EXPECT_EQ(JewelryTextChild(ring->_list->GetItemAt(1), "name")->Text(), "Fire");
  EXPECT_EQ(JewelryTextChild(ring->_list->GetItemAt(1), "num")->Text(), "40%");
}

// The kinds loaded again while the rules are open: the next draw of the rows reads the new load's
// pools (the ring's chances moved), and a kind the reload took away leaves its cell as it was.
TEST_F(JewelryRemakeDialogTest, TheRulesDrawnAfterAReloadReadTheNewKinds) {
  hero::OpenDialogByName("JewelryRemakeDetailTip", {}).Forget();
  std::shared_ptr<JewelryRemakeDetailTip> rules;
  ASSERT_TRUE(bed_.StepUntil([&] {
    rules = ui::UIHelper::GetDialog<JewelryRemakeDetailTip>();
    return rules && rules->state == ui::State::Visible;
  }));
  ASSERT_EQ(rules->_list->NumItems(), 2);
  // The new load moves the ring's chances from 60 and 40 to 70 and 30 and has no row for kind 701.
  player::LoadCsvText(config::JewelryQualityTable::Instance(),
                      "ID,Name,QualityId,RemakeCostItems,RemakeGuarantee,MustSkillPools,SkillPools\n"
                      "int32,string,int32,list<int32>,int32,list<int32>,list<int32>\na,b,c,d,e,f,g\n,,,,,,\n"
                      "700,Ring,2,\"101,3\",10,\"1,2,99\",\"1,2,70,1,9,30\"\n");
  auto* ring = dynamic_cast<RemakeDetailItem*>(rules->_list->GetItemAt(0));
  ASSERT_TRUE(ring && ring->_list);
  // Only the ring's inner list is redrawn. The cell holds the kind's id and not its row, so the
  // draw finds the new numbers.
  ring->_list->RefreshVirtualList();
  EXPECT_EQ(JewelryTextChild(ring->_list->GetItemAt(0), "num")->Text(), "70%");
  // The outer list still counts two kinds, as their ids were taken on opening. The lookup of 701
  // now fails, so its cell is not assigned again.
  rules->_list->RefreshVirtualList();
  auto* band = dynamic_cast<RemakeDetailItem*>(rules->_list->GetItemAt(1));
  ASSERT_TRUE(band);
  EXPECT_EQ(band->_title->Text(), "Band") << "no row any more: the cell stays as drawn";
  EXPECT_EQ(JewelryTextChild(ring->_list->GetItemAt(1), "num")->Text(), "30%");
}

TEST_F(JewelryRemakeDialogTest, TheExactCostRerollsAndOneLessOpensTheItemSource) {
  bed_.Jewels(Bed::Jewel("j", 700));
  Owned(2);
  auto d = OpenFor("j");
  ASSERT_TRUE(d);
  Bed::Tap(d->_remakeBtn);
  // The cost is 3 and 2 are owned, so the tap leads to the item source and no request goes out.
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIHelper::GetDialog<item::ItemSourceDialog>() != nullptr; }));
  EXPECT_EQ(bed_.Equip().RequestCount("JewelryRemakeRequest"), 0u);
  Owned(3);
  // With exactly 3 owned the same button sends the re-roll, which fixes the limit at the needed
  // amount itself.
  Bed::Tap(d->_remakeBtn);
  ASSERT_TRUE(bed_.WaitRequests("JewelryRemakeRequest", 1));
  EXPECT_EQ(bed_.Requests<pbproto::JewelryRemakeRequest>("JewelryRemakeRequest")[0].JewelryUid, "j");
  // The make button tests no cost.
  Owned(0);
  Bed::Tap(d->_makeBtn);
  // The total rises to 2 with nothing owned, so the second request can only come from the make
  // button.
  ASSERT_TRUE(bed_.WaitRequests("JewelryRemakeRequest", 2));
}

TEST_F(JewelryRemakeDialogTest, ABestPendingResultAsksUntilTheBoxIsTicked) {
  bed_.Jewels(Bed::Jewel("j", 700, {}, 0, false, "\"RemakingSkillIdList\": [31, 32]"));
  // The last roll was a lucky one.
  bed_.Agent().Get<JewelryData>().IsLuckey = true;
  // Skills 31 and 32 are the results of pools 1 and 2, which makes this pending result a best one.
  auto d = OpenFor("j");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_hadSkill->SelectedIndex(), 1);
  EXPECT_EQ(d->_list2->NumItems(), 2);
  ASSERT_TRUE(JewelryHelper::IsBestRemake(bed_.Agent(), "j"));
  struct Case {
    platform::GButton* button;
    const char* title;
    const char* content;
  };
  // The lucky mark stays set for both taps, yet only the re-roll button may use it; the make
  // button shows the common notice.
  for (const Case& c : {Case{d->_remakeBtn, "Lucky!", "A lucky roll"}, Case{d->_makeBtn, "Notice", "Best already"}}) {
    Bed::Tap(c.button);
    std::shared_ptr<JewelryTestNoticeBox> box;
    ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.NoticeBox()) != nullptr; })) << c.title;
    EXPECT_EQ(box->title, c.title);
    EXPECT_EQ(box->content, c.content);
    EXPECT_FALSE(box->ticked);
    box->ClickCancel();
    EXPECT_TRUE(bed_.StepUntil([&] { return bed_.NoticeBox() == nullptr; }));
  }
  // Two questions were cancelled, so no request may have gone out so far.
  EXPECT_EQ(bed_.Equip().RequestCount("JewelryRemakeRequest"), 0u);

  // OK re-rolls; the tick holds even though that box is cancelled.
  Bed::Tap(d->_remakeBtn);
  std::shared_ptr<JewelryTestNoticeBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.NoticeBox()) != nullptr; }));
  box->ClickOk();
  ASSERT_TRUE(bed_.WaitRequests("JewelryRemakeRequest", 1));
  // Lets the answered box go away, so that the next wait finds a new box and not this one.
  bed_.StepFrames(2);
  Bed::Tap(d->_makeBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.NoticeBox()) != nullptr; }));
  box->Tick();
  // The tick takes effect at once, before either button of the box is pressed.
  EXPECT_TRUE(JewelryHelper::SkipTip);
  box->ClickCancel();
  EXPECT_TRUE(bed_.StepUntil([&] { return bed_.NoticeBox() == nullptr; }));
  // Still the one request from OK: cancelling keeps the tick but sends no re-roll.
  EXPECT_EQ(bed_.Equip().RequestCount("JewelryRemakeRequest"), 1u);
  // Neither button asks any more.
  Bed::Tap(d->_remakeBtn);
  Bed::Tap(d->_makeBtn);
  // One earlier request plus one from each button makes 3, with no box in between.
  ASSERT_TRUE(bed_.WaitRequests("JewelryRemakeRequest", 3));
  EXPECT_EQ(bed_.NoticeBox(), nullptr);
}

}  // namespace
}  // namespace gear
