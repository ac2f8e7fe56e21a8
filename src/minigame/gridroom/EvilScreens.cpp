/*
 * Runs the grid room's screens from the entrance to the match. The main screen opens the line-up,
 * which passes its line-up object on to matchmaking; that screen reveals its users one by one,
 * switches to the Evil scene and opens the in-game screen with the level id and the skins. The
 * screens share EvilMainHelper's static game id, level and hero list, and the game id must be set
 * first because the stored level is looked up by it. RegisterItems has to run before the screens
 * are built, and RegisterScene before the scene is entered. From then on the in-game screen owns
 * the world, while the scene's EvilManager is looked up and may be absent.
 */
#include "minigame/gridroom/EvilScreens.h"

#include <algorithm>
#include <cmath>

#include "camp/buildings/SlgBuildingHelper.h"
#include "config/EvilHeroTable.h"
#include "config/EvilTable.h"
#include "config/HeroTable.h"
#include "core/GameAgent.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/Login.h"
#include "data/params/MinigameGridroom.h"
#include "hero/data/HomeHeroHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/gridroom/EvilGridAsset.h"
#include "minigame/gridroom/EvilHudPanel.h"
#include "minigame/gridroom/EvilMainHelper.h"
#include "minigame/gridroom/EvilSystems.h"
#include "minigame/gridroom/Joystick.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleHelper.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "quest/guide/GuideUIHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"
#include "view/model/ModelObjectManager.h"
#include "widget/TimeFields.h"

namespace minigame {
namespace detail_EvilScreens {

// Dereferences the default agent without a test, so it must exist before a screen here is used.
core::GameAgent& Agent() { return *core::GameAgent::Default(); }

// Loads just the tables not yet in memory. The screens await this in WaitReady, so their later
// code can look rows up without waiting.
platform::Task<> LoadEvilTables(bool withHeroes) {
  if (!config::EvilTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::EvilTable>();
  if (withHeroes && !config::EvilHeroTable::Instance().IsLoaded()) {
    co_await data::TableHelper::LoadTable<config::EvilHeroTable>();
  }
}

std::int32_t StoredLevel() { return MiniGameHelper::GetInt(pbproto::MiniGameReqType::MiniGameReqPass, EvilMainHelper::GameId); }

using ui::SetText;

// Ignores a missing controller and a page it does not have: page 1 needs a page count of at least
// 2.
void SetPage(platform::Controller* c, int page) {
  if (c && c->PageCount() > page) c->SetSelectedIndex(page);
}

// A random wait of 0.3 to 1 s.
float NextWait() { return static_cast<float>(MiniGameRandom::Range(300, 1001)) / 1000.0F; }

// Loads a model resource into a loader playing `action`; the skin, when given, once it has loaded.
void LoadModel(platform::GLoader3D* loader, const std::string& res, const std::string& action, float scale,
               const std::string& skin = {}) {
  if (!loader || res.empty()) return;
  ui::UIHelper::LoadSpineModel(loader, res, scale,
                               [loader, skin] {
                                 // The skin is set from the load callback because there is no
                                 // skeleton to put it on before the model has loaded. With an
                                 // empty skin the model keeps the one it came with.
                                 if (!skin.empty() && loader->Animation()) loader->Animation()->skeleton().SetSkin(skin);
                               },
                               {action})
      .Forget();
}

// Returns a reference, so the empty case needs a static string that outlives the call.
const std::string& FirstSkin() {
  static const std::string none;
  const auto& skins = config::ClientParameterTable::EvilUserSkinNamesArray;
  return skins.empty() ? none : skins.front();
}

// The wrapper exposes its record as a const interface, while the line-up takes the mutable
// concrete record. The result shares ownership with the wrapper instead of copying, and is null
// when the record is of another kind, which OnClickCard tests for.
modes::HeroRef RecordOf(const hero::HeroWrapInfo& wrap) {
  return std::const_pointer_cast<pbproto::HeroInfo>(std::dynamic_pointer_cast<const pbproto::HeroInfo>(wrap.InfoPtr()));
}

}  // namespace detail_EvilScreens

namespace des = detail_EvilScreens;

// Ties package items to their C++ classes. Without this the children would be created as plain
// components, the dynamic_casts in the screens' InitComponent would give null, and the seats,
// cards and users would be skipped.
void EvilScreens::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(EvilGroupHeroComponent::kUrl,
                                                     [] { return std::make_shared<EvilGroupHeroComponent>(); });
  platform::UIObjectFactory::SetPackageItemExtension(EvilGroupCardComponent::kUrl,
                                                     [] { return std::make_shared<EvilGroupCardComponent>(); });
  platform::UIObjectFactory::SetPackageItemExtension(EvilMatchUserComponent::kUrl,
                                                     [] { return std::make_shared<EvilMatchUserComponent>(); });
  EvilHudPanel::RegisterItem();
}

void EvilScreens::RegisterScene() {
  platform::AssetManager::Current().RegisterScene(std::string(core::SceneTypeName(core::SceneType::Evil)), [](platform::Scene) {
    // The scene shows display objects: it carries the model-object manager that makes them.
    if (!view::ModelObjectManager::Live()) {
      platform::GameObject::Create("ModelObjectManager")->AddComponent<view::ModelObjectManager>();
    }
    // BuildWorld later finds this manager with EvilManager::Find; without one it logs an error and
    // starts no match.
    EvilManager::CreateInScene();
  });
}

// Sets the game id and the level before the screen opens, because its Refresh reads both through
// EvilMainHelper. The join event is sent only when the dialog really opened.
platform::Task<> EvilScreens::OpenFromEntrance() {
  EvilMainHelper::GameId = 65;
  EvilMainHelper::CurLevel = MiniGameHelper::GetInt(pbproto::MiniGameReqType::MiniGameReqPass, 65);
  const std::shared_ptr<EvilMainDialog> main = co_await ui::UIHelper::OpenDialog<EvilMainDialog>("EvilMainDialog");
  if (main) MiniGameHelper::TrackEvilEvent(EvilMainHelper::CurLevel, EvilState::Join, 0);
}

// Goes straight to matchmaking, past the main and line-up screens. The null line-up makes Init
// build one from the saved plan.
void EvilScreens::OpenTestMatch() {
  EvilMainHelper::GameId = 65;
  ui::UIHelper::OpenDialog<EvilMatchDialog>("EvilMatchDialog", EvilMatchParam(true, nullptr)).Forget();
}

// ---- Main screen ----

platform::Task<bool> EvilMainDialog::WaitReady() {
  co_await des::LoadEvilTables(false);
  co_return true;
}

void EvilMainDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_startBtn", _startBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_levelTex", _levelTex, "GTextField");
  f.Control("_levelNameTex", _levelNameTex, "GTextField");
  f.Control("_totalLevel", _totalLevel, "GTextField");
  f.Control("_powerLevel", _powerLevel, "GTextField");
  f.Control("_head", _head, "GComponent");
  f.Control("_player", _player, "GLoader3D");
  f.Control("_door", _door, "GLoader3D");
  f.Control("_boss", _boss, "GLoader3D");
  UIDialog::DescribeFields(f);
}

void EvilMainDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_head) _headIcon = dynamic_cast<platform::GLoader3D*>(_head->GetChild("icon"));
  _moveList.clear();
  if (Content) {
    for (int i = 1; i <= 5; ++i) {
      // Points are kept in the order move1 to move5, which is the boss's path. A missing point
      // just makes the path shorter.
      if (platform::GObject* point = Content->GetChild("move" + std::to_string(i))) _moveList.push_back(point);
    }
  }
  if (_startBtn) {
    _startBtn->OnClick().Add([](platform::EventContext&) { ui::UIHelper::OpenDialog<EvilGroupDialog>().Forget(); });
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { OnClickBack().Forget(); });
}

void EvilMainDialog::OnShow() {
  UIDialog::OnShow();
  view::AudioHelper::SwitchBGM(config::ClientParameterTable::EvilBgm, "");
  Refresh();
  SetBossMoveAnimation();
}

void EvilMainDialog::OnHide() {
  StopBossAnimation();
  UIDialog::OnHide();
}

void EvilMainDialog::OnClose() {
  StopBossAnimation();
  UIDialog::OnClose();
}

// Kills the walk and the pending door hit, so that neither runs on a hidden or closed screen. It
// also runs before each new sweep, so two walks never pull at the boss together.
void EvilMainDialog::StopBossAnimation() {
  if (_bossTween) _bossTween->Kill();
  if (_doorCall) _doorCall->Kill();
  _bossTween.reset();
  _doorCall.reset();
}

// Each leg takes 5 seconds after its delay, and its completion callback starts what comes next.
// The tween is kept in _bossTween so that StopBossAnimation can end the chain.
void EvilMainDialog::MoveBoss(platform::Vector2 from, platform::Vector2 to, double delay, std::function<void()> onArrive) {
  platform::GLoader3D* boss = _boss;
  _bossTween = platform::GTween::To(from, to, 5.0);
  _bossTween->SetDelay(delay).OnUpdate([boss](platform::Vector2 p) { boss->SetXY(p.x, p.y); }).OnComplete(std::move(onArrive));
}

