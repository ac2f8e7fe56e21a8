// Nail placement: the player picks an iron item by its nail ("dingziBtn"), then taps a
// transparent spot ("dingzi1".."dingzi7"): the nail shows there and the item drops to the height
// of "endPos". Three placements win; the layout page alternates with the level index.
//
//   platform::UIObjectFactory::SetPackageItemExtension(minigame::MiniGame39Item::kUrl, ...);   // RegisterItem()
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/uitk/GObject.h"

namespace platform {
class Controller;
class GButton;
class GLoader;
class GTextField;
class GTweener;
}  // namespace platform

namespace minigame {

// The item component of "ui://MiniGame39/Unit_Panel": a nail button that runs clickDo.
class MiniGame39Item : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame39/Unit_Panel";
  // Registers the class for its package item (once, from the start-up).
  static void RegisterItem();

  void ConstructFromResource() override;
  void Assign(std::function<void()> clickDo) { clickDo_ = std::move(clickDo); }
  void BtnClick();
  // Deselects the nail when it is visible.
  void SetNoChoose();
  void SetUnSeeDingzi();

  platform::GButton* dingziBtn = nullptr;

 private:
  std::function<void()> clickDo_;
};

class MiniGame39Dialog : public MiniGameTemplateDialog {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void Close() override;
  std::string BindClassName() const override { return "MiniGame39Dialog"; }

  void ChooseItem(MiniGame39Item* item);
  // Acts only on a visible, still transparent spot while an item is picked.
  void ClickSpot(platform::GLoader* spot);
  void SetGameResult(bool isWin);

  static constexpr int kPlacementsToWin = 3;

  platform::GComponent* _widget = nullptr;
  platform::Controller* page = nullptr;
  platform::GTextField* levelLabel = nullptr;
  platform::GLoader* endPos = nullptr;
  std::array<platform::GLoader*, 7> dingzi{};
  std::array<MiniGame39Item*, 6> iron{};
  bool isGameOver = false;
  MiniGame39Item* curChooseItem = nullptr;
  int curChooseAllNum = 0;

 private:
  std::vector<std::shared_ptr<platform::GTweener>> tweens_;
  bool bound_ = false;
};

}  // namespace minigame
