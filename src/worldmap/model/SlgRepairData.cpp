/*
 * Keeps a local copy of the territory's castles, prosperity quests and counters, fed by server
 * pushes and by the Init methods. The event table at the end names the push handlers; each
 * overwrites or merges its part of the state and then calls SetDirty. Every path that fills the
 * castle list sorts it again, so readers can rely on its order. The request helpers only send and
 * leave this state untouched. The quest and prosperity look-ups read the world-map tables and give
 * empty results when a table or row is not there.
 */
#include "worldmap/model/SlgRepairData.h"

#include <algorithm>

#include "config/SlgCastle.h"
#include "config/SlgCastleQuest.h"
#include "config/SlgCastleQuestTable.h"
#include "config/SlgCastleTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/messages/enums.pb.h"
#include "worldmap/world/SlgTableHelper.h"

namespace worldmap {

namespace detail_SlgRepairData {

// Three-way comparison turned round for descending order: the larger value gives -1 and so sorts
// first. Cmp(9, 5) is -1, Cmp(5, 9) is 1.
template <class T>
int Cmp(const T& x, const T& y) {
  return y < x ? -1 : (x < y ? 1 : 0);
}

void Send(const pbproto::Message& message) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Without a default agent the request is dropped, and the caller is not told.
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, message);
}

// Null covers no version, a table not loaded yet and an unknown id alike; callers cannot tell
// these apart.
const config::SlgCastle* CastleRow(std::int32_t castleID) {
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgCastleTable* table = version ? version->SlgCastleTable() : nullptr;
  return table && table->IsLoaded() ? table->Get(castleID) : nullptr;
}

}  // namespace detail_SlgRepairData

void SlgRepairData::SortCastles(std::vector<pbproto::SlgTerritoryCastleUnitDetailInfo>& list) {
  if (list.size() <= 1) return;
  std::stable_sort(list.begin(), list.end(),
                   [](const pbproto::SlgTerritoryCastleUnitDetailInfo& x, const pbproto::SlgTerritoryCastleUnitDetailInfo& y) {
                     // Larger values first: the main flag outweighs faction, faction outweighs id.
                     using detail_SlgRepairData::Cmp;
                     // The weights keep the keys apart: id and faction together reach at most 101,
                     // below 1000. A main castle with faction 1 and id 12 against a plain one with
                     // faction 9 and id 11 gives -1 + 100 - 1000 = -901, so the main castle goes
                     // first.
                     const int c = Cmp(x.CastleId, y.CastleId) + Cmp(x.Faction(), y.Faction()) * 100 +
                                   Cmp(x.IsMainCastle(), y.IsMainCastle()) * 1000;
                     return c < 0;
                   });
}

// Every setter runs even for a value the source lacks, so the copy carries the getter's result as
// a present value. A field that is not copied here is lost for castles that come from alliance
// messages.
pbproto::SlgTerritoryCastleUnitDetailInfo SlgRepairData::Convert(const pbproto::SlgUnionCastleUnitDetailInfo& c) {
  pbproto::SlgTerritoryCastleUnitDetailInfo out;
  out.TileIndex = c.TileIndex();
  out.CastleId = c.CastleId();
  out.CenterTitleIndex = c.CenterTitleIndex();
  out.SetDefenseValue(c.DefenseValue());
  out.SetLastRecoverTime(c.LastRecoverTime());
  out.SetProsperityValue(c.ProsperityValue());
  out.SetFaction(c.Faction());
  out.SetIsMainCastle(c.IsMainCastle());
  out.SetStartTime(c.StartTime());
  out.SetTempEndTime(c.TempEndTime());
  return out;
}

void SlgRepairData::OnSlgPlayerTerritoryNotify(const pbproto::SlgPlayerTerritoryNotify& message) {
  // Info may be absent; the castle list and GiveUpDaily then keep their old values while the four
  // values below are still overwritten.
  if (message.Info) {
    OnSlgTerritoryInfoNotify(*message.Info);
  }
  _dayBoxId = message.DayBoxId();
  _setMainCastleTimeCd = message.SetMainCastleTimeCD();
  _clanGrade = message.ClanGrade();
  _clanDayFaction = message.ClanDayFaction();
  SetDirty();
}

