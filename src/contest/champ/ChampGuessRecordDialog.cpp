/*
 * Shows past bets from one server answer: InitComponent requests the list, the answer lands in
 * _champGuessHistoryInfos, and Refresh sorts it and sets the row count. The list's renderer then
 * hands each row its entry by index, and the row passes the players on to its two cells. Rows and
 * cells keep a copy of what they show, because their click handlers read it later. A replay click
 * sends the entry's fight ids to a requester, whose callback pairs the results and enters a rounds
 * provider.
 */
#include "contest/champ/ChampGuessRecordDialog.h"

#include <algorithm>
#include <memory>

#include "config/rules/Contest.h"
#include "contest/champ/ChampData.h"
#include "contest/champ/ChampGuessScreens.h"
#include "contest/champ/ChampHelper.h"
#include "core/GameAgentBase.h"
#include "item/ItemHelper.h"
#include "net/messages/combat.pb.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "replay/CombatData.h"
#include "replay/CombatProviders.h"
#include "social/profile/UnitHead.h"

namespace contest {

namespace detail_ChampGuessRecordDialog {

void Click(platform::GObject* target, std::function<void()> action) {
  // A control missing from the layout is skipped. Callers capture a bare this, so the control must
  // not outlive the object that registers the click.
  if (target) target->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// The fights of one match, in the order asked, replayed one after the other.
void ReplayRounds(const std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>& infos,
                  const std::vector<std::shared_ptr<const pbproto::CombatRecordInfo>>& records) {
  std::vector<pbproto::CombatFrameInfo> frames;
  std::vector<pbproto::CombatRecordInfo> recordList;
  // Stops at the shorter list and drops a fight if either half is null, so both outputs stay
  // aligned by index. With three infos and a null second record, fights 1 and 3 remain, at indexes
  // 0 and 1.
  for (std::size_t i = 0; i < infos.size() && i < records.size(); ++i) {
    if (!infos[i] || !records[i]) continue;
    frames.push_back(*infos[i]);
    recordList.push_back(*records[i]);
  }
  std::make_shared<replay::ChampRoundsProvider>(std::move(frames), std::move(recordList))->Enter().Forget();
}

}  // namespace detail_ChampGuessRecordDialog

void RegisterChampGuessRecordComponents() {
  // Must run before the list creates its rows: the renderer casts to GuessRecordItem and leaves
  // any other component unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(GuessRecordItem::ComponentUrl,
                                                     [] { return std::make_shared<GuessRecordItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension(GuessPlayerInfoItem::ComponentUrl,
                                                     [] { return std::make_shared<GuessPlayerInfoItem>(); });
}

// ---- GuessPlayerInfoItem ----

void GuessPlayerInfoItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Added once, and reads _info at click time, so a cell assigned again opens the latest player.
  // Before the first Assign a click does nothing.
  detail_ChampGuessRecordDialog::Click(_head, [this] {
    if (_info) OpenChampPlayerProfile(*_info);
  });
}

void GuessPlayerInfoItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name);
  f.Control("_serviceName", _serviceName);
  f.Control("_head", _head, "UnitHead");
  f.Control("_result", _result);
}

void GuessPlayerInfoItem::Assign(const pbproto::ChampPlayerInfo& info, bool isWin) {
  _info = info;
  platform::SetPlainText(_name, info.Name());
  if (_serviceName) _serviceName->SetText(player::UITextHelper::GetStr("ServerNameFormat", std::to_string(info.RegionId())));
  if (_head) _head->Assign(info.Decoration(), true, false);
  if (_result) platform::uitk::SelectPage(_result->GetController("state"), isWin ? 0 : 1);
}

// ---- GuessRecordItem ----

void GuessRecordItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  detail_ChampGuessRecordDialog::Click(_btnReplay, [this] { Replay(); });
}

void GuessRecordItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnReplay", _btnReplay);
  f.Control("_moneyIcon", _moneyIcon);
  f.Control("_num", _num);
  f.Controller("_state", _state);
  f.Control("_left", _left, "GuessPlayerInfoItem");
  f.Control("_right", _right, "GuessPlayerInfoItem");
}

void GuessRecordItem::Assign(const pbproto::ChampBetHistoryInfo& info) {
  _info = info;
  if (_moneyIcon) {
    // Without an icon the loader keeps its current image.
    if (auto icon = item::ItemHelper::GetIcon(config::ParameterTable::ChampBetCoinId)) _moneyIcon->SetUrl(*icon);
  }
  if (_num) _num->SetText(std::to_string(info.RewardNum));
  // This page tells whether the bet was won; the cells' pages tell which player won the match.
  platform::uitk::SelectPage(_state, info.BetSuccess ? 0 : 1);
  const std::vector<pbproto::ChampPlayerInfo>& players = info.PlayerList;
  GuessPlayerInfoItem* const cells[] = {_left, _right};
  for (std::size_t i = 0; i < 2; ++i) {
    if (!cells[i]) continue;
    // A side without its player keeps its cell empty.
    cells[i]->SetVisible(i < players.size());
    // The mark compares ids, so if WinnerPid matches neither player both cells show page 1.
    if (i < players.size()) cells[i]->Assign(players[i], players[i].Pid() == info.WinnerPid);
  }
}

void GuessRecordItem::Replay() {
  if (!_info) return;
  if (_info->CombatIdList.empty()) {
    platform::Debug::LogWarning("[ChampGuessRecord] a bet without fights has no replay");
    return;
  }
  // The callback is a free function holding nothing of this row, so the row may be refilled or
  // destroyed before the fights arrive.
  std::make_shared<replay::BatchCombatRequester>(_info->CombatIdList, &detail_ChampGuessRecordDialog::ReplayRounds)->Send();
}

// ---- ChampGuessRecordDialog ----

void ChampGuessRecordDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list);
  f.Control("_btnClose", _btnClose);
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void ChampGuessRecordDialog::InitComponent() {
  detail_ChampGuessRecordDialog::Click(_btnClose, [this] { Close(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<GuessRecordItem*>(cell);
      // The index is checked against the current entries because the vector can change separately
      // from the list's row count.
      if (row && index >= 0 && static_cast<std::size_t>(index) < _champGuessHistoryInfos.size())
        row->Assign(_champGuessHistoryInfos[static_cast<std::size_t>(index)]);
    });
  }
  // Entries of an earlier opening are dropped, so a Refresh before the answer selects the empty
  // page.
  _champGuessHistoryInfos.clear();
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  ChampHelper::RequestGuessRecordHistory([weak](const std::vector<pbproto::ChampBetHistoryInfo>& list) {
    // A dialog closed before the answer may still be held while its view (and its list) is gone:
    // the answer then has nothing to show.
    auto self = std::dynamic_pointer_cast<ChampGuessRecordDialog>(weak.lock());
    if (!self || !self->Content || self->Content->IsDisposed()) return;
    self->_champGuessHistoryInfos = list;
    self->Refresh();
  });
}

void ChampGuessRecordDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Redraws the entries already held; no new request is sent.
  if (agent && agent->Get<ChampData>().IsDirty()) Refresh();
}

void ChampGuessRecordDialog::Refresh() {
  // Sorting comes before the row count is set, since rows are filled by index. Being stable, it
  // keeps equal times in order across repeated refreshes: times 5, 9, 5 become 9, 5, 5 with the
  // first 5 still ahead.
  std::stable_sort(_champGuessHistoryInfos.begin(), _champGuessHistoryInfos.end(),
                   [](const auto& a, const auto& b) { return a.CreateTime > b.CreateTime; });
  if (_list) _list->SetNumItems(static_cast<int>(_champGuessHistoryInfos.size()));
  platform::uitk::SelectPage(_state, _champGuessHistoryInfos.empty() ? 1 : 0);
}

}  // namespace contest
