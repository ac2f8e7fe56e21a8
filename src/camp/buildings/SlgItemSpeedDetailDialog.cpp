/*
 * Shows a running queue's remaining time and the items that shorten it, used either singly from a
 * list row or as a set picked in one go. Assign stores the queue's id and type and calls Show,
 * which fills the screen and starts the countdown; OnUpdate calls Show again when the data behind
 * it changes. An end time below 1 means the queue is over: ShowTime then sets closing_ and closes
 * the dialog, and Show and OnUpdate stop on that flag.
 */
#include "camp/buildings/SlgItemSpeedDetailDialog.h"

#include <cmath>

#include "camp/base/TimeViewHelper.h"
#include "camp/buildings/SlgBWarCollegeData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampSoldierLevelTable.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "hero/ui/HeroScreenServices.h"
#include "item/BuyHelper.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace camp {

namespace {

// Pop-up offer types of the beast training and the hospital's cure.
constexpr std::int32_t PopGiftSlgHeal = 14;
constexpr std::int32_t PopGiftSlgTrain = 15;

void SpeedItemSource(std::int32_t itemId) {
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
  }
}

}  // namespace

// Value1 counts as minutes per item: two items of 5 and one of 60 give 70. Items without a table
// row add nothing. The product is formed in 64 bits so that a large stack does not overflow.
std::int64_t SpeedItemMinutes(const std::vector<pbproto::AccelerateItem>& list) {
  std::int64_t minutes = 0;
  for (const pbproto::AccelerateItem& entry : list) {
    if (const config::Item* row = config::ItemTable::Instance().Get(entry.ItemId)) {
      minutes += static_cast<std::int64_t>(row->Value1) * entry.Num;
    }
  }
  return minutes;
}

// The renderer keeps a reference to rows, not a copy, so the vector must live as long as the list
// can draw cells. SlgItemSpeedTip passes its own member, which meets this.
void ShowSpeedChoiceRows(platform::GList* list, const std::vector<pbproto::AccelerateItem>& rows) {
  if (!list) return;
  list->SetItemRenderer([&rows](int index, platform::GObject* cell) {
    auto* row = dynamic_cast<SlgTimeItem*>(cell);
    if (!row || index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
    row->Assign(rows[static_cast<std::size_t>(index)].ItemId, rows[static_cast<std::size_t>(index)].Num);
  });
  list->SetNumItems(static_cast<int>(rows.size()));
  list->ResizeToFit();
}

// ---- SlgTimeItem ----

void SlgTimeItem::Register(const std::string& url) {
  // Cells made from this url become SlgTimeItem objects; with another cell type the cast in the
  // row renderer gives null and the rows stay unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgTimeItem>(); });
}

void SlgTimeItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SlgTimeItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitItem");
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
}

// The icon is set even for an item the table lacks, but then the name and count keep their earlier
// text.
void SlgTimeItem::Assign(std::int32_t itemID, std::int32_t itemNum) {
  _itemId = itemID;
  _itemNum = itemNum;
  if (_item) _item->SetInfo(_itemId, _itemNum);
  const config::Item* row = config::ItemTable::Instance().Get(_itemId);
  if (!row) return;
  if (_name) _name->SetText(row->Name);
  if (_num) _num->SetText(player::UITextHelper::GetStr("SlbTimeItemNum", _itemNum));
}

// ---- SlgItemSpeedTip ----

void SlgItemSpeedTip::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgItemSpeedTip>(); });
}

void SlgItemSpeedTip::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SlgItemSpeedTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_time", _time, "GTextField");
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
}

void SlgItemSpeedTip::Assign(const std::vector<pbproto::AccelerateItem>* list) {
  if (!list) return;
  // Copied because ClickInfo passes a local vector, while the row renderer goes on referring to
  // this member.
  _speedUpList = *list;
  const std::int64_t minutes = SpeedItemMinutes(_speedUpList);
  if (_time) _time->SetText(TimeViewHelper::GetTimeTextSec(minutes * 60 * TimeViewHelper::TicksPerSecond));
  platform::uitk::SelectPage(_state, _speedUpList.empty() ? 1 : 0);
  ShowSpeedChoiceRows(_list, _speedUpList);
}

// ---- SlgItemSpeedListItem ----

void SlgItemSpeedListItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgItemSpeedListItem>(); });
}

void SlgItemSpeedListItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SlgItemSpeedListItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitItem");
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Controller("_state", _state);
  f.Control("_useBtn", _useBtn, "GButton");
  f.Control("_goBtn", _goBtn, "GButton");
}

