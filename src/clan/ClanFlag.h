// A clan's or an alliance's flag, shown from its decoration value. A value that is a UI address
// ("ui://...") is the flag's picture, put into the component's "icon" loader; any other value (the
// empty one included) clears the picture.
//
//   auto flag = ui::UIObjectWrap<platform::GComponent>::Create<clan::ClanFlag>(component);
//   flag->Assign(rank.Decoration);
#pragma once

#include <string>

#include "ui/UIObjectWrap.h"

namespace platform {
class GLoader;
}

namespace clan {

class ClanFlag : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ClanFlag"; }
  void Assign(const std::string& decoration);
  const std::string& Decoration() const { return _decoration; }

  platform::GLoader* _icon = nullptr;

 private:
  std::string _decoration;
};

}  // namespace clan
