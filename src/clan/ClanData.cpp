/*
 * Merges the server's clan pushes into the node's fields and marks what changed. The clan record
 * and the payments mark the node as a whole, while mining marks and discount awards raise flags of
 * their own. The awards are a queue for one frame, taken by ClanAwardPresenter or cleared with the
 * dirty state; the other fields stay until a later push or a reset.
 */
#include "clan/ClanData.h"

#include <utility>

#include "core/GameDataNodeHelper.h"
#include "core/Log.h"
#include "net/ProtoEvent.h"
#include "net/messages/clan.pb.h"
#include "net/messages/item.pb.h"

namespace clan {

std::string ClanData::Uid() const { return Info ? Info->Uid : std::string(); }

void ClanData::OnClanInfoNotify(const pbproto::ClanInfoNotify& msg) {
  // A notification without its record leaves the player without a clan.
  if (msg.clanInfo) {
    // A fresh record is made for each push, so a reader still holding the earlier pointer keeps an
    // unchanged one.
    Info = std::make_shared<const pbproto::ClanInfo>(*msg.clanInfo);
  } else {
    Info.reset();
  }
  SetDirty();
}

void ClanData::OnClanPayNotify(const pbproto::ClanPayNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(
      ClanPayList, msg.infoList, msg.isInit, [](const pbproto::ClanPayInfo& held, const pbproto::ClanPayInfo& got) {
        // One member can hold several rows: the same uid and activity in turns 1 and 2 stay apart.
        return held.PlayerUid == got.PlayerUid && held.ActivityID == got.ActivityID && held.Turn == got.Turn;
      });
  SetDirty();
}

void ClanData::OnClanMiningMarkNotify(const pbproto::ClanMiningMarkNotify& msg) {
  // The new marks are built aside so that the held ones are still there to compare with.
  std::map<std::string, bool> next;
  if (!msg.isInit) next = MiningMarks;
  for (const pbproto::ClanMiningMarkInfo& info : msg.infoList) {
    // Mine 3, slot 2 gives the key "3_2"; if a push repeats a slot, its last entry wins.
    next[std::to_string(info.MiningID) + "_" + std::to_string(info.Slot)] = info.Mark;
  }
  // Keeps only the slots that are on, so a slot stored as false equals a slot not stored. A push
  // that adds only "3_1" as false changes the map but raises no flag.
  const auto marked = [](const std::map<std::string, bool>& marks) {
    std::map<std::string, bool> out;
    for (const auto& [key, on] : marks) {
      if (on) out.emplace(key, true);
    }
    return out;
  };
  const bool changed = marked(next) != marked(MiningMarks);
  MiningMarks = std::move(next);
  if (changed) SetDirty(ClanEnumFlag::MiningMark);
}

void ClanData::OnItemShowNotify(const pbproto::ItemShowNotify& msg) {
  // The clan discount's award is the clan's alone (the general reward display leaves it): shown in
  // the reward box, as the other awards are.
  if (msg.showType != pbproto::ItemShowType::ItemShowClanDiscount) return;
  if (msg.infoList.empty()) {
    core::Log::Warn("[ClanData] a clan discount award with no rewards: nothing to show");
    return;
  }
  // Each push stays a list of its own, so two awards in one frame open two boxes.
  DiscountAwards.push_back(msg.infoList);
  SetDirty(ClanEnumFlag::DiscountAward);
}

void ClanData::OnReset() {
  GameDataNode::OnReset();
  Info.reset();
  ClanPayList.clear();
  MiningMarks.clear();
  DiscountAwards.clear();
}

}  // namespace clan

NET_PROTO_EVENTS(clan::ClanData, &clan::ClanData::OnClanInfoNotify, &clan::ClanData::OnClanPayNotify,
                 &clan::ClanData::OnClanMiningMarkNotify, &clan::ClanData::OnItemShowNotify)
