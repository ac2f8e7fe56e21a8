/*
 * Turns a tap on a glacier cell into a dialog, server requests and a board effect. TryHandle
 * checks the tap against the season's state, reads the cell's event row and passes the cell to the
 * handler registered for the row's type. Most handlers wrap their work in ConfirmThen, which puts
 * the confirmation in front on a first entry only. Dialogs open in coroutines that nobody awaits,
 * so whatever must follow them travels as a callback holding the cell reference. Effects leave by
 * PlayEffect, which forwards them to the subscribers kept in a static map.
 */
#include "contest/glacier/GlacierEventHandler.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "config/BuffTable.h"
#include "config/GlacierEvent.h"
#include "contest/glacier/GlacierEventDialogs.h"
#include "contest/glacier/GlacierHelper.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/params/ContestGlacier.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/ItemHelper.h"
#include "modes/lineup/ModeGroupDialogs.h"
#include "net/messages/battle.pb.h"
#include "ui/UIHelper.h"

namespace contest {

namespace detail_GlacierEventHandler {

constexpr float kGlacierEffectSeconds = 3.0f;

// A function-local static is built on first use, so subscribing works even during static
// initialisation. The map is ordered by id, so effects reach subscribers in the order they
// subscribed.
std::map<std::int32_t, GlacierEventHandler::PlayEffectEvent>& EffectSubscribers() {
  static std::map<std::int32_t, GlacierEventHandler::PlayEffectEvent> subscribers;
  return subscribers;
}
// Counts upwards and does not reuse the id of a subscriber that left, so a stale id can't remove a
// newer one. 0 is not handed out.
std::int32_t nextEffectSubscriber = 1;

void GlacierBuffEffect(const GlacierCellRef& cell) {
  GlacierEventHandler::PlayEffect(config::ClientParameterTable::GlacierBuffEffect, cell->GetCellPos(), kGlacierEffectSeconds,
                                  false);
}

// Copies the reference into the action, which runs when a dialog closes, long after the handler
// that made it has returned.
std::function<void()> GlacierBuffEffectAction(const GlacierCellRef& cell) {
  return [cell] { GlacierBuffEffect(cell); };
}

// Param1 of 1 or more heals and anything lower costs health: 1 heals, 0 and -5 do not. The recover
// handler takes both its icon and its effect from this test, so the two agree.
bool GlacierHeals(const config::GlacierEvent* row) { return row && row->Param1 >= 1; }

// The cell is passed by value here and in the coroutines below. They resume after the caller has
// returned, when a reference parameter could already dangle.
platform::Task<> OpenGlacierLineUp(GlacierCellRef cell) {
  auto dialog = co_await ui::UIHelper::OpenDialog<modes::GlacierGroupDialog>("GlacierGroupDialog");
  if (!dialog) co_return;
  dialog->Assign(pbproto::BattleType::BattleGlacier);
  dialog->Assign(*cell);
}

platform::Task<> OpenGlacierChallenge(GlacierCellRef cell) {
  auto dialog = co_await ui::UIHelper::OpenDialog<GlacierChallengeDialog>(GlacierChallengeDialog::DialogName);
  if (dialog) dialog->Assign(cell);
}

platform::Task<> OpenGlacierBuffList(GlacierCellRef cell, std::function<void()> onClose) {
  auto dialog = co_await ui::UIHelper::OpenDialog<GlacierBuffDialog>(GlacierBuffDialog::DialogName);
  // If the dialog did not open, onClose is dropped without running, so no buff effect follows.
  if (dialog) dialog->Assign(cell, std::move(onClose));
}

platform::Task<> OpenGlacierRandom(GlacierCellRef cell) {
  auto dialog = co_await ui::UIHelper::OpenDialog<GlacierRandomDialog>(GlacierRandomDialog::DialogName);
  if (dialog) dialog->Assign(cell);
}

platform::Task<> OpenGlacierConfirm(GlacierCellRef cell, std::function<void()> onConfirm) {
  auto dialog = co_await ui::UIHelper::OpenDialog<GlacierConfirmDialog>(GlacierConfirmDialog::DialogName);
  if (dialog) dialog->Assign(cell, std::move(onConfirm));
}

platform::Task<> OpenGlacierAward(GlacierCellRef cell, std::function<void()> onClose) {
  auto dialog = co_await ui::UIHelper::OpenDialog<GlacierAwardDialog>(GlacierAwardDialog::DialogName);
  if (dialog) dialog->Assign(cell, std::move(onClose));
}

// On first entry the confirmation, whose confirm runs the step; a resumed event runs it at once.
void ConfirmThen(const GlacierCellRef& cell, bool first, std::function<void()> step) {
  if (first) {
    // The step now belongs to the dialog and waits for the confirm button.
    GlacierEventHandler::OpenConfirmDialog(cell, std::move(step));
  } else {
    // Runs before HandleEvent returns, so a resumed event that needs no dialog plays its effect
    // within the tap itself.
    step();
  }
}

// Ignores the first flag: the preview has its own button to commit with, so a confirmation in
// front of it would ask twice.
class GlacierEventBattleHandler final : public GlacierEventHandler {
 public:
  pbproto::GlacierEventType GetEventType() const override { return pbproto::GlacierEventType::GlacierEventBattle; }
  void HandleEvent(const GlacierCellRef& cell, bool) override {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent) return;
    const auto seated =
        hero::HomeHeroHelper::GetSeatedHeroes(*agent, static_cast<std::int32_t>(pbproto::BattleType::BattleGlacier), 0);
    // A seat entry may be null, so the list's size does not tell whether a hero is seated. With an
    // empty list or only null entries the player is sent to the line-up, not the preview.
    const bool anySeated = std::any_of(seated.begin(), seated.end(), [](const auto& h) { return h != nullptr; });
    if (!anySeated) {
      OpenGlacierLineUp(cell).Forget();
    } else {
      OpenGlacierChallenge(cell).Forget();
    }
  }
  std::string GetAwardIcon(const pbproto::GlacierCellInfo&, const config::GlacierEvent&) const override { return {}; }
};

class GlacierEventBuffHandler final : public GlacierEventHandler {
 public:
  pbproto::GlacierEventType GetEventType() const override { return pbproto::GlacierEventType::GlacierEventBuff; }
  void HandleEvent(const GlacierCellRef& cell, bool first) override {
    ConfirmThen(cell, first, [cell] {
      // Read inside the step, not at the tap, because the record is updated in place and may have
      // changed while the confirmation was showing.
      if (cell->paramList.size() > 1) {
        OpenGlacierBuffList(cell, GlacierBuffEffectAction(cell)).Forget();
        // The list dialog sends the player's choice itself; going on from here would also take
        // position 0.
        return;
      }
      // With at most one buff there is nothing to choose, so position 0 is sent at once, after the
      // selection that the confirmation sent.
      GlacierHelper::RequestSelectEvent(cell->index, 0);
      const config::GlacierEvent* row = cell->GetEventConfig();
      // A missing row means no notice, but the effect still plays. With a notice, the effect waits
      // until the player closes it.
      if (row && row->ShowAward == 1) {
        OpenGlacierAward(cell, GlacierBuffEffectAction(cell)).Forget();
      } else {
        GlacierBuffEffect(cell);
      }
    });
  }
  std::string GetAwardIcon(const pbproto::GlacierCellInfo& cell, const config::GlacierEvent&) const override {
    // The parameters are buff ids and the first one supplies the icon, so a cell with the single
    // buff 501 shows the icon of 501. An empty list or an unknown id gives an empty string.
    if (cell.paramList.empty()) return {};
    const config::Buff* buff = config::BuffTable::Instance().Get(cell.paramList.front());
    return buff ? buff->Icon : std::string();
  }
};

// Sends no request of its own after the confirmation's selection; the step only shows the notice,
// and does nothing when ShowAward is not 1.
class GlacierEventAwardsHandler final : public GlacierEventHandler {
 public:
  pbproto::GlacierEventType GetEventType() const override { return pbproto::GlacierEventType::GlacierEventAwards; }
  void HandleEvent(const GlacierCellRef& cell, bool first) override {
    ConfirmThen(cell, first, [cell] {
      const config::GlacierEvent* row = cell->GetEventConfig();
      if (row && row->ShowAward == 1) OpenGlacierAward(cell, nullptr).Forget();
    });
  }
  std::string GetAwardIcon(const pbproto::GlacierCellInfo&, const config::GlacierEvent& config) const override {
    const auto& awards = config.GetAwards();
    // Only the first award is pictured, however many the row lists; no award or no known icon
    // gives an empty string.
    return awards.empty() ? std::string() : item::ItemHelper::GetIcon(awards.front().id).value_or(std::string());
  }
};

class GlacierEventRecoverHandler final : public GlacierEventHandler {
 public:
  pbproto::GlacierEventType GetEventType() const override { return pbproto::GlacierEventType::GlacierEventRecover; }
  void HandleEvent(const GlacierCellRef& cell, bool first) override {
    ConfirmThen(cell, first, [cell] {
      const config::GlacierEvent* row = cell->GetEventConfig();
      if (!row) return;
      // Chosen now and kept as a string, so the effect still fits this event if the record changes
      // before the notice is closed. The position is read only when the effect plays.
      const std::string effect = GlacierHeals(row) ? config::ClientParameterTable::GlacierBloodHealEffect
                                                   : config::ClientParameterTable::GlacierBloodLossEffect;
      auto play = [cell, effect] { GlacierEventHandler::PlayEffect(effect, cell->GetCellPos(), kGlacierEffectSeconds, false); };
      if (row->ShowAward == 1) {
        OpenGlacierAward(cell, play).Forget();
      } else {
        play();
      }
    });
  }
  std::string GetAwardIcon(const pbproto::GlacierCellInfo&, const config::GlacierEvent& config) const override {
    return GlacierHeals(&config) ? config::ClientParameterTable::GlacierAwardIconBloodHeal
                                 : config::ClientParameterTable::GlacierAwardIconBloodLoss;
  }
};

class GlacierEventRandomHandler final : public GlacierEventHandler {
 public:
  pbproto::GlacierEventType GetEventType() const override { return pbproto::GlacierEventType::GlacierEventRandom; }
  void HandleEvent(const GlacierCellRef& cell, bool first) override {
    ConfirmThen(cell, first, [cell] { OpenGlacierRandom(cell).Forget(); });
  }
  std::string GetAwardIcon(const pbproto::GlacierCellInfo&, const config::GlacierEvent&) const override { return {}; }
};

class GlacierEventGiftHandler final : public GlacierEventHandler {
 public:
  pbproto::GlacierEventType GetEventType() const override { return pbproto::GlacierEventType::GlacierEventGift; }
  void HandleEvent(const GlacierCellRef& cell, bool first) override {
    // The null callback means that confirming sends the selection and nothing follows. A tap on a
    // gift that is already open does nothing.
    if (first) GlacierEventHandler::OpenConfirmDialog(cell, nullptr);
  }
  std::string GetAwardIcon(const pbproto::GlacierCellInfo&, const config::GlacierEvent&) const override { return {}; }
};

class GlacierEventSkillBuildHandler final : public GlacierEventHandler {
 public:
  pbproto::GlacierEventType GetEventType() const override { return pbproto::GlacierEventType::GlacierEventSkillBuild; }
  void HandleEvent(const GlacierCellRef& cell, bool first) override {
    ConfirmThen(cell, first, [cell] {
      const config::GlacierEvent* row = cell->GetEventConfig();
      // Without a row this kind plays nothing, whereas the buff handler still plays its effect.
      if (!row) return;
      if (row->ShowAward == 1) {
        OpenGlacierAward(cell, GlacierBuffEffectAction(cell)).Forget();
      } else {
        GlacierBuffEffect(cell);
      }
    });
  }
  std::string GetAwardIcon(const pbproto::GlacierCellInfo&, const config::GlacierEvent&) const override {
    return config::ClientParameterTable::GlacierAwardIconSkillBuild;
  }
};

// One handler per kind, listed here (a second one of a kind is a programming error).
std::map<std::int32_t, std::unique_ptr<GlacierEventHandler>>& GlacierHandlerRegistry() {
  // Built on the first lookup. If the lambda throws, the static stays uninitialised, so the next
  // lookup builds it again and throws again.
  static std::map<std::int32_t, std::unique_ptr<GlacierEventHandler>> registry = [] {
    std::vector<std::unique_ptr<GlacierEventHandler>> handlers;
    handlers.push_back(std::make_unique<GlacierEventBattleHandler>());
    handlers.push_back(std::make_unique<GlacierEventBuffHandler>());
    handlers.push_back(std::make_unique<GlacierEventAwardsHandler>());
    handlers.push_back(std::make_unique<GlacierEventRecoverHandler>());
    handlers.push_back(std::make_unique<GlacierEventRandomHandler>());
    handlers.push_back(std::make_unique<GlacierEventGiftHandler>());
    handlers.push_back(std::make_unique<GlacierEventSkillBuildHandler>());
    std::map<std::int32_t, std::unique_ptr<GlacierEventHandler>> map;
    for (auto& handler : handlers) {
      // Taken before the handler is moved into the map, since the unique_ptr is null after a
      // successful move and the error text needs the kind too.
      const auto kind = static_cast<std::int32_t>(handler->GetEventType());
      if (!map.emplace(kind, std::move(handler)).second) {
        throw std::logic_error("two glacier event handlers for kind " + std::to_string(kind));
      }
    }
    return map;
  }();
  return registry;
}

}  // namespace detail_GlacierEventHandler

