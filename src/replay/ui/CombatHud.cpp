/*
 * Draws the titles over the heroes of a replayed fight and a separate bar made by stretching a
 * scene sprite. The host makes the panel once the UI package is there and hands a raw pointer to
 * the scene's reference. Update calls on the panel then take an entity, find or create the title
 * stored under its uid, and pass the entity's health, skills, buffs or position on to it. Health
 * and shield changes run as tweens that point back into the title, so they must be killed before
 * it goes. Item classes have to be registered before the panel or a title is created, because both
 * are cast to them.
 */
#include "replay/ui/CombatHud.h"

#include <algorithm>
#include <cmath>

#include "config/CombatBuff.h"
#include "config/Hero.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "data/params/HeroRaceIconFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "replay/CombatComponents.h"
#include "replay/CombatEntities.h"
#include "replay/CombatWorld.h"
#include "replay/SkillHelper.h"

namespace replay {

namespace detail_CombatHud {

// The items per row of a list laid out as a grid: as many default items as fit its width.
int ColumnCount(platform::GList& list) {
  // A throwaway item is created only to measure its width, then disposed. The result 0 means
  // nothing could be measured, and FormatBuffListData then adds no padding.
  std::shared_ptr<platform::GObject> item = platform::UIPackage::CreateObjectFromURL(list.DefaultItem());
  if (!item) return 0;
  const float itemWidth = item->Width();
  item->Dispose();
  // Keeps the division below away from zero and the result at 1 or more. Otherwise the quotient is
  // cut down: a list 100 wide with items 30 wide gives 3.
  if (itemWidth <= 0 || list.Width() < itemWidth) return 1;
  return static_cast<int>(list.Width() / itemWidth);
}

bool ShowsOnTitle(const config::CombatBuff& row) {
  // DisplayMode is a sequence of flag values, and one entry may combine several, so the Title bits
  // are masked out rather than compared with the whole entry.
  return std::any_of(row.DisplayMode.begin(), row.DisplayMode.end(), [](config::CombatBuffDisplayMode m) {
    return (m & config::CombatBuffDisplayMode::Title) == config::CombatBuffDisplayMode::Title;
  });
}

}  // namespace detail_CombatHud

// ---- CombatBuffIcon ----

void CombatBuffIcon::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void CombatBuffIcon::DescribeFields(ui::BindFieldList& f) { f.Control("icon", icon); }

void CombatBuffIcon::Assign(const config::CombatBuff* config) {
  if (!icon) return;
  icon->SetUrl(config ? config->Icon : std::string());
}

void CombatBuffIcon::AssignEmpty() {
  if (icon) icon->SetUrl(std::string());
}

// ---- CombatHeroTitle ----

void CombatHeroTitle::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (buffList) {
    // The renderer reads _buffListData by index when the list asks for a cell, so the data must be
    // complete before SetNumItems is called. An index outside the data leaves the cell as it was.
    buffList->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* cell = dynamic_cast<CombatBuffIcon*>(item);
      if (!cell || index < 0 || index >= static_cast<int>(_buffListData.size())) return;
      if (const config::CombatBuff* row = _buffListData[static_cast<std::size_t>(index)].get()) {
        cell->Assign(row);
      } else {
        // A null row is padding. It is cleared explicitly so that a cell which showed a buff
        // before does not keep that icon.
        cell->AssignEmpty();
      }
    });
    // Measured once, here; a later change of the list's width does not alter the padding.
    _buffListColumn = detail_CombatHud::ColumnCount(*buffList);
  } else {
    _buffListColumn = 0;
  }
}

void CombatHeroTitle::DescribeFields(ui::BindFieldList& f) {
  f.Control("shieldBar", shieldBar);
  f.Control("healthBar", healthBar);
  f.Control("skillBar", skillBar);
  f.Control("raceIcon", raceIcon);
  f.Control("buffList", buffList);
}

