// The tab bar above the hero altar screen and the artifact contract screen: one tab per
// feature entry of layout group 27 (each entry's SystemUnlock row names the dialog of its
// tab), the tab of the screen on top of the active dialog stack selected, a tap on a locked
// tab put back on that tab, and a back button that closes both screens. The dialog rows carry
// it as their widget; nothing opens it by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace widget {
class SystemFuncList;
}

namespace gear {

class AltarTabWidget : public ui::UIDialog {
 public:
  static constexpr std::int32_t kLayoutGroup = 27;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "AltarTabWidget"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  void RefreshTab();
  void RefreshIndex(int index);
  // The selected tab, -1 before any.
  int SelectedIndex() const { return _selected; }
  // Selects the first tab whose feature row names the dialog on top of the active stack.
  void SelectOpenScreen();

  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<widget::SystemFuncList> _tabList;

 private:
  void OnTabClick(int index);
  int _selected = -1;
};

}  // namespace gear
