/*
 * Fetches the fight records of one combat type, shows them as rows and reports the new ones as
 * read. The dialog's Assign stores the callbacks and sends the request; the answer reaches
 * OnGetCombatRecord, which sorts the list and sets the item count, and the item renderer then
 * fills each row from _listData. A tap on a row's replay button goes through the row's callback to
 * the dialog, which requests the frames and passes them to the opener's callback. Answers come
 * back through weak pointers, so a pending request does not keep the dialog alive.
 */
#include "quest/dialogs/CombatRecordDialog.h"

#include <algorithm>

#include "core/GameAgent.h"
#include "data/params/ContestArena.h"
#include "item/ItemData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "replay/CombatData.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "widget/TimeFields.h"

namespace quest {

namespace detail_CombatRecordDialog {

// Gives an empty uid when there is no game agent, so callers compare against that instead of
// failing.
std::string OwnUid() {
  auto* agent = core::GameAgent::Default();
  return agent ? agent->Get<player::PlayerData>().info.playerUid : std::string();
}

bool DefendedByMe(const pbproto::CombatRecordInfo& record) {
  return record.DefensePlayerInfo && record.DefensePlayerInfo->PlayerUid == OwnUid();
}

}  // namespace detail_CombatRecordDialog

// ---- CombatRecordItemView ----

void CombatRecordItemView::Register(const std::string& url) {
  // The list's cells must be created from this url after registration; otherwise the dialog's
  // casts to CombatRecordItemView yield null and the rows stay unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<CombatRecordItemView>(); });
}

void CombatRecordItemView::DescribeFields(ui::BindFieldList& f) {
  f.Control("_head", _head, "UnitHead");
  f.Control("_serviceName", _serviceName, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Wrap("_protectTime", _protectTime);
  f.Control("_btnReplay", _btnReplay, "GButton");
  f.Controller("_state", _state);
  f.Controller("_ctrlCamp", _ctrlCamp);
  f.Controller("_style", _style);
  f.Controller("_redDot", _redDot);
  f.Controller("_protect", _protect);
}

void CombatRecordItemView::ConstructFromResource() {
  GComponent::ConstructFromResource();
  // Binding comes before the listeners, since it is what fills the control pointers tested below.
  ui::UIControlBinding::BindFields(this, this);
  if (_btnReplay) _btnReplay->OnClick().Add([this](platform::EventContext&) { OnClickReplay(); });
  if (_head) _head->OnClick().Add([this](platform::EventContext&) { OnClickHead(); });
  if (_protectTime) _protectTime->SetBaseFormat("");
}

void CombatRecordItemView::Assign(const pbproto::CombatRecordInfo& info,
                                  std::function<void(const pbproto::CombatRecordInfo&)> replayCallback,
                                  pbproto::CombatType combatType) {
  // Stored before the setters run, because SetRecordRedDot reads _info and not the argument. The
  // copy also lets later taps work after the caller's record is gone.
  _info = info;
  _replayCallback = std::move(replayCallback);
  type = combatType;
  // The style follows the record's own type, while the member type keeps the one the dialog asked
  // for and decides the profile module in OnClickHead.
  SetStyle(info.CombatType);
  SetBaseInfo(info);
  SetTime(info.CreatedTime);
  SetRecordRedDot();
}

void CombatRecordItemView::SetStyle(pbproto::CombatType combatType) { SetStyle(pbproto::EnumName(combatType)); }

void CombatRecordItemView::SetStyle(std::string_view pageName) {
  // A page name the controller doesn't have leaves the current page selected.
  if (_style && _style->PageIndex(pageName) >= 0) _style->SetSelectedPage(pageName);
}

void CombatRecordItemView::SetBaseInfo(const pbproto::CombatRecordInfo& record) {
  const pbproto::CombatRecordPlayerInfo* opponent = replay::CombatHelper::GetOpponentInfoFromRecord(&record);
  // No opponent: an empty head (a recycled row keeps nothing of the record it showed before).
  if (_head) _head->Assign(opponent ? std::string_view(opponent->Decoration) : std::string_view(), true, false);
  if (_serviceName) {
    _serviceName->SetText(opponent ? player::UITextHelper::GetStr("ServerNameFormat", opponent->RegionID)
                                   : player::UITextHelper::GetStr("ServerNameFormat", std::string()));
  }
  if (_name) {
    // A name shown in a rich text field is escaped: it is the player's own text, never markup.
    const std::string name = opponent ? opponent->PlayerName : std::string();
    platform::SetPlainText(_name, name);
  }
  const std::string own = detail_CombatRecordDialog::OwnUid();
  // Page 0 is a win. Page 1 covers everything else, so a record whose winner is some other uid
  // counts as lost.
  platform::uitk::SelectPage(_state, own == record.WinnerPlayerUid() ? 0 : 1);
  // Page 0 is the attacker's side; a record without attacker info falls to page 1.
  const bool attacked = record.AttackPlayerInfo && record.AttackPlayerInfo->PlayerUid == own;
  platform::uitk::SelectPage(_ctrlCamp, attacked ? 0 : 1);
}

void CombatRecordItemView::SetTime(std::int64_t time) {
  if (_time) _time->SetText(player::UITextHelper::GetTimeStamp(time));
}

void CombatRecordItemView::SetRecordRedDot() {
  // Only a new defence gets the dot. A new attack of the player's own shows none, yet SetRead
  // still reports it as read.
  const bool mark = _info && _info->IsNew() && detail_CombatRecordDialog::DefendedByMe(*_info);
  platform::uitk::SelectPage(_redDot, mark ? 1 : 0);
}

void CombatRecordItemView::SetRead() {
  if (!_info || !_info->IsNew()) return;
  if (auto* agent = core::GameAgent::Default()) {
    item::ItemReadedMarker::SetReadedRecordMark(*agent, _info->CombatType, {_info->CombatUid});
  }
}

void CombatRecordItemView::OnClickReplay() {
  if (!_info) return;
  if (_replayCallback) _replayCallback(*_info);
  // The read mark goes out with the tap and doesn't wait for the replay's frames to arrive.
  SetRead();
}

void CombatRecordItemView::OnClickHead() {
  if (!_info) return;
  const pbproto::CombatRecordPlayerInfo* opponent = replay::CombatHelper::GetOpponentInfoFromRecord(&*_info);
  if (!opponent) return;
  // Both championship types, ChampQualify and ChampRound, open the profile in the Champ module;
  // any other type uses Season.
  const bool champ = type == pbproto::CombatType::ChampQualify || type == pbproto::CombatType::ChampRound;
  social::PlayerInfoDialog::Open(
      opponent->PlayerUid, opponent->RegionID, pbproto::PlanDefine::PlanDefineArena,
      champ ? pbproto::SystemModuleType::SystemModuleChamp : pbproto::SystemModuleType::SystemModuleSeason);
}

void CombatRecordItemView::StepTime() {
  if (_protectTime) _protectTime->Update();
}

// ---- CombatRecordDialog ----

void CombatRecordDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_btnClose", _btnClose, "GButton");
  f.Controller("_state", _state);
  f.Control("_txtLength", _txtLength, "GTextField");
  UIDialog::DescribeFields(f);
}

void CombatRecordDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { OnItemRenderer(index, item); });
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void CombatRecordDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (!_list) return;
  for (int i = 0; i < _list->NumChildren(); ++i) {
    // The rows have no update of their own here, so their protection countdowns move only while
    // the dialog steps them. Cells of another class are skipped.
    if (auto* row = dynamic_cast<CombatRecordItemView*>(_list->GetChildAt(i))) row->StepTime();
  }
}

