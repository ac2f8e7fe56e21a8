// The war-college screens on the camp test bed: the local game server with a logged-in player,
// the package testdata/ui/Slb_MilitaryInstitute.json with the skill cells registered, and small
// research tables:
//   skill 101 "Drill" (label 1, floor 1, levels 1-3, CostTime 100/200/300, Cost item 1 x 10 per
//   level, Score 10 per level); skill 102 "March" (label 1, floor 2, levels 1-2, level 1 needs the
//   city 10101 at 3 and skill 101 at 2); skill 103 "Guard" (label 1, floor 2, level 1 only);
//   label 2: skill 105 "Scout" (floor 1, needs 101 at 2) and 104 "Siege" (floor 2, level 1 needs
//   101 at 1 and 105 at 1, level 2 the city at 3). One-click costs are item 1 (105: item 2) and
//   600 s a level (101: 600/1200/1800 in all). The city stands at level 2; the war college
//   (11001) studies at rate 2; items 1 "Coin" and 2 "Gem" are bag items, 601 "Quill" (5 min)
//   and 602 "Tome" (30 min) the war college's speed-up items.
//
//   camp::CollegeBed bed;
//   bed.Talents(R"({"Id": 101, "Level": 1})");
//   bed.Research(101, bed.Now() + 50);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <chrono>

#include "camp/testing/CampTestBed.h"
#include "net/messages/campacademy.pb.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace camp {

class CollegeBed {
 public:
  CollegeBed();
  ~CollegeBed();

  CampTestBed& Camp() { return camp_; }
  std::int64_t Now() const { return now_; }
  // Sets the server clock to the second (pushes step frames, which move it on: set it after them).
  void SetNow(std::int64_t unixSeconds);
  // A full skill push: the skills as JSON objects, comma-separated.
  void Talents(const std::string& list);
  // The research push: the skill in research (0 none) and its completion second.
  void Research(std::int32_t skillId, std::int64_t end);
  // The bag: (item id, count) entries.
  void Bag(const std::vector<std::pair<std::int32_t, std::int64_t>>& items) { camp_.Bag(items); }
  // A component of the package, built with its registered class.
  std::shared_ptr<platform::GComponent> Create(const std::string& item);
  static void Tap(platform::GObject* target);
  // Opens a dialog by its row name and lets it settle.
  template <class T>
  std::shared_ptr<T> Open(const std::string& name) {
    return camp_.Open<T>(name);
  }
  // The open dialog of the row, after waiting a little for it; null when none opens.
  template <class T>
  std::shared_ptr<T> Shown(const std::string& name) {
    return camp_.Shown<T>(name, std::chrono::milliseconds(300));
  }
  bool IsOpen(const std::string& name) { return ui::UIDialogManager::Instance().IsOpeningOrOpend(name); }
  // The research requests received so far, after a few frames.
  std::vector<pbproto::CampAcademyRequest> Sent();
  // The names of the war-college dialogs the bed registers.
  static std::vector<const char*> DialogNames();

 private:
  CampTestBed camp_;
  std::int64_t now_ = 0;
};

}  // namespace camp
