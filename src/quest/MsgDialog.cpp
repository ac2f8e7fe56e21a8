/*
 * Runs the confirm box and holds the helpers the other message boxes share: splitting a title
 * style, finding a controller by path, and running a button's action before closing. Setup and
 * SetupWithHook put the texts into the controls and into members and replace the actions. OnOpen
 * attaches the click handlers once, and OnUpdate plays the silence countdown against the server
 * clock.
 */
#include "quest/MsgDialog.h"

#include <utility>

#include "net/ServerTimeHelper.h"
#include "platform/uitk/ControllerPage.h"

namespace quest {

// "Quit|Yes|No" gives three parts and "a||c" gives "a", "" and "c". An empty text still gives one
// empty part, so callers can read parts[0] without a check.
std::vector<std::string> SplitTitleStyle(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    auto bar = text.find('|', start);
    parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return parts;
}

// Walks one child per step: "widget/state" takes the child "widget" and then asks it for "state".
// A missing child is passed on as null and ends the walk at the first check.
platform::Controller* FindController(platform::GComponent* root, std::string_view path) {
  if (!root) return nullptr;
  const auto slash = path.find('/');
  if (slash == std::string_view::npos) return root->GetController(path);
  platform::GObject* child = root->GetChild(path.substr(0, slash));
  return FindController(child ? child->AsCom() : nullptr, path.substr(slash + 1));
}

void SelectPage(platform::Controller* c, int page) { platform::uitk::SelectPage(c, page); }

void MsgDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_text", _text, "GTextField");
  f.Control("_text1", _text1, "GTextField");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_hookBtn", _hookBtn, "GButton");
  f.Controller("state", stateController_);
  f.Controller("_cd", _cd);
  f.Control("_txtCd", _txtCd, "GTextField");
  UIDialog::DescribeFields(f);
}

// An empty style changes nothing. "Quit|Yes|No" sets the title and both captions, while "Quit|Yes"
// has two parts and sets only the title.
void MsgDialog::ApplyTitle(const std::string& titleBtnStyle) {
  if (titleBtnStyle.empty()) return;
  const auto parts = SplitTitleStyle(titleBtnStyle);
  title_ = parts[0];
  if (_title) _title->SetText(title_);
  if (parts.size() != 3) return;
  okText_ = parts[1];
  cancelText_ = parts[2];
  if (_okBtn) _okBtn->SetTitle(okText_);
  if (_cancelBtn) _cancelBtn->SetTitle(cancelText_);
}

void MsgDialog::Setup(const std::string& titleBtnStyle, const std::string& content, std::function<void()> onOkAction,
                      std::function<void()> cancelAction) {
  ApplyTitle(titleBtnStyle);
  // Used when binding the fields gave no "state" controller: the one inside the child "widget" is
  // taken instead.
  if (!stateController_) stateController_ = FindController(Content.get(), "widget/state");
  content_ = content;
  if (_text) _text->SetText(content_);
  onOkClick = std::move(onOkAction);
  // The page below is chosen from the member, because cancelAction has been moved from here and no
  // longer tells whether an action was given.
  onCancelClick = std::move(cancelAction);
  // The cancel button shows exactly when the caller passes a cancel action.
  statePage_ = onCancelClick ? 0 : 1;
  SelectPage(stateController_, statePage_);
}

void MsgDialog::SetupWithHook(const std::string& titleBtnStyle, const std::string& content, const std::string& hookContent,
                              std::function<void()> onOkAction, std::function<void()> cancelAction,
                              std::function<void(bool)> hookAction) {
  ApplyTitle(titleBtnStyle);
  hookContent_ = hookContent;
  if (_text1) _text1->SetText(hookContent_);
  platform::Controller* hook = FindController(Content.get(), "widget/hook");
  // Page 1 exists only with two pages or more; otherwise the controller is left alone and
  // hookPage_ does not change.
  if (hook && hook->PageCount() > 1) {
    hook->SetSelectedIndex(1);
    hookPage_ = 1;
  }
  onHookChange = std::move(hookAction);
  Setup(titleBtnStyle, content, std::move(onOkAction), std::move(cancelAction));
}

platform::Controller* MsgDialog::CountDown() { return _cd ? _cd : FindController(Content.get(), "widget/countDown"); }

void MsgDialog::SetSilenceCountDown(std::int64_t seconds) {
  // The end is kept as a server time, so nothing has to be counted down per frame: 30 seconds set
  // at 1000 end at 1030.
  _endSilenceTime = net::ServerTimeHelper::unixTime() + seconds;
  platform::Controller* cd = CountDown();
  if (cd && cd->PageCount() > 1) cd->SetSelectedIndex(1);
}

void MsgDialog::OnOpen() {
  UIDialog::OnOpen();
  // The handlers live as long as the dialog: attached on its first opening only.
  if (attached_) return;
  attached_ = true;
  // The hook is a tick box: a tap toggles it before the change is reported.
  if (_hookBtn) _hookBtn->SetMode(platform::GButton::Mode::Check);
  // The handlers call the Click methods, which read the actions at the moment of the tap, so a
  // later Setup takes effect without attaching anything again.
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickOk(); });
  if (_cancelBtn) _cancelBtn->OnClick().Add([this](platform::EventContext&) { ClickCancel(); });
  if (_hookBtn) _hookBtn->OnClick().Add([this](platform::EventContext&) { SetHookTicked(_hookBtn->Selected()); });
}

void MsgDialog::OnUpdate() {
  UIDialog::OnUpdate();
  platform::Controller* cd = CountDown();
  // Page 1 means that a countdown is running. With an end of 1030, the text shows 1 at 1029, and
  // at 1030 the page returns to 0, after which updates stop here.
  if (!cd || cd->SelectedIndex() != 1) return;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  if (now < _endSilenceTime) {
    if (_txtCd) {
      _txtCd->SetVar("time", std::to_string(_endSilenceTime - now));
      _txtCd->FlushVars();
    }
  } else if (cd->PageCount() > 0) {
    cd->SetSelectedIndex(0);
  }
}

int MsgDialog::countDownPage() const {
  // Repeats the look-up of CountDown, which is not const and cannot be called from here.
  platform::Controller* cd = _cd ? _cd : FindController(Content.get(), "widget/countDown");
  return cd ? cd->SelectedIndex() : 0;
}

std::int64_t MsgDialog::silenceLeft() const {
  // Before a countdown is set the end is 0, so the difference is far below zero and is reported as
  // 0.
  const std::int64_t left = _endSilenceTime - net::ServerTimeHelper::unixTime();
  return left > 0 ? left : 0;
}

// Empty functions are skipped. An action that sets up the same box again does not keep it open,
// since Close still follows.
void RunAndClose(ui::UIDialog& dialog, std::function<void()> action, std::function<void()> finish) {
  if (action) action();
  if (finish) finish();
  dialog.Close();
}

void MsgDialog::ClickOk() { RunAndClose(*this, onOkClick, onFinish); }

void MsgDialog::ClickCancel() { RunAndClose(*this, onCancelClick, onFinish); }

void MsgDialog::SetHookTicked(bool ticked) {
  if (onHookChange) onHookChange(ticked);
}

}  // namespace quest
