/*
 * Shows the invite quests in two tabs, one for new players' quests split into groups and one for
 * old players' quests. OnOpen, the tab clicks and the page controller set _type and _group; Show
 * then fetches the matching quests into _datas, and Refresh updates the list and the red dots.
 * Quest data is reached only through the slots in FriendInviteQuests, and an unset slot falls back
 * to an empty or negative answer.
 */
#include "social/friends/FriendInviteDialog.h"

#include "config/QuestTable.h"
#include "core/GameAgentBase.h"
#include "data/TableManager.h"
#include "platform/uitk/ControllerPage.h"
#include "social/friends/FriendInviteData.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace social {

namespace detail_FriendInviteDialog {

void SetDot(const std::shared_ptr<widget::ButtonWithRedDot>& button, bool red) {
  if (button) button->SetMode(red);
}

// Calling an empty std::function throws, so an unset slot yields the fallback instead. The
// fallback's type also fixes the return type.
template <class R, class F, class... A>
R Ask(const F& slot, R fallback, A&&... args) {
  return slot ? slot(std::forward<A>(args)...) : fallback;
}

}  // namespace detail_FriendInviteDialog

// One set of slots for the whole process, created on first use; whoever fills them affects every
// dialog.
FriendInviteQuests& FriendInviteQuests::Get() {
  static FriendInviteQuests quests;
  return quests;
}

// RenderItem and the quest slots run after opening, so the quest table is loaded before the dialog
// reports itself ready.
platform::Task<bool> FriendInviteDialog::WaitReady() {
  co_await data::TableManager::Instance().LoadTable<config::QuestTable>();
  co_return true;
}

void FriendInviteDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_questList", _questList, "GList");
  f.Control("_btnList", _btnList, "GList");
  f.Controller("_page", _page);
  f.Controller("_state", _state);
  f.Wrap("_btnNew", _btnNew);
  f.Wrap("_btnOld", _btnOld);
  f.Wrap("_btnLogin", _btnLogin);
  f.Wrap("_btnSection", _btnSection);
  f.Wrap("_btnPay", _btnPay);
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void FriendInviteDialog::InitComponent() {
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_btnList) {
    _btnList->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null when the event carries no int, and the click is
      // then ignored.
      if (const int* index = std::any_cast<int>(&ctx.data)) OnTabClicked(*index);
    });
  }
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { OnPageChanged(); });
  if (_questList) {
    // The renderer is in place before the list turns virtual and before Refresh gives it an item
    // count, so no cell is asked for without one.
    _questList->SetItemRenderer([this](int index, platform::GObject* cell) { RenderItem(index, cell); });
    if (!_questList->IsVirtual()) _questList->SetVirtual(1);
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // An id already held is kept, so opening the dialog again sends no second request.
  if (agent && agent->Get<FriendInviteData>().ActivityID.empty()) FriendInviteHelper::RequestWxInvite(*agent);
}

void FriendInviteDialog::OnOpen() {
  using detail_FriendInviteDialog::Ask;
  const auto& quests = FriendInviteQuests::Get();
  // Without the slot the fallback is false, so the dialog opens with the old players' quests alone
  // and the tab list hidden.
  _onlyOld = !Ask(quests.hadQuestType, false, pbproto::QuestType::QuestInviteNew);
  if (_btnList) {
    _btnList->SetVisible(!_onlyOld);
    _btnList->SetSelectedIndex(0);
  }
  _type = _onlyOld ? pbproto::QuestType::QuestInviteOld : pbproto::QuestType::QuestInviteNew;
  _group = 0;
  platform::uitk::SelectPage(_state, _onlyOld ? 1 : 0);
  Show();
}

void FriendInviteDialog::OnUpdate() {
  const auto& changed = FriendInviteQuests::Get().questsChanged;
  if (changed && changed()) Show();
}

void FriendInviteDialog::Show() {
  using detail_FriendInviteDialog::Ask;
  const auto& quests = FriendInviteQuests::Get();
  // Old players' quests have no groups and are fetched by type; _group matters only for the new
  // ones.
  if (_type == pbproto::QuestType::QuestInviteOld) {
    _datas = Ask(quests.questsOfType, FriendInviteQuests::Infos{}, _type);
  } else {
    _datas = Ask(quests.questsOfGroup, FriendInviteQuests::Infos{}, _type, _group);
  }
  Refresh();
}

void FriendInviteDialog::Refresh() {
  using detail_FriendInviteDialog::Ask;
  using detail_FriendInviteDialog::SetDot;
  const auto& quests = FriendInviteQuests::Get();
  if (_questList) _questList->SetNumItems(static_cast<int>(_datas.size()));
  bool anyNew = false;
  // The position is the group number: 0 login, 1 section, 2 pay. The array is sized by GroupCount
  // and each slot is dereferenced below, so another group needs its button here.
  const std::shared_ptr<widget::ButtonWithRedDot>* groups[GroupCount] = {&_btnLogin, &_btnSection, &_btnPay};
  for (std::int32_t group = 0; group < GroupCount; ++group) {
    // Asked for every group whichever tab is open, because the dot on the new tab sums up all of
    // them.
    const bool red = Ask(quests.groupHasReward, false, pbproto::QuestType::QuestInviteNew, group);
    SetDot(*groups[group], red);
    anyNew = anyNew || red;
  }
  SetDot(_btnNew, anyNew);
  SetDot(_btnOld, Ask(quests.typeHasReward, false, pbproto::QuestType::QuestInviteOld));
}

void FriendInviteDialog::OnTabClicked(int index) {
  if (index == 1) {
    _type = pbproto::QuestType::QuestInviteOld;
  } else if (index == 0) {
    _type = pbproto::QuestType::QuestInviteNew;
    // The group and the page controller go back to 0 together, so the selected page matches the
    // quests listed. An index other than 0 or 1 keeps the current choice.
    _group = 0;
    platform::uitk::SelectPage(_page, 0);
  }
  Show();
}

void FriendInviteDialog::OnPageChanged() {
  const int page = _page ? _page->SelectedIndex() : -1;
  // Without a controller the page is -1 and the last group stays.
  if (page >= 0 && page < GroupCount) _group = page;
  Show();
}

void FriendInviteDialog::RenderItem(int index, platform::GObject* cell) {
  const auto i = static_cast<std::size_t>(index);
  const auto& assign = FriendInviteQuests::Get().assignQuestCell;
  // A negative index has become a huge unsigned number, so this one comparison rejects it along
  // with positions past the end.
  if (i < _datas.size() && assign) assign(cell, _datas[i].QuestID, 0, pbproto::QuestSubType::QuestSubGameClubMain);
}

}  // namespace social
