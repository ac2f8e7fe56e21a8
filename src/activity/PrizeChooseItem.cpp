/*
 * Fills a prize line through ShowOffer and routes its taps by the selected state of _selectBtn,
 * which is where the line keeps whether it is chosen.
 */
#include "activity/PrizeChooseItem.h"

#include "core/GameAgent.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UITextHelper.h"

namespace activity {

void PrizeChooseItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_click) _click->OnClick().Add([this](platform::EventContext&) { OnTap(); });
}

void PrizeChooseItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_item", _item, "UnitItem");
  f.Control("_selectBtn", _selectBtn, "GButton");
  f.Control("_content", _content, "GTextField");
  f.Control("_click", _click);
}

void PrizeChooseItem::ShowOffer(const Offer& offer) {
  // An award needs an item id and a count; a shorter one leaves the cell as it was.
  if (_item && offer.award.size() >= 2) {
    _item->SetInfo(item::ItemWrapInfo(offer.award[0], offer.award[1]));
    _item->SetClickDefault(true);
  }
  // Locked comes before used up: an offer that is not available gives page 2 even with 3 left,
  // while an available one gives 1 with 0 left and 0 with 3 left.
  platform::uitk::SelectPage(_state, !offer.available ? 2 : (offer.left < 1 ? 1 : 0));
  if (_content) {
    _content->SetText(offer.available ? player::UITextHelper::GetStr("TemplateNum", offer.left)
                                      : player::UITextHelper::GetStr("TemplateLock", offer.need));
  }
}

void PrizeChooseItem::IsSelected(bool selected) {
  if (_selectBtn) _selectBtn->SetSelected(selected);
}

void PrizeChooseItem::OnTap() {
  if (_selectBtn && _selectBtn->Selected()) {
    core::GameAgent* agent = core::GameAgent::Default();
    if (const std::int32_t tip = TipItemId(); agent && tip != 0) item::ItemHelper::ClickItemTip(*agent, tip);
    return;
  }
  if (!MayPick()) return;
  // The mark is set at once, before SendPick runs.
  IsSelected(true);
  SendPick();
}

}  // namespace activity
