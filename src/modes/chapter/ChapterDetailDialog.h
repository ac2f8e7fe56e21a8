// The chapter detail screen of each track: the monsters of the section the
// player fights next and its possible drops, each item once. Filled once per
// opening and emptied when hidden. HardChapterDetailDialog reads the hard track.
//
//   co_await ui::UIHelper::OpenDialog<modes::ChapterDetailDialog>();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "modes/chapter/ChapterTrack.h"
#include "ui/UIDialog.h"

namespace platform {
class GButton;
class GList;
class Transition;
}  // namespace platform

namespace modes {

class ChapterDetailDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChapterDetailDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnHide() override;
  void OnClickMask() override { Close(); }
  void Refresh();

  // The drops of a section's map: one (item id, count) pair per distinct item, in order of
  // first appearance; empty without a section or map row.
  static std::vector<std::int64_t> SectionDrops(std::int32_t sectionId);

  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _monsterList = nullptr;
  platform::Transition* _in = nullptr;
  std::vector<std::int32_t> _cacheMonsterList;

 protected:
  virtual ChapterTrack Track() const { return {false}; }
};

class HardChapterDetailDialog final : public ChapterDetailDialog {
 public:
  std::string BindClassName() const override { return "HardChapterDetailDialog"; }

 protected:
  ChapterTrack Track() const override { return {true}; }
};

}  // namespace modes
