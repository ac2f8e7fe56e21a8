/*
 * Runs a highlight over the wheel's cells until it rests on the prize that a spin has given. The
 * constructor collects the cells, SetSlots stores the prize ids in slot order and fills the cells,
 * and Play looks its prize up in that list, so SetSlots has to come first. After that OnUpdate
 * moves the highlight one slot per interval, from Flash to SLow or in Last alone, until Stop hands
 * the slot index to OnAnimationEnd. _selectedSlotIndex is both the target and the running flag:
 * below 0 nothing moves.
 */
#include "activity/draws/DrawWheelSlots.h"

#include "activity/draws/DreamTreeParts.h"
#include "config/ActivitySeason.h"
#include "config/ActivityTurntableItemTable.h"
#include "data/params/ActivityDraws.h"
#include "item/UnitItem.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "view/audio/AudioHelper.h"

namespace activity {

namespace detail_DrawWheelSlots {

// Null when the season or its table is absent, so callers need a single test before they use the
// row.
const config::ActivityTurntableItem* ItemRow(const DrawWheelActivityWrap& wrap, std::int32_t id) {
  const config::ActivityTurntableItemTable* items =
      wrap.ActivitySeason ? wrap.ActivitySeason->ActivityTurntableItemTable() : nullptr;
  return items ? items->Get(id) : nullptr;
}

}  // namespace detail_DrawWheelSlots

// ---- DrawWheelSlotItem ----

void DrawWheelSlotItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<DrawWheelSlotItem>(); });
}

void DrawWheelSlotItem::ConstructFromXML() {
  // Binding comes first because it fills the controller pointers that the next line sets to page
  // 0.
  ui::UIControlBinding::BindFields(this, this);
  for (platform::Controller* c : {state, flag, select}) platform::uitk::SelectPage(c, 0);
}

void DrawWheelSlotItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("imgSelect", imgSelect);
  f.Controller("state", state);
  f.Controller("flag", flag);
  f.Controller("select", select);
  f.Control("unitItem", unitItem, "UnitItem");
}

void DrawWheelSlotItem::SetItem(const std::vector<std::int32_t>& award) {
  if (!unitItem) return;
  unitItem->SetInfo(award.size() > 0 ? award[0] : 0, award.size() > 1 ? award[1] : 0);
}

void DrawWheelSlotItem::Assign(const config::ActivityTurntableItem* item, std::int32_t gotCount) {
  // Without a row the cell keeps the award and page it had.
  if (!item) return;
  SetItem(item->Award);
  // With Num 3, a gotCount of 2 leaves page 0 and a gotCount of 3 selects page 1, which IsSelected
  // reads back.
  platform::uitk::SelectPage(state, gotCount >= item->Num ? 1 : 0);
}

bool DrawWheelSlotItem::IsSelected() const { return state && state->SelectedIndex() == 1; }

// ---- DrawWheelSlots ----

DrawWheelSlots::DrawWheelSlots(DrawWheelActivityWrap wrap, platform::GComponent* content, int maxCount)
    : _wrap(wrap), _maxCount(maxCount) {
  for (int i = 0; i < maxCount; ++i) {
    platform::GObject* slotChild = content ? content->GetChild("slot_" + std::to_string(i)) : nullptr;
    auto* slot = dynamic_cast<DrawWheelSlotItem*>(slotChild);
    if (slot && slot->unitItem) slot->unitItem->SetClickDefault(true);
    platform::GObject* selectChild = content ? content->GetChild("select_" + std::to_string(i)) : nullptr;
    platform::GComponent* selectCom = selectChild ? selectChild->AsCom() : nullptr;
    // The highlight is a separate component "select_<i>" beside the cell, so its controller and
    // image replace the ones bound from the cell itself.
    if (slot && selectCom) {
      slot->select = selectCom->GetController("select");
      platform::uitk::SelectPage(slot->select, 0);
      slot->imgSelect = selectCom->GetChild("imgSelect");
    }
    // A missing cell is stored as null, which keeps the vector index equal to the slot number;
    // users of _slotItems test for null.
    _slotItems.push_back(slot);
  }
}

void DrawWheelSlots::SetSlots(std::int32_t masterId, const std::vector<std::int32_t>& drops) {
  _items.clear();
  _items.push_back(masterId);
  _items.insert(_items.end(), drops.begin(), drops.end());
  for (int i = 0; i < static_cast<int>(_slotItems.size()); ++i) {
    DrawWheelSlotItem* slot = _slotItems[static_cast<std::size_t>(i)];
    if (!slot) continue;
    // Slots past the end of the list look up id 0. With a grand prize and 8 drops there are 9 ids,
    // so slot 9 does this and is hidden unless the table has such a row.
    const std::int32_t id = i < static_cast<int>(_items.size()) ? _items[static_cast<std::size_t>(i)] : 0;
    const config::ActivityTurntableItem* row = detail_DrawWheelSlots::ItemRow(_wrap, id);
    slot->SetVisible(row != nullptr);
    if (row) slot->Assign(row, _wrap.Data ? _wrap.Data->GetGotCount(row->ID) : 0);
  }
}

