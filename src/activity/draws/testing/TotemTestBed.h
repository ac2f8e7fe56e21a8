// A test bed for the totem screens over the activity test bed: the local game server on the
// activity and draw scripts (testdata/server/draws.json answers the totem requests of activity
// 1043), the turntable and totem dialogs on the package testdata/ui/Activity1008_Collection.json,
// a tip recorder, and season 43 (activity 1043) with its pool, totems and suits, running for a day
// from kStart.
//
//   activity::TotemTestBed bed({ui::MakeDialogType<GachaAwardDialog>("GachaAwardDialog")}, {"GachaAwardDialog"});
//   ASSERT_TRUE(bed.Start("sName,sValue\n...CollectionAniTime,0.5\n"));
//   auto page = bed.Open<activity::ActivityCollectionDialog>("ActivityCollectionDialog");
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activity/ActParam.h"
#include "activity/testing/ActivityTestBed.h"
#include "ui/UIConfig.h"
#include "ui/UIHelper.h"

namespace activity {

class TotemTestBed {
 public:
  static constexpr std::int64_t kStart = 1750003200;

  // `extra` dialogs besides the draw screens and the tip box; `rows` the rows (besides the
  // screens') that use the totem package.
  TotemTestBed(std::vector<ui::DialogType> extra, std::vector<std::string> rows);
  ~TotemTestBed();

  ActivityTestBed& Bed() { return bed_; }
  // The season's tables, the parameter rows (CSV with its header), the login and the season push.
  // Pool 1: DrawList (1, 60), (2, 30), (3, 10), score item 777, cost (501, 2), UpTimes 10, MaxNum 12,
  // AdTimes 3; the season row's own Cost (501, 2), (501, 30). Totems 1 Owl (Qua 6, score 5), 2 Fox
  // (5, 3), 3 Elk (1, 1), 4 Yak (1, 20000, outside the pool). Suits 1 Sun (1, 2), (2, 1); 2 Moon
  // (3, 1); 3 Star (2, 1).
  bool Start(std::string_view parameterCsv);
  // Opens that dialog on season 43 and steps until it shows.
  template <class T>
  std::shared_ptr<T> Open(const std::string& name) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::any(ActParam(43, 2, 0)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    if (!task.IsCompleted() || !task.Result()) return nullptr;
    std::shared_ptr<T> d = task.Result();
    bed_.Loop().StepUntil([&] { return d->state == ui::State::Visible; });
    return d;
  }

 private:
  ActivityTestBed bed_;
};

}  // namespace activity
