#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The two hives the program uses.
enum class Hive { CurrentUser, LocalMachine };

// A typed, persistent key-value tree in the manner of the system registry.
// Key paths are separated by backslash only ('/' is an ordinary character);
// key and value names match case-insensitively and keep the case they were
// created with. Reads never create keys; writes create missing parents;
// deleting a key deletes everything below it. Values are 32-bit numbers,
// byte strings or binary blobs; reading a value as another type than it holds
// finds nothing.
//
// Each hive is one file in the store's folder (made at the first save when
// missing), replaced atomically after every change (or once at the end of a
// Batch); a hive file that is a symbolic link is replaced where the link
// leads. Loading a hive removes the temporary files that saves interrupted
// by a crash left beside it. A hive file that cannot be parsed, or was cut
// short, is renamed aside (kept, never overwritten) and the hive starts
// empty; a store made to leave damaged files leaves it where it is for the
// program to find, starts the hive empty and never saves it. A folder in the
// hive file's place, or a link there that leads to no file, is left alone,
// and the hive starts empty and is not saved. LoadProblem tells what
// happened so the program can say so.
// All operations are thread-safe.
class Registry {
public:
    // The store of the process: its folder is DYX_REGISTRY_DIR, else
    // "registry" in the configuration folder.
    static Registry& Instance();
    // DYX_REGISTRY_DIR, else "registry" in the configuration folder.
    static std::filesystem::path DefaultFolder();

    enum class DamagedFiles { MoveAside, Leave };
    explicit Registry(std::filesystem::path folder, DamagedFiles damaged = DamagedFiles::MoveAside);
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path HiveFile(Hive hive) const;

    bool KeyExists(Hive hive, std::string_view path);
    std::optional<uint32_t> ReadDword(Hive hive, std::string_view path, std::string_view name);
    std::optional<std::string> ReadString(Hive hive, std::string_view path, std::string_view name);
    std::optional<std::vector<uint8_t>> ReadBinary(Hive hive, std::string_view path, std::string_view name);

    // Each creates the key and its parents as needed; false when the hive
    // could not be saved (the value is kept in memory all the same).
    bool CreateKey(Hive hive, std::string_view path);
    bool WriteDword(Hive hive, std::string_view path, std::string_view name, uint32_t value);
    bool WriteString(Hive hive, std::string_view path, std::string_view name, std::string_view value);
    bool WriteBinary(Hive hive, std::string_view path, std::string_view name, const std::vector<uint8_t>& value);

    // False when the key (or value) does not exist, or the hive could not
    // be saved. DeleteKey takes the subkey as a path below the key at path;
    // an empty subkey deletes nothing.
    bool DeleteValue(Hive hive, std::string_view path, std::string_view name);
    bool DeleteKey(Hive hive, std::string_view path, std::string_view subkey);

    // Names in the case they were created with, in case-insensitive order;
    // nullopt when the key does not exist.
    std::optional<std::vector<std::string>> SubkeyNames(Hive hive, std::string_view path);
    std::optional<std::vector<std::string>> ValueNames(Hive hive, std::string_view path);

    // Empty when the hive loaded cleanly (or had no file yet); otherwise what
    // was wrong and where the damaged file was moved.
    std::string LoadProblem(Hive hive);
    // Empty while the last save of the hive succeeded, or none was made;
    // otherwise why it failed: the file then holds the last save that
    // succeeded, and the changes since are only in memory.
    std::string SaveProblem(Hive hive);

    // Holds back saving while it lives; the hives changed meanwhile are saved
    // once when the outermost batch ends.
    class Batch {
    public:
        explicit Batch(Registry& registry);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Registry& registry_;
    };

private:
    struct HiveState;

    HiveState& Loaded(Hive hive);
    bool Changed(Hive hive);
    void EndBatch();

    std::filesystem::path folder_;
    DamagedFiles damaged_;
    std::recursive_mutex mutex_;
    std::map<Hive, std::unique_ptr<HiveState>> hives_;
    int batchDepth_ = 0;
};

} // namespace platform
