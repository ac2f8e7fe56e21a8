/*
 * Fills the next free slot of the world's bubble queue; it stops when the slots are full and never
 * removes an entry.
 */
#include "battle/result/MemeHelper.h"

#include "battle/core/Actor.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "config/Meme.h"

namespace battle {

void MemeHelper::Add(BattleWorld& world, MemeType type, const Actor& target, double probability) {
  if (!world.meme || world.meme->showList.empty() || !world.random) return;
  MemeData& data = *world.meme;
  if (data.showCount < 0 || data.showCount >= static_cast<std::int32_t>(data.showList.size())) return;
  // At probability 0.5 a draw of 0.4 goes on and 0.9 stops. The draw is used up even when the type
  // turns out to have no rows, which matters for a repeatable random sequence.
  if (world.random->NextDouble() > probability) return;
  const std::vector<const config::Meme*> rows = world.Tables().GetMemes(static_cast<std::int32_t>(type));
  if (rows.empty()) return;
  const config::Meme* row = rows[static_cast<std::size_t>(world.random->Next(static_cast<std::int32_t>(rows.size())))];
  ShowMemeInfo& info = data.showList[static_cast<std::size_t>(data.showCount)];
  info.tags = target.tags;
  info.type = static_cast<MemeType>(row->Type);
  info.icon = row->Icon;
  info.text = row->Text;
  info.worldPos = target.body.pos;
  info.worldPos.y += target.body.radius;
  data.showCount += 1;
}

}  // namespace battle
