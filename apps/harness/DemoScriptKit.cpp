// The tour's shared kit: the stand-in art the client carries none of (textures, atlases, the HUD's
// numbers, the world's pieces), the waits bounded on both clocks, the taps of buttons and controls,
// the ways home and the entries of the main screen, the assist tab, the base and the world screen.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "camp/base/SLBDialog.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/ActivityDraws.h"
#include "data/params/AppsClient.h"
#include "data/params/Login.h"
#include "data/params/MinigameGridroom.h"
#include "data/params/MinigameLogic.h"
#include "data/params/ModesLineup.h"
#include "hero/ui/HeroBagDialog1.h"
#include "hero/ui/HeroDialog.h"
#include "home/HomeServices.h"
#include "home/HomeTabWidget.h"
#include "home/MainDialog.h"
#include "home/ui/WorldDialog.h"
#include "item/UnitItem.h"
#include "minigame/boards/MiniGame63Dialog.h"
#include "minigame/merge/MiniGame1Dialog.h"
#include "minigame/mg75/MiniGame75Helper.h"
#include "modes/AssistNavDialog.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "view/hud/CAtlasMng.h"
#include "view/hud/HudNumberRenderer.h"
#include "view/hud/HudSerialize.h"
#include "view/model/SpineSpriteObject.h"
#include "view/model/SpriteAnim.h"
#include "view/model/SpriteColorTweener.h"
#include "view/model/SpriteHelper.h"
#include "view/model/WorldBar.h"
#include "view/render/EffectComponents.h"
#include "view/scene/AssetHelper.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace client {

