#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace sim {

// The newest items of a record that grows for as long as the receiver
// serves (the bytes or the commands the host sent): the newest Limit items
// are kept, in at most twice that room (the older ones are dropped all at
// once when it fills, so that adding stays cheap), and the count of items
// added since it was last cleared.
template <class Container, std::size_t Limit>
class RecentRecord {
public:
    using Item = typename Container::value_type;
    static constexpr std::size_t kLimit = Limit;

    void Add(Item item)
    {
        items_.push_back(std::move(item));
        Added(1);
    }

    template <class Iterator>
    void Add(Iterator first, Iterator last)
    {
        items_.insert(items_.end(), first, last);
        Added(static_cast<std::size_t>(std::distance(first, last)));
    }

    // The newest Limit items, oldest first.
    Container Newest() const { return Container(NewestBegin(), items_.end()); }

    // Whether one of the newest Limit items satisfies the predicate.
    template <class Predicate>
    bool Any(Predicate predicate) const
    {
        return std::any_of(NewestBegin(), items_.end(), predicate);
    }

    std::size_t Count() const { return count_; }

    void Clear()
    {
        items_.clear();
        count_ = 0;
    }

private:
    void Added(std::size_t count)
    {
        count_ += count;
        if (items_.size() >= 2 * Limit)
            items_.erase(items_.begin(), items_.end() - static_cast<std::ptrdiff_t>(Limit));
    }

    typename Container::const_iterator NewestBegin() const
    {
        return items_.end() - static_cast<std::ptrdiff_t>(std::min(items_.size(), Limit));
    }

    Container items_;
    std::size_t count_ = 0;
};

} // namespace sim
