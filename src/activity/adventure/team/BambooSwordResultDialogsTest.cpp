// The result and mark replacement dialogs on the activity test bed: the result's page by what
// the result holds, the buff's value text, clearing on closing, and the two sides of a mark
// replacement with its confirmation.
#include "activity/adventure/team/BambooSwordResultDialogs.h"

#include <gtest/gtest.h>

#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/testing/TeamAdventureTestBed.h"
#include "net/messages/teamadv.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"

namespace activity {
namespace bamboo_sword_result_dialogs_test {

using Bed = TeamAdventureTestBed;

// Fixture that starts with the bed's clock at kNoon and team 5 set up with uid "1001", so the
// tests add only the server messages they need.
class BambooSwordResultDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.SetNow(Bed::kNoon);
    bed_.Team(5, "1001", {"1001"});
  }
  // A missing controller gives -1, which no expected page equals, so a lost binding fails as a
  // mismatch instead of crashing the test.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  // The notification is delivered before the dialog opens, because the dialog draws from the
  // stored result. EXPECT is used since the ASSERT macros need a void function; callers check the
  // returned pointer themselves.
  std::shared_ptr<BambooSwordCongratulationsDialog> Result(const std::string& fields) {
    EXPECT_TRUE(bed_.Deliver("TeamAdvEventResultNotify", fields));
    return bed_.Open<BambooSwordCongratulationsDialog>("BambooSwordCongratulationsDialog");
  }
  // Steps the bed until the named dialog is gone, so that checks made afterwards see the effects
  // of closing.
  void Close(const std::shared_ptr<ui::UIDialog>& d, const char* name) {
    d->Close();
    bed_.StepUntilClosed(name);
  }

  Bed bed_{{"BambooSwordBuffTipsDialog"}};
};

// Runs each message through a full open and close, so the cases also show that no result carries
// over into the next.
TEST_F(BambooSwordResultDialogsTest, TheResultsPageFollowsWhatItHolds) {
  struct Case {
    std::string fields;
    int page;
    std::string score;
    std::string msg;
    int cells;
  };
  const std::string award = R"("Award": [{"ItemID": 2519, "Num": 2}])";
  // Event 4 gives page 4 and no cells although the award is there. With an enemy named, the award
  // decides between pages 0 and 1; with no enemy and no damage, the score does: 3 gives page 2,
  // while 0 gives page 3 and an empty text rather than "+0".
  const Case cases[] = {
      {R"({"EventID": 4, "EnemyName": "", "Damage": 50, "Score": 3, )" + award + "}", 4, "+3", "", 0},
      {R"({"EventID": 3, "EnemyName": "Wolf", "Damage": 50, "Score": 3, )" + award + "}", 0, "+3", "BambooSwordEventResult1", 1},
      {R"({"EventID": 3, "EnemyName": "Wolf", "Damage": 50, "Score": 3, "Award": []})", 1, "+3", "BambooSwordEventResult2", 0},
      {R"({"EventID": 6, "EnemyName": "", "Damage": 0, "Score": 3, )" + award + "}", 2, "+3", "", 1},
      {R"({"EventID": 6, "EnemyName": "", "Damage": 0, "Score": 0, )" + award + "}", 3, "", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    auto dialog = Result(c.fields);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Page(dialog->_state), c.page);
    EXPECT_EQ(dialog->_txtScore->Text(), c.score);
    EXPECT_EQ(dialog->_txtMsg->Text(), c.msg);
    EXPECT_EQ(dialog->_list->NumItems(), c.cells);
    if (c.page == 4) {
      EXPECT_EQ(dialog->_boxName->Text(), "");  // chest 7 has no row here
    }
    Close(dialog, "BambooSwordCongratulationsDialog");
    EXPECT_EQ(bed_.Data().Result().EventId, 0) << "closing clears the result";
  }
}

