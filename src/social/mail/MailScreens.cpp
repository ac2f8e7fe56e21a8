/*
 * Drives the mailbox and the text mail screen. MailListDialog copies the chosen channel's mails
 * into _mails, sorts them, and lets the list renderer and the tap handler read that vector by
 * index, so vector and item count are renewed together in RefreshList. Taps become requests
 * through SendThrough, and these methods do not alter the mails themselves: the list catches up by
 * polling dirty flags in OnUpdate, while MailContentDialog observes its one model through _binder.
 * Both dialogs take MailData2 from the default agent and check it for null before use.
 */
#include "social/mail/MailScreens.h"

#include <algorithm>

#include "config/ItemTable.h"
#include "config/SlgMailTable.h"
#include "config/SystemTipID.h"
#include "config/rules/Commerce.h"
#include "config/rules/Social.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "item/ItemHelper.h"
#include "item/ItemServices.h"
#include "item/UnitRewardItem.h"
#include "net/messages/IDirtyInfo.h"
#include "platform/uitk/UIObjectFactory.h"
#include "social/mail/MailChannel.h"
#include "social/mail/MailControls.h"
#include "social/mail/MailData2.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "worldmap/world/SlgTableHelper.h"

namespace social {

namespace detail_MailScreens {

// Adds a click handler that drops the event context and runs the action. A null object is skipped,
// so a control that was not bound simply has no handler. The callers' actions capture the dialog
// as a raw pointer, without keeping it alive.
void MailWhenClicked(platform::GObject* o, std::function<void()> action) {
  if (o) o->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// Gives null when there is no default agent, which is why the dialogs test their data pointer
// before each use.
MailData2* MailNode() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<MailData2>() : nullptr;
}

// The pointer form of dynamic_cast gives null both for a null channel and for one that does not
// implement IDirtyInfo, and either case counts as not dirty.
bool ChannelDirty(const IMailChannel* channel) {
  const auto* dirty = dynamic_cast<const pbproto::IDirtyInfo*>(channel);
  return dirty && dirty->IsDirty();
}

// A uid names the one mail the request is about, while nullopt goes with the requests for a whole
// channel. A null channel sends nothing.
void SendThrough(IMailChannel* channel, pbproto::MailRequestType type, const std::optional<std::string>& uid) {
  if (channel) channel->Request(type, uid);
}

}  // namespace detail_MailScreens

using namespace detail_MailScreens;

// ---- MailItem2 ----

void MailItem2::Register() {
  // Must run before list cells are built from this URL, since the renderer of MailListDialog casts
  // each cell to MailItem2 and leaves cells of another class unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<MailItem2>(); });
}

void MailItem2::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_type", _type);
  f.Controller("_state", _state);
  f.Controller("_battleState", _battleState);
  f.Control("_title", _title, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Control("_expiredTime", _expiredTime, "GTextField");
}

// Fills the cell from scratch, setting both pages of each state, so a cell that showed another
// mail before keeps nothing of it.
void MailItem2::Assign(const MailModel& mail) {
  mail_controls::Page(_type, static_cast<int>(mail.GetStyle()));
  mail_controls::Page(_state, mail.IsRead() ? 1 : 0);
  // Page 1 needs both conditions: a battle report without attachments and a normal mail with
  // attachments each get page 0.
  const bool battleWithItems = dynamic_cast<const SlgMailBattleModel*>(&mail) && mail.HasAttachments();
  mail_controls::Page(_battleState, battleWithItems ? 1 : 0);
  mail_controls::Text(_title, mail.GetTitle());
  mail_controls::Text(_desc, mail.GetSubTitle());
  mail_controls::Text(_time, mail.GetDate());
  // The authored text holds a "time" variable, so only that variable is set and then flushed into
  // the text. With a text such as "Left {time}" the words around the value stay as authored.
  if (_expiredTime) {
    _expiredTime->SetVar("time", mail.GetExpiredTime());
    _expiredTime->FlushVars();
  }
}

// ---- MailListDialog ----

MailListDialog::MailListDialog() : _data(MailNode()) {}

platform::Task<bool> MailListDialog::WaitReady() {
  // Without the world map's tables of the current version there are no world-map reports to
  // read: the report table is then left alone (the mailbox still shows every mail it holds).
  platform::Task<bool> world = worldmap::SlgTableHelper::LoaTables();
  const bool worldLoaded = co_await std::move(world);
  // The report table is loaded once and kept, so a later opening skips this step. The result is
  // true whichever way the loads went, and so a missing world map does not keep the mailbox from
  // opening.
  if (worldLoaded && !config::SlgMailTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::SlgMailTable>();
  co_return true;
}

void MailListDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_tabList", _tabList, "GList");
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
  f.Controller("_state2", _state2);
  f.Control("_num", _num, "GTextField");
}

// Wires the controls once they are bound. Each control is checked for null, so a layout that lacks
// one loses only that function.
void MailListDialog::InitComponent() {
  // The controllers belong to the body.
  if (_widget) {
    // Looked up in the body only when the field binding has not already found the controller.
    if (!_state) _state = _widget->GetController("state");
    if (!_state2) _state2 = _widget->GetController("state2");
  }
  MailWhenClicked(_backBtn, [this] { Close(); });
  MailWhenClicked(_okBtn, [this] { OnClaimAll(); });
  MailWhenClicked(_cancelBtn, [this] { OnDeleteAll(); });
  if (_list) {
    _list->SetDefaultItem(MailItem2::ComponentUrl);
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<MailItem2*>(cell);
      // The renderer reads _mails when a cell is drawn, not when the handler is set. An index
      // outside the vector leaves the cell untouched.
      if (item && i >= 0 && i < static_cast<int>(_mails.size())) {
        item->Assign(*_mails[i]);
      }
    });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null instead of throwing when the event carries
      // something other than an int, and such a tap is ignored.
      const int* index = std::any_cast<int>(&ctx.data);
      if (index && *index >= 0 && *index < static_cast<int>(_mails.size())) OnClickMail(_mails[*index]);
    });
  }
  if (_tabList) {
    _tabs.clear();
    for (int i = 0; i < _tabList->NumChildren(); ++i) {
      // Wraps the authored tab button so that RefreshTabs can set its red dot. _tabs keeps the
      // wrappers in child order, which makes a tab's index also the index into _channels.
      auto tab = ui::UIObjectWrap<platform::GButton>::Create<widget::ButtonWithRedDot>(_tabList->GetChildAt(i));
      _tabs.push_back(tab);
      MailWhenClicked(_tabList->GetChildAt(i), [this, i] {
        if (_tabList) _tabList->SetSelectedIndex(i);
        SelectChannel(i);
      });
    }
  }
}

