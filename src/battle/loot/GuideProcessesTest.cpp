// The tutorial units: the hero's entrance with its pause, the speech bubble and the companion panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleDisplay.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessManager.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/loot/GuideProcesses.h"
#include "battle/loot/ProcessScreenServices.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/units/HeroHelper.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/NpcHelper.h"
#include "platform/engine/SortingLayer.h"
#include "platform/engine/testing/TestPlayer.h"
#include "view/model/SortLayerHelper.h"

namespace battle {
namespace {

// Neither id has meaning outside the fixture, which adds a row for each of them to the test
// tables.
constexpr std::int32_t kGuideNpc = 9300;
constexpr std::int32_t kOtherPet = 9301;
// Differs from the test view's own layer, 3, and from Default, 0, so a check can tell a model
// raised to EffectTop from one that was put back.
constexpr int kEffectTopLayer = 9;

// A guide unit's model: visibility, animations and render layer as told.
class GuideTestView final : public IModelObject, public IUnitModelView {
 public:
  const std::string& Res() const override { return res_; }
  std::int32_t ID() const override { return 2; }
  std::int32_t Tag() const override { return 0; }
  void SetTag(std::int32_t) override {}
  IModelObjectFactory* Factory() const override { return nullptr; }
  void SetPosition(platform::Vector3 p) override { pos = p; }
  void SetScale(platform::Vector3) override {}
  void SetRotationZ(float) override {}
  void SetVisible(bool v) override { visible = v; }
  bool HasSpriteBody() const override { return true; }
  bool HasAction(std::string_view) const override { return true; }
  void PlayAnim(std::string_view name, bool loop, AniMode mode) override {
    // A looping or unforced animation leaves no trace here, so comparing `forced` with {"enter"}
    // checks the entrance without being upset by a loop played around it.
    if (!loop && mode == AniMode::Force) forced.emplace_back(name);
  }
  void SetFlipX(bool) override {}
  void PlayHit(std::int32_t, std::string_view) override {}
  void SetActiveID(std::int32_t) override {}
  float Duration() const override { return 0; }
  std::int32_t CustomLayerID() const override { return layer; }
  void SetCustomLayerID(std::int32_t id) override { layer = id; }

  platform::Vector3 pos;
  bool visible = true;
  std::vector<std::string> forced;
  // Stands for the layer a model has before an entrance; the first test expects it again at the
  // end.
  std::int32_t layer = 3;

 private:
  std::string res_ = "guide_hero";
};

class GuideProcessesTest : public ::testing::Test {
 protected:
  // The layers are set before the cache is cleared, so that a lookup cached by an earlier test
  // cannot answer for this one. The world is built last, once the tables, processes and screen
  // callbacks it works with are in place.
  GuideProcessesTest() {
    platform::SortingLayer::SetLayers({{"Default", 0}, {"EffectTop", kEffectTopLayer}});
    view::SortLayerHelper::ClearCache();
    config::Npc pet;
    pet.ID = kOtherPet;
    pet.TagList = {config::UnitTag::Pet};
    // Copying the row keeps the Pet tag; AddGuide looks for both kinds of unit in petList.
    config::Npc guide = pet;
    guide.ID = kGuideNpc;
    guide.Name = "Archer";
    builder_.Tables().Add(pet).Add(guide);
    builder_.Tables().AddSystemTip("GuideArcher", "The archer joins you!");
    builder_.Processes(ProcessRegistry::Installed());
    // The flag is read at each call, so a test can close the dialog long after the world was
    // built.
    screens_->IsBattleDialogOpen = [this](BattleWorld&) { return dialogOpen; };
    screens_->LoadGuideHeroAppearPanel = [this](BattleWorld& w) {
      // Keeps the message as it stands at the moment of loading, which proves that guideMsg is
      // filled in before the panel is asked for. The returned flag plays the part of a loader that
      // can or cannot show the panel.
      panelShown = w.guideMsg;
      return hasLoader;
    };
    screens_->SetUIVisible = [this](BattleWorld&, bool v) { ui.push_back(v); };
    h_ = builder_.Build();
  }
  ~GuideProcessesTest() override {
    // The layers are process-wide, so they and the cache are put back for the tests that follow.
    platform::SortingLayer::SetLayers({{"Default", 0}});
    view::SortLayerHelper::ClearCache();
  }

