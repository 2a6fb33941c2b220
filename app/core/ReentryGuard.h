#pragma once

namespace core {

// Keeps a routine from running inside itself: a nested event loop or a
// callback may call it again while it runs. The routine holds a busy flag;
// the guard sets it for the guard's lifetime, unless it was set already, in
// which case the routine returns at once.
//
//     const ReentryGuard guard(busy_);
//     if (!guard.Entered())
//         return;
class ReentryGuard {
public:
    explicit ReentryGuard(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
    ~ReentryGuard()
    {
        if (entered_)
            busy_ = false;
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;

    bool Entered() const { return entered_; }

private:
    bool& busy_;
    const bool entered_;
};

} // namespace core