void SlgRepairData::OnSlgTerritoryInfoNotify(const pbproto::SlgTerritoryInfoNotify& message) {
  _giveUpDaily = message.GiveUpDaily;
  _castleInfoList = message.CastleList;
  SortCastles(_castleInfoList);
  SetDirty();
}

void SlgRepairData::OnProsperityQuestNotify(const pbproto::ProsperityQuestNotify& message) {
  // An init message replaces the whole list. Any other one merges by QuestID alone, ignoring the
  // castle: held quests 5 and 6 with an update for 5 and 7 end as 5, 6, 7, with 5 replaced.
  if (message.IsInit) {
    _taskInfoList = message.InfoList;
  } else {
    for (const pbproto::ProsperityQuestInfo& info : message.InfoList) {
      auto it = std::find_if(_taskInfoList.begin(), _taskInfoList.end(),
                             [&](const pbproto::ProsperityQuestInfo& held) { return held.QuestID == info.QuestID; });
      if (it != _taskInfoList.end()) {
        *it = info;
      } else {
        _taskInfoList.push_back(info);
      }
    }
  }
  SetDirty();
}

void SlgRepairData::OnSlgUnionCastleUnitDetailNotify(const pbproto::SlgUnionCastleUnitDetailNotify& message) {
  for (const pbproto::SlgUnionCastleUnitDetailInfo& castle : message.CastleInfo) {
    pbproto::SlgTerritoryCastleUnitDetailInfo converted = Convert(castle);
    // A match is replaced as a whole, not field by field, so a value left out of the update does
    // not keep its earlier content.
    auto it = std::find_if(_castleInfoList.begin(), _castleInfoList.end(),
                           [&](const auto& held) { return held.CastleId == converted.CastleId; });
    if (it != _castleInfoList.end()) {
      *it = std::move(converted);
    } else {
      _castleInfoList.push_back(std::move(converted));
    }
  }
  // Deletion runs after the merge: a castle updated and deleted in one message ends deleted.
  if (!message.DelList.empty()) {
    std::erase_if(_castleInfoList, [&](const auto& held) {
      return std::find(message.DelList.begin(), message.DelList.end(), held.CastleId) != message.DelList.end();
    });
  }
  // One sort after both steps is enough, and it is needed even when no castle was added, since an
  // update can change faction or main flag.
  SortCastles(_castleInfoList);
  SetDirty();
}

void SlgRepairData::OnSlgUnionDayFactionNotify(const pbproto::SlgUnionDayFactionNotify& message) {
  _clanDayFaction = message.DayFaction();
  SetDirty();
}

void SlgRepairData::OnSlgUnionSetMainCastleTimeCDNotify(const pbproto::SlgUnionSetMainCastleTimeCDNotify& message) {
  _setMainCastleTimeCd = message.SetMainCastleTimeCD();
  SetDirty();
}

void SlgRepairData::OnSlgUnionGiveUpDailyNotify(const pbproto::SlgUnionGiveUpDailyNotify& message) {
  _giveUpDaily = message.GiveUpDaily();
  SetDirty();
}

void SlgRepairData::OnSlgUnionDayBoxInfoNotify(const pbproto::SlgUnionDayBoxInfoNotify& message) {
  _dayBoxId = message.DayBoxId();
  // The box grade shares its field with the ClanGrade of the territory push; the later message
  // wins.
  _clanGrade = message.DayBoxGrade();
  SetDirty();
}

// The getters show the new values at once, but SetDirty is not called, unlike in the other two
// Init methods.
void SlgRepairData::InitPartData(std::int64_t cd, std::int32_t giveUpDaily, std::int64_t dayFaction) {
  _setMainCastleTimeCd = cd;
  _giveUpDaily = giveUpDaily;
  _clanDayFaction = dayFaction;
}

void SlgRepairData::InitCastleList(const std::vector<pbproto::SlgUnionCastleUnitDetailInfo>& list) {
  _castleInfoList.clear();
  for (const auto& castle : list) _castleInfoList.push_back(Convert(castle));
  SortCastles(_castleInfoList);
  SetDirty();
}

