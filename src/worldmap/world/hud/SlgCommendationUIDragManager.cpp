/*
 * Lets a player card be dragged onto a seat in a list of rows, using one floating card that
 * follows the touch. SetDragItemUI hooks the handlers to that card and has to come before
 * StartDrag, which fills it and starts the drag. Each move then recentres the card. The end of the
 * drag hides it, looks for the seat under the touch and runs the caller's end callback. The card,
 * list and panel are held weakly, so each step locks them again and does nothing with one that is
 * gone.
 */
#include "worldmap/world/hud/SlgCommendationUIDragManager.h"

#include <string>

#include "core/GameAgentBase.h"
#include "net/messages/slgcentralcastle.pb.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "widget/GTweenerTool.h"
#include "worldmap/model/SlgCommendationData.h"

namespace worldmap {

namespace detail_SlgCommendationUIDragManager {

// The screen point in the space of the object's parent (the object's own space without one).
platform::Vector2 InParentSpace(const platform::GObject& object, platform::Vector2 global) {
  const platform::GObject* space = object.Parent() ? static_cast<const platform::GObject*>(object.Parent()) : &object;
  return widget::GTweenerTool::GlobalToLocal(space, global);
}

// X() and Y() are relative to the parent, so the point is converted to that space first. They are
// taken as the top left corner, and the edges count as inside.
bool Contains(const platform::GObject& card, platform::Vector2 global) {
  const platform::Vector2 p = InParentSpace(card, global);
  return p.x >= card.X() && p.x <= card.X() + card.Width() && p.y >= card.Y() && p.y <= card.Y() + card.Height();
}

}  // namespace detail_SlgCommendationUIDragManager

ISlgCommendationCard* SlgCommendationUIDragManager::FloatingCard() const {
  return dynamic_cast<ISlgCommendationCard*>(_item.lock().get());
}

SlgCommendationUIDragManager::~SlgCommendationUIDragManager() { Detach(); }

// The handlers capture a raw this, so they must come off before the manager dies or takes another
// item.
void SlgCommendationUIDragManager::Detach() {
  if (std::shared_ptr<platform::GObject> old = _item.lock()) {
    old->OnDragMove().Remove(_moveHandler);
    old->OnDragEnd().Remove(_endHandler);
  }
  _moveHandler = _endHandler = 0;
}

void SlgCommendationUIDragManager::SetDragItemUI(std::shared_ptr<platform::GObject> item) {
  // Must run before _item is replaced, because Detach finds the old item through it.
  Detach();
  _item = item;
  if (!item) return;
  item->SetDraggable(true);
  _moveHandler = item->OnDragMove().Add([this](platform::EventContext&) { FollowTouch(); });
  _endHandler = item->OnDragEnd().Add([this](platform::EventContext&) { OnDragEnd(); });
}

void SlgCommendationUIDragManager::StartDrag(const pbproto::NobilityPlayerInfo& playerInfo, std::int32_t nobility,
                                             std::int32_t index, int touchID, std::function<void()> endCallback) {
  std::shared_ptr<platform::GObject> item = _item.lock();
  ISlgCommendationCard* card = FloatingCard();
  if (!item || !card) return;
  card->TempAssign(playerInfo, nobility, index);
  _touchID = touchID;
  _endCallback = std::move(endCallback);
  item->StartDrag(touchID);
  // Places and shows the card at once, without waiting for the first move event; _touchID must be
  // set by now.
  FollowTouch();
}

// The card shows centred on the touch.
void SlgCommendationUIDragManager::FollowTouch() {
  std::shared_ptr<platform::GObject> item = _item.lock();
  if (!item) return;
  const auto [x, y] = platform::Stage::Inst().TouchPosition(_touchID);
  const platform::Vector2 p = detail_SlgCommendationUIDragManager::InParentSpace(*item, platform::Vector2(x, y));
  item->SetVisible(true);
  // A touch at (300, 200) puts an 80 by 100 card at (260, 150).
  item->SetXY(p.x - item->Width() / 2, p.y - item->Height() / 2);
}

void SlgCommendationUIDragManager::OnDragEnd() {
  std::shared_ptr<platform::GObject> item = _item.lock();
  if (!item) return;
  item->SetVisible(false);
  const auto [x, y] = platform::Stage::Inst().TouchPosition(_touchID);
  OnDragEndCall(platform::Vector2(x, y), [this](std::int32_t title, std::int32_t index) {
    if (ISlgCommendationCard* card = FloatingCard()) card->SetNobilityInfo(title, index);
  });
  if (_endCallback) {
    // Calls a copy, so the callback may start a new drag and replace _endCallback while it runs.
    // It runs whether or not a seat was hit.
    std::function<void()> done = _endCallback;
    done();
  }
}

void SlgCommendationUIDragManager::OnDragEndCall(platform::Vector2 globalPos,
                                                 const std::function<void(std::int32_t, std::int32_t)>& callBack) {
  ISlgCommendationCard* floating = FloatingCard();
  std::shared_ptr<platform::GComponent> list = _list.lock();
  if (!floating || !list || CheckSearchPanel(globalPos)) return;
  ISlgCommendationCard* target = nullptr;
  for (int r = 0; r < list->NumChildren(); ++r) {
    const auto* row = dynamic_cast<const ISlgNobilityRow*>(list->GetChildAt(r));
    platform::GList* members = row ? row->ListMember() : nullptr;
    if (!members) continue;
    for (int c = 0; c < members->NumChildren(); ++c) {
      platform::GObject* cell = members->GetChildAt(c);
      if (!cell || !detail_SlgCommendationUIDragManager::Contains(*cell, globalPos)) continue;
      auto* card = dynamic_cast<ISlgCommendationCard*>(cell);
      target = card && card->IsPlayerCard() ? card : nullptr;
      break;  // this row's hit decides; a later row's hit replaces it
    }
  }
  if (!target) return;
  const auto [title, index] = target->GetNobility();
  const pbproto::NobilityPlayerInfo* dragged = floating->PlayerInfo();
  // Copied out before callBack below changes the floating card.
  const std::string playerId = dragged ? dragged->PlayerId : std::string();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // The floating card takes over the seat's title and index unless the dragged player already
  // holds title 1; DropOnSeat runs either way.
  if (agent && agent->Get<SlgCommendationData>().GetNobilityByPlayerID(playerId).first != 1 && callBack) {
    callBack(title, index);
  }
  SlgCommendationHelper::DropOnSeat(playerId, title, index);
}

bool SlgCommendationUIDragManager::CheckSearchPanel(platform::Vector2 globalPos) const {
  std::shared_ptr<platform::GObject> panel = _panel.lock();
  if (!panel) return false;
  const platform::Vector2 p = detail_SlgCommendationUIDragManager::InParentSpace(*panel, globalPos);
  const float halfW = panel->Width() * 0.5f, halfH = panel->Height() * 0.5f;
  // X() and Y() are taken as the panel's centre here, and the top 50 units are left out. A 200 by
  // 400 panel at (400, 300) covers x 300 to 500 and y 150 to 500.
  return p.x >= panel->X() - halfW && p.x <= panel->X() + halfW && p.y >= panel->Y() - halfH + 50 && p.y <= panel->Y() + halfH;
}

}  // namespace worldmap
