// The black full-screen mask the login screen opens with it: a dialog without
// behaviour of its own, whose look comes from its UI package.
//
//   ui::UIHelper::OpenDialog<ui::BlackMaskDialog>("BlackMaskDialog").Forget();
#pragma once

#include <string>

#include "ui/UIDialog.h"

namespace ui {

class BlackMaskDialog : public UIDialog {
 public:
  std::string BindClassName() const override { return "BlackMaskDialog"; }
};

}  // namespace ui