// Rebuilds the channel list on each opening, so a channel unlocked since the last one gets its
// tab. RefreshTabs runs last because it reads _channels.
void MailListDialog::OnOpen() {
  _channels.clear();
  if (_data) {
    // This order fixes the tab indexes: with both channels unlocked, Normal is 0 and Slg is 1. A
    // locked channel takes no place in the vector.
    for (MailChannelKey key : {MailChannelKey::Normal, MailChannelKey::Slg}) {
      IMailChannel* channel = _data->GetChannel(key);
      if (channel && channel->IsUnlock()) _channels.push_back(channel);
    }
  }
  if (_tabList) {
    _tabList->SetVisible(_channels.size() > 1);
    _tabList->SetSelectedIndex(0);
  }
  // SelectChannel returns early when the channel is unchanged. Without this reset, reopening on
  // the same first channel would keep the mails of the previous opening.
  _channel = nullptr;
  SelectChannel(0);
  RefreshTabs();
}

void MailListDialog::SelectChannel(int index) {
  // The page follows the tab index, and an index without a page leaves the controller as it is.
  if (_state2 && index >= 0 && index < _state2->PageCount()) _state2->SetSelectedIndex(index);
  // An index outside _channels selects no channel, for which RefreshList shows an empty list.
  IMailChannel* channel = index >= 0 && index < static_cast<int>(_channels.size()) ? _channels[index] : nullptr;
  if (channel == _channel) return;
  _channel = channel;
  RefreshList();
}

