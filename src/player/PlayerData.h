// The player's own profile as the server last pushed it, with the facts the
// game login brings (server opening time, region, season start) and the
// player's activity code. Screens read it directly; it sends nothing. A push
// that changes the power raises the power pop-up one frame later.
//
//   auto& me = agent.Get<player::PlayerData>();
//   if (me.IsDirty(player::PlayerData::DirFlag::Fight)) RefreshPower(me.info.force);
//   me.GetSeasonID();   // what the session asks of the profile (1 before any profile)
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/battle.pb.h"
#include "net/messages/player.pb.h"
#include "platform/tasks/Task.h"

namespace player {

class PlayerData : public core::GameDataNode, public core::IPreloadNode {
 public:
  enum class DirFlag : std::int32_t { None = 0, SeasonID = 1, Fight = 2, ActCode = 4 };
  using GameDataNode::SetDirty;
  // The longest player id a profile push may carry: the id begins every key of the device's store
  // of this player's values and names the remote log's user, so a longer text is no id.
  static constexpr std::size_t kMaxPlayerUidLength = 64;

  // The last profile; an empty one after construction and every reset.
  pbproto::PlayerInfo info;
  std::uint32_t serverOpenTime = 0;
  std::int32_t seasonID = 0;
  std::int64_t seasonStartTime = 0;
  // The VIP level last announced; the announcing screens compare and store it.
  std::int32_t _curVipLv = 0;
  pbproto::RegionInfo regionInfo;
  std::string ActCode;

  void HandlePlayerInfoNotify(const pbproto::PlayerInfoNotify& msg);
  void OnLoginNotify(const pbproto::GameLoginNotify& notify);
  void OnPlayerActivityCodeNotify(const pbproto::PlayerActivityCodeNotify& notify);
  // The game login's facts (server opening time, region) from a successful
  // login answer; the login handler writes them, and so may the session.
  void SetLoginFacts(const pbproto::GameLoginNotify& notify);

  // A profile has arrived since construction or the last reset.
  bool HasProfile() const { return hasProfile_; }
  bool IsMe(std::string_view uid) const { return info.playerUid == uid; }
  // False while the player has no clan; the argument is a clan uid.
  bool SameClan(std::string_view clanUid) const;
  float GetBattleRatio(pbproto::BattleType battleType) const;
  // Recomputes the season caps of the tables that register for it.
  void SetSeasonTableMax();
  // This frame's power changes the power pop-up shows ({before, after}, in the pushes' order);
  // emptied at the frame's end and by the presenter that opens it (FightTipPresenter).
  std::vector<std::pair<std::int64_t, std::int64_t>> ForceChanges;

  // ---- What the session and the login helper read ----
  const std::string& GetClanUID() const { return info.ClanUid; }
  // 1 while no profile has arrived.
  std::int32_t GetSeasonID() const { return hasProfile_ ? info.seasonID : 1; }
  std::int64_t GetSeasonStarTime() const { return seasonStartTime; }
  std::uint32_t GetPlayerCreateTime() const { return hasProfile_ ? info.createTime : 0; }
  const pbproto::RegionInfo& GetRegionInfo() const { return regionInfo; }
  // A successful login answer carried the region record (until then it is empty; a reset keeps it).
  bool HasRegionInfo() const { return hasRegionInfo_; }
  const std::string& GetPlayerUID() const { return info.playerUid; }

  // The season-capped tables (trial floors, hero stars and awakening, artifact
  // stars) register here; each is told the player's season on every profile.
  static std::vector<std::function<void(std::int32_t seasonId)>>& SeasonTableMaxHandlers();

  // Empties the profile and the per-account activity code and lets the
  // per-user storage go; the season start and the region stay until the next
  // login answer.
  void OnReset() override;

 protected:
  void OnClearDirty() override { ForceChanges.clear(); }

 private:
  bool hasProfile_ = false;
  bool hasRegionInfo_ = false;
};

}  // namespace player
