/*
 * Runs the stronghold fight screen: the monster and its life, the hero sent against it, markers
 * for the other attackers, and the player who beat it. OnShow lays out free marker positions,
 * refreshes everything and then places the markers. The buttons only send requests; the answers
 * land in SaveAQiuData, whose dirty flags OnUpdate polls to redraw. While a marker flies at the
 * monster, isAttack holds back changes to the markers, and the flight's end catches up on them.
 * Delayed work checks the shared _alive flag before it touches the screen.
 */
#include "activity/adventure/nodepath/MonsterStrongholdDialog.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

#include "activity/adventure/nodepath/ChangeHeroesDialog.h"
#include "activity/adventure/nodepath/InjuryRankingDialog.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuScreenParts.h"
#include "activity/adventure/nodepath/StepItem.h"
#include "config/ActivityAQiuHeroStaminaCostTable.h"
#include "config/ActivityAQiuMonsterTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/activity_params/Adventure.h"
#include "config/activity_params/Seasons.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/BuyHelper.h"
#include "net/messages/player.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/MoneyResWidget.h"
#include "widget/TextVar.h"

namespace activity {

namespace detail_MonsterStronghold {

// A player's own text (a name) goes escaped into a rich text field.
void PutPlayerText(platform::GTextField* field, const std::string& text) { platform::SetPlainText(field, text); }

// Eases in and out over 0 to 1: 0.25 gives 0.125 and 0.75 gives 0.875. The two branches meet at
// 0.5, so there is no jump.
float QuadInOut(float u) { return u < 0.5f ? 2 * u * u : 1 - (-2 * u + 2) * (-2 * u + 2) / 2; }

// Can be null, so the callers test it before they read any data.
core::GameAgent* Agent() { return core::GameAgent::Default(); }

}  // namespace detail_MonsterStronghold

// ---- MonsterArea ----

void MonsterArea::DescribeFields(ui::BindFieldList& f) {
  f.Control("_loaderIcon", _loaderIcon, "GLoader");
  f.Control("_monsterName", _monsterName, "GTextField");
  f.Control("_hpBar", _hpBar, "GProgressBar");
  f.Control("_txtHp", _txtHp, "GTextField");
  f.Control("_hit", _hit, "GLoader");
  f.Transition("_BeHit", _BeHit);
}

// A null row leaves the icon and name as they were, while the life is still updated. Without a bar
// the life text is not written either.
void MonsterArea::Assign(const config::ActivityAQiuMonster* row, const pbproto::MonsterNotify& monster) {
  if (row) {
    if (_loaderIcon) _loaderIcon->SetUrl(row->Icon);
    if (_monsterName) _monsterName->SetText(row->Name);
  }
  if (!_hpBar) return;
  _hpBar->SetMax(static_cast<double>(monster.MaxLife));
  // The old count must stop first, or two tweens would write different values to the same bar.
  if (_hpTween) _hpTween->Kill();
  // A bar at 0 counts as not yet filled and takes the life at once. Otherwise it runs from the
  // shown value: from 800 to a new life of 500 it counts down over half a second.
  if (_hpBar->Value() == 0) {
    _hpBar->SetValue(static_cast<double>(monster.LeftLife));
    widget::SetTextVar(_txtHp, "hp", player::UITextHelper::GetFight(monster.LeftLife));
    return;
  }
  platform::GProgressBar* bar = _hpBar;
  platform::GTextField* text = _txtHp;
  _hpTween = platform::GTween::To1(static_cast<float>(bar->Value()), static_cast<float>(monster.LeftLife), 0.5);
  // The tween passes through fractions, so the text is formatted without decimals. The callback
  // holds raw pointers to the bar and the text, which is why Dispose has to kill it.
  _hpTween->OnUpdate([bar, text](platform::Vector2 v) {
    bar->SetValue(v.x);
    widget::SetTextVar(text, "hp", player::UITextHelper::GetFight(static_cast<double>(v.x), "{0:f0}"));
  });
}

// The tween is stopped before the base class disposes of the controls its callback writes to.
void MonsterArea::Dispose() {
  if (_hpTween) _hpTween->Kill();
  _hpTween.reset();
  UIObjectWrap<platform::GComponent>::Dispose();
}

// ---- SaveAQiuOhterPlayerItem ----

void SaveAQiuOhterPlayerItem::Register(const std::string& url) {
  // Items built from this url become this class, which the cast in RenderOtherPlayer relies on to
  // fill a marker.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SaveAQiuOhterPlayerItem>(); });
}

// The base call comes first because binding looks up children that it creates.
void SaveAQiuOhterPlayerItem::ConstructFromResource() {
  platform::GComponent::ConstructFromResource();
  ui::UIControlBinding::BindFields(this, this);
}

void SaveAQiuOhterPlayerItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_player", _player, "UnitHead");
  f.Control("_name", _name, "GTextField");
}

