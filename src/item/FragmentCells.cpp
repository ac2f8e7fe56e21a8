/*
 * Fills item cells that show a hero piece. Register ties a cell class to a package url,
 * ConstructFromXML then binds the fields named in DescribeFields, and the setters write to
 * whichever of those controls exist. A layout may leave out controls, so widgets are checked for
 * null before use. UnitRoleChip reuses all of this and adds two fields of its own.
 */
#include "item/FragmentCells.h"

#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "data/params/HeroRaceIconFormat.h"
#include "item/AttrLines.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace item {

void UnitPiece::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitPiece>(); });
}

void UnitPiece::DescribeFields(ui::BindFieldList& f) {
  UnitItem::DescribeFields(f);
  f.Control("item", item, "GComponent");
  f.Controller("_hasBar", _hasBar);
  f.Controller("_hasNumPiece", _hasNumPiece);
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_barNum", _barNum, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("raceIcon", raceIcon, "GLoader");
  f.Control("stars", stars, "GComponent");
}

void UnitPiece::ConstructFromXML() {
  // This pass has to come first, as it also fills `item`, which the second pass searches.
  ui::UIControlBinding::BindFields(this, this);
  // The inner item cell holds the icon, frame and the like of pieces built around one.
  if (item) ui::UIControlBinding::BindFields(this, item);
}

void UnitPiece::OnSetInfo(const ItemWrapInfo& info) {
  const config::Item* row = info.ItemConfig();
  // Null when there is no stars control or it cannot show stars; both branches then skip the
  // stars.
  auto* starRow = dynamic_cast<IStarQuality*>(stars);
  if (row && row->ShowValues.size() == 2) {
    const std::int32_t raceValue = row->ShowValues[0];
    if (raceIcon) {
      raceIcon->SetVisible(raceValue != 0);
      raceIcon->SetUrl(core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat, raceValue));
    }
    if (starRow) starRow->SetStar(row->ShowValues[1], 0, -1, 0, 0);
    if (_num) {
      _num->SetText(player::UITextHelper::GetItemNum(*row, info.Num()));
      _num->SetVisible(info.Num() > 1);
    }
    return;
  }
  // Clears the stars and race icon that an earlier piece may have left in a reused cell.
  if (starRow) starRow->SetStar(0, 0, -1, 0, 0);
  if (raceIcon) raceIcon->SetVisible(false);
}

// Page 1 of hasNum, a controller inherited from UnitItem, hides the plain count, so the number is
// not shown twice.
void UnitPiece::SetProgress(std::int32_t value, std::int32_t max) {
  if (_bar) {
    _bar->SetMax(max);
    _bar->SetValue(value);
  }
  if (_barNum) _barNum->SetText(player::UITextHelper::GetMoney(value) + "/" + player::UITextHelper::GetMoney(max));
  platform::uitk::SelectPage(_hasBar, 1);
  platform::uitk::SelectPage(hasNum, 1);
}

// The pages are inverted: 0 for true and 1 for false.
void UnitPiece::SetHasNumPiece(bool value) { platform::uitk::SelectPage(_hasNumPiece, value ? 0 : 1); }

void UnitRoleChip::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitRoleChip>(); });
}

void UnitRoleChip::DescribeFields(ui::BindFieldList& f) {
  UnitPiece::DescribeFields(f);
  f.Controller("_haveCount", _haveCount);
  f.Control("_customName", _customName, "GTextField");
}

void UnitRoleChip::SetHaveCount(std::int32_t n) { platform::uitk::SelectPage(_haveCount, n); }

void UnitRoleChip::SetCustomName(const std::string& text) {
  if (_customName) _customName->SetText(text);
}

}  // namespace item
