/*
 * Keeps a tree of keys and values in memory for each hive, backed by one file per hive in the
 * store's folder. Loaded reads a hive on its first use; the public calls then work on its tree
 * while holding mutex_, which Loaded and Changed expect to be held already. A change marks the
 * hive dirty and writes the whole hive out at once, unless a batch is open, in which case the end
 * of the outermost batch saves the dirty hives. A file that cannot be read or parsed leaves the
 * hive empty, with the reason in LoadProblem.
 */
#include "platform/Registry.h"

#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/RegistryHiveFile.h"
#include "platform/RegistryKey.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The value of that name in the key at path, if both exist and it holds a T.
template <class T>
std::optional<T> ValueAt(RegistryKey& root, std::string_view path, std::string_view name)
{
    const RegistryKey* key = root.FindKey(path);
    return key ? key->ValueAs<T>(name) : std::nullopt;
}

// --- Damaged files ---------------------------------------------------------

std::string TimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // The format gives 15 characters, so the text and its terminator fit well within the buffer.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames a damaged file to "<file>.corrupt-<time>", adding "-1", "-2" ...
// when that name is taken: a file kept before is never replaced.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error)
{
    const std::string base = file.string() + ".corrupt-" + TimeStamp();
    for (int n = 0;; ++n) {
        const std::string kept = n == 0 ? base : base + '-' + std::to_string(n);
        // RENAME_NOREPLACE makes the check for a taken name and the rename one step, so a file
        // that another process creates in between is not overwritten. EEXIST leads to the next
        // suffix: after the bare name come "-1" and "-2". Any other error ends the search.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0)
            return kept;
        if (errno != EEXIST) {
            error = std::strerror(errno);
            return std::nullopt;
        }
    }
}

// The store's own folder, made when it is missing; false, and why, when it
// cannot be.
bool MakeFolder(const fs::path& folder, std::string& error)
{
    std::error_code ec;
    // create_directories also returns false when the folder is already there, so success is judged
    // by ec alone.
    fs::create_directories(folder, ec);
    if (ec)
        error = "cannot create the folder " + folder.string() + ": " + ec.message();
    return !ec;
}

} // namespace

// --- The store -------------------------------------------------------------

struct Registry::HiveState {
    HiveState(fs::path hiveFile, DamagedFiles damaged);
    bool Save();

    fs::path file;
    RegistryKey root;
    // Set while the tree holds changes that the file lacks. A failed save leaves it set, so the
    // next save of the hive takes those changes along.
    bool dirty = false;
    // A damaged file that could not be moved aside, or a folder in the
    // file's place, is never written over.
    bool keepFile = false;
    // What went wrong on loading; empty when the file was parsed or did not exist.
    std::string problem;
    // Why the last save failed; empty once one succeeds.
    std::string saveProblem;

private:
    void SetAside(const std::string& reason, DamagedFiles damaged);
    void Keep(const std::string& what);
};

// Loads the hive at once. A missing file is no problem: the tree stays empty and the first save
// creates the file.
Registry::HiveState::HiveState(fs::path hiveFile, DamagedFiles damaged)
    : file(std::move(hiveFile))
{
    RemoveStaleTemporaryFiles(file.parent_path());
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        Keep("is a folder, not a file");
        return;
    }
    // fs::exists follows links, so a dangling link would pass for a missing file below and a save
    // would then be allowed in its place. It has to be caught before that test.
    if (fs::is_symlink(file, ec) && !fs::exists(file, ec)) {
        Keep("is a link to " + fs::read_symlink(file, ec).string() + ", which does not exist");
        return;
    }
    if (!fs::exists(file, ec))
        return;
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        SetAside("it cannot be read", damaged);
        return;
    }
    try {
        // When parsing throws, the assignment does not take place and root stays empty.
        root = ParseHiveText(*text);
    } catch (const HiveFormatError& e) {
        SetAside(e.what(), damaged);
    }
}

