// The quests of the world-map season's stages: ZoneQuestData keeps them in an observable
// store of quest models (SlgStageQuestStore); a quest's state only rises, so a collected
// award never reads as waiting again. The login reset empties the store, so no account
// sees another's quests. ZoneQuestHelper sends the award request; ZoneQuestMatchers gives
// the live group of finished quests behind the season entries' red dots.
//
//   auto finished = agent.Get<worldmap::ZoneQuestData>().SlgStageStore.GetGroup(worldmap::ZoneQuestMatchers::SlgStageComplete());
//   worldmap::ZoneQuestHelper::Receive(questId);
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ItemEntity.h"
#include "core/GameDataNode.h"
#include "core/ModelElement.h"
#include "core/ModelStore.h"
#include "net/messages/zonequest.pb.h"

namespace config {
class SlgZoneQuest;
class SlgSeasonStage;
}  // namespace config

namespace worldmap {

class ZoneQuestModel : public core::ModelElement<pbproto::ZoneQuestInfo> {
 public:
  explicit ZoneQuestModel(std::int32_t id) : ID(id) {}
  // Takes the first record; later ones update id and progress, and the state only upward.
  bool SetData(const pbproto::ZoneQuestInfo& data) override;
  virtual std::string GetName() = 0;
  virtual std::string GetDesc() = 0;
  virtual std::int64_t GetTargetValue() = 0;

  pbproto::ZoneQuestState State() const { return _data ? _data->State : pbproto::ZoneQuestState::QuestUnFinished; }
  std::int64_t Progress() const { return _data ? _data->Progress : 0; }
  bool HasData() const { return _data.has_value(); }

  const std::int32_t ID;

 protected:
  std::optional<pbproto::ZoneQuestInfo> _data;
};

class SlgStageQuestModel final : public ZoneQuestModel {
 public:
  using ZoneQuestModel::ZoneQuestModel;
  // The quest's row in the current world-map version; cached once found.
  const config::SlgZoneQuest* Config();
  std::string GetName() override;
  std::string GetDesc() override;
  std::string GetFeatureDesc();
  std::int64_t GetTargetValue() override;
  // The row's Duration in hours, from the row an earlier access cached.
  std::chrono::hours GetDuration() const;
  // The row's awards, parsed once; empty (and looked up again next time) without a row.
  const std::vector<config::ItemEntity>& GetAwards();

 private:
  const config::SlgZoneQuest* _config = nullptr;
  std::optional<std::vector<config::ItemEntity>> _rewards;
};

class SlgStageQuestStore final : public core::ModelStore<std::int32_t, pbproto::ZoneQuestInfo, ZoneQuestModel> {
 public:
  SlgStageQuestStore() : ModelStore(0) {}

 protected:
  ElementPtr CreateElement(const std::int32_t& key, const pbproto::ZoneQuestInfo& data) override;
  ElementPtr CreateElement(const std::int32_t& key) override;
  std::int32_t GetPrimaryKey(const pbproto::ZoneQuestInfo& data) const override { return data.QuestID; }
};

class ZoneQuestData : public core::GameDataNode, public core::IPreloadNode {
 public:
  SlgStageQuestStore SlgStageStore;

  void HandleNotify(const pbproto::SlgStageQuestInfoNotify& notify);
  void Reset() { SlgStageStore.Reset(); }
  void OnReset() override;
};

class ZoneQuestMatchers {
 public:
  // A quest with data in state QuestFinished.
  static const std::shared_ptr<const core::IModelMatcher<ZoneQuestModel>>& SlgStageComplete();
};

class ZoneQuestHelper {
 public:
  static void Receive(std::int32_t questId);
};

}  // namespace worldmap
