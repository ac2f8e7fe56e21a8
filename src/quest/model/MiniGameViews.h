// What the quest jumps ask of the mini-game screens, which live in a later library: the level
// choice of a mini-game model (row "MiniGameChooseTemplateDialog") and a mini-game's own screen
// (row named by the MiniGame row's UIName). The screens implement these; the quest model finds
// them on the dialogs it opened by row name.
//
//   if (auto* choose = dynamic_cast<quest::IMiniGameChooseTemplate*>(dialog.get())) choose->Assign(7, 70);
#pragma once

#include <cstdint>
#include <functional>

namespace quest {

class IMiniGameChooseTemplate {
 public:
  virtual ~IMiniGameChooseTemplate() = default;
  // The routine run with the chosen level.
  virtual void SetOnGoPack(std::function<void(std::int32_t gameId, std::int32_t level)> onGoPack) = 0;
  virtual void Assign(std::int32_t gameId, std::int32_t awardId) = 0;
};

// A mini-game's entry screen.
class IMiniGameIn {
 public:
  virtual ~IMiniGameIn() = default;
  virtual void Assign(std::int32_t gameId, std::int32_t level) = 0;
};

}  // namespace quest
