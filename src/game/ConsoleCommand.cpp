/*
 * Draws a command page anew on every GUI pass and turns clicks into server command lines, scene
 * switches or calls on the running battle. OnGUI stores the console it is handed, and the row
 * helpers, the pickers and Hide work through that pointer, so OnGUI has to run before them. A
 * choice made in a picker lands in a field of the page, and later passes read that field back when
 * they caption a button or build a line. Command lines leave through SendCommand, while battle
 * access, item names and section lists come from optional GmServices hooks that are tested before
 * they are called.
 */
#include "game/ConsoleCommand.h"

#include <algorithm>
#include <memory>

#include "core/CompositeFormat.h"
#include "core/ConsoleManager.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StringHelper.h"
#include "data/params/Game.h"
#include "data/params/ViewScene.h"
#include "game/GmServices.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "net/NetClientNode.h"
#include "net/NetPacketDefine.h"
#include "net/NetProtoBridge.h"
#include "net/SessionHooks.h"
#include "net/messages/player.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture.h"
#include "platform/imgui/GUI.h"
#include "sdk/DeviceSDKHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "view/scene/CameraManager.h"
#include "view/scene/CameraSetup.h"
#include "view/scene/SceneHelper.h"

namespace game {

namespace detail_ConsoleCommand {

std::string ActiveScene() { return platform::SceneManager::GetActiveScene().Name(); }

// A missing value yields 0 rather than -1, so a stale choice falls back to the first entry:
// looking for 2 in {99998, 3, 4} gives 0. An empty list also gives 0, so a caller that indexes
// with the result must hold a non-empty list.
template <class T>
int IndexOf(const std::vector<T>& list, const T& value) {
  auto it = std::find(list.begin(), list.end(), value);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

// A picker: a sub-window with a one-column grid starting at the current choice,
// whose "Close" hands the selection to `choose`.
void OpenPicker(core::ConsoleManager& console, std::vector<std::string> captions, int current, std::string title,
                std::function<void(int)> choose) {
  // Both callbacks run after this function has returned, so the selection and the captions live in
  // shared pointers that the lambdas keep alive.
  auto selection = std::make_shared<int>(current);
  auto items = std::make_shared<std::vector<std::string>>(std::move(captions));
  console.OpenSubWindow(
      [selection, items](platform::GUIRect) {
        *selection = platform::GUI::Current().SelectionGrid(*selection, *items, 1);
        return *selection;
      },
      [items, choose = std::move(choose)](int chosen) {
        // With no captions the starting index 0 fails 0 < 0 and `choose` is not called. The
        // callers rely on this check, since they index their own list with `chosen` directly.
        if (chosen >= 0 && chosen < static_cast<int>(items->size())) choose(chosen);
      },
      std::move(title));
}

// Without the hook the name is empty, which leaves the currency button with its bare prefix as
// caption.
std::string ItemName(int id) {
  const GmServices& gm = GmServices::Get();
  return gm.itemName ? gm.itemName(id) : std::string();
}

}  // namespace detail_ConsoleCommand

// The table is built on the first call and the reference stays valid afterwards. Its order
// matters: OpenGmList pairs entry i with parameter field i. Keys are sent exactly as written,
// including the one that contains a space.
const std::array<ConsoleCommand::GmCommand, 14>& ConsoleCommand::GmCommands() {
  static const std::array<GmCommand, 14> commands = {{
      {"item", "发道具"},
      {"cleanbag", "清空背包"},
      {"hardsection", "精英关卡"},
      {"trial", "海岛跳关"},
      {"tower", "通天塔"},
      {"campallbuild", "一键升级"},
      {"slgmonsterbattlenum", "重置讨伐次数"},
      {"herolvup", "升级英雄"},
      {"campallacademy", "军事科技满级"},
      {"hurtsoldier", "添加伤兵"},
      {"occupyshendu", "一键变神王"},
      {"policyreset", "神王增益清除"},
      {"addse slot", "徒弟体力增加"},
      {"travelevent", "游历前往指定格子"},
  }};
  return commands;
}

void ConsoleCommand::SendCommand(const std::string& value) {
  pbproto::GmCommandRequest request;
  request.param = value;
  core::GameAgent* agent = core::GameAgent::Default();
  // A line is dropped silently, not queued, when there is no agent or no open connection.
  if (!agent) return;
  net::NetConnection& main = agent->Get<net::NetClientNode>().mainConn;
  if (!main.IsConnected()) return;
  // rfind with start 0 can match only at the beginning, so "combat 3" calls the hook and
  // "notcombat" does not. Standing after the connection check, the hook does not run for a line
  // that is dropped.
  if (value.rfind("combat", 0) == 0 && GmServices::Get().commandTestCombat) GmServices::Get().commandTestCombat();
  net::NetProtoBridge::Send(main, request);
}

void ConsoleCommand::Hide() {
  // The pointer is null until the first OnGUI, and hiding does nothing before then.
  if (console) console->SetShowConsonle(false);
}

void ConsoleCommand::OnGUI(core::ConsoleManager& console) {
  using namespace detail_ConsoleCommand;
  this->console = &console;
  platform::GUI& gui = platform::GUI::Current();
  // The scene name is read once, so a click that switches scenes midway does not change which of
  // the Boot and Home rows belong to this pass.
  const std::string scene = ActiveScene();
  const bool home = scene == "Home";
  const bool boot = scene == "Boot";
  const platform::GUILayoutOptions row{0, static_cast<float>(console.childControlHeight)};

  if (home) {
    if (gui.Button("AllHeros", row)) SendCommand("allhero");
    if (gui.Button("AllHerosMaxStar", row)) SendCommand("allheromaxstar");
  }

  gui.Label("GM指令", nullptr, row);
  // The field returns its current text, which is stored at once, so the button below sends what
  // was typed up to this pass.
  _gmCommand = gui.TextField(_gmCommand, console.defaultLayoutOpt);
  if (gui.Button("发送", row)) SendCommand(_gmCommand);

  if (boot) DrawLoginRow();
  if (home) {
    DrawHomeRow();
    DrawCurrencyRow();
    DrawChapterRow();
  }
  // This asks for a scene named "Battle" rather than for the active scene, so the battle rows can
  // appear beside another scene's rows. The hook may still return null, in which case no battle
  // row is drawn.
  if (platform::SceneManager::GetSceneByName("Battle").IsValid() && GmServices::Get().battle) {
    if (IGmBattle* battle = GmServices::Get().battle()) DrawBattleRows(*battle);
  }
  if (home) {
    if (gui.Button("本地账号", row)) UseLocalAccount();
    if (gui.Button("隐藏引导", row)) ui::UIHelper::CloseDialog("GuideStrong");
    if (gui.Button("卸载内存", row) && GmServices::Get().tryUnload) GmServices::Get().tryUnload(true);
    // The seat row needs the top dialog itself to be "GroupDialog"; one covered by another dialog
    // does not count.
    auto top = ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog();
    if (top && top->dialogName == "GroupDialog") DrawSeatRow();
    if (gui.Button("进入测试卡牌战斗场景", row)) {
      Hide();
      if (GmServices::Get().requestTestCombat) GmServices::Get().requestTestCombat(1, 1);  // CombatTest, map 1
    }
    if (gui.Button("GM指令", row)) OpenGmList();
  }

  if (gui.Button("ShowHeroBattleTestOn", row))
    config::ClientParameterTable::ShowHeroBattleTestBtn = !config::ClientParameterTable::ShowHeroBattleTestBtn;
  if (gui.Button("打印分辨率", row)) {
    net::MessageBoxRequest box;
    box.titleStyle = "分辨率";
    box.text = ResolutionReport();
    net::SessionHooks::Ui().ShowMessageBox(std::move(box));
  }
}

void ConsoleCommand::RequeryServerInfo() {
  // Nobody waits for the request: it is started and left to finish on its own. Without an agent
  // nothing is asked.
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<net::LoginNode>().BeginReqServerInfo().Forget();
}

void ConsoleCommand::UseLocalAccount() {
  // The flag is set before the switch starts, so the boot scene already finds it on.
  net::LoginHelper::SetLocalSimulate(true);
  view::SceneHelper::SwitchScene(core::SceneType::Boot, platform::LoadSceneMode::Single).Forget();
  Hide();
}

void ConsoleCommand::DrawLoginRow() {
  platform::GUI& gui = platform::GUI::Current();
  if (gui.Button("切换本地")) {
    net::LoginHelper::SetFrontUrl(LocalFrontUrl);
    // Clearing the selected id keeps a server picked under the previous front server from carrying
    // over. Id and address must both be set before the query starts.
    net::LoginNode::SelectedServerID = 0;
    RequeryServerInfo();
  }
  if (gui.Button("切换开发")) {
    net::LoginNode::SelectedServerID = 0;
    net::LoginHelper::SetFrontUrl(DevFrontUrl);
    RequeryServerInfo();
  }
  if (gui.Button("本地账号")) UseLocalAccount();
}

void ConsoleCommand::DrawHomeRow() {
  platform::GUI& gui = platform::GUI::Current();
  if (gui.Button("返回登陆界面")) {
    view::SceneHelper::SwitchScene(core::SceneType::Boot, platform::LoadSceneMode::Single).Forget();
    Hide();
  }
  // The caption is built before a click is handled, so the new state shows on the next pass. It
  // reads the receive flag alone; the two flags are flipped separately and stay equal as long as
  // they started equal.
  if (gui.Button(std::string("网络日志:") + (net::NetPacketDefine::EnableEditorRecvLog ? "True" : "False"))) {
    net::NetPacketDefine::EnableEditorSendLog = !net::NetPacketDefine::EnableEditorSendLog;
    net::NetPacketDefine::EnableEditorRecvLog = !net::NetPacketDefine::EnableEditorRecvLog;
  }
  if (gui.Button("清除缓存")) core::PlayerPrefsHelper::DeleteAll();
}

void ConsoleCommand::DrawCurrencyRow() {
  using namespace detail_ConsoleCommand;
  platform::GUI& gui = platform::GUI::Current();
  // The fixed first entry keeps the list non-empty, which makes indexing with `current` valid even
  // when the hook is absent.
  std::vector<int> ids{99998};
  if (GmServices::Get().commandItemIds)
    for (int id : GmServices::Get().commandItemIds()) ids.push_back(id);
  const int current = IndexOf(ids, _moneyType);
  if (gui.Button("货币:" + ItemName(ids[static_cast<std::size_t>(current)]))) {
    std::vector<std::string> names;
    for (int id : ids) names.push_back(ItemName(id));
    // The picker reports back in a later pass, when the local list is gone, so the lambda holds
    // its own copy. Names and ids were filled in the same order, which is why an index into one
    // fits the other.
    OpenPicker(*console, std::move(names), current, "选货币",
               [this, ids](int chosen) { _moneyType = ids[static_cast<std::size_t>(chosen)]; });
  }
  // The amount buttons build their line from the field itself; its default of 2 gives "item 2 100"
  // for the first button.
  const std::string type = std::to_string(_moneyType);
  if (gui.Button("加100")) SendCommand("item " + type + " 100");
  if (gui.Button("加1W")) SendCommand("item " + type + " 10000");
  if (gui.Button("加100W")) SendCommand("item " + type + " 1000000");
  if (gui.Button("加1000W")) SendCommand("item " + type + " 10000000");
}

void ConsoleCommand::DrawChapterRow() {
  using namespace detail_ConsoleCommand;
  platform::GUI& gui = platform::GUI::Current();
  GmServices& gm = GmServices::Get();
  // Without the hook the list is empty: the picker then opens with no entries and the section
  // number keeps its value.
  const std::vector<int> sections = gm.sectionIds ? gm.sectionIds() : std::vector<int>{};
  if (gui.Button("关卡:" + std::to_string(_sectionId))) {
    std::vector<std::string> captions;
    for (int id : sections) captions.push_back(std::to_string(id));
    OpenPicker(*console, std::move(captions), IndexOf(sections, _sectionId), "选关卡",
               [this, sections](int chosen) { _sectionId = sections[static_cast<std::size_t>(chosen)]; });
  }
  if (gui.Button("前往关卡")) SendCommand("section " + std::to_string(_sectionId));
  if (gui.Button("卸载内存") && gm.tryUnload) gm.tryUnload(true);

  const std::vector<std::string> tiles = gm.tileRes ? gm.tileRes() : std::vector<std::string>{};
  if (gui.Button("背景:" + _selectedTileRes)) {
    OpenPicker(*console, tiles, IndexOf(tiles, _selectedTileRes), "选背景",
               [this, tiles](int chosen) { _selectedTileRes = tiles[static_cast<std::size_t>(chosen)]; });
  }
  if (gui.Button("设定背景") && gm.resetMapRes) gm.resetMapRes(_selectedTileRes);
}

void ConsoleCommand::DrawSeatRow() {
  platform::GUI& gui = platform::GUI::Current();
  static const std::vector<std::string> seats = {"1", "2", "3", "4", "5"};
  // The index is a public field, so it is clamped to the five seats before use. The default 4
  // shows seat "5" and sends "herorest 5".
  const int seat = std::clamp(_heroResetIdx, 0, 4);
  if (gui.Button("英雄座次:" + seats[static_cast<std::size_t>(seat)]))
    detail_ConsoleCommand::OpenPicker(*console, seats, seat, "", [this](int chosen) { _heroResetIdx = chosen; });
  if (gui.Button("下阵")) SendCommand("herorest " + seats[static_cast<std::size_t>(seat)]);
}

void ConsoleCommand::DrawBattleRows(IGmBattle& battle) {
  platform::GUI& gui = platform::GUI::Current();
  const bool world = battle.HasWorld();
  // Every cheat but the level-up hides the console afterwards.
  const auto cheat = [&](const char* caption, const std::function<void()>& act, bool hide = true) {
    if (!gui.Button(caption)) return;
    // A click without a world performs no cheat, yet the console still hides when `hide` is set.
    if (world) act();
    if (hide) Hide();
  };
  gui.BeginHorizontal();
  cheat("一键胜利", [&] { battle.Win(); });
  cheat("一键死亡", [&] { battle.Die(); });
  cheat(
      "一键升级", [&] { battle.LevelUp(); }, false);
  gui.EndHorizontal();
  gui.BeginHorizontal();
  cheat("清除CD:0.5", [&] { battle.ClearCD(0.5f); });
  cheat("清除CD:1.5f", [&] { battle.ClearCD(1.5f); });
  cheat("清除CD:2.5f", [&] { battle.ClearCD(2.5f); });
  cheat("清除CD:5f", [&] { battle.ClearCD(5.0f); });
  cheat("特殊", [&] { battle.SpecialCheat(); });
  gui.EndHorizontal();
  gui.BeginHorizontal();
  cheat("关闭技能模型", [&] { battle.EnableSkillModel(false); });
  cheat("启用技能模型", [&] { battle.EnableSkillModel(true); });
  gui.EndHorizontal();

  // The button is tested first so that it is drawn even without a world; the reverse order would
  // make it vanish.
  if (!gui.Button("英雄技能选择") || !world) return;
  // Build id -> "<hero>-<skill>", in hero order, each build once.
  std::vector<std::int32_t> ids;
  std::vector<std::string> captions;
  for (const IGmBattle::Hero& hero : battle.Heroes()) {
    // Hero ids below 1 count as empty places and get no entries.
    if (hero.heroId < 1) continue;
    for (const GmSkillBuild& build : battle.SkillBuildsOf(hero.heroId)) {
      // A build listed under two heroes keeps the caption of the first. Skipping it here, before
      // either push, keeps both lists the same length.
      if (std::find(ids.begin(), ids.end(), build.ID) != ids.end()) continue;
      ids.push_back(build.ID);
      // The id in the caption tells builds apart when a name is empty, as in "Bob- (7)".
      captions.push_back(hero.name + "-" + battle.SkillName(build.ID) + " (" + std::to_string(build.ID) + ")");
    }
  }
  // The window may outlive this battle, so it keeps copies of the lists and asks the hook for the
  // battle again on each click. The null argument means that closing grants nothing.
  console->OpenSubWindow(
      [ids, captions](platform::GUIRect) {
        // Passing -1 on every pass leaves no entry selected, so the grid acts like a column of
        // buttons and the same build can be clicked again.
        const int clicked = platform::GUI::Current().SelectionGrid(-1, captions, 1);
        if (clicked >= 0 && GmServices::Get().battle) {
          if (IGmBattle* battle = GmServices::Get().battle()) GrantSkillBuild(*battle, ids[static_cast<std::size_t>(clicked)]);
        }
        return -1;
      },
      nullptr, "英雄技能选择");
}

void ConsoleCommand::GrantSkillBuild(IGmBattle& battle, std::int32_t id) {
  const std::optional<GmSkillBuild> build = battle.SkillBuild(id);
  // An unknown id ends here without a log line, unlike the rule checks below, where the first
  // broken rule logs one error and stops.
  if (!build) return;
  const std::int32_t heroId = build->SlotID;
  const std::int32_t slot = battle.GetSlotIndex(heroId);
  if (build->OutsideOnly != 0) {
    core::Log::Error("只能在外部使用");
    return;
  }
  if (battle.IsObsolete(id)) {
    core::Log::Error("该技能已被淘汰");
    return;
  }
  // Equality is enough: a count of 3 satisfies a required level of 3 but not one of 4.
  if (battle.GetSlotUpCount(slot) < build->HeroLevel) {
    core::Log::Error("英雄等级不足");
    return;
  }
  // Zero in Src1, Src2 or Cond means no such requirement, and short-circuiting then skips the
  // battle query. The three share one message, so the log does not say which failed.
  if ((build->Src1 != 0 && !battle.CheckCondition(slot, build->Src1, build->Lv1)) ||
      (build->Src2 != 0 && !battle.CheckCondition(slot, build->Src2, build->Lv2)) ||
      (build->Cond != 0 && !battle.CheckOtherCondition(slot, build->Cond, build->CondValue))) {
    core::Log::Error("前置技能条件不满足");
    return;
  }
  const std::int32_t slotStack = battle.GetSlotUpCount(slot);
  // A replacement is decided before the build's own level or a full slot is looked at. Build 5
  // replacing 4 is applied at level 1 with 4 as the replaced id.
  if (build->ReplaceID != 0) {
    battle.ApplyCard({id, GmSkillCardSource::ReplaceUp, build->ReplaceID, 1, build->MaxLevel, heroId, slotStack});
    return;
  }
  const std::int32_t level = battle.GetSkillLevel(slot, id);
  // A level below 1 means the skill is not held yet, and it needs a free place; a full slot
  // applies nothing and logs nothing.
  if (level < 1) {
    if (!battle.CheckSlotFull(slot)) battle.ApplyCard({id, GmSkillCardSource::Add, 0, 1, build->MaxLevel, heroId, slotStack});
  } else if (level < build->MaxLevel) {
    // The card carries the level to reach, not the step: from 2 of 3 it asks for 3. At the maximum
    // neither branch applies a card.
    battle.ApplyCard({id, GmSkillCardSource::LvUp, id, level + 1, build->MaxLevel, heroId, slotStack});
  }
}

void ConsoleCommand::OpenGmList() {
  gmScrollPos = {};
  // Each opening starts with one empty parameter per command. The drawing lambda indexes this
  // vector by command, so the sizes must match before the window is drawn.
  gmParams_.assign(GmCommands().size(), std::string());
  // The lambda keeps `this`, so the page has to outlive the sub-window.
  console->OpenSubWindow(
      [this](platform::GUIRect) {
        platform::GUI& gui = platform::GUI::Current();
        gmScrollPos = gui.BeginScrollView(gmScrollPos);
        for (std::size_t i = 0; i < GmCommands().size(); ++i) {
          const GmCommand& command = GmCommands()[i];
          gui.Label(std::string(command.caption) + " (" + command.key + ")");
          gmParams_[i] = gui.TextField(gmParams_[i]);
          if (gui.Button("执行", platform::GUILayoutOptions{0, 0, 150})) {
            // An empty parameter sends the bare key with no trailing space: "addse slot", against
            // "addse slot 3" when 3 is typed.
            const std::string line = gmParams_[i].empty() ? command.key : std::string(command.key) + " " + gmParams_[i];
            SendCommand(line);
            // The line is copied whether or not a connection was there to carry it.
            gui.systemCopyBuffer = line;
          }
          gui.Space(5);
        }
        gui.EndScrollView();
        return -1;
      },
      nullptr, "GM指令");
}

std::string ConsoleCommand::ResolutionReport() {
  namespace P = config::ClientParameterTable;
  const auto text = [](auto value) { return core::StringHelper::ConvertAnyToString(value); };
  std::string report = "UseRT : " + text(P::UseRTRender) + " CanUseRT：" + text(view::RenderHelper::CanUseRT()) + "\n";
  // The main camera is the one that renders the scene first (the render camera of the camera manager).
  const platform::Camera* main = view::CameraManager::Instance().RenderCamera();
  // A missing camera and a camera without a target texture are reported alike, as no render
  // texture.
  if (main != nullptr && main->TargetTexture()) {
    report += "RT大小 = " + std::to_string(main->TargetTexture()->Width()) + " x " +
              std::to_string(main->TargetTexture()->Height()) + " SampleRate:" + text(P::SampleRate) + "\n ";
  } else {
    report += "无RT SampleRate:" + text(P::SampleRate) + "\n";
  }
  report += "[DeviceSDK] screen " + std::to_string(sdk::DeviceSDKHelper::ScreenWidth()) + " x " +
            std::to_string(sdk::DeviceSDKHelper::ScreenHeight()) + "\n";
  report += "Res:" + std::to_string(sdk::DeviceSDKHelper::ResolutionWidth()) + "x" +
            std::to_string(sdk::DeviceSDKHelper::ResolutionHeight()) + " ";
  // Both ratios are printed with two decimals and no gap before the second label, for example
  // "ratio:1.00cur:0.75".
  report += core::CompositeFormat::Format("ratio:{0:F2}cur:{1:F2}\n", sdk::DeviceSDKHelper::RawPixelRatio(),
                                          sdk::DeviceSDKHelper::PixelRatio());
  report += "[Screen] " + std::to_string(platform::Screen::Width()) + " x " + std::to_string(platform::Screen::Height()) + "\n";
  return report;
}

}  // namespace game
