// The player's alliance, as the alliance brief reports it: UnionID is the
// alliance id, none while the player has no alliance (or no brief arrived).
// The alliance's details and brief also carry the territory counters and
// castles the world map's castle repair mirrors; they are handed on through
// UnionServices.
//
//   const auto& id = agent.Get<clan::UnionData>().UnionID;
//   if (id) ShowAlliance(*id);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/enums.pb.h"
#include "net/messages/slgunion.pb.h"

namespace pbproto {
class SlgUnionCastleUnitDetailInfo;
class SlgUnionDecorationNotify;
class SlgUnionDetailNotify;
class SlgUnionImpeachNotify;
class SlgUnionMaxFactionNotify;
class SlgUnionMemberGradeNotify;
class SlgUnionMemberNotify;
class SlgUnionNameNotify;
class SlgUnionNoticeNotify;
class SlgUnionPlayerBriefNotify;
class SlgUnionQQWechatNotify;
}  // namespace pbproto

namespace clan {

// What the alliance node hands to the world map's castle repair, filled at start-up. Empty: dropped.
struct UnionServices {
  // The details' counters: the main-castle choice's cool-down, today's give-ups, today's faction.
  std::function<void(std::int64_t setMainCastleTimeCd, std::int32_t giveUpDaily, std::int64_t dayFaction)> initPartData;
  // The brief's castles (none without an alliance), replacing the ones held.
  std::function<void(const std::vector<pbproto::SlgUnionCastleUnitDetailInfo>& castles)> initCastleList;
  // The brief's day box taken today (0: not yet) and its grade, as the territory's day box.
  std::function<void(std::int32_t dayBoxId, std::int32_t dayBoxGrade)> initDayBox;
  // SlgSeasonStageHelper.UseUnion: the world map's season runs in alliance mode. Empty: false.
  std::function<bool()> useUnion;
  static UnionServices& Get();
  // useUnion's answer; false while it is empty.
  static bool UseUnion() {
    const auto& use = Get().useUnion;
    return use && use();
  }
  static void Reset() { Get() = UnionServices{}; }
};

class UnionData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::optional<std::string> UnionID;
  // The player's own title in the alliance, from the brief (member while none came).
  pbproto::UnionTitleType MyTitle = pbproto::UnionTitleType::UnionTitleMember;
  // The alliance's details (name, decoration, counters), none before they arrive.
  std::optional<pbproto::SlgUnionDetailInfo> UnionDetailInfo;
  // The alliance's members, by player uid in arrival order; an init push replaces them.
  std::vector<pbproto::SlgUnionMemberInfo> Members;
  // The clan screens show the alliance instead of the clan: their changes go out as alliance
  // requests (ClanHelper's management requests).
  bool IsInUnionView = false;

  bool HaveUnion() const { return UnionID.has_value(); }
  // An empty id means no alliance; a brief without its record changes nothing.
  void OnSlgUnionPlayerBriefNotify(const pbproto::SlgUnionPlayerBriefNotify& notify);
  // Keeps the details, takes their Mine (the player's brief) as a brief push and hands the
  // territory counters on; a message without details changes nothing.
  void OnSlgUnionDetailNotify(const pbproto::SlgUnionDetailNotify& notify);
  void OnSlgUnionMemberNotify(const pbproto::SlgUnionMemberNotify& notify);
  // The member with the uid gets the grade; an unlisted uid changes nothing.
  void OnSlgUnionMemberGradeNotify(const pbproto::SlgUnionMemberGradeNotify& notify);
  // Each overwrites its fields of the kept details; before any details arrive they change nothing.
  void OnSlgUnionNoticeNotify(const pbproto::SlgUnionNoticeNotify& notify);
  void OnSlgUnionDecorationNotify(const pbproto::SlgUnionDecorationNotify& notify);
  void OnSlgUnionNameNotify(const pbproto::SlgUnionNameNotify& notify);
  void OnSlgUnionQQWechatNotify(const pbproto::SlgUnionQQWechatNotify& notify);
  void OnSlgUnionImpeachNotify(const pbproto::SlgUnionImpeachNotify& notify);
  void OnSlgUnionMaxFactionNotify(const pbproto::SlgUnionMaxFactionNotify& notify);
  void OnReset() override;

 private:
  // The player's alliance brief: the alliance id and title, the castles and the day box.
  void ApplyBrief(const pbproto::SlgUnionPlayerBriefInfo& brief);
  template <class Write>
  void EditDetail(Write&& write);
};

}  // namespace clan
