#pragma once

#include <concepts>
#include <functional>
#include <vector>

namespace CorvaneHelper {

/// An element that knows its place in a heap.
struct IIndexedObject {
    int Index = 0; ///< Its position in the heap's list; -1 once it has been popped.
};

/// A binary heap, the least first, of elements that live elsewhere and whose keys may change. The children of
/// position p stand at 2p + 1 and 2p + 2.
template <std::derived_from<IIndexedObject> T>
class PriorityQueue {
public:
    /// Below 0 when the first comes first, above 0 when the second does.
    using Comparer = std::function<int(const T&, const T&)>;

    /// Ordered by the elements' own `<`.
    PriorityQueue() : PriorityQueue(defaultComparer()) {}
    explicit PriorityQueue(Comparer comparer) : mComparer(std::move(comparer)) {}
    PriorityQueue(Comparer comparer, int capacity) : PriorityQueue(std::move(comparer))
    {
        InnerList.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    }

    int Count() const { return static_cast<int>(InnerList.size()); }
    /// Null when the queue is empty.
    T* Peek() const { return InnerList.empty() ? nullptr : InnerList.front(); }
    /// The elements keep the `Index` that they had.
    void Clear() { InnerList.clear(); }

    /// Gives the position that it takes. An element equal to its parent stays below it.
    int Push(T& item)
    {
        int p = Count();
        item.Index = p;
        InnerList.push_back(&item);
        return siftUp(p);
    }

    /// Null when the queue is empty. On equal keys the parent stays, and of two equal children the left moves up.
    T* Pop()
    {
        T* least = Peek();
        if (!least)
            return nullptr;
        InnerList.front() = InnerList.back();
        InnerList.front()->Index = 0;
        InnerList.pop_back();
        least->Index = -1;
        siftDown(0);
        return least;
    }

    /// Puts back in order an element whose key has changed, by its heap parent and children.
    void Update(T& item) { siftDown(siftUp(item.Index)); }

    void SwitchElements(int i, int j)
    {
        std::swap(InnerList[i], InnerList[j]);
        InnerList[i]->Index = i;
        InnerList[j]->Index = j;
    }

    int OnCompare(int i, int j) const { return mComparer(*InnerList[i], *InnerList[j]); }

    const std::vector<T*>& items() const { return InnerList; }

private:
    static Comparer defaultComparer()
    {
        return [](const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); };
    }

    int siftUp(int p)
    {
        while (p > 0) {
            const int parent = (p - 1) / 2;
            if (OnCompare(p, parent) >= 0)
                break;
            SwitchElements(p, parent);
            p = parent;
        }
        return p;
    }

    void siftDown(int p)
    {
        while (true) {
            int pick = p;
            if (2 * p + 1 < Count() && OnCompare(pick, 2 * p + 1) > 0)
                pick = 2 * p + 1;
            if (2 * p + 2 < Count() && OnCompare(pick, 2 * p + 2) > 0)
                pick = 2 * p + 2;
            if (pick == p)
                return;
            SwitchElements(pick, p);
            p = pick;
        }
    }

    std::vector<T*> InnerList;
    Comparer mComparer;
};

} // namespace CorvaneHelper
