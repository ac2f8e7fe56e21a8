/*
 * Fills the small cells of the gem tips panel: a gem cell with star-bonus texts and an attribute
 * line with an optional grade badge. Registration binds both classes to their package items, after
 * which the panel sets their texts and pages. Missing children or controllers are skipped.
 */
#include "gear/gems/ui/GemTipCells.h"

#include <memory>

#include "core/CompositeFormat.h"
#include "gear/gems/GemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace gear {

namespace detail_GemTipCells {
// A null controller or an index outside its pages changes nothing, so a layout with fewer pages
// keeps its current one.
void Select(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
}  // namespace detail_GemTipCells

void RegisterGemTipCells() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitGemStat", [] { return std::make_shared<UnitGemStat>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitGemAttrStats",
                                                     [] { return std::make_shared<UnitGemAttrStats>(); });
}

void UnitGemStat::ConstructFromXML() {
  UnitGemStone::ConstructFromXML();
  _curDesc = dynamic_cast<platform::GTextField*>(GetChild("curDesc"));
  _nextDesc = dynamic_cast<platform::GTextField*>(GetChild("nextDesc"));
}

// Both texts depend on the hero chosen in GemHelper at the time of the call. Choose the hero
// first, and call this again after the choice changes.
void UnitGemStat::SetDesc(const GemWrapInfo& gem) {
  if (_curDesc) _curDesc->SetText(GemHelper::GetCurChooseHeroStarsAddProp(gem));
  if (_nextDesc) _nextDesc->SetText(GemHelper::GetCurChooseHeroNextStarsAddProp(gem));
}

void UnitGemAttrStats::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_attr", _attr, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Controller("_state2", _state2);
  f.Control("_quality", _quality, "UnitGemStoneQuality");
  f.Controller("_color", _color);
  f.Controller("_color2", _color2);
}

void UnitGemAttrStats::SetAttr(const player::AttriAdd& data, std::int32_t quality) {
  // Page 1 of `_state2` shows the badge and page 0 hides it; with quality 0 the badge itself keeps
  // its earlier rank.
  if (quality != 0) {
    detail_GemTipCells::Select(_state2, 1);
    if (_quality) _quality->SetQualityRank(quality);
  } else {
    detail_GemTipCells::Select(_state2, 0);
  }
  if (_attr) _attr->SetText(player::UITextHelper::GetAttrName(data.AdditionId, false));
  if (_num) {
    _num->SetText("+" +
                  player::UITextHelper::GetAttrValue(data.AdditionId, core::FormatArg(static_cast<double>(data.AddititonVlaue))));
  }
}

// Switches the page only; the badge shows whatever rank was last set.
void UnitGemAttrStats::SetQualityVisible(bool visible) { detail_GemTipCells::Select(_state2, visible ? 1 : 0); }

// The two controllers take opposite pages: black gives `_color` 1 and `_color2` 0, otherwise 0 and
// 1.
void UnitGemAttrStats::SetColor(bool isBlack) {
  detail_GemTipCells::Select(_color, isBlack ? 1 : 0);
  detail_GemTipCells::Select(_color2, isBlack ? 0 : 1);
}

}  // namespace gear
