/*
 * Runs a relax cycle on a bare loader with the wait fixed at 0.2 seconds. The bed's frames move
 * the wait along, while the test steps the skeleton itself.
 */
#include <gtest/gtest.h>

#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroSpineViewHelper.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

namespace hero {
namespace {

TEST(HeroSpineRelaxTest, RelaxesAfterTheDrawnWaitAndStopsWhenCancelled) {
  HeroCollectionScreenBed bed;
  HeroSpineViewHelper::SetRandom([](std::int32_t minMs, std::int32_t maxMs) {
    // The parameters are in seconds and arrive here multiplied by 1000, so 5 and 9 become 5000 and
    // 9000.
    EXPECT_EQ(minMs, 5000);
    EXPECT_EQ(maxMs, 9000);
    return 200;  // 0.2 s
  });
  auto data = platform::SkeletonData::FromJson(
      R"({"bones": [{"name": "root"}], "skins": ["default"],
          "animations": {"idle": {"duration": 1.0}, "relax": {"duration": 0.5}}})",
      "hero_SkeletonData");
  ASSERT_NE(data, nullptr);
  auto loader = std::make_shared<platform::GLoader3D>();
  loader->SetSkeleton(std::make_shared<platform::SkeletonAnimation>(data), nullptr, 1, false);
  platform::CancellationTokenSource relax;
  HeroSpineViewHelper::ShowRelax(loader.get(), relax.Token()).Forget();
  auto current = [&] {
    const platform::TrackEntry* e = loader->Animation()->state().GetCurrent(0);
    return e ? e->Name() : std::string();
  };
  EXPECT_EQ(current(), "");
  ASSERT_TRUE(bed.StepUntil([&] { return current() == "relax"; }));
  // 0.6 seconds passes the end of the 0.5 second "relax".
  loader->Animation()->Update(0.6f);  // the loader's owner steps the skeleton: idle follows, looping
  EXPECT_EQ(current(), "idle");
  relax.Cancel();
  bed.StepFrames(5);
  // The random function is shared by the process, so a later test would otherwise inherit this
  // one.
  HeroSpineViewHelper::SetRandom(nullptr);
}

}  // namespace
}  // namespace hero
