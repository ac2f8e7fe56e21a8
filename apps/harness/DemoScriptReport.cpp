// The tour's report of a player: in the chat's lobby, opened by the main screen's lobby ticker, a
// line too long for a message is typed (and cut) and sent twice at once (the second send waits for
// the channel's interval); the head of another player's line opens that player's card, whose
// line-up choice is turned to its second plan; its report button opens the report screen, where
// the player picks the second reason, types what happened (the count beside the input follows)
// and sends the report; then the card is closed, the first conversation of the private channel's
// partner list deleted and the chat closed.
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/Log.h"
#include "home/MainDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "social/chat/ChatDialog.h"
#include "social/profile/AccountDialogs.h"
#include "social/profile/PlayerInfoDialog.h"
#include "ui/UIDialogManager.h"

namespace client {

namespace detail_DemoScriptReport {

// The head of the first drawn lobby line of another player (not the player's own, not a notice),
// and that player's uid in `uid`; null when the list draws none.
platform::GObject* OtherPlayersHead(const social::ChatDialog& chat, std::string& uid) {
  if (!chat._chatList || !chat._chatPlayers) return nullptr;
  for (int i = 0; i < chat._chatList->NumChildren(); ++i) {
    const int index = chat._chatList->ChildIndexToItemIndex(i);
    if (index < 0 || index >= static_cast<int>(chat._chatPlayers->size())) continue;
    const pbproto::ChatPlayer& sender = (*chat._chatPlayers)[static_cast<std::size_t>(index)];
    if (sender.playerUid.empty() || sender.playerUid == chat._selfUid) continue;
    platform::GComponent* line = chat._chatList->GetChildAt(i)->AsCom();
    if (platform::GObject* head = line ? line->GetChild("head") : nullptr) {
      uid = sender.playerUid;
      return head;
    }
  }
  return nullptr;
}

}  // namespace detail_DemoScriptReport

platform::Task<bool> DemoScript::ReportFromChatCard() {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  auto main = Visible<home::MainDialog>("MainDialog");
  if (!TapControl(detail_DemoScript::TickerTarget(main ? main->_chatItem : nullptr), "the main screen's lobby ticker"))
    co_return false;
  main.reset();
  std::shared_ptr<social::ChatDialog> chat;
  std::string uid;
  platform::GObject* head = nullptr;
  const auto drawn = [&] {
    chat = Visible<social::ChatDialog>("ChatDialog");
    head = chat ? detail_DemoScriptReport::OtherPlayersHead(*chat, uid) : nullptr;
    return head != nullptr;
  };
  if (!co_await WaitUntil(drawn, "the lobby's line of another player")) co_return false;
  // A line longer than a message holds is cut as it is typed; sent twice at once, the second send
  // waits for the channel's interval.
  if (!chat->_input) co_return false;
  chat->_input->Type("Who reports the flood of links in the lobby? It goes on all morning, every few minutes.");
  const std::string typed = chat->_input->Text();
  if (!Click(chat->_btnAdd, "the chat's send button") || !Click(chat->_btnAdd, "the chat's send button again")) co_return false;
  if (!co_await WaitUntil(drawn, "the lobby's line of another player after the sends")) co_return false;
  if (!TapControl(head, "the head of another player's lobby line")) co_return false;
  std::shared_ptr<social::PlayerInfoDialog> card;
  const auto filled = [&] {
    card = Visible<social::PlayerInfoDialog>("PlayerInfoDialog");
    return card && card->_infoPanel && card->_infoPanel->Info() && card->_infoPanel->Info()->PlayerUid == uid;
  };
  if (!co_await WaitUntil(filled, "the card of player " + uid)) co_return false;
  // The line-up choice shows the player's arena line-up (the client parameter PlayerInfoPlans: the
  // battle and the arena plans), which the card asks the server for.
  platform::GComboBox* plans = card->_infoPanel->_combo;
  if (!plans || !plans->Pick(1)) {
    core::Log::Error("[Demo] the player card's line-up choice took no pick of its second plan");
    co_return false;
  }
  const std::string plan = plans->Text();
  if (!co_await WaitUntil(filled, "the card of player " + uid + " on its second plan")) co_return false;
  if (!Click(card->_infoPanel->_btnReport, "the player card's report button")) co_return false;
  std::shared_ptr<social::ReportPlayerDialog> report;
  const auto reasons = [&] {
    report = Visible<social::ReportPlayerDialog>("ReportPlayerDialog");
    return report && report->_listType && report->_listType->NumChildren() > 1 && report->_input;
  };
  if (!co_await WaitUntil(reasons, "the report screen's reasons")) co_return false;
  if (!TapControl(report->_listType->GetChildAt(1), "the report screen's second reason")) co_return false;
  report->_input->Type("Spams the lobby with links");
  const std::string count = report->_txtNum ? report->_txtNum->Text() : std::string();
  const int reason = report->_selectedIndex;
  if (!Click(report->_btnConfirm, "the report screen's send button")) co_return false;
  report.reset();
  const auto sent = [] { return !ui::UIDialogManager::Instance().GetDialog("ReportPlayerDialog"); };
  if (!co_await WaitUntil(sent, "the report screen closed by its send button")) co_return false;
  core::Log::Info("[Demo] reach: a player reported from the chat's player card: " + uid + ", reason " + std::to_string(reason) +
                  ", the text's count \"" + count + "\"; the lobby line typed before cut to " + std::to_string(typed.size()) +
                  " characters and sent twice at once; the card's line-up choice turned to \"" + plan + "\"");
  card->Close();
  card.reset();
  // On the private channel, the first conversation of the partner list is deleted by its cell's
  // delete button.
  for (platform::GButton* tab : chat->_btnList) {
    if (chat->_type == pbproto::ChatChannelType::ChatChannelPrivate) break;
    if (chat->_tabList && chat->_tabList->GetChildIndex(tab) >= 0) Click(tab, "a chat channel tab");
  }
  auto* partner = chat->_playerList && chat->_playerList->NumChildren() > 0
                      ? dynamic_cast<social::ChatPlayerItem*>(chat->_playerList->GetChildAt(0))
                      : nullptr;
  const std::size_t partners = chat->_privatePlayer ? chat->_privatePlayer->size() : 0;
  if (!partner || !Click(partner->_deleteBtn, "the first private partner's delete button")) co_return false;
  const auto deleted = [&] { return chat->_privatePlayer && chat->_privatePlayer->size() + 1 == partners; };
  if (!co_await WaitUntil(deleted, "the private conversation deleted")) co_return false;
  core::Log::Info("[Demo] reach: a private conversation deleted from the chat's partner list: " + std::to_string(partners) +
                  " partners before, " + std::to_string(partners - 1) + " after");
  chat->Close();
  chat.reset();
  auto home = detail_DemoScript::WaitHome({"PlayerInfoDialog", "ChatDialog"}, "the player report", {}, {});
  co_return co_await std::move(home);
}

}  // namespace client
