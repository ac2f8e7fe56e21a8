// The registry of feature entry handlers: exactly one handler per key (a SystemUnlock row
// name, or an activity entry row name with a season id or a caller's suffix), made from the
// class registered for the row's id or as a plain DefaultSysFunc, kept in creation order
// (the per-frame order), and the red-point questions about handlers and button groups.
//
//   unlock::SysFuncImplAttribute::Register<MailSysFunc>({config::SystemUnlockID::Mail});   // at start-up
//   auto mail = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::Mail, 0);
//   bool red = unlock::SysFuncHelper::GetGroupRedpointValue({1, 2});
//
// Ids, rows or seasons without a match answer null (false for red-point queries), silently.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/SystemUnlockID.h"

namespace config {
class SystemUnlock;
class ActivitySystemUnlock;
}  // namespace config

namespace unlock {

class DefaultSysFunc;

// The handler classes by the value name of the id they handle: the explicit table that
// stands in for the marked classes of the original.
class SysFuncImplAttribute {
 public:
  using Factory = std::function<std::shared_ptr<DefaultSysFunc>()>;
  // The class made for a season's activity row that has no class of its own.
  static constexpr const char* kActivityDefault = "ActBaseSysFunc";

  // Adds or replaces the class of `name`.
  static void Register(const std::string& name, Factory factory);
  static void Register(config::SystemUnlockID id, Factory factory);
  template <class T>
  static void Register(std::initializer_list<config::SystemUnlockID> ids) {
    static_assert(std::is_base_of_v<DefaultSysFunc, T>, "handler classes derive from DefaultSysFunc");
    for (config::SystemUnlockID id : ids) Register(id, [] { return std::make_shared<T>(); });
  }
  // The class registered under `name`; null when none.
  static const Factory* GetType(std::string_view name);
  // Forgets every class (tests).
  static void Clear();
};

class SysFuncHelper {
 public:
  using Handler = std::shared_ptr<DefaultSysFunc>;

  // Every handler in creation order: the per-frame update order.
  static const std::vector<Handler>& List();
  // The handler under `key`; null when none.
  static DefaultSysFunc* Find(std::string_view key);
  // The unlock record of the season's entry of that name as the season's entry table holds it
  // now; none when the season, its entries or the entry is missing.
  static const config::SystemUnlock* SeasonEntry(std::int32_t seasonId, const std::string& name);

  static Handler GetFuncImplt(const std::string& key, const config::SystemUnlock* config);
  static Handler GetFuncImplt(const config::SystemUnlock* config);
  static Handler GetFuncImplt(std::string_view sysFuncName);
  static Handler GetFuncImplt(config::SystemUnlockID id, std::int32_t seasonId);
  static Handler GetFuncImplt(const config::ActivitySystemUnlock& config, std::int32_t seasonId);
  static Handler GetFuncImplt(const config::ActivitySystemUnlock& config, const SysFuncImplAttribute::Factory* defaultType,
                              const std::string& newKey);
  static Handler GetFuncImpltReAssign(const std::string& key, const config::SystemUnlock* config,
                                      const SysFuncImplAttribute::Factory* defaultType, std::int32_t seasonId);

  // Forgets every handler (the return to the boot scene); the class table stays.
  static void ClearALL();
  // The bound button of the id's handler performs a click.
  static void FireClick(config::SystemUnlockID id);

  static bool CheckRedpointTrigger(config::SystemUnlockID id);
  static bool CheckRedpointTrigger(std::span<const config::SystemUnlockID> list);
  static bool CheckGroupRedpointTrigger(std::span<const std::int32_t> groupIDs);
  static bool GetRedpointValue(config::SystemUnlockID id, std::int32_t seasonId);
  static bool GetRedpointValue(std::span<const config::SystemUnlockID> list, std::int32_t seasonId);
  static bool GetGroupRedpointValue(std::span<const std::int32_t> groupIDs);
  static bool CheckGroupRedpointTrigger(std::initializer_list<std::int32_t> groupIDs) {
    return CheckGroupRedpointTrigger(std::span<const std::int32_t>(groupIDs.begin(), groupIDs.size()));
  }
  static bool GetGroupRedpointValue(std::initializer_list<std::int32_t> groupIDs) {
    return GetGroupRedpointValue(std::span<const std::int32_t>(groupIDs.begin(), groupIDs.size()));
  }
};

}  // namespace unlock
