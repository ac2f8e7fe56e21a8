// An indexed binary min-heap of nodes that carry their own priority and slot:
// smaller priority first, equal priorities in enqueue order; updating a node's
// priority costs one cascade. Slots 1 to Count hold the heap (slot 0 unused).
// The queue references its nodes and never owns them. It starts with room for
// maxNodes and grows when a search opens more.
//
//   gridlib::FastPriorityQueue<Node> open(500);
//   open.Enqueue(&node, 3.5f);
//   Node* best = open.Dequeue();
#pragma once

#include <cstdint>
#include <vector>

namespace gridlib {

struct FastPriorityQueueNode {
  float Priority = 0;
  std::int64_t InsertionIndex = 0;  // enqueue counter at the last enqueue
  std::int32_t QueueIndex = 0;      // slot in the heap, 1-based
};

template <class T>
class FastPriorityQueue {
 public:
  explicit FastPriorityQueue(std::int32_t maxNodes) : _nodes(static_cast<std::size_t>(maxNodes > 0 ? maxNodes : 1) + 1) {}

  std::int32_t Count() const { return _count; }
  std::int32_t MaxSize() const { return static_cast<std::int32_t>(_nodes.size()) - 1; }

  void Clear() {
    for (std::int32_t i = 1; i <= _count; ++i) _nodes[static_cast<std::size_t>(i)] = nullptr;
    _count = 0;
  }

  void Enqueue(T* node, float priority) {
    node->Priority = priority;
    ++_count;
    if (static_cast<std::size_t>(_count) >= _nodes.size()) _nodes.resize(_nodes.size() * 2, nullptr);
    _nodes[static_cast<std::size_t>(_count)] = node;
    node->QueueIndex = _count;
    node->InsertionIndex = _numNodesEverEnqueued++;
    CascadeUp(node);
  }

  T* Dequeue() {
    T* top = _nodes[1];
    Remove(top);
    return top;
  }

  void UpdatePriority(T* node, float priority) {
    node->Priority = priority;
    OnNodeUpdated(node);
  }

  void Remove(T* node) {
    if (node->QueueIndex == _count) {
      _nodes[static_cast<std::size_t>(_count)] = nullptr;
      --_count;
      return;
    }
    T* last = _nodes[static_cast<std::size_t>(_count)];
    Swap(node, last);
    _nodes[static_cast<std::size_t>(_count)] = nullptr;
    --_count;
    OnNodeUpdated(last);
  }

  // The heap's slots 1 to Count, in array order.
  const T* const* begin() const { return _nodes.data() + 1; }
  const T* const* end() const { return _nodes.data() + 1 + _count; }
  T* At(std::int32_t slot) const { return _nodes[static_cast<std::size_t>(slot)]; }

 private:
  static bool HasHigherPriority(const T* higher, const T* lower) {
    return higher->Priority < lower->Priority ||
           (higher->Priority == lower->Priority && higher->InsertionIndex < lower->InsertionIndex);
  }

  void Swap(T* a, T* b) {
    _nodes[static_cast<std::size_t>(a->QueueIndex)] = b;
    _nodes[static_cast<std::size_t>(b->QueueIndex)] = a;
    const std::int32_t t = a->QueueIndex;
    a->QueueIndex = b->QueueIndex;
    b->QueueIndex = t;
  }

  void CascadeUp(T* node) {
    std::int32_t parent = node->QueueIndex / 2;
    while (parent >= 1) {
      T* p = _nodes[static_cast<std::size_t>(parent)];
      if (HasHigherPriority(p, node)) break;
      Swap(node, p);
      parent = node->QueueIndex / 2;
    }
  }

  void CascadeDown(T* node) {
    std::int32_t slot = node->QueueIndex;
    for (;;) {
      const std::int32_t left = slot * 2;
      if (left > _count) break;
      T* winner = node;
      T* l = _nodes[static_cast<std::size_t>(left)];
      if (HasHigherPriority(l, winner)) winner = l;
      const std::int32_t right = left + 1;
      if (right <= _count) {
        T* r = _nodes[static_cast<std::size_t>(right)];
        if (HasHigherPriority(r, winner)) winner = r;
      }
      if (winner == node) break;
      const std::int32_t winnerSlot = winner->QueueIndex;
      _nodes[static_cast<std::size_t>(slot)] = winner;
      winner->QueueIndex = slot;
      slot = winnerSlot;
    }
    _nodes[static_cast<std::size_t>(slot)] = node;
    node->QueueIndex = slot;
  }

  void OnNodeUpdated(T* node) {
    const std::int32_t parent = node->QueueIndex / 2;
    if (node->QueueIndex > 1 && HasHigherPriority(node, _nodes[static_cast<std::size_t>(parent)])) {
      CascadeUp(node);
    } else {
      CascadeDown(node);
    }
  }

  std::vector<T*> _nodes;
  std::int32_t _count = 0;
  std::int64_t _numNodesEverEnqueued = 0;
};

}  // namespace gridlib
