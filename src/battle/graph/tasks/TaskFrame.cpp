/*
 * Turns a bullet uid into its list entry: the uid's kind selects the list, its index or instance
 * number selects one candidate, and a final validity check decides between that entry and null.
 */
#include "battle/graph/tasks/TaskFrame.h"

#include "battle/core/BulletEntity.h"

namespace battle::tasks {

BulletEntity* TaskBullet(BattleWorld& world, std::int32_t uid) {
  const UID id(uid);
  core::RefStructList<BulletEntity>* list = nullptr;
  if (id.GetIDType() == IDType::HeroBullet) list = &world.heroBulletList;
  if (id.GetIDType() == IDType::EnemyBullet) list = &world.enemyBulletList;
  if (!list || uid < 0) return nullptr;
  BulletEntity* entry = nullptr;
  const int slot = id.Index();
  if (slot < list->Count()) {
    entry = &list->Ref(slot);
  } else {
    for (int i = 0; i < list->Count() && !entry; ++i) {
      if (list->Ref(i).uid.Ins() == id.Ins()) entry = &list->Ref(i);
    }
  }
  // Checked on both paths, because a slot may meanwhile hold another bullet.
  return entry && ActorHelper::CheckValid(*entry, id) ? entry : nullptr;
}

}  // namespace battle::tasks