// Decides whether later saves may use the path. Once the damaged file has been renamed, keepFile
// stays false and the next save writes a new file under the old name. If the file stays where it
// is, by request or because the rename failed, keepFile blocks saving.
void Registry::HiveState::SetAside(const std::string& reason, DamagedFiles damaged)
{
    problem = "The registry file " + file.string() + " is damaged (" + reason + "). ";
    constexpr const char* left = "it is left as it is: the registry starts empty and changes will not be saved.";
    if (damaged == DamagedFiles::Leave) {
        keepFile = true;
        problem += std::string("It is not moved aside here, so ") + left;
        return;
    }
    std::string error;
    if (const std::optional<fs::path> kept = MoveAside(file, error)) {
        problem += "It was kept as " + kept->string() + " and the registry starts empty.";
    } else {
        keepFile = true;
        problem += "It could not be moved aside (" + error + "), so " + left;
    }
}

// Something in the file's place that is not a hive file, or leads to none.
void Registry::HiveState::Keep(const std::string& what)
{
    keepFile = true;
    problem = "The registry file " + file.string() + " " + what +
              ". It is left as it is: the registry starts empty and changes will not be saved.";
}

bool Registry::HiveState::Save()
{
    // The reason reported when keepFile is set, since the condition then stops before the calls
    // that are given error to fill in.
    std::string error = "it is kept as it was found";
    if (keepFile || !MakeFolder(file.parent_path(), error) || !WriteFileAtomically(file, HiveText(root), &error)) {
        saveProblem = "The settings could not be written to " + file.string() + " (" + error + ").";
        return false;
    }
    saveProblem.clear();
    dirty = false;
    return true;
}

Registry& Registry::Instance()
{
    // Constructed on the first call, so the environment variable for the folder has its effect
    // only if it is set before then.
    static Registry registry(DefaultFolder());
    return registry;
}

fs::path Registry::DefaultFolder()
{
    const char* folder = std::getenv("DYX_REGISTRY_DIR");
    if (folder && *folder)
        return folder;
    return ConfigFolder() / "registry";
}

Registry::Registry(fs::path folder, DamagedFiles damaged)
    : folder_(std::move(folder))
    , damaged_(damaged)
{
}

Registry::~Registry() = default;

fs::path Registry::HiveFile(Hive hive) const
{
    switch (hive) {
    case Hive::CurrentUser:
        return folder_ / "HKEY_CURRENT_USER.hive";
    case Hive::LocalMachine:
        return folder_ / "HKEY_LOCAL_MACHINE.hive";
    }
    return {};
}

bool Registry::KeyExists(Hive hive, std::string_view path)
{
    std::lock_guard lock(mutex_);
    return Loaded(hive).root.FindKey(path) != nullptr;
}

std::optional<uint32_t> Registry::ReadDword(Hive hive, std::string_view path, std::string_view name)
{
    std::lock_guard lock(mutex_);
    return ValueAt<uint32_t>(Loaded(hive).root, path, name);
}

std::optional<std::string> Registry::ReadString(Hive hive, std::string_view path, std::string_view name)
{
    std::lock_guard lock(mutex_);
    return ValueAt<std::string>(Loaded(hive).root, path, name);
}

std::optional<std::vector<uint8_t>> Registry::ReadBinary(Hive hive, std::string_view path, std::string_view name)
{
    std::lock_guard lock(mutex_);
    return ValueAt<std::vector<uint8_t>>(Loaded(hive).root, path, name);
}

bool Registry::CreateKey(Hive hive, std::string_view path)
{
    std::lock_guard lock(mutex_);
    RegistryKey& root = Loaded(hive).root;
    // An existing key counts as success and causes no save.
    if (root.FindKey(path))
        return true;
    root.MakeKey(path);
    return Changed(hive);
}

bool Registry::WriteDword(Hive hive, std::string_view path, std::string_view name, uint32_t value)
{
    std::lock_guard lock(mutex_);
    // MakeKey supplies the key to write into, so callers need not call CreateKey first. If the
    // save then fails, the result is false but the new value stays in memory, where reads see it.
    Loaded(hive).root.MakeKey(path).SetValue(name, value);
    return Changed(hive);
}

