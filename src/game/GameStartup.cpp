#include "game/GameStartup.h"

#include <map>
#include <mutex>
#include <optional>

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleManager.h"
#include "battle/view/ViewAudio.h"
#include "battle/view/ViewModelFactory.h"
#include "commerce/OnekeyItemDialog.h"
#include "config/ArtifactStarTable.h"
#include "config/HeroAwakeTable.h"
#include "config/HeroStarTable.h"
#include "config/ItemTable.h"
#include "config/MapTable.h"
#include "config/SectionTable.h"
#include "config/SystemTipTable.h"
#include "config/TableServices.h"
#include "config/Tables.h"
#include "config/TrialTable.h"
#include "config/UITemplateTable.h"
#include "core/AgentModule.h"
#include "core/Boot.h"
#include "core/BootConfig.h"
#include "core/BootConfigHelper.h"
#include "core/ConsoleManager.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/BinaryBundle.h"
#include "data/BinaryBundleAsset.h"
#include "data/BundleFilesManager.h"
#include "data/TableHelper.h"
#include "data/TableManager.h"
#include "data/params/ActivityBoard.h"
#include "data/params/BattleUi2.h"
#include "data/params/Game.h"
#include "game/ActivityDrawModelsWiring.h"
#include "game/ActivityDrawScreensWiring.h"
#include "game/ActivityDrawsWiring.h"
#include "game/ActivityEntriesWiring.h"
#include "game/ActivityRoadWiring.h"
#include "game/ActivityWiring.h"
#include "game/ArcadeGamesWiring.h"
#include "game/ArenaWiring.h"
#include "game/BabelTowerWiring.h"
#include "game/BattleDisplayWiring.h"
#include "game/BattleExperienceWiring.h"
#include "game/BattlePassWiring.h"
#include "game/BattleRoadWiring.h"
#include "game/BattleScreensWiring2.h"
#include "game/BoardStatesWiring.h"
#include "game/BuildingBoardWiring.h"
#include "game/BuildingHudWiring.h"
#include "game/CampFlagsWiring.h"
#include "game/CampMarchWiring.h"
#include "game/CampPartsWiring.h"
#include "game/CampSceneWiring.h"
#include "game/CampScreensWiring.h"
#include "game/CampSkinsWiring.h"
#include "game/CampWiring.h"
#include "game/Carrot2048Wiring.h"
#include "game/CashStoreWiring.h"
#include "game/ChampScreensWiring.h"
#include "game/ChampWiring.h"
#include "game/ChatMailWiring.h"
#include "game/ChickenFarmWiring.h"
#include "game/ChickenShopWiring.h"
#include "game/CommerceWiring.h"
#include "game/CompanionWiring.h"
#include "game/CookingBoardWiring.h"
#include "game/DailyModesWiring.h"
#include "game/Day7EventsWiring.h"
#include "game/DialogRegistry.h"
#include "game/DigTreasureWiring.h"
#include "game/FlipCardScreensWiring.h"
#include "game/GameEntry.h"
#include "game/GearScreensWiring.h"
#include "game/GearWiring.h"
#include "game/GlacierWiring.h"
#include "game/GmBattleWiring.h"
#include "game/GmServices.h"
#include "game/GoldenCarrotTrackingWiring.h"
#include "game/GridRoomWiring.h"
#include "game/GuideWiring.h"
#include "game/HeroGrowthPagesWiring.h"
#include "game/HeroGrowthWiring.h"
#include "game/HeroTestBattle.h"
#include "game/HomeBuildingWiring.h"
#include "game/HomeTabsWiring.h"
#include "game/HouseKeeperWiring.h"
#include "game/IdleBattleWiring.h"
#include "game/IdleRewardsWiring.h"
#include "game/LodeWiring.h"
#include "game/MailReportWiring.h"
#include "game/MapFightsWiring.h"
#include "game/MapToolsWiring.h"
#include "game/MillionaireBoardWiring.h"
#include "game/MillionaireDialogsWiring.h"
#include "game/MiniGame75Wiring.h"
#include "game/MiniGameWiring.h"
#include "game/ModeScreensWiring.h"
#include "game/NewHeroDrawPageWiring.h"
#include "game/NewHeroDrawWiring.h"
#include "game/NodePathScreensWiring.h"
#include "game/NodePathStrongholdWiring.h"
#include "game/NodePathWiring.h"
#include "game/PawnShopWiring.h"
#include "game/QuestWiring.h"
#include "game/RankBuildingWiring.h"
#include "game/ReplayScreensWiring.h"
#include "game/ReplayWiring.h"
#include "game/SaveAQiuChestWiring.h"
#include "game/SaveAQiuRewardWiring.h"
#include "game/ServiceWiring.h"
#include "game/SharedDialogsWiring.h"
#include "game/ShooterGamesWiring.h"
#include "game/SocialWiring.h"
#include "game/SummonShopWiring.h"
#include "game/TeamAdventureWiring.h"
#include "game/TeamScreensWiring.h"
#include "game/ViewWiring.h"
#include "game/WallScreensWiring.h"
#include "game/WarCollegeWiring.h"
#include "game/WelfareWiring.h"
#include "game/WorldMapWiring.h"
#include "game/WorldScreenWiring.h"
#include "game/WorldViewWiring.h"
#include "hero/data/HeroModule.h"
#include "hero/ui/HeroCollectionScreens.h"
#include "hero/ui/HeroListScreens.h"
#include "home/HomeModule.h"
#include "home/VIPServiceDialog.h"
#include "item/ItemDetailTipDialog.h"
#include "item/ItemShowPresenter.h"
#include "item/ItemSourceDialog.h"
#include "item/ItemUIRules.h"
#include "item/ItemUseDialog.h"
#include "login/HomeEntry.h"
#include "login/LoginAlertDialog.h"
#include "login/LoginDialog.h"
#include "login/SelectServerDialog.h"
#include "login/SessionScreens.h"
#include "net/ProtoDispatcherNode.h"
#include "net/ServerTimeHelper.h"
#include "net/SessionSettings.h"
#include "net/TimeHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/net/NetService.h"
#include "player/AdditionData.h"
#include "player/FightTipDialog.h"
#include "player/FightTipPresenter.h"
#include "player/PlayerData.h"
#include "player/PopulationPopups.h"
#include "player/SessionPlayer.h"
#include "player/UITextHelper.h"
#include "quest/MsgDialog.h"
#include "quest/MsgWithInputDialog.h"
#include "quest/NoticeDialog.h"
#include "quest/SystemTipDialog.h"
#include "sdk/PrivacySDKHelper.h"
#include "sdk/SdkHooks.h"
#include "sdk/SessionBridge.h"
#include "ui/BlackMaskDialog.h"
#include "ui/TextDialog.h"
#include "ui/TextDialogHelper.h"
#include "ui/UIClickSound.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/UITemplate.h"
#include "unlock/PlatformTagHelper.h"
#include "unlock/SysFuncFrameNode.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/SystemUnlockData.h"
#include "view/model/ModelRes.h"
#include "view/model/SkinHelper.h"
#include "view/model/UIModelBridge.h"
#include "view/scene/AssetHelper.h"
#include "view/scene/SceneHelper.h"
#include "view/scene/SceneSwitchHooks.h"
#include "widget/MoneyResWidget.h"
#include "widget/MoreExtList.h"
#include "widget/SysFuncButton.h"
#include "widget/UnitLoader.h"

