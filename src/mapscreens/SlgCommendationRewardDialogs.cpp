/*
 * Shows the commendation reward kinds with their stock, lets a king assign copies to clan members,
 * and lists what was handed out. The award dialog's cells open the distribute dialog for a reward
 * ID; that dialog opens the operate dialog to pick members, gets the picks back through a
 * callback, and sends them to the server once confirmed. Picks stay local, keyed by reward ID,
 * until then. Dialogs keep IDs rather than table row pointers across frames and redraw from
 * OnUpdate when the shared reward data is dirty. Reward IDs start at 1, while list indexes and
 * controller pages start at 0.
 */
#include "mapscreens/SlgCommendationRewardDialogs.h"

#include <algorithm>
#include <any>

#include "config/ClanGrade.h"
#include "config/ClanGradeTable.h"
#include "config/SlgCentralCastleReward.h"
#include "config/SlgUnionGrade.h"
#include "config/SlgUnionGradeTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "mapscreens/ListRows.h"
#include "mapscreens/ScreenCells.h"
#include "mapscreens/WorldScreenServices.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/model/UnionPolicyData.h"
#include "worldmap/world/SlgTableHelper.h"

namespace mapscreens {

namespace detail_SlgCommendationRewardDialogs {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Yields null when the parent is not a component, has no child of that name, or has one of another
// type, so callers need a single check before using the result.
template <class T>
T* ChildAs(platform::GObject* parent, const char* name) {
  auto* com = dynamic_cast<platform::GComponent*>(parent);
  return com ? dynamic_cast<T*>(com->GetChild(name)) : nullptr;
}

// A member entry may come without a Player; it then yields an empty id instead of dereferencing
// null.
std::string Uid(const pbproto::SlgClanMemberInfo& m) { return m.Player.get() ? m.Player->PlayerUid : std::string(); }

// Identity is the player uid alone, so a copy of a member whose grade or force has since changed
// still matches. Two entries without a Player both yield an empty id and count as the same.
bool SameMember(const pbproto::SlgClanMemberInfo& a, const pbproto::SlgClanMemberInfo& b) { return Uid(a) == Uid(b); }

// The kind's given copies: its records.
std::int32_t Given(const config::SlgCentralCastleReward& row) {
  // Callers treat this number as copies already handed out, whatever the called function's name
  // suggests: they subtract it from Count for display and compare it with Count to detect a
  // used-up kind.
  return worldmap::SlgCommendationUtil::GetRewardLeftAmount(row.ID);
}

// The items are bound before the count is set, because setting the count is what makes the list
// fill its cells. An empty vector sets the count to zero and so clears what an earlier kind left.
void ShowItems(platform::GList* list, const std::vector<widget::ItemEntity>& items) {
  if (!list) return;
  ScreenCells::BindItems(list, items);
  list->SetNumItems(static_cast<int>(items.size()));
}

std::vector<widget::ItemEntity> Parse(const config::SlgCentralCastleReward& row) {
  return widget::TableParseHelper::ParseItemEntityArray(row.Reward);
}

using ui::SetText;

}  // namespace detail_SlgCommendationRewardDialogs

namespace reward = detail_SlgCommendationRewardDialogs;

// Keeps the rows whose ID lies in 1..n, where n counts all rows, bad ones included. With IDs 1, 2,
// 3 and 7, n is 4 and row 7 is dropped. The screens rely on this range because they turn an ID
// into an index or page by subtracting one. The static set makes a bad ID log once per run, not at
// each opening of a dialog.
std::vector<const config::SlgCentralCastleReward*> CommendationRewardRows() {
  static std::set<std::int32_t> logged;
  std::vector<const config::SlgCentralCastleReward*> rows = worldmap::SlgCommendationUtil::GetCommendationRewards();
  const auto count = static_cast<std::int32_t>(rows.size());
  std::vector<const config::SlgCentralCastleReward*> out;
  for (const config::SlgCentralCastleReward* row : rows) {
    if (row->ID >= 1 && row->ID <= count) {
      out.push_back(row);
    } else if (logged.insert(row->ID).second) {
      platform::Debug::LogError("[SlgCommendationAwardDialog] reward ID " + std::to_string(row->ID) + " is outside 1.." +
                                std::to_string(count) + "; the row is skipped");
    }
  }
  return out;
}

// Matches by ID, not by position: index 2 finds the row with ID 3 wherever it stands in the
// vector. Null means no row has that ID.
const config::SlgCentralCastleReward* CommendationRewardAt(const std::vector<const config::SlgCentralCastleReward*>& rows,
                                                           std::int32_t index) {
  for (const config::SlgCentralCastleReward* row : rows) {
    if (row->ID == index + 1) return row;
  }
  return nullptr;
}

// ---- ClanTitleUnitItem ----

void ClanTitleUnitItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void ClanTitleUnitItem::DescribeFields(ui::BindFieldList& f) { f.Controller("_state", _state); }

// The title number is used as the page index unchanged, unlike reward IDs, which are shifted down
// by one.
void ClanTitleUnitItem::Assign(std::int32_t title) { platform::uitk::SelectPage(_state, title); }

// ---- SlgCommendationAwardItem ----

void SlgCommendationAwardItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The handler reads _rewardId when the click comes, so one registration serves whichever row
  // Assign last put into this cell.
  if (_icon) _icon->OnClick().Add([this](platform::EventContext&) { OpenDistribute(); });
}

void SlgCommendationAwardItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_button", _button);
  f.Controller("_remain", _remain);
  f.Control("_rewardList", _rewardList, "GList");
  f.Control("_txtCount", _txtCount, "GTextField");
  f.Control("_icon", _icon);
  f.Control("_rewardName", _rewardName, "GComponent");
}

