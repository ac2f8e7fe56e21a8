/*
 * Turns a level row into three lanes of items that slide across the playfield and change the count
 * of the player's figure. Assign parses and checks the roads and sets _started, without which
 * OnUpdate spawns nothing. OnUpdate releases a wave per interval, and a tween moves each item and
 * tests it against the figure. _tweens ties the parts together: hits and finished paths take items
 * out of it, and once the waves are used up and it is empty, the count is judged.
 */
#include "minigame/arcade/weightrunner/MiniGame22Dialog.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "config/MiniGame22Level.h"
#include "config/MiniGame22LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/arcade/contact/PivotBox.h"
#include "minigame/arcade/roads/RoadText.h"
#include "minigame/arcade/roads/RunnerDrag.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"

namespace minigame::mg22 {

namespace detail_MiniGame22Dialog {

constexpr const char* kPackage = "MiniGame22_Run";

bool Has(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// The count an item leaves, as `Calculate` and the fixed steps give it.
std::int64_t Applied(const MGObjctInfo& info, std::int64_t count) {
  switch (static_cast<ItemType>(info.type)) {
    case ItemType::Brick:
      return count + 1;
    case ItemType::Icecream:
      return count + 3;
    case ItemType::Barbell:
      return count - 3;
    case ItemType::Card:
      return MGCard::Calculate(info.doorParam, count);
  }
  return count;
}

// The largest size a count of size `bound` can reach through the item; false past 64 bits.
bool Grow(const MGObjctInfo& info, std::int64_t& bound) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max() / 2;
  std::int64_t operand = 0;
  std::int64_t next = bound;
  if (static_cast<ItemType>(info.type) == ItemType::Card) {
    MGCard::Operand(info.doorParam, operand);
    const std::string_view f = info.doorParam;
    // The operator is chosen as in Calculate, where '+' comes before '*' and 'x'. Minus and
    // division add their operand as well, since the bound is about size, not sign: from 10, "x5"
    // gives 50 and "-5" gives 15.
    if (!Has(f, '+') && (Has(f, '*') || Has(f, 'x'))) {
      // Times 0 leaves the bound as it is, for the player can miss the card and keep the count.
      if (operand != 0 && __builtin_mul_overflow(bound, operand, &next)) return false;
    } else if (__builtin_add_overflow(bound, operand, &next)) {
      return false;
    }
  } else {
    // 3 is the largest fixed step, up or down.
    next = bound + 3;
  }
  bound = next;
  return bound <= kMax;
}

}  // namespace detail_MiniGame22Dialog

// Reads segments of `type;count` or, for cards, `type;count;formula`, separated by '|', and
// appends one entry per wave: a count of 2 fills two waves in a row. The entries gather in `waves`
// first, so on a malformed segment `track` stays as it was.
bool ParseStr(std::string_view road, std::vector<MGObjctInfo>& track) {
  std::vector<MGObjctInfo> waves;
  for (std::string_view segment : roads::Split(road, '|')) {
    const std::vector<std::string_view> fields = roads::Split(segment, ';');
    std::int32_t type = 0, count = 0;
    if (fields.size() < 2 || fields.size() > 3 || !roads::ParseInt(fields[0], type) || !roads::ParseInt(fields[1], count))
      return false;
    const bool card = type == static_cast<std::int32_t>(ItemType::Card);
    if (card && fields.size() != 3) return false;  // another item's third field is not read
    if (!roads::WavesFit(waves.size(), count)) return false;
    for (std::int32_t i = 0; i < count; ++i) waves.emplace_back(type, card ? std::string(fields[2]) : std::string());
  }
  track.insert(track.end(), waves.begin(), waves.end());
  return true;
}

// ---- MGCard ----

void MGCard::ConstructFromResource() { _txt = dynamic_cast<platform::GTextField*>(GetChild("txt")); }

// Reads the first run of digits: "x12" gives 12 and "+5x3" gives 5; a sign is not taken in.
// Without digits, or past 64 bits, it returns false and leaves `operand` untouched, which is why
// callers set it to 0 beforehand.
bool MGCard::Operand(std::string_view formula, std::int64_t& operand) {
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  const auto first = std::find_if(formula.begin(), formula.end(), digit);
  if (first == formula.end()) return false;
  const auto last = std::find_if_not(first, formula.end(), digit);
  std::int64_t value = 0;
  for (auto it = first; it != last; ++it) {
    if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, *it - '0', &value)) return false;
  }
  operand = value;
  return true;
}

