#include "companion/student/StudentTipPresenter.h"

#include "companion/student/StudentData.h"
#include "core/NodeIns.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace companion {

void StudentTipPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  const StudentData* students = core::NodeIns<StudentData>::node.Get();
  if (!students) return;
  if (students->IsDirty(StudentDataFlag::MarryAnswered)) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("MarrySuccess")).Forget();
  }
}

}  // namespace companion
