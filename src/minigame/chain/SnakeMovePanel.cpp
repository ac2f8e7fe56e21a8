/*
 * Grows, moves and thins out a chain of segments along a path, and ends the game when enough
 * groups are gone or the chain arrives. Frame adds a segment at the tail, then moves the chain;
 * Step checks the remaining hit points of a segment's group and calls back into the panel's
 * RemoveParts. Both sides share the ChainGameState returned by State(): CreateStep adds to its
 * monsterList and RemoveParts takes out. MoveStep sets _gameOver, which Step passes on as a loss.
 * _snakeParts runs from the front of the chain to the newest segment, an order that creation and
 * movement rely on.
 */
#include "minigame/chain/SnakeMovePanel.h"
#include "core/ServerNumber.h"

#include <algorithm>
#include <cmath>

#include "config/MiniGame4LevelTable.h"
#include "core/Log.h"
#include "minigame/chain/ChainGameState.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"

namespace minigame {

namespace detail_SnakeMovePanel {

// Looked up anew on each call, so it follows curLevel; null when the level has no row, which the
// callers test.
const config::MiniGame4Level* LevelRow() {
  const auto rows = config::MiniGame4LevelTable::Instance().Get(MiniGame4Helper::Get().curLevel);
  return rows.empty() ? nullptr : rows.front();
}

}  // namespace detail_SnakeMovePanel

// ---- Label ----

void SnakeHp::ConstructFromResource() {
  _blood = dynamic_cast<platform::GTextField*>(GetChild("blood"));
  _chest = GetController("chest");
}

void SnakeHp::ShowBlood(std::int32_t blood) {
  if (_blood) _blood->SetText(std::to_string(blood));
}

void SnakeHp::ShowWithBox(std::int32_t show) {
  if (_chest && show >= 0 && show < _chest->PageCount()) _chest->SetSelectedIndex(show);
}

// ---- Segments ----

void SnakePart::InitMonsterHp() {
  const config::MiniGame4Level* row = detail_SnakeMovePanel::LevelRow();
  if (!row || row->MonsterHp.empty()) {
    core::Log::Error("[MiniGame4] no MonsterHp for level " + std::to_string(MiniGame4Helper::Get().curLevel));
    return;
  }
  const auto n = static_cast<std::int32_t>(row->MonsterHp.size());
  // Groups count from 1 and the list wraps: with 3 entries, groups 1 to 4 read indexes 0, 1, 2, 0.
  // Group 3 leaves remainder 0, which is lifted to 3 so that k - 1 stays in range.
  std::int32_t k = nGroup % n;
  if (k <= 0) k += n;
  _curHp = row->MonsterHp[static_cast<std::size_t>(k - 1)];
}

// Damage gathers in hurtDamage while _curHp stays as it was. A group with nothing left is not
// removed here but in a later Step.
void SnakePart::Hurt(std::int32_t damage) {
  hurtDamage = core::ServerNumber::HeldSum(hurtDamage, damage);
  RefreshBloodShow(nGroup);
}

void SnakePart::RefreshBloodShow(std::int32_t group) {
  if (!state || !state->snakeMovePanel) return;
  // There is no label until the group's label segment has been created, nor on panels without
  // labels.
  if (SnakeHp* label = state->snakeMovePanel->Label(group)) label->ShowBlood(state->GetGroupBlood(group));
}

void SnakePart::Step() {
  if (!state) return;
  ChainGameState& s = *state;
  // The removal below lets go of this segment: it lives to the end of the step.
  const auto self = shared_from_this();
  RefreshBloodShow(nGroup);
  if (s.GetGroupBlood(nGroup) < 1) {
    // The whole group leaves the panel and monsterList before one kill is counted, so targetKill
    // is a number of groups. The reward precedes the win check, so a treasure group that wins the
    // game still pays out.
    if (s.snakeMovePanel) s.snakeMovePanel->RemoveParts(nGroup);
    ++s.curKill;
    if (isTreasure) RandomlyCallFunction();
    if (s.curKill >= s.targetKill) s.End(true);
  }
  if (s.snakeMovePanel && s.snakeMovePanel->_gameOver) s.End(false);
}

TreasureReward ChooseTreasureReward(std::int32_t r, bool canSpeedUp, bool canAddBullet, bool canLevelUp, TreasureRates rates) {
  const int open = int{canSpeedUp} + int{canAddBullet} + int{canLevelUp};
  if (open == 0) return TreasureReward::None;
  if (open == 1) return canLevelUp ? TreasureReward::LevelUp : canAddBullet ? TreasureReward::AddBullet : TreasureReward::SpeedUp;
  if (open == 3) {
    // With levelUp 20 and speedUp 30, rolls 1 to 20 level up, 21 to 50 speed up and the rest add a
    // bullet; bulletAdd is not read in this case.
    if (r <= rates.levelUp) return TreasureReward::LevelUp;
    if (r <= rates.levelUp + rates.speedUp) return TreasureReward::SpeedUp;
    return TreasureReward::AddBullet;
  }
  // These defaults fit a closed level-up; the branches below swap in the open pair when one of the
  // other two is closed.
  TreasureReward first = TreasureReward::SpeedUp, second = TreasureReward::AddBullet;
  std::int32_t w1 = rates.speedUp, w2 = rates.bulletAdd;
  if (!canSpeedUp) {
    first = TreasureReward::LevelUp, w1 = rates.levelUp;
  } else if (!canAddBullet) {
    first = TreasureReward::LevelUp, second = TreasureReward::SpeedUp, w1 = rates.levelUp, w2 = rates.speedUp;
  }
  // The two open weights are rescaled to 100, rounding down: 20 and 50 give 2000 / 70 = 28, so
  // rolls 1 to 28 take the first. Two zero weights give share 0, and a roll from 1 up takes the
  // second.
  const std::int32_t share = w1 + w2 > 0 ? w1 * 100 / (w1 + w2) : 0;
  return r <= share ? first : second;
}

void SnakePart::RandomlyCallFunction() {
  const config::MiniGame4Level* row = detail_SnakeMovePanel::LevelRow();
  if (!row) {
    core::Log::Error("[MiniGame4] no level row for the treasure of level " + std::to_string(MiniGame4Helper::Get().curLevel));
    return;
  }
  const MiniGame4Helper& h = MiniGame4Helper::Get();
  const std::int32_t r = MiniGameRandom::Range(1, 101);
  // Rewards already at their limit are closed before the roll is judged, so their share passes to
  // the open ones.
  switch (ChooseTreasureReward(r, h.attackCD > h.attackCDMin, h.bulletCount < h.bulletLimittCount, h.heroLevel < h.heroLevelLimit,
                               {row->LevelUpRate, row->SpeedUpRate, row->BulletAddRate})) {
    case TreasureReward::SpeedUp:
      DoBulletSpeedUp();
      break;
    case TreasureReward::AddBullet:
      DoAddBullet();
      break;
    case TreasureReward::LevelUp:
      DoHeroLevelUp();
      break;
    case TreasureReward::None:
      break;
  }
}

void SnakePart::DoBulletSpeedUp() {
  MiniGame4Helper& h = MiniGame4Helper::Get();
  if (const config::MiniGame4Level* row = detail_SnakeMovePanel::LevelRow()) {
    h.bulletSpeed += static_cast<float>(row->BulletSpeedAdd);
    // Once attackCD is down to attackCDMin or lower, the next treasure finds this reward closed.
    h.attackCD -= row->HeroCDReduce;
  }
  ui::UIHelper::ShowTipWithKey("MiniGame4BulletSpeedTips");
}

void SnakePart::DoAddBullet() {
  MiniGame4Helper& h = MiniGame4Helper::Get();
  ++h.bulletCount;
  if (h.bulletCount < h.bulletLimittCount) {
    ui::UIHelper::ShowTipWithKey("MiniGame4BulletCountTips");
  } else {
    h.bulletCount = h.bulletLimittCount;
  }
}

void SnakePart::DoHeroLevelUp() {
  MiniGame4Helper& h = MiniGame4Helper::Get();
  // Level and damage change first, so the heroes and bullets already in play refresh with the new
  // values in place.
  ++h.heroLevel;
  if (const config::MiniGame4Level* row = detail_SnakeMovePanel::LevelRow()) h.damage += row->LevelUpAddAttack;
  for (const auto& hero : h.heroList)
    if (hero) hero->RefreshHeroLevelInfo();
  for (const auto& bullet : h.bulletList)
    if (bullet) bullet->RefreshBulletDamage();
  ui::UIHelper::ShowTipWithKey("MiniGame4LevelUpTips");
}

// The hit points are set while the item is being built; the empty InitMonsterHp keeps CreateStep's
// later call from replacing them.
void SnakePart8::ConstructFromResource() { _curHp = MiniGame8Helper::Get().monsterHP; }

void SnakePart8::RandomlyCallFunction() {
  MiniGame8Helper& h = MiniGame8Helper::Get();
  h.bulletCount = std::min(h.bulletCount + 1, h.bulletLimittCount);
}

// ---- Panel ----

ChainGameState& SnakeMovePanel::State() const { return MiniGame4Helper::Get(); }
// MakePart and the monsterList updates go through State(), so this override ties the inherited
// chain code to mini-game 8's own state.
ChainGameState& SnakeMovePanel8::State() const { return MiniGame8Helper::Get(); }
ChainGameState& Snake44MovePanel::State() const { return MiniGame44Helper::Get(); }

// Runs after construction, so the virtual MakeBuildData reaches the subclass. The path is built
// here from the current size and helper values; later changes to them do not reshape it.
void SnakeMovePanel::ConstructFromResource() {
  _buildData = MakeBuildData();
  Reset();
}

std::shared_ptr<SnakeBuildData> SnakeMovePanel::MakeBuildData() { return std::make_shared<SnakeBuildData>(Width(), Height()); }

std::shared_ptr<SnakeBuildData> Snake44MovePanel::MakeBuildData() {
  return std::make_shared<Snake44BuildData>(Width(), Height());
}

std::shared_ptr<SnakeBuildData> SnakeMovePanel8::MakeBuildData() {
  std::vector<platform::Vector2> points;
  // The child count bounds the search: with 6 children, "n1" to "n5" are tried. Fewer than two
  // markers leave no path, and CreateStep then adds nothing.
  for (int i = 1; i < NumChildren(); ++i)
    if (platform::GObject* marker = GetChild("n" + std::to_string(i))) points.push_back({marker->X(), marker->Y()});
  if (points.size() < 2) core::Log::Error("[MiniGame8] the chain panel has fewer than two path points");
  return std::make_shared<SnakeBuildData2>(points);
}

std::string SnakeMovePanel::HeadItem() const { return MiniGame4Helper::Get().levelType == 1 ? "SnakeHead_Two" : "SnakeHead"; }

std::string SnakeMovePanel::PartItem(std::int32_t group) const {
  // Three looks in rotation: groups 1 to 4 give 1, 2, 3, 1.
  if (MiniGame4Helper::Get().levelType == 1) return "SnakePart_Two_" + std::to_string(group % 3 == 0 ? 3 : group % 3);
  // Odd groups are the treasure groups in CreateStep, so SnakePart2 is the look of a treasure
  // here.
  return group % 2 == 1 ? "SnakePart2" : "SnakePart1";
}

std::string SnakeMovePanel8::PartItem(std::int32_t group) const {
  return "SnakePart_Two_" + std::to_string(group % 3 == 0 ? 3 : group % 3);
}

void SnakeMovePanel::Reset() {
  _group = 1;
  _groupCount = 0;
  _gameOver = false;
  for (auto& part : _snakeParts)
    if (part) part->Dispose();
  _snakeParts.clear();
}

void SnakeMovePanel::NextGroup() {
  _groupCount = 0;
  ++_group;
}

// The pointer is borrowed from _hpDic and must not be kept past RemoveParts for that group.
SnakeHp* SnakeMovePanel::Label(std::int32_t group) const {
  const auto it = _hpDic.find(group);
  return it == _hpDic.end() ? nullptr : it->second.get();
}

void SnakeMovePanel::Frame() {
  if (_gameOver || refused_) return;
  // Creation comes first so that a new segment is moved and turned, and its label positioned,
  // within the same frame.
  CreateStep();
  MoveStep();
}

std::shared_ptr<SnakePart> SnakeMovePanel::MakePart(const std::string& item) {
  auto part = std::dynamic_pointer_cast<SnakePart>(platform::UIPackage::CreateObject(PackageName(), item));
  if (!part) {
    core::Log::Error("[Chain] no segment item " + PackageName() + "/" + item);
    return nullptr;
  }
  // Step and RefreshBloodShow do nothing without a state, so it is set before the segment is
  // handed out.
  part->state = &State();
  return part;
}

std::shared_ptr<SnakeHp> SnakeMovePanel::MakeLabel() {
  auto label = std::dynamic_pointer_cast<SnakeHp>(platform::UIPackage::CreateObject(PackageName(), "SnakeHp"));
  if (!label) core::Log::Error("[Chain] no label item " + PackageName() + "/SnakeHp");
  return label;
}

void SnakeMovePanel::Insert(const std::shared_ptr<SnakePart>& part) {
  AddChild(part);
  SetChildIndex(part.get(), 0);
  Place(*part);
  _snakeParts.push_back(part);
}

void SnakeMovePanel::Place(SnakePart& part) {
  const platform::Vector2 p = _buildData ? _buildData->Evaluate(part.value) : platform::Vector2::Zero();
  part.SetXY(p.x, p.y);
}

void SnakeMovePanel::CreateStep() {
  if (!_buildData || !_buildData->snakePath()) return;
  std::shared_ptr<SnakePart> part;
  if (_snakeParts.empty()) {
    // The head keeps nGroup 0 and stays out of monsterList; numbered groups start at 1, so
    // removing one leaves the head in place.
    part = MakePart(HeadItem());
    if (!part) return;
    part->value = 0;
  } else {
    if (_groupCount >= GroupCountMax) NextGroup();
    const float tail = _snakeParts.back()->value;
    // The tail must have reached the start of the path before another segment follows. At 0.05 a
    // second, a segment created at -0.007 takes about 0.14 seconds to get there.
    if (tail < 0) return;
    part = MakePart(PartItem(_group));
    if (!part) return;
    // The value is usually negative at first; Evaluate holds such a segment at the start point
    // until it has caught up.
    part->value = tail - Interval();
    part->nGroup = _group;
    part->partCount = _groupCount;
    part->InitMonsterHp();
    part->isTreasure = _group % 2 == 1;
    ++_groupCount;
    State().monsterList.push_back(part);
    if (HasLabels() && part->partCount == LabelIndex()) {
      if (auto label = MakeLabel()) {
        label->ShowWithBox(part->isTreasure ? 0 : 1);
        _hpDic[_group] = label;
        AddChild(label);
      }
    }
  }
  Insert(part);
}

void SnakeMovePanel::MoveStep() {
  if (_snakeParts.empty() || !_buildData) return;
  SnakePart& head = *_snakeParts.front();
  // The head is mirrored on alternate rows. With rows 200 apart, y 100 gives 0 and scale 1, y 300
  // gives 1 and scale -1; above the panel, y -100 gives -1 and also scale -1.
  const float parity = std::fmod(std::floor(head.Y() / _buildData->_space), 2.0f);
  head.SetScale(1, parity == 0.0f ? 1.0f : -1.0f);
  const float dt = platform::Time::DeltaTime();
  const SnakePart* behind = nullptr;
  // From tail to front, because a segment's target builds on the value the one behind has just
  // received. The chain is thus pushed from its tail, and the tail itself aims at one Interval.
  for (std::size_t i = _snakeParts.size(); i-- > 0;) {
    SnakePart& part = *_snakeParts[i];
    const float target = (behind ? behind->value : 0.0f) + Interval();
    const platform::Vector2 old{part.X(), part.Y()};
    // Past its target means a gap has opened behind. Ten missing segments leave 0.07 of the path;
    // closing at 0.2 while the rear advances at 0.05 takes about 0.28 seconds. The max and min
    // stop a long frame from overshooting the target.
    const bool back = part.value > target;
    part.value = back ? std::max(part.value - dt * BackwardSpeed(), target) : std::min(part.value + dt * ForwardSpeed(), target);
    Place(part);
    const platform::Vector2 now{part.X(), part.Y()};
    // The direction is reversed while sliding back, so the segment keeps facing forward. Moving
    // left gives 90 - 90 = 0 and moving right -90 - 90 = -180, so an unrotated item stands for
    // leftward travel.
    part.SetRotation(GetRotation(back ? old - now : now - old) - 90.0f);
    if (part.partCount == LabelIndex())
      if (SnakeHp* label = Label(part.nGroup)) label->SetXY(now.x, now.y);
    if (part.value >= 1.0f) {
      // Frame returns early from now on, which freezes the chain; the next Step of a segment sees
      // the flag and ends the game as lost.
      _gameOver = true;
      return;
    }
    behind = &part;
  }
}

void SnakeMovePanel::RemoveParts(std::int32_t group) {
  auto& list = State().monsterList;
  // Walking backwards keeps the indexes still to be visited valid after an erase.
  for (std::size_t i = _snakeParts.size(); i-- > 0;) {
    // A copy of the pointer, not a reference: it keeps the segment alive after the erase, through
    // RemoveChild, Dispose and the search in monsterList.
    const std::shared_ptr<SnakePart> part = _snakeParts[i];
    if (!part || part->nGroup != group) continue;
    _snakeParts.erase(_snakeParts.begin() + static_cast<std::ptrdiff_t>(i));
    RemoveChild(part.get());
    part->Dispose();
    std::erase(list, part);
  }
  if (const auto it = _hpDic.find(group); it != _hpDic.end()) {
    const auto label = it->second;
    _hpDic.erase(it);
    label->Dispose();
  }
}

float SnakeMovePanel::GetRotation(platform::Vector2 dir) {
  const platform::Vector2 up{0, 1};
  const float lengths = std::sqrt(up.SqrMagnitude() * dir.SqrMagnitude());
  float a = 0;
  // Rounding can push the quotient just outside -1 to 1, where acos gives NaN, hence the clamp.
  // The length test avoids dividing by zero, and 57.29578 turns radians into degrees.
  if (lengths >= 1e-15f) a = std::acos(std::clamp(platform::Vector2::Dot(up, dir) / lengths, -1.0f, 1.0f)) * 57.29578f;
  return dir.x >= 0 ? -a : a;
}

// A panel that is hidden or off the stage is merely paused, and resumes from the same values when
// shown again. The locked pointer keeps it alive during the step.
void ChainFrameHook::Update() {
  const auto panel = panel_.lock();
  if (panel && !panel->IsDisposed() && panel->Parent() && panel->IsOnStageVisible()) step_();
}

// Must run before the panels and their items are created: MakePart and MakeLabel cast to the
// classes registered here and give null for an item of another class.
void RegisterChainItems() {
  using platform::UIObjectFactory;
  for (const char* item :
       {"SnakePart1", "SnakePart2", "SnakePart_Two_1", "SnakePart_Two_2", "SnakePart_Two_3", "SnakeHead", "SnakeHead_Two"})
    UIObjectFactory::SetPackageItemExtension(std::string("ui://MiniGame4/") + item, [] { return std::make_shared<SnakePart>(); });
  // The same item names as above under another package, so they become SnakePart8 with its own hit
  // points and reward.
  for (const char* item : {"SnakePart_Two_1", "SnakePart_Two_2", "SnakePart_Two_3", "SnakeHead_Two"})
    UIObjectFactory::SetPackageItemExtension(std::string("ui://MiniGame8/") + item,
                                             [] { return std::make_shared<SnakePart8>(); });
  for (const char* item : {"SnakePart1", "SnakePart2", "SnakeHead"})
    UIObjectFactory::SetPackageItemExtension(std::string("ui://MiniGame44/") + item,
                                             [] { return std::make_shared<Snake44Part>(); });
  // MiniGame44 is left out because its panel has no labels.
  for (const char* package : {"MiniGame4", "MiniGame8"})
    UIObjectFactory::SetPackageItemExtension(std::string("ui://") + package + "/SnakeHp",
                                             [] { return std::make_shared<SnakeHp>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame4/SnakeMovePanel", [] { return std::make_shared<SnakeMovePanel>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame8/SnakeMovePanel", [] { return std::make_shared<SnakeMovePanel8>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame44/SnakeMovePanel", [] { return std::make_shared<Snake44MovePanel>(); });
}

}  // namespace minigame
