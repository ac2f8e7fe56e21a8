/*
 * Fills the small cells of the part screens and keeps their popups running. PartItemComp shows an
 * item with an optional cost, PartAttr a name and value row; both bind their controls in
 * ConstructFromResource. StepPopupWhileShown starts a detached loop that updates a popup once a
 * frame until it has hidden or gone.
 */
#include "camp/parts/PartCells.h"

#include <memory>

#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "widget/PopupWindow.h"

namespace camp {

namespace detail_PartCells {

// The weak pointer is locked anew after each yield and the strong one dropped at the end of the
// pass, so waiting does not keep the popup alive.
platform::Task<> StepPopup(std::weak_ptr<platform::GObject> weak) {
  while (true) {
    co_await platform::Yield();
    auto object = weak.lock();
    auto* popup = dynamic_cast<widget::PopupWindow*>(object.get());
    // Covers a popup already destroyed as well, since lock then gives null and the cast passes
    // null on.
    if (!popup) co_return;
    // The step after it has hidden disarms it (and runs its removal step).
    const bool shown = popup->Visible() && !popup->IsDisposed();
    popup->Update();
    if (!shown) co_return;
  }
}

}  // namespace detail_PartCells

// The popup must be owned by a shared_ptr and be visible by the next step, or the loop ends after
// at most one update.
void StepPopupWhileShown(widget::PopupWindow& popup) { detail_PartCells::StepPopup(popup.weak_from_this()).Forget(); }

// ---- PartItemComp ----

void PartItemComp::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<PartItemComp>(); });
}

void PartItemComp::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void PartItemComp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitItem");
  f.Controller("showCost", _showCost);
  f.Control("_costNum", _costNum, "GTextField");
}

void PartItemComp::Assign(std::int32_t itemID) {
  shownId = itemID;
  if (_item) _item->SetInfo(item::ItemWrapInfo(itemID, 0, 0, 0));
  // A reused cell may still show an old cost, so ShowCost has to come after Assign.
  platform::uitk::SelectPage(_showCost, 0);
}

void PartItemComp::ShowCost(std::int32_t cost) {
  platform::uitk::SelectPage(_showCost, 1);
  if (_costNum) _costNum->SetText(std::to_string(cost));
}

// ---- PartAttr ----

void PartAttr::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<PartAttr>(); });
}

void PartAttr::RegisterAll() {
  for (const char* url : {"ui://Slb_Common/Unit_Attr", "ui://Slb_Common/Unit_Attr2", "ui://Slb_Common/Unit_Attr3"}) {
    Register(url);
  }
}

void PartAttr::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void PartAttr::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_value", _value, "GTextField");
}

void PartAttr::Assign(std::int32_t attr, double value) {
  if (_name) _name->SetText(player::UITextHelper::GetAttrName(attr, false));
  if (_value) _value->SetText("+" + player::UITextHelper::GetAttrValue(attr, core::FormatArg(value)));
}

}  // namespace camp
