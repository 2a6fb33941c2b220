#include "app/clone/RangeLists.h"
#include "app/clone/cmcZcfFile.h"
#include "app/image/ImageLayout.h"
#include "app/image/cmcEeprom.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/cmcGTex.h"

#include "FuzzInputFile.h"
#include "support/FakePrompts.h"

#include <cstddef>
#include <cstdint>

// A clone file, read as the clone editor reads it into the dual-receiver
// model's image: the input's first byte chooses whether the file must cover
// the file ranges exactly; the rest is the file. A read that fails must leave
// the image as it was.
namespace {

bool AnyRevision(void*, int)
{
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    sheet::GTex().SetBuiltinText(sheet::BuiltinText());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool covering = (data[0] & 1) != 0;
    const auto path = fuzzing::InputFile(data + 1, size - 1, "test.zcf");
    image::cmcEeprom image(image::ImageSize);
    const image::cmcEeprom before(image::ImageSize);
    testing_support::FakePrompts prompts;
    cloning::cmcZcfFile file(prompts);
    file.SetImage(image);
    file.SetModelCode1(image::ModelCode1);
    file.SetModelCode2(image::ModelCode2(image::ModelDual));
    file.SetMapRevision(1);
    file.SetMapRevisionCheck(AnyRevision, nullptr);
    const int result = covering ? file.Read(path, cloning::FileRanges(image::ModelDual)) : file.Read(path);
    if (result != cloning::ZcfOk && image.IsDifferent(before))
        __builtin_trap();
    return 0;
}
