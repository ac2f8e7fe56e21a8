// A hero's card on a result screen: the hero's card picture, and the marks of
// the best hero of the fight (its "ismvp" and "line" controllers on page 1).
//
//   battle::RoleCard::Register("ui://GameOver/Unit_RoleCard");
//   if (auto* card = dynamic_cast<battle::RoleCard*>(dialog->GetChild("list_01"))) card->Assgin(icon, true);
#pragma once

#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
class GLoader;
}  // namespace platform

namespace battle {

class RoleCard : public platform::GComponent, public ui::IBindable {
 public:
  // Makes the package item of `url` a RoleCard.
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "RoleCard"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RoleCard"; }

  // Shows the picture; the best hero's card gets both marks.
  void Assgin(const std::string& icon, bool isMvp);

  platform::Controller* ismvp = nullptr;
  platform::Controller* line = nullptr;
  platform::GLoader* roleIcon = nullptr;
};

}  // namespace battle
