/*
 * Checks how AutoDelegate passes object creation and destruction on to its providers: the calling
 * order, repeated and null entries, a provider added in mid-walk and one destroyed by the engine.
 * The test providers append tagged lines to one log held by the fixture, so a single ordered
 * comparison shows who was called, for what and how often.
 */
#include "core/AutoDelegate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

using ::testing::ElementsAre;

// Records what it hears as "<tag>:create:<object name>".
class AutoDelegateRecorder : public IAutoDelegateProvider {
 public:
  AutoDelegateRecorder(std::string tag, std::vector<std::string>* log) : tag_(std::move(tag)), log_(log) {}
  void OnCreate(platform::Object* obj) override {
    log_->push_back(tag_ + ":create:" + obj->Name());
    // Runs after the line is logged, so the recorder's own entry comes before any entry the hook
    // gives rise to.
    if (onCreate) onCreate();
  }
  void OnDestroy(platform::Object* obj) override { log_->push_back(tag_ + ":destroy:" + obj->Name()); }
  void ProcessStatic(std::type_index) override {}
  std::function<void()> onCreate;

 private:
  std::string tag_;
  // Not owned; the vector has to outlive the recorder.
  std::vector<std::string>* log_;
};

// A provider that is an engine component, as the message-dispatch node is.
class AutoDelegateNodeProvider : public platform::Component, public IAutoDelegateProvider {
 public:
  // Set after AddComponent, which builds the component without arguments. The callbacks use it
  // unchecked, so it has to be set before the first OnCreate or OnDestroy.
  std::vector<std::string>* log = nullptr;
  void OnCreate(platform::Object* obj) override { log->push_back("node:create:" + obj->Name()); }
  void OnDestroy(platform::Object* obj) override { log->push_back("node:destroy:" + obj->Name()); }
  void ProcessStatic(std::type_index) override {}
};

class AutoDelegateTest : public ::testing::Test {
 protected:
  platform::TestPlayer player_;
  std::vector<std::string> log_;
  AutoDelegate delegates_;
};

TEST_F(AutoDelegateTest, ProvidersHearInOrderOnceEachAndNullIsIgnored) {
  AutoDelegateRecorder a("a", &log_), b("b", &log_);
  delegates_.AddProvider(&a);
  delegates_.AddProvider(&b);
  // A second entry for `a` would show up as another "a:create:HeroData" in the log.
  delegates_.AddProvider(&a);
  delegates_.AddProvider(nullptr);
  auto* hero = platform::GameObject::Create("HeroData");
  delegates_.OnCreate(hero);
  delegates_.OnCreate(nullptr);
  delegates_.OnDestroy(nullptr);
  // One removal has to silence `a` although it was added twice; the expected log has no
  // "a:destroy" line.
  delegates_.RemoveProvider(&a);
  delegates_.RemoveProvider(nullptr);
  delegates_.OnDestroy(hero);
  EXPECT_THAT(log_, ElementsAre("a:create:HeroData", "b:create:HeroData", "b:destroy:HeroData"));
}

TEST_F(AutoDelegateTest, AProviderAddedDuringTheWalkIsCalledInTheSameWalk) {
  AutoDelegateRecorder a("a", &log_), late("late", &log_);
  // The list of providers grows here while OnCreate is still walking it.
  a.onCreate = [&] { delegates_.AddProvider(&late); };
  delegates_.AddProvider(&a);
  delegates_.OnCreate(platform::GameObject::Create("ShopNode"));
  EXPECT_THAT(log_, ElementsAre("a:create:ShopNode", "late:create:ShopNode"));
}

TEST_F(AutoDelegateTest, ADestroyedEngineProviderIsSkipped) {
  auto* go = platform::GameObject::Create("ProtoDispatcherNode");
  auto* node = go->AddComponent<AutoDelegateNodeProvider>();
  node->log = &log_;
  delegates_.AddProvider(node);
  auto* target = platform::GameObject::Create("LoginNode");
  delegates_.OnCreate(target);
  platform::Object::Destroy(go);
  // Steps the engine so that the destruction has taken effect before the next OnCreate.
  player_.Step(0.1);
  delegates_.OnCreate(target);  // the provider has been freed: not called
  EXPECT_THAT(log_, ElementsAre("node:create:LoginNode"));
  // Being skipped is not enough: the dead provider must no longer be listed either.
  EXPECT_TRUE(delegates_.Providers().empty());
}

}  // namespace
}  // namespace core
