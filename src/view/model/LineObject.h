// The display object of type "line": a template with a line renderer drawn
// between a start and an end point, its texture repeating once per line width
// along the line instead of stretching. The world map draws marches with it.
//
//   auto line = manager->Create(view::ModelResHelper::ParseRes("line:march_line"), view::InitFlag::None);
//   auto* l = dynamic_cast<view::LineObject*>(line.get());
//   l->SetStartPos({0, 0, 0}); l->SetEndPos({3, 4, 0});
#pragma once

#include <memory>

#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "view/model/ModelPrefabObject.h"

namespace view {

class LineObject : public ModelPrefabObject {
 public:
  platform::Vector3 StartPos() const { return startPos_; }
  void SetStartPos(platform::Vector3 p);
  platform::Vector3 EndPos() const { return endPos_; }
  void SetEndPos(platform::Vector3 p);
  void SyncPos();
  void Destroy() override;
  platform::LineRenderer* Line() const { return lineRenderer_.Get(); }

 protected:
  void OnLoadedInit() override;

 private:
  platform::Ref<platform::LineRenderer> lineRenderer_;
  std::shared_ptr<platform::Material> material_;
  int mainTextureProperty_ = platform::Shader::PropertyToID("_MainTex");
  platform::Vector3 startPos_;
  platform::Vector3 endPos_;
};

}  // namespace view
