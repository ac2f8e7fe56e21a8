/*
 * Runs one auto-shooter game from level row to win or loss, with one dialog driving units that
 * share a single run-state object. Assign copies the level row into that state, and units read
 * their picture, hit points and damage from it as they are made. While the game is on, each frame
 * spawns monsters, lets the heroes shoot, moves the bullets and then settles the monsters, in that
 * order. Bullets only take hit points away; the monster pass that follows removes the dead, pays
 * for them and decides the end. Upgrade clicks change the selected bullet kind and its level,
 * which the next bullet picks up.
 */
#include "minigame/shooters/autoshooter/AutoShooter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Log.h"
#include "core/ServerNumber.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/shooters/GetNearComp.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"

namespace minigame {

namespace detail_AutoShooter {

// The unit vector from `from` to `to`; the zero vector when they are 1e-5 or less apart.
platform::Vector2 Direction(const platform::GObject& from, const platform::GObject& to) {
  const float dx = to.X() - from.X(), dy = to.Y() - from.Y();
  const float length = std::sqrt(dx * dx + dy * dy);
  // The negated test also catches a NaN length, so the divisions below see only a length above
  // 1e-5.
  if (!(length > 1e-5f)) return {0, 0};
  return {dx / length, dy / length};
}

// Compares pointers, so it finds this very unit and not an equal-looking one.
template <class T>
bool Listed(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& unit) {
  return std::find(list.begin(), list.end(), unit) != list.end();
}

// An empty URL leaves the present picture alone, and a URL already shown is not set again.
void ShowUrl(platform::GLoader* loader, const std::string& url) {
  if (loader && !url.empty() && loader->Url() != url) loader->SetUrl(url);
}

}  // namespace detail_AutoShooter

// ---- Monster cells ----

namespace detail_AutoShooter {

// The object's box as the grid files it.
gridlib::Box BoxOf(const platform::GObject& o) { return {o.X(), o.Y(), o.X() + o.Width(), o.Y() + o.Height()}; }

}  // namespace detail_AutoShooter

// Keeps a pointer to the caller's list, and box i belongs to monster i. Adding, removing or
// reordering monsters after this call makes FirstHit's indices stale, so build again before the
// next pass.
void AutoShooterMonsterCells::Build(const std::vector<std::shared_ptr<AutoShooterMonster>>& monsters) {
  monsters_ = &monsters;
  boxes_.clear();
  boxes_.reserve(monsters.size());
  for (const auto& m : monsters) boxes_.push_back(detail_AutoShooter::BoxOf(*m));
  // Square cells of 128 or more, at most 64 a side: a wide spread gets wider cells.
  constexpr int kMaxSide = 64;
  // For bounds 1000 wide and 300 high the cell stays 128, giving 7 + 1 = 8 columns and 2 + 1 = 3
  // rows. At 12800 wide the cell grows to 200, and 64 + 1 = 65 columns are cut to 64.
  const gridlib::Box bounds = gridlib::BoxGrid::Bounds(boxes_);
  const float cell = std::max({128.0f, (bounds.right - bounds.left) / kMaxSide, (bounds.bottom - bounds.top) / kMaxSide});
  const int columns = std::min(kMaxSide, static_cast<int>((bounds.right - bounds.left) / cell) + 1);
  const int rows = std::min(kMaxSide, static_cast<int>((bounds.bottom - bounds.top) / cell) + 1);
  grid_.Build(boxes_, bounds, columns, rows);
}

// The grid only narrows the candidates by cell; CheckCollision then decides on the real boxes.
// Before the first Build there is no list and the answer is -1.
int AutoShooterMonsterCells::FirstHit(const platform::GObject& bullet) const {
  if (!monsters_) return -1;
  const auto& monsters = *monsters_;
  // The grid answers in list order: the first that touches is the first listed one.
  for (std::uint32_t i : grid_.Near(detail_AutoShooter::BoxOf(bullet))) {
    // The size test keeps an index from an older Build from reading past a list that has since
    // shrunk.
    if (i < monsters.size() && AutoShooterHelper::CheckCollision(bullet, *monsters[i])) return static_cast<int>(i);
  }
  return -1;
}

// ---- Run state ----

AutoShooterHelper::AutoShooterHelper(AutoShooterRules rules) : bulletSpeed(rules.bulletSpeed), rules_(std::move(rules)) {}

// Looks for a gap on each of the four sides and reports a hit when there is none. The comparisons
// are strict: a box from 0 to 20 and one starting at 20 have no gap, so they collide.
bool AutoShooterHelper::CheckCollision(const platform::GObject& a, const platform::GObject& b) {
  if (a.X() + a.Width() < b.X()) return false;
  if (a.X() > b.X() + b.Width()) return false;
  if (a.Y() + a.Height() < b.Y()) return false;
  if (a.Y() > b.Y() + b.Height()) return false;
  return true;
}

// Draws x before y; swapping the draws would give other points for the same random sequence. An
// area of zero size gives its corner.
platform::Vector2 AutoShooterHelper::GetRandomPointInRect(const AutoShooterRect& rect) {
  const float fx = static_cast<float>(MiniGameRandom::Value());
  const float fy = static_cast<float>(MiniGameRandom::Value());
  return {rect.x + fx * rect.width, rect.y + fy * rect.height};
}

// Level 1 reads element 1, level 2 element 3 and level 3 element 5, so the even elements are not
// used from level 1 up. The clamp keeps the index inside the three level counters, and the lower
// bound of 0 keeps a level of 0 from turning into a huge unsigned index.
float AutoShooterHelper::SelectedDamage() {
  const std::int32_t level = curBulletsLevel[std::clamp(curBulletIndex, 0, 2)];
  const std::size_t at = static_cast<std::size_t>(std::max(level * 2 - 1, 0));
  if (at < bulletDamageInfo.size()) return static_cast<float>(bulletDamageInfo[at]);
  // Runs for each bullet fired, so the flag holds the log to one line until Assign clears it for
  // the next level.
  if (!damageListReported) {
    damageListReported = true;
    core::Log::Error("[" + rules_.package + "] " + rules_.levelTable + " BulletDamageInfo has no damage for bullet level " +
                     std::to_string(level) + ": such bullets do no damage");
  }
  return 0;
}

std::string AutoShooterHelper::SelectedBulletUrl() const {
  if (curBulletIndex < 0 || static_cast<std::size_t>(curBulletIndex) >= bulletResUrl.size()) return {};
  return bulletResUrl[static_cast<std::size_t>(curBulletIndex)];
}

// The result is null when the package yields no object or one of another class; nothing has been
// listed by then.
std::shared_ptr<AutoShooterBullet> AutoShooterHelper::SpawnBullet(float x, float y) {
  auto bullet = std::dynamic_pointer_cast<AutoShooterBullet>(platform::UIPackage::CreateObject(rules_.package, "Unit_Bullet"));
  if (!bullet) {
    core::Log::Error("[" + rules_.package + "] no bullet item Unit_Bullet");
    return nullptr;
  }
  bullet->_creatTime = platform::Time::RealtimeSinceStartup();
  if (resRoot) resRoot->AddChild(bullet);
  bulletList.push_back(bullet);
  // Damage is fixed at the moment of firing: an upgrade bought later does not change bullets
  // already in flight.
  bullet->_damage = SelectedDamage();
  // The position must be set before SetTarget, which measures both the nearest monster and the
  // direction from it.
  bullet->SetXY(x, y);
  bullet->SetTarget();
  return bullet;
}

// Puts the monster on the playfield and in monsterList, where the bullet and monster passes find
// it. Its life time counts from here.
std::shared_ptr<AutoShooterMonster> AutoShooterHelper::SpawnMonster(float x, float y) {
  auto monster =
      std::dynamic_pointer_cast<AutoShooterMonster>(platform::UIPackage::CreateObject(rules_.package, "Monster_piggy"));
  if (!monster) {
    core::Log::Error("[" + rules_.package + "] no monster item Monster_piggy");
    return nullptr;
  }
  monster->_creatTime = platform::Time::RealtimeSinceStartup();
  if (resRoot) resRoot->AddChild(monster);
  monsterList.push_back(monster);
  monster->SetXY(x, y);
  return monster;
}

// Pass a pointer held outside bulletList, as StepBullets does with its copy: erasing shifts the
// list's elements, so a reference into the list could name another bullet by the time of Dispose.
void AutoShooterHelper::DestroyBullet(const std::shared_ptr<AutoShooterBullet>& bullet) {
  if (!bullet || !detail_AutoShooter::Listed(bulletList, bullet)) return;
  std::erase(bulletList, bullet);
  bullet->Dispose();
}

// The same rule holds as for bullets: the pointer must not be a reference into monsterList itself.
void AutoShooterHelper::DestroyMonster(const std::shared_ptr<AutoShooterMonster>& monster) {
  if (!monster || !detail_AutoShooter::Listed(monsterList, monster)) return;
  std::erase(monsterList, monster);
  monster->Dispose();
}

// ---- Units ----

void AutoShooterHero::ConstructFromResource() {
  // With two fixed heroes the hero gets its picture and no drag handling. Otherwise each drag move
  // is pulled back into the bounds, which hold the hero's X to 230..880 and its Y to 800..1180.
  _loader = dynamic_cast<platform::GLoader*>(GetChild("loader"));
  if (helper_.Rules().twoFixedHeroes) {
    ShowHeroImage();
    return;
  }
  SetDraggable(true);
  OnDragMove().Add([this](platform::EventContext&) {
    SetXY(std::clamp(X(), kDragX, kDragX + kDragWidth), std::clamp(Y(), kDragY, kDragY + kDragHeight));
  });
}

// Called at construction and again from Assign, since the level's picture may only become known
// after the hero exists.
void AutoShooterHero::ShowHeroImage() { detail_AutoShooter::ShowUrl(_loader, helper_.heroResUrl); }

// The cool-down restarts only when a shot is really due. A fixed hero without monsters, or a
// hidden hero, returns before the time is stamped and so fires on the first frame its condition
// holds.
void AutoShooterHero::ContinueAttack() {
  AutoShooterHelper& h = helper_;
  const float now = platform::Time::RealtimeSinceStartup();
  if (!(now > _lastAttackTime + h.attackCD)) return;
  const float cx = X() + Width() * 0.5f, cy = Y() + Height() * 0.5f;
  if (h.Rules().twoFixedHeroes) {
    if (h.monsterList.empty()) return;
    _lastAttackTime = now;
    h.SpawnBullet(cx, cy);
    return;
  }
  if (!Visible()) return;
  _lastAttackTime = now;
  const std::int32_t n = h.bulletCount;
  // The integer half sets the spread: 3 bullets get offsets -20, 0 and 20 at a spacing of 20,
  // while 2 bullets get -20 and 0. A count of 0 makes no bullet but still uses up the cool-down.
  for (std::int32_t i = 0; i < n; ++i) h.SpawnBullet(cx + spacing * static_cast<float>(i - n / 2), cy);
}

// Hit points are copied from the run state here, so a later change of monsterHP affects only
// monsters made afterwards.
void AutoShooterMonster::ConstructFromResource() {
  _hpBar = dynamic_cast<platform::GProgressBar*>(GetChild("hpBar"));
  _loader = dynamic_cast<platform::GLoader*>(GetChild("loader"));
  _maxHp = _curHp = helper_.monsterHP;
  if (_hpBar) {
    _hpBar->SetMax(_maxHp);
    _hpBar->SetValue(_curHp);
  }
  detail_AutoShooter::ShowUrl(_loader, helper_.monsterResUrl);
}

// The picture is that of the kind selected at creation; with no such kind the URL is empty and the
// loader keeps what it has.
void AutoShooterBullet::ConstructFromResource() {
  _loader = dynamic_cast<platform::GLoader*>(GetChild("loader"));
  detail_AutoShooter::ShowUrl(_loader, helper_.SelectedBulletUrl());
}

// Takes the direction once from where the target stands now, so a monster that walks on can be
// missed. Y grows downwards, hence -1 for up. Without a target a fixed hero's bullet keeps its
// initial zero direction.
void AutoShooterBullet::SetTarget() {
  const auto target = GetNearComp(*this, helper_.monsterList);
  if (target) {
    _dir = detail_AutoShooter::Direction(*this, *target);
  } else if (!helper_.Rules().twoFixedHeroes) {
    _dir = {0, -1};
  }
}

void AutoShooterUpComp::ConstructFromResource() {
  _upBtn = dynamic_cast<platform::GButton*>(GetChild("upBtn"));
  _money = dynamic_cast<platform::GTextField*>(GetChild("money"));
  _loader = dynamic_cast<platform::GLoader*>(GetChild("loader"));
  if (_upBtn) {
    // The click looks up OnBtnClick when it happens. Assign can therefore replace the handler on
    // each redraw without adding a second click listener.
    _upBtn->OnClick().Add([this](platform::EventContext&) {
      if (OnBtnClick) OnBtnClick(_index);
    });
  }
}

void AutoShooterUpComp::Assign(const std::string& resUrl, const std::string& text, std::int32_t index,
                               std::function<void(std::int32_t)> handler) {
  detail_AutoShooter::ShowUrl(_loader, resUrl);
  if (_money) _money->SetText(text);
  _index = index;
  OnBtnClick = std::move(handler);
}

// ---- Dialog ----

void AutoShooterDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_resRoot", _resRoot, "GComponent");
  f.Control("_money", _money, "GTextField");
  f.Control("_upBtnList", _upBtnList, "GList");
  f.Control("_level", _level, "GTextField");
  ArcadeGameDialog::DescribeFields(f);
}

void AutoShooterDialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  AutoShooterHelper& h = helper_;
  // Set before Assign, whose RefreshUpComp fills the list through this renderer.
  if (_upBtnList) _upBtnList->SetItemRenderer([this](int index, platform::GObject* item) { RendererItem(index, item); });
  // The game's own back button in the playfield closes the game at once, without the exit event.
  if (auto* back = ChildAs<platform::GButton>(_widget, "btnBack"); back && back != _btnBack)
    back->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_money) _money->SetText(std::to_string(h.curMoney));
  // The run state outlives the dialog, so what an earlier dialog left in it is replaced here: the
  // playfield root, the money, the result panel and the running flag.
  h.resRoot = _resRoot;
  h.curMoney = 0;
  h.resultPanel = _resultPanel;
  _monsterDelaySpawn = h.monsterDelaySpawn;
  _lastMoney = h.curMoney;
  h.isGaming = true;
  // The turret starts hidden, and OnUpdate counts the 10 seconds down in game frames.
  if (h.Rules().turret) {
    _turret = ChildAs<AutoShooterHero>(_widget, "turret");
    if (_turret) _turret->SetVisible(false);
    _turretDelaySpawn = 10;
  }
}

// Both lists are filled only when empty, so opening again adds no hero or area twice. OnClose
// empties the hero list, while the areas stay with the dialog.
void AutoShooterDialog::OnOpen() {
  ArcadeGameDialog::OnOpen();
  AutoShooterHelper& h = helper_;
  const auto rectOf = [](const platform::GObject& c) { return AutoShooterRect{c.X(), c.Y(), c.Width(), c.Height()}; };
  const auto addHero = [&h](AutoShooterHero* hero) {
    if (hero) h.heroList.push_back(std::static_pointer_cast<AutoShooterHero>(hero->shared_from_this()));
  };
  if (h.Rules().twoFixedHeroes) {
    if (_monsterCreatBound.empty()) {
      for (int i = 1; i <= 2; ++i)
        if (auto* area = ChildAs<platform::GComponent>(_widget, "bound" + std::to_string(i)))
          _monsterCreatBound.push_back(rectOf(*area));
    }
    if (h.heroList.empty()) {
      for (int i = 1; i <= 2; ++i) addHero(ChildAs<AutoShooterHero>(_widget, "hero" + std::to_string(i)));
    }
    return;
  }
  // One area is always entered: without a "bound" child it is the zero rectangle, which puts the
  // monsters at 0, 0.
  if (_monsterCreatBound.empty()) {
    const platform::GObject* area = _widget ? _widget->GetChild("bound") : nullptr;
    _monsterCreatBound.push_back(area ? rectOf(*area) : AutoShooterRect{});
  }
  if (h.heroList.empty()) {
    addHero(ChildAs<AutoShooterHero>(_widget, "hero"));
    // The turret is listed while still hidden; the Visible() test in ContinueAttack holds its fire
    // until OnUpdate shows it.
    if (h.Rules().turret) addHero(_turret);
  }
}

