/*
 * Shows the levels of one award id as a list and passes a chosen level to the opener's callback.
 * Refresh copies the level numbers from the award table, reads the passed and drawn progress and
 * sets the list's item count. The list then calls OnRenderItem, which binds a line object to the
 * cell it is given. Assign, later shows and changed mini-game data all lead to the same Refresh.
 * Tutorial mode changes what leaving does, and a time gate controls one extra control during
 * audits.
 */
#include "minigame/framework/MiniGameChooseTemplateDialog.h"

#include <algorithm>

#include "config/MiniGame.h"
#include "config/MiniGameAwardTable.h"
#include "core/GameAgent.h"
#include "core/LocalStorage.h"
#include "data/TableHelper.h"
#include "data/params/MinigameFramework.h"
#include "minigame/framework/MiniGameData.h"
#include "minigame/framework/MiniGameHelper.h"
#include "modes/battle/BattleHelper.h"
#include "net/LoginHelper.h"
#include "net/ServerTime.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UserLocalStorageHelper.h"
#include "quest/guide/GuideUIHelper.h"

namespace minigame {

void MiniGameChooseTemplateDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_btnBack", _btnBack, "GButton");
  f.Controller("_state", _state);
  f.Controller("_titleState", _titleState);
  f.Control("_n53", _n53);
  UIDialog::DescribeFields(f);
}

void MiniGameChooseTemplateDialog::InitComponent() {
  UIDialog::InitComponent();
  // Refresh fills the list through this renderer, so it has to be set before the first Assign.
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderItem(index, item); });
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { CloseMiniGame(); });
}

void MiniGameChooseTemplateDialog::SetOnGoPack(std::function<void(std::int32_t gameId, std::int32_t level)> onGoPack) {
  // Wrapping an empty function would make OnGoPack look set and throw std::bad_function_call when
  // called.
  if (!onGoPack) {
    OnGoPack = nullptr;
    return;
  }
  // gameID is read when a level is chosen, not here, so the callback may be set before Assign
  // supplies the id.
  OnGoPack = [this, go = std::move(onGoPack)](std::int32_t level) { go(gameID, level); };
}

void MiniGameChooseTemplateDialog::Assign(std::int32_t id, std::int32_t awardID) {
  gameID = id;
  gameAwardId = awardID;
  Refresh();
  // Until this is set, OnShow and OnUpdate skip Refresh, as there is no award id to read yet.
  isinit = true;
}

void MiniGameChooseTemplateDialog::OnShow() {
  MiniGameHelper::CheckOpenReward();
  if (isinit) Refresh();
}

platform::Task<bool> MiniGameChooseTemplateDialog::WaitReady() {
  // An already loaded table is kept. Refresh checks IsLoaded itself and shows an empty list
  // without the table.
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

void MiniGameChooseTemplateDialog::OnUpdate() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && isinit && agent->Get<MiniGameData>().IsDirty()) Refresh();
}

void MiniGameChooseTemplateDialog::OnClickMask() {
  // Tapping beside the dialog must not end the tutorial; there, only CloseMiniGame leads on, by
  // starting the guide battle.
  if (!quest::GuideHelper::InGuideGameMode()) Close();
}

void MiniGameChooseTemplateDialog::CloseMiniGame() {
  if (quest::GuideHelper::InGuideGameMode()) {
    modes::BattleHelper::StartGuideBattle();
    return;
  }
  Close();
}

void MiniGameChooseTemplateDialog::Refresh() {
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(quest::GuideHelper::InGuideGameMode() ? 1 : 0);
  levels.clear();
  const config::MiniGameAwardTable& awards = config::MiniGameAwardTable::Instance();
  if (awards.IsLoaded()) {
    // Only the numbers are kept, never the row pointers, because a table reload can replace the
    // rows while the dialog is open.
    for (const config::MiniGameAward* row : awards.Get(gameAwardId)) levels.push_back(row->Level);
  }
  curLevel = MiniGameHelper::GetInt(pbproto::MiniGameReqType::MiniGameReqPass, gameAwardId);
  curDrawLevel = MiniGameHelper::GetInt(pbproto::MiniGameReqType::MiniGameReqDraw, gameAwardId);
  const int count = static_cast<int>(levels.size());
  // Must precede the list calls below, which draw through OnRenderItem. Line objects at remaining
  // indexes survive, and those past the new end are destroyed.
  _btnImpls.resize(levels.size());
  if (_list) {
    _list->SetNumItems(count);
    // Redraws the lines even if the count is unchanged, for instance when only the progress moved.
    _list->RefreshVirtualList();
    // With levels 1 to 5 and 3 passed, index 3 brings level 4, the next to play, into view; with 5
    // passed, the index is held at 4. An empty list is skipped, since std::clamp needs its upper
    // bound not below the lower.
    if (count > 0) _list->ScrollToView(std::clamp(curLevel, 0, count - 1));
  }
  ApplyAuditClose();
  if (_titleState && _titleState->PageCount() >= 2) _titleState->SetSelectedIndex(1);
}

void MiniGameChooseTemplateDialog::OnRenderItem(int index, platform::GObject* item) {
  if (index < 0 || index >= static_cast<int>(levels.size())) return;
  // A level the reload took away leaves its line as drawn.
  const config::MiniGameAward* row = MiniGameChooseTemplateItem::AwardRow(gameAwardId, levels[static_cast<std::size_t>(index)]);
  if (!row) return;
  if (static_cast<std::size_t>(index) >= _btnImpls.size()) _btnImpls.resize(levels.size());
  auto& line = _btnImpls[static_cast<std::size_t>(index)];
  if (!line) line = std::make_unique<MiniGameChooseTemplateItem>();
  // Line objects belong to indexes while a virtual list reuses its cells, so the binding is
  // renewed on each draw.
  line->BindButton(dynamic_cast<platform::GComponent*>(item));
  line->Assgin(row, curLevel, curDrawLevel, gameID, gameAwardId, OnGoPack);
}

MiniGameChooseTemplateItem* MiniGameChooseTemplateDialog::Line(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _btnImpls.size()) return nullptr;
  return _btnImpls[static_cast<std::size_t>(index)].get();
}

void MiniGameChooseTemplateDialog::ApplyAuditClose() {
  namespace ClientParameterTable = config::ClientParameterTable;
  if (!_n53 || ClientParameterTable::IsOpenMiniGame == 0) return;
  // When a condition here fails, the control's visibility is left as it was.
  if (!net::LoginHelper::IsAuditServer() && !ClientParameterTable::IsSetAuditState) return;
  const config::MiniGame* audit = MiniGameHelper::Row(ClientParameterTable::AuditMiniGameId);
  if (!audit || audit->IsHideClose != 1) return;
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int64_t now = agent ? agent->Get<net::ServerTime>().unixTime : 0;
  const std::int32_t shown = player::UserLocalStorageHelper::GetInt("MiniGameEntranceShow", 0);
  bool passed = false;
  if (shown > 0) {
    // With 1000 stored and a wait of 180, the control appears at 1180. Time is compared only
    // during Refresh, so it shows at the first refresh from then on.
    passed = now - shown >= ClientParameterTable::MiniGameEntranceShowTime;
  } else {
    // The first refresh starts the wait and keeps the control hidden. A stored 0 counts as not
    // started, so without an agent the start is tried again later.
    player::UserLocalStorageHelper::SetInt("MiniGameEntranceShow", static_cast<std::int32_t>(now),
                                           core::DataValidityType::Temporary);
  }
  _n53->SetVisible(passed);
}

}  // namespace minigame
