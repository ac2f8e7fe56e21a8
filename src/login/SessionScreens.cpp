/*
 * Forwards the session's requests to the dialog framework and the scene helper. Install puts one
 * object of each class into net::SessionHooks; neither keeps state of its own. Calls that open a
 * dialog or switch the scene start a task and return, so the caller cannot count on the result
 * being there yet, whereas LoadCommons hands its task back to be awaited.
 */
#include "login/SessionScreens.h"

#include <memory>
#include <string>
#include <utility>

#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "net/messages/player.pb.h"
#include "platform/uitk/Stage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace login {

namespace detail_SessionScreens {
constexpr const char* kNetworkMask = "NetworkMaskDialog";

platform::Task<> OpenByName(std::string name) {
  // name is an owned string because the coroutine may run on after its caller's string_view has
  // expired. A name without a configuration opens nothing.
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  if (config.DialogName.empty()) co_return;
  co_await ui::UIDialogManager::Instance().Open(std::move(config), ui::UIDialog::Args{});
}
}  // namespace detail_SessionScreens

// Returns without waiting for the player; the answer comes through onOk or onCancel, which are
// moved out of the request into the box.
void SessionScreens::ShowMessageBox(net::MessageBoxRequest request) {
  if (request.topLayer) {
    ui::UIHelper::ShowMsgDialogTopLayer(std::move(request.titleStyle), std::move(request.text), std::move(request.onOk),
                                        std::move(request.onCancel))
        .Forget();
  } else {
    ui::UIHelper::ShowMsgDialog(std::move(request.titleStyle), std::move(request.text), std::move(request.onOk),
                                std::move(request.onCancel))
        .Forget();
  }
}

void SessionScreens::ShowTip(std::string_view text) { ui::UIHelper::ShowTip(std::string(text)).Forget(); }

void SessionScreens::ShowRollingTip(const pbproto::SystemTipNotify& notify) {
  // The rolling notice belongs to the events' screens; until its row exists the notice is logged.
  if (!ui::UITemplateSource::Find("ReportDialog")) {
    core::Log::Info("[Session] RollingTip: " + notify.content);
    return;
  }
  ui::UIHelper::ShowRollingTip(notify).Forget();
}

void SessionScreens::OpenNetworkMask() {
  // The mask belongs to the player-state screens; without its row the relogin runs unmasked.
  if (!ui::UITemplateSource::Find(detail_SessionScreens::kNetworkMask)) return;
  detail_SessionScreens::OpenByName(detail_SessionScreens::kNetworkMask).Forget();
}

// Tests for the same row as OpenNetworkMask, so without it both do nothing and the pair stays
// balanced.
void SessionScreens::CloseNetworkMask() {
  if (!ui::UITemplateSource::Find(detail_SessionScreens::kNetworkMask)) return;
  ui::UIHelper::CloseDialog(detail_SessionScreens::kNetworkMask);
}

bool SessionScreens::IsDialogOpen(std::string_view name) {
  // A screen whose open is still under way counts: its packages may take frames to load.
  return ui::UIDialogManager::Instance().IsOpeningOrOpend(name);
}

void SessionScreens::OpenDialog(std::string_view name) { detail_SessionScreens::OpenByName(std::string(name)).Forget(); }

void SessionScreens::EnableStageInput() { platform::Stage::Inst().SetTouchable(true); }

std::string SessionScreens::SystemTip(std::string_view key) { return ui::UITextSource::GetStr(key); }

platform::Task<> SessionScreens::LoadCommons(bool isBootStage) { co_await ui::UIHelper::LoadCommons(isBootStage); }

void SessionScreens::ClearPackageReplacements() { ui::UIPkgReplaceHelper::Clear(); }

// Both hooks are set together; PickServer, for one, asks Game() whether the boot scene is current.
void SessionScreens::Install() {
  net::SessionHooks::SetUi(std::make_shared<SessionScreens>());
  net::SessionHooks::SetGame(std::make_shared<SessionScenes>());
}

bool SessionScenes::IsBootScene() { return core::ISceneHelper::Current().InScene(core::SceneType::Boot); }

// This just starts the switch: the boot scene need not be current on return, unlike after the
// awaited switch in PickServer.
void SessionScenes::SwitchToBootScene() { core::ISceneHelper::Current().SwitchScene(core::SceneType::Boot).Forget(); }

void SessionScenes::EnterHome() {
  core::Log::Info("[Session] EnterHome");
  core::ISceneHelper::Current().EnterHomeScene().Forget();
}

}  // namespace login
