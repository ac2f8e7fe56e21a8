// A test bed for the jewelry screens: the equipment screen bed (the local game server, the hero
// screens, the gear cells) with the jewelry screens' package (testdata/ui/Jewelry.json), their
// UITemplate rows and dialog types, and the jewelry node. Tests push jewels, open the screens,
// tap them as a player would and read back what the server received.
//
//   gear::JewelryScreenBed bed;
//   bed.LogIn();
//   bed.Jewels(gear::JewelryScreenBed::Jewel("j1", 700, "h1", 1));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gear/testing/EquipScreenBed.h"
#include "ui/UIServiceDialogs.h"

namespace gear {

// The notice box as the jewelry screens' tests press it: its texts, OK, cancel and its tick box.
class JewelryTestNoticeBox : public ui::UIDialog, public ui::INoticeDialog {
 public:
  std::string BindClassName() const override { return "NoticeDialog"; }
  void Setup(const std::string& title, const std::string& content, bool isSelect, std::function<void()> ok,
             std::function<void()> cancel, std::function<void(bool)> select) override;
  void ClickOk();
  void ClickCancel();
  // A tap on the tick box: its state flips and is reported.
  void Tick();

  std::string title, content;
  bool ticked = false;

 private:
  std::function<void()> ok_, cancel_;
  std::function<void(bool)> select_;
};

class JewelryScreenBed {
 public:
  JewelryScreenBed();
  ~JewelryScreenBed();
  JewelryScreenBed(const JewelryScreenBed&) = delete;
  JewelryScreenBed& operator=(const JewelryScreenBed&) = delete;

  EquipScreenBed& Equip() { return equip_; }
  core::GameAgent& Agent() { return equip_.Agent(); }
  void LogIn() { equip_.LogIn(); }
  void Push(std::string_view message, std::string_view fieldsJson) { equip_.Push(message, fieldsJson); }
  // A jewelry push of the jewels (JSON objects joined by commas); `init` replaces the list.
  void Jewels(const std::string& list, bool init = true);
  // One jewel as push JSON: uid, item id, wearer, slot, lock; `extra` adds fields.
  static std::string Jewel(std::string_view uid, std::int32_t itemId, std::string_view hero = {}, std::int32_t index = 0,
                           bool locked = false, std::string_view extra = {});

  template <class T>
  std::shared_ptr<T> Open() {
    return equip_.Open<T>();
  }
  bool StepUntil(const std::function<bool()>& done) { return equip_.StepUntil(done); }
  void StepFrames(int frames) { equip_.StepFrames(frames); }
  static void Tap(platform::GObject* control) { EquipScreenBed::Tap(control); }
  // Taps as the finger reaches them (GObject::FireClick): the icon of the jewel cell at `index` of
  // `list` (the cell's select action), and the item at `index` of `list` (the list's item tap).
  static void TapJewelIcon(platform::GList* list, int index);
  static void TapItem(platform::GList* list, int index);

  // The position of the jewel `uid` in `shown` (a list of JewelryInfo), -1 when absent.
  template <class Jewels>
  static int IndexOf(const Jewels& shown, std::string_view uid) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (shown[i].JewelryUid == uid) return static_cast<int>(i);
    }
    return -1;
  }
  const std::vector<std::string>& Tips() const { return equip_.Tips(); }
  bool WaitRequests(std::string_view name, std::size_t count) { return equip_.WaitRequests(name, count); }
  template <class M>
  std::vector<M> Requests(std::string_view name) {
    return equip_.Requests<M>(name);
  }
  // The open notice box, or null.
  std::shared_ptr<JewelryTestNoticeBox> NoticeBox() const;
  // A UITemplate row for a component of the jewelry package.
  void AddRow(const std::string& name, const std::string& component);

 private:
  EquipScreenBed equip_;
};

}  // namespace gear
