#include "DemoScript.h"
#include "DemoScriptSteps.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activity/ActivitySystemFuncList.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/events/Day7RankCells.h"
#include "activity/ads/AdPopups.h"
#include "activity/events/Day7RankDialog.h"
#include "config/SevenRankGift.h"
#include "config/Temple.h"
#include "widget/UnitConsumeAsset.h"
#include "activity/ActivityTemplateTabWidget.h"
#include "activity/QuestTemplate.h"
#include "activity/RankTemplate.h"
#include "activity/pages/ShopTemplate.h"
#include "activity/travel/BoardWidgets.h"
#include "activity/travel/TravelCompanionDialogs.h"
#include "activity/travel/TravelDialog.h"
#include "activity/travel/TravelEventDialogs.h"
#include "companion/beauty/BeautyEncounterDialogs.h"
#include "companion/travel/TravelData.h"
#include "home/GetRewardDialog.h"
#include "activity/adventure/team/BambooSwordDialog.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/board/dice/MillionaireData.h"
#include "activity/board/dice/MillionaireDialog.h"
#include "activity/board/dice/MillionaireHero.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ActivitySystemUnlockTable.h"
#include "activity/draws/ActivityButterflyDreamTreeDialog.h"
#include "activity/draws/GachaAwardDialog.h"
#include "activity/events/BonusTabWidget.h"
#include "activity/events/MonthSignInDialog.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "battle/core/StatsData.h"
#include "battle/core/TimeHelper.h"
#include "battleui/AutoBattleDialog.h"
#include "battleui/BattleDialog.h"
#include "battleui/BattleHudDialog.h"
#include "battleui/BattlePanels.h"
#include "battleui/BattleWidgets.h"
#include "battleui/SkillBuildPanel.h"
#include "battleui/SkillListPanel.h"
#include "battleui/TowerSkillBuildPanel.h"
#include "battleui/GameOverDialog.h"
#include "camp/base/SLBDialog.h"
#include "camp/base/SlgBuildingCoachDialog.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/parts/PartCells.h"
#include "camp/parts/PartCompose.h"
#include "camp/parts/PartComposeDialogs.h"
#include "camp/parts/SlgPart.h"
#include "home/building/BuildingDetailDialog.h"
#include "home/building/BuildingHelper.h"
#include "gear/gems/ui/GemDialog.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "gear/gems/ui/UnitGemStrong.h"
#include "home/housekeeper/HouseKeeperCoachItems.h"
#include "home/housekeeper/HouseKeeperCoachWidgets.h"
#include "home/housekeeper/HouseKeeperDialog.h"
#include "home/housekeeper/HouseKeeperRoleDialog.h"
#include "home/housekeeper/HouseKeeperOptionItems.h"
#include "home/housekeeper/HouseKeeperShopItem.h"
#include "camp/base/SLBHUDItem.h"
#include "camp/base/SLBHudPanel.h"
#include "camp/base/SlgCampHuds.h"
#include "camp/scene/SLBManager.h"
#include "data/params/CampScene.h"
#include "camp/scene/RectClickableObject.h"
#include "view/hud/CAtlasMng.h"
#include "view/hud/HudNumberRenderer.h"
#include "view/hud/HudSerialize.h"
#include "view/scene/CameraExtensions.h"
#include "platform/engine/Input.h"
#include "platform/engine/Material.h"
#include "platform/engine/Screen.h"
#include "platform/uitk/Controller.h"
#include "camp/scene/SLBWorld.h"
#include "clan/ClanRankAward.h"
#include "commerce/BagDialog.h"
#include "commerce/BuyCommonDialogs.h"
#include "commerce/GachaScreens.h"
#include "commerce/SignInData.h"
#include "commerce/TenGoodsDialog.h"
#include "config/ActivitySeason.h"
#include "config/ActivityShop.h"
#include "config/Accessory.h"
#include "config/AccessoryTable.h"
#include "config/SystemUnlock.h"
#include "config/TravelEvent.h"
#include "config/TravelEventTable.h"
#include "contest/arena/ArenaChallengeListDialog.h"
#include "contest/arena/ArenaData.h"
#include "contest/arena/ArenaDialog.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/ActivityDraws.h"
#include "data/params/AppsClient.h"
#include "data/params/Login.h"
#include "data/params/MinigameGridroom.h"
#include "data/params/MinigameLogic.h"
#include "data/params/ModesLineup.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/EquipDetailDialog.h"
#include "gear/equipment/ui/EquipEnchantmentDialog.h"
#include "gear/equipment/ui/EquipForgeDialog.h"
#include "gear/equipment/ui/EquipTabWidget.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "config/QuestTable.h"
#include "config/MiniGame75CardProp.h"
#include "config/MiniGame75CardPropTable.h"
#include "config/MiniGameAward.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/ui/QuestDialog.h"
#include "quest/ui/QuestItem.h"
#include "quest/ui/TempleAchieveDialog.h"
#include "modes/temple/TempleData.h"
#include "modes/temple/TempleDialog.h"
#include "social/friends/FriendInviteDialog.h"
#include "view/audio/AudioHelper.h"
#include "view/audio/EngineAudioPlayer.h"
#include "net/messages/slgmark.pb.h"
#include "worldmap/model/SlgMarkData.h"
#include "mapscreens/SlgMarkListDialog.h"
#include "game/GmServices.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/ui/HeroAltarDialog.h"
#include "hero/ui/HeroBreakDialog.h"
#include "hero/ui/HeroGradeUpDialog.h"
#include "hero/ui/HeroSelectDialog.h"
#include "hero/ui/HeroBagDialog1.h"
#include "hero/ui/HeroSelectDialog.h"
#include "hero/ui/HeroDetailTabWidget.h"
#include "hero/ui/HeroDialog.h"
#include "hero/ui/HeroStarUpDialog.h"
#include "hero/ui/RoleUpStarResultDialog.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "hero/ui/UpgradePage.h"
#include "home/HomeServices.h"
#include "home/HomeTabWidget.h"
#include "home/ui/WorldDialog.h"
#include "gear/gems/GemHelper.h"
#include "hero/ui/HeroStats.h"
#include "hero/ui/HeroSkinLoader.h"
#include "hero/ui/HeroInfoDialog.h"
#include "social/profile/PlayerInfoDialog.h"
#include "data/params/WorldmapScreens.h"
#include "config/SystemUnlockID.h"
#include "data/params/SubMessageKey_1.h"
#include "player/UserLocalStorageHelper.h"
#include "modes/lineup/BattleExperienceDialog.h"
#include "modes/AssistNavDialog.h"
#include "modes/dungeon/DailyDungeonData.h"
#include "modes/dungeon/DailyDungeonDialog.h"
#include "modes/battle/BattleSkipDialog.h"
#include "modes/lineup/ModeGroupDialogs.h"
#include "modes/tower/TowerDialog.h"
#include "modes/tower/TowerHelper.h"
#include "core/ServerNumber.h"
#include "modes/lineup/SlgGroupDialog.h"
#include "home/MainDialog.h"
#include "home/building/BuildConfirmDialog.h"
#include "home/idle/IdleNode.h"
#include "home/idle/TrainingData.h"
#include "home/idle/TrainingDialog.h"
#include "item/FragmentCells.h"
#include "item/ItemSourceDialog.h"
#include "item/PropsUseDialog.h"
#include "item/UnitItem.h"
#include "item/ItemBubble.h"
#include "item/ItemDetailTipDialog.h"
#include "item/ItemData.h"
#include "item/ItemServices.h"
#include "item/ItemUseDialog.h"
#include "login/LoginDialog.h"
#include "login/LoginServices.h"
#include "login/SelectServerDialog.h"
#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameData.h"
#include "minigame/framework/MiniGameEntrance.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/framework/MiniGameTemplateDialog.h"
#include "minigame/gridroom/EvilScreens.h"
#include "minigame/gridroom/EvilWorld.h"
#include "minigame/gridroom/Joystick.h"
#include "widget/TimeFields.h"
#include "minigame/arcade/bricks/MiniGame41Dialog.h"
#include "minigame/boards/MiniGame63Dialog.h"
#include "minigame/arcade/bricks/MiniGame41Dialog.h"
#include "minigame/arcade/kitchen/MiniGame38Dialog.h"
#include "minigame/arcade/ricochet/MiniGame69Dialog.h"
#include "minigame/arcade/kitchen/MiniGame38Pot.h"
#include "minigame/arcade/kitchen/MiniGame38Tools.h"
#include "minigame/connect/MiniGame67Dialog.h"
#include "minigame/connect/MiniGame67Logic.h"
#include "minigame/merge/MiniGame1Dialog.h"
#include "minigame/merge/MiniGame1Units.h"
#include "minigame/mg75/MiniGame75Cards.h"
#include "minigame/mg75/MiniGame75ChooseDialog.h"
#include "minigame/mg75/MiniGame75Dialog.h"
#include "minigame/mg75/MiniGame75Helper.h"
#include "minigame/mg75/MiniGame75Hero.h"
#include "minigame/puzzles/TapPuzzleDialogs.h"
#include "minigame/shooters/MiniGame77Dialog.h"
#include "minigame/shooters/MiniGame77Units.h"
#include "minigame/turrets/MiniGame64Dialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Touches.h"
#include "player/PlayerData.h"
#include "ui/UIHelper.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "game/DialogRegistry.h"
#include "game/GmServices.h"
#include "game/sweep/DataGaps.h"
#include "game/sweep/MiniGameSweep.h"
#include "game/sweep/ScreenSweep.h"
#include "game/sweep/TapSweep.h"
#include "net/messages/enums.pb.h"
#include "view/model/SpriteHelper.h"
#include "view/model/SpriteAnim.h"
#include "view/model/WorldBar.h"
#include "view/model/SpineSpriteObject.h"
#include "view/render/EffectComponents.h"
#include "view/scene/SceneHelper.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/GameObject.h"
#include "home/HomeTabWidget.h"
#include "social/chat/ChatDialog.h"
#include "social/mail/MailScreens.h"
#include "contest/arena/ArenaChallengeListDialog.h"
#include "contest/arena/ArenaData.h"
#include "contest/arena/ArenaDialog.h"
#include "quest/MsgDialog.h"
#include "quest/NoticeDialog.h"
#include "home/MainDialog.h"
#include "home/idle/TrainingData.h"
#include "home/idle/TrainingDialog.h"
#include "home/idle/IdleNode.h"
#include "login/LoginDialog.h"
#include "login/SelectServerDialog.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/chapter/ChapterHelper.h"
#include "player/AdditionData.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "net/messages/enums.pb.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/SceneManager.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerData.h"
#include "quest/NoticeDialog.h"
#include "quest/guide/GuideStrong.h"
#include "quest/guide/GuideUIData.h"
#include "quest/guide/GuideUIHelper.h"
#include "replay/ui/CombatDialog.h"
#include "replay/ui/CombatGameOverDialog.h"
#include "replay/ui/CombatStatDialog.h"
#include "social/chat/ChatDialog.h"
#include "social/mail/MailScreens.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SysFuncHelper.h"
#include "view/model/SpriteHelper.h"
#include "view/scene/SceneHelper.h"
#include "view/scene/AssetHelper.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"
#include "mapscreens/SlgTileDetailDialog.h"
#include "mapscreens/SlgWorldDialog.h"
#include "mapscreens/TileDetailCampPanels.h"
#include "mapscreens/TileDetailCastlePanel.h"
#include "mapscreens/TileDetailUnitPanels.h"
#include "net/messages/SlgUnitViews.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/SlgEntities.h"

namespace client {

namespace detail_DemoScript {
// The client carries no art: a plain stand-in texture under `name`, an atlas of the given sprites
// when there are any; nothing for an empty or already registered name.
void RegisterStandInTexture(const std::string& name, int width, int height, std::vector<std::string> sprites = {}) {
  platform::AssetManager& assets = platform::AssetManager::Current();
  if (name.empty() || assets.IsRegistered(name)) return;
  auto texture = std::make_shared<platform::Texture>(name, width, height);
  if (sprites.empty()) {
    assets.RegisterAsset(name, std::move(texture));
  } else {
    assets.RegisterAtlas(name, std::move(texture), std::move(sprites));
  }
}

// A wait's bound, on both clocks: a minute of real time and a minute of frames at the main
// screen's pace (30 a second).
constexpr double kWaitSeconds = 60.0;
constexpr int kWaitFrames = 1800;

// Gives up once the wait has lasted its bound on both clocks, so that a stuck run ends with a
// clear line (how long it waited, and `detail` when given). The work the client does frame by
// frame (the feature entries load one a frame) needs the same frames however slowly a busy
// machine steps them, and a peer's answer still gets its real minute when frames are quick.
platform::Task<bool> WaitFor(const std::function<bool()>& done, const char* what,
                             std::function<std::string()> detail = {}) {
  const double start = platform::Time::RealtimeSinceStartupAsDouble();
  const int firstFrame = platform::Time::FrameCount();
  while (!done()) {
    const double seconds = platform::Time::RealtimeSinceStartupAsDouble() - start;
    const int frames = platform::Time::FrameCount() - firstFrame;
    if (seconds > kWaitSeconds && frames > kWaitFrames) {
      core::Log::Error(std::string("[Demo] gave up waiting for ") + what + " after " + std::to_string(frames) +
                       " frames and " + std::to_string(static_cast<int>(seconds)) + " s" +
                       (detail ? ": " + detail() : std::string()));
      co_return false;
    }
    co_await platform::Yield();
  }
  co_return true;
}

template <class T>
std::shared_ptr<T> Visible(const char* name) {
  return DemoScript::Visible<T>(name);
}

// Waits until the dialog `name` is visible and `ready` holds for it, then gives it its first
// redraws; null (with the wait's Error line) when it never does.
template <class T, class Ready>
platform::Task<std::shared_ptr<T>> WaitVisible(const char* name, const char* what, Ready ready) {
  std::shared_ptr<T> dialog;
  const auto shown = [&] {
    dialog = Visible<T>(name);
    return dialog && ready(*dialog);
  };
  if (!co_await WaitFor(shown, what)) co_return nullptr;
  for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
  co_return dialog;
}
template <class T>
platform::Task<std::shared_ptr<T>> WaitVisible(const char* name, const char* what) {
  return WaitVisible<T>(name, what, [](const T&) { return true; });
}

bool TapControl(platform::GObject* control, const char* what) {
  const bool taken = control && control->FireClick();
  core::Log::Info(std::string("[Demo] tap ") + what + (taken ? "" : " (not taken)"));
  return taken;
}

int ItemCellsShowing(platform::GList* list) {
  int shown = 0;
  for (int i = 0; list && i < list->NumChildren(); ++i) {
    auto* cell = dynamic_cast<item::UnitItem*>(list->GetChildAt(i));
    if (cell && cell->itemId != 0) ++shown;
  }
  return shown;
}

bool Click(platform::GObject* control, const char* what) {
  auto* button = dynamic_cast<platform::GButton*>(control);
  const bool clicked = button && button->FireClick();
  core::Log::Info(std::string("[Demo] tap ") + what + (clicked ? "" : " (not taken)"));
  return clicked;
}

// Waits until the main screen is back with none of the dialogs `gone` left open (and `also` holds,
// when given), then logs "[Demo] back home from <from>" with the dialog stack. The wait's name is
// "the main screen after <after>" (after: `from` when empty).
platform::Task<bool> WaitHome(std::vector<std::string> gone, std::string from, std::function<bool()> also = {},
                              std::string after = {}) {
  auto home = [&] {
    if (!Visible<home::MainDialog>("MainDialog")) return false;
    for (const std::string& name : gone) {
      if (ui::UIDialogManager::Instance().GetDialog(name)) return false;
    }
    return !also || also();
  };
  const std::string what = "the main screen after " + (after.empty() ? from : after);
  if (!co_await WaitFor(home, what.c_str())) co_return false;
  core::Log::Info("[Demo] back home from " + from + "; dialog stack:" + DemoScript::DialogStack());
  co_return true;
}

widget::SysFuncButton* WorldEntry(home::WorldDialog& world, config::SystemUnlockID id) {
  for (widget::SysFuncButton* button : {world._funcBtn1, world._funcBtn2, world._funcBtn3, world._funcBtn4, world._funcBtn5,
                                        world._funcBtn6, world._funcBtn7, world._funcBtn8}) {
    if (button && button->SysID == id) return button;
  }
  return nullptr;
}

bool LeaveWorldScreen(home::WorldDialog& world) {
  // The world screen stays on its own stack under the main tab's: closed as the assist loops
  // close theirs.
  world.Close();
  auto bar = DemoScript::Visible<home::HomeTabWidget>("HomeTabWidget");
  return Click(bar ? bar->mainBtn : nullptr, "the main tab");
}

// The client carries no art: the world map's two ground layers and its march-line strip get
// plain stand-in textures (read once the map is entered).
void RegisterWorldStandIns() {
  for (const std::string& texture : {data::ClientParameterFields::SlgDetailBackgroundRes,
                                     data::ClientParameterFields::SlgOverviewBackgroundRes, std::string("mat_slgline")}) {
    RegisterStandInTexture(texture, 192, 64);
  }
}

// The battle's floating numbers: the HUD sprites' index ("assets_all": ten digits, the signs, the
// dot, a head and a unit mark, cut from the "hud_atlas" texture) and the style table with one
// style for each kind of number the battle shows (the damage kinds 0 to 3, critical 4, miss 5,
// heal 6, shield 7, and the wall's damage and heal, 8 and 9): each rises from its place (the
// critical hit stays at its place, the miss at a fixed height) and fades in a second.
void RegisterStandInHudNumbers() {
  platform::AssetManager& assets = platform::AssetManager::Current();
  constexpr std::int32_t kDigit0 = 1, kMinus = 11, kPlus = 12, kDot = 13, kHead = 14, kUnit = 15;
  if (!assets.IsRegistered("assets_all")) {
    view::CAtlasMng index;
    view::UITexAtlas atlas;
    atlas.m_szAtlasName = "hud_atlas";
    atlas.m_szTexName = "hud_atlas";
    atlas.m_nAtlasID = 1;
    atlas.m_nTexWidth = 256;
    atlas.m_nTexHeight = 64;
    index.TexAtlas().set("hud_atlas", atlas);
    // The heads and units on a second atlas, as the numbers' art spans more than one: a number
    // with a head or a unit draws through two meshes.
    view::UITexAtlas marks = atlas;
    marks.m_szAtlasName = "hud_marks";
    marks.m_szTexName = "hud_marks";
    marks.m_nAtlasID = 2;
    index.TexAtlas().set("hud_marks", marks);
    auto sprite = [&](std::int32_t id, const std::string& name, view::HudRect outer, const char* atlasName = "hud_atlas") {
      view::UISpriteInfo info;
      info.name = name;
      info.outer = outer;
      info.inner = outer;
      info.m_nNameID = id;
      info.m_szAtlasName = atlasName;
      index.AllSprite().set(name, info);
    };
    for (int d = 0; d < 10; ++d) {
      const float x = 16.0f * static_cast<float>(d);
      sprite(kDigit0 + d, "num_" + std::to_string(d), {x, 0.0f, x + 16.0f, 24.0f});
    }
    sprite(kMinus, "minus", {160, 0, 172, 6});
    sprite(kPlus, "plus", {172, 0, 184, 12});
    sprite(kDot, "dot", {184, 0, 190, 6});
    sprite(kHead, "head", {0, 24, 24, 48}, "hud_marks");
    sprite(kUnit, "unit", {24, 24, 40, 48}, "hud_marks");
    view::CSerialize ar(view::SerializeType::write, nullptr, 0);
    index.Serialize(ar);
    const auto bytes = ar.Bytes();
    assets.RegisterText("assets_all", std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  if (!assets.IsRegistered("hud_atlas")) assets.RegisterAsset("hud_atlas", std::make_shared<platform::Texture>("hud_atlas", 256, 64));
  if (!assets.IsRegistered("hud_marks")) assets.RegisterAsset("hud_marks", std::make_shared<platform::Texture>("hud_marks", 256, 64));
  if (!assets.IsRegistered(view::HudNumberRenderer::kStyleTableAddress)) {
    auto table = std::make_shared<view::HudFloatSetting>(view::HudNumberRenderer::kStyleTableAddress);
    for (int type = 0; type < 10; ++type) {
      auto cell = std::make_shared<view::HudFloatSettingCell>();
      cell->spriteGap = 1;
      // The second and third damage kinds and the heal line up beside their place, the critical
      // hit to its right, where it stays.
      cell->alignType = type == 1 || type == 6 ? view::HUDAlignType::AlignLeft
                        : type == 2 || type == 4 ? view::HUDAlignType::AlignRight
                                                 : view::HUDAlignType::AlignCenter;
      cell->animSetting.duration = 1.0f;
      cell->animSetting.alphaCurve = view::HudCurve::Linear(0.5f, 1.0f, 1.0f, 0.0f);
      cell->animSetting.scaleCurve = view::HudCurve::Linear(0.0f, 1.4f, 0.2f, 1.0f);
      cell->animSetting.moveType = type == 5 ? view::MoveType::Fixed : type == 4 ? view::MoveType::None : view::MoveType::RandomUp;
      cell->animSetting.fixedOffset = {0.0f, 30.0f};
      cell->animSetting.minDistance = 20;
      cell->animSetting.maxDistance = 40;
      cell->animSetting.moveCurve = view::HudCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
      cell->headIdList = {kHead};
      cell->minusId = kMinus;
      cell->plusId = type == 6 || type == 9 ? kPlus : 0;  // the heals
      for (int d = 0; d < 10; ++d) cell->numberIdList.push_back(kDigit0 + d);
      cell->dotId = kDot;
      cell->unitId = {kUnit};
      table->cells.push_back(std::move(cell));
    }
    assets.RegisterAsset(view::HudNumberRenderer::kStyleTableAddress, std::move(table));
  }
}

// The world driver has left the world (after the world screen closed).
bool OutOfTheWorld() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && !agent->Get<worldmap::SlgWorldDriver>().IsEntered();
}
// The client carries no art: the sprite configuration of the asset package gets a stand-in that
// draws every unit with one plain frame and the arrow's flight (its Anim row "walk") with two in
// turn (units without actions of their own use the default unit),
// and the base scene's cloud models and the sample home building's and camp city's models get empty
// stand-in objects;
// the skeletons, clips and backgrounds the data and the screens name by address get stand-ins too.
void RegisterStandInArt() {
  platform::AssetManager& assets = platform::AssetManager::Current();
  if (!assets.IsRegistered("SpriteConfig")) {
    const std::string atlas = "demo_units";
    RegisterStandInTexture(atlas, 64, 64, {"unit_0", "unit_1"});
    auto config = std::make_shared<view::SpriteConfig>();
    // An action of `unit` drawn with the first `frames` sprites of the atlas in turn.
    auto action = [&](std::string unit, std::string name, int frames) {
      view::SpriteSeqAction a;
      a.unit = std::move(unit);
      a.action = std::move(name);
      for (int i = 0; i < frames; ++i) a.frameCells.push_back(view::SpriteSeqFrame{"unit_" + std::to_string(i), atlas, i});
      config->actions.push_back(std::move(a));
    };
    action(view::SpriteHelper::DEFAULT_RES, config->defaultActionName, 1);
    action("arrow", config->default2ActionName, 2);
    // The arrow's hit (its bullet's and its burn's effect "arrow_fx") flashes in two frames; with
    // no Anim row, its length is the default second.
    action("arrow_fx", config->defaultActionName, 2);
    assets.RegisterAsset("SpriteConfig", config);
  }
  // The shader variants the login screen warms up.
  if (!assets.IsRegistered(view::AssetHelper::kShaderCollection)) {
    assets.RegisterAsset(view::AssetHelper::kShaderCollection,
                         std::make_shared<platform::ShaderVariantCollection>(view::AssetHelper::kShaderCollection, 8));
  }
  // The grid room's skeleton models (its players and boss on the match and its screens) and the
  // ground of its scene.
  for (const char* skeleton : {"game_daoshi_SkeletonData", "game_boss01_SkeletonData"}) {
    if (!assets.IsRegistered(skeleton)) {
      assets.RegisterText(skeleton, R"({"bones": [{"name": "root"}], "skins": ["default", "y", "b", "p"],
          "animations": {"Idle": {"duration": 1}, "idle": {"duration": 1}, "idle02_": {"duration": 1},
                         "attack": {"duration": 1}, "relax": {"duration": 1}, "move": {"duration": 1}}})");
    }
  }
  // The millionaire board's three dice (the sample dice items 1 to 3), rolled to a face 1 to 6.
  for (const char* skeleton : {"item_wood_SkeletonData", "item_silver_SkeletonData", "item_gold_SkeletonData"}) {
    if (!assets.IsRegistered(skeleton)) {
      assets.RegisterText(skeleton, R"({"bones": [{"name": "root"}], "skins": ["default"],
          "animations": {"idle01": {"duration": 1}, "idle02": {"duration": 1}, "idle03": {"duration": 1},
                         "idle04": {"duration": 1}, "idle05": {"duration": 1}, "idle06": {"duration": 1}}})");
    }
  }
  // The season hub's model (the built-in default of the seasons' HomePageModel).
  if (!assets.IsRegistered("item_chunjiezhuye01_SkeletonData")) {
    assets.RegisterText("item_chunjiezhuye01_SkeletonData", R"({"bones": [{"name": "root"}], "skins": ["default"],
        "animations": {"appear": {"duration": 1}, "idle": {"duration": 1}, "show": {"duration": 1}, "hide": {"duration": 1}}})");
  }
  // The celebration box's model (the sample's CelebrationSpine), closed, opening and open.
  if (!assets.IsRegistered("item_celebrationbox_SkeletonData")) {
    assets.RegisterText("item_celebrationbox_SkeletonData", R"({"bones": [{"name": "root"}], "skins": ["default"],
        "animations": {"closed": {"duration": 1}, "open": {"duration": 2}, "opened": {"duration": 1}}})");
  }
  // The draw reveal's one- and ten-draw sounds, and the sliding merge game's merge sound.
  for (const std::string& sound : {data::ClientParameterFields::SoundDrawOne, data::ClientParameterFields::SoundDrawTen,
                                   data::ClientParameterFields::MiniGame16MergeSound}) {
    if (!sound.empty() && !assets.IsRegistered(sound)) assets.RegisterAsset(sound, std::make_shared<platform::AudioClip>(sound, 1.0f));
  }
  // The dream trees' draw sounds (their activity parameters' defaults), the lucky wheel's step,
  // the Ember Coat skin's tap voices (its `Skin` row's ShowModel3Sound) and the battle result's
  // victory and defeat sounds (the client parameters' addresses, before their volume factors).
  for (const char* sound : {"uisnd_butterfly", "uisnd_yinghe_oneDraw", "uisnd_yinghe_fiveDraw", "uisnd_shpp_oneDraw",
                            "uisnd_shpp_fiveDraw", "uisnd_draw_whell", "uisnd_skin701_a", "uisnd_skin701_b",
                            "uisnd_victory", "uisnd_failed"}) {
    if (!assets.IsRegistered(sound)) assets.RegisterAsset(sound, std::make_shared<platform::AudioClip>(sound, 1.0f));
  }
  // The sound pairs' clips and tunes, played by name on the game's buttons.
  for (const auto* clips : {&minigame::MiniGame63Dialog::leftAudios, &minigame::MiniGame63Dialog::rightAudios}) {
    for (const char* clip : *clips) {
      if (!assets.IsRegistered(clip)) assets.RegisterAsset(clip, std::make_shared<platform::AudioClip>(clip, 2.0f));
    }
  }
  // The chain shooter's shot and hit sounds (game 75's hero fires once its model is placed).
  {
    const minigame::MiniGame75Helper& mg75 = minigame::MiniGame75Helper::Get();
    std::vector<std::string> sounds = {mg75.gunShootSound, mg75.bulletShootSound};
    for (const auto& [skill, sound] : mg75.weaponHitSounds) sounds.push_back(sound);
    for (const std::string& sound : sounds) {
      if (!sound.empty() && !assets.IsRegistered(sound)) assets.RegisterAsset(sound, std::make_shared<platform::AudioClip>(sound, 1.0f));
    }
  }
  RegisterStandInTexture(data::ClientParameterFields::EvilBackgroundRes, 256, 256);
  // The grid room's music, and the home music played by its name when the home scene starts.
  for (const std::string& music : {data::ClientParameterFields::EvilBgm, data::ClientParameterFields::HomeBgm}) {
    if (!music.empty() && !assets.IsRegistered(music)) assets.RegisterAsset(music, std::make_shared<platform::AudioClip>(music, 60.0f));
  }
  // The merge defence's settings: three waves of three monsters, a minute each, gold for the
  // first heroes within seconds; the heroes' reach covers the monsters' route from every seat of
  // the board (the seats stand 400 to 800 points below the route's lower side).
  if (!assets.IsRegistered(minigame::GameSetting::kAddress)) {
    auto setting = std::make_shared<minigame::GameSetting>();
    setting->monsSpawnCD = 1;
    setting->numOfMonsterInEachWave = 3;
    setting->totalNumWave = 3;
    setting->limitTime = 60;
    setting->goldProduceNum = 5;
    setting->goldCDSecond = 1;
    setting->commonMonster.HP = 10;
    setting->bossMonster.HP = 30;
    setting->heroCost = {5, 10, 15};
    setting->heroAtkList = {2, 4, 8};
    setting->heroMaxAtkRange = 900;
    assets.RegisterAsset(minigame::GameSetting::kAddress, setting);
  }
  // The battle's dummy actor and monster death effect that the client parameters name by default
  // ("M:vfx_empty", "M:vfx_monster_die") are templates, and so are the main screen's effect as it
  // turns to the elite chapters, and the dream trees' draw effects
  // (the butterfly, galaxy, fish and archer trees' lock, fight and hit effects), the effect of a
  // filled artifact-contract position, the balloons behind and before a drawn totem, the camp's
  // building-finished effect, the card board's flip, grand prize and line effects, and the spring
  // monster's figure ("SP:monster0304", a model the monster hunt's page loads).
  for (const char* model : {"vfx_empty", "vfx_monster_die",
                            "vfx_ui_zhuxian_elite", "vfx_ui_shpp_a", "vfx_ui_shpp_b", "vfx_ui_shpp_c", "vfx_ui_shpp_d",
                            "vfx_ui_shpp_f", "vfx_ui_shpp_g", "vfx_ui_space_chouka_a", "vfx_ui_space_chouka_b",
                            "vfx_ui_space_chouka_c", "vfx_ui_nini_shejisai_a", "vfx_ui_nini_shejisai_b",
                            "vfx_ui_nini_shejisai_c", "vfx_ui_nini_shejisai_e", "vfx_ui_nini_shejisai_f",
                            "vfx_ui_luojianjinghong_c", "vfx_ui_luojianjinghong_d", "vfx_ui_xiangqian",
                            "vfx_ui_balloon_golden_back", "vfx_ui_balloon_golden_front", "vfx_ui_balloon_red_back",
                            "vfx_ui_balloon_red_front", "vfx_ui_camp_construction", "vfx_ui_cj_fanfanle01",
                            "vfx_ui_cj_fanfanle02", "vfx_ui_cj_fanfanle03", "monster0304", "vfx_ui_glacier_buff_gain",
                            "vfx_ui_glacier_ice_back", "vfx_ui_glacier_ice_front"}) {
    if (!assets.IsRegistered(model)) {
      assets.RegisterTemplate(model, [](platform::GameObject& root) { root.AddComponent<platform::SpriteRenderer>(); });
    }
  }
  // The world map's effect over a camp whose defence is recovering (the client parameters'
  // "m:vfx_ui_slg_duizhan_battle") is a template as well.
  if (!assets.IsRegistered("vfx_ui_slg_duizhan_battle")) {
    assets.RegisterTemplate("vfx_ui_slg_duizhan_battle",
                            [](platform::GameObject& root) { root.AddComponent<platform::SpriteRenderer>(); });
  }
  // The skeletons the sample tables name ("SP:hero07") and those the screens name themselves: one
  // bone and the actions the screens play, so that every figure loads (the dice of the trade and
  // travel boards show their points as "idle01" to "idle06"; the housekeeper, dragged across the
  // main screen, plays "shift_loop" while held, "shift_fly" and "shift_end" as she lands).
  const std::string skeleton =
      R"({"bones": [{"name": "root"}], "skins": ["default"], "animations": {"idle": {"duration": 1}, "idle01": {"duration": 1},)"
      R"( "idle02": {"duration": 1}, "idle03": {"duration": 1}, "idle04": {"duration": 1}, "idle05": {"duration": 1},)"
      R"( "idle06": {"duration": 1},)"
      R"( "stand": {"duration": 1}, "walk": {"duration": 1}, "attack": {"duration": 0.5}, "win": {"duration": 1},)"
      R"( "move": {"duration": 1}, "run": {"duration": 1}, "hit": {"duration": 0.3}, "dead": {"duration": 1},)"
      R"( "shift_loop": {"duration": 1}, "shift_fly": {"duration": 0.5}, "shift_end": {"duration": 0.5}}})";
  for (const char* spine : {"hero07", "hero07a", "hero07b", "housekeeper01", "slbcloud", "slbcloudguide", "city", "b1",
                            "hero01", "hero1601", "jinluobo",
                            "hero05", "item_travel", "minigame_grasslandbosshead", "minigame_grasslandbossbody",
                            "faguangliaoli_qiecai", "faguangliaoli_maxshow", "chicken01", "item_taikongfeidie01",
                            "soldier0113", "soldier0114", "slbpeople0101"}) {
    const std::string address = std::string(spine) + "_SkeletonData";
    if (!assets.IsRegistered(address)) assets.RegisterText(address, skeleton);
  }
  // The battle's wall (the sample wall skin's model "M:wall_stone"): a template animated by clips, one idle
  // clip a broken stage ("idle01" at full HP to "idle05"), with a part shown for each stage (its
  // group switch), a pennant its switch shows on its own, and its HP bar, a sliced sprite the wall's
  // bar component resizes.
  if (!assets.IsRegistered("wall_stone")) {
    assets.RegisterTemplate("wall_stone", [](platform::GameObject& root) {
      root.AddComponent<platform::SpriteRenderer>();
      auto* clips = root.AddComponent<platform::Animation>();
      auto* stages = root.AddComponent<view::ObjActiveSetuper>();
      for (int stage = 1; stage <= 5; ++stage) {
        const std::string name = "idle0" + std::to_string(stage);
        clips->AddClip(std::make_shared<platform::AnimationClip>(name, 1.0f, platform::WrapMode::Loop), name);
        platform::GameObject* part = platform::GameObject::Create("stage" + std::to_string(stage), &root);
        part->AddComponent<platform::SpriteRenderer>();
        part->SetActive(stage == 1);
        stages->objs.emplace_back(stage, "stage" + std::to_string(stage), part, false);
      }
      clips->defaultClip = "idle01";
      // A pennant switched on its own, outside the stages (the drill's graph raises it on wall skin 1).
      platform::GameObject* pennant = platform::GameObject::Create("pennant", &root);
      pennant->AddComponent<platform::SpriteRenderer>();
      pennant->SetActive(false);
      stages->objs.emplace_back(0, "pennant", pennant, true);
      platform::GameObject* bar = platform::GameObject::Create("hp", &root);
      bar->AddComponent<platform::SpriteRenderer>()->size = {10.0f, 1.0f};
      bar->AddComponent<view::WorldBar>();
    });
  }
  // The forest's banner (`Npc` 901, "MS:banner_pole#sprite:banner;..."): a frame sprite drawn in a
  // pole template of its own, as a unit whose figure stands in a prefab is.
  if (!assets.IsRegistered("banner_pole")) {
    assets.RegisterTemplate("banner_pole", [](platform::GameObject& root) { root.AddComponent<platform::SpriteRenderer>(); });
  }
  // The link of the sample's skill 24004 (its VFX "M:link_beam", drawn from the caster to the hero
  // it joins, turned and stretched to the distance): a line whose texture tiles along its length,
  // as line effect assets carry.
  if (!assets.IsRegistered("link_beam")) {
    assets.RegisterTemplate("link_beam", [](platform::GameObject& root) {
      auto* line = root.AddComponent<platform::LineRenderer>();
      line->SetSharedMaterial(std::make_shared<platform::Material>("link_beam"));
      auto* tiling = root.AddComponent<view::LineAdjustTillingScaleX>();
      tiling->render = line;
      tiling->texName = "_MainTex";
      tiling->EndPosition = {1.0f, 0.0f, 0.0f};
      // A lightning line crackles along the beam, on its own line renderer, drawn from a sheet of
      // two by two cells in turn.
      platform::GameObject* bolt = platform::GameObject::Create("bolt", &root);
      bolt->AddComponent<platform::LineRenderer>()->SetSharedMaterial(std::make_shared<platform::Material>("link_bolt"));
      auto* lightning = bolt->AddComponent<view::LightningBolt>();
      lightning->EndPosition = {1.0f, 0.0f, 0.0f};
      lightning->Generations = 4;
      lightning->Rows = 2;
      lightning->Columns = 2;
      lightning->AnimationMode = view::LightningBoltAnimationMode::Loop;
    });
  }
  // The hit of an elite or a boss (the client parameters' "M:vfx_thunder_hit#time:0.3"): a
  // lightning sprite stretched from the hit up to the target height as its frames run.
  if (!assets.IsRegistered("vfx_thunder_hit")) {
    assets.RegisterTemplate("vfx_thunder_hit", [](platform::GameObject& root) {
      auto* picture = root.AddComponent<platform::SpriteRenderer>();
      picture->localExtents = {0.25f, 0.5f, 0.0f};
      auto* anim = root.AddComponent<view::SpriteAnim>();
      anim->spriteRender = picture;
      anim->duraTime = 0.3f;
      anim->isLoop = false;
      anim->playOnAwake = true;
      auto* thunder = root.AddComponent<view::ThunderHitSprite>();
      thunder->spriteRender = picture;
      thunder->anim = anim;
      thunder->targetPosition = {0.0f, 4.0f, 0.0f};
    });
  }
  // The sample's slime (`Npc` 101, "SP:slime#timestopani:1;layersort:3") is a skeleton object: it
  // rises by its birth action (the row's BirthAction) and walks by its skeleton's actions, its animation stops
  // while the battle is paused, and a hit flashes its material (it has no hit action of its own).
  // Its birth raises a dust cloud on its root bone and a spark ("BindBone_birth_root" and
  // "BindAction_birth" events), which its event handler shows, the dust following the bone and
  // the skeleton's mirroring, and hides as the birth ends; a trail shows while it walks and a glow
  // while it idles (named after those actions). Its particles carry a speed control and a trail
  // reset, which pauses them with the battle, as effect assets do.
  if (!assets.IsRegistered("slime")) {
    const std::string address = "slime_SkeletonData";
    if (!assets.IsRegistered(address)) {
      assets.RegisterText(address, R"({"bones": [{"name": "root"}], "skins": ["default"], "animations": {)"
                                   R"("idle": {"duration": 1}, "walk": {"duration": 1},)"
                                   R"( "birth": {"duration": 0.5, "events": [)"
                                   R"({"time": 0.1, "name": "BindBone_birth_root", "string": "dust"},)"
                                   R"( {"time": 0.2, "name": "BindAction_birth", "string": "spark"}]}}})");
    }
    std::shared_ptr<const platform::SkeletonData> data;
    if (std::shared_ptr<platform::AssetHandle> text = assets.LoadText(address)) {
      data = platform::SkeletonData::FromJson(text->Text(), address);
      text->Release();
    }
    assets.RegisterTemplate("slime", [data](platform::GameObject& root) {
      root.AddComponent<platform::SpriteRenderer>();
      platform::SkeletonComponent* skeleton = data ? root.AddComponent<platform::SkeletonComponent>(data) : nullptr;
      platform::GameObject* dust = platform::GameObject::Create("dust", &root);
      dust->AddComponent<platform::ParticleSystem>()->trailsEnabled = true;
      dust->AddComponent<view::ParticleSpeedCtrler>();
      dust->AddComponent<view::FollowSpineFlipX>()->anim = skeleton;
      dust->SetActive(false);
      platform::GameObject* spark = platform::GameObject::Create("spark", &root);
      spark->AddComponent<platform::ParticleSystem>();
      spark->SetActive(false);
      root.AddComponent<view::SpineEventHandler>()->effects = {dust, spark};
      auto* looks = root.AddComponent<view::SwitchVisibleOnSkeleton>();
      looks->skeleton = skeleton;
      for (const char* look : {"trail_walk", "glow_idle"}) {
        platform::GameObject* part = platform::GameObject::Create(look, &root);
        part->AddComponent<platform::ParticleSystem>();
        looks->targets.emplace_back(part);
      }
      root.AddComponent<view::TrailReset>();
    });
  }
  // The skeleton objects of the camp's city, buildings, clouds and newcomers ("SP:city", "SP:b1",
  // "SP:slbcloud", "SP:slbcloudguide", "SP:slbpeople0101"), the grid room's players
  // ("SP:game_daoshi") and the world map's scouts (the client parameters' "sp:soldier0113" of one's
  // own side, "sp:soldier0114" of another's) are templates that carry the skeletal animation of their
  // skeleton data and the renderer that draws it, as the skeleton objects' assets do.
  for (const char* spine : {"city", "b1", "slbcloud", "slbcloudguide", "game_daoshi", "soldier0113", "soldier0114",
                            "slbpeople0101"}) {
    if (assets.IsRegistered(spine)) continue;
    const std::string address = std::string(spine) + "_SkeletonData";
    std::shared_ptr<const platform::SkeletonData> data;
    if (std::shared_ptr<platform::AssetHandle> text = assets.LoadText(address)) {
      data = platform::SkeletonData::FromJson(text->Text(), address);
      text->Release();
    }
    assets.RegisterTemplate(spine, [data](platform::GameObject& root) {
      root.AddComponent<platform::SpriteRenderer>();
      if (data) root.AddComponent<platform::SkeletonComponent>(data);
    });
  }
  // The music and sounds the screens play by name, and the backgrounds of the camp and world maps.
  for (const char* clip : {"bgm_MiniGame38_0", "bgm_MiniGame38_1", "bgm_MiniGame38_2", "uisnd_show", "snd_shiqu_zhadan",
                           "uisnd_minigame37_knifeShoot", "uisnd_minigame37_knifeHit", "uisnd_minigame37_levelUp",
                           "uisnd_minigame37_getSun"}) {
    if (!assets.IsRegistered(clip)) assets.RegisterAsset(clip, std::make_shared<platform::AudioClip>(clip, 60.0f));
  }
  // The sample battle's music (its map style's) and the sounds its units play.
  for (const char* clip : {"bgm_forest", "bgm_siege", "die1", "die2"}) {
    if (!assets.IsRegistered(clip)) assets.RegisterAsset(clip, std::make_shared<platform::AudioClip>(clip, 60.0f));
  }
  // ... and the sample maps' grounds, which the stage battle and the idle battle draw.
  for (const char* background : {"slb_background", "slg_detail_background", "slg_overview_background", "bg_forest",
                                 "bg_desert", "bg_siege"}) {
    RegisterStandInTexture(background, 1334, 750);
  }
  // The idle map's tile the babel tower's team screen shows behind its teams.
  RegisterStandInTexture(data::ClientParameterFields::GroupTileRes, 1334, 750);
  RegisterStandInHudNumbers();
}

}  // namespace detail_DemoScript

