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
  s_version = config::SlgVersionTable::Instance().Get(version);
  if (!s_version) {
    LogHelper::Warn("no world-map version row for version " + std::to_string(version));
    co_return false;
  }
  // The row's nested tables are filled in place; the table keeps the row.
  co_await data::TableHelper::LoadNests(const_cast<config::SlgVersion*>(s_version), false);
  co_return true;
}

}  // namespace worldmap
