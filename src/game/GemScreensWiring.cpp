#include "game/GemScreensWiring.h"

#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "gear/gems/GemData.h"
#include "gear/gems/ui/GemInheritResultDialog.h"
#include "gear/gems/ui/GemNoticeDialog.h"
#include "gear/gems/ui/GemScreens.h"

namespace game {

void InstallGemScreens() {
  gear::RegisterGemScreenWidgets();
  for (ui::DialogType& type : gear::GemDialogTypes()) DialogRegistry::Add(std::move(type));
  gear::GemData::onGradeUp = [](const std::string& uid, bool success) {
    if (!success) {
      gear::OpenGemStoneNoticeDialog(false, {});
      return;
    }
    if (core::GameAgent* agent = core::GameAgent::Default()) gear::OpenStageUpSuccessDialog(*agent, uid);
  };
}

}  // namespace game
