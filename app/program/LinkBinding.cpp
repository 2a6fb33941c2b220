/*
 * Loads the link library and publishes its functions through rxlogic::RxFunc for as long as the
 * binding lives.
 */
#include "app/program/LinkBinding.h"

namespace program {

LinkBinding::LinkBinding(const std::filesystem::path& folder, core::Prompts& prompts)
{
    const std::filesystem::path file = folder / kLibraryFile;
    if (library_.Load(file))
        functions_.Bind([this](const char* name) { return library_.Symbol(name); });
    else
        prompts.Show(MissingMessage(file), core::PromptIcon::Error, core::PromptButtons::Ok);
    // Set even when loading failed, so callers find a table of empty slots.
    rxlogic::RxFunc = &functions_;
}

LinkBinding::~LinkBinding()
{
    // Teardown runs backwards, so that neither pointer nor slots still lead into the library when
    // it is unloaded.
    rxlogic::RxFunc = nullptr;
    functions_.Unbind();
    library_.Unload();
}

std::string LinkBinding::MissingMessage(const std::filesystem::path& file)
{
    return file.string() + "  is not found.";
}

} // namespace program
