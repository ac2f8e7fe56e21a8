/*
 * Edits the ticker's channel flags and the button mode. InitComponent installs the renderers and
 * tap handlers, then OnOpen fills both lists from the statics. Until Start or Revert runs, edits
 * live only in the widgets; those two pass them to Store, which updates the statics, the player's
 * storage and the chat node. Leaving by the back button or the mask stores nothing, so the next
 * opening shows the old values.
 */
#include "social/chat/ChatSettingDialog.h"

#include "config/SystemTipID.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgentBase.h"
#include "data/params/SocialChat.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace social {

namespace detail_ChatSettingDialog {

// The "title" text of a switch or mode row: the SystemTip row of the key and number, or that key.
void SettingTitle(platform::GObject* item, const std::string& key, int index) {
  auto* com = item ? item->AsCom() : nullptr;
  if (!com) return;
  // Rows count from 0 and text keys from 1: key "ChatSetting" at index 2 gives "ChatSetting3".
  const std::string composed = key + std::to_string(index + 1);
  if (auto* title = dynamic_cast<platform::GTextField*>(com->GetChild("title")))
    title->SetText(player::UITextHelper::GetStr(composed));
}

// The pointer form of any_cast gives null instead of throwing when the event holds no int; that
// becomes -1.
int ClickedIndex(platform::EventContext& ctx) {
  const int* index = std::any_cast<int>(&ctx.data);
  return index ? *index : -1;
}

}  // namespace detail_ChatSettingDialog

using namespace detail_ChatSettingDialog;

void ChatSettingDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_startBtn", _startBtn, "GButton");
  f.Control("_revertBtn", _revertBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_list2", _list2, "GList");
}

void ChatSettingDialog::InitComponent() {
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderSetItem(i, item); });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) { ClickItem(ClickedIndex(ctx)); });
  }
  if (_list2) {
    _list2->SetItemRenderer([this](int i, platform::GObject* item) { RenderBtnSetItem(i, item); });
    _list2->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The selected row index is itself the BtnType value that Start stores.
      if (_list2) _list2->SetSelectedIndex(ClickedIndex(ctx));
    });
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_startBtn) _startBtn->OnClick().Add([this](platform::EventContext&) { Start(); });
  if (_revertBtn) _revertBtn->OnClick().Add([this](platform::EventContext&) { Revert(); });
}

void ChatSettingDialog::OnOpen() { ShowSettings(); }

void ChatSettingDialog::ShowSettings() {
  ShowList();
  ShowIndex();
}

void ChatSettingDialog::ShowList() {
  // The count is one lower while zone chat is closed, which drops the last row, Zone.
  if (_list) _list->SetNumItems(std::max(ChatViewHelper::ChatSettingCount(), 0));
  if (_list2) _list2->SetNumItems(std::max(data::ClientParameterFields::ChatBtnSettingCount, 0));
}

void ChatSettingDialog::ShowIndex() {
  if (_list2) _list2->SetSelectedIndex(ChatBtnType);
}

platform::GButton* ChatSettingDialog::Switch(int index) const {
  return _list ? dynamic_cast<platform::GButton*>(_list->GetItemAt(index)) : nullptr;
}

void ChatSettingDialog::RenderSetItem(int index, platform::GObject* item) {
  if (auto* button = dynamic_cast<platform::GButton*>(item)) {
    button->SetMode(platform::GButton::Mode::Check);
    // Shift binds tighter than &, so this tests bit index: a ChatSetType of 5 (binary 0101) turns
    // rows 0 and 2 on and row 1 off.
    button->SetSelected((ChatSetType >> index & 1) != 0);
  }
  SettingTitle(item, data::ClientParameterFields::ChatSettingKey, index);
}

void ChatSettingDialog::RenderBtnSetItem(int index, platform::GObject* item) {
  SettingTitle(item, data::ClientParameterFields::ChatBtnSettingKey, index);
}

// The list raises the tap after the switch has toggled itself.
void ChatSettingDialog::ClickItem(int index) {
  platform::GButton* tapped = Switch(index);
  if (!tapped || !_list) return;
  // Row 2 is Clan. Only turning it on needs the Tribe unlock; turning it off is not checked. This
  // comes before the scan below so that a refused switch counts as off.
  if (index == 2 && tapped->Selected() &&
      !unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), config::SystemUnlockID::Tribe, true)) {
    tapped->SetSelected(false);
  }
  bool anyOn = false;
  for (int i = 0; i < _list->NumItems(); ++i) {
    if (platform::GButton* b = Switch(i); b && b->Selected()) anyOn = true;
  }
  if (!anyOn) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::ChatNoEmptyTip);
    // Keeps at least one channel on by undoing the tap that cleared the last one.
    tapped->SetSelected(true);
  }
}

// The statics are set before TriggerData, so whoever reacts to the flag reads the new values.
// Without an agent the values are still stored and only the notice is skipped.
void ChatSettingDialog::Store(std::int32_t setType, std::int32_t btnType) {
  ChatSetType = setType;
  ChatBtnType = btnType;
  player::UserLocalStorageHelper::SetInt(data::ClientParameterFields::ChatSettingKey, setType, core::DataValidityType::Permanent);
  player::UserLocalStorageHelper::SetInt(data::ClientParameterFields::ChatBtnSettingKey, btnType,
                                         core::DataValidityType::Permanent);
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) ChatHelper::TriggerData(*agent);
}

void ChatSettingDialog::Start() {
  ui::UIHelper::ShowTipWithKey(config::SystemTipID::ChatSave);
  // Built from zero, not from the old ChatSetType, so a flag without a switch is cleared: with
  // three rows the highest result is 7.
  std::int32_t set = 0;
  for (int i = 0; _list && i < _list->NumItems(); ++i) {
    if (platform::GButton* b = Switch(i); b && b->Selected()) set |= 1 << i;
  }
  // With no mode row selected the index is negative, and Hide is stored.
  const std::int32_t mode = _list2 && _list2->SelectedIndex() >= 0 ? _list2->SelectedIndex() : Hide;
  Store(set, mode);
  Close();
}

void ChatSettingDialog::Revert() {
  ui::UIHelper::ShowTipWithKey(config::SystemTipID::ChatRevert);
  for (int i = 0; _list && i < _list->NumItems(); ++i) {
    if (platform::GButton* b = Switch(i)) b->SetSelected(true);
  }
  if (_list2) _list2->SetSelectedIndex(0);
  // Stores all four flags, 15, even when the Zone switch is not offered, unlike Start, which
  // collects only the visible rows.
  Store(Lobby | System | Clan | Zone, Hide);
}

}  // namespace social
