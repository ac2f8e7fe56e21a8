/*
 * Answers questions about one pet by joining its record, when there is one, with its config row.
 * Values from the row go through one look-up that may return null, and each reader turns null into
 * its own default. Career questions take a second path, from the hero's uid to the hero record,
 * then to the hero's row and its career. Skill validity compares that career with the one
 * PetHelper reads from the skill's group, and the valid count applies this test over the joined
 * skill list.
 */
#include "gear/pets/PetWrapInfo.h"

#include <algorithm>

#include "config/HeroTable.h"
#include "config/PetSkillAdditionTable.h"
#include "config/PetTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "gear/pets/PetHelper.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "net/messages/hero.pb.h"
#include "net/messages/pet.pb.h"
#include "player/UITextHelper.h"

namespace gear {

namespace detail_PetWrapInfo {
// Returns null for an empty uid or when there is no default agent. The pointer is borrowed, so
// callers here use it at once and do not store it.
const pbproto::HeroInfo* HeroOf(const std::string& uid) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && !uid.empty() ? hero::HomeHeroHelper::GetHeroInfo(*agent, uid) : nullptr;
}
const config::Hero* HeroRow(const pbproto::HeroInfo* hero) {
  const auto& table = config::HeroTable::Instance();
  return hero && table.IsLoaded() ? table.Get(hero->HeroID) : nullptr;
}
}  // namespace detail_PetWrapInfo

// The id is read from _info because the parameter has already been moved from. This depends on
// _info being declared before _petConigId in the class, since members are initialised in
// declaration order.
PetWrapInfo::PetWrapInfo(std::shared_ptr<const pbproto::PetInfo> info)
    : _info(std::move(info)), _petConigId(_info ? _info->PetId : 0) {}

