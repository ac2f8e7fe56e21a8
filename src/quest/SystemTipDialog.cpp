#include "quest/SystemTipDialog.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace quest {

void SystemTipDialog::SetText(const std::string& text) {
  tips_.push_back(Tip{text, TipSeconds});
  while (tips_.size() > MaxTips) tips_.pop_front();
}

void SystemTipDialog::OnUpdate() {
  const float dt = platform::Time::DeltaTime();
  for (auto& tip : tips_) tip.secondsLeft -= dt;
  tips_.erase(std::remove_if(tips_.begin(), tips_.end(), [](const Tip& t) { return t.secondsLeft <= 0; }),
              tips_.end());
}

}  // namespace quest
