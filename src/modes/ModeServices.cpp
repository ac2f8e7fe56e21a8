/*
 * Holds the one shared set of service slots and shows tips through it: a filled showTip slot takes
 * over the call, otherwise UIHelper shows the tip.
 */
#include "modes/ModeServices.h"

#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace modes {

ModeServices& ModeServices::Get() {
  static ModeServices services;
  return services;
}

void ModeServices::ShowTip(const std::string& key, const std::vector<std::string>& args) {
  if (const auto& show = Get().showTip) {
    show(key, args);
    return;
  }
  if (args.empty()) {
    ui::UIHelper::ShowTipWithKey(key);
    return;
  }
  ui::UIHelper::ShowTip(player::UITextHelper::GetStr(key, args[0])).Forget();
}

}  // namespace modes
