#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "net/ServerTime.h"
#include "net/SessionHooks.h"
#include "platform/tasks/CompletionSource.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/UnlockServices.h"

namespace unlock {
namespace {

using config::SystemUnlockID;

// A feature whose preparation the test holds, fails or lets through, and whose own red value it sets.
class ProbeSysFunc : public DefaultSysFunc {
 public:
  static inline platform::CompletionSource<bool>* gate = nullptr;
  static inline bool throwNext = false;
  int readyCalls = 0;
  bool red = false;
  bool recheck = false;
  bool closed = false;

  platform::Task<bool> WaitReady() override {
    ++readyCalls;
    if (throwNext) {
      throwNext = false;
      throw std::runtime_error("tables missing");
    }
    if (gate) co_return co_await gate->GetTask();
    co_return true;
  }
  bool RecheckLock() const override { return recheck; }
  bool CheckUnlock() override { return !closed && CheckUnlockBase(); }
  // Writes on a full refresh and when the value changes, as features do.
  void UpdateRedPoint(bool force) override {
    if (force || red != written_) SetRedDot(red, false);
    written_ = red;
  }

 private:
  bool written_ = false;
};

class ProbeActSysFunc : public DefaultSysFunc, public IActivitySysFunc {
 public:
  std::int32_t season = 0;
  void SetActParam(std::int32_t seasonId, std::int32_t, std::int32_t) override { season = seasonId; }
};

class ProbeButton : public ISystemFuncBtn {
 public:
  std::vector<std::string> calls;
  void Refresh() override { calls.push_back("refresh"); }
  void SetRedDot(bool v) override { calls.push_back(v ? "red:1" : "red:0"); }
  void SetSpcRedDot(bool v) override { calls.push_back(v ? "spc:1" : "spc:0"); }
  void SetName(const std::string& n) override { calls.push_back("name:" + n); }
  void FireAction() override { calls.push_back("fire"); }
  void Update() override { calls.push_back("update"); }
  int Count(const std::string& c) const { return static_cast<int>(std::count(calls.begin(), calls.end(), c)); }
};

class SysFuncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SysFuncHelper::ClearALL();
    SysFuncImplAttribute::Clear();
    UnlockServices::Reset();
    UnlockServices::Get().lastSection = [this] { return section_; };
    UnlockServices::Get().chapterChanged = [this] { return chapterChanged_; };
    player::SystemTipHelper::ShowTip = [this](const std::string& t) { tips_.push_back(t); };
    ProbeSysFunc::gate = nullptr;
    ProbeSysFunc::throwNext = false;
    player::LoadCsvText(config::SystemUnlockTable::Instance(),
                        "Name,Section,SeasonID,LockWay,LayoutGroup,NestedIDs,PlatformTags,SystemChat,Dialog,@Desc\n"
                        "string,int32,int32,LockWay,List<int32>,List<SystemUnlockID>,List<PlatformFlag>,string,string,string\n"
                        "name,section,seasonid,lockway,layoutgroup,nestedids,platformtags,systemchat,dialog,desc\n,,,,,,,,,\n"
                        "Mail,0,0,Lock,1,,All,Mail is open,,Mail locked\n"
                        "Quest,5,0,Lock,1,,All,Quests are open,FightTipDialog,Reach section 5\n"
                        "Shop,0,0,Lock,2,,All,,,\n"
                        "Rank,0,0,Lock,3,Shop,All,,,\n"
                        "Bag,0,3,HideThenLock,,,All,,,Season 3\n");
  }
  void TearDown() override {
    SysFuncHelper::ClearALL();
    SysFuncImplAttribute::Clear();
    UnlockServices::Reset();
    player::SystemTipHelper::ShowTip = nullptr;
    ProbeSysFunc::gate = nullptr;
    config::SystemUnlockTable::Instance().Unload();
  }
  // What the home node does each frame: every handler's step in registry order, then its end of frame.
  void HomeFrame() {
    const auto handlers = SysFuncHelper::List();
    for (const auto& h : handlers) h->Update();
    for (const auto& h : handlers) h->EndOfFrame();
    chapterChanged_ = false;
  }
  // The home node's start-up load: one handler per frame, marked after its frame.
  void StagedLoad() {
    for (const auto& h : SysFuncHelper::List()) {
      h->LoadConfig(true);
      HomeFrame();
      h->bootTryLoadedCfg = true;
    }
  }
  std::shared_ptr<DefaultSysFunc> Handler(SystemUnlockID id) { return SysFuncHelper::GetFuncImplt(id, 0); }