void SaveAQiuOhterPlayerItem::Assign(const pbproto::MonsterNodeAttackInfo& attacker) {
  pid = attacker.Pid;
  if (_player) _player->Assign(attacker.Decoration, false);
  detail_MonsterStronghold::PutPlayerText(_name, attacker.Name);
}

// ---- MonsterStrongholdDialog ----

MonsterStrongholdDialog::MonsterStrongholdDialog() = default;

// The flag is cleared for the fight wait and the flight's end, which hold their own reference to
// it and can still read it once the screen is gone.
MonsterStrongholdDialog::~MonsterStrongholdDialog() {
  *_alive = false;
  if (_flight) _flight->Kill();
}

void MonsterStrongholdDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_changeHero", _changeHero, "GButton");
  f.Control("_select", _select, "GButton");
  f.Control("_damageRank", _damageRank, "GButton");
  f.Control("_fightBtn", _fightBtn, "GButton");
  f.Control("_nextBtn", _nextBtn, "GButton");
  f.Control("_hero", _hero, "GLoader3D");
  f.Control("_heroName", _heroName, "GTextField");
  f.Control("_force", _force, "GTextField");
  f.Wrap("_monsterArea", _monsterArea);
  f.Controller("_state", _state);
  f.Controller("_map", _map);
  f.Control("_bloodCom", _bloodCom, "GComponent");
  f.Transition("_blood", _blood);
  f.Control("_player", _player, "UnitHead");
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_serviceName", _serviceName, "GTextField");
  f.Control("_onceDamage", _onceDamage, "GTextField");
  f.Control("_otherPlayer", _otherPlayer, "GComponent");
  f.Control("_block", _block);
  f.Control("_attvfx", _attvfx, "GLoader3D");
  UIDialog::DescribeFields(f);
}

void MonsterStrongholdDialog::OnCreate(const Args& args) { _actParam = ActParam::Parse(args); }

std::int32_t MonsterStrongholdDialog::SeasonID() const { return save_aqiu_screens::SeasonOf(_actParam); }

void MonsterStrongholdDialog::InitComponent() {
  // A control absent from the package is skipped, so the screen still works without that button.
  auto tap = [](platform::GObject* o, std::function<void()> f) {
    if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
  };
  tap(_backBtn, [this] { Close(); });
  tap(_changeHero, [this] { OnChangeHero(); });
  tap(_select, [this] { OnChangeHero(); });
  tap(_damageRank, [this] { OnDamageRank(); });
  tap(_fightBtn, [this] { OnFight(); });
  tap(_nextBtn, [this] { OnNext(); });
  tap(_player, [this] { OnKillerHead(); });
  // The season may bring its own package in place of the adventure's.
  std::string package = ui::UIPkgReplaceHelper::GetReplacePkgName(kPackage);
  // An empty name means the season has no replacement, so the default package supplies the
  // markers.
  if (package.empty()) package = kPackage;
  OtherPool = std::make_unique<core::GUIPool>(kPoolName, nullptr);
  markerPackage_ = package;
}

// The order matters: RenderOtherPlayer takes its places from the computed positions and its
// attackers from the monster data that Refresh loads.
void MonsterStrongholdDialog::OnShow() {
  ComputeMarkerPositions();
  Refresh(nullptr);
  RenderOtherPlayer();
}

