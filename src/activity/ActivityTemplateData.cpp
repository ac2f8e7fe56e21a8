#include "activity/ActivityTemplateData.h"

#include <cstdio>
#include <string>

#include "activity/ActivityTabData.h"
#include "core/GameDataNodeHelper.h"
#include "core/Log.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "ui/UIHelper.h"

namespace activity {

namespace {

bool SameSeason(const pbproto::ActivityLoopInfo& held, const pbproto::ActivityLoopInfo& in) { return held.ID == in.ID; }

}  // namespace

std::string ActivityTemplateData::IdsLine(const std::vector<pbproto::ActivityLoopInfo>& received) {
  std::string ids;
  for (const pbproto::ActivityLoopInfo& info : received) {
    std::string pair = std::to_string(info.ActivityID) + "-" + std::to_string(info.Turn);
    ids = ids.empty() ? pair : pair + "," + ids;
  }
  return "活动ids = " + ids;
}

void ActivityTemplateData::ActivityLoopNotify(const pbproto::ActivityLoopNotify& notify) {
  core::Log::Info("[ActivityTemplateData] ActivityLoopNotify!!! " + std::to_string(notify.infoList.size()));
  // Closed seasons leave at the next season push, whatever it names.
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  std::erase_if(ActivityLoopInfos, [now](const pbproto::ActivityLoopInfo& info) {
    return static_cast<std::int64_t>(info.ClosedTime) <= now;
  });
  const core::OpState op = core::GameDataNodeHelper::AddOrUpdate(ActivityLoopInfos, notify.infoList, notify.isInit, SameSeason);
  if (!notify.isInit && core::HasFlag(op, core::OpState::Add)) {
    SetDirty(DirFlag::Add);
  } else {
    SetDirty();
  }
#ifndef NDEBUG
  // A developer's console line, left out of release builds.
  std::printf("%s\n", IdsLine(notify.infoList).c_str());
#endif
}

void ActivityTemplateData::ActivityLoopShopNotify(const pbproto::ActivityLoopShopNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(ActivityShopInfos, notify.infoList, notify.isInit,
                                        [](const pbproto::ActivityShopInfo& a, const pbproto::ActivityShopInfo& b) {
                                          return a.ActivityID == b.ActivityID && a.Turn == b.Turn;
                                        });
  SetDirty();
}

void ActivityTemplateData::ActivityGiftNotify(const pbproto::ActivityGiftNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(ActivityGiftInfos, notify.infoList, notify.isInit,
                                        [](const pbproto::ActivityGiftInfo& a, const pbproto::ActivityGiftInfo& b) {
                                          return a.ActivityID == b.ActivityID && a.Turn == b.Turn && a.ID == b.ID;
                                        });
  SetDirty();
}

void ActivityTemplateData::ActivityHeroStageNotify(const pbproto::ActivityHeroStageNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(
      ActivityHeroStageInfos, notify.infoList, notify.isInit,
      [](const pbproto::ActivityHeroStageInfo& a, const pbproto::ActivityHeroStageInfo& b) {
        return a.ActivityID == b.ActivityID && a.Turn == b.Turn && a.ID == b.ID;
      });
  SetDirty();
}

void ActivityTemplateData::ActivityLoopServerListNotify(const pbproto::ActivityLoopServerListNotify& notify) {
  ui::UIHelper::ShowServerDialog(&notify.ServerList, notify.infoList).Forget();
  SetDirty();
}

void ActivityTemplateData::OnReset() {
  GameDataNode::OnReset();
  ActivitySeasonId = -1;
  ActivityLoopInfos.clear();
  ActivityShopInfos.clear();
  ActivityGiftInfos.clear();
  ActivityHeroStageInfos.clear();
}

void ActivityTabData::Setup(const std::vector<std::int32_t>& groupID, config::SystemUnlockID sysID,
                            std::int32_t extraID, const std::string& dialogName) {
  GroupID = groupID;
  SystemID = sysID;
  ExtraID = extraID;
  DialogName = dialogName;
  SetDirty();
}

}  // namespace activity

NET_PROTO_EVENTS(activity::ActivityTemplateData, &activity::ActivityTemplateData::ActivityLoopNotify,
                 &activity::ActivityTemplateData::ActivityLoopShopNotify,
                 &activity::ActivityTemplateData::ActivityGiftNotify,
                 &activity::ActivityTemplateData::ActivityHeroStageNotify,
                 &activity::ActivityTemplateData::ActivityLoopServerListNotify)
