// A page of the developer console, drawn inside the console window when its
// tab is selected (the GM command page, the test page).
//
//   class MyPage : public core::IConsolePage {
//     void OnGUI(core::ConsoleManager& console) override { if (platform::GUI::Current().Button("Go")) Go(); }
//   };
//   console.RegisterPage(static_cast<int>(core::ConsoleManager::Page::Test), std::make_shared<MyPage>());
#pragma once

namespace core {

class ConsoleManager;

class IConsolePage {
 public:
  virtual ~IConsolePage() = default;
  virtual void OnGUI(ConsoleManager& console) = 0;
};

}  // namespace core
