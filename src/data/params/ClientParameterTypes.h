// The types the client parameters are declared with, and the two names they are read by:
// data::ClientParameterFields::Name and config::ClientParameterTable::Name (the same variable).
// Each header beside this one declares the parameters one part of the client reads; the
// built-in defaults are in data/ClientParameterList.inc.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pbproto {
enum class ClanTitleType : std::int32_t;
enum class UnionTitleType : std::int32_t;
enum class ClanPermissionType : std::int32_t;
enum class PlanDefine : std::int32_t;
enum class QuestSubType : std::int32_t;
enum class RankType : std::int32_t;
}  // namespace pbproto

namespace data {

using CpIntArray = std::vector<std::int32_t>;
using CpFloatArray = std::vector<float>;
using CpStringArray = std::vector<std::string>;
using CpClanTitleTypeArray = std::vector<pbproto::ClanTitleType>;
using CpUnionTitleTypeArray = std::vector<pbproto::UnionTitleType>;
using CpClanPermissionTypeArray = std::vector<pbproto::ClanPermissionType>;
using CpPlanDefineArray = std::vector<pbproto::PlanDefine>;
using CpIntList = std::vector<std::int32_t>;
using CpStringList = std::vector<std::string>;
using CpQuestSubTypeList = std::vector<pbproto::QuestSubType>;
using CpPlanDefineList = std::vector<pbproto::PlanDefine>;
using CpStringBoolDict = std::unordered_map<std::string, bool>;
using CpIntIntDict = std::unordered_map<std::int32_t, std::int32_t>;
using CpRankTypeIntDict = std::unordered_map<pbproto::RankType, std::int32_t>;

// The parameters themselves: plain variables, read directly (no lookup per read).
namespace ClientParameterFields {}

}  // namespace data

namespace config {
// The table's former spelling, config::ClientParameterTable::Name, names the same variables.
namespace ClientParameterTable {
using namespace data::ClientParameterFields;
}  // namespace ClientParameterTable
}  // namespace config
