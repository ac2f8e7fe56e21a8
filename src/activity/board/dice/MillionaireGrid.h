// One cell of the dice board: its row (the kind, the award per quality, the picture or model), the
// server's state of it (quality levels gained and experience toward the next), and what the board
// shows on it: the award and count or the NPC, the experience bar and its rank, the path mark of the
// current move, the arrival animation and the upgrade and experience effects.
//
//   cell->SetConfig(row);              // once, when the board builds its cells
//   cell->Assign(MillionaireHelper::GetGridInfo(cell->ID()));
//   cell->SetStep(1);                  // on the path of the move
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/ServerNumber.h"
#include "net/messages/millionaire.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace config {
class ActivityMillionaire;
}
namespace platform {
class Controller;
}

namespace activity {

class MillionaireGrid : public platform::GButton, public ui::IBindable {
 public:
  // How long an upgrade or experience effect shows.
  static constexpr double kVfxSeconds = 3;

  using GButton::GButton;
  // Makes `url` (a package's cell item) create this class.
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MillionaireGrid"; }
  const char* TypeName() const override { return "MillionaireGrid"; }

  // Keeps the row (its quality as the start), passes taps on the model on to the cell, refreshes.
  void SetConfig(const config::ActivityMillionaire& config);
  // The server's state of the cell; null keeps what the cell shows.
  void Assign(const pbproto::MillionaireInfo* info);
  void Refresh();
  void SetStep(std::int32_t value);
  // The hero ended a move here: the model's "die" once and the row's sound (a picture: nothing).
  void PlayArrive();
  // The hero leaves: a cell once arrived at brings its model back ("appear", then "idle").
  void OnLevelGrid();
  // The upgrade effect (vfx1) and the experience effect (vfx2), each shown for kVfxSeconds.
  void PlayVFX();
  void PlayVFX2();

  std::int32_t ID() const;
  const config::ActivityMillionaire* Config() const { return config; }
  std::int32_t Quality() const { return core::ServerNumber::HeldSum(initQuality, extraQuality); }
  std::int32_t Exp() const { return info ? info->Exp : 0; }
  std::int32_t ExtraQuality() const { return extraQuality; }
  // The row's kind (MillionaireGridType); 0 before a row.
  std::int32_t Kind() const;

  platform::GLoader* icon = nullptr;
  platform::GProgressBar* bar = nullptr;
  platform::Controller* rank = nullptr;
  platform::GLoader3D* loader = nullptr;
  platform::Controller* type = nullptr;
  platform::GTextField* num = nullptr;
  platform::GTextField* npcName = nullptr;
  platform::Controller* step = nullptr;
  platform::Controller* iconType = nullptr;
  platform::GLoader3D* vfx1 = nullptr;
  platform::GLoader3D* vfx2 = nullptr;

  const config::ActivityMillionaire* config = nullptr;
  std::optional<pbproto::MillionaireInfo> info;
  float percent = 0;
  std::int32_t initQuality = 0;
  std::int32_t extraQuality = 0;
  bool goalArrived = false;
  bool uiIcon = false;
  // Effects shown so far (vfx1, vfx2), for the board's checks.
  int vfxPlays = 0;
  int vfx2Plays = 0;

 private:
  void ShowFor(platform::GLoader3D* vfx);
};

}  // namespace activity
