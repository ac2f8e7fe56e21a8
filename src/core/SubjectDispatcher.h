// The one dispatcher of observer notifications: published subjects wait in
// its pending list, and once per frame, in its per-frame step, it collects the
// observers due (each once, however many of its subjects changed) and calls
// them. An observer's failure is logged and the pass goes on. It is an engine
// component reached as a singleton: one already in the loaded scenes is
// reused, otherwise an object "SubjectDispatcher" is made that survives scene loads.
//
//   core::SubjectDispatcher::Instance().AddSubject(subject);   // what Subject::Publish does
#pragma once

#include <memory>
#include <vector>

#include "core/Subject.h"
#include "platform/engine/Component.h"

namespace core {

class SubjectDispatcher : public platform::Component {
 public:
  // The running engine's dispatcher, made on first request. Throws
  // std::logic_error when no engine runs.
  static SubjectDispatcher& Instance();

  // Adds the subject to the pending list; a subject already pending keeps its place.
  void AddSubject(std::shared_ptr<Subject> subject);
  // One dispatch pass (the per-frame step runs it).
  void Notify();

  std::size_t PendingCount() const { return subjects_.size(); }

 protected:
  void Update() override { Notify(); }
  void OnDestroy() override;

 private:
  std::vector<std::shared_ptr<Subject>> subjects_;
  ObserverSet observers_;
};

}  // namespace core