bool Registry::WriteString(Hive hive, std::string_view path, std::string_view name, std::string_view value)
{
    std::lock_guard lock(mutex_);
    Loaded(hive).root.MakeKey(path).SetValue(name, std::string(value));
    return Changed(hive);
}

bool Registry::WriteBinary(Hive hive, std::string_view path, std::string_view name, const std::vector<uint8_t>& value)
{
    std::lock_guard lock(mutex_);
    Loaded(hive).root.MakeKey(path).SetValue(name, value);
    return Changed(hive);
}

bool Registry::DeleteValue(Hive hive, std::string_view path, std::string_view name)
{
    std::lock_guard lock(mutex_);
    RegistryKey* key = Loaded(hive).root.FindKey(path);
    // A missing key or value gives false without marking the hive dirty or saving it. False can
    // also mean that the value was deleted in memory but the save failed; SaveProblem tells the
    // two apart if it was empty before.
    return key && key->DeleteValue(name) && Changed(hive);
}

bool Registry::DeleteKey(Hive hive, std::string_view path, std::string_view subkey)
{
    std::lock_guard lock(mutex_);
    RegistryKey* key = Loaded(hive).root.FindKey(path);
    return key && key->DeleteKey(subkey) && Changed(hive);
}

std::optional<std::vector<std::string>> Registry::SubkeyNames(Hive hive, std::string_view path)
{
    std::lock_guard lock(mutex_);
    const RegistryKey* key = Loaded(hive).root.FindKey(path);
    // nullopt means that there is no such key; a key without subkeys gives an empty list instead.
    if (!key)
        return std::nullopt;
    return key->SubkeyNames();
}

std::optional<std::vector<std::string>> Registry::ValueNames(Hive hive, std::string_view path)
{
    std::lock_guard lock(mutex_);
    const RegistryKey* key = Loaded(hive).root.FindKey(path);
    if (!key)
        return std::nullopt;
    return key->ValueNames();
}

std::string Registry::LoadProblem(Hive hive)
{
    std::lock_guard lock(mutex_);
    return Loaded(hive).problem;
}

std::string Registry::SaveProblem(Hive hive)
{
    std::lock_guard lock(mutex_);
    return Loaded(hive).saveProblem;
}

Registry::HiveState& Registry::Loaded(Hive hive)
{
    // The first access inserts an empty pointer, which is then filled. Later calls find the same
    // state, so a hive is read from disk once and changes made to its file by others afterwards
    // are not seen.
    std::unique_ptr<HiveState>& state = hives_[hive];
    if (!state)
        state = std::make_unique<HiveState>(HiveFile(hive), damaged_);
    return *state;
}

bool Registry::Changed(Hive hive)
{
    HiveState& state = Loaded(hive);
    state.dirty = true;
    // Inside a batch the result is true although nothing has been written yet. A failure at the
    // end of the batch shows only in SaveProblem.
    return batchDepth_ > 0 || state.Save();
}

void Registry::EndBatch()
{
    std::lock_guard lock(mutex_);
    // Batches nest: with two open, the inner one takes the depth from 2 to 1 and returns, and the
    // outer one takes it to 0 and saves.
    if (--batchDepth_ > 0)
        return;
    for (auto& entry : hives_) {
        // Only hives that were loaded are in the map, and those without changes are not rewritten.
        if (entry.second->dirty)
            entry.second->Save();
    }
}

Registry::Batch::Batch(Registry& registry)
    : registry_(registry)
{
    // The lock covers just the counter, not the life of the batch. Other threads can go on using
    // the registry, and their changes are held back until the batch ends too.
    std::lock_guard lock(registry_.mutex_);
    ++registry_.batchDepth_;
}

Registry::Batch::~Batch()
{
    registry_.EndBatch();
}

} // namespace platform