namespace detail_DemoScript {
// The names of the dialogs that became visible in this run, as the tour's reach counts them.
std::set<std::string>& OpenedNames() {
  static std::set<std::string> names;
  return names;
}
}  // namespace detail_DemoScript

void DemoScript::Start() {
  detail_DemoScript::RegisterStandInArt();
  // Chained after the listeners already there (the audio helper's).
  auto previous = ui::UIDialog::OnOpenDialog;
  ui::UIDialog::OnOpenDialog = [previous](ui::UIDialog& dialog) {
    detail_DemoScript::OpenedNames().insert(dialog.dialogName);
    if (previous) previous(dialog);
  };
  Run().Forget();
}

void DemoScript::LogReach() {
  int reached = 0;
  const std::vector<ui::DialogType> types = game::DialogRegistry::Types();
  for (const ui::DialogType& t : types) reached += detail_DemoScript::OpenedNames().count(t.name) ? 1 : 0;
  core::Log::Info("[Demo] reach: the tour opened " + std::to_string(reached) + " of " + std::to_string(types.size()) +
                  " registered screens");
}

namespace detail_DemoScript {
// The screens of the sweep's shard, narrowed to SweepOnly when given; the world-map tools open over
// the entered world map, whose stand-in art is registered here.
std::vector<std::string> SweptNames() {
  std::vector<std::string> names = game::ScreenSweep::Names(DemoScript::SweepShard, DemoScript::SweepShards);
  const auto& only = DemoScript::SweepOnly;
  if (!only.empty()) {
    std::erase_if(names, [&](const std::string& n) { return std::find(only.begin(), only.end(), n) == only.end(); });
  }
  RegisterWorldStandIns();
  return names;
}

// The edit distance of two names, letters compared without their case.
std::size_t NameDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) == std::tolower(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Refuses the SweepOnly names that are no registered screen and no swept mini-game: each is named
// with the names that lie close to it (at most five), so that a misspelt name is not a sweep of
// nothing that passes. True when every name fits.
bool SweepOnlyNamesFit() {
  std::vector<std::string> all = game::ScreenSweep::Names(0, 1);
  for (std::string& g : game::MiniGameSweep::Games(0, 1)) all.push_back(std::move(g));
  bool fit = true;
  for (const std::string& name : DemoScript::SweepOnly) {
    if (std::find(all.begin(), all.end(), name) != all.end()) continue;
    fit = false;
    std::vector<std::pair<std::size_t, std::string>> near;
    for (const std::string& n : all) {
      const std::size_t d = NameDistance(name, n);
      if (d <= std::max<std::size_t>(3, name.size() / 4)) near.emplace_back(d, n);
    }
    std::sort(near.begin(), near.end());
    std::string names;
    for (std::size_t i = 0; i < near.size() && i < 5; ++i) names += (i ? ", " : "") + near[i].second;
    core::Log::Error("[Sweep] --sweep-only names no registered screen or mini-game: " + name +
                     (names.empty() ? std::string(" (none lies close)") : " (did you mean: " + names + "?)"));
  }
  return fit;
}
}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::Sweep() {
  auto report = co_await game::ScreenSweep::Run(detail_DemoScript::SweptNames());
  for (const std::string& line : report.Summary()) core::Log::Info(line);
  for (const std::string& line : report.FrameCosts()) core::Log::Info(line);
  for (const std::string& line : report.ScreenLines()) core::Log::Info(line);
  const std::set<std::string> known(SweepKnown.begin(), SweepKnown.end());
  std::string clean;
  for (const game::ScreenSweepEntry& e : report.screens) {
    if (!known.count(e.name)) continue;
    if (e.errors.empty()) clean += " " + e.name;
    ToleratedErrors += static_cast<int>(e.errors.size());
  }
  core::Log::Info("[Sweep] " + std::to_string(ToleratedErrors) + " error lines of the screens listed with their reason" +
                  (clean.empty() ? std::string() : "; listed but without errors now:" + clean));
  // The shard's mini-games, each reached from its entrance and its first move taken.
  std::vector<std::string> gameNames = game::MiniGameSweep::Games(SweepShard, SweepShards);
  if (!SweepOnly.empty()) {
    std::erase_if(gameNames, [](const std::string& n) { return std::find(SweepOnly.begin(), SweepOnly.end(), n) == SweepOnly.end(); });
  }
  auto games = co_await game::MiniGameSweep::Run(std::move(gameNames));
  for (const std::string& line : games.Summary()) core::Log::Info(line);
  // Every parameter and text the swept screens read has its value in the sample data.
  const game::DataGaps gaps = game::DataGaps::Now();
  gaps.Log();
  co_return report.NotBackHome().empty() && games.Failed().empty() && gaps.Empty();
}

platform::Task<bool> DemoScript::SweepTaps() {
  auto report = co_await game::TapSweep::Run(detail_DemoScript::SweptNames());
  const std::set<std::string> displayOnly(DisplayOnly.begin(), DisplayOnly.end());
  for (const std::string& line : report.Summary(displayOnly)) core::Log::Info(line);
  // A display-only line whose control this shard's screens no longer have: a warning, for the list
  // to be mended, not a fault of the taps.
  for (const std::string& line : report.Stale(displayOnly))
    core::Log::Warn("[Taps] listed display-only, never met by the sweep: " + line);
  // The Error lines of the taps are the report's faults, named with their control above; the run
  // fails on a handler that threw, a stack away from home or a sanitizer report.
  ToleratedErrors += report.errorLines;
  core::Log::Info("[Taps] " + std::to_string(report.errorLines) + " error lines while the screens were tapped");
  // What the taps read that the sample data lacks (a text a tapped control's box shows, a rule it
  // reads): named one a line, and the shard fails on any, as after the tour and the screen sweep.
  const game::DataGaps gaps = game::DataGaps::Now();
  gaps.Log();
  co_return report.NotBackHome().empty() && report.Threw().empty() && gaps.Empty();
}

void DemoScript::RegisterStandInArt() { detail_DemoScript::RegisterStandInArt(); }

std::string DemoScript::FeatureButtons(const home::MainDialog& main) {
  std::string out;
  auto column = [&](const char* name, const widget::SystemFuncList* list) {
    out += std::string("\n  ") + name + ":";
    if (!list || list->FinaList().empty()) {
      out += " (none)";
      return;
    }
    for (const auto& h : list->FinaList()) {
      if (!h || !h->Config()) continue;
      out += " " + h->Config()->Name + (h->IsUnlock() ? "" : " (locked)");
    }
  };
  column("left column", main._list1.get());
  column("column 2", main._list2.get());
  column("column 3", main._list3.get());
  out += "\n  home tabs:";
  if (auto bar = std::dynamic_pointer_cast<home::HomeTabWidget>(ui::UIDialogManager::Instance().GetDialog("HomeTabWidget"))) {
    for (const widget::SysFuncButton* tab : bar->tabBtns) {
      if (!tab || !tab->Impl() || !tab->Impl()->Config()) continue;
      out += " " + tab->Impl()->Config()->Name + (tab->Selected() ? " (selected)" : "");
    }
  }
  return out;
}

std::string DemoScript::DialogStack() {
  std::string out;
  for (const auto& d : ui::UIDialogManager::Instance().GetUIStack().GetDialogList()) {
    if (!d || d->IsMaskDialog()) continue;
    out += "\n  " + d->dialogName + " layer " + std::to_string(static_cast<int>(d->Params.Layer)) + " state " +
           std::to_string(static_cast<int>(d->state)) + " stack " + std::to_string(d->StackID) + " depth " +
           std::to_string(d->Depth);
  }
  return out;
}

std::string DemoScript::HomeShape() {
  // Every shown dialog by name and layer, and whether it is in the main screen's stack: the stack
  // numbers themselves change with every rebuild.
  std::shared_ptr<ui::UIDialog> main = ui::UIDialogManager::Instance().GetDialog("MainDialog");
  std::string out;
  for (const auto& d : ui::UIDialogManager::Instance().GetUIStack().GetDialogList()) {
    if (!d || d->IsMaskDialog()) continue;
    out += "\n  " + d->dialogName + " layer " + std::to_string(static_cast<int>(d->Params.Layer)) + " state " +
           std::to_string(static_cast<int>(d->state)) + (main && d->StackID == main->StackID ? " in the main stack" : "");
  }
  return out;
}

platform::Task<bool> DemoScript::LogIn() {
  using detail_DemoScript::Click;
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  std::shared_ptr<login::LoginDialog> screen;
  auto answered = [&] {
    screen = Visible<login::LoginDialog>("LoginDialog");
    return screen && screen->_okBtn && screen->_okBtn->Visible() && screen->ShownPlayerData();
  };
  if (!co_await WaitFor(answered, "the login screen's server")) {
    // Which part of the wait never came, for a run that ends here.
    net::LoginNode* node = net::LoginHelper::Node();
    core::Log::Info(std::string("[Demo] the login screen ") + (screen ? "is open" : "is not open") +
                    (screen && screen->_okBtn && screen->_okBtn->Visible() ? ", its start button shown" : "") +
                    (screen && screen->ShownPlayerData() ? ", a server shown" : ", no server shown") +
                    "; the server query " +
                    (!node ? "has no login node"
                           : std::string(node->Completed ? "ended" : "runs") + (net::LoginHelper::IsLogined() ? "" : ", no account") +
                                 (node->error.empty() ? "" : ", error: " + node->error)));
    co_return false;
  }
  core::Log::Info("[Demo] the login screen shows server " + std::to_string(screen->ShownPlayerData()->id));
  if (screen->_saveBtn && !screen->_saveBtn->Selected()) Click(screen->_saveBtn, "the agreement box");
  if (Returning) {
    const bool tried = co_await TryFullServer();
    screen = Visible<login::LoginDialog>("LoginDialog");
    if (!tried || !screen) co_return false;
  }

  Click(screen->_server ? screen->_server->Content() : nullptr, "the server widget");
  std::shared_ptr<login::SelectServerDialog> list;
  auto listed = [&] {
    list = Visible<login::SelectServerDialog>("SelectServerDialog");
    return list && list->ServerData() && list->ItemAt(0);
  };
  if (!co_await WaitFor(listed, "the server list")) {
    co_return false;
  }
  core::Log::Info("[Demo] the server list opened on tab \"" + list->TabTitle(list->SelectTab()) + "\" with " +
                  std::to_string(list->ServerList().size()) + " servers");
  const int picked = list->ServerList().front().id;
  Click(list->ItemAt(0)->Content(), "the first server");
  list.reset();

  // The pick empties the node's answer and asks the front server again: wait for the new one.
  auto reanswered = [&] {
    screen = Visible<login::LoginDialog>("LoginDialog");
    net::LoginNode* node = net::LoginHelper::Node();
    return screen && node && node->Completed && !ui::UIDialogManager::Instance().GetDialog("SelectServerDialog") &&
           screen->ShownPlayerData() && screen->ShownPlayerData()->id == picked &&
           !screen->ShownPlayerData()->addr.empty() && screen->_okBtn->Visible();
  };
  if (!co_await WaitFor(reanswered, "the picked server's answer")) {
    co_return false;
  }
  core::Log::Info("[Demo] dialog stack at the login screen:" + DialogStack());
  Click(screen->_okBtn, "the start button");
  screen.reset();

  std::shared_ptr<home::MainDialog> main;
  auto home = [&] {
    main = Visible<home::MainDialog>("MainDialog");
    return main && Visible<home::HomeTabWidget>("HomeTabWidget");
  };
  auto homeDetail = [] {
    return "scene " + platform::SceneManager::GetActiveScene().Name() + ", dialogs:" + DialogStack();
  };
  if (!co_await WaitFor(home, "the main screen", homeDetail)) {
    co_return false;
  }
  // The home node loads one handler's configuration per frame: wait until every one has had its turn.
  auto loaded = [] {
    for (const auto& h : unlock::SysFuncHelper::List())
      if (h && !h->bootTryLoadedCfg) return false;
    return !unlock::SysFuncHelper::List().empty();
  };
  // Which entries never had their turn, for a run that ends here.
  auto waiting = [] {
    const auto& list = unlock::SysFuncHelper::List();
    std::string names;
    int left = 0;
    for (const auto& h : list) {
      if (!h || h->bootTryLoadedCfg) continue;
      if (++left <= 8) names += " " + (h->Config() ? h->Config()->Name : std::string("?"));
    }
    // The home node begins its pass once the idle battle's map has loaded.
    const auto& mapLoaded = login::LoginServices::Get().isMapLoaded;
    return std::to_string(left) + " of " + std::to_string(list.size()) + " not loaded:" + names + (left > 8 ? " ..." : "") +
           (mapLoaded && !mapLoaded() ? "; the idle map has not loaded" : "");
  };
  if (!co_await WaitFor(loaded, "the feature entries", waiting)) {
    co_return false;
  }
  for (int i = 0; i < 3; ++i) co_await platform::Yield();
  core::Log::Info("[Demo] the main screen is open; its feature buttons:" + FeatureButtons(*main));
  core::Log::Info("[Demo] dialog stack at home:" + DialogStack());
  // The idle battle behind the main screen: its world, built from the seated heroes on the chapter's map.
  auto idleWorld = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && agent->Get<home::IdleNode>().world != nullptr;
  };
  if (!co_await WaitFor(idleWorld, "the idle battle")) {
    co_return false;
  }
  {
    const battle::BattleWorld& idle = *core::GameAgent::Default()->Get<home::IdleNode>().world;
    core::Log::Info("[Demo] the idle battle behind the main screen: " + idle.battleUid + ", " +
                    std::to_string(idle.heroList.Count()) + " seats");
  }
  co_return true;
}

namespace detail_DemoScript {
// Runs one step of the run under its name: on a false result the run's end names it with the
// first Error line it logged (DemoScript::StoppedAt).
platform::Task<bool> PlayStep(const char* name, platform::Task<bool> (*play)()) {
  DemoScript::CurrentStep = name;
  const int before = DemoScript::ErrorLines ? DemoScript::ErrorLines() : 0;
  const bool ok = co_await play();
  if (!ok) {
    DemoScript::StoppedAt = name;
    DemoScript::StoppedAtError = before;
  }
  co_return ok;
}
}  // namespace detail_DemoScript

platform::Task<> DemoScript::Run() {
  using detail_DemoScript::PlayStep;
  if (SweepShards > 0 && !detail_DemoScript::SweepOnlyNamesFit()) {
    Finished = false;
    platform::Application::Quit();
    co_return;
  }
  const bool in = co_await PlayStep("LogIn", &LogIn);
  if (!in) {
    platform::Application::Quit();
    co_return;
  }
  // The runs that take the tour's place after home, each ending the program.
  bool done = false;
  if (SweepShards > 0 && Taps) {
    done = co_await PlayStep("SweepTaps", &SweepTaps);
  } else if (SweepShards > 0) {
    done = co_await PlayStep("Sweep", &Sweep);
  } else if (Views) {
    done = co_await PlayStep("PlayViews", &PlayViews);
  } else if (Returning) {
    done = co_await PlayStep("ComeBack", &ComeBack);
  } else {
    // The tour's steps in their order. One await per statement: GCC 12 mis-sequences awaits inside a
    // short-circuit condition (a later step started while an earlier one was still suspended).
    static constexpr struct {
      const char* name;
      platform::Task<bool> (*play)();
    } kTour[] = {
      {"OpenSevenDayPages", &OpenSevenDayPages},
      {"Tour", &Tour},
      {"PlaySection", &PlaySection},
      {"PlayTestFight", &PlayTestFight},
      {"VisitBase", &VisitBase},
      {"VisitWorld", &VisitWorld},
      {"OpenTileDetails", &OpenTileDetails},
      {"ZoomOverWorld", &ZoomOverWorld},
      {"FollowGuide", &FollowGuide},
      {"Summon", &Summon},
      {"PlayMiniGame", &PlayMiniGame},
      {"PlayConnectGame", &PlayConnectGame},
      {"PlayMiniGamesByHand", &PlayMiniGamesByHand},
      {"PlayChainShooter", &PlayChainShooter},
      {"PlayGamesToTheirResults", &PlayGamesToTheirResults},
      {"PlayMiniGamesPastFirstMoves", &PlayMiniGamesPastFirstMoves},
      {"PlayBricks", &PlayBricks},
      {"OpenSeason", &OpenSeason},
      {"OpenTeamAdventure", &OpenTeamAdventure},
      {"WalkDiceBoard", &WalkDiceBoard},
      {"OpenSeasonEntries", &OpenSeasonEntries},
      {"PlaySeasonDraws", &PlaySeasonDraws},
      {"WalkRescuePath", &WalkRescuePath},
      {"ExploreTeamAdventure", &ExploreTeamAdventure},
      {"DigTreasureFloor", &DigTreasureFloor},
      {"PlayBoardSeasons", &PlayBoardSeasons},
      {"SailTradeMap", &SailTradeMap},
      {"BuildOnBoard", &BuildOnBoard},
      {"PlayDrawWheel", &PlayDrawWheel},
      {"PlayNewHeroDraw", &PlayNewHeroDraw},
      {"PlayFlipCard", &PlayFlipCard},
      {"PlayDreamTreePages", &PlayDreamTreePages},
      {"PlaySummonTabs", &PlaySummonTabs},
      {"SkipTenDrawReveal", &SkipTenDrawReveal},
      {"ClaimSignIn", &ClaimSignIn},
      {"DrawDreamTree", &DrawDreamTree},
      {"ClaimIdle", &ClaimIdle},
      {"ChatAndMail", &ChatAndMail},
      {"PlayArena", &PlayArena},
      {"HomeMusic", &HomeMusic},
      {"ShowEquipDetail", &ShowEquipDetail},
      {"ClaimQuest", &ClaimQuest},
      {"ClimbAchievements", &ClimbAchievements},
      {"VisitMarkList", &VisitMarkList},
      {"OpenFriendInvite", &OpenFriendInvite},
      {"OpenTempleAchievements", &OpenTempleAchievements},
      {"PlayMergeDefence", &PlayMergeDefence},
      {"PlayGridRoom", &PlayGridRoom},
      {"VisitBattleExperience", &VisitBattleExperience},
      {"WalkTravelBoard", &WalkTravelBoard},
      {"TrainCompanionSkill", &TrainCompanionSkill},
      {"StudyWithStudent", &StudyWithStudent},
      {"TakeGlacierShrine", &TakeGlacierShrine},
      {"ReplayChampRecords", &ReplayChampRecords},
      {"VisitRankings", &VisitRankings},
      {"FightForMiningPit", &FightForMiningPit},
      {"ComposeCampPart", &ComposeCampPart},
      {"ExchangeAtWall", &ExchangeAtWall},
      {"LeaveMessageOnVisitedBoard", &LeaveMessageOnVisitedBoard},
      {"DressCoachInSkin", &DressCoachInSkin},
      {"OpenSelectBox", &OpenSelectBox},
      {"PickFromSelectBox", &PickFromSelectBox},
      {"ClaimTimeGiftDay", &ClaimTimeGiftDay},
      {"OpenBagPiecesAndRankRewards", &OpenBagPiecesAndRankRewards},
      {"PlayBagPages", &PlayBagPages},
      {"RunHouseKeeperWorldMissions", &RunHouseKeeperWorldMissions},
      {"StrengthenGem", &StrengthenGem},
      {"SeatAltarHero", &SeatAltarHero},
      {"TendAltarCells", &TendAltarCells},
      {"BreakSpareHero", &BreakSpareHero},
      {"ShowHighStarArenaSkill", &ShowHighStarArenaSkill},
      {"ShowLackedHeroSkin", &ShowLackedHeroSkin},
      {"RiseHighStarHero", &RiseHighStarHero},
      {"AwakeTopStarHero", &AwakeTopStarHero},
      {"EnchantWornEquipment", &EnchantWornEquipment},
      {"ForgeWornEquipment", &ForgeWornEquipment},
      {"TrainPet", &TrainPet},
      {"ArrangeArtifactContract", &ArrangeArtifactContract},
      {"AppointContractCaptain", &AppointContractCaptain},
      {"EngraveHalidomAdvanced", &EngraveHalidomAdvanced},
      {"SmeltForgeStones", &SmeltForgeStones},
      {"BondSpareHeroes", &BondSpareHeroes},
      {"RiseStarWithMaterial", &RiseStarWithMaterial},
      {"PlayDailyDungeon", &PlayDailyDungeon},
      {"PlayTrialTower", &PlayTrialTower},
      {"TurnPassTabs", &TurnPassTabs},
      {"CommendFromCentralCastle", &CommendFromCentralCastle},
      {"PlayTemple", &PlayTemple},
      {"CollectFromResources", &CollectFromResources},
      {"LoseConnection", &LoseConnection},
      {"OpenServicesFromSettings", &OpenServicesFromSettings},
      {"DressProfile", &DressProfile},
      {"TalkInChat", &TalkInChat},
      {"ReportFromChatCard", &ReportFromChatCard},
      {"VisitFriends", &VisitFriends},
      {"ReadWorldMails", &ReadWorldMails},
      {"OpenDeveloperConsole", &OpenDeveloperConsole},
      {"FoldMainColumn", &FoldMainColumn},
    };
    done = true;
    for (const auto& step : kTour) {
      const bool ok = co_await PlayStep(step.name, step.play);
      if (!ok) {
        done = false;
        break;
      }
    }
    if (done) {
      LogReach();
      game::DataGaps::Now().Log();
    }
  }
  Finished = done;
  platform::Application::Quit();
}

namespace detail_DemoScript {

std::string Text(const platform::GTextField* field) { return field ? field->Text() : std::string("(none)"); }

// "id x need (owned n)" for each cost entry, the owned count as every screen reads it.
std::string Costs(const std::vector<std::pair<std::int32_t, std::int64_t>>& costs) {
  std::string out;
  for (const auto& [id, need] : costs) {
    out += (out.empty() ? "" : ", ") + std::to_string(id) + " x" + std::to_string(need) + " (owned " +
           std::to_string(hero::HeroServices::MoneyNum(id)) + ")";
  }
  return out.empty() ? "none" : out;
}

// A screen that shows nothing ends the tour with an Error line.
bool Shows(bool shows, const std::string& what) {
  if (!shows) core::Log::Error("[Demo] " + what + " shows nothing");
  return shows;
}

// An opened dialog once it is visible and has had its first redraws; null (with an Error line)
// when it did not open or never shows.
template <class T>
platform::Task<std::shared_ptr<T>> WaitShown(std::shared_ptr<T> dialog, const char* what) {
  if (!dialog) {
    core::Log::Error(std::string("[Demo] ") + what + " did not open");
    co_return nullptr;
  }
  if (!co_await WaitFor([&] { return dialog->state == ui::State::Visible; }, what)) co_return nullptr;
  for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
  co_return dialog;
}

template <class T>
platform::Task<std::shared_ptr<T>> OpenAndWait(const char* name) {
  std::shared_ptr<T> dialog = co_await ui::UIHelper::OpenDialog<T>();
  co_return co_await WaitShown(std::move(dialog), name);
}

// The mini-game entrance, opened and waited for until its list of games is filled; null
// (with the wait's Error line) when it never is.
platform::Task<std::shared_ptr<minigame::MiniGameEntrance>> OpenEntrance() {
  ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("MiniGameEntrance")).Forget();
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  auto listed = [&] {
    entrance = Visible<minigame::MiniGameEntrance>("MiniGameEntrance");
    return entrance && entrance->_list && entrance->_list->NumChildren() > 0;
  };
  if (!co_await WaitFor(listed, "the mini-game entrance")) co_return nullptr;
  co_return entrance;
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::Tour() {
  using namespace detail_DemoScript;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  const hero::HeroData& heroes = agent->Get<hero::HeroData>();
  core::Log::Info("[Demo] the server pushed " + std::to_string(heroes.heroList.size()) + " heroes, " +
                  std::to_string(agent->Get<item::ItemData>().itemInfos.size()) + " bag items, chapter " +
                  std::to_string(agent->Get<player::PlayerData>().info.sectionID));

  // The hero list: the seated heroes with their level-up costs.
  auto list = co_await OpenAndWait<hero::HeroDialog>("the hero list");
  if (!list || !Shows(list->_wrapInfos && !list->_wrapInfos->empty(), "the hero list")) co_return false;
  std::string rows;
  for (int i = 0; list->_list && i < list->_list->NumChildren(); ++i) {
    auto* row = dynamic_cast<hero::HeorDialogItem*>(list->_list->GetChildAt(i));
    if (!row) continue;
    rows += "\n  " + row->_heroUID + " " + Text(row->level) + ", next levels " + std::to_string(row->state.canLvUpCount) +
            ", cost " + Costs(row->state.needItems);
  }
  core::Log::Info("[Demo] the hero list shows " + std::to_string(list->_wrapInfos->size()) + " seated heroes, level total " +
                  Text(list->_totalLevel) + ", hero tab red dot " +
                  (home::HomeServices::Get().heroes.mainHeroRedPoint() ? "on" : "off") + ":" + rows);

  // A hero's detail and its level-up page.
  list->OpenDetailDialog(0);
  std::shared_ptr<hero::HeroUpgradeDialog> detail;
  if (!co_await WaitFor([&] {
        detail = Visible<hero::HeroUpgradeDialog>("HeroUpgradeDialog");
        return detail && detail->_upgrade && !detail->_upgrade->_heroUID.empty();
      }, "the hero detail")) co_return false;
  const hero::UpgradePage& page = *detail->_upgrade;
  const auto maxAttrs = hero::HeroServices::Get().heroMaxAttrs(page._heroWrapInfo.ID());
  if (!Shows(!maxAttrs.empty(), "the max-level preview")) co_return false;
  std::string attrs;
  for (const auto& [type, value] : maxAttrs) attrs += " " + std::to_string(type) + "=" + std::to_string(static_cast<long long>(value));
  core::Log::Info("[Demo] the hero detail shows " + page._heroUID + " level " + std::to_string(page.state.level) +
                  ", level-up cost " + Costs(page.state.needItems) + ", max-level preview" + attrs +
                  "; the roster check counts " + std::to_string(item::ItemServices::Get().HeroCount()) + " heroes");

  // The star-up page of the same hero.
  auto star = co_await OpenAndWait<hero::HeroStarUpDialog>("the star-up page");
  if (!star || !Shows(star->_starUp && !star->_starUp->_heroUID.empty(), "the star-up page")) co_return false;
  std::vector<std::pair<std::int32_t, std::int64_t>> starCosts(star->_starUp->_needItems.begin(), star->_starUp->_needItems.end());
  core::Log::Info("[Demo] the star-up page shows " + star->_starUp->_heroUID + " at star " +
                  std::to_string(star->_starUp->_heroWrapInfo.Star()) + (star->_starUp->_isMaxStar ? " (max)" : "") +
                  ", cost " + Costs(starCosts) + ", " + std::to_string(star->_starUp->_cardList.size()) + " hero cards asked");
  star->Close();
  // The detail's tab bar closes every detail page, as its back button does.
  if (auto tabs = Visible<hero::HeroDetailTabWidget>("HeroDetailTabWidget")) {
    tabs->CloseAll();
  } else {
    detail->Close();
  }

  // The altar.
  auto altar = co_await OpenAndWait<hero::HeroAltarDialog>("the altar");
  if (!altar || !Shows(altar->_heroPage && altar->_heroPage->_list && altar->_heroPage->_list->NumItems() > 0, "the altar"))
    co_return false;
  core::Log::Info("[Demo] the altar shows " + Text(altar->_heroPage->_level) + ", " +
                  std::to_string(altar->_heroPage->_list->NumItems()) + " cells, " +
                  std::to_string(agent->Get<hero::HeroData>().altarSlots.size()) + " of them the player's");
  altar->Close();

  // The hero bag.
  auto bag = co_await OpenAndWait<hero::HeroBagDialog1>("the hero bag");
  if (!bag) co_return false;
  bag->Assgin(0);
  for (int i = 0; i < 3; ++i) co_await platform::Yield();
  if (!Shows(!bag->_wrapInfos.empty(), "the hero bag")) co_return false;
  core::Log::Info("[Demo] the hero bag shows " + std::to_string(bag->_wrapInfos.size()) + " heroes, count " + Text(bag->_heroCount));
  bag->Close();

  // An item's use dialog, for the last bag item (the test account's usable box).
  const auto& items = agent->Get<item::ItemData>().itemInfos;
  if (!Shows(!items.empty(), "the bag")) co_return false;
  std::string bagLine;
  for (const auto& info : items) bagLine += " " + info.ItemUid + " (" + std::to_string(info.ItemID) + ") x" + std::to_string(info.Num);
  core::Log::Info("[Demo] the bag holds" + bagLine);
  // A copy: a bag push while the dialog opens replaces the node's list.
  const auto lastItem = items.back();
  // The test tables hold no row for the dialog: the demo gives it the demo package's component.
  ui::UITemplateRow useRow;
  useRow.Name = "ItemUseDialog";
  useRow.Package = {"Items", "Treasure", "ItemTip"};  // the selection boxes' choice panel and its piece cell
  useRow.Component = "ItemUseDialog";
  useRow.Layer = ui::DialogLayer::Popop;
  ui::UIConfig useConfig = ui::UIHelper::ToConfig(useRow);
  useConfig.dialogType = ui::MakeDialogType<item::ItemUseDialog>("ItemUseDialog");
  auto use = co_await ui::UIHelper::OpenDialog<item::ItemUseDialog>(std::move(useConfig), ui::UIDialog::Args{});
  bool useShown = use != nullptr;
  if (useShown) useShown = co_await WaitFor([&] { return use->state == ui::State::Visible; }, "the item use dialog");
  if (!useShown) {
    core::Log::Error("[Demo] the item use dialog did not open");
    co_return false;
  }
  use->Assign(lastItem.ItemUid, lastItem.ItemID, lastItem.Num, false, {});
  for (int i = 0; i < 3; ++i) co_await platform::Yield();
  if (!Shows(use->_itemTotalNum > 0, "the item use dialog")) co_return false;
  core::Log::Info("[Demo] the item use dialog shows " + Text(use->_name) + ": " + std::to_string(use->_itemTotalNum) +
                  " owned, count " + Text(use->_num));
  use->Close();

  // Back home.
  list->Close();
  std::shared_ptr<home::MainDialog> main;
  if (!co_await WaitFor([&] {
        main = Visible<home::MainDialog>("MainDialog");
        auto& dialogs = ui::UIDialogManager::Instance();
        return main && !dialogs.GetDialog("HeroDialog") && !dialogs.GetDialog("HeroDetailTabWidget") &&
               !dialogs.GetDialog("HeroUpgradeDialog");
      }, "the way back home")) co_return false;
  core::Log::Info("[Demo] back home; dialog stack:" + DialogStack());
  co_return true;
}

namespace detail_DemoScript {

// The sample map that the sample line-up loses: the section after the chapter battle.
constexpr std::int32_t kLosingMap = 104;
// The daily dungeon's first level is fought on the forest's map.
constexpr std::int32_t kDailyDungeonMap = 101;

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

widget::SysFuncButton* MainScreenButton(config::SystemUnlockID feature) {
  auto main = Visible<home::MainDialog>("MainDialog");
  if (!main) return nullptr;
  const std::array<const widget::SystemFuncList*, 3> columns{main->_list1.get(), main->_list2.get(), main->_list3.get()};
  for (const widget::SystemFuncList* column : columns) {
    if (widget::SysFuncButton* button = column ? column->GetButton(feature) : nullptr) return button;
  }
  return nullptr;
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
    case 3:
      look.putBack = panel.ChosenCards().empty();
      look.drawsBefore = world.ADRefreshCardCount;
      look.step = panel.adComp && panel.adComp->_adBtn && panel.adComp->_adBtn->IsOnStageVisible() &&
                          Click(panel.adComp->_adBtn, "the choose-several offer's advert button")
                      ? 4
                      : 5;
      return true;
    case 4:
      // The advert plays over frames before its reward draws the cards again.
      look.redrawn = world.ADRefreshCardCount > look.drawsBefore;
      if (!look.redrawn && ++look.frames <= 600) return true;
      look.step = 5;
      if (look.refused && look.putBack && look.redrawn) {
        core::Log::Info(
            "[Demo] reach: the choose-several offer looked at: its OK refused with no card chosen, a card chosen and "
            "put back, its cards drawn again by its advert");
      } else {
        core::Log::Warn(std::string("[Demo] the choose-several offer's look: OK refused ") + (look.refused ? "yes" : "no") +
                        ", card put back " + (look.putBack ? "yes" : "no") + ", drawn again " +
                        (look.redrawn ? "yes" : "no"));
      }
      return true;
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
        }
      }
      Click(list->_closeBtn, "close on the skill list");
      return;
    }
    case 2:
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
          core::Log::Info("[Demo] reach: the pause panel's picked-up items shown in their item cells (" +
                          std::to_string(shown) + ")");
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

