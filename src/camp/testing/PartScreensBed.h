// A test fixture for the part screens: the camp test bed logged in, a small Accessory and Item
// table, three coach camps and the town gate, the part package "Slb_Common" of
// testdata/ui/Slb_CommonParts.json with the part cells and the part dialogs' rows, and helpers
// that push parts, open dialogs and read the part requests the server received.
//
//   Parts({Part("a", 1101, 501), Part("b", 1101, 0)});   // a worn cannon and a spare one
//   auto detail = Open<PartDetailDialog>();
//   auto sent = Requests();
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/testing/CampTestBed.h"
#include "net/messages/accessory.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "ui/UIHelper.h"

namespace camp {

class PartScreensBed : public ::testing::Test {
 protected:
  // Rows (type, quality, next, score, base, advanced):
  //   1101 cannon q1 -> 1102, 10, base (1: 10, 0: 5)        1102 cannon q2 -> 1103, 20, base (1: 20, 0: 8), adv (6: 0.5)
  //   1103 cannon q3 top, 30, base (1: 30), adv (6: 1.5)     2101 crossbow q1 -> 2102, 15, base (0: 7)
  //   2102 crossbow q2 -> 2103, 25, base (0: 9)              3101 shield q1 top, 5, base (2: 1)
  //   4101 armour q3 -> 4102, 40, base (1: 40)
  // Camps 501 to 503 are coach camps (all built), 10801 the town gate.
  void SetUp() override;
  void TearDown() override;

  static std::string Part(const std::string& uid, std::int32_t id, std::int32_t owner);
  // Replaces every part.
  void Parts(const std::vector<std::string>& parts);
  // A push that removes `del` and adds or replaces `parts`.
  void Change(const std::vector<std::string>& parts, const std::vector<std::string>& del);
  void Season(std::int32_t season);
  // The power of the march units' records.
  void Power(std::int64_t power501, std::int64_t powerGate = 1);

  template <class T>
  std::shared_ptr<T> Open(ui::UIDialog::Args args = {}) {
    auto task = ui::UIHelper::OpenDialog<T>(std::move(args), false);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(1);
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  template <class T>
  std::shared_ptr<T> Opened() {
    bed_.Loop().StepFrames(2);
    return ui::UIHelper::GetDialog<T>();
  }
  // A component of the package made as the toolkit makes it.
  template <class T>
  std::shared_ptr<T> Make(const std::string& component) {
    auto object = MakeObject(component);
    auto typed = std::dynamic_pointer_cast<T>(object);
    EXPECT_NE(typed, nullptr) << component;
    return typed;
  }
  std::shared_ptr<platform::GObject> MakeObject(const std::string& component);
  static void Tap(platform::GObject* o);
  // The part requests the server has received, after waiting for at least `count`.
  std::vector<pbproto::AccessoryRequest> Requests(std::size_t count = 0);
  std::string LastTip();
  void Step(int frames = 2) { bed_.Loop().StepFrames(frames); }
  static std::vector<std::string> Uids(const std::vector<pbproto::AccessoryCompoundParam>& params);

  CampTestBed bed_;
  std::vector<std::shared_ptr<platform::GObject>> made_;
};

}  // namespace camp
