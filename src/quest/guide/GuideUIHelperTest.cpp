#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/scene/SLBInputSystem.h"
#include "core/GameAgent.h"
#include "data/params/QuestGuide.h"
#include "hero/data/HeroData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "player/UserLocalStorageHelper.h"
#include "quest/guide/GuideUIData.h"
#include "quest/guide/GuideUIHelper.h"
#include "quest/testing/GuideTestBed.h"
#include "ui/UIHelper.h"
#include "view/scene/CameraManager.h"

namespace quest {
namespace {

using ::testing::ElementsAre;

GuideUIData& Node() { return *GuideUIHelper::Data(); }

std::string Stored() { return player::UserLocalStorageHelper::GetString(config::ClientParameterTable::GuidePref, ""); }

TEST(GuideRunnerTest, EachStepWaitsForItsDialogOnTopAndIsStoredOnTheServerWhenTapped) {
  GuideTestBed bed;
  ASSERT_TRUE(bed.LogInToHome());
  GuideUIHelper::SetGuideGroup(1);
  EXPECT_EQ(Node().curGuideGroup, 1);
  EXPECT_EQ(Node().curGuideId, 101);
  // The step's dialog is not open: nothing is shown yet.
  bed.StepFrames(5);
  EXPECT_EQ(bed.Overlay(), nullptr);

  auto dialog = bed.OpenTarget();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Overlay() && bed.Overlay()->assigned; }));
  auto overlay = bed.Overlay();
  EXPECT_EQ(overlay->target.lock().get(), dialog->_btn);
  EXPECT_EQ(overlay->strong, 1);
  EXPECT_EQ(overlay->strongType, 1);
  EXPECT_EQ(overlay->text, "Tap the button");
  EXPECT_FLOAT_EQ(overlay->transparency, 0.5f);

  overlay->Tap();
  ASSERT_TRUE(bed.WaitGuideSets(1));
  EXPECT_EQ(Node().curGuideId, 102);
  ASSERT_TRUE(bed.StepUntil([&] { return overlay->assigned; }));
  EXPECT_EQ(overlay->textKind, 2);
  EXPECT_THAT(overlay->textPos, ElementsAre(10.0f, 20.0f));
  // The server's echo of the first step lands in the record.
  ASSERT_TRUE(bed.StepUntil([&] { return Node().data.contains(1) && Node().data.at(1) == 101; }));

  overlay->Tap();
  ASSERT_TRUE(bed.WaitGuideSets(2));
  const auto sets = bed.GuideSets();
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].subType, 1);
  EXPECT_EQ(sets[0].value, 101u);
  EXPECT_EQ(sets[1].value, 102u);
  EXPECT_THAT(bed.GuideLogs(), ElementsAre(101, 102));
  EXPECT_EQ(Node().curGuideGroup, 0);
  EXPECT_EQ(Node().curGuideId, 0);
  EXPECT_FALSE(Node().guideIdList.has_value());
  ASSERT_TRUE(bed.StepUntil([&] { return Node().data.at(1) == 102; }));
  EXPECT_EQ(Stored(), "[1]");

  // A once-only group that was started is not started again by SetGuideGroup, but by SetGuide.
  GuideUIHelper::SetGuideGroup(1);
  EXPECT_EQ(Node().curGuideGroup, 0);
  GuideUIHelper::SetGuide(1);
  EXPECT_EQ(Node().curGuideGroup, 1);
  EXPECT_EQ(Node().curGuideId, 101);
}

