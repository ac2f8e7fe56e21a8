/*
 * Shows a damage ranking: the leading rows on three crowns, the rows from _topCount on in a
 * virtual list, and the player's own row apart. Assign copies the ranking, FindMyInfo picks or
 * makes up the own row, and ShowRanking draws everything. List cells are drawn on demand from the
 * copy, so the caller's vector may go away after Assign.
 */
#include "activity/adventure/nodepath/InjuryRankingDialog.h"

#include "core/GameAgent.h"
#include "net/LoginHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerData.h"
#include "social/rank/ClanRankItem.h"

namespace activity {

// Both urls create the same row class, once for the list's cells and once for the own row, which
// is bound as a ClanRankItem.
void InjuryRankingDialog::RegisterComponents() {
  social::ClanRankItem::Register(kRowUrl);
  social::ClanRankItem::Register(kSelfUrl);
}

void InjuryRankingDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_player1", _player1, "ClanRankCrown");
  f.Control("_player2", _player2, "ClanRankCrown");
  f.Control("_player3", _player3, "ClanRankCrown");
  f.Control("_rankList", _rankList, "GList");
  f.Control("_self", _self, "ClanRankItem");
  f.Controller("_isShow", _isShow);
  f.Controller("_state", _state);
  f.Control("_btnBack", _btnBack, "GButton");
  UIDialog::DescribeFields(f);
}

void InjuryRankingDialog::InitComponent() {
  // Binds against _widget before the crown pointers are copied into _playerInfos, because the
  // array would not follow a later change of the members.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  _playerInfos = {_player1, _player2, _player3};
  if (_rankList) {
    _rankList->SetItemRenderer([this](int index, platform::GObject* item) { RenderRankItem(index, item); });
    if (!_rankList->IsVirtual()) _rankList->SetVirtual(100);
  }
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void InjuryRankingDialog::Assign(const std::vector<pbproto::MonsterNodeAttackRankInfo>* ranking) {
  if (_isShow && _isShow->PageCount() > 1) _isShow->SetSelectedIndex(1);
  // Null and empty both leave _list empty, but null selects page 0 of _isShow and an empty ranking
  // page 1.
  _hasList = ranking != nullptr;
  _list = ranking ? *ranking : std::vector<pbproto::MonsterNodeAttackRankInfo>{};
  FindMyInfo();
  ShowRanking();
}

// The player's own row is the last row with his uid; without one he is shown unranked with
// his profile's power and the server of his login.
void InjuryRankingDialog::FindMyInfo() {
  core::GameAgent* agent = core::GameAgent::Default();
  const player::PlayerData* me = agent ? &agent->Get<player::PlayerData>() : nullptr;
  const pbproto::MonsterNodeAttackRankInfo* own = nullptr;
  if (me) {
    for (const auto& row : _list) {
      if (me->IsMe(row.PlayerUid)) own = &row;
    }
  }
  if (own) {
    _myInfo = *own;
    return;
  }
  _myInfo = pbproto::MonsterNodeAttackRankInfo{};
  // Any rank not above 0 makes ShowRanking put the own row on state page 0.
  _myInfo.Rank = -1;
  _myInfo.Value = 0;
  _myInfo.RegionID = net::LoginHelper::GetServerID();
  if (me) {
    _myInfo.Force = me->info.force;
    _myInfo.PlayerUid = me->info.playerUid;
    _myInfo.Decoration = me->info.decoration;
    _myInfo.PlayerName = me->info.playerName;
  }
}

void InjuryRankingDialog::ShowRanking() {
  // Without live content nothing is drawn, though Assign has already stored the data.
  if (!Content || Content->IsDisposed()) return;
  platform::uitk::SelectPage(_isShow, _hasList ? 1 : 0);
  for (std::size_t i = 0; i < _playerInfos.size(); ++i) {
    social::ClanRankCrown* crown = _playerInfos[i];
    if (!crown) continue;
    if (i < _list.size()) {
      crown->Assign(&_list[i], static_cast<std::int32_t>(i), pbproto::RankType::RankNone);
      crown->SetState(0);
    } else {
      // Crowns beyond the end of the ranking are given null, so that they do not keep a player
      // from an earlier one.
      crown->Assign(nullptr, static_cast<std::int32_t>(i), pbproto::RankType::RankNone);
    }
  }
  // The size is cast to int so that the result can go negative. With a _topCount of 3, five rows
  // leave 2 for the list, and two rows give -1, which becomes 0 and selects page 1 of _state.
  const int rows = static_cast<int>(_list.size()) - _topCount;
  const int count = rows >= 1 ? rows : 0;
  platform::uitk::SelectPage(_state, count == 0 ? 1 : 0);
  if (_rankList) {
    _rankList->SetNumItems(count);
    _rankList->RefreshVirtualList();
  }
  if (_self) {
    _self->Assign(&_myInfo, pbproto::RankType::RankNone);
    _self->SetStyle(0);
    _self->SetState(_myInfo.Rank > 0 ? 1 : 0);
  }
}

void InjuryRankingDialog::RenderRankItem(int index, platform::GObject* item) {
  auto* row = dynamic_cast<social::ClanRankItem*>(item);
  if (!row || index < 0) return;
  // Cell 0 shows the entry at _topCount. A negative index is turned away above, before the cast to
  // an unsigned type.
  const std::size_t at = static_cast<std::size_t>(index) + static_cast<std::size_t>(_topCount);
  if (at >= _list.size()) return;
  row->Assign(&_list[at], pbproto::RankType::RankNone);
  row->SetStyle(0);
}

}  // namespace activity
