// A data bundle's raw file loaded through the default asset package.
//
//   co_await data::LoadBinByAssetPackage(data::BinaryBundle::Default(), "data_data", false);
//   data::BinaryBundle::Default().ParseBundleBin();
#pragma once

#include <string>

#include "core/RetryPace.h"
#include "data/BinaryBundle.h"
#include "platform/tasks/Task.h"

namespace data {

// The least unscaled time between the starts of two requests of one bundle's file.
inline constexpr double BundleRetryPaceSeconds = core::RetryPace::DefaultSeconds;

// Loads the raw asset `fileName` through the default asset package and gives it to
// the bundle as BinaryBundle::LoadBin does. A request that does not succeed is
// dropped and the file is asked for again, without a limit, until one succeeds;
// each new request starts at least BundleRetryPaceSeconds after the one before it,
// so a host that fails at once is not asked every frame; each kind of failure is logged
// once (core::RetryPace). A bundle that already
// holds data finishes at once, without a request. The bundle must outlive the load.
platform::Task<> LoadBinByAssetPackage(BinaryBundle& bundle, std::string fileName, bool parseBin);

}  // namespace data