void CombatHeroTitle::Init(HeroEntity& hero) {
  if (raceIcon) {
    const config::Hero* row = hero.Hero().Config.get();
    raceIcon->SetUrl(row ? core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat,
                                                         static_cast<std::int32_t>(row->Race))
                         : std::string());
  }
  if (skillBar) {
    skillBar->SetMax(1);
    skillBar->SetValue(1);
  }
  // Without animation, so a new title shows the current values instead of sliding up to them.
  UpdateHealth(hero.Health().Max, hero.Health().Value, hero.Shield().Total(), false);
}

void CombatHeroTitle::UpdateHealth(double hpMax, double hpValue, double shield, bool anim) {
  // Sharing one maximum lets the two bars overlap. With 100 maximum health, 60 health and 20
  // shield, both run to 120, health stands at 60 and the shield bar at 80, so the stretch from 60
  // to 80 is the shield. A change of shield alone therefore rescales the health bar too.
  const double max = hpMax + shield;
  SetBar(healthBar, _healthTween, max, hpValue, anim);
  SetBar(shieldBar, _shieldTween, max, hpValue + shield, anim);
}

void CombatHeroTitle::SetBar(platform::GProgressBar* bar, BarTween& tween, double max, double value, bool anim) {
  if (!bar) return;
  // The old tween has to end first, or its updates would go on writing to the bar against the new
  // value.
  Stop(tween);
  bar->SetMax(max);
  if (!anim) {
    bar->SetValue(value);
    return;
  }
  // Linear from where the bar stands; the tween is killed before the title goes.
  tween.target = value;
  tween.tween =
      platform::GTween::To(static_cast<float>(bar->Value()), static_cast<float>(value), CombatDefines::HealthBarAnimDuration);
  tween.tween->OnUpdate([bar](platform::Vector2 v) { bar->SetValue(v.x); });
  // The tween works in floats, so the end value is written once more as the exact double. Clearing
  // the pointer makes IsTweening report false and TargetValue read the bar again. Both callbacks
  // use raw references into the title.
  tween.tween->OnComplete([bar, value, &tween] {
    bar->SetValue(value);
    tween.tween.reset();
  });
}

void CombatHeroTitle::Stop(BarTween& tween) {
  // The pointer is moved out before the kill, so the slot is already empty while Kill runs, and a
  // second Stop does nothing.
  if (std::shared_ptr<platform::GTweener> t = std::move(tween.tween)) t->Kill();
}

double CombatHeroTitle::TargetValue(const platform::GProgressBar* bar) const {
  if (!bar) return 0;
  const BarTween& t = bar == healthBar ? _healthTween : _shieldTween;
  // Bars other than these two have no tween here, so the shield tween picked above is ignored for
  // them.
  return (bar == healthBar || bar == shieldBar) && t.tween ? t.target : bar->Value();
}

bool CombatHeroTitle::IsTweening(const platform::GProgressBar* bar) const {
  if (bar && bar == healthBar) return _healthTween.tween != nullptr;
  if (bar && bar == shieldBar) return _shieldTween.tween != nullptr;
  return false;
}

CombatHeroTitle::~CombatHeroTitle() {
  // Covers a title destroyed without Dispose; after Dispose both slots are empty and these calls
  // do nothing.
  Stop(_healthTween);
  Stop(_shieldTween);
}

void CombatHeroTitle::Dispose() {
  Stop(_healthTween);
  Stop(_shieldTween);
  GComponent::Dispose();
}

void CombatHeroTitle::UpdateSkill(const Skills& skills) {
  if (!skillBar) return;
  const SkillData* skill = SkillHelper::GetLatestSkill(skills);
  // No skill, or one with a maximum of 0, gives an empty bar on a maximum of 1.
  if (!skill || skill->Progress.Max == 0) {
    skillBar->SetMax(1);
    skillBar->SetValue(0);
    return;
  }
  // Cooldown counts down to 0, so the bar fills; a cast's elapsed time counts up, so it drains.
  if (skill->CastMode == SkillCastMode::Cooldown || skill->CastMode == SkillCastMode::Duration) {
    // The server's int32s at opposite ends differ by more than an int32 holds: the bar takes a double.
    skillBar->SetMax(skill->Progress.Max);
    // With a maximum of 10, a value of 3 puts the bar at 7. In other cast modes the bar keeps its
    // last state.
    skillBar->SetValue(static_cast<double>(skill->Progress.Max) - skill->Progress.Value);
  }
}

