// The battle's sounds and music on top of the view layer: every call goes to
// view::AudioHelper, which honours the player's audio settings and plays
// through the engine's audio sources. A clip the asset catalogue lacks is
// reported once by name (one warning, not one per hit) and not asked for.
// The start-up installs it in the battle scene's services.
//
//   services.audio = std::make_shared<battle::ViewAudio>();
//   world.Audio()->SwitchBGM("bgm_forest", "");
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "battle/core/BattleDisplay.h"

namespace battle {

class ViewAudio final : public IBattleAudio {
 public:
  void PlaySound(std::string_view res, AudioType type, float delay) override;
  void SwitchBGM(std::string_view bgmRes, std::string_view ambientRes) override;

 private:
  // False without an engine, and (with one warning per name) for a clip the catalogue lacks;
  // true for an empty text otherwise.
  bool Playable(std::string_view res);

  std::set<std::string, std::less<>> missing_;
};

}  // namespace battle
