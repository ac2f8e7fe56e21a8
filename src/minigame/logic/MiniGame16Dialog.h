// Lens search: a handle drags a lens over the mask; each hidden object (a button of the mask
// component) found for the first time takes Mini16OneScore off the score, turns the speech
// bubble to its page and the mood to the page of the count. The check button passes the level
// once the score is at Mini16PassScore or below; the pass plays the mixed-row ending.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"

namespace platform {
class Controller;
class GButton;
class GGraph;
class GLoader;
class GObject;
class GTextField;
}  // namespace platform

namespace minigame {

class MiniGame16Dialog : public MiniGameTemplateDialog {
 public:
  MiniGame16Dialog();

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  std::string BindClassName() const override { return "MiniGame16Dialog"; }

  void InitButtons();
  void Find(int index);
  void Check();
  void OnDragStart() {}
  void OnDragMove();
  void OnDragEnd() {}

  std::int32_t curLevel = 0;
  std::string BGPath = "ui://MiniGame16/Background{0}";
  std::string MaskPath = "ui://MiniGame16/Mask{0}";
  std::int32_t ALLScore = 0;
  std::vector<platform::GButton*> buttons;
  std::vector<int> chooseed;
  int Count = 0;

  platform::GComponent* widget = nullptr;
  platform::GTextField* level = nullptr;
  platform::GLoader* hide = nullptr;
  platform::GLoader* background = nullptr;
  platform::Controller* state = nullptr;
  platform::GObject* icon = nullptr;
  platform::GTextField* curScore = nullptr;
  platform::GTextField* passScore = nullptr;
  platform::GButton* checkBtn = nullptr;
  platform::GObject* Lens = nullptr;
  platform::Controller* angry = nullptr;
  platform::Controller* chat = nullptr;

 private:
  bool dragBound_ = false;
};

}  // namespace minigame
