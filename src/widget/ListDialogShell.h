// The shell of a dialog built around one list: its "_widget" panel (whose controls are bound as
// well as the dialog's own), a back button that closes it, the list's cells drawn by the screen's
// RenderItem, and a redraw whenever the screen's data changed in the frame. Screens add their own
// buttons and decide when and with how many rows the list is drawn.
//
//   class ChickenShopDialog : public widget::ListDialogShell {
//     void RenderItem(int index, platform::GObject* cell) override { ... }
//     bool ListDataChanged() const override { return data && data->IsDirty(); }
//   };
#pragma once

#include "ui/UIDialog.h"

namespace platform {
class GButton;
class GList;
}  // namespace platform

namespace widget {

class ListDialogShell : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  // OnListDataChanged when ListDataChanged.
  void OnUpdate() override;

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;

 protected:
  virtual void RenderItem(int index, platform::GObject* cell) = 0;
  virtual bool ListDataChanged() const { return false; }
  virtual void OnListDataChanged() {}
  // Draws the list again with `count` rows (every shown cell through RenderItem).
  void RefreshList(int count);
};

}  // namespace widget
