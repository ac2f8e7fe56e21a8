/*
 * Checks the binder against live data by counting subscriptions and by reading a log the bound
 * handlers write to. A changed value reaches observers when the test player steps a frame, so the
 * tests set a value, call Frame and compare the log. Cases cover replacement, unbinding, clearing,
 * destruction and an observable that dies first.
 */
#include "core/ObservableBinder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MutableLiveData.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

class BinderTestView : public WeakReferenceable {
 public:
  explicit BinderTestView(std::vector<std::string>* log) : log_(log) {}
  void First() { log_->push_back("first"); }
  void Second() { log_->push_back("second"); }

 private:
  std::vector<std::string>* log_;
};

class ObservableBinderTest : public ::testing::Test {
 protected:
  // Empties the log before the step, so the copy it returns holds just the calls made during this
  // frame.
  std::vector<std::string> Frame() {
    log_.clear();
    player_.Step(1.0 / 30);
    return log_;
  }
  platform::TestPlayer player_;
  std::vector<std::string> log_;
  // Declared after the log whose address it keeps and before the observers bound to it.
  BinderTestView view_{&log_};
  Observer first_ = Observer::Bind<&BinderTestView::First>(&view_);
  Observer second_ = Observer::Bind<&BinderTestView::Second>(&view_);
  MutableLiveData<int> gold_{0}, gems_{0};
};

TEST_F(ObservableBinderTest, OneObserverPerObservable) {
  ObservableBinder binder;
  EXPECT_TRUE(binder.Bind(&gold_, first_));
  EXPECT_FALSE(binder.Bind(&gold_, first_));  // the same observer: nothing changes
  EXPECT_EQ(gold_.GetSubject()->ObserverCount(), 1u);
  EXPECT_TRUE(binder.Bind(&gold_, second_));  // replaces the first
  EXPECT_EQ(gold_.GetSubject()->ObserverCount(), 1u);
  gold_.SetValue(1);
  // The single entry shows both that the replacement is subscribed and that the first observer is
  // not.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"second"}));

  EXPECT_FALSE(binder.Bind(nullptr, first_));
  EXPECT_FALSE(binder.Bind(&gems_, Observer()));
  EXPECT_FALSE(binder.Unbind(&gems_));  // never bound
  EXPECT_TRUE(binder.Unbind(&gold_));
  EXPECT_FALSE(binder.Unbind(&gold_));
  gold_.SetValue(2);
  EXPECT_EQ(Frame(), std::vector<std::string>{});
}

TEST_F(ObservableBinderTest, ClearAndTheDestructorUnsubscribeEverything) {
  {
    ObservableBinder binder;
    binder.Bind(&gold_, first_);
    binder.Bind(&gems_, second_);
    binder.Clear();
    EXPECT_EQ(binder.Count(), 0u);
    EXPECT_FALSE(gold_.GetSubject()->HasTable());
    // Bound again so that the destructor has a subscription left to drop.
    binder.Bind(&gold_, first_);
  }  // the owner closes without clearing
  EXPECT_FALSE(gold_.GetSubject()->HasTable());
  gold_.SetValue(1);
  EXPECT_EQ(Frame(), std::vector<std::string>{});
}

TEST_F(ObservableBinderTest, AnObservableGoneBeforeTheBinderIsSkipped) {
  ObservableBinder binder;
  auto shortLived = std::make_unique<MutableLiveData<int>>(0);
  binder.Bind(shortLived.get(), first_);
  binder.Bind(&gold_, second_);
  // The binder's entry outlives the observable, so Clear meets a weak reference that resolves to
  // nothing.
  shortLived.reset();
  binder.Clear();  // ASan would flag an unsubscribe through the freed observable
  EXPECT_FALSE(gold_.GetSubject()->HasTable());
}

}  // namespace
}  // namespace core
