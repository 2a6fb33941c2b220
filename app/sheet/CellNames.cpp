/*
 * Turns category and cell names into the indexes of the header's enums, and gives the kind and
 * data source for a category index. The header's macro lists expand here into arrays in enumerator
 * order, so a position in an array is the index. Lookups by name go through hash tables filled
 * from those arrays, while lookups by index read the array directly.
 */
#include "app/sheet/CellNames.h"

#include "app/core/InternalFault.h"
#include "app/core/cmcHash.h"

#include <iterator>
#include <span>
#include <string>

namespace sheet {
namespace {

struct CategoryInfo {
    ChannelKind kind;
    CellSource source;
};

// The extra last row answers for CategoryNone, 15. CategoryNames has no such row, so no name but
// the empty one leads there.
constexpr CategoryInfo Categories[] = {
#define DYX_CATEGORY_INFO(name, kind, source) {kind, CellSource::source},
    DYX_CELL_CATEGORIES(DYX_CATEGORY_INFO)
#undef DYX_CATEGORY_INFO
    {KindNone, CellSource::LiveTables},
};

constexpr std::string_view CategoryNames[] = {
#define DYX_CATEGORY_NAME(name, kind, source) #name,
    DYX_CELL_CATEGORIES(DYX_CATEGORY_NAME)
#undef DYX_CATEGORY_NAME
};

constexpr std::string_view CellNames[] = {
#define DYX_CELL_NAME(name) #name,
    DYX_CELL_NAMES(DYX_CELL_NAME)
#undef DYX_CELL_NAME
};

static_assert(std::size(Categories) == CategoryNone + 1);
static_assert(std::size(CategoryNames) == CategoryNone);
static_assert(std::size(CellNames) == CellNone);

// A hash table from each name of a list to its index.
class NameIndex {
public:
    explicit NameIndex(std::span<const std::string_view> names)
    {
        // The position becomes the node's value: "Flex0", second in CellNames, gives 1, the
        // enumerator Flex0.
        for (std::size_t i = 0; i < names.size(); ++i)
            table_.Add(names[i], static_cast<int>(i));
    }
    const core::cmcHash::Node* Find(std::string_view name) const { return table_.Find(name); }

private:
    core::cmcHash table_;
};

// Each index is built on the first lookup in its list.
const NameIndex& CategoryNameIndex()
{
    static const NameIndex index(CategoryNames);
    return index;
}

const NameIndex& CellNameIndex()
{
    static const NameIndex index(CellNames);
    return index;
}

// The index of a name, none for an empty name; an unknown name ends the
// program with the message and the name.
int LookupName(const NameIndex& index, std::string_view name, int none, const char* message)
{
    if (name.empty())
        return none;
    if (const core::cmcHash::Node* node = index.Find(name))
        return node->value;
    // No return follows, so this call must not come back.
    core::RaiseInternalFault(std::string(message) + "\n'" + std::string(name) + "'");
}

const CategoryInfo& InfoOf(int category)
{
    // CategoryNone passes, having its own row; -1 and 16 fault before the array is read.
    if (category < 0 || category > CategoryNone)
        core::RaiseInternalFault("Unknown Cell Category. (" + std::to_string(category) + ")");
    return Categories[category];
}

} // namespace

int LookupCategory(std::string_view name)
{
    return LookupName(CategoryNameIndex(), name, CategoryNone, "Cannot use the specified category.");
}

int LookupCell(std::string_view name)
{
    return LookupName(CellNameIndex(), name, CellNone, "Cannot use the specified cell.");
}

ChannelKind CategoryKind(int category)
{
    return InfoOf(category).kind;
}

CellSource CategorySource(int category)
{
    return InfoOf(category).source;
}

} // namespace sheet
