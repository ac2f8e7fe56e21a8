/*
 * Forwards subscriptions and changes to a subject made on first use.
 */
#include "core/LiveData.h"

namespace core {

LiveData<void>::~LiveData() {
  // The subject is shared, so releasing it here might not destroy it; its observers are dropped
  // explicitly.
  if (subject_) subject_->ClearObservers();
}

bool LiveData<void>::Subscribe(const Observer& observer) {
  if (!subject_) subject_ = std::make_shared<Subject>();
  return subject_->Subscribe(observer);
}

bool LiveData<void>::UnSubscribe(const Observer& observer) { return subject_ ? subject_->UnSubscribe(observer) : false; }

void LiveData<void>::ClearObservers() {
  if (subject_) subject_->ClearObservers();
}

void LiveData<void>::OnDataUpdate() {
  ++dataVersion_;
  if (subject_) subject_->Publish();
}

}  // namespace core
