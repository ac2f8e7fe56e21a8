// The common part of the gear screens' test beds over one UI package: the equipment screen bed
// (the local game server, the hero screens, the gear cells, the item source screen), the
// package file testdata/ui/<package>.json, the screens' dialog types under UITemplate rows of
// their names, and the steps tests take (push, open, tap, step, read requests).
//
//   class PetScreenBed : public gear::GearPackageBed { ... GearPackageBed("Pet") ... };
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gear/testing/EquipScreenBed.h"
#include "ui/UIDialogManager.h"

namespace gear {

class GearPackageBed {
 public:
  GearPackageBed(const GearPackageBed&) = delete;
  GearPackageBed& operator=(const GearPackageBed&) = delete;

  EquipScreenBed& Equip() { return equip_; }
  core::GameAgent& Agent() { return equip_.Agent(); }
  void LogIn() { equip_.LogIn(); }
  void Push(std::string_view message, std::string_view fieldsJson) { equip_.Push(message, fieldsJson); }
  // The player owns `count` of bag item `itemId` (other items are kept).
  void Owned(std::int32_t itemId, std::int64_t count) { equip_.Owned(itemId, count); }

  template <class T>
  std::shared_ptr<T> Open() {
    return equip_.Open<T>();
  }
  bool StepUntil(const std::function<bool()>& done) { return equip_.StepUntil(done); }
  void StepFrames(int frames) { equip_.StepFrames(frames); }
  static void Tap(platform::GObject* control) { EquipScreenBed::Tap(control); }
  bool WaitRequests(std::string_view name, std::size_t count) { return equip_.WaitRequests(name, count); }
  std::size_t RequestCount(std::string_view name) { return equip_.RequestCount(name); }
  template <class M>
  std::vector<M> Requests(std::string_view name) {
    return equip_.Requests<M>(name);
  }
  // A UITemplate row for a component of the bed's package (with "Common").
  void AddRow(const std::string& name, const std::string& component);

 protected:
  explicit GearPackageBed(std::string package);
  ~GearPackageBed();
  // Loads the package file and registers the dialog types under rows of their names.
  void AddScreens(std::vector<ui::DialogType> types);
  // Closes every dialog (before a bed unloads its tables); the base's destruction does it too.
  void CloseScreens();

  EquipScreenBed equip_;

 private:
  std::string package_;
};

}  // namespace gear
