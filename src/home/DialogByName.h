// Opens a dialog by its UITemplate row name as the class registered for that name, for
// the screens of features whose classes live in later libraries (the clan screens, the
// red packet list, the VIP level-up dialog). Nothing without a row (the row look-up logs it).
//
//   home::DialogByName::Open("ClanListDialog").Forget();
#pragma once

#include <memory>
#include <string>

#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace home {

class DialogByName {
 public:
  static platform::Task<std::shared_ptr<ui::UIDialog>> Open(std::string name, ui::UIDialog::Args args = {});
};

}  // namespace home
