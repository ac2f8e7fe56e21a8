// A test bed for the halidom screens: the equipment screen bed (the local game server, the item
// source screen, the message box) with a notice box, the halidom screens' package
// (testdata/ui/Halidom.json), their UITemplate rows and dialog types, the halidom node and small
// halidom tables: halidoms 1 to 4 ("H1" to "H4", image "img1" ...) unlocked with 900 x 3, items
// 900 to 903, and the level and star rows each test gives.
//
//   gear::HalidomScreenBed bed(levelRows, starRows, 10);
//   bed.LogIn();
//   bed.Halidoms(gear::HalidomScreenBed::Halidom(1, 13));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gear/testing/EquipScreenBed.h"
#include "gear/testing/JewelryScreenBed.h"

namespace gear {

class HalidomScreenBed {
 public:
  // Level rows: csv body of ID,Level,AttrList,NeedItems,IsKeyPoint; star rows: csv body of
  // ID,Star,NormalDrawCost,AdvanceDrawCost,AttrLimit; `starLevel` levels make a star.
  HalidomScreenBed(const std::string& levelRows, const std::string& starRows, std::int32_t starLevel);
  ~HalidomScreenBed();
  HalidomScreenBed(const HalidomScreenBed&) = delete;
  HalidomScreenBed& operator=(const HalidomScreenBed&) = delete;

  EquipScreenBed& Equip() { return equip_; }
  core::GameAgent& Agent() { return equip_.Agent(); }
  void LogIn() { equip_.LogIn(); }
  void Push(std::string_view message, std::string_view fieldsJson) { equip_.Push(message, fieldsJson); }
  // A halidom push (JSON objects joined by commas); `extra` adds fields ("\"TempForce\": 5").
  void Halidoms(const std::string& list, bool init = true, std::string_view extra = {});
  static std::string Halidom(std::int32_t id, std::int32_t level, std::string_view stamp = {},
                             std::string_view unsaved = {});
  static std::string Attr(std::int32_t type, double value);
  // The player owns `count` of item `itemId` (other items are kept).
  void Owned(std::int32_t itemId, std::int64_t count);

  template <class T>
  std::shared_ptr<T> Open() {
    return equip_.Open<T>();
  }
  bool StepUntil(const std::function<bool()>& done) { return equip_.StepUntil(done); }
  void StepFrames(int frames) { equip_.StepFrames(frames); }
  static void Tap(platform::GObject* control) { EquipScreenBed::Tap(control); }
  bool WaitRequests(std::string_view name, std::size_t count) { return equip_.WaitRequests(name, count); }
  std::size_t RequestCount(std::string_view name) { return equip_.RequestCount(name); }
  template <class M>
  std::vector<M> Requests(std::string_view name) {
    return equip_.Requests<M>(name);
  }
  void AddRow(const std::string& name, const std::string& component);
  // The open notice box (title, content, OK, cancel, tick) or message box, or null.
  std::shared_ptr<JewelryTestNoticeBox> NoticeBox() const;
  std::shared_ptr<hero::CollectionTestMsgBox> MsgBox() { return equip_.Screens().MsgBox(); }

 private:
  EquipScreenBed equip_;
  std::int32_t savedStarLevel_ = 0;
};

}  // namespace gear
