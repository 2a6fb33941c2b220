#include "app/skin/SkinResources.h"

#include <map>
#include <string>

// The resources live in a static library: registering them by hand makes the
// linker keep them, whoever links the library.
static void RegisterSkinResources()
{
    Q_INIT_RESOURCE(dyxskin);
}

namespace skin {
namespace {

void EnsureRegistered()
{
    static const bool registered = (RegisterSkinResources(), true);
    (void)registered;
}

} // namespace

QString SkinResources::Path(std::string_view name)
{
    EnsureRegistered();
    return QStringLiteral(":/skin/") + QString::fromLatin1(name.data(), qsizetype(name.size())) + QStringLiteral(".bmp");
}

QImage SkinResources::Load(std::string_view name)
{
    static std::map<std::string, QImage, std::less<>> loaded;
    auto found = loaded.find(name);
    if (found == loaded.end())
        found = loaded.emplace(std::string(name), QImage(Path(name))).first;
    return found->second;
}

} // namespace skin
