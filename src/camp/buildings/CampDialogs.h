// Opens the camp's dialogs by their UITemplate row name as the class registered for
// that name, so that the camp rules need no class of the screens built on them;
// camp dialogs take one boxed int (a camp id or a queue id), or any other opening
// argument, or none. Nothing opens without a row (the row look-up logs it).
//
//   camp::CampDialogs::Open("SlgUpgradeTipDialog", 10101).Forget();
//   camp::CampDialogs::Open("CampDecorateDialog").Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace camp {

class CampDialogs {
 public:
  static platform::Task<std::shared_ptr<ui::UIDialog>> Open(std::string name, std::int32_t arg);
  static platform::Task<std::shared_ptr<ui::UIDialog>> Open(std::string name, ui::UIDialog::Args args = {});
};

}  // namespace camp
