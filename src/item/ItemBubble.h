// A small name-and-description bubble beside an item, closed by a tap anywhere outside it.
// It listens to the stage's touches while visible (armed in its per-frame step, the opening
// frame's touch ignored) and stops when hidden or disposed.
//
//   item::ItemBubble::Register("ui://Common/Unit_Bubble");
//   bubble->Assign(row.Name, row.Desc);
//   bubble->SetOpen(x, y);
#pragma once

#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace item {

class UnitItem;

class ItemBubble : public platform::GComponent, public ui::IBindable, public ui::IUIUpdate {
 public:
  static void Register(const std::string& url);
  ~ItemBubble() override;

  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "ItemBubble"; }
  std::string BindClassName() const override { return "ItemBubble"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // Shows the bubble at the position and remembers the frame.
  void SetOpen(float x, float y);
  void Assign(const std::string& name, const std::string& desc);
  // Does nothing: the bubble names what it is told.
  void Assign(UnitItem&) {}
  // The per-frame step: listens to the stage while visible, not while hidden.
  void Update() override;
  void Dispose() override;

  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  bool _hasEvent = false;
  int _frameCount = 0;

 private:
  void OnStageTouch();
  void RemoveEvent();
  int listenerId_ = 0;
};

}  // namespace item
