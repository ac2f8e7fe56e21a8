// One text box of the tutorial overlay (the fixed box "guideContent" or the bubble "guideTip1"):
// a wrapper around its component with the text field "desc".
//
//   f.Wrap("_guideContent", _guideContent);   // in the overlay's DescribeFields
//   _guideContent->ShowContent("Tap the hero");
#pragma once

#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace quest {

class GuideContent : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void ShowContent(const std::string& content) {
    if (_desc) _desc->SetText(content);
  }
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_desc", _desc); }
  std::string BindClassName() const override { return "GuideContent"; }

  platform::GTextField* _desc = nullptr;
};

}  // namespace quest