// The registry keeps ownership, so callers must not delete the result. Lookup goes by the integer
// value, so a type with no handler, such as 8, gives null.
GlacierEventHandler* GlacierEventHandler::Get(pbproto::GlacierEventType type) {
  auto& registry = detail_GlacierEventHandler::GlacierHandlerRegistry();
  auto it = registry.find(static_cast<std::int32_t>(type));
  return it != registry.end() ? it->second.get() : nullptr;
}

void GlacierEventHandler::TryHandle(const GlacierCellRef& cellInfo) {
  GlacierData* data = GlacierHelper::Data();
  if (!data || !cellInfo) return;
  const pbproto::GlacierCellPos pos = cellInfo->GetCellPos();
  const GlacierCellRef current = data->GetCurrentCell();
  bool first = true;
  // While an event is open only its own cell may go on, and it goes on as a resume. Otherwise the
  // tap is a new choice and must pass the row and access checks.
  if (data->StateInfo.State == pbproto::GlacierStateType::GlacierStateSelected) {
    if (current && current->index != cellInfo->index) {
      ui::UIHelper::ShowTipWithKey("GlacierEventNotFinishTip");
      return;
    }
    first = false;
  } else {
    // Cells in the current row or below are behind the player and are ignored without a tip, so
    // this comes before the access check. With 10002 (y = 1) current, 10001 stops here, while
    // 30001 (y = 3) goes on and gets the inaccessible tip.
    if (current && pos.y <= current->GetCellPos().y) return;
    if (!data->IsAccessibleCell(pos)) {
      ui::UIHelper::ShowTipWithKey("GlacierInaccessibleTip");
      return;
    }
  }
  const config::GlacierEvent* row = cellInfo->GetEventConfig();
  // A config gap is logged and the tap dropped. Handlers still check the row again in their steps,
  // which may run much later.
  if (!row) {
    core::Log::Error("[Glacier] cell " + std::to_string(cellInfo->index) + " has no GlacierEvent row " +
                     std::to_string(cellInfo->EventID));
    return;
  }
  if (GlacierEventHandler* handler = Get(row->Type)) handler->HandleEvent(cellInfo, first);
}

