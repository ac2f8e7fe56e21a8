#include "clan/ClanData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"
#include "net/messages/clan.pb.h"

namespace clan {

std::string ClanData::Uid() const { return Info ? Info->Uid : std::string(); }

void ClanData::OnClanInfoNotify(const pbproto::ClanInfoNotify& msg) {
  // A notification without its record leaves the player without a clan.
  if (msg.clanInfo) {
    Info = std::make_shared<const pbproto::ClanInfo>(*msg.clanInfo);
  } else {
    Info.reset();
  }
  SetDirty();
}

void ClanData::OnClanPayNotify(const pbproto::ClanPayNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(ClanPayList, msg.infoList, msg.isInit,
                                        [](const pbproto::ClanPayInfo& held, const pbproto::ClanPayInfo& got) {
                                          return held.PlayerUid == got.PlayerUid && held.ActivityID == got.ActivityID &&
                                                 held.Turn == got.Turn;
                                        });
  SetDirty();
}

void ClanData::OnReset() {
  GameDataNode::OnReset();
  Info.reset();
  ClanPayList.clear();
}

}  // namespace clan

NET_PROTO_EVENTS(clan::ClanData, &clan::ClanData::OnClanInfoNotify, &clan::ClanData::OnClanPayNotify)