// Fills the cell for one reward kind. ID 3 selects page 2 on both state controllers. With Count 10
// and 3 given, the text reads 7/10 and _remain stays on page 0; once 10 are given it turns to page
// 1. Safe to repeat on the same cell, since each call overwrites the former row's values.
void SlgCommendationAwardItem::Assign(const config::SlgCentralCastleReward& data) {
  _rewardId = data.ID;
  platform::uitk::SelectPage(_state, data.ID - 1);
  const std::int32_t given = reward::Given(data);
  platform::uitk::SelectPage(_remain, given >= data.Count ? 1 : 0);
  reward::SetText(_txtCount,
                  std::to_string(core::ServerNumber::HeldDifference(data.Count, given)) + "/" + std::to_string(data.Count));
  _awards = reward::Parse(data);
  reward::ShowItems(_rewardList, _awards);
  if (_rewardName) platform::uitk::SelectPage(_rewardName->GetController("state"), data.ID - 1);
}

// Does nothing before the first Assign, without a game agent, or for a player who is not king, so
// for other players the icon is display only.
void SlgCommendationAwardItem::OpenDistribute() {
  core::GameAgentBase* agent = reward::Agent();
  if (!_rewardId || !agent || !agent->Get<worldmap::UnionPolicyData>().IamKing()) return;
  const std::int32_t id = *_rewardId;
  // The ID is passed as a parameter, not captured: a coroutine copies its parameters into its
  // frame, whereas captures live in the lambda object, which is destroyed at the end of this
  // statement while the dialog may still be loading.
  [](std::int32_t level) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<SlgCommendationDistributeDialog>();
    if (dialog) dialog->Assign(level);
  }(id)
                                .Forget();
}

// ---- SlgCommendationAwardDialog ----

void SlgCommendationAwardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_btnRecord", _btnRecord, "GButton");
  UIDialog::DescribeFields(f);
}

void SlgCommendationAwardDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnRecord) {
    _btnRecord->OnClick().Add([](platform::EventContext&) { ui::UIHelper::OpenDialog<SlgCommendationRecordDialog>().Forget(); });
  }
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* award = dynamic_cast<SlgCommendationAwardItem*>(cell);
      if (!award || i < 0 || static_cast<std::size_t>(i) >= _awardIds.size()) return;
      // A row a reload took away since the list was counted leaves its cell as it is.
      const std::int32_t id = _awardIds[static_cast<std::size_t>(i)];
      if (const config::SlgCentralCastleReward* row = worldmap::SlgCommendationUtil::GetCommendationRewardByID(id))
        award->Assign(*row);
    });
  }
}

// Stores IDs instead of row pointers, since a table reload may replace the rows while the dialog
// is open. The IDs must be in place before SetNumItems, as the renderer indexes into them.
void SlgCommendationAwardDialog::OnOpen() {
  _awardIds.clear();
  for (const config::SlgCentralCastleReward* row : CommendationRewardRows()) _awardIds.push_back(row->ID);
  if (core::GameAgentBase* agent = reward::Agent()) _data = &agent->Get<worldmap::SlgCommendationCentralCastleRewardData>();
  if (_list) _list->SetNumItems(static_cast<int>(_awardIds.size()));
}

// Setting the same count again makes the renderer run for the existing rows, which refreshes the
// stock numbers. The ID list itself is not rebuilt here; that happens in OnOpen.
void SlgCommendationAwardDialog::OnUpdate() {
  if (_data && _data->IsDirty() && _list && _list->NumItems() > 0) _list->SetNumItems(static_cast<int>(_awardIds.size()));
}

// ---- SlgCommendationDistributeDialog ----

void SlgCommendationDistributeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_btnOperate", _btnOperate, "GButton");
  f.Control("_btnConfirm", _btnConfirm, "GButton");
  f.Control("_close", _close, "GButton");
  f.Control("_memberList", _memberList, "GList");
  f.Control("_listReward", _listReward, "GList");
  f.Control("_rewardbg", _rewardbg, "GList");
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
  f.Controller("_isKing", _isKing);
  f.Controller("_isAllGive", _isAllGive);
  UIDialog::DescribeFields(f);
}

void SlgCommendationDistributeDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_btnConfirm) _btnConfirm->OnClick().Add([this](platform::EventContext&) { Send(); });
  if (_btnOperate) _btnOperate->OnClick().Add([this](platform::EventContext&) { OpenOperate().Forget(); });
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_memberList) _memberList->SetItemRenderer([this](int i, platform::GObject* item) { FillMemberRow(i, item); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      if (i < 0 || static_cast<std::size_t>(i) >= _rewardIds.size()) return;
      // A row a reload took away since the list was counted leaves its cell as it is.
      const config::SlgCentralCastleReward* kind =
          worldmap::SlgCommendationUtil::GetCommendationRewardByID(_rewardIds[static_cast<std::size_t>(i)]);
      if (!kind) return;
      const config::SlgCentralCastleReward& row = *kind;
      reward::SetText(reward::ChildAs<platform::GTextField>(cell, "title"), row.Name);
      // The two variables show what is left and the total: Count 10 with 4 given sets num to 6 and
      // num2 to 10. FlushVars then applies both to the text at once.
      if (auto* title2 = reward::ChildAs<platform::GTextField>(cell, "title2")) {
        title2->SetVar("num", std::to_string(core::ServerNumber::HeldDifference(row.Count, reward::Given(row))));
        title2->SetVar("num2", std::to_string(row.Count));
        title2->FlushVars();
      }
      cell->SetCustomData(std::to_string(i));
    });
    // The pointer form of any_cast gives null for a payload that is not an int, so such an event
    // is ignored. The click goes through SwitchKind, not straight to RefreshIdx, so that unsent
    // picks can be asked about first.
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      if (const int* index = std::any_cast<int>(&ctx.data)) SwitchKind(*index);
    });
  }
}