void MonsterStrongholdDialog::ComputeMarkerPositions() {
  RandomPos.clear();
  std::int32_t count = 0;
  if (const config::ActivitySeason* season = save_aqiu_screens::SeasonRow(_actParam)) {
    if (const config::ActivityParameterTable* params = season->ActivityParameterTable()) count = params->Adventures().SaveAQiuCCU;
  }
  // Without a marker layer or a configured count the list stays empty, and RenderOtherPlayer then
  // places no new markers.
  if (!_otherPlayer || count <= 0) return;
  // The block's left edge and width are handed to the point generator; without a block both are 0.
  const float blockX = _block ? _block->X() : 0;
  const float blockW = _block ? _block->Width() : 0;
  RandomPos = SaveAQiuHelper::GetRandomPoints(count, 0, 0, _otherPlayer->Width(), _otherPlayer->Height(), blockX, blockW,
                                              kMarkerSpacing, kMarkerBias);
  // Positions held by markers already shown stay theirs.
  for (const auto& [pid, pos] : UsePos) std::erase(RandomPos, pos);
}

// Each step uses the ones before: the automatic choice needs the tables and the monster's life,
// and the state page depends on whether a hero was found. A null hero asks for the automatic
// choice.
void MonsterStrongholdDialog::Refresh(const pbproto::SaveAQiuHeroInfo* chooseHero) {
  SetData();
  ShowMonster();
  ChooseHero(chooseHero);
  SetState();
  ShowKiller();
}

void MonsterStrongholdDialog::SetData() {
  table = save_aqiu_screens::SeasonRow(_actParam);
  // Without a season row the tables stay null, and the later steps check for that.
  monsterTable = table ? table->ActivityAQiuMonsterTable() : nullptr;
  monsterInfo = SaveAQiuHelper::GetMonsterInfo();
  if (_money) {
    const config::ActivityParameterTable* params = table ? table->ActivityParameterTable() : nullptr;
    if (params) _money->SetShowList(params->Seasons().MoneyList);
    _money->Refresh(true);
  }
}

void MonsterStrongholdDialog::ShowMonster() {
  if (!monsterInfo) return;
  const config::ActivityAQiuMonster* row = monsterTable ? monsterTable->Get(monsterInfo->MonsterID) : nullptr;
  // A missing table row is only logged; the life bar and the map page are still set from the
  // monster's own data.
  if (!row) core::Log::Error("[MonsterStronghold] no monster row " + std::to_string(monsterInfo->MonsterID));
  if (_monsterArea) _monsterArea->Assign(row, *monsterInfo);
  platform::uitk::SelectPage(_map, SaveAQiuHelper::isBoss ? 1 : 0);
}

