/*
 * Supplies the quest side of start-up: one function adds four quest data nodes to the agent module
 * it is given, the other returns nine dialog classes, each paired with its name. They share no
 * state, and the second only builds the list, so the caller does the registering.
 */
#include "quest/QuestModule.h"

#include "core/AgentModule.h"
#include "quest/QuestCompleteTip.h"
#include "quest/dialogs/MasterDialog.h"
#include "quest/guide/GuideStrong.h"
#include "quest/guide/GuideUIData.h"
#include "quest/model/Day7QuestData.h"
#include "quest/model/QuestData.h"
#include "quest/model/RegionQuestData.h"
#include "quest/ui/ChapterQuestDialog.h"
#include "quest/ui/QuestDialog.h"
#include "quest/ui/TempleAchieveDialog.h"
#include "ui/UIDialogManager.h"

namespace quest {

void RegisterQuestModule(core::AgentModule& module) {
  module.AddNode<QuestData>().AddNode<Day7QuestData>().AddNode<RegionQuestData>().AddNode<GuideUIData>();
}

std::vector<ui::DialogType> QuestDialogTypes() {
  // Built afresh on each call, so a caller may reorder or filter its copy without affecting
  // another caller.
  return {ui::MakeDialogType<QuestCompleteTip>("QuestCompleteTip"),
          ui::MakeDialogType<RelicCompleteTip>("RelicCompleteTip"),
          ui::MakeDialogType<GuideStrong>("GuideStrong"),
          ui::MakeDialogType<GuideDialog>("GuideDialog"),
          ui::MakeDialogType<QuestDialog>("QuestDialog"),
          ui::MakeDialogType<ChapterQuestDialog>("ChapterQuestDialog"),
          ui::MakeDialogType<MasterDialog>("MasterDialog"),
          ui::MakeDialogType<SlbMasterDialog>("SlbMasterDialog"),
          ui::MakeDialogType<TempleAchieveDialog>("TempleAchieveDialog")};
}

}  // namespace quest
