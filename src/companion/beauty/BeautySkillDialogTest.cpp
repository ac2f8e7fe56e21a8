/*
 * Runs the real skill screens on a test bed that pushes server messages as JSON and keeps the
 * requests sent back. A test pushes skills and currency, opens the screen, taps its controls or
 * starts a run, then reads cells, effect counters, tips and requests. Pushes stand for the
 * server's answers, so a level changes only when a test pushes it. Screens opened by the skill
 * screen are checked through the text that RecordingBeautyScreen notes for them.
 */
#include "companion/beauty/BeautySkillDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/beauty/BeautyWidgets.h"
#include "companion/testing/CompanionTestBed.h"
#include "config/ItemTable.h"
#include "config/rules/Companion.h"
#include "core/GameAgent.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace companion {
namespace {

// The knowledge currency (8710, the client parameter's default) and the high-upgrade item 8720 (3 a level).
class BeautySkillDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cost is shared static data, so the old value is kept here and put back in TearDown for
    // other tests.
    highCost_ = config::ParameterTable::BeautySkillHighCost;
    config::ParameterTable::BeautySkillHighCost = {8720, 3};
    bed_.AddBeautyScreens();
    bed_.AddSkillScreens();
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,Type,Quality\nint32,string,ItemType,int32\nid,name,type,quality\n,,,\n"
                        "1,Diamond,100,5\n8710,Knowledge,100,1\n8720,Scroll,100,1\n");
    CompanionTestBed::LoadNamedBeauties("1,1,0,150,1,10,Ann,\n");
    // Five skills, each with its id, the intimacy it unlocks at and its icon. The tests rely on
    // row 4 needing 30 and on row 2 having icon s2.
    CompanionTestBed::LoadSkills("1,0,s1\n2,10,s2\n3,20,s3\n4,30,s4\n5,40,s5\n");
    bed_.LogIn("t-ann");
    bed_.Push("BeautyNotify", R"({"isInit": false, "infoList": [{"ID": 1, "Knowledge": 0, "Intimacy": 15,
        "GoodLevel": 1, "Unlock": true, "EncounterValue": 0, "HaveFunCount": 0, "UnlockTime": 0, "RedPoint": false,
        "ExAptitude": 0}]})");
    // Both records are static and would otherwise still hold what the previous test left.
    RecordingBeautyScreen::Assigned().clear();
    CompanionTestBed::Tips().clear();
  }
  void TearDown() override {
    // The screen is closed and the loop settled before the cost is restored, so no run is still
    // reading it.
    ui::UIHelper::CloseDialog("BeautySkillDialog", true);
    bed_.Settle();
    config::ParameterTable::BeautySkillHighCost = highCost_;
  }
  // "id:level[:cost[:red[:oldLevel]]]" for companion 1; each skill has two bonuses.
  static std::string Skill(int id, int level, long long cost = 100, bool red = false, int oldLevel = 0) {
    // The first bonus is ten times the level, the second stays 1. Two bonuses mean that one
    // level-up adds two plays per list. oldInfoList is empty, so the old bonus list falls back to
    // the current values.
    std::string s = "{\"BeautyId\": 1, \"ID\": " + std::to_string(id) + ", \"Level\": " + std::to_string(level) +
                    ", \"NeedKnowledgeExp\": " + std::to_string(cost) +
                    ", \"infoList\": [{\"Type\": 2, \"Value\": " + std::to_string(level * 10) +
                    "}, {\"Type\": 3, \"Value\": 1}], \"RedPoint\": " + (red ? "true" : "false") + ", \"oldInfoList\": []";
    // With 0 the field is left out altogether, which exercises the fallback to the current level.
    if (oldLevel > 0) s += ", \"oldLevel\": " + std::to_string(oldLevel);
    return s + "}";
  }
  // The push is not an initial one, so it adds to or replaces single skills and leaves the others
  // in place.
  void Skills(const std::string& list) { bed_.Push("BeautySkillNotify", "{\"isInit\": false, \"SkillList\": [" + list + "]}"); }
  void Own(int itemId, long long amount) {
    bed_.Push("MoneyNotify", "{\"isInit\": false, \"infoList\": [{\"MoneyID\": " + std::to_string(itemId) +
                                 ", \"Amount\": " + std::to_string(amount) + "}]}");
  }
  // Opens the screen through the manager and then calls Assign by hand, as the code that opens it
  // normally does. Settling lets the first drawing select a skill. Gives null if the screen does
  // not finish opening or is of another class.
  std::shared_ptr<BeautySkillDialog> Open() {
    auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("BeautySkillDialog"), {});
    if (!bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    auto dialog = std::dynamic_pointer_cast<BeautySkillDialog>(task.Result());
    if (dialog) dialog->Assign(1);
    bed_.Settle();
    return dialog;
  }
  static void Tap(platform::GObject* object) { ui::testkit::Tap(object); }
  static UnitBeautySkillItem* Cell(BeautySkillDialog& d, int index) {
    return dynamic_cast<UnitBeautySkillItem*>(d._skillList->GetChildAt(index));
  }
  // The counters in the cells keep growing, so tests compare with an earlier sum where effects
  // have already played.
  static int Plays(platform::GList* list) {
    int plays = 0;
    for (int i = 0; i < list->NumChildren(); ++i) plays += dynamic_cast<UnitBeautySkillEffect*>(list->GetChildAt(i))->attrUpPlays;
    return plays;
  }
  std::vector<pbproto::BeautyRequest> Requests() { return bed_.Sent<pbproto::BeautyRequest>("BeautyRequest"); }
  // Leaves out the requests that clear red points, keeping the skill ids of level-ups in the order
  // sent.
  std::vector<int> SkillUps() {
    std::vector<int> ids;
    for (const auto& r : Requests()) {
      if (r.reqType == pbproto::BeautyRequestType::BeautyReqSkillUp) ids.push_back(r.skillID());
    }
    return ids;
  }

  CompanionTestBed bed_;
  std::vector<std::int32_t> highCost_;
};