namespace game {

namespace detail_GameStartup {

// Rows converted for the dialog framework, kept so that the pointers it gets stay valid.
std::map<std::string, ui::UITemplateRow, std::less<>>& RowCache() {
  static std::map<std::string, ui::UITemplateRow, std::less<>> rows;
  return rows;
}

ui::UITemplateRow ToRow(const config::UITemplate& r) {
  ui::UITemplateRow row;
  row.Name = r.Name;
  row.CodeName = r.CodeName;
  row.Tag = r.Tag;
  row.Package = r.Package;
  row.Component = r.Component;
  row.Layer = static_cast<ui::DialogLayer>(static_cast<int>(r.Layer));
  row.LayerOffset = r.LayerOffset;
  row.MaskType = r.MaskType;
  row.Widgets = r.Widgets;
  row.UpdateWhenHide = r.UpdateWhenHide;
  row.HelpKey = r.HelpKey;
  return row;
}

platform::Task<> LoadBootTables(bool all, std::string names) {
  data::TableManager::Instance().Init(config::Tables::Get().AllTables);
  if (all) {
    co_await data::TableHelper::LoadTables(config::Tables::Get().AllTables);
  } else {
    co_await data::TableHelper::LoadTables(std::string_view(names));
  }
}

// What the table queries read of the session and the player state.
void FillTableServices() {
  config::TableServices& services = config::TableServices::Get();
  services.serverZoneOffset = [] { return static_cast<std::int32_t>(net::ServerTimeHelper::SerTzong); };
  services.bjTimeHour = [](std::int32_t hour) { return net::TimeHelper::BJTimeHour(hour); };
  services.playerSeasonId = []() -> std::optional<std::int32_t> {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent) return std::nullopt;
    const player::PlayerData& me = agent->Get<player::PlayerData>();
    return me.HasProfile() ? std::optional<std::int32_t>(me.GetSeasonID()) : std::nullopt;
  };
  services.additionValue = [](std::int32_t additionType) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? player::AdditionHelper::GetAdditionValue(*agent, static_cast<pbproto::AdditionType>(additionType), 0) : 0.0;
  };
  // Goods and entries for other platforms (or kept from an audit server) stay out of the shop tabs.
  services.platformAccepts = [](config::PlatformFlag tag, bool auditCheck) {
    return unlock::PlatformTagHelper::CheckPlatformTag(static_cast<std::int32_t>(tag), auditCheck);
  };
  // The season caps of the hero-growth tables follow every profile push: the tables load at
  // boot, before any profile, so their own load cannot know the season.
  static const bool seasonCapsHooked = [] {
    player::PlayerData::SeasonTableMaxHandlers().push_back([](std::int32_t seasonId) {
      config::TrialTable::Instance().SetMaxTrail(seasonId);
      config::HeroStarTable::Instance().SetMaxStar(seasonId);
      config::HeroAwakeTable::Instance().SetMaxAwake(seasonId);
      config::ArtifactStarTable::Instance().SetMaxStar(seasonId);
    });
    return true;
  }();
  (void)seasonCapsHooked;
}

}  // namespace detail_GameStartup

