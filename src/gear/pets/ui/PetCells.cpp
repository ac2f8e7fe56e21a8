/*
 * Turns pet data into controller pages, texts and images on widgets that the toolkit builds from
 * package items. Registration has to come before the first widget is created; the toolkit then
 * calls ConstructFromResource, which binds the fields listed by DescribeFields, and only after
 * that can Assign fill them. Cells are reused, so several Assign methods keep the pet they were
 * given and the tap handlers read it back when the tap comes. PetSkillInfoCom works out the
 * attribute lists of a skill and passes them in pairs to its two PetSkillAttrCom children, which
 * do the comparing.
 */
#include "gear/pets/ui/PetCells.h"

#include "config/PetSkillLevelTable.h"
#include "config/PetTable.h"
#include "core/GameAgent.h"
#include "gear/GearTextVars.h"
#include "gear/pets/PetHelper.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/hero.pb.h"
#include "net/messages/pet.pb.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/VFXOneShot.h"

namespace gear {

namespace detail_PetCells {
// The factory makes a new T for each object created from the item at this url, so cells share no
// widget state.
template <class T>
void RegisterAt(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}
// Sets one named variable and leaves the wording to the text's own template, which is how the same
// level can read "Lv.4" in one label and "4" in another.
void SetVar(platform::GTextField* txt, const std::string& name, std::string value) {
  TextVars::Apply(txt, {{name, std::move(value)}});
}
// The Level of the last PetSkillLevel row: the highest skill level (0 without rows).
std::int32_t HighestSkillLevel() {
  // Relies on the rows being in ascending level order: with levels 1 to 5 the answer is 5. An
  // answer of 0 means no skill counts as below the top, so filled slots then take the top-level
  // pages.
  const auto& table = config::PetSkillLevelTable::Instance();
  if (!table.IsLoaded() || table.Count() == 0) return 0;
  return table.GetRecordAt(table.Count() - 1).Level;
}
// The time the rise effect shows.
constexpr float kAttrUpVfxSeconds = 1.0f;
}  // namespace detail_PetCells

void RegisterPetCells() {
  using detail_PetCells::RegisterAt;
  RegisterAt<PetListItem>("ui://Common/PetListItem");
  RegisterAt<PetSkillItem>("ui://Common/PetSkillItem");
  RegisterAt<PetSkillInfoCom>("ui://Common/PetSkillInfoCom");
  // PetSkillInfoCom binds two children of this type, so both registrations must be in place before
  // the first info widget is created.
  RegisterAt<PetSkillAttrCom>("ui://Common/PetSkillAttrCom");
  RegisterAt<PetHandbookListItem>("ui://Common/PetHandbookListItem");
  RegisterAt<PetHeroHeadItem>("ui://Common/PetHeroHeadItem");
  RegisterAt<PetFameCom>("ui://Common/PetFameCom");
  RegisterAt<PetQuantityCom>("ui://Common/PetQuantityCom");
  RegisterAt<PetPetAttrCom>("ui://Common/PetPetAttrCom");
}

// One instance is shared by all cells and lives until the program ends, so a hook that captures
// local state has to be cleared by whoever set it.
PetCellServices& PetCellServices::Get() {
  static PetCellServices services;
  return services;
}

// ---- PetListItem ----

void PetListItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_quality", _quality);
  f.Controller("_awake", _awake);
  f.Controller("_hero", _hero);
  f.Controller("_redDot", _redDot);
  f.Control("_txtLevel", _txtLevel, "GTextField");
  f.Control("_txtLevel2", _txtLevel2, "GTextField");
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_txtAwakeLevel", _txtAwakeLevel, "GTextField");
  f.Control("_image", _image, "GLoader");
  f.Control("_heroHead", _heroHead, "GComponent");
}

// The tap is attached once per card, not per assignment, so a recycled card does not collect
// handlers. It reads the stored pet and list when it fires and thus follows the latest Assign.
void PetListItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  OnClick().Add([this](platform::EventContext&) { OnClickItem(); });
}