TEST_F(BeautySkillDialogTest, ThreeOfFiveSkillsShowFourCellsTheLastLockedWithItsIntimacy) {
  // The first skill carries a red dot and the third is at the maximum level, so one drawing covers
  // the selected, maximum and locked states.
  Skills(Skill(1, 2, 100, true) + "," + Skill(2, 1) + "," + Skill(3, 30));
  auto d = Open();
  ASSERT_NE(d, nullptr);
  // Three owned skills plus the next one, as the table has five rows.
  ASSERT_EQ(d->_skillList->NumChildren(), 4);
  EXPECT_EQ(Cell(*d, 0)->_level->Text(), "Lv.2");
  EXPECT_EQ(Cell(*d, 0)->_state->SelectedIndex(), 1);   // the first skill is selected
  EXPECT_EQ(Cell(*d, 2)->_state2->SelectedIndex(), 2);  // at the maximum level (30)
  EXPECT_EQ(Cell(*d, 3)->_state2->SelectedIndex(), 1);  // locked
  EXPECT_EQ(Cell(*d, 3)->_level->Text(), "30");
  Tap(Cell(*d, 3));
  bed_.Settle();
  EXPECT_EQ(CompanionTestBed::Tips(), std::vector<std::string>({"BeautyNeedIntimacyUnlockTip"}));
  // The first skill had a red dot: its clearing went out on the first drawing.
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 1));
  EXPECT_EQ(Requests()[0].reqType, pbproto::BeautyRequestType::BeautyReqCancelSkillRedPoint);
  EXPECT_EQ(Requests()[0].skillID(), 1);
  // Each skill here has two bonuses, and more than one selects page 1.
  EXPECT_EQ(d->_showBottom->SelectedIndex(), 1);
  EXPECT_EQ(d->_beautyName->Text(), "Ann");

  // Every skill owned: no locked cell.
  Skills(Skill(4, 1) + "," + Skill(5, 1));
  EXPECT_EQ(d->_skillList->NumChildren(), 5);
}