namespace detail_DemoScript {

// The client carries no art: a plain stand-in texture under `name`, an atlas of the given sprites
// when there are any; nothing for an empty or already registered name.
void RegisterStandInTexture(const std::string& name, int width, int height, std::vector<std::string> sprites) {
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
platform::Task<bool> WaitFor(const std::function<bool()>& done, const char* what, std::function<std::string()> detail) {
  const double start = platform::Time::RealtimeSinceStartupAsDouble();
  const int firstFrame = platform::Time::FrameCount();
  while (!done()) {
    const double seconds = platform::Time::RealtimeSinceStartupAsDouble() - start;
    const int frames = platform::Time::FrameCount() - firstFrame;
    if (seconds > kWaitSeconds && frames > kWaitFrames) {
      core::Log::Error(std::string("[Demo] gave up waiting for ") + what + " after " + std::to_string(frames) + " frames and " +
                       std::to_string(static_cast<int>(seconds)) + " s" + (detail ? ": " + detail() : std::string()));
      co_return false;
    }
    co_await platform::Yield();
  }
  co_return true;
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
platform::Task<bool> WaitHome(std::vector<std::string> gone, std::string from, std::function<bool()> also, std::string after) {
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
  if (!assets.IsRegistered("hud_atlas"))
    assets.RegisterAsset("hud_atlas", std::make_shared<platform::Texture>("hud_atlas", 256, 64));
  if (!assets.IsRegistered("hud_marks"))
    assets.RegisterAsset("hud_marks", std::make_shared<platform::Texture>("hud_marks", 256, 64));
  if (!assets.IsRegistered(view::HudNumberRenderer::kStyleTableAddress)) {
    auto table = std::make_shared<view::HudFloatSetting>(view::HudNumberRenderer::kStyleTableAddress);
    for (int type = 0; type < 10; ++type) {
      auto cell = std::make_shared<view::HudFloatSettingCell>();
      cell->spriteGap = 1;
      // The second and third damage kinds and the heal line up beside their place, the critical
      // hit to its right, where it stays.
      cell->alignType = type == 1 || type == 6   ? view::HUDAlignType::AlignLeft
                        : type == 2 || type == 4 ? view::HUDAlignType::AlignRight
                                                 : view::HUDAlignType::AlignCenter;
      cell->animSetting.duration = 1.0f;
      cell->animSetting.alphaCurve = view::HudCurve::Linear(0.5f, 1.0f, 1.0f, 0.0f);
      cell->animSetting.scaleCurve = view::HudCurve::Linear(0.0f, 1.4f, 0.2f, 1.0f);
      cell->animSetting.moveType = type == 5   ? view::MoveType::Fixed
                                   : type == 4 ? view::MoveType::None
                                               : view::MoveType::RandomUp;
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
    if (!sound.empty() && !assets.IsRegistered(sound))
      assets.RegisterAsset(sound, std::make_shared<platform::AudioClip>(sound, 1.0f));
  }
  // The dream trees' draw sounds (their activity parameters' defaults), the lucky wheel's step,
  // the Ember Coat skin's tap voices (its `Skin` row's ShowModel3Sound) and the battle result's
  // victory and defeat sounds (the client parameters' addresses, before their volume factors).
  for (const char* sound :
       {"uisnd_butterfly", "uisnd_yinghe_oneDraw", "uisnd_yinghe_fiveDraw", "uisnd_shpp_oneDraw", "uisnd_shpp_fiveDraw",
        "uisnd_draw_whell", "uisnd_skin701_a", "uisnd_skin701_b", "uisnd_victory", "uisnd_failed"}) {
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
      if (!sound.empty() && !assets.IsRegistered(sound))
        assets.RegisterAsset(sound, std::make_shared<platform::AudioClip>(sound, 1.0f));
    }
  }
  RegisterStandInTexture(data::ClientParameterFields::EvilBackgroundRes, 256, 256);
  // The grid room's music, and the home music played by its name when the home scene starts.
  for (const std::string& music : {data::ClientParameterFields::EvilBgm, data::ClientParameterFields::HomeBgm}) {
    if (!music.empty() && !assets.IsRegistered(music))
      assets.RegisterAsset(music, std::make_shared<platform::AudioClip>(music, 60.0f));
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
  // monster's figure ("SP:monster0304", a model the monster hunt's page loads), and the battle
  // wall's crack at each of its damage stages (the client parameters' "M:vfx_wall_crack") and the
  // drillmaster's flare, which its graph places at the drill ("M:vfx_drill_flare").
  for (const char* model : {"vfx_empty",
                            "vfx_monster_die",
                            "vfx_ui_zhuxian_elite",
                            "vfx_ui_shpp_a",
                            "vfx_ui_shpp_b",
                            "vfx_ui_shpp_c",
                            "vfx_ui_shpp_d",
                            "vfx_ui_shpp_f",
                            "vfx_ui_shpp_g",
                            "vfx_ui_space_chouka_a",
                            "vfx_ui_space_chouka_b",
                            "vfx_ui_space_chouka_c",
                            "vfx_ui_nini_shejisai_a",
                            "vfx_ui_nini_shejisai_b",
                            "vfx_ui_nini_shejisai_c",
                            "vfx_ui_nini_shejisai_e",
                            "vfx_ui_nini_shejisai_f",
                            "vfx_ui_luojianjinghong_c",
                            "vfx_ui_luojianjinghong_d",
                            "vfx_ui_xiangqian",
                            "vfx_ui_balloon_golden_back",
                            "vfx_ui_balloon_golden_front",
                            "vfx_ui_balloon_red_back",
                            "vfx_ui_balloon_red_front",
                            "vfx_ui_camp_construction",
                            "vfx_ui_cj_fanfanle01",
                            "vfx_ui_cj_fanfanle02",
                            "vfx_ui_cj_fanfanle03",
                            "monster0304",
                            "vfx_ui_glacier_buff_gain",
                            "vfx_ui_glacier_ice_back",
                            "vfx_ui_glacier_ice_front",
                            "vfx_ui_glacier_buff_blood",
                            "vfx_wall_crack",
                            "vfx_drill_flare"}) {
    if (!assets.IsRegistered(model)) {
      assets.RegisterTemplate(model, [](platform::GameObject& root) { root.AddComponent<platform::SpriteRenderer>(); });
    }
  }
  // The world map's effect over a camp whose defence is recovering (the client parameters'
  // "m:vfx_ui_slg_duizhan_battle") and its mark's glow ("m:vfx_ui_slg_zhishiguang") are templates as well.
  for (const char* model : {"vfx_ui_slg_duizhan_battle", "vfx_ui_slg_zhishiguang"}) {
    if (!assets.IsRegistered(model)) {
      assets.RegisterTemplate(model, [](platform::GameObject& root) { root.AddComponent<platform::SpriteRenderer>(); });
    }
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
  for (const char* spine : {"hero07",
                            "hero07a",
                            "hero07b",
                            "housekeeper01",
                            "slbcloud",
                            "slbcloudguide",
                            "city",
                            "b1",
                            "hero01",
                            "hero1601",
                            "jinluobo",
                            "hero05",
                            "item_travel",
                            "minigame_grasslandbosshead",
                            "minigame_grasslandbossbody",
                            "faguangliaoli_qiecai",
                            "faguangliaoli_maxshow",
                            "chicken01",
                            "item_taikongfeidie01",
                            "soldier0113",
                            "soldier0114",
                            "slbpeople0101"}) {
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
      // two by two cells in turn; three fainter bolts beside it step their sheets of three cells
      // another way each (at random, back and forth, and held on the first cell). A crackle waits
      // for its target.
      struct Bolt {
        const char* name;
        view::LightningBoltAnimationMode mode;
        std::int32_t generations, rows, columns;
      };
      const Bolt bolts[] = {{"bolt", view::LightningBoltAnimationMode::Loop, 4, 2, 2},
                            {"spark_random", view::LightningBoltAnimationMode::Random, 2, 1, 3},
                            {"spark_pingpong", view::LightningBoltAnimationMode::PingPong, 2, 1, 3},
                            {"spark_still", view::LightningBoltAnimationMode::None, 2, 1, 3}};
      for (const Bolt& b : bolts) {
        platform::GameObject* holder = platform::GameObject::Create(b.name, &root);
        holder->AddComponent<platform::LineRenderer>()->SetSharedMaterial(std::make_shared<platform::Material>("link_bolt"));
        auto* lightning = holder->AddComponent<view::LightningBolt>();
        lightning->EndPosition = {1.0f, 0.0f, 0.0f};
        lightning->Generations = b.generations;
        lightning->Rows = b.rows;
        lightning->Columns = b.columns;
        lightning->AnimationMode = b.mode;
      }
      // The beam's core, a bare line stretched from the caster to the hero it joins.
      platform::GameObject* core = platform::GameObject::Create("core", &root);
      core->AddComponent<platform::LineRenderer>()->SetSharedMaterial(std::make_shared<platform::Material>("link_core"));
      core->AddComponent<view::LineScaler>()->EndPosition = {1.0f, 0.0f, 0.0f};
      platform::GameObject* crackle = platform::GameObject::Create("crackle", &root);
      crackle->AddComponent<platform::LineRenderer>();
      crackle->AddComponent<view::ShakeLight>();
      // The beam's glow, a sprite whose texture tiles with its own width.
      platform::GameObject* glow = platform::GameObject::Create("glow", &root);
      auto* glowSprite = glow->AddComponent<platform::SpriteRenderer>();
      glowSprite->SetSharedMaterial(std::make_shared<platform::Material>("link_glow"));
      auto* glowTiling = glow->AddComponent<view::AdjustTillingScaleX>();
      glowTiling->render = glowSprite;
      glowTiling->texName = "_MainTex";
      glowTiling->ratio = 2.0f;
    });
  }
  // The drillmaster's chill gauge (`Buff` 3193, "M:stack_tint"), which its graph fills from the
  // chill stacks it holds: a marker a stack count (none to three) and a tinted sprite a stack,
  // each tinted along a white-to-blue gradient by its stack's progress, and a flare as the first
  // stack nears its end, as buff monitor assets carry.
  if (!assets.IsRegistered("stack_tint")) {
    assets.RegisterTemplate("stack_tint", [](platform::GameObject& root) {
      platform::GameObject* parts = platform::GameObject::Create("parts", &root);
      auto* byCount = parts->AddComponent<view::ObjActiveSetuper>();
      auto* byStack = parts->AddComponent<view::ObjActiveSetuper>();
      for (int count = 0; count <= 3; ++count) {
        platform::GameObject* marker = platform::GameObject::Create("count" + std::to_string(count), parts);
        marker->SetActive(count == 0);
        byCount->objs.emplace_back(count, "", marker, false);
      }
      for (int stack = 1; stack <= 3; ++stack) {
        platform::GameObject* tint = platform::GameObject::Create("stack" + std::to_string(stack), parts);
        tint->AddComponent<platform::SpriteRenderer>();
        byStack->objs.emplace_back(stack, "", tint, false);
      }
      platform::GameObject* flare = platform::GameObject::Create("flare", &root);
      flare->AddComponent<platform::SpriteRenderer>();
      auto* tweener = root.AddComponent<view::SpriteColorTweener>();
      tweener->objsByCount = byCount;
      tweener->objsByID = byStack;
      tweener->vfx = flare;
      tweener->color = platform::Gradient({{0.0f, platform::Color::White()}, {1.0f, platform::Color(0.3f, 0.5f, 1.0f, 1.0f)}});
    });
  }
  // The Ember Coat's tap effect (`Skin` 701's "M:vfx_skin701_tap"), placed where a finger taps the
  // coat's adult model: a plain sprite.
  if (!assets.IsRegistered("vfx_skin701_tap")) {
    assets.RegisterTemplate("vfx_skin701_tap", [](platform::GameObject& root) { root.AddComponent<platform::SpriteRenderer>(); });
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
      platform::GameObject* walkTrail = nullptr;
      for (const char* look : {"trail_walk", "glow_idle"}) {
        platform::GameObject* part = platform::GameObject::Create(look, &root);
        part->AddComponent<platform::ParticleSystem>();
        looks->targets.emplace_back(part);
        if (!walkTrail) walkTrail = part;
      }
      // The walk's trail is drawn by a trail renderer whose width follows the slime's own scale.
      auto* widthScaler = walkTrail->AddComponent<view::TrailWidthScaler>();
      widthScaler->lineRenderers = {walkTrail->AddComponent<platform::TrailRenderer>()};
      widthScaler->lineWidth = 0.3f;
      widthScaler->stdTrans = &root;
      root.AddComponent<view::TrailReset>();
    });
  }
  // The skeleton objects of the camp's city, buildings, clouds and newcomers ("SP:city", "SP:b1",
  // "SP:slbcloud", "SP:slbcloudguide", "SP:slbpeople0101"), the grid room's players
  // ("SP:game_daoshi") and the world map's scouts (the client parameters' "sp:soldier0113" of one's
  // own side, "sp:soldier0114" of another's) are templates that carry the skeletal animation of their
  // skeleton data and the renderer that draws it, as the skeleton objects' assets do.
  for (const char* spine :
       {"city", "b1", "slbcloud", "slbcloudguide", "game_daoshi", "soldier0113", "soldier0114", "slbpeople0101"}) {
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
  for (const char* clip :
       {"bgm_MiniGame38_0", "bgm_MiniGame38_1", "bgm_MiniGame38_2", "uisnd_show", "snd_shiqu_zhadan",
        "uisnd_minigame37_knifeShoot", "uisnd_minigame37_knifeHit", "uisnd_minigame37_levelUp", "uisnd_minigame37_getSun"}) {
    if (!assets.IsRegistered(clip)) assets.RegisterAsset(clip, std::make_shared<platform::AudioClip>(clip, 60.0f));
  }
  // The sample battle's music (its map style's) and the sounds its units play.
  for (const char* clip : {"bgm_forest", "bgm_siege", "die1", "die2"}) {
    if (!assets.IsRegistered(clip)) assets.RegisterAsset(clip, std::make_shared<platform::AudioClip>(clip, 60.0f));
  }
  // ... and the sample maps' grounds, which the stage battle and the idle battle draw.
  for (const char* background :
       {"slb_background", "slg_detail_background", "slg_overview_background", "bg_forest", "bg_desert", "bg_siege"}) {
    RegisterStandInTexture(background, 1334, 750);
  }
  // The idle map's tile the babel tower's team screen shows behind its teams.
  RegisterStandInTexture(data::ClientParameterFields::GroupTileRes, 1334, 750);
  RegisterStandInHudNumbers();
}

}  // namespace detail_DemoScript

void DemoScript::RegisterStandInArt() { detail_DemoScript::RegisterStandInArt(); }

namespace detail_DemoScript {

std::string Text(const platform::GTextField* field) { return field ? field->Text() : std::string("(none)"); }

// A screen that shows nothing ends the tour with an Error line.
bool Shows(bool shows, const std::string& what) {
  if (!shows) core::Log::Error("[Demo] " + what + " shows nothing");
  return shows;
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

// The screens `opened` over the assist tab (or another tab of the home tab bar) closed, the main
// tab tapped, and the wait for home (logged as coming back from `from`).
platform::Task<bool> LeaveAssist(std::vector<std::string> opened, std::string from) {
  auto& dialogs = ui::UIDialogManager::Instance();
  for (const std::string& name : opened)
    if (auto d = dialogs.GetDialog(name)) d->Close();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  co_return co_await WaitHome(opened, from);
}

platform::Task<std::shared_ptr<hero::HeroDialog>> OpenHeroList() {
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (!Click(bar ? bar->equipBtn : nullptr, "the heroes tab")) {
    Shows(false, "the home tab bar's heroes tab");
    co_return nullptr;
  }
  co_return co_await WaitVisible<hero::HeroDialog>("HeroDialog", "the hero list",
                                                   [](const hero::HeroDialog& d) { return d._wrapInfos != nullptr; });
}

platform::Task<std::shared_ptr<hero::HeroBagDialog1>> OpenHeroBag() {
  std::shared_ptr<hero::HeroDialog> list = co_await OpenHeroList();
  if (!list) co_return nullptr;
  if (!Click(list->_bagBtn ? list->_bagBtn->Content() : nullptr, "the hero list's bag button")) {
    Shows(false, "the hero list's bag button");
    co_return nullptr;
  }
  co_return co_await WaitVisible<hero::HeroBagDialog1>("HeroBagDialog1", "the hero bag");
}

bool TapHeroRow(hero::HeroDialog& list, int index) {
  auto* row = list._list ? dynamic_cast<hero::HeorDialogItem*>(list._list->GetChildAt(index)) : nullptr;
  const std::string what = "the hero list's row " + std::to_string(index);
  if (!TapControl(row ? row->roleItem : nullptr, what.c_str())) return Shows(false, what + "'s portrait");
  return true;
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
    for (widget::SysFuncButton* button : {world->_funcBtn1, world->_funcBtn2, world->_funcBtn3, world->_funcBtn4,
                                          world->_funcBtn5, world->_funcBtn6, world->_funcBtn7, world->_funcBtn8}) {
      if (button && button->SysID == feature) entry = button;
    }
    return entry != nullptr;
  };
  const std::string tap = "the world screen's " + what + " entry";
  if (!co_await WaitFor(shown, tap.c_str())) co_return nullptr;
  if (!Click(entry, tap.c_str())) co_return nullptr;
  co_return world;
}

// A tap on any control, as a finger gives it (its click listeners).
void Tap(platform::GObject* control, const std::string& what) {
  core::Log::Info("[Demo] tap " + what + (control ? "" : " (not there)"));
  if (!control) return;
  platform::EventContext context;
  control->OnClick().Call(context);
}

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

platform::Task<bool> CloseShown(const char* name) {
  if (auto shown = ui::UIDialogManager::Instance().GetDialog(name)) shown->Close();
  co_return co_await WaitUntil([name] { return !ui::UIDialogManager::Instance().GetDialog(name); },
                               std::string(name) + " to close");
}

// A tap on the shared mask under the stack's top dialog `top`, as a finger taps beside a popup: only
// the mask the stack has laid right under `top` takes it.
bool TapMaskUnder(const ui::UIDialog& top, const std::string& what) {
  const std::shared_ptr<ui::UIDialog> mask = MaskUnder(top);
  const bool taken = mask && mask->Content && mask->Content->FireClick();
  core::Log::Info("[Demo] tap the mask beside " + what + (taken ? "" : " (not taken)"));
  return taken;
}

// The list scrolled as the player's drag scrolls it, and a frame for its cells to be drawn there.
platform::Task<> ScrollIntoView(platform::GList& list, int index, bool first) {
  list.ScrollToView(index, false, first);
  co_await platform::Yield();
}

}  // namespace detail_DemoScript
}  // namespace client
