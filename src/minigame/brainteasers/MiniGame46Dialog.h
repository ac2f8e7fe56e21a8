// Colour-sorting bottles: six bottles in two rows of three, each a column of slots (colour 0
// empty). A tap picks a bottle up, a second tap pours its top run of one colour into the
// empty slots of the other bottle when that one has room on top and the same top colour (or
// is empty). A bottle full of one colour is finished; the level is won when every bottle is
// finished or empty. No timer, no losing.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/uitk/GObject.h"

namespace platform {
class Controller;
class GList;
class GTextField;
class GTweener;
}  // namespace platform

namespace minigame {

// One slot cell of "ui://MiniGame46/Color": the page of "colour" is the colour.
class MiniGame46Color : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame46/Color";
  void ConstructFromResource() override { _colour = GetController("colour"); }
  void Assign(int color);

  platform::Controller* _colour = nullptr;
};

// A bottle of "ui://MiniGame46/Bottle": "state" page 1 while picked up, its slots in "list".
class MiniGame46Bottle : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame46/Bottle";
  enum class BottleState { None = 0, Click = 1, Pour = 2, Done = 3 };

  void ConstructFromResource() override;
  void Init();
  void Assign(int index, std::shared_ptr<std::vector<int>> info);
  void RefreshList();
  void SetState(int state);
  BottleState GetState() const { return _bottleState; }
  bool CheckIsNull() const;
  void CheckState();
  bool GetBottleIsNull() const;
  std::vector<int>& GetBottleData() { return *_colors; }
  int Index() const { return _index; }
  // Moves the top run into the target's empty slots at once, then plays the pour beside it.
  void OnPourWater(MiniGame46Bottle* target, bool direction);

  platform::Controller* _state = nullptr;
  platform::GList* _list = nullptr;

 private:
  void OnClick();
  int _index = 0;
  std::shared_ptr<std::vector<int>> _colors = std::make_shared<std::vector<int>>();
  BottleState _bottleState = BottleState::None;
  bool _bound = false;
};

// The state of the running game; the dialog's Assign resets it.
class MiniGame46Helper {
 public:
  static constexpr int ROW_COUNT = 3;
  static inline std::int32_t CurLevel = -1;
  static inline std::weak_ptr<MiniGameResult> ResultPanel;
  static inline std::int32_t MiniGameAward = 0;
  static inline bool IsGameOver = false;
  static inline platform::GComponent* Widget = nullptr;
  static inline std::map<int, std::shared_ptr<std::vector<int>>> ItemData;
  static inline std::vector<MiniGame46Bottle*> Bottles;
  static inline MiniGame46Bottle* _curBottle = nullptr;
  static inline int _curIndex = 0;
  // The pour animations and the pending result: killed when the dialog closes.
  static inline std::vector<std::shared_ptr<platform::GTweener>> Tweens;
  static inline platform::CancellationToken Scope;

  // Fills ItemData from a level's Panel: pairs (bottle index, colour), top slot first.
  static void ReadPanel(const std::vector<std::int32_t>& panel);
  static void SetCurrentSelectItem(MiniGame46Bottle* bottle, int index);
  static void CheckIsGameOver();
  static void SetGameResult(bool isWin);
  static void Stop();

  static constexpr double kResultDelaySeconds = 1.0;
  static constexpr double kTiltSeconds = 0.5;
  static constexpr double kPauseSeconds = 0.2;
};

class MiniGame46Dialog : public MiniGameTemplateDialog {
 public:
  static void RegisterItems();

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void Close() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame46Dialog"; }

  platform::GComponent* widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GObject* _board = nullptr;
  platform::GList* _list = nullptr;
  std::int32_t _curLevel = 0;
};

}  // namespace minigame
