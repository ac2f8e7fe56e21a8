// The generic process forms over a config type C (read from the row's
// CanvasParam JSON, public fields by name, defaults for missing keys) and a
// blackboard type B (a fresh one per record). The row keeps the parsed config
// in ConfigIns, so a row's text is read once while the row lives and every
// record made from it shares the object. Unreadable JSON is logged at Error
// and the record goes on without a config; the row is read again next time.
//
//   struct BurningConfig : battle::IProcessConfig { float rate = 1; };
//   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BurningConfig, rate)
//   struct BurningBoard : battle::IProcessBlackboard { int ticks = 0; };
//   class BuffBurning : public battle::BuffProcessOf<BurningConfig, BurningBoard> { ... };
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "battle/core/BattleRows.h"
#include "battle/core/BuffData.h"
#include "battle/core/BulletEntity.h"
#include "battle/core/NpcEntity.h"
#include "battle/core/Processes.h"
#include "battle/core/SkillData.h"
#include "config/Npc.h"

namespace battle {

inline void from_json(const nlohmann::json&, EmptyProcessConfig&) {}

namespace detail_ProcessOf {
// Logs the family's error line and gives none when the text cannot be read.
void LogSkillConfigError(const config::Skill& row, const std::string& error);
void LogBuffConfigError(const config::Buff& row, const std::string& error);
void LogBulletConfigError(const config::Bullet& row, const std::string& error);
void LogNpcConfigError(const config::Npc& row, const std::string& error);

template <class C>
std::shared_ptr<C> Read(const std::string& text, bool emptyIsDefault, std::string& error) {
  static_assert(std::is_base_of_v<IProcessConfig, C> && std::is_default_constructible_v<C>,
                "a process config is a default-constructible IProcessConfig");
  if (emptyIsDefault && text.empty()) return std::make_shared<C>();
  try {
    const nlohmann::json j = nlohmann::json::parse(text);
    auto config = std::make_shared<C>();
    from_json(j, *config);
    return config;
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

// The config a row's slot holds: the battle's own rows keep the battle type, the table
// records the tables' base, which only the battle fills, and always with a battle config.
inline std::shared_ptr<const IProcessConfig> AsBattleConfig(const std::shared_ptr<const IProcessConfig>& slot) { return slot; }
inline std::shared_ptr<const IProcessConfig> AsBattleConfig(const config::ProcessConfigSlot& slot) {
  return std::static_pointer_cast<const IProcessConfig>(slot);
}

template <class Record, class Row, class C, class B>
void Gen(Record& record, const Row& row, bool emptyIsDefault, void (*logError)(const Row&, const std::string&)) {
  static_assert(std::is_base_of_v<IProcessBlackboard, B> && std::is_default_constructible_v<B>,
                "a process blackboard is a default-constructible IProcessBlackboard");
  if (!row.ConfigIns) {
    std::string error;
    row.ConfigIns = Read<C>(row.CanvasParam, emptyIsDefault, error);
    if (!row.ConfigIns) logError(row, error);
  }
  record.processConfig = AsBattleConfig(row.ConfigIns);
  record.processBlackboard = std::make_shared<B>();
}
}  // namespace detail_ProcessOf

template <class C, class B = EmptyBlackBoard>
class BuffProcessOf : public BuffProcess {
 public:
  using BuffProcess::BuffProcess;
  void GenConfigBlackboard(BuffData& buff, const config::Buff& row) override {
    detail_ProcessOf::Gen<BuffData, config::Buff, C, B>(buff, row, false, &detail_ProcessOf::LogBuffConfigError);
  }
  static const C* Config(const BuffData& buff) { return static_cast<const C*>(buff.processConfig.get()); }
  static B* Blackboard(const BuffData& buff) { return static_cast<B*>(buff.processBlackboard.get()); }
};

template <class C, class B = EmptyBlackBoard>
class BulletProcessOf : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void GenConfigBlackboard(BulletEntity& bullet, const config::Bullet& row) override {
    detail_ProcessOf::Gen<BulletEntity, config::Bullet, C, B>(bullet, row, false, &detail_ProcessOf::LogBulletConfigError);
  }
  static const C* Config(const BulletEntity& b) { return static_cast<const C*>(b.processConfig.get()); }
  static B* Blackboard(const BulletEntity& b) { return static_cast<B*>(b.processBlackboard.get()); }
};

template <class C, class B = EmptyBlackBoard>
class SkillProcessOf : public SkillProcess {
 public:
  using SkillProcess::SkillProcess;
  void GenConfigBlackboard(SkillData& skill, const config::Skill& row) override {
    detail_ProcessOf::Gen<SkillData, config::Skill, C, B>(skill, row, true, &detail_ProcessOf::LogSkillConfigError);
  }
  static const C* Config(const SkillData& s) { return static_cast<const C*>(s.processConfig.get()); }
  static B* Blackboard(const SkillData& s) { return static_cast<B*>(s.processBlackboard.get()); }
};

template <class C, class B = EmptyBlackBoard>
class NpcProcessOf : public NpcProcess {
 public:
  using NpcProcess::NpcProcess;
  void GenConfigBlackboard(NpcEntity& npc, const config::Npc& row) override {
    detail_ProcessOf::Gen<NpcEntity, config::Npc, C, B>(npc, row, true, &detail_ProcessOf::LogNpcConfigError);
  }
  // Replaces the configuration and starts the NPC's process again.
  void SetConfig(NpcEntity& npc, std::shared_ptr<const IProcessConfig> config) override {
    npc.processConfig = std::move(config);
    if (npc.process) npc.process->OnStart(npc);
  }
  static const C* Config(const NpcEntity& n) { return static_cast<const C*>(n.processConfig.get()); }
  static B* Blackboard(const NpcEntity& n) { return static_cast<B*>(n.processBlackboard.get()); }
};

}  // namespace battle