// Picks the weakest hero who can finish the monster alone, or the weakest of all if none can. With
// forces 300, 500 and 900, a life of 400 picks 500 and a life of 1000 picks 300. Returns nothing
// when no hero may fight.
std::optional<pbproto::SaveAQiuHeroInfo> MonsterStrongholdDialog::AutoChooseHero() const {
  core::GameAgent* agent = detail_MonsterStronghold::Agent();
  if (!agent) return std::nullopt;
  // The player's setting for this season, used below as the highest price he lets the automatic
  // choice pay.
  const std::int32_t rule =
      agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueSaveAQiuChooseHeroRules, SeasonID());
  const config::ActivityAQiuHeroStaminaCostTable* costs = table ? table->ActivityAQiuHeroStaminaCostTable() : nullptr;
  const std::int32_t freeTimes = costs ? costs->FreeTimes : 0;
  struct Candidate {
    std::int64_t force;
    const pbproto::SaveAQiuHeroInfo* hero;
  };
  std::vector<Candidate> admissible;
  for (const auto& [heroId, hero] : agent->Get<SaveAQiuData>().HeroDic) {
    // With two free fights, heroes with 0 or 1 battles pass without a price. Without the cost
    // table there are no free fights.
    bool ok = hero.BattleTimes < freeTimes;
    if (!ok) {
      // The next fight's cost; the server's count at the int's end has none.
      const std::optional<std::int32_t> next =
          core::ServerNumber::To<std::int32_t>(std::int64_t{hero.BattleTimes} + 1, "stronghold battle times");
      std::optional<std::vector<std::int32_t>> cost;
      if (next) cost = SaveAQiuHelper::GetCostPs(table, *next);
      // The cost is a pair of currency and amount. The amount must be within the player's limit
      // and also be owned: with a limit of 20, a price of 30 is refused however much he has.
      ok = cost && cost->size() >= 2 && (*cost)[1] <= rule && item::BuyHelper::GetMoneyNum(*agent, (*cost)[0]) >= (*cost)[1];
    }
    if (ok) admissible.push_back({SaveAQiuHelper::GetHeroForce(&hero, table), &hero});
  }
  if (admissible.empty()) return std::nullopt;
  // Equal forces are ordered by hero ID, so the same data gives the same choice each time.
  std::sort(admissible.begin(), admissible.end(), [](const Candidate& a, const Candidate& b) {
    return a.force != b.force ? a.force < b.force : a.hero->HeroID < b.hero->HeroID;
  });
  // Without monster data the life counts as 0, so the weakest hero already suffices.
  const std::int64_t life = monsterInfo ? monsterInfo->LeftLife : 0;
  for (const Candidate& c : admissible) {
    if (c.force >= life) return *c.hero;
  }
  return *admissible.front().hero;
}

// A hero passed in is copied into selectHero. It lasts until the next refresh with null, such as
// the one that ends a fight's wait, which chooses anew.
void MonsterStrongholdDialog::ChooseHero(const pbproto::SaveAQiuHeroInfo* chooseHero) {
  if (chooseHero) {
    selectHero = *chooseHero;
  } else {
    selectHero = AutoChooseHero();
    if (!selectHero) return;  // the hero display stays as it was
  }
  ShowHero();
}

void MonsterStrongholdDialog::ShowHero() {
  if (!selectHero) return;
  const hero::HeroWrapInfo shown = save_aqiu_screens::HeroOf(selectHero->HeroID, selectHero->HeroUid);
  // The model loads on its own, so the name and force appear without waiting for it.
  if (_hero) ui::UIHelper::LoadSpineModel(_hero, hero::HomeHeroHelper::GetShowModel(shown), 1.0f).Forget();
  if (_heroName) _heroName->SetText(shown.Name());
  widget::SetTextVar(_force, "value", player::UITextHelper::GetFight(SaveAQiuHelper::GetHeroForce(&*selectHero, table)));
}

// Pages 0 and 1 are a living monster without and with a chosen hero; 2 and 3 are a beaten monster
// and a beaten boss. Heroes can be changed only on the first two.
void MonsterStrongholdDialog::SetState() {
  if (!monsterInfo) return;
  if (monsterInfo->LeftLife > 0) {
    platform::uitk::SelectPage(_state, selectHero ? 1 : 0);
    if (_changeHero) _changeHero->SetVisible(!_state || _state->SelectedIndex() != 2);
  } else {
    platform::uitk::SelectPage(_state, SaveAQiuHelper::isBoss ? 3 : 2);
    if (_changeHero) _changeHero->SetVisible(_state && _state->SelectedIndex() < 2);
  }
}

void MonsterStrongholdDialog::ShowKiller() {
  if (!monsterInfo || !monsterInfo->DefeatPlayerInfo) return;
  const pbproto::MonsterNodeAttackInfo& killer = *monsterInfo->DefeatPlayerInfo;
  if (_player) _player->Assign(killer.Decoration, false);
  detail_MonsterStronghold::PutPlayerText(_playerName, killer.Name);
  if (_serviceName) _serviceName->SetText(player::UITextHelper::GetStr("ServerName", killer.RegionID));
}

