// The world-map chapter the player is working on: its name, its quests (CommonQuestItem cells),
// how many are done, and the chapter's pass award with its claim button. When the chapter
// changes while another screen covers this one, the chapter-change effect plays as soon as the
// dialog is on top again; after the last chapter the dialog closes.
//
//   ui::UIHelper::OpenDialog<quest::ChapterQuestDialog>("ChapterQuestDialog");
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/quest.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace config {
class SlgChapter;
}
namespace platform {
class Controller;
}

namespace quest {

class ChapterQuestDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ChapterQuestDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Refresh();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnGet = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _awardList = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _chapterName = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _count = nullptr;
  platform::GObject* _chapterVfx = nullptr;
  std::int32_t chapterId = 0;
  bool needRfresh = false;
  std::int32_t recordChapterId = 0;
  const config::SlgChapter* curChapter = nullptr;
  std::vector<std::int64_t> awardList;
  std::vector<std::int32_t> questList;
  std::vector<pbproto::QuestInfo> questInfoList;
};

}  // namespace quest