// Levels count from 0 and table ids from 1, so level 0 reads row 1. Both refusals come before the
// row is copied into the run state, and they stop play by clearing isGaming.
void AutoShooterDialog::Assign(std::int32_t gameId, std::int32_t level) {
  // The label is written only once the level has its row: without one it keeps the package's text.
  AssignLevel(gameId, level);
  AutoShooterHelper& h = helper_;
  AutoShooterLevel row;
  if (!ReadLevel(level + 1, row)) {
    h.isGaming = false;
    return LevelRowMissing(h.Rules().levelTable);
  }
  // Monsters made per area in one frame: table data, bounded before it becomes the spawn loop.
  if (!core::ServerNumber::To<std::int32_t>(row.MonsterNum, "MonsterNum", std::numeric_limits<std::int32_t>::lowest(),
                                            kMaxMonstersPerWave)) {
    h.isGaming = false;
    return LevelRowMissing(h.Rules().levelTable + " with a MonsterNum of at most 100");
  }
  AssignBase(gameId, level, _level);
  const std::string& game = h.Rules().package;
  h.curBulletIndex = 0;
  h.curKill = 0;
  h.curMoney = 0;
  h.bulletResUrl.clear();
  for (const std::string& url : row.BulletUrl) h.bulletResUrl.push_back(LoadedItemUrl(url, game));
  h.heroResUrl = row.HeroUrl.empty() ? std::string() : LoadedItemUrl(row.HeroUrl, game);
  h.monsterResUrl = row.MonsterUrl.empty() ? std::string() : LoadedItemUrl(row.MonsterUrl, game);
  h.targetKill = row.Gold;
  h.bulletUpCost = row.BulletUpCost;
  h.bulletDamageInfo = row.BulletDamageInfo;
  h.damageListReported = false;
  h.attackCD = row.HeroAttackCD;
  h.monsterHP = static_cast<float>(row.MonsterHP);
  // Heroes already listed were built before this row was read and must be told to change; monsters
  // and bullets read their URL when they are made.
  if (h.Rules().twoFixedHeroes)
    for (const auto& hero : h.heroList) hero->ShowHeroImage();
  h.gameAwardID = miniGameAward();
  h.curLevel = level + 1;
  h.isGaming = true;
  // Levels must start at 1, because the damage and price lookups read element 2 × level - 1, which
  // would be -1 for level 0.
  std::fill(std::begin(h.curBulletsLevel), std::end(h.curBulletsLevel), 1);
  // Only the upper limit was checked: a zero or negative count passes and gives waves without
  // monsters.
  _monsteSpawnNum = row.MonsterNum;
  if (_money) _money->SetText(std::to_string(h.curMoney));
  // Comes last because the buttons are drawn from the URLs, prices and bullet levels set above.
  RefreshUpComp();
}

