// The reward road's node: every ItemShowNotify lands here. It keeps the latest push (its
// entries, show type and one new mark per entry) and the entries of every push of the current
// frame, and turns the general show types into what the player sees: the shared reward dialog,
// the ten-draw results, the new-hero and new-relic notices, the treasure dig's collected
// results, and one tip per entry of the 2048 game. The clan discount (7) and the turntable (13)
// are left to their own features entirely. The one-shot draw settings (isWaitDrawAni,
// OtherSetDrawWaitTimeMilliseconds) are written by the draw screens before they send a draw.
//
//   auto& shown = agent.Get<item::ItemShowData>();
//   shown.isWaitDrawAni = !skipAnimation;                 // before the draw request
//   if (shown.IsDirty(item::ItemShowDataFlag::NewHero) && shown.isNewRed) ShowHeroDot();
//
// Each dialog opener works on its own copy of the push's rewards: a later push never empties
// a dialog that is still waiting to open.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/item.pb.h"
#include "platform/tasks/Task.h"

namespace item {

enum class ItemShowDataFlag : std::int32_t { None = 0, NewHero = 1 };

// What the reward road needs of the features built after the item rules, filled at start-up.
// An empty slot gives the neutral answer: no draw pool, nothing ever owned or new, no dialog,
// an empty dig collection.
struct ItemShowServices {
  // DrawCardHelper.CurrentPool and PoolCount of the latest draw request.
  std::function<std::int32_t()> currentPool;
  std::function<std::int32_t()> poolCount;
  // HomeHeroHelper.IsEverOwned(heroId).
  std::function<bool(std::int32_t heroId)> heroEverOwned;
  // The relic node holds a record of the relic whose star is negative (not yet obtained).
  std::function<bool(std::int32_t relicId)> relicNotObtained;
  // Opens NewHeroDialog / NewRelicDialog and assigns the item id (not awaited).
  std::function<void(std::int32_t itemId)> openNewHeroDialog;
  std::function<void(std::int32_t itemId)> openNewRelicDialog;
  // Opens TenGoodsDialog and assigns (reward count, draws in the request) (not awaited).
  std::function<void(std::int32_t count, std::int32_t poolCount)> openTenGoodsDialog;
  // DigTreasureData: adds to the auto dig's reward list (completing its wait), reads and clears it.
  std::function<void(const std::vector<pbproto::ItemShowInfo>& infos)> addAutoDigItems;
  std::function<std::vector<pbproto::ItemShowInfo>()> autoDigItems;
  std::function<void()> clearAutoDigItems;

  static ItemShowServices& Get();
  static void Reset() { Get() = ItemShowServices{}; }
};

class ItemShowData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using GameDataNode::SetDirty;

  void OnItemShowNotify(const pbproto::ItemShowNotify& notify);
  // The reward dialog calls this when the player dismisses it.
  void ClearLastShowInfos() { LastShowInfos.clear(); }
  // Clears the new-hero dot (the line-up screen, once the hero is seen).
  void ClearNewRed();

  // OtherSetDrawWaitTimeMilliseconds when set (above 0), else the client parameter.
  std::int32_t RealDrawWaitTime() const;
  void SetNextAutoDigAction(std::function<void()> action) { _nextAutoDigAction = std::move(action); }
  bool ActionActive() const { return static_cast<bool>(_nextAutoDigAction); }
  // Marks each entry of LastShowInfos new or not; with quickOpenNewHeroDialog each new hero or
  // relic gets its notice after WaitTime milliseconds (each its own, not queued).
  void SetIsNew(bool quickOpenNewHeroDialog, std::int32_t WaitTime);
  // After the delay: the notice (the relic's only with AutoBattle unlocked); true when opened.
  static platform::Task<bool> ShowHeroShowDialog(std::int32_t itemId, std::int32_t WaitTime);
  static platform::Task<bool> ShowRelicShowDialog(std::int32_t itemId, std::int32_t WaitTime);

  // Treasure digging is in its auto-dig mode (its rewards then show in its own
  // result); filled by the treasure-digging feature. Empty: not auto-digging.
  static inline std::function<bool()> treasureAutoDig;

  std::vector<pbproto::ItemShowInfo> ShowInfosCaches;
  std::vector<pbproto::ItemShowInfo> LastShowInfos;
  pbproto::ItemShowType ShowType = pbproto::ItemShowType::ItemShowNone;
  std::vector<bool> IsNew;
  bool isNewRed = false;
  bool isWaitDrawAni = true;
  std::int32_t OtherSetDrawWaitTimeMilliseconds = 0;
  std::function<void()> _nextAutoDigAction;

 protected:
  void OnClearDirty() override;

 private:
  void OpenGetRewardDialog();
  void OpenWaitGetRewardDialog();
  void OpenGetTenGoodsDialog();
  void ShowAutoDigResult();
  void ShowGame2048Tips(const std::vector<pbproto::ItemShowInfo>& infos);
  void OnTreasure(const std::vector<pbproto::ItemShowInfo>& infos);
};

}  // namespace item
