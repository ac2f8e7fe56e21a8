#include "gear/jewelry/JewelryData.h"

#include <algorithm>

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace gear {

void JewelryData::OnJewelryNotify(const pbproto::JewelryNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(
      InfoList, msg.infoList, msg.isInit,
      [](const pbproto::JewelryInfo& a, const pbproto::JewelryInfo& b) { return a.JewelryUid == b.JewelryUid; });
  for (const std::string& uid : msg.delList) {
    auto it = std::find_if(InfoList.begin(), InfoList.end(),
                           [&](const pbproto::JewelryInfo& info) { return info.JewelryUid == uid; });
    if (it != InfoList.end()) InfoList.erase(it);
  }
  IsLuckey = msg.isSpecialRemake();
  SetDirty();
}

void JewelryData::OnReset() {
  GameDataNode::OnReset();
  InfoList.clear();
  IsLuckey = false;
}

}  // namespace gear

NET_PROTO_EVENTS(gear::JewelryData, &gear::JewelryData::OnJewelryNotify)
