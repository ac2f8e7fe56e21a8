// Drag and drop of players onto the seats of the central castle's appointment
// screen. The screen hands over its floating card, its list of title rows and
// its search panel; a drag from a seat fills the floating card with the player
// and follows the touch; the drop finds the player card under the touch in the
// title rows (a later row's hit wins) and asks the server for that seat, unless
// the player is the lord, or the drop falls on the search panel (below its top
// 50 units), which cancels it.
//
//   worldmap::SlgCommendationUIDragManager drag;
//   drag.SetDragItemUI(floatingCard);  drag.SetList(titleList);  drag.SetDialogUI(searchPanel);
//   drag.StartDrag(player, nobility, index, touchId, [] { RefreshSeats(); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Vector.h"

namespace pbproto {
class NobilityPlayerInfo;
}

namespace platform {
class GComponent;
class GList;
class GObject;
}  // namespace platform

namespace worldmap {

// A seat card of the appointment screen (the floating card is one too).
class ISlgCommendationCard {
 public:
  virtual ~ISlgCommendationCard() = default;
  // The card's (title, seat index).
  virtual std::pair<std::int32_t, std::int32_t> GetNobility() const = 0;
  virtual void SetNobilityInfo(std::int32_t nobilityID, std::int32_t index) = 0;
  // Shows the player with the seat the drag started from.
  virtual void TempAssign(const pbproto::NobilityPlayerInfo& info, std::int32_t nobilityID, std::int32_t index) = 0;
  // The player shown, or none.
  virtual const pbproto::NobilityPlayerInfo* PlayerInfo() const = 0;
  // A card that a player may be dropped on (an empty cell of the row is not).
  virtual bool IsPlayerCard() const = 0;
};

// One title row of the list: its seat cards.
class ISlgNobilityRow {
 public:
  virtual ~ISlgNobilityRow() = default;
  virtual platform::GList* ListMember() const = 0;
};

class SlgCommendationUIDragManager {
 public:
  SlgCommendationUIDragManager() = default;
  // Takes its handlers off the floating card.
  ~SlgCommendationUIDragManager();
  SlgCommendationUIDragManager(const SlgCommendationUIDragManager&) = delete;
  SlgCommendationUIDragManager& operator=(const SlgCommendationUIDragManager&) = delete;

  // The floating card (also an ISlgCommendationCard); made draggable, with the drag handlers.
  void SetDragItemUI(std::shared_ptr<platform::GObject> item);
  void SetList(std::shared_ptr<platform::GComponent> list) { _list = list; }
  void SetDialogUI(std::shared_ptr<platform::GObject> panel) { _panel = panel; }

  // Fills the floating card with the player and the seat dragged from and starts dragging it.
  void StartDrag(const pbproto::NobilityPlayerInfo& playerInfo, std::int32_t nobility, std::int32_t index, int touchID,
                 std::function<void()> endCallback);

  // The drop at a screen point; `callBack` gets the target seat before the request goes out.
  void OnDragEndCall(platform::Vector2 globalPos, const std::function<void(std::int32_t, std::int32_t)>& callBack);
  // The point lies on the search panel, below its top 50 units.
  bool CheckSearchPanel(platform::Vector2 globalPos) const;

 private:
  void FollowTouch();
  void OnDragEnd();
  void Detach();
  ISlgCommendationCard* FloatingCard() const;

  std::weak_ptr<platform::GObject> _item;
  std::weak_ptr<platform::GComponent> _list;
  std::weak_ptr<platform::GObject> _panel;
  std::function<void()> _endCallback;
  int _touchID = -1;
  int _moveHandler = 0, _endHandler = 0;
};

}  // namespace worldmap
