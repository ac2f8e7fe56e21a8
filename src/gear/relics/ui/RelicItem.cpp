/*
 * Draws a relic in an item cell and moves its name when it is too wide. Both relic entry points go
 * through ShowHead first, which hides the count through hasNum, and SetProgress turns it on again,
 * so the bar has to be filled after the head. ShowName then either parks the name or sets up the
 * start, end and step that Update uses on later frames.
 */
#include "gear/relics/ui/RelicItem.h"

#include <type_traits>

#include "config/ItemTable.h"
#include "config/RelicStarTable.h"
#include "core/CompositeFormat.h"
#include "gear/relics/RelicWrapInfo.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"

namespace gear {

namespace detail_RelicItem {

// The relic's star rows, in star order; none before the table is loaded.
const auto& StarRows(std::int32_t relicId) {
  const auto& table = config::RelicStarTable::Instance();
  // The function returns a reference, so the empty result must outlive the call; a temporary here
  // would dangle.
  static const std::remove_cvref_t<decltype(table.Get(relicId))> none;
  return table.IsLoaded() ? table.Get(relicId) : none;
}

// Gives 0 when the star lies past the last row or its row is null, so the bar then reads "n/0".
std::int32_t NeedPiece(std::int32_t relicId, std::size_t star) {
  const auto& rows = StarRows(relicId);
  return star < rows.size() && rows[star] ? rows[star]->NeedPiece : 0;
}

}  // namespace detail_RelicItem

void RelicItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<RelicItem>(); });
}

void RelicItem::DescribeFields(ui::BindFieldList& f) {
  UnitItem::DescribeFields(f);
  f.Control("item", item, "GComponent");
  f.Controller("_state", _state);
  f.Controller("_state2", _state2);
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_barNum", _barNum, "GTextField");
  f.Control("_nameComp", _nameComp, "GComponent");
  f.Control("_customName", _customName, "GTextField");
  f.Control("_barIcon", _barIcon, "GLoader");
}

void RelicItem::ConstructFromXML() {
  ui::UIControlBinding::BindFields(this, this);
  // The inner passes depend on the pointers the earlier passes have bound, so the whole component
  // must come first.
  if (item) ui::UIControlBinding::BindFields(this, item);
  if (_nameComp) ui::UIControlBinding::BindFields(this, _nameComp);
}

void RelicItem::OnSetInfo(const item::ItemWrapInfo& info) {
  const config::Item* row = info.ItemConfig();
  if (!row) return;
  SetStars(row->Value2);
  platform::uitk::SelectPage(_state, 1);
  if (row->Type == pbproto::ItemType::ItemRelicPiece) {
    platform::uitk::SelectPage(hasNum, 0);
    if (style && style->PageCount() > 1) style->SetSelectedIndex(1);
    SetRaceIcon(0, false);
  }
}

void RelicItem::ShowHead(const RelicWrapInfo& relic) {
  SetIcon(relic.Icon());
  platform::uitk::SelectPage(style, 3);
  platform::uitk::SelectPage(hasNum, 0);
  SetRank(relic.Qua());
}

void RelicItem::Assgin(const RelicWrapInfo& relic) {
  ShowHead(relic);
  if (relic.Star() < 0) {
    SetStars(0);
    platform::uitk::SelectPage(_state, 0);
    SetProgress(relic.Piece(), detail_RelicItem::NeedPiece(relic.ID(), 0));
  } else {
    SetStars(relic.Star());
    platform::uitk::SelectPage(_state, 1);
  }
  ShowName(relic);
}

void RelicItem::AssignAsTreasureSelectItem(const RelicWrapInfo& relic) {
  ShowHead(relic);
  const std::int32_t star = relic.Star();
  if (star < 0) {
    platform::uitk::SelectPage(_state, 0);
    SetProgress(relic.Piece(), detail_RelicItem::NeedPiece(relic.ID(), 0));
    if (_barIcon) _barIcon->SetUrl("ui://Common/icon_PieceTag");
  } else if (static_cast<std::size_t>(star) + 1 < detail_RelicItem::StarRows(relic.ID()).size()) {
    if (_barIcon) _barIcon->SetUrl(relic.Icon());
    platform::uitk::SelectPage(_state, 1);
    SetProgress(relic.Piece(), detail_RelicItem::NeedPiece(relic.ID(), static_cast<std::size_t>(star) + 1));
  } else {
    platform::uitk::SelectPage(_state, 2);  // the highest star
  }
  SetStars(star);
  ShowName(relic);
}

void RelicItem::SetProgress(std::int32_t value, std::int32_t max) {
  if (_bar) {
    _bar->SetMax(max);
    _bar->SetValue(value);
  }
  if (_barNum) _barNum->SetText(core::CompositeFormat::Format("{0}/{1}", value, max));
  platform::uitk::SelectPage(hasNum, 1);
}

void RelicItem::SetState(std::int32_t page) { platform::uitk::SelectPage(_state, page); }
void RelicItem::SetState2(std::int32_t page) { platform::uitk::SelectPage(_state2, page); }

void RelicItem::ShowName(const RelicWrapInfo& relic) {
  if (!_customName) return;
  // The resting position is taken before the first SetXY; taken later, it would be a scrolled
  // position and the path would drift with each new relic.
  if (_initPos.x == 0 && _initPos.y == 0 && _initPos.z == 0) _initPos = {_customName->X(), _customName->Y(), 0};
  _customName->SetText(relic.Name());
  const float textWidth = _customName->Width();
  if (textWidth > Width()) {
    // Half the name plus half its holder puts the name just outside on either side. A name of 300
    // in a holder of 90 gives 195, so from x 20 it runs from 215 to -175 in steps of 390 / 180,
    // about 2.17.
    const float half = textWidth / 2 + (_nameComp ? _nameComp->Width() : 0) / 2;
    _fromPos = {_initPos.x + half, _initPos.y, 0};
    _toPos = {_initPos.x - half, _initPos.y, 0};
    _per = {(_fromPos.x - _toPos.x) / kScrollFrames, (_fromPos.y - _toPos.y) / kScrollFrames, 0};
    _customName->SetXY(_fromPos.x, _fromPos.y);
    _displayName = true;
  } else {
    _customName->SetXY(kNameX, _customName->Y());
    _displayName = false;
  }
}

void RelicItem::Update() {
  if (!_displayName || !_customName) return;
  float x = _customName->X() - _per.x;
  float y = _customName->Y() - _per.y;
  // The step is positive and is subtracted, so the name moves left and has passed the end once x
  // is below it.
  if (x < _toPos.x) {
    x = _fromPos.x;
    y = _fromPos.y;
  }
  _customName->SetXY(x, y);
}

}  // namespace gear
