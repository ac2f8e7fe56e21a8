// What a tap on a glacier board cell does. TryHandle admits only the open event's cell, or while
// no event is open an accessible cell above the current one; the handler of the cell's event kind
// then shows its dialog and sends the cell requests (GlacierHelper). Handlers are stateless, one
// per kind, held in an explicit registry; they ask the board to play effects on a cell through
// PlayEffect, which reaches the board panel while one is subscribed.
//
//   contest::GlacierEventHandler::TryHandle(cell);                       // a cell's tap
//   auto id = contest::GlacierEventHandler::SubscribePlayEffect(draw);   // the board panel
//   contest::GlacierEventHandler::UnsubscribePlayEffect(id);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "contest/glacier/GlacierData.h"
#include "net/messages/enums.pb.h"

namespace config {
class GlacierEvent;
}

namespace contest {

class GlacierEventHandler {
 public:
  using PlayEffectEvent =
      std::function<void(const std::string& effectName, pbproto::GlacierCellPos cellPos, float duration, bool lowerLayer)>;

  virtual ~GlacierEventHandler() = default;
  virtual pbproto::GlacierEventType GetEventType() const = 0;
  // first: the cell is entered by a new choice; false: an open event is resumed.
  virtual void HandleEvent(const GlacierCellRef& cellInfo, bool first) = 0;
  // The icon the award dialog shows for the event.
  virtual std::string GetAwardIcon(const pbproto::GlacierCellInfo& cellInfo, const config::GlacierEvent& config) const = 0;

  // The handler of the kind, or null.
  static GlacierEventHandler* Get(pbproto::GlacierEventType type);
  // The tap rule; tips for a refused tap.
  static void TryHandle(const GlacierCellRef& cellInfo);
  // Raises the effect to every subscriber; nothing without one.
  static void PlayEffect(const std::string& effectName, pbproto::GlacierCellPos cellPos, float duration, bool lowerLayer);
  static std::int32_t SubscribePlayEffect(PlayEffectEvent handler);
  static void UnsubscribePlayEffect(std::int32_t id);

  // Opens GlacierConfirmDialog for the cell; its confirm sends the cell's selection, then runs
  // onConfirm. Not awaited.
  static void OpenConfirmDialog(const GlacierCellRef& cellInfo, std::function<void()> onConfirm);
  // Opens GlacierAwardDialog for the cell with its close action. Not awaited.
  static void OpenAwardDialog(const GlacierCellRef& cellInfo, std::function<void()> onClose);
};

}  // namespace contest
