/*
 * Edits a private copy of the message data, held as three parallel arrays: index n of Message,
 * Caller and CallerSuffix together make one entry. Messages and callers are inserted and cleared
 * by separate methods, so a user has to call both with the same numbers to keep the entries
 * aligned. The store sees nothing of this until Data() is handed back to it.
 */
#include "app/digital/indMessage.h"

#include <algorithm>

namespace digital {
namespace {

// The range first .. end-1 of a clear; false when it does nothing.
bool ClearRange(int first, int& end)
{
    // The new end goes back through the reference, so the caller's fill uses it as well.
    if (end < 0)
        end = VRigEntryCount;
    return first >= 0 && end <= VRigEntryCount;
}

template <typename Array>
void InsertAt(Array& array, int n, const std::string& text)
{
    // Moving from the back keeps each text from being overwritten before it has moved. With n =
    // 98, entry 99 goes to 100, 98 goes to 99, and 98 takes the new text.
    const auto at = array.begin() + n;
    std::move_backward(at, array.end() - 1, array.end());
    *at = text;
}

} // namespace

void indMessage::ClearMessages(int first, int end)
{
    if (!ClearRange(first, end))
        return;
    std::fill(data_.Message.begin() + first, data_.Message.begin() + end, std::string());
}

void indMessage::ClearCallers(int first, int end)
{
    if (!ClearRange(first, end))
        return;
    std::fill(data_.Caller.begin() + first, data_.Caller.begin() + end, std::string());
    std::fill(data_.CallerSuffix.begin() + first, data_.CallerSuffix.begin() + end, std::string());
}

void indMessage::SetMessage(int n, const std::string& text)
{
    if (IsEntry(n))
        data_.Message[static_cast<size_t>(n)] = text;
}

void indMessage::InsertMessage(int n, const std::string& text)
{
    if (IsEntry(n))
        InsertAt(data_.Message, n, text);
}

void indMessage::InsertCaller(int n, const std::string& caller, const std::string& suffix)
{
    if (!IsEntry(n))
        return;
    InsertAt(data_.Caller, n, caller);
    InsertAt(data_.CallerSuffix, n, suffix);
}

std::optional<std::string> indMessage::GetMessage(int n) const
{
    if (!IsEntry(n))
        return std::nullopt;
    return data_.Message[static_cast<size_t>(n)];
}

std::optional<std::string> indMessage::GetCaller(int n, int which) const
{
    if (!IsEntry(n))
        return std::nullopt;
    const auto entry = static_cast<size_t>(n);
    return which == 0 ? data_.Caller[entry] : data_.CallerSuffix[entry];
}

bool indMessage::StoreUnique()
{
    bool removed = false;
    size_t end = VRigEntryCount; // entries from end on are blank after removals
    for (size_t i = 0; i + 1 < VRigShownCount && i < end; ++i) {
        // Blank entries stay where they are; without this test a blank entry would remove all
        // later blank ones as its repeats.
        if (IsEmptyEntry(i))
            continue;
        // Entry 100 is not compared at first, but the first removal moves it to place 99, where it
        // is.
        for (size_t j = i + 1; j < std::min<size_t>(end, VRigShownCount);) {
            if (SameEntry(i, j)) {
                // j stays put after a removal, because the next entry has moved into its place and
                // must be compared too. For A, B, A, C the copy at 2 goes, C moves to 2 and is
                // compared with A next.
                RemoveEntry(j, end);
                --end;
                removed = true;
            } else {
                ++j;
            }
        }
    }
    return removed;
}

bool indMessage::SameEntry(size_t i, size_t j) const
{
    return data_.Message[i] == data_.Message[j] && data_.Caller[i] == data_.Caller[j] &&
           data_.CallerSuffix[i] == data_.CallerSuffix[j];
}

bool indMessage::IsEmptyEntry(size_t i) const
{
    return data_.Message[i].empty() && data_.Caller[i].empty() && data_.CallerSuffix[i].empty();
}

void indMessage::RemoveEntry(size_t j, size_t end)
{
    // All three arrays shift by the same step, or messages would end up beside the wrong callers.
    // The last place is cleared explicitly because a moved-from string has no guaranteed content.
    for (auto* array : {&data_.Message, &data_.Caller, &data_.CallerSuffix}) {
        std::move(array->begin() + j + 1, array->begin() + end, array->begin() + j);
        (*array)[end - 1].clear();
    }
}

} // namespace digital
