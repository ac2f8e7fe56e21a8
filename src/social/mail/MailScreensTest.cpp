/*
 * Runs the two mail dialogs against a scripted local server, from login to the requests that taps
 * put on the wire. The fixture registers the dialogs, loads a small item table and replaces the
 * hero count with heroes_, so each test can choose how full the hero bag is. Open waits for the
 * list dialog and then calls its OnUpdate on each watched frame, which is how server pushes reach
 * the list. Tests compare the order of mail uids, controller pages and the number of requests sent
 * by type. TearDown puts the shared tables and settings back.
 */
#include <gtest/gtest.h>

#include "config/ItemTable.h"
#include "config/rules/Commerce.h"
#include "core/GameAgent.h"
#include "item/ItemServices.h"
#include "net/messages/Codec.h"
#include "net/messages/mail.pb.h"
#include "net/testing/SentRequests.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/mail/MailData2.h"
#include "social/mail/MailScreens.h"
#include "social/testing/SocialScreenKit.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace social {
namespace mail_screens_test {

using screen_kit::TipRecorder;

// The mailbox of testdata/ui/Mail.json against the local server (mailbox.json: three normal
// mails at login, "old" unread, "gift" unread with two hero cards of item 9001, "new" read).
class MailScreensTest : public ::testing::Test {
 protected:
  // The package, its components and the dialog rows must be in place before any dialog opens, and
  // the mail data must exist before the login that brings the mails.
  void SetUp() override {
    TipRecorder::texts.clear();
    // Drops a package of the same name that may still be registered, so the test data is what gets
    // loaded.
    platform::UIPackage::RemovePackage("Mail");
    auto pkg = platform::UIPackage::AddPackageFromFile("testdata/ui/Mail.json");
    ASSERT_NE(pkg, nullptr);
    // The tip dialog needs a component to open on. An empty one is enough, since TipRecorder is
    // asked only for the tip it was shown with.
    pkg->AddComponentDesc("Empty", platform::ObjectDesc{});
    MailItem2::Register();
    screen_kit::AddDialogRows(
        bed_, "Mail",
        {{"MailListDialog", "MailListDialog"}, {"MailContentDialog", "MailContentDialog"}, {"SystemTipDialog", "Empty"}});
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<MailListDialog>("MailListDialog"),
                                                       ui::MakeDialogType<MailContentDialog>("MailContentDialog"),
                                                       ui::MakeDialogType<TipRecorder>("SystemTipDialog")});
    // Item 9001 needs a row here, because claim-all skips attachments whose item is not in the
    // table and would then count no hero cards.
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\nid,type\n,\n9001,101\n9002,1\n");
    // Reads heroes_ at each call, so a test can change the count between taps. The hook captures
    // the fixture, and TearDown removes it before the fixture goes away.
    item::ItemServices::Get().heroCount = [this] { return heroes_; };
    config::ParameterTable::HeroCountMax = 10;
    // Creates the mail data ahead of the login, so that it is there when the mails arrive.
    bed_.Agent().Get<MailData2>();
    bed_.LogIn("t-ann");
  }
  void TearDown() override {
    item::ItemServices::Get().heroCount = nullptr;
    config::ParameterTable::HeroCountMax = savedMax_;
    config::ItemTable::Instance().Unload();
    platform::UIPackage::RemovePackage("Mail");
  }
  // Steps the loop until the dialog has opened, and gives null if that does not happen.
  std::shared_ptr<MailListDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<MailListDialog>("MailListDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto dialog = task.IsCompleted() ? task.Result() : nullptr;
    if (dialog) {
      // Looks the dialog up anew in each frame instead of holding it, so the watcher does nothing
      // once it is gone. The page is recorded right after OnUpdate, which shows what that very
      // frame would display.
      bed_.WatchFrames([this] {
        if (auto d = ui::UIHelper::GetDialog<MailListDialog>()) {
          d->OnUpdate();
          emptyPages_.push_back(d->_state->SelectedIndex());
        }
      });
    }
    return dialog;
  }
  std::vector<std::string> Order(MailListDialog& d) {
    std::vector<std::string> out;
    for (const auto& m : d._mails) out.push_back(m->MailUid());
    return out;
  }
  // Counts all requests of the type since the server started, so expected numbers in a test add up
  // and do not start again after each tap.
  std::size_t Requests(pbproto::MailRequestType type) {
    std::size_t n = 0;
    for (const auto& req : net::SentOf<pbproto::MailRequest>(bed_.Loop().Server(), "MailRequest")) n += req.reqType == type;
    return n;
  }
  static void Tap(platform::GObject* o) { ui::testkit::Tap(o); }

  std::int64_t heroes_ = 0;
  std::vector<int> emptyPages_;
  // Initialised when the fixture is constructed, before SetUp lowers the cap, and so it holds the
  // value to restore.
  const std::int32_t savedMax_ = config::ParameterTable::HeroCountMax;
  player::PlayerTestBed bed_{{"testdata/server/mailbox.json"}};
};

