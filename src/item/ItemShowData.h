// The reward road's node: every ItemShowNotify lands here. It keeps the latest push (its
// entries, show type and one new mark per entry) and the entries of every push of the current
// frame, and turns the general show types into what the player is to see: the shared reward
// dialog, the ten-draw results, the new-hero and new-relic notices, the treasure dig's collected
// results, and one tip per entry of the 2048 game, each kept in Openings until ItemShowPresenter
// opens it in the frame's late step. The clan discount (7) and the turntable (13) are left to
// their own features entirely. The one-shot draw settings (isWaitDrawAni,
// OtherSetDrawWaitTimeMilliseconds) are written by the draw screens before they send a draw.
//
//   auto& shown = agent.Get<item::ItemShowData>();
//   shown.isWaitDrawAni = !skipAnimation;                 // before the draw request
//   if (shown.IsDirty(item::ItemShowDataFlag::NewHero) && shown.isNewRed) ShowHeroDot();
//
// Each opening holds its own copy of the push's rewards: a later push never empties a dialog
// that is still waiting to open.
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

// One opening a push asked for, kept in ItemShowData::Openings until ItemShowPresenter starts it
// in the frame's late step. Its wait and counts are read when the push is handled: the push
// itself resets the draw screen's settings (isWaitDrawAni, the draw wait time) they come from.
struct ItemShowOpening {
  enum class Kind : std::int32_t {
    Rewards,        // the shared reward dialog after waitMs
    TenGoods,       // the ten-draw results after waitMs, unless they are shown already
    NewHero,        // the new-hero notice of itemId after waitMs
    NewRelic,       // the new-relic notice of itemId after waitMs (with AutoBattle unlocked)
    AutoDigResult,  // the treasure dig's collected rewards; closing empties the collection
    Game2048Tips,   // one tip per entry
  };
  Kind kind = Kind::Rewards;
  std::int32_t waitMs = 0;
  std::vector<pbproto::ItemShowInfo> rewards;
  std::int32_t itemId = 0;
  // TenGoods: the rewards of the push and the draws of the request.
  std::int32_t count = 0;
  std::int32_t poolCount = 0;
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
  // relic gets its notice after WaitTime milliseconds (each its own opening, not queued).
  void SetIsNew(bool quickOpenNewHeroDialog, std::int32_t WaitTime);
  // After the delay: the notice (the relic's only with AutoBattle unlocked); true when opened.
  // ItemShowPresenter starts them.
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
  // What this frame's pushes asked to show, in their order; taken by ItemShowPresenter in the
  // frame's late step (and dropped at the frame's end when nothing took them).
  std::vector<ItemShowOpening> Openings;

 protected:
  void OnClearDirty() override;

 private:
  void OnTreasure(const std::vector<pbproto::ItemShowInfo>& infos);
};

}  // namespace item
