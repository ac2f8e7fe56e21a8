// The two per-user choices of the battle screens kept on the device: the speed
// step last chosen ("SpeedBtn") and "skip the chest box for the rest of the
// day" (account + "_ShowBox" holds the server day it was chosen on, so the
// choice lapses at the next server day).
//
//   battle::BattleUIHelper::Init();                       // the battle dialog does it
//   battle::BattleUIHelper::SetNeedShowBox(true);         // from the chest box's check box
//   float speed = modes::BattleHelper::GetSpeedValue(battle::BattleUIHelper::GetSpeedBtnValue());
#pragma once

#include <cstdint>

namespace battle {

class BattleUIHelper {
 public:
  static constexpr const char* SpeedBtn = "SpeedBtn";
  static constexpr const char* ShowBox = "ShowBox";

  static void Init();
  static bool NeedShowBox() { return _NeedShowBox; }
  // A different value is cached and stored; the same one does nothing.
  static void SetNeedShowBox(bool value);
  static void SetShowBoxValue(bool value);
  static bool GetShowBoxValue();
  static void SetSpeedBtnValue(std::int32_t index);
  static std::int32_t GetSpeedBtnValue();

 private:
  static inline bool _NeedShowBox = false;
};

}  // namespace battle
