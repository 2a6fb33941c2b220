#pragma once

namespace memory {

// Process-wide marks that tie the list editors to the file operations, all
// false at start. The editors set their modified flag after every change and
// test and clear it when saving or asking to save; the main window requests
// the three reloads at start and after a re-initialisation, and each editor
// tests and clears its reload request when it refreshes.

bool IsMemChModified();
void ClearMemChModified();
void SetMemChModified();

bool IsMcmModified();
void ClearMcmModified();
void SetMcmModified();

bool IsP25IdModified();
void ClearP25IdModified();
void SetP25IdModified();

bool IsMemChReloadPending();
void ClearMemChReloadPending();
void RequestMemChReload();

bool IsMcmReloadPending();
void ClearMcmReloadPending();
void RequestMcmReload();

bool IsP25IdReloadPending();
void ClearP25IdReloadPending();
void RequestP25IdReload();

} // namespace memory
