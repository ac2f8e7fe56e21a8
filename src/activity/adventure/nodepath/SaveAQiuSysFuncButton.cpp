#include "activity/adventure/nodepath/SaveAQiuSysFuncButton.h"

#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "core/GameAgent.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"

namespace activity {

void SaveAQiuSysFuncButton::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SaveAQiuSysFuncButton>(); });
}

// The base keeps its own controller and countdown private: this button binds the same
// controls for the boss state.
void SaveAQiuSysFuncButton::ConstructFromResource() {
  widget::SysFuncButton::ConstructFromResource();
  timeController = GetController("timeController");
  if (auto* field = dynamic_cast<platform::GTextField*>(GetChild("time"))) {
    _time = ui::UIObjectWrap<platform::GTextField>::Create<widget::TimeFieldCountDown>(field);
  }
}

void SaveAQiuSysFuncButton::Refresh() {
  widget::SysFuncButton::Refresh();
  RefreshState();
}

void SaveAQiuSysFuncButton::RefreshState() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || IsDisposed()) return;
  const SaveAQiuData& data = agent->Get<SaveAQiuData>();
  const int pages = timeController ? timeController->PageCount() : 0;
  switch (data.BossState) {
    case pbproto::BossStatusType::BossStatusDead:
      if (pages >= 3) timeController->SetSelectedIndex(2);
      break;
    case pbproto::BossStatusType::BossStatusInBattle:
      if (pages >= 1) timeController->SetSelectedIndex(0);
      break;
    default:
      if (pages > 1) timeController->SetSelectedIndex(1);
      if (_time) {
        _time->SetBaseFormat("");
        _time->SetBaseColor();
        if (_time->Content()) _time->Content()->SetVisible(true);
        std::weak_ptr<widget::TimeFieldCountDown> time = _time;
        _time->SetEndTime(data.BossEndTime, [time] {
          if (auto t = time.lock(); t && t->Content()) t->Content()->SetVisible(false);
        });
      }
      break;
  }
}

void SaveAQiuSysFuncButton::UpdateFromHandler() {
  widget::SysFuncButton::UpdateFromHandler();
  // The base's own countdown writes the same field (its base text, since it has no end time
  // here), so this one writes again every frame rather than only when the second changes.
  if (_time) {
    _time->Refresh(true);
    _time->Update();
  }
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || IsDisposed()) return;
  if (agent->Get<SaveAQiuData>().IsDirty(SaveAQiuDataFlag::Boss)) RefreshState();
  if (!SaveAQiuHelper::inPlayTime() && timeController && timeController->PageCount() > 3) timeController->SetSelectedIndex(3);
}

}  // namespace activity