  BattleWorld& World() { return *h_.world; }
  // A pet made from `npcId` and run by process `process` with `param`; its model is a test view.
  NpcEntity& AddGuide(std::int32_t npcId, const std::string& process, const std::string& param) {
    NpcHelper::CreateNpc(World(), npcId, {0, 0, 0}, {0, -1, 0}, 0);
    // The new unit is taken from the end of the list, so creation has to append to petList for the
    // ids used here.
    NpcEntity& npc = World().petList.Ref(World().petList.Count() - 1);
    // Changing a copy of the row keeps `param` to this unit; the table still holds the plain row
    // for the next call. The id must be in the tables, as the result is dereferenced unchecked.
    config::Npc row = *World().Tables().GetNpc(npcId);
    row.CanvasParam = param;
    npc.process = World().processManager->Get<NpcProcess>(process);
    // Has to follow the change of CanvasParam, since the config is made from this row, and to come
    // before a test calls OnStart.
    npc.process->GenConfigBlackboard(npc, row);
    // Units made here share one view, so a test that must tell two of them apart gives one its
    // own.
    npc.actor.model.SetObj(view_);
    return npc;
  }
  void RunFor(double seconds) {
    // The small slack absorbs rounding in the sum of 0.05 steps: RunFor(0.1) runs the frames at 0
    // and 0.05 and no third one.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) player_.Step(0.05);
  }

  // Declared first and so destroyed last: the frame loop is still there while the world and its
  // processes go.
  platform::TestPlayer player_;
  ScopedProcessScreenServices screens_;
  testkit::BattleWorldBuilder builder_;
  testkit::BattleHarness h_;
  std::shared_ptr<GuideTestView> view_ = std::make_shared<GuideTestView>();
  bool dialogOpen = true;
  bool hasLoader = true;
  std::shared_ptr<GuideHeroAppearMsg> panelShown;
  std::vector<bool> ui;
};

TEST_F(GuideProcessesTest, TheEntrancePausesUntilThePanelClosesThenPlaysAndPlacesTheHero) {
  // Puts another pet in slot 0, so a message that pointed at the first pet instead of the guide
  // would fail the uid check.
  AddGuide(kOtherPet, "GuideHeroTalk", "{}");
  NpcEntity& guide =
      AddGuide(kGuideNpc, "GuideHeroAppear",
               R"({"heroSeatID": 2, "heroIcon": "icon_archer", "desc": "GuideArcher", "action": "enter", "actionTime": 1.0,
          "customPos": {"x": 3, "y": -12}, "solo": true})");
  const UID uid = guide.uid;
  guide.process->OnStart(guide);
  EXPECT_EQ(World().pauseCount, 1);
  ASSERT_TRUE(World().guideMsg);
  const GuideHeroAppearMsg& msg = *World().guideMsg;
  EXPECT_EQ(panelShown, World().guideMsg);
  EXPECT_EQ(msg.title, "Archer");
  EXPECT_EQ(msg.desc, "The archer joins you!");
  EXPECT_EQ(msg.icon, "icon_archer");
  EXPECT_EQ(msg.action, "enter");
  EXPECT_FLOAT_EQ(msg.actionTime, 1.0f);
  EXPECT_EQ(msg.pos, platform::Vector2(3, -12));
  EXPECT_EQ(msg.npcUid, uid) << "the guide unit itself, by uid";
  EXPECT_FALSE(view_->visible);