StartupSettings& GameStartup::Settings() {
  static StartupSettings settings;
  return settings;
}

void GameStartup::Install() {
  // A headless run's fixed seed, before anything draws; a person's client keeps the clock's.
  if (Settings().randomSeed) platform::Random::InitState(*Settings().randomSeed);
  core::BootServices& boot = core::Boot::Services();
  boot.initDataFiles = [](const std::string& dir) {
    // A development run may read the loose folder instead (its file names are still checked to
    // stay inside it); a shipped client always reads the bundle.
    const std::string& loose = Settings().looseDataFolder;
    if (loose.empty()) {
      data::BundleFilesManager::Instance().Init(dir, true);
      return;
    }
    core::Log::Warn("[Boot] development setting: the data files come from the loose folder " + loose +
                    " (CSV tables), not from the data bundle");
    data::BundleFilesManager::Instance().Init(loose, false);
  };
  boot.loadDataBundle = [](int maxTries, core::BootServices::BundleFailure failed) -> platform::Task<bool> {
    data::BinaryBundle& bundle = data::BinaryBundle::Default();
    // Made before the co_await: GCC 12 destroys temporaries of a co_await expression twice.
    platform::Task<bool> load = data::LoadBinByAssetPackage(bundle, "data_data", false, maxTries, std::move(failed));
    if (!co_await load) co_return false;
    bundle.ParseBundleBin();
    co_return !bundle.Files().empty();
  };
  boot.loadBootTables = &detail_GameStartup::LoadBootTables;
  boot.entryInit = [] { Entry::Init(); };
  // The battle-experience build starts in its scene; every other build at the game entry.
  boot.entryStart = [] {
    if (core::HasBootFlag(core::BootConfig::GetInstance().flag, core::BootFlag::BattleExperience))
      StartBattleExperience().Forget();
    else
      GameEntry::Start();
  };

  // The developer console captures from here on (Dev builds only); one for the run.
  if (platform::Application::IsPlaying()) core::ConsoleManager::Create();
  net::RegisterNetModule();
  player::RegisterPlayerModule();
  core::AgentModule::Game().AddNode<unlock::SystemUnlockData>().AddNode<unlock::SysFuncFrameNode>();
  item::RegisterItemModule();  // the bag node, and the item rules of the dialog services
  core::AgentModule::Game().AddNode<item::ItemShowPresenter>();  // the reward pushes' dialogs, notices and tips
  hero::RegisterHeroModule();
  home::RegisterHomeModule();     // the home tab handlers
  WorldMapWiring::Install();      // the world-map nodes, unit rules and the home screens' world-map facts
  HomeBuildingWiring::Install();  // the building node, and the building facts the home screens and camp read
  IdleBattleWiring::Install();    // the idle battle behind the main screen
  CampWiring::Install();          // the camp nodes, and the opening and camp facts the home screens and world map read
  CampSceneWiring::Install();     // the camp rules' base-scene effects
  CampScreensWiring::Install();   // the camp building screens and the speed-up tip
  RankBuildingWiring::Install();  // the rank and building screens
  CampMarchWiring::Install();     // the main city, queue, hospital and soldier list screens
  CampPartsWiring::Install();     // the part tab, detail, compose and workshop screens
  CompanionWiring::Install();     // the companion nodes, and the companion entry's red dot and change mark
  BuildingHudWiring::Install();   // the base scene's building HUDs and work queues
  CampFlagsWiring::Install();     // the town gate's flag screens and the flag views of the camp and rank screens
  WarCollegeWiring::Install();    // the war-college screens and the home research's result and one-key screens
  WorldScreenWiring::Install();   // the world screen, the march-team icons and the clan permissions
  WorldViewWiring::Install();     // the world view object of every home scene, over which the world screen enters the world
  WallScreensWiring::Install();   // the wall screens and the line-ups' wall skill selection
  view::SceneSwitchHooks::clearFeatureEntries = [] { unlock::SysFuncHelper::ClearALL(); };
  detail_GameStartup::FillTableServices();
  sdk::SessionBridge::Install();
  view::SceneHelper::Install();
  // UI loaders read model resource strings with the display objects' parser.
  view::ModelResHelper::InstallUiParser();
  // ... and make their display objects through the scene's model-object manager.
  view::UIModelBridge::Install();
  // Battles show their units through the battle scene's model-object manager.
  battle::BattleManager::DefaultSetup().services.display =
      std::make_shared<battle::ViewModelFactory>(view::SkinHelper::DefaultChanelID);
  // ... and play their music and sounds through the view's audio (the idle battle takes the same).
  battle::BattleManager::DefaultSetup().services.audio = std::make_shared<battle::ViewAudio>();
  InstallBattleDisplay();  // ... and the skills', bullets' and buffs' effects through the model rules
  // The hero detail screen's test battles start through the battle scene.
  HeroTestBattle::Install();
  GmBattleWiring::Install();  // the console's battle page over the running battle
  // The battle rules' own slots (buffs, bullets, skills, units, results), filled once.
  battle::BattleHooks::Installed();
  // The other libraries' slots whose providers have landed (docs/wiring.md lists the rest).
  ServiceWiring::Install();
  // Line-ups, battle start and end, the PvE modes and the battle screens.
  BattleRoadWiring::Install();
  InstallBattleScreensMore();      // the battle screens' slots filled from above them
  InstallModeScreens();            // the chapter, line-up and tower screens and the main screen's chapter entry
  InstallDailyModes();             // the daily dungeons' node behind the main screen's feature entry
  InstallBabelTower();             // the tower's computer heroes and the main screen's tower entry
  InstallCommerce();               // the purchase nodes, and the counters and totals the red dots and welfare entry read
  InstallReplay();                 // the fight replay's node, the tower's replay and the console's test fights
  InstallReplayScreens();          // the replay's HUD titles, combat screen and information dialog
  InstallMapFights();              // the heads of the map fights' titles and the alliance's castles for the repair
  InstallTeamScreens();            // the world-map team screens' camp and world-map facts
  InstallBattleExperience();       // the battle-experience scene's loading and its screen
  InstallSocial();                 // the chat node behind the home screens' system line
  InstallChatMail();               // the chat screens, the ticker of the main and base screens
  InstallMailReports();            // the world-map report screens of the mailbox
  InstallTeamAdventure();          // the team adventure's phase for the rank pages, its screens and row classes
  InstallNodePath();               // the node-path adventure's window, dots and line-up screen for the entries, its screens
  InstallNodePathStronghold();     // the node-path adventure's monster stronghold and cash gift screens
  InstallSaveAQiuChests();         // the node-path adventure's chest, harvest and elite-monster screens and their row classes
  InstallActivity();               // the season nodes, and the season facts the feature entries, home screens and hero test read
  InstallActivityRoad();           // the activity entry handlers: season rows and the main screen's season entry
  InstallActivityEntries();        // the season entry variants' slots (the season preview's daily award dot)
  InstallSummonShop();             // summoning, shops, sign-in, pop-up gifts and the purchase dialogs
  InstallMiniGame();               // the mini-game progress node, its events, level choice and the tutorial-game entry
  InstallArcadeGames();            // the block hop game and the gravity snake's dialogs and item classes
  InstallMiniGame75();             // the roguelike chain shooter's dialog and item classes
  InstallShooterGames();           // the auto-shooters and the other shooter and small arcade games
  InstallGridRoom();               // mini-game 9 and the grid room's battle setting state
  InstallCashStore();              // month cards, the cash store's red dots and the daily offers
  InstallBattlePass();             // the pass and season rules' slots, and the pass answers of the red dots and feature entries
  InstallWelfare();                // the welfare screen's pages, the online rewards and the collection dot of the season entry
  ActivityDrawsWiring::Install();  // the draw activities' reveal and odds dialogs and their cells
  ActivityDrawModelsWiring::Install();  // the totem, turntable and card-flip slots
  PawnShopWiring::Install();  // the pawn shop, gift chain, new-year packets and celebration box: nodes, screens and the stamina
                              // dot
  ActivityDrawScreensWiring::Install();  // the turntable and totem screens and their cells
  NewHeroDrawWiring::Install();          // the new-hero and treasure pot screens
  NewHeroDrawPageWiring::Install();      // the new-hero draw page
  NodePathScreensWiring::Install();      // the node-path stronghold, buff and line-up screens with their cells and button
  BuildingBoardWiring::Install();        // the building board's node and the season entry's window, dot and change mark
  MapToolsWiring::Install();             // the world map's repair, warnings, search, marks and migration screens
  IdleRewardsWiring::Install();          // the idle reward screens, the main screen's chest and the rate notice
  HouseKeeperWiring::Install();          // the housekeeper's mission rows, shop goods chooser and battle report
  CampSkinsWiring::Install();            // the visits to other bases and the profile's visit button
  HomeTabsWiring::Install();  // the world tab, the event feed, the cross-server list, combat records and the new-year monster
                              // page
  ArenaWiring::Install();     // the arena node, its entry facts, the world tab's arena times, the chat turn and the fight rewards
  GlacierWiring::Install();   // the glacier node, its entry and world-tab facts, the line-up's requests and the battle's carried
                              // state
  LodeWiring::Install();      // the mining contest's node, screens, entry facts, hero marks, free plans and fight rewards
  FlipCardScreensWiring::Install();  // the card-flip board, its grand-prize choice and odds dialogs and their cells
  Day7EventsWiring::Install();  // the seven-day goal, sign-in and rank screens, the direct advert, the ticker and the relic rank
                                // page
  ChampWiring::Install();       // the championship nodes and the championship entries' facts
  Carrot2048Wiring::Install();  // the 2048 board's node, its screens and the board entry's new-game question
  ChampScreensWiring::Install();  // the championship betting screens and the chat's bet-amount opener
  BoardStatesWiring::Install();   // the cooking, contest, golden-carrot, dice and dig nodes, their dots and the dig's rewards
  CookingBoardWiring::Install();  // the cooking board's page and result dialogs
  MillionaireDialogsWiring::Install();    // the dice board's choice, roll, event, cell and quality-rise dialogs
  DigTreasureWiring::Install();           // the treasure-digging page, its grand-treasure choice and reward list
  GoldenCarrotTrackingWiring::Install();  // the golden-carrot search's board and reward preview
  MillionaireBoardWiring::Install();      // the dice board's screen and its cells, hero, bubble and tip
  SaveAQiuRewardWiring::Install();  // the node-path adventure's boss reward, congratulations, rare-treasure and shop screens
  ChickenFarmWiring::Install();     // the chicken farm's entry dot and check, cleared by each profile push
  ChickenShopWiring::Install();     // the chicken shop, overview, breeding animation and pop-up by row name
  detail_GameStartup::RowCache().clear();
  ui::UITemplateSource::SetLookup([](std::string_view name) { return FindUITemplate(name); });
  // The boxes the dialog services open.
  DialogRegistry::Add(ui::MakeDialogType<quest::SystemTipDialog>("SystemTipDialog"));
  DialogRegistry::Add(ui::MakeDialogType<quest::MsgDialog>("MsgDialog"));
  DialogRegistry::Add(ui::MakeDialogType<quest::MsgWithInputDialog>("MsgWithInputDialog"));
  DialogRegistry::Add(ui::MakeDialogType<quest::NoticeDialog>("NoticeDialog"));
  DialogRegistry::Add(ui::MakeDialogType<ui::TextDialog>("TextDialog"));
  DialogRegistry::Add(ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog"));
  DialogRegistry::Add(ui::MakeDialogType<item::ItemUseDialog>("ItemUseDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::OnekeyItemDialog>("OnekeyItemDialog"));
  DialogRegistry::Add(ui::MakeDialogType<item::ItemDetailTipDialog>("ItemDetailTipDialog"));
  DialogRegistry::Add(ui::MakeDialogType<item::ItemTipDialog>("ItemTipDialog"));
  // The number pop-ups: the player's power (opened by the profile on a power change), the camp's
  // population and its growth, and the town rating.
  DialogRegistry::Add(ui::MakeDialogType<player::FightTipDialog>("FightTipDialog"));
  core::AgentModule::Game().AddNode<player::FightTipPresenter>();
  DialogRegistry::Add(ui::MakeDialogType<player::PopulationDialog>("PopulationDialog"));
  DialogRegistry::Add(ui::MakeDialogType<player::PopulationGrowthTipDialog>("PopulationGrowthTipDialog"));
  DialogRegistry::Add(ui::MakeDialogType<player::TownRatingTipDialog>("TownRatingTipDialog"));
  // Names the code opens that no screen of this client describes (docs/wiring.md lists them):
  // an open of one is refused with one line and its opener goes on.
  for (const char* name : kUndescribedDialogs) ui::UIHelper::RefuseDialog(name, "no screen of this client describes it");
  // The main screen, its tab bar and the reward dialog, with the component classes of their packages.
  for (const ui::DialogType& type : home::HomeDialogTypes()) DialogRegistry::Add(type);
  widget::UnitLoader::Register();
  // The feature buttons of the packages' tab, menu and function buttons, and the "more" buttons.
  for (const char* url : {"ui://Champ/Btn_Tab",
                          "ui://Tribe2/Unit_ItemSignInTab",
                          "ui://Tribe2/Btn_Set",
                          "ui://Tribe2/Unit_Tribe",
                          "ui://Shop/Unit_ShopBtnTab2",
                          "ui://HouseKeeper/Btn_TabFunction",
                          "ui://SlgSeasonStage/Btn_Tab",
                          "ui://Common/Btn_Main_Spine",
                          "ui://Common/Unit_ShopBtnTab",
                          "ui://Tribe/Unit_Tribe",
                          "ui://Common/Btn_Main_1",
                          "ui://Common/Btn_Main_2",
                          "ui://Common/Btn_Main_3",
                          "ui://Common/Btn_Main_4",
                          "ui://Common/Btn_TabNew",
                          "ui://Slb_Building/Btn_Function3",
                          "ui://Slb_Entrance/Btn_Function3",
                          "ui://Common/Btn_Function",
                          "ui://Common/Btn_Function3",
                          "ui://Common/Btn_Function4",
                          "ui://Common/Btn_Function6",
                          "ui://Common/Btn_TabMenu",
                          "ui://ActivityCommon/Btn_TabMenuNINI",
                          "ui://ActivityCommon/Btn_TabFunction",
                          "ui://AssistNav/item_Assist",
                          "ui://Common/Btn_Tab5",
                          "ui://Training/Btn_BattleSpecilDard",
                          "ui://Widgets/FuncBtn",
                          "ui://Wall/Btn_Tab"})
    widget::SysFuncButton::Register(url);
  widget::SysFuncButton::Register("ui://Main/TabBtn");
  widget::MoreBtn::Register("ui://Common/Btn_More");
  widget::MoreBtn::Register("ui://Slb_Common/Btn_More");
  widget::MoreExtList::Register();  // the base screen's expandable entry rows
  widget::MoneyResItem::Register("ui://Common/MoneyItem");
  widget::MoneyResItem::Register("ui://HeroCollection/MoneyCell");
  // The login screens, and the session's boxes and scene switches through the dialog services.
  DialogRegistry::Add(ui::MakeDialogType<login::LoginDialog>("LoginDialog"));
  DialogRegistry::Add(ui::MakeDialogType<login::LoginAlertDialog>("LoginAlertDialog"));
  DialogRegistry::Add(ui::MakeDialogType<login::SelectServerDialog>("SelectServerDialog"));
  DialogRegistry::Add(ui::MakeDialogType<ui::BlackMaskDialog>("BlackMaskDialog"));
  hero::RegisterHeroCollectionScreens(&DialogRegistry::Add);
  for (const ui::DialogType& type : hero::RegisterHeroListScreens()) DialogRegistry::Add(type);
  InstallHeroGrowth();
  InstallHeroGrowthPages();  // the skin screens' openers and the reward dialog's new-skin check
  InstallGear();
  InstallGearScreens();  // the jewelry tips and the item tips' jewelry preview
  InstallQuest();        // the quest nodes and banners, and the quest slots of the lower libraries
  login::SessionScreens::Install();
  InstallGuide();  // the tutorial branch of the first entry, and the tutorial slots
  if (platform::Application::IsPlaying()) login::HomeEntry::RegisterHomeScene();
  player::SystemTipHelper::ShowTip = [](const std::string& text) { ui::UIHelper::ShowTip(text).Forget(); };
  ui::TextDialogHelper::openPrivacyPages = [] {
    if (!sdk::PrivacySDKHelper::USE_SDK) return false;
    sdk::PrivacySDKHelper::OpenText();
    return true;
  };
  // The dialog services' texts: the SystemTip rows once the table is loaded.
  ui::UITextSource::SetLookup([](std::string_view key) -> const std::string* {
    auto& tips = config::SystemTipTable::Instance();
    // The rows come from the data bundle in memory once it is in: the load completes at once.
    if (!tips.IsLoaded() && data::BinaryBundle::Default().IsBinLoaded())
      data::TableManager::Instance().LoadTable<config::SystemTipTable>().Forget();
    if (!tips.IsLoaded()) return nullptr;
    const config::SystemTip* row = tips.GetRecord(std::string(key));
    return row ? &row->Content : nullptr;
  });
  if (!GmServices::Get().tryUnload) GmServices::Get().tryUnload = [](bool force) { view::AssetHelper::TryUnload(force); };
  // The GM page's item names come from the item table once it is loaded.
  if (!GmServices::Get().itemName) {
    GmServices::Get().itemName = [](int id) -> std::string {
      const config::ItemTable& items = config::ItemTable::Instance();
      if (!items.IsLoaded()) return {};
      const config::Item* item = items.Get(id);
      return item ? item->Name : std::string();
    };
  }
  // The GM pickers' lists come from the item, section and map tables once they are loaded.
  GmServices& gm = GmServices::Get();
  gm.commandItemIds = [] {
    const config::ItemTable& items = config::ItemTable::Instance();
    return items.IsLoaded() ? std::vector<int>(items.CommandItemIds().begin(), items.CommandItemIds().end()) : std::vector<int>{};
  };
  gm.sectionIds = [] {
    const config::SectionTable& sections = config::SectionTable::Instance();
    return sections.IsLoaded() ? std::vector<int>(sections.GetCommondIDs().begin(), sections.GetCommondIDs().end())
                               : std::vector<int>{};
  };
  gm.tileRes = [] {
    const config::MapTable& maps = config::MapTable::Instance();
    return maps.IsLoaded() ? maps.GetAllTileRes() : std::vector<std::string>{};
  };
  InstallSharedDialogs();  // after the hero test battle: its loading cover wraps the start
  home::VIPServiceDialog::QRServer = Settings().qrServer;
  InstallView();  // the dialogs' main camera and the built-in client settings asset
  ApplyBootConfig();
  ApplySdkSettings();
}

void GameStartup::ApplyBootConfig() {
  const core::BootConfig& config = core::BootConfig::GetInstance();
  net::SessionSettings& session = net::SessionSettings::Current();
  // The front address keeps its "{codename}": the login replaces it with the build's prefix.
  if (!config.url.empty()) session.frontUrl = config.url;
  session.codeName = core::BootConfigHelper::GetCodeName();
  session.wechatAndroid = core::HasBootFlag(config.flag, core::BootFlag::WechatAndroid);
  session.addressTypeFront = config.urlType == core::URLType::Front;
  session.dataPath = platform::Application::IsPlaying() ? platform::Application::PersistentDataPath() : "";
  ApplyTlsSettings(config);
}

void GameStartup::ApplyTlsSettings(const core::BootConfig& config) {
  platform::NetTlsSettings tls;
  tls.extraCaFile = config.tlsCaFile;
  if (!config.tlsVerifyPeer) {
    if (config.CodeName == core::GameCodeName::Dev) {
      tls.verifyPeer = false;
      core::Log::Warn(
          "[Net] TLS peer verification is OFF (tlsVerifyPeer false in a Dev build): https:// and wss:// "
          "peers are not checked");
    } else {
      core::Log::Error("[Net] tlsVerifyPeer false is refused outside a Dev build; TLS peers are verified");
    }
  }
  platform::NetService::Default().SetTls(std::move(tls));
}

void GameStartup::ApplySdkSettings() {
  const core::BootConfig& config = core::BootConfig::GetInstance();
  sdk::SdkSettings& settings = sdk::SdkHooks::Settings();
  settings.codeName = core::BootConfigHelper::GetCodeName();
  settings.bootFlags = static_cast<std::uint32_t>(config.flag);
  settings.appBuildVersion = core::BootConfigHelper::GetAppBuildVersion();
  settings.quillomarGameName = config::ClientParameterTable::QuillomarGameName;
}

void GameStartup::ApplyClientParameters() {
  namespace P = config::ClientParameterTable;
  net::SessionSettings& session = net::SessionSettings::Current();
  session.gameLoginMaxDelay = P::GameLoginMaxDelay;
  session.socketTimeOut = P::SocketTimeOut;
  session.silentLoopTime = P::SilentLoopTime;
  session.silentMinInterval = P::SilentMinInterval;
  session.iosReBindTATime = P::IOSReBindTATime;
  session.fakeFirstLogin = P::GE_FakeFirstLogin;
  sdk::SdkHooks::Settings().quillomarGameName = P::QuillomarGameName;
  sdk::SdkHooks::Settings().failAdCount = P::FailAdCount;
  ui::UIServiceHooks::Get().getRewardDialogAllowMultiple = P::GetRewardDialogAllowMultiple;
  // The dialog framework started before the boot tables; the click sound is registered after them.
  ui::UIClickSound::SetName(P::SoundClick);
}

ui::UIStartupParams GameStartup::UIParams() {
  namespace P = config::ClientParameterTable;
  ui::UIStartupParams params;
  params.UIPkgTickUnloadInterval = P::UIPkgTickUnloadInterval;
  params.UIPkgUnloadCountPerTick = P::UIPkgUnloadCountPerTick;
  params.UIPkgRetainTime = P::UIPkgRetainTime;
  params.BranchName = P::BranchName;
  for (const auto& [name, on] : P::CommonAtlas)
    if (on) params.CommonAtlas.insert(name);
  params.UiDialogUpdateWhenHide = P::UiDialogUpdateWhenHide;
  params.UseUIMemoryOpt = P::UseUIMemoryOpt;
  params.UseUIBlurMask = P::UseUIBlurMask;
  params.InstantClose = P::InstantClose;
  params.SoundClick = P::SoundClick;
  params.fontName = core::BootConfig::GetInstance().fontName;
  params.packageIndex = Settings().uiPackageIndex;
  return params;
}

const ui::UITemplateRow* GameStartup::FindUITemplate(std::string_view name) {
  auto& cache = detail_GameStartup::RowCache();
  if (auto it = cache.find(name); it != cache.end()) return &it->second;
  config::UITemplateTable& table = config::UITemplateTable::Instance();
  if (!table.IsLoaded()) {
    // The rows come from the data bundle in memory: the load completes at once.
    data::TableManager::Instance().LoadTable<config::UITemplateTable>().Forget();
    if (!table.IsLoaded()) return nullptr;
  }
  const config::UITemplate* record = table.Get(std::string(name));
  if (!record) return nullptr;
  return &cache.emplace(std::string(name), detail_GameStartup::ToRow(*record)).first->second;
}

}  // namespace game
