// A test bed for the pet screens: the equipment screen bed (the local game server, the hero
// screens, the gear and pet cells, the item source screen) with the pet screens' package
// (testdata/ui/Pet.json), their UITemplate rows and dialog types, the pet node and small pet
// tables. Tests push pets, open the screens, tap them as a player would and read back what the
// server received.
//
//   gear::PetScreenBed bed;
//   bed.LogIn();
//   bed.Pets(gear::PetScreenBed::Pet("p1", 1, 5, "h1", gear::PetScreenBed::Skill(1, 10, 1)));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gear/testing/EquipScreenBed.h"

namespace gear {

class PetScreenBed {
 public:
  // Loads the tables: Pet rows (csv body of ID,Quality,Season,QualityName,Aptitude,MaxLevel,
  // BaseSkillCount,ExtraSkillCount,ItemId,Name,ShowModel), the skill additions (group 10 for
  // career 1, 11 for career 2), five skill levels, and awakening rows (csv body of Count,Cost: the awakening reached).
  explicit PetScreenBed(const std::string& petRows, const std::string& unlockRows = {});
  ~PetScreenBed();
  PetScreenBed(const PetScreenBed&) = delete;
  PetScreenBed& operator=(const PetScreenBed&) = delete;

  EquipScreenBed& Equip() { return equip_; }
  core::GameAgent& Agent() { return equip_.Agent(); }
  void LogIn() { equip_.LogIn(); }
  void Push(std::string_view message, std::string_view fieldsJson) { equip_.Push(message, fieldsJson); }
  // A pet push of the pets (JSON objects joined by commas); `init` replaces every record.
  void Pets(const std::string& list, bool init = true);
  // One pet skill as push JSON.
  static std::string Skill(std::int32_t id, std::int32_t group, std::int32_t level = 1);
  // One pet as push JSON: id, Pet row, level, wearer, base skills, extra skills (JSON lists' bodies).
  static std::string Pet(std::string_view id, std::int32_t petId, std::int32_t level, std::string_view hero,
                         std::string_view base, std::string_view extra = {}, bool isNew = false);
  // The player owns `count` of bag item `itemId` (other items are kept).
  void Owned(std::int32_t itemId, std::int64_t count);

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
  // A UITemplate row for a component of the pet package.
  void AddRow(const std::string& name, const std::string& component);

 private:
  EquipScreenBed equip_;
};

}  // namespace gear
