#pragma once

#include "app/core/InternalFault.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace core {

// The bucket of a key in a table of count buckets.
uint32_t cmcHashBucket(std::string_view key, uint32_t count);

// A text-keyed chained hash table. Each node keeps its own copy of the key;
// new nodes go to the front of their bucket. Keys match exactly (bytes,
// case-sensitive). Adding a key that is already present is an internal fault,
// reported with OverlapMessage.
template <typename Value, const char* OverlapMessage>
class cmcHashTable {
public:
    struct Node {
        std::string key;
        Value value;
        Node* next;
    };

    static constexpr uint32_t DefaultBucketCount = 1031;

    // A count of 0 gives the default.
    explicit cmcHashTable(uint32_t count = 0)
        : count_(count ? count : DefaultBucketCount)
        , heads_(std::make_unique<Node*[]>(count_))
    {
    }

    ~cmcHashTable()
    {
        for (uint32_t i = 0; i < count_; ++i) {
            while (Node* node = heads_[i]) {
                heads_[i] = node->next;
                delete node;
            }
        }
    }

    cmcHashTable(const cmcHashTable&) = delete;
    cmcHashTable& operator=(const cmcHashTable&) = delete;

    void Add(std::string_view key, Value value)
    {
        if (Find(key))
            RaiseInternalFault(OverlapMessage);
        Node*& head = heads_[cmcHashBucket(key, count_)];
        head = new Node{std::string(key), value, head};
    }

    // The node of the key, or nullptr.
    const Node* Find(std::string_view key) const
    {
        for (const Node* node = heads_[cmcHashBucket(key, count_)]; node; node = node->next) {
            if (node->key == key)
                return node;
        }
        return nullptr;
    }

    uint32_t BucketCount() const { return count_; }

private:
    uint32_t count_;
    std::unique_ptr<Node*[]> heads_;
};

inline constexpr char HashOverlapMessage[] = "Overlapped Hash table.";
inline constexpr char Hash2OverlapMessage[] = "Overlapped Hash2 table.";

// Integer values.
using cmcHash = cmcHashTable<int, HashOverlapMessage>;
// Object pointers as values; the table never owns or frees the objects.
using cmcHash2 = cmcHashTable<void*, Hash2OverlapMessage>;

} // namespace core
