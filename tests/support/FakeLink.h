#pragma once

#include "app/rxlogic/indRxFunc.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// Stands in for the link library: binds a table whose every entry point
// records its call (name and integer arguments; buffers record as 0) and
// answers with a result the test chose (0 unless set). Like the library it
// does not export RsGetIfshift_Sub. While it lives its binding is the
// program's (rxlogic::RxFunc).
class FakeLink {
public:
    struct Call {
        std::string name;
        std::vector<int64_t> args;
        bool operator==(const Call&) const = default;
    };

    explicit FakeLink(std::set<std::string> notExported = {"RsGetIfshift_Sub"})
        : notExported_(std::move(notExported))
        , previous_(rxlogic::RxFunc)
    {
        current_ = this;
        binding_.Bind([this](const char* name) { return Lookup(name); });
        rxlogic::RxFunc = &binding_;
    }

    ~FakeLink()
    {
        rxlogic::RxFunc = previous_;
        current_ = nullptr;
    }

    FakeLink(const FakeLink&) = delete;
    FakeLink& operator=(const FakeLink&) = delete;

    // The address the library would give for the name; nullptr when absent.
    void* Lookup(const char* name) const
    {
        if (notExported_.count(name))
            return nullptr;
        static const std::array<void*, 2 * rxlogic::RxSlotCount> thunks =
            MakeThunks(std::make_index_sequence<rxlogic::RxSlotCount>());
        for (size_t slot = 0; slot < rxlogic::RxSlotCount; ++slot) {
            const rxlogic::RxSlotEntry& entry = rxlogic::RxSlotTable[slot];
            for (size_t rx = 0; rx < 2; ++rx) {
                const char* bound = rx == 0 ? entry.mainName : entry.subName;
                if (bound && std::strcmp(bound, name) == 0)
                    return thunks[rx * rxlogic::RxSlotCount + slot];
            }
        }
        return nullptr;
    }

    rxlogic::indRxFunc& Binding() { return binding_; }
    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

    // The argument lists of every call of one entry point, in order.
    std::vector<std::vector<int64_t>> CallsTo(std::string_view name) const
    {
        std::vector<std::vector<int64_t>> found;
        for (const Call& call : calls_) {
            if (call.name == name)
                found.push_back(call.args);
        }
        return found;
    }

    void SetResult(const std::string& name, int32_t value) { results_[name] = value; }
    // An answer that depends on the call's arguments; it wins over SetResult.
    using Answer = std::function<int32_t(const std::vector<int64_t>&)>;
    void SetAnswer(const std::string& name, Answer answer) { answers_[name] = std::move(answer); }

private:
    static int64_t ToInt(int32_t value) { return value; }
    template <typename T>
    static int64_t ToInt(T*) { return 0; }

    int32_t Record(size_t slot, int rx, std::vector<int64_t> args)
    {
        const rxlogic::RxSlotEntry& entry = rxlogic::RxSlotTable[slot];
        std::string name = rx == 0 ? entry.mainName : entry.subName;
        calls_.push_back({name, std::move(args)});
        const auto answer = answers_.find(name);
        if (answer != answers_.end())
            return answer->second(calls_.back().args);
        const auto result = results_.find(name);
        return result == results_.end() ? 0 : result->second;
    }

    template <int Slot, int Rx, typename Function>
    struct Thunk;
    template <int Slot, int Rx, typename... Args>
    struct Thunk<Slot, Rx, int32_t (*)(Args...)> {
        static int32_t Call(Args... args) { return current_->Record(Slot, Rx, {ToInt(args)...}); }
    };

    template <int Slot, int Rx>
    static void* ThunkAddress()
    {
        using Function = rxlogic::RxFunction<static_cast<rxlogic::RxSlot>(Slot)>;
        return reinterpret_cast<void*>(&Thunk<Slot, Rx, Function>::Call);
    }

    template <size_t... Slots>
    static std::array<void*, 2 * rxlogic::RxSlotCount> MakeThunks(std::index_sequence<Slots...>)
    {
        return {ThunkAddress<Slots, 0>()..., ThunkAddress<Slots, 1>()...};
    }

    inline static FakeLink* current_ = nullptr;

    std::set<std::string> notExported_;
    rxlogic::indRxFunc* previous_;
    rxlogic::indRxFunc binding_;
    std::vector<Call> calls_;
    std::map<std::string, int32_t> results_;
    std::map<std::string, Answer> answers_;
};

} // namespace testing_support