TEST(GuideRunnerTest, StartRulesCurrentGroupAndStrongSteps) {
  GuideTestBed bed;
  ASSERT_TRUE(bed.LogInToHome());
  GuideUIHelper::SetGuideGroup(2);
  ASSERT_EQ(Node().curGuideId, 201);
  // The current group is not started again.
  Node().curGuideId = 0;
  GuideUIHelper::SetGuideGroup(2);
  EXPECT_EQ(Node().curGuideId, 0);

  // A strong step in progress gives way only to a group whose first step is strong.
  GuideUIHelper::SetGuide(4);
  ASSERT_EQ(Node().curGuideId, 401);
  GuideUIHelper::SetGuide(2);
  EXPECT_EQ(Node().curGuideGroup, 4);
  GuideUIHelper::SetGuide(1);
  EXPECT_EQ(Node().curGuideGroup, 1);
  EXPECT_EQ(Node().curGuideId, 101);

  // A group whose steps are all dropped stays current without a step, and nothing shows.
  GuideUIHelper::ResetGuide();
  GuideUIHelper::SetGuide(3);
  EXPECT_EQ(Node().curGuideGroup, 3);
  EXPECT_EQ(Node().curGuideId, 0);
  EXPECT_FALSE(Node().guideIdList.has_value());
  EXPECT_TRUE(GuideUIHelper::IsGuiding(3));
  bed.OpenTarget();
  bed.StepFrames(5);
  EXPECT_EQ(bed.Overlay(), nullptr);

  // A group without rows changes nothing.
  GuideUIHelper::SetGuide(77);
  EXPECT_EQ(Node().curGuideGroup, 3);
}

TEST(GuideRunnerTest, TheStepFilterKeepsStepsThePlayerIsNotPast) {
  GuideTestBed bed;
  ASSERT_TRUE(bed.LogInToHome());
  // No hero reaches level 99; steps of level or grade kinds without a Param are dropped.
  EXPECT_THAT(GuideUIHelper::GetConditionList({301, 302, 1001, 201, 4242}), ElementsAre(1001, 201));
}

TEST(GuideRunnerTest, PathsResolveTheirPlaceholderHomeTabAndIndexSegments) {
  GuideTestBed bed;
  ASSERT_TRUE(bed.LogInToHome());
  auto& heroes = bed.Agent().Get<hero::HeroData>();
  heroes.heroList.clear();
  EXPECT_EQ(GuideUIHelper::ReplaceText("HeroFightMax"), "list/#0/roleItem");
  auto seat = [&](std::int32_t s, std::int64_t force) {
    auto h = std::make_shared<pbproto::HeroInfo>();
    h->Seat = s;
    h->Force = force;
    heroes.heroList.push_back(h);
  };
  seat(1, 100);
  seat(3, 500);
  seat(2, 500);
  EXPECT_EQ(GuideUIHelper::ReplaceText("HeroFightMax"), "list/#2/roleItem");
  EXPECT_EQ(GuideUIHelper::ReplaceText("list/btn"), "list/btn");
  heroes.heroList.clear();

  // "HomeTab/" paths are looked up in the home tab bar.
  GuideUIHelper::SetGuide(7);
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Overlay() && bed.Overlay()->assigned; }));
  auto bar = bed.Home().TabBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bed.Overlay()->target.lock().get(), GuideUIHelper::FindByPath(bar->Content.get(), "tab/mainBtn"));
  bed.Overlay()->Tap();

  // "#n" picks the child at index n; the step opening the dialog passes its argument.
  GuideUIHelper::SetGuide(6);
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Overlay()->assigned; }));
  auto dialog = bed.Home().Dialog<GuideTestDialog>("GuideTestDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->arg, "hello");
  EXPECT_EQ(bed.Overlay()->target.lock().get(), GuideUIHelper::FindByPath(dialog->_list, "#1/roleItem"));
  // The tab step and the opening step are stored as they finish.
  ASSERT_TRUE(bed.WaitGuideSets(2));
  EXPECT_EQ(bed.GuideSets()[0].value, 701u);
  EXPECT_EQ(bed.GuideSets()[1].value, 601u);
  EXPECT_EQ(GuideUIHelper::FindByPath(dialog->_list, "#7/roleItem"), nullptr);
  EXPECT_EQ(GuideUIHelper::FindByPath(dialog->_list, "#x"), nullptr);
}

TEST(GuideRunnerTest, TheHomeDialogAliasMatchesInAnyCaseAndAPathFindingNothingShowsNothing) {
  GuideTestBed bed;
  ASSERT_TRUE(bed.LogInToHome());
  EXPECT_NE(GuideUIHelper::FindDialog("homedialogbase@top"), nullptr);
  EXPECT_NE(GuideUIHelper::FindDialog("HOMEDIALOGBASE@TOP"), nullptr);
  GuideUIHelper::SetGuide(8);
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Overlay() && bed.Overlay()->assigned; }));
  EXPECT_EQ(bed.Overlay()->target.lock(), nullptr);
  EXPECT_EQ(bed.Overlay()->text, "Welcome");
  bed.Overlay()->Tap();

  const int before = bed.Overlay()->assigns;
  GuideUIHelper::SetGuide(9);
  bed.OpenTarget();
  bed.StepFrames(5);
  EXPECT_EQ(bed.Overlay()->assigns, before);
  EXPECT_TRUE(GuideUIHelper::IsGuiding(9));
  EXPECT_EQ(Node().curGuideId, 901);
}

