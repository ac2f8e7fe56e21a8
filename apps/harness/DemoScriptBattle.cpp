// The tour's stage battles: started from the main screen's battle button, played at the fastest
// speed with the player's part (the wall's card offers, the skill list, the pause, the hero bar, the
// damage figures and buffs, no revive), their figures checked and their result screen closed.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BattleDigestCheck.h"
#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/StatsData.h"
#include "battleui/AutoBattleDialog.h"
#include "battleui/BattleDialog.h"
#include "battleui/BattleHudDialog.h"
#include "battleui/BattlePanels.h"
#include "battleui/BattleWidgets.h"
#include "battleui/GameOverDialog.h"
#include "battleui/SkillBuildPanel.h"
#include "battleui/SkillListPanel.h"
#include "battleui/TowerSkillBuildPanel.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "home/MainDialog.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/battle/BattleSkipDialog.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/tower/TowerHelper.h"
#include "platform/engine/Time.h"
#include "platform/native/DesktopNativeSdk.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Touches.h"
#include "player/AdditionData.h"
#include "sdk/ADSDKHelper.h"
#include "widget/SharedDialogs.h"

namespace client {

namespace detail_DemoScript {

// The figures of a battle that must have moved: an Error line naming each that stayed 0. The
// wall's HP counts only in a won battle (a lost one may end with the wall dead).
bool FiguresMoved(battle::BattleWorld& world, const char* what) {
  const battle::StatsData& s = *world.stats;
  std::vector<std::string> zero;
  auto need = [&](bool moved, const char* name) {
    if (!moved) zero.emplace_back(name);
  };
  need(s.wavesSpawned > 0, "waves");
  need(s.enemiesSpawned > 0, "enemies spawned");
  need(s.enemiesKilled > 0, "enemies killed");
  need(s.shots > 0, "shots");
  need(s.hits > 0, "hits");
  need(s.damageDealt > 0, "damage dealt");
  // A won battle may end before any enemy reaches the wall; a lost one cannot.
  if (world.result < 0) need(s.damageTaken > 0, "damage taken");
  need(!s.graphStarts.empty(), "graph starts");
  need(!s.casts.empty(), "casts");
  need(!s.processes.empty(), "processes");
  need(!s.tasks.empty(), "graph tasks");
  if (world.result > 0) need(world.player().actor.hp.val > 0, "the wall's HP");
  if (zero.empty()) return true;
  std::string names;
  for (const std::string& n : zero) names += (names.empty() ? "" : ", ") + n;
  core::Log::Error(std::string("[Demo] ") + what + ": these figures stayed 0: " + names);
  return false;
}

// The main screen's battle button (the chapter entry's), tapped; false with an Error line without one.
bool TapMainBattle() {
  auto main = Visible<home::MainDialog>("MainDialog");
  platform::GComponent* section = main && main->_mainSection ? main->_mainSection->AsCom() : nullptr;
  platform::GObject* group = section ? section->GetChild("battleGroup") : nullptr;
  platform::GObject* battleButton = group && group->AsCom() ? group->AsCom()->GetChild("btnBattle") : nullptr;
  if (!Click(battleButton, "the main screen's battle button")) {
    core::Log::Error("[Demo] the main screen has no battle button to tap");
    return false;
  }
  return true;
}

// A tap as a finger gives it (the control's click listeners).
void TapControl(platform::GObject* control) {
  platform::EventContext context;
  control->OnClick().Call(context);
}

// The wall's card offer on show: its first card tapped, once per offer (`tapped` is cleared when
// the offer goes). True when one was.
bool PickOfferedCard(battle::BattleDialog& dialog, bool& tapped) {
  battle::SkillBuildPanel* panel = dialog._skillBuildPanel.get();
  if (!panel || !panel->visible()) {
    tapped = false;
    return false;
  }
  if (tapped || !panel->list || panel->list->NumItems() == 0) return false;
  platform::GObject* card = panel->list->GetItemAt(0);
  if (!card) return false;
  tapped = true;
  core::Log::Info("[Demo] tap the first card of the wall's offer");
  TapControl(card);
  return true;
}

// The first choose-several offer of a battle is looked at first, as a player new to it does: its
// OK tapped with no card chosen (refused with its tip), its first card chosen and tapped again
// (put back), and its advert button tapped, which draws the offer again once the advert has
// played. The steps are kept for one battle, known by its life token.
struct ChooseSeveralLook {
  std::weak_ptr<const void> battle;
  int step = 0;
  int frames = 0;
  std::int32_t drawsBefore = 0;
  bool refused = false, putBack = false, redrawn = false;
  bool autoTried = false;
};

// The local peer, as the platform module's calls reach it; null when another module answers.
platform::DesktopNativeSdk* LocalPeer() {
  return dynamic_cast<platform::DesktopNativeSdk*>(platform::QZSDKBridge::Current().get());
}

// The tour's first two adverts fail as a device's advert SDK fails them: the first finds no fill
// (no video to show), the second loads and fails to show; every advert after them plays.
enum class AdvertFault { NoFill, NotShown, None };
int& FailedAdverts() {
  static int failed = 0;
  return failed;
}
AdvertFault NextAdvertFault() {
  switch (FailedAdverts()) {
    case 0:
      return AdvertFault::NoFill;
    case 1:
      return AdvertFault::NotShown;
    default:
      return AdvertFault::None;
  }
}
// Sets the local peer to fail the next advert by `fault` (or to play it).
void SetAdvertFault(platform::DesktopNativeSdk& peer, AdvertFault fault) {
  peer.settings.adLoadFails = fault == AdvertFault::NoFill;
  peer.settings.adShowFails = fault == AdvertFault::NotShown;
}

ChooseSeveralLook& ChooseSeveralLookOf(const battle::BattleWorld& world) {
  static ChooseSeveralLook look;
  const std::weak_ptr<const void> token = world.LifeToken();
  if (look.battle.owner_before(token) || token.owner_before(look.battle)) look = ChooseSeveralLook{token};
  return look;
}

// One step of the look a frame; true while it is not over.
bool LookAtChooseSeveral(battle::TowerSkillBuildPanel& panel, battle::BattleWorld& world) {
  ChooseSeveralLook& look = ChooseSeveralLookOf(world);
  platform::GObject* first = panel.list->NumItems() > 0 ? panel.list->GetItemAt(0) : nullptr;
  switch (look.step) {
    case 0:
      look.step = 1;
      if (!panel.ChosenCards().empty() || !Click(panel._okBtn, "OK on the choose-several offer with no card chosen")) {
        look.step = 5;
        return false;
      }
      return true;
    case 1:
      look.refused = panel.visible() && panel.ChosenCards().empty();
      look.step = 2;
      if (!first) {
        look.step = 5;
        return false;
      }
      core::Log::Info("[Demo] tap card 1 of the choose-several offer to choose it");
      TapControl(first);
      return true;
    case 2:
      look.step = 3;
      if (!first || panel.ChosenCards().size() != 1) return true;
      core::Log::Info("[Demo] tap card 1 of the choose-several offer again to put it back");
      TapControl(first);
      return true;
    case 3: {
      look.putBack = panel.ChosenCards().empty();
      look.drawsBefore = world.ADRefreshCardCount;
      platform::DesktopNativeSdk* peer = LocalPeer();
      const AdvertFault fault = peer ? NextAdvertFault() : AdvertFault::None;
      if (peer) SetAdvertFault(*peer, fault);
      look.step = panel.adComp && panel.adComp->_adBtn && panel.adComp->_adBtn->IsOnStageVisible() &&
                          Click(panel.adComp->_adBtn, "the choose-several offer's advert button")
                      ? (fault != AdvertFault::None ? 6 : 4)
                      : 5;
      if (look.step == 6) ++FailedAdverts();
      if (peer && look.step != 6) SetAdvertFault(*peer, AdvertFault::None);
      look.frames = 0;
      return true;
    }
    case 4:
      // The advert plays over frames before its reward draws the cards again. A second tap while
      // it is on its way, as an impatient finger gives it, starts no second advert.
      if (look.frames == 0 && sdk::AdSDK::Instance().videoAd && sdk::AdSDK::Instance().videoAd->IsShow() && panel.adComp &&
          panel.adComp->_adBtn && panel.adComp->_adBtn->IsOnStageVisible()) {
        Click(panel.adComp->_adBtn, "the choose-several offer's advert button again while its advert is on its way");
      }
      look.redrawn = world.ADRefreshCardCount > look.drawsBefore;
      if (!look.redrawn && ++look.frames <= 600) return true;
      look.step = 5;
      if (look.refused && look.putBack && look.redrawn) {
        core::Log::Info(
            "[Demo] reach: the choose-several offer looked at: its OK refused with no card chosen, a card chosen and "
            "put back, its cards drawn again by its advert");
      } else {
        core::Log::Warn(std::string("[Demo] the choose-several offer's look: OK refused ") + (look.refused ? "yes" : "no") +
                        ", card put back " + (look.putBack ? "yes" : "no") + ", drawn again " + (look.redrawn ? "yes" : "no"));
      }
      return true;
    case 6: {
      // A failed advert: the offer's cards stay, and the button is tapped again.
      const std::shared_ptr<sdk::VideoAd>& ad = sdk::AdSDK::Instance().videoAd;
      if (ad && ad->IsShow() && ++look.frames <= 600) return true;
      if (platform::DesktopNativeSdk* peer = LocalPeer()) SetAdvertFault(*peer, AdvertFault::None);
      const bool failed = ad && ad->status() == sdk::AdStatus::Error && !ad->result();
      const char* what = FailedAdverts() == 1 ? "found no fill" : "loaded and failed to show";
      if (failed && world.ADRefreshCardCount == look.drawsBefore) {
        core::Log::Info(std::string("[Demo] reach: the choose-several offer's advert ") + what + ": its cards not drawn again");
      } else {
        core::Log::Warn(std::string("[Demo] the choose-several offer's advert that ") + what + ": failed " +
                        (failed ? "yes" : "no") + ", cards drawn again " +
                        (world.ADRefreshCardCount > look.drawsBefore ? "yes" : "no"));
      }
      look.step = 3;
      return true;
    }
    default:
      return false;
  }
}

// On the tower's first floor the auto battle waits for the opening cards: the player tries the
// offer's auto button and the battle screen's once, and each refuses with its tip while the auto
// battle stays off. Once a battle; the other battles' auto buttons open the auto battle dialog,
// which the tour leaves alone.
void TryFirstFloorAuto(battle::BattleDialog& dialog, battle::TowerSkillBuildPanel& panel, battle::BattleWorld& world) {
  ChooseSeveralLook& look = ChooseSeveralLookOf(world);
  if (look.autoTried) return;
  look.autoTried = true;
  if (world.battleType != pbproto::BattleType::BattleTrial || modes::TowerHelper::CurrentAwardId() != 0) return;
  const bool offer = Click(panel._btnAuto, "the choose-several offer's auto button on the first floor");
  const bool screen = Click(dialog._auto, "the battle screen's auto button before the opening cards");
  if ((offer || screen) && !battle::AutoBattleData::IsOn && !Visible<battle::AutoBattleDialog>("AutoBattleDialog")) {
    core::Log::Info("[Demo] reach: the first floor's auto battle refused before the opening cards");
  }
}

// The choose-several offer on show (the daily dungeon's and the tower's opening build): its first
// cards tapped one a frame until as many are chosen as it asks for, then its OK. True on the OK.
bool PickOfferedCards(battle::BattleDialog& dialog) {
  battle::TowerSkillBuildPanel* panel = dialog._towerSkillBuildPanel.get();
  if (!panel || !panel->visible() || !panel->list) return false;
  if (battle::BattleWorld* world = dialog.World()) TryFirstFloorAuto(dialog, *panel, *world);
  if (battle::BattleWorld* world = dialog.World(); world && LookAtChooseSeveral(*panel, *world)) return false;
  const int chosen = static_cast<int>(panel->ChosenCards().size());
  if (chosen < panel->GetMaxChooseCount()) {
    platform::GObject* card = chosen < panel->list->NumItems() ? panel->list->GetItemAt(chosen) : nullptr;
    if (!card) return false;
    core::Log::Info("[Demo] tap card " + std::to_string(chosen + 1) + " of the choose-several offer");
    TapControl(card);
    return false;
  }
  return Click(panel->_okBtn, "OK on the choose-several offer");
}

// The revive offer on show: closed without reviving. True when it was.
bool DeclineRevive(battle::BattleDialog& dialog) {
  battle::RevivePanel* panel = dialog._revivePanel.get();
  if (!panel || !panel->visible() || !panel->backBtn) return false;
  return Click(panel->backBtn, "close on the revive offer");
}

// Once a run, on the skill list's enemies page: the first enemy whose skills the list offers (its
// skill check shown) has its skill button tapped, which opens the shared enemy skill list over the
// battle; the player closes it from its close button before the pause.
struct EnemySkillsLook {
  enum class Step { Untried, Waiting, Done };
  Step step = Step::Untried;
  int frames = 0;
};
EnemySkillsLook gEnemySkills;

void TapEnemySkills(battle::SkillListPanel& list) {
  if (gEnemySkills.step != EnemySkillsLook::Step::Untried || !list.skillList) return;
  for (int i = 0; i < list.skillList->NumChildren(); ++i) {
    auto* row = dynamic_cast<battle::SkillListItem*>(list.skillList->GetChildAt(i));
    if (!row || row->monsterSkillList.empty() || !row->_skillInfoBtn) continue;
    gEnemySkills.step = Click(row->_skillInfoBtn, "the skill list's first enemy's skill button") ? EnemySkillsLook::Step::Waiting
                                                                                                 : EnemySkillsLook::Step::Done;
    return;
  }
}

// True while the enemy skill list the tap opens is still to be closed.
bool CloseEnemySkills() {
  if (gEnemySkills.step != EnemySkillsLook::Step::Waiting) return false;
  auto shown = DemoScript::Visible<widget::MonsterSkillDialog>("MonsterSkillDialog");
  if (!shown) {
    if (++gEnemySkills.frames <= 120) return true;
    core::Log::Warn("[Demo] the skill list's enemy skill button opened no enemy skill list");
    gEnemySkills.step = EnemySkillsLook::Step::Done;
    return false;
  }
  gEnemySkills.step = EnemySkillsLook::Step::Done;
  core::Log::Info("[Demo] reach: the skill list's enemy skills shown over the battle from the enemy's skill button (" +
                  std::to_string(shown->skillInfo.size()) + " skills)");
  Click(shown->_closeBtn, "close on the enemy skill list");
  return false;
}

// Once a battle, two seconds in: the skill list opened from the battle screen's skill button (the
// battle waits while it shows), its second hero picked when the list has one, and the list closed
// from its close button; then the pause panel opened from the pause button and closed from its OK
// button, which lets the battle go on. `step`: 0 before, 1 once the skill button was tapped, 2 once
// the list was closed, 3 once the pause button was tapped, 4 after (also when a tap opened
// nothing).
void LookAtSkillListAndPause(battle::BattleDialog& dialog, int& step) {
  battle::SkillListPanel* list = dialog._skillListPanel.get();
  battle::GamePausePanel* pause = dialog._gamePausePanel.get();
  battle::BattleWorld* world = dialog.World();
  if (step >= 4 || !world || world->time < 2.0f) return;
  switch (step) {
    case 0:
      if (!list || !dialog._skillInfoBtn || !dialog._skillInfoBtn->IsOnStageVisible()) {
        step = 2;
        return;
      }
      step = Click(dialog._skillInfoBtn, "the battle's skill list button") ? 1 : 2;
      return;
    case 1: {
      step = 2;
      if (!list->visible()) {
        core::Log::Warn("[Demo] the battle's skill list button opened no list");
        return;
      }
      platform::GObject* second = list->heroList && list->heroList->NumItems() > 1 ? list->heroList->GetItemAt(1) : nullptr;
      if (second) {
        const bool taken = second->FireClick();
        core::Log::Info(std::string("[Demo] tap the skill list's second hero") + (taken ? "" : " (not taken)"));
      }
      // The enemies' tab lists the map's enemies with their heads and skills.
      if (platform::GComponent* content = list->Content()) {
        if (platform::GObject* enemies = content->GetChild("enemyTab")) {
          Click(enemies, "the skill list's enemies tab");
          core::Log::Info("[Demo] the skill list's enemies page lists " +
                          std::to_string(list->skillList ? list->skillList->NumItems() : 0) + " enemies");
          TapEnemySkills(*list);
        }
      }
      Click(list->_closeBtn, "close on the skill list");
      return;
    }
    case 2:
      if (CloseEnemySkills()) return;
      if (!pause || !dialog._pauseBtn || !dialog._pauseBtn->IsOnStageVisible()) {
        step = 4;
        return;
      }
      if (world->IsPause()) return;  // another panel holds the battle: the pause waits for it
      // The pause panel lists what the wall has picked up: it waits for the first pick-up (or 45 s).
      if (world->playerList.Count() > 0 && world->player().collectItems.empty() && world->time < 45.0f) return;
      step = Click(dialog._pauseBtn, "the battle's pause button") ? 3 : 4;
      return;
    default:
      step = 4;
      if (!pause->visible()) {
        core::Log::Warn("[Demo] the battle's pause button opened no pause panel");
        return;
      }
      core::Log::Info("[Demo] the pause panel lists " + std::to_string(pause->_list ? pause->_list->NumItems() : 0) +
                      " picked-up items");
      // Each picked-up item shows in the shared item cell, which takes its tap to the item's tip.
      if (pause->_list && pause->_list->NumChildren() > 0) {
        const int shown = ItemCellsShowing(pause->_list);
        if (shown == pause->_list->NumChildren()) {
          core::Log::Info("[Demo] reach: the pause panel's picked-up items shown in their item cells (" + std::to_string(shown) +
                          ")");
        } else {
          core::Log::Warn("[Demo] the pause panel shows " + std::to_string(shown) + " of its " +
                          std::to_string(pause->_list->NumChildren()) + " picked-up items in item cells");
        }
      }
      Click(pause->_okBtn, "OK on the pause panel");
      return;
  }
}

// A hero entrance's card on show (the battle waits for it): tapped, as the player taps it to go
// on. True when it was.
bool TapHeroEntrance(battle::BattleDialog& dialog) {
  platform::GLoader* loader = dialog._heroAppearPanel;
  if (!loader || !loader->Visible()) return false;
  platform::GObject* card = loader->Component();
  if (!card) return false;
  core::Log::Info("[Demo] tap the hero entrance's card");
  TapControl(card);
  return true;
}

// The player's hold on a hero's bar on the battle HUD, as a player holds a hero to see how far it
// reaches: once a battle, three seconds in while the battle runs, the first hero's bar is pressed
// and held for `kFrames` frames (lifted earlier when a panel pauses the battle). `shown` turns
// true when the battle screen drew the range strip while the finger was down.
struct HeroBarHold {
  static constexpr int kFrames = 20;
  int frames = 0;
  bool done = false;
  bool shown = false;
  std::shared_ptr<platform::GObject> pressed;