const config::Pet* PetWrapInfo::PetTable() const {
  // The record's id wins over the stored one; the stored id matters for a wrap made from a row id.
  const std::int32_t id = _info ? _info->PetId : _petConigId;
  if (id == 0) return nullptr;
  const auto& table = config::PetTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

std::string PetWrapInfo::Id() const { return _info ? _info->ID : std::string(); }

// Without a record the id comes from the row and not from the stored number, so an id that has no
// row reads 0.
std::int32_t PetWrapInfo::PetId() const {
  if (_info) return _info->PetId;
  const config::Pet* row = PetTable();
  return row ? row->ID : 0;
}

std::int32_t PetWrapInfo::Level() const { return _info ? _info->Level : 0; }

std::int32_t PetWrapInfo::MaxLevel() const {
  const config::Pet* row = PetTable();
  return row ? row->MaxLevel : 0;
}

// A pet kind without a record has level 0, so with a MaxLevel of 10 it does not count as being at
// the maximum.
bool PetWrapInfo::IsMaxLevel() const { return !PetTable() || Level() >= MaxLevel(); }

std::int32_t PetWrapInfo::Quality() const {
  const config::Pet* row = PetTable();
  return row ? row->Quality : 0;
}

std::int32_t PetWrapInfo::AptitudeBase() const {
  const config::Pet* row = PetTable();
  return row ? row->Aptitude : 0;
}

std::int32_t PetWrapInfo::MaxAwakeLevel() const {
  const config::Pet* row = PetTable();
  return row ? row->ExtraSkillCount : 0;
}

// Points into the record, so the result must not be used after the last owner of that record is
// gone.
const std::vector<pbproto::PetSkillInfo>* PetWrapInfo::BaseSkills() const { return _info ? &_info->BaseSkills : nullptr; }

const std::vector<pbproto::PetSkillInfo>* PetWrapInfo::ExtraSkills() const { return _info ? &_info->ExtraSkills : nullptr; }

std::string PetWrapInfo::HeroUid() const { return _info ? _info->HeroUid : std::string(); }

// There is no separate counter: the awakening level is the number of extra skills held.
std::int32_t PetWrapInfo::AwakeLevel() const { return _info ? static_cast<std::int32_t>(_info->ExtraSkills.size()) : 0; }

bool PetWrapInfo::IsMaxAwake() const { return !PetTable() || AwakeLevel() >= MaxAwakeLevel(); }

std::int32_t PetWrapInfo::SkillCount() const {
  return _info ? static_cast<std::int32_t>(_info->BaseSkills.size()) + AwakeLevel() : 0;
}

// The method and the row's column share one name, so renaming a column means renaming the method
// in the class as well.
#define GEAR_PET_TEXT(Field)                 \
  std::string PetWrapInfo::Field() const {   \
    const config::Pet* row = PetTable();     \
    return row ? row->Field : std::string(); \
  }
GEAR_PET_TEXT(Name)
GEAR_PET_TEXT(Icon)
GEAR_PET_TEXT(Image)
GEAR_PET_TEXT(CardImage)
GEAR_PET_TEXT(ShowModel)
GEAR_PET_TEXT(AptitudeName)
#undef GEAR_PET_TEXT

std::int32_t PetWrapInfo::GetExAptitude() const {
  // Level 1 adds nothing: at level 4 with 5 per level the result is (4 - 1) x 5 = 15. Level 0
  // would give -1, which the max raises to 0.
  const config::Pet* row = PetTable();
  if (!row) return 0;
  // The server's level is any int32: the product and the sum are held at the int's ends.
  return core::ServerNumber::HeldProduct(std::max(core::ServerNumber::HeldDifference(Level(), 1), 0), row->AptitudePerLevel);
}

std::int32_t PetWrapInfo::GetAptitude() const { return core::ServerNumber::HeldSum(AptitudeBase(), GetExAptitude()); }

// The index runs over both lists as if they were one. With three base skills and one extra, index
// 3 is the first extra skill and index 4 gives null.
const pbproto::PetSkillInfo* PetWrapInfo::GetSkillByIndex(std::int32_t index) const {
  if (!_info || index < 0) return nullptr;
  const auto base = static_cast<std::int32_t>(_info->BaseSkills.size());
  if (index < base) return &_info->BaseSkills[static_cast<std::size_t>(index)];
  const std::int32_t extra = index - base;
  if (extra < static_cast<std::int32_t>(_info->ExtraSkills.size())) {
    return &_info->ExtraSkills[static_cast<std::size_t>(extra)];
  }
  return nullptr;
}

// Any missing piece, from the record to the hero, makes the skill invalid, and the careers are
// compared last.
bool PetWrapInfo::IsSkillValid(const pbproto::PetSkillInfo* info, const std::string& heroUid) const {
  if (!info || !_info) return false;
  const std::string& uid = heroUid.empty() ? _info->HeroUid : heroUid;
  if (uid.empty()) return false;
  const auto& additions = config::PetSkillAdditionTable::Instance();
  const config::PetSkillAddition* row = additions.IsLoaded() ? additions.Get(info->SkillGroupId) : nullptr;
  if (!row) return false;
  // Additions come in groups of three, so entries 0 and 3 open the first two groups and must name
  // the same career: 306,0,1,306,1,4 passes, while 306 followed by 307 is logged and refused. The
  // size test keeps entry 3 in range.
  if (row->Addition.size() > 3 && row->Addition[0] != row->Addition[3]) {
    PetHelper::DebugLog(core::CompositeFormat::Format(
        "技能配置错误 PetSkillAdditionTable.Addition[0] = {0}, PetSkillAdditionTable.Addition[3] = {1}", row->Addition[0],
        row->Addition[3]));
    return false;
  }
  const pbproto::HeroInfo* hero = detail_PetWrapInfo::HeroOf(uid);
  if (!hero) return false;
  const config::Hero* heroRow = detail_PetWrapInfo::HeroRow(hero);
  // A hero without a row counts as career 0 here and still goes through the comparison.
  const std::int32_t career = heroRow ? static_cast<std::int32_t>(heroRow->Career) : 0;
  return career == PetHelper::GetSkillCareer(*info);
}

std::int32_t PetWrapInfo::GetValidSkillCount(const std::string& heroUid) const {
  std::int32_t count = 0;
  // Goes through GetSkillByIndex so that base and extra skills are both counted. An empty uid is
  // passed on and stands for the pet's own hero.
  for (std::int32_t i = 0; i < SkillCount(); ++i) {
    if (IsSkillValid(GetSkillByIndex(i), heroUid)) ++count;
  }
  return count;
}

std::int32_t PetWrapInfo::GetCareer() const {
  const config::Hero* row = detail_PetWrapInfo::HeroRow(detail_PetWrapInfo::HeroOf(HeroUid()));
  return row ? static_cast<std::int32_t>(row->Career) : 0;
}

std::string PetWrapInfo::GetCareerName() const {
  // The dash stands for no hero; a hero whose row is missing goes on with career 0.
  if (!detail_PetWrapInfo::HeroOf(HeroUid())) return "-";
  return player::UITextHelper::GetCareerName(GetCareer());
}

std::string PetWrapInfo::GetHeroName() const {
  core::GameAgent* agent = core::GameAgent::Default();
  // Checks that the hero exists before a wrap is built; the name itself is read from the record
  // that GetHeroInfoHaveShadow returns.
  if (!agent || !detail_PetWrapInfo::HeroOf(HeroUid())) return std::string();
  return hero::HeroWrapInfo(hero::HomeHeroHelper::GetHeroInfoHaveShadow(*agent, HeroUid())).Name();
}

}  // namespace gear
