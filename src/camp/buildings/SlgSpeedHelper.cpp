/*
 * Sends each speed-up question or request to one of four strategies, picked by SpeedUpType. The
 * static SlgSpeedHelper calls ask the factory for the strategy and pass the id on; an unknown type
 * gives an empty or zero answer and sends nothing. The strategies hold no data and answer from
 * SlgBuildingHelper and the config tables. The id called talentId changes its meaning with the
 * type: a talent for Academy, a camp id for Building, a level for Beast, and nothing for Hospital.
 */
#include "camp/buildings/SlgSpeedHelper.h"

#include "camp/buildings/SlgBuildingHelper.h"
#include "config/Camp.h"
#include "config/CampAcademySkill.h"
#include "config/CampSoldierLevelTable.h"
#include "config/CampTable.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "data/params/CampBuildings.h"
#include "net/messages/talent.pb.h"

namespace camp {

namespace {

// Copies the kind's own ids and appends the general ones, so {1, 2} with general {9} gives {1, 2,
// 9}. The order is kept and an id found in both lists appears twice. The table's own list is not
// changed.
std::vector<std::int32_t> Join(const std::vector<std::int32_t>& own) {
  std::vector<std::int32_t> out = own;
  const auto& general = config::ItemTable::Instance().TechCdIds();
  out.insert(out.end(), general.begin(), general.end());
  return out;
}

// Research in the academy. The default agent is fetched at every call and never stored; without
// one the end time is 0 and requests are dropped.
class AcademySpeedUpStrategy final : public ISpeedUpStrategy {
 public:
  std::int64_t GetResearchTime(std::int32_t talentId) override {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? SlgBuildingHelper::GetInResearchTalentTime(*agent, talentId) : 0;
  }
  void RequestSpeedUpList(std::int32_t talentId, const std::vector<pbproto::AccelerateItem>& items) override {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      SlgBuildingHelper::ReqTalent(*agent, pbproto::CampAcademyRequestType::CampAcademyReqSpeedUpLearn, talentId, &items,
                                   nullptr);
    }
  }
  // Uses another helper entry than the list form but the same request type, so both speed up a
  // learning research.
  void RequestSpeedUpSingle(std::int32_t talentId, const pbproto::AccelerateItem& item) override {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      SlgBuildingHelper::ReqSingleItemTalent(*agent, pbproto::CampAcademyRequestType::CampAcademyReqSpeedUpLearn, talentId,
                                             &item);
    }
  }
  std::vector<std::int32_t> GetSpeedItemList() override { return Join(config::ItemTable::Instance().AcademyCdIds()); }
  std::vector<std::int32_t> GetSpeedNormalItemList() override { return config::ItemTable::Instance().AcademyCdIds(); }
  std::string Icon(std::int32_t talentId) override {
    // The icon comes from the level 1 row whatever the current level is, while Name reads the row
    // of the current level.
    const config::CampAcademySkill* row = SlgBuildingHelper::GetCampAcademySkillConfig(talentId, 1);
    return row ? row->Icon : std::string();
  }
  std::string Name(std::int32_t talentId) override {
    const config::CampAcademySkill* row = SlgBuildingHelper::GetCampAcademySkillConfig(talentId, TalentLevel(talentId));
    return row ? row->Name : std::string();
  }
  std::int32_t TalentLevel(std::int32_t talentId) override {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    const std::int32_t level = agent ? SlgBuildingHelper::GetTalentLevel(*agent, talentId) : 0;
    // Raised to at least 1 so that Name can look up a row for a talent not yet learned: level 0
    // reads as 1, level 3 stays 3. A missing agent also gives 1.
    return level < 1 ? 1 : level;
  }
};

