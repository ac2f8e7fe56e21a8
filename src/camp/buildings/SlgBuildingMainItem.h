// The head item at the top of every camp building screen: the building's tag, name, kind page,
// level texts for the shown level and the next one, what it produces and a figure of its kind
// (city output, hospital occupancy, barrack eagles, rampart score, academy rate), and its model.
// The beast-training screen shows the trained beast instead through BeastTainerRefresh.
//
//   f.Wrap("_mainItem", _mainItem);          // in the host's field list
//   _mainItem->Assign(10101, 2);              // the city at level 2 against level 3
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GLoader;
class GLoader3D;
class GTextField;
}  // namespace platform

namespace camp {

class SlgBuildingMainItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingMainItem"; }
  void InitComponent() override;

  // Without a Camp row for campId only the id is kept.
  void Assign(std::int32_t campId, std::int32_t curLevel);
  // The beast being trained at level selectLv, with the trainer's count against its limit.
  void BeastTainerRefresh(std::int32_t selectLv);
  // The trainer building itself as a skeleton model.
  void BeastTainerBuildRefresh();
  void SetInfoAction(std::function<void()> action) { _actionInfo = std::move(action); }
  void SetForceInfoAction(std::function<void()> action) { _actionforceInfo = std::move(action); }
  void SetNum(const std::string&) {}

  // The production text of a camp: the format under "<CampType>Produce<id>" (a child factory
  // uses its main factory's id) with the value written as a number; the key itself without a row.
  static std::string ProduceText(std::int32_t campId, std::int64_t value);

  platform::GLoader* _tag = nullptr;
  platform::GLoader3D* _mainIcon = nullptr;
  platform::GLoader3D* _spineIcon = nullptr;
  platform::GLoader* _iconProduce = nullptr;
  platform::GLoader* _iconProduce2 = nullptr;
  platform::GLoader* _iconProduce3 = nullptr;
  platform::GButton* _detailBtn = nullptr;
  platform::GButton* _forceLookBtn = nullptr;
  platform::GTextField* _produceNum = nullptr;
  platform::GTextField* _produceNum2 = nullptr;
  platform::GTextField* _produceNum3 = nullptr;
  platform::GTextField* _produceNum4 = nullptr;
  platform::GTextField* _produceName = nullptr;
  platform::GTextField* _produceNum7 = nullptr;
  platform::GTextField* _produceNum8 = nullptr;
  platform::GTextField* _mainName = nullptr;
  platform::GTextField* _levelCur = nullptr;
  platform::GTextField* _levelNext = nullptr;
  platform::GTextField* _levelNum = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::Controller* _type = nullptr;
  platform::Controller* _state = nullptr;

  std::int32_t _slgBuildingId = 0;
  std::function<void()> _actionInfo;
  std::function<void()> _actionforceInfo;
};

}  // namespace camp