void CombatHeroTitle::UpdateBuffs(const std::vector<BuffData>& buffs) {
  _buffListData.clear();
  for (const BuffData& buff : buffs) {
    if (buff.Config && detail_CombatHud::ShowsOnTitle(*buff.Config)) _buffListData.push_back(buff.Config);
  }
  // Padding comes before the count is taken, since the null entries need cells of their own.
  FormatBuffListData(_buffListData, _buffListColumn);
  if (buffList) buffList->SetNumItems(static_cast<int>(_buffListData.size()));
}

void CombatHeroTitle::FormatBuffListData(std::vector<std::shared_ptr<const config::CombatBuff>>& rows, int columns) {
  const int n = static_cast<int>(rows.size());
  if (columns <= 0 || n <= columns || n % columns == 0) return;
  const int r = n % columns;
  // For 7 rows in 5 columns, r is 2 and 3 nulls go in at index 2: the first row holds 2 icons and
  // 3 blanks, the second the other 5. A single row or an exact multiple needs no padding and
  // returned above.
  rows.insert(rows.begin() + r, static_cast<std::size_t>(columns - r), nullptr);
}

// ---- CombatHudPanel ----

void CombatHudPanel::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(Url, [] { return std::make_shared<CombatHudPanel>(); });
  platform::UIObjectFactory::SetPackageItemExtension(CombatHeroTitle::Url, [] { return std::make_shared<CombatHeroTitle>(); });
  platform::UIObjectFactory::SetPackageItemExtension(CombatBuffIcon::Url, [] { return std::make_shared<CombatBuffIcon>(); });
}

CombatHeroTitle* CombatHudPanel::FindHeroTitle(std::int32_t uid) const {
  auto it = _heroTitles.find(uid);
  return it == _heroTitles.end() ? nullptr : it->second.get();
}

CombatHeroTitle* CombatHudPanel::GetOrCreateHeroTitle(HeroEntity& hero) {
  const std::int32_t uid = hero.Identity().Uid;
  if (CombatHeroTitle* title = FindHeroTitle(uid)) return title;
  auto title = std::dynamic_pointer_cast<CombatHeroTitle>(platform::UIPackage::CreateObject("Combat", "CombatHeroTitle"));
  // A failed creation is not stored, so the next update for this hero tries again.
  if (!title) return nullptr;
  AddChild(title);
  title->Init(hero);
  CombatHeroTitle* raw = title.get();
  _heroTitles.emplace(uid, std::move(title));
  return raw;
}

void CombatHudPanel::UpdateHeroHealthBar(HeroEntity& hero) {
  if (CombatHeroTitle* title = GetOrCreateHeroTitle(hero)) {
    title->UpdateHealth(hero.Health().Max, hero.Health().Value, hero.Shield().Total(), true);
  }
}

void CombatHudPanel::UpdateHeroSkillBar(HeroEntity& hero) {
  if (CombatHeroTitle* title = GetOrCreateHeroTitle(hero)) title->UpdateSkill(hero.Skills());
}

void CombatHudPanel::UpdateHeroBuffs(HeroEntity& hero) {
  if (CombatHeroTitle* title = GetOrCreateHeroTitle(hero)) title->UpdateBuffs(hero.BuffContainer().Buffs());
}

void CombatHudPanel::UpdateHeroPosition(HeroEntity& hero) {
  CombatHeroTitle* title = GetOrCreateHeroTitle(hero);
  if (!title) return;
  const platform::Vector2 p{hero.Transform().Position.x + CombatDefines::HeroTitleOffset.x,
                            hero.Transform().Position.y + CombatDefines::HeroTitleOffset.y};
  // The panel stands in the scene at its own position, one panel unit per world unit, with
  // the toolkit's y growing downward: the scene point seen straight along -z lands here.
  title->SetXY(p.x - X(), Y() - p.y);
}