// Starts one sweep along the path. With five points it goes from point 1 to 2, pauses there, then
// heads straight for 5; the way back goes from 5 to 4 and then to 1. A full sweep lasts 5 + 2 + 5
// = 12 seconds, after which OnBossArrived's last leg calls this again.
void EvilMainDialog::SetBossMoveAnimation() {
  StopBossAnimation();
  const std::size_t n = _moveList.size();
  // With a single point n - 2 would wrap around as an unsigned index, and with none there is no
  // start, so the boss stays where it is.
  if (!_boss || n < 2) return;
  const bool back = _direction == 1;
  const auto at = [this](std::size_t i) { return platform::Vector2(_moveList[i]->X(), _moveList[i]->Y()); };
  const platform::Vector2 from = at(back ? n - 1 : 0);
  const platform::Vector2 next = at(back ? n - 2 : 1);
  const platform::Vector2 end = at(back ? 0 : n - 1);
  // A negative x scale mirrors the model, so the boss faces the way it walks.
  _boss->platform::GObject::SetScale(back ? -1.0F : 1.0F, _boss->ScaleY());
  _boss->SetXY(from.x, from.y);
  // The callbacks hold a weak pointer: they do not keep the dialog alive, and they do nothing once
  // it is gone.
  std::weak_ptr<ui::UIDialog> weak = shared_from_this();
  MoveBoss(from, next, 0, [this, weak, end] {
    if (weak.lock()) OnBossArrived(end);
  });
  // Flipped at the start of the sweep, not at its end. A screen that is hidden halfway and shown
  // again therefore starts from the other end.
  _direction = back ? 0 : 1;
}

void EvilMainDialog::OnBossArrived(platform::Vector2 end) {
  namespace CP = config::ClientParameterTable;
  ui::UIHelper::PlayAction(_boss, {CP::EvilBossAttackAction, CP::EvilBossMoveAction});
  std::weak_ptr<ui::UIDialog> weak = shared_from_this();
  // The door reacts 0.4 seconds after the attack action starts, and only while the screen is
  // visible. The handle is dropped first because the call has already fired and there is nothing
  // left to kill.
  _doorCall = platform::GTween::DelayedCall(0.4, [this, weak] {
    if (!weak.lock()) return;
    _doorCall.reset();
    if (state == ui::State::Visible && _door) ui::UIHelper::PlayAction(_door, {"hit", "idle"});
  });
  const platform::Vector2 from(_boss->X(), _boss->Y());
  // The 2 second delay holds the boss at the second point before it walks on to the far end.
  MoveBoss(from, end, 2.0, [this, weak] {
    if (weak.lock()) SetBossMoveAnimation();
  });
}

void EvilMainDialog::Refresh() {
  namespace CP = config::ClientParameterTable;
  if (!CP::EvilUserSkinNamesArray.empty()) {
    des::LoadModel(_headIcon, CP::EvilMatchHeroRes, CP::EvilHeroIdleAction, 1, des::FirstSkin());
    des::LoadModel(_player, CP::EvilMatchHeroRes, "relax", 1, des::FirstSkin());
  }
  // The door and the boss already have their models from the layout, so only an action is started
  // here, and only if a resource is set.
  if (_door && !_door->Resource().empty()) ui::UIHelper::PlayAction(_door, {"idle"});
  if (_boss && !_boss->Resource().empty()) ui::UIHelper::PlayAction(_boss, {CP::EvilBossMoveAction});
  const config::Evil* row = config::EvilTable::Instance().Get(EvilMainHelper::CurLevel);
  // Levels count from 0 but are shown from 1: CurLevel 0 gives level 1 in the title. If the row is
  // missing, the title still changes and the name text stays as it was.
  des::SetText(_levelTex, player::UITextHelper::GetStr("EvilLevelTitle", EvilMainHelper::CurLevel + 1));
  if (row) des::SetText(_levelNameTex, row->MapName);
  des::SetText(_totalLevel, player::UITextHelper::GetStr("LevelText", EvilMainHelper::GetHeroLevel(des::Agent())));
  des::SetText(_powerLevel, player::UITextHelper::GetStr("LevelText", EvilMainHelper::GetPowerLevel(des::Agent())));
}

platform::Task<> EvilMainDialog::OnClickBack() {
  MiniGameHelper::TrackEvilEvent(EvilMainHelper::CurLevel, EvilState::Exit, 0);
  // In the guide the way back leads into the guide battle, so neither the home scene nor the Close
  // below is reached.
  if (quest::GuideHelper::InGuideGameMode()) {
    modes::BattleHelper::StartGuideBattle();
    co_return;
  }
  // Holds the dialog for as long as the coroutine is suspended in the scene switch, since Close is
  // called on it afterwards.
  std::shared_ptr<ui::UIDialog> keep = shared_from_this();
  core::ISceneHelper& scenes = core::ISceneHelper::Current();
  if (scenes.GetCurSceneType() != core::SceneType::Home) co_await scenes.EnterHomeScene();
  Close();
  view::AudioHelper::SwitchBGM(config::ClientParameterTable::HomeBgm, "");
}

// ---- Line-up screen ----

void EvilGroupHeroComponent::ConstructFromResource() {
  _state = GetController("state");
  _modelLoader = dynamic_cast<platform::GLoader3D*>(GetChild("modelLoader"));
  _name = dynamic_cast<platform::GTextField*>(GetChild("name"));
  _level = dynamic_cast<platform::GTextField*>(GetChild("level"));
}

