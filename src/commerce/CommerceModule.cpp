#include "commerce/CommerceModule.h"

#include "commerce/PayInfoData.h"
#include "commerce/PayNode.h"
#include "commerce/TotalPayData.h"
#include "commerce/TotalPaySeasonData.h"
#include "core/AgentModule.h"

namespace commerce {

void RegisterCommerceModule() {
  core::AgentModule::Game().AddNode<PayInfoData>().AddNode<TotalPayData>().AddNode<TotalPaySeasonData>().AddNode<PayNode>();
}

}  // namespace commerce
