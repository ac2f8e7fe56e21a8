/*
 * Operates the idle battle through two linked objects: the IdleNode kept in an agent, and the
 * BattleWorld that node points to while one is running. The node outlasts its worlds and carries
 * the battle type, the initial data and the pause flags; the world holds the heroes, enemies,
 * camera and map. CreateIdleData prepares what a new world is built from, and Refresh later either
 * edits the running world in place or has IdleManager build another. Because a restart replaces
 * the world, functions look it up on each call instead of storing it. Seats count from 1 and sit
 * at index seat - 1 of the hero list.
 */
#include "home/idle/IdleHelper.h"

#include <algorithm>
#include <optional>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/NpcEntity.h"
#include "battle/core/PlayerEntity.h"
#include "battle/core/WorldRef.h"
#include "battle/graph/FSMBundleHelper.h"
#include "battle/modes/IdleSystems.h"
#include "battle/units/CameraSystem.h"
#include "battle/units/HeroHelper.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/PlayerHelper.h"
#include "config/Map.h"
#include "config/MapStyleTable.h"
#include "config/MapTable.h"
#include "core/GameAgent.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/BundleFilesManager.h"
#include "data/TableHelper.h"
#include "data/params/BattleUi.h"
#include "data/params/DefaultPlayerHPMax.h"
#include "data/params/HomeIdle.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "home/idle/IdleManager.h"
#include "home/wall/WallHelper.h"
#include "modes/battle/BattleSceneLoad.h"
#include "modes/chapter/ChapterData.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/assets/AssetManager.h"
#include "platform/tasks/Delay.h"
#include "view/model/ModelObject.h"
#include "view/model/ModelObjectManager.h"

namespace home {

namespace detail_IdleHelper {

// Null both before a world is built and after it is torn down, so callers check the result each
// time.
battle::BattleWorld* WorldOf(core::GameAgentBase* agent) {
  IdleNode* node = IdleHelper::Node(agent);
  return node ? node->world : nullptr;
}

// The hero entry of a battle seat from an owned hero: star capped for the idle battle.
battle::BattleHeroInfo HeroEntry(const pbproto::HeroInfo& hero, std::int32_t grade) {
  battle::BattleHeroInfo info;
  info.heroId = hero.HeroID;
  // With a cap of 5, for instance, a hero of 8 stars would enter with 5 and one of 3 stars would
  // keep 3.
  info.star = std::min(config::ClientParameterTable::IdleBattleStar, hero.Star);
  // The grade comes from the caller because the two paths differ: CreateIdleData gives a fixed
  // idle grade, CreateHero the hero's own.
  info.grade = grade;
  info.skin = hero.Skin();
  info.level = hero.Level;
  info.force = hero.Force;
  info.uid = hero.HeroUid;
  return info;
}

// The home scene is current and the idle world runs or its start gave up.
bool WorldReady() {
  if (!core::ISceneHelper::Current().InScene(core::SceneType::Home)) return false;
  IdleNode* node = IdleHelper::Node(nullptr);
  // A recorded error counts as ready too; otherwise whoever awaits WaitWorld would wait on after a
  // start that gave up.
  return node && (node->world || node->errorCode != IdleNode::None);
}

// A seat of the idle battle, 1 to the seats the client knows: the seat sizes the hero list, so
// one past them (a server's number) is refused with a logged warning.
std::optional<std::int32_t> IdleSeat(std::int32_t seat) {
  // The upper bound is kept at 1 or more, so that a configured maximum of 0 still leaves the valid
  // range 1 to 1 and not an inverted one.
  return core::ServerNumber::To<std::int32_t>(seat, "idle battle seat", 1,
                                              std::max<std::int32_t>(1, config::ClientParameterTable::HeroSeatMaxID));
}

}  // namespace detail_IdleHelper

IdleNode* IdleHelper::Node(core::GameAgentBase* agent) {
  if (!agent) agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<IdleNode>() : nullptr;
}

std::int32_t IdleHelper::GetMapID() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Chapter 12 gives map 1200; 0 stands for no agent.
  return agent ? agent->Get<modes::ChapterData>().currentChapterId * ChapterIDToMapID : 0;
}

std::int32_t IdleHelper::GetHardMapID() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const std::int32_t chapter = agent ? agent->Get<modes::HardChapterData>().currentChapterId : 0;
  // The same scaling as for a normal chapter, shifted by the offset: chapter 12 gives the offset
  // plus 1200. Without an agent the chapter counts as 0 and the result is the bare offset, not 0.
  return config::ClientParameterTable::HardChapterToSectionOffset + chapter * ChapterIDToMapID;
}

