// The tour's chat loop: the player opens the chat from the main screen's lobby ticker, turns to
// each channel by its tab (lobby, system, clan, private, zone: the alliance tabs are gone without
// an alliance), on the private channel picks the conversation with Bob from the partner list (the
// login's history holds his message) and answers him with the input and the send button, which the
// local server echoes back as the private line; then closes the chat.
// The feed loop: the main screen's event feed's cells tapped, each opening the place its kind names
// (the base screen at a finished building, the warnings over the world map for a scout).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/Log.h"
#include "home/HomeTabWidget.h"
#include "home/MainDialog.h"
#include "home/ui/InfoFlowDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "social/chat/ChatDialog.h"
#include "social/feed/InfoFlowData.h"
#include "ui/UIDialogManager.h"
#include "widget/SysFuncButton.h"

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

platform::Task<bool> DemoScript::ReadChatHistory() {
  using namespace detail_DemoScriptChat;
  using detail_DemoScript::ScrollIntoView;
  using detail_DemoScript::TapControl;
  auto main = DemoScript::Visible<home::MainDialog>("MainDialog");
  if (!TapControl(TickerTarget(main ? main->_chatItem : nullptr), "the main screen's lobby ticker")) co_return false;
  std::shared_ptr<social::ChatDialog> chat;
  const auto lobby = [&] {
    chat = DemoScript::Visible<social::ChatDialog>("ChatDialog");
    return chat && chat->_chatList && chat->_type == pbproto::ChatChannelType::ChatChannelLobby;
  };
  if (!co_await WaitFor(lobby, "the chat on the lobby", {})) co_return false;
  const int shown = chat->_chatList->NumItems();
  // Dragged to its oldest line, the lobby offers the older lines.
  co_await ScrollIntoView(*chat->_chatList, 0, true);
  const auto offered = [&] { return chat->_btnHistory && chat->_btnHistory->Visible(); };
  if (!co_await WaitFor(offered, "the chat's history button at the lobby's oldest line", {})) co_return false;
  if (!TapControl(chat->_btnHistory, "the chat's history button")) co_return false;
  const auto older = [&] { return chat->_chatList->NumItems() > shown; };
  if (!co_await WaitFor(older, "the lobby's older lines", {})) co_return false;
  const int all = chat->_chatList->NumItems();
  // Dragged up again, the newest-line button brings the last line back.
  co_await ScrollIntoView(*chat->_chatList, 0, true);
  const auto newest = [&] { return chat->_btnNew && chat->_btnNew->Visible(); };
  if (!co_await WaitFor(newest, "the chat's newest-line button while scrolled up", {})) co_return false;
  if (!TapButton(chat->_btnNew, "the chat's newest-line button")) co_return false;
  const auto last = [&] { return !chat->IsScrolledUp(); };
  if (!co_await WaitFor(last, "the lobby at its newest line", {})) co_return false;
  // The system channel's notice names a player by a link, which opens the player's profile.
  platform::GButton* systemTab = chat->_btnList.size() > 1 ? chat->_btnList[1] : nullptr;
  if (!TapButton(systemTab, "the chat's system tab")) co_return false;
  platform::GRichTextField* notice = nullptr;
  const auto noticed = [&] {
    notice = nullptr;
    if (chat->_type != pbproto::ChatChannelType::ChatChannelSystem) return false;
    for (int i = 0; i < chat->_chatList->NumChildren(); ++i) {
      platform::GComponent* line = chat->_chatList->GetChildAt(i)->AsCom();
      auto* text = line ? dynamic_cast<platform::GRichTextField*>(line->GetChild("content")) : nullptr;
      if (text && !text->Links().empty()) notice = text;
    }
    return notice != nullptr;
  };
  if (!co_await WaitFor(noticed, "the system channel's notice with a player's link", {})) co_return false;
  const std::string link = notice->Links().front();
  const bool linked = notice->ClickLink(link);
  core::Log::Info("[Demo] tap the system notice's player link " + link + (linked ? "" : " (not taken)"));
  if (!linked) co_return false;
  const auto profile = [] { return DemoScript::Visible<ui::UIDialog>("PlayerInfoDialog") != nullptr; };
  if (!co_await WaitFor(profile, "the linked player's profile", {})) co_return false;
  if (auto open = ui::UIDialogManager::Instance().GetDialog("PlayerInfoDialog")) open->Close();
  const auto closed = [] { return DemoScript::Visible<ui::UIDialog>("PlayerInfoDialog") == nullptr; };
  if (!co_await WaitFor(closed, "the linked player's profile to close", {})) co_return false;
  if (!TapButton(chat->_backBtn, "the chat's back button")) co_return false;
  chat.reset();
  auto home = detail_DemoScript::WaitHome({"ChatDialog"}, "the chat's history", {}, {});
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: the lobby's history read from the chat's history button: " + std::to_string(shown) +
                  " lines, then " + std::to_string(all) +
                  ", and back to the newest line by its button; the system notice's link " + link +
                  " opened the player's profile");
  co_return true;
}