TEST_F(BeautySkillDialogTest, ALevelPushPlaysTheThreeEffectsAndThePushAfterARedPointClearingNone) {
  Skills(Skill(1, 2) + "," + Skill(2, 1, 100, true));
  auto d = Open();
  ASSERT_NE(d, nullptr);
  // No oldLevel: both texts show the current level.
  EXPECT_EQ(d->_curLevel->Text(), "\xEF\xBC\x88Lv.2\xEF\xBC\x89");
  EXPECT_EQ(d->_oldLevel->Text(), "\xEF\xBC\x88Lv.2\xEF\xBC\x89");
  ASSERT_EQ(d->_propList->NumChildren(), 2);
  // The first selection starts from lastLevel -1, so nothing plays.
  EXPECT_EQ(Plays(d->_propList) + Plays(d->_oldPropList), 0);

  Skills(Skill(1, 3, 100, false, 2));
  EXPECT_EQ(Cell(*d, 0)->levelUpPlays, 1);
  // Two bonus cells, each played once.
  EXPECT_EQ(Plays(d->_propList), 2);
  EXPECT_EQ(Plays(d->_oldPropList), 2);
  EXPECT_EQ(d->_curLevel->Text(), "\xEF\xBC\x88Lv.3\xEF\xBC\x89");
  EXPECT_EQ(d->_oldLevel->Text(), "\xEF\xBC\x88Lv.2\xEF\xBC\x89");

  // A push at the same level plays the old bonus again, not the current one nor the level-up.
  Skills(Skill(1, 3, 90, false, 2));
  EXPECT_EQ(Plays(d->_propList), 2);
  // The two plays from the level-up plus two more for this redraw.
  EXPECT_EQ(Plays(d->_oldPropList), 4);
  EXPECT_EQ(Cell(*d, 0)->levelUpPlays, 1);

  // A tap on the red-dotted skill clears its dot; the push that answers plays nothing.
  Tap(Cell(*d, 1));
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 1));
  EXPECT_EQ(Requests()[0].reqType, pbproto::BeautyRequestType::BeautyReqCancelSkillRedPoint);
  EXPECT_EQ(Requests()[0].skillID(), 2);
  const int before = Plays(d->_propList) + Plays(d->_oldPropList);
  // The level is unchanged, which would normally replay the old bonus; the tap before it
  // suppresses that for this one push.
  Skills(Skill(2, 1));
  EXPECT_EQ(Plays(d->_propList) + Plays(d->_oldPropList), before);
  EXPECT_EQ(Cell(*d, 1)->levelUpPlays, 0);
  EXPECT_EQ(Cell(*d, 1)->_redDot->SelectedIndex(), 0);
}

TEST_F(BeautySkillDialogTest, SingleLevelUpsPayWhenOwnedAndOpenTheSourcesOtherwise) {
  Skills(Skill(1, 2, 500));
  // One short of the price of 500, while the high-upgrade item is owned in exactly the needed
  // amount.
  Own(8710, 499);
  Own(8720, 3);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  Tap(d->_btnUpgrade);
  bed_.Settle();
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ItemSourceDialog"));
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
  Tap(d->_btnHighUpgrade);
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 1));
  // The first request on record is the one paid with items, so the tap without enough knowledge
  // sent none.
  EXPECT_TRUE(Requests()[0].boolParam());
  // Exactly the price is enough.
  Own(8710, 500);
  Tap(d->_btnUpgrade);
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 2));
  EXPECT_FALSE(Requests()[1].boolParam());
  EXPECT_EQ(SkillUps(), (std::vector<int>{1, 1}));

  // The one-click button hands the settings the level and position of the selection.
  Tap(d->_btnOneClick);
  bed_.Settle();
  // Still level 2 at position 0: two level-ups were requested, but no push has raised the skill.
  EXPECT_EQ(RecordingBeautyScreen::Assigned(), std::vector<std::string>({"BeautyElevateDialog|2,0"}));
}

TEST_F(BeautySkillDialogTest, AKnowledgeStepStaysBelowTheBudgetAndItemsPayWhenAllowed) {
  Skills(Skill(1, 2, 1000));
  Own(8710, 5000);
  Own(8720, 3);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  // Budget 1000, a level of 1000: not with knowledge; without items the run stops at once.
  d->StartAutoUpgrade(0, 10, 1000, false, false);
  bed_.Settle();
  // The level would bring the spending to 1000, which is not below the budget of 1000, although
  // 5000 is owned.
  EXPECT_TRUE(Requests().empty());
  EXPECT_FALSE(d->isAutoUpgrade);
  EXPECT_EQ(CompanionTestBed::Tips(), std::vector<std::string>({"BeautyElevateDialogNoCanUpTips"}));
  // With items allowed they pay instead.
  d->StartAutoUpgrade(0, 10, 1000, true, false);
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 1));
  EXPECT_TRUE(Requests()[0].boolParam());
  // One level costs 3 items, counted as soon as the request is sent.
  EXPECT_EQ(d->totalHighItemUsed, 3);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);

  // The budget counts what the run spent: 600 then 600 more would pass 1000.
  Tap(d->_btnStop);
  bed_.Settle();
  // Three items and no knowledge, in the order the summary screen takes them.
  EXPECT_EQ(RecordingBeautyScreen::Assigned(), std::vector<std::string>({"BeautyElevateOverviewDialog|3,0"}));
  Own(8720, 0);
  Skills(Skill(1, 2, 600));
  d->StartAutoUpgrade(0, 10, 1001, false, false);
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 2));
  // This push brings the next step after its wait. It would bring the total to 1200, past 1001, so
  // the run ends with 600 spent.
  Skills(Skill(1, 3, 600));
  bed_.Settle();
  EXPECT_EQ(Requests().size(), 2u);
  EXPECT_FALSE(d->isAutoUpgrade);
  EXPECT_EQ(RecordingBeautyScreen::Assigned().back(), "BeautyElevateOverviewDialog|0,600");
}