void CombatHudPanel::RemoveHeroHealthBar(HeroEntity& hero) {
  auto it = _heroTitles.find(hero.Identity().Uid);
  if (it == _heroTitles.end()) return;
  // The title is taken out of the map before it is disposed, so a lookup during Dispose no longer
  // finds it, and the local pointer keeps it alive until the end.
  std::shared_ptr<CombatHeroTitle> title = std::move(it->second);
  _heroTitles.erase(it);
  title->Dispose();
}

void CombatHudPanel::Shutdown() {
  std::map<std::int32_t, std::shared_ptr<CombatHeroTitle>> titles;
  // Swapping empties the map first, so disposing cannot disturb the loop; a second call finds
  // nothing to do.
  titles.swap(_heroTitles);
  for (auto& [uid, title] : titles) title->Dispose();
}

// ---- CombatHudHost ----

bool CombatHudHost::Attach(CombatWorldReference& reference) {
  _reference = &reference;
  // Until the "Combat" package is loaded the round asks again when its screen has opened.
  reference.attachHud = [this] { return MakePanel(); };
  return MakePanel();
}

bool CombatHudHost::MakePanel() {
  // Repeated calls are harmless: an existing panel is kept and reported as success.
  if (_panel) return true;
  if (!_reference || !platform::UIPackage::GetByName("Combat")) return false;
  _panel = std::dynamic_pointer_cast<CombatHudPanel>(platform::UIPackage::CreateObjectFromURL(CombatHudPanel::Url));
  if (!_panel) {
    core::Log::Warn("[Combat] the HUD panel could not be made");
    return false;
  }
  _panel->SetVisible(false);
  _reference->hudPanel = _panel.get();
  return true;
}

void CombatHudHost::OnDestroy() {
  // The stored callback captures this host and would dangle after it, so it is cleared. The
  // reference itself must still exist at this point.
  if (_reference) _reference->attachHud = nullptr;
  // Compared before _panel is moved from below, and cleared only if it is still this host's panel,
  // so one set by someone else stays.
  if (_reference && _reference->hudPanel == _panel.get()) _reference->hudPanel = nullptr;
  if (std::shared_ptr<CombatHudPanel> panel = std::move(_panel)) panel->Dispose();
}

// ---- SpriteProgressBar ----

void SpriteProgressBar::Awake() {
  _render = GetGameObject().GetComponent<platform::SpriteRenderer>();
  _maxValue = _render ? _render->size.x : 0;
}

float SpriteProgressBar::GetPercent() const {
  if (!_render || _maxValue <= 0) return 0;
  return _render->size.x / _maxValue;
}

void SpriteProgressBar::SetPercent(float percent) {
  if (_render) _render->size.x = std::clamp(percent, 0.0f, 1.0f) * _maxValue;
  // Resetting the end time makes Update return early, which is how a running animation is stopped.
  _endTime = 0;
  _speed = 0;
}

void SpriteProgressBar::SetPercent(float percent, float duration) {
  if (duration <= 0) {
    SetPercent(percent);
    return;
  }
  _endTime = platform::Time::CurrentTime() + duration;
  _targetPercent = std::clamp(percent, 0.0f, 1.0f);
  // A constant speed in fractions of the full bar per second: from 0.2 to 0.8 over 2 seconds gives
  // 0.3.
  _speed = std::fabs(_targetPercent - GetPercent()) / duration;
}

void SpriteProgressBar::Update() {
  if (platform::Time::CurrentTime() >= _endTime) return;
  const float current = GetPercent();
  const float step = _speed * platform::Time::DeltaTime();
  const float target = _targetPercent;
  // Copied because SetPercent below zeroes the end time and speed; they are put back while the
  // target is not reached.
  const float endTime = _endTime;
  const float speed = _speed;
  // When the rest is no more than one step, the bar lands on the target instead of overshooting
  // it.
  if (std::fabs(target - current) <= step) {
    SetPercent(target);
  } else {
    SetPercent(current + (target > current ? step : -step));
  }
  // The immediate form stops the animation; it goes on until its end time.
  if (std::fabs(target - GetPercent()) > 0) {
    _endTime = endTime;
    _speed = speed;
  }
}

}  // namespace replay
