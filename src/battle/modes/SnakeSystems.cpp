/*
 * Runs the clan boss snake as one body and pays the wall experience over time. The spawn, status
 * and move systems share two places: the world's snake build data, which holds the path and a
 * pending step back, and `snakeActor`, which stands for the whole chain. Spawning adds an element
 * when the path time has advanced far enough, the status system folds the elements' stops, hits
 * and speeds into `snakeActor`, and the fixed step turns those into a new path time and places the
 * elements along the path. Without snake data, spawning and moving do nothing.
 */
#include "battle/modes/SnakeSystems.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "battle/core/BattleRows.h"
#include "battle/core/BattleWorld.h"
#include "battle/modes/SnakeBuildData.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/NpcHelper.h"
#include "core/Log.h"

namespace battle {

namespace detail_SnakeSystems {

// A decimal integer with optional sign and surrounding blanks, as the tables write them.
std::optional<std::int32_t> ParseInt(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // `from_chars` accepts a minus sign but rejects a plus, so "+6" has to lose its plus first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The error code catches a missing or overflowing number, the end pointer catches trailing text:
  // "12x" gives no value instead of 12.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace detail_SnakeSystems

// The cast is unchecked, so the type test before it is what makes it valid. The world keeps
// ownership of the result.
SnakeBuildData* SnakeStateOf(BattleWorld& world) {
  if (!world.clanBossBuildData || !world.clanBossBuildData->IsSnakeBuildData()) return nullptr;
  return static_cast<SnakeBuildData*>(world.clanBossBuildData.get());
}

// ---- experience over time ----

void ClanBossIncreaseExpSystem::ReadGrowth() {
  // Filled before the lookups can fail, so a failed read leaves an empty list and OnUpdate neither
  // reads nor logs again on later frames.
  _growth.emplace();
  const config::MapParameterTable* parameters = _world->map.mapParameter.get();
  if (!parameters) {
    core::Log::Error("Cannot find mapParameter");
    return;
  }
  // A missing row answers "" as an empty one does.
  const std::string text = parameters->GetValue("SnakeExpGrowth");
  if (text.empty()) {
    core::Log::Error("Cannot find SnakeExpGrowth in mapParameter");
    return;
  }
  std::string_view rest = text;
  while (true) {
    const std::size_t bar = rest.find('|');
    // Without a further bar `substr` takes the rest, so "5|x|" splits into "5", "x" and an empty
    // part and is stored as 5, 0, 0. A bad part keeps its slot, and the levels after it do not
    // shift.
    const std::string_view part = rest.substr(0, bar);
    const std::optional<std::int32_t> value = detail_SnakeSystems::ParseInt(part);
    if (!value) core::Log::Error("SnakeExpGrowth is not a number:" + std::string(part));
    _growth->push_back(value.value_or(0));
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
}

void ClanBossIncreaseExpSystem::OnUpdate(float deltaTime) {
  if (!_growth) ReadGrowth();
  _time += deltaTime;
  if (_world->playerList.Count() == 0 || _growth->empty()) return;
  PlayerEntity& wall = _world->player();
  const std::int32_t level = wall.level;
  if (level < 1) {
    // Levels count from 1: a wall below it has no row and gains nothing.
    if (!_loggedLevel) {
      core::Log::Error("[ClanBossIncreaseExpSystem] wall level " + std::to_string(level) +
                       " is outside SnakeExpGrowth; no experience gained");
      _loggedLevel = true;
    }
    return;
  }
  const std::vector<std::int32_t>& growth = *_growth;
  // With three entries, level 2 reads index 1, while level 3 and those above it take the last
  // entry.
  const std::int32_t rate =
      static_cast<std::size_t>(level) < growth.size() ? growth[static_cast<std::size_t>(level - 1)] : growth.back();
  wall.exp += static_cast<float>(rate) * deltaTime;
}

// ---- the chain grows ----

void SnakeSpawnSystem::OnUpdate(float) {
  SnakeBuildData* snake = SnakeStateOf(*_world);
  if (!snake) return;
  const SnakePath& path = snake->Path();
  const std::int32_t n = _world->enemyList.Count();
  // Element n is due once the head has run n intervals. With an empty list the test is 0 < 0 at
  // the path's start, so the head appears at once.
  if (path.currentTime / path.IntervalSec() < static_cast<float>(n)) return;
  const std::size_t k = n == 0 ? 0 : 1;
  const std::vector<std::int32_t>& npcIds = _world->map.enemyList;
  if (npcIds.size() <= k) {
    core::Log::Error("怪物列表配置错误");
    return;
  }
  NpcHelper::CreateSnake(*_world, npcIds[k], {path.Start().x, path.Start().y, 0.0f});
  // The head draws above the body, each element above the ones behind it.
  std::int32_t order = 101;
  // Walking from the last slot to the first makes the order rise toward the head. An element
  // without a view still uses up a number.
  for (std::int32_t i = _world->enemyList.Count() - 1; i >= 0; --i) {
    Actor& actor = _world->enemyList.Ref(i).actor;
    if (actor.status.IsPlacement()) continue;
    if (auto* view = dynamic_cast<IUnitModelView*>(actor.model.obj.get())) view->SetCustomSortOrder(order);
    ++order;
  }
}

// ---- the elements' state merged into the chain's ----

void SnakeSyncStatusSystem::OnUpdate(float) {
  BattleWorld& w = *_world;
  Actor& chain = w.snakeActor;
  // Rebuilt on each update, so a stop ends once no element carries it.
  chain.status.Reset();
  if (w.enemyList.Count() == 0) return;
  SnakeBuildData* snake = SnakeStateOf(w);
  const BattleClientParameters& params = w.Params();
  const auto now = static_cast<double>(w.UnixTime());
  // The comparison is strict: with a cooldown of 2 and a hit at 100, 102 is still too early and
  // 103 passes.
  bool mayPush = _lastPushTime + params.SnakePushCD < now;
  bool firstSpeed = true;
  for (std::int32_t i = 0; i < w.enemyList.Count(); ++i) {
    Actor& actor = w.enemyList.Ref(i).actor;
    if (actor.status.IsPlacement()) continue;
    if (actor.status.Get(config::StatusTag::ForbidMove) >= 1) chain.status.Add(config::StatusTag::ForbidMove, 1);
    if (actor.push.speed > 0 && mayPush) {
      const float immediate = SnakeChainRules::StartChainPush(chain.push, params.SnakePushDistance, params.SnakePushTime);
      // A push time of 0 hands back the whole distance instead of setting a speed. It waits here
      // for the fixed step, where the path time changes.
      if (immediate > 0 && snake) snake->pendingStepBack += immediate;
      _lastPushTime = now;
      mayPush = false;
    }
    if (actor.attribute) {
      // The first record found replaces the previous frame's chain speed and later ones can just
      // lower it. Without that restart a finished slow-down would stay.
      SnakeChainRules::LowerChainSpeed(chain.attribute, *actor.attribute, firstSpeed);
      firstSpeed = false;
    }
    // Elements are never knocked back one by one.
    actor.push.Reset();
  }
}

// ---- the chain moves ----

float SnakeMoveSystem::HeadingDegrees(float dx, float dy) {
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length < 1e-15f) return 0.0f;
  // `acos` covers 0 to 180 degrees, so the sign of dy picks the half: (0, -1) gives 90, then -90.
  // The clamp keeps a ratio rounded past 1 from turning into NaN.
  const float degrees = std::acos(std::clamp(dx / length, -1.0f, 1.0f)) * 57.29578f;
  return dy < 0 ? -degrees : degrees;
}

void SnakeMoveSystem::OnFixedUpdate(float dt) {
  BattleWorld& w = *_world;
  SnakeBuildData* snake = SnakeStateOf(w);
  if (!snake || !TimeLordHelper::IsNull(w.timeLord) || w.enemyList.Count() == 0) return;
  SnakePath& path = snake->Path();
  Actor& chain = w.snakeActor;
  const float old = path.currentTime;
  const float length = path.Path().TotalLength();

  if (snake->pendingStepBack > 0) {
    path.currentTime = SnakeChainRules::StepBack(snake->pendingStepBack, path.currentTime, length, path.TotalTime());
    snake->pendingStepBack = 0;
  }
  path.currentTime = SnakeChainRules::StepChainPush(chain.push, dt, path.currentTime, length, path.TotalTime());

  Actor& head = w.enemyList.Ref(0).actor;
  // With the wall at y = -15 and a half height of 1, the head has arrived from y = -14 down.
  // Knock-backs are applied above this test and so work at the wall too.
  const bool atWall = w.player().actor.body.pos.y - head.body.pos.y + w.Params().DefaultPlayerHalfHeight >= 0;
  if (!atWall && chain.status.CanMove()) {
    const float speedPct = chain.attribute ? static_cast<float>((*chain.attribute)[AttributeType::SpeedPct]) : 0.0f;
    path.Move(dt, speedPct);
  }
  // Set ahead of the early return, so a chain standing still can turn angry.
  head.idleAnim = snake->IsAngry() ? "idle02" : "idle01";

  if (path.currentTime == old) return;
  const bool forward = path.currentTime > old;
  chain.body.pos = path.GetCurrentPos(0);
  std::int32_t index = 0;
  for (std::int32_t i = 0; i < w.enemyList.Count(); ++i) {
    Actor& actor = w.enemyList.Ref(i).actor;
    if (actor.status.IsPlacement()) continue;
    const platform::Vector3 p = path.GetCurrentPos(index);
    // The difference is reversed on the way back, so a knocked-back element keeps facing forward
    // along the path.
    const platform::Vector3 d = forward ? p - actor.body.pos : actor.body.pos - p;
    actor.body.pos = p;
    actor.body.rotation = HeadingDegrees(d.x, d.y) + 90.0f;
    ModelHelper::Sync(w, actor, true);
    ++index;
  }
}

}  // namespace battle
