/*
 * Builds the level choice from the award rows and the player's stored progress. WaitReady loads
 * the two tables the cells read, Refresh copies the award's levels and the passed and claimed
 * counts into members, and the list then calls OnRenderRow, which passes them through a row item
 * to its five cells. The renderer reads those members when a row is drawn, so Refresh fills them
 * before it touches the list.
 */
#include "minigame/mg75/MiniGame75ChooseDialog.h"

#include <algorithm>

#include "config/MiniGame.h"
#include "config/MiniGame75LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "net/LoginHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "quest/guide/GuideUIHelper.h"
#include "widget/IdNumItemLists.h"

namespace minigame {

// ---- Cells ----

void MiniGame75ChooseTemplateLevelItem::ConstructFromResource() {
  line.BindButton(this);
  // This game's cell names its reward list "listAward" (the common line's is "list").
  line._list.reset();
  // If the child is missing or is no list, the line is left without a reward list, since the old
  // one is already dropped.
  if (auto* list = dynamic_cast<platform::GList*>(GetChild("listAward")))
    line._list = ui::UIObjectWrap<platform::GList>::Create<widget::IdNumItemList>(list);
  _snakeHead = dynamic_cast<platform::GComponent*>(GetChild("snakeHead"));
}

void MiniGame75ChooseTemplateLevelItem::Assgin(const config::MiniGameAward* cfgOne, std::int32_t curLevel,
                                               std::int32_t curDrawLevel, std::int32_t gameID, std::int32_t awardId,
                                               MiniGameChooseTemplateItem::GoPack onGoPack) {
  SetVisible(cfgOne != nullptr);
  line.Assgin(cfgOne, curLevel, curDrawLevel, gameID, awardId, std::move(onGoPack));
  if (!cfgOne || !_snakeHead) return;
  platform::Controller* snake = _snakeHead->GetController("snake");
  const config::MiniGame75Level* level = config::MiniGame75LevelTable::Instance().Get(cfgOne->Level);
  // MonsterMap counts from 1 and pages from 0, so map 3 picks page 2. A map of 0 or one past the
  // last page leaves the page as it was.
  if (snake && level && level->MonsterMap - 1 >= 0 && level->MonsterMap - 1 < snake->PageCount())
    snake->SetSelectedIndex(level->MonsterMap - 1);
}

MiniGame75ChooseTemplateLevelItem* MiniGame75ChooseTemplateItem::Cell(std::int32_t i) const {
  // The index is 0-based and the child names start at 1, so Cell(0) finds "choose1". The result is
  // null when the child is absent or not of the level cell class.
  return dynamic_cast<MiniGame75ChooseTemplateLevelItem*>(GetChild("choose" + std::to_string(i + 1)));
}

void MiniGame75ChooseTemplateItem::Assgin(const std::vector<std::int32_t>& levels, std::int32_t index, std::int32_t curLevel,
                                          std::int32_t curDrawLevel, std::int32_t gameID, std::int32_t awardId,
                                          const MiniGameChooseTemplateItem::GoPack& onGoPack) {
  for (std::int32_t i = 0; i < MiniGame75ChooseDialog::kPerRow; ++i) {
    // With 23 levels, row 4 and column 2 give k = 22, the last level. Column 3 gives 23, which is
    // out of range and passes a null row, so the cell is hidden.
    const auto k = static_cast<std::size_t>(index * MiniGame75ChooseDialog::kPerRow + i);
    if (MiniGame75ChooseTemplateLevelItem* cell = Cell(i))
      cell->Assgin(k < levels.size() ? MiniGameChooseTemplateItem::AwardRow(awardId, levels[k]) : nullptr, curLevel, curDrawLevel,
                   0, awardId, onGoPack);
  }
  (void)gameID;
}

// ---- Dialog ----

platform::Task<bool> MiniGame75ChooseDialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame75LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame75LevelTable>();
  co_return true;
}

void MiniGame75ChooseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_guide", _guide);
  MiniGameChooseTemplateDialog::DescribeFields(f);
}

void MiniGame75ChooseDialog::InitComponent() {
  MiniGameChooseTemplateDialog::InitComponent();
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderRow(index, item); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { CloseMiniGame(); });
}

std::int32_t MiniGame75ChooseDialog::FocusRow() const {
  const auto count = static_cast<std::int32_t>(levels.size());
  // With 7 levels passed, index 7 is the next level to play, in row 1. When all of 25 levels are
  // passed the index is held at 24, so the result is row 4 and not a row past the end.
  return count > 0 ? std::min(std::max(curLevel, 0), count - 1) / kPerRow : 0;
}

void MiniGame75ChooseDialog::Refresh() {
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(quest::GuideHelper::InGuideGameMode() ? 1 : 0);
  levels.clear();
  const config::MiniGameAwardTable& awards = config::MiniGameAwardTable::Instance();
  if (awards.IsLoaded())
    for (const config::MiniGameAward* row : awards.Get(gameAwardId)) levels.push_back(row->Level);
  // Both values are looked up under the award id, not the game id.
  curLevel = MiniGameHelper::GetInt(pbproto::MiniGameReqType::MiniGameReqPass, gameAwardId);
  curDrawLevel = MiniGameHelper::GetInt(pbproto::MiniGameReqType::MiniGameReqDraw, gameAwardId);
  if (_list) {
    _list->SetNumItems(kRows);
    _list->RefreshVirtualList();
    if (!levels.empty()) _list->ScrollToView(FocusRow());
  }
  const config::MiniGame* row = MiniGameHelper::Row(MiniGameHelper::MiniGameId());
  if (_guide && row && net::LoginHelper::IsAuditServer() && row->IsHideClose == 1) _guide->SetVisible(false);
}

void MiniGame75ChooseDialog::OnRenderRow(int index, platform::GObject* item) {
  if (index < 0) return;
  if (auto* rowItem = dynamic_cast<MiniGame75ChooseTemplateItem*>(item))
    rowItem->Assgin(levels, index, curLevel, curDrawLevel, gameID, gameAwardId, OnGoPack);
}

}  // namespace minigame
