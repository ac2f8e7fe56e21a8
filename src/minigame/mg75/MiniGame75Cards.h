// The card offers of mini-game 75: when a treasure group dies the game pauses and the build panel
// shows up to three cards drawn by weight without replacement (new weapons for treasure type 1,
// upgrades of carried weapons otherwise); one tap takes a card, applies it and resumes the game.
// An empty draw resumes at once. A new offer while one is open replaces it. A level that ended
// under an open offer stays over: only a paused game resumes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/uitk/GObject.h"
#include "ui/UIObjectWrap.h"

namespace config {
class MiniGame75Card;
class MiniGame75CardProp;
}  // namespace config

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GTextField;
class Transition;
}  // namespace platform

namespace minigame {

// One offered card ("SkillBuildItem"): name, description, icon, quality page and chosen page.
class MiniGame75SkillBuildItem : public platform::GComponent {
 public:
  void ConstructFromResource() override;
  void Assign(const config::MiniGame75Card& card);
  void SetChoose(bool chosen);
  void SetQuality(std::int32_t quality);

  platform::Controller* _state = nullptr;
  platform::Controller* _quality = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GLoader* _icon = nullptr;
};

class MiniGame75TowerSkillBuildDialog : public ui::UIObjectWrap<platform::GComponent> {
 public:
  static constexpr std::int32_t MaxCount = 3;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MiniGame75TowerSkillBuildDialog"; }
  void InitComponent() override;

  // Opens an offer: the game pauses, the cards are drawn, and the panel shows (or, with no card,
  // the game resumes at once).
  void ShowSkillSelection(std::int32_t buffType);
  void CreateCardData();
  // Up to three card ids drawn by weight without replacement from the eligible cards with times
  // left, each draw with its own generator (from the injected seed source).
  static std::vector<std::int32_t> GetRandomRougeCardIds(bool isWeapon);
  void FlushList();
  void UpdateOkButton();
  void OnRender(std::int32_t index, platform::GObject* item);
  void OnSelect(std::int32_t index);
  void ConfirmCard();
  // The seed of each draw's generator; by default time-dependent, tests fix it.
  static std::function<std::uint32_t()>& SeedSource();

  platform::Transition* _in = nullptr;
  platform::Transition* _out = nullptr;
  platform::GButton* _btnAuto = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GList* _list = nullptr;
  bool isChooseWeapon = false;
  std::int32_t curChooseId = 0;
  std::vector<std::int32_t> cardsList;
  MiniGame75SkillBuildItem* lastCardItem = nullptr;

 private:
  // Hides the panel and resumes a game paused by the offer; a game over stays over.
  void CloseAndResume();
};

// Applies a card: an upgrade to the carried skill (with its buff kind), a weapon as a new skill;
// then the pause's length moves the bullets' creation times on.
void ApplySkillCard(const config::MiniGame75CardProp& card);

}  // namespace minigame
