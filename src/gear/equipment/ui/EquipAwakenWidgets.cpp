/*
 * Draws the awakening stars, links and attribute rows by choosing controller pages and setting
 * texts. RegisterEquipAwakenWidgets ties each class to its package URL, so that list and child
 * lookups can cast to it. The weapon widget drives its star and line children by name, and the
 * dialogs fill the attribute rows through SetAttr or SetEquipAwakenAttr.
 */
#include "gear/equipment/ui/EquipAwakenWidgets.h"

#include "core/CompositeFormat.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace gear {

namespace detail_EquipAwakenWidgets {
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
// The factory is given a creator that makes a new T on each call.
template <class T>
void RegisterAt(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}
}  // namespace detail_EquipAwakenWidgets

void RegisterEquipAwakenWidgets() {
  detail_EquipAwakenWidgets::RegisterAt<UnitEquipAwakenStar>("ui://Equip/UnitEquipAwakenStar");
  detail_EquipAwakenWidgets::RegisterAt<UnitEquipAwakenLine>("ui://Equip/UnitEquipAwakenLine");
  detail_EquipAwakenWidgets::RegisterAt<UnitEquipAwakenWeapon>("ui://Equip/UnitEquipAwakenWeapon");
  detail_EquipAwakenWidgets::RegisterAt<UnitEquipAwakenAttr>("ui://Equip/UnitEquipAwakenAttr");
}

void UnitEquipAwakenStar::SetState(int state) {
  if (state < 0) return;
  detail_EquipAwakenWidgets::SelectIfPage(_state, state);
}

void UnitEquipAwakenLine::SetLightState(bool isLight) { detail_EquipAwakenWidgets::SelectIfPage(_state, isLight ? 1 : 0); }

void UnitEquipAwakenWeapon::ResetAll() {
  for (int i = 0; i < NumChildren(); ++i) {
    platform::GObject* child = GetChildAt(i);
    if (auto* star = dynamic_cast<UnitEquipAwakenStar*>(child)) star->SetState(0);
    if (auto* line = dynamic_cast<UnitEquipAwakenLine*>(child)) line->SetLightState(false);
  }
}

// Everything is put out first, since a lower count than before must also darken stars and links.
// With 3 stars, links 1 and 2 are lit; with 0, star 1 is current and no link is lit. A star past
// the end of the track has no child and is skipped.
void UnitEquipAwakenWeapon::Assign(int stars) {
  ResetAll();
  for (int i = 1; i <= stars + 1; ++i) {
    if (auto* star = dynamic_cast<UnitEquipAwakenStar*>(GetChild("star" + std::to_string(i)))) {
      star->SetState(i <= stars ? 2 : 1);
    }
  }
  for (int i = 1; i < stars; ++i) {
    if (auto* line = dynamic_cast<UnitEquipAwakenLine*>(GetChild("line" + std::to_string(i)))) line->SetLightState(true);
  }
}

void UnitEquipAwakenAttr::DescribeFields(ui::BindFieldList& f) {
  f.Control("_attr", _attr, "GTextField");
  f.Control("_num1", _num1, "GTextField");
  f.Control("_num2", _num2, "GTextField");
  f.Control("_num3", _num3, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_stateLevelMax", _stateLevelMax);
  f.Control("_lightVfx", _lightVfx, "GLoader3D");
}

void UnitEquipAwakenAttr::SetAttr(std::int32_t attrId, double value1, double value2, const std::string& attrName) {
  // The page follows the type's parity: 6 gives page 0, 7 gives page 1. Negative types are kept
  // out because their remainder can be -1.
  if (attrId >= 0) detail_EquipAwakenWidgets::SelectIfPage(_state, attrId % 2);
  detail_EquipAwakenWidgets::SelectIfPage(_stateLevelMax, 0);
  if (_attr) {
    _attr->SetText(attrName.empty() ? player::UITextHelper::GetAttrName(attrId, false)
                                    : player::UITextHelper::GetAttrName(attrName, false));
  }
  // These two types are fractions shown as percentages; the rest are formatted by the type's own
  // rule.
  constexpr std::int32_t kAttackPct = 6, kHPMaxPct = 7;
  const auto show = [&](double v) {
    return attrId == kAttackPct || attrId == kHPMaxPct ? core::CompositeFormat::Format("{0:p2}", v)
                                                       : player::UITextHelper::GetAttrValue(attrId, v);
  };
  if (_num2) _num2->SetText(show(value1));
  if (_num3) _num3->SetText(show(value2));
}

// Only the name and _num2 are written; _num3 and the pages stay as they were.
void UnitEquipAwakenAttr::SetEquipAwakenAttr(std::int32_t attrId, double value) {
  if (_attr) _attr->SetText(player::UITextHelper::GetEquipAwakenAttrName(attrId, false));
  if (_num2) _num2->SetText(player::UITextHelper::GetEquipAwakenAttrValue(attrId, value));
}

}  // namespace gear
