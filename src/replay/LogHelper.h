// The replay's tagged log lines ("[Combat] message") and its attribute report.
//
//   replay::LogHelper::Warn("no hero " + std::to_string(uid));
//   replay::CheckAttrHelper::ReportAttrCheat(1, 1000, 99999);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace replay {

class LogHelper {
 public:
  static constexpr const char* Tag = "[Combat]";
  static void Debug(std::string_view message);
  static void Info(std::string_view message);
  static void Warn(std::string_view message);
  static void Error(std::string_view message);
  static void Fatal(std::string_view message);
};

class CheckAttrHelper {
 public:
  // One BattleAttrCheatReportRequest with one entry, on the main connection.
  static void ReportAttrCheat(std::int32_t attrId, double rawValue, double cheatValue);
};

}  // namespace replay