// Starts the current section from the main screen, plays it at the fastest speed the battle screen
// offers until the battle's own result check ends it, logs its figures, checks the result is
// `expected` (1 won, -1 lost) on map `mapId`, taps OK on the result screen and waits for home.
platform::Task<bool> PlayBattle(std::int32_t mapId, std::int32_t expected, const char* what,
                                std::function<bool()> start = {}) {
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
  while (!alive.expired() && world->result == 0) {
    if (!cheated && skillList >= 2 && !world->IsPause()) {
      cheated = true;
      if (!co_await DemoScript::CheatInBattle()) co_return false;
      if (alive.expired() || world->result != 0) break;
    }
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
    core::Log::Info(std::string("[Demo] reach: the hero's attack range shown while its bar on the battle HUD was held (") +
                    what + ")");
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
                     battle::StatsData::DecidedName(world->stats->decided) + "), not " +
                     (expected > 0 ? "won" : "lost") + " by the battle itself");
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

namespace detail_DemoScript {

// At home: the assist tab tapped and, once its screen lists its entries, the entry of `id`
// (`what` names it in the log); false with an Error line when either is missing.
platform::Task<bool> TapAssistEntry(config::SystemUnlockID id, const std::string& what) {
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (!Click(bar ? bar->assistBtn : nullptr, "the assist tab")) co_return Shows(false, "the home tab bar's assist tab");
  auto assist = co_await WaitVisible<modes::AssistNavDialog>("AssistNavDialog", "the assist screen",
                                                            [](const modes::AssistNavDialog& d) { return d._list != nullptr; });
  if (!assist) co_return false;
  widget::SysFuncButton* entry = assist->_list->GetButton(id);
  const std::string tap = "the assist screen's " + what + " entry";
  if (!Click(entry, tap.c_str())) co_return Shows(false, "the " + what + " entry");
  co_return true;
}

// The screens `opened` over the assist tab closed, the main tab tapped, and the wait for home
// (logged as coming back from `from`).
platform::Task<bool> LeaveAssist(std::vector<std::string> opened, std::string from) {
  auto& dialogs = ui::UIDialogManager::Instance();
  for (const std::string& name : opened)
    if (auto d = dialogs.GetDialog(name)) d->Close();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  co_return co_await WaitHome(opened, from);
}

// At home: the Building tab tapped and, once the base screen lists its buttons, the button of
// `id` (`what` names it in the log); false with an Error line when either is missing.
platform::Task<bool> TapBaseButton(config::SystemUnlockID id, const std::string& what) {
  RegisterStandInTexture(data::ClientParameterFields::SlBBackgroundRes, 256, 256);
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (!Click(bar ? bar->shopBtn : nullptr, "the Building tab")) co_return Shows(false, "the home tab bar's Building tab");
  const std::string tap = "the base screen's " + what + " button";
  widget::SysFuncButton* button = nullptr;
  auto listed = [&] {
    button = nullptr;
    auto base = Visible<camp::SLBDialog>("SLBDialog");
    if (!base) return false;
    for (const widget::SystemFuncList* list : {base->_btnListTop.get(), base->_btnList1.get(), base->_btnList2.get()})
      if (list && !button) button = list->GetButton(id);
    return button != nullptr;
  };
  if (!co_await WaitFor(listed, tap.c_str())) co_return false;
  co_return Click(button, tap.c_str());
}

platform::Task<std::shared_ptr<home::WorldDialog>> TapWorldEntry(config::SystemUnlockID feature, std::string what) {
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  widget::SysFuncButton* worldTab = nullptr;
  for (widget::SysFuncButton* tab : bar ? bar->tabBtns : decltype(bar->tabBtns){}) {
    if (tab && tab->SysID == config::SystemUnlockID::World) worldTab = tab;
  }
  if (!Click(worldTab, "the home tab bar's world tab")) co_return nullptr;
  std::shared_ptr<home::WorldDialog> world;
  widget::SysFuncButton* entry = nullptr;
  const auto shown = [&] {
    entry = nullptr;
    world = Visible<home::WorldDialog>("WorldDialog");
    if (!world) return false;
    for (widget::SysFuncButton* button : {world->_funcBtn1, world->_funcBtn2, world->_funcBtn3, world->_funcBtn4, world->_funcBtn5,
                                          world->_funcBtn6, world->_funcBtn7, world->_funcBtn8}) {
      if (button && button->SysID == feature) entry = button;
    }
    return entry != nullptr;
  };
  const std::string tap = "the world screen's " + what + " entry";
  if (!co_await WaitFor(shown, tap.c_str())) co_return nullptr;
  if (!Click(entry, tap.c_str())) co_return nullptr;
  co_return world;
}

// After a mode's fight button: the skip offer a line-up strong enough is given first, or the
// battle itself. `fight` taps fight on the offer when one came (the player fights instead) and
// does nothing when the battle came at once; `shown` is false (with an Error line) when neither
// came. `what` names the mode in the log ("the trial's skip offer").
struct SkipOffer {
  bool shown = false;
  bool offered = false;
  std::function<bool()> fight;
};

platform::Task<SkipOffer> AwaitSkipOffer(std::string what) {
  std::shared_ptr<modes::BattleSkipDialog> skip;
  const auto next = [&] {
    skip = Visible<modes::BattleSkipDialog>("BattleSkipDialog");
    return skip || Visible<battle::BattleDialog>("BattleDialog");
  };
  const std::string wait = "the " + what + "'s skip offer or its battle";
  if (!co_await WaitFor(next, wait.c_str())) co_return SkipOffer{};
  SkipOffer out;
  out.shown = true;
  out.offered = skip != nullptr;
  std::weak_ptr<modes::BattleSkipDialog> weak = skip;
  skip.reset();
  const std::string tap = "fight on the " + what + "'s skip offer";
  out.fight = [weak, offered = out.offered, tap] {
    if (!offered) return true;
    auto d = weak.lock();
    return Click(d ? d->_btnRevert : nullptr, tap.c_str());
  };
  co_return out;
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::PlayDailyDungeon() {
  using namespace detail_DemoScript;
  if (!co_await TapAssistEntry(config::SystemUnlockID::DailyDungeon, "daily dungeon")) co_return false;
  auto dungeons = co_await WaitVisible<modes::DailyDungeonDialog>(
      "DailyDungeonDialog", "the daily dungeons' screen", [](const modes::DailyDungeonDialog& d) {
        return d._list && d._list->NumChildren() > 0;
      });
  if (!dungeons) co_return false;
  // The first dungeon open to a challenge: unlocked, with a level left to pass.
  modes::DailyDungeonItem* item = nullptr;
  for (int i = 0; i < dungeons->_list->NumChildren() && !item; ++i) {
    auto* cell = dynamic_cast<modes::DailyDungeonItem*>(dungeons->_list->GetChildAt(i));
    if (cell && cell->_model && cell->_model->IsUnlock(false) && !cell->_model->IsMaxLevel()) item = cell;
  }
  if (!item) co_return Shows(false, "a daily dungeon open to a challenge");
  const std::int32_t dungeonId = item->_model->ID;
  if (!Click(item->_btnEntry, "the daily dungeon's entry")) co_return Shows(false, "a daily dungeon's entry");
  auto detail = co_await WaitVisible<modes::DailyDungeonDetailDialog>("DailyDungeonDetailDialog", "the daily dungeon's detail");
  if (!detail) co_return false;
  std::weak_ptr<modes::DailyDungeonDetailDialog> weak = detail;
  detail.reset();
  dungeons.reset();
  const auto challenge = [weak] {
    auto d = weak.lock();
    return Click(d ? d->_btnChallenge : nullptr, "the daily dungeon's challenge button");
  };
  if (!co_await PlayBattle(kDailyDungeonMap, 1, "the daily dungeon", challenge)) co_return false;
  // The battle's exit comes back to the dungeon's detail over the daily dungeons' screen.
  auto& dialogs = ui::UIDialogManager::Instance();
  const auto reopened = [&] { return dialogs.GetDialog("DailyDungeonDetailDialog") != nullptr; };
  const bool back = co_await WaitFor(reopened, "the daily dungeon's detail after its battle");
  if (back && !co_await TurnDungeonLevels()) co_return false;
  const std::vector<std::string> opened = {"DailyDungeonDetailDialog", "DailyDungeonDialog", "AssistNavDialog"};
  if (!co_await LeaveAssist(opened, "the daily dungeon")) co_return false;
  if (!back) co_return false;
  core::Log::Info("[Demo] reach: daily dungeon played from the assist tab's entry: map " +
                  std::to_string(kDailyDungeonMap) + " won, back at the dungeon's detail (dungeon " +
                  std::to_string(dungeonId) + ")");
  co_return true;
}


platform::Task<bool> DemoScript::PlayTrialTower() {
  using namespace detail_DemoScript;
  // The trial tower's first floor is fought on the forest's map (its Trial row).
  constexpr std::int32_t kTrialMap = 101;
  const std::int32_t floor = core::ServerNumber::HeldSum(modes::TowerHelper::CurrentAwardId(), 1);
  if (!co_await TapAssistEntry(config::SystemUnlockID::Tower, "trial tower")) co_return false;
  auto tower = co_await WaitVisible<modes::TowerDialog>("TowerDialog", "the trial tower's screen");
  if (!tower) co_return false;
  if (!Click(tower->_startBtn, "the trial tower's start button")) co_return Shows(false, "the trial tower's start button");
  tower.reset();
  auto group = co_await WaitVisible<modes::TrialGroupDialog>("TrialGroupDialog", "the trial's line-up");
  if (!group) co_return false;
  if (!Click(group->_fightBtn, "the trial line-up's fight button")) co_return Shows(false, "the trial line-up's fight button");
  group.reset();
  // A line-up strong enough for the floor is offered the skip first; the player fights instead.
  const SkipOffer skip = co_await AwaitSkipOffer("trial");
  if (!skip.shown) co_return false;
  const bool offered = skip.offered;
  if (!co_await PlayBattle(kTrialMap, 1, "the trial tower", skip.fight)) co_return false;
  // The battle's exit opens the tower's screen again over the main screen, one floor higher.
  auto back = co_await WaitVisible<modes::TowerDialog>("TowerDialog", "the trial tower's screen after its battle");
  if (!back) co_return false;
  const std::int32_t cleared = modes::TowerHelper::CurrentAwardId();
  if (!co_await TendTrialTower(back)) co_return false;
  Click(back->_backBtn, "the trial tower's back button");
  back.reset();
  const std::vector<std::string> opened = {"TowerDialog", "TrialGroupDialog", "AssistNavDialog"};
  if (!co_await LeaveAssist(opened, "the trial tower")) co_return false;
  if (cleared != floor) co_return Shows(false, "the trial tower's cleared floor " + std::to_string(floor));
  core::Log::Info("[Demo] reach: trial tower played from the assist tab's entry: floor " + std::to_string(floor) +
                  " on map " + std::to_string(kTrialMap) + " won" + (offered ? " (fought past its skip offer)" : "") +
                  ", back at the tower's screen");
  co_return true;
}

platform::Task<bool> DemoScript::PlayTemple() {
  using namespace detail_DemoScript;
  // Today's temple (the login holds no temple message, so the first in order, the fire temple) is
  // fought on its level row's map; its line-up is the temple plan of its race.
  constexpr std::int32_t kTempleMap = 101;
  const config::Temple* today = modes::TempleHelper::GetTodayTempleConfig();
  if (!today) co_return Shows(false, "today's temple");
  const pbproto::HeroRaceType race = today->Race;
  const std::int32_t passed = modes::TempleHelper::GetPassedTimes();
  if (!co_await TapAssistEntry(config::SystemUnlockID::Temple, "temple")) co_return false;
  auto temple = co_await WaitVisible<modes::TempleDialog>("TempleDialog", "the temple screen");
  if (!temple) co_return false;
  platform::GObject* entry = nullptr;
  for (const auto& item : temple->_temples)
    if (item && item->_templeType == race && item->_day == 0) entry = item->Content();
  if (!TapControl(entry, "today's temple on the temple screen")) co_return Shows(false, "today's temple's entry");
  temple.reset();
  auto level = co_await WaitVisible<modes::TempleLevelDialog>("TempleLevelDialog", "the temple's level screen");
  if (!level) co_return false;
  if (!Click(level->_btnFight, "the temple level's fight button")) co_return Shows(false, "the temple level's fight button");
  level.reset();
  // A line-up strong enough for the level is offered the skip first; the player fights instead.
  const SkipOffer skip = co_await AwaitSkipOffer("temple");
  if (!skip.shown) co_return false;
  const bool offered = skip.offered;
  if (!co_await PlayBattle(kTempleMap, 1, "the temple", skip.fight)) co_return false;
  // The battle's exit jumps to today's temple once the main screen shows.
  auto back = co_await WaitVisible<modes::TempleDialog>("TempleDialog", "the temple screen after its battle");
  if (!back) co_return false;
  back.reset();
  const std::int32_t passedAfter = modes::TempleHelper::GetPassedTimes();
  const std::vector<std::string> opened = {"BattleSkipDialog", "TempleLevelDialog", "TempleDialog", "AssistNavDialog"};
  if (!co_await LeaveAssist(opened, "the temple")) co_return false;
  if (passedAfter != core::ServerNumber::HeldSum(passed, 1)) co_return Shows(false, "the temple's pass of the day counted");
  core::Log::Info("[Demo] reach: temple fought from its level screen: " + today->TempleName + " on map " +
                  std::to_string(kTempleMap) + " won" + (offered ? " (fought past its skip offer)" : "") + ", passes " +
                  std::to_string(passedAfter) + " of " + std::to_string(modes::TempleHelper::GetPassableTimes()) +
                  ", back at the temple screen");
  co_return true;
}

platform::Task<bool> DemoScript::PlaySection() {
  using detail_DemoScript::PlayBattle;
  using detail_DemoScript::WaitFor;
  // The chapter battle, won; then the next section, which the sample line-up loses.
  if (!co_await PlayBattle(modes::ChapterHelper::CurSection(), 1, "the chapter battle")) co_return false;
  if (!co_await PlayBattle(detail_DemoScript::kLosingMap, -1, "the losing map")) co_return false;
  // The idle battle behind the main screen fights its waves: enemies come and its heroes shoot.
  core::GameAgent* agent = core::GameAgent::Default();
  auto fights = [agent] {
    const battle::BattleWorld* idle = agent ? agent->Get<home::IdleNode>().world : nullptr;
    return idle && idle->stats->enemiesSpawned > 0 && idle->stats->shots > 0 && idle->stats->hits > 0;
  };
  auto figures = [agent] {
    battle::BattleWorld* idle = agent ? agent->Get<home::IdleNode>().world : nullptr;
    return idle ? idle->stats->Line(*idle) : std::string("no idle world");
  };
  if (!co_await WaitFor(fights, "the idle battle's heroes shooting at its waves", figures)) co_return false;
  core::Log::Info("[Demo] the idle battle fights: " + figures());
  co_return true;
}

// While the test fight's heroes carry their buffs, the combat screen's info button opens the fight's
// info, which holds the fight: its attack page lists the attacking heroes and the buffs shown on the
// first one, its defence tab turns to the defenders, a defender's cell shows that hero's buffs, and
// its close button lets the fight go on.
platform::Task<bool> DemoScript::LookAtCombatInfo() {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  std::shared_ptr<replay::CombatDialog> combat;
  auto buffed = [&] {
    combat = Visible<replay::CombatDialog>("CombatDialog");
    return combat && combat->_world && combat->_world->Time().Time() >= 800.0f;  // ms: the buffs last from 760 to 1500
  };
  if (!co_await WaitFor(buffed, "the test fight's buffs on its heroes")) co_return false;
  if (!Click(combat->btnInfo, "the combat screen's info button")) co_return false;
  combat.reset();
  std::shared_ptr<replay::CombatInfoDialog> info;
  auto shown = [&] { return (info = Visible<replay::CombatInfoDialog>("CombatInfoDialog")) && info->_world; };
  if (!co_await WaitFor(shown, "the fight's info")) co_return false;
  const std::size_t attackBuffs = info->_buffs.size();
  platform::GObject* defence = info->widget ? info->widget->GetChild("tabDefense") : nullptr;
  if (!Click(defence, "the fight info's defence tab")) co_return false;
  if (!info->heroList || info->heroList->NumChildren() == 0 || info->page == nullptr || info->page->SelectedIndex() != 1) {
    core::Log::Error("[Demo] the fight info's defence tab shows no defender");
    co_return false;
  }
  if (!TapControl(info->heroList->GetChildAt(0), "the fight info's first defender")) co_return false;
  const std::size_t defenceBuffs = info->_buffs.size();
  if (attackBuffs == 0 || defenceBuffs == 0) {
    core::Log::Error("[Demo] the fight info lists " + std::to_string(attackBuffs) + " buffs of the attacker and " +
                     std::to_string(defenceBuffs) + " of the defender");
    co_return false;
  }
  if (!Click(info->btnClose, "the fight info's close button")) co_return false;
  info.reset();
  core::Log::Info("[Demo] reach: the test fight's info opened from the combat screen: the attacker's buffs listed (" +
                  std::to_string(attackBuffs) + "), the defence tab turned and its hero's buffs shown (" +
                  std::to_string(defenceBuffs) + ")");
  co_return true;
}

platform::Task<bool> DemoScript::PlayTestFight() {
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  const auto& request = game::GmServices::Get().requestTestCombat;
  if (!request) {
    core::Log::Error("[Demo] the console's test fight is not wired");
    co_return false;
  }
  core::Log::Info("[Demo] asking for the console's test fight");
  request(static_cast<int>(pbproto::CombatType::CombatTest), 1);
  auto inCombat = [] { return view::SceneHelper::HasScene(core::SceneType::Combat, true); };
  if (!co_await WaitFor(inCombat, "the combat scene")) co_return false;
  auto screen = [] { return Visible<replay::CombatDialog>("CombatDialog") != nullptr; };
  if (!co_await WaitFor(screen, "the combat screen")) co_return false;
  core::Log::Info("[Demo] the combat screen shows the replay; dialog stack:" + DialogStack());
  if (!co_await LookAtCombatInfo()) co_return false;
  std::shared_ptr<replay::PvpCombatStatDialog> stat;
  auto statShown = [&] { return (stat = Visible<replay::PvpCombatStatDialog>("PvpCombatStatDialog")) != nullptr; };
  if (!co_await WaitFor(statShown, "the fight's statistics")) co_return false;
  core::Log::Info("[Demo] the fight's statistics show " + std::to_string(stat->_fighters.size()) + " fighters; dialog stack:" +
                  DialogStack());
  stat->Close();
  stat.reset();
  auto left = [] { return !view::SceneHelper::HasScene(core::SceneType::Combat, true); };
  if (!co_await WaitFor(left, "the end of the test fight")) co_return false;
  core::Log::Info("[Demo] the test fight was replayed to its end and the combat scene left");
  co_return true;
}

platform::Task<bool> DemoScript::VisitBase() {
  using detail_DemoScript::Click;
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  // The client carries no art: the base scene's ground gets a plain stand-in texture.
  detail_DemoScript::RegisterStandInTexture(data::ClientParameterFields::SlBBackgroundRes, 256, 256);
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (!Click(bar ? bar->shopBtn : nullptr, "the Building tab")) {
    core::Log::Error("[Demo] the home tab bar has no Building tab to tap");
    co_return false;
  }
  std::shared_ptr<camp::SLBDialog> base;
  auto built = [&] {
    base = Visible<camp::SLBDialog>("SLBDialog");
    return base && base->_world && base->_mgr && base->_mgr->world() == base->_world;
  };
  if (!co_await WaitFor(built, "the base screen")) co_return false;
  // Its first frames: the models load a few per frame and each ready model gets its HUD item.
  for (int i = 0; i < 30 && !(base->_panel && !base->_panel->_dict.empty()); ++i) co_await platform::Yield();
  const camp::SLBWorld& world = *base->_world;
  if (!detail_DemoScript::Shows(world.buildings.Count() > 0, "the base screen")) co_return false;
  core::Log::Info("[Demo] the base screen shows " + std::to_string(world.buildings.Count()) + " buildings, " +
                  std::to_string(world.sceneObjs.Count()) + " scene objects and " +
                  std::to_string(base->_panel ? base->_panel->_dict.size() : 0) + " HUD items");
  if (!co_await LevelHall(*base)) co_return false;
  if (!co_await OpenCampBuildings(*base)) co_return false;
  if (!co_await MakeGoldForWarCollege(*base)) co_return false;
  if (!co_await BuildWarCollege(*base)) co_return false;
  if (!co_await UnfoldResearchBars(*base)) co_return false;
  if (!co_await SpeedUpTrainerUpgrade(*base)) co_return false;
  if (!co_await StudyAtWarCollege(*base)) co_return false;
  if (!co_await QuickLearnAtWarCollege(*base)) co_return false;
  if (!co_await UpgradeFirstAidPost(*base)) co_return false;
  if (!co_await TapCampHudBubbles(*base)) co_return false;
  if (!co_await FinishFirstAidPost(*base)) co_return false;
  if (!co_await TapTownGateFlags(*base)) co_return false;
  if (!co_await DragBase(*base)) co_return false;
  base->Close();
  base.reset();
  bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto home = detail_DemoScript::WaitHome({"SLBDialog"}, "the base screen");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::LevelHall(camp::SLBDialog& base) {
  using detail_DemoScript::Click;
  using detail_DemoScript::Text;
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  constexpr std::int32_t kHall = 1;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !base._panel) co_return detail_DemoScript::Shows(false, "the base screen's HUD");
  // The HUD items come as the building models load, a few a frame.
  auto hudMade = [&] {
    const auto hud = base._panel->_dict.find(kHall);
    return hud != base._panel->_dict.end() && hud->second;
  };
  if (!co_await WaitFor(hudMade, "the hall's HUD item")) co_return false;
  if (!Click(base._panel->_dict.find(kHall)->second.get(), "the hall's HUD item")) co_return false;
  std::shared_ptr<home::BuildingDetailDialog> detail;
  auto opened = [&] {
    detail = Visible<home::BuildingDetailDialog>("BuildingDetailDialog");
    return detail && detail->_buildingId == kHall && detail->_levelNum;
  };
  if (!co_await WaitFor(opened, "the hall's detail screen")) co_return false;
  const std::int32_t before = home::BuildingHelper::GetLevel(*agent, kHall);
  const std::string shownBefore = Text(detail->_levelNum);
  core::Log::Info("[Demo] the hall's detail screen shows \"" + shownBefore + "\" (level " + std::to_string(before) +
                  "); dialog stack:" + DialogStack());
  if (!Click(detail->_upGradeBtn, "the hall's upgrade button")) co_return false;
  // The server's answer pushes the hall's new record; the screen redraws from it.
  auto levelled = [&] {
    return home::BuildingHelper::GetLevel(*agent, kHall) == before + 1 && Text(detail->_levelNum) != shownBefore;
  };
  if (!co_await WaitFor(levelled, "the hall's next level on its detail screen")) co_return false;
  const std::int32_t after = home::BuildingHelper::GetLevel(*agent, kHall);
  core::Log::Info("[Demo] reach: building " + std::to_string(kHall) + " levelled from " + std::to_string(before) + " to " +
                  std::to_string(after) + " by its upgrade button, the server's record shown as \"" +
                  Text(detail->_levelNum) + "\"");
  if (!Click(detail->_backBtn, "the detail screen's back button")) co_return false;
  auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("BuildingDetailDialog"); };
  detail.reset();
  co_return co_await WaitFor(closed, "the hall's detail screen to close");
}

platform::Task<bool> DemoScript::OpenCampBuildings(camp::SLBDialog& base) {
  using detail_DemoScript::Click;
  using detail_DemoScript::WaitFor;
  if (!base._panel) co_return detail_DemoScript::Shows(false, "the base screen's HUD");
  struct CampTap {
    std::int32_t campId;
    const char* screen;
  };
  constexpr CampTap kCamps[] = {{10301, "SlgBuildingResourceDialog"},   {10302, "SlgBuildingSubResourceDialog"},
                                {10801, "SlgBuildingTownGateDialog"},   {11201, "SlgFirstAidDialog"},
                                {10901, "SlgBuildingCoachDialog"},      {11001, "BuildConfirmDialog"},
                                {10201, "SlgUpgradeDialog"},            {10101, "SlgMainCityDialog"}};
  std::string opened;
  for (const CampTap& camp : kCamps) {
    const std::string what = "the HUD item of camp " + std::to_string(camp.campId);
    auto hudMade = [&] {
      const auto hud = base._panel->_dict.find(camp.campId);
      return hud != base._panel->_dict.end() && hud->second;
    };
    if (!co_await WaitFor(hudMade, what.c_str())) co_return false;
    if (!Click(base._panel->_dict.find(camp.campId)->second.get(), what.c_str())) co_return false;
    auto shown = [&] { return Visible<ui::UIDialog>(camp.screen) != nullptr; };
    if (!co_await WaitFor(shown, camp.screen)) co_return false;
    opened += (opened.empty() ? "" : ", ") + std::to_string(camp.campId) + " " + camp.screen;
    if (auto screen = ui::UIDialogManager::Instance().GetDialog(camp.screen)) screen->Close();
    auto closed = [&] { return !ui::UIDialogManager::Instance().GetDialog(camp.screen); };
    if (!co_await WaitFor(closed, camp.screen)) co_return false;
  }
  core::Log::Info("[Demo] reach: camp buildings' screens opened from their HUD items on the base screen: " + opened);
  co_return co_await CollectSawpit(base);
}

platform::Task<bool> DemoScript::CollectSawpit(camp::SLBDialog& base) {
  using detail_DemoScript::Click;
  using detail_DemoScript::WaitFor;
  // The sawpit (10302) has stored half an hour of its output since the login's last collection:
  // its HUD item shows the collect bubble, whose tap asks the server to collect it.
  constexpr std::int32_t kSawpit = 10302;
  // Looked up again each time: the panel may remake its items.
  auto hud = [&]() -> camp::SlgSubResourceHud* {
    if (!base._panel) return nullptr;
    const auto it = base._panel->_dict.find(kSawpit);
    return it != base._panel->_dict.end() ? dynamic_cast<camp::SlgSubResourceHud*>(it->second.get()) : nullptr;
  };
  auto prompted = [&] {
    camp::SlgSubResourceHud* item = hud();
    return item && item->_hasPrompt && item->_hasPrompt->SelectedIndex() == 1;
  };
  if (!co_await WaitFor(prompted, "the sawpit's collect bubble")) co_return false;
  if (!Click(hud()->_promptBubble, "the sawpit's collect bubble")) co_return false;
  // The server's answer restarts the storage: the bubble goes.
  auto collected = [&] {
    camp::SlgSubResourceHud* item = hud();
    return item && item->_hasPrompt && item->_hasPrompt->SelectedIndex() == 0;
  };
  if (!co_await WaitFor(collected, "the sawpit's output collected")) co_return false;
  // The answer shows what was collected (the sample sawpit's camp food, 920, which the base
  // screen's currency bar does not show): the item's reward tip, and copies of it fly from the
  // sawpit to the bag button.
  auto shown = [&] {
    camp::SlgSubResourceHud* item = hud();
    return item && item->_rewardTip && item->_rewardTip->Visible() && base.AllFlyCount > 0;
  };
  if (!co_await WaitFor(shown, "the collected output's tip and flight")) co_return false;
  core::Log::Info("[Demo] reach: sawpit's output collected from its HUD item's bubble on the base screen, its tip shown and " +
                  std::to_string(base.AllFlyCount) + " copies flying to the bag");
  co_return true;
}

namespace detail_DemoScript {
// The world's stand-ins registered, taps the home tab bar's world-map tab; false, with its line,
// when the bar has none.
bool TapWorldTab() {
  RegisterWorldStandIns();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (Click(bar ? bar->slgWorldBtn : nullptr, "the world-map tab")) return true;
  core::Log::Error("[Demo] the home tab bar has no world-map tab to tap");
  return false;
}

// Taps the world-map tab and waits for the world screen over the entered world with at least
// `icons` team icons on its map; null (with its line) when it never comes.
platform::Task<std::shared_ptr<mapscreens::SlgWorldDialog>> OpenWorldWithTeams(int icons) {
  if (!TapWorldTab()) co_return nullptr;
  std::shared_ptr<mapscreens::SlgWorldDialog> world;
  auto entered = [&] {
    world = Visible<mapscreens::SlgWorldDialog>("SlgWorldDialog");
    core::GameAgent* agent = core::GameAgent::Default();
    return world && agent && agent->Get<worldmap::SlgWorldDriver>().IsEntered() && world->_coachList &&
           world->_coachList->NumChildren() >= icons;
  };
  if (!co_await WaitFor(entered, "the world screen with its team icons")) co_return nullptr;
  co_return world;
}
}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::VisitWorld() {
  using namespace detail_DemoScript;
  if (!TapWorldTab()) co_return false;
  std::shared_ptr<mapscreens::SlgWorldDialog> screen;
  auto entered = [&] {
    screen = Visible<mapscreens::SlgWorldDialog>("SlgWorldDialog");
    core::GameAgent* agent = core::GameAgent::Default();
    return screen && agent && agent->Get<worldmap::SlgWorldDriver>().IsEntered() && screen->LastPosLabel().has_value();
  };
  if (!co_await WaitFor(entered, "the world screen over the world map")) co_return false;
  core::Log::Info("[Demo] the world screen shows the map at position " + Text(screen->_currentPos) +
                  "; dialog stack:" + DialogStack());
  screen->Close();
  screen.reset();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto home = detail_DemoScript::WaitHome({"SlgWorldDialog"}, "the world screen", detail_DemoScript::OutOfTheWorld);
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::Summon() {
  using detail_DemoScript::Click;
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  // The client carries no sounds: the draw results' reveal sounds get silent stand-in clips.
  platform::AssetManager& assets = platform::AssetManager::Current();
  for (const std::string& sound : {data::ClientParameterFields::SoundDrawOne, data::ClientParameterFields::SoundDrawTen}) {
    if (!sound.empty() && !assets.IsRegistered(sound)) assets.RegisterAsset(sound, std::make_shared<platform::AudioClip>(sound, 1.0f));
  }
  auto screen = co_await detail_DemoScript::OpenAndWait<commerce::GachaCombineDialog>("the summoning screen");
  if (!screen || !detail_DemoScript::Shows(screen->_gacha && screen->_gacha->_oneBtn, "the summoning screen"))
    co_return false;
  core::Log::Info("[Demo] the summoning screen shows pool " + std::to_string(screen->_gacha->_drawPoolId) +
                  ", draws " + detail_DemoScript::Text(screen->_gacha->_num));
  if (!Click(screen->_gacha->_oneBtn->Content(), "the single draw")) co_return false;
  std::shared_ptr<commerce::TenGoodsDialog> results;
  auto shown = [&] {
    results = Visible<commerce::TenGoodsDialog>("TenGoodsDialog");
    return results && !results->revealed.empty();
  };
  if (!co_await WaitFor(shown, "the draw results")) co_return false;
  core::Log::Info("[Demo] the draw results reveal " + std::to_string(results->_showNum) + " of " +
                  std::to_string(results->_showNum2) + " draws; dialog stack:" + DialogStack());
  // The skip closes a finished reveal and sends the fly effect to the screen.
  while (results->_showIndex < results->_showNum - 1) Click(results->_skipBtn, "skip");
  Click(results->_skipBtn, "skip");
  results.reset();
  screen->Close();
  screen.reset();
  auto home = detail_DemoScript::WaitHome({"GachaCombineDialog", "TenGoodsDialog"}, "the summoning screen");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::FollowGuide() {
  using namespace detail_DemoScript;
  // The main screen shows its quest tip again, as on every return home: the tip starts its
  // quest's tutorial group unless that group is running.
  auto main = Visible<home::MainDialog>("MainDialog");
  const auto& showTip = home::HomeServices::Get().panels.showMainTask;
  if (main && main->_mainTask && showTip) showTip(*main->_mainTask);
  std::shared_ptr<quest::GuideStrong> overlay;
  const auto pointing = [&] {
    overlay = Visible<quest::GuideStrong>("GuideStrong");
    return overlay && overlay->_isPreview && overlay->_target.lock() && quest::GuideUIHelper::IsGuideDialogTop();
  };
  if (!co_await WaitFor(pointing, "the tutorial overlay")) co_return false;
  auto* guide = quest::GuideUIHelper::Data();
  const std::int32_t group = guide ? guide->curGuideGroup : 0;
  std::vector<std::string> steps;
  // Each step of the group: the player taps the overlay's mask. A normal step ends on that tap; a
  // strong one passes the tap on to the widget it points at.
  while (quest::GuideUIHelper::IsGuiding(group)) {
    if (!co_await WaitFor(pointing, "the tutorial overlay")) co_return false;
    guide = quest::GuideUIHelper::Data();
    const std::int32_t step = guide ? guide->curGuideId : 0;
    auto target = overlay->_target.lock();
    const std::string name = target ? target->Name() : std::string();
    core::Log::Info("[Demo] the tutorial group " + std::to_string(group) + " step " + std::to_string(step) +
                    " points at \"" + name + "\" (strong " + std::to_string(overlay->_isStrong) + ")");
    core::Log::Info("[Demo] dialog stack with the tutorial:" + DialogStack());
    const bool strong = overlay->_isStrong == 1;
    if (!TapControl(overlay->_background, strong ? "the tutorial's mask over the pointed widget" : "the tutorial's mask")) {
      co_return false;
    }
    const auto ended = [&] {
      auto* now = quest::GuideUIHelper::Data();
      return !quest::GuideUIHelper::IsGuiding(group) || (now && now->curGuideId != step);
    };
    if (!co_await WaitFor(ended, "the end of the tutorial step")) co_return false;
    steps.push_back(std::to_string(step) + (strong ? " strong on \"" : " normal on \"") + name + "\"");
  }
  const auto finished = [&] { return !overlay->_isPreview; };
  if (!co_await WaitFor(finished, "the end of the tutorial group")) co_return false;
  std::string list;
  for (const auto& s : steps) list += (list.empty() ? "" : ", ") + s;
  core::Log::Info("[Demo] the tutorial group " + std::to_string(group) + " ended; it is " +
                  (quest::GuideUIHelper::IsInGuideCache(group) ? "stored as started" : "not stored"));
  core::Log::Info("[Demo] reach: tutorial group " + std::to_string(group) + " followed by the mask's taps: steps " + list);
  co_return true;
}

namespace detail_DemoScript {

// Waits for `game`'s result panel showing the win, then for the server's progress push answering
// its pass request (`what` names the game in the waits); false (with the wait's Error line) when
// either does not come.
platform::Task<bool> WaitWonAndPassed(std::shared_ptr<minigame::MiniGameTemplateDialog> game, std::string what) {
  auto result = [&] {
    const minigame::MiniGameResult* panel = game->_resultPanel.get();
    return panel && panel->Content() && panel->Content()->Visible() && panel->_iconWin && panel->_iconWin->Visible();
  };
  const std::string shown = what + "'s result panel showing the win";
  if (!co_await WaitFor(result, shown.c_str())) co_return false;
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t award = game->miniGameAward();
  auto pushed = [&] {
    const pbproto::MiniInfo* info = agent ? agent->Get<minigame::MiniGameData>().Find(award) : nullptr;
    return info && info->Level >= 1;
  };
  const std::string progress = "the pushed progress of " + what;
  co_return co_await WaitFor(pushed, progress.c_str());
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::PlayMiniGame() {
  using namespace detail_DemoScript;
  constexpr std::int32_t kGame = 13;
  std::shared_ptr<minigame::MiniGameEntrance> entrance = co_await OpenEntrance();
  if (!entrance) co_return false;
  std::string games;
  int index = -1;
  for (std::size_t i = 0; i < entrance->ShowGameIds.size(); ++i) {
    games += " " + std::to_string(entrance->ShowGameIds[i]);
    if (index < 0 && entrance->ShowGameIds[i] == kGame) index = static_cast<int>(i);
  }
  core::Log::Info("[Demo] the mini-game entrance lists games" + games);
  if (index < 0 || index >= entrance->_list->NumChildren()) co_return Shows(false, "game 13 in the mini-game entrance");
  if (!Click(entrance->_list->GetChildAt(index), "game 13")) co_return false;

  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  auto levels = [&] {
    choose = Visible<minigame::MiniGameChooseTemplateDialog>("MiniGameChooseTemplateDialog");
    return choose && choose->gameID == kGame && choose->Line(0);
  };
  if (!co_await WaitFor(levels, "game 13's level choice")) co_return false;
  std::string lines;
  for (int i = 0; choose->Line(i); ++i) lines += " " + std::to_string(i + 1) + ":" + std::to_string(choose->Line(i)->State());
  core::Log::Info("[Demo] game 13's level choice shows " + std::to_string(choose->levels.size()) + " levels (level:state)" + lines);
  if (!Click(choose->Line(0)->_btnEntry, "level 1")) co_return false;

  std::shared_ptr<minigame::MiniGame13Dialog> game;
  auto playing = [&] {
    game = Visible<minigame::MiniGame13Dialog>("MiniGame13Dialog");
    return game && game->miniGameId == kGame;
  };
  if (!co_await WaitFor(playing, "MiniGame13Dialog")) co_return false;
  core::Log::Info("[Demo] MiniGame13Dialog plays game " + std::to_string(game->miniGameId) + " at level " +
                  std::to_string(game->curLevel) + ", label \"" + Text(game->_level) + "\"; dialog stack:" + DialogStack());
  for (platform::GObject* figure : {static_cast<platform::GObject*>(game->_n138), static_cast<platform::GObject*>(game->_n139),
                                    static_cast<platform::GObject*>(game->_n140)}) {
    if (!figure) co_return Shows(false, "the figures of game 13");
    // Each figure is tapped as the finger taps it; the game changes it and checks its win.
    if (!figure->FireClick()) {
      core::Log::Error("[Demo] a figure of game 13 took no tap");
      co_return false;
    }
  }
  core::Log::Info("[Demo] tap the three figures: " + std::string(game->isWin ? "won" : "not won"));
  if (!game->isWin) co_return false;
  // The result panel comes after the game's pause, showing the win.
  if (!co_await WaitWonAndPassed(game, "game 13")) co_return false;
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t award = game->miniGameAward();
  co_await platform::Yield();  // the level choice redraws its lines in the push's frame
  const pbproto::MiniInfo* info = agent->Get<minigame::MiniGameData>().Find(award);
  core::Log::Info("[Demo] the server pushed the progress of award " + std::to_string(award) + ": Level " +
                  std::to_string(info->Level) + ", DrawLevel " + std::to_string(info->DrawLevel) +
                  "; level 1's line state " + std::to_string(choose->Line(0) ? choose->Line(0)->State() : -1));
  core::Log::Info("[Demo] reach: mini-game " + std::to_string(kGame) + " played to its result: won level 1, the result " +
                  "panel shown, the pass request answered with award " + std::to_string(award) + " at level " +
                  std::to_string(info->Level));
  Click(game->_btnBack, "the game's back button");
  game.reset();
  Click(choose->_btnBack, "the level choice's back button");
  choose.reset();
  if (entrance->_backBtn) Click(entrance->_backBtn, "the entrance's back button");
  entrance.reset();
  auto home = detail_DemoScript::WaitHome({"MiniGame13Dialog", "MiniGameChooseTemplateDialog", "MiniGameEntrance"}, "the mini-game");
  co_return co_await std::move(home);
}

namespace detail_DemoScript {

// The entry button of level 1 in a level choice: its first line's, or, in the chain shooter's
// choice of rows of five level cells, that of the cell of level 1 (the row's first cell).
platform::GButton* Level1Entry(const minigame::MiniGameChooseTemplateDialog& choose) {
  if (const minigame::MiniGameChooseTemplateItem* line = choose.Line(0)) return line->_btnEntry;
  for (int i = 0; choose._list && i < choose._list->NumChildren(); ++i) {
    const auto* row = dynamic_cast<const minigame::MiniGame75ChooseTemplateItem*>(choose._list->GetChildAt(i));
    const minigame::MiniGame75ChooseTemplateLevelItem* cell = row ? row->Cell(0) : nullptr;
    if (cell && cell->line._level == 1) return cell->line._btnEntry;
  }
  return nullptr;
}

// The game `id` opened from the mini-game entrance's list of every game and `level` of its level
// choice (the screen `choice`), once the player's progress has passed the level before it; the
// entrance and the level choice stay open under it. False (with an Error line) when a step does
// not come.
// The mini-game entrance opened with its list of every game, and the button of game `id` tapped
// (its tap's line names it `what`); the entrance is kept in `entrance`. False with an Error line
// when the entrance or the game's button does not come.
platform::Task<bool> TapEntranceGame(std::int32_t id, std::shared_ptr<minigame::MiniGameEntrance>& entrance, std::string what) {
  entrance = co_await OpenEntrance();
  if (!entrance) co_return false;
  entrance->ShowAllGames();
  co_await platform::Yield();
  int index = -1;
  for (std::size_t i = 0; i < entrance->ShowGameIds.size() && index < 0; ++i)
    if (entrance->ShowGameIds[i] == id) index = static_cast<int>(i);
  const std::string name = "game " + std::to_string(id);
  if (index < 0 || index >= entrance->_list->NumChildren()) co_return Shows(false, name + " in the mini-game entrance");
  co_return Click(entrance->_list->GetChildAt(index), what.c_str());
}

platform::Task<bool> OpenGameLevel(std::int32_t id, std::int32_t level, std::shared_ptr<minigame::MiniGameEntrance>& entrance,
                                   std::shared_ptr<minigame::MiniGameChooseTemplateDialog>& choose,
                                   const char* choice) {
  const std::string name = "game " + std::to_string(id);
  auto tapped = TapEntranceGame(id, entrance, name);
  if (!co_await std::move(tapped)) co_return false;
  auto entry = [&]() -> platform::GButton* {
    if (level == 1) return Level1Entry(*choose);
    const minigame::MiniGameChooseTemplateItem* line = choose->curLevel >= level - 1 ? choose->Line(level - 1) : nullptr;
    return line ? line->_btnEntry : nullptr;
  };
  auto levels = [&] {
    choose = Visible<minigame::MiniGameChooseTemplateDialog>(choice);
    return choose && choose->gameID == id && entry();
  };
  const std::string what = name + "'s level choice with level " + std::to_string(level) + " open";
  if (!co_await WaitFor(levels, what.c_str())) co_return false;
  co_return Click(entry(), ("level " + std::to_string(level) + " of " + name).c_str());
}

// The game `id` opened at level 1 (OpenGameLevel).
platform::Task<bool> OpenGameLevel1(std::int32_t id, std::shared_ptr<minigame::MiniGameEntrance>& entrance,
                                    std::shared_ptr<minigame::MiniGameChooseTemplateDialog>& choose,
                                    const char* choice = "MiniGameChooseTemplateDialog") {
  return OpenGameLevel(id, 1, entrance, choose, choice);
}

// Back home from a game opened by OpenGameLevel1 and closed: the level choice's back button
// (`back`), the entrance's, then the wait for the main screen with none of the game's screen
// (`game`), the level choice (`choice`) and the entrance left.
platform::Task<bool> LeaveGameLevel(platform::GButton* back, std::shared_ptr<minigame::MiniGameEntrance> entrance, std::string game,
                                    std::string choice, std::string what) {
  Click(back, "the level choice's back button");
  if (entrance && entrance->_backBtn) Click(entrance->_backBtn, "the entrance's back button");
  entrance.reset();
  std::vector<std::string> gone = {game, choice, "MiniGameEntrance"};
  auto home = WaitHome(std::move(gone), what);
  co_return co_await std::move(home);
}

// The game `id` opened by OpenGameLevel1 and its screen `name` once `ready` holds for it, with a
// line naming its level and the dialog stack; null (with the wait's Error line) when a step does
// not come.
template <class T, class Ready>
platform::Task<std::shared_ptr<T>> OpenGameToPlay(std::int32_t id, const char* name, std::shared_ptr<minigame::MiniGameEntrance>& entrance,
                                                  std::shared_ptr<minigame::MiniGameChooseTemplateDialog>& choose, Ready ready) {
  if (!co_await OpenGameLevel1(id, entrance, choose)) co_return nullptr;
  std::shared_ptr<T> game = co_await WaitVisible<T>(name, name, std::move(ready));
  if (game)
    core::Log::Info("[Demo] " + std::string(name) + " plays level " + std::to_string(game->curLevel()) + "; dialog stack:" +
                    DemoScript::DialogStack());
  co_return game;
}

// Back home from a game opened by OpenGameLevel1 with the generic level choice: the game's back
// button (its name in the tap's line: `what`), then LeaveGameLevel.
platform::Task<bool> LeaveGame(std::shared_ptr<minigame::MiniGameTemplateDialog> game,
                               std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose,
                               std::shared_ptr<minigame::MiniGameEntrance> entrance, std::string name, std::string what) {
  const std::string tap = what + "'s back button";
  if (!Click(game->_btnBack, tap.c_str())) co_return false;
  game.reset();
  platform::GButton* back = choose->_btnBack;
  choose.reset();
  auto home = LeaveGameLevel(back, std::move(entrance), std::move(name), "MiniGameChooseTemplateDialog", std::move(what));
  co_return co_await std::move(home);
}

// The game's result panel is showing (won or lost).
bool ResultShown(const minigame::MiniGameTemplateDialog& game) {
  const minigame::MiniGameResult* panel = game._resultPanel.get();
  return panel && panel->Content() && panel->Content()->Visible();
}

// The offered card to take: the first weapon whose skill the hero does not carry yet, else the
// first upgrade that puts a buff on the chain which its skill's hits do not bring yet, else the
// first card.
int CardToTake(const minigame::MiniGame75TowerSkillBuildDialog& panel) {
  const minigame::MiniGame75Hero* hero = minigame::MiniGame75Helper::Get().Hero();
  if (!hero || !hero->SkillMgr) return 0;
  int buffing = -1;
  for (std::size_t i = 0; i < panel.cardsList.size(); ++i) {
    const config::MiniGame75CardProp* prop = config::MiniGame75CardPropTable::Instance().Get(panel.cardsList[i]);
    if (!prop) continue;
    minigame::MiniGame75SkillBase* skill = hero->SkillMgr->GetSkill(prop->SkillId);
    if (prop->AddType == 0 && !skill) return static_cast<int>(i);
    if (prop->AddType != 0 && prop->NegativeBuffType != 0 && skill && buffing < 0 &&
        std::find(skill->BuffTypes.begin(), skill->BuffTypes.end(), prop->NegativeBuffType) == skill->BuffTypes.end())
      buffing = static_cast<int>(i);
  }
  return buffing >= 0 ? buffing : 0;
}

}  // namespace detail_DemoScript

namespace detail_DemoScript {

// A finger's stroke on `area` from the centre of `from` to the centre of `to`, moved over frames
// as a finger moves.
platform::Task<> Stroke(platform::GObject& area, const platform::GObject& from, const platform::GObject& to) {
  const auto [fx, fy] = platform::touch::Centre(from);
  const auto [tx, ty] = platform::touch::Centre(to);
  auto keep = area.shared_from_this();
  platform::touch::Down(area, fx, fy);
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps && !area.IsDisposed(); ++i) {
    co_await platform::Yield();
    const float share = static_cast<float>(i) / kSteps;
    platform::touch::MoveTo(area, fx + (tx - fx) * share, fy + (ty - fy) * share);
  }
  if (!area.IsDisposed()) platform::touch::Up(area, tx, ty);
  co_await platform::Yield();
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::PlayConnectGame() {
  using namespace detail_DemoScript;
  constexpr std::int32_t kGame = 67;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  if (!co_await OpenGameLevel1(kGame, entrance, choose)) co_return false;
  std::shared_ptr<minigame::MiniGame67Dialog> game;
  auto playing = [&] {
    game = Visible<minigame::MiniGame67Dialog>("MiniGame67Dialog");
    return game && game->isInitialized && game->gameLogic && game->_gameArea;
  };
  if (!co_await WaitFor(playing, "MiniGame67Dialog")) co_return false;
  core::Log::Info("[Demo] MiniGame67Dialog plays level \"" + Text(game->_level) + "\" with " +
                  std::to_string(game->connectionPoints.size()) + " connection points; dialog stack:" + DialogStack());
  // The source down to the junction's top, and each end up to the junction's side or bottom
  // nearest it: four pipes that cross nowhere.
  const std::pair<platform::GGraph*, platform::GGraph*> pipes[] = {{game->_source, game->_junction2},
                                                                   {game->_junction1, game->_target1},
                                                                   {game->_junction4, game->_target2},
                                                                   {game->_junction3, game->_target3}};
  for (const auto& [from, to] : pipes) {
    if (!from || !to) co_return Shows(false, "the connection points of game 67");
    const std::size_t before = game->gameLogic->lines.size();
    co_await Stroke(*game->_gameArea, *from, *to);
    if (!game || !game->gameLogic) co_return Shows(false, "game 67 after a stroke");
    core::Log::Info("[Demo] stroke " + from->Name() + " to " + to->Name() + ": " +
                    (game->gameLogic->lines.size() > before ? "a pipe laid" : "no pipe"));
    if (game->gameLogic->lines.size() <= before) co_return false;
  }
  // The water flows through the pipes; then the rules judge the play and the result panel shows.
  if (!co_await WaitWonAndPassed(game, "game 67")) co_return false;
  const std::int32_t award = game->miniGameAward();
  const pbproto::MiniInfo* info = core::GameAgent::Default()->Get<minigame::MiniGameData>().Find(award);
  core::Log::Info("[Demo] reach: mini-game 67 played to its result: four pipes laid from the source over the junction to " +
                  std::string("the three ends, the water's flow run, won level 1, the result panel shown, the pass request answered ") +
                  "with award " + std::to_string(award) + " at level " + std::to_string(info->Level));
  if (!Click(game->_btnBack, "the connection puzzle's back button"))
    Click(game->minigame::MiniGameTemplateDialog::_btnBack, "the framework's back button of the connection puzzle");
  game.reset();
  platform::GButton* back = choose->_btnBack;
  choose.reset();
  auto home = LeaveGameLevel(back, std::move(entrance), "MiniGame67Dialog", "MiniGameChooseTemplateDialog", "the connection puzzle");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayChainShooter() {
  using namespace detail_DemoScript;
  using minigame::MiniGame75Helper;
  constexpr std::int32_t kGame = 75;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  if (!co_await OpenGameLevel1(kGame, entrance, choose, "MiniGame75ChooseDialog")) co_return false;
  std::shared_ptr<minigame::MiniGame75Dialog> game;
  auto playing = [&] {
    game = Visible<minigame::MiniGame75Dialog>("MiniGame75Dialog");
    return game && MiniGame75Helper::Get().Hero() && MiniGame75Helper::Get().isGaming;
  };
  if (!co_await WaitFor(playing, "MiniGame75Dialog")) co_return false;
  core::Log::Info("[Demo] MiniGame75Dialog plays level \"" + Text(game->_level) + "\": " +
                  std::to_string(MiniGame75Helper::Get().monsterList.size()) + " chain parts; dialog stack:" + DialogStack());
  auto shown = [&] {
    const minigame::MiniGameResult* panel = game->_resultPanel.get();
    return panel && panel->Content() && panel->Content()->Visible();
  };
  auto offered = [&] { return game->_towerSkillBuildPanel && game->_towerSkillBuildPanel->visible(); };
  std::string taken;
  int offers = 0;
  // Each wait ends at a card offer or at the result; a game that shows neither within the wait's
  // bound ends the tour.
  constexpr int kMostOffers = 20;
  while (!shown() && offers < kMostOffers) {
    if (!co_await WaitFor([&] { return shown() || offered(); }, "game 75's card offer or result")) co_return false;
    if (shown()) break;
    minigame::MiniGame75TowerSkillBuildDialog& panel = *game->_towerSkillBuildPanel;
    const int index = CardToTake(panel);
    platform::GObject* card = panel._list ? panel._list->GetChildAt(index) : nullptr;
    const std::int32_t id = index < static_cast<int>(panel.cardsList.size()) ? panel.cardsList[static_cast<std::size_t>(index)] : 0;
    if (!card || !card->FireClick()) {
      core::Log::Error("[Demo] card " + std::to_string(id) + " of game 75's offer took no tap");
      co_return false;
    }
    ++offers;
    taken += (taken.empty() ? "" : ", ") + std::to_string(id);
    // The card's tap closes the offer; another broken group may bring the next one at once.
    co_await platform::Yield();
  }
  if (!shown()) co_return Shows(false, "game 75's result after " + std::to_string(offers) + " card offers");
  const bool won = game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible();
  std::string weapons;
  if (const minigame::MiniGame75Hero* hero = MiniGame75Helper::Get().Hero(); hero && hero->SkillMgr)
    for (const std::int32_t skill : hero->SkillMgr->GetSkillIds()) weapons += " " + std::to_string(skill);
  core::Log::Info("[Demo] reach: mini-game 75 played to its result: " + std::string(won ? "won" : "lost") + " level 1 after " +
                  std::to_string(offers) + " card offers (cards taken: " + (taken.empty() ? "none" : taken) +
                  "), the hero's skills" + weapons + ", the result panel shown");
  if (!Click(game->_btnBack, "the chain shooter's back button")) co_return false;
  game.reset();
  auto* levels = dynamic_cast<minigame::MiniGame75ChooseDialog*>(choose.get());
  platform::GButton* back = levels ? levels->_backBtn : nullptr;
  choose.reset();
  auto home = LeaveGameLevel(back, std::move(entrance), "MiniGame75Dialog", "MiniGame75ChooseDialog", "the chain shooter");
  co_return co_await std::move(home);
}

namespace detail_DemoScript {

// A finger that goes down near the top-left corner of `held`, carries it over frames and lifts
// with that corner inside `onto` (a block into the bucket or a pot, the knife onto a block): the
// kitchen judges a drop by where the dragged object's corner lands.
platform::Task<> CarryOnto(platform::GObject& held, const platform::GObject& onto) {
  const auto [fx, fy] = platform::touch::Origin(held);
  const auto [tx, ty] = platform::touch::Origin(onto);
  auto keep = held.shared_from_this();
  platform::touch::Down(held, fx + 2, fy + 2);
  constexpr int kSteps = 6;
  for (int i = 1; i <= kSteps && !held.IsDisposed(); ++i) {
    co_await platform::Yield();
    const float share = static_cast<float>(i) / kSteps;
    platform::touch::MoveTo(held, fx + 2 + (tx + 10 - fx) * share, fy + 2 + (ty + 10 - fy) * share);
  }
  if (!held.IsDisposed()) platform::touch::Up(held, tx + 12, ty + 12);
  co_await platform::Yield();
}

bool Tapped(platform::GObject* control, const char* what) {
  const bool tapped = control && control->FireClick();
  core::Log::Info(std::string("[Demo] tap ") + what + (tapped ? "" : " (not taken)"));
  return tapped;
}

// Lets `game` play frame by frame until its result panel shows, for at most `maxFrames` frames,
// calling `eachFrame` (when given) after each: the frames played, or -1 when no result showed
// (with an Error line naming `what`).
platform::Task<int> PlayUntilResult(std::shared_ptr<minigame::MiniGameTemplateDialog> game, int maxFrames, std::string what,
                                    std::function<void()> eachFrame = {}) {
  auto shown = [&] { return ResultShown(*game); };
  int frames = 0;
  for (; frames < maxFrames && !shown(); ++frames) {
    co_await platform::Yield();
    if (eachFrame) eachFrame();
  }
  if (shown()) co_return frames;
  core::Log::Error("[Demo] " + what + " showed no result after " + std::to_string(frames) + " frames of play");
  co_return -1;
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::PlayKitchen() {
  using namespace detail_DemoScript;
  constexpr std::int32_t kGame = 38;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  auto playing = [](const minigame::mg38::MiniGame38Dialog& g) {
    return g.Playing() && g.Pots().size() >= 1 && g.Blocks().size() >= 2 && g._knife && g._widget;
  };
  auto open = OpenGameToPlay<minigame::mg38::MiniGame38Dialog>(kGame, "MiniGame38Dialog", entrance, choose, playing);
  std::shared_ptr<minigame::mg38::MiniGame38Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The stew of the first order: tomato and meat from the menu into the first two blocks, each
  // washed in the bucket and cut by the knife where it needs it, both into the first pot with oil.
  platform::GObject* bucket = game->_widget->GetChild("bucket");
  platform::GObject* oil = game->_widget->GetChild("oil");
  if (!bucket || !oil) co_return Shows(false, "the kitchen's bucket and oil");
  if (!Tapped(game->_widget->GetChild("tomato"), "the kitchen's tomato")) co_return false;
  if (!Tapped(game->_widget->GetChild("meat"), "the kitchen's meat")) co_return false;
  std::string steps;
  for (std::size_t i = 0; i < 2; ++i) {
    minigame::mg38::MiniGame38DishesMaterial* block = game->Blocks()[i];
    const std::string name = block->_dishesMaterial._name;
    if (block->_dishesMaterial.CanWash) {
      co_await CarryOnto(*block, *bucket);
      if (!co_await WaitFor([&] { return block->Draggable(); }, "the kitchen's washing")) co_return false;
      steps += (steps.empty() ? "" : ", ") + name + " washed";
    }
    if (block->_dishesMaterial.CanCut) {
      co_await CarryOnto(*game->_knife, *block);
      if (!co_await WaitFor([&] { return block->Draggable() && block->_dishesMaterial.CutPoint >= 1.0f; }, "the kitchen's cutting"))
        co_return false;
      steps += (steps.empty() ? "" : ", ") + name + " cut";
    }
  }
  minigame::mg38::MiniGame38Pot* pot = game->Pots()[0];
  for (std::size_t i = 0; i < 2; ++i) co_await CarryOnto(*game->Blocks()[i], *pot);
  co_await CarryOnto(*oil, *pot);
  const std::size_t inPot = pot->MaterialsInPots().size();
  // The fire up to the cooking range, then off: the dish cooks as the pot cools through it.
  if (!Click(pot->_fireButton, "the first pot's fire")) co_return false;
  if (!co_await WaitFor([&] { return pot->Cooking()._curTemperature >= 60; }, "the pot's heat")) co_return false;
  if (!Click(pot->_fireButton, "the first pot's fire again")) co_return false;
  if (!co_await WaitFor([&] { return pot->Cooking()._isDishesFinish; }, "the cooked stew")) co_return false;
  const std::string dish = pot->InferenceDishesName();
  std::shared_ptr<minigame::mg38::MiniGame38DishesTable> ticket;
  auto servable = [&] {
    for (const auto& t : game->Tickets())
      if (t && t->ServingButtonAppear() && t->DishesInWhichPots() == 0) ticket = t;
    return ticket != nullptr;
  };
  if (!co_await WaitFor(servable, "the stew's ticket and its serving button")) co_return false;
  if (!Click(ticket->_servingButton, "the ticket's serving button")) co_return false;
  ticket.reset();
  if (!co_await WaitWonAndPassed(game, "game 38")) co_return false;
  core::Log::Info("[Demo] reach: mini-game 38 played to its result: tomato and meat from the menu (" + steps + "), " + std::to_string(inPot) +
                  " things in the first pot, cooked to " + dish + ", served from its ticket, score " +
                  std::to_string(static_cast<int>(game->CurrentScore())) + ", won level 1, the pass request answered");
  auto home = LeaveGame(std::move(game), std::move(choose), std::move(entrance), "MiniGame38Dialog", "the kitchen");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlaySnowballTurret() {
  using namespace detail_DemoScript;
  using minigame::MiniGame64Helper;
  constexpr std::int32_t kGame = 64;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  // The start queue fills by itself and starts the game.
  auto started = [](const minigame::MiniGame64Dialog& g) {
    return MiniGame64Helper::IsGameStart && g._joystick && g._joystick->_touchArea && g._player && g._wall && g._callBtn;
  };
  auto open = OpenGameToPlay<minigame::MiniGame64Dialog>(kGame, "MiniGame64Dialog", entrance, choose, started);
  std::shared_ptr<minigame::MiniGame64Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The finger pushes the stick toward the wall and holds it until the figure walks into the
  // room behind it.
  platform::GObject& area = *game->_joystick->_touchArea;
  const auto [x, y] = platform::touch::Centre(area);
  const float towardWall = game->_wall->X() > game->_player->X() ? 1.0f : -1.0f;
  platform::touch::Down(area, x, y);
  constexpr int kPushSteps = 5;
  for (int i = 1; i <= kPushSteps; ++i) {
    platform::touch::MoveTo(area, x + towardWall * 20.0f * static_cast<float>(i), y);
    co_await platform::Yield();
  }
  const bool inRoom = co_await WaitFor([&] { return game->_isRoom; }, "game 64's figure in the room");
  platform::touch::Up(area, x + towardWall * 20.0f * kPushSteps, y);
  co_await platform::Yield();
  if (!inRoom) co_return false;
  // The room earns the call's price; the call brings the turret and the enemies it shoots.
  const std::int32_t price = game->_needMoney;
  if (!co_await WaitFor([&] { return game->_curMoney >= game->_needMoney; }, "game 64's money for the call")) co_return false;
  if (!Click(game->_callBtn, "game 64's call button")) co_return false;
  const std::size_t enemies = MiniGame64Helper::EnemyList.size();
  if (!MiniGame64Helper::IsCreateEnemy) co_return Shows(false, "game 64's enemies after the call");
  // The turret's snowballs hit every enemy in turn: three minutes of game time at most.
  constexpr int kPlayFrames = 5400;
  if (co_await PlayUntilResult(game, kPlayFrames, "game 64") < 0) co_return false;
  if (!co_await WaitWonAndPassed(game, "game 64")) co_return false;
  core::Log::Info("[Demo] reach: mini-game 64 played to its result: the figure steered by the stick into the room, the call bought for " +
                  std::to_string(price) + " of the room's money, the turret's snowballs hit all " + std::to_string(enemies) +
                  " enemies, won level 1, the pass request answered");
  auto home = LeaveGame(std::move(game), std::move(choose), std::move(entrance), "MiniGame64Dialog", "the snowball turret");
  co_return co_await std::move(home);
}

namespace detail_DemoScript {

// The first pair of neighbouring cells (to the right or below) whose swap lines up three gems on
// the board `s`, as a player scans it; {-1, -1} when none does.
std::pair<int, int> MatchingSwap(const minigame::MiniGame77Board::States& s) {
  using Board = minigame::MiniGame77Board;
  for (int i = 0; i < Board::kCells; ++i)
    for (const int j : {i + 1, i + Board::kSide}) {
      if (j >= Board::kCells || !Board::IsAdjacent(i, j)) continue;
      Board::States swapped = s;
      std::swap(swapped[static_cast<std::size_t>(i)], swapped[static_cast<std::size_t>(j)]);
      if (!Board::FindMatches(swapped).empty()) return {i, j};
    }
  return {-1, -1};
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::PlayMatchHeroes() {
  using namespace detail_DemoScript;
  using minigame::MiniGame77Helper;
  constexpr std::int32_t kGame = 77;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  auto playing = [](const minigame::MiniGame77Dialog& g) {
    return g._gameStarted && MiniGame77Helper::isGaming && g._heroUnits.size() == static_cast<std::size_t>(minigame::MiniGame77Board::kCells);
  };
  auto open = OpenGameToPlay<minigame::MiniGame77Dialog>(kGame, "MiniGame77Dialog", entrance, choose, playing);
  std::shared_ptr<minigame::MiniGame77Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  auto shown = [&] { return ResultShown(*game); };
  // Each half second the tour taps two neighbouring gems whose swap lines up three: the line
  // becomes a hero on the board, who shoots at the enemies coming down.
  constexpr int kPlayFrames = 5400;
  constexpr int kFramesPerSwap = 15;
  int frames = 0, swaps = 0;
  for (; frames < kPlayFrames && !shown(); ++frames) {
    co_await platform::Yield();
    if (shown() || frames % kFramesPerSwap != 0 || !MiniGame77Helper::isGaming) continue;
    const auto [a, b] = MatchingSwap(game->States());
    if (a < 0) continue;
    const bool tapped = game->_heroUnits[static_cast<std::size_t>(a)]->FireClick() &&
                        game->_heroUnits[static_cast<std::size_t>(b)]->FireClick();
    if (!tapped) co_return Shows(false, "game 77's gems taking the taps of a swap");
    ++swaps;
  }
  if (!shown()) co_return Shows(false, "game 77's result after " + std::to_string(frames) + " frames");
  int heroes = 0;
  for (const auto& unit : game->_heroUnits)
    if (unit && unit->IsTower()) ++heroes;
  const bool won = game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible();
  core::Log::Info("[Demo] reach: mini-game 77 played to its result: " + std::to_string(swaps) +
                  " swaps of two gems each lining up three, " + std::to_string(heroes) + " heroes on the board, " +
                  std::to_string(MiniGame77Helper::totalEnemiesKilled) + " of " + std::to_string(MiniGame77Helper::totalEnemiesSpawned) +
                  " enemies killed, " + (won ? "won" : "lost") + " level 1");
  auto home = LeaveGame(std::move(game), std::move(choose), std::move(entrance), "MiniGame77Dialog", "the match heroes");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayRicochet() {
  using namespace detail_DemoScript;
  constexpr std::int32_t kGame = 69;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  auto ready = [](const minigame::mg69::MiniGame69Dialog& g) { return g._gameArea && g._player && g._enemy; };
  auto open = OpenGameToPlay<minigame::mg69::MiniGame69Dialog>(kGame, "MiniGame69Dialog", entrance, choose, ready);
  std::shared_ptr<minigame::mg69::MiniGame69Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  auto shown = [&] { return ResultShown(*game); };
  // Each shot: the finger moves over the enemy (the gun turns after it), then taps the playfield,
  // which fires; the next shot aims a little beside it, should a wall or a bounce have turned the
  // last one away. A shot that comes back onto the gunner loses.
  platform::GObject& area = *game->_gameArea;
  auto keep = area.shared_from_this();
  constexpr int kMostShots = 12;
  constexpr int kFramesPerShot = 90;
  int shots = 0;
  for (; shots < kMostShots && !shown(); ++shots) {
    const auto [ex, ey] = platform::touch::Centre(*game->_enemy);
    const float aside = static_cast<float>((shots + 1) / 2) * 40.0f * (shots % 2 == 0 ? 1.0f : -1.0f);
    platform::touch::Down(area, ex + aside, ey);
    co_await platform::Yield();
    platform::touch::MoveTo(area, ex + aside, ey + 1);
    co_await platform::Yield();
    platform::touch::Up(area, ex + aside, ey + 1);
    if (!area.FireClick()) co_return Shows(false, "game 69's playfield taking the tap of a shot");
    for (int f = 0; f < kFramesPerShot && !shown(); ++f) co_await platform::Yield();
  }
  for (int f = 0; f < kFramesPerShot && !shown(); ++f) co_await platform::Yield();
  if (!shown()) co_return Shows(false, "game 69's result after " + std::to_string(shots) + " shots");
  const bool won = game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible();
  core::Log::Info("[Demo] reach: mini-game 69 played to its result: the gun aimed by the finger at the enemy and fired by a tap " +
                  std::to_string(shots) + " times, " + (won ? "won" : "lost") + " level 1");
  auto home = LeaveGame(std::move(game), std::move(choose), std::move(entrance), "MiniGame69Dialog", "the ricochet");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayMiniGamesByHand() {
  // One await per statement, as in the tour's list.
  bool ok = co_await PlayKitchen();
  if (ok) ok = co_await PlaySnowballTurret();
  if (ok) ok = co_await PlayMatchHeroes();
  if (ok) ok = co_await PlayRicochet();
  co_return ok;
}

platform::Task<bool> DemoScript::PlayGamesToTheirResults() {
  using namespace detail_DemoScript;
  // The games and their screens (their MiniGame rows' UIName): the chain shooter, the tower
  // defence, the plane shooter, the runners, the road and path defences, the eater, the knife
  // thrower, the kitchen, the gem towers, the dropping balls, the stone breaker, the typing race,
  // the ring bounce, the cannon duel, the chain shooter 8, the hold-out and the knife trap, each of
  // which ends by itself at a won or lost result.
  const std::pair<std::int32_t, const char*> games[] = {
      {37, "MiniGame37Dialog"}, {9, "MiniGame9Dialog"},   {72, "MiniGame72Dialog"}, {29, "MiniGame29Dialog"},
      {21, "MiniGame21Dialog"}, {22, "MiniGame22Dialog"}, {23, "MiniGame23Dialog"}, {40, "MiniGame40Dialog"},
      {26, "MiniGame26Dialog"}, {32, "MiniGame32Dialog"}, {38, "MiniGame38Dialog"}, {77, "MiniGame77Dialog"},
      {91, "DropLikeDialog"}, {79, "MiniGame79Dialog"}, {73, "MiniGame73Dialog"}, {33, "MiniGame33Dialog"}, {30, "MiniGame30Dialog"}, {8, "MiniGame8Dialog"}, {5, "MiniGame5Dialog"}, {58, "MiniGame58Dialog"}};
  // A game whose result does not show within this much play (three minutes of game time at the
  // screens' 30 frames a second) ends the tour.
  constexpr int kPlayFrames = 5400;
  std::string results;
  for (const auto& [id, name] : games) {
    std::shared_ptr<minigame::MiniGameEntrance> entrance;
    std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
    // Each game's random draws (spawns, pick-ups, turns) from the mini-games' source seeded
    // before its level, so that it plays the same in every run.
    minigame::MiniGameRandom::Seed(static_cast<std::uint32_t>(id));
    if (!co_await OpenGameLevel1(id, entrance, choose)) co_return false;
    std::shared_ptr<minigame::MiniGameTemplateDialog> game;
    auto playing = [&] {
      game = Visible<minigame::MiniGameTemplateDialog>(name);
      return game && game->miniGameId == id;
    };
    if (!co_await WaitFor(playing, name)) co_return false;
    const int frames = co_await PlayUntilResult(game, kPlayFrames, "game " + std::to_string(id) + " (" + name + ")");
    if (frames < 0) co_return false;
    const std::string result = game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible() ? "won" : "lost";
    core::Log::Info("[Demo] game " + std::to_string(id) + " (" + name + ") played " + std::to_string(frames) + " frames: " + result);
    results += (results.empty() ? "" : ", ") + std::to_string(id) + " " + result;
    if (!Click(game->_btnBack, "the game's back button")) {
      if (auto d = ui::UIDialogManager::Instance().GetDialog(name)) d->Close();
    }
    game.reset();
    if (!co_await WaitFor([&] { return !ui::UIDialogManager::Instance().GetDialog(name); }, name)) co_return false;
    platform::GButton* back = choose->_btnBack;
    choose.reset();
    auto home = LeaveGameLevel(back, std::move(entrance), name, "MiniGameChooseTemplateDialog", name);
    if (!co_await std::move(home)) co_return false;
  }
  core::Log::Info("[Demo] reach: mini-games played by themselves to their results: " + results);
  co_return true;
}

platform::Task<bool> DemoScript::PlayBricks() {
  using namespace detail_DemoScript;
  using minigame::mg41::MiniGame41Helper;
  constexpr std::int32_t kGame = 41;
  // Five minutes of game time at the screens' 30 frames a second.
  constexpr int kPlayFrames = 9000;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  // The ball's launch side and its bounces draw from the mini-games' random source, which the
  // games the tour played before drew from as long as they played: seeded before the level is laid
  // out, the level plays the same in every run.
  minigame::MiniGameRandom::Seed(13);
  if (!co_await OpenGameLevel1(kGame, entrance, choose)) co_return false;
  std::shared_ptr<minigame::mg41::MiniGame41Dialog> game;
  auto playing = [&] {
    game = Visible<minigame::mg41::MiniGame41Dialog>("MiniGame41Dialog");
    return game && game->miniGameId == kGame && game->Content && game->_board && game->InitBullet() &&
           !MiniGame41Helper::BlockList.empty();
  };
  if (!co_await WaitFor(playing, "MiniGame41Dialog with its blocks and ball")) co_return false;
  const std::size_t blocks = MiniGame41Helper::BlockList.size();
  core::Log::Info("[Demo] MiniGame41Dialog plays level \"" + Text(game->_levelLabel) + "\" with " + std::to_string(blocks) +
                  " blocks; dialog stack:" + DialogStack());
  // The player's aim: the finger goes down on the screen under the paddle, drags it a little to
  // the right, the ball on it going along, and lifts, which launches the ball.
  platform::GComponent& area = *game->Content;
  const auto [x, y] = platform::touch::Centre(*game->_board);
  const float boardX = game->_board->X();
  auto keep = area.shared_from_this();
  platform::touch::Down(area, x, y);
  constexpr int kSteps = 6;
  for (int i = 1; i <= kSteps && !area.IsDisposed(); ++i) {
    co_await platform::Yield();
    platform::touch::MoveTo(area, x + 5.0f * static_cast<float>(i), y);
  }
  if (!area.IsDisposed()) platform::touch::Up(area, x + 5.0f * kSteps, y);
  co_await platform::Yield();
  if (!game || !MiniGame41Helper::IsStartGame) co_return Shows(false, "the ball of game 41 launched by the finger's lift");
  core::Log::Info("[Demo] drag the paddle of game 41 from x " + std::to_string(static_cast<int>(boardX)) + " to " +
                  std::to_string(static_cast<int>(game->_board->X())) + " and lift: the ball flies");
  // The finger goes down again and keeps the paddle under the ball, as a player does, until the
  // result shows.
  float fingerX = x + 5.0f * kSteps;
  platform::touch::Down(area, fingerX, y);
  auto follow = [&] {
    if (area.IsDisposed() || !game || !game->_board || MiniGame41Helper::BulletList.empty()) return;
    const float ball = platform::touch::Centre(*MiniGame41Helper::BulletList.front()).first;
    const float paddle = platform::touch::Centre(*game->_board).first;
    if (std::fabs(ball - paddle) < 0.5f) return;
    fingerX += ball - paddle;
    platform::touch::MoveTo(area, fingerX, y);
  };
  const int frames = co_await PlayUntilResult(game, kPlayFrames, "game 41", follow);
  if (!area.IsDisposed()) platform::touch::Up(area, fingerX, y);
  if (frames < 0) co_return false;
  const std::size_t broken = blocks - std::min(blocks, MiniGame41Helper::BlockList.size());
  const std::string result = game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible() ? "won" : "lost";
  core::Log::Info("[Demo] reach: mini-game 41 played from the player's aim: the paddle dragged, the ball launched, " +
                  std::to_string(broken) + " of " + std::to_string(blocks) + " blocks broken in " + std::to_string(frames) +
                  " frames, " + result);
  if (broken == 0) co_return Shows(false, "a block of game 41 broken by the ball");
  if (!Click(game->_btnBack, "the game's back button")) game->Close();
  game.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("MiniGame41Dialog"); }, "MiniGame41Dialog closed"))
    co_return false;
  platform::GButton* back = choose->_btnBack;
  choose.reset();
  auto home = LeaveGameLevel(back, std::move(entrance), "MiniGame41Dialog", "MiniGameChooseTemplateDialog", "game 41");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::OpenSeason() {
  using namespace detail_DemoScript;
  // The demo activity: its SystemUnlock row ActivityTemplate1 names it, its season row is 7.
  constexpr std::int32_t kActivity = 1300;
  core::Log::Info("[Demo] asking the server for the seasons of activity " + std::to_string(kActivity));
  activity::ActivityTemplateHelper::GetServerList(kActivity);
  auto opened = [&] { return activity::ActivityTemplateHelper::FindSeasonId(kActivity) > 0; };
  if (!co_await WaitFor(opened, "the pushed season")) co_return false;
  const std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(kActivity);
  const pbproto::ActivityLoopInfo* info = activity::ActivityTemplateHelper::GetLoopInfo(season);
  core::Log::Info("[Demo] the server opened season " + std::to_string(season) + " of activity " + std::to_string(kActivity) +
                  (info ? ", turn " + std::to_string(info->Turn) + ", play until " + std::to_string(info->EndTime) : std::string()));

  std::shared_ptr<home::MainDialog> main;
  widget::SysFuncButton* entry = nullptr;
  auto unlocked = [&] {
    main = Visible<home::MainDialog>("MainDialog");
    entry = main && main->_list3 ? main->_list3->GetButton(config::SystemUnlockID::ActivityTemplate1) : nullptr;
    return entry && entry->Impl() && entry->Impl()->IsUnlock() && entry->Impl()->Config();
  };
  if (!co_await WaitFor(unlocked, "the season entry on the main screen")) co_return false;
  core::Log::Info("[Demo] the main screen shows the season entry \"" + entry->Impl()->Config()->BtnName + "\"; its feature buttons:" +
                  FeatureButtons(*main));
  if (!Click(entry, "the season entry")) co_return false;
  entry = nullptr;

  std::shared_ptr<activity::QuestTemplate> page;
  std::shared_ptr<activity::ActivityTemplateTabWidget> bar;
  auto shown = [&] {
    page = Visible<activity::QuestTemplate>("QuestTemplate");
    bar = Visible<activity::ActivityTemplateTabWidget>("ActivityTemplateTabWidget");
    return page && bar && bar->Tab();
  };
  if (!co_await WaitFor(shown, "the season's page and its tab bar")) co_return false;
  co_await platform::Yield();  // the bar lists its tabs in the frame after it shows
  core::Log::Info("[Demo] the season entry opened QuestTemplate of season " + std::to_string(page->actParam.seasonID) +
                  " (current season " + std::to_string(activity::ActivityTemplateData::ActivitySeasonId) +
                  ") under ActivityTemplateTabWidget" +
                  (bar->Tab()->_tabList ? ", its bar lists " + std::to_string(bar->Tab()->_tabList->Count()) + " tabs of group " +
                                              std::to_string(bar->Tab()->_tabList->GroupID())
                                        : std::string()) +
                  "; dialog stack:" + DialogStack());
  // Each page of the bar in turn, from its tab: the ranking, then back to the quests.
  const auto tab = [&](int index, const char* what) {
    platform::GList* tabs = bar->Tab()->_tabList ? bar->Tab()->_tabList->Content() : nullptr;
    return Click(tabs && index < tabs->NumChildren() ? tabs->GetChildAt(index) : nullptr, what);
  };
  if (!tab(1, "the season bar's second tab")) co_return false;
  std::shared_ptr<activity::RankTemplate> rank;
  auto ranked = [&] {
    rank = Visible<activity::RankTemplate>("RankTemplate");
    return rank && rank->actParam.seasonID == season;
  };
  if (!co_await WaitFor(ranked, "the season's ranking page")) co_return false;
  rank.reset();
  if (!tab(0, "the season bar's first tab")) co_return false;
  auto quests = [&] {
    page = Visible<activity::QuestTemplate>("QuestTemplate");
    return page && page->actParam.seasonID == season;
  };
  if (!co_await WaitFor(quests, "the season's quest page again")) co_return false;
  core::Log::Info("[Demo] reach: season " + std::to_string(season) + "'s pages opened from its tab bar: QuestTemplate, " +
                  "RankTemplate and QuestTemplate again");
  core::Log::Info("[Demo] dialog stack over the season's quest page again:" + DialogStack());
  page.reset();
  // The season's shop, from the bar's third tab: its first goods row bought through the cell's buy
  // button and the purchase box's confirm button; the server's shop push counts the purchase.
  constexpr std::int32_t kGoods = 1;
  if (!tab(2, "the season bar's third tab")) co_return false;
  std::shared_ptr<activity::ShopTemplate> shop;
  auto shopShown = [&] {
    shop = Visible<activity::ShopTemplate>("ShopTemplate");
    return shop && shop->_seasonId == season && shop->_list && shop->_list->NumChildren() > 0;
  };
  if (!co_await WaitFor(shopShown, "the season's shop page and its goods")) co_return false;
  activity::TemplateShopItem* goods = nullptr;
  for (int i = 0; i < shop->_list->NumChildren() && !goods; ++i) {
    auto* cell = dynamic_cast<activity::TemplateShopItem*>(shop->_list->GetChildAt(i));
    if (cell && cell->_shopId == kGoods) goods = cell;
  }
  const std::int32_t boughtBefore = activity::ActivityTemplateHelper::GetBuyCount(season, kGoods);
  // The cell's buy control is a plain component with a tap listener, tapped as the finger taps it.
  const bool buyTaken = goods && goods->_btnBuy && goods->_btnBuy->FireClick();
  core::Log::Info(std::string("[Demo] tap the buy button of the shop's first goods") +
                  (goods ? "" : " (no cell of goods " + std::to_string(kGoods) + ")") + (buyTaken ? "" : " (not taken)"));
  if (!buyTaken) co_return false;
  std::shared_ptr<commerce::BuyCommonDialog> box;
  auto boxShown = [&] {
    box = Visible<commerce::BuyCommonDialog>("BuyCommonDialog");
    return box != nullptr;
  };
  if (!co_await WaitFor(boxShown, "the purchase box of the shop's goods")) co_return false;
  if (!Click(box->_okBtn, "the purchase box's confirm button")) co_return false;
  box.reset();
  auto bought = [&] { return activity::ActivityTemplateHelper::GetBuyCount(season, kGoods) > boughtBefore; };
  if (!co_await WaitFor(bought, "the server's shop push counting the purchase")) co_return false;
  core::Log::Info("[Demo] reach: season " + std::to_string(season) + "'s shop used: goods " + std::to_string(kGoods) +
                  " bought through its buy button, the server's shop push counts " +
                  std::to_string(activity::ActivityTemplateHelper::GetBuyCount(season, kGoods)) + " bought");
  shop.reset();
  bar.reset();
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = detail_DemoScript::WaitHome({"QuestTemplate", "ActivityTemplateTabWidget"}, "the season's page");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::OpenTeamAdventure() {
  using namespace detail_DemoScript;
  // The team adventure: its SystemUnlock row ActivityTemplate2 names it, its season row is 9.
  constexpr std::int32_t kActivity = 1020;
  core::Log::Info("[Demo] asking the server for the seasons of the team adventure " + std::to_string(kActivity));
  activity::ActivityTemplateHelper::GetServerList(kActivity);
  auto opened = [&] { return activity::ActivityTemplateHelper::FindSeasonId(kActivity) > 0; };
  if (!co_await WaitFor(opened, "the team-adventure season")) co_return false;
  const std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(kActivity);

  std::shared_ptr<home::MainDialog> main;
  widget::SysFuncButton* entry = nullptr;
  auto unlocked = [&] {
    main = Visible<home::MainDialog>("MainDialog");
    entry = main && main->_list3 ? main->_list3->GetButton(config::SystemUnlockID::ActivityTemplate2) : nullptr;
    return entry && entry->Impl() && entry->Impl()->IsUnlock() && entry->Impl()->Config();
  };
  if (!co_await WaitFor(unlocked, "the team-adventure entry on the main screen")) co_return false;
  core::Log::Info("[Demo] the server opened team-adventure season " + std::to_string(season) + " in phase " +
                  std::to_string(static_cast<int>(activity::BambooSwordHelper::GetState(season))) +
                  (activity::BambooSwordHelper::IsOpen(season) ? ", its exploration window open" : "") +
                  "; the main screen shows its entry \"" + entry->Impl()->Config()->BtnName + "\"");
  if (!Click(entry, "the team-adventure entry")) co_return false;
  entry = nullptr;

  std::shared_ptr<activity::BambooSwordDialog> page =
      co_await WaitVisible<activity::BambooSwordDialog>("BambooSwordDialog", "the team adventure's main page");
  if (!page) co_return false;
  core::Log::Info("[Demo] the team-adventure entry opened BambooSwordDialog of season " +
                  std::to_string(page->actParam.seasonID) + "; dialog stack:" + DialogStack());
  page.reset();
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = detail_DemoScript::WaitHome({"BambooSwordDialog"}, "the team adventure", {}, "the team adventure's page");
  co_return co_await std::move(home);
}

namespace detail_DemoScript {
// Waits until the main screen's season column shows the entry `id` unlocked with its row; the button,
// for a tap in the frame the wait ends (null, with the wait's Error line, when it never comes).
platform::Task<widget::SysFuncButton*> WaitSeasonEntry(config::SystemUnlockID id, std::string what) {
  widget::SysFuncButton* entry = nullptr;
  auto unlocked = [&] {
    std::shared_ptr<home::MainDialog> main = Visible<home::MainDialog>("MainDialog");
    entry = main && main->_list3 ? main->_list3->GetButton(id) : nullptr;
    return entry && entry->Impl() && entry->Impl()->IsUnlock() && entry->Impl()->Config();
  };
  if (!co_await WaitFor(unlocked, what.c_str())) co_return nullptr;
  co_return entry;
}

// Taps the stack's mask under `dialog` (the player's tap beside a pop-up); false when it has none.
// The mask tapped is the one right under the pop-up, the one that covers the screen beside it.
bool TapMaskUnder(const ui::UIDialog& dialog) {
  const std::shared_ptr<ui::UIDialog> mask = MaskUnder(dialog);
  return mask && mask->Content && mask->Content->FireClick();
}
}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::WalkDiceBoard() {
  using namespace detail_DemoScript;
  // The harvest: its SystemUnlock row ActivityABO1 names it, its season row is 4; the dice board is
  // the TemplatePlay6 tab of its tab bar.
  constexpr std::int32_t kActivity = 1204;
  constexpr int kMaxThrows = 12;
  const std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(kActivity);
  widget::SysFuncButton* entry =
      co_await WaitSeasonEntry(config::SystemUnlockID::ActivityABO1, "the harvest's entry on the main screen");
  if (!entry) co_return false;
  core::Log::Info("[Demo] the main screen shows the harvest's entry \"" + entry->Impl()->Config()->BtnName +
                  "\" of season " + std::to_string(season));
  if (!Click(entry, "the harvest's entry")) co_return false;
  entry = nullptr;

  std::shared_ptr<activity::ActivityTemplateTabWidget> bar;
  auto shown = [&] {
    auto page = Visible<activity::QuestTemplate>("QuestTemplate");
    bar = Visible<activity::ActivityTemplateTabWidget>("ActivityTemplateTabWidget");
    return page && page->actParam.seasonID == season && bar && bar->Tab() && bar->Tab()->_tabList &&
           bar->Tab()->_tabList->Count() > 0;
  };
  if (!co_await WaitFor(shown, "the harvest's quest page and its tab bar")) co_return false;
  co_await platform::Yield();  // the bar lists its tabs in the frame after it shows
  int diceTab = -1;
  const auto& rows = bar->Tab()->_tabList->CfgList();
  for (std::size_t i = 0; i < rows.size() && diceTab < 0; ++i) {
    if (rows[i]->Dialog == "MillionaireDialog") diceTab = static_cast<int>(i);
  }
  platform::GList* tabs = bar->Tab()->_tabList->Content();
  if (!Click(tabs && diceTab >= 0 && diceTab < tabs->NumChildren() ? tabs->GetChildAt(diceTab) : nullptr,
             "the harvest bar's dice board tab")) {
    co_return false;
  }
  bar.reset();
  std::shared_ptr<activity::MillionaireDialog> board = co_await WaitVisible<activity::MillionaireDialog>(
      "MillionaireDialog", "the harvest's dice board", [](const activity::MillionaireDialog& d) { return d.hero && d.midDice; });
  if (!board) co_return false;
  const std::int32_t startCell = board->hero->GridID;
  const std::int32_t startLap = activity::MillionaireHelper::GetGameTurn();
  const std::int32_t ring = activity::MillionaireDialog::MaxGridID;
  core::Log::Info("[Demo] the harvest's dice board shows " + std::to_string(board->grids.size()) + " cells, the hero on cell " +
                  std::to_string(startCell) + " of lap " + std::to_string(startLap) + ", " +
                  std::to_string(activity::MillionaireHelper::GetFreeTimes()) + " free throws; dialog stack:" + DialogStack());

  // Each throw of the wood die: the server's roll, the dice animation, the walk with its stops, and
  // the event and upgrade pop-ups the walk opens, each closed by a tap beside it.
  int throws = 0;
  int steps = 0;
  std::vector<std::string> popups;
  while (throws < kMaxThrows && activity::MillionaireHelper::GetGameTurn() == startLap) {
    const std::int32_t from = board->hero->GridID;
    if (!Click(board->midDice ? board->midDice->Content() : nullptr, "the dice board's wood die")) co_return false;
    ++throws;
    auto rolled = [&] { return board->Walking(); };
    if (!co_await WaitFor(rolled, "the server's roll of the wood die")) co_return false;
    const std::int32_t point = activity::MillionaireHelper::GetLastDiceNum();
    // A pop-up counts as closed once it has left the screen after the tap beside it.
    std::shared_ptr<ui::UIDialog> tapped;
    std::string tappedName;
    auto walked = [&] {
      if (tapped && tapped->state != ui::State::Visible) {
        popups.push_back(tappedName);
        tapped.reset();
      }
      for (const char* name : {"MillionaireEventDialog", "MillionaireUpgradeDialog"}) {
        auto popup = Visible<ui::UIDialog>(name);
        if (!popup || tapped) continue;
        if (!TapMaskUnder(*popup)) continue;
        tapped = popup;
        tappedName = name;
        core::Log::Info(std::string("[Demo] tap beside ") + name);
      }
      if (tapped) return false;
      return !board->Walking() && board->hero->GridID == activity::MillionaireHelper::GetCurGridID();
    };
    if (!co_await WaitFor(walked, "the hero's walk of the roll", [&] {
          return "on cell " + std::to_string(board->hero->GridID) + ", goal " + std::to_string(board->hero->TargetID) +
                 ", the server's cell " + std::to_string(activity::MillionaireHelper::GetCurGridID());
        })) {
      co_return false;
    }
    steps += point;
    core::Log::Info("[Demo] threw " + std::to_string(point) + " with the wood die: the hero walked from cell " + std::to_string(from) +
                    " to cell " + std::to_string(board->hero->GridID) + " (lap " +
                    std::to_string(activity::MillionaireHelper::GetGameTurn()) + ", " +
                    std::to_string(activity::MillionaireHelper::GetFreeTimes()) + " free throws left)");
  }
  if (activity::MillionaireHelper::GetGameTurn() == startLap || board->hero->GridID != startCell || steps != ring) {
    core::Log::Error("[Demo] the dice board's walk did not come round: " + std::to_string(throws) + " throws, " +
                     std::to_string(steps) + " steps of a ring of " + std::to_string(ring) + ", the hero on cell " +
                     std::to_string(board->hero->GridID) + " of lap " + std::to_string(activity::MillionaireHelper::GetGameTurn()));
    co_return false;
  }
  std::string closed;
  for (const std::string& name : popups) closed += (closed.empty() ? "" : ", ") + name;
  core::Log::Info("[Demo] reach: dice board of season " + std::to_string(season) + " walked to its end: " + std::to_string(throws) +
                  " throws of its wood die took the hero round its " + std::to_string(ring) + " cells from cell " +
                  std::to_string(startCell) + " back to cell " + std::to_string(board->hero->GridID) + ", the server's lap " +
                  std::to_string(activity::MillionaireHelper::GetGameTurn()) +
                  ", the pop-ups closed by a tap beside them: " + (closed.empty() ? "none" : closed));
  board.reset();
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = detail_DemoScript::WaitHome({"MillionaireDialog", "QuestTemplate", "ActivityTemplateTabWidget"}, "the dice board");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::OpenSeasonEntries() {
  using namespace detail_DemoScript;
  // The main screen's season buttons that no other step of the tour opens, each with its activity.
  using Id = config::SystemUnlockID;
  const std::vector<Id> entries = {Id::ActivityTemplate4, Id::ActivityTemplate5, Id::ActivityTemplate7, Id::ActivityTemplate8,
                                   Id::ActivityTemplate6, Id::ActivityNewYear, Id::ActSeasonPreview, Id::TemplateSeasonBox,
                                   Id::ActKitchen,        Id::ActHunting,      Id::ActivitySpring,   Id::ActivityXDJ,
                                   Id::TemplateHalloweenBP, Id::TemplateMultiPass, Id::ActivityPawnShopPlay, Id::Trade,
                                   Id::ActivityEnterSaveAQiu,
                                   Id::ActivityABO2, Id::ActivityABO3, Id::ActivityDouble11, Id::ActivityActive, Id::ActivityBambooSwordPlay};
  std::string opened;
  for (const Id id : entries) {
    widget::SysFuncButton* entry =
        co_await WaitSeasonEntry(id, "the season entry " + std::to_string(static_cast<int>(id)) + " on the main screen");
    if (!entry) co_return false;
    if (entry->Impl()->Config()->Param.empty()) {
      core::Log::Error("[Demo] the season entry " + entry->Impl()->Config()->Name + " names no activity");
      co_return false;
    }
    const std::string name = entry->Impl()->Config()->Name;
    const std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(entry->Impl()->Config()->Param[0]);
    const config::ActivitySeason* row = activity::ActivityTemplateHelper::GetSeasonConfig(season);
    const config::ActivitySystemUnlock* mainRow =
        row && row->ActivitySystemUnlockTable() ? row->ActivitySystemUnlockTable()->GetBySysTag(config::ActivitySysTag::Main) : nullptr;
    if (!mainRow || mainRow->Dialog.empty()) {
      core::Log::Error("[Demo] the season entry " + name + " leads to season " + std::to_string(season) + ", which has no main page");
      co_return false;
    }
    const std::string page = mainRow->Dialog;
    const std::vector<std::shared_ptr<ui::UIDialog>> before = ui::UIDialogManager::Instance().GetUIStack().GetDialogList();
    if (!Click(entry, ("the season entry " + name).c_str())) co_return false;
    entry = nullptr;
    std::shared_ptr<ui::UIDialog> shown =
        co_await WaitVisible<ui::UIDialog>(page.c_str(), ("the main page of " + name + "'s season").c_str());
    if (!shown) co_return false;
    const bool content = game::ScreenSweep::ShowsContent(*shown);
    shown.reset();
    core::Log::Info("[Demo] the season entry " + name + " opened " + page + " of season " + std::to_string(season) +
                    " (current season " + std::to_string(activity::ActivityTemplateData::ActivitySeasonId) + ")" +
                    (content ? ", with content from the data" : ", showing nothing of the data"));
    if (!content) {
      core::Log::Error("[Demo] the main page " + page + " of " + name + "'s season shows nothing of the data");
      co_return false;
    }
    opened += (opened.empty() ? "" : ", ") + name + " " + page;
    // The season's pages, and what the page opened beside itself at its first show (a rules box, a
    // settlement of rounds not yet seen).
    std::vector<std::string> beside;
    for (const auto& d : ui::UIDialogManager::Instance().GetUIStack().GetDialogList()) {
      if (!d || d->IsMaskDialog() || d->dialogName == page) continue;
      if (std::find(before.begin(), before.end(), d) == before.end()) beside.push_back(d->dialogName);
    }
    activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
    for (const std::string& other : beside) ui::UIHelper::CloseDialog(other);
    auto home = WaitHome({page, "ActivityTemplateTabWidget"}, page);
    if (!co_await std::move(home)) co_return false;
  }
  core::Log::Info("[Demo] reach: the main screen's season entries opened their seasons' main pages, each with content from "
                  "the data: " + opened);
  co_return true;
}

namespace detail_DemoScript {
template <class T>
platform::Task<std::shared_ptr<T>> OpenFromFeature(config::SystemUnlockID feature, const char* name, const char* what);
}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::OpenSevenDayPages() {
  using namespace detail_DemoScript;
  // The ranking has no place on the main screen: the player meets it through the advert the
  // main screen's pop-up pass shows at home while an event of its group runs, whose go button
  // jumps to it. The loop runs first: once the player leaves the main tab the pass offers no
  // adverts for the rest of the play period.
  std::shared_ptr<activity::Day7RankAdDialog> advert =
      co_await WaitVisible<activity::Day7RankAdDialog>("Day7RankAdDialog", "the main screen's seven-day ranking pop-up");
  if (!advert) co_return false;
  if (!Click(advert->_goBtn, "the seven-day ranking pop-up's go button")) co_return false;
  advert.reset();
  std::shared_ptr<activity::Day7RankDialog> ranking =
      co_await WaitVisible<activity::Day7RankDialog>("Day7RankDialog", "the seven-day ranking");
  if (!ranking) co_return false;
  if (!ranking->tabList2 || !ranking->targetList || !ranking->giftList) co_return Shows(false, "the seven-day ranking's pages");
  // A page tab, tapped as the finger taps it, and the page's list once it has rows.
  auto openPage = [&](int tab, platform::GList* list, const char* what) -> platform::Task<int> {
    platform::GObject* button = ranking->tabList2->GetChildAt(tab);
    core::Log::Info(std::string("[Demo] tap the seven-day ranking's ") + what + " tab");
    if (!button || !button->FireClick()) {
      core::Log::Error(std::string("[Demo] the seven-day ranking's ") + what + " tab took no tap");
      co_return -1;
    }
    if (!co_await WaitFor([&] { return list->NumChildren() > 0; }, what)) co_return -1;
    co_await platform::Yield();
    co_return list->NumChildren();
  };
  const int targets = co_await openPage(activity::Day7RankDialog::kPageTarget, ranking->targetList, "target page");
  if (targets < 1) co_return false;
  std::string target;
  if (auto* cell = dynamic_cast<activity::Day7RankTargetItem*>(ranking->targetList->GetChildAt(0))) {
    const config::SevenRankGift* first = cell->_giftIds.empty() ? nullptr : activity::Day7GiftRow(cell->_giftIds.front());
    target = "draw limit " + std::to_string(first ? first->DrawLimit : 0) + ", " +
             std::to_string(cell->itemWraps.size()) + " free items, limit \"" + Text(cell->_limit) + "\"";
    if (cell->_buyBtn && cell->_buyBtn->Content()) Click(cell->_buyBtn->Content(), "the first target's buy button");
  }
  co_await platform::Yield();
  const int gifts = co_await openPage(activity::Day7RankDialog::kPageGift, ranking->giftList, "gift page");
  if (gifts < 1) co_return false;
  std::string gift;
  if (auto* cell = dynamic_cast<activity::Day7RankUnitHuntBox*>(ranking->giftList->GetChildAt(0))) {
    gift = "\"" + Text(cell->_title) + "\", left \"" + Text(cell->_costNum) + "\"";
    if (cell->_btnBuy && cell->_btnBuy->Content()) Click(cell->_btnBuy->Content(), "the first gift's buy button");
  }
  co_await platform::Yield();
  core::Log::Info("[Demo] reach: seven-day ranking's target and gift pages opened from its page tabs: " + std::to_string(targets) +
                  " target rows (the first: " + target + "), " + std::to_string(gifts) + " gifts (the first: " + gift + ")");
  // What the buy buttons opened closes first; then the ranking's back button.
  auto& dialogs = ui::UIDialogManager::Instance();
  for (const char* name : {"MsgDialog", "ItemSourceDialog", "GetRewardDialog"})
    if (auto d = dialogs.GetDialog(name)) d->Close();
  co_await platform::Yield();
  // The reward page: the rank rewards' steps of the event's ranking.
  platform::GObject* awardTab = ranking->tabList2->GetChildAt(activity::Day7RankDialog::kPageAward);
  if (!Click(awardTab, "the seven-day ranking's reward tab")) co_return false;
  clan::ClanRankAward* firstAward = nullptr;
  auto listed = [&] {
    firstAward = ranking->awardlist && ranking->awardlist->NumChildren() > 0
                     ? dynamic_cast<clan::ClanRankAward*>(ranking->awardlist->GetChildAt(0))
                     : nullptr;
    return firstAward != nullptr;
  };
  if (!co_await WaitFor(listed, "the seven-day ranking's reward rows")) co_return false;
  core::Log::Info("[Demo] reach: seven-day ranking's reward tab listed " + std::to_string(ranking->awardlist->NumChildren()) +
                  " reward steps, the first for \"" + Text(firstAward->_rank) + "\"");
  if (!Click(ranking->backBtn, "the seven-day ranking's back button")) co_return false;
  ranking.reset();
  auto home = detail_DemoScript::WaitHome({"Day7RankDialog"}, "the seven-day ranking");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::ClaimSignIn() {
  using namespace detail_DemoScript;
  core::Log::Info("[Demo] opening the welfare screen from its main-screen entry");
  std::shared_ptr<activity::BonusTabWidget> host =
      co_await OpenFromFeature<activity::BonusTabWidget>(config::SystemUnlockID::Bonus, "BonusTabWidget", "the welfare screen");
  if (!host) co_return false;
  if (host->SelectedTab() != 1) {
    host->SelectTab(1);
    host->ClickIndex();
  }
  std::shared_ptr<activity::MonthSignInDialog> page;
  auto signIn = [&] {
    page = Visible<activity::MonthSignInDialog>("MonthSignInDialog");
    return page && page->_keyLst && !page->_canGetDay.empty();
  };
  if (!co_await WaitFor(signIn, "the month sign-in page with a claimable day")) co_return false;
  core::Log::Info("[Demo] the month sign-in shows " + std::to_string(page->_keyLst->size()) + " days, " +
                  std::to_string(page->_canGetDay.size()) + " claimable; claiming them");
  if (!Click(page->_get, "the sign-in claim button")) co_return false;
  auto claimed = [&] {
    core::GameAgent* agent = core::GameAgent::Default();
    const pbproto::SignInInfo* track = agent ? agent->Get<commerce::SignInData>().GetValue(2) : nullptr;
    return track && !track->DrawList.empty() && page->_canGetDay.empty();
  };
  if (!co_await WaitFor(claimed, "the server's sign-in push")) co_return false;
  core::Log::Info("[Demo] the server took day 1 of the month sign-in; dialog stack:" + DialogStack());
  page.reset();
  host->DoClose();
  host.reset();
  auto home = detail_DemoScript::WaitHome({"BonusTabWidget", "MonthSignInDialog"}, "the welfare screen");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::DrawDreamTree() {
  using namespace detail_DemoScript;
  constexpr std::int32_t kActivity = 1015;
  core::Log::Info("[Demo] asking the server for the seasons of the dream-tree activity " + std::to_string(kActivity));
  activity::ActivityTemplateHelper::GetServerList(kActivity);
  auto opened = [&] { return activity::ActivityTemplateHelper::FindSeasonId(kActivity) > 0; };
  if (!co_await WaitFor(opened, "the dream-tree season")) co_return false;
  const std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(kActivity);
  // The season's tier and parameter tables load before its screen opens, as the activity pages do.
  if (auto* row = const_cast<config::ActivitySeason*>(activity::ActivityTemplateHelper::GetSeasonConfig(season))) {
    platform::Task<> nests = data::TableHelper::LoadNests(row, false);
    co_await std::move(nests);
  }
  ui::UIHelper::OpenDialog<activity::ActivityButterflyDreamTreeDialog>("ActivityButterflyDreamTreeDialog",
                                                                      std::any(activity::ActParam(season)))
      .Forget();
  std::shared_ptr<activity::ActivityButterflyDreamTreeDialog> tree;
  auto shown = [&] {
    tree = Visible<activity::ActivityButterflyDreamTreeDialog>("ActivityButterflyDreamTreeDialog");
    return tree && tree->_get && tree->_get->Content();
  };
  if (!co_await WaitFor(shown, "the dream-tree screen")) co_return false;
  core::Log::Info("[Demo] the dream-tree screen of season " + std::to_string(season) + " shows " +
                  std::to_string(tree->Post.size()) + " tiers; drawing once");
  if (!Click(tree->_get->Content(), "the dream-tree draw button")) co_return false;
  auto reward = [&] { return Visible<activity::AliceGetRewardDialog>("AliceGetRewardDialog") != nullptr; };
  if (!co_await WaitFor(reward, "the dream-tree reward dialog")) co_return false;
  core::Log::Info("[Demo] the dream-tree draw ended in its reward dialog; dialog stack:" + DialogStack());
  if (auto shownReward = Visible<activity::AliceGetRewardDialog>("AliceGetRewardDialog")) shownReward->Close();
  tree->Close();
  tree.reset();
  auto home = detail_DemoScript::WaitHome({"ActivityButterflyDreamTreeDialog", "AliceGetRewardDialog"}, "the dream-tree screen");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::ClaimIdle() {
  using namespace detail_DemoScript;
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  std::shared_ptr<home::MainDialog> main = Visible<home::MainDialog>("MainDialog");
  if (!main || !Click(main->_chest, "the idle chest")) co_return false;
  std::shared_ptr<home::TrainingDialog> screen;
  auto shown = [&] {
    screen = Visible<home::TrainingDialog>("TrainingDialog");
    return screen && screen->_getBtn;
  };
  if (!co_await WaitFor(shown, "the idle reward screen")) co_return false;
  std::string drops;
  for (const pbproto::TrainingDropInfo& drop : core::GameAgent::Default()->Get<home::TrainingData>().itemList) {
    drops += (drops.empty() ? "" : ", ") + std::to_string(drop.itemID) + " x" + std::to_string(drop.num);
  }
  core::Log::Info("[Demo] the idle reward screen lists " + std::to_string(screen->_list ? screen->_list->NumItems() : 0) +
                  " drops (" + (drops.empty() ? std::string("none") : drops) + "); dialog stack:" + DialogStack());
  if (!Click(screen->_getBtn, "the idle claim button")) co_return false;
  screen.reset();
  auto claimed = [&] {
    return Visible<home::MainDialog>("MainDialog") && !dialogs.GetDialog("TrainingDialog") &&
           core::GameAgent::Default()->Get<home::TrainingData>().itemList.empty();
  };
  if (!co_await WaitFor(claimed, "the main screen after the idle claim")) co_return false;
  core::Log::Info("[Demo] the idle claim closed its screen and the server emptied the drops; dialog stack:" + DialogStack());
  co_return true;
}

platform::Task<bool> DemoScript::ChatAndMail() {
  using namespace detail_DemoScript;
  std::shared_ptr<home::MainDialog> main = Visible<home::MainDialog>("MainDialog");
  if (!Shows(main && main->_chatItem && main->_chatItem->AsCom(), "the main screen's chat ticker")) co_return false;
  auto* rows = dynamic_cast<platform::GList*>(main->_chatItem->AsCom()->GetChild("list"));
  auto tickerRows = [rows] {
    std::string out;
    for (int i = 0; rows && i < rows->NumChildren(); ++i) {
      auto* text = rows->GetChildAt(i)->AsCom() ? dynamic_cast<platform::GTextField*>(rows->GetChildAt(i)->AsCom()->GetChild("text"))
                                                 : nullptr;
      out += "\n  row " + std::to_string(i) + ": \"" + Text(text) + "\"";
    }
    return out;
  };
  social::ChatViewHelper::OpenChatDialog(pbproto::ChatChannelType::ChatChannelLobby);
  std::shared_ptr<social::ChatDialog> chat;
  auto chatOpen = [&] {
    chat = Visible<social::ChatDialog>(social::ChatHelper::ChatDialogName);
    return chat && chat->_type == pbproto::ChatChannelType::ChatChannelLobby && chat->_input;
  };
  if (!co_await WaitFor(chatOpen, "the chat screen")) co_return false;
  const std::string line = "Hello from the demo";
  chat->_input->Type(line);
  if (!Click(chat->_btnAdd, "the chat screen's send button")) co_return false;
  // The server's echo lands in the chat node's ticker list and on the chat screen's page; the
  // ticker rows show it through the "ChatCommonTip" text (its key where the table has no row).
  auto echoed = [&] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent || chat->_refreshListCount == 0) return false;
    const auto& lines = social::ChatHelper::GetChatList(*agent);
    return !lines.empty() && lines.back().data == line && tickerRows().find("row 0: \"\"") == std::string::npos;
  };
  if (!co_await WaitFor(echoed, "the Lobby line's echo on the ticker")) co_return false;
  {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    const auto& senders = social::ChatHelper::GetChatPlayer(*agent);
    core::Log::Info("[Demo] the server echoed the Lobby line \"" + line + "\" from " +
                    (senders.empty() ? std::string("nobody") : senders.back().playerName) + "; the chat screen shows " +
                    std::to_string(chat->_refreshListCount) + " Lobby lines; the main screen's ticker rows:" + tickerRows());
  }
  core::Log::Info("[Demo] dialog stack with the chat screen:" + DialogStack());

  ui::UIHelper::OpenDialog<social::MailListDialog>(social::MailListDialog::DialogName).Forget();
  std::shared_ptr<social::MailListDialog> mailbox;
  auto mailOpen = [&] {
    mailbox = Visible<social::MailListDialog>(social::MailListDialog::DialogName);
    return mailbox && !mailbox->_mails.empty();
  };
  if (!co_await WaitFor(mailOpen, "the mailbox")) co_return false;
  std::string mails;
  for (const auto& m : mailbox->_mails) mails += "\n  " + m->MailUid() + " \"" + m->GetTitle() + "\"" + (m->IsRead() ? " read" : " unread");
  core::Log::Info("[Demo] the mailbox shows " + std::to_string(mailbox->_mails.size()) + " mails:" + mails);
  core::Log::Info("[Demo] dialog stack with the mailbox:" + DialogStack());
  mailbox->Close();
  mailbox.reset();
  chat->Close();
  chat.reset();
  auto home = detail_DemoScript::WaitHome({social::ChatHelper::ChatDialogName, social::MailListDialog::DialogName}, "the chat screen and the mailbox");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayArena() {
  using namespace detail_DemoScript;
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  ui::UIHelper::OpenDialog<contest::ArenaDialog>(contest::ArenaDialog::DialogName).Forget();
  std::shared_ptr<contest::ArenaDialog> arena;
  // The server answers the arena's ranking with the turn now open.
  auto open = [&] {
    arena = Visible<contest::ArenaDialog>(contest::ArenaDialog::DialogName);
    return arena && arena->arenaData && arena->rankAnswers > 0 && arena->arenaData->CheckState() == contest::ArenaState::Challenge;
  };
  if (!co_await WaitFor(open, "the arena screen and its turn")) co_return false;
  core::Log::Info("[Demo] the arena screen shows turn " + std::to_string(arena->arenaData->Turn.Value()) + ", " +
                  std::to_string(arena->rankListData.size()) + " ranked players, free challenges \"" + Text(arena->_txtFreeCount) +
                  "\"; dialog stack:" + DialogStack());
  if (!Click(arena->_btnChallenge, "the arena's challenge button")) co_return false;
  std::shared_ptr<contest::ArenaChallengeListDialog> list;
  auto listed = [&] {
    list = Visible<contest::ArenaChallengeListDialog>(contest::ArenaChallengeListDialog::DialogName);
    return list && list->_list && list->_list->NumItems() > 0;
  };
  if (!co_await WaitFor(listed, "the arena's challenge list")) co_return false;
  std::string opponents;
  for (const auto& o : list->listData) opponents += "\n  " + o.PlayerName + " of server " + std::to_string(o.RegionID) + ", score " + std::to_string(o.Score);
  core::Log::Info("[Demo] the challenge list shows " + std::to_string(list->listData.size()) + " opponents:" + opponents +
                  "\n; dialog stack:" + DialogStack());
  auto* first = dynamic_cast<contest::ArenaChallengeListItem*>(list->_list->GetChildAt(0));
  if (!Click(first ? first->_btnChallenge : nullptr, "the first opponent's challenge button")) co_return false;
  // An incomplete arena line-up is asked about first: go on with OK.
  auto fightOrQuestion = [] {
    return Visible<quest::NoticeDialog>("NoticeDialog") != nullptr || view::SceneHelper::HasScene(core::SceneType::Combat, true);
  };
  if (!co_await WaitFor(fightOrQuestion, "the arena fight or the line-up question")) co_return false;
  if (auto notice = Visible<quest::NoticeDialog>("NoticeDialog")) {
    core::Log::Info("[Demo] the line-up question \"" + notice->content() + "\": OK");
    notice->ClickOk();
  }
  std::shared_ptr<replay::ArenaGameOverDialog> result;
  auto over = [&] { return (result = Visible<replay::ArenaGameOverDialog>("ArenaGameOverDialog")) != nullptr; };
  if (!co_await WaitFor(over, "the arena fight's result")) co_return false;
  core::Log::Info("[Demo] the arena fight was replayed to its result dialog; dialog stack:" + DialogStack());
  result->Close();
  result.reset();
  auto left = [] { return !view::SceneHelper::HasScene(core::SceneType::Combat, true); };
  if (!co_await WaitFor(left, "the end of the arena fight")) co_return false;
  list.reset();
  arena.reset();
  if (auto d = dialogs.GetDialog(contest::ArenaChallengeListDialog::DialogName)) d->Close();
  if (auto d = dialogs.GetDialog(contest::ArenaDialog::DialogName)) d->Close();
  auto home = detail_DemoScript::WaitHome({contest::ArenaDialog::DialogName, contest::ArenaChallengeListDialog::DialogName}, "the arena");
  co_return co_await std::move(home);
}

namespace detail_DemoScript {

// The quest cell's texts, or "(no quest cell)" for a row the toolkit built without its class.
std::string QuestCellLine(platform::GObject* cell) {
  auto* row = dynamic_cast<quest::QuestItem*>(cell);
  if (!row) return "(no quest cell)";
  return "\"" + Text(row->_title) + "\" " + Text(row->_barNum) + " state " +
         std::to_string(row->_state ? row->_state->SelectedIndex() : -1);
}

// "quest id state progress" for each record, with its cell's texts where the list built one.
std::string QuestRows(const std::vector<pbproto::QuestInfo>& infos, platform::GList* list) {
  std::string out;
  for (std::size_t i = 0; i < infos.size(); ++i) {
    const config::QuestTable& table = config::QuestTable::Instance();
    const config::Quest* row = table.IsLoaded() ? table.Get(infos[i].QuestID) : nullptr;
    out += "\n  quest " + std::to_string(infos[i].QuestID) + " \"" + (row ? row->Name : std::string("(no row)")) + "\" state " +
           std::to_string(static_cast<int>(infos[i].State)) + " progress " + std::to_string(infos[i].Progress);
    if (list && static_cast<int>(i) < list->NumChildren()) out += ", cell " + QuestCellLine(list->GetChildAt(static_cast<int>(i)));
  }
  return out.empty() ? "\n  (none)" : out;
}

// Opens the screen as its feature does: the main screen's button of the feature's SystemUnlock
// row takes the tap and opens the row's screen. A feature with no button there and no other
// control the tour taps is opened through its handler, with a line saying so.
template <class T>
platform::Task<std::shared_ptr<T>> OpenFromFeature(config::SystemUnlockID feature, const char* name, const char* what) {
  widget::SysFuncButton* button = MainScreenButton(feature);
  bool taken = false;
  if (button) {
    taken = Click(button, (std::string("the main screen's button of ") + what).c_str());
  } else {
    unlock::SysFuncHelper::Handler handler = unlock::SysFuncHelper::GetFuncImplt(feature, 0);
    taken = handler && handler->OnClicked(ui::UIDialog::Args{});
    core::Log::Info(std::string("[Demo] ") + what + " opened through its handler: no control" + (taken ? "" : " (not taken)"));
  }
  if (!taken) {
    core::Log::Error(std::string("[Demo] ") + what + ": its feature did not take the click");
    co_return nullptr;
  }
  co_return co_await WaitVisible<T>(name, what);
}

// A tap on any control, as a finger gives it (its click listeners).
void Tap(platform::GObject* control, const std::string& what) {
  core::Log::Info("[Demo] tap " + what + (control ? "" : " (not there)"));
  if (!control) return;
  platform::EventContext context;
  control->OnClick().Call(context);
}

}  // namespace detail_DemoScript

namespace detail_DemoScript {

// The world cards of the grand housekeeper's list: its rhino hunt, its snake attack and its snow
// monster rally; null where the list holds none.
struct HouseKeeperWorldCards {
  home::HouseKeeperRhinoItem* rhino = nullptr;
  home::HouseKeeperSnakeItem* snake = nullptr;
  home::HouseKeeperSnowMonsterItem* snow = nullptr;
};

HouseKeeperWorldCards WorldCards(const home::HouseKeeperDialog& keeper) {
  HouseKeeperWorldCards cards;
  if (!keeper._list) return cards;
  for (int i = 0; i < keeper._list->NumChildren(); ++i) {
    platform::GObject* child = keeper._list->GetChildAt(i);
    if (auto* snow = dynamic_cast<home::HouseKeeperSnowMonsterItem*>(child)) {
      cards.snow = snow;
    } else if (auto* snake = dynamic_cast<home::HouseKeeperSnakeItem*>(child)) {
      cards.snake = snake;
    } else if (auto* rhino = dynamic_cast<home::HouseKeeperRhinoItem*>(child)) {
      cards.rhino = rhino;
    }
  }
  return cards;
}

// Taps a team's choice box and a level bar's plus, plus and minus, as a player sets a card's plan;
// the number of those taps the controls took.
int SetCardPlan(home::HouseKeeperCoachChoose* choose, home::HouseKeeperCoachBar* level,
                home::HouseKeeperCoachBar* times, const std::string& card) {
  int taken = 0;
  if (choose && Click(choose->_chooseItem, (card + "'s first team").c_str())) ++taken;
  if (level && Click(level->_addBtn, (card + "'s level plus").c_str())) ++taken;
  if (level && Click(level->_addBtn, (card + "'s level plus").c_str())) ++taken;
  if (level && Click(level->_minusBtn, (card + "'s level minus").c_str())) ++taken;
  if (times && Click(times->_addBtn, (card + "'s times plus").c_str())) ++taken;
  return taken;
}

// Taps the options of the housekeeper's daily cards as a player sets them: the shop card's own
// tick, its goods and refresh ticks and its refresh count's plus and minus, the two ticks of the
// two-option cards (the month sign-in, the babel tower) and of the clan sign-in; the number of
// those taps the controls took.
int SetDailyCards(const home::HouseKeeperDialog& keeper) {
  int taken = 0;
  const auto tap = [&taken](platform::GButton* button, const std::string& what) {
    if (button && Click(button, what.c_str())) ++taken;
  };
  if (!keeper._list) return taken;
  for (int i = 0; i < keeper._list->NumChildren(); ++i) {
    platform::GObject* child = keeper._list->GetChildAt(i);
    if (auto* shop = dynamic_cast<home::HouseKeeperShopItem*>(child)) {
      tap(shop->selectBtn, "the shop card's tick");
      tap(shop->_customSelectBtn, "the shop card's goods tick");
      tap(shop->_refreshBtn, "the shop card's refresh tick");
      tap(shop->_addBtn, "the shop card's refresh plus");
      tap(shop->_addBtn, "the shop card's refresh plus");
      tap(shop->_minusBtn, "the shop card's refresh minus");
    } else if (auto* twoTicks = dynamic_cast<home::HouseKeeperTwoTickItem*>(child)) {
      const std::string card =
          dynamic_cast<home::HouseKeeperMonthCardItem*>(child) ? "the month sign-in card" : "the babel tower card";
      tap(twoTicks->selectBtn, card + "'s first tick");
      tap(twoTicks->selectBtn1, card + "'s second tick");
    } else if (auto* clan = dynamic_cast<home::HouseKeeperClanSignInItem*>(child)) {
      tap(clan->selectBtn, "the clan sign-in card's first tick");
      tap(clan->selectBtn1, "the clan sign-in card's second tick");
    }
  }
  return taken;
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::RunHouseKeeperWorldMissions() {
  using namespace detail_DemoScript;
  // The housekeeper's figure on the main screen opens the housekeeper; with run reports held it
  // opens the grand housekeeper's goods.
  auto role = Visible<home::HouseKeeperRoleDialog>("HouseKeeperRoleDialog");
  platform::GObject* figure = role ? role->_houseKeeper : nullptr;
  const bool figureTapped = figure && figure->FireClick();
  core::Log::Info(std::string("[Demo] tap the main screen's housekeeper figure") + (figureTapped ? "" : " (not taken)"));
  role.reset();
  if (!figureTapped) co_return Shows(false, "the main screen's housekeeper figure");
  auto keeper = co_await WaitVisible<home::HouseKeeperDialog>("HouseKeeperDialog", "the grand housekeeper");
  if (!keeper) co_return false;
  // The daily page first: its cards' options set, then a run of them and its result.
  const auto daily = [&] { return keeper->_list && keeper->_list->NumChildren() > 0; };
  if (!co_await WaitFor(daily, "the housekeeper's daily cards")) co_return false;
  const int dailyTaps = SetDailyCards(*keeper);
  if (!co_await ChooseShopCardGoods(*keeper)) co_return false;
  co_await platform::Yield();
  if (!Click(keeper->_okBtn, "the housekeeper's run button")) co_return false;
  auto dailyResult = co_await WaitVisible<ui::UIDialog>("ResultDialog", "the housekeeper's daily result");
  if (!dailyResult) co_return false;
  dailyResult->Close();
  dailyResult.reset();
  const auto resultClosed = [] { return !ui::UIDialogManager::Instance().GetDialog("ResultDialog"); };
  if (!co_await WaitFor(resultClosed, "the daily result closed")) co_return false;
  platform::GObject* worldTab = keeper->_widget ? keeper->_widget->GetChild("worldTab") : nullptr;
  if (!Click(worldTab, "the housekeeper's world tab")) co_return false;
  const auto shown = [&] {
    const HouseKeeperWorldCards cards = WorldCards(*keeper);
    return cards.rhino && cards.snake && cards.snow;
  };
  if (!co_await WaitFor(shown, "the housekeeper's world cards")) co_return false;
  // The cards are found again after each wait: the list may make them anew when it refreshes.
  int taps = 0;
  {
    const HouseKeeperWorldCards cards = WorldCards(*keeper);
    home::HouseKeeperUnitCoach* team = cards.rhino->_coach1;
    taps += SetCardPlan(team ? team->_choose : nullptr, team ? team->_bar1 : nullptr, team ? team->_bar2 : nullptr,
                        "the rhino card");
    taps += SetCardPlan(cards.snake->_chooseItem1, cards.snake->_bar1, cards.snake->_bar2, "the snake card");
    taps += SetCardPlan(cards.snow->_chooseItem1, cards.snow->_bar1, cards.snow->_bar2, "the snow monster card");
  }
  co_await platform::Yield();
  if (!Click(keeper->_okBtn, "the housekeeper's run button")) co_return false;
  auto result = co_await WaitVisible<ui::UIDialog>("ResultDialog", "the housekeeper's result");
  if (!result) co_return false;
  result->Close();
  keeper->Close();
  // The screen shows the housekeeper's last report over itself when it opens; the player closes it.
  if (auto report = Visible<ui::UIDialog>("HouseKeeperReportDialog")) report->Close();
  core::Log::Info("[Demo] reach: grand housekeeper's world missions planned: the rhino, snake and snow monster "
                  "cards took " + std::to_string(taps) + " taps, and the run showed its result, after the daily "
                  "cards took " + std::to_string(dailyTaps) + " taps and their run showed its result");
  std::vector<std::string> gone{"HouseKeeperDialog", "ResultDialog", "HouseKeeperReportDialog"};
  const bool home = co_await WaitHome(std::move(gone), "the grand housekeeper");
  co_return home;
}

platform::Task<std::string> DemoScript::FeedGemDust(gear::UnitGemStrong& panel) {
  using namespace detail_DemoScript;
  // The experience items come first in the material list: the one-key fill chooses them with the
  // spare gems the level cap leaves room for; a tap on each chosen gem's cell takes it back, the
  // first item's minus button one item back and the item's own tap one again.
  if (panel.itemWrapInfos.empty()) {
    Shows(false, "the strengthen panel's experience items");
    co_return std::string();
  }
  if (!Click(panel._btnOneKeyAdd ? panel._btnOneKeyAdd->_btnOneKeyAdd : nullptr, "the strengthen panel's one-key fill"))
    co_return std::string();
  if (!co_await WaitFor([&] { return !panel.eatItemExpInfos.empty(); }, "the one-key fill's experience items"))
    co_return std::string();
  const std::size_t gemsFilled = panel.eatGemStoneInfos.size();
  const int items = static_cast<int>(panel.itemWrapInfos.size());
  for (int i = items; i < panel._materialList->NumChildren() && !panel.eatGemStoneInfos.empty(); ++i) {
    platform::GObject* cell = panel._materialList->GetChildAt(i);
    if (cell && std::find(panel.chooseGemIndex.begin(), panel.chooseGemIndex.end(), i) != panel.chooseGemIndex.end()) {
      cell->FireClick();
    }
  }
  if (!Shows(panel.eatGemStoneInfos.empty(), "the one-key fill's gems taken back")) co_return std::string();
  auto* first = dynamic_cast<gear::UnitGemItem*>(panel._materialList->GetChildAt(0));
  if (!first || !first->_item) {
    Shows(false, "the strengthen panel's experience item cell");
    co_return std::string();
  }
  const std::int64_t filled = first->chooseItemNum;
  if (!Click(first->_btnMinus, "the experience item's minus button")) co_return std::string();
  const std::int64_t less = first->chooseItemNum;
  const bool added = first->_item->FireClick();
  core::Log::Info(std::string("[Demo] tap the experience item's cell") + (added ? "" : " (not taken)"));
  if (!Shows(added && less == filled - 1 && first->chooseItemNum == filled, "the experience item's count back at the fill's"))
    co_return std::string();
  const std::int32_t id = panel.itemWrapInfos.front().ID();
  co_return "item " + std::to_string(id) + " x" + std::to_string(first->chooseItemNum) + " from the one-key fill (" +
      std::to_string(gemsFilled) + " spare gem taken back)";
}

platform::Task<bool> DemoScript::StrengthenGem() {
  using namespace detail_DemoScript;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  // As the player reaches it: the hero list, the first hero's detail and its gem tab.
  auto list = co_await OpenAndWait<hero::HeroDialog>("the hero list");
  if (!list) co_return false;
  list->OpenDetailDialog(0);
  auto tabs = co_await WaitVisible<hero::HeroDetailTabWidget>("HeroDetailTabWidget", "the hero detail's tab bar");
  if (!tabs || !tabs->gemstone) co_return Shows(false, "the hero detail's gem tab");
  if (!Click(tabs->gemstone->Content(), "the hero detail's gem tab")) co_return false;
  auto gems = co_await WaitVisible<gear::GemDialog>("GemDialog", "the gem page", [](const gear::GemDialog& d) {
    return d._strongBtn && d._gemStrong && !d.wearGemWrapInfo.UID().empty();
  });
  if (!gems) co_return false;
  const std::string worn = gems->wearGemWrapInfo.UID();  // a copy: a push replaces the page's record
  const std::int32_t before = gems->wearGemWrapInfo.Info().Level;
  if (!Click(gems->_strongBtn->Content(), "the gem page's strengthen tab")) co_return false;
  const auto offered = [&] {
    gear::UnitGemStrong* panel = gems->_gemStrong;
    return panel && panel->_materialList && panel->_materialList->NumChildren() > 0 &&
           !panel->selectGemStoneInfos.empty();
  };
  if (!co_await WaitFor(offered, "the strengthen panel's materials")) co_return false;
  gear::UnitGemStrong* panel = gems->_gemStrong;
  const std::string dust = co_await FeedGemDust(*panel);
  if (dust.empty()) co_return false;
  // The first spare gem's cell (after the experience items), tapped to feed it to the worn gem.
  std::string fed;
  for (int i = 0; i < panel->_materialList->NumChildren() && fed.empty(); ++i) {
    platform::GObject* cell = panel->_materialList->GetChildAt(i);
    const bool tapped = cell && cell->FireClick();
    if (tapped && !panel->eatGemStoneInfos.empty()) fed = panel->eatGemStoneInfos.front().UID();
  }
  core::Log::Info("[Demo] tap the strengthen panel's cell of a spare gem" +
                  (fed.empty() ? std::string(" (not taken)") : " " + fed));
  if (fed.empty()) co_return false;
  if (!Click(panel->_btnStrong, "the strengthen button")) co_return false;
  const auto levelled = [&] {
    const pbproto::GemstoneInfo* record =
        gear::GemHelper::GetWearGemBySlot(*agent, gems->heroUID, gems->chooseSlotIndex);
    return record && record->StoneUid == worn && record->Level > before;
  };
  if (!co_await WaitFor(levelled, "the strengthened gem's record")) co_return false;
  const pbproto::GemstoneInfo* record = gear::GemHelper::GetWearGemBySlot(*agent, gems->heroUID, gems->chooseSlotIndex);
  core::Log::Info("[Demo] reach: gem strengthened: " + worn + " fed " + fed + " from level " + std::to_string(before) +
                  " to " + std::to_string(record ? record->Level : 0) + ", with " + dust);
  if (!co_await RaiseGemStage(*gems) || !co_await InheritGem(*gems)) co_return false;
  gems.reset();
  panel = nullptr;
  tabs->CloseAll();
  tabs.reset();
  list->Close();
  list.reset();
  std::vector<std::string> gone{"GemDialog", "HeroDialog", "HeroDetailTabWidget", "HeroUpgradeDialog"};
  const bool home = co_await WaitHome(std::move(gone), "the gem page");
  co_return home;
}

platform::Task<bool> DemoScript::SeatAltarHero() {
  using namespace detail_DemoScript;
  constexpr const char* kHero = "h3";  // a spare hero of the demo account, seated on no altar cell
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  const auto cellOf = [agent] {
    const pbproto::HeroInfo* record = hero::HomeHeroHelper::GetHeroInfo(*agent, kHero);
    return record ? record->AltarCellID : -1;
  };
  auto altar = co_await OpenFromFeature<hero::HeroAltarDialog>(config::SystemUnlockID::HeroAltar, "HeroAltarDialog",
                                                              "the altar");
  if (!altar) co_return false;
  // The altar's first cell, free in the demo account's login, found again after each wait.
  const auto firstCell = [&]() -> platform::GObject* {
    platform::GList* cells = altar->_heroPage ? altar->_heroPage->_list : nullptr;
    return cells && cells->NumChildren() > 0 ? cells->GetChildAt(0) : nullptr;
  };
  if (!co_await WaitFor([&] { return firstCell() != nullptr; }, "the altar's cells")) co_return false;
  const bool opened = firstCell()->FireClick();
  core::Log::Info(std::string("[Demo] tap the altar's first cell") + (opened ? "" : " (not taken)"));
  if (!opened) co_return false;
  const auto listed = [](const hero::HeroSelectDialog2& d) { return d._list && d._list->NumChildren() > 0; };
  auto picker = co_await WaitVisible<hero::HeroSelectDialog2>("HeroSelectDialog2", "the altar's hero choice", listed);
  if (!picker) co_return false;
  int index = -1;
  for (std::size_t i = 0; i < picker->_wrapInfos.size(); ++i) {
    if (picker->_wrapInfos[i].UID() == kHero) index = static_cast<int>(i);
  }
  if (!Shows(index >= 0, "the spare hero among the altar's choices")) co_return false;
  picker->_list->ScrollToView(index);
  co_await platform::Yield();
  platform::GObject* heroCell = picker->_list->GetItemAt(index);
  const bool chosen = heroCell && heroCell->FireClick();
  core::Log::Info(std::string("[Demo] tap the altar choice's cell of ") + kHero + (chosen ? "" : " (not taken)"));
  if (!chosen || !Click(picker->_okBtn, "the altar choice's OK button")) co_return false;
  picker.reset();
  if (!co_await WaitFor([&] { return cellOf() == 1; }, "the hero seated on the altar")) co_return false;
  auto seated = co_await WaitVisible<ui::UIDialog>("HeroAltarSuccessDialog", "the altar's seating result");
  if (!seated) co_return false;
  seated->Close();
  seated.reset();
  // The same cell again: the hero is taken off after the confirmation box.
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("HeroAltarSuccessDialog"); },
                        "the seating result closed"))
    co_return false;
  platform::GObject* cell = firstCell();
  const bool again = cell && cell->FireClick();
  core::Log::Info(std::string("[Demo] tap the altar's first cell again") + (again ? "" : " (not taken)"));
  if (!again) co_return false;
  auto box = co_await WaitVisible<hero::HeroMsgDialog>("HeroMsgDialog", "the altar's take-off box");
  if (!box || !Click(box->_okBtn, "the take-off box's OK button")) co_return false;
  box.reset();
  if (!co_await WaitFor([&] { return cellOf() == 0; }, "the hero taken off the altar")) co_return false;
  core::Log::Info(std::string("[Demo] reach: altar cell 1 seated ") + kHero + " from the hero choice and took it off again");
  altar->Close();
  altar.reset();
  std::vector<std::string> gone{"HeroAltarDialog", "HeroSelectDialog2", "HeroAltarSuccessDialog", "HeroMsgDialog"};
  const bool home = co_await WaitHome(std::move(gone), "the altar");
  co_return home;
}

platform::Task<bool> DemoScript::BreakSpareHero() {
  using namespace detail_DemoScript;
  constexpr const char* kHero = "h4";  // a spare hero of the demo account at level 1, in no team
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  auto bag = co_await OpenAndWait<hero::HeroBagDialog1>("the hero bag");
  if (!bag || !bag->_heroBreakBtn) co_return Shows(false, "the hero bag's break button");
  if (!Click(bag->_heroBreakBtn->Content(), "the hero bag's break button")) co_return false;
  const auto listed = [](const hero::HeroBreakDialog& d) { return d._listHero && !d._dataList.empty(); };
  auto breaker = co_await WaitVisible<hero::HeroBreakDialog>("HeroBreakDialog", "the hero break screen", listed);
  if (!breaker) co_return false;
  // The race tabs: the second race's, then every race's again.
  const int tabs = breaker->_tabList ? breaker->_tabList->NumChildren() : 0;
  for (int tab : {1, 0}) {
    platform::GObject* button = tab < tabs ? breaker->_tabList->GetChildAt(tab) : nullptr;
    const bool taken = button && button->FireClick();
    core::Log::Info("[Demo] tap the hero break screen's race tab " + std::to_string(tab) +
                    (taken ? "" : " (not taken)"));
    co_await platform::Yield();
  }
  int index = -1;
  for (std::size_t i = 0; i < breaker->_dataList.size(); ++i) {
    if (breaker->_dataList[i].IsHero && breaker->_dataList[i].UID() == kHero) index = static_cast<int>(i);
  }
  if (!Shows(index >= 0, "the spare hero among the break candidates")) co_return false;
  breaker->_listHero->ScrollToView(index);
  co_await platform::Yield();
  platform::GObject* cell = breaker->_listHero->GetItemAt(index);
  const bool picked = cell && cell->FireClick();
  core::Log::Info(std::string("[Demo] tap the break candidate ") + kHero + (picked ? "" : " (not taken)"));
  if (!picked || !Shows(breaker->_selectUIDs.size() == 1, "the picked break candidate")) co_return false;
  const std::size_t returns = breaker->_returnItems.size();
  if (!Click(breaker->_okBtn, "the hero break screen's break button")) co_return false;
  const auto gone = [agent] { return hero::HomeHeroHelper::GetHeroInfo(*agent, kHero) == nullptr; };
  if (!co_await WaitFor(gone, "the broken hero's record gone")) co_return false;
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero + " broken from the hero bag's break screen, " +
                  std::to_string(returns) + " returns shown");
  breaker->Close();
  breaker.reset();
  bag->Close();
  bag.reset();
  std::vector<std::string> left{"HeroBreakDialog", "HeroBagDialog1"};
  const bool home = co_await WaitHome(std::move(left), "the hero break screen");
  co_return home;
}

namespace detail_DemoScript {

// The hero bag opened from home and the cell of `heroUid` tapped, which opens the hero's detail;
// false (logged) when the bag does not list the hero or the cell takes no tap.
platform::Task<bool> TapHeroInBag(const char* heroUid) {
  auto bag = co_await OpenAndWait<hero::HeroBagDialog1>("the hero bag");
  if (!bag || !bag->_list) co_return Shows(false, "the hero bag's list");
  int index = -1;
  for (std::size_t i = 0; i < bag->_wrapInfos.size(); ++i) {
    if (bag->_wrapInfos[i].UID() == heroUid) index = static_cast<int>(i);
  }
  if (!Shows(index >= 0, std::string("hero ") + heroUid + " in the hero bag")) co_return false;
  bag->_list->ScrollToView(index);
  co_await platform::Yield();
  platform::GObject* cell = bag->_list->GetItemAt(index);
  const bool tapped = cell && cell->FireClick();
  core::Log::Info(std::string("[Demo] tap the hero bag's cell of ") + heroUid + (tapped ? "" : " (not taken)"));
  co_return tapped;
}

// The hero's detail reached from the hero bag, and its star-up tab tapped; the tab bar, or null.
platform::Task<std::shared_ptr<hero::HeroDetailTabWidget>> OpenStarUpTab(const char* heroUid) {
  if (!co_await TapHeroInBag(heroUid)) co_return nullptr;
  auto tabs = co_await WaitVisible<hero::HeroDetailTabWidget>("HeroDetailTabWidget", "the hero detail's tab bar");
  if (!tabs || !tabs->starup) {
    Shows(false, "the hero detail's star-up tab");
    co_return nullptr;
  }
  if (!Click(tabs->starup->Content(), "the hero detail's star-up tab")) co_return nullptr;
  co_return tabs;
}

// As the player reaches a worn piece: the hero bag, the hero's cell (its detail opens on the level
// page), the slot of the piece on that page; the piece's detail page, or null (logged).
platform::Task<std::shared_ptr<gear::EquipDetailDialog>> OpenWornPiece(const char* heroUid, const char* pieceUid) {
  if (!co_await TapHeroInBag(heroUid)) co_return nullptr;
  std::shared_ptr<hero::HeroUpgradeDialog> detail;
  std::size_t slot = 0;
  const auto worn = [&] {
    detail = Visible<hero::HeroUpgradeDialog>("HeroUpgradeDialog");
    if (!detail) return false;
    const auto& slots = detail->_equipPage._slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].uid == pieceUid && slots[i].object) {
        slot = i;
        return true;
      }
    }
    return false;
  };
  const std::string what = std::string("the hero detail's slot of ") + pieceUid;
  if (!co_await WaitFor(worn, what.c_str())) co_return nullptr;
  Tap(detail->_equipPage._slots[slot].object, "the equipment slot " + std::to_string(slot + 1) + " of the hero detail");
  const auto filled = [](const gear::EquipDetailDialog& d) { return d.held && d.enchantmentBtn && d.forgeBtn; };
  co_return co_await WaitVisible<gear::EquipDetailDialog>("EquipDetailDialog", "the equipment detail page", filled);
}

// Closes the hero screens over the hero bag that a worn piece's loop opened, and the bag.
void CloseHeroBagScreens() {
  if (auto tabs = Visible<hero::HeroDetailTabWidget>("HeroDetailTabWidget")) tabs->CloseAll();
  if (auto bag = Visible<hero::HeroBagDialog1>("HeroBagDialog1")) bag->Close();
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::RiseHighStarHero() {
  using namespace detail_DemoScript;
  constexpr const char* kHero = "h7";  // the demo account's hero at star 14, one rise below the top star
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  auto tabs = co_await OpenStarUpTab(kHero);
  if (!tabs) co_return false;
  const auto high = [](const hero::HeroStarUpDialog& d) {
    return d._starUpHL && d._starUpHL->HeroUID() == kHero && d._starUpHL->Content() && d._starUpHL->Content()->Visible();
  };
  auto star = co_await WaitVisible<hero::HeroStarUpDialog>("HeroStarUpDialog", "the high star-up page", high);
  if (!star) co_return false;
  const std::int32_t before = star->_starUpHL->_heroWrapInfo.Star();
  if (!star->_starUpHL->_upBtn || !Click(star->_starUpHL->_upBtn->Content(), "the high star-up page's rise button"))
    co_return false;
  core::Log::Info(std::string("[Demo] the high star-up page's rise of star ") + std::to_string(before) + ": cost " +
                  (star->_starUpHL->_checkItemsOK ? "covered" : "not covered") + "; dialog stack:" + DialogStack());
  const auto risen = [agent, before] {
    const auto* record = hero::HomeHeroHelper::GetHeroInfo(*agent, kHero);
    return record && record->Star > before;
  };
  if (!co_await WaitFor(risen, "the risen hero's record")) co_return false;
  auto result = co_await WaitVisible<hero::RoleUpStarResultDialog>("RoleUpStarResultDialog", "the star-up result");
  if (!result || !Click(result->_backBtn, "the star-up result's back button")) co_return false;
  result.reset();
  const auto awake = [](const hero::HeroStarUpDialog& d) {
    return d._starUpAwake && d._starUpAwake->HeroUID() == kHero && d._starUpAwake->Content() &&
           d._starUpAwake->Content()->Visible();
  };
  if (!co_await WaitFor([&] { return awake(*star); }, "the awakening page of the risen hero")) co_return false;
  const auto* record = hero::HomeHeroHelper::GetHeroInfo(*agent, kHero);
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero + " risen from the high star-up page from star " +
                  std::to_string(before) + " to " + std::to_string(record ? record->Star : 0) +
                  ", its awakening page shown");
  star->Close();
  star.reset();
  tabs.reset();
  CloseHeroBagScreens();
  std::vector<std::string> left{"HeroStarUpDialog", "HeroDetailTabWidget", "HeroBagDialog1", "RoleUpStarResultDialog"};
  const bool home = co_await WaitHome(std::move(left), "the high star-up page");
  co_return home;
}

platform::Task<bool> DemoScript::RiseStarWithMaterial() {
  using namespace detail_DemoScript;
  constexpr const char* kHero = "h3";      // hero 7 at star 4, in no team: its next star takes one hero of star 4
  constexpr const char* kMaterial = "h8";  // the spare star-4 hero, in no team and no bond
  // The choice also offers h5 and h6 (star 4, in no team): their bonds are pushed only when the
  // trial tower's battle starts, later in the tour, so here they are still material.
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  auto tabs = co_await OpenStarUpTab(kHero);
  if (!tabs) co_return false;
  const auto carded = [](const hero::HeroStarUpDialog& d) {
    return d._starUp && d._starUp->HeroUID() == kHero && d._starUp->Content() && d._starUp->Content()->Visible() &&
           !d._starUp->_cardList.empty() && d._starUp->_roleList && d._starUp->_roleList->NumChildren() > 0;
  };
  auto star = co_await WaitVisible<hero::HeroStarUpDialog>("HeroStarUpDialog", "the star-up page's material card", carded);
  if (!star) co_return false;
  hero::StarUpPage* page = star->_starUp.get();
  const std::int32_t before = page->_heroWrapInfo.Star();
  // The material card: its tap opens the choice of heroes of the card's star.
  const bool opened = page->_roleList->GetChildAt(0)->FireClick();
  core::Log::Info(std::string("[Demo] tap the star-up page's material card") + (opened ? "" : " (not taken)"));
  if (!opened) co_return false;
  const auto offered = [](const hero::HeroSelectDialog& d) { return d._list && !d._dataList.empty(); };
  auto choice = co_await WaitVisible<hero::HeroSelectDialog>("HeroSelectDialog", "the material choice", offered);
  if (!choice) co_return false;
  int entry = -1;
  std::string offeredUids;
  for (std::size_t i = 0; i < choice->_dataList.size(); ++i) {
    offeredUids += " " + choice->_dataList[i].UID();
    if (choice->_dataList[i].IsHero && choice->_dataList[i].UID() == kMaterial) entry = static_cast<int>(i);
  }
  core::Log::Info("[Demo] the material choice offers" + offeredUids);
  if (!Shows(entry >= 0, std::string("hero ") + kMaterial + " among the material choice's heroes")) co_return false;
  choice->_list->ScrollToView(entry);
  co_await platform::Yield();
  platform::GObject* pick = choice->_list->GetItemAt(entry);
  const bool picked = pick && pick->FireClick() && choice->_selectUIDs->size() == 1;
  core::Log::Info(std::string("[Demo] tap the material choice's cell of ") + kMaterial + (picked ? "" : " (not taken)"));
  if (!picked) co_return false;
  if (!Click(choice->_okBtn, "the material choice's OK button")) co_return false;
  choice.reset();
  if (!co_await WaitFor([page] { return page->CheckCardFull(); }, "the star-up page's full material card")) co_return false;
  if (!page->_upBtn || !Click(page->_upBtn->Content(), "the star-up page's rise button")) co_return false;
  const auto risen = [agent, before] {
    const auto* record = hero::HomeHeroHelper::GetHeroInfo(*agent, kHero);
    return record && record->Star > before && !hero::HomeHeroHelper::GetHeroInfo(*agent, kMaterial);
  };
  if (!co_await WaitFor(risen, "the risen hero's record")) co_return false;
  auto result = co_await WaitVisible<hero::RoleUpStarResultDialog>("RoleUpStarResultDialog", "the star-up result");
  if (!result || !Click(result->_backBtn, "the star-up result's back button")) co_return false;
  result.reset();
  const auto* record = hero::HomeHeroHelper::GetHeroInfo(*agent, kHero);
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero + " risen from the star-up page from star " +
                  std::to_string(before) + " to " + std::to_string(record ? record->Star : 0) + " with " + kMaterial +
                  " chosen for its material card");
  star->Close();
  star.reset();
  tabs.reset();
  CloseHeroBagScreens();
  std::vector<std::string> left{"HeroSelectDialog", "HeroStarUpDialog", "HeroDetailTabWidget", "HeroBagDialog1",
                                "RoleUpStarResultDialog"};
  co_return co_await WaitHome(std::move(left), "the star-up page");
}

platform::Task<bool> DemoScript::EnchantWornEquipment() {
  using namespace detail_DemoScript;
  constexpr const char* kHero = "h1";
  constexpr const char* kPiece = "e2";  // h1's Dragon Mail: quality 7, star 15, no word yet
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  auto page = co_await OpenWornPiece(kHero, kPiece);
  if (!page || !Click(page->enchantmentBtn->Content(), "the equipment detail page's enchantment button")) co_return false;
  page.reset();
  const auto offered = [](const gear::EquipEnchantmentDialog& d) {
    return d.list && d.list->NumChildren() > 0 && !d.selectWordList.empty();
  };
  auto screen = co_await WaitVisible<gear::EquipEnchantmentDialog>("EquipEnchantmentDialog", "the enchantment screen", offered);
  if (!screen) co_return false;
  // The first word the next slot can take (the choosable words come first).
  const std::int32_t word = screen->showWordList.empty() ? 0 : screen->showWordList.front();
  platform::GObject* entry = screen->list->GetChildAt(0);
  const bool chosen = entry && entry->FireClick() && screen->selectedIndex == 0;
  core::Log::Info("[Demo] tap the enchantment screen's word " + std::to_string(word) + (chosen ? "" : " (not taken)") +
                  "; its cost row " + std::to_string(screen->equipWordCostId));
  if (!chosen) co_return false;
  if (!Click(screen->upBtn, "the enchantment screen's confirm button")) co_return false;
  const auto added = [agent] {
    const pbproto::EquipInfo* record = gear::EquipHelper::GetInfo(*agent, kPiece);
    return record && !record->WordList.empty();
  };
  if (!co_await WaitFor(added, "the enchanted piece's record")) co_return false;
  const auto listed = [](const gear::EquipEnchantmentSussDialog& d) { return !d.wordList.empty(); };
  auto result = co_await WaitVisible<gear::EquipEnchantmentSussDialog>("EquipEnchantmentSussDialog",
                                                                         "the enchantment result", listed);
  if (!result) co_return false;
  const pbproto::EquipInfo* record = gear::EquipHelper::GetInfo(*agent, kPiece);
  const std::int32_t got = record && !record->WordList.empty() ? record->WordList.front().Word : 0;
  core::Log::Info(std::string("[Demo] reach: equipment ") + kPiece + " enchanted from its enchantment screen: word " +
                  std::to_string(got) + " on slot 1, the result lists " + std::to_string(result->wordList.size()) +
                  " word");
  result->Close();
  result.reset();
  screen->Close();
  screen.reset();
  CloseHeroBagScreens();
  std::vector<std::string> left{"EquipEnchantmentSussDialog", "EquipEnchantmentDialog", "EquipDetailDialog",
                                "HeroUpgradeDialog", "HeroDetailTabWidget", "HeroBagDialog1"};
  co_return co_await WaitHome(std::move(left), "the enchantment screen");
}

platform::Task<bool> DemoScript::ForgeWornEquipment() {
  using namespace detail_DemoScript;
  constexpr const char* kHero = "h1";
  constexpr const char* kPiece = "e1";  // h1's Iron Bow: forge experience 0 of 100
  constexpr const char* kFood = "a";    // the spare Iron Bow, 10 forge experience
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  auto page = co_await OpenWornPiece(kHero, kPiece);
  if (!page || !Click(page->forgeBtn->Content(), "the equipment detail page's forge button")) co_return false;
  page.reset();
  const auto offered = [](const gear::EquipForgeDialog& d) { return d._list && !d._wrapInfos.empty() && d._upBtn; };
  auto forge = co_await WaitVisible<gear::EquipForgeDialog>("EquipForgeDialog", "the forge screen", offered);
  if (!forge) co_return false;
  const std::int64_t before = forge->_held ? forge->_held->Exp : 0;
  int index = -1;
  for (std::size_t i = 0; i < forge->_wrapInfos.size(); ++i) {
    if (forge->_wrapInfos[i].EquipUid == kFood) index = static_cast<int>(i);
  }
  if (!Shows(index >= 0, std::string("piece ") + kFood + " among the forge screen's materials")) co_return false;
  forge->_list->ScrollToView(index);
  co_await platform::Yield();
  auto* food = dynamic_cast<gear::UnitEquipSelect*>(forge->_list->GetItemAt(index));
  const bool picked = food && food->equip && food->equip->FireClick() && forge->_selects.Get(kFood) == 1;
  core::Log::Info(std::string("[Demo] tap the forge screen's material ") + kFood + (picked ? "" : " (not taken)"));
  if (!picked) co_return false;
  if (!Click(forge->_upBtn, "the forge screen's forge button")) co_return false;
  const auto forged = [agent, before] {
    const pbproto::EquipInfo* record = gear::EquipHelper::GetInfo(*agent, kPiece);
    return record && record->Exp > before && !gear::EquipHelper::GetInfo(*agent, kFood);
  };
  if (!co_await WaitFor(forged, "the forged piece's record")) co_return false;
  const pbproto::EquipInfo* record = gear::EquipHelper::GetInfo(*agent, kPiece);
  core::Log::Info(std::string("[Demo] reach: equipment ") + kPiece + " forged from its forge screen with " + kFood +
                  ": experience " + std::to_string(before) + " to " + std::to_string(record ? record->Exp : 0));
  forge.reset();
  if (auto tabs = Visible<gear::EquipTabWidget>("EquipTabWidget")) tabs->DoClose();
  CloseHeroBagScreens();
  std::vector<std::string> left{"EquipForgeDialog", "EquipTabWidget", "EquipDetailDialog", "HeroUpgradeDialog",
                                "HeroDetailTabWidget", "HeroBagDialog1"};
  co_return co_await WaitHome(std::move(left), "the forge screen");
}

platform::Task<bool> DemoScript::HomeMusic() {
  using namespace detail_DemoScript;
  const std::string& music = data::ClientParameterFields::HomeBgm;
  auto playing = [&] {
    platform::AudioSource* source = view::EngineAudioPlayer::Instance().GetPlayingAudioSource(view::AudioType::Bgm);
    return source && source->Clip() && source->Clip()->Name() == music;
  };
  if (!co_await WaitFor(playing, "the home music")) co_return false;
  core::Log::Info("[Demo] the home music plays \"" + music + "\" (the music clip named by the audio helper: \"" +
                  view::AudioHelper::BGM_CLIP() + "\")");
  co_return true;
}

platform::Task<bool> DemoScript::ShowEquipDetail() {
  using namespace detail_DemoScript;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  const auto& pieces = agent->Get<gear::EquipData>().infolist;
  if (!Shows(!pieces.empty(), "the equipment node")) co_return false;
  std::string owned;
  for (const pbproto::EquipInfo& piece : pieces)
    owned += " " + piece.EquipUid + " (" + std::to_string(piece.EquipID) + (piece.Owner.empty() ? "" : " on " + piece.Owner) + ")";
  core::Log::Info("[Demo] the server pushed " + std::to_string(pieces.size()) + " pieces of equipment:" + owned);
  // As the player reaches it: the hero list, the first hero's detail and the slot of the piece the
  // hero wears.
  auto list = co_await OpenAndWait<hero::HeroDialog>("the hero list");
  if (!list) co_return false;
  list->OpenDetailDialog(0);
  std::shared_ptr<hero::HeroUpgradeDialog> detail;
  std::size_t slot = 0;
  std::string uid;
  auto worn = [&] {
    detail = Visible<hero::HeroUpgradeDialog>("HeroUpgradeDialog");
    if (!detail) return false;
    const auto& slots = detail->_equipPage._slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].uid.empty() || !slots[i].object) continue;
      slot = i;
      uid = slots[i].uid;  // a copy: a push may replace the page's slots
      return true;
    }
    return false;
  };
  if (!co_await WaitFor(worn, "the hero detail's worn equipment")) co_return false;
  Tap(detail->_equipPage._slots[slot].object, "the equipment slot " + std::to_string(slot + 1) + " of the hero detail");
  const auto filled = [](const gear::EquipDetailDialog& d) { return d.held && !Text(d.itemName).empty(); };
  std::shared_ptr<gear::EquipDetailDialog> page =
      co_await WaitVisible<gear::EquipDetailDialog>("EquipDetailDialog", "the equipment detail page", filled);
  if (!page) co_return false;
  std::string lines;
  for (const player::AttrCell& attr : page->attrDatas) lines += "\n  attribute \"" + attr.name + "\"";
  core::Log::Info("[Demo] the equipment detail page shows " + uid + " \"" + Text(page->itemName) + "\", type \"" +
                  Text(page->equipType) + "\", power \"" + Text(page->itemScore) + "\", " +
                  std::to_string(page->list ? page->list->NumItems() : 0) + " attribute rows:" + (lines.empty() ? "\n  (none)" : lines) +
                  "\n; dialog stack:" + DialogStack());
  page->Close();
  page.reset();
  if (auto tabs = Visible<hero::HeroDetailTabWidget>("HeroDetailTabWidget")) {
    tabs->CloseAll();
  } else {
    detail->Close();
  }
  detail.reset();
  list->Close();
  list.reset();
  auto home = detail_DemoScript::WaitHome({"EquipDetailDialog", "HeroDialog", "HeroDetailTabWidget", "HeroUpgradeDialog"},
                                          "the equipment detail page");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::ClaimQuest() {
  using namespace detail_DemoScript;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  // The main screen's quest button, as the player opens the screen.
  auto screen = co_await OpenFromFeature<quest::QuestDialog>(config::SystemUnlockID::Quest, "QuestDialog", "the quest screen");
  if (!screen) co_return false;
  quest::SignQuestPanel* daily = screen->_daily.get();
  if (!Shows(daily && daily->_list && daily->_list->NumItems() > 0, "the quest screen's daily tab")) co_return false;
  core::Log::Info("[Demo] the quest screen's daily tab shows " + std::to_string(daily->_list->NumItems()) + " rows:" +
                  QuestRows(daily->_questList, daily->_list) + "\n; dialog stack:" + DialogStack());
  // The first claimable row: its claim button asks the server for every complete daily quest.
  std::int32_t claimed = 0;
  for (std::size_t i = 0; i < daily->_questList.size() && !claimed; ++i) {
    if (daily->_questList[i].State != pbproto::QuestStateType::QuestStateComplete) continue;
    claimed = daily->_questList[i].QuestID;
    auto* cell = static_cast<int>(i) < daily->_list->NumChildren() ? dynamic_cast<quest::QuestItem*>(daily->_list->GetChildAt(static_cast<int>(i))) : nullptr;
    if (!Click(cell ? cell->_getBtn : nullptr, "the claim button of the first complete quest")) co_return false;
  }
  if (!Shows(claimed != 0, "a claimable quest on the daily tab")) co_return false;
  auto answered = [&] {
    const pbproto::QuestInfo* info = quest::QuestHelper::GetInfo(*agent, claimed);
    return info && info->State == pbproto::QuestStateType::QuestStateAward;
  };
  if (!co_await WaitFor(answered, "the server's answer to the quest claim")) co_return false;
  co_await platform::Yield();  // the screen redraws in the push's frame
  core::Log::Info("[Demo] the server took the claim of quest " + std::to_string(claimed) + "; the daily tab now shows:" +
                  QuestRows(daily->_questList, daily->_list));
  screen->Close();
  screen.reset();
  auto home = detail_DemoScript::WaitHome({"QuestDialog"}, "the quest screen");
  co_return co_await std::move(home);
}

namespace detail_DemoScript {
// DemoScriptWorld.cpp: the mark list's first mark edited in the mark editor and saved.
platform::Task<bool> EditFirstMark(mapscreens::SlgMarkListDialog& marks);
}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::VisitMarkList() {
  using namespace detail_DemoScript;
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (!Click(bar ? bar->slgWorldBtn : nullptr, "the world-map tab")) co_return false;
  std::shared_ptr<mapscreens::SlgWorldDialog> world;
  auto entered = [&] {
    world = Visible<mapscreens::SlgWorldDialog>("SlgWorldDialog");
    core::GameAgent* agent = core::GameAgent::Default();
    return world && agent && agent->Get<worldmap::SlgWorldDriver>().IsEntered();
  };
  if (!co_await WaitFor(entered, "the world screen")) co_return false;
  if (!Click(world->_btnPos, "the world screen's mark button")) co_return false;
  const auto listed = [](const mapscreens::SlgMarkListDialog& d) { return !d.showInfo.empty(); };
  std::shared_ptr<mapscreens::SlgMarkListDialog> marks =
      co_await WaitVisible<mapscreens::SlgMarkListDialog>("SlgMarkListDialog", "the mark list's rows", listed);
  if (!marks) co_return false;
  std::string rows;
  for (const mapscreens::MarkListData& row : marks->showInfo) {
    rows += "\n  tile " + std::to_string(row.TileIndex) + " \"" + (row.info ? row.info->Desc : std::string()) + "\" tag " +
            std::to_string(row.info ? row.info->Tag : 0) + (row.type == 2 ? " shared" : " personal") +
            (row.info && row.info->IsTop ? " pinned" : "");
  }
  core::Log::Info("[Demo] the mark list shows " + std::to_string(marks->_list ? marks->_list->NumItems() : 0) + " rows:" + rows +
                  "\n; dialog stack:" + DialogStack());
  if (!co_await EditFirstMark(*marks)) co_return false;
  marks->Close();
  marks.reset();
  world->Close();
  world.reset();
  bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto home = detail_DemoScript::WaitHome({"SlgWorldDialog", "SlgMarkListDialog"}, "the mark list and the world screen", detail_DemoScript::OutOfTheWorld, "the mark list");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::OpenFriendInvite() {
  using namespace detail_DemoScript;
  // The invitation feature's own opening (its SystemUnlock row names the screen).
  auto screen = co_await OpenFromFeature<social::FriendInviteDialog>(config::SystemUnlockID::FriendInvite, "FriendInviteDialog",
                                                                     "the friend invite screen");
  if (!screen) co_return false;
  if (!Shows(screen->_questList && screen->_questList->NumItems() > 0, "the friend invite screen")) co_return false;
  core::Log::Info("[Demo] the friend invite screen shows " + std::to_string(screen->_questList->NumItems()) + " rows of " +
                  (screen->_type == pbproto::QuestType::QuestInviteOld ? "old" : "new") + "-player group " +
                  std::to_string(screen->_group) + ":" + QuestRows(screen->_datas, screen->_questList) +
                  "\n; dialog stack:" + DialogStack());
  screen->Close();
  screen.reset();
  auto home = detail_DemoScript::WaitHome({"FriendInviteDialog"}, "the friend invite screen");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::OpenTempleAchievements() {
  using namespace detail_DemoScript;
  // The assist tab's temple entry opens the temple screen, whose reward button opens the achievements.
  if (!co_await TapAssistEntry(config::SystemUnlockID::Temple, "temple")) co_return false;
  auto temple = co_await WaitVisible<modes::TempleDialog>("TempleDialog", "the temple screen");
  if (!temple) co_return false;
  if (!Click(temple->_btnReward, "the temple screen's reward button")) co_return false;
  std::shared_ptr<quest::TempleAchieveDialog> screen =
      co_await WaitVisible<quest::TempleAchieveDialog>("TempleAchieveDialog", "the temple achievement screen");
  if (!screen) co_return false;
  if (!Shows(screen->_list && screen->_list->NumItems() > 0, "the temple achievement screen")) co_return false;
  std::string temples;
  for (int i = 0; screen->_templeList && i < screen->_templeList->NumChildren(); ++i) {
    auto* temple = dynamic_cast<quest::TempleAchieveItem*>(screen->_templeList->GetChildAt(i));
    temples += "\n  temple " + std::to_string(i + 1) + ": " + (temple ? "\"" + Text(temple->_level) + "\"" : std::string("(no temple cell)"));
  }
  core::Log::Info("[Demo] the temple achievement screen shows " + std::to_string(screen->_list->NumItems()) + " quest rows:" +
                  QuestRows(screen->_infos, screen->_list) + "\n and " +
                  std::to_string(screen->_templeList ? screen->_templeList->NumItems() : 0) + " temples:" + temples +
                  "\n; dialog stack:" + DialogStack());
  screen->Close();
  screen.reset();
  temple.reset();
  const std::vector<std::string> opened = {"TempleAchieveDialog", "TempleDialog", "AssistNavDialog"};
  co_return co_await LeaveAssist(opened, "the temple achievement screen");
}

platform::Task<bool> DemoScript::PlayMergeDefence() {
  using namespace detail_DemoScript;
  using minigame::GameHandler;
  // As a jump to game 1 opens it: its level choice (its MiniGame row names MiniGame1Dialog), then
  // level 1's entry button.
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  minigame::MiniGameTemplateDialog::GotoGame(1);
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  auto levels = [&] {
    choose = Visible<minigame::MiniGameChooseTemplateDialog>("MiniGameChooseTemplateDialog");
    return choose && choose->gameID == 1 && choose->Line(0);
  };
  if (!co_await WaitFor(levels, "game 1's level choice")) co_return false;
  core::Log::Info("[Demo] game 1's level choice shows " + std::to_string(choose->levels.size()) + " levels");
  if (!Click(choose->Line(0)->_btnEntry, "level 1 of the merge defence")) co_return false;
  std::shared_ptr<minigame::MiniGame1Dialog> game;
  auto wave = [&] {
    game = Visible<minigame::MiniGame1Dialog>("MiniGame1Dialog");
    return game && game->widget && GameHandler::curWave == 1 && GameHandler::generatedMonsNum > 0;
  };
  if (!co_await WaitFor(wave, "the merge defence's first wave")) co_return false;
  minigame::UnitWidget& board = *game->widget;
  core::Log::Info("[Demo] the merge defence plays wave " + std::to_string(GameHandler::curWave) + " of " +
                  std::to_string(game->totWaves) + ": " + std::to_string(GameHandler::generatedMonsNum) + " of " +
                  std::to_string(game->monsterNum) + " monsters out, " + std::to_string(minigame::Monster::list.size()) +
                  " on the route, timer \"" + Text(board.timer) + "\", gold " + std::to_string(GameHandler::gold) +
                  ", summon cost \"" + Text(board.txtSummonBtn) + "\"; dialog stack:" + DialogStack());
  // The gold of the first seconds buys the first hero.
  auto rich = [&] { return GameHandler::gold >= 5 || GameHandler::isGameOver; };
  if (!co_await WaitFor(rich, "the merge defence's gold for a hero")) co_return false;
  Click(board.btnSummon, "the summon button");
  co_await platform::Yield();
  core::Log::Info("[Demo] the merge defence's board holds " + std::to_string(minigame::MiniGameHero::list.size()) +
                  " heroes, gold " + std::to_string(GameHandler::gold) + ", wave " + std::to_string(GameHandler::curWave));
  if (!co_await PlayMergeDefenceToResult(game)) co_return false;
  if (!Click(board.btnBack, "the merge defence's back button")) co_return false;
  game.reset();
  auto closed = [&] { return !dialogs.GetDialog("MiniGame1Dialog"); };
  if (!co_await WaitFor(closed, "the merge defence's close")) co_return false;
  Click(choose->_btnBack, "the level choice's back button");
  choose.reset();
  auto home = detail_DemoScript::WaitHome({"MiniGameChooseTemplateDialog"}, "the merge defence");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayGridRoom() {
  using namespace detail_DemoScript;
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  // The home stack before the match: after the match the rebuilt home must have the same shape.
  const std::string before = HomeShape();
  // The grid room (game 65) from its button in the mini-game entrance's list of every game.
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  auto tapped = TapEntranceGame(65, entrance, "game 65 (the grid room)");
  if (!co_await std::move(tapped)) co_return false;
  entrance.reset();
  std::shared_ptr<minigame::EvilMainDialog> main =
      co_await WaitVisible<minigame::EvilMainDialog>("EvilMainDialog", "the grid room's main screen");
  if (!main) co_return false;
  core::Log::Info("[Demo] the grid room's main screen shows \"" + Text(main->_levelNameTex) + "\", level \"" +
                  Text(main->_levelTex) + "\", heroes \"" + Text(main->_totalLevel) + "\", power \"" + Text(main->_powerLevel) +
                  "\"; dialog stack:" + DialogStack());
  if (!Click(main->_startBtn, "the grid room's start button")) co_return false;
  std::shared_ptr<minigame::EvilGroupDialog> group;
  auto lineUp = [&] {
    group = Visible<minigame::EvilGroupDialog>("EvilGroupDialog");
    return group && group->_list && group->_list->NumItems() > 0;
  };
  if (!co_await WaitFor(lineUp, "the grid room's line-up screen")) co_return false;
  std::string offered;
  for (const hero::HeroWrapInfo& h : group->WrapInfos()) offered += " " + h.UID();
  core::Log::Info("[Demo] the grid room's line-up offers " + std::to_string(group->WrapInfos().size()) + " heroes:" + offered);
  // The card of h1, wherever the line-up's order puts it.
  int h1 = 0;
  for (std::size_t i = 0; i < group->WrapInfos().size(); ++i) {
    if (group->WrapInfos()[i].UID() == "h1") h1 = static_cast<int>(i);
  }
  group->OnClickCard(h1);
  co_await platform::Yield();
  if (!Click(group->_matchBtn, "the line-up's match button")) co_return false;
  std::shared_ptr<minigame::EvilDialog> game;
  auto firstStage = [&] {
    game = Visible<minigame::EvilDialog>("EvilDialog");
    return game && game->World() && game->DisplayedStage() == minigame::EvilGameStage::PreWork;
  };
  if (!co_await WaitFor(firstStage, "the grid room's first stage")) co_return false;
  const minigame::EvilWorld& world = *game->World();
  core::Log::Info("[Demo] the grid room's match shows its first stage (PreWork) of level " + std::to_string(world.EvilID) +
                  ": " + std::to_string(world.agents.Count()) + " players, " + std::to_string(world.CampID2BedPosition.size()) +
                  " rooms, countdown \"" + Text(game->_cd ? game->_cd->Content() : nullptr) + "\"; dialog stack:" + DialogStack());
  if (!co_await WalkGridRoomPlayer(game)) co_return false;
  if (!co_await PushGridRoomPlayerHeadOn(game, true)) co_return false;
  if (!co_await WalkGridRoomPlayerDownLeft(game)) co_return false;
  if (!co_await WalkGridRoomPlayerLeft(game)) co_return false;
  if (!co_await PlayGridRoomMatch(game)) co_return false;
  game.reset();
  group.reset();
  main.reset();
  // Leaving the match: the mode's screens close and the home scene comes back.
  for (const char* name : {"EvilDialog", "EvilMatchDialog", "EvilGroupDialog", "EvilMainDialog", "MiniGameEntrance"})
    if (auto d = dialogs.GetDialog(name)) d->Close();
  co_await view::SceneHelper::EnterHomeScene();
  // The match's scene disposed every home dialog: the home scene builds the main screen again and
  // opens its widgets one after the other, so home is back once the stack has its shape again.
  auto home = [&] {
    return Visible<home::MainDialog>("MainDialog") && !dialogs.GetDialog("EvilDialog") && !dialogs.GetDialog("EvilMainDialog") &&
           HomeShape() == before;
  };
  if (!co_await WaitFor(home, "the main screen after the grid room")) {
    core::Log::Error("[Demo] the home stack after the grid room is" + HomeShape() + "; before the match it was" + before);
    co_return false;
  }
  core::Log::Info("[Demo] back home from the grid room with the stack of before the match; dialog stack:" + DialogStack());
  co_return true;
}

platform::Task<bool> DemoScript::WalkGridRoomPlayer(std::shared_ptr<minigame::EvilDialog> game) {
  using namespace detail_DemoScript;
  // The search for a room: the joystick shows and steers the player.
  auto searching = [&] {
    return game->World() && game->DisplayedStage() == minigame::EvilGameStage::FindRoom && game->_joystick &&
           game->_joystick->_touchArea && game->_joystick->visible() && game->World()->HasPlayer();
  };
  if (!co_await WaitFor(searching, "the grid room's search for a room")) co_return false;
  if (!co_await PushGridRoomPlayerHeadOn(game, false)) co_return false;
  std::shared_ptr<minigame::EvilWorld> world = game->World();
  const platform::Vector3 from = world->player().actor.Position;
  platform::GObject& area = *game->_joystick->_touchArea;
  // The finger goes down on the stick and pushes it up and to the right (the UI's y points down).
  const auto [x, y] = platform::touch::Centre(area);
  platform::touch::Down(area, x, y);
  constexpr int kPushSteps = 6;
  for (int i = 1; i <= kPushSteps; ++i) {
    platform::touch::MoveTo(area, x + 10.0f * static_cast<float>(i), y - 10.0f * static_cast<float>(i));
    co_await platform::Yield();
  }
  // Held until the player, stopped by the wall above, has slid along it by four units.
  float highest = from.y;
  int held = 0;
  constexpr int kHoldFrames = 300;
  for (; held < kHoldFrames && world->player().actor.Position.x < from.x + 4.0f; ++held) {
    if (world->Stage != minigame::EvilGameStage::FindRoom) break;
    highest = std::max(highest, world->player().actor.Position.y);
    co_await platform::Yield();
  }
  platform::touch::Up(area, x + 10.0f * kPushSteps, y - 10.0f * kPushSteps);
  co_await platform::Yield();
  const platform::Vector3 to = world->player().actor.Position;
  highest = std::max(highest, to.y);
  const bool stopped = world->player().actor.Move && world->player().actor.Move->Direction == platform::Vector3::Zero();
  auto num = [](float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return std::string(text);
  };
  auto at = [&](platform::Vector3 p) { return "(" + num(p.x) + ", " + num(p.y) + ")"; };
  // The wall's cells are the row at y = 4 (from 3.5 up): the player reached it and never entered it.
  if (to.x < from.x + 4.0f || highest >= 3.5f || highest < 3.0f || !stopped) {
    core::Log::Error("[Demo] the grid room's player steered into the wall went from " + at(from) + " to " + at(to) +
                     ", highest y " + num(highest) + ", " + std::to_string(held) + " frames held, stick " +
                     (stopped ? "let go" : "still steering"));
    co_return false;
  }
  // The second player's path to a room goes round the wall's right end (x above 10.5).
  bool throughWall = false;
  auto pastWall = [&] {
    if (world->agents.Count() < 2 || world->Stage != minigame::EvilGameStage::FindRoom) return false;
    const platform::Vector3 p = world->agents.Ref(1).actor.Position;
    if (p.y >= 3.5f && p.y <= 4.5f && p.x < 10.5f) throughWall = true;
    return p.y > 4.5f;
  };
  if (!co_await WaitFor(pastWall, "the grid room's second player past the wall")) co_return false;
  const platform::Vector3 second = world->agents.Ref(1).actor.Position;
  if (throughWall) {
    core::Log::Error("[Demo] the grid room's second player walked through the wall's row, now at " + at(second));
    co_return false;
  }
  core::Log::Info("[Demo] reach: the grid room's player walked by its joystick into the wall above it and slid along it: from " +
                  at(from) + " to " + at(to) + ", highest y " + num(highest) + " below the wall's row at 3.5, " +
                  std::to_string(held) + " frames held, the stick let go; the second player went round the wall's end to " +
                  at(second));
  co_return true;
}

platform::Task<bool> DemoScript::VisitBattleExperience() {
  using namespace detail_DemoScript;
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  const std::string before = HomeShape();
  co_await view::SceneHelper::SwitchScene(core::SceneType::BattleExperience);
  std::shared_ptr<modes::BattleExperienceDialog> exp;
  auto shown = [&] {
    exp = Visible<modes::BattleExperienceDialog>("BattleExperienceDialog");
    return exp != nullptr;
  };
  if (!co_await WaitFor(shown, "the battle-experience screen")) {
    core::Log::Error(std::string("[Demo] the battle-experience screen is ") +
                     (ui::UIHelper::IsOpeningOrOpend<modes::BattleExperienceDialog>() ? "opening or open" : "not opened") +
                     ", scene " + std::to_string(static_cast<int>(view::SceneHelper::GetCurSceneType())) +
                     "; dialog stack:" + DialogStack());
    co_return false;
  }
  // The heroes offered are those of the Hero table whose initial star is above 3 (two of the
  // sample's three).
  if (!exp->_fightBtn || !exp->_battleType) co_return Shows(false, "the battle-experience screen's fight button and types");
  if (exp->WrapInfos().empty()) co_return Shows(false, "the battle-experience screen's hero list");
  core::Log::Info("[Demo] the battle-experience scene shows its set-up screen: " + std::to_string(exp->WrapInfos().size()) +
                  " heroes offered, " +
                  std::to_string(modes::BattleExperienceDialog::BattleTypeNames().size()) +
                  " battle types; dialog stack:" + DialogStack());
  if (!co_await EditExperienceHero(exp)) co_return false;
  exp.reset();
  if (auto d = dialogs.GetDialog("BattleExperienceDialog")) d->Close();
  co_await view::SceneHelper::EnterHomeScene();
  auto home = [&] {
    return Visible<home::MainDialog>("MainDialog") && !dialogs.GetDialog("BattleExperienceDialog") && HomeShape() == before;
  };
  if (!co_await WaitFor(home, "the main screen after the battle-experience scene")) {
    core::Log::Error("[Demo] the home stack after the battle-experience scene is" + HomeShape() + "; before it was" + before);
    co_return false;
  }
  core::Log::Info("[Demo] back home from the battle-experience scene; dialog stack:" + DialogStack());
  co_return true;
}

platform::Task<bool> DemoScript::PlayViews() {
  using namespace detail_DemoScript;
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (!Click(bar ? bar->_isFin : nullptr, "the tab bar's help bubble")) {
    core::Log::Error("[Demo] the home tab bar has no help bubble to tap");
    co_return false;
  }
  if (player::UserLocalStorageHelper::GetInt(data::ClientParameterFields::SubMessageKey_1, 0) != 1) {
    core::Log::Error("[Demo] the help bubble's research request came without the research notice's prompt");
    co_return false;
  }
  core::Log::Info("[Demo] the help bubble asked for research help with the research notice's prompt (today marked)");

  // Another player's hero from the line-up of his profile (opened as its openers open it): the
  // hero's look loads, the gem screens take it as their hero, and its stats button opens the
  // stats of the record.
  social::PlayerInfoDialog::Open("2003", 2, pbproto::PlanDefine::PlaneDefineBattle,
                                 pbproto::SystemModuleType::SystemModuleSeason);
  social::RoleModel* role = nullptr;
  auto profile = co_await WaitVisible<social::PlayerInfoDialog>(
      "PlayerInfoDialog", "the other player's profile", [&role](const social::PlayerInfoDialog& d) {
        if (!d._infoPanel) return false;
        for (social::RoleModel* r : d._infoPanel->_roles)
          if (r && r->_detailInfo && !role) role = r;
        return role != nullptr;
      });
  if (!profile) {
    auto open = std::dynamic_pointer_cast<social::PlayerInfoDialog>(ui::UIDialogManager::Instance().GetDialog("PlayerInfoDialog"));
    std::string roles;
    if (open && open->_infoPanel)
      for (social::RoleModel* r : open->_infoPanel->_roles) roles += r ? (r->_detailInfo ? " hero" : " empty") : " none";
    core::Log::Info(std::string("[Demo] the profile: ") + (open ? "open" : "not open") +
                    (open && open->_infoPanel ? ", roles" + roles : ", no panel"));
    co_return false;
  }
  const pbproto::HeroDetailInfo shown = *role->_detailInfo;
  Tap(role, "a hero of the other player's line-up");
  auto info = co_await WaitVisible<hero::HeroInfoDialog>("HeroInfoDialog", "the other player's hero",
                                                         [](const hero::HeroInfoDialog& d) { return d._loader && d._loader->_heroID != 0; });
  if (!info) co_return false;
  const auto& gemHero = gear::GemHelper::GetCurChooseHeroWrapInfo();
  if (!Shows(info->_loader->_heroID == shown.HeroID && gemHero && gemHero->UID() == shown.HeroUid, "the other player's hero"))
    co_return false;
  core::Log::Info("[Demo] the other player's hero " + Text(info->_name) + " shows its look (hero " +
                  std::to_string(info->_loader->_heroID) + ") and is the gem screens' hero");
  if (!Click(info->_infoPanel ? info->_infoPanel->_btnInfo : nullptr, "the hero's stats button")) co_return false;
  auto stats = co_await WaitVisible<hero::StatsDialog>("StatsDialog", "the hero's stats");
  if (!stats || !Shows(!shown.Attributes.empty() && stats->_attrs.size() == shown.Attributes.size(), "the hero's stats"))
    co_return false;
  core::Log::Info("[Demo] the stats show the record's " + std::to_string(stats->_attrs.size()) + " attributes");
  stats->Close();
  info->Close();
  profile->Close();
  stats.reset();
  info.reset();
  profile.reset();
  auto backFromProfile = WaitHome({"PlayerInfoDialog", "HeroInfoDialog", "StatsDialog"}, "the other player's profile");
  if (!co_await std::move(backFromProfile)) co_return false;
  bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (!bar) co_return false;

  // The base scene's border: a finger down and up on the map past its upper bound.
  detail_DemoScript::RegisterStandInTexture(data::ClientParameterFields::SlBBackgroundRes, 256, 256);
  if (!Click(bar->shopBtn, "the Building tab")) co_return false;
  std::shared_ptr<camp::SLBDialog> base;
  auto built = [&] {
    base = Visible<camp::SLBDialog>("SLBDialog");
    return base && base->_world && base->_mgr && base->_mgr->world() == base->_world && base->_world->cameraEntity.mainCamera;
  };
  if (!co_await WaitFor(built, "the base screen")) co_return false;
  if (!Shows(base->_mgr->borders().size() == 4, "the base scene's border areas")) co_return false;
  const camp::SLBBorderClickableObject& top = *base->_mgr->borders()[0];
  const platform::Vector3 at = top.GetGameObject().GetTransform().Position();
  const platform::Vector3 screen = view::CameraExtensions::WorldToScreenPointRT(
      base->_world->cameraEntity.mainCamera.Get(), {at.x + top.Rect.x, at.y + top.Rect.y, 0});
  const auto touch = [&](platform::TouchPhase phase) {
    platform::Touch t;
    t.position = platform::Vector2(screen.x, screen.y);
    t.phase = phase;
    platform::Input::Inject(platform::InputEvent::Touches({t}));
  };
  // An earlier tip has gone first, so that the one after the tap is the border's.
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("SystemTipDialog"); }, "earlier tips to go"))
    co_return false;
  core::Log::Info("[Demo] tap the base map's upper border");
  touch(platform::TouchPhase::Began);
  co_await platform::Yield();
  touch(platform::TouchPhase::Ended);
  co_await platform::Yield();
  platform::Input::Inject(platform::InputEvent::Touches({}));
  if (!co_await WaitFor([] { return Visible<ui::UIDialog>("SystemTipDialog") != nullptr; }, "the border's tip")) co_return false;
  core::Log::Info("[Demo] the base map's border answers with its tip");
  base->Close();
  base.reset();
  bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto backFromBase = WaitHome({"SLBDialog"}, "the base screen");
  if (!co_await std::move(backFromBase)) co_return false;
  std::shared_ptr<mapscreens::SlgWorldDialog> world = co_await OpenWorldWithTeams(4);
  if (!world) co_return false;

  Tap(world->_coachList->GetChildAt(0), "the first team's icon on the map");
  auto team = co_await WaitVisible<modes::SlgGroupDialog>("SlgGroupDialog", "the team screen from the map",
                                                          [](const modes::SlgGroupDialog& d) { return !d._Coachs.empty(); });
  if (!team) co_return false;
  core::Log::Info("[Demo] the team screen shows page " + std::to_string(team->CurTeam + 1) + " of " +
                  std::to_string(team->_Coachs.size()) + " teams (menu of " +
                  std::to_string(data::ClientParameterFields::SlgGroupAndGateMenu.size()) + "), " +
                  std::to_string(team->WrapInfos().size()) + " heroes to seat");
  if (!Shows(team->CurTeam == 0 && !team->_Coachs.empty() && !team->WrapInfos().empty(), "the team screen")) co_return false;
  team->Close();
  team.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("SlgGroupDialog"); }, "the team screen to close"))
    co_return false;

  Tap(world->_coachList->GetChildAt(3), "the town gate's icon on the map");
  auto gate = co_await WaitVisible<modes::SlgGroupDialog>("SlgGroupDialog", "the town gate's page",
                                                          [](const modes::SlgGroupDialog& d) { return d.isGate(); });
  if (!gate) co_return false;
  widget::SysFuncButton* presetButton = gate->_gateList ? gate->_gateList->GetButton(config::SystemUnlockID::SlbGroupPreset) : nullptr;
  if (!Click(presetButton, "the gate page's preset button")) {
    core::Log::Error("[Demo] the town gate's page has no preset button to tap");
    co_return false;
  }
  auto preset = co_await WaitVisible<modes::SlgGatePresetDialog>(
      "SlgGatePresetDialog", "the gate preset on its plan", [](const modes::SlgGatePresetDialog& d) {
        return d._planId == pbproto::PlanDefine::PlanDefineCampRampartPreset && d.OperateData() != nullptr;
      });
  if (!preset) co_return false;
  core::Log::Info("[Demo] the gate preset shows plan " + std::to_string(static_cast<int>(preset->_planId)) + " with " +
                  std::to_string(preset->WrapInfos().size()) + " heroes to seat");
  if (!Click(preset->_save, "the gate preset's save button")) co_return false;
  preset.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("SlgGatePresetDialog"); }, "the saved preset to close"))
    co_return false;
  gate->Close();
  gate.reset();
  world->Close();
  world.reset();
  bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto home = WaitHome({"SlgWorldDialog", "SlgGroupDialog"}, "the world screen", OutOfTheWorld);
  co_return co_await std::move(home);
}


namespace detail_DemoScript {

std::shared_ptr<ui::UIDialog> MaskUnder(const ui::UIDialog& top) {
  const auto& list = ui::UIDialogManager::Instance().GetUIStack().GetDialogList();
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (list[i].get() != &top) continue;
    const auto& under = list[i - 1];
    const bool shown = under && under->IsMaskDialog() && under->StackID == top.StackID && under->state == ui::State::Visible;
    return shown ? under : nullptr;
  }
  return nullptr;
}

// A tap on the shared mask under the stack's top dialog `top`, as a finger taps beside a popup: only
// the mask the stack has laid right under `top` takes it.
bool TapMaskUnder(const ui::UIDialog& top, const std::string& what) {
  const std::shared_ptr<ui::UIDialog> mask = MaskUnder(top);
  const bool taken = mask && mask->Content && mask->Content->FireClick();
  core::Log::Info("[Demo] tap the mask beside " + what + (taken ? "" : " (not taken)"));
  return taken;
}

// The travel chat showing, once its text is `text` (any chat when empty).
platform::Task<std::shared_ptr<activity::TravelChatDialog>> WaitChat(const std::string& text, const char* what) {
  return WaitVisible<activity::TravelChatDialog>("TravelChatDialog", what, [text](const activity::TravelChatDialog& chat) {
    return chat._text && (text.empty() || chat._text->Text() == text);
  });
}

// Waits for the travel chat, logs it and taps its confirm button; false when it never shows.
platform::Task<bool> ConfirmChat(const std::string& text, const char* what) {
  auto chat = co_await WaitChat(text, what);
  if (!chat) co_return false;
  core::Log::Info(std::string("[Demo] ") + what + ": \"" + Text(chat->_title) + "\" says \"" + Text(chat->_text) + "\"");
  if (!Click(chat->_okBtn, (std::string("the confirm button of ") + what).c_str())) co_return false;
  co_return co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("TravelChatDialog"); }, what);
}

// Waits for the intimacy popup of companion `beauty`, logs its gain and taps its close button.
platform::Task<bool> CloseIntimacy(std::int32_t beauty, std::string& shown) {
  auto popup = co_await WaitVisible<activity::TravelIntimacyDialog>(
      "TravelIntimacyDialog", "the intimacy popup", [](const activity::TravelIntimacyDialog& d) { return d.num && !d.num->Text().empty(); });
  if (!popup) co_return false;
  shown = "companion " + std::to_string(beauty) + " " + Text(popup->num);
  if (!Click(popup->_btnClose, "the intimacy popup's close button")) co_return false;
  co_return co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("TravelIntimacyDialog"); }, "the intimacy popup to close");
}

