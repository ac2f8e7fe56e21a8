#include "contest/arena/CommonRewardCamp.h"

#include <algorithm>
#include <any>
#include <memory>
#include <utility>

#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "widget/RewardTrack.h"

namespace contest {

// ---- CommonRewardBox ----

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
  _data = rewardCampData;
  if (_num && _data) _num->SetText(player::UITextHelper::GetMoney(_data->RewardCampValue()));
  platform::uitk::SelectPage(_state, 0);
  platform::uitk::SelectPage(_state, state);
  platform::uitk::SelectPage(_showAward, showAward ? 1 : 0);
  _items = _data ? _data->RewardItems() : std::vector<config::ItemEntity>{};
  if (!_list) return;
  _list->SetNumItems(static_cast<int>(_items.size()));
  _list->ResizeToFit();
}

void CommonRewardBox::SetLock(bool isUnLock) { platform::uitk::SelectPage(_lock, isUnLock ? 0 : 1); }

void CommonRewardBox::SetDouble(bool isDouble) { platform::uitk::SelectPage(_isDouble, isDouble ? 1 : 0); }

// ---- CommonRewardCamp ----

void CommonRewardCamp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_num", _num, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
}

void CommonRewardCamp::InitComponent() {
  if (!_list) return;
  _list->SetItemRenderer([this](int i, platform::GObject* box) { RenderBox(i, box); });
  _list->SetItemProvider([this](int i) { return OnItemProvider(i); });
  _list->OnClickItem().Add([this](platform::EventContext& ctx) {
    if (const int* index = std::any_cast<int>(&ctx.data)) OnClickBox(*index);
  });
}

std::string CommonRewardCamp::OnItemProvider(int index) {
  return index == static_cast<int>(dataList.size()) - 1 ? "ui://Common/Btn_CommonRewardBox2" : "ui://Common/Btn_CommonRewardBox";
}

void CommonRewardCamp::Assign(const std::vector<const config::IRewardCampData*>& list, std::int32_t value_,
                              IsReceived isReceived_, OnReceive onReceive_, ReRenderBox reRenderBox_, bool needBlank) {
  dataList.clear();
  if (needBlank) dataList.push_back(nullptr);
  dataList.insert(dataList.end(), list.begin(), list.end());
  value = value_;
  isReceived = std::move(isReceived_);
  onReceive = std::move(onReceive_);
  reRenderBox = std::move(reRenderBox_);
  if (_num) _num->SetText(std::to_string(value));
  RefreshList();
  SetProgress();
}

void CommonRewardCamp::RefreshList() {
  if (_list) columnGap = widget::RewardTrack::PlaceBoxes(*_list, static_cast<int>(dataList.size()), CellWidth, columnGap);
}

std::int32_t CommonRewardCamp::Threshold(int index) const {
  if (index < 0 || index >= static_cast<int>(dataList.size()) || !dataList[index]) return 0;
  return dataList[index]->RewardCampValue();
}

void CommonRewardCamp::SetProgress() {
  if (!_bar) return;
  widget::RewardTrack::SetBar(*_bar, static_cast<int>(dataList.size()), [this](int i) { return Threshold(i); }, value, value);
}

RewardBoxState CommonRewardCamp::BoxState(int index) const {
  if (index < 0 || index >= static_cast<int>(dataList.size()) || !dataList[index]) return RewardBoxState::Normal;
  if (isReceived && isReceived(dataList[index])) return RewardBoxState::Received;
  return value >= Threshold(index) ? RewardBoxState::Completed : RewardBoxState::Normal;
}

void CommonRewardCamp::RenderBox(int index, platform::GObject* box) {
  if (!box || index < 0 || index >= static_cast<int>(dataList.size())) return;
  const config::IRewardCampData* entry = dataList[index];
  if (!entry) {
    box->SetVisible(false);
    return;
  }
  box->SetVisible(true);
  box->SetCustomData(std::to_string(index));
  auto* rewardBox = dynamic_cast<CommonRewardBox*>(box);
  if (!rewardBox) return;
  rewardBox->Assign(entry, static_cast<std::int32_t>(BoxState(index)), index == showAwardIndex);
  if (reRenderBox) reRenderBox(*rewardBox, entry);
}

void CommonRewardCamp::OnClickBox(int index) {
  if (index < 0 || index >= static_cast<int>(dataList.size())) return;
  const config::IRewardCampData* entry = dataList[index];
  if (!entry) return;
  if (BoxState(index) == RewardBoxState::Completed) {
    if (onReceive) onReceive(entry);
    return;
  }
  showAwardIndex = showAwardIndex == index ? -1 : index;
  RefreshList();
}

}  // namespace contest