void DrawWheelSlots::Play(std::int32_t itemId, bool skip) {
  _selectedSlotIndex = -1;
  // The bound by _maxCount keeps the target within the range that Step cycles through; an index
  // beyond it could never be reached.
  for (std::size_t i = 0; i < _items.size() && i < static_cast<std::size_t>(_maxCount); ++i) {
    if (_items[i] == itemId) {
      _selectedSlotIndex = static_cast<int>(i);
      break;
    }
  }
  if (skip || _selectedSlotIndex < 0) {
    // The callback still fires here, with the found index on a skip and with -1 when no slot holds
    // the prize.
    Stop();
    return;
  }
  _currentSlotIndex = 0;
  // With 10 slots, 9 used-up cells select Last, as there is one prize left to land on.
  _state = GetSelectedCount() + 1 == _maxCount ? DrawWheelSlotsState::Last : DrawWheelSlotsState::Flash;
  _startTime = platform::Time::CurrentTime();
  _interval = config::ClientParameterTable::DrawWheelAnimInterval;
}

void DrawWheelSlots::OnUpdate() {
  if (_selectedSlotIndex < 0) return;
  const float now = platform::Time::CurrentTime();
  // _time is the moment of the last step, so frames that come before the interval has passed
  // change nothing.
  if (now < _time + _interval) return;
  const float duration = config::ClientParameterTable::DrawWheelAnimDuration;
  const float slowDuration = config::ClientParameterTable::DrawWheelAnimSlowDuration;
  switch (_state) {
    case DrawWheelSlotsState::Flash:
      if (now >= _startTime + duration) {
        _state = DrawWheelSlotsState::SLow;
        _interval = config::ClientParameterTable::DrawWheelAnimSlowInterval;
      }
      break;
    case DrawWheelSlotsState::SLow:
      // The wait grows on each slow step. If it starts at 0.2 with an increase of 0.05, the waits
      // are 0.2, 0.25, 0.3 and so on.
      _interval += config::ClientParameterTable::DrawWheelAnimSlowIntervalIncrease;
      // The slot is compared before the next step, so the highlight has rested on the prize for a
      // full interval when it ends. Past the deadline but on another slot, it goes on stepping
      // until it gets there.
      if (now >= _startTime + duration + slowDuration && _currentSlotIndex == _selectedSlotIndex) {
        Stop();
        return;
      }
      break;
    case DrawWheelSlotsState::Last: {
      const float last = config::ClientParameterTable::DrawWheelAnimLastInterval;
      _interval = last;
      // The minimum run is half a round: 10 slots at 0.2 s give 1 s.
      if (now >= _startTime + last * static_cast<float>(_maxCount) * 0.5f && _currentSlotIndex == _selectedSlotIndex) {
        Stop();
        return;
      }
      break;
    }
    case DrawWheelSlotsState::End:
      return;
  }
  Step(now);
}

void DrawWheelSlots::Step(float now) {
  // Wraps from the last slot to 0. _maxCount is at least 1 here, since Play finds no target
  // otherwise.
  _currentSlotIndex = (_currentSlotIndex + 1) % _maxCount;
  RefreshHighlight();
  _time = now;
}

void DrawWheelSlots::RefreshHighlight() {
  // Flash touches the current cell alone, while the other states set all cells, so that one is on
  // page 2 and pages left over from the flash are cleared.
  if (_state == DrawWheelSlotsState::Flash) {
    DrawWheelSlotItem* slot = GetSlot(_currentSlotIndex);
    if (!slot) return;
    // Page 0 then 1 restarts the cell's flash.
    platform::uitk::SelectPage(slot->select, 0);
    platform::uitk::SelectPage(slot->select, 1);
  } else {
    for (int i = 0; i < static_cast<int>(_slotItems.size()); ++i) {
      DrawWheelSlotItem* slot = _slotItems[static_cast<std::size_t>(i)];
      if (!slot) continue;
      platform::uitk::SelectPage(slot->select, i == _currentSlotIndex ? 2 : 0);
      if (slot->imgSelect) slot->imgSelect->SetAlpha(1);
    }
  }
  view::AudioHelper::PlaySound("uisnd_draw_whell", view::AudioType::UI, 0);
}

void DrawWheelSlots::Stop() {
  // The index is saved and the running state cleared before the callback, so a handler sees
  // IsPlaying() as false and can start another Play. Called while idle, Stop reports -1.
  const int result = _selectedSlotIndex;
  _state = DrawWheelSlotsState::End;
  _selectedSlotIndex = -1;
  for (DrawWheelSlotItem* slot : _slotItems) {
    if (slot) platform::uitk::SelectPage(slot->select, 0);
  }
  if (OnAnimationEnd) OnAnimationEnd(result);
}

DrawWheelSlotItem* DrawWheelSlots::GetSlot(int index) const {
  // Null stands both for an index out of range and for a cell the layout lacks.
  if (index < 0 || index >= static_cast<int>(_slotItems.size())) return nullptr;
  return _slotItems[static_cast<std::size_t>(index)];
}

int DrawWheelSlots::GetSelectedCount() const {
  int n = 0;
  for (DrawWheelSlotItem* slot : _slotItems) n += slot && slot->IsSelected() ? 1 : 0;
  return n;
}

}  // namespace activity
