/*
 * Puts the tag and a space before a message for core::Log, and sends attribute reports as network
 * requests.
 */
#include "replay/LogHelper.h"

#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/battle.pb.h"

namespace replay {

namespace detail_LogHelper {

std::string Tagged(std::string_view message) {
  std::string line(LogHelper::Tag);
  line += ' ';
  line += message;
  return line;
}

}  // namespace detail_LogHelper

// Written at Info level, so the level alone does not tell a debug line from an info line.
void LogHelper::Debug(std::string_view message) { core::Log::Info(detail_LogHelper::Tagged(message)); }
void LogHelper::Info(std::string_view message) { core::Log::Info(detail_LogHelper::Tagged(message)); }
void LogHelper::Warn(std::string_view message) { core::Log::Warn(detail_LogHelper::Tagged(message)); }
void LogHelper::Error(std::string_view message) { core::Log::Error(detail_LogHelper::Tagged(message)); }
// Shares Error's level; nothing here ends the program.
void LogHelper::Fatal(std::string_view message) { core::Log::Error(detail_LogHelper::Tagged(message)); }

void CheckAttrHelper::ReportAttrCheat(std::int32_t attrId, double rawValue, double cheatValue) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Without a default agent there is no node to take the connection from, so the report is dropped
  // without a log line.
  if (!agent) return;
  pbproto::BattleAttrCheatReportRequest req;
  pbproto::ReportAttrCheat entry;
  entry.attrID = attrId;
  entry.rawValue = rawValue;
  entry.cheatValue = cheatValue;
  req.cheatList.push_back(entry);
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

}  // namespace replay
