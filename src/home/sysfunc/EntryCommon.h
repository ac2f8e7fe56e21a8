// Small steps the feature entry handlers of this folder share: reading a slot neutrally,
// the lock tip, table loads by name, the server clock, counters, sends and openings by row
// name. Internal to src/home.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace core {
class GameAgent;
}
namespace pbproto {
class Message;
enum class PlayerValueType : std::int32_t;
}  // namespace pbproto
namespace unlock {
class DefaultSysFunc;
}

namespace home::entry {

inline bool Slot(const std::function<bool()>& f) { return f && f(); }

core::GameAgent* Agent();
// The server clock's Unix seconds.
std::int64_t Now();
// The player counter (low 32 bits); 0 without an agent.
std::uint32_t Counter(pbproto::PlayerValueType type, std::int32_t subType);
// The counter node changed this frame.
bool CountersChanged();
// The profile changed this frame.
bool ProfileChanged();
// The bag or a balance changed this frame.
bool BagOrMoneyChanged();
// The row's Desc as the lock tip.
void LockTip(const unlock::DefaultSysFunc& handler);
// Loads the tables (by name) together, then answers true: a handler's WaitReady.
platform::Task<bool> LoadReady(std::vector<std::string> names);
// Sends a request on the main connection; nothing without a session.
void Send(const pbproto::Message& request);
// Opens a dialog by its row name as its registered class (not awaited).
void OpenByName(const std::string& name, ui::UIDialog::Args args = {});

}  // namespace home::entry

namespace home::entry {
// Opens a dialog by its row name and, once it is open, hands it to `then` (not awaited).
void OpenThen(const std::string& name, ui::UIDialog::Args args, std::function<void(ui::UIDialog&)> then);
}  // namespace home::entry
