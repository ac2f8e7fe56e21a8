/*
 * Reveals draw results cell by cell. Assign stores the ids and callbacks and shows the first cell
 * at once; OnUpdate then adds one whenever enough frame time has built up, until _showIndex
 * reaches the count. While ShowList runs, _showIndex is the newest cell's index, so it moves on
 * only afterwards.
 */
#include "activity/draws/GachaAwardDialog.h"

#include "commerce/GachaScreens.h"
#include "commerce/TenGoodsDialog.h"
#include "data/params/ActivityDraws.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Transition.h"
#include "ui/ListRows.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"

namespace activity {

void GachaAwardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_skipBtn", _skipBtn, "GButton");
  f.Wrap("_moreBtn", _moreBtn);
  UIDialog::DescribeFields(f);
}

void GachaAwardDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_skipBtn) _skipBtn->OnClick().Add([this](platform::EventContext&) { ClickSkip(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { RenderCell(i, cell); });
}

void GachaAwardDialog::OnOpen() {
  // The draw screen's input lock ends with the results.
  ui::UIHelper::SetDisableInput(false);
}

void GachaAwardDialog::Assign(std::vector<std::int32_t> showInfos, ShowGachaAward showLoader, ShowGachaDesc showDesc,
                              ShowGachaDrawBtn showDrawBtn) {
  _ShowInfos = std::move(showInfos);
  _showLoader = std::move(showLoader);
  _showDesc = std::move(showDesc);
  _showDrawBtn = std::move(showDrawBtn);
  assigned = true;
  if (!_ShowInfos.empty()) {
    // Two to nine results also get the one-draw sound; an empty result plays none.
    const std::string& sound =
        Count() < 10 ? config::ClientParameterTable::SoundDrawOne : config::ClientParameterTable::SoundDrawTen;
    view::AudioHelper::PlaySound(sound, view::AudioType::Sound, 0);
  }
  BeginReveal();
}

void GachaAwardDialog::BeginReveal() {
  _showIndex = 0;
  _updateRecord = 0;
  _updateTime = config::ClientParameterTable::TenUpdateTime;
  // Emptied first so that ShowList meets a changed count even if the earlier reveal had shown just
  // one cell.
  ui::ListRows::SetNumItems(_list, cells_, 0);
  if (_showDrawBtn && _moreBtn) _showDrawBtn(*_moreBtn);
  if (_showDesc) _showDesc(Content.get(), _ShowInfos);
  ShowList();
  _showIndex += 1;
}

void GachaAwardDialog::ShowList() {
  if (!_list) return;
  _list->SetAlign(Count() < 2 ? platform::GList::Align::Center : platform::GList::Align::Left);
  _list->SetVerticalAlign(platform::GList::VertAlign::Top);
  // A new count renders the cells; the same count renders them again.
  if (_list->NumItems() != _showIndex + 1) {
    // With no results this still asks for one item, which RenderCell leaves unfilled.
    ui::ListRows::SetNumItems(_list, cells_, _showIndex + 1);
  } else {
    _list->RefreshVirtualList();
  }
}

void GachaAwardDialog::RenderCell(int index, platform::GObject* cell) {
  if (index < 0 || index >= Count() || !cell) return;
  // A reference into the map, so a wrapper bound here is kept and reused when the list renders the
  // same cell again.
  std::shared_ptr<commerce::TenGoodItem>& wrap = cells_[cell];
  if (!ui::ListRows::BoundTo(wrap, cell)) wrap = ui::ListRows::Bound<commerce::TenGoodItem>(cell);
  if (_showLoader) _showLoader(*wrap, index, _ShowInfos[static_cast<std::size_t>(index)]);
  if (index == Count() - 1 && _showDrawBtn && _moreBtn) _showDrawBtn(*_moreBtn);
  // Only the newest cell plays its transition: when the third appears, _showIndex is 2 and cells 0
  // and 1 stop here.
  if (index != _showIndex) return;
  if (platform::GComponent* com = cell->AsCom()) {
    if (platform::Transition* in = com->GetTransition("in")) in->Play();
  }
}

void GachaAwardDialog::OnUpdate() {
  if (!assigned || _showIndex >= Count()) return;
  _updateRecord += platform::Time::DeltaTime();
  if (_updateRecord < _updateTime) return;
  // Time beyond the interval is dropped, so one long frame adds one cell, not several.
  _updateRecord = 0;
  if (_showDesc) _showDesc(Content.get(), _ShowInfos);
  ShowList();
  _showIndex += 1;
}

void GachaAwardDialog::ClickSkip() {
  if (_showIndex >= Count() - 1) {
    Close();
    return;
  }
  // With 3 of 10 shown, _showIndex goes from 3 to 9 and ShowList asks for 10 items; from 9 on,
  // another skip closes.
  _showIndex = Count() - 1;
  ShowList();
}

}  // namespace activity