// The level-up of one building, where the id is its camp id. Only the end time needs the agent
// here; the requests are handed to the helper without one.
class BuildingSpeedUpStrategy final : public ISpeedUpStrategy {
 public:
  std::int64_t GetResearchTime(std::int32_t campId) override {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? SlgBuildingHelper::GetLevelUpEndTime(*agent, campId) : 0;
  }
  void RequestSpeedUpList(std::int32_t campId, const std::vector<pbproto::AccelerateItem>& items) override {
    SlgBuildingHelper::ReqLevelUpSpeeedUpList(campId, &items);
  }
  void RequestSpeedUpSingle(std::int32_t campId, const pbproto::AccelerateItem& item) override {
    SlgBuildingHelper::ReqLevelUpSpeeedUpSingle(campId, &item);
  }
  std::vector<std::int32_t> GetSpeedItemList() override { return Join(config::ItemTable::Instance().BuildCdIds()); }
  std::vector<std::int32_t> GetSpeedNormalItemList() override { return config::ItemTable::Instance().BuildCdIds(); }
  std::string Icon(std::int32_t campId) override {
    const config::Camp* row = config::CampTable::Instance().Get(campId);
    // This is the row's speed-up icon, a different field from the Icon that the queue dialog loads
    // as a model.
    return row ? row->ItemSpeedUpIcon : std::string();
  }
  std::string Name(std::int32_t campId) override { return SlgBuildingHelper::GetCampName(campId); }
  std::int32_t TalentLevel(std::int32_t campId) override { return SlgBuildingHelper::GetCampLevel(campId); }
};

// The training queue. The end time and the requests ignore the id, so there is one queue to speed
// up. Icon and Name use the id as the key of the soldier level table, and TalentLevel hands it
// straight back: for 3 they read row 3 and the level is 3.
class BeastSpeedUpStrategy final : public ISpeedUpStrategy {
 public:
  std::int64_t GetResearchTime(std::int32_t) override { return SlgBuildingHelper::GetEndTime(); }
  void RequestSpeedUpList(std::int32_t, const std::vector<pbproto::AccelerateItem>& items) override {
    SlgBuildingHelper::RequestSpeedUp(&items);
  }
  void RequestSpeedUpSingle(std::int32_t, const pbproto::AccelerateItem& item) override {
    SlgBuildingHelper::RequestSpeedUpSingle(&item);
  }
  std::vector<std::int32_t> GetSpeedItemList() override { return Join(config::ItemTable::Instance().BeastCdIds()); }
  std::vector<std::int32_t> GetSpeedNormalItemList() override { return config::ItemTable::Instance().BeastCdIds(); }
  std::string Icon(std::int32_t level) override {
    const config::CampSoldierLevel* row = config::CampSoldierLevelTable::Instance().Get(level);
    return row ? row->ModelIcon : std::string();
  }
  std::string Name(std::int32_t level) override {
    const config::CampSoldierLevel* row = config::CampSoldierLevelTable::Instance().Get(level);
    return row ? row->Name : std::string();
  }
  std::int32_t TalentLevel(std::int32_t level) override { return level; }
};

// The hospital queue. The id is ignored throughout: the icon, name and level are those of the
// fixed building SlgHospitalId, so callers may pass any number.
class HospitalSpeedUpStrategy final : public ISpeedUpStrategy {
 public:
  std::int64_t GetResearchTime(std::int32_t) override { return SlgBuildingHelper::GetHospitalEndTime(); }
  void RequestSpeedUpList(std::int32_t, const std::vector<pbproto::AccelerateItem>& items) override {
    // The list and the single item reach the same helper name; the argument type picks the
    // overload.
    SlgBuildingHelper::HospitalSpeedUp(items);
  }
  void RequestSpeedUpSingle(std::int32_t, const pbproto::AccelerateItem& item) override {
    SlgBuildingHelper::HospitalSpeedUp(item);
  }
  std::vector<std::int32_t> GetSpeedItemList() override { return Join(config::ItemTable::Instance().HospitalCdIds()); }
  std::vector<std::int32_t> GetSpeedNormalItemList() override { return config::ItemTable::Instance().HospitalCdIds(); }
  std::string Icon(std::int32_t) override {
    const config::Camp* row = config::CampTable::Instance().Get(data::ClientParameterFields::SlgHospitalId);
    return row ? row->ItemSpeedUpIcon : std::string();
  }
  std::string Name(std::int32_t) override { return SlgBuildingHelper::GetCampName(data::ClientParameterFields::SlgHospitalId); }
  std::int32_t TalentLevel(std::int32_t) override {
    return SlgBuildingHelper::GetCampLevel(data::ClientParameterFields::SlgHospitalId);
  }
};

}  // namespace

