// The quest model in the program: its nodes join the game agent, its banners the dialog
// registry, and the lower libraries' quest slots (the home screen's quest and seven-day entries,
// the quest records of the season tables, the seven-day red dot, the temple and shared quest
// cells) are answered by QuestHelper. The quest screens' cells (the quest dialog's rows, chests
// and achievement bar, the chapter and skin quest rows, the seven-day bar's nodes) are the
// components of the "Quest" package; the temple achievements' level rows are the "Temple" package's.
//
//   game::InstallQuest();   // once, from the start-up
#pragma once

namespace game {

struct QuestCellUrls {
  static constexpr const char* questItem = "ui://Quest/Unit_QuestItem";
  static constexpr const char* commonQuestItem = "ui://Quest/Unit_CommonQuestItem";
  static constexpr const char* questTopItem = "ui://Quest/Unit_QuestTopItem";
  static constexpr const char* achievementTopBar = "ui://Quest/Unit_AchievementTopBar";
  static constexpr const char* topBarItem = "ui://Quest/Unit_TopBarItem";
  static constexpr const char* templeAchieveItem = "ui://Temple/Unit_AchieveItem";
};

void InstallQuest();

}  // namespace game
