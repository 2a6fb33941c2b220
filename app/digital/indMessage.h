#pragma once

#include "app/digital/VRigRecords.h"

#include <cstddef>
#include <optional>
#include <string>

namespace digital {

// A working copy of the received messages: filled from the store, changed
// and written back as a whole. Entry numbers outside 0..100 are ignored.
class indMessage {
public:
    indMessage() = default;
    explicit indMessage(const dst_VRig_MessageData& data) : data_(data) {}

    const dst_VRig_MessageData& Data() const { return data_; }

    // Empty entries first .. end-1; an end below 0 means all 101; a first
    // below 0 or an end above 101 does nothing.
    void ClearMessages(int first = 0, int end = VRigEntryCount);
    void ClearCallers(int first = 0, int end = VRigEntryCount);

    void SetMessage(int n, const std::string& text);
    // Entries n..99 move one place down (entry 100 is lost), then entry n is
    // set.
    void InsertMessage(int n, const std::string& text);
    void InsertCaller(int n, const std::string& caller, const std::string& suffix);

    // nullopt for n outside 0..100.
    std::optional<std::string> GetMessage(int n) const;
    // The caller (which 0) or its suffix (otherwise).
    std::optional<std::string> GetCaller(int n, int which) const;

    // Removes every later repeat of an entry (same message, caller and
    // suffix) among entries 0..99, closing the gap and blanking the freed
    // entries at the end; true when anything was removed. Empty entries are
    // not repeats of anything.
    bool StoreUnique();

private:
    static bool IsEntry(int n) { return n >= 0 && n < VRigEntryCount; }
    bool SameEntry(size_t i, size_t j) const;
    bool IsEmptyEntry(size_t i) const;
    // Entries j+1 .. end-1 move one place up; entry end-1 becomes empty.
    void RemoveEntry(size_t j, size_t end);

    dst_VRig_MessageData data_;
};

} // namespace digital
