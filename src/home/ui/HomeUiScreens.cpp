/*
 * Ties package item urls to the component classes built for them and returns the dialog types of
 * three screens.
 */
#include "home/ui/HomeUiScreens.h"

#include "home/ui/InfoFlowDialog.h"
#include "home/ui/WorldDialog.h"
#include "home/ui/XFSDialog.h"
#include "ui/UIDialogManager.h"
#include "widget/MoneyResWidget.h"

namespace home {

// Call this before a screen opens, because an item gets its class when it is created. The caller
// still has to register the returned dialog types itself.
std::vector<ui::DialogType> RegisterHomeUiScreens() {
  // The package items' classes (testdata/ui/World.json).
  WorldDialog::BtnItem::Register("ui://World/FuncBtn");
  widget::MoneyResItem::Register("ui://World/MoneyCell");
  // testdata/ui/InfoFlow.json
  InfoFlowComponent::Register("ui://InfoFlow/InfoFlowComponent");
  InfoFlowItem::Register("ui://InfoFlow/InfoFlowItem");
  return {ui::MakeDialogType<WorldDialog>("WorldDialog"), ui::MakeDialogType<InfoFlowDialog>("InfoFlowDialog"),
          ui::MakeDialogType<XFSDialog>("XFSDialog")};
}

}  // namespace home
