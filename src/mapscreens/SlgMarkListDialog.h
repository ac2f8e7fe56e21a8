// The list of map marks: personal marks and the shared (clan or alliance) marks that have not
// ended, filtered by tab (0 all, 1 shared, 2 + k personal marks of tag k), pinned marks first.
// Opening it clears the marks' red dot. A row moves the map to its mark, pins it, edits it in
// SlgMarkDialog, deletes it at once or shares it; every change arrives from the mark node.
//
//   auto list = co_await ui::UIHelper::OpenDialog<mapscreens::SlgMarkListDialog>("SlgMarkListDialog");
//   if (list) list->Assign();
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace pbproto {
class SlgMarkInfo;
}
namespace platform {
class Controller;
}
namespace widget {
class TimeFieldCountDown;
}
namespace worldmap {
class SlgMarkData;
}

namespace mapscreens {

class UnitShareTip;

struct MarkListData {
  std::shared_ptr<const pbproto::SlgMarkInfo> info;
  std::int32_t type = 1;  // 1 personal, 2 shared
  std::int32_t TileIndex = 0;
  std::int32_t CenterTitleIndex = 0;
};

class MarkListItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MarkListItem"; }
  void InitComponent() override;
  void Update() override;

  void Assgin(const MarkListData& data, std::function<void()> refresh);
  void OnClickGo();
  void OnClickTop();
  void OnClickEdit();
  void OnClickDel();
  void OnClickShare();

  platform::Controller* _permission = nullptr;
  platform::Controller* _candel = nullptr;
  platform::Controller* _time = nullptr;
  platform::GButton* _markIcon = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _pos = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _endTime;
  UnitShareTip* _shareTip = nullptr;
  platform::GButton* _go = nullptr;
  platform::GButton* _top = nullptr;
  platform::GButton* _edit = nullptr;
  platform::GButton* _del = nullptr;
  platform::GButton* _share = nullptr;
  MarkListData _data;

 private:
  std::string posPattern_;
};

class SlgMarkListDialog : public ui::UIDialog {
 public:
  SlgMarkListDialog();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgMarkListDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign();
  void Refresh();
  void SelectTab(int index);
  void SetData();
  void ShowData();

  std::vector<MarkListData> showInfo;
  int type = 0;
  worldmap::SlgMarkData* _markData = nullptr;
  platform::GObject* _widget = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _tab = nullptr;
  platform::GButton* _backBtn = nullptr;

 private:
  std::map<platform::GObject*, std::shared_ptr<MarkListItem>> rows_;
  int selectedTab_ = 0;
  bool refreshPending_ = false;
};

}  // namespace mapscreens