void MailListDialog::RefreshTabs() {
  for (std::size_t i = 0; i < _tabs.size(); ++i) {
    // Tabs beyond the unlocked channels have no channel to ask and show no dot.
    const bool unread = i < _channels.size() && _channels[i]->HasUnread();
    _tabs[i]->SetMode(unread ? widget::ButtonWithRedDot::RedDotType::Notice : widget::ButtonWithRedDot::RedDotType::None);
  }
}

// Rebuilds _mails from the current channel. The vector is filled and sorted before the item count
// is set, because the renderer reads it by index.
void MailListDialog::RefreshList() {
  _mails.clear();
  if (_channel) _channel->CopyTo(_mails);
  // Lower order first, then later creation time. Mails given as (order 0, time 5), (order 1, time
  // 9), (order 0, time 7) end up with times 7, 5, 9. Mails equal in both keep the order in which
  // the channel gave them.
  std::stable_sort(_mails.begin(), _mails.end(), [](const auto& a, const auto& b) {
    if (a->GetOrder() != b->GetOrder()) return a->GetOrder() < b->GetOrder();
    return a->CreateTime() > b->CreateTime();
  });
  mail_controls::Page(_state, _mails.empty() ? 1 : 0);
  if (_list) _list->SetNumItems(static_cast<int>(_mails.size()));
  // The count against the maximum is written for the world-map channel alone.
  if (_channel && _data && _channel == _data->GetChannel(MailChannelKey::Slg)) {
    mail_controls::Text(_num, std::to_string(_mails.size()) + "/" + std::to_string(config::ParameterTable::SlgMailMaxCount));
  }
}

// Polls two flags: the channel's own, which concerns just the shown list, and the store's, which
// can also change the red dots of the other tab.
void MailListDialog::OnUpdate() {
  if (ChannelDirty(_channel)) RefreshList();
  if (_data && _data->MailStore.IsDirty()) {
    RefreshTabs();
    RefreshList();
  }
}

void MailListDialog::OnClickMail(const std::shared_ptr<MailModel>& mail) {
  if (!mail) return;
  // A mail with attachments sends no read request when opened; claiming them is a separate request
  // from the reading screen or from claim-all.
  if (!mail->HasAttachments() && !mail->IsRead() && _data)
    SendThrough(_data->GetChannel(mail->GetChannelKey()), pbproto::MailRequestType::MailReqRead, mail->MailUid());
  // The argument holds exactly a std::shared_ptr<MailModel>. MailContentDialog::OnCreate casts to
  // that same type, and any_cast does not convert, so a pointer to a derived model would not be
  // recognised there.
  const ui::UIDialog::Args args = mail;
  const char* screen = nullptr;
  // The first match wins, so a model that offers text content opens the text screen even if it is
  // also one of the report kinds below.
  if (dynamic_cast<IContentMail*>(mail.get()))
    screen = MailContentDialog::DialogName;
  else if (dynamic_cast<SlgMailCollectModel*>(mail.get()))
    screen = CollectDialog;
  else if (dynamic_cast<SlgMailBattleModel*>(mail.get()))
    screen = BattleReportDialog;
  else if (dynamic_cast<SlgMailScoutModel*>(mail.get()))
    screen = ScoutDialog;
  else if (dynamic_cast<SlgMailFirstOccupyModel*>(mail.get()))
    screen = FirstOccupyDialog;
  else if (dynamic_cast<SlgMailCastleCombatModel*>(mail.get()))
    screen = AttackListDialog;
  if (!screen) {
    core::Log::Error(std::string("未知的邮件类型:") + typeid(*mail).name());
    return;
  }
  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig(screen), args).Forget();
}

// Counts the hero cards in the unread mails before sending the request. If there are some, the
// room check runs first, but its outcome does not stop the claim: only a hero count already at the
// cap does. With a cap of 10 and two cards, 9 heroes still send the request and 10 do not.
void MailListDialog::OnClaimAll() {
  if (_mails.empty()) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::MailEmpty);
    return;
  }
  std::int64_t heroes = 0;
  for (const auto& mail : _mails) {
    if (mail->IsRead()) continue;
    for (const pbproto::MailAttachmentInfo& item : mail->GetAttachments()) {
      const config::Item* row = config::ItemTable::Instance().Get(item.ItemID);
      if (!row) {
        core::Log::Error("邮件中存在奖励" + std::to_string(item.ItemID) + "-ItemTable表没有");
        // An item without a table row is logged and left out of the hero count, and the claim goes
        // on.
        continue;
      }
      if (row->Type == pbproto::ItemType::ItemHero) heroes = core::ServerNumber::HeldSum<std::int64_t>(heroes, item.Num);
    }
  }
  if (heroes > 0) {
    item::ItemHelper::CheckItemBoxHeroMax(heroes);
    if (item::ItemServices::Get().HeroCount() >= config::ParameterTable::HeroCountMax) return;
  }
  SendThrough(_channel, pbproto::MailRequestType::MailReqTakeAll, std::nullopt);
}

