// The wall's skin screen: the skins of the seasons reached, owned first and then by quality;
// the selected skin's model, name, quality, stars, the skill of its star, the attributes of its
// star, the next star's buff tip and cost; activate, wear, star up (through the star-up dialog)
// and the star milestones (WallSkinStarDialog); the skin cell (WallSkinItem). All state comes
// from the wall node; the screen sends only wall requests and redraws on the pushes.
//
//   ui::UIHelper::OpenDialog<home::WallSkinStarDialog>("WallSkinStarDialog").Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The star popups' header brings the wall's screen parts and the forward names both share.
#include "home/wall/WallStarDialogs.h"

namespace widget {
class MoneyResWidget;
}

namespace home {

class WallRefactorBtn;

class WallSkinItem : public platform::GButton, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "WallSkinItem"; }
  std::string BindClassName() const override { return "WallSkinItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const config::WallSkin* skin);

  platform::GTextField* _name = nullptr;
  platform::GLoader* _icon = nullptr;
  hero::UnitStarQuality* _starQuality = nullptr;
  hero::UnitQualityLabel* _rankStar = nullptr;
  platform::Controller* _wear = nullptr;
  platform::Controller* _star = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _rank = nullptr;
};

class WallSkinStarDialog : public ui::UIDialog {
 public:
  // How long the activation effect plays.
  static constexpr double EffectSeconds = 2.0;

  std::string BindClassName() const override { return "WallSkinStarDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  // The skins of the seasons reached, owned first, then by quality (ties in table order).
  void BuildList();
  void Select(int index);
  void Show();
  void OnActive();
  void OnStarUp();

  platform::GComponent* _widget = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _maxStar = nullptr;
  platform::Controller* _isDefault = nullptr;
  platform::Controller* _nextTip = nullptr;
  platform::GList* _attrList = nullptr;
  platform::GList* _wallList = nullptr;
  platform::GButton* _leftBtn = nullptr;
  platform::GButton* _rightBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _upBtn;
  platform::GButton* _useBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _activeBtn;
  platform::GButton* _infoBtn = nullptr;
  platform::GButton* _infoBtn2 = nullptr;
  std::shared_ptr<WallLoader> _wallLoader;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _skillName = nullptr;
  std::shared_ptr<SkillBtn> _skill;
  hero::UnitQualityLabel* _rank = nullptr;
  hero::UnitStarQuality* _stars = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  platform::GLoader3D* _active = nullptr;
  std::shared_ptr<WallRefactorBtn> _refactorBtn;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GLoader* _item = nullptr;

  // The ids of the listed skins in display order and of the selected one, made when the screen
  // opens; the list, the taps and the drawing look each skin's row up by id, so a reload of the
  // skin table is read afresh and a skin the reload took away is skipped.
  std::vector<std::int32_t> _wallSkins;
  int _selectIndex = 0;
  std::int32_t _curWallSkinId = 0;
  // The selected skin's row as the table holds it now; none when gone.
  const config::WallSkin* CurWallSkin() const;
  std::int32_t _curStarLevel = 0;
  const config::WallSkinStar* _star = nullptr;
  std::int32_t _skillId = 0;
  std::vector<player::AttriAdd> _attrDataList;
  int activeEffects = 0;

 private:
  std::shared_ptr<platform::TimerHandle> _hideActive;
};

}  // namespace home
