/*
 * Collects the observers of all queued subjects into one set before invoking any, so the calls
 * work from a snapshot that later subscription changes do not alter.
 */
#include "core/SubjectDispatcher.h"

#include <exception>

#include "core/Log.h"
#include "core/Singleton.h"

namespace core {

SubjectDispatcher& SubjectDispatcher::Instance() { return Singleton::Get<SubjectDispatcher>(); }

void SubjectDispatcher::AddSubject(std::shared_ptr<Subject> subject) {
  if (!subject || subject->pending_) return;
  subject->pending_ = true;
  subjects_.push_back(std::move(subject));
}

void SubjectDispatcher::Notify() {
  if (subjects_.empty()) return;
  observers_.Clear();
  for (const auto& subject : subjects_) {
    subject->pending_ = false;
    subject->CollectObservers(observers_);
  }
  // From here a publish, also by the observers called below, waits for the next pass.
  subjects_.clear();
  for (std::size_t i = 0; i < observers_.Count(); ++i) {
    try {
      observers_[i].Invoke();
    } catch (const std::exception& e) {
      Log::Error(e.what());
    } catch (...) {
      Log::Error("unknown exception");
    }
  }
  observers_.Clear();
}

void SubjectDispatcher::OnDestroy() {
  // The flag lives in the subject, which can outlive this dispatcher; left set, it would make
  // AddSubject on the next dispatcher ignore that subject.
  for (const auto& subject : subjects_) subject->pending_ = false;
  subjects_.clear();
  observers_.Clear();
}

}  // namespace core