  player::PlayerTestBed bed_;
  std::int32_t section_ = 0;
  bool chapterChanged_ = false;
  std::vector<std::string> tips_;
};

TEST_F(SysFuncTest, StagedLoadThenTriggersOpenALockedFeature) {
  auto mail = Handler(SystemUnlockID::Mail);
  auto quest = Handler(SystemUnlockID::Quest);
  std::vector<std::string> changes;
  const auto onState = core::Delegate<void(const std::string&, bool)>::Bind(
      this, [&](const std::string& chat, bool open) { changes.push_back(chat + (open ? ":1" : ":0")); });
  DefaultSysFunc::OnSysFuncState().Add(onState);
  auto button = std::make_shared<ProbeButton>();
  quest->BindButton(button);

  StagedLoad();
  EXPECT_EQ(mail->ConfigLoadState(), CfgLoadState::Loaded);
  EXPECT_TRUE(mail->IsUnlock());
  EXPECT_TRUE(mail->IsUnopen());
  EXPECT_EQ(quest->ConfigLoadState(), CfgLoadState::None);  // locked: never loads
  EXPECT_FALSE(quest->IsUnlock());
  EXPECT_EQ(changes, std::vector<std::string>{"Mail is open:1"});
  EXPECT_EQ(button->Count("update"), 0);  // a locked handler never reaches its button's step

  // Locked after the start-up attempt: quiet frames and a level-up alone do not re-test it.
  section_ = 5;
  HomeFrame();
  EXPECT_EQ(quest->ConfigLoadState(), CfgLoadState::None);
  // The server clock's new hour re-tests it: it loads, and the next frame opens it.
  auto& clock = bed_.Agent().Get<net::ServerTime>();
  clock.SetServerTime(3599LL * 1'000'000'000LL);
  clock.SetServerTime(3600LL * 1'000'000'000LL);
  ASSERT_TRUE(clock.IsDirty(net::ServerTime::DirtyFlag::Hours));
  HomeFrame();
  EXPECT_EQ(quest->ConfigLoadState(), CfgLoadState::Loaded);
  EXPECT_FALSE(quest->IsUnlock());
  HomeFrame();
  EXPECT_TRUE(quest->IsUnlock());
  EXPECT_EQ(changes.back(), "Quests are open:1");
  EXPECT_GE(button->Count("refresh"), 1);
  EXPECT_GE(button->Count("update"), 1);
  DefaultSysFunc::OnSysFuncState().Remove(onState);
}

TEST_F(SysFuncTest, ChapterChangeAndTriggerRequestForceARefresh) {
  auto quest = Handler(SystemUnlockID::Quest);
  StagedLoad();
  section_ = 5;
  chapterChanged_ = true;
  HomeFrame();  // forced: the load starts and ends at once
  EXPECT_EQ(quest->ConfigLoadState(), CfgLoadState::Loaded);
  HomeFrame();
  EXPECT_TRUE(quest->IsUnlock());
  // A trigger request runs one full refresh: the button is refreshed once.
  auto button = std::make_shared<ProbeButton>();
  quest->BindButton(button);
  HomeFrame();
  HomeFrame();
  EXPECT_EQ(button->Count("refresh"), 1);
  EXPECT_EQ(button->Count("update"), 2);
}

TEST_F(SysFuncTest, OneLoadAtATimeAndAFailedLoadStartsOver) {
  SysFuncImplAttribute::Register<ProbeSysFunc>({SystemUnlockID::Mail, SystemUnlockID::Shop});
  platform::CompletionSource<bool> gate;
  ProbeSysFunc::gate = &gate;
  auto mail = std::dynamic_pointer_cast<ProbeSysFunc>(Handler(SystemUnlockID::Mail));
  ASSERT_TRUE(mail);
  mail->LoadConfig(true);
  EXPECT_EQ(mail->ConfigLoadState(), CfgLoadState::Loading);
  mail->LoadConfig(true);
  mail->RefreshState();
  mail->trigger = true;
  HomeFrame();
  EXPECT_EQ(mail->readyCalls, 1);
  gate.TrySetResult(true);
  EXPECT_EQ(mail->ConfigLoadState(), CfgLoadState::Loaded);
  EXPECT_TRUE(mail->trigger);
  ProbeSysFunc::gate = nullptr;

  core::LogCapture log;
  ProbeSysFunc::throwNext = true;
  auto shop = std::dynamic_pointer_cast<ProbeSysFunc>(Handler(SystemUnlockID::Shop));
  shop->LoadConfig(true);
  EXPECT_EQ(shop->ConfigLoadState(), CfgLoadState::None);
  EXPECT_FALSE(shop->trigger);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[SysFunc] Shop WaitReady failed: tables missing"));
  // Back at its start state, the handler loads again without being forced.
  shop->LoadConfig(false);
  EXPECT_EQ(shop->ConfigLoadState(), CfgLoadState::Loaded);
  EXPECT_EQ(shop->readyCalls, 2);
  // A loaded handler reloads only when forced.
  shop->LoadConfig(false);
  EXPECT_EQ(shop->readyCalls, 2);
}

// Frames with no home node stepping the handlers (a screen opened at the login screen): a load's
// mark is seen in one frame only, and a red value written there is recent for two frames.
TEST_F(SysFuncTest, AMarkLastsOneFrameWithoutTheHomeNode) {
  SysFuncImplAttribute::Register<ProbeSysFunc>({SystemUnlockID::Mail});
  platform::CompletionSource<bool> gate;
  ProbeSysFunc::gate = &gate;
  auto mail = Handler(SystemUnlockID::Mail);
  mail->LoadConfig(true);
  int marked = 0;
  bed_.WatchFrames([&] { marked += mail->IsDirty ? 1 : 0; });
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(marked, 0);
  gate.TrySetResult(true);
  ASSERT_TRUE(mail->IsConfigLoaded());
  bed_.Loop().StepFrames(4);
  EXPECT_EQ(marked, 1);
  EXPECT_FALSE(mail->IsDirty);

  mail->SetRedDot(true, false);
  bed_.Loop().StepFrames(1);
  EXPECT_TRUE(mail->RedPointDirty());
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(mail->RedPointDirty());
  bed_.StopWatching();
}

TEST_F(SysFuncTest, ClearingTheRegistryWhileALoadWaitsLeavesNothingDangling) {
  SysFuncImplAttribute::Register<ProbeSysFunc>({SystemUnlockID::Mail});
  platform::CompletionSource<bool> gate;
  ProbeSysFunc::gate = &gate;
  std::weak_ptr<DefaultSysFunc> old = Handler(SystemUnlockID::Mail);
  old.lock()->LoadConfig(true);
  SysFuncHelper::ClearALL();
  EXPECT_FALSE(old.expired());  // the running load keeps it
  gate.TrySetResult(true);
  EXPECT_TRUE(old.expired());
  auto fresh = Handler(SystemUnlockID::Mail);
  EXPECT_EQ(fresh->ConfigLoadState(), CfgLoadState::None);
}

TEST_F(SysFuncTest, ButtonsClicksAndRelocking) {
  SysFuncImplAttribute::Register<ProbeSysFunc>({SystemUnlockID::Mail});
  auto mail = std::dynamic_pointer_cast<ProbeSysFunc>(Handler(SystemUnlockID::Mail));
  auto quest = Handler(SystemUnlockID::Quest);
  StagedLoad();
  // Binding to a loaded, unlocked handler refreshes state, red values and button next frame.
  auto button = std::make_shared<ProbeButton>();
  mail->red = true;
  mail->BindButton(button);
  HomeFrame();
  EXPECT_EQ(button->calls.front(), "red:1");
  EXPECT_EQ(button->Count("refresh"), 1);
  EXPECT_TRUE(mail->RedPointValue());
  // Unbinding clears the old button's red dot; a button that went away counts as unbound.
  mail->BindButton(nullptr);
  EXPECT_EQ(button->calls.back(), "red:0");
  auto gone = std::make_shared<ProbeButton>();
  mail->BindButton(gone);
  gone.reset();
  HomeFrame();
  mail->FireAction();

  // A locked tap shows the row's text and is refused; an open one opens the row's dialog.
  EXPECT_FALSE(quest->OnClicked({}));
  EXPECT_EQ(tips_, std::vector<std::string>{"Reach section 5"});
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("FightTipDialog"));
  EXPECT_TRUE(mail->OnClicked({}));  // a row without a dialog: accepted, nothing opens
  section_ = 5;
  EXPECT_TRUE(quest->OnClicked({}));
  EXPECT_TRUE(ui::UIDialogManager::Instance().IsOpeningOrOpend("FightTipDialog"));
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return ui::UIDialogManager::Instance().GetDialog("FightTipDialog") != nullptr; }));
  section_ = 0;

  // A feature that closes again, re-tested every frame while unlocked.
  std::vector<bool> states;
  const auto onState =
      core::Delegate<void(const std::string&, bool)>::Bind(this, [&](const std::string&, bool open) { states.push_back(open); });
  DefaultSysFunc::OnSysFuncState().Add(onState);
  mail->recheck = true;
  mail->closed = true;
  HomeFrame();
  EXPECT_EQ(states, std::vector<bool>{false});
  EXPECT_FALSE(mail->IsUnlock());
  EXPECT_FALSE(mail->RDValueSelf);  // its red-dot step is not reached while locked
  EXPECT_TRUE(mail->IsUnopen());
  DefaultSysFunc::OnSysFuncState().Remove(onState);
}