TEST(GuideRunnerTest, ADelayWaitsItsGameTimeAndAWaitForAnOldStepShowsNothing) {
  GuideTestBed bed;
  ASSERT_TRUE(bed.LogInToHome());
  bed.OpenTarget();
  const double start = platform::Time::CurrentTimeAsDouble();
  GuideUIHelper::SetGuide(5);
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Overlay() && bed.Overlay()->assigned; }));
  const double waited = platform::Time::CurrentTimeAsDouble() - start;
  EXPECT_GE(waited, 1.5);
  EXPECT_LT(waited, 1.6);
  bed.Overlay()->Tap();

  // The delayed step is replaced before its wait ends: its wait shows nothing.
  GuideUIHelper::SetGuide(5);
  bed.StepFrames(2);
  GuideUIHelper::ResetGuide();
  GuideUIHelper::SetGuide(3);
  const int before = bed.Overlay()->assigns;
  bed.StepFrames(100);
  EXPECT_EQ(bed.Overlay()->assigns, before);
}

// The base scene's step kinds. The camera step waits for the base camera, moves it to the step's
// offset (its depth kept) with the base scene's input off meanwhile, then is stored and goes on; the
// cloud opening waits its delay in game time, then is stored and ends its group; the move to the
// world after the cloud waits for the cloud's asset, then is stored; a building step with no base
// screen open shows nothing and is not stored.
TEST(GuideRunnerTest, TheBaseScenesCameraCloudAndBuildingSteps) {
  GuideTestBed bed;
  ASSERT_TRUE(bed.LogInToHome());
  view::CameraManager& cameras = view::CameraManager::Instance();
  platform::Camera* camera = cameras.GetActiveCameraByName(config::ClientParameterTable::CameraBuilding);
  bool made = false;
  if (!camera) {
    GuideUIHelper::SetGuideGroup(11);
    bed.StepFrames(3);
    EXPECT_EQ(Node().curGuideId, 1101) << "the camera step waits for the base camera";
    EXPECT_FALSE(camp::SLBInputSystem::Enable);
    auto* go = platform::GameObject::Create("GuideTestCamera");
    go->SetActive(false);
    camera = go->AddComponent<platform::Camera>();
    go->AddComponent<view::CameraMarker>()->cameraName = config::ClientParameterTable::CameraBuilding;
    go->SetActive(true);
    made = true;
  }
  camera->GetGameObject().GetTransform().SetLocalPosition({1, 2, -10});
  if (!made) GuideUIHelper::SetGuideGroup(11);
  ASSERT_TRUE(bed.StepUntil([] { return Node().curGuideId == 1102; }));
  const platform::Vector3 at = camera->GetGameObject().GetTransform().LocalPosition();
  EXPECT_FLOAT_EQ(at.x, 3);
  EXPECT_FLOAT_EQ(at.y, 4);
  EXPECT_FLOAT_EQ(at.z, -10);
  EXPECT_TRUE(camp::SLBInputSystem::Enable);
  ASSERT_TRUE(bed.WaitGuideSets(1));
  EXPECT_EQ(bed.GuideSets()[0].subType, 11);
  EXPECT_EQ(bed.GuideSets()[0].value, 1101u);
  GuideUIHelper::ResetGuide();

  const double start = platform::Time::CurrentTimeAsDouble();
  GuideUIHelper::SetGuideGroup(12);
  ASSERT_TRUE(bed.StepUntil([] { return Node().curGuideGroup == 0; }));
  EXPECT_GE(platform::Time::CurrentTimeAsDouble() - start, 0.5);
  ASSERT_TRUE(bed.WaitGuideSets(2));
  EXPECT_EQ(bed.GuideSets()[1].value, 1201u);
  GuideUIHelper::SetGuideGroup(14);
  ASSERT_TRUE(bed.StepUntil([] { return Node().curGuideGroup == 0; })) << "the move waits for the cloud's asset load only";
  ASSERT_TRUE(bed.WaitGuideSets(3));
  EXPECT_EQ(bed.GuideSets()[2].value, 1401u);

  GuideUIHelper::SetGuideGroup(13);
  bed.StepFrames(10);
  EXPECT_EQ(Node().curGuideId, 1301);
  EXPECT_EQ(bed.Overlay(), nullptr);
  EXPECT_EQ(bed.GuideSets().size(), 3u);
  GuideUIHelper::ResetGuide();
  if (made) platform::Object::Destroy(&camera->GetGameObject());
}

