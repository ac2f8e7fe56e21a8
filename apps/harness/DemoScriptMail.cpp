// The tour's world mails: the player opens the mailbox from the main screen's mail button, turns
// to the world-map tab and opens every world mail from its cell, each on the screen of its kind
// (the battle report, the scout report, the first occupation's ranking, the collection list, the
// castle combat list, and the text screen of a finished sweep and of a season notice), then closes
// each screen and the mailbox.
#include <array>
#include <memory>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/Log.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailScreens.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptMail {
using detail_DemoScript::WaitFor;

// The screens a world mail opens, by kind.
constexpr std::array<const char*, 6> kMailScreens{
    social::MailContentDialog::DialogName, social::MailListDialog::CollectDialog,     social::MailListDialog::BattleReportDialog,
    social::MailListDialog::ScoutDialog,   social::MailListDialog::FirstOccupyDialog, social::MailListDialog::AttackListDialog};

// The mail screen that shows now, or null.
std::shared_ptr<ui::UIDialog> OpenMailScreen() {
  for (const char* name : kMailScreens) {
    std::shared_ptr<ui::UIDialog> dialog = ui::UIDialogManager::Instance().GetDialog(name);
    if (dialog && dialog->state == ui::State::Visible) return dialog;
  }
  return nullptr;
}

}  // namespace detail_DemoScriptMail

platform::Task<bool> DemoScript::ReadWorldMails() {
  using namespace detail_DemoScriptMail;
  if (!detail_DemoScript::Click(detail_DemoScript::MainScreenButton(config::SystemUnlockID::Mail),
                                "the main screen's mail button"))
    co_return false;
  std::shared_ptr<social::MailListDialog> mailbox;
  auto opened = [&] { return (mailbox = Visible<social::MailListDialog>(social::MailListDialog::DialogName)) != nullptr; };
  if (!co_await WaitFor(opened, "the mailbox", {})) co_return false;
  platform::GObject* worldTab =
      mailbox->_tabList && mailbox->_tabList->NumChildren() > 1 ? mailbox->_tabList->GetChildAt(1) : nullptr;
  if (!TapButton(worldTab, "the mailbox's world-map tab")) co_return false;
  auto listed = [&] { return mailbox->_mails.size() >= 7 && mailbox->_list && mailbox->_list->NumItems() >= 7; };
  if (!co_await WaitFor(listed, "the world mails on the mailbox's world-map tab", {})) co_return false;
  std::string read;
  const int count = mailbox->_list->NumItems();
  for (int i = 0; i < count; ++i) {
    mailbox->_list->ScrollToView(i);
    co_await platform::Yield();
    const std::string uid =
        i < static_cast<int>(mailbox->_mails.size()) ? mailbox->_mails[static_cast<std::size_t>(i)]->MailUid() : "";
    if (!detail_DemoScript::TapControl(mailbox->_list->GetItemAt(i), "a world mail's cell")) co_return false;
    std::shared_ptr<ui::UIDialog> screen;
    auto shown = [&] { return (screen = OpenMailScreen()) != nullptr; };
    if (!co_await WaitFor(shown, "the world mail's screen", {})) co_return false;
    read += (read.empty() ? "" : ", ") + uid + " on " + screen->dialogName;
    screen->Close();
    screen.reset();
    auto closed = [] { return OpenMailScreen() == nullptr; };
    if (!co_await WaitFor(closed, "the world mail's screen to close", {})) co_return false;
  }
  if (!TapButton(mailbox->_backBtn, "the mailbox's back button")) co_return false;
  mailbox.reset();
  auto home = detail_DemoScript::WaitHome({social::MailListDialog::DialogName}, "the mailbox", {}, {});
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: the world mails opened from the mailbox's world-map tab, each on its screen: " + read);
  co_return true;
}

}  // namespace client
