#include "app/digital/indMessage.h"

#include <algorithm>

namespace digital {
namespace {

// The range first .. end-1 of a clear; false when it does nothing.
bool ClearRange(int first, int& end)
{
    if (end < 0)
        end = VRigEntryCount;
    return first >= 0 && end <= VRigEntryCount;
}

template <typename Array>
void InsertAt(Array& array, int n, const std::string& text)
{
    std::move_backward(array.begin() + n, array.end() - 1, array.end());
    array[n] = text;
}

} // namespace

void indMessage::ClearMessages(int first, int end)
{
    if (!ClearRange(first, end))
        return;
    for (int i = first; i < end; ++i)
        data_.Message[i].clear();
}

void indMessage::ClearCallers(int first, int end)
{
    if (!ClearRange(first, end))
        return;
    for (int i = first; i < end; ++i) {
        data_.Caller[i].clear();
        data_.CallerSuffix[i].clear();
    }
}

void indMessage::SetMessage(int n, const std::string& text)
{
    if (IsEntry(n))
        data_.Message[n] = text;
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
    return data_.Message[n];
}

std::optional<std::string> indMessage::GetCaller(int n, int which) const
{
    if (!IsEntry(n))
        return std::nullopt;
    return which == 0 ? data_.Caller[n] : data_.CallerSuffix[n];
}

bool indMessage::StoreUnique()
{
    bool removed = false;
    int end = VRigEntryCount;   // entries from end on are blank after removals
    for (int i = 0; i < VRigShownCount - 1 && i < end; ++i) {
        if (IsEmptyEntry(i))
            continue;
        for (int j = i + 1; j < std::min(end, VRigShownCount);) {
            if (SameEntry(i, j)) {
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

bool indMessage::SameEntry(int i, int j) const
{
    return data_.Message[i] == data_.Message[j] && data_.Caller[i] == data_.Caller[j] &&
           data_.CallerSuffix[i] == data_.CallerSuffix[j];
}

bool indMessage::IsEmptyEntry(int i) const
{
    return data_.Message[i].empty() && data_.Caller[i].empty() && data_.CallerSuffix[i].empty();
}

void indMessage::RemoveEntry(int j, int end)
{
    for (auto* array : {&data_.Message, &data_.Caller, &data_.CallerSuffix}) {
        std::move(array->begin() + j + 1, array->begin() + end, array->begin() + j);
        (*array)[end - 1].clear();
    }
}

} // namespace digital