  void Step(battle::BattleDialog& dialog) {
    battle::BattleWorld* world = dialog.World();
    if (done || !world) return;
    if (!pressed) {
      if (world->result != 0 || world->time < 3.0f || world->IsPause()) return;
      auto hud = Visible<battle::BattleHudDialog>("BattleHudDialog");
      battle::HeroHudItem* bar = hud && !hud->_heroHudList.empty() ? hud->_heroHudList.front().get() : nullptr;
      platform::GComponent* content = bar ? bar->Content() : nullptr;
      if (!content) return;
      pressed = content->shared_from_this();
      const auto [x, y] = platform::touch::Centre(*pressed);
      core::Log::Info("[Demo] hold the first hero's bar on the battle HUD");
      platform::touch::Down(*pressed, x, y);
      return;
    }
    for (platform::GObject* strip : {dialog._range1, dialog._range2})
      if (strip && strip->Visible()) shown = true;
    if (++frames < kFrames && world->result == 0 && !world->IsPause() && !pressed->IsDisposed()) return;
    Lift();
  }

  // The finger lifted (also when the battle ends while it is down).
  void Lift() {
    if (pressed && !pressed->IsDisposed()) {
      const auto [x, y] = platform::touch::Centre(*pressed);
      platform::touch::Up(*pressed, x, y);
    }
    pressed.reset();
    done = true;
  }
};

// The player's look at the battle's damage statistics: once a battle, five seconds in while the
// battle runs, the statistics button opens the panel of the heroes' shares, which stays for
// `kFrames` frames (its first frame lists the heroes), and the button closes it again. `listed`
// is how many heroes the panel listed while it was open.
struct DamageStatsLook {
  static constexpr int kFrames = 10;
  int frames = 0;
  bool open = false;
  bool done = false;
  std::size_t listed = 0;

