#include "home/housekeeper/HouseKeeperSkinLoader.h"

#include <random>
#include <vector>

#include "config/ClientParameterTable.h"
#include "config/HousekeeperSkin.h"
#include "home/housekeeper/HouseKeeperSkinViewHelper.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Timers.h"
#include "platform/uitk/UIEvent.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"

namespace home {

namespace detail_HouseKeeperSkinLoader {

std::function<std::size_t(std::size_t)>& VoiceRandom() {
  static std::function<std::size_t(std::size_t)> random;
  return random;
}

std::size_t PickVoice(std::size_t count) {
  if (VoiceRandom()) return VoiceRandom()(count) % count;
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(engine);
}

// The animation once, then "idle" looping behind it, without mixing.
void PlayThenIdle(platform::GLoader3D* model, const std::string& name) {
  if (!model || !model->Animation()) return;
  platform::AnimationState& state = model->Animation()->state();
  state.SetAnimation(0, name, false);
  state.AddAnimation(0, "idle", true, 0);
}

std::vector<std::string> SplitVoices(const std::string& text) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == '#') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace detail_HouseKeeperSkinLoader

using namespace detail_HouseKeeperSkinLoader;

void HouseKeeperSkinLoader::DescribeFields(ui::BindFieldList& f) {
  // The skin hosts name the mature loader "model", as the hero skin hosts do.
  f.Control("model", _AdultModel, "GLoader3D");
  f.Control("modelQ", _modelQ, "GLoader3D");
  f.Controller("skinType", _skinType);
}

void HouseKeeperSkinLoader::Assign(std::int32_t skinId, hero::SkinStyle style) {
  _skinStyle = style;
  _skinId = skinId;
  if (style == hero::SkinStyle::Auto) {
    _skinStyle = HouseKeeperSkinViewHelper::SkinCanShowAdult(skinId) ? hero::SkinStyle::Mature : hero::SkinStyle::Cute;
  }
  if (Content()) Content()->SetUrl(HouseKeeperSkinViewHelper::GetSkinPrefabUrl(skinId));
  _AdultModel = nullptr;
  _modelQ = nullptr;
  _skinType = nullptr;
  if (platform::GComponent* host = Content() ? Content()->Component() : nullptr) ui::UIControlBinding::BindFields(this, host);
  for (platform::GLoader3D* loader : {_AdultModel, _modelQ}) {
    if (loader) loader->OnClick().Clear();
  }
  OnBindFields();
  if (_skinStyle == hero::SkinStyle::Cute && _modelQ) {
    ui::UIHelper::LoadSpineModel(_modelQ, HouseKeeperSkinViewHelper::GetShowModelBySkinType(skinId, hero::SkinStyle::Cute), 1)
        .Forget();
  }
  const int page = static_cast<int>(_skinStyle);
  if (_skinType && page >= 0 && page < _skinType->PageCount()) _skinType->SetSelectedIndex(page);
}

void HouseKeeperSkinLoader::Clear() {
  if (Content()) Content()->SetUrl("");
  // The host went with the address, and with it its loaders and controller.
  _AdultModel = nullptr;
  _modelQ = nullptr;
  _skinType = nullptr;
}

// ---- HouseKeeperSkinInterLoader ----

void HouseKeeperSkinInterLoader::SetRandom(std::function<std::size_t(std::size_t)> random) { VoiceRandom() = std::move(random); }

void HouseKeeperSkinInterLoader::OnBindFields() {
  if (_AdultModel) _AdultModel->OnClick().Add([this](platform::EventContext& e) { OnClickModel(&e); });
  if (_modelQ) _modelQ->OnClick().Add([this](platform::EventContext&) { OnClickModelQ(); });
}

void HouseKeeperSkinInterLoader::Dispose() {
  HouseKeeperSkinLoader::Dispose();
  for (auto& loader : _effLoaders) {
    if (loader) loader->Dispose();
  }
  _effLoaders.clear();
}

void HouseKeeperSkinInterLoader::OnInteract() {
  if (_skinStyle == hero::SkinStyle::Cute) {
    OnClickModelQ();
  } else {
    OnClickModel(nullptr);
  }
}

void HouseKeeperSkinInterLoader::OnClickModelQ() { PlayThenIdle(_modelQ, "attack"); }

void HouseKeeperSkinInterLoader::OnClickModel(platform::EventContext* e) {
  if (const config::HousekeeperSkin* row = HouseKeeperSkinViewHelper::GetSkinCfg(_skinId)) {
    if (!row->ShowModel3Sound.empty()) {
      const std::vector<std::string> voices = SplitVoices(row->ShowModel3Sound);
      const std::string& voice = voices[PickVoice(voices.size())];
      if (!voice.empty()) view::AudioHelper::PlayImpl(voice, view::AudioType::Sound, 0);
    }
    _clickEffect = row->ClickEff;
    ShowClickEff(e);
  }
  PlayThenIdle(_AdultModel, config::ClientParameterTable::AdultSkinClickSpine);
}

void HouseKeeperSkinInterLoader::ShowClickEff(platform::EventContext* e) {
  platform::GComponent* host = Content() ? Content()->Component() : nullptr;
  if (!e || _clickEffect.empty() || !host) return;
  std::shared_ptr<platform::GLoader3D> effect;
  if (!_effLoaders.empty()) {
    effect = std::move(_effLoaders.front());
    _effLoaders.pop_front();
  } else {
    effect = std::make_shared<platform::GLoader3D>();
  }
  effect->SetSize(50, 50);
  host->AddChild(effect);
  effect->SetVisible(true);
  ui::UIHelper::LoadModelObject(effect.get(), _clickEffect, 0);
  // The tap's stage position in the host's coordinates.
  auto [x, y] = platform::Stage::Inst().TouchPosition(0);
  for (const platform::GObject* at = host; at; at = at->Parent()) {
    x -= at->X();
    y -= at->Y();
  }
  effect->SetXY(x, y);
  std::weak_ptr<int> alive = alive_;
  platform::Timers::CallLater(1.0, [this, alive, effect] {
    if (alive.expired()) return;
    effect->RemoveFromParent();
    effect->SetVisible(false);
    _effLoaders.push_back(effect);
  });
}

}  // namespace home
