// A pot of the kitchen game ("ui://MiniGame38/Pot"): the cooking rules of PotCooking shown on
// the pot's bars, fire button, contents and rating, with what the blocks and tools do to it
// (ingredients, salt, oil, rag, shovel), dumping its contents into the garbage can by dragging
// them, and the clearing after serving.
//
//   pot->Init(*levelRow, &dishes, garbageCan);
//   pot->update(dt);                      // every frame, from the screen
//   pot->AddDishesMaterialToPot(copy);    // a block dropped on the pot
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "minigame/arcade/kitchen/MiniGame38Parts.h"
#include "minigame/arcade/kitchen/MiniGame38Rules.h"
#include "platform/uitk/GTween.h"
#include "ui/UIControlBinding.h"

namespace platform {
class GButton;
class GList;
class GLoader;
class GLoader3D;
class GProgressBar;
}  // namespace platform

namespace minigame::mg38 {

class MiniGame38Pot : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://MiniGame38/Pot";
  // How long the flash of a cooked dish plays, and when the dish shows after it starts.
  static constexpr double FlashSeconds = 1.2;
  static constexpr double AfterFlashSeconds = 0.8;
  // The cook rests this long after a dish is done before it idles again.
  static constexpr double RelaxSeconds = 4.4;

  ~MiniGame38Pot() override;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MiniGame38Pot"; }
  const char* TypeName() const override { return "MiniGame38Pot"; }
  void Dispose() override;

  // Set-up from the level's row; `dishes` (every dish of the game) outlives the pot.
  void Init(const config::MiniGame38Level& level, const std::vector<Dishes>* dishes, platform::GObject* garbageCan);
  // The per-frame step.
  void update(float dt);

  // False when the pot refuses it (cooked, full or being served).
  bool AddDishesMaterialToPot(const DishesMaterial& material);
  // False when that spice is already in.
  bool AddSalt();
  bool AddOil();
  void PlayRagMove(platform::GObject* rag);
  void PlayShovelMove(platform::GObject* shovel);
  // After serving: the pot empties at the end of "dishesDisappearByServing".
  void ClearByServing();

  void FireButtonOnClick();
  // Touches on "materialInPot": the contents follow the finger and are dumped when it lifts
  // over the garbage can.
  void MaterialsMoveBegin(int touchId);
  void MaterialsMove(int touchId);
  void MaterialsMoveEndCheck(int touchId);
  // Shows or hides the child of "materialInPot" with that name; an unknown name changes nothing.
  void SetMaterialIconType(const std::string& name, bool visible);
  void ChangeDishesMaterialState(int page);

  PotCooking& Cooking() { return cooking_; }
  const PotCooking& Cooking() const { return cooking_; }
  const std::vector<DishesMaterial>& MaterialsInPots() const { return cooking_._materialsInPots; }
  // The name of the dish the contents are taken to be, empty for none.
  const std::string& InferenceDishesName() const { return _inferenceDishesName; }

  platform::Controller* _stainController = nullptr;
  platform::Controller* _fireController = nullptr;
  platform::GProgressBar* _gas = nullptr;
  platform::GProgressBar* _temperature = nullptr;
  platform::GProgressBar* _dishes = nullptr;
  platform::GButton* _fireButton = nullptr;
  platform::GComponent* _materialInPot = nullptr;
  platform::GList* _materialIconList = nullptr;
  platform::GLoader* _evaluate = nullptr;
  platform::GObject* _rag = nullptr;
  platform::GObject* _shovel = nullptr;
  platform::Transition* _evlIn = nullptr;
  platform::Transition* _ragMove = nullptr;
  platform::Transition* _shovelMove = nullptr;
  platform::Transition* _dishesProgressIn = nullptr;
  platform::Transition* _dishesProgressOut = nullptr;
  platform::Transition* _dishesDisappearByServing = nullptr;

 private:
  void ShowProgress();
  void ShowFire();
  void DishesComplete();
  void AfterFlash();
  void DishesBurned();
  void ClearByDispose();
  void ClearDishesInPots();
  void AddMaterialIcon(const std::string& url);
  void PlayCook(const char* animation, bool loop);
  void PlayToolMove(platform::GObject* dragged, platform::GObject* own, platform::Transition* move, std::function<void()> then);

  PotCooking cooking_;
  const std::vector<Dishes>* _dishesList = nullptr;
  platform::GObject* _garbageCan = nullptr;
  std::unordered_map<std::string, platform::GObject*> _materialsDictionary;
  float initX_ = 0, initY_ = 0;
  std::string _inferenceDishesName;
  bool completeShown_ = false;
  bool dragging_ = false;
  std::shared_ptr<platform::GTweener> barTween_;
  KitchenTimers timers_;
};

}  // namespace minigame::mg38
