// The level choice of mini-game 75 ("MiniGame75ChooseDialog"), in place of the common one: ten
// rows of five levels, each cell with its caption, rewards, the chain's map as a thumbnail and
// its state (locked with the reason, next to play, passed with the reward to claim, claimed).
// Starting a level calls OnGoPack with its 0-based index; claiming sends the claim request.
// Cells without an award row show empty.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameChooseTemplateItem.h"
#include "platform/uitk/GObject.h"

namespace minigame {

// One level cell: the common level line plus the chain's map thumbnail ("snakeHead", its
// controller "snake").
class MiniGame75ChooseTemplateLevelItem : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame75/ChooseTemplateLevelItem";
  void ConstructFromResource() override;
  void Assgin(const config::MiniGameAward* cfgOne, std::int32_t curLevel, std::int32_t curDrawLevel, std::int32_t gameID,
              std::int32_t awardId, MiniGameChooseTemplateItem::GoPack onGoPack);
  // 0 locked, 1 next to play, 2 passed and claimed, 3 passed with the reward to claim.
  int State() const { return line.State(); }

  MiniGameChooseTemplateItem line;
  platform::GComponent* _snakeHead = nullptr;
};

// A row of five level cells "choose1" to "choose5".
class MiniGame75ChooseTemplateItem : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame75/ChooseTemplateItem";
  void Assgin(const std::vector<std::int32_t>& levels, std::int32_t index, std::int32_t curLevel, std::int32_t curDrawLevel,
              std::int32_t gameID, std::int32_t awardId, const MiniGameChooseTemplateItem::GoPack& onGoPack);
  MiniGame75ChooseTemplateLevelItem* Cell(std::int32_t i) const;
};

class MiniGame75ChooseDialog : public MiniGameChooseTemplateDialog {
 public:
  static constexpr std::int32_t kRows = 10;
  static constexpr std::int32_t kPerRow = 5;

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  std::string BindClassName() const override { return "MiniGame75ChooseDialog"; }
  void Refresh() override;
  void OnRenderRow(int index, platform::GObject* item);
  // The row shown first: the row of the passed level (held within the award rows).
  std::int32_t FocusRow() const;

  platform::GButton* _backBtn = nullptr;
  platform::GObject* _guide = nullptr;
};

}  // namespace minigame
