/*
 * Sends each bullet event to the processes in a list through one shared walk, which does the null
 * checks for all five hooks. A hook therefore runs to its end before the next process sees the
 * event.
 */
#include "battle/bullet/BulletProcessUtils.h"

#include "battle/core/Processes.h"

namespace battle {

namespace detail_BulletProcessUtils {
// Index walk with the size read each time: a hook may change the list it runs over.
template <class F>
void Each(const BulletProcessUtils::List* list, F&& f) {
  // A bullet without a list is valid and simply runs nothing.
  if (!list) return;
  // Entries appended by a hook are still visited in this same walk; the vector object itself must
  // stay alive until it ends.
  for (std::size_t i = 0; i < list->size(); ++i) {
    if (BulletProcess* p = (*list)[i]) f(*p);
  }
}
}  // namespace detail_BulletProcessUtils

void BulletProcessUtils::OnStart(const List* list, BulletEntity& bullet, const config::Bullet& config) {
  detail_BulletProcessUtils::Each(list, [&](BulletProcess& p) {
    // The blackboard is filled first so that this process's OnStart can already read it.
    p.GenConfigBlackboard(bullet, config);
    p.OnStart(bullet);
  });
}

void BulletProcessUtils::OnUpdate(const List* list, BulletEntity& bullet, float deltaTime) {
  detail_BulletProcessUtils::Each(list, [&](BulletProcess& p) { p.OnUpdate(bullet, deltaTime); });
}

void BulletProcessUtils::OnDead(const List* list, BulletEntity& bullet) {
  detail_BulletProcessUtils::Each(list, [&](BulletProcess& p) { p.OnDead(bullet); });
}

void BulletProcessUtils::OnHit(const List* list, BulletEntity& bullet, Actor& target) {
  detail_BulletProcessUtils::Each(list, [&](BulletProcess& p) { p.OnHit(bullet, target); });
}

void BulletProcessUtils::OnInterval(const List* list, BulletEntity& bullet) {
  detail_BulletProcessUtils::Each(list, [&](BulletProcess& p) { p.OnInterval(bullet); });
}

}  // namespace battle
