/*
 * Runs Body on the owned thread, handing it the stop token, and forwards the other calls.
 */
#include "link/WorkThread.h"

namespace rigcore {

bool WorkThread::Start()
{
    return thread_.Start([this](const platform::StopToken& stop) { Body(stop); });
}

void WorkThread::Stop()
{
    thread_.Stop();
}

void WorkThread::Wake()
{
    thread_.Wake();
}

bool WorkThread::Running() const
{
    return thread_.Running();
}

} // namespace rigcore
