#include "home/HomeDialogBase.h"

#include "home/HomeServices.h"
#include "widget/MoneyResWidget.h"

namespace home {

void HomeDialogBase::DescribeFields(ui::BindFieldList& f) {
  f.Control("_player", _player);
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

void HomeDialogBase::OnOpen() {
  UIDialog::OnOpen();
  if (_player) {
    if (const auto& refresh = HomeServices::Get().panels.refreshPlayer) refresh(*_player, true);
  }
  if (_money) _money->Refresh(true);
}

// The profile widget redraws itself only in a frame in which the profile or the decorations changed.
void HomeDialogBase::OnUpdate() {
  UIDialog::OnUpdate();
  if (_player) {
    if (const auto& refresh = HomeServices::Get().panels.refreshPlayer) refresh(*_player, false);
  }
}

}  // namespace home
