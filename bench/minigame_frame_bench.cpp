// One frame of a mini-game against the 8.3 ms frame of the 120 fps target (the goal is under
// 0.05 of it, about 0.42 ms): the test game (two taps win) open over the level choice of its
// award with 100 rows, in the frame in which the server's progress push arrives. The frame hands
// the decoded MiniGameNotify to the progress node, steps the game's dialog and the level choice
// (which redraws its lines in a push frame) and ends the frame (the node's end-of-frame step: it
// forgets its change flag). Argument 0: the test package's list as it is, drawing all 100 lines;
// argument 1: the list scrolls over a window of six lines, as a screen shows it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "config/MiniGameAwardTable.h"
#include "config/MiniGameTable.h"
#include "config/SystemTipTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "data/ReadStream.h"
#include "minigame/MiniGameModule.h"
#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameData.h"
#include "minigame/testing/MiniGameTestKit.h"
#include "net/messages/minigame.pb.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/LogStream.h"
#include "platform/engine/Player.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"

namespace {

constexpr int kGame = 5;
constexpr int kAward = 500;
constexpr int kLevels = 100;

template <class Table>
void LoadCsv(Table& table, const std::string& csv) {
  table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
}

// A player on a manual clock with an in-memory device store and a home agent made the default,
// holding the progress node; the game's rows from CSV text and the test package.
struct MiniGameWorld {
  std::unique_ptr<platform::Player> player;
  core::AgentModule module{"MiniGameBench"};
  core::GameAgent* agent = nullptr;

  MiniGameWorld() {
    // The warnings the frame logs still pass the log stream; the terminal's writes are not the
    // frame's time.
    platform::LogStream::Instance().SetConsoleOutput(false);
    platform::PlayerOptions options;
    options.clock = std::make_unique<platform::ManualDeviceClock>();
    options.store = platform::MakeMemoryKeyValueStore();
    player = std::make_unique<platform::Player>(std::move(options));
    minigame::RegisterMiniGameModule(module);
    agent = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
    agent->SetDefault();
    LoadCsv(
        config::SystemTipTable::Instance(),
        "Name,Content\nstring,string\nname,content\n,\nBagLevelText,Level {0}\nMiniGameNextLevelTips,Pass the level before\n");
    LoadCsv(config::MiniGameTable::Instance(),
            "ID,AwardId,UIName,IsMixed,MixGameIds\nint32,int32,string,int32,list<int32>\nid,award,ui,mixed,mix\n,,,,\n" +
                std::to_string(kGame) + "," + std::to_string(kAward) + ",TwoTapsGame,0,\n");
    std::string awards = "ID,Level,Award,Section\nint32,int32,list<int32>,int32\nid,level,award,section\n,,,\n";
    for (int level = 1; level <= kLevels; ++level)
      awards += std::to_string(kAward) + "," + std::to_string(level) + ",\"1001,5\",0\n";
    LoadCsv(config::MiniGameAwardTable::Instance(), awards);
    minigame::AddMiniGameTestPackage();
  }
};

template <class Dialog>
std::shared_ptr<Dialog> Make(const char* component) {
  auto content = platform::UIPackage::CreateObject(minigame::kMiniGameTestPackage, component);
  auto dialog = std::make_shared<Dialog>();
  ui::UIControlBinding::BindFields(dialog.get(), content.get());
  dialog->Content = std::dynamic_pointer_cast<platform::GComponent>(content);
  dialog->InitComponent();
  return dialog;
}

pbproto::MiniGameNotify Progress(int level) {
  pbproto::MiniGameNotify push;
  push.isInit = false;
  pbproto::MiniInfo info;
  info.ID = kAward;
  info.Level = level;
  info.DrawLevel = level / 2;
  push.infoList.push_back(info);
  return push;
}

void BM_GameFrameOverLevelChoice100WithPush(benchmark::State& state) {
  static MiniGameWorld world;
  minigame::MiniGameData& data = world.agent->Get<minigame::MiniGameData>();
  auto choose = Make<minigame::MiniGameChooseTemplateDialog>("Choose");
  // Six lines of 100 in a list 600 high: the list draws the window (seven lines), not all 100.
  if (state.range(0) == 1 && choose->_list) {
    choose->_list->SetSize(600, 600);
    choose->_list->SetVirtual(100);
  }
  choose->Assign(kGame, kAward);
  auto game = Make<minigame::TwoTapsGame>("TwoTaps");
  game->Assign(kGame, 4);
  // Two pushes taking turns, so that every frame's push changes the record.
  const pbproto::MiniGameNotify pushes[2] = {Progress(40), Progress(41)};
  int turn = 0;
  for (auto _ : state) {
    data.OnSlotNotify(pushes[turn]);
    turn ^= 1;
    game->Update();
    choose->Update();
    data.ClearDirty();  // the end-of-frame step
    benchmark::DoNotOptimize(choose->curLevel);
  }
  state.counters["lines"] = static_cast<double>(choose->levels.size());
  state.counters["level"] = static_cast<double>(choose->curLevel);
}
BENCHMARK(BM_GameFrameOverLevelChoice100WithPush)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
