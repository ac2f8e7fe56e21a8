// Jumps to screens by SystemJump id, loading the jump rows first when nothing has yet:
// every condition must be unlocked (the first locked one shows its lock message), the
// pre-order entries of the current scene open first, one a frame, then the row's feature
// entry or its dialog, which gets the row's jump index when it takes one. Also opens the
// item source dialog.
//
//   item::SystemJumpHelper::Jump(agent, 21).Forget();
//   class ShopDialog : public ui::UIDialog, public item::IJumpIndexDialog { void JumpIndex(const std::string&) override; };
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace core {
class GameAgentBase;
}
namespace config {
class SystemJump;
enum class SystemUnlockID : std::int32_t;
}  // namespace config

namespace item {

// Dialogs that a jump can open on a tab, page or element named by a text index.
class IJumpIndexDialog {
 public:
  virtual ~IJumpIndexDialog() = default;
  virtual void JumpIndex(const std::string& index) = 0;
};

class SystemJumpHelper {
 public:
  // The dialog the row opened; null for a missing row, a locked condition, a
  // feature entry, or a dialog name without a UITemplate row.
  static platform::Task<std::shared_ptr<ui::UIDialog>> Jump(core::GameAgentBase& agent, std::int32_t sysJumpID);
  static platform::Task<std::shared_ptr<ui::UIDialog>> Jump(core::GameAgentBase& agent, const config::SystemJump* jumpConfig);
  // Opens the feature entry of the id as a tap on its button would.
  static void OpenDialog(config::SystemUnlockID id, ui::UIDialog::Args arg);
  // The item source dialog of the item (target 0: none).
  static platform::Task<std::shared_ptr<ui::UIDialog>> OpenItemSourceDialog(core::GameAgentBase& agent, std::int32_t itemID,
                                                                            std::int64_t target);
  // The resource-use dialog for the resource, toward the target.
  static platform::Task<std::shared_ptr<ui::UIDialog>> OpenPropsUseDialog(std::int32_t resId, std::int64_t target);
};

}  // namespace item