TEST_F(SysFuncTest, HideThenLockFollowsTheSeasonOnly) {
  auto bag = Handler(SystemUnlockID::Bag);
  auto mail = Handler(SystemUnlockID::Mail);
  EXPECT_TRUE(bag->IsHide());    // season 3 row, player in season 1
  EXPECT_FALSE(mail->IsHide());  // Lock rows show their locked look
  // From the row's season on it shows, also while the handler is not (yet) unlocked: its locked look.
  struct SeasonPlayer : net::ISessionPlayer {
    pbproto::PlayerInfo info;
    const pbproto::PlayerInfo* Info() override { return &info; }
  };
  auto player = std::make_shared<SeasonPlayer>();
  net::SessionHooks::SetPlayer(player);
  for (const auto& [season, hidden] : {std::pair{2, true}, std::pair{3, false}, std::pair{9, false}}) {
    player->info.seasonID = season;
    EXPECT_FALSE(bag->IsUnlock()) << season;
    EXPECT_EQ(bag->IsHide(), hidden) << season;
  }
  net::SessionHooks::SetPlayer(nullptr);
}

TEST_F(SysFuncTest, RegistryKeepsOneHandlerPerKey) {
  auto a = SysFuncHelper::GetFuncImplt(std::string_view("Mail"));
  auto b = SysFuncHelper::GetFuncImplt(SystemUnlockID::Mail, 0);
  EXPECT_EQ(a, b);
  EXPECT_EQ(SysFuncHelper::List().size(), 1u);
  // Ids and names without a row, and no current season: null, and no handler is made.
  EXPECT_EQ(SysFuncHelper::GetFuncImplt(SystemUnlockID::Camp, 0), nullptr);
  EXPECT_EQ(SysFuncHelper::GetFuncImplt(std::string_view("NoSuchRow")), nullptr);
  EXPECT_EQ(SysFuncHelper::GetFuncImplt(SystemUnlockID::Camp, 7), nullptr);
  EXPECT_EQ(SysFuncHelper::List().size(), 1u);
  EXPECT_FALSE(SysFuncHelper::GetRedpointValue(SystemUnlockID::Camp, 0));
  EXPECT_FALSE(SysFuncHelper::CheckRedpointTrigger(SystemUnlockID::Camp));
  SysFuncHelper::FireClick(SystemUnlockID::Camp);

  // One activity entry row in two seasons: two handlers sharing one made row.
  SysFuncImplAttribute::Register<ProbeActSysFunc>({SystemUnlockID::Draw});
  config::ActivitySystemUnlock entry;
  entry.Name = "Draw";
  auto s12 = std::dynamic_pointer_cast<ProbeActSysFunc>(SysFuncHelper::GetFuncImplt(entry, 12));
  auto s13 = std::dynamic_pointer_cast<ProbeActSysFunc>(SysFuncHelper::GetFuncImplt(entry, 13));
  ASSERT_TRUE(s12 && s13);
  EXPECT_NE(s12, s13);
  EXPECT_EQ(s12->Config(), s13->Config());
  EXPECT_EQ(s12->season, 12);
  EXPECT_EQ(SysFuncHelper::Find("Draw12"), s12.get());
  EXPECT_EQ(SysFuncHelper::GetFuncImplt(entry, 12), s12);
  EXPECT_EQ(SysFuncHelper::List().size(), 3u);

  SysFuncHelper::ClearALL();
  EXPECT_TRUE(SysFuncHelper::List().empty());
  auto again = SysFuncHelper::GetFuncImplt(SystemUnlockID::Mail, 0);
  EXPECT_NE(again, a);
  EXPECT_EQ(again->ConfigLoadState(), CfgLoadState::None);
}

