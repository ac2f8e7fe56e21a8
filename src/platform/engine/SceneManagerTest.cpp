/*
 * Steps a headless player frame by frame and checks what scene requests do and in which order.
 * Scene setups, the load and unload events and a probe component append to one shared log, so a
 * single comparison shows how these callbacks interleave. A typical case makes a request, steps
 * one frame so that it takes effect, then takes the log and compares it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/testing/TestPlayer.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// Records its object's name with each lifecycle callback. The log is borrowed, so the vector has
// to outlive the component, up to and including OnDestroy.
class SceneProbe : public Component {
 public:
  explicit SceneProbe(std::vector<std::string>* log) : log_(log) {}

 protected:
  void Awake() override { log_->push_back(Name() + ":Awake"); }
  void Start() override { log_->push_back(Name() + ":Start"); }
  void OnDestroy() override { log_->push_back(Name() + ":OnDestroy"); }

 private:
  std::vector<std::string>* log_;
};

// The order of the fields matters: members are destroyed in reverse, so player_ goes before log_,
// and a probe or handler that runs during the player's teardown still has a vector to write to.
class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    for (const char* name : {"Boot", "Home", "Overlay"}) {
      SceneManager::Register(name, [this, name](Scene scene) {
        log_.push_back(std::string("setup:") + name + " in " + scene.Name());
        GameObject::Create(std::string(name) + "Root")->AddComponent<SceneProbe>(&log_);
      });
    }
    loadedId_ = SceneManager::SceneLoaded().Add([this](Scene scene, LoadSceneMode mode) {
      log_.push_back("loaded:" + scene.Name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    SceneManager::SceneUnloaded().Add([this](Scene scene) { log_.push_back("unloaded:" + scene.Name()); });
  }
  // Hands over the entries gathered so far and starts afresh, so each comparison covers just the
  // steps since the last call. The clear is needed because a moved-from vector has no guaranteed
  // content.
  std::vector<std::string> TakeLog() {
    auto out = std::move(log_);
    log_.clear();
    return out;
  }

  std::vector<std::string> log_;
  TestPlayer player_;
  int loadedId_ = 0;
};

TEST_F(SceneManagerTest, SingleLoadReplacesScenesAndKeepsDontDestroyOnLoadObjects) {
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Untitled");
  GameObject* agent = GameObject::Create("GameAgent");
  agent->AddComponent<SceneProbe>(&log_);
  Object::DontDestroyOnLoad(agent);
  Ref<GameObject> loose = GameObject::Create("Loose");
  EXPECT_EQ(agent->GetScene().Name(), "DontDestroyOnLoad");
  // Drops the agent's Awake entry, which was logged as the component was added, so that the next
  // comparison holds the load alone.
  TakeLog();

  SceneManager::LoadScene("Boot");
  EXPECT_TRUE(TakeLog().empty());  // loads at the start of the next frame
  player_.Step(0.1);
  // The setup's objects awake during the load, the loaded event follows, Start comes in the frame.
  EXPECT_THAT(TakeLog(), ElementsAre("unloaded:Untitled", "setup:Boot in Boot", "BootRoot:Awake", "loaded:Boot single",
                                     "GameAgent:Start", "BootRoot:Start"));
  EXPECT_FALSE(loose);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Boot");
  EXPECT_EQ(SceneManager::SceneCount(), 1);

  // Loading the same scene again gives fresh objects.
  Ref<GameObject> firstBoot = GameObject::Find("BootRoot");
  SceneManager::LoadScene("Boot");
  player_.Step(0.1);
  // GameAgent has no entry here: it was neither destroyed nor made again, and its one Start ran in
  // the earlier frame.
  EXPECT_THAT(TakeLog(), ElementsAre("BootRoot:OnDestroy", "unloaded:Boot", "setup:Boot in Boot", "BootRoot:Awake",
                                     "loaded:Boot single", "BootRoot:Start"));
  EXPECT_FALSE(firstBoot);
  EXPECT_NE(GameObject::Find("BootRoot"), nullptr);
  EXPECT_NE(GameObject::Find("GameAgent"), nullptr);  // kept across both loads
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsScenesAndUnloadRemovesOne) {
  // The single load replaces "Untitled", which is why the additive load below ends with two scenes
  // and not three.
  SceneManager::LoadScene("Home");
  player_.Step(0.1);
  auto op = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
  EXPECT_FALSE(op->IsDone());
  bool completed = false;
  op->OnCompleted([&](AsyncOperation&) { completed = true; });
  player_.Step(0.1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Home");  // additive loads do not take over
  EXPECT_EQ(GameObject::Find("OverlayRoot")->GetScene().Name(), "Overlay");
  EXPECT_EQ(SceneManager::GetSceneAt(1).Name(), "Overlay");

  // New objects go to the active scene.
  EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Overlay")));
  EXPECT_EQ(GameObject::Create("late")->GetScene().Name(), "Overlay");
  TakeLog();

  // Overlay is the active scene at this point, so the unload also shows that the active role
  // passes to the remaining scene, Home. "late" carries no probe and is therefore checked through
  // Find instead of the log.
  auto unload = SceneManager::UnloadSceneAsync("Overlay");
  player_.Step(0.1);
  EXPECT_TRUE(unload->IsDone());
  EXPECT_THAT(TakeLog(), ElementsAre("OverlayRoot:OnDestroy", "unloaded:Overlay"));
  EXPECT_EQ(GameObject::Find("late"), nullptr);
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Home");
  EXPECT_FALSE(SceneManager::GetSceneByName("Overlay").IsValid());
}

TEST_F(SceneManagerTest, UnknownScenesAndTheLastSceneAreRefusedWithALoggedError) {
  core::LogCapture log;
  // No frame is stepped before the checks: the refusal completes the operation and logs within the
  // call itself.
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(log.Contains(LogType::Error, "Nowhere"));
  SceneManager::UnloadSceneAsync("Untitled");
  player_.Step(0.1);
  EXPECT_TRUE(log.Contains(LogType::Error, "last loaded scene"));
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Untitled");
}

}  // namespace
}  // namespace platform
