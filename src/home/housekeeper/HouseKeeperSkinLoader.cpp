#include "home/housekeeper/HouseKeeperSkinLoader.h"

#include "config/HousekeeperSkin.h"
#include "data/params/HeroUi.h"
#include "hero/ui/HeroSkinLoader.h"
#include "home/housekeeper/HouseKeeperSkinViewHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIEvent.h"
#include "ui/UIHelper.h"

namespace home {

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

void HouseKeeperSkinInterLoader::SetRandom(std::function<std::size_t(std::size_t)> random) {
  hero::HeroSkinLoader::SetRandom(std::move(random));  // the skin displays share one voice generator
}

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

void HouseKeeperSkinInterLoader::OnClickModelQ() { hero::SkinTapReactions::PlayOnce(_modelQ, "attack"); }

void HouseKeeperSkinInterLoader::OnClickModel(platform::EventContext* e) {
  if (const config::HousekeeperSkin* row = HouseKeeperSkinViewHelper::GetSkinCfg(_skinId)) {
    hero::SkinTapReactions::PlayVoice(row->ShowModel3Sound);
    _clickEffect = row->ClickEff;
    ShowClickEff(e);
  }
  hero::SkinTapReactions::PlayOnce(_AdultModel, config::ClientParameterTable::AdultSkinClickSpine);
}

void HouseKeeperSkinInterLoader::ShowClickEff(platform::EventContext* e) {
  platform::GComponent* host = Content() ? Content()->Component() : nullptr;
  if (!e || !host) return;
  // The tap's stage position in the host's coordinates.
  auto [x, y] = platform::Stage::Inst().TouchPosition(0);
  for (const platform::GObject* at = host; at; at = at->Parent()) {
    x -= at->X();
    y -= at->Y();
  }
  hero::SkinTapReactions::ShowEffect(host, _clickEffect, x, y, _effLoaders, alive_);
}

}  // namespace home
