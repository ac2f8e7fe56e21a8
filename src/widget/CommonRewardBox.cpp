/*
 * Fills a reward box from milestone data: threshold text, controller pages and a list of reward
 * items. Register ties the class to a resource url, ConstructFromResource binds the fields and
 * installs the item renderer, and Assign then stores the items and sets the count that the
 * renderer works from.
 */
#include "widget/CommonRewardBox.h"

#include <memory>

#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace widget {

void CommonRewardBox::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<CommonRewardBox>(); });
}

void CommonRewardBox::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num", _num, "GTextField");
  f.Control("_numText", _numText, "GTextField");
  f.Control("_title", _title, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_showAward", _showAward);
  f.Controller("_lock", _lock);
  f.Controller("_isDouble", _isDouble);
  f.Control("_list", _list, "GList");
}

void CommonRewardBox::ConstructFromResource() {
  GComponent::ConstructFromResource();
  // The box is both the source of the children and the receiver of the fields; the base call comes
  // first so that the children exist.
  ui::UIControlBinding::BindFields(this, this);
  if (!_list) return;
  _list->SetItemRenderer([this](int i, platform::GObject* cell) {
    if (i < 0 || static_cast<std::size_t>(i) >= _items.size()) return;
    auto* itemCell = dynamic_cast<item::IItemCell*>(cell);
    if (!itemCell) return;
    itemCell->SetInfo(item::ItemWrapInfo(_items[i].id, _items[i].count));
    itemCell->SetClickDefault(true);
  });
}

void CommonRewardBox::Assign(const config::IRewardCampData* rewardCampData, std::int32_t state, bool showAward) {
  const config::IRewardCampData* data = rewardCampData;
  // Null data keeps the previous number, while the item list below is emptied.
  if (_num && data) _num->SetText(player::UITextHelper::GetMoney(data->RewardCampValue()));
  // Going to page 0 first keeps a reused box from showing its former state when the new one is
  // negative.
  platform::uitk::SelectPage(_state, 0);
  platform::uitk::SelectPage(_state, state);
  platform::uitk::SelectPage(_showAward, showAward ? 1 : 0);
  // Replaced before the count is set, since the renderer indexes into it.
  _items = data ? data->RewardItems() : std::vector<config::ItemEntity>{};
  if (!_list) return;
  _list->SetNumItems(static_cast<int>(_items.size()));
  // Fits the list to the count just set, so it has to follow SetNumItems.
  _list->ResizeToFit();
}

// The page is the inverse of the flag: unlocked is 0, locked is 1.
void CommonRewardBox::SetLock(bool isUnLock) { platform::uitk::SelectPage(_lock, isUnLock ? 0 : 1); }

void CommonRewardBox::SetDouble(bool isDouble) { platform::uitk::SelectPage(_isDouble, isDouble ? 1 : 0); }

}  // namespace widget