// Brings the markers in line with the attackers: those who left give back their marker and
// position, then new ones are placed. It does nothing during a flight, since releasing the flying
// marker would pull it out of its tween.
void MonsterStrongholdDialog::RenderOtherPlayer() {
  if (isAttack || !_otherPlayer || !OtherPool) return;
  core::GameAgent* agent = detail_MonsterStronghold::Agent();
  std::map<std::string, const pbproto::MonsterNodeAttackInfo*> attackers;
  if (monsterInfo) {
    for (const pbproto::MonsterNodeAttackInfo& a : monsterInfo->AttackInfo) {
      if (agent && agent->Get<player::PlayerData>().IsMe(a.Pid)) continue;
      // A player sent twice keeps his first entry, and the player himself gets no marker.
      attackers.emplace(a.Pid, &a);
    }
  }
  for (auto it = otherPlayer.rbegin(); it != otherPlayer.rend();) {
    if (attackers.contains(it->first)) {
      ++it;
      continue;
    }
    auto used = UsePos.find(it->first);
    if (used != UsePos.end()) {
      RandomPos.push_back(used->second);
      UsePos.erase(used);
    }
    OtherPool->Release(it->second);
    // Erasing while walking backwards needs the forward iterator of the current element. With A,
    // B, C and the walk at B, erase returns C, and the reverse iterator made from it points at A,
    // the next to visit.
    it = std::make_reverse_iterator(otherPlayer.erase(std::next(it).base()));
  }
  int added = 0;
  if (!monsterInfo) return;
  // Walks the list as sent, not the map, which is sorted by player ID, so positions go out in the
  // server's order.
  for (const pbproto::MonsterNodeAttackInfo& a : monsterInfo->AttackInfo) {
    if (!attackers.contains(a.Pid) || otherPlayer.contains(a.Pid)) continue;
    // With no position free the attacker goes without a marker for now; a later call tries again.
    if (RandomPos.empty()) continue;
    // New markers take the free positions from both ends in turn: first, last, first ...
    const bool fromFront = added % 2 == 0;
    // Five free positions are handed out as 1, 5, 2, 4, 3.
    const SaveAQiuPoint pos = fromFront ? RandomPos.front() : RandomPos.back();
    std::shared_ptr<platform::GObject> marker = OtherPool->Get(core::PkgAndRes(markerPackage_, kMarkerComponent), true);
    // The position is removed only after this check, so a failed marker does not use one up.
    if (!marker) return;
    if (fromFront) {
      RandomPos.erase(RandomPos.begin());
    } else {
      RandomPos.pop_back();
    }
    ++added;
    _otherPlayer->AddChild(marker);
    marker->SetXY(pos.x, pos.y);
    if (auto* item = dynamic_cast<SaveAQiuOhterPlayerItem*>(marker.get())) item->Assign(a);
    // Both maps are filled under the same player ID, so that a later call can release the marker
    // and free its position together.
    otherPlayer[a.Pid] = marker;
    UsePos[a.Pid] = pos;
  }
}

// Sends the chosen hero into battle and hides the button until FightWait ends, so one wait cannot
// hold two requests. Without a chosen hero nothing is sent.
void MonsterStrongholdDialog::OnFight() {
  if (!selectHero) return;
  core::GameAgent* agent = detail_MonsterStronghold::Agent();
  if (!agent) return;
  SaveAQiuData& data = agent->Get<SaveAQiuData>();
  SaveAQiuHelper::CallSerNode(SeasonID(), data.Step, data.Col, pbproto::ActivityNodeReqType::ActivityNodeReqBattle,
                              selectHero->HeroID);
  if (_hero) ui::UIHelper::PlayAction(_hero, {"attack", "idle"});
  if (_fightBtn) _fightBtn->SetVisible(false);
  const config::ActivityParameterTable* params = table ? table->ActivityParameterTable() : nullptr;
  const float seconds = params ? params->Adventures().SaveAQiuAttackWaitTime : 0;
  // The setting is in seconds, so 1.5 becomes 1500; without parameters it is 0 and FightWait skips
  // the delay.
  const std::int32_t waitMs = static_cast<std::int32_t>(seconds * 1000);
  data.WaitTime = waitMs;
  FightWait(waitMs).Forget();
}