// Page 0 shows a hero and page 1 an empty seat, which also stops taking touches. The level text
// shows the power level passed in, the same for each seat, not the hero's own level.
void EvilGroupHeroComponent::SetInfo(const hero::HeroWrapInfo* info, std::int32_t powerLevel, std::function<void()> clickEvent) {
  // RefreshSeats calls this again and again on the same seat. Without clearing, handlers would
  // pile up and one click would run several of them.
  if (_modelLoader) _modelLoader->OnClick().Clear();
  if (!info || !info->HasHero()) {
    des::SetPage(_state, 1);
    SetTouchable(false);
    return;
  }
  SetTouchable(true);
  if (_modelLoader) {
    _modelLoader->OnClick().Add([clickEvent](platform::EventContext&) {
      if (clickEvent) clickEvent();
    });
  }
  des::SetPage(_state, 0);
  if (const config::Hero* row = config::HeroTable::Instance().Get(info->ID())) {
    if (_modelLoader && !row->Model.empty()) {
      // Hidden until the new model is there, so the previous hero is not seen under the new name
      // in the meantime.
      _modelLoader->SetVisible(false);
      platform::GLoader3D* loader = _modelLoader;
      ui::UIHelper::LoadModelObject(loader, row->Model, 0.5F,
                                    [loader](const std::shared_ptr<ui::IUIModelObject>&) { loader->SetVisible(true); });
    }
    des::SetText(_name, row->Name);
    des::SetText(_level, std::to_string(powerLevel));
  }
}

void EvilGroupCardComponent::ConstructFromResource() {
  _state = GetController("state");
  _icon = dynamic_cast<platform::GLoader*>(GetChild("icon"));
  _name = dynamic_cast<platform::GTextField*>(GetChild("name"));
  _level = dynamic_cast<platform::GTextField*>(GetChild("level"));
}

// Keeps its own copy of the wrapper, so the card does not depend on the dialog's list, which is
// rebuilt on each refresh. Without a Hero row only the level and the selection change.
void EvilGroupCardComponent::Assign(const hero::HeroWrapInfo& info, bool selected) {
  _info = info;
  if (const config::Hero* row = config::HeroTable::Instance().Get(info.ID())) {
    des::SetText(_name, row->Name);
    if (_icon) _icon->SetUrl(row->Icon);
  }
  des::SetText(_level, std::to_string(info.Level()));
  SetSelected(selected);
}

void EvilGroupCardComponent::SetSelected(bool selected) {
  _isSelected = selected;
  des::SetPage(_state, selected ? 1 : 0);
}

platform::Task<bool> EvilGroupDialog::WaitReady() {
  co_await des::LoadEvilTables(true);
  co_return true;
}

void EvilGroupDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_matchBtn", _matchBtn, "GButton");
  f.Control("_levelNameTex", _levelNameTex, "GTextField");
  f.Control("_bossNameTex", _bossNameTex, "GTextField");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void EvilGroupDialog::InitComponent() {
  UIDialog::InitComponent();
  _heros.clear();
  _enemies.clear();
  if (Content) {
    for (int i = 1; i <= 5; ++i) {
      // RefreshSeats treats index i as seat i + 1, so the order hero1 to hero5 has to match the
      // seat ids 1 to 5.
      if (auto* seat = dynamic_cast<EvilGroupHeroComponent*>(Content->GetChild("hero" + std::to_string(i)))) {
        _heros.push_back(seat);
      }
      if (auto* enemy = dynamic_cast<platform::GLoader3D*>(Content->GetChild("enemy" + std::to_string(i)))) {
        _enemies.push_back(enemy);
      }
    }
  }
  // Built before the list's renderer is set, because the renderer asks it for seats. The
  // matchmaking screen later shares this same object.
  _data = std::make_shared<EvilGroupOperateData>(des::Agent());
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* card = dynamic_cast<EvilGroupCardComponent*>(item);
      if (!card || index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size()) return;
      const hero::HeroWrapInfo& wrap = _wrapInfos[static_cast<std::size_t>(index)];
      // A seated hero counts as selected unless it is marked Must; OnClickCard repeats this test,
      // and the two have to agree.
      card->Assign(wrap, _data->GetSeateID(wrap.UID()) >= 1 && !wrap.Must);
      // The renderer can run many times for one item, so the old click handler with its old index
      // has to go first.
      card->OnClick().Clear();
      card->OnClick().Add([this, index](platform::EventContext&) { OnClickCard(index); });
    });
  }
  if (_matchBtn) _matchBtn->OnClick().Add([this](platform::EventContext&) { OnClickMatch(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void EvilGroupDialog::OnShow() {
  UIDialog::OnShow();
  RefreshLevel();
  RefreshSeats();
  RefreshList();
  MiniGameHelper::TrackEvilEvent(EvilMainHelper::CurLevel, EvilState::Group, 0);
}

// The click handlers only change the line-up and draw nothing. Seats and cards are redrawn here,
// once the line-up reports a change.
void EvilGroupDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (_data && _data->UpdateIsDirty()) {
    RefreshSeats();
    RefreshList();
  }
}

// Looks the row up on each call instead of keeping a pointer, so a table that was unloaded or
// reloaded gives null or the current row.
const config::Evil* EvilGroupDialog::Info() const {
  const config::EvilTable& levels = config::EvilTable::Instance();
  return levels.IsLoaded() ? levels.Get(_level) : nullptr;
}

void EvilGroupDialog::RefreshLevel() {
  _level = des::StoredLevel();
  const config::Evil* info = Info();
  if (!info) {
    core::Log::Error("[Evil] EvilGroupDialog: no Evil row " + std::to_string(des::StoredLevel()));
    return;
  }
  des::SetText(_levelNameTex, info->MapName);
  des::SetText(_bossNameTex, info->BossName);
  for (std::size_t i = 0; i < _enemies.size(); ++i) {
    // The list holds pairs of model and action, so enemy i uses entries 2i and 2i + 1. Five
    // entries fill two enemies, and the odd last one is left out.
    if (2 * i + 1 >= info->EnemySpineList.size()) break;
    des::LoadModel(_enemies[i], info->EnemySpineList[2 * i], info->EnemySpineList[2 * i + 1], 1);
  }
}

void EvilGroupDialog::RefreshSeats() {
  const std::int32_t power = EvilMainHelper::GetPowerLevel(des::Agent());
  for (std::size_t i = 0; i < _heros.size(); ++i) {
    const std::int32_t seatID = static_cast<std::int32_t>(i) + 1;
    const modes::HeroRef hero = _data->GetHeroBySeatID(&des::Agent(), seatID);
    if (!hero) {
      _heros[i]->SetInfo(nullptr, power, {});
      continue;
    }
    const hero::HeroWrapInfo wrap(std::static_pointer_cast<const pbproto::IHeroInfo>(hero));
    // The wrapper lives only for this pass, so the click callback captures the seat id and looks
    // the hero up again when it runs.
    _heros[i]->SetInfo(&wrap, power, [this, seatID] { TakeOff(seatID); });
  }
}

// A Must hero stays seated. A hero that is not in the offered list cannot be marked there, so it
// may be taken off.
void EvilGroupDialog::TakeOff(std::int32_t seatID) {
  const modes::HeroRef hero = _data->GetHeroBySeatID(&des::Agent(), seatID);
  if (!hero) return;
  const auto it =
      std::find_if(_wrapInfos.begin(), _wrapInfos.end(), [&](const hero::HeroWrapInfo& w) { return w.UID() == hero->HeroUid; });
  if (it != _wrapInfos.end() && it->Must) return;
  _data->RemoveSeat(seatID);
}

// The sort order depends on who is seated, so it is worked out anew after each seat change. The
// stable sort keeps GetHeroList's order among equals. The item count is set last, since the
// renderer reads _wrapInfos.
void EvilGroupDialog::RefreshList() {
  _wrapInfos = EvilMainHelper::GetHeroList(des::Agent());
  const hero::IGroupOperateData* data = _data.get();
  std::stable_sort(_wrapInfos.begin(), _wrapInfos.end(), [data](const hero::HeroWrapInfo& x, const hero::HeroWrapInfo& y) {
    return hero::HomeHeroHelper::OtherBattleSort(data, x, y) < 0;
  });
  if (_list) _list->SetNumItems(static_cast<int>(_wrapInfos.size()));
}

void EvilGroupDialog::OnClickCard(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size() || !_data) return;
  // A copy, so it stays valid even if the list is rebuilt while the click is being handled.
  const hero::HeroWrapInfo wrap = _wrapInfos[static_cast<std::size_t>(index)];
  const bool selected = _data->GetSeateID(wrap.UID()) >= 1 && !wrap.Must;
  // A seated Must hero also lands here, because it does not count as selected. It ends at a tip:
  // the seats are full, or the same hero is already seated.
  if (!selected) {
    const std::int32_t empty = _data->GetEmptySeatID();
    if (empty < 1) {
      modes::ModeServices::ShowTip("SeatedFull");
      return;
    }
    // Checked by hero id and not by uid, so a click cannot seat two records of the same hero, such
    // as a test hero beside an owned one.
    if (_data->GetSeateID(wrap.ID()) != 0) {
      modes::ModeServices::ShowTip("CannotSeatSameHero");
      return;
    }
    if (const modes::HeroRef record = des::RecordOf(wrap)) _data->DoSeatChange(record, empty, true);
    return;
  }
  const std::int32_t seat = _data->GetSeateID(wrap.ID());
  if (seat >= 1) _data->RemoveSeat(seat);
}

void EvilGroupDialog::OnClickMatch() {
  // A level row a reload took away does nothing.
  const config::Evil* info = Info();
  if (!info) return;
  const std::int32_t limit = info->HeroGroupLimit;
  const std::size_t seated = _data ? _data->GetSortedInfos().size() : 0;
  // Compared as signed 64-bit values, because a negative limit would turn into a huge number next
  // to an unsigned size. With a limit of 3, two seated heroes give the tip and three go on.
  if (static_cast<std::int64_t>(seated) < limit) {
    modes::ModeServices::ShowTip("EvilGroupLack", {std::to_string(limit)});
    return;
  }
  ui::UIHelper::OpenDialog<EvilMatchDialog>("EvilMatchDialog", EvilMatchParam(false, _data)).Forget();
}

// ---- Matchmaking screen ----

void EvilMatchUserComponent::ConstructFromResource() {
  _state = GetController("state");
  _ready = GetController("ready");
  _name = dynamic_cast<platform::GTextField*>(GetChild("name"));
  _icon = dynamic_cast<platform::GLoader3D*>(GetChild("icon"));
}

void EvilMatchUserComponent::Assign(const std::string& name, const std::string& skin) {
  des::SetText(_name, name);
  namespace CP = config::ClientParameterTable;
  des::LoadModel(_icon, CP::EvilMatchHeroRes, CP::EvilHeroIdleAction, 1, skin);
}

void EvilMatchUserComponent::SetShow() { des::SetPage(_state, 1); }
void EvilMatchUserComponent::SetReady() { des::SetPage(_ready, 1); }
bool EvilMatchUserComponent::Shown() const { return _state && _state->SelectedIndex() == 1; }

platform::Task<bool> EvilMatchDialog::WaitReady() {
  co_await des::LoadEvilTables(true);
  co_return true;
}

// Arguments of another type leave the test mode and the line-up untouched; Init then makes a
// line-up if none is set.
void EvilMatchDialog::OnCreate(const Args& args) {
  if (const auto* param = std::any_cast<EvilMatchParam>(&args)) {
    _isTestMode = param->IsTestMode;
    _data = param->GroupData;
  }
}

void EvilMatchDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnBack", _btnBack, "GButton");
  f.Control("_levelNameTex", _levelNameTex, "GTextField");
  f.Control("_bossNameTex", _bossNameTex, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Control("_bossIcon", _bossIcon, "GLoader3D");
  UIDialog::DescribeFields(f);
}

void EvilMatchDialog::InitComponent() {
  UIDialog::InitComponent();
  _users.clear();
  if (Content) {
    for (int i = 1; i <= 6; ++i) {
      if (auto* user = dynamic_cast<EvilMatchUserComponent*>(Content->GetChild("user" + std::to_string(i)))) {
        _users.push_back(user);
      }
    }
  }
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void EvilMatchDialog::OnShow() {
  UIDialog::OnShow();
  // Has to come first, because it reads the level that the events below report.
  Init();
  if (_isTestMode) {
    // A test match does not pass through the main screen, which otherwise starts this music.
    view::AudioHelper::SwitchBGM(config::ClientParameterTable::EvilBgm, "");
    MiniGameHelper::TrackEvilEvent(_curLevel, EvilState::AdJoin, 0);
  }
  MiniGameHelper::TrackEvilEvent(_curLevel, EvilState::Match, 0);
}

// Resets the whole reveal so the screen can be shown again. User 0 is the player and is visible at
// once, so revealing starts at index 1. With no other users there is a single wait of half a
// second.
void EvilMatchDialog::Init() {
  namespace CP = config::ClientParameterTable;
  _curLevel = des::StoredLevel();
  _countdown = 0;
  _createIndex = 1;
  _tempTime = _users.size() > 1 ? des::NextWait() : 0.5F;
  _isGoto = false;
  _userSkinNames.clear();
  if (!_data) _data = std::make_shared<EvilGroupOperateData>(des::Agent());
  // Puts the seated heroes into the static list from which the battle's start data is later built,
  // so the line-up must be settled by now.
  EvilMainHelper::SetHeroInfo(EvilMainHelper::Copies(_data->GetSortedInfos()));

  if (const config::Evil* row = config::EvilTable::Instance().Get(_curLevel)) {
    des::SetText(_levelNameTex, row->MapName);
    des::SetText(_bossNameTex, row->BossName);
  } else {
    core::Log::Error("[Evil] EvilMatchDialog: no Evil row " + std::to_string(_curLevel));
  }
  if (_btnBack) _btnBack->SetVisible(!_isTestMode);
  des::LoadModel(_bossIcon, CP::EvilMatchBossRes, CP::EvilBossIdleAction, 1);

  const auto& skins = CP::EvilUserSkinNamesArray;
  for (std::size_t i = 0; i < _users.size(); ++i) {
    std::string skin;
    if (!skins.empty()) {
      // The player always gets the first skin and the others draw one at random. The upper bound
      // is exclusive, so four skins give an index from 0 to 3. With no skins configured, the list
      // passed to the match stays empty.
      skin = i == 0 ? skins.front() : skins[static_cast<std::size_t>(MiniGameRandom::Range(0, static_cast<int>(skins.size())))];
      _userSkinNames.push_back(skin);
    }
    if (i == 0) {
      _users[i]->SetShow();
      _users[i]->Assign(des::Agent().Get<player::PlayerData>().info.playerName, skin);
    } else {
      _users[i]->Assign(std::to_string(i), skin);
    }
  }
}

void EvilMatchDialog::OnUpdate() {
  UIDialog::OnUpdate();
  const float dt = platform::Time::DeltaTime();
  _countdown += dt;
  // Rounded to the nearest second: 1.4 shows as 1s and 1.5 as 2s. The clock keeps running while
  // the scene is switched.
  des::SetText(_time, std::to_string(static_cast<long long>(std::lround(_countdown))) + "s");
  if (_isGoto) return;
  _tempTime -= dt;
  if (_tempTime > 0) return;
  // One more wait follows the last reveal before the match starts. With six users that makes six
  // waits of 0.3 to 1 second, so roughly 2 to 6 seconds in all. The flag is set first so that
  // later updates do not start the match again.
  if (_createIndex >= _users.size()) {
    _isGoto = true;
    GotoGame();
    return;
  }
  _users[_createIndex]->SetShow();
  _tempTime = des::NextWait();
  ++_createIndex;
}

// Skips the remaining reveals. Setting the flag keeps OnUpdate from starting the match a second
// time.
void EvilMatchDialog::Finish() {
  _isGoto = true;
  GotoGame();
}

void EvilMatchDialog::GotoGame() { GotoGameAsync().Forget(); }

platform::Task<> EvilMatchDialog::GotoGameAsync() {
  // Keeps the dialog alive across the scene switch. The level, the row's id and the skins are
  // copied before it too, so nothing after the wait depends on the dialog's fields or on a row
  // pointer.
  std::shared_ptr<ui::UIDialog> keep = shared_from_this();
  const std::int32_t level = _curLevel;
  const config::Evil* row = config::EvilTable::Instance().Get(level);
  if (!row) {
    core::Log::Error("[Evil] EvilMatchDialog: no Evil row " + std::to_string(level) + ", the match does not open");
    co_return;
  }
  const std::int32_t id = row->ID;
  std::vector<std::string> skins = _userSkinNames;
  co_await core::ISceneHelper::Current().SwitchScene(core::SceneType::Evil);
  ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("EvilDialog"), EvilParam(id, std::move(skins))).Forget();
  EvilMainHelper::CurLevel = level;
  MiniGameHelper::TrackEvilEvent(level, EvilState::FindRoomStart, 0);
}

// ---- In-game screen ----

EvilDialog::EvilDialog() = default;
EvilDialog::~EvilDialog() = default;

platform::Task<bool> EvilDialog::WaitReady() {
  co_await platform::WaitUntil([] { return core::ISceneHelper::Current().InScene(core::SceneType::Evil); });
  // A map file that does not load after the bounded retries has already shown its tip: the screen
  // does not open, rather than waiting for ever.
  std::optional<std::vector<std::uint8_t>> bytes = co_await EvilGridAsset::Load();
  if (!bytes) co_return false;
  // Kept until OnOpen, where BuildWorld hands the bytes to the world.
  _gridBytes = std::move(*bytes);
  co_await des::LoadEvilTables(false);
  co_return true;
}

void EvilDialog::OnCreate(const Args& args) {
  if (const auto* param = std::any_cast<EvilParam>(&args)) {
    _curLevel = param->ID;
    _skins = param->Skins;
  }
}

// Opening the screen again keeps the running match and only sets the camera up once more.
void EvilDialog::ReOpen(const Args&) {
  if (_world) SetCamera(true);
}

void EvilDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_c1", _c1);
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_head", _head, "GComponent");
  f.Wrap("_joystick", _joystick);
  f.Wrap("_cd", _cd);
  UIDialog::DescribeFields(f);
}

void EvilDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_head) _headIcon = dynamic_cast<platform::GLoader3D*>(_head->GetChild("icon"));
  if (_cd) {
    _cd->SetCustomRender([this](platform::GTextField* field, std::int64_t remaining) { RenderCountdown(field, remaining); });
  }
}

void EvilDialog::OnOpen() {
  UIDialog::OnOpen();
  BuildWorld();
  camp::SlgBuildingHelper::CheckWait(false);
}

// Sets the match up in steps: the manager gets the world, the camera and its bounds are set, the
// grid is loaded, and only then is the world initialised with the skins. Without a manager _world
// stays null, and the other methods test for that.
void EvilDialog::BuildWorld() {
  EvilManager* mgr = EvilManager::Find();
  _mgr = mgr;
  if (!mgr) {
    core::Log::Error("[Evil] EvilDialog: the scene has no EvilManager, no match");
    return;
  }
  _world = std::make_shared<EvilWorld>(0);
  mgr->GetGameObject().GetTransform().SetPosition(EvilHelper::GetViewPos(platform::Vector3::Zero()));
  mgr->SetWorld(_world);
  SetCamera(true);
  namespace CP = config::ClientParameterTable;
  _world->cameraEntity.boundMin = EvilHelper::Param2(CP::EvilMapBoundMin, {-25.0F, -42.0F});
  _world->cameraEntity.boundMax = EvilHelper::Param2(CP::EvilMapBoundMax, {28.0F, 18.0F});
  // Comes after both bounds are set, so the camera is synchronised with this map's limits.
  _world->cameraEntity.SyncPosition(false);
  _world->LoadGrid(_gridBytes);
  _world->Init(_skins);
  _world->EvilID = _curLevel;
  if (_joystick) _world->BindJoystick(*_joystick);
  // The panel gets a plain pointer, so the world's lifetime rests on this dialog's _world.
  _panel = EvilHudPanel::Create(*mgr, _world.get());
}

