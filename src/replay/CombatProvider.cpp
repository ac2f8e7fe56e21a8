/*
 * Brings a replay to the combat scene: entering loads the tables, puts the provider in one static
 * queue and adds the scene if it is not there yet. Providers leave the queue oldest first, and
 * each one taken frees a place under the limit. A round's notice carries the callback in its
 * dispose handler, so the fight goes on when the notice closes.
 */
#include "replay/CombatProvider.h"

#include <utility>

#include "config/CombatActionTable.h"
#include "config/CombatBuffTable.h"
#include "config/CombatBulletTable.h"
#include "config/CombatMapTable.h"
#include "config/CombatNpcTable.h"
#include "config/CombatSkillTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "replay/CombatViews.h"
#include "ui/UIDialog.h"
#include "ui/UIHelper.h"
#include "view/scene/SceneHelper.h"

namespace replay {

namespace detail_CombatProvider {

platform::Task<> OpenNotice(std::int32_t type, std::function<void()> callBack) {
  std::shared_ptr<ui::UIDialog> dialog = co_await OpenCombatView("BattleNoticeDialog");
  auto* notice = dynamic_cast<IBattleNoticeView*>(dialog.get());
  if (!notice) {
    // Without its notice the round starts at once.
    core::Log::Warn("[Combat] the battle notice did not open");
    if (callBack) callBack();
    co_return;
  }
  // The handler set before is moved out and called first, so adding the callback does not cut it
  // off.
  auto previous = std::move(dialog->OnDispose);
  dialog->OnDispose = [previous, callBack](ui::UIDialog& d) {
    if (previous) previous(d);
    if (callBack) callBack();
  };
  notice->Assign(type);
}

}  // namespace detail_CombatProvider

platform::Task<> CombatProvider::Enter() {
  // Keeps the provider alive while the tables load, even if the caller lets go of it. The provider
  // must be owned by a shared_ptr, or shared_from_this throws.
  std::shared_ptr<CombatProvider> self = shared_from_this();
  co_await data::TableHelper::LoadTable<config::CombatBuffTable, config::CombatBulletTable, config::CombatMapTable,
                                        config::CombatNpcTable, config::CombatSkillTable, config::CombatActionTable>();
  CombatTransition::Transition(self);
}

void CombatProvider::Exit() {
  view::SceneHelper::RemoveScene(core::SceneType::Combat);
  ui::UIHelper::CloseDialog("CombatDialog");
}

void CombatProvider::Beginning(std::function<void()> callBack) { ShowNotice(BattleNoticeType::BattleStart, std::move(callBack)); }

void CombatProvider::ShowNotice(std::int32_t noticeType, std::function<void()> callBack) {
  detail_CombatProvider::OpenNotice(noticeType, std::move(callBack)).Forget();
}

// Created on first use and shared by the whole program. Nothing here locks it, so its users must
// stay on one thread.
std::deque<std::shared_ptr<CombatProvider>>& CombatTransition::Providers() {
  static std::deque<std::shared_ptr<CombatProvider>> queue;
  return queue;
}

void CombatTransition::Transition(std::shared_ptr<CombatProvider> provider) {
  if (!provider) return;
  Enqueue(std::move(provider));
  // Runs even when Enqueue refused the provider, since the ones already waiting need the scene as
  // well.
  if (!view::SceneHelper::HasScene(core::SceneType::Combat, true)) view::SceneHelper::AddScene(core::SceneType::Combat);
}

bool CombatTransition::Enqueue(std::shared_ptr<CombatProvider> provider) {
  if (!provider) return false;
  // Tested before the push, so the size stays at 8 or below and a ninth provider is refused.
  if (Providers().size() >= kMaxWaiting) {
    core::Log::Error("[Combat] " + std::to_string(Providers().size()) +
                     " combats already wait for the combat scene: the next one is dropped");
    return false;
  }
  Providers().push_back(std::move(provider));
  return true;
}

std::shared_ptr<CombatProvider> CombatTransition::TakeProvider() {
  if (Providers().empty()) return nullptr;
  std::shared_ptr<CombatProvider> provider = std::move(Providers().front());
  Providers().pop_front();
  return provider;
}

}  // namespace replay
