// The client's copy of the shared world map, filled only from the server's
// notifications: castles and the player's march teams as models, the owner
// camps of the whole map, the units of the area of interest, the marches and
// scouts, the player's own camps, counters, timers and the map's version and
// mode. Stores raise their events inside the change; live values notify their
// observers when the value (for messages: the object) changes.
//
//   worldmap::SlgData& slg = agent.Get<worldmap::SlgData>();
//   slg.AoiUnitsStore.ElementAddedEvent().Add(Added::Bind<&AoiUnitsSystem::OnAdded>(this));
//   if (slg.GetAlignment(unit.PlayerUid(), unit.ClanUid()) == worldmap::EnumAlignment::Ally) ...
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/GameDataNode.h"
#include "core/MutableLiveData.h"
#include "net/messages/SlgUnitViews.h"
#include "worldmap/model/CastlePlanData.h"
#include "worldmap/model/SlgBattleModData.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgPlayerInfo.h"
#include "worldmap/model/SlgUnitsStore.h"

namespace pbproto {
// References and shared pointers need no complete types, so these declarations keep the large
// message headers out of the files that include this one. Code that reads a message's fields has
// to include its header itself.
class SlgInfoNotify;
class SlgWorldInfosNotify;
class SlgOwnerCampTinyInfoNotify;
class SlgRemoveCampTinyInfoNotify;
class SlgCoachInfoNotify;
class SlgScoutInfoNotify;
class SlgSelfCoachInfoListNotify;
class SlgCoachDeleteNotify;
class SlgAoiResourceUnitInfoNotify;
class SlgAoiMonsterUnitInfoNotify;
class SlgAoiCampUnitInfoNotify;
class SlgAoiStrongholdUnitInfoNotify;
class SlgAoiTempCampUnitInfoNotify;
class SlgAoiResourceUnitInfoListNotify;
class SlgAoiMonsterUnitInfoListNotify;
class SlgAoiCampUnitInfoListNotify;
class SlgAoiStrongholdUnitInfoListNotify;
class SlgAoiTempCampUnitInfoListNotify;
class SlgDestroyAoiUnitNotify;
class SlgCastleTinyInfoNotify;
class SlgPlayerCoachInfoNotify;
class SlgPlayerCoachInfoListNotify;
class CampCoachNotify;
class CampCoachListNotify;
class SlgCoachCollectStateProgressNotify;
class SlgCombatResultNotify;
class SlgSelfCampInfoNotify;
class SlgSelfTempCampInfoNotify;
class SlgDestroySelfTempCampInfoNotify;
class SlgPlayerInfoNotify;
class SlgPlayerCampInvincibleInfoNotify;
class SlgCoachBehaviorCostNotify;
class SlgCastlePlanShowInfoNotify;
class SlgCombatTinyShowInfoNotify;
class SlgSearchedUnitNotify;
class SlgCastleUnitDetailNotify;
class SlgResourceDetailNotify;
class SlgMonsterDetailNotify;
class SlgStrongholdDetailNotify;
class SlgCampDetailNotify;
class SlgTempCampDetailNotify;
class SlgDetailInvalidNotify;
}  // namespace pbproto

namespace worldmap {

using EnumAlignment = pbproto::SlgAlignment;

// Handlers write and queries read; the queries here are const and change nothing. The stores and
// values are public so that views can subscribe to them directly, which also means that outside
// writes are not prevented. Such a write to the march store runs the team linking too.
class SlgData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // CoachCost marks new march costs in CoachBehaviorCost. The using declaration below makes the
  // base's SetDirty callable from outside as well.
  enum class SlgDataDirty : std::int32_t { Default = 1, CoachCost = 2 };
  using GameDataNode::SetDirty;

  SlgData();
  ~SlgData() override;

