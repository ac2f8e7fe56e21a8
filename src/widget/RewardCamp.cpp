/*
 * Keeps a copy of the milestones in dataList and draws the boxes and the bar from it. AssignTrack
 * stores the entries, values and callbacks first, because RefreshList and SetProgress read them.
 * RenderBox asks BoxState for the state and passes it to the subclass's DrawBox; a tap goes
 * through OnClickBox, which uses the same BoxState to choose between claiming and unfolding.
 * Indexes are positions in dataList, so a blank first entry counts.
 */
#include "widget/RewardCamp.h"

#include <any>
#include <utility>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "widget/RewardTrack.h"

namespace widget {

void RewardCamp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_num", _num, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
}

void RewardCamp::InitComponent() {
  if (!_list) return;
  _list->SetItemRenderer([this](int i, platform::GObject* box) { RenderBox(i, box); });
  _list->SetItemProvider([this](int i) { return OnItemProvider(i); });
  _list->OnClickItem().Add([this](platform::EventContext& ctx) {
    // The pointer form of any_cast gives null for another payload type instead of throwing, so
    // such an event is ignored.
    if (const int* index = std::any_cast<int>(&ctx.data)) OnClickBox(*index);
  });
}

std::string RewardCamp::OnItemProvider(int index) {
  return index == static_cast<int>(dataList.size()) - 1 ? lastBoxUrl_ : boxUrl_;
}

void RewardCamp::AssignTrack(const std::vector<const config::IRewardCampData*>& list, bool blankFirst, std::int32_t value_,
                             IsReceived isReceived_, OnReceive onReceive_, std::int32_t followed_) {
  dataList.clear();
  if (blankFirst) dataList.emplace_back();
  for (const config::IRewardCampData* entry : list) {
    if (entry) {
      dataList.emplace_back(Step(*entry));
    } else {
      // A null entry keeps its place as an empty slot, so the indexes after it still match the
      // caller's order.
      dataList.emplace_back();
    }
  }
  value = value_;
  followed = followed_;
  isReceived = std::move(isReceived_);
  onReceive = std::move(onReceive_);
  if (_num) _num->SetText(std::to_string(value));
  RefreshList();
  SetProgress();
}

void RewardCamp::RefreshList() {
  if (_list) columnGap = RewardTrack::PlaceBoxes(*_list, static_cast<int>(dataList.size()), kBoxWidth, columnGap);
}

std::int32_t RewardCamp::Threshold(int index) const {
  if (index < 0 || index >= static_cast<int>(dataList.size()) || !dataList[index]) return 0;
  return dataList[index]->RewardCampValue();
}

void RewardCamp::SetProgress() {
  if (!_bar) return;
  const double follows = followed == -1 ? value : followed;
  RewardTrack::SetBar(
      *_bar, static_cast<int>(dataList.size()), [this](int i) { return Threshold(i); }, value, follows);
}

RewardBoxState RewardCamp::BoxState(int index) const {
  if (index < 0 || index >= static_cast<int>(dataList.size()) || !dataList[index]) return RewardBoxState::Normal;
  // The claim is asked first, so a claimed box stays Received even when the value is below its
  // threshold.
  if (isReceived && isReceived(&*dataList[index], index)) return RewardBoxState::Received;
  return value >= Threshold(index) ? RewardBoxState::Completed : RewardBoxState::Normal;
}

void RewardCamp::RenderBox(int index, platform::GObject* box) {
  if (!box || index < 0 || index >= static_cast<int>(dataList.size())) return;
  const config::IRewardCampData* entry = dataList[index] ? &*dataList[index] : nullptr;
  if (!entry) {
    box->SetVisible(false);
    return;
  }
  // Undoes the hiding above when a box that stood for an empty entry is drawn for a milestone.
  box->SetVisible(true);
  box->SetCustomData(std::to_string(index));
  DrawBox(*box, *entry, BoxState(index), index == showAwardIndex, index);
}

void RewardCamp::OnClickBox(int index) {
  if (index < 0 || index >= static_cast<int>(dataList.size())) return;
  const config::IRewardCampData* entry = dataList[index] ? &*dataList[index] : nullptr;
  if (!entry) return;
  if (BoxState(index) == RewardBoxState::Completed) {
    if (onReceive) onReceive(entry, index);
    return;
  }
  // With box 2 unfolded, a tap on 2 gives -1 and a tap on 3 gives 3. The refresh then redraws the
  // old box as well as the new one.
  showAwardIndex = showAwardIndex == index ? -1 : index;
  RefreshList();
}

}  // namespace widget
