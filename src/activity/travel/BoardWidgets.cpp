/*
 * Fills the dice button from the player's owned count and runs the floating tips over the grids of
 * a board. A tip is made by Create, filled by one of the public Play methods and then passes
 * through PlayQueued to Play, which removes and disposes of it at the end. PlayingSlots is shared
 * by all tips and counts those running on each grid, which sets how long a newcomer waits. Each
 * count raised in Play has to be lowered by its done callback, or later tips on that grid would
 * keep waiting.
 */
#include "activity/travel/BoardWidgets.h"

#include "activity/events/EventCellParts.h"
#include "core/GameAgentBase.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_BoardWidgets {

// The position of `obj`'s top-left corner in `ancestor`'s coordinates (its own when it is not below it).
void PositionIn(const platform::GObject* obj, const platform::GComponent* ancestor, float& x, float& y) {
  x = 0;
  y = 0;
  // Adds up the offsets on the way to the ancestor, without scale: a grid at (30, 40) in a layer
  // at (100, 0) gives (130, 40).
  for (const platform::GObject* at = obj; at != nullptr && at != ancestor; at = at->Parent()) {
    x += at->X();
    y += at->Y();
  }
}

}  // namespace detail_BoardWidgets

using namespace detail_BoardWidgets;

// ---- ThrowDiceBtn ----

void ThrowDiceBtn::DescribeFields(ui::BindFieldList& f) {
  f.Controller("type", type);
  f.Controller("state", state);
  f.Controller("redDot", redDot);
  f.Control("num", num, "GTextField");
}

void ThrowDiceBtn::Assign(DiceType diceType, std::int32_t itemID, bool applyRedDot) {
  platform::uitk::SelectPage(type, static_cast<int>(diceType));
  Assign(itemID, applyRedDot);
}

void ThrowDiceBtn::SetRedDot(std::int32_t value) { platform::uitk::SelectPage(redDot, value); }

void ThrowDiceBtn::Assign(std::int32_t itemID, bool applyRedDot) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Without an agent the count is 0, so the button takes its empty look.
  const std::int64_t owned = agent ? item::BuyHelper::GetMoneyNum(*agent, itemID) : 0;
  if (num) num->SetText(player::UITextHelper::GetItemNum(itemID, owned));
  platform::uitk::SelectPage(state, owned < 1 ? 1 : 0);
  // When applyRedDot is false the dot keeps the page it had, so one set through SetRedDot survives
  // a refresh of the count.
  if (applyRedDot) platform::uitk::SelectPage(redDot, owned > 0 ? 1 : 0);
}

// ---- MillionaireEventTip ----

std::vector<std::int32_t> MillionaireEventTip::PlayingSlots;

void MillionaireEventTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("icon", icon, "GLoader");
  f.Control("num", num, "GTextField");
  f.Controller("state", state);
}

std::shared_ptr<MillionaireEventTip> MillionaireEventTip::Create(std::int32_t grid, platform::GComponent* parent,
                                                                 platform::GObject* relativePosObj, float offset_x,
                                                                 float offset_y) {
  if (parent == nullptr) return nullptr;
  const auto& item = parent->GetPackageItem();
  if (!item) return nullptr;
  auto tip = std::dynamic_pointer_cast<MillionaireEventTip>(platform::UIPackage::CreateObject(item->owner, "Unit_EventTip"));
  if (!tip) return nullptr;
  // The pivot also serves as the anchor, so the position set below is the middle of the tip's
  // bottom edge and the tip stands above that point.
  tip->SetPivot(0.5f, 1.0f, true);
  parent->AddChild(tip);
  tip->id = grid;
  float x = 0, y = 0;
  if (relativePosObj) {
    PositionIn(relativePosObj, parent, x, y);
    const platform::Vector2 centre = ui::UIHelper::GetLocalCenter(*relativePosObj);
    x += centre.x;
    y += centre.y;
  }
  tip->SetXY(x + offset_x, y + offset_y);
  // Keeps the tip unseen while it waits for its turn.
  tip->SetAlpha(0);
  return tip;
}

// Null for a grid outside the vector. Such a tip plays at once and is not counted. The pointer is
// good only until the vector is replaced, so it must not be kept.
std::int32_t* MillionaireEventTip::Slot(std::int32_t grid) {
  if (grid < 0 || static_cast<std::size_t>(grid) >= PlayingSlots.size()) return nullptr;
  return &PlayingSlots[static_cast<std::size_t>(grid)];
}

void MillionaireEventTip::PlayAward(std::int32_t itemID, std::int64_t itemNum) {
  if (icon) icon->SetUrl(item::ItemHelper::GetIcon(itemID).value_or(std::string()));
  if (num) num->SetText(player::UITextHelper::GetAwardTipItemNum(itemNum));
  PlayQueued();
}

void MillionaireEventTip::PlayExp(std::int64_t exp) {
  platform::uitk::SelectPage(state, 0);
  if (num) num->SetText("+" + std::to_string(exp));
  PlayQueued();
}

void MillionaireEventTip::PlayUpgrade() {
  platform::uitk::SelectPage(state, 2);
  PlayQueued();
}

void MillionaireEventTip::PlayQueued() {
  const std::int32_t* slot = Slot(id);
  // Counts tips that have started, since the number goes up in Play and not here. With two
  // running, the wait is 0.5 * 2 = 1 s.
  const std::int32_t waiting = slot ? *slot : 0;
  if (waiting <= 0) {
    Play();
    return;
  }
  std::weak_ptr<platform::GObject> weak = weak_from_this();
  platform::GTween::DelayedCall(QUEUE_TIME * waiting, [weak] {
    auto self = std::dynamic_pointer_cast<MillionaireEventTip>(weak.lock());
    // Something else may still hold a tip that was disposed of during the wait, so a successful
    // lock is not enough.
    if (self && !self->IsDisposed()) self->Play();
  });
}

void MillionaireEventTip::Play() {
  if (std::int32_t* slot = Slot(id)) ++*slot;
  std::weak_ptr<platform::GObject> weak = weak_from_this();
  const std::int32_t grid = id;
  auto done = [weak, grid] {
    // Looks the slot up again by grid number, because the board may have replaced the vector
    // during the animation. The test for more than 0 keeps a fresh count from going negative. This
    // comes before the lock, so the count drops even when the tip itself is gone.
    if (std::int32_t* slot = Slot(grid); slot && *slot > 0) --*slot;
    if (auto self = weak.lock()) {
      self->RemoveFromParent();
      self->Dispose();
    }
  };
  if (platform::Transition* ani = GetTransition("ani")) {
    ani->Play(done);
  } else {
    // Without an "ani" transition nothing would ever call done, so it is called here and the tip
    // goes at once.
    done();
  }
}

// Registered per package, because Create takes the tip from the package of the parent it is given.
void RegisterEventTip(const std::string& package) {
  platform::UIObjectFactory::SetPackageItemExtension("ui://" + package + "/Unit_EventTip",
                                                     [] { return std::make_shared<MillionaireEventTip>(); });
}

}  // namespace activity
