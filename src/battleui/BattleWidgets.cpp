/*
 * Turns plain numbers from the battle into bars, effects and list rows. Both boss bars animate the
 * same way: SetProgress replaces the running tween, and the new tween calls SetValue at each step;
 * the level bar and the countdown change at once. The damage popup runs as a chain: Update calls
 * Refresh when it is due, HandleData rebuilds _infos and sets the list's row count, and RenderItem
 * hands one entry to a UnitRoleInjury row. Init has to come first there, as it supplies the world
 * and the renderer.
 */
#include "battleui/BattleWidgets.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/skill/DamageHelper.h"
#include "battle/units/UnitServices.h"
#include "battleui/ClanBossAwardPreview.h"
#include "config/HeroTable.h"
#include "config/SkillTable.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/BattleUi.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GImage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace battle {

namespace detail_BattleWidgets {

// Accepts an empty handle and leaves it empty, so a bar can call it before its first tween and
// again on destruction.
void Kill(std::shared_ptr<platform::GTweener>& tween) {
  if (tween) tween->Kill();
  tween.reset();
}

}  // namespace detail_BattleWidgets

namespace widgets = detail_BattleWidgets;

// ---- boss bar -----------------------------------------------------------------------------------

void BossBar::DescribeFields(ui::BindFieldList& f) {
  f.Transition("change", change);
  f.Control("name", name);
  f.Control("num", num);
  f.Control("bar", bar);
  f.Control("bg", bg);
}

void BossBar::InitComponent() {
  if (bar) {
    // SetValue writes the filled part of one stage, hence the maximum of 1. The colour controller
    // belongs to the bar and is looked up there, not bound in DescribeFields.
    bar->SetMax(1);
    color = bar->GetController("color");
  }
  Reset();
}

void BossBar::Reset() {
  _colorLoop = config::ClientParameterTable::BattleBossHPColorLoop;
  // One stage more than configured: a setting of 4 gives 5 stages of 0.2 each. The floor of 1
  // keeps the division below defined for a setting of -1 or less.
  _cfgTotalStage = std::max(config::ClientParameterTable::BattleBossHPStageNum + 1, 1);
  _perStage = 1.0f / static_cast<float>(_cfgTotalStage);
  _lastValue = 1;
  _lastIndex = 0;
}

BossBar::~BossBar() { widgets::Kill(_tween); }

void BossBar::SetProgress(float value, bool) {
  _toValue = value;
  widgets::Kill(_tween);
  // Starts from _lastValue, which SetValue updates at each step, so a call during a running tween
  // carries on from the value last shown.
  _tween = platform::GTween::To1(_lastValue, value, config::ClientParameterTable::BattleBossHPTime);
  _tween->SetEase(platform::EaseType::QuadOut).OnUpdate([this](platform::GTweener& t) { SetValue(t.Value().x); });
}

void BossBar::SetValue(float v) {
  // The boss's HP share comes from the server's figures and may be NaN or past any stage count:
  // the stage shown is held at the int32's ends (NaN as 0).
  const auto a = core::ServerNumber::HeldForDisplay<std::int32_t>(v / _perStage);
  if (num) num->SetText(core::CompositeFormat::Format("x{0}", a));
  // With 5 stages (_perStage 0.2) a share of 0.5 is 2.5 stages: the text is x2 and the bar is half
  // full.
  if (bar) bar->SetValue((v - _perStage * static_cast<float>(a)) / _perStage);
  const std::int32_t n = _cfgTotalStage;
  // b is the stage's index from the top: n = 5 and a = 2 give 2, while a = 5 gives -1.
  // HeldDifference is used because a may sit at an int32 end, where plain subtraction could
  // overflow.
  const std::int32_t b = core::ServerNumber::HeldDifference(core::ServerNumber::HeldDifference(n, a), 1);
  // The last stage (a = 0) takes page 5 and the others cycle through _colorLoop pages. Adding the
  // loop before the second remainder turns b = -1 into page 4 for a loop of 5; a loop of 0 or less
  // gives page 0 instead of a division by zero.
  const std::int32_t page = b == n - 1 ? 5 : (_colorLoop > 0 ? ((b % _colorLoop) + _colorLoop) % _colorLoop : 0);
  if (page != _lastIndex) {
    platform::uitk::SelectPage(color, page);
    _lastIndex = page;
    if (change) change->Play();
    // True when a = 1, with a single stage left beneath the current one. Being inside the page
    // change, the tint is not set again at each tween step.
    if (b == n - 2) {
      bgColor = config::ClientParameterTable::BattleBossHPLastStageColor;
      // The last stage's colour lies beneath the bar now.
      if (auto* image = dynamic_cast<platform::GImage*>(bg)) {
        if (const std::optional<platform::UIColor> tint = platform::UIColorFromHtml(bgColor)) {
          image->SetColor(*tint);
        } else {
          core::Log::Error("[BossBar] BattleBossHPLastStageColor \"" + bgColor + "\" is no HTML colour");
        }
      }
    }
  }
  _lastValue = v;
}

