#include "home/ui/HomeUiScreens.h"

#include "home/ui/WorldDialog.h"
#include "ui/UIDialogManager.h"
#include "widget/MoneyResWidget.h"

namespace home {

std::vector<ui::DialogType> RegisterHomeUiScreens() {
  // The package items' classes (testdata/ui/World.json).
  WorldDialog::BtnItem::Register("ui://World/FuncBtn");
  widget::MoneyResItem::Register("ui://World/MoneyCell");
  return {ui::MakeDialogType<WorldDialog>("WorldDialog")};
}

}  // namespace home
