/*
 * Keeps the one shared scene that the line-up screens talk to, creating a neutral one on first
 * use.
 */
#include "modes/lineup/IdleScene.h"

namespace modes {

namespace detail_IdleScene {

std::shared_ptr<IdleScene>& Installed() {
  static std::shared_ptr<IdleScene> scene = std::make_shared<IdleScene>();
  return scene;
}

}  // namespace detail_IdleScene

IdleScene& IdleScene::Current() { return *detail_IdleScene::Installed(); }

void IdleScene::Install(std::shared_ptr<IdleScene> scene) {
  // The holder is never left null, so Current can dereference it unchecked.
  detail_IdleScene::Installed() = scene ? std::move(scene) : std::make_shared<IdleScene>();
}

platform::Task<> IdleScene::WaitWorld() { co_return; }

}  // namespace modes
