/*
 * Checks whether an image's header suits a model, and writes the header that a normalised image
 * carries.
 */
#include "app/clone/ImageHeader.h"

#include "app/image/ImageFields.h"
#include "app/image/ImageLayout.h"

namespace cloning {

using namespace image::layout;

bool CheckImageHeader(const image::cmcEeprom& image, int model, bool withIdentifier)
{
    constexpr uint8_t FirstRefusedVersion = 2;
    if (image.GetByte(FormatVersion) >= FirstRefusedVersion || image.GetByte(ModelFlag) != model)
        return false;
    // Without the identifier check, the version and the model flag alone decide.
    return !withIdentifier ||
           image::ReadChars(image, FormatId, static_cast<int>(FormatIdentifier.size())) == FormatIdentifier;
}

void StampImageHeader(image::cmcEeprom& image, const image::cmcEeprom& defaults, int model)
{
    for (int i = 0; i < static_cast<int>(FormatIdentifier.size()); ++i)
        image.SetByte(FormatId + i, defaults.GetByte(FormatId + i));
    image.SetByte(FormatVersion, 1);
    image.SetByte(ModelFlag, static_cast<uint8_t>(model));
    // Computed at compile time: "2.20-000" becomes the bytes 02 20 00 00 in hexadecimal.
    constexpr std::array<uint8_t, VersionStampLength> Stamp = VersionStampOf(CloneVersion);
    image.WriteBytes(VersionStamp, Stamp);
}

} // namespace cloning
