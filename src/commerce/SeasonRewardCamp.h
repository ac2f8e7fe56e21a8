// The reward track of the season target screen: reward boxes spread over a list's width and a
// progress bar against the player's value. Entry 0 is the bar's empty start; box i is claimable
// from its threshold on, taps claim a claimable box and otherwise fold or unfold its rewards.
//
//   auto camp = ui::UIObjectWrap<platform::GComponent>::Create<commerce::SeasonCommonRewardCamp>(component);
//   camp->Assign(boxes, 3999, isReceived, onReceive, -1);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/IRewardCampData.h"
#include "platform/uitk/GObject.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class GList;
class GProgressBar;
class GTextField;
}  // namespace platform

namespace commerce {

// Is the box at that index claimed.
using IsSeasonReceived = std::function<bool(const config::IRewardCampData* data, int index)>;
// Claim the box at that index.
using OnSeasonReceive = std::function<void(const config::IRewardCampData* data, int index)>;

class SeasonCommonRewardCamp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // The width of one box.
  static constexpr int kBoxWidth = 100;
  static constexpr const char* kBoxUrl = "ui://Common/Btn_CommonRewardBox";
  static constexpr const char* kLastBoxUrl = "ui://Common/Btn_CommonRewardBox3";

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SeasonCommonRewardCamp"; }
  void InitComponent() override;

  // The boxes (not owned; they outlive the next Assign), the player's value, the callbacks, and
  // the value the bar follows instead of `value` (-1: the bar follows `value`).
  void Assign(std::vector<const config::IRewardCampData*> list, std::int32_t value, IsSeasonReceived isReceived,
              OnSeasonReceive onReceive, std::int32_t changeValue);
  void RefreshList();
  void SetProgress();
  // The box state of entry i: 2 claimed, 1 claimable, 0 below its threshold.
  int BoxState(int index) const;
  void OnClickBox(int index);

  std::vector<const config::IRewardCampData*> _dataList;  // entry 0 is null
  std::int32_t _value = 0;
  std::int32_t _changeValue = -1;
  IsSeasonReceived _isReceived;
  OnSeasonReceive _onReceive;
  int _showAwardIndex = -1;
  // The gap between boxes that spreads them over the list's width.
  int _columnGap = 0;

  platform::GList* _list = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GProgressBar* _bar = nullptr;

 private:
  void RenderBox(int index, platform::GObject* box);
  std::int32_t Threshold(int index) const;
};

}  // namespace commerce
