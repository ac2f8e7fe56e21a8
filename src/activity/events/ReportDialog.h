// The announcement ticker: rolling notices from the server scroll across a one-line strip one
// after another. UIHelper::ShowRollingTip opens the single ReportDialog and queues the notice on
// the session's list (NetNode::textList, which outlives the dialog and relogins); the dialog
// shows the head of the queue, drops it once it has scrolled out and closes on an empty queue.
// The notice is the server's text: its markup is kept, but inline images only from "ui://".
//
//   ui::UIHelper::ShowRollingTip(notify).Forget();
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace platform {
class Controller;
class GRichTextField;
}  // namespace platform

namespace activity {

struct ReportVector {
  float x = 0;
  float y = 0;
  float z = 0;
};

class ReportItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Common/Unit_ReportText";
  // Where a text starts, at the right end of the strip.
  static constexpr float kStartX = 490;

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ReportItem"; }
  const char* TypeName() const override { return "ReportItem"; }

  void ShowTip(const std::string& desc, bool loop, std::function<void()> end);
  // One frame: the text moves left by the speed times the engine's fixed step.
  void Update();
  // The notice as the strip shows it: the server's markup, with every inline image whose source
  // is not a "ui://" package address left out.
  static std::string SafeText(std::string_view content);

  platform::GRichTextField* _text = nullptr;
  float _speed = 50;
  bool _loop = false;
  ReportVector endPos;
  ReportVector change;
  std::string _desc;
  std::function<void()> _end;
  bool IsDisplaying = false;
};

class ReportDialog : public ui::UIDialog, public ui::IReportDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ReportDialog"; }
  void OnUpdate() override;
  void AddText(const pbproto::SystemTipNotify& message) override;

  ReportItem* _text = nullptr;
  platform::Controller* _state = nullptr;
};

}  // namespace activity