  void Step(battle::BattleDialog& dialog) {
    battle::BattleWorld* world = dialog.World();
    battle::DamageStats* stats = dialog._damageStats;
    if (done || !world || !stats || !dialog._dmgStatsBtn) return;
    if (!open) {
      if (world->result != 0 || world->time < 5.0f || world->IsPause() || !dialog._dmgStatsBtn->IsOnStageVisible()) return;
      open = Click(dialog._dmgStatsBtn, "the battle's damage statistics button") && stats->IsShow;
      if (!open) done = true;
      return;
    }
    listed = std::max(listed, stats->_infos.size());
    if (++frames < kFrames && world->result == 0) return;
    Click(dialog._dmgStatsBtn, "the battle's damage statistics button again");
    done = true;
  }
};

// The player's look at the battle's buff list (the map's and the server's shown buffs): once a
// battle, six seconds in while the battle runs, its first buff is tapped to show its details and
// tapped again to fold them. `looked` turns true when both taps were taken.
struct BuffListLook {
  int taps = 0;
  bool looked = false;

  void Step(battle::BattleDialog& dialog) {
    battle::BattleWorld* world = dialog.World();
    if (taps >= 2 || !world || !dialog._bufflist || dialog._bufflist->NumItems() < 1) return;
    if (world->result != 0 || world->time < 6.0f || world->IsPause()) return;
    platform::GObject* first = dialog._bufflist->GetItemAt(0);
    if (!first) return;
    const bool taken = first->FireClick();
    core::Log::Info(std::string("[Demo] tap the battle's first buff ") + (taps == 0 ? "to show it" : "to fold it") +
                    (taken ? "" : " (not taken)"));
    if (!taken) {
      taps = 2;
      return;
    }
    if (++taps == 2) looked = true;
  }
};

// A lucky chest's cards on show (the battle waits while they do): taken with the box's OK, as the
// player takes them. True when it was tapped.
bool TakeLuckyChestCards() {
  auto box = Visible<battle::SkillBuildBoxDialog>("SkillBuildBoxDialog");
  if (!box || !box->_okBtn) return false;
  return Click(box->_okBtn, "OK on the lucky chest's cards");
}

// A lucky chest's box with its save option ticked before its OK: the player's choice not to be
// shown the box again today, stored with today's day number. Only the tour's last battle does
// it, so that every battle before it meets the box as it did.
void KeepLuckyChestChoice() {
  auto box = Visible<battle::SkillBuildBoxDialog>("SkillBuildBoxDialog");
  if (!box || !box->_saveBtn || box->_saveBtn->Selected()) return;
  Click(box->_saveBtn, "the lucky chest box's save option");
}

// Starts the current section from the main screen, plays it at the fastest speed the battle screen
// offers until the battle's own result check ends it, logs its figures, checks the result is
// `expected` (1 won, -1 lost) on map `mapId`, taps OK on the result screen and waits for home.
platform::Task<bool> PlayBattle(std::int32_t mapId, std::int32_t expected, const char* what, std::function<bool()> start) {
  // The battle's draws from the shared generators (each seeded from the clock when first used, a
  // frame that the loading before it may move) start from the map's seed, so that each battle
  // plays the same in every run, as the mini-games' source is seeded before each game.
  *battle::PlatformRandom::Global() = battle::PlatformRandom(mapId);
  battle::EngineRandom::Shared()->InitState(mapId);
  if (start) {
    core::Log::Info(std::string("[Demo] ") + what + ": starting from its entry");
  } else {
    core::Log::Info(std::string("[Demo] ") + what + ": starting the current section " +
                    std::to_string(modes::ChapterHelper::CurSection()));
  }
  if (!(start ? start() : TapMainBattle())) co_return false;
  std::shared_ptr<battle::BattleDialog> battleDialog;
  auto fighting = [&] {
    battleDialog = Visible<battle::BattleDialog>("BattleDialog");
    return battleDialog && battleDialog->World();
  };
  if (!co_await WaitFor(fighting, "the battle screen")) co_return false;
  battle::BattleWorld* world = battleDialog->World();
  if (world->map.mapId != mapId) {
    core::Log::Error(std::string("[Demo] ") + what + " runs on map " + std::to_string(world->map.mapId) + ", not map " +
                     std::to_string(mapId) + " (the current section after the battle before is " +
                     std::to_string(modes::ChapterHelper::CurSection()) + ")");
    co_return false;
  }
  // The battle's simulation is the same from one seed: its start data run twice more, headless.
  if (!CheckBattleDigests(*world, what)) co_return false;
  DemoScript::TapFastestSpeed(*battleDialog);
  core::Log::Info("[Demo] the battle of map " + std::to_string(world->map.mapId) + " runs at speed " +
                  std::to_string(world->speed) + ", " + std::to_string(world->timeMax) + " s at most");
  // The battle decides by itself: its waves, its units and its result check; nothing here sets it.
  const std::weak_ptr<const void> alive = world->LifeToken();
  const double limit = platform::Time::RealtimeSinceStartupAsDouble() +
                       std::min<double>(world->timeMax, 600.0) / std::max(world->speed, 1.0f) + 120.0;
  int cardsTaken = 0;
  int revivesDeclined = 0;
  int skillList = 0;
  bool offerTapped = false;
  HeroBarHold heroBar;
  // In a battle the line-up loses, the developer console's battle rows are used, once the look at
  // its skill list is over and no offer holds it; the battle then ends by itself.
  bool cheated = expected > 0;
  DamageStatsLook damageStats;
  BuffListLook buffList;
  const bool keepChestChoice = std::string_view(what) == "the temple";
  while (!alive.expired() && world->result == 0) {
    if (!cheated && skillList >= 2 && !world->IsPause()) {
      cheated = true;
      if (!co_await DemoScript::CheatInBattle()) co_return false;
      if (alive.expired() || world->result != 0) break;
    }
    if (keepChestChoice) KeepLuckyChestChoice();
    DemoScript::PlayerPart(*battleDialog, offerTapped, cardsTaken, revivesDeclined, skillList);
    heroBar.Step(*battleDialog);
    damageStats.Step(*battleDialog);
    buffList.Step(*battleDialog);
    if (platform::Time::RealtimeSinceStartupAsDouble() > limit) {
      core::Log::Error(std::string("[Demo] ") + what + " did not end by itself: " + world->stats->Line(*world));
      co_return false;
    }
    co_await platform::Yield();
  }
  heroBar.Lift();
  if (heroBar.shown) {
    core::Log::Info(std::string("[Demo] reach: the hero's attack range shown while its bar on the battle HUD was held (") + what +
                    ")");
  }
  if (buffList.looked) {
    core::Log::Info(std::string("[Demo] reach: the battle's first buff shown and folded from its list (") + what + ")");
  }
  if (damageStats.listed > 0) {
    core::Log::Info("[Demo] reach: the battle's damage statistics opened and closed from their button: " +
                    std::to_string(damageStats.listed) + " heroes listed (" + what + ")");
  }
  if (alive.expired()) {
    core::Log::Error(std::string("[Demo] ") + what + ": the battle went before its result");
    co_return false;
  }
  core::Log::Info(std::string("[Demo] ") + what + " figures: map " + std::to_string(world->map.mapId) + ", " +
                  std::to_string(static_cast<int>(world->time)) + " s, " + std::to_string(cardsTaken) + " cards taken, " +
                  std::to_string(revivesDeclined) + " revives declined, " + world->stats->Line(*world));
  bool ok = true;
  if (world->result != expected || world->stats->decided == battle::StatsData::Decided::None ||
      world->stats->decided == battle::StatsData::Decided::Abandon) {
    core::Log::Error(std::string("[Demo] ") + what + " was " + (world->result > 0 ? "won" : "lost") + " (" +
                     battle::StatsData::DecidedName(world->stats->decided) + "), not " + (expected > 0 ? "won" : "lost") +
                     " by the battle itself");
    ok = false;
  }
  if (!FiguresMoved(*world, what)) ok = false;
  battleDialog.reset();
  std::shared_ptr<battle::GameOverDialog> result;
  auto answered = [&] {
    result = Visible<battle::GameOverDialog>("GameOverDialog");
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return result && agent && agent->Get<modes::BattleEndAwardData>().BattleEndNotify().has_value();
  };
  if (!co_await WaitFor(answered, "the result screen and the server's answer")) co_return false;
  core::Log::Info("[Demo] the result screen shows " + std::to_string(result->ItemDatas().size()) + " awards");
  Click(result->_okBtn, "OK on the result screen");
  result.reset();
  auto home = [] { return Visible<home::MainDialog>("MainDialog") && !Visible<battle::BattleDialog>("BattleDialog"); };
  if (!co_await WaitFor(home, "the main screen after the battle")) co_return false;
  core::Log::Info(std::string("[Demo] back at home after ") + what);
  co_return ok;
}

}  // namespace detail_DemoScript

bool DemoScript::TapMainBattle() { return detail_DemoScript::TapMainBattle(); }

void DemoScript::TapFastestSpeed(battle::BattleDialog& dialog) {
  // The speed button, as a player taps it, up to the fastest speed the player has.
  battle::BattleWorld* world = dialog.World();
  const std::vector<float> speeds = player::AdditionHelper::SpeedList();
  const float fastest = speeds.empty() ? 1.0f : *std::max_element(speeds.begin(), speeds.end());
  for (std::size_t i = 0; world && i < speeds.size() && world->speed < fastest; ++i) {
    detail_DemoScript::Click(dialog._speedBtn, "the battle's speed button");
  }
}

void DemoScript::PlayerPart(battle::BattleDialog& dialog, bool& offerTapped, int& cards, int& revives, int& skillList) {
  // The player's part: the first card of each offer, no revive (the battle decides), a look at the
  // skill list and the pause panel, a tap on a hero entrance's card and the OK on a lucky chest's
  // cards.
  if (detail_DemoScript::PickOfferedCard(dialog, offerTapped)) ++cards;
  if (detail_DemoScript::PickOfferedCards(dialog)) ++cards;
  detail_DemoScript::LookAtSkillListAndPause(dialog, skillList);
  if (detail_DemoScript::DeclineRevive(dialog)) ++revives;
  // A guide's hero entrance holds the battle until its card is tapped.
  detail_DemoScript::TapHeroEntrance(dialog);
  detail_DemoScript::TakeLuckyChestCards();
}

bool DemoScript::TapButton(platform::GObject* control, const char* what) { return detail_DemoScript::Click(control, what); }
}  // namespace client