void CombatRecordDialog::Assign(pbproto::CombatType combatType, OnOpenCombat openCombat, OnRecordValueRender valueRender,
                                OnCountDownRender timeRender) {
  // Mind the order: in the longer overload the length stands before timeRender.
  Assign(combatType, std::move(openCombat), std::move(valueRender), config::ClientParameterTable::CombatRecordLength,
         std::move(timeRender));
}

void CombatRecordDialog::Assign(pbproto::CombatType combatType, OnOpenCombat openCombat, OnRecordValueRender valueRender,
                                int length, OnCountDownRender timeRender) {
  type = combatType;
  // The callbacks are in place before the request leaves, so they are ready whenever the answer
  // renders rows.
  _openCombat = std::move(openCombat);
  _valueRender = std::move(valueRender);
  _timeRender = std::move(timeRender);
  pbproto::CombatRecordRequest request;
  request.CombatType = combatType;
  request.SetLen(length);
  // The answer may come after the dialog closed: it is dropped then.
  std::weak_ptr<UIDialog> weak = weak_from_this();
  replay::CombatHelper::RequestCombatRecord(request, [weak](const std::vector<pbproto::CombatRecordInfo>& list) {
    auto self = std::dynamic_pointer_cast<CombatRecordDialog>(weak.lock());
    if (self) self->OnGetCombatRecord(list);
  });
  if (_txtLength) {
    _txtLength->SetVar("length", std::to_string(length));
    _txtLength->FlushVars();
  }
}

