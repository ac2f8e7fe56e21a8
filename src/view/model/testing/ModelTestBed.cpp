/*
 * Builds a small world for model tests: a player to step, a manager object, and made-up assets
 * registered with the current asset manager. Construction clears state shared between tests before
 * anything is created. A test then adds atlases and unit actions, registers the configuration,
 * loads animation rows if it needs them, and steps frames so that loads and animations advance.
 */
#include "view/model/testing/ModelTestBed.h"

#include "config/AnimTable.h"
#include "core/ObjectPoolMgr.h"
#include "data/ReadStream.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Renderer.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "view/model/SortLayerHelper.h"
#include "view/model/SpriteAnim.h"

namespace view {

ModelTestBed::ModelTestBed() {
  // These caches and tables are static and outlive a single bed, so what an earlier test left
  // would otherwise decide this one's results.
  SpriteHelper::ResetAll();
  SortLayerHelper::ClearCache();
  config::AnimTable::Instance().Unload();
  // A constant 0 replaces chance, so start phases are the same in every run.
  SpriteAnim::RandomSource() = [] { return 0.0f; };
  platform::AssetManager::Current().RegisterTemplate("tpltSpriteObj", [](platform::GameObject& root) {
    root.AddComponent<platform::SpriteRenderer>();
    root.AddComponent<SpriteAnim>();
  });
  managerObject_ = platform::GameObject::Create("ModelObjectManager");
  manager_ = managerObject_->AddComponent<ModelObjectManager>();
}

ModelTestBed::~ModelTestBed() { config::AnimTable::Instance().Unload(); }

void ModelTestBed::Step(int frames, float delta) {
  for (int i = 0; i < frames; ++i) player_.Step(delta);
}

void ModelTestBed::AddAtlas(const std::string& address, std::vector<std::string> sprites) {
  platform::AssetManager::Current().RegisterAtlas(address, texture_, std::move(sprites));
}

void ModelTestBed::AddUnitAction(const std::string& unit, const std::string& action, const std::string& atlas,
                                 const std::vector<std::string>& sprites, int firstIndex) {
  SpriteSeqAction entry;
  entry.unit = unit;
  entry.action = action;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    // Indices count up from firstIndex: with 10 and three sprites, the cells get 10, 11 and 12.
    entry.frameCells.push_back(SpriteSeqFrame{sprites[i], atlas, firstIndex + static_cast<int>(i)});
  }
  config_->actions.push_back(std::move(entry));
}

// The configuration is registered as a shared object, not a copy, so actions added later also
// appear in the registered asset.
void ModelTestBed::InstallSpriteConfig() { platform::AssetManager::Current().RegisterAsset("SpriteConfig", config_); }

void ModelTestBed::LoadAnimRows(const std::string& rows) {
  // Four header lines come before the rows: column names, types, field names and an empty line.
  // Each row has five fields, and an unused one stays empty between its commas, as in
  // "tower,attack,0.6,,bomb".
  const std::string csv =
      "Unit,Action,DuraTime,KeyIntervals,AddAni\n"
      "string,string,float,string,string\n"
      "unit,action,duratime,keyintervals,addani\n"
      ",,,,\n" +
      rows;
  config::AnimTable::Instance().LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
}

void ModelTestBed::AddClipTemplate(const std::string& address, const std::vector<std::string>& states, float length,
                                   std::string defaultClip) {
  // The values are captured by copy because the builder runs later, when the template is needed
  // and the arguments are gone.
  platform::AssetManager::Current().RegisterTemplate(address, [states, length, defaultClip](platform::GameObject& root) {
    auto* anim = root.AddComponent<platform::Animation>();
    for (const auto& name : states) anim->AddClip(std::make_shared<platform::AnimationClip>(name, length));
    anim->defaultClip = defaultClip;
    // The renderer sits on a child, so a clip template has its picture below the root that carries
    // the animation.
    platform::GameObject::Create("Body", &root)->AddComponent<platform::SpriteRenderer>();
  });
}

void ModelTestBed::AddSkeletonTemplate(const std::string& address, std::shared_ptr<const platform::SkeletonData> data) {
  // The captured pointer keeps the skeleton data alive for as long as the template stays
  // registered, and the instances share it.
  platform::AssetManager::Current().RegisterTemplate(address, [data](platform::GameObject& root) {
    root.AddComponent<platform::SkeletonComponent>(data);
    root.AddComponent<platform::SpriteRenderer>();
  });
}

}  // namespace view