TEST_F(BambooSwordResultDialogsTest, TheBuffValueIsAPercentageOfItsFractionOrTheFightFormat) {
  EXPECT_EQ(BambooSwordCongratulationsDialog::BuffValueText(0.05f, 0), "5%");
  EXPECT_EQ(BambooSwordCongratulationsDialog::BuffValueText(0.01234f, 0), "1.234%");
  EXPECT_EQ(BambooSwordCongratulationsDialog::BuffValueText(0.05f, 1200), player::UITextHelper::GetFight(std::int64_t{1200}));
  // BuffValue 0 makes the dialog fall back to the fraction, and the dialog itself puts the plus
  // sign before the text.
  auto dialog =
      Result(R"({"EventID": 3, "EnemyName": "Wolf", "Damage": 5, "Score": 1, "Buff": 11, "BuffValue": 0, "Award": []})");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Page(dialog->_buff), 1);
  EXPECT_EQ(dialog->_buffName->Text(), "Fury");
  EXPECT_EQ(dialog->_buffAdd->Text(), "+5%");
  EXPECT_EQ(dialog->_btnBuff->Icon(), "buff.png");
  bed_.Tap(dialog->_btnBuff);
  EXPECT_TRUE(bed_.WaitDialog("BambooSwordBuffTipsDialog"));
}

// Covers confirming twice: once with a living monster, which sends the request, and once with a
// completed event, which does not.
TEST_F(BambooSwordResultDialogsTest, TheReplacementShowsBothSidesAndConfirmsTheMove) {
  ASSERT_TRUE(bed_.Deliver("TeamAdvEventNotify", R"({"Type": "TeamAdvEventMonster", "EventId": 3,
    "Monster": {"HP": 40, "Power": 100, "NextAttackTime": 0}})"));
  auto dialog = bed_.Open<BambooSwordSubstitutionMarkDialog>("BambooSwordSubstitutionMarkDialog");
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->_list->NumItems(), 2);
  // Row 0 is the current event and row 1 the player's own mark, matching the state pages 0 and 1
  // checked below.
  auto* current = dynamic_cast<BambooSwordMarkReplaceItem*>(dialog->_list->GetItemAt(0));
  auto* mine = dynamic_cast<BambooSwordMarkReplaceItem*>(dialog->_list->GetItemAt(1));
  ASSERT_TRUE(current && mine);
  EXPECT_EQ(Page(current->state), 0);
  EXPECT_EQ(current->txtName->Text(), "Wolf");
  EXPECT_EQ(dynamic_cast<platform::GProgressBar*>(current->hpBar->GetChild("bar"))->Value(), 40);
  // Without an own mark the other side is empty.
  EXPECT_EQ(Page(mine->state), 1);
  EXPECT_EQ(mine->txtName->Text(), "");
  EXPECT_TRUE(mine->_reward.empty());
  EXPECT_EQ(dynamic_cast<platform::GProgressBar*>(mine->hpBar->GetChild("bar"))->Max(), 0);
  bed_.Tap(dialog->_okBtn);
  bed_.StepUntilClosed("BambooSwordSubstitutionMarkDialog");
  EXPECT_FALSE(bed_.IsOpen("BambooSwordSubstitutionMarkDialog"));
  const auto sent = bed_.Sent<pbproto::TeamAdvMarkRequest>("TeamAdvMarkRequest");
  ASSERT_EQ(sent.size(), 1u);
  // Replace is what the confirmation must set on the mark request.
  EXPECT_TRUE(sent[0].Replace);
  // A defeated event: the dialog closes without a request.
  ASSERT_TRUE(bed_.Deliver("TeamAdvEventNotify", R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Complete": true,
    "Monster": {"HP": 0, "Power": 100, "NextAttackTime": 0}})"));
  dialog = bed_.Open<BambooSwordSubstitutionMarkDialog>("BambooSwordSubstitutionMarkDialog");
  ASSERT_TRUE(dialog);
  bed_.Tap(dialog->_okBtn);
  bed_.StepUntilClosed("BambooSwordSubstitutionMarkDialog");
  EXPECT_FALSE(bed_.IsOpen("BambooSwordSubstitutionMarkDialog"));
  // The count covers the whole test, so 1 is still the first request and the second tap added
  // none.
  EXPECT_EQ(bed_.Sent<pbproto::TeamAdvMarkRequest>("TeamAdvMarkRequest").size(), 1u);
}

}  // namespace bamboo_sword_result_dialogs_test
}  // namespace activity