// Waits for the shared reward dialog with `count` rewards, names them and closes it by its mask.
platform::Task<bool> CloseRewards(std::size_t count, std::string& shown) {
  auto rewards = co_await WaitVisible<home::GetRewardDialog>(
      "GetRewardDialog", "the travel rewards", [count](const home::GetRewardDialog& d) { return d.ItemInfos().size() == count; });
  if (!rewards) co_return false;
  for (const item::ItemWrapInfo& info : rewards->ItemInfos()) {
    shown += (shown.empty() ? "" : ", ") + std::string("item ") + std::to_string(info.ID()) + " x" + std::to_string(info.Num());
  }
  if (!TapMaskUnder(*rewards, "the travel rewards")) co_return false;
  rewards.reset();
  co_return co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("GetRewardDialog"); }, "the travel rewards to close");
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::WalkTravelBoard() {
  using namespace detail_DemoScript;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  companion::TravelData& travel = agent->Get<companion::TravelData>();
  auto board = co_await OpenFromFeature<activity::TravelDialog>(config::SystemUnlockID::Travel, "TravelDialog", "the travel board");
  if (!board) co_return false;
  if (!co_await WaitFor([&] { return board->_hero && board->_hero->GridID == travel.StepID && !board->_grids.empty(); },
                        "the hero on the travel board"))
    co_return false;
  const std::int32_t start = board->_hero->GridID;
  const std::int32_t ring = activity::TravelDialog::MaxGridID;
  core::Log::Info("[Demo] the travel board shows a ring of " + std::to_string(ring) + " grids, the hero on grid " +
                  std::to_string(start) + ", the die count \"" + Text(board->_num) + "\"; dialog stack:" + DialogStack());
  std::vector<std::string> results;
  int throws = 0;
  bool passedEnd = false;
  do {
    const std::int32_t from = board->_hero->GridID;
    auto* dice = board->_btnDice ? board->_btnDice->Content() : nullptr;
    if (!Click(dice, "the travel board's dice button")) co_return false;
    ++throws;
    // The server's throw, the die's animation, then the hero's walk to the grid it names.
    auto arrived = [&] {
      return board->_hero->GridID != from && board->_hero->GridID == travel.StepID && board->_hero->TargetID == 0;
    };
    if (!co_await WaitFor(arrived, "the hero's walk to the thrown grid")) co_return false;
    const std::int32_t grid = board->_hero->GridID;
    if (grid < from) passedEnd = true;
    const pbproto::TravelType type = travel.CurEventType();
    const std::int32_t eventId = travel.CurEventID();
    core::Log::Info("[Demo] the die showed " + std::to_string(travel.LastDicePoint()) + ", the hero walked from grid " +
                    std::to_string(from) + " to grid " + std::to_string(grid) + ", event " + std::to_string(eventId) + " of kind " +
                    std::to_string(static_cast<int>(type)));
    std::string result;
    switch (type) {
      case pbproto::TravelType::TravelScore: {
        activity::MillionaireEventTip* tip = nullptr;
        auto tipShown = [&] {
          for (int i = 0; board->Content && i < board->Content->NumChildren() && !tip; ++i) {
            auto* t = dynamic_cast<activity::MillionaireEventTip*>(board->Content->GetChildAt(i));
            if (t && t->id == grid && t->num && !t->num->Text().empty()) tip = t;
          }
          return tip != nullptr;
        };
        if (!co_await WaitFor(tipShown, "the reward tip over the grid")) co_return false;
        result = "score: the reward tip \"" + Text(tip->num) + "\" over grid " + std::to_string(grid);
        break;
      }
      case pbproto::TravelType::TravelItem: {
        std::string shown;
        if (!co_await CloseRewards(2, shown)) co_return false;
        result = "item: the reward dialog showed " + shown;
        break;
      }
      case pbproto::TravelType::TravelHouse: {
        // The house over this grid, at the level its grid shows.
        std::int32_t houseId = 0;
        std::int32_t before = 0;
        for (activity::TravelGridHouse* h : board->_housees) {
          if (h && h->ID() == grid) {
            houseId = h->_houseID;
            before = h->_info.Lv;
          }
        }
        auto house = co_await WaitVisible<activity::TravelHouseDialog>("TravelHouseDialog", "the house upgrade offer");
        if (!house) co_return false;
        core::Log::Info("[Demo] the house upgrade offer shows \"" + Text(house->_name) + "\" " + Text(house->_level));
        if (!Click(house->_btnUpgrade, "the house offer's upgrade button")) co_return false;
        house.reset();
        activity::TravelGridHouse* shownHouse = nullptr;
        auto upgraded = [&] {
          for (activity::TravelGridHouse* h : board->_housees) {
            if (h && h->_houseID == houseId && h->_info.Lv == before + 1 && travel.IsEventDone()) shownHouse = h;
          }
          return shownHouse != nullptr;
        };
        if (!co_await WaitFor(upgraded, "the house's next level on its grid")) co_return false;
        result = "house: house " + std::to_string(houseId) + " upgraded from level " + std::to_string(before) + ", its grid shows \"" +
                 Text(shownHouse->_level) + "\"";
        break;
      }
      case pbproto::TravelType::TravelBeauty:
      case pbproto::TravelType::TravelBeautyMust: {
        const std::int32_t unlocked = travel.unlockBeautyID;
        const std::pair<std::int32_t, std::int32_t> gain = board->_addIntimacyData;
        if (!co_await ConfirmChat("", "the companion's chat")) co_return false;
        result = type == pbproto::TravelType::TravelBeauty ? "companion met: " : "companion destined: ";
        if (unlocked != 0) {
          auto got = co_await WaitVisible<companion::BeautyGetDialog>("BeautyGetDialog", "the companion obtained",
                                                                      [unlocked](const companion::BeautyGetDialog& d) { return d.beautyId == unlocked; });
          // The screen's tap area is a plain object with a tap listener, tapped as the finger taps it.
          const bool taken = got && got->_click && got->_click->FireClick();
          core::Log::Info(std::string("[Demo] tap the companion obtained screen") + (taken ? "" : " (not taken)"));
          if (!taken) co_return false;
          got.reset();
          result += "companion " + std::to_string(unlocked) + " obtained, ";
        }
        std::string shown;
        if (gain.first != 0 && !co_await CloseIntimacy(gain.first, shown)) co_return false;
        result += "the intimacy popup showed " + shown;
        break;
      }
      case pbproto::TravelType::TravelMoonElder: {
        if (!co_await ConfirmChat("", "the moon elder's chat")) co_return false;
        auto picker = co_await WaitVisible<activity::TravelSelectDialog>(
            "TravelSelectDialog", "the companion picker", [](const activity::TravelSelectDialog& d) { return d._list && d._list->NumChildren() > 0; });
        if (!picker) co_return false;
        auto* first = dynamic_cast<activity::TravelSelectDialog::Item*>(picker->_list->GetChildAt(0));
        const std::string name = first ? Text(first->_unitName) : std::string();
        if (!Click(first ? first->_btnSelect : nullptr, "the picker's first companion")) co_return false;
        picker.reset();
        const config::TravelEvent* row = config::TravelEventTable::Instance().Get(eventId);
        const std::string closing = row ? activity::SplitAtBars(row->ChatYes).front() : std::string();
        auto done = co_await WaitChat(closing, "the moon elder's closing text");
        if (!done || !travel.IsEventDone()) co_return false;
        result = "moon elder: " + name + " picked, the closing text \"" + Text(done->_text) + "\"";
        if (!Click(done->_okBtn, "the closing text's button")) co_return false;
        break;
      }
      case pbproto::TravelType::TravelKannon: {
        const std::int32_t before = travel.Kannon();
        if (!co_await ConfirmChat("", "the shrine's chat")) co_return false;
        if (!co_await WaitFor([&] { return travel.IsEventDone(); }, "the prayer's answer")) co_return false;
        result = "Kannon: prayed, the count from " + std::to_string(before) + " to " + std::to_string(travel.Kannon());
        break;
      }
      case pbproto::TravelType::TravelWhorehouse: {
        if (!co_await ConfirmChat("", "the night market's chat")) co_return false;
        auto girls = co_await WaitVisible<activity::TravelGirlsDialog>(
            "TravelGirlsDialog", "the night market's companions", [](const activity::TravelGirlsDialog& d) { return !d.items.empty(); });
        if (!girls) co_return false;
        activity::TravelGirlsDialog::Item* slot = girls->items.front();
        const std::int32_t beauty = slot ? slot->ID : 0;
        const std::string name = slot ? Text(slot->name) : std::string();
        if (!Click(slot, "the night market's first companion")) co_return false;
        girls.reset();
        auto options = co_await WaitVisible<activity::TravelGirlsSelectDialog>(
            "TravelGirlsSelectDialog", "the stay's options", [](const activity::TravelGirlsSelectDialog& d) { return d._list && d._list->NumChildren() > 1; });
        if (!options) co_return false;
        // The second option is the free one: its button sends at once.
        auto* free = dynamic_cast<activity::TravelGirlsSelectDialog::Item*>(options->_list->GetChildAt(1));
        if (!Click(free ? free->btn : nullptr, "the stay's free option")) co_return false;
        options.reset();
        std::string shown;
        if (!co_await CloseIntimacy(beauty, shown)) co_return false;
        if (!co_await WaitFor([&] { return travel.IsEventDone(); }, "the stay's answer")) co_return false;
        result = "night market: " + name + " chosen, the intimacy popup showed " + shown;
        break;
      }
      case pbproto::TravelType::TravelChoice: {
        auto chat = co_await WaitChat("", "the crossroad's chat");
        if (!chat) co_return false;
        const std::string way = chat->_okBtn ? chat->_okBtn->Title() : std::string();
        if (!Click(chat->_okBtn, "the crossroad's confirm button")) co_return false;
        chat.reset();
        // The choice's own die, then its closing text, its rewards and its buff's tip.
        if (!co_await WaitFor([&] { return travel.IsEventDone() && travel.ChoiceDicePoint() > 0; }, "the choice's answer"))
          co_return false;
        const config::TravelEvent* row = config::TravelEventTable::Instance().Get(eventId);
        const std::vector<std::string> texts = row ? activity::SplitAtBars(row->ChatYes) : std::vector<std::string>{};
        const std::size_t index = texts.empty() ? 0 : std::min<std::size_t>(static_cast<std::size_t>(travel.ChoiceDicePoint() - 1), texts.size() - 1);
        // A named text: GCC 12 destroys a conditional's temporary twice inside an await.
        std::string closingText;
        if (!texts.empty()) closingText = texts[index];
        auto closing = co_await WaitChat(closingText, "the crossroad's closing text");
        if (!closing) co_return false;
        result = "choice: \"" + way + "\" taken, its die showed " + std::to_string(travel.ChoiceDicePoint()) + ", the closing text \"" +
                 Text(closing->_text) + "\"";
        if (!Click(closing->_okBtn, "the closing text's button")) co_return false;
        closing.reset();
        std::string shown;
        if (!co_await CloseRewards(1, shown)) co_return false;
        result += ", the reward dialog showed " + shown;
        break;
      }
      default:
        result = "nothing on grid " + std::to_string(grid);
        break;
    }
    core::Log::Info("[Demo] travel event taken to its result: " + result);
    results.push_back(result);
    if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("TravelChatDialog"); }, "the board at rest"))
      co_return false;
  } while (!passedEnd && throws < 2 * ring);
  if (!passedEnd) {
    core::Log::Error("[Demo] the travel board was not walked round its ring in " + std::to_string(throws) + " throws");
    co_return false;
  }
  std::string kinds;
  for (const std::string& r : results) kinds += (kinds.empty() ? "" : "; ") + r;
  core::Log::Info("[Demo] reach: travel board walked to its end: " + std::to_string(throws) + " throws from grid " +
                  std::to_string(start) + " round the ring of " + std::to_string(ring) + " grids back to grid " +
                  std::to_string(board->_hero->GridID) + ", each event taken to its result: " + kinds);
  board->Close();
  board.reset();
  auto home = WaitHome({"TravelDialog"}, "the travel board");
  co_return co_await std::move(home);
}


