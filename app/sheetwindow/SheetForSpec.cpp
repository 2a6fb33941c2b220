/*
 * Turns a spec string into a sheet object: the spec is split into its parts, its class picks the
 * concrete type, and the full spec and its parameters are then set on the new sheet. The caller
 * owns the result and still has to build it.
 */
#include "app/sheetwindow/SheetForSpec.h"

#include "app/sheet/SheetFactory.h"
#include "app/sheetwindow/SheetVariants.h"

namespace sheetwindow {
namespace {

template <typename Sheet>
std::unique_ptr<cuiSheet> Make(const sheet::SheetSpecParts& parts)
{
    return std::make_unique<Sheet>(nullptr, 0, 0, sheet::GTex(), parts.name);
}

} // namespace

std::unique_ptr<cuiSheet> MakeSheetForSpec(std::string_view spec)
{
    const sheet::SheetSpecParts parts = sheet::SplitSheetSpec(spec);
    std::unique_ptr<cuiSheet> made;
    // The switch has no default, so a new SheetClass value needs its own case here: made starts
    // out null and is dereferenced right after.
    switch (sheet::SheetClassForSpec(spec)) {
    case sheet::SheetClass::iuiSh_ColCutDyxVora: made = Make<iuiSh_ColCutDyxVora>(parts); break;
    case sheet::SheetClass::iuiSh_ColCutDyxVoraMCM: made = Make<iuiSh_ColCutDyxVoraMCM>(parts); break;
    case sheet::SheetClass::iuiSh_ColCutDyxVoraCL: made = Make<iuiSh_ColCutDyxVoraCL>(parts); break;
    case sheet::SheetClass::iuiSh_VoraProgScan: made = Make<iuiSh_VoraProgScan>(parts); break;
    case sheet::SheetClass::iuiSh_Common: made = Make<iuiSh_Common>(parts); break;
    case sheet::SheetClass::cuiSheet: made = Make<cuiSheet>(parts); break;
    }
    made->SetSpec(spec);
    made->SetParams(parts.params);
    return made;
}

} // namespace sheetwindow