std::int32_t IdleHelper::GetIdleMapID() {
  IdleNode* node = Node(nullptr);
  // Any type other than the hard chapter, a mode's line-up included, ends up on the normal chapter
  // map.
  const std::int32_t type = node ? node->GetBattleType(true) : BattleSection;
  return type == BattleHardSection ? GetHardMapID() : GetMapID();
}

std::int32_t IdleHelper::GetWallSkinID() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? WallHelper::CurWallId(*agent) : 0;
}

std::int32_t IdleHelper::GetLastMapID() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // The section id as stored, without the factor of 100 that GetMapID applies to a chapter.
  return agent ? agent->Get<modes::ChapterData>().lastSectionId : 0;
}

std::shared_ptr<battle::BattleCamera> IdleHelper::GetCamera(core::GameAgentBase* agent) {
  battle::BattleWorld* world = detail_IdleHelper::WorldOf(agent);
  return world && world->camera ? world->camera->mainCamera : nullptr;
}

platform::Task<> IdleHelper::WaitWorld() { return platform::WaitUntil(&detail_IdleHelper::WorldReady); }

platform::Task<std::shared_ptr<platform::AssetHandle>> IdleHelper::AttachMapRes() {
  co_await data::TableHelper::LoadTable<config::MapTable, config::MapStyleTable>();
  // Read after the wait, so the id matches the chapter that is current once the tables are there.
  const std::int32_t mapId = GetIdleMapID();
  const config::Map* row = config::MapTable::Instance().IsLoaded() ? config::MapTable::Instance().Get(mapId) : nullptr;
  if (!row) {
    core::Log::Warn("[Idle] no Map row " + std::to_string(mapId) + " for the background");
    co_return nullptr;
  }
  // A map without a background picture has nothing to preload.
  if (row->TileRes.empty()) co_return nullptr;
  co_return co_await platform::LoadAssetAsync(row->TileRes);
}

std::shared_ptr<battle::BattleInitData> IdleHelper::CreateIdleData(core::GameAgentBase* agent) {
  if (!agent) agent = core::GameAgentBase::Default();
  if (!agent) return nullptr;
  auto init = std::make_shared<battle::BattleInitData>();
  init->battleType = pbproto::BattleType::BattleIdle;
  init->param1 = GetIdleMapID();
  // Map 1200 gives "Idle-1200", so two worlds on the same map share this id.
  init->battleUid = "Idle-" + std::to_string(init->param1);
  init->param2 = 0;
  init->wallSkinID = GetWallSkinID();
  init->limitDrop = false;
  init->ratio = 0;
  init->playerHPPercent = 1;
  init->playerHPMax = config::ClientParameterTable::DefaultPlayerHPMax;
  for (const auto& hero : agent->Get<hero::HeroData>().heroList) {
    // Null records and heroes without a seat are left out; a seat of 0 or less means the hero is
    // not placed.
    if (!hero || hero->HeroID <= 0 || hero->Seat <= 0) continue;
    battle::BattleHeroInfo info = detail_IdleHelper::HeroEntry(*hero, config::ClientParameterTable::IdleBattleGrade);
    info.subStar = 0;
    info.awake = 0;
    info.attribute = std::make_shared<battle::Attribute>();
    (*info.attribute)[battle::AttributeType::Attack] = config::ClientParameterTable::DefaultHeroAttack;
    // Entries by seat: a later hero in the same seat replaces an earlier one.
    const std::optional<std::int32_t> seat = detail_IdleHelper::IdleSeat(hero->Seat);
    // A refused seat drops this hero only; the others still enter the battle.
    if (!seat) continue;
    const auto at = static_cast<std::size_t>(*seat);
    // Grows to the highest seat met so far. If seat 3 comes first the list gets three entries, the
    // first two at their defaults until heroes for seats 1 and 2 turn up; a seat nobody takes
    // stays that way.
    if (init->heroList.size() < at) init->heroList.resize(at);
    init->heroList[at - 1] = std::move(info);
  }
  return init;
}

