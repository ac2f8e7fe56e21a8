// A milestone track as a widget: reward boxes in one row along a progress bar (RewardTrack's
// layout and bar), each box one milestone (a threshold and its reward items). A reached,
// unclaimed box claims on a tap; any other box unfolds or folds its reward list (one unfolded at
// a time). What the screens that show one differ in is theirs: the boxes' resources and how a box
// is drawn (DrawBox), whether the bar starts at an empty entry, and the value the bar follows.
//
//   class MyCamp : public widget::RewardCamp {
//     void DrawBox(platform::GObject& box, const config::IRewardCampData& data, widget::RewardBoxState state,
//                  bool showAward) override { ... }
//   };
//   camp->AssignTrack(steps, true, value, isReceived, onReceive);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/IRewardCampData.h"
#include "platform/uitk/GObject.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class GList;
class GProgressBar;
class GTextField;
}  // namespace platform

namespace widget {

// A box's state, its state controller's page.
enum class RewardBoxState : std::int32_t { Normal = 0, Completed = 1, Received = 2 };

class RewardCamp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // Whether the milestone at that entry is claimed; claims it.
  using IsReceived = std::function<bool(const config::IRewardCampData* data, int index)>;
  using OnReceive = std::function<void(const config::IRewardCampData* data, int index)>;

  // The width of one box in the spacing.
  static constexpr int kBoxWidth = 100;

  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;

  // A milestone as the track keeps it: the id, threshold and reward items copied from the entry
  // it was given. The entries are table rows the track has no key for, so it reads none of them
  // after the assign (a reload may replace them); the owner assigns the track again to show a
  // new load.
  class Step final : public config::IRewardCampData {
   public:
    explicit Step(const config::IRewardCampData& from)
        : id_(from.Id()), value_(from.RewardCampValue()), items_(from.RewardItems()) {}
    std::int32_t Id() const override { return id_; }
    std::int32_t RewardCampValue() const override { return value_; }
    std::vector<config::ItemEntity> RewardItems() const override { return items_; }

   private:
    std::int32_t id_;
    std::int32_t value_;
    std::vector<config::ItemEntity> items_;
  };

  // The entries anew (the milestones in display order, copied: see Step), an empty entry first
  // with `blankFirst` (the bar's start at 0), the player's value (also written into _num) and the
  // callbacks, which are handed the track's copies; the bar follows `followed` unless it is -1.
  void AssignTrack(const std::vector<const config::IRewardCampData*>& list, bool blankFirst, std::int32_t value,
                   IsReceived isReceived, OnReceive onReceive, std::int32_t followed = -1);
  // The boxes placed and drawn again.
  void RefreshList();
  // The bar at `value` (or the followed value).
  void SetProgress();
  // The state a box shows: Received, Completed at or past its threshold, else Normal (also for
  // the empty entry and an index past the list).
  RewardBoxState BoxState(int index) const;
  void OnClickBox(int index);
  // The box resource of the entry at index: the last box's own, else the common one.
  virtual std::string OnItemProvider(int index);

  platform::GList* _list = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GProgressBar* _bar = nullptr;
  // The milestones' copies in display order; an empty one for the blank start.
  std::vector<std::optional<Step>> dataList;
  std::int32_t value = 0;
  // The value the bar follows instead of `value`; -1: `value`.
  std::int32_t followed = -1;
  IsReceived isReceived;
  OnReceive onReceive;
  int showAwardIndex = -1;
  // The horizontal gap between boxes that spreads them over the list's width.
  int columnGap = 0;

 protected:
  RewardCamp(std::string boxUrl, std::string lastBoxUrl) : boxUrl_(std::move(boxUrl)), lastBoxUrl_(std::move(lastBoxUrl)) {}
  // Draws the milestone `data` (entry `index`) into its box, shown and named by its index.
  virtual void DrawBox(platform::GObject& box, const config::IRewardCampData& data, RewardBoxState state, bool showAward,
                       int index) = 0;

 private:
  void RenderBox(int index, platform::GObject* box);
  std::int32_t Threshold(int index) const;
  std::string boxUrl_;
  std::string lastBoxUrl_;
};

}  // namespace widget