// ---- clan boss bar ----------------------------------------------------------------------------

void BossBarSnake::DescribeFields(ui::BindFieldList& f) {
  f.Control("name", name);
  f.Control("num", num);
  f.Control("count", count);
  f.Control("bar", bar);
  f.Controller("change", change);
  f.Control("_awardPreview", _awardPreview);
  f.Control("_btnBox", _btnBox);
}

void BossBarSnake::RefreshBox(const config::ClanBossAward* award) {
  if (_awardPreview && _awardPreview->Visible()) _awardPreview->Assign(award);
}

void BossBarSnake::OnClickBox() {
  // Only toggles visibility; the award itself comes with the next RefreshBox call, which skips a
  // hidden preview.
  if (_awardPreview) _awardPreview->SetVisible(!_awardPreview->Visible());
}

void BossBarSnake::InitComponent() {
  // The preview and its button are set up before the check for the bar, so they work without one.
  if (_awardPreview) _awardPreview->SetVisible(false);
  if (_btnBox) _btnBox->OnClick().Add([this](platform::EventContext&) { OnClickBox(); });
  if (!bar) return;
  bar->SetMax(1);
  bar->SetValue(0);
  color = bar->GetController("color");
  if (color && color->PageCount() > 5) color->SetSelectedIndex(5);
}

BossBarSnake::~BossBarSnake() { widgets::Kill(_tween); }

void BossBarSnake::SetValue(float value) {
  if (bar) bar->SetValue(value);
}

void BossBarSnake::SetProgress(float value) {
  // Stopped before the value is compared, so an old tween can't overwrite a restart: going from
  // 0.9 to 0.1 jumps straight to 0.1.
  widgets::Kill(_tween);
  if (!bar) return;
  const auto current = static_cast<float>(bar->Value());
  if (value < current) {
    // A new award target was reached: the progress restarts at once.
    bar->SetValue(value);
    // Going through page 0 makes page 1 a real change each time, even if the previous restart left
    // the controller on page 1.
    platform::uitk::SelectPage(change, 0);
    platform::uitk::SelectPage(change, 1);
    return;
  }
  _tween = platform::GTween::To1(current, value, config::ClientParameterTable::BattleSnakeBossDamageBarDuration);
  _tween->SetEase(platform::EaseType::QuadOut).OnUpdate([this](platform::GTweener& t) { SetValue(t.Value().x); });
}

// ---- level bar --------------------------------------------------------------------------------

void LevelBar::DescribeFields(ui::BindFieldList& f) {
  f.Transition("full", full);
  f.Transition("change", change);
  f.Controller("state", state);
}

void LevelBar::InitComponent() {
  if (Content()) Content()->SetMax(1);
}

void LevelBar::SetFull() {
  if (Content()) Content()->SetValue(1);
  platform::uitk::SelectPage(state, 1);
  // Repeated calls while the bar stays full let the running transition finish instead of
  // restarting it.
  if (full && !full->Playing()) full->Play();
}

void LevelBar::SetProgress(float value, bool showChangeFx) {
  if (!Content()) return;
  // Read before the new value is written, as the change effect plays only for a rise.
  const double old = Content()->Value();
  Content()->SetValue(value);
  if (showChangeFx && value > old && change) change->Play();
  // Takes back what SetFull started: its transition and its state page.
  if (full) full->Stop(false);
  platform::uitk::SelectPage(state, 0);
}

// ---- next-wave countdown ------------------------------------------------------------------------

void RoundNotice::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Transition("show", show);
}

void RoundNotice::Reset() {
  lastCountDown = 0;
  if (state && state->PageCount() > 0) state->SetSelectedIndex(0);
  if (show) show->Stop(false);
  SetVisible(false);
}

void RoundNotice::Show(std::int32_t n) {
  const std::int32_t c = std::max(n, 0);
  // A second already handled returns here, so frequent calls don't replay the transition. After
  // Reset, 0 and negative numbers also end here.
  if (c == lastCountDown) return;
  if (n < 1) {
    Reset();
    return;
  }
  lastCountDown = c;
  // With a notice time of 3, the calls 5 and 4 are only remembered; 3 shows the notice on page 3,
  // the page index being the second itself.
  if (static_cast<float>(c) <= config::ClientParameterTable::BattleRoundNoticeTime) {
    SetVisible(true);
    platform::uitk::SelectPage(state, c);
    if (show) show->Play();
  }
}

// ---- damage statistics ------------------------------------------------------------------------

void UnitRoleInjury::RegisterAll() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Battle/UnitRoleInjury",
                                                     [] { return std::make_shared<UnitRoleInjury>(); });
}