// The map is built at the first call and only read afterwards; the language makes that first build
// happen once even with several threads. The map owns the strategies, so the returned pointer must
// not be deleted. A new SpeedUpType needs an entry here, or each helper call for it takes the null
// path.
ISpeedUpStrategy* SpeedUpStrategyFactory::GetStrategy(SpeedUpType type) {
  static const std::map<SpeedUpType, std::unique_ptr<ISpeedUpStrategy>> _strategies = [] {
    std::map<SpeedUpType, std::unique_ptr<ISpeedUpStrategy>> m;
    m.emplace(SpeedUpType::Academy, std::make_unique<AcademySpeedUpStrategy>());
    m.emplace(SpeedUpType::Building, std::make_unique<BuildingSpeedUpStrategy>());
    m.emplace(SpeedUpType::Beast, std::make_unique<BeastSpeedUpStrategy>());
    m.emplace(SpeedUpType::Hospital, std::make_unique<HospitalSpeedUpStrategy>());
    return m;
  }();
  auto it = _strategies.find(type);
  return it == _strategies.end() ? nullptr : it->second.get();
}

// An empty optional means an unknown type, while an empty list inside the optional means a known
// type without items. Callers have to keep the two apart.
std::optional<std::vector<std::int32_t>> SlgSpeedHelper::GetSpeedItemList(SpeedUpType type) {
  ISpeedUpStrategy* s = SpeedUpStrategyFactory::GetStrategy(type);
  return s ? std::optional(s->GetSpeedItemList()) : std::nullopt;
}

// As above, but without the general items that Join appends.
std::optional<std::vector<std::int32_t>> SlgSpeedHelper::GetSpeedNormalItemList(SpeedUpType type) {
  ISpeedUpStrategy* s = SpeedUpStrategyFactory::GetStrategy(type);
  return s ? std::optional(s->GetSpeedNormalItemList()) : std::nullopt;
}

std::int64_t SlgSpeedHelper::GetResearchTime(SpeedUpType type, std::int32_t talentId) {
  ISpeedUpStrategy* s = SpeedUpStrategyFactory::GetStrategy(type);
  // An unknown type gives 0, the same value as a queue that is not running.
  return s ? s->GetResearchTime(talentId) : 0;
}

std::string SlgSpeedHelper::GetIcon(SpeedUpType type, std::int32_t talentId) {
  ISpeedUpStrategy* s = SpeedUpStrategyFactory::GetStrategy(type);
  // An empty string can mean an unknown type as well as a missing config row.
  return s ? s->Icon(talentId) : std::string();
}

std::string SlgSpeedHelper::GetName(SpeedUpType type, std::int32_t talentId) {
  ISpeedUpStrategy* s = SpeedUpStrategyFactory::GetStrategy(type);
  return s ? s->Name(talentId) : std::string();
}

std::int32_t SlgSpeedHelper::GetTalentLevel(SpeedUpType type, std::int32_t talentId) {
  ISpeedUpStrategy* s = SpeedUpStrategyFactory::GetStrategy(type);
  // 0 marks an unknown type here; Academy itself answers 1 or more.
  return s ? s->TalentLevel(talentId) : 0;
}

// Nothing is reported back: a request for an unknown type is dropped without a tip or a result.
void SlgSpeedHelper::ReqByType(const std::vector<pbproto::AccelerateItem>& items, SpeedUpType type, std::int32_t talentId) {
  if (ISpeedUpStrategy* s = SpeedUpStrategyFactory::GetStrategy(type)) s->RequestSpeedUpList(talentId, items);
}

// Chosen by the first argument, one item instead of a vector, and sent through the strategy's
// single-item request.
void SlgSpeedHelper::ReqByType(const pbproto::AccelerateItem& item, SpeedUpType type, std::int32_t talentId) {
  if (ISpeedUpStrategy* s = SpeedUpStrategyFactory::GetStrategy(type)) s->RequestSpeedUpSingle(talentId, item);
}

}  // namespace camp
