#include "camp/buildings/SlgFirstAidDialog.h"

#include "config/CampIcuLevelTable.h"
#include "data/TableHelper.h"

namespace camp {

platform::Task<bool> SlgFirstAidDialog::WaitReady() {
  // The screen opens whatever the base step answered; the first-aid table must load.
  const bool base = co_await SlgUpgradeDialog2::WaitReady();
  (void)base;
  co_await data::TableHelper::LoadTable<config::CampIcuLevelTable>();
  co_return true;
}

}  // namespace camp