platform::Task<bool> DemoScript::ComposeCampPart() {
  using namespace detail_DemoScript;
  using Parts = camp::SlgBuildingHelper;
  std::shared_ptr<mapscreens::SlgWorldDialog> world = co_await OpenWorldWithTeams(1);
  if (!world) co_return false;
  if (!Click(world->_coachList->GetChildAt(0), "the first team's icon on the map")) co_return false;
  auto team = co_await WaitVisible<modes::SlgGroupDialog>("SlgGroupDialog", "the team screen from the map", [](const modes::SlgGroupDialog& d) {
    return !d._Coachs.empty() && d._groupList && d._groupList->GetButton(config::SystemUnlockID::SlbGroupCoach);
  });
  if (!team) co_return false;
  if (!Click(team->_groupList->GetButton(config::SystemUnlockID::SlbGroupCoach), "the team screen's coach button")) co_return false;
  auto coach = co_await WaitVisible<camp::SlgBuildingCoachDialog>(
      "SlgBuildingCoachDialog", "the coach camp's screen",
      [](const camp::SlgBuildingCoachDialog& d) { return d._tabLst && d._tabLst->GetChild("part") && d._part; });
  if (!coach) co_return false;
  const std::int32_t campId = coach->_campID;
  core::Log::Info("[Demo] the team screen's coach button opened the screen of coach camp " + std::to_string(campId) +
                  "; dialog stack:" + DialogStack());
  if (!Click(coach->_tabLst->GetChild("part"), "the coach camp's part tab")) co_return false;
  auto* tab = dynamic_cast<camp::SlgPart*>(coach->_part);
  if (!co_await WaitFor([&] { return tab && tab->_campId == campId && tab->_compose; }, "the part tab of the coach camp"))
    co_return false;
  const auto worn = [campId] { return Parts::GetAccessoryInfoByOnwer(campId); };
  const std::size_t wornBefore = worn().size();
  // Put on: the best unworn part of each slot, answered by the server's part push.
  if (!Click(tab->_oneKeyPutOn, "the part tab's one-key button")) co_return false;
  if (!co_await WaitFor([&] { return worn().size() > wornBefore && tab->Slot(1) && tab->Slot(1)->_info; }, "the parts put on"))
    co_return false;
  core::Log::Info("[Demo] the one-key button put on " + std::to_string(worn().size() - wornBefore) + " parts; coach camp " +
                  std::to_string(campId) + " wears " + std::to_string(worn().size()));
  // The worn part of the first slot, chosen by its slot, then composed on the compose tab.
  camp::PartSlotItem* slot = tab->Slot(1);
  const pbproto::AccessoryInfo target = *slot->_info;
  const bool slotTaken = slot->FireClick();
  core::Log::Info(std::string("[Demo] tap the part tab's first slot") + (slotTaken ? "" : " (not taken)"));
  if (!slotTaken || !tab->_curChooseInfo || tab->_curChooseInfo->AccessoryUid != target.AccessoryUid) co_return false;
  if (!Click(tab->_composeTab, "the part tab's compose tab")) co_return false;
  camp::PartCompose* compose = tab->_compose;
  if (!compose->_curChooseAccessoryinfo || compose->_curChooseAccessoryinfo->AccessoryUid != target.AccessoryUid) {
    core::Log::Error("[Demo] the compose panel does not show the chosen part " + target.AccessoryUid);
    co_return false;
  }
  if (!co_await LookAtComposePanel(*compose)) co_return false;
  if (!Click(compose->_btnOneKeyAdd, "the compose panel's one-key add")) co_return false;
  if (!compose->_chooseInfo1 || !compose->_chooseInfo2) {
    core::Log::Error("[Demo] the compose panel's one-key add chose no two twins of " + target.AccessoryUid);
    co_return false;
  }
  const std::string twin1 = compose->_chooseInfo1->AccessoryUid;
  const std::string twin2 = compose->_chooseInfo2->AccessoryUid;
  if (!Click(compose->_btnStrong, "the compose panel's strengthen button")) co_return false;
  auto result = co_await WaitVisible<camp::PartInheritResultDialog>(
      "PartInheritResultDialog", "the compose result", [](const camp::PartInheritResultDialog& d) { return d._itemAfter != nullptr; });
  if (!result) co_return false;
  // The server's record of the composed part: the next row, shown in its slot and on the panel.
  const config::Accessory* row = config::AccessoryTable::Instance().Get(target.AccessoryID);
  const std::int32_t next = row ? row->NextID : 0;
  auto composed = [&] {
    const pbproto::AccessoryInfo* info = Parts::GetAccessoryInfoByUid(target.AccessoryUid);
    camp::PartSlotItem* shown = tab->Slot(1);
    return info && info->AccessoryID == next && shown && shown->_equip && shown->_equip->shownId == next && compose->_wearItem &&
           compose->_wearItem->shownId == next && !Parts::GetAccessoryInfoByUid(twin1) && !Parts::GetAccessoryInfoByUid(twin2);
  };
  if (!co_await WaitFor(composed, "the composed part's record on the part tab")) co_return false;
  core::Log::Info("[Demo] reach: camp part composed: part " + target.AccessoryUid + " of coach camp " + std::to_string(campId) +
                  " strengthened from row " + std::to_string(target.AccessoryID) + " to row " + std::to_string(next) + " with " + twin1 + " and " + twin2 +
                  ", the result dialog showing row " + std::to_string(result->_itemAfter->shownId) +
                  ", the server's record shown in its slot and on the compose panel as row " + std::to_string(compose->_wearItem->shownId));
  if (!TapMaskUnder(*result, "the compose result")) co_return false;
  result.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("PartInheritResultDialog"); }, "the compose result to close"))
    co_return false;
  if (!Click(coach->_backBtn, "the coach camp screen's back button")) co_return false;
  coach.reset();
  team->Close();
  team.reset();
  world->Close();
  world.reset();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto home = WaitHome({"SlgWorldDialog", "SlgGroupDialog", "SlgBuildingCoachDialog"}, "the coach camp's part tab", OutOfTheWorld);
  co_return co_await std::move(home);
}

}  // namespace client