// Takes a reward ID, so ID 3 selects index 2. The ID list is rebuilt before RefreshLst, which
// takes its row count from it and, through RewardAt, its check of the index.
void SlgCommendationDistributeDialog::Assign(std::int32_t level) {
  if (core::GameAgentBase* agent = reward::Agent()) {
    _centralCastleRewardData = &agent->Get<worldmap::SlgCommendationCentralCastleRewardData>();
  }
  _rewardIds.clear();
  for (const config::SlgCentralCastleReward* row : CommendationRewardRows()) _rewardIds.push_back(row->ID);
  RefreshLst(level - 1);
}

// The count is set first so that the row exists when it is selected. RefreshIdx is called
// explicitly to fill the rest of the dialog. OnUpdate also comes through here to redraw the
// current kind.
void SlgCommendationDistributeDialog::RefreshLst(std::int32_t idx) {
  if (!_list) return;
  _list->SetNumItems(static_cast<int>(_rewardIds.size()));
  if (_list->NumItems() > 0) {
    _list->SetSelectedIndex(idx);
    RefreshIdx(idx);
  }
}

// Zero stands for no kind chosen yet. The row is looked up afresh on each call, so null is also
// the answer when a reload has removed the chosen kind.
const config::SlgCentralCastleReward* SlgCommendationDistributeDialog::CurrentReward() const {
  return _curRewardId != 0 ? worldmap::SlgCommendationUtil::GetCommendationRewardByID(_curRewardId) : nullptr;
}

// The sum is made in 64 bits so that the largest 32-bit index cannot overflow; it becomes
// 2147483648, which matches no stored ID and gives null. An ID must have been listed at Assign and
// still be in the table to yield a row.
const config::SlgCentralCastleReward* SlgCommendationDistributeDialog::RewardAt(std::int32_t index) const {
  const std::int64_t id = std::int64_t{index} + 1;
  if (std::find(_rewardIds.begin(), _rewardIds.end(), id) == _rewardIds.end()) return nullptr;
  return worldmap::SlgCommendationUtil::GetCommendationRewardByID(static_cast<std::int32_t>(id));
}

// Makes one kind the current one and redraws all that depends on it. An index without a row
// changes nothing, so the former kind stays current. _curRewardId has to be set before
// RefreshMemberLst, which reads it. Picks for the kind being left stay in _tempChooseMemberInfo
// and are still included by Send.
void SlgCommendationDistributeDialog::RefreshIdx(std::int32_t index) {
  const config::SlgCentralCastleReward* row = RewardAt(index);
  if (!row) return;
  _curRewardId = row->ID;
  if (_list) _list->SetSelectedIndex(index);
  platform::uitk::SelectPage(_isKing, IsKing() ? 1 : 0);
  platform::uitk::SelectPage(_isAllGive, reward::Given(*row) >= row->Count ? 1 : 0);
  _awards = reward::Parse(*row);
  reward::ShowItems(_listReward, _awards);
  // The background list gets as many cells as there are reward items, so the two lists stay in
  // step.
  if (_rewardbg) _rewardbg->SetNumItems(static_cast<int>(_awards.size()));
  RefreshMemberLst();
}

// The member list is two sources laid end to end: records of copies already given, then the local
// picks for this kind. With 3 records and 2 picks there are 5 rows, and rows 3 and 4 are the
// picks. FillMemberRow depends on this same order. With no rows at all, _state goes to page 1.
void SlgCommendationDistributeDialog::RefreshMemberLst() {
  _memberDataList = _curRewardId != 0 ? worldmap::SlgCommendationUtil::GetRewardMemberLstByID(_curRewardId)
                                      : std::vector<pbproto::CentralCastleRewardInfo>{};
  const auto picked = _curRewardId != 0 ? _tempChooseMemberInfo.find(_curRewardId) : _tempChooseMemberInfo.end();
  const std::size_t pickedCount = picked == _tempChooseMemberInfo.end() ? 0 : picked->second.size();
  const int rows = static_cast<int>(_memberDataList.size() + pickedCount);
  ListRows::SetNumItems(_memberList, _rows, rows);
  platform::uitk::SelectPage(_state, rows == 0 ? 1 : 0);
}