platform::Task<> MonsterStrongholdDialog::FightWait(std::int32_t waitMs) {
  // The coroutine keeps its own reference because the screen may be destroyed during the delay.
  // The flag is tested before state, which is a member and must not be read after that.
  std::shared_ptr<bool> alive = _alive;
  if (waitMs > 0) co_await platform::Delay(waitMs / 1000.0);
  if (!*alive || state == ui::State::Close) co_return;
  // Whatever the server answered, or nothing at all, the wait ends here.
  Refresh(nullptr);
  if (_fightBtn) _fightBtn->SetVisible(true);
}

void MonsterStrongholdDialog::OnNext() {
  core::GameAgent* agent = detail_MonsterStronghold::Agent();
  if (!agent) return;
  const SaveAQiuData& data = agent->Get<SaveAQiuData>();
  // Read once before the request, so that the request type and the decision to close agree.
  const bool boss = SaveAQiuHelper::isBoss;
  SaveAQiuHelper::CallSerNode(
      SeasonID(), data.Step, data.Col,
      boss ? pbproto::ActivityNodeReqType::ActivityNodeReqGetLastChest : pbproto::ActivityNodeReqType::ActivityNodeReqContinue,
      0);
  // The boss stays open: the answer fills the rare-treasure slots, whose screen opens then.
  if (!boss) Close();
}

void MonsterStrongholdDialog::OnDamageRank() {
  // The rows are copied and passed as a coroutine parameter, so they outlive this call and any
  // change of monsterInfo while the ranking screen opens.
  std::vector<pbproto::MonsterNodeAttackRankInfo> ranking =
      monsterInfo ? monsterInfo->RankInfo : std::vector<pbproto::MonsterNodeAttackRankInfo>{};
  [](std::vector<pbproto::MonsterNodeAttackRankInfo> rows) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<InjuryRankingDialog>("InjuryRankingDialog");
    if (dialog) dialog->Assign(&rows);
  }(std::move(ranking))
                                                                  .Forget();
}

void MonsterStrongholdDialog::OnChangeHero() {
  // A weak reference lets this screen go away while the hero screen is still open.
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  std::optional<pbproto::SaveAQiuHeroInfo> current = selectHero;
  [](ActParam param, std::weak_ptr<ui::UIDialog> owner, std::optional<pbproto::SaveAQiuHeroInfo> hero) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<ChangeHeroesDialog>("ChangeHeroesDialog", std::any(param));
    if (!dialog) co_return;
    dialog->Assgin(
        [owner](const pbproto::SaveAQiuHeroInfo* picked) {
          // The cast gives null once the screen is gone, and a closed one is left alone; otherwise
          // the picked hero goes through a full refresh.
          auto screen = std::dynamic_pointer_cast<MonsterStrongholdDialog>(owner.lock());
          if (screen && screen->state != ui::State::Close) screen->Refresh(picked);
        },
        hero ? &*hero : nullptr);
  }(_actParam, self, std::move(current))
                                                                                                              .Forget();
}

void MonsterStrongholdDialog::OnKillerHead() {
  if (!monsterInfo || !monsterInfo->DefeatPlayerInfo) return;
  // The killer's region goes along with his ID, as he may belong to another server.
  const pbproto::MonsterNodeAttackInfo& killer = *monsterInfo->DefeatPlayerInfo;
  social::PlayerInfoDialog::Open(killer.Pid, killer.RegionID, pbproto::PlanDefine::PlaneDefineBattle,
                                 pbproto::SystemModuleType::SystemModuleSeason);
}

