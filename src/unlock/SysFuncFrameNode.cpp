/*
 * Ends the frame of every registered handler in creation order, skipping null list slots.
 */
#include "unlock/SysFuncFrameNode.h"

#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace unlock {

void SysFuncFrameNode::OnEndOfFrame() {
  for (const SysFuncHelper::Handler& handler : SysFuncHelper::List()) {
    if (handler) handler->EndOfFrame();
  }
}

}  // namespace unlock
