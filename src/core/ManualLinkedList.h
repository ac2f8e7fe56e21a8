// A circular doubly linked list whose nodes carry their own links, so moving a
// node between lists allocates nothing and a node knows which list holds it. A
// node is in at most one list; the list does not own its nodes. Changing the
// list while walking it fails the walk's next step.
//
//   struct HudNumber : core::INode<HudNumber> { float value = 0; };
//   core::ManualLinkedList<HudNumber> free, active;
//   free.AddLast(&number);
//   active.AddLast(free.RemoveFirst());
//   for (HudNumber& n : active) { ... }
#pragma once

#include <cstddef>
#include <iterator>

#include "core/Exceptions.h"

namespace core {

template <class T>
class ManualLinkedList;

// The links a node of a ManualLinkedList carries. T is the node class itself.
template <class T>
class INode {
 public:
  T* Next() const { return next_; }
  void SetNext(T* next) { next_ = next; }
  T* Prev() const { return prev_; }
  void SetPrev(T* prev) { prev_ = prev; }
  // The list that holds the node, or null.
  ManualLinkedList<T>* List() const { return list_; }
  void SetList(ManualLinkedList<T>* list) { list_ = list; }

 protected:
  INode() = default;
  ~INode() = default;

 private:
  T* next_ = nullptr;
  T* prev_ = nullptr;
  ManualLinkedList<T>* list_ = nullptr;
};

template <class T>
class ManualLinkedList {
 public:
  ManualLinkedList() = default;
  ManualLinkedList(const ManualLinkedList&) = delete;
  ManualLinkedList& operator=(const ManualLinkedList&) = delete;
  ~ManualLinkedList() { Clear(); }

  T* First() const { return head_; }
  int Count() const { return count_; }
  // Raised by one on every insertion, removal and clear.
  int Version() const { return version_; }

  // Appends at the end (just before the head). Throws InvalidOperationException
  // ("node is already in a list") for a node that any list holds; ArgumentNullException for null.
  void AddLast(T* newNode) {
    if (!newNode) throw ArgumentNullException("newNode");
    if (newNode->List()) throw InvalidOperationException("node is already in a list");
    newNode->SetList(this);
    if (!head_) {
      newNode->SetNext(newNode);
      newNode->SetPrev(newNode);
      head_ = newNode;
    } else {
      newNode->SetNext(head_);
      newNode->SetPrev(head_->Prev());
      head_->Prev()->SetNext(newNode);
      head_->SetPrev(newNode);
    }
    ++version_;
    ++count_;
  }

  // Removes and returns the head; null when empty.
  T* RemoveFirst() {
    T* node = head_;
    if (node) Remove(node);
    return node;
  }

  // Unlinks the node. Throws ArgumentNullException ("node") for null and
  // InvalidOperationException ("node is not in this list") for a node this list does not hold.
  void Remove(T* node) {
    if (!node) throw ArgumentNullException("node");
    if (node->List() != this) throw InvalidOperationException("node is not in this list");
    if (node->Next() == node) {
      head_ = nullptr;
    } else {
      node->Next()->SetPrev(node->Prev());
      node->Prev()->SetNext(node->Next());
      if (head_ == node) head_ = node->Next();
    }
    node->SetNext(nullptr);
    node->SetPrev(nullptr);
    node->SetList(nullptr);
    --count_;
    ++version_;
  }

  // Unlinks every node.
  void Clear() {
    T* current = head_;
    while (current) {
      T* next = current->Next();
      current->SetNext(nullptr);
      current->SetPrev(nullptr);
      current->SetList(nullptr);
      current = next;
    }
    head_ = nullptr;
    count_ = 0;
    ++version_;
  }

  // Walks from the head round the ring. A step after the list changed throws
  // InvalidOperationException ("ManualLinkedList was modified").
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    Iterator() = default;
    T& operator*() const { return *node_; }
    T* operator->() const { return node_; }
    Iterator& operator++() {
      if (list_->version_ != version_) throw InvalidOperationException("ManualLinkedList was modified");
      node_ = node_->Next();
      if (node_ == list_->head_) node_ = nullptr;
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.node_ == b.node_; }

   private:
    friend class ManualLinkedList;
    Iterator(const ManualLinkedList* list, T* node) : list_(list), node_(node), version_(list->version_) {}
    const ManualLinkedList* list_ = nullptr;
    T* node_ = nullptr;
    int version_ = 0;
  };

  Iterator begin() const { return Iterator(this, head_); }
  Iterator end() const { return Iterator(this, nullptr); }

 private:
  T* head_ = nullptr;
  int count_ = 0;
  int version_ = 0;
};

}  // namespace core