// Fills one row from either source and keeps what the click handler needs in a MemberRow tied to
// the cell. The object is overwritten in place, not replaced, so a handler bound on an earlier
// fill sees the player now shown. The bound flag is carried over for the same reason. Given
// records pass 0 as their region; picks pass the player's RegionID.
void SlgCommendationDistributeDialog::FillMemberRow(int i, platform::GObject* item) {
  if (i < 0 || !item) return;
  auto& row = _rows[item];
  if (!row) row = std::make_shared<MemberRow>();
  const auto index = static_cast<std::size_t>(i);
  if (index < _memberDataList.size()) {
    const pbproto::CentralCastleRewardInfo& given = _memberDataList[index];
    *row = MemberRow{given.Name, given.PlayerId, given.Grade, 0, false, row->bound};
  } else {
    const auto picked = _curRewardId != 0 ? _tempChooseMemberInfo.find(_curRewardId) : _tempChooseMemberInfo.end();
    // Indexes past the records are shifted into the picks: with 3 records, row 4 is pick 1. A row
    // beyond the picks is left as it was, which can occur if they shrank after the list was
    // counted.
    if (picked == _tempChooseMemberInfo.end() || index - _memberDataList.size() >= picked->second.size()) return;
    const pbproto::SlgClanMemberInfo& m = picked->second[index - _memberDataList.size()];
    const pbproto::SlgPlayerBriefInfo p = m.Player.get() ? *m.Player.get() : pbproto::SlgPlayerBriefInfo{};
    *row = MemberRow{p.PlayerName, p.PlayerUid, m.Grade, p.RegionID, true, row->bound};
  }
  auto* com = dynamic_cast<platform::GComponent*>(item);
  // Page 0 marks a pick not yet sent and page 1 a copy already given.
  if (com) platform::uitk::SelectPage(com->GetController("state"), row->picked ? 0 : 1);
  if (auto* name = reward::ChildAs<platform::GTextField>(item, "name")) {
    // Player names are escaped: the field's link markup is the package's, never the player's.
    name->SetVar("name", dynamic_cast<platform::GRichTextField*>(name) ? platform::EscapeRichText(row->name) : row->name);
    name->FlushVars();
    // Cells are filled many times, so the link handler is added on the first fill alone; adding it
    // again would open the player info several times for one tap. It holds a weak pointer, so a
    // tap after the row data is gone does nothing.
    if (auto* rich = dynamic_cast<platform::GRichTextField*>(name); rich && !row->bound) {
      std::weak_ptr<MemberRow> weak = row;
      rich->OnClickLink().Add([weak](platform::EventContext&) {
        auto r = weak.lock();
        const auto& open = WorldScreenServices::Get().openPlayerInfo;
        if (r && open) open(r->playerId, r->region);
      });
    }
  }
  row->bound = true;
  // The badge may be the registered badge class or a plain component. Both end up showing the page
  // numbered by the grade, so the row works with either.
  if (auto* badge = reward::ChildAs<ClanTitleUnitItem>(item, "title")) {
    badge->Assign(row->grade);
  } else if (auto* plain = reward::ChildAs<platform::GComponent>(item, "title")) {
    platform::uitk::SelectPage(plain->GetController("state"), row->grade);
  }
}

// Without a game agent the answer is no, which blocks both picking and sending.
bool SlgCommendationDistributeDialog::IsKing() const {
  core::GameAgentBase* agent = reward::Agent();
  return agent && agent->Get<worldmap::SlgCommendationData>().IamKing();
}

// Looks at the current kind alone. Confirming the picker with nobody chosen stores an empty list,
// so an existing entry is not enough and its size is checked too.
bool SlgCommendationDistributeDialog::CurrentHasPicks() const {
  if (_curRewardId == 0) return false;
  auto it = _tempChooseMemberInfo.find(_curRewardId);
  return it != _tempChooseMemberInfo.end() && !it->second.empty();
}

// Switches at once when the current kind has no picks. Otherwise the click has already moved the
// list's highlight, so it is put back on the current kind while the question is open: with ID 2
// current, index 1 is selected again. The first callback then goes to the clicked kind, the second
// redraws the current one. Both hold a weak pointer because the dialog may close before the
// answer.
void SlgCommendationDistributeDialog::SwitchKind(std::int32_t index) {
  if (!CurrentHasPicks()) {
    RefreshIdx(index);
    return;
  }
  const std::int32_t current = _curRewardId - 1;
  if (_list) _list->SetSelectedIndex(current);
  std::weak_ptr<UIDialog> weak = weak_from_this();
  auto again = [weak](std::int32_t to) {
    if (auto self = std::dynamic_pointer_cast<SlgCommendationDistributeDialog>(weak.lock())) self->RefreshIdx(to);
  };
  ui::UIHelper::ShowMsgDialog(
      player::UITextHelper::GetStr("CommendationOperateTips9"), player::UITextHelper::GetStr("CommendationOperateTips10"),
      [again, index] { again(index); }, [again, current] { again(current); })
      .Forget();
}

platform::Task<> SlgCommendationDistributeDialog::OpenOperate() {
  // A kind a reload took away opens nothing.
  if (!CurrentReward() || !IsKing()) co_return;
  const std::int32_t id = _curRewardId;
  // Picks are split into those for this kind, which the picker starts with, and those for other
  // kinds, which are left out of the candidates. This keeps one member from being picked for two
  // kinds in the same batch.
  SlgCommendationOperateDialog::Members picked, excluded;
  for (const auto& [rewardId, members] : _tempChooseMemberInfo) {
    auto& into = rewardId == id ? picked : excluded;
    into.insert(into.end(), members.begin(), members.end());
  }
  // Taken before the wait, since this dialog may be destroyed while the picker loads. After the
  // co_await the code uses locals and this weak pointer, and touches no member of the dialog
  // directly.
  std::weak_ptr<UIDialog> weak = weak_from_this();
  auto operate = co_await ui::UIHelper::OpenDialog<SlgCommendationOperateDialog>();
  if (!operate) co_return;
  const auto candidates = worldmap::SlgCommendationUtil::GetSlgClanMemberInfosNoGetReward(&excluded);
  // Looked up again after the wait for the picker, which may span a reload.
  const config::SlgCentralCastleReward* row = worldmap::SlgCommendationUtil::GetCommendationRewardByID(id);
  if (!row) co_return;
  // Must come before Assign, which derives the title and the pick limit from it. With Count 10 and
  // 4 given, the picker allows 6. The value is written on the table row itself, so it is set anew
  // at each opening.
  row->SetChooseNum(reward::Given(*row));
  // Runs when the picker is confirmed. The list replaces the former picks for the kind the picker
  // was opened with, so an empty list clears them.
  operate->Assign(row, std::move(picked), candidates, [weak, id](const SlgCommendationOperateDialog::Members& list) {
    auto self = std::dynamic_pointer_cast<SlgCommendationDistributeDialog>(weak.lock());
    if (!self) return;
    self->_tempChooseMemberInfo[id] = list;
    self->RefreshMemberLst();
  });
}

