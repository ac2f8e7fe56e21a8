// Runs one bullet-process hook over a bullet's process list, in list order,
// skipping the empty entries that unknown class names leave. (The custom hit
// test a process may offer, IBulletCustomHit, is in core/Processes.h.)
//
//   battle::BulletProcessUtils::OnStart(bullet.processList, bullet, *row);
//   battle::BulletProcessUtils::OnHit(bullet.processList, bullet, enemy.actor);
#pragma once

#include <vector>

#include "battle/core/Processes.h"

namespace config {
class Buff;
class Bullet;
}  // namespace config

namespace battle {

class BulletProcess;
struct Actor;
struct BulletEntity;

class BulletProcessUtils {
 public:
  using List = std::vector<BulletProcess*>;
  // GenConfigBlackboard then OnStart, process by process. The list is walked
  // by index, so a hook that refills the bullet's list (its slot reused) is safe.
  static void OnStart(const List* list, BulletEntity& bullet, const config::Bullet& config);
  static void OnUpdate(const List* list, BulletEntity& bullet, float deltaTime);
  static void OnDead(const List* list, BulletEntity& bullet);
  static void OnHit(const List* list, BulletEntity& bullet, Actor& target);
  static void OnInterval(const List* list, BulletEntity& bullet);

  static void OnStart(const List& list, BulletEntity& bullet, const config::Bullet& config) { OnStart(&list, bullet, config); }
  static void OnUpdate(const List& list, BulletEntity& bullet, float deltaTime) { OnUpdate(&list, bullet, deltaTime); }
  static void OnDead(const List& list, BulletEntity& bullet) { OnDead(&list, bullet); }
  static void OnHit(const List& list, BulletEntity& bullet, Actor& target) { OnHit(&list, bullet, target); }
  static void OnInterval(const List& list, BulletEntity& bullet) { OnInterval(&list, bullet); }
};

}  // namespace battle
