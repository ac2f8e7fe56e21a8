/*
 * Shows a list of items with a text and lets the player confirm, cancel or toggle a choice. Assign
 * supplies the contents and two callbacks; Select reports the toggle's state at each click, and OK
 * closes the dialog before running its action.
 */
#include "commerce/OnekeyItemDialog.h"

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "widget/IdNumItemLists.h"

namespace commerce {

void OnekeyItemDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_selectBtn", _selectBtn, "GButton");
  f.Control("_desc", _desc, "GTextField");
  f.Wrap("_list", _list);
  UIDialog::DescribeFields(f);
}

void OnekeyItemDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_selectBtn) _selectBtn->OnClick().Add([this](platform::EventContext&) { Select(); });
  if (_cancelBtn) _cancelBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { OK(); });
}

void OnekeyItemDialog::Assign(std::vector<item::ItemWrapInfo> oneKeyItem, const std::string& desc,
                              std::function<void(bool)> selecAction, std::function<void()> OkAction) {
  // Either callback may be empty; Select and OK test for that.
  _selecAction = std::move(selecAction);
  _OkAction = std::move(OkAction);
  if (_list) _list->Update(oneKeyItem, true);
  if (_desc) _desc->SetText(desc);
}

void OnekeyItemDialog::Select() {
  if (_selecAction) _selecAction(_selectBtn && _selectBtn->Selected());
}

void OnekeyItemDialog::OK() {
  // Copied to a local first, so the action can still run if closing releases this dialog's
  // members.
  auto action = _OkAction;
  Close();
  if (action) action();
}

}  // namespace commerce