void UnitRoleInjury::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitRoleInjury::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name);
  f.Control("_damage", _damage);
  f.Control("_percent", _percent);
  f.Control("_bar", _bar);
}

// percent and progessValue are shares of 1, scaled to 100 here: 0.2727 reads "27.27%" and a
// progress of 0.5 sets the bar to 50. An unknown hero, or a table not loaded, clears the name so
// that a reused cell keeps no old one.
void UnitRoleInjury::Assign(std::int32_t heroId, double percent, double value, double progessValue, BattleWorld*) {
  const auto& heroes = config::HeroTable::Instance();
  const config::Hero* row = heroes.IsLoaded() ? heroes.GetRecord(heroId) : nullptr;
  if (_name) _name->SetText(row ? row->Name : std::string());
  if (_damage) _damage->SetText(player::UITextHelper::GetDamage(value));
  if (_bar) _bar->SetValue(progessValue * 100);
  if (_percent) _percent->SetText(core::CompositeFormat::Format("{0:0.00}", percent * 100) + "%");
}

void DamageStats::RegisterAll() {
  // Registers the popup's companions too, so one call is enough. RenderItem's cast depends on the
  // rows being created as UnitRoleInjury.
  UnitClanBossAwardPreview::RegisterAll();
  platform::UIObjectFactory::SetPackageItemExtension("ui://Battle/DamageStats", [] { return std::make_shared<DamageStats>(); });
  UnitRoleInjury::RegisterAll();
}

void DamageStats::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void DamageStats::DescribeFields(ui::BindFieldList& f) { f.Control("_list", _list); }

void DamageStats::Init(BattleWorld* world) {
  IsShow = false;
  _world = WorldRef(world);
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderItem(index, cell); });
}

void DamageStats::Update() {
  PopupWindow::Update();
  if (!IsShow) return;
  const auto now = static_cast<double>(net::ServerTimeHelper::unixTime());
  // _lastRefreshTime starts at 0, so the first Update after the first Show fills the list without
  // waiting.
  if (now - _lastRefreshTime >= 3) Refresh();
}

void DamageStats::Refresh() {
  _lastRefreshTime = static_cast<double>(net::ServerTimeHelper::unixTime());
  HandleData();
}

void DamageStats::HandleData() {
  _infos.clear();
  if (!_world) {
    if (_list) _list->SetNumItems(0);
    return;
  }
  std::vector<std::pair<std::int32_t, double>> pairs;
  std::map<std::int32_t, std::size_t> index;
  for (int i = 0; i < _world->heroList.Count(); ++i) {
    const std::int32_t id = _world->heroList.Ref(i).heroId;
    // Each hero id gets one entry, starting at 0 damage, so heroes who dealt none are still
    // listed. Empty slots (id 0) and repeated ids are skipped.
    if (id == 0 || index.count(id)) continue;
    index[id] = pairs.size();
    pairs.emplace_back(id, 0.0);
  }
  if (_world->damage) {
    const auto& skills = config::SkillTable::Instance();
    for (const auto& [skillId, item] : _world->damage->skillDamages) {
      // Damage counts only if the target tag includes Enemy and the skill's row names a hero in
      // the list; several skills of one hero add up.
      if ((item.TargetTag & static_cast<std::int32_t>(config::UnitTag::Enemy)) == 0) continue;
      const config::Skill* row = skills.IsLoaded() ? skills.Get(skillId) : nullptr;
      if (!row || row->HeroID == 0) continue;
      auto found = index.find(row->HeroID);
      if (found == index.end()) continue;
      pairs[found->second].second += item.damage;
    }
  }
  // Stable, so heroes with equal damage keep their order from heroList.
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  double total = 0;
  for (const auto& p : pairs) total += p.second;
  const double best = pairs.empty() ? 0 : pairs.front().second;
  // Damages of 300 and 100 give shares of 0.75 and 0.25 of the total, and 1 and 0.33 of the best.
  // A divisor of 1 replaces zero, so a battle without damage yields 0 rather than NaN.
  const double totalDiv = total == 0 ? 1 : total, bestDiv = best == 0 ? 1 : best;
  for (const auto& [id, damage] : pairs) _infos.emplace_back(id, damage / totalDiv, damage / bestDiv, damage);
  // Set last, so that rows are rendered from the finished _infos.
  if (_list) _list->SetNumItems(static_cast<int>(_infos.size()));
}

void DamageStats::RenderItem(int index, platform::GObject* cell) {
  auto* row = dynamic_cast<UnitRoleInjury*>(cell);
  if (!row || index < 0 || index >= static_cast<int>(_infos.size())) return;
  const auto& [id, percent, progress, damage] = _infos[static_cast<std::size_t>(index)];
  // Assign takes the damage before the progress, the reverse of the tuple's order. Both are
  // doubles, so a mix-up would still compile.
  row->Assign(id, percent, damage, progress, _world.Get());
}

}  // namespace battle
