// The world map's log lines: "[Slg] <message>" at a fixed level per call.
//
//   worldmap::LogHelper::Warn("no castle row for " + std::to_string(id));
#pragma once

#include <string>
#include <string_view>

#include "core/Log.h"

namespace worldmap {

class LogHelper {
 public:
  static constexpr std::string_view Tag = "[Slg]";
  static void Debug(std::string_view message) { core::Log::Info(Line(message)); }
  static void Info(std::string_view message) { core::Log::Info(Line(message)); }
  static void Warn(std::string_view message) { core::Log::Warn(Line(message)); }
  static void Error(std::string_view message) { core::Log::Error(Line(message)); }
  static void Fatal(std::string_view message) { core::Log::Error(Line(message)); }

 private:
  static std::string Line(std::string_view message) {
    std::string line(Tag);
    line += ' ';
    line += message;
    return line;
  }
};

}  // namespace worldmap