// Gathers the picks of all kinds, not just the one on display, into one target per member and
// kind: 2 picks for ID 1 and 3 for ID 3 make 5 targets. Kinds whose row is gone are skipped. With
// no targets, or for a player who is not king, nothing is asked or sent.
void SlgCommendationDistributeDialog::Send() {
  std::vector<pbproto::CentralCastleRewardTarget> targets;
  for (const auto& [rewardId, members] : _tempChooseMemberInfo) {
    const config::SlgCentralCastleReward* row = RewardAt(rewardId - 1);
    if (!row) continue;
    for (const pbproto::SlgClanMemberInfo& m : members) {
      pbproto::CentralCastleRewardTarget t;
      t.RewardId = row->ID;
      t.PlayerId = reward::Uid(m);
      targets.push_back(std::move(t));
    }
  }
  if (targets.empty() || !IsKing()) return;
  std::weak_ptr<UIDialog> weak = weak_from_this();
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommendationOperateTips9"),
                              player::UITextHelper::GetStr("CommendationOperateTips11"),
                              [weak, targets] {
                                // The targets were copied into the callback, so clearing the picks
                                // does not affect them and the request goes out even if the dialog
                                // has closed meanwhile. Clearing keeps the same picks from being
                                // sent twice. The rows are redrawn by OnUpdate once the reward
                                // data turns dirty.
                                if (auto self = std::dynamic_pointer_cast<SlgCommendationDistributeDialog>(weak.lock())) {
                                  self->_tempChooseMemberInfo.clear();
                                }
                                worldmap::SlgCommendationHelper::RequestCommendationReward(targets);
                              })
      .Forget();
}

// Asks for confirmation when the shown kind has unsent picks. No callback is given for a refusal,
// so the dialog then just stays open.
void SlgCommendationDistributeDialog::Close() {
  if (!CurrentHasPicks()) {
    UIDialog::Close();
    return;
  }
  std::weak_ptr<UIDialog> weak = weak_from_this();
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommendationOperateTips9"),
                              player::UITextHelper::GetStr("CommendationOperateTips10"),
                              [weak] {
                                // The qualified call goes to the base class directly. A plain
                                // Close would dispatch back to this override, find the picks still
                                // there and ask again without end.
                                if (auto self = weak.lock()) self->UIDialog::Close();
                              })
      .Forget();
}

// Redraws through the current ID, so the chosen kind stays selected when new data arrives. Local
// picks are untouched and appear after the updated records. Before Assign has chosen a kind,
// nothing happens.
void SlgCommendationDistributeDialog::OnUpdate() {
  if (_centralCastleRewardData && _centralCastleRewardData->IsDirty() && _list && _list->NumItems() > 0 && _curRewardId != 0) {
    RefreshLst(_curRewardId - 1);
  }
}

// ---- SlgCommendationOperateMemberItem ----

void SlgCommendationOperateMemberItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_chooseBtn) {
    // The click passes on the member shown at that moment. The owner decides whether the pick is
    // allowed, and its redraw then sets the button to match the result, so a refused pick does not
    // stay ticked.
    _chooseBtn->OnClick().Add([this](platform::EventContext&) {
      if (_owner) _owner->ToggleMember(_info);
    });
  }
}

void SlgCommendationOperateMemberItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_playerHead", _playerHead);
  f.Control("_name", _name, "GTextField");
  f.Control("_force", _force, "GTextField");
  f.Control("_chooseBtn", _chooseBtn, "GButton");
}

// An entry without a Player is shown with default values. The tick is derived from the owner's
// picks on each fill, not kept in the cell, so a cell reused for another member does not carry
// over the former tick.
void SlgCommendationOperateMemberItem::Assign(const pbproto::SlgClanMemberInfo& info,
                                              const std::vector<pbproto::SlgClanMemberInfo>& hasChooseMemberInfos) {
  _info = info;
  const pbproto::SlgPlayerBriefInfo p = info.Player.get() ? *info.Player.get() : pbproto::SlgPlayerBriefInfo{};
  if (const auto& assign = WorldScreenServices::Get().assignHead) assign(_playerHead, p.decoration, true, false);
  reward::SetText(_name, p.PlayerName);
  reward::SetText(_force, player::UITextHelper::GetMoney(p.Force));
  if (_chooseBtn) {
    _chooseBtn->SetSelected(std::any_of(hasChooseMemberInfos.begin(), hasChooseMemberInfos.end(),
                                        [&](const pbproto::SlgClanMemberInfo& m) { return reward::SameMember(m, info); }));
  }
}

// ---- SlgCommendationOperateGradeItem ----

void SlgCommendationOperateGradeItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The two click targets sit inside the title component, so they are fetched by name after
  // binding has set _memberTitle. Either may be missing, and its handler is then not added.
  if (_memberTitle) {
    _click = _memberTitle->GetChild("click");
    _allChoose = dynamic_cast<platform::GButton*>(_memberTitle->GetChild("allchoose"));
  }
  if (_click) {
    _click->OnClick().Add([this](platform::EventContext&) {
      if (_owner) _owner->ToggleGrade(_grade);
    });
  }
  if (_allChoose) {
    _allChoose->OnClick().Add([this](platform::EventContext&) {
      if (!_owner) return;
      // A check button has already toggled itself; a plain one is toggled here.
      const bool selected =
          _allChoose->GetMode() == platform::GButton::Mode::Check ? _allChoose->Selected() : !_allChoose->Selected();
      _allChoose->SetSelected(selected);
      _owner->ChooseAll(_grade, selected);
    });
  }
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* member = dynamic_cast<SlgCommendationOperateMemberItem*>(cell);
      if (!member || !_owner) return;
      const auto& members = _owner->GradeMembers(_grade);
      if (i < 0 || static_cast<std::size_t>(i) >= members.size()) return;
      // The owner is set before the member is filled, because a member cell ignores clicks until
      // it has one.
      member->SetOwner(_owner);
      member->Assign(members[static_cast<std::size_t>(i)], _owner->_hasChooseMemberInfo);
    });
  }
}

void SlgCommendationOperateGradeItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("memberTitle", _memberTitle, "GComponent");
  f.Control("memberList", _list, "GList");
}

// Owner and grade are stored first, as both refresh steps read the group's name, members and
// expansion from the owner by grade.
void SlgCommendationOperateGradeItem::Assign(SlgCommendationOperateDialog* owner, std::int32_t grade) {
  _owner = owner;
  _grade = grade;
  RefreshTitle();
  RefreshMembers();
}

// Draws the header from the owner's state. An unknown grade has an empty name, and the text
// already in the field is then kept. With 2 of 8 members picked, num1 is 2 and num2 is 8. An
// expanded group shows page 0, a collapsed one page 1.
void SlgCommendationOperateGradeItem::RefreshTitle() {
  if (!_owner || !_memberTitle) return;
  if (auto* title = dynamic_cast<platform::GTextField*>(_memberTitle->GetChild("title"))) {
    const std::string name = _owner->GradeName(_grade);
    if (!name.empty()) title->SetText(name);
  }
  if (auto* num = dynamic_cast<platform::GTextField*>(_memberTitle->GetChild("num"))) {
    num->SetVar("num1", std::to_string(_owner->CurGradeChooseNum(_grade)));
    num->SetVar("num2", std::to_string(_owner->GradeMembers(_grade).size()));
    num->FlushVars();
  }
  platform::uitk::SelectPage(_memberTitle->GetController("state"), _owner->IsExpanded(_grade) ? 0 : 1);
}

// A collapsed group is a list with zero rows. The list is then resized to its content, so that the
// group's height follows the change.
void SlgCommendationOperateGradeItem::RefreshMembers() {
  if (!_owner || !_list) return;
  _list->SetNumItems(_owner->IsExpanded(_grade) ? static_cast<int>(_owner->GradeMembers(_grade).size()) : 0);
  _list->ResizeToFit();
}

// ---- SlgCommendationOperateDialog ----

void SlgCommendationOperateDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_memberInfoList", _memberInfoList, "GList");
  f.Control("_title", _title, "GTextField");
  f.Controller("_state", _state);
  f.Control("_widget", _widget, "GComponent");
  f.Control("_checkBtn", _checkBtn, "GButton");
  UIDialog::DescribeFields(f);
}

// Holds the dialog back until the grade table is loaded, because GradeName reads it synchronously
// while the headers are drawn. If the base reports failure, the table is not loaded and the
// failure is passed on.
platform::Task<bool> SlgCommendationOperateDialog::WaitReady() {
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  if (!ready) co_return false;
  co_await data::TableHelper::LoadTable<config::ClanGradeTable>();
  co_return true;
}

void SlgCommendationOperateDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_checkBtn) _checkBtn->OnClick().Add([this](platform::EventContext&) { Confirm(); });
  if (_memberInfoList) {
    _memberInfoList->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* group = dynamic_cast<SlgCommendationOperateGradeItem*>(cell);
      if (group && i >= 0 && static_cast<std::size_t>(i) < _gradeLst.size())
        group->Assign(this, _gradeLst[static_cast<std::size_t>(i)]);
    });
  }
}

// Takes over the row, the starting picks and the callback, then groups the candidates by grade.
// Null data leaves the dialog unchanged. The row and picks are stored before TitleChange, which
// counts them. The row's ChooseNum must already hold the number of copies given.
void SlgCommendationOperateDialog::Assign(const config::ISlgReward* data, Members hasChooseInfos, const Members& showInfo,
                                          std::function<void(const Members&)> action) {
  if (!data) return;
  _RewardCfgData = data;
  _hasChooseMemberInfo = std::move(hasChooseInfos);
  _clickAction = std::move(action);
  TitleChange();
  _dicInfos.clear();
  for (const pbproto::SlgClanMemberInfo& m : showInfo) _dicInfos[m.Grade].push_back(m);
  _gradeLst.clear();
  // Members of equal force keep their incoming order, and one without a Player counts as force 0
  // and so sorts behind those with a positive force.
  for (auto& [grade, members] : _dicInfos) {
    // Strongest first: "allchoose" picks in this order.
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
      const std::int64_t fa = a.Player.get() ? a.Player->Force : 0, fb = b.Player.get() ? b.Player->Force : 0;
      return fa > fb;
    });
    _gradeLst.push_back(grade);
  }
  std::reverse(_gradeLst.begin(), _gradeLst.end());
  // Emptied before ToggleGrade, which flips an entry: the first grade is then added and opens,
  // whereas an entry left from an earlier Assign would be removed. The list is counted before that
  // toggle, since RefreshGroup can update just the cells that exist.
  _hasClicktitleIdx.clear();
  if (_memberInfoList) _memberInfoList->SetNumItems(static_cast<int>(_gradeLst.size()));
  if (!_gradeLst.empty()) ToggleGrade(_gradeLst.front());
  platform::uitk::SelectPage(_state, showInfo.empty() ? 1 : 0);
}