// Plays the hit, updates the monster and sends the attacker's marker flying. The hero is not
// chosen again, so a hit by someone else does not replace the player's pick.
void MonsterStrongholdDialog::OnMonsterAttacked() {
  core::GameAgent* agent = detail_MonsterStronghold::Agent();
  if (!agent) return;
  const SaveAQiuData& data = agent->Get<SaveAQiuData>();
  if (_bloodCom) _bloodCom->SetVisible(true);
  if (_blood) _blood->Play();
  if (_monsterArea && _monsterArea->_BeHit) _monsterArea->_BeHit->Play();
  const std::int64_t damage = data.monsterAttackedInfo ? data.monsterAttackedInfo->Damage : 0;
  widget::SetTextVar(_onceDamage, "damage", player::UITextHelper::GetFight(damage));
  const config::ActivityParameterTable* params = table ? table->ActivityParameterTable() : nullptr;
  ui::PlayVFXOneShot(_attvfx, static_cast<float>(params ? params->Adventures().SaveAQiuBloodShowTimes : 0));
  // Steps of the refresh without a new hero choice.
  SetData();
  ShowMonster();
  SetState();
  ShowKiller();
  if (!data.monsterAttackedInfo) return;
  const std::string& pid = data.monsterAttackedInfo->Pid;
  // The player's own hits have no marker to fly. Another attacker may lack one too, if no position
  // was free.
  if (agent->Get<player::PlayerData>().IsMe(pid)) return;
  auto it = otherPlayer.find(pid);
  if (it != otherPlayer.end()) FlyMarker(it->second.get());
}

// Flies the marker to the monster and back in half a second, one half of the tween for each way.
void MonsterStrongholdDialog::FlyMarker(platform::GObject* marker) {
  if (!marker || !_otherPlayer) return;
  platform::Vector2 centre{0, 0};
  // The centre is converted to the marker layer's coordinates, the same ones the marker's position
  // uses.
  if (_monsterArea && _monsterArea->_hit) centre = SaveAQiuCentreIn(_monsterArea->_hit, _otherPlayer);
  // A new hit stops the running flight where it stands and flies from there.
  if (_flight) _flight->Kill();
  const platform::Vector2 start{marker->X(), marker->Y()};
  isAttack = true;
  std::weak_ptr<platform::GObject> target = marker->shared_from_this();
  _flight = platform::GTween::To(0.0f, 1.0f, 0.5);
  // The tween itself runs linearly because the easing is applied to each way separately. At 0.25
  // the marker is halfway out, at 0.5 on the monster and at 0.75 halfway back.
  _flight->SetEase(platform::EaseType::Linear).OnUpdate([target, start, centre](platform::Vector2 v) {
    auto m = target.lock();
    if (!m) return;
    const bool out = v.x < 0.5f;
    const float e = detail_MonsterStronghold::QuadInOut(out ? v.x * 2 : (v.x - 0.5f) * 2);
    const platform::Vector2 from = out ? start : centre;
    const platform::Vector2 to = out ? centre : start;
    m->SetXY(from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e);
  });
  std::shared_ptr<bool> alive = _alive;
  // The flag is checked before any member is touched. isAttack must be cleared before
  // RenderOtherPlayer, which would otherwise return at once and leave out attackers that changed
  // during the flight.
  _flight->OnComplete([this, alive, target, start] {
    if (!*alive) return;
    if (auto m = target.lock()) m->SetXY(start.x, start.y);
    isAttack = false;
    RenderOtherPlayer();
  });
}

void MonsterStrongholdDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = detail_MonsterStronghold::Agent();
  if (!agent) return;
  SaveAQiuData& data = agent->Get<SaveAQiuData>();
  // Handled before the hit below, so that a new attacker's marker is already there when
  // OnMonsterAttacked looks for it.
  if (data.IsDirty(SaveAQiuDataFlag::BossInfo)) {
    monsterInfo = SaveAQiuHelper::GetMonsterInfo();
    RenderOtherPlayer();
  }
  if (data.IsDirty(SaveAQiuDataFlag::MonsterAttacked)) OnMonsterAttacked();
  // This is where the answer to the boss's last chest request from OnNext opens the treasure
  // screen.
  if (agent->Get<SaveAQiuRareTreasureData>().IsDirty(SaveAQiuRareTreasureDataFlag::Base)) {
    ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("SaveAQiuRareTreasureDialog"), std::any(_actParam)).Forget();
  }
}

// Ends the delayed work before the base class closes: a waiting fight sees the cleared flag and
// returns, and the flight stops here.
void MonsterStrongholdDialog::OnClose() {
  *_alive = false;
  if (_flight) _flight->Kill();
  _flight.reset();
  isAttack = false;
  UIDialog::OnClose();
}

}  // namespace activity
