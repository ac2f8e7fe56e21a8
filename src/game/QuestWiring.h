// The quest model in the program: its nodes join the game agent, its banners the dialog
// registry, and the lower libraries' quest slots (the home screen's quest and seven-day entries,
// the quest records of the season tables, the seven-day red dot, the temple and shared quest
// cells) are answered by QuestHelper.
//
//   game::InstallQuest();   // once, from the start-up
#pragma once

namespace game {

void InstallQuest();

}  // namespace game