void SlgRepairData::InitDayBox(std::int32_t dayBoxId, std::int32_t dayBoxGrade) {
  _dayBoxId = dayBoxId;
  _clanGrade = dayBoxGrade;
  SetDirty();
}

// A new field must be cleared here too, or its value outlives the login reset.
void SlgRepairData::OnReset() {
  GameDataNode::OnReset();
  _castleInfoList.clear();
  _taskInfoList.clear();
  _clanDayFaction = 0;
  _setMainCastleTimeCd = 0;
  _giveUpDaily = 0;
  _dayBoxId = 0;
  _clanGrade = 0;
}

void SlgRepairHelper::RequestDonate(std::int32_t castleID, std::int32_t questID) {
  pbproto::ProsperityQuestRequest request;
  request.CastleId = castleID;
  request.QuestId = questID;
  detail_SlgRepairData::Send(request);
}

void SlgRepairHelper::RequestTask(const std::vector<std::int32_t>& castleIds) {
  pbproto::SlgTerritoryRequest request;
  request.OperationType = pbproto::SLGTerritorialOperationType::SLGTerritorialOperationType_ProsperityReq;
  request.IntParamList = castleIds;
  detail_SlgRepairData::Send(request);
}

// `found` reports the castle row only: with the row present but the quest table not loaded, it is
// true and the list empty. The pointers refer to the table's own records, so they must not outlive
// it.
std::vector<const config::SlgCastleQuest*> SlgRepairUtil::GetQuests(std::int32_t castleID, bool* found) {
  std::vector<const config::SlgCastleQuest*> out;
  const config::SlgCastle* castle = detail_SlgRepairData::CastleRow(castleID);
  if (found) *found = castle != nullptr;
  if (!castle) return out;
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgCastleQuestTable* table = version ? version->SlgCastleQuestTable() : nullptr;
  if (!table || !table->IsLoaded()) return out;
  for (std::int32_t i = 0; i < table->Count(); ++i) {
    const auto* row = dynamic_cast<const config::SlgCastleQuest*>(&table->GetRecordAt(i));
    // The quest's CastleLevel is matched against the castle's CastleQuestGroup, not against a
    // level of the castle.
    if (row && row->CastleLevel == castle->CastleQuestGroup) out.push_back(row);
  }
  return out;
}

// The result points into the node's list. A later quest push or the reset can overwrite or
// invalidate it, so look it up again instead of keeping it.
const pbproto::ProsperityQuestInfo* SlgRepairUtil::GetTaskInfo(std::int32_t taskID) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return nullptr;
  for (const auto& info : agent->Get<SlgRepairData>().TaskInfoList()) {
    if (info.QuestID == taskID) return &info;
  }
  return nullptr;
}

std::vector<std::int32_t> SlgRepairUtil::GetCastleQuestProgress(std::int32_t castleID) {
  const config::SlgCastle* c = detail_SlgRepairData::CastleRow(castleID);
  // Callers that index the four values must check for an empty result first.
  if (!c) return {};
  return {c->ProsperityDef, c->ProsperityDef2, c->ProsperityRecovery, c->ProsperityMax};
}

}  // namespace worldmap

// A new push handler has to be listed here as well as declared in the class.
NET_PROTO_EVENTS(worldmap::SlgRepairData, &worldmap::SlgRepairData::OnSlgPlayerTerritoryNotify,
                 &worldmap::SlgRepairData::OnSlgTerritoryInfoNotify, &worldmap::SlgRepairData::OnProsperityQuestNotify,
                 &worldmap::SlgRepairData::OnSlgUnionCastleUnitDetailNotify, &worldmap::SlgRepairData::OnSlgUnionDayFactionNotify,
                 &worldmap::SlgRepairData::OnSlgUnionSetMainCastleTimeCDNotify,
                 &worldmap::SlgRepairData::OnSlgUnionGiveUpDailyNotify, &worldmap::SlgRepairData::OnSlgUnionDayBoxInfoNotify)
