/*
 * Counts taps in two static fields; each tap past the fourth starts its own delayed check, and
 * only a check whose count is still current shows the console.
 */
#include "core/ConsoleHelper.h"

#include "core/BootConfig.h"
#include "core/ConsoleManager.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"

namespace core {

void ConsoleHelper::Open() {
  if (BootConfig::GetInstance().CodeName != GameCodeName::Dev) return;
  const float now = platform::Time::CurrentTime();
  const float since = now - LastClickTime;
  if (LastClickTime == 0 || (since >= 0 && since < 0.5f)) {
    LastClickTime = now;
    ClickBtnCount += 1;
    if (ClickBtnCount > 4) DelayOpen(ClickBtnCount).Forget();
  } else {
    // The late tap is not counted itself; zero marks "no series", so the next tap starts one.
    ClickBtnCount = 0;
    LastClickTime = 0;
  }
}

void ConsoleHelper::ResetOpen() {
  ClickBtnCount = 0;
  LastClickTime = 0;
}

platform::Task<> ConsoleHelper::DelayOpen(std::int32_t clickBtnCount) {
  co_await platform::Delay(0.5);
  if (ClickBtnCount != clickBtnCount) co_return;
  if (ConsoleManager* console = ConsoleManager::Instance()) console->SetShowConsonle(true);
}

}  // namespace core
