// The login chain's error boxes through the message box the client's start-up registers under
// "MsgDialog" (quest::MsgDialog over the sample package), tapped on its own OK button: a failed
// front query restarts the chain, a failed server-list query closes the list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/FrontServer.h"
#include "login/LoginDialog.h"
#include "login/SelectServerDialog.h"
#include "login/testing/LoginTestBed.h"
#include "platform/uitk/GBasicControls.h"
#include "quest/MsgDialog.h"
#include "ui/UIDialog.h"

namespace game {
namespace {

using login::LoginDialog;
using login::LoginTestBed;
using login::SelectServerDialog;

// The bed over the start-up's message box.
std::unique_ptr<LoginTestBed> MakeBed() {
  return std::make_unique<LoginTestBed>("testdata/server/front.json", std::vector<std::string>{"testdata/server/session.json"},
                                        "ann", std::vector<ui::DialogType>{ui::MakeDialogType<quest::MsgDialog>("MsgDialog")});
}

// The box once it shows its texts.
std::shared_ptr<quest::MsgDialog> ShownBox(LoginTestBed& bed) {
  std::shared_ptr<quest::MsgDialog> box;
  bed.StepUntil([&] {
    box = bed.Dialog<quest::MsgDialog>("MsgDialog");
    return box && box->state == ui::State::Visible && !box->content().empty();
  });
  return box && box->state == ui::State::Visible ? box : nullptr;
}

platform::GObject* OkButton(const quest::MsgDialog& box) {
  return box.Content ? box.Content->GetChildByPath("widget.okBtn") : nullptr;
}

TEST(LoginMsgBoxWiringTest, AFailedFrontQueryShowsHostNodeErrorWhoseOkRestartsTheChain) {
  auto bed = MakeBed();
  bed->Front().SetFault(devserver::FrontFault::Status500);
  auto screen = bed->OpenLogin();
  ASSERT_NE(screen, nullptr);
  auto box = ShownBox(*bed);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->content(), "The server list cannot be reached. Try again?");
  EXPECT_FALSE(screen->_okBtn->Visible());
  bed->Front().SetFault(devserver::FrontFault::None);
  ASSERT_TRUE(LoginTestBed::Tap(OkButton(*box)));
  ASSERT_TRUE(bed->WaitForAnswer(screen));
  EXPECT_EQ(screen->ShownPlayerData()->id, 1);
}

TEST(LoginMsgBoxWiringTest, AFailedListQueryShowsItsErrorAndOkClosesTheList) {
  auto bed = MakeBed();
  auto screen = bed->OpenLogin();
  ASSERT_TRUE(bed->WaitForAnswer(screen));
  bed->Front().SetFault(devserver::FrontFault::NotJson);
  ASSERT_TRUE(LoginTestBed::Tap(screen->_server->Content()));
  auto box = ShownBox(*bed);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title(), "");
  EXPECT_NE(box->content().find("/svrlist"), std::string::npos) << box->content();
  auto list = bed->Dialog<SelectServerDialog>("SelectServerDialog");
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->ServerData());
  list.reset();
  ASSERT_TRUE(LoginTestBed::Tap(OkButton(*box)));
  ASSERT_TRUE(bed->StepUntil([&] { return !bed->Dialog<SelectServerDialog>("SelectServerDialog"); }));
  // The login screen stays as it was.
  EXPECT_EQ(bed->Dialog<LoginDialog>("LoginDialog"), screen);
  EXPECT_TRUE(screen->_okBtn->Visible());
  EXPECT_EQ(screen->ShownPlayerData()->id, 1);
}

}  // namespace
}  // namespace game