void IdleHelper::ResetMapData(core::GameAgentBase* agent, std::int32_t mapID, std::int32_t useWalSkinStyle) {
  IdleNode* node = Node(agent);
  if (!node || !node->initData) return;
  // A map id of 0 keeps the present map, while the wall skin below is written whatever its value.
  if (mapID > 0) node->initData->param1 = mapID;
  node->initData->wallSkinID = useWalSkinStyle;
  battle::BattleWorld* world = node->world;
  IdleManager* manager = IdleManager::Current();
  // The initial data has been changed by now even without a world. A start that is still loading
  // shares this same object, so the new values reach the world it builds.
  if (!world) return;
  // The world's map is refreshed before the map system restarts, so the system starts on the new
  // data.
  world->RefreshMapStyle(*node->initData);
  if (manager && manager->Systems()) manager->Systems()->RestartSystem<battle::IdleMapSystem>();
}

void IdleHelper::ResetMapRes(core::GameAgentBase* agent, const std::string& bgRes) {
  IdleNode* node = Node(agent);
  if (!node || !node->initData || !node->world) return;
  node->world->RefreshMapStyle(*node->initData);
  // Set after the style refresh, so that this picture is the last one written before the map
  // system restarts. It goes into the world alone and not into the initial data, so a world built
  // later does not carry it.
  node->world->map.TileRes = bgRes;
  IdleManager* manager = IdleManager::Current();
  if (manager && manager->Systems()) manager->Systems()->RestartSystem<battle::IdleMapSystem>();
}

void IdleHelper::Refresh() {
  IdleNode* node = Node(nullptr);
  const std::int32_t type = node ? node->GetBattleType(true) : BattleSection;
  // Any remembered type but the hard chapter is passed on as the normal one, which leaves a mode's
  // line-up battle. The zeros are placeholders: for a chapter type the map and skin are worked out
  // from the player's data or by a restart.
  Refresh(type == BattleHardSection ? BattleHardSection : BattleSection, 0, 0);
}

void IdleHelper::Refresh(std::int32_t battleType, std::int32_t mapID, std::int32_t wallSkin) {
  IdleNode* node = Node(nullptr);
  if (!node) return;
  // Taken before the new type is stored, since the choice between an update in place and a restart
  // depends on both.
  const std::int32_t previous = node->GetBattleType(false);
  node->SetBattleType(battleType);
  const bool chapterType = battleType == BattleSection || battleType == BattleHardSection;
  // Updates in place when the type is unchanged or the new one is no chapter; otherwise the
  // manager restarts. So 1 to 1 and 1 to 2 keep the world, while 1 to 7 and also 2 to 1 rebuild
  // it.
  if (battleType == previous || !chapterType) {
    // Relies on the type stored above: the seated heroes are looked up by the node's battle type.
    RefreshAllHero();
    // For a chapter type the caller's map and skin are replaced by the player's current ones; for
    // other types they are used as given.
    if (chapterType) {
      mapID = battleType == BattleHardSection ? GetHardMapID() : GetMapID();
      wallSkin = GetWallSkinID();
    }
    ResetMapData(nullptr, mapID, wallSkin);
    RefreshWallSkin(nullptr);
    return;
  }
  // A switch to the other chapter type builds the world for it anew.
  if (IdleManager* manager = IdleManager::Current()) manager->Restart();
}

// Compares the wanted line-up with the world seat by seat and touches only the seats that differ,
// so unchanged heroes keep their models and state.
void IdleHelper::RefreshAllHero() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  IdleNode* node = Node(agent);
  if (!node || !node->world) return;
  const std::int32_t type = node->GetBattleType(false);
  // One seated list for the whole walk; its records are held, since a mode's line-up may make
  // them for this call alone.
  const hero::HeroRecordList seated = hero::HomeHeroHelper::GetSeatedHeroes(*agent, type, 0);
  // Runs over the seats the client knows and not over the world's list, which may still be
  // shorter; GetHeroID and GetHeroSkin answer 0 past its end.
  for (std::int32_t seat = 1; seat <= config::ClientParameterTable::HeroSeatMaxID; ++seat) {
    const auto at = std::find_if(seated.begin(), seated.end(), [seat](const auto& h) { return h && h->Seat == seat; });
    const hero::HomeHeroHelper::HeroPtr hero = at == seated.end() ? nullptr : *at;
    const std::int32_t heroId = hero ? hero->HeroID : 0;
    const std::int32_t skin = hero ? hero->Skin() : 0;
    // Only the hero and the skin decide. A change of level or star alone does not rebuild the
    // seat, and a seat that is empty on both sides compares 0 with 0 and is skipped.
    if (heroId == GetHeroID(agent, seat) && skin == GetHeroSkin(agent, seat)) continue;
    // The old hero goes before the new one is created in the same entry. When no hero is wanted,
    // the seat just stays empty.
    if (GetHeroID(agent, seat) > 0) RemoveHero(agent, seat);
    if (hero) CreateHero(agent, hero.get(), seat);
  }
}

