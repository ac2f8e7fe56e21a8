// Drag start and the touch events of an object: each carries the touch id, none reaches a
// disposed or untouchable object, and a drag starts only on a draggable one.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "platform/uitk/GObject.h"

namespace platform {
namespace {

TEST(TouchEventsTest, DragStartAndTouchesCarryTheTouchId) {
  auto obj = std::make_shared<GComponent>("board");
  std::vector<int> seen;
  auto record = [&](int tag) { return [&, tag](EventContext& ctx) { seen.push_back(tag * 10 + std::any_cast<int>(ctx.data)); }; };
  obj->OnDragStart().Add(record(1));
  obj->OnTouchBegin().Add(record(2));
  obj->OnTouchMove().Add(record(3));
  obj->OnTouchEnd().Add(record(4));
  obj->StartDrag(3);  // not draggable: no drag, no event
  EXPECT_FALSE(obj->IsDragging());
  obj->SetDraggable(true);
  obj->StartDrag(3);
  obj->TouchBegin(1);
  obj->TouchMove(1);
  obj->TouchEnd(2);
  EXPECT_EQ(seen, (std::vector<int>{13, 21, 31, 42}));
  obj->SetTouchable(false);
  obj->TouchBegin(1);
  obj->SetTouchable(true);
  obj->Dispose();
  obj->TouchEnd(1);
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace platform