// The limit for this dialog's whole pick list, starting picks included, not for further picks.
// Count 10 with 4 given allows 6, so 2 starting picks leave room for 4 more.
std::int32_t SlgCommendationOperateDialog::GetMaxChoose() const {
  return _RewardCfgData ? _RewardCfgData->GetCount() - _RewardCfgData->GetChooseNum() : 0;
}

std::int32_t SlgCommendationOperateDialog::CurGradeChooseNum(std::int32_t grade) const {
  return static_cast<std::int32_t>(std::count_if(_hasChooseMemberInfo.begin(), _hasChooseMemberInfo.end(),
                                                 [grade](const pbproto::SlgClanMemberInfo& m) { return m.Grade == grade; }));
}

// Shows given copies plus current picks against the total: 4 given, 2 picked and Count 10 set num
// to 6 and num1 to 10. It has to be called after any change to the picks.
void SlgCommendationOperateDialog::TitleChange() {
  if (!_title || !_RewardCfgData) return;
  _title->SetVar("name", _RewardCfgData->GetName());
  _title->SetVar("num", std::to_string(_RewardCfgData->GetChooseNum() + static_cast<std::int32_t>(_hasChooseMemberInfo.size())));
  _title->SetVar("num1", std::to_string(_RewardCfgData->GetCount()));
  _title->FlushVars();
}

bool SlgCommendationOperateDialog::IsPicked(const pbproto::SlgClanMemberInfo& info) const {
  return std::any_of(_hasChooseMemberInfo.begin(), _hasChooseMemberInfo.end(),
                     [&](const pbproto::SlgClanMemberInfo& m) { return reward::SameMember(m, info); });
}

// An unknown grade yields a shared empty list, so callers can take the size or loop without a
// check. The reference to a real group is good until Assign refills the map.
const SlgCommendationOperateDialog::Members& SlgCommendationOperateDialog::GradeMembers(std::int32_t grade) const {
  static const Members none;
  auto it = _dicInfos.find(grade);
  return it == _dicInfos.end() ? none : it->second;
}

// In union mode the names come from the table of the current version, otherwise from the clan
// grade table. A missing version, table or row gives an empty name, which RefreshTitle takes as a
// sign to leave the text alone.
std::string SlgCommendationOperateDialog::GradeName(std::int32_t grade) const {
  if (worldmap::SlgSeasonStageHelper::UseUnion()) {
    const config::SlgVersion* v = worldmap::SlgTableHelper::Version();
    const config::SlgUnionGradeTable* table = v ? v->SlgUnionGradeTable() : nullptr;
    const config::SlgUnionGrade* row = table ? table->Get(grade) : nullptr;
    return row ? row->Name : std::string();
  }
  const config::ClanGrade* row = config::ClanGradeTable::Instance().Get(grade);
  return row ? row->Name : std::string();
}

// Removing a pick works even at the limit; adding one there shows a tip instead. The redraw
// follows in all three cases, since a refused click must also reset the button. The argument may
// be the clicked cell's own copy, which that redraw overwrites, so RefreshGroup comes last and
// takes the grade by value.
void SlgCommendationOperateDialog::ToggleMember(const pbproto::SlgClanMemberInfo& info) {
  auto it = std::find_if(_hasChooseMemberInfo.begin(), _hasChooseMemberInfo.end(),
                         [&](const pbproto::SlgClanMemberInfo& m) { return reward::SameMember(m, info); });
  if (it != _hasChooseMemberInfo.end()) {
    _hasChooseMemberInfo.erase(it);
  } else if (static_cast<std::int32_t>(_hasChooseMemberInfo.size()) >= GetMaxChoose()) {
    ui::UIHelper::ShowTipWithKey("CommendationOperateTips1");
  } else {
    _hasChooseMemberInfo.push_back(info);
  }
  TitleChange();
  RefreshGroup(info.Grade);
}

// Picks or clears a whole grade. When the limit is already reached, the request is turned into an
// unselected state but existing picks are kept. Otherwise members are added in list order until
// the limit: with 4 picked, a limit of 6 and 5 unpicked members, the 2 strongest are added.
// Members already picked are passed over, so none is listed twice. Clearing removes the picks of
// this grade alone.
void SlgCommendationOperateDialog::ChooseAll(std::int32_t grade, bool selected) {
  if (selected) {
    if (static_cast<std::int32_t>(_hasChooseMemberInfo.size()) == GetMaxChoose()) {
      ui::UIHelper::ShowTipWithKey("CommendationOperateTips1");
      selected = false;
    } else {
      for (const pbproto::SlgClanMemberInfo& m : GradeMembers(grade)) {
        if (static_cast<std::int32_t>(_hasChooseMemberInfo.size()) >= GetMaxChoose()) break;
        if (!IsPicked(m)) _hasChooseMemberInfo.push_back(m);
      }
    }
  } else {
    std::erase_if(_hasChooseMemberInfo, [grade](const pbproto::SlgClanMemberInfo& m) { return m.Grade == grade; });
  }
  TitleChange();
  RefreshGroup(grade);
  // RefreshGroup updates the numbers and member rows but not the group's choose-all button, so a
  // cleared or refused selection has to untick it here. Cells are found by the grade they
  // currently show.
  if (!selected && _memberInfoList) {
    for (int i = 0; i < _memberInfoList->NumChildren(); ++i) {
      auto* group = dynamic_cast<SlgCommendationOperateGradeItem*>(_memberInfoList->GetChildAt(i));
      if (group && group->Grade() == grade && group->_allChoose) group->_allChoose->SetSelected(false);
    }
  }
}

