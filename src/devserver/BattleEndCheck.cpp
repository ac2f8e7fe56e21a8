#include "devserver/BattleEndCheck.h"

#include <nlohmann/json.hpp>

#include "core/HashHelper.h"

namespace devserver {

std::string BattleEndCheck::Expected(const nlohmann::json& fields, std::uint32_t createTime) {
  if (!fields.is_object()) return {};
  const auto uid = fields.find("battleUid");
  const auto passed = fields.find("passed");
  const auto time = fields.find("time");
  if (uid == fields.end() || !uid->is_string() || passed == fields.end() || !passed->is_boolean() || time == fields.end() ||
      !time->is_number_integer()) {
    return {};
  }
  std::int64_t param3 = 0;
  if (const auto p3 = fields.find("param3"); p3 != fields.end()) {
    if (!p3->is_number_integer()) return {};
    param3 = p3->get<std::int64_t>();
  }
  std::string drops;
  if (const auto list = fields.find("dropList"); list != fields.end()) {
    if (!list->is_array()) return {};
    for (const auto& drop : *list) {
      const auto id = drop.find("itemID");
      const auto num = drop.find("itemNum");
      if (!drop.is_object() || id == drop.end() || num == drop.end() || !id->is_number_integer() || !num->is_number_integer()) {
        return {};
      }
      if (!drops.empty()) drops += ",";
      drops += std::to_string(id->get<std::int64_t>()) + ":" + std::to_string(num->get<std::int64_t>());
    }
  }
  const std::string text = uid->get<std::string>() + "_" + std::to_string(param3) + "_" + (passed->get<bool>() ? "1" : "0") +
                           "_" + std::to_string(time->get<std::int64_t>()) + "_" + drops + "_" + std::to_string(createTime);
  return core::HashHelper::MD5(text);
}

bool BattleEndCheck::Holds(const nlohmann::json& fields, std::uint32_t createTime) {
  const std::string expected = Expected(fields, createTime);
  if (expected.empty()) return false;
  const auto code = fields.find("checkCode");
  return code != fields.end() && code->is_string() && code->get<std::string>() == expected;
}

}  // namespace devserver