// Needs a world, which its callers check or have just made. If the scene's manager has gone, the
// world gets a null camera.
void EvilDialog::SetCamera(bool initPos) {
  namespace CP = config::ClientParameterTable;
  const platform::Vector2 pos = EvilHelper::Param2(CP::EvilDefaultPos, {-0.5F, 4.0F});
  EvilManager* mgr = _mgr.Get();
  _world->SetCamera(mgr ? mgr->cam : nullptr, CP::EvilCameraSize, {pos.x, pos.y, 0.0F}, initPos);
}

void EvilDialog::OnShow() {
  UIDialog::OnShow();
  EvilManager* mgr = _mgr.Get();
  // Undoes what OnHide switched off: the panel gets its world back and the manager is enabled
  // again. Both can be missing when no match was built.
  if (_world && mgr) {
    mgr->SetWorld(_world);
    if (_panel) _panel->SetWorld(_world.get());
    mgr->SetEnable(true);
    SetCamera(false);
  }
  namespace CP = config::ClientParameterTable;
  if (!CP::EvilUserSkinNamesArray.empty()) {
    des::LoadModel(_headIcon, CP::EvilMatchHeroRes, CP::EvilHeroIdleAction, 1, des::FirstSkin());
  }
}

void EvilDialog::OnHide() {
  if (_panel) _panel->Reset();
  if (EvilManager* mgr = _mgr.Get()) mgr->SetEnable(false);
  UIDialog::OnHide();
}

