/*
 * Keeps the highlighted tab in step with the screen that is open. The tab list is set up with
 * SelectOpenScreen as its callback, so refreshing the list also re-reads which dialog is on top,
 * while a tap goes through OnTabClick. Both paths end in RefreshIndex, which stores the index and
 * repaints the buttons.
 */
#include "gear/artifacts/ui/AltarTabWidget.h"

#include <any>

#include "config/SystemUnlock.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/SystemFuncList.h"

namespace gear {

void AltarTabWidget::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_tabList", _tabList);
  UIDialog::DescribeFields(f);
}

void AltarTabWidget::InitComponent() {
  if (_backBtn) {
    _backBtn->OnClick().Add([](platform::EventContext&) {
      ui::UIHelper::CloseDialog("HeroAltarDialog");
      ui::UIHelper::CloseDialog("ArtifactContractDialog");
    });
  }
  if (!_tabList) return;
  _tabList->Setup(kLayoutGroup, [this](widget::SystemFuncList&) { SelectOpenScreen(); });
  if (platform::GList* list = _tabList->Content()) {
    list->OnClickItem().Add([this](platform::EventContext& context) {
      if (const int* index = std::any_cast<int>(&context.data)) OnTabClick(*index);
    });
  }
}

void AltarTabWidget::OnOpen() {
  // A selection left from before is kept; the first tab is a fallback for a bar that has none.
  if (_selected < 0) RefreshIndex(0);
  RefreshTab();
}

void AltarTabWidget::OnUpdate() {
  if (_tabList) _tabList->Update();
}

void AltarTabWidget::RefreshTab() {
  if (_tabList) _tabList->Refresh(false);
}

void AltarTabWidget::RefreshIndex(int index) {
  _selected = index;
  platform::GList* list = _tabList ? _tabList->Content() : nullptr;
  if (!list) return;
  // Writes both states, so the old tab is released as the new one is pressed; an index outside the
  // list releases them all.
  for (int i = 0; i < list->NumChildren(); ++i) {
    if (auto* button = dynamic_cast<platform::GButton*>(list->GetChildAt(i))) button->SetSelected(i == index);
  }
}

void AltarTabWidget::SelectOpenScreen() {
  const int index = _tabList ? _tabList->IndexOfTopDialog() : -1;
  // With no tab for the top dialog the index is -1 and the selection stays.
  if (index >= 0) RefreshIndex(index);
}

void AltarTabWidget::OnTabClick(int index) {
  // Guards the FinaList lookup below.
  if (!_tabList || index < 0 || index >= _tabList->Count()) return;
  const auto& entry = _tabList->FinaList()[static_cast<std::size_t>(index)];
  // A locked tab keeps the screen on top selected; an open one's button opens its dialog.
  if (entry && !entry->CheckUnlock()) {
    SelectOpenScreen();
  } else {
    RefreshIndex(index);
  }
}

}  // namespace gear
