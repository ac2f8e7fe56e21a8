/*
 * Joins a relic id to its held record and its table row, and answers display questions from those
 * two. The constructors differ in where the record comes from and in whether the row is known at
 * once. Name, icon, type and quality go through Config(), while level, star and pieces read the
 * record alone.
 */
#include "gear/relics/RelicWrapInfo.h"

#include "config/RelicTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "gear/relics/RelicData.h"
#include "net/messages/relic.pb.h"

namespace gear {

namespace detail_RelicWrapInfo {
// An unloaded table and an absent id both end as null with the same log line.
const config::Relic* Lookup(std::int32_t id) {
  const auto& table = config::RelicTable::Instance();
  const config::Relic* row = table.IsLoaded() ? table.Get(id) : nullptr;
  if (!row) core::Log::Error("[RelicWrapInfo] Not found RelicID Config " + std::to_string(id));
  return row;
}
}  // namespace detail_RelicWrapInfo

// Without a record the id is 0; in either case the row waits for the first Config() call.
RelicWrapInfo::RelicWrapInfo(const pbproto::IRelicInfo* info) : _id(info ? info->RelicID() : 0), _info(Hold(info)) {}

RelicWrapInfo::RelicWrapInfo(core::GameAgentBase& agent, const config::Relic& row)
    : _id(row.ID), _info(Hold(agent.Get<RelicData>().GetInfo(row.ID))), _relicConfig(&row) {}

RelicWrapInfo::RelicWrapInfo(core::GameAgentBase& agent, std::int32_t relicId)
    : _id(relicId), _info(Hold(agent.Get<RelicData>().GetInfo(relicId))), _relicConfig(detail_RelicWrapInfo::Lookup(relicId)) {}

const config::Relic* RelicWrapInfo::Config() const {
  // Only a found row is kept, so a missing one is looked up and logged again at each call.
  if (!_relicConfig) _relicConfig = detail_RelicWrapInfo::Lookup(_id);
  return _relicConfig;
}

std::string RelicWrapInfo::Name() const { return Config() ? Config()->Name : std::string(); }
std::string RelicWrapInfo::Icon() const { return Config() ? Config()->Icon : std::string(); }
std::int32_t RelicWrapInfo::Type() const { return Config() ? static_cast<std::int32_t>(Config()->Type) : 0; }
std::int32_t RelicWrapInfo::Qua() const { return Config() ? Config()->Quality : 0; }
std::int32_t RelicWrapInfo::Level() const { return _info ? _info->Level() : 1; }
std::int32_t RelicWrapInfo::Star() const { return _info ? _info->Star() : -1; }
std::int32_t RelicWrapInfo::Piece() const { return _info ? _info->Piece() : 0; }

}  // namespace gear