namespace client {

namespace detail_DemoScript {

// The number of choices the selection box panel under `root` (its child "treasureList") lists on
// its page `list` ("list" relics, "list2" heroes, "list3" hero pieces), or -1 when the panel is
// not there.
int SelectBoxChoices(platform::GComponent* root, const char* list) {
  auto* panel = root ? dynamic_cast<platform::GComponent*>(root->GetChild("treasureList")) : nullptr;
  auto* choices = panel ? dynamic_cast<platform::GList*>(panel->GetChild(list)) : nullptr;
  return choices ? choices->NumItems() : -1;
}

// The compose progress the hero piece page under `root` draws, cell by cell ("held/needed"), or
// "(none)" for a cell that is no piece cell.
std::string SelectBoxPieceProgress(platform::GComponent* root) {
  auto* panel = root ? dynamic_cast<platform::GComponent*>(root->GetChild("treasureList")) : nullptr;
  auto* pieces = panel ? dynamic_cast<platform::GList*>(panel->GetChild("list3")) : nullptr;
  std::string shown;
  for (int i = 0; pieces && i < pieces->NumChildren(); ++i) {
    auto* chip = dynamic_cast<item::UnitRoleChip*>(pieces->GetChildAt(i));
    shown += std::string(shown.empty() ? "" : ", ") + (chip && chip->_barNum ? chip->_barNum->Text() : "(none)");
  }
  return shown;
}

// What a selection box of the bag lists on its page: its cell tapped, then the bag's use button
// (the use dialog's choice panel), then the bag's large cell (the tip's choice panel). The
// choices counted in each, or -1 for a step that did not come.
struct BoxChoices {
  BoxChoices() = default;
  int use = -1;
  int tip = -1;
  std::string progress;  // the piece page's progress in the use dialog
};

// Taps the cell of item `id` on the bag's first page (which opens the bag's bubble over it),
// closes the tip the tap shows over the bag and taps the bag's use button; false (with its line)
// when a step does not come.
platform::Task<bool> UseFromBag(commerce::BagDialog& bag, std::int32_t id) {
  int index = -1;
  for (std::size_t i = 0; i < bag._itemWrapInfos.size(); ++i) {
    if (bag._itemWrapInfos[i].ID() == id) index = static_cast<int>(i);
  }
  platform::GList* items = bag._lists[0];
  if (!Shows(index >= 0 && items, "item " + std::to_string(id) + " in the bag")) co_return false;
  items->ScrollToView(index);
  co_await platform::Yield();
  platform::GObject* cell = items->GetItemAt(index);
  const bool cellTapped = cell && cell->FireClick();
  core::Log::Info("[Demo] tap the bag's cell of item " + std::to_string(id) + (cellTapped ? "" : " (not taken)"));
  if (!cellTapped || !Shows(bag.SelectInfo().ID() == id, "the selected item " + std::to_string(id))) co_return false;
  // The tap opens the bag's bubble over the cell.
  if (!Shows(bag._bubble && bag._bubble->Visible(), "the bag's bubble over the tapped cell")) co_return false;
  if (auto bubble = Visible<item::ItemDetailTipDialog>("ItemDetailTipDialog")) bubble->Close();
  co_return Click(bag._useBtn, "the bag's use button");
}

platform::Task<BoxChoices> BoxChoicesFromBag(std::shared_ptr<commerce::BagDialog> bag, std::int32_t box, const char* list) {
  BoxChoices choices;
  if (!co_await UseFromBag(*bag, box)) co_return choices;
  auto use = co_await WaitVisible<item::ItemUseDialog>("ItemUseDialog", "the selection box's use dialog");
  if (!use) co_return choices;
  choices.use = SelectBoxChoices(use->Content.get(), list);
  choices.progress = SelectBoxPieceProgress(use->Content.get());
  use->Close();
  use.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("ItemUseDialog"); }, "the use dialog closed"))
    co_return choices;
  // The selected item's large cell opens the box's tip, with the same choice panel.
  platform::GComponent* loaded = bag->_loadItem ? bag->_loadItem->Component() : nullptr;
  const bool loadedTapped = loaded && loaded->FireClick();
  core::Log::Info(std::string("[Demo] tap the bag's large cell of the selection box") + (loadedTapped ? "" : " (not taken)"));
  if (!loadedTapped) co_return choices;
  auto tip = co_await WaitVisible<item::ItemDetailTipDialog>("ItemDetailTipDialog", "the selection box's tip");
  if (!tip) co_return choices;
  choices.tip = SelectBoxChoices(tip->_widget, list);
  tip->Close();
  tip.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("ItemDetailTipDialog"); }, "the tip closed"))
    choices.tip = -1;
  co_return choices;
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::OpenSelectBox() {
  using namespace detail_DemoScript;
  constexpr std::int32_t kBox = 2002;  // the sample's hero selection box, two in the demo bag
  // The bag's button sits on the base screen, under the Building tab.
  if (!co_await TapBaseButton(config::SystemUnlockID::Bag, "bag")) co_return false;
  auto bag = co_await WaitVisible<commerce::BagDialog>("BagDialog", "the bag");
  if (!bag) co_return false;
  const BoxChoices heroes = co_await BoxChoicesFromBag(bag, kBox, "list2");
  if (!Shows(heroes.use == 2, "the use dialog's hero choices") || !Shows(heroes.tip == 2, "the tip's hero choices")) co_return false;
  core::Log::Info("[Demo] reach: hero selection box opened from the bag: its use dialog and its tip list " +
                  std::to_string(heroes.use) + " hero choices");
  // The hero piece box (2003: shards of the two sample heroes, 4 of 10 Ember shards held) and the
  // relic piece box (2004: pieces of relics 1 and 2), one of each in the demo bag.
  const BoxChoices pieces = co_await BoxChoicesFromBag(bag, 2003, "list3");
  if (!Shows(pieces.use == 2 && pieces.tip == 2, "the hero piece box's choices") ||
      !Shows(pieces.progress == "4/10, 0/10", "the hero piece page's progress (" + pieces.progress + ")"))
    co_return false;
  const BoxChoices relics = co_await BoxChoicesFromBag(bag, 2004, "list");
  if (!Shows(relics.use == 2 && relics.tip == 2, "the relic piece box's choices")) co_return false;
  core::Log::Info("[Demo] reach: hero piece and relic piece boxes opened from the bag: " + std::to_string(pieces.use) +
                  " hero pieces drawn with their progress " + pieces.progress + ", " + std::to_string(relics.use) + " relics");
  // The march haste (3200), a camp buff item used at once, while its buff (8320, half an hour
  // left from the login) still runs: the use button asks first, with the time the buff has left.
  if (!co_await UseFromBag(*bag, 3200)) co_return false;
  auto ask = co_await WaitVisible<quest::MsgDialog>("MsgDialog", "the buff item's question");
  if (!ask) co_return false;
  core::Log::Info("[Demo] the buff item's question: \"" + ask->content() + "\"");
  if (!Shows(ask->content().find(':') != std::string::npos, "the running buff's time left in the question")) co_return false;
  platform::GObject* cancel = ask->Content ? ask->Content->GetChildByPath("widget.cancelBtn") : nullptr;
  if (!Click(cancel, "the question's cancel button")) co_return false;
  ask.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("MsgDialog"); }, "the question to close"))
    co_return false;
  core::Log::Info("[Demo] reach: camp buff item asked before its use from the bag: its buff still runs");
  bag->DoClose();
  bag.reset();
  auto& dialogs = ui::UIDialogManager::Instance();
  if (!co_await WaitFor([&] { return !dialogs.GetDialog("BagDialog"); }, "the bag to close")) co_return false;
  if (auto base = dialogs.GetDialog("SLBDialog")) base->Close();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  std::vector<std::string> gone{"BagDialog", "ItemUseDialog", "ItemDetailTipDialog", "SLBDialog"};
  const bool home = co_await WaitHome(std::move(gone), "the bag");
  co_return home;
}

