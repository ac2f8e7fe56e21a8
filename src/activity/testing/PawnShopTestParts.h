// What the screen tests of the pawn shop, the gift chain, the new-year packets and the celebration
// box set up alike on the activity test bed: the screens and cells registered with their rows'
// packages, a season playing for a day from kStart, and opening or finding a screen by row name.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/events/PawnShopModule.h"
#include "activity/testing/ActivityTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity::detail_PawnShopTestParts {

constexpr std::int64_t kStart = 1750003200;

// `extra` dialogs (a recording message box) are registered with the screens.
inline void UseScreens(ActivityTestBed& bed, const std::vector<std::string>& names, const std::vector<std::string>& packages,
                       std::vector<ui::DialogType> extra = {}) {
  RegisterPawnShopComponents();
  std::vector<ui::DialogType> types = PawnShopDialogTypes();
  types.insert(types.end(), extra.begin(), extra.end());
  bed.Home().UseDialogs(std::move(types));
  for (const std::string& name : names) {
    ui::UITemplateRow& row = bed.Home().Row(name);
    row.Package = packages;
    row.Component = name;
  }
}

// Season `id` of the activity plays from kStart for a day and closes a day later.
inline bool PushDaySeason(ActivityTestBed& bed, std::int32_t id, std::int32_t activityId) {
  const auto at = [](std::int64_t t) { return static_cast<std::uint32_t>(t); };
  return bed.PushSeasons({{.ID = id,
                           .ActivityID = activityId,
                           .StartTime = at(kStart),
                           .EndTime = at(kStart + 86400),
                           .ClosedTime = at(kStart + 2 * 86400)}},
                         true);
}

template <class T>
std::shared_ptr<T> OpenScreen(ActivityTestBed& bed, const std::string& name, std::any args = {}) {
  auto task = ui::UIHelper::OpenDialog<T>(name, std::move(args));
  bed.Loop().StepUntil([&] { return task.IsCompleted(); });
  return task.IsCompleted() ? task.Result() : nullptr;
}

template <class T>
std::shared_ptr<T> FindScreen(const std::string& name) {
  return std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
}

}  // namespace activity::detail_PawnShopTestParts
