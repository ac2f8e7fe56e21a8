// The home screen's event feed: a row of icons, one per kind of pending event (unread private
// chats, scouts and attacks on the camp, the hospital, finished buildings, research, training, a
// full city, full product boxes), each jumping to the place that handles it. The entries live in
// social::InfoFlowData; InfoFlowDialog hides the row while the feature is locked and refreshes it
// in the frames in which the node changed.
//
//   // a screen's UITemplate row lists "InfoFlowDialog" among its widgets
//   social::InfoFlowHelper::ChatOp(agent);   // the open row redraws at once (InfoFlowHelper.refreshFeed)
#pragma once

#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "social/feed/InfoFlowData.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class Transition;
}  // namespace platform

namespace home {

// One icon of the feed.
class InfoFlowItem : public platform::GButton, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "InfoFlowItem"; }
  const char* TypeName() const override { return "InfoFlowItem"; }

  void Assign(social::InfoFlowInfoPtr info);
  void OnButtonClick();

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _redNum = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::GObject* _ts = nullptr;
  platform::Transition* _attack = nullptr;
  social::InfoFlowInfoPtr _info;
};

// The row of icons.
class InfoFlowComponent : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr float kItemWidth = 102;
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "InfoFlowComponent"; }
  const char* TypeName() const override { return "InfoFlowComponent"; }

  // Redraws when forced or when the feed node changed this frame.
  void Refresh(bool force);
  void OnShow();
  void RendererItem(int index, platform::GObject* item);

  platform::GObject* _mask = nullptr;
  platform::GList* _list = nullptr;
  std::vector<social::InfoFlowInfoPtr> _infos;
};

class InfoFlowDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "InfoFlowDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void OnShow() override;
  void OnUpdate() override;
  // Redraws the row at once (the private chats changed), unless the feature was locked at the show.
  void RefreshNow();

  InfoFlowComponent* _list = nullptr;
  bool _isClose = false;
};

}  // namespace home