void IdleHelper::RefreshWallSkin(core::GameAgentBase* agent) {
  battle::BattleWorld* world = detail_IdleHelper::WorldOf(agent);
  if (!world) return;
  // The skin id is the player's current wall, not the one held in the initial data.
  const std::string res = battle::PlayerHelper::GetWallRes(*world, GetWallSkinID());
  // Without a resource name the present wall model stays as it is.
  if (res.empty()) return;
  battle::Actor& wall = world->player().actor;
  battle::ModelHelper::Create(*world, wall.model, res, wall.body);
  // Untagged, the wall stays shown when a pause hides the battle's models.
  if (wall.model.obj) wall.model.obj->SetTag(static_cast<std::int32_t>(view::ModelTag::None));
  battle::ModelHelper::PlayAnim(wall.model, "idle01", true, battle::AniMode::Force);
}

// Answers 0 for a missing world or a seat outside the list; RefreshAllHero reads that 0 as no
// hero.
std::int32_t IdleHelper::GetHeroID(core::GameAgentBase* agent, std::int32_t seat) {
  battle::BattleWorld* world = detail_IdleHelper::WorldOf(agent);
  if (!world || seat < 1 || seat > world->heroList.Count()) return 0;
  return world->heroList.Ref(seat - 1).heroId;
}

std::int32_t IdleHelper::GetHeroSkin(core::GameAgentBase* agent, std::int32_t seat) {
  battle::BattleWorld* world = detail_IdleHelper::WorldOf(agent);
  if (!world || seat < 1 || seat > world->heroList.Count()) return 0;
  return world->heroList.Ref(seat - 1).skin;
}

std::shared_ptr<battle::IModelObject> IdleHelper::GetHeroModel(core::GameAgentBase* agent, std::int32_t seat) {
  battle::BattleWorld* world = detail_IdleHelper::WorldOf(agent);
  if (!world || seat < 1 || seat > world->heroList.Count()) return nullptr;
  return world->heroList.Ref(seat - 1).actor.model.obj;
}

platform::Vector2 IdleHelper::GetHeroPos(core::GameAgentBase* agent, std::int32_t seat) {
  battle::BattleWorld* world = detail_IdleHelper::WorldOf(agent);
  return world ? battle::HeroHelper::GetHeroPos(*world, seat) : platform::Vector2{};
}

void IdleHelper::CreateHero(core::GameAgentBase* agent, const pbproto::HeroInfo* hero, std::int32_t seat) {
  IdleNode* node = Node(agent);
  battle::BattleWorld* world = node ? node->world : nullptr;
  if (!hero || hero->HeroID <= 0 || !world) return;
  // A hero whose own seat is also 0 is not placed and stops at the next check, before IdleSeat
  // would log a warning for it.
  if (seat == 0) seat = hero->Seat;
  if (seat < 1) return;
  const std::optional<std::int32_t> checked = detail_IdleHelper::IdleSeat(seat);
  if (!checked) return;
  seat = *checked;
  auto attribute = std::make_shared<battle::Attribute>();
  for (const pbproto::AttributeInfo& a : hero->Attributes) {
    // The type indexes the value array directly, so types without a slot are dropped here to keep
    // the write within bounds.
    if (battle::Attribute::HasSlot(a.Type)) attribute->values[static_cast<std::size_t>(a.Type)] = a.Value;
  }
  battle::BattleHeroInfo info = detail_IdleHelper::HeroEntry(*hero, hero::HomeHeroHelper::GetGrade(*hero));
  info.attribute = attribute;
  // The list only grows: with 2 entries and seat 5 it is enlarged to 5, and the hero goes to index
  // 4.
  if (world->heroList.Count() < seat) world->heroList.Enlarge(seat);
  battle::HeroHelper::CreateHero(*world, seat - 1, info, attribute);
  // Not awaited: the hero is in the world at once and its skills follow in a later frame.
  DelayInitSkill(world, hero->HeroID).Forget();
  // SetGamePause skips a repeated request while this flag is set. Clearing it lets the next pause
  // request through, so that it can also take in the model created here.
  node->disrenderIfPause = false;
}

void IdleHelper::RemoveHero(core::GameAgentBase* agent, std::int32_t seat) {
  battle::BattleWorld* world = detail_IdleHelper::WorldOf(agent);
  if (!world || seat < 1 || seat > world->heroList.Count()) return;
  // The entry stays in the list, emptied.
  battle::HeroEntity::Reset(world->heroList.Ref(seat - 1));
}