platform::Task<bool> DemoScript::MakeGoldForWarCollege(camp::SLBDialog& base) {
  using namespace detail_DemoScript;
  // The war college (camp 11001) is not built; its first level costs 8000 gold (CampLevel), of
  // which the demo account holds 5000, and gold names the items that make it as its source (97).
  constexpr std::int32_t kWarCollege = 11001;
  constexpr std::int32_t kGold = 1001;
  if (!base._panel) co_return Shows(false, "the base screen's HUD");
  const auto hud = base._panel->_dict.find(kWarCollege);
  if (!Click(hud != base._panel->_dict.end() ? hud->second.get() : nullptr, "the war college's HUD item")) co_return false;
  auto confirm = co_await WaitVisible<home::BuildConfirmDialog>("BuildConfirmDialog", "the war college's build confirmation");
  if (!confirm) co_return false;
  std::int64_t need = 0;
  for (const auto& [id, count] : confirm->needItems) need = id == kGold ? count : need;
  if (!Shows(need > 0 && !confirm->checkItemsOK, "the build confirmation's lacking gold")) co_return false;
  if (!Click(confirm->_okBtn, "the build confirmation's OK button")) co_return false;
  auto source = co_await WaitVisible<item::ItemSourceDialog>("ItemSourceDialog", "the gold's source screen",
                                                             [](const item::ItemSourceDialog& d) { return d._list && d._list->NumChildren() > 0; });
  if (!source) co_return false;
  if (!Shows(source->_info.ID() == kGold && source->_target == need, "the source screen of gold for the building's count"))
    co_return false;
  auto* row = dynamic_cast<platform::GComponent*>(source->_list->GetChildAt(0));
  if (!Click(row ? row->GetChild("goBtn") : nullptr, "the source row of the items that make gold")) co_return false;
  source.reset();
  auto use = co_await WaitVisible<item::PropsUseDialog>("PropsUseDialog", "the resource-use screen",
                                                        [](const item::PropsUseDialog& d) { return d._list && d._list->NumChildren() > 0; });
  if (!use) co_return false;
  if (!Shows(use->_resId == kGold && use->_target == need, "the resource-use screen for the building's count")) co_return false;
  const int entries = use->_list->NumChildren();
  auto* oneKey = dynamic_cast<platform::GComponent*>(use->_list->GetChildAt(0));
  if (!Click(oneKey ? oneKey->GetChild("peekBtn") : nullptr, "the one-key entry's peek button")) co_return false;
  co_await platform::Yield();
  const bool popped = use->_popup && use->_popup->Visible() && use->_popup->_list;
  if (!Shows(popped && use->_popup->_list->NumChildren() == static_cast<int>(use->_combinations.size()),
             "the proposed combination's rows"))
    co_return false;
  std::string combination;
  for (const auto& [id, count] : use->_combinations)
    combination += (combination.empty() ? "" : ", ") + std::to_string(id) + " x" + std::to_string(count);
  core::Log::Info("[Demo] reach: war college's build confirmation lacking gold opened the resource-use screen for " +
                  std::to_string(need) + " gold: " + std::to_string(entries - 1) + " convertible items, the combination " +
                  combination + " making " + std::to_string(use->_combinationValue));
  if (!co_await UseGoldCombination(*use, need)) co_return false;
  if (!Click(use->_backBtn, "the resource-use screen's back button")) co_return false;
  use.reset();
  auto& dialogs = ui::UIDialogManager::Instance();
  const std::array<const char*, 3> screens{"PropsUseDialog", "ItemSourceDialog", "BuildConfirmDialog"};
  for (const char* name : screens)
    if (auto d = dialogs.GetDialog(name)) d->Close();
  confirm.reset();
  auto closed = [&] {
    for (const char* name : screens)
      if (dialogs.GetDialog(name)) return false;
    return true;
  };
  const bool gone = co_await WaitFor(closed, "the war college's screens to close");
  co_return gone;
}

