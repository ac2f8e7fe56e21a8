// A test bed for the equipment screens: the hero collection screen bed (the local game server
// with the player, hero and equipment scripts, the tip list and the message box), the growth
// screens' packages and cells, the gear cells, the equipment screens' package
// (testdata/ui/Equip.json) with their UITemplate rows, and the equipment node. Tests open the
// screens, tap them as a player would and read back what the server received.
//
//   gear::EquipScreenBed bed;
//   bed.LogIn();
//   bed.Pieces(gear::EquipScreenBed::Piece("a", 1, "h1"));
//   auto exchange = bed.Open<gear::EquipExchangeDialog>();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "hero/testing/HeroCollectionScreenBed.h"

namespace pbproto {
class EquipInfo;
}
namespace ui {
struct DialogType;
}

namespace gear {

class EquipScreenBed {
 public:
  EquipScreenBed();
  ~EquipScreenBed();
  EquipScreenBed(const EquipScreenBed&) = delete;
  EquipScreenBed& operator=(const EquipScreenBed&) = delete;

  hero::HeroCollectionScreenBed& Screens() { return screens_; }
  hero::HeroTestBed& Hero() { return screens_.Hero(); }
  core::GameAgent& Agent() { return screens_.Agent(); }
  void LogIn() { screens_.LogIn(); }
  void Push(std::string_view message, std::string_view fieldsJson) { screens_.Push(message, fieldsJson); }
  // An initial equipment push of the pieces (JSON objects joined by commas).
  void Pieces(const std::string& list);
  // An update push: the pieces merged by uid, then `del` (a JSON list of uids) removed.
  void Update(const std::string& list, const std::string& del = "[]");
  // One piece as push JSON: uid, row id, wearer; `extra` adds fields ("\"Exp\": 3, ...").
  static std::string Piece(std::string_view uid, std::int32_t id, std::string_view owner = {}, std::string_view extra = {});
  // The same with `num` copies in the stack.
  static std::string Stack(std::string_view uid, std::int32_t id, std::int32_t num, std::string_view owner = {},
                           std::string_view extra = {});
  const pbproto::EquipInfo* Record(const std::string& uid);
  // The player owns `count` of bag item `itemId` (an item push of one stack; other items are kept).
  void Owned(std::int32_t itemId, std::int64_t count);

  template <class T>
  std::shared_ptr<T> Open() {
    return screens_.Open<T>();
  }
  bool StepUntil(const std::function<bool()>& done) { return screens_.StepUntil(done); }
  void StepFrames(int frames) { screens_.StepFrames(frames); }
  static void Tap(platform::GObject* control) { hero::HeroCollectionScreenBed::Tap(control); }
  const std::vector<std::string>& Tips() const { return screens_.Tips(); }
  bool WaitRequests(std::string_view name, std::size_t count) { return screens_.WaitRequests(name, count); }
  std::size_t RequestCount(std::string_view name) { return screens_.RequestCount(name); }
  template <class M>
  std::vector<M> Requests(std::string_view name) {
    return screens_.Hero().Requests<M>(name);
  }
  // A UITemplate row for a component of the equipment package.
  void AddRow(const std::string& name, const std::string& component);
  // Loads testdata/ui/<package>.json and registers the dialog types under rows of their
  // names in that package (with "Common").
  void AddPackageScreens(const std::string& package, const std::vector<ui::DialogType>& types);

 private:
  hero::HeroCollectionScreenBed screens_;
};

}  // namespace gear