TEST_F(SysFuncTest, RedPointQueriesByIdGroupAndNesting) {
  SysFuncImplAttribute::Register<ProbeSysFunc>({SystemUnlockID::Shop, SystemUnlockID::Mail});
  SysFuncImplAttribute::Register<ProbeActSysFunc>({SystemUnlockID::Draw});
  auto mail = std::dynamic_pointer_cast<ProbeSysFunc>(Handler(SystemUnlockID::Mail));  // group 1
  auto rank = Handler(SystemUnlockID::Rank);                                           // nests Shop
  auto shop = std::dynamic_pointer_cast<ProbeSysFunc>(Handler(SystemUnlockID::Shop));  // group 2
  config::ActivitySystemUnlock entry;
  entry.Name = "Draw";
  entry.LayoutGroup = {2};
  auto draw = SysFuncHelper::GetFuncImplt(entry, 12);
  StagedLoad();
  HomeFrame();
  HomeFrame();
  HomeFrame();
  EXPECT_FALSE(SysFuncHelper::CheckRedpointTrigger(SystemUnlockID::Shop));
  EXPECT_FALSE(SysFuncHelper::GetGroupRedpointValue({1, 2}));
  EXPECT_FALSE(SysFuncHelper::CheckGroupRedpointTrigger(std::initializer_list<std::int32_t>{}));

  // The nested value climbs to the parent in the frame of the change or the next.
  shop->red = true;
  HomeFrame();
  EXPECT_TRUE(shop->RedPointValue());
  const SystemUnlockID ids[] = {SystemUnlockID::Mail, SystemUnlockID::Shop};
  EXPECT_TRUE(SysFuncHelper::CheckRedpointTrigger(ids));
  EXPECT_FALSE(rank->RDValueChild);  // Rank steps before Shop: it sees the change next frame
  HomeFrame();
  EXPECT_TRUE(rank->RDValueChild);
  EXPECT_TRUE(SysFuncHelper::GetRedpointValue(SystemUnlockID::Rank, 0));
  EXPECT_TRUE(SysFuncHelper::GetRedpointValue(ids, 0));
  EXPECT_TRUE(SysFuncHelper::GetGroupRedpointValue({2}));
  EXPECT_FALSE(SysFuncHelper::GetGroupRedpointValue({1}));
  // Written values stay "recent" for two frames of quiet, then the trigger falls.
  for (const auto& h : SysFuncHelper::List()) h->EndOfFrame();
  for (const auto& h : SysFuncHelper::List()) h->EndOfFrame();
  EXPECT_FALSE(SysFuncHelper::CheckGroupRedpointTrigger({2}));
  shop->red = false;
  HomeFrame();
  HomeFrame();
  EXPECT_FALSE(rank->RDValueChild);

  // An activity handler's red dot never counts in a group value, but its fresh write does trigger.
  draw->SetRedDot(true, false);
  EXPECT_TRUE(draw->RedPointValue());
  EXPECT_FALSE(SysFuncHelper::GetGroupRedpointValue({2}));
  EXPECT_TRUE(SysFuncHelper::CheckGroupRedpointTrigger({2}));
  mail->red = true;
  HomeFrame();
  EXPECT_TRUE(SysFuncHelper::GetGroupRedpointValue({3, 1}));
}