  // Twice the actionTime of 1.0: a timer started by OnStart instead of by the close would have
  // ended the pause by now.
  RunFor(2);
  EXPECT_EQ(World().pauseCount, 1) << "paused until the panel is closed";
  World().guideMsg->OnClose(World());
  EXPECT_TRUE(view_->visible);
  EXPECT_EQ(view_->forced, std::vector<std::string>{"enter"});
  // Because the param says solo, the UI is hidden for the entrance and shown again when it ends.
  EXPECT_EQ(ui, std::vector<bool>{false});
  EXPECT_EQ(view_->layer, kEffectTopLayer);
  // Counted from the close, 0.9 stops short of the actionTime of 1.0, and the next 0.2 brings it
  // to 1.1.
  RunFor(0.9);
  EXPECT_EQ(World().pauseCount, 1) << "the entrance is still playing";
  RunFor(0.2);
  EXPECT_EQ(World().pauseCount, 0);
  EXPECT_EQ(World().GetEntity<NpcEntity>(uid).actor.body.pos, platform::Vector3(3, -12, 0));
  EXPECT_EQ(ui, (std::vector<bool>{false, true}));
  EXPECT_EQ(view_->layer, 3) << "the model's own layer comes back";
}

TEST_F(GuideProcessesTest, AnEntranceWithNoPanelToShowPlaysAtOnceAndTheBattleGoesOn) {
  struct Case {
    const char* name;
    bool dialogOpen;
    bool hasLoader;
  };
  // One missing half is enough to skip the panel, so each case takes away just one. OnClose is not
  // called here: the entrance has to start within OnStart.
  for (const Case c : {Case{"no battle dialog", false, true}, Case{"no hero-appear loader", true, false}}) {
    SCOPED_TRACE(c.name);
    h_ = builder_.Build();
    dialogOpen = c.dialogOpen;
    hasLoader = c.hasLoader;
    // The view outlives the rebuilt world, so the first case's "enter" has to be dropped.
    view_->forced.clear();
    NpcEntity& guide = AddGuide(kGuideNpc, "GuideHeroAppear",
                                R"({"heroSeatID": 2, "desc": "plain words", "action": "enter", "actionTime": 0.5})");
    const UID uid = guide.uid;
    guide.process->OnStart(guide);
    EXPECT_EQ(World().guideMsg->desc, "plain words") << "no tip of that key: the text itself";
    EXPECT_EQ(World().guideMsg->pos, HeroHelper::GetHeroPos(World(), 2)) << "no custom place: the seat's";
    EXPECT_EQ(view_->forced, std::vector<std::string>{"enter"});
    EXPECT_TRUE(view_->visible);
    RunFor(0.6);
    EXPECT_EQ(World().pauseCount, 0);
    const platform::Vector2 seat = HeroHelper::GetHeroPos(World(), 2);
    EXPECT_EQ(World().GetEntity<NpcEntity>(uid).actor.body.pos, platform::Vector3(seat.x, seat.y, 0));
    EXPECT_TRUE(ui.empty()) << "not solo: the UI stays";
  }
}

TEST_F(GuideProcessesTest, EntrancesWithoutTheirUnitRowOrBattleDoNothingHarmful) {
  // An Npc row that is missing: nothing, not even the pause.
  NpcEntity ghost;
  ghost.npcId = 424242;
  // The ghost has no config or blackboard either, so the process must give up on the missing row
  // before it needs them.
  World().processManager->Get<NpcProcess>("GuideHeroAppear")->OnStart(ghost);
  EXPECT_EQ(World().pauseCount, 0);
  EXPECT_FALSE(World().guideMsg);

  // The guide unit left the pet list before the panel closed: the battle still goes on.
  NpcEntity& guide = AddGuide(kGuideNpc, "GuideHeroAppear", R"({"actionTime": 0.5})");
  guide.process->OnStart(guide);
  // `guide` refers to the slot just removed and must not be used from here on.
  World().petList.RemoveAt(World().petList.Count() - 1);
  view_->forced.clear();
  World().guideMsg->OnClose(World());
  // No frame has run since the close, so the pause is given back at once and not after the
  // actionTime of 0.5.
  EXPECT_EQ(World().pauseCount, 0);
  EXPECT_TRUE(view_->forced.empty()) << "no other unit plays the entrance";

  // The battle ends while the entrance plays: the delayed step finds nothing to do.
  h_ = builder_.Build();
  NpcEntity& next = AddGuide(kGuideNpc, "GuideHeroAppear", R"({"actionTime": 0.5})");
  next.process->OnStart(next);
  World().guideMsg->OnClose(World());
  // Destroys the world with the 0.5 second wait pending. There is nothing left to compare: the
  // test passes if running beyond that moment touches none of it.
  h_.world.reset();
  RunFor(1);
}

TEST_F(GuideProcessesTest, ThePetListMovingWhileTheCardIsUpStillPlaysTheGuideUnitsEntrance) {
  // A pet before the guide leaves the list while the card is up: the guide's slot moves down.
  AddGuide(kOtherPet, "GuideHeroTalk", "{}");
  auto otherView = std::make_shared<GuideTestView>();
  // Replaces the shared view, so that an entrance played on the wrong pet shows up in otherView.
  World().petList.Ref(0).actor.model.SetObj(otherView);
  NpcEntity& guide = AddGuide(kGuideNpc, "GuideHeroAppear", R"({"action": "enter", "customPos": {"x": 2, "y": -9}})");
  const UID uid = guide.uid;
  guide.process->OnStart(guide);
  // From here the guide is found by uid, because `guide` still refers to its former slot.
  World().petList.RemoveAt(0);
  ASSERT_EQ(World().petList.Count(), 1);
  World().guideMsg->OnClose(World());
  EXPECT_EQ(view_->forced, std::vector<std::string>{"enter"});
  EXPECT_TRUE(otherView->forced.empty());
  // The param gives no actionTime, and two frames are enough for the entrance to end.
  RunFor(0.1);
  EXPECT_EQ(World().pauseCount, 0);
  EXPECT_EQ(World().GetEntity<NpcEntity>(uid).actor.body.pos, platform::Vector3(2, -9, 0));
}

TEST_F(GuideProcessesTest, TheBubbleStandsBesideItsSeatsHeroAndTheCompanionPanelGetsItsTimes) {
  struct Talk {
    bool left;
    std::string desc;
    platform::Vector2 pos;
    float dura;
  };
  std::vector<Talk> talks;
  screens_->ShowHeroTalkTip = [&](BattleWorld&, bool left, const std::string& desc, platform::Vector2 pos, float dura) {
    talks.push_back({left, desc, pos, dura});
  };
  // Seats 2 and 4 fall on different sides, which covers both values of `left`.
  for (std::int32_t seat : {2, 4}) {
    NpcEntity& npc = AddGuide(kOtherPet, "GuideHeroTalk",
                              R"({"dura": 2.5, "heroSeatID": )" + std::to_string(seat) +
                                  R"(, "offsetX": 1, "offsetY": -0.5, "desc": "Hold the wall!"})");
    npc.process->OnStart(npc);
  }
  dialogOpen = false;
  // Would be a third entry in `talks` if the closed dialog did not hold it back.
  NpcEntity& unseen = AddGuide(kOtherPet, "GuideHeroTalk", R"({"heroSeatID": 2})");
  unseen.process->OnStart(unseen);
  ASSERT_EQ(talks.size(), 2u) << "no bubble without the battle dialog";
  const platform::Vector2 seat4 = HeroHelper::GetHeroPos(World(), 4);
  EXPECT_FALSE(talks[0].left);
  EXPECT_TRUE(talks[1].left) << "seat 4 speaks from the left";
  EXPECT_EQ(talks[1].desc, "Hold the wall!");
  // The offsets are added to the seat's position: x + 1 and y + (-0.5).
  EXPECT_EQ(talks[1].pos, platform::Vector2(seat4.x + 1, seat4.y - 0.5f));
  EXPECT_FLOAT_EQ(talks[1].dura, 2.5f);

  std::vector<std::pair<float, float>> kun;
  screens_->LoadGuideKunPanel = [&](BattleWorld&, float time, float flyTime) {
    kun.emplace_back(time, flyTime);
    return true;
  };
  // The empty param shows the defaults, time 3 and flyTime 1; the second one overrides both.
  for (const char* param : {"{}", R"({"time": 5, "flyTime": 0.25})"}) {
    NpcEntity& npc = AddGuide(kOtherPet, "GuideOpenKunUI", param);
    npc.process->OnStart(npc);
  }
  EXPECT_EQ(kun, (std::vector<std::pair<float, float>>{{3.0f, 1.0f}, {5.0f, 0.25f}}));
}

}  // namespace
}  // namespace battle
