// The chapter award screen of each track: the unclaimed boxes of the sections
// in table order, each end section followed by its chapter's award (at most
// ChapterBoxShowCount of those), redrawn in the frame in which the track or
// the player values change; every row's button claims the track's box.
//
//   co_await ui::UIHelper::OpenDialog<modes::ChapterAwardDialog>();
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "modes/chapter/ChapterTrack.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform

namespace modes {

struct CacheChapterAwardInfo {
  bool isChapter = false;
  // 1 when the section (or chapter) has been passed, 0 when not yet.
  std::int32_t state = 0;
  std::string name;
  std::vector<std::int64_t> awardList;
};

class ChapterAwardItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChapterAwardItem"; }
  void Assign(const CacheChapterAwardInfo& info);

  platform::Controller* state = nullptr;
  platform::GTextField* title = nullptr;
  platform::GList* list = nullptr;
  platform::GButton* getBtn = nullptr;
  platform::Controller* _chapter = nullptr;
  // What the claim button does (the dialog's track claim).
  std::function<void()> onGet;
};

class ChapterAwardDialog : public ui::UIDialog {
 public:
  ChapterAwardDialog() { _cacheAwardList.reserve(256); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChapterAwardDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override { Refresh(false); }
  void OnClickMask() override { Close(); }
  void Refresh(bool force);

  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;
  std::vector<CacheChapterAwardInfo> _cacheAwardList;

 protected:
  virtual ChapterTrack Track() const { return {false}; }
};

class HardChapterAwardDialog final : public ChapterAwardDialog {
 public:
  std::string BindClassName() const override { return "HardChapterAwardDialog"; }

 protected:
  ChapterTrack Track() const override { return {true}; }
};

}  // namespace modes
