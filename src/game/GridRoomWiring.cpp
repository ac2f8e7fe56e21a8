#include "game/GridRoomWiring.h"

#include <memory>
#include <string_view>

#include "game/DialogRegistry.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Engine.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/gridroom/EvilMainHelper.h"
#include "minigame/gridroom/EvilScreens.h"
#include "minigame/merge/MiniGame1Dialog.h"
#include "minigame/turrets/MiniGame64Dialog.h"
#include "minigame/turrets/MiniGame9Dialog.h"
#include "modes/ModeServices.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {

namespace detail_GridRoomWiring {

// The address mini-game 1's dialog loads its settings from.
constexpr const char* kGameSettingAsset = "DefaultGameSetting";
static_assert(std::string_view(kGameSettingAsset) == minigame::GameSetting::kAddress);

// The settings of mini-game 1 that its dialog loads by address: authored in the engine's editor,
// so the client carries one full set for packages that bring none.
std::shared_ptr<const minigame::GameSetting> BuiltInGameSetting() {
  auto s = std::make_shared<minigame::GameSetting>();
  s->monsSpawnCD = 1.5f;
  s->numOfMonsterInEachWave = 10;
  s->totalNumWave = 5;
  s->limitTime = 60;
  s->goldProduceNum = 10;
  s->goldCDSecond = 2;
  s->commonMonster.HP = 100;
  s->bossMonster.HP = 800;
  s->heroCost = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};
  s->heroAtkCDTime = 1;
  s->heroAtkList = {10, 20, 40, 80, 160};
  s->heroMaxAtkRange = 300;
  return s;
}

}  // namespace detail_GridRoomWiring

void InstallGridRoom() {
  using minigame::EvilMainHelper;
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame1Dialog>("MiniGame1Dialog"));
  minigame::MiniGame1Dialog::RegisterItems();
  // The engine's asset catalogue exists only while a player runs.
  if (platform::Engine::CurrentOrNull() != nullptr) {
    auto& assets = platform::AssetManager::Current();
    using detail_GridRoomWiring::kGameSettingAsset;
    if (!assets.IsRegistered(kGameSettingAsset)) {
      assets.RegisterAsset(kGameSettingAsset, detail_GridRoomWiring::BuiltInGameSetting());
    }
  }
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame9Dialog>("MiniGame9Dialog"));
  minigame::MiniGame9Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame64Dialog>("MiniGame64Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame64StartDialog>("MiniGame64StartDialog"));
  minigame::MiniGame64Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::EvilMainDialog>("EvilMainDialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::EvilGroupDialog>("EvilGroupDialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::EvilMatchDialog>("EvilMatchDialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::EvilDialog>("EvilDialog"));
  minigame::EvilScreens::RegisterItems();
  minigame::EvilScreens::RegisterScene();
  // Game 65 is the grid room mode: the entrance opens its main screen, the launch by id at login
  // its matchmaking in test mode.
  minigame::MiniGameHelper::ModeOpenings[65] = {[] { minigame::EvilScreens::OpenFromEntrance().Forget(); },
                                                [] { minigame::EvilScreens::OpenTestMatch(); }};

  // The grid room's battle setting (type 9) reads the mode's state through these.
  modes::ModeServices& m = modes::ModeServices::Get();
  m.evilGameId = [] { return EvilMainHelper::GameId; };
  m.evilCurLevel = [] { return EvilMainHelper::CurLevel; };
  m.evilHeroInfos = [] { return &EvilMainHelper::heroInfos; };
  m.openEvilMainDialog = [] { ui::UIHelper::OpenDialog<minigame::EvilMainDialog>("EvilMainDialog").Forget(); };
}

}  // namespace game
