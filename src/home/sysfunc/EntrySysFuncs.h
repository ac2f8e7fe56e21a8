// Start-up registration of the feature entry handlers of this folder (the welfare, rank,
// collection, championship, advert, march-team, housekeeper and service entries), each for
// the SystemUnlock ids it serves. RegisterHomeModule calls it beside the home tab handlers.
//
//   home::RegisterEntrySysFuncs();
#pragma once

namespace home {

void RegisterEntrySysFuncs();

}  // namespace home
