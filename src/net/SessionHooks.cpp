/*
 * Keeps one shared pointer per interface in a single process-wide set of slots. A getter fills an
 * empty slot with the interface's own neutral implementation and returns a reference into it; a
 * setter replaces the pointer, and null makes the next getter start afresh. A reference lives only
 * as long as something owns the implementation, so fetch it again after a setter or Reset.
 */
#include "net/SessionHooks.h"

#include "core/Log.h"
#include "net/messages/player.pb.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"

namespace net {

namespace detail_SessionHooks {
struct Slots {
  std::shared_ptr<ISessionPlatform> platform;
  std::shared_ptr<ISessionUi> ui;
  std::shared_ptr<ISessionGame> game;
  std::shared_ptr<ISessionPlayer> player;
};
// Made on first use, so hooks may be set even during static initialization.
Slots& TheSlots() {
  static Slots slots;
  return slots;
}
// Creates the interface class itself, so its virtual methods must all have bodies: a pure virtual
// one would stop this from compiling.
template <class T>
T& Or(std::shared_ptr<T>& slot) {
  if (!slot) slot = std::make_shared<T>();
  return *slot;
}
}  // namespace detail_SessionHooks

// Only logs: neither onOk nor onCancel runs, so a flow waiting for an answer does not go on.
void ISessionUi::ShowMessageBox(MessageBoxRequest request) {
  core::Log::Info([&] { return "[Session] MessageBox: " + request.text; });
}
void ISessionUi::ShowTip(std::string_view text) {
  core::Log::Info([&] { return "[Session] Tip: " + std::string(text); });
}
void ISessionUi::ShowRollingTip(const pbproto::SystemTipNotify& notify) {
  core::Log::Info([&] { return "[Session] RollingTip: " + notify.content; });
}

void ISessionGame::SwitchToBootScene() {
  if (platform::Application::IsPlaying()) platform::SceneManager::LoadScene("Boot");
}
// Completes without loading anything, so awaiting it does not hold up a headless login.
platform::Task<> ISessionUi::LoadCommons(bool isBootStage) { co_return; }
void ISessionGame::EnterHome() { core::Log::Info("[Session] EnterHome"); }

ISessionPlatform& SessionHooks::Platform() { return detail_SessionHooks::Or(detail_SessionHooks::TheSlots().platform); }
ISessionUi& SessionHooks::Ui() { return detail_SessionHooks::Or(detail_SessionHooks::TheSlots().ui); }
ISessionGame& SessionHooks::Game() { return detail_SessionHooks::Or(detail_SessionHooks::TheSlots().game); }
ISessionPlayer& SessionHooks::Player() { return detail_SessionHooks::Or(detail_SessionHooks::TheSlots().player); }
void SessionHooks::SetPlatform(std::shared_ptr<ISessionPlatform> p) { detail_SessionHooks::TheSlots().platform = std::move(p); }
void SessionHooks::SetUi(std::shared_ptr<ISessionUi> ui) { detail_SessionHooks::TheSlots().ui = std::move(ui); }
void SessionHooks::SetGame(std::shared_ptr<ISessionGame> game) { detail_SessionHooks::TheSlots().game = std::move(game); }
void SessionHooks::SetPlayer(std::shared_ptr<ISessionPlayer> player) {
  detail_SessionHooks::TheSlots().player = std::move(player);
}
void SessionHooks::Reset() { detail_SessionHooks::TheSlots() = {}; }

}  // namespace net