TEST(GuideRunnerTest, AValueAlreadyHeldSendsNothing) {
  GuideTestBed bed;
  ASSERT_TRUE(bed.LogInToHome());
  Node().data[40] = 7;
  GuideUIHelper::SetGuideFinish(bed.Agent(), 7, 40);
  GuideUIHelper::SetGuideFinish(bed.Agent(), 8, 40);
  ASSERT_TRUE(bed.WaitGuideSets(1));
  bed.StepFrames(5);
  const auto sets = bed.GuideSets();
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].value, 8u);
  EXPECT_EQ(Node().data[40], 8);
  EXPECT_TRUE(GuideUIHelper::IsInGuideCache(40));
  // The tutorial battle's end: group 99, value 1, without a "guide_log".
  GuideUIHelper::SetGuideFinish(bed.Agent(), 1, static_cast<std::int32_t>(GuideID::EndGuideMap));
  ASSERT_TRUE(bed.WaitGuideSets(2));
  EXPECT_EQ(bed.GuideSets()[1].subType, 99);
  EXPECT_TRUE(bed.GuideLogs().empty());
}

TEST(GuideRunnerTest, ServerValuesJoinTheStoredGroupsAndTheLoginResetIdlesTheRunner) {
  GuideTestBed bed;
  ASSERT_TRUE(bed.LogInToHome());
  // Groups started on this device before, in the order an older client wrote them.
  player::UserLocalStorageHelper::SetString(config::ClientParameterTable::GuidePref, "[3,1]", core::DataValidityType::Permanent);
  Node().OnReset();
  bed.Push("PlayerValueNotify", R"({"isInit": true, "infoList": [{"Type": 1, "SubType": 5, "Value": 0},
                                                                 {"Type": 1, "SubType": 12, "Value": 1201}]})");
  EXPECT_EQ(Node().data.at(5), 0);
  EXPECT_EQ(Node().data.at(12), 1201);
  EXPECT_EQ(Stored(), "[1,3,12]");
  EXPECT_TRUE(GuideUIHelper::IsInGuideCache(12));
  EXPECT_FALSE(GuideUIHelper::IsInGuideCache(5));

  // A reset before the next login idles the runner as well.
  GuideUIHelper::SetGuide(2);
  ASSERT_EQ(Node().curGuideGroup, 2);
  Node().OnReset();
  EXPECT_EQ(Node().curGuideGroup, 0);
  EXPECT_EQ(Node().curGuideId, 0);
  EXPECT_TRUE(Node().data.empty());

  EXPECT_THAT(GuideUIData::ParseCache("[3,1]").value(), ElementsAre(3, 1));
  for (const char* bad : {"x", "", "{}", "[1,\"a\"]", "[1.5]"}) EXPECT_FALSE(GuideUIData::ParseCache(bad).has_value()) << bad;
  player::UserLocalStorageHelper::SetString(config::ClientParameterTable::GuidePref, "x", core::DataValidityType::Permanent);
  Node().OnReset();
  EXPECT_TRUE(Node().GuideCache().empty());
}

TEST(GuideRunnerTest, TheTutorialModeNeedsARecordWithoutSectionProgress) {
  GuideTestBed bed;
  EXPECT_FALSE(GuideHelper::InGuideGameMode());
  ASSERT_TRUE(bed.LogInToHome());
  EXPECT_TRUE(GuideHelper::InGuideGameMode());
  bed.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "sectionID": 101}})");
  EXPECT_FALSE(GuideHelper::InGuideGameMode());
}

}  // namespace
}  // namespace quest
