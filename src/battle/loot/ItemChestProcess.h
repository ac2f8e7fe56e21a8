// The lucky chest and the skill cards it throws. A chest at rest opens once:
// it rolls lucky cards, plays its opening, shows them in the card window
// (pausing the battle, unless the player skips the window or auto battle is
// on), throws one skill-card unit per card and dies. A skill-card unit picked
// up gives its hero the card's skill, one level up.
//
//   registry.Set<battle::ItemChestProcess>("ItemChestProcess");
//   registry.Set<battle::ItemSkillCardProcess>("ItemSkillCardProcess");
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/core/Model.h"
#include "battle/core/ProcessOf.h"
#include "battle/core/Processes.h"
#include "platform/engine/Vector.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

namespace battle {

struct SkillCard;

struct ItemChestData final : IProcessConfig {
  float delay = 0.7f;
  float interval = 0.2f;
  float closeDelay = 0.9f;
  // The config is shared by every chest of its row: when the row leaves the
  // sound empty, the first chest that opens fills it with its paramSFX for all.
  mutable std::string sound;
};
void from_json(const nlohmann::json& j, ItemChestData& d);

struct ItemChestBlackBoard final : IProcessBlackboard {
  // The wall's collect system found the chest at rest.
  bool IsOnGround = false;
  bool IsOpend = false;
  // The chest's uid once it opens.
  std::int32_t UID = 0;
};

class ItemChestProcess final : public NpcProcessOf<ItemChestData, ItemChestBlackBoard> {
 public:
  using NpcProcessOf::NpcProcessOf;
  // Ends the chests still opening: their waits give up at the next frame and
  // touch nothing of the battle.
  ~ItemChestProcess() override { lifetime_.Cancel(); }

  // Opens a chest at rest once (the sequence runs on by itself).
  void OnUpdate(NpcEntity& chest, float deltaTime) override;
  // The chest's sequence on the frame loop; it holds the chest's model and
  // uid, so it survives the chest's slot moving.
  platform::Task<> Open(std::int32_t uid, Model model, std::shared_ptr<const ItemChestData> cfg, std::int32_t luckyCount,
                        platform::Vector3 pos);
  // The chest dies, and the collect system removes it.
  void Close(std::int32_t uid);
  // A skill-card unit of `card` at `pos`.
  void CreateCollection(const SkillCard& card, platform::Vector3 pos);

 private:
  platform::CancellationTokenSource lifetime_;
};

// A skill card thrown by a chest: at pick-up its hero (bbValue3) gets skill
// bbValue4 one level up, and the card leaves the cards waiting to be applied.
class ItemSkillCardProcess final : public NpcProcess {
 public:
  using NpcProcess::NpcProcess;
  void OnDestroy(NpcEntity& npc) override;
};

}  // namespace battle