TEST_F(BeautySkillDialogTest, AnAllSkillsRunFromTheThirdOfFourGoesRoundOneRequestPerPush) {
  Skills(Skill(1, 1) + "," + Skill(2, 1) + "," + Skill(3, 1) + "," + Skill(4, 1));
  Own(8710, 100000);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  // Start position 2 is the third skill and the target is level 2, so each skill needs one level.
  d->StartAutoUpgrade(2, 2, 10000, false, true);
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 1));
  bed_.Settle();
  // Settling without a push brings no second request: a run waits for the answer to each step.
  EXPECT_EQ(SkillUps(), (std::vector<int>{3}));
  const std::vector<int> order = {3, 4, 1, 2};
  // Answers each request with the level it asked for. After push i the run has sent i + 2
  // requests: following skill 3's push they are 3 and 4. The last push leaves no skill below the
  // target, so no request follows it.
  for (std::size_t i = 0; i < order.size(); ++i) {
    Skills(Skill(order[i], 2));
    bed_.Settle();
    if (i + 1 < order.size()) {
      EXPECT_EQ(SkillUps(), std::vector<int>(order.begin(), order.begin() + static_cast<long>(i) + 2));
    }
  }
  EXPECT_EQ(SkillUps(), order);
  EXPECT_FALSE(d->isAutoUpgrade);
  // Four levels at 100 knowledge each.
  EXPECT_EQ(RecordingBeautyScreen::Assigned(), std::vector<std::string>({"BeautyElevateOverviewDialog|0,400"}));
}

TEST_F(BeautySkillDialogTest, AStopDuringTheWaitSendsNothingAndTheTapAreaWarnsDuringARun) {
  Skills(Skill(1, 1) + "," + Skill(2, 1));
  Own(8710, 100000);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  d->StartAutoUpgrade(0, 5, 10000, false, false);
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 1));
  Tap(d->_click);
  d->TryUpgradeOnce(true);  // as after a skill push: the step waits 100 ms
  // The stop comes while the delayed step is still waiting. When it wakes it finds the run over
  // and sends nothing.
  Tap(d->_btnStop);
  bed_.Settle();
  EXPECT_EQ(SkillUps(), (std::vector<int>{1}));
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  EXPECT_EQ(CompanionTestBed::Tips(), std::vector<std::string>({"BeautyElevateDialogAutoUpgradeTips"}));
  // The 100 is reported though no push has answered, because spending is counted on sending.
  EXPECT_EQ(RecordingBeautyScreen::Assigned(), std::vector<std::string>({"BeautyElevateOverviewDialog|0,100"}));
  Tap(d->_click);
  bed_.Settle();
  // The count stays at 1: once the run has stopped, the tap area gives no further tip.
  EXPECT_EQ(CompanionTestBed::Tips().size(), 1u);
}

TEST_F(BeautySkillDialogTest, TheUnlockingScreenShowsTheSkillAndOpensTheSkillScreen) {
  Skills(Skill(1, 1) + "," + Skill(2, 1));
  auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("BeautySkillUnlockingDialog"), {});
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto unlocking = std::dynamic_pointer_cast<BeautySkillUnlockingDialog>(task.Result());
  ASSERT_NE(unlocking, nullptr);
  pbproto::BeautySkill skill;
  skill.BeautyId = 1;
  skill.ID = 2;
  skill.Level = 1;
  // Three default bonuses are enough, since only the number of cells is checked.
  skill.infoList.resize(3);
  unlocking->Assign(1, skill);
  EXPECT_EQ(unlocking->_skill->_level->Text(), "Lv.1");
  // The icon comes from the skill's own id, 2, and not from a list position.
  EXPECT_EQ(unlocking->_skill->_showImage->Url(), "s2");
  EXPECT_EQ(unlocking->_proList->NumChildren(), 3);
  Tap(unlocking->_btnGo);
  bed_.Settle();
  auto screen = ui::UIHelper::GetDialog<BeautySkillDialog>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->beautyId, 1);
  // Opening the skill screen does not close this one; the other button does that below.
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("BeautySkillUnlockingDialog"));
  Tap(unlocking->_btnSure);
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("BeautySkillUnlockingDialog"));
}

}  // namespace
}  // namespace companion