namespace detail_DemoScriptFeed {

// The main screen's event feed cell of the kind; null when the feed shows none.
home::InfoFlowItem* FeedCell(social::InfoFlowType type) {
  auto feed = DemoScript::Visible<home::InfoFlowDialog>("InfoFlowDialog");
  platform::GList* list = feed && feed->_list ? feed->_list->_list : nullptr;
  for (int i = 0; list && i < list->NumChildren(); ++i) {
    auto* cell = dynamic_cast<home::InfoFlowItem*>(list->GetChildAt(i));
    if (cell && cell->_info && cell->_info->Type == type) return cell;
  }
  return nullptr;
}

// The building the cell's tap points the base at: the finished buildings' next one in turn, the
// research's building.
std::int32_t Target(const home::InfoFlowItem& cell) {
  const social::InfoFlowInfo& info = *cell._info;
  const std::vector<std::int32_t>* list = info.ParamList();
  if (!list) return info.ParamValue();
  if (list->empty()) return 0;
  return (*list)[info.idx >= 0 && static_cast<std::size_t>(info.idx) < list->size() ? static_cast<std::size_t>(info.idx) : 0];
}

// The base screen opened by the feed's jump, pointed at the building, closed again and home.
platform::Task<bool> TapBuildingCell(social::InfoFlowType type, const char* what, std::int32_t& pointed) {
  using detail_DemoScript::WaitFor;
  home::InfoFlowItem* cell = FeedCell(type);
  pointed = cell ? Target(*cell) : 0;
  if (!detail_DemoScript::Click(cell, what)) co_return false;
  const auto opened = [] { return DemoScript::Visible<ui::UIDialog>("SLBDialog") != nullptr; };
  if (!co_await WaitFor(opened, "the base screen from the feed", {})) co_return false;
  if (auto base = ui::UIDialogManager::Instance().GetDialog("SLBDialog")) base->Close();
  if (auto bar = DemoScript::Visible<home::HomeTabWidget>("HomeTabWidget"))
    detail_DemoScript::Click(bar->mainBtn, "the main tab");
  auto home = detail_DemoScript::WaitHome({"SLBDialog"}, "the base screen the feed opened", {}, {});
  co_return co_await std::move(home);
}

}  // namespace detail_DemoScriptFeed

platform::Task<bool> DemoScript::TapFeedEntries() {
  using namespace detail_DemoScriptFeed;
  using detail_DemoScript::WaitFor;
  using T = social::InfoFlowType;
  const auto listed = [] { return FeedCell(T::Building) && FeedCell(T::Scouted) && FeedCell(T::Researsh); };
  if (!co_await WaitFor(listed, "the main screen's feed with its finished buildings, research and scout", {})) co_return false;
  // The finished buildings' cell points at each in turn; the research's at its building.
  std::int32_t first = 0, second = 0, research = 0;
  if (!co_await TapBuildingCell(T::Building, "the feed's finished buildings", first)) co_return false;
  if (!co_await TapBuildingCell(T::Building, "the feed's finished buildings again", second)) co_return false;
  if (!co_await TapBuildingCell(T::Researsh, "the feed's finished research", research)) co_return false;
  // The scout's alarm opens the warnings over the world map, which marks the scout read.
  if (!detail_DemoScript::Click(FeedCell(T::Scouted), "the feed's scout alarm")) co_return false;
  const auto warned = [] { return DemoScript::Visible<ui::UIDialog>("SlgWarningDialog") != nullptr; };
  if (!co_await WaitFor(warned, "the warnings from the feed's alarm", {})) co_return false;
  const auto read = [] { return FeedCell(T::Scouted) == nullptr; };
  if (!co_await WaitFor(read, "the scout read by the server", {})) co_return false;
  for (const char* name : {"SlgWarningDialog", "SlgWorldDialog"}) {
    if (auto dialog = ui::UIDialogManager::Instance().GetDialog(name)) dialog->Close();
  }
  if (auto bar = Visible<home::HomeTabWidget>("HomeTabWidget")) detail_DemoScript::Click(bar->mainBtn, "the main tab");
  auto home = detail_DemoScript::WaitHome({"SlgWarningDialog", "SlgWorldDialog"}, "the warnings the feed opened",
                                          detail_DemoScript::OutOfTheWorld, {});
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: the main screen's feed tapped: the finished buildings pointed the base at " +
                  std::to_string(first) + " then " + std::to_string(second) + ", the research at " + std::to_string(research) +
                  ", the scout alarm opened the warnings and was read");
  co_return true;
}

}  // namespace client
