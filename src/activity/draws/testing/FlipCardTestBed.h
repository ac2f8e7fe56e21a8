// A test bed for the card-flip screens over the activity test bed: the local game server on the
// activity and draw scripts (testdata/server/draws.json answers the flips of activity 1051), season
// 51 open for a day with its level, grand-prize and odds tables, the screens on the package
// testdata/ui/ActivityFlipCard.json, a reward dialog that records what it was given, and the item
// sources under a row of their own.
//
//   activity::FlipCardTestBed bed;
//   bed.Board(R"(, "isInit": true, "Level": 1, "SelectId": 11)");
//   auto board = bed.Open<activity::FlipCardDialog>("FlipCardDialog", std::any(activity::ActParam(51)));
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/testing/ActivityTestBed.h"
#include "net/messages/item.pb.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace activity {

// The reward box: keeps the rewards and the close action of each opening.
class FlipCardRewardBox : public ui::UIDialog, public ui::IGetRewardDialog {
 public:
  void Assign(const std::vector<pbproto::ItemShowInfo>& rewards, std::function<void()> onCloseClick) override {
    shown.push_back(rewards);
    lastClose = std::move(onCloseClick);
  }
  static inline std::vector<std::vector<pbproto::ItemShowInfo>> shown;
  static inline std::function<void()> lastClose;
};

class FlipCardTestBed {
 public:
  static constexpr std::int64_t kStart = 1750003200;
  static constexpr std::int64_t kEnd = kStart + 86400;
  static constexpr std::int32_t kSeason = 51;
  static constexpr std::int32_t kCostItem = 3001;

  FlipCardTestBed();
  ~FlipCardTestBed();

  ActivityTestBed& Bed() { return bed_; }
  net::NetTestLoop& Loop() { return bed_.Loop(); }
  // A board push of season 51; `extra` continues the JSON object (", \"isInit\": true, ...").
  bool Board(const std::string& extra);
  // The flip's reward push (show type 22).
  bool Reward();
  // The player holds `n` of the flip cost.
  bool Hold(std::int64_t n);
  // The positions from..to, `step` apart, as JSON card entries.
  static std::string Cards(int from, int to, int step = 1);
  // The flip requests the server has had.
  std::size_t Requests();

  template <class T>
  std::shared_ptr<T> Open(const std::string& name, std::any args = {}) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::move(args));
    Loop().StepUntil([&] { return task.IsCompleted(); });
    std::shared_ptr<T> d = task.IsCompleted() ? task.Result() : nullptr;
    Loop().StepUntil([&] { return d && d->state == ui::State::Visible; });
    return d && d->state == ui::State::Visible ? d : nullptr;
  }

 private:
  ActivityTestBed bed_;
};

}  // namespace activity
