// The real start-up's own settings and registrations that no feature wiring holds: the customer
// service's QR server, the small item tip, the dialog names it refuses, and the battle's audio.
#include "game/GameStartup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "activity/ServerListPresenter.h"
#include "activity/adventure/nodepath/SaveAQiuCongratulationsPresenter.h"
#include "activity/draws/CollectionRewardPresenter.h"
#include "activity/draws/TreasureBowlData.h"
#include "activity/draws/TreasureBowlRewardPresenter.h"
#include "battle/core/BattleDisplay.h"
#include "battle/core/BattleManager.h"
#include "battle/core/BattleWorld.h"
#include "camp/buildings/TownRatingTipPresenter.h"
#include "clan/ClanAwardPresenter.h"
#include "commerce/MonthCardNoticePresenter.h"
#include "companion/beauty/BeautyResultPresenter.h"
#include "companion/student/StudentTipPresenter.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/params/Game.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/SampleTestBattle.h"
#include "gear/artifacts/ui/ArtifactSkillPresenter.h"
#include "home/DialogByName.h"
#include "home/VIPServiceDialog.h"
#include "item/ItemShowPresenter.h"
#include "mapscreens/SlgWorldPresenter.h"
#include "net/messages/item.pb.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/FightTipPresenter.h"
#include "quest/ui/QuestBannerPresenter.h"
#include "social/friends/FriendsTipPresenter.h"
#include "social/redpacket/RegionRedPacketPresenter.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncFrameNode.h"
#include "unlock/SysFuncHelper.h"
#include "view/audio/EngineAudioPlayer.h"
#include "widget/SysFuncButton.h"

namespace game {
namespace {

TEST(GameStartupTest, TheQRServerSettingReachesTheServiceScreenAndTheSmallItemTipIsRegistered) {
  const std::string saved = GameStartup::Settings().qrServer;
  BootTestBed bed([](BootTestBed& b) { GameStartup::Settings().qrServer = b.Host().Address(); });
  EXPECT_EQ(home::VIPServiceDialog::QRServer, bed.Host().Address());
  EXPECT_FALSE(home::VIPServiceDialog::QRServer.empty());
  EXPECT_TRUE(DialogRegistry::Has("ItemTipDialog"));
  GameStartup::Settings().qrServer = saved;
}

// The dialog framework's start-up settings follow their client parameters; the typed close
// reads InstantClose from them.
TEST(GameStartupTest, TheUISettingsFollowTheirClientParameters) {
  namespace P = config::ClientParameterTable;
  const bool saved = P::InstantClose;
  for (bool on : {true, false}) {
    P::InstantClose = on;
    EXPECT_EQ(GameStartup::UIParams().InstantClose, on);
  }
  P::InstantClose = saved;
}

// A refused name opens nothing, with one Warning line that names it and no Error line; a second
// open of it is refused the same way (nothing is left opening).
TEST(GameStartupTest, ANameNoScreenDescribesIsRefusedWithOneLineAndTheOpenerGoesOn) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name : GameStartup::kUndescribedDialogs) {
    SCOPED_TRACE(name);
    ASSERT_NE(ui::UIHelper::RefusalOf(name), nullptr);
    const std::size_t errors = log.ErrorCount();
    const std::size_t warnings = log.Count(core::LogLevel::Warn, name);
    auto open = home::DialogByName::Open(name);
    ASSERT_TRUE(bed.StepUntil([&] { return open.IsCompleted(); }, 5));
    EXPECT_EQ(open.Result(), nullptr);
    EXPECT_EQ(log.Count(core::LogLevel::Warn,
                        std::string("[UIHelper] ") + name + " is not opened: no screen of this client describes it"),
              warnings + 1);
    EXPECT_EQ(log.ErrorCount(), errors);
  }
  auto again = home::DialogByName::Open(GameStartup::kUndescribedDialogs[0]);
  ASSERT_TRUE(bed.StepUntil([&] { return again.IsCompleted(); }, 5));
  EXPECT_EQ(again.Result(), nullptr);
  EXPECT_EQ(ui::UIHelper::RefusalOf("ItemTipDialog"), nullptr);
}