// erase returns how many entries it removed, so a zero means the grade was absent and is now
// inserted. One call thus flips the state without a separate lookup.
void SlgCommendationOperateDialog::ToggleGrade(std::int32_t grade) {
  if (!_hasClicktitleIdx.erase(grade)) _hasClicktitleIdx.insert(grade);
  RefreshGroup(grade);
}

// Updates the existing cell of this grade in place and leaves the other groups alone. A grade
// without a cell is silently ignored.
void SlgCommendationOperateDialog::RefreshGroup(std::int32_t grade) {
  if (!_memberInfoList) return;
  for (int i = 0; i < _memberInfoList->NumChildren(); ++i) {
    auto* group = dynamic_cast<SlgCommendationOperateGradeItem*>(_memberInfoList->GetChildAt(i));
    if (group && group->Grade() == grade) {
      group->RefreshTitle();
      group->RefreshMembers();
    }
  }
}

// Hands over the picks, an empty list included, and then closes. The back button goes to Close
// without this callback, so the opener's picks stay as they were.
void SlgCommendationOperateDialog::Confirm() {
  if (_clickAction) _clickAction(_hasChooseMemberInfo);
  Close();
}

// ---- SlgCommendationRecordItem / SlgCommendationRecordDialog ----

void SlgCommendationRecordItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SlgCommendationRecordItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_clanName", _clanName, "GTextField");
  f.Control("_nobility", _nobility, "GTextField");
  f.Controller("_state", _state);
  f.Control("_pos", _pos, "GComponent");
}

// The row index alternates the state page, giving 0, 1, 0 for the first three rows. A grade
// missing from the table leaves the nobility text empty. Reward ID 3 selects page 2 of the
// position marker.
void SlgCommendationRecordItem::Assign(const pbproto::CentralCastleRewardInfo& data, int index) {
  platform::uitk::SelectPage(_state, index % 2);
  reward::SetText(_txtName, data.Name);
  reward::SetText(_clanName, data.Name);
  const config::ClanGrade* grade = config::ClanGradeTable::Instance().Get(data.Grade);
  reward::SetText(_nobility, grade ? grade->Name : std::string());
  // The server's id may be the int minimum: no page then.
  if (_pos) platform::uitk::SelectPage(_pos->GetController("state"), core::ServerNumber::HeldDifference(data.RewardId, 1));
}

void SlgCommendationRecordDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

// The record cells read the grade table synchronously when they are filled, so it has to be loaded
// before the dialog counts as ready.
platform::Task<bool> SlgCommendationRecordDialog::WaitReady() {
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  if (!ready) co_return false;
  co_await data::TableHelper::LoadTable<config::ClanGradeTable>();
  co_return true;
}

void SlgCommendationRecordDialog::InitComponent() {
  UIDialog::InitComponent();
  if (core::GameAgentBase* agent = reward::Agent()) _data = &agent->Get<worldmap::SlgCommendationCentralCastleRewardData>();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* record = dynamic_cast<SlgCommendationRecordItem*>(cell);
      if (record && i >= 0 && static_cast<std::size_t>(i) < _records.size())
        record->Assign(_records[static_cast<std::size_t>(i)], i);
    });
  }
}

// Showing the dialog just sends the request. The list is filled later by OnUpdate, once the reward
// data is marked dirty.
void SlgCommendationRecordDialog::OnShow() { RequestInfo(); }

void SlgCommendationRecordDialog::RequestInfo() { worldmap::SlgCommendationHelper::RequestCommendationInfo(); }

// Rebuilds the rows from the shared data as copies, so the renderer does not depend on that list
// while drawing. When the data holds no list, the count becomes zero and old rows vanish.
void SlgCommendationRecordDialog::OnUpdate() {
  if (!_data || !_data->IsDirty()) return;
  _records.clear();
  if (_data->CentralCastleRewardList) {
    for (const auto& e : *_data->CentralCastleRewardList) _records.push_back(e.Info);
  }
  if (_list) _list->SetNumItems(static_cast<int>(_records.size()));
}

// Ties the package's component names to the cell classes. It has to run before the dialogs create
// their cells: the renderers cast each cell to its class, and a cell made without its extension
// would fail that cast and stay unfilled.
void RegisterCommendationRewardCells() {
  const std::string base = "ui://SlgCommendation/";
  platform::UIObjectFactory::SetPackageItemExtension(base + "ClanTitleUnitItem",
                                                     [] { return std::make_shared<ClanTitleUnitItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension(base + "SlgCommendationAwardItem",
                                                     [] { return std::make_shared<SlgCommendationAwardItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension(base + "SlgCommendationOperateMemberItem",
                                                     [] { return std::make_shared<SlgCommendationOperateMemberItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension(base + "SlgCommendationOperateGradeItem",
                                                     [] { return std::make_shared<SlgCommendationOperateGradeItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension(base + "SlgCommendationRecordItem",
                                                     [] { return std::make_shared<SlgCommendationRecordItem>(); });
  item::UnitItem::Register(base + "Unit_Item");
}

}  // namespace mapscreens
