#include "home/wall/WallData.h"

#include "core/GameDataNodeHelper.h"
#include "home/DialogByName.h"
#include "net/ProtoEvent.h"

namespace home {

void WallData::OnWallBaseNotify(const pbproto::WallBaseNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(
      WallSkills, msg.skillList, msg.isInit,
      [](const pbproto::WallSkill& a, const pbproto::WallSkill& b) { return a.Index == b.Index; });
  WallLevel = msg.Level;
  WallGrade = msg.Grade;
  SetWallId = msg.SetWallID;
  if (msg.isInit) {
    // The first push of a login: a grade risen while away is no news.
    _preWallGrade = msg.Grade;
  } else if (_preWallGrade < msg.Grade) {
    SuccessTipShow = true;
    _preWallGrade = msg.Grade;
    DialogByName::Open("WallGradeUpSuccessTip").Forget();
  }
  SetDirty();
}

void WallData::OnWallSkinNotify(const pbproto::WallSkinNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(
      WallSkinInfos, msg.infoList, msg.isInit,
      [](const pbproto::WallSkinInfo& a, const pbproto::WallSkinInfo& b) { return a.ID == b.ID; });
  SetDirty();
}

void WallData::OnSuccessTipClosed() {
  SuccessTipShow = false;
  SetDirty();
}

// Every game login starts from no wall, so that a second account never reads the first
// one's skins, slots or level before its own pushes.
void WallData::OnReset() {
  GameDataNode::OnReset();
  WallSkinInfos.clear();
  WallSkills.clear();
  WallLevel = 0;
  WallGrade = 0;
  SetWallId = 0;
  SuccessTipShow = false;
  _preWallGrade = 0;
}

void RegisterWallNodes(core::AgentModule& module) { module.AddNode<WallData>(); }

}  // namespace home

NET_PROTO_EVENTS(home::WallData, &home::WallData::OnWallBaseNotify, &home::WallData::OnWallSkinNotify)
