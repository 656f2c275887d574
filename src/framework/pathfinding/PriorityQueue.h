#pragma once

#include <functional>
#include <vector>

namespace CorvaneHelper {

/// An element that knows its place in a heap.
struct IIndexedObject {
    int Index = 0; ///< -1 once it has been popped.
};

/// A binary heap, the least first, of elements that live elsewhere and whose keys may change.
template <std::derived_from<IIndexedObject> T, class Less = std::less<T>>
class PriorityQueue {
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    /// Null when the queue is empty, like `Pop`.
    T* Peek() const { return m_items.empty() ? nullptr : m_items.front(); }
    void Clear() { m_items.clear(); }

    /// Gives the place that it takes.
    int Push(T& item)
    {
        item.Index = Count();
        m_items.push_back(&item);
        siftUp(item);
        return item.Index;
    }

    T* Pop()
    {
        T* least = Peek();
        if (!least)
            return nullptr;
        SwitchElements(0, Count() - 1);
        m_items.pop_back();
        least->Index = -1;
        if (T* first = Peek())
            siftDown(*first);
        return least;
    }

    /// After its key has changed.
    void Update(T& item)
    {
        siftUp(item);
        siftDown(item);
    }

private:
    bool isLess(int i, int j) const { return Less()(*m_items[i], *m_items[j]); }

    void SwitchElements(int i, int j)
    {
        std::swap(m_items[i], m_items[j]);
        m_items[i]->Index = i;
        m_items[j]->Index = j;
    }

    void siftUp(T& item)
    {
        while (item.Index > 0 && isLess(item.Index, (item.Index - 1) / 2))
            SwitchElements(item.Index, (item.Index - 1) / 2);
    }

    void siftDown(T& item)
    {
        while (true) {
            int least = item.Index;
            for (const int child : {2 * item.Index + 1, 2 * item.Index + 2}) {
                if (child < Count() && isLess(child, least))
                    least = child;
            }
            if (least == item.Index)
                return;
            SwitchElements(item.Index, least);
        }
    }

    std::vector<T*> m_items;
};

} // namespace CorvaneHelper