void EvilDialog::OnClose() {
  // The manager belongs to the scene and may be gone before the dialog closes, so it is looked up
  // again and tested.
  if (EvilManager* mgr = _mgr.Get()) mgr->SetEnable(false);
  UIDialog::OnClose();
}

// Runs once for each stage change, so a countdown gets its end time once and not on every frame.
// Only PreWork and FindRoom count down; in other stages the text is emptied, and the joystick is
// shown in FindRoom alone.
void EvilDialog::ShowStage(EvilGameStage stage) {
  _stage = stage;
  const bool countdown = stage == EvilGameStage::PreWork || stage == EvilGameStage::FindRoom;
  switch (stage) {
    case EvilGameStage::PreWork:
      des::SetPage(_c1, 2);
      if (_cd) _cd->SetEndTime(_world->config.stageTime.PrepareTimeDuring(), {});
      break;
    case EvilGameStage::FindRoom:
      des::SetPage(_c1, 3);
      if (_cd) _cd->SetEndTime(_world->config.stageTime.FindRoomTimeDuring(), {});
      break;
    case EvilGameStage::BattlePrepare:
      des::SetPage(_c1, 1);
      break;
    default:
      des::SetPage(_c1, 0);
      break;
  }
  if (!countdown && _cd && _cd->Content()) _cd->Content()->SetText("");
  if (_joystick) _joystick->SetVisible(stage == EvilGameStage::FindRoom);
}

void EvilDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (!_world) return;
  if (_world->Stage != _stage) ShowStage(_world->Stage);
  // Comes after ShowStage on purpose: it overrides the joystick shown there as soon as the
  // player's CampID is no longer 0.
  if (_joystick && _world->HasPlayer() && _world->player().actor.CampID != 0) _joystick->SetVisible(false);
  if (_bar) {
    // The bar fills with the game time and is full when that reaches the second battlePrepare
    // value.
    _bar->SetMax(_world->config.stageTime.battlePrepare[1]);
    _bar->SetValue(_world->GameTime);
  }
  if (_cd && _cd->Content() && _cd->Content()->Visible()) _cd->Refresh(false);
}

void EvilDialog::RenderCountdown(platform::GTextField* field, std::int64_t remaining) {
  if (!field || !_world || remaining < 0) return;
  // A late tick after the stage has changed would otherwise write over the text that ShowStage has
  // just emptied. Negative remainders are dropped above for the same field, so it shows 0 as its
  // lowest number.
  if (_world->Stage != EvilGameStage::PreWork && _world->Stage != EvilGameStage::FindRoom) return;
  field->SetText(std::to_string(remaining) + "秒");
}

}  // namespace minigame
