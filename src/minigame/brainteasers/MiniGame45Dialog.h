// Quiz duel against a robot: questions 1 and 3 are the player's, question 2 the robot's; each
// offers three answer buttons. Two right answers of the player win, the player's first wrong
// one loses; the robot answers at random (after 1 s its button looks pressed, 0.4 s later its
// answer is judged) and never decides the duel. The game takes part in mixed rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "minigame/framework/MiniGameTemplateDialog.h"

namespace config {
class MiniGame45Level;
}

namespace platform {
class Controller;
class GButton;
class GTextField;
}  // namespace platform

namespace minigame {

class MiniGame45Dialog : public MiniGameTemplateDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameID, std::int32_t level) override;
  std::string BindClassName() const override { return "MiniGame45Dialog"; }

  void ShowProblems();
  // Judges answer `index` (1 to 3) of the current question, for either side.
  void OnBtnAnswerClicked(int index);
  // A button's pressed look without its click: the "down" page of its "button" controller.
  static void ShowPressed(platform::GButton* button);

  static constexpr double kRobotThinkSeconds = 1.0;
  static constexpr double kRobotPressSeconds = 0.4;
  static constexpr double kWrongLookSeconds = 0.6;

  platform::GComponent* widget = nullptr;
  std::array<platform::GButton*, 3> _btnAnswer{};
  platform::GTextField* _showText = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::Controller* _chat = nullptr;
  platform::Controller* _role1 = nullptr;
  platform::Controller* _role2 = nullptr;

  std::int32_t curLevel = 0;
  int curChoose = 1;
  int answerRight = 0;
  bool showRight = false;
  bool isGaming = true;
  // The level's row as the level table holds it now (keyed by `curLevel`); none when gone. Each
  // question and answer is read through it, so a reload of the table during the duel is read
  // afresh, and a level the reload took away ends nothing and judges no answer.
  const config::MiniGame45Level* Level() const;
  // The robot's answer last drawn (1 to 3), 0 before its first turn.
  int robotAnswer = 0;

 private:
  platform::Task<> OnRobotShow();
  platform::Task<> ShowFalseAppearance(platform::Controller* role);
  bool HasQuestion(int q) const;
};

}  // namespace minigame
