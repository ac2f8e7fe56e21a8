/*
 * Keeps the goals a hero still has to walk and drives the skeleton in its loader. Goals are
 * consumed from the front, so the target has already left the list when it is being walked to. The
 * animation methods work on track 0 and return quietly while there is no model.
 */
#include "activity/board/dice/MillionaireHero.h"

#include <memory>

#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace activity {

void MillionaireHero::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<MillionaireHero>(); });
}

void MillionaireHero::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  SetTouchable(false);
}

void MillionaireHero::DescribeFields(ui::BindFieldList& f) { f.Control("_loader", _loader, "GLoader3D"); }

void MillionaireHero::Assign(const std::string& model) {
  if (_loader == nullptr) return;
  // The load may finish after the hero is gone; a weak reference lets the callback notice that
  // instead of touching a dead object.
  std::weak_ptr<platform::GObject> weak = weak_from_this();
  ui::UIHelper::LoadSpineModel(_loader, model, 1, [weak] {
    if (auto self = std::dynamic_pointer_cast<MillionaireHero>(weak.lock())) self->SetFlip(self->flipX);
  }).Forget();
}

void MillionaireHero::SetGoals(const std::vector<std::int32_t>& gridIDs) {
  PassIDs = gridIDs;
  Resume();
}

void MillionaireHero::Resume() {
  if (PassIDs.empty()) return;
  TargetID = PassIDs.front();
  PassIDs.erase(PassIDs.begin());
}

void MillionaireHero::PlayAction(const std::string& action, bool loop) {
  platform::SkeletonAnimation* model = _loader ? _loader->Animation() : nullptr;
  if (model == nullptr) return;
  platform::TrackEntry* current = model->state().GetCurrent(0);
  // Setting the same animation again would restart it, so a call repeated on each frame changes
  // only the loop flag.
  if (current && current->Name() == action) {
    current->loop = loop;
    return;
  }
  if (loop || current) model->state().SetAnimation(0, action, loop);
}

void MillionaireHero::SetDuration(float duraTime) {
  platform::SkeletonAnimation* model = _loader ? _loader->Animation() : nullptr;
  platform::TrackEntry* current = model ? model->state().GetCurrent(0) : nullptr;
  if (current == nullptr || current->animation == nullptr || !(duraTime > 0)) return;
  // The scale belongs to the whole animation state, so it also applies to animations played
  // afterwards.
  model->state().timeScale = current->animation->duration / duraTime;
}

void MillionaireHero::SetFlip(bool flip) {
  flipX = flip;
  if (platform::SkeletonAnimation* model = _loader ? _loader->Animation() : nullptr) {
    model->skeleton().scaleX = flip ? -1.0f : 1.0f;
  }
}

}  // namespace activity
