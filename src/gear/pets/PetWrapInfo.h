// One pet with its Pet row: an owned pet (a record of PetData, kept alive by the wrap) or a pet
// kind by its row id (the handbook). A small value copied freely; every value is worked out on
// each call from the record and a fresh row look-up, and a missing row reads 0, "" or none,
// with IsMaxLevel and IsMaxAwake true so that nothing is offered for such a pet.
//
//   gear::PetWrapInfo pet = agent.Get<gear::PetData>().GetPetWrapByHeroId(heroUid);
//   show(pet.Name(), pet.Level(), pet.GetAptitude(), pet.GetValidSkillCount(heroUid));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace config {
class Pet;
}
namespace pbproto {
class PetInfo;
class PetSkillInfo;
}  // namespace pbproto

namespace gear {

class PetWrapInfo {
 public:
  PetWrapInfo() = default;
  explicit PetWrapInfo(std::shared_ptr<const pbproto::PetInfo> info);
  explicit PetWrapInfo(std::int32_t petId) : _petConigId(petId) {}

  // Null for row id 0 (no look-up) or a missing row.
  const config::Pet* PetTable() const;
  const pbproto::PetInfo* Info() const { return _info.get(); }
  std::string Id() const;
  std::int32_t PetId() const;
  std::int32_t Level() const;
  std::int32_t MaxLevel() const;
  bool IsMaxLevel() const;
  std::int32_t Quality() const;
  std::int32_t AptitudeBase() const;
  std::int32_t MaxAwakeLevel() const;
  // None without a record.
  const std::vector<pbproto::PetSkillInfo>* BaseSkills() const;
  const std::vector<pbproto::PetSkillInfo>* ExtraSkills() const;
  std::string HeroUid() const;
  std::int32_t AwakeLevel() const;
  bool IsMaxAwake() const;
  std::int32_t SkillCount() const;
  std::string Name() const;
  std::string Icon() const;
  std::string HeadIcon() const { return Icon(); }
  std::string Image() const;
  std::string CardImage() const;
  std::string ShowModel() const;
  std::string AptitudeName() const;
  std::int32_t GetExAptitude() const;
  std::int32_t GetAptitude() const;
  // Base skills first, then extra skills; none outside them.
  const pbproto::PetSkillInfo* GetSkillByIndex(std::int32_t index) const;
  // Whether the skill counts for the hero (empty: the pet's own): its career is the hero's.
  bool IsSkillValid(const pbproto::PetSkillInfo* info, const std::string& heroUid) const;
  std::int32_t GetValidSkillCount(const std::string& heroUid) const;
  std::int32_t GetCareer() const;
  std::string GetCareerName() const;
  std::string GetHeroName() const;

 private:
  std::shared_ptr<const pbproto::PetInfo> _info;
  std::int32_t _petConigId = 0;
};

}  // namespace gear