void SlgItemSpeedListItem::Assign(std::int32_t itemID, std::int32_t selectTalentId, SpeedUpType type) {
  _itemId = itemID;
  _selectTalentId = selectTalentId;
  _type = type;
  if (_useBtn) {
    // A list may hand the same cell back for another Assign. Without the clear, handlers would
    // pile up and one click would send several requests.
    _useBtn->OnClick().Clear();
    _useBtn->OnClick().Add([this](platform::EventContext&) { ClickSpeedUp(); });
  }
  if (_goBtn) {
    _goBtn->OnClick().Clear();
    _goBtn->OnClick().Add([this](platform::EventContext&) { SpeedItemSource(_itemId); });
  }
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const std::int64_t owned = agent ? item::BuyHelper::GetMoneyNum(*agent, _itemId) : 0;
  if (_item) _item->SetInfo(_itemId, owned);
  if (const config::Item* row = config::ItemTable::Instance().Get(_itemId)) {
    if (_name) _name->SetText(row->Name);
    if (_desc) _desc->SetText(row->Desc);
  }
  // Without an agent the owned count is 0, so the row falls to page 1 like an item the player has
  // run out of.
  platform::uitk::SelectPage(_state, owned <= 0 ? 1 : 0);
}

// Spends a single item per click. The queue is looked up again here because it may have ended
// since the row was drawn; then only a tip appears and nothing is sent.
void SlgItemSpeedListItem::ClickSpeedUp() {
  pbproto::AccelerateItem item;
  item.ItemId = _itemId;
  item.Num = 1;
  if (SlgSpeedHelper::GetResearchTime(_type, _selectTalentId) > 0) {
    SlgSpeedHelper::ReqByType(item, _type, _selectTalentId);
  } else {
    ui::UIHelper::ShowTipWithKey("SlbTechFin");
  }
}

// ---- SlgItemSpeedDetailDialog ----

platform::Task<bool> SlgItemSpeedDetailDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampSoldierLevelTable>();
  co_return co_await UIDialog::WaitReady();
}

void SlgItemSpeedDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_name", _name, "GTextField");
  f.Control("_level", _level, "GTextField");
  f.Control("_time", _timeField, "GTextField");
  f.Control("_fastBtn", _fastBtn, "GButton");
  f.Control("_fastTipBtn", _fastTipBtn, "GButton");
  f.Control("_itemList", _itemList, "GList");
  f.Control("_img", _img, "GLoader");
  f.Control("_loader", _loader, "GLoader");
  f.Controller("_tip", _tip);
  f.Controller("_state", _state);
  f.Control("_fastTip", _fastTip, "SlgItemSpeedTip");
  UIDialog::DescribeFields(f);
}

void SlgItemSpeedDetailDialog::InitComponent() {
  UIDialog::InitComponent();
  // The content child holds the controls, and controllers of its own the root does not carry.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_itemList) {
    // The renderer reads the item list and the selection when a cell is drawn, so Show only has to
    // replace them and set the count.
    _itemList->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<SlgItemSpeedListItem*>(cell);
      if (!row || index < 0 || static_cast<std::size_t>(index) >= _speedItemList.size()) return;
      row->Assign(_speedItemList[static_cast<std::size_t>(index)], _selectTalentId, _type);
    });
  }
  if (_fastBtn) _fastBtn->OnClick().Add([this](platform::EventContext&) { ClickFast(); });
  if (_fastTipBtn) _fastTipBtn->OnClick().Add([this](platform::EventContext&) { ClickInfo(); });
  if (_timeField) {
    _time = std::make_shared<widget::TimeFieldCountDown>(_timeField);
    _time->SetBaseFormat("");
  }
}

void SlgItemSpeedDetailDialog::Assign(std::int32_t id, SpeedUpType type) {
  // The flag may still be set from an earlier close, and Show would stop halfway while it is.
  closing_ = false;
  _selectTalentId = id;
  _type = type;
  platform::uitk::SelectPage(_tip, 0);
  Show();
}

void SlgItemSpeedDetailDialog::Show() {
  _speedItemList = SlgSpeedHelper::GetSpeedItemList(_type).value_or(std::vector<std::int32_t>{});
  _researchUnixTime = SlgSpeedHelper::GetResearchTime(_type, _selectTalentId);
  // Pages follow the type's number less one, so a type numbered 1 shows page 0.
  platform::uitk::SelectPage(_state, static_cast<int>(_type) - 1);
  if (_name) _name->SetText(SlgSpeedHelper::GetName(_type, _selectTalentId));
  if (_level) {
    _level->SetText("(" + player::UITextHelper::GetStr("LevelText", SlgSpeedHelper::GetTalentLevel(_type, _selectTalentId)) +
                    ")");
  }
  ShowTime();
  // ShowTime may just have closed the dialog, and then there is nothing left to fill.
  if (closing_) return;
  if (_itemList) _itemList->SetNumItems(static_cast<int>(_speedItemList.size()));
  if (_fastBtn) {
    std::int64_t count = 0;
    for (const pbproto::AccelerateItem& e : SlgBuildingHelper::AutoSpeedUp(_researchUnixTime, _type)) count += e.Num;
    _fastBtn->SetGrayed(count == 0);
  }
  const std::string icon = SlgSpeedHelper::GetIcon(_type, _selectTalentId);
  if (_type == SpeedUpType::Academy) {
    if (_loader) _loader->SetUrl(icon);
  } else if (_img) {
    _img->SetUrl(icon);
  }
}