void GlacierEventHandler::PlayEffect(const std::string& effectName, pbproto::GlacierCellPos cellPos, float duration,
                                     bool lowerLayer) {
  // A copy: a subscriber may leave from inside its call.
  const auto subscribers = detail_GlacierEventHandler::EffectSubscribers();
  // Looping over the copy means that a subscriber added during a call misses this effect, and one
  // removed during a call still receives it.
  for (const auto& [id, handler] : subscribers) {
    // Calling an empty std::function would throw, so an empty subscriber is skipped.
    if (handler) handler(effectName, cellPos, duration, lowerLayer);
  }
}

std::int32_t GlacierEventHandler::SubscribePlayEffect(PlayEffectEvent handler) {
  const std::int32_t id = detail_GlacierEventHandler::nextEffectSubscriber++;
  detail_GlacierEventHandler::EffectSubscribers()[id] = std::move(handler);
  return id;
}

// Erasing an id that is unknown or already removed does nothing, so a repeated unsubscribe is
// harmless.
void GlacierEventHandler::UnsubscribePlayEffect(std::int32_t id) { detail_GlacierEventHandler::EffectSubscribers().erase(id); }

void GlacierEventHandler::OpenConfirmDialog(const GlacierCellRef& cellInfo, std::function<void()> onConfirm) {
  detail_GlacierEventHandler::OpenGlacierConfirm(cellInfo, std::move(onConfirm)).Forget();
}

void GlacierEventHandler::OpenAwardDialog(const GlacierCellRef& cellInfo, std::function<void()> onClose) {
  detail_GlacierEventHandler::OpenGlacierAward(cellInfo, std::move(onClose)).Forget();
}

}  // namespace contest
