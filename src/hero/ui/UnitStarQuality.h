// The star widgets: a star count drawn as rows of star icons (UnitStarQuality, each star a
// UnitStar coloured by its row), with the special look of the high stars and of awakened
// heroes; the quality label of a star count (UnitQualityLabel); the red-dot marker
// (UnitRedDot). Component classes of their package items; every setter skips a control the
// item lacks and may be called any number of times.
//
//   hero::UnitStarQuality::RegisterAll();
//   stars->SetStar(7, 0, 15, 0, 0);   // row 1, one star
#pragma once

#include <cstdint>
#include <string>

#include "hero/ui/HeroScreenCells.h"
#include "item/AttrLines.h"
#include "item/UnitItem.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"

namespace hero {

class UnitStar : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitStar"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("state", state); }
  std::string BindClassName() const override { return "UnitStar"; }
  // Ignored below 0 or beyond the pages.
  void SetStarStyle(std::int32_t style);

  platform::Controller* state = nullptr;
};

class UnitStarQuality : public platform::GComponent, public ui::IBindable, public IUnitStarQuality, public item::IStarQuality {
 public:
  // Registers the star widgets, the quality labels and the red dot for their package items.
  static void RegisterAll();

  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitStarQuality"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitStarQuality"; }

  // preLine 0 (or less) takes StarQualityPreLineCount; spcStar −1 draws plain stars.
  void SetStar(std::int32_t star, std::int32_t preLine, std::int32_t spcStar, std::int32_t subStar, std::int32_t awake) override;
  void OnStarRender(int index, platform::GObject* unitStar);

  platform::Controller* state = nullptr;
  platform::Controller* spc = nullptr;
  platform::GList* list = nullptr;
  platform::GTextField* subStar = nullptr;
  platform::GTextField* subStar2 = nullptr;
  platform::GLoader* bg = nullptr;
  platform::GLoader3D* starvfx = nullptr;
  std::int32_t _state = 0;
};

class UnitQualityLabel : public platform::GComponent, public ui::IBindable, public IUnitQualityLabel {
 public:
  static constexpr std::int32_t MinStar = 2;

  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitQualityLabel"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitQualityLabel"; }

  void SetStar(std::int32_t star, bool isRare) override;
  void SetQuality(std::int32_t num);

  platform::Controller* quality = nullptr;
  platform::GTextField* _rankName = nullptr;
};

class UnitRedDot : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitRedDot"; }
  std::string BindClassName() const override { return "UnitRedDot"; }
};

}  // namespace hero