TEST_F(MailScreensTest, UnreadMailsComeFirstThenTheNewestAndCellsShowTheirState) {
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // Both unread mails precede "new" although it is already read, and "gift" precedes "old" by
  // creation time.
  EXPECT_EQ(Order(*dialog), (std::vector<std::string>{"gift", "old", "new"}));
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  auto* cell = dynamic_cast<MailItem2*>(dialog->_list->GetItemAt(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->_title->Text(), "Gift");
  EXPECT_EQ(cell->_type->SelectedIndex(), static_cast<int>(MailStyle::Reward));
  EXPECT_EQ(cell->_state->SelectedIndex(), 0);
  // The remaining time fills the "time" variable of the cell's authored text.
  EXPECT_EQ(cell->_expiredTime->Text(), "Left " + dialog->_mails[0]->GetExpiredTime());
  // The last cell is the read mail, so its state page is 1 while the first cell's is 0.
  EXPECT_EQ(dynamic_cast<MailItem2*>(dialog->_list->GetItemAt(2))->_state->SelectedIndex(), 1);
}

TEST_F(MailScreensTest, AnUnreadTextMailSendsTheReadRequestOpensItsTextAndTurnsReadOnThePush) {
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  std::shared_ptr<MailContentDialog> content;
  // Waits until the visible text screen holds the given mail. Checking visibility alone would not
  // do for the second tap, when the screen is already open with "gift".
  auto shows = [&](const char* uid) {
    return bed_.Loop().StepUntil([&] {
      content = ui::UIHelper::GetDialog<MailContentDialog>();
      return content && content->state == ui::State::Visible && content->_mail && content->_mail->MailUid() == uid;
    });
  };
  Tap(dialog->_list->GetItemAt(0));  // "gift": attachments, no read request
  ASSERT_TRUE(shows("gift"));
  EXPECT_EQ(content->_state->SelectedIndex(), 1);
  EXPECT_EQ(Requests(pbproto::MailRequestType::MailReqRead), 0u);
  Tap(dialog->_list->GetItemAt(1));  // "old": the request in the same tap, the screen shows its text
  EXPECT_EQ(Requests(pbproto::MailRequestType::MailReqRead), 0u);  // not yet on the wire
  ASSERT_TRUE(shows("old"));
  EXPECT_EQ(Requests(pbproto::MailRequestType::MailReqRead), 1u);
  EXPECT_EQ(content->_text->Text(), "Body");
  // Once read, "old" sorts behind "new", so its move to the end shows that the push has arrived
  // and the list was sorted again.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Order(*dialog).back() == "old"; }));
  EXPECT_EQ(dynamic_cast<MailItem2*>(dialog->_list->GetItemAt(2))->_state->SelectedIndex(), 1);
  EXPECT_EQ(content->_isReward->SelectedIndex(), 1);  // the text screen follows its model
}

// Each case sets the hero count, taps claim-all once and lets the loop settle. Two cards wait in
// the unread gift and the cap is 10, so 9 + 2 goes over it and 3 + 2 does not.
TEST_F(MailScreensTest, ClaimAllChecksHeroCardsOfUnreadMailsAgainstTheHeroCap) {
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  int bagOpened = 0;
  item::ItemServices::Get().openHeroBagMaxDialog = [&] { ++bagOpened; };
  // The sent and bag numbers are running totals over the cases: requests go 0, 1, 2 and bag
  // openings 1, 2, 2.
  struct Case {
    std::int64_t heroes;
    std::size_t sent;
    int bag;
  } cases[] = {{10, 0, 1},  // at the cap: the bag opens and nothing is sent
               {9, 1, 2},   // the two cards do not fit, yet below the cap: bag and request
               {3, 2, 2}};  // they fit
  for (const Case& c : cases) {
    heroes_ = c.heroes;
    Tap(dialog->_okBtn);
    bed_.Loop().Settle();
    EXPECT_EQ(Requests(pbproto::MailRequestType::MailReqTakeAll), c.sent) << c.heroes;
    EXPECT_EQ(bagOpened, c.bag) << c.heroes;
  }
  // The hook captures a local variable, so it must be cleared before the test returns.
  item::ItemServices::Get().openHeroBagMaxDialog = nullptr;
}

TEST_F(MailScreensTest, DeleteAllEmptiesTheListInTheFrameOfThePushAndClaimAllThenTips) {
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Tap(dialog->_cancelBtn);
  // The list empties only when the server's push is applied, not at the tap.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_mails.empty(); }));
  EXPECT_EQ(Requests(pbproto::MailRequestType::MailReqDeleteAll), 1u);
  // The last recorded frame already shows the empty page, so no frame passes with an empty list on
  // the filled page.
  EXPECT_EQ(emptyPages_.back(), 1);
  // With no mails left, claim-all shows a tip and returns before it sends anything.
  Tap(dialog->_okBtn);
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return TipRecorder::Shown("MailEmpty"); }));
  EXPECT_EQ(Requests(pbproto::MailRequestType::MailReqTakeAll), 0u);
}

}  // namespace mail_screens_test
}  // namespace social
