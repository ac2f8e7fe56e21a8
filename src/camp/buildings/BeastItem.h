// The beast cell of the camp screens: one beast level's icon, rank, name, level and a count, read
// from the CampSoldierLevel table, with pages for the trainer's state of that level. Also the soldier
// cell of the march-team soldier lists and of the hospital.
//
//   auto cell = ui::UIObjectWrap<platform::GComponent>::Create<camp::BeastItem>(component);
//   cell->SetInfo(3, 120);          // level 3, 120 beasts
#pragma once

#include <cstdint>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace config {
class CampSoldierLevel;
}
namespace platform {
class Controller;
}

namespace camp {

class BeastItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeastItem"; }

  // The level's row with the count (shown when above 1); nothing more without a row.
  void SetInfo(std::int32_t level, std::int64_t count);
  // Both counts as "cur/total", only when cur is above 1.
  void SetInfo(std::int32_t level, std::int64_t curCount, std::int64_t totalCount);
  // Both counts as "cur/total", always.
  void SetInfoHospital(std::int32_t level, std::int64_t curCount, std::int64_t totalCount);
  void SetRank(std::int32_t rank);
  // The trainer's state of this level: upgraded, trained, open or locked, and whether it can be upgraded.
  void SetBeastState();
  void SetNameState(int index);
  void SetSelectState(int index);
  void SetState(int index);
  void SetCanUp(int index);
  void SetBgState(int index);
  void SetChief(int index);
  int GetBeastState() const;

  platform::Controller* _rank = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _up = nullptr;
  platform::Controller* _bgstate = nullptr;
  platform::Controller* _name = nullptr;
  platform::Controller* _blank = nullptr;
  platform::Controller* _chief = nullptr;
  platform::Controller* _button = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GLoader* _bg = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  platform::GTextField* _nameTxt = nullptr;
  platform::GTextField* _num1 = nullptr;
  platform::GTextField* _lv = nullptr;

  const config::CampSoldierLevel* _cfg = nullptr;
  std::int64_t _count = 0;
  std::int32_t _level = 0;

 private:
  // The row's icon, rank, name and level; false without a row.
  bool ShowRow(std::int32_t level);
};

}  // namespace camp
