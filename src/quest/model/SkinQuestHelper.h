// The skin quests of the player's mini-game model (MiniGameModelAward.QuestList of the model in
// the player value PlayerValuePlayerModel).
//
//   if (quest::SkinQuestHelper::IsQuestFinish()) HideRedDot();
#pragma once

namespace quest {

class SkinQuestHelper {
 public:
  // Every sent skin quest is complete or claimed (true without a row for the model).
  static bool IsQuestFinish();
};

}  // namespace quest