void IdleHelper::RemoveAllHero() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  battle::BattleWorld* world = detail_IdleHelper::WorldOf(agent);
  if (!world) return;
  // RemoveHero empties entries without shortening the list, so the count stays put during the
  // walk.
  for (std::int32_t seat = 1; seat <= world->heroList.Count(); ++seat) RemoveHero(agent, seat);
  RefreshWallSkin(agent);
}

void IdleHelper::SetGameVisible(core::GameAgentBase* agent, IdleVisibleTag visibleTag, bool visible) {
  if (IdleNode* node = Node(agent)) node->SetGameVisible(visibleTag, visible);
}

void IdleHelper::SetGamePause(core::GameAgentBase* agent, bool pause, bool disrenderIfPause) {
  IdleNode* node = Node(agent);
  if (!node) return;
  // A repeat is skipped only if the last request carried the hide flag. After pause with hiding,
  // another pause does nothing; after pause without hiding, a second one is applied again, which
  // is how a later request can still hide the models.
  if (pause == node->isPause && node->disrenderIfPause) return;
  node->isPause = pause;
  node->disrenderIfPause = disrenderIfPause;
  // The request is already stored in the node at this point, so one made before the world exists
  // is not lost: the start of the world applies it.
  if (!node->world) return;
  node->world->SetGamePause(pause);
  view::IModelObjectFactory* models = view::ModelObjectManager::GetInstance();
  if (!models) return;
  const auto battleTag = static_cast<std::int32_t>(view::ModelTag::Battle);
  // Resuming shows the battle models whatever the hide flag says. A pause without the flag leaves
  // their rendering as it is and does not bring hidden ones back.
  if (!pause) {
    models->SetObjectRender(battleTag, true);
  } else if (disrenderIfPause) {
    models->SetObjectRender(battleTag, false);
  }
}

void IdleHelper::SetCameraIndex(core::GameAgentBase* agent, std::int32_t index) {
  battle::BattleWorld* world = detail_IdleHelper::WorldOf(agent);
  if (world && world->camera) world->camera->cameraIndex = index;
}

void IdleHelper::RemoveEnemyAndBullets(core::GameAgentBase* agent) {
  battle::BattleWorld* world = detail_IdleHelper::WorldOf(agent);
  if (!world) {
    core::Log::Info("$[world==null]");
    return;
  }
  // Bullets of both sides and the pets go along with the enemies; the hero list is left alone.
  world->enemyList.Clear();
  world->enemyBulletList.Clear();
  world->heroBulletList.Clear();
  world->petList.Clear();
}

void IdleHelper::SetCollectorVisible(core::GameAgentBase* agent, bool visible) {
  battle::BattleWorld* world = detail_IdleHelper::WorldOf(agent);
  if (!world) {
    core::Log::Info("$[world==null]");
    return;
  }
  battle::ModelHelper::SetVisible(world->collectActor.model, visible);
  // Hiding the collector also discards what lies in the collection list, and showing it again does
  // not bring that back.
  if (!visible) world->collectionList.Clear();
}

// The raw world pointer is good only up to the first wait; from there on the world is reached
// through the reference taken from it here.
platform::Task<> IdleHelper::DelayInitSkill(battle::BattleWorld* world, std::int32_t heroID) {
  // A restart may build the next world where this one stood: the address alone cannot tell them apart.
  const battle::WorldRef seated(world);
  // Each override in graphSource stands on its own: one can be set while the other keeps its
  // default.
  data::BundleFilesManager& files = graphSource.files ? *graphSource.files : data::BundleFilesManager::Instance();
  if (files.UseBin()) {
    // The asynchronous load: a web package fetches the bundle from the asset host.
    battle::IGraphBundleSource& assets = graphSource.assets ? *graphSource.assets : modes::BattleSceneLoad::PackageSource();
    co_await battle::FSMBundleHelper::LoadHeroFSM(heroID, files, assets);
  }
  // Waits even when no bundle was loaded, so the skills never start inside the CreateHero call
  // that asked for them.
  co_await platform::Yield();
  // The world may have gone with the scene in the meantime.
  IdleNode* node = Node(nullptr);
  battle::BattleWorld* live = seated.Get();
  // Two separate questions: whether the world this hero was created in still exists, and whether
  // it is still the one the node runs. If either fails the skills are dropped, since they must not
  // be set up in a successor world.
  if (!node || !live || node->world != live) co_return;
  battle::HeroHelper::InitHeroSkills(*live, heroID, nullptr);
}

}  // namespace home
