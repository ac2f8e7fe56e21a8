// What every screen that builds a base world in the base scene shares: the tables the world is
// built from, the camera bounds of the strategy layer or the home area, and the HUD panel on the
// scene's world-space UI panel. The base screen (SLBDialog) and the visit screens
// (SLBVisitorBaseDialog) use them; they are defined beside the base screen (SLBDialog.cpp).
//
//   co_await camp::SLBBaseWorld::LoadTables();
//   camp::SLBBaseWorld::SetBounds(*world, open);
//   panel = camp::SLBBaseWorld::CreateHudPanel(*mgr, world, "[SLBDialog]");
#pragma once

#include <memory>
#include <string>

#include "platform/tasks/Task.h"

namespace camp {

class SLBHudPanel;
class SLBManager;
class SLBWorld;

struct SLBBaseWorld {
  // The building, camp, skin, level, flag, chapter and part tables, then the camp player
  // widget's configuration.
  static platform::Task<> LoadTables();
  // The strategy-layer bounds when slg, else the home bounds; the camera is synchronised
  // without clamping.
  static void SetBounds(SLBWorld& world, bool slg);
  // The component the client parameter SLBHud names, on the manager's world-space UI panel at the
  // scene scale and showing the world; null, with an error line of `who`, when it is no panel.
  static std::shared_ptr<SLBHudPanel> CreateHudPanel(SLBManager& mgr, const std::shared_ptr<SLBWorld>& world,
                                                     const std::string& who);
};

}  // namespace camp
