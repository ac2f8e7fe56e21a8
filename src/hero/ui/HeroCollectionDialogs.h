// How the hero screens reach dialogs they do not own: by class name through the dialog framework
// (its UITemplate row), so that none of them needs the class of a later screen. A dialog without
// a row logs the row look-up's error and gives none. The small views below are what the screens
// call on those dialogs once open (HeroScreenCells.h builds its typed opener on this one).
//
//   auto preview = co_await hero::OpenDialogByName("PreviewDialog");
//   if (auto* p = dynamic_cast<hero::IHeroPreviewDialog*>(preview.get())) p->Assign(heroId, list);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace platform {
class GObject;
}  // namespace platform

namespace hero {

// Opens the dialog of that UITemplate row by the class registered under its code name.
platform::Task<std::shared_ptr<ui::UIDialog>> OpenDialogByName(std::string name);

// The hero preview (not owned view) browsing a list.
class IHeroPreviewDialog {
 public:
  virtual ~IHeroPreviewDialog() = default;
  virtual void Assign(std::int32_t heroID, const std::vector<HeroWrapInfo>& list) = 0;
};

// The hero selection of one star-up card; `result` is the card's input list, edited in place.
class IHeroSelectDialog {
 public:
  virtual ~IHeroSelectDialog() = default;
  using Uids = std::shared_ptr<std::vector<std::string>>;
  virtual void AssignSameHero(const std::vector<std::string>& butHeroUID, std::int32_t needNum, std::int32_t star,
                              std::int32_t heroID, Uids result) = 0;
  virtual void AssignSameRare(const std::vector<std::string>& butHeroUID, std::int32_t needNum, std::int32_t star,
                              std::int32_t rare, Uids result) = 0;
  virtual void AssignAllRare(const std::vector<std::string>& butHeroUID, std::int32_t needNum, std::int32_t star,
                             Uids result) = 0;
  virtual void AddOnFinish(std::function<void()> onFinish) = 0;
};

// The hero picker over owned heroes; OnFinish is raised on OK and on close alike.
class IHeroSelectDialog2 {
 public:
  virtual ~IHeroSelectDialog2() = default;
  virtual void Assign(std::int32_t needNum, std::shared_ptr<std::vector<std::string>> selectUIDs,
                      std::function<bool(const HeroWrapInfo&)> func) = 0;
  virtual void AddOnFinish(std::function<void()> onFinish) = 0;
};

// The star-up result (old and new hero).
class IRoleUpStarResultDialog {
 public:
  virtual ~IRoleUpStarResultDialog() = default;
  virtual void Assgin(const HeroWrapInfo& wrapInfo, const HeroWrapInfo& newWrapInfo, std::function<void()> callback) = 0;
};

// The one-key star rise of one hero.
class IStarVRiseDialog {
 public:
  virtual ~IStarVRiseDialog() = default;
  virtual void Assign(const std::string& heroUId) = 0;
};

// The skill detail dialog (SkillDetailDialog, SkillDetailLessDialog) of one skill at a level.
class ISkillDetailDialog {
 public:
  virtual ~ISkillDetailDialog() = default;
  virtual void Assign(std::int32_t skillId, std::int32_t skillLevel, bool showUnlock, std::int32_t heroStar,
                      std::int32_t heroSubStar, std::int32_t heroGrade) = 0;
};

// The hero confirmation box (HeroMsgDialog): a title, a text, OK and cancel actions, and two
// hero cells that the caller fills (the box itself never touches them).
class IHeroMsgBox {
 public:
  virtual ~IHeroMsgBox() = default;
  // An empty title keeps the package's title.
  virtual void Setup(const std::string& title, const std::string& content, std::function<void()> onOkAction,
                     std::function<void()> cancelAction) = 0;
  // The first and second hero cells, or null when the package has none.
  virtual platform::GObject* Role1() const = 0;
  virtual platform::GObject* Role2() const = 0;
};

}  // namespace hero