// A reload of the table frees the rows the handlers were made with: each handler is pointed at
// the row of its name in the new load (none when the row is gone), and a later look-up with the
// new row keeps the handler and its row in step.
TEST_F(SysFuncTest, AReloadOfTheTablePointsTheHandlersAtTheNewRows) {
  auto mail = Handler(SystemUnlockID::Mail);
  auto bag = Handler(SystemUnlockID::Bag);
  ASSERT_TRUE(mail && bag);
  ASSERT_EQ(mail->Config(), config::SystemUnlockTable::Instance().Get(SystemUnlockID::Mail));
  std::string text =
      "Name,Section,SeasonID,LockWay,LayoutGroup,NestedIDs,PlatformTags,SystemChat,Dialog,@Desc\n"
      "string,int32,int32,LockWay,List<int32>,List<SystemUnlockID>,List<PlatformFlag>,string,string,string\n"
      "name,section,seasonid,lockway,layoutgroup,nestedids,platformtags,systemchat,dialog,desc\n,,,,,,,,,\n";
  // More rows than before, so the table's storage moves while it loads.
  for (int i = 0; i < 40; ++i) text += "Extra" + std::to_string(i) + ",0,0,Lock,,,All,,,\n";
  text += "Mail,7,0,Lock,1,,All,Mail is open,,Mail locked\n";
  player::LoadCsvText(config::SystemUnlockTable::Instance(), text);
  const config::SystemUnlock* row = config::SystemUnlockTable::Instance().Get(SystemUnlockID::Mail);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(mail->Config(), row);
  EXPECT_EQ(mail->Config()->Section, 7);
  EXPECT_EQ(bag->Config(), nullptr);  // its row is gone
  section_ = 3;
  mail->LoadConfig(true);  // reads the new row: section 7 is not reached
  HomeFrame();
  EXPECT_FALSE(mail->GetIsUnlock());
  EXPECT_EQ(SysFuncHelper::GetFuncImplt(row), mail);
  EXPECT_EQ(mail->Config(), row);
}

