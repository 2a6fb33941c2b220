/*
 * Gives the cell engine one access point to the services the program installs. The message box and
 * the two images are required, and asking for one that is absent raises an internal fault. The
 * clone editor's callbacks are optional: they are looked up through an empty set when nothing is
 * installed, and a null callback yields no action, 0 or false.
 */
#include "app/cells/CellServices.h"

#include "app/core/Installed.h"
#include "app/core/InternalFault.h"
#include "app/image/BankSlotIndex.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"

namespace cells {
namespace {

core::Installed<const CellServices> installed;

const CellServices& Services()
{
    return installed.Required("cell engine services");
}

// The services installed, or none of them.
const CellServices& ServicesOrNone()
{
    static const CellServices none;
    return installed.Or(none);
}

// Checks a single member, since an installed set may still leave some pointers null.
template <typename Service>
Service& Required(Service* service, const char* what)
{
    if (!service)
        core::RaiseInternalFault(std::string("No ") + what + " is installed.");
    return *service;
}

} // namespace

void InstallCellServices(const CellServices* services)
{
    installed.Install(services);
}

core::Prompts& CellPrompts()
{
    return Required(Services().prompts, "message box");
}

image::cmcEeprom& CloneImage()
{
    return Required(Services().cloneImage, "clone image");
}

image::cmcEeprom& CloneDefaults()
{
    return Required(Services().cloneDefaults, "default clone image");
}

void TouchCloneData()
{
    if (const auto touched = ServicesOrNone().cloneDataTouched)
        touched();
}

void RunCloneCommandCell(cmcCellCapsule& capsule)
{
    if (const auto command = ServicesOrNone().cloneCommandCell)
        command(capsule);
}

uint8_t CloneViewGroups()
{
    const auto groups = ServicesOrNone().cloneViewGroups;
    return groups ? groups() : 0;
}

bool ClonePrintsInAll(bool bankPage)
{
    const auto prints = ServicesOrNone().clonePrintsInAll;
    return prints && prints(bankPage);
}

void CloneBankMapChanged()
{
    // The index is rebuilt before the event is sent, so that its receivers look up slots in the
    // current map.
    image::RebuildBankSlotIndex(CloneImage());
    sheet::EvMan().Send(sheet::EvCloneBankMapChanged);
}

} // namespace cells
