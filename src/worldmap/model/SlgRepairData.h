// The repair of the castles the player's clan or alliance holds: the territory's castle
// list (main castle first, then by faction, then by id, both descending), the prosperity
// quest counters and the territory's daily counters. SlgRepairHelper sends the donate and
// quest-list requests; SlgRepairUtil reads a castle's quests and prosperity values from
// the world-map tables. The login reset empties all of it.
//
//   worldmap::SlgRepairHelper::RequestTask({castleId});           // the repair screen opens
//   for (const auto& castle : agent.Get<worldmap::SlgRepairData>().CastleInfoList()) Show(castle);
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/slgterritory.pb.h"
#include "net/messages/slgunion.pb.h"

namespace config {
class SlgCastleQuest;
}

namespace worldmap {

class SlgRepairData : public core::GameDataNode, public core::IPreloadNode {
 public:
  const std::vector<pbproto::SlgTerritoryCastleUnitDetailInfo>& CastleInfoList() const { return _castleInfoList; }
  std::vector<pbproto::ProsperityQuestInfo>& TaskInfoList() { return _taskInfoList; }
  const std::vector<pbproto::ProsperityQuestInfo>& TaskInfoList() const { return _taskInfoList; }
  std::int64_t SetMainCastleTimeCd() const { return _setMainCastleTimeCd; }
  std::int32_t GiveUpDaily() const { return _giveUpDaily; }
  std::int32_t DayBoxId() const { return _dayBoxId; }
  void SetDayBoxId(std::int32_t value) { _dayBoxId = value; }
  std::int32_t ClanGrade() const { return _clanGrade; }
  void SetClanGrade(std::int32_t value) { _clanGrade = value; }
  std::int64_t ClanDayFaction() const { return _clanDayFaction; }

  void OnSlgPlayerTerritoryNotify(const pbproto::SlgPlayerTerritoryNotify& message);
  void OnSlgTerritoryInfoNotify(const pbproto::SlgTerritoryInfoNotify& message);
  void OnProsperityQuestNotify(const pbproto::ProsperityQuestNotify& message);
  void OnSlgUnionCastleUnitDetailNotify(const pbproto::SlgUnionCastleUnitDetailNotify& message);
  void OnSlgUnionDayFactionNotify(const pbproto::SlgUnionDayFactionNotify& message);
  void OnSlgUnionSetMainCastleTimeCDNotify(const pbproto::SlgUnionSetMainCastleTimeCDNotify& message);
  void OnSlgUnionGiveUpDailyNotify(const pbproto::SlgUnionGiveUpDailyNotify& message);
  void OnSlgUnionDayBoxInfoNotify(const pbproto::SlgUnionDayBoxInfoNotify& message);

  // From the alliance details: the counters (no change announced), and the castle list.
  void InitPartData(std::int64_t cd, std::int32_t giveUpDaily, std::int64_t dayFaction);
  void InitCastleList(const std::vector<pbproto::SlgUnionCastleUnitDetailInfo>& list);
  // From the alliance brief: the day box taken today and the grade that selects its row.
  void InitDayBox(std::int32_t dayBoxId, std::int32_t dayBoxGrade);

  void OnReset() override;

  // An alliance castle as a territory castle, every optional value present.
  static pbproto::SlgTerritoryCastleUnitDetailInfo Convert(const pbproto::SlgUnionCastleUnitDetailInfo& castle);
  // The castle order: main castle first, then higher faction, then higher id.
  static void SortCastles(std::vector<pbproto::SlgTerritoryCastleUnitDetailInfo>& list);

 private:
  std::vector<pbproto::SlgTerritoryCastleUnitDetailInfo> _castleInfoList;
  std::vector<pbproto::ProsperityQuestInfo> _taskInfoList;
  std::int64_t _setMainCastleTimeCd = 0;
  std::int32_t _giveUpDaily = 0;
  std::int32_t _dayBoxId = 0;
  std::int32_t _clanGrade = 0;
  std::int64_t _clanDayFaction = 0;
};

class SlgRepairHelper {
 public:
  static void RequestDonate(std::int32_t castleID, std::int32_t questID);
  static void RequestTask(const std::vector<std::int32_t>& castleIds);
};

class SlgRepairUtil {
 public:
  // The castle's quests in table order; empty without its castle row (`found` false then).
  static std::vector<const config::SlgCastleQuest*> GetQuests(std::int32_t castleID, bool* found = nullptr);
  // The stored counter of the quest; null when none.
  static const pbproto::ProsperityQuestInfo* GetTaskInfo(std::int32_t taskID);
  // ProsperityDef, ProsperityDef2, ProsperityRecovery, ProsperityMax; empty without a castle row.
  static std::vector<std::int32_t> GetCastleQuestProgress(std::int32_t castleID);
};

}  // namespace worldmap
