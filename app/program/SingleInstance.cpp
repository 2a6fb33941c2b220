/*
 * Tries the mutex once at construction; mutex_ must stay declared before acquired_, which uses it.
 */
#include "app/program/SingleInstance.h"

namespace program {

SingleInstance::SingleInstance()
    : mutex_(kMutexName)
    , acquired_(mutex_.TryLock())
{
}

SingleInstance::~SingleInstance()
{
    if (acquired_)
        mutex_.Unlock();
}

} // namespace program
