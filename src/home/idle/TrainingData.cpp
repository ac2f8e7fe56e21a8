#include "home/idle/TrainingData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/SectionTable.h"
#include "config/rules/Home.h"
#include "core/GameAgentBase.h"
#include "core/Refusal.h"
#include "core/ServerNumber.h"
#include "data/params/HomeIdle.h"
#include "home/idle/IdleNode.h"
#include "home/idle/TrainingUpDialog.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "player/AdditionData.h"

namespace home {

namespace detail_TrainingData {

std::int32_t WholeAddition(core::GameAgentBase* agent, pbproto::AdditionType type) {
  if (!agent) return 0;
  const double value = player::AdditionHelper::GetAdditionValue(*agent, type, 0);
  return core::ServerNumber::Or<std::int32_t>(value, 0, "training addition");
}

}  // namespace detail_TrainingData

void TrainingData::HandleEvent(const pbproto::TrainingNotify& msg) {
  core::GameAgentBase* agent = this->agent.Get() ? this->agent.Get() : core::GameAgentBase::Default();
  startTime = msg.startTime;
  maxDuration =
      core::ServerNumber::HeldSum(std::int32_t{config::ParameterTable::TrainingMaxDrawTime},
                                  detail_TrainingData::WholeAddition(agent, pbproto::AdditionType::AdditionTrainingTimesMax));
  newList.clear();
  if (itemList.empty() || msg.dropList.empty()) {
    // Nothing to compare with: while rewards still accumulate, the idle battle shows the
    // first section's gold.
    if (net::ServerTimeHelper::GetUnixTime(agent) < startTime + maxDuration) {
      if (const config::Section* first = config::SectionTable::Instance().Get(data::ClientParameterFields::FirstSection)) {
        newList[GoldId] = first->TrainingGold;
      }
    }
  } else {
    for (const pbproto::TrainingDropInfo& drop : msg.dropList) {
      if (CORE_REFUSED(drop.itemID <= 0, "a training drop without its item")) continue;
      auto old = std::ranges::find_if(itemList, [&](const pbproto::TrainingDropInfo& e) { return e.itemID == drop.itemID; });
      if (old == itemList.end()) {
        newList[drop.itemID] = drop.num;
      } else if (drop.num > old->num) {
        // Held at the int range: two server counts apart by more than it are not an overflow.
        newList[drop.itemID] = static_cast<std::int32_t>(
            std::min<std::int64_t>(std::int64_t{drop.num} - old->num, std::numeric_limits<std::int32_t>::max()));
      }
    }
  }
  itemList = msg.dropList;
  curFreeQuickTimes = msg.curFreeQuickTimes;
  curPaidQuickTimes = msg.curPaidQuickTimes;
  quickAdCount = msg.curAdQuickTimes;
  SetDirty();
}

// Every game login starts from no idle rewards and no quick collections used, so that a
// second account never sees the first one's counts (nor the rate notice of its last section).
void TrainingData::OnReset() {
  GameDataNode::OnReset();
  TrainingUpHelper::Reset();
  startTime = 0;
  maxDuration = 0;
  itemList.clear();
  newList.clear();
  curFreeQuickTimes = 0;
  curPaidQuickTimes = 0;
  quickAdCount = 0;
}

void RegisterIdleNodes(core::AgentModule& module) {
  module.AddNode<TrainingData>();
  module.AddNode<IdleNode>();
}

}  // namespace home

NET_PROTO_EVENTS(home::TrainingData, &home::TrainingData::HandleEvent)
