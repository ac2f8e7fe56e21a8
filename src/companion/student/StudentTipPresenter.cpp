#include "companion/student/StudentTipPresenter.h"

#include "companion/student/StudentData.h"
#include "core/GameAgentBase.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace companion {

void StudentTipPresenter::LateUpdate() {
  if (!agent) return;
  const StudentData& students = agent->Get<StudentData>();
  if (students.IsDirty(StudentDataFlag::MarryAnswered)) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("MarrySuccess")).Forget();
  }
}

}  // namespace companion
