// The small widgets the line-up screens and the battle screen share: the race
// badge of a seat (RaceAttrColor), the seat button with the hero's level and
// race (GroupRole) and its drag record (GroupUnitCell), and the buff cell with
// its description (UnitBuff, BuffDesc). Each binds its children by name; a
// missing child is skipped, and a controller page is set only when it exists.
//
//   auto badge = std::make_shared<modes::RaceAttrColor>();
//   badge->SetPayload(component);
//   badge->Assign(2, true);                    // race 2, active
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "item/AttrLines.h"
#include "modes/lineup/GroupOperateData.h"
#include "platform/engine/Vector.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GLoader;
class GTextField;
}  // namespace platform

namespace modes {

// Selects a page when the controller exists and has it.
void SetPage(platform::Controller* controller, int page);

class RaceAttrColor : public ui::UIObjectWrap<platform::GComponent>, public item::IRaceAttrColor {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RaceAttrColor"; }
  void Assign(std::int32_t raceId, bool isActive) override;
  void AssignNull() override;

  platform::GLoader* iconD = nullptr;
  platform::GLoader* iconL = nullptr;
  platform::Controller* state = nullptr;
};

class BuffDesc : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BuffDesc"; }
  void SetInfo(std::int32_t buffId);

  platform::GTextField* _desc = nullptr;
};

class UnitBuff : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBuff"; }
  void InitComponent() override;
  void SetInfo(std::int32_t buffId);

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GComponent* _descCom = nullptr;
  std::shared_ptr<BuffDesc> _desc;
  platform::Controller* _upordown = nullptr;
  platform::GTextField* _upvalue = nullptr;
  platform::GTextField* _downvalue = nullptr;
  platform::Controller* _button = nullptr;
};

// One seat of the line-up screen's drag area.
struct GroupUnitCell {
  std::int32_t Seat = 0;
  platform::Vector2 uiInitPos;
  platform::Vector2 uiOffset;
  platform::Vector3 modelWorldPos;
  HeroRef Info;
  std::string OriginHeroUID;
};

class GroupRole : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GroupRole"; }
  void InitComponent() override;
  // The hero's level and race, or the empty page without a hero.
  void SetInfo(const HeroRef& info);

  platform::GTextField* _num = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::Controller* _hide = nullptr;
  std::int32_t Index = 0;
};

}  // namespace modes
