/*
 * Connects screens to the chat: opens the dialog on a channel, sets up chat buttons, counts the
 * setting switches and checks the coin before a guess dialog.
 */
#include "config/SystemUnlockID.h"
#include "config/rules/Contest.h"
#include "core/GameAgentBase.h"
#include "data/params/SocialChat.h"
#include "item/BuyHelper.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace social {

namespace detail_ChatViewHelper {

// The type is held by value, so it survives in the coroutine after the caller has returned.
platform::Task<> OpenAndAssign(pbproto::ChatChannelType type) {
  auto dialog = co_await ChatHelper::TakeOrOpenChatDialog();
  if (dialog) dialog->Assign(type, "");
}

}  // namespace detail_ChatViewHelper

void ChatViewHelper::OpenChatDialog(pbproto::ChatChannelType type) { detail_ChatViewHelper::OpenAndAssign(type).Forget(); }

void ChatViewHelper::InitChatBtn(platform::GObject* chatBtn, bool simulate) {
  if (!chatBtn) return;
  chatBtn->SetVisible(
      simulate || unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), config::SystemUnlockID::Chat, false));
  // Drops earlier handlers so that repeated setup does not open the chat several times per click.
  chatBtn->OnClick().Clear();
  chatBtn->OnClick().Add([](platform::EventContext&) { OnChatClick(); });
}

void ChatViewHelper::OnChatClick() { OpenChatDialog(pbproto::ChatChannelType::ChatChannelLobby); }

std::int32_t ChatViewHelper::ChatSettingCount() { return data::ClientParameterFields::ChatSettingCount - (ZoneUnlock() ? 0 : 1); }

void ChatViewHelper::OpenGuessDialog(const pbproto::ChampPlayerInfo& info, bool isRedTeam) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // A missing agent counts as having no coin, and testing it first protects the dereference.
  if (!agent || item::BuyHelper::GetMoneyNum(*agent, config::ParameterTable::ChampBetCoinId) < 1) {
    ui::UIHelper::ShowTipWithKey("ChampBetNotEnoughCost");
    return;
  }
  if (guessDialog) guessDialog(info, isRedTeam);
}

}  // namespace social
