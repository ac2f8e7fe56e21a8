/*
 * Binds a currency bar and a feature list, sets them up in InitComponent and refreshes them in
 * OnShow; the list calls OnItemRender back to label its buttons. Either child may be absent, and
 * the null checks then pass over it.
 */
#include "modes/AssistNavDialog.h"

#include "config/SystemUnlock.h"
#include "data/params/Modes.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/MoneyResWidget.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"

namespace modes {

void AssistNavDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Wrap("_list", _list);
  UIDialog::DescribeFields(f);
}

void AssistNavDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_money) {
    std::vector<std::int32_t> money = config::ClientParameterTable::AssistNavMoneyList;
    // An empty parameter list falls back to ids 22 and 23.
    if (money.empty()) money = {22, 23};
    _money->SetShowList(std::move(money));
  }
  if (_list) {
    _list->Setup(kLayoutGroup, nullptr);
    _list->SetItemFunc([this](widget::SysFuncButton& button) { OnItemRender(button); });
  }
}

void AssistNavDialog::OnShow() {
  UIDialog::OnShow();
  if (_money) _money->Refresh(true);
  if (_list) _list->Refresh(true);
}

void AssistNavDialog::OnItemRender(widget::SysFuncButton& func) {
  // A button without a feature or row keeps the name and icon it had.
  const config::SystemUnlock* row = func.Impl() ? func.Impl()->Config() : nullptr;
  if (!row) return;
  func.SetName(row->Desc);
  func.SetIcon(row->BtnIcon);
}

}  // namespace modes