// The order matters. New bullets already move in the frame they are fired, and a monster they
// bring to zero is removed by StepMonsters in the same frame. Money is shown before the kills, so
// a kill's pay appears on the next running frame.
void AutoShooterDialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  AutoShooterHelper& h = helper_;
  if (!h.isGaming || LevelMissing()) return;
  if (h.Rules().turret) {
    _turretDelaySpawn -= platform::Time::DeltaTime();
    if (_turretDelaySpawn < 0 && _turret) _turret->SetVisible(true);
  }
  ContinueSpawnMonstar();
  RefreshMoney();
  for (const auto& hero : std::vector(h.heroList)) hero->ContinueAttack();
  StepBullets();
  StepMonsters();
}

// Two gates must open: the countdown from the dialog's start, then the pause since the last wave.
// With the default pause of 4, a wave comes on the first frame more than 4 seconds after the one
// before.
void AutoShooterDialog::ContinueSpawnMonstar() {
  AutoShooterHelper& h = helper_;
  _monsterDelaySpawn -= platform::Time::DeltaTime();
  if (_monsterDelaySpawn > 0) return;
  const float now = platform::Time::RealtimeSinceStartup();
  if (!(now > h.monsterLastSpawnTime + h.monsterSpawnCD)) return;
  // The count applies to each area: 3 monsters and two areas make a wave of 6.
  for (const AutoShooterRect& area : _monsterCreatBound) {
    for (std::int32_t i = 0; i < _monsteSpawnNum; ++i) {
      const platform::Vector2 p = AutoShooterHelper::GetRandomPointInRect(area);
      h.SpawnMonster(p.x, p.y);
    }
  }
  h.monsterLastSpawnTime = now;
}