// The packages' tab, menu and function buttons are built as feature buttons, and both "more"
// buttons as the list's "more" button.
TEST(GameStartupTest, TheFeatureAndMoreButtonsAreBuiltForTheirPackageItems) {
  BootTestBed bed;
  const auto made = [](const char* url) {
    const auto& make = platform::UIObjectFactory::GetPackageItemExtension(url);
    return make ? make() : nullptr;
  };
  for (const char* url : {"ui://Champ/Btn_Tab", "ui://HouseKeeper/Btn_TabFunction", "ui://Common/Btn_Main_4",
                          "ui://Common/Btn_Function", "ui://ActivityCommon/Btn_TabMenuNINI", "ui://Training/Btn_BattleSpecilDard",
                          "ui://Common/Btn_Main_1", "ui://Widgets/FuncBtn"})
    EXPECT_NE(dynamic_cast<widget::SysFuncButton*>(made(url).get()), nullptr) << url;
  for (const char* url : {"ui://Common/Btn_More", "ui://Slb_Common/Btn_More"})
    EXPECT_NE(dynamic_cast<widget::MoreBtn*>(made(url).get()), nullptr) << url;
}

// A battle started through the real start-up on the sample map plays its map style's music and
// its units' sounds on the engine's audio sources; a sound whose clip no package holds is
// reported once, however often it is asked for.
TEST(GameStartupTest, ABattlePlaysItsMapsMusicAndItsSoundsThroughTheViewsAudio) {
  core::LogCapture log;
  BootTestBed bed;
  SampleTestBattle testBattle(bed.Player());
  platform::AssetManager& assets = platform::AssetManager::Current();
  for (const char* clip : {"bgm_forest", "die1"}) assets.RegisterAsset(clip, std::make_shared<platform::AudioClip>(clip, 30.0f));
  testBattle.Start();
  battle::BattleWorld* world = nullptr;
  const auto playing = [](view::AudioType type, const std::string& res = {}) {
    return view::EngineAudioPlayer::Instance().GetPlayingAudioSource(type, res);
  };
  const auto music = [&] { return playing(view::AudioType::Bgm); };
  ASSERT_TRUE(bed.StepUntil(
      [&] {
        world = SampleTestBattle::Running() ? SampleTestBattle::Running()->World() : nullptr;
        return world && music();
      },
      90))
      << "no battle with music";
  EXPECT_EQ(music()->Clip()->Name(), "bgm_forest");
  EXPECT_TRUE(music()->loop);

  ASSERT_NE(world->Audio(), nullptr);
  world->Audio()->PlaySound("die1", battle::AudioType::Sound, 0);
  for (int i = 0; i < 3; ++i) world->Audio()->PlaySound("snd_nowhere", battle::AudioType::Sound, 0);
  ASSERT_TRUE(bed.StepUntil([&] { return playing(view::AudioType::Sound, "die1") != nullptr; }, 10));
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "[BattleAudio] no clip snd_nowhere in the packages"), 1u);
  EXPECT_FALSE(log.Contains("[Assets] no asset at snd_nowhere"));
}

// A headless run's seed reaches the engine's generator at start-up: two starts from one seed draw
// the same first numbers after the boot, whatever the generator dealt before them.
TEST(GameStartupTest, TwoHeadlessStartsFromOneSeedDrawTheSameFirstNumbers) {
  const auto saved = GameStartup::Settings().randomSeed;
  std::vector<std::vector<std::int32_t>> starts;
  for (int start = 0; start < 2; ++start) {
    platform::Random::Range(0, 1000);  // a draw before the start moves the state on
    core::LogCapture log;
    BootTestBed bed([](BootTestBed&) { GameStartup::Settings().randomSeed = 20270104; });
    bed.EnterBootScene();
    ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
    std::vector<std::int32_t>& draws = starts.emplace_back();
    for (int i = 0; i < 6; ++i) draws.push_back(platform::Random::Range(0, 1 << 30));
  }
  GameStartup::Settings().randomSeed = saved;
  EXPECT_EQ(starts[0], starts[1]);
}

