/*
 * Binds two text fields and a close button; Assgin keeps both levels and writes them out as plain
 * numbers.
 */
#include "commerce/VIPLevelUpDialog.h"

namespace commerce {

void VIPLevelUpDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_oldLevel", _oldLevel);
  f.Control("_newLevel", _newLevel);
  f.Control("_close", _close);
  UIDialog::DescribeFields(f);
}

void VIPLevelUpDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void VIPLevelUpDialog::Assgin(std::int32_t oldLv, std::int32_t newLv) {
  _oldLv = oldLv;
  _newLv = newLv;
  // The levels above are stored even when a text field was not bound.
  if (_oldLevel) _oldLevel->SetText(std::to_string(oldLv));
  if (_newLevel) _newLevel->SetText(std::to_string(newLv));
}

}  // namespace commerce