// Operators are tried in a fixed order, so "+5x3" adds 5. Division drops the remainder (7 by 2 is
// 3), and division by 0 gives 0. A formula without an operator leaves the count alone. The
// arithmetic is not checked for overflow here; it relies on Assign refusing levels by MayOverflow.
std::int64_t MGCard::Calculate(std::string_view f, std::int64_t originValue) {
  using detail_MiniGame22Dialog::Has;
  std::int64_t operand = 0;
  Operand(f, operand);
  if (Has(f, '+')) return originValue + operand;
  if (Has(f, '*') || Has(f, 'x')) return originValue * operand;
  if (Has(f, '-')) return originValue - operand;
  if (Has(f, '/')) return operand == 0 ? 0 : originValue / operand;
  return originValue;
}

// Shows multiplication and division in one spelling: "*3" and "x3" both read "x3", and "/2" reads
// "÷2". Other formulas appear as written.
void MGCard::SetType(std::string_view doorParam) {
  using detail_MiniGame22Dialog::Has;
  _type = std::string(doorParam);
  if (!_txt) return;
  std::int64_t operand = 0;
  Operand(_type, operand);
  if (Has(_type, '*') || Has(_type, 'x')) {
    _txt->SetText("x" + std::to_string(operand));
  } else if (Has(_type, '/')) {
    _txt->SetText("÷" + std::to_string(operand));
  } else {
    _txt->SetText(_type);
  }
}

// ---- Player22 ----

std::string Player22::ImageOf(Player22State state) {
  switch (state) {
    case Player22State::WeightLv1:
      return "ui://MiniGame22_Run/img_1";
    case Player22State::WeightLv2:
      return "ui://MiniGame22_Run/img_2";
    case Player22State::WeightLv3:
      return "ui://MiniGame22_Run/img_3_1";
    case Player22State::WeightLv4:
      return "ui://MiniGame22_Run/img_4";
    case Player22State::Level1:
      return "ui://MiniGame22_Run/img_3_1";
    case Player22State::Level2:
      return "ui://MiniGame22_Run/img_3_2";
    case Player22State::None:
      break;
  }
  return {};
}

void Player22::ConstructFromResource() {
  _score = dynamic_cast<platform::GTextField*>(GetChild("score"));
  img = dynamic_cast<platform::GLoader*>(GetChild("img"));
}

// Sets the number and the picture that goes with it. Outside play type 1 the fixed limits are
// tried before _targetWeight: with a target of 100, 650 gives WeightLv1, 350 WeightLv2, 100
// WeightLv3 and 99 WeightLv4.
void Player22::SetCount(std::int64_t count) {
  _count = count;
  if (_score) _score->SetText(std::to_string(count));
  if (_playType == 1) {
    SwitchState(count < 1 ? Player22State::Level1 : Player22State::Level2);
  } else if (count >= 600) {
    SwitchState(Player22State::WeightLv1);
  } else if (count >= 300) {
    SwitchState(Player22State::WeightLv2);
  } else if (count < _targetWeight) {
    SwitchState(Player22State::WeightLv4);
  } else {
    SwitchState(Player22State::WeightLv3);
  }
}

void Player22::SwitchState(Player22State newState) {
  if (newState == _curState) return;
  _curState = newState;
  if (img) img->SetUrl(ImageOf(newState));
}

// ---- MiniGame22Dialog ----