// An activity entry's handler made from its season's entry row looks that row up again on each
// use: a tap after a reload of the season's entries reads the new load's row, and an entry the
// reload took away leaves the handler without a row (the tap shows and opens nothing).
TEST_F(SysFuncTest, AnActivityEntrysHandlerReadsAReloadOfItsSeasonsEntries) {
  player::LoadCsvText(config::ActivitySeasonTable::Instance(),
                      "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n12,7,3\n");
  const config::ActivitySeason* season = config::ActivitySeasonTable::Instance().Get(12);
  ASSERT_TRUE(season && season->ActivitySystemUnlockTable());
  config::ActivitySystemUnlockTable& entries = *season->ActivitySystemUnlockTable();
  const std::string header = "Name,Section,Desc,Dialog\nstring,int32,string,string\na,b,c,d\n,,,\n";
  player::LoadCsvText(entries, header + "Draw,5,Reach section 5,FightTipDialog\n");
  ASSERT_NE(entries.Get("Draw"), nullptr);
  auto draw = SysFuncHelper::GetFuncImplt(*entries.Get("Draw"), 12);
  ASSERT_TRUE(draw && draw->Config());
  player::LoadCsvText(entries, header + "Draw,5,Reach section 9,FightTipDialog\n");
  EXPECT_EQ(draw->Config(), &entries.Get("Draw")->Unlock());
  EXPECT_FALSE(draw->OnClicked({}));
  EXPECT_EQ(tips_, std::vector<std::string>{"Reach section 9"}) << "the new load's text";
  player::LoadCsvText(entries, header + "Other,0,,\n");
  EXPECT_EQ(draw->Config(), nullptr);
  draw->OnClicked({});
  EXPECT_EQ(tips_.size(), 1u);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("FightTipDialog"));
  SysFuncHelper::ClearALL();
  config::ActivitySeasonTable::Instance().Unload();
}

}  // namespace
}  // namespace unlock
