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
  const int entries = static_cast<int>(_dataList.size());
  if (entries >= 2 && _list) {
    _columnGap = static_cast<int>((_list->Width() - kBoxWidth) / static_cast<float>(entries - 1) - kBoxWidth);
  }
  if (!_list) return;
  _list->SetNumItems(entries);
  // The list lays out nothing itself: each box goes to its column, one box width and one gap
  // after the one before it.
  for (int k = 0; k < entries; ++k) {
    if (platform::GObject* box = _list->GetItemAt(k)) box->SetXY(static_cast<float>(k * (kBoxWidth + _columnGap)), box->Y());
  }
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
  const int entries = static_cast<int>(_dataList.size());
  const int last = entries - 1;
  _bar->SetMax(std::max(1, last));
  int reached = 0;
  for (int i = last; i >= 1; --i) {
    if (Threshold(i) <= _value) {
      reached = i;
      break;
    }
  }
  if (reached == last) {
    _bar->SetValue(reached);
    return;
  }
  const double t = Threshold(reached);
  const double n = Threshold(reached + 1);
  const double followed = _changeValue == -1 ? _value : _changeValue;
  // Between equal thresholds the step is full rather than a division by zero.
  const double step = n > t ? (followed - t) / (n - t) : 1.0;
  _bar->SetValue(reached + step);
}

}  // namespace commerce
