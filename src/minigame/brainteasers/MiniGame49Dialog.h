// Interlocking rings: four rings ("c1".."c4") carry gaps ("gap0", "gap1") and locks ("lock0",
// "lock1"). A swipe turns a ring unless one of its locks is caught inside another ring away
// from that ring's gaps; a ring whose gaps sit on the foreign locks inside it and whose locks
// sit in the gaps of the rings they reach into completes ("c{n}t" plays). All four complete
// win. No level table, no losing.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/engine/Vector.h"

namespace platform {
class GComponent;
class GObject;
class GTextField;
class SwipeGesture;
class Transition;
}  // namespace platform

namespace minigame {

// Where a ring lies on the screen: its unturned origin, size, pivot (shares of the size) and
// rotation (degrees, clockwise, about the pivot). Plain geometry of the rules.
struct MiniGame49RingPose {
  platform::Vector2 origin;
  float width = 0, height = 0;
  float pivotX = 0, pivotY = 0;
  float rotation = 0;

  // The screen point of a local point of the ring, the rotation included.
  platform::Vector2 Point(platform::Vector2 local) const;
  // The ring's box: around the screen point of its local origin, by its size and pivot, edges included.
  bool Contains(platform::Vector2 p) const;
  // A gap and a lock meet within this distance (included).
  static constexpr float kMeetDistance = 50;
  static bool Meet(platform::Vector2 a, platform::Vector2 b);
};

class MiniGame49Dialog : public MiniGameTemplateDialog {
 public:
  MiniGame49Dialog();
  ~MiniGame49Dialog() override;

  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "MiniGame49Dialog"; }

  void OnSwipe(platform::SwipeGesture& swipe);
  void CheckResult();
  bool CanLockBy(platform::GObject* comp, platform::GObject* locker) const;
  bool CheckOut(platform::GObject* gap, platform::GObject* lockd) const;
  void SetGameResult(bool isWin);
  // The screen point of a mark's (or a ring's) local origin.
  platform::Vector2 P(platform::GObject* o) const;
  platform::SwipeGesture* SwipeOf(int ring) const;

  platform::GComponent* widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  std::vector<platform::GComponent*> _list;
  std::vector<platform::GObject*> _gapList;
  std::vector<platform::GObject*> _lockList;
  std::vector<platform::Transition*> _transitionList;
  std::vector<bool> _type;
  std::map<platform::GObject*, bool> _CanRota;
  std::map<platform::SwipeGesture*, platform::GComponent*> _swipes;
  bool _isGameOver = false;

 private:
  MiniGame49RingPose Pose(platform::GObject* ring) const;
  std::vector<std::unique_ptr<platform::SwipeGesture>> gestures_;
};

}  // namespace minigame