  // Replaced as a whole by SlgWorldInfosNotify, while SlgCastleTinyInfoNotify changes one castle.
  SlgCastlesStore CastleStore;
  // Teams are looked up by index, from 1 to CoachCount. A lookup can give null, so test the result
  // before using it.
  SlgCoachStore CoachStore;
  // Keyed by tile index.
  SlgUnitsStore<std::int32_t, pbproto::SlgOwnerCampTinyInfoNotify> OwnerCampUnitsStore;
  // Keyed by tile index, with resources, monsters, camps, strongholds and temporary camps behind
  // one interface. An entry stays until its tile is destroyed or overwritten, or the data is
  // reset.
  SlgUnitsStore<std::int32_t, pbproto::ISlgAoiUnitInfo> AoiUnitsStore;
  // Keyed by unit id and shared by marches and scouts; cast an entry to learn which it is.
  SlgUnitsStore<std::string, pbproto::ISlgMovableUnitInfo> MovableUnitsStore;
  // Null until the server sends the player's camp, and again after a reset.
  core::MutableLiveData<std::shared_ptr<const pbproto::SlgSelfCampInfoNotify>> SelfCampInfo;
  // Null means that the player has no temporary camp; a value covers both a camp being built and a
  // finished one.
  core::MutableLiveData<std::shared_ptr<const pbproto::SlgSelfTempCampInfoNotify>> SelfTempCampInfo;
  // The member has the same name as its type, so the type is written with its namespace.
  worldmap::CastlePlanData CastlePlanData;
  // Holds the counters and cooling times that the remaining-challenge and camp state queries work
  // from.
  SlgPlayerInfo PlayerInfo;
  // Its dirty flag covers version, stage start and current stage together and is lowered at the
  // end of the frame.
  SlgInfo Info;
  SlgBattleModData ModData;
  // Null until the first cost message and after a reset, so check it before reading a cost.
  std::shared_ptr<const pbproto::SlgCoachBehaviorCostNotify> CoachBehaviorCost;
  // The two preview skins are not set by a notification; this class just puts them back to 0 on
  // reset.
  core::MutableLiveData<std::int32_t> PreviewCampSkinId;
  core::MutableLiveData<std::int32_t> PreviewCoachSkinId;
  // In Unix seconds. The 0 it starts with lies in the past, so it gives no protection.
  std::uint32_t InvincibleEndTime = 0;
  // Protects the camp regardless of InvincibleEndTime, until a message or a reset turns it off.
  bool BornInvincible = false;

  // ---- Notifications ----
  void HandleNotify(const pbproto::SlgInfoNotify& message);
  // Besides filling the stores, this links the listed marches to the teams through the store's
  // events.
  void HandleNotify(const pbproto::SlgWorldInfosNotify& message);
  void HandleNotify(const pbproto::SlgOwnerCampTinyInfoNotify& message);
  void HandleNotify(const pbproto::SlgRemoveCampTinyInfoNotify& message);
  void HandleNotify(const pbproto::SlgCoachInfoNotify& message);
  void HandleNotify(const pbproto::SlgScoutInfoNotify& message);
  void HandleNotify(const pbproto::SlgSelfCoachInfoListNotify& message);
  void HandleNotify(const pbproto::SlgCoachDeleteNotify& message);
  void HandleNotify(const pbproto::SlgAoiResourceUnitInfoNotify& message);
  void HandleNotify(const pbproto::SlgAoiMonsterUnitInfoNotify& message);
  void HandleNotify(const pbproto::SlgAoiCampUnitInfoNotify& message);
  void HandleNotify(const pbproto::SlgAoiStrongholdUnitInfoNotify& message);
  void HandleNotify(const pbproto::SlgAoiTempCampUnitInfoNotify& message);
  void HandleNotify(const pbproto::SlgAoiResourceUnitInfoListNotify& message);
  void HandleNotify(const pbproto::SlgAoiMonsterUnitInfoListNotify& message);
  void HandleNotify(const pbproto::SlgAoiCampUnitInfoListNotify& message);
  void HandleNotify(const pbproto::SlgAoiStrongholdUnitInfoListNotify& message);
  void HandleNotify(const pbproto::SlgAoiTempCampUnitInfoListNotify& message);
  void HandleNotify(const pbproto::SlgDestroyAoiUnitNotify& message);
  void HandleNotify(const pbproto::SlgCastleTinyInfoNotify& message);
  // Refuses an index without a team, whereas the other team handlers skip it silently.
  void HandleNotify(const pbproto::SlgPlayerCoachInfoNotify& message);
  void HandleNotify(const pbproto::SlgPlayerCoachInfoListNotify& message);
  void HandleNotify(const pbproto::CampCoachNotify& message);
  void HandleNotify(const pbproto::CampCoachListNotify& message);
  void HandleNotify(const pbproto::SlgCoachCollectStateProgressNotify& message);
  void HandleNotify(const pbproto::SlgCombatResultNotify& message);
  void HandleNotify(const pbproto::SlgSelfCampInfoNotify& message);
  void HandleNotify(const pbproto::SlgSelfTempCampInfoNotify& message);
  // The message is a bare signal; its contents are not read.
  void HandleNotify(const pbproto::SlgDestroySelfTempCampInfoNotify& message);
  void HandleNotify(const pbproto::SlgPlayerInfoNotify& message);
  void HandleNotify(const pbproto::SlgPlayerCampInvincibleInfoNotify& message);
  void HandleNotify(const pbproto::SlgCoachBehaviorCostNotify& message);
  void HandleNotify(const pbproto::SlgCastlePlanShowInfoNotify& message);
  void HandleNotify(const pbproto::SlgCombatTinyShowInfoNotify& message);
  void HandleNotify(const pbproto::SlgSearchedUnitNotify& message);
  // This and the detail handlers after it end in the same SlgUnitDetailNotifyEvent, including the
  // one that reports an invalid detail.
  void HandleNotify(const pbproto::SlgCastleUnitDetailNotify& message);
  void HandleNotify(const pbproto::SlgResourceDetailNotify& message);
  void HandleNotify(const pbproto::SlgMonsterDetailNotify& message);
  void HandleNotify(const pbproto::SlgStrongholdDetailNotify& message);
  void HandleNotify(const pbproto::SlgCampDetailNotify& message);
  void HandleNotify(const pbproto::SlgTempCampDetailNotify& message);
  void HandleNotify(const pbproto::SlgDetailInvalidNotify& message);

