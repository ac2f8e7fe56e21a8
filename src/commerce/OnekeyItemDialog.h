// The bag's confirmation of its one-key use and compose: it lists the items concerned with
// their counts (a tap on one opens its tip), shows a text, and offers a tick box not to be
// asked again, whose state the caller stores. OK closes the dialog and runs the caller's send.
//
//   auto confirm = co_await ui::UIHelper::OpenDialog<commerce::OnekeyItemDialog>();
//   if (confirm) confirm->Assign(items, desc, [](bool quick) { Store(quick); }, [] { Send(); });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "ui/UIDialog.h"

namespace platform {
class GButton;
class GTextField;
}  // namespace platform
namespace widget {
class IdNumItemWrapList;
}

namespace commerce {

class OnekeyItemDialog : public ui::UIDialog {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "OnekeyItemDialog"; }
  void OnClickMask() override { Close(); }

  void Assign(std::vector<item::ItemWrapInfo> oneKeyItem, const std::string& desc, std::function<void(bool)> selecAction,
              std::function<void()> OkAction);
  void Select();
  void OK();

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _selectBtn = nullptr;
  platform::GTextField* _desc = nullptr;
  std::shared_ptr<widget::IdNumItemWrapList> _list;
  std::function<void(bool)> _selecAction;
  std::function<void()> _OkAction;
};

}  // namespace commerce