// Walks a copy of the list because DestroyBullet erases from the real one. An expired bullet goes
// before it moves, so it cannot hit in that frame. At speed 200 a frame of 0.05 s moves a bullet
// 10 units.
void AutoShooterDialog::StepBullets() {
  AutoShooterHelper& h = helper_;
  const float now = platform::Time::RealtimeSinceStartup();
  const float step = platform::Time::DeltaTime() * h.bulletSpeed;
  // Bullets only hurt: the monster list and its boxes stay as they are for the whole pass.
  h.monsterCells.Build(h.monsterList);
  for (const auto& bullet : std::vector(h.bulletList)) {
    if (now > bullet->_creatTime + bullet->_destoryTime) {
      h.DestroyBullet(bullet);
      continue;
    }
    bullet->SetXY(bullet->X() + bullet->_dir.x * step, bullet->Y() + bullet->_dir.y * step);
    const int hit = h.monsterCells.FirstHit(*bullet);
    if (hit < 0) continue;
    // A monster already at or below zero stays listed until StepMonsters, so it still stops
    // further bullets in this pass. Each bullet hurts one monster and is then gone.
    h.monsterList[static_cast<std::size_t>(hit)]->Hurt(bullet->_damage);
    h.DestroyBullet(bullet);
  }
}

// Settles each monster in turn: death, contact with a hero, age, then one step. The copied list
// allows removals on the way and keeps a removed monster alive until the pass ends.
void AutoShooterDialog::StepMonsters() {
  AutoShooterHelper& h = helper_;
  const float now = platform::Time::RealtimeSinceStartup();
  const float step = platform::Time::DeltaTime() * h.monsterSpeed;
  bool winReported = false;
  for (const auto& monster : std::vector(h.monsterList)) {
    bool removed = false;
    if (monster->_hpBar) monster->_hpBar->SetValue(monster->_curHp);
    if (monster->_curHp <= 0) {
      h.DestroyMonster(monster);
      removed = true;
      h.curKill += 1;
      h.curMoney += h.monsterWorth;
      // Several monsters can die in one pass: each one counts and pays, but the flag lets only the
      // first to reach the target report the win.
      if (h.curKill >= h.targetKill && !winReported) {
        h.isGaming = false;
        winReported = true;
        // After a loss earlier in this pass the panel keeps the loss, but the won level is reported.
        if (!Finish(true, ResultDelay::None())) ReportWin();
      }
    }
    // A monster touching two heroes asks for its removal twice; the second call finds it no longer
    // listed and does nothing.
    for (const auto& hero : std::vector(h.heroList)) {
      if (!AutoShooterHelper::CheckCollision(*monster, *hero)) continue;
      h.DestroyMonster(monster);
      removed = true;
      h.isGaming = false;
      Finish(false, ResultDelay::None());
    }
    if (removed) continue;
    // A monster that outlives its time leaves without counting as a kill and without paying.
    if (now > monster->_creatTime + monster->_destoryTime) {
      h.DestroyMonster(monster);
      continue;
    }
    // The nearest hero is looked up anew each frame, so monsters turn after a hero that is dragged
    // away.
    const auto hero = GetNearComp(*monster, h.heroList);
    if (!hero) continue;
    monster->_dir = detail_AutoShooter::Direction(*monster, *hero);
    monster->SetXY(monster->X() + monster->_dir.x * step, monster->Y() + monster->_dir.y * step);
  }
}

