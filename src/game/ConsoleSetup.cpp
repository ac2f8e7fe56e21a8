/*
 * Hangs a listener on the console's visibility change and, on each show, hands the console its
 * font and two pages. Each page is a function-local static, built on first use, so later shows
 * register the same object and its state carries over.
 */
#include "game/ConsoleSetup.h"

#include "core/ConsoleManager.h"
#include "ui/UIHelper.h"

namespace game {

std::shared_ptr<ConsoleCommand> ConsoleSetup::commandPage() {
  static const std::shared_ptr<ConsoleCommand> page = std::make_shared<ConsoleCommand>();
  return page;
}

std::shared_ptr<ConsoleTest> ConsoleSetup::testPage() {
  static const std::shared_ptr<ConsoleTest> page = std::make_shared<ConsoleTest>();
  return page;
}

void ConsoleSetup::Init() { core::ConsoleManager::AddOnConsoleChangeVisble(&ConsoleSetup::OnConsoleChangeVisble); }

void ConsoleSetup::OnConsoleChangeVisble(core::ConsoleManager& console, bool visiable) {
  if (!visiable) return;
  console.RegisterFont(ui::UIHelper::Font());
  console.RegisterPage(static_cast<int>(core::ConsoleManager::Page::Command), commandPage());
  console.RegisterPage(static_cast<int>(core::ConsoleManager::Page::Test), testPage());
}

}  // namespace game