platform::Task<bool> DemoScript::OpenBagPiecesAndRankRewards() {
  using namespace detail_DemoScript;
  // The bag's third tab holds the pieces; the sample's hero shard carries its race and stars as
  // show values (7105: race 2, four stars), which its cell draws as marks.
  constexpr int kPiecesTab = 2;
  constexpr std::int32_t kShard = 7105;
  // The bag's button sits on the base screen, under the Building tab.
  if (!co_await TapBaseButton(config::SystemUnlockID::Bag, "bag")) co_return false;
  auto bag = co_await WaitVisible<commerce::BagDialog>("BagDialog", "the bag");
  if (!bag) co_return false;
  auto* tab = bag->Content ? bag->Content->GetChild("tab3") : nullptr;
  if (!Click(tab, "the bag's pieces tab")) co_return false;
  platform::GList* pieces = bag->_lists[kPiecesTab];
  std::string raceUrl;
  auto drawn = [&] {
    for (int i = 0; pieces && i < pieces->NumChildren(); ++i) {
      auto* cell = dynamic_cast<item::UnitItem*>(pieces->GetChildAt(i));
      if (!cell || cell->itemId != kShard) continue;
      auto* piece = dynamic_cast<item::UnitPiece*>(cell);
      platform::GLoader* mark = piece ? piece->raceIcon : cell->race;
      raceUrl = mark && mark->Visible() ? mark->Url() : std::string();
      return !raceUrl.empty();
    }
    return false;
  };
  if (!co_await WaitFor(drawn, "the race mark on the bag's shard cell")) co_return false;
  core::Log::Info("[Demo] reach: bag's pieces tab drew " + std::to_string(pieces->NumChildren()) + " cells, shard " +
                  std::to_string(kShard) + " with its race mark " + raceUrl);
  // The equipment group's tab and its sub-tabs: the spare equipment, the relics with pieces, the
  // spare gems and the spare jewels (the login's records), each shown as the bag's entries.
  auto* group = bag->Content->GetChild("tab2");
  if (!Click(group, "the bag's equipment tab")) co_return false;
  std::string shown;
  for (const char* sub : {"equipTab", "relicTab", "gemTab", "jewelTab"}) {
    if (!Click(bag->Content->GetChild(sub), (std::string("the bag's ") + sub).c_str())) co_return false;
    co_await platform::Yield();
    if (!Shows(!bag->_itemWrapInfos.empty(), std::string("the bag's entries under ") + sub)) co_return false;
    shown += std::string(shown.empty() ? "" : ", ") + std::to_string(bag->_itemWrapInfos.size()) + " " + sub;
  }
  core::Log::Info("[Demo] reach: bag's equipment tab listed its sub-tabs' records: " + shown);
  bag->DoClose();
  bag.reset();
  auto& dialogs = ui::UIDialogManager::Instance();
  if (!co_await WaitFor([&] { return !dialogs.GetDialog("BagDialog"); }, "the bag to close")) co_return false;
  if (auto base = dialogs.GetDialog("SLBDialog")) base->Close();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  std::vector<std::string> bagGone{"BagDialog", "SLBDialog"};
  const bool bagClosed = co_await WaitHome(std::move(bagGone), "the bag's pieces");
  co_return bagClosed;
}

namespace detail_DemoScript {

// The screen point (pixels, origin at the lower left) over the centre of tile `tileIndex`, for the
// world's camera: the inverse of the world's own screen-to-world step.
platform::Vector2 TileOnScreen(worldmap::ISlgWorld& world, std::int32_t tileIndex) {
  worldmap::CameraEntity* camera = world.Camera();
  const float width = static_cast<float>(platform::Screen::Width());
  const float height = static_cast<float>(platform::Screen::Height());
  if (!camera || height <= 0 || camera->Size().Height() <= 0) return {-1, -1};
  const float pixelsPerUnit = height / camera->Size().Height();
  const platform::Vector2 centre = camera->Transform().WorldPos;
  const platform::Vector2 tile = worldmap::TilePosHelper::TileToWorld(tileIndex);
  return platform::Vector2(width / 2 + (tile.x - centre.x) * pixelsPerUnit, height / 2 + (tile.y - centre.y) * pixelsPerUnit);
}

platform::Touch Finger(platform::Vector2 at, platform::TouchPhase phase, platform::Vector2 delta = {}) {
  platform::Touch touch;
  touch.position = at;
  touch.deltaPosition = delta;
  touch.phase = phase;
  return touch;
}

// One frame with this finger on the screen (none for a phase of Canceled with no position: the
// frame after a finger left).
platform::Task<> TouchFrame(platform::Touch finger) {
  std::vector<platform::Touch> touches;
  if (finger.phase != platform::TouchPhase::Canceled) touches.push_back(finger);
  platform::Input::Inject(platform::InputEvent::Touches(std::move(touches)));
  co_await platform::Yield();
}

// A frame with no finger on the screen.
platform::Touch NoFinger() {
  platform::Touch none;
  none.phase = platform::TouchPhase::Canceled;
  return none;
}

// Taps the map over tile `tileIndex` as a finger does: while the tile is off the middle of the
// screen, drags the map toward it (ending each drag with a one-pixel move, so that it flings no
// further), then a touch down and up over it. False when the tile never comes into view.
platform::Task<bool> TapTile(worldmap::ISlgWorld& world, std::int32_t tileIndex) {
  const float width = static_cast<float>(platform::Screen::Width());
  const float height = static_cast<float>(platform::Screen::Height());
  const platform::Vector2 middle(width / 2, height / 2);
  for (int drag = 0; drag < 80; ++drag) {
    const platform::Vector2 at = TileOnScreen(world, tileIndex);
    if (at.x >= width / 4 && at.x <= width * 3 / 4 && at.y >= height / 4 && at.y <= height * 3 / 4) {
      co_await TouchFrame(Finger(at, platform::TouchPhase::Began));
      co_await TouchFrame(Finger(at, platform::TouchPhase::Ended));
      co_await TouchFrame(NoFinger());
      co_return true;
    }
    // The map follows the finger: a finger moved in the direction from the tile to the middle
    // brings the tile toward the middle, at most four fifths of the screen's width a drag, across
    // the middle.
    platform::Vector2 step(middle.x - at.x, middle.y - at.y);
    const float limit = std::min(width, height) * 0.8f;
    const float length = std::sqrt(step.x * step.x + step.y * step.y);
    if (length > limit) step = platform::Vector2(step.x * limit / length, step.y * limit / length);
    const platform::Vector2 from(middle.x - step.x / 2, middle.y - step.y / 2);
    const platform::Vector2 to(middle.x + step.x / 2, middle.y + step.y / 2);
    co_await TouchFrame(Finger(from, platform::TouchPhase::Began));
    co_await TouchFrame(Finger(to, platform::TouchPhase::Moved, step));
    const platform::Vector2 last(to.x + 1, to.y);
    co_await TouchFrame(Finger(last, platform::TouchPhase::Moved, platform::Vector2(1, 0)));
    co_await TouchFrame(Finger(last, platform::TouchPhase::Ended));
    for (int i = 0; i < 3; ++i) co_await platform::Yield();
  }
  core::Log::Error("[Demo] tile " + std::to_string(tileIndex) + " never came into view on the world map");
  co_return false;
}

// Taps tile `tileIndex`, waits for the tile detail showing panel class T, with `attack` taps its
// attack button and closes the march order that opens, and closes the detail by a tap beside it;
// its panel's address (and the march order's mention), or empty (with its line) when a step does
// not come.
template <typename T>
platform::Task<std::string> OpenTileDetail(worldmap::ISlgWorld& world, std::int32_t tileIndex, const char* what,
                                           bool attack = false) {
  if (!co_await TapTile(world, tileIndex)) co_return std::string();
  core::Log::Info("[Demo] tap " + std::string(what) + "'s tile " + std::to_string(tileIndex) + " on the world map");
  std::shared_ptr<mapscreens::SlgTileDetailDialog> detail;
  auto shown = [&] {
    detail = Visible<mapscreens::SlgTileDetailDialog>("SlgTileDetailDialog");
    return detail && dynamic_cast<T*>(detail->Panel()) != nullptr;
  };
  if (!co_await WaitFor(shown, what)) co_return std::string();
  std::string name = detail->Panel()->ResourceURL();
  if constexpr (requires(T& panel) { panel._btnAttack; }) {
    // The panel's attack button: the occupy check of the player's territory limits, then the
    // march order for the attack, which the tour closes unsent.
    if (attack) {
      auto* panel = dynamic_cast<T*>(detail->Panel());
      detail.reset();
      if (!Click(panel ? panel->_btnAttack : nullptr, "the tile detail's attack button")) co_return std::string();
      auto order = co_await WaitVisible<ui::UIDialog>("SlgCoachOperationDialog", "the attack's march order");
      if (!order) co_return std::string();
      order->Close();
      order.reset();
      if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("SlgCoachOperationDialog"); },
                            "the march order to close"))
        co_return std::string();
      name += ", its attack's march order";
      detail = Visible<mapscreens::SlgTileDetailDialog>("SlgTileDetailDialog");
    }
  }
  // A tap beside the panel (its mask) closes the detail, as the player closes it.
  if (detail) {
    const bool tapped = TapMaskUnder(*detail, "the tile detail");
    detail.reset();
    if (!tapped) co_return std::string();
  }
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("SlgTileDetailDialog"); }, "the tile detail to close"))
    co_return std::string();
  co_return name;
}

}  // namespace detail_DemoScript

namespace detail_DemoScript {

// The main camp of Ann (under her shield) and the stronghold of Bob in the area feed
// (testdata/server/worldmap-area.json): their labels on the map, their tile details and the march
// orders of their attack buttons, closed unsent.
platform::Task<bool> OpenOtherPlayersTileDetails(worldmap::SlgWorld& map) {
  constexpr std::int32_t kCampTile = 1048596;
  constexpr std::int32_t kStrongholdTile = 655386;
  const std::string camp = co_await OpenTileDetail<mapscreens::TileDetailCampUnitPanel>(map, kCampTile, "Ann's main camp", true);
  if (camp.empty()) co_return false;
  const std::string stronghold =
      co_await OpenTileDetail<mapscreens::TileDetailStrongholdUnitPanel>(map, kStrongholdTile, "Bob's stronghold", true);
  if (stronghold.empty()) co_return false;
  core::Log::Info("[Demo] reach: other players' tile details opened from the world map: a main camp's (" + camp +
                  ") and a stronghold's (" + stronghold + ")");
  co_return true;
}

// The resource field of the area feed (tile 196611, gathered by Ann's march): its tile detail with
// the gatherer, the amount gathered and the speed.
platform::Task<bool> OpenResourceTileDetail(worldmap::SlgWorld& map) {
  constexpr std::int32_t kResourceTile = 196611;
  const std::string field = co_await OpenTileDetail<mapscreens::TileDetailResUnitPanel>(map, kResourceTile, "the resource field");
  if (field.empty()) co_return false;
  core::Log::Info("[Demo] reach: a resource field's tile detail opened from the world map (" + field + ")");
  co_return true;
}

// The player's second team, on its way over the map (team 2 of testdata/server/housekeeper-figure.json,
// the area feed's march m-3): a tap on its icon on the world screen makes the camera follow the
// march, which then carries the camera along; a finger's drag of the map lets it go again.
platform::Task<bool> FollowMovingTeam(mapscreens::SlgWorldDialog& screen, worldmap::SlgWorld& map) {
  constexpr const char* kMarch = "m-3";
  platform::GObject* icon = screen._coachList && screen._coachList->NumChildren() > 1 ? screen._coachList->GetChildAt(1) : nullptr;
  Tap(icon, "the second team's icon on the map");
  auto followed = [&map]() -> const pbproto::ISlgMovableUnitInfo* {
    worldmap::CameraEntity* camera = map.Camera();
    return camera ? dynamic_cast<const pbproto::ISlgMovableUnitInfo*>(camera->Follow().UnitInfo.get()) : nullptr;
  };
  if (!co_await WaitFor([&] { const auto* march = followed(); return march && march->Id() == kMarch; },
                        "the camera to follow the second team's march"))
    co_return false;
  const platform::Vector2 from = map.Camera()->Transform().WorldPos;
  for (int i = 0; i < 120; ++i) co_await platform::Yield();
  const platform::Vector2 to = map.Camera()->Transform().WorldPos;
  if (from.x == to.x && from.y == to.y) co_return Shows(false, "the camera moving with the followed march");
  const float width = static_cast<float>(platform::Screen::Width());
  const float height = static_cast<float>(platform::Screen::Height());
  const platform::Vector2 start(width / 2, height / 2), end(width / 2 + 40, height / 2);
  co_await TouchFrame(Finger(start, platform::TouchPhase::Began));
  co_await TouchFrame(Finger(end, platform::TouchPhase::Moved, platform::Vector2(40, 0)));
  co_await TouchFrame(Finger(end, platform::TouchPhase::Ended));
  co_await TouchFrame(NoFinger());
  if (followed()) co_return Shows(false, "the camera let go of the march by the drag");
  char moved[96];
  std::snprintf(moved, sizeof moved, "(%.1f, %.1f) to (%.1f, %.1f)", from.x, from.y, to.x, to.y);
  core::Log::Info("[Demo] reach: a moving team followed from its icon on the world screen: the camera on march " +
                  std::string(kMarch) + " moved from " + moved + ", and let it go at a drag of the map");
  co_return true;
}
// DemoScriptWorld.cpp: Bob's stone quarry (its scout cost's sources, its collector's profile, its attack's march
// order closed unsent) and castle 11's rally set-up.
platform::Task<bool> ScoutAndAttackQuarry(worldmap::ISlgWorld& world);
// DemoScriptWorld.cpp: the followed march's detail and back buttons on the world's HUD.
platform::Task<bool> TapFollowedMarchOptions(mapscreens::SlgWorldDialog& screen, worldmap::SlgWorld& map);

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::OpenTileDetails() {
  using namespace detail_DemoScript;
  // The area feed's castle 11 and the temporary camp of Bob (testdata/server/worldmap-area.json).
  constexpr std::int32_t kCastleTile = 655380;
  constexpr std::int32_t kTempCampTile = 131074;
  auto world = co_await OpenWorldWithTeams(0);
  if (!world) co_return false;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !agent->Get<worldmap::SlgWorldDriver>().HasWorld()) co_return Shows(false, "the world map");
  worldmap::SlgWorld& map = agent->Get<worldmap::SlgWorldDriver>().GetWorld();
  const std::string castle = co_await OpenTileDetail<mapscreens::TileDetailCastlePanel>(map, kCastleTile, "the castle", true);
  if (castle.empty()) co_return false;
  const std::string camp = co_await OpenTileDetail<mapscreens::TileDetailTempCampUnitPanel>(map, kTempCampTile, "the temporary camp");
  if (camp.empty()) co_return false;
  core::Log::Info("[Demo] reach: tile details opened from the world map: the castle's (" + castle + ") and the temporary camp's (" +
                  camp + ")");
  if (!co_await OpenOtherPlayersTileDetails(map)) co_return false;
  if (!co_await OpenResourceTileDetail(map)) co_return false;
  if (!co_await FollowMovingTeam(*world, map)) co_return false;
  if (!co_await TapFollowedMarchOptions(*world, map)) co_return false;
  if (!co_await ScoutAndAttackQuarry(map)) co_return false;
  world->Close();
  world.reset();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto home = WaitHome({"SlgWorldDialog", "SlgTileDetailDialog"}, "the world screen", OutOfTheWorld);
  co_return co_await std::move(home);
}

}  // namespace client