void PetListItem::Assign(const PetWrapInfo& info, std::vector<std::string> ids) {
  using detail_PetCells::SetVar;
  // The pet and the browse list are kept for the tap, which passes both to the training screen.
  _wrapInfo = info;
  _ids = std::move(ids);
  platform::uitk::SelectPage(_quality, info.Quality());
  platform::uitk::SelectPage(_awake, info.AwakeLevel() > 0 ? 1 : 0);
  const std::string heroUid = info.HeroUid();
  // The page follows the hero id alone, so a pet whose hero record cannot be found still shows as
  // being on a hero.
  platform::uitk::SelectPage(_hero, heroUid.empty() ? 0 : 1);
  SetVar(_txtLevel, "level", std::to_string(info.Level()));
  SetVar(_txtLevel2, "level", std::to_string(info.Level()));
  SetVar(_txtName, "name", info.Name());
  SetVar(_txtAwakeLevel, "awake", std::to_string(info.AwakeLevel()));
  if (!heroUid.empty()) {
    core::GameAgent* agent = core::GameAgent::Default();
    hero::HomeHeroHelper::HeroPtr heroInfo = agent ? hero::HomeHeroHelper::GetHeroInfoHaveShadow(*agent, heroUid) : nullptr;
    const auto& setHead = PetCellServices::Get().setHeadIcon;
    // When the record, the head widget or the hook is missing, the head keeps whatever an earlier
    // assignment put there.
    if (heroInfo && _heroHead && setHead) setHead(_heroHead, hero::HeroWrapInfo(heroInfo).Icon());
  }
  if (_image) _image->SetUrl(info.CardImage());
}

void PetListItem::Assign(const PetWrapInfo& info, std::int32_t awakeLevel) {
  // The full assignment must run first, since it writes the pet's own awakening; the lines after
  // it overwrite that. A pet at 0 shown at 3 ends on page 1 with 3 in its text. The explicit empty
  // vector also picks the other overload.
  Assign(info, std::vector<std::string>{});
  platform::uitk::SelectPage(_awake, 1);
  detail_PetCells::SetVar(_txtAwakeLevel, "awake", std::to_string(awakeLevel));
  platform::uitk::SelectPage(_redDot, 0);
}

void PetListItem::AssignRelease(const PetWrapInfo& info) {
  Assign(info, std::vector<std::string>{});
  platform::uitk::SelectPage(_redDot, 0);
  // Assign does not reset this flag, so a card used for releasing cannot go back to a list whose
  // cards open training.
  _isRelease = true;
}

void PetListItem::OnClickItem() {
  if (_isRelease) return;
  PetHelper::OpenPetTrainDialog(_wrapInfo.Id(), _ids);
}

// ---- PetSkillItem ----

void PetSkillItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_job", _job);
  f.Controller("_state", _state);
  f.Controller("_redDot", _redDot);
  f.Controller("_isNew", _isNew);
  f.Control("_level", _level, "GTextField");
}

void PetSkillItem::Assign(const PetWrapInfo& info, std::int32_t skillIndex, bool /*isNew*/) {
  _wrapInfo = info;
  _skillIndex = skillIndex;
  const pbproto::PetSkillInfo* skill = info.GetSkillByIndex(skillIndex);
  if (!skill) {
    platform::uitk::SelectPage(_state, 3);
    // The flag keeps repeated empty assignments from stacking handlers, which would open the
    // awakening screen several times on one tap.
    if (!tapAttached_) {
      tapAttached_ = true;
      OnClick().Add([this](platform::EventContext&) { OnClickItem(); });
    }
    // An empty slot changes the state page only; job, level and red dot keep what an earlier
    // assignment wrote.
    return;
  }
  platform::uitk::SelectPage(_redDot, 0);
  const std::int32_t career = PetHelper::GetSkillCareer(*skill);
  // Careers count from 1 and pages from 0, so career 2 takes page 1. A career of 0 leaves the page
  // as it was.
  if (career - 1 >= 0) platform::uitk::SelectPage(_job, career - 1);
  const bool valid = PetHelper::IsSkillValid(info, skillIndex, std::string());
  const bool belowTop = skill->SkillLevel < detail_PetCells::HighestSkillLevel();
  // The page joins two questions: below the top level it is 0 for a valid skill and 1 for an
  // invalid one, at the top 2 and 4. Page 3 is kept for the empty slot above.
  platform::uitk::SelectPage(_state, belowTop ? (valid ? 0 : 1) : (valid ? 2 : 4));
  detail_PetCells::SetVar(_level, "lv", std::to_string(skill->SkillLevel));
}