// Shows the price of the next level, or "Max" when there is none. With 4 cost entries, level 1
// reads element 1, level 2 element 3, and level 3 exceeds 4 / 2. The same test keeps the index
// inside the list, odd lengths included. Nothing is filled in unless three bullet pictures are
// loaded.
void AutoShooterDialog::RendererItem(int index, platform::GObject* item) {
  AutoShooterHelper& h = helper_;
  auto* comp = dynamic_cast<AutoShooterUpComp*>(item);
  if (index < 0 || index > 2 || !comp || h.bulletResUrl.size() < 3) return;
  const std::int32_t level = h.curBulletsLevel[index];
  std::string text = "Max";
  if (level <= static_cast<std::int32_t>(h.bulletUpCost.size() / 2)) {
    const std::int32_t price = h.bulletUpCost[static_cast<std::size_t>(2 * level - 1)];
    if (price >= 1) text = std::to_string(price);
  }
  comp->Assign(h.bulletResUrl[static_cast<std::size_t>(index)], text, index, [this](std::int32_t i) { OnClickUp(i); });
}

// Repeats RendererItem's price lookup, so the two must change together or a button would show one
// price and charge another.
void AutoShooterDialog::OnClickUp(std::int32_t index) {
  AutoShooterHelper& h = helper_;
  if (index < 0 || index > 2 || h.bulletResUrl.size() < 3) return;
  const std::int32_t level = h.curBulletsLevel[index];
  const std::int32_t price =
      level <= static_cast<std::int32_t>(h.bulletUpCost.size() / 2) ? h.bulletUpCost[static_cast<std::size_t>(2 * level - 1)] : 0;
  if (price > 0) {
    if (h.curMoney < price) {
      // Too little money changes neither the selection nor the level.
      ui::UIHelper::ShowTipWithKey("CelebrationNot");
    } else {
      // Buying also selects the kind, so the next shots use its picture and its new damage.
      h.curBulletIndex = index;
      h.curBulletsLevel[index] += 1;
      h.curMoney -= price;
    }
  } else {
    ui::UIHelper::ShowTipWithKey("LevelMaxLimit");
    // A kind with no further level can still be chosen, which is how a player switches back to it
    // at no cost.
    h.curBulletIndex = index;
  }
  RefreshUpComp();
}

// Makes one button per bullet picture. OnClickUp also calls it with the count unchanged, to have
// the prices drawn again.
void AutoShooterDialog::RefreshUpComp() {
  if (_upBtnList) _upBtnList->SetNumItems(static_cast<int>(helper_.bulletResUrl.size()));
}

// Runs each frame but writes the label only when the sum differs from the last one seen.
void AutoShooterDialog::RefreshMoney() {
  const std::int32_t money = helper_.curMoney;
  if (money == _lastMoney) return;
  if (_money) _money->SetText(std::to_string(money));
  _lastMoney = money;
}

// The lists live in the run state, which outlives the dialog; left filled, they would keep this
// dialog's units alive and stop the next OnOpen from entering its own heroes.
void AutoShooterDialog::OnClose() {
  ArcadeGameDialog::OnClose();
  helper_.heroList.clear();
  helper_.ClearAllBullets();
  helper_.ClearAllMonster();
}

}  // namespace minigame
