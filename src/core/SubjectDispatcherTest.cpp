#include "core/SubjectDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/MutableLiveData.h"
#include "core/testing/LogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

// Records its calls in a shared log; `onCall` lets a test act from inside a pass.
class ObserveTestView : public WeakReferenceable {
 public:
  ObserveTestView(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void Refresh() {
    log_->push_back(name_);
    if (onCall) onCall();
  }
  Observer AsObserver() { return Observer::Bind<&ObserveTestView::Refresh>(this); }
  std::function<void()> onCall;

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

class ObserveTestComponent : public platform::Component {
 public:
  int calls = 0;
  void Refresh() { ++calls; }
};

class SubjectDispatcherTest : public ::testing::Test {
 protected:
  using Log = std::vector<std::string>;
  // One frame: the dispatcher's pass runs in it.
  Log Frame() {
    log_.clear();
    player_.Step(1.0 / 30);
    return log_;
  }

  platform::TestPlayer player_;
  Log log_;
  ObserveTestView a_{&log_, "a"}, b_{&log_, "b"}, c_{&log_, "c"};
  MutableLiveData<int> x_{0}, y_{0}, z_{0};
};

TEST_F(SubjectDispatcherTest, ObserversAreCalledOncePerPassHoweverManyChanges) {
  x_.Subscribe(a_.AsObserver());
  y_.Subscribe(a_.AsObserver());
  z_.Subscribe(a_.AsObserver());
  x_.Subscribe(b_.AsObserver());
  for (int i = 1; i <= 5; ++i) x_.SetValue(i);
  y_.SetValue(1);
  z_.SetValue(1);
  EXPECT_TRUE(log_.empty());  // nothing is called from inside the change
  EXPECT_EQ(x_.DataVersion(), 5);
  EXPECT_EQ(Frame(), (Log{"a", "b"}));
  EXPECT_EQ(Frame(), Log{});  // nothing published: nobody called
  EXPECT_EQ(SubjectDispatcher::Instance().PendingCount(), 0u);
}

TEST_F(SubjectDispatcherTest, OnlyObserversSubscribedBeforeTheLatestPublishAreDue) {
  x_.SetValue(1);
  x_.Subscribe(a_.AsObserver());  // after the last publish of the frame: not due
  y_.Subscribe(b_.AsObserver());
  y_.SetValue(1);
  y_.Subscribe(c_.AsObserver());  // between two publishes of one frame: due once
  y_.SetValue(2);
  EXPECT_EQ(Frame(), (Log{"b", "c"}));

  // Subscribing again after a pending publish moves the version up: not called for it.
  y_.SetValue(3);
  y_.Subscribe(b_.AsObserver());
  EXPECT_EQ(Frame(), (Log{"c"}));
  // An observer is due again after every later publish (delivery does not move its version).
  x_.SetValue(2);
  EXPECT_EQ(Frame(), (Log{"a"}));
}

TEST_F(SubjectDispatcherTest, PublishingFromAnObserverWaitsForTheNextPass) {
  x_.Subscribe(a_.AsObserver());
  a_.onCall = [this] {
    if (x_.Value() < 3) x_.SetValue(x_.Value() + 1);
  };
  x_.SetValue(1);
  EXPECT_EQ(Frame(), (Log{"a"}));  // sets 2
  EXPECT_EQ(Frame(), (Log{"a"}));  // sets 3
  EXPECT_EQ(Frame(), (Log{"a"}));  // sets nothing
  EXPECT_EQ(x_.Value(), 3);
  EXPECT_EQ(Frame(), Log{});
}

TEST_F(SubjectDispatcherTest, AnObserverUnsubscribedDuringThePassIsStillCalledInIt) {
  x_.Subscribe(a_.AsObserver());
  x_.Subscribe(b_.AsObserver());
  a_.onCall = [this] {
    x_.UnSubscribe(b_.AsObserver());
    y_.Subscribe(c_.AsObserver());  // subscribed during the pass: not called by it
    y_.SetValue(y_.Value() + 1);    // published during the pass: the next one
  };
  x_.SetValue(1);
  EXPECT_EQ(Frame(), (Log{"a", "b"}));
  a_.onCall = nullptr;
  x_.SetValue(2);
  // Pending subjects go by first publish: y (from inside the last pass) before x.
  EXPECT_EQ(Frame(), (Log{"c", "a"}));
}

TEST_F(SubjectDispatcherTest, AFailingObserverIsLoggedAndTheOthersAreCalled) {
  core::LogCapture capture;
  x_.Subscribe(a_.AsObserver());
  x_.Subscribe(b_.AsObserver());
  a_.onCall = [] { throw std::runtime_error("observer a failed"); };
  x_.SetValue(1);
  EXPECT_EQ(Frame(), (Log{"a", "b"}));
  EXPECT_TRUE(capture.Contains(platform::LogType::Error, "observer a failed"));
  x_.SetValue(2);
  EXPECT_EQ(Frame(), (Log{"a", "b"}));  // the dispatcher stays consistent
}

TEST_F(SubjectDispatcherTest, AnObserverWhoseOwnerIsGoneIsNeverCalled) {
  auto gone = std::make_unique<ObserveTestView>(&log_, "gone");
  x_.Subscribe(gone->AsObserver());
  x_.Subscribe(a_.AsObserver());
  auto* component = platform::GameObject::Create("View")->AddComponent<ObserveTestComponent>();
  x_.Subscribe(Observer::Bind<&ObserveTestComponent::Refresh>(component));
  x_.SetValue(1);
  gone.reset();  // freed while its subscription and a publish are pending
  platform::Object::Destroy(component);
  EXPECT_EQ(Frame(), (Log{"a"}));  // the component still exists in this frame ...
  x_.SetValue(2);
  EXPECT_EQ(Frame(), (Log{"a"}));                   // ... and is freed at its end; ASan guards both calls
  EXPECT_EQ(x_.GetSubject()->ObserverCount(), 1u);  // dead entries were dropped
}

TEST_F(SubjectDispatcherTest, EqualValuesChangeNothingAndRecordsCompareByIdentity) {
  x_.Subscribe(a_.AsObserver());
  EXPECT_FALSE(x_.SetData(0));
  EXPECT_EQ(x_.DataVersion(), 0);
  EXPECT_EQ(Frame(), Log{});

  struct Record {
    int id = 0;
  };
  auto first = std::make_shared<Record>();
  MutableLiveData<std::shared_ptr<Record>> record(first);
  record.Subscribe(b_.AsObserver());
  EXPECT_FALSE(record.SetData(first));
  EXPECT_TRUE(record.SetData(std::make_shared<Record>(*first)));  // an equal copy is another object
  EXPECT_EQ(record.DataVersion(), 1);
  EXPECT_EQ(Frame(), (Log{"b"}));

  // A comparer of one's own decides what is a change.
  MutableLiveData<int> coarse(0, [](const int& cur, const int& v) { return cur / 10 == v / 10; });
  EXPECT_FALSE(coarse.SetData(9));
  EXPECT_TRUE(coarse.SetData(10));
}

TEST_F(SubjectDispatcherTest, TheLastObserverLeavingFreesTheTable) {
  EXPECT_FALSE(x_.UnSubscribe(a_.AsObserver()));  // no subject yet
  EXPECT_FALSE(x_.Subscribe(Observer()));
  EXPECT_TRUE(x_.Subscribe(a_.AsObserver()));
  EXPECT_FALSE(x_.Subscribe(a_.AsObserver()));
  EXPECT_TRUE(x_.UnSubscribe(a_.AsObserver()));
  EXPECT_FALSE(x_.GetSubject()->HasTable());
  EXPECT_TRUE(x_.Subscribe(a_.AsObserver()));
  x_.ClearObservers();
  EXPECT_FALSE(x_.GetSubject()->HasTable());
  x_.SetValue(1);
  EXPECT_EQ(Frame(), Log{});
}

TEST_F(SubjectDispatcherTest, TheDispatcherIsOneObjectThatSurvivesSceneLoads) {
  x_.Subscribe(a_.AsObserver());
  x_.SetValue(1);
  SubjectDispatcher& dispatcher = SubjectDispatcher::Instance();
  EXPECT_EQ(dispatcher.GetGameObject().Name(), "SubjectDispatcher");
  platform::SceneManager::Register("Elsewhere");
  platform::SceneManager::LoadScene("Elsewhere");
  EXPECT_EQ(Frame(), (Log{"a"}));
  EXPECT_EQ(&SubjectDispatcher::Instance(), &dispatcher);

  // Destroyed anyway: the pending publishes are dropped and a new one takes over.
  x_.SetValue(2);
  platform::Object::Destroy(&dispatcher.GetGameObject());  // no more steps: the pass of this frame is lost
  EXPECT_EQ(Frame(), Log{});
  x_.SetValue(3);
  platform::Object::DestroyImmediate(&SubjectDispatcher::Instance().GetGameObject());
  EXPECT_EQ(Frame(), Log{});
  x_.SetValue(4);
  EXPECT_EQ(Frame(), (Log{"a"}));
}

TEST(SubjectDispatcherNoEngineTest, APublishWithoutARunningEngineReachesNobody) {
  std::vector<std::string> log;
  ObserveTestView view(&log, "v");
  MutableLiveData<int> value(0);
  value.Subscribe(view.AsObserver());
  EXPECT_NO_THROW(value.SetValue(1));
  EXPECT_EQ(value.DataVersion(), 1);
  platform::TestPlayer player;
  player.Step(0.1);
  EXPECT_TRUE(log.empty());
}

TEST(SubjectDispatcherAdoptTest, ADispatcherAlreadyInTheSceneIsUsed) {
  platform::TestPlayer player;
  auto* placed = platform::GameObject::Create("Placed")->AddComponent<SubjectDispatcher>();
  EXPECT_EQ(&SubjectDispatcher::Instance(), placed);
}

}  // namespace
}  // namespace core
