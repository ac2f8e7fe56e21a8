#include "commerce/SeasonRewardCamp.h"

#include <algorithm>
#include <any>
#include <utility>

#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "widget/RewardTrack.h"

namespace commerce {

namespace detail_SeasonRewardCamp {

// A reward box's own controls: the threshold text, the state and unfolded pages, the rewards.
void DrawBox(platform::GComponent& box, const config::IRewardCampData& data, int state, bool showAward) {
  if (auto* num = dynamic_cast<platform::GTextField*>(box.GetChild("num"))) num->SetText(std::to_string(data.RewardCampValue()));
  platform::uitk::SelectPage(box.GetController("state"), state);
  platform::uitk::SelectPage(box.GetController("showAward"), showAward ? 1 : 0);
  auto* rewards = dynamic_cast<platform::GList*>(box.GetChild("list"));
  if (!rewards) return;
  std::vector<config::ItemEntity> items = data.RewardItems();
  rewards->SetItemRenderer([items](int i, platform::GObject* cell) {
    if (i < 0 || static_cast<std::size_t>(i) >= items.size()) return;
    if (auto* itemCell = dynamic_cast<item::IItemCell*>(cell)) itemCell->SetInfo(item::ItemWrapInfo(items[i].id, items[i].count));
  });
  rewards->SetNumItems(static_cast<int>(items.size()));
}

}  // namespace detail_SeasonRewardCamp

namespace srcamp = detail_SeasonRewardCamp;

void SeasonCommonRewardCamp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list);
  f.Control("_num", _num);
  f.Control("_bar", _bar);
}

void SeasonCommonRewardCamp::InitComponent() {
  if (!_list) return;
  _list->SetItemRenderer([this](int i, platform::GObject* box) { RenderBox(i, box); });
  _list->SetItemProvider([this](int i) {
    return std::string(i == static_cast<int>(_dataList.size()) - 1 ? kLastBoxUrl : kBoxUrl);
  });
  _list->OnClickItem().Add([this](platform::EventContext& ctx) {
    if (const int* index = std::any_cast<int>(&ctx.data)) OnClickBox(*index);
  });
}

void SeasonCommonRewardCamp::Assign(std::vector<const config::IRewardCampData*> list, std::int32_t value,
                                    IsSeasonReceived isReceived, OnSeasonReceive onReceive, std::int32_t changeValue) {
  _dataList.assign(1, nullptr);
  _dataList.insert(_dataList.end(), list.begin(), list.end());
  _value = value;
  _changeValue = changeValue;
  _isReceived = std::move(isReceived);
  _onReceive = std::move(onReceive);
  if (_num) _num->SetText(std::to_string(value));
  RefreshList();
  SetProgress();
}

void SeasonCommonRewardCamp::RefreshList() {
  if (_list) _columnGap = widget::RewardTrack::PlaceBoxes(*_list, static_cast<int>(_dataList.size()), kBoxWidth, _columnGap);
}

std::int32_t SeasonCommonRewardCamp::Threshold(int index) const {
  if (index <= 0 || index >= static_cast<int>(_dataList.size()) || !_dataList[index]) return 0;
  return _dataList[index]->RewardCampValue();
}

int SeasonCommonRewardCamp::BoxState(int index) const {
  if (index <= 0 || index >= static_cast<int>(_dataList.size()) || !_dataList[index]) return 0;
  if (_isReceived && _isReceived(_dataList[index], index)) return 2;
  return _value >= Threshold(index) ? 1 : 0;
}

void SeasonCommonRewardCamp::RenderBox(int index, platform::GObject* box) {
  if (!box) return;
  if (index <= 0 || index >= static_cast<int>(_dataList.size()) || !_dataList[index]) {
    box->SetVisible(false);
    return;
  }
  box->SetVisible(true);
  box->SetCustomData(std::to_string(index));
  if (auto* component = dynamic_cast<platform::GComponent*>(box))
    srcamp::DrawBox(*component, *_dataList[index], BoxState(index), index == _showAwardIndex);
}

void SeasonCommonRewardCamp::OnClickBox(int index) {
  if (index <= 0 || index >= static_cast<int>(_dataList.size()) || !_dataList[index]) return;
  if (BoxState(index) == 1) {
    if (_onReceive) _onReceive(_dataList[index], index);
    return;
  }
  _showAwardIndex = _showAwardIndex == index ? -1 : index;
  RefreshList();
}

void SeasonCommonRewardCamp::SetProgress() {
  if (!_bar) return;
  const double followed = _changeValue == -1 ? _value : _changeValue;
  widget::RewardTrack::SetBar(*_bar, static_cast<int>(_dataList.size()), [this](int i) { return Threshold(i); }, _value, followed);
}

}  // namespace commerce