void MiniGame22Dialog::RegisterItems() {
  // Ties the package items to their classes. The casts to MGCard and the other units in
  // AddObjToScene depend on it, so it has to run before such items are created.
  platform::UIObjectFactory::SetPackageItemExtension(Player22::kUrl, [] { return std::make_shared<Player22>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MGCard::kUrl, [] { return std::make_shared<MGCard>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MGBrick::kUrl, [] { return std::make_shared<MGBrick>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MGIcecream::kUrl, [] { return std::make_shared<MGIcecream>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MGBarbell::kUrl, [] { return std::make_shared<MGBarbell>(); });
}

platform::Task<bool> MiniGame22Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame22LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame22LevelTable>();
  co_return true;
}

void MiniGame22Dialog::DescribeFields(ui::BindFieldList& f) {
  for (std::size_t i = 0; i < 3; ++i) {
    f.Control("_up" + std::to_string(i + 1), _up[i]);
    f.Control("_down" + std::to_string(i + 1), _down[i]);
  }
  f.Control("_left", _left);
  f.Control("_right", _right);
  f.Control("_level", _level, "GTextField");
  f.Control("_widget", _widget, "GComponent");
  f.Control("_player", _player, "Player22");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame22Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  // The playfield's controls are bound here, on the first Assign.
  if (_widget) {
    _widget->SetVisible(true);
    ui::UIControlBinding::BindFields(this, _widget);
  }
  AssignLevel(gameId, level, _level);
  // Cleared first, so that the early returns below leave the dialog idle instead of running the
  // former level.
  _started = false;
  for (auto& track : _tracks) track.clear();
  _levelCfg = config::MiniGame22LevelTable::Instance().Get(level + 1);
  if (!_levelCfg) return LevelRowMissing("MiniGame22Level");
  bool ok = _player && _widget;
  const std::array<const std::string*, 3> roadTexts{&_levelCfg->Road1, &_levelCfg->Road2, &_levelCfg->Road3};
  for (std::size_t i = 0; ok && i < 3; ++i) ok = _up[i] && _down[i] && ParseStr(*roadTexts[i], _tracks[i]);
  bool digits = true;
  for (const auto& track : _tracks) {
    for (const MGObjctInfo& info : track) {
      std::int64_t operand = 0;
      if (info.type == static_cast<std::int32_t>(ItemType::Card) && !MGCard::Operand(info.doorParam, operand)) digits = false;
    }
  }
  _gameType = _levelCfg->GameType;
  _initWeight = _gameType == 2 ? _levelCfg->InitHeavy : 0;
  // MayOverflow comes last because it reads the card operands, which the digit test has just
  // assured.
  if (!ok || !digits || MayOverflow()) {
    for (auto& track : _tracks) track.clear();
    core::Log::Error("[MiniGame22] level " + std::to_string(level + 1) + " cannot be played: the roads \"" + _levelCfg->Road1 +
                     "\", \"" + _levelCfg->Road2 + "\", \"" + _levelCfg->Road3 +
                     "\" are malformed, hold a card without a number or can carry the count past 64 bits, or the "
                     "playfield lacks its figure or lanes");
    return;
  }
  _initY = _player->Y();
  _interval = _levelCfg->Time;
  _targetScore = _levelCfg->TargetScore;
  // Assign can run again on the same dialog; the flag keeps the drag handler from being added
  // twice.
  if (!_dragWired) {
    _dragWired = true;
    _player->SetDraggable(true);
    _player->OnDragMove().Add([this](platform::EventContext&) { OnDragMove(); });
  }
  _player->SetPlaytype(_gameType);
  // SetCount picks the picture by play type, so the type has to be in place before this call.
  _player->SetCount(_gameType == 1 ? 0 : _initWeight);
  _maxWave = 0;
  for (const auto& track : _tracks) _maxWave = std::max(_maxWave, static_cast<std::int32_t>(track.size()));
  _dt = 0;
  // Waves count from 1, so wave n is entry n - 1 of a lane. With _dt at 0, the first one comes
  // after a full interval.
  _curWave = 1;
  isFinish = false;
  haveCreate = true;
  _started = true;
}

// Follows the largest size the count could reach if the player took the items of all lanes, wave
// by wave: from 0, "+5" and then "x10" give 5 and 50. The first wave that no lane has ends the
// walk.
bool MiniGame22Dialog::MayOverflow() const {
  // Widened before std::abs, as the lowest 32-bit value has no positive counterpart in 32 bits.
  std::int64_t bound = std::max<std::int64_t>(std::abs(static_cast<std::int64_t>(_initWeight)), 0);
  for (std::size_t wave = 0;; ++wave) {
    bool any = false;
    for (const auto& track : _tracks) {
      if (wave >= track.size()) continue;
      any = true;
      if (!detail_MiniGame22Dialog::Grow(track[wave], bound)) return true;
    }
    if (!any) return false;
  }
}

void MiniGame22Dialog::OnDragMove() { roads::DragAcross(_player, _widget, _left, _right, _initY); }

void MiniGame22Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (!_started || isFinish) return;
  if (haveCreate) {
    _dt += platform::Time::DeltaTime();
    if (_dt >= _interval) {
      for (std::size_t lane = 0; lane < 3; ++lane) {
        if (_tracks[lane].size() >= static_cast<std::size_t>(_curWave)) {
          AddObjToScene(_tracks[lane][static_cast<std::size_t>(_curWave - 1)], static_cast<int>(lane));
        }
      }
      ++_curWave;
      _dt = 0;
    }
  }
  // After the last wave the level still waits for _tweens to empty, since an item under way can
  // change the count. If the roads hold no waves, _maxWave is 0 and the result falls at the first
  // update.
  if (_curWave > _maxWave) {
    haveCreate = false;
    if (_tweens.empty()) {
      isFinish = true;
      const std::int64_t count = _player->Count();
      SetGameResult(_gameType == 1 ? count >= _targetScore : count <= _targetScore);
    }
  }
}

void MiniGame22Dialog::AddObjToScene(const MGObjctInfo& info, int tIdx) {
  const auto lane = static_cast<std::size_t>(tIdx);
  const char* name = nullptr;
  switch (static_cast<ItemType>(info.type)) {
    case ItemType::Brick:
      name = "Unit_Brick";
      break;
    case ItemType::Icecream:
      name = "Unit_Icecream";
      break;
    case ItemType::Card:
      name = "Unit_Card";
      break;
    case ItemType::Barbell:
      name = "Unit_Barbell";
      break;
    default:
      return;
  }
  std::shared_ptr<platform::GObject> item = platform::UIPackage::CreateObject(detail_MiniGame22Dialog::kPackage, name);
  if (!item) return;
  _widget->AddChild(item);
  auto card = std::dynamic_pointer_cast<MGCard>(item);
  platform::Vector2 from(_up[lane]->X(), _up[lane]->Y()), to(_down[lane]->X(), _down[lane]->Y());
  if (card) {
    _cardList.push_back(card);
    // Cards ignore the x of the lane markers and keep to a fixed x per lane; `from` and `to` share
    // it, so just y changes.
    from.x = to.x = kCardX[lane];
    card->SetType(info.doorParam);
  }
  item->SetXY(from.x, from.y);
  std::shared_ptr<platform::GTweener> tween = Keep(platform::GTween::To(from, to, _moveTime));
  tween->SetEase(platform::EaseType::Linear);
  if (card) card->tweener = tween;
  if (auto* b = dynamic_cast<MGBrick*>(item.get())) b->tweener = tween;
  if (auto* b = dynamic_cast<MGIcecream*>(item.get())) b->tweener = tween;
  if (auto* b = dynamic_cast<MGBarbell*>(item.get())) b->tweener = tween;
  // The unit holds its tween, so the tween's callbacks hold the unit weakly.
  std::weak_ptr<platform::GTweener> weak = tween;
  std::weak_ptr<platform::GObject> unit = item;
  // Reached when the item was not hit: it must leave _tweens here too, or the level would never
  // end.
  tween->OnComplete([this, unit, weak] {
    ForgetTween(weak.lock());
    if (auto it = unit.lock()) it->Dispose();
  });
  // Moves the item first, then tests the overlap at its new place. `info` is captured by copy, so
  // the callback does not depend on the lane lists, which Assign clears.
  tween->OnUpdate([this, unit, weak, info](platform::Vector2 p) {
    std::shared_ptr<platform::GObject> it = unit.lock();
    if (!it || it->IsDisposed()) return;
    it->SetXY(p.x, p.y);
    if (!contact::PivotBoxesOverlap(it.get(), _player)) return;
    _player->SetCount(detail_MiniGame22Dialog::Applied(info, _player->Count()));
    if (info.type == static_cast<std::int32_t>(ItemType::Card)) {
      // A hit card takes the other cards on the field with it, so their formulas no longer apply.
      // ClearCard also stops and disposes the hit one, hence the return.
      ClearCard();
      return;
    }
    if (auto t = weak.lock()) {
      t->Kill();
      ForgetTween(t);
    }
    it->Dispose();
  });
  _tweens.push_back(tween);
}

void MiniGame22Dialog::ClearCard() {
  for (const auto& card : _cardList) {
    // Cards that ran their full path are disposed but stay listed until here; CardsOnField skips
    // them for the same reason.
    if (card->IsDisposed()) continue;
    if (card->tweener) {
      card->tweener->Kill();
      ForgetTween(card->tweener);
      card->tweener.reset();
    }
    card->Dispose();
  }
  _cardList.clear();
}

std::size_t MiniGame22Dialog::CardsOnField() const {
  return static_cast<std::size_t>(
      std::count_if(_cardList.begin(), _cardList.end(), [](const auto& c) { return !c->IsDisposed(); }));
}

void MiniGame22Dialog::ForgetTween(const std::shared_ptr<platform::GTweener>& tween) {
  if (tween) std::erase(_tweens, tween);
}

void MiniGame22Dialog::SetGameResult(bool isWin) { Finish(isWin, ResultDelay::Tween(1)); }

}  // namespace minigame::mg22
