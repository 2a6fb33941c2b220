/*
 * Keeps a modified mark and a reload request for each of three lists, six independent booleans in
 * all. Testing a flag does not clear it, so whoever acts on it must clear it as well. Nothing is
 * counted: several changes before a clear leave a single mark. The booleans are not synchronised,
 * so their users have to share one thread.
 */
#include "app/memory/TableFlags.h"

namespace memory {
namespace {

bool memChModified = false;
bool mcmModified = false;
bool p25IdModified = false;
bool memChReloadPending = false;
bool mcmReloadPending = false;
bool p25IdReloadPending = false;

} // namespace

bool IsMemChModified() { return memChModified; }
void ClearMemChModified() { memChModified = false; }
void SetMemChModified() { memChModified = true; }

bool IsMcmModified() { return mcmModified; }
void ClearMcmModified() { mcmModified = false; }
void SetMcmModified() { mcmModified = true; }

bool IsP25IdModified() { return p25IdModified; }
void ClearP25IdModified() { p25IdModified = false; }
void SetP25IdModified() { p25IdModified = true; }

bool IsMemChReloadPending() { return memChReloadPending; }
void ClearMemChReloadPending() { memChReloadPending = false; }
void RequestMemChReload() { memChReloadPending = true; }

bool IsMcmReloadPending() { return mcmReloadPending; }
void ClearMcmReloadPending() { mcmReloadPending = false; }
void RequestMcmReload() { mcmReloadPending = true; }

bool IsP25IdReloadPending() { return p25IdReloadPending; }
void ClearP25IdReloadPending() { p25IdReloadPending = false; }
void RequestP25IdReload() { p25IdReloadPending = true; }

} // namespace memory
