// The camp flag screens on the camp test bed: the local game server with a logged-in player,
// the flag package (testdata/ui/Slb_TownGate.json) with its cells registered, the dialog rows
// of the three flag screens, the message box and the item source, and small flag tables:
//   flags (their own items and step costs): 301 "Eagle" (quality 3, stars 0-2, Value2 2),
//   302 "Lion" (quality 5, stars 0-1), 303 "Bear" (quality 4), 304 "Wolf" (quality 5),
//   305 "Owl" (quality 3; its star 1 row has no cost pair); 900 the universal flag item;
//   slots 1 to 7 unlocked at main-city levels 1 to 7; buffs 11, 12, 13, 21, 22, 31, 41, 51, 52;
//   attribute 7 is a mixed attribute ("Siege"), 3 a hero attribute type.
//
//   camp::FlagScreenBed bed;
//   bed.Flags(R"({"Id": 301, "Star": 0, "Active": true})", R"({"Id": 1, "FlagId": 301, "Unlock": true})");
//   auto info = bed.Open<camp::SlgFlagInfoDialog>("SlgFlagInfoDialog");
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camp/testing/CampTestBed.h"
#include "net/messages/campflag.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace camp {

namespace flag_fixture {
// A flag and a slot as the flag push's JSON objects, and an unlocked slot's record.
std::string Flag(std::int32_t id, std::int32_t star, bool active = true);
std::string Slot(std::int32_t id, std::int32_t flagId, bool unlock = true);
pbproto::CampFlagSlotInfo SlotInfo(std::int32_t id, std::int32_t flagId);
}  // namespace flag_fixture

class FlagScreenBed {
 public:
  FlagScreenBed();
  ~FlagScreenBed();

  CampTestBed& Camp() { return camp_; }
  // The bag: (item id, count) entries.
  void Bag(const std::vector<std::pair<std::int32_t, std::int64_t>>& items) { camp_.Bag(items); }
  // A full flag push: the flags and the slots (JSON objects, comma-separated).
  void Flags(const std::string& flags, const std::string& slots);
  // Opens a dialog by its row name and lets it settle.
  template <class T>
  std::shared_ptr<T> Open(const std::string& name) {
    return camp_.Open<T>(name);
  }
  // The open dialog of the row, after waiting a little for it.
  template <class T>
  std::shared_ptr<T> Shown(const std::string& name) {
    return camp_.Shown<T>(name);
  }
  bool IsOpen(const std::string& name) { return ui::UIDialogManager::Instance().IsOpeningOrOpend(name); }
  // The flag requests the server has received, after waiting for `count` of them.
  std::vector<pbproto::CampFlagRequest> Sent(std::size_t count);
  // The flag requests received so far, after a few frames.
  std::vector<pbproto::CampFlagRequest> SentNow();
  static void Tap(platform::GObject* target);

 private:
  CampTestBed camp_;
  std::int32_t savedUniversal_ = 0;
};

}  // namespace camp
