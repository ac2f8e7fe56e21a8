// Row and column painting: a button beside each row paints the row black, one under each
// column paints the column white; the player copies the target pattern of the small board.
// Types change at once; each stone's animation trails 0.1 s behind the one before and tests the
// board, and the win shows 1.6 s after the match, once.
//
//   minigame::QiZiItem::RegisterItem();   // "ui://MiniGame15/Unit_Qizi", once at start-up
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/uitk/GObject.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
class GTweener;
class Transition;
}  // namespace platform

namespace config {
struct MiniGame15Level;
}

namespace minigame {

// A stone: 0 empty, 1 black, 2 white.
class QiZiItem : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame15/Unit_Qizi";
  static void RegisterItem();

  void ConstructFromResource() override;
  // Shows the type with its animation and, with checkWin, tests the play board.
  void PlayAni(int type, bool checkWin);
  void SetQiZiType(int type) { qiZiType = type; }

  int qiZiType = 0;
  platform::Controller* state = nullptr;
  platform::Transition* black = nullptr;
  platform::Transition* white = nullptr;
};

// The state the dialog shares with its stones; one game runs at a time and Assign resets it.
struct MiniGame15Helper {
  static inline std::vector<std::int32_t> WinLst;
  static inline std::vector<QiZiItem*> QiZiLst;
  static inline bool CanClick = false;
  static inline bool IsFinish = false;
  static inline bool IsWin = false;
  static constexpr float TimeInterval = 0.1f;
  static constexpr double WinDelay = 1.6;
  // Starts the win delay (the board matched); the delayed call is killed when the game closes.
  static inline std::vector<std::shared_ptr<platform::GTweener>> Pending;
  static void Reset();
  static void KillPending();
};

class MiniGame15Dialog : public MiniGameTemplateDialog {
 public:
  ~MiniGame15Dialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void Close() override;
  std::string BindClassName() const override { return "MiniGame15Dialog"; }

  // Row and column numbered from 0; nothing outside the board.
  void SetBlack(int row);
  void SetWhite(int column);

  std::int32_t curLevel = 0;
  int size = 3;
  const config::MiniGame15Level* cfg = nullptr;
  platform::GComponent* widget = nullptr;
  platform::GTextField* level = nullptr;
  platform::Controller* state = nullptr;
  platform::GComponent* bigQiPan = nullptr;
  platform::GComponent* smallQiPan = nullptr;
  platform::GList* blackLst = nullptr;
  platform::GList* whiteLst = nullptr;

 private:
  void Paint(const std::vector<int>& indexes, int type);
};

}  // namespace minigame