void CombatRecordDialog::OnGetCombatRecord(const std::vector<pbproto::CombatRecordInfo>& list) {
  // The weak pointer alone isn't enough: someone may still hold a closed dialog, and then the lock
  // succeeds. The state check drops the answer in that case.
  if (!Content || state == ui::State::Close || state == ui::State::None) return;
  // From here on _listData has a value, even for an empty answer. Without a value it means that no
  // answer was taken, and both the renderer and SetRead then do nothing.
  _listData = list;
  // Records made at 100, 300 and 200 end up as 300, 200, 100; equal times keep the order of the
  // answer. The sort must precede SetNumItems, because rows look up their record by index.
  std::stable_sort(_listData->begin(), _listData->end(),
                   [](const auto& a, const auto& b) { return a.CreatedTime > b.CreatedTime; });
  if (_list) _list->SetNumItems(static_cast<int>(_listData->size()));
  platform::uitk::SelectPage(_state, _listData->empty() ? 1 : 0);
}

void CombatRecordDialog::OnItemRenderer(int index, platform::GObject* item) {
  auto* row = dynamic_cast<CombatRecordItemView*>(item);
  // Covers a render before the answer, an index beyond the list and a cell of a foreign class.
  if (!row || !_listData || index < 0 || static_cast<std::size_t>(index) >= _listData->size()) return;
  OnItemRenderer((*_listData)[static_cast<std::size_t>(index)], *row);
}

void CombatRecordDialog::OnItemRenderer(const pbproto::CombatRecordInfo& record, CombatRecordItemView& item) {
  item.Assign(
      record, [this](const pbproto::CombatRecordInfo& tapped) { OnClickReplay(tapped); }, type);
  // The opener's callbacks run after the row's own Assign, so what they set on the row stands. The
  // countdown and controller given to _timeRender may be null if the layout lacks them.
  if (_valueRender) _valueRender(record, item);
  if (_timeRender) _timeRender(record, item._protectTime.get(), item._protect);
}

void CombatRecordDialog::OnClickReplay(const pbproto::CombatRecordInfo& record) {
  std::weak_ptr<UIDialog> weak = weak_from_this();
  // The record is captured by value, since the tapped reference may be gone when the frames
  // arrive. The opener gets this tapped record, not the one that comes with the reply.
  replay::CombatHelper::RequestReplay(record.CombatType, record.CombatUid,
                                      [weak, record](const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo&) {
                                        auto self = std::dynamic_pointer_cast<CombatRecordDialog>(weak.lock());
                                        if (self && self->_openCombat) self->_openCombat(info, record);
                                      });
}

void CombatRecordDialog::OnClose() {
  UIDialog::OnClose();
  SetRead();
}

void CombatRecordDialog::SetRead() {
  if (!_listData) return;
  std::vector<std::string> uids;
  // Only a starting value: it is never sent, because an empty uid list returns first.
  pbproto::CombatType readType = pbproto::CombatType::Arena;
  for (const pbproto::CombatRecordInfo& record : *_listData) {
    if (!record.IsNew()) continue;
    uids.push_back(record.CombatUid);
    // One request carries one type, that of the last new record in the list, so this relies on all
    // records of an answer sharing their type.
    readType = record.CombatType;
  }
  if (uids.empty()) return;
  if (auto* agent = core::GameAgent::Default()) item::ItemReadedMarker::SetReadedRecordMark(*agent, readType, uids);
}

}  // namespace quest
