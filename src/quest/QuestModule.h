// The quest library's start-up: its data nodes join the game agent (preloaded, so that the first
// pushes after login find them) and its dialogs' classes are listed for the dialog registry.
//
//   quest::RegisterQuestModule(core::AgentModule::Game());
//   for (const ui::DialogType& type : quest::QuestDialogTypes()) registry.Add(type);
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace core {
class AgentModule;
}

namespace quest {

void RegisterQuestModule(core::AgentModule& module);
// The completion banners (QuestCompleteTip, RelicCompleteTip) the tutorial overlays (GuideStrong, GuideDialog) and the quest
// screens (QuestDialog, ChapterQuestDialog) and the master screens (MasterDialog, SlbMasterDialog).
std::vector<ui::DialogType> QuestDialogTypes();

}  // namespace quest
