/*
 * Each cycle is a coroutine that waits, plays its two animations and then launches the next cycle
 * unawaited, so the loop ends at the first check that finds the token cancelled or the model gone.
 * The waits come from one process-wide random function, with the engine's generator used while
 * none is set.
 */
#include "hero/ui/HeroSpineViewHelper.h"

#include "data/params/ActivityPages.h"
#include "platform/engine/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tasks/Delay.h"

namespace hero {

namespace detail_HeroSpineViewHelper {
std::function<std::int32_t(std::int32_t, std::int32_t)>& Random() {
  static std::function<std::int32_t(std::int32_t, std::int32_t)> random;
  return random;
}
std::int32_t Draw(std::int32_t minMs, std::int32_t maxMs) {
  // A minimum configured above the maximum still gives a usable range.
  if (maxMs < minMs) std::swap(minMs, maxMs);
  if (Random()) return Random()(minMs, maxMs);
  // Both ends included: the engine's integer range excludes its upper bound.
  return maxMs == INT32_MAX ? platform::Random::Range(minMs, maxMs) : platform::Random::Range(minMs, maxMs + 1);
}
}  // namespace detail_HeroSpineViewHelper

void HeroSpineViewHelper::SetRandom(std::function<std::int32_t(std::int32_t, std::int32_t)> random) {
  detail_HeroSpineViewHelper::Random() = std::move(random);
}

std::int32_t HeroSpineViewHelper::DrawRelaxWaitMs() {
  const auto minMs = static_cast<std::int32_t>(config::ClientParameterTable::HeroShowIdleToRelaxMinTime * 1000);
  const auto maxMs = static_cast<std::int32_t>(config::ClientParameterTable::HeroShowIdleToRelaxMaxTime * 1000);
  return detail_HeroSpineViewHelper::Draw(minMs, maxMs);
}

platform::Task<> HeroSpineViewHelper::ShowRelax(platform::GLoader3D* model, platform::CancellationToken token) {
  // The raw pointer may dangle after a wait, so this weak one is tested first. A null model leaves
  // it empty, which counts as expired.
  std::weak_ptr<platform::GObject> alive;
  if (model) alive = model->weak_from_this();
  const std::int32_t waitMs = DrawRelaxWaitMs();
  try {
    co_await platform::Delay(waitMs / 1000.0, token);
  } catch (const platform::OperationCanceledError&) {
    co_return;
  }
  if (alive.expired() || !model->Animation()) co_return;
  platform::AnimationState& state = model->Animation()->state();
  platform::TrackEntry* relax = state.SetAnimation(0, "relax", false);
  state.AddAnimation(0, "idle", true, 0);
  const float delay = relax ? relax->delay : 0;
  if (delay > 0) {
    try {
      co_await platform::Delay(delay, token);
    } catch (const platform::OperationCanceledError&) {
      co_return;
    }
  }
  // Checked again because the second wait gave the model time to go.
  if (token.IsCancellationRequested() || alive.expired()) co_return;
  ShowRelax(model, token).Forget();
}

}  // namespace hero
