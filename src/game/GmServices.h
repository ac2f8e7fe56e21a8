// What the GM console pages need of subsystems that come later in the build
// (replay combat, the idle scene, asset unloading, the battle, the table
// queries of the pickers, two debugging switches). Each library fills its slot
// at start-up; an empty slot makes its button do nothing and its picker empty.
//
//   game::GmServices::Get().commandTestCombat = [] { replay::CombatHelper::CommandTestCombat(); };
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

struct GmServices {
  // CombatHelper: show the combat the server sends back / ask for a test combat.
  std::function<void()> commandTestCombat;
  std::function<void(int combatType, int map)> requestTestCombat;
  // IdleHelper.ResetMapRes: the idle scene behind the main screen shows this background.
  std::function<void(const std::string& tileRes)> resetMapRes;
  // AssetHelper.TryUnload.
  std::function<void(bool force)> tryUnload;
  // The pickers' lists: ItemTable.CommandItemIds, SectionTable.GetCommondIDs, MapTable.GetAllTileRes.
  std::function<std::vector<int>()> commandItemIds;
  std::function<std::vector<int>()> sectionIds;
  std::function<std::vector<std::string>()> tileRes;
  // The item's display name (Tables.Item.Get(id).Name); "" for none.
  std::function<std::string(int id)> itemName;
  // NetPacketDefine.EnableEditorSendLog / EnableEditorRecvLog, and the UI toolkit's touch-hit debugging.
  bool netSendLog = false;
  bool netRecvLog = false;
  bool touchHitDebug = false;

  static GmServices& Get();
  static void Reset();
};

}  // namespace game
