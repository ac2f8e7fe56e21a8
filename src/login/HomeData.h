// The home scene's data node: the current home tab (a SystemUnlockID, the main
// screen by default), every feature entry handler created at its start, their
// configurations loaded one per frame once the idle battle is ready, and their per-frame
// checks (their end of frame is unlock::SysFuncFrameNode's, in every scene). A forced
// asset unload closes the hidden tab screens.
//
//   auto& home = agent.Get<login::HomeData>();     // made on first request
//   login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::Hero);
#pragma once

#include "config/SystemUnlockID.h"
#include "core/AssetUnloadEvent.h"
#include "core/GameDataNode.h"
#include "platform/tasks/Task.h"

namespace login {

class HomeData : public core::GameDataNode {
 public:
  config::SystemUnlockID SysID = config::SystemUnlockID::Main;

  // Creates every feature entry handler: one per SystemUnlock row, then one per id.
  static void TouchAllFuncs();
  // Waits for the idle battle's map, then loads one handler's configuration per frame.
  static platform::Task<> LoadCfgs();
  void OnUnloadEvent(const core::AssetUnloadEvent& e);

  void Start() override;
  void Update() override;

 protected:
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
};

}  // namespace login
