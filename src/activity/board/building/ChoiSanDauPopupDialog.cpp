/*
 * Keeps the argument a pop-up was opened with and holds the screen back until that argument's
 * season tables are loaded, so Season() has a row to find.
 */
#include "activity/board/building/ChoiSanDauPopupDialog.h"

#include <any>

#include "activity/board/building/ChoiSanDauViewParts.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"

namespace activity {

platform::Task<bool> ChoiSanDauPopupDialog::WaitReady() {
  // Logged here, not in OnCreate: the dialog framework calls OnCreate only with an argument.
  core::Log::Info(core::CompositeFormat::Format(" Create {0}", _actParam.seasonID));
  platform::Task<bool> ready = detail_ChoiSanDauView::LoadSeasonTables(_actParam);
  co_return co_await std::move(ready);
}

void ChoiSanDauPopupDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // Another argument type leaves _actParam as it was; a bare integer is accepted too.
  if (std::any_cast<ActParam>(&args) || std::any_cast<std::int32_t>(&args)) _actParam = ActParam::Parse(args);
}

const config::ActivitySeason* ChoiSanDauPopupDialog::Season() const { return detail_ChoiSanDauView::Season(_actParam); }

}  // namespace activity