  // ---- Queries ----
  bool IsSelfCampFirstInvincible() const { return BornInvincible; }
  // True as well during the birth protection, when InvincibleRemainTime may be 0; do not use the
  // remaining time to decide whether the camp is protected.
  bool IsSelfCampInvincible() const;
  // In seconds and never negative.
  std::int64_t InvincibleRemainTime() const;
  std::string GetSelfPlayerUid() const;
  // The alliance id while the season uses alliances, else the profile's clan uid.
  std::string GetSelfClanUid() const;
  // Neutral when both ids are empty. Pass an empty string for an id the unit lacks; the other one
  // is still judged.
  EnumAlignment GetAlignment(std::string_view playerUid, std::string_view clanUid) const;
  // -1 means that the table has no limit for this tag.
  std::int32_t GetSelfTeamDailyChallengeMaxTimesByTag(std::int32_t tag) const;
  // -1 without a configured limit, otherwise 0 or more, so test for -1 before showing the number
  // or treating it as used up.
  std::int32_t GetSelfTeamDailyChallengeRemindTimesByTag(std::int32_t tag) const;
  std::int32_t GetAssembleMonsterMaxTimesByTag(std::int32_t tag) const;
  // The same rules as for the one-team count, but with the limits and defeats of assembled
  // attacks, which are counted separately.
  std::int32_t GetAssembleMonsterDailyChallengeRemindTimesByTag(std::int32_t tag) const;
  // endTime is purely an output: it is overwritten on every path, and 0 means no countdown.
  TempCampState GetTempCampState(std::int64_t& endTime) const;
  std::int32_t GetTempMigrateCampState(std::int64_t& endTime) const;
  // Walks through the whole march store on each call, so keep the result instead of asking
  // repeatedly in one pass.
  bool HasMigrateCoach() const;
  // Developer aid: 100 test marches "coach_0" to "coach_99".
  void GenTestCoaches();

  // Before every game login: everything the previous account saw goes (the
  // march-team models stay, emptied).
  void OnReset() override;

 protected:
  // Runs the base's end of frame before lowering the flag of Info.
  void OnEndOfFrame() override;

 private:
  // Called from inside the store's change, for marches and scouts of any player.
  void OnMovableUnitAddOrUpdate(const std::shared_ptr<pbproto::ISlgMovableUnitInfo>& unit);
  // Empties a team only if it still holds the removed march.
  void OnMovableUnitRemove(const std::shared_ptr<pbproto::ISlgMovableUnitInfo>& unit);
  // Use this for marches from a new message too, so that they are stored under the same key and
  // linked in the same way.
  void AddMarch(const pbproto::SlgCoachInfoNotify& message);
  template <class M>
  void AddAoiUnit(const M& message);

  // Monster tag to daily limit for attacks by one team; filled in the constructor and only read
  // afterwards.
  std::map<std::int32_t, std::int32_t> _slgMonsterOneTeamDailyChallengeTimesMap;
  // The counterpart for assembled attacks.
  std::map<std::int32_t, std::int32_t> _slgAssembleMonsterDailyChallengeTimesMap;
};

}  // namespace worldmap
