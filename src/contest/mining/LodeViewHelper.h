// The mining contest's renderers handed to shared screens: the fight record rows (the opponent's
// mine and a tap that attacks his pit, the protection countdown) and the score plate of the
// mining result dialog (the player's power).
//
//   recordDialog->Assign(pbproto::CombatType::Mining, open, &LodeViewHelper::OnRecordValueRender,
//                        &LodeViewHelper::OnTimeRenderRender);
#pragma once

#include <cstdint>
#include <optional>

#include "net/messages/combat.pb.h"
#include "platform/uitk/GObject.h"

namespace platform {
class Controller;
}
namespace widget {
class TimeFieldCountDown;
}

namespace contest {

// The pit of a mine slot that a player holds: mine, slot, pit index and the protection's end.
struct LodeOpponentPit {
  std::int32_t id = 0;
  std::int32_t slot = 0;
  std::int32_t index = 0;
  std::int64_t protectTime = 0;
};

class LodeViewHelper {
 public:
  // The first pit the player holds in each mine slot, the last such slot in LodeData.Infos order
  // winning; none when the player holds no pit.
  static std::optional<LodeOpponentPit> FindPit(const std::string& playerUid);
  // "num3": the opponent's mine name (NULLValue without a pit); its tap attacks that pit unless
  // protected ("LodeInProtect").
  static void OnRecordValueRender(const pbproto::CombatRecordInfo& record, platform::GComponent& view);
  // The protection page while the opponent's pit is protected, and its countdown.
  static void OnTimeRenderRender(const pbproto::CombatRecordInfo& record, widget::TimeFieldCountDown* time,
                                 platform::Controller* protect);
  // "num3": the player's power on the result plate.
  static void OnScoreValueRender(const pbproto::CombatRecordPlayerInfo& playerInfo, platform::GComponent& view);
};

}  // namespace contest
