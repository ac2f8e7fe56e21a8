// The calls that feature entry handlers make on screens of later libraries once they have
// opened them by row name (DialogByName): each screen's class implements the small view
// it answers to, and a screen that does not is left as opened.
//
//   auto dialog = co_await home::DialogByName::Open("TrainingDialog");
//   if (auto* view = dynamic_cast<home::ITrainingDialogView*>(dialog.get())) view->Assign(1);
#pragma once

#include <cstdint>

#include "commerce/BattlePassView.h"
#include "modes/lineup/LineUpViews.h"

namespace config {
class SystemUnlock;
}

namespace home {

// TrainingDialog: which product it shows (show type Building 1, Battle ...).
class ITrainingDialogView {
 public:
  virtual ~ITrainingDialogView() = default;
  virtual void Assign(std::int32_t showType) = 0;
};

// BattlePassComponent: the pass screen's own view (which pass kind it shows).
using commerce::IBattlePassView;

// DirectAdvDialog: counts down to endTime (Unix seconds) and keeps the advert's entry row.
class IDirectAdvView {
 public:
  virtual ~IDirectAdvView() = default;
  virtual void Assign(std::int64_t endTime, const config::SystemUnlock* config) = 0;
};

// SlgGatePresetDialog and GroupDialog: the line-up screens' own views.
using modes::IGatePresetView;
using modes::IGroupDialogView;

}  // namespace home