// The presenters that open what the data nodes mark (banners, tips, reward boxes, screens) are
// wired at start-up: preloaded with the game's nodes, so that each watches from the first login.
// Through the real start-up, at the login screen (no home scene, no home node): the entry
// handlers' frame node is made with the agent, and a handler's mark lasts one frame.
TEST(GameStartupTest, TheEntryHandlersFrameNodeIsPreloadedAndAMarkLastsOneFrameBeforeHome) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  EXPECT_TRUE(PreloadedGameNode(std::type_index(typeid(unlock::SysFuncFrameNode))));
  std::shared_ptr<unlock::DefaultSysFunc> entry = unlock::SysFuncHelper::GetFuncImplt("GameStartupTestEntry", nullptr);
  ASSERT_NE(entry, nullptr);
  entry->IsDirty = true;
  bed.StepUntil([] { return false; }, 1);
  EXPECT_FALSE(entry->IsDirty);
  entry.reset();
  unlock::SysFuncHelper::ClearALL();
}

TEST(PresenterWiringTest, EveryPresenterIsPreloadedWithTheGamesNodes) {
  BootTestBed bed;  // GameStartup::Install
  struct Case {
    const char* name;
    std::type_index type;
  };
  const Case cases[] = {
      {"quest banner", typeid(quest::QuestBannerPresenter)},
      {"friends tips", typeid(social::FriendsTipPresenter)},
      {"red packet grab results", typeid(social::RegionRedPacketPresenter)},
      {"student tips", typeid(companion::StudentTipPresenter)},
      {"companion result screens", typeid(companion::BeautyResultPresenter)},
      {"clan awards", typeid(clan::ClanAwardPresenter)},
      {"artifact skills", typeid(gear::ArtifactSkillPresenter)},
      {"treasure pot rewards", typeid(activity::TreasureBowlRewardPresenter)},
      {"totem draw reveal", typeid(activity::CollectionRewardPresenter)},
      {"power pop-up", typeid(player::FightTipPresenter)},
      {"month card expiry notice", typeid(commerce::MonthCardNoticePresenter)},
      {"town rating tip", typeid(camp::TownRatingTipPresenter)},
      {"cross-server season lists", typeid(activity::ServerListPresenter)},
      {"rescue congratulations", typeid(activity::SaveAQiuCongratulationsPresenter)},
      {"reward dialogs, draw results, new-hero notices", typeid(item::ItemShowPresenter)},
      {"world screen's camp arrows", typeid(mapscreens::SlgWorldPresenter)},
  };
  for (const Case& c : cases) EXPECT_TRUE(PreloadedGameNode(c.type)) << c.name;
}

// Through the real start-up: a settled treasure board's rewards reach the reward box through its
// presenter, a second after the push and not from inside it.
TEST(PresenterWiringTest, ASettledTreasureBoardsRewardsOpenTheRewardBox) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  pbproto::ItemShowNotify push;
  push.showType = pbproto::ItemShowType::ItemShowTreasurePot;
  pbproto::ItemShowInfo reward;
  reward.ItemID = 1;
  reward.Num = 5;
  push.infoList.push_back(reward);
  agent->Get<activity::TreasureBowlData>().ItemShowNotifyEvent(push);
  ASSERT_EQ(agent->Get<activity::TreasureBowlData>().Rewards.size(), 1u);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("GetRewardDialog"));
  EXPECT_TRUE(bed.StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("GetRewardDialog"); }));
  EXPECT_TRUE(agent->Get<activity::TreasureBowlData>().Rewards.empty());
}

}  // namespace
}  // namespace game
