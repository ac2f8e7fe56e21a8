/*
 * Remembers one battle type per logged-in user in local storage behind a cached copy, and turns
 * the idle camera on and off from a bit mask of the screens that want it.
 */
#include "home/idle/IdleNode.h"

#include "battle/core/BattleInitData.h"
#include "core/GameAgentBase.h"
#include "core/LocalStorage.h"
#include "net/LoginHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "view/scene/CameraManager.h"

namespace home {

std::string IdleNode::BattleTypeKey() { return "CHAPTER_TYPE_" + net::LoginHelper::GetPlayerUID(); }

std::int32_t IdleNode::GetBattleType(bool force) {
  if (force) _battleType = player::UserLocalStorageHelper::GetInt(BattleTypeKey(), 1);
  return _battleType;
}

void IdleNode::SetBattleType(std::int32_t battleType) {
  _battleType = battleType;
  player::UserLocalStorageHelper::SetInt(BattleTypeKey(), battleType, core::DataValidityType::Permanent);
}

void IdleNode::SetGameVisible(IdleVisibleTag tag, bool visible) {
  const auto bit = static_cast<std::int32_t>(tag);
  // One bit per screen: with MainDialog (1) and GroupDialog (2) both set the mask is 3, and
  // clearing 1 leaves 2, so the camera stays enabled.
  _visibleTag = visible ? (_visibleTag | bit) : (_visibleTag & ~bit);
  if (view::ICameraHolder* camera = view::CameraManager::Instance().GetCamera("idle")) camera->SetEnabled(_visibleTag != 0);
}

void IdleNode::ResetNode() {
  initData.reset();
  world = nullptr;
  errorCode = None;
  isPause = false;
  disrenderIfPause = true;
  _visibleTag = 0;
}

}  // namespace home
