// The housekeeper's state: the saved mission settings, the outputs of its runs, the
// stamina the world-map missions plan to take from each march team, the world-map
// missions' report and running state, and the housekeeper skins owned.
//
//   auto& keeper = agent.Get<home::HouseKeeperData>();
//   for (const auto& output : keeper.GetResult()) Show(output);
//   keeper.CoachPrecost.SetValue(team, slot, stamina);
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/AgentModule.h"
#include "core/GameDataNode.h"
#include "net/messages/housekeeper.pb.h"

namespace home {

// Stamina planned per world-map task slot (0 to 2) and march team (0 to 3); a change
// counts as one for the rest of its frame and the whole next one.
class CoachPrecostStamina {
 public:
  static constexpr int kSlots = 3;
  static constexpr int kTeams = 4;

  void SetValue(std::int32_t coachIndex, std::int32_t playIndex, std::int64_t value);
  std::int64_t GetValue(std::int32_t coachIndex) const;
  void Clear();
  bool IsDirty() const { return DirtyCount > 0; }
  // The end-of-frame step.
  void Tick() {
    if (DirtyCount > 0) --DirtyCount;
  }

  std::int32_t DirtyCount = 0;

 private:
  std::array<std::array<std::int64_t, kTeams>, kSlots> _data{};
};

class HouseKeeperData : public core::GameDataNode, public core::IPreloadNode {
 public:
  CoachPrecostStamina CoachPrecost;
  std::map<std::string, pbproto::HousekeeperSetting> settings;
  std::vector<pbproto::HousekeeperOutput> ShowAllResults;
  std::vector<pbproto::HousekeeperOutput> Results;

  void SettingEvent(const pbproto::HousekeeperSettingNotify& msg);
  void ResultEvent(const pbproto::HousekeeperOutputNotify& msg);
  void Setting(const pbproto::HousekeeperSetting& value);
  const pbproto::HousekeeperSetting* GetSetting(const std::string& key) const;
  std::vector<pbproto::HousekeeperSetting> GetSettings() const;
  // Every output of this frame's pushes while there are any, otherwise the last push's.
  const std::vector<pbproto::HousekeeperOutput>& GetResult() const;
  void ClearResult() { Results.clear(); }
  static std::vector<pbproto::HousekeeperOutput> DeepCopyRecord(const std::vector<pbproto::HousekeeperOutput>& list);
  void OnReset() override;

 protected:
  void OnClearDirty() override { ShowAllResults.clear(); }
  void OnEndOfFrame() override;
};

class HouseKeeperReportData : public core::GameDataNode, public core::IPreloadNode {
 public:
  pbproto::HouseKeeperTaskState TaskState = pbproto::HouseKeeperTaskState::None;

  void HandleNotify(const pbproto::HousekeeperLoginNotify& msg);
  void HandleNotify(const pbproto::HousekeeperReportNotify& msg);
  const std::optional<std::vector<pbproto::HousekeeperReport>>& GetRecords() const { return _records; }
  void ClearReport() { _records.reset(); }
  void OnReset() override;

 private:
  std::optional<std::vector<pbproto::HousekeeperReport>> _records;
};

class HouseKeeperSkinData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::HousekeeperSkinInfo> HouseKeeperSkins;

  void HouseKeeperSkinInfo(const pbproto::HousekeeperSkinNotify& msg);
  bool IsSkinActive(std::int32_t skinId) const { return _skinsStar.contains(skinId); }
  std::int32_t GetSkinStar(std::int32_t skinId) const;
  const pbproto::HousekeeperSkinInfo* GetSkinInfo(std::int32_t skinId) const;
  std::int32_t GetSelectedSkinId() const { return _selectedHouseKeeperSkinIndex; }
  void OnReset() override;

 private:
  std::map<std::int32_t, pbproto::HousekeeperSkinInfo> _skinInfos;
  std::map<std::int32_t, std::int32_t> _skinsStar;
  std::int32_t _selectedHouseKeeperSkinIndex = 0;
};

void RegisterHouseKeeperNodes(core::AgentModule& module);

}  // namespace home
