/*
 * Shows one pet by copying its record into _wrap and painting the widgets from that copy. Assign
 * stores the hero and pet ids, fetches the record and paints it; OnUpdate fetches it again under
 * the same pet id when the pet data is dirty while the dialog is visible. Both end in UpdatePet,
 * which reads the pet from _wrap alone, so _wrap has to be replaced before it is called. The
 * action buttons work from the stored ids or the record and then close the dialog.
 */
#include "gear/pets/ui/PetInfoDialog.h"

#include "core/GameAgent.h"
#include "gear/GearUi.h"
#include "gear/pets/PetData.h"
#include "gear/pets/PetHelper.h"
#include "gear/pets/ui/PetCells.h"
#include "gear/pets/ui/PetDialog.h"
#include "net/messages/pet.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "view/model/ModelRes.h"

namespace gear {

namespace detail_PetInfoDialog {
using ui::SetText;
void SetCount(PetQuantityCom* c, const std::string& text) {
  if (c) SetText(c->_txtCount, text);
}
}  // namespace detail_PetInfoDialog

void PetInfoDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Controller("_quality", _quality);
  f.Control("_loaderSpine", _loaderSpine, "GLoader3D");
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_txtLevel", _txtLevel, "GTextField");
  f.Control("_txtSkillCount", _txtSkillCount, "GTextField");
  f.Control("_txtAwakeLevel", _txtAwakeLevel, "GTextField");
  f.Control("_txtAptitude", _txtAptitude, "GTextField");
  f.Control("_comFame", _comFame, "PetFameCom");
  f.Control("_comLevel", _comLevel, "PetQuantityCom");
  f.Control("_comSkill", _comSkill, "PetQuantityCom");
  f.Control("_comCareer", _comCareer, "PetQuantityCom");
  f.Control("_btnRemove", _btnRemove, "GButton");
  f.Control("_btnTrain", _btnTrain, "GButton");
  f.Control("_btnReplace", _btnReplace, "GButton");
  f.Control("_btnBack", _btnBack, "GButton");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> PetInfoDialog::WaitReady() {
  co_await LoadPetScreenTables();
  co_return true;
}

void PetInfoDialog::InitComponent() {
  // The empty pet id is what makes this equip request a removal.
  OnGearTap(_btnRemove, [this] {
    // The hero the record names, not the one the dialog was opened for.
    if (core::GameAgent* agent = core::GameAgent::Default()) PetHelper::SendPetEquipRequest(*agent, _wrap.HeroUid(), "");
    Close();
  });
  OnGearTap(_btnTrain, [this] {
    PetHelper::OpenPetTrainDialog(_petId, {});
    Close();
  });
  // The change screen gets the hero the dialog was opened for, which can differ from the wearer:
  // opened for "bob" on a pet worn by "ann", this passes "bob".
  OnGearTap(_btnReplace, [this] {
    PetHelper::OpenPetChangeDialog(_heroUid, _petId);
    Close();
  });
  OnGearTap(_btnBack, [this] { Close(); });
}

void PetInfoDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<PetData>().IsDirty(PetData::PetFlag::Pet)) {
    // A pet released in the meantime comes back as an empty record, so the dialog stays open
    // showing level 0 and quality page 0.
    _wrap = agent->Get<PetData>().GetPetWrapByStrId(_petId);
    UpdatePet();
  }
}

void PetInfoDialog::Assign(const std::string& heroUid, const std::string& petId) {
  _heroUid = heroUid;
  _petId = petId;
  core::GameAgent* agent = core::GameAgent::Default();
  _wrap = agent ? agent->Get<PetData>().GetPetWrapByStrId(petId) : PetWrapInfo();
  UpdatePet();
}

void PetInfoDialog::UpdatePet() {
  using detail_PetInfoDialog::SetCount;
  using detail_PetInfoDialog::SetText;
  const std::int32_t quality = _wrap.Quality();
  // The quality is used directly as the page index. One outside the controller's pages falls back
  // to page 0: with four pages, quality 3 picks page 3 and quality 4 picks page 0.
  SelectGearPage(_quality, _quality && quality >= 0 && quality < _quality->PageCount() ? quality : 0);
  if (_loaderSpine) {
    const std::string image = _wrap.Image();
    const view::ModelResPtr parsed = view::ModelResHelper::ParseRes(image, 0);
    // An image string that does not parse is loaded as it stands, at scale 1.
    ui::UIHelper::LoadSpineModel(_loaderSpine, parsed ? parsed->res : image, parsed ? parsed->scale : 1.0f, {}, {"idle"})
        .Forget();
  }
  SetText(_txtName, _wrap.Name());
  SetText(_txtLevel, std::to_string(_wrap.Level()));
  const auto* base = _wrap.BaseSkills();
  const auto* extra = _wrap.ExtraSkills();
  // The sum stays blank unless both skill lists exist, so an empty record reads "/0", while 3 base
  // and 1 extra skill against a count of 4 read "4/4".
  const std::string sum = base && extra ? std::to_string(base->size() + extra->size()) : "";
  SetText(_txtSkillCount, sum + "/" + std::to_string(_wrap.SkillCount()));
  SetText(_txtAwakeLevel, std::to_string(_wrap.AwakeLevel()));
  SetText(_txtAptitude, player::UITextHelper::GetFight(static_cast<std::int64_t>(_wrap.GetAptitude())));
  if (_comFame) _comFame->Assign(_wrap);
  SetCount(_comLevel, std::to_string(_wrap.Level()));
  // The first number counts only the skills that suit the career of the pet's hero: three suitable
  // skills out of four give "3/4".
  SetCount(_comSkill, std::to_string(PetHelper::GetValidSkillCount(_wrap, "")) + "/" + std::to_string(_wrap.SkillCount()));
  SetCount(_comCareer, _wrap.GetCareerName());
}

}  // namespace gear
