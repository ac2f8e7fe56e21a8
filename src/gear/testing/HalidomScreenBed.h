// A test bed for the halidom screens: the gear package bed on the halidom screens' package
// (testdata/ui/Halidom.json) with their dialog types and a notice box, the halidom node and
// small halidom tables: halidoms 1 to 4 ("H1" to "H4", image "img1" ...) unlocked with 900 x 3,
// items 900 to 903, and the level and star rows each test gives.
//
//   gear::HalidomScreenBed bed(levelRows, starRows, 10);
//   bed.LogIn();
//   bed.Halidoms(gear::HalidomScreenBed::Halidom(1, 13));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gear/testing/GearPackageBed.h"
#include "gear/testing/JewelryScreenBed.h"

namespace gear {

class HalidomScreenBed : public GearPackageBed {
 public:
  // Level rows: csv body of ID,Level,AttrList,NeedItems,IsKeyPoint; star rows: csv body of
  // ID,Star,NormalDrawCost,AdvanceDrawCost,AttrLimit; `starLevel` levels make a star.
  HalidomScreenBed(const std::string& levelRows, const std::string& starRows, std::int32_t starLevel);
  ~HalidomScreenBed();

  // A halidom push (JSON objects joined by commas); `extra` adds fields ("\"TempForce\": 5").
  void Halidoms(const std::string& list, bool init = true, std::string_view extra = {});
  static std::string Halidom(std::int32_t id, std::int32_t level, std::string_view stamp = {}, std::string_view unsaved = {});
  static std::string Attr(std::int32_t type, double value);
  // The open notice box (title, content, OK, cancel, tick) or message box, or null.
  std::shared_ptr<JewelryTestNoticeBox> NoticeBox() const;
  std::shared_ptr<hero::CollectionTestMsgBox> MsgBox() { return equip_.Screens().MsgBox(); }

 private:
  std::int32_t savedStarLevel_ = 0;
};

}  // namespace gear
