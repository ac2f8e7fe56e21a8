// The gem cells the tips panel shows: UnitGemStat (a gem cell with the chosen hero's star-bonus
// texts, now and at the next star) and UnitGemAttrStats (one attribute line with its value and,
// when a grade quality is given, the grade badge).
//
//   gear::RegisterGemTipCells();
//   row->SetAttr(player::AttriAdd{5, 10}, 0);
#pragma once

#include <cstdint>
#include <string>

#include "gear/gems/ui/UnitGemStone.h"
#include "player/AttriAdd.h"

namespace gear {

void RegisterGemTipCells();

class UnitGemStat : public UnitGemStone {
 public:
  const char* TypeName() const override { return "UnitGemStat"; }
  std::string BindClassName() const override { return "UnitGemStat"; }
  void ConstructFromXML() override;
  void SetDesc(const GemWrapInfo& gem);

  platform::GTextField* _curDesc = nullptr;
  platform::GTextField* _nextDesc = nullptr;
};

class UnitGemAttrStats : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitGemAttrStats"; }
  std::string BindClassName() const override { return "UnitGemAttrStats"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // Quality 0 hides the grade badge; another shows it at that grade.
  void SetAttr(const player::AttriAdd& data, std::int32_t quality);
  void SetQualityVisible(bool visible);
  void SetColor(bool isBlack);

  platform::Controller* _state = nullptr;
  platform::GTextField* _attr = nullptr;
  platform::GTextField* _num = nullptr;
  platform::Controller* _state2 = nullptr;
  UnitGemStoneQuality* _quality = nullptr;
  platform::Controller* _color = nullptr;
  platform::Controller* _color2 = nullptr;
};

}  // namespace gear
