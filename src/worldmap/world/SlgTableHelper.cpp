#include "worldmap/world/SlgTableHelper.h"

#include "config/SlgVersion.h"
#include "config/SlgVersionTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/TableManager.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/LogHelper.h"

namespace worldmap {

platform::Task<bool> SlgTableHelper::LoaTables() {
  co_await data::TableManager::Instance().LoadTable<config::SlgVersionTable>();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const std::int32_t version = agent ? agent->Get<SlgData>().Info.Version.Value() : 0;
  const config::SlgVersion* row = config::SlgVersionTable::Instance().Get(version);
  if (!row) {
    Reset();
    LogHelper::Warn("no world-map version row for version " + std::to_string(version));
    co_return false;
  }
  // The copy shares the row's nested tables, which are filled in place. Every
  // table of a version is needed: one missing from its folder is logged.
  auto copy = std::make_shared<config::SlgVersion>(*row);
  s_version = copy;
  co_await data::TableHelper::LoadNests(copy.get(), true);
  co_return true;
}

}  // namespace worldmap
