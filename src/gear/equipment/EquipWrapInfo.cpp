/*
 * Presents one piece of equipment through a single set of getters, whether it comes from a server
 * record or only from a configured id. With a record, words and awakening are read from a private
 * copy of it; without one, words come from the constructor's list. Config rows are looked up on
 * first use and then kept.
 */
#include "gear/equipment/EquipWrapInfo.h"

#include "config/EquipAwakeTable.h"
#include "config/EquipTable.h"
#include "config/EquipWordTable.h"
#include "config/HeroTable.h"
#include "core/Log.h"
#include "gear/equipment/EquipHelper.h"
#include "hero/data/HomeHeroHelper.h"
#include "net/messages/equip.pb.h"
#include "net/messages/hero.pb.h"

namespace gear {

namespace {

void LogMissing(std::int32_t id) { core::Log::Error("[EquipWrapInfo] Not found EquipTable Config :" + std::to_string(id) + " "); }

}  // namespace

// A given ownerUID wins over the record's Owner, even when it is empty. GetAltarHeroIcon depends
// on the two being able to differ.
EquipWrapInfo::EquipWrapInfo(const pbproto::EquipInfo* info, std::optional<std::string> ownerUID)
    : _info(info ? std::make_shared<const pbproto::EquipInfo>(*info) : nullptr) {
  if (info) {
    _uid = info->EquipUid;
    _id = info->EquipID;
    _num = info->Num;
  }
  _ownerUID = ownerUID ? std::move(*ownerUID) : (info ? info->Owner : std::string());
}

EquipWrapInfo::EquipWrapInfo(std::int32_t equipID, std::int32_t num, std::optional<EquipWordList> wordList)
    : _id(equipID), _num(num), _wordList(std::move(wordList)) {
  if (!_wordList) return;
  _wordIds.emplace();
  _wordRaces.emplace();
  for (const config::EquipWord* word : *_wordList) {
    // Null words stay in _wordList but get no id or race, so the lists can differ in length.
    if (!word) continue;
    _wordIds->push_back(word->ID);
    _wordRaces->push_back(static_cast<std::int32_t>(word->Race));
  }
}

const config::Equip* EquipWrapInfo::Config() const {
  // Only a found row is kept; a missing one is looked up and logged again on each call.
  if (!_config) {
    _config = config::EquipTable::Instance().Get(_id);
    if (!_config) LogMissing(_id);
  }
  return _config;
}

const config::EquipAwake* EquipWrapInfo::AwakeConfig() const {
  // Without a record there is no step or level, so the result is null and nothing is logged.
  if (!_awakeConfig && _info) {
    const config::Equip* row = Config();
    if (row) _awakeConfig = config::EquipAwakeTable::Instance().Get(_info->Step(), _info->Level(), row->Type);
    if (!_awakeConfig) LogMissing(_id);
  }
  return _awakeConfig;
}

std::int32_t EquipWrapInfo::EquipType() const {
  const config::Equip* row = Config();
  return row ? static_cast<std::int32_t>(row->Type) : 0;
}

std::int32_t EquipWrapInfo::Star() const {
  const config::Equip* row = Config();
  return row ? row->Star : 0;
}

std::int32_t EquipWrapInfo::Quality() const {
  const config::Equip* row = Config();
  return row ? row->Quality : 0;
}

std::optional<std::string> EquipWrapInfo::Icon() const {
  const config::Equip* row = Config();
  if (!row) return std::nullopt;
  return row->Icon;
}

std::optional<EquipWordList> EquipWrapInfo::WordList() const {
  if (_info) {
    // A record without words falls through to _wordList, which that constructor leaves unset.
    if (auto list = EquipHelper::GetWordList(_info.get())) return list;
  }
  return _wordList;
}

std::optional<std::vector<std::int32_t>> EquipWrapInfo::WordIds() const {
  return _info ? EquipHelper::GetWordIds(_info.get()) : _wordIds;
}

std::optional<std::vector<std::int32_t>> EquipWrapInfo::WordRaces() const {
  return _info ? EquipHelper::GetWordRaces(_info.get()) : _wordRaces;
}

std::string EquipWrapInfo::GetAltarHeroIcon(core::GameAgentBase& agent) const {
  // An icon is given only if the record's owner is someone other than the owner this wrap was
  // built for.
  if (!_info || _info->Owner == _ownerUID) return {};
  const pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(agent, _info->Owner);
  if (!hero) return {};
  const config::Hero* row = config::HeroTable::Instance().Get(hero->HeroID);
  return row ? row->Icon : std::string();
}

}  // namespace gear
