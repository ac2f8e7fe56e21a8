// Shared look-ups of the QuestHelper files: the default agent's nodes and the loaded tables
// (null when a table is not loaded, so that every question gives its neutral answer).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "config/QuestTable.h"
#include "core/GameAgent.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "quest/model/QuestData.h"

namespace quest::detail_QuestHelper {

inline const config::QuestTable* Quests() {
  const auto& table = config::QuestTable::Instance();
  return table.IsLoaded() ? &table : nullptr;
}

inline const config::Quest* Row(std::int32_t id) {
  const auto* table = Quests();
  return table ? table->Get(id) : nullptr;
}

template <class Table>
const Table* Loaded(const Table& table) {
  return table.IsLoaded() ? &table : nullptr;
}

inline QuestData* Node() {
  auto* agent = core::GameAgent::Default();
  return agent ? &agent->Get<QuestData>() : nullptr;
}

inline const pbproto::QuestInfo* Record(std::int32_t id) {
  const QuestData* node = Node();
  if (!node) return nullptr;
  auto it = node->InfoDict.find(id);
  return it == node->InfoDict.end() ? nullptr : &it->second;
}

inline pbproto::QuestStateType StateOf(std::int32_t id) {
  const pbproto::QuestInfo* info = Record(id);
  return info ? info->State : pbproto::QuestStateType::QuestStateNone;
}

inline bool Contains(const std::vector<std::int32_t>& list, std::int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Sends on the default agent's main connection, fire and forget.
template <class M>
void SendOnMain(const M& msg) {
  auto* agent = core::GameAgent::Default();
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, msg);
}

}  // namespace quest::detail_QuestHelper