// The slot is looked up again at tap time, because the handler stays attached when the cell is
// later given a filled slot.
void PetSkillItem::OnClickItem() {
  // A filled slot does nothing; the handler is attached by the first empty assignment.
  if (_wrapInfo.GetSkillByIndex(_skillIndex)) return;
  PetHelper::OpenPetAwakeDialog(_wrapInfo.Id());
}

// ---- PetSkillAttrCom ----

void PetSkillAttrCom::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_stateStyle", _stateStyle);
  f.Controller("_job", _job);
  f.Control("_attrName", _attrName, "GTextField");
  f.Control("_attrValue", _attrValue, "GTextField");
  f.Control("_attrName2", _attrName2, "GTextField");
  f.Control("_attrValue2", _attrValue2, "GTextField");
  f.Control("_attrUpVfx", _attrUpVfx, "GLoader3D");
}

void PetSkillAttrCom::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Set once here and not touched by Assign, so a screen that picks another style keeps it through
  // later assignments.
  if (_stateStyle) _stateStyle->SetSelectedIndex(0);
}

void PetSkillAttrCom::Assign(const PetWrapInfo& wrapInfo, std::int32_t additionId, const pbproto::AttributeInfo& info,
                             std::int32_t oldAdditionId, const pbproto::AttributeInfo* old, bool isTrain) {
  const std::int32_t heroCareer = wrapInfo.GetCareer();
  const std::int32_t career = PetHelper::GetAdditionCarrer(additionId);
  platform::uitk::SelectPage(_job, career - 1);
  TextVars::Apply(_attrName, {{"career", player::UITextHelper::GetStr("CareerName_" + std::to_string(career))},
                              {"attr", player::UITextHelper::GetAttrName(info.Type, false)}});
  // Compares with the value last shown by this widget, not with `old`, and must run before that
  // value is overwritten below. Going from 8 to 9 plays the effect and so does a drop; 8 to 8 does
  // not. A new widget starts from 0, so its first nonzero value in training plays it too.
  if (isTrain && _attrValue && info.Value != _oldAttrValue) ui::PlayVFXOneShot(_attrUpVfx, detail_PetCells::kAttrUpVfxSeconds);
  if (_attrValue) _attrValue->SetText(player::UITextHelper::GetAttrValue(info.Type, info.Value));
  // Stored outside training as well, so the first training result is measured against what the
  // player was already seeing.
  _oldAttrValue = info.Value;
  int page = 0;
  // The career test comes first: an attribute for a career other than the hero's gets page 0
  // however large its value is.
  if (career != heroCareer) {
    page = 0;
  } else if (!old) {
    page = 1;
  } else if (PetHelper::GetAdditionCarrer(oldAdditionId) != career) {
    page = 2;  // a skill of the hero's career replacing one of another career
  } else {
    // Against an old value of 10, 12 gives page 2, 10 gives page 1 and 8 gives page 3.
    page = info.Value > old->Value ? 2 : (info.Value == old->Value ? 1 : 3);
  }
  platform::uitk::SelectPage(_state, page);
}

// ---- PetSkillInfoCom ----

void PetSkillInfoCom::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_txtLevel", _txtLevel, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_effect1", _effect1, "PetSkillAttrCom");
  f.Control("_effect2", _effect2, "PetSkillAttrCom");
}

void PetSkillInfoCom::Assign(const PetWrapInfo& wrapInfo, const pbproto::PetSkillInfo& skill, bool isCur, bool isTrain) {
  const std::int32_t shownId = isCur ? skill.SkillGroupId : skill.TrainedSkillGroupId;
  const std::int32_t shownLevel = isCur ? skill.SkillLevel : skill.TrainedSkillLevel;
  const auto shown = PetHelper::GetPetSkillAttributeInfos(shownId, shownLevel);
  std::optional<std::vector<pbproto::AttributeInfo>> old;
  // For the current skill this stays empty, so the attribute widgets get no old value and make no
  // comparison.
  if (!isCur) old = PetHelper::GetPetSkillAttributeInfos(skill.SkillGroupId, skill.SkillLevel);
  const std::size_t count = shown ? shown->size() : 0;
  PetSkillAttrCom* effects[] = {_effect1, _effect2};
  for (std::size_t i = 0; i < 2; ++i) {
    if (!effects[i]) continue;
    // Without attribute data the count is 0 and both lines are hidden; a third attribute would
    // have no line to go to.
    effects[i]->SetVisible(count > i);
    if (count <= i) continue;
    // Old and new attributes are matched by position, not by type. A result with two attributes
    // against a skill with one leaves the second line without an old value.
    const pbproto::AttributeInfo* oldAttr = old && old->size() > i ? &(*old)[i] : nullptr;
    effects[i]->Assign(wrapInfo, shownId, (*shown)[i], skill.SkillGroupId, oldAttr, isTrain);
  }
  platform::uitk::SelectPage(_state, isCur ? 0 : 1);
  detail_PetCells::SetVar(_txtLevel, "level", std::to_string(shownLevel));
}

