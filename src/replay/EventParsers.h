// A replayed fight's events and their parsers: the time-ordered event list of a
// round (EventContainer), the table of the 22 parsers by event type
// (EventParserFactory, an explicit registry), and the hand-out of every event
// whose time has come. Each parser decodes its event's body and applies it to
// the world: units, bullets and buffs made, moved, hit, cast and destroyed.
//
//   replay::EventContainer events(frame.Events);
//   replay::EventParserFactory parsers(world);
//   parsers.ParseDue(events, world.Time().Time());   // every event at or before now, in list order
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/DirtyData.h"

namespace pbproto {
class CombatEvent;
enum class CombatEventType : std::int32_t;
}  // namespace pbproto

namespace replay {

class ICombatWorld;

class EventContainer : public core::DirtyData {
 public:
  // The frame's own list, not copied; it must outlive the container.
  explicit EventContainer(const std::vector<pbproto::CombatEvent>& events) : _events(&events) {}
  int Index = 0;
  int Count() const { return static_cast<int>(_events->size()); }
  int RemainCount() const { return Count() - Index; }
  // The last event's time; 0 for no events.
  std::int32_t GetMaxTime() const;
  const pbproto::CombatEvent& Peek() const { return (*_events)[static_cast<std::size_t>(Index)]; }
  void Next() { ++Index; }

 private:
  const std::vector<pbproto::CombatEvent>* _events;
};

class IFrameEventParser {
 public:
  virtual ~IFrameEventParser() = default;
  virtual void Init(ICombatWorld& world) = 0;
  virtual pbproto::CombatEventType GetEventType() const = 0;
  virtual void Parse(const pbproto::CombatEvent& e) = 0;
};

class EventParserFactory {
 public:
  explicit EventParserFactory(ICombatWorld& world);
  ~EventParserFactory();
  // An event without a body or of a type without a parser is skipped; a body that does not
  // decode is logged and skipped.
  void Parse(const pbproto::CombatEvent& e);
  // Every event whose time is at or before `now`, in list order; an event placed before an
  // earlier one holds back those behind it until its own time.
  void ParseDue(EventContainer& events, float now);
  const IFrameEventParser* Find(pbproto::CombatEventType type) const;
  std::size_t ParserCount() const { return _lookup.size(); }

 private:
  std::map<pbproto::CombatEventType, std::unique_ptr<IFrameEventParser>> _lookup;
  // The same parsers by type value (null where none), for the hand-out of every event.
  std::vector<IFrameEventParser*> _byType;
};

}  // namespace replay
