// A data bundle's raw file loaded through the default asset package.
//
//   co_await data::LoadBinByAssetPackage(data::BinaryBundle::Default(), "data_data", false);
//   data::BinaryBundle::Default().ParseBundleBin();
#pragma once

#include <functional>
#include <string>

#include "data/BinaryBundle.h"
#include "platform/assets/AssetOperation.h"
#include "platform/tasks/Task.h"

namespace data {

// A request of the file that did not succeed: the try (from 1) and the failed load, whose error,
// address asked and status say why.
using BundleLoadFailure = std::function<void(int attempt, const platform::AssetOperation& failed)>;

// Loads the raw asset `fileName` through the default asset package and gives it to
// the bundle as BinaryBundle::LoadBin does. A request that does not succeed is
// dropped and the file is asked for again at once (each request waits for its own
// answer, so a host that fails at once is asked about once a frame), until one
// succeeds or `maxTries` requests failed (0: no limit). Each failed request goes to
// `failed`; without one, each kind of failure is logged once as a warning. With no
// asset package at all nothing can be asked: the load tries again the next frame.
// A bundle that already holds data finishes at once, without a request. Yields
// whether the bundle holds data. The bundle must outlive the load.
platform::Task<bool> LoadBinByAssetPackage(BinaryBundle& bundle, std::string fileName, bool parseBin, int maxTries = 0,
                                           BundleLoadFailure failed = {});

}  // namespace data
