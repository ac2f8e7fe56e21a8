/*
 * Gives the entry handlers one route to the default agent's player data, table loading, network
 * sends and dialog openings. Calls that need the agent fetch it anew through Agent() and, without
 * one, return 0 or false or do nothing, so handlers need no check of their own. The openings start
 * a task and do not wait for the dialog.
 */
#include "home/sysfunc/EntryCommon.h"

#include "config/SystemUnlock.h"
#include "core/GameAgent.h"
#include "data/TableManager.h"
#include "home/DialogByName.h"
#include "item/ItemData.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SystemUnlockHelper.h"

namespace home::entry {

core::GameAgent* Agent() { return core::GameAgent::Default(); }

std::int64_t Now() { return net::ServerTimeHelper::unixTime(); }

std::uint32_t Counter(pbproto::PlayerValueType type, std::int32_t subType) {
  core::GameAgent* agent = Agent();
  if (!agent) return 0;
  // The cast wraps modulo 2^32: a stored 4294967301 reads as 5.
  return static_cast<std::uint32_t>(agent->Get<player::PlayerValueData>().GetValue(type, subType));
}

bool CountersChanged() {
  core::GameAgent* agent = Agent();
  return agent && agent->Get<player::PlayerValueData>().IsDirty();
}

bool ProfileChanged() {
  core::GameAgent* agent = Agent();
  return agent && agent->Get<player::PlayerData>().IsDirty();
}

bool BagOrMoneyChanged() {
  core::GameAgent* agent = Agent();
  return agent && (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty());
}

void LockTip(const unlock::DefaultSysFunc& handler) {
  if (handler.Config()) unlock::SystemUnlockHelper::ShowLockMessage(handler.Config()->Desc);
}

// Taking the names by value keeps the strings in the coroutine frame while the load is awaited.
platform::Task<bool> LoadReady(std::vector<std::string> names) {
  co_await data::TableManager::Instance().LoadTables(names);
  co_return true;
}

void Send(const pbproto::Message& request) {
  core::GameAgent* agent = Agent();
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, request);
}

void OpenByName(const std::string& name, ui::UIDialog::Args args) { DialogByName::Open(name, std::move(args)).Forget(); }

}  // namespace home::entry

namespace home::entry {

namespace detail_EntryCommon {
// The coroutine frame owns the name, arguments and callback, because OpenThen does not wait for
// the dialog and its own parameters may be gone when it opens. A null dialog skips the callback.
platform::Task<> RunOpenThen(std::string name, ui::UIDialog::Args args, std::function<void(ui::UIDialog&)> then) {
  std::shared_ptr<ui::UIDialog> dialog = co_await DialogByName::Open(std::move(name), std::move(args));
  if (dialog && then) then(*dialog);
}
}  // namespace detail_EntryCommon

void OpenThen(const std::string& name, ui::UIDialog::Args args, std::function<void(ui::UIDialog&)> then) {
  detail_EntryCommon::RunOpenThen(name, std::move(args), std::move(then)).Forget();
}

}  // namespace home::entry
