// Two one-screen tap puzzles without level tables (the level changes only the label and the
// reported level number). MiniGame10Dialog connects two pipes ("_pipe1", then "_pipe2" or
// "_pipe3"); MiniGame13Dialog changes three figures ("_n138" egg, "_n139" duck, "_n140" woman)
// and takes part in mixed rows.
//
//   ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("MiniGame13Dialog"));   // then Assign
#pragma once

#include <cstdint>
#include <string>

#include "minigame/framework/MiniGameTemplateDialog.h"

namespace platform {
class Controller;
class GComponent;
class GLoader;
class GTextField;
}  // namespace platform

namespace minigame {

class MiniGame10Dialog : public MiniGameTemplateDialog {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  std::string BindClassName() const override { return "MiniGame10Dialog"; }
  // Loads the MiniGameAward table before the puzzle shows.
  platform::Task<bool> WaitReady() override;

  // Both connections made: the report (again on every later tap until the server's push moves
  // the stored level) and the win panel, shown once.
  void CheckWin();

  platform::GComponent* _widget = nullptr;
  platform::GLoader* _pipe1 = nullptr;
  platform::GLoader* _pipe2 = nullptr;
  platform::GLoader* _pipe3 = nullptr;
  platform::GTextField* _level = nullptr;
  platform::Controller* _connect1 = nullptr;
  platform::Controller* _connect2 = nullptr;
  bool isPipe1Complete = false;
  bool isPipe2Complete = false;
  std::int32_t curLevel = 0;
};

class MiniGame13Dialog : public MiniGameTemplateDialog {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  std::string BindClassName() const override { return "MiniGame13Dialog"; }
  // Loads the MiniGameAward table before the puzzle shows.
  platform::Task<bool> WaitReady() override;

  // All three figures changed, once: the win sequence of a game in a mixed row.
  void CheckWin();

  std::int32_t curLevel = 0;
  platform::GTextField* _level = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GLoader* _n138 = nullptr;
  platform::GLoader* _n139 = nullptr;
  platform::GLoader* _n140 = nullptr;
  platform::Controller* _egg = nullptr;
  platform::Controller* _duck = nullptr;
  platform::Controller* _women = nullptr;
  bool isEggChange = false;
  bool isDuckChange = false;
  bool isWomenChange = false;
  bool isWin = false;
};

}  // namespace minigame
