// Opens AliceGetRewardDialog for the dream-tree reward ButterflyDreamData keeps from its push:
// each skin of the dream-tree screen calls it once its draw animation ends.
//
//   if (activity::ButterflyDreamData* data = activity::ButterflyDreamHelper::Data())
//     activity::OpenDreamTreeReward(*data).Forget();
#pragma once

#include "platform/tasks/Task.h"

namespace activity {

class ButterflyDreamData;

// Opens the dialog for the pending reward, once; nothing without one.
platform::Task<> OpenDreamTreeReward(ButterflyDreamData& data);

}  // namespace activity