void MailListDialog::OnDeleteAll() { SendThrough(_channel, pbproto::MailRequestType::MailReqDeleteAll, std::nullopt); }

// ---- MailContentDialog ----

MailContentDialog::MailContentDialog() : _mailData(MailNode()) {}

void MailContentDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_deleteBtn", _deleteBtn, "GButton");
  f.Control("_text", _text, "GTextField");
  f.Control("_mailTitle", _mailTitle, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Control("_list", _list, "GList");
}

void MailContentDialog::InitComponent() {
  if (_widget) {
    _isReward = _widget->GetController("isReward");
    _state = _widget->GetController("state");
  }
  MailWhenClicked(_backBtn, [this] { Close(); });
  MailWhenClicked(_okBtn, [this] { OnClaim(); });
  MailWhenClicked(_deleteBtn, [this] { OnDelete(); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      if (i < 0 || i >= static_cast<int>(_items.size())) return;
      item::UnitRewardItem::Fill(cell, _items[i].ItemID, _items[i].Num, _mail && _mail->IsRead());
    });
  }
}

// Takes over the mail without drawing it, as OnOpen does the first Refresh. An argument of another
// type leaves the current mail in place.
void MailContentDialog::OnCreate(const Args& args) {
  if (const auto* mail = std::any_cast<std::shared_ptr<MailModel>>(&args)) SetMail(*mail);
}

// The screen is already in use here, so the new mail is drawn at once.
void MailContentDialog::ReOpen(const Args& args) {
  OnCreate(args);
  Refresh();
}

void MailContentDialog::OnClose() { _binder.Clear(); }

// The old mail is unbound while _mail still points to it. Left bound, its changes would go on
// refreshing a screen that shows another mail.
void MailContentDialog::SetMail(std::shared_ptr<MailModel> mail) {
  if (_mail) _binder.Unbind(_mail.get());
  _mail = std::move(mail);
  if (_mail) _binder.Bind(_mail.get(), core::Observer::Bind<&MailContentDialog::Refresh>(this));
}

// Runs on opening and on each notice from the bound model. That is how a claimed mail turns to its
// read page without OnClaim touching the controls.
void MailContentDialog::Refresh() {
  if (!_mail) return;
  if (auto* content = dynamic_cast<IContentMail*>(_mail.get())) {
    mail_controls::Text(_mailTitle, content->GetContentTitle());
    mail_controls::Text(_text, content->GetContent());
  }
  mail_controls::Text(_time, _mail->GetExpiredTime());
  mail_controls::Page(_isReward, _mail->IsRead() ? 1 : 0);
  // The renderer reads this copy, so it is replaced before the item count is set.
  _items = _mail->GetAttachments();
  mail_controls::Page(_state, _items.empty() ? 0 : 1);
  if (_list) _list->SetNumItems(static_cast<int>(_items.size()));
}

// Unlike claim-all, a failed hero room check stops this request altogether.
void MailContentDialog::OnClaim() {
  if (!_mail || !_mailData || !item::ItemHelper::CheckMailItemBoxHeroMax(_mail->GetAttachments())) return;
  SendThrough(_mailData->GetChannel(_mail->GetChannelKey()), pbproto::MailRequestType::MailReqTake, _mail->MailUid());
}

// Closes in every case, without waiting for an answer to the request.
void MailContentDialog::OnDelete() {
  if (_mail && _mailData)
    SendThrough(_mailData->GetChannel(_mail->GetChannelKey()), pbproto::MailRequestType::MailReqDelete, _mail->MailUid());
  Close();
}

}  // namespace social
