/*
 * Fills callback slots of the shared ActivityServices object with questions to the draw models
 * about counts, dots and changes. The callbacks look up the model when they are called, not at
 * Install, so Install can run before a model exists; those that test the pointer then answer 0 or
 * false. The hub's slot marks the card-flip data dirty, which the flipCardChanged slot then
 * reports. Installing again replaces the callbacks.
 */
#include "game/ActivityDrawModelsWiring.h"

#include "activity/ActivityServices.h"
#include "activity/draws/CollectionData.h"
#include "activity/draws/DrawWheelData.h"
#include "activity/draws/FlipCardData.h"
#include "activity/draws/FlipDigitLotteryData.h"
#include "activity/draws/TreasureBowlData.h"
#include "config/ActivitySeason.h"

namespace game {

void ActivityDrawModelsWiring::Install() {
  activity::ActivityServices& s = activity::ActivityServices::Get();
  s.dots.totemDrawNum = [](std::int32_t totemId) {
    const activity::CollectionData* data = activity::CollectionHelper::Data();
    if (!data) return 0;
    // An unknown totem counts as 0 draws, and find adds no entry for it. With a single entry of id
    // 1 and totalNum 4, totem 1 gives 4 and totem 2 gives 0.
    auto it = data->DrawData.find(totemId);
    return it == data->DrawData.end() ? 0 : it->second.totalNum;
  };
  s.variants.collectionRewardsRedDot = [](const config::ActivitySeason& season) {
    return activity::CollectionHelper::GetRewardsRedDot(&season);
  };
  s.variants.collectionChanged = [] {
    const activity::CollectionData* data = activity::CollectionHelper::Data();
    return data && data->IsDirty();
  };
  s.play.drawWheelChanged = [] {
    const activity::DrawWheelData* data = activity::DrawWheelHelper::Data();
    return data && data->IsDirty();
  };
  s.play.drawWheelRedDot = [](std::int32_t seasonId) {
    const activity::DrawWheelActivityWrap wrap(seasonId, activity::DrawWheelHelper::Data());
    // Either reason lights the dot; CanDraw is asked only when the pay task is not completed.
    return wrap.GetPayTaskState(wrap.GetPayTask()) == activity::DrawWheelPayTaskState::Completed || wrap.CanDraw();
  };
  s.play.flipCardChanged = [] {
    const activity::FlipCardData* data = activity::FlipCardHelper::Data();
    return data && data->IsDirty();
  };
  s.combined.flipCardRedDot = [](std::int32_t seasonId) { return activity::FlipCardHelper::IsRedDot(seasonId); };
  s.hub.deadlinePassed = [] {
    if (activity::FlipCardData* data = activity::FlipCardHelper::Data()) data->SetDirty();
  };
  s.play.flipDigitChanged = [] {
    const activity::FlipDigitLotteryData* data = activity::FlipDigitLotteryHelper::Data();
    return data && data->IsDirty();
  };
  s.play.flipDigitCanDraw = [](std::int32_t seasonId) {
    // The wrap lives for one call, so no data pointer is kept between calls.
    return activity::FlipDigitLotteryActivityWrap(seasonId, activity::FlipDigitLotteryHelper::Data()).CanDraw();
  };
  s.play.flipDigitRemainAdCount = [](std::int32_t seasonId) {
    return activity::FlipDigitLotteryActivityWrap(seasonId, activity::FlipDigitLotteryHelper::Data()).GetRemainAdCount();
  };
  s.play.flipDigitCheckedAd = [] {
    const activity::FlipDigitLotteryData* data = activity::FlipDigitLotteryHelper::Data();
    return data && data->CheckedAd;
  };
  s.treasureBowl.baseChanged = [] {
    const activity::TreasureBowlData* data = activity::TreasureBowlHelper::Data();
    // Asks for the Base flag alone, so the end of a round does not count as a change here.
    return data && data->IsDirty(activity::TreasureBowlDataFlag::Base);
  };
}

}  // namespace game