void SlgItemSpeedDetailDialog::ShowTime() {
  if (_researchUnixTime < 1) {
    if (_type == SpeedUpType::Academy) ui::UIHelper::ShowTipWithKey("SlbTechFin");
    // Set before Close so that OnUpdate stops at once and the tip and the close are not repeated
    // each frame.
    closing_ = true;
    Close();
    return;
  }
  if (_time) {
    _time->SetEndTime(_researchUnixTime, {});
    _time->Refresh(true);
  }
}

// Sends the picked set at once when it overshoots the time left by less than tenMin, and asks
// first otherwise. With 1000 seconds left, a set worth 999 + tenMin seconds goes straight out and
// one worth 1000 + tenMin brings the question. With nothing to pick, the source of the first
// listed item opens instead.
void SlgItemSpeedDetailDialog::ClickFast() {
  if (_researchUnixTime < 1) return;
  std::vector<pbproto::AccelerateItem> list = SlgBuildingHelper::AutoSpeedUp(_researchUnixTime, _type);
  std::int64_t count = 0;
  for (const pbproto::AccelerateItem& e : list) count += e.Num;
  if (!list.empty() && count >= 1) {
    const std::int64_t total = static_cast<std::int64_t>(SlgBuildingHelper::GetTotalTime_Minute(list)) * 60;
    const std::int64_t remaining = _researchUnixTime - net::ServerTimeHelper::unixTime();
    // Local copies for the confirm handler, which runs later and must not depend on the dialog
    // still being there.
    const SpeedUpType type = _type;
    const std::int32_t id = _selectTalentId;
    if (remaining < 1 || total - tenMin < remaining) {
      SlgSpeedHelper::ReqByType(list, type, id);
      Close();
      return;
    }
    // Rounded to the nearest minute, a half to the even one.
    const double wasted = std::nearbyint(static_cast<double>(total - remaining) / 60.0);
    // A surplus of 750 seconds is 12.5 minutes and is passed as 12, while 810 seconds are 13.5 and
    // become 14.
    ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("ItemSpeedTip", wasted),
                                [list, type, id] {
                                  // Sends the set picked at the click, even if time has run on
                                  // since, and closes the dialog by name because the handler holds
                                  // no pointer to it.
                                  SlgSpeedHelper::ReqByType(list, type, id);
                                  ui::UIHelper::CloseDialog("SlgItemSpeedDetailDialog");
                                })
        .Forget();
    PopGiftWindows();
    return;
  }
  if (_speedItemList.empty()) return;
  SpeedItemSource(_speedItemList.front());
  PopGiftWindows();
}

// Flips the tip between page 0 and page 1. The set is picked again on each opening, as the time
// left has shrunk since the last one.
void SlgItemSpeedDetailDialog::ClickInfo() {
  if (!_tip) return;
  platform::uitk::SelectPage(_tip, _tip->SelectedIndex() == 1 ? 0 : 1);
  if (_tip->SelectedIndex() != 1 || !_fastTip) return;
  _fastTip->SetVisible(true);
  const std::vector<pbproto::AccelerateItem> list = SlgBuildingHelper::AutoSpeedUp(_researchUnixTime, _type);
  _fastTip->Assign(&list);
}

void SlgItemSpeedDetailDialog::PopGiftWindows() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  if (_type == SpeedUpType::Beast) hero::HeroScreenServices::TriggerPop(*agent, PopGiftSlgTrain, 0);
  if (_type == SpeedUpType::Hospital) hero::HeroScreenServices::TriggerPop(*agent, PopGiftSlgHeal, 0);
}

void SlgItemSpeedDetailDialog::OnUpdate() {
  if (closing_) return;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const bool changed = agent->Get<SlgBWarCollegeData>().IsDirty() || SlgBuildingHelper::IsCampDirty(*agent, _selectTalentId) ||
                       (_type == SpeedUpType::Hospital && SlgBuildingHelper::HospitalDataDirty()) ||
                       (_type == SpeedUpType::Beast && SlgBuildingHelper::BeastTrainerDataDirty());
  if (changed) Show();
  // Show may have closed the dialog a moment ago, so closing_ is checked a second time.
  if (closing_ || _researchUnixTime <= 0) return;
  // The end has passed without new data arriving. The -1 marks the queue as over, and ShowTime
  // closes on it; at the exact end second the countdown still runs.
  if (net::ServerTimeHelper::unixTime() > _researchUnixTime) _researchUnixTime = -1;
  // The countdown step closes the dialog once the queue is over; the gift check follows either way.
  if (_researchUnixTime < 1) {
    ShowTime();
  } else if (_time) {
    _time->Update();
  }
  hero::HeroScreenServices::CheckPopGift();
}

}  // namespace camp
