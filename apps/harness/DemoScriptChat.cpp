// The tour's chat loop: the player opens the chat from the main screen's lobby ticker, turns to
// each channel by its tab (lobby, system, clan, private, zone: the alliance tabs are gone without
// an alliance), on the private channel picks the conversation with Bob from the partner list (the
// login's history holds his message) and answers him with the input and the send button, which the
// local server echoes back as the private line; then closes the chat.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/Log.h"
#include "home/MainDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "social/chat/ChatDialog.h"

namespace client {

namespace detail_DemoScript {

platform::GObject* TickerTarget(platform::GObject* host) {
  platform::GComponent* com = host ? host->AsCom() : nullptr;
  if (!com) return nullptr;
  if (platform::GObject* area = com->GetChild("clickArea")) return area;
  auto* list = dynamic_cast<platform::GList*>(com->GetChild("list"));
  return list && list->NumChildren() > 0 ? list->GetChildAt(0) : nullptr;
}

}  // namespace detail_DemoScript

namespace detail_DemoScriptChat {
using detail_DemoScript::TickerTarget;
using detail_DemoScript::WaitFor;
}  // namespace detail_DemoScriptChat

platform::Task<bool> DemoScript::TalkInChat() {
  using namespace detail_DemoScriptChat;
  auto main = DemoScript::Visible<home::MainDialog>("MainDialog");
  if (!detail_DemoScript::TapControl(TickerTarget(main ? main->_chatItem : nullptr), "the main screen's lobby ticker"))
    co_return false;
  std::shared_ptr<social::ChatDialog> chat;
  const auto opened = [&] { return (chat = DemoScript::Visible<social::ChatDialog>("ChatDialog")) != nullptr; };
  if (!co_await WaitFor(opened, "the chat", {})) co_return false;
  using C = pbproto::ChatChannelType;
  int channels = 0;
  bool privateShown = false;
  const std::vector<platform::GButton*> tabs = chat->_btnList;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // The alliance tabs stand outside the tab list without an alliance.
    if (!chat->_tabList || chat->_tabList->GetChildIndex(tabs[i]) < 0) continue;
    if (!TapButton(tabs[i], "a chat channel tab")) co_return false;
    ++channels;
    if (chat->_type != C::ChatChannelPrivate) continue;
    privateShown = true;
    if (!chat->_playerList || chat->_playerList->NumChildren() == 0) {
      core::Log::Error("[Demo] the chat's private channel lists no partner");
      co_return false;
    }
    if (!detail_DemoScript::TapControl(chat->_playerList->GetChildAt(0), "the chat's first private partner")) co_return false;
    if (chat->_playerUid.empty()) {
      core::Log::Error("[Demo] the chat's private partner cell opened no conversation");
      co_return false;
    }
  }
  if (!privateShown) {
    core::Log::Error("[Demo] no chat tab turned to the private channel");
    co_return false;
  }
  // Back on the private channel, the answer to the partner.
  for (platform::GButton* tab : tabs) {
    if (chat->_type == C::ChatChannelPrivate) break;
    if (chat->_tabList && chat->_tabList->GetChildIndex(tab) >= 0) TapButton(tab, "a chat channel tab");
  }
  const std::string partner = chat->_playerUid;
  if (!chat->_input || !chat->_btnAdd || partner.empty()) {
    core::Log::Error("[Demo] the chat's private channel has no input, send button or partner");
    co_return false;
  }
  chat->_input->SetText("Thanks, on my way");
  if (!TapButton(chat->_btnAdd, "the chat's send button")) co_return false;
  if (!TapButton(chat->_backBtn, "the chat's back button")) co_return false;
  chat.reset();
  auto home = detail_DemoScript::WaitHome({"ChatDialog"}, "the chat", {}, {});
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: the chat opened from the main screen's lobby ticker: " + std::to_string(channels) +
                  " channels turned by their tabs, the private conversation with " + partner +
                  " opened from the partner list and answered");
  co_return true;
}

}  // namespace client
