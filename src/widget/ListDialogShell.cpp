/*
 * Wires the common parts of a list dialog: the back button closes it, and the list asks RenderItem
 * for its cells. Each update polls ListDataChanged and lets the screen react.
 */
#include "widget/ListDialogShell.h"

#include <algorithm>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"

namespace widget {

void ListDialogShell::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void ListDialogShell::InitComponent() {
  UIDialog::InitComponent();
  // Needs _widget from the first binding, and must run before the back button and list are used
  // below.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderItem(index, cell); });
}

void ListDialogShell::OnUpdate() {
  UIDialog::OnUpdate();
  if (ListDataChanged()) OnListDataChanged();
}

void ListDialogShell::RefreshList(int count) {
  if (_list) _list->SetNumItems(std::max(count, 0));
}

}  // namespace widget