// ---- PetHandbookListItem, PetHeroHeadItem, PetFameCom, PetQuantityCom, PetPetAttrCom ----

void PetHandbookListItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_unlock", _unlock);
  f.Controller("_redDot", _redDot);
  f.Controller("_quality", _quality);
  f.Control("_showImage", _showImage, "GLoader");
}

void PetHandbookListItem::Assign(const PetWrapInfo& info) {
  // Each assignment puts the page back to 0, so a screen that wants a pet marked as not owned must
  // set it afterwards.
  platform::uitk::SelectPage(_unlock, 0);
  if (_showImage) _showImage->SetUrl(info.HeadIcon());
  platform::uitk::SelectPage(_quality, info.Quality());
}

void PetHeroHeadItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_hasHero", _hasHero);
  f.Control("_headCom", _headCom, "GComponent");
}

void PetHeroHeadItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  OnClick().Add([](platform::EventContext&) {
    // The jump is started and not waited for; it is the same whether or not a hero is shown.
    if (core::GameAgent* agent = core::GameAgent::Default()) item::SystemJumpHelper::Jump(*agent, 15).Forget();
  });
}

void PetHeroHeadItem::Assign(const PetWrapInfo& wrapInfo) {
  const std::string heroUid = wrapInfo.HeroUid();
  core::GameAgent* agent = core::GameAgent::Default();
  hero::HomeHeroHelper::HeroPtr heroInfo =
      agent && !heroUid.empty() ? hero::HomeHeroHelper::GetHeroInfoHaveShadow(*agent, heroUid) : nullptr;
  // No agent, no hero id and no hero record all end on page 0, unlike the pet card, which goes by
  // the id alone.
  if (!heroInfo) {
    platform::uitk::SelectPage(_hasHero, 0);
    return;
  }
  platform::uitk::SelectPage(_hasHero, 1);
  // The cast gives null when the child is absent or is not a loader, and the icon is then skipped.
  if (auto* icon = _headCom ? dynamic_cast<platform::GLoader*>(_headCom->GetChild("icon")) : nullptr) {
    icon->SetUrl(hero::HeroWrapInfo(heroInfo).Icon());
  }
}

void PetFameCom::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_fame", _fame);
  f.Controller("_redDot", _redDot);
  f.Control("_txtFameName", _txtFameName, "GTextField");
}

void PetFameCom::Assign(const PetWrapInfo& info) {
  if (!_txtFameName) return;
  const config::Pet* row = info.PetTable();
  // A pet without a table row clears the label, so a reused widget does not keep the previous
  // pet's quality name.
  _txtFameName->SetText(row ? row->QualityName : std::string());
}

void PetQuantityCom::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_txtCount", _txtCount, "GTextField");
}

void PetPetAttrCom::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_attrName", _attrName, "GTextField");
  f.Control("_attrValue", _attrValue, "GTextField");
}

void PetPetAttrCom::Assign(const PetWrapInfo& wrapInfo, const pbproto::AttributeInfo& info) {
  constexpr std::int32_t kAttack = 0, kAttackFinalPct = 70;
  if (_attrName) {
    TextVars::Apply(_attrName,
                    {{"career", wrapInfo.GetCareerName()}, {"attr", player::UITextHelper::GetAttrName(info.Type, false)}});
  }
  // The value is formatted the same way for every attribute type, where PetSkillAttrCom formats by
  // type.
  if (_attrValue) _attrValue->SetText(player::UITextHelper::GetFight(info.Value, "{0:f0}"));
  platform::uitk::SelectPage(_state, info.Type == kAttack || info.Type == kAttackFinalPct ? 0 : 1);
}

}  // namespace gear
