/*
 * Decides which emojis a player may use, rewrites emojis in a text as their names, and runs the
 * panel from which they are picked. In the panel, Init stores the callback and the groups, and
 * Refresh turns the selected group into _emojisListData. Cells are drawn and clicks resolved by
 * index into that same vector, so the list's item count has to be set again whenever it changes.
 * Drawing and clicking ask the same unlock rule.
 */
#include "social/chat/ChatEmoji.h"

#include "config/DecorationTable.h"
#include "config/EmojisTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgentBase.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "social/profile/DecorationHelper.h"
#include "ui/UIHelper.h"

namespace social {

namespace detail_ChatEmoji {

// The pointer form of any_cast gives null instead of throwing when the event carries no int. The
// -1 is then turned away by both click handlers.
int EmojiIndexOf(platform::EventContext& ctx) {
  const int* index = std::any_cast<int>(&ctx.data);
  return index ? *index : -1;
}

}  // namespace detail_ChatEmoji

using namespace detail_ChatEmoji;

bool EmojisHelper::IsUnlock(core::GameAgentBase& agent, std::uint32_t id) {
  // Decoration keys are signed, so a larger id would turn negative in the cast; it cannot name a
  // decoration and counts as open.
  if (id > static_cast<std::uint32_t>(INT32_MAX)) return true;
  const auto decoration = static_cast<std::int32_t>(id);
  if (!config::DecorationTable::Instance().Get(decoration)) return true;
  return DecorationHelper::HadDecoration(agent, decoration);
}

EmojiNameParser EmojiNameParser::inst;

std::string EmojiNameParser::Parse(std::string_view text) {
  _text.assign(text);
  sb.clear();
  const config::EmojisTable& table = config::EmojisTable::Instance();
  for (std::size_t pos = 0; pos < _text.size();) {
    std::uint32_t cp = 0;
    const std::size_t n = platform::DecodeUtf8At(_text, pos, cp);
    // A length of 0 means no character could be decoded here. One byte is copied and the position
    // moves by one, which also keeps the loop from standing still.
    if (n == 0) {
      sb += _text[pos++];
      continue;
    }
    if (const config::Emojis* row = table.Get(cp))
      sb += row->Name;
    else
      sb.append(_text, pos, n);
    pos += n;
  }
  return sb;
}

// ---- ChatEmojiComp ----

void ChatEmojiComp::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<ChatEmojiComp>(); });
}

void ChatEmojiComp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_emojiSelect", _emojiSelect, "GList");
  f.Control("_emojiList", _emojiList, "GList");
}

void ChatEmojiComp::ConstructFromResource() {
  // Binding fills the two list pointers, so it must come before the handlers are attached.
  ui::UIControlBinding::BindFields(this, this);
  if (_emojiSelect) {
    _emojiSelect->OnClickItem().Add([this](platform::EventContext& ctx) { OnSelectEmoji(EmojiIndexOf(ctx)); });
    _emojiSelect->SetSelectedIndex(0);
  }
  if (_emojiList) {
    _emojiList->SetItemRenderer([this](int index, platform::GObject* cell) { RenderItem(index, cell); });
    _emojiList->OnClickItem().Add([this](platform::EventContext& ctx) { OnEmoji(EmojiIndexOf(ctx)); });
  }
  _selectIndex = 0;
}

// The groups are stored before Refresh, which indexes them. The selected tab is kept when Init
// runs again.
void ChatEmojiComp::Init(std::function<void(std::uint32_t)> onSelectEmoji) {
  _onSelectEmoji = std::move(onSelectEmoji);
  _emojisSelectData = config::EmojisTable::Instance().EmojisTypes();
  if (_emojiSelect) {
    _emojiSelect->SetNumItems(static_cast<int>(_emojisSelectData.size()));
    _emojiSelect->ResizeToFit();
  }
  Refresh();
}

void ChatEmojiComp::Refresh() {
  if (_emojiSelect) _emojiSelect->SetSelectedIndex(_selectIndex);
  // Emptied first, so an index out of range or a group without emojis leaves an empty panel
  // instead of the previous group's cells.
  _emojisListData.clear();
  if (_selectIndex >= 0 && _selectIndex < static_cast<int>(_emojisSelectData.size())) {
    if (const auto* ids = config::EmojisTable::Instance().GetEmojisByType(_emojisSelectData[_selectIndex]))
      _emojisListData = *ids;
  }
  if (!_emojiList) return;
  _emojiList->SetNumItems(static_cast<int>(_emojisListData.size()));
  // Two groups can have equally many emojis, so the cells are redrawn explicitly and not just
  // recounted.
  _emojiList->RefreshVirtualList();
}

void ChatEmojiComp::RenderItem(int index, platform::GObject* cell) {
  if (index < 0 || index >= static_cast<int>(_emojisListData.size()) || !cell || !cell->AsCom()) return;
  platform::GComponent* com = cell->AsCom();
  const std::uint32_t id = _emojisListData[index];
  auto* icon = platform::AsType<platform::GLoader>(com->GetChild("icon"));
  if (const config::Emojis* row = config::EmojisTable::Instance().Get(id)) {
    if (icon) icon->SetUrl(row->Icon);
    // A first size of 121 picks page 1, while 120 still picks page 0.
    if (row->Size.size() > 1) platform::uitk::SelectPage(com->GetController("state"), row->Size[0] > 120 ? 1 : 0);
  }
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Without a default agent ownership cannot be asked, so the cell is drawn as open; OnEmoji lets
  // the click through in that case too.
  const int locked = agent && !EmojisHelper::IsUnlock(*agent, id) ? 1 : 0;
  platform::uitk::SelectPage(com->GetController("lock"), locked);
  if (icon && icon->Component()) platform::uitk::SelectPage(icon->Component()->GetController("lock"), locked);
}

// A locked emoji answers with the tip and never reaches the callback.
void ChatEmojiComp::OnEmoji(int index) {
  if (index < 0 || index >= static_cast<int>(_emojisListData.size())) return;
  const std::uint32_t id = _emojisListData[index];
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && !EmojisHelper::IsUnlock(*agent, id)) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::EmojiLockTip);
    return;
  }
  if (_onSelectEmoji) _onSelectEmoji(id);
}

void ChatEmojiComp::OnSelectEmoji(int index) {
  // Only negative values are stopped here; Refresh handles an index past the last group.
  if (index < 0) return;
  _selectIndex = index;
  Refresh();
}

}  // namespace social
