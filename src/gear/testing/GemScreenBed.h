// A test bed for the gem screens: the equipment screen bed (the local game server, the hero
// screens, the gear cells) with the gem screens' package (testdata/ui/Gem.json), their
// UITemplate rows, dialog types and widgets, and the gem node. Tests push gems, open the
// screens, tap them as a player would and read back what the server received.
//
//   gear::GemScreenBed bed;
//   bed.LogIn();
//   bed.Gems(gear::GemScreenBed::Gem("g1", 10, "h1", 1));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gear/testing/EquipScreenBed.h"

namespace gear {

class GemScreenBed {
 public:
  GemScreenBed();
  ~GemScreenBed();
  GemScreenBed(const GemScreenBed&) = delete;
  GemScreenBed& operator=(const GemScreenBed&) = delete;

  EquipScreenBed& Equip() { return equip_; }
  core::GameAgent& Agent() { return equip_.Agent(); }
  void LogIn() { equip_.LogIn(); }
  void Push(std::string_view message, std::string_view fieldsJson) { equip_.Push(message, fieldsJson); }
  // An initial gem push of the gems (JSON objects joined by commas).
  void Gems(const std::string& list);
  // One gem as push JSON: uid, row id, wearer and slot; `extra` adds fields.
  static std::string Gem(std::string_view uid, std::int32_t id, std::string_view owner = {}, std::int32_t slot = 0,
                         std::string_view extra = {});

  template <class T>
  std::shared_ptr<T> Open() {
    return equip_.Open<T>();
  }
  bool StepUntil(const std::function<bool()>& done) { return equip_.StepUntil(done); }
  void StepFrames(int frames) { equip_.StepFrames(frames); }
  static void Tap(platform::GObject* control) { EquipScreenBed::Tap(control); }
  const std::vector<std::string>& Tips() const { return equip_.Tips(); }
  bool WaitRequests(std::string_view name, std::size_t count) { return equip_.WaitRequests(name, count); }
  template <class M>
  std::vector<M> Requests(std::string_view name) {
    return equip_.Requests<M>(name);
  }
  // A UITemplate row for a component of the gem package.
  void AddRow(const std::string& name, const std::string& component);

 private:
  EquipScreenBed equip_;
};

}  // namespace gear
