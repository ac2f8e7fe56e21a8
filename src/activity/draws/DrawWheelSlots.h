// The turntable's wheel: ten slot cells "slot_0" to "slot_9" (slot 0 the chosen grand prize, the
// others the floor's normal prizes) and the highlight that runs over them when a spin's prize is
// known. The highlight steps every DrawWheelAnimInterval seconds for DrawWheelAnimDuration, then
// slows down step by step and stops on the prize once DrawWheelAnimSlowDuration more has passed;
// with one slot left it steps every DrawWheelAnimLastInterval only. It runs from the dialog's
// per-frame update on the engine clock.
//
//   DrawWheelSlots slots(wrap, content, DrawWheelSlots::kMaxSlots);
//   slots.OnAnimationEnd = [this](int slot) { PlayWin(slot); };
//   slots.SetSlots(data->SelectId.Value(), row->Drop);
//   slots.Play(prizeId, false);      // then slots.OnUpdate() every frame
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "activity/draws/DrawWheelData.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace config {
class ActivityTurntableItem;
}
namespace platform {
class Controller;
}
namespace item {
class UnitItem;
}

namespace activity {

// One prize cell of the wheel (and the grand-prize cell beside it).
class DrawWheelSlotItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1007_DrawWheel/Unit_DrawWheelItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override { ConstructFromXML(); }
  void ConstructFromXML();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DrawWheelSlotItem"; }
  const char* TypeName() const override { return "DrawWheelSlotItem"; }

  // The item cell shows award[0] with count award[1] (missing entries 0).
  void SetItem(const std::vector<std::int32_t>& award);
  // The prize's award; "state" page 1 once it was got as often as it can be.
  void Assign(const config::ActivityTurntableItem* item, std::int32_t gotCount);
  bool IsSelected() const;

  platform::GObject* imgSelect = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* flag = nullptr;
  platform::Controller* select = nullptr;
  item::UnitItem* unitItem = nullptr;
};

enum class DrawWheelSlotsState : std::int32_t { Flash = 0, SLow = 1, Last = 2, End = 3 };

using OnDrawWheelAnimEnd = std::function<void(int resultIndex)>;

class DrawWheelSlots {
 public:
  static constexpr int kMaxSlots = 10;

  DrawWheelSlots(DrawWheelActivityWrap wrap, platform::GComponent* content, int maxCount);

  // Slot 0 the grand prize, then the drops; a slot without a prize row is hidden.
  void SetSlots(std::int32_t masterId, const std::vector<std::int32_t>& drops);
  // Runs the highlight to the first slot of that prize; with skip, or when no slot holds it, ends
  // at once.
  void Play(std::int32_t itemId, bool skip);
  void OnUpdate();
  void Stop();
  bool IsPlaying() const { return _selectedSlotIndex >= 0; }
  DrawWheelSlotItem* GetSlot(int index) const;
  // Slots whose prize is used up.
  int GetSelectedCount() const;

  OnDrawWheelAnimEnd OnAnimationEnd;

  DrawWheelActivityWrap _wrap;
  std::vector<DrawWheelSlotItem*> _slotItems;
  int _maxCount = kMaxSlots;
  int _selectedSlotIndex = -1;
  int _currentSlotIndex = -1;
  float _startTime = 0;
  float _time = 0;
  float _interval = 0;
  DrawWheelSlotsState _state = DrawWheelSlotsState::End;
  std::vector<std::int32_t> _items;

 private:
  void Step(float now);
  void RefreshHighlight();
};

}  // namespace activity
