/*
 * Ties the base editor's hooks to the connected model: the codes and the navigation tree both
 * follow Model(), and a loaded image is normalised.
 */
#include "app/cloneeditor/indMain.h"

#include "app/image/ImageLayout.h"

#include <algorithm>
#include <string_view>

namespace cloneeditor {

void indMain::SetModelCodes()
{
    SetCodes(image::ModelCode1, image::ModelCode2(Model()));
}

void indMain::AfterLoad()
{
    NormaliseImage(Image());
}

void indMain::AdjustTree(ItemDefinition& tree)
{
    if (tree.Items().empty())
        return;
    const bool dual = Model() == image::ModelDual;
    const std::string_view common = dual ? "[St_CLCommon]GI_Sheet_VoraCommon" : "[St_CLCommon]GI_Sheet_Common";
    DefinitionItem& root = tree.Items().front();
    const auto autoMode = std::find_if(root.children.begin(), root.children.end(), [](const DefinitionItem& item) {
        return item.Spec() == "[St_Clone]GI_Sheet_CLAuto";
    });
    // Kept as an index because an iterator may not survive the removal below; with the auto-mode
    // item at index 2, position is 3.
    const std::size_t position = static_cast<std::size_t>(autoMode - root.children.begin()) + 1;
    tree.RemoveFlaggedItems();
    // The other model's common item does not start with this prefix, so it does not count as
    // present.
    const bool present = std::any_of(root.children.begin(), root.children.end(), [common](const DefinitionItem& item) {
        return item.Spec().starts_with(common);
    });
    if (!present)
        tree.AddItemFromBody(root, position, common);
    root.caption = dual ? "ZN-RVora" : "ZN-RKest";
}

} // namespace cloneeditor
