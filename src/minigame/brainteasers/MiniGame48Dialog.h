// Rope cutting: three figures hang on three ropes; a figure's kind is the page of its "role"
// controller (0 to be dropped, 1 to be kept). Tapping a rope cuts it and drops its figure; 1.5 s
// after the latest cut the outcome is tested: won when every kind-0 figure fell while a kind-1
// figure still hangs, lost when no kind-1 figure hangs. No level table.
//
//   minigame::MiniGame48Dialog::RegisterItems();   // the figure and rope classes, once
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/uitk/GObject.h"

namespace platform {
class Controller;
class GTextField;
class GTweener;
class Transition;
}  // namespace platform

namespace minigame {

// A figure of "ui://MiniGame48/Role": "role" page 0 or 1 is its kind; "drop" and "drop2" fall.
class MiniGame48Role : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame48/Role";
  void ConstructFromResource() override;
  // Joins the list of its kind.
  void Assign();
  // Falls (kind 0 or 1) and leaves its list.
  void OnDown();
  int Kind() const;

  platform::Controller* _role = nullptr;
  platform::Transition* _drop = nullptr;
  platform::Transition* _drop2 = nullptr;
};

// A rope of "ui://MiniGame48/Rope": a tap cuts it once ("break") and drops its figure.
class MiniGame48Rope : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame48/Rope";
  void ConstructFromResource() override;
  void Assign(MiniGame48Role* role) { _role = role; }
  void OnClick();
  bool IsCut() const { return _isClick; }

  MiniGame48Role* _role = nullptr;
  platform::Transition* _break = nullptr;

 private:
  bool _isClick = false;
};

// The state of the running game; the dialog's Assign resets it.
class MiniGame48Helper {
 public:
  static inline std::int32_t CurLevel = -1;
  static inline std::weak_ptr<MiniGameResult> ResultPanel;
  static inline std::int32_t MiniGameAward = 0;
  static inline bool IsGameOver = false;
  static inline std::vector<MiniGame48Role*> GoodRoles;
  static inline std::vector<MiniGame48Role*> BadRoles;
  static inline std::shared_ptr<platform::GTweener> _tween;
  static inline platform::CancellationToken Scope;

  static void Init();
  static void UntangleRope(MiniGame48Role* role, int state);
  static void CheckIsGameOver();
  static void SetGameResult(bool isWin);
  // Kills the pending outcome test (the dialog closing).
  static void Stop();

  static constexpr double kTestDelaySeconds = 1.5;
};

class MiniGame48Dialog : public MiniGameTemplateDialog {
 public:
  static void RegisterItems();

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void Close() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame48Dialog"; }

  platform::GComponent* widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  std::int32_t _curLevel = 0;
};

}  // namespace minigame
